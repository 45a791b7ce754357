#include "zephran3/spheroid.h"

#include <algorithm>
#include <cmath>

namespace korvane::zephran3 {
namespace {

constexpr double kSphereFactor = 1.0 / 3;

// The closed forms tend to 0/0 at the sphere. Both have this series in z = 1 - 1/q^2.
double DeficitNearSphere(double log_ratio) {
  constexpr int kTerms = 16;
  const double z = -std::expm1(-2 * log_ratio);
  double sum = 0;
  for (int n = kTerms; n >= 1; --n) sum = z * (sum + 2.0 / ((2 * n + 1) * (2 * n + 3)));
  return sum;
}

double ProlateFactor(double log_ratio) {
  const double eccentricity = std::sqrt(-std::expm1(-2 * log_ratio));
  // This is artanh of the eccentricity, in a form that survives its rounding to 1.
  const double artanh = std::log1p(eccentricity) + log_ratio;
  return (artanh / eccentricity - 1) / std::expm1(2 * log_ratio);
}

double OblateFactor(double log_ratio) {
  const double ratio = std::exp(log_ratio);
  const double eccentricity = std::sqrt(1 - ratio * ratio);
  return (1 - ratio * std::acos(ratio) / eccentricity) / (eccentricity * eccentricity);
}

}  // namespace

double DemagnetisingDeficit(double log_axial_ratio) {
  constexpr double kReachOfSeries = 0.05;
  if (std::abs(log_axial_ratio) < kReachOfSeries) return DeficitNearSphere(log_axial_ratio);
  return kSphereFactor -
         (log_axial_ratio > 0 ? ProlateFactor(log_axial_ratio) : OblateFactor(log_axial_ratio));
}

double GrainAnisotropyDegree(double log_axial_ratio, double susceptibility) {
  const double along = std::clamp(kSphereFactor - DemagnetisingDeficit(log_axial_ratio), 0.0, 1.0);
  const double across = (1 - along) / 2;
  const double ratio = (1 + across * susceptibility) / (1 + along * susceptibility);
  return std::max(ratio, 1 / ratio);
}

}  // namespace korvane::zephran3
