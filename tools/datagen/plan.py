"""The level plan: four months of basic levels and two months of festival (activity) levels, 15 days
each. Every row says what the day brings; the wave generator (waves.py) turns it into customers and
orders, and generate.py into the tables.

Row fields (all optional except day and dishes):
  dishes    chef dishes in cell order (3 or 4)
  mach      kitchen devices whose items customers order (at most two)
  layout    seat layout number
  aims      normal aims in order: (type,) or (type, number); numbers of 53, 55, 3 and 7 default to
            what the waves allow
  chal      challenge aim (type, number or seconds): the level then has this single aim
  big       ("thief", waves) | ("cola", waves) | ("takeout", waves, dishes) | ("parade", wave, speed)
  small     ("sleep", taps, seconds) | ("mouse", every, lasts) | ("fixdesk", percent) |
            ("rabbit", every, lasts) | ("power", seconds) | ("dmouse", every, lasts)
  item      (secret item number, waves)
  letters   the five Zappz letters come in the waves (a fever is possible)
  gourmets  gourmet guests placed in the waves
  rare      (gourmet type, percent): a rare guest may replace an ordinary one
  special   wave position a special wave may replace
  season    the month's season effect plays
  rtype     1 shuffled waves, 2 in order (default)
  intro     a new idea is met: the day is a little gentler
  new       a dish to order more often (the day's new dish)
  force     [(wave index, orders)]: the first guest of that wave orders exactly this
  n, size, gap, tier: override the month's curve
"""

BASIC, ACTIVITY = 10000, 20000

MONTHS = [
    # key, level type, month, scene, season, season animation, box normal, box finale, tier
    ("pass_1", BASIC, 1, "Scene_1", 1, "Petals", "boxRule_2", "boxRule_3", 1),
    ("pass_2", BASIC, 2, "Scene_2", 2, "Sunshine", "boxRule_4", "boxRule_5", 2),
    ("pass_3", BASIC, 3, "Scene_3", 3, "Leaves", "boxRule_6", "boxRule_7", 3),
    ("pass_4", BASIC, 4, "Scene_4", 4, "Snow", "boxRule_8", "boxRule_9", 4),
    ("activity_1", ACTIVITY, 1, "Scene_5", 2, "Fireworks", "boxRule_10", "boxRule_11", 3),
    ("activity_2", ACTIVITY, 2, "Scene_6", 4, "Lanterns", "boxRule_12", "boxRule_13", 4),
]

# The month's curve from day 1 to day 15: waves, wave size at the start and at the end of a day,
# seconds between waves at the start and at the end, and the share of guests ordering 1, 2, 3 items.
CURVES = {
    "pass_1": dict(n=(5, 9), s0=(1.0, 1.5), s1=(1.6, 2.8), g0=(15, 12), g1=(13, 10),
                   orders=((0.75, 0.25, 0.0), (0.6, 0.4, 0.0))),
    "pass_2": dict(n=(8, 11), s0=(1.5, 2.0), s1=(2.4, 3.2), g0=(13, 10), g1=(11, 8.5),
                   orders=((0.6, 0.35, 0.05), (0.5, 0.42, 0.08))),
    "pass_3": dict(n=(9, 12), s0=(1.6, 2.0), s1=(2.5, 3.1), g0=(12, 9.5), g1=(10, 8),
                   orders=((0.55, 0.38, 0.07), (0.48, 0.42, 0.10))),
    "pass_4": dict(n=(10, 14), s0=(1.8, 2.2), s1=(2.7, 3.3), g0=(11, 9.5), g1=(9.5, 8),
                   orders=((0.5, 0.4, 0.1), (0.42, 0.45, 0.13))),
    "activity_1": dict(n=(8, 12), s0=(1.6, 2.0), s1=(2.4, 3.0), g0=(12, 9.5), g1=(10.5, 8.5),
                       orders=((0.55, 0.38, 0.07), (0.5, 0.4, 0.1))),
    "activity_2": dict(n=(10, 14), s0=(1.8, 2.2), s1=(2.6, 3.2), g0=(11, 9.5), g1=(9.5, 8.5),
                       orders=((0.5, 0.4, 0.1), (0.45, 0.43, 0.12))),
}

