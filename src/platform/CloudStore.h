#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Http.h"
#include "platform/Records.h"

namespace Vellmor {

struct CloudError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct CloudObject {
    std::string objectId; // empty until the store has it
    DateTime updatedAt;   // UTC
    OrderedMap<std::string, Value> fields;

    // None when the field is missing or is no text.
    const std::string* Text(std::string_view field) const {
        const Value* value = fields.Find(field);
        return value ? value->As<std::string>() : nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("objectId", objectId)("updatedAt", updatedAt)("fields", fields);
    }
};

// An operation of the cloud store that is under way.
struct CloudCall {
    std::function<bool()> done;
    // Once it is done: the object, or none when the store has no such object. Throws CloudError for any failure.
    std::function<std::optional<CloudObject>()> result;
};

// What the game needs of a cloud object store.
class CloudStore {
public:
    virtual ~CloudStore() = default;
    virtual void Initialize(std::string appId, std::string appKey, std::string server) = 0;
    // Creates an object that has no id, and updates one that has.
    virtual CloudCall Save(std::string_view className, const CloudObject& object) = 0;
    virtual CloudCall Fetch(std::string_view className, std::string_view objectId) = 0;
    // Of the objects whose text `field` is `value`, the one updated last.
    virtual CloudCall FindNewest(std::string_view className, std::string_view field, std::string_view value) = 0;
};

// The store that speaks the JSON API of docs/services.md.
class HttpCloudStore final : public CloudStore {
public:
    explicit HttpCloudStore(HttpClient& client) : http(client) {}

    void Initialize(std::string appId, std::string appKey, std::string server) override;
    CloudCall Save(std::string_view className, const CloudObject& object) override;
    CloudCall Fetch(std::string_view className, std::string_view objectId) override;
    CloudCall FindNewest(std::string_view className, std::string_view field, std::string_view value) override;

private:
    using Reader = std::function<std::optional<CloudObject>(const HttpReply&)>;

    std::string UrlOf(std::string_view className, std::string_view objectId = {}) const;
    CloudCall Send(HttpRequest request, Reader read);

    HttpClient& http;
    std::string address;
    HttpFields credentials;
};

} // namespace Vellmor
