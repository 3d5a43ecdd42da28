// The Quintrell Editor — the window over damaged snapshots: every club, every list with its
// header clicks and hover reports, every league table, and looking writes nothing.
#include <QCheckBox>
#include <QMenu>
#include <QTest>
#include <functional>
#include <random>

#include "hints/hint_window.h"
#include "image/packed_text.h"
#include "qt_locale.h"
#include "report_window.h"
#include "reports/hints.h"
#include "reports/league_table.h"
#include "reports/rankings.h"
#include "reports/team_view.h"
#include "text_codec.h"
#include "window/window_layout.h"

namespace quintrell::editor {
namespace {

using fixture::SnapshotBuilder;

struct Damage {
  const char* name;
  std::function<std::vector<std::uint8_t>()> bytes;
};

void PrintTo(const Damage& damage, std::ostream* os) {
  *os << damage.name;
}

std::size_t OffsetOf(Address address) {
  return address - map::kOffsetBase;
}

Address SlotAddress(int team, int slot) {
  return SnapshotBuilder::teamRecordAddress(team) + team_record::kSquad +
         2 * static_cast<Address>(slot);
}

Address TeamEntry(int team) {
  return map::kTeamPointerTable + 2 * static_cast<Address>(team - 1);
}

std::vector<int> FilledSlots(SnapshotBuilder& b, int team) {
  std::vector<int> filled;
  const auto& squad = b.club(team).squad;
  for (std::size_t s = 0; s < squad.size(); ++s) {
    if (squad[s]) filled.push_back(static_cast<int>(s));
  }
  return filled;
}

Address PlayerOf(SnapshotBuilder& b, int team, int nth) {
  return b.playerAddress(team, FilledSlots(b, team).at(static_cast<std::size_t>(nth)));
}

// Writes `pointers` over the team's first filled squad slots, in order.
void PokeSquad(SnapshotBuilder& b, int team, std::initializer_list<Address> pointers) {
  const std::vector<int> filled = FilledSlots(b, team);
  std::size_t i = 0;
  for (const Address pointer : pointers) {
    b.poke16(SlotAddress(team, filled.at(i++)), static_cast<std::uint16_t>(pointer));
  }
}

// The status byte of the team's nth player: after the length byte and the packed name.
Address StatusOf(SnapshotBuilder& b, int team, int nth) {
  const int slot = FilledSlots(b, team).at(static_cast<std::size_t>(nth));
  const auto& name = b.club(team).squad[static_cast<std::size_t>(slot)]->name;
  return b.playerAddress(team, slot) +
         static_cast<Address>(PackedLength(static_cast<int>(name.size()))) + player_record::kStatus;
}

Address HighestPlayer(SnapshotBuilder& b) {
  Address highest = 0;
  for (int team = 1; team <= map::kTeams; ++team) {
    for (const int slot : FilledSlots(b, team)) {
      highest = std::max(highest, b.playerAddress(team, slot));
    }
  }
  return highest;
}

Damage Demo(const char* name, std::function<void(SnapshotBuilder&)> damage) {
  return {name, [damage = std::move(damage)] {
            SnapshotBuilder b = fixture::DemoLeague();
            damage(b);
            return b.build();
          }};
}

// Bytes at random, with the signature that makes the load accept them.
Damage RandomBytes(const char* name, std::uint32_t seed) {
  return {name, [seed] {
            std::mt19937 random(seed);
            std::vector<std::uint8_t> bytes(map::kSnapshotSize);
            for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
            bytes[OffsetOf(map::kSignatureM)] = map::kSignatureMValue;
            bytes[OffsetOf(map::kSignatureA)] = map::kSignatureAValue;
            return bytes;
          }};
}

// The demo league with 40 bytes at random over its team pointer table, team records and pool.
Damage RandomTables(const char* name, std::uint32_t seed) {
  return {name, [seed] {
            std::vector<std::uint8_t> bytes = fixture::DemoLeague().build();
            std::mt19937 random(seed);
            std::uniform_int_distribution<Address> where(map::kTeamPointerTable,
                                                         map::kPlayerPoolEnd);
            for (int i = 0; i < 40; ++i) {
              bytes[OffsetOf(where(random))] = static_cast<std::uint8_t>(random());
            }
            return bytes;
          }};
}

std::vector<Damage> Damages() {
  return {
      Demo("SquadPointersBelowMemory",
           [](SnapshotBuilder& b) {
             PokeSquad(b, 1, {0x0001, 0x2000, 0x3FFC, 0x3FFF});
           }),
      Demo("SquadPointersAcrossTheEndOfMemory",
           [](SnapshotBuilder& b) {
             // 0xFFF5 names 8 bytes and runs past 0xFFFF; 0xFFFA is a whole record of an empty
             // name at position 3, above the pool's end.
             PokeSquad(b, 2, {0xFFFF, 0xFFFC, 0xFFF5, 0xFFFA});
             b.poke(0xFFF5, 8).poke(0xFFFA, 0).poke(0xFFFB, 3);
           }),
      Demo("SquadPointersIntoOtherRecords",
           [](SnapshotBuilder& b) {
             PokeSquad(b, 3,
                       {PlayerOf(b, 3, 0) + 1, PlayerOf(b, 4, 0) + 3,
                        SnapshotBuilder::teamRecordAddress(5), map::kTeamPointerTable});
             PokeSquad(b, 4, {PlayerOf(b, 3, 1)});
           }),
      Demo("SquadPointersAboveThePool",
           [](SnapshotBuilder& b) {
             // A record from the pool's last bytes on past its end, and records in the game's
             // code, its scout texts and its signature.
             PokeSquad(b, 45,
                       {map::kPlayerPoolEnd - 2, map::kPlayerPoolEnd + 1,
                        map::kJobOfferRepairMarker, map::kScoutTextsFirst, map::kSignatureM});
           }),
      Demo("EverySlotHoldsOneRecord",
           [](SnapshotBuilder& b) {
             const Address record = PlayerOf(b, 1, 0);
             for (int team = 1; team <= map::kTeams; ++team) {
               for (int slot = 0; slot < map::kSquadSlots; ++slot) {
                 b.poke16(SlotAddress(team, slot), static_cast<std::uint16_t>(record));
               }
             }
           }),
      Demo("TeamPointersOutsideMemory",
           [](SnapshotBuilder& b) {
             // Team 23's record starts inside memory and ends past it; it is also the managed
             // club, with a rating that the first display rounds.
             b.poke16(TeamEntry(1), 0x0000).poke16(TeamEntry(2), 0x3FF0);
             b.poke16(TeamEntry(23), 0xFFF0).poke16(TeamEntry(66), 0xFFFF);
             b.managedTeam(23).managerRating(32768);
           }),
      Demo("TeamPointersDuplicated",
           [](SnapshotBuilder& b) {
             const auto first = static_cast<std::uint16_t>(SnapshotBuilder::teamRecordAddress(1));
             b.poke16(TeamEntry(2), first).poke16(TeamEntry(23), first);
             const auto third = static_cast<std::uint16_t>(SnapshotBuilder::teamRecordAddress(45));
             for (int team = 46; team <= 66; ++team) b.poke16(TeamEntry(team), third);
           }),
      Demo("TeamPointersIntoTheScoutTextsThePoolAndTheTable",
           [](SnapshotBuilder& b) {
             b.poke16(TeamEntry(1), map::kScoutTextsFirst)
                 .poke16(TeamEntry(30), map::kScoutTextsLast)
                 .poke16(TeamEntry(50), static_cast<std::uint16_t>(b.poolStart()))
                 .poke16(TeamEntry(60), map::kTeamPointerTable);
           }),
      Demo("NameLengthsZeroAnd255",
           [](SnapshotBuilder& b) {
             b.poke(PlayerOf(b, 1, 0), 0).poke(PlayerOf(b, 1, 1), 255);
             b.poke(PlayerOf(b, 10, 0), 255).poke(HighestPlayer(b), 255);
           }),
      Demo("PositionCodesOfNoGroup",
           [](SnapshotBuilder& b) {
             const std::uint8_t statuses[] = {0x00, 0x0C, 0x4D, 0x8E, 0xCF, 0xFF};
             for (int nth = 0; nth < 6; ++nth) b.poke(StatusOf(b, 1, nth), statuses[nth]);
           }),
      Demo("EveryClubAtPositionZero",
           [](SnapshotBuilder& b) {
             for (int team = 1; team <= map::kTeams; ++team) b.club(team).leaguePosition = 0;
           }),
      Demo("EveryClubAtPositionFive",
           [](SnapshotBuilder& b) {
             for (int team = 1; team <= map::kTeams; ++team) b.club(team).leaguePosition = 5;
           }),
      Demo("DivisionsAndPositionsOutOfPlace",
           [](SnapshotBuilder& b) {
             // Division 1's clubs claim no division, division 2's claim division 3, which then
             // holds every position twice; a few positions lie beyond the table.
             for (int team = 1; team <= 22; ++team) b.club(team).divisionBits = 0;
             for (int team = 23; team <= 44; ++team) b.club(team).divisionBits = 3;
             b.club(45).leaguePosition = 23;
             b.club(46).leaguePosition = 63;
           }),
      Demo("ElementsZero",
           [](SnapshotBuilder& b) {
             for (int d = 1; d <= 3; ++d) {
               b.wageElements(d, {0, 0, 0, 0}).valuationElements(d, {0, 0, 0, 0});
             }
           }),
      Demo("ElementsCrossed",
           [](SnapshotBuilder& b) {
             for (int d = 1; d <= 3; ++d) {
               b.wageElements(d, {200, 100, 50, 1}).valuationElements(d, {2500, 10, 2000, 5});
             }
           }),
      Demo("ElementsAboveRange",
           [](SnapshotBuilder& b) {
             for (int d = 1; d <= 3; ++d) {
               b.wageElements(d, {255, 255, 255, 255})
                   .valuationElements(d, {2501, 30000, 65535, 65535});
             }
           }),
      Demo("CapacityGateAndBalanceAtTheirEnds",
           [](SnapshotBuilder& b) {
             for (int team = 1; team <= map::kTeams; ++team) {
               fixture::ClubSpec& club = b.club(team);
               const bool odd = team % 2 != 0;
               club.capacity = odd ? 0 : 255;
               club.averageGate = odd ? 0 : 0xFFFF;
               club.balance = odd ? 0 : 0xFFFFFF;
             }
           }),
      Demo("ManagedTeam200", [](SnapshotBuilder& b) { b.managedTeam(200).managerRating(65535); }),
      Demo("GoldenBootMarker255", [](SnapshotBuilder& b) { b.goldenBootMarker(255); }),
      Demo("ScoutTextsPastTheirNeighbours",
           [](SnapshotBuilder& b) {
             const std::uint8_t lengths[] = {255, 0, 25, 24};
             std::size_t i = 0;
             for (const Address text : fixture::ScoutTextAddresses()) {
               b.poke(text, lengths[i++ % 4]);
             }
           }),
      RandomBytes("RandomBytes1", 1),
      RandomBytes("RandomBytes2", 2),
      RandomBytes("RandomBytes3", 3),
      RandomTables("RandomTables1", 11),
      RandomTables("RandomTables2", 12),
  };
}

class DamagedWindowTest : public ReportWindowTest, public testing::WithParamInterface<Damage> {
 protected:
  [[nodiscard]] const Game& game() const { return *form->state().game; }
  [[nodiscard]] HintWindow* hintWindow() const {
    return form->findChild<HintWindow*>("HintWindow");
  }
  [[nodiscard]] QAction* teamItem(int team) const {
    return action(QStringLiteral("team%1").arg(team).toLatin1().constData());
  }

