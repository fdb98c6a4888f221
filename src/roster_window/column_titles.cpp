/*
 * Builds the roster table's column headers: "File", one per field in layout order, then the six
 * ratings. Each header takes the caption from the program folder's caption table at the line the
 * editor uses for that label, and falls back to the window's own translated title when there is no
 * such line or the table lacks it. FieldTitle reads a field's header back out of that list by the
 * same order, and CaptionLineOf finds a field's caption line by searching the editor's three kinds
 * of boxes.
 */
#include "roster_window/column_titles.h"

#include <QCoreApplication>
#include <optional>

#include "core/program_folder_lists.h"
#include "qt_adapters/widget_text.h"
#include "resources/editor_layout.h"
#include "resources/evaluation_layout.h"

namespace beditor {
namespace {

constexpr const char* kContext = "ColumnTitles";

// Six titles in the same order as the evaluation's rating bars; ColumnTitles pairs them by index.
constexpr std::array<const char*, 6> kRatingTitles = {
    QT_TRANSLATE_NOOP("ColumnTitles", "Ground"),  QT_TRANSLATE_NOOP("ColumnTitles", "Striking"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Defense"), QT_TRANSLATE_NOOP("ColumnTitles", "Fitness"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Mental"),  QT_TRANSLATE_NOOP("ColumnTitles", "Overall"),
};

// Translated in the same context the titles were marked with, so a translation is found for them.
QString Own(const char* title) { return QCoreApplication::translate(kContext, title); }

// The caption on the table's line, when the table has it.
std::optional<QString> Captioned(const std::optional<LineList>& captions, int line) {
  // No caption when the table was not read, the field has no caption line (-1) or the line lies
  // past the end of the table.
  if (!captions || line < 0 || line >= captions->LineCount()) return std::nullopt;
  return Windows1252ToQString(captions->LineAt(line));
}

}  // namespace

// Must list exactly one title per field in the order of record::kFields, since ColumnTitles pairs
// them by index.
const std::array<const char*, record::kFields.size()> kFieldTitles = {
    QT_TRANSLATE_NOOP("ColumnTitles", "Full name"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Common name"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Category"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Game plan"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Ground game plan"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Clinch game plan"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Fight style"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Fancy strikes"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Fancy submissions"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Team"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Height"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Weight"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Nationality"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Birth date"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Sherdog ID"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Punches"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Kicks"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Strength"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Clinch"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Agility"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Dodge"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Motivation"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Takedowns"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Takedown defence"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Ground and pound"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Submissions"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Submission defence"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Stamina"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Fortitude"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Pace"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Aggressiveness"),
    QT_TRANSLATE_NOOP("ColumnTitles", "KO resistance"),
    QT_TRANSLATE_NOOP("ColumnTitles", "Ground game"),
};

// The text boxes are searched first, then the abilities, then the choices; the first box of the
// field gives its line.
int CaptionLineOf(record::Field field) {
  for (const auto& box : layout::kTextBoxes)
    if (box.field == field) return box.captionLine;
  for (const auto& box : layout::kAbilityBoxes)
    if (box.field == field) return box.captionLine;
  for (const auto& box : layout::kChoiceBoxes)
    if (box.field == field) return box.captionLine;
  return -1;
}

QStringList ColumnTitles(const std::filesystem::path& programFolder) {
  // Read once: a missing table is no error here, the window is not the editor.
  const std::optional<LineList> captions = ReadCaptionTable(programFolder);
  QStringList titles;
  titles << QCoreApplication::translate("ColumnTitles", "File");
  for (std::size_t row = 0; row < record::kFields.size(); ++row)
    titles << Captioned(captions, CaptionLineOf(record::kFields[row].field)).value_or(Own(kFieldTitles[row]));
  for (std::size_t i = 0; i < kRatingTitles.size(); ++i)
    titles << Captioned(captions, evaluation_layout::kRatingBars[i].captionLine).value_or(Own(kRatingTitles[i]));
  return titles;
}

QString FieldTitle(const QStringList& titles, std::optional<record::FieldRow> field) {
  // Column 0 is the file, so layout row 0 is header 1; QStringList::value gives an empty string
  // for an index past the end.
  return titles.value(field ? 1 + static_cast<int>(*field) : 0);
}

}  // namespace beditor
