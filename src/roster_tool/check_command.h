#pragma once
// `check [FILE...]`: what the editor would refuse, clamp or pad in each fighter file, and
// which fighters sit in the wrong folder, lack their team file or repeat another's identity.
#include <string>
#include <vector>

#include "roster_tool/tool_command.h"

namespace beditor::roster {

int RunCheck(const ToolContext& context, const std::vector<std::string>& files);

// `check` and its options, for the command line.
std::unique_ptr<ToolCommand> MakeCheckCommand();

}  // namespace beditor::roster
