/*
 * Turns resource paths into files, text and templates. Resolve and LoadTemplate first refuse a
 * path that leaves the assets folder, and Read gets the same check through Resolve.
 * SetTemplateLoader has to run before LoadTemplate, which otherwise finds no loader and throws.
 */
#include "Engine/Assets/Assets.h"

#include <stdexcept>

#include "Engine/Runtime.h"
#include "Engine/Storage/Files.h"

namespace {

struct TemplateLibrary {
    std::function<Template(const std::string&)> loader;
    std::map<std::string, Template> loaded;
};

void RequireInsideAssets(const std::string& resourcePath) {
    // Normalising first brings hidden steps to the front: "a/../../b" becomes "../b", so testing
    // the first part is enough.
    const auto path = std::filesystem::path(resourcePath).lexically_normal();
    if (path.empty() || path.has_root_path() || *path.begin() == ".." ||
        resourcePath.find('\0') != std::string::npos) {
        throw std::invalid_argument(fmt::format("The resource path \"{}\" leaves the assets", resourcePath));
    }
}

}  // namespace

std::filesystem::path Assets::Resolve(const std::string& resourcePath) {
    RequireInsideAssets(resourcePath);
    return Runtime::Current().Settings().assetsFolder / std::filesystem::path(resourcePath).lexically_normal();
}

std::string Assets::Read(const std::string& resourcePath) {
    const auto path = Resolve(resourcePath);
    try {
        return ReadWholeFile(path);
    } catch (const std::runtime_error& error) {
        // Existence is looked at after the failure, to choose the message; the error code keeps
        // exists from throwing its own.
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) {
            throw std::runtime_error(fmt::format("The asset {} is missing", resourcePath));
        }
        throw std::runtime_error(fmt::format("The asset {} cannot be read: {}", resourcePath, error.what()));
    }
}

void Assets::SetTemplateLoader(std::function<Template(const std::string&)> loader) {
    // A new loader also empties the store, so templates from the former one are not returned
    // again.
    Runtime::System<TemplateLibrary>() = {std::move(loader), {}};
}

Template Assets::LoadTemplate(const std::string& resourcePath) {
    RequireInsideAssets(resourcePath);
    auto& library = Runtime::System<TemplateLibrary>();
    // A failed load leaves an empty entry, so the next call tries again.
    Template& known = library.loaded[resourcePath];
    if (!known && library.loader) known = library.loader(resourcePath);
    if (!known) throw std::runtime_error(fmt::format("There is no template at {}", resourcePath));
    return known;
}