# Share of the day's guests that the "serve guests" aim asks for, and of the stars the month gate
# asks for (cumulative over the level type).
SERVE_SHARE = {"pass_1": 0.85, "pass_2": 0.8, "pass_3": 0.8, "pass_4": 0.78, "activity_1": 0.8, "activity_2": 0.78}
GATE_SHARE = {"pass_1": 0.6, "pass_2": 0.62, "pass_3": 0.65, "activity_1": 0.6}

Z, A, P = 12, 13, 14


def P_(day, dishes, **kw):
    row = dict(day=day, dishes=dishes)
    row.update(kw)
    return row


PLAN = {
    "pass_1": [
        # 1-1: the guided first day. One chef; buttons 0 and 1 cook dishes 1 and 2; seat 3 exists.
        P_(1, [1, 2, 3], layout=1, manual=[
            [(101, [1])],
            [(102, [1, 2])],
            [(101, [3]), (102, [1])],
        ], gap_list=[6, 8], aims=[("6", 1), ("53", 4), ("22",)]),
        # 1-2: the Zappz crew brings the five letters: the first fever at closing.
        P_(2, [1, 2, 3], layout=1, n=5, letters=True, intro=True, aims=[("2", 2), ("53",), ("22",)]),
        P_(3, [1, 2, 3], layout=2, aims=[("1", 2), ("53",), ("22",)]),
        P_(4, [1, 2, 3], layout=2, item=(1, [2]), aims=[("1", 2), ("52",), ("21",)]),
        # 1-5: the timing wheel; cell 3 is the steak.
        P_(5, [1, 2, 4], layout=2, intro=True, new=4, force=[(0, [3]), (1, [3])],
           aims=[("1", 2), ("53",), ("22",)]),
        P_(6, [1, 2, 3, 4], layout=3, small=("mouse", 10, 4), intro=True, season=True,
           aims=[("3",), ("53",), ("22",)]),
        P_(7, [1, 2, 3, 4], layout=3, big=("takeout", [3, 6], 2), intro=True, aims=[("4", 2), ("53",), ("22",)]),
        P_(8, [1, 2, 3, 4], mach=[1], layout=3, item=(2, [4]), intro=True, aims=[("1", 3), ("52",), ("22",)]),
        P_(9, [1, 2, 3], mach=[1], layout=3, chal=("48", 1)),
        P_(10, [1, 2, 3, 4], mach=[1], layout=4, small=("sleep", 3, 30), intro=True,
           aims=[("6", 2), ("53",), ("22",)]),
        P_(11, [1, 2, 3, 4], mach=[1], layout=4, letters=True, item=(3, [5]), tier=2,
           aims=[("2", 3), ("52",), ("21",)]),
        P_(12, [1, 2, 4, 5], mach=[1], layout=4, new=5, tier=2, season=True,
           aims=[("6", 2), ("55",), ("22",)]),
        P_(13, [1, 3, 4, 5], mach=[1], layout=5, big=("thief", [4, 8]), intro=True, tier=2,
           aims=[("1", 3), ("53",), ("22",)]),
        P_(14, [2, 3, 4, 5], mach=[1], layout=5, small=("mouse", 9, 4), item=(4, [3]), tier=2,
           aims=[("3",), ("52",), ("22",)]),
        # 1-15: the eggplant: the first ingredient field, on the right.
        P_(15, [1, 4, 5, 7], mach=[1], layout=5, item=(5, [6]), letters=True, intro=True, new=7, tier=2,
           force=[(0, [4]), (1, [4, 1])], aims=[("6", 2), ("52",), ("22",)]),
    ],
    "pass_2": [
        P_(1, [1, 3, 5, 7], mach=[1], layout=5, small=("fixdesk", 25), intro=True,
           aims=[("5", 2), ("53",), ("22",)]),
        P_(2, [2, 4, 6, 7], mach=[1], layout=5, new=6, item=(6, [3]), intro=True,
           aims=[("6", 2), ("52",), ("21",)]),
        P_(3, [1, 3, 5, 6], mach=[1], layout=6, big=("parade", 4, "3.5"), intro=True, season=True,
           aims=[("2", 3), ("53",), ("22",)]),
        P_(4, [1, 2, 4, 5], mach=[1], layout=6, small=("mouse", 8, 3.5), chal=("43", 5)),
        P_(5, [3, 5, 6, 7], mach=[1], layout=6, gourmets=2, rare=(9, 60), item=(7, [5]), intro=True,
           aims=[("1", 3), ("54", 2), ("22",)]),
        P_(6, [1, 4, 5, 7], mach=[1], layout=6, small=("power", 40), intro=True,
           aims=[("1", 4), ("53",), ("22",)]),
        P_(7, [2, 3, 6, 7], mach=[1, 2], layout=7, big=("takeout", [3, 7], 3), intro=True,
           aims=[("4", 2), ("53",), ("21",)]),
        P_(8, [1, 5, 6, 7], mach=[1, 2], layout=7, big=("cola", [5]), item=(8, [4]), intro=True, season=True,
           aims=[("6", 2), ("52",), ("22",)]),
        P_(9, [1, 3, 4, 5], mach=[2], layout=7, small=("fixdesk", 35), chal=("46", 15)),
        P_(10, [2, 4, 6, 7], mach=[1, 2], layout=7, special=6, letters=True, intro=True,
           aims=[("2", 4), ("53",), ("22",)]),
        P_(11, [1, 3, 5, 6], mach=[1, 2], layout=8, small=("sleep", 4, 25), big=("takeout", [4, 8], 2),
           rtype=1, aims=[("4", 2), ("53",), ("22",)]),
        P_(12, [3, 4, 5, 7], mach=[1], layout=7, big=("takeout", [2, 5, 8], 3), chal=("44", 1)),
        P_(13, [1, 5, 6, 7], mach=[2, 3], layout=8, item=(9, [6]), intro=True,
           aims=[("1", 4), ("55",), ("52",)]),
        P_(14, [2, 4, 5, 6], mach=[1, 3], layout=8, big=("thief", [3, 7, 10]), small=("mouse", 9, 3.5),
           season=True, aims=[("3",), ("53",), ("22",)]),
        P_(15, [3, 5, 6, 7], mach=[2, 3], layout=8, special=8, item=(10, [7]),
           aims=[("1", 5), ("52",), ("22",)]),
    ],
    "pass_3": [
        P_(1, [1, 4, 6, 7], mach=[2, 3], layout=6, small=("dmouse", 8, 3), intro=True, season=True,
           aims=[("7", 4), ("53",), ("22",)]),
        # 3-2: the mushroom: two ingredient fields at once.
        P_(2, [3, 5, 7, 8], mach=[1], layout=6, new=8, item=(11, [4]), intro=True,
           aims=[("6", 2), ("52",), ("21",)]),
        P_(3, [2, 4, 6, 8], mach=[2, 3], layout=7, big=("cola", [4, 9]), letters=True,
           aims=[("2", 4), ("53",), ("22",)]),
        P_(4, [1, 5, 6, 7], mach=[1, 3], layout=7, small=("fixdesk", 30), big=("takeout", [3, 8], 3),
           aims=[("5", 3), ("4", 2), ("22",)]),
        P_(5, [2, 3, 5, 6], mach=[2], layout=7, chal=("42", 3)),
        P_(6, [4, 6, 7, 8], mach=[1, 2], layout=8, small=("power", 35), gourmets=3, rare=(10, 50),
           aims=[("6", 3), ("54", 3), ("22",)]),
        P_(7, [1, 3, 5, 8], mach=[3, 4], layout=8, item=(12, [5]), intro=True, rtype=1,
           aims=[("1", 5), ("52",), ("22",)]),
        P_(8, [2, 4, 6, 7], mach=[1, 4], layout=7, small=("sleep", 4, 25), chal=("45", 12)),
        P_(9, [3, 5, 6, 8], mach=[2, 4], layout=8, big=("thief", [3, 7, 11]), special=5, season=True,
           aims=[("6", 3), ("53",), ("22",)]),
        # 3-10: the rabbit brings carrots for the carrot cake.
        P_(10, [1, 4, 7, 9], mach=[3], layout=8, small=("rabbit", 10, 4), new=9, item=(13, [4]), intro=True,
           aims=[("6", 2), ("55",), ("22",)]),
        P_(11, [2, 5, 6, 8], mach=[1, 4], layout=8, big=("parade", 5, "4"), small=("mouse", 9, 3.5),
           aims=[("2", 4), ("3",), ("53",)]),
        P_(12, [1, 3, 4, 7], mach=[2], layout=7, small=("dmouse", 7, 3), chal=("49", 6)),
        P_(13, [4, 6, 8, 9], mach=[3, 4], layout=8, small=("rabbit", 9, 4), big=("takeout", [4, 9], 3),
           item=(14, [6]), rtype=1, aims=[("4", 2), ("52",), ("22",)]),
        P_(14, [1, 5, 7, 8], mach=[1, 2], layout=8, small=("fixdesk", 30), big=("cola", [6]), letters=True,
           aims=[("2", 4), ("5", 3), ("22",)]),
        P_(15, [3, 5, 6, 8], mach=[3, 4], layout=8, special=7, big=("thief", [4, 9]), item=(15, [8]),
           season=True, aims=[("1", 6), ("52",), ("22",)]),
    ],
    "pass_4": [
        P_(1, [1, 4, 6, 8], mach=[2, 3], layout=8, small=("sleep", 5, 25), season=True,
           aims=[("1", 6), ("53",), ("22",)]),
        P_(2, [3, 5, 7, 9], mach=[1, 5], layout=8, small=("rabbit", 9, 4), item=(16, [4]), intro=True,
           aims=[("6", 3), ("52",), ("21",)]),
        P_(3, [2, 4, 6, 8], mach=[4, 5], layout=8, big=("takeout", [3, 7, 11], 3), small=("mouse", 8, 3.5),
           rtype=1, aims=[("4", 3), ("3",), ("53",)]),
        P_(4, [1, 3, 5, 7], mach=[2], layout=7, small=("power", 35), chal=("47", 30)),
        P_(5, [4, 5, 6, 8], mach=[3, 5], layout=8, gourmets=3, rare=(11, 50), big=("parade", 6, "4"),
           aims=[("2", 4), ("54", 3), ("22",)]),
        P_(6, [1, 6, 7, 9], mach=[1, 4], layout=8, small=("rabbit", 9, 4), big=("thief", [3, 7, 10]),
           item=(17, [5]), season=True, aims=[("6", 3), ("52",), ("22",)]),
        P_(7, [2, 3, 5, 8], mach=[2, 5], layout=8, small=("dmouse", 7, 3), letters=True,
           aims=[("7",), ("2", 4), ("53",)]),
        P_(8, [4, 6, 7, 8], mach=[3, 4], layout=8, small=("fixdesk", 35), big=("cola", [5, 10]),
           aims=[("5", 3), ("53",), ("22",)]),
        P_(9, [1, 3, 5, 6], mach=[5], layout=8, chal=("48", 1)),
        P_(10, [2, 4, 8, 9], mach=[1, 3], layout=8, small=("rabbit", 9, 4), special=6, item=(18, [7]),
           season=True, aims=[("1", 5), ("55",), ("52",)]),
        P_(11, [1, 5, 6, 7], mach=[4, 5], layout=8, small=("sleep", 5, 22), big=("takeout", [4, 9], 3),
           rtype=1, aims=[("4", 2), ("53",), ("22",)]),
        P_(12, [3, 4, 6, 8], mach=[2, 5], layout=8, small=("power", 30), big=("parade", 7, "4.5"), letters=True,
           aims=[("2", 5), ("53",), ("21",)]),
        P_(13, [2, 5, 7, 8], mach=[3], layout=8, small=("fixdesk", 40), chal=("46", 12)),
        P_(14, [1, 4, 6, 9], mach=[1, 4], layout=8, small=("rabbit", 8, 4), big=("thief", [4, 9, 13]),
           item=(19, [6]), aims=[("1", 6), ("52",), ("22",)]),
        P_(15, [5, 6, 7, 8], mach=[2, 5], layout=8, small=("dmouse", 7, 3), big=("cola", [6, 12]), special=9,
           item=(20, [10]), season=True, aims=[("7",), ("52",), ("22",)]),
    ],
    "activity_1": [
        P_(1, [10, 11, 12], mach=[1], layout=4, season=True, aims=[("1", 3), ("53",), ("22",)]),
        P_(2, [10, 11, 12, 13], layout=4, small=("mouse", 10, 4), item=(21, [3]),
           aims=[("3",), ("52",), ("22",)]),
        P_(3, [11, 12, 13, 14], mach=[1], layout=5, big=("takeout", [3, 7], 2), new=14,
           aims=[("4", 2), ("53",), ("21",)]),
        P_(4, [10, 13, 14, 15], layout=5, letters=True, item=(22, [5]), season=True,
           aims=[("2", 3), ("52",), ("22",)]),
        P_(5, [10, 11, 14, 15], mach=[1], layout=6, small=("sleep", 4, 28), gourmets=2, rare=(10, 50),
           aims=[("1", 3), ("54", 2), ("22",)]),
        P_(6, [12, 13, 14, 15], mach=[1], layout=6, big=("parade", 5, "3.5"), small=("fixdesk", 25),
           aims=[("5", 2), ("2", 3), ("22",)]),
        P_(7, [10, 11, 13, 15], layout=6, small=("mouse", 8, 3.5), chal=("43", 6)),
        P_(8, [11, 12, 14, 15], mach=[1], layout=7, big=("thief", [3, 8]), item=(23, [4]),
           aims=[("6", 2), ("52",), ("22",)]),
        P_(9, [10, 12, 13, 14], mach=[1], layout=7, small=("power", 40), rtype=1,
           aims=[("6", 2), ("53",), ("22",)]),
        P_(10, [10, 11, 12, 15], mach=[1], layout=7, big=("cola", [5]), special=6, item=(24, [7]), season=True,
           aims=[("1", 4), ("55",), ("52",)]),
        P_(11, [12, 13, 14, 15], layout=7, small=("dmouse", 8, 3), aims=[("7",), ("53",), ("21",)]),
        P_(12, [10, 11, 13, 14], mach=[1], layout=7, big=("takeout", [2, 5, 8], 3), chal=("44", 1)),
        P_(13, [10, 12, 14, 15], mach=[1], layout=8, letters=True, small=("sleep", 4, 25),
           aims=[("2", 4), ("53",), ("22",)]),
        P_(14, [11, 13, 14, 15], mach=[1], layout=8, big=("thief", [4, 9]), small=("mouse", 9, 3.5),
           aims=[("3",), ("1", 4), ("53",)]),
        P_(15, [10, 12, 13, 14], mach=[1], layout=8, special=7, item=(25, [8]), season=True,
           aims=[("6", 3), ("52",), ("22",)]),
    ],
    "activity_2": [
        P_(1, [16, 17, 18], mach=[1], layout=6, new=17, season=True, aims=[("1", 4), ("53",), ("22",)]),
        P_(2, [16, 17, 18, 20], layout=6, item=(26, [3]), aims=[("6", 2), ("52",), ("22",)]),
        P_(3, [16, 18, 19, 20], layout=7, small=("rabbit", 10, 4), new=19, aims=[("6", 2), ("53",), ("22",)]),
        P_(4, [16, 17, 18, 20], mach=[1], layout=7, big=("takeout", [3, 7], 3), small=("mouse", 9, 3.5),
           aims=[("4", 2), ("3",), ("53",)]),
        P_(5, [17, 18, 19, 20], layout=7, small=("rabbit", 9, 4), big=("parade", 5, "4"), item=(27, [6]),
           aims=[("2", 4), ("52",), ("22",)]),
        P_(6, [16, 17, 18, 20], mach=[1], layout=7, small=("sleep", 4, 22), chal=("45", 10)),
        P_(7, [10, 16, 17, 20], mach=[1], layout=8, small=("fixdesk", 30), big=("cola", [6]), rtype=1,
           aims=[("5", 3), ("53",), ("22",)]),
        P_(8, [16, 17, 18, 19], layout=8, small=("rabbit", 9, 4), gourmets=3, rare=(11, 50), item=(28, [5]),
           aims=[("1", 5), ("54", 3), ("22",)]),
        P_(9, [13, 16, 17, 20], mach=[1], layout=8, small=("power", 35), big=("thief", [4, 9]), season=True,
           aims=[("1", 5), ("53",), ("22",)]),
        P_(10, [16, 18, 19, 20], layout=8, small=("rabbit", 9, 4), letters=True, special=6,
           aims=[("2", 4), ("53",), ("21",)]),
        P_(11, [16, 17, 18, 20], mach=[1], layout=8, small=("dmouse", 7, 3), chal=("49", 7)),
        P_(12, [12, 17, 18, 20], mach=[1], layout=8, small=("sleep", 5, 24), big=("takeout", [4, 9], 3),
           item=(29, [7]), aims=[("4", 2), ("52",), ("53",)]),
        P_(13, [16, 17, 19, 20], layout=8, small=("rabbit", 8, 4), big=("thief", [3, 8, 12]),
           aims=[("6", 3), ("55",), ("22",)]),
        P_(14, [16, 17, 18, 20], mach=[1], layout=8, chal=("42", 3)),
        P_(15, [17, 18, 19, 20], layout=8, small=("rabbit", 8, 4), big=("cola", [6, 12]), letters=True,
           special=8, item=(30, [9]), season=True, aims=[("2", 5), ("52",), ("53",)]),
    ],
}

