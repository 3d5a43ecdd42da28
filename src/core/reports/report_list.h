// The Quintrell Editor — rows, columns and clipboard text of the two report lists.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quintrell {

enum class ColumnAlignment { kLeft, kCentre };

/// One column of a report list. Its minimum and maximum widths equal `width`, in pixels.
struct ListColumn {
  std::string caption;
  int width = 0;
  ColumnAlignment alignment = ColumnAlignment::kLeft;
  friend bool operator==(const ListColumn&, const ListColumn&) = default;
};

/// One row of a report list: the caption (column 0) and the sub-items (columns 1 onward), all
/// text (Windows-1252).
struct ListRow {
  std::string caption;
  std::vector<std::string> subItems;
  friend bool operator==(const ListRow&, const ListRow&) = default;
};

/// An integer zero-padded to at least `digits` digits, as "%.2d" .. "%.5d" write it; a longer
/// number keeps all its digits.
[[nodiscard]] std::string ZeroPadded(long long value, int digits);

/// The items separated by single commas. An item holding a space, a control character, a comma
/// or a quotation mark is written between quotation marks, each quotation mark inside it
/// doubled; any other item is written as it is.
[[nodiscard]] std::string CommaText(std::span<const std::string> items);

/// One row as "Copy" writes it: the caption (never quoted), a comma, the sub-items as comma
/// text, then CR LF.
[[nodiscard]] std::string RowText(const ListRow& row);

/// The text that "Copy" puts on the clipboard: the selected rows in display order. Indexes are
/// display positions; duplicates count once and indexes outside the list are ignored. nullopt
/// when no row is selected: the clipboard then keeps its content.
[[nodiscard]] std::optional<std::string> CopySelectedRows(std::span<const ListRow> rows,
                                                          std::span<const int> selectedRows);

/// "Select All": the display positions of every row.
[[nodiscard]] std::vector<int> SelectAllRows(std::span<const ListRow> rows);

/// The text of "Select All" then "Copy": every row in display order (empty for an empty list).
[[nodiscard]] std::string AllRowsText(std::span<const ListRow> rows);

}  // namespace quintrell
