"""Renders an ABC score as a stereo track that loops without a gap.

Usage: build_music.py SCORE.abc SOUND_FONT OUTPUT.wav
"""

import re
import tempfile
from array import array
from pathlib import Path

import mixing
from mixing import RATE, BuildError

CHANNELS = 2
LOUDNESS_DB = -21  # of the loudest three seconds; hits and blasts stand well above it
LOUDNESS_WINDOW = 3
SYNTH_SETTINGS = {
    "synth.gain": 0.25,
    "synth.dynamic-sample-loading": 1,
    "synth.lock-memory": 0,
    "synth.chorus.active": 0,  # its two sides cancel each other on a mono speaker
    "synth.reverb.room-size": 0.7,
    "synth.reverb.damp": 0.4,
    "synth.reverb.width": 0.9,
    "synth.reverb.level": 0.6,
}
# The dip around 3 kHz leaves room for the attacks of the effects; the compressor glues the band together.
MASTERING = "highpass 35 equalizer 3000 1o -2 treble 3 7000 gain -n -6 compand 0.01,0.15 6:-60,-60,-24,-24,0,-12"


def compile_score(score, midi):
    report = mixing.run(["abc2midi", score, "-o", midi]).decode()
    if complaints := re.findall(r"^.*(?:error|warning).*$", report, re.IGNORECASE | re.MULTILINE):
        raise BuildError("\n".join(complaints))


def seconds_of(midi):
    """The length of a tune of one tempo, to the nearest beat: the last note is let go a little early."""
    listing = mixing.run(["mftext", midi]).decode(errors="replace")
    ticks_per_beat = int(re.search(r"division=(\d+)", listing)[1])
    microseconds_per_beat = int(re.search(r"quarter-note=(\d+)", listing)[1])
    last_tick = max(map(int, re.findall(r"Time=(\d+)", listing)))
    return round(last_tick / ticks_per_beat) * microseconds_per_beat / 1e6


def synthesise(midi, sound_font, raw):
    settings = [word for name, value in SYNTH_SETTINGS.items() for word in ("-o", f"{name}={value}")]
    mixing.run(["fluidsynth", "-niq", *settings, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw, sound_font, midi])
    return array("f", raw.read_bytes())


def build(score, sound_font, output):
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder, "score.mid")
        compile_score(score, midi)
        seconds = seconds_of(midi)
        samples = synthesise(midi, sound_font, Path(folder, "score.raw"))
    samples = mixing.close_loop(samples, seconds, MASTERING.split(), CHANNELS)
    mixing.write(output, samples, LOUDNESS_DB - mixing.loudness(samples, LOUDNESS_WINDOW, CHANNELS), CHANNELS)


if __name__ == "__main__":
    mixing.main(build)
