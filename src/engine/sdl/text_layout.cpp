/*
 * Turns runs of styled UTF-8 text into positioned lines for a box. Split first cuts the runs into
 * units that must not be broken, and LineBuilder then packs the units into lines one after
 * another, asking the TextMeasurer for widths. LayOutText makes a second pass over the finished
 * lines, since vertical placement needs the total height and horizontal alignment needs each
 * line's final width. The builder's list of metric runs matches its lines one to one only once
 * Finish has closed the last line.
 */
#include "engine/sdl/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

// Decodes one UTF-8 character at i; a malformed byte counts as one character of its own.
char32_t Decode(std::string_view s, std::size_t i, std::size_t& len) {
    // The caller must pass i inside the string. Example: the bytes E3 80 81 give (3 << 12) | (0 <<
    // 6) | 1 = 0x3001 with len 3.
    auto b = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    auto at = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    if (b < 0x80) {
        len = 1;
        return b;
    }
    if ((b & 0xE0) == 0xC0 && cont(1)) {
        len = 2;
        return (static_cast<char32_t>(b & 0x1F) << 6) | at(1);
    }
    if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        len = 3;
        return (static_cast<char32_t>(b & 0x0F) << 12) | (at(1) << 6) | at(2);
    }
    if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        len = 4;
        return (static_cast<char32_t>(b & 0x07) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
    }
    // A stray continuation byte or a sequence cut short lands here. A length of 1 keeps the
    // callers' loops moving forward.
    len = 1;
    return 0xFFFD;
}

// Text that belongs to one run, so it can be measured with that run alone.
struct Piece {
    int run = 0;
    std::string text;
};

// An unbreakable stretch: a word (which may span runs), one CJK character, spaces, or a line break.
struct Unit {
    enum Kind { Word, Space, Break } kind = Word;
    std::vector<Piece> pieces;
    int run = 0;  // for a break: the run it belongs to (its font sets an empty line's height)
};

void AddToUnit(Unit& u, int run, std::string_view text) {
    // Neighbouring text of the same run grows one piece, so it is later measured as a whole
    // string; a new piece starts only where the run changes.
    if (u.pieces.empty() || u.pieces.back().run != run) u.pieces.push_back({run, {}});
    u.pieces.back().text.append(text);
}

// Marks that may not start a line (the comma, the full stop, closing brackets and quotes...): they
// stay with what they follow.
bool IsNoLineStart(char32_t c) {
    switch (c) {
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A:
        case 0xFF1B: case 0xFF09: case 0xFF3D: case 0xFF5D: case 0x3009: case 0x300B: case 0x300D:
        case 0x300F: case 0x3011: case 0x3015: case 0x3017: case 0x201D: case 0x2019: case 0x2026:
        case 0x30FC: case 0xFF5E:
            return true;
        default:
            return false;
    }
}

// Units appear in text order. The end of a run does not close a unit, so a word whose first half
// is in run 0 and second half in run 1 stays one unit with two pieces.
std::vector<Unit> Split(const std::vector<TextRun>& runs) {
    std::vector<Unit> units;
    Unit cur;
    bool open = false;
    // Closes the unit being collected, if there is one. Resetting cur matters because its contents
    // may just have been moved out.
    auto finish = [&] {
        if (open && !cur.pieces.empty()) units.push_back(std::move(cur));
        cur = Unit{};
        open = false;
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        const int run = static_cast<int>(r);
        for (std::size_t i = 0; i < t.size();) {
            std::size_t len = 1;
            char32_t c = Decode(t, i, len);
            std::string_view ch(t.data() + i, len);
            i += len;
            // Dropping the carriage return makes "\r\n" count as a single break.
            if (c == '\r') continue;
            if (c == '\n') {
                finish();
                Unit br;
                br.kind = Unit::Break;
                br.run = run;
                units.push_back(std::move(br));
                continue;
            }
            // Consecutive spaces form one unit. 0x3000 also lies in the range of IsCjkCodePoint,
            // so it has to be caught here first to act as a space and not as a word.
            if (c == ' ' || c == '\t' || c == 0x3000) {
                if (open && cur.kind != Unit::Space) finish();
                cur.kind = Unit::Space;
                open = true;
                AddToUnit(cur, run, c == '\t' ? std::string_view(" ") : ch);
                continue;
            }
            if (IsNoLineStart(c)) {
                if (open && cur.kind == Unit::Word) {
                    AddToUnit(cur, run, ch);
                    finish();  // a line may break after the mark
                    continue;
                }
                // The previous unit is already closed, as after a CJK character or an earlier
                // mark, so the mark is added to it afterwards; several marks in a row all end up
                // on the same unit. After a space, a break or at the very start there is no word
                // to hold on to, and the mark is handled as an ordinary character below.
                if (!open && !units.empty() && units.back().kind == Unit::Word) {
                    AddToUnit(units.back(), run, ch);
                    continue;
                }
            }
            // Each such character is a unit of its own, which lets a line break between any two of
            // them.
            if (IsCjkCodePoint(c)) {
                finish();
                Unit u;
                u.kind = Unit::Word;
                AddToUnit(u, run, ch);
                units.push_back(std::move(u));
                continue;
            }
            if (open && cur.kind != Unit::Word) finish();
            cur.kind = Unit::Word;
            open = true;
            AddToUnit(cur, run, ch);
        }
    }
    finish();
    return units;
}

