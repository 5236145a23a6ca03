#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/draw/Sprite.h"
#include "foundation/tables/Enums.h"
#include "platform/Ordered.h"

namespace Vellmor {

// One spirit that the player owns: its record, the effects worked out from it, and the numbers that follow from its
// level and effects. A spirit gives nothing by itself; linked to an item it raises that item's matching effects by its
// own values, in percent.
class SpiritModel {
public:
    static constexpr int MaxLv = 20;
    static constexpr std::string_view SAVEKEY_F = "Spirit/{0}";

    struct EfRankType {
        std::string type; // "Atk" ... or "ItemSkill"
        std::string name; // in the language of the moment it was worked out
        Spreadsheets::Rank rank = Spreadsheets::Rank::E;
        float value = 0; // percent
    };

    // Over keys in their order of insertion; empty text for an empty table.
    static std::string RandomWithWeight(const OrderedMap<std::string, int>& weights);

    // From a drop row; throws when the row, its area or a status is missing.
    void Create(const std::string& dropKey, const std::string& exName, int index);
    // A level-1 spirit with rarity + 1 random effects, for bonus packs and the developer. `origin` is where the player
    // got it, as the spirit page writes it; the developer's own spirits leave it out.
    void CreateTest(int rarity, int index, const std::string& origin = {});
    void Load(const std::string& saveKey);
    void Save();
    void Save(const std::string& saveKey);
    void Delete();
    void SetConnect(const std::string& itemKey);
    void CheckLinked(const std::string& saveKey);
    void Clone(const SpiritModel& source, bool resetLevel, const std::vector<std::string>* addedCodes);
    void GetExp(int amount);
    SpiritModel IntensityWith(const SpiritModel& consumed, int& cost) const;
    SpiritModel EvoluteWith(const SpiritModel& consumed, int& cost) const;
    bool CanEvolueCompromiseTo(const SpiritModel& target) const;
    void SetPreToModel(const SpiritModel& preview);

    const std::string& Name() const { return name; }
    int Exp() const { return exp; }
    int MaxExp() const { return _maxExp; }
    const std::string& GetPlace() const { return getPlace; }
    int Lv() const { return lv; }
    const std::string& Key() const { return _key; }
    const std::string& GetConnect() const { return connectId; }
    std::vector<EfRankType> Efs() const { return _efs; }
    const std::vector<EfRankType>& EfsRef() const { return _efs; }
    std::string StatusLine() const;
    bool CanLevelUp() const { return lv < MaxLv; }
    bool CanEvolution() const { return status.size() < 3; }
    Sprite Icon() const;
    Sprite ConnectIcon() const; // the linked item's; none without a link
    int BaseExp() const { return _baseExp; }
    int BeMixedExp() const { return _beMixedExp; }
    int BeMixedSpend() const { return _beMixedSpend; }
    int MixSpend() const { return _mixSpend; }
    std::vector<std::string>& repairStatus() { return status; }

    template <class V>
    void Fields(V& v) {
        v("connectId", connectId)("iconId", iconId)("name", name)("lv", lv)("exp", exp)("status", status);
        v("getPlace", getPlace)("isNew", isNew)("connectSpend", connectSpend);
    }

    std::string connectId;
    std::string iconId;
    std::string name;
    int lv = 0;
    int exp = 0;
    std::vector<std::string> status;
    std::string getPlace;
    bool isNew = false;
    int connectSpend = 0;

    // With the number of effects of a spirit that was made or evolved.
    inline static StaticEvent<int> OnCreateNew;

private:
    void MakeKey(const std::string& suffix);
    void MakeName();
    void MakeIcon();
    void StatusCodeToValues();
    void ComputeBaseAndMaxExp();
    void ComputeDerived();

    int _maxExp = 0;
    int _baseExp = 0;
    std::vector<EfRankType> _efs;
    std::string _key;
    int _beMixedSpend = 0;
    int _mixSpend = 0;
    int _beMixedExp = 0;
};

} // namespace Vellmor
