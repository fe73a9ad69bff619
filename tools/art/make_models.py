#!/usr/bin/env python3
"""Writes the game's models to assets/models. Needs numpy; the same source gives the same files."""

import argparse
from pathlib import Path

from models import board, castles, commander, enemies, gltf, rewards, scenery, shooter, troops

FAMILIES = (troops, commander, enemies, castles, board, scenery, shooter, rewards)
OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "models"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the models to write (default: all of them)")
    names = parser.parse_args().names

    models = {model.name: model for family in FAMILIES for model in family.models()}
    unknown = [name for name in names if name not in models]
    if unknown:
        parser.error(f"no such model: {', '.join(unknown)}")

    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in names or models:
        (OUTPUT / f"{name}.glb").write_bytes(gltf.encode(models[name]))
        print(f"{name:20} {models[name].triangle_count():5} triangles")


if __name__ == "__main__":
    main()
