// The pieces from which every screen is made. Sizes are in the units of the 1080 x 1920 layout, with y upwards.
// Call them inside Scene::Build or a template, so that all is wired before it is created.
#pragma once

#include <string>

#include "Engine/Canvas/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Text.h"
#include "Game/UI/Base/MessagePanel.h"
#include "Scenes/Interface/Theme.h"

namespace Widgets {

// Where an element's centre lies, from an anchor on its parent. Without a size a picture takes its sprite's, a
// button or a pill the theme's, and a label is as wide as its text.
struct Place {
    Vec2 position{0};
    Vec2 size{0};
    Vec2 anchor = Anchor::c_Center;
};

// A canvas that covers the screen, or its parent, with a sorting order of its own.
SceneObject& Layer(std::string name, int sortingOrder, SceneObject* parent = nullptr);
SceneObject& Element(SceneObject& parent, std::string name, const Place& place = {});
// An element that fills its parent, but for a margin.
SceneObject& Cover(SceneObject& parent, std::string name, Vec2 margin = Vec2(0));

// Pictures and labels let touches through.
Image& Picture(SceneObject& parent, const std::string& sprite, const Place& place = {}, Color tint = c_White);
// A picture that fills its parent.
Image& Background(SceneObject& parent, const std::string& sprite, Color tint = c_White);
// One line, white with a dark edge; it shrinks to fit a width that is given.
Text& Label(SceneObject& parent, std::string_view text, float fontSize, const Place& place = {});
// Dark wrapped text for a light panel.
Text& Paragraph(SceneObject& parent, std::string_view text, const Place& place, float fontSize = Theme::c_BodySize);
// Slowly turning rays, to set behind a prize.
Image& Rays(SceneObject& parent, const Place& place, Color tint);
// Moves an element away by `reach` and back for ever, taking `seconds` each way. Its anchor must not move on its
// parent.
void Sway(SceneObject& element, Vec2 reach, float seconds);

enum class ButtonColor { Green, Orange, Blue, Red, Grey };

// Makes the button's object answer taps. Returns its face, which gives when pressed: draw the button on that.
SceneObject& WireButton(Velmora::UI::UIButton& button);

// Tests and tools tap buttons by name, so each name is unique.
Velmora::UI::UIButton& TextButton(SceneObject& parent, std::string name, std::string_view caption,
                                  ButtonColor color, const Place& place, const std::string& icon = {});
Velmora::UI::UIButton& IconButton(SceneObject& parent, std::string name, const std::string& icon, ButtonColor color,
                                  const Place& place);

struct PricedButton {
    Velmora::UI::UIButton& button;
    Text& caption;
    Text& price;
};
// A caption on the left, and on the right a price behind the icon of what it is paid in.
PricedButton PriceButton(SceneObject& parent, std::string name, std::string_view caption, ButtonColor color,
                         const Place& place, const std::string& icon = "icon_coin");

struct Counter {
    SceneObject& object;
    Image& icon;
    Text& text;
};
// A dark pill with an icon over its left end.
Counter CounterPill(SceneObject& parent, std::string name, const std::string& icon, const Place& place = {});

// Only the width of the place counts.
SceneObject& TitleRibbon(SceneObject& parent, std::string_view title, const std::string& ribbon,
                         const Place& place);
// A framed cream panel with its title on a ribbon. It stops touches; keep content 70 from its edges.
SceneObject& Window(SceneObject& parent, std::string name, std::string_view title, const Place& place,
                    const std::string& ribbon = "ribbon");
// Makes a window stack what is put on it from the top down, and fit its height to whatever of that is shown.
void Stack(SceneObject& window);
// A large picture before turning rays, for a stacked window.
SceneObject& Showcase(SceneObject& window, const std::string& picture, float size, Color glow);
// The red cross on a window's top right corner.
Velmora::UI::UIButton& CloseButton(SceneObject& window, std::string name);
// The same for a stacked window, on which it must be the first thing put.
Velmora::UI::UIButton& StackedCloseButton(SceneObject& window, std::string name);
// A dimmed cover for a layer, which stops touches while it shows.
TransparentBackgroundController& Backdrop(SceneObject& layer);

// A closed window in the middle of the screen, over a backdrop, on a layer of its own. The content goes on the
// panel's object.
template <std::derived_from<Velmora::UI::UIPanel> Panel>
Panel& PopUp(const std::string& name, std::string_view title, Vec2 size, const std::string& ribbon = "ribbon") {
    SceneObject& layer = Layer(name + "Layer", Sorting::c_PopUp);
    TransparentBackgroundController& backdrop = Backdrop(layer);
    SceneObject& window = Window(layer, name, title, {.size = size}, ribbon);
    window.SetActive(false);

    auto& panel = window.Add<Panel>();
    panel.m_ParentCanvas = layer.Require<Canvas>();
    panel.m_TransparentBackgroundController = backdrop;
    return panel;
}

template <class Panel>
Panel& StackedPopUp(const std::string& name, std::string_view title, const std::string& ribbon = "ribbon") {
    auto& panel = PopUp<Panel>(name, title, {Theme::c_WindowWidth, 0}, ribbon);
    Stack(panel.Object());
    return panel;
}

struct Message {
    // The OK button is named after it: name + "OkButton".
    std::string name;
    std::string title;
    std::string picture;
    // Broken into lines by hand.
    std::string text;
    std::string okCaption = "OK";
    std::string okIcon;
    std::string ribbon = "ribbon";
    Color glow = Palette::c_BlueSquad;
};
void FillMessage(Velmora::UI::MessagePanel& panel, const Message& message);

// A stacked pop-up with a picture, a text and an OK button.
template <class Panel>
Panel& MessagePopUp(const Message& message) {
    auto& panel = StackedPopUp<Panel>(message.name, message.title, message.ribbon);
    FillMessage(panel, message);
    return panel;
}

}  // namespace Widgets
