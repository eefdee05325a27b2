#include "platform/runtime/xml_document.h"

#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"

namespace qal {

XmlElement XmlElement::child(std::string_view name) {
    return XmlElement(doc_, doc_->add(node_, name));
}

XmlElement XmlElement::child(std::string_view name, std::string_view text) {
    const std::size_t node = doc_->add(node_, name);
    std::string fit = doc_->allowed(text);
    doc_->nodes_[node].has_text = true;
    doc_->nodes_[node].text = std::move(fit);
    return XmlElement(doc_, node);
}

XmlElement& XmlElement::attribute(std::string_view name, std::string_view value) {
    std::string fit = doc_->allowed(value);
    doc_->nodes_[node_].attributes.emplace_back(std::string(name), std::move(fit));
    return *this;
}

XmlElement& XmlElement::lay_out(XmlLayout layout) {
    doc_->nodes_[node_].laid_out = true;
    doc_->nodes_[node_].layout = layout;
    return *this;
}

const std::string& XmlElement::name() const {
    return doc_->nodes_[node_].name;
}

XmlDocument::XmlDocument(std::string_view root, XmlForm form) : form_(std::move(form)) {
    nodes_.push_back(Node{std::string(root), {}, false, {}, {}, false, XmlLayout::Indented});
}

std::size_t XmlDocument::add(std::size_t parent, std::string_view name) {
    nodes_.push_back(Node{std::string(name), {}, false, {}, {}, false, XmlLayout::Indented});
    nodes_[parent].children.push_back(nodes_.size() - 1);
    return nodes_.size() - 1;
}

std::string XmlDocument::allowed(std::string_view text) {
    if (auto t = xml_text(text)) return *t;
    if (broken_.empty()) broken_ = std::string(text);
    return {};
}

std::string XmlDocument::escaped(std::string_view text, bool attribute) const {
    if (form_.escapes == XmlEscapes::AllFive) return xml_escaped(text, form_.breaks);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>' && !attribute)
            out += "&gt;";
        else if (c == '"' && attribute)
            out += "&quot;";
        else if (u < 0x20 && (attribute || (c != '\t' && c != '\n' && c != '\r')))
            out +=
                std::string("&#") + static_cast<char>('0' + u / 10) + static_cast<char>('0' + u % 10) + ";";
        else
            out += c;
    }
    return out;
}

void XmlDocument::start_tag(std::string& out, const Node& n) const {
    out += "<" + n.name;
    bool first = true;
    for (const auto& [name, value] : n.attributes) {
        if (!first && form_.attribute_column > 0)
            out += form_.line_end + std::string(form_.attribute_column, ' ');
        else
            out += ' ';
        first = false;
        out += name + "=\"" + escaped(value, true) + "\"";
    }
}

void XmlDocument::write(std::string& out, std::size_t node, std::size_t depth) const {
    const Node& n = nodes_[node];
    const XmlLayout layout = n.laid_out ? n.layout : form_.layout;
    start_tag(out, n);
    if (!n.has_text && n.children.empty() && layout != XmlLayout::Rows) {
        out += form_.empty_as_pair ? "></" + n.name + ">" : std::string(" />");
        return;
    }
    out += '>';
    if (n.has_text) out += escaped(n.text, false);
    const auto line = [&](std::size_t at) {
        out += form_.line_end;
        for (std::size_t i = 0; i < at; ++i) out += form_.indent;
    };
    switch (layout) {
        case XmlLayout::Inline:
            for (const std::size_t c : n.children) write(out, c, depth + 1);
            break;
        case XmlLayout::Rows:
            out += form_.line_end;
            for (const std::size_t c : n.children) {
                write(out, c, depth + 1);
                out += form_.line_end;
            }
            break;
        case XmlLayout::Indented:
            // A text runs straight into the first child, as it does in any XML writer that indents.
            for (std::size_t i = 0; i < n.children.size(); ++i) {
                if (i > 0 || !n.has_text) line(depth + 1);
                write(out, n.children[i], depth + 1);
            }
            if (!n.children.empty()) line(depth);
            break;
    }
    out += "</" + n.name + ">";
}

std::string XmlDocument::text() const {
    std::string out;
    for (const std::string& line : form_.head) out += line + form_.line_end;
    write(out, 0, 0);
    if (form_.end_with_line_end) out += form_.line_end;
    return out;
}

std::string XmlDocument::refusal() const {
    if (broken_.empty()) return {};
    return "The text \"" + broken_ + "\" is not proper UTF-8, so the file was not written.";
}

std::string XmlDocument::save(const std::string& path) const {
    if (std::string why = refusal(); !why.empty()) return why;
    // An earlier file of the name is replaced whole; the file is its owner's alone.
    const FileResult r = write_whole_file(path, text());
    if (r.ok()) return {};
    return r.message.empty() ? "The file could not be written." : r.message;
}

}  // namespace qal
