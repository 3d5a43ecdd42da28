// The Quintrell Editor — the names that snapshots and tapes are saved under.
#include "files/save_names.h"

#include <gtest/gtest.h>

namespace quintrell {
namespace {

using Kind = SaveName::Kind;

struct NameCase {
  const char* chosen;
  Kind kind;
  const char* saved;  // for kUse
};

// GoogleTest finds this by the argument's type and uses it to print the parameter; without it a
// failing case would appear as raw bytes. It must stay in the namespace of NameCase to be found.
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << '"' << c.chosen << '"';
}

// The rule is passed as a function, so the snapshot and tape tables share one check. The path is
// compared just for names to be used; what it holds for the other kinds is left open.
void ExpectRule(SaveName (*rule)(std::string_view), const NameCase& c) {
  const SaveName name = rule(c.chosen);
  EXPECT_EQ(name.kind, c.kind);
  if (c.kind == Kind::kUse) {
    EXPECT_EQ(name.path, c.saved);
  }
}

// Adds nothing to the base. Its own type ties the snapshot names to the snapshot rule, as a
// parameterised test runs with the values given to its suite.
class SnapshotSaveNameTable : public testing::TestWithParam<NameCase> {};

TEST_P(SnapshotSaveNameTable, FollowsTheNameRule) {
  ExpectRule(SnapshotSaveName, GetParam());
}

// The last extension must be .sna or .SNA; mixed case such as .Sna is ignored. The file name is
// then cut at its first dot, not its last, and given .sna: league.old.sna becomes league.sna. Dots
// in folders do not count. A name that starts with a dot has nothing left after the cut, hence
// unusable rather than ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, SnapshotSaveNameTable,
    testing::Values(
        NameCase{"saves/Game.SNA", Kind::kUse, "saves/Game.sna"},
        NameCase{"saves/game.sna", Kind::kUse, "saves/game.sna"},
        NameCase{"saves/league.old.sna", Kind::kUse, "saves/league.sna"},
        NameCase{"saves/game.txt.sna", Kind::kUse, "saves/game.sna"},
        NameCase{"my.saves/game.sna", Kind::kUse, "my.saves/game.sna"},
        NameCase{"/home/a.b/c.d/x.SNA", Kind::kUse, "/home/a.b/c.d/x.sna"},
        NameCase{"game.sna", Kind::kUse, "game.sna"}, NameCase{"saves/game.txt", Kind::kIgnore, ""},
        NameCase{"saves/game.Sna", Kind::kIgnore, ""},
        NameCase{"saves/game.sna.txt", Kind::kIgnore, ""},
        NameCase{"saves/game", Kind::kIgnore, ""}, NameCase{"saves/game.", Kind::kIgnore, ""},
        NameCase{"my.saves/game", Kind::kIgnore, ""},  // a folder's dot is no extension
        NameCase{"saves/.sna", Kind::kUnusable, ""}, NameCase{".sna", Kind::kUnusable, ""},
        NameCase{"saves/.hidden.sna", Kind::kUnusable, ""},  // would be named ".sna"
        NameCase{"", Kind::kIgnore, ""}));                   // no extension at all

class TapeSaveNameTable : public testing::TestWithParam<NameCase> {};

TEST_P(TapeSaveNameTable, FollowsTheNameRule) {
  ExpectRule(TapeSaveName, GetParam());
}

// Here an unfamiliar or missing extension is replaced instead of ignored, so no case expects
// kIgnore. The cut at the first dot is the same: old.league.tap becomes old.tap. A path that ends
// in a slash, an empty one, or a file name starting with a dot leaves no name to save under.
INSTANTIATE_TEST_SUITE_P(
    Files, TapeSaveNameTable,
    testing::Values(NameCase{"saves/league.tap", Kind::kUse, "saves/league.tap"},
                    NameCase{"saves/league.TAP", Kind::kUse, "saves/league.tap"},
                    NameCase{"saves/league.txt", Kind::kUse, "saves/league.tap"},
                    NameCase{"saves/league", Kind::kUse, "saves/league.tap"},
                    NameCase{"saves/league.", Kind::kUse, "saves/league.tap"},
                    NameCase{"league.TAP", Kind::kUse, "league.tap"},
                    NameCase{"league", Kind::kUse, "league.tap"},
                    NameCase{"saves/old.league.tap", Kind::kUse, "saves/old.tap"},
                    NameCase{"my.saves/league", Kind::kUse, "my.saves/league.tap"},
                    NameCase{"my.saves/league.txt", Kind::kUse, "my.saves/league.tap"},
                    NameCase{"saves/.tap", Kind::kUnusable, ""},
                    NameCase{".profile", Kind::kUnusable, ""},
                    NameCase{"saves/", Kind::kUnusable, ""}, NameCase{"", Kind::kUnusable, ""}));

