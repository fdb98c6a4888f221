#pragma once
// The fighter record: one text line per line of a fighter file, at the fixed line numbers
// of the layout table.
#include <array>

#include "core/fighter_layout.h"
#include "core/line_list.h"

namespace beditor::record {

constexpr int kFreshLineCount = 36;   // a record that was never loaded
constexpr int kLoadedLineCount = 35;  // a loaded file is padded with "0" up to this

constexpr int kFullNameLine = LineOf(Field::FullName);
constexpr int kCommonNameLine = LineOf(Field::CommonName);
constexpr int kGamePlanLine = LineOf(Field::GamePlan);
constexpr int kWeightCategoryLine = LineOf(Field::Category);
constexpr int kHeightLine = LineOf(Field::Height);
constexpr int kWeightLine = LineOf(Field::Weight);
constexpr int kGroundGameLine = LineOf(Field::GroundGame);
constexpr int kNationalityLine = LineOf(Field::Nationality);
constexpr int kBirthDateLine = LineOf(Field::BirthDate);
constexpr int kSherdogLine = LineOf(Field::SherdogId);
constexpr int kGroundGamePlanLine = LineOf(Field::GroundGamePlan);
constexpr int kFancyStrikesLine = LineOf(Field::FancyStrikes);
constexpr int kFancySubsLine = LineOf(Field::FancySubmissions);
constexpr int kTeamLine = LineOf(Field::Team);
constexpr int kFightStyleLine = LineOf(Field::FightStyle);
constexpr int kClinchGamePlanLine = LineOf(Field::ClinchGamePlan);

// The eighteen ability lines.
constexpr auto kAbilityLines = [] {
  std::array<int, 18> lines{};
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = LineOf(kAbilityFields[i]);
  return lines;
}();

// 36 lines: each ability line holds "1", as its box shows, every other line is empty.
LineList FreshRecord();

// What a load makes of a file's lines: padded with "0" to 35 lines, and fight style "3"
// read as "2". The editor loads and the roster tool checks through this.
void NormaliseLoadedLines(LineList& lines);

}  // namespace beditor::record
