#pragma once

#include "platform/Permissions.h"

namespace Vellmor {

// A desktop has no permissions to ask for, so each request gets the same answer.
class LocalPermissions final : public Permissions {
public:
    Permission Request(std::string_view) override { return answer; }

    Permission answer = Permission::Granted;
};

} // namespace Vellmor
