#pragma once
// A fighter file's bytes with one line replaced, as another program's save would leave them,
// and one line of a file read back.
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace beditor::test {

// `bytes` with line `line` (from 0) replaced by `text`; the CR LF line ends and every other
// byte kept.
inline std::string WithLine(const std::string& bytes, int line, std::string_view text) {
  std::size_t start = 0;
  for (int i = 0; i < line; ++i) start = bytes.find("\r\n", start) + 2;
  // Made anew rather than replaced in place: GCC 12 for MinGW warns falsely of the replace.
  const std::size_t end = std::min(bytes.find("\r\n", start), bytes.size());
  std::string result = bytes.substr(0, start);
  result.append(text);
  result.append(bytes, end);
  return result;
}

// The file with line `line` replaced, as WithLine replaces it.
inline void EditLine(const std::filesystem::path& file, int line, std::string_view text) {
  WriteBytes(file, WithLine(ReadBytes(file), line, text));
}

// The text of line `line` (from 0) of the file, without its line end.
inline std::string LineOf(const std::filesystem::path& file, int line) {
  const std::string bytes = ReadBytes(file);
  std::size_t start = 0;
  for (int i = 0; i < line; ++i) start = bytes.find("\r\n", start) + 2;
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

}  // namespace beditor::test
