// Draws a draw list with OpenGL ES 3 into a frame of its own, whatever the size of the window. It needs the context
// of a Window for all of its life.
#pragma once

#include "Engine/Render/DrawList.h"
#include "Platform/Gl/MeshPainter.h"
#include "Platform/Gl/QuadPainter.h"
#include "Platform/Gl/StageBuffer.h"
#include "Platform/Screenshot.h"

class Renderer {
public:
    // Needs a runtime, for the atlas.
    Renderer();

    void Draw(const DrawList& list);
    // Copies the frame into the window's bottom left. For the frame after a resize, which was drawn at the old
    // size, the rest of the window is painted over.
    void CopyToWindow(Vec2i windowSize) const;
    // Returns when the device has done all that it was asked to, which a measurement has to wait for.
    void Finish() const;
    Screenshot Capture() const;

    // Of the last frame.
    const FrameCost& Cost() const { return m_Cost; }
    size_t RenderTextureCount() const { return m_Targets.Count(); }

private:
    void WarmUp();
    void DrawTextureViews(const DrawList& list);
    void DrawScreenViews(const DrawList& list);
    void DrawView(const View& view, const Light& light);
    void DrawInterface(const DrawList& list);

    MeshPainter m_Meshes;
    QuadPainter m_Quads;
    TargetPictures m_Targets;
    StageBuffer m_Stage;
    PictureBuffer m_Frame;
    FrameCost m_Cost;
};
