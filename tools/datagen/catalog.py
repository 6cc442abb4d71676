"""The game's catalogues: items, customers, dishes, chefs, kitchen devices, outfits, products,
furniture, achievements, reward boxes and the small event tables.

Each builder returns the table's JSON object and registers the texts it names in the text book.
Numbers that a table reads as "number texts" are written as strings; everything else as JSON numbers.
"""

# ---------------------------------------------------------------------------------------------
# Items

SECRET_ITEMS = [
    # number, English name, English line, Chinese name, Chinese line
    (1, "Golden Spatula", "the founder's very first spatula, still shining after a thousand omelettes.",
     "金锅铲", "创始人的第一把锅铲，煎过上千个蛋卷依然闪闪发亮。"),
    (2, "Lucky Cat", "it waves at every guest, and business has never been better.",
     "招财猫", "它向每位客人招手，生意从此越来越红火。"),
    (3, "Grandma's Recipe Card", "a secret soup recipe in faded ink. The last line just says \"with love\".",
     "奶奶的食谱卡", "褪色的墨迹写着秘制汤方，最后一行只写着“用心”。"),
    (4, "Cherry Blossom Sprig", "it drifted in through the window on the first warm day of spring.",
     "樱花枝", "春天第一个暖洋洋的日子，它从窗外飘了进来。"),
    (5, "First Coin", "the very first coin the restaurant ever earned, framed with pride.",
     "第一枚金币", "餐厅赚到的第一枚金币，被骄傲地裱进了相框。"),
    (6, "Seashell Wind Chime", "it sings softly whenever the sea breeze drifts in.",
     "贝壳风铃", "海风吹进来的时候，它会轻轻地唱歌。"),
    (7, "Star's Sunglasses", "left behind by a famous guest. Nobody knows who it was.",
     "明星墨镜", "某位大明星落下的，至今没人知道是谁。"),
    (8, "Lost Umbrella", "forgotten during a summer storm, still waiting for its owner.",
     "遗失的雨伞", "夏日暴雨时被遗忘在这里，还在等它的主人。"),
    (9, "Mint Pot", "a little mint plant that makes every lemonade taste fresher.",
     "薄荷盆栽", "有了这盆小薄荷，每杯柠檬水都更加清爽。"),
    (10, "Vintage Postcard", "\"Best meal of my whole trip!\" signed by a traveller from far away.",
     "复古明信片", "“这是我整趟旅程中最棒的一餐！”——来自远方旅人的签名。"),
    (11, "Maple Leaf Bookmark", "a red maple leaf pressed between the pages of the menu.",
     "枫叶书签", "一片红枫叶，被夹在菜单里压得平平整整。"),
    (12, "Paper Kite", "it got stuck high up on the roof beam after a windy afternoon.",
     "纸风筝", "一个大风的下午之后，它挂在了高高的房梁上。"),
    (13, "Acorn Salt Shaker", "carved from a giant acorn. The squirrels outside are jealous.",
     "橡果盐罐", "用一颗巨大的橡果雕成，门外的松鼠都很眼红。"),
    (14, "Street Cat's Bell", "the little bell of the cat who naps by the door every afternoon.",
     "街猫的铃铛", "每天下午在门口打盹的那只猫，把小铃铛弄丢了。"),
    (15, "Pumpkin Lantern", "it grins all night long and keeps the autumn chill away.",
     "南瓜灯", "整夜咧着嘴笑，把秋夜的凉意都赶跑了。"),
    (16, "Snow Globe", "shake it and a tiny version of the restaurant disappears in snow.",
     "水晶雪球", "轻轻一摇，里面的小餐厅就被大雪覆盖了。"),
    (17, "Knitted Mittens", "a warm pair knitted by a regular guest for the waiters.",
     "毛线手套", "一位老顾客为服务员们织的暖和手套。"),
    (18, "Silver Ladle", "only used for the very best soup on the very coldest day.",
     "银汤勺", "只在最冷的日子，用来盛最好喝的汤。"),
    (19, "Pine Cone", "it smells like a forest after the first snow.",
     "松果", "闻起来就像初雪后的森林。"),
    (20, "Chef's Medal", "awarded to the best restaurant in town. That's you!",
     "主厨勋章", "颁给全城最棒的餐厅——那就是你！"),
    (21, "Message in a Bottle", "it washed up on the beach: \"Save me a table for sunset!\"",
     "漂流瓶", "被冲上沙滩的瓶子里写着：“日落时给我留个座位！”"),
    (22, "Lucky Starfish", "they say whoever finds it gets a perfect summer.",
     "幸运海星", "据说找到它的人会拥有一个完美的夏天。"),
    (23, "Surfboard Keychain", "a tiny surfboard dropped by a very tanned surfer.",
     "冲浪板钥匙扣", "一位晒得黝黑的冲浪少年掉下的迷你冲浪板。"),
    (24, "Coconut Cup", "the festival's favourite cup, with a little paper umbrella.",
     "椰子杯", "祭典上最受欢迎的杯子，还插着一把小纸伞。"),
    (25, "Festival Ticket", "admit one to the fireworks on the last night of summer.",
     "祭典门票", "凭此票可观看夏日最后一晚的烟花。"),
    (26, "Red Lantern", "the first lantern hung for the festival, glowing warm and bright.",
     "红灯笼", "为灯会挂起的第一盏灯笼，温暖又明亮。"),
    (27, "Jade Rabbit Charm", "the moon rabbit's charm. It brings sweet dreams.",
     "玉兔挂坠", "月亮上玉兔的护身符，能带来甜甜的美梦。"),
    (28, "Red Envelope", "a lucky red envelope. What's inside is a secret.",
     "红包", "一个吉祥的红包，里面装了什么是个秘密。"),
    (29, "Paper-Cut Window Flower", "a delicate paper-cut that makes the windows look festive.",
     "剪纸窗花", "精巧的剪纸窗花，让窗户一下子有了节日气氛。"),
    (30, "Mooncake Mould", "an old wooden mould that has shaped mooncakes for fifty years.",
     "月饼模具", "一副老木头模具，已经做了五十年的月饼。"),
]

