#include "platform/components/email_handoff.h"

#include <cstdlib>
#include <sstream>

#include "platform/runtime/xml_document.h"

namespace qal::components {

std::string XmlUnescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const auto semi = text.find(';', i);
        if (semi == std::string::npos) {
            out += text[i];
            continue;
        }
        const std::string name = text.substr(i + 1, semi - i - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const long v = name[1] == 'x' ? std::strtol(name.c_str() + 2, nullptr, 16)
                                          : std::strtol(name.c_str() + 1, nullptr, 10);
            if (v > 0 && v < 128) out += static_cast<char>(v);
        } else {
            out += text.substr(i, semi - i + 1);
        }
        i = semi;
    }
    return out;
}

namespace {

// "<Tag>value</Tag>" of one line: the value unescaped, false when the line is not that element.
bool value_of(const std::string& line, const char* tag, std::string& value) {
    const std::string open = std::string("<") + tag + ">", close = std::string("</") + tag + ">";
    const auto b = line.find_first_not_of(' ');
    if (b == std::string::npos || line.compare(b, open.size(), open) != 0) return false;
    const auto end = line.size() >= close.size() ? line.size() - close.size() : std::string::npos;
    if (end == std::string::npos || end < b + open.size() || line.compare(end, close.size(), close) != 0)
        return false;
    const std::string raw = line.substr(b + open.size(), end - b - open.size());
    if (raw.find('<') != std::string::npos) return false;
    value = XmlUnescape(raw);
    return true;
}

}  // namespace

std::string HandoffText(const Handoff& h) {
    // The client reads it line by line: no declaration, CR LF ends, a value's line breaks as
    // references, its other control characters as blanks.
    XmlForm form;
    form.head = {};
    form.line_end = "\r\n";
    form.escapes = XmlEscapes::AllFive;
    form.breaks = XmlBreaks::AsReferences;
    form.fit_text = false;
    XmlDocument doc("Main", form);
    XmlElement main = doc.root();
    main.child("Company", h.company);
    main.child("Subject", h.subject);
    for (const auto& r : h.recipients) {
        XmlElement e = main.child("Recipient");
        e.child("First", r.first);
        e.child("Last", r.last);
        e.child("Email", r.address);
        e.child("Body", r.body);
        e.child("Voucher", r.voucher);
        for (const auto& a : r.attachments) e.child("Attachment", a);
    }
    return doc.text();
}

namespace {

// The file's lines, blank ones left out; every read is bounded by them.
class HandoffLines {
  public:
    explicit HandoffLines(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const auto b = line.find_first_not_of(' ');
            if (b != std::string::npos) lines_.push_back(line.substr(b));
        }
    }
    bool at_end() const { return next_ >= lines_.size(); }
    // The next line is exactly that tag: taken.
    bool tag(const char* t) {
        if (at_end() || lines_[next_] != t) return false;
        ++next_;
        return true;
    }
    // The next line is that element: its value taken.
    bool element(const char* t, std::string& value) {
        if (at_end() || !value_of(lines_[next_], t, value)) return false;
        ++next_;
        return true;
    }

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

}  // namespace

bool ParseHandoff(const std::string& text, Handoff& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        out = Handoff{};
        return false;
    };
    out = Handoff{};
    HandoffLines lines(text);
    if (!lines.tag("<Main>")) return fail("the file does not begin with <Main>");
    if (!lines.element("Company", out.company)) return fail("no <Company> line");
    if (!lines.element("Subject", out.subject)) return fail("no <Subject> line");
    while (lines.tag("<Recipient>")) {
        HandoffRecipient r;
        if (!lines.element("First", r.first) || !lines.element("Last", r.last) ||
            !lines.element("Email", r.address) || !lines.element("Body", r.body) ||
            !lines.element("Voucher", r.voucher))
            return fail("a recipient block is not whole");
        for (std::string a; lines.element("Attachment", a);) r.attachments.push_back(a);
        if (!lines.tag("</Recipient>")) return fail("a recipient block is not closed");
        out.recipients.push_back(std::move(r));
    }
    if (!lines.tag("</Main>") || !lines.at_end()) return fail("the file does not end with </Main>");
    return true;
}

}  // namespace qal::components
