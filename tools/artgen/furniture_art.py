#!/usr/bin/env python3
"""Writes the placeholder pictures of the hub's furniture: every piece of json/furniture/furniture
as it stands in the room (sprites/UI/Pass/Furniture.json, with the editor's own parts) and as its
icon in the editor's cells (sprites/UI/Pass/Furniture/Icon.json), and the three floor packs: the
wall, its ceiling band and the floor of each (sprites/UI/Pass/Furniture/Floor/...).

A piece keeps one look wherever it shows: its room picture and its icon share shape, colours and
name; a dearer piece of a slot is bolder and carries a star. Run it after changing the furniture
table or a look; the JSON files are kept in the repository.

Usage: python3 tools/artgen/furniture_art.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
TABLE = os.path.join(ROOT, "json", "furniture", "furniture.json")
SPRITES = os.path.join(ROOT, "sprites", "UI", "Pass")

INK = "#5a3a22"

# Slot (subType): the size of its piece in the room.
SLOT_SIZE = {2: (240, 420), 3: (180, 150), 4: (340, 200), 5: (150, 100), 6: (200, 260), 7: (100, 220), 8: (320, 150)}

# Piece: (shape, colour, outline, name). The numbers are the refIds' last part.
LOOKS = {
    121: ("rect", "#a0683a", "#5c381c", "Oak shelf"),
    122: ("roundrect", "#f2f2f2", "#8a8a8a", "White shelf"),
    123: ("roundrect", "#4a6fa5", "#233a5e", "Library"),
    231: ("rect", "#c9955c", "#7a4a26", "Crate"),
    232: ("roundrect", "#e57373", "#8e2c2c", "Toy box"),
    233: ("roundrect", "#ffd54a", "#b8860b", "Treasure"),
    241: ("ellipse", "#c98e5a", "#7a4a26", "Table"),
    242: ("roundrect", "#ffffff", "#b0b0b0", "Marble"),
    243: ("ellipse", "#7e57c2", "#4527a0", "Royal"),
    251: ("ellipse", "#ffcc80", "#ef6c00", "Bread"),
    252: ("ellipse", "#f8bbd0", "#c2185b", "Cake"),
    253: ("star", "#fff176", "#f9a825", "Feast"),
    361: ("roundrect", "#8d6e63", "#4e342e", "Radio"),
    362: ("triangle", "#d4a017", "#7a5a0a", "Gramophone"),
    363: ("roundrect", "#263238", "#000000", "Piano"),
    371: ("diamond", "#81d4fa", "#0277bd", "Chime"),
    372: ("diamond", "#a5d6a7", "#2e7d32", "Bamboo"),
    373: ("star", "#ffe082", "#ff8f00", "Gold bell"),
    381: ("roundrect", "#ef9a9a", "#c62828", "Cushion"),
    382: ("ellipse", "#90caf9", "#1565c0", "Pet bed"),
    383: ("roundrect", "#ce93d8", "#6a1b9a", "Canopy"),
}

# Floor pack look: (wall, ceiling band, floor, pack file) by floor number.
FLOORS = {
    1: ("#f7e3c3", "#c98f5a", "#b07a4a", "FurnitureFloorPack"),
    2: ("#d8efe4", "#7fb8a4", "#8fa3b8", "FurnitureFloorPack_2"),
    3: ("#f7d9dd", "#c9718a", "#e8e0d0", "FurnitureFloorPack_2"),
}
FLOOR_NAMES = {1: "Warm wood", 2: "Mint tiles", 3: "Rose marble"}

# The editor's own parts.
EDITOR_PARTS = [
    {"name": "Furniture_ButtonBG_1", "size": [300, 130], "border": [50, 40, 50, 40], "shape": "roundrect",
     "color": "#e0533d", "outline": "#8c2a1c"},
    {"name": "Furniture_ButtonBG_2", "size": [300, 110], "border": [50, 40, 50, 40], "shape": "roundrect",
     "color": "#c9a273", "outline": "#8a5a2b"},
    {"name": "TopPanel", "size": [1080, 260], "shape": "rect", "color": "#8b5a2bf0", "outline": "#5c381c"},
    {"name": "BottomPanel", "size": [415, 105], "border": [16, 12, 16, 12], "shape": "roundrect",
     "color": "#fff4dc", "outline": "#8a5a2b"},
    {"name": "PricePanel", "size": [420, 130], "border": [50, 50, 50, 50], "shape": "roundrect",
     "color": "#fff4dc", "outline": "#b5793a"},
    {"name": "GoldPill", "size": [330, 100], "border": [50, 50, 50, 50], "shape": "roundrect",
     "color": "#3b2412", "outline": "#ffc83d"},
    {"name": "Coin", "size": [80, 80], "shape": "circle", "color": "#ffd54a", "outline": "#b8860b",
     "label": "$", "labelColor": "#b8860b"},
    {"name": "BackButton", "size": [150, 150], "shape": "circle", "color": "#3f8fd8", "outline": "#ffffff",
     "label": "<", "labelColor": "#ffffff"},
    {"name": "EditButton", "size": [150, 150], "shape": "circle", "color": "#5cb85c", "outline": "#ffffff",
     "label": "\u270e", "labelColor": "#ffffff"},
    {"name": "ConfirmButton", "size": [150, 150], "shape": "circle", "color": "#f4a340", "outline": "#ffffff",
     "label": "\u2713", "labelColor": "#ffffff"},
    {"name": "CancelButton", "size": [150, 150], "shape": "circle", "color": "#e0533d", "outline": "#ffffff",
     "label": "X", "labelColor": "#ffffff"},
    {"name": "ShareButton", "size": [220, 110], "border": [40, 40, 40, 40], "shape": "roundrect",
     "color": "#3f8fd8", "outline": "#1f4f7f"},
    {"name": "CellCard", "size": [200, 240], "border": [40, 40, 40, 40], "shape": "roundrect",
     "color": "#fffaf0", "outline": "#c9a273"},
    {"name": "CellFrame", "size": [212, 252], "border": [40, 40, 40, 40], "shape": "ring", "color": "#e0533d"},
    {"name": "PriceTag", "size": [180, 56], "border": [28, 28, 28, 28], "shape": "roundrect",
     "color": "#f4a340", "outline": "#8a5a2b"},
    {"name": "OwnedTag", "size": [180, 56], "border": [28, 28, 28, 28], "shape": "roundrect",
     "color": "#9bd48a", "outline": "#3f7a2f"},
    {"name": "WornMark", "size": [64, 64], "shape": "circle", "color": "#5cb85c", "outline": "#ffffff",
     "label": "\u2713", "labelColor": "#ffffff"},
    {"name": "RemoveIcon", "size": [110, 110], "shape": "circle", "color": "#e3d3b8", "outline": "#8a5a2b",
     "label": "X", "labelColor": "#8a5a2b"},
]


def number(ref_id):
    return int(ref_id.rsplit("_", 1)[1])


def ink_on(color):
    """Dark ink on a light colour, white on a dark one."""
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    return INK if 0.299 * r + 0.587 * g + 0.114 * b > 150 else "#ffffff"


def piece(name, size, look, dear):
    shape, color, outline, label = look
    return {"name": name, "size": list(size), "shape": shape, "color": color, "outline": outline,
            "label": label + (" \u2605" if dear else ""), "labelColor": ink_on(color)}


def write(path, sprites):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write('{\n "pixelsPerUnit": 100,\n "sprites": [\n')
        fh.write(",\n".join("  " + json.dumps(s, ensure_ascii=False) for s in sprites))
        fh.write("\n ]\n}\n")


def main():
    with open(TABLE, encoding="utf-8") as fh:
        rows = list(json.load(fh)["data"]["furniture"]["configData"].values())
    room, icons = [], []
    floors = {pack: [] for (_, _, _, pack) in FLOORS.values()}
    for row in rows:
        n = number(row["refId"])
        dear = row["price"] >= 2000
        if row["subType"] == 1:
            floor = number(row["subSpriteName"])
            wall, band, ground, pack = FLOORS[floor]
            floors[pack] += [
                {"name": row["subSpriteName"], "size": [1080, 1920], "shape": "rect", "color": wall},
                {"name": f"F{floor}_1", "size": [1080, 360], "shape": "rect", "color": band},
                {"name": f"F{floor}_2", "size": [1080, 760], "shape": "rect", "color": ground},
            ]
            icons.append({"name": row["icon"], "size": [150, 150], "shape": "roundrect", "color": ground,
                          "outline": band, "label": FLOOR_NAMES[floor], "labelColor": INK})
            continue
        look = LOOKS[n]
        room.append(piece(row["subSpriteName"], SLOT_SIZE[row["subType"]], look, dear))
        icons.append(piece(row["icon"], (150, 150), look, dear))
    write(os.path.join(SPRITES, "Furniture.json"), room + EDITOR_PARTS)
    write(os.path.join(SPRITES, "Furniture", "Icon.json"), icons)
    for pack, sprites in floors.items():
        write(os.path.join(SPRITES, "Furniture", "Floor", pack + ".json"), sprites)


if __name__ == "__main__":
    main()
