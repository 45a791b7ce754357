/*
 * Numbers the text colours and translates them to RGB. The number of a Colour is its index in
 * kPalette, so the enumerators and the table must keep the same order.
 */
#pragma once

#include <array>
#include <cstdint>

namespace korvane {

/// The 16-colour palette, in the order of the colour numbers 0 to 15.
enum class Colour : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  // From here on come the brighter colours, 8 above their darker ones: Red is 4 and LightRed 12.
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

struct TextColours {
  Colour foreground = Colour::LightGrey;
  Colour background = Colour::Black;

  bool operator==(const TextColours&) const = default;
};

inline constexpr TextColours kGreyOnBlack{Colour::LightGrey, Colour::Black};
inline constexpr TextColours kWhiteOnBlack{Colour::White, Colour::Black};
inline constexpr TextColours kBlackOnGrey{Colour::Black, Colour::LightGrey};
inline constexpr TextColours kBlackOnCyan{Colour::Black, Colour::LightCyan};

/// The colour as 0xRRGGBB.
constexpr std::uint32_t Rgb(Colour colour) {
  constexpr std::array<std::uint32_t, 16> kPalette = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  // The index is not checked, so a number cast to Colour must be at most 15.
  return kPalette[static_cast<std::size_t>(colour)];
}

}  // namespace korvane