  // The arrows, the current team and every box agree with the core's view of that club.
  void expectTeamOnShow(int team) const {
    ASSERT_EQ(form->state().CurrentTeam, team);
    ASSERT_EQ(upDown(1)->position(), team);
    EXPECT_EQ(edit(1)->text(), teamItem(team)->text());
    const TeamView view = ShowTeam(game(), team, locale);
    std::vector<QString> shown, expected;
    for (int number = 1; number <= 87; ++number) {
      shown.push_back(edit(number)->text());
      expected.push_back(FromCp1252(view.edit[static_cast<std::size_t>(number)]));
    }
    EXPECT_EQ(shown, expected) << "team " << team;
  }

  void clickTeamArrow(bool up, int expectedTeam) {
    clickArrow(upDown(1), up);
    expectTeamOnShow(expectedTeam);
  }

  // Every club through its Teams menu item, and the arrows at both ends of their range. A click
  // on an arrow paints the whole window, which takes long enough under the sanitizers that the
  // arrows step through a few clubs only.
  void viewEveryClub() {
    expectTeamOnShow(1);
    clickTeamArrow(false, 1);
    clickTeamArrow(true, 2);
    for (int team = 1; team <= map::kTeams; ++team) {
      teamItem(team)->trigger();
      expectTeamOnShow(team);
    }
    clickTeamArrow(true, 66);
    clickTeamArrow(false, 65);
    teamItem(1)->trigger();
  }

