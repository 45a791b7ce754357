/*
 * Redraws all the slots in two columns for every key and moves a bar over them until Enter.
 * SlotAfter may answer with a number outside the menu; the loop clamps it before it is used as an
 * index, which also covers the caller's first slot.
 */
#include "menus/two_column_menu.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr int kColumnLength = kMenuSlots / 2;
constexpr TextColours kBar{Colour::White, Colour::LightBlue};

/// Where a key takes the bar; possibly beyond either end.
int SlotAfter(Key key, int slot, const MenuSlots& slots) {
  // Numbers outside the menu count as empty, which keeps the lookup within the array.
  const auto is_empty = [&](int s) { return s < 1 || s > kMenuSlots || slots[s - 1].empty(); };
  switch (key) {
    // Steps over a single empty slot: from 5 to 7 when 6 is empty.
    case Key::Down: return slot + (is_empty(slot + 1) ? 2 : 1);
    case Key::Up: return slot - (is_empty(slot - 1) ? 2 : 1);
    case Key::Left: return slot - kColumnLength + (is_empty(slot - kColumnLength) ? 1 : 0);
    // The bound ends the search, since is_empty stays true past slot 40.
    case Key::Right:
      slot += kColumnLength;
      while (slot <= kMenuSlots && is_empty(slot)) ++slot;
      return slot;
    case Key::Home:
    case Key::PageUp: return 1;
    case Key::End:
    case Key::PageDown: return kMenuSlots;
    default: return slot;
  }
}

}  // namespace

int TwoColumnMenu(Console& console, std::string_view title, const MenuSlots& slots, int first,
                  Colour background) {
  console.At(1, 1).Write(title);
  for (int bar = first;;) {
    bar = std::clamp(bar, 1, kMenuSlots);
    for (int slot = 1; slot <= kMenuSlots; ++slot) {
      const bool is_corner = slot == 1 || slot == kMenuSlots;
      const TextColours plain{Colour::Black, is_corner ? Colour::LightRed : background};
      console.SetColours(slot == bar ? kBar : plain);
      // Slot 21 gives row 4 again, in the right column.
      console.At((slot - 1) % kColumnLength + 4, slot <= kColumnLength ? 1 : 40);
      console.Write(slots[slot - 1]);
    }
    console.SetColours(kGreyOnBlack);
    const Key key = console.WaitKey();
    if (key == Key::Enter) return bar;
    bar = SlotAfter(key, bar, slots);
  }
}

}  // namespace korvane
