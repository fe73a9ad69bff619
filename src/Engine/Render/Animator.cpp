/*
 * Keeps a stack of animation layers, oldest first, and blends a node's pose up through them. Begin
 * pushes a layer on top; Advance moves the layers on and drops those hidden beneath one that has
 * fully faded in.
 */
#include "Engine/Render/Animator.h"

#include "Engine/Render/ModelRenderer.h"

namespace {
constexpr float c_FadeToNextSeconds = 0.1f;
}

void Animator::Play(std::string_view state) {
    // Begin has just pushed a layer, so there is a last one to keep. When it fails, the old layers
    // play on.
    if (Begin(state, 0)) m_Layers.erase(m_Layers.begin(), m_Layers.end() - 1);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    // Starting a loop over would only make it stutter.
    const bool isLoopingAlready = !m_Layers.empty() && state == m_State && m_Layers.back().animation->loops;
    if (!isLoopingAlready) Begin(state, seconds);
}

void Animator::CrossFadeNormalized(std::string_view state, float share) {
    // A share of 0.25 of a 2 second animation fades for 0.5 seconds.
    CrossFade(state, m_Layers.empty() ? 0 : m_Layers.back().animation->seconds * share);
}

bool Animator::Begin(std::string_view state, float fadeSeconds) {
    auto* renderer = Object().Get<ModelRenderer>();
    if (!renderer) {
        m_State = state;
        return false;
    }
    const Animation* animation = renderer->GetModel()->FindAnimation(state);
    if (!animation) {
        Log::Error("{}: its model has no animation \"{}\"", Object().Name(), state);
        return false;
    }

    renderer->SetAnimator(*this);
    m_State = state;
    const bool startsAnywhere = animation->loops && state == m_DefaultState;
    m_Layers.push_back({animation, startsAnywhere ? Dice().Range(0.0f, animation->seconds) : 0, fadeSeconds});
    return true;
}

NodePose Animator::PoseOf(size_t node, const NodePose& rest) const {
    NodePose blended = rest;
    for (const Layer& layer : m_Layers) {
        NodePose pose = rest;
        layer.animation->Apply(node, layer.time, pose);
        // Testing IsFadedIn first also keeps a fade of 0 seconds out of the division.
        blended = layer.IsFadedIn() ? pose : blended.BlendedTo(pose, layer.age / layer.fadeSeconds);
    }
    return blended;
}

void Animator::OnEnabled() {
    StartAdvancing();
    // Disabling the component alone leaves the flag false, so it later resumes from the pose it
    // held.
    const bool startsAfresh = std::exchange(m_WasDeactivated, false) || m_State.empty();
    if (startsAfresh && !m_DefaultState.empty()) Play(m_DefaultState);
}

void Animator::OnDisabled() {
    StopAdvancing();
    m_WasDeactivated = !Object().IsActive();
}

void Animator::Advance(float seconds) {
    if (m_Layers.empty()) return;

    auto oldestSeen = m_Layers.begin();
    for (auto layer = m_Layers.begin(); layer != m_Layers.end(); ++layer) {
        const float length = layer->animation->seconds;
        layer->age += seconds;
        layer->time += seconds;
        if (layer->time > length) {
            // At 2.3 seconds into a length of 2, a loop goes on from 0.3 and anything else holds
            // at 2. A loop of no length must not reach fmod.
            layer->time = layer->animation->loops && length > 0 ? std::fmod(layer->time, length) : length;
        }
        if (layer->IsFadedIn()) oldestSeen = layer;
    }
    // The layer at oldestSeen stays, so there is still a last one to read below.
    m_Layers.erase(m_Layers.begin(), oldestSeen);

    const Animation& current = *m_Layers.back().animation;
    const bool hasEnded = !current.loops && m_Layers.back().time >= current.seconds;
    // The ended layer remains underneath, holding its last pose while the next one fades in.
    if (hasEnded && !current.next.empty()) Begin(current.next, c_FadeToNextSeconds);
}
