// Shows what a camera has drawn.
#pragma once

#include <memory>

#include "Engine/Canvas/Graphic.h"
#include "Engine/Render/RenderTexture.h"

class TextureImage : public Graphic {
public:
    void Draw(CanvasPainter& painter) override;

    std::shared_ptr<RenderTexture> m_Texture;
};
