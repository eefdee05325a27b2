#include "platform/components/email_handoff.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/runtime/utf8.h"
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
            // A reference to any character is that character, as every XML reader takes it.
            if (v > 0 && v < 0x110000 && (v < 0xD800 || v > 0xDFFF))
                append_utf8(out, static_cast<char32_t>(v));
        } else {
            out += text.substr(i, semi - i + 1);
        }
        i = semi;
    }
    return out;
}

namespace {

// A path whose bytes XML cannot carry as they are (not proper UTF-8, or holding a character XML
// does not allow) is carried in this attribute, two hex digits a byte, so the client attaches the
// very file; the element's text is then the name as a person may read it.
constexpr std::string_view kBytes = "bytes";

std::string hex_of(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        out += kDigits[u >> 4];
        out += kDigits[u & 0xF];
    }
    return out;
}

std::optional<std::string> bytes_of_hex(std::string_view hex) {
    const auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

// The path with each byte of a broken sequence as U+FFFD.
std::string readable(std::string_view path) {
    std::string out;
    for (std::size_t i = 0; i < path.size();) {
        const long code = next_code_point(path, i);
        append_utf8(out, code < 0 ? char32_t{0xFFFD} : static_cast<char32_t>(code));
    }
    return out;
}

void add_path(XmlElement& parent, const char* tag, const std::string& path) {
    if (const auto fit = xml_text(path); fit && *fit == path)
        parent.child(tag, path);
    else
        parent.child(tag, readable(path)).attribute(kBytes, hex_of(path));
}

// "<Tag>value</Tag>" of one line, or for a path "<Tag bytes="...">name</Tag>": the value
// unescaped (or the bytes decoded), false when the line is not that element.
bool value_of(const std::string& line, const char* tag, std::string& value, bool path = false) {
    const std::string open = std::string("<") + tag, close = std::string("</") + tag + ">";
    const std::string_view l = line;
    if (!l.starts_with(open) || !l.ends_with(close)) return false;
    std::size_t at = open.size();
    std::optional<std::string> bytes;
    const std::string attribute = " " + std::string(kBytes) + "=\"";
    if (path && l.substr(at).starts_with(attribute)) {
        const auto quote = l.find('"', at + attribute.size());
        if (quote == std::string_view::npos) return false;
        bytes = bytes_of_hex(l.substr(at + attribute.size(), quote - at - attribute.size()));
        if (!bytes) return false;
        at = quote + 1;
    }
    if (at >= l.size() || l[at] != '>' || l.size() < at + 1 + close.size()) return false;
    const std::string raw(l.substr(at + 1, l.size() - close.size() - at - 1));
    if (raw.find('<') != std::string::npos) return false;
    value = bytes ? *bytes : XmlUnescape(raw);
    return true;
}

// What the user is told of the first text of the hand-off that is not proper UTF-8; empty when
// there is none.
std::string broken_text(const Handoff& h) {
    const auto broken = [](const std::string& t) { return !valid_utf8(t); };
    if (broken(h.company)) return "the company's name";
    if (broken(h.subject)) return "the subject";
    for (const auto& r : h.recipients) {
        const std::string who = broken(r.address) ? " of a recipient" : " of the recipient " + r.address;
        if (broken(r.first)) return "the first name" + who;
        if (broken(r.last)) return "the last name" + who;
        if (broken(r.address)) return "an e-mail address";
        if (broken(r.body)) return "the message" + who;
    }
    return {};
}

}  // namespace

std::string HandoffText(const Handoff& h, std::string* refusal) {
    // A name, address or message that is not proper UTF-8 would reach the reader garbled, and no
    // XML reader takes the file: nothing is written, and the user is told which. A path is a
    // file's own name, carried whole whatever its bytes.
    if (const std::string what = broken_text(h); !what.empty()) {
        if (refusal)
            *refusal = "The text of " + what +
                       " is not proper UTF-8: a letter is cut in two, or a byte comes from another character "
                       "set.|Nothing was handed to the e-mail client; correct it and send again.";
        return {};
    }
    // The client reads it line by line: no declaration, CR LF ends, a value's line breaks as
    // references.
    XmlForm form;
    form.head = {};
    form.line_end = "\r\n";
    form.escapes = XmlEscapes::AllFive;
    form.breaks = XmlBreaks::AsReferences;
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
        add_path(e, "Voucher", r.voucher);
        for (const auto& a : r.attachments) add_path(e, "Attachment", a);
    }
    if (std::string why = doc.refusal(); !why.empty()) {
        if (refusal) *refusal = why;
        return {};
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
    bool element(const char* t, std::string& value, bool path = false) {
        if (at_end() || !value_of(lines_[next_], t, value, path)) return false;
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
            !lines.element("Voucher", r.voucher, true))
            return fail("a recipient block is not whole");
        for (std::string a; lines.element("Attachment", a, true);) r.attachments.push_back(a);
        if (!lines.tag("</Recipient>")) return fail("a recipient block is not closed");
        out.recipients.push_back(std::move(r));
    }
    if (!lines.tag("</Main>") || !lines.at_end()) return fail("the file does not end with </Main>");
    return true;
}

}  // namespace qal::components