// The format a save writes follows the end of the name; a .z80, .szx or .tzx name is kept as
// chosen, every other name goes through the rule of its kind above.
struct TargetCase {
  const char* chosen;
  Kind kind;
  const char* saved;  // for kUse
  // Held as a plain number so that one struct can serve both format enums.
  int format;         // SnapshotFormat or TapeFormat, as a number
};

void PrintTo(const TargetCase& c, std::ostream* os) {
  *os << '"' << c.chosen << '"';
}

class SnapshotSaveTargetTable : public testing::TestWithParam<TargetCase> {};

// Checks the name and the format together, since a caller needs both to write the file.
TEST_P(SnapshotSaveTargetTable, TheNameChoosesTheFormat) {
  const TargetCase& c = GetParam();
  const SnapshotTarget target = SnapshotSaveTarget(c.chosen);
  EXPECT_EQ(target.name.kind, c.kind);
  if (c.kind == Kind::kUse) {
    EXPECT_EQ(target.name.path, c.saved);
  }
  // Compared for names of every kind, so the format is settled even when the name is ignored or
  // unusable.
  EXPECT_EQ(static_cast<int>(target.format), c.format);
}

constexpr int kSna = static_cast<int>(SnapshotFormat::kSna);
constexpr int kZ80 = static_cast<int>(SnapshotFormat::kZ80);
constexpr int kSzx = static_cast<int>(SnapshotFormat::kSzx);

// Just the end of the name decides. The extensions .z80 and .szx match in any mix of cases and
// keep the name whole, inner dots and capitals included, unlike .sna, which is cut and lowered. So
// game.sna.z80 stays as it is, but game.z80.sna becomes game.sna. Names with no known ending
// report the .sna format, and .z80 alone is unusable yet still reports its own.
INSTANTIATE_TEST_SUITE_P(
    Files, SnapshotSaveTargetTable,
    testing::Values(TargetCase{"saves/game.z80", Kind::kUse, "saves/game.z80", kZ80},
                    TargetCase{"saves/game.Z80", Kind::kUse, "saves/game.Z80", kZ80},
                    TargetCase{"saves/old.game.z80", Kind::kUse, "saves/old.game.z80", kZ80},
                    TargetCase{"saves/game.SzX", Kind::kUse, "saves/game.SzX", kSzx},
                    TargetCase{"my.szx/game", Kind::kIgnore, "", kSna},
                    TargetCase{"saves/game.z80.sna", Kind::kUse, "saves/game.sna", kSna},
                    TargetCase{"saves/game.sna.z80", Kind::kUse, "saves/game.sna.z80", kZ80},
                    TargetCase{"saves/game.Sna", Kind::kIgnore, "", kSna},
                    TargetCase{"saves/game.z8", Kind::kIgnore, "", kSna},
                    TargetCase{"saves/.z80", Kind::kUnusable, "", kZ80},
                    TargetCase{".SZX", Kind::kUnusable, "", kSzx}));

class TapeSaveTargetTable : public testing::TestWithParam<TargetCase> {};

// The tape counterpart of the snapshot check, with the same split between name and format.
TEST_P(TapeSaveTargetTable, TheNameChoosesTheFormat) {
  const TargetCase& c = GetParam();
  const TapeTarget target = TapeSaveTarget(c.chosen);
  EXPECT_EQ(target.name.kind, c.kind);
  if (c.kind == Kind::kUse) {
    EXPECT_EQ(target.name.path, c.saved);
  }
  EXPECT_EQ(static_cast<int>(target.format), c.format);
}

constexpr int kTap = static_cast<int>(TapeFormat::kTap);
constexpr int kTzx = static_cast<int>(TapeFormat::kTzx);

// A .tzx ending in either case keeps the name as chosen; the other endings fall back to the tape
// rule and its .tap format. In my.tzx/league the dot belongs to the folder, so the result is
// my.tzx/league.tap.
INSTANTIATE_TEST_SUITE_P(
    Files, TapeSaveTargetTable,
    testing::Values(TargetCase{"saves/league.tzx", Kind::kUse, "saves/league.tzx", kTzx},
                    TargetCase{"saves/old.league.TZX", Kind::kUse, "saves/old.league.TZX", kTzx},
                    TargetCase{"saves/league.tzx.tap", Kind::kUse, "saves/league.tap", kTap},
                    TargetCase{"my.tzx/league", Kind::kUse, "my.tzx/league.tap", kTap},
                    TargetCase{"saves/.tzx", Kind::kUnusable, "", kTzx},
                    TargetCase{"league", Kind::kUse, "league.tap", kTap}));

}  // namespace
}  // namespace quintrell
