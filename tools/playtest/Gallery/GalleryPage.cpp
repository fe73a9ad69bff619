/*
 * Lays out the frame that the pages share: an overlay with a panel at the bottom, in which a note
 * comes first and rows of buttons follow. A page's builder then fills it through Describe and
 * Offer, which need the parts made on attaching.
 */
#include "playtest/Gallery/GalleryPage.h"

#include "Engine/Canvas/VerticalLayout.h"
#include "Game/UI/ButtonFeedback.h"
#include "Scenes/Interface/Widgets.h"

using namespace Widgets;

namespace {

constexpr float c_PanelWidth = 1020;
constexpr size_t c_ButtonsPerRow = 3;
constexpr Vec2 c_ButtonSize{296, 104};
constexpr float c_Gap = 12;

SceneObject& ControlPanel(SceneObject& overlay) {
    Image& panel = Picture(overlay, "panel", {{0, c_Gap}, {c_PanelWidth, 1}, Anchor::c_AboveBanner});
    panel.m_BlocksTouches = true;
    // With the pivot at the bottom, a change of height moves only the upper edge.
    panel.Rect().SetPivot(Anchor::c_Bottom);

    auto& layout = panel.Object().Add<VerticalLayout>();
    layout.m_Spacing = c_Gap;
    layout.m_PaddingTop = 56;
    layout.m_PaddingBottom = 72;
    return panel.Object();
}

}  // namespace

void GalleryPage::OnAttached() {
    m_Overlay = Layer("Overlay", Sorting::c_Hud);
    // As a child of the page, the canvas is shown and hidden along with it.
    m_Overlay->SetParent(&Object());
    m_Controls = ControlPanel(*m_Overlay);
    m_Note = Paragraph(*m_Controls, "", {.size = {c_PanelWidth - 110, 104}}, Theme::c_SmallSize);

    // The note's rectangle is the first in the stack, so this hangs over the panel's top edge.
    m_News = Label(m_Note->Object(), "", Theme::c_BodySize, {{0, 150}, {c_PanelWidth, 60}});
    m_News->m_Color = Theme::c_Gold;
}

void GalleryPage::Offer(const Action& action, Callback perform) {
    // Buttons 0, 3, 6 and so on open a new row.
    if (m_Actions.Elements.size() % c_ButtonsPerRow == 0) {
        m_LastRow = Element(*m_Controls, "Row", {.size = c_ButtonSize});
    }
    m_Actions.Elements.push_back(action);
    TextButton(*m_LastRow, action.MethodName(), action.DisplayName(), ButtonColor::Blue, {.size = c_ButtonSize})
        .AddListener(this, [perform = std::move(perform)] {
            Velmora::UI::PlayButtonFeedback();
            perform();
        });

    // Centres the whole row again, earlier buttons included. The pitch is 308, so two buttons
    // stand at -154 and 154, and three at -308, 0 and 308.
    float column = -static_cast<float>(m_LastRow->Children().size() - 1) / 2;
    for (SceneObject* button : m_LastRow->Children()) {
        button->Require<UIRect>().SetAnchoredPosition({column++ * (c_ButtonSize.x + c_Gap), 0});
    }
}
