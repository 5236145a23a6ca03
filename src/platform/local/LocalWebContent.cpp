/*
 * Reads the web pages of each language into memory and returns a handler that serves them from
 * there. The handler looks a page up by language and path, then falls back to the first language
 * in the list, and answers 404 if that fails too.
 */
#include "platform/local/LocalWebContent.h"

#include "platform/DataFolder.h"
#include "platform/Format.h"

namespace Vellmor {

HttpHandler LocalWebContent(const std::string& contentFolder) {
    constexpr const char* kLanguages[] = {"zh-Hans", "zh-Hant", "ja", "en"};
    OrderedMap<std::string, std::string> files; // by language and path
    for (const char* language : kLanguages) {
        for (const char* name : {"announcement.html", "mail.html"}) {
            const auto text = ReadWholeFile(Format("{0}/web/{1}/{2}", contentFolder, language, name));
            if (text) files.Set(Format("{0}/orvale/{1}", language, name), *text);
        }
    }
    return [files, fallback = kLanguages[0]](const HttpRequest& request) -> HttpReply {
        // The header must be exactly a folder name: "ja" with "/orvale/mail.html" finds
        // "ja/orvale/mail.html", while a list such as "ja,en" matches nothing and gets the
        // fallback.
        const std::string* text = files.Find(request.Header("Accept-Language") + request.Path());
        if (!text) text = files.Find(fallback + request.Path());
        return text ? HttpReply{200, *text} : HttpReply{404};
    };
}

} // namespace Vellmor
