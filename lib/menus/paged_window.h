#pragma once

#include <functional>
#include <string_view>

#include "platform/console.h"

namespace korvane {

/// For the key help lines.
inline constexpr std::string_view kUpDownArrows = "↑, ↓";
inline constexpr std::string_view kFourArrows = "↑, ↓, ←, →";

/// How a viewer pages.
struct Paging {
  int top_lines = 0;  ///< shown at first, and after running into the start
  int end_lines = 0;  ///< shown after running into the end
  int page_step = 0;  ///< of PgUp and PgDn; 0 where they do nothing
  bool beeps = true;  ///< on running into either end
};

/// The part of a list that a viewer shows: the items First() to Last(), none in an empty list.
/// Moves may overshoot; Clamp brings the window back.
class PagedWindow {
 public:
  /// At the start of a list whose items are numbered `first_item` to `last_item`.
  PagedWindow(int first_item, int last_item, Paging paging);

  int First() const { return first_; }
  int Last() const { return last_; }
  const Paging& Rules() const { return paging_; }

  void Show(int first, int last);
  void ShowTop() { Show(first_item_, first_item_ + paging_.top_lines - 1); }
  /// After the list has grown or shrunk.
  void SetLastItem(int last_item);

  /// Follows Up, Down, PgUp and PgDn; false for a key that is none of this window's.
  bool Scroll(Key key);

  /// Brings the window back inside the list; true when it was outside.
  bool Clamp();

 private:
  int first_item_;
  int last_item_;
  Paging paging_;
  int first_ = 0;
  int last_ = 0;
};

enum class Reaction { Ignore, Redraw, Leave };

Reaction LeaveOnEscape(Key key);

/// The loop of every viewer: clamps the window, lets `draw` fill the cleared screen, and waits for
/// a key that scrolls or that `react` takes up. Clears the screen when it is left.
void Browse(Console& console, PagedWindow& window, const std::function<void()>& draw,
            const std::function<Reaction(Key)>& react = LeaveOnEscape);

}  // namespace korvane