# Prize and material items: number, texts with "{0}" for the count.
PRIZE_ITEMS = [
    (98, "{0} gold coins", "{0}枚金币"),
    (101, "Fresh Herbs ×{0}: fragrant herbs for a dish's first upgrade.",
     "新鲜香草×{0}：芬芳的香草，菜谱第一次升级要用到它。"),
    (102, "Secret Spice ×{0}: a pinch of this and any dish tastes richer.",
     "秘制香料×{0}：撒上一小撮，任何菜都更有滋味。"),
    (103, "Golden Butter ×{0}: creamy butter for the finest recipes.",
     "黄金黄油×{0}：香浓的黄油，用来做最讲究的菜。"),
    (104, "Truffle ×{0}: the rarest treasure of the kitchen.",
     "松露×{0}：厨房里最珍贵的宝贝。"),
]

MATERIALS = ["item_101", "item_102", "item_103", "item_104"]


def build_items(book):
    data = {}
    for num, en, en_line, zh, zh_line in SECRET_ITEMS:
        ref = f"item_{num}"
        text = book.add(f"SecretItem_Description_{num}", f"{en}: {en_line}", f"{zh}：{zh_line}")
        data[ref] = {"refId": ref, "descrition": text,
                     "smallIcon": f"ItemSmall_{num}", "bigIcon": f"ItemBig_{num}"}
    for num, en, zh in PRIZE_ITEMS:
        ref = f"item_{num}"
        text = book.add(f"Item_Description_{num}", en, zh)
        data[ref] = {"refId": ref, "descrition": text,
                     "smallIcon": f"ItemSmall_{num}", "bigIcon": f"ItemBig_{num}"}
    return {"data": data}


# ---------------------------------------------------------------------------------------------
# Customers

CUSTOMER_KINDS = [
    (1, "Regulars", "Everyday guests from the neighbourhood. They are the heart of the restaurant.",
     "常客", "街坊邻里的日常客人，是餐厅的主心骨。"),
    (2, "Gourmets", "Rare guests with refined taste. They arrive with a fanfare and want to be served first.",
     "美食贵宾", "品味不凡的稀客，一出场就引人注目，总想第一个被招待。"),
    (3, "Zappz Crew", "Each of them carries a letter of ZAPPZ. Collect all five for a fever bonus!",
     "Zappz小队", "每人都带着ZAPPZ中的一个字母，集齐五个就能开启狂热时刻！"),
]

MALE, FEMALE = 1, 2

