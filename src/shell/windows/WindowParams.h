#pragma once
#include <functional>
#include <memory>

/// The argument record a window is opened with. Windows that take arguments derive their own record from it. Records
/// hold ids and values, never pointers into a scenario, since they outlive what they were made from.
struct WindowParams {
    virtual ~WindowParams() = default;
    /// Runs once, after the window has closed and the window beneath it is current again.
    std::function<void()> closeFunc;
};

/// Makes a record carrying only a closeFunc.
inline std::shared_ptr<WindowParams> WithCloseFunc(std::function<void()> closeFunc) {
    auto params = std::make_shared<WindowParams>();
    params->closeFunc = std::move(closeFunc);
    return params;
}
