// The Quintrell Editor — the kinds of file the file dialogs offer.
#pragma once

#include <QString>
#include <QStringList>

#include "files/save_names.h"

namespace quintrell::editor {

/// The open dialog's filters: every kind of snapshot together first, then each alone.
[[nodiscard]] QStringList OpenSnapshotFilters();
/// The save dialog's filters, one for each kind of snapshot, `first` (the loaded file's) first.
[[nodiscard]] QStringList SaveSnapshotFilters(SnapshotFormat first);
/// The tape dialog's filters: a .tap first, then a .tzx.
[[nodiscard]] QStringList TapeFilters();
/// The spreadsheet dialogs' one filter, .csv files.
[[nodiscard]] QStringList SpreadsheetFilters();
/// The extension a save dialog gives a name typed without one while `filter` is chosen: the
/// first pattern's, without its dot ("sna").
[[nodiscard]] QString SuffixOfFilter(const QString& filter);

}  // namespace quintrell::editor
