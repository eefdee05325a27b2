#include "paychecks/distribution/VendorPaymentNotice.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "paychecks/distribution/EmailRecipients.h"
#include "platform/data/globals.h"
#include "platform/data/records/APINV.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"

namespace qal::paychecks {

namespace {

constexpr const char* kCRLF = "\r\n";
constexpr std::size_t kNoticeWidth = 3000;

// One invoice the payment covers.
struct InvoiceLine {
    std::string number;
    Day date = 0;
    Decimal amount;
    std::string type;
};

std::string date_text(Day d) {
    return d ? format_date(d, "@d1") : std::string();
}

std::string currency_text(const Decimal& amount) {
    // The suite's currency formatter when the host provides it; the dollar form otherwise.
    const Value args[] = {Value(amount), Value("Amount"), Value("")};
    if (ProcedureTable::instance().find("EDITCURRENCY")) {
        const auto r = ProcedureTable::instance().call("EDITCURRENCY", args);
        if (std::holds_alternative<Value>(r)) return clip(std::get<Value>(r).as_text());
    }
    std::string text = format(amount, "@n$-15.2");
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(text.substr(first));
}

bool starts_with_eft(const std::string& check) {
    return check.rfind("EFT", 0) == 0;
}

std::vector<InvoiceLine> invoice_lines(const GLTransRecord& gl) {
    std::vector<InvoiceLine> lines;
    auto& pm = Access_APINVPMT();
    const APINVPMTRecord saved = APIP;
    pm.Clear();
    APIP.CheckNumber = gl.CheckNo.clip();
    pm.Set(APIP_KEYCHECKNUMBER, APIP_KEYCHECKNUMBER);
    while (pm.Next() == data::Level::Benign) {
        if (APIP.GLTID != gl.RecordID) continue;
        API = APINVRecord{};
        API.InvoiceID = APIP.InvoiceID;
        if (Access_APINV().TryFetch(API_KEYINVOICEID) != data::Level::Benign) API = APINVRecord{};
        lines.push_back({API.InvoiceNumber.clip(), API.InvoiceDate, APIP.AmountPaid + APIP.OtherAmount,
                         API.InvoiceType.clip()});
    }
    APIP = saved;
    std::stable_sort(lines.begin(), lines.end(), [](const InvoiceLine& a, const InvoiceLine& b) {
        return a.number != b.number ? a.number < b.number : a.date < b.date;
    });
    return lines;
}

}  // namespace

std::string VendorPaymentNotice(const GLTransRecord& gl, const APINVPMTRecord& payment,
                                const APVENDORRecord& vendor) {
    const std::string check = gl.CheckNo.clip();
    const std::string method = starts_with_eft(check)     ? "Electronic Funds Transfer"
                               : payment.PaymentType == 3 ? "credit card"
                                                          : "check number " + check;
    InvoiceLine current;  // the invoice tokens take the line last written, blank before the first
    auto values = [&] {
        return std::vector<std::pair<std::string, std::string>>{
            {"{ContactName}", vendor.ContactName.clip()},
            {"{VendorName}", vendor.VendorName.clip()},
            {"{PayMethod}", method},
            {"{PayAmount}", currency_text(gl.Amount)},
            {"{PayDate}", date_text(gl.Date)},
            {"{InvoiceNumber}", current.number},
            {"{InvoiceDate}", date_text(current.date)},
            {"{InvoiceAmount}", currency_text(current.amount)},
            {"{CompanyName}", std::string(COMPANYNAME)},
        };
    };
    auto part = [](const char* key) -> const TemplatePart& {
        for (const auto& p : kTemplateParts)
            if (std::string_view(p.key) == key) return p;
        return kTemplateParts[0];
    };
    auto append = [](std::string& text, const std::string& more) { text = clip(text) + more; };

    const std::string greeting = ReadTemplatePart(part("Greeting"));
    std::string text =
        vendor.ContactName.clip().empty() && greeting.find("{ContactName}") != std::string::npos
            ? std::string("To whom it may concern:")
            : SubstituteTokens(greeting, values());
    append(text, std::string(kCRLF) + kCRLF +
                     clip(SubstituteTokens(ReadTemplatePart(part("Message1")), values())) + kCRLF);
    const std::string trade = ReadTemplatePart(part("TradeDetail"));
    const std::string sub = ReadTemplatePart(part("SubDetail"));
    for (const auto& line : invoice_lines(gl)) {
        current = line;
        append(text, kCRLF + SubstituteTokens(line.type == "T" ? trade : sub, values()));
    }
    append(text, std::string(kCRLF) + kCRLF + SubstituteTokens(ReadTemplatePart(part("Message2")), values()));
    append(text, std::string(kCRLF) + kCRLF + SubstituteTokens(ReadTemplatePart(part("Message3")), values()));
    if (text.size() > kNoticeWidth) text.resize(kNoticeWidth);
    return text;
}

}  // namespace qal::paychecks
