#include "services/web/WebServerManager.h"

#include "engine/scene/Fields.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/save/UserData.h"
#include "services/Fetch.h"

namespace Vellmor::Managers {
namespace {

constexpr size_t kMaxFileBytes = 256 * 1024;

} // namespace

Routine WebServerManager::GetFileFromWeb(std::string fileName) {
    HttpRequest request = HttpRequest::Get(Host::Get().Settings().Address(Party::kWebContent) + "/orvale/" + fileName);
    const std::string language = Localize::Select("zh-Hans", "zh-Hant", "ja", "en");
    request.headers.emplace_back("Accept-Language", language);
    request.timeoutSeconds = TimeOut;
    request.maxReplyBytes = kMaxFileBytes;
    const HttpReply reply = co_await Fetch(request);

    if (!reply.Ok()) OnGetFileFailedAction();
    const std::string_view body = reply.Ok() ? reply.body : std::string_view();
    if (fileName == FileNameAnnouncement) ReadAnnouncement(body);
    if (fileName == FileNameMail) ReadMail(body, language);
    firstGotten = true;
}

void WebServerManager::Wire(Fields& fields) {
    fields("announcementIntervalSec", announcementIntervalSec)("mailIntervalSec", mailIntervalSec);
}

void WebServerManager::OnCreate() { GetNode().KeepAcrossScenes(); }

void WebServerManager::OnFirstFrame() {
    Start(CheckFileUpdateByTime(FileNameAnnouncement, announcementIntervalSec));
    Start(CheckFileUpdateByTime(FileNameMail, mailIntervalSec));
    LocalizationManager::OnLanguageChange.Add(this, [this] {
        for (const char* fileName : {FileNameAnnouncement, FileNameMail}) Start(GetFileFromWeb(fileName));
    });
}

Routine WebServerManager::CheckFileUpdateByTime(std::string fileName, float intervalSec) {
    while (true) {
        Start(GetFileFromWeb(fileName));
        co_await RealSeconds(intervalSec);
    }
}

void WebServerManager::ReadAnnouncement(std::string_view body) {
    const auto announcement = FromJson<Announcement>(body);
    if (!announcement) return;
    AnnouncementData = announcement;
    OnGetAnnouncementAction();
}

void WebServerManager::ReadMail(std::string_view body, const std::string& language) {
    const SaveFile& save = UserData::data();
    const auto saved = save.Load<MailList>(MailListKey);
    const auto seenIn = save.Load<std::string>(MailLanguageKey, "");
    const auto downloaded = FromJson<MailList>(body);
    MailListData = downloaded.value_or(saved);
    MailListLanguage = downloaded ? language : seenIn;
    if (!downloaded) return;
    // The same mail in another language is not news, but a title or body changed in the language in which the list
    // was seen is. A list saved before its language was kept is taken to be in another one.
    const auto withoutTexts = [](MailList list) {
        for (Mail& mail : list.Mails) mail.title = mail.content = "";
        return list;
    };
    const bool changed = seenIn == language ? *downloaded != saved : withoutTexts(*downloaded) != withoutTexts(saved);
    if (changed) OnGetNewMailAction();
}

} // namespace Vellmor::Managers
