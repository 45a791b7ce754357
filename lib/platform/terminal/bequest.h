#pragma once

#include <string>
#include <string_view>

/// A few bytes for the program that replaces this one, carried in the environment.
namespace korvane {

void LeaveBequest(const char* name, std::string_view bytes);

/// Also removes it from the environment. Empty when none was left.
std::string TakeBequest(const char* name);

}  // namespace korvane
