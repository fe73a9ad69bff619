/*
 * Builds the pieces that the screens are put together from, each as a child of the object it is
 * given. Element and Cover make the bare rectangles, one placed by anchor and size, the other
 * stretched over its parent, and nearly everything else is one of these with an image, a text or a
 * button added. Buttons keep their looks on a separate face, which WireButton makes and the other
 * button builders draw on. Stack, Window and StackedCloseButton share the ribbon's measures and
 * must change together.
 */
#include "Scenes/Interface/Widgets.h"

#include "Engine/Canvas/VerticalLayout.h"
#include "Engine/Motion/Tweens.h"

using Velmora::UI::UIButton;

namespace Widgets {
namespace {

// A button's lip takes up its bottom, so what stands on it is raised.
constexpr float c_LipRise = 9;
// From a window's top to the centre of its ribbon.
constexpr float c_RibbonDrop = 20;

// Only a size of zero both ways asks for the default; {0, 14}, say, is kept as it is.
Place Sized(Place place, Vec2 defaultSize) {
    if (place.size == Vec2(0)) place.size = defaultSize;
    return place;
}

Image& Paint(SceneObject& object, const std::string& sprite, Color tint) {
    auto& image = object.Add<Image>();
    image.m_Sprite = Sprite::Load(sprite);
    image.m_Color = tint;
    return image;
}

// Grey leaves the switch for the last return, so every value yields a sprite. Without a default
// case, a compiler can warn when a new colour is not handled.
const char* SpriteOf(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green: return "button_green";
        case ButtonColor::Orange: return "button_orange";
        case ButtonColor::Blue: return "button_blue";
        case ButtonColor::Red: return "button_red";
        case ButtonColor::Grey: break;
    }
    return "button_grey";
}

UIButton& BlankButton(SceneObject& parent, std::string name, ButtonColor color, const Place& place) {
    auto& button = Element(parent, std::move(name), place).Add<UIButton>();
    Paint(WireButton(button), SpriteOf(color), c_White);
    return button;
}

// Scales the type with the button's height: one 132 high gets 68 * 132 / 156, about 57.5.
float CaptionSize(Vec2 buttonSize) { return Theme::c_ButtonTextSize * buttonSize.y / Theme::c_WideButton.y; }

}  // namespace

SceneObject& Layer(std::string name, int sortingOrder, SceneObject* parent) {
    SceneObject& layer = parent ? Cover(*parent, std::move(name)) : SceneObject::Create(std::move(name));
    layer.Add<Canvas>().m_SortingOrder = sortingOrder;
    return layer;
}

SceneObject& Element(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& element = parent.AddChild(std::move(name));
    auto& rect = element.Add<UIRect>();
    rect.SetAnchor(place.anchor);
    rect.SetSize(place.size);
    rect.SetAnchoredPosition(place.position);
    return element;
}

SceneObject& Cover(SceneObject& parent, std::string name, Vec2 margin) {
    SceneObject& element = parent.AddChild(std::move(name));
    element.Add<UIRect>().Stretch(margin);
    return element;
}

Image& Picture(SceneObject& parent, const std::string& sprite, const Place& place, Color tint) {
    return Paint(Element(parent, sprite, Sized(place, Sprite::Load(sprite)->size)), sprite, tint);
}

Image& Background(SceneObject& parent, const std::string& sprite, Color tint) {
    return Paint(Cover(parent, sprite), sprite, tint);
}

Text& Label(SceneObject& parent, std::string_view text, float fontSize, const Place& place) {
    auto& label = Element(parent, "Label", place).Add<Text>();
    label.m_FontSize = fontSize;
    // A width of zero means that the text has no bounds to shrink into.
    label.m_Overflow = place.size.x > 0 ? TextOverflow::Shrink : TextOverflow::Overflow;
    label.SetText(text);
    return label;
}

Text& Paragraph(SceneObject& parent, std::string_view text, const Place& place, float fontSize) {
    Text& paragraph = Label(parent, text, fontSize, place);
    paragraph.m_Color = Palette::c_Ink;
    paragraph.m_EdgeWidth = 0;
    // Only the width decides, so a place such as {900, 0} still wraps.
    paragraph.m_Wraps = place.size.x > 0;
    return paragraph;
}

Image& Rays(SceneObject& parent, const Place& place, Color tint) {
    constexpr float c_SecondsPerTurn = 24;
    Image& rays = Picture(parent, "rays", place, tint);
    // At an even 15 degrees a second, with no easing, the end of one turn runs into the next
    // without a visible halt.
    Tweens::RotateBy(&rays, rays.Object(), {0, 0, -360}, c_SecondsPerTurn)
        .SetEase(Ease::Linear)
        .SetLoops(c_Endless);
    return rays;
}

