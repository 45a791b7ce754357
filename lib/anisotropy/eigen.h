#pragma once

#include "anisotropy/matrix.h"

namespace korvane {

template <std::size_t N>
struct EigenSystem {
  Vector<N> values;   ///< descending; equal values keep their order on the diagonal
  Matrix<N> vectors;  ///< column i is the unit vector of value i, with whichever sign came out
};

/// Decomposes a symmetric matrix of size 2 or 3 by the cyclic threshold Jacobi method. What is left
/// off the diagonal is below 1E-10 of the spread of the values, however close together they lie.
/// Throws std::domain_error for a matrix that is not finite.
template <std::size_t N>
EigenSystem<N> JacobiEigen(const Matrix<N>& matrix);

}  // namespace korvane
