"""Collects every text id the tables name, with its English and Simplified Chinese text.

The language table keys its texts by culture code; English is "en-US" and Simplified Chinese "Zh-CN"
(capital Z), exactly as the language table expects them.
"""

EN = "en-US"
ZH = "Zh-CN"


class TextBook:
    """Ordered text ids; adding an id twice with a different text is a mistake in the data."""

    def __init__(self):
        self.entries = {}

    def add(self, text_id, en, zh):
        if not en or not zh:
            raise ValueError(f"text {text_id} needs both an English and a Chinese text")
        old = self.entries.get(text_id)
        if old is not None and (old[EN] != en or old[ZH] != zh):
            raise ValueError(f"text {text_id} is defined twice with different texts")
        self.entries[text_id] = {EN: en, ZH: zh}
        return text_id

    def has(self, text_id):
        return text_id in self.entries

    def as_json(self):
        return dict(self.entries)
