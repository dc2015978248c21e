"""What each of the 80 player levels brings: its matches, its tier and its reward."""

import csv
from pathlib import Path

from upgrades import item_id

HAND_TABLES = Path(__file__).resolve().parents[2] / "assets" / "Data" / "GameData"
LEVELS = range(1, 81)
RIVALS = range(11)
TIER_NAMES = ["青铜", "白银", "黄金", "铂金", "钻石", "星耀", "王者", "至尊"]

# Stars for places 1 to 12, by the level from which they apply. No gain may exceed a level's five stars: a level that
# is skipped would never announce its new soldier kind.
STARS = {
    1: [4, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1],
    6: [4, 3, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0],
    11: [3, 2, 2, 1, 1, 1, 0, 0, 0, 0, -1, -1],
    31: [3, 2, 2, 1, 1, 0, 0, 0, -1, -1, -1, -1],
    61: [3, 2, 1, 1, 0, 0, 0, -1, -1, -1, -2, -2],
}
# The level from which rivals are led by each of the five heroes.
RIVAL_HERO_LEVELS = [1, 1, 3, 6, 10]

GEMS, SHARDS, EQUIPMENT = 1, 2, 3
DW, LB, DC, ZHAO_YUN, ZHU_GE = range(5, 10)
# Tier by tier: the hero whose shards it gives, and the chains of its two items, which no chest holds.
TIER_PRIZES = [
    (LB, "twin_axe", "crown"),
    (DC, "robe", "jade"),
    (DW, "halberd", "crown"),
    (ZHAO_YUN, "twin_axe", "robe"),
    (ZHU_GE, "jade", "halberd"),
    (DW, "crown", "robe"),
    (LB, "jade", "halberd"),
    (ZHU_GE, "crown", "halberd"),
]


def hand_table(name):
    with open(HAND_TABLES / f"{name}.csv", encoding="utf-8") as file:
        return list(csv.DictReader(file))[1:]


def ramp(level, first, last, bend=1.0):
    """Runs from `first` at level 1 to `last` at level 80; a bend above 1 starts more gently."""
    return round(first + (last - first) * ((level - 1) / (len(LEVELS) - 1)) ** bend)


def difficulty_weights(level):
    """A peak that moves from the easiest row of AI_Level towards the hardest."""
    peak = ramp(level, 15, 55, 0.5) / 10
    return [max(0, round(40 - 12 * abs(row - peak))) for row in range(7)]


def rival_heroes(level):
    known = sum(level >= first for first in RIVAL_HERO_LEVELS)
    return [(rival + level) % known + 1 for rival in RIVALS]


def rival_skills(level, skill_levels):
    """Rivals use only skills that the player could own. The strongest, who come last, get theirs first."""
    known = [skill for skill, first in skill_levels.items() if level > first]
    teams = [[] for _ in RIVALS]
    for dealt in range(ramp(level, 0, 18) if known else 0):
        turn, place = divmod(dealt, len(RIVALS))
        teams[-1 - place].append(known[(level + place + turn) % len(known)])
    return ["_".join(map(str, skills)) or "0" for skills in teams]


def rival_tempers(level):
    """Rows of AI_A, from the timid to the ruthless. Up to level 15 every rival takes the mildest row; the spread then
    widens to the four mildest rows by level 45. Timid rivals keep their soldiers, and at the top levels, where a level
    adds little strength, it is the size of the teams that outranks the player."""
    spread = min(4, 1 + max(0, level - 15) * 4 // 40)
    return [1 + rival * spread // len(RIVALS) for rival in RIVALS]


def matches():
    constants = hand_table("GameData")[0]
    kind_levels = [1] + [int(constants[f"UnLockSoldier{kind}"]) for kind in range(2, 6)]
    kind_shares = [int(row["Probability"]) for row in hand_table("ConfigSoldierProbability")]
    skills = enumerate(hand_table("ConfigSkillInfo"))
    skill_levels = {skill: int(row["UnlockLevel"]) for skill, row in skills if row["TypeIndex"] != "0"}
    for level in LEVELS:
        strongest = ramp(level, 6, 140, 1.08)
        wave = ramp(level, 5, 8)
        yield {
            "AI": difficulty_weights(level),
            "AIMinLvel": strongest - 3,
            "AIMaxLevel": strongest,
            "SortScores": STARS[max(first for first in STARS if first <= level)],
            "HeroID": rival_heroes(level),
            "Skill": rival_skills(level, skill_levels),
            "SoldierInterval": 5,
            "SoldierNum": ramp(level, 70, 84),
            "RandomSoldierNum": [wave, wave + 3],
            "SoldierProportion": [share if level >= first else 0 for share, first in zip(kind_shares, kind_levels)],
            "SoldierUp": [2, 3, 5],
            "AIProportion": rival_tempers(level),
        }


def reward(tier, step):
    """The reward code, item and amount of a step (1 to 10) of a tier (0 to 7)."""
    hero, early_chain, late_chain = TIER_PRIZES[tier]
    if step in (3, 7):
        return SHARDS, hero, 5 + tier
    if step == 5:
        return EQUIPMENT, item_id(early_chain, quality=min((tier + 1) // 2, 3)), 1
    if step == 10:
        return EQUIPMENT, item_id(late_chain, quality=min(tier // 3 + 1, 3)), 1
    return GEMS, 0, (20 + 10 * tier) * (2 if step == 1 else 1)


def first_star(level):
    """The star total at which a level begins: five stars a level up to level 60, seven from there on."""
    below = level - 1
    return 1 + (5 * below if below <= 60 else 300 + 7 * (below - 60))


def tiers():
    for level in LEVELS:
        tier, step = (level - 1) // 10, (level - 1) % 10 + 1
        code, item, amount = reward(tier, step)
        yield {
            "level": level,
            "RealLevel": step,
            "Score": first_star(level),
            "Rank": TIER_NAMES[tier],
            "LevelIcon": tier + 1,
            "Type": code,
            "ItemID": item,
            "Num": amount,
        }
