// Owns something that SDL has made. For source files only, so that no user of this layer needs SDL's headers.
#pragma once

#include <memory>

#include <SDL.h>

template <auto Free>
struct SdlDeleter {
    void operator()(auto* thing) const { Free(thing); }
};

template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;

using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using StringPointer = SdlPointer<char, SDL_free>;
