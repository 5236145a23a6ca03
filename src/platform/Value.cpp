/*
 * Turns JSON text into Value trees and back. Parse lets the nlohmann SAX parser drive a Builder,
 * which nests containers on a stack; ToJson visits the content with Writer, which calls ToJson
 * again for children. Objects are vectors of pairs, so members keep their order through a round
 * trip, and a look-up by name is a linear search.
 */
#include "platform/Value.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Strings.h"

namespace Vellmor {
namespace {

using Json = nlohmann::json;

// Builds a Value from the parser's calls, keeping the order of members.
class Builder final : public nlohmann::json_sax<Json> {
public:
    Value result;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(int64_t number) override { return Add(number); }
    // The parser reports integers without a minus sign here. Those above INT64_MAX, such as
    // 9223372036854775808, become doubles and may lose their last digits.
    bool number_unsigned(uint64_t number) override {
        return Add(number <= INT64_MAX ? Value(number) : Value(static_cast<double>(number)));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_array(size_t) override { return Open(false); }
    bool start_object(size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool end_object() override { return Close(); }
    bool key(std::string& name) override {
        // The member starts out null; the Add for the value that follows fills it in, which is why
        // Add writes to the last member.
        open.back().members.emplace_back(std::move(name), Value());
        return true;
    }
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

private:
    static constexpr size_t kMaxDepth = 64; // copying and freeing recurse, and the text may come from the network

    struct Container {
        bool isObject;
        Value::Array elements;
        Value::Object members;
    };

    // Puts a finished value where it belongs: in the innermost open container, or in `result` when
    // none is open, which means the outermost value is complete.
    bool Add(Value value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().isObject) {
            open.back().members.back().second = std::move(value);
        } else {
            open.back().elements.push_back(std::move(value));
        }
        return true;
    }
    // Returning false stops the parser, and Parse then gives none: 64 nested containers pass, a
    // 65th does not.
    bool Open(bool isObject) {
        open.push_back({isObject});
        return open.size() <= kMaxDepth;
    }
    // The container leaves the stack before Add runs, so that Add sees its parent. For [[1]], the
    // first Close puts [1] into the outer array, and the second finds the stack empty and sets
    // `result`.
    bool Close() {
        Container done = std::move(open.back());
        open.pop_back();
        return Add(done.isObject ? Value(std::move(done.members)) : Value(std::move(done.elements)));
    }

    std::vector<Container> open;
};

// The replace handler writes U+FFFD for invalid UTF-8, where the default would throw. A double
// that is not finite comes out as null.
std::string Scalar(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

struct Writer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(int64_t number) const { return std::to_string(number); }
    std::string operator()(const auto& scalar) const { return Scalar(scalar); }
    std::string operator()(const Value::Array& elements) const {
        std::vector<std::string> parts;
        for (const Value& element : elements) parts.push_back(element.ToJson());
        return "[" + Join(parts, ",") + "]";
    }
    std::string operator()(const Value::Object& members) const {
        std::vector<std::string> parts;
        for (const auto& [name, value] : members) parts.push_back(Scalar(name) + ":" + value.ToJson());
        return "{" + Join(parts, ",") + "}";
    }
};

} // namespace

Value::Value() = default;
Value::Value(bool flag) : content(flag) {}
Value::Value(int64_t number) : content(number) {}
// By way of its shortest text, so that the file says 0.6 and not 0.6000000238418579.
Value::Value(float number) : content(ParseDouble(fmt::format("{}", number)).value_or(number)) {}
Value::Value(double number) : content(number) {}
Value::Value(std::string text) : content(std::move(text)) {}
Value::Value(std::string_view text) : content(std::string(text)) {}
// Without this overload a string literal would convert to bool rather than to a text. The pointer
// must not be null.
Value::Value(const char* text) : content(std::string(text)) {}
Value::Value(DateTime time) : content(time.ToIso()) {}
Value::Value(Array elements) : content(std::move(elements)) {}
Value::Value(Object members) : content(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

std::optional<Value> Value::Parse(std::string_view json) {
    Builder builder;
    // sax_parse is strict by default, so anything but blanks after the value, as in "1 2", makes
    // it fail.
    if (!Json::sax_parse(json, &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string Value::ToJson() const { return std::visit(Writer{}, content); }

std::string Value::ToText() const {
    if (const auto* text = As<std::string>()) return *text;
    return IsNull() ? "" : ToJson();
}

std::optional<double> Value::Number() const {
    if (const auto* whole = As<int64_t>()) return static_cast<double>(*whole);
    if (const auto* number = As<double>()) return *number;
    return std::nullopt;
}

std::optional<int64_t> Value::Whole() const {
    if (const auto* whole = As<int64_t>()) return *whole;
    const auto* number = As<double>();
    // Truncates and compares: 3.0 comes back equal and gives 3, while 3.5 becomes 3 and gives
    // none.
    if (number && static_cast<double>(Trunc<int64_t>(*number)) == *number) return Trunc<int64_t>(*number);
    return std::nullopt;
}

const Value& Value::operator[](std::string_view name) const {
    // Static, so the returned reference stays valid. Being null it has no members, and a further
    // [] on it returns it again.
    static const Value kNull;
    if (const auto* members = As<Object>()) {
        for (const auto& member : *members) {
            if (member.first == name) return member.second;
        }
    }
    return kNull;
}

// Compares types as well as contents: the integer 3 differs from 3.0, and objects with the same
// members in another order differ.
bool Value::operator==(const Value& other) const { return content == other.content; }

} // namespace Vellmor
