#pragma once
// The roster tool's exit codes.

namespace beditor::roster {

enum ExitCode : int {
  kExitDone = 0,      // done, and nothing wrong
  kExitProblems = 1,  // the roster has errors (check), or the input was refused (import)
  kExitUsage = 2,     // a usage error, or a program folder the command cannot read
};

}  // namespace beditor::roster
