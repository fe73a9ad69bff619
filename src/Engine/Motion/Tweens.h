// The kinds of tween. Each names its owner first; the object that it moves is its target.
//
//     Tweens::Scale(this, Object(), 0, 0.3f).SetEase(Ease::InBack).OnComplete([this] { Hide(); });
#pragma once

#include <vector>

#include "Engine/Motion/Tween.h"
#include "Engine/Scene/SceneObject.h"

enum class Axis { X, Y, Z };

namespace Tweens {

// Any number, through a getter and a setter.
Tween Value(const Referable* owner, const Referable& target, std::function<float()> get,
            std::function<void(float)> set, float to, float duration);
// A number that is a field of the target, such as an alpha or a fill amount.
Tween Field(const Referable* owner, const Referable& target, float& field, float to, float duration);

Tween Move(const Referable* owner, SceneObject& target, Vec3 to, float duration);
Tween Move(const Referable* owner, SceneObject& target, Axis axis, float to, float duration);
Tween LocalMove(const Referable* owner, SceneObject& target, Vec3 to, float duration);
Tween LocalMove(const Referable* owner, SceneObject& target, Axis axis, float to, float duration);
// Moves in `count` arcs that each rise by `power`.
Tween Jump(const Referable* owner, SceneObject& target, Vec3 to, float power, int count, float duration);
// Along a Catmull-Rom path through the points, the first of which is the start.
Tween Path(const Referable* owner, SceneObject& target, std::vector<Vec3> points, float duration,
           int resolution = 10);
Tween LocalPath(const Referable* owner, SceneObject& target, std::vector<Vec3> points, float duration,
                int resolution = 10);

Tween Scale(const Referable* owner, SceneObject& target, Vec3 to, float duration);
Tween Scale(const Referable* owner, SceneObject& target, float to, float duration);

// To a world rotation, the short way.
Tween Rotate(const Referable* owner, SceneObject& target, Quat to, float duration);
// By angles about the world's axes, which may exceed half a turn.
Tween RotateBy(const Referable* owner, SceneObject& target, Vec3 degrees, float duration);
Tween LookAt(const Referable* owner, SceneObject& target, Vec3 point, float duration, Vec3 up = c_Up);

// An empty tween to which steps are appended.
Tween Chain(const Referable* owner);

// Kills every tween of the target.
void Kill(const Referable& target, bool complete = false);

}  // namespace Tweens
