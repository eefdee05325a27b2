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
#include "platform/runtime/xml_document.h"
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

std::string Form941ReturnText(QuarterEndText& quarter_end) {
    const FederalForms& g = Forms();
    const Form941Figures& f = g.f941;
    static constexpr const char* kEnds[] = {"-03-31", "-06-30", "-09-30", "-12-31"};
    if (f.ModQuarter >= 1 && f.ModQuarter <= 4)
        quarter_end.text = std::to_string(g.ModYear) + kEnds[f.ModQuarter - 1];
    const std::string end = quarter_end.text;
    // Shown as the e-file layout prints it: CR LF ends, the root's attributes a line each, no line
    // end after the root.
    XmlForm form;
    form.head = {R"(<?xml version="1.0" encoding="UTF-8"?>)"};
    form.line_end = "\r\n";
    form.escapes = XmlEscapes::AllFive;
    form.attribute_column = 8;
    form.end_with_line_end = false;
    XmlDocument doc("Return", form);
    XmlElement ret = doc.root();
    ret.attribute("xmlns", "urn:us:gov:treasury:irs:efile:Return")
        .attribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance")
        .attribute("returnVersion", "2024v5.0");
    const auto company = [](const auto& field) { return clip(field.str()); };
    XmlElement header = ret.child("ReturnHeader");
    XmlElement filer = header.child("Filer");
    filer.child("EIN", EinDigits(SYS.FedTaxID.view()));
    filer.child("Name").child("BusinessNameLine1", company(SYS.COMPANYNAME));
    XmlElement address = filer.child("USAddress");
    address.child("AddressLine1", company(SYS.ADDRESS1));
    if (!SYS.ADDRESS2.clip().empty()) address.child("AddressLine2", company(SYS.ADDRESS2));
    if (!SYS.CITY.clip().empty()) address.child("City", company(SYS.CITY));
    if (!SYS.STATE.clip().empty()) address.child("State", company(SYS.STATE));
    if (!SYS.ZIP.clip().empty()) address.child("ZIPCode", company(SYS.ZIP));
    header.child("TaxPeriodEndDate", end);
    header.child("ReturnType", "941");
    header.child("TaxYear", std::to_string(g.ModYear));
    header.child("SoftwareId", "999999");
    header.child("BinaryAttachmentCnt", "0");
    XmlElement form941 = ret.child("ReturnData").child("IRS941");
    form941.child("QuarterEndingDate", end);
    form941.child("NumberOfEmployees", std::to_string(f.L1));
    form941.child("TotalWages", amount_text(f.L2));
    form941.child("FederalIncomeTaxWithheld", amount_text(f.L3));
    form941.child("SocialSecurityTax", amount_text(f.L5a2));
    form941.child("MedicareTax", amount_text(f.L5c2));
    form941.child("TaxOnTips", amount_text(f.L5b2));
    form941.child("COBRAPremiumCredit", "0.00");
    form941.child("NonRefundablePortion", "4530.00");
    form941.child("RefundablePortion", "0.00");
    form941.child("TotalTaxAfterAdjustments", "4530.00");
    form941.child("TotalDeposits", "4530.00");
    form941.child("Overpayment", "0.00");
    form941.child("Underpayment", "0.00");
    form941.child("ThirdPartyDesigneeInd", "false");
    XmlElement signature = form941.child("Signature");
    signature.child("Name", kSampleSigner);
    signature.child("Title", "President");
    signature.child("DateSigned", "2024-04-15");
    signature.child("PIN", kSamplePin);
    return doc.text();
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
