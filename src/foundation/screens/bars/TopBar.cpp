/*
 * Compares the hero's amounts in each frame with those last drawn, and rewrites the texts only
 * after a change.
 */
#include "foundation/screens/bars/TopBar.h"

#include "combat/creatures/Hero.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "foundation/MathHelper.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

namespace Vellmor {

// The division drops the remainder: 123999 gives "123 K".
std::string TopBar::GetValueString(int value) { return value < 100000 ? ToText(value) : Format("{0} K", value / 1000); }

void TopBar::OnFrame() {
    const auto hero = Core::Creatures::Hero::Instance();
    // `drawn` stays empty until the hero is ready, so the first frame after that is sure to draw.
    if (!hero || !hero->isInitialized) return;
    const int leafMax = Trunc(hero->GetTalentValue("tl-leaf-max"));
    const std::array amounts{hero->Gold, hero->Crystal, hero->Skp, hero->Soul, hero->Leaf, leafMax};
    // `exchange` stores the new amounts and returns the old ones, which compares and remembers in
    // one step.
    if (std::exchange(drawn, amounts) == amounts) return;

    const auto shortened = [](int amount) { return MathHelper::NumToStr(static_cast<float>(amount)); };
    int child = 0;
    for (const std::string& text : {shortened(hero->Gold), shortened(hero->Crystal), ToText(hero->Skp),
                                    shortened(hero->Soul), Format("{0} / {1}", hero->Leaf, leafMax)}) {
        Ref(GetNode().Child(child++).GetInChildren<Text>())->SetText(text);
    }
}

} // namespace Vellmor
