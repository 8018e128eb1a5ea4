#pragma once

#include "platform/single_instance.h"

#include <QString>

#include <utility>

namespace tessellor {

/// What happened while the league was loaded. It travels with support requests, so it never holds a credential.
class EventLog : public SingleInstance<EventLog> {
public:
    const QString& text() const { return _text; }
    void setText(QString text) { _text = std::move(text); }
    /// Adds no line break of its own.
    void append(const QString& text) { _text += text; }
    void clear() { _text.clear(); }

private:
    QString _text;
};

} // namespace tessellor
