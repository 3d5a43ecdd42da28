// The Quintrell Editor — the format library as the programs have it: a module loaded when a
// file first needs it, never for a .sna read and saved as a .sna, and one sentence when it is
// missing.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "fixture/snapshot_builder.h"
#include "format_loader.h"
#include "library_version.h"
#include "snapshot_format.h"
#include "tape_format.h"

namespace quintrell {
namespace {

using Bytes = std::vector<std::uint8_t>;

// RTLD_NOLOAD gives a handle only for a library already in the process, so asking does not load
// it.
bool Loaded(const char* library) {
  void* handle = ::dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  // A handle that was found counts as one more reference, which is given back here; the library
  // stays loaded for whoever opened it.
  if (handle != nullptr) ::dlclose(handle);
  return handle != nullptr;
}

bool ModuleLoaded() {
  return Loaded(QUINTRELL_BUILT_MODULE);
}

// A named club makes the image more than the builder's default, and the same bytes come back on
// every call, so tests can compare whole files.
Bytes Game() {
  fixture::SnapshotBuilder builder;
  builder.club(1).name = "ROVERS";
  return builder.build();
}

// Each test is a process of its own (ctest runs them one by one); this one comes first.
TEST(FormatModule, IsNotLoadedForASnaReadAndSavedAsASnaNorForATap) {
  const Bytes game = Game();
  // The ending is tried in both cases, as neither may send a .sna to the module.
  for (const char* name : {"game.sna", "GAME.SNA"}) {
    const auto read = ReadSnapshot(game, name);
    ASSERT_TRUE(std::holds_alternative<LoadedSnapshot>(read))
        << std::get<FormatRefusal>(read).reason;
    const LoadedSnapshot& loaded = std::get<LoadedSnapshot>(read);
    EXPECT_EQ(std::get<Bytes>(WriteSnapshot(loaded.image, loaded.origin, SnapshotFormat::kSna)),
              game);
  }
  // The length in front announces 0x13 bytes and only two follow, yet a .tap comes back unchanged.
  const Bytes tap = {0x13, 0x00, 0x00, 0x03};
  EXPECT_EQ(std::get<Bytes>(TapeFileBytes(tap, TapeFormat::kTap)), tap);
  // Asked after all the calls above, so that a load by any one of them shows.
  EXPECT_FALSE(ModuleLoaded());
  EXPECT_FALSE(Loaded("libspectrum.so.8"));
}

TEST(FormatModule, IsLoadedForEveryOtherFileAndReadsWhatItWrote) {
  const Bytes game = Game();
  const LoadedSnapshot sna = std::get<LoadedSnapshot>(ReadSnapshot(game, "game.sna"));
  for (const SnapshotFormat format : {SnapshotFormat::kZ80, SnapshotFormat::kSzx}) {
    const auto written = WriteSnapshot(sna.image, sna.origin, format);
    ASSERT_TRUE(std::holds_alternative<Bytes>(written)) << std::get<FormatRefusal>(written).reason;
    // The name has no ending, so the format has to be told from the content.
    const auto read = ReadSnapshot(std::get<Bytes>(written), "game");
    ASSERT_TRUE(std::holds_alternative<LoadedSnapshot>(read))
        << std::get<FormatRefusal>(read).reason;
    EXPECT_EQ(std::get<LoadedSnapshot>(read).origin.format, format);
    EXPECT_TRUE(std::ranges::equal(std::get<LoadedSnapshot>(read).image.bytes(), game));
  }
  EXPECT_TRUE(ModuleLoaded());
  EXPECT_TRUE(Loaded("libspectrum.so.8"));
}

TEST(FormatModule, TellsTheLibrarysVersion) {
  const std::string version = FormatLibraryVersion();
  EXPECT_FALSE(version.empty());
  EXPECT_NE(version.find('.'), std::string::npos) << version;
  // Nothing else in this test needs the module, so in a process of its own the question for the
  // version is what loaded it.
  EXPECT_TRUE(ModuleLoaded());
}

// Three failures are tried: a path that does not exist, a file that is no shared object, and a
// real shared library that is not the module.
TEST(FormatModule, MissingOrWrongIsRefusedWithOneSentence) {
  const std::string scratch = testing::TempDir() + "not-a-module.so";
  // The unnamed stream closes at the end of the statement, so the text is in the file before the
  // loader opens it.
  std::ofstream(scratch) << "not a shared object\n";
  for (const std::string& path :
       {std::string("/nonexistent/quintrell-formats.so"), scratch, std::string("libm.so.6")}) {
    SCOPED_TRACE(path);
    const FormatLibraryUse use = LoadFormatModule(path);
    EXPECT_EQ(use.functions, nullptr);
    // rfind from position 0 can match only at the start, so 0 means that the reason begins with
    // this text.
    EXPECT_EQ(use.reason.rfind("The file needs the program's library of emulators' formats, "
                               "which could not be loaded (",
                               0),
              0u)
        << use.reason;
    // The path stands in the reason, so the user can see which file was tried.
    EXPECT_NE(use.reason.find(path), std::string::npos) << use.reason;
    EXPECT_EQ(use.reason.substr(use.reason.size() - 2), ").");
    EXPECT_EQ(use.reason.find('\n'), std::string::npos);
  }
  std::remove(scratch.c_str());
}

// The built programs find the module where they look for it, and load no libspectrum for a
// .sna; the dynamic loader tells every object it opens.
std::string ObjectsOpened(const std::string& command) {
  // The shell sets both variables for this command alone. The loader's trace goes to standard
  // error, which 2>&1 joins to the pipe, and the offscreen platform lets the editor run without a
  // display.
  std::string opened;
  FILE* run =
      ::popen(("QT_QPA_PLATFORM=offscreen LD_DEBUG=files " + command + " 2>&1").c_str(), "r");
  if (run == nullptr) return opened;
  // A longer line arrives in pieces, which are joined again in `opened`.
  char line[4096];
  while (std::fgets(line, sizeof line, run) != nullptr) opened += line;
  // The pipe has been read to its end, so pclose waits only for the exit; 0 means that the command
  // succeeded.
  EXPECT_EQ(::pclose(run), 0) << command << "\n" << opened;
  return opened;
}

#if defined(QUINTRELL_CLI_PROGRAM) && defined(QUINTRELL_EDITOR_PROGRAM)
TEST(FormatModule, ProgramsLoadNoLibspectrumForASna) {
  const std::string sna = testing::TempDir() + "module-game.sna";
  const Bytes game = Game();
  // Binary mode keeps the bytes as they are, and the stream is closed before a program reads the
  // file.
  std::ofstream(sna, std::ios::binary)
      .write(reinterpret_cast<const char*>(game.data()), static_cast<std::streamsize>(game.size()));
  const std::string z80 = testing::TempDir() + "module-game.z80";
  const std::string cli = QUINTRELL_CLI_PROGRAM;
  const std::string editor = QUINTRELL_EDITOR_PROGRAM;
  for (const std::string& command :
       {cli + " check " + sna, editor + " --exit-after-first-paint " + sna}) {
    SCOPED_TRACE(command);
    const std::string opened = ObjectsOpened(command);
    EXPECT_EQ(opened.find("libspectrum"), std::string::npos);
    EXPECT_EQ(opened.find("quintrell-formats"), std::string::npos);
  }
  // Saving as a .z80 does need the module. This run also shows that both names appear in the trace
  // when they are loaded, which gives the searches above their meaning.
  const std::string opened = ObjectsOpened(cli + " edit " + sna + " " + z80 + " club-name 1 CITY");
  EXPECT_NE(opened.find("quintrell-formats.so"), std::string::npos);
  EXPECT_NE(opened.find("libspectrum"), std::string::npos);
  std::remove(sna.c_str());
  std::remove(z80.c_str());
}
#endif

}  // namespace
}  // namespace quintrell
