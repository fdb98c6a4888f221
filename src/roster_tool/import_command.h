#pragma once
// `import FILE [--dry-run]`: a roster CSV file, as export writes it and a spreadsheet saves
// it, back into the fighter files.
#include <string>

#include "roster_tool/tool_command.h"

namespace beditor::roster {

struct ImportOptions {
  std::string csvFile;  // UTF-8
  bool dryRun = false;
};

int RunImport(const ToolContext& context, const ImportOptions& options);

// `import` and its options, for the command line.
std::unique_ptr<ToolCommand> MakeImportCommand();

}  // namespace beditor::roster
