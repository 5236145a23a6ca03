#pragma once

#include <string>
#include <typeinfo>

namespace Vellmor {

// The name of a class as it is written in the code, without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace Vellmor