# Guests met by day: the pool of ordinary types grows over the months (a new face every few days).
def ordinary_pool(month_key, day):
    if month_key == "activity_1":
        return [1, 2, 3, 4, 5, 6, 7, 8, 15], 15
    if month_key == "activity_2":
        return [1, 2, 3, 4, 5, 6, 7, 8, 15, 16], 16
    order = [(("pass_1", 1), 1), (("pass_1", 1), 2), (("pass_1", 3), 3), (("pass_1", 6), 4),
             (("pass_1", 10), 5), (("pass_2", 1), 6), (("pass_2", 8), 7), (("pass_3", 1), 8)]
    month_no = int(month_key.split("_")[1])
    pool, newest = [], None
    for (mk, d0), t in order:
        m0 = int(mk.split("_")[1])
        if (m0, d0) <= (month_no, day):
            pool.append(t)
            # a type met in the last few days of this month is the day's featured guest
            newest = t if (m0 == month_no and day - d0 <= 4) else newest
    return pool, newest


def gourmet_pool(month_key, day):
    if month_key == "activity_1":
        return [9, 10]
    if month_key == "activity_2":
        return [9, 10, 11]
    m = int(month_key.split("_")[1])
    pool = []
    if (m, day) >= (2, 5):
        pool.append(9)
    if (m, day) >= (3, 6):
        pool.append(10)
    if (m, day) >= (4, 5):
        pool.append(11)
    return pool


