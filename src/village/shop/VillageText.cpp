#include "village/shop/VillageText.h"

#include <array>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Localize.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MathHelper.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "foundation/screens/Modal.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "rewards/bonus/SubBonusUi.h"

namespace Vellmor::VillageText {

std::string Countdown(int seconds) { return TimeSpan::FromSeconds(std::max(seconds, 0)).ToString(); }

std::string NoBreak(const std::string& text) { return Replace(text, " ", no_breaking_space); }

std::string Num(int64_t value) { return MathHelper::NumToStr(static_cast<float>(value)); }

std::string Hex(Color color) {
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

void RankSet::Wire(Fields& fields) { fields("key", key)("color", color); }

std::string NameWithRank(const std::string& name, const RankSets& rankSets, int rank) {
    if (rankSets.empty()) return name;
    const RankSet& set = rankSets[static_cast<size_t>(std::clamp(rank, 0, static_cast<int>(rankSets.size()) - 1))];
    return Format(ItemNameF3, name, Hex(set.color), Localize::Txt(set.key));
}

std::string ForLanguage(const std::string& sc, const std::string& tc, const std::string& jp, const std::string& en,
                        const std::string& previous) {
    const auto manager = LocalizationManager::Instance();
    const std::string language = manager ? manager->language : std::string(LocalizationManager::SimplifiedChinese);
    if (language == LocalizationManager::SimplifiedChinese) return sc;
    if (language == LocalizationManager::TraditionalChinese) return tc;
    if (language == LocalizationManager::Japanese) return jp;
    if (language == LocalizationManager::English) return en;
    Log::Error("没有找到该语言的对应数据：" + language);
    return previous;
}

void OpenMoneyTreeOffer(std::function<void()> afterApply) {
    auto& dialog = CommonConfirmWindow::Open(Localize::Txt("Village_GoToMoneyTree_Title"),
                                             Localize::Txt("Village_GoToMoneyTree_Desc"), [afterApply] {
                                                 using Controllers::SubBonus::SubBonusUi;
                                                 using Controllers::SubBonus::SubBonusUiController;
                                                 if (Ref<SubBonusUi> window = SubBonusUiController::Instance()) {
                                                     window->OpenMoneyTree(SubBonusUi::Entrance::Popup);
                                                 }
                                                 if (afterApply) afterApply();
                                             });
    if (auto* image = dialog.applyButton->GetNode().Get<Image>()) image->color = {1, 0.8f, 0, 1};
}

void OpenMoneyTreeOfferClosing(Node& node) {
    const Ref<Node> window = node;
    OpenMoneyTreeOffer([window] {
        if (!window) return;
        Modal::Close(*window);
        window->Destroy();
    });
}

void ShowCrystalPrice(Text& balance, Text& after, Button& button, int crystals, int price, Color normal) {
    balance.SetText(MathHelper::NumToStr(static_cast<float>(crystals)));
    after.SetText(MathHelper::NumToStr(static_cast<float>(int64_t{crystals} - price)));
    const bool enough = crystals >= price;
    button.SetInteractable(enough);
    button.SetLabel(Localize::Txt(enough ? "Village_Rebuild_Crystal" : "Common_No_Crystal"));
    after.color = enough ? normal : kRed;
}

} // namespace Vellmor::VillageText
