/*
 * Turns each kind of tween into a pair of nested closures and hands them to the TweenPlayer.
 * TweenState runs the outer one, the Begin, once when the tween first shows, after any delay; it
 * reads the start value and returns the inner one, the Apply. The Apply then writes a value for
 * each eased progress it is given. So a tween starts from where its target is when it begins to
 * play, not from where it was when the tween was made.
 */
#include "Engine/Motion/Tweens.h"

#include "Engine/Motion/CatmullRomPath.h"
#include "Engine/Motion/TweenPlayer.h"
#include "Engine/Runtime.h"

// A tween never runs once its target is gone, which is what makes it safe to capture the target by reference.
namespace {

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

Tween Play(const Referable* owner, const Referable& target, float duration, TweenState::Begin begin) {
    return Runtime::System<TweenPlayer>().Play(owner, &target, duration, std::move(begin));
}

// Unlike Lerp, lands exactly on `to`.
template <class T>
T Blend(const T& from, const T& to, float t) {
    // Only a progress of exactly 1 takes the short cut. The later laps of an Incremental tween end
    // at 2, 3 and so on, and those go to Lerp.
    return t == 1 ? to : Lerp(from, to, t);
}

Tween PlayVector(const Referable* owner, SceneObject& target, Getter get, Setter set, Vec3 to, float duration) {
    return Play(owner, target, duration, [=, &target] {
        // Reads `from` once, as this closure is made. Laps that restart therefore go back to the
        // same place, wherever the last one ended.
        return [=, &target, from = (target.*get)()](float t) { (target.*set)(Blend(from, to, t)); };
    });
}

Tween PlayAxis(const Referable* owner, SceneObject& target, Getter get, Setter set, Axis axis, float to,
               float duration) {
    // The order of Axis is that of the components of a Vec3, so Axis::Y gives 1.
    const int index = static_cast<int>(axis);
    const auto write = [=, &target](float value) {
        // Reads the whole position anew at each write and replaces one component, so that tweens
        // of the other axes, or game code, can move the object meanwhile.
        Vec3 position = (target.*get)();
        position[index] = value;
        (target.*set)(position);
    };
    return Tweens::Value(owner, target, [=, &target] { return (target.*get)()[index]; }, write, to, duration);
}

Tween PlayPath(const Referable* owner, SceneObject& target, Setter set, CatmullRomPath path, float duration) {
    return Play(owner, target, duration, [set, &target, path = std::move(path)] {
        // Refers to the path inside the outer closure instead of copying it. That holds because
        // TweenState keeps m_Begin in place for as long as m_Apply; if the Begin were moved or
        // dropped after its call, the reference would dangle.
        return [set, &target, &path](float t) { (target.*set)(path.At(t)); };
    });
}

// To be called from within a Begin: the starting rotation is read at the call.
TweenState::Apply TurnTo(SceneObject& target, Quat to) {
    return [&target, to, from = target.Rotation()](float t) { target.SetRotation(Slerp(from, to, t)); };
}

}  // namespace

Tween Tweens::Value(const Referable* owner, const Referable& target, std::function<float()> get,
                    std::function<void(float)> set, float to, float duration) {
    return Play(owner, target, duration, [get = std::move(get), set = std::move(set), to] {
        // Here `set` is a reference into the outer closure, and it too relies on TweenState
        // keeping m_Begin. The setter is called with the plain number, already blended.
        return [&set, to, from = get()](float t) { set(Blend(from, to, t)); };
    });
}

// Captures the field by reference, so it must live as long as the target: the target's end is what
// stops the writes.
Tween Tweens::Field(const Referable* owner, const Referable& target, float& field, float to, float duration) {
    return Value(owner, target, [&field] { return field; }, [&field](float value) { field = value; }, to, duration);
}

Tween Tweens::Move(const Referable* owner, SceneObject& target, Vec3 to, float duration) {
    return PlayVector(owner, target, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween Tweens::Move(const Referable* owner, SceneObject& target, Axis axis, float to, float duration) {
    return PlayAxis(owner, target, &SceneObject::Position, &SceneObject::SetPosition, axis, to, duration);
}

Tween Tweens::LocalMove(const Referable* owner, SceneObject& target, Vec3 to, float duration) {
    return PlayVector(owner, target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween Tweens::LocalMove(const Referable* owner, SceneObject& target, Axis axis, float to, float duration) {
    return PlayAxis(owner, target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, to, duration);
}

Tween Tweens::Jump(const Referable* owner, SceneObject& target, Vec3 to, float power, int count, float duration) {
    return Play(owner, target, duration, [=, &target] {
        return [=, &target, from = target.Position()](float t) {
            // How far the current arc has come, from 0 to 1. With a count of 2, a progress of 0.25
            // is halfway through the first arc and 0.75 halfway through the second; at 1 it is
            // back to 0, which leaves the object exactly on `to`.
            const float arc = glm::fract(t * static_cast<float>(count));
            // The parabola 4 * arc * (1 - arc) is 0 at both ends of an arc and 1 in its middle,
            // where the rise is the full `power`.
            target.SetPosition(Blend(from, to, t) + c_Up * (power * 4 * arc * (1 - arc)));
        };
    });
}

Tween Tweens::Path(const Referable* owner, SceneObject& target, std::vector<Vec3> points, float duration,
                   int resolution) {
    // No start is read from the target, so an object that stands elsewhere jumps to the path as
    // the tween begins.
    return PlayPath(owner, target, &SceneObject::SetPosition, {std::move(points), resolution}, duration);
}

Tween Tweens::LocalPath(const Referable* owner, SceneObject& target, std::vector<Vec3> points, float duration,
                        int resolution) {
    return PlayPath(owner, target, &SceneObject::SetLocalPosition, {std::move(points), resolution}, duration);
}

Tween Tweens::Scale(const Referable* owner, SceneObject& target, Vec3 to, float duration) {
    return PlayVector(owner, target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration);
}

Tween Tweens::Scale(const Referable* owner, SceneObject& target, float to, float duration) {
    return Scale(owner, target, Vec3(to), duration);
}

Tween Tweens::Rotate(const Referable* owner, SceneObject& target, Quat to, float duration) {
    return Play(owner, target, duration, [&target, to] { return TurnTo(target, to); });
}

Tween Tweens::RotateBy(const Referable* owner, SceneObject& target, Vec3 degrees, float duration) {
    return Play(owner, target, duration, [=, &target] {
        // Scales the angles rather than blending between two rotations, because a rotation cannot
        // tell a full turn from none. For 720 degrees, a progress of 0.25 gives 180 and the object
        // makes two turns.
        return [=, &target, from = target.Rotation()](float t) { target.SetRotation(Euler(degrees * t) * from); };
    });
}

Tween Tweens::LookAt(const Referable* owner, SceneObject& target, Vec3 point, float duration, Vec3 up) {
    return Play(owner, target, duration,
                [=, &target] { return TurnTo(target, LookRotation(point - target.Position(), up)); });
}

// Without a target, TweenState takes the owner for one, so killing the owner's tweens ends the
// chain too. The empty Begin means that it writes no value itself and only shows its steps.
Tween Tweens::Chain(const Referable* owner) { return Runtime::System<TweenPlayer>().Play(owner, nullptr, 0, {}); }

// With `complete`, a live tween first shows its end value and calls OnComplete; an endless one has
// no end to show and just stops.
void Tweens::Kill(const Referable& target, bool complete) { Runtime::System<TweenPlayer>().Kill(target, complete); }
