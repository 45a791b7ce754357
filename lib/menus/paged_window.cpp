/*
 * Keeps a range of visible items and runs the key loop that moves it. Scrolling may push the range
 * past either end; Browse clamps it before drawing, so `draw` sees the corrected range.
 */
#include "menus/paged_window.h"

#include <algorithm>

namespace korvane {

PagedWindow::PagedWindow(int first_item, int last_item, Paging paging)
    : first_item_(first_item), last_item_(last_item), paging_(paging) {
  ShowTop();
}

void PagedWindow::Show(int first, int last) {
  first_ = first;
  last_ = last;
}

void PagedWindow::SetLastItem(int last_item) {
  last_item_ = last_item;
  // Only ever extends the range, up to a full top page; if the list has shrunk, Clamp pulls the
  // range back at the next redraw.
  last_ = std::max(last_, std::min(first_ + paging_.top_lines - 1, last_item_));
}

bool PagedWindow::Scroll(Key key) {
  int step = 0;
  if (key == Key::Down) step = 1;
  if (key == Key::Up) step = -1;
  if (key == Key::PageDown) step = paging_.page_step;
  if (key == Key::PageUp) step = -paging_.page_step;
  Show(first_ + step, last_ + step);
  return step != 0;
}

bool PagedWindow::Clamp() {
  if (first_ < first_item_) {
    Show(first_item_, std::min(first_item_ + paging_.top_lines - 1, last_item_));
    return true;
  }
  if (last_ > last_item_) {
    // With items 1 to 50 and 20 end lines this shows 31 to 50; a shorter list starts at its first
    // item.
    Show(std::max(last_item_ - paging_.end_lines + 1, first_item_), last_item_);
    return true;
  }
  return false;
}

Reaction LeaveOnEscape(Key key) {
  return key == Key::Escape ? Reaction::Leave : Reaction::Ignore;
}

void Browse(Console& console, PagedWindow& window, const std::function<void()>& draw,
            const std::function<Reaction(Key)>& react) {
  for (Reaction reaction = Reaction::Redraw; reaction != Reaction::Leave;) {
    if (reaction == Reaction::Redraw) {
      if (window.Clamp() && window.Rules().beeps) console.Beep();
      console.Clear();
      draw();
    }
    const Key key = console.WaitKey();
    // Scroll keys are used up here and never reach `react`.
    reaction = window.Scroll(key) ? Reaction::Redraw : react(key);
  }
  console.Clear();
}

}  // namespace korvane
