/*
 * Fits two models to the corrected curve, a constant or a sloped ferromagnetic part beside a Curie
 * term, and reduces each to its components at room temperature. ComponentsOf does that reduction
 * for both fits. The results are kept as consecutive parameters of the curve file and read back in
 * the same order. Only the constant model is used to derive the ferromagnetic columns.
 */
#include "morvin6/separation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "fitting/straight_line.h"
#include "morvin6/bulk.h"
#include "morvin6/hyplin.h"

namespace korvane::morvin6 {
namespace {

constexpr double kRoomTemperature = 20;
// 20 + 273 = 293, the temperature at which the components of both models are stated.
constexpr double kRoomKelvin = Kelvin(kRoomTemperature);

// The order of the five values in the file. Writing and reading both follow it, so a change here
// would make files already stored read wrongly.
constexpr std::array kStoredOrder = {&Components::total, &Components::ferro,
                                     &Components::ferro_error, &Components::para,
                                     &Components::para_error};

struct Estimate {
  double value = 0;
  double error = 0;
};

// Dividing the Curie constant by 293 gives the paramagnetic part at room temperature: a constant
// of 2930 gives 10, and with a ferro part of 40 the total is 50.
Components ComponentsOf(Estimate ferro, Estimate curie_constant) {
  const double para = curie_constant.value / kRoomKelvin;
  return {.total = static_cast<float>(ferro.value + para),
          .ferro = static_cast<float>(ferro.value),
          .ferro_error = static_cast<float>(ferro.error),
          .para = static_cast<float>(para),
          .para_error = static_cast<float>(curie_constant.error / kRoomKelvin)};
}

void StoreComponents(CurveFile& file, CurveParameters first, const Components& components) {
  for (int number = static_cast<int>(first); const auto member : kStoredOrder) {
    file.Set(CurveParameters{number++}, components.*member);
  }
}

Components StoredComponents(const CurveFile& file, CurveParameters first) {
  Components components;
  for (int number = static_cast<int>(first); const auto member : kStoredOrder) {
    components.*member = file.Get(CurveParameters{number++});
  }
  return components;
}

}  // namespace

// Multiplying by 293 recovers the Curie constant from the stored part. A part of 10 at 20 degrees
// becomes 2930 / 313, about 9.36, at 40 degrees.
double Separation::ParaAt(double temperature) const {
  return constant.para * kRoomKelvin / Kelvin(temperature);
}

// Against 1 / T in kelvin the model is a straight line, whose intercept is the constant
// ferromagnetic part and whose slope is the Curie constant.
std::optional<Components> FitFerroConst(const Curve& readings) {
  std::vector<DataPair> pairs;
  for (const auto [temperature, value] : readings) {
    pairs.push_back({1 / Kelvin(temperature), value});
  }
  const std::optional<StraightLine> line = LinearLeastSquares(pairs);
  if (!line) return std::nullopt;
  return ComponentsOf({line->intercept, line->intercept_error}, {line->slope, line->slope_error});
}

std::optional<Components> FitFerroSloped(const Curve& readings) {
  const std::optional<HyperbolaLine> fit = FitHyperbolaLine(readings);
  if (!fit) return std::nullopt;
  const auto [a, b, c] = fit->coefficients;
  const auto error = [&](std::size_t term) { return std::sqrt(fit->covariance(term, term)); };
  // The sloped part is taken at 20 degrees: a = 30 and b = 0.5 give 40. Adding the two errors
  // gives an upper bound that holds whatever the covariance of a and b.
  return ComponentsOf({a + kRoomTemperature * b, error(0) + kRoomTemperature * error(1)},
                      {c, error(2)});
}

std::optional<Separation> FitBothModels(const Curve& corrected, Interval interval) {
  // The turning point is an index, so one is added to make it a count and one for the point after
  // it: index 10 gives 12 readings. The minimum keeps the count within the curve when no such
  // point follows.
  const std::size_t count = std::min(TurningPoint(corrected) + 2, corrected.size());
  const Curve readings = ReadingsWithin(std::span(corrected).first(count), interval);
  const std::optional<Components> constant = FitFerroConst(readings);
  const std::optional<Components> sloped = FitFerroSloped(readings);
  if (!constant || !sloped) return std::nullopt;
  return Separation{interval, *constant, *sloped};
}

void StoreSeparation(CurveFile& file, const Separation& separation,
                     std::optional<float> bulk_factor) {
  // The ferromagnetic column is what remains of each reading after the paramagnetic part, not the
  // fitted constant. It covers the whole curve, including readings outside the fit interval.
  const Curve ferro = Mapped(file.CurveOf(Column::Corrected), [&](Reading reading) {
    return reading.value - separation.ParaAt(reading.temperature);
  });
  file.SetColumn(Column::FerroTotal, ferro);
  if (bulk_factor) file.SetColumn(Column::FerroBulk, BulkOf(ferro, *bulk_factor));

  file.FillParameters(CurveParameters::BulkMethod);
  file.Set(CurveParameters::FitLower, separation.interval.lower);
  file.Set(CurveParameters::FitUpper, separation.interval.upper);
  StoreComponents(file, CurveParameters::ConstantModel, separation.constant);
  StoreComponents(file, CurveParameters::SlopedModel, separation.sloped);
}

Separation StoredSeparation(const CurveFile& file) {
  return {file.FitInterval(), StoredComponents(file, CurveParameters::ConstantModel),
          StoredComponents(file, CurveParameters::SlopedModel)};
}

}  // namespace korvane::morvin6
