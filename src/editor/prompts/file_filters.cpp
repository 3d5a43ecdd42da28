// The Quintrell Editor — the kinds of file the file dialogs offer.
#include "prompts/file_filters.h"

#include <QRegularExpression>
#include <array>

#include "prompts/prompts.h"

namespace quintrell::editor {
namespace {

// Builds the name-filter lists for the file dialogs from the fixed filter texts, and reads the
// default extension back out of such a text. The open and the save list walk one table of snapshot
// kinds, so both offer the same kinds.
struct Kind {
  SnapshotFormat format;
  const char* filter;
};

constexpr std::array<Kind, 3> kSnapshotKinds = {{
    {SnapshotFormat::kSna, dialog::kSnapshotFilter},
    {SnapshotFormat::kZ80, dialog::kZ80Filter},
    {SnapshotFormat::kSzx, dialog::kSzxFilter},
}};

}  // namespace

QStringList OpenSnapshotFilters() {
  QStringList filters = {QString::fromLatin1(dialog::kAnySnapshotFilter)};
  for (const Kind& kind : kSnapshotKinds) filters.push_back(QString::fromLatin1(kind.filter));
  return filters;
}

QStringList SaveSnapshotFilters(SnapshotFormat first) {
  QStringList filters;
  for (const Kind& kind : kSnapshotKinds) {
    const QString filter = QString::fromLatin1(kind.filter);
    if (kind.format == first) {
      // The other kinds keep the table's order behind it: for kSzx the list is .szx, .sna, .z80.
      filters.prepend(filter);
    } else {
      filters.push_back(filter);
    }
  }
  return filters;
}

QStringList TapeFilters() {
  return {QString::fromLatin1(dialog::kTapeFilter), QString::fromLatin1(dialog::kTzxFilter)};
}

QStringList SpreadsheetFilters() {
  return {QString::fromLatin1(dialog::kSpreadsheetFilter)};
}

QString SuffixOfFilter(const QString& filter) {
  const qsizetype dot = filter.indexOf(QLatin1String("*."));
  if (dot < 0) return {};
  QString suffix = filter.mid(dot + 2);
  // "Spectrum Snapshots (*.sna *.z80 *.szx)" leaves "sna *.z80 *.szx)", cut at the space;
  // "(*.csv)" is cut at the bracket.
  const qsizetype end = suffix.indexOf(QRegularExpression(QStringLiteral("[ )]")));
  return end < 0 ? suffix : suffix.left(end);
}

}  // namespace quintrell::editor
