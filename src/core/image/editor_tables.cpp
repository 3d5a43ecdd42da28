// The Quintrell Editor — tables derived from the team pointer table at every load.
#include "image/editor_tables.h"

namespace quintrell {

EditorTables BuildEditorTables(const GameImage& image) {
  EditorTables tables;
  for (int n = 1; n <= map::kTeams; ++n) {
    const Address record = image.wordOr0(map::kTeamPointerTable + 2 * static_cast<Address>(n - 1));
    tables.teamRecordAddress[static_cast<std::size_t>(n)] = record;
    tables.squadTableAddress[static_cast<std::size_t>(n)] = record + team_record::kSquad;
  }
  return tables;
}

}  // namespace quintrell
