/*
 * Gives the target a random colour, announces it on its first frame, and reports the first ball
 * that touches it. Contacts with other layers leave it unhit, and m_IsHit keeps a second ball from
 * being reported.
 */
#include "Game/ShooterGame/ShooterGameTarget.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Scene/Random.h"
#include "Game/ShooterGame/ShooterGameShooter.h"

void ShooterGameTarget::OnFirstFrame() {
    if (auto* renderer = Object().GetInChildren<ModelRenderer>()) renderer->SetMaterial({Random::AnyColor()});
    OnInitialized.Raise(Object());
}

void ShooterGameTarget::OnContact(const Contact& contact) {
    if (m_IsHit || contact.other->Object().Layer() != ShooterGameShooter::c_BallLayer) return;
    OnHit.Raise(Object(), contact.point);
    m_IsHit = true;
}