# number, kind, gender, clothes (skin of the customer skeleton), favourite dish, rare, speed,
# outSpeed, patience modifiers (wait, impatient, extreme), names and descriptions
CUSTOMER_TYPES = [
    (1, 1, MALE, "C1", 1, 0, 15, 18, (0, 0, 0), "Office Worker", "Always in a hurry, always hungry. An omelette before the meeting, please!",
     "上班族", "总是匆匆忙忙，也总是饿着肚子。开会前来个煎蛋卷吧！"),
    (2, 1, FEMALE, "C2", 2, 0, 16, 18, (0, 0, 0), "Student", "Studies all night and swears by a bowl of hot tomato soup.",
     "大学生", "通宵复习，最信赖的就是一碗热乎乎的番茄汤。"),
    (3, 1, MALE, "C3", 3, 0, 11, 13, (2, 2, 0), "Grandpa", "Walks slowly, tells great stories and never minds waiting a little.",
     "老爷爷", "走路慢悠悠，故事讲得好，多等一会儿也不在意。"),
    (4, 1, FEMALE, "C4", 4, 0, 15, 17, (0, -1, 0), "Fashionista", "Comes for the steak, stays for the selfies.",
     "时尚达人", "为了牛排而来，为了自拍而留。"),
    (5, 1, MALE, "C5", 5, 0, 20, 22, (-1, -2, 0), "Jogger", "Runs ten kilometres every morning and eats like it.",
     "晨跑大叔", "每天早上跑十公里，吃起饭来也毫不含糊。"),
    (6, 1, FEMALE, "C6", 6, 0, 14, 16, (1, 0, 0), "Painter", "Sketches the dishes before eating them. The fried chicken is her muse.",
     "女画家", "吃之前总要先把菜画下来，炸鸡是她的灵感缪斯。"),
    (7, 1, MALE, "C7", 7, 0, 16, 18, (0, 0, 1), "Backpacker", "Collects a stamp from every restaurant on his map.",
     "背包客", "地图上的每家餐厅，他都要集一个印章。"),
    (8, 1, FEMALE, "C8", 8, 0, 15, 17, (0, 1, 0), "Street Singer", "Hums a little tune while she waits. Loves a creamy risotto.",
     "街头歌手", "等餐时会轻轻哼歌，最爱浓郁的烩饭。"),
    (9, 2, MALE, "R1", 9, 1, 12, 14, None, "Food Critic", "One bite decides a restaurant's fame. Serve him well and quickly!",
     "美食评论家", "一口就能决定一家餐厅的名气，快点好好招待他！"),
    (10, 2, FEMALE, "R2", 10, 1, 13, 15, None, "Movie Star", "Sunglasses on, fans outside. She never waits long.",
     "电影明星", "戴着墨镜，门外全是粉丝，她可不会等太久。"),
    (11, 2, FEMALE, "R3", 11, 1, 12, 14, None, "Little Princess", "Travelled from a faraway kingdom just for dessert.",
     "小公主", "从遥远的王国赶来，只为了一份甜点。"),
    (12, 3, MALE, "Z", 12, 0, 18, 20, (0, 0, 0), "Zed of the Zappz Crew", "Carries the letter Z. There are two Zs in ZAPPZ, so look out for him twice!",
     "Zappz小队·小Z", "带着字母Z。ZAPPZ里有两个Z，记得留意他两次！"),
    (13, 3, FEMALE, "A", 13, 0, 18, 20, (0, 0, 0), "Ada of the Zappz Crew", "Carries the letter A, the only one in ZAPPZ.",
     "Zappz小队·小A", "带着字母A，ZAPPZ里唯一的A。"),
    (14, 3, MALE, "P", 14, 0, 18, 20, (0, 0, 0), "Pip of the Zappz Crew", "Carries the letter P. He likes to bring his twin along.",
     "Zappz小队·小P", "带着字母P，总喜欢带上他的双胞胎兄弟。"),
    (15, 1, MALE, "C9", 15, 0, 17, 19, (0, 0, 0), "Surfer", "Salty hair, sandy feet and a huge appetite after the waves.",
     "冲浪少年", "满头海盐，一脚细沙，冲完浪胃口大得惊人。"),
    (16, 1, FEMALE, "C10", 16, 0, 13, 15, (1, 1, 0), "Lantern Girl", "Carries a paper lantern through the festival night.",
     "提灯姑娘", "提着纸灯笼走过灯会的夜晚。"),
]

# Patience tiers (seconds): wait, impatient, extreme. Tier 5 is for "nobody may leave" challenges,
# where the impatient phase is skipped by the game, so its extreme phase is long.
PATIENCE_TIERS = {
    1: (10, 22, 10),
    2: (8, 18, 9),
    3: (7, 15, 8),
    4: (6, 13, 7),
    5: (10, 18, 24),
}
# Gourmets have no impatient phase: the game treats a customer whose impatient time is 0 as a
# special guest (half bar, red at once, shaking order bubble, counts for combos at any stage).
GOURMET_TIERS = {1: (9, 0, 26), 2: (9, 0, 22), 3: (8, 0, 19), 4: (7, 0, 17), 5: (10, 0, 30)}

ORDINARY_TYPES = [t[0] for t in CUSTOMER_TYPES if t[1] == 1]
GOURMET_TYPES = [t[0] for t in CUSTOMER_TYPES if t[1] == 2]
LETTER_Z, LETTER_A, LETTER_P = 12, 13, 14
TYPE_INFO = {t[0]: t for t in CUSTOMER_TYPES}


def customer_number(tier, type_no):
    return tier * 100 + type_no


def type_of_customer(number):
    return number % 100


def tier_of_customer(number):
    return number // 100


def kind_of_customer(number):
    return TYPE_INFO[type_of_customer(number)][1]


def gender_of_customer(number):
    return TYPE_INFO[type_of_customer(number)][2]


def build_customers(book):
    kinds = {}
    for k, en, en_d, zh, zh_d in CUSTOMER_KINDS:
        ref = f"customerKind_{k}"
        kinds[ref] = {"refId": ref, "name": book.add(f"CustomerKind_Name_{k}", en, zh),
                      "descrition": book.add(f"CustomerKind_Desc_{k}", en_d, zh_d)}
    types = {}
    for (n, kind, gender, clothes, dish, rare, _s, _o, _m, en, en_d, zh, zh_d) in CUSTOMER_TYPES:
        ref = f"customerType_{n}"
        types[ref] = {"refId": ref, "kind": kind, "clothes": clothes, "gender": gender,
                      "name": book.add(f"CustomerType_Name_{n}", en, zh),
                      "descrition": book.add(f"CustomerType_Desc_{n}", en_d, zh_d),
                      "maxSatisfaction": 1, "foodMenuRefId": f"foodMenu_{dish}", "rare": rare}
    customers = {}
    for tier in sorted(PATIENCE_TIERS):
        for (n, kind, _g, _c, _d, _r, speed, out_speed, mods, *_rest) in CUSTOMER_TYPES:
            if kind == 2:
                wait, imp, ext = GOURMET_TIERS[tier]
            else:
                base = PATIENCE_TIERS[tier]
                wait, imp, ext = (max(3, base[i] + mods[i]) for i in range(3))
            num = customer_number(tier, n)
            ref = f"customer_{num}"
            customers[ref] = {"refId": ref, "customerTypeRefId": n, "speed": speed, "outSpeed": out_speed,
                              "waitTime": wait, "impatientTime": imp, "extremeImpatientTime": ext,
                              "animationEvent": 1 if kind == 2 else 0}
    return {"data": {"customerKind": {"configData": kinds},
                     "customerType": {"configData": types},
                     "customer": {"configData": customers}}}


