/*
 * Holds, for each effect, the skill-tree nodes that feed it and the amount each one adds once
 * learned. The formulas hand a whole table to SumOverLearned, often with a stat as factor and a
 * starting value, while the Prism debuffs are walked node by node. Units differ between tables:
 * shares of a stat, chances from 0 to 1, percentages from 0 to 100, seconds or plain points. Some
 * keys stand in two tables, so that one node brings two effects.
 */
#pragma once

#include "combat/creatures/Hero.h"

// What the nodes of the skill tree add to the four battle skills. The damage formulas and the battle page's
// descriptions both read these tables, so the two cannot disagree.
namespace Vellmor::Modules::Skill::Nodes {

using Core::Creatures::NodeTerm;

// Earth Fist
inline constexpr NodeTerm kFistFromCom[] = {
    {"mee1-com-1", 0.5f}, {"mee1-com-2", 0.3f}, {"mee1-com-3", 0.3f}, {"mee1-com-4", 0.3f}};
// Unlike the Com shares, these count at any level of hit points. All five add 1.1 times Mag.
inline constexpr NodeTerm kFistFromMag[] = {
    {"mee1-mag-1", 0.2f}, {"mee1-mag-2", 0.2f}, {"mee1-mag-3", 0.3f}, {"mee1-mag-4", 0.2f}, {"mee1-mag-5", 0.2f}};
// Shares of the damage dealt, 0.09 in all.
inline constexpr NodeTerm kFistLeech[] = {
    {"mee1-blood-1", 0.03f}, {"mee1-blood-2", 0.02f}, {"mee1-blood-3", 0.02f}, {"mee1-blood-4", 0.02f}};
// Added to the table above while the hero is low.
inline constexpr NodeTerm kFistLeechLow[] = {
    {"mee1-blood-low-1", 0.05f}, {"mee1-blood-low-2", 0.03f}, {"mee1-blood-low-3", 0.03f}};
// Compared with a roll from 0 to 1, so all four make a 70 percent chance.
inline constexpr NodeTerm kFistSlowChance[] = {
    {"mee1-slow-1", 0.25f}, {"mee1-slow-2", 0.15f}, {"mee1-slow-3", 0.15f}, {"mee1-slow-4", 0.15f}};
// Points for each hero level.
inline constexpr NodeTerm kFistInjuryFromLevel[] = {{"mee1-week-1", 3}, {"mee1-week-2", 2}, {"mee1-week-3", 2}};

// Thunder Kick
inline constexpr float kKickPower = 1.9f;
inline constexpr NodeTerm kKickFromAtk[] = {{"mee2-up-1", 0.3f}, {"mee2-up-2", 0.3f}};
// All four add 3.1 times Com, but only while the hero is low.
inline constexpr NodeTerm kKickLowFromCom[] = {
    {"mee2-low-1", 1}, {"mee2-low-2", 0.7f}, {"mee2-low-3", 0.7f}, {"mee2-low-4", 0.7f}};
// Shares its keys with the recoil table below: each node that adds Str to the kick also raises its
// cost. With all four, 3.9 times Str comes with a recoil of 0.09.
inline constexpr NodeTerm kKickFromStr[] = {
    {"mee2-back-1", 1.2f}, {"mee2-back-2", 0.9f}, {"mee2-back-3", 0.9f}, {"mee2-back-4", 0.9f}};
inline constexpr NodeTerm kKickRecoil[] = {
    {"mee2-back-1", 0.03f}, {"mee2-back-2", 0.02f}, {"mee2-back-3", 0.02f}, {"mee2-back-4", 0.02f}};
inline constexpr NodeTerm kKickSlowChance[] = {
    {"mee2-slow-1", 0.25f}, {"mee2-slow-2", 0.15f}, {"mee2-slow-3", 0.15f}, {"mee2-slow-4", 0.15f}};
// Same keys as the seconds below, and a stun needs both: a chance without a duration, or the
// reverse, does nothing. All four make a 45 percent chance of 5 s.
inline constexpr NodeTerm kKickStunChance[] = {
    {"mee2-stun-1", 0.15f}, {"mee2-stun-2", 0.1f}, {"mee2-stun-3", 0.1f}, {"mee2-stun-4", 0.1f}};
inline constexpr NodeTerm kKickStunSeconds[] = {
    {"mee2-stun-1", 2}, {"mee2-stun-2", 1}, {"mee2-stun-3", 1}, {"mee2-stun-4", 1}};
// Added to a base of 30 in the kick's code.
inline constexpr NodeTerm kKickPushX[] = {{"mee2-push-1", 15}, {"mee2-push-2", 10}};
// Added to a base of 25.
inline constexpr NodeTerm kKickPushY[] = {{"mee2-push-1", 10}, {"mee2-push-2", 8}};
// The gain in distance that those forces come to.
inline constexpr NodeTerm kKickPushDistance[] = {{"mee2-push-1", 1}, {"mee2-push-2", 0.7f}};

// Sandstorm Shot
inline constexpr float kSandPower = 1.9f;
// Counts of upgrade steps, not shares; ShotAttack turns each into 0.3 of Mag.
inline constexpr NodeTerm kSandUpgrades[] = {{"ball1-up-1", 1}, {"ball1-up-2", 1}};
// Percentages, unlike the kick's chances, because they go to Damage::Chance. All three add up to
// 100.
inline constexpr NodeTerm kSandBypassPercent[] = {{"ball1-dot-1", 40}, {"ball1-dot-2", 30}, {"ball1-dot-3", 30}};
// Raises the main hit by up to 1.0 times Mag, while the same nodes in the next table give the
// second hit up to 3.5 times Atk.
inline constexpr NodeTerm kSandHelixFromMag[] = {{"ball1-2d-1", 0.4f}, {"ball1-2d-2", 0.3f}, {"ball1-2d-3", 0.3f}};
inline constexpr NodeTerm kSandHelixFromAtk[] = {{"ball1-2d-1", 1.5f}, {"ball1-2d-2", 1}, {"ball1-2d-3", 1}};
inline constexpr NodeTerm kSandPierceFromInt[] = {
    {"ball1-int-1", 0.5f}, {"ball1-int-2", 0.3f}, {"ball1-int-3", 0.3f}, {"ball1-int-4", 0.3f}};
// With all three, 0.7 of the monster's damage over time.
inline constexpr NodeTerm kSandDotBurst[] = {{"ball1-dot2-1", 0.3f}, {"ball1-dot2-2", 0.2f}, {"ball1-dot2-3", 0.2f}};
// 36 percent with all four.
inline constexpr NodeTerm kSandFastChantPercent[] = {
    {"ball1-double-1", 12}, {"ball1-double-2", 8}, {"ball1-double-3", 8}, {"ball1-double-4", 8}};

// Prism Shot
inline constexpr float kPrismPower = 1.8f;
// 1.8 grows by 0.3 a node, to 3.0 times Mag with all four.
inline constexpr NodeTerm kPrismUpgrades[] = {
    {"ball2-up-1", 1}, {"ball2-up-2", 1}, {"ball2-up-3", 1}, {"ball2-up-4", 1}};
// The same four nodes also strengthen the damage over time, so a key changed in one table must
// change in the other.
inline constexpr NodeTerm kPrismDotFromInt[] = {
    {"ball2-up-1", 0.25f}, {"ball2-up-2", 0.25f}, {"ball2-up-3", 0.25f}, {"ball2-up-4", 0.25f}};
// Taken off the stat as plain points, 18 at most in one hit.
inline constexpr NodeTerm kPrismLowersCrt[] = {{"ball2-crt-1", 8}, {"ball2-crt-2", 5}, {"ball2-crt-3", 5}};
inline constexpr NodeTerm kPrismLowersAvd[] = {{"ball2-hit-1", 8}, {"ball2-hit-2", 5}, {"ball2-hit-3", 5}};
// Up to 230 points in one hit, when all four nodes get past the resistance.
inline constexpr NodeTerm kPrismLowersDef[] = {
    {"ball2-def-1", 80}, {"ball2-def-2", 50}, {"ball2-def-3", 50}, {"ball2-def-4", 50}};
inline constexpr NodeTerm kPrismLowersMad[] = {
    {"ball2-mad-1", 80}, {"ball2-mad-2", 50}, {"ball2-mad-3", 50}, {"ball2-mad-4", 50}};

// The hero's chance, in percent, to survive a deadly blow or shot with 1 hit point.
inline constexpr NodeTerm kSurviveBlow[] = {
    {"survive-ne-1", 25}, {"survive-ne-2", 25}, {"survive-nw-1", 25}, {"survive-nw-2", 25}};
// At most 65 percent, where the blow table above reaches 100.
inline constexpr NodeTerm kSurviveShot[] = {{"survive-1", 25}, {"survive-2", 20}, {"survive-3", 20}};

} // namespace Vellmor::Modules::Skill::Nodes
