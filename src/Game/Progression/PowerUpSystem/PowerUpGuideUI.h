// A note beside a power-up slot. It only fades: it neither pops, waits nor calls back, whatever it is asked.
#pragma once

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Motion/Tween.h"
#include "Game/UI/Base/UIPanel.h"

class PowerUpGuideUI : public Velmora::UI::UIPanel {
public:
    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Callback onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Callback onClosed = {}) override;

    Ref<CanvasGroup> m_CanvasGroup;

private:
    // Replaces the fade that is under way.
    Tween FadeTo(float alpha);
};
