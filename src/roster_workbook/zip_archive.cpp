/*
 * Opens a workbook's bytes as a zip archive and builds an index from each stored part name, ASCII
 * letters upper-cased, to the entry's place in the reader's list. Has and Read look names up
 * through Find in the same case-folded way. Read streams a part to its callback within a byte
 * limit. Every ZipError from the reader is rethrown as a WorkbookReadError that names the part.
 */
#include "roster_workbook/zip_archive.h"

#include "roster_workbook/workbook_errors.h"

namespace beditor::roster {
namespace {

zip::ZipReader OpenArchive(std::string_view bytes) {
  try {
    return zip::ZipReader(bytes);
  } catch (const zip::ZipError&) {
    // The ZipError's own message is dropped; only the workbook wording reaches the caller.
    throw WorkbookReadError("not a workbook (.xlsx): it is no zip archive, or a damaged one");
  }
}

// Part names are compared with their ASCII letters in any case, and bytes beyond ASCII as
// they are.
std::string InAnyCase(std::string name) {
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

}  // namespace

ZipArchive::ZipArchive(std::string_view bytes) : reader_(OpenArchive(bytes)) {
  const auto& entries = reader_.Entries();
  // try_emplace keeps the first of two names that differ only in ASCII case: "xl/Workbook.xml" and
  // "XL/workbook.xml" both fold to "XL/WORKBOOK.XML", and the later entry is never found.
  for (std::size_t i = 0; i < entries.size(); ++i) entryByName_.try_emplace(InAnyCase(entries[i].storedName), i);
}

std::optional<std::size_t> ZipArchive::Find(const std::string& name) const {
  const auto found = entryByName_.find(InAnyCase(name));
  if (found == entryByName_.end()) return std::nullopt;
  return found->second;
}

bool ZipArchive::Has(const std::string& name) const { return Find(name).has_value(); }

void ZipArchive::Read(const std::string& name, std::size_t limit, const std::function<void(std::string_view)>& each) {
  const auto index = Find(name);
  // The part's name is given as the caller spelled it, not as the archive stores it.
  if (!index) throw WorkbookReadError("not a workbook (.xlsx): it has no part " + name);
  try {
    reader_.Read(*index, limit, each);
  } catch (const zip::ZipError& error) {
    // The limit is shown in whole MiB, rounded down: a 64 MiB limit reads "64 MB".
    if (error.kind() == zip::ZipError::Kind::TooLarge)
      throw WorkbookReadError("the workbook's part " + name + " unpacks to more than " +
                              std::to_string(limit / (1024 * 1024)) + " MB, far more than a roster");
    throw WorkbookReadError("damaged workbook: its part " + name +
                            (error.failsChecksum() ? " fails its checksum" : " cannot be unpacked"));
  }
}

}  // namespace beditor::roster
