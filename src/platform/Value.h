#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/DateTime.h"

namespace Vellmor {

// A plain JSON value: what save files, web replies and analytics properties are made of.
class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::vector<std::pair<std::string, Value>>; // in the order written

    Value();
    Value(bool flag);
    Value(int64_t number);
    Value(std::integral auto number) : Value(static_cast<int64_t>(number)) {}
    Value(float number);
    Value(double number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(DateTime time); // as its text
    Value(Array elements);
    Value(Object members);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    // None for anything but one whole JSON value.
    static std::optional<Value> Parse(std::string_view json);
    std::string ToJson() const; // on one line
    std::string ToText() const; // a text as it is, nothing for null, and anything else as JSON

    bool IsNull() const { return content.index() == 0; }

    // The content when it is a T (bool, int64_t, double, std::string, Array or Object), otherwise none.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&content);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&content);
    }
    std::optional<double> Number() const; // whole or not
    std::optional<int64_t> Whole() const; // also of 3.0

    // The member of an object; null when there is none, so look-ups can be chained.
    const Value& operator[](std::string_view name) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> content;
};

} // namespace Vellmor
