// Stands in for the social kit: each call becomes a line of the journal.
#pragma once

#include "Kits/SocialKit.h"

class LocalSocial : public SocialKit {
public:
    bool IsInitialized() const override { return m_IsInitialized; }
    void Initialize(const Referable* owner, Callback onInitialized) override;
    void ActivateApp() override;

private:
    bool m_IsInitialized = false;
};
