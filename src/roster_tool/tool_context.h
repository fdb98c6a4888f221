#pragma once
// What every command of the roster tool works with: the roster it reads (program folder and
// game), and where its results, messages and progress line go.
#include <ostream>

#include "roster_rules/roster_context.h"

namespace beditor::roster {

struct ToolContext {
  RosterContext roster;
  std::ostream& out;  // results
  std::ostream& err;  // messages
  bool showProgress = false;  // standard error is a terminal and --quiet was not given
};

}  // namespace beditor::roster
