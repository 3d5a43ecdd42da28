// The Quintrell Editor — damaged emulators' files that the library takes, read the same way
// every time and without a leak.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>

#include "fixture/emulator_files.h"
#include "fixture/snapshot_builder.h"
#include "format_library.h"
#include "snapshot_format.h"

namespace quintrell {
namespace {

using fixture::Machine;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kPage = spectrum::kPageSize;
constexpr std::size_t kHeader = 27;

// The demo league, the end of whose 0x8000..0xBFFF is zeros, compressed to a run.
Bytes Game() {
  return fixture::DemoLeague().build();
}

// A .z80 of the game with the last two bytes of the block of `page` (the file's own number)
// set to ED ED: the library takes the block but leaves the end of the page unwritten.
Bytes Z80WithBlockEndingEdEd(std::uint8_t page) {
  Bytes file = fixture::MakeSpectrumFile(Game(), {Machine::k48, SnapshotFormat::kZ80});
  for (std::size_t at = 32 + (file[30] | file[31] << 8); at + 3 <= file.size();) {
    const std::size_t length = file[at] | file[at + 1] << 8;
    const std::size_t stored = length == 0xFFFF ? kPage : length;
    if (file[at + 2] == page) {
      file[at + 3 + stored - 2] = file[at + 3 + stored - 1] = 0xED;
      return file;
    }
    at += 3 + stored;
  }
  throw std::logic_error("no such block");
}

// While it lives, every block the C library's malloc hands out is full of ~`value` instead
// of whatever the memory held: a block someone forgot to set shows at once.
class SoiledMemory {
 public:
  explicit SoiledMemory(std::uint8_t value) { mallopt(M_PERTURB, value); }
  SoiledMemory(const SoiledMemory&) = delete;
  SoiledMemory& operator=(const SoiledMemory&) = delete;
  ~SoiledMemory() { mallopt(M_PERTURB, 0); }
};

// The bytes of a page the damaged block does not give read as zeros, whatever the memory held
// before: the view, its checks and every save see the same bytes on every read.
TEST(DamagedZ80, APageLeftPartlyUnwrittenReadsAsZeros) {
  const Bytes game = Game();
  const Bytes file = Z80WithBlockEndingEdEd(4);
  for (const std::uint8_t soil : {std::uint8_t{0x55}, std::uint8_t{0xFF}}) {
    SCOPED_TRACE(int{soil});
    const SoiledMemory soiled(soil);
    const auto read = ReadSnapshot(file, "damaged.z80");
    ASSERT_TRUE(std::holds_alternative<LoadedSnapshot>(read))
        << std::get<FormatRefusal>(read).reason;
    const auto shown = std::get<LoadedSnapshot>(read).image.bytes();
    // The damaged block's last run gives bytes of 0xED and stops short of the end of
    // 0x8000..0xBFFF: what it leaves unwritten reads as zeros, not as what the memory held.
    const auto begin = shown.begin() + kHeader;
    const auto pageEnd = begin + 2 * kPage;
    const auto run = std::mismatch(begin, pageEnd, game.begin() + kHeader).first;
    const auto unwritten = std::find_if(run, pageEnd, [](std::uint8_t b) { return b != 0xED; });
    EXPECT_GT(unwritten - run, 0) << "the run";
    EXPECT_GT(pageEnd - unwritten, 0) << "the page's unwritten end";
    EXPECT_TRUE(std::all_of(unwritten, pageEnd, [](std::uint8_t b) { return b == 0; }))
        << "the unwritten bytes from 0x" << std::hex << 0x4000 + (unwritten - begin);
    EXPECT_TRUE(std::equal(pageEnd, shown.end(), game.begin() + (pageEnd - shown.begin())));

    // Saved as every format, the page holds the same zeros.
    const LoadedSnapshot& loaded = std::get<LoadedSnapshot>(read);
    for (const SnapshotFormat format : {SnapshotFormat::kZ80, SnapshotFormat::kSzx}) {
      const auto written = WriteSnapshot(loaded.image, loaded.origin, format);
      ASSERT_TRUE(std::holds_alternative<Bytes>(written));
      const auto again = ReadSnapshot(std::get<Bytes>(written), "again");
      ASSERT_TRUE(std::holds_alternative<LoadedSnapshot>(again));
      const auto saved = std::get<LoadedSnapshot>(again).image.bytes();
      EXPECT_TRUE(
          std::equal(shown.begin() + kHeader, shown.end(), saved.begin() + kHeader, saved.end()));
    }
  }
}

// The .szx's chunks: a 4-byte tag, a 4-byte length and the data.
struct Chunk {
  std::string tag;
  Bytes bytes;  // the whole chunk, its tag and length among it
};

std::vector<Chunk> ChunksOf(const Bytes& szx, Bytes* header) {
  header->assign(szx.begin(), szx.begin() + 8);
  std::vector<Chunk> chunks;
  for (std::size_t at = 8; at + 8 <= szx.size();) {
    const std::size_t length =
        szx[at + 4] | szx[at + 5] << 8 | szx[at + 6] << 16 | std::size_t{szx[at + 7]} << 24;
    const auto begin = szx.begin() + static_cast<long>(at);
    chunks.push_back({std::string(begin, begin + 4), Bytes(begin, begin + 8 + length)});
    at += 8 + length;
  }
  return chunks;
}

// The 128K .szx of the game, its pages compressed (read through the library's growing of a
// block) or not (each page allocated whole).
Bytes Szx(bool compressed) {
  return fixture::MakeSpectrumFile(Game(), {.machine = Machine::k128,
                                            .format = SnapshotFormat::kSzx,
                                            .topPage = 3,
                                            .uncompressed = !compressed});
}

// The .szx with every memory page given twice, the second time with other bytes, and, when
// `damaged`, a last chunk longer than the file, which the library refuses after the pages.
Bytes PagesGivenTwice(bool compressed, bool damaged) {
  Bytes file;
  const std::vector<Chunk> chunks = ChunksOf(Szx(compressed), &file);
  for (const Chunk& chunk : chunks) file.insert(file.end(), chunk.bytes.begin(), chunk.bytes.end());
  for (const Chunk& chunk : chunks) {
    if (chunk.tag == "RAMP") file.insert(file.end(), chunk.bytes.begin(), chunk.bytes.end());
  }
  if (damaged) file.insert(file.end(), {'R', 'A', 'M', 'P', 0xFF, 0xFF, 0, 0, 1, 0});
  return file;
}

// The bytes of the C library's heap in use.
std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

struct TwiceCase {
  const char* label;
  bool compressed;
  bool damaged;
};

void PrintTo(const TwiceCase& c, std::ostream* os) {
  *os << c.label;
}

class PageGivenTwiceTest : public testing::TestWithParam<TwiceCase> {};

// The page the library drops for the second is freed with the snapshot: reading the file again
// and again takes no more memory, whether the file is taken or refused.
TEST_P(PageGivenTwiceTest, LeavesNoBlockBehind) {
  const Bytes file = PagesGivenTwice(GetParam().compressed, GetParam().damaged);
  const auto first = ReadSnapshot(file, "twice.szx");
  EXPECT_EQ(std::holds_alternative<FormatRefusal>(first), GetParam().damaged);
  const std::size_t before = HeapInUse();
  for (int i = 0; i < 20; ++i) {
    const auto read = ReadSnapshot(file, "twice.szx");
    if (const auto* loaded = std::get_if<LoadedSnapshot>(&read)) {
      (void)WriteSnapshot(loaded->image, loaded->origin, SnapshotFormat::kZ80);
    }
  }
  // 20 reads of 8 pages dropped would be 2.5 MiB.
  EXPECT_LT(HeapInUse(), before + kPage) << "bytes in use grew from " << before;
}

INSTANTIATE_TEST_SUITE_P(Formats, PageGivenTwiceTest,
                         testing::Values(TwiceCase{"compressed_taken", true, false},
                                         TwiceCase{"compressed_refused", true, true},
                                         TwiceCase{"uncompressed_taken", false, false},
                                         TwiceCase{"uncompressed_refused", false, true}),
                         [](const testing::TestParamInfo<TwiceCase>& row) {
                           return std::string(row.param.label);
                         });

}  // namespace
}  // namespace quintrell
