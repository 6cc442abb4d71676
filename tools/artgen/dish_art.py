#!/usr/bin/env python3
"""Writes the placeholder pictures of every dish and machine item, one look per food drawn the same
way wherever it shows: the dish at the pass and on the table (skeleton/Level/Kitchen/Dish.json) and
the dish in a customer's order bubble (skeleton/Level/Customer/OrderDish.json).

Skins are named as the game asks for them: "<dish>_<level>" for the dishes 1-20 at levels 1-4, "0"
for the failed dish, and "<item>_1" / "<item>_2" for a machine's empty and full item (101-109).
Each dish has its own shape and colour so that a player tells them apart at a glance; a higher level
adds a garnish, a gold rim and, at the top level, a star.

Usage: python3 tools/artgen/dish_art.py        (rewrites both files)
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "skeleton", "Level")

PLATE = "#fbf8f2"
PLATE_LINE = "#8a6d4b"
GOLD = "#e0b33a"

# dish: (food shape, food colour, food outline, [(part shape, offset, size, colour)] in dish pixels
# of the 110 x 70 picture)
DISHES = {
    1: ("ellipse", "#f7dc6f", "#b7950b", [("circle", (6, 10), (26, 26), "#f39c12")]),            # omelette
    2: ("circle", "#ffffff", "#9e9e9e", [("circle", (0, 8), (52, 40), "#d9442b")]),              # tomato soup
    3: ("triangle", "#e6b56b", "#8d6e3f", [("rect", (0, 0), (60, 8), "#6ab04c")]),               # club sandwich
    4: ("roundrect", "#7b3f20", "#4a2512", [("rect", (-10, 10), (8, 30), "#a0522d"),
                                            ("rect", (10, 10), (8, 30), "#a0522d")]),            # steak
    5: ("ellipse", "#f0b04b", "#a66f1c", [("circle", (-14, 12), (16, 16), "#e74c3c"),
                                          ("circle", (14, 6), (16, 16), "#e74c3c")]),            # seafood pasta
    6: ("diamond", "#d98c2b", "#8a5413", [("diamond", (16, 14), (26, 26), "#e0a040")]),          # fried chicken
    7: ("ellipse", "#6a3d8f", "#3e2354", [("rect", (-34, 8), (12, 8), "#4caf50")]),              # grilled eggplant
    8: ("circle", "#efe3c0", "#a89060", [("circle", (-12, 12), (14, 14), "#8d6e63"),
                                         ("circle", (10, 4), (14, 14), "#8d6e63")]),             # mushroom risotto
    9: ("roundrect", "#e67e22", "#9c4f0c", [("rect", (0, 20), (64, 10), "#fff3e0")]),            # carrot cake
    10: ("ellipse", "#f7dc3b", "#b39b0b", [("ellipse", (-30, 8), (20, 30), "#7cb342")]),         # grilled corn
    11: ("triangle", "#f0c27b", "#a3783a", [("rect", (0, 12), (40, 8), "#7cb342")]),             # fish tacos
    12: ("circle", "#ffb347", "#b86e12", [("circle", (10, 14), (14, 14), "#e91e63")]),           # mango bowl
    13: ("rect", "#c0392b", "#7b241c", [("rect", (0, 8), (84, 4), "#8d6e63")]),                  # skewers
    14: ("circle", "#e0a526", "#94690f", [("circle", (12, 14), (18, 18), "#ffffff")]),           # coconut curry
    15: ("triangle", "#ff6b81", "#b83249", [("rect", (0, -4), (50, 8), "#2ecc71")]),             # shaved ice
    16: ("ellipse", "#f5efe0", "#b0a080", [("ellipse", (-18, 8), (28, 20), "#fffaf0"),
                                           ("ellipse", (18, 8), (28, 20), "#fffaf0")]),          # dumplings
    17: ("circle", "#b5651d", "#6d3b10", [("rect", (0, 14), (10, 26), "#c5e1a5")]),              # bamboo hot pot
    18: ("circle", "#fde2e4", "#c48b93", [("circle", (-12, 10), (16, 16), "#ffffff"),
                                          ("circle", (12, 10), (16, 16), "#ffffff")]),           # rice balls
    19: ("circle", "#ffa96b", "#b8652a", [("circle", (0, 10), (22, 22), "#fff1e6")]),            # carrot mochi
    20: ("ellipse", "#a0522d", "#5d2f19", [("ellipse", (16, 14), (24, 16), "#d2691e")]),         # roast duck
}

# machine item: (glass shape, colour, outline) of the full item
ITEMS = {
    101: ("roundrect", "#f7e26b", "#b39b0b"),  # lemonade
    102: ("roundrect", "#6f4e37", "#3e2a1e"),  # coffee
    103: ("triangle", "#f8bbd0", "#c2185b"),   # ice cream
    104: ("rect", "#e53935", "#8e1c1a"),       # popcorn
    105: ("roundrect", "#b39ddb", "#5e35b1"),  # bubble tea
    106: ("roundrect", "#a5d6a7", "#2e7d32"),
    107: ("roundrect", "#90caf9", "#1565c0"),
    108: ("roundrect", "#ffcc80", "#ef6c00"),
    109: ("roundrect", "#ce93d8", "#6a1b9a"),
}


def scaled(values, k):
    return [round(v * k) for v in values]


def dish_skin(dish, level, k):
    shape, color, outline, extras = DISHES[dish]
    parts = [{"name": "food", "shape": shape, "offset": scaled((0, 8), k), "size": scaled((80, 44), k),
              "color": color, "outline": outline}]
    for i, (pshape, offset, size, pcolor) in enumerate(extras):
        parts.append({"name": f"topping_{i + 1}", "shape": pshape, "offset": scaled(offset, k),
                      "size": scaled(size, k), "color": pcolor})
    if level >= 2:
        parts.append({"name": "garnish", "shape": "ellipse", "offset": scaled((-30, 22), k),
                      "size": scaled((16, 10), k), "color": "#43a047"})
    if level >= 4:
        parts.append({"name": "star", "shape": "star", "offset": scaled((38, 26), k),
                      "size": scaled((22, 22), k), "color": GOLD, "outline": "#8a5a00"})
    return {"name": f"{dish}_{level}", "shape": "ellipse", "color": PLATE,
            "outline": GOLD if level >= 3 else PLATE_LINE, "parts": parts}


def item_skins(item, k):
    shape, color, outline = ITEMS[item]
    glass = {"shape": shape, "offset": scaled((0, 10), k), "size": scaled((44, 60), k)}
    empty = {"name": f"{item}_1", "shape": "none", "parts": [
        dict(glass, name="glass", color="#e3f2fd88", outline="#90a4ae")]}
    full = {"name": f"{item}_2", "shape": "none", "parts": [
        dict(glass, name="glass", color=color, outline=outline),
        {"name": "shine", "shape": "rect", "offset": scaled((-10, 14), k), "size": scaled((6, 36), k),
         "color": "#ffffff88"}]}
    return [empty, full]


def failed_skin(k):
    return {"name": "0", "shape": "ellipse", "color": PLATE, "outline": PLATE_LINE, "parts": [
        {"name": "food", "shape": "ellipse", "offset": scaled((0, 8), k), "size": scaled((80, 44), k),
         "color": "#4a4a4a", "outline": "#2b2b2b"},
        {"name": "smoke", "shape": "ellipse", "offset": scaled((10, 34), k), "size": scaled((30, 16), k),
         "color": "#9e9e9e99"}]}


def write(path, size, k, animations, with_failed):
    skins = [{"name": "default", "shape": "ellipse", "color": "#f4efe6", "outline": PLATE_LINE}]
    if with_failed:
        skins.append(failed_skin(k))
    for dish in sorted(DISHES):
        for level in range(1, 5):
            skins.append(dish_skin(dish, level, k))
    for item in sorted(ITEMS):
        skins.extend(item_skins(item, k))
    data = {"size": size, "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "defaultSkin": "default",
            "skins": skins, "animations": animations}
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write(os.path.join(ROOT, "Kitchen", "Dish.json"), [110, 70], 1.0,
          [{"name": "Idle", "duration": 1.2, "motion": {"kind": "bob", "amplitude": 3, "period": 1.2}},
           {"name": "Play", "duration": 0.4, "motion": {"kind": "pulse", "amplitude": 0.12}}], True)
    write(os.path.join(ROOT, "Customer", "OrderDish.json"), [130, 84], 130 / 110,
          [{"name": "Idle", "duration": 1.0, "motion": {"kind": "pulse", "amplitude": 0.04, "period": 1.0}}], False)


if __name__ == "__main__":
    main()
