// Forms 1095-B of the employees tagged in the reporting window, then the transmittal Form 1094-B,
// drawn whole on plain paper, for a small employer. Nothing is written; covered individuals beyond
// the form's six rows go on continuation pages.
#include <string>

#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRInsure.h"
#include "platform/data/records/Systems.h"
#include "platform/report/band.h"
#include "platform/runtime/picture.h"
#include "reports/aca/CoverageFormFace.h"
#include "reports/aca/HealthCoverageModule.h"

namespace qal::reports::aca {
namespace {

using report::Mils;

constexpr LabelledLine kResponsibleLines[] = {
    {"1", "Name of responsible individual-First name", "?PRE:FIRSTNAME1095B"},
    {"", "Middle name", "?PRE:MIDDLENAME1095B"},
    {"", "Last name", "?PRE:LASTNAME1095B"},
    {"2", "Social security number (SSN) or other TIN", "?LOC:SSN"},
    {"3", "Date of birth (if SSN or other TIN is not available)", "?PRE:DATEOFBIRTH1095B"},
    {"4", "Street address (including apartment no.)", "?PRE:ADDRESS1095B"},
    {"5", "City or town", "?PRE:CITY1095B"},
    {"6", "State or province", "?PRE:STATE1095B"},
    {"7", "Country and ZIP or foreign postal code", "?LOC:RESPONSIBLECOUNTRYZIP"},
    {"8", "Enter letter identifying Origin of the Policy (see instructions for codes):", "?PRE:POLICYORIGIN"},
};
constexpr LabelledLine kEmployerLines[] = {
    {"10", "Employer name", "?B:SYS:COMPANYNAME"},
    {"11", "Employer identification number (EIN)", "?B:SYS:FEDTAXID"},
    {"12", "Street address (including room or suite no.)", "?B:LOC:COMPADDRESS"},
    {"13", "City or town", "?B:SYS:CITY"},
    {"14", "State or province", "?B:SYS:STATE"},
    {"15", "Country and ZIP or foreign postal code", "?B:LOC:COMPCOUNTRYZIP"},
};
constexpr LabelledLine kIssuerLines[] = {
    {"16", "Name", "?PRIN:PROVIDERNAME"},
    {"17", "Employer identification number (EIN)", "?PRIN:PROVIDEREIN"},
    {"18", "Contact telephone number", "?PRIN:PROVIDERPHONE"},
    {"19", "Street address (including room or suite no.)", "?PRIN:PROVIDERADDRESS"},
    {"20", "City or town", "?PRIN:PROVIDERCITY"},
    {"21", "State or province", "?PRIN:PROVIDERSTATE"},
    {"22", "Country and ZIP or foreign postal code", "?LOC:PROVIDERCOUNTRYZIP"},
};
constexpr LabelledLine kTransmittalLines[] = {
    {"1", "Filer's name", "?SYS:COMPANYNAME"},
    {"2", "Employer identification number (EIN)", "?SYS:FEDTAXID"},
    {"3", "Name of person to contact", "?LOC:CONTACTNAME"},
    {"4", "Contact telephone number", "?SYS:PHONE"},
    {"5", "Street address (including room or suite no.)", "?LOC:COMPADDRESS"},
    {"6", "City or town", "?SYS:CITY"},
    {"7", "State or province", "?SYS:STATE"},
    {"8", "Country and ZIP or foreign postal code", "?LOC:COMPCOUNTRYZIP"},
    {"9", "Total number of Forms 1095-B submitted with this transmittal", "?MOD:NUMBEROFFORMS"},
};

// "Mary A. Smith, PhD".
std::string TransmittalContact() {
    std::string name = SYS.ACAContactFirst.clip();
    const std::string middle = SYS.ACAContactMiddle.clip();
    if (!middle.empty()) name += " " + middle + (middle.size() == 1 ? "." : "");
    name += " " + SYS.ACAContactLast.clip();
    const std::string suffix = clip(Chars(SYS.ACAContactSuffix, 1, 5));
    if (!suffix.empty()) name += ", " + suffix;
    return trim(name);
}

// What the pages are, as their PDF is named.
constexpr const char* kCoverageBTitle = "Forms 1095-B 1094-B";

class PrintCoverageB final : public core::ReportRun {
  public:
    PrintCoverageB() : ReportRun("PrintCoverageB") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = kCoverageBTitle;
        l.body = {500, 500, kFacePageWidth, kFacePageHeight + 100};
        l.font = {"Arial", 8};
        auto& b = FacePage(l, "?FORM1095B", "Form 1095-B", "Health Coverage", "560118");
        ValueField(b, v_, "?YEARSTRING", {5950, 260, 1500, 250}, 12);
        ValueField(b, v_, "?CONTINUED", {4000, 360, 1900, 170}, 8);
        MarkBox(b, v_, "?VOID", 1650, 360, "VOID");
        MarkBox(b, v_, "?MOD:CORRECTED", 2800, 360, "CORRECTED");
        PartHeading(b, "?PART1", 650, "Part I", "Responsible Individual");
        LabelledBoxes(b, v_, std::span(kResponsibleLines).first(5), 0, 900, 3700, 280);
        LabelledBoxes(b, v_, std::span(kResponsibleLines).subspan(5), 3750, 900, 3750, 280);
        PartHeading(b, "?PART2", 2400, "Part II", "Information About Certain Employer-Sponsored Coverage");
        LabelledBoxes(b, v_, std::span(kEmployerLines).first(3), 0, 2650, 3700, 280);
        LabelledBoxes(b, v_, std::span(kEmployerLines).subspan(3), 3750, 2650, 3750, 280);
        PartHeading(b, "?PART3", 3550, "Part III", "Issuer or Other Coverage Provider");
        LabelledBoxes(b, v_, std::span(kIssuerLines).first(4), 0, 3800, 3700, 280);
        LabelledBoxes(b, v_, std::span(kIssuerLines).subspan(4), 3750, 3800, 3750, 280);
        PartHeading(b, "?PART4", 5000, "Part IV",
                    "Covered Individuals (Enter the information for each covered individual(s).)");
        CoveredRows(b, v_, 5250, 22);
        Caption(b, "?CATNO", {3000, kFacePageHeight - 220, 1500, 170}, "Cat. No. 60704B", 7);

