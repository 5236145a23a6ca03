#pragma once

#include <string>

namespace Vellmor::MathHelper {

// An amount as the player sees it: 9999, 12.3K, 1.2M. The tenths are cut off, never rounded up.
std::string NumToStr(float num);

// Lowers a cost or a requirement to a round figure: to a multiple of 5, 10, 50, 100 or 1,000, by its size.
int NumberRounding(int num);

} // namespace Vellmor::MathHelper
