// The Quintrell Editor — the picture of the splash layout.
#include "window/splash_picture.h"

#include <QPainter>
#include <QPixmap>
#include <array>
#include <string_view>

#include "reports/team_view.h"

namespace quintrell::editor {
namespace {

// Paints the splash picture the way a Spectrum screen works: shapes go as white ink on a black
// sheet, a separate grid gives each 8 × 8 cell an ink and a paper colour, and PaintSplashPicture
// merges the two into a 16-colour indexed image. Shapes therefore never choose their own colour;
// the cell they fall in does. SplashLabel has the picture painted when it is first shown.
constexpr int kCell = 8;
// The picture's sides must be multiples of 8; a remainder would make the pixel loop index past the
// cell grid.
constexpr int kColumns = kSplashWidth / kCell;
constexpr int kRows = kSplashHeight / kCell;

// The order is the Spectrum's colour numbering, and the values are used directly as palette
// indices.
enum Colour { kBlack, kBlue, kRed, kMagenta, kGreen, kCyan, kYellow, kWhite };

// The colours of one 8 × 8 cell, as the Spectrum's attribute byte holds them.
struct Attribute {
  int ink = kWhite;
  int paper = kBlack;
  bool bright = false;
};

using Attributes = std::array<std::array<Attribute, kColumns>, kRows>;

// The letters of the picture, 8 × 8 each, drawn for this program.
struct Glyph {
  char letter;
  // Seven rows; the blank right-hand columns are part of the glyph and make the gap between
  // letters.
  std::array<std::string_view, 7> rows;
};

// Holds just the characters the three texts use; a new text with another letter needs a glyph
// here.
constexpr Glyph kGlyphs[] = {
    {'A', {".####...", "##..##..", "##..##..", "######..", "##..##..", "##..##..", "##..##.."}},
    {'C', {".#####..", "##......", "##......", "##......", "##......", "##......", ".#####.."}},
    {'D', {"#####...", "##..##..", "##..##..", "##..##..", "##..##..", "##..##..", "#####..."}},
    {'E', {"######..", "##......", "##......", "#####...", "##......", "##......", "######.."}},
    {'H', {"##..##..", "##..##..", "##..##..", "######..", "##..##..", "##..##..", "##..##.."}},
    {'I', {"######..", "..##....", "..##....", "..##....", "..##....", "..##....", "######.."}},
    {'J', {"....##..", "....##..", "....##..", "....##..", "##..##..", "##..##..", ".####..."}},
    {'L', {"##......", "##......", "##......", "##......", "##......", "##......", "######.."}},
    {'N', {"##...##.", "###..##.", "####.##.", "##.####.", "##..###.", "##...##.", "##...##."}},
    {'O', {".####...", "##..##..", "##..##..", "##..##..", "##..##..", "##..##..", ".####..."}},
    {'P', {"#####...", "##..##..", "##..##..", "#####...", "##......", "##......", "##......"}},
    {'Q', {".####...", "##..##..", "##..##..", "##..##..", "##.###..", "##..##..", ".###.##."}},
    {'R', {"#####...", "##..##..", "##..##..", "#####...", "##.##...", "##..##..", "##..##.."}},
    {'S', {".#####..", "##......", "##......", ".####...", "....##..", "....##..", "#####..."}},
    {'T', {"######..", "..##....", "..##....", "..##....", "..##....", "..##....", "..##...."}},
    {'U', {"##..##..", "##..##..", "##..##..", "##..##..", "##..##..", "##..##..", ".####..."}},
    {'+', {"........", "..##....", "..##....", "######..", "..##....", "..##....", "........"}},
};

// The two blank rows at the end draw nothing, so the figure is ten pixels high.
constexpr std::array<std::string_view, 12> kPlayer = {
    "..###...", "..###...", "...#....", ".#####..", "#.###.#.", "#.###.#.",
    "..###...", "..#.#...", "..#.#...", ".##.##..", "........", "........",
};

const Glyph* GlyphOf(char letter) {
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.letter == letter) return &glyph;
  }
  return nullptr;
}

template <std::size_t N>
void DrawBitmap(QPainter& ink, const std::array<std::string_view, N>& rows, int x, int y,
                int scale) {
  for (std::size_t row = 0; row < N; ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      if (rows[row][column] != '#') continue;
      // Each mark becomes a square of scale × scale: at scale 2, row 1, column 2 lands at x + 4, y
      // + 2.
      ink.fillRect(x + static_cast<int>(column) * scale, y + static_cast<int>(row) * scale, scale,
                   scale, Qt::white);
    }
  }
}

void DrawText(QPainter& ink, std::string_view text, int x, int y, int scale) {
  for (char letter : text) {
    // A character without a glyph, such as the space, draws nothing but still advances x.
    if (const Glyph* glyph = GlyphOf(letter)) DrawBitmap(ink, glyph->rows, x, y, scale);
    x += kCell * scale;
  }
}

int CentredX(std::string_view text, int scale) {
  // Every character counts a full cell: "EDITOR" is 6 * 8 = 48 pixels wide at scale 1. A text
  // wider than the picture would start at a negative x.
  return (kSplashWidth - static_cast<int>(text.size()) * kCell * scale) / 2;
}

// Does no bounds check, so the block must lie inside the grid.
void SetCells(Attributes& cells, int column, int row, int columns, int rows, Attribute attribute) {
  for (int r = row; r < row + rows; ++r) {
    for (int c = column; c < column + columns; ++c) cells[r][c] = attribute;
  }
}

