/*
 * Picks the conversion for a type at compile time and recurses through fields and elements, with a
 * record's single Fields listing driving both FieldWriter and FieldReader. The reading functions
 * pass one badFields list down through all levels, and the strict forms refuse a result when
 * anything was added to it. Maps and lists are built aside and assigned only once complete, so a
 * failure leaves the target as it was.
 */
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Ordered.h"
#include "platform/Strings.h"
#include "platform/Value.h"

// Turns typed values into plain ones and back: flags, numbers, enumerations, texts, date-times, optionals, vectors,
// arrays, ordered sets and maps, and records. A record is any class that lists its stored fields:
//
//     template <class V>
//     void Fields(V& v) { v("level", level)("beginTime", beginTime); }
namespace Vellmor {

// Declared ahead of the helpers, which call it for nested values while its definition in turn uses
// them.
template <class T>
Value ToValue(const T& typed);

// False, with `typed` untouched, when the value is of another type. Inside a record, a field that is missing or null
// keeps what it had; so does a field of the wrong type, whose name is added to `badFields`.
template <class T>
bool FromValue(const Value& value, T& typed, std::vector<std::string>& badFields);

// The strict form, for what others send: none when the value or any field in it is of the wrong type.
template <class T>
std::optional<T> FromValue(const Value& value) {
    T typed{};
    std::vector<std::string> badFields;
    // The second test is needed because a record with a bad field still reads as true. A missing
    // or null field is not bad, so it passes even here and leaves the default.
    if (!FromValue(value, typed, badFields) || !badFields.empty()) return std::nullopt;
    return typed;
}

template <class T>
std::optional<T> FromJson(std::string_view json) {
    const auto value = Value::Parse(json);
    return value ? FromValue<T>(*value) : std::nullopt;
}

template <class T>
std::string ToJson(const T& typed) {
    return ToValue(typed).ToJson();
}

namespace RecordDetail {

struct FieldWriter {
    Value::Object members;

    template <class T>
    FieldWriter& operator()(std::string_view name, const T& field) {
        members.emplace_back(name, ToValue(field));
        return *this;
    }
};

struct FieldReader {
    const Value& record;
    std::vector<std::string>& badFields;

    template <class T>
    FieldReader& operator()(std::string_view name, T& field) {
        const Value& member = record[name];
        // A nested record answers true despite bad fields of its own, so only the inner name is
        // noted: a wrong "title" inside "content" adds "title", while a "content" that is no
        // object adds "content".
        if (!member.IsNull() && !FromValue(member, field, badFields)) badFields.emplace_back(name);
        return *this;
    }
};

// Tests only that Fields accepts a writer; whether each field can be converted shows when the body
// of Fields is compiled.
template <class T>
concept Record = requires(T record, FieldWriter writer) {
    record.Fields(writer);
};

template <class T, template <class...> class Template>
constexpr bool kIs = false;
// Matches templates whose parameters are all types. std::array also has a size, so it matches none
// of these tests and falls through to the list branches.
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

template <class K>
std::string KeyToText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        return std::to_string(static_cast<int64_t>(key));
    }
}

// Takes a pointer or an optional; an empty one leaves the target alone and gives false.
template <class T, class From>
bool Assign(T& typed, const From& found) {
    if (found) typed = static_cast<T>(*found);
    return static_cast<bool>(found);
}

template <class K, class V>
bool ReadMap(const Value& value, OrderedMap<K, V>& typed, std::vector<std::string>& badFields) {
    const auto* members = value.As<Value::Object>();
    if (!members) return false;
    OrderedMap<K, V> map;
    for (const auto& [name, member] : *members) {
        K key{};
        if constexpr (std::is_same_v<K, std::string>) {
            key = name;
        } else if (!Assign(key, ParseInt(name))) {
            return false;
        }
        // One unreadable value refuses the whole map. A key that comes twice keeps its first place
        // and is read again over the earlier value.
        if (!FromValue(member, map[key], badFields)) return false;
    }
    typed = std::move(map);
    return true;
}

template <class T>
bool ReadList(const Value& value, T& typed, std::vector<std::string>& badFields) {
    const auto* elements = value.As<Value::Array>();
    if (!elements) return false;
    T list{};
    for (size_t i = 0; i < elements->size(); ++i) {
        typename T::value_type element{};
        if (!FromValue((*elements)[i], element, badFields)) return false;
        if constexpr (kIs<T, OrderedSet>) {
            list.Add(element);
        } else if constexpr (kIs<T, std::vector>) {
            list.push_back(std::move(element));
        } else if (i < list.size()) {
            // An array has a fixed size: given two elements, an array of three keeps its last one
            // value-initialized; given four, the fourth must still be readable but is dropped.
            list[i] = std::move(element);
        }
    }
    typed = std::move(list);
    return true;
}

} // namespace RecordDetail

template <class T>
Value ToValue(const T& typed) {
    using namespace RecordDetail;
    if constexpr (Record<T>) {
        FieldWriter writer;
        const_cast<T&>(typed).Fields(writer); // one listing serves both ways; the writer only reads
        // A member of a local is not moved by a plain return, so without the std::move the whole
        // object would be copied.
        return std::move(writer.members);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(typed);
    } else if constexpr (kIs<T, std::optional>) {
        return typed ? ToValue(*typed) : Value();
    } else if constexpr (std::is_constructible_v<Value, const T&>) {
        return Value(typed);
    } else if constexpr (kIs<T, OrderedMap>) {
        Value::Object members;
        for (const auto& [key, value] : typed) members.emplace_back(KeyToText(key), ToValue(value));
        return members;
    } else {
        Value::Array elements;
        for (const typename T::value_type& element : typed) elements.push_back(ToValue(element));
        return elements;
    }
}

template <class T>
bool FromValue(const Value& value, T& typed, std::vector<std::string>& badFields) {
    using namespace RecordDetail;
    if constexpr (Record<T>) {
        if (!value.As<Value::Object>()) return false;
        FieldReader reader{value, badFields};
        typed.Fields(reader);
        return true;
    } else if constexpr (std::is_same_v<T, Value>) {
        return Assign(typed, &value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return Assign(typed, value.As<T>());
    } else if constexpr (std::is_enum_v<T>) {
        return Assign(typed, FromValue<int32_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        const auto whole = value.Whole();
        // The range test comes before the cast, so 300 for an int8_t is refused and does not wrap
        // to 44.
        return whole && std::in_range<T>(*whole) && Assign(typed, whole);
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto number = value.Number();
        // Refuses what the type cannot hold: 1e300 fails for a float but passes for a double.
        // Not-a-number fails the comparison as well.
        return number && std::abs(*number) <= std::numeric_limits<T>::max() && Assign(typed, number);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        const auto* text = value.As<std::string>();
        return text && Assign(typed, DateTime::Parse(*text));
    } else if constexpr (kIs<T, std::optional>) {
        T read;
        // Null gives an empty optional here, for instance as a list element. As a field of a
        // record it never gets this far, since FieldReader skips nulls, and the field keeps what
        // it had.
        if (!value.IsNull() && !FromValue(value, read.emplace(), badFields)) return false;
        typed = std::move(read);
        return true;
    } else if constexpr (kIs<T, OrderedMap>) {
        return ReadMap(value, typed, badFields);
    } else {
        return ReadList(value, typed, badFields);
    }
}

} // namespace Vellmor
