#include "platform/components/xml_document.h"

#include <pugixml.hpp>

#include <filesystem>
#include <system_error>

#include "platform/runtime/files.h"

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

XmlElement XmlElement::child(std::string_view name) {
    pugi::xml_node node(node_);
    return XmlElement(node.append_child(text_of(name).c_str()).internal_object());
}

XmlElement XmlElement::child(std::string_view name, std::string_view text) {
    pugi::xml_node node = pugi::xml_node(node_).append_child(text_of(name).c_str());
    node.text().set(text_of(text).c_str());
    return XmlElement(node.internal_object());
}

XmlElement& XmlElement::attribute(std::string_view name, std::string_view value) {
    pugi::xml_node(node_).append_attribute(text_of(name).c_str()).set_value(text_of(value).c_str());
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
    return XmlElement(impl_->doc.document_element().internal_object());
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
    const std::string temp = path + ".part";
    const FileResult r = write_binary(temp, text());
    std::string why = r.message;
    if (r.ok()) {
        std::error_code ec;
        std::filesystem::rename(temp, path, ec);  // an earlier file of the name is replaced whole
        if (!ec) return {};
        why = ec.message();
    }
    (void)remove_file(temp);
    return why.empty() ? "The file could not be written." : why;
}

}  // namespace qal::components
