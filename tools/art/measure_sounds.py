#!/usr/bin/python3
"""Measure the decoded files of assets/sounds/, and fail if any clicks or clips.

Needs numpy and oggdec (vorbis-tools). Levels are dB below full scale; peaks, end
samples and steps are fractions of full scale.
"""

import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

from sounds import ASSET_DIR
from sounds.dsp import RATE, loudest_rms, rms, samples, to_db
from sounds.effects import EFFECTS

LOOPS = ("Music", "MainMusic")
SIEGE = (
    "SoldierJump1", "SoldierJump2", "SoldierJump3", "CastleHit1", "CastleHit2", "CastleHit3",
    "EnemyHit1", "EnemyHit2", "SoldierRunStart",
)

MAX_PEAK = 0.99
MAX_END_SAMPLE = 0.002
SIEGE_SECONDS = 4
SIEGE_TRIALS = 200
# The game restarts a clip at most every 0.05 s, which frames round up a little.
RESTART_GAP = (0.05, 0.07)


def decode(name):
    """A clip as (frames, channels)."""
    with tempfile.TemporaryDirectory() as folder:
        output = str(Path(folder) / "clip.wav")
        subprocess.run(["oggdec", "--quiet", "--output", output, ASSET_DIR / f"{name}.ogg"], check=True)
        with wave.open(output) as file:
            if file.getframerate() != RATE:
                sys.exit(f"{name} is not sampled at {RATE} Hz")
            data = np.frombuffer(file.readframes(file.getnframes()), "<i2")
            return data.reshape(-1, file.getnchannels()) / 32768


def peak(signal):
    return np.max(np.abs(signal))


def check_clips(clips):
    print(f"{'clip':17}{'ch':>3}{'seconds':>9}{'peak':>7}{'RMS':>7}{'50 ms':>7}{'first':>8}{'last':>8}")
    faults = []
    for name, clip in clips.items():
        first, last = peak(clip[0]), peak(clip[-1])
        print(
            f"{name:17}{clip.shape[1]:3}{len(clip) / RATE:9.2f}{peak(clip):7.3f}"
            f"{to_db(rms(clip)):7.1f}{to_db(loudest_rms(clip)):7.1f}{first:8.4f}{last:8.4f}"
        )
        if peak(clip) > MAX_PEAK:
            faults.append(f"{name} clips")
        if name not in LOOPS and max(first, last) > MAX_END_SAMPLE:
            faults.append(f"{name} clicks at an end")
    return faults


def check_seam(name, loop):
    """The step across the seam must hide among those of the 10 ms either side of it."""
    seam = peak(loop[0] - loop[-1])
    steps = np.max(np.abs(np.diff(loop, axis=0)), axis=1)
    near = samples(0.01)
    nearby = max(steps[:near].max(), steps[-near:].max())
    print(f"{name} seam: step {seam:.5f}; largest nearby {nearby:.5f}; mean of the loop {steps.mean():.5f}")
    return [f"{name} clicks at its seam"] if seam > 1.5 * nearby else []


def siege_peak(clips, random, in_step):
    """Every siege clip restarting as fast as it may, over the music, as the castle falls."""
    size = samples(SIEGE_SECONDS)

    def restarts():
        gaps = random.uniform(*RESTART_GAP, int(SIEGE_SECONDS / RESTART_GAP[0]))
        return [start for start in map(samples, np.cumsum(gaps)) if start < size]

    mix = clips["Music"][random.randint(len(clips["Music"]) - size) :][:size].copy()
    shared = restarts()
    plays = [(name, start) for name in SIEGE for start in (shared if in_step else restarts())]
    plays.append(("CastleExplosion", shared[random.randint(5, len(shared) // 2)]))
    for name, start in plays:
        clip = clips[name][: size - start]
        mix[start : start + len(clip)] += clip
    return peak(mix)


def check_siege(clips):
    faults = []
    random = np.random.RandomState(0)
    for label, in_step in (("on the same frames", True), ("scattered", False)):
        peaks = [siege_peak(clips, random, in_step) for _ in range(SIEGE_TRIALS)]
        print(f"Loudest siege, clips {label}: peak {max(peaks):.3f} (median {np.median(peaks):.3f})")
        if max(peaks) > MAX_PEAK:
            faults.append(f"the siege clips with its sounds {label}")
    return faults


def main():
    clips = {name: decode(name) for name in (*LOOPS, *EFFECTS)}
    faults = check_clips(clips)
    print()
    for name in LOOPS:
        faults += check_seam(name, clips[name])
    faults += check_siege(clips)
    for fault in faults:
        print(f"FAULT: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
