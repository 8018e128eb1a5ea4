#include "league/sport/team_codes.h"

#include <algorithm>

namespace tessellor {

TeamCodes::TeamCodes(std::initializer_list<std::pair<const char*, int>> codes) {
    for (const auto& [code, statsID] : codes)
        setDefStatsID(code, statsID);
}

QString TeamCodes::getDefStatsNamebyStatsid(int statsID) const {
    const auto found = std::ranges::find_if(_codes, [&](const QString& code) { return _statsIDs[code] == statsID; });
    return found == _codes.end() ? QString() : *found;
}

void TeamCodes::setDefStatsID(const QString& code, int statsID) {
    if (statsID == 0)
        return;
    if (!_statsIDs.contains(code))
        _codes.append(code);
    _statsIDs.insert(code, statsID);
}

void TeamCodes::clear() {
    _statsIDs.clear();
    _codes.clear();
}

// clang-format off
const TeamCodes& TeamCodes::DEF_TEAMS()
{
    static const TeamCodes codes{
        {"ATL", 1}, {"BUF", 2}, {"CHI", 3}, {"CIN", 4}, {"CLE", 5}, {"DAL", 6}, {"DEN", 7}, {"DET", 8},
        {"GB", 9}, {"TEN", 10}, {"IND", 11}, {"KC", 12}, {"OAK", 13}, {"STL", 14}, {"MIA", 15}, {"MIN", 16},
        {"NE", 17}, {"NO", 18}, {"NYG", 19}, {"NYJ", 20}, {"PHI", 21}, {"ARI", 22}, {"PIT", 23}, {"SD", 24},
        {"SF", 25}, {"SEA", 26}, {"TB", 27}, {"WAS", 28}, {"CAR", 29}, {"JAC", 30}, {"BAL", 33}, {"HOU", 34},
        // The Raiders, Chargers and Rams as they are called since their moves.
        {"LV", 13}, {"LVR", 13}, {"LAC", 24}, {"LAR", 14}, {"LA", 14},
        // The Jaguars as the league's own schedules have spelt them in recent seasons.
        {"JAX", 30},
    };
    return codes;
}

const TeamCodes& TeamCodes::cbs()
{
    static const TeamCodes codes{
        {"ATL", 1}, {"BUF", 2}, {"CHI", 3}, {"CIN", 4}, {"CLE", 5}, {"DAL", 6}, {"DEN", 7}, {"DET", 8},
        {"GB", 9}, {"TEN", 10}, {"IND", 11}, {"KC", 12}, {"OAK", 13}, {"LA", 14}, {"MIA", 15}, {"MIN", 16},
        {"NE", 17}, {"NO", 18}, {"NYG", 19}, {"NYJ", 20}, {"PHI", 21}, {"ARI", 22}, {"PIT", 23}, {"SD", 24},
        {"SF", 25}, {"SEA", 26}, {"TB", 27}, {"WAS", 28}, {"CAR", 29}, {"JAC", 30}, {"BAL", 33}, {"HOU", 34},
        // Other spellings, the Raiders, Chargers and Rams as they are called since their moves among them.
        {"LAR", 14}, {"STL", 14}, {"LV", 13}, {"LAC", 24},
    };
    return codes;
}

const TeamCodes& TeamCodes::espn()
{
    static const TeamCodes codes{
        {"Atl", 1}, {"Buf", 2}, {"Chi", 3}, {"Cin", 4}, {"Cle", 5}, {"Dal", 6}, {"Den", 7}, {"Det", 8},
        {"GB", 9}, {"Ten", 10}, {"Ind", 11}, {"KC", 12}, {"Oak", 13}, {"StL", 14}, {"Mia", 15}, {"Min", 16},
        {"NE", 17}, {"NO", 18}, {"NYG", 19}, {"NYJ", 20}, {"Phi", 21}, {"Ari", 22}, {"Pit", 23}, {"SD", 24},
        {"SF", 25}, {"Sea", 26}, {"TB", 27}, {"Wsh", 28}, {"Car", 29}, {"Jac", 30}, {"Bal", 33}, {"Hou", 34},
        // Other spellings, among them those that the client makes from the gateway's player list.
        {"LA", 14}, {"LAR", 14}, {"Jax", 30}, {"Gb", 9}, {"Kc", 12}, {"Stl", 14}, {"Ne", 17}, {"No", 18},
        {"Nyg", 19}, {"Nyj", 20}, {"Sd", 24}, {"Sf", 25}, {"Tb", 27}, {"Was", 28},
        // The Raiders, Chargers and Rams as they are called since their moves.
        {"LV", 13}, {"LAC", 24}, {"Lv", 13}, {"Lac", 24}, {"Lar", 14},
    };
    return codes;
}

const TeamCodes& TeamCodes::myFantasyLeague()
{
    static const TeamCodes codes{
        {"ATL", 1}, {"BUF", 2}, {"CHI", 3}, {"CIN", 4}, {"CLE", 5}, {"DAL", 6}, {"DEN", 7}, {"DET", 8},
        {"GBP", 9}, {"TEN", 10}, {"IND", 11}, {"KCC", 12}, {"OAK", 13}, {"STL", 14}, {"MIA", 15}, {"MIN", 16},
        {"NEP", 17}, {"NOS", 18}, {"NYG", 19}, {"NYJ", 20}, {"PHI", 21}, {"ARI", 22}, {"PIT", 23}, {"SDC", 24},
        {"SFO", 25}, {"SEA", 26}, {"TBB", 27}, {"WAS", 28}, {"CAR", 29}, {"JAC", 30}, {"BAL", 33}, {"HOU", 34},
        // Other spellings, the Raiders, Chargers and Rams as they are called since their moves among them.
        {"RAM", 14}, {"LAR", 14}, {"LVR", 13}, {"LV", 13}, {"LAC", 24},
    };
    return codes;
}

const TeamCodes& TeamCodes::realTimeFantasySports()
{
    static const TeamCodes codes{
        {"ATL", 1}, {"BUF", 2}, {"CHI", 3}, {"CIN", 4}, {"CLE", 5}, {"DAL", 6}, {"DEN", 7}, {"DET", 8},
        {"GNB", 9}, {"TEN", 10}, {"IND", 11}, {"KAN", 12}, {"OAK", 13}, {"STL", 14}, {"MIA", 15}, {"MIN", 16},
        {"NWE", 17}, {"NOR", 18}, {"NYG", 19}, {"NYJ", 20}, {"PHI", 21}, {"ARI", 22}, {"PIT", 23}, {"SDG", 24},
        {"SFO", 25}, {"SEA", 26}, {"TAM", 27}, {"WAS", 28}, {"CAR", 29}, {"JAC", 30}, {"BAL", 33}, {"HOU", 34},
        // Other spellings, the Raiders, Chargers and Rams as they are called since their moves among them.
        {"LA", 14}, {"LAR", 14}, {"LV", 13}, {"LVR", 13}, {"LAC", 24},
    };
    return codes;
}

const TeamCodes& TeamCodes::yahoo()
{
    static const TeamCodes codes{
        {"Atl", 1}, {"Buf", 2}, {"Chi", 3}, {"Cin", 4}, {"Cle", 5}, {"Dal", 6}, {"Den", 7}, {"Det", 8},
        {"GB", 9}, {"Ten", 10}, {"Ind", 11}, {"KC", 12}, {"Oak", 13}, {"StL", 14}, {"Mia", 15}, {"Min", 16},
        {"NE", 17}, {"NO", 18}, {"NYG", 19}, {"NYJ", 20}, {"Phi", 21}, {"Ari", 22}, {"Pit", 23}, {"SD", 24},
        {"SF", 25}, {"Sea", 26}, {"TB", 27}, {"Was", 28}, {"Car", 29}, {"Jax", 30}, {"Bal", 33}, {"Hou", 34},
        // Other spellings.
        {"atl", 1}, {"buf", 2}, {"chi", 3}, {"cin", 4}, {"cle", 5}, {"dal", 6}, {"den", 7}, {"det", 8},
        {"gnb", 9}, {"ten", 10}, {"ind", 11}, {"kan", 12}, {"oak", 13}, {"stl", 14}, {"mia", 15}, {"min", 16},
        {"nwe", 17}, {"nor", 18}, {"nyg", 19}, {"nyj", 20}, {"phi", 21}, {"ari", 22}, {"pit", 23}, {"sdg", 24},
        {"sfo", 25}, {"sea", 26}, {"tam", 27}, {"was", 28}, {"car", 29}, {"jac", 30}, {"bal", 33}, {"hou", 34},
        {"LA", 14}, {"Lar", 14}, {"la", 14}, {"lar", 14},
        // The Raiders, Chargers and Rams as they are called since their moves.
        {"LV", 13}, {"LAC", 24}, {"LAR", 14}, {"lv", 13}, {"lac", 24},
    };
    return codes;
}
// clang-format on

} // namespace tessellor
