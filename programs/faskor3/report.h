#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fabric/letters.h"
#include "faskor3/orientation_tensor.h"
#include "platform/platform.h"

namespace korvane::faskor3 {

enum class TensorOutputKind { Screen = 1, ScreenAndPrinter };

/// The results as they roll over the screen, and their copy for the printer. The screen is held
/// before anything leaves it that the user has had no time to read.
class Report {
 public:
  /// Starts with the title, on a cleared screen. A note goes under it.
  Report(Platform& platform, TensorOutputKind kind, std::string_view base_name,
         const std::optional<std::string>& note);

  /// Adds the block of one set of directions. Its name follows "FOLIATION" or "LINEATION".
  void AddBlock(Element element, std::string_view set_name, const OrientationTensor& tensor);

  /// On the screen only.
  void ShowLetters(const StructureLetters& letters);

  /// Waits for Enter. When the results are printed as well, it only pauses for a moment, since
  /// the user has no need to sit by.
  void Hold();

  /// A reference code in upper case; empty when the user wants no more.
  std::string AskCode();

  /// Sends the printer its copy, if there is to be one.
  void Finish();

 private:
  /// Shows whole lines, and leaves `spare_rows` under them for the prompt that may follow.
  void Show(const TextReport& text, int spare_rows);

  Platform& platform_;
  TensorOutputKind kind_;
  TextReport printout_;
  int unread_rows_ = 0;
};

}  // namespace korvane::faskor3
