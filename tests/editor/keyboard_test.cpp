// The Quintrell Editor — the keyboard: what typed characters reach the boxes, Ctrl and Alt
// combinations, and the menus' access keys.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "window_fixture.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// The expected texts and numbers in the tests below come from these values: box 1 shows ASHFORD,
// box 2 BROWN, box 65 the strength 17, box 21 the gate 900, and box 64 the rating. A rating is
// stored as the shown number times 655, so 50 is the word 32750. Change a value here and the tests
// that spell it out must change too.
fixture::SnapshotBuilder KeyboardLeague() {
  fixture::SnapshotBuilder b;
  b.bytesFree(40).managedTeam(1).managerRating(50 * 655);
  auto& one = b.club(1);
  one.name = "ASHFORD";
  one.balance = 5000;
  one.averageGate = 900;
  one.squad = {PlayerSpec{.name = "BROWN", .position = 4, .strength = 17}};
  return b;
}

// Types one character as a key of its own, whatever keyboard would type it.
void TypeCharacter(QWidget* box, QChar c) {
  // Qt's codes for Latin letters are the code points of the capitals, so "x" goes out as key 0x58
  // with the text "x". The text alone tells small letters from capitals, as no Shift is reported
  // for either.
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c),
                      Qt::NoModifier);
}

class KeyboardTest : public WindowTest {
 protected:
  // GoogleTest makes a new fixture and runs this before each test, so one test's edits do not
  // reach the next. A test that needs the first state back halfway through repeats both calls.
  void SetUp() override {
    load(KeyboardLeague());
    activate();
  }
  // Returns a copy, so bytes taken before the typing can still be compared after the image itself
  // has changed.
  [[nodiscard]] std::vector<std::uint8_t> imageBytes() const {
    return {image().bytes().begin(), image().bytes().end()};
  }
};

// A key event carries a key code and a text, and the two need not agree: the last entry below
// sends the code of Q with a control character as its text. The text is UTF-8 and is decoded when
// sent; the name is for failure messages.
struct NamedKey {
  const char* name;
  Qt::Key key;
  const char* text;
};

// Keys that type a character the boxes refuse: nothing reaches any box, nothing changes.
constexpr NamedKey kRefusedByAll[] = {{"Enter", Qt::Key_Return, "\r"},
                                      {"keypad Enter", Qt::Key_Enter, "\r"},
                                      {"Escape", Qt::Key_Escape, "\x1b"},
                                      {"&", Qt::Key_Ampersand, "&"},
                                      {"!", Qt::Key_Exclam, "!"},
                                      {"/", Qt::Key_Slash, "/"},
                                      {"[", Qt::Key_BracketLeft, "["},
                                      {"_", Qt::Key_Underscore, "_"},
                                      {"pound", Qt::Key_sterling, "\u00A3"},
                                      {"e acute", Qt::Key_Eacute, "\u00E9"},
                                      {"Ctrl+Q as a character", Qt::Key_Q, "\x11"}};

