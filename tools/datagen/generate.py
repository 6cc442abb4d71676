#!/usr/bin/env python3
"""Writes the game's configuration tables and texts.json, and merges the data's texts into the
language table (keeping the texts written there by hand).

    python3 tools/datagen/generate.py            write resources/json/... and tools/datagen/texts.json
    python3 tools/datagen/generate.py --check    write nothing; fail when a file differs from what
                                                 the generator would write, or a rule is broken

Deterministic: the same sources always give byte-identical files. Every rule of CHECKS.md is
checked before anything is written.
"""

import json
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True   # keep the source folder free of __pycache__
sys.path.insert(0, HERE)

import catalog as C  # noqa: E402
from plan import (ACTIVITY, BASIC, GATE_SHARE, MONTHS, PLAN, SERVE_SHARE, SPECIAL_MIN_SIZE,  # noqa: E402
                  SPECIAL_WAVES)
from texts import TextBook  # noqa: E402
from waves import MAX_ORDER, MAX_WAVE, Level, build_waves, critter_visits, duration, guaranteed  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
JSON_DIR = os.path.join(ROOT, "resources", "json")

# Dishes and devices the game hands out when a level with this code is finished.
FIXED_UNLOCKS = {
    10101: ("chef", 2), 10102: ("chef", 3), 10104: ("dish", 4), 10107: ("device", 1), 10111: ("dish", 5),
    10113: ("chef", 4), 10114: ("dish", 7), 10201: ("dish", 6), 10206: ("device", 2), 10212: ("device", 3),
    10301: ("dish", 8), 10306: ("device", 4), 10309: ("dish", 9), 10401: ("device", 5), 20115: ("chef", 9),
}
FIRST_RUN_DISHES = [1, 2, 3] + list(range(10, 21))
ACTIVITY_OPENS_AFTER = 10115   # finishing pass_1_15 with a star opens activity_1_1

START_AIMS = {"1", "2", "3", "4", "5", "6", "7", "52", "53", "54", "55"}
END_AIMS = {"21", "22"}
TIMER_CHALLENGES = {"45", "46", "47"}
GOURMET_KIND, LADIES = 2, 2

ITEM_SPOTS = [(3.5, 6.0), (30.5, 6.0), (13.0, 25.5), (29.5, 14.0), (3.0, 14.0), (16.0, 27.0)]
STREET_SPOTS = [(8.0, -8.5), (18.0, -8.5), (26.0, -8.5)]   # item 14 lies on the street


class DataError(Exception):
    pass


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def share_percent(part, total):
    """floor(part / total * 100) in single precision, as the lucky draws compute it."""
    return math.floor(f32(f32(f32(part) / f32(total)) * 100.0))


# ---------------------------------------------------------------------------------------------
# Texts the aims and challenges name by their type

AIM_TEXTS = {
    "1": ("Reach a combo of {0}", "达成{0}连击", "Combo goal: {0}", "连击目标：{0}"),
    "2": ("Feed {0} angels in the fever", "在狂热时刻喂饱{0}位天使", "Angels to feed: {0}", "要喂饱的天使：{0}位"),
    "3": ("Catch {0} mice", "抓住{0}只老鼠", "Mice to catch: {0}", "要抓的老鼠：{0}只"),
    "4": ("Complete {0} take-out orders", "完成{0}份外卖订单", "Take-out orders: {0}", "外卖订单：{0}份"),
    "5": ("Repair {0} broken tables", "修好{0}张坏掉的桌子", "Tables to repair: {0}", "要修的桌子：{0}张"),
    "6": ("Cook {0} perfect dishes", "做出{0}道完美料理", "Perfect dishes: {0}", "完美料理：{0}道"),
    "7": ("Catch {0} twin mice", "抓住{0}只双胞胎老鼠", "Twin mice to catch: {0}", "要抓的双胞胎老鼠：{0}只"),
    "21": ("Never restart a dish", "不要中途换菜重做"),
    "22": ("Don't let any guest leave angry", "不让任何客人生气离开"),
    "52": ("Find the secret item", "找到隐藏的神秘物品"),
    "53": ("Serve the day's guests", "招待好今天的客人"),
    "54": ("Serve the gourmet guests", "招待好美食贵宾"),
    "55": ("Treat the lady guests", "招待好女士们"),
}

# The counted aims worded for a count of exactly one ("AimType_<type>_One"); the game picks them
# when an aim asks for one. Chinese has no plural: its texts read the same for one.
AIM_TEXTS_ONE = {
    "1": ("Reach a combo of {0}", "达成{0}连击"),
    "2": ("Feed {0} angel in the fever", "在狂热时刻喂饱{0}位天使"),
    "3": ("Catch {0} mouse", "抓住{0}只老鼠"),
    "4": ("Complete {0} take-out order", "完成{0}份外卖订单"),
    "5": ("Repair {0} broken table", "修好{0}张坏掉的桌子"),
    "6": ("Cook {0} perfect dish", "做出{0}道完美料理"),
    "7": ("Catch {0} twin mouse", "抓住{0}只双胞胎老鼠"),
}

