// The Quintrell Editor — the edits of a fuzz input's script, as bytes and back.
//
// A script is a byte of options (bit 0: the destination list is shown with the team view;
// bit 1: the edited image is exported as a data tape at the end), then up to kMaxScriptEdits
// edits. Each edit is an operation byte (the kind, bit 7 asks for the team view to be shown after it)
// followed by its arguments: a team byte (1 + byte % 66), a slot byte (byte % 19, where 18 is a
// row without a player), a division or element byte, a text (a length byte of 0..20, then bytes
// of any value), a reorder's row count, rows and target (byte % 24 − 1: −1 is below the last
// row, 22 a row that does not exist).
#pragma once

#include <cstdint>
#include <vector>

#include "byte_reader.h"
#include "fixture/edit_script.h"

namespace quintrell::fuzz {

inline constexpr int kMaxScriptEdits = 6;
inline constexpr std::uint8_t kShowDestinations = 0x01;
inline constexpr std::uint8_t kExportTape = 0x02;
inline constexpr std::size_t kMaxTextLength = 20;
inline constexpr std::uint8_t kShowTeamAfter = 0x80;
inline constexpr int kEmptyRow = 999;

/// One edit of the script and whether the team view is shown after it.
struct ScriptStep {
  fixture::Edit edit;
  bool showTeam = false;
};

inline int ReadTeam(ByteReader& reader) {
  return 1 + reader.below(66);
}
inline int ReadSlot(ByteReader& reader) {
  const int slot = reader.below(19);
  return slot == 18 ? kEmptyRow : slot;
}
inline int ReadRow(ByteReader& reader) {
  return reader.below(24) - 1;
}

/// Reads the next edit into `step`, whose text and rows keep their storage: a script is read
/// without an allocation once its steps have been as long.
inline void ReadStep(ByteReader& reader, ScriptStep& step) {
  using fixture::EditKind;
  const std::uint8_t op = reader.byte();
  step.showTeam = (op & kShowTeamAfter) != 0;
  fixture::Edit& edit = step.edit;
  edit.kind = static_cast<EditKind>((op & 0x7F) % fixture::kEditKinds);
  edit.team = 1;
  edit.slot = 0;
  edit.other = 0;
  edit.text.clear();
  edit.rows.clear();
  switch (edit.kind) {
    case EditKind::kClubName:
      edit.team = ReadTeam(reader);
      reader.text(kMaxTextLength, edit.text);
      break;
    case EditKind::kPlayerName:
    case EditKind::kPosition:
    case EditKind::kStrength:
      edit.team = ReadTeam(reader);
      edit.slot = ReadSlot(reader);
      reader.text(kMaxTextLength, edit.text);
      break;
    case EditKind::kStep:
      edit.team = ReadTeam(reader);
      edit.slot = ReadSlot(reader);
      edit.other = reader.below(2);
      break;
    case EditKind::kWageElement:
    case EditKind::kValuationElement:
      edit.team = 1 + reader.below(3);
      edit.slot = reader.below(4);
      reader.text(kMaxTextLength, edit.text);
      break;
    case EditKind::kCapacity:
    case EditKind::kGate:
    case EditKind::kBalance:
      edit.team = ReadTeam(reader);
      reader.text(kMaxTextLength, edit.text);
      break;
    case EditKind::kColour:
    case EditKind::kManaged:
      edit.team = ReadTeam(reader);
      break;
    case EditKind::kManagedBalance:
    case EditKind::kRating:
      reader.text(kMaxTextLength, edit.text);
      break;
    case EditKind::kClearInjuries:
      break;
    case EditKind::kTransfer:
      edit.team = ReadTeam(reader);
      edit.slot = reader.below(18);
      edit.other = ReadTeam(reader);
      break;
    case EditKind::kReorder: {
      edit.team = 1 + reader.below(3);
      const int rows = reader.below(23);
      for (int i = 0; i < rows; ++i) edit.rows.push_back(ReadRow(reader));
      edit.other = ReadRow(reader);
      break;
    }
    case EditKind::kRepair:
      edit.slot = reader.below(3);
      edit.other = reader.below(2);
      break;
  }
}

/// The bytes that ReadStep reads back as `step` (for arguments within the ranges above).
inline std::vector<std::uint8_t> StepBytes(const ScriptStep& step) {
  using fixture::EditKind;
  const fixture::Edit& edit = step.edit;
  std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(
      static_cast<int>(edit.kind) | (step.showTeam ? kShowTeamAfter : 0))};
  const auto put = [&bytes](int value) { bytes.push_back(static_cast<std::uint8_t>(value)); };
  const auto putText = [&] {
    put(static_cast<int>(edit.text.size()));
    for (const char c : edit.text) put(static_cast<unsigned char>(c));
  };
  const auto putSlot = [&] { put(edit.slot == kEmptyRow ? 18 : edit.slot); };
  switch (edit.kind) {
    case EditKind::kClubName:
      put(edit.team - 1);
      putText();
      break;
    case EditKind::kPlayerName:
    case EditKind::kPosition:
    case EditKind::kStrength:
      put(edit.team - 1);
      putSlot();
      putText();
      break;
    case EditKind::kStep:
      put(edit.team - 1);
      putSlot();
      put(edit.other);
      break;
    case EditKind::kWageElement:
    case EditKind::kValuationElement:
      put(edit.team - 1);
      put(edit.slot);
      putText();
      break;
    case EditKind::kCapacity:
    case EditKind::kGate:
    case EditKind::kBalance:
      put(edit.team - 1);
      putText();
      break;
    case EditKind::kColour:
    case EditKind::kManaged:
      put(edit.team - 1);
      break;
    case EditKind::kManagedBalance:
    case EditKind::kRating:
      putText();
      break;
    case EditKind::kClearInjuries:
      break;
    case EditKind::kTransfer:
      put(edit.team - 1);
      put(edit.slot);
      put(edit.other - 1);
      break;
    case EditKind::kReorder:
      put(edit.team - 1);
      put(static_cast<int>(edit.rows.size()));
      for (const int row : edit.rows) put(row + 1);
      put(edit.other + 1);
      break;
    case EditKind::kRepair:
      put(edit.slot);
      put(edit.other);
      break;
  }
  return bytes;
}

}  // namespace quintrell::fuzz
