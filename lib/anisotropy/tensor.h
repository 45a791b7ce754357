#pragma once

#include <array>
#include <span>

#include "anisotropy/direction.h"
#include "anisotropy/matrix.h"

namespace korvane {

/// A symmetric tensor as files store it: 11, 22, 33, 12, 23, 13.
using TensorComponents = std::array<float, 6>;

bool IsFinite(const TensorComponents& components);

/// The six components of a symmetric matrix in that order, and back.
Vector<6> TensorMatrixVector(const Matrix3& tensor);
Matrix3 TensorMatrixVector(const Vector<6>& components);

Matrix3 MatrixOf(const TensorComponents& components);

/// Rounds to single precision; what is too large for it becomes infinite.
TensorComponents ComponentsOf(const Matrix3& tensor);

/// Component by component, of at least one tensor.
Matrix3 MeanOf(std::span<const Matrix3> tensors);

/// The orientation tensor of at least one unit vector: the mean of their outer products, so their
/// sense does not matter. Its principal values add up to 1.
Matrix3 MeanOuterProduct(std::span<const Vector3> directions);

/// The principal values K1 >= K2 >= K3 of a tensor, and its axes.
struct PrincipalAxes {
  Vector3 values;
  Matrix3 vectors;  ///< unit vectors in the columns, in the lower hemisphere

  std::array<Direction, 3> Directions() const { return VectorsToDecInc(vectors); }

  /// The same axes in the frame into which the rotation turns coordinates.
  PrincipalAxes Rotated(const Matrix3& rotation) const;
};

/// Throws std::domain_error for a tensor that is not finite.
PrincipalAxes PrincipalAxesOf(const Matrix3& tensor);

}  // namespace korvane