def customer_record(number):
    """Patience numbers of a customer record, as build_customers writes them."""
    t = TYPE_INFO[type_of_customer(number)]
    tier = tier_of_customer(number)
    if t[1] == 2:
        return GOURMET_TIERS[tier]
    base = PATIENCE_TIERS[tier]
    return tuple(max(3, base[i] + t[8][i]) for i in range(3))


# ---------------------------------------------------------------------------------------------
# Dishes

COMMON, WHEEL, MATERIAL = 0, 1, 2
COOK_WAYS = [  # number, seconds, kind
    (1, "2.5", COMMON), (2, "3.5", COMMON), (3, "4.5", COMMON), (4, "5", WHEEL),
    (5, "5.5", COMMON), (6, "3.5", MATERIAL), (7, "4.5", MATERIAL),
]
COOK_WAY_KIND = {n: k for n, _s, k in COOK_WAYS}
COOK_WAY_TIME = {n: float(s) for n, s, _k in COOK_WAYS}

# Ingredient fields: number, seconds to grow. Field 4 is the rabbit's: only rabbit levels use it.
FOOD_FIELDS = [(1, "6"), (2, "7"), (3, "6"), (4, "5"), (5, "7")]
FIELD_NAMES = {1: "eggplant", 2: "mushroom", 3: "coconut", 4: "carrot (the rabbit brings it)", 5: "bamboo shoot"}
RABBIT_FIELD = 4

# number, cook way, field (0 none), gold by level, big-success bonus by level, wheel chance by level,
# English name, Chinese name
DISHES = [
    (1, 1, 0, (5, 7, 9, 12), (0, 3, 6, 10), None, "Sunny Omelette", "阳光煎蛋卷"),
    (2, 2, 0, (6, 8, 11, 14), (0, 3, 6, 10), None, "Tomato Soup", "番茄浓汤"),
    (3, 3, 0, (8, 10, 13, 17), (0, 3, 6, 10), None, "Club Sandwich", "总汇三明治"),
    (4, 4, 0, (12, 15, 19, 24), (0, 0, 0, 0), (20, 25, 30, 35), "Sizzling Steak", "铁板牛排"),
    (5, 5, 0, (11, 14, 18, 22), (0, 3, 6, 10), None, "Seafood Pasta", "海鲜意面"),
    (6, 4, 0, (14, 17, 21, 26), (0, 0, 0, 0), (20, 25, 30, 35), "Crispy Fried Chicken", "香酥炸鸡"),
    (7, 6, 1, (13, 16, 20, 25), (0, 3, 6, 10), None, "Grilled Eggplant", "炭烤茄子"),
    (8, 7, 2, (15, 19, 23, 28), (0, 3, 6, 10), None, "Mushroom Risotto", "蘑菇烩饭"),
    (9, 6, 4, (16, 20, 25, 30), (0, 3, 6, 10), None, "Carrot Cake", "胡萝卜蛋糕"),
    (10, 1, 0, (6, 8, 10, 13), (0, 3, 6, 10), None, "Grilled Corn", "炭烤玉米"),
    (11, 2, 0, (8, 10, 13, 16), (0, 3, 6, 10), None, "Fish Tacos", "香煎鱼肉塔可"),
    (12, 3, 0, (9, 12, 15, 19), (0, 3, 6, 10), None, "Mango Smoothie Bowl", "芒果冰沙碗"),
    (13, 4, 0, (13, 16, 20, 25), (0, 0, 0, 0), (20, 25, 30, 35), "Seafood Skewers", "海鲜烤串"),
    (14, 6, 3, (14, 17, 21, 26), (0, 3, 6, 10), None, "Coconut Curry", "椰香咖喱"),
    (15, 5, 0, (12, 15, 19, 23), (0, 3, 6, 10), None, "Watermelon Shaved Ice", "西瓜刨冰"),
    (16, 2, 0, (8, 10, 13, 16), (0, 3, 6, 10), None, "Pork Dumplings", "鲜肉饺子"),
    (17, 7, 5, (16, 20, 25, 30), (0, 3, 6, 10), None, "Bamboo Hot Pot", "竹笋火锅"),
    (18, 3, 0, (10, 13, 16, 20), (0, 3, 6, 10), None, "Sweet Rice Balls", "酒酿汤圆"),
    (19, 6, 4, (15, 19, 24, 29), (0, 3, 6, 10), None, "Carrot Mochi", "胡萝卜麻糬"),
    (20, 4, 0, (18, 22, 27, 33), (0, 0, 0, 0), (20, 25, 30, 35), "Roast Duck", "北京烤鸭"),
]
DISH_INFO = {d[0]: d for d in DISHES}
LEVEL_PREFIX = [("", ""), ("Fine ", "精品"), ("Deluxe ", "豪华"), ("Royal ", "皇家")]


