"""The toy band. Every voice returns a mono signal that starts and ends in silence.

Pitched voices take (frequency, seconds). They are sums of sines that stop at
HIGHEST_PARTIAL, so nothing aliases and nothing is shrill.
"""

import numpy as np

from .dsp import fade, glide, noise, phase_of, timeline

HIGHEST_PARTIAL = 7000


def struck(frequency, seconds, modes, attack=0.002):
    """A ringing body, its modes given as (frequency ratio, gain, decay time)."""
    t = timeline(seconds)
    tone = sum(
        gain * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / decay)
        for ratio, gain, decay in modes
        if frequency * ratio < HIGHEST_PARTIAL
    )
    return fade(tone, attack, min(seconds / 3, 0.15))


def marimba(frequency, seconds):
    decay = 0.2 * (523 / frequency) ** 0.5
    modes = [(1, 1, decay), (2, 0.1, decay / 2), (4, 0.3, decay / 4), (9.2, 0.05, 0.012)]
    return struck(frequency, seconds + 0.25, modes)


def bell(frequency, seconds):
    """A music-box tine that has nearly died away after `seconds`."""
    decay = seconds / 3.5
    modes = [(1, 1, decay), (2, 0.22, decay / 2), (3, 0.09, decay / 3), (5.4, 0.07, 0.025)]
    return struck(frequency, seconds, modes)


def music_box(frequency, seconds):
    return bell(frequency, seconds + 0.9)


def pluck(frequency, seconds):
    """A nylon string, plucked a fifth of the way along and damped after `seconds`."""
    modes = [(n, np.sin(n * np.pi / 5) / n**1.4, 0.4 / n**0.9) for n in range(1, 13)]
    return struck(frequency, seconds + 0.06, modes, attack=0.003)


def bass(frequency, seconds):
    """A round plucked bass with enough overtones to be heard on a phone."""
    gains = [1, 0.7, 0.42, 0.25, 0.13, 0.07]
    modes = [(n, gain, 0.5 / n**0.6) for n, gain in enumerate(gains, 1)]
    return struck(frequency, seconds, modes, attack=0.006)


def _breath_phase(frequency, t, scoop):
    """A blown note slides up into tune and gains vibrato as it is held."""
    vibrato = 0.004 * np.sin(2 * np.pi * 5.3 * t) * np.clip((t - 0.12) / 0.25, 0, 1)
    return phase_of(frequency * (1 + vibrato - scoop * np.exp(-t / 0.02)))


def ocarina(frequency, seconds):
    t = timeline(seconds + 0.04)
    phase = _breath_phase(frequency, t, scoop=0.012)
    tone = np.sin(phase) + 0.16 * np.sin(2 * phase) + 0.08 * np.sin(3 * phase)
    tone += 0.015 * noise(seconds + 0.04, frequency, 3 * frequency, seed=int(frequency))
    return fade(tone * (0.7 + 0.3 * np.exp(-t / 0.3)), 0.025, 0.08)


def horn(frequency, seconds):
    """A soft toy trumpet, brightest just after the attack."""
    t = timeline(seconds + 0.04)
    phase = _breath_phase(frequency, t, scoop=0.03)
    brightness = (1 - np.exp(-t / 0.018)) * (0.48 + 0.22 * np.exp(-t / 0.2))
    count = min(10, int(HIGHEST_PARTIAL / frequency))
    tone = sum(brightness ** (n - 1) * np.sin(n * phase) for n in range(1, count + 1))
    return fade(0.7 * tone * (0.6 + 0.4 * np.exp(-t / 0.25)), 0.015, min(0.3, seconds / 2))


def pad(frequency, seconds):
    """A quiet reed organ that swells in behind the tune."""
    t = timeline(seconds + 0.3)
    tone = sum(
        gain * np.sin(2 * np.pi * frequency * detune * n * t) / n**2
        for detune, gain in ((1, 0.6), (0.997, 0.2), (1.003, 0.2))
        for n in range(1, 5)
    )
    return fade(tone, 0.25, 0.4)


def woodblock(frequency, seconds=0.09):
    modes = [(1, 1, 0.02), (2.4, 0.4, 0.009), (3.9, 0.15, 0.005)]
    return struck(frequency, seconds, modes, attack=0.001)


def drum(frequency, seconds):
    """A skin that drops onto its pitch."""
    t = timeline(seconds)
    phase = phase_of(glide(t, 2.2 * frequency, frequency, 0.014))
    tone = np.sin(phase) + 0.35 * np.sin(2 * phase) * np.exp(-5 * t / seconds)
    return fade(tone * np.exp(-4.5 * t / seconds), 0.002, seconds / 3)


def puff(seconds, low, high, seed, attack=0.002):
    """A burst of noise that dies away."""
    envelope = np.exp(-4.5 * timeline(seconds) / seconds)
    return fade(0.4 * noise(seconds, low, high, seed) * envelope, attack, seconds / 3)


def snare(seed):
    return puff(0.13, 900, 4500, seed) + 0.5 * drum(196, 0.13)


def shaker(seed):
    return puff(0.08, 4000, 7500, seed, attack=0.012)
