// The overlay that shows hints over the game: a hand that drags or taps, a caption, a circle that closes in on a
// point, an arrow, two focus frames and any custom objects. All its times are in scaled seconds.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/UIRect.h"
#include "Engine/Motion/Curve.h"
#include "Engine/Text/Text.h"
#include "Game/Core/SingletonComponent.h"
#include "Game/UI/Tutorial/TutorialObject.h"

enum class SpaceType { Screen, Viewport, World };

class TutorialManager : public SingletonComponent<TutorialManager> {
public:
    static constexpr float c_DragDuration = 0.5f;
    static constexpr float c_TapDuration = 0.25f;
    static constexpr float c_AlphaDuration = 0.25f;
    static constexpr float c_CircleDuration = 0.3f;
    static constexpr float c_GapDuration = 0.15f;

    // A new hand hint replaces the running one. The delay is waited once, before the first cycle.
    void HandDrag(Vec3 from, Vec3 to, SpaceType fromSpace = SpaceType::World, SpaceType toSpace = SpaceType::World,
                  float delay = 0, float moveDuration = c_DragDuration, float scaleDuration = c_TapDuration,
                  float alphaDuration = c_AlphaDuration, bool repeat = true, float gap = c_GapDuration);
    void HandTap(Vec3 to, SpaceType space = SpaceType::World, float delay = 0, float scaleDuration = c_TapDuration,
                 float alphaDuration = c_AlphaDuration, bool repeat = true, float gap = c_GapDuration);
    // Follows the object as it moves.
    void HandTap(SceneObject& to, float delay = 0, float scaleDuration = c_TapDuration,
                 float alphaDuration = c_AlphaDuration, bool repeat = true, float gap = c_GapDuration);
    // Without a duration the circle stays until it is stopped.
    void Circle(Vec3 to, SpaceType space = SpaceType::World, float delay = 0,
                float scaleDuration = c_CircleDuration, float alphaDuration = c_AlphaDuration, float duration = 0);

    // These stay until they are stopped. The floor is the lowest that the caption may stand, as its step gives it.
    void ShowText(std::string_view text, std::optional<float> floor = {});
    // Throws for an index outside m_CustomObjects.
    void ShowCustomObject(int index);
    void StartArrowAnimation();
    void StartAnimFocus1();
    void StartAnimFocus2();

    void StopText();
    void StopHand();
    void StopCircle();
    void StopCustomObjects();
    void StopAll();

    // That of the caption shown last.
    std::optional<float> TextFloor() const { return m_TextFloor; }

    Ref<Text> m_Text;
    Ref<UIRect> m_Hand;
    Ref<TutorialObject> m_HandObj;
    Ref<CanvasGroup> m_HandAlpha;
    Ref<UIRect> m_Circle;
    Ref<TutorialObject> m_CircleObj;
    Ref<CanvasGroup> m_CircleAlpha;
    std::vector<Ref<SceneObject>> m_CustomObjects;
    Ref<SceneObject> m_ArrowAnimation;
    Ref<SceneObject> m_AnimFocus1;
    Ref<SceneObject> m_AnimFocus2;
    Curve m_HandMoveCurve;
    Curve m_HandScaleCurve;
    Curve m_CircleScaleCurve;
    float m_HandUpScale = 1.2f;
    float m_HandDownScale = 1;
    float m_CircleUpScale = 10;
    float m_CircleDownScale = 1;

protected:
    void RegisterInstance() override;

private:
    std::optional<float> m_TextFloor;

    struct HandTiming {
        float delay = 0;
        float scaleSpeed = 0;
        float alphaSpeed = 0;
        float gap = 0;
        bool repeats = false;
    };

    // Converted anew for each cycle of a hint, since the screen may change its size meanwhile.
    struct Spot {
        Vec3 point;
        SpaceType space;

        Vec3 OnScreen() const { return GetScreenPoint(point, space); }
    };

    static Vec3 GetScreenPoint(Vec3 point, SpaceType space);
    void StartHand(Sequence sequence);
    void PlaceHand(Vec3 from, Vec3 to, float t);

    Sequence HandDragSequence(Spot from, Spot to, float moveSpeed, HandTiming timing);
    Sequence HandTapSequence(Spot spot, HandTiming timing);
    Sequence HandTapSequence(Ref<SceneObject> to, HandTiming timing);
    Sequence FadeInAndPressSequence(HandTiming timing);
    Sequence ReleaseSequence(HandTiming timing);
    Sequence FadeInAndTapSequence(HandTiming timing);
    Sequence FadeOutSequence(HandTiming timing);
    Sequence CircleSequence(float delay, float scaleSpeed, float alphaSpeed, float duration);

    // The hand from a point to a point, from a point to an object, and from wherever it is to a point.
    Sequence MoveSequence(Vec3 from, Vec3 to, float speed);
    Sequence MoveSequence(Vec3 from, Ref<SceneObject> to, float speed);
    Sequence MoveSequence(Vec3 to, float speed);
    // The curve is one of its fields: a copy would cost an allocation at each press of the hand.
    static Sequence ScaleSequence(Ref<UIRect> rect, float from, float to, const Curve* curve, float speed);
    static Sequence AlphaSequence(Ref<CanvasGroup> group, float from, float to, float speed);
};
