/*
 * Keeps what each fighter took from the last update in one text file: its place in the player's
 * roster, its place in the update, and its record lines. Read hands the file's text to FromText,
 * which checks the format line and the closing count before building the list, and Text writes the
 * same layout back. Take merges newly taken fighters into the list. The two snapshot views give
 * that list at the update's places and at the player's, fighter for fighter in one order.
 */
#include "roster_rules/update_record.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "core/file_access.h"
#include "core/fighter_record.h"
#include "core/line_list.h"
#include "core/path_utf8.h"
#include "core/windows_1252.h"
#include "roster_rules/quoted_text.h"

namespace beditor::roster {
namespace {

// The first line of the file, naming its format: a later format gets another number.
constexpr std::string_view kFormatLine = "BEditor update record 1";
// The last line counts the fighters, so that a record cut short, or missing a line, is seen.
constexpr std::string_view kEndLine = "end of record: ";

// A field of a record line: a tab separates fields, so a tab or a backslash in a name or a
// fighter's line is written behind a backslash.
void AppendEscaped(std::string& out, std::string_view text) {
  // A tab becomes backslash-t and a backslash is doubled, so an escaped tab is never read as a
  // field separator.
  for (const char c : text) {
    if (c == '\t') out += "\\t";
    else if (c == '\\') out += "\\\\";
    else out += c;
  }
}

// Undoes AppendEscaped: a backslash at the end of the text, or one followed by anything but t or a
// backslash, yields none rather than a guess.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    if (text[i] == 't') out += '\t';
    else if (text[i] == '\\') out += '\\';
    else return std::nullopt;
  }
  return out;
}

// Always yields at least one field, so "a\tb\t" splits into "a", "b" and "". Where no tab is left,
// tab - start wraps around and substr takes the rest of the line.
std::vector<std::string_view> SplitAtTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// The pointer to member picks which of the two paths each fighter is placed at; bytes and order
// are the record's either way, so both views hold the same fighters at the same indexes.
RosterSnapshot SnapshotAt(const std::vector<TakenFighter>& fighters, std::string TakenFighter::*cell) {
  RosterSnapshot snapshot;
  snapshot.fighters.reserve(fighters.size());
  for (const TakenFighter& taken : fighters) {
    SnapshotFighter& fighter = snapshot.fighters.emplace_back();
    fighter.file = FileFromCell(taken.*cell);
    fighter.bytes = taken.bytes;
  }
  return snapshot;
}

}  // namespace

std::string RecordLinesOf(std::string_view fighterBytes) {
  std::vector<std::string> lines = SplitLines(fighterBytes);
  // Lines past those a load reads are dropped, so two files that differ only beyond them compare
  // equal.
  if (lines.size() > static_cast<std::size_t>(record::kLoadedLineCount)) lines.resize(record::kLoadedLineCount);
  return JoinLines(lines);
}

UpdateRecord UpdateRecord::Read(const std::filesystem::path& programFolder) {
  const auto path = programFolder / kUpdateRecordFile;
  // A folder or a link that leads nowhere under the record's name is no record to do without,
  // nor a place to write one through.
  std::error_code error;
  // symlink_status does not follow a link, so only a truly absent name means no record; a link to
  // nowhere fails the followed status below and is refused like a folder.
  const auto status = std::filesystem::symlink_status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return {};
  if (!std::filesystem::is_regular_file(std::filesystem::status(path, error)))
    throw UpdateRecordError(std::string(kUpdateRecordFile) +
                            ": not a file: the record of the last update cannot be read (remove it to merge the next "
                            "update without it)");
  std::string text;
  try {
    text = ReadWholeFile(path);
  } catch (const BEditorError& error) {
    throw UpdateRecordError(std::string(error.what()) + ": the record of the last update cannot be read");
  }
  return FromText(text, kUpdateRecordFile);
}

