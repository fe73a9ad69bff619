#!/usr/bin/python3
"""Synthesise the game's sounds into assets/sounds/. Needs numpy and oggenc (vorbis-tools).

The same scripts give the same bytes. Run measure_sounds.py afterwards.
"""

import argparse
import subprocess
import zlib
from functools import partial

import numpy as np

from sounds import ASSET_DIR, battle, effects, menu
from sounds.dsp import RATE

CLIPS = {"Music": battle.render, "MainMusic": menu.render}
CLIPS.update({name: partial(effects.render, name) for name in effects.EFFECTS})

MUSIC_QUALITY = 4
EFFECT_QUALITY = 5


def encode(signal, path):
    if np.max(np.abs(signal)) >= 1:
        raise ValueError(f"{path.stem} exceeds full scale")
    stereo = signal.ndim == 2
    command = [
        "oggenc", "--quiet", "--raw", "--raw-bits=16", "--raw-endianness=0",
        f"--raw-rate={RATE}",
        f"--raw-chan={2 if stereo else 1}",
        f"--quality={MUSIC_QUALITY if stereo else EFFECT_QUALITY}",
        f"--serial={zlib.crc32(path.stem.encode()) >> 1}",
        f"--output={path}", "-",
    ]
    subprocess.run(command, input=np.round(signal * 32767).astype("<i2").tobytes(), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("clips", nargs="*", help="the clips to make (default: all)")
    names = parser.parse_args().clips or list(CLIPS)
    if unknown := [name for name in names if name not in CLIPS]:
        parser.error(f"no such clip: {', '.join(unknown)}")
    ASSET_DIR.mkdir(parents=True, exist_ok=True)
    for name in names:
        path = ASSET_DIR / f"{name}.ogg"
        encode(CLIPS[name](), path)
        print(f"{path.name:22}{path.stat().st_size:8} bytes")


if __name__ == "__main__":
    main()
