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

}  // namespace quintrell
