// The Quintrell Editor — the program's icon.
#include "desktop/editor_icon.h"

#include <QIconEngine>
#include <QPixmap>
#include <algorithm>
#include <string_view>

#include "reports/team_view.h"

namespace quintrell::editor {
namespace {

// Draws the program's icon from two designs held as text and gives it to Qt through an icon engine
// that puts the drawing off. PaintEditorIcon picks the design and the whole-number scale for a
// size, and Paint turns them into an indexed image. DrawnWhenNeeded collects the painted sizes in
// one QIcon and passes Qt's requests on to it.
constexpr int kCell = 8;

// The order matters: each value is an index into the colour table, and Paint adds 8 for the bright
// half, so yellow is 6 and bright yellow 14.
enum Colour { kBlack, kBlue, kRed, kMagenta, kGreen, kCyan, kYellow, kWhite };

struct Attribute {
  int ink;
  int paper;
  bool bright;
};

constexpr Attribute kSky{kYellow, kBlue, true};
constexpr Attribute kLightGrass{kWhite, kGreen, true};
constexpr Attribute kDarkGrass{kWhite, kGreen, false};

// The designs: pixels row by row ('#' ink, '.' paper), then one attribute per 8 × 8 cell.
// clang-format off
constexpr std::array<std::string_view, 32> kLargePixels = {
    "................................",
    ".............######.............",
    "...........##########...........",
    "..........############..........",
    ".........#####....#####.........",
    ".........####......####.........",
    ".........###........###.........",
    "........####........####........",
    ".........###........###.........",
    ".........####......####.........",
    ".........#####....#####.........",
    "..........############..........",
    "...........###########..........",
    ".............######.####........",
    ".....................####.......",
    "................................",
    "................................",
    ".##############################.",
    ".#.............##.............#.",
    ".#...........######...........#.",
    ".#..........#..##..#..........#.",
    ".#.........#...##...#.........#.",
    ".#.........#...##...#....##...#.",
    ".#........#....##....#..####..#.",
    ".#........#....##....#..####..#.",
    ".#.........#...##...#....##...#.",
    ".#.........#...##...#.........#.",
    ".#..........#..##..#..........#.",
    ".#...........######...........#.",
    ".#.............##.............#.",
    ".##############################.",
    "................................",
};
// Four cells across and four down: the first eight cover pixel rows 0 to 15 with the "Q", the rest
// the pitch, whose stripes come from bright and plain green taking turns.
constexpr std::array<Attribute, 16> kLargeCells = {
    kSky,        kSky,       kSky,        kSky,
    kSky,        kSky,       kSky,        kSky,
    kLightGrass, kDarkGrass, kLightGrass, kDarkGrass,
    kLightGrass, kDarkGrass, kLightGrass, kDarkGrass,
};
constexpr std::array<std::string_view, 16> kSmallPixels = {
    "................",
    ".....######.....",
    "....##....##....",
    "....##....##....",
    "....##....##....",
    "....##..#.##....",
    ".....######.....",
    ".........###....",
    "################",
    "#......##......#",
    "#.....####.....#",
    "#....#.##.#....#",
    "#....#.##.#....#",
    "#.....####.....#",
    "#......##......#",
    "################",
};
constexpr std::array<Attribute, 4> kSmallCells = {kSky, kSky, kLightGrass, kDarkGrass};
// clang-format on

template <std::size_t Side, std::size_t Cells>
QImage Paint(const std::array<std::string_view, Side>& pixels,
             const std::array<Attribute, Cells>& cells, int scale) {
  // The template does not tie the array sizes together: Cells has to be the square of Side / 8 (16
  // for 32, 4 for 16), and each row Side characters long, or the lookups below run past the end.
  const int side = static_cast<int>(Side);
  const int columns = side / kCell;
  QImage icon(side * scale, side * scale, QImage::Format_Indexed8);
  QList<QRgb> palette;
  for (int index = 0; index < 16; ++index) {
    const Rgb colour = ZxPalette(index);
    palette.append(qRgb(colour.red, colour.green, colour.blue));
  }
  icon.setColorTable(palette);
  for (int y = 0; y < icon.height(); ++y) {
    uchar* line = icon.scanLine(y);
    for (int x = 0; x < icon.width(); ++x) {
      const int px = x / scale;
      const int py = y / scale;
      // The division by kCell must come before the multiplication. At scale 2, x = 35 and y = 41
      // give px = 17 and py = 20, so the cell is 20 / 8 * 4 + 17 / 8 = 10, a light stripe.
      const Attribute& cell = cells[static_cast<std::size_t>(py / kCell * columns + px / kCell)];
      const bool ink = pixels[static_cast<std::size_t>(py)][static_cast<std::size_t>(px)] == '#';
      line[x] = static_cast<uchar>((ink ? cell.ink : cell.paper) + (cell.bright ? 8 : 0));
    }
  }
  return icon;
}

}  // namespace

QImage PaintEditorIcon(int size) {
  // Turning away unlisted sizes, zero and negative ones among them, keeps the scale below a whole
  // number of at least 1.
  if (std::ranges::find(kIconSizes, size) == kIconSizes.end()) return {};
  // 64 takes the large design at scale 2; 48 leaves a remainder of 16 and takes the small one at
  // scale 3.
  if (size % 32 == 0) return Paint(kLargePixels, kLargeCells, size / 32);
  return Paint(kSmallPixels, kSmallCells, size / 16);
}

namespace {

// The icon of every size, drawn the first time any of it is needed: a window system that never
// shows the window's icon never pays for drawing it.
class DrawnWhenNeeded final : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return drawn().pixmap(size, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return drawn().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    // The plain case is answered from the list of sizes, so merely asking what exists paints
    // nothing.
    if (mode != QIcon::Normal || state != QIcon::Off) return drawn().availableSizes(mode, state);
    QList<QSize> sizes;
    for (int size : kIconSizes) sizes.append(QSize(size, size));
    return sizes;
  }
  // The copy starts undrawn and paints for itself when asked; nothing is lost, since the pictures
  // come from constants alone.
  [[nodiscard]] QIconEngine* clone() const override { return new DrawnWhenNeeded; }

 private:
  const QIcon& drawn() {
    // A QIcon without pixmaps is null, which serves as the mark for "not drawn yet". QPixmap needs
    // the application object, so the first request must come after that exists.
    if (icon_.isNull()) {
      for (int size : kIconSizes) icon_.addPixmap(QPixmap::fromImage(PaintEditorIcon(size)));
    }
    return icon_;
  }

  QIcon icon_;
};

}  // namespace

QIcon EditorIcon() {
  // The QIcon takes ownership of the engine and deletes it.
  return QIcon(new DrawnWhenNeeded);
}

}  // namespace quintrell::editor
