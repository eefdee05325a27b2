#pragma once
// The one XML writer of the module's files: elements in the order they are added, every text and
// attribute value escaped by the writer. What the files differ in (declaration, line ends,
// indentation, the empty-element form, which characters are written as entities) is the
// document's XmlForm, so each file keeps the bytes its readers know. Texts keep only what XML
// allows (see xml_text); a document given text that is not proper UTF-8 is never saved. The file
// is written whole.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/xml_text.h"

namespace qal {

// Which characters of a value become entities.
enum class XmlEscapes {
    // Only what must: "&", "<" and ">" in text; "&", "<" and '"' in an attribute value, with TAB,
    // LF and CR there as character references.
    Needed,
    // All five markup characters in text and attributes alike (xml_escaped); TAB, LF and CR as
    // XmlForm::breaks says.
    AllFive,
};

// How an element holding elements lays them out.
enum class XmlLayout {
    Indented,  // each child on a line of its own, one indent deeper; the end tag on its own line
    Rows,      // start tag, each child on a line of its own without indent, end tag on its own line
    Inline,    // children one after the other on the start tag's line
};

struct XmlForm {
    // Lines before the root element (the declaration, processing instructions).
    std::vector<std::string> head{R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"};
    std::string line_end = "\n";
    std::string indent = "  ";
    // An element with neither text nor children: "<a></a>", or "<a />" when false.
    bool empty_as_pair = true;
    XmlEscapes escapes = XmlEscapes::Needed;
    XmlBreaks breaks = XmlBreaks::AsIs;  // with AllFive
    // 0: every attribute after a blank on its start tag's line; otherwise each after the first on
    // a line of its own, this many blanks in.
    std::size_t attribute_column = 0;
    bool end_with_line_end = true;
    // Layout of an element holding elements unless it is given one.
    XmlLayout layout = XmlLayout::Indented;
};

class XmlDocument;

class XmlElement {
  public:
    // A child element, with text when given (an empty text is written "<a></a>" in any form).
    XmlElement child(std::string_view name);
    XmlElement child(std::string_view name, std::string_view text);
    XmlElement& attribute(std::string_view name, std::string_view value);
    XmlElement& lay_out(XmlLayout layout);
    const std::string& name() const;

  private:
    friend class XmlDocument;
    XmlElement(XmlDocument* doc, std::size_t node) : doc_(doc), node_(node) {}
    XmlDocument* doc_;
    std::size_t node_;
};

class XmlDocument {
  public:
    explicit XmlDocument(std::string_view root, XmlForm form = {});
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    XmlElement root() { return XmlElement(this, 0); }
    std::string text() const;
    // Why the document may not be written (a text that was not proper UTF-8), empty when it may.
    std::string refusal() const;
    // Writes the document to path; the operating system's text on failure, empty when written.
    std::string save(const std::string& path) const;

  private:
    friend class XmlElement;
    struct Node {
        std::string name;
        std::vector<std::pair<std::string, std::string>> attributes;
        bool has_text = false;
        std::string text;  // before any child
        std::vector<std::size_t> children;
        bool laid_out = false;
        XmlLayout layout = XmlLayout::Indented;
    };
    std::size_t add(std::size_t parent, std::string_view name);
    std::string allowed(std::string_view text);
    std::string escaped(std::string_view text, bool attribute) const;
    void write(std::string& out, std::size_t node, std::size_t depth) const;
    void start_tag(std::string& out, const Node& n) const;

    XmlForm form_;
    std::vector<Node> nodes_;
    std::string broken_;  // the document's first text that was not proper UTF-8
};

}  // namespace qal
