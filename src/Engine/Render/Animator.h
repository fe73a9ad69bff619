// Plays the named animations of the model on its object. While disabled it holds its pose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Animation.h"
#include "Engine/Render/Animated.h"
#include "Engine/Scene/Component.h"

class Animator : public Component, private Animated {
public:
    // A state that the model lacks is logged as an error. Without a ModelRenderer only the name is kept.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float seconds);
    // The fade lasts a share of the current state's length.
    void CrossFadeNormalized(std::string_view state, float share);

    // The state being played or faded to.
    std::string_view State() const { return m_State; }
    // Worked out when asked for, so that a model that nobody draws costs next to nothing.
    NodePose PoseOf(size_t node, const NodePose& rest) const;

    void OnEnabled() override;
    void OnDisabled() override;

    // Played whenever the object is activated, each copy out of step with the others.
    std::string m_DefaultState = "Idle";

private:
    // An animation that fades in over those before it.
    struct Layer {
        const Animation* animation = nullptr;
        float time = 0;
        float fadeSeconds = 0;
        float age = 0;

        bool IsFadedIn() const { return age >= fadeSeconds; }
    };

    // False when there is no such animation to add a layer for.
    bool Begin(std::string_view state, float fadeSeconds);
    void Advance(float seconds) override;

    std::string m_State;
    std::vector<Layer> m_Layers;
    bool m_WasDeactivated = false;
};
