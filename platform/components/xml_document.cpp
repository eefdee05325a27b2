#include "platform/components/xml_document.h"

#include <pugixml.hpp>

#include <filesystem>
#include <system_error>

#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"
#include "platform/runtime/xml_text.h"

namespace qal::components {

namespace {

constexpr unsigned kXmlFormat = pugi::format_indent | pugi::format_no_empty_element_tags;

std::string text_of(std::string_view s) {
    return std::string(s);
}

}  // namespace

struct XmlDocument::Impl {
    pugi::xml_document doc;
};

std::string XmlElement::allowed(std::string_view text) {
    if (auto t = xml_text(text)) return *t;
    if (broken_ && broken_->empty()) *broken_ = text_of(text);
    return {};
}

XmlElement XmlElement::child(std::string_view name) {
    pugi::xml_node node(node_);
    return XmlElement(node.append_child(text_of(name).c_str()).internal_object(), broken_);
}

XmlElement XmlElement::child(std::string_view name, std::string_view text) {
    pugi::xml_node node = pugi::xml_node(node_).append_child(text_of(name).c_str());
    node.text().set(allowed(text).c_str());
    return XmlElement(node.internal_object(), broken_);
}

XmlElement& XmlElement::attribute(std::string_view name, std::string_view value) {
    pugi::xml_node(node_).append_attribute(text_of(name).c_str()).set_value(allowed(value).c_str());
    return *this;
}

XmlDocument::XmlDocument(std::string_view root) : impl_(std::make_unique<Impl>()) {
    pugi::xml_node decl = impl_->doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("UTF-8");
    decl.append_attribute("standalone").set_value("yes");
    impl_->doc.append_child(text_of(root).c_str());
}

XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::root() {
    return XmlElement(impl_->doc.document_element().internal_object(), &broken_);
}

namespace {

// The document's bytes straight into one string, as pugixml hands them over.
class StringWriter final : public pugi::xml_writer {
  public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override {
        out_.append(static_cast<const char*>(data), size);
    }

  private:
    std::string& out_;
};

}  // namespace

std::string XmlDocument::text() const {
    std::string out;
    StringWriter writer(out);
    impl_->doc.save(writer, "  ", kXmlFormat, pugi::encoding_utf8);
    return out;
}

std::string XmlDocument::save(const std::string& path) const {
    if (!broken_.empty())
        return "The text \"" + broken_ + "\" is not proper UTF-8, so the file was not written.";
    // An earlier file of the name is replaced whole; the file is its owner's alone.
    const FileResult r = write_whole_file(path, text());
    if (r.ok()) return {};
    return r.message.empty() ? "The file could not be written." : r.message;
}

}  // namespace qal::components
