#pragma once

#include <array>
#include <string>
#include <string_view>

#include "datafiles/locality.h"
#include "datafiles/record_file.h"
#include "platform/files.h"

/// The geological file (GED): the field data of a locality, and the partner of the AMS file with
/// the same base name. Each record is a line of text; docs/file-formats.md has its columns.
///
/// As in Locality, a field is as stored when it was read, and is cut or padded when it is written.
namespace korvane {

/// Of a code or an angle.
inline constexpr std::size_t kGeologicalFieldWidth = 4;

/// An angle in whole degrees, halves rounded upwards, right-aligned in four characters. One that
/// does not fit becomes "%" and its last three.
std::string FormatAngle4(double degrees);

/// A foliation and a lineation as they were measured, before any orientation parameter is applied.
struct GeologicalFabricSet {
  std::string code = "00  ";
  std::string dip_azimuth = "   0";
  std::string dip = "   0";
  std::string trend = "   0";
  std::string plunge = "   0";

  bool operator==(const GeologicalFabricSet&) const = default;
};

struct GeologicalSpecimenRecord {
  static constexpr std::size_t kFieldCount = 13;
  static constexpr std::size_t WidthOf(std::size_t field) {
    return field == 0 ? 12 : kGeologicalFieldWidth;
  }

  std::string name;
  std::string azimuth;
  std::string dip;  ///< or the plunge: the orientation parameters tell which
  std::array<GeologicalFabricSet, 2> fabric;
  std::string spare = "  ";  ///< the last two columns, which mean nothing to the suite

  /// The fields in their stored order, counted from 0.
  std::string& Field(std::size_t index);
  const std::string& Field(std::size_t index) const;

  bool operator==(const GeologicalSpecimenRecord&) const = default;
};

struct GeologicalLocalityRecord {
  Locality locality;
  /// How the count was spelled when the file was read. It is written again while it is still true.
  std::string count_text;

  bool operator==(const GeologicalLocalityRecord&) const = default;
};

using GeologicalFile = RecordFile<GeologicalLocalityRecord, GeologicalSpecimenRecord>;

/// As many as a count of three digits allows.
inline constexpr std::size_t kMostGeologicalSpecimens = 997;

/// Reads line by line, whatever a text editor has done to line ends and trailing blanks. The count
/// is bounded by the lines that are there. Throws Failure with the number of a line whose columns
/// would have to be guessed.
GeologicalFile DecodeGeologicalFile(std::string_view bytes);

/// Always in the exact layout. Throws Failure when the file has more specimens than it can count.
std::string EncodeGeologicalFile(const GeologicalFile& file);

/// Decodes a file that must at least hold its locality. A Failure names the file.
GeologicalFile GeologicalFileIn(const FileSnapshot& snapshot);

/// The file into which new specimens are to go, as it stands. A Failure names the file.
GeologicalFile GeologicalTargetIn(const Files& files, const FileSnapshot& target);

/// Whether the count promises more specimens than the file held when it was read.
bool LacksCountedSpecimens(const GeologicalFile& file);

/// What the count in line 1 takes in, for a message: 'The count "4" in line 1 counts 2
/// specimens', or 'The count "12x5" in line 1 is no number and counts no specimen'.
std::string CountStatement(const GeologicalFile& file);

}  // namespace korvane