        auto& t = FacePage(l, "?FORM1094B", "Form 1094-B",
                           "Transmittal of Health Coverage Information Returns", "110116");
        ValueField(t, v_, "?YEARSTRING:2", {5950, 260, 1500, 250}, 12);
        LabelledBoxes(t, v_, kTransmittalLines, 0, 900, kFacePageWidth, 320);
        Caption(t, "?SIGNATURE", {0, 4100, 7400, 150},
                "Signature                                    Title                                    Date",
                7);
        t.line("?SIGNATURE:LINE", {0, 4050, kFacePageWidth, 0});
        Caption(t, "?CATNO", {3000, kFacePageHeight - 220, 1500, 170}, "Cat. No. 61570P", 7);
        return l;
    }
    std::string report_title() override { return kCoverageBTitle; }
    bool without_definition() const override { return true; }
    bool definition_landscape() const override { return false; }
    std::int32_t definition_bar_colour() const override { return 0; }
    std::int64_t primary_records() override { return Access_Systems().Records(); }

    void scan() override {
        run_values().pdf_file = core::report_pdf_file("Forms 1095-B 1094-B.pdf");
        run_values().email = 0;
        run_values().make_pdf = 0;
        auto& sys = Access_Systems();
        sys.Set();
        if (sys.Next() != data::Level::Benign) return;
        auto& s = HealthCoverage();
        const bool may_see_ssn = UserMaySeeSsn(), mask = s.MASKSSN != 0;
        const std::string year = "(" + std::to_string(s.REPORTYEAR) + ")";
        v_.set("?YEARSTRING", year);
        v_.set("?YEARSTRING:2", year);
        v_.set("?MOD:CORRECTED", s.CORRECTED ? "X" : "");
        const std::string street = cut(JoinStreet(SYS.ADDRESS1, SYS.ADDRESS2), 20);
        const std::string country_zip = CountryZip(SYS.Country, SYS.ZIP);
        s.NUMBEROFFORMS = 0;
        for (const EmployeeTagRow& row : s.EmployeeTagQueue) {
            if (!row.TAG) continue;
            PRE = PREmpRecord{};
            PRE.EmployeeID = row.EMPLOYEEID;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) continue;
            // Line 2 only for a user who may see numbers.
            std::string ssn;
            if (may_see_ssn)
                ssn = mask ? core::SsnMasked(PRE.SSN1095B, "XXXXX", core::NoSsn::Zeros)
                           : core::SsnDigits(PRE.SSN1095B, core::NoSsn::Zeros);
            v_.set("?LOC:SSN", ssn);
            v_.set("?PRE:FIRSTNAME1095B", PRE.FirstName1095B.clip());
            v_.set("?PRE:MIDDLENAME1095B", PRE.MiddleName1095B.clip());
            v_.set("?PRE:LASTNAME1095B", PRE.LastName1095B.clip());
            v_.set("?PRE:DATEOFBIRTH1095B",
                   PRE.DATEOFBIRTH1095B ? format_date(PRE.DATEOFBIRTH1095B, "@d02") : "");
            v_.set("?PRE:ADDRESS1095B", PRE.Address1095B.clip());
            v_.set("?PRE:CITY1095B", PRE.City1095B.clip());
            v_.set("?PRE:STATE1095B", PRE.State1095B.clip());
            v_.set("?LOC:RESPONSIBLECOUNTRYZIP", clip(PRE.Country1095B.clip() + "  " + PRE.Zip1095B.clip()));
            v_.set("?PRE:POLICYORIGIN", PRE.POLICYORIGIN.clip());
            ++s.NUMBEROFFORMS;
            // Part II only for coverage the employer sponsors.
            const bool sponsored = PRE.POLICYORIGIN == "A" || PRE.POLICYORIGIN == "B";
            v_.set("?B:SYS:COMPANYNAME", sponsored ? SYS.COMPANYNAME.clip() : "");
            v_.set("?B:SYS:FEDTAXID", sponsored ? SYS.FedTaxID.clip() : "");
            v_.set("?B:LOC:COMPADDRESS", sponsored ? street : "");
            v_.set("?B:SYS:CITY", sponsored ? SYS.CITY.clip() : "");
            v_.set("?B:SYS:STATE", sponsored ? SYS.STATE.clip() : "");
            v_.set("?B:LOC:COMPCOUNTRYZIP", sponsored ? country_zip : "");
            PRIN = PRInsureRecord{};
            bool provider = false;
            if (PRE.ProviderID != 0) {
                PRIN.RecordID = PRE.ProviderID;
                provider = Access_PRInsure().TryFetch(PRIN_KEYRECORDID) == data::Level::Benign;
                if (!provider) PRIN = PRInsureRecord{};
            }
            v_.set("?PRIN:PROVIDERNAME", PRIN.ProviderName.clip());
            v_.set("?PRIN:PROVIDEREIN", PRIN.ProviderEIN.clip());
            // Line 18 is the provider's own telephone.
            v_.set("?PRIN:PROVIDERPHONE", PRIN.ProviderPhone.clip());
            v_.set("?PRIN:PROVIDERADDRESS", PRIN.ProviderAddress.clip());
            v_.set("?PRIN:PROVIDERCITY", PRIN.ProviderCity.clip());
            v_.set("?PRIN:PROVIDERSTATE", PRIN.ProviderState.clip());
            v_.set("?LOC:PROVIDERCOUNTRYZIP",
                   provider ? CountryZip(PRIN.ProviderCountry, PRIN.ProviderZip) : "");
            const auto people = CoveredPeople(PRE, may_see_ssn, mask);
            for (std::size_t first = 0; first < people.size(); first += kCoveredRows) {
                v_.set("?CONTINUED", first == 0 ? "" : "Continuation of Part IV");
                FillCoveredRows(v_, people, first);
                if (!print("?FORM1095B")) return;
            }
        }
        v_.set("?SYS:COMPANYNAME", SYS.COMPANYNAME.clip());
        v_.set("?SYS:FEDTAXID", SYS.FedTaxID.clip());
        v_.set("?LOC:CONTACTNAME", TransmittalContact());
        v_.set("?SYS:PHONE", SYS.PHONE.clip());
        v_.set("?LOC:COMPADDRESS", street);
        v_.set("?SYS:CITY", SYS.CITY.clip());
        v_.set("?SYS:STATE", SYS.STATE.clip());
        v_.set("?LOC:COMPCOUNTRYZIP", country_zip);
        v_.set("?MOD:NUMBEROFFORMS", std::to_string(s.NUMBEROFFORMS));
        (void)print("?FORM1094B");
    }

  private:
    FormValues v_;
};

Value PrintCoverageBEntry(std::span<const Value>) {
    PrintCoverageB report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(PrintCoverageB, Report, "", &PrintCoverageBEntry);

}  // namespace qal::reports::aca