CHALLENGE_TEXTS = {
    "42": ("Keep Calm", "Don't let the guests boil over. Too many furious guests and the day is lost.",
           "Furious guests before you fail: {0}",
           "淡定服务", "别让客人气炸了！暴怒的客人太多，今天就失败了。", "再有{0}位客人暴怒就失败"),
    "43": ("Mouse Hunt", "Mice are running wild! Catch enough of them before closing time.",
           "Catch {0} mice before closing",
           "捕鼠大作战", "老鼠到处乱窜！打烊前抓到足够多的老鼠。", "打烊前抓住{0}只老鼠",
           "Mice left to catch: {0}", "还要抓{0}只老鼠"),
    "44": ("Express Delivery", "The take-out boy has no time to lose. Don't let him leave angry!",
           "Angry take-out boys before you fail: {0}",
           "准时外卖", "外卖小哥分秒必争，别让他生气地走掉！", "再有{0}次外卖小哥生气离开就失败"),
    "45": ("Wake-Up Call", "Your waiter keeps dozing off. Wake him up before his countdown runs out!",
           "{0}s to wake the dozing waiter",
           "叫醒服务", "服务员总是打瞌睡，在倒计时结束前把他叫醒！", "{0}秒内叫醒打瞌睡的服务员"),
    "46": ("Quick Repairs", "Tables keep breaking. Repair each one before its countdown runs out!",
           "{0}s to repair each broken table",
           "火速修桌", "桌子接连坏掉，在倒计时结束前修好每一张！", "{0}秒内修好每张坏桌子"),
    "47": ("Power Keeper", "The old generator is running low. Keep tapping it so the lights never go out!",
           "Never let the power run out",
           "电力守护者", "老旧的发电机快没电了，不停点击它，别让灯熄灭！", "绝不能让电力耗尽"),
    "48": ("Perfect Service", "Today every guest counts. If a single guest leaves angry, the day is lost.",
           "Angry guests before you fail: {0}",
           "完美服务", "今天每位客人都很重要，只要有一位生气离开就失败了。", "再有{0}位客人生气离开就失败"),
    "49": ("Twin Trouble", "Twin mice in two colours! Catch enough of them before closing time.",
           "Catch {0} twin mice before closing",
           "双胞胎鼠患", "双色双胞胎老鼠来捣乱！打烊前抓到足够多的老鼠。", "打烊前抓住{0}只双胞胎老鼠",
           "Twin mice left: {0}", "还要抓{0}只双胞胎老鼠"),
}


def add_aim_texts(book):
    for t, texts in AIM_TEXTS.items():
        book.add(f"AimType_{t}", texts[0], texts[1])
        if len(texts) == 4:
            book.add(f"AimTip_{t}", texts[2], texts[3])
            book.add(f"AimType_{t}_One", *AIM_TEXTS_ONE[t])
    for t, x in CHALLENGE_TEXTS.items():
        book.add(f"Challenge_Name_{t}", x[0], x[3])
        book.add(f"Challenge_Des_{t}", x[1], x[4])
        book.add(f"Challenge_Aim_{t}", x[2], x[5])
        if len(x) == 8:
            book.add(f"Challenge_AimTip_{t}", x[6], x[7])


# ---------------------------------------------------------------------------------------------
# Levels

def owned_dishes(level):
    """Dishes the player owns when the level can be played for the first time."""
    owned = set(FIRST_RUN_DISHES)
    limit = level.code if level.level_type == BASIC else ACTIVITY_OPENS_AFTER + 1
    for code, (kind, n) in FIXED_UNLOCKS.items():
        if kind == "dish" and code < limit and code < ACTIVITY:
            owned.add(n)
    return owned


def unlocked_devices(level):
    limit = level.code if level.level_type == BASIC else ACTIVITY_OPENS_AFTER + 1
    return {n for code, (kind, n) in FIXED_UNLOCKS.items() if kind == "device" and code < limit}


def bar_items(level):
    """Ordered dishes that are cooked on the progress bar (only these can be perfect)."""
    wheel = {i + 1 for i, dish in enumerate(level.dishes) if C.dish_kind(dish) == C.WHEEL}
    return sum(1 for w in level.waves for _c, o in w for p in o if p <= 10 and p not in wheel)


def aim_number(level, aim, stats):
    t = aim[0]
    given = aim[1] if len(aim) > 1 else None
    small = level.row.get("small")
    if t == "53":
        return given if given is not None else max(1, int(stats["total"] * SERVE_SHARE[level.month_key]))
    if t == "55":
        return given if given is not None else max(1, int(stats["ladies"] * 0.6))
    if t == "6" and level.code != 10101:
        # perfect dishes come by luck: ask for about what an unupgraded kitchen can expect
        expected = bar_items(level) * (C.INIT_BIG_SUCCESS - 1) / 100.0
        return max(1, min(given, int(round(expected))))
    if t in ("3", "7"):
        if not small or small[0] != ("mouse" if t == "3" else "dmouse"):
            raise DataError(f"{level.ref}: aim {t} needs its mice")
        cap = max(1, int(critter_visits(level, small[1]) * 0.55))
        return min(given, cap) if given is not None else min(cap, 3 + level.month)
    if t == "52":
        return 1
    if t in END_AIMS:
        return 0
    if given is None:
        raise DataError(f"{level.ref}: aim {t} needs a number")
    return given


def build_levels(book):
    levels = []
    for key, level_type, month, scene, season, anim, box, box_final, tier in MONTHS:
        for row in PLAN[key]:
            lv = Level(key, level_type, month, row, tier)
            lv.scene, lv.season, lv.anim = scene, season, anim
            lv.box = "boxRule_1" if lv.code == 10101 else (box_final if (row.get("chal") or lv.day == 15) else box)
            build_waves(lv)
            stats = guaranteed(lv, SPECIAL_MIN_SIZE)
            lv.stats = stats
            if lv.challenge:
                t, v = lv.challenge
                if t in ("43", "49"):
                    cap = int(critter_visits(lv, row["small"][1]) * 0.6)
                    if v > cap:
                        raise DataError(f"{lv.ref}: challenge {t} asks {v}, only about {cap} can be caught")
                lv.aims = []
            else:
                lv.aims = [(a[0], aim_number(lv, a, stats)) for a in row["aims"]]
            levels.append(lv)
    return levels


def stars_of(level):
    return 1 if level.challenge else len(level.aims)


def assign_gates(levels):
    cumulative = {BASIC: 0, ACTIVITY: 0}
    for lv in levels:
        cumulative[lv.level_type] += stars_of(lv)
        lv.max_stars_so_far = cumulative[lv.level_type]
        lv.unlock_star = 0
        if lv.day == 15 and lv.month_key in GATE_SHARE:
            lv.unlock_star = int(round(cumulative[lv.level_type] * GATE_SHARE[lv.month_key]))


