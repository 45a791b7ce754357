/*
 * Turns a menu entry into a running program: the user's choices gather in handoff_, are written to
 * files, and then the program is started. The folder and name of the last hand-off set where the
 * file dialog opens. Leaving the dialog before a file is chosen returns without a start.
 */
#include "korvane3/launcher.h"

#include "platform/paths.h"
#include "text/numbers.h"

namespace korvane::korvane3 {

void Launcher::Run(const Job& job) {
  if (job.operation) SetOperation(*job.operation);
  DialogStart start = LastChoice();
  if (job.files && !ChooseDataFile(*job.files, job.dialog_title, start)) return;

  // This program insists on "ARE" in upper case, which is how the dialog showed it.
  const std::string as_shown = WithUpperExtension(handoff_.file_name);
  if (job.program == "quintel3" &&
      platform.files.AreSameFile(handoff_.Path(), handoff_.directory + as_shown)) {
    handoff_.file_name = as_shown;
  }
  WriteFileHandoff(platform.files, handoff_);
  Start(job.program);
}

void Launcher::Pool(PoolingList list) {
  SetOperation(static_cast<int>(list.source));
  DialogStart start = LastChoice();
  // Stored while still empty and again after each choice, so the file keeps step with list.paths.
  WritePoolingList(platform.files, list);
  const std::string title = "File to be Pooled";
  for (std::string progress;
       ChooseDataFile(ExtensionGroup::StandardAms, title + progress, start);) {
    list.paths.push_back(handoff_.Path());
    WritePoolingList(platform.files, list);
    WriteFileHandoff(platform.files, handoff_);
    progress = " (" + NumberText(static_cast<int>(list.paths.size())) + " File(s) Already Pooled)";
  }
  if (!list.paths.empty()) Start("harvo3");
}

void Launcher::Start(std::string_view program) {
  platform.console.Clear();
  platform.Start(program);
}

DialogStart Launcher::LastChoice() const {
  try {
    const SelectedFileHandoff last = ReadFileHandoff(platform.files);
    return {last.directory, last.file_name};
  } catch (const Failure&) {
    return {};
  }
}

bool Launcher::ChooseDataFile(ExtensionGroup group, std::string_view title, DialogStart& start) {
  const std::optional<std::string> name = SelectDataFile(platform, group, title, start);
  // The folder is kept even when the user backs out; the file name changes only with a choice.
  handoff_.directory = start.directory;
  if (name) handoff_.file_name = *name;
  return name.has_value();
}

}  // namespace korvane::korvane3
