#pragma once

#include <array>
#include <optional>
#include <string_view>

// The enumerations that tables name. Each lists its names in the order of its values.
namespace Vellmor {

namespace Spreadsheets {

enum class AchievementType { Adventure, Player, Battle, Shop };
enum class IconSizeType { Small, Medium, Large };
enum class ItemType { Weapon, Armor, Accessory, Scroll, Spirit };
enum class PackType { Vip, SalePack, FirstPay };
enum class Rank { S, A, B, C, D, E };
enum class Trigger { StageIn, StageClear, TutorialReborn, TutorialSpirit, Null };

constexpr auto EnumNames(AchievementType) { return std::array{"Adventure", "Player", "Battle", "Shop"}; }
constexpr auto EnumNames(IconSizeType) { return std::array{"Small", "Medium", "Large"}; }
constexpr auto EnumNames(ItemType) { return std::array{"Weapon", "Armor", "Accessory", "Scroll", "Spirit"}; }
constexpr auto EnumNames(PackType) { return std::array{"Vip", "SalePack", "FirstPay"}; }
constexpr auto EnumNames(Rank) { return std::array{"S", "A", "B", "C", "D", "E"}; }
constexpr auto EnumNames(Trigger) {
    return std::array{"StageIn", "StageClear", "TutorialReborn", "TutorialSpirit", "Null"};
}

} // namespace Spreadsheets

namespace Modules::Skill {

// What equipment and spirits give the hero: stat bonuses up to Hp, then special effects that damage formulas test.
// clang-format off
enum class EfType {
    Str, Int, Com, Dex, Atk, Mag, Def, Mad, Crt, Amr, Pen, Hit, Avd, Res, HpRec, CdRed, Hp,
    HuoYao, ShenTou, DianXue, FuWen, TuDu, KangZhen, JianCi, BaoHu, ShouZHua, FanGuang, ZhuiZong, JiZhong,
};

constexpr auto EnumNames(EfType) {
    return std::array{
        "Str", "Int", "Com", "Dex", "Atk", "Mag", "Def", "Mad", "Crt", "Amr", "Pen", "Hit", "Avd", "Res", "HpRec",
        "CdRed", "Hp", "HuoYao", "ShenTou", "DianXue", "FuWen", "TuDu", "KangZhen", "JianCi", "BaoHu", "ShouZHua",
        "FanGuang", "ZhuiZong", "JiZhong"};
}
// clang-format on

inline constexpr int kEfTypeCount = EnumNames(EfType{}).size();
static_assert(kEfTypeCount == static_cast<int>(EfType::JiZhong) + 1);

} // namespace Modules::Skill

// Empty for a value that has no name, as a damaged save could hold.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto names = EnumNames(value);
    return static_cast<size_t>(value) < names.size() ? names[static_cast<size_t>(value)] : "";
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    const auto names = EnumNames(Enum{});
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace Vellmor
