/*
 * Puts a label at the screen position of a world point, waits out the delay with the text switched
 * off, then raises and fades it and deactivates its object.
 */
#include "Game/Effects/RisingTextUIFX.h"

#include "Engine/Motion/Ramps.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/SceneObject.h"

void RisingTextUIFX::Initialize(std::string_view text, Vec3 position, float delay) {
    const Vec3 start = Camera::Main()->WorldToScreen(position);
    Object().SetPosition(start);
    Object().SetLocalScale(m_Scale);

    m_Text->SetText(text);
    // With a share of 0.15, a screen 2400 high gives a rise of 360 pixels.
    StartSequence(RiseSequence(start + c_Up * (m_RiseUpPosition * static_cast<float>(Screen::Height())), delay));
    m_Text->SetEnabled(false);
}

Sequence RisingTextUIFX::RiseSequence(Vec3 target, float delay) {
    co_await Seconds(delay);
    m_Text->SetEnabled(true);
    const Vec3 start = Object().Position();
    co_await RampSequence(1 / m_Duration, [&](float t) {
        m_Text->m_Color.a = m_FadeCurve.Evaluate(t);
        Object().SetPosition(Lerp(start, target, t));
    });
    Object().SetActive(false);
}
