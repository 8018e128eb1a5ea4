#pragma once

#include "platform/single_instance.h"
#include "server/server.h"

#include <QString>

namespace tessellor {

/// Fetches the documents of the providers in the blend into `StatProjections`, one at a time, skipping those it holds.
class ImportStatProjections : public SingleInstance<ImportStatProjections> {
public:
    static constexpr auto moduleID = "ISP";

    /// Forgets whether the held documents include defensive players. The documents stay.
    void clear() { _option = Option::Unset; }
    /// Abandons an import under way and prepares one for a `Sport`.
    void init(const QString& sport);
    /// Returns at once: poll `loadCompleted` and `loadFailed`.
    void importStatProjections();
    /// Abandons an import under way, which then neither completes nor fails.
    void cancel();

    bool loadCompleted() const { return _state == State::Completed; }
    /// The import has given up, and the user has been told.
    bool loadFailed() const { return _state == State::Failed; }
    /// From 0 to 1.
    double percentComplete() const;

private:
    /// Which players the held documents have.
    enum class Option { Unset, Offense, WithDefensivePlayers };
    enum class State { Pending, Completed, Failed };

    void chooseOption();
    void walkProviders();
    void requestProvider();
    void onAnswer(const ReturnValue& answer);
    void importDailyFantasy();

    QString _sport;
    Option _option = Option::Unset;
    State _state = State::Pending;
    int _provider = 0;
    int _retryCount = 0;  ///< Failed tries of that provider.
    double _progress = 0; ///< Of the sports other than football.
    ServerCall _request;
};

} // namespace tessellor
