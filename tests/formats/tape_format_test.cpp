// The Quintrell Editor — the data tape as a .tzx: the same two blocks as standard-speed data.
#include "tape_format.h"

#include <gtest/gtest.h>
#include <libspectrum.h>

#include "files/tape.h"
#include "fixture/snapshot_builder.h"

namespace quintrell {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The blocks of a .tap: each after its two-byte length.
std::vector<Bytes> TapBlocks(const Bytes& tap) {
  std::vector<Bytes> blocks;
  // For an exported tape, length 15 at index 0 gives bytes 2 to 16, then 14403 at index 17 gives
  // bytes 19 to 14421, and the loop ends at 14422. Flag and check byte stay in each block. The
  // lengths must fit the file, as they are not checked here.
  for (std::size_t at = 0; at + 2 <= tap.size();) {
    const std::size_t length = tap[at] | tap[at + 1] << 8;
    blocks.emplace_back(tap.begin() + static_cast<long>(at + 2),
                        tap.begin() + static_cast<long>(at + 2 + length));
    at += 2 + length;
  }
  return blocks;
}

TEST(DataTapeFile, TzxHoldsTheTapsBlocksAsStandardSpeedDataBlocks) {
  // Not const, because the export stores its marker and sums in the image.
  GameImage image = *GameImage::FromBytes(fixture::SnapshotBuilder().build());
  const Bytes tap = ExportDataTape(image);
  EXPECT_EQ(std::get<Bytes>(TapeFileBytes(tap, TapeFormat::kTap)), tap);

  const Bytes tzx = std::get<Bytes>(TapeFileBytes(tap, TapeFormat::kTzx));
  ASSERT_GT(tzx.size(), 10u);
  EXPECT_EQ(std::string(tzx.begin(), tzx.begin() + 7), "ZXTape!");
  libspectrum_tape* tape = libspectrum_tape_alloc();
  ASSERT_EQ(libspectrum_tape_read(tape, tzx.data(), tzx.size(), LIBSPECTRUM_ID_TAPE_TZX, nullptr),
            LIBSPECTRUM_ERROR_NONE);
  std::vector<Bytes> blocks;
  libspectrum_tape_iterator iterator;
  for (libspectrum_tape_block* block = libspectrum_tape_iterator_init(&iterator, tape); block;
       block = libspectrum_tape_iterator_next(&iterator)) {
    EXPECT_EQ(libspectrum_tape_block_type(block), LIBSPECTRUM_TAPE_BLOCK_ROM);
    const libspectrum_byte* data = libspectrum_tape_block_data(block);
    // The bytes are copied because they belong to the tape, which is freed before the comparison.
    blocks.emplace_back(data, data + libspectrum_tape_block_data_length(block));
  }
  libspectrum_tape_free(tape);
  EXPECT_EQ(blocks, TapBlocks(tap));
  // The count is fixed separately, since two empty lists would also be equal.
  EXPECT_EQ(blocks.size(), 2u);
}

}  // namespace
}  // namespace quintrell
