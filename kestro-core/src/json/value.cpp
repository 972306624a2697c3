#include "kestro/json/value.hpp"

namespace kestro {

Json::Json() = default;
Json::Json(bool flag) : value_(flag) {}
Json::Json(double number) : value_(number) {}
Json::Json(int number) : value_(static_cast<double>(number)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(Arr elements) : value_(std::move(elements)) {}
Json::Json(Obj members) : value_(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Both assignments go through a temporary, because the source may be one of this value's own children.
Json& Json::operator=(const Json& other) {
    value_ = Variant(other.value_);
    return *this;
}

Json& Json::operator=(Json&& other) noexcept {
    value_ = Variant(std::move(other.value_));
    return *this;
}

Json Json::object(std::vector<std::pair<std::string, Json>> members) {
    Obj map;
    for (auto& [key, value] : members) {
        map.insert_or_assign(std::move(key), std::move(value));
    }
    return map;
}

std::optional<bool> Json::as_bool() const {
    const bool* flag = std::get_if<bool>(&value_);
    return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<double> Json::as_number() const {
    const double* number = std::get_if<double>(&value_);
    return number ? std::optional(*number) : std::nullopt;
}

const Json* Json::get(std::string_view key) const {
    const Obj* members = as_object();
    if (!members) {
        return nullptr;
    }
    const auto member = members->find(key);
    return member == members->end() ? nullptr : &member->second;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* member = get(key);
    return member ? *member : null;
}

bool Json::operator==(const Json& other) const = default;

}  // namespace kestro
