// The hero's attributes and combat stats. Terms are summed in 64 bits and held within 32 at the end.

#include "combat/creatures/Hero.h"
#include "combat/skills/SkillNodes.h"
#include "engine/core/Random.h"

namespace Vellmor::Core::Creatures {

namespace {

// The attribute tables are shares of Level: at level 50, all four nodes here add 40 Str.
constexpr NodeTerm kStr[] = {{"str-e-1", 0.2f}, {"str-n-1", 0.2f}, {"str-w-1", 0.2f}, {"str-w-2", 0.2f}};
constexpr NodeTerm kCom[] = {{"com-n-1", 0.2f}, {"com-ne-1", 0.2f}, {"com-nw-1", 0.2f}, {"com-sw-1", 0.2f}};
constexpr NodeTerm kInt[] = {{"int-ne-1", 0.3f}, {"int-ne-2", 0.2f}, {"int-ne-3", 0.2f}};
// These are shares of Str itself, as the kMag ones are of Int. They are added up, not compounded:
// 0.1 and 0.2 learned together give 0.3 of Str.
constexpr NodeTerm kAtk[] = {{"atk-n-1", 0.1f}, {"atk-n-2", 0.1f}, {"atk-ne-1", 0.1f}, {"atk-se-1", 0.2f}};
constexpr NodeTerm kAtkLow[] = {{"atk-low-1", 0.25f}, {"atk-low-2", 0.15f}, {"atk-low-3", 0.15f}};
constexpr NodeTerm kMag[] = {{"mag-ne-1", 0.1f}, {"mag-s-1", 0.1f}, {"mag-s-2", 0.1f}, {"mag-sw-1", 0.2f}};
constexpr NodeTerm kMagLow[] = {{"mag-low-1", 0.25f}, {"mag-low-2", 0.15f}, {"mag-low-3", 0.15f}};
// Multiples of Level, used for both Atk and Mag: at level 50 all three give 50 + 35 + 35 = 120.
constexpr NodeTerm kLastGasp[] = {{"exlow-1", 1}, {"exlow-2", 0.7f}, {"exlow-3", 0.7f}};
constexpr NodeTerm kDef[] = {{"def-ne-1", 0.1f}, {"def-s-1", 0.1f}, {"def-se-1", 0.1f},
                             {"def-sw-1", 0.1f}, {"def-w-1", 0.1f}, {"def-e-1", 0.1f}};
constexpr NodeTerm kMad[] = {
    {"mad-e-1", 0.1f}, {"mad-nw-1", 0.1f}, {"mad-s-1", 0.1f}, {"mad-s-2", 0.1f}, {"mad-se-1", 0.1f}};
// Plain points, summed with a base of 1. The node soul-crt stands in kAvd as well, so learning it
// raises both stats.
constexpr NodeTerm kCrt[] = {{"soul-crt", 5}, {"crt-n-1", 5}, {"crt-n-2", 5}, {"crt-nw-1", 5}, {"crt-w-1", 5}};
constexpr NodeTerm kCrtLow[] = {{"crt-low-1", 10}, {"crt-low-2", 7}, {"crt-low-3", 7}, {"crt-low-4", 7}};
constexpr NodeTerm kAmr[] = {{"arm-w-1", 5},  {"arm-nw-1", 5}, {"arm-se-1", 5},
                             {"arm-se-2", 5}, {"arm-se-3", 5}, {"arm-sw-1", 5}};
constexpr NodeTerm kAmrLow[] = {{"arm-low-1", 10}, {"arm-low-2", 7}, {"arm-low-3", 7}, {"arm-low-4", 7}};
constexpr NodeTerm kPen[] = {{"pen-e-1", 5},  {"pen-e-2", 5},  {"pen-n-1", 5}, {"pen-n-2", 5},
                             {"pen-ne-2", 5}, {"pen-sw-1", 5}, {"pen-w-1", 5}, {"pen-ne-1", 10}};
constexpr NodeTerm kHit[] = {{"soul-int", 5}, {"hit-e-1", 5},  {"hit-n-1", 5},  {"hit-n-2", 5}, {"hit-nw-1", 5},
                             {"hit-nw-2", 5}, {"hit-nw-3", 5}, {"hit-se-1", 5}, {"hit-s-1", 5}, {"hit-s-2", 5}};
constexpr NodeTerm kHitLow[] = {{"hit-low-1", 10}, {"hit-low-2", 7}, {"hit-low-3", 7}};
// Shares of Int, with the same nodes as kAvdFromInt. At 200 Int all four give 1.4 + 1 + 1 + 1 =
// 4.4, of which 4 Hit remain.
constexpr NodeTerm kHitFromInt[] = {{"int-buff-hit-avd-1", 0.007f},
                                    {"int-buff-hit-avd-2", 0.005f},
                                    {"int-buff-hit-avd-3", 0.005f},
                                    {"int-buff-hit-avd-4", 0.005f}};
constexpr NodeTerm kAvd[] = {{"soul-crt", 5}, {"avd-ne-1", 5}, {"avd-ne-2", 5}, {"avd-ne-3", 5},
                             {"avd-se-1", 5}, {"avd-sw-1", 5}, {"avd-s-1", 5}};
constexpr NodeTerm kAvdLow[] = {{"avd-low-1", 10}, {"avd-low-2", 7}, {"avd-low-3", 7}};
constexpr NodeTerm kAvdFromInt[] = {{"int-buff-hit-avd-1", 0.015f},
                                    {"int-buff-hit-avd-2", 0.01f},
                                    {"int-buff-hit-avd-3", 0.01f},
                                    {"int-buff-hit-avd-4", 0.01f}};
constexpr NodeTerm kRes[] = {{"res-nw-1", 5}, {"res-s-1", 5},  {"res-se-1", 5},
                             {"res-sw-1", 5}, {"res-sw-2", 5}, {"res-sw-3", 5}};
constexpr NodeTerm kHpRec[] = {{"hp-rec-e-1", 100},  {"hp-rec-n-1", 100}, {"hp-rec-ne-1", 100}, {"hp-rec-nw-1", 100},
                               {"hp-rec-se-1", 100}, {"hp-rec-w-1", 100}, {"hp-rec-sw-1", 100}};
constexpr NodeTerm kHpRecLow[] = {{"hp-rec-low-1", 250}, {"hp-rec-low-2", 150}, {"hp-rec-low-3", 150}};
// In tenths of a second, like CdRed: all ten nodes together take off 11, or 1.1 seconds.
constexpr NodeTerm kCdRed[] = {{"cd-nw-1", 2}, {"cd-ne-1", 1}, {"cd-ne-2", 1}, {"cd-nw-2", 1}, {"cd-nw-3", 1},
                               {"cd-s-1", 1},  {"cd-se-1", 1}, {"cd-se-2", 1}, {"cd-sw-1", 1}, {"cd-sw-2", 1}};

// Listeners get the same held value that the caller does. They run inside the read, so one that
// reads the same stat again would call itself without end.
int Reported(StaticEvent<int>& event, int64_t sum) {
    event(Saturate(sum));
    return Saturate(sum);
}

// By how much one attribute is ahead of another.
int64_t Lead(int ahead, int behind) { return std::max<int64_t>(0, int64_t{ahead} - behind); }

// Drops the fraction of this one term: half of 25 counts as 12.
int64_t Share(float factor, int base) { return Trunc(factor * static_cast<float>(base)); }

} // namespace

int64_t Hero::FromEquipment(EfType type) const {
    const auto i = static_cast<size_t>(type);
    // The first value is widened so that the whole sum runs in 64 bits and three large items
    // cannot overflow it.
    return int64_t{ValueFromWeapon[i]} + ValueFromArmor[i] + ValueFromAccessory[i];
}

// The fraction is dropped once, after the nodes are added up: two nodes of 0.1 at a base of 25
// give 2.5 + 2.5 = 5, not 2 + 2.
int64_t Hero::FromNodes(NodeTerms terms, int base) const {
    return Trunc(SumOverLearned(terms, static_cast<float>(base)));
}

int64_t Hero::WhenLow(NodeTerms terms, int base) const {
    const int64_t bonus = FromNodes(terms, base);
    // The bonus is tested first, so the share of hit points is looked up only when a node could
    // make use of it. At exactly 40 percent the hero is not low.
    return bonus != 0 && IsLow() ? bonus : 0;
}

// Comes on top of the WhenLow terms, since a hero below 10 percent is also below 40.
int64_t Hero::LastGasp() const { return HpShare() < 0.1f ? FromNodes(kLastGasp, Level) : 0; }

// The part all four attributes share. A rate of 1.5 at level 21 gives 31; with 10 from the talent
// and 4 from equipment that makes 45.
int64_t Hero::Attribute(float rate, std::string_view talent, EfType type) const {
    return Share(rate, Level) + Trunc(GetTalentValue(talent)) + FromEquipment(type);
}

// The four attributes raise no event, so the stats below can read them freely and still report
// only themselves.
int Hero::Str() const { return Saturate(Attribute(strRate, "tl-basic-str", EfType::Str) + FromNodes(kStr, Level)); }

int Hero::Com() const { return Saturate(Attribute(comRate, "tl-basic-com", EfType::Com) + FromNodes(kCom, Level)); }

// No node adds to Dex directly; the dex-buff nodes reward Str or Int for being ahead of it.
int Hero::Dex() const { return Saturate(Attribute(dexRate, "tl-basic-dex", EfType::Dex)); }

int Hero::Int() const {
    return Saturate(Attribute(intRate, "tl-basic-int", EfType::Int) + With("soul-int", 10) + FromNodes(kInt, Level));
}

// With 40 Com, 30 Str and level 10 this is 200 + 60 + 200 = 460 before the bonuses. The node
// str-int-buff-2 adds the full lead of Str over Int. It depends on Level, so AddExp refills the
// hit points only after raising that.
int Hero::MaxHp() const {
    const int str = Str();
    return Saturate(int64_t{5} * Com() + int64_t{2} * str + int64_t{20} * Level + With("soul-atk", 50) +
                    With("str-int-buff-2", Lead(str, Int())) + FromEquipment(EfType::Hp));
}

// Each bonus is worked out from the plain Str, never from one another's result. With 100 Str and
// 70 Dex the lead is 30, and the three dex-buff nodes add 10 + 6 + 6 = 22. An attribute that is
// behind gives a lead of 0, so a learned node cannot lower the stat.
int Hero::Atk() const {
    const int str = Str();
    const int64_t overDex = Lead(str, Dex());
    return Reported(OnGetAtk, str + With("soul-atk", 20) + FromNodes(kAtk, str) + WhenLow(kAtkLow, str) +
                                  With("str-int-buff-1", Lead(str, Int()) / 3) + With("dex-buff-str-1", overDex / 3) +
                                  With("dex-buff-str-2", overDex / 5) + With("dex-buff-str-3", overDex / 5) +
                                  LastGasp() + FromEquipment(EfType::Atk));
}

// Built like Atk on Int in place of Str, with the same LastGasp, but without a term for the lead
// over the other attribute.
int Hero::Mag() const {
    const int wit = Int();
    const int64_t overDex = Lead(wit, Dex());
    return Reported(OnGetMag, wit + With("soul-mag", 20) + FromNodes(kMag, wit) + WhenLow(kMagLow, wit) +
                                  With("dex-buff-int-1", overDex / 3) + With("dex-buff-int-2", overDex / 5) +
                                  With("dex-buff-int-3", overDex / 5) + LastGasp() + FromEquipment(EfType::Mag));
}

// Rests on Com, with Str adding only through its nodes: 80 Com and 60 Str with all three str-buff
// nodes give 40 + 9 + 6 + 6 = 61.
int Hero::Def() const {
    const int com = Com();
    const int str = Str();
    return Reported(OnGetDef, Share(0.5f, com) + FromNodes(kDef, com) + With("str-buff-def-1", Share(0.15f, str)) +
                                  With("str-buff-def-2", Share(0.1f, str)) + With("str-buff-def-3", Share(0.1f, str)) +
                                  FromEquipment(EfType::Def));
}

// Half of Int, while str-int-buff-4 pays for Str being ahead of it: 40 Int and 90 Str give 20 + 50
// / 5 = 30.
int Hero::Mad() const {
    const int wit = Int();
    return Reported(OnGetMad, Share(0.5f, wit) + With("soul-mag", 10) + FromNodes(kMad, wit) +
                                  With("str-int-buff-4", Lead(Str(), wit) / 5) + FromEquipment(EfType::Mad));
}

// The lead is divided by 50 and the remainder dropped, so Str must be a full 50 ahead of Int for
// the first point.
int Hero::Crt() const {
    return Reported(OnGetCrt, Share(0.25f, Dex()) + FromNodes(kCrt) + WhenLow(kCrtLow) +
                                  With("str-int-buff-3", Lead(Str(), Int()) / 50) + FromEquipment(EfType::Crt));
}

int Hero::Amr() const { return Reported(OnGetAmr, FromNodes(kAmr) + WhenLow(kAmrLow) + FromEquipment(EfType::Amr)); }

int Hero::Pen() const { return Reported(OnGetPen, FromNodes(kPen) + FromEquipment(EfType::Pen)); }

// A fifth of Dex with the fraction dropped, so 34 Dex gives 6. Avd starts from the same fifth.
int Hero::Hit() const {
    return Reported(OnGetHit, Trunc(Dex() * 0.2) + FromNodes(kHit) + WhenLow(kHitLow) + FromNodes(kHitFromInt, Int()) +
                                  FromEquipment(EfType::Hit));
}

int Hero::Avd() const {
    return Reported(OnGetAvd, Trunc(Dex() * 0.2) + FromNodes(kAvd) + WhenLow(kAvdLow) + FromNodes(kAvdFromInt, Int()) +
                                  FromEquipment(EfType::Avd));
}

int Hero::Res() const { return Reported(OnGetRes, FromNodes(kRes) + FromEquipment(EfType::Res)); }

// Held within an int but not reported, as there is no event for this stat.
int Hero::HpRec() const { return Saturate(FromNodes(kHpRec) + WhenLow(kHpRecLow) + FromEquipment(EfType::HpRec)); }

int Hero::CdRed() const { return Reported(OnGetCdRed, FromNodes(kCdRed) + FromEquipment(EfType::CdRed)); }

// Reading it raises the event of each reported stat once. The low-health bonuses are part of those
// stats, so the result can rise as the hero's hit points fall.
int Hero::Power() const {
    // A braced list is evaluated in order, which keeps the order of the stats' events.
    const double terms[] = {0.2 * MaxHp(), 1.0 * Atk(),   1.0 * Mag(),   1.0 * Def(), 1.0 * Mad(),
                            2.0 * Crt(),   2.0 * Amr(),   2.0 * Pen(),   1.7 * Hit(), 1.7 * Avd(),
                            2.0 * Res(),   4.0 * HpRec(), 10.0 * CdRed()};
    double sum = 0;
    for (const double term : terms) sum += term;
    return Nearest(sum + SkillPower);
}

// Deals out the growth points in whole tenths, so that the rates add up exactly to the total. Each
// rate starts at 0.5, and a total of 20 tenths or less leaves all four there.
void Hero::ResetRandomPropertyRate() {
    const int total = Nearest(GetTalentValue("tl-grow") * 10);
    std::array tenths{5, 5, 5, 5};
    for (int sum = 20; sum < total;) {
        int& rate = tenths.at(Random::Range(0, 4));
        // A step is cut to what is still missing, so the sum ends on the total and never beyond
        // it.
        const int step = std::min(Random::Range(1, 6), total - sum);
        // No rate may pass half the total: with 60 tenths the limit is 30, a rate of 3. A draw
        // that would is thrown away and made again. The four limits add up to about twice the
        // total, so some rate always has room and the loop can end.
        if (rate + step > total / 2) continue;
        rate += step;
        sum += step;
    }
    const std::array rates{&strRate, &comRate, &dexRate, &intRate};
    for (size_t i = 0; i < rates.size(); ++i) *rates[i] = static_cast<float>(tenths[i]) / 10;
}

// Every node key that the rules above and the skills read, for the content check: each must have a row.
std::vector<std::string_view> Hero::NodeKeysRead() {
    // The keys that the code names one by one, outside the tables; a new one has to be added here
    // by hand. Some also stand in a table, as soul-int does in kHit, so the result holds repeats.
    std::vector<std::string_view> keys{"dex-buff-int-1", "dex-buff-int-2", "dex-buff-int-3", "dex-buff-str-1", "dex-buff-str-2", "dex-buff-str-3", "no-knock-back", "soul-atk", "soul-int", "soul-mag", "str-buff-def-1", "str-buff-def-2", "str-buff-def-3", "str-int-buff-1", "str-int-buff-2", "str-int-buff-3", "str-int-buff-4"};
    // The tables differ in length and so in type; as spans they fit in one list. A new table above
    // must be added here for its keys to be checked.
    for (const NodeTerms terms : {NodeTerms(kStr), NodeTerms(kCom), NodeTerms(kInt), NodeTerms(kAtk), NodeTerms(kAtkLow), NodeTerms(kMag), NodeTerms(kMagLow), NodeTerms(kLastGasp), NodeTerms(kDef), NodeTerms(kMad), NodeTerms(kCrt), NodeTerms(kCrtLow), NodeTerms(kAmr), NodeTerms(kAmrLow), NodeTerms(kPen), NodeTerms(kHit), NodeTerms(kHitLow), NodeTerms(kHitFromInt), NodeTerms(kAvd), NodeTerms(kAvdLow), NodeTerms(kAvdFromInt), NodeTerms(kRes), NodeTerms(kHpRec), NodeTerms(kHpRecLow), NodeTerms(kCdRed)}) {
        for (const NodeTerm& term : terms) keys.push_back(term.key);
    }
    using namespace Modules::Skill::Nodes;
    for (const NodeTerms terms : {NodeTerms(kFistFromCom), NodeTerms(kFistFromMag), NodeTerms(kFistLeech), NodeTerms(kFistLeechLow), NodeTerms(kFistSlowChance), NodeTerms(kFistInjuryFromLevel), NodeTerms(kKickFromAtk), NodeTerms(kKickLowFromCom), NodeTerms(kKickFromStr), NodeTerms(kKickRecoil), NodeTerms(kKickSlowChance), NodeTerms(kKickStunChance), NodeTerms(kKickStunSeconds), NodeTerms(kKickPushX), NodeTerms(kKickPushY), NodeTerms(kKickPushDistance), NodeTerms(kSandUpgrades), NodeTerms(kSandBypassPercent), NodeTerms(kSandHelixFromMag), NodeTerms(kSandHelixFromAtk), NodeTerms(kSandPierceFromInt), NodeTerms(kSandDotBurst), NodeTerms(kSandFastChantPercent), NodeTerms(kPrismUpgrades), NodeTerms(kPrismDotFromInt), NodeTerms(kPrismLowersCrt), NodeTerms(kPrismLowersAvd), NodeTerms(kPrismLowersDef), NodeTerms(kPrismLowersMad), NodeTerms(kSurviveBlow), NodeTerms(kSurviveShot)}) {
        for (const NodeTerm& term : terms) keys.push_back(term.key);
    }
    return keys;
}

} // namespace Vellmor::Core::Creatures
