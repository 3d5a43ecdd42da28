// The Quintrell Editor — the league's spreadsheet file: CSV bytes to and from the core's table.
//
// The CSV itself is read by libcsv; this file only picks the separator and the character set,
// counts lines and turns texts between the file's characters and the core's Windows-1252.
#include "spreadsheet_file.h"

#include <csv.h>

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <memory>

#include "text_codec.h"

namespace quintrell {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};

bool NeedsQuotes(const QByteArray& field) {
  if (field.isEmpty()) return false;
  return field.contains(',') || field.contains(';') || field.contains('"') ||
         field.contains('\r') || field.contains('\n') || field.front() == ' ' ||
         field.back() == ' ' || field.front() == '\t' || field.back() == '\t';
}

void AppendField(QByteArray& out, const QByteArray& field) {
  if (!NeedsQuotes(field)) {
    out += field;
    return;
  }
  // Every byte may be a quote, which is doubled, between the two enclosing quotes.
  QByteArray quoted(2 * field.size() + 2, Qt::Uninitialized);
  const std::size_t size = csv_write(quoted.data(), static_cast<std::size_t>(quoted.size()),
                                     field.constData(), static_cast<std::size_t>(field.size()));
  out.append(quoted.constData(), static_cast<qsizetype>(size));
}

// The separator the first line uses most (a comma when it has none of them).
char SeparatorOf(std::string_view bytes) {
  const std::string_view first = bytes.substr(0, bytes.find('\n'));
  char best = ',';
  std::ptrdiff_t most = 0;
  for (const char separator : kSeparators) {
    const auto count = std::count(first.begin(), first.end(), separator);
    if (count > most) {
      most = count;
      best = separator;
    }
  }
  return best;
}

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsValidUtf8(std::string_view bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text =
      decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  Q_UNUSED(text);
  return !decoder.hasError();
}

// What libcsv's callbacks gather: the rows, and the line being parsed.
struct Gathered {
  std::vector<std::vector<std::string>> rows;
  std::vector<int> lines;
  std::vector<std::string> current;
  int line = 1;
  int currentLine = 0;
};

void OnField(void* field, std::size_t size, void* data) {
  auto& gathered = *static_cast<Gathered*>(data);
  if (gathered.current.empty()) gathered.currentLine = gathered.line;
  gathered.current.emplace_back(field != nullptr ? static_cast<const char*>(field) : "",
                                field != nullptr ? size : 0);
}

void OnRowEnd(int, void* data) {
  auto& gathered = *static_cast<Gathered*>(data);
  if (gathered.current.empty()) gathered.currentLine = gathered.line;
  gathered.rows.push_back(std::move(gathered.current));
  gathered.lines.push_back(gathered.currentLine);
  gathered.current.clear();
}

QString LineRefusal(int line, const QString& reason) {
  return QStringLiteral("line %1: %2").arg(line).arg(reason);
}

struct ParserDeleter {
  void operator()(csv_parser* parser) const {
    csv_free(parser);
    delete parser;
  }
};

}  // namespace

QByteArray ExportSpreadsheet(const Game& game) {
  // The table is put together in Windows-1252, whose separators and quotes are those of UTF-8,
  // and turned into UTF-8 once.
  QByteArray table;
  for (const SheetCells& row : SheetRows(game)) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) table += ',';
      AppendField(table,
                  QByteArray::fromRawData(row[i].data(), static_cast<qsizetype>(row[i].size())));
    }
    table += "\r\n";
  }
  return QByteArray(kByteOrderMark.data(), static_cast<qsizetype>(kByteOrderMark.size())) +
         FromCp1252(std::string_view(table.constData(), static_cast<std::size_t>(table.size())))
             .toUtf8();
}

std::variant<std::vector<SheetRow>, QString> ReadSpreadsheetRows(QByteArrayView file) {
  std::string_view bytes(file.data(), static_cast<std::size_t>(file.size()));
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());

  std::unique_ptr<csv_parser, ParserDeleter> parser(new csv_parser);
  if (csv_init(parser.get(), CSV_STRICT | CSV_STRICT_FINI) != 0) {
    return QStringLiteral("there is not enough memory to read the file");
  }
  csv_set_delim(parser.get(), static_cast<unsigned char>(SeparatorOf(bytes)));
  Gathered gathered;
  // Fed a line at a time, so that each row is known by the line it began on.
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
    const std::string_view chunk = bytes.substr(0, end);
    if (csv_parse(parser.get(), chunk.data(), chunk.size(), OnField, OnRowEnd, &gathered) !=
        chunk.size()) {
      return LineRefusal(gathered.line,
                         QStringLiteral("a quote stands inside a field that does not begin with "
                                        "one, or a quoted field goes on after its closing quote"));
    }
    bytes.remove_prefix(end);
    if (chunk.back() == '\n') ++gathered.line;
  }
  if (csv_fini(parser.get(), OnField, OnRowEnd, &gathered) != 0) {
    return LineRefusal(gathered.currentLine > 0 ? gathered.currentLine : gathered.line,
                       QStringLiteral("a quoted field is not closed before the file ends"));
  }

  std::vector<SheetRow> rows;
  rows.reserve(gathered.rows.size());
  for (std::size_t r = 0; r < gathered.rows.size(); ++r) {
    SheetRow row{gathered.lines[r], {}};
    row.cells.reserve(gathered.rows[r].size());
    for (const std::string& field : gathered.rows[r]) {
      // Field by field: a spreadsheet program that read the file as Windows-1252 writes the
      // cells it left alone back as the UTF-8 they were and the cells typed into it in
      // Windows-1252.
      if (IsAscii(field) || !IsValidUtf8(field)) {
        row.cells.push_back(field);
        continue;
      }
      const QString text = QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
      std::optional<std::string> cell = ToCp1252Exactly(text);
      if (!cell) {
        const QString column = rows.empty() || row.cells.size() >= rows.front().cells.size()
                                   ? QStringLiteral("column %1").arg(row.cells.size() + 1)
                                   : FromCp1252(rows.front().cells[row.cells.size()]).trimmed();
        return QStringLiteral("line %1, %2: %3 holds a character the game's texts cannot hold")
            .arg(row.line)
            .arg(column.isEmpty() ? QStringLiteral("column %1").arg(row.cells.size() + 1) : column)
            .arg(QLatin1Char('"') + text + QLatin1Char('"'));
      }
      row.cells.push_back(std::move(*cell));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::variant<Game, QString> ImportSpreadsheet(const Game& game, QByteArrayView file) {
  auto read = ReadSpreadsheetRows(file);
  if (auto* refusal = std::get_if<QString>(&read)) return *refusal;
  const auto& rows = std::get<std::vector<SheetRow>>(read);
  // Lines of nothing but separators are no rows: the header row is the first line with a cell.
  std::vector<SheetRow> filled;
  filled.reserve(rows.size());
  std::copy_if(rows.begin(), rows.end(), std::back_inserter(filled), [](const SheetRow& row) {
    return std::any_of(row.cells.begin(), row.cells.end(),
                       [](const std::string& cell) { return !cell.empty(); });
  });
  if (filled.empty()) return QStringLiteral("line 1: the file is empty; it has no header row");
  auto imported = ImportSheet(game, filled);
  if (auto* refusal = std::get_if<SheetRefusal>(&imported)) {
    return QStringLiteral("line %1, %2: %3")
        .arg(refusal->line)
        .arg(FromCp1252(refusal->column), FromCp1252(refusal->reason));
  }
  return std::get<Game>(std::move(imported));
}

}  // namespace quintrell