// Starts from where the element is at the time of the call, so place it first. The time is for one
// way; there and back takes twice as long.
void Sway(SceneObject& element, Vec2 reach, float seconds) {
    Tweens::LocalMove(&element, element, element.LocalPosition() + Vec3(reach, 0), seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(c_Endless, LoopType::Yoyo);
}

// Call it before putting anything on the button, since captions and icons belong on the face it
// returns. It fits whatever derives from UIButton, such as a lever.
SceneObject& WireButton(UIButton& button) {
    SceneObject& face = Cover(button.Object(), "Face");
    button.m_Button = button.Object().Add<Button>();
    button.m_Button->m_Face = face;
    return face;
}

UIButton& TextButton(SceneObject& parent, std::string name, std::string_view caption, ButtonColor color,
                     const Place& place, const std::string& icon) {
    const Place placed = Sized(place, Theme::c_WideButton);
    UIButton& button = BlankButton(parent, std::move(name), color, placed);
    SceneObject& face = *button.m_Button->m_Face;

    constexpr float c_Padding = 32;
    constexpr float c_Gap = 16;
    const float iconSize = placed.size.y * 0.6f;
    const float iconRoom = icon.empty() ? 0 : iconSize + c_Gap;
    const float textRoom = placed.size.x - 2 * c_Padding - iconRoom;
    Text& label = Label(face, caption, CaptionSize(placed.size), {{iconRoom / 2, c_LipRise}, {textRoom, iconSize}});
    // With a text 200 wide on a button 156 high, the icon is 93.6 wide and the text's centre lies
    // 54.8 to the right. The icon's centre goes to -108, and the pair reaches from -154.8 to
    // 154.8. The caption is measured only here, so one set later does not move the icon.
    if (!icon.empty()) {
        // The icon and the caption are centred as one.
        const float textWidth = std::min(label.PreferredSize(caption).x, textRoom);
        Picture(face, icon, {{-(textWidth + c_Gap) / 2, c_LipRise}, Vec2(iconSize)});
    }
    return button;
}

UIButton& IconButton(SceneObject& parent, std::string name, const std::string& icon, ButtonColor color,
                     const Place& place) {
    const Place placed = Sized(place, Theme::c_SquareButton);
    UIButton& button = BlankButton(parent, std::move(name), color, placed);
    Picture(*button.m_Button->m_Face, icon, {{0, c_LipRise - 2}, Vec2(placed.size.y * 0.64f)});
    return button;
}

PricedButton PriceButton(SceneObject& parent, std::string name, std::string_view caption, ButtonColor color,
                         const Place& place, const std::string& icon) {
    const Place placed = Sized(place, Theme::c_WideButton);
    UIButton& button = BlankButton(parent, std::move(name), color, placed);
    SceneObject& face = *button.m_Button->m_Face;

    constexpr Vec2 c_Tag{196, 84};
    constexpr float c_Padding = 34;
    constexpr float c_TagRoom = c_Tag.x + c_Padding + 40;
    // The caption gets what the tag leaves: on a button 580 wide, 580 - 270 - 34 = 276, from 34
    // inside the left edge to 270 short of the right one. At a width of 304 or less nothing is
    // left, and Label lets the text overflow.
    const Place captionPlace{{(c_Padding - c_TagRoom) / 2, c_LipRise}, {placed.size.x - c_TagRoom - c_Padding, 90}};
    Text& label = Label(face, caption, CaptionSize(placed.size), captionPlace);
    const Counter tag =
        CounterPill(face, "Price", icon, {{-c_Padding - c_Tag.x / 2, c_LipRise}, c_Tag, Anchor::c_Right});
    // Solid, so that a red price can be read on a button of any colour.
    auto& ground = tag.object.Require<Image>();
    ground.m_Sprite = Sprite::Load("lever_track");
    ground.m_Color = Palette::c_Ink;
    tag.text.m_EdgeColor = c_White;
    tag.text.m_EdgeWidth = 0.025f;
    return {button, label, tag.text};
}

Counter CounterPill(SceneObject& parent, std::string name, const std::string& icon, const Place& place) {
    constexpr float c_IconSize = 100;
    const Place placed = Sized(place, Theme::c_Pill);
    SceneObject& pill = Element(parent, std::move(name), placed);
    Paint(pill, "pill", c_White);
    // The icon's centre is 12 inside the left end, so it sticks out by 38 and covers 62 of the
    // pill. On one 220 wide, the number starts 64 from that end, just clear of it.
    Text& text = Label(pill, "0", 52, {{22, 1}, {placed.size.x - 84, placed.size.y}});
    return {pill, Picture(pill, icon, {{12, 0}, Vec2(c_IconSize), Anchor::c_Left}), text};
}

SceneObject& TitleRibbon(SceneObject& parent, std::string_view title, const std::string& ribbon,
                         const Place& place) {
    // A ribbon stretches only sideways, so it is scaled up as a whole.
    constexpr float c_Scale = 1.2f;
    constexpr float c_Ends = 190;
    // The height comes from the sprite, so that of the place is ignored. Width and type size are
    // divided by the scale, which brings them back to what was asked for.
    const Vec2 size{place.size.x / c_Scale, Sprite::Load(ribbon)->size.y};
    SceneObject& band = Picture(parent, ribbon, {place.position, size, place.anchor}).Object();
    band.SetLocalScale(c_Scale);
    Label(band, title, Theme::c_TitleSize / c_Scale, {{0, 15}, {size.x - c_Ends, size.y}});
    return band;
}

SceneObject& Window(SceneObject& parent, std::string name, std::string_view title, const Place& place,
                    const std::string& ribbon) {
    SceneObject& window = Element(parent, std::move(name), place);
    // Stops touches on the panel itself from reaching what lies behind the window.
    Paint(window, "panel", c_White).m_BlocksTouches = true;
    TitleRibbon(window, title, ribbon, {{0, -c_RibbonDrop}, {place.size.x - 190, 0}, Anchor::c_Top});
    return window;
}

void Stack(SceneObject& window) {
    auto& layout = window.Add<VerticalLayout>();
    layout.m_Spacing = Theme::c_StackSpacing;
    // The ribbon is the first in the stack, and stays astride the top edge.
    layout.m_PaddingTop = c_RibbonDrop - Sprite::Load("ribbon")->size.y / 2;
    layout.m_PaddingBottom = 96;
}

// Drawn from back to front. Only the stage counts in a stack; at a size of 330 it is 400 wide, and
// the glow, at 561, spills over its neighbours' room.
SceneObject& Showcase(SceneObject& window, const std::string& picture, float size, Color glow) {
    SceneObject& stage = Element(window, "Showcase", {.size = Vec2(size + 70)});
    Picture(stage, "glow", {.size = Vec2(size * 1.7f)}, glow.WithAlpha(0.45f));
    Rays(stage, {.size = Vec2(size * 1.6f)}, glow.WithAlpha(0.6f));
    Picture(stage, picture, {.size = Vec2(size)}).m_KeepsAspect = true;
    return stage;
}

void FillMessage(Velmora::UI::MessagePanel& panel, const Message& message) {
    constexpr float c_LineHeight = 66;
    // Two line breaks make three lines, 198 high. A line too wide for 720 wraps without being
    // counted, so long texts need breaks of their own.
    const auto lines = static_cast<float>(std::ranges::count(message.text, '\n') + 1);
    SceneObject& window = panel.Object();
    Showcase(window, message.picture, 280, message.glow);
    panel.m_Text = Paragraph(window, message.text, {.size = {720, lines * c_LineHeight}});
    panel.m_TextHolder = panel.m_Text->Rect();
    // Has no height, but as a row of the stack it adds one more spacing above the button.
    Element(window, "Gap");
    panel.m_OkButton =
        TextButton(window, message.name + "OkButton", message.okCaption, ButtonColor::Green, {}, message.okIcon);
}

UIButton& CloseButton(SceneObject& window, std::string name) {
    // Overhangs the corner, by 40 to the side and 34 at the top.
    return IconButton(window, std::move(name), "icon_close", ButtonColor::Red,
                      {.position = {-18, -26}, .anchor = Anchor::c_TopRight});
}

UIButton& StackedCloseButton(SceneObject& window, std::string name) {
    // The stack puts an empty row under the ribbon, from which the button's holder reaches back up to the top edge.
    const float depth = c_RibbonDrop + Sprite::Load("ribbon")->size.y / 2 + Theme::c_StackSpacing;
    // The depth is the stack's top padding, the whole ribbon and one spacing, so this must be the
    // first row added after the ribbon. The holder is as wide as a standard window, whose corner
    // the button then finds.
    SceneObject& topEdge = Element(Element(window, "Gap"), "TopEdge", {{0, depth}, {Theme::c_WindowWidth, 0}});
    return CloseButton(topEdge, std::move(name));
}

// Call it before adding the layer's contents, so that the dimmer lies behind them.
TransparentBackgroundController& Backdrop(SceneObject& layer) {
    Image& dimmer = Paint(Cover(layer, layer.Name() + "Backdrop"), "white", Theme::c_Backdrop);
    dimmer.m_BlocksTouches = true;

    auto& backdrop = layer.Add<TransparentBackgroundController>();
    backdrop.m_Background = dimmer;
    backdrop.m_Button = dimmer.Object().Add<Button>();
    // The button starts out dead to taps, while the dimmer still keeps touches from what is below.
    backdrop.m_Button->m_IsInteractable = false;
    return backdrop;
}

}  // namespace Widgets
