/*
 * Parses JSON text into one shared document and hands out small handles to the values in it. Load
 * and Parse make the root handle, Find and Items make handles to the parts and lengthen the place
 * as they go down, and the As methods check a value before they convert it. A failed check ends in
 * Refuse, which throws with the file and that place.
 */
#include "Scenes/JsonValue.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Storage/Json.h"

// Each handle shares ownership of this, so a value stays readable after the root handle is gone.
// The tree must not change once handles to its parts exist, since they point into it.
struct JsonValue::Document {
    std::string file;
    Json root;
};

JsonValue::JsonValue(std::shared_ptr<const Document> document, const Json& value, std::string place)
    : m_Document(std::move(document)), m_Value(&value), m_Place(std::move(place)) {}

JsonValue JsonValue::Load(const std::string& resourcePath) {
    return Parse(Assets::Read(resourcePath), resourcePath);
}

JsonValue JsonValue::Parse(std::string_view text, std::string file) {
    const auto document = std::make_shared<Document>();
    document->file = std::move(file);
    // Made before the parsing, so that a syntax error can be refused with the file's name. It
    // points at the root member itself, whose address stays the same when the parsed tree is
    // assigned to it.
    JsonValue root(document, document->root, "");
    try {
        document->root = ParseJson(text);
    } catch (const std::runtime_error& error) {
        root.Refuse(error.what());
    }
    return root;
}

void JsonValue::Refuse(std::string_view reason) const {
    throw ContentError(fmt::format("{}: {}{}{}", m_Document->file, m_Place, m_Place.empty() ? "" : ": ", reason));
}

const Json& JsonValue::AsObject() const {
    if (!m_Value->is_object()) Refuse("expected an object");
    return *m_Value;
}

// A member that is present but null is still found, so Flag refuses it instead of reading it as
// false.
std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    const auto member = AsObject().find(key);
    if (member == m_Value->end()) return {};
    return JsonValue(m_Document, *member, fmt::format("{}{}{}", m_Place, m_Place.empty() ? "" : ".", key));
}

JsonValue JsonValue::operator[](std::string_view key) const {
    const auto member = Find(key);
    if (!member) Refuse(fmt::format("\"{}\" is missing", key));
    return *member;
}

bool JsonValue::Flag(std::string_view key) const {
    const auto member = Find(key);
    return member && member->AsBool();
}

void JsonValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& member : AsObject().items()) {
        if (std::ranges::count(keys, member.key()) == 0)
            Refuse(fmt::format("unknown key {}", Json(member.key()).dump()));
    }
}

std::vector<JsonValue> JsonValue::Items() const {
    if (!m_Value->is_array()) Refuse("expected a list");
    std::vector<JsonValue> items;
    for (const Json& item : *m_Value) {
        // The index is the count so far: the second item of "enemies" gets the place "enemies[1]".
        items.push_back(JsonValue(m_Document, item, fmt::format("{}[{}]", m_Place, items.size())));
    }
    return items;
}

std::vector<JsonValue> JsonValue::ItemsOf(std::string_view key) const {
    const auto member = Find(key);
    return member ? member->Items() : std::vector<JsonValue>();
}

bool JsonValue::AsBool() const {
    if (!m_Value->is_boolean()) Refuse("expected true or false");
    return m_Value->get<bool>();
}

int JsonValue::AsInt(int min, int max) const {
    if (!IsIntIn(*m_Value, min, max)) Refuse(fmt::format("expected a whole number from {} to {}", min, max));
    return m_Value->get<int>();
}

float JsonValue::AsFloat(float min, float max) const {
    if (!IsFloatIn(*m_Value, min, max)) Refuse(fmt::format("expected a number from {} to {}", min, max));
    return m_Value->get<float>();
}

std::string JsonValue::AsString() const {
    if (!m_Value->is_string()) Refuse("expected a text");
    return m_Value->get<std::string>();
}

Vec3 JsonValue::AsVec3() const {
    if (!m_Value->is_array() || m_Value->size() != 3) Refuse("expected a list of 3 numbers");
    // Read through Items, so that a bad second number is refused at its own place, which ends in
    // [1].
    const auto numbers = Items();
    return {numbers[0].AsFloat(), numbers[1].AsFloat(), numbers[2].AsFloat()};
}
