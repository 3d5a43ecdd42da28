// The Quintrell Editor — `quintrell edit`: club and player names and the colour swatch.
#include "edit_apply.h"
#include "editing/names.h"
#include "image/packed_text.h"
#include "image/player_pool.h"
#include "text_codec.h"

namespace quintrell::cli {
namespace {

// The most characters each name box holds: a longer text could never be in it.
constexpr qsizetype kClubNameBox = kClubNameBoxCharacters;
constexpr qsizetype kPlayerNameBox = kPlayerNameBoxCharacters;

// Counts code points, not UTF-16 units: a character stored as a surrogate pair counts once here
// but twice in QString::size().
qsizetype Characters(const QString& text) {
  return text.toUcs4().size();
}

// Nullopt means the text fits. A text of exactly the box's length passes, and so does an empty
// one, which is left for Ignored to explain.
Applied LongerThanBox(const QString& text, qsizetype box) {
  if (Characters(text) <= box) return std::nullopt;
  return QStringLiteral("the name has %1 characters and its box holds at most %2")
      .arg(Characters(text))
      .arg(box);
}

// An empty or rejected name, with the first character the name rule refuses.
QString Ignored(const QString& text) {
  if (text.isEmpty()) return QStringLiteral("the name is empty");
  // Each character is put through NormaliseName alone, so the rule lives in one place and the
  // message can name the first offender. Printable keeps a control character from breaking the
  // line.
  for (const char32_t code : text.toUcs4()) {
    const QString character = QString::fromUcs4(&code, 1);
    if (!NormaliseName(ToCp1252(character))) {
      return QStringLiteral(
                 "the name has a character that is not allowed (\"%1\"; digits and signs other "
                 "than ' - . are refused)")
          .arg(Printable(character));
    }
  }
  // Reached when every character passes alone but the name as a whole was refused.
  return QStringLiteral("the name was not accepted");
}

QString Bytes(int count) {
  return count == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(count);
}

// Explains a kNoRoom outcome. `before` must be the record as it was before the edit, since the
// shortage is measured against its old name length.
QString NoRoom(const Game& game, const std::optional<PlayerRecord>& before,
               const std::string& normalised) {
  const std::optional<int> free = BytesFree(game.image, game.tables);
  if (!before || !free) return QStringLiteral("the player pool has no room for the longer name");
  // A negative count is the overrun: -3 is reported as a record running 3 bytes past the end.
  if (*free < 0) {
    return QStringLiteral(
               "the player pool has no room for the longer name: a player record runs %1 past "
               "the pool's end (a damaged snapshot), so no name can be made longer")
        .arg(Bytes(-*free));
  }
  // Only the growth has to fit, as the old name's bytes are reused. A packed length of 9 against
  // an old length of 7 needs 2 bytes more.
  const int needed = PackedLength(static_cast<int>(normalised.size())) - before->nameLength;
  return QStringLiteral(
             "the player pool has no room for the longer name: it needs %1 more and "
             "has %2 free")
      .arg(Bytes(needed), Bytes(*free));
}

}  // namespace

Applied ApplyClubName(EditSession& session, Arguments args) {
  const QString& text = args[1].text;
  // Checked before the setter runs, so an overlong name is refused with its length and the game is
  // left unchanged.
  if (Applied tooLong = LongerThanBox(text, kClubNameBox)) return tooLong;
  switch (SetClubName(session.game, args[0].number, ToCp1252(text)).outcome) {
    case NameOutcome::kWritten:
      return std::nullopt;
    case NameOutcome::kOutsideMemory:
      return OutsideMemory("the club's record");
    default:
      return Ignored(text);
  }
}

Applied ApplyPlayerName(EditSession& session, Arguments args) {
  const int team = args[0].number;
  const int slot = args[1].number;
  const QString& text = args[2].text;
  if (Applied tooLong = LongerThanBox(text, kPlayerNameBox)) return tooLong;
  Game& game = session.game;
  // Looked up before the edit, because NoRoom needs the length of the name being replaced.
  const std::optional<PlayerRecord> before = SquadPlayer(game.image, game.tables, team, slot);
  const NameEdit edit = SetPlayerName(game, team, slot, ToCp1252(text));
  switch (edit.outcome) {
    case NameOutcome::kWritten:
      return std::nullopt;
    case NameOutcome::kIgnored:
      return Ignored(text);
    case NameOutcome::kNotAPlayer:
      return NoPlayerIn(team, slot);
    case NameOutcome::kNoRoom:
      return NoRoom(game, before, edit.normalised);
    case NameOutcome::kOutsidePool:
      return QStringLiteral(
          "the player's record, or one above it, does not lie wholly inside the player pool (a "
          "damaged snapshot), so his name cannot change its length");
    // Leaves the switch for the message below it. With no default label, an outcome not listed
    // here would end in that same message.
    case NameOutcome::kOutsideMemory:
      break;
  }
  return OutsideMemory("the club's record");
}

// Takes only a team and no colour, so a command repeats the operation to cycle further.
Applied ApplyColour(EditSession& session, Arguments args) {
  if (CycleClubColour(session.game, args[0].number)) return std::nullopt;
  return OutsideMemory("the club's record");
}

}  // namespace quintrell::cli
