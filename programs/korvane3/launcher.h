#pragma once

#include <optional>
#include <string_view>

#include "datafiles/handoff.h"
#include "menus/file_dialog.h"
#include "platform/platform.h"

namespace korvane::korvane3 {

/// What an entry asks of another program.
struct Job {
  std::string_view program;
  /// None hands on the number of the entry before.
  std::optional<int> operation;
  /// None for a job that needs no file.
  std::optional<ExtensionGroup> files = ExtensionGroup::StandardAms;
  std::string_view dialog_title;
};

/// Chooses files and hands them over. Starting a program ends this one, so these functions return
/// only when the user has abandoned the entry, and throw Failure when the start failed.
class Launcher {
 public:
  explicit Launcher(Platform& services) : platform(services) {}

  Platform& platform;

  void Run(const Job& job);
  /// Lets the user choose files until RETURN, and pools them.
  void Pool(PoolingList list);
  /// Starts a program that reads no hand-off.
  [[noreturn]] void Start(std::string_view program);

  /// Notes the number of an entry that starts nothing itself.
  void SetOperation(int operation) { handoff_.operation = operation; }

 private:
  DialogStart LastChoice() const;
  bool ChooseDataFile(ExtensionGroup group, std::string_view title, DialogStart& start);

  SelectedFileHandoff handoff_{"C:\\", "NJ33DEM.ran"};
};

}  // namespace korvane::korvane3