  // Every cell of a row, the pointer moved over it; a cell with a report shows it.
  void hoverRow(const RankingsList& expected, int row) {
    ReportListView* list = rankings();
    for (int column = 0; column < columnCount(list); ++column) {
      QTest::mouseMove(list->viewport(), rowPoint(list, row, column));
      const std::optional<std::string> report = HoverReport(game(), expected, row, column, locale);
      if (!report || report->empty()) continue;
      ASSERT_TRUE(hintWindow() != nullptr && hintWindow()->isVisible())
          << "row " << row << " column " << column;
      EXPECT_EQ(hintWindow()->text(), FromCp1252(*report).replace('\r', '\n'))
          << "row " << row << " column " << column;
    }
  }

  // Sorted by every column in turn, then every cell of the first two and the last two rows
  // hovered. Hovering every row of a list of a thousand players would take minutes under the
  // sanitizers: each report scans the whole league.
  void viewRankings(int buttonNumber, RankingsMode mode) {
    if (!button(buttonNumber)->isEnabled()) return;
    open(buttonNumber);
    ReportListView* list = rankings();
    RankingsList expected = OpenRankingsList(game(), mode, locale);
    for (int column = 0; column < columnCount(list); ++column) {
      clickHeader(list, column);
      RankingsColumnClick(expected, column, locale);
    }
    EXPECT_EQ(shownRows(list), asShown(expected.rows));
    const int rows = rowCount(list);
    constexpr int kSample = 2;
    for (int row = 0; row < std::min(kSample, rows); ++row) hoverRow(expected, row);
    QTest::keyClick(list, Qt::Key_End);
    for (int row = std::max(kSample, rows - kSample); row < rows; ++row) hoverRow(expected, row);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(isOpen(list));
    EXPECT_FALSE(hintWindow() != nullptr && hintWindow()->isVisible());
  }

