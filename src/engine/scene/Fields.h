#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Geometry.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"

namespace Vellmor {

class Fields;

// An operation that a template binds to a widget, written "path/to/node:Action". Every node has "Show", "Hide" and
// "Destroy"; components add their own with `Fields::Action`.
struct Call {
    Ref<Node> target;
    std::string action;

    // Empty when the target has no such action.
    std::function<void()> Find() const;
};

// One handle, or a list of them, to nodes or to components of one class.
struct RefField {
    Object* (*pick)(Node&); // what of a node the handle takes; none when the node lacks it
    std::function<std::vector<Object*>()> get;
    std::function<void(const std::vector<Object*>&)> set;
    bool isList;
};
struct EnumField {
    std::vector<std::string_view> names;
    std::function<int()> get;
    std::function<void(int)> set;
};
// A list of records that have a `Wire` of their own.
struct RecordsField {
    std::function<size_t()> size;
    std::function<void(size_t)> resize;
    std::function<void(size_t, Fields&)> wire;
};
using ActionField = std::function<void()>;

struct Field {
    std::string_view name;
    std::variant<bool*, int*, float*, std::string*, Vec2*, Color*, Edges*, Sprite*, Sound*, Prefab*, std::vector<int>*,
                 std::vector<float>*, std::vector<std::string>*, std::vector<Color>*, std::vector<Sprite>*,
                 std::vector<Call>*, RefField, EnumField, RecordsField, ActionField>
        value;
    bool required = false;
};

// The list of what a template may set on a component. A component fills it in `Wire`; loading, copying, checking and
// the driver all read it.
class Fields {
public:
    // A `Ref` or a `Prefab` must be wired; every other field keeps its value when the template leaves it out.
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        return Add(name, value, std::is_base_of_v<RefBase, T> || std::is_same_v<T, Prefab>);
    }
    template <class T>
    Fields& Optional(std::string_view name, T& value) {
        return Add(name, value, false);
    }
    // `names` are the enumeration's values from 0 on.
    template <class E>
    Fields& operator()(std::string_view name, E& value, std::initializer_list<std::string_view> names) {
        list.push_back({name, EnumField{names, [&value] { return static_cast<int>(value); },
                                        [&value](int index) { value = static_cast<E>(index); }}});
        return *this;
    }
    Fields& Action(std::string_view name, ActionField action) {
        list.push_back({name, std::move(action)});
        return *this;
    }

    const std::vector<Field>& All() const { return list; }
    const Field* Find(std::string_view name) const;

    // Copies every value of an equal list. `remap` may put another object in the place of a handle's target.
    void CopyFrom(const Fields& source, const std::function<Object*(Object*)>& remap) const;

private:
    template <class T>
    static Object* Pick(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            return node.Get<T>();
        }
    }
    Fields& Add(std::string_view name, RefBase& ref, Object* (*pick)(Node&), bool required);

    template <class T>
    Fields& Add(std::string_view name, Ref<T>& ref, bool required) {
        return Add(name, ref, &Pick<T>, required);
    }
    template <class T>
    Fields& Add(std::string_view name, std::vector<Ref<T>>& refs, bool) {
        const auto get = [&refs] { return std::vector<Object*>(refs.begin(), refs.end()); };
        const auto set = [&refs](const std::vector<Object*>& targets) {
            refs.clear();
            for (Object* target : targets) refs.emplace_back(static_cast<T*>(target));
        };
        list.push_back({name, RefField{&Pick<T>, get, set, true}});
        return *this;
    }
    template <class T>
    requires requires(T record, Fields& fields) { record.Wire(fields); }
    Fields& Add(std::string_view name, std::vector<T>& records, bool) {
        list.push_back({name, RecordsField{[&records] { return records.size(); },
                                           [&records](size_t count) { records.resize(count); },
                                           [&records](size_t i, Fields& fields) { records[i].Wire(fields); }}});
        return *this;
    }
    template <class T>
    Fields& Add(std::string_view name, T& value, bool required) {
        list.push_back({name, &value, required});
        return *this;
    }

    std::vector<Field> list;
};

} // namespace Vellmor
