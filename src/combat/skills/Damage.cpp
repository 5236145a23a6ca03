/*
 * Turns an attack value into lost hit points through small steps that the skills chain: armour and
 * defence, the critical roll, talents and spread. The hero's skills pick the steps they need,
 * while AgainstHero runs a whole chain for a monster's attack. The armour, critical and spread
 * steps give at least 1, so a weak attack still hurts.
 */
#include "combat/skills/Damage.h"

#include "engine/core/Random.h"
#include "stages/MonsterStatistics.h"

namespace Vellmor::Modules::Skill::Damage {

namespace {

constexpr std::pair<int, std::string_view> kKillTalents[] = {
    {500, "tl-dmg-big"}, {100, "tl-dmg-middle"}, {20, "tl-dmg-small"}};
constexpr std::pair<std::string_view, std::string_view> kTypeTalents[] = {{"Plant", "tl-dmg-plant"},
                                                                          {"Animal", "tl-dmg-animal"},
                                                                          {"Matter", "tl-dmg-inorganic"},
                                                                          {"Supernatural", "tl-dmg-ghost"},
                                                                          {"Humanoid", "tl-dmg-orc"}};

// Each talent raises what the one before it has left, by a whole number.
template <class Number>
Number Raised(const Hero& hero, const Monster& monster, Number damage) {
    const auto raise = [&](std::string_view talent) {
        damage += static_cast<Number>(Trunc(hero.GetTalentValue(talent) * static_cast<float>(damage) / 100));
    };
    const int kills = Book::MonsterStatistics::GetDefeatedCount(monster.Key());
    // The kill talents stack, so 500 kills earn all three. At 10 percent each, 100 becomes 110,
    // 121 and then 133, as each raise is cut to a whole number.
    for (const auto& [needed, talent] : kKillTalents) {
        if (kills >= needed) raise(talent);
    }
    for (const auto& [type, talent] : kTypeTalents) {
        if (monster.Type == type) raise(talent);
    }
    return damage;
}

} // namespace

float RollPercent() { return Random::Range(0.0f, 100.0f); }

float EffectiveArmor(int armor, int penetration) {
    // Penetration beyond the armour gives no bonus.
    return static_cast<float>(std::clamp(SaturatingSubtract(armor, penetration), 0, 90));
}

int ThroughArmor(float armor, float attack, int defence) {
    // Armour 50, attack 100 and defence 20 give 40; an attack below the defence gives 1.
    return std::max(1, Trunc((100 - armor) * (attack - static_cast<float>(defence)) / 100));
}

bool RollCritical(float armor, int criticalChance) {
    // Armour 40 turns a chance of 50 into 30.
    return Chance((1 - armor / 100) * static_cast<float>(criticalChance));
}

int Spread(int damage) { return std::max(1, Trunc(Random::Range(0.95f, 1.05f) * static_cast<float>(damage))); }

int Multiplied(const Hero& hero, int damage) {
    float multiplier = (hero.GetTalentValue("tl-battle-crt") + 200) / 100;
    if (hero.IsSkillMastered("soul-ctr") && hero.Crt() > 100)
        multiplier = multiplier + static_cast<float>(hero.Crt()) - 100;
    return std::max(1, Trunc(multiplier * static_cast<float>(damage)));
}

float WithTalents(const Hero& hero, const Monster& monster, float damage) { return Raised(hero, monster, damage); }

int WithTalents(const Hero& hero, const Monster& monster, int damage) {
    // Raises in 64 bits and narrows only at the end, so a huge hit cannot wrap round.
    return Saturate(Raised<int64_t>(hero, monster, damage));
}

int AgainstHero(Hero& hero, const Monster& monster, float armor, int attack) {
    int damage = ThroughArmor(armor, static_cast<float>(attack), monster.UsesMagic() ? hero.Mad() : hero.Def());
    if (RollCritical(armor, monster.Crt)) {
        hero.isOnCriticalDamage = true;
        damage = SaturatingMultiply(damage, 2);
        // Works on the doubled damage: 100 becomes 200, and a guard of 20 leaves 160.
        if (const auto guard = hero.SpecialValue(ItemType::Armor, EfType::BaoHu)) {
            damage = Trunc((1 - 0.01f * static_cast<float>(*guard)) * static_cast<float>(damage));
        }
    }
    damage = Spread(damage);
    // Comes after the spread and replaces the whole result, critical or not.
    return hero.IsSkillMastered("soul-mag") && monster.Mag > 0 && Chance(15) ? 1 : damage;
}

} // namespace Vellmor::Modules::Skill::Damage
