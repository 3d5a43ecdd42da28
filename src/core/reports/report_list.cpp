// The Quintrell Editor — rows, columns and clipboard text of the two report lists.
#include "reports/report_list.h"

#include <algorithm>
#include <cstdio>

namespace quintrell {

namespace {

bool NeedsQuotes(std::string_view item) {
  return std::any_of(item.begin(), item.end(), [](char c) {
    const auto value = static_cast<unsigned char>(c);
    return value <= ' ' || value == 0x7F || c == ',' || c == '"';
  });
}

}  // namespace

std::string ZeroPadded(long long value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*lld", digits, value);
  return text;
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
  return CopySelectedRows(rows, SelectAllRows(rows)).value_or(std::string());
}

}  // namespace quintrell
