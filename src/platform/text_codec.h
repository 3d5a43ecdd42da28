// The Quintrell Editor — Windows-1252 texts of the core at the Qt edge.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quintrell {

/// Windows-1252 bytes to a QString.
[[nodiscard]] QString FromCp1252(std::string_view text);
/// One Windows-1252 byte as a UTF-16 code unit.
[[nodiscard]] char16_t FromCp1252(std::uint8_t byte);
/// A QString to Windows-1252 bytes; characters the code page cannot hold become "?".
[[nodiscard]] std::string ToCp1252(const QString& text);
/// The same, or nullopt when any character has no byte in the code page.
[[nodiscard]] std::optional<std::string> ToCp1252Exactly(const QString& text);

}  // namespace quintrell
