/*
 * Reads XML by recursive descent into a tree of XmlElement and offers lookups by name on that
 * tree. Parse creates one Reader, whose methods share a single cursor, pos_, and leave it after
 * what they have consumed. A failure travels up as a null pointer while its message waits in
 * error, and Parse then hands it to the caller. On success the tree moves into the XmlDocument.
 */
#include "engine/text/xml_document.h"

#include <cstdlib>

#include "engine/text/utf8.h"

namespace engine {

// Scans in document order and returns a copy of the value, so the result does not depend on the
// element's lifetime. An attribute present with an empty value is still distinct from a missing
// one.
std::optional<std::string> XmlElement::Attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
        if (k == key) return v;
    return std::nullopt;
}

// Looks at direct children, not deeper descendants. The pointer is borrowed from the tree and must
// not outlive it.
const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const auto& child : children)
        if (child->name == childName) return child.get();
    return nullptr;
}

// Gives an empty vector when nothing matches; the pointers are borrowed, as with Child.
std::vector<const XmlElement*> XmlElement::Children(std::string_view childName) const {
    std::vector<const XmlElement*> out;
    for (const auto& child : children)
        if (child->name == childName) out.push_back(child.get());
    return out;
}

namespace {

// Holds a view of the text, not a copy, so the text must stay alive while the reader works. The
// cursor never passes the end of the text, which StartsWith needs because substr throws beyond it.
class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    std::unique_ptr<XmlElement> Document() {
        SkipMisc();
        if (!Peek('<')) return Fail("the document has no root element");
        auto root = Element();
        if (!root) return nullptr;
        // Comments and processing instructions may follow the root; any other content, a second
        // element included, is refused.
        SkipMisc();
        if (pos_ < s_.size()) return Fail("text after the root element");
        return root;
    }

