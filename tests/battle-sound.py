#!/usr/bin/env python3
"""Records battles as a player hears them and measures the recordings with SoX.

    tests/battle-sound.py BUILD [--keep DIR] [--battle NAME] [--seconds N] [--quick]

The driver's `listen` verb plays a battle in real time with the sound device open. The device is OpenAL's wave-file
output, set up through a configuration file of its own (ALSOFT_CONF), which writes what the mixer makes, as floats, so
that a sum past full scale shows as a peak above 0 dBFS instead of being cut off. Three recordings:

    timing     music 0, effects 10: every hit, plant, entry and fall to ash that the driver saw is heard within two
               frames
    loudest    music 10, effects 10, the battle at its fastest: the peaks stay below 0 dBFS however many sounds
               overlap
    silent     music 0, effects 0: from the moment the game starts again with those settings, the recording is all
               zeros (before it, the menu's music is heard while the volumes are turned down)

--quick makes only the last two, and shorter. Each prints its figures; the status is 1 when a fact does not hold.
Needs the Debian packages python3, sox and libopenal1.
"""

import argparse
import math
import os
import re
import subprocess
import sys
import tempfile
from array import array
from pathlib import Path

RATE = 44100
FRAME = 1 / 60
# A sound may start up to two frames from the frame in which the driver saw its cause.
TOLERANCE = 2 * FRAME
# The device mixes in blocks of this many samples, so an onset may also lie one block early.
BLOCK = 256
HOP = 44  # about a millisecond
# An onset: the next 3 ms are this much louder than the 30 ms before, and loud enough to hear.
RISE_DB, AUDIBLE_DB = 9, -60
TREBLE = 2000
EVENTS = ("hit", "plant", "enter", "ash")
BUSY_SECONDS = 1
# The fastest battle setting crowds the most sounds together.
FASTEST = 40

CONFIG = """[general]
drivers = wave
channels = stereo
sample-type = float32
frequency = {rate}
period_size = {block}
hrtf = false
output-limiter = false

[wave]
file = {file}
"""


def record(build, folder, name, battle, music, effects, seconds, speed=10):
    """Plays the battle into NAME.wav and returns the driver's lines."""
    wav = folder / f"{name}.wav"
    config = folder / f"{name}.conf"
    config.write_text(CONFIG.format(rate=RATE, block=BLOCK, file=wav))
    command = [build / "bin" / "mirefold-drive", "listen", "--battle", battle, "--music-volume", music,
               "--sfx-volume", effects, "--battle-speed", speed, "--seconds", seconds]
    # The sound library reads this configuration last, and no user's own.
    environment = os.environ | {"ALSOFT_CONF": str(config), "ALSOFT_DRIVERS": "wave", "HOME": str(folder),
                                "XDG_CONFIG_HOME": str(folder), "XDG_CONFIG_DIRS": str(folder)}
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True, env=environment)
    if result.returncode != 0 or not wav.exists():
        sys.exit(f"{name}: the driver failed\n{result.stdout}{result.stderr}")
    return wav, result.stdout.splitlines()


def stats(wav, *part):
    """Peak and largest sample of the recording, or of a part of it given as SoX's trim does."""
    out = subprocess.run(["sox", wav, "-n", *(["trim", *map(str, part)] if part else []), "stats"],
                         capture_output=True, text=True).stderr
    value = re.search(r"Pk lev dB\s+(\S+)", out)[1]
    return {"peak": -math.inf if value == "-inf" else float(value),
            "max": max(abs(float(re.search(r"Min level\s+(\S+)", out)[1])),
                       float(re.search(r"Max level\s+(\S+)", out)[1])),
            "seconds": float(re.search(r"Length s\s+(\S+)", out)[1])}


def loudness_per_hop(wav, *effects):
    """The energy of each millisecond, both channels together, after SoX's effects."""
    raw = subprocess.run(["sox", wav, "-t", "f32", "-c", "1", "-", *map(str, effects)], capture_output=True,
                         check=True).stdout
    data = array("f", raw)
    return [sum(x * x for x in data[i:i + HOP]) / HOP for i in range(0, len(data) - HOP, HOP)]


def onsets(energy):
    """The hops at which a sound starts."""
    def level(first, count):
        part = energy[max(first, 0):first + count]
        return 10 * math.log10(max(sum(part) / max(len(part), 1), 1e-14))
    found = []
    for hop in range(30, len(energy) - 3):
        after = level(hop, 3)
        if after > AUDIBLE_DB and after - level(hop - 30, 30) > RISE_DB:
            if not found or hop - found[-1] > 10:
                found.append(hop)
    return [hop * HOP / RATE for hop in found]


