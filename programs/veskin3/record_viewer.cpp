#include "veskin3/record_viewer.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "menus/paged_window.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "veskin3/correction.h"
#include "veskin3/record_tables.h"

namespace korvane::veskin3 {
namespace {

constexpr Paging kPaging{.top_lines = 14, .end_lines = 15, .page_step = 14};
/// Below the header, which holds the count.
constexpr int kBeyondCountRow = 4;
constexpr int kKeyRow = 22;
constexpr int kMessageRow = 24;

/// A file on view, with the keys that both kinds of file have.
template <typename File>
class RecordViewer {
 public:
  using Decoder = File (*)(const FileSnapshot&);
  using Encoder = std::string (*)(const File&);

  RecordViewer(Platform& platform, std::string_view path, Decoder decode, Encoder encode)
      : console_(platform.console),
        files_(platform.files),
        decode_(decode),
        encode_(encode),
        stored_(files_.Snapshot(path)),
        file_(decode_(stored_)),
        window_(2, file_.LastRecord(), kPaging) {}

  const File& Contents() const { return file_; }
  PagedWindow& Window() { return window_; }

  void Draw(const std::vector<std::string>& rows, std::string_view arrows) {
    // Numbers that overflow their patterns widen a row, and must not push the rows below it down.
    for (const std::string& row : rows) console_.Line(FirstCharacters(row, Screen::kColumns));
    if (const auto beyond = file_.BeyondCountNote()) console_.At(kBeyondCountRow, 1).Write(*beyond);

    constexpr std::string_view kKeys =
        "Ins (correction), Del (deletion), ESC (Return to Main Menu)";
    console_.At(kKeyRow, 1).Write(arrows).Write(", PgUp, PgDwn, ");
    if (console_.Column() + Width(kKeys) > Screen::kColumns) console_.Line();
    console_.Write(kKeys);

    // A refusal ends in its cause, after a path of any length, so what does not fit loses its
    // start.
    constexpr std::size_t kMessageRows = 2;
    const std::vector<std::string> lines =
        WholeWordLines(std::exchange(message_, {}), Screen::kColumns);
    const std::size_t first = lines.size() - std::min(lines.size(), kMessageRows);
    for (std::size_t i = first; i < lines.size(); ++i) {
      console_.At(kMessageRow + static_cast<int>(i - first), 1).Write(lines[i]);
    }
  }

  Reaction React(Key key) {
    switch (key) {
      case Key::Home: window_.ShowTop(); break;
      case Key::Insert: AskCorrection(); break;
      case Key::Delete: AskDeletion(); break;
      default: return LeaveOnEscape(key);
    }
    return Reaction::Redraw;
  }

 private:
  // Records and columns are counted: "2.5" is none of them, though the console would round it.
  void AskCorrection() {
    const auto whole = [](double record, double column, const RestOfAnswer&) {
      return IsWholeNumber(record) && IsWholeNumber(column);
    };
    const auto [record, column, value] =
        AtPrompt().template AskValues<double, double, RestOfAnswer>(
            "Record, Column, Correct Value", whole, "whole record and column numbers expected");
    const Correction correction{static_cast<int>(record), static_cast<int>(column), value.text};
    Change([&] { return Corrected(file_, correction); });
  }

  void AskDeletion() {
    const auto whole = [](double record) { return IsWholeNumber(record); };
    const double record = AtPrompt().template AskNumber<double>("Record to be Deleted", whole,
                                                                "a whole record number expected");
    Change([&] { return WithoutRecord(file_, static_cast<int>(record)); });
  }

  Console& AtPrompt() {
    for (int row = kKeyRow; row <= kMessageRow + 1; ++row) console_.Blank(row, 1, Screen::kColumns);
    return console_.At(kKeyRow, 1);
  }

  /// The user names a record by its number on the screen, which may be another's in a file that was
  /// changed elsewhere. Such a change is refused, and the file is shown as it is now. So is one
  /// after which the suite would no longer read the file: behind a damaged header, the specimens
  /// are what shows it to be data.
  void Change(const auto& make_changed_file) {
    try {
      const File changed = make_changed_file();
      const std::string bytes = encode_(changed);
      decode_({stored_.path, bytes});
      files_.Replace(stored_, bytes);
      message_ = changed.CountSetNote().value_or("");
    } catch (const Failure& failure) {
      console_.Beep();
      message_ = failure.what() + std::string("; nothing was changed");
    }
    stored_ = files_.Snapshot(stored_.path);
    file_ = decode_(stored_);
    window_.SetLastItem(file_.LastRecord());
  }

  Console& console_;
  const Files& files_;
  Decoder decode_;
  Encoder encode_;
  FileSnapshot stored_;
  File file_;
  PagedWindow window_;
  std::string message_;  ///< about the last change, until it has been shown
};

}  // namespace

void ViewAmsFile(Platform& platform, std::string_view path, const DataKind& kind) {
  const auto decode = [](const FileSnapshot& stored) { return AmsFileIn(stored); };
  RecordViewer<StandardAmsFile> viewer(platform, path, decode, EncodeAmsFile);
  AmsScreen screen = AmsScreen::Tensor;
  Browse(
      platform.console, viewer.Window(),
      [&] { viewer.Draw(AmsTable(viewer.Contents(), viewer.Window(), screen, kind), kFourArrows); },
      [&](Key key) {
        if (key != Key::Left && key != Key::Right) return viewer.React(key);
        screen = key == Key::Left ? AmsScreen::Tensor : AmsScreen::Fabric;
        return Reaction::Redraw;
      });
}

void ViewGeologicalFile(Platform& platform, std::string_view path) {
  RecordViewer viewer(platform, path, GeologicalFileIn, EncodeGeologicalFile);
  Browse(
      platform.console, viewer.Window(),
      [&] { viewer.Draw(GeologicalTable(viewer.Contents(), viewer.Window()), kUpDownArrows); },
      [&](Key key) { return viewer.React(key); });
}

}  // namespace korvane::veskin3
