// Finds the game's content by resource path: a path relative to the assets folder, with '/' between its parts.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/Scene/Template.h"

namespace Assets {

// Throws std::invalid_argument for a path that would leave the assets.
std::filesystem::path Resolve(const std::string& resourcePath);
// The whole file. Throws std::runtime_error, naming the resource, when it cannot be read or is not a plain file (a
// folder, a pipe, a device), which is never waited on.
std::string Read(const std::string& resourcePath);

// The scene says how a resource becomes a template. The loader throws when it cannot make one.
void SetTemplateLoader(std::function<Template(const std::string& resourcePath)> loader);
// Loads once per run. Throws for a path that leaves the assets or that names no template.
Template LoadTemplate(const std::string& resourcePath);

// The T that `load()` returns for a resource, loaded once and kept, unchanging, until the process ends.
template <class T, class Load>
const T& Cached(const std::string& resourcePath, Load load) {
    static std::map<std::string, std::unique_ptr<const T>> s_Loaded;
    auto& asset = s_Loaded[resourcePath];
    if (!asset) asset = std::make_unique<const T>(load());
    return *asset;
}

}  // namespace Assets
