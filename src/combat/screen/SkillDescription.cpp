/*
 * Builds a skill's explanation from the hero's current stats and learned nodes. Gather turns the
 * skill's key into a Description that holds text keys and unsummed figures. DescribeSkill then
 * sums and rounds the figures and puts them into the translated texts. The order of the lines in
 * Gather is their order on the screen.
 */
#include "combat/screen/SkillDescription.h"

#include "combat/skills/SkillNodes.h"
#include "foundation/Localize.h"
#include "platform/Format.h"

namespace Vellmor::Modules::Battle {

using namespace Skill;
using namespace Skill::Nodes;
using Core::Creatures::NodeTerms;

namespace {

// The sum over a family's learned nodes, each times `base`.
struct Figure {
    NodeTerms nodes;
    float base = 1;
    // Added to the sum, so a figure without nodes is just this number, as with the seconds in the
    // slow lines.
    float start = 0;
};
// `first` decides whether the line appears and fills {0} of its text; `second` only fills {1},
// such as the duration beside a stun's chance.
struct NodeLine {
    const char* textKey;
    Figure first;
    Figure second = {};
};
// The header text receives the cooldown as {0}, `damage` as {1} and `dot` as {2}. The unlearned
// text is used as it stands, without numbers.
struct Description {
    const char* headerKey;
    const char* unlearnedKey;
    float damage;
    float dot;
    std::vector<NodeLine> lines;
};

Description Gather(const Hero& hero, std::string_view skill) {
    // Turns fractions into percent: learned nodes that add up to 0.15 are shown as 15. Other
    // figures are multiplied by one of the hero's stats, or keep the base of 1 and show the nodes'
    // own sum.
    constexpr float kPercent = 100;
    const float atk = hero.Atk(), mag = hero.Mag(), com = hero.Com();
    if (skill == "mee1") {
        return {
            "SkillDesc_mee1",
            "SkillDesc_mee1",
            atk,
            0,
            {{"SkillDesc_mee1_mag", {kFistFromMag, mag}},
             {"SkillDesc_mee1_blood", {kFistLeech, kPercent}},
             {"SkillDesc_mee1_bloodLow", {kFistLeechLow, kPercent}},
             {"SkillDesc_mee1_com", {kFistFromCom, com}},
             {"SkillDesc_mee1_slow", {kFistSlowChance, kPercent}, {.start = HeroMeleeAttackAsl::kSlowStrikeSeconds}},
             {"SkillDesc_mee1_week", {kFistInjuryFromLevel, static_cast<float>(hero.Level)}}}};
    }
    if (skill == "ball1") {
        return {"SkillDesc_ball1",
                "SkillDesc_ball1_unlearned",
                HeroMagicBulletAsl::BaseAttack(hero),
                0,
                {{"SkillDesc_ball1_double", {kSandFastChantPercent}},
                 {"SkillDesc_ball1_int", {kSandPierceFromInt, static_cast<float>(hero.Int())}},
                 {"SkillDesc_ball1_2d", {kSandHelixFromMag, mag}, {kSandHelixFromAtk, atk}}}};
    }
    if (skill == "mee2") {
        return {
            "SkillDesc_mee2",
            "SkillDesc_mee2_unlearned",
            HeroMeleeAttackAsl2::BaseAttack(hero),
            0,
            {{"SkillDesc_mee2_low", {kKickLowFromCom, com}},
             {"SkillDesc_mee2_stun", {kKickStunChance, kPercent}, {kKickStunSeconds}},
             {"SkillDesc_mee2_push", {kKickPushDistance, kPercent}},
             {"SkillDesc_mee2_back", {kKickFromStr, static_cast<float>(hero.Str())}, {kKickRecoil, kPercent}},
             {"SkillDesc_mee2_slow", {kKickSlowChance, kPercent}, {.start = HeroMeleeAttackAsl2::kSlowStrikeSeconds}}}};
    }
    // Any key but the three above ends here. This is the one description with damage over time;
    // the others pass 0.
    return {"SkillDesc_ball2",
            "SkillDesc_ball2_unlearned",
            HeroMagicBulletAsl2::BaseAttack(hero),
            HeroMagicBulletAsl2::BaseDot(hero),
            {{"SkillDesc_ball2_def", {kPrismLowersDef}},
             {"SkillDesc_ball2_mad", {kPrismLowersMad}},
             {"SkillDesc_ball2_crt", {kPrismLowersCrt}},
             {"SkillDesc_ball2_hit", {kPrismLowersAvd}}}};
}

} // namespace

std::string DescribeSkill(const Hero& hero, const HeroSkill& skill) {
    const Description parts = Gather(hero, skill.Key());
    std::string text = skill.IsLearned()
                           ? Format(Localize::Txt(parts.headerKey), ToText(skill.ReducedCoolDown(), "0.##"),
                                    Nearest(parts.damage), Nearest(parts.dot))
                           : Localize::Txt(parts.unlearnedKey);
    const auto sum = [&](const Figure& figure) { return hero.SumOverLearned(figure.nodes, figure.base, figure.start); };
    for (const NodeLine& line : parts.lines) {
        // A family with nothing learned sums to 0 and gets no line. Only the first figure is
        // tested, because a second one with a fixed start, such as the slow's seconds, is above 0
        // even when nothing is learned.
        if (sum(line.first) <= 0) continue;
        text += "\n" + Format(Localize::Txt(line.textKey), Nearest(sum(line.first)), Nearest(sum(line.second)));
    }
    return text;
}

} // namespace Vellmor::Modules::Battle
