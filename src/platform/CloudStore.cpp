#include "platform/CloudStore.h"

#include "platform/Strings.h"

namespace Vellmor {
namespace {

constexpr double kTimeoutSeconds = 15;
constexpr size_t kMaxReplyBytes = 8 << 20;

Value BodyOf(const HttpReply& reply) {
    if (!reply.Ok()) throw CloudError(reply.Problem());
    return Value::Parse(reply.body).value_or(Value());
}

// A store writes its times in any form of RFC 3339: with "T", "t" or a space, with a fraction of any length, and ending
// in "Z", "z", an offset such as "+08:00", or nothing for UTC. None for anything else.
std::optional<DateTime> ReadStoreTime(std::string_view text) {
    std::string time(text);
    TimeSpan offset;
    if (!time.empty() && (time.back() == 'Z' || time.back() == 'z')) {
        time.pop_back();
    } else if (const size_t sign = time.find_last_of("+-"); sign != std::string::npos && sign > 10) {
        const std::string_view zone = std::string_view(time).substr(sign + 1); // "08:00"
        if (zone.size() != 5 || zone[2] != ':') return std::nullopt;
        const auto hours = ParseInt(zone.substr(0, 2)), minutes = ParseInt(zone.substr(3));
        if (!hours || !minutes || *hours < 0 || *hours > 23 || *minutes < 0 || *minutes > 59) return std::nullopt;
        offset = TimeSpan::FromMinutes(*hours * 60 + *minutes);
        if (time[sign] == '-') offset = -offset;
        time.resize(sign);
    }
    if (time.size() > 10 && time[10] == 't') time[10] = 'T';
    const auto local = DateTime::Parse(time);
    if (!local) return std::nullopt;
    return *local - offset;
}

CloudObject ToObject(const Value& value) {
    // The update time is read apart, since the save file's reader knows only the game's own form of a time.
    const auto* members = value.As<Value::Object>();
    if (!members) throw CloudError("The answer holds no object");
    Value::Object rest;
    std::optional<DateTime> updatedAt = DateTime::MinValue(); // none when it cannot be read
    for (const auto& [key, member] : *members) {
        if (key != "updatedAt") {
            rest.emplace_back(key, member);
        } else {
            const std::string* text = member.As<std::string>();
            updatedAt = text ? ReadStoreTime(*text) : std::nullopt;
        }
    }
    auto object = FromValue<CloudObject>(Value(std::move(rest)));
    if (!object || object->objectId.empty() || !updatedAt) throw CloudError("The answer holds no object");
    object->updatedAt = *updatedAt;
    return std::move(*object);
}

std::optional<CloudObject> ReadSaved(const HttpReply& reply) { return ToObject(BodyOf(reply)); }

std::optional<CloudObject> ReadFetched(const HttpReply& reply) {
    return reply.status == 404 ? std::nullopt : ReadSaved(reply);
}

// A store may answer objects that do not match, and may hold more than one that does.
std::optional<CloudObject> ReadNewestFound(const HttpReply& reply, const std::string& field, const std::string& value) {
    const Value body = BodyOf(reply);
    const auto* results = body["results"].As<Value::Array>();
    if (!results) throw CloudError("The answer holds no results");
    std::optional<CloudObject> newest;
    for (const Value& result : *results) {
        CloudObject object = ToObject(result); // one unreadable object might be the one sought
        const std::string* text = object.Text(field);
        if (text && *text == value && (!newest || object.updatedAt > newest->updatedAt)) newest = std::move(object);
    }
    return newest;
}

} // namespace

void HttpCloudStore::Initialize(std::string appId, std::string appKey, std::string server) {
    address = std::move(server);
    credentials = {{"X-App-Id", std::move(appId)}, {"X-App-Key", std::move(appKey)}};
}

CloudCall HttpCloudStore::Save(std::string_view className, const CloudObject& object) {
    const char* method = object.objectId.empty() ? "POST" : "PUT";
    return Send(HttpRequest::Json(method, UrlOf(className, object.objectId), ToJson(object.fields)), ReadSaved);
}

CloudCall HttpCloudStore::Fetch(std::string_view className, std::string_view objectId) {
    return Send(HttpRequest::Get(UrlOf(className, objectId)), ReadFetched);
}

CloudCall HttpCloudStore::FindNewest(std::string_view className, std::string_view field, std::string_view value) {
    const std::string query = EncodeFields({{"field", std::string(field)}, {"equals", std::string(value)}});
    return Send(HttpRequest::Get(UrlOf(className) + "?" + query),
                [field = std::string(field), value = std::string(value)](const HttpReply& reply) {
                    return ReadNewestFound(reply, field, value);
                });
}

std::string HttpCloudStore::UrlOf(std::string_view className, std::string_view objectId) const {
    const std::string url = address + "/objects/" + UrlEncode(className);
    // An id comes from a save or a reply, and one made of dots would climb out of the path.
    return objectId.empty() ? url : url + "/" + Replace(UrlEncode(objectId), ".", "%2E");
}

CloudCall HttpCloudStore::Send(HttpRequest request, Reader read) {
    request.headers.insert(request.headers.end(), credentials.begin(), credentials.end());
    request.timeoutSeconds = kTimeoutSeconds;
    request.maxReplyBytes = kMaxReplyBytes;
    const HttpCall call = http.Send(std::move(request));
    return {[call] { return call.Done(); }, [call, read] { return read(call.Reply()); }};
}

} // namespace Vellmor
