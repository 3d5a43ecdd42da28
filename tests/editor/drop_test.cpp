// The Quintrell Editor — a snapshot dropped onto the window, and the program's icon.
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <set>

#include "desktop/editor_icon.h"
#include "reports/team_view.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

class DropTest : public WindowTest {
 protected:
  // A drag of `urls` entering `target` (the widget under the pointer, as Qt delivers it), then
  // dropped there when the drag was accepted. True when the drop was accepted; the load that
  // follows the drop has run by then.
  static bool drop(QWidget* target, const QList<QUrl>& urls) { return dropFiles(target, urls); }

  QUrl file(const QString& name, const fixture::SnapshotBuilder& builder) const {
    return QUrl::fromLocalFile(writeFile(name, builder.build()));
  }

  [[nodiscard]] std::string clubOnShow() const { return text(1); }
};

TEST_F(DropTest, OneSnapshotFileIsLoadedAsIfChosenInTheDialog) {
  QDir(folder.path()).mkdir("folder.sna");
  struct Case {
    const char* what;
    QList<QUrl> urls;
    bool loaded;
  };
  const Case cases[] = {
      {"a snapshot", {file("league.sna", Named("ROVERS"))}, true},
      {"a snapshot in capitals", {file("LEAGUE.SNA", Named("ROVERS"))}, true},
      {"another extension", {file("league.tap", Named("ROVERS"))}, false},
      {"two snapshots", {file("a.sna", Named("ROVERS")), file("b.sna", Named("CITY"))}, false},
      {"a missing file", {QUrl::fromLocalFile(pathOf("missing.sna"))}, false},
      {"a folder", {QUrl::fromLocalFile(pathOf("folder.sna"))}, false},
      {"a file elsewhere", {QUrl("https://example.invalid/league.sna")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form = std::make_unique<TForm1>(prompts);
    form->show();
    EXPECT_EQ(drop(form.get(), c.urls), c.loaded);
    EXPECT_EQ(form->state().game.has_value(), c.loaded);
    if (c.loaded) {
      EXPECT_EQ(clubOnShow(), "ROVERS");
    }
  }
  EXPECT_TRUE(prompts.asked().empty());
}

// Dropped on a box of the editing layout, the file is loaded; its name is never typed there.
TEST_F(DropTest, ADropOnABoxLoadsTheSnapshotAndTypesNothing) {
  load(Named("ROVERS"), "first.sna");
  ASSERT_TRUE(drop(edit(2), {file("second.sna", Named("CITY"))}));
  EXPECT_EQ(clubOnShow(), "CITY");
  EXPECT_EQ(image(), Named("CITY").image());
  EXPECT_EQ(form->state().CurrentTeam, 1);
  EXPECT_TRUE(prompts.unexpected().empty());
}

TEST_F(DropTest, ARefusedFileShowsTheLoadsBoxAndChangesNothing) {
  load(Named("ROVERS"), "first.sna");
  const GameImage before = image();
  prompts.clearRecord();
  EXPECT_TRUE(drop(form.get(), {file("other.sna", Named("CITY").signature(0, 0))}));
  ASSERT_EQ(prompts.asked().size(), 1u);
  EXPECT_EQ(prompts.asked()[0].kind, Kind::kError);
  EXPECT_EQ(prompts.asked()[0].caption, "Invalid Quintrell Snapshot");
  EXPECT_EQ(prompts.asked()[0].text, "Not a Quintrell Snapshot!");
  EXPECT_EQ(image(), before);
  EXPECT_EQ(clubOnShow(), "ROVERS");
}

TEST_F(DropTest, NothingIsTakenWhileAListLiesOverTheWindow) {
  load(Named("ROVERS"), "first.sna");
  const QUrl second = file("second.sna", Named("CITY"));
  activate();
  QTest::mouseClick(control<QPushButton>("Button3"), Qt::LeftButton);
  auto* list = control<QWidget>("RankingsList");
  ASSERT_TRUE(list != nullptr && list->isVisible());
  for (QWidget* target : {list, static_cast<QWidget*>(form.get())}) {
    EXPECT_FALSE(drop(target, {second}));
  }
  EXPECT_EQ(clubOnShow(), "ROVERS");
  QTest::keyClick(list, Qt::Key_Escape);
  ASSERT_FALSE(list->isVisible());
  EXPECT_TRUE(drop(form.get(), {second}));
  EXPECT_EQ(clubOnShow(), "CITY");
}

// Every size keeps the Spectrum's rule: the 16 display colours, one ink and one paper of the
// same brightness in each 8 × 8 cell of the design.
TEST(EditorIcon, EverySizeHoldsOneInkAndOnePaperInEachCell) {
  QList<QRgb> palette;
  for (int index = 0; index < 16; ++index) {
    const Rgb colour = ZxPalette(index);
    palette.append(qRgb(colour.red, colour.green, colour.blue));
  }
  for (int size : kIconSizes) {
    SCOPED_TRACE(size);
    const QImage icon = PaintEditorIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    ASSERT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_EQ(icon.colorTable(), palette);
    const int cell = 8 * (size % 32 == 0 ? size / 32 : size / 16);
    for (int top = 0; top < size; top += cell) {
      for (int left = 0; left < size; left += cell) {
        std::set<int> colours;
        for (int y = top; y < top + cell; ++y) {
          for (int x = left; x < left + cell; ++x) colours.insert(icon.pixelIndex(x, y));
        }
        EXPECT_LE(colours.size(), 2u) << left << "," << top;
        EXPECT_EQ(*colours.begin() >= 8, *colours.rbegin() >= 8) << left << "," << top;
      }
    }
  }
  EXPECT_TRUE(PaintEditorIcon(24).isNull());
  EXPECT_EQ(EditorIcon().availableSizes().size(), static_cast<qsizetype>(kIconSizes.size()));
}

// The window's icon is drawn only when a size of it is first asked for, and is then the drawing.
TEST(EditorIcon, TheWindowsIconIsTheDrawingOfEachSize) {
  const QIcon icon = EditorIcon();
  for (int size : kIconSizes) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    const QImage expected = QPixmap::fromImage(PaintEditorIcon(size)).toImage();
    EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage(), expected);
  }
}

}  // namespace
}  // namespace quintrell::editor
