#pragma once

#include "platform/single_instance.h"

#include <QString>

namespace tessellor {

/// The inputs and outputs of the start-up stages as comma-separated text. Written for developer accounts only.
class DeveloperDump : public SingleInstance<DeveloperDump> {
public:
    /// The rosters that the first stage has been given since the start-up run emptied the text.
    const QString& csv() const { return _csv; }
    void setCsv(const QString& text) { _csv = text; }

    /// The tables around the last second stage.
    const QString& exportText() const { return _season; }

    void recordRoster(int team);
    void recordSeasonInput();
    void recordSeasonOutput();

private:
    QString _csv;
    QString _season;
};

/// Whether the user who is signed in has the developer role.
bool isDeveloperAccount();

} // namespace tessellor
