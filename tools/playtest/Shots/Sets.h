// The sets of pictures. Each plays by touches, and throws when it stalls or cannot get a picture.
#pragma once

#include "playtest/Shots/Album.h"

void ShootScreens(Album& album);
// The phases of a move, and a strip of one move's frames.
void ShootMove(Album& album);
// The smallest and the largest board.
void ShootBoards(Album& album);
void ShootShooter(Album& album);
void ShootGallery(Album& album);
// How each level of both modes begins.
void ShootLevels(Album& album);
