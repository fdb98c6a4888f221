/*
 * Turns the outcomes of a roster save and of a roster update into the window's translated text.
 * SaveReport gathers one line per file while a save writes, and SaveUpdateWords::Save puts those
 * lines first, then the rows held back by kind, then the written counts and the notes on what was
 * kept. WhyNotShown words each reason an update was refused. Update returns either that reason or
 * the counts of what the update shows, with a separate notShown text for changes it could not
 * offer as edits. Each result carries both a full message and a shorter summary.
 */
#include "roster_window/save_update_words.h"

#include <QDir>

#include "qt_adapters/path_text.h"
#include "roster_window/column_titles.h"
#include "roster_window/refusal_words.h"
#include "roster_window/update_refusal_words.h"

namespace beditor {
namespace {

// Builds from the view's pointer and length, so the text need not end in a zero byte; the length
// is cast to Qt's size type.
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Worked: changed 2, moved 1, created 0 and teamFiles 3 gives "Saved: 2 changed, 1 moved, 0
// created; 3 team file(s) created"; with teamFiles 0 the second part is left off.
QString Summary(const roster::ImportCounts& counts) {
  QString summary =
      SaveUpdateWords::tr("Saved: %1 changed, %2 moved, %3 created").arg(counts.changed).arg(counts.moved).arg(counts.created);
  // An update's team files, as `merge` counts them.
  if (counts.teamFiles > 0)
    summary += QStringLiteral("; ") + SaveUpdateWords::tr("%n team file(s) created", nullptr, counts.teamFiles);
  return summary;
}

}  // namespace

// Each SaveReport method appends to lines_ in the order it is called, and Save later puts all
// those lines before its own text.
void SaveReport::TeamFileCreated(const std::string& team) {
  lines_ << SaveUpdateWords::tr("Created the team file Team/%1.txt").arg(Text(team));
}

// One line per written row, chosen by its action; a move names both the old and the new place.
void SaveReport::Written(const roster::RowPlan& row) {
  const QString target = Text(row.target.Display());
  switch (row.action) {
    case roster::RowPlan::Action::Change: lines_ << SaveUpdateWords::tr("Saved %1").arg(target); break;
    case roster::RowPlan::Action::Move:
      lines_ << SaveUpdateWords::tr("Moved %1 to %2").arg(Text(row.source.Display()), target);
      break;
    case roster::RowPlan::Action::Create: lines_ << SaveUpdateWords::tr("Created %1").arg(target); break;
  }
}

void SaveReport::OldFileKept(const roster::RowPlan& row, const std::string& reason) {
  lines_ << SaveUpdateWords::tr("%1 was written to %2, but the old file could not be removed, so the fighter is "
                      "in both folders: %3")
                .arg(Text(row.source.Display()), Text(row.target.Display()), Text(reason));
}

// Adds two lines: the failure, and then that the file was left as it was, with the count of files
// finished before it; the plan row is not used.
void SaveReport::Stopped(const roster::RowPlan&, const std::string& file, const std::string& reason, int written) {
  lines_ << SaveUpdateWords::tr("Saving stopped while writing %1: %2").arg(Text(file), Text(reason))
         << SaveUpdateWords::tr("%1 is untouched; %2 files were written whole before it; the edits after it are kept.")
                .arg(Text(file))
                .arg(written);
}

QString SaveUpdateWords::YoursKept() { return tr("Your value is kept: the next save writes it"); }

QString SaveUpdateWords::UpdateChangeTakenBack() { return tr("The update's change is taken back"); }

// Each conflicting field is named by its column title, in the order ConflictFields gives.
QStringList SaveUpdateWords::ConflictTitles(const roster::RosterRow& row, const QStringList& titles) {
  QStringList names;
  for (const record::FieldRow field : row.ConflictFields()) names << FieldTitle(titles, field);
  return names;
}

// Text is gathered in a fixed order: merged, conflicted, gone, held, unreadable, then refusals.
// The report's lines are then put in front, and the counts, the record note and the gone note
// follow.
SaveResult SaveUpdateWords::Save(const roster::RosterSave& save, const SaveReport& report,
                                 const roster::EditedRoster& roster, const QStringList& titles) {
  // file names a row by its roster file; files joins several such names with commas.
  const auto file = [&roster](roster::RowId row) { return Text(roster.Row(row).File().Display()); };
  const auto files = [&file](const std::vector<roster::RowId>& rows) {
    QStringList names;
    for (const roster::RowId row : rows) names << file(row);
    return names.join(QStringLiteral(", "));
  };
  QStringList said;
  if (!save.merged.empty()) {
    said << tr("Changed on disk since it was read, not overwritten: read again, with its edits on top; "
               "save again to write them: %1")
                .arg(files(save.merged));
  }
  // One line per conflicted row, each listing its own fields, unlike the other kinds, which share
  // one line for all their rows.
  for (const roster::RowId row : save.conflicted) {
    said << tr("%1: changed here and in the file to different values in %2; not saved until you keep yours or "
               "take the file's (right-click the marked cell)")
                .arg(file(row), ConflictTitles(roster.Row(row), titles).join(QStringLiteral(", ")));
  }
  if (!save.gone.empty()) {
    said << tr("Gone from disk (moved or deleted by another program), its edits cannot be saved: %1. "
               "Edit > Discard edits of gone fighters takes them back.")
                .arg(files(save.gone));
  }
  if (!save.held.empty()) {
    said << tr("Can no longer be loaded from disk (another program left it broken): its edits are kept, unsaved, "
               "and the row is read again once the file is mended: %1")
                .arg(files(save.held));
  }
  if (!save.unreadable.empty()) {
    said << tr("Could not be read to check for changes, not saved (its edits are kept): %1")
                .arg(files(save.unreadable));
  }
  if (!save.refusals.empty()) {
    // Named by their files, each refusal carrying the row it was planned for.
    for (const roster::Refusal& refusal : save.refusals) {
      const std::optional<record::FieldRow> field =
          refusal.field ? std::optional(record::RowOf(*refusal.field)) : std::nullopt;
      // refusal.row is made into a RowId as it stands to find the file name; the field, when there
      // is one, picks the column title.
      said << file(roster::RowId{static_cast<std::uint32_t>(refusal.row)}) + QStringLiteral(": ") +
                  RefusalWords(refusal, FieldTitle(titles, field));
    }
    // Added once, after all the refusals.
    said << tr("Nothing was written.");
  }

  SaveResult result;
  result.wroteAll = save.Complete();
  // The report's per-file lines come before everything gathered above.
  said = report.Lines() + said;
  // The counts summary is given only for a save that wrote and ran to its end; a stopped save
  // leaves the summary empty here.
  if (save.Wrote() && !save.written->stopped) {
    result.summary = Summary(save.written->counts);
    said << result.summary;
  } else if (!save.Wrote() && said.isEmpty()) {
    result.summary = tr("Nothing to save");
  }
  if (save.recordNotWritten) {
    result.recordNotWritten = true;
    // The fighters still count as saved here: only recordNotWritten and this line mark the
    // failure, and wroteAll comes from save.Complete() alone.
    said << tr("The record of what the fighters took from the roster update (\"%1\") could not be written: %2\n"
               "The fighters are saved, but the next update may take its values over what you change in them from "
               "now on.")
                .arg(QString::fromLatin1(roster::kUpdateRecordFile), Text(*save.recordNotWritten));
  }
  if (save.goneKept > 0) {
    const QString kept = tr("The edits of %n fighter(s) gone from disk are kept, unsaved (Edit > Discard edits of "
                            "gone fighters)",
                            nullptr, static_cast<int>(save.goneKept));
    // The gone note follows any summary after a semicolon, or stands alone when there is none.
    result.summary = result.summary.isEmpty() ? kept : result.summary + QStringLiteral("; ") + kept;
    said << kept;
  }
  result.message = said.join(QLatin1Char('\n'));
  // Fallback: a save that stopped, or one that only held rows back, is summarised by its whole
  // message.
  if (result.summary.isEmpty()) result.summary = result.message;
  return result;
}

// These two refusals depend on the window's state at the time; WhyNotShown uses the same wording
// for both.
QString SaveUpdateWords::RefusedNow(roster::ShownUpdate::Refused refused) {
  return refused == roster::ShownUpdate::Refused::Loading
             ? tr("The roster is still being read: take the update once it is read.")
             : tr("Save or discard your edits first: a roster update is shown as edits of its own.");
}

// Why the update was not shown, worded; empty when it was.
QString SaveUpdateWords::WhyNotShown(const roster::ShownUpdate& shown, const QString& named, const QStringList& titles) {
  using Refused = roster::ShownUpdate::Refused;
  // Each Refused case returns, and the empty string after the switch covers values outside them.
  switch (shown.refused) {
    case Refused::No:
      return QString();
    case Refused::UnsavedEdits:
    case Refused::Loading:
      return RefusedNow(shown.refused);
    case Refused::Folder:
      switch (shown.folderProblem) {
        case roster::OtherFolderProblem::NoFightersFolder:
          return tr("The update %1 is not a program folder: it has no Fighters folder.").arg(named);
        case roster::OtherFolderProblem::OwnFolder:
          return tr("%1 is the roster's own program folder, not an update.").arg(named);
        // Every other folder problem is worded as the update not being a folder.
        default:
          return tr("The update %1 is not a folder.").arg(named);
      }
    case Refused::Unlisted: {
      // Folders of the update are marked "in the update:", while the player's own (Mine) are named
      // bare; each is followed by its listing message.
      QStringList folders;
      // The window's base is the record of the last update, read from one file: only the
      // player's folders and the update's are listed.
      for (const auto& unlisted : shown.unlisted)
        folders << (unlisted.roster != roster::UpdateRoster::Mine
                        ? tr("in the update: %1").arg(Text(unlisted.folder.display))
                        : Text(unlisted.folder.display)) +
                       QStringLiteral(": ") + Text(unlisted.folder.message);
      return tr("The update was not shown: a category folder could not be listed, and a roster is not "
                "compared by half.\n%1")
          .arg(folders.join(QLatin1Char('\n')));
    }
    case Refused::Plan: {
      QStringList lines;
      for (const roster::Refusal& refusal : shown.refusals) {
        const std::optional<record::FieldRow> field =
            refusal.field ? std::optional(record::RowOf(*refusal.field)) : std::nullopt;
        // refusal.row minus one indexes refusalFiles, so row 1 names the first file.
        lines << Text(shown.refusalFiles[static_cast<std::size_t>(refusal.row - 1)]) + QStringLiteral(": ") +
                     RefusalWords(refusal, FieldTitle(titles, field));
      }
      return tr("The update was not shown:\n%1").arg(lines.join(QLatin1Char('\n')));
    }
    case Refused::Archive:
      // Archive problems are worded elsewhere, given the named update, the failing entry and the
      // system's text.
      return ArchiveProblemWords(shown.archiveProblem, named, Text(shown.archiveEntry), Text(shown.archiveSystemText));
    case Refused::Record:
      return tr("The record of the last roster update (\"%1\" in the program folder) is damaged, so the "
                "update was not shown: %2\nDeleting that file takes the next update without it: the "
                "update's values are then taken, even where you changed a fighter since the last update.")
          .arg(QString::fromLatin1(roster::kUpdateRecordFile), Text(shown.problem));
  }
  return QString();
}

// When the update is refused, shown stays false and the message holds the reason. Otherwise shown
// is true and the message holds either a "changes nothing" note or the counts, with notShown kept
// apart.
UpdateResult SaveUpdateWords::Update(const roster::ShownUpdate& shown, const std::filesystem::path& update,
                                     const QStringList& titles) {
  UpdateResult result;
  // The update's path, with native separators and in quotes, is how every refusal names it.
  const QString named = QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(ToQString(update)));
  if (shown.refused != roster::ShownUpdate::Refused::No) {
    result.message = WhyNotShown(shown, named, titles);
    return result;
  }
  result.shown = true;
  // An update with no edits is still reported in full when people are waiting, so their notShown
  // text is not lost.
  if (shown.Empty() && shown.peopleWaiting.empty()) {
    result.message = tr("The roster update changes nothing here.");
    return result;
  }
  // Worked: 5 edits over 2 fighters, 1 moved, 3 new rows and 0 team files read "5 changed fields
  // in 2 fighters (1 moved by their category), 3 new fighters, 0 team files to copy."
  result.message = tr("Roster update shown, to save or undo: %1 changed fields in %2 fighters (%3 moved by their "
                      "category), %4 new fighters, %5 team files to copy.")
                       .arg(shown.edits.size())
                       .arg(shown.changedFighters)
                       .arg(shown.moved)
                       .arg(shown.newRows.size())
                       .arg(shown.teamFiles.size());
  if (shown.conflicts > 0)
    result.message += QLatin1Char(' ') + tr("%n conflict(s) to settle: keep yours or take the update's (right-click "
                                            "the marked cells).",
                                            nullptr, static_cast<int>(shown.conflicts));
  // Place changes that cannot be shown as edits go to notShown, one per line as "from -> to".
  if (!shown.placesNotShown.empty()) {
    QStringList places;
    for (const auto& [from, to] : shown.placesNotShown) places << Text(from) + QStringLiteral(" -> ") + Text(to);
    result.notShown = tr("The update puts these fighters under another file name, or in a folder other than their "
                         "category's, which the window cannot do as an edit; their other changes are shown:\n%1")
                          .arg(places.join(QLatin1Char('\n')));
  }
  if (!shown.peopleWaiting.empty()) {
    QStringList people;
    for (const auto& [place, name] : shown.peopleWaiting)
      people << tr("%1: the update's \"%2\"").arg(Text(place), Text(name));
    const QString waiting = tr("The update puts someone else at the place of a fighter of yours that it also changes "
                               "or moves; they are not offered over your fighter. Save, then take the update again "
                               "to settle them:\n%1")
                                .arg(people.join(QLatin1Char('\n')));
    // When both notShown parts are present, a blank line separates them.
    result.notShown = result.notShown.isEmpty() ? waiting : result.notShown + QStringLiteral("\n\n") + waiting;
  }
  return result;
}

}  // namespace beditor