def ready(lines):
    """When the game had started again with the volumes set."""
    return next(float(line.split()[0]) for line in lines if line.endswith(" ready"))


def events(lines):
    seen = []
    for line in lines:
        words = line.split()
        if len(words) >= 2 and words[1] in EVENTS:
            seen.append((float(words[0]), words[1], " ".join(words[2:])))
    return seen


def check_timing(wav, lines):
    # A crackle that starts over a low rumble stands out in the treble alone.
    treble = loudness_per_hop(wav, "highpass", TREBLE, "highpass", TREBLE)
    heard = sorted(onsets(loudness_per_hop(wav)) + onsets(treble))
    faults, offsets = [], {kind: [] for kind in EVENTS}
    for seconds, kind, card in events(lines):
        near = [onset - seconds for onset in heard if -TOLERANCE - BLOCK / RATE <= onset - seconds <= TOLERANCE]
        if not near:
            closest = min(heard, key=lambda onset: abs(onset - seconds), default=math.inf)
            faults.append(f"{kind} {card} at {seconds:.3f} s: no sound starts within two frames "
                          f"(the nearest at {closest:.3f} s)")
        else:
            offsets[kind].append(min(near, key=abs))
    for kind, found in offsets.items():
        if found:
            print(f"  {kind}: {len(found)} heard, the sound {1000 * min(found):+.1f} to {1000 * max(found):+.1f} ms "
                  f"from the frame (mean {1000 * sum(found) / len(found):+.1f} ms)")
    if not any(offsets.values()):
        faults.append("nothing happened in the battle")
    print(f"  {len(heard)} onsets, in the whole sound or in its treble, in {stats(wav)['seconds']:.1f} s of recording")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=Path)
    parser.add_argument("--keep", type=Path, help="a folder for the recordings, which are otherwise thrown away")
    parser.add_argument("--battle", default="court_weak_1")
    parser.add_argument("--seconds", type=int, default=120)
    parser.add_argument("--quick", action="store_true")
    options = parser.parse_args()
    build = options.build.resolve()

    with tempfile.TemporaryDirectory() as temporary:
        folder = options.keep.resolve() if options.keep else Path(temporary)
        folder.mkdir(parents=True, exist_ok=True)
        faults = []
        seconds = min(options.seconds, 30) if options.quick else options.seconds

        if not options.quick:
            wav, lines = record(build, folder, "timing", options.battle, 0, 10, seconds)
            print(f"timing ({options.battle}, {lines[-1]}): peak {stats(wav)['peak']} dBFS")
            faults += check_timing(wav, lines)

        wav, lines = record(build, folder, "loudest", options.battle, 10, 10, seconds, FASTEST)
        measured = stats(wav)
        # Where most happened on the board.
        moments = [seconds for seconds, _, _ in events(lines)]
        busiest = max(moments, key=lambda start: sum(start <= t < start + BUSY_SECONDS for t in moments), default=0)
        crowd = sum(busiest <= t < busiest + BUSY_SECONDS for t in moments)
        print(f"loudest ({options.battle}, {lines[-1]}): peak {measured['peak']} dBFS over "
              f"{measured['seconds']:.1f} s; the busiest second, from {busiest:.1f} s, holds {crowd} of those moments "
              f"and peaks at "
              f"{stats(wav, busiest, BUSY_SECONDS)['peak']} dBFS")
        if measured["peak"] >= 0:
            faults.append(f"loudest: the mix reaches {measured['peak']} dBFS and would clip")
        if measured["peak"] < AUDIBLE_DB:
            faults.append("loudest: nothing was heard")

        wav, lines = record(build, folder, "silent", options.battle, 0, 0, min(seconds, 25))
        before, after = stats(wav, 0, ready(lines)), stats(wav, ready(lines))
        print(f"silent ({lines[-1]}): largest sample {after['max']} over the {after['seconds']:.1f} s after the "
              f"volumes were set, with {len(events(lines))} hits, plants, entries and ashes; before, the menu "
              f"peaked at {before['peak']} dBFS")
        if after["max"] != 0:
            faults.append(f"silent: with both volumes at 0 a sample reaches {after['max']}")
        if not events(lines):
            faults.append("silent: nothing happened in the battle")
        if before["peak"] < AUDIBLE_DB:
            faults.append("silent: the device recorded nothing even before the volumes were set")

    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{3 - options.quick * 1} recordings, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
