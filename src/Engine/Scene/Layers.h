// Every scene object lies on one of 32 layers; cameras and rays choose among them by mask.
#pragma once

#include <cstdint>

using LayerMask = uint32_t;

inline constexpr LayerMask c_AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }
