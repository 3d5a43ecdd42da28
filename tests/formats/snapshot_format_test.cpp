// The Quintrell Editor — snapshots of every format and machine: the view the game sees, the
// saves, and round trips compared with libspectrum's own reading of both files.
#include "snapshot_format.h"

#include <gtest/gtest.h>

#include "fixture/snapshot_builder.h"
#include "fixture/emulator_files.h"
#include "image/memory_map.h"

namespace quintrell {
namespace {

using fixture::Machine;
using fixture::SpectrumFile;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kHeader = 27;

// The game, with its PC stacked at `sp` in place of the builder's SP when that is given.
Bytes Game(std::uint16_t sp = 0) {
  fixture::SnapshotBuilder builder;
  builder.club(1).name = "ROVERS";
  builder.club(1).squad = {fixture::PlayerSpec{.name = "KEEPER", .position = 1, .strength = 80}};
  // A byte in each of the game's three pages, to see them land in the right place.
  builder.poke(0x4321, 0xA1).poke(0x9876, 0xB2).poke(0xF00D, 0xC3);
  Bytes game = builder.build();
  if (sp != 0) {
    const std::size_t pcAt = kHeader + (game[23] | game[24] << 8) - 0x4000;
    std::copy_n(game.begin() + static_cast<long>(pcAt), 2,
                game.begin() + static_cast<long>(kHeader + sp - 0x4000));
    game[23] = static_cast<std::uint8_t>(sp & 0xFF);
    game[24] = static_cast<std::uint8_t>(sp >> 8);
  }
  return game;
}

// A refusal is recorded as a failure that does not stop the test, and the plain game with an empty
// origin is returned so that the caller can run on. A check against the game may then pass, but
// the test has already failed.
LoadedSnapshot Loaded(const Bytes& file, const char* name) {
  auto read = ReadSnapshot(file, name);
  if (const auto* refusal = std::get_if<FormatRefusal>(&read)) {
    ADD_FAILURE() << refusal->reason;
    return {*GameImage::FromBytes(Game()), {}};
  }
  return std::get<LoadedSnapshot>(std::move(read));
}

// The image supplies the 48K, edited or not, and the origin what else the loaded file held. A
// refusal fails the test and gives no bytes.
Bytes Written(const LoadedSnapshot& loaded, const GameImage& image, SnapshotFormat format) {
  auto written = WriteSnapshot(image, loaded.origin, format);
  if (const auto* refusal = std::get_if<FormatRefusal>(&written)) {
    ADD_FAILURE() << refusal->reason;
    return {};
  }
  return std::get<Bytes>(std::move(written));
}

Bytes ImageBytes(const GameImage& image) {
  return {image.bytes().begin(), image.bytes().end()};
}

// Reads the file through the fixture rather than the code under test, so a mistake shared by
// ReadSnapshot and WriteSnapshot cannot hide itself. Two unreadable files would compare equal as
// empty facts, hence the check that there is a value.
fixture::SnapFacts Facts(const Bytes& file, SnapshotFormat format) {
  const std::optional<fixture::SnapFacts> facts = fixture::ReadSnapFacts(file, format);
  EXPECT_TRUE(facts.has_value());
  return facts.value_or(fixture::SnapFacts{});
}

const char* NameOf(SnapshotFormat format) {
  return format == SnapshotFormat::kZ80   ? "game.z80"
         : format == SnapshotFormat::kSzx ? "game.szx"
                                          : "game.sna";
}

struct FileCase {
  const char* label;
  SpectrumFile file;
  std::uint16_t sp = 0;  // the .sna's SP, when not the builder's
};

// GoogleTest finds this by the argument's type and names a failing case by its label instead of
// dumping its bytes.
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.label;
}

std::vector<FileCase> Files() {
  using F = SnapshotFormat;
  return {
      {"z80 48K", {Machine::k48, F::kZ80}},
      {"szx 48K", {Machine::k48, F::kSzx}},
      {"z80 128K page 0 on top", {Machine::k128, F::kZ80, 0}},
      {"szx 128K page 3 on top", {Machine::k128, F::kSzx, 3}},
      {"z80 128K page 7 on top", {Machine::k128, F::kZ80, 7}},
      {"szx two paging ports, page 4 on top", {Machine::k128TwoPorts, F::kSzx, 4}},
      {"sna 128K page 1 on top", {Machine::k128, F::kSna, 1}},
      {"sna 48K", {Machine::k48, F::kSna}},
      // The .sna's PC at 0x4000 and 0x4001, the .z80's memory there holding other bytes.
      {"z80 48K, SP at the foot of RAM",
       {.machine = Machine::k48, .format = F::kZ80, .pcOffTheStack = true},
       0x4000},
  };
}

class SpectrumFileTest : public testing::TestWithParam<FileCase> {
 protected:
  const Bytes game = Game(GetParam().sp);
  const Bytes file = fixture::MakeSpectrumFile(game, GetParam().file);
  const char* name = NameOf(GetParam().file.format);
};

TEST_P(SpectrumFileTest, ShowsTheGamesFortyEightKAsTheSnaOfTheSameGame) {
  const LoadedSnapshot loaded = Loaded(file, name);
  EXPECT_EQ(ImageBytes(loaded.image), game);
  EXPECT_EQ(loaded.origin.format, GetParam().file.format);
  EXPECT_EQ(loaded.origin.memory128, GetParam().file.machine != Machine::k48);
}

TEST_P(SpectrumFileTest, SavedUneditedInEveryFormatHoldsAllTheFileHeld) {
  const LoadedSnapshot loaded = Loaded(file, name);
  const fixture::SnapFacts before = Facts(file, GetParam().file.format);
  for (SnapshotFormat format : {SnapshotFormat::kZ80, SnapshotFormat::kSzx, SnapshotFormat::kSna}) {
    SCOPED_TRACE(NameOf(format));
    // A .sna holds no sound chip: libspectrum would lose it, so a 128K game from a .z80 or
    // a .szx is not saved as one.
    if (format == SnapshotFormat::kSna && GetParam().file.machine != Machine::k48 &&
        GetParam().file.format != SnapshotFormat::kSna) {
      const auto refused = WriteSnapshot(loaded.image, loaded.origin, format);
      ASSERT_TRUE(std::holds_alternative<FormatRefusal>(refused));
      EXPECT_EQ(std::get<FormatRefusal>(refused).reason,
                "A .sna file cannot hold all that this snapshot holds, so nothing was written; "
                "save it as a .z80 or a .szx.");
      continue;
    }
    const Bytes saved = Written(loaded, loaded.image, format);
    const fixture::SnapFacts after = Facts(saved, format);
    fixture::SnapFacts expected = before;
    if (format == SnapshotFormat::kSna && GetParam().file.machine == Machine::k48) {
      // A 48K .sna holds the PC on the stack, in the two bytes below the SP.
      const auto stacked = [&](std::size_t ram) {
        expected.pages[ram < 0x4000 ? 5 : ram < 0x8000 ? 2 : 0][ram % 0x4000] = game[kHeader + ram];
      };
      const auto below = static_cast<std::size_t>(before.registers[14] - 2 - 0x4000);
      stacked(below);
      stacked(below + 1);
    }
    EXPECT_EQ(after, expected);
    const LoadedSnapshot again = Loaded(saved, NameOf(format));
    EXPECT_EQ(ImageBytes(again.image), game);
  }
}

TEST_P(SpectrumFileTest, AnEditLandsInItsPageAndNothingElseChanges) {
  const LoadedSnapshot loaded = Loaded(file, name);
  GameImage edited = loaded.image;
  EXPECT_TRUE(edited.setByte(0x4321, 0x11));
  EXPECT_TRUE(edited.setByte(0x9876, 0x22));
  EXPECT_TRUE(edited.setByte(0xF00D, 0x33));
  const int top = GetParam().file.machine == Machine::k48 ? 0 : GetParam().file.topPage;
  fixture::SnapFacts expected = Facts(file, GetParam().file.format);
  expected.pages[5][0x0321] = 0x11;
  expected.pages[2][0x1876] = 0x22;
  expected.pages[top][0x300D] = 0x33;
  const SnapshotFormat format = GetParam().file.format;
  const Bytes saved = Written(loaded, edited, format);
  EXPECT_EQ(Facts(saved, format), expected);
  EXPECT_EQ(ImageBytes(Loaded(saved, name).image), ImageBytes(edited));
}

INSTANTIATE_TEST_SUITE_P(Formats, SpectrumFileTest, testing::ValuesIn(Files()));

}  // namespace
}  // namespace quintrell
