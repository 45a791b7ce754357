#include "menus/file_dialog.h"

#include <algorithm>
#include <numeric>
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

Listing ListGroup(const Files& files, const std::string& directory, ExtensionGroup group) {
  const std::vector<std::string> extensions = Split(ExtensionsOf(group), ' ');
  Listing listing = files.List(directory);
  std::erase_if(listing.entries, [&](const DirectoryEntry& entry) {
    return !entry.is_directory &&
           std::ranges::count(extensions, Upper(ExtensionOf(entry.name))) == 0;
  });
  return listing;
}

/// How a cell names an entry: its stem, and what tells its kind.
struct Spelling {
  std::u32string stem;
  std::u32string ending;
};

Spelling SpellingOf(const DirectoryEntry& entry) {
  if (entry.is_directory) return {DecodeUtf8(Upper(entry.name)), U" <DIR>"};
  return {DecodeUtf8(Upper(BaseNameOf(entry.name))),
          DecodeUtf8("." + Upper(ExtensionOf(entry.name)))};
}

/// For each stem, the characters that it shares with the most alike stem of the same ending, at
/// its start or at its end. The most alike are neighbours once the names are sorted.
std::vector<std::size_t> AlikeCharacters(const std::vector<Spelling>& spellings, bool at_end) {
  // A separator that no ending holds keeps stems of other endings from sharing any character.
  std::vector<std::u32string> keys;
  keys.reserve(spellings.size());
  for (const auto& [stem, ending] : spellings) {
    keys.push_back(ending + U'\n' + (at_end ? std::u32string(stem.rbegin(), stem.rend()) : stem));
  }
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](std::size_t i) -> const std::u32string& { return keys[i]; });
  std::vector<std::size_t> alike(keys.size(), 0);
  for (std::size_t i = 1; i < order.size(); ++i) {
    const std::u32string& before = keys[order[i - 1]];
    const std::u32string& after = keys[order[i]];
    const auto common = std::ranges::mismatch(before, after).in1 - before.begin();
    const std::size_t shared =
        std::max<std::ptrdiff_t>(common - std::ssize(spellings[order[i]].ending) - 1, 0);
    alike[order[i - 1]] = std::max(alike[order[i - 1]], shared);
    alike[order[i]] = std::max(alike[order[i]], shared);
  }
  return alike;
}

/// How many of the `kept` characters of a stem that is cut come from its start; the others come
/// from its end. Half, unless it then looks like another stem, which shares `alike_start`
/// characters at its start and `alike_end` at its end with it: the cut then moves as little as
/// shows a character where they differ.
std::size_t KeptFromStart(std::size_t kept, std::size_t alike_start, std::size_t alike_end) {
  const std::size_t half = kept - kept / 2;
  if (half > alike_start || kept - half > alike_end) return half;
  if (alike_start < kept) return alike_start + 1;
  if (alike_end < kept) return kept - alike_end - 1;
  return half;
}

/// A stem that does not fit its cell keeps its start and its end around a "~", and as much of
/// either as shows where it differs from the stems most like it. Only stems that are alike over
/// more than a cell at both ends can still look the same.
std::vector<GridCell> CellsOf(const std::vector<DirectoryEntry>& entries) {
  std::vector<Spelling> spellings;
  spellings.reserve(entries.size());
  for (const DirectoryEntry& entry : entries) spellings.push_back(SpellingOf(entry));
  const std::vector<std::size_t> alike_starts = AlikeCharacters(spellings, false);
  const std::vector<std::size_t> alike_ends = AlikeCharacters(spellings, true);

  std::vector<GridCell> cells;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto [shown, ending] = spellings[i];
    const std::size_t room = kCellPitch - 1 - ending.size();
    if (shown.size() > room) {
      const std::size_t kept = room - 1;
      const std::size_t start = KeptFromStart(kept, alike_starts[i], alike_ends[i]);
      shown = shown.substr(0, start) + U'~' + shown.substr(shown.size() - (kept - start));
    }
    cells.push_back({entries[i].is_directory ? Action::OpenDirectory : Action::PickFile,
                     EncodeUtf8(shown + ending), entries[i].name});
  }
  return cells;
}

EntryGrid BuildPage(const std::vector<GridCell>& cells, int first, bool at_root) {
  const int count = static_cast<int>(cells.size());
  EntryGrid closing = {{Action::ChangeDrive, "CH DRIVE"}, {Action::Return, "RETURN"}};
  if (count >= kEntriesOnPage) closing.push_back({Action::NextPage, "CONTINUE"});

  EntryGrid grid;
  if (!at_root || first > 0) grid.push_back({Action::Back, "  ..  "});
  const int room = kGridCells - static_cast<int>(grid.size() + closing.size());
  const int end = std::min(count, first + std::min(room, kEntriesOnPage));
  grid.insert(grid.end(), cells.begin() + first, cells.begin() + end);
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

/// The title, and the directory below it. Why the directory cannot be read stands between them,
/// where neither the title nor a cell is.
void ShowHeading(Console& console, std::string_view title, const std::string& directory,
                 const std::optional<std::string>& failure) {
  constexpr int kRoom = 70;
  std::string shown = Upper(directory.substr(0, directory.size() - 1));
  if (Width(shown) > kRoom) shown = "..." + LastCharacters(shown, kRoom - 3);
  console.SetColours(kGreyOnBlack).Clear().Write(title);
  if (failure) console.At(2, 1).Write("Cannot read this directory: " + *failure);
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
  const Listing listing = ListGroup(platform.files, start.directory, group);
  const std::vector<GridCell> cells = CellsOf(listing.entries);
  const bool at_root = std::ranges::count(start.directory, '\\') == 1;
  for (int first = 0;;) {
    const EntryGrid grid = BuildPage(cells, first, at_root);
    ShowHeading(platform.console, title, start.directory, listing.failure);
    GridCell cell = ChooseCell(platform.console, grid, CellOfFile(grid, start.file_name));
    if (cell.action == Action::NextPage) {
      // CONTINUE stays on every page of a long directory, and on the last it shows that again.
      if (first + kPageStep < std::ssize(cells)) first += kPageStep;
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
