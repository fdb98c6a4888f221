/*
 * Builds the tool's command line with CLI11. It declares the global options (folder, game, quiet
 * and version), then asks each command for its declaration, registers its options and keeps it by
 * name. After the parse, the one command named runs with a ToolContext holding the program folder,
 * the game, both streams and whether to show progress. Errors it throws become exit codes.
 */
#include "roster_tool/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <type_traits>

#include "beditor_version.h"
#include "core/file_access.h"
#include "core/path_utf8.h"
#include "core/program_folder_lists.h"
#include "roster_rules/quoted_text.h"
#include "roster_tool/check_command.h"
#include "roster_tool/diff_command.h"
#include "roster_tool/exit_code.h"
#include "roster_tool/export_command.h"
#include "roster_tool/import_command.h"
#include "roster_tool/merge_command.h"
#include "roster_tool/rate_command.h"
#include "roster_tool/tool_command.h"
#include "roster_tool/update_folders.h"

namespace beditor::roster {
namespace {

// Adds the command, with its own options, to the command line.
void AddCommand(CLI::App& app, const CommandDeclaration& declaration) {
  CLI::App* command = app.add_subcommand(declaration.name, declaration.help);
  for (const CommandOption& option : declaration.options) {
    // A bool* becomes a flag; any other pointer in the variant becomes an option that parses into
    // that variable.
    CLI::Option* added = std::visit(
        [&](auto* value) {
          if constexpr (std::is_same_v<decltype(value), bool*>)
            return command->add_flag(option.names, *value, option.help);
          else
            return command->add_option(option.names, *value, option.help);
        },
        option.value);
    if (option.required) added->required();
    // Only values in `allowed` pass, for example "," or ";" for a separator.
    if (!option.allowed.empty()) added->check(CLI::IsMember(option.allowed));
  }
}

}  // namespace

int RunRosterTool(const std::vector<std::string>& arguments, const ToolStreams& streams) {
  CLI::App app("Checks, rates, exports and imports the fighters of a BEditor program folder, and takes roster "
               "updates into it.",
               "beditor-roster");
  app.set_version_flag("--version", std::string("beditor-roster ") + BEDITOR_VERSION);
  // No command, or more than one, is a parse error and exits kExitUsage.
  app.require_subcommand(1);
  app.fallthrough();  // the global options may also follow the command

  std::string folder;
  std::string mode;
  bool quiet = false;
  app.add_option("--folder", folder, "Program folder (default: the folder of this program)");
  app.add_option("--mode", mode, "Game whose categories apply (default: the editor's, from EditorMode.txt)")
      ->check(CLI::IsMember({"tav", "jex"}, CLI::ignore_case));
  app.add_flag("-q,--quiet", quiet, "No progress line");

  // In the order --help lists them.
  const std::unique_ptr<ToolCommand> commands[] = {MakeCheckCommand(),  MakeRateCommand(), MakeExportCommand(),
                                                   MakeImportCommand(), MakeDiffCommand(), MakeMergeCommand()};
  // Declarations are taken once, and the map lets the parsed command's name lead back to its
  // object.
  std::map<std::string, ToolCommand*> byName;
  for (const auto& command : commands) {
    const CommandDeclaration declaration = command->Declare();
    AddCommand(app, declaration);
    byName.emplace(declaration.name, command.get());
  }

  // CLI11's vector overload of parse takes the arguments last first, since it consumes them from
  // the back.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    // app.exit prints help or version to out and a usage error to err. Only help and version
    // return 0, so every real parse error exits 2.
    const int code = app.exit(error, streams.out, streams.err);
    return code == 0 ? kExitDone : kExitUsage;
  }
  // require_subcommand(1) leaves exactly one parsed command, and every command was put into
  // byName, so at() finds it.
  ToolCommand& command = *byName.at(app.get_subcommands().front()->get_name());

  // The game starts as TAV and is replaced just below. Progress shows only when err is a terminal
  // and -q was not given.
  ToolContext context{{folder.empty() ? ProgramFolder() : PathFromUtf8(folder), record::Game::TAV}, streams.out,
                      streams.err, streams.errIsTerminal && !quiet};
  RosterContext& roster = context.roster;
  // The option's check let only a game's name through.
  roster.game = mode.empty() ? StartingGame(roster.folder) : record::GameNamed(mode).value_or(record::Game::TAV);

  try {
    std::error_code error;
    // The error_code overload does not throw, so a folder whose state cannot be read is also
    // reported as not a folder, before any command runs.
    if (!std::filesystem::is_directory(roster.folder, error))
      throw UnreadableFolderError(Quoted(AbsolutePathText(roster.folder)) + " is not a folder");
    return command.Run(context);
  } catch (const OtherFolderError& error) {
    streams.err << "error: " << error.what() << '\n';
    return kExitUsage;
  } catch (const UnreadableFolderError& error) {
    streams.err << "error: program folder: " << error.what() << '\n';
    return kExitUsage;
  } catch (const BEditorError& error) {
    streams.err << "error: " << error.what() << '\n';
    return command.ErrorCode();
  }
}

}  // namespace beditor::roster
