#include "veskin3/record_viewer.h"

#include <string>
#include <utility>
#include <vector>

#include "menus/paged_window.h"
#include "text/strings.h"
#include "veskin3/correction.h"
#include "veskin3/record_tables.h"

namespace korvane::veskin3 {
namespace {

constexpr Paging kPaging{.top_lines = 14, .end_lines = 15, .page_step = 14};
constexpr int kKeyRow = 22;
constexpr int kRefusalRow = 24;

/// A file on view, with the keys that both kinds of file have. It always equals the file on disk.
template <typename File>
class RecordViewer {
 public:
  using Writer = void (*)(const Files&, std::string_view, const File&);

  RecordViewer(Platform& platform, std::string_view path, File file, Writer write)
      : console_(platform.console),
        files_(platform.files),
        path_(path),
        write_(write),
        file_(std::move(file)),
        window_(2, file_.LastRecord(), kPaging) {}

  const File& Contents() const { return file_; }
  PagedWindow& Window() { return window_; }

  void Draw(const std::vector<std::string>& rows, std::string_view arrows) {
    // Numbers that overflow their patterns widen a row, and must not push the rows below it down.
    for (const std::string& row : rows) console_.Line(FirstCharacters(row, Screen::kColumns));

    constexpr std::string_view kKeys =
        "Ins (correction), Del (deletion), ESC (Return to Main Menu)";
    console_.At(kKeyRow, 1).Write(arrows).Write(", PgUp, PgDwn, ");
    if (console_.Column() + Width(kKeys) > Screen::kColumns) console_.Line();
    console_.Write(kKeys);

    // The cause stands at the end, after a path of any length.
    console_.At(kRefusalRow, 1);
    console_.Write(LastCharacters(std::exchange(refusal_, {}), 2 * Screen::kColumns));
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
  void AskCorrection() {
    const auto [record, column, value] =
        AtPrompt().template AskValues<int, int, RestOfAnswer>("Record, Column, Correct Value");
    const Correction correction{record, column, value.text};
    Change([&] { return Corrected(file_, correction); });
  }

  void AskDeletion() {
    const int record = AtPrompt().template AskNumber<int>("Record to be Deleted");
    Change([&] { return WithoutRecord(file_, record); });
  }

  Console& AtPrompt() {
    for (int row = kKeyRow; row <= kRefusalRow + 1; ++row) console_.Blank(row, 1, Screen::kColumns);
    return console_.At(kKeyRow, 1);
  }

  void Change(const auto& make_changed_file) {
    try {
      File changed = make_changed_file();
      write_(files_, path_, changed);
      file_ = std::move(changed);
      window_.SetLastItem(file_.LastRecord());
    } catch (const Failure& failure) {
      console_.Beep();
      refusal_ = failure.what() + std::string("; nothing was changed");
    }
  }

  Console& console_;
  const Files& files_;
  std::string path_;
  Writer write_;
  File file_;
  PagedWindow window_;
  std::string refusal_;  ///< of the last change, until it has been shown
};

}  // namespace

void ViewAmsFile(Platform& platform, std::string_view path, const DataKind& kind) {
  RecordViewer viewer(platform, path, ReadAmsFile(platform.files, path), WriteAmsFile);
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
  RecordViewer viewer(platform, path, ReadGeologicalFile(platform.files, path),
                      WriteGeologicalFile);
  Browse(
      platform.console, viewer.Window(),
      [&] { viewer.Draw(GeologicalTable(viewer.Contents(), viewer.Window()), kUpDownArrows); },
      [&](Key key) { return viewer.React(key); });
}

}  // namespace korvane::veskin3
