#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"

namespace Vellmor {
class EquipItemModel;
}

namespace Vellmor::Modules::Village {

// The item's picture, name and level at the top of the upgrade and quality windows; an item not made yet shows
// whether it is locked or only waits to be made.
void ShowItemHeader(const EquipItemModel& model, const std::string& itemNameText, Image& image, Text& name,
                    Text& levelDesc, Text& level);

// The three effect rows of an item's window ("itemEf1Name" to "itemEf3Lock" in its template): each row shows the
// effect's icon and name, or a cover that tells the level that opens it.
struct ItemEffectRows {
    void Wire(Fields& fields);
    // Row k for `model`: its icon and name when `open`, otherwise the cover with its preview emptied. Gives `open`.
    bool ShowRow(int k, const EquipItemModel& model, bool open);

    std::array<Ref<Text>, 3> name, limit, preview;
    std::array<Ref<Image>, 3> icon;
    std::array<Ref<Node>, 3> lock;
};

// The rows of the upgrade and quality windows: each effect's range now and after the next level, with an arrow
// ("itemEf1ChangeIcon" ...) where the next level has one. A row opens a level before the effect itself.
struct ItemRangeRows : ItemEffectRows {
    static constexpr std::string_view EfLimitF = "+ {0}~{1}";

    void Wire(Fields& fields);
    void Show(const EquipItemModel& model);

    std::array<Ref<Node>, 3> change;
};

} // namespace Vellmor::Modules::Village
