#include "Engine/Assets/Assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Engine/Runtime.h"

namespace {

struct TemplateLibrary {
    std::function<Template(const std::string&)> loader;
    std::map<std::string, Template> loaded;
};

void RequireInsideAssets(const std::string& resourcePath) {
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
    std::ifstream file(path, std::ios::binary);
    if (!file || !std::filesystem::is_regular_file(path)) {
        throw std::runtime_error(fmt::format("The asset {} is missing", resourcePath));
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void Assets::SetTemplateLoader(std::function<Template(const std::string&)> loader) {
    Runtime::System<TemplateLibrary>() = {std::move(loader), {}};
}

Template Assets::LoadTemplate(const std::string& resourcePath) {
    RequireInsideAssets(resourcePath);
    auto& library = Runtime::System<TemplateLibrary>();
    Template& known = library.loaded[resourcePath];
    if (!known && library.loader) known = library.loader(resourcePath);
    if (!known) throw std::runtime_error(fmt::format("There is no template at {}", resourcePath));
    return known;
}
