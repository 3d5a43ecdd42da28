// The Quintrell Editor — rows, columns and clipboard text of the two report lists.
#include "reports/report_list.h"

#include <algorithm>
#include <charconv>

namespace quintrell {

namespace {

// Bytes are tested as unsigned, so that Windows-1252 letters from 0x80 up do not pass for control
// characters where char is signed. An empty item needs no quotes: CommaText leaves nothing between
// its commas.
bool NeedsQuotes(std::string_view item) {
  return std::any_of(item.begin(), item.end(), [](char c) {
    const auto value = static_cast<unsigned char>(c);
    return value <= ' ' || value == 0x7F || c == ',' || c == '"';
  });
}

}  // namespace

std::string ZeroPadded(long long value, int digits) {
  // As "%.*lld" writes it (a list writes thousands of them, and the formatter is slow): a
  // precision below 0 counts as 1, and a precision of 0 writes nothing for the value 0.
  const int precision = digits < 0 ? 1 : digits;
  if (precision == 0 && value == 0) return {};
  // The negation is done in unsigned arithmetic because the lowest long long has no positive
  // counterpart, so negating it as signed would overflow.
  const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
  // The largest 64-bit magnitude has 20 digits, so std::to_chars cannot run out of room and its
  // error code needs no test.
  char text[24];
  char* end = std::to_chars(text, text + sizeof text, magnitude).ptr;
  const auto length = static_cast<int>(end - text);
  std::string padded;
  padded.reserve(static_cast<std::size_t>(std::max(precision, length) + 1));
  if (value < 0) padded += '-';
  // The minus sign does not count towards the precision: -5 with 3 digits gives "-005", and 1234
  // with 3 digits gets no zeros.
  padded.append(static_cast<std::size_t>(std::max(0, precision - length)), '0');
  padded.append(text, static_cast<std::size_t>(length));
  return padded;
}

std::string CommaText(std::span<const std::string> items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ',';
    const std::string& item = items[i];
    if (!NeedsQuotes(item)) {
      text += item;
      continue;
    }
    text += '"';
    for (char c : item) {
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  return text;
}

std::string RowText(const ListRow& row) {
  return row.caption + "," + CommaText(row.subItems) + "\r\n";
}

std::optional<std::string> CopySelectedRows(std::span<const ListRow> rows,
                                            std::span<const int> selectedRows) {
  // One flag per row, instead of copying as the indexes come, is what gives display order and
  // drops duplicates: a selection of 2, 0, 2 writes row 0 and then row 2.
  std::vector<bool> selected(rows.size(), false);
  bool any = false;
  for (int index : selectedRows) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) continue;
    selected[static_cast<std::size_t>(index)] = true;
    any = true;
  }
  if (!any) return std::nullopt;
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (selected[i]) text += RowText(rows[i]);
  }
  return text;
}

std::vector<int> SelectAllRows(std::span<const ListRow> rows) {
  std::vector<int> all(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) all[i] = static_cast<int>(i);
  return all;
}

std::string AllRowsText(std::span<const ListRow> rows) {
  // Every index is valid here, so nullopt comes back only when there are no rows.
  return CopySelectedRows(rows, SelectAllRows(rows)).value_or(std::string());
}

}  // namespace quintrell
