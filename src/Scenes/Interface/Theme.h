// What all screens have in common: the order of their layers, their anchors, type sizes and colours.
#pragma once

#include "Engine/Scene/Math.h"
#include "Scenes/Palette.h"

namespace Sorting {

inline constexpr int c_FieldEffects = 50;
inline constexpr int c_Hud = 100;
inline constexpr int c_Tutorial = 150;
// A hint's caption lies where the counter of a link on the far rows does.
inline constexpr int c_LinkCounter = 160;
inline constexpr int c_MainMenu = 200;
// The selected tab raises itself by one.
inline constexpr int c_MainMenuTabs = 300;
// The coins and the lives, which show in play and in the main menu.
inline constexpr int c_Counters = 320;
// Each pop-up that must cover the others takes the next number, so a wide gap follows.
inline constexpr int c_PopUp = 400;
inline constexpr int c_LitCoinCounter = 19900;
inline constexpr int c_FlyingCoins = 20000;
inline constexpr int c_Toasts = 20100;
inline constexpr int c_Ads = 20200;
inline constexpr int c_Loading = 30000;

}  // namespace Sorting

// Shares of the parent's rectangle.
namespace Anchor {

// The strip at the bottom of the screen that belongs to the banner ad.
inline constexpr float c_BannerShare = 0.06f;

inline constexpr Vec2 c_Center{0.5f, 0.5f};
inline constexpr Vec2 c_Left{0, 0.5f};
inline constexpr Vec2 c_Right{1, 0.5f};
inline constexpr Vec2 c_Top{0.5f, 1};
inline constexpr Vec2 c_TopLeft{0, 1};
inline constexpr Vec2 c_TopRight{1, 1};
inline constexpr Vec2 c_Bottom{0.5f, 0};
inline constexpr Vec2 c_AboveBanner{0.5f, c_BannerShare};

}  // namespace Anchor

namespace Theme {

inline constexpr float c_TitleSize = 76;
inline constexpr float c_ButtonTextSize = 68;
inline constexpr float c_BodySize = 50;
inline constexpr float c_SmallSize = 38;

inline constexpr float c_WindowWidth = 860;
inline constexpr float c_StackSpacing = 20;
inline constexpr Vec2 c_WideButton{580, 156};
inline constexpr Vec2 c_OfferButton{640, c_WideButton.y};
inline constexpr Vec2 c_SquareButton{116, 120};
inline constexpr Vec2 c_Pill{220, 76};

// The HUD's two rows, from the top of the screen, and its distance from the sides.
inline constexpr float c_FirstRow = -92;
inline constexpr float c_SecondRow = -222;
inline constexpr float c_Margin = 30;
// The health bar's height above the middle of the screen. It stands just below the board, which keeps its place
// around the middle whatever the screen's shape, so a tall screen shares its spare height above and below the two.
inline constexpr float c_HealthBarRow = -768;

inline constexpr Color c_Backdrop = Color::Hex(0x1C1266, 0.84f);
inline constexpr Color c_Sky = Color::Hex(0x8FD0FF);
inline constexpr Color c_Gold = Color::Hex(0xFFE575);
inline constexpr Color c_FadedInk = Color::Hex(0x8A7F6A);

}  // namespace Theme
