#pragma once
// A fighter file's bytes with one line replaced, as another program's save would leave them.
#include <filesystem>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace beditor::test {

// `bytes` with line `line` (from 0) replaced by `text`; the CR LF line ends and every other
// byte kept.
inline std::string WithLine(std::string bytes, int line, std::string_view text) {
  std::size_t start = 0;
  for (int i = 0; i < line; ++i) start = bytes.find("\r\n", start) + 2;
  return bytes.replace(start, bytes.find("\r\n", start) - start, text);
}

// The file with line `line` replaced, as WithLine replaces it.
inline void EditLine(const std::filesystem::path& file, int line, std::string_view text) {
  WriteBytes(file, WithLine(ReadBytes(file), line, text));
}

}  // namespace beditor::test
