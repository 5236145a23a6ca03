#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace Vellmor {

// The way to the Android side of the application: static calls out, and text messages back to a named object.
class AndroidBridge {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& message)>;

    virtual ~AndroidBridge() = default;
    virtual void CallStatic(std::string_view className, std::string_view method, const Value::Array& arguments) = 0;
    // Messages arrive between frames, never inside a call.
    virtual void Listen(std::string_view objectName, Receiver receiver) = 0;
};

} // namespace Vellmor
