/*
 * Finds and copies what components expose through their field lists. The entries point into the
 * component, so a list must not outlive it. `CopyFrom` pairs two lists by position and copies each
 * value by its kind, with handles passing through `remap`.
 */
#include "engine/scene/Fields.h"

namespace Vellmor {

// Components are asked before the built-in names, so a component's own "Show" wins over the
// node's. A field of that name that is no action is passed over.
std::function<void()> Call::Find() const {
    if (!target) return nullptr;
    for (Component* component : target->Components()) {
        const Fields fields = component->WiredFields();
        const Field* field = fields.Find(action);
        if (const auto* found = field ? std::get_if<ActionField>(&field->value) : nullptr) return *found;
    }
    if (action == "Show") return [node = target] { node->Show(); };
    if (action == "Hide") return [node = target] { node->Hide(); };
    if (action == "Destroy") return [node = target] { node->Destroy(); };
    return nullptr;
}

Fields& Fields::Add(std::string_view name, RefBase& ref, Object* (*pick)(Node&), bool required) {
    const auto get = [&ref] { return std::vector<Object*>{ref.Target()}; };
    const auto set = [&ref](const std::vector<Object*>& targets) { ref = RefBase(targets.at(0)); };
    list.push_back({name, RefField{pick, get, set, false}, required});
    return *this;
}

// The pointer goes into `list`, so adding another field may invalidate it.
const Field* Fields::Find(std::string_view name) const {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Field& field) { return field.name == name; });
    return found == list.end() ? nullptr : &*found;
}

namespace {

struct FieldCopier {
    const Field& source;
    const std::function<Object*(Object*)>& remap;

    template <class T>
    void operator()(T* value) const {
        *value = *std::get<T*>(source.value);
        // A plain copy would leave the calls aimed at the source's nodes.
        if constexpr (std::is_same_v<T, std::vector<Call>>) {
            for (Call& call : *value) call.target = static_cast<Node*>(remap(call.target.Get()));
        }
    }
    void operator()(const RefField& refs) const {
        std::vector<Object*> targets = std::get<RefField>(source.value).get();
        for (Object*& target : targets) target = remap(target);
        refs.set(targets);
    }
    void operator()(const EnumField& choice) const { choice.set(std::get<EnumField>(source.value).get()); }
    // Copied field by field rather than whole, so that handles inside the records are remapped
    // too.
    void operator()(const RecordsField& records) const {
        const auto& from = std::get<RecordsField>(source.value);
        records.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            Fields original, copy;
            from.wire(i, original);
            records.wire(i, copy);
            copy.CopyFrom(original, remap);
        }
    }
    // Nothing to copy: the receiving component has wired its own action.
    void operator()(const ActionField&) const {}
};

} // namespace

// Visits the receiving list. A shorter source or a field of another kind throws.
void Fields::CopyFrom(const Fields& source, const std::function<Object*(Object*)>& remap) const {
    for (size_t i = 0; i < list.size(); ++i) std::visit(FieldCopier{source.list.at(i), remap}, list[i].value);
}

} // namespace Vellmor