def next_ref(level, levels_by_ref):
    prefix = "pass" if level.level_type == BASIC else "activity"
    if level.day < 15:
        return f"{prefix}_{level.month}_{level.day + 1}"
    nxt = f"{prefix}_{level.month + 1}_1"
    return nxt if nxt in levels_by_ref else ""


def big_event_json(big):
    kind = big[0]
    if kind == "thief":
        return {"eventId": 1, "boNumber": ",".join(map(str, big[1]))}
    if kind == "cola":
        return {"eventId": 2, "boNumber": ",".join(map(str, big[1]))}
    if kind == "takeout":
        return {"eventId": 4, "boNumber": ",".join(map(str, big[1])), "maxFoodNum": big[2]}
    if kind == "parade":
        return {"eventId": 5, "boNumber": str(big[1]), "speed": big[2]}
    raise DataError(f"unknown big event {kind}")


def small_event_json(small):
    kind = small[0]
    if kind == "sleep":
        return {"eventId": 1, "num": small[1], "intervalTime": small[2]}
    if kind == "mouse":
        return {"eventId": 2, "intervalTime": small[1], "durationTime": small[2]}
    if kind == "fixdesk":
        return {"eventId": 3, "badProbability": small[1], "fixCount": 3}
    if kind == "rabbit":
        return {"eventId": 4, "intervalTime": small[1], "durationTime": small[2]}
    if kind == "power":
        return {"eventId": 5, "time": small[1]}
    if kind == "dmouse":
        return {"eventId": 6, "intervalTime": small[1], "durationTime": small[2]}
    raise DataError(f"unknown small event {kind}")


def item_json(item):
    n, waves = item
    if n == 14:
        spots = STREET_SPOTS
    else:
        spots = [ITEM_SPOTS[(n + k * 2) % len(ITEM_SPOTS)] for k in range(3)]
    return {"itemRefId": f"item_{n}", "boNumber": ",".join(map(str, waves)), "areaType": 1,
            "position": [{"x": x, "y": y} for x, y in spots], "scale": "1"}


def member_text(wave):
    return (",".join(str(c) for c, _o in wave), ";".join(",".join(str(p) for p in o) for _c, o in wave))


def build_event_tables(book, levels):
    common, rules, aim_tables = {}, {}, {}
    wave_no = 0
    for lv in levels:
        first = wave_no + 1
        for wave in lv.waves:
            wave_no += 1
            group, orders = member_text(wave)
            common[f"commonEvent_{wave_no}"] = {"refId": f"commonEvent_{wave_no}", "customerGroup": group,
                                                "orderFoodMuneData": orders}
        lv.wave_range = (first, wave_no)
        rare = lv.row.get("rare")
        rules[f"rule_{lv.code}"] = {
            "refId": f"rule_{lv.code}", "type": lv.row.get("rtype", 2),
            # Every wave its own piece: the loader counts a range a_b as one piece against the intervals.
            "commonEvents": ",".join(str(n) for n in range(first, wave_no + 1)),
            "intervalTime": ",".join(str(g) for g in lv.gaps),
            "specialWave": lv.row.get("special", 0),
            "rareData": ({"customer": C.customer_number(lv.tier, rare[0]), "probability": rare[1]}
                         if rare else "")}
        ref = f"aimTip_{lv.code}"
        if lv.challenge:
            t, v = lv.challenge
            challenge = {"aimType": int(t), ("time" if t in TIMER_CHALLENGES else "number"): v}
            aim_tables[ref] = {"refId": ref, "startAimConfig": [], "endAimConfig": [], "challengeConfig": challenge}
        else:
            start, end = [], []
            for t, n in lv.aims:
                if t in END_AIMS:
                    end.append({"aimType": int(t)})
                else:
                    entry = {"aimType": int(t), "number": n}
                    if t == "54":
                        entry["roleType"] = GOURMET_KIND
                    if t == "55":
                        entry["gender"] = LADIES
                    start.append(entry)
            aim_tables[ref] = {"refId": ref, "startAimConfig": start, "endAimConfig": end, "challengeConfig": ""}

    special = {}
    for i, (members, en, zh) in enumerate(SPECIAL_WAVES, start=1):
        group, orders = member_text(members)
        special[f"specialEvent_{i}"] = {"refId": f"specialEvent_{i}", "customerGroup": group,
                                        "orderFoodMuneData": orders,
                                        "description": book.add(f"SpecialEvent_Desc_{i}", en, zh)}

    by_ref = {lv.ref: lv for lv in levels}
    months = {}
    for key, level_type, month, *_rest in MONTHS:
        days = {}
        for lv in (x for x in levels if x.month_key == key):
            row = lv.row
            lv.next_ref = next_ref(lv, by_ref)
            days[lv.ref] = {
                "levelRefId": lv.ref, "nextLevelRefId": lv.next_ref, "ruleRefId": f"rule_{lv.code}",
                "bigEventData": big_event_json(row["big"]) if row.get("big") else "",
                "itemData": item_json(row["item"]) if row.get("item") else "",
                "aimTipRefId": f"aimTip_{lv.code}", "layoutRefId": f"layout_{row['layout']}",
                "scenePrefabName": lv.scene,
                "sceneEffectData": {"season": lv.season, "animation": lv.anim} if row.get("season") else "",
                "boxRuleRefId": lv.box,
                "smallEventData": small_event_json(row["small"]) if row.get("small") else "",
                "unlockStar": lv.unlock_star,
                "foodMenuData": ",".join(str(d) for d in lv.dishes),
                "adornmentType": 0 if lv.day <= 5 else (1 if lv.day <= 10 else 2),
                "costEnergy": 3 if lv.day == 15 else (2 if lv.challenge else 1),
            }
        basic = level_type == BASIC
        months[key] = {"refId": key, "dayth": month,
                       "passLevelData": days if basic else "",
                       "activityLevelData": "" if basic else days}
    event = {"data": {"commonEvent": {"configData": common},
                      "specialEvent": {"configData": special},
                      "rule": {"configData": rules},
                      "pass": {"configData": months}}}
    aim = {"data": {"aimTip": {"configData": aim_tables}}}
    return event, aim


