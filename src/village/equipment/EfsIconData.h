#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "foundation/tables/Enums.h"

namespace Vellmor {

// The picture of each effect type, shared by every village and spirit screen.
class EfsIconData {
public:
    struct EfsIcon {
        std::string key; // an effect type's name, or "ItemSkill"
        Sprite icon;
    };

    // The game's one set, from "UI/EffectIcon".
    static const EfsIconData& Get();

    // The entry's icon, or the default one for a key without an entry.
    Sprite GetIcon(std::string_view key) const;
    Sprite GetIcon(Modules::Skill::EfType type) const { return GetIcon(EnumName(type)); }
    // One entry per effect type, without icon: a start for filling the set.
    void SetDefault();

    std::vector<EfsIcon> icons;
    Sprite defaultIcon;
};

} // namespace Vellmor
