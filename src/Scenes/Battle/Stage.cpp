/*
 * Adds a text label as a child object, placed in the parent's own space, and hands it back.
 */
#include "Scenes/Battle/Stage.h"

WorldLabel& Stage::AddLabel(SceneObject& parent, std::string_view text, Vec3 position, float fontSize) {
    SceneObject& object = parent.AddChild("Label");
    object.SetLocalPosition(position);
    auto& label = object.Add<WorldLabel>();
    label.SetText(text);
    label.m_FontSize = fontSize;
    return label;
}