# Special waves: drawn by the game from this whole list for any level that names a special-wave
# position, so they only order cook cells 1 to 3 (every level has at least three chef dishes) and
# hold no machine items. Guests come as visitors of patience tier 2.
SPECIAL_WAVES = [
    ([(202, [1]), (202, [2]), (201, [1, 3]), (202, [3])],
     "Picnic Club: a hungry picnic club stops by after a morning in the park!",
     "野餐俱乐部：在公园玩了一上午的野餐俱乐部饿着肚子来啦！"),
    ([(203, [2]), (203, [3]), (203, [1, 2])],
     "Chess Club: Grandpa's chess club finished a very long match and wants lunch.",
     "象棋社：爷爷们的象棋社刚下完一盘超长的棋，想吃午饭了。"),
    ([(204, [1, 2]), (204, [3]), (204, [2])],
     "Fashion Week: models between two shows need a quick, stylish bite.",
     "时装周：两场秀之间的模特们需要快速又时髦的一餐。"),
    ([(205, [1]), (205, [1]), (205, [2]), (205, [3])],
     "Marathon Day: the runners are in a hurry. Serve them fast!",
     "马拉松日：跑者们赶时间，要快快上菜！"),
    ([(206, [3]), (206, [1, 2]), (206, [2])],
     "Art Class Outing: a painting class wants to sketch your dishes.",
     "写生课：一整个绘画班想来画你的菜。"),
    ([(212, [1]), (213, [2]), (214, [3]), (214, [1])],
     "Zappz Fan Day: the Zappz crew brings their friends. Look out for their letters!",
     "Zappz粉丝日：Zappz小队带着朋友们来了，留意他们的字母！"),
]
SPECIAL_MIN_SIZE = min(len(w) for w, _e, _z in SPECIAL_WAVES)
