// The Quintrell Editor — the format library loaded as a module, on the first file that needs
// it: a .sna read and saved as a .sna never loads libspectrum nor the libraries it needs.
#include "format_loader.h"

#include <dlfcn.h>

#include <system_error>

#include "library_formats.h"

namespace quintrell {
namespace {

// The texts are Windows-1252; the system's message and the path may hold other bytes.
std::string Ascii(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  }
  return text;
}

FormatLibraryUse Refused(const std::string& why) {
  return {nullptr,
          "The file needs the program's library of emulators' formats, which could not "
          "be loaded (" +
              Ascii(why) + ")."};
}

}  // namespace

std::filesystem::path FormatModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return QUINTRELL_FORMAT_MODULE;
  return (program.parent_path() / QUINTRELL_FORMAT_MODULE).lexically_normal();
}

FormatLibraryUse LoadFormatModule(const std::filesystem::path& path) {
  // The module stays loaded until the program ends.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return Refused(::dlerror());
  using Entry = const FormatLibrary* (*)();
  const auto entry = reinterpret_cast<Entry>(::dlsym(module, QUINTRELL_FORMAT_LIBRARY_ENTRY));
  const FormatLibrary* functions = entry == nullptr ? nullptr : entry();
  if (functions == nullptr || functions->interface != kFormatLibraryInterface) {
    ::dlclose(module);
    return Refused(path.string() + " is not this program's format library");
  }
  return {functions, {}};
}

const FormatLibraryUse& UseFormatLibrary() {
  static const FormatLibraryUse use = LoadFormatModule(FormatModulePath());
  return use;
}

}  // namespace quintrell