def dish_kind(dish):
    return COOK_WAY_KIND[DISH_INFO[dish][1]]


def dish_field(dish):
    return DISH_INFO[dish][2]


def dish_gold(dish):
    return DISH_INFO[dish][3][0]


def build_food_menu(book):
    cook_ways = {}
    for n, cd, kind in COOK_WAYS:
        cook_ways[f"cookWay_{n}"] = {"refId": str(n), "CD": cd, "cookKind": kind}
    fields = {}
    for n, cd in FOOD_FIELDS:
        fields[f"foodField_{n}"] = {"refId": str(n), "CD": cd}
    dishes = {}
    for (n, way, field, golds, bonus, wheel, en, zh) in DISHES:
        ref = f"foodMenu_{n}"
        levels = {}
        for lv in range(1, 5):
            pre_en, pre_zh = LEVEL_PREFIX[lv - 1]
            name = book.add(f"FoodMenu_{n}_Name_{lv}", pre_en + en, pre_zh + zh)
            levels[str(lv)] = {"rank": lv, "name": name, "gold": golds[lv - 1],
                               "upBigSuccessProbability": bonus[lv - 1],
                               "wheelProbability": wheel[lv - 1] if wheel else 0}
        dishes[ref] = {"refId": ref, "cookWay": way, "foodMeterial": str(field) if field else "",
                       "visible": 1, "levelData": levels}
    return {"data": {"cookWay": {"configData": cook_ways},
                     "foodField": {"configData": fields},
                     "foodMenu": {"configData": dishes}}}


# ---------------------------------------------------------------------------------------------
# Chefs

NONE_WAY, LEVEL_UNLOCK, GOLD, INVITE = 0, 1, 2, 3
# number, rank (1 C .. 6 EX), gain way, gold, unlock level, (reduceCD, reduceFoodMaterialCD,
# wheelProbability), English name, Chinese name
CHEFS = [
    (1, 1, NONE_WAY, 0, 0, (5, 0, 0), "Momo", "莫莫"),
    (2, 1, LEVEL_UNLOCK, 0, 101, (0, 0, 5), "Lulu", "露露"),
    (3, 1, LEVEL_UNLOCK, 0, 102, (0, 10, 0), "Bruno", "布鲁诺"),
    (4, 2, LEVEL_UNLOCK, 0, 113, (10, 0, 0), "Auntie Mei", "梅姨"),
    (5, 2, GOLD, 2500, 0, (0, 0, 10), "Kenji", "健二"),
    (6, 3, GOLD, 5000, 0, (0, 15, 0), "Rosa", "罗莎"),
    (7, 3, GOLD, 8000, 0, (15, 0, 0), "Old Wang", "老王"),
    (8, 4, GOLD, 12000, 0, (0, 0, 15), "Pierre", "皮埃尔"),
    # The beach festival's finale gives her; the level is shown to players as month 5, day 15.
    (9, 3, LEVEL_UNLOCK, 0, 515, (12, 0, 0), "Coral", "珊瑚"),
    (10, 4, GOLD, 15000, 0, (0, 20, 0), "Captain Salt", "盐巴船长"),
    (11, 5, GOLD, 22000, 0, (20, 0, 0), "Yuki", "雪乃"),
    (12, 4, INVITE, 0, 0, (0, 0, 10), "Sunny", "阳阳"),
    (13, 6, GOLD, 35000, 0, (25, 0, 0), "Grand Chef Zappz", "Zappz大主厨"),
]
CHEF_INFO = {c[0]: c for c in CHEFS}


def build_chefs(book):
    data = {}
    for (n, rank, way, gold, unlock, (rcd, rmat, wheel), en, zh) in CHEFS:
        ref = f"chef_{n}"
        data[ref] = {"refId": ref, "name": book.add(f"Chef_Name_{n}", en, zh), "level": rank, "skin": n,
                     "skeleton": "Chef", "gold": gold, "reduceCD": rcd, "reduceFoodMaterialCD": rmat,
                     "wheelProbability": wheel, "gainWay": way, "unLockLevel": unlock}
    return {"data": {"chef": {"configData": data}}}


# ---------------------------------------------------------------------------------------------
# Kitchen devices and seat layouts

# number, seconds per item at level 1, reduction % at levels 2.., upgrade prices, level code that
# unlocks it (kept for reference; the game unlocks devices at fixed levels), names and lines
DEVICES = [
    (1, "6", (15, 30, 45), (600, 1500, 3500), 107, "Lemonade Machine", "squeezes a cold glass of lemonade. Tap it, then serve the glass.",
     "柠檬水机", "现榨一杯冰柠檬水。点一下机器，再把饮料端给客人。"),
    (2, "7", (15, 30, 45), (800, 2000, 4500), 206, "Coffee Machine", "brews a fresh cup of coffee for guests who need a lift.",
     "咖啡机", "为需要提神的客人现煮一杯咖啡。"),
    (3, "8", (15, 30, 45), (1000, 2500, 5500), 212, "Ice Cream Machine", "swirls a tall cone of soft ice cream.",
     "冰淇淋机", "打出一支高高的软冰淇淋。"),
    (4, "7", (15, 30, 45), (1200, 3000, 6500), 306, "Popcorn Machine", "pops a warm bucket of caramel popcorn.",
     "爆米花机", "爆出一桶热乎乎的焦糖爆米花。"),
    (5, "9", (15, 30, 45), (1500, 3500, 8000), 401, "Bubble Tea Machine", "shakes a bubble tea with chewy pearls.",
     "珍珠奶茶机", "摇出一杯有嚼劲的珍珠奶茶。"),
]
DEVICE_GOLD = 2  # the game fixes a device item's gold at 2

