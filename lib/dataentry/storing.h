#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/files.h"

/// How new specimens find their place in a data file that the user names.
namespace korvane {

/// Runs `attempt`, which asks for a target and stores there, until it throws no Failure. The user
/// reads the cause of each, so what was typed is never lost to a wrong path or a full disk.
void StoreUntilDone(Console& console, const std::function<void()>& attempt);

/// Throws Failure for a path without a name, and for one that a scratch file would take over.
void RequireLastingName(const Files& files, std::string_view path);

enum class StoreMode { Overwrite, Append };

/// Tells how many specimens the target, called `subject`, counts already, and that an append keeps
/// the records beyond its count. Only "O" overwrites.
StoreMode AskOverwriteOrAppend(Console& console, std::string_view subject, std::size_t specimens,
                               std::size_t uncounted);

/// Shows, long enough to be read, the note of a store that has set a false count right.
void TellCountSet(Console& console, const std::optional<std::string>& note);

}  // namespace korvane
