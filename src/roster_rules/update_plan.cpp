#include "roster_rules/update_plan.h"

#include <map>
#include <set>
#include <unordered_map>

#include "core/file_access.h"
#include "core/file_names.h"
#include "core/path_utf8.h"
#include "core/team_file.h"
#include "core/windows_1252.h"
#include "roster_rules/cell_edit.h"
#include "roster_rules/choice_lists.h"
#include "roster_rules/fighter_matching.h"
#include "roster_rules/field_merge.h"
#include "roster_rules/file_claims.h"
#include "roster_rules/line_splice.h"

namespace beditor::roster {
namespace {

// An update's fighter with the player's it is merged with, if any.
struct Pairing {
  std::optional<std::size_t> mine, theirs;
  bool samePlace = false;  // found at the player's place, not through the base or an identifier
};

class UpdatePlanner {
 public:
  UpdatePlanner(const RosterContext& context, const RosterSnapshot& mine, const RosterSnapshot& update,
                const UpdateBase* base)
      : context_(context), lists_(ChoiceLists::Read(context)), mine_(mine), update_(update), base_(base),
        claims_(context, result_.plan.refusals) {
    if (!base_) return;
    // The update's fighters as the base had them, matched as the player's are.
    baseOf_.resize(update_.fighters.size());
    for (const FighterPair& pair : MatchFighters(base_->update, update_, Renames::NotFollowed, Places::SamePersonFirst))
      if (pair.theirs) baseOf_[*pair.theirs] = pair.mine;
    // And the player's as the base had them: a fighter the player renamed since keeps its full name.
    playerOfBase_.resize(base_->update.fighters.size());
    baseOfPlayer_.resize(mine_.fighters.size());
    for (const FighterPair& pair : MatchFighters(BaseAtPlayerPlaces(), mine_, Renames::FollowedByFullName)) {
      if (!pair.theirs || !pair.mine) continue;
      playerOfBase_[*pair.mine] = pair.theirs;
      baseOfPlayer_[*pair.theirs] = pair.mine;
    }
    baseFromPlayer_.resize(update_.fighters.size(), false);
  }

  UpdatePlan Plan() {
    result_.baseRecorded = base_ && base_->playerPlaces.has_value();
    int row = 0;
    for (const Pairing& pair : Pair()) {
      ++row;
      result_.rowFiles.push_back(pair.mine ? mine_.fighters[*pair.mine].file.Display()
                                           : "update: " + update_.fighters[*pair.theirs].file.Display());
      if (!pair.theirs) continue;  // the player's own: kept
      if (pair.mine)
        PlanMerge(row, mine_.fighters[*pair.mine], *pair.theirs, pair.samePlace);
      else
        PlanNew(row, *pair.theirs);
    }
    PlanTeamFiles(row);
    return std::move(result_);
  }

 private:
  const RosterSnapshot& BaseAtPlayerPlaces() const {
    return base_->playerPlaces ? *base_->playerPlaces : base_->update;
  }

  // Each update fighter with the player's: through the base first, where it knows both (so that
  // the player's moves and renames are followed), then as the two rosters match directly.
  std::vector<Pairing> Pair() {
    std::vector<Pairing> pairs(update_.fighters.size());
    std::vector<bool> paired(mine_.fighters.size(), false);
    for (std::size_t theirs = 0; theirs < pairs.size(); ++theirs) {
      pairs[theirs].theirs = theirs;
      if (!base_ || !baseOf_[theirs]) continue;
      if (const auto mine = playerOfBase_[*baseOf_[theirs]]) {
        // Identifiers that differ are two people, whatever the base says of their places.
        FighterView scratch;
        const std::string mineId = IdentifierOf(mine_.fighters[*mine], scratch);
        const std::string theirId = IdentifierOf(update_.fighters[theirs], scratch);
        if (!mineId.empty() && !theirId.empty() && mineId != theirId) continue;
        pairs[theirs].mine = mine;
        paired[*mine] = true;
      }
    }
    for (const FighterPair& pair : MatchFighters(mine_, update_)) {
      if (!pair.theirs || !pair.mine || pairs[*pair.theirs].mine || paired[*pair.mine]) continue;
      // A fighter the update brought since the base is no fighter of the player's moved,
      // whatever its name: the two are kept apart.
      if (base_ && pair.byName && !baseOf_[*pair.theirs]) continue;
      // The base the player's fighter was taken from, where the update's fighter was not found
      // in it (both renamed its file alike, say): merged without it, the player's changes since
      // would be taken for the update's.
      if (base_ && !baseOf_[*pair.theirs] && baseOfPlayer_[*pair.mine]) {
        baseOf_[*pair.theirs] = baseOfPlayer_[*pair.mine];
        baseFromPlayer_[*pair.theirs] = true;
      }
      pairs[*pair.theirs].mine = pair.mine;
      pairs[*pair.theirs].samePlace = pair.samePlace;
      paired[*pair.mine] = true;
    }
    for (std::size_t mine = 0; mine < paired.size(); ++mine)
      if (!paired[mine]) pairs.push_back({mine, std::nullopt, false});
    return pairs;
  }

