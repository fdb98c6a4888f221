// beditor-roster-window: the roster of a program folder in one window.
#include <QApplication>
#include <QCommandLineParser>
#include <iostream>

#include "beditor_version.h"
#include "core/file_access.h"
#include "core/process_start.h"
#include "desktop/desktop_start.h"
#include "desktop/leak_suppressions.h"
#include "desktop/qt_dialogs.h"
#include "core/program_folder_lists.h"
#include "qt_adapters/path_text.h"
#include "roster_window/roster_window.h"

int main(int argc, char** argv) {
  // The command line first: --help and --version need no display.
  QStringList arguments = {QStringLiteral("beditor-roster-window")};
  // QCommandLineParser::parse takes the first entry as the program's name, so the arguments
  // StartProcess returns go after that name.
  for (const std::string& argument : beditor::StartProcess(argc, argv)) arguments << QString::fromStdString(argument);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("The fighters of a BEditor program folder in one table."));
  const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
  const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("Shows the version."));
  const QCommandLineOption folderOption(QStringLiteral("folder"),
                                        QStringLiteral("Program folder (default: the folder of this program)."),
                                        QStringLiteral("DIR"));
  const QCommandLineOption modeOption(
      QStringLiteral("mode"), QStringLiteral("Game whose categories apply, tav or jex (default: the editor's)."),
      QStringLiteral("MODE"));
  parser.addOptions({helpOption, versionOption, folderOption, modeOption});
  // An unknown option or a missing value prints the parser's error and exits with 2 before any
  // window exists.
  if (!parser.parse(arguments)) {
    std::cerr << parser.errorText().toStdString() << '\n';
    return 2;
  }
  // Help and version are answered here, before QApplication is built, so they need no display.
  if (parser.isSet(helpOption)) {
    std::cout << parser.helpText().toStdString();
    return 0;
  }
  if (parser.isSet(versionOption)) {
    std::cout << "beditor-roster-window " << BEDITOR_VERSION << '\n';
    return 0;
  }

  // An explicit --folder wins; otherwise the folder holding this program is the roster's folder.
  const std::filesystem::path folder =
      parser.isSet(folderOption) ? beditor::ToPath(parser.value(folderOption)) : beditor::ProgramFolder();
  // The game comes from StartingGame on the folder unless --mode names one; a name GameNamed does
  // not know exits with 2.
  beditor::record::Game game = beditor::StartingGame(folder);
  if (parser.isSet(modeOption)) {
    const auto named = beditor::record::GameNamed(parser.value(modeOption).toStdString());
    if (!named) {
      std::cerr << "--mode must be tav or jex\n";
      return 2;
    }
    game = *named;
  }

  // The application is built only once the command line is settled, so every early exit above runs
  // without it.
  QApplication application(argc, argv);
  // The desktop start is a local of main, so it lives until the event loop returns.
  const beditor::DesktopStart desktop(QStringLiteral("BEditor roster"), beditor::ProgramFolder(), folder);

  beditor::QtDialogs dialogs;
  beditor::RosterWindow window(folder, game, dialogs);
  window.show();
  // Loading starts after show, so the window is on screen while rows are read.
  window.StartLoading();
  // The process exits with the event loop's code.
  return application.exec();
}
