#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "morvin6/curve.h"
#include "platform/files.h"

namespace korvane::morvin6 {

enum class Column { Temperature, Measured, Corrected, Normed, Bulk, FerroTotal, FerroBulk, Time };

/// The last field of point k holds parameter k; one that the curve is too short for reads as 0.
enum class CurveParameters {
  RoomSusceptibility = 1,  ///< bulk, of this specimen or a neighbour; 0 when not given
  Volume,                  ///< cm3; 0 when not given
  Mass,                    ///< g; 0 when not given
  Density,                 ///< g/cm3; 0 when not given
  Correction,
  Norming,
  BulkMethod,
  FitLower,
  FitUpper,
  ConstantModel = 10,  ///< the first of five
  SlopedModel = 15,    ///< the first of five
  LastResult = 19,
  Last = 22,
};

/// What the corrected column holds. `Smoothed` is for a free furnace, the others for a specimen.
enum class Correction { None = 0, Constant = 1, Smoothed = 2, WholeCurve = 5 };
enum class Norming { None, OfMeasured, OfCorrected };
enum class BulkMethod { None, RoomSusceptibility, Volume, MassAndDensity };

/// The states that are not the name of a subtracted file.
inline constexpr std::string_view kFreeFurnaceState = "EMPTY";
inline constexpr std::string_view kUncorrectedState = "NO";
inline constexpr std::string_view kConstantSubtractedState = "ONE";

/// A CUR or CLW file in memory: a header and at least one point, in text records of 79 bytes.
/// It is held as its bytes, so a field stays as it is until it is set. Points count from 1.
///
/// Whatever changes it throws Refusal for a number that does not fit its field and for a parameter
/// that the curve is too short for. Such a half-changed file is to be dropped, not saved.
class CurveFile {
 public:
  /// Throws Failure when the bytes are no curve file, or a field that holds a number holds other
  /// text. A blank one reads as 0.
  CurveFile(std::string path, std::string bytes);

  /// With "0" in every column, and blanks for the state and the parameters.
  static CurveFile WithPoints(std::string path, int count);

  const std::string& Path() const { return stored_.path; }
  const std::string& Bytes() const { return bytes_; }
  std::string BaseName() const;
  bool IsFromCryostat() const;
  int PointCount() const;

  /// A column against the temperature.
  Curve CurveOf(Column column) const;
  void SetColumn(Column column, const Curve& curve);
  void Set(int point, Column column, float value);
  /// The eight columns of a point as they are stored.
  std::string_view TextOf(int point) const;

  /// The parameters stay in their places. Refused when one that is not 0 would lose its place.
  void DeletePoint(int point);

  std::string State() const;
  /// Keeps the first nine bytes.
  void SetState(std::string_view state);

  float Get(CurveParameters parameter) const;
  void Set(CurveParameters parameter, float value);
  void RequireRoomFor(CurveParameters parameter) const;
  /// Writes the parameters up to `last` anew, so that none of them is left blank.
  void FillParameters(CurveParameters last);

  // A damaged file can give values that the enumerations do not name.
  Correction CorrectionDone() const { return Correction{CodeOf(CurveParameters::Correction)}; }
  Norming NormingDone() const { return Norming{CodeOf(CurveParameters::Norming)}; }
  BulkMethod BulkMethodUsed() const { return BulkMethod{CodeOf(CurveParameters::BulkMethod)}; }
  void Record(Correction done) { Set(CurveParameters::Correction, static_cast<float>(done)); }
  void Record(Norming done) { Set(CurveParameters::Norming, static_cast<float>(done)); }
  void Record(BulkMethod used) { Set(CurveParameters::BulkMethod, static_cast<float>(used)); }

  /// Whether it is a run of the empty furnace or cryostat rather than of a specimen.
  bool IsFreeFurnace() const;
  bool IsCorrected() const { return CorrectionDone() != Correction::None; }
  Interval FitInterval() const {
    return {Get(CurveParameters::FitLower), Get(CurveParameters::FitUpper)};
  }
  bool IsSeparated() const { return FitInterval() != Interval{}; }

  /// Throws Failure when the file on disk is no longer the one that this was made from.
  void Save(const Files& files) { files.Replace(stored_, bytes_); }

  /// Throws Refusal with the name of this file and the cause.
  [[noreturn]] void Refuse(std::string_view cause) const;

 private:
  int CodeOf(CurveParameters parameter) const;

  FileSnapshot stored_;  ///< as it was loaded or last saved
  std::string bytes_;
};

}  // namespace korvane::morvin6
