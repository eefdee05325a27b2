#include "platform/components/email_handoff.h"

#include <cstdlib>
#include <sstream>

namespace qal::components {

std::string XmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            case '\r': out += "&#13;"; break;
            case '\n': out += "&#10;"; break;
            case '\t': out += "&#9;"; break;
            default:
                // other control characters cannot be carried by XML 1.0 at all
                if (static_cast<unsigned char>(c) < 0x20) out += ' ';
                else out += c;
        }
    }
    return out;
}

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
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const long v = name[1] == 'x' ? std::strtol(name.c_str() + 2, nullptr, 16) : std::strtol(name.c_str() + 1, nullptr, 10);
            if (v > 0 && v < 128) out += static_cast<char>(v);
        } else {
            out += text.substr(i, semi - i + 1);
        }
        i = semi;
    }
    return out;
}

namespace {

std::string element(const std::string& indent, const char* tag, const std::string& value) {
    return indent + "<" + tag + ">" + XmlEscape(value) + "</" + tag + ">\r\n";
}

// "<Tag>value</Tag>" of one line: the value unescaped, false when the line is not that element.
bool value_of(const std::string& line, const char* tag, std::string& value) {
    const std::string open = std::string("<") + tag + ">", close = std::string("</") + tag + ">";
    const auto b = line.find_first_not_of(' ');
    if (b == std::string::npos || line.compare(b, open.size(), open) != 0) return false;
    const auto end = line.size() >= close.size() ? line.size() - close.size() : std::string::npos;
    if (end == std::string::npos || end < b + open.size() || line.compare(end, close.size(), close) != 0) return false;
    const std::string raw = line.substr(b + open.size(), end - b - open.size());
    if (raw.find('<') != std::string::npos) return false;
    value = XmlUnescape(raw);
    return true;
}

}  // namespace

std::string HandoffText(const Handoff& h) {
    std::string out = "<Main>\r\n";
    out += element("  ", "Company", h.company);
    out += element("  ", "Subject", h.subject);
    for (const auto& r : h.recipients) {
        out += "  <Recipient>\r\n";
        out += element("    ", "First", r.first);
        out += element("    ", "Last", r.last);
        out += element("    ", "Email", r.address);
        out += element("    ", "Body", r.body);
        out += element("    ", "Voucher", r.voucher);
        for (const auto& a : r.attachments) out += element("    ", "Attachment", a);
        out += "  </Recipient>\r\n";
    }
    out += "</Main>\r\n";
    return out;
}

bool ParseHandoff(const std::string& text, Handoff& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    out = Handoff{};
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        lines.push_back(line);
    }
    std::size_t i = 0;
    auto trimmed = [&](std::size_t n) { return n < lines.size() ? lines[n].substr(lines[n].find_first_not_of(' ')) : std::string(); };
    if (trimmed(i++) != "<Main>") return fail("the file does not begin with <Main>");
    if (i >= lines.size() || !value_of(lines[i++], "Company", out.company)) return fail("no <Company> line");
    if (i >= lines.size() || !value_of(lines[i++], "Subject", out.subject)) return fail("no <Subject> line");
    while (i < lines.size() && trimmed(i) == "<Recipient>") {
        ++i;
        HandoffRecipient r;
        if (!value_of(lines[i++], "First", r.first) || i >= lines.size() || !value_of(lines[i++], "Last", r.last) ||
            i >= lines.size() || !value_of(lines[i++], "Email", r.address) || i >= lines.size() ||
            !value_of(lines[i++], "Body", r.body) || i >= lines.size() || !value_of(lines[i++], "Voucher", r.voucher))
            return fail("a recipient block is not whole");
        std::string a;
        while (i < lines.size() && value_of(lines[i], "Attachment", a)) {
            r.attachments.push_back(a);
            ++i;
        }
        if (trimmed(i++) != "</Recipient>") return fail("a recipient block is not closed");
        out.recipients.push_back(std::move(r));
    }
    if (trimmed(i++) != "</Main>" || i != lines.size()) return fail("the file does not end with </Main>");
    return true;
}

}  // namespace qal::components
