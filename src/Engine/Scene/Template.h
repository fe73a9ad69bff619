// A named recipe for an object. Templates are cheap to copy, and two are equal when one is a copy of the other.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Scene/SceneObject.h"

class Template {
public:
    // Wires a new object, which already has the template's name and its parent.
    using Recipe = std::function<void(SceneObject&)>;

    Template() = default;
    Template(std::string name, Recipe recipe);

    explicit operator bool() const { return m_Shared != nullptr; }
    bool operator==(const Template&) const = default;

    // These throw on an empty template.
    const std::string& Name() const;
    // A new copy, wired completely before any of its creation steps runs.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    // A copy for reading only, made once; it takes no part in the scene.
    const SceneObject& Prototype() const;

private:
    struct Shared;
    Shared& Content() const;

    std::shared_ptr<Shared> m_Shared;
};

// A template whose root carries a T.
template <class T>
class TemplateOf : public Template {
public:
    using Template::Template;
    TemplateOf(Template untyped) : Template(std::move(untyped)) {}

    T& Instantiate(SceneObject* parent = nullptr) const {
        return Template::Instantiate(parent).template Require<T>();
    }
    const T& Prototype() const { return Template::Prototype().template Require<T>(); }
};
