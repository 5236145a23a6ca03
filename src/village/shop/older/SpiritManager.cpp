/*
 * Creates spirits, fills their cells and merges one spirit into another for crystals. CreateSpirit
 * rolls name, level range and statuses from a drop row, attaches them to a new node as SpiritData
 * and adds that to SpiritInventory, the list all of this shares. A SpiritItem holds copies of a
 * spirit's values, so it must be filled again after the spirit changes. Both syntheses pay first,
 * feed the payment's experience to the main spirit, level it up, drop the payment from the list
 * and then raise their event; neither calls Save itself.
 */
#include "village/shop/older/SpiritManager.h"

#include "combat/creatures/Hero.h"
#include "engine/core/Log.h"
#include "foundation/Calc.h"
#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/MiscUtil.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/ItemUserData.h"
#include "platform/Format.h"
#include "platform/Records.h"
#include "platform/Strings.h"
#include "rewards/records/StatsManager.h"
#include "village/spirits/SpiritModel.h"

namespace Vellmor::Modules::Village {

namespace {

using Spreadsheets::SpiritDropData;

// A whole number from 1 up to `sum` - 1; 1 when the sum is 1 or less.
int DrawBelow(int sum) { return sum <= 1 ? 1 : Random::Range(1, sum); }

// Gives the table's own row, not a copy. An unknown key throws, so callers need no check.
const SpiritDropData& DropRow(const std::string& key) {
    for (const auto& row : GameManager::SpiritDropDataArray()) {
        if (row.key == key) return row;
    }
    throw std::runtime_error("Cant find stage " + key);
}

// The saved form of a spirit. SpiritData::Record fills it by position, and neighbouring members
// share a type, so a member moved or put in between would shift values without a compile error.
struct SpiritRecord {
    std::string id, iconId, name;
    int lv = 0, maxLv = 0, exp = 0, baseExp = 0;
    std::string status_1, status_2, status_3, connectedId, Key;

    template <class V>
    void Fields(V& v) {
        v("id", id)("iconId", iconId)("name", name)("lv", lv)("maxLv", maxLv)("exp", exp)("baseExp", baseExp);
        v("status_1", status_1)("status_2", status_2)("status_3", status_3)("connectedId", connectedId)("Key", Key);
    }
};

// The saved form of a cell, filled by position in SpiritItem::OnWrite, so the member order has to
// match there. PreStage carries the cell's SourceStage.
struct SpiritItemRecord {
    std::string key, Name;
    Spreadsheets::ItemType ShopType{};
    std::string Desc;
    int Level = 0, MaxLevel = 0;
    Modules::Skill::EfType Ef1Type{};
    float Ef1Value = 0;
    Modules::Skill::EfType Ef2Type{};
    float Ef2Value = 0;
    Modules::Skill::EfType Ef3Type{};
    float Ef3Value = 0;
    std::string PreStage, _iconFileName;

