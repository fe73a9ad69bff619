/*
 * Paints the title screen on a layer of its own, from back to front: sky, clouds, title, loading
 * bar. The bar gets a component for its fill and caption, and a LoadingScene on the layer holds
 * the canvas of the whole.
 */
#include "Scenes/Interface/LoadingOverlay.h"

#include "Engine/Motion/Tweens.h"
#include "Game/UI/Loading/LoadingBar.h"
#include "Scenes/Interface/Widgets.h"

using namespace Widgets;

namespace {

constexpr Color c_HighSky = Color::Hex(0x2F8CF4);
constexpr Color c_LowSky = Color::Hex(0xC4EEFF);

void Sky(SceneObject& overlay) {
    // The plain lower colour goes first and the tinted fade over it, which makes the gradient.
    // This bottom picture also stops touches from reaching the game beneath.
    Background(overlay, "white", c_LowSky).m_BlocksTouches = true;
    Background(overlay, "fade", c_HighSky);
    Rays(overlay, {{0, 0}, Vec2(1900)}, c_White.WithAlpha(0.45f));
}

// They are anchored to shares of the screen, so that they spread over a tall or a wide one.
void Clouds(SceneObject& overlay) {
    struct Cloud {
        Vec2 anchor;
        float scale;
        float drift;
    };
    constexpr Cloud c_Clouds[] = {
        {{0.14f, 0.93f}, 1.3f, 50},  {{0.86f, 0.89f}, 0.9f, -30}, {{0.07f, 0.6f}, 1.1f, 40},
        {{0.93f, 0.63f}, 1.4f, -50}, {{0.1f, 0.06f}, 1.7f, 50},   {{0.9f, 0.09f}, 1.3f, -40},
    };
    const Vec2 size = Sprite::Load("deco_cloud")->size;
    for (const auto& [anchor, scale, drift] : c_Clouds) {
        // The holder keeps the anchor and the picture sways inside it, so the drift is measured
        // from the cloud's share of the screen.
        SceneObject& holder = Element(overlay, "Cloud", {.anchor = anchor});
        Sway(Picture(holder, "deco_cloud", {.size = size * scale}, c_White.WithAlpha(0.9f)).Object(), {drift, 0},
             5);
    }
}

void Title(SceneObject& overlay) {
    Sway(Picture(overlay, "title_art", {{0, -30}, Sprite::Load("title_art")->size * 1.15f}).Object(), {0, 14},
         1.6f);
    Picture(overlay, "logo", {{0, 560}, Sprite::Load("logo")->size * 1.08f});
}

void Bar(SceneObject& overlay) {
    SceneObject& frame = Picture(overlay, "bar_frame", {{0, -660}, {720, 64}}).Object();
    Image& fill = Background(frame, "bar_fill", Palette::c_AdButton);
    // Leaves a rim of 10 on each side, so the fill is 700 by 44 when full.
    fill.Rect().Stretch(Vec2(10));
    fill.m_FillAmount = 0;

    // Set from the left, so that the word stands still while its dots come and go.
    Text& caption = Label(frame, "Loading...", 64, {{8, 92}});
    caption.m_Alignment = TextAlignment::Left;
    // Measured with all three dots, so that the full caption is centred on its place and shorter
    // ones keep its left edge.
    caption.Rect().SetSize(caption.PreferredSize(caption.GetText()));

    auto& bar = frame.Add<LoadingBar>();
    bar.m_FillImage = fill;
    bar.m_LoadingText = caption;
}

}  // namespace

LoadingScene& BuildLoadingOverlay() {
    SceneObject& overlay = Layer("LoadingOverlay", Sorting::c_Loading);
    Sky(overlay);
    Clouds(overlay);
    Title(overlay);
    Bar(overlay);

    auto& loading = overlay.Add<LoadingScene>();
    loading.m_LoadingCanvas = overlay.Require<Canvas>();
    return loading;
}
