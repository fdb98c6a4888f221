#pragma once
// `rate [FILE...]`: the evaluation's six ratings of each fighter, as a table or CSV.
#include <string>
#include <vector>

#include "roster_tool/tool_command.h"

namespace beditor::roster {

struct RateOptions {
  bool csv = false;
  char separator = ',';
  std::string outputFile;  // empty: standard output
};

int RunRate(const ToolContext& context, const std::vector<std::string>& files, const RateOptions& options);

// `rate` and its options, for the command line.
std::unique_ptr<ToolCommand> MakeRateCommand();

}  // namespace beditor::roster
