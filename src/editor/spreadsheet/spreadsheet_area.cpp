// The Quintrell Editor — File › Export Spreadsheet… and Import Spreadsheet…: the league out to
// a spreadsheet file and back in.
#include "spreadsheet/spreadsheet_area.h"

#include <QAction>
#include <QByteArrayView>
#include <span>
#include <variant>
#include <vector>

#include "commands/change_lines.h"
#include "commands/failure_text.h"
#include "commands/save_target.h"
#include "file_io.h"
#include "prompts/prompts.h"
#include "spreadsheet_file.h"
#include "teamview/team_display.h"
#include "window/main_menu.h"
#include "window/team_items.h"
#include "window/window_lock.h"
#include "window/window_state.h"

namespace quintrell::editor {
namespace {

// Connects two File menu actions to writing the league out as a spreadsheet and reading one back.
// Both handlers do nothing without a game or while the window is locked, and stop quietly if no
// path is chosen. An import is built as a separate game, shown to the user as a list of changes,
// and replaces the current game only once confirmed; after that the window is refreshed.
constexpr const char* kOverwriteText = "Spreadsheet already exists. Overwrite?";
constexpr const char* kTooLargeText = "The file is too large to be a spreadsheet of the league.";

}  // namespace

SpreadsheetArea::SpreadsheetArea(WindowState& state, const MainMenu& menu, TeamDisplay& display,
                                 WindowLock& lock, Prompts& prompts, QObject* parent)
    : QObject(parent),
      state_(state),
      menu_(menu),
      display_(display),
      lock_(lock),
      prompts_(prompts) {
  connect(menu.exportSpreadsheet1, &QAction::triggered, this,
          &SpreadsheetArea::ExportSpreadsheet1Click);
  connect(menu.importSpreadsheet1, &QAction::triggered, this,
          &SpreadsheetArea::ImportSpreadsheet1Click);
}

void SpreadsheetArea::ExportSpreadsheet1Click() {
  if (!state_.game || lock_.locked()) return;
  const std::optional<QString> path = prompts_.saveSpreadsheetPath();
  if (!path || path->isEmpty()) return;
  // Asked before the spreadsheet is built, so a refusal costs nothing and leaves the file as it
  // was.
  if (!ConfirmReplacing(*path, QString::fromLatin1(kOverwriteText), prompts_)) return;
  const QByteArray file = ExportSpreadsheet(*state_.game);
  (void)WriteReportingFailure(*path,
                              std::span(reinterpret_cast<const std::uint8_t*>(file.constData()),
                                        static_cast<std::size_t>(file.size())),
                              prompts_);
}

void SpreadsheetArea::ImportSpreadsheet1Click() {
  if (!state_.game || lock_.locked()) return;
  const std::optional<QString> path = prompts_.openSpreadsheetPath();
  if (!path || path->isEmpty()) return;
  std::vector<std::uint8_t> bytes;
  // One byte beyond the limit is requested so that a file of exactly the limit can be told from a
  // longer one, which would otherwise look complete when cut short.
  const FileResult read = ReadWholeFile(*path, bytes, kSpreadsheetReadLimit + 1);
  if (!read.ok || bytes.size() > kSpreadsheetReadLimit) {
    prompts_.error(
        PlatformFailureCaption(),
        CannotOpenText(*path, read.ok ? QString::fromLatin1(kTooLargeText) : read.error));
    return;
  }
  const QString caption = QString::fromLatin1(dialog::kImportSpreadsheetTitle);
  std::variant<Game, QString> imported = ImportSpreadsheet(
      *state_.game, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // The variant holds either a game or the reason for refusal. The refusal is shown as it stands,
  // and the current game is kept.
  if (const auto* refusal = std::get_if<QString>(&imported)) {
    prompts_.error(caption, *refusal);
    return;
  }
  Game& game = std::get<Game>(imported);
  // The current image comes first and the imported one second, so the lines read as changes from
  // now to after the import. Cancel drops the imported game.
  if (!prompts_.confirmChanges(caption, ChangeLinesText(state_.game->image, game.image),
                               QString::fromLatin1(dialog::kImportChangesNothingText))) {
    return;
  }
  *state_.game = std::move(game);
  showImported();
}

void SpreadsheetArea::showImported() {
  const Game& game = *state_.game;
  // Teams are numbered from 1, and the captions are indexed by that same number, so entry 0 is not
  // used here.
  for (int team = 1; team <= map::kTeams; ++team) {
    SetTeamItemCaption(menu_, team, game.teamCaption[static_cast<std::size_t>(team)]);
  }
  // The club on view stays selected but is drawn again, because its data may have been replaced.
  display_.ShowClub(state_.CurrentTeam);
  display_.ShowBytesFree();
}

}  // namespace quintrell::editor
