// The Quintrell Editor — the league's spreadsheet file: CSV bytes to and from the core's table.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <variant>
#include <vector>

#include "game.h"
#include "sheets/sheet_import.h"

namespace quintrell {

/// More than any spreadsheet file of a league holds (the full league's is under 100 KB): a larger
/// file is refused whole rather than read in part.
inline constexpr std::size_t kSpreadsheetReadLimit = std::size_t{16} << 20;

/// The game's players and clubs as one spreadsheet file: UTF-8 with a byte-order mark, CR LF, a
/// header row (RFC 4180; a field is quoted only when it holds a comma, a quote, a line end or
/// spaces at an end).
[[nodiscard]] QByteArray ExportSpreadsheet(const Game& game);

/// `game` with every cell of `file` that differs from it applied through the window's own edits,
/// in a fixed order (ImportSheet); or the one-sentence refusal naming the file's line and column
/// ("line 214, strength: 300 is more than 255"), with nothing applied. The file may be UTF-8
/// with or without a byte-order mark or Windows-1252, field by field: a field that is not valid
/// UTF-8 is Windows-1252 (a spreadsheet program that read the file as Windows-1252 writes the
/// cells it left alone back as UTF-8 and those typed into it as Windows-1252). Its fields may
/// be separated by commas, semicolons or tabs (as its first line has them), quoted or not; its
/// lines end with CR LF or LF.
[[nodiscard]] std::variant<Game, QString> ImportSpreadsheet(const Game& game, QByteArrayView file);

/// The rows of a CSV file (as ImportSpreadsheet reads it), each with the line it began on and
/// its cells as Windows-1252 texts; or the refusal, naming the line, of a file that is not CSV
/// or holds a character the game's texts cannot.
[[nodiscard]] std::variant<std::vector<SheetRow>, QString> ReadSpreadsheetRows(QByteArrayView file);

}  // namespace quintrell
