#pragma once

#include <SDL.h>

#include <vector>

#include "platform/key.h"

namespace korvane::window {

/// The keys that an event types; none for most events.
///
/// Characters come from the desktop's text input, which knows the layout, dead keys and input
/// methods. Only the named keys are taken from key presses.
std::vector<Key> KeysTyped(const SDL_Event& event);

}  // namespace korvane::window
