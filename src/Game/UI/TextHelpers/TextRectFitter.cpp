#include "Game/UI/TextHelpers/TextRectFitter.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Text/Utf8.h"

namespace {

constexpr float c_RoundingAllowance = 0.001f;

int LengthOf(std::string_view text) {
    constexpr char32_t c_LastSingleUnit = 0xFFFF;
    int length = 0;
    while (!text.empty()) length += TakeCharacter(text) > c_LastSingleUnit ? 2 : 1;
    return length;
}

}  // namespace

void TextRectFitter::OnCreated() {
    if (!m_Text) m_Text = Object().Require<Text>();
    m_RectTr = Object().Require<UIRect>();
}

void TextRectFitter::OnEnabled() {
    m_Text->m_Wraps = false;
    m_Text->m_Overflow = TextOverflow::Overflow;
    m_TextLength = LengthOf(m_Text->GetText());
    m_CharWidth = m_Text->PreferredSize("0").x + c_RoundingAllowance;
    Resize();
    m_Text->ForceLayout();
    Text::OnTextChanged.Subscribe(this, &TextRectFitter::ON_TEXT_CHANGED);
}

void TextRectFitter::OnDisabled() { Text::OnTextChanged.Unsubscribe(this); }

void TextRectFitter::Resize() {
    if (Canvas::IsRebuilding()) {
        StartSequence(ResizeAfterGraphicsRebuild());
    } else {
        m_RectTr->SetWidth(std::max(m_MinSize, m_CharWidth * static_cast<float>(m_TextLength) + m_Padding));
    }
}

Sequence TextRectFitter::ResizeAfterGraphicsRebuild() {
    co_await Until([] { return !Canvas::IsRebuilding(); });
    Resize();
}

void TextRectFitter::ON_TEXT_CHANGED(Text& obj) {
    if (m_Text != &obj) return;
    const int length = LengthOf(obj.GetText());
    if (std::exchange(m_TextLength, length) != length) Resize();
}
