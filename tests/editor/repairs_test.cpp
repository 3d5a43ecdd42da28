// The Quintrell Editor — the Fixes menu: marks read at every load, each choice turns one over.
#include "editing/repairs.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "window_fixture.h"

namespace quintrell::editor {
namespace {

struct Item {
  const char* name;
  Qt::Key accessKey;  // in the Fixes menu
  Repair repair;
};
constexpr Item kItems[] = {{"RepairPrinting1", Qt::Key_R, Repair::kPrinting},
                           {"RepairJobOffer1", Qt::Key_E, Repair::kJobOffer},
                           {"Spellingmistakes1", Qt::Key_P, Repair::kSpelling}};

// The builder stores every repair byte unrepaired; `pokes` are laid over them.
fixture::SnapshotBuilder RepairLeague(std::vector<std::pair<Address, std::uint8_t>> pokes = {}) {
  fixture::SnapshotBuilder b;
  for (const auto& [address, value] : pokes) b.poke(address, value);
  return b;
}

class RepairsTest : public WindowTest {
 protected:
  void SetUp() override {
    load(RepairLeague());
    activate();
  }
  [[nodiscard]] std::array<bool, 3> marks() const {
    return {action(kItems[0].name)->isChecked(), action(kItems[1].name)->isChecked(),
            action(kItems[2].name)->isChecked()};
  }
  // Alt+O, F and the item's access key, from the club name box.
  void choose(const Item& item) {
    QTest::mouseClick(edit(1), Qt::LeftButton);
    QTest::keyClick(edit(1), Qt::Key_O, Qt::AltModifier);
    auto* options = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(options, nullptr);
    QTest::keyClick(options, Qt::Key_F);
    auto* fixes = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(fixes, nullptr);
    ASSERT_EQ(fixes->objectName(), "Fixes1");
    QTest::keyClick(fixes, item.accessKey);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  // True when every byte of the repair holds its repaired value, false when every one holds
  // its unrepaired value; nullopt for anything else.
  [[nodiscard]] std::optional<bool> repaired(Repair repair) const {
    bool all = true, none = true;
    for (const RepairByte& byte : RepairBytes(repair)) {
      const std::uint8_t value = image().byteOr0(byte.address);
      all = all && value == byte.repaired;
      none = none && value == byte.unrepaired;
    }
    if (all == none) return std::nullopt;
    return all;
  }
  [[nodiscard]] std::vector<std::uint8_t> imageBytes() const {
    return {image().bytes().begin(), image().bytes().end()};
  }
};

// Only a marker's repaired value marks its item; the repair's other bytes are not looked at.
TEST_F(RepairsTest, EachLoadMarksTheItemsFromTheMarkerBytes) {
  struct Case {
    const char* title;
    std::vector<std::pair<Address, std::uint8_t>> pokes;
    std::array<bool, 3> marks;
  };
  const Case cases[] = {
      {"unrepaired", {}, {false, false, false}},
      {"printing", {{0x5E65, 0x21}}, {true, false, false}},
      {"job offer, marker only", {{0xA613, 0x24}}, {false, true, false}},
      {"spelling", {{0xCFFE, 0x45}}, {false, false, true}},
      {"all", {{0x5E65, 0x21}, {0xA613, 0x24}, {0xCFFE, 0x45}}, {true, true, true}},
      {"foreign markers", {{0x5E65, 0x99}, {0xA613, 0x00}, {0xCFFE, 0x53}}, {false, false, false}},
      {"repaired but for the markers",
       {{0x5E65, 0x20}, {0xA618, 0x78}, {0xA619, 0xD6}, {0xA61A, 0x40}, {0xEF51, 0x53}},
       {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    load(RepairLeague(c.pokes));
    EXPECT_EQ(marks(), c.marks);
  }
  load(RepairLeague());
  EXPECT_EQ(marks(), (std::array{false, false, false})) << "a later load clears the marks";
}

// Each choice writes every byte of the repair, whatever they held, and turns the one mark
// over; nothing else changes.
TEST_F(RepairsTest, EachChoiceTurnsItsRepairOver) {
  struct Case {
    const char* title;
    std::vector<std::pair<Address, std::uint8_t>> pokes;
    std::size_t item;
    bool markedAtLoad;
  };
  const Case cases[] = {
      {"printing unrepaired", {}, 0, false},
      {"printing repaired", {{0x5E65, 0x21}}, 0, true},
      {"printing foreign", {{0x5E65, 0x99}}, 0, false},
      {"job offer unrepaired", {}, 1, false},
      {"job offer marker only", {{0xA613, 0x24}, {0xA619, 0x55}}, 1, true},
      {"spelling unrepaired", {}, 2, false},
      {"spelling marker only, one byte foreign", {{0xCFFE, 0x45}, {0xCC35, 0x77}}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    load(RepairLeague(c.pokes));
    const Item& item = kItems[c.item];
    ASSERT_EQ(action(item.name)->isChecked(), c.markedAtLoad);
    const std::vector<std::string> texts = allTexts();
    bool marked = c.markedAtLoad;
    for (int choice = 1; choice <= 2; ++choice) {
      SCOPED_TRACE(choice);
      choose(item);
      marked = !marked;
      std::array<bool, 3> expected{};
      expected[c.item] = marked;
      EXPECT_EQ(marks(), expected);
      EXPECT_EQ(repaired(item.repair), marked);
      EXPECT_EQ(allTexts(), texts);
    }
  }
}

TEST_F(RepairsTest, OnlyTheChosenRepairsBytesAreWritten) {
  auto expected = imageBytes();
  for (const RepairByte& byte : RepairBytes(Repair::kJobOffer)) {
    expected[byte.address - map::kOffsetBase] = byte.repaired;
  }
  choose(kItems[1]);
  EXPECT_EQ(imageBytes(), expected);
}

TEST_F(RepairsTest, ASavedRepairIsMarkedWhenLoadedAgain) {
  choose(kItems[2]);
  choose(kItems[0]);
  choose(kItems[0]);
  const QString saved = pathOf("repaired.sna");
  prompts.choosePath(Kind::kSaveSnapshot, saved);
  QTest::keyClick(edit(1), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(readFile(saved), imageBytes());

  load(RepairLeague());
  ASSERT_EQ(marks(), (std::array{false, false, false}));
  load(saved);
  EXPECT_EQ(marks(), (std::array{false, false, true}));
  EXPECT_EQ(repaired(Repair::kSpelling), true);
  EXPECT_EQ(repaired(Repair::kPrinting), false);
}

}  // namespace
}  // namespace quintrell::editor
