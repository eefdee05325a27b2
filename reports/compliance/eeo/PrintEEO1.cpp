// The EEO-1 employer information report (Standard Form 100) of a utilization definition: the
// distinct employees with posted lines in the definition's dates, counted by job category, race and
// sex on page 2; the questionnaire from the definition and the company; the employees without a job
// category listed in their window; and the export file when the definition asks for it.
#include <algorithm>
#include <map>
#include <string>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/report/font_faces.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEO1File.h"
#include "reports/compliance/eeo/EEODefinition.h"
#include "reports/compliance/eeo/UtilizationRun.h"

namespace qal::reports::eeo {

namespace {

using report::Align;

// Form lines of the count rows, in printed order, with their labels.
struct CountRow {
    int row;
    const char* line;
    const char* label;
};
constexpr CountRow kCountRows[] = {
    {1, "1.1", "Executive/Senior Level Officials and Managers"},
    {12, "1.2", "First/Mid-Level Officials and Managers"},
    {2, "2", "Professionals"},
    {3, "3", "Technicians"},
    {4, "4", "Sales Workers"},
    {5, "5", "Administrative Support Workers"},
    {6, "6", "Craft Workers"},
    {7, "7", "Operatives"},
    {8, "8", "Laborers and Helpers"},
    {9, "9", "Service Workers"},
    {10, "10", "TOTAL"},
    {11, "11", "PREVIOUS YEAR TOTAL"},
};
// Column controls A to N by ethnic code and sex.
constexpr const char* kColumnNames[14] = {"HISPANICMALE", "HISPANICFEMALE", "WHITEMALE",     "BLACKMALE",
                                          "PACIFICMALE",  "ASIANMALE",      "INDIANMALE",    "MULTIRACEMALE",
                                          "WHITEFEMALE",  "BLACKFEMALE",    "PACIFICFEMALE", "ASIANFEMALE",
                                          "INDIANFEMALE", "MULTIRACEFEMALE"};
// The code's male and female columns, in the order the codes are tested.
struct EthnicColumns {
    const char* code;
    int male, female;
};
constexpr EthnicColumns kEthnicColumns[] = {
    {"Caucasian", 2, 8}, {"Hispanic", 0, 1},         {"African American", 3, 9}, {"Pacific", 4, 10},
    {"Asian", 5, 11},    {"American Indian", 6, 12}, {"Mixed", 7, 13},
};

// The row of a job category: 1.1 and 1.2, 2 to 9; 0 for none and for any other value.
int category_row(const Decimal& category) {
    const std::string c = category.to_string(1);
    if (c == "1.1") return 1;
    if (c == "1.2") return 12;
    for (int n = 2; n <= 9; ++n)
        if (c == std::to_string(n) + ".0") return n;
    return 0;
}

std::string digits_of(std::string_view s) {
    std::string d;
    for (char ch : s)
        if (ch >= '0' && ch <= '9') d += ch;
    return d;
}
std::string mmddyyyy(Day d) {
    if (d == 0) return "";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d%04d", month_of(d), day_of(d), year_of(d));
    return buf;
}

struct Counted {
    Decimal category;
    std::string ethnic, sex;
};

}  // namespace

class PrintEEO1 final : public UtilizationRun {
  public:
    PrintEEO1() : UtilizationRun("PrintEEO1") {}

  protected:
    report::ReportLayout layout() override;
    bool definition_landscape() const override { return false; }
    bool export_heading_rows() const override { return false; }
    int exported_limit_lines() const override { return 0; }
    void add_limits() override {}
    std::string report_title() override { return "EEO-1"; }

    void scan() override {
        read_company();
        collect();
        print("?DETAILBAND");
        print("?DETAIL1");
        auto& unassigned = EEOModule().UnassignedQ;
        if (!unassigned.empty()) {
            std::stable_sort(unassigned.begin(), unassigned.end(), [](const auto& a, const auto& b) {
                return std::tie(a.last, a.first, a.middle) < std::tie(b.last, b.first, b.middle);
            });
            (void)ProcedureTable::instance().call("DisplayUnassignedQ");
        }
        produced_ = true;
    }

    // The file is written after the pages were shown or printed, also when nothing was printed.
    void after_output() override {
        if (!produced_ || !export_) return;
        (void)write_eeo1_file(eeo1_file_name(current_folder(), year_of(today())), values_);
    }

