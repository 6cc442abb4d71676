// The XML reader: the shapes of document a configuration file uses, and the faults it refuses with
// the line where they stand.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/xml_document.h"

namespace {

using engine::XmlDocument;
using engine::XmlElement;

TEST(XmlDocument, ReadsElementsAttributesTextAndReferences) {
    // The raw string starts right at the declaration, because XML allows nothing before it.
    const char* text = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE fever>
<!-- the fever's tapping game -->
<fever name='stage &amp; taps'>
  <step clickCount="5" goldCount="20"/>
  <step clickCount="8" goldCount="35">big &lt;tip&gt; &#x4E2D;&#25991;</step>
  <note><![CDATA[a <raw> & text]]></note>
</fever>)";
    std::string error;
    std::optional<XmlDocument> doc = XmlDocument::Parse(text, &error);
    // Stops the test here on failure, as the lines below dereference doc.
    ASSERT_TRUE(doc) << error;
    const XmlElement& root = doc->root();
    EXPECT_EQ(root.name, "fever");
    // Single quotes serve as well as double ones, and &amp; is resolved inside the value.
    EXPECT_EQ(root.Attribute("name"), "stage & taps");
    EXPECT_FALSE(root.Attribute("missing"));
    const auto steps = root.Children("step");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]->Attribute("clickCount"), "5");
    EXPECT_EQ(steps[1]->Attribute("goldCount"), "35");
    // One reference is hexadecimal and one decimal: 25991 is 0x6587, the second character.
    EXPECT_EQ(steps[1]->text, "big <tip> 中文");
    ASSERT_NE(root.Child("note"), nullptr);
    // CDATA is taken literally, so <raw> makes no child element and the bare & is no fault.
    EXPECT_EQ(root.Child("note")->text, "a <raw> & text");
    EXPECT_EQ(root.Child("none"), nullptr);
}

TEST(XmlDocument, RefusesMalformedDocumentsNamingTheLine) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "line 1: the document has no root element"},
        {"just text", "no root element"},
        {"<a>\n<b></a>", "line 2: <b> is closed by </a>"},
        {"<a>\n\n<b>", "line 3: <b> is never closed"},
        {"<a x=1/>", "not quoted"},
        {"<a x='1' x='2'/>", "given twice"},
        {"<a>&bogus;</a>", "bad character reference"},
        {"<a x='<'/>", "bad value of x"},
        {"<a/><b/>", "text after the root element"},
        {"<a><!-- open</a>", "comment is never closed"},
    };
    for (const auto& c : cases) {
        // A new string for each case keeps an earlier message from satisfying the search.
        std::string error;
        EXPECT_FALSE(XmlDocument::Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << ": " << error;
    }
}

}  // namespace
