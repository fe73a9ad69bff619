"""Signal helpers. Times are seconds, frequencies hertz, and time runs along axis 0."""

import numpy as np

RATE = 44100

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(note):
    """The frequency of a natural note such as "A4"."""
    return 440.0 * 2 ** (int(note[1:]) - 4 + (_SEMITONES[note[0]] - 9) / 12)


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def from_db(decibels):
    return 10 ** (decibels / 20)


def to_db(amplitude):
    return 20 * np.log10(amplitude)


def rms(signal):
    return np.sqrt(np.mean(signal**2))


def loudest_rms(signal, window=0.05):
    """The RMS of the loudest stretch, which compares short clips with long ones fairly."""
    power = (signal**2).reshape(len(signal), -1).mean(axis=1)
    size = samples(window)
    energy = np.cumsum(np.pad(power, size))
    return np.sqrt(np.max(energy[size:] - energy[:-size]) / size)


def fade(signal, attack=0.002, release=0.02):
    """Ease a mono signal in from silence and out to silence."""

    def ramp(seconds):
        return np.sin(np.linspace(0, np.pi / 2, samples(seconds))) ** 2

    rise, fall = ramp(attack), ramp(release)[::-1]
    result = signal.copy()
    result[: len(rise)] *= rise
    result[len(result) - len(fall) :] *= fall
    return result


def phase_of(frequencies):
    """The running phase of an oscillator given one frequency per sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def glide(t, start, end, time):
    """A frequency that leaves `start` and settles on `end` with time constant `time`."""
    return end + (start - end) * np.exp(-t / time)


def band(signal, low, high):
    """A gentle band-pass. It is circular, so fade one-shots after filtering them."""
    f = np.fft.rfftfreq(len(signal), 1 / RATE)
    response = (f / low) ** 2 / np.sqrt((1 + (f / low) ** 4) * (1 + (f / high) ** 8))
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def noise(seconds, low, high, seed):
    """Band-limited noise of unit RMS; the same seed always gives the same noise."""
    coloured = band(np.random.RandomState(seed).standard_normal(samples(seconds)), low, high)
    return coloured / rms(coloured)


def swept_noise(seconds, start, end, seed):
    """A band of noise whose centre travels from `start` to `end`."""
    centres = np.geomspace(start, end, 8)
    position = np.linspace(0, len(centres) - 1, samples(seconds))
    return sum(
        noise(seconds, centre / 1.2, centre * 1.2, seed + i) * np.exp(-((position - i) ** 2))
        for i, centre in enumerate(centres)
    )


def layer(*parts):
    """Mix mono (start, gain, signal) parts into a signal just long enough to hold them."""
    result = np.zeros(max(samples(start) + len(signal) for start, _, signal in parts))
    for start, gain, signal in parts:
        result[samples(start) :][: len(signal)] += gain * signal
    return result


def circular_room(signal, seconds, seed):
    """The reverberation of a small warm room, its tail wrapped round to the start."""
    t = timeline(seconds)
    response = noise(seconds, 250, 2000, seed) * from_db(-60 * t / seconds)
    response += 0.5 * noise(seconds, 2000, 5500, seed + 1) * from_db(-120 * t / seconds)
    response = np.pad(fade(response, 0.01, 0.05), (samples(0.015), 0))
    size = len(signal)
    wet = np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(response, size), size)
    return wet * rms(signal) / rms(wet)


def with_room(signal, amount, seconds=0.6):
    """A one-shot with some room, lengthened by the audible part of the tail."""
    padded = np.pad(signal, (0, samples(seconds + 0.02)))
    mixed = padded + amount * circular_room(padded, seconds, seed=1)
    return mixed[: len(signal) + samples(seconds / 4)]
