// The Quintrell Editor — snapshot files of every kind the editor opens, to and from the image.
#include "snapshot_format.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "files/snapshot.h"
#include "format_library.h"
#include "image/memory_map.h"
#include "library_formats.h"
#include "project_version.h"
#include "sna_file.h"
#include "sna_header.h"

namespace quintrell::library {
namespace {

using spectrum::kPageSize;
using spectrum::kSnaHeaderSize;

constexpr std::uint16_t kRamStart = 0x4000;
constexpr std::uint8_t kPageBits = 0x07;
constexpr std::uint8_t kAllRamPaging = 0x01;     // port 0x1FFD bit 0
constexpr std::uint8_t kHighPageOf1ffd = 0x10;   // port 0x1FFD bit 4, on machines of more pages
constexpr std::uint8_t kHighPagesOf7ffd = 0xC0;  // port 0x7FFD bits 6-7, likewise

// The kind libspectrum tells the file to be from its content alone, or else from its name too,
// when it is one it reads for the editor. The file is taken as it is: the library's identifying
// of a compressed file would unpack it first, and a damaged bzip2 stream (the three bytes "BZh"
// are enough) keeps it unpacking for ever.
std::optional<SnapshotFormat> IdentifiedFormat(std::span<const std::uint8_t> bytes,
                                               const char* fileName) {
  libspectrum_id_t type = LIBSPECTRUM_ID_UNKNOWN;
  if (libspectrum_identify_file_raw(&type, fileName, bytes.data(), bytes.size()) !=
      LIBSPECTRUM_ERROR_NONE) {
    return std::nullopt;
  }
  if (type == LIBSPECTRUM_ID_SNAPSHOT_Z80) return SnapshotFormat::kZ80;
  if (type == LIBSPECTRUM_ID_SNAPSHOT_SZX) return SnapshotFormat::kSzx;
  return std::nullopt;
}

// The library's reason, or `otherwise` when it gave none.
std::string LibraryReason(const char* otherwise) {
  const std::string reason = spectrum::LastError();
  return reason.empty() ? otherwise : reason;
}

// The game's 48K as a snapshot of the library holds it.
struct View {
  std::vector<std::uint8_t> bytes;  // 49,179: the header and the 48K
  std::array<int, 3> pages{};       // at 0x4000, 0x8000 and 0xC000
  bool memory128 = false;
};

std::optional<std::string> UnviewableMemory(libspectrum_snap* snap) {
  const libspectrum_machine machine = libspectrum_snap_machine(snap);
  const int capabilities = libspectrum_machine_capabilities(machine);
  const std::uint8_t port7ffd = libspectrum_snap_out_128_memoryport(snap);
  const std::uint8_t port1ffd = libspectrum_snap_out_plus3_memoryport(snap);
  if (machine == LIBSPECTRUM_MACHINE_16) {
    return "The snapshot is of a 16K Spectrum; the game needs the memory of a 48K one.";
  }
  const bool pagedAway = (capabilities & LIBSPECTRUM_MACHINE_CAPABILITY_SE_MEMORY) != 0 ||
                         ((capabilities & LIBSPECTRUM_MACHINE_CAPABILITY_PLUS3_MEMORY) != 0 &&
                          (port1ffd & kAllRamPaging) != 0) ||
                         ((capabilities & LIBSPECTRUM_MACHINE_CAPABILITY_SCORP_MEMORY) != 0 &&
                          (port1ffd & kHighPageOf1ffd) != 0) ||
                         ((capabilities & (LIBSPECTRUM_MACHINE_CAPABILITY_PENT512_MEMORY |
                                           LIBSPECTRUM_MACHINE_CAPABILITY_PENT1024_MEMORY)) != 0 &&
                          (port7ffd & kHighPagesOf7ffd) != 0) ||
                         ((capabilities & LIBSPECTRUM_MACHINE_CAPABILITY_TIMEX_MEMORY) != 0 &&
                          libspectrum_snap_out_scld_hsr(snap) != 0);
  if (pagedAway) {
    return "The snapshot's memory is paged so that the game's 48K is not in view, so it is not "
           "read.";
  }
  return std::nullopt;
}

// How many memory pages the machine has.
int PagesOf(int capabilities) {
  if ((capabilities & LIBSPECTRUM_MACHINE_CAPABILITY_PENT1024_MEMORY) != 0) return 64;
  if ((capabilities & LIBSPECTRUM_MACHINE_CAPABILITY_PENT512_MEMORY) != 0) return 32;
  if ((capabilities & LIBSPECTRUM_MACHINE_CAPABILITY_SCORP_MEMORY) != 0) return 16;
  return 8;
}

// A page the library holds shorter than a page (a damaged file's) would be read past its end
// by the library's own writer: the file is refused whichever page it is.
std::optional<std::string> DamagedPage(libspectrum_snap* snap, int capabilities) {
  for (int page = 0; page < PagesOf(capabilities); ++page) {
    if (libspectrum_snap_pages(snap, page) != nullptr && spectrum::Page(snap, page).empty()) {
      return "The snapshot's memory page " + std::to_string(page) +
             " is damaged, so it is not read.";
    }
  }
  return std::nullopt;
}

std::variant<View, FormatRefusal> ViewOf(libspectrum_snap* snap) {
  if (std::optional<std::string> refusal = UnviewableMemory(snap)) return FormatRefusal{*refusal};
  const int capabilities = libspectrum_machine_capabilities(libspectrum_snap_machine(snap));
  if (std::optional<std::string> refusal = DamagedPage(snap, capabilities)) {
    return FormatRefusal{*refusal};
  }
  View view;
  view.memory128 = (capabilities & LIBSPECTRUM_MACHINE_CAPABILITY_128_MEMORY) != 0;
  const int top = view.memory128 ? libspectrum_snap_out_128_memoryport(snap) & kPageBits : 0;
  view.pages = {5, 2, top};
  view.bytes.resize(map::kSnapshotSize);
  for (std::size_t i = 0; i < view.pages.size(); ++i) {
    const std::span<const std::uint8_t> page = spectrum::Page(snap, view.pages[i]);
    if (page.empty()) {
      return FormatRefusal{"The snapshot's memory page " + std::to_string(view.pages[i]) +
                           ", which holds part of the game's 48K, is missing, so it is not read."};
    }
    std::copy(page.begin(), page.end(), view.bytes.begin() + kSnaHeaderSize + i * kPageSize);
  }
  // A 48K .sna keeps the PC on the stack, below the SP, as the machine pushes it (a byte that
  // would go to the ROM is lost); a 128K one keeps it after the 48K.
  auto sp = libspectrum_snap_sp(snap);
  if (!view.memory128) {
    sp = static_cast<std::uint16_t>(sp - 2);
    const auto pc = libspectrum_snap_pc(snap);
    for (std::uint16_t k = 0; k < 2; ++k) {
      const auto address = static_cast<std::uint16_t>(sp + k);
      if (address >= kRamStart) {
        view.bytes[kSnaHeaderSize + (address - kRamStart)] =
            static_cast<std::uint8_t>(k == 0 ? pc & 0xFF : pc >> 8);
      }
    }
  }
  const spectrum::SnaHeader header = spectrum::SnaHeaderOf(snap, sp);
  std::copy(header.begin(), header.end(), view.bytes.begin());
  return view;
}

std::variant<spectrum::Snap, FormatRefusal> ReadLibrarySnap(std::span<const std::uint8_t> bytes,
                                                            SnapshotFormat format) {
  spectrum::Use();
  spectrum::ClearError();
  spectrum::Snap snap(libspectrum_snap_alloc());
  // The library reads a .z80's 30-byte header, and the extension's length and the extension
  // after it, before it compares them with the file's length: it is given the bytes with zeros
  // after them, so that a file cut shorter than its header is refused by those checks instead
  // of being read past its end.
  constexpr std::size_t kHeaderSlack = 256;
  std::vector<std::uint8_t> padded(bytes.size() + kHeaderSlack, 0);
  std::copy(bytes.begin(), bytes.end(), padded.begin());
  if (libspectrum_snap_read(snap.get(), padded.data(), bytes.size(), spectrum::LibraryType(format),
                            nullptr) != LIBSPECTRUM_ERROR_NONE) {
    return FormatRefusal{"The file could not be read as a " + std::string(ExtensionOf(format)) +
                             " snapshot: " + LibraryReason("it is damaged") + ".",
                         true};
  }
  return snap;
}

// The image's changes since the view was made go back into the snapshot's pages; a page shown
// twice takes the change of either place. The header is never edited (the image writes only
// 0x4000..0xFFFF), so the registers stay as the file held them, the PC below the SP included.
void PutBack(const GameImage& image, const View& view, libspectrum_snap* snap) {
  const std::span<const std::uint8_t> edited = image.bytes();
  for (std::size_t i = kSnaHeaderSize; i < map::kSnapshotSize; ++i) {
    if (edited[i] == view.bytes[i]) continue;
    const std::size_t ram = i - kSnaHeaderSize;
    spectrum::Page(snap, view.pages[ram / kPageSize])[ram % kPageSize] = edited[i];
  }
}

// The loaded snapshot with the image put back, as libspectrum holds it.
std::variant<spectrum::Snap, FormatRefusal> SnapOf(const GameImage& image,
                                                   const SnapshotOrigin& origin) {
  if (origin.format == SnapshotFormat::kSna) {
    std::vector<std::uint8_t> file(image.bytes().begin(), image.bytes().end());
    file.insert(file.end(), origin.kept.begin(), origin.kept.end());
    return ReadLibrarySnap(file, SnapshotFormat::kSna);
  }
  auto read = ReadLibrarySnap(origin.kept, origin.format);
  if (auto* snap = std::get_if<spectrum::Snap>(&read)) {
    auto view = ViewOf(snap->get());
    if (const auto* refusal = std::get_if<FormatRefusal>(&view)) return *refusal;
    PutBack(image, std::get<View>(view), snap->get());
  }
  return read;
}

std::string LossReason(SnapshotFormat format) {
  const char* instead = format == SnapshotFormat::kSna   ? "a .z80 or a .szx"
                        : format == SnapshotFormat::kZ80 ? "a .szx"
                                                         : "a .z80";
  return "A " + std::string(ExtensionOf(format)) +
         " file cannot hold all that this snapshot holds, so nothing was written; save it as " +
         instead + ".";
}

// A .z80 or .szx as the editor shows it.
std::variant<LoadedSnapshot, FormatRefusal> ReadLibraryFile(std::span<const std::uint8_t> bytes,
                                                            SnapshotFormat format) {
  auto read = ReadLibrarySnap(bytes, format);
  if (auto* refusal = std::get_if<FormatRefusal>(&read)) return std::move(*refusal);
  auto view = ViewOf(std::get<spectrum::Snap>(read).get());
  if (auto* refusal = std::get_if<FormatRefusal>(&view)) return std::move(*refusal);
  View& shown = std::get<View>(view);
  auto accepted = AcceptSnapshot(shown.bytes);
  if (const auto* refusal = std::get_if<SnapshotRefusal>(&accepted)) {
    return FormatRefusal{RefusalText(*refusal, shown.bytes.size())};
  }
  return LoadedSnapshot{std::move(std::get<GameImage>(accepted)),
                        {format, {bytes.begin(), bytes.end()}, shown.memory128}};
}

}  // namespace

std::variant<LoadedSnapshot, FormatRefusal> ReadSnapshot(std::span<const std::uint8_t> fileBytes,
                                                         std::string_view fileName) {
  spectrum::Use();
  // An .szx carries its mark; a .z80 of a later version has a header that a .sna can happen
  // to resemble, and one of the first version carries no mark but its name. A file named .sna
  // with a .sna's length is a .sna; a file libspectrum cannot read as a .z80 or .szx that is
  // long enough for a .sna is tried as one.
  const std::optional<SnapshotFormat> byContent = IdentifiedFormat(fileBytes, nullptr);
  std::optional<SnapshotFormat> format = byContent;
  if (format != SnapshotFormat::kSzx) {
    const std::string name(fileName);
    if (HasSnaExtension(name) && HasSnaLength(fileBytes.size())) return ReadSnaFile(fileBytes);
    if (!format) format = IdentifiedFormat(fileBytes, name.c_str());
  }
  if (!format) return ReadSnaFile(fileBytes);
  auto read = ReadLibraryFile(fileBytes, *format);
  if (const auto* refusal = std::get_if<FormatRefusal>(&read);
      refusal != nullptr && refusal->unreadable && fileBytes.size() >= map::kSnapshotSize) {
    return ReadSnaFile(fileBytes);
  }
  return read;
}

std::variant<std::vector<std::uint8_t>, FormatRefusal> WriteSnapshot(const GameImage& image,
                                                                     const SnapshotOrigin& origin,
                                                                     SnapshotFormat format) {
  if (format == SnapshotFormat::kSna && origin.format == SnapshotFormat::kSna) {
    std::vector<std::uint8_t> file(image.bytes().begin(), image.bytes().end());
    file.insert(file.end(), origin.kept.begin(), origin.kept.end());
    return file;
  }
  auto built = SnapOf(image, origin);
  if (auto* refusal = std::get_if<FormatRefusal>(&built)) return std::move(*refusal);
  libspectrum_snap* snap = std::get<spectrum::Snap>(built).get();

  std::unique_ptr<libspectrum_creator, decltype(&libspectrum_creator_free)> creator(
      libspectrum_creator_alloc(), &libspectrum_creator_free);
  libspectrum_creator_set_program(creator.get(), "The Quintrell Editor");
  libspectrum_creator_set_major(creator.get(), kVersionMajor);
  libspectrum_creator_set_minor(creator.get(), kVersionMinor);

  spectrum::ClearError();
  libspectrum_byte* buffer = nullptr;
  std::size_t length = 0;
  int lost = 0;
  if (libspectrum_snap_write(&buffer, &length, &lost, snap, spectrum::LibraryType(format),
                             creator.get(), 0) != LIBSPECTRUM_ERROR_NONE) {
    if (buffer != nullptr) libspectrum_free(buffer);
    return FormatRefusal{"The snapshot could not be written as a " +
                         std::string(ExtensionOf(format)) + ": " +
                         LibraryReason("the library refused it") + "."};
  }
  std::vector<std::uint8_t> file = spectrum::TakeBuffer(buffer, length);
  if ((lost & LIBSPECTRUM_FLAG_SNAPSHOT_MAJOR_INFO_LOSS) != 0) {
    return FormatRefusal{LossReason(format)};
  }
  return file;
}

}  // namespace quintrell::library
