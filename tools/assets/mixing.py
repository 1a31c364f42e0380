"""What the sound and music builders share: running sox over samples, measuring them and closing loops."""

import math
import subprocess
import sys
from array import array
from pathlib import Path

RATE = 44100
PEAK_CEILING_DB = -1.0


class BuildError(Exception):
    """Something is wrong with the source file being built."""


def run(command, data=b""):
    """Runs a tool and returns what it wrote. The tools mostly exit with 0 on trouble, so any complaint is an error."""
    done = subprocess.run([str(word) for word in command], input=data, capture_output=True, check=False)
    if done.returncode != 0 or done.stderr:
        raise BuildError((done.stderr or done.stdout).decode(errors="replace").strip())
    return done.stdout


def _raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def generate(effects):
    """The mono samples that a chain of sox effects makes out of nothing."""
    return array("f", run(["sox", "-R", "-r", RATE, "-n", *_raw(1), *effects]))


def process(samples, effects, channels=1):
    return array("f", run(["sox", "-R", *_raw(channels), *_raw(channels), *effects], samples.tobytes()))


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    highest = max(max(samples, default=0), -min(samples, default=0))
    if highest == 0:
        raise BuildError("this is silent")
    return highest


def with_peak(samples, decibels):
    gain = amplitude(decibels) / peak(samples)
    return array("f", [sample * gain for sample in samples])


def add(mix, samples, start=0, gain=1.0):
    """Mixes samples in from index `start`, lengthening the mix as needed."""
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = array("f", [old + new * gain for old, new in zip(mix[start:end], samples)])


def close_loop(samples, seconds, effects, channels=1):
    """Wraps what rings on after `seconds` onto the start, and applies the effects as if the loop had always played."""
    length = round(seconds * RATE) * channels
    loop = array("f", [0.0]) * length
    for start in range(0, len(samples), length):
        add(loop, samples[start : start + length])
    return process(loop * 3, effects, channels)[length : 2 * length]


def loudness(samples, window, channels=1):
    """The level in dB of the loudest `window` seconds, weighted like the ear: deep bass counts less, treble more."""
    heard = process(samples, "vol 0.5 highpass 80 treble 4 1500".split(), channels)
    steps = 10
    step = round(window * RATE / steps) * channels
    energies = [math.hypot(*heard[start : start + step]) ** 2 for start in range(0, len(heard), step)]
    loudest = max(sum(energies[first : first + steps]) for first in range(len(energies)))
    return 10 * math.log10(4 * loudest / (steps * step))


def write(path, samples, gain_db, channels=1):
    excess = 20 * math.log10(peak(samples)) + gain_db - PEAK_CEILING_DB
    if excess > 0:
        raise BuildError(f"its peaks are {excess:.1f} dB too high: lower its loudness or soften its attack")
    path.parent.mkdir(parents=True, exist_ok=True)
    run(["sox", "-R", "-D", *_raw(channels), "-b", 16, path, "gain", gain_db], samples.tobytes())


def main(build):
    """Calls `build` with the command line's paths. The first is the source, which any failure is blamed on."""
    paths = [Path(argument) for argument in sys.argv[1:]]
    try:
        build(*paths)
    except (BuildError, OSError) as error:
        sys.exit(f"{paths[0]}: {error}")
