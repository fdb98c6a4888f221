/*
 * Turns an archive error's kind into a translated sentence. Reason picks the clause for the kind
 * and fills in the entry's name or the system's text. Sentence puts the quoted zip name before
 * that clause. ArchiveProblemWords composes the two and is the only function declared outside the
 * anonymous namespace.
 */
#include "roster_window/update_refusal_words.h"

#include <QCoreApplication>

namespace beditor {
namespace {

class UpdateRefusalWords {
  Q_DECLARE_TR_FUNCTIONS(UpdateRefusalWords)

 public:
  // What is wrong with the archive, a clause after "was not shown:".
  static QString Reason(roster::UpdateArchiveError::Kind kind, const QString& entry, const QString& systemText) {
    using Kind = roster::UpdateArchiveError::Kind;
    // Every listed kind returns inside the switch. The empty return after it is reached only for a
    // value outside these enumerators.
    switch (kind) {
      case Kind::Unreadable: return tr("it cannot be read (%1).").arg(systemText);
      case Kind::NotAZip: return tr("it is no zip archive, or a damaged one.");
      case Kind::Damaged: return tr("its entry \"%1\" is damaged and cannot be unpacked.").arg(entry);
      case Kind::TooLarge:
        // An empty entry means the archive as a whole was too large, so the clause names no entry.
        return entry.isEmpty()
                   ? tr("it is, or unpacks to, far more than a roster.")
                   : tr("its entry \"%1\" unpacks to far more than a fighter's or a team's file.").arg(entry);
      case Kind::ClimbsOut:
        return tr("its entry \"%1\" climbs out of the archive's folder with \"..\", as no roster maker's zip does.")
            .arg(entry);
      case Kind::AbsoluteName:
        return tr("its entry \"%1\" has an absolute name (from the root or a drive), as no roster maker's zip has.")
            .arg(entry);
      case Kind::Link: return tr("its entry \"%1\" is a link, not a file.").arg(entry);
      case Kind::UnsafeName: return tr("its entry \"%1\" has a name no file may have on Windows.").arg(entry);
      case Kind::NamedTwice: return tr("its entry \"%1\" names a file that another entry names too.").arg(entry);
      case Kind::NoFightersFolder:
        return tr("it holds no Fighters folder, at its top or inside its one top folder: it is no roster update.");
    }
    return {};
  }

  static QString Sentence(const QString& zip, const QString& reason) {
    // The two-argument arg fills %1 with the zip and %2 with the reason in one pass, so a "%2"
    // inside the zip's name is not replaced by the reason.
    return tr("The roster update %1 was not shown: %2").arg(zip, reason);
  }
};

}  // namespace

QString ArchiveProblemWords(roster::UpdateArchiveError::Kind kind, const QString& zip, const QString& entry,
                            const QString& systemText) {
  return UpdateRefusalWords::Sentence(zip, UpdateRefusalWords::Reason(kind, entry, systemText));
}

}  // namespace beditor
