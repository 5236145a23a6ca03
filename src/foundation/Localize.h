#pragma once

#include <string>
#include <string_view>

// The two ways to a text in the player's language.
namespace Vellmor::Localize {

// The interface text of a key; the key itself when there is none.
std::string Txt(std::string_view key);

// The one of a row's four language columns that belongs to the current language.
std::string Select(std::string_view sc, std::string_view tc, std::string_view jp, std::string_view en);

} // namespace Vellmor::Localize
