#include "Scenes/Effects/CounterPerch.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Pelloran/Core/GridManager.h"

namespace {
// From the link's last cell: towards the middle of the board, and far enough up to be clear of the finger.
constexpr Vec3 c_Corner{0.5f, 0.4f, 1.5f};
}  // namespace

void CounterPerch::OnFrame() {
    // The counter puts its flame over the last cell whenever the link changes.
    ParticleSystem& flame = *m_Counter->m_Particles;
    const Vec3 cell = flame.Object().Position();
    if (cell == m_Perch) return;

    m_Perch = {cell.x + (cell.x > 0 ? -c_Corner.x : c_Corner.x), c_Corner.y, cell.z + c_Corner.z};
    // The tutorial's captions and the enemy's numbers lie beyond the board, whose middle is the world's.
    if (const auto board = GridManager::Instance()) {
        m_Perch.z = std::min(m_Perch.z, static_cast<float>(board->m_Size.y) / 2);
    }
    m_Counter->m_Text->Object().SetPosition(Camera::Main()->WorldToScreen(m_Perch));
    flame.Object().SetPosition(m_Perch);

    // Put out and lit anew, or what is already burning would stay behind.
    const bool isBurning = flame.IsPlaying();
    flame.SetEnabled(false);
    flame.SetEnabled(true);
    if (isBurning) flame.Play();
}
