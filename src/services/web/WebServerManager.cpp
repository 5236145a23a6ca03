#include "services/web/WebServerManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "foundation/LocalizationManager.h"
#include "foundation/save/UserData.h"
#include "platform/Format.h"
#include "rewards/mail/MailRules.h"
#include "services/Fetch.h"

namespace Vellmor::Managers {
namespace {

constexpr size_t kMaxFileBytes = 256 * 1024;
// Far more than operators ever publish at once; what lies beyond is neither shown nor saved.
constexpr size_t kMostMails = 100;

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

// A mail list was downloaded in this run: until then a failed download shows the saved list.
RunStatic<bool> mailDownloaded;
// The last note of mails set aside, so that a server that keeps sending the same list is noted once.
RunStatic<std::string> lastSetAside;

// Of a list, only the mails that the mail page could show are kept, and at most `kMostMails` of them: a mail without a
// usable key is never listed, yet thousands of empty entries would be written into every save.
bool IsKept(const Value& entry, size_t kept) {
    const Value& key = entry["key"];
    // An entry that is no object, or has a key of the wrong type, is kept, and makes the file unreadable as before.
    if (!entry.As<Value::Object>() || !(key.IsNull() || key.As<std::string>())) return true;
    return kept < kMostMails && key.As<std::string>() && Controllers::Mail::IsUsableMailKey(*key.As<std::string>());
}

// A mail file's list of the mails that are kept; `all` counts every entry. The others are set aside before they are
// read into mails, so that a file of thousands costs little more than its parse. None for a body of another kind.
std::optional<MailList> ReadMailFile(std::string_view body, size_t& all) {
    const auto value = Value::Parse(body);
    if (!value || (*value)["Mails"].IsNull()) return std::nullopt;
    const auto* entries = (*value)["Mails"].As<Value::Array>();
    if (!entries) return FromValue<MailList>(*value); // which fails
    all = entries->size();
    Value::Array kept;
    for (const Value& entry : *entries) {
        if (IsKept(entry, kept.size())) kept.push_back(entry);
    }
    return FromValue<MailList>(Value(Value::Object{{"Mails", Value(std::move(kept))}}));
}

// The same for a list that the save holds.
MailList Usable(const MailList& list) {
    MailList usable;
    for (const Mail& mail : list.Mails) {
        if (usable.Mails.size() < kMostMails && Controllers::Mail::IsUsableMailKey(mail.key))
            usable.Mails.push_back(mail);
    }
    return usable;
}

void NoteSetAside(size_t all, size_t kept) {
    const std::string note =
        all == kept ? ""
                    : Format(
                          "[WebServerManager](GetFileFromWeb) {0}: {1} of {2} mails are set aside, having no usable "
                          "key or coming after the first {3}",
                          WebServerManager::FileNameMail, all - kept, all, kMostMails);
    if (note == *lastSetAside) return;
    lastSetAside = note;
    if (!note.empty()) Log::Warning(note);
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
    SaveFile& save = UserData::data();
    const auto stored = save.Load<MailList>(MailListKey);
    const MailList saved = Usable(stored);
    if (saved != stored) save.Save(MailListKey, saved); // written whole by an earlier version
    // A list saved before its language was kept was seen in the save's own.
    const auto seenIn = save.Load<std::string>(
        MailLanguageKey,
        CodeOf(save.Load(LocalizationManager::SaveKey, std::string(LocalizationManager::SimplifiedChinese))));
    size_t all = 0;
    const auto downloaded = ReadMailFile(body, all);
    if (!downloaded) {
        // The list downloaded last stays, with any new mail in it that the badge already announced.
        if (!*mailDownloaded) {
            MailListData = saved;
            MailListLanguage = seenIn;
        }
        return false;
    }
    NoteSetAside(all, downloaded->Mails.size());
    mailDownloaded = true;
    MailListData = *downloaded;
    MailListLanguage = language;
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