  // The update's team files the player lacks; a refused one is named as a row numbered on from
  // the fighters' last, `row`.
  void PlanTeamFiles(int row) {
    for (const auto& [key, team] : update_.teamFiles) {
      if (mine_.teamFiles.count(key)) continue;
      if (!team.notCopied) {
        result_.teamFiles.push_back({team.name, team.bytes});
        continue;
      }
      result_.rowFiles.push_back("update: Team/" + team.name);
      Refuse(++row, RefusalKind::FileUnreadable, *team.notCopied);
    }
  }

  void Refuse(int row, RefusalKind kind, std::string value) {
    Refusal refusal;
    refusal.row = row;
    refusal.kind = kind;
    refusal.value = std::move(value);
    result_.plan.refusals.push_back(std::move(refusal));
  }

  // The base's fighter of the update's, read or not; none without a base or a match in it.
  const SnapshotFighter* BaseFighterOf(std::size_t theirs) const {
    return base_ && baseOf_[theirs] ? &base_->update.fighters[*baseOf_[theirs]] : nullptr;
  }

  const SnapshotFighter* BaseOf(std::size_t theirs) const {
    const SnapshotFighter* fighter = BaseFighterOf(theirs);
    return fighter && !fighter->unreadable ? fighter : nullptr;
  }

  // Where the player kept the base's fighter of the update's after taking it.
  const std::string& BasePlayerPlaceOf(std::size_t theirs) const {
    return BaseAtPlayerPlaces().fighters[*baseOf_[theirs]].file.relativePath;
  }

  // A base file that could not be read refuses the row: without it a merge would be two-way,
  // the player's changes taken for the update's, and whether the player removed a fighter
  // since could not be told.
  bool RefusedForBase(int row, std::size_t theirs) {
    const SnapshotFighter* base = BaseFighterOf(theirs);
    if (!base || !base->unreadable) return false;
    Refuse(row, RefusalKind::FileUnreadable, "base: " + base->file.Display() + ": " + *base->unreadable);
    return true;
  }

  // The category folder the fighter's category line selects; a refusal when it selects none.
  std::optional<std::string> FolderFor(int row, const FighterView& fighter) {
    const std::string_view line = fighter.recordLines[record::kWeightCategoryLine];
    if (auto folder = FolderOfCategoryLine(line, context_.game)) return folder;
    Refusal refusal = NoCategoryFolder(ExportCell(fighter, lists_, record::RowOf(record::Field::Category)), context_.game);
    refusal.row = row;
    result_.plan.refusals.push_back(std::move(refusal));
    return std::nullopt;
  }

  // A number line the editor cannot read is refused, never copied into the player's files.
  // (Values it clamps on loading, an ability of 35 say, are the roster maker's, as `check`
  // warns of them.)
  void RefuseNumberLine(int row, const FighterView& fighter, const record::FieldLayout& field) {
    Refusal refusal;
    refusal.row = row;
    refusal.field = field.field;
    refusal.kind = field.kind == record::FieldKind::Ability ? RefusalKind::NotAnAbility : RefusalKind::NotAChoice;
    refusal.value = Windows1252ToUtf8(fighter.recordLines[static_cast<std::size_t>(field.line)]);
    result_.plan.refusals.push_back(std::move(refusal));
  }

  // A new fighter must be one the editor loads.
  bool Loadable(int row, const FighterView& fighter) {
    if (fighter.Loadable()) return true;
    RefuseNumberLine(row, fighter, *fighter.refusedAt);
    return false;
  }

