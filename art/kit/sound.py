"""Mono sounds as numpy arrays: multiply for volume, `mix` to combine.

A pitch is hertz or a note such as "C#5" or "Bb3".
"""
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from . import files

RATE = 44100
WAVES = {"sine": lambda phase: np.sin(2 * np.pi * phase),
         "triangle": lambda phase: 4 * np.abs((phase - 0.25) % 1 - 0.5) - 1,
         "square": lambda phase: np.where(phase % 1 < 0.5, 1.0, -1.0),
         "saw": lambda phase: 2 * (phase % 1) - 1}


def times(seconds):
    """The time of every sample."""
    return np.arange(round(seconds * RATE)) / RATE


def hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    semitone = "C D EF G A B".index(pitch[0]) + pitch.count("#") - pitch.count("b")
    return 440 * 2 ** (int(pitch[-1]) - 4 + (semitone - 9) / 12)


def tone(pitch, seconds, wave="sine", to=None):
    """One of the `WAVES`, gliding to the pitch `to` if that is given."""
    pitches = np.geomspace(hertz(pitch), hertz(to or pitch), len(times(seconds)))
    return WAVES[wave](pitches.cumsum() / RATE)


def noise(seconds, seed=0):
    return np.random.RandomState(seed).uniform(-1, 1, len(times(seconds)))


def envelope(sound, attack=0.005, release=0.05):
    """Fades in and out over so many seconds."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / max(attack, 1e-9), 1) * np.minimum(t[::-1] / max(release, 1e-9), 1)


def decay(sound, half_life):
    """Dies away like something struck."""
    return envelope(sound * 0.5 ** (np.arange(len(sound)) / RATE / half_life), 0.001, 0.01)


def lowpass(sound, cutoff):
    return _filtered(sound, lambda f: 1 / np.hypot(1, (f / cutoff) ** 2))


def highpass(sound, cutoff):
    return _filtered(sound, lambda f: (f / cutoff) ** 2 / np.hypot(1, (f / cutoff) ** 2))


def bandpass(sound, low, high):
    return lowpass(highpass(sound, low), high)


def pluck(pitch, seconds=1):
    """A plucked string."""
    return _partials(pitch, seconds, [(n, 0.6 / n ** 1.3) for n in range(1, 10)])


def bell(pitch, seconds=1.2):
    """A small bell, or the tooth of a music box."""
    return _partials(pitch, seconds, [(1, 0.6), (2, 0.2), (2.76, 0.15), (5.4, 0.08), (8.93, 0.03)])


def click(pitch=1800, seconds=0.06):
    """A key or a ratchet; low and longer, a knock."""
    rattle = bandpass(noise(seconds), hertz(pitch) / 2, hertz(pitch) * 3)
    return decay(rattle + 0.5 * tone(pitch, seconds), seconds / 10)


def mix(*parts):
    """Adds up sounds, each alone or as (start seconds, sound)."""
    timed = [part if isinstance(part, tuple) else (0, part) for part in parts]
    placed = [np.pad(sound, (round(start * RATE), 0)) for start, sound in timed]
    length = max(map(len, placed))
    return sum(np.pad(sound, (0, length - len(sound))) for sound in placed)


def melody(notes, beat, voice=pluck):
    """Plays `voice(note)` every `beat` seconds: "C4 E4 - C4+G4" has a rest and a chord."""
    return mix(*((i * beat, voice(note)) for i, chord in enumerate(notes.split())
                 if chord != "-" for note in chord.split("+")))


def echo(sound, delay=0.11, feedback=0.3):
    return mix(*((i * delay, sound * feedback ** i) for i in range(5)))


def loop(sound, overlap=0.3):
    """Blends the end into the start, so that the sound repeats without a seam."""
    count = round(overlap * RATE)
    rise = np.linspace(0, 1, count)
    start = sound[:count] * np.sqrt(rise) + sound[-count:] * np.sqrt(1 - rise)
    return np.concatenate([start, sound[count:-count]])


def save(path, sound, peak=0.8):
    """Writes .ogg, .mp3 or .wav, with the loudest sample at `peak`."""
    samples = (sound * peak / np.abs(sound).max()).astype("<f4")
    with tempfile.NamedTemporaryFile(suffix=Path(path).suffix) as encoded:
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", str(RATE), "-i", "-", "-q:a", "3",
                        "-fflags", "+bitexact", "-flags", "+bitexact", encoded.name],
                       input=samples.tobytes(), check=True)
        files.write(path, encoded.read())


def _filtered(sound, gain):
    return np.fft.irfft(np.fft.rfft(sound) * gain(np.fft.rfftfreq(len(sound), 1 / RATE)), len(sound))


def _partials(pitch, seconds, partials):
    return sum(level * decay(tone(hertz(pitch) * ratio, seconds), seconds / 6 / ratio ** 0.6)
               for ratio, level in partials if hertz(pitch) * ratio < RATE / 2)
