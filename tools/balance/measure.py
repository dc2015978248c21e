#!/usr/bin/env python3
"""Plays many whole matches with the play-test tool and reports where the player's team finished.

For each player level and seed it plays three matches: the bot at the suggested unit level, the team standing still at
that level, and the bot with every unit ten levels higher. With --check it fails unless the balance aims hold:
  - the bot finishes in the first three in 40 to 80% of matches at the suggested level;
  - standing still finishes in the lower half (places 7 to 12) in most matches;
  - ten unit levels more win (first place) clearly more often: in at least a tenth more of the matches, below level 45;
  - from level 45 on, where the units fight above level 70 and ten levels add only about a tenth to damage and life,
    ten unit levels more place no worse than the bot: their mean place is at most one place below the bot's.

With --career it plays the first matches of a new player instead, one after another on the same records, and reports
after each the place, the stars, the gold it paid and the cheapest level-up on sale. With --check it fails unless each of
the first five pays for that level-up and the heroes, the shop and the team skills have opened by the twentieth.
"""

import argparse
import csv
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

# From this player level on the suggested unit level lies above 70, where a level adds about 1% to damage and life.
TOP_LEVELS = 45

MODES = {
    "bot": (True, 0),
    "still": (False, 0),
    "bot+10": (True, 10),
}


