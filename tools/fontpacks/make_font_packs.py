#!/usr/bin/env python3
"""Writes the font sprite packs resources/sprites/UI/FontPack/<language number>.json.

A font pack holds the pictures of words that screens show on titles and buttons, one pack per
language number (1 English, 2 Simplified Chinese, 3 Traditional Chinese; every other language gets
the English words). Until real pictures exist each word is a placeholder sprite whose label is the
word, sized to fit it. Run it after changing the word list; the JSON files are kept in the
repository.

    python3 tools/fontpacks/make_font_packs.py [resources folder]
"""
import json
import os
import sys

# Kinds of word: (label height in pixels, label colour).
TITLE = (56, "#6b3e1f")
BUTTON = (44, "#ffffff")
LABEL = (36, "#5a3a22")
NUMBER = (48, "#ffffff")
# A label that stands on the dimmed hub rather than on a light panel.
LABEL_ON_DARK = (36, "#fff3d6")

# name, kind, English, Simplified Chinese, Traditional Chinese
WORDS = [
    # message box
    ("Attention_Word_Title", TITLE, "Notice", "提示", "提示"),
    ("Attention_Word_Yes", BUTTON, "OK", "确定", "確定"),
    ("Attention_Word_No", BUTTON, "Cancel", "取消", "取消"),
    # level: pause window, dish menu, results, challenge, mini-game, found items
    ("PauseMenu_ButtonWord_1", BUTTON, "Continue", "继续游戏", "繼續遊戲"),
    ("PauseMenu_ButtonWord_2", BUTTON, "Main Menu", "返回主页", "返回主頁"),
    ("PauseMenu_ButtonWord_3", BUTTON, "Try Again", "重新开始", "重新開始"),
    ("FoodOrder_Word_Sec", LABEL, "s", "秒", "秒"),
    ("Word_TakeAgain", BUTTON, "Draw Again", "再抽一次", "再抽一次"),
    ("Word_BackToMainMenu", BUTTON, "Back to Menu", "返回主页", "返回主頁"),
    ("Challenge_TitleWord_1", TITLE, "Challenge", "挑战关卡", "挑戰關卡"),
    ("Challenge_TitleWord_2", TITLE, "Challenge Failed", "挑战失败", "挑戰失敗"),
    ("Challenge_Word_MainMenu", BUTTON, "Main Menu", "返回主页", "返回主頁"),
    ("Challenge_Word_Restart", BUTTON, "Try Again", "重新挑战", "重新挑戰"),
    ("CulMenuWord_Known", BUTTON, "Got It!", "知道了", "知道了"),
    ("SecretTitle", TITLE, "Secret Item Found!", "发现秘密道具", "發現秘密道具"),
    # tutorial
    ("TutorialTitle", TITLE, "Tutorial", "新手教学", "新手教學"),
    ("TutorialProcessWord_1", LABEL, "Welcome the guest", "迎接客人", "迎接客人"),
    ("TutorialProcessWord_2", LABEL, "Take the order", "接受点餐", "接受點餐"),
    ("TutorialProcessWord_3", LABEL, "Cook the dish", "烹饪料理", "烹飪料理"),
    ("TutorialProcessWord_4", LABEL, "Serve the dish", "上菜", "上菜"),
    ("TutorialProcessWord_5", LABEL, "Well done!", "完成教学", "完成教學"),
] + [("TutorialProcessNum_%d" % n, NUMBER, str(n), str(n), str(n)) for n in range(1, 10)] + [
    # hub: bottom bar, level menu
    ("MainMenu_ButtonWord_1", BUTTON, "Upgrade", "升级", "升級"),
    ("MainMenu_ButtonWord_2", BUTTON, "Play", "开始营业", "開始營業"),
    ("MainMenu_ButtonWord_3", BUTTON, "Decorate", "装扮", "裝扮"),
    ("LevelMenu_Season_1", TITLE, "Spring", "春季", "春季"),
    ("LevelMenu_Season_2", TITLE, "Summer", "夏季", "夏季"),
    ("LevelMenu_Season_3", TITLE, "Autumn", "秋季", "秋季"),
    ("LevelMenu_Season_4", TITLE, "Winter", "冬季", "冬季"),
    ("LevelMenu_Season_5", TITLE, "Spring Fair", "春日活动", "春日活動"),
    ("LevelMenu_Season_6", TITLE, "Summer Fair", "夏日活动", "夏日活動"),
    ("LevelMenu_Season_7", TITLE, "Autumn Fair", "秋日活动", "秋日活動"),
    ("LevelMenu_Season_8", TITLE, "Winter Fair", "冬日活动", "冬日活動"),
    ("LevelMenu_SwitchTipWord_1", BUTTON, "Levels", "普通关卡", "普通關卡"),
    ("LevelMenu_SwitchTipWord_2", BUTTON, "Events", "活动关卡", "活動關卡"),
    # ready menu
    ("Ad_Word", LABEL, "Double Gold", "双倍金币", "雙倍金幣"),
    ("ReadyMenu_ItemWord", LABEL_ON_DARK, "Patience Boost", "耐心道具", "耐心道具"),
    ("SpecialItem_Word_1", BUTTON, "Buy", "购买", "購買"),
    ("SpecialItem_Word_2", BUTTON, "Use", "使用", "使用"),
    ("SpecialItem_Word_3", BUTTON, "Stop Using", "取消使用", "取消使用"),
    # daily sign-in
    ("SignMenu_Title", TITLE, "Identity Check", "实名认证", "實名認證"),
    ("SignMenu_Word", LABEL, "Verify your real name to play on.", "请完成实名认证后继续游戏", "請完成實名認證後繼續遊戲"),
    ("SignMenu_Button", BUTTON, "Verify", "去认证", "去認證"),
    # upgrade window
    ("UpgradeMenu_Word_1", BUTTON, "Chefs", "厨师", "廚師"),
    ("UpgradeMenu_Word_2", BUTTON, "Menu", "菜谱", "菜譜"),
    ("UpgradeMenu_Word_3", BUTTON, "Restaurant", "餐厅", "餐廳"),
    ("FoodMenu_MiniTipsWord", LABEL, "Better dishes earn more gold", "升级菜品赚更多金币", "升級菜品賺更多金幣"),
    ("SceneMenu_Word_Level", LABEL, "Lv.", "等级", "等級"),
    ("SceneMenu_Word_Best", BUTTON, "MAX", "满级", "滿級"),
    ("SceneMenu_Word_Unlock", LABEL, "Locked", "未解锁", "未解鎖"),
] + [("SceneMenu_Num_%d" % n, NUMBER, str(n), str(n), str(n)) for n in range(1, 6)] + [
    # outfits
    ("SuiteMenu_Spent_Word", BUTTON, "Buy", "购买", "購買"),
    ("SuiteMenu_ShareUnlockWord", BUTTON, "Invite to Unlock", "邀请解锁", "邀請解鎖"),
    ("SuiteMenu_UnlockWord", BUTTON, "Exchange", "兑换", "兌換"),
    ("SuiteMenu_UnlockWord_2", BUTTON, "Share to Unlock", "分享解锁", "分享解鎖"),
    ("SuiteMenu_UnlockWord_3", BUTTON, "Redeem a Code", "兑换码", "兌換碼"),
    ("SuiteMenu_Unlocked", LABEL, "Owned", "已拥有", "已擁有"),
    ("SuiteMenu_Locked", LABEL, "Locked", "未拥有", "未擁有"),
    ("SuiteMenu_Wear_Word_1", BUTTON, "Wear", "穿上", "穿上"),
    ("SuiteMenu_Wear_Word_2", BUTTON, "Take Off", "脱下", "脫下"),
    # collection book
    ("CollectButtonWord_1", BUTTON, "Secrets", "秘密道具", "秘密道具"),
    ("CollectButtonWord_2", BUTTON, "Customers", "顾客", "顧客"),
    ("CollectButtonWord_3", BUTTON, "Achievements", "成就", "成就"),
    ("CollectRankWord_1", LABEL, "Regular", "普通", "普通"),
    ("CollectRankWord_2", LABEL, "Rare", "稀有", "稀有"),
    # furniture
    ("Furniture_Word_1", BUTTON, "Floors", "地板", "地板"),
    ("Furniture_Word_2", BUTTON, "Furniture", "家具", "家具"),
    ("Furniture_Word_3", BUTTON, "Decor", "装饰", "裝飾"),
    ("Furniture_Word_4", LABEL, "Total", "总计", "總計"),
    # gift codes and invitations
    ("SharingMenu_CopyWord", BUTTON, "Copy", "复制", "複製"),
    ("SharingMenu_ShareWord", BUTTON, "Share", "分享", "分享"),
    ("SharingMenu_GetRewardWord", BUTTON, "Claim", "领取", "領取"),
    ("SharingMenu_SwitchWord_1", BUTTON, "Invite", "邀请好友", "邀請好友"),
    ("SharingMenu_SwitchWord_2", BUTTON, "Redeem", "兑换奖励", "兌換獎勵"),
    ("ExchangeMenu_RewardButtonWord", BUTTON, "Redeem", "兑换", "兌換"),
    ("SharingMenu_GoalWord_1", LABEL, "Invite 1 friend", "邀请1位好友", "邀請1位好友"),
    ("SharingMenu_GoalWord_2", LABEL, "Invite 3 friends", "邀请3位好友", "邀請3位好友"),
    ("SharingMenu_GoalWord_3", LABEL, "Invite 7 friends", "邀请7位好友", "邀請7位好友"),
    ("SharingMenu_GetMark", LABEL, "Claimed", "已领取", "已領取"),
    # settings
    ("SettingMenu_Title", TITLE, "Settings", "设置", "設定"),
    ("SettingMenu_Title_2", TITLE, "Language", "语言", "語言"),
    ("SettingMenu_Title_3", TITLE, "Credits", "制作团队", "製作團隊"),
    ("SettingMenu_TipWord", LABEL, "Happy cooking!", "祝你经营愉快！", "祝你經營愉快！"),
    ("SettingMenu_ButtonWord_1", BUTTON, "Upload", "上传存档", "上傳存檔"),
    ("SettingMenu_ButtonWord_2", BUTTON, "Download", "下载存档", "下載存檔"),
    ("SettingMenu_ButtonWord_3", BUTTON, "Language", "语言", "語言"),
    ("SettingMenu_ButtonWord_4", BUTTON, "Credits", "鸣谢", "鳴謝"),
    ("SettingMenu_ButtonWord_5", BUTTON, "Fit Screen", "全面屏适配", "全面屏適配"),
    ("SettingMenu_Word_On", BUTTON, "On", "开", "開"),
    ("SettingMenu_Word_Off", BUTTON, "Off", "关", "關"),
    ("SettingMenu_Word_BGM", BUTTON, "Music", "音乐", "音樂"),
    ("SettingMenu_Word_SoundEffect", BUTTON, "Sound", "音效", "音效"),
]

