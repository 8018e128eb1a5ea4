#pragma once

#include "platform/device.h"
#include "ui/style/popup_controller.h"

namespace tessellor {

/// Says what the app is, and its version.
class AboutUs : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    AboutUs() : PopupController("Shell/AboutUsView", Modality::Modal, Dismissal::BackKeyOrOutsidePress) {}

    QString version() const { return "Version " + Device::instance().applicationVersion(); }
};

} // namespace tessellor
