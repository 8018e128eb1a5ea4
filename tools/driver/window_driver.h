#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <functional>
#include <stdexcept>

class QQuickItem;
class QQuickWindow;

namespace tessellor {

inline constexpr QSize PHONE{390, 844};
inline constexpr QSize TABLET{820, 1180};

/// Something that a user could not have done, or that did not happen in time. Its text lists what was on screen.
class DriverError : public std::runtime_error {
public:
    explicit DriverError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// Makes Qt draw into memory, in New York's time zone. To be called before the application object is made.
void prepareOffscreenRun();

/// Uses a window as a person would, with real pointer and key events.
///
/// A control is named by its `objectName` or, failing that, by the exact text it shows; "form/submit" looks for
/// "submit" inside "form". Only visible controls count, and of several the one in front. Every action first waits for
/// its control and scrolls to it, and throws `DriverError` when it cannot be done.
class WindowDriver {
public:
    using Limit = std::chrono::milliseconds;
    /// Only ends a run that hangs, so it is generous.
    static constexpr Limit PATIENCE = std::chrono::seconds(30);

    explicit WindowDriver(QQuickWindow& window) : _window(&window) {}

    /// Waits until the control is enabled, too.
    void tap(const QString& name);
    /// Also taps what is disabled.
    void tapAnyway(const QString& name);
    /// In window coordinates.
    void tapAt(QPoint position);
    void drag(QPoint from, QPoint to);
    /// Replaces the text of an input.
    void type(const QString& name, const QString& text);
    void press(Qt::Key key);
    void back() { press(Qt::Key_Escape); }
    /// Taps a picker field, then the entry of its list.
    void pick(const QString& name, const QString& entry);

    /// Null when no such control is visible now.
    QQuickItem* find(const QString& name) const;
    bool isShown(const QString& name) const { return find(name) != nullptr; }
    /// Whether a visible text holds `part`.
    bool shows(const QString& part) const;
    QVariant property(const QString& name, const char* property);
    /// The control's `text`.
    QString text(const QString& name) { return property(name, "text").toString(); }
    bool isEnabled(const QString& name) { return property(name, "enabled").toBool(); }
    /// In window coordinates, once the control has come to rest there.
    QPoint restingCenter(const QString& name);
    /// The visible texts of the window, or of one control, from back to front.
    QStringList texts(const QString& name = {}) const;

    QQuickItem& waitFor(const QString& name, Limit limit = PATIENCE);
    void waitUntilGone(const QString& name, Limit limit = PATIENCE);
    void waitForText(const QString& part, Limit limit = PATIENCE);
    /// `what` completes "Timed out waiting for ...".
    void waitUntil(const QString& what, const std::function<bool()>& condition, Limit limit = PATIENCE);

    void resize(QSize size);
    void scrollTo(const QString& name);
    /// Saves `name`-phone.png and `name`-tablet.png in the folder that TESSELLOR_PICTURES names; without one, nothing.
    void picture(const QString& name);

    QQuickWindow& window() const { return *_window; }

protected:
    WindowDriver() = default;
    void attach(QQuickWindow& window) { _window = &window; }

private:
    /// Lets what is pending happen, and lays the window out.
    void settle();
    void tapItem(const QString& name, bool mustBeEnabled);

    QQuickWindow* _window = nullptr;
};

} // namespace tessellor
