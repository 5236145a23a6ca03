#pragma once

#include "engine/core/Event.h"

namespace Vellmor {

// What combat tells the statistics and the achievements. One hit is usually counted under several kinds.
struct DamageCounters {
    enum class Kind { Direct, Physical, Magical, Critical, Dot, HpAbsorb };
    inline static StaticEvent<Kind, int> Count;
};

} // namespace Vellmor