UpdateRecord UpdateRecord::FromText(std::string_view text, const std::string& fileName) {
  const std::vector<std::string> lines = SplitLines(text);
  const auto refuse = [&fileName](std::size_t line, const std::string& why) {
    return UpdateRecordError(fileName + ":" + std::to_string(line + 1) + ": " + why +
                             ": the record of the last update is damaged (delete it to merge the next update "
                             "without it, or give the update you took last as --base)");
  };
  if (lines.empty() || lines.front() != kFormatLine)
    throw refuse(0, "not a record of BEditor's, whose first line is " + Quoted(std::string(kFormatLine)));
  // Blank lines at the end are not counted, so trailing line ends do not break the count.
  std::size_t end = lines.size();
  while (end > 1 && lines[end - 1].empty()) --end;
  if (end < 2 || !lines[end - 1].starts_with(kEndLine)) throw refuse(end, "its last line is gone: it was cut short");
  // The count is of the lines between the first and the last: a format line, three fighter lines
  // and the end line give end 5 and need "end of record: 3 fighters".
  if (lines[end - 1] != std::string(kEndLine) + std::to_string(end - 2) + " fighters")
    throw refuse(end - 1, "it counts other fighters than it holds: a line is missing or was added");
  UpdateRecord record;
  for (std::size_t i = 1; i + 1 < end; ++i) {
    const auto fields = SplitAtTabs(lines[i]);
    if (fields.size() < 2) throw refuse(i, "not a fighter's line");
    TakenFighter& fighter = record.fighters_.emplace_back();
    const auto playerPath = Unescaped(fields[0]);
    const auto updatePath = Unescaped(fields[1]);
    if (!playerPath || !updatePath || playerPath->empty() || updatePath->empty())
      throw refuse(i, "a fighter's place is damaged");
    fighter.playerPath = *playerPath;
    fighter.updatePath = *updatePath;
    // Fields from the third on are the fighter's lines, each turned back into Windows-1252 and
    // ended with CRLF; the message counts them from 1.
    for (record::FieldRow field = 2; field < fields.size(); ++field) {
      const auto line = Unescaped(fields[field]);
      const auto bytes = line ? Utf8ToWindows1252(*line) : std::nullopt;
      if (!bytes) throw refuse(i, "line " + std::to_string(field - 1) + " of the fighter is damaged");
      fighter.bytes += *bytes;
      fighter.bytes += "\r\n";
    }
  }
  return record;
}

std::string UpdateRecord::Text() const {
  std::string text(kFormatLine);
  text += "\r\n";
  for (const TakenFighter& fighter : fighters_) {
    AppendEscaped(text, fighter.playerPath);
    text += '\t';
    AppendEscaped(text, fighter.updatePath);
    // Each line of the fighter's file goes into its own field as UTF-8, which FromText converts
    // back.
    for (const std::string& line : SplitLines(fighter.bytes)) {
      text += '\t';
      AppendEscaped(text, Windows1252ToUtf8(line));
    }
    text += "\r\n";
  }
  text += std::string(kEndLine) + std::to_string(fighters_.size()) + " fighters\r\n";
  return text;
}

// A taken fighter drops every entry sharing its player place or its update place, and any entry at
// exactly the pair of places it says it replaces, so the entry it was merged against goes even
// where both its places changed.
void UpdateRecord::Take(std::vector<TakenFighter> taken) {
  std::unordered_set<std::string> players, updates;
  std::set<std::pair<std::string, std::string>> replaced;
  for (const TakenFighter& fighter : taken) {
    players.insert(fighter.playerPath);
    updates.insert(fighter.updatePath);
    if (fighter.replaces) replaced.insert(*fighter.replaces);
  }
  std::erase_if(fighters_, [&](const TakenFighter& fighter) {
    return players.count(fighter.playerPath) || updates.count(fighter.updatePath) ||
           replaced.count({fighter.playerPath, fighter.updatePath});
  });
  fighters_.insert(fighters_.end(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
  // In the order of the player's places, whichever way the fighters came.
  std::sort(fighters_.begin(), fighters_.end(),
            [](const TakenFighter& a, const TakenFighter& b) { return a.playerPath < b.playerPath; });
}

RosterSnapshot UpdateRecord::AsUpdateHadThem() const { return SnapshotAt(fighters_, &TakenFighter::updatePath); }

RosterSnapshot UpdateRecord::AsPlayerKeepsThem() const { return SnapshotAt(fighters_, &TakenFighter::playerPath); }

}  // namespace beditor::roster
