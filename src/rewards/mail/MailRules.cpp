/*
 * Decides which mails may be listed, by their key, the value saved under it and their dates. The
 * key matters because a mail's state goes into the same save as the game's own data: a mail with
 * the key "Stats" would otherwise write its state over that entry.
 */
#include "rewards/mail/MailRules.h"

#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"

namespace Vellmor::Controllers::Mail {
namespace {

// The game's save keys that are no path. A new one belongs here, unless it has a "/".
constexpr std::string_view kOwnKeys[] = {"AdCount",
                                         "Awaken",
                                         "ComeBackRequstID",
                                         "Diary",
                                         "IsVipL",
                                         "IsVipR",
                                         "Language",
                                         "LastDayGotBonus",
                                         "LastTimeGotBonus",
                                         "LevelLimit",
                                         "Mail",
                                         "MoneyTree",
                                         "MonsterStatistics",
                                         "ObjectID",
                                         "PaidDic",
                                         "PlayerShopTrace",
                                         "PlayerTrace",
                                         "RegisterTime",
                                         "SelectPlan",
                                         "Stats",
                                         "Tutorials",
                                         "isAutoCloudSave",
                                         "lGet",
                                         "rGet",
                                         "version"};
// The underscore belongs to the prefix, so "Diary_7" is caught here, while plain "Diary" needs its
// place in the list above.
constexpr std::string_view kOwnPrefixes[] = {"Achievement_", "BuildPlan_", "ClearTime_", "Cloud_",
                                             "Diary_",       "RedPoint_",  "UiBarPos_"};

// The suffix is refused because a mail with the key "a - Attachment Receive" would share its entry
// with the claim flag of mail "a". Item and achievement keys are looked up in their tables, so new
// rows there need no entry in the lists above.
bool IsOwnKey(std::string_view key) {
    return Contains(key, "/") || key.ends_with(AttachmentReceiveKey) || std::ranges::count(kOwnKeys, key) > 0 ||
           std::ranges::any_of(kOwnPrefixes, [&](std::string_view prefix) { return key.starts_with(prefix); }) ||
           GameManager::ItemsDataDict().Find(key) || GameManager::AchievementDataDict().Find(key);
}

} // namespace

std::array<Slot, 3> SlotsOf(const Mail& mail) {
    return {{{mail.slot1Type, mail.slot1Value}, {mail.slot2Type, mail.slot2Value}, {mail.slot3Type, mail.slot3Value}}};
}

bool IsUsableMailKey(std::string_view key) { return !key.empty() && !IsOwnKey(key); }

bool IsSafeMailKey(std::string_view key) {
    if (!IsUsableMailKey(key)) return false;
    const Value* stored = UserData::data().Find(key);
    const auto state = stored ? FromValue<MailState>(*stored) : MailState::Unopened;
    // A key without an entry counts as unopened and passes. The bounds rely on Unopened being the
    // first state and Deleted the last, so a state added after Deleted must move the upper one.
    return state >= MailState::Unopened && state <= MailState::Deleted;
}

bool IsOffered(const Mail& mail, DateTime now, DateTime registered) {
    const auto published = mail.GetPublishDate();
    const auto expires = mail.GetExpireDateTime();
    const auto cutOff = mail.GetPlayerCanSeeWhoRegisterBeforeThisDate();
    // The bonus date takes no part in the window below, yet a mail without it is refused as well.
    if (!published || !expires || !cutOff || !mail.GetBonusExpireDate()) return false;
    // All bounds are exclusive. With publication on day 1, expiry on day 10 and the cut-off on day
    // 5, a player registered on day 4 is offered the mail on day 6; one registered exactly at the
    // cut-off is not.
    return now > *published && now < *expires && registered < *cutOff;
}

} // namespace Vellmor::Controllers::Mail