    template <class V>
    void Fields(V& v) {
        v("key", key)("Name", Name)("ShopType", ShopType)("Desc", Desc)("Level", Level)("MaxLevel", MaxLevel);
        v("Ef1Type", Ef1Type)("Ef1Value", Ef1Value)("Ef2Type", Ef2Type)("Ef2Value", Ef2Value);
        v("Ef3Type", Ef3Type)("Ef3Value", Ef3Value)("PreStage", PreStage)("_iconFileName", _iconFileName);
    }
};

} // namespace

// The record.

std::string SpiritData::Trim(const std::string& text) { return Vellmor::Trim(text); }

// The type is what stands before the first dash: Atk-S gives Atk. A code without a dash is its own
// type, and a blank one has none.
std::optional<std::string> SpiritData::TypeOf(const std::string& code) {
    if (Trim(code).empty()) return std::nullopt;
    return code.substr(0, code.find('-'));
}

// The rank is the last letter once outer spaces are gone, so Atk-S gives S; a blank code gives a
// space.
char SpiritData::RankOf(const std::string& code) {
    const std::string trimmed = Trim(code);
    return trimmed.empty() ? ' ' : trimmed.back();
}

// The amount is not stored but looked up for the spirit's present level, so it can change with
// each LevelUp. A blank slot is worth 0 silently, while an unknown code is worth 0 and logged.
float SpiritData::ValueOf(const std::string& code) const {
    if (Trim(code).empty()) return 0;
    for (const auto& row : GameManager::SpiritStatusDataArray()) {
        if (row.key == code) return Calc::FloatAt(row.status, lv);
    }
    Log::Error("[SpiritData](GetStatusValue) Spreadsheet SpiritStatus has no key of '" + code + "'.");
    return 0;
}

// The first slot of that type decides; a second slot of the same type would not be added.
float SpiritData::GetStatusValueHas(std::string_view type) const {
    for (const std::string* code : {&status_1, &status_2, &status_3}) {
        if (TypeOf(*code) == std::optional<std::string>(type)) return ValueOf(*code);
    }
    return 0;
}

// Joins one random part of each of the three types. The parts are addressed by row number, so the
// table must list all rows of type 1 first, then type 2, then type 3.
void SpiritData::CreateSpiritName() {
    const auto& rows = GameManager::SpiritNameDataArray();
    int counts[3] = {0, 0, 0};
    for (const auto& row : rows) {
        if (row.type >= 1 && row.type <= 3) ++counts[row.type - 1];
    }
    const auto draw = [](int count) { return count <= 1 ? 1 : Random::Range(1, count + 1); };
    const int a = draw(counts[0]), b = draw(counts[1]), c = draw(counts[2]);
    name.clear();
    // The numbers count from 1 through the whole table. With 4, 3 and 5 rows, draws of 2, 1 and 5
    // pick rows 2, 5 and 12.
    for (const int number : {a, counts[0] + b, counts[0] + counts[1] + c}) {
        if (number >= 1 && number <= std::ssize(rows)) name += rows[number - 1].Text();
    }
}

// Draws a rank and a type independently by weight, then gives the key of the status row that has
// both. The table needs a row for each pair that the weights allow, else this throws.
std::string SpiritData::DecideRankAndType(const SpiritDropData& d) const {
    const std::pair<const char*, int> ranks[] = {{"S", d.rankS}, {"A", d.rankA}, {"B", d.rankB},
                                                 {"C", d.rankC}, {"D", d.rankD}, {"E", d.rankE}};
    int sum = 0;
    for (const auto& [letter, weight] : ranks) sum += weight;
    // The draw walks down the weights. With S 10, A 20 and B 30, a draw of 25 passes S, leaving
    // 15, and stops at A. What is left never falls below 1, so a weight of 0 is never chosen.
    int r = DrawBelow(sum);
    // Stays A only if no weight covers the draw, as when all are 0.
    std::string rank = "A";
    for (const auto& [letter, weight] : ranks) {
        if (weight >= r) {
            rank = letter;
            break;
        }
        r -= weight;
    }
    const std::pair<const char*, int> types[] = {
        {"Atk", d.atk},   {"Def", d.def},     {"Mag", d.mag},   {"Mad", d.mad},   {"Crt", d.crt},
        {"Amr", d.amr},   {"Pen", d.pen},     {"Hit", d.hit},   {"Avd", d.avd},   {"Res", d.res},
        {"HpRec", d.hprec}, {"CdRed", d.cdred}, {"Hp", d.hp},   {"Str", d.str},   {"Int", d.intelligence},
        {"Com", d.com},   {"Dex", d.dex},     {"ItemSkill", d.itemskill}};
    sum = 0;
    for (const auto& [type, weight] : types) sum += weight;
    r = DrawBelow(sum);
    std::string type;
    for (const auto& [candidate, weight] : types) {
        if (weight >= r) {
            type = candidate;
            break;
        }
        r -= weight;
    }
    for (const auto& row : GameManager::SpiritStatusDataArray()) {
        if (row.type == type && EnumName(row.rank) == rank) return row.key;
    }
    throw std::logic_error("[SpiritData] No status of type '" + type + "' and rank " + rank);
}

// Draws how many statuses the spirit gets, then fills the slots from the highest down. Whatever
// the count, status_1 is filled, which EvolveSynthesis relies on when it takes over the payment's
// first status.
void SpiritData::CreateStatus(const std::string& dropKey) {
    const SpiritDropData& d = DropRow(dropKey);
    // The same walk as for ranks: with weights 10, 30 and 60 for three, two and one, a draw of 35
    // passes the first, leaving 25, and gives two.
    int r = DrawBelow(d.status3 + d.status2 + d.status1);
    int count = 0;
    for (const auto& [weight, effects] : {std::pair{d.status3, 3}, {d.status2, 2}, {d.status1, 1}}) {
        if (weight >= r) {
            count = effects;
            break;
        }
        r -= weight;
    }
    // Reached when all three weights are 0: the draw is then 1 and nothing covers it.
    if (count == 0) throw std::runtime_error("精灵属性数量出现错误！！");
    // A row that offers too few types could not finish the redraws; it gives up after many.
    const auto distinct = [&](const std::vector<std::string>& others) {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            std::string code = DecideRankAndType(d);
            const auto type = TypeOf(code);
            // Only the types are compared, so Atk-S and Atk-B clash although their ranks differ.
            if (std::ranges::none_of(others, [&](const std::string& o) { return TypeOf(o) == type; })) return code;
        }
        throw std::runtime_error("[SpiritData] The drop row " + dropKey + " offers too few kinds of status");
    };
    status_1 = status_2 = status_3 = "";
    if (count == 1) {
        status_1 = DecideRankAndType(d);
    } else if (count == 2) {
        status_2 = DecideRankAndType(d);
        status_1 = distinct({status_2});
    } else {
        status_3 = DecideRankAndType(d);
        status_2 = distinct({status_3});
        status_1 = distinct({status_3, status_2});
    }
}

