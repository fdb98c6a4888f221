#pragma once
// Why a roster update's zip was refused, in the window's language, from the kind of problem
// and the entry it is about. The command-line tool says the rules' own English.
#include <QString>

#include "roster_rules/update_archive.h"

namespace beditor {

// `zip` is the archive as the player named it, quoted; `entry` the entry's name, if any;
// `systemText` what the system said of a file it could not read.
QString ArchiveProblemWords(roster::UpdateArchiveError::Kind kind, const QString& zip, const QString& entry,
                            const QString& systemText);

}  // namespace beditor
