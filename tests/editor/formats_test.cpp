// The Quintrell Editor — the window with .z80 and .szx games of 48K and 128K machines: opened
// from the dialog or dropped, edited, saved in the format of the name, and the .tzx data tape.
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "fixture/emulator_files.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

using fixture::Machine;
using fixture::SpectrumFile;
using Bytes = std::vector<std::uint8_t>;

// Puts one small league into snapshot files of three formats and several machines, and drives the
// editor's window over them. open() and save() queue the answer to the file dialog and then press
// its shortcut; the queueing must come first, because the dialog is answered while that key press
// is handled. facts() reads a file back through the fixture's own reader, apart from the window.
// Results are taken from the form, the files and the record of prompts, which adds up and so is
// cleared before a step whose prompts are counted.
fixture::SnapshotBuilder League() {
  fixture::SnapshotBuilder builder;
  builder.club(1).name = "ROVERS";
  builder.club(1).squad = {fixture::PlayerSpec{.name = "KEEPER", .position = 1, .strength = 80}};
  return builder;
}

// The ending alone decides, in any letter case: "out.SZX" gives kSzx, and a name with neither
// ending falls through to kSna.
SnapshotFormat FormatOf(const QString& path) {
  return path.endsWith(".z80", Qt::CaseInsensitive)   ? SnapshotFormat::kZ80
         : path.endsWith(".szx", Qt::CaseInsensitive) ? SnapshotFormat::kSzx
                                                      : SnapshotFormat::kSna;
}

class FormatsWindowTest : public WindowTest {
 protected:
  QString write(const QString& name, const SpectrumFile& file) const {
    return writeFile(name, fixture::MakeSpectrumFile(League().build(), file));
  }
  void press(Qt::Key key) {
    activate();
    QTest::keyClick(form.get(), key, Qt::ControlModifier);
  }
  void open(const QString& path) {
    prompts.choosePath(Kind::kOpenSnapshot, path);
    press(Qt::Key_J);
  }
  void save(const QString& path) {
    prompts.choosePath(Kind::kSaveSnapshot, path);
    press(Qt::Key_S);
  }
  void renameClub(const QString& name) {
    selectAll(edit(1));
    QTest::keyClicks(edit(1), name);
  }
  // The reader is picked by the file's name, not its content, and a file it cannot read gives
  // default facts.
  fixture::SnapFacts facts(const QString& path) const {
    return fixture::ReadSnapFacts(readFile(path), FormatOf(path)).value_or(fixture::SnapFacts{});
  }
};

// firstFilter follows the format the game was opened in, whatever name it is then saved under.
struct FileCase {
  const char* name;
  SpectrumFile file;
  const char* firstFilter;  // the save dialog's
};

TEST_F(FormatsWindowTest, OpensEditsAndSavesEachFormatKeepingAllTheFileHeld) {
  const FileCase cases[] = {
      {"league.z80", {Machine::k48, SnapshotFormat::kZ80}, "Z80 Snapshots (*.z80)"},
      {"league.szx", {Machine::k128, SnapshotFormat::kSzx, 3}, "SZX Snapshots (*.szx)"},
      {"league128.sna", {Machine::k128, SnapshotFormat::kSna, 4}, "Spectrum Snapshots (*.sna)"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString in = write(c.name, c.file);
    open(in);
    ASSERT_TRUE(form->state().game.has_value());
    EXPECT_EQ(text(1), "ROVERS");
    // With both ends given, std::equal compares the lengths too, so the image must be exactly
    // League's bytes whatever file or machine carried them.
    const Bytes expected = League().build();
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), image().bytes().begin(),
                           image().bytes().end()));
    renameClub("WANDERERS");
    // A copy, since it is compared after another form has taken this one's place.
    const GameImage edited = image();

    for (const char* outName : {"out.z80", "out.SZX", "out.sna"}) {
      SCOPED_TRACE(outName);
      // True for the 128K .szx going to "out.sna"; the 128K .sna may go back to .sna, and the 48K
      // game may go anywhere, which makes eight saves in all.
      const bool refused = c.file.machine != Machine::k48 &&
                           c.file.format != SnapshotFormat::kSna &&
                           FormatOf(outName) == SnapshotFormat::kSna;
      if (refused) continue;  // the next test
      prompts.clearRecord();
      save(pathOf(outName));
      ASSERT_FALSE(prompts.asked().empty());
      EXPECT_TRUE(prompts.asked()[0].text.startsWith(c.firstFilter))
          << prompts.asked()[0].text.toStdString();
      EXPECT_TRUE(prompts.unexpected().empty());

      fixture::SnapFacts before = facts(in);
      fixture::SnapFacts after = facts(pathOf(outName));
      EXPECT_EQ(after.machine, before.machine);
      EXPECT_EQ(after.registers, before.registers);
      // Pages 5 and 2 and topPage make up the 48K the processor sees, where the edited game lies,
      // so they are left out. For the .szx, with page 3 on top, pages 0, 1, 4, 6 and 7 must come
      // through unchanged.
      for (int page : {0, 1, 3, 4, 6, 7}) {
        if (page != c.file.topPage) {
          EXPECT_EQ(after.pages[page], before.pages[page]) << page;
        }
      }
      // Opened again, it is the edited game.
      auto second = std::make_unique<TForm1>(prompts);
      // A new window reads the file, so nothing left in the first can pass for what was saved. The
      // helpers work on `form`, hence the swap; the one below brings the edited window back for
      // the next name.
      std::swap(form, second);
      form->show();
      open(pathOf(outName));
      ASSERT_TRUE(form->state().game.has_value());
      EXPECT_EQ(image(), edited);
      EXPECT_EQ(text(1), "WANDERERS");
      std::swap(form, second);
      QFile::remove(pathOf(outName));
    }
  }
}

