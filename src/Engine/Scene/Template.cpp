/*
 * Gives copies of a template one shared record, from which objects are built on demand and a
 * single prototype is built at first use.
 */
#include "Engine/Scene/Template.h"

#include <stdexcept>

#include "Engine/Scene/Scene.h"

struct Template::Shared {
    std::string name;
    Recipe recipe;
    Ref<SceneObject> prototype;
};

Template::Template(std::string name, Recipe recipe)
    : m_Shared(std::make_shared<Shared>(Shared{std::move(name), std::move(recipe), nullptr})) {}

Template::Shared& Template::Content() const {
    if (!m_Shared) throw std::logic_error("Used a template that is not set");
    return *m_Shared;
}

const std::string& Template::Name() const { return Content().name; }

SceneObject& Template::Instantiate(SceneObject* parent) const {
    const Shared& content = Content();
    Ref<SceneObject> copy;
    Scene::Build([&] {
        copy = SceneObject::Create(content.name, parent);
        content.recipe(*copy);
    });
    return *copy;
}

const SceneObject& Template::Prototype() const {
    // The prototype is cached in the shared record, so copies of this template reuse it. If
    // building throws, it stays null and the next call tries again.
    Shared& content = Content();
    if (!content.prototype) {
        content.prototype = Scene::Current().BuildPrototype([this]() -> SceneObject& { return Instantiate(); });
    }
    return *content.prototype;
}
