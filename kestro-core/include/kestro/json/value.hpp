// A JSON document as a tree of values.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kestro {

/// Null, a flag, a number, a text, a list or a map. A value owns its children, and copying it copies the tree.
class Json {
public:
    using Null = std::monostate;
    using Arr = std::vector<Json>;
    /// Keys are unique and in ascending byte order.
    using Obj = std::map<std::string, Json, std::less<>>;
    using Variant = std::variant<Null, bool, double, std::string, Arr, Obj>;

    Json();
    Json(bool flag);
    Json(double number);
    Json(int number);
    Json(std::string text);
    Json(const char* text);
    Json(Arr elements);
    Json(Obj members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// Of two members with one key, the later is kept.
    static Json object(std::vector<std::pair<std::string, Json>> members);

    bool is_null() const { return std::holds_alternative<Null>(value_); }

    // Each of these gives nothing for a value of another kind.
    std::optional<bool> as_bool() const;
    std::optional<double> as_number() const;
    const std::string* as_text() const { return std::get_if<std::string>(&value_); }
    std::string* as_text() { return std::get_if<std::string>(&value_); }
    const Arr* as_array() const { return std::get_if<Arr>(&value_); }
    Arr* as_array() { return std::get_if<Arr>(&value_); }
    const Obj* as_object() const { return std::get_if<Obj>(&value_); }
    Obj* as_object() { return std::get_if<Obj>(&value_); }

    /// Nothing when the key is missing or this is not a map.
    const Json* get(std::string_view key) const;

    /// Like `get`, with null for what is missing: `value["width"].as_number().value_or(320)`.
    const Json& operator[](std::string_view key) const;

    const Variant& variant() const { return value_; }

    bool operator==(const Json& other) const;

private:
    Variant value_;
};

}  // namespace kestro
