"""Names for computer players: every opening with every ending, six characters at most."""

import itertools
import random

COUNT = 6063

OPENINGS = """
快乐的 迷路的 勇敢的 犯困的 认真的 路过的 低调的 害羞的 淡定的 机智的 倔强的 贪吃的 爱笑的 发呆的 奔跑的 幸运的
温柔的 潇洒的 神秘的 悠闲的 早起的 熬夜的 会飞的 唱歌的 追风 踏雪 逐月 摘星 听雨 乘风 破浪 凌云
江东 西凉 塞北 江南 蜀中 荆州 洛阳 长安 常山 南阳 赤壁 桃园 无敌 超级 元气 闪电
旋风 霹雳 逍遥 快活 威武 铁甲 金牌 头号 隔壁 深山 云端 月下 芝麻 抹茶 焦糖 麻辣
五香 冰镇 糖醋 椒盐 一只 半个 三好 百变 北斗 青衫 白袍 红缨 银枪 草船 锦囊 连环
""".split()

ENDINGS = """
小将 先锋 军师 都督 校尉 侠客 书生 剑客 镖师 掌柜 船长 铁匠 樵夫 渔翁 牧童 琴师
小队长 大将军 弓箭手 小跟班 大当家 二当家 店小二 说书人 守门员 旅行家 美食家 伙头军 熊猫 老虎 狮子 狐狸
兔子 松鼠 企鹅 海豚 刺猬 水獭 仓鼠 橘猫 柴犬 羊驼 锦鲤 白鹤 小毛驴 千里马 猫头鹰 小恐龙
包子 馒头 汤圆 饺子 烧饼 麻花 豆腐 年糕 粽子 月饼 布丁 奶茶 小笼包 糖葫芦 爆米花 棉花糖
西瓜 土豆 番茄 柚子 芒果 荔枝 蘑菇 竹笋 蒲公英 向日葵 仙人掌 稻草人 灯笼 风筝 石榴 麦穗
""".split()


def players():
    pairs = list(itertools.product(OPENINGS, ENDINGS))
    for opening, ending in random.Random(COUNT).sample(pairs, COUNT):
        yield {"Name1": opening + ending, "Name2": ending}
