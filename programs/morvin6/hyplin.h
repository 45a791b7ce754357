#pragma once

#include <optional>

#include "anisotropy/matrix.h"
#include "morvin6/curve.h"

namespace korvane::morvin6 {

constexpr double Kelvin(double celsius) {
  return celsius + 273;
}

/// K(T) = a + b T + c / (T + 273).
struct HyperbolaLine {
  Vector3 coefficients{};  ///< a, b, c
  Matrix3 covariance;
};

/// The least-squares fit. None for fewer than four readings or three distinct temperatures, and
/// whenever else the three terms cannot be told apart.
std::optional<HyperbolaLine> FitHyperbolaLine(const Curve& readings);

}  // namespace korvane::morvin6
