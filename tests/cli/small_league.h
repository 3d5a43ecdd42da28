// The Quintrell Editor — the small league the command-line tests load.
#pragma once

#include "fixture/snapshot_builder.h"

namespace quintrell::cli::testing {

/// Team 1, "ST. JAMES' £" (stored with two leading blanks), division bits 2 although it is a
/// division 1 club, league position 5, balance 1,234,567, capacity 45, gates 12000 and 11000,
/// record 10 played 6 won 3 drawn 1 lost 20-8, colour byte 71; three slots:
///   slot 0  McSMITH, position 3, injured, 10 games, 2 goals, strength 200 (levels 3,0,2,0)
///   slot 1  empty
///   slot 2  JONES, position 1, reserve, 4 games, strength 27 (levels 0,1,2,3)
/// Division 1 elements: wages 1,2,3,4, valuations 5,10,15,20 (McSMITH: wage 9, value 4500;
/// JONES: wage 10, value 5000); divisions 2 and 3 have elements of their own. Team 23 has one
/// player, ROBSON (position 2, strength 0). Team 5, "CLUB E", is managed, rating 40 %; the Golden
/// Boot is unavailable; 7 bytes free.
[[nodiscard]] fixture::SnapshotBuilder SmallLeague();

}  // namespace quintrell::cli::testing
