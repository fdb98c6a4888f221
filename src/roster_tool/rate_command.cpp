/*
 * Prints the six ratings of each listed fighter file, as a table aligned to its widest file cell
 * or as CSV with a byte order mark, to standard output or a file. Each file is read and rated in
 * turn. A file that cannot be read or that the editor would refuse is reported on the error stream
 * and skipped, and the run continues to the end. RateCommand declares its options so that the
 * command line writes into its fields, then converts the separator and calls RunRate.
 */
#include "roster_tool/rate_command.h"

#include <algorithm>
#include <iomanip>

#include "core/csv.h"
#include "core/number_text.h"
#include "roster_tool/csv_output.h"
#include "roster_rules/fighter_view.h"
#include "roster_tool/exit_code.h"
#include "roster_tool/progress_line.h"
#include "roster_rules/roster_files.h"
#include "roster_tool/unlisted_output.h"

namespace beditor::roster {
namespace {

// Characters, not bytes, so that the columns line up on a UTF-8 terminal.
std::size_t TextWidth(const std::string& utf8) {
  // Only UTF-8 continuation bytes (10xxxxxx) are left out, so each character counts once: "Zé" is
  // 3 bytes but 2 characters.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The file's relative path when it has one, otherwise its display name.
std::string FileCell(const FighterFile& file) { return file.relativePath.empty() ? file.Display() : file.relativePath; }

}  // namespace

int RunRate(const ToolContext& context, const std::vector<std::string>& names, const RateOptions& options) {
  const RosterFiles roster = FilesToWorkOn(context.roster, names);
  const auto& files = roster.files;
  ReportUnlisted(roster.unlisted, context.err);
  CsvOutput output(context, options.outputFile);
  std::ostream& out = output.Stream();

  // Starts at 4, the width of the "file" header, so the column is never narrower than its heading.
  std::size_t fileWidth = 4;
  for (const auto& file : files) fileWidth = std::max(fileWidth, TextWidth(FileCell(file)));
  const auto padded = [fileWidth](const std::string& text) {
    // fileWidth is the widest of all the file cells and "file", so the padding length does not go
    // negative for any of these texts.
    return text + std::string(fileWidth - TextWidth(text), ' ');
  };
  if (options.csv) {
    out << kUtf8ByteOrderMark
        << WriteCsvRecord({"file", "ground", "striking", "defense", "fitness", "mental", "overall"}, options.separator);
  } else {
    out << padded("file");
    // Two spaces and a right-aligned width of 8 per rating, the same as the values printed below.
    for (const char* name : kRatingNames) out << "  " << std::setw(8) << name;
    out << '\n';
  }

  ProgressLine progress(context.err, context.showProgress, "rate", files.size());
  int refused = 0;
  FighterReader reader(context.roster);
  FighterView fighter;
  for (std::size_t i = 0; i < files.size(); ++i) {
    progress.Done(i);
    const FighterFile& file = files[i];
    std::optional<Ratings> ratings;
    try {
      reader.Read(file, fighter);
      ratings = RatingsOf(fighter);
      // No ratings means the editor would refuse to load the file; refusedAt gives the refused
      // line, counted from 0 and printed from 1.
      if (!ratings) {
        progress.Clear();
        context.err << file.Display() << ':' << fighter.refusedAt->line + 1
                    << ": error: not rated: the editor refuses to load the file (see check)\n";
      }
    } catch (const BEditorError& error) {
      progress.Clear();
      context.err << file.Display() << ":1: error: " << error.what() << '\n';
    }
    if (!ratings) {
      ++refused;
      // A refused file gets no row in the output, only its count.
      continue;
    }
    const auto values = RatingValues(*ratings);
    if (options.csv) {
      std::vector<std::string> cells = {FileCell(file)};
      for (int value : values) cells.push_back(FormatInteger(value));
      out << WriteCsvRecord(cells, options.separator);
    } else {
      out << padded(FileCell(file));
      for (int value : values) out << "  " << std::setw(8) << value;
      out << '\n';
    }
  }
  progress.Clear();
  output.Finish();
  // Exit code 1 when any file was refused or any folder could not be listed, even though every
  // other fighter was printed.
  return refused > 0 || !roster.unlisted.empty() ? kExitProblems : kExitDone;
}

namespace {

class RateCommand : public ToolCommand {
 public:
  CommandDeclaration Declare() override {
    return {"rate",
            "The evaluation's six ratings of each fighter",
            {{.names = "FILE", .help = "Fighter files (default: every Fighters/*/*.txt)", .value = &files_},
             {.names = "--csv", .help = "CSV instead of an aligned table", .value = &options_.csv},
             {.names = "--separator", .help = "CSV separator", .value = &separator_, .allowed = {",", ";"}},
             {.names = "-o,--output",
              .help = "Write to this file instead of standard output",
              .value = &options_.outputFile}}};
  }
  int Run(const ToolContext& context) override {
    // The separator arrives as text limited to "," or ";" by the declaration and is turned into a
    // character only when the command runs.
    options_.separator = SeparatorFromOption(separator_);
    return RunRate(context, files_, options_);
  }

 private:
  std::vector<std::string> files_;
  RateOptions options_;
  std::string separator_ = ",";
};

}  // namespace

std::unique_ptr<ToolCommand> MakeRateCommand() { return std::make_unique<RateCommand>(); }

}  // namespace beditor::roster
