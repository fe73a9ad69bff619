/*
 * Looks a sprite up by name in the atlas plan, which owns it; the returned pointer leads into the
 * plan's map.
 */
#include "Engine/Assets/Sprite.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Assets/AtlasPlan.h"

const Sprite* Sprite::Load(const std::string& name) {
    const auto& pictures = AtlasPlan::Get().Pictures();
    const auto picture = pictures.find(name);
    if (picture == pictures.end()) throw std::runtime_error(fmt::format("There is no sprite named {}", name));
    return &picture->second.sprite;
}
