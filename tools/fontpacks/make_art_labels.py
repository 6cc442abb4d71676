#!/usr/bin/env python3
"""Writes resources/labels/<language number>.json: the words the placeholder pictures' labels are
drawn in for a language other than English.

Until real pictures exist, sprites and skeleton skins are drawn from their descriptions, many with a
label ("Stove", "Delicious!", a dish's name). A label found in the language's file is drawn as its
word instead; one that is not found keeps its English (names, logos and marks such as "QQ", "Zzz" or
"No.1" are left out on purpose). The game reads the file of its language at start-up. Run this after
changing the words or the labels; it fails when a word's label is no longer drawn anywhere, and
lists the labels with words that have none.

    python3 tools/fontpacks/make_art_labels.py [resources folder]
"""
import glob
import json
import os
import re
import sys

STARS = ["", " ★", " ★★", " ★★★"]

# English label: Simplified Chinese.
ZH_CN = {
    # the restaurant
    "Chef": "厨师",
    "Stove": "灶台",
    "Guest": "客人",
    "Closed": "打烊",
    "RIP": "安息",
    "Corner Cafe": "街角咖啡馆",
    "Seaside Diner": "海边餐馆",
    "Garden Bistro": "花园小馆",
    "Night Market": "夜市",
    "Beach Festival": "海滩节",
    "Lantern Festival": "元宵灯会",
    # ingredient fields
    "Veg": "蔬菜",
    "Meat": "肉",
    "Fish": "鱼",
    "Grain": "谷物",
    "Rabbit": "兔子",
    # words that fly and announcements
    "COMBO": "连击",
    "Combo!": "连击！",
    "Delicious!": "好吃！",
    "Yummy!": "真香！",
    "Oops!": "哎呀！",
    "Cola time!": "可乐时间！",
    "Special guest!": "特别来宾！",
    "FEVER!": "狂热！",
    "FEVER": "狂热",
    "Thief!": "小偷！",
    "COLA!": "可乐！",
    "COLA": "可乐",
    "TO GO": "外卖",
    "POLICE": "警察",
    "NEW": "新",
    "NEWS": "新闻",
    "Loading…": "加载中…",
    "Tap to wake him!": "点击叫醒他！",
    # waiters
    "NuoMi": "糯米",
    "Pudding": "布丁",
    # the level map
    "Sp": "春",
    "Su": "夏",
    "Au": "秋",
    "Wi": "冬",
    "MAD": "淡定",
    "RAT": "捕鼠",
    "BOY": "外卖",
    "NAP": "叫醒",
    "DESK": "修桌",
    "PWR": "电力",
    "STAY": "完美",
    "RATS": "鼠患",
    "MENU": "菜单",
    "AD": "广告",
    # secret items and materials (the first word of the item's name)
    "Golden": "金色",
    "Lucky": "幸运",
    "Grandma's": "奶奶的",
    "Cherry": "樱花",
    "First": "第一枚",
    "Seashell": "贝壳",
    "Star's": "明星",
    "Lost": "遗失",
    "Mint": "薄荷",
    "Vintage": "复古",
    "Maple": "枫叶",
    "Paper": "纸",
    "Acorn": "橡果",
    "Street": "街猫",
    "Pumpkin": "南瓜",
    "Snow": "雪",
    "Knitted": "毛线",
    "Silver": "银",
    "Pine": "松果",
    "Chef's": "主厨",
    "Message": "漂流瓶",
    "Surfboard": "冲浪板",
    "Coconut": "椰子",
    "Festival": "祭典",
    "Red": "红",
    "Jade": "玉兔",
    "Paper-Cut": "剪纸",
    "Mooncake": "月饼",
    "Gold": "金币",
    "Fresh": "新鲜",
    "Secret": "秘密",
    "Truffle": "松露",
    "Butter": "黄油",
    "Herbs": "香草",
    "Spice": "香料",
    "Outfit": "服装",
    # chefs
    "Momo": "莫莫",
    "Lulu": "露露",
    "Bruno": "布鲁诺",
    "Auntie Mei": "梅姨",
    "Kenji": "健二",
    "Rosa": "罗莎",
    "Old Wang": "老王",
    "Pierre": "皮埃尔",
    "Coral": "珊瑚",
    "Captain Salt": "盐巴船长",
    "Yuki": "雪乃",
    "Sunny": "阳阳",
    "Grand Chef Zappz": "Zappz大主厨",
    # dishes (the English labels are cut short)
    "Sunny Omelette": "阳光煎蛋卷",
    "Tomato Soup": "番茄浓汤",
    "Club Sandwich": "总汇三明治",
    "Sizzling Steak": "铁板牛排",
    "Seafood Pasta": "海鲜意面",
    "Crispy Fried Chicken": "香酥炸鸡",
    "Grilled Eggplant": "炭烤茄子",
    "Mushroom Risotto": "蘑菇烩饭",
    "Carrot Cake": "胡萝卜蛋糕",
    "Grilled Corn": "炭烤玉米",
    "Fish Tacos": "鱼肉塔可",
    "Mango Smoothie Bowl": "芒果冰沙碗",
    "Seafood Skewers": "海鲜烤串",
    "Coconut Curry": "椰香咖喱",
    "Watermelon Shaved Ice": "西瓜刨冰",
    "Pork Dumplings": "鲜肉饺子",
    "Bamboo Hot Pot": "竹笋火锅",
    "Sweet Rice Balls": "酒酿汤圆",
    "Carrot Mochi": "胡萝卜麻糬",
    "Roast Duck": "北京烤鸭",
    # outfits
    "Classic Apron": "经典围裙",
    "Classic Bow Tie": "经典领结",
    "Star Captain": "星光船长",
    "Autumn Knit": "秋日毛衣",
    "Lucky Cat Suit": "招财猫套装",
    "Sailor Stripes": "海魂衫",
    "Snow Prince": "雪国王子",
    "Royal Tailcoat": "皇家燕尾服",
    # furniture
    "Oak shelf": "橡木架",
    "White shelf": "白色书架",
    "Library": "书墙",
    "Crate": "木箱",
    "Toy box": "玩具箱",
    "Treasure": "宝箱",
    "Table": "餐桌",
    "Marble": "大理石桌",
    "Royal ★": "皇家 ★",
    "Bread": "面包",
    "Cake": "蛋糕",
    "Feast": "盛宴",
    "Radio": "收音机",
    "Gramophone": "留声机",
    "Piano ★": "钢琴 ★",
    "Chime": "风铃",
    "Bamboo": "竹子",
    "Gold bell ★": "金铃 ★",
    "Cushion": "坐垫",
    "Pet bed ★": "宠物床 ★",
    "Canopy ★": "华盖 ★",
    "Warm wood": "暖木地板",
    "Mint tiles": "薄荷瓷砖",
    "Rose marble": "玫瑰大理石",
    # sharing
    "Weibo": "微博",
    "WeChat": "微信",
    "Moments": "朋友圈",
    "Come and cook with me!": "来和我一起做菜吧！",
    "Open your own bistro and enter my code: we both get a gift": "开一家你自己的小馆，输入我的邀请码：我们都能得到礼物",
}
for n in range(1, 6):
    ZH_CN[f"Device {n}"] = f"设备 {n}"