# Seat layouts: (objectType, positions). 1 single seat facing left, 2 single seat facing right,
# 3 table for two. Tables stand on two rows (y 9 and y 19) so that the waiters' start spots
# (10, 14.2) and (21.8, 14.4) and the middle aisle stay free.
T2, S_LEFT, S_RIGHT = 3, 1, 2
LAYOUTS = {
    "layout_1": [(T2, [(8, 19), (22, 19)])],
    "layout_2": [(T2, [(8, 19), (22, 19)]), (S_RIGHT, [(15, 9)])],
    "layout_3": [(T2, [(7, 19), (16, 19), (25, 19)])],
    "layout_4": [(T2, [(8, 19), (22, 19)]), (S_LEFT, [(7, 9)]), (S_RIGHT, [(25, 9)])],
    "layout_5": [(T2, [(7, 19), (16, 19), (25, 19)]), (S_RIGHT, [(16, 9)])],
    "layout_6": [(T2, [(8, 9), (22, 9), (8, 19), (22, 19)])],
    "layout_7": [(T2, [(7, 19), (16, 19), (25, 19)]), (S_LEFT, [(9, 9)]), (S_RIGHT, [(23, 9)])],
    "layout_8": [(T2, [(7, 19), (16, 19), (25, 19), (10, 9), (22, 9)])],
}
SEATS_PER_OBJECT = {T2: 2, S_LEFT: 1, S_RIGHT: 1}


def layout_seats(layout_id):
    return sum(SEATS_PER_OBJECT[k] * len(p) for k, p in LAYOUTS[layout_id])


def layout_tables(layout_id):
    return sum(len(p) for _k, p in LAYOUTS[layout_id])


def build_scene(book):
    layouts = {}
    for ref, entries in LAYOUTS.items():
        layouts[ref] = {"refId": ref, "seatConfig": [
            {"objectType": kind, "position": [{"x": x, "y": y} for x, y in pos]} for kind, pos in entries]}
    devices = {}
    for (n, cd, ability, prices, unlock, en, en_d, zh, zh_d) in DEVICES:
        ref = f"device_{n}"
        devices[ref] = {"refId": ref, "maxLevel": len(ability) + 1,
                        "abilityValue": ",".join(str(a) for a in ability),
                        "upgradePrice": ",".join(str(p) for p in prices),
                        "unlockLevel": unlock, "initCD": cd}
        # The device tab names its texts by the device's place in the table (1 to 5) and level.
        book.add(f"Restaurant_Panel_Device_Description_{n}", f"{en}: {en_d}", f"{zh}：{zh_d}")
        book.add(f"Restaurant_Panel_Device_{n}_Level_1", "Upgrade to make items {0}% faster.",
                 "升级后制作速度加快{0}%。")
        for lv in range(2, len(ability) + 2):
            book.add(f"Restaurant_Panel_Device_{n}_Level_{lv}", "Makes items {0}% faster.",
                     "制作速度加快{0}%。")
    return {"data": {"layout": {"configData": layouts}, "device": {"configData": devices}}}


# ---------------------------------------------------------------------------------------------
# Outfits, products

# number, owner (1 Didovaz, 2 GlutinousRice), skin, way, material, material count, gold cost,
# buff, store price, names and lines
SUITES = [
    (1, 1, 1, 0, "", 0, 0, "", 0, "Classic Apron", "A trusty old apron, a little floury.",
     "经典围裙", "靠得住的老围裙，沾着一点面粉。"),
    (2, 2, 1, 0, "", 0, 0, "", 0, "Classic Bow Tie", "A neat bow tie for a busy day.",
     "经典领结", "忙碌日子里的整洁领结。"),
    (3, 1, 2, 2, "", 0, 6000, "1,10", 6, "Star Captain", "Invite a friend, or buy it with gold. Every dish earns 10% more.",
     "星光船长", "邀请好友或用金币购买。每道菜多赚10%金币。"),
    (4, 2, 2, 1, "item_103", 20, 5000, "2,10", 6, "Autumn Knit", "A cosy sweater. Guests wait 10% longer before getting cross.",
     "秋日毛衣", "暖和的毛衣。客人的耐心延长10%。"),
    (5, 1, 3, 3, "", 0, 5000, "2,5", 6, "Lucky Cat Suit", "Redeem a gift code, or buy it with gold. Guests wait 5% longer.",
     "招财猫套装", "兑换礼包码或用金币购买。客人的耐心延长5%。"),
    (6, 2, 3, 1, "item_102", 25, 4000, "1,5", 6, "Sailor Stripes", "Fresh as the sea breeze. Every dish earns 5% more.",
     "海魂衫", "像海风一样清爽。每道菜多赚5%金币。"),
    (7, 1, 4, 1, "item_104", 15, 9000, "1,15", 12, "Snow Prince", "A winter coat fit for royalty. Every dish earns 15% more.",
     "雪国王子", "配得上王子的冬装。每道菜多赚15%金币。"),
    (8, 2, 4, 0, "", 0, 12000, "2,15", 12, "Royal Tailcoat", "The finest coat in town. Guests wait 15% longer.",
     "皇家燕尾服", "全城最体面的礼服。客人的耐心延长15%。"),
]


