#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/console.h"

/// The list of names at the right edge of a plot, through which the user walks to find and mark
/// specimens. Its first row reads "START"; the cursor stands there or on a listed specimen.
namespace korvane {

inline constexpr int kSpecimenListColumn = 68;

struct SpecimenListStyle {
  int page_length = 25;  ///< of the first page, at most 25
  int help_row = 29;     ///< the first of the two rows that name the keys; no page reaches it
  Colour cursor_colour = Colour::LightCyan;
  bool pages_from_start = true;  ///< whether Up, PgUp and PgDn act while the cursor is on START
};

struct SpecimenListEntry {
  std::string name;
  Colour colour = Colour::LightGrey;
};

/// The specimens behind the list, numbered from 0.
struct ListedSpecimens {
  std::size_t count = 0;
  std::function<SpecimenListEntry(std::size_t)> entry;
  std::function<void(std::size_t)> highlight;  ///< the cursor has come to it: draw it so
  std::function<void(std::size_t)> restore;    ///< the cursor leaves it: draw it in its own colour
  std::function<void(std::size_t)> on_insert;
  std::function<void(std::size_t)> on_delete;
};

/// Shows the first page with the cursor on START and follows Up, Down, PgUp, PgDn and Home, with a
/// beep wherever they run into an end. Ins and Del act on the specimen under the cursor and move on
/// to the next. End gives the specimen under the cursor, which is still highlighted, or none on
/// START; the list stays on the screen.
std::optional<std::size_t> WalkSpecimenList(Console& console, const SpecimenListStyle& style,
                                            const ListedSpecimens& specimens);

/// Blanks the list's columns from the first row down to the key help.
void EraseSpecimenList(Console& console, const SpecimenListStyle& style);

}  // namespace korvane
