// Outlined text in the world, centred on its object and turned towards the camera.
#pragma once

#include <string>
#include <string_view>

#include "Engine/Render/Drawable.h"
#include "Engine/Scene/Color.h"
#include "Engine/Text/Typesetter.h"

class WorldLabel : public Drawable {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);

    void Draw(View& view) override;

    // In the object's own units.
    float m_FontSize = 0.5f;
    Color m_Color = c_White;
    Color m_EdgeColor = Color::Hex(0x22264A);
    // As a share of the font size.
    float m_EdgeWidth = 0.1f;
    // Drawn this far towards the camera, to stand clear of the model that carries it.
    float m_Lift = 0;
    bool m_IsOnTop = false;

private:
    std::string m_Text;
    Typesetter m_Typesetter;
    bool m_HasNewText = false;
};
