// The Quintrell Editor — the operations of `quintrell edit`, one function each.
#pragma once

#include <QString>
#include <optional>
#include <span>

#include "edit_operations.h"
#include "editing/figure_edit.h"

namespace quintrell::cli {

using Applied = std::optional<QString>;
using Arguments = std::span<const Argument>;

// Names and the club line.
Applied ApplyClubName(EditSession& session, Arguments args);    // TEAM TEXT
Applied ApplyPlayerName(EditSession& session, Arguments args);  // TEAM SLOT TEXT
Applied ApplyColour(EditSession& session, Arguments args);      // TEAM

// The managed club panel.
Applied ApplyManaged(EditSession& session, Arguments args);         // TEAM
Applied ApplyManagedBalance(EditSession& session, Arguments args);  // VALUE
Applied ApplyRating(EditSession& session, Arguments args);          // PERCENT
Applied ApplyClearInjuries(EditSession& session, Arguments args);   //

// Transfers.
Applied ApplyTransfer(EditSession& session, Arguments args);  // TEAM SLOT DESTINATION

// A player's position and strength.
Applied ApplyPosition(EditSession& session, Arguments args);  // TEAM SLOT VALUE
Applied ApplyStrength(EditSession& session, Arguments args);  // TEAM SLOT VALUE
Applied ApplyStep(EditSession& session, Arguments args);      // TEAM SLOT up|down

// The elements of a division.
Applied ApplyWageElement(EditSession& session, Arguments args);       // DIVISION K VALUE
Applied ApplyValuationElement(EditSession& session, Arguments args);  // DIVISION K VALUE

// Ground and money.
Applied ApplyCapacity(EditSession& session, Arguments args);  // TEAM VALUE
Applied ApplyGate(EditSession& session, Arguments args);      // TEAM VALUE
Applied ApplyBalance(EditSession& session, Arguments args);   // TEAM VALUE

// The league tables.
Applied ApplyReorder(EditSession& session, Arguments args);  // DIVISION ROWS TARGET

// The Fixes menu.
Applied ApplyRepair(EditSession& session, Arguments args);  // printing|job-offer|spelling on|off

/// Why a typed figure was not stored, or nullopt when it was. `range` is the field's range, which
/// the message shows ("1..11"); `team` and `slot` name the row for kNoPlayer.
[[nodiscard]] Applied FigureRefusal(const FigureEdit& edit, const QString& value, ValueRange range,
                                    int team = 0, int slot = 0);

/// "there is no player in slot 4 of team 3".
[[nodiscard]] QString NoPlayerIn(int team, int slot);

/// The reason for a record that lies outside memory, which only a damaged snapshot has.
[[nodiscard]] QString OutsideMemory(const char* what);

/// `text` with every control character written as \xNN, so that a message stays one line.
[[nodiscard]] QString Printable(const QString& text);

/// A decimal number within min..max, digits only; nullopt for anything else.
[[nodiscard]] std::optional<int> WholeNumberIn(const QString& text, int min, int max);

}  // namespace quintrell::cli
