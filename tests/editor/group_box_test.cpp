// The window's group box draws exactly what a plain group box draws, whatever its height.
#include "window/group_box.h"

#include <gtest/gtest.h>

#include <QImage>

#include "window/fonts.h"

namespace quintrell::editor {
namespace {

struct GroupBoxCase {
  const char* name;
  const char* title;
  QSize size;
  int fontPixels;
  bool checkable;
};

class GroupBoxLooksTest : public testing::TestWithParam<GroupBoxCase> {};

TEST_P(GroupBoxLooksTest, DrawsThePixelsOfAPlainGroupBox) {
  const GroupBoxCase& c = GetParam();
  QWidget parent;
  parent.resize(c.size + QSize(20, 20));
  auto* drawn = new GroupBox(QString::fromLatin1(c.title), &parent);
  QWidget plainParent;  // the same box drawn by Qt alone, in a parent of its own
  plainParent.resize(parent.size());
  auto* plain = new QGroupBox(QString::fromLatin1(c.title), &plainParent);
  for (QGroupBox* box : {static_cast<QGroupBox*>(drawn), plain}) {
    box->setGeometry(QRect(QPoint(10, 10), c.size));
    box->setFont(ArialBold(c.fontPixels));
    box->setCheckable(c.checkable);
  }
  parent.show();
  plainParent.show();
  const QImage expected = plain->grab().toImage();
  EXPECT_EQ(drawn->grab().toImage(), expected);
  // A part of the box alone, as when a window over it moves away.
  const QRect part(0, 40, c.size.width(), 50);
  EXPECT_EQ(drawn->grab(part).toImage(), plain->grab(part).toImage());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, GroupBoxLooksTest,
    testing::Values(GroupBoxCase{"WageElements", "Wage Elements", {153, 137}, 9, false},
                    GroupBoxCase{"CurrentTeamInfo", "Current Team Info.", {218, 142}, 11, false},
                    GroupBoxCase{"Short", "Short", {120, 40}, 11, false},
                    GroupBoxCase{"Tall", "Tall", {200, 400}, 13, false},
                    GroupBoxCase{"Untitled", "", {150, 200}, 11, false},
                    GroupBoxCase{"Checkable", "Checkable", {180, 220}, 11, true}),
    [](const testing::TestParamInfo<GroupBoxCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quintrell::editor
