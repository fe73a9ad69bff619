/*
 * Alpha is set to 0 before the object is activated, so the banner stays unseen until its user
 * fades it in.
 */
#include "Game/Effects/InGameLog/GameLogMessageBase.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Effects/MessageBoxSize.h"

void GameLogMessageBase::Initialize(std::string_view text) {
    m_gameLogCanvasGroup->m_Alpha = 0;
    m_gameLogText->SetText(text);
    m_gameLogRectTransform->SetSize(MessageBoxSize(*m_gameLogText, text));
    m_gameLogCanvasGroup->Object().SetActive(true);
}
