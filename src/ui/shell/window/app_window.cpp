/*
 * Sets up the graphics defaults, loads the QML window at a phone's size scaled to the screen, and
 * offers back keys to the home view before the window's items see them.
 */
#include "ui/shell/window/app_window.h"

#include "platform/desktop.h"
#include "ui/shell/home_view.h"
#include "ui/style/ui_indexes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QStyleHints>
#include <QSurfaceFormat>
#include <QtWebView>

namespace tessellor {

namespace {

constexpr QSize PHONE_POINTS{390, 844};
constexpr int WHEEL_LINES = 8;
/// Icons are shapes, whose edges a graphics card only smooths by sampling several times.
constexpr int SAMPLES = 4;

bool isBackKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}

} // namespace

// The bounds fall unevenly: 199 gives 160, 200 and 280 both give 240, and 281 gives 320.
int DPITestClass::densityClass(int dotsPerInch) {
    if (dotsPerInch < 200)
        return 160;
    return dotsPerInch <= 280 ? 240 : 320;
}

void AppWindow::prepare() {
    QSurfaceFormat format;
    format.setSamples(SAMPLES);
    QSurfaceFormat::setDefaultFormat(format);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
}

AppWindow::AppWindow() {
    QGuiApplication::styleHints()->setWheelScrollLines(WHEEL_LINES);

    const ScreenMetrics screen = Desktop::instance().screen();
    const double density = static_cast<double>(DPITestClass::densityClass(screen.dpi)) / POINT_DPI;
    // Width and height are cut separately, so the proportions may change: at density 2 the window
    // wants 780 x 1688, and a screen of 1920 x 1040 makes that 780 x 1040.
    const QSize size = (PHONE_POINTS * density).boundedTo({screen.width, screen.height});

    _engine.addImportPath("qrc:/qt/qml");
    // Has to come before `load()`, so that the bindings find these values when the window is
    // created.
    _engine.setInitialProperties({{"controller", QVariant::fromValue(&homeView())},
                                  {"density", density},
                                  {"width", size.width()},
                                  {"height", size.height()}});
    _engine.load(QUrl("qrc:/qt/qml/Tessellor/Shell/MainWindow.qml"));
    // If loading fails there is no root object, and the cast of null gives null.
    _window = qobject_cast<QQuickWindow*>(_engine.rootObjects().value(0));
    if (!_window)
        qFatal("Cannot make the window");
    _window->installEventFilter(this);
    // Declared after the engine and so destroyed before it: the last held items go while the
    // window still exists.
    _lateDeletion.emplace(*_window);
}

bool AppWindow::eventFilter(QObject* /*watched*/, QEvent* event) {
    return isBackKey(*event) && homeView().handleBackKey();
}

} // namespace tessellor
