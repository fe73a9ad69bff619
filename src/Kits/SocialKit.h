// The social kit, which counts activations of the app.
#pragma once

#include "Kits/Kit.h"

class SocialKit : public Kit<SocialKit> {
public:
    static std::unique_ptr<SocialKit> MakeStandIn();

    virtual bool IsInitialized() const = 0;
    // Calls back on a later frame, if the owner is still there.
    virtual void Initialize(const Referable* owner, Callback onInitialized) = 0;
    virtual void ActivateApp() = 0;
};
