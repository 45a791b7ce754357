#pragma once

#include <filesystem>

namespace korvane {

/// Where the parts of the suite lie, in a build tree or after installing.
struct Installation {
  std::filesystem::path prefix;

  /// The installation that the running program belongs to.
  static Installation OfThisProgram() {
    return {std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path()};
  }

  /// The same for the window, which lies one folder deeper than the programs.
  static Installation OfThisWindow() { return {OfThisProgram().prefix.parent_path()}; }

  std::filesystem::path Programs() const { return prefix / "bin"; }
  std::filesystem::path Window() const { return prefix / "libexec/korvane/korvane-window"; }
  std::filesystem::path SuppliedFiles() const { return prefix / "share/korvane"; }
};

}  // namespace korvane
