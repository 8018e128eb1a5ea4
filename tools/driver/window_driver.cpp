/*
 * Finds controls by walking the tree of visible items, and sends the window mouse and key events
 * through Qt Test. Waiting is done by polling: waitUntil() tries a condition, handles events and
 * tries again, and the taps, typing and named waits are built on it. Grabbing the window serves
 * mostly to bring its layout up to date, so that positions read right after it are current. Input
 * ends with settle(), which lets its effects happen before the caller looks again.
 */
#include "driver/window_driver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <algorithm>
#include <ctime>
#include <ranges>
#include <utility>
#include <vector>

namespace tessellor {

namespace {

using Items = std::vector<QQuickItem*>;

constexpr int POLL_MILLISECONDS = 5;
/// Longer than any animation that ends.
constexpr int ANIMATION_MILLISECONDS = 250;

// An invisible item leaves out its whole subtree. A parent comes before its children, and the
// stable sort keeps siblings of equal z in their own order, where the later one lies in front.
void collectVisible(QQuickItem& item, Items& items) {
    if (!item.isVisible())
        return;
    items.push_back(&item);
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collectVisible(*child, items);
}

/// From back to front.
Items visibleItems(QQuickItem& root) {
    Items items;
    collectVisible(root, items);
    return items;
}

// The display text of an input is what the user sees, such as the mask of a password field, while
// `text` would give the password itself. An item of another kind yields an empty string.
QString shownText(const QQuickItem& item) {
    if (item.inherits("QQuickTextInput"))
        return item.property("displayText").toString();
    return item.inherits("QQuickText") || item.inherits("QQuickTextEdit") ? item.property("text").toString()
                                                                          : QString();
}

// An object name wins over a shown text, and the whole name over its parts, so a text that
// contains a slash can still be found. "a/b/c" is tried as it stands; then the frontmost "a" is
// found and "b/c" is looked for inside it. No other "a" is tried if that fails.
QQuickItem* findBelow(QQuickItem& root, const QString& name) {
    const Items items = visibleItems(root);
    const auto frontFirst = std::views::reverse(items);
    auto found = std::ranges::find(frontFirst, name, &QObject::objectName);
    if (found == frontFirst.end())
        found = std::ranges::find(frontFirst, name, [](const QQuickItem* item) { return shownText(*item); });
    if (found != frontFirst.end())
        return *found;
    if (!name.contains('/'))
        return nullptr;
    QQuickItem* scope = findBelow(root, name.section('/', 0, 0));
    return scope ? findBelow(*scope, name.section('/', 1)) : nullptr;
}

/// How far a span has to move for its middle to come into a view of the given length.
double scrollDistance(double start, double end, double length) {
    // In a view 100 long, a span from 120 to 140 gives (120 + 140 - 100) / 2 = 80, which moves its
    // middle from 130 to 50. A span longer than the view never counts as in view, so it is
    // centred: from -10 to 110 the result is 0.
    const bool isInView = start >= 0 && end <= length;
    return isInView ? 0 : (start + end - length) / 2;
}

// Goes from the innermost flickable outwards and maps the item anew for each, because scrolling an
// inner one moves the item within the outer ones.
void scrollIntoView(const QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const auto scroll = [view](const char* position, const char* origin, const char* size, double room, double by) {
            // Content need not start at 0: with an origin of -50, a size of 400 and a room of 100,
            // the position may run from -50 to 250. Content smaller than the room leaves only the
            // origin.
            const double first = view->property(origin).toDouble();
            const double last = first + std::max(0.0, view->property(size).toDouble() - room);
            if (by != 0)
                view->setProperty(position, std::clamp(view->property(position).toDouble() + by, first, last));
        };
        const QRectF box = item.mapRectToItem(view, item.boundingRect());
        const QSizeF room = view->size();
        scroll("contentX", "originX", "contentWidth", room.width(),
               scrollDistance(box.left(), box.right(), room.width()));
        scroll("contentY", "originY", "contentHeight", room.height(),
               scrollDistance(box.top(), box.bottom(), room.height()));
    }
}

/// A tap would then only stop the scrolling.
bool isBeingScrolled(const QQuickItem& item) {
    for (const QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (view->inherits("QQuickFlickable") && view->property("moving").toBool())
            return true;
    }
    return false;
}

void processEvents(QEventLoop::ProcessEventsFlags flags) {
    QCoreApplication::processEvents(flags);
    // Processing events by hand, outside a running event loop, does not carry out deleteLater(),
    // so objects waiting for deletion would otherwise pile up and could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void prepareOffscreenRun() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QT_LOGGING_RULES", "qt.webenginecontext.info=false");
    qputenv("TZ", "America/New_York");
    tzset();
}

void WindowDriver::tap(const QString& name) {
    tapItem(name, true);
}

void WindowDriver::tapAnyway(const QString& name) {
    tapItem(name, false);
}

void WindowDriver::tapItem(const QString& name, bool mustBeEnabled) {
    // Outside the window, so the first attempt normally fails: a tap takes two successive attempts
    // that find the same centre.
    QPoint position(-1, -1);
    waitUntil('"' + name + "\" to take a tap", [&] {
        // No event is handled between laying out and tapping, so nothing can move under the finger.
        if (!_window->isExposed() || !find(name))
            return false;
        // Laying out can create or destroy items, so the control is looked up again afterwards.
        _window->grabWindow();
        const QQuickItem* item = find(name);
        if (!item || (mustBeEnabled && !item->isEnabled()))
            return false;
        scrollIntoView(*item);
        // A fresh layout can take a second pass to find its places.
        const QPoint before = std::exchange(position, item->mapToScene(item->boundingRect().center()).toPoint());
        return position == before && !isBeingScrolled(*item);
    });
    // Scrolling cannot reach an item that lies outside the window and in no flickable. A window
    // 390 wide takes x from 0 to 389.
    if (!QRect({}, _window->size()).contains(position))
        throw DriverError('"' + name + "\" lies outside the window");
    tapAt(position);
}

QPoint WindowDriver::restingCenter(const QString& name) {
    // Exactly, and an animation's time apart: an opening popup grows into place by ever smaller steps.
    QPointF position(-1, -1);
    waitUntil('"' + name + "\" to come to rest", [&] {
        // The first round only records a position, so this takes at least two rounds, or half a
        // second.
        QTest::qWait(ANIMATION_MILLISECONDS);
        _window->grabWindow();
        const QQuickItem* item = find(name);
        if (!item)
            return false;
        const QPointF before = std::exchange(position, item->mapToScene(item->boundingRect().center()));
        return position == before;
    });
    return position.toPoint();
}

void WindowDriver::tapAt(QPoint position) {
    QTest::mouseClick(_window, Qt::LeftButton, {}, position);
    settle();
}

void WindowDriver::drag(QPoint from, QPoint to) {
    constexpr int STEPS = 8;
    settle();
    QTest::mousePress(_window, Qt::LeftButton, {}, from);
    // Moves in small steps, as a finger would, and the last one lands on `to`: from y = 100 to y =
    // 180 they go to 110, 120 and so on.
    for (int step = 1; step <= STEPS; ++step)
        QTest::mouseMove(_window, from + (to - from) * step / STEPS);
    QTest::mouseRelease(_window, Qt::LeftButton, {}, to);
    settle();
}

void WindowDriver::type(const QString& name, const QString& text) {
    // Taps again until the focus has arrived, since typing goes to whatever has it. The focus may
    // also lie in an input inside the named control.
    waitUntil('"' + name + "\" to take typing", [&] {
        tap(name);
        const QQuickItem* target = find(name);
        const QQuickItem* input = _window->activeFocusItem();
        return target && input && (input == target || target->isAncestorOf(input)) &&
               input->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    });
    QTest::keyClick(_window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(_window, Qt::Key_Backspace);
    // The character travels as the event's text, so one that has no key code of its own can be
    // typed too.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, _window, Qt::Key_unknown, QString(character), Qt::NoModifier);
    settle();
}

void WindowDriver::press(Qt::Key key) {
    QTest::keyClick(_window, key);
    settle();
}

void WindowDriver::pick(const QString& name, const QString& entry) {
    tap(name);
    tap("dropdownPopup/" + entry);
}

QQuickItem* WindowDriver::find(const QString& name) const {
    return findBelow(*_window->contentItem(), name);
}

bool WindowDriver::shows(const QString& part) const {
    return !texts().filter(part).isEmpty();
}

QVariant WindowDriver::property(const QString& name, const char* property) {
    const QVariant value = waitFor(name).property(property);
    // A property that the item does not have would otherwise pass for an empty text or for false.
    if (!value.isValid())
        throw DriverError('"' + name + "\" has no property " + property);
    return value;
}

QStringList WindowDriver::texts(const QString& name) const {
    QStringList texts;
    // A control that is not visible gives an empty list, not an error.
    if (QQuickItem* root = name.isEmpty() ? _window->contentItem() : find(name)) {
        for (const QQuickItem* item : visibleItems(*root))
            texts << shownText(*item);
    }
    texts.removeAll(QString());
    return texts;
}

QQuickItem& WindowDriver::waitFor(const QString& name, Limit limit) {
    waitUntil(
        '"' + name + '"', [&] { return isShown(name); }, limit);
    // No event is handled after the condition holds, so the item is still there. The reference
    // lasts only as long as the item, which later events may delete.
    return *find(name);
}

void WindowDriver::waitUntilGone(const QString& name, Limit limit) {
    waitUntil(
        '"' + name + "\" to go", [&] { return !isShown(name); }, limit);
}

void WindowDriver::waitForText(const QString& part, Limit limit) {
    waitUntil(
        "a text with \"" + part + '"', [&] { return shows(part); }, limit);
}

void WindowDriver::waitUntil(const QString& what, const std::function<bool()>& condition, Limit limit) {
    const QDeadlineTimer deadline(limit);
    QTimer wakeUp;
    // Waiting for events blocks until one comes. The timer brings one every few milliseconds, so
    // that the condition and the deadline are looked at even when nothing else happens.
    wakeUp.start(POLL_MILLISECONDS);
    while (!condition()) {
        // Comes after the condition, so what already holds succeeds whatever the limit. A
        // condition that itself waits can overrun the limit.
        if (deadline.hasExpired())
            throw DriverError("Timed out waiting for " + what + ". On screen: " + texts().join(" | "));
        processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void WindowDriver::resize(QSize size) {
    _window->resize(size);
    settle();
}

void WindowDriver::scrollTo(const QString& name) {
    settle();
    scrollIntoView(waitFor(name));
    settle();
}

void WindowDriver::picture(const QString& name) {
    const QString folder = qEnvironmentVariable("TESSELLOR_PICTURES");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // The last tap leaves the pointer over a control, whose hover effect would show in the
    // picture.
    QEvent pointerLeft(QEvent::Leave);
    QCoreApplication::sendEvent(_window, &pointerLeft);

    const QSize usualSize = _window->size();
    for (const auto& [suffix, size] : {std::pair{"phone", PHONE}, std::pair{"tablet", TABLET}}) {
        resize(size);
        QTest::qWait(ANIMATION_MILLISECONDS);
        const QString path = folder + '/' + name + '-' + suffix + ".png";
        if (!_window->grabWindow().save(path))
            throw DriverError("Cannot write " + path);
    }
    resize(usualSize);
}

void WindowDriver::settle() {
    // Handles what is pending and returns without waiting, so anything that comes later needs
    // waitUntil().
    processEvents(QEventLoop::AllEvents);
    _window->grabWindow();
}

} // namespace tessellor
