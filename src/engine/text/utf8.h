// UTF-8 helpers. Texts are UTF-8 bytes; lengths the game compares count UTF-16 units, as the
// original's strings do. Invalid bytes never crash: each maximal invalid run reads as U+FFFD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementChar = 0xFFFD;

// The code point starting at pos, moving pos past it. An invalid or cut-off sequence answers
// U+FFFD and moves past its longest valid-looking start (at least one byte). pos at the end: 0.
char32_t Utf8Next(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of c; surrogates and values past U+10FFFF become U+FFFD.
void Utf8Append(std::string& out, char32_t c);
std::string Utf8Encode(std::u32string_view codePoints);
std::u32string Utf8Decode(std::string_view text);
bool Utf8IsValid(std::string_view text);
std::size_t CodePointCount(std::string_view text);

// Code point iteration: for (char32_t c : CodePoints(text)).
class CodePoints {
public:
    explicit CodePoints(std::string_view text) : text_(text) {}
    class Iterator {
    public:
        Iterator(std::string_view text, std::size_t pos) : text_(text), pos_(pos) { Load(); }
        char32_t operator*() const { return current_; }
        // Byte offset of the current code point.
        std::size_t offset() const { return pos_; }
        Iterator& operator++() {
            pos_ = next_;
            Load();
            return *this;
        }
        bool operator!=(const Iterator& o) const { return pos_ != o.pos_; }
        bool operator==(const Iterator& o) const { return pos_ == o.pos_; }

    private:
        void Load() {
            next_ = pos_;
            current_ = pos_ < text_.size() ? Utf8Next(text_, next_) : 0;
        }
        std::string_view text_;
        std::size_t pos_;
        std::size_t next_ = 0;
        char32_t current_ = 0;
    };
    Iterator begin() const { return Iterator(text_, 0); }
    Iterator end() const { return Iterator(text_, text_.size()); }

private:
    std::string_view text_;
};

// Length in UTF-16 units: 2 for a code point past U+FFFF, 1 for any other (U+FFFD included).
std::size_t Utf16Length(std::string_view text);
// The longest start of text that is at most maxUnits UTF-16 units, never cutting a code point.
std::string Utf16Truncate(std::string_view text, std::size_t maxUnits);
std::u16string ToUtf16(std::string_view text);
// Lone surrogates become U+FFFD.
std::string FromUtf16(std::u16string_view text);

// True when some code point lies past U+FFFF (emoji and other supplementary characters).
bool HasNonBmp(std::string_view text);

// White space as the original's runtime knows it (Unicode White_Space: tabs, line ends, spaces,
// no-break and ideographic spaces...).
bool IsUnicodeSpace(char32_t c);
std::string TrimUnicodeSpace(std::string_view text);

}  // namespace engine
