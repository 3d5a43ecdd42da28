// The Quintrell Editor — the controls of the window, by kind and number.
#include "window/form_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "editing/limits.h"
#include "editing/names.h"
#include "window/fonts.h"
#include "window/group_box.h"
#include "window/shape.h"
#include "window/splash_picture.h"
#include "window/up_down.h"
#include "window/wrapping_button.h"

namespace quintrell::editor {
namespace {

// Constant tables describe the edit boxes, arrows, labels and buttons, and one builder for each
// table turns its entries into widgets, storing every pointer in FormControls under the control's
// own number. BuildFormControls makes the two group boxes before it runs the builders, because
// ParentOf hands them out as parents. The widgets belong to their Qt parents, and FormControls
// only points at them. Tags live apart, in one table for the whole process that SetTag writes and
// TagOf reads.
enum class Parent { kClient, kGroupBox1, kGroupBox2 };

// A family of `count` like controls numbered from `first`, one below the other `step` apart.
struct EditFamily {
  // The family takes the numbers first to first + count - 1, which index FormControls::edit
  // unchecked, so all of them must be at most numbers::kLastEdit.
  int first, count;
  // Member i sits at y + i * step: row 2 of the squad is at 35 + 2 * 27 = 89. A single box has
  // step 0.
  int x, y, width, height, step;
  int maxLength;  // 0: no limit
  bool readOnly;
  int fontPixels;
  Parent parent;
  bool taggedByRow;
};

// The step of the squad rows equals their height, so the rows touch without a gap: row 0 covers 35
// to 61 and row 1 starts at 62.
constexpr int kRowTop = 35;
constexpr int kRowHeight = 27;
constexpr int kElementTop = 24;
// Smaller than the 27 pixels of the boxes' height, so neighbouring element boxes overlap by 3
// pixels and the one created later lies on top.
constexpr int kElementStep = 24;

// The order of the entries is the order of creation, from which Qt takes the default Tab order.
// The squad columns join edge to edge: 8 + 24 = 32, 32 + 188 = 220, 220 + 34 = 254, and 254 + 42 =
// 296, where the level arrows start. A change to one width therefore moves everything to its
// right.
constexpr EditFamily kEdits[] = {
    {1, 1, 32, 8, 264, 27, 0, kClubNameBoxCharacters, false, 16, Parent::kClient, false},
    {numbers::kNameBox, numbers::kRows, 32, kRowTop, 188, kRowHeight, kRowHeight,
     kPlayerNameBoxCharacters, false, 16, Parent::kClient, true},
    {numbers::kPositionBox, numbers::kRows, 8, kRowTop, 24, kRowHeight, kRowHeight, 2, false, 16,
     Parent::kClient, true},
    {numbers::kStrengthBox, numbers::kRows, 220, kRowTop, 34, kRowHeight, kRowHeight, 3, false, 16,
     Parent::kClient, true},
    {numbers::kWageBox, numbers::kRows, 254, kRowTop, 42, kRowHeight, kRowHeight, 0, true, 16,
     Parent::kClient, true},
    {numbers::kGroundBox, 1, 443, 102, 80, 27, 0, 0, true, 16, Parent::kClient, false},
    {numbers::kGateBox, 1, 443, 129, 80, 27, 0, 5, false, 16, Parent::kClient, false},
    {numbers::kBalanceBox, 1, 443, 156, 80, 27, 0, 8, false, 16, Parent::kClient, false},
    {numbers::kWageElementBox, numbers::kElements, 20, kElementTop, 34, 27, kElementStep, 0, true,
     16, Parent::kGroupBox1, false},
    {numbers::kValuationElementBox, numbers::kElements, 78, kElementTop, 52, 27, kElementStep, 0,
     true, 16, Parent::kGroupBox1, false},
    {numbers::kManagedNameBox, 1, 24, 24, 168, 22, 0, 0, true, 11, Parent::kGroupBox2, false},
    {numbers::kManagedBalanceBox, 1, 24, 46, 121, 27, 0, 8, false, 16, Parent::kGroupBox2, false},
    {numbers::kRatingBox, 1, 24, 73, 121, 27, 0, 3, false, 16, Parent::kGroupBox2, false},
};

struct UpDownFamily {
  int first, count;
  int x, y, width, height, step;
  ValueRange range;
  int position;
  Parent parent;
  bool tagged;  // Tag = row or element
};

// Each pair stands against the right edge of its box, so the two tables must change together: 32 +
// 264 = 296 for Edit1, 443 + 80 = 523 for the ground box, 54 and 130 in the first group box, 24 +
// 168 = 192 in the second.
constexpr UpDownFamily kUpDowns[] = {
    {1, 1, 296, 8, 17, 27, 0, limits::kTeamNumber, 1, Parent::kClient, false},
    {numbers::kLevelArrows, numbers::kRows, 296, kRowTop, 17, kRowHeight, kRowHeight,
     limits::kLevelTotal, limits::kLevelTotal.first, Parent::kClient, true},
    {20, 1, 523, 102, 17, 27, 0, limits::kGroundCapacity, 1, Parent::kClient, false},
    {numbers::kWageArrows, numbers::kElements, 54, kElementTop, 17, 27, kElementStep,
     limits::kWageArrows, 1, Parent::kGroupBox1, true},
    {numbers::kValuationArrows, numbers::kElements, 130, kElementTop, 17, 27, kElementStep,
     limits::kValuationArrows, 5, Parent::kGroupBox1, true},
    {44, 1, 192, 24, 17, 22, 0, limits::kTeamNumber, limits::kTeamNumber.first, Parent::kGroupBox2,
     false},
};
constexpr int kFirstValuationArrowsStart = 6;  // UpDown2 starts at 6, its neighbours at 5

struct LabelSpec {
  int number;
  int x, y;
  const char* caption;
  int fontPixels;
  Parent parent;
  bool rightToLeft;
};

// Labels 7 to 10 follow the element rows at 27, 51, 75 and 99, each 3 pixels below the top of the
// boxes in its row.
constexpr LabelSpec kLabels[] = {
    {14, 323, 2, "", 13, Parent::kClient, true},
    {13, 420, 2, "", 13, Parent::kClient, true},
    {18, 323, 18, "", 13, Parent::kClient, false},
    {2, 323, 34, "", 13, Parent::kClient, false},
    {11, 323, 50, "", 13, Parent::kClient, false},
    {12, 323, 66, "", 13, Parent::kClient, false},
    {15, 323, 82, "", 13, Parent::kClient, false},
    {5, 323, 108, "Ground Capacity:", 13, Parent::kClient, false},
    {6, 323, 135, "Average Gate:", 13, Parent::kClient, false},
    {16, 323, 162, "Current Balance:", 13, Parent::kClient, false},
    {1, 323, 508, "", 13, Parent::kClient, false},
    {7, 6, 27, "", 16, Parent::kGroupBox1, false},
    {8, 6, 27 + kElementStep, "", 16, Parent::kGroupBox1, false},
    {9, 6, 27 + 2 * kElementStep, "", 16, Parent::kGroupBox1, false},
    {10, 6, 27 + 3 * kElementStep, "", 16, Parent::kGroupBox1, false},
    {3, 13, 49, "\xA3", 16, Parent::kGroupBox2, false},  // the pound sign, Windows-1252
    {4, 7, 76, "%", 16, Parent::kGroupBox2, false},
};

struct ButtonSpec {
  int number;
  int x, y, width, height;
  const char* caption;
  int fontPixels;
  Parent parent;
};

constexpr ButtonSpec kButtons[] = {
    {3, 482, 190, 59, 33, "Player Rankings", 11, Parent::kClient},
    {4, 482, 227, 59, 33, "Team Rankings", 11, Parent::kClient},
    {5, 480, 264, 59, 33, "Golden Boot", 11, Parent::kClient},
    {2, 323, 331, 218, 27, "Transfer", 13, Parent::kClient},
    {1, 24, 104, 121, 27, "Clear Injuries", 13, Parent::kGroupBox2},
};

// Returns null for a group box not yet made, which would leave the new control without a parent.
QWidget* ParentOf(const FormControls& c, Parent parent) {
  switch (parent) {
    case Parent::kGroupBox1:
      return c.groupBox1;
    case Parent::kGroupBox2:
      return c.groupBox2;
    case Parent::kClient:
      break;
  }
  return c.client;
}

QGroupBox* MakeGroupBox(QWidget* client, const char* name, const char* caption, QRect geometry,
                        int fontPixels) {
  auto* box = new GroupBox(QString::fromLatin1(caption), client);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(geometry);
  box->setFont(ArialBold(fontPixels));
  return box;
}

void BuildEdits(FormControls& c) {
  for (const EditFamily& family : kEdits) {
    for (int i = 0; i < family.count; ++i) {
      auto* box = new QLineEdit(ParentOf(c, family.parent));
      const int number = family.first + i;
      box->setObjectName(QStringLiteral("Edit%1").arg(number));
      box->setGeometry(family.x, family.y + i * family.step, family.width, family.height);
      box->setFont(ArialBold(family.fontPixels));
      // setMaxLength(0) would let the box hold no text at all, so 0 leaves Qt's own limit in
      // place.
      if (family.maxLength > 0) box->setMaxLength(family.maxLength);
      box->setReadOnly(family.readOnly);
      SetTag(box, family.taggedByRow ? i : 0);
      c.edit[number] = box;
    }
  }
}

void BuildUpDowns(FormControls& c) {
  for (const UpDownFamily& family : kUpDowns) {
    for (int i = 0; i < family.count; ++i) {
      const int number = family.first + i;
      auto* arrows = new UpDown(family.range.first, family.range.last, family.position,
                                ParentOf(c, family.parent));
      arrows->setObjectName(QStringLiteral("UpDown%1").arg(number));
      arrows->setGeometry(family.x, family.y + i * family.step, family.width, family.height);
      SetTag(arrows, family.tagged ? i : 0);
      c.upDown[number] = arrows;
    }
  }
  // Has to follow the loop, since the entry is null until then. The family shares one starting
  // position, so its first member is corrected here.
  c.upDown[numbers::kValuationArrows]->setPosition(kFirstValuationArrowsStart);
}

void BuildLabels(FormControls& c) {
  for (const LabelSpec& entry : kLabels) {
    auto* label = new QLabel(QString::fromLatin1(entry.caption), ParentOf(c, entry.parent));
    label->setObjectName(QStringLiteral("Label%1").arg(entry.number));
    label->setFont(ArialBold(entry.fontPixels));
    // Right-to-left reading order; the label grows from its left edge like the others.
    if (entry.rightToLeft) label->setLayoutDirection(Qt::RightToLeft);
    label->move(entry.x, entry.y);
    // The size follows from the caption and the font, so both are set before. A label outside a
    // layout does not resize itself when its text changes: one that starts empty needs another
    // adjustSize once it has a caption.
    label->adjustSize();
    c.label[entry.number] = label;
  }
}

void BuildButtons(FormControls& c) {
  for (const ButtonSpec& entry : kButtons) {
    auto* button =
        new WrappingButton(QString::fromLatin1(entry.caption), ParentOf(c, entry.parent));
    button->setObjectName(QStringLiteral("Button%1").arg(entry.number));
    button->setGeometry(entry.x, entry.y, entry.width, entry.height);
    button->setFont(ArialBold(entry.fontPixels));
    c.button[entry.number] = button;
  }
}

}  // namespace

FormControls BuildFormControls(QWidget* client) {
  FormControls c;
  c.client = client;
  c.shape1 = new Shape(client);
  c.shape1->setObjectName(QStringLiteral("Shape1"));
  c.shape1->setGeometry(8, 8, 24, 27);
  c.groupBox1 = MakeGroupBox(client, "GroupBox1", "Wage Elements", {323, 188, 153, 137}, 9);
  c.groupBox2 = MakeGroupBox(client, "GroupBox2", "Current Team Info.", {323, 364, 218, 142}, 11);
  BuildEdits(c);
  BuildUpDowns(c);
  BuildLabels(c);
  BuildButtons(c);

  c.checkBox1 = new QCheckBox(QStringLiteral("Hints"), client);
  c.checkBox1->setObjectName(QStringLiteral("CheckBox1"));
  c.checkBox1->setGeometry(482, 301, 59, 17);
  c.checkBox1->setFont(ArialBold(13));

  // Only the interval, in milliseconds, is set here; the timer is not started.
  c.timer1 = new QTimer(client);
  c.timer1->setObjectName(QStringLiteral("Timer1"));
  c.timer1->setInterval(500);

  c.popupMenu1 = new QMenu(client);
  c.popupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

  // The picture lies over everything else at the top left, as on the Spectrum's screen.
  c.image1 = new SplashLabel(client);
  c.image1->setObjectName(QStringLiteral("Image1"));
  c.image1->setGeometry(0, 0, kSplashWidth, kSplashHeight);
  // Keeps the picture above its siblings. A control added to the client after this call would lie
  // over it.
  c.image1->raise();
  return c;
}

// The picture covers x 0 to 255 and y 0 to 191. Row 5 starts at 35 + 5 * 27 = 170 and is partly
// covered, row 6 starts at 197 and is clear. The wage boxes start at 254 and are just touched; the
// level arrows at 296 are not. That makes Edit1 and four columns of six rows, 1 + 4 * 6 = 25, the
// size of the array, which has to change with the row count or the columns.
std::array<QLineEdit*, 25> BoxesOverThePicture(const FormControls& c) {
  std::array<QLineEdit*, 25> boxes{};
  std::size_t next = 0;
  boxes[next++] = c.edit[1];
  for (int first :
       {numbers::kNameBox, numbers::kPositionBox, numbers::kWageBox, numbers::kStrengthBox}) {
    for (int row = 0; row < 6; ++row) boxes[next++] = c.edit[first + row];
  }
  return boxes;
}

namespace {

// The tags of every control that has one. A team change sets the tag of every name box and each
// handler of a row reads its box's, so they are kept here rather than as dynamic properties,
// whose lookup first compares the name with every property of the control's classes. A control
// leaves the table when it is destroyed. Never freed: a control may outlive static destruction.
QHash<const QObject*, int>& Tags() {
  static auto* tags = new QHash<const QObject*, int>;
  return *tags;
}

}  // namespace

// The first tag of a control adds an entry and a connection that removes it; later tags only
// overwrite the number, so connections do not pile up. The table has no lock, so all calls must
// come from one thread.
void SetTag(QObject* control, int tag) {
  QHash<const QObject*, int>& tags = Tags();
  const auto found = tags.find(control);
  if (found != tags.end()) {
    *found = tag;
    return;
  }
  tags.insert(control, tag);
  // Without this, a new object at the same address would inherit the old tag. The pointer serves
  // only as a key and is not dereferenced, as the control is already being destroyed.
  QObject::connect(control, &QObject::destroyed, [control] { Tags().remove(control); });
}

// 0 stands both for a control never tagged and for one tagged 0, such as the first row of a
// family.
int TagOf(const QObject* control) {
  return Tags().value(control, 0);
}

}  // namespace quintrell::editor
