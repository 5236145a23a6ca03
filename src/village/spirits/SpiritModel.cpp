/*
 * Builds, loads, levels and fuses spirits, and keeps the save record in step with the values
 * worked out from it. A spirit's lv and its status codes, such as "Atk-S", are the source:
 * StatusCodeToValues turns them into effects, and ComputeDerived into experience limits and
 * prices, so both must run again after either changes. Creation draws everything at random and
 * saves at once, while Load cleans the record first and then derives. Fusion works on a preview
 * copy, which SetPreToModel later writes back into the real spirit.
 */
#include "village/spirits/SpiritModel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Calc.h"
#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "village/equipment/EquipItemModel.h"

namespace Vellmor {

namespace {

SaveFile& File() { return UserData::data(); }

// The order must match the weights listed in TypeWeights, which pairs the two by position.
constexpr std::array kTypes{"Atk", "Def", "Mag", "Mad", "Crt", "Amr", "Pen", "Hit", "Avd",
                            "Res", "HpRec", "CdRed", "Hp", "Str", "Int", "Com", "Dex", "ItemSkill"};
// CreateTest draws an index from 0 to 5 here, so its range must follow the number of entries.
constexpr std::array kRanks{"S", "A", "B", "C", "D", "E"};

OrderedMap<std::string, int> TypeWeights(const Spreadsheets::SpiritDropData& d) {
    const int weights[] = {d.atk, d.def, d.mag, d.mad,   d.crt, d.amr,          d.pen, d.hit, d.avd,
                           d.res, d.hprec, d.cdred, d.hp, d.str, d.intelligence, d.com, d.dex, d.itemskill};
    OrderedMap<std::string, int> table;
    for (size_t i = 0; i < kTypes.size(); ++i) table.Set(kTypes[i], weights[i]);
    return table;
}

// Load undoes this by cutting the seven characters of "Spirit/" off the front.
std::string SaveKeyOf(std::string_view key) { return Format(SpiritModel::SAVEKEY_F, key); }

} // namespace

// Weights are laid end to end and one point is drawn on the line. With weights 50, 30 and 20, r
// runs from 0 to 99: 49 gives the first key, 50 the second and 80 the third. Zero and negative
// weights take no room and are not drawn; if no weight is positive, it throws.
std::string SpiritModel::RandomWithWeight(const OrderedMap<std::string, int>& weights) {
    if (weights.size() == 0) return "";
    // Summed in 64 bits so that large weights cannot overflow; the total is capped to an int only
    // for the draw.
    int64_t total = 0;
    for (const auto& [key, weight] : weights) total += std::max(weight, 0);
    const int r = Random::Range(0, Saturate(total));
    int64_t running = 0;
    for (const auto& [key, weight] : weights) {
        running += std::max(weight, 0);
        if (weight > 0 && r < running) return key;
    }
    for (const auto& [key, weight] : weights) {
        if (weight > 0) return key;
    }
    throw std::runtime_error("[Spirit] No entry of the weighted draw has a positive weight");
}

void SpiritModel::MakeKey(const std::string& suffix) {
    const std::string stamp = Host::Get().Clock().Now().ToString("yyMMddHHmmss") + "_" + suffix;
    // Two batches within one second would share keys; a later one takes the first free form.
    _key = stamp;
    // The test sees saved records only, so a spirit must be saved before the next key is made. A
    // taken stamp gets "-2", then "-3" and so on.
    for (int n = 2; File().KeyExists(SaveKeyOf(_key)); ++n) _key = stamp + "-" + ToText(n);
}

// Joins one random part of each type, 1 to 3, with nothing between them. The offsets need the rows
// sorted by type: with counts 4, 3 and 5, the parts come from positions 0-3, 4-6 and 7-11.
void SpiritModel::MakeName() {
    const auto& rows = GameManager::SpiritNameDataArray();
    int counts[3] = {0, 0, 0};
    for (const auto& row : rows) {
        if (row.type >= 1 && row.type <= 3) ++counts[row.type - 1];
    }
    const int i = Random::Range(0, counts[0]);
    const int j = Random::Range(0, counts[1]);
    const int k = Random::Range(0, counts[2]);
    name.clear();
    for (const int position : {i, counts[0] + j, counts[0] + counts[1] + k}) {
        if (position < std::ssize(rows)) name += rows[position].Text();
    }
}

// Needs status filled in beforehand, since the last part of the id is the number of effects:
// "Spirit-B3-2" has two.
void SpiritModel::MakeIcon() {
    const char letter = "ABC"[Random::Looks::Range(0, 3)];
    const int digit = Random::Looks::Range(1, 5);
    iconId = Format("Spirit-{0}{1}-{2}", std::string(1, letter), digit, status.size());
}

// Every throw comes before Save, so a failed creation leaves no record behind.
void SpiritModel::Create(const std::string& dropKey, const std::string& exName, int index) {
    const Spreadsheets::SpiritDropData* drop = nullptr;
    for (const auto& row : GameManager::SpiritDropDataArray()) {
        if (row.key == dropKey) {
            drop = &row;
            break;
        }
    }
    if (!drop) throw std::runtime_error("Cant find stage " + dropKey);
    const std::string areaKey = Split(drop->key, '-').front();
    const std::string areaName = GameManager::AreaDataDict()[areaKey].Name();
    MakeKey(ToText(index));
    connectId.clear();
    MakeName();
    // The upper bound is left out: a row with 3 and 6 gives level 3, 4 or 5.
    lv = Random::Range(drop->minLv, drop->maxLv);

    // The number of effects is itself a weighted draw, with the keys "1" to "3" read back as
    // numbers.
    const int count = ParseInt(RandomWithWeight({{"1", drop->status1}, {"2", drop->status2}, {"3", drop->status3}}))
                          .value_or(1);
    OrderedMap<std::string, int> types = TypeWeights(*drop);
    const OrderedMap<std::string, int> ranks{{"S", drop->rankS}, {"A", drop->rankA}, {"B", drop->rankB},
                                             {"C", drop->rankC}, {"D", drop->rankD}, {"E", drop->rankE}};
    status.clear();
    for (int i = 0; i < count; ++i) {
        const std::string type = RandomWithWeight(types);
        const std::string code = type + "-" + RandomWithWeight(ranks);
        if (!GameManager::SpiritStatusDataDict().Find(code)) throw std::runtime_error("[Spirit] No status " + code);
        status.push_back(code);
        // A drawn type leaves the table, so no spirit gets the same type twice, whatever the rank.
        types.Remove(type);
    }
    MakeIcon();
    exp = 0;
    getPlace = Format(Localize::Txt("Spirit_Format_GetPlace"), areaName, exName);
    Save(); // before the mark and the derived values, as a new record is first written
    StatusCodeToValues();
    isNew = true;
    ComputeDerived();
    // Raised last, when the effects and prices are ready for listeners.
    OnCreateNew(static_cast<int>(status.size()));
}

// Types and ranks are drawn evenly, without a drop row. Codes are not checked against the status
// table as in Create; one without a row stays in status but yields no effect. OnCreateNew is not
// raised.
void SpiritModel::CreateTest(int rarity, int index, const std::string& origin) {
    MakeKey(Format("{0}_{1}", rarity, index));
    connectId.clear();
    MakeName();
    lv = 1;
    std::vector<std::string> types(kTypes.begin(), kTypes.end());
    status.clear();
    for (int i = 0; i <= rarity && !types.empty(); ++i) {
        const int pick = Random::Range(0, static_cast<int>(types.size()));
        const std::string rank = kRanks[Random::Range(0, 6)];
        status.push_back(types[pick] + "-" + rank);
        types.erase(types.begin() + pick);
    }
    MakeIcon();
    exp = 0;
    getPlace = origin.empty() ? Format(Localize::Txt("Spirit_Format_GetPlace"), "Cheat", "") : origin;
    Save();
    StatusCodeToValues();
    ComputeDerived();
    isNew = true;
}

// A wrong or absent key is logged and leaves the model as it was.
void SpiritModel::Load(const std::string& saveKey) {
    if (!saveKey.starts_with("Spirit/")) return Log::Error("[Spirit] Wrong key , " + saveKey);
    if (!File().KeyExists(saveKey)) return Log::Error("[Spirit] Cannot find save data " + saveKey);
    File().LoadInto(saveKey, *this);
    lv = std::clamp(lv, 0, MaxLv); // a damaged record must not overflow the experience curve
    exp = std::max(exp, 0);
    bool repaired = false;
    for (std::string& code : status) {
        // Records may hold the type spelt "ItemSKill", which would miss its row in the status
        // table; the code is respelt and the record written back.
        if (!code.starts_with("ItemSKill")) continue;
        code = Replace(code, "K", "k");
        repaired = true;
    }
    // The full key is passed because _key is not set until the next line.
    if (repaired) Save(saveKey);
    _key = saveKey.substr(7);
    // Must follow the setting of _key, which the item's spiritKey is compared with.
    CheckLinked(saveKey);
    StatusCodeToValues();
    ComputeDerived();
}

void SpiritModel::Save() { Save(SaveKeyOf(_key)); }
void SpiritModel::Save(const std::string& saveKey) { File().Save(saveKey, *this); }
void SpiritModel::Delete() { File().DeleteKey(SaveKeyOf(_key)); }

// Writes the spirit's side only. The item's spiritKey has to be set and saved as well, or
// CheckLinked drops the link at the next Load.
void SpiritModel::SetConnect(const std::string& itemKey) {
    connectId = itemKey;
    Save();
}

// When the linked item has a record, the link stands only if that record names this spirit in
// return; otherwise it is cleared and saved.
void SpiritModel::CheckLinked(const std::string& saveKey) {
    if (connectId.empty() || !File().KeyExists(connectId)) return;
    const auto item = File().TryLoad<EquipItemModel>(connectId);
    if (item && item->spiritKey == _key) return;
    connectId.clear();
    Save(saveKey);
}

// Rebuilds the list from nothing at the current lv. Codes without a row are skipped, so _efs can
// be shorter than status; an effect whose type has no row is kept with an empty name.
void SpiritModel::StatusCodeToValues() {
    _efs.clear();
    const auto manager = LocalizationManager::Instance();
    const std::string language = manager ? manager->language : std::string(LocalizationManager::SimplifiedChinese);
    for (const std::string& code : status) {
        const auto* row = GameManager::SpiritStatusDataDict().Find(code);
        if (!row) {
            Log::Error("[Spirit] SpiritStatus has no key of '" + code + "'.");
            continue;
        }
        EfRankType effect{row->type, "", row->rank, Calc::FloatAt(row->status, lv)};
        if (const auto* type = GameManager::EfTypeDataDict().Find(row->type)) {
            if (language == "Simplified Chinese") effect.name = type->nameSc;
            else if (language == "Traditional Chinese") effect.name = type->nameTc;
            else if (language == "Japanese") effect.name = type->nameJp;
            else if (language == "English") effect.name = type->nameEn;
            else Log::Error("没有找到该语言的对应数据：" + language);
        } else {
            Log::Error("[ExStageSpiritPopup](SetupStatus) EfType has no key of '" + row->type + "'.");
        }
        _efs.push_back(std::move(effect));
    }
}

void SpiritModel::ComputeBaseAndMaxExp() {
    _baseExp = 0;
    for (const std::string& code : status) {
        if (const auto* row = GameManager::SpiritStatusDataDict().Find(code)) _baseExp += row->basicExp;
    }
    // Experience needed to leave this level. At level 3 with a base of 20 it is 5*9 + 20*6 = 165.
    // GetExp repeats the formula, so change both together.
    _maxExp = 5 * lv * lv + _baseExp * (lv + 3);
}

// Integer division drops the fraction of each term separately. At level 10 with a base of 20: 3100
// experience when consumed, 100 + 33 = 133 to connect, and 13 + 50 = 63 to mix.
void SpiritModel::ComputeDerived() {
    ComputeBaseAndMaxExp();
    const int b = _baseExp;
    _beMixedExp = 25 * lv * lv + 3 * b * lv;
    connectSpend = lv * lv + b * lv / 6;
    _beMixedSpend = _mixSpend = b * lv / 15 + lv * lv / 2;
}

// Leaves out name, getPlace, connectId and isNew, so a preview lacks them and SetPreToModel keeps
// the real spirit's own. The mixing prices are not computed here either.
void SpiritModel::Clone(const SpiritModel& source, bool resetLevel, const std::vector<std::string>* addedCodes) {
    _key = source._key;
    iconId = source.iconId;
    lv = resetLevel ? 1 : source.lv;
    exp = resetLevel ? 0 : source.exp;
    status = source.status;
    if (addedCodes) status.insert(status.end(), addedCodes->begin(), addedCodes->end());
    StatusCodeToValues();
    ComputeBaseAndMaxExp();
}

// Pays for one level at a time. At level 1 with a base of 10 the limits are 45, 70 and 105, so 120
// points leave 75, then 5, and the spirit ends at level 3 with 5.
void SpiritModel::GetExp(int amount) {
    int sum = SaturatingAdd(exp, amount);
    if (sum < _maxExp) {
        exp = sum;
        return;
    }
    int level = lv;
    do {
        sum -= _maxExp;
        ++level;
        // Leaves _maxExp at the value for the last level.
        if (level > MaxLv) break;
        _maxExp = 5 * level * level + _baseExp * (level + 3);
    } while (sum >= _maxExp);
    exp = sum;
    if (level > lv) {
        lv = std::min(level, MaxLv);
        // Effect values depend on lv; _maxExp was already brought up to date in the loop.
        StatusCodeToValues();
    }
}

// Neither spirit changes: the result is a preview carrying this spirit's key, and only the price
// is reported through `cost`.
SpiritModel SpiritModel::IntensityWith(const SpiritModel& consumed, int& cost) const {
    cost = consumed._beMixedSpend;
    SpiritModel preview;
    preview.Clone(*this, false, nullptr);
    preview.GetExp(consumed._beMixedExp);
    return preview;
}

// Joins both lists of effects and starts again from level 1, then adds the consumed spirit's
// experience. Prices of 63 and 40 cost 309. The limit of three effects is not checked here but in
// CanEvolueCompromiseTo.
SpiritModel SpiritModel::EvoluteWith(const SpiritModel& consumed, int& cost) const {
    cost = (consumed._beMixedSpend + _mixSpend) * 3;
    SpiritModel preview;
    preview.Clone(*this, true, &consumed.status);
    preview.GetExp(consumed._beMixedExp);
    // Only the count at the end of the icon id changes: "Spirit-B3-1" with two effects added
    // becomes "Spirit-B3-3".
    const size_t dash = preview.iconId.rfind('-');
    preview.iconId = preview.iconId.substr(0, dash == std::string::npos ? preview.iconId.size() : dash) + "-" +
                     ToText(preview.status.size());
    return preview;
}

// Refuses the spirit itself, more than three effects in total, and any shared type even at
// different ranks, which keeps types unique after fusion.
bool SpiritModel::CanEvolueCompromiseTo(const SpiritModel& target) const {
    if (_key == target._key || status.size() + target.status.size() > 3) return false;
    for (const EfRankType& mine : _efs) {
        for (const EfRankType& theirs : target._efs) {
            if (mine.type == theirs.type) return false;
        }
    }
    return true;
}

// Accepts only a preview made from this spirit, known by the copied key. Charging the cost and
// deleting the consumed spirit are left to the caller.
void SpiritModel::SetPreToModel(const SpiritModel& preview) {
    if (preview._key != _key) return;
    Clone(preview, false, nullptr);
    ComputeDerived(); // the fused spirit is priced by its new level and effects from now on
    Save();
}

std::string SpiritModel::StatusLine() const { return Join(status, ","); }

Sprite SpiritModel::Icon() const { return Sprite::Load("UI/ItemIcon/" + iconId); }

// The same connectId serves as the item's key in the save file and as the name of its icon.
Sprite SpiritModel::ConnectIcon() const {
    return connectId.empty() ? Sprite{} : Sprite::Load("UI/ItemIcon/" + connectId);
}

} // namespace Vellmor
