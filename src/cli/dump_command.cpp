// The Quintrell Editor — dump SNAPSHOT: the loaded game as one JSON object.
#include <cmath>
#include <functional>
#include <string_view>

#include "cli.h"
#include "commands.h"
#include "editing/repair_marks.h"
#include "image/league_totals.h"
#include "image/packed_text.h"
#include "image/player_pool.h"
#include "image/pricing.h"
#include "json_writer.h"
#include "reports/league_points.h"
#include "snapshot_file.h"

namespace quintrell::cli {
namespace {

// Every object's keys are written in alphabetical order.
class DumpWriter {
 public:
  // Both members are references into the caller's Game, which must outlive the writer. Only the
  // sink is taken over.
  DumpWriter(const Game& game, JsonWriter::Sink sink)
      : game_(game), image_(game.image), json_(std::move(sink)) {}

  // The JSON is streamed, so the order of these calls is the order of the output. A new key has to
  // be inserted at its alphabetical place. Call this once per writer, since it ends with finish().
  void document() {
    json_.beginObject();
    const std::optional<int> bytesFree = BytesFree(image_, game_.tables);
    // The key is written either way. Null stands for a free count that could not be worked out,
    // which differs from 0, a full pool.
    field("bytes_free");
    if (bytesFree) {
      json_.integer(*bytesFree);
    } else {
      json_.null();
    }
    field("golden_boot_marker", image_.byteOr0(map::kGoldenBootMarker));
    field("highest_record", FindHighestPlayerRecord(image_, game_.tables));
    field("league_strength_total", game_.totals.leagueStrengthTotal);
    field("league_wage_total", game_.totals.leagueWageTotal);
    field("managed_team", image_.byteOr0(map::kManagedTeam));
    field("manager_rating", image_.wordOr0(map::kManagerRating));
    repairs();
    // The name is passed with its explicit length because the bytes in the image carry no
    // terminator to rely on. It is not trimmed, so padding shows in the dump.
    const std::span<const std::uint8_t> tapeName = image_.range(map::kTapeName, map::kTapeNameSize);
    field("tape_name");
    json_.text(std::string_view(reinterpret_cast<const char*>(tapeName.data()), tapeName.size()));
    field("teams");
    json_.beginArray();
    // Teams are numbered from 1, so team 1 is at index 0 of the array. The loop variable hides the
    // method of the same name, hence this->.
    for (int team = 1; team <= map::kTeams; ++team) this->team(team);
    json_.endArray();
    elementTables();
    json_.endObject();
    json_.finish();
  }

 private:
  // Writes the key alone. The caller must write exactly one value next, be it a text, a null, an
  // object or an array.
  void field(std::string_view key) { json_.key(key); }
  // Bytes, words and ints all widen to long long here. A bool would too and come out as 0 or 1,
  // which is why flag exists.
  void field(std::string_view key, long long value) {
    json_.key(key);
    json_.integer(value);
  }
  void flag(std::string_view key, bool value) {
    json_.key(key);
    json_.boolean(value);
  }

  void repairs() {
    const RepairMarks marks = MarkRepairs(image_);
    field("repairs");
    json_.beginObject();
    flag("job_offer", marks.jobOffer);
    flag("printing", marks.printing);
    flag("spelling", marks.spelling);
    json_.endObject();
  }

  // Everything is read relative to the address of the team's record, except the totals, ranks and
  // caption, which come from tables already in the Game.
  void team(int team) {
    const Address record = game_.tables.teamRecordAddress[team];
    const auto byte = [&](Address offset) { return image_.byteOr0(record + offset); };
    // One byte packs both division bits and league position, so it is read once and unpacked twice
    // below.
    const std::uint8_t divisionAndPosition = byte(team_record::kDivisionAndPosition);
    json_.beginObject();
    field("against", byte(team_record::kGoalsAgainst));
    field("average_gate", image_.wordOr0(record + team_record::kAverageGate));
    field("balance", image_.tripleOr0(record + team_record::kBalance));
    field("capacity", byte(team_record::kCapacity));
    field("colour", byte(team_record::kColour));
    // This division follows from the team number, while "division_bits" shows what the record
    // itself stores. Both are written so that a disagreement is visible.
    field("division", DivisionOfTeam(team));
    field("division_bits", team_record::DivisionBits(divisionAndPosition));
    field("division_rank", DivisionRank(game_.totals, team));
    field("drawn", byte(team_record::kDrawn));
    field("for", byte(team_record::kGoalsFor));
    field("last_home_gate", image_.wordOr0(record + team_record::kLastHomeGate));
    field("lost", byte(team_record::kLost));
    field("name");
    json_.text(game_.teamCaption[team]);
    field("number", team);
    field("overall_rank", OverallRank(game_.totals, team));
    field("played", byte(team_record::kPlayed));
    // Points are computed from the won and drawn counts, not read from the record.
    field("points", LeaguePoints(byte(team_record::kWon), byte(team_record::kDrawn)));
    field("position", team_record::LeaguePosition(divisionAndPosition));
    field("record", record);
    field("squad");
    // Each slot gives one entry, null when it has no player, so the index in the array is the slot
    // number.
    json_.beginArray();
    for (int slot = 0; slot < map::kSquadSlots; ++slot) player(team, slot);
    json_.endArray();
    field("total", game_.totals.teamTotal[team]);
    field("won", byte(team_record::kWon));
    json_.endObject();
  }

