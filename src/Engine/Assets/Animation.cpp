/*
 * Works out a node's pose at a moment from keyed tracks: Apply overwrites the properties that have
 * a track, and BlendedTo mixes two whole poses.
 */
#include "Engine/Assets/Animation.h"

namespace {

// Tracks store x, y, z, w, while Quat takes w first.
Quat AsRotation(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

}  // namespace

NodePose NodePose::BlendedTo(const NodePose& other, float share) const {
    return {Lerp(position, other.position, share), Slerp(rotation, other.rotation, share),
            Lerp(scale, other.scale, share)};
}

void Animation::Apply(size_t node, float time, NodePose& pose) const {
    for (const Track& track : tracks) {
        if (track.node != node) continue;

        // Counts the keys at or before the time. With keys at 0, 1 and 2, time 1.5 gives 2, so
        // keys 1 and 2 blend by 0.5. Past either end both indices meet and the share is 0.
        const auto passed = static_cast<size_t>(std::ranges::upper_bound(track.times, time) - track.times.begin());
        const size_t before = passed > 0 ? passed - 1 : 0;
        const size_t after = track.isStepped ? before : std::min(passed, track.times.size() - 1);
        const float share =
            before == after ? 0 : (time - track.times[before]) / (track.times[after] - track.times[before]);
        const Vec4 from = track.values[before];
        const Vec4 to = track.values[after];

        switch (track.property) {
            case Property::Position: pose.position = Lerp(from, to, share); break;
            case Property::Rotation: pose.rotation = Slerp(AsRotation(from), AsRotation(to), share); break;
            case Property::Scale: pose.scale = Lerp(from, to, share); break;
        }
    }
}