// The copy shares the id of the original but keeps its own Key.
void SpiritData::Clone(const SpiritData& from) {
    id = from.id;
    iconId = from.iconId;
    name = from.name;
    lv = from.lv;
    maxLv = from.maxLv;
    exp = from.exp;
    baseExp = from.baseExp;
    status_1 = from.status_1;
    status_2 = from.status_2;
    status_3 = from.status_3;
    connectedId = from.connectedId;
}

Value SpiritData::Record() const {
    return ToValue(SpiritRecord{id, iconId, name, lv, maxLv, exp, baseExp, status_1, status_2, status_3, connectedId, Key});
}

// The cell.

void SpiritItem::Wire(Fields& fields) {
    Item::Wire(fields);
    // The optional parts may be missing from a prefab. itemIcon may not, since InitialUi uses it
    // unchecked.
    fields.Optional("ugTimer", ugTimer).Optional("ugTimerT", ugTimerT)("itemIcon", itemIcon);
    fields.Optional("equipIcon", equipIcon).Optional("lockIcon", lockIcon).Optional("undevIcon", undevIcon);
}

// The data has to come first, because InitialUi builds the picture's path from the file name that
// InitialData sets.
void SpiritItem::UpdateMe(SpiritItem& cell, const SpiritData& record) {
    cell.InitialData(record);
    cell.InitialUi();
}

void SpiritItem::InitialData(const SpiritData& record) {
    ItemType = Spreadsheets::ItemType::Spirit;
    Name = record.Name();
    Desc = "";
    Level = CurrentLevel = record.Lv();
    MaxLevel = record.MaxLv();
    Exp = record.Exp();
    ExpLimit = record.currentLevelMaxExp();
    Modules::Skill::EfType* types[] = {&Ef1Type, &Ef2Type, &Ef3Type};
    float* values[] = {&Ef1Value, &Ef2Value, &Ef3Value};
    const std::optional<std::string> kinds[] = {record.Status1Type(), record.Status2Type(), record.Status3Type()};
    const float amounts[] = {record.Status1Value(), record.Status2Value(), record.Status3Value()};
    for (int k = 0; k < 3; ++k) {
        if (!kinds[k]) continue;
        if (const auto type = ParseEnum<Modules::Skill::EfType>(*kinds[k])) {
            *types[k] = *type;
        } else {
            Log::Error("[SpiritItem](InitialData) Invalid EfType '" + *kinds[k] + "'");
        }
        *values[k] = amounts[k];
    }
    _iconFileName = record.IconId();
    // The variable lives on the engine that Calc::Engine() gives and not on the cell, so it holds
    // the level of the spirit filled in last.
    Calc::Engine().SetVariable("Lv", record.Lv());
}

