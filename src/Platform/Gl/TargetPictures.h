// The pictures behind the render textures. A picture whose texture has died serves the next new texture of the
// same frame, or is freed.
#pragma once

#include <vector>

#include "Engine/Render/RenderTexture.h"
#include "Platform/Gl/PictureBuffer.h"

class TargetPictures {
public:
    // From here on every texture counts as clear until it is drawn into.
    void BeginFrame();
    const PictureBuffer& ToDrawInto(const RenderTexture& texture);
    // Null for a texture that is clear.
    const PictureBuffer* ToShow(const RenderTexture& texture) const;
    void FreeUnused();

    size_t Count() const { return m_Entries.size(); }

private:
    struct Entry {
        Ref<const RenderTexture> texture;
        PictureBuffer picture;
        bool isDrawn = false;
    };

    std::vector<Entry> m_Entries;
};
