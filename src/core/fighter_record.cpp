/*
 * Builds a fighter record's starting lines, either a fresh 36-line record with each ability line
 * at "1" or a loaded file's lines padded and adjusted.
 */
#include "core/fighter_record.h"

namespace beditor::record {

LineList FreshRecord() {
  std::vector<std::string> lines(kFreshLineCount);
  for (int line : kAbilityLines) lines[static_cast<std::size_t>(line)].push_back('1');
  return LineList(std::move(lines));
}

void NormaliseLoadedLines(LineList& lines) {
  while (lines.LineCount() < kLoadedLineCount) lines.AppendLine("0");
  if (lines.LineView(kFightStyleLine) == "3") lines.ReplaceLine(kFightStyleLine, "2");
}

}  // namespace beditor::record
