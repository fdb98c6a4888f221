#pragma once
// Every text the roster window says of a save or a roster update, in the program folder's
// language: the write step's lines, what a save left and why, and what an update showed or
// why it showed nothing.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <filesystem>

#include "roster_rules/edited_roster.h"

namespace beditor {

// The save's write step, a line for each file written, moved or created.
class SaveReport : public roster::ImportWriteReport {
 public:
  void TeamFileCreated(const std::string& team) override;
  void Written(const roster::RowPlan& row) override;
  void OldFileKept(const roster::RowPlan& row, const std::string& reason) override;
  void Stopped(const roster::RowPlan&, const std::string& file, const std::string& reason, int written) override;
  const QStringList& Lines() const { return lines_; }

 private:
  QStringList lines_;
};

struct SaveResult {
  bool wroteAll = false;          // every edited fighter was written
  QString message;                // what was written, refused or left
  QString summary;                // the counts of a save that wrote: the status bar's line
  bool recordNotWritten = false;  // what the fighters took from a roster update is not recorded
};

struct UpdateResult {
  bool shown = false;
  QString message;   // refused: why; shown: what, counted
  QString notShown;  // the places the update gives that no edit can, named; empty for none
};

class SaveUpdateWords {
  Q_DECLARE_TR_FUNCTIONS(SaveUpdateWords)

 public:
  // `titles` are the table's column titles (column_titles.h).
  static SaveResult Save(const roster::RosterSave& save, const SaveReport& report, const roster::EditedRoster& roster,
                         const QStringList& titles);
  static UpdateResult Update(const roster::ShownUpdate& shown, const std::filesystem::path& update,
                             const QStringList& titles);
  // Why no update can be taken now (edits unsaved, the roster still being read).
  static QString RefusedNow(roster::ShownUpdate::Refused refused);
  // Keep mine, said in the status bar: over a change on disk or of an update's.
  static QString YoursKept();
  static QString UpdateChangeTakenBack();
  // The names of the row's fields in conflict, by their titles.
  static QStringList ConflictTitles(const roster::RosterRow& row, const QStringList& titles);

 private:
  // Why the update was not shown, worded; empty when it was. `named` is the update, quoted.
  static QString WhyNotShown(const roster::ShownUpdate& shown, const QString& named, const QStringList& titles);
};

}  // namespace beditor