LANGUAGES = 39


def text_width(text, size):
    """A generous estimate of the drawn width, so the label never has to shrink."""
    w = 0.0
    for ch in text:
        if ord(ch) >= 0x2E80:  # CJK and full-width punctuation
            w += 1.0
        elif ch in "il.,:;!'| ":
            w += 0.36
        elif ch.isupper() or ch in "mwMW":
            w += 0.78
        else:
            w += 0.62
    return w * size


def sprite(name, kind, text):
    size, colour = kind
    # The placeholder draws its label at 28% of the sprite's height.
    height = round(size / 0.28)
    width = max(round(size * 1.2), round(text_width(text, size) / 0.9 + size * 0.6))
    return {
        "name": name,
        "size": [width, height],
        "shape": "none",
        "label": text,
        "labelColor": colour,
    }


def pack(column):
    return {"pixelsPerUnit": 100, "sprites": [sprite(w[0], w[1], w[column]) for w in WORDS]}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "resources")
    folder = os.path.join(root, "sprites", "UI", "FontPack")
    os.makedirs(folder, exist_ok=True)
    names = [w[0] for w in WORDS]
    assert len(names) == len(set(names)), "a word is listed twice"
    for language in range(1, LANGUAGES + 1):
        column = {1: 2, 2: 3, 3: 4}.get(language, 2)
        data = pack(column)
        # One sprite a line: small files whose changes read well in a diff.
        lines = [json.dumps(s, ensure_ascii=False) for s in data["sprites"]]
        with open(os.path.join(folder, "%d.json" % language), "w", encoding="utf-8") as f:
            f.write('{\n "pixelsPerUnit": %d,\n "sprites": [\n  ' % data["pixelsPerUnit"])
            f.write(",\n  ".join(lines))
            f.write("\n ]\n}\n")
    print("%d font packs of %d words written to %s" % (LANGUAGES, len(WORDS), folder))


if __name__ == "__main__":
    main()
