/*
 * Builds the full-screen card and the banner strip from small helpers that each add one child with
 * its size, position and colour. Both start from a canvas that outlives scene changes and sorts at
 * the same order. The card's helpers also fill in the fields of AdCard, so the component has to
 * exist before they run. Closing, hiding and destroying are left to the card and to the mediation
 * kit.
 */
#include "Kits/Local/Placeholders.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Scene/Scene.h"

namespace {

constexpr int c_SortingOrder = 25000;
constexpr Color c_Night = Color::Hex(0x1B1E3C);
constexpr Color c_Poster = Color::Hex(0x5572F0);
constexpr Color c_Pale = Color::Hex(0xC3CAF2);
constexpr Color c_Gold = Color::Hex(0xFFB52E);

// As a share of the screen's height, so that the banner keeps to its strip on any screen.
constexpr float c_BannerTop = 0.06f;

SceneObject& MakeCanvas(std::string name) {
    SceneObject& root = SceneObject::Create(std::move(name));
    // The canvas does not go away with the scene, so whoever asked for it has to see to its end,
    // as DestroyBanner does for a strip.
    root.KeepAcrossScenes();
    root.Add<Canvas>().m_SortingOrder = c_SortingOrder;
    return root;
}

// T is the graphic to add, an Image or a Text here; it gets a child object of its own, so that
// each piece can be placed by itself.
template <class T>
T& Place(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    T& graphic = parent.AddChild(std::move(name)).Add<T>();
    graphic.Rect().SetSize(size);
    graphic.Rect().SetAnchoredPosition(position);
    graphic.m_Color = color;
    return graphic;
}

// The sprite's name serves as the name of the child object too.
Image& Picture(SceneObject& parent, const std::string& sprite, Vec2 position, Vec2 size, Color color = c_White) {
    auto& image = Place<Image>(parent, sprite, position, size, color);
    image.m_Sprite = Sprite::Load(sprite);
    return image;
}

Text& Line(SceneObject& parent, std::string_view words, Vec2 position, float size, Color color = c_White) {
    // The box is half as high again as the letters: a size of 54 gives 900 by 81.
    auto& text = Place<Text>(parent, "Text", position, {900, size * 1.5f}, color);
    text.m_FontSize = size;
    text.SetText(words);
    return text;
}

void AddBackdrop(SceneObject& root) {
    auto& backdrop = Place<Image>(root, "Backdrop", {0, 0}, {0, 0}, c_Night);
    backdrop.Rect().Stretch();
    // Keeps touches on the card from reaching the game beneath it.
    backdrop.m_BlocksTouches = true;
}

void AddPoster(SceneObject& root) {
    SceneObject& poster = Picture(root, "ad_card", {0, 130}, {900, 1000}, c_Poster).Object();
    // The rays are added before the icon at the same position, so that the icon comes later in the
    // order of children.
    Picture(poster, "rays", {0, 130}, {720, 720}, c_White.WithAlpha(0.35f));
    Picture(poster, "icon_ad", {0, 130}, {280, 280});
    Line(poster, "Placeholder ad", {0, -220}, 104);
    Line(poster, "A real ad would play here.", {0, -350}, 52).m_EdgeWidth = 0;
}

void AddCountdown(AdCard& card, bool isRewarded) {
    SceneObject& root = card.Object();
    Line(root, isRewarded ? "Watch to the end for your reward" : "The game goes on in a moment", {0, -480}, 54);
    // The bar reaches from -310 to 410 and the dial below from -410 to -270, so they overlap by 40
    // and the pair is centred as a whole.
    SceneObject& bar = Picture(root, "bar_frame", {50, -620}, {720, 64}).Object();
    // The fill is 20 smaller than its frame both ways, which leaves a rim of 10 on each side. The
    // card keeps it, and the dial's text, to work with later.
    card.m_Progress = Picture(bar, "bar_fill", {0, 0}, {700, 44}, c_Gold);
    SceneObject& dial = Picture(root, "circle", {-340, -620}, {140, 140}, c_Gold).Object();
    card.m_CountdownText = Line(dial, "", {0, 0}, 88);
}

void AddCloseButton(AdCard& card) {
    auto& rect = card.Object().AddChild("CloseAd").Add<UIRect>();
    rect.SetAnchor({1, 1});
    // The rect is larger than the face of 120 by 124 that is drawn in it. Anchored to a corner of
    // the screen, it keeps its distance from there on any screen size.
    rect.SetSize({160, 160});
    rect.SetAnchoredPosition({-110, -110});
    card.m_CloseButton = rect.Object().Add<Button>();
    card.m_CloseButton->m_Face = Picture(rect.Object(), "button_grey", {0, 0}, {120, 124}).Object();
    // A child of the face, so it goes along with whatever moves or scales the face.
    Picture(*card.m_CloseButton->m_Face, "icon_close", {0, 9}, {72, 72});
}

}  // namespace

AdCard& Placeholders::MakeCard(bool isRewarded) {
    Ref<AdCard> card;
    Scene::Build([&] {
        card = MakeCanvas("AdCard").Add<AdCard>();
        // The backdrop comes first, as the pieces added after it have to lie over it.
        AddBackdrop(card->Object());
        AddPoster(card->Object());
        AddCountdown(*card, isRewarded);
        AddCloseButton(*card);
    });
    return *card;
}

SceneObject& Placeholders::MakeBanner() {
    SceneObject& root = MakeCanvas("AdBanner");
    auto& strip = Place<Image>(root, "Strip", {0, 0}, {0, 0}, c_Night);
    // Full width and 6 percent of the height: about 115 on a screen 1920 high.
    strip.Rect().SetAnchors({0, 0}, {1, c_BannerTop});
    strip.m_BlocksTouches = true;
    Picture(strip.Object(), "icon_ad", {-205, 0}, {56, 56}, c_White.WithAlpha(0.8f));
    Line(strip.Object(), "Placeholder ad banner", {40, 0}, 38, c_Pale).m_EdgeWidth = 0;
    // The root is returned and not the strip, so that SetActive and Destroy take the canvas and
    // all its children together.
    return root;
}