  // The player's fighter at the update's fighter's place is someone else: kept whole, named.
  void AnotherPerson(const SnapshotFighter& own, const SnapshotFighter& their) {
    FighterView scratch;
    result_.conflicts.push_back({own.file, std::nullopt, std::string(), Windows1252ToUtf8(FullNameOf(own, scratch)),
                                 Windows1252ToUtf8(FullNameOf(their, scratch)), true, their.bytes, their.file.relativePath});
    ++result_.plan.unchanged;
  }

  // Whether two fighters at one place are two people: another full name, and no identifier
  // that both carry.
  static bool OtherPeople(const SnapshotFighter& own, const SnapshotFighter& their) {
    FighterView scratch;
    const std::string id = IdentifierOf(own, scratch);
    if (!id.empty() && id == IdentifierOf(their, scratch)) return false;
    return FoldedFullName(FullNameOf(own, scratch)) != FoldedFullName(FullNameOf(their, scratch));
  }

  // The player's fighter at a place, if the roster has one there.
  const SnapshotFighter* PlayersAt(const FighterFile& place) {
    if (places_.empty())
      for (const SnapshotFighter& fighter : mine_.fighters) places_.emplace(FileSystemNameKey(fighter.file.relativePath), &fighter);
    const auto found = places_.find(FileSystemNameKey(place.relativePath));
    return found == places_.end() ? nullptr : found->second;
  }

  // What the fighter takes, in place of the record's entry it was merged against.
  void Take(std::optional<int> row, const std::string& playerPath, std::size_t theirs) {
    const SnapshotFighter& their = update_.fighters[theirs];
    std::optional<std::pair<std::string, std::string>> replaces;
    if (base_ && base_->playerPlaces && baseOf_[theirs])
      replaces.emplace(BasePlayerPlaceOf(theirs), base_->update.fighters[*baseOf_[theirs]].file.relativePath);
    result_.taken.push_back({row, {playerPath, their.file.relativePath, RecordLinesOf(their.bytes), std::move(replaces)}});
  }

  void PlanNew(int row, std::size_t theirs) {
    const SnapshotFighter& fighter = update_.fighters[theirs];
    if (fighter.unreadable) {
      Refuse(row, RefusalKind::FileUnreadable, *fighter.unreadable);
      return;
    }
    if (RefusedForBase(row, theirs)) return;
    // The base had it and the player has it no more: the player removed it, and the update
    // did not change it since.
    if (const SnapshotFighter* base = BaseOf(theirs); base && RecordLinesOf(base->bytes) == RecordLinesOf(fighter.bytes))
      return;
    view_.Load(fighter.bytes);
    if (!Loadable(row, view_)) return;
    // A new fighter comes whole: a file cut before its category line (an empty one, say) would
    // be created in the category that a missing line ("0") selects, which the update never gave.
    if (view_.storedLineCount <= record::kWeightCategoryLine) {
      Refuse(row, RefusalKind::FileUnreadable,
             std::to_string(view_.storedLineCount) + " lines, cut before its weight category: not a whole fighter");
      return;
    }
    // In the folder its category selects, as the editor saves it, whatever folder the update
    // put it in.
    const auto folder = FolderFor(row, view_);
    if (!folder) return;
    RowPlan plan;
    plan.row = row;
    plan.action = RowPlan::Action::Create;
    plan.source = plan.target = FileFromCell(*folder + "/" + fighter.file.Name());
    // Where the player keeps someone else, the update's fighter is another person, not a file
    // to refuse the whole update for.
    if (const SnapshotFighter* own = PlayersAt(plan.target); own && !own->unreadable && OtherPeople(*own, fighter)) {
      AnotherPerson(*own, fighter);
      return;
    }
    if (!claims_.ClaimNew(plan.target, row)) return;
    plan.bytes = fighter.bytes;
    plan.team = TeamOfLine(view_.recordLines[record::kTeamLine]);
    Take(row, plan.target.relativePath, theirs);
    result_.plan.rows.push_back(std::move(plan));
  }