def build_suite(book):
    suites = {}
    for (n, owner, skin, way, material, mat_num, gold, buff, price, en, en_d, zh, zh_d) in SUITES:
        ref = f"skinSuite_{n}"
        mat_no = material.split("_")[-1] if material else ""
        suites[ref] = {"refId": ref, "onestoreRefId": f"onestore_{ref}", "owner": owner,
                       "subSpriteName": f"SuiteIcon_{n}", "skin": skin,
                       "materialIcon": f"SuiteMaterial_{mat_no}" if material else "",
                       "materialId": material, "way": way, "materialNum": mat_num,
                       "name": book.add(f"SkinSuite_Name_{n}", en, zh),
                       "description": book.add(f"SkinSuite_Desc_{n}", en_d, zh_d),
                       "price": price, "goldCost": gold, "buff": buff}
    products = {}
    for n, price, param, en, zh in [
        (11, 6, "2000", "Handful of Gold", "一把金币"),
        (12, 30, "12000", "Bag of Gold", "一袋金币"),
        (13, 98, "45000", "Chest of Gold", "一箱金币"),
        (31, 3, "1", "Patience Tea", "耐心花茶"),
        (41, 1, "5", "Five Hearts", "五颗爱心"),
    ]:
        ref = f"consumeItem_{n}"
        products[ref] = {"refId": ref, "name": book.add(f"ConsumeItem_Name_{n}", en, zh),
                         "onestoreRefId": f"onestore_{ref}", "price": price, "param": param}
    return {"data": {"skinSuite": {"configData": suites}, "consumeItem": {"configData": products}}}


# ---------------------------------------------------------------------------------------------
# Furniture: ids furniture_<tab><slot><n>, so the editor's text sort keeps their order.

FURNITURE_SLOTS = [  # tab, slot, prices of its three pieces (0 = owned and placed from the start)
    (1, 1, (0, 800, 2500)),   # floor
    (1, 2, (0, 600, 1800)),   # bookshelf
    (2, 3, (0, 400, 1200)),   # storage box
    (2, 4, (0, 900, 2800)),   # table
    (2, 5, (0, 500, 1500)),   # food display
    (3, 6, (700, 1600, 3200)),  # music corner
    (3, 7, (300, 900, 2000)),   # wind bell
    (3, 8, (1000, 2200, 3500)),  # bed
]


def build_furniture(book):
    data = {}
    for tab, slot, prices in FURNITURE_SLOTS:
        for i, price in enumerate(prices, start=1):
            ref = f"furniture_{tab}{slot}{i}"
            sprite = f"Floor_{i}" if slot == 1 else f"Furniture_{tab}{slot}{i}"
            data[ref] = {"refId": ref, "type": tab, "subType": slot, "icon": f"FurnitureIcon_{tab}{slot}{i}",
                         "subSpriteName": sprite, "price": price}
    return {"data": {"furniture": {"configData": data}}}


# ---------------------------------------------------------------------------------------------
# Achievements: exactly the eleven the game reaches.

ACHIEVEMENTS = [
    (1, 500, "Spring Bloom", "Finish the last day of Spring.", "春暖花开", "完成春季的最后一天。"),
    (2, 1000, "Summer Breeze", "Finish the last day of Summer.", "夏日微风", "完成夏季的最后一天。"),
    (3, 1500, "Autumn Harvest", "Finish the last day of Autumn.", "秋日丰收", "完成秋季的最后一天。"),
    (4, 3000, "Winter Legend", "Finish the last day of Winter. The whole town knows your name!",
     "冬日传奇", "完成冬季的最后一天，全城都知道你的名字了！"),
    (5, 200, "Piggy Bank", "Have 1,000 gold at once.", "小猪存钱罐", "一次拥有1000金币。"),
    (6, 400, "Treasure Chest", "Have 2,000 gold at once.", "百宝箱", "一次拥有2000金币。"),
    (7, 800, "Mountain of Gold", "Have 5,000 gold at once.", "金山银山", "一次拥有5000金币。"),
    (8, 1500, "Festival Star", "Finish the last day of the Beach Festival.", "祭典之星", "完成海滩祭典的最后一天。"),
    (11, 1000, "Generous Patron", "Make a purchase in the shop.", "慷慨的老板", "在商店完成一次购买。"),
    (21, 300, "Movie Night", "Watch a bonus video.", "电影之夜", "观看一次奖励视频。"),
    (31, 2000, "Fashion Icon", "Own all eight outfits.", "时尚偶像", "集齐全部八套服装。"),
]


def build_achievements(book):
    data = {}
    for n, gold, en, en_d, zh, zh_d in ACHIEVEMENTS:
        ref = f"achievement_{n}"
        data[ref] = {"refId": ref, "name": book.add(f"Achievement_Name_{n}", en, zh),
                     "descrition": book.add(f"Achievement_Desc_{n}", en_d, zh_d),
                     "icon": f"AchiIcon_{n}", "count": 1, "gold": gold}
    return {"data": data}


# ---------------------------------------------------------------------------------------------
# Reward boxes: rows of (item, count, selectWeight, drawWeight).

