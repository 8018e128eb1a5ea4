#pragma once

#include <QtGlobal>

#include <stdexcept>

namespace tessellor {

/// Base of a service of which one object exists at a time. Whoever owns it (the application or a test's fixture)
/// constructs it; everybody else finds it through `instance()`.
template <class T>
class SingleInstance {
public:
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    static T& instance() {
        Q_ASSERT_X(_instance, Q_FUNC_INFO, "no such object has been constructed");
        return static_cast<T&>(*_instance);
    }
    static bool exists() { return _instance != nullptr; }

protected:
    SingleInstance() {
        if (_instance)
            throw std::logic_error(std::string("second instance: ") + Q_FUNC_INFO);
        _instance = this;
    }
    ~SingleInstance() { _instance = nullptr; }

private:
    static inline SingleInstance* _instance = nullptr;
};

} // namespace tessellor
