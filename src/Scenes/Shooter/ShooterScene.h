// The scene of the shooter.
#pragma once

// To be called inside Scene::Build.
void BuildShooterScene();
