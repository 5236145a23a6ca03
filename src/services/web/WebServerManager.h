#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/web/WebRecords.h"

namespace Vellmor::Managers {

// Polls the operators' announcement and mail list for as long as the game runs, and publishes what it read.
class WebServerManager : public Component {
public:
    static constexpr const char* FileNameAnnouncement = "announcement.html";
    static constexpr const char* FileNameMail = "mail.html";
    static constexpr std::string_view MailListKey = "Mail"; // the list as the player last saw it
    // The language that the saved list was written in, as asked of the server ("en", "ja"...).
    static constexpr std::string_view MailLanguageKey = "Mail/Language";
    static constexpr double TimeOut = 10;                   // seconds

    // Downloads and handles one file, once.
    static Routine GetFileFromWeb(std::string fileName);

    inline static RunStatic<std::optional<Announcement>> AnnouncementData;
    inline static RunStatic<MailList> MailListData;
    inline static RunStatic<std::string> MailListLanguage; // the language that `MailListData` was written in
    inline static RunStatic<bool> firstGotten; // a download has ended, well or not

    inline static StaticEvent<> OnGetAnnouncementAction;
    // On every download that differs from the saved list, other than by being in another language.
    inline static StaticEvent<> OnGetNewMailAction;
    inline static StaticEvent<> OnGetFileFailedAction;

    void Wire(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine CheckFileUpdateByTime(std::string fileName, float intervalSec);
    // Whether the body was a file of its kind.
    static bool ReadAnnouncement(std::string_view body);
    static bool ReadMail(std::string_view body, const std::string& language);

    float announcementIntervalSec = 5;
    float mailIntervalSec = 5;
};

} // namespace Vellmor::Managers
