// A small XML reader: a document of elements with their attributes, text and child elements.
// It reads what configuration files use (the declaration, comments, a DOCTYPE line, CDATA, the
// five named entities and numeric character references) and refuses anything malformed with the
// line of the fault. Namespaces and DTD contents are not interpreted.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // in document order
    std::string text;                                              // the element's own text, joined
    std::vector<std::unique_ptr<XmlElement>> children;

    // The attribute's value, or nothing.
    std::optional<std::string> Attribute(std::string_view key) const;
    // The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
    // Every child of that name, in order.
    std::vector<const XmlElement*> Children(std::string_view childName) const;
};

class XmlDocument {
public:
    // The document, or nothing with the reason in error ("line 3: ...").
    static std::optional<XmlDocument> Parse(std::string_view text, std::string* error = nullptr);

    const XmlElement& root() const { return *root_; }

private:
    std::shared_ptr<XmlElement> root_;
};

}  // namespace engine
