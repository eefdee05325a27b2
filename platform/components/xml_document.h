#pragma once
// A small XML document for the electronic files the reports write: elements in the order they
// are added, every text and attribute value escaped by the writer, two-blank indentation, empty
// elements written as a start and an end tag. Texts keep only what XML allows (see xml_text); a
// document given text that is not proper UTF-8 is never saved. The file is written whole.
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
struct xml_node_struct;
}

namespace qal::components {

class XmlElement {
  public:
    // A child element, with text when given.
    XmlElement child(std::string_view name);
    XmlElement child(std::string_view name, std::string_view text);
    XmlElement& attribute(std::string_view name, std::string_view value);

  private:
    friend class XmlDocument;
    XmlElement(pugi::xml_node_struct* node, std::string* broken) : node_(node), broken_(broken) {}
    std::string allowed(std::string_view text);
    pugi::xml_node_struct* node_;
    std::string* broken_;  // the document's first text that was not proper UTF-8
};

class XmlDocument {
  public:
    // The document with its declaration (version 1.0, UTF-8, standalone) and root element.
    explicit XmlDocument(std::string_view root);
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    XmlElement root();
    std::string text() const;
    // Writes the document to path; the operating system's text on failure, empty when written.
    std::string save(const std::string& path) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string broken_;
};

}  // namespace qal::components