  private:
    void read_company() {
        values_ = {};
        values_.company = SYS.COMPANYNAME.str();
        values_.address1 = SYS.ADDRESS1.str();
        values_.address2 = SYS.ADDRESS2.str();
        values_.city = SYS.CITY.str();
        values_.state = SYS.STATE.str();
        values_.zip = SYS.ZIP.str();
        std::string ein;
        for (char ch : SYS.FedTaxID.str())
            if (ch != '-') ein += ch;
        values_.ein = cut(ein, 9);
        values_.filed_last_year = PRLIM.INCLUDEADDRESS != 0;
        values_.question1 = PRLIM.INCLUDEEARNINGSSUMMARY != 0;
        values_.question2 = PRLIM.INCLUDEDEDUCTIONSUMMARY != 0;
        values_.question3 = PRLIM.INCLUDESTATESSUMMARY != 0;
        values_.dun_number = cut(PRLIM.CostCodeTo.str(), 9);
        const PackedTexts texts = unpack_texts();
        values_.county = texts.county;
        values_.naics = SYS.NAICS.str();
        values_.official_name = texts.official_name;
        values_.official_title = texts.official_title;
        contact_name_ = texts.contact_name;
        contact_title_ = texts.contact_title;
        values_.email = cut(PRLIM.W2Filename.str(), 40);
        values_.phone = cut(digits_of(SYS.PHONE.str()), 10);
        values_.period = mmddyyyy(PRLIM.DATEFROM) + mmddyyyy(PRLIM.DATETO);
        export_ = PRLIM.INCLUDEOTHER != 0;
        date_range_ = PRLIM.DATEFROM == PRLIM.DATETO
                          ? clip(format_date(PRLIM.DATEFROM, "@d01"))
                          : clip(format_date(PRLIM.DATEFROM, "@d01")) + " through " +
                                clip(format_date(PRLIM.DATETO, "@d01"));
    }

    void collect() {
        std::map<std::uint32_t, Counted> employees;
        const auto& listed = EEOModule().EEOLISTQ;
        const auto in = [](const std::string& v, std::string_view from, std::string_view to) {
            return clip(from) <= v && v <= clip(to);
        };
        auto& lines = Access_PRDetail();
        lines.Clear();
        const bool dated = PRLIM.SELECTEDDATES != 0;
        if (dated) PRDET.Date = PRLIM.DATEFROM;
        lines.Set(PRDET_KEYDATEJOB, PRDET_KEYDATEJOB);
        const data::FieldsRead fields(lines, {"EmployeeID", "Date", "JobID", "CertID", "WCID"});
        while (lines.Next() == data::Level::Benign) {
            if (dated && PRDET.Date > PRLIM.DATETO) break;
            if (dated && PRDET.Date < PRLIM.DATEFROM) continue;
            const std::string job = PRDET.JobID.clip(), craft = PRDET.CertID.clip(), wc = PRDET.WCID.clip();
            if ((PRLIM.SELECTEDJOBS == 1 && !in(job, PRLIM.JobFrom, PRLIM.JobTo)) ||
                (PRLIM.SELECTEDJOBS == 2 && !listed.jobs.has(job)))
                continue;
            if ((PRLIM.SELECTEDCERTID == 1 && !in(craft, PRLIM.CertIDFrom, PRLIM.CertIDTo)) ||
                (PRLIM.SELECTEDCERTID == 2 && !listed.crafts.has(craft)))
                continue;
            if ((PRLIM.SELECTEDWCID == 1 && !in(wc, PRLIM.WCIDFrom, PRLIM.WCIDTo)) ||
                (PRLIM.SELECTEDWCID == 2 && !listed.work_comp.has(wc)))
                continue;
            if (employees.contains(PRDET.EmployeeID)) continue;
            Counted c;
            Access_PREmp().Clear();
            PRE.EmployeeID = PRDET.EmployeeID;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) {
                c.category = PRE.EEOCategory.value();
                c.ethnic = PRE.EthnicCode.clip();
                c.sex = PRE.Sex.clip();
            }
            employees.emplace(PRDET.EmployeeID, std::move(c));
        }
        auto& unassigned = EEOModule().UnassignedQ;
        unassigned.clear();
        for (const auto& [id, e] : employees) {
            if (e.category.is_zero()) {
                UnassignedEntry u;
                u.employee = id;
                Access_PREmp().Clear();
                PRE.EmployeeID = id;
                if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) {
                    u.name =
                        cut(PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + PRE.Middle.str(), 50);
                    u.last = PRE.LastName.clip();
                    u.first = PRE.FirstName.clip();
                    u.middle = PRE.Middle.clip();
                } else {
                    u.name = "Employee not found";
                }
                unassigned.push_back(std::move(u));
                continue;
            }
            const int row = category_row(e.category);
            if (row == 0) continue;
            const auto column = std::find_if(std::begin(kEthnicColumns), std::end(kEthnicColumns),
                                             [&](const EthnicColumns& c) { return e.ethnic == c.code; });
            if (column == std::end(kEthnicColumns)) continue;
            const int cell = e.sex == "Male" ? column->male : column->female;
            ++values_.counts[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(cell)];
            ++values_.counts[9][static_cast<std::size_t>(cell)];
        }
        for (auto& row : values_.counts) {
            row[14] = 0;
            for (std::size_t c = 0; c < 14; ++c) row[14] += row[c];
        }
    }

    std::uint32_t cell(int row, int column) const {
        return values_.counts[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
    }

    EEO1Values values_;
    std::string contact_name_, contact_title_, date_range_;
    bool export_ = false;
    bool produced_ = false;
};