// The title band, the pitch in mown stripes with the stands beside it, the caption band.
Attributes PaintAttributes() {
  Attributes cells{};
  // Later calls overwrite earlier ones, so the bands come before their details. Cell row 4 starts
  // at y 32, where "EDITOR" is drawn, and turns that line white.
  SetCells(cells, 0, 0, kColumns, 6, {kYellow, kBlue, true});
  SetCells(cells, 0, 4, kColumns, 1, {kWhite, kBlue, true});
  SetCells(cells, 0, 6, kColumns, 16, {kWhite, kBlack, false});
  // Leaves out the first and last columns, which stay black as the stands.
  for (int column = 1; column < kColumns - 1; ++column) {
    // Stripes are two columns wide: columns 1 and 2 give 0 and are bright, 3 and 4 give 1 and are
    // plain, 5 and 6 are bright again.
    const bool bright = (column - 1) / 2 % 2 == 0;
    SetCells(cells, column, 6, 1, 16, {kWhite, kGreen, bright});
  }
  // The players' cells must repeat the brightness of their stripe or a patch would show: column 19
  // gives 18 / 2 = 9, odd and plain, and column 10 gives 9 / 2 = 4, even and bright.
  SetCells(cells, 19, 11, 1, 2, {kRed, kGreen, false});
  SetCells(cells, 10, 14, 1, 2, {kBlue, kGreen, true});
  SetCells(cells, 0, 22, kColumns, 2, {kCyan, kBlack, true});
  return cells;
}

void PaintPitch(QPainter& ink) {
  ink.setPen(Qt::white);
  ink.setBrush(Qt::NoBrush);
  // A one-pixel outline reaches x + width and y + height, so the goal lines fall at x 12 and 243
  // and the touch lines at y 52 and 171.
  ink.drawRect(12, 52, 231, 119);             // the touch and goal lines
  ink.drawLine(128, 52, 128, 171);            // the halfway line
  ink.drawEllipse(QPoint(128, 112), 20, 20);  // the centre circle
  ink.fillRect(127, 111, 2, 2, Qt::white);    // the centre spot
  ink.drawRect(12, 80, 32, 64);               // the penalty areas
  ink.drawRect(211, 80, 32, 64);
  ink.drawRect(12, 96, 12, 32);  // the goal areas
  ink.drawRect(231, 96, 12, 32);
  ink.fillRect(35, 111, 2, 2, Qt::white);  // the penalty spots
  ink.fillRect(219, 111, 2, 2, Qt::white);
  ink.drawRect(5, 100, 7, 24);  // the goals, in the stands' cells
  ink.drawRect(243, 100, 7, 24);
  // Set only now, because the outlines drawn above would otherwise be filled.
  ink.setBrush(Qt::white);
  ink.drawEllipse(QPoint(148, 100), 2, 2);  // the ball
  // The figure starts at y 90 and ends at 99, inside cell rows 11 and 12 (y 88 to 103), which
  // PaintAttributes gives red ink.
  DrawBitmap(ink, kPlayer, 19 * kCell, 11 * kCell + 2, 1);
  DrawBitmap(ink, kPlayer, 10 * kCell, 14 * kCell + 2, 1);
}

}  // namespace

QImage PaintSplashPicture() {
  // The shapes are painted as ink on a one-colour sheet, then coloured cell by cell.
  QImage sheet(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the sheet has to be cleared first.
  sheet.fill(Qt::black);
  {
    // The painter lives in its own block so that it has finished with the sheet before the pixels
    // are read.
    QPainter ink(&sheet);
    ink.setRenderHint(QPainter::Antialiasing, false);
    constexpr std::string_view kTitle = "THE QUINTRELL";
    DrawText(ink, kTitle, CentredX(kTitle, 2), 12, 2);
    constexpr std::string_view kEditor = "EDITOR";
    DrawText(ink, kEditor, CentredX(kEditor, 1), 32, 1);
    PaintPitch(ink);
    constexpr std::string_view kLoad = "CTRL+J TO LOAD A SNAPSHOT";
    DrawText(ink, kLoad, CentredX(kLoad, 1), 180, 1);
  }

  const Attributes cells = PaintAttributes();
  QImage picture(kSplashWidth, kSplashHeight, QImage::Format_Indexed8);
  QList<QRgb> palette;
  // Entries 0 to 7 are the normal colours and 8 to 15 the bright ones, matching the 8 added below.
  for (int index = 0; index < 16; ++index) {
    const Rgb colour = ZxPalette(index);
    palette.append(qRgb(colour.red, colour.green, colour.blue));
  }
  picture.setColorTable(palette);
  for (int y = 0; y < kSplashHeight; ++y) {
    // RGB32 stores one QRgb per pixel, which is what makes this cast valid.
    const auto* inkLine = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
    uchar* line = picture.scanLine(y);
    for (int x = 0; x < kSplashWidth; ++x) {
      const Attribute& cell = cells[y / kCell][x / kCell];
      const int colour = qGray(inkLine[x]) > 127 ? cell.ink : cell.paper;
      // In a bright cell with white ink on blue paper, an ink pixel becomes 7 + 8 = 15 and a paper
      // pixel 1 + 8 = 9.
      line[x] = static_cast<uchar>(colour + (cell.bright ? 8 : 0));
    }
  }
  return picture;
}

void SplashLabel::showEvent(QShowEvent* event) {
  // The null test makes later shows reuse the pixmap instead of painting it again.
  if (pixmap().isNull()) setPixmap(QPixmap::fromImage(PaintSplashPicture()));
  QLabel::showEvent(event);
}

}  // namespace quintrell::editor
