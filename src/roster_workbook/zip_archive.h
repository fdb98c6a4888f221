#pragma once
// A workbook's zip archive in memory, its parts found by name and read within a size limit
// (a small archive may unpack to any size), every failure worded as the workbook's.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "zip/zip_reader.h"

namespace beditor::roster {

class ZipArchive {
 public:
  // Throws WorkbookReadError when the bytes are no zip archive. They must outlive this.
  explicit ZipArchive(std::string_view bytes);

  // Whether the entry is there (its name in any case, as workbooks name their parts).
  bool Has(const std::string& name) const;
  // Hands the entry's bytes to `each`, a block at a time. Throws WorkbookReadError when the
  // entry is missing, damaged, or unpacks to more than `limit` bytes.
  void Read(const std::string& name, std::size_t limit, const std::function<void(std::string_view)>& each);

 private:
  std::optional<std::size_t> Find(const std::string& name) const;

  zip::ZipReader reader_;
  // Each stored name with its ASCII letters in upper case, to the first entry of that name.
  std::unordered_map<std::string, std::size_t> entryByName_;
};

}  // namespace beditor::roster
