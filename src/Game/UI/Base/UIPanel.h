// An element with an optional dimmed backdrop, which may be opened above others by giving its canvas a sorting
// order. From the moment it starts to close, none of its buttons answers a tap.
#pragma once

#include "Engine/Canvas/Canvas.h"
#include "Game/UI/Base/TransparentBackgroundController.h"
#include "Game/UI/Base/UIBase.h"

namespace Velmora::UI {

class UIPanel : public UIBase {
public:
    static constexpr int c_KeepSorting = -1;

    void OnAttached() override;
    void OnCreated() override;

    void OpenPanel(bool isImmediate = false, Callback onOpened = {}, float delay = 0) override;
    // The canvas keeps that order until a close completes.
    void OpenPanel(bool isImmediate, int overrideSorting, Callback onOpened = {}, float delay = 0);
    void ClosePanel(bool isImmediate = false, Callback onClosed = {}) override;

    // The panel's own flag, whatever its parents'.
    bool IsActive() const;
    // Off: the buttons on the panel still stop taps, but do not answer them. Opening the panel switches it on.
    void SetAnswersTaps(bool answersTaps);
    Ref<TransparentBackgroundController> GetTransparentBackgroundController() const {
        return m_TransparentBackgroundController;
    }

    // Both optional.
    Ref<TransparentBackgroundController> m_TransparentBackgroundController;
    Ref<Canvas> m_ParentCanvas;

private:
    void FadeBackdrop(bool isShown, bool isInstant = false);

    int m_DefaultSortingOrder = 0;
};

}  // namespace Velmora::UI