void SpiritItem::InitialUi() { itemIcon->sprite = Sprite::Load("UI/ItemIcon/" + _iconFileName); }

Value SpiritItem::OnWrite() const {
    return ToValue(SpiritItemRecord{Key, Name, ItemType, Desc, Level, MaxLevel, Ef1Type, Ef1Value, Ef2Type, Ef2Value,
                                    Ef3Type, Ef3Value, SourceStage, _iconFileName});
}

// A record that cannot be read leaves the cell untouched. Exp, ExpLimit and CurrentLevel are not
// in the record and keep their values, and the picture changes only with InitialUi.
void SpiritItem::OnRead(const Value& record) {
    const auto read = FromValue<SpiritItemRecord>(record);
    if (!read) return;
    Key = read->key;
    Name = read->Name;
    ItemType = read->ShopType;
    Desc = read->Desc;
    Level = read->Level;
    MaxLevel = read->MaxLevel;
    Ef1Type = read->Ef1Type;
    Ef1Value = read->Ef1Value;
    Ef2Type = read->Ef2Type;
    Ef2Value = read->Ef2Value;
    Ef3Type = read->Ef3Type;
    Ef3Value = read->Ef3Value;
    SourceStage = read->PreStage;
    _iconFileName = read->_iconFileName;
}

// The inventory.

void SpiritManager::LoadIcon(Node& node, const std::string& iconId) {
    Node* child = node.Find("Icon");
    Image* image = child ? child->Get<Image>() : nullptr;
    const std::string path = "UI/ItemIcon/" + iconId;
    const Sprite sprite = Sprite::Load(path);
    // Either failure is logged and leaves the picture that was there.
    if (!child || !image) return Log::Error("[SpiritManager](LoadIcon) No icon image on " + node.Name());
    if (!sprite) return Log::Error("[SpiritManager](LoadIcon) No picture " + path);
    image->sprite = sprite;
}

// Makes `number` spirits from one drop row, each on its own node under `parent`. The list is saved
// and the event raised once, after the last of them.
void SpiritManager::CreateSpirit(int number, const std::string& dropKey, Node* parent) {
    const std::string path = MiscUtil::GetPathWithoutExtension(GameManager::Config().exStagePrefab);
    for (int i = 0; i < number; ++i) {
        const Prefab prefab = Prefab::Load(path);
        if (!prefab) throw std::runtime_error("没有找到资源：" + path);
        Node& made = Instantiate(prefab, parent);
        auto& spirit = made.Add<SpiritData>();
        const SpiritDropData& d = DropRow(dropKey);
        // The time goes down to seconds only, so the number at the end tells apart spirits made in
        // the same call: with 4 in the list, the next two end in _5 and _6.
        spirit.id = Host::Get().Clock().Now().ToString("yyyy-MM-ddTHH:mm:ss") + "_" + ToText(SpiritInventory->size() + 1);
        spirit.CreateSpiritName();
        spirit.lv = d.minLv;
        spirit.maxLv = d.maxLv;
        spirit.CreateStatus(dropKey);
        const char letter = "ABC"[Random::Looks::Range(0, 3)];
        // Must follow CreateStatus, because the name ends in the number of statuses, as in
        // Spirit-B2-3. EvolveSynthesis rewrites that ending.
        spirit.iconId = Format("Spirit-{0}{1}-{2}", std::string(1, letter), Random::Looks::Range(1, 4), spirit.StatusCount());
        LoadIcon(made, spirit.iconId);
        spirit.baseExp = 0;
        for (const std::string* code : {&spirit.status_1, &spirit.status_2, &spirit.status_3}) {
            // A slot without a row in the table adds nothing to the base experience.
            if (const auto* row = GameManager::SpiritStatusDataDict().Find(*code)) spirit.baseExp += row->basicExp;
        }
        SpiritInventory->emplace_back(&spirit);
    }
    Save();
    OnSpiritsCreated(number);
    int counts[3] = {0, 0, 0};
    for (const auto& spirit : *SpiritInventory) {
        // Spirits are counted by how many statuses they have. The index needs at least one, which
        // CreateStatus provides.
        if (spirit) ++counts[spirit->StatusCount() - 1];
    }
    Core::StatsManager::UpdateSpirit(counts[0], counts[1], counts[2]);
}

