#include <QCoreApplication>

#include <gmock/gmock.h>

#include <ctime>

int main(int argc, char** argv) {
    // Local dates must read the same on every machine.
    qputenv("TZ", "America/New_York");
    tzset();

    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
