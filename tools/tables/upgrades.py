"""Equipment in its four qualities, and soldier kinds in their four awakening stages."""

# Icon: name, slot, the bonus at the lowest quality, and a line of flavour. Chests give only a slot's first chain.
CHAINS = {
    "axe": ("宽刃斧", 1, 0.06, "劈柴砍人两不误。"),
    "twin_axe": ("旋风斧", 1, 0.08, "转起来连自己都怕。"),
    "halberd": ("方天画戟", 1, 0.1, "据说是吕布落下的。"),
    "helmet": ("虎头盔", 2, 0.04, "戴上就虎头虎脑。"),
    "crown": ("紫金冠", 2, 0.06, "两根翎子最是威风。"),
    "armour": ("连环铠", 3, 0.06, "一环扣一环，刀枪难入。"),
    "robe": ("八卦袍", 3, 0.08, "穿上显得很有学问。"),
    "boots": ("追风靴", 4, 0.04, "脚下稳，命就长。"),
    "scroll": ("孙子兵法", 5, 0.05, "读不懂也能拿来砸人。"),
    "gourd": ("仙酒葫芦", 6, 0.03, "喝一口，再战三百回合。"),
    "jade": ("和氏璧", 6, 0.05, "温润养人，价值连城。"),
}
SLOT_STATS = {1: "Attack", 2: "Life", 3: "Life", 4: "Life", 5: "Attack", 6: "Recovery"}
STAT_NAMES = {"Attack": "攻击", "Life": "生命", "Recovery": "生命恢复"}
STAT_COLUMNS = {"Life": "LifeUp", "Attack": "AttackUp", "Damage": "DamageUp", "Speed": "SpeedUp", "Recovery": "ReceveryUp"}
GROWTH_PER_COPY = 0.1
# By quality: the factor on the bonus, and the copies and diamonds that a merge takes. The best quality does not merge.
QUALITIES = [(1, 3, 20), (2, 3, 60), (3.5, 3, 150), (6, 5, 0)]

# By kind: the skill's text, value and chance. Battle reads them from the first stage alone, so all stages agree, and
# it multiplies the first two values by 100.
SOLDIER_SKILLS = [
    ("盾反：有25%几率挡下箭矢和火球，并反弹一半伤害", 0.005, 0.25),
    ("火箭：有20%几率射出火箭，每秒灼烧60%攻击的伤害", 0.006, 0.2),
    ("突进：攻击时有15%几率策马冲入敌阵", 1, 0.15),
    ("迟缓火球：有15%几率使目标减速#，持续2秒", 0.5, 0.15),
    ("践踏：有12%几率震晕周围的敌人，持续#秒", 1, 0.12),
]
SKILL_STAGE = 2
LEVELS_PER_STAGE = 30
# By stage: the bonus on attack and life, and the diamonds for leaving it.
STAGES = [(0, 100), (0.1, 250), (0.25, 500), (0.45, 0)]


def item_id(chain, quality):
    return list(CHAINS).index(chain) * len(QUALITIES) + 1 + quality


def equipment():
    for chain, (name, slot, bonus, flavour) in CHAINS.items():
        for quality, (factor, copies, diamonds) in enumerate(QUALITIES):
            row = {
                "NextID": item_id(chain, min(quality + 1, len(QUALITIES) - 1)),
                "IconID": f"{chain}_{quality}",
                "Item": name,
                "Type": slot,
                "Quality": quality,
                "Company": "%",
            }
            for stat, growth in STAT_COLUMNS.items():
                row[stat], row[growth] = (bonus * factor, GROWTH_PER_COPY) if stat == SLOT_STATS[slot] else (0, 0)
            info = f"大哥的{STAT_NAMES[SLOT_STATS[slot]]}提升#%。{flavour}"
            yield row | {"LevelUpEquip": copies, "LevelUpDiamond": diamonds, "Info": info}


def soldier_stages():
    for kind, (text, value, chance) in enumerate(SOLDIER_SKILLS):
        for stage, (bonus, diamonds) in enumerate(STAGES, 1):
            yield {
                "Profession": kind,
                "UnLockLevel": (stage - 1) * LEVELS_PER_STAGE,
                "UpStageLevel": stage * LEVELS_PER_STAGE,
                "Stage": stage,
                "Attack": bonus,
                "Life": bonus,
                "SkillInfo": text,
                "Damage": value,
                "Probability": chance,
                "UnLockSkillStage": SKILL_STAGE,
                "Debris": diamonds,
            }