# ---------------------------------------------------------------------------------------------
# Checks (see CHECKS.md)

def check_all(tables, levels, book):
    errors = []

    def err(msg):
        errors.append(msg)

    d = {name: t["data"] for name, t in tables.items()}
    items = d["item"]
    customers = d["customer"]["customer"]["configData"]
    types = d["customer"]["customerType"]["configData"]
    kinds = d["customer"]["customerKind"]["configData"]
    dishes = d["foodMenu"]["foodMenu"]["configData"]
    cook_ways = {int(v["refId"]): v for v in d["foodMenu"]["cookWay"]["configData"].values()}
    fields = {int(v["refId"]): v for v in d["foodMenu"]["foodField"]["configData"].values()}
    devices = d["scene"]["device"]["configData"]
    layouts = d["scene"]["layout"]["configData"]
    boxes = d["boxReward"]["boxRule"]["configData"]
    aims = d["aimTip"]["aimTip"]["configData"]
    event = d["event"]
    chefs = d["chef"]["chef"]["configData"]
    suites = d["suite"]["skinSuite"]["configData"]
    products = d["suite"]["consumeItem"]["configData"]

    # catalogue shapes
    secret = sorted(int(k.split("_")[1]) for k in items if int(k.split("_")[1]) < 90)
    if secret != list(range(1, len(secret) + 1)):
        err("secret items must be numbered 1.. without gaps")
    for need in ["item_98", "item_101", "item_102", "item_103", "item_104"]:
        if need not in items:
            err(f"item table lacks {need}")
    type_nos = sorted(int(k.split("_")[1]) for k in types)
    if type_nos != list(range(1, len(type_nos) + 1)):
        err("customer types must be numbered 1.. without gaps")
    for t in types.values():
        if f"customerKind_{t['kind']}" not in kinds:
            err(f"{t['refId']}: kind {t['kind']} has no customerKind record")
        if t["foodMenuRefId"] not in dishes:
            err(f"{t['refId']}: favourite dish {t['foodMenuRefId']} missing")
        if t["maxSatisfaction"] != 1:
            err(f"{t['refId']}: maxSatisfaction must be 1 (satisfaction is 0 or 1)")
    for c in customers.values():
        if f"customerType_{c['customerTypeRefId']}" not in types:
            err(f"{c['refId']}: customer type {c['customerTypeRefId']} missing")
    dish_nos = sorted(int(k.split("_")[1]) for k in dishes)
    if dish_nos != list(range(1, 21)):
        err("dishes must be foodMenu_1 to foodMenu_20")
    for v in dishes.values():
        if v["cookWay"] not in cook_ways:
            err(f"{v['refId']}: cook way {v['cookWay']} missing")
        if v["foodMeterial"] and int(v["foodMeterial"]) not in fields:
            err(f"{v['refId']}: field {v['foodMeterial']} missing")
        kind = cook_ways[v["cookWay"]]["cookKind"]
        if (kind == C.MATERIAL) != bool(v["foodMeterial"]):
            err(f"{v['refId']}: an ingredient field exactly for ingredient dishes")
        ranks = sorted(r["rank"] for r in v["levelData"].values())
        if ranks != [1, 2, 3, 4]:
            err(f"{v['refId']}: levels 1 to 4 needed (the recipe tab upgrades up to 4)")
    if sorted(devices) != [f"device_{i}" for i in range(1, 6)]:
        err("devices must be device_1 to device_5")
    for v in devices.values():
        for key in ("abilityValue", "upgradePrice"):
            if len(v[key].split(",")) != v["maxLevel"] - 1:
                err(f"{v['refId']}: {key} needs maxLevel - 1 numbers")
    expected_chefs = [f"chef_{i}" for i in range(1, 14)]
    if sorted(chefs, key=lambda k: int(k.split("_")[1])) != expected_chefs:
        err("chefs must be chef_1 to chef_13")
    for v in chefs.values():
        if sum(1 for k in ("reduceCD", "reduceFoodMaterialCD", "wheelProbability") if v[k] > 0) > 1:
            err(f"{v['refId']}: one ability per chef (the chef tab shows one)")
        if not 1 <= v["level"] <= 6:
            err(f"{v['refId']}: rank 1 to 6")
    level_chefs = {n for code, (k, n) in FIXED_UNLOCKS.items() if k == "chef"}
    for v in chefs.values():
        n = int(v["refId"].split("_")[1])
        if (v["gainWay"] == C.LEVEL_UNLOCK) != (n in level_chefs):
            err(f"{v['refId']}: LevelUnlock exactly for the chefs levels give")
    if sorted(suites, key=lambda k: int(k.split("_")[1])) != [f"skinSuite_{i}" for i in range(1, 9)]:
        err("outfits must be skinSuite_1 to skinSuite_8")
    for v in suites.values():
        if v["owner"] not in (1, 2):
            err(f"{v['refId']}: owner 1 or 2")
        if v["way"] == 4:
            err(f"{v['refId']}: way 4 hides the gold button; every outfit must be reachable in the game")
        if v["way"] == 1 and (v["materialId"] not in items or v["materialNum"] <= 0):
            err(f"{v['refId']}: exchange needs a material item and a count")
        if v["buff"]:
            kind, pct = v["buff"].split(",")
            if kind not in ("1", "2"):
                err(f"{v['refId']}: buff kind 1 or 2")
        free = v["goldCost"] == 0 and v["way"] not in (1, 2, 3, 4)
        if not (free or v["goldCost"] > 0 or v["way"] == 1):
            err(f"{v['refId']}: must be reachable with gold or materials")
    for owner in (1, 2):
        if not any(v["owner"] == owner and v["goldCost"] == 0 and v["way"] not in (1, 2, 3, 4)
                   for v in suites.values()):
            err(f"waiter {owner} needs an outfit owned from the start")
    if sorted(products) != sorted(f"consumeItem_{n}" for n in (11, 12, 13, 31, 41)):
        err("products must be consumeItem_11, 12, 13, 31, 41")
    ach = sorted(d["achievement"], key=lambda k: int(k.split("_")[1]))
    if ach != [f"achievement_{n}" for n in (1, 2, 3, 4, 5, 6, 7, 8, 11, 21, 31)]:
        err("achievements must be exactly 1-8, 11, 21, 31")
    furniture = d["furniture"]["furniture"]["configData"]
    for v in furniture.values():
        if v["type"] not in (1, 2, 3) or not 1 <= v["subType"] <= 8:
            err(f"{v['refId']}: tab 1-3, slot 1-8")
        if v["subType"] == 1 and not v["subSpriteName"].split("_")[-1].isdigit():
            err(f"{v['refId']}: a floor sprite name ends in _number")
    for v in products.values():
        if not v["param"].isdigit():
            err(f"{v['refId']}: param is a whole number")
    digits = {len(k.split("_")[1]) for k in furniture}
    if len(digits) != 1:
        err("furniture ids need the same number of digits (the editor sorts them as text)")
    for slot in range(1, 9):
        if sum(1 for v in furniture.values() if v["subType"] == slot and v["price"] == 0) > 1:
            err(f"furniture slot {slot}: at most one piece owned from the start")
    for v in d["achievement"].values():
        if v["count"] < 1 or v["gold"] < 0:
            err(f"{v['refId']}: count 1 or more, gold 0 or more")
    gc = d["gameConstant"]["gameConstant"]["configData"]["gameConstant"]
    if len(gc["upgradeMenuPrice"].split(",")) < 3 or not all(x.isdigit() for x in gc["upgradeMenuPrice"].split(",")):
        err("gameConstant: three upgrade prices")
    for i in (1, 2, 3):
        mats = gc[f"upgradeMenuMaterial_{i}"].split(",")
        if len(mats) < 2 or any(m not in C.MATERIALS for m in mats):
            err(f"gameConstant: upgradeMenuMaterial_{i} holds two of item_101..item_104")
    for c in customers.values():
        kind = types[f"customerType_{c['customerTypeRefId']}"]["kind"]
        if (c["impatientTime"] == 0) != (kind == 2):
            err(f"{c['refId']}: impatient time 0 exactly for gourmets")
    for v in cook_ways.values():
        if v["cookKind"] not in (0, 1, 2):
            err(f"cook way {v['refId']}: kind 0, 1 or 2")
    for ref, v in layouts.items():
        for entry in v["seatConfig"]:
            if entry["objectType"] not in (1, 2, 3) or not entry["position"]:
                err(f"{ref}: seat objects of kind 1-3 with positions")
    if sorted({v["times"] for v in d["eventChef"].values()}) != [1, 2, 3]:
        err("eventChef rows for appearances 1 to 3")
    # boxes
    for ref, rows in boxes.items():
        if len(rows) < 4:
            err(f"{ref}: at least four prizes")
        total = sum(r["selectWeight"] for r in rows)
        if sum(1 for r in rows if share_percent(r["selectWeight"], total) >= 1) < 4:
            err(f"{ref}: four prizes need a select share of 1% or more")
        for r in rows:
            if r["drawWeight"] < 1:
                err(f"{ref}: drawWeight of {r['refId']} must be 1 or more")
            if r["itemRefId"] not in items:
                err(f"{ref}: prize {r['itemRefId']} missing")
            if r["number"] < 1:
                err(f"{ref}: prize count 1 or more")
    # event chef rows cover appearances
    thief_rows = {v["times"] for v in d["eventChef"].values()}
    cola_rows = sorted(int(k.split("_")[-1]) for k in d["eventCola"])
    if cola_rows != list(range(1, len(cola_rows) + 1)):
        err("cola rows numbered 1..n")

    # specials
    special_waves = event["specialEvent"]["configData"]
    for v in special_waves.values():
        group = v["customerGroup"].split(",")
        orders = v["orderFoodMuneData"].split(";")
        if not 1 <= len(group) <= MAX_WAVE or len(group) != len(orders):
            err(f"{v['refId']}: 1 to 4 guests, one order each")
        for c in group:
            if f"customer_{c}" not in customers:
                err(f"{v['refId']}: customer {c} missing")
            elif types[f"customerType_{customers['customer_' + c]['customerTypeRefId']}"]["kind"] == 2:
                err(f"{v['refId']}: no gourmets in special waves (a challenge level could draw it)")
        for o in orders:
            for p in o.split(","):
                if int(p) not in (1, 2, 3):
                    err(f"{v['refId']}: special waves order only cook cells 1-3")
        if not book.has(v["description"]):
            err(f"{v['refId']}: text {v['description']} missing")

    # months and levels
    months = event["pass"]["configData"]
    rules = event["rule"]["configData"]
    common = event["commonEvent"]["configData"]
    if sorted(months) != sorted(["pass_1", "pass_2", "pass_3", "pass_4", "activity_1", "activity_2"]):
        err("months pass_1..pass_4 and activity_1, activity_2")
    for key, m in months.items():
        if m["dayth"] != int(key.split("_")[1]):
            err(f"{key}: dayth is the month number")
        days = m["passLevelData"] if isinstance(m["passLevelData"], dict) else m["activityLevelData"]
        if sorted(int(r.split("_")[-1]) for r in days) != list(range(1, 16)):
            err(f"{key}: a month has days 1 to 15")
    by_ref = {lv.ref: lv for lv in levels}
    for lv in levels:
        where = lv.ref
        month = months[lv.month_key]
        rec = (month["passLevelData"] or month["activityLevelData"])[lv.ref]
        rule = rules[rec["ruleRefId"]]
        if rec["aimTipRefId"] not in aims:
            err(f"{where}: aim table missing")
        if rec["layoutRefId"] not in layouts:
            err(f"{where}: layout missing")
        if rec["boxRuleRefId"] not in boxes:
            err(f"{where}: box rule missing")
        if rec["nextLevelRefId"] and rec["nextLevelRefId"] not in by_ref:
            err(f"{where}: next level missing")
        if rec["scenePrefabName"] not in [f"Scene_{i}" for i in range(1, 7)]:
            err(f"{where}: scene Scene_1 to Scene_6")
        prefix = lv.ref.rsplit("_", 2)[0]
        expected_next = (f"{prefix}_{lv.month}_{lv.day + 1}" if lv.day < 15 else
                         (f"{prefix}_{lv.month + 1}_1" if f"{prefix}_{lv.month + 1}" in months else ""))
        if rec["nextLevelRefId"] != expected_next:
            err(f"{where}: next level should be {expected_next!r}")
        if rec["sceneEffectData"] and rec["sceneEffectData"]["season"] not in (1, 2, 3, 4):
            err(f"{where}: season 1-4")
        if rec["bigEventData"] and rec["bigEventData"]["eventId"] not in (1, 2, 4, 5):
            err(f"{where}: big events 1, 2, 4, 5")
        if rec["bigEventData"] and rec["bigEventData"]["eventId"] == 5 and "," in rec["bigEventData"]["boNumber"]:
            err(f"{where}: the parade crosses once")
        seats = C.layout_seats(rec["layoutRefId"])
        n_waves = len(lv.waves)
        a, b = lv.wave_range
        if b - a + 1 != n_waves or len(rule["intervalTime"].split(",")) != n_waves - 1:
            err(f"{where}: waves and intervals disagree")
        # The loader warns unless the pieces (a range a_b counting as one) are one more than the intervals.
        if len(rule["commonEvents"].split(",")) != len(rule["intervalTime"].split(",")) + 1:
            err(f"{where}: \"commonEvents\" pieces are not one more than the \"intervalTime\" numbers")
        if rule["specialWave"] > n_waves:
            err(f"{where}: special wave beyond the waves")
        if rule["rareData"]:
            rc = f"customer_{rule['rareData']['customer']}"
            if rc not in customers or types[f"customerType_{customers[rc]['customerTypeRefId']}"]["rare"] != 1:
                err(f"{where}: rare customer must be a rare type")
        dishes_here = lv.dishes
        if not 3 <= len(dishes_here) <= 4:
            err(f"{where}: 3 or 4 chef dishes")
        if len(set(dishes_here)) != len(dishes_here):
            err(f"{where}: a dish twice on the menu")
        owned = owned_dishes(lv)
        for dsh in dishes_here:
            if dsh not in owned:
                err(f"{where}: dish {dsh} not owned when the level can first be played")
        devs = unlocked_devices(lv)
        machines = {p for w in lv.waves for _c, o in w for p in o if p > 10}
        if len(machines) > 2:
            err(f"{where}: at most two food machines")
        for p in machines:
            if p - 10 not in devs:
                err(f"{where}: device_{p - 10} not unlocked when the level can first be played")
        valid = set(range(1, len(dishes_here) + 1)) | set(lv.machines)
        for wi in range(n_waves):
            w = common[f"commonEvent_{a + wi}"]
            group = w["customerGroup"].split(",")
            orders = w["orderFoodMuneData"].split(";")
            if not 1 <= len(group) <= MAX_WAVE:
                err(f"{where}: wave {wi + 1} has {len(group)} guests")
            if len(group) != len(orders):
                err(f"{where}: wave {wi + 1} guests and orders differ")
            for c in group:
                if f"customer_{c}" not in customers:
                    err(f"{where}: customer {c} missing")
            for o in orders:
                parts = [int(p) for p in o.split(",")]
                if not 1 <= len(parts) <= MAX_ORDER:
                    err(f"{where}: an order of {len(parts)} items")
                for p in parts:
                    if p not in valid:
                        err(f"{where}: order for cook position {p} which the level lacks")
        # fields
        mats = [dsh for dsh in dishes_here if C.dish_kind(dsh) == C.MATERIAL]
        fids = [C.dish_field(dsh) for dsh in mats]
        if len(set(fids)) != len(fids) or len(fids) > 2:
            err(f"{where}: at most two ingredient dishes, each with its own field")
        small = lv.row.get("small")
        if (C.RABBIT_FIELD in fids) != bool(small and small[0] == "rabbit"):
            err(f"{where}: carrot dishes exactly in rabbit levels")
        if small and small[0] in ("mouse", "dmouse", "rabbit") and seats < 2:
            err(f"{where}: critters need two seats")
        # events
        big = lv.row.get("big")
        if big:
            wv = big[1] if isinstance(big[1], list) else [big[1]]
            if any(not 1 <= x <= n_waves for x in wv):
                err(f"{where}: big event wave beyond the waves")
            if big[0] == "thief" and any(t not in thief_rows for t in range(1, len(wv) + 1)):
                err(f"{where}: thief appearances need eventChef rows")
            if big[0] == "takeout" and big[2] > min(4, 2 * len(dishes_here) + len(lv.machines)):
                err(f"{where}: take-out order too large")
        item = lv.row.get("item")
        if item:
            if f"item_{item[0]}" not in items or item[0] >= 90:
                err(f"{where}: collectible must be a secret item")
            if any(not 1 <= x <= n_waves for x in item[1]):
                err(f"{where}: item wave beyond the waves")
        # aims
        table = aims[rec["aimTipRefId"]]
        entries = [e["aimType"] for e in table["startAimConfig"]] + [e["aimType"] for e in table["endAimConfig"]]
        chal = table["challengeConfig"]
        if chal:
            if entries:
                err(f"{where}: a challenge level has its single challenge aim only")
            ct = str(chal["aimType"])
            if ct not in CHALLENGE_TEXTS:
                err(f"{where}: challenge aims 42-49")
            need = {"43": "mouse", "49": "dmouse", "45": "sleep", "46": "fixdesk", "47": "power"}
            if ct in need and not (small and small[0] == need[ct]):
                err(f"{where}: challenge {ct} needs the {need[ct]} event")
            if ct == "44" and not (big and big[0] == "takeout"):
                err(f"{where}: challenge 44 needs the take-out boy")
            if ct == "42" and (lv.stats["gourmets"] or lv.row.get("special") or lv.row.get("rare")):
                err(f"{where}: challenge 42 must have no gourmet (they are at once extremely impatient)")
            if ct == "48" and any(C.tier_of_customer(c) != 5 for w in lv.waves for c, _o in w):
                err(f"{where}: challenge 48 uses the patient tier-5 guests")
            if ct in TIMER_CHALLENGES and "time" not in chal:
                err(f"{where}: timer challenge reads time")
            if lv.row.get("special"):
                err(f"{where}: no special waves on challenge levels")
        else:
            if not 2 <= len(entries) <= 3:
                err(f"{where}: a normal level has two or three aims")
            if len(set(entries)) != len(entries):
                err(f"{where}: an aim type twice")
            if entries and entries[0] >= 42:
                err(f"{where}: the first aim must be below 42 (the level map shows its day number)")
            fever = lv.row.get("letters") or (big and big[0] == "parade")
            if any(str(e["aimType"]) not in START_AIMS for e in table["startAimConfig"]) or \
                    any(str(e["aimType"]) not in END_AIMS for e in table["endAimConfig"]):
                err(f"{where}: start aims 1-7, 52-55; end aims 21, 22")
            for e in table["startAimConfig"]:
                t, n = str(e["aimType"]), e["number"]
                if t == "2" and not fever:
                    err(f"{where}: angel aim without a fever")
                if t == "3" and not (small and small[0] == "mouse"):
                    err(f"{where}: mouse aim without mice")
                if t == "7" and not (small and small[0] == "dmouse"):
                    err(f"{where}: twin-mouse aim without twin mice")
                if t == "4" and not (big and big[0] == "takeout" and n <= len(big[1])):
                    err(f"{where}: take-out aim needs as many boys")
                if t == "5" and not (small and small[0] == "fixdesk" and n <= 3):
                    err(f"{where}: repair aim needs broken tables (at most 3)")
                if t == "52" and not item:
                    err(f"{where}: item aim without an item")
                if t == "53" and n > lv.stats["total"]:
                    err(f"{where}: serve aim above the guaranteed guests")
                if t == "54" and (e.get("roleType") != GOURMET_KIND or n > lv.stats["gourmets"]):
                    err(f"{where}: gourmet aim above the guaranteed gourmets")
                if t == "55" and (e.get("gender") != LADIES or n > lv.stats["ladies"]):
                    err(f"{where}: ladies aim above the guaranteed ladies")
                if n < 1:
                    err(f"{where}: aim {t} number must be 1 or more")
        # letters stay clear of the wave a special wave may replace
        if lv.row.get("letters"):
            sp = lv.special_index()
            letters = sorted(C.type_of_customer(c) for i, w in enumerate(lv.waves) if i != sp
                             for c, _o in w if C.kind_of_customer(c) == 3)
            if letters.count(C.LETTER_Z) < 2 or letters.count(C.LETTER_A) < 1 or letters.count(C.LETTER_P) < 2:
                err(f"{where}: the five letters ZAPPZ must all come")
    # tutorial levels
    l11, l15, l115 = by_ref["pass_1_1"], by_ref["pass_1_5"], by_ref["pass_1_15"]
    if l11.dishes[:2] != [1, 2]:
        err("pass_1_1: the first chef's dish buttons 0 and 1 cook dishes 1 and 2")
    if [len(w) for w in l11.waves[:2]] != [1, 1] or l11.waves[0][0][1] != [1] or sorted(l11.waves[1][0][1]) != [1, 2]:
        err("pass_1_1: one guest per wave for the first two waves, ordering dish 1, then dishes 1 and 2")
    if C.layout_seats(f"layout_{l11.row['layout']}") < 3:
        err("pass_1_1: the tutorial seats its guests on seat 3")
    if len(l15.dishes) < 3 or C.dish_kind(l15.dishes[2]) != C.WHEEL:
        err("pass_1_5: the third cell is a wheel dish")
    mats = [x for x in l115.dishes if C.dish_kind(x) == C.MATERIAL]
    if not mats or C.dish_field(mats[0]) == C.RABBIT_FIELD:
        err("pass_1_15: an ingredient dish whose field stands on the right (the first field place)")
    # gates
    for lv in levels:
        if lv.day == 15 and lv.next_ref:
            if not 0 < lv.unlock_star <= lv.max_stars_so_far:
                err(f"{lv.ref}: month gate must be reachable")
        elif lv.unlock_star:
            err(f"{lv.ref}: only day 15 holds a star gate")
    # every text id a table names exists
    for name, t in tables.items():
        for tid in text_ids(name, t):
            if not book.has(tid):
                err(f"{name}: text {tid} missing")
    return errors


