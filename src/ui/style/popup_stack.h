#pragma once

#include "platform/single_instance.h"

#include <QObject>

#include <vector>

namespace tessellor {

class PopupController;

/// The open popups, from back to front. `PopupHost` shows them.
class PopupStack : public QObject, public SingleInstance<PopupStack> {
    Q_OBJECT

public:
    const std::vector<PopupController*>& popups() const { return _popups; }
    /// Null when nothing is open.
    PopupController* top() const { return _popups.empty() ? nullptr : _popups.back(); }

    void closeAll();
    /// Offers the Back key to the popup in front, and says whether that one took it. A modal one always does.
    bool handleBackKey();

signals:
    void changed();

private:
    friend class PopupController;
    void raise(PopupController& popup);
    void remove(PopupController& popup);

    std::vector<PopupController*> _popups;
};

} // namespace tessellor
