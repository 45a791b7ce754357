/*
 * Finds the volume that links a specimen's total susceptibility to its bulk susceptibility, and
 * converts values with it. PossibleBulkMethods tells which methods have their data; BulkFactor
 * then evaluates one of them, and the result goes to BulkOf as the factor.
 */
#include "morvin6/bulk.h"

#include <cmath>

namespace korvane::morvin6 {
namespace {

/// The volume in cm3 whose total susceptibility equals its bulk susceptibility.
constexpr float kNominalVolume = 10;

float VolumeBy(BulkMethod method, const CurveFile& file) {
  switch (method) {
    case BulkMethod::RoomSusceptibility: {
      const Curve corrected = file.CurveOf(Column::Corrected);
      // A cryostat run is read at its last point, any other at its first. A corrected 150 there
      // with a bulk value of 300 gives 150 / 300 * 10 = 5 cm3.
      const Reading at_room = file.IsFromCryostat() ? corrected.back() : corrected.front();
      return at_room.value / file.Get(CurveParameters::RoomSusceptibility) * kNominalVolume;
    }
    case BulkMethod::Volume: return file.Get(CurveParameters::Volume);
    case BulkMethod::MassAndDensity:
      return file.Get(CurveParameters::Mass) / file.Get(CurveParameters::Density);
    default: return 0;
  }
}

}  // namespace

std::vector<BulkMethod> PossibleBulkMethods(const CurveFile& file) {
  const auto given = [&](CurveParameters parameter) { return file.Get(parameter) != 0; };
  std::vector<BulkMethod> methods;
  if (given(CurveParameters::RoomSusceptibility)) methods.push_back(BulkMethod::RoomSusceptibility);
  if (given(CurveParameters::Volume)) methods.push_back(BulkMethod::Volume);
  if (given(CurveParameters::Mass) && given(CurveParameters::Density)) {
    methods.push_back(BulkMethod::MassAndDensity);
  }
  return methods;
}

std::optional<float> BulkFactor(const CurveFile& file, BulkMethod method) {
  const float factor = VolumeBy(method, file);
  // A parameter that is not given reads as 0, so a division by it ends here as infinity or NaN.
  if (factor == 0 || !std::isfinite(factor)) return std::nullopt;
  return factor;
}

float RequireBulkFactor(const CurveFile& file, BulkMethod method) {
  if (const std::optional<float> factor = BulkFactor(file, method)) return *factor;
  file.Refuse("It has no bulk factor (division by zero)");
}

float BulkOf(float total, float factor) {
  // A total of 60 with a factor of 5 gives 120.
  return total / factor * kNominalVolume;
}

Curve BulkOf(const Curve& total, float factor) {
  return Mapped(total, [&](Reading reading) { return BulkOf(reading.value, factor); });
}

}  // namespace korvane::morvin6