TEST_F(KeyboardTest, EveryBoxDiscardsWhatItsFilterRefuses) {
  // Boxes that share one filter, with the keys this filter refuses beyond those in kRefusedByAll.
  struct Family {
    std::vector<int> boxes;
    std::vector<NamedKey> alsoRefused;
  };
  // The digit boxes are four single ones and two columns of 18 rows: row 0 adds boxes 22 and 65,
  // row 17 adds 39 and 82, which makes 40 in all. The name boxes are 1 to 19.
  std::vector<int> names, digits = {21, 63, 64, 83};
  for (int n = 1; n <= 19; ++n) names.push_back(n);
  for (int row = 0; row < 18; ++row) digits.insert(digits.end(), {22 + row, 65 + row});
  // Space, "-", "." and "]" stand in the digit list and not in the shared one because the name
  // boxes accept them, as the next test shows.
  const Family families[] = {{names, {{"0", Qt::Key_0, "0"}, {"9", Qt::Key_9, "9"}}},
                             {digits,
                              {{"a", Qt::Key_A, "a"},
                               {"Z", Qt::Key_Z, "Z"},
                               {"space", Qt::Key_Space, " "},
                               {"-", Qt::Key_Minus, "-"},
                               {"+", Qt::Key_Plus, "+"},
                               {".", Qt::Key_Period, "."},
                               {"]", Qt::Key_BracketRight, "]"}}}};
  // Both the image and the texts are recorded once, before any key, so a change made through one
  // box and seen in a later one is still caught. The texts are indexed by box number.
  const auto before = imageBytes();
  const std::vector<std::string> texts = allTexts();
  for (const Family& family : families) {
    // The list is built anew for each family: 11 shared keys and 2 more make 13 for the names, 11
    // and 7 make 18 for the digits.
    std::vector<NamedKey> refused(std::begin(kRefusedByAll), std::end(kRefusedByAll));
    refused.insert(refused.end(), family.alsoRefused.begin(), family.alsoRefused.end());
    for (int number : family.boxes) {
      // The click gives the box the focus, and End leaves the caret after the text with nothing
      // selected, so a character let through would be added to the text and not replace it.
      QTest::mouseClick(edit(number), Qt::LeftButton);
      QTest::keyClick(edit(number), Qt::Key_End);
      for (const NamedKey& key : refused) {
        // The event is built by hand so that its text is exactly the one listed, whatever Qt would
        // have derived from the key code.
        QTest::sendKeyEvent(QTest::Click, edit(number), key.key, QString::fromUtf8(key.text),
                            Qt::NoModifier);
        // Checked after each key, so the first failure names the key that got through; later keys
        // in that box then fail as well, because the text is not put back.
        EXPECT_EQ(text(number), texts[number]) << "Edit" << number << " took " << key.name;
      }
    }
  }
  // Catches a key that altered the stored game while the box went on showing its old text.
  EXPECT_EQ(imageBytes(), before);
}

TEST_F(KeyboardTest, NameBoxesTakeLettersAndTheNameSigns) {
  struct Case {
    int box;
    const char* shown;
  };
  // Typed: "x", "y", Backspace, then space ' - . ] ` and "z". A player's box keeps what was
  // typed; the club's box shows the name as stored, the two pound keys as "£".
  for (const Case& c : {Case{2, "x '-.]`z"}, Case{1, "X '-.\xC2\xA3\xC2\xA3Z"}}) {
    // The old name is selected first, so the first letter replaces it. "x" and "y" less one
    // Backspace leave "x", and the seven characters that follow complete the expected text. The
    // expected pound signs are the UTF-8 bytes C2 A3.
    selectAll(edit(c.box));
    for (const QChar ch : QStringLiteral("xy")) TypeCharacter(edit(c.box), ch);
    QTest::keyClick(edit(c.box), Qt::Key_Backspace);
    for (const QChar ch : QStringLiteral(" '-.]`z")) TypeCharacter(edit(c.box), ch);
    EXPECT_EQ(text(c.box), c.shown) << "Edit" << c.box;
  }
}

TEST_F(KeyboardTest, DigitBoxesTakeDigitsAndBackspace) {
  // With the old number selected, "4" replaces it, "2" makes 42, Backspace leaves 4 and "3" gives
  // 43. The word in the image must follow the box: 43 * 655 = 28165.
  selectAll(edit(64));
  QTest::keyClicks(edit(64), "42");
  QTest::keyClick(edit(64), Qt::Key_Backspace);
  QTest::keyClick(edit(64), '3');
  EXPECT_EQ(text(64), "43");
  EXPECT_EQ(image().wordAt(0x62F4), 43 * 655);
}

// Keys that type nothing keep their jobs in a filtered box.
TEST_F(KeyboardTest, MovingAndDeletingKeysKeepTheirJobs) {
  QLineEdit* box = edit(2);  // BROWN
  QTest::mouseClick(box, Qt::LeftButton);
  // Home and Delete take the B off BROWN; End and Left then put the caret before the N, so X lands
  // there and gives ROWXN.
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(text(2), "ROWN");
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClick(box, 'X');
  EXPECT_EQ(text(2), "ROWXN");
  // Tab must move the focus on and leave no tab character behind in the box.
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), box);
  EXPECT_EQ(text(2), "ROWXN");
}

