/*
 * Each frame in which M is pressed queues one two-line toast of the default duration.
 */
#include "Game/Effects/InGameMessage/InGameMessageTest.h"

#include "Engine/Input/Input.h"
#include "Game/Effects/InGameMessage/InGameMessageManager.h"

void InGameMessageTest::OnFrame() {
    if (Input::WasKeyPressed('m')) InGameMessageManager::ShowMessage("Test Message Test Message \n Test Message");
}
