// Forms 1095-C of the employees tagged in the reporting window, then the employer's Form 1094-C,
// drawn whole on plain paper. The pages are made from the window's values and the records as they
// stand; nothing is written. Covered individuals beyond a page's six rows and group members
// beyond thirty go on continuation pages.
#include <algorithm>
#include <string>
#include <vector>

#include "core/FormFiguresFile.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRALE.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PRInsure.h"
#include "platform/data/records/Systems.h"
#include "platform/report/band.h"
#include "platform/runtime/picture.h"
#include "reports/aca/CoverageFormFace.h"
#include "reports/aca/HealthCoverageModule.h"

namespace qal::reports::aca {
namespace {

using report::Mils;

constexpr int kMemberRows = 30;
// Column 13 is "All 12 Months", printed first; 1..12 are the months.
constexpr const char* kGridHeads[] = {"All 12 Months", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul",           "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kGridColumn[] = {13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

std::string N(const char* stem, int n) {
    return std::string(stem) + std::to_string(n);
}
std::string Mark(bool on) {
    return on ? "X" : "";
}
std::string Count(long long n) {
    return n == 0 ? std::string() : std::to_string(n);
}

constexpr LabelledLine kEmployeeLines[] = {
    {"1", "Name of employee (first name, middle initial, last name)", "?MOD:EMPLOYEEFULLNAME"},
    {"2", "Social security number (SSN)", "?LOC:EMPLOYEESSN"},
    {"3", "Street address (including apartment no.)", "?LOC:EMPADDRESS"},
    {"4", "City or town", "?PRE:CITY"},
    {"5", "State or province", "?PRE:STATE"},
    {"6", "Country and ZIP or foreign postal code", "?LOC:EMPCOUNTRYZIP"},
};
constexpr LabelledLine kEmployerLines[] = {
    {"7", "Name of employer", "?SYS:COMPANYNAME"},
    {"8", "Employer identification number (EIN)", "?SYS:FEDTAXID"},
    {"9", "Street address (including room or suite no.)", "?LOC:COMPADDRESS"},
    {"10", "Contact telephone number", "?SYS:PHONE"},
    {"11", "City or town", "?SYS:CITY"},
    {"12", "State or province", "?SYS:STATE"},
    {"13", "Country and ZIP or foreign postal code", "?LOC:COMPCOUNTRYZIP"},
};
constexpr LabelledLine kMemberLines[] = {
    {"1", "Name of ALE Member (Employer)", "?SYS:COMPANYNAME"},
    {"2", "Employer identification number (EIN)", "?SYS:FEDTAXID"},
    {"3", "Street address (including room or suite no.)", "?LOC:COMPADDRESS"},
    {"4", "City or town", "?SYS:CITY"},
    {"5", "State or province", "?SYS:STATE"},
    {"6", "Country and ZIP or foreign postal code", "?LOC:COMPCOUNTRYZIP"},
    {"7", "Name of person to contact", "?PRIN:INSURANCECONTACT"},
    {"8", "Contact telephone number", "?SYS:PHONE"},
};
constexpr LabelledLine kEntityLines[] = {
    {"9", "Name of Designated Government Entity (only if applicable)", "?PRIN:DGENAME"},
    {"10", "Employer identification number (EIN)", "?PRIN:DGEEIN"},
    {"11", "Street address (including room or suite no.)", "?PRIN:DGEADDRESS"},
    {"12", "City or town", "?PRIN:DGECITY"},
    {"13", "State or province", "?PRIN:DGESTATE"},
    {"14", "Country and ZIP or foreign postal code", "?LOC:DGECOUNTRYZIP"},
    {"15", "Name of person to contact", "?PRIN:DGECONTACT"},
    {"16", "Contact telephone number", "?PRIN:DGEPHONE"},
};

// What the pages are, as their PDF is named.
constexpr const char* kCoverageCTitle = "Forms 1095-C 1094-C";

class PrintCoverageC final : public core::ReportRun {
  public:
    PrintCoverageC() : ReportRun("PrintCoverageC") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = kCoverageCTitle;
        l.body = {500, 500, kFacePageWidth, kFacePageHeight + 100};
        l.font = {"Arial", 8};
        add_1095c(l);
        add_1095c_part3(l);
        add_1094c_page1(l);
        add_1094c_page2(l);
        add_1094c_page3(l);
        return l;
    }
    std::string report_title() override { return kCoverageCTitle; }
    bool without_definition() const override { return true; }
    bool definition_landscape() const override { return false; }
    std::int32_t definition_bar_colour() const override { return 0; }
    std::int64_t primary_records() override { return Access_Systems().Records(); }

    void scan() override {
        run_values().pdf_file = core::report_pdf_file("Forms 1095-C 1094-C.pdf");
        run_values().email = 0;
        run_values().make_pdf = 0;
        auto& sys = Access_Systems();
        sys.Set();
        if (sys.Next() != data::Level::Benign) return;
        auto& s = HealthCoverage();
        may_see_ssn_ = UserMaySeeSsn();
        const std::string year = "(" + std::to_string(s.REPORTYEAR) + ")";
        for (const char* name : {"?YEARSTRING", "?YEARSTRING:2", "?YEARSTRING:3"}) v_.set(name, year);
        v_.set("?YEARSTRING:4", "Form 1095-C " + year);
        v_.set("?MOD:CORRECTED", Mark(s.CORRECTED != 0));
        v_.set("?SYS:COMPANYNAME", SYS.COMPANYNAME.clip());
        v_.set("?SYS:FEDTAXID", SYS.FedTaxID.clip());
        v_.set("?LOC:COMPADDRESS", JoinStreet(SYS.ADDRESS1, SYS.ADDRESS2));
        v_.set("?SYS:PHONE", SYS.PHONE.clip());
        v_.set("?SYS:CITY", SYS.CITY.clip());
        v_.set("?SYS:STATE", SYS.STATE.clip());
        v_.set("?LOC:COMPCOUNTRYZIP", CountryZip(SYS.Country, SYS.ZIP));
        PRIN = PRInsureRecord{};
        PRIN.RecordID = kFilerRow;
        if (Access_PRInsure().TryFetch(PRIN_KEYRECORDID) != data::Level::Benign) PRIN = PRInsureRecord{};
        const PRInsureRecord filer = PRIN;
        s.NUMBEROFFORMS = 0;
        for (const EmployeeTagRow& row : s.EmployeeTagQueue) {
            if (!row.TAG) continue;
            PRE = PREmpRecord{};
            PRE.EmployeeID = row.EMPLOYEEID;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) continue;
            ++s.NUMBEROFFORMS;
            if (!print_employee()) return;
        }
        print_1094c(filer);
    }

  private:
    // ----- Form 1095-C -----
    void add_1095c(report::ReportLayout& l) {
        auto& b = FacePage(l, "?FORM1095C", "Form 1095-C",
                           "Employer-Provided Health Insurance Offer and Coverage", "600120");
        ValueField(b, v_, "?YEARSTRING", {5950, 260, 1500, 250}, 12);
        MarkBox(b, v_, "?VOID", 1650, 360, "VOID");
        MarkBox(b, v_, "?MOD:CORRECTED", 2800, 360, "CORRECTED");
        PartHeading(b, "?PART1", 650, "Part I",
                    "Employee                                  Applicable Large Employer Member (Employer)");
        LabelledBoxes(b, v_, kEmployeeLines, 0, 900, 3700);
        LabelledBoxes(b, v_, kEmployerLines, 3750, 900, 3750);
        PartHeading(b, "?PART2", 3100, "Part II", "Employee Offer and Coverage");
        Caption(b, "?AGE:LABEL", {80, 3350, 1900, 150}, "Employee's Age on January 1", 7);
        b.box("?LOC:EMPLOYEEAGE:BOX", {2000, 3330, 500, 200}, report::kBlack);
        ValueField(b, v_, "?LOC:EMPLOYEEAGE", {2000, 3350, 500, 170}, 8, true);
        Caption(b, "?START:LABEL", {3000, 3350, 1500, 150}, "Plan Start Month", 7);
        b.box("?LOC:STARTMONTH:BOX", {4500, 3330, 500, 200}, report::kBlack);
        ValueField(b, v_, "?LOC:STARTMONTH", {4500, 3350, 500, 170}, 8, true);
        struct GridRow {
            const char* number;
            const char* label;
            const char* stem;
        };
        constexpr GridRow kRows[] = {
            {"14", "Offer of Coverage (enter required code)", "?LOC:LINE14CODE_"},
            {"15", "Employee Required Contribution (see instructions)", "?LOC:LINE15AMOUNT_"},
            {"16", "Section 4980H Safe Harbor and Other Relief (enter code, if applicable)",
             "?LOC:LINE16CODE_"},
            {"17", "ZIP Code", "?MOD:ZIP_"},
        };
        constexpr Mils kLabel = 1300, kCell = 477, kTop = 3650, kHeight = 420;
        for (int c = 0; c < 13; ++c)
            if (c == 0)  // "All 12 Months" in two lines, as the form has it
                b.string(N("?GRIDHEAD_", kGridColumn[c]),
                         {kLabel + c * kCell + 20, kTop - 100, kCell - 40, 260}, kGridHeads[c])
                    .with_font({"Arial", 6, report::kBlack, report::FONT_BOLD})
                    .aligned(report::Align::Center)
                    .wrapped();
            else
                Caption(b, N("?GRIDHEAD_", kGridColumn[c]), {kLabel + c * kCell + 20, kTop, kCell - 40, 150},
                        kGridHeads[c], 6, true);
        for (std::size_t r = 0; r < std::size(kRows); ++r) {
            const Mils y = kTop + 180 + static_cast<Mils>(r) * kHeight;
            Caption(b, std::string(kRows[r].stem) + "LABEL", {40, y + 20, kLabel - 60, 380}, kRows[r].number,
                    7, true);
            b.string(std::string(kRows[r].stem) + "TEXT", {300, y + 20, kLabel - 320, 380}, kRows[r].label)
                .with_font({"Arial", 6})
                .wrapped();
            for (int c = 0; c < 13; ++c) {
                const std::string name = N(kRows[r].stem, kGridColumn[c]);
                b.box(name + ":BOX", {kLabel + c * kCell, y, kCell, kHeight}, report::kBlack);
                ValueField(b, v_, name, {kLabel + c * kCell + 10, y + 130, kCell - 20, 170}, 7, true);
            }
        }
        Caption(b, "?CATNO", {3000, kFacePageHeight - 220, 1500, 170}, "Cat. No. 60705M", 7);
        ValueField(b, v_, "?YEARSTRING:2", {80, kFacePageHeight - 220, 2000, 170}, 7);
    }

    void add_1095c_part3(report::ReportLayout& l) {
        auto& b = FacePage(l, "?FORM1095C3", "Form 1095-C", "Page 3", "600320");
        ValueField(b, v_, "?YEARSTRING:3", {5950, 260, 1500, 250}, 12);
        ValueField(b, v_, "?CONTINUED", {1650, 360, 3000, 170}, 8);
        PartHeading(b, "?PART3", 650, "Part III", "Covered Individuals");
        MarkBox(
            b, v_, "?PRE:SELFINSUREDCOVERAGE", 80, 900,
            "If Employer provided self-insured coverage, check the box and enter the information for each "
            "covered individual.");
        CoveredRows(b, v_, 1200, 17);
        ValueField(b, v_, "?YEARSTRING:4", {80, kFacePageHeight - 220, 2000, 170}, 7);
    }

    bool print_employee() {
        auto& s = HealthCoverage();
        const bool mask = s.MASKSSN != 0;
        const core::SsnShown shown = !may_see_ssn_ ? core::SsnShown::None
                                     : mask        ? core::SsnShown::LastFour
                                                   : core::SsnShown::Full;
        v_.set("?LOC:EMPLOYEESSN", core::SsnText(PRE.SSN, shown));
        v_.set("?MOD:EMPLOYEEFULLNAME", cut(EmployeeFormName(PRE), 50));
        s.EMPLOYEEFULLNAME = EmployeeFormName(PRE);
        v_.set("?LOC:EMPADDRESS", JoinStreet(PRE.Address1, PRE.Address2));
        v_.set("?PRE:CITY", PRE.City.clip());
        v_.set("?PRE:STATE", PRE.State.clip());
        v_.set("?LOC:EMPCOUNTRYZIP", CountryZip(PRE.Country, PRE.Zip));
        v_.set("?LOC:STARTMONTH", PlanStartMonth(PRE.Line14Codes));
        const int age = s.INCLUDEEMPLOYEEAGE ? AgeOnJanuaryFirst(PRE.BirthDate, s.REPORTYEAR) : 0;
        v_.set("?LOC:EMPLOYEEAGE", Count(age));
        fill_codes("?LOC:LINE14CODE_", PRE.Line14Codes);
        fill_codes("?LOC:LINE16CODE_", PRE.Line16Codes);
        const DecimalField<15, 2>* premiums[] = {&PRE.LOWPREMIUMJAN, &PRE.LOWPREMIUMFEB, &PRE.LOWPREMIUMMAR,
                                                 &PRE.LOWPREMIUMAPR, &PRE.LOWPREMIUMMAY, &PRE.LOWPREMIUMJUN,
                                                 &PRE.LOWPREMIUMJUL, &PRE.LOWPREMIUMAUG, &PRE.LOWPREMIUMSEP,
                                                 &PRE.LOWPREMIUMOCT, &PRE.LOWPREMIUMNOV, &PRE.LOWPREMIUMDEC,
                                                 &PRE.LOWPREMIUMALL};
        for (int c = 1; c <= 13; ++c) {
            const Decimal& amount = premiums[c - 1]->value();
            v_.set(N("?LOC:LINE15AMOUNT_", c), amount == Decimal(0) ? "" : "$" + amount.to_string(2));
        }
        // Line 17 only for an individual coverage arrangement chosen for the whole year.
        for (auto& z : s.ZIPS) z.clear();
        if (InCodeList(kArrangementCodes, Chars(PRE.Line14Codes, 1, 2))) {
            const auto zips = core::ReadCoverageZipCodes(PRE.EmployeeID);
            for (std::size_t i = 0; i < 13; ++i) s.ZIPS[i] = clip(zips[i]);
        }
        for (int c = 1; c <= 13; ++c) v_.set(N("?MOD:ZIP_", c), s.ZIPS[c - 1]);
        if (!print("?FORM1095C")) return false;
        if (PRE.SELFINSUREDCOVERAGE != 1) return true;
        return print_covered_individuals(mask);
    }

    // The all-year box takes the stored marker only when it is a code of the form.
    void fill_codes(const char* stem, std::string_view codes) {
        const std::string head = Chars(codes, 1, 2);
        const bool code = head != "Di" && head != "No" && head != "--";
        v_.set(N(stem, 13), code ? clip(head) : "");
        const auto months = MonthCodes(codes);
        for (int m = 1; m <= 12; ++m) v_.set(N(stem, m), months[m - 1]);
    }

    bool print_covered_individuals(bool mask) {
        const auto people = CoveredPeople(PRE, may_see_ssn_, mask);
        v_.set("?PRE:SELFINSUREDCOVERAGE", "X");
        for (std::size_t first = 0; first < people.size(); first += kCoveredRows) {
            v_.set("?CONTINUED", first == 0 ? "" : "Continuation of Part III");
            FillCoveredRows(v_, people, first);
            if (!print("?FORM1095C3")) return false;
        }
        return true;
    }

    // ----- Form 1094-C -----
    void add_1094c_page1(report::ReportLayout& l) {
        auto& b = FacePage(
            l, "?FORM1094C1", "Form 1094-C",
            "Transmittal of Employer-Provided Health Insurance Offer and Coverage Information Returns",
            "120118");
        ValueField(b, v_, "?YEARSTRING:5", {5950, 260, 1500, 250}, 12);
        MarkBox(b, v_, "?MOD:CORRECTED", 1650, 360, "CORRECTED");
        PartHeading(b, "?PART1", 650, "Part I", "Applicable Large Employer Member (ALE Member)");
        LabelledBoxes(b, v_, kMemberLines, 0, 900, 3700);
        LabelledBoxes(b, v_, kEntityLines, 3750, 900, 3750);
        constexpr LabelledLine kCounts[] = {
            {"18", "Total number of Forms 1095-C submitted with this transmittal", "?MOD:NUMBEROFFORMS"},
            {"20", "Total number of Forms 1095-C filed by and/or on behalf of ALE Member",
             "?PRIN:TOTALALEFORMS"},
        };
        LabelledBoxes(b, v_, kCounts, 0, 3500, 5000);
        MarkBox(b, v_, "?PRIN:AUTHORITATIVETRANSMITTAL", 5100, 3550,
                "19 Authoritative Transmittal for this ALE Member");
        PartHeading(b, "?PART2", 4250, "Part II", "ALE Member Information");
        Caption(b, "?LINE21:LABEL", {80, 4550, 3920, 150},
                "21 Is ALE Member a member of an Aggregated ALE Group?", 7);
        MarkBox(b, v_, "?LOC:LINE21YES", 4100, 4550, "Yes");
        MarkBox(b, v_, "?LOC:LINE21NO", 4900, 4550, "No");
        Caption(b, "?LINE22:LABEL", {80, 4850, 2920, 150},
                "22 Certifications of Eligibility (select all that apply):", 7);
        MarkBox(b, v_, "?PRIN:CERTIFICATIONOFELIGIBILITYA", 300, 5100, "A. Qualifying Offer Method");
        MarkBox(b, v_, "?PRIN:CERTIFICATIONOFELIGIBILITYB", 2200, 5100, "B. Reserved");
        MarkBox(b, v_, "?PRIN:CERTIFICATIONOFELIGIBILITYC", 3700, 5100, "C. Reserved");
        MarkBox(b, v_, "?PRIN:CERTIFICATIONOFELIGIBILITYD", 5200, 5100, "D. 98% Offer Method");
        Caption(b, "?SIGNATURE", {80, 5600, 7320, 150},
                "Signature                                    Title                                    Date",
                7);
        b.line("?SIGNATURE:LINE", {0, 5550, kFacePageWidth, 0});
        Caption(b, "?CATNO", {3000, kFacePageHeight - 220, 1500, 170}, "Cat. No. 61571A", 7);
    }

    void add_1094c_page2(report::ReportLayout& l) {
        auto& b = FacePage(l, "?FORM1094C2", "Form 1094-C", "Page 2", "120218");
        ValueField(b, v_, "?YEARSTRING:8", {5950, 260, 1500, 250}, 12);
        PartHeading(b, "?PART3", 650, "Part III", "ALE Member Information - Monthly");
        constexpr const char* kHeads[] = {"(a) Minimum Essential Coverage Offer Indicator",
                                          "(b) Section 4980H Full-Time Employee Count for ALE Member",
                                          "(c) Total Employee Count for ALE Member",
                                          "(d) Aggregated Group Indicator",
                                          "(e) Section 4980H Transition Relief Indicator"};
        constexpr Mils kCol[] = {1500, 2700, 3900, 5100, 6300};
        for (int c = 0; c < 5; ++c)
            b.string(N("?HEAD", c + 1), {kCol[c], 950, 1150, 450}, kHeads[c])
                .with_font({"Arial", 6})
                .wrapped();
        for (int r = 0; r < 13; ++r) {
            const int p = kGridColumn[r];
            const Mils y = 1450 + r * 380;
            b.box(N("?ROW", r + 23) + ":BOX", {0, y, kFacePageWidth, 380}, report::kBlack);
            Caption(b, N("?ROW", r + 23), {40, y + 110, 1400, 170},
                    std::to_string(r + 23) + "  " + kGridHeads[r], 7, true);
            MarkBox(b, v_, N("?LOC:23AYES_", p), kCol[0], y + 110, "Yes");
            MarkBox(b, v_, N("?LOC:23ANO_", p), kCol[0] + 600, y + 110, "No");
            ValueField(b, v_, N("?LOC:23B_", p), {kCol[1], y + 110, 1000, 170}, 8, true);
            ValueField(b, v_, N("?LOC:23C_", p), {kCol[2], y + 110, 1000, 170}, 8, true);
            MarkBox(b, v_, N("?LOC:23D_", p), kCol[3] + 400, y + 110);
            ValueField(b, v_, N("?LOC:23E_", p), {kCol[4], y + 110, 1000, 170}, 8, true);
        }
    }

    void add_1094c_page3(report::ReportLayout& l) {
        auto& b = FacePage(l, "?FORM1094C3", "Form 1094-C", "Page 3", "120316");
        ValueField(b, v_, "?CONTINUED", {1650, 360, 3000, 170}, 8);
        PartHeading(b, "?PART4", 650, "Part IV", "Other ALE Members of Aggregated ALE Group");
        Caption(b, "?PART4:TEXT", {0, 900, 7400, 150},
                "Enter the names and EINs of Other ALE Members of the Aggregated ALE Group (who were members "
                "at any "
                "time during the calendar year).",
                7);
        for (int r = 1; r <= kMemberRows; ++r) {
            const Mils x = r <= 15 ? 0 : 3750;
            const Mils y = 1150 + ((r - 1) % 15) * 420;
            const std::string n = std::to_string(r);
            b.box("?MEMBER_" + n + ":BOX", {x, y, 3750, 420}, report::kBlack);
            Caption(b, "?MEMBER_" + n + ":NUMBER", {x + 30, y + 20, 300, 150}, std::to_string(r + 35), 7,
                    true);
            Caption(b, "?MEMBER_" + n + ":LABELS", {x + 350, y + 20, 3300, 130},
                    "(a) Name                                (b) EIN", 6);
            ValueField(b, v_, "?LOC:ALENAME_" + n, {x + 350, y + 200, 2400, 170});
            ValueField(b, v_, "?LOC:ALEEIN_" + n, {x + 2800, y + 200, 900, 170});
        }
    }

    void print_1094c(const PRInsureRecord& filer) {
        auto& s = HealthCoverage();
        v_.set("?PRIN:INSURANCECONTACT", cut(filer.INSURANCECONTACT.clip(), 30));
        v_.set("?PRIN:DGENAME", filer.DGEName.clip());
        v_.set("?PRIN:DGEEIN", filer.DGEEIN.clip());
        v_.set("?PRIN:DGEADDRESS", filer.DGEAddress.clip());
        v_.set("?PRIN:DGECITY", filer.DGECity.clip());
        v_.set("?PRIN:DGESTATE", filer.DGEState.clip());
        v_.set("?LOC:DGECOUNTRYZIP", CountryZip(filer.DGECountry, filer.DGEZip));
        v_.set("?PRIN:DGECONTACT", filer.DGECONTACT.clip());
        v_.set("?PRIN:DGEPHONE", filer.DGEPhone.clip());
        v_.set("?MOD:NUMBEROFFORMS", std::to_string(s.NUMBEROFFORMS));
        v_.set("?PRIN:AUTHORITATIVETRANSMITTAL", Mark(filer.AUTHORITATIVETRANSMITTAL != 0));
        v_.set("?PRIN:TOTALALEFORMS", Count(filer.TOTALALEFORMS));
        v_.set("?LOC:LINE21YES", Mark(filer.AGGREGATEDGROUP == 1));
        v_.set("?LOC:LINE21NO", Mark(filer.AGGREGATEDGROUP != 1));
        v_.set("?PRIN:CERTIFICATIONOFELIGIBILITYA", Mark(filer.CERTIFICATIONOFELIGIBILITYA != 0));
        v_.set("?PRIN:CERTIFICATIONOFELIGIBILITYB", Mark(filer.CERTIFICATIONOFELIGIBILITYB != 0));
        v_.set("?PRIN:CERTIFICATIONOFELIGIBILITYC", Mark(filer.CERTIFICATIONOFELIGIBILITYC != 0));
        v_.set("?PRIN:CERTIFICATIONOFELIGIBILITYD", Mark(filer.CERTIFICATIONOFELIGIBILITYD != 0));
        const std::string year = "(" + std::to_string(s.REPORTYEAR) + ")";
        v_.set("?YEARSTRING:5", year);
        v_.set("?YEARSTRING:8", year);
        if (!print("?FORM1094C1")) return;

        const std::uint16_t full[] = {filer.FULLTIMECOUNTJAN, filer.FULLTIMECOUNTFEB, filer.FULLTIMECOUNTMAR,
                                      filer.FULLTIMECOUNTAPR, filer.FULLTIMECOUNTMAY, filer.FULLTIMECOUNTJUN,
                                      filer.FULLTIMECOUNTJUL, filer.FULLTIMECOUNTAUG, filer.FULLTIMECOUNTSEP,
                                      filer.FULLTIMECOUNTOCT, filer.FULLTIMECOUNTNOV, filer.FULLTIMECOUNTDEC,
                                      filer.FULLTIMECOUNTALL};
        const std::uint16_t total[] = {filer.EMPLOYEECOUNTJAN, filer.EMPLOYEECOUNTFEB, filer.EMPLOYEECOUNTMAR,
                                       filer.EMPLOYEECOUNTAPR, filer.EMPLOYEECOUNTMAY, filer.EMPLOYEECOUNTJUN,
                                       filer.EMPLOYEECOUNTJUL, filer.EMPLOYEECOUNTAUG, filer.EMPLOYEECOUNTSEP,
                                       filer.EMPLOYEECOUNTOCT, filer.EMPLOYEECOUNTNOV, filer.EMPLOYEECOUNTDEC,
                                       filer.EMPLOYEECOUNTALL};
        const std::string offer = Chars(filer.MinimumOffer, 1, 13);
        const std::string aggregated = Chars(filer.AggregatedIndicator, 1, 13);
        for (int p = 1; p <= 13; ++p) {
            const char o = offer[static_cast<std::size_t>(p - 1)];
            v_.set(N("?LOC:23AYES_", p), Mark(o == '1'));
            v_.set(N("?LOC:23ANO_", p), Mark(o == '2'));
            v_.set(N("?LOC:23B_", p), Count(full[p - 1]));
            v_.set(N("?LOC:23C_", p), Count(total[p - 1]));
            v_.set(N("?LOC:23D_", p), Mark(aggregated[static_cast<std::size_t>(p - 1)] == '1'));
        }
        if (!print("?FORM1094C2")) return;

        std::vector<PRALERecord> members;
        auto& ale = Access_PRALE();
        ale.Set();
        while (ale.Next() == data::Level::Benign) members.push_back(PRA);
        std::size_t first = 0;
        do {
            v_.set("?CONTINUED", first == 0 ? "" : "Continuation of Part IV");
            for (int r = 1; r <= kMemberRows; ++r) {
                const std::size_t i = first + static_cast<std::size_t>(r) - 1;
                v_.set("?LOC:ALENAME_" + std::to_string(r), i < members.size() ? members[i].Name.clip() : "");
                v_.set("?LOC:ALEEIN_" + std::to_string(r), i < members.size() ? members[i].EIN.clip() : "");
            }
            if (!print("?FORM1094C3")) return;
            first += kMemberRows;
        } while (first < members.size());
    }

    FormValues v_;
    bool may_see_ssn_ = false;
};

Value PrintCoverageCEntry(std::span<const Value>) {
    PrintCoverageC report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(PrintCoverageC, Report, "", &PrintCoverageCEntry);

}  // namespace qal::reports::aca
