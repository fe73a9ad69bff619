// Outlined text in the interface, centred on the height of its rectangle. It is UTF-8, and understands line breaks
// and <color=#RRGGBB>...</color>.
#pragma once

#include <string>
#include <string_view>

#include "Engine/Canvas/Graphic.h"
#include "Engine/Text/Typesetter.h"

class Text : public Graphic {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);

    // The size that a text in this style takes without wrapping, in canvas units.
    Vec2 PreferredSize(std::string_view text) const;
    // The size of the text as last laid out.
    Vec2 RenderedSize() const { return m_Typesetter.Size(); }

    // Lays the text out now instead of in the frame's layout step.
    void ForceLayout();
    // The layout, brought up to date.
    TextLayout& Layout();
    // For the runtime: lays out the running texts that have been set or enabled since the last frame.
    static void LayOutChanged();

    void OnEnabled() override;
    void Draw(CanvasPainter& painter) override;

    // After any text has been laid out with other content than before.
    static inline Event<Text&> OnTextChanged;
    // Each time this text's geometry has been made, before it is drawn; the vertices may be moved.
    Event<TextLayout&> OnPreRender;

    float m_FontSize = 48;
    TextAlignment m_Alignment = TextAlignment::Center;
    bool m_Wraps = false;
    TextOverflow m_Overflow = TextOverflow::Overflow;
    Color m_EdgeColor = Color::Hex(0x22264A);
    // As a share of the font size; 0 for none.
    float m_EdgeWidth = 0.09f;

private:
    Typesetter::Format CurrentFormat() const;
    void RequestLayout();

    std::string m_Text;
    Typesetter m_Typesetter;
    // Of the last layout; empty before the first.
    std::optional<Typesetter::Format> m_Format;
    bool m_HasNewText = false;
    bool m_AwaitsLayout = false;
};
