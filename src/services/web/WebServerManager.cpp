#include "services/web/WebServerManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "foundation/LocalizationManager.h"
#include "foundation/save/UserData.h"
#include "services/Fetch.h"

namespace Vellmor::Managers {
namespace {

constexpr size_t kMaxFileBytes = 256 * 1024;

// The faults already in the log, as "file: what", each until that file is read again. A server that stays down would
// otherwise add two lines every five seconds.
RunStatic<std::vector<std::string>> loggedFaults;

void NoteFault(const std::string& fileName, const std::string& what) {
    const std::string fault = fileName + ": " + what;
    if (std::ranges::find(*loggedFaults, fault) != loggedFaults->end()) return;
    loggedFaults->push_back(fault);
    Log::Warning("[WebServerManager](GetFileFromWeb) " + fault + "; what was read before is kept");
}

void NoteSuccess(const std::string& fileName) {
    std::erase_if(*loggedFaults, [&](const std::string& fault) { return fault.starts_with(fileName + ": "); });
}

// Every field may be missing, so `{}` or the other file would read as an empty record of either kind. A file of its
// kind holds at least one of its own fields.
template <class T>
std::optional<T> ReadFileOfKind(std::string_view body, std::initializer_list<std::string_view> fields) {
    const auto value = Value::Parse(body);
    if (!value || std::ranges::all_of(fields, [&](std::string_view name) { return (*value)[name].IsNull(); })) {
        return std::nullopt;
    }
    return FromValue<T>(*value);
}

constexpr std::pair<std::string_view, const char*> kLanguageCodes[] = {
    {LocalizationManager::SimplifiedChinese, "zh-Hans"},
    {LocalizationManager::TraditionalChinese, "zh-Hant"},
    {LocalizationManager::Japanese, "ja"},
    {LocalizationManager::English, "en"}};

// The code by which the server is asked for a language: "en" for "English".
std::string CodeOf(std::string_view language) {
    for (const auto& [name, code] : kLanguageCodes) {
        if (name == language) return code;
    }
    return kLanguageCodes[0].second;
}

} // namespace

Routine WebServerManager::GetFileFromWeb(std::string fileName) {
    HttpRequest request = HttpRequest::Get(Host::Get().Settings().Address(Party::kWebContent) + "/orvale/" + fileName);
    const std::string language = CodeOf(LocalizationManager::Instance()->language);
    request.headers.emplace_back("Accept-Language", language);
    request.timeoutSeconds = TimeOut;
    request.maxReplyBytes = kMaxFileBytes;
    const HttpReply reply = co_await Fetch(request);

    if (!reply.Ok()) OnGetFileFailedAction();
    const std::string_view body = reply.Ok() ? reply.body : std::string_view();
    bool read = false;
    if (fileName == FileNameAnnouncement) read = ReadAnnouncement(body);
    if (fileName == FileNameMail) read = ReadMail(body, language);
    if (!reply.Ok()) {
        NoteFault(fileName, reply.Problem());
    } else if (!read) {
        NoteFault(fileName, "the reply is not a file of its kind");
    } else {
        NoteSuccess(fileName);
    }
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

bool WebServerManager::ReadAnnouncement(std::string_view body) {
    const auto announcement = ReadFileOfKind<Announcement>(body, {"PlayableVersion", "Title", "Content"});
    if (!announcement) return false;
    AnnouncementData = announcement;
    OnGetAnnouncementAction();
    return true;
}

bool WebServerManager::ReadMail(std::string_view body, const std::string& language) {
    const SaveFile& save = UserData::data();
    const auto saved = save.Load<MailList>(MailListKey);
    // A list saved before its language was kept was seen in the save's own.
    const auto seenIn = save.Load<std::string>(
        MailLanguageKey,
        CodeOf(save.Load(LocalizationManager::SaveKey, std::string(LocalizationManager::SimplifiedChinese))));
    const auto downloaded = ReadFileOfKind<MailList>(body, {"Mails"});
    MailListData = downloaded.value_or(saved);
    MailListLanguage = downloaded ? language : seenIn;
    if (!downloaded) return false;
    // The same mail in another language is not news, but a title or body changed in the language in which the list
    // was seen is.
    const auto withoutTexts = [](MailList list) {
        for (Mail& mail : list.Mails) mail.title = mail.content = "";
        return list;
    };
    const bool changed = seenIn == language ? *downloaded != saved : withoutTexts(*downloaded) != withoutTexts(saved);
    if (changed) OnGetNewMailAction();
    return true;
}

} // namespace Vellmor::Managers