G = "item_98"
BOX_RULES = {
    # first level: a friendly set for the lucky-draw tutorial
    "boxRule_1": [(G, 100, 25, 35), (G, 60, 25, 25), ("item_101", 2, 25, 25), ("item_102", 1, 25, 15)],
    # spring: everyday / finale and challenge
    "boxRule_2": [(G, 30, 30, 30), (G, 60, 20, 22), (G, 120, 10, 8), ("item_101", 1, 20, 20),
                  ("item_101", 2, 12, 12), ("item_102", 1, 8, 8)],
    "boxRule_3": [(G, 80, 25, 25), (G, 200, 15, 10), (G, 120, 10, 17), ("item_101", 3, 20, 20),
                  ("item_102", 2, 20, 20), ("item_103", 1, 10, 8)],
    # summer
    "boxRule_4": [(G, 50, 25, 28), (G, 100, 18, 18), (G, 200, 8, 6), ("item_101", 2, 18, 18),
                  ("item_102", 1, 15, 15), ("item_102", 2, 9, 8), ("item_103", 1, 7, 7)],
    "boxRule_5": [(G, 120, 22, 22), (G, 300, 12, 8), ("item_101", 3, 18, 20), ("item_102", 3, 18, 18),
                  ("item_103", 2, 18, 20), ("item_104", 1, 12, 12)],
    # autumn
    "boxRule_6": [(G, 80, 24, 26), (G, 150, 18, 18), (G, 300, 8, 6), ("item_102", 2, 18, 18),
                  ("item_103", 1, 15, 15), ("item_103", 2, 9, 9), ("item_104", 1, 8, 8)],
    "boxRule_7": [(G, 200, 20, 20), (G, 500, 10, 7), ("item_101", 4, 15, 18), ("item_102", 3, 18, 18),
                  ("item_103", 3, 20, 22), ("item_104", 2, 17, 15)],
    # winter
    "boxRule_8": [(G, 100, 22, 24), (G, 200, 18, 18), (G, 400, 8, 6), ("item_101", 3, 12, 12),
                  ("item_102", 2, 14, 14), ("item_103", 2, 14, 14), ("item_104", 1, 12, 12)],
    "boxRule_9": [(G, 300, 20, 20), (G, 800, 10, 6), ("item_102", 4, 15, 18), ("item_103", 3, 20, 20),
                  ("item_104", 2, 20, 20), ("item_104", 3, 15, 16)],
    # beach festival
    "boxRule_10": [(G, 80, 24, 26), (G, 160, 16, 16), ("item_101", 2, 18, 18), ("item_102", 2, 16, 16),
                   ("item_103", 1, 14, 14), ("item_104", 1, 12, 10)],
    "boxRule_11": [(G, 200, 22, 22), (G, 500, 12, 8), ("item_102", 3, 22, 24), ("item_103", 2, 24, 26),
                   ("item_104", 2, 20, 20)],
    # lantern festival
    "boxRule_12": [(G, 100, 22, 24), (G, 200, 16, 16), ("item_101", 3, 14, 14), ("item_102", 2, 16, 16),
                   ("item_103", 2, 16, 16), ("item_104", 1, 16, 14)],
    "boxRule_13": [(G, 300, 20, 20), (G, 700, 12, 8), ("item_101", 4, 14, 16), ("item_103", 3, 20, 22),
                   ("item_104", 2, 18, 18), ("item_104", 3, 16, 16)],
}


def build_box_rewards(book):
    data = {}
    for ref, rows in BOX_RULES.items():
        set_no = ref.split("_")[-1]
        data[ref] = [{"refId": f"boxReward_{set_no}_{i}", "itemRefId": item, "drawWeight": draw,
                      "selectWeight": select, "number": count}
                     for i, (item, count, select, draw) in enumerate(rows, start=1)]
    return {"data": {"boxRule": {"configData": data}}}


# ---------------------------------------------------------------------------------------------
# Thief and cola tables, game constants

def build_event_chef(book):
    rows = [(1, 14, 10), (2, 17, 12), (3, 20, 14)]  # appearance, walking speed, speed on the way in
    return {"data": {f"eventChef_{t}": {"refId": f"eventChef_{t}", "times": t, "speed": s, "outSpeed": o}
                     for t, s, o in rows}}


COLA_TURNS = [2.6, 2.0, 1.5]


def build_event_cola(book):
    return {"data": {f"eventCola_{i}": {"refId": f"eventCola_{i}", "moveTime": t}
                     for i, t in enumerate(COLA_TURNS, start=1)}}


INIT_BIG_SUCCESS = 10
UPGRADE_PRICES = (300, 900, 2400)
UPGRADE_MATERIALS = (("item_101", "item_102"), ("item_102", "item_103"), ("item_103", "item_104"))


def build_game_constant(book):
    record = {"refId": "gameConstant_1", "initBigSuccessProbability": INIT_BIG_SUCCESS,
              "upgradeMenuPrice": ",".join(str(p) for p in UPGRADE_PRICES)}
    for i, pair in enumerate(UPGRADE_MATERIALS, start=1):
        record[f"upgradeMenuMaterial_{i}"] = ",".join(pair)
    return {"data": {"gameConstant": {"configData": {"gameConstant": record}}}}