// Fills lines greedily. Spaces wait in pending_ until a word follows on the same line, so spaces
// at a line's end add nothing to its width. A width of zero or less turns wrapping off. The
// measurer is held by reference and must outlive the builder.
class LineBuilder {
public:
    LineBuilder(TextMeasurer& m, float width, bool wrap) : m_(m), width_(width), wrap_(wrap && width > 0) {}

    void Add(const Unit& u) {
        switch (u.kind) {
            // Ends the line even when it is empty, which is how two breaks in a row leave a blank
            // line.
            case Unit::Break:
                pending_.clear();
                pendingWidth_ = 0;
                EndLine(u.run, false);
                return;
            case Unit::Space:
                if (line_.empty() && startedByWrap_) return;
                for (const Piece& p : u.pieces) pending_.push_back(p);
                pendingWidth_ += Width(u);
                return;
            case Unit::Word: {
                float w = Width(u);
                // The small tolerance keeps rounding in the summed widths from wrapping text that
                // just fits. With width 100, a line of 60 and a space of 5, a word of 35 stays
                // (100) and one of 40 wraps (105).
                if (wrap_ && !line_.empty() && lineWidth_ + pendingWidth_ + w > width_ + 0.01f) {
                    // The spaces at the wrap point are discarded here because EndLine leaves
                    // pending_ alone; otherwise they would indent the next line.
                    pending_.clear();
                    pendingWidth_ = 0;
                    EndLine(u.pieces.front().run, true);
                }
                // Pending spaces on an empty line are an indent at the start of the text or after
                // a break, and they count towards the fit.
                if (wrap_ && line_.empty() && pendingWidth_ + w > width_ + 0.01f) {
                    AddByCharacters(u);
                    return;
                }
                FlushPending();
                for (const Piece& p : u.pieces) Append(p);
                lineWidth_ += w;
                lastRun_ = u.pieces.back().run;
                return;
            }
        }
    }

    // Text ending in a break gets a last empty line: "a\n" gives two lines. Empty text, or spaces
    // alone, gives none. The lines are moved out, so call this once, after the last Add.
    std::vector<LaidLine> Finish(int lastRun) {
        if (!line_.empty() || endedWithBreak_) EndLine(line_.empty() ? lastRun : lastRun_, false);
        return std::move(lines_);
    }

    std::vector<int>& metricRuns() { return metricRuns_; }

private:
    float Width(const Unit& u) {
        float w = 0;
        for (const Piece& p : u.pieces) w += m_.Width(p.run, p.text);
        return w;
    }

    void Append(const Piece& p) {
        if (!line_.empty() && line_.back().run == p.run) line_.back().text += p.text;
        else line_.push_back(p);
    }

    void FlushPending() {
        for (const Piece& p : pending_) Append(p);
        lineWidth_ += pendingWidth_;
        pending_.clear();
        pendingWidth_ = 0;
    }

    // A word wider than the whole line: fill lines character by character.
    void AddByCharacters(const Unit& u) {
        // Keeps an indent in front of the word; its width counts against the first line.
        FlushPending();
        for (const Piece& p : u.pieces) {
            for (std::size_t i = 0; i < p.text.size();) {
                std::size_t len = 1;
                Decode(p.text, i, len);
                std::string ch = p.text.substr(i, len);
                i += len;
                float w = m_.Width(p.run, ch);
                // The test for an empty line guarantees at least one character per line, even when
                // that character is wider than the box. With width 25 and characters of 10, each
                // line takes two, as a third would reach 30.
                if (!line_.empty() && lineWidth_ + w > width_ + 0.01f) EndLine(p.run, true);
                Append({p.run, ch});
                lineWidth_ += w;
                lastRun_ = p.run;
            }
        }
    }

    // metricRun matters for a line without fragments, which has no other run to take its height
    // from. One entry is pushed per line to keep both lists in step.
    void EndLine(int metricRun, bool byWrap) {
        LaidLine line;
        float x = 0;
        for (Piece& p : line_) {
            LaidFragment f;
            f.run = p.run;
            // Measured again on the joined text, whose width may differ from the sum of its parts,
            // and before the text is moved away on the next statement.
            f.width = m_.Width(p.run, p.text);
            f.text = std::move(p.text);
            f.x = x;
            x += f.width;
            line.fragments.push_back(std::move(f));
        }
        line.width = x;
        lines_.push_back(std::move(line));
        metricRuns_.push_back(metricRun);
        line_.clear();
        lineWidth_ = 0;
        startedByWrap_ = byWrap;
        endedWithBreak_ = !byWrap;
    }

