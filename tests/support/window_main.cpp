/*
 * Test runner that sets OpenGL context sharing and initializes QtWebView before the application
 * object exists, as Qt requires.
 */
#include "driver/window_driver.h"

#include <QGuiApplication>
#include <QtWebView>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    tessellor::prepareOffscreenRun();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
