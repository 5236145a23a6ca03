#pragma once

#include <string_view>

namespace Vellmor {

enum class Permission { Denied, Granted, ShouldAsk };

constexpr std::string_view NameOf(Permission state) {
    return state == Permission::Granted ? "Granted" : state == Permission::Denied ? "Denied" : "ShouldAsk";
}

// Asks the player for a run-time permission of the operating system.
class Permissions {
public:
    virtual ~Permissions() = default;
    virtual Permission Request(std::string_view name) = 0;
};

} // namespace Vellmor