// A .sna cannot hold a 128K machine's sound chip: the save says so before anything else and
// writes nothing, an existing file included.
TEST_F(FormatsWindowTest, A128KGameFromAZ80IsNotSavedAsSna) {
  open(write("league.z80", {Machine::k128, SnapshotFormat::kZ80, 1}));
  ASSERT_TRUE(form->state().game.has_value());
  const QString old = writeFile("old.sna", {'o', 'l', 'd'});
  prompts.clearRecord();
  save(old);
  // The save dialog is the first entry and the error the second, so the refusal depends on the
  // name chosen.
  ASSERT_EQ(prompts.asked().size(), 2u);
  EXPECT_EQ(prompts.asked()[1].kind, Kind::kError);
  EXPECT_EQ(prompts.asked()[1].caption, "Error Saving Snapshot");
  EXPECT_EQ(prompts.asked()[1].text,
            "A .sna file cannot hold all that this snapshot holds, so nothing was written; save "
            "it as a .z80 or a .szx.");
  EXPECT_EQ(readFile(old), (Bytes{'o', 'l', 'd'}));
  EXPECT_TRUE(prompts.unexpected().empty());
}

TEST_F(FormatsWindowTest, ASnapshotTheEditorCannotTakeIsRefusedWithItsReason) {
  // The file is a proper .z80; what is refused is the machine's memory, after the open dialog has
  // been answered.
  open(write("small.z80", {Machine::k16, SnapshotFormat::kZ80}));
  EXPECT_FALSE(form->state().game.has_value());
  ASSERT_EQ(prompts.asked().size(), 2u);
  EXPECT_EQ(prompts.asked()[0].text.toStdString(),
            "Spectrum Snapshots (*.sna *.z80 *.szx);;Spectrum Snapshots (*.sna);;Z80 Snapshots "
            "(*.z80);;SZX Snapshots (*.szx)");
  EXPECT_EQ(prompts.asked()[1].kind, Kind::kError);
  EXPECT_EQ(prompts.asked()[1].caption, "Invalid Quintrell Snapshot");
  EXPECT_EQ(prompts.asked()[1].text,
            "The snapshot is of a 16K Spectrum; the game needs the memory of a 48K one.");
}

TEST_F(FormatsWindowTest, ADroppedZ80OrSzxLoadsLikeASna) {
  for (const char* name : {"dropped.z80", "DROPPED.SZX"}) {
    SCOPED_TRACE(name);
    // A new window for each name, so a game left by the first drop cannot satisfy the checks on
    // the second.
    form = std::make_unique<TForm1>(prompts);
    form->show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(write(name, {Machine::k128, FormatOf(name), 0}))});
    const QPoint at = form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &dropped);
    // Work the drop leaves to the event loop gets done here, before the state is read.
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->state().game.has_value());
    EXPECT_EQ(text(1), "ROVERS");
  }
  EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(FormatsWindowTest, SaveDataTapeWritesATzxForATzxName) {
  open(write("league.szx", {Machine::k48, SnapshotFormat::kSzx}));
  prompts.clearRecord();
  // The tape's text is asked for before its path, so both answers are queued.
  prompts.enterText("CUP").choosePath(Kind::kSaveTape, pathOf("cup.tzx"));
  press(Qt::Key_D);
  EXPECT_TRUE(prompts.unexpected().empty());
  const Bytes tzx = readFile(pathOf("cup.tzx"));
  // Keeps the read of the seven-byte signature within the file.
  ASSERT_GT(tzx.size(), 7u);
  EXPECT_EQ(std::string(tzx.begin(), tzx.begin() + 7), "ZXTape!");
  EXPECT_FALSE(QFile::exists(pathOf("cup.tap")));
}

}  // namespace
}  // namespace quintrell::editor
