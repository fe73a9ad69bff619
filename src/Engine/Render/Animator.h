// Plays the named animations of the model on its object. While disabled it holds its pose.
#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"

class Animator : public Component {
public:
    // A state that the model lacks is logged as an error. Without a ModelRenderer only the name is kept.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float seconds);
    // The fade lasts a share of the current state's length.
    void CrossFadeNormalized(std::string_view state, float share);

    // The state being played or faded to.
    std::string_view State() const;

    // Played whenever the object is activated, each copy out of step with the others.
    std::string m_DefaultState = "Idle";
};
