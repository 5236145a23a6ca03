#pragma once

#include "combat/creatures/Character.h"

namespace Vellmor::Spreadsheets {
struct ExceptionLevelData;
}

namespace Vellmor::Core::Creatures {

// One enemy, filled from the row of the monster table that has its node's name. The hero's debuffs lower its stats for
// the rest of its life.
class Monster : public Character {
public:
    const std::string& Key() const { return key; }

    int HpRec() const override { return _hpRec; }
    int MaxHp() const override { return _maxHp; }
    int Hit() const override { return _hit; }
    int Avd() const override { return MAvd; }
    int CdRed() const override { return 0; }
    int Res() const override { return MRes; }
    // A monster attacks with the larger of its two attacks, and with magic on a tie.
    bool UsesMagic() const { return Mag >= Atk; }
    int LargerAttack() const { return std::max(Atk, Mag); }

    // Makes it the stronger monster of a rift's level, at full hit points, and lets it grow every second.
    void ApplyLevelBonus(const Spreadsheets::ExceptionLevelData& level);

    int _hpRec = 0;
    int _maxHp = 0;
    int _hit = 0;
    int MAvd = 0;
    int MRes = 0;
    int Atk = 0;
    int Mag = 0;
    int Def = 0;
    int Mad = 0;
    int Crt = 0;
    int Amr = 0;
    int Pen = 0;
    float Cd = 0; // seconds
    int Exp = 0;
    int Gold = 0;
    int Coin = 0;
    int TakeHp = 0;           // percent of its damage that it regains
    int DotAtk = 0;           // percent of its larger attack, added to the hero's damage over time
    int DizzyProbability = 0; // percent
    float DizzyDuration = 0;  // seconds
    int HurtReturn = 0;       // percent of its larger attack, returned to a melee attacker
    int AttackNum = 0;        // damage rolls for each hit
    bool HpCannotTaken = false;
    bool IsDirect = false;
    int KnockBackForceX = 0;
    int KnockBackForceY = 0;
    float SearchPoint = 0;
    std::string Type;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::string key;
    const Spreadsheets::ExceptionLevelData* riftLevel = nullptr;
    double _lastAutoChangeTime = 0;
};

} // namespace Vellmor::Core::Creatures
