/*
 * Queues texts that were set or enabled and lays them out together once a frame. Changing a format
 * field such as m_FontSize queues nothing: Layout notices it by comparing formats, at the latest
 * when the text is drawn.
 */
#include "Engine/Text/Text.h"

#include "Engine/Canvas/CanvasPainter.h"
#include "Engine/Runtime.h"

namespace {

struct WaitingTexts {
    std::vector<Ref<Text>> texts;
};

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text = text;
    m_HasNewText = true;
    RequestLayout();
}

Vec2 Text::PreferredSize(std::string_view text) const {
    Typesetter measure;
    measure.Set(text, {.fontSize = m_FontSize});
    return measure.Size();
}

void Text::ForceLayout() {
    // The format is stored and the flag cleared before the events are raised, so a subscriber that
    // calls Layout gets this result instead of starting another layout.
    m_Format = CurrentFormat();
    m_Typesetter.Set(m_Text, *m_Format);
    const bool hasNewText = std::exchange(m_HasNewText, false);
    OnPreRender.Raise(m_Typesetter.Layout());
    if (hasNewText) OnTextChanged.Raise(*this);
}

TextLayout& Text::Layout() {
    if (m_HasNewText || m_Format != CurrentFormat()) ForceLayout();
    return m_Typesetter.Layout();
}

void Text::LayOutChanged() {
    auto& waiting = Runtime::System<WaitingTexts>().texts;
    // A subscriber may set more texts; those wait for the next frame, or for their drawing.
    const auto count = std::ssize(waiting);
    for (ptrdiff_t i = 0; i < count; ++i) {
        // Looked up afresh each time, since a subscriber that queues a text may make the vector
        // reallocate.
        Text* text = waiting.begin()[i].Get();
        if (!text) continue;
        // Cleared before the layout, so that a subscriber can queue this same text again.
        text->m_AwaitsLayout = false;
        if (text->IsRunning()) Guarded(text->Object().Name(), [&] { text->Layout(); });
    }
    waiting.erase(waiting.begin(), waiting.begin() + count);
}

void Text::OnEnabled() { RequestLayout(); }

void Text::Draw(CanvasPainter& painter) {
    Layout();
    m_Typesetter.ForEachQuad({m_Color, m_EdgeColor, m_EdgeWidth}, [&](const Quad& quad) { painter.Add(quad); });
}

Typesetter::Format Text::CurrentFormat() const {
    return {Rect().LocalBounds(), m_FontSize, m_Alignment, m_Wraps, m_Overflow};
}

void Text::RequestLayout() {
    if (IsRunning() && !std::exchange(m_AwaitsLayout, true))
        Runtime::System<WaitingTexts>().texts.emplace_back(this);
}
