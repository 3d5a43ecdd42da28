// The Quintrell Editor — dump SNAPSHOT: the loaded game as one JSON object.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <string_view>

#include "cli.h"
#include "commands.h"
#include "editing/repair_marks.h"
#include "image/packed_text.h"
#include "image/player_pool.h"
#include "image/pricing.h"
#include "reports/league_points.h"
#include "reports/league_totals.h"
#include "snapshot_file.h"
#include "text_codec.h"

namespace quintrell::cli {
namespace {

QJsonArray LevelsArray(const StrengthLevels& levels) {
  QJsonArray array;
  for (int level : levels) array.append(level);
  return array;
}

QJsonValue PlayerValue(const Game& game, int team, int slot) {
  const std::optional<PlayerRecord> record = SquadPlayer(game.image, game.tables, team, slot);
  if (!record) return QJsonValue(QJsonValue::Null);
  const PlayerFields fields = ReadPlayerFields(game.image, *record);
  const StrengthLevels levels = LevelsOf(fields.strength);
  const int division = DivisionOfTeam(team);
  const std::string name =
      Trim(DecodePlayerName(game.image, record->address, record->nameLength, false));
  return QJsonObject{
      {"record", static_cast<qint64>(record->address)},
      {"name", FromCp1252(name)},
      {"position", fields.position()},
      {"status", fields.status},
      {"reserve", fields.isReserve()},
      {"injured", fields.isInjured()},
      {"games", fields.games},
      {"goals", fields.goals},
      {"strength", fields.strength},
      {"levels", LevelsArray(levels)},
      {"wage", ComputePlayerWage(game.copies, division, levels)},
      {"value",
       static_cast<qint64>(std::llround(ComputePlayerValue(game.copies, division, levels)))},
  };
}

QJsonObject TeamObject(const Game& game, int team) {
  const GameImage& image = game.image;
  const Address record = game.tables.teamRecordAddress[team];
  const auto byte = [&](Address offset) { return image.byteOr0(record + offset); };
  const std::uint8_t divisionAndPosition = byte(team_record::kDivisionAndPosition);

  QJsonArray squad;
  for (int slot = 0; slot < map::kSquadSlots; ++slot) squad.append(PlayerValue(game, team, slot));

  return QJsonObject{
      {"number", team},
      {"record", static_cast<qint64>(record)},
      {"name", FromCp1252(game.teamCaption[team])},
      {"division", DivisionOfTeam(team)},
      {"division_bits", team_record::DivisionBits(divisionAndPosition)},
      {"position", team_record::LeaguePosition(divisionAndPosition)},
      {"balance", static_cast<qint64>(image.tripleOr0(record + team_record::kBalance))},
      {"capacity", byte(team_record::kCapacity)},
      {"average_gate", image.wordOr0(record + team_record::kAverageGate)},
      {"last_home_gate", image.wordOr0(record + team_record::kLastHomeGate)},
      {"played", byte(team_record::kPlayed)},
      {"won", byte(team_record::kWon)},
      {"drawn", byte(team_record::kDrawn)},
      {"lost", byte(team_record::kLost)},
      {"for", byte(team_record::kGoalsFor)},
      {"against", byte(team_record::kGoalsAgainst)},
      {"points", LeaguePoints(byte(team_record::kWon), byte(team_record::kDrawn))},
      {"colour", byte(team_record::kColour)},
      {"total", game.totals.teamTotal[team]},
      {"overall_rank", OverallRank(game.totals, team)},
      {"division_rank", DivisionRank(game.totals, team)},
      {"squad", squad},
  };
}

// The element tables as the image holds them, by division 1..3 and element 0..3.
std::pair<QJsonArray, QJsonArray> ElementTables(const GameImage& image) {
  const ElementCopies tables = RefreshElementCopies(image);
  QJsonArray wages;
  QJsonArray valuations;
  for (int d = 0; d < map::kDivisions; ++d) {
    QJsonArray wage;
    QJsonArray valuation;
    for (int k = 0; k < map::kElementsPerDivision; ++k) {
      const auto entry = static_cast<std::size_t>(map::kElementsPerDivision * d + k);
      wage.append(tables.wageElementCopy[entry]);
      valuation.append(tables.valuationElementCopy[entry]);
    }
    wages.append(wage);
    valuations.append(valuation);
  }
  return {wages, valuations};
}

QJsonObject GameObject(const Game& game) {
  const GameImage& image = game.image;
  QJsonArray teams;
  for (int team = 1; team <= map::kTeams; ++team) teams.append(TeamObject(game, team));

  const auto [wageElements, valuationElements] = ElementTables(image);
  const RepairMarks repairs = MarkRepairs(image);
  const std::optional<int> bytesFree = BytesFree(image, game.tables);
  const std::span<const std::uint8_t> tapeName = image.range(map::kTapeName, map::kTapeNameSize);

  return QJsonObject{
      {"teams", teams},
      {"wage_elements", wageElements},
      {"valuation_elements", valuationElements},
      {"managed_team", image.byteOr0(map::kManagedTeam)},
      {"manager_rating", image.wordOr0(map::kManagerRating)},
      {"golden_boot_marker", image.byteOr0(map::kGoldenBootMarker)},
      {"repairs", QJsonObject{{"printing", repairs.printing},
                              {"job_offer", repairs.jobOffer},
                              {"spelling", repairs.spelling}}},
      {"highest_record", static_cast<qint64>(FindHighestPlayerRecord(image, game.tables))},
      {"bytes_free", bytesFree ? QJsonValue(*bytesFree) : QJsonValue(QJsonValue::Null)},
      {"league_wage_total", game.totals.leagueWageTotal},
      {"league_strength_total", game.totals.leagueStrengthTotal},
      {"tape_name", FromCp1252(std::string_view(reinterpret_cast<const char*>(tapeName.data()),
                                                tapeName.size()))},
  };
}

}  // namespace

int RunDump(const CommandLine& line) {
  const std::variant<Game, LoadRefusal> loaded = LoadSnapshotFile(line.arguments.at(0));
  if (const auto* refusal = std::get_if<LoadRefusal>(&loaded)) {
    return Refuse(line.err, refusal->reason);
  }
  const QJsonDocument document(GameObject(std::get<Game>(loaded)));
  line.out << QString::fromUtf8(document.toJson(QJsonDocument::Indented));
  return kSuccess;
}

}  // namespace quintrell::cli