report::ReportLayout PrintEEO1::layout() {
    report::ReportLayout l;
    l.title = "EEO-1";
    l.body = {250, 250, 8000, 10500};
    l.font = {"Arial", 8};
    const report::Font bold{"Arial", 9, report::kBlack, report::FONT_BOLD};
    const report::Font heading{"Arial", 12, report::kBlack, report::FONT_BOLD};
    const report::Color grey = 0xE0E0E0;

    // Page 1: the head, sections A to C.
    auto& p1 = l.detail("?DETAILBAND", 10400);
    p1.page_after = true;
    p1.string("?FORMHEAD", {0, 0, 5500, 250}, "EMPLOYER INFORMATION REPORT EEO\u20141").with_font(heading);
    p1.string("?FORMNUMBER", {0, 260, 2500, 180}, "Standard Form 100");
    p1.string("?FORMREV", {0, 440, 2500, 180}, "REV. 01/2008");
    p1.string("?FORMOMB", {5800, 0, 2200, 180}, "O.M.B.No 3048-0007");
    p1.string("?FORMAGENCY", {2600, 260, 3200, 180}, "EQUAL EMPLOYMENT OPPORTUNITY").aligned(Align::Center);
    p1.string("?FORMJRC", {2600, 440, 3200, 180}, "Joint Reporting Committee").aligned(Align::Center);
    p1.string("?FORM100214", {5800, 260, 2200, 180}, "100-214");
    p1.string("?FORMREFER", {0, 680, 8000, 180},
              "Refer to instructions for number and types of reports to be filed.");
    p1.string("?FORMAPPROVAL", {0, 860, 8000, 180},
              "FORM APPROVAL: see www.reginfo.gov/public/do/PRAMain for the information collection");
    struct Section {
        const char* name;
        int y;
        const char* title;
        const char* subtitle;
    };
    const Section sections[] = {
        {"?SECTIONA", 1100, "Section A", "TYPE OF REPORT"},
        {"?SECTIONB", 3300, "Section B", "COMPANY IDENTIFICATION (To be answered by all employers)"},
        {"?SECTIONC", 6400, "Section C",
         "EMPLOYERS WHO ARE REQUIRED TO FILE (To be answered by all employers)"},
    };
    for (const Section& s : sections) {
        p1.box(std::string(s.name) + "BAR", {0, s.y, 8000, 220}, report::kBlack, grey);
        p1.string(s.name, {50, s.y + 20, 1200, 180}, s.title).with_font(bold);
        p1.string(std::string(s.name) + "TITLE", {1300, s.y + 20, 6600, 180}, s.subtitle).with_font(bold);
    }
    p1.string("?A1", {0, 1380, 8000, 180},
              "1.  Indicate by marking in the appropriate box the type of reporting unit for which this copy "
              "of the "
              "form is submitted (MARK ONLY ONE BOX).");
    const char* kReportKinds[] = {
        "(1)        Single-establishment Employer Report", "(2)        Consolidated Report (Required)",
        "(3)        Headquarters Unit Report (Required)",
        "(4)        Individual Establishment Report (submit one for each", "(5)        Special Report"};
    const char* kKindBoxes[] = {"?SINGLEESTABLISHMENT", "?CONSOLIDATEDREPORT", "?HEADQUARTERSREPORT",
                                "?INDIVIDUALESTABLISMENT", "?SPECIALREPORT"};
    for (int n = 0; n < 5; ++n) {
        const int y = 1600 + n * 240 + (n == 4 ? 180 : 0);
        p1.check(kKindBoxes[n], {300, y, 150, 150}, "").bound([n] { return Value(n == 0 ? 1 : 0); });
        p1.string("?A1KIND" + std::to_string(n + 1), {550, y, 6000, 180}, kReportKinds[n]);
    }
    p1.string("?A1KIND4B", {1200, 1600 + 3 * 240 + 180, 6000, 180},
              "establishment with 50 or more employees)");
    p1.string("?A2", {0, 3000, 8000, 180},
              "2.  Total number of reports being filed by this Comopany (Answer on Consolidated Report Only) "
              "____________________________");
    p1.string("?B1", {0, 3580, 3000, 180}, "1.  Parent Company");
    p1.string("?B1A", {200, 3780, 7800, 180},
              "a.  Name of parent company (owns or controls establishment in item 2) omit if same as label");
    p1.field("?COMPANYNAME", {400, 3980, 5000, 200}, "@s40", [this] {
          return Value(values_.company);
      }).with_font(bold);
    p1.field("?SYS:ADDRESS1", {400, 4200, 5000, 200}, "@s40", [this] { return Value(values_.address1); });
    p1.field("?SYS:CITY", {400, 4420, 2500, 200}, "@s20", [this] { return Value(values_.city); });
    p1.field("?SYS:STATE", {3000, 4420, 400, 200}, "@s2", [this] { return Value(values_.state); });
    p1.field("?SYS:ZIP", {3500, 4420, 1200, 200}, "@s10", [this] { return Value(values_.zip); });
    p1.string("?B2", {0, 4700, 8000, 180},
              "2.  Establishment for which this report is filed (Omit if same as label)");
    p1.string("?B2A", {200, 4900, 3000, 180}, "a.  Name of establishment");
    p1.line("?B2ALINE", {200, 5280, 7800, 0});
    const char* kB2[] = {"City or town", "County", "State", "ZIP code"};
    for (int n = 0; n < 4; ++n)
        p1.string("?B2LABEL" + std::to_string(n + 1), {200 + n * 1900, 5300, 1800, 150}, kB2[n]);
    p1.string("?B2B", {200, 5600, 5000, 180}, "b.  Employer Identification No. (IRS 9-DIGIT TAX NUMBER)");
    for (int n = 0; n < 9; ++n) {
        p1.box("?EINBOX" + std::to_string(n + 1), {5300 + n * 260, 5560, 260, 260}, report::kBlack);
        p1.field("?EIN" + std::to_string(n + 1), {5300 + n * 260, 5600, 260, 200}, "", [this, n] {
              return Value(static_cast<std::size_t>(n) < values_.ein.size()
                               ? values_.ein.substr(static_cast<std::size_t>(n), 1)
                               : std::string());
          }).aligned(Align::Center);
    }
    p1.string("?B2C", {200, 5950, 5000, 180},
              "c.  Was an EEO-1 report filed for this establishment last year?");
    p1.check("?EEOLASTYEARYES", {5300, 5950, 600, 150}, "Yes").bound([this] {
        return Value(values_.filed_last_year ? 1 : 0);
    });
    p1.check("?EEOLASTYEARNO", {6000, 5950, 600, 150}, "No").bound([this] {
        return Value(values_.filed_last_year ? 0 : 1);
    });
    const char* kQuestions[] = {
        "1.  Does the entire company have at least 100 employees in the payroll period for which you are "
        "reporting?",
        "2.  Is your company affiliated through common ownership and/or centralized management with other "
        "entities "
        "in an enterprise with a total employment of 100 or more?",
        "3.  Does the company or any of its establishments have 50 or more employees AND is not exempt as "
        "provided by "
        "41 CFR 60-1.5, AND either (1) is a prime government contractor or first-tier subcontractor, and has "
        "a "
        "contract, subcontract, or purchase order amounting to $50,000 or more, or (2) serves as a "
        "depository of "
        "Government funds in any amount or is a financial institution which is an issuing and paying agent "
        "for U.S. "
        "Savings Bonds and Savings Notes?"};
    for (int n = 0; n < 3; ++n) {
        const int y = 6700 + n * 700;
        const bool* answer = n == 0 ? &values_.question1 : n == 1 ? &values_.question2 : &values_.question3;
        const std::string k = "?C" + std::to_string(n + 1);
        p1.check(k + "YES", {0, y, 500, 150}, "Yes").bound([answer] { return Value(*answer ? 1 : 0); });
        p1.check(k + "NO", {550, y, 500, 150}, "No").bound([answer] { return Value(*answer ? 0 : 1); });
        p1.string(k + "TEXT", {1100, y, 6900, 600}, kQuestions[n]).wrapped();
    }
    p1.string("?C3DUN1", {1100, 8850, 6900, 180},
              "If the response to question C-3 is yes, please enter your Dun and Bradstreet identification "
              "number (if you");
    p1.string("?C3DUN2", {1100, 9030, 1500, 180}, "have one):");
    p1.field("?DUNNUMBER", {2700, 9030, 2000, 200}, "@s9", [this] {
          return Value(values_.dun_number);
      }).with_font(bold);
    p1.string("?C3NOTE", {0, 9400, 8000, 180},
              "NOTE: If the answer is yes to questions 1, 2, or 3, compete the entire form, otherwise skip "
              "to Section G.")
        .with_font(bold);

    // Page 2: section D (the counts), E, F and G.
    auto& p2 = l.detail("?DETAIL1", 10400);
    p2.page_after = true;
    p2.string("?SF100PAGE2", {6000, 0, 2000, 180}, "SF 100 - Page 2").aligned(Align::Right);
    p2.box("?SECTIONDBAR", {0, 220, 8000, 220}, report::kBlack, grey);
    p2.string("?SECTIOND", {50, 240, 7900, 180}, "Section D - EMPLOYMENT DATA").with_font(bold);
    p2.string(
          "?SECTIONDTEXT", {0, 470, 8000, 360},
          "Employment at this establishment - Report all permanent full- and part-time employees including "
          "apprentices and on-the-job trainees unless specifically excluded as set forth in the "
          "instructions. Enter "
          "the appropriate figures on all lines and in all columns.  Blank spaces will be considered as "
          "zeros.")
        .wrapped();
    report::FontFaces& faces = report::FontFaces::of_this_thread();
    constexpr int kLabelW = 2100, kCellW = 393, kTop = 900, kHeadH = 900, kRowH = 300;
    p2.string("?JOB", {0, kTop + 300, kLabelW, 180}, "Job").aligned(Align::Center);
    p2.string("?CATEGORIES", {0, kTop + 480, kLabelW, 180}, "Categories").aligned(Align::Center);
    p2.string("?NUMBEROFEMPLOYEES", {kLabelW, kTop, 14 * kCellW, 180},
              "Number of Employees (Report employees in only one category)")
        .aligned(Align::Center);
    p2.string("?RACEETHNICITY", {kLabelW, kTop + 180, 14 * kCellW, 180}, "Race/Ethnicity")
        .aligned(Align::Center);
    p2.string("?HISPANICLATINO", {kLabelW, kTop + 360, 2 * kCellW, 180}, "Hispanic or")
        .aligned(Align::Center);
    p2.string("?HISPANICLATINO2", {kLabelW, kTop + 520, 2 * kCellW, 180}, "Latino").aligned(Align::Center);
    p2.string("?NOTHISPANIC", {kLabelW + 2 * kCellW, kTop + 360, 12 * kCellW, 180}, "Not-Hispanic or Latino")
        .aligned(Align::Center);
    p2.string("?NHMALE", {kLabelW + 2 * kCellW, kTop + 520, 6 * kCellW, 150}, "Male").aligned(Align::Center);
    p2.string("?NHFEMALE", {kLabelW + 8 * kCellW, kTop + 520, 6 * kCellW, 150}, "Female")
        .aligned(Align::Center);
    p2.string("?TOTALCOL", {kLabelW + 14 * kCellW, kTop + 300, kCellW, 150}, "Total").aligned(Align::Center);
    p2.string("?TOTALCOL2", {kLabelW + 14 * kCellW, kTop + 450, kCellW, 150}, "Col").aligned(Align::Center);
    p2.string("?TOTALCOL3", {kLabelW + 14 * kCellW, kTop + 600, kCellW, 150}, "A - N").aligned(Align::Center);
    const char* kGroupShort[] = {"Male", "Female", "White", "Black",   "Pacific", "Asian",  "Indian",
                                 "Two+", "White",  "Black", "Pacific", "Asian",   "Indian", "Two+"};
    for (int c = 0; c < 15; ++c) {
        const int x = kLabelW + c * kCellW;
        if (c < 14)
            p2.string("?GROUP" + std::to_string(c + 1), {x, kTop + 680, kCellW, 150}, kGroupShort[c])
                .aligned(Align::Center)
                .with_font({"Arial", 7});
        p2.string("?LETTER" + std::to_string(c + 1), {x, kTop + 830, kCellW, 150},
                  std::string(1, static_cast<char>('A' + c)))
            .aligned(Align::Center);
    }
    const int grid_top = kTop + kHeadH + 100;
    p2.box("?GRID", {0, kTop, kLabelW + 15 * kCellW, grid_top - kTop + 12 * kRowH}, report::kBlack);
    // Each column rule starts under the headings it divides: the race/ethnicity heading, then
    // "Hispanic or Latino" and "Not-Hispanic or Latino", then their male and female halves.
    for (int c = 0; c <= 15; ++c) {
        const int from = c == 0 || c >= 14 ? 0 : c == 2 ? 360 : c == 8 ? 520 : 680;
        p2.line("?GRIDCOL" + std::to_string(c),
                {kLabelW + c * kCellW, kTop + from, 0, grid_top - kTop - from + 12 * kRowH});
    }
    for (std::size_t r = 0; r < std::size(kCountRows); ++r) {
        const CountRow& row = kCountRows[r];
        const int y = grid_top + static_cast<int>(r) * kRowH;
        p2.line("?GRIDROW" + std::to_string(r), {0, y, kLabelW + 15 * kCellW, 0});
        // A label too long for one line takes two, the line number beside it.
        const bool two_lines = report::FontFaces::width_utf8(faces.get(l.font), row.label) > kLabelW - 380;
        p2.string("?ROWLABEL" + std::to_string(row.row),
                  {30, y + (two_lines ? 15 : 60), kLabelW - 380, two_lines ? 280 : 180}, row.label)
            .wrapped();
        p2.string("?ROWLINE" + std::to_string(row.row), {kLabelW - 330, y + 60, 290, 180}, row.line)
            .aligned(Align::Right);
        for (int c = 0; c < 15; ++c) {
            const std::string name = c < 14
                                         ? std::string("?") + kColumnNames[c] + "_" + std::to_string(row.row)
                                         : "?TOTAL_" + std::to_string(row.row);
            p2.field(name, {kLabelW + c * kCellW, y + 60, kCellW - 40, 180}, "@n6B", [this, row, c] {
                  return Value(static_cast<long long>(cell(row.row, c)));
              }).aligned(Align::Right);
        }
    }
    int y = grid_top + 12 * kRowH + 150;
    p2.box("?SECTIONEBAR", {0, y, 8000, 220}, report::kBlack, grey);
    p2.string("?SECTIONE", {50, y + 20, 7900, 180},
              "Section E - ESTABLISHMENT INFORMATION (Omit on the Consolidated Report)")
        .with_font(bold);
    p2.string("?E1", {0, y + 280, 3000, 180}, "1.  Date(s) of payroll period used:");
    p2.field("?DATERANGE", {3100, y + 280, 4000, 200}, "@s40", [this] {
          return Value(date_range_);
      }).with_font(bold);
    p2.string("?E2", {0, y + 500, 8000, 180},
              "2.  What is the major activity of this establishment? (Be specific, i.e., manufacturing steel "
              "castings, "
              "retail grocer, wholesale plumbing supplies, title insurance, etc.)");
    p2.field("?MAJORACTIVITY", {200, y + 700, 7800, 200}, "@s50", [] {
          return Value(PRLIM.Groups.clip());
      }).with_font(bold);
    y += 1000;
    p2.box("?SECTIONFBAR", {0, y, 8000, 220}, report::kBlack, grey);
    p2.string("?SECTIONF", {50, y + 20, 7900, 180}, "Section F - REMARKS").with_font(bold);
    p2.string("?F1", {0, y + 280, 8000, 180},
              "Use this item to give any identification data appearing on the last EEO-1 report which "
              "differs from that given above, explaine major");
    p2.string("?F2", {0, y + 460, 8000, 180},
              "changes in composition of reporting units and other pertinent information.");
    p2.field("?REMARKS", {200, y + 660, 7800, 400}, "@s200", [] {
          return Value(PRLIM.Filename.clip());
      }).wrapped();
    y += 1100;
    p2.box("?SECTIONGBAR", {0, y, 8000, 220}, report::kBlack, grey);
    p2.string("?SECTIONG", {50, y + 20, 7900, 180}, "Section G - CERTIFICATION (See Instructions G)")
        .with_font(bold);
    p2.check("?G1", {0, y + 280, 150, 150}, "");
    p2.string("?G1TEXT", {250, y + 280, 7750, 180},
              "1            All reports are accurate and were prepared in accordance with the instructions "
              "(Check on "
              "Consolidated Report only.)");
    p2.check("?G2", {0, y + 480, 150, 150}, "");
    p2.string("?G2TEXT", {250, y + 480, 7750, 180},
              "2            This report is accurate and was prepared in accordance with the instructions.");
    const char* kSignLabels[] = {"Name of Certifying Official", "Title", "Signature", "Date"};
    for (int n = 0; n < 4; ++n)
        p2.string("?SIGNLABEL" + std::to_string(n + 1), {n * 2000, y + 700, 1900, 150}, kSignLabels[n]);
    p2.field("?OFFICIALNAME", {0, y + 860, 1950, 200}, "@s35",
             [this] { return Value(values_.official_name); });
    p2.field("?OFFICIALTITLE", {2000, y + 860, 1950, 200}, "@s35",
             [this] { return Value(values_.official_title); });
    const char* kContactLabels[] = {"Name of person to contact regarding this report",
                                    "Address (Number and Street)",
                                    "City and State",
                                    "Zip Code",
                                    "Telephone No. (including Area Code and",
                                    "Email Address"};
    const int cy = y + 1150;
    p2.string("?CONTACTLABEL1", {0, cy, 3900, 150}, kContactLabels[0]);
    p2.string("?CONTACTLABEL2", {4000, cy, 3900, 150}, kContactLabels[1]);
    p2.field("?CONTACTNAME", {0, cy + 160, 2400, 200}, "@s40", [this] { return Value(contact_name_); });
    p2.field("?CONTACTTITLE", {2450, cy + 160, 1500, 200}, "@s30", [this] { return Value(contact_title_); });
    p2.field("?CONTACTADDRESS", {4000, cy + 160, 3900, 200}, "@s40",
             [this] { return Value(values_.address1); });
    p2.string("?CONTACTLABEL3", {0, cy + 420, 2600, 150}, kContactLabels[2]);
    p2.string("?CONTACTLABEL4", {2700, cy + 420, 1200, 150}, kContactLabels[3]);
    p2.string("?CONTACTLABEL5", {4000, cy + 420, 2400, 150}, kContactLabels[4]);
    p2.string("?CONTACTLABEL5B", {4000, cy + 560, 2400, 150}, "Extension)");
    p2.string("?CONTACTLABEL6", {6500, cy + 420, 1500, 150}, kContactLabels[5]);
    p2.field("?CONTACTCITYSTATE", {0, cy + 720, 2600, 200}, "@s40", [this] {
        const std::string city = clip(values_.city);
        return Value(city.empty() ? clip(values_.state) : city + ", " + clip(values_.state));
    });
    p2.field("?CONTACTZIP", {2700, cy + 720, 1200, 200}, "@s10", [this] { return Value(values_.zip); });
    p2.field("?CONTACTPHONE", {4000, cy + 720, 2400, 200}, "@s14",
             [] { return Value(cut(SYS.PHONE.str(), 14)); });
    p2.field("?CONTACTEMAIL", {6500, cy + 720, 1500, 200}, "@s40", [this] { return Value(values_.email); });
    p2.string("?CONFIDENTIAL", {0, cy + 1050, 8000, 180},
              "All reports and information obtained from individual reports will be kept confidential as "
              "required by "
              "Section 709(e) of Title VII.");
    p2.string("?WILLFULLY", {0, cy + 1250, 8000, 180},
              "WILLFULLY FALSE STATEMENTS ON THIS REPORT ARE BUNISHABLE BY LAW, U.S. CODE, TITLE 18, SECTION "
              "1001")
        .with_font(bold);
    return l;
}

Value PrintEEO1Entry(std::span<const Value>) {
    PrintEEO1 report;
    return Value(report.run());
}

QALPR_PROCEDURE(PrintEEO1, Report, "", &PrintEEO1Entry);

}  // namespace qal::reports::eeo
