#pragma once

#include <string_view>

#include "platform/platform.h"

/// The viewers of text files. A line too long for the screen goes on in the next row.
namespace korvane::veskin3 {

/// Until End or Esc.
void ViewText(Platform& platform, std::string_view path);

/// Until Esc. The first line, up to its first comma, stays at the top as the title.
void ViewTitledText(Platform& platform, std::string_view path);

}  // namespace korvane::veskin3
