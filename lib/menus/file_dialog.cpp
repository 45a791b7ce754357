#include "menus/file_dialog.h"

#include <algorithm>
#include <vector>

#include "platform/paths.h"
#include "text/strings.h"

namespace korvane {
namespace {

constexpr int kGridColumns = 4;
constexpr int kGridCells = 20 * kGridColumns;
constexpr int kCellPitch = 20;
constexpr int kEntriesOnPage = 77;
constexpr int kPageStep = 75;  // so neighbouring pages overlap

enum class Action { Back, OpenDirectory, PickFile, ChangeDrive, Return, NextPage };

struct GridCell {
  Action action;
  std::string text;
  std::string name;
};

using EntryGrid = std::vector<GridCell>;

std::string_view ExtensionsOf(ExtensionGroup group) {
  switch (group) {
    case ExtensionGroup::Geological: return "GED";
    case ExtensionGroup::StandardAms: return "RAN POO ARE ARP EDT ASF ASP";
    case ExtensionGroup::Curve: return "CUR CLW";
    case ExtensionGroup::Text: break;
  }
  return "DAT VYB AEX TXT LIF AST AMP SAV ASC";
}

std::vector<DirectoryEntry> ListGroup(const Files& files, const std::string& directory,
                                      ExtensionGroup group) {
  const std::vector<std::string> extensions = Split(ExtensionsOf(group), ' ');
  std::vector<DirectoryEntry> entries = files.List(directory);
  std::erase_if(entries, [&](const DirectoryEntry& entry) {
    return !entry.is_directory &&
           std::ranges::count(extensions, Upper(ExtensionOf(entry.name))) == 0;
  });
  return entries;
}

/// A name that is too long loses the end of its stem, not what tells its kind.
GridCell CellOf(const DirectoryEntry& entry) {
  const std::string stem = entry.is_directory ? entry.name : BaseNameOf(entry.name);
  const std::string ending = entry.is_directory ? " <DIR>" : "." + ExtensionOf(entry.name);
  return {entry.is_directory ? Action::OpenDirectory : Action::PickFile,
          Upper(FirstCharacters(stem, kCellPitch - 1 - Width(ending)) + ending), entry.name};
}

EntryGrid BuildPage(const std::vector<DirectoryEntry>& entries, int first, bool at_root) {
  const int count = static_cast<int>(entries.size());
  EntryGrid closing = {{Action::ChangeDrive, "CH DRIVE"}, {Action::Return, "RETURN"}};
  if (count >= kEntriesOnPage) closing.push_back({Action::NextPage, "CONTINUE"});

  EntryGrid grid;
  if (!at_root || first > 0) grid.push_back({Action::Back, "  ..  "});
  const int room = kGridCells - static_cast<int>(grid.size() + closing.size());
  const int end = std::min(count, first + std::min(room, kEntriesOnPage));
  for (int i = first; i < end; ++i) grid.push_back(CellOf(entries[i]));
  grid.insert(grid.end(), closing.begin(), closing.end());
  return grid;
}

int CellOfFile(const EntryGrid& grid, const std::string& name) {
  const auto find = [&](auto spelling) {
    return std::ranges::find_if(grid, [&](const GridCell& cell) {
      return cell.action == Action::PickFile && spelling(cell.name) == spelling(name);
    });
  };
  auto cell = find([](const std::string& text) { return text; });
  if (cell == grid.end()) cell = find(WithUpperExtension);
  if (cell == grid.end()) cell = find([](const std::string& text) { return Upper(text); });
  return cell == grid.end() ? 0 : static_cast<int>(cell - grid.begin());
}

int CellAfter(Key key, int cell, int last) {
  const int column = cell % kGridColumns;
  switch (key) {
    case Key::Down:
      return cell / kGridColumns < last / kGridColumns ? std::min(cell + kGridColumns, last) : cell;
    case Key::Up: return cell >= kGridColumns ? cell - kGridColumns : cell;
    case Key::Left: return column > 0 ? cell - 1 : cell;
    case Key::Right: return column < kGridColumns - 1 ? std::min(cell + 1, last) : cell;
    case Key::Home: return 0;
    case Key::End: return last;
    default: return cell;
  }
}

void ShowHeading(Console& console, std::string_view title, const std::string& directory) {
  constexpr int kRoom = 70;
  std::string shown = Upper(directory.substr(0, directory.size() - 1));
  if (Width(shown) > kRoom) shown = "..." + LastCharacters(shown, kRoom - 3);
  console.SetColours(kGreyOnBlack).Clear().Write(title);
  console.At(3, 1).Write("DIRECTORY ").Write(shown);
}

GridCell ChooseCell(Console& console, const EntryGrid& grid, int bar) {
  const int last = static_cast<int>(grid.size()) - 1;
  for (;;) {
    for (int cell = 0; cell <= last; ++cell) {
      console.SetColours(cell == bar ? kBlackOnCyan : kGreyOnBlack);
      console.At(cell / kGridColumns + 4, cell % kGridColumns * kCellPitch + 1);
      console.Write(grid[cell].text);
    }
    console.SetColours(kGreyOnBlack);
    const Key key = console.WaitKey();
    if (key == Key::Enter) return grid[bar];
    bar = CellAfter(key, bar, last);
  }
}

/// Pages through one directory until the user picks something that leads out of it.
GridCell BrowseDirectory(Platform& platform, ExtensionGroup group, std::string_view title,
                         const DialogStart& start) {
  const std::vector<DirectoryEntry> entries = ListGroup(platform.files, start.directory, group);
  const bool at_root = std::ranges::count(start.directory, '\\') == 1;
  for (int first = 0;;) {
    const EntryGrid grid = BuildPage(entries, first, at_root);
    ShowHeading(platform.console, title, start.directory);
    GridCell cell = ChooseCell(platform.console, grid, CellOfFile(grid, start.file_name));
    if (cell.action == Action::NextPage) {
      first += kPageStep;
    } else if (cell.action == Action::Back && first > 0) {
      first -= kPageStep;
    } else {
      return cell;
    }
  }
}

}  // namespace

std::optional<std::string> SelectDataFile(Platform& platform, ExtensionGroup group,
                                          std::string_view title, DialogStart& start) {
  for (;;) {
    start.directory = platform.files.FullDirectory(start.directory);
    const GridCell cell = BrowseDirectory(platform, group, title, start);
    switch (cell.action) {
      case Action::Back: start.directory += ".."; break;
      case Action::OpenDirectory: start.directory += cell.name; break;
      case Action::ChangeDrive: start.directory = platform.console.Clear().AskLine("DRIVE"); break;
      case Action::PickFile: return cell.name;
      default: return std::nullopt;
    }
  }
}

}  // namespace korvane
