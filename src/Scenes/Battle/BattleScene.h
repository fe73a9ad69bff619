// The scene of the link battle.
#pragma once

// To be called inside Scene::Build; see OpenScene.
void BuildBattleScene();
