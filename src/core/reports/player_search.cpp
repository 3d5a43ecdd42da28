// The Quintrell Editor — finding a player by part of his name, club by club.
#include "reports/player_search.h"

#include <vector>

#include "image/memory_map.h"
#include "image/packed_text.h"
#include "image/player_pool.h"
#include "reports/team_view.h"

namespace quintrell {
namespace {

// Finds the next listed player whose name contains a given text, whatever the case. FindNextPlayer
// makes the key with SearchKey, goes round the clubs in a ring from the given team, and lets
// NameContains test each row that ListedSlots returns. Key and name both pass through Capitals, so
// they can be compared byte by byte.
std::string Capitals(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool NameContains(const Game& game, int team, int slot, const std::string& key) {
  const auto record = SquadPlayer(game.image, game.tables, team, slot);
  if (!record) return false;
  const std::string name = DecodePlayerName(game.image, record->address, record->nameLength, false);
  return Capitals(TrimRight(name)).find(key) != std::string::npos;
}

}  // namespace

std::string SearchKey(std::string_view text) {
  // Capitals runs again on the result because a small letter left in the key could never match a
  // capitalised name.
  return Capitals(StoredText(Capitals(std::string(text))));
}

std::optional<PlayerFound> FindNextPlayer(const Game& game, std::string_view text, int team,
                                          int afterRow) {
  const std::string key = SearchKey(text);
  // An empty key would be found in every name.
  if (key.empty() || team < 1 || team > map::kTeams) return std::nullopt;
  // Every club once, starting with this one, and this one's rows up to the start last.
  for (int step = 0; step <= map::kTeams; ++step) {
    // Wraps from 66 to 1: from team 65, step 3 gives (64 + 3) % 66 + 1 = 2.
    const int club = (team - 1 + step) % map::kTeams + 1;
    const std::vector<int> slots = ListedSlots(game, club);
    const int rows = static_cast<int>(slots.size());
    const int first = step == 0 ? afterRow + 1 : 0;
    // The last step is back at the starting club and covers only the rows up to and including
    // afterRow. With afterRow at -1 it covers none, as step 0 has already seen them all.
    const int end = step == map::kTeams ? std::min(afterRow + 1, rows) : rows;
    for (int row = std::max(first, 0); row < end; ++row) {
      if (NameContains(game, club, slots[row], key)) {
        // From team 10, clubs 11 to 66 are not wrapped; clubs 1 to 9, and 10 itself on the last
        // step, are.
        return PlayerFound{{club, row, slots[row]}, step > 0 && club <= team};
      }
    }
  }
  return std::nullopt;
}

}  // namespace quintrell
