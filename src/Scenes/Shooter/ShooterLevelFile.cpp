/*
 * Reads a level from JSON and refuses one that breaks the rules on keys, ranges and room. Each
 * thing is first read into a box, given by the middle of its underside and its extent, and then
 * handed to a Space, which checks it against the arena and the boxes before it. Stands go first
 * and may overlap each other; planks and targets may overlap nothing. The hint is read after the
 * targets, because its index is limited by their count.
 */
#include "Scenes/Shooter/ShooterLevelFile.h"

#include "Scenes/Shooter/Arena.h"

namespace {

using Block = ShooterLevelFile::Block;

// The extent is that of size 1.
struct TargetKind {
    std::string_view name;
    Vec3 extent;
};

constexpr TargetKind c_TargetKinds[] = {
    {"crate", {1, 1, 1}},
    {"barrel", {0.8f, 1.2f, 0.8f}},
    {"dummy", {0.74f, 1.4f, 0.48f}},
    {"tower", {1, 1.5f, 1}},
};

// Anything smaller is hard to tap.
constexpr float c_SmallestTarget = 0.6f;
constexpr float c_LargestTarget = 3;
constexpr float c_SmallestLength = 0.2f;
constexpr float c_PlankThickness = 0.2f;
constexpr float c_PlankDepth = 1;
// Lets things that are meant to touch do so in spite of rounding.
constexpr float c_Slack = 0.005f;

// Both corners are drawn in by the slack. A crate at height 1 on a stand 1 high starts at 1.005,
// where the stand ends at 0.995, so they do not count as overlapping.
Vec3 LowCorner(const Block& block) { return block.base - block.extent * Vec3(0.5f, 0, 0.5f) + c_Slack; }
Vec3 HighCorner(const Block& block) { return block.base + block.extent * Vec3(0.5f, 1, 0.5f) - c_Slack; }
bool IsBelow(Vec3 a, Vec3 b) { return glm::all(glm::lessThan(a, b)); }

// The room that has been given out so far.
class Space {
public:
    // Checks only the arena's bounds, not the other boxes, but records the box so that later
    // claims are tested against it.
    void Share(const JsonValue& claimant, const Block& block) {
        if (!IsBelow({-Arena::c_HalfWidth, 0, Arena::c_Front}, LowCorner(block)) ||
            !IsBelow(HighCorner(block), {Arena::c_HalfWidth, Arena::c_Height, Arena::c_Back})) {
            claimant.Refuse("it reaches out of the arena");
        }
        m_Claimed.push_back(block);
    }

    // Boxes overlap only if they do so on all three axes. The box is recorded after the loop, or
    // it would collide with itself.
    void Claim(const JsonValue& claimant, const Block& block) {
        for (const Block& other : m_Claimed) {
            if (IsBelow(LowCorner(block), HighCorner(other)) && IsBelow(LowCorner(other), HighCorner(block))) {
                claimant.Refuse("it overlaps something else");
            }
        }
        Share(claimant, block);
    }

private:
    std::vector<Block> m_Claimed;
};

Block ReadStand(const JsonValue& json) {
    json.AllowOnly({"x", "width", "height", "front"});
    // The limit leaves a stand at least 0.2 deep, as its back is always the arena's.
    const float front = json["front"].AsFloat(Arena::c_Front, Arena::c_Back - c_SmallestLength);
    return {
        {json["x"].AsFloat(), 0, (front + Arena::c_Back) / 2},
        {json["width"].AsFloat(c_SmallestLength), json["height"].AsFloat(c_SmallestLength), Arena::c_Back - front}};
}

Block ReadPlank(const JsonValue& json) {
    json.AllowOnly({"at", "length"});
    return {json["at"].AsVec3(), {json["length"].AsFloat(c_SmallestLength), c_PlankThickness, c_PlankDepth}};
}

ShooterLevelFile::Target ReadTarget(const JsonValue& json) {
    json.AllowOnly({"kind", "at", "size"});
    const std::string name = json["kind"].AsString();
    const auto kind = std::ranges::find(c_TargetKinds, name, &TargetKind::name);
    if (kind == std::end(c_TargetKinds)) json["kind"].Refuse("expected crate, barrel, dummy or tower");
    // Without a size it is 1. A barrel of size 0.8 collides as 0.64 by 0.96 by 0.64.
    const float size = json.Find("size") ? json["size"].AsFloat(c_SmallestTarget, c_LargestTarget) : 1;
    return {"target_" + name, json["at"].AsVec3(), kind->extent * size, size};
}

// Needs at least one target, since the highest index allowed is the count less one.
ShooterLevelFile::Hint ReadHint(const JsonValue& json, size_t targetCount) {
    json.AllowOnly({"caption", "target"});
    return {json["caption"].AsString(),
            static_cast<size_t>(json["target"].AsInt(0, static_cast<int>(targetCount) - 1))};
}

}  // namespace

ShooterLevelFile ShooterLevelFile::Read(const JsonValue& json) {
    // An idea is accepted but not kept.
    json.AllowOnly({"idea", "stands", "targets", "planks", "hint", "castle"});
    ShooterLevelFile level;
    Space space;
    // Stands may run into each other, which is how terraces are made.
    for (const JsonValue& item : json.ItemsOf("stands"))
        space.Share(item, level.stands.emplace_back(ReadStand(item)));
    for (const JsonValue& item : json.ItemsOf("planks"))
        space.Claim(item, level.planks.emplace_back(ReadPlank(item)));
    for (const JsonValue& item : json["targets"].Items()) {
        // The reference holds only until the next target is added, as the vector may then move its
        // contents.
        const Target& target = level.targets.emplace_back(ReadTarget(item));
        space.Claim(item, {target.base, target.extent});
    }
    // Must come before the hint is read, which relies on there being a target.
    if (level.targets.empty()) json["targets"].Refuse("a level without a target cannot be won");

    if (const auto hint = json.Find("hint")) level.hint = ReadHint(*hint, level.targets.size());
    if (const auto castle = json.Find("castle")) {
        level.hasBossCastle = castle->AsString() == "boss";
        if (!level.hasBossCastle && castle->AsString() != "plain") castle->Refuse("expected plain or boss");
    }
    return level;
}
