// A value in a content file that knows where it stands. Whatever is not as the reader expects is refused with the
// file, the place and the reason:
//
//     levels/battle/ford.json: enemies[1].health: expected a whole number from 1 to 999
#pragma once

#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Scene/Math.h"

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonValue {
public:
    // No length or position in a level comes near this.
    static constexpr float c_LargestNumber = 1e6f;

    static JsonValue Load(const std::string& resourcePath);
    // `file` is only for the messages.
    static JsonValue Parse(std::string_view text, std::string file);

    // Of an object: a member that must be there, and one that may be.
    JsonValue operator[](std::string_view key) const;
    std::optional<JsonValue> Find(std::string_view key) const;
    // A member that is false when it is left out.
    bool Flag(std::string_view key) const;
    // Refuses any other member, which is most likely a misspelt one.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Of a list.
    std::vector<JsonValue> Items() const;
    // The items of a member list; none when it is left out.
    std::vector<JsonValue> ItemsOf(std::string_view key) const;

    bool AsBool() const;
    int AsInt(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float AsFloat(float min = -c_LargestNumber, float max = c_LargestNumber) const;
    std::string AsString() const;
    // From [x, y, z].
    Vec3 AsVec3() const;

    // Throws ContentError.
    [[noreturn]] void Refuse(std::string_view reason) const;

private:
    struct Document;

    JsonValue(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string place);

    const nlohmann::json& AsObject() const;

    std::shared_ptr<const Document> m_Document;
    const nlohmann::json* m_Value;
    std::string m_Place;
};
