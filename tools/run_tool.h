#pragma once

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace korvane {

/// The whole of main for a tool of the build: a failure is printed and becomes the exit status.
inline int RunTool(void (*tool)(const std::vector<std::string>&),
                   const std::vector<std::string>& arguments) {
  try {
    tool(arguments);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace korvane
