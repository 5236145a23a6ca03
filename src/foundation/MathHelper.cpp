#include "foundation/MathHelper.h"

#include "platform/Format.h"

namespace Vellmor::MathHelper {

std::string NumToStr(float num) {
    // Dividing in single precision could round a quotient just under a whole number up to it.
    const auto tenths = [num](double unit) { return static_cast<float>(std::floor(num / (unit / 10)) / 10); };
    if (num >= 1'000'000) return ToText(tenths(1'000'000)) + "M";
    if (num >= 10'000) return ToText(tenths(1'000)) + "K";
    return ToText(num);
}

int NumberRounding(int num) {
    constexpr struct { int from, step; } kBands[] = {{100'000, 1'000}, {10'000, 100}, {1'000, 50}, {100, 10}, {10, 5}};
    for (const auto& band : kBands) {
        if (num >= band.from) return num - num % band.step;
    }
    return num;
}

} // namespace Vellmor::MathHelper
