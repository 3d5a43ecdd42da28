// The Quintrell Editor — a comparison as lines for the reader.
#include <QString>
#include <functional>

#include "diff_output.h"
#include "image/memory_map.h"
#include "image/packed_text.h"
#include "text_codec.h"

namespace quintrell::cli {

namespace {

// Writes a comparison as text, one change to a line, for a person to read. DiffLines passes a
// single list through four helpers, for clubs, league, order and memory, and each appends to it,
// so the order of the calls is the order of the output. The small functions above them format one
// value, name or range each. The lines carry no line break; whoever prints them adds it.
// RepairWord is also used by the JSON form, so a changed word changes both outputs.
QString Hex(Address address) {
  return "0x" + QString::number(address, 16).toUpper().rightJustified(4, '0');
}

QString Number(std::int64_t value) {
  return QString::number(value);
}

QString Quoted(const std::string& text) {
  return '"' + FromCp1252(text) + '"';
}

// A renamed text, trimmed; as stored when only blanks tell the two apart.
QString Renamed(const TextChange& change) {
  // With "ROVERS" and "ROVERS " the trimmed texts are equal, so both are quoted as stored and the
  // blank at the end can be seen.
  const bool sameTrimmed = Trim(change.before) == Trim(change.after);
  const auto shown = [sameTrimmed](const std::string& text) {
    return Quoted(sameTrimmed ? text : Trim(text));
  };
  return shown(change.before) + " -> " + shown(change.after);
}

// Turns a key of the JSON form into words: "manager_rating" is shown as "manager rating".
QString FieldName(const char* field) {
  return QString::fromLatin1(field).replace('_', ' ');
}

QString Change(const ValueChange& change) {
  QString text =
      FieldName(change.field) + ": " + Number(change.before) + " -> " + Number(change.after);
  // Compares the characters, where == on the bare pointers would compare addresses. It needs the
  // raw name, before FieldName replaces the underscore.
  if (QLatin1String(change.field) == QLatin1String("manager_rating")) {
    // In "%1%" the first two characters are the place marker and the last is a percent sign that
    // stays in the text.
    text += QStringLiteral(" (%1% -> %2%)")
                .arg(change.before / map::kRatingScale)
                .arg(change.after / map::kRatingScale);
  }
  return text;
}

// The caller chooses how an address is written: Hex gives 0x5C00..0x5C03, Number gives 4..7. A
// range of one byte is shown as a single address.
QString Ranges(const std::vector<ByteRange>& ranges, const std::function<QString(Address)>& show) {
  QStringList parts;
  for (const ByteRange& range : ranges) {
    parts << (range.first == range.last ? show(range.first)
                                        : show(range.first) + ".." + show(range.last));
  }
  return parts.join(QStringLiteral(", "));
}

// Each line repeats the team, and the slot where there is one, so it can be read alone. A club
// that only changed its number adds no line here, as the number is just part of the prefix.
void ClubLines(const ClubDiff& club, QStringList& lines) {
  QString team = QStringLiteral("team %1 %2").arg(club.team).arg(FromCp1252(club.name));
  if (club.teamBefore != club.team) team += QStringLiteral(" (was team %1)").arg(club.teamBefore);
  if (club.renamed) lines << team + ": name " + Renamed(*club.renamed);
  for (const ValueChange& field : club.fields) lines << team + ": " + Change(field);
  for (const SquadChange& player : club.squad) {
    QString slot = team + QStringLiteral(", slot %1").arg(player.slot);
    // A player without a name leaves the prefix at "slot 4", with no blank after it.
    if (!player.name.empty()) slot += ' ' + FromCp1252(player.name);
    // These tests are not exclusive: an added or removed player can also have a rename and field
    // changes, each on a further line.
    if (player.kind == SquadChangeKind::kAdded) lines << slot + ": added";
    if (player.kind == SquadChangeKind::kRemoved) lines << slot + ": removed";
    if (player.renamed) lines << slot + ": renamed " + Renamed(*player.renamed);
    for (const ValueChange& field : player.fields) lines << slot + ": " + Change(field);
  }
}

void LeagueLines(const SnapshotDiff& diff, QStringList& lines) {
  for (const ElementChange& e : diff.elements) {
    lines << QStringLiteral("division %1 %2 element %3: %4 -> %5")
                 .arg(e.division)
                 .arg(e.kind == ElementKind::kWage ? "wage" : "valuation")
                 .arg(e.element)
                 .arg(e.before)
                 .arg(e.after);
  }
  for (const ValueChange& field : diff.league) lines << Change(field);
  if (diff.tapeName) {
    lines << "tape name: " + Quoted(diff.tapeName->before) + " -> " + Quoted(diff.tapeName->after);
  }
  for (const InjuryChange& i : diff.injuries) {
    lines << QStringLiteral("injury table entry %1: %2 -> %3")
                 .arg(i.entry)
                 .arg(i.before)
                 .arg(i.after);
  }
  const auto mark = [](bool marked) { return marked ? "on" : "off"; };
  for (const RepairChange& r : diff.repairs) {
    // The three words fill %1 to %3 in one call, and the count then takes the lowest marker left,
    // %4.
    lines << QStringLiteral("repair %1: %2 -> %3 (%4 of its bytes differ)")
                 .arg(RepairWord(r.repair), mark(r.markedBefore), mark(r.markedAfter))
                 .arg(r.bytesDiffering);
  }
}

void OrderLines(const SnapshotDiff& diff, QStringList& lines) {
  for (const OrderChange& o : diff.order) {
    // Where no earlier team is known for the record, the line names the record itself, in decimal.
    const QString origin = o.teamBefore ? QStringLiteral("was team %1").arg(*o.teamBefore)
                                        : QStringLiteral("record %1").arg(o.recordAfter);
    // The names and the origin go in with one arg() call, which fills its markers in a single
    // pass. With chained calls, a name containing "%5" would be taken for a marker.
    lines << QStringLiteral("division %1 order: team %2 %3 -> %4 (%5)")
                 .arg(o.division)
                 .arg(o.team)
                 .arg(FromCp1252(o.nameBefore), FromCp1252(o.nameAfter), origin);
  }
}

void MemoryLines(const SnapshotDiff& diff, QStringList& lines) {
  for (const ScoutTextChange& s : diff.scoutTexts) {
    lines << "scout text " + Hex(s.address) + ": " + Quoted(TrimRight(s.text.before)) + " -> " +
                 Quoted(TrimRight(s.text.after));
  }
  if (diff.pool) {
    // An absent figure reads "none", which keeps it apart from a pool with 0 bytes free.
    const auto free = [](std::optional<int> n) {
      return n ? QString::number(*n) : QStringLiteral("none");
    };
    // Two absent figures count as equal and print nothing, while an absent one against 0 prints
    // "none -> 0". The pool can therefore add no line, one or two.
    if (diff.pool->bytesFreeBefore != diff.pool->bytesFreeAfter) {
      lines << "player pool: bytes free " + free(diff.pool->bytesFreeBefore) + " -> " +
                   free(diff.pool->bytesFreeAfter);
    }
    if (diff.pool->recordsMoved > 0) {
      lines << QStringLiteral("player pool: %1 player records at another address")
                   .arg(diff.pool->recordsMoved);
    }
  }
  if (diff.other.count > 0) {
    lines << QStringLiteral("other bytes: %1 differing, at %2")
                 .arg(diff.other.count)
                 .arg(Ranges(diff.other.ranges, Hex));
  }
  if (diff.other.headerCount > 0) {
    // Header positions are offsets and not memory addresses, so they are shown in decimal instead
    // of through Hex.
    lines << QStringLiteral("register header: %1 differing, at offsets %2")
                 .arg(diff.other.headerCount)
                 .arg(Ranges(diff.other.headerRanges, [](Address a) { return Number(a); }));
  }
}

}  // namespace

// kSpelling leaves the switch for the last return, so every path returns a word. Without a default
// label, a compiler that checks switches can point out an enumerator added later; until it has its
// own case it would read "spelling".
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

QStringList DiffLines(const SnapshotDiff& diff) {
  QStringList lines;
  for (const ClubDiff& club : diff.clubs) ClubLines(club, lines);
  LeagueLines(diff, lines);
  OrderLines(diff, lines);
  MemoryLines(diff, lines);
  return lines;
}

}  // namespace quintrell::cli
