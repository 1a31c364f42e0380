"""Renders one sound recipe (see assets/sounds/README.md).

Usage: build_sound.py RECIPE BLOCKS OUTPUT.wav
"""

import random
import re
from array import array

import mixing
from mixing import RATE, BuildError

LOUDNESS_WINDOW = 0.1
WORKING_PEAK_DB = -12  # sox clips between effects, so they get room to boost
TAIL_FLOOR_DB = -50
FADE_OUT_SECONDS = 0.01
SCATTER_PITCHES = 7


def statements(path):
    """Yields the number and text of each line, without comments and blank lines."""
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if text := line.partition("#")[0].strip():
            yield number, text


class Blocks:
    """The named effect chains that recipes share."""

    CALL = re.compile(r"(\w+)\(([^()]*)\)")
    PARAMETER = re.compile(r"\{(\w+)(?:\*([\d.]+))?\}")

    def __init__(self, path):
        self.blocks = {}
        for number, text in statements(path):
            head, _, body = text.partition("=")
            call = self.CALL.fullmatch(head.strip())
            if not call or not body:
                raise BuildError(f"{path}, line {number}: expected 'name(parameters) = effects'")
            self.blocks[call[1]] = (self._list(call[2]), body)

    def expand(self, chain):
        """The chain with every block replaced by plain sox effects."""
        return self.CALL.sub(self._expand_call, chain)

    def _expand_call(self, call):
        if call[1] not in self.blocks:
            raise BuildError(f"there is no block '{call[1]}'")
        names, body = self.blocks[call[1]]
        arguments = self._list(call[2])
        if len(arguments) != len(names):
            raise BuildError(f"'{call[1]}' takes ({', '.join(names)})")
        values = dict(zip(names, map(float, arguments)))
        return self.expand(self.PARAMETER.sub(lambda use: f"{values[use[1]] * float(use[2] or 1):g}", body))

    @staticmethod
    def _list(text):
        return text.replace(",", " ").split()


class Sound:
    """A mix that grows as its recipe is read."""

    def __init__(self, name, blocks):
        self.blocks = blocks
        self.random = random.Random(name)
        self.mix = array("f")
        self.finish = []
        self.loudness = None
        self.loop_seconds = None

    def read(self, statement):
        match self.blocks.expand(statement).split():
            case ["loudness", decibels]:
                self.loudness = float(decibels)
            case ["loop", seconds]:
                self.loop_seconds = float(seconds)
            case ["at", times, decibels, *effects]:
                layer = self._layer(effects)
                for time in times.split(","):
                    self._place(layer, float(time), float(decibels))
            case ["scatter", count, times, decibels, *effects]:
                self._scatter(self._layer(effects), int(count), self._range(times), self._range(decibels))
            case ["finish", *effects]:
                self.finish += effects
            case _:
                raise BuildError("expected loudness, loop, at, scatter or finish")

    def write(self, path):
        if self.loudness is None:
            raise BuildError("it has no loudness")
        samples = mixing.with_peak(self.mix, WORKING_PEAK_DB)
        finish = [*self.finish, "highpass", 25]
        if self.loop_seconds:
            samples = mixing.close_loop(samples, self.loop_seconds, finish)
        else:
            samples = self._without_silent_tail(mixing.process(samples, finish))
        mixing.write(path, samples, self.loudness - mixing.loudness(samples, LOUDNESS_WINDOW))

    def _layer(self, effects):
        # Repeatable noise is the same noise every time, and layers of it would ring against each other. Throwing a
        # stretch away first gives each layer its own.
        fresh_noise = ["synth", "whitenoise", "trim", round(self.random.random() * 8, 2)]
        return mixing.with_peak(mixing.generate(fresh_noise + effects), WORKING_PEAK_DB)

    def _place(self, layer, seconds, decibels):
        mixing.add(self.mix, layer, round(seconds * RATE), mixing.amplitude(decibels))

    def _scatter(self, layer, count, times, decibels):
        speeds = [2 ** (self.random.random() - 0.5) for _ in range(SCATTER_PITCHES)]
        pitched = [mixing.process(layer, ["speed", speed]) for speed in speeds]
        for index in range(count):
            along = (index + self.random.random()) / count
            gain = decibels[0] + (decibels[1] - decibels[0]) * along - 6 * self.random.random()
            copy = pitched[int(self.random.random() * len(pitched))]
            self._place(copy, times[0] + (times[1] - times[0]) * along, gain)

    @staticmethod
    def _range(text):
        first, last = text.split("..")
        return float(first), float(last)

    @staticmethod
    def _without_silent_tail(samples):
        floor = mixing.peak(samples) * mixing.amplitude(TAIL_FLOOR_DB)
        end = next(index for index in reversed(range(len(samples))) if abs(samples[index]) > floor) + 1
        return mixing.process(samples[:end], ["fade", "h", 0, f"{end}s", FADE_OUT_SECONDS])


def build(recipe, blocks, output):
    sound = Sound(recipe.stem, Blocks(blocks))
    for number, statement in statements(recipe):
        try:
            sound.read(statement)
        except (BuildError, KeyError, ValueError) as error:
            raise BuildError(f"line {number}: {error}") from error
    sound.write(output)


if __name__ == "__main__":
    mixing.main(build)
