// The Quintrell Editor — the snapshots the editor cannot take, each refused with its reason,
// and the files that keep the .sna path exactly.
#include <gtest/gtest.h>
#include <libspectrum.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <random>

#include "files/snapshot.h"
#include "fixture/emulator_files.h"
#include "fixture/snapshot_builder.h"
#include "sna_file.h"
#include "snapshot_format.h"

namespace quintrell {
namespace {

using fixture::Machine;
using fixture::SpectrumFile;
using Bytes = std::vector<std::uint8_t>;

struct RefusalCase {
  const char* label;
  Bytes file;
  const char* name;
  std::string reason;  // the whole sentence, or its start
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.label;
}

Bytes Game() {
  return fixture::SnapshotBuilder().build();
}

// An .szx whose first compressed memory page is cut short inside its compressed bytes.
Bytes BrokenSzx() {
  Bytes file = fixture::MakeSpectrumFile(Game(), {Machine::k48, SnapshotFormat::kSzx});
  const std::string_view tag = "RAMP";
  const auto at = std::search(file.begin(), file.end(), tag.begin(), tag.end());
  if (at == file.end()) throw std::logic_error("no RAMP block");
  // The block: tag, length (4), flags (2), page (1), then the compressed page.
  const auto data = at + 11;
  for (auto byte = data; byte != data + 16; ++byte) *byte = 0xFF;
  return file;
}

// A 128K .z80 whose block of `page` decompresses to 16 bytes instead of a page: the library
// takes it and holds a block shorter than a page.
Bytes ShortPageZ80(std::uint8_t page) {
  const Bytes file = fixture::MakeSpectrumFile(Game(), {Machine::k128, SnapshotFormat::kZ80, 0});
  const std::size_t headerEnd = 32 + (file[30] | file[31] << 8);
  Bytes out(file.begin(), file.begin() + static_cast<long>(headerEnd));
  for (std::size_t at = headerEnd; at + 3 <= file.size();) {
    const std::size_t length = file[at] | file[at + 1] << 8;
    const std::size_t stored = length == 0xFFFF ? 0x4000 : length;
    if (file[at + 2] == page + 3) {
      out.insert(out.end(), {4, 0, file[at + 2], 0xED, 0xED, 16, 0});
    } else {
      out.insert(out.end(), file.begin() + static_cast<long>(at),
                 file.begin() + static_cast<long>(at + 3 + stored));
    }
    at += 3 + stored;
  }
  return out;
}

Bytes Truncated(Bytes file, std::size_t keep) {
  file.resize(keep);
  return file;
}

// A .z80 made `size` bytes long by a last block the library reads past: one of page 11,
// which holds none of the machine's memory.
Bytes Padded(Bytes z80, std::size_t size) {
  const std::size_t length = size - z80.size() - 3;
  z80.insert(z80.end(), {static_cast<std::uint8_t>(length & 0xFF),
                         static_cast<std::uint8_t>(length >> 8), 11});
  z80.resize(size, 0);
  return z80;
}

std::vector<RefusalCase> Refusals() {
  const Bytes z80 = fixture::MakeSpectrumFile(Game(), {Machine::k48, SnapshotFormat::kZ80});
  const Bytes notTheGame = fixture::SnapshotBuilder().signature(0, 0).build();
  const std::string text = "This is a letter, not a snapshot.\n";
  return {
      {"16K machine", fixture::MakeSpectrumFile(Game(), {Machine::k16, SnapshotFormat::kZ80}),
       "small.z80", "The snapshot is of a 16K Spectrum; the game needs the memory of a 48K one."},
      {"truncated .z80", Truncated(z80, z80.size() / 2), "game.z80",
       "The file could not be read as a .z80 snapshot: "},
      {"broken .szx page", BrokenSzx(), "game.szx",
       "The file could not be read as a .szx snapshot: "},
      {"128K .z80 with a short page of the game", ShortPageZ80(5), "game.z80",
       "The snapshot's memory page 5 is damaged, so it is not read."},
      {"128K .z80 with another short page", ShortPageZ80(6), "game.z80",
       "The snapshot's memory page 6 is damaged, so it is not read."},
      {".z80 holding text", Bytes(text.begin(), text.end()), "game.z80",
       "The file could not be read as a .z80 snapshot: "},
      {"all-RAM paging",
       fixture::MakeSpectrumFile(Game(), {Machine::k128TwoPorts, SnapshotFormat::kZ80, 0, 0x01}),
       "game.z80",
       "The snapshot's memory is paged so that the game's 48K is not in view, so it is not read."},
      {"all-RAM paging, uncompressed and longer than a .sna",
       fixture::MakeSpectrumFile(Game(), {.machine = Machine::k128TwoPorts,
                                          .format = SnapshotFormat::kZ80,
                                          .plus3Paging = 0x01,
                                          .uncompressed = true}),
       "game.z80",
       "The snapshot's memory is paged so that the game's 48K is not in view, so it is not read."},
      {".z80 of another program",
       fixture::MakeSpectrumFile(notTheGame, {Machine::k48, SnapshotFormat::kZ80}), "game.z80",
       "Not a Quintrell Snapshot!"},
      {"128K .szx of another program",
       fixture::MakeSpectrumFile(notTheGame, {Machine::k128, SnapshotFormat::kSzx, 6}), "x.szx",
       "Not a Quintrell Snapshot!"},
      // A file named .sna with a .sna's length is read as one, whatever else it could be.
      {".sna holding a 128K .z80 the library reads",
       Padded(fixture::MakeSpectrumFile(Game(), {Machine::k128, SnapshotFormat::kZ80, 0}), 49179),
       "game.sna", "Not a Quintrell Snapshot!"},
      {"short .sna", Truncated(Game(), 15143), "game.sna",
       "The file is 15,143 bytes long; a 48K snapshot has 49,179 bytes."},
      // Compressed files are not unpacked: a damaged bzip2 stream would be unpacked for ever.
      {"start of a bzip2 stream", Bytes{'B', 'Z', 'h'}, "game.z80",
       "The file is 3 bytes long; a 48K snapshot has 49,179 bytes."},
      {"start of a gzip stream", Bytes{0x1F, 0x8B, 0x08, 0x00}, "game.szx",
       "The file is 4 bytes long; a 48K snapshot has 49,179 bytes."},
      // The library reads a .z80's header before it looks at the file's length.
      {".z80 cut inside its header", Bytes{0x40, 0x00, 0x02, 0x00, 0x15, 0xB5}, "game.z80",
       "The file could not be read as a .z80 snapshot: "},
  };
}

// The file's bytes end where memory that cannot be read begins: a reader that goes past the
// end of the file stops the test with a fault instead of reading whatever lies there.
class GuardedBytes {
 public:
  explicit GuardedBytes(const Bytes& bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    length_ = (bytes.size() + page - 1) / page * page + page;
    base_ = static_cast<std::uint8_t*>(
        mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    std::uint8_t* guard = base_ + length_ - page;
    mprotect(guard, page, PROT_NONE);
    data_ = {guard - bytes.size(), bytes.size()};
    if (!bytes.empty()) std::memcpy(data_.data(), bytes.data(), bytes.size());
  }
  GuardedBytes(const GuardedBytes&) = delete;
  GuardedBytes& operator=(const GuardedBytes&) = delete;
  ~GuardedBytes() { munmap(base_, length_); }
  [[nodiscard]] std::span<const std::uint8_t> bytes() const { return data_; }

 private:
  std::uint8_t* base_ = nullptr;
  std::size_t length_ = 0;
  std::span<std::uint8_t> data_;
};

class RefusedFileTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedFileTest, IsRefusedWithOneSentenceSayingWhy) {
  const RefusalCase& c = GetParam();
  const GuardedBytes file(c.file);
  const auto read = ReadSnapshot(file.bytes(), c.name);
  ASSERT_TRUE(std::holds_alternative<FormatRefusal>(read));
  const std::string& reason = std::get<FormatRefusal>(read).reason;
  EXPECT_EQ(reason.substr(0, c.reason.size()), c.reason);
  EXPECT_EQ(reason.back(), c.reason.back() == ' ' ? '.' : c.reason.back()) << reason;
  EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
  EXPECT_EQ(reason.find("libspectrum"), std::string::npos) << reason;
  EXPECT_EQ(reason.find("_read"), std::string::npos) << reason;  // no function's name
}

INSTANTIATE_TEST_SUITE_P(Formats, RefusedFileTest, testing::ValuesIn(Refusals()));

// A .sna goes the way it always went, whatever it is called: the same acceptance, the first
// 49,179 bytes as the image, and a save of the image's bytes alone. One whose header has the
// zero PC of a later .z80's header (BC' below 0x0100, F' of 0) is a .sna all the same.
TEST(SnaFile, KeepsItsPathWhateverItsNameAndLength) {
  Bytes z80Like = Game();
  z80Like[6] = z80Like[7] = 0;
  for (const Bytes& game : {Game(), z80Like}) {
    Bytes longer = game;
    longer.resize(game.size() + 100, 0xEE);
    for (const char* name : {"game.sna", "GAME.SNA", "game", "game.bin", "game.z80", ""}) {
      for (const Bytes& file : {game, longer}) {
        SCOPED_TRACE(std::string(name) + " " + std::to_string(file.size()) + " " +
                     std::to_string(game[6]));
        const auto read = ReadSnapshot(file, name);
        ASSERT_TRUE(std::holds_alternative<LoadedSnapshot>(read))
            << std::get<FormatRefusal>(read).reason;
        const LoadedSnapshot& loaded = std::get<LoadedSnapshot>(read);
        EXPECT_EQ(loaded.origin.format, SnapshotFormat::kSna);
        EXPECT_TRUE(loaded.origin.kept.empty());
        const auto saved = WriteSnapshot(loaded.image, loaded.origin, SnapshotFormat::kSna);
        EXPECT_EQ(std::get<Bytes>(saved), game);
      }
    }
  }
}

// A .sna is read without libspectrum when its content cannot make it an .szx: the library tells
// an .szx from a file's content by the mark alone, whatever else the file holds.
TEST(SnaFile, IsAnSzxByItsContentOnlyWithTheSzxMark) {
  std::vector<std::pair<const char*, Bytes>> files = {{"game", Game()}};
  for (const std::string_view start : {"ZXST", "ZXSX", "XZXST", "ZXTape!\x1a", "RZX!", "BZh9",
                                       "\x1f\x8b", "PK\x03\x04", "SP\0", "\x13\0\0"}) {
    Bytes file = Game();
    std::copy(start.begin(), start.end(), file.begin());
    files.emplace_back("marked", file);
  }
  Bytes z80Like = Game();
  z80Like[6] = z80Like[7] = 0;
  files.emplace_back("z80-like", z80Like);
  files.emplace_back("szx",
                     fixture::MakeSpectrumFile(Game(), {Machine::k48, SnapshotFormat::kSzx}));
  files.emplace_back("short", Bytes{'Z', 'X', 'S'});
  std::mt19937 random(27);
  for (int i = 0; i < 200; ++i) {
    Bytes file(i % 2 == 0 ? 49179 : 8 + i, 0);
    for (auto& byte : file) byte = static_cast<std::uint8_t>(random());
    if (i % 4 == 1) std::copy_n("ZXST", 4, file.begin());
    files.emplace_back("random", file);
  }
  for (const auto& [label, file] : files) {
    SCOPED_TRACE(
        std::string(label) + " " +
        std::string(file.begin(), file.begin() + std::min<std::ptrdiff_t>(4, file.size())));
    libspectrum_id_t type = LIBSPECTRUM_ID_UNKNOWN;
    ASSERT_EQ(libspectrum_identify_file_raw(&type, nullptr, file.data(), file.size()),
              LIBSPECTRUM_ERROR_NONE);
    if (!HasSzxMark(file)) {
      EXPECT_NE(type, LIBSPECTRUM_ID_SNAPSHOT_SZX);
    }
  }
}

// A file named .sna of a .sna's length that carries the .szx's mark is still told by the
// library: an .szx made as long as a .sna (a block of its own at the end) is read as the .szx
// it is.
TEST(SnaFile, OfASnasLengthAndNameWithTheSzxMarkIsReadAsAnSzx) {
  Bytes szx = fixture::MakeSpectrumFile(Game(), {Machine::k48, SnapshotFormat::kSzx});
  ASSERT_LT(szx.size() + 8, 49179u);
  const std::size_t rest = 49179 - szx.size() - 8;
  for (const std::uint8_t byte : {'Z', 'Z', 'Z', 'Z'}) szx.push_back(byte);
  for (int shift = 0; shift < 32; shift += 8)
    szx.push_back(static_cast<std::uint8_t>(rest >> shift));
  szx.resize(49179, 0);
  const auto read = ReadSnapshot(szx, "game.sna");
  ASSERT_TRUE(std::holds_alternative<LoadedSnapshot>(read)) << std::get<FormatRefusal>(read).reason;
  EXPECT_EQ(std::get<LoadedSnapshot>(read).origin.format, SnapshotFormat::kSzx);
}

// A 128K .sna keeps its other pages and its paging after the 48K: saved as a .sna it is the
// file that was loaded, with the edit in it.
TEST(SnaFile, OfA128KMachineKeepsItsOtherPagesByteForByte) {
  for (int top : {0, 2, 5, 6}) {
    SCOPED_TRACE(top);
    const Bytes file =
        fixture::MakeSpectrumFile(Game(), {Machine::k128, SnapshotFormat::kSna, top});
    const auto read = ReadSnapshot(file, "game.sna");
    ASSERT_TRUE(std::holds_alternative<LoadedSnapshot>(read));
    LoadedSnapshot loaded = std::get<LoadedSnapshot>(read);
    EXPECT_TRUE(loaded.origin.memory128);
    EXPECT_TRUE(loaded.image.setByte(0x8000, 0x5A));
    Bytes expected = file;
    expected[27 + 0x4000] = 0x5A;
    EXPECT_EQ(std::get<Bytes>(WriteSnapshot(loaded.image, loaded.origin, SnapshotFormat::kSna)),
              expected);
  }
}

// A .z80 of the first version, uncompressed: a 30-byte header of the registers, then the 48K.
Bytes FirstVersionZ80(const Bytes& sna) {
  const auto word = [&](std::size_t at) { return sna[at] | sna[at + 1] << 8; };
  const int sp = word(23);
  const std::size_t pcAt = 27 + (sp - 0x4000);
  Bytes z80 = {sna[22],
               sna[21],
               sna[13],
               sna[14],
               sna[9],
               sna[10],
               sna[pcAt],
               sna[pcAt + 1],
               static_cast<std::uint8_t>((sp + 2) & 0xFF),
               static_cast<std::uint8_t>((sp + 2) >> 8),
               sna[0],
               static_cast<std::uint8_t>(sna[20] & 0x7F),
               static_cast<std::uint8_t>((sna[20] >> 7) | (sna[26] & 7) << 1),
               sna[11],
               sna[12],
               sna[5],
               sna[6],
               sna[3],
               sna[4],
               sna[1],
               sna[2],
               sna[8],
               sna[7],
               sna[15],
               sna[16],
               sna[17],
               sna[18],
               static_cast<std::uint8_t>(sna[19] >> 2 & 1),
               static_cast<std::uint8_t>(sna[19] >> 2 & 1),
               sna[25]};
  z80.insert(z80.end(), sna.begin() + 27, sna.end());
  return z80;
}

// Whether a file holds a .z80 or a .szx is told by its content as well as its name.
TEST(SpectrumFile, IsToldByItsContentNotOnlyItsName) {
  const Bytes szx = fixture::MakeSpectrumFile(Game(), {Machine::k128, SnapshotFormat::kSzx, 3});
  for (const char* name : {"game.szx", "game.sna", "game.z80", "game"}) {
    SCOPED_TRACE(name);
    const auto read = ReadSnapshot(szx, name);
    ASSERT_TRUE(std::holds_alternative<LoadedSnapshot>(read));
    EXPECT_EQ(std::get<LoadedSnapshot>(read).origin.format, SnapshotFormat::kSzx);
  }
  // A .z80 of the first version has no mark but its name.
  const Bytes game = Game();
  const auto read = ReadSnapshot(FirstVersionZ80(game), "GAME.Z80");
  ASSERT_TRUE(std::holds_alternative<LoadedSnapshot>(read)) << std::get<FormatRefusal>(read).reason;
  const LoadedSnapshot& loaded = std::get<LoadedSnapshot>(read);
  EXPECT_EQ(loaded.origin.format, SnapshotFormat::kZ80);
  EXPECT_TRUE(std::equal(game.begin(), game.end(), loaded.image.bytes().begin(),
                         loaded.image.bytes().end()));
}

}  // namespace
}  // namespace quintrell