  void PlanMerge(int row, const SnapshotFighter& own, std::size_t theirs, bool samePlace) {
    const SnapshotFighter& their = update_.fighters[theirs];
    for (const SnapshotFighter* side : {&own, &their}) {
      if (side->unreadable) {
        Refuse(row, RefusalKind::FileUnreadable, side->file.Display() + ": " + *side->unreadable);
        return;
      }
    }
    if (RefusedForBase(row, theirs)) return;
    const SnapshotFighter* base = BaseOf(theirs);
    // At the player's place, where the base had no fighter there, the update's fighter may be
    // someone else: then nothing of it is the player's fighter's. A base known through the
    // player's fighter alone says nothing of who the update holds there.
    if (samePlace &&
        !(base && !baseFromPlayer_[theirs] && FileClaims::SameFile(BasePlayerPlaceOf(theirs), own.file.relativePath)) &&
        OtherPeople(own, their)) {
      AnotherPerson(own, their);
      return;
    }
    mineView_.Load(own.bytes);
    theirView_.Load(their.bytes);
    // Without a base, every difference is the update's to make.
    if (base) baseView_.Load(base->bytes);
    const FighterView& baseView = base ? baseView_ : mineView_;
    const FighterMerge merge = MergeFighter(baseView, mineView_, theirView_);

    RowPlan plan;
    plan.row = row;
    plan.source = own.file;
    std::map<int, std::string> lines;
    bool refused = false;
    for (record::FieldRow field = 0; field < record::kFields.size(); ++field) {
      const auto& layout = record::kFields[field];
      // A line the update's file does not hold (a short file, padded as a load pads it) is no
      // value of the update's.
      if (layout.line >= theirView_.storedLineCount) continue;
      const auto line = static_cast<std::size_t>(layout.line);
      if (merge[field] == FieldMerge::Theirs) {
        // A placeholder ("0") says the update has no identifier for the fighter, not that the
        // player's is wrong.
        if (layout.field == record::Field::SherdogId && !IsFighterIdentifier(theirView_.recordLines[line]) &&
            IsFighterIdentifier(mineView_.recordLines[line]))
          continue;
        if (record::IsNumberKind(layout.kind) && !theirView_.numbers[field]) {
          RefuseNumberLine(row, theirView_, layout);
          refused = true;
          continue;
        }
        plan.changes.push_back({&layout, ExportCell(mineView_, lists_, field), ExportCell(theirView_, lists_, field)});
        lines[layout.line] = std::string(theirView_.recordLines[line]);
      } else if (merge[field] == FieldMerge::Conflict) {
        result_.conflicts.push_back({own.file, field, ExportCell(baseView, lists_, field),
                                     ExportCell(mineView_, lists_, field), ExportCell(theirView_, lists_, field), false,
                                     their.bytes, their.file.relativePath});
      }
    }
    if (refused) return;
    // The place: the file name as merged, in the folder the merged category selects. Where
    // the update changes neither, the fighter stays where the player keeps it. The player's
    // place and the update's are each held against the base's on their side.
    const std::string& basePlayerPlace = base ? BasePlayerPlaceOf(theirs) : own.file.relativePath;
    const std::string& baseUpdatePlace = base ? base->file.relativePath : own.file.relativePath;
    const bool playerMoved = !FileClaims::SameFile(own.file.relativePath, basePlayerPlace);
    const bool updateMoved = !FileClaims::SameFile(their.file.relativePath, baseUpdatePlace);
    FighterFile place = own.file;
    bool moved = false;
    if (updateMoved && !playerMoved) {
      place = FileFromCell(their.file.relativePath);
      moved = true;
    } else if (updateMoved && !FileClaims::SameFile(own.file.relativePath, their.file.relativePath)) {
      result_.conflicts.push_back({own.file, std::nullopt, baseUpdatePlace, own.file.relativePath, their.file.relativePath, false, their.bytes,
                                   their.file.relativePath});
    }
    plan.target = own.file;
    if (moved || lines.count(record::kWeightCategoryLine)) {
      if (lines.count(record::kWeightCategoryLine)) mineView_.Load(ReplaceLinesKeepingBytes(own.bytes, lines));
      const auto folder = FolderFor(row, mineView_);
      if (!folder) return;
      const std::string target = *folder + "/" + place.Name();
      // A name that differs from the player's in case only is the same file where the system
      // ignores case: the fighter stays in it.
      if (!FileClaims::SameFile(target, own.file.relativePath)) {
        plan.target = FileFromCell(target);
        if (!claims_.ClaimNew(plan.target, row)) return;
      }
    }
    mineView_.Load(own.bytes);
    plan.team = TeamOfLine(lines.count(record::kTeamLine) ? lines[record::kTeamLine] : mineView_.recordLines[record::kTeamLine]);
    if (lines.empty() && plan.target.relativePath == plan.source.relativePath) {
      ++result_.plan.unchanged;
      Take(std::nullopt, own.file.relativePath, theirs);
      return;
    }
    plan.action = plan.target.relativePath == plan.source.relativePath ? RowPlan::Action::Change : RowPlan::Action::Move;
    plan.bytes = lines.empty() ? own.bytes : ReplaceLinesKeepingBytes(own.bytes, lines);
    plan.readBytes = own.bytes;
    Take(row, plan.target.relativePath, theirs);
    result_.plan.rows.push_back(std::move(plan));
  }

