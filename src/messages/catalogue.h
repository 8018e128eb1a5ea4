#pragma once

#include "messages/message_text.h"

namespace tessellor {

/// What went wrong, and what the user can do about it. Both are empty for an ID that has no row.
struct Message {
    MessageText description;
    MessageText action;
};

// The same ID may mean different things in the three catalogues.

namespace ErrorMessages {
Message getMsg(const QString& id, const QStringList& params = {}, const QStringList& actionParams = {});
}

/// Only the few warnings that are not also errors; the others borrow the error's text.
namespace WarningMessages {
Message getMsg(const QString& id, const QStringList& params = {}, const QStringList& actionParams = {});
}

namespace InfoMessages {
MessageText getMsg(const QString& id, const QStringList& params = {});
}

} // namespace tessellor
