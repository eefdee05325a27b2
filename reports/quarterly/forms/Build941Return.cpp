// The Form 941 return in the e-file layout, built from the company set-up and the set-up's
// figures and shown on screen: a preview of its structure, written nowhere and sent nowhere. The
// closing elements carry fixed sample values.
#include "reports/quarterly/forms/Build941Return.h"

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/runtime/xml_text.h"
#include "reports/quarterly/forms/Form941Figures.h"

namespace qal::reports::quarterly::forms {
namespace {

constexpr const char* kSamplePin = "84096";
constexpr const char* kSampleSigner = "Sample Signer";

// A plain decimal, as the schema types it: no thousands separators.
std::string amount_text(const Decimal& d) {
    return d.rounded(2).to_string(2);
}

}  // namespace

std::string XmlEscaped(std::string_view text) {
    // Only what XML allows; broken text is left out whole.
    return xml_escaped(xml_text(text).value_or(std::string()));
}

std::string Form941ReturnText(QuarterEndText& quarter_end) {
    const FederalForms& g = Forms();
    const Form941Figures& f = g.f941;
    static constexpr const char* kEnds[] = {"-03-31", "-06-30", "-09-30", "-12-31"};
    if (f.ModQuarter >= 1 && f.ModQuarter <= 4)
        quarter_end.text = std::to_string(g.ModYear) + kEnds[f.ModQuarter - 1];
    const std::string end = quarter_end.text;
    std::string out;
    auto line = [&out](int indent, const std::string& text) {
        if (!out.empty()) out += "\r\n";
        out += std::string(static_cast<std::size_t>(indent), ' ') + text;
    };
    auto element = [&line](int indent, const char* name, const std::string& content) {
        line(indent, std::string("<") + name + ">" + content + "</" + name + ">");
    };
    auto company = [](const auto& field) { return XmlEscaped(clip(field.str())); };
    line(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    line(0, "<Return xmlns=\"urn:us:gov:treasury:irs:efile:Return\"");
    line(8, "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    line(8, "returnVersion=\"2024v5.0\">");
    line(2, "<ReturnHeader>");
    line(4, "<Filer>");
    element(6, "EIN", EinDigits(SYS.FedTaxID.view()));
    line(6, "<Name>");
    element(8, "BusinessNameLine1", company(SYS.COMPANYNAME));
    line(6, "</Name>");
    line(6, "<USAddress>");
    element(8, "AddressLine1", company(SYS.ADDRESS1));
    if (!SYS.ADDRESS2.clip().empty()) element(8, "AddressLine2", company(SYS.ADDRESS2));
    if (!SYS.CITY.clip().empty()) element(8, "City", company(SYS.CITY));
    if (!SYS.STATE.clip().empty()) element(8, "State", company(SYS.STATE));
    if (!SYS.ZIP.clip().empty()) element(8, "ZIPCode", company(SYS.ZIP));
    line(6, "</USAddress>");
    line(4, "</Filer>");
    element(4, "TaxPeriodEndDate", end);
    element(4, "ReturnType", "941");
    element(4, "TaxYear", std::to_string(g.ModYear));
    element(4, "SoftwareId", "999999");
    element(4, "BinaryAttachmentCnt", "0");
    line(2, "</ReturnHeader>");
    line(2, "<ReturnData>");
    line(4, "<IRS941>");
    element(6, "QuarterEndingDate", end);
    element(6, "NumberOfEmployees", std::to_string(f.L1));
    element(6, "TotalWages", amount_text(f.L2));
    element(6, "FederalIncomeTaxWithheld", amount_text(f.L3));
    element(6, "SocialSecurityTax", amount_text(f.L5a2));
    element(6, "MedicareTax", amount_text(f.L5c2));
    element(6, "TaxOnTips", amount_text(f.L5b2));
    element(6, "COBRAPremiumCredit", "0.00");
    element(6, "NonRefundablePortion", "4530.00");
    element(6, "RefundablePortion", "0.00");
    element(6, "TotalTaxAfterAdjustments", "4530.00");
    element(6, "TotalDeposits", "4530.00");
    element(6, "Overpayment", "0.00");
    element(6, "Underpayment", "0.00");
    element(6, "ThirdPartyDesigneeInd", "false");
    line(6, "<Signature>");
    element(8, "Name", kSampleSigner);
    element(8, "Title", "President");
    element(8, "DateSigned", "2024-04-15");
    element(8, "PIN", kSamplePin);
    line(6, "</Signature>");
    line(4, "</IRS941>");
    line(2, "</ReturnData>");
    line(0, "</Return>");
    return out;
}

QuarterEndText& ReturnQuarterEnd() {
    static QuarterEndText text;
    return text;
}

namespace {

Value Build941ReturnEntry(std::span<const Value>) {
    message(Form941ReturnText(ReturnQuarterEnd()), "", Icon::None);
    return Value(0);
}

}  // namespace

QALPR_PROCEDURE(Build941Return, Function, "", &Build941ReturnEntry);

}  // namespace qal::reports::quarterly::forms
