// The Quintrell Editor — `quintrell edit`: a transfer from one club to another.
#include "edit_apply.h"
#include "editing/selection.h"
#include "editing/transfers.h"
#include "text_codec.h"

namespace quintrell::cli {

Applied ApplyTransfer(EditSession& session, Arguments args) {
  Game& game = session.game;
  const int source = args[0].number;
  const int slot = args[1].number;
  const int destination = args[2].number;
  // The window picks the destination by its name in a list; of clubs that share a name it
  // takes the lowest-numbered that has room, so a later one of them cannot be picked there.
  const std::optional<int> picked =
      FindDestination(game, source, game.teamCaption[static_cast<std::size_t>(destination)]);
  if (source != destination && picked && *picked != destination) {
    return QStringLiteral(
               "team %1 has the same name as team %2, which the window's list of destinations "
               "would pick instead")
        .arg(destination)
        .arg(*picked);
  }
  switch (TransferPlayer(game, source, slot, destination)) {
    case TransferOutcome::kMoved:
      return std::nullopt;
    case TransferOutcome::kTooFewPlayers:
      return QStringLiteral("team %1 has %2 players, and a club needs at least %3 to give one away")
          .arg(source)
          .arg(SquadCount(game, source))
          .arg(kMinPlayersForTransfer);
    case TransferOutcome::kNoPlayer:
      return NoPlayerIn(source, slot);
    case TransferOutcome::kSameClub:
      return QStringLiteral("the player is already at team %1").arg(source);
    case TransferOutcome::kDestinationFull:
      return QStringLiteral("team %1 has no empty squad slot").arg(destination);
    case TransferOutcome::kNoSuchClub:
      return QStringLiteral("there is no club %1").arg(destination);
    case TransferOutcome::kOutsideMemory:
      break;
  }
  return OutsideMemory("a squad pointer to change");
}

}  // namespace quintrell::cli
