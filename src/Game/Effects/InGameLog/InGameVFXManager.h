// Offers pooled effects for the interface: a burst of coins into the money display, a hit burst and banners. It
// belongs on a canvas. The key A shows a test banner.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Game/Core/Pooling/PoolScript.h"
#include "Game/Effects/InGameLog/GameLogMessageBase.h"

namespace Structs {

struct SpriteWithName {
    std::string Name;
    const ::Sprite* Sprite = nullptr;
};

}  // namespace Structs

namespace Velmora::InGameVFX {

class InGameVFXManager : public Component {
public:
    static Ref<InGameVFXManager> Instance();

    void CallFloatingVFX(int objectCount, float waitSeconds, Vec3 spawnPos);
    void PlayHitBurstParticle(Vec3 pos);
    void ShowSimpleGameLog(std::string_view text, float showTime, bool isFail);
    // Throws when `spriteWithNames` has no sprite of that name.
    void ShowGameLogWithIcon(std::string_view text, std::string_view spriteName, float showTime);
    void Show(GameLogMessageBase& gameLogMessage, float showTime);

    void OnEnabled() override;
    void OnFrame() override;

    // For every coin of a burst that lands.
    static inline Event<> OnObjectGotTarget;

    std::vector<Structs::SpriteWithName> spriteWithNames;
    std::vector<Template> m_ObjectsToAddPool;
    Ref<SceneObject> m_MoneyUIPos;

private:
    static PoolScript& m_Pool() { return *PoolScript::Instance(); }
    SceneObject& TakeBanner(const std::string& name, Vec2 size);
};

}  // namespace Velmora::InGameVFX
