// One page of the gallery: exhibits on a canvas or on the grass, over a panel with a note and action buttons. All
// of it runs only while the page is open.
#pragma once

#include <string>

#include "Engine/Scene/Event.h"
#include "Engine/Text/Text.h"
#include "Game/Core/AttributeExtensions/ButtonAttribute.h"
#include "Game/Core/AttributeExtensions/CollectionWrapper.h"

class GalleryPage : public Component {
public:
    using Action = AttributeExtensions::ButtonAttribute;
    using ActionList = AttributeExtensions::CollectionWrapper<Action>;

    SceneObject& Overlay() const { return *m_Overlay; }
    // The page's object is the root of its world.
    SceneObject& World() const { return Object(); }

    // Two lines, broken by hand.
    void Describe(std::string_view note) { m_Note->SetText(note); }
    // Adds a button, whose object is named after the method.
    void Offer(const Action& action, Callback perform);
    // Shows the latest thing that an exhibit has told its host.
    void Report(std::string_view news) { m_News->SetText(news); }

    const ActionList& Actions() const { return m_Actions; }

    void OnAttached() override;
    void OnDisabled() override { OnLeft.Raise(); }

    Event<> OnLeft;

private:
    Ref<SceneObject> m_Overlay;
    Ref<SceneObject> m_Controls;
    Ref<SceneObject> m_LastRow;
    Ref<Text> m_Note;
    Ref<Text> m_News;
    ActionList m_Actions;
};
