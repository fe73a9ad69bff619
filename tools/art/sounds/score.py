"""Notation and mixing for the music loops. Musical time is counted in eighth notes."""

import numpy as np

from . import dsp

# Chord: (bass root, bass fifth, close voicing around middle C).
CHORDS = {
    "C": ("C3", "G2", ("G3", "C4", "E4")),
    "Dm": ("D3", "A2", ("A3", "D4", "F4")),
    "Em": ("E2", "B2", ("G3", "B3", "E4")),
    "F": ("F2", "C3", ("A3", "C4", "F4")),
    "G": ("G2", "D3", ("G3", "B3", "D4")),
    "Am": ("A2", "E2", ("A3", "C4", "E4")),
}

# The file starts just ahead of the first downbeat, which keeps the seam out of an attack.
LEAD_IN = 0.02


class Loop:
    """A circular stereo mix: whatever rings past the end is heard at the start."""

    def __init__(self, bpm, eighths_per_bar, bars):
        self.eighth = 30 / bpm
        self.eighths_per_bar = eighths_per_bar
        size = dsp.samples(bars * eighths_per_bar * self.eighth)
        self._dry = np.zeros((size, 2))
        self._room_send = np.zeros(size)
        self._touch = np.random.RandomState(bpm)

    def add(self, bar, eighth, signal, gain, pan=0.0, room=1.0):
        """Place a sound, a little uneven in strength as a player would be. Pan is -1 to 1."""
        start = dsp.samples(LEAD_IN + (bar * self.eighths_per_bar + eighth) * self.eighth)
        where = (start + np.arange(len(signal))) % len(self._dry)
        signal = signal * gain * self._touch.uniform(0.9, 1.0)
        angle = (pan + 1) * np.pi / 4
        self._dry[where] += np.outer(signal, (np.cos(angle), np.sin(angle)))
        self._room_send[where] += room * signal

    def note(self, bar, eighth, voice, note, length, gain, octave=0, **placing):
        self.add(bar, eighth, voice(dsp.hz(note) * 2**octave, length * self.eighth), gain, **placing)

    def line(self, first_bar, bars, voice, gain, **placing):
        """Play bars written as "E5:2 r G5": notes or rests, one eighth long unless marked."""
        for bar, text in enumerate(bars, first_bar):
            eighth = 0
            for token in text.split():
                note, _, written = token.partition(":")
                length = float(written or 1)
                if note != "r":
                    accent = 1 if eighth % 2 == 0 else 0.85
                    self.note(bar, eighth, voice, note, 0.92 * length, gain * accent, **placing)
                eighth += length
            if eighth != self.eighths_per_bar:
                raise ValueError(f"bar {bar + 1} lasts {eighth} eighths: {text}")

    def render(self, level, room, room_seconds):
        """The finished loop, at an RMS level in dB below full scale."""
        wet = np.stack([dsp.circular_room(self._room_send, room_seconds, seed) for seed in (2, 4)], 1)
        mix = self._dry + room * wet
        return mix * dsp.from_db(level) / dsp.rms(mix)