def play(playtest, level, seed, mode):
    bot, above = MODES[mode]
    script = "start-match\n" + ("autoplay on\n" if bot else "") + "wait-window GameEndWindow 400\ndump\n"
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run(
            [playtest, "--data-dir", folder, "--seed", str(seed), "--level", str(level), "--units-above", str(above),
             "-"],
            input=script, capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        raise RuntimeError(f"level {level} seed {seed} {mode}: {result.stderr.strip()}")
    texts = json.loads(result.stdout.strip().splitlines()[-1])["texts"]
    places = [int(found.group(1)) for text in texts if (found := re.fullmatch(r"第(\d+)名", text))]
    if not places:
        raise RuntimeError(f"level {level} seed {seed} {mode}: no place among {texts}")
    return level, mode, places[0]


def record(folder, name, key, default):
    try:
        with open(os.path.join(folder, "Record", f"{name}.json"), encoding="utf-8") as file:
            return float(json.loads(json.load(file)[key])["m_content"])
    except (FileNotFoundError, KeyError):
        return default


def level_of(stars):
    return 1 + (stars - 1) // 5 if stars <= 300 else 61 + (stars - 301) // 7


def cheapest_level_up():
    """The price of raising the cheapest soldier kind from level 1, which a player who only plays never leaves."""
    with open("assets/Data/GameData/SoldiersConfig.csv", encoding="utf-8") as file:
        return min(float(row["Gold"]) for row in list(csv.DictReader(file))[1:])


def career(playtest, matches):
    script = ("start-match\nautoplay on\nwait-window GameEndWindow 400\ndump\nwait 3\ntap \"领取\"\n"
              "wait-scene LevelScene 30\nwait 3\n")
    constants = next(iter(list(csv.DictReader(open("assets/Data/GameData/GameData.csv", encoding="utf-8")))[1:]))
    opens = {name: int(constants[column]) for name, column in
             (("heroes", "UnLockGeneral"), ("shop", "UnLockShop"), ("skills", "UnLockSkill"))}
    price = cheapest_level_up()
    rows, opened = [], {}
    with tempfile.TemporaryDirectory() as folder:
        for match in range(1, matches + 1):
            before = record(folder, "UserData", "Coin", 0)
            result = subprocess.run(
                [playtest, "--data-dir", folder, "--seed", str(match)] + (["--profile", "tutored"] if match == 1 else [])
                + ["-"], input=script, capture_output=True, text=True, timeout=600)
            if result.returncode != 0:
                raise RuntimeError(f"match {match}: {result.stderr.strip()}")
            texts = json.loads(result.stdout.strip().splitlines()[-1])["texts"]
            place = next(int(found.group(1)) for text in texts if (found := re.fullmatch(r"第(\d+)名", text)))
            stars = int(record(folder, "GameData", "GameStar", 0))
            paid = record(folder, "UserData", "Coin", 0) - before
            for name, level in opens.items():
                if level_of(stars) >= level:
                    opened.setdefault(name, match)
            rows.append((match, place, stars, level_of(stars), paid))
    print("| Match | Place | Stars | Level | Gold paid |")
    print("|---|---|---|---|---|")
    for match, place, stars, level, paid in rows:
        print(f"| {match} | {place} | {stars} | {level} | {paid:.0f} |")
    print(f"\nThe cheapest level-up costs {price:.0f}. Opened by match: "
          + ", ".join(f"{name} {opened.get(name, 'not yet')}" for name in opens))
    failures = [f"match {match} pays {paid:.0f}" for match, _, _, _, paid in rows[:5] if paid < price]
    failures += [f"the {name} have not opened" for name in opens if opened.get(name, matches + 1) > 20]
    return failures


def seed_range(text):
    first, _, last = text.rpartition("-")
    return range(int(first or 1), int(last) + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default="build/playtest")
    parser.add_argument("--levels", default="1,10,30,60,80")
    parser.add_argument("--seeds", type=seed_range, default=range(1, 21),
                        help="how many seeds from 1 (40), or a range of them (41-80)")
    parser.add_argument("--modes", default=",".join(MODES))
    parser.add_argument("--jobs", type=int, default=min(3, os.cpu_count() or 1))
    parser.add_argument("--check", action="store_true", help="fail unless the aims hold")
    parser.add_argument("--career", type=int, metavar="MATCHES", help="plays a new player's first matches")
    options = parser.parse_args()
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    if options.career:
        failures = career(options.playtest, options.career)
        for failure in failures:
            print(failure, file=sys.stderr)
        return 1 if options.check and failures else 0
    levels = [int(level) for level in options.levels.split(",")]
    modes = options.modes.split(",")

    places = {(level, mode): [] for level in levels for mode in modes}
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        runs = [pool.submit(play, options.playtest, level, seed, mode)
                for level in levels for mode in modes for seed in options.seeds]
        for run in concurrent.futures.as_completed(runs):
            level, mode, place = run.result()
            places[level, mode].append(place)

    def share(found, test):
        return sum(map(test, found)) / len(found)

    print("| Level | Play | Wins | Top three | Lower half | Mean place | Places |")
    print("|---|---|---|---|---|---|---|")
    for (level, mode), found in places.items():
        found.sort()
        print(f"| {level} | {mode} | {share(found, lambda p: p == 1):.0%} | {share(found, lambda p: p <= 3):.0%} | {share(found, lambda p: p >= 7):.0%} | "
              f"{sum(found) / len(found):.1f} | {' '.join(map(str, found))} |")

    failures = []
    for level in levels:
        bot, still, stronger = (places.get((level, mode)) for mode in MODES)
        if bot and not 0.4 <= share(bot, lambda p: p <= 3) <= 0.8:
            failures.append(f"level {level}: the bot reaches the first three in {share(bot, lambda p: p <= 3):.0%}")
        if still and share(still, lambda p: p >= 7) <= 0.5:
            failures.append(f"level {level}: standing still ends in the lower half in {share(still, lambda p: p >= 7):.0%}")
        if bot and stronger and level < TOP_LEVELS and share(stronger, lambda p: p == 1) < share(bot, lambda p: p == 1) + 0.1:
            failures.append(f"level {level}: ten levels more win {share(stronger, lambda p: p == 1):.0%} "
                            f"against {share(bot, lambda p: p == 1):.0%}")
        if bot and stronger and level >= TOP_LEVELS and sum(stronger) / len(stronger) > sum(bot) / len(bot) + 1:
            failures.append(f"level {level}: ten levels more place {sum(stronger) / len(stronger):.1f} on average "
                            f"against {sum(bot) / len(bot):.1f}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if options.check and failures else 0


if __name__ == "__main__":
    sys.exit(main())
