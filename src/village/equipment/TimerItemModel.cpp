/*
 * Computes the two times a timed item needs, both cut to whole seconds.
 */
#include "village/equipment/TimerItemModel.h"

#include "combat/creatures/Hero.h"
#include "foundation/TimeSync.h"
#include "platform/Numbers.h"

namespace Vellmor {

int TimerItemModel::UgTimeAfterTalent() const {
    const auto hero = Core::Creatures::Hero::Instance();
    const float talent = hero ? hero->GetTalentValue("tl-village-time", 1, false) : 0.0f;
    // A talent of 20 turns 600 seconds into 480.
    return Trunc((100.0f - talent) * static_cast<float>(_ugTime) / 100.0f);
}

int TimerItemModel::ElapsedSeconds() const {
    return Trunc((TimeSync::UtcNow() - beginTime).TotalSeconds());
}

} // namespace Vellmor
