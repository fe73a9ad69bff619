"""The game's models, built from simple shapes.

Everything is authored in game space: x right, y up, z away from the player, one unit to a board
cell, angles in degrees. `mesh`, `shapes`, `model` and `gltf` are the toolkit; `palette`, `figures`
and `flags` are shared parts; every other module is a family with a `models()` generator.
"""