void SpiritManager::Save() {
    std::vector<Value> records;
    // An empty reference is written as an empty value, so the other records keep their places.
    for (const auto& spirit : *SpiritInventory) records.push_back(spirit ? spirit->Record() : Value());
    Core::ItemUserData::SaveSpirit(records);
}

// The limit is asked for anew each round, so one gain can carry several levels: with limits of 100
// and then 120, 250 experience gives two levels and leaves 30. At the top level the rest is
// dropped.
void SpiritManager::LevelUp(SpiritData& spirit) {
    while (spirit.currentLevelMaxExp() <= spirit.exp && spirit.lv < spirit.maxLv) {
        spirit.exp -= spirit.currentLevelMaxExp();
        spirit.lv += 1;
    }
    if (spirit.lv >= spirit.maxLv) spirit.exp = 0;
}

// Feeds `payment` to `main`, which keeps its level and statuses and gains experience. A hero must
// be present, as it is used unchecked.
void SpiritManager::ReinforceSynthesis(SpiritData& main, SpiritData& payment) {
    const auto hero = Core::Creatures::Hero::Instance();
    // Whole-number arithmetic, multiplied before it is divided: base experience 60 at level 5
    // costs 50 + 25 = 75.
    const int price = payment.baseExp * payment.lv / 6 + payment.lv * payment.lv;
    // The balance has to exceed the price; 75 crystals do not pay for 75.
    if (price >= hero->Crystal) return Log::Info("次元碎片不足，不能强化融合");
    hero->ReduceCrystalWithBuff(price, "强化融合");
    main.exp += payment.expForSynthesis();
    LevelUp(main);
    // Takes the payment off the list only; its node is not destroyed here.
    std::erase_if(*SpiritInventory, [&](const Ref<SpiritData>& s) { return s.Get() == &payment; });
    OnReinforceSynthesis();
}

// Adds the payment's statuses to `main`, which starts again from level 1. Main should hold one or
// two statuses, since a third would be overwritten, and a hero must be present.
void SpiritManager::EvolveSynthesis(SpiritData& main, SpiritData& payment) {
    const auto hero = Core::Creatures::Hero::Instance();
    // Worked out before main's level is reset below. Main with base 60 at level 10 and a payment
    // with base 30 at level 1 cost 150 + 100 + 1 + 30 = 281.
    const int price = main.baseExp * (main.lv + 5) / 6 + main.lv * main.lv + payment.lv * payment.lv +
                      payment.baseExp * (payment.lv + 5) / 6;
    if (price >= hero->Crystal) return Log::Info("次元碎片不足，不能进化融合");
    hero->ReduceCrystalWithBuff(price, "进化融合");
    main.lv = 1;
    // Main's own experience is replaced, not added to; only the payment's counts towards the new
    // levels.
    main.exp = payment.expForSynthesis();
    LevelUp(main);
    int count = 0;
    // One status plus the payment's one or two makes two or three. A main that already has two
    // takes only the payment's first.
    if (main.status_2.empty()) {
        main.status_2 = payment.status_1;
        if (!payment.status_2.empty()) {
            main.status_3 = payment.status_2;
            // The icon follows the new count, Spirit-B2-1 becoming Spirit-B2-3. The middle part
            // starts with a letter, so only the ending matches.
            main.iconId = Replace(main.iconId, "-1", "-3");
            count = 3;
        } else {
            main.iconId = Replace(main.iconId, "-1", "-2");
            count = 2;
        }
    } else {
        main.status_3 = payment.status_1;
        main.iconId = Replace(main.iconId, "-2", "-3");
        count = 3;
    }
    // Listeners here still find the payment in the list; those of OnEvolveSynthesis no longer do.
    SpiritModel::OnCreateNew(count);
    std::erase_if(*SpiritInventory, [&](const Ref<SpiritData>& s) { return s.Get() == &payment; });
    OnEvolveSynthesis();
}

} // namespace Vellmor::Modules::Village
