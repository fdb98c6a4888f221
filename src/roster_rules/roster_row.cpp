/*
 * Lookups over a row's per-field maps, each giving null where the field has no entry.
 * ConflictFields follows the map's key order. EditFromUpdate holds only while the edit equals the
 * update's cell, so retyping the field ends it.
 */
#include "roster_rules/roster_row.h"

namespace beditor::roster {

const std::string* RosterRow::Edit(record::FieldRow field) const {
  const auto edit = edits_.find(field);
  return edit == edits_.end() ? nullptr : &edit->second;
}

const EditConflict* RosterRow::Conflict(record::FieldRow field) const {
  const auto conflict = conflicts_.find(field);
  return conflict == conflicts_.end() ? nullptr : &conflict->second;
}

std::vector<record::FieldRow> RosterRow::ConflictFields() const {
  std::vector<record::FieldRow> fields;
  for (const auto& [field, conflict] : conflicts_) fields.push_back(field);
  return fields;
}

bool RosterRow::EditFromUpdate(record::FieldRow field) const {
  const auto edit = edits_.find(field);
  const auto cell = updateCells_.find(field);
  return edit != edits_.end() && cell != updateCells_.end() && edit->second == cell->second;
}

}  // namespace beditor::roster
