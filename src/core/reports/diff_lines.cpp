// The Quintrell Editor — a comparison of two games as lines for the reader.
#include "reports/diff_lines.h"

#include <cstdio>
#include <functional>

#include "image/memory_map.h"
#include "image/packed_text.h"

namespace quintrell {

namespace {

using Lines = std::vector<std::string>;

// Unsigned hex of at least four digits, such as 0x4000. The buffer holds "0x", eight digits and
// the terminating zero with room to spare.
std::string Hex(Address address) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(address));
  return text;
}

std::string Number(std::int64_t value) {
  return std::to_string(value);
}

std::string Quoted(const std::string& text) {
  return '"' + text + '"';
}

// A renamed text, trimmed; as stored when only blanks tell the two apart.
std::string Renamed(const TextChange& change) {
  // When the trimmed texts agree, both sides would print alike, as "ROVERS" -> "ROVERS", so the
  // untrimmed ones are shown and the quotes make the differing blanks visible.
  const bool sameTrimmed = Trim(change.before) == Trim(change.after);
  const auto shown = [sameTrimmed](const std::string& text) {
    return Quoted(sameTrimmed ? text : Trim(text));
  };
  return shown(change.before) + " -> " + shown(change.after);
}

// Works on a copy, since the field names are constant text: "manager_rating" becomes "manager
// rating".
std::string FieldName(const char* field) {
  std::string name = field;
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  return name;
}

std::string Change(const ValueChange& change) {
  std::string text =
      FieldName(change.field) + ": " + Number(change.before) + " -> " + Number(change.after);
  // The string_view makes this a comparison of characters; == on two const char pointers would
  // compare addresses. It tests the raw name, with the underscore, not the form FieldName returns.
  // Integer division drops the fraction, so two differing ratings can show the same percentage;
  // the raw numbers before it still tell them apart.
  if (std::string_view(change.field) == "manager_rating") {
    text += " (" + Number(change.before / map::kRatingScale) + "% -> " +
            Number(change.after / map::kRatingScale) + "%)";
  }
  return text;
}

// Joins the ranges with commas and leaves the form of each end to `show`, so that MemoryLines can
// print addresses in hex and header offsets in decimal. Both ends are inclusive: a range of one
// byte prints one number, a longer one prints "first..last". An empty list gives an empty text.
std::string Ranges(const std::vector<ByteRange>& ranges,
                   const std::function<std::string(Address)>& show) {
  std::string parts;
  for (const ByteRange& range : ranges) {
    if (!parts.empty()) parts += ", ";
    parts +=
        range.first == range.last ? show(range.first) : show(range.first) + ".." + show(range.last);
  }
  return parts;
}

void ClubLines(const ClubDiff& club, Lines& lines) {
  std::string team = "team " + Number(club.team) + ' ' + club.name;
  // The numbers differ when the club was paired with another team number of the old game, as after
  // a reordering of its division. The line leads with the new number.
  if (club.teamBefore != club.team) team += " (was team " + Number(club.teamBefore) + ')';
  if (club.renamed) lines.push_back(team + ": name " + Renamed(*club.renamed));
  for (const ValueChange& field : club.fields) lines.push_back(team + ": " + Change(field));
  // The tests below are independent, so one slot can yield several lines: its kind, a rename and
  // one for each changed field. A kind other than added or removed has no line of its own.
  for (const SquadChange& player : club.squad) {
    std::string slot = team + ", slot " + Number(player.slot);
    if (!player.name.empty()) slot += ' ' + player.name;
    if (player.kind == SquadChangeKind::kAdded) lines.push_back(slot + ": added");
    if (player.kind == SquadChangeKind::kRemoved) lines.push_back(slot + ": removed");
    if (player.renamed) lines.push_back(slot + ": renamed " + Renamed(*player.renamed));
    for (const ValueChange& field : player.fields) lines.push_back(slot + ": " + Change(field));
  }
}

