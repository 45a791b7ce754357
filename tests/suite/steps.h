#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/suite.h"

/// What a user does and sees, as values, so that whole dialogues can stand in tables.
namespace korvane::test {

using Step = std::function<void(Suite&)>;
using Steps = std::vector<Step>;

Step StartOn(std::string program, std::string file_name = {}, int operation = 0);
Step Choose(std::string entry);
Step Type(std::string text);
Step Press(Key key);

/// The text is on the screen, as a row or a label, or was there during a pause since the last look.
Step Sees(std::string text);
Step FileHolds(std::string name, std::string text);

/// The screen, and the screens of the pauses since they were last taken.
std::string TakeAllSeen(Suite& suite);

/// A locality and one specimen as the editor asks for them, up to the question where to store them.
inline constexpr const char* kTypedAmsFile =
    "T\nQuarry\n16.5\n49.2\nSLAT\nDEV\nFLYS\nEAST\n6\n0\n6\n0\n"
    "Q1\n250\n250\n1.02,1,0.98\n0.01,0,0\n\n0\n";
inline constexpr const char* kTypedGeologicalFile =
    "Quarry\n16.5\n49.2\nSLAT\nDEV\nFLYS\nEAST\n6\n0\n6\n0\nQ1\n120,30\n\n0\n";

}  // namespace korvane::test
