/*
 * Composes requests on one side and takes them apart on the other. The static makers fill in the
 * method, headers and encoded body, and the readers search those same members afresh on each call.
 * Query and Form share FieldOf, which undoes what EncodeFields does to a name and its value.
 */
#include "platform/Http.h"

#include <strings.h>

#include "platform/Strings.h"

namespace Vellmor {
namespace {

// Splitting comes before decoding, so an encoded separator stays inside its value: "a=1%262" gives
// "1&2" for a. The first of several equal names wins, and a piece without '=' is skipped.
std::string FieldOf(std::string_view encoded, std::string_view name) {
    for (const std::string& field : Split(encoded, '&')) {
        const size_t equals = field.find('=');
        if (equals != field.npos && UrlDecode(field.substr(0, equals)) == name) {
            return UrlDecode(field.substr(equals + 1));
        }
    }
    return {};
}

} // namespace

std::string EncodeFields(const HttpFields& fields) {
    std::vector<std::string> parts;
    for (const auto& [name, value] : fields) parts.push_back(UrlEncode(name) + "=" + UrlEncode(value));
    return Join(parts, "&");
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request{"GET", std::move(url)};
    request.replayable = true;
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form) {
    return {"POST", std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, EncodeFields(form)};
}

HttpRequest HttpRequest::Json(std::string method, std::string url, std::string json) {
    return {std::move(method), std::move(url), {{"Content-Type", "application/json"}}, std::move(json)};
}

std::string HttpRequest::Path() const {
    const std::string address = url.substr(0, url.find('?'));
    const size_t scheme = address.find("://");
    const size_t slash = address.find('/', scheme == address.npos ? 0 : scheme + 3);
    return slash == address.npos ? "/" : address.substr(slash);
}

std::string HttpRequest::Query(std::string_view name) const {
    const size_t mark = url.find('?');
    return mark == url.npos ? "" : FieldOf(url.substr(mark + 1), name);
}

std::string HttpRequest::Form(std::string_view name) const { return FieldOf(body, name); }

std::string HttpRequest::Header(std::string_view name) const {
    for (const auto& [other, value] : headers) {
        // Header names match in any letter case, and the first match wins.
        if (strcasecmp(other.c_str(), std::string(name).c_str()) == 0) return value;
    }
    return {};
}

std::string HttpReply::Problem() const { return status == 0 ? error : "HTTP status " + std::to_string(status); }

} // namespace Vellmor