TEST_F(KeyboardTest, CtrlCombinationsKeepTheirJobsAndTypeNothing) {
  QLineEdit* box = edit(2);
  selectAll(box);
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "BROWN");
  pasteOver(box, QStringLiteral("GREEN"));
  EXPECT_EQ(text(2), "GREEN");
  // The undo is also what the rest of the test stands on: the checks below expect BROWN, and with
  // the paste taken back Ctrl+J goes to the open dialog with no question about changes before it.
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(2), "BROWN") << "Ctrl+Z undoes the paste";

  struct Shortcut {
    Qt::Key key;
    Kind asked;
  };
  // Ctrl+D is expected to ask for a text, since saving a data tape begins with its name box and
  // comes to the file dialog afterwards.
  for (const Shortcut& s :
       {Shortcut{Qt::Key_S, Kind::kSaveSnapshot}, Shortcut{Qt::Key_D, Kind::kText},
        Shortcut{Qt::Key_J, Kind::kOpenSnapshot}}) {
    prompts.clearRecord();
    QTest::keyClick(box, s.key, Qt::ControlModifier);
    // Comparing whole lists demands exactly one prompt. Without clearRecord() above, the prompts
    // of earlier shortcuts would still be in the list.
    EXPECT_EQ(prompts.unexpected(), std::vector<Kind>{s.asked});
    EXPECT_EQ(text(2), "BROWN");
  }
  // Windows reports AltGr as Ctrl+Alt, so both forms are pressed; neither may leave its letter or
  // digit in the box.
  for (const Qt::Key key : {Qt::Key_Q, Qt::Key_B, Qt::Key_1}) {
    QTest::keyClick(box, key, Qt::ControlModifier);
    QTest::keyClick(box, key, Qt::ControlModifier | Qt::AltModifier);
  }
  EXPECT_EQ(text(2), "BROWN");
}

