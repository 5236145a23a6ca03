#include "platform/CloudStore.h"

namespace Vellmor {
namespace {

constexpr double kTimeoutSeconds = 15;
constexpr size_t kMaxReplyBytes = 8 << 20;

Value BodyOf(const HttpReply& reply) {
    if (!reply.Ok()) throw CloudError(reply.Problem());
    return Value::Parse(reply.body).value_or(Value());
}

CloudObject ToObject(const Value& value) {
    auto object = FromValue<CloudObject>(value);
    if (!object || object->objectId.empty()) throw CloudError("The answer holds no object");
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
