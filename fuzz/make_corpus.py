#!/usr/bin/env python3
"""Writes the fuzz programs' seed corpora, made from our own data, into OUT/<program>/.

    fuzz/make_corpus.py OUT

Each seed starts with the byte that picks the reader (see each *_fuzz.cpp), then the text."""
import base64
import gzip
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIXTURE = os.path.join(ROOT, "tests", "tools", "datacheck", "data", "json")

# The tables in the order the game registers them (the first byte picks one).
TABLES = ["common/language", "item/item", "role/customer", "event/boxReward", "event/scene", "event/aimTip",
          "event/event", "event/eventChef", "event/eventCola", "chef/foodMenu", "chef/chef",
          "gameConstant/gameConstant", "achievement/achievement", "suite/suite", "furniture/furniture"]

# One stored text of each player-data kind, in the form the game writes it (first byte: the kind).
PLAYER_DATA = [
    (0, {"gold": 120, "itemPatientBuff": 1, "itemEquipState": 1, "version": "0.0.1", "content": "500&Debug,-200&shop"}),
    (1, [{"chefState": 1, "chefRefId": "chef_1", "posIndex": 1}, {"chefState": 0, "chefRefId": "chef_2", "posIndex": 0}]),
    (11, [{"foodMenuRefId": "foodMenu_1", "crtLevel": 2}]),
    (21, {"0": 1, "1": 0, "2": 0}),
    (2, {"item_101": 3, "item_201": 99}),
    (12, {"achievementCount": 1, "achievementCollect_0": "achievement_5", "achievementReachCount_0": 2,
          "achievementReachState_0": 1}),
    (22, [3, 0, 1]),
    (3, {"openPassLevel": [{"levelRefId": "pass_1_1", "times": 2, "finishAimType": [{"aimType": 1}]}],
         "passButtonsState": 1, "deviceLevel": [{"refId": "device_1", "level": 2}]}),
    (4, {"tutorialProgress": 2, "hasEnterTheFever": 1, "hasShowRabbitTip": 0}),
    (5, {"crtSuite": "skinSuite_1", "unlockSuite": ["skinSuite_1"]}),
    (7, {"userid": 12, "inviteCode": "ABCD12", "inviteProgress": 1, "hasGotReward_1": 0, "hasGotReward_2": 0,
         "hasGotReward_3": 0, "hasGotInvitedReward": 0, "hasShowRateTip": 0}),
    (8, {"furnitureList": []}),
    (9, 3),
    (0x80, {"gold": 5, "gems": 12}),
]


def write(out, name, seeds):
    folder = os.path.join(out, name)
    os.makedirs(folder, exist_ok=True)
    for i, seed in enumerate(seeds):
        with open(os.path.join(folder, "seed-%02d" % i), "wb") as f:
            f.write(seed)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    tables = []
    for i, path in enumerate(TABLES):
        with open(os.path.join(FIXTURE, path + ".json"), "rb") as f:
            tables.append(bytes([i]) + f.read())
    write(out, "tables", tables)
    write(out, "player_data", [bytes([k]) + json.dumps(v).encode() for k, v in PLAYER_DATA])
    money = json.dumps(PLAYER_DATA[0][1]).encode()
    write(out, "save_file", [b"\x00" + base64.b64encode(money), b"\x01" + base64.b64encode(b"0123456789abcdef" * 2),
                             b"\x02" + base64.b64encode(money)])
    write(out, "gzip", [gzip.compress(tables[1][1:]), gzip.compress(b""), gzip.compress(money, 1)])
    write(out, "cloud", [b"\x00Player_Prefs_Key_Money#" + money, b"\x00Player_Prefs_Key_Version#1_2_6",
                         b"\x01-3", b"\x0242"])
    with open(os.path.join(ROOT, "resources", "config", "settings.json"), "rb") as f:
        write(out, "settings", [f.read(), b'{"web": {"timeoutSeconds": "x"}}'])
    init = {"isCanAds": 1, "isNeedLogin": 0, "isNeedLogout": 0, "isNeedRequestProductList": 1, "isCanShare": 0,
            "SDKChannel": "9", "region": 1}
    write(out, "sdk", [b"\x00" + json.dumps(init).encode(),
                       b"\x01" + json.dumps({"userId": "1", "loginState": 1, "token": "t", "totalGold": 0}).encode(),
                       b"\x02" + json.dumps({"productId": "consumeItem_31", "result": 0}).encode(),
                       b"\x0b" + b"goldPack_1#USD#990000&goldPack_2#USD#1990000",
                       b"\x0a" + b"goldPack_1:3"])
    account = {"userid": 9, "inviteCode": "QWE123", "inviteProgress": 2, "hasGotReward_1": 1, "hasGotReward_2": 0,
               "hasGotReward_3": 0, "hasGotInvitedReward": 0}
    write(out, "web", [b"\x00" + json.dumps(account).encode(), b"\x01" + json.dumps(account).encode(),
                       b"\x02" + json.dumps({"hasGotReward_1": 1, "hasGotReward_2": 1, "hasGotReward_3": 0}).encode(),
                       b"\x03" + b"3_500", b"\x03FALSE", b"\x04TRUE", b"\x04FALSE"])


if __name__ == "__main__":
    main()