    std::string error;

private:
    std::unique_ptr<XmlElement> Fail(const std::string& why) {
        if (error.empty()) {
            int line = 1;
            for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) line += s_[i] == '\n';
            error = "line " + std::to_string(line) + ": " + why;
        }
        return nullptr;
    }
    bool Peek(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    bool StartsWith(std::string_view w) const { return s_.substr(pos_).starts_with(w); }
    static bool Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void SkipSpace() {
        while (pos_ < s_.size() && Space(s_[pos_])) ++pos_;
    }
    static bool NameChar(char c) {
        // Bytes from 80 up are accepted, so names with non-ASCII UTF-8 letters are read whole.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
    }
    // Past the next occurrence of end; false when it never comes.
    bool SkipPast(std::string_view end) {
        const std::size_t at = s_.find(end, pos_);
        if (at == std::string_view::npos) return false;
        pos_ = at + end.size();
        return true;
    }
    // White space, the declaration, processing instructions, comments and a DOCTYPE.
    void SkipMisc() {
        // Loops because these items can come in any number and order, with white space between
        // them.
        for (;;) {
            SkipSpace();
            if (StartsWith("<?")) {
                // An item that never ends swallows the rest of the text, so before the root it
                // shows up as a missing root element.
                if (!SkipPast("?>")) pos_ = s_.size();
            } else if (StartsWith("<!--")) {
                if (!SkipPast("-->")) pos_ = s_.size();
            } else if (StartsWith("<!DOCTYPE")) {
                if (!SkipPast(">")) pos_ = s_.size();
            } else {
                return;
            }
        }
    }
    // Gives an empty string and leaves the cursor alone when no name character is there; callers
    // treat that as an error.
    std::string Name() {
        const std::size_t start = pos_;
        while (pos_ < s_.size() && NameChar(s_[pos_])) ++pos_;
        return std::string(s_.substr(start, pos_ - start));
    }
    // Text up to (not including) stop, with its references replaced; false on a bad reference.
    bool CharData(char stop, std::string& out) {
        // Leaves the stop character unread and also returns true at the end of the text, so the
        // attribute reader still has to check for its closing quote.
        while (pos_ < s_.size() && s_[pos_] != stop) {
            // A raw '<' is not allowed in an attribute value; in element content '<' is the stop
            // character, so this does not apply there.
            if (s_[pos_] == '<' && stop != '<') return false;
            if (s_[pos_] != '&') {
                out += s_[pos_++];
                continue;
            }
            const std::size_t semi = s_.find(';', pos_);
            // Limits a reference to 11 characters between '&' and ';', so a bare '&' is not paired
            // with a semicolon far away.
            if (semi == std::string_view::npos || semi - pos_ > 12) return false;
            const std::string_view ref = s_.substr(pos_ + 1, semi - pos_ - 1);
            // The replacement goes straight to out and is not scanned again: "&amp;lt;" becomes
            // the text "&lt;", not '<'.
            if (ref == "lt") out += '<';
            else if (ref == "gt") out += '>';
            else if (ref == "amp") out += '&';
            else if (ref == "quot") out += '"';
            else if (ref == "apos") out += '\'';
            else if (ref.size() > 1 && ref[0] == '#') {
                const bool hex = ref[1] == 'x';
                // strtol needs a terminated string, which a view into the text is not.
                const std::string digits(ref.substr(hex ? 2 : 1));
                if (digits.empty()) return false;
                char* end = nullptr;
                const long code = std::strtol(digits.c_str(), &end, hex ? 16 : 10);
                // Refuses trailing characters, zero and values past U+10FFFF; a number too large
                // for long is capped by strtol and is refused here as well. A surrogate value
                // passes and Utf8Append turns it into U+FFFD.
                if (*end != '\0' || code <= 0 || code > 0x10FFFF) return false;
                Utf8Append(out, static_cast<char32_t>(code));
            } else {
                return false;
            }
            pos_ = semi + 1;
        }
        return true;
    }
    // Expects the cursor on '<' and leaves it after the end tag or "/>". It calls itself for child
    // elements, so the nesting of calls follows the nesting of the document.
    std::unique_ptr<XmlElement> Element() {
        ++pos_;  // '<'
        auto element = std::make_unique<XmlElement>();
        element->name = Name();
        if (element->name.empty()) return Fail("an element without a name");
        for (;;) {
            SkipSpace();
            if (StartsWith("/>")) {
                pos_ += 2;
                return element;
            }
            if (Peek('>')) {
                ++pos_;
                break;
            }
            std::string key = Name();
            if (key.empty()) return Fail("a bad attribute in <" + element->name + ">");
            SkipSpace();
            if (!Peek('=')) return Fail("the attribute " + key + " has no value");
            ++pos_;
            SkipSpace();
            if (!Peek('"') && !Peek('\'')) return Fail("the value of " + key + " is not quoted");
            // Either quote character may open a value, and the other kind can then appear inside
            // it.
            const char quote = s_[pos_++];
            std::string value;
            if (!CharData(quote, value) || !Peek(quote)) return Fail("a bad value of " + key);
            ++pos_;
            // Has to come before the emplace, which moves key away. It also makes attribute names
            // unique within a parsed element.
            if (element->Attribute(key)) return Fail("the attribute " + key + " is given twice");
            element->attributes.emplace_back(std::move(key), std::move(value));
        }
        // Content up to the matching end tag.
        for (;;) {
            if (pos_ >= s_.size()) return Fail("<" + element->name + "> is never closed");
            // The longer openings are tested before the plain '<', since Element would reject them
            // for lacking a name.
            if (StartsWith("</")) {
                pos_ += 2;
                const std::string end = Name();
                SkipSpace();
                if (end != element->name || !Peek('>'))
                    return Fail("<" + element->name + "> is closed by </" + end + ">");
                ++pos_;
                return element;
            }
            if (StartsWith("<!--")) {
                if (!SkipPast("-->")) return Fail("a comment is never closed");
            } else if (StartsWith("<![CDATA[")) {
                pos_ += 9;
                const std::size_t end = s_.find("]]>", pos_);
                if (end == std::string_view::npos) return Fail("a CDATA section is never closed");
                // CDATA is copied as it stands, with '&' and '<' as ordinary characters.
                element->text += s_.substr(pos_, end - pos_);
                pos_ = end + 3;
            } else if (StartsWith("<?")) {
                if (!SkipPast("?>")) return Fail("a processing instruction is never closed");
            } else if (Peek('<')) {
                auto child = Element();
                // The child has already recorded its message, so nothing is added here.
                if (!child) return nullptr;
                element->children.push_back(std::move(child));
            } else if (!CharData('<', element->text)) {
                return Fail("a bad character reference in <" + element->name + ">");
            }
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace

// error is written on failure alone and may be null; after a success it still holds whatever the
// caller had in it.
std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
    Reader reader(text);
    std::unique_ptr<XmlElement> root = reader.Document();
    if (!root) {
        if (error) *error = reader.error;
        return std::nullopt;
    }
    XmlDocument doc;
    // XmlElement owns its children through unique_ptr and cannot be copied; shared ownership makes
    // XmlDocument copyable, with copies referring to one tree.
    doc.root_ = std::shared_ptr<XmlElement>(std::move(root));
    return doc;
}

}  // namespace engine
