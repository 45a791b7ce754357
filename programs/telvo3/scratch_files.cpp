#include "telvo3/scratch_files.h"

#include <optional>
#include <string>

#include "platform/bytes.h"
#include "text/strings.h"

namespace korvane::telvo3 {
namespace {

constexpr std::string_view kTensorFile = "scratch1.ran";
constexpr std::string_view kMarkFile = "scratch.ran";

/// A name, the flag, and the colour number in single precision. Like the specimens of the tensor
/// file the marks start at the second record; the first is all zeros.
constexpr std::size_t kSpecimenSelectionRecordSize =
    AmsSpecimenRecord::kNameWidth + 1 + sizeof(float);

std::string EncodeMarks(std::span<const Specimen> specimens) {
  std::string bytes(kSpecimenSelectionRecordSize, '\0');
  for (const Specimen& specimen : specimens) {
    bytes += FixedField(specimen.record.name, AmsSpecimenRecord::kNameWidth);
    AppendBytes(bytes, specimen.mark.flag);
    AppendBytes(bytes, static_cast<float>(specimen.mark.colour));
  }
  return bytes;
}

std::string EncodeTensors(const AmsLocalityHeader& header, std::span<const Specimen> specimens) {
  StandardAmsFile copy{header};
  copy.specimens.reserve(specimens.size());
  for (const Specimen& specimen : specimens) {
    copy.specimens.emplace_back(specimen.record).tensor = ComponentsOf(specimen.tensor);
  }
  return EncodeAmsFile(copy);
}

/// Whether the marks name exactly the specimens of the file.
bool BelongTogether(std::string_view marks, const StandardAmsFile& file) {
  if (marks.size() != (file.specimens.size() + 1) * kSpecimenSelectionRecordSize) return false;
  for (const AmsSpecimenRecord& record : file.specimens) {
    marks.remove_prefix(kSpecimenSelectionRecordSize);
    if (!marks.starts_with(record.name)) return false;
  }
  return true;
}

/// A list of marks counts no specimens when it is read as a data file. The tensor file is laid out
/// as one, and only its companion shows that it is ours.
bool AreNamesFree(const Files& files) {
  const std::string marks = files.ReadScratch(kMarkFile).value_or("");
  const std::optional<std::string> tensors = files.ReadScratch(kTensorFile);
  return DecodeAmsFile(marks).specimens.empty() &&
         (!tensors || BelongTogether(marks, DecodeAmsFile(*tensors)));
}

}  // namespace

void WriteScratchFiles(const Files& files, std::string_view data_path,
                       const AmsLocalityHeader& header, std::span<const Specimen> specimens) {
  const bool is_the_data_file =
      files.ReadScratch(kTensorFile) && files.AreSameFile(data_path, kTensorFile);
  if (is_the_data_file || !AreNamesFree(files)) return;
  files.WriteScratch(kTensorFile, EncodeTensors(header, specimens));
  files.WriteScratch(kMarkFile, EncodeMarks(specimens));
}

}  // namespace korvane::telvo3