void LeagueLines(const SnapshotDiff& diff, Lines& lines) {
  for (const ElementChange& e : diff.elements) {
    lines.push_back("division " + Number(e.division) + ' ' +
                    (e.kind == ElementKind::kWage ? "wage" : "valuation") + " element " +
                    Number(e.element) + ": " + Number(e.before) + " -> " + Number(e.after));
  }
  for (const ValueChange& field : diff.league) lines.push_back(Change(field));
  // Quoted as stored, without trimming, so a difference in blanks alone shows here too.
  if (diff.tapeName) {
    lines.push_back("tape name: " + Quoted(diff.tapeName->before) + " -> " +
                    Quoted(diff.tapeName->after));
  }
  for (const InjuryChange& i : diff.injuries) {
    lines.push_back("injury table entry " + Number(i.entry) + ": " + Number(i.before) + " -> " +
                    Number(i.after));
  }
  const auto mark = [](bool marked) { return std::string(marked ? "on" : "off"); };
  // The mark is printed on both sides even where it is the same; the byte count then carries the
  // difference.
  for (const RepairChange& r : diff.repairs) {
    lines.push_back("repair " + std::string(RepairWord(r.repair)) + ": " + mark(r.markedBefore) +
                    " -> " + mark(r.markedAfter) + " (" + Number(r.bytesDiffering) +
                    " of its bytes differ)");
  }
}

void OrderLines(const SnapshotDiff& diff, Lines& lines) {
  for (const OrderChange& o : diff.order) {
    // The optional is tested for presence, not for a non-zero number. Without an earlier team
    // number the entry is identified by its record's number instead.
    const std::string origin =
        o.teamBefore ? "was team " + Number(*o.teamBefore) : "record " + Number(o.recordAfter);
    lines.push_back("division " + Number(o.division) + " order: team " + Number(o.team) + ' ' +
                    o.nameBefore + " -> " + o.nameAfter + " (" + origin + ')');
  }
}

void MemoryLines(const SnapshotDiff& diff, Lines& lines) {
  for (const ScoutTextChange& s : diff.scoutTexts) {
    // Only the right end is trimmed, so blanks at the start of a scout text stay visible.
    lines.push_back("scout text " + Hex(s.address) + ": " + Quoted(TrimRight(s.text.before)) +
                    " -> " + Quoted(TrimRight(s.text.after)));
  }
  if (diff.pool) {
    const auto free = [](std::optional<int> n) { return n ? Number(*n) : std::string("none"); };
    // Two empty optionals compare equal and give no line; an empty one against a number differs
    // and prints as "none -> 120", say.
    if (diff.pool->bytesFreeBefore != diff.pool->bytesFreeAfter) {
      lines.push_back("player pool: bytes free " + free(diff.pool->bytesFreeBefore) + " -> " +
                      free(diff.pool->bytesFreeAfter));
    }
    if (diff.pool->recordsMoved > 0) {
      lines.push_back("player pool: " + Number(diff.pool->recordsMoved) +
                      " player records at another address");
    }
  }
  if (diff.other.count > 0) {
    lines.push_back("other bytes: " + Number(static_cast<std::int64_t>(diff.other.count)) +
                    " differing, at " + Ranges(diff.other.ranges, Hex));
  }
  if (diff.other.headerCount > 0) {
    lines.push_back(
        "register header: " + Number(static_cast<std::int64_t>(diff.other.headerCount)) +
        " differing, at offsets " +
        Ranges(diff.other.headerRanges, [](Address a) { return Number(a); }));
  }
}

}  // namespace

// kSpelling leaves the switch for the return below, which also ends the function for a value
// outside the enumeration. The results are string literals, so callers may keep the pointer.
const char* RepairWord(Repair repair) {
  switch (repair) {
    case Repair::kPrinting:
      return "printing";
    case Repair::kJobOffer:
      return "job-offer";
    case Repair::kSpelling:
      break;
  }
  return "spelling";
}

// The order of these calls is the order in which the reader sees the groups: clubs, league
// figures, division order, then memory. Each helper appends to the same list.
Lines DiffLines(const SnapshotDiff& diff) {
  Lines lines;
  for (const ClubDiff& club : diff.clubs) ClubLines(club, lines);
  LeagueLines(diff, lines);
  OrderLines(diff, lines);
  MemoryLines(diff, lines);
  return lines;
}

// Both games are temporaries that end with this statement; the lines are strings of their own and
// outlive them.
Lines ChangeLines(const GameImage& before, const GameImage& after) {
  return DiffLines(CompareGames(LoadGame(before), LoadGame(after)));
}

}  // namespace quintrell
