// The Quintrell Editor — exporting the game's data as a tape file.
#include "commands/data_tape_command.h"

#include "commands/save_target.h"
#include "files/save_names.h"
#include "files/tape.h"
#include "prompts/prompts.h"
#include "tape_format.h"
#include "tape_name_text.h"
#include "text_codec.h"

namespace quintrell::editor {
namespace {

// The name as entered, in the game's one-byte characters; nullopt for Cancel. An empty or
// overlong name brings the box back with the date; a name with characters the tape cannot hold
// is refused in a box that names them, and comes back as typed, to be mended.
std::optional<std::string> AskTapeName(const Locale& locale, Prompts& prompts) {
  const QString caption = QStringLiteral("Save Data Tape");
  const QString date = FromCp1252(locale.shortDate());
  QString proposed = date;
  for (;;) {
    const std::optional<QString> text = prompts.askText(
        caption, QStringLiteral("Enter ZX Spectrum Header (Max.10 characters)"), proposed);
    if (!text) return std::nullopt;
    std::string name = ToCp1252(*text);
    const TapeNameProblem problem = CheckTapeName(name);
    if (problem == TapeNameProblem::kEmpty || problem == TapeNameProblem::kTooLong) {
      proposed = date;
      continue;
    }
    if (const std::optional<QString> refusal = TapeNameCharacterRefusal(*text)) {
      prompts.error(caption, *refusal);
      proposed = *text;
      continue;
    }
    return name;
  }
}

}  // namespace

void SaveDataTape(GameImage& image, const Locale& locale, const QString& proposed,
                  Prompts& prompts) {
  const std::optional<std::string> name = AskTapeName(locale, prompts);
  if (!name) return;
  WriteTapeName(image, PadTapeName(*name));

  const std::optional<QString> chosen = prompts.saveTapePath(proposed);
  if (!chosen || chosen->isEmpty()) return;
  const TapeTarget target = TapeSaveTarget(ChosenPathForRule(*chosen));
  const std::optional<QString> path =
      ConfirmSaveTarget(target.name, QStringLiteral("Tape already exists. Overwrite?"), prompts);
  if (!path) return;

  GameImage exported = image;
  auto tape = TapeFileBytes(ExportDataTape(exported), target.format);
  if (const auto* refusal = std::get_if<FormatRefusal>(&tape)) {
    prompts.error(SaveErrorCaption(), FromCp1252(refusal->reason));
    return;
  }
  if (WriteReportingFailure(*path, std::get<std::vector<std::uint8_t>>(tape), prompts)) {
    image = std::move(exported);
  }
}

}  // namespace quintrell::editor
