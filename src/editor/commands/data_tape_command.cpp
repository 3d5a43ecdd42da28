// The Quintrell Editor — exporting the game's data as a tape file.
#include "commands/data_tape_command.h"

#include "commands/save_target.h"
#include "files/save_names.h"
#include "files/tape.h"
#include "prompts/prompts.h"
#include "tape_format.h"
#include "text_codec.h"

namespace quintrell::editor {
namespace {

// The name as entered, in the game's one-byte characters; nullopt for Cancel.
std::optional<std::string> AskTapeName(const Locale& locale, Prompts& prompts) {
  for (;;) {
    const std::optional<QString> text =
        prompts.askText(QStringLiteral("Save Data Tape"),
                        QStringLiteral("Enter ZX Spectrum Header (Max.10 characters)"),
                        FromCp1252(locale.shortDate()));
    if (!text) return std::nullopt;
    std::string name = ToCp1252(*text);
    if (CheckTapeName(name) == TapeNameProblem::kNone) return name;
  }
}

}  // namespace

void SaveDataTape(GameImage& image, const Locale& locale, Prompts& prompts) {
  const std::optional<std::string> name = AskTapeName(locale, prompts);
  if (!name) return;
  WriteTapeName(image, PadTapeName(*name));

  const std::optional<QString> chosen = prompts.saveTapePath();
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
