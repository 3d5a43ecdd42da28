// The Quintrell Editor — a comparison as one JSON object.
#include <QJsonArray>

#include "diff_output.h"
#include "image/packed_text.h"
#include "reports/diff_lines.h"
#include "text_codec.h"

namespace quintrell::cli {

namespace {

// Two-element array with the older value first. Ranges uses it too, for the first and last byte of
// a range, so position alone tells a reader which value is which.
QJsonArray Pair(const QJsonValue& before, const QJsonValue& after) {
  return QJsonArray{before, after};
}

// The text is trimmed as CP1252 bytes and only then converted, because Trim works on the game's
// own encoding and not on a QString.
QJsonArray TrimmedPair(const TextChange& change) {
  return Pair(FromCp1252(Trim(change.before)), FromCp1252(Trim(change.after)));
}

// Keyed by field name, so the order of the vector is not kept and a field listed twice would leave
// only its last pair. An empty list gives {}, not null.
QJsonObject Changes(const std::vector<ValueChange>& changes) {
  QJsonObject object;
  for (const ValueChange& c : changes) {
    // The casts select QJsonValue's integer constructor whatever integer type the change holds.
    object.insert(QLatin1String(c.field),
                  Pair(static_cast<qint64>(c.before), static_cast<qint64>(c.after)));
  }
  return object;
}

// An absent number becomes JSON null, so the key stays in the object and 0 remains distinct from
// "no value".
QJsonValue Optional(std::optional<int> value) {
  return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// "changes" is present for every kind, as {} when no field differs, while "renamed" appears only
// when the name changed. A reader must therefore test for the "renamed" key.
QJsonValue SquadChangeObject(const SquadChange& player) {
  // Whatever is neither added nor removed is reported as "changed", so a further kind would need
  // its own branch here.
  const char* kind = player.kind == SquadChangeKind::kAdded     ? "added"
                     : player.kind == SquadChangeKind::kRemoved ? "removed"
                                                                : "changed";
  QJsonObject object{{"slot", player.slot},
                     {"change", kind},
                     {"name", FromCp1252(player.name)},
                     {"changes", Changes(player.fields)}};
  if (player.renamed) object.insert("renamed", TrimmedPair(*player.renamed));
  return object;
}

// "number" and "was" are both written even when they are equal. As with a player, "renamed" is
// left out when the club kept its name.
QJsonValue ClubObject(const ClubDiff& club) {
  QJsonArray squad;
  for (const SquadChange& player : club.squad) squad.append(SquadChangeObject(player));
  QJsonObject object{{"number", club.team},
                     {"was", club.teamBefore},
                     {"name", FromCp1252(club.name)},
                     {"changes", Changes(club.fields)},
                     {"squad", squad}};
  if (club.renamed) object.insert("renamed", TrimmedPair(*club.renamed));
  return object;
}

// A range with first 16 and last 19 comes out as [16, 19].
QJsonArray Ranges(const std::vector<ByteRange>& ranges) {
  QJsonArray array;
  for (const ByteRange& r : ranges) {
    array.append(Pair(static_cast<qint64>(r.first), static_cast<qint64>(r.last)));
  }
  return array;
}

// Takes the object by value, adds its keys and hands it back, so DiffObject can pass in a
// temporary that already holds the other keys.
QJsonObject MemoryObject(const SnapshotDiff& diff, QJsonObject object) {
  QJsonArray scoutTexts;
  for (const ScoutTextChange& s : diff.scoutTexts) {
    // Scout texts go through TrimRight and not Trim, so a change in their leading blanks still
    // shows.
    scoutTexts.append(QJsonObject{
        {"address", static_cast<qint64>(s.address)},
        {"text", Pair(FromCp1252(TrimRight(s.text.before)), FromCp1252(TrimRight(s.text.after)))}});
  }
  object.insert("scout_texts", scoutTexts);
  // The whole "pool" value is null when the comparison holds no pool change. Inside it either side
  // of "bytes_free" can be null on its own, as in [12, null].
  object.insert("pool", diff.pool ? QJsonValue(QJsonObject{
                                        {"bytes_free", Pair(Optional(diff.pool->bytesFreeBefore),
                                                            Optional(diff.pool->bytesFreeAfter))},
                                        {"records_moved", diff.pool->recordsMoved}})
                                  : QJsonValue(QJsonValue::Null));
  // Written even when nothing else differs, with zero counts and empty arrays, so a reader need
  // not test for the key.
  object.insert("other_bytes",
                QJsonObject{{"count", static_cast<qint64>(diff.other.count)},
                            {"ranges", Ranges(diff.other.ranges)},
                            {"header_count", static_cast<qint64>(diff.other.headerCount)},
                            {"header_ranges", Ranges(diff.other.headerRanges)}});
  return object;
}

}  // namespace

QJsonObject DiffObject(const SnapshotDiff& diff) {
  QJsonArray teams;
  for (const ClubDiff& club : diff.clubs) teams.append(ClubObject(club));
  QJsonArray elements;
  for (const ElementChange& e : diff.elements) {
    // Every kind other than kWage is labelled "valuation".
    elements.append(QJsonObject{{"kind", e.kind == ElementKind::kWage ? "wage" : "valuation"},
                                {"division", e.division},
                                {"element", e.element},
                                {"value", Pair(e.before, e.after)}});
  }
  QJsonArray injuries;
  for (const InjuryChange& i : diff.injuries) {
    injuries.append(QJsonObject{{"entry", i.entry}, {"value", Pair(i.before, i.after)}});
  }
  QJsonArray repairs;
  for (const RepairChange& r : diff.repairs) {
    repairs.append(QJsonObject{{"repair", RepairWord(r.repair)},
                               {"marked", Pair(r.markedBefore, r.markedAfter)},
                               {"bytes", r.bytesDiffering}});
  }
  QJsonArray order;
  for (const OrderChange& o : diff.order) {
    // These names are converted without trimming, unlike those of clubs and players.
    order.append(QJsonObject{
        {"division", o.division},
        {"team", o.team},
        {"record", Pair(static_cast<qint64>(o.recordBefore), static_cast<qint64>(o.recordAfter))},
        {"name", Pair(FromCp1252(o.nameBefore), FromCp1252(o.nameAfter))},
        {"was", Optional(o.teamBefore)}});
  }
  // The return type is spelled out because the two branches yield different types, a null
  // QJsonValue and a QJsonArray.
  const auto tapeName = [&diff]() -> QJsonValue {
    if (!diff.tapeName) return QJsonValue(QJsonValue::Null);
    return Pair(FromCp1252(diff.tapeName->before), FromCp1252(diff.tapeName->after));
  };
  // "identical" comes from diff.empty(), the same test RunDiff uses to choose its exit code, so
  // the two agree.
  return MemoryObject(diff, QJsonObject{{"identical", diff.empty()},
                                        {"teams", teams},
                                        {"elements", elements},
                                        {"league", Changes(diff.league)},
                                        {"tape_name", tapeName()},
                                        {"injuries", injuries},
                                        {"repairs", repairs},
                                        {"order", order}});
}

}  // namespace quintrell::cli
