/*
 * Converts symmetric tensors between six stored components and full matrices, averages them and
 * finds their principal axes. Stored floats are widened to double for the calculations and
 * narrowed again by ComponentsOf.
 */
#include "anisotropy/tensor.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "anisotropy/eigen.h"

namespace korvane {

bool IsFinite(const TensorComponents& components) {
  return std::ranges::all_of(components, [](float k) { return std::isfinite(k); });
}

// 12 and 23 are read above the diagonal but 13 below it, so the matrix has to be symmetric.
Vector<6> TensorMatrixVector(const Matrix3& tensor) {
  return {tensor(0, 0), tensor(1, 1), tensor(2, 2), tensor(0, 1), tensor(1, 2), tensor(2, 0)};
}

Matrix3 TensorMatrixVector(const Vector<6>& components) {
  const auto [k11, k22, k33, k12, k23, k13] = components;
  return {{{{k11, k12, k13}, {k12, k22, k23}, {k13, k23, k33}}}};
}

Matrix3 MatrixOf(const TensorComponents& components) {
  Vector<6> wide;
  std::ranges::copy(components, wide.begin());
  return TensorMatrixVector(wide);
}

TensorComponents ComponentsOf(const Matrix3& tensor) {
  TensorComponents components;
  std::ranges::transform(TensorMatrixVector(tensor), components.begin(),
                         [](double component) { return static_cast<float>(component); });
  return components;
}

Matrix3 MeanOf(std::span<const Matrix3> tensors) {
  // An empty span would divide zero by zero, hence the need for one tensor.
  return std::accumulate(tensors.begin(), tensors.end(), Matrix3{}) /
         static_cast<double>(tensors.size());
}

Matrix3 MeanOuterProduct(std::span<const Vector3> directions) {
  Matrix3 sum;
  for (const Vector3& direction : directions) sum += OuterProduct(direction);
  return sum / static_cast<double>(directions.size());
}

PrincipalAxes PrincipalAxes::Rotated(const Matrix3& rotation) const {
  // A rotation leaves the principal values as they are, but can turn a vector upwards, so the
  // vectors are oriented again.
  return {values, OrientVectorsDown(MatMultiply(rotation, vectors))};
}

PrincipalAxes PrincipalAxesOf(const Matrix3& tensor) {
  const EigenSystem<3> eigen = JacobiEigen(tensor);
  return {eigen.values, OrientVectorsDown(eigen.vectors)};
}

}  // namespace korvane