  void viewLeagueTables() {
    for (int division = 1; division <= map::kDivisions; ++division) {
      action(QStringLiteral("Division%1").arg(division).toLatin1().constData())->trigger();
      ReportListView* table = leagueTable();
      ASSERT_TRUE(isOpen(table)) << "division " << division;
      EXPECT_LE(rowCount(table), map::kTeamsPerDivision);
      EXPECT_EQ(shownRows(table), asShown(ShowLeagueTable(game(), 64 * division).rows));
      QTest::keyClick(table, Qt::Key_Escape);
      EXPECT_FALSE(isOpen(table));
    }
  }

  void expectEditingLayout() const {
    EXPECT_EQ(form->centralWidget()->size(), ClientSize(kEditingOuterSize));
    EXPECT_FALSE(control<QLabel>("Image1")->isVisible());
    for (const char* menu : {"File1", "Options1"}) {
      EXPECT_TRUE(control<QMenu>(menu)->menuAction()->isVisible()) << menu;
      EXPECT_TRUE(control<QMenu>(menu)->menuAction()->isEnabled()) << menu;
    }
    EXPECT_TRUE(edit(1)->isVisible());
    EXPECT_TRUE(edit(1)->isEnabled());
    EXPECT_FALSE(isOpen(rankings()));
    EXPECT_FALSE(isOpen(leagueTable()));
    EXPECT_EQ(button(5)->isEnabled(), image().byteOr0(map::kGoldenBootMarker) != 255);
  }

  const QtLocale locale;
};

// The addresses whose bytes differ, the first few of them.
std::vector<Address> Changed(const GameImage& before, const GameImage& after) {
  std::vector<Address> changed;
  for (Address address = map::kFirstRamAddress; address <= map::kLastRamAddress; ++address) {
    if (before.byteAt(address) != after.byteAt(address) && changed.size() < 8) {
      changed.push_back(address);
    }
  }
  return changed;
}

// The file as the window must hold it after the load: the display of team 1 stores the rating
// rounded down to a whole percent while a club is managed, and writes nothing else.
GameImage AsLoaded(const std::vector<std::uint8_t>& file) {
  GameImage image = *GameImage::FromBytes(file);
  const int managed = image.byteOr0(map::kManagedTeam);
  const int rating = image.wordOr0(map::kManagerRating);
  if (managed >= 1 && managed <= map::kTeams && rating >= map::kRatingScale) {
    EXPECT_TRUE(
        image.setWord(map::kManagerRating,
                      static_cast<std::uint16_t>(rating / map::kRatingScale * map::kRatingScale)));
  }
  return image;
}

TEST_P(DamagedWindowTest, EveryViewOpensAndClosesAndLookingWritesNothing) {
  const std::vector<std::uint8_t> file = GetParam().bytes();
  load(writeFile("damaged.sna", file));
  ASSERT_TRUE(form->state().game.has_value());
  activate();
  const GameImage asLoaded = AsLoaded(file);
  EXPECT_EQ(Changed(asLoaded, image()), std::vector<Address>{}) << "by the load";
  ASSERT_TRUE(control<QCheckBox>("CheckBox1")->isChecked());

  viewEveryClub();
  viewRankings(3, RankingsMode::kPlayers);
  viewRankings(4, RankingsMode::kTeams);
  viewRankings(5, RankingsMode::kGoldenBoot);
  viewLeagueTables();

  expectEditingLayout();
  expectTeamOnShow(1);
  EXPECT_EQ(Changed(asLoaded, image()), std::vector<Address>{}) << "by looking";
  EXPECT_TRUE(prompts.unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(Damaged, DamagedWindowTest, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace quintrell::editor
