#pragma once
// A command of the roster tool: its name, its help and its own options, declared as data for
// the command line to read into it, and its run once the command line is read.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "roster_tool/exit_code.h"
#include "roster_tool/tool_context.h"

namespace beditor::roster {

struct CommandOption {
  std::string names;  // "-o,--output", "--csv"; a name without dashes ("FILE") is a positional
  std::string help;
  // Where the value goes: a flag's bool, an option's text, or every text a positional gets.
  std::variant<bool*, std::string*, std::vector<std::string>*> value;
  std::vector<std::string> allowed = {};  // the only values taken; empty: any
  bool required = false;
};

struct CommandDeclaration {
  std::string name;  // "check"
  std::string help;
  std::vector<CommandOption> options;  // in the order --help lists them
};

class ToolCommand {
 public:
  virtual ~ToolCommand() = default;
  // The command and its options, whose values go into the command itself.
  virtual CommandDeclaration Declare() = 0;
  // Runs the command once its options are read.
  virtual int Run(const ToolContext& context) = 0;
  // The exit code of an error that ends the command: 1, unless the command gives 1 a meaning
  // of its own.
  virtual int ErrorCode() const { return kExitProblems; }
};

}  // namespace beditor::roster