// Ctrl+X over selected text is Cut: the text goes to the clipboard and the box's change
// handler takes what is left, as it takes a keystroke, with its own rules (a gate of "00" is out
// of range, and the stored gate comes back). In a box that cannot be edited there is no Cut,
// and the key does nothing: neither the text nor the clipboard changes, and the window stays.
TEST_F(KeyboardTest, CtrlXCutsTheSelectedTextThroughTheBoxsHandler) {
  // The selection starts `from` characters into the text and is `length` long. `left` is what the
  // box shows straight after the cut, `shownAgain` what it shows once it has been filled anew from
  // the game.
  struct Case {
    int box;
    int from;
    int length;
    const char* left;
    const char* cut;
    const char* shownAgain;  // after another club and this one again
  };
  // From ASHFORD, skipping 3 and taking 4 cuts FORD and leaves ASH; from 17, taking 1 leaves 7.
  // The cases share one loaded game, which works because each uses a different box.
  const Case cases[] = {{1, 3, 4, "ASH", "FORD", "ASH"},
                        {2, 0, 2, "OWN", "BR", "OWN"},
                        {65, 0, 1, "7", "1", "7"},
                        {21, 0, 1, "900", "9", "900"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    QLineEdit* box = edit(c.box);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < c.from; ++i) QTest::keyClick(box, Qt::Key_Right);
    for (int i = 0; i < c.length; ++i) QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(text(c.box), c.left);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.cut);
    // Stepping to another club and back refills the box from the stored game, so the next check is
    // about what was stored. For box 21 the two differ: "00" on the screen, 900 in the game.
    clickArrow(upDown(1), true);
    clickArrow(upDown(1), false);
    EXPECT_EQ(text(c.box), c.shownAgain);
  }
  EXPECT_EQ(WithoutAccessKey(action("team1")->text()), "ASH");

  // The cuts above have changed the game, so the part about a box that cannot be edited starts
  // from a new load.
  load(KeyboardLeague());
  activate();
  QLineEdit* wage = edit(40);
  ASSERT_TRUE(wage->isReadOnly());
  QTest::mouseClick(wage, Qt::LeftButton);
  QTest::keyClick(wage, Qt::Key_A, Qt::ControlModifier);
  ASSERT_TRUE(wage->hasSelectedText());
  const QString wageText = wage->text();
  // A known text goes on the clipboard so that a Cut or a Copy by mistake would show as its loss.
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  QTest::keyClick(wage, Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(wage->text(), wageText);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

// Ctrl+X in any box that cannot be edited, its text selected or not, does nothing at all: no
// Cut, no "Exit", no question; in a box that can be edited without a selection it is "Exit".
TEST_F(KeyboardTest, CtrlXDoesNothingInABoxThatCannotBeEdited) {
  QTest::mouseClick(edit(1), Qt::LeftButton);
  QTest::keyClick(edit(1), Qt::Key_End);
  QTest::keyClick(edit(1), Qt::Key_S);  // a change, so that "Exit" would ask
  // In the pass with `selected` false, the click drops the selection left by the pass before it.
  for (const int number : {40, 20, 58, 84, 62}) {
    for (const bool selected : {true, false}) {
      SCOPED_TRACE(testing::Message() << "Edit" << number << (selected ? " selected" : ""));
      QLineEdit* box = edit(number);
      ASSERT_TRUE(box->isReadOnly());
      QTest::mouseClick(box, Qt::LeftButton);
      if (selected) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      // Ctrl+A selects nothing in an empty box, so a selection is expected only where there is
      // text.
      ASSERT_EQ(box->hasSelectedText(), selected && !box->text().isEmpty());
      const QString before = box->text();
      prompts.clearRecord();
      QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
      EXPECT_TRUE(form->isVisible());
      EXPECT_EQ(box->text(), before);
      // With a change waiting, "Exit" would have asked about saving, so an empty record shows that
      // it did not run.
      EXPECT_TRUE(prompts.asked().empty());
    }
  }
  // The answer is set up before the key: this time "Exit" does run, and Cancel lets it end without
  // leaving.
  prompts.answerSaveChanges(SaveChangesAnswer::kCancel);
  QTest::mouseClick(edit(21), Qt::LeftButton);
  QTest::keyClick(edit(21), Qt::Key_X, Qt::ControlModifier);
  ASSERT_EQ(prompts.asked().size(), 1U);
  EXPECT_EQ(prompts.asked()[0].kind, Kind::kSaveChanges);
}

TEST_F(KeyboardTest, AltCombinationsAreAccessKeysAndTypeNothing) {
  struct Case {
    Qt::Key key;
    const char* opens;  // nullptr: no menu has this access key
  };
  const Case cases[] = {{Qt::Key_F, "File1"},
                        {Qt::Key_O, "Options1"},
                        {Qt::Key_G, nullptr},
                        {Qt::Key_2, nullptr},
                        {Qt::Key_Space, nullptr}};
  // A club's name, a player's name and a number: Alt+2 must type nothing even in box 64, which
  // takes a plain 2.
  for (const int number : {1, 2, 64}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "Edit" << number << " Alt+" << QKeySequence(c.key).toString().toStdString());
      const std::string before = text(number);
      QTest::mouseClick(edit(number), Qt::LeftButton);
      QTest::keyClick(edit(number), c.key, Qt::AltModifier);
      EXPECT_EQ(text(number), before);
      QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // With no popup open the cast gives null and the name compared is empty, which is what a
      // case without a menu expects.
      EXPECT_EQ(open ? open->objectName().toStdString() : std::string(), c.opens ? c.opens : "");
      // A menu left open would take the next case's key, so whatever Escape does not close is
      // closed directly.
      if (open) QTest::keyClick(open, Qt::Key_Escape);
      if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    }
  }
}

