/*
 * Writes a component's JSON values through the pointers and setters in its `Fields`. `Read` visits
 * each field's variant with a `ValueReader` for its JSON value, and lists and records recurse with
 * the same context. A fault in one value is thrown, caught in `Read` and reported under the
 * field's name, so the fields after it are still read.
 */
#include "engine/scene/FieldReader.h"

#include "engine/core/Resources.h"

namespace Vellmor {

namespace {

class ValueReader {
public:
    ValueReader(const Json& json, const FieldReader::Context& context) : json(json), context(context) {}

    template <class T>
    void operator()(T* value) const {
        *value = json.get<T>();
    }
    template <class T>
    void operator()(std::vector<T>* values) const {
        // Sized first, then filled in place. If an entry throws, those before it keep their new
        // values and the rest stay `T{}`.
        values->assign(List().size(), T{});
        for (size_t i = 0; i < values->size(); ++i) ValueReader(json[i], context)(&(*values)[i]);
    }
    void operator()(Vec2* value) const { *value = ReadVec2(json); }
    // A single number serves all four sides. A list is read by index and throws when it has fewer
    // than four entries.
    void operator()(Edges* value) const {
        const auto side = [&](int i) { return (json.is_number() ? json : json.at(i)).get<float>(); };
        *value = {side(0), side(1), side(2), side(3)};
    }
    void operator()(Color* value) const {
        const auto color = Color::Parse(json.get<std::string>());
        if (!color) throw ContentError(json.dump() + " is not a colour");
        *value = *color;
    }
    void operator()(Sprite* value) const { LoadResource(*value); }
    void operator()(Sound* value) const { LoadResource(*value); }
    void operator()(Prefab* value) const { LoadResource(*value); }
    void operator()(Call* call) const {
        const std::string text = json;
        // The last colon splits the text, so a node name may hold one: "a:b:Show" is the node
        // "a:b" and the action "Show".
        const size_t colon = text.rfind(':');
        if (colon == text.npos) throw ContentError(json.dump() + " is not of the form \"path:Action\"");
        *call = {context.findNode(text.substr(0, colon)), text.substr(colon + 1)};
        // A target that is not known yet cannot be asked for its actions, so the check is passed
        // over.
        if (call->target && !call->Find()) throw ContentError("unknown action " + json.dump());
    }
    void operator()(const RefField& refs) const {
        std::vector<Object*> targets;
        // A lone path is wrapped into a list of one, which is what the setter of a single handle
        // needs.
        for (const Json& path : refs.isList ? List() : Json::array({json})) {
            Node* node = context.findNode(path);
            targets.push_back(node ? refs.pick(*node) : nullptr);
            if (node && !targets.back()) throw ContentError(path.dump() + " lacks the component that is wanted");
        }
        // Reached only when no path threw, so a fault leaves the handles as they were.
        refs.set(targets);
    }
    void operator()(const EnumField& choice) const {
        // The place in `names` is the value: with "Left", "Right" the text "Right" sets 1.
        const auto found = std::find(choice.names.begin(), choice.names.end(), json.get<std::string>());
        if (found == choice.names.end()) throw ContentError("unknown value " + json.dump());
        choice.set(static_cast<int>(found - choice.names.begin()));
    }
    void operator()(const RecordsField& records) const {
        // Resized before wiring, because `wire` hands out pointers into the records. Faults inside
        // a record are reported by the nested `Read`, under the inner field's name.
        records.resize(List().size());
        for (size_t i = 0; i < json.size(); ++i) {
            Fields fields;
            records.wire(i, fields);
            FieldReader::Read(fields, json[i], context);
        }
    }
    void operator()(const ActionField&) const { throw ContentError("is an action, not a field"); }

private:
    const Json& List() const {
        if (!json.is_array()) throw ContentError("must be a list");
        return json;
    }
    template <class Resource>
    void LoadResource(Resource& resource) const {
        const std::string path = json;
        // An empty path clears the resource; any other must load.
        resource = path.empty() ? Resource() : Resource::Load(path);
        if (!resource && !path.empty()) throw ContentError("missing resource \"" + path + "\"");
    }

    const Json& json;
    const FieldReader::Context& context;
};

} // namespace

void FieldReader::Read(const Fields& fields, const Json& values, const Context& context) {
    if (!values.is_object()) return context.report("must be a JSON object");
    for (const auto& [name, value] : values.items()) {
        const Field* field = fields.Find(name);
        if (!field) {
            context.report("unknown field \"" + name + "\"");
            continue;
        }
        std::string fault;
        try {
            if (!value.is_null()) std::visit(ValueReader(value, context), field->value);
        } catch (const std::exception& error) {
            fault = error.what();
        }
        if (!fault.empty()) context.report("field \"" + name + "\": " + fault);
    }
    // Null counts as left out: skipped above, and a fault here if the field is required. A value
    // that was present but faulty is not reported a second time.
    for (const Field& field : fields.All()) {
        if (!field.required) continue;
        const auto value = values.find(std::string(field.name));
        if (value == values.end() || value->is_null()) {
            context.report("field \"" + std::string(field.name) + "\" is not wired");
        }
    }
}

} // namespace Vellmor
