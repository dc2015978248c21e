#!/usr/bin/env python3
"""Measures the mix as a player hears it, from recordings that the play-test tool makes with --sound.

Without --file it plays a match with the bot three times on the same seed: with everything, with the effects at 0 (the
music alone) and with the music at 0 (the effects alone), and reports each recording's peak and RMS level (from sox)
and its loudness, over the fight and over the first seconds of the match. With --file it measures one recording.

Loudness is weighted as the ear hears (a lift of the highs, a cut of the lowest lows) and summed over both ears, in LUFS:
"integrated" is the mean over 400 ms blocks, leaving out those 10 LU below it (and silence); "loudest" is the loudest
400 ms. A 1 kHz tone of amplitude 0.1 in both ears reads -20.
"""

import argparse
import array
import itertools
import math
import os
import re
import subprocess
import sys
import tempfile

RATE = 44100
VOLUMES = {"mix": None, "music": "SFXVolume", "effects": "MusicVolume"}


def weighting():
    """The two filters of the weighting, as sox biquad coefficients at 44.1 kHz."""
    k, q = math.tan(math.pi * 1681.97 / RATE), 0.70718
    lift = 10 ** (3.99984 / 20)
    band = lift ** 0.49967
    n = 1 + k / q + k * k
    shelf = [(lift + band * k / q + k * k) / n, 2 * (k * k - lift) / n, (lift - band * k / q + k * k) / n, 1,
             2 * (k * k - 1) / n, (1 - k / q + k * k) / n]
    c, r = math.tan(math.pi * 38.1355 / RATE), 0.50033
    n = 1 + c / r + c * c
    cut = [1, -2, 1, 1, 2 * (c * c - 1) / n, (1 - c / r + c * c) / n]
    return shelf, cut


def trim(start, length):
    return ["trim", str(start)] + ([str(length)] if length else []) if start is not None else []


def loudness(path, start=None, length=None):
    shelf, cut = weighting()
    command = ["sox", path, "-t", "f32", "-"] + trim(start, length)
    command += ["biquad"] + [repr(x) for x in shelf] + ["biquad"] + [repr(x) for x in cut]
    samples = array.array("f")
    samples.frombytes(subprocess.run(command, capture_output=True, check=True).stdout)
    channels = int(subprocess.run(["soxi", "-c", path], capture_output=True, text=True, check=True).stdout)
    frames = len(samples) // channels
    # One channel is heard in both ears.
    power = [0.0] * frames
    for channel in range(channels):
        for frame, sample in enumerate(samples[channel::channels]):
            power[frame] += sample * sample * (2 / channels)
    sums = [0.0] + list(itertools.accumulate(power))
    block, hop = RATE * 2 // 5, RATE // 10
    blocks = [(sums[min(frames, s + block)] - sums[s]) / block for s in range(0, max(1, frames - block + 1), hop)]

    def lufs(power):
        return -0.691 + 10 * math.log10(power) if power > 0 else -math.inf

    kept = [p for p in blocks if lufs(p) > -70]
    if not kept:
        return -math.inf, -math.inf
    gate = lufs(sum(kept) / len(kept)) - 10
    kept = [p for p in kept if lufs(p) > gate]
    return lufs(sum(kept) / len(kept)), lufs(max(blocks))


def levels(path, start=None, length=None):
    report = subprocess.run(["sox", path, "-n"] + trim(start, length) + ["stats"], capture_output=True, text=True).stderr
    peak = float(re.search(r"Pk lev dB\s+(\S+)", report).group(1))
    rms = float(re.search(r"RMS lev dB\s+(\S+)", report).group(1))
    return peak, rms


def record(playtest, folder, stem, args):
    data = os.path.join(folder, stem)
    os.makedirs(os.path.join(data, "Record"))
    if VOLUMES[stem]:
        field = '{\\"m_type\\":3,\\"m_content\\":\\"0\\",\\"m_enumType\\":\\"\\"}'
        with open(os.path.join(data, "Record", "GameSettingData.json"), "w") as record_file:
            record_file.write('{"%s":"%s"}' % (VOLUMES[stem], field))
    path = os.path.join(folder, stem + ".wav")
    script = "start-match\nautoplay on\nwait %g\n" % (args.skip + args.seconds)
    subprocess.run([playtest, "--data-dir", data, "--seed", str(args.seed), "--level", str(args.level), "--sound", path,
                    "-"], input=script, text=True, check=True)
    return path


def match_start(path, played):
    """Where the match begins in a recording that ends after `played` seconds of it: the loading scene comes first."""
    duration = float(subprocess.run(["soxi", "-D", path], capture_output=True, text=True, check=True).stdout)
    return max(0.0, duration - played)


def show(name, path, start, length):
    peak, rms = levels(path, start, length)
    integrated, loudest = loudness(path, start, length)
    print(f"{name:10} peak {peak:6.1f} dB  RMS {rms:6.1f} dB  loudness {integrated:6.1f} LUFS  loudest {loudest:6.1f} LUFS")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", default="build/playtest")
    parser.add_argument("--level", type=int, default=80, help="the player's level (%(default)s)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--skip", type=float, default=10, help="seconds of the match left out at its start")
    parser.add_argument("--seconds", type=float, default=60, help="seconds of the fight measured")
    parser.add_argument("--start", type=float, default=3, help="seconds of the match's start measured on their own")
    parser.add_argument("--keep", help="folder that keeps the recordings")
    parser.add_argument("--file", help="measures this recording alone, from --skip for --seconds")
    args = parser.parse_args()
    if args.file:
        show(os.path.basename(args.file), args.file, args.skip, args.seconds)
        return
    with tempfile.TemporaryDirectory() as scratch:
        folder = args.keep or scratch
        os.makedirs(folder, exist_ok=True)
        paths = {stem: record(args.playtest, tempfile.mkdtemp(dir=scratch), stem, args) for stem in VOLUMES}
        if args.keep:
            for stem, path in paths.items():
                os.replace(path, os.path.join(folder, stem + ".wav"))
                paths[stem] = os.path.join(folder, stem + ".wav")
        starts = {stem: match_start(path, args.skip + args.seconds) for stem, path in paths.items()}
        print(f"The fight, {args.seconds:g} s from {args.skip:g} s:")
        for stem, path in paths.items():
            show(stem, path, starts[stem] + args.skip, args.seconds)
        print(f"The start, the first {args.start:g} s:")
        for stem, path in paths.items():
            show(stem, path, starts[stem], args.start)


if __name__ == "__main__":
    sys.exit(main())
