// The Quintrell Editor — loading a snapshot: acceptance, refusals, a second load.
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include "files/snapshot.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

// Loads snapshot files through the window's own Load item and checks what the form shows and holds
// afterwards. Small games come from a builder that fills clubs 1 and 2; the refusals run as a
// parameterised test over a table of bad files. To prove that a refused or cancelled load changes
// nothing, the tests compare the state recorded before it with the state after it. The prompts
// object supplies the dialog answers and keeps the list of dialogs asked.
fixture::SnapshotBuilder TwoClubs(const char* first, const char* second) {
  fixture::SnapshotBuilder builder;
  builder.club(1).name = first;
  builder.club(1).squad = {fixture::PlayerSpec{.name = "KEEPER", .position = 1, .strength = 85}};
  builder.club(2).name = second;
  return builder;
}

// What a refused file must leave alone: the image, the team on show and every text.
struct Snapshot {
  // Empty as long as no game is loaded.
  std::vector<std::uint8_t> image;
  int team;
  std::vector<std::string> texts;
  bool optionsVisible;
  // The defaulted comparison covers every field, so a single EXPECT_EQ detects a change in any of
  // them.
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class LoadTest : public WindowTest {
 protected:
  Snapshot current() const {
    const auto& game = form->state().game;
    std::vector<std::uint8_t> bytes;
    // Copies the bytes, so that the record taken before a load doesn't change along with the game.
    if (game) bytes.assign(game->image.bytes().begin(), game->image.bytes().end());
    return {bytes, form->state().CurrentTeam, allTexts(),
            control<QMenu>("Options1")->menuAction()->isVisible()};
  }
};

TEST_F(LoadTest, DemoLeagueShowsTeamOneWithTheMenuCaptions) {
  load(QStringLiteral(QUINTRELL_DEMO_LEAGUE));
  ASSERT_TRUE(form->state().game.has_value());
  EXPECT_EQ(form->state().CurrentTeam, 1);
  EXPECT_EQ(upDown(1)->position(), 1);
  EXPECT_EQ(form->state().SelectedSlot, 99);
  EXPECT_FALSE(form->state().Refreshing);
  for (int team = 1; team <= 66; ++team) {
    const QString caption = action(QStringLiteral("team%1").arg(team).toLatin1())->text();
    EXPECT_FALSE(caption.isEmpty()) << team;
    EXPECT_EQ(caption, caption.trimmed()) << team;
  }
  EXPECT_EQ(edit(1)->text(), action("team1")->text());
  // Directly after a load the wages equal the total recorded at that load, hence exactly 100.00%.
  EXPECT_EQ(label(12),
            "All Wages: " + std::to_string(form->state().game->loadWageTotal) + " (100.00%)");
  EXPECT_TRUE(prompts.unexpected().empty());
}

struct Refusal {
  const char* name;
  std::vector<std::uint8_t> bytes;  // empty: no file at all
  const char* caption;
  std::string text;  // the whole text, or a part naming the file
};

// Runs once for each entry of Refusals(), with the helpers of LoadTest at hand.
class RefusedLoadTest : public LoadTest, public testing::WithParamInterface<Refusal> {};

std::vector<Refusal> Refusals() {
  const auto notTheGame = fixture::SnapshotBuilder().signature(0, 0).build();
  std::vector<std::uint8_t> tooShort = fixture::SnapshotBuilder().build();
  tooShort.resize(43095);  // the signature bytes are there, the rest of memory is not
  return {
      {"NotTheGame", notTheGame, "Invalid Quintrell Snapshot", "Not a Quintrell Snapshot!"},
      {"TooShort", tooShort, "Invalid Quintrell Snapshot",
       RefusalText(SnapshotRefusal::kTooShort, tooShort.size())},
      {"Missing", {}, "The Quintrell Editor", "Missing.sna"},
  };
}

TEST_P(RefusedLoadTest, ShowsWhyAndChangesNothingBeforeOrAfterAnAcceptedLoad) {
  const Refusal& refusal = GetParam();
  const QString name = QString::fromLatin1(refusal.name) + ".sna";
  // An entry without bytes gets a path but no file, which makes the missing-file case.
  const QString path = refusal.bytes.empty() ? pathOf(name) : writeFile(name, refusal.bytes);

  for (bool afterAnAcceptedLoad : {false, true}) {
    SCOPED_TRACE(afterAnAcceptedLoad ? "after a load" : "in the splash layout");
    if (afterAnAcceptedLoad) {
      load(TwoClubs("ALDERTON", "BRAXBY"));
      // Moves to team 2 first; if a refused load went back to team 1, the comparison below would
      // show it.
      upDown(1)->click(UpDown::Direction::kUp);
      ASSERT_EQ(text(1), "BRAXBY");
    }
    const Snapshot before = current();
    prompts.clearRecord();
    load(path);
    EXPECT_EQ(current(), before);
    // The record was cleared just before, so entry 0 is the open dialog and entry 1 the error box.
    ASSERT_EQ(prompts.asked().size(), 2u);
    const auto& box = prompts.asked()[1];
    EXPECT_EQ(box.kind, Kind::kError);
    EXPECT_EQ(box.caption.toStdString(), refusal.caption);
    // A search rather than an equality test, because the missing-file entry gives only the file's
    // name and not the whole message.
    EXPECT_NE(box.text.toStdString().find(refusal.text), std::string::npos)
        << box.text.toStdString();
    EXPECT_TRUE(prompts.unexpected().empty());
  }
}

// The entry's name becomes part of the test's name, where GoogleTest allows no spaces, and also
// names the file.
INSTANTIATE_TEST_SUITE_P(Files, RefusedLoadTest, testing::ValuesIn(Refusals()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LoadTest, CancelledDialogChangesNothing) {
  load(TwoClubs("ALDERTON", "BRAXBY"));
  const Snapshot before = current();
  // The cancelled answer must be set before the item is triggered, as the dialog is answered
  // during that call.
  prompts.cancel(Kind::kOpenSnapshot);
  action("LoadSnapshot1")->trigger();
  EXPECT_EQ(current(), before);
  EXPECT_EQ(prompts.asked().size(), 2u) << "only the two open dialogs";
  EXPECT_TRUE(prompts.unexpected().empty());
}

TEST_F(LoadTest, SecondLoadShowsTeamOneOfTheNewGame) {
  load(TwoClubs("ALDERTON", "BRAXBY"), "first.sna");
  // Leaves team 1, so that the return to it after the second load is a real change.
  action("team2")->trigger();
  ASSERT_EQ(form->state().CurrentTeam, 2);

  auto second = TwoClubs("CALDWICK", "DUNMORE");
  second.club(1).squad.push_back(fixture::PlayerSpec{.name = "SWEEPER", .position = 2});
  second.goldenBootMarker(255);
  load(second, "second.sna");
  EXPECT_EQ(form->state().CurrentTeam, 1);
  EXPECT_EQ(upDown(1)->position(), 1);
  EXPECT_EQ(text(1), "CALDWICK");
  EXPECT_EQ(action("team2")->text(), "DUNMORE");
  EXPECT_EQ(text(3), "SWEEPER");
  // "(100.00%)" is nine characters long. Both shares must be measured against the new game's
  // totals, not those of the first.
  EXPECT_EQ(label(12).substr(label(12).size() - 9), "(100.00%)");
  EXPECT_EQ(label(15).substr(label(15).size() - 9), "(100.00%)");
  EXPECT_FALSE(control<QPushButton>("Button5")->isEnabled()) << "Golden Boot marker 255";
}

// The Golden Boot button follows the marker byte at every load.
TEST_F(LoadTest, GoldenBootButtonFollowsTheMarker) {
  // The three loads share one window, so the last one also shows that the button is enabled again
  // after 255 disabled it.
  for (const auto& [marker, enabled] : {std::pair{0, true}, {255, false}, {254, true}}) {
    auto builder = TwoClubs("ALDERTON", "BRAXBY");
    builder.goldenBootMarker(static_cast<std::uint8_t>(marker));
    load(builder);
    EXPECT_EQ(control<QPushButton>("Button5")->isEnabled(), enabled) << marker;
  }
}

TEST_F(LoadTest, ALongerFileIsTakenAsItsFirst49179Bytes) {
  auto bytes = TwoClubs("ALDERTON", "BRAXBY").build();
  // Copied before the 300 filler bytes are appended, as the expected content of the image.
  const std::vector<std::uint8_t> snapshot = bytes;
  bytes.resize(bytes.size() + 300, 0x5A);
  load(writeFile("long.sna", bytes));
  ASSERT_TRUE(form->state().game.has_value());
  EXPECT_EQ(std::vector<std::uint8_t>(image().bytes().begin(), image().bytes().end()), snapshot);
}

}  // namespace
}  // namespace quintrell::editor
