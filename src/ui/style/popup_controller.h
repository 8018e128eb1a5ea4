#pragma once

#include "ui/style/view_controller.h"

#include <utility>

namespace tessellor {

/// A dialog, form or menu that stands over the pages while it is open. Its view is a `PopupFrame` or a `PopupSurface`,
/// made at each opening, so whatever must last between openings belongs in the controller.
class PopupController : public tessellor::ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(bool modal READ isModal CONSTANT)
    Q_PROPERTY(bool closesOnOutsidePress READ closesOnOutsidePress CONSTANT)

public:
    enum class Modality { Modal, NonModal };
    /// What leads to `dismiss()` besides the close button.
    enum class Dismissal { OwnControls, BackKey, BackKeyOrOutsidePress };

    PopupController(QString view, Modality modality, Dismissal dismissal);
    ~PopupController() override;

    /// Shows the popup in front of all others.
    void open();
    /// Takes the popup down, no questions asked. Logging off does this to every popup.
    Q_INVOKABLE void close();
    /// The user wants the popup gone. Override it to save, to answer "cancel" or to refuse.
    Q_INVOKABLE virtual void dismiss() { close(); }

    bool isOpen() const { return _isOpen; }
    bool isModal() const { return _modality == Modality::Modal; }
    bool closesOnBackKey() const { return _dismissal != Dismissal::OwnControls; }
    bool closesOnOutsidePress() const { return _dismissal == Dismissal::BackKeyOrOutsidePress; }

    /// Hands an object made with `new` to the stack of popups, which deletes it once it has closed.
    void openOnce();

signals:
    void closed();

protected:
    /// Runs after every closing, whoever caused it: the place to stop polls and requests.
    virtual void onClosed() {}

private:
    Modality _modality;
    Dismissal _dismissal;
    bool _isOpen = false;
};

/// Opens a new popup that is deleted once it has closed.
template <typename Popup, typename... Arguments>
Popup& showPopup(Arguments&&... arguments) {
    auto* popup = new Popup(std::forward<Arguments>(arguments)...);
    popup->openOnce();
    return *popup;
}

} // namespace tessellor