  // Must write exactly one value on every path, because team() calls it inside an open array.
  void player(int team, int slot) {
    const std::optional<PlayerRecord> record = SquadPlayer(image_, game_.tables, team, slot);
    if (!record) {
      json_.null();
      return;
    }
    const PlayerFields fields = ReadPlayerFields(image_, *record);
    // The levels derived from the strength feed the "levels" array, the value and the wage, so the
    // three always match.
    const StrengthLevels levels = LevelsOf(fields.strength);
    const int division = DivisionOfTeam(team);
    json_.beginObject();
    field("games", fields.games);
    field("goals", fields.goals);
    flag("injured", fields.isInjured());
    field("levels");
    json_.beginArray();
    for (int level : levels) json_.integer(level);
    json_.endArray();
    field("name");
    json_.text(Trim(DecodePlayerName(image_, record->address, record->nameLength, false)));
    field("position", fields.position());
    field("record", record->address);
    flag("reserve", fields.isReserve());
    field("status", fields.status);
    field("strength", fields.strength);
    // llround turns the computed value into a whole number, halves going away from zero: 1234.5
    // becomes 1235. Value and wage are priced with the element copies held in the Game, whereas
    // elementTables reads a fresh set from the image.
    field("value", std::llround(ComputePlayerValue(game_.copies, division, levels)));
    field("wage", ComputePlayerWage(game_.copies, division, levels));
    json_.endObject();
  }

  // The element tables as the image holds them, by division 1..3 and element 0..3.
  void elementTables() {
    const ElementCopies tables = RefreshElementCopies(image_);
    const auto table = [&](std::string_view key, const auto& entries) {
      field(key);
      json_.beginArray();
      for (int d = 0; d < map::kDivisions; ++d) {
        json_.beginArray();
        for (int k = 0; k < map::kElementsPerDivision; ++k) {
          // The entries lie flat, division after division. With four elements each, d = 1 and k =
          // 3 give entry 7, the last element of division 2.
          json_.integer(entries[static_cast<std::size_t>(map::kElementsPerDivision * d + k)]);
        }
        json_.endArray();
      }
      json_.endArray();
    };
    table("valuation_elements", tables.valuationElementCopy);
    table("wage_elements", tables.wageElementCopy);
  }

  const Game& game_;
  const GameImage& image_;
  JsonWriter json_;
};

// The document's UTF-8 goes to the output as it is made.
class OutputSink {
 public:
  explicit OutputSink(TextOutput& out) : out_(out) {}
  void operator()(std::string_view utf8) { out_.writeUtf8(utf8); }

 private:
  TextOutput& out_;
};

}  // namespace

// A refused load returns before the writer exists, so no partial JSON is printed.
int RunDump(const CommandLine& line) {
  const std::variant<Game, LoadRefusal> loaded =
      LoadSnapshotFile(line.arguments.at(0), line.streams);
  if (const auto* refusal = std::get_if<LoadRefusal>(&loaded)) {
    return Refuse(line.err, refusal->reason);
  }
  // std::ref passes the sink by reference, so it has to outlive the writer. It does, because the
  // writer is a temporary that is gone at the end of the next statement.
  OutputSink sink(line.out);
  DumpWriter(std::get<Game>(loaded), std::ref(sink)).document();
  return kSuccess;
}

}  // namespace quintrell::cli