  const RosterContext& context_;
  ChoiceLists lists_;
  const RosterSnapshot& mine_;
  const RosterSnapshot& update_;
  const UpdateBase* base_;
  std::vector<std::optional<std::size_t>> baseOf_;        // by the update's fighter
  std::vector<std::optional<std::size_t>> playerOfBase_;  // by the base's fighter
  std::vector<std::optional<std::size_t>> baseOfPlayer_;  // by the player's fighter
  std::vector<bool> baseFromPlayer_;  // by the update's fighter: its base found through the player's only
  std::unordered_map<std::string, const SnapshotFighter*> places_;  // the player's, by FileSystemNameKey
  FighterView view_, mineView_, theirView_, baseView_;
  UpdatePlan result_;
  FileClaims claims_;  // into result_'s refusals
};

// The write step told on to the caller's report, noting which rows were written: those are
// what the record takes.
class WrittenRows : public ImportWriteReport {
 public:
  explicit WrittenRows(ImportWriteReport& report) : report_(report) {}
  void Next(std::size_t index) override { report_.Next(index); }
  void TeamFileCreated(const std::string& team) override { report_.TeamFileCreated(team); }
  void Written(const RowPlan& row) override {
    rows_.insert(row.row);
    report_.Written(row);
  }
  void OldFileKept(const RowPlan& row, const std::string& reason) override {
    rows_.insert(row.row);  // the fighter is whole at its new place
    report_.OldFileKept(row, reason);
  }
  void Stopped(const RowPlan& row, const std::string& file, const std::string& reason, int written) override {
    report_.Stopped(row, file, reason, written);
  }
  bool Has(int row) const { return rows_.count(row) > 0; }

 private:
  ImportWriteReport& report_;
  std::set<int> rows_;
};

}  // namespace

UpdatePlan PlanUpdate(const RosterContext& context, const RosterSnapshot& mine, const RosterSnapshot& update,
                      const UpdateBase* base) {
  return UpdatePlanner(context, mine, update, base).Plan();
}

std::optional<UpdateBase> RecordedBase(const std::filesystem::path& programFolder) {
  const UpdateRecord record = UpdateRecord::Read(programFolder);
  if (record.Empty()) return std::nullopt;
  return UpdateBase{record.AsUpdateHadThem(), record.AsPlayerKeepsThem()};
}

std::optional<std::string> RecordTaken(const std::filesystem::path& programFolder, std::vector<TakenFighter> taken) {
  if (taken.empty()) return std::nullopt;
  try {
    UpdateRecord record = UpdateRecord::Read(programFolder);
    record.Take(std::move(taken));
    ReplaceFileContents(programFolder / kUpdateRecordFile, record.Text());
  } catch (const BEditorError& error) {
    return error.what();
  }
  return std::nullopt;
}

UpdateWriteResult WriteUpdate(const RosterContext& context, const UpdatePlan& plan, ImportWriteReport& report) {
  UpdateWriteResult result;
  int copied = 0;
  for (const TeamFileCopy& team : plan.teamFiles) {
    const auto target = context.folder / "Team" / PathFromUtf8(team.name);
    try {
      // Never over a file the player has, whatever its name's case.
      if (IsExistingFile(target)) continue;
      std::filesystem::create_directories(context.folder / "Team");
      ReplaceFileContents(target, team.bytes);
    } catch (const std::exception& error) {
      result.stopped = true;
      report.Stopped(RowPlan(), "Team/" + team.name, error.what(), copied);
      return result;
    }
    ++copied;
    report.TeamFileCreated(team.Team());
  }
  WrittenRows written(report);
  static_cast<ImportWriteResult&>(result) = WriteImport(context, plan.plan, written, copied);
  result.counts.teamFiles += copied;

  std::vector<TakenFighter> taken;
  for (const PlannedTake& take : plan.taken)
    if (!take.row || written.Has(*take.row)) taken.push_back(take.fighter);
  result.recordNotWritten = RecordTaken(context.folder, std::move(taken));
  return result;
}

}  // namespace beditor::roster
