#pragma once

#include "league/setup/player.h"
#include "platform/single_instance.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace tessellor {

/// One daily-fantasy contest: salaries, projected points, the user's lineup, and who gives the most for his salary.
///
/// Points come in columns: 0 is the blend and i + 1 provider i. A position's players are grouped in tiers of one
/// salary each, tier 0 the dearest.
class dfsInfo : public SingleInstance<dfsInfo> {
public:
    struct ValueEntry {
        QString playerID;
        double value = 0; ///< Points per 1,000 of salary.
        double salary = 0;
        double points = 0;
    };
    /// Best value first.
    using ValueList = std::vector<ValueEntry>;
    /// By position ID, tier and column.
    using ValueLists = std::vector<std::vector<std::vector<ValueList>>>;

    struct Choice {
        QString playerID;
        double points = 0;
        int tier = 0;
    };

    struct Swap {
        Choice replacement;
        double valueDrop = 0; ///< The value of the player who leaves, less that of his replacement.
    };

    // These four outlast `clear`.
    QString leagueProvider;
    QString sport;
    QDate loadingDate;
    std::optional<Player> selectedPlayer;

    double salaryCap = 0;
    int selectedProviderIndex = 0; ///< The column shown.
    ValueLists dfsPlayers;

    void clear();

    void setFantasyPoints(const QString& playerID, int column, double points);
    /// 0 when there are none.
    double getFantasyPoints(const QString& playerID, int column) const;
    const std::map<QString, std::vector<double>>& projections() const { return _projections; }

    void setSalary(const QString& playerID, double salary) { _salaries[playerID] = salary; }
    void removeSalary(const QString& playerID) { _salaries.erase(playerID); }
    /// 0 when he has none.
    double getSalary(const QString& playerID) const;
    const std::map<QString, double>& salaries() const { return _salaries; }

    /// Makes the salary a tier of the position. Tiers are in the order added until `generateDfsPlayers`.
    void setSalaryId(int positionID, double salary);
    /// The player's tier; -1 when his salary is none of the position's.
    int getSalaryId(int positionID, const QString& playerID) const;
    const std::vector<std::vector<double>>& salaryIds() const { return _salaryIds; }

    /// By lineup slot; an empty ID for an empty slot.
    const QStringList& lineup() const { return _lineup; }
    void setLineup(const QStringList& playerIDs);
    /// As of the latest `setLineup`.
    double totalSalary() const { return _totalSalary; }

    void lockPlayer(const QString& playerID, int slot);
    /// Only if the slot holds this player.
    void unlockPlayer(const QString& playerID, int slot);
    /// By lineup slot.
    const std::vector<QString>& lockedPlayers() const { return _lockedPlayers; }

    void excludePlayer(const QString& playerID);
    void includePlayer(const QString& playerID);
    void resetExcludePlayer();
    const QStringList& excludedPlayers() const { return _excludedPlayers; }

    /// Ranks the players of the league's dictionary into `dfsPlayers`.
    void generateDfsPlayers();
    /// Empty when there is no such list.
    const ValueList& getDfsPlayers(int positionID, int tier, int column) const;

    /// The best value at any salary among these positions.
    std::optional<Choice> getBestValuePlayer(int column, const std::vector<int>& positionIDs,
                                             const QStringList& excludedIDs) const;
    /// The best value to replace a player with: for a budget above 0, a dearer one within it who scores more; for a
    /// budget of 0, any cheaper one. Only the best available value of each tier is considered.
    std::optional<Swap> getMinValueDropPlayer(int column, int positionID, int tier, double budget, double salary,
                                              double points, double value, const QStringList& excludedIDs) const;

private:
    int tierCount(int positionID) const;
    const ValueEntry* firstAvailable(int positionID, int tier, int column, const QStringList& excludedIDs) const;

    std::map<QString, std::vector<double>> _projections;
    std::map<QString, double> _salaries;
    std::vector<std::vector<double>> _salaryIds; ///< By position ID.
    QStringList _lineup;
    double _totalSalary = 0;
    std::vector<QString> _lockedPlayers;
    QStringList _excludedPlayers;
};

} // namespace tessellor