TEST_F(KeyboardTest, MenuItemsAnswerTheirAccessKeys) {
  QTest::mouseClick(edit(2), Qt::LeftButton);
  QTest::keyClick(edit(2), Qt::Key_O, Qt::AltModifier);
  auto* options = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(options, nullptr);
  // The letter goes to the open menu and not to the box. L opens a submenu, which becomes the
  // active popup in place of its parent; closing it may leave the parent open, hence the second
  // close.
  QTest::keyClick(options, Qt::Key_L);
  EXPECT_EQ(QApplication::activePopupWidget(), control<QMenu>("View1"));
  QApplication::activePopupWidget()->close();
  if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();

  QTest::keyClick(edit(2), Qt::Key_F, Qt::AltModifier);
  auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(file, nullptr);
  // Nothing has been typed in this test, so "Exit" has no changes to ask about and the window
  // closes at once.
  QTest::keyClick(file, Qt::Key_E);
  EXPECT_FALSE(form->isVisible()) << "Alt+F, E is Exit";
}

// Every menu and item has an underlined letter, the first one free in its menu; the Teams
// menu and everything in it keep their captions as they are.
TEST_F(KeyboardTest, AccessKeysAreTheFirstFreeLetterOfEachCaption) {
  // A letter is free when no earlier caption in the same menu has it: "Stripe 1" takes S, so
  // "Stripe 2" falls back to T, while both stripes' Ink menus may use I. Capitals and small
  // letters count as the same.
  const std::pair<const char*, const char*> menus[] = {{"File1", "&File"},
                                                       {"Options1", "&Options"},
                                                       {"eams1", "Teams"},
                                                       {"View1", "&Leagues"},
                                                       {"Fixes1", "&Fixes"},
                                                       {"Colours1", "&Colours"},
                                                       {"Stripe11", "&Stripe 1"},
                                                       {"Stripe21", "S&tripe 2"},
                                                       {"Ink1", "&Ink"},
                                                       {"Paper1", "&Paper"},
                                                       {"Ink2", "&Ink"},
                                                       {"Paper2", "&Paper"},
                                                       {"Division11", "Division 1"},
                                                       {"Division21", "Division 2"},
                                                       {"Division31", "Division 3"}};
  for (const auto& [name, caption] : menus) {
    EXPECT_EQ(control<QMenu>(name)->title().toStdString(), caption) << name;
  }
  // Three captions starting with "Repair" show the rule going further: R goes to the first, E to
  // the second and P to the third.
  const std::pair<const char*, const char*> items[] = {
      {"LoadSnapshot1", "&Load Snapshot"},
      {"SaveSnapshot1", "&Save Snapshot"},
      {"SaveDataTape1", "S&ave Data Tape"},
      {"Exit1", "&Exit"},
      {"Division1", "&Division 1"},
      {"Division2", "D&ivision 2"},
      {"Division3", "Di&vision 3"},
      {"RepairPrinting1", "&Repair Printing"},
      {"RepairJobOffer1", "R&epair Job Offer"},
      {"Spellingmistakes1", "Re&pair Spelling mistakes"}};
  for (const auto& [name, caption] : items) {
    EXPECT_EQ(action(name)->text().toStdString(), caption) << name;
  }
  // Blue comes after Bright and Black, which have B and L, so its letter is U.
  const char* colours[] = {"&Off",     "&Bright", "B&lack", "Bl&ue",   "&Red",
                           "&Magenta", "&Green",  "&Cyan",  "&Yellow", "&White"};
  // Odd n is an Ink menu and even n a Paper menu; 1 and 2 belong to the first stripe, 3 and 4 to
  // the second.
  for (int n = 1; n <= 4; ++n) {
    const QList<QAction*> list =
        control<QMenu>(n % 2 ? (n < 3 ? "Ink1" : "Ink2") : (n < 3 ? "Paper1" : "Paper2"))
            ->actions();
    // This has to stop the test on a wrong size, since the loop below indexes ten items.
    ASSERT_EQ(list.size(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list[i]->text().toStdString(), colours[i]) << n;
  }
  for (int team = 1; team <= 66; ++team) {
    const QString caption = action(QStringLiteral("team%1").arg(team).toLatin1())->text();
    EXPECT_FALSE(caption.contains(QLatin1Char('&'))) << team;
  }
}

}  // namespace
}  // namespace quintrell::editor
