// The Quintrell Editor — the names a snapshot or a tape is saved under.
#include "files/save_names.h"

namespace quintrell {
namespace {

struct SplitPath {
  std::string_view folder;  // up to and including the last "/", or empty
  std::string_view file;    // the last path component
};

SplitPath Split(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {{}, path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The file name cut before its first dot and given `extension`; unusable when nothing is left
// before the extension (the file would be named by the extension alone).
SaveName Rename(SplitPath parts, std::string_view extension) {
  const std::string_view stem = parts.file.substr(0, parts.file.find('.'));
  if (stem.empty()) return {SaveName::Kind::kUnusable, {}};
  std::string path;
  path.reserve(parts.folder.size() + stem.size() + extension.size());
  path.append(parts.folder).append(stem).append(extension);
  return {SaveName::Kind::kUse, std::move(path)};
}

// True when the file name ends with `extension` (lower case) in any case.
bool EndsWithInAnyCase(std::string_view file, std::string_view extension) {
  if (file.size() < extension.size()) return false;
  const std::string_view end = file.substr(file.size() - extension.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
    if (c != extension[i]) return false;
  }
  return true;
}

// A name kept as it was chosen; unusable when the file name is the extension alone.
SaveName AsChosen(std::string_view chosenPath, std::string_view extension) {
  if (Split(chosenPath).file.size() == extension.size()) return {SaveName::Kind::kUnusable, {}};
  return {SaveName::Kind::kUse, std::string(chosenPath)};
}

}  // namespace

SaveName SnapshotSaveName(std::string_view chosenPath) {
  const SplitPath parts = Split(chosenPath);
  const std::size_t lastDot = parts.file.rfind('.');
  if (lastDot == std::string_view::npos) return {SaveName::Kind::kIgnore, {}};
  const std::string_view extension = parts.file.substr(lastDot);
  if (extension != ".sna" && extension != ".SNA") return {SaveName::Kind::kIgnore, {}};
  return Rename(parts, ".sna");
}

SaveName TapeSaveName(std::string_view chosenPath) {
  if (chosenPath.empty()) return {SaveName::Kind::kUnusable, {}};
  return Rename(Split(chosenPath), ".tap");
}

SnapshotTarget SnapshotSaveTarget(std::string_view chosenPath) {
  const std::string_view file = Split(chosenPath).file;
  if (EndsWithInAnyCase(file, ".z80")) return {AsChosen(chosenPath, ".z80"), SnapshotFormat::kZ80};
  if (EndsWithInAnyCase(file, ".szx")) return {AsChosen(chosenPath, ".szx"), SnapshotFormat::kSzx};
  return {SnapshotSaveName(chosenPath), SnapshotFormat::kSna};
}

TapeTarget TapeSaveTarget(std::string_view chosenPath) {
  if (EndsWithInAnyCase(Split(chosenPath).file, ".tzx")) {
    return {AsChosen(chosenPath, ".tzx"), TapeFormat::kTzx};
  }
  return {TapeSaveName(chosenPath), TapeFormat::kTap};
}

}  // namespace quintrell
