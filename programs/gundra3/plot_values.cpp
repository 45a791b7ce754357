/*
 * Turns one specimen into its point on the chosen plot, or into the reason why it has none. The
 * principal axes are found once, and both coordinates are then taken from them or from the record;
 * if either is missing, the specimen drops out. Signs are checked for a power-of-ten x axis before
 * any logarithm is taken. RangeOf gives the extent of one coordinate over the points so gained.
 */
#include "gundra3/plot_values.h"

#include <algorithm>
#include <cmath>

#include "anisotropy/factors.h"
#include "anisotropy/rotation.h"
#include "fabric/reference_frames.h"

namespace korvane::gundra3 {
namespace {

constexpr double kLnToLog = 0.434294;

/// The letter alone decides, so a foliation stored as 0/0 is a horizontal plane here.
std::optional<double> AngleToFoliation(const AmsSpecimenRecord& record, const PrincipalAxes& axes,
                                       std::string_view letter) {
  // An empty answer, or one of several characters, names no foliation and gives no value.
  if (letter.size() != 1) return std::nullopt;
  const std::optional<FabricSet> set = FindFabricSet(record, &StructureCode::foliation, letter[0]);
  if (!set) return std::nullopt;
  // The rotation lays the foliation flat, so its pole becomes vertical and the angle to it is the
  // complement of the inclination: K3 inclined at 70 lies 20 from the pole.
  const Matrix3 untilt = TectonicCorrectionMatrix(set->dip_azimuth, set->dip, {});
  return 90 - axes.Rotated(untilt).Directions()[2].inclination;
}

std::optional<double> ValueOf(Quantity quantity, const AmsSpecimenRecord& record,
                              const PrincipalAxes& axes, const PlotRequest& request) {
  const auto factor = [&](int number) -> std::optional<double> {
    const float value = ComputeAnisotropyFactor(number, axes.values);
    // Without this test a marker would be plotted as if it were a measured value.
    if (IsMarker(value)) return std::nullopt;
    return value;
  };
  switch (quantity) {
    case Quantity::L: return factor(kFactorLineation);
    case Quantity::F: return factor(kFactorFoliation);
    case Quantity::P: return factor(kFactorDegree);
    case Quantity::CorrectedP: return factor(kFactorCorrectedDegree);
    case Quantity::T: return factor(kFactorT);
    case Quantity::Q: return factor(kFactorQ);
    case Quantity::U: return factor(kFactorU);
    case Quantity::Km: return record.SignedMean() * request.unit_factor;
    case Quantity::FoliationAngle: break;
  }
  return AngleToFoliation(record, axes, request.reference);
}

double Transformed(double value, Transform transform) {
  if (transform == Transform::None) return value;
  // For 100 the natural logarithm 4.60517 times 0.434294 gives about 2.
  return std::log(value) * (transform == Transform::DecimalLog ? kLnToLog : 1);
}

}  // namespace

std::variant<Point, Omission> ComputeSpecimenPlotValues(const AmsSpecimenRecord& record,
                                                        const PlotRequest& request) {
  if (record.IsDefective()) return Omission::Defective;
  const PlotKind& kind = request.kind;
  const PrincipalAxes axes = SpecimenPrincipalDirections(record);
  // Values of mixed signs have no factor but U, so the markers keep them out of the other plots.
  const std::optional<double> x = ValueOf(kind.x.quantity, record, axes, request);
  const std::optional<double> y = ValueOf(kind.y.quantity, record, axes, request);
  if (!x || !y) return Omission::NoValue;
  if (kind.x.scale == Scale::PowersOfTen) {
    // With a mean of 0 or less the logarithm does not exist. Past this line the tensor is
    // positive, so a value of Km that is not contradicts it.
    if (record.TensorMean() <= 0) return Omission::NoValue;
    if (*x <= 0) return Omission::ContradictorySign;
  }
  return Point{Transformed(*x, kind.x.transform), Transformed(*y, kind.y.transform)};
}

Range RangeOf(std::span<const Point> points, double Point::*coordinate) {
  if (points.empty()) return {};
  // The projection compares one coordinate but yields whole points, hence the second selection
  // below. An empty span must not get here, as minmax needs an element.
  const auto [lowest, highest] = std::ranges::minmax(points, {}, coordinate);
  return {lowest.*coordinate, highest.*coordinate};
}

}  // namespace korvane::gundra3