def text_ids(name, table):
    d = table["data"]
    if name == "item":
        return [v["descrition"] for v in d.values()]
    if name == "achievement":
        return [x for v in d.values() for x in (v["name"], v["descrition"])]
    if name == "customer":
        out = [x for v in d["customerKind"]["configData"].values() for x in (v["name"], v["descrition"])]
        return out + [x for v in d["customerType"]["configData"].values() for x in (v["name"], v["descrition"])]
    if name == "chef":
        return [v["name"] for v in d["chef"]["configData"].values()]
    if name == "foodMenu":
        return [r["name"] for v in d["foodMenu"]["configData"].values() for r in v["levelData"].values()]
    if name == "suite":
        out = [x for v in d["skinSuite"]["configData"].values() for x in (v["name"], v["description"])]
        return out + [v["name"] for v in d["consumeItem"]["configData"].values()]
    if name == "event":
        return [v["description"] for v in d["specialEvent"]["configData"].values()]
    return []


# ---------------------------------------------------------------------------------------------
# Overview of the levels for designers

def base_gold(level):
    """Gold of every order at dish level 1, without outfits or perfect dishes."""
    return sum(C.dish_gold(level.dishes[p - 1]) if p <= 10 else C.DEVICE_GOLD
               for w in level.waves for _c, o in w for p in o)


