/*
 * Holds the announcement and the mail list as plain records whose `Fields` templates pair each
 * member with its key for a visitor. Dates stay text until a getter parses them, so two mails are
 * compared by the text of their dates.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

// The two formats of the web content.
namespace Vellmor::Managers {

struct Announcement {
    std::vector<std::string> PlayableVersion; // the application versions that are not shown the announcement
    std::string Title;
    std::string Content;

    // `ReadAnnouncement` repeats these three keys and refuses a body that has none of them, so
    // they must change together.
    template <class V>
    void Fields(V& v) {
        v("PlayableVersion", PlayableVersion)("Title", Title)("Content", Content);
    }
};

struct Mail {
    std::string key;
    std::string title;
    std::string content;
    std::string playerCanSeeWhoRegisterBeforeThisDate;
    std::string publishDate;
    std::string expireDate;
    std::string slot1Type;
    int slot1Value = 0;
    std::string slot2Type;
    int slot2Value = 0;
    std::string slot3Type;
    int slot3Value = 0;
    std::string bonusExpireDate;

    // Local times. An empty text sets no limit; one that is no date gives none.
    auto GetPlayerCanSeeWhoRegisterBeforeThisDate() const { return Limit(playerCanSeeWhoRegisterBeforeThisDate); }
    // An empty publish date becomes the earliest date, so it holds nothing back, whereas the other
    // three limits become the latest.
    auto GetPublishDate() const { return Limit(publishDate, DateTime::MinValue()); }
    auto GetExpireDateTime() const { return Limit(expireDate); }
    auto GetBonusExpireDate() const { return Limit(bonusExpireDate); }

    bool operator==(const Mail&) const = default;

    template <class V>
    void Fields(V& v) {
        v("key", key)("title", title)("content", content);
        v("playerCanSeeWhoRegisterBeforeThisDate", playerCanSeeWhoRegisterBeforeThisDate);
        v("publishDate", publishDate)("expireDate", expireDate);
        v("slot1Type", slot1Type)("slot1Value", slot1Value);
        v("slot2Type", slot2Type)("slot2Value", slot2Value);
        v("slot3Type", slot3Type)("slot3Value", slot3Value);
        v("bonusExpireDate", bonusExpireDate);
    }

private:
    static std::optional<DateTime> Limit(const std::string& text, DateTime unlimited = DateTime::MaxValue()) {
        return text.empty() ? unlimited : DateTime::Parse(text);
    }
};

struct MailList {
    std::vector<Mail> Mails;

    // Order counts: the same mails in another sequence make the lists unequal, which `ReadMail`
    // announces as new mail.
    bool operator==(const MailList&) const = default;

    template <class V>
    void Fields(V& v) {
        v("Mails", Mails);
    }
};

} // namespace Vellmor::Managers
