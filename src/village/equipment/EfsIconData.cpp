/*
 * Loads a shared set of effect icons on first use, with the default icon as the sign that it is
 * filled, and finds them by name.
 */
#include "village/equipment/EfsIconData.h"

#include "engine/core/RunStatic.h"

namespace Vellmor {

namespace {
constexpr std::string_view kFolder = "UI/EffectIcon/";
}

const EfsIconData& EfsIconData::Get() {
    static RunStatic<EfsIconData> data;
    if (data->defaultIcon) return *data;
    data->defaultIcon = Sprite::Load(std::string(kFolder) + "Default");
    data->SetDefault();
    data->icons.push_back({"ItemSkill", {}});
    // Runs after both steps above, since they add names with empty icons.
    for (EfsIcon& entry : data->icons) entry.icon = Sprite::Load(std::string(kFolder) + entry.key);
    return *data;
}

Sprite EfsIconData::GetIcon(std::string_view key) const {
    for (const EfsIcon& entry : icons) {
        // An empty picture counts as a missing one.
        if (entry.key == key) return entry.icon ? entry.icon : defaultIcon;
    }
    return defaultIcon;
}

void EfsIconData::SetDefault() {
    for (const char* name : EnumNames(Modules::Skill::EfType{})) icons.push_back({name, {}});
}

} // namespace Vellmor
