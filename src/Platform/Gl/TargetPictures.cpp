/*
 * Entries outlive their textures until FreeUnused, so that a new texture can take over a dead
 * one's picture instead of allocating.
 */
#include "Platform/Gl/TargetPictures.h"

void TargetPictures::BeginFrame() {
    for (Entry& entry : m_Entries) entry.isDrawn = false;
}

// Prefers the texture's own entry, then one whose texture has died, then a new one. The reference
// lasts only until entries are next added or erased.
const PictureBuffer& TargetPictures::ToDrawInto(const RenderTexture& texture) {
    auto entry = std::ranges::find_if(m_Entries, [&](const Entry& each) { return each.texture == &texture; });
    if (entry == m_Entries.end()) {
        entry = std::ranges::find_if(m_Entries, [](const Entry& each) { return !each.texture; });
    }
    if (entry == m_Entries.end()) entry = m_Entries.emplace(entry);

    entry->texture = texture;
    entry->picture.Resize(texture.size);
    entry->isDrawn = true;
    return entry->picture;
}

const PictureBuffer* TargetPictures::ToShow(const RenderTexture& texture) const {
    for (const Entry& entry : m_Entries) {
        if (entry.isDrawn && entry.texture == &texture) return &entry.picture;
    }
    return nullptr;
}

void TargetPictures::FreeUnused() {
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.texture; });
}
