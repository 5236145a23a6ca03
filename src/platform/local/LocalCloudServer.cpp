/*
 * Serves a small object store over HTTP requests, with one list of objects per class in a save
 * file. The handler checks the two credential headers, then the shape of the path, and passes the
 * request to Answer. That loads the class's list, finds the object if the path has an id, and
 * reads, creates or updates. Changes are made to the loaded list and reach the file only when
 * Answer saves it.
 */
#include "platform/local/LocalCloudServer.h"

#include "platform/CloudStore.h"
#include "platform/Format.h"
#include "platform/SaveFile.h"

namespace Vellmor {
namespace {

using Objects = std::vector<CloudObject>;

// Having no match is not an error: the reply is then 200 with an empty "results" array.
HttpReply Query(const Objects& objects, const HttpRequest& request) {
    Value::Array results;
    for (const CloudObject& object : objects) {
        const std::string* text = object.Text(request.Query("field"));
        if (text && *text == request.Query("equals")) results.push_back(ToValue(object));
    }
    return {200, Value(Value::Object{{"results", results}}).ToJson()};
}

bool Update(CloudObject& object, const std::string& json, DateTime now) {
    const auto fields = FromJson<OrderedMap<std::string, Value>>(json);
    if (!fields) return false;
    // Merges into the object: fields that the body leaves out keep their values.
    for (const auto& [name, value] : *fields) object.fields.Set(name, value);
    object.updatedAt = now;
    return true;
}

// `path` is "objects", a class, and perhaps an id.
HttpReply Answer(const HttpRequest& request, const std::vector<std::string>& path, SaveFile file, DateTime now) {
    const std::string& className = path[1];
    auto objects = file.Load<Objects>(className);
    CloudObject* object = nullptr;
    if (path.size() == 3) {
        const auto found = std::ranges::find(objects, UrlDecode(path[2]), &CloudObject::objectId);
        if (found == objects.end()) return {404};
        object = &*found;
    }
    if (request.method == "GET") return object ? HttpReply{200, ToJson(*object)} : Query(objects, request);
    // PUT needs an id in the path and POST must have none; other pairings get 405.
    if (request.method != (object ? "PUT" : "POST")) return {405};

    if (!object) {
        // The time plus the new object's place in its class: with 4 objects stored, the id ends in
        // "0005".
        const std::string id = Format("{0:yyyyMMddHHmmss}{1:D4}", now, objects.size() + 1);
        object = &objects.emplace_back(CloudObject{id});
    }
    // A body that does not parse returns before the save, so a newly added object vanishes with
    // the local list.
    if (!Update(*object, request.body, now)) return {400};
    file.Save(className, objects);
    file.Sync();
    return {200, ToJson(*object)};
}

} // namespace

HttpHandler LocalCloudServer(DataFolder& folder, const DeviceClock& clock, std::string appId, std::string appKey) {
    return [&folder, &clock, appId, appKey](const HttpRequest& request) -> HttpReply {
        if (request.Header("X-App-Id") != appId || request.Header("X-App-Key") != appKey) return {401};
        const auto path = SplitNonEmpty(request.Path(), '/');
        if (path.size() < 2 || path.size() > 3 || path[0] != "objects") return {404};
        return Answer(request, path, SaveFile::Open(folder, "CloudStore.json"), clock.UtcNow());
    };
}

} // namespace Vellmor
