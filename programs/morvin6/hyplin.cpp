#include "morvin6/hyplin.h"

#include <cmath>
#include <set>

namespace korvane::morvin6 {
namespace {

/// With the sign of its place, which taking the other rows and columns cyclically provides.
double DeterminantOfMinor(const Matrix3& matrix, std::size_t row, std::size_t column) {
  const auto at = [&](std::size_t down, std::size_t right) {
    return matrix((row + down) % 3, (column + right) % 3);
  };
  return at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1);
}

/// For a normal matrix, whose determinant lies between 0 and the product of its diagonal.
std::optional<Matrix3> InvertByCofactors(const Matrix3& matrix) {
  constexpr double kRoundingNoise = 1e-12;
  Matrix3 cofactors;
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      cofactors(row, column) = DeterminantOfMinor(matrix, row, column);
    }
  }
  const double determinant = Dot(matrix.rows[0], cofactors.rows[0]);
  if (!(determinant > kRoundingNoise * matrix(0, 0) * matrix(1, 1) * matrix(2, 2))) {
    return std::nullopt;
  }
  return cofactors.Transposed() / determinant;
}

Vector3 TermsAt(Reading reading) {
  return {1, reading.temperature, 1 / Kelvin(reading.temperature)};
}

/// The matrix that takes the means off the second and third term.
Matrix3 CentringOf(const Curve& readings) {
  Matrix3 centring = Matrix3::Identity();
  for (const Reading reading : readings) {
    for (const std::size_t term : {1, 2}) {
      centring(term, 0) -= TermsAt(reading)[term] / static_cast<double>(readings.size());
    }
  }
  return centring;
}

}  // namespace

std::optional<HyperbolaLine> FitHyperbolaLine(const Curve& readings) {
  std::set<float> temperatures;
  for (const Reading reading : readings) temperatures.insert(reading.temperature);
  if (readings.size() < 4 || temperatures.size() < 3) return std::nullopt;

  // Over a short interval the three terms are nearly proportional, and their normal matrix would
  // cancel to noise even in double precision. So the fit is made in centred terms.
  const Matrix3 centring = CentringOf(readings);
  const auto centred = [&](Reading reading) { return MatVecMultiply(centring, TermsAt(reading)); };
  Matrix3 normal;
  Vector3 moments{};
  for (const Reading reading : readings) {
    const Vector3 terms = centred(reading);
    normal += OuterProduct(terms);
    for (std::size_t term = 0; term < 3; ++term) moments[term] += terms[term] * reading.value;
  }
  const std::optional<Matrix3> inverse = InvertByCofactors(normal);
  if (!inverse) return std::nullopt;
  const Vector3 solution = MatVecMultiply(*inverse, moments);

  double residual_sum = 0;
  for (const Reading reading : readings) {
    residual_sum += std::pow(reading.value - Dot(solution, centred(reading)), 2);
  }
  const double variance = residual_sum / static_cast<double>(readings.size() - 3);
  const Matrix3 uncentring = centring.Transposed();
  return HyperbolaLine{MatVecMultiply(uncentring, solution),
                       TransformTensor(uncentring, *inverse) * variance};
}

}  // namespace korvane::morvin6