# the pets' outfits, numbered by skin ("Didi" on the figure itself is its nickname and stays)
for n in range(1, 5):
    ZH_CN[f"Didovaz {n}"] = f"迪多瓦 {n}"
    ZH_CN[f"Rice {n}"] = f"糯米 {n}"
for english, chinese in [("Lemonade", "柠檬水"), ("Coffee", "咖啡"), ("Ice Cream", "冰淇淋"),
                         ("Popcorn", "爆米花"), ("Bubble Tea", "珍珠奶茶")]:
    for stars in STARS:
        ZH_CN[english + stars] = chinese + stars

LANGUAGES = {2: ZH_CN}


def drawn_labels(resources):
    """Every label the sprite packs (font packs aside: they are per language already) and the
    skeletons draw."""
    labels = set()

    def walk(node):
        if isinstance(node, dict):
            if isinstance(node.get("label"), str):
                labels.add(node["label"])
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    for folder in ("sprites", "skeleton"):
        for path in glob.glob(os.path.join(resources, folder, "**", "*.json"), recursive=True):
            if os.sep + "FontPack" + os.sep in path:
                continue
            with open(path, encoding="utf-8") as f:
                walk(json.load(f))
    return labels


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    resources = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources")
    labels = drawn_labels(resources)
    failed = False
    for number, words in LANGUAGES.items():
        stale = sorted(set(words) - labels)
        if stale:
            print(f"language {number}: no picture draws these labels any more: {stale}", file=sys.stderr)
            failed = True
        missing = sorted(l for l in labels - set(words) if re.search("[A-Za-z]{2,}", l))
        if missing:
            print(f"language {number}: labels kept in English: {missing}")
        out = os.path.join(resources, "labels", f"{number}.json")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8") as f:
            json.dump({"words": dict(sorted(words.items()))}, f, ensure_ascii=False, indent=1)
            f.write("\n")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
