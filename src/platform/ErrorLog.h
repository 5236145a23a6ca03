#pragma once

#include <functional>
#include <string>

namespace Vellmor {

// Where the platform reports faults that it has worked around.
using ErrorLog = std::function<void(const std::string& message)>;

} // namespace Vellmor
