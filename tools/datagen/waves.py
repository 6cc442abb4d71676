"""Turns a plan row into the day's waves: guests, their orders and the seconds between waves.

Deterministic: every level draws from its own generator seeded by its level code, so changing one
day never reshuffles another.
"""

import math

from catalog import (LETTER_A, LETTER_P, LETTER_Z, MATERIAL, WHEEL, customer_number,
                     dish_kind, gender_of_customer, kind_of_customer)
from plan import CURVES, gourmet_pool, ordinary_pool

MAX_WAVE = 4          # the waiting line has four places; a larger wave could never enter
MAX_ORDER = 4         # the order bubble has shapes for one to four items


class Rng:
    """xorshift64*: small, fast and identical on every Python version."""

    def __init__(self, seed):
        # splitmix64 spreads nearby seeds (level codes differ by one) over the whole state space
        z = (seed + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        self.state = (z ^ (z >> 31)) or 1

    def next(self):
        x = self.state
        x ^= (x >> 12)
        x ^= (x << 25) & 0xFFFFFFFFFFFFFFFF
        x ^= (x >> 27)
        self.state = x
        return (x * 0x2545F4914F6CDD1D) & 0xFFFFFFFFFFFFFFFF

    def random(self):
        return (self.next() >> 11) / float(1 << 53)

    def below(self, n):
        return int(self.random() * n)

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def weighted(self, items, weights):
        total = sum(weights)
        r = self.random() * total
        for item, w in zip(items, weights):
            r -= w
            if r < 0:
                return item
        return items[-1]


def lerp(a, b, t):
    return a + (b - a) * t


class Level:
    """A level's generated content plus what the aims and checks need to know about it."""

    def __init__(self, month_key, level_type, month, row, tier):
        self.month_key = month_key
        self.level_type = level_type
        self.month = month
        self.day = row["day"]
        self.row = row
        self.tier = row.get("tier", tier)
        self.code = level_type + month * 100 + self.day
        prefix = "pass" if level_type == 10000 else "activity"
        self.ref = f"{prefix}_{month}_{self.day}"
        self.dishes = list(row["dishes"])
        self.machines = [10 + d for d in row.get("mach", [])]
        self.challenge = row.get("chal")
        self.waves = []      # list of waves; a wave is a list of (customer number, [cook positions])
        self.gaps = []
        self.letter_waves = []

    @property
    def positions(self):
        return list(range(1, len(self.dishes) + 1)) + self.machines

    def special_index(self):
        sp = self.row.get("special", 0)
        return sp - 1 if sp else None


def curve_values(level):
    c = CURVES[level.month_key]
    t = (level.day - 1) / 14.0
    n = round(lerp(c["n"][0], c["n"][1], t))
    s0 = lerp(*c["s0"], t)
    s1 = lerp(*c["s1"], t)
    g0 = lerp(*c["g0"], t)
    g1 = lerp(*c["g1"], t)
    orders = tuple(lerp(c["orders"][0][i], c["orders"][1][i], t) for i in range(3))
    row = level.row
    if row.get("intro"):
        s0, s1, g0, g1 = s0 - 0.3, s1 - 0.3, g0 + 1, g1 + 1
    if level.challenge:
        n, s0, s1, g0, g1 = n - 1, s0 - 0.2, s1 - 0.2, g0 + 1, g1 + 1
    n = row.get("n", n)
    if "size" in row:
        s0, s1 = row["size"]
    if "gap" in row:
        g0, g1 = row["gap"]
    return n, s0, s1, g0, g1, orders


def build_waves(level):
    row = level.row
    rng = Rng(level.code)
    if "manual" in row:
        level.waves = [[(c, list(o)) for c, o in wave] for wave in row["manual"]]
        level.gaps = list(row["gap_list"])
        return
    n, s0, s1, g0, g1, order_share = curve_values(level)
    pool, newest = ordinary_pool(level.month_key, level.day)
    tier = 5 if level.challenge and level.challenge[0] == "48" else level.tier

    # wave sizes: a ramp from s0 to s1, a little noise, a gentle first wave
    sizes = []
    for i in range(n):
        base = lerp(s0, s1, i / max(1, n - 1))
        size = int(math.floor(base + rng.uniform(-0.45, 0.55) + 0.5))
        sizes.append(max(1, min(MAX_WAVE, size)))
    sizes[0] = min(sizes[0], 2)

    weights = [3.0 if t == newest else 1.0 for t in pool]
    waves = []
    for size in sizes:
        waves.append([[customer_number(tier, rng.weighted(pool, weights)), None] for _ in range(size)])

    special = level.special_index()
    blocked = {special} if special is not None else set()

    def place(type_no, wave_index):
        """Put a guest of this type into the wave, in place of an ordinary guest when it is full."""
        wave = waves[wave_index]
        number = customer_number(tier, type_no)
        ordinary = [i for i, m in enumerate(wave) if kind_of_customer(m[0]) == 1]
        if len(wave) < MAX_WAVE and (not ordinary or rng.random() < 0.5):
            wave.insert(rng.below(len(wave) + 1), [number, None])
        elif ordinary:
            wave[ordinary[rng.below(len(ordinary))]][0] = number
        else:
            raise ValueError(f"{level.ref}: no room for guest type {type_no} in wave {wave_index + 1}")

    # the five letters of ZAPPZ, spread over the day (never in the wave a special wave may replace)
    if row.get("letters"):
        candidates = [i for i in range(1, n) if i not in blocked]
        picks = []
        for k, frac in enumerate((0.12, 0.32, 0.5, 0.68, 0.86)):
            picks.append(candidates[min(len(candidates) - 1, int(frac * len(candidates)))])
        for type_no, wi in zip((LETTER_Z, LETTER_P, LETTER_A, LETTER_P, LETTER_Z), picks):
            place(type_no, wi)
        level.letter_waves = picks

    gourmets = row.get("gourmets", 0)
    if gourmets:
        gpool = gourmet_pool(level.month_key, level.day)
        candidates = [i for i in range(1, n) if i not in blocked]
        step = len(candidates) / (gourmets + 1)
        for k in range(gourmets):
            wi = candidates[int(step * (k + 1))]
            place(gpool[k % len(gpool)], wi)

    # orders
    positions = list(range(1, len(level.dishes) + 1))
    dish_w = []
    for p, dish in zip(positions, level.dishes):
        w = 1.0
        if dish_kind(dish) == WHEEL:
            w = 0.8
        elif dish_kind(dish) == MATERIAL:
            w = 0.9
        if dish == row.get("new"):
            w = 2.5
        dish_w.append(w)
    machine_p = 0.0 if not level.machines else (0.15 if len(level.machines) == 1 else 0.25)

    def order_for(number):
        kind = kind_of_customer(number)
        r = rng.random()
        k = 1 if r < order_share[0] else (2 if r < order_share[0] + order_share[1] else 3)
        if kind == 2:
            k = max(2, k)          # gourmets are demanding
        if kind == 3:
            k = min(2, k)          # the Zappz crew just wants a snack
        items = []
        for _ in range(k):
            if level.machines and rng.random() < machine_p:
                m = level.machines[rng.below(len(level.machines))]
                if m not in items:
                    items.append(m)
                    continue
            items.append(rng.weighted(positions, dish_w))
        return items

    for wave in waves:
        for member in wave:
            member[1] = order_for(member[0])

    for wi, orders in row.get("force", []):
        waves[wi][0][1] = list(orders)

    # every dish of the menu and every machine is asked for at least twice
    def count(pos):
        return sum(m[1].count(pos) for w in waves for m in w)

    forced = {(wi, 0) for wi, _o in row.get("force", [])}
    for pos in positions + level.machines:
        guard = 0
        while count(pos) < 2:
            guard += 1
            if guard > 200:
                raise ValueError(f"{level.ref}: cannot spread orders for position {pos}")
            wi = 1 + rng.below(n - 1) if n > 1 else 0
            mi = rng.below(len(waves[wi]))
            if (wi, mi) in forced:
                continue
            member = waves[wi][mi]
            j = rng.below(len(member[1]))
            old = member[1][j]
            if count(old) <= 2:
                continue            # that item would lose its own second order
            if pos > 10 and pos in member[1]:
                continue            # one glass of a machine's item per guest is enough
            member[1][j] = pos

    level.waves = [[(m[0], m[1]) for m in w] for w in waves]

    gaps = []
    for i in range(n - 1):
        g = lerp(g0, g1, i / max(1, n - 2)) + rng.uniform(-0.8, 0.8)
        gaps.append(max(4, int(round(g))))
    level.gaps = gaps


# ---------------------------------------------------------------------------------------------
# What the waves guarantee, for the aims

def guaranteed(level, special_min):
    """Counts that hold whatever special wave or rare guest the game draws."""
    sp = level.special_index()
    waves = [w for i, w in enumerate(level.waves) if i != sp]
    total = sum(len(w) for w in waves)
    if sp is not None:
        total += min(len(level.waves[sp]), special_min)
    ladies = sum(1 for w in waves for c, _o in w if gender_of_customer(c) == 2)
    if level.row.get("rare") and any(kind_of_customer(c) == 1 and gender_of_customer(c) == 2
                                     for w in waves for c, _o in w):
        ladies -= 1
    gourmets = sum(1 for w in waves for c, _o in w if kind_of_customer(c) == 2)
    return {"total": total, "ladies": max(0, ladies), "gourmets": gourmets}


def duration(level):
    """A rough length of the day in seconds: the gaps between waves plus the last guests' meal."""
    return sum(level.gaps) + 25


def critter_visits(level, every):
    """How many times the mice (or the rabbit) can come out during the day."""
    return int(duration(level) / (every + 2.5))
