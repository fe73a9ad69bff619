// A real window and GL context that need no display.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

#include "Platform/Window.h"

class OffscreenWindow : public Window {
public:
    explicit OffscreenWindow(Vec2i size) : Window(ChooseOffscreenDriver(), size) { KeepLibrariesLoaded(); }

    // Also for a window made elsewhere, by a call before it is made and one after.

    // Returns the title, so that it can run before the window is made.
    static std::string ChooseOffscreenDriver() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return "Offscreen";
    }

    // Once the GL driver is unloaded, all that its globals held would be reported as leaked.
    static void KeepLibrariesLoaded() {
        std::vector<std::string> names;
        const auto note = [](dl_phdr_info* library, size_t, void* list) {
            static_cast<decltype(names)*>(list)->emplace_back(library->dlpi_name);
            return 0;
        };
        dl_iterate_phdr(note, &names);
        for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
};
