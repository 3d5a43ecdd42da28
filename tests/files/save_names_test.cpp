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

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << '"' << c.chosen << '"';
}

void ExpectRule(SaveName (*rule)(std::string_view), const NameCase& c) {
  const SaveName name = rule(c.chosen);
  EXPECT_EQ(name.kind, c.kind);
  if (c.kind == Kind::kUse) {
    EXPECT_EQ(name.path, c.saved);
  }
}

class SnapshotSaveNameTable : public testing::TestWithParam<NameCase> {};

TEST_P(SnapshotSaveNameTable, FollowsTheNameRule) {
  ExpectRule(SnapshotSaveName, GetParam());
}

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

}  // namespace
}  // namespace quintrell
