#include "paychecks/distribution/EmailRecipients.h"

#include <algorithm>
#include <cctype>

#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/globals.h"
#include "platform/data/records/Notes.h"
#include "platform/runtime/picture.h"

namespace qal::paychecks {

namespace {

constexpr const char* kCRLF = "\r\n";

std::string date_text(Day d) {
    return d ? format_date(d, "@d1") : std::string();
}

std::string company() {
    std::string c = COMPANYNAME;
    c.resize(40, ' ');  // in its full 40 characters
    return c;
}

// Upper-case letters, digits and "-._".
bool word_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

}  // namespace

EmailModuleState& EmailModule() {
    thread_local EmailModuleState state;
    return state;
}

void ResetEmailModule() {
    EmailModule() = EmailModuleState{};
}

void CompleteEntry(EmailEntry& e, bool has_attachments) {
    const bool valid = e.EQADDRESS.clip().find('@') != std::string::npos;
    e.EQPROBLEM = valid ? "Valid" : "Invalid";
    e.EQOK = valid ? 1 : 0;
    e.EQOK_FLAG = valid ? 2 : 1;
    e.EQATTACHMENT = has_attachments ? 1 : 0;
    e.EQATTACHMENT_FLAG = has_attachments ? 5 : 1;
    e.EQEMPLOYEENAME = WithoutCommas(e.EQEMPLOYEENAME.clip());
}

// "^[-A-Z0-9._]+@{[-A-Z0-9._]+.}+[A-Z][A-Z][A-Z]?[A-Z]?$": after the "@", one or more groups of
// word characters each followed by any one character, then two to four letters.
bool ValidAddress(std::string_view address) {
    std::string a = clip(address);
    std::transform(a.begin(), a.end(), a.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto at = a.find('@');
    if (at == std::string::npos || at == 0) return false;
    for (std::size_t i = 0; i < at; ++i)
        if (!word_char(a[i])) return false;
    const std::string rest = a.substr(at + 1);
    // The tail: 2 to 4 letters; before it, groups (word+ then any char), at least one.
    for (std::size_t tail = 2; tail <= 4 && tail < rest.size(); ++tail) {
        const std::string end = rest.substr(rest.size() - tail);
        if (!std::all_of(end.begin(), end.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) continue;
        const std::string head = rest.substr(0, rest.size() - tail);
        // reachable[i]: head[0, i) splits into groups
        std::vector<bool> reachable(head.size() + 1, false);
        reachable[0] = true;
        for (std::size_t i = 0; i < head.size(); ++i) {
            if (!reachable[i]) continue;
            for (std::size_t j = i; j < head.size() && word_char(head[j]); ++j)
                if (j + 1 < head.size()) reachable[j + 2] = true;  // word chars i..j, then any one char
        }
        if (head.size() >= 2 && reachable[head.size()]) return true;
    }
    return false;
}

std::string FromAddress(std::string_view from) {
    const std::string f(from);
    if (f.find('>') == std::string::npos) return f;
    const auto lt = f.find('<');
    const auto gt = f.rfind('>');
    if (lt == std::string::npos || gt <= lt) return f;
    return f.substr(lt + 1, gt - lt - 1);
}

std::string WithoutCommas(std::string_view name) {
    std::string n(name);
    n.erase(std::remove(n.begin(), n.end(), ','), n.end());
    return n;
}

std::string VoucherMessage(std::string_view first_name, Day period_end) {
    return clip(first_name) + "," + kCRLF + kCRLF +
           "Your direct deposit pay voucher for the pay period ending " + date_text(period_end) +
           " is attached." + kCRLF + kCRLF + "Regards," + kCRLF + company();
}

std::string PayStubMessage(std::string_view first_name, Day period_end) {
    return clip(first_name) + "," + kCRLF + kCRLF + "Your pay stub for the pay period ending " +
           date_text(period_end) + " is attached." + kCRLF + kCRLF + "Regards," + kCRLF + company();
}

std::string W2Message(std::string_view first_name) {
    return clip(first_name) + "," + kCRLF + kCRLF + "Your W-2 information is attached." + kCRLF + kCRLF +
           "Regards," + kCRLF + company();
}

const TemplatePart kTemplateParts[6] = {
    {"Greeting", 100, "To whom it may concern:"},
    {"Message1", 1000,
     "This email is to inform you that {VendorName} has been issued a payment in the amount of {PayAmount} "
     "by "
     "{PayMethod} dated {PayDate}.\r\nThis payment covers the following invoice(s):"},
    {"TradeDetail", 500, "Invoice #{InvoiceNumber} dated {InvoiceDate} - {InvoiceAmount}"},
    {"SubDetail", 500, "Invoice #{InvoiceNumber} dated {InvoiceDate} - {InvoiceAmount}"},
    {"Message2", 1000, "If you have any questions, please contact us."},
    {"Message3", 1000, "Regards,\r\n{CompanyName}"},
};

void FillTokenList() {
    struct Row {
        const char* caption;
        const char* token;
        std::string sample;
    };
    const Row rows[] = {
        {"Contact Name", "{ContactName}", "John"},
        {"Vendor Name", "{VendorName}", "ABC Supply Co."},
        {"Payment Method", "{PayMethod}", "check number 551487"},
        {"Payment Amount", "{PayAmount}", "$2,500.00"},
        {"Payment Date", "{PayDate}", date_text(today())},
        {"Invoice Number", "{InvoiceNumber}", "885472"},
        {"Invoice Date", "{InvoiceDate}", date_text(today() - 15)},
        {"Invoice Amount", "{InvoiceAmount}", "$1,250.00"},
        {"Company Name", "{CompanyName}", COMPANYNAME},
    };
    auto& q = EmailModule().TokenList;
    q.free();
    for (const auto& r : rows) {
        MessageToken t;
        t.LFQ_DISPLAYNAME = r.caption;
        t.LFQ_CODENAME = r.token;
        t.LFQ_SAMPLEVALUE = r.sample;
        q.add(t);
    }
}

std::string ReadTemplatePart(const TemplatePart& part) {
    NOTE = NotesRecord{};
    NOTE.Filename = "APEmail";
    NOTE.EntityID = part.key;
    std::string text = part.default_text;
    if (Access_Notes().TryFetch(NOTE_KEYENTITYID) == data::Level::Benign) text = NOTE.NOTE.clip();
    if (text.size() > part.width) text.resize(part.width);
    return text;
}

std::string SubstituteTokens(std::string text,
                             const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [raw_token, raw_value] : values) {
        const std::string token = clip(raw_token);
        if (token.empty()) continue;
        std::string value = raw_value.substr(0, 50);
        value = clip(value);
        // Searching on after each value put in, so a value holding its token cannot repeat for ever.
        std::size_t from = 0;
        for (auto p = text.find(token, from); p != std::string::npos; p = text.find(token, from)) {
            text = text.substr(0, p) + value + text.substr(p + token.size(), 500);
            from = p + value.size();
        }
    }
    return text;
}

int& EmailEditedRow() {
    thread_local int row = 0;
    return row;
}

std::string UserMailFolder() {
    return CheckFileFolder();
}

}  // namespace qal::paychecks
