/*
 * Converts text between UTF-8, code points and UTF-16, and measures, cuts and trims it. Reading
 * UTF-8 goes through Utf8Next, which moves pos by at least one byte while pos is before the end;
 * the loops here rely on that to finish. Writing UTF-8 goes through Utf8Append, which replaces
 * values that have no valid encoding. Bad input is therefore treated alike in decoding, counting
 * and conversion.
 */
#include "engine/text/utf8.h"

namespace engine {
namespace {
bool InRange(unsigned char b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; }
}  // namespace

// The lead byte gives the number of continuation bytes and the top bits, then each continuation
// byte adds six bits. For E2 82 AC, cp starts at 2, becomes 2 * 64 + 2 = 130, then 130 * 64 + 44 =
// 8364, which is U+20AC.
char32_t Utf8Next(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return 0;
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = at(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int need;
    unsigned lo = 0x80, hi = 0xBF;  // range of the second byte
    char32_t cp;
    // C0 and C1 are left out because they could only start overlong forms of ASCII. They fall to
    // the last branch, as do stray continuation bytes and F5 to FF.
    if (InRange(b0, 0xC2, 0xDF)) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (InRange(b0, 0xE0, 0xEF)) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;       // no overlong forms
        else if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (InRange(b0, 0xF0, 0xF4)) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        else if (b0 == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
        ++pos;
        return kReplacementChar;
    }
    std::size_t i = pos + 1;
    for (int k = 0; k < need; ++k, ++i) {
        // Only the second byte has a narrowed range; later ones take the full 80 to BF.
        unsigned klo = k == 0 ? lo : 0x80, khi = k == 0 ? hi : 0xBF;
        if (i >= text.size() || !InRange(at(i), klo, khi)) {
            // The byte that did not fit is left for the next call, so E2 82 41 reads as U+FFFD and
            // then 'A'.
            pos = i;  // the bytes read so far are one bad sequence
            return kReplacementChar;
        }
        cp = (cp << 6) | (at(i) & 0x3F);
    }
    pos = i;
    return cp;
}

void Utf8Append(std::string& out, char32_t c) {
    // Replacing first keeps the four-byte branch within U+10FFFF and the three-byte branch free of
    // surrogates.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementChar;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 gives C0 | 3 = C3 and 80 | 29 = A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Utf8Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) Utf8Append(out, c);
    return out;
}

std::u32string Utf8Decode(std::string_view text) {
    std::u32string out;
    // Enough for any input, since each code point uses up at least one byte.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out += Utf8Next(text, pos);
    return out;
}

bool Utf8IsValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t start = pos;
        char32_t c = Utf8Next(text, pos);
        // A real U+FFFD takes three bytes; a replacement for bad input is another length or bytes.
        if (c == kReplacementChar && text.substr(start, pos - start) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t n = 0;
    // The loop body moves pos while the header counts, so a bad sequence counts as one code point.
    for (std::size_t pos = 0; pos < text.size(); ++n) Utf8Next(text, pos);
    return n;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size();) n += Utf8Next(text, pos) >= 0x10000 ? 2 : 1;
    return n;
}

// Measures the next code point with a trial position and moves pos only if it fits. With a limit
// of 2, 'a' followed by U+1F600 keeps just 'a', because the total would be 3. The result is cut
// from the original bytes, so bad sequences in the kept part are not rewritten.
std::string Utf16Truncate(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0, pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        std::size_t u = Utf8Next(text, next) >= 0x10000 ? 2 : 1;
        if (units + u > maxUnits) break;
        units += u;
        pos = next;
    }
    return std::string(text.substr(0, pos));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = Utf8Next(text, pos);
        if (c >= 0x10000) {
            // U+1F600 leaves F600: the upper ten bits, 3D, give D83D and the lower ten, 200, give
            // DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate is combined only if a low one follows it; the extra ++i then steps over
        // that second unit. D83D DE00 gives 10000 + F400 + 200 = 1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        Utf8Append(out, c);  // a lone surrogate comes out as U+FFFD
    }
    return out;
}

bool HasNonBmp(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();)
        if (Utf8Next(text, pos) >= 0x10000) return true;
    return false;
}

bool IsUnicodeSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string TrimUnicodeSpace(std::string_view text) {
    // begin at the text size means that no visible character has been found yet. For " a b " begin
    // becomes 1 and end 4, so the inner space stays; blank or empty text leaves begin >= end and
    // gives an empty string.
    std::size_t begin = text.size(), end = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t start = pos;
        if (!IsUnicodeSpace(Utf8Next(text, pos))) {
            if (begin == text.size()) begin = start;
            end = pos;
        }
    }
    if (begin >= end) return {};
    return std::string(text.substr(begin, end - begin));
}

}  // namespace engine