def box_value(ref):
    """What one lucky draw of a box set is worth on average, in gold and in materials."""
    rows = C.BOX_RULES[ref]
    total = sum(r[2] for r in rows)
    gold = sum(r[1] * r[2] for r in rows if r[0] == C.G) / total
    mats = sum(r[1] * r[2] for r in rows if r[0] != C.G) / total
    return gold, mats


def levels_overview(levels):
    out = ["# Level overview (generated by generate.py; do not edit)", "",
           "Guests: total (guaranteed for aims). Items: orders of that day. Gold: the orders at dish "
           "level 1. Seconds: a rough length (the gaps between waves plus the last meal).", ""]
    current = None
    summary = []

    def close_month():
        if current is None:
            return
        month_levels = [x for x in levels if x.month_key == current]
        gold = sum(base_gold(x) for x in month_levels)
        stars = sum(stars_of(x) for x in month_levels)
        draws = [box_value(x.box) for x in month_levels]
        out.append("")
        out.append(f"Month total: {gold} gold from orders, about {int(sum(g for g, _m in draws))} gold and "
                   f"{int(sum(m for _g, m in draws))} materials from one draw a day, {stars} stars.")
        summary.append((current, gold, stars))

    for lv in levels:
        if lv.month_key != current:
            close_month()
            current = lv.month_key
            out += ["", f"## {current}", "",
                    "| day | dishes | machines | seats | waves | guests | items | gold | seconds | big | small | "
                    "extras | aims | gate |",
                    "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
        row = lv.row
        n_items = sum(len(o) for w in lv.waves for _c, o in w)
        guests = sum(len(w) for w in lv.waves)
        extras = []
        if row.get("item"):
            extras.append(f"item {row['item'][0]}")
        if row.get("letters"):
            extras.append("ZAPPZ")
        if row.get("gourmets"):
            extras.append(f"{row['gourmets']} gourmets")
        if row.get("rare"):
            extras.append(f"rare {row['rare'][0]} {row['rare'][1]}%")
        if row.get("special"):
            extras.append(f"special@{row['special']}")
        if row.get("season"):
            extras.append("season")
        if row.get("rtype") == 1:
            extras.append("shuffled")
        aims = (f"challenge {lv.challenge[0]}:{lv.challenge[1]}" if lv.challenge
                else ", ".join(f"{t}" + (f":{n}" if t not in END_AIMS else "") for t, n in lv.aims))
        big = row.get("big")
        small = row.get("small")
        out.append(f"| {lv.day} | {','.join(map(str, lv.dishes))} | {','.join(str(m - 10) for m in lv.machines)} | "
                   f"{C.layout_seats('layout_' + str(row['layout']))} | {len(lv.waves)} | {guests} ({lv.stats['total']}) | "
                   f"{n_items} | {base_gold(lv)} | {duration(lv)} | {big[0] if big else ''} | {small[0] if small else ''} | "
                   f"{'; '.join(extras)} | {aims} | {lv.unlock_star or ''} |")
    close_month()
    out.append("")
    return "\n".join(out)


# ---------------------------------------------------------------------------------------------

def dump(obj):
    return json.dumps(obj, ensure_ascii=False, indent=2) + "\n"


TABLE_PATHS = {
    "item": "item/item", "customer": "role/customer", "boxReward": "event/boxReward", "scene": "event/scene",
    "aimTip": "event/aimTip", "event": "event/event", "eventChef": "event/eventChef",
    "eventCola": "event/eventCola", "foodMenu": "chef/foodMenu", "chef": "chef/chef",
    "gameConstant": "gameConstant/gameConstant", "achievement": "achievement/achievement",
    "suite": "suite/suite", "furniture": "furniture/furniture",
}


def build():
    book = TextBook()
    tables = {
        "item": C.build_items(book),
        "customer": C.build_customers(book),
        "boxReward": C.build_box_rewards(book),
        "scene": C.build_scene(book),
    }
    levels = build_levels(book)
    assign_gates(levels)
    event, aim = build_event_tables(book, levels)
    tables["aimTip"] = aim
    tables["event"] = event
    tables["eventChef"] = C.build_event_chef(book)
    tables["eventCola"] = C.build_event_cola(book)
    tables["foodMenu"] = C.build_food_menu(book)
    tables["chef"] = C.build_chefs(book)
    tables["gameConstant"] = C.build_game_constant(book)
    tables["achievement"] = C.build_achievements(book)
    tables["suite"] = C.build_suite(book)
    tables["furniture"] = C.build_furniture(book)
    add_aim_texts(book)
    errors = check_all(tables, levels, book)
    files = {os.path.join(JSON_DIR, TABLE_PATHS[name] + ".json"): dump(t) for name, t in tables.items()}
    files[os.path.join(HERE, "texts.json")] = dump(book.as_json())
    files[os.path.join(HERE, "LEVELS.md")] = levels_overview(levels)
    files[LANGUAGE_PATH] = merged_language(book.as_json())
    return files, errors


LANGUAGE_PATH = os.path.join(JSON_DIR, "common/language.json")


def merged_language(texts):
    """The language table with the data set's texts merged in. Texts written by hand for the game's
    screens stay as they are (and keep their place); the data's texts are replaced or added."""
    try:
        with open(LANGUAGE_PATH, encoding="utf-8") as fh:
            table = json.load(fh, object_pairs_hook=dict)
    except FileNotFoundError:
        table = {"data": {}}
    data = table.setdefault("data", {})
    for text_id, by_language in texts.items():
        data[text_id] = by_language
    return dump(table)


def main(argv):
    check_only = "--check" in argv
    try:
        files, errors = build()
    except DataError as e:
        files, errors = {}, [str(e)]
    if errors:
        for e in errors:
            print("error:", e, file=sys.stderr)
        return 1
    stale = []
    for path, text in files.items():
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as fh:
                old = fh.read()
        if old == text:
            continue
        if check_only:
            stale.append(os.path.relpath(path, ROOT))
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as fh:
                fh.write(text)
            print("wrote", os.path.relpath(path, ROOT))
    if stale:
        for s in stale:
            print("out of date:", s, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