    TextMeasurer& m_;
    float width_;
    bool wrap_;
    std::vector<Piece> line_;
    float lineWidth_ = 0;
    std::vector<Piece> pending_;
    float pendingWidth_ = 0;
    bool startedByWrap_ = false;
    bool endedWithBreak_ = false;
    int lastRun_ = 0;
    std::vector<LaidLine> lines_;
    std::vector<int> metricRuns_;
};

}  // namespace

bool IsCjkCodePoint(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||   // Hangul Jamo
           (c >= 0x2E80 && c <= 0x2FFF) ||   // radicals, ideographic description
           (c >= 0x3000 && c <= 0x303F) ||   // CJK symbols and punctuation
           (c >= 0x3040 && c <= 0x30FF) ||   // kana
           (c >= 0x3100 && c <= 0x31FF) ||   // bopomofo, Hangul compatibility, kana extensions
           (c >= 0x3200 && c <= 0x4DBF) ||   // enclosed, compatibility, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // unified ideographs
           (c >= 0xA960 && c <= 0xA97F) ||   // Hangul Jamo extended
           (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||   // half-width and full-width forms
           (c >= 0x20000 && c <= 0x2FFFF);   // supplementary ideographs
}

// Stops at the first match. Malformed bytes decode to 0xFFFD, which is outside the CJK ranges, so
// they never count.
bool HasCjk(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len = 1;
        char32_t c = Decode(s, i, len);
        if (IsCjkCodePoint(c)) return true;
        i += len;
    }
    return false;
}

// Words in text order, duplicates included; spaces and breaks are left out. "Hi 日本。" gives "Hi",
// "日" and "本。". With a single run each word has exactly one piece, so the front piece is the whole
// word.
std::vector<std::string> UnbreakableWords(std::string_view utf8) {
    std::vector<TextRun> runs(1);
    runs[0].text.assign(utf8);
    std::vector<std::string> words;
    for (const Unit& u : Split(runs))
        if (u.kind == Unit::Word && !u.pieces.empty()) words.push_back(u.pieces.front().text);
    return words;
}

// Positions are relative to the box's top left corner, with y growing downwards. Nothing is cut
// off: the height may exceed the box.
TextLayout LayOutText(const std::vector<TextRun>& runs, float boxWidth, float boxHeight, TextAlign align,
                      bool wrap, float lineSpacing, TextMeasurer& measure) {
    TextLayout out;
    if (runs.empty()) return out;
    LineBuilder builder(measure, boxWidth, wrap);
    for (const Unit& u : Split(runs)) builder.Add(u);
    out.lines = builder.Finish(static_cast<int>(runs.size()) - 1);
    const std::vector<int>& metricRuns = builder.metricRuns();
    if (out.lines.empty()) return out;

    struct Box {
        float advance, ascent, descent;
    };
    std::vector<Box> boxes;
    const float spacing = lineSpacing > 0 ? lineSpacing : 1.0f;
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        // Mixed fonts on a line share one baseline, so the line takes the largest ascent, descent
        // and line skip among its runs.
        FontMetrics m{};
        auto take = [&](int run) {
            FontMetrics f = measure.Metrics(run);
            m.ascent = std::max(m.ascent, f.ascent);
            m.descent = std::max(m.descent, f.descent);
            m.lineSkip = std::max(m.lineSkip, f.lineSkip);
        };
        if (out.lines[i].fragments.empty()) take(metricRuns[i]);
        for (const LaidFragment& f : out.lines[i].fragments) take(f.run);
        boxes.push_back({m.lineSkip * spacing, m.ascent, m.descent});
        out.height += boxes.back().advance;
    }

    float top = 0;
    switch (align) {
        case TextAlign::UpperLeft: case TextAlign::UpperCenter: case TextAlign::UpperRight: top = 0; break;
        case TextAlign::MiddleLeft: case TextAlign::MiddleCenter: case TextAlign::MiddleRight:
            // Goes negative when the text is taller than the box, so it sticks out equally at both
            // ends: a box of 100 and a height of 140 give -20.
            top = (boxHeight - out.height) / 2;
            break;
        case TextAlign::LowerLeft: case TextAlign::LowerCenter: case TextAlign::LowerRight:
            top = boxHeight - out.height;
            break;
    }
    // Relies on the values of TextAlign coming in rows of three, each ordered left, centre, right.
    const int column = static_cast<int>(align) % 3;  // 0 left, 1 centre, 2 right
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        LaidLine& line = out.lines[i];
        const Box& b = boxes[i];
        // Splits the spare height evenly above and below the glyphs. An advance of 40 with ascent
        // 24 and descent 8 puts the baseline 4 + 24 = 28 below the line's top.
        line.baseline = top + (b.advance - (b.ascent + b.descent)) / 2 + b.ascent;
        top += b.advance;
        // Until here x counts from the line's own start. A line of 150 in a box of 200 moves by 0,
        // 25 or 50; a line wider than the box gets a negative shift when centred or right-aligned.
        float shift = column == 0 ? 0 : column == 1 ? (boxWidth - line.width) / 2 : boxWidth - line.width;
        for (LaidFragment& f : line.fragments) f.x += shift;
    }
    return out;
}

}  // namespace engine
