// Form BA-3 (01-08), "ANNUAL REPORT OF CREDITABLE COMPENSATION", drawn whole on plain landscape
// paper: a row per employee paid in the earnings year (RUIA creditable and maximum benefit amounts
// under the definition's monthly limits, service months, RRA tiers, last daily pay rate), and on
// every page the final record count and totals. It prints full social security numbers, so only a
// user with the confidential right runs it.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "core/SsnText.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "reports/compliance/railroad/BoardForms.h"
#include "reports/compliance/railroad/Ct1Figures.h"
#include "reports/compliance/railroad/RailroadDefinition.h"

namespace qal::reports::compliance::railroad {

namespace {

using K = FormKind;
using report::Align;

// Column left edges and widths, in the form's order: 6, 7, 8a, 8b, 9 (twelve months), 10, 11a-11d, 12.
struct Column {
    Mils x, w;
    const char* rrb;  // the record positions printed in the "For RRB Use Only" row
};
constexpr Column kColumns[] = {
    {300, 950, "21-29"},    {1250, 2150, "30-65"},  {3400, 900, "66-72"},    {4300, 900, "75-81"},
    {5200, 1200, "84-95"},  {6400, 300, "96-97"},   {6700, 900, "98-105"},   {7600, 900, "108-115"},
    {8500, 900, "125-132"}, {9400, 900, "135-142"}, {10300, 500, "118-122"},
};
constexpr Mils kHeadingTop = 1450;
constexpr Mils kRrbRowY = 2150;
constexpr Mils kRowsTop = 2300;
constexpr Mils kRowHeight = 300;
constexpr Mils kFooterTop = 6850;
constexpr const char* kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

constexpr FormItem kBa3Form[] = {
    {K::Text, {300, 200, 1500, 110}, "FORM APPROVED", "", 6},
    {K::Text, {300, 310, 1500, 110}, "OMB NO. 3220-0008", "", 6},
    {K::Bold, {3500, 200, 4000, 150}, "UNITED STATES OF AMERICA", "", 8, Align::Center},
    {K::Bold, {3500, 350, 4000, 150}, "RAILROAD RETIREMENT", "", 8, Align::Center},
    {K::Bold, {3000, 520, 5000, 200}, "ANNUAL REPORT OF CREDITABLE COMPENSATION", "", 11, Align::Center},
    {K::Text,
     {3000, 730, 5000, 110},
     "(SEE INSTRUCTIONS FOR COMPLETING AND MAILING THIS FORM ON REVERSE SIDE)",
     "",
     6,
     Align::Center},
    {K::Wrap,
     {8200, 180, 2600, 560},
     "The information contained in this report, which is required by law under Section 9 of the Railroad "
     "Retirement Act (RRA and Section 6 of the Railroad Unemployment Insurance Act (RUIA), is needed to pay "
     "RRA "
     "and RUIA benefits.",
     "",
     6},
    // Items 1 to 5.
    {K::Box, {300, 950, 10500, 450}},
    {K::Rule, {1300, 950, 0, 450}},
    {K::Rule, {2700, 950, 0, 450}},
    {K::Rule, {3900, 950, 0, 450}},
    {K::Rule, {5200, 950, 0, 450}},
    {K::Rule, {8400, 950, 0, 450}},
    {K::Text, {330, 960, 900, 110}, "1. YEAR", "", 6},
    {K::Text, {1330, 960, 1300, 110}, "2. EMPLOYER BA NO.", "", 6},
    {K::Text, {2730, 960, 1100, 110}, "3. PAYROLL NO.", "", 6},
    {K::Text, {3930, 960, 1200, 110}, "4. PAGE NO.", "", 6},
    {K::Text, {5230, 960, 3100, 110}, "5a. CORPORATE NAME OF EMPLOYER", "", 6},
    {K::Text, {8430, 960, 2300, 110}, "5b. OTHER NAME, IF ANY", "", 6},
    // Column headings.
    {K::Box, {300, kHeadingTop, 10500, kRrbRowY - kHeadingTop}},
    {K::Text, {330, 1470, 900, 110}, "6.", "", 6},
    {K::Wrap, {330, 1580, 900, 330}, "EMPLOYEE SOCIAL SECURITY NUMBER", "", 6},
    {K::Text, {1280, 1470, 2100, 110}, "7.", "", 6},
    {K::Text, {1280, 1580, 2100, 110}, "EMPLOYEE NAME", "", 6},
    {K::Text, {1280, 1690, 2100, 110}, "(Last Name;", "", 6},
    {K::Text, {1280, 1800, 2100, 110}, "First Name; and", "", 6},
    {K::Text, {1280, 1910, 2100, 110}, "Middle Initial)", "", 6},
    {K::Text, {3430, 1470, 1700, 110}, "8.  RUIA COMPENSATION", "", 6},
    {K::Text, {3430, 1600, 850, 110}, "a.", "", 6},
    {K::Wrap, {3430, 1710, 850, 220}, "CREDITABLE AMOUNT", "", 6},
    {K::Text, {4330, 1600, 850, 110}, "b.", "", 6},
    {K::Wrap, {4330, 1710, 850, 330}, "MAXIMUM BENEFIT AMOUNT", "", 6},
    {K::Text, {5230, 1470, 1150, 110}, "9.", "", 6},
    {K::Wrap, {5230, 1560, 1150, 220}, "CREDITABLE SERVICE MONTHS", "", 6},
    {K::Text, {6420, 1470, 270, 110}, "10.", "", 6},
    {K::Text, {6420, 1600, 270, 110}, "TOTAL", "", 6},
    {K::Text, {6420, 1710, 270, 110}, "SM", "", 6},
    {K::Text, {6730, 1470, 3600, 110}, "11.  RRA COMPENSATION", "", 6},
    {K::Text, {6730, 1600, 850, 110}, "a.", "", 6},
    {K::Text, {6730, 1710, 850, 110}, "TIER I", "", 6},
    {K::Text, {7630, 1600, 850, 110}, "b.", "", 6},
    {K::Text, {7630, 1710, 850, 110}, "TIER II", "", 6},
    {K::Text, {8530, 1600, 850, 110}, "C.", "", 6},
    {K::Text, {8530, 1710, 850, 110}, "MISCELLANEOUS", "", 6},
    {K::Text, {9430, 1600, 850, 110}, "d.", "", 6},
    {K::Text, {9430, 1710, 850, 110}, "SICK PAY", "", 6},
    {K::Text, {10320, 1470, 470, 110}, "12.", "", 6},
    {K::Text, {10320, 1580, 470, 110}, "LAST", "", 6},
    {K::Text, {10320, 1690, 470, 110}, "DAILY", "", 6},
    {K::Text, {10320, 1800, 470, 110}, "PAY", "", 6},
    {K::Text, {10320, 1910, 470, 110}, "RATE", "", 6},
    // The "For RRB Use Only" row.
    {K::Shade, {300, kRrbRowY, 10500, 150}},
    // Two lines set close so the second's descenders stay clear of the row's foot.
    {K::Text, {320, kRrbRowY - 5, 400, 80}, "For RRB", "", 5},
    {K::Text, {320, kRrbRowY + 58, 400, 80}, "Use Only", "", 5},
    // Fifteen ruled rows.
    {K::Box, {300, kRowsTop, 10500, 15 * kRowHeight}},
    // Items 13 and 14.
    {K::Box, {300, kFooterTop, 10500, 900}},
    {K::Rule, {1500, kFooterTop, 0, 900}},
    {K::Text, {330, kFooterTop + 20, 1100, 110}, "13.  RECORD", "", 6},
    {K::Text, {330, kFooterTop + 130, 1100, 110}, "COUNT", "", 6},
    {K::Text,
     {1530, kFooterTop + 20, 9200, 110},
     "14. Enter the compensation total amounts below.  Include a decimal point and two digits representing "
     "cents "
     "($$$$$$.¢¢)",
     "",
     6},
    {K::Text, {1530, kFooterTop + 300, 1500, 110}, "8a   RUIA Creditable Amount", "", 6},
    {K::Text, {3130, kFooterTop + 300, 1500, 110}, "8b   RUIA Maximum Benefit Amount", "", 6},
    {K::Text, {4730, kFooterTop + 300, 1500, 110}, "11a   RRA Tier I", "", 6},
    {K::Text, {6330, kFooterTop + 300, 1500, 110}, "11b   RRA Tier II", "", 6},
    {K::Text, {7930, kFooterTop + 300, 1500, 110}, "11c   RRA Miscellaneous", "", 6},
    {K::Text, {9530, kFooterTop + 300, 1250, 110}, "11d   RRA Sick Pay", "", 6},
    {K::Wrap,
     {300, 7800, 7600, 240},
     "This report is due at the Railroad Retirement Board by no later than the last day of February.  "
     "Failure to "
     "report or the making of a false or fraudulent report can result in criminal prosectuion or civil "
     "penalties, "
     "or both.",
     "",
     6},
    {K::Bold,
     {300, 8080, 6000, 120},
     "FORM G-440, REPORT SPECIFICATIONS SHEET, MUST ACCOMPANY THIS FORM.",
     "",
     6},
    {K::Text, {9300, 8080, 1500, 120}, "Form BA-3 (01-08)", "", 6, Align::Right},
};

// The six totals' places in the footer: 8a, 8b, 11a, 11b, 11c, 11d.
constexpr Mils kTotalX[6] = {1530, 3130, 4730, 6330, 7930, 9530};

// One reported employee.
struct CompensationRow {
    std::uint32_t employee = 0;
    Decimal AMOUNT8A, AMOUNT8B, AMOUNT11A, AMOUNT11B, AMOUNT11C, AMOUNT11D, AMOUNT12;
    std::array<std::uint8_t, 12> months{};
    int TOTALSM = 0;
};

Decimal min_limited(const Decimal& v, const Decimal& limit) {
    return !limit.is_zero() && v > limit ? limit : v;
}

}  // namespace

class PrintFormBA3 final : public BoardFormReport {
  public:
    PrintFormBA3() : BoardFormReport("PrintFormBA3") {}

  protected:
    bool landscape() const override { return true; }

    void add_form(report::ReportLayout& l) override {
        l.body = {0, kRowsTop, 11000, 15 * kRowHeight};
        draw_form(l.form({0, 0, 11000, 8500}), kBa3Form);
        report::Band& head = l.header({0, 0, 11000, kRowsTop});
        // The rows' column rules and the record positions, from the column table.
        for (std::size_t c = 0; c < std::size(kColumns); ++c) {
            const Column& col = kColumns[c];
            head.string("?RRB" + std::to_string(c), {col.x, kRrbRowY + 20, col.w, 110}, col.rrb)
                .with_font({"Arial", 5})
                .aligned(Align::Center);
            if (c > 0)
                head.line("?RRBRULE" + std::to_string(c),
                          {col.x, kHeadingTop + 130, 0, kRrbRowY + 150 - kHeadingTop - 130});
        }
        for (int mth = 0; mth < 12; ++mth)
            for (int ch = 0; ch < 3; ++ch)
                head.string("?MONTH" + std::to_string(mth) + ":" + std::to_string(ch),
                            {5200 + mth * 100, 1800 + ch * 100, 100, 100}, std::string(1, kMonths[mth][ch]))
                    .with_font({"Arial", 5})
                    .aligned(Align::Center);
        head.field("?PRLIM:W2YEAR", {330, 1140, 900, 170}, "@n_4").with_font({"Arial", 8});
        head.field("?PRLIM:JOBFROM", {1330, 1140, 1300, 170}, "@s10").with_font({"Arial", 8});
        head.field("?PRLIM:FPTO", {2730, 1140, 1100, 170}, "@n_6b").with_font({"Arial", 8});
        head.page_number("?PAGENO", {3930, 1140, 1200, 170}, "{n}   of   {m}").with_font({"Arial", 8});
        head.field("?COMPANYNAME", {5230, 1140, 3100, 170}, "@s40").with_font({"Arial", 8});

        report::Band& row = l.detail("?DETAIL", kRowHeight);
        auto amount = [&row](const char* name, const Column& c) {
            row.field(name, {c.x, 70, c.w - 30, 170}, "@n-15.2b")
                .with_font({"Arial", 8})
                .aligned(Align::Right);
        };
        row.line("?ROWRULE", {300, kRowHeight, 10500, 0}, 5);
        row.field("?PRE:SSN", {kColumns[0].x + 20, 70, kColumns[0].w - 30, 170}, "@s11")
            .with_font({"Arial", 8});
        row.field("?PRE:FULLNAME", {kColumns[1].x + 20, 70, kColumns[1].w - 30, 170}, "@s50")
            .with_font({"Arial", 8});
        amount("?AMOUNT8A", kColumns[2]);
        amount("?AMOUNT8B", kColumns[3]);
        for (int mth = 0; mth < 12; ++mth)
            row.field("?LOC:" + std::string(kMonths[mth]), {5200 + mth * 100, 70, 100, 170}, "@n1")
                .with_font({"Arial", 8})
                .aligned(Align::Center);
        row.field("?TOTALSM", {kColumns[5].x, 70, kColumns[5].w, 170}, "@n2")
            .with_font({"Arial", 8})
            .aligned(Align::Center);
        amount("?AMOUNT11A", kColumns[6]);
        amount("?AMOUNT11B", kColumns[7]);
        amount("?AMOUNT11C", kColumns[8]);
        amount("?AMOUNT11D", kColumns[9]);
        row.field("?AMOUNT12", {kColumns[10].x, 70, kColumns[10].w - 30, 170}, "@n-10.2b")
            .with_font({"Arial", 8})
            .aligned(Align::Right);

        report::Band& foot = l.footer({0, kFooterTop, 11000, 900});
        foot.field("?RECORDCOUNT", {330, 400, 1100, 170}, "@n_6").with_font({"Arial", 8});
        const char* totals[6] = {"?TOTAL8A", "?TOTAL8B", "?TOTAL11A", "?TOTAL11B", "?TOTAL11C", "?TOTAL11D"};
        for (int i = 0; i < 6; ++i)
            foot.field(totals[i], {kTotalX[i], 550, 1450, 170}, "@n-15.2b")
                .with_font({"Arial", 8})
                .aligned(Align::Right);
    }

    void print_form() override {
        if (!compute()) return;
        show("?PRLIM:W2YEAR", [] { return Value(static_cast<long long>(PRLIM.W2YEAR)); });
        show("?PRLIM:JOBFROM", [] { return Value(PRLIM.JobFrom.clip()); });
        show("?PRLIM:FPTO", [] { return Value(static_cast<long long>(PRLIM.FPTO)); });
        show("?PRE:SSN", [this] { return Value(ssn_); });
        show("?PRE:FULLNAME", [this] { return Value(name_); });
        show("?AMOUNT8A", [this] { return Value(row_->AMOUNT8A); });
        show("?AMOUNT8B", [this] { return Value(row_->AMOUNT8B); });
        show("?AMOUNT11A", [this] { return Value(row_->AMOUNT11A); });
        show("?AMOUNT11B", [this] { return Value(row_->AMOUNT11B); });
        show("?AMOUNT11C", [this] { return Value(row_->AMOUNT11C); });
        show("?AMOUNT11D", [this] { return Value(row_->AMOUNT11D); });
        show("?AMOUNT12", [this] { return Value(row_->AMOUNT12); });
        show("?TOTALSM", [this] { return Value(static_cast<long long>(row_->TOTALSM)); });
        for (int mth = 0; mth < 12; ++mth)
            show("?LOC:" + std::string(kMonths[mth]), [this, mth] {
                return Value(static_cast<long long>(row_->months[static_cast<std::size_t>(mth)]));
            });
        show("?RECORDCOUNT", [this] { return Value(static_cast<long long>(rows_.size())); });
        const char* totals[6] = {"?TOTAL8A", "?TOTAL8B", "?TOTAL11A", "?TOTAL11B", "?TOTAL11C", "?TOTAL11D"};
        for (int i = 0; i < 6; ++i) show(totals[i], [this, i] { return Value(totals_[i]); });
        for (const CompensationRow& r : rows_) {
            Access_PREmp().Clear();
            PRE.EmployeeID = r.employee;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) continue;
            row_ = &r;
            ssn_ = core::SsnFormatted(PRE.SSN, core::NoSsn::Zeros);
            name_ = cut(board_name(), 50);
            print("?DETAIL");
        }
        row_ = nullptr;
    }

  private:
    bool compute() {
        rows_.clear();
        for (auto& t : totals_) t = Decimal{};
        const int year = PRLIM.W2YEAR;
        const Decimal limit8a = PRLIM.REFFROM, limit8b = PRLIM.REFTO;
        const Decimal rate_limit{static_cast<std::int64_t>(PRLIM.FPFROM)};
        // The Tier I and Tier II employee limits of the earnings year, never another year's.
        const Ct1Year limits = required_ct1_year(year, "its Tier I and Tier II limits are", "BA-3");
        if (!limits.found) return false;
        // The year's paid paychecks and their lines, each file read once, kept by employee and
        // by paycheck (in key order, as a walk per employee would meet them).
        struct Check {
            std::int32_t trans = 0;
            Day date = 0;
            Decimal gross;
        };
        struct LineMarks {
            std::uint16_t months = 0;  // bit m-1: a line dated in month m
            Decimal rate;              // the highest regular rate, to the cent
        };
        std::unordered_map<std::uint32_t, std::vector<Check>> checks_of;
        std::unordered_map<std::int32_t, LineMarks> marks_of;
        {
            auto& checks = Access_PRTrans();
            const data::FieldsRead check_fields(checks,
                                                {"EmployeeID", "TransID", "Paid", "CheckDate", "GrossPay"});
            checks.Clear();
            checks.Set(PRTR_KEYEMPLOYEEID);
            while (checks.Next() == data::Level::Benign)
                if (PRTR.Paid != 0 && year_of(PRTR.CheckDate) == year) {
                    checks_of[PRTR.EmployeeID].push_back({PRTR.TransID, PRTR.CheckDate, PRTR.GrossPay});
                    marks_of.try_emplace(PRTR.TransID);
                }
            auto& lines = Access_PRDetail();
            const data::FieldsRead line_fields(lines, {"TransID", "Date", "RegRate"});
            lines.Clear();
            lines.Set(PRDET_KEYTRANSID);
            while (lines.Next() == data::Level::Benign) {
                const auto at = marks_of.find(PRDET.TransID);
                if (at == marks_of.end()) continue;
                const int line_month = month_of(PRDET.Date);
                if (line_month >= 1) at->second.months |= static_cast<std::uint16_t>(1u << (line_month - 1));
                const Decimal line_rate = Decimal::from_double(PRDET.RegRate).rounded(2);
                if (line_rate > at->second.rate) at->second.rate = line_rate;
            }
        }
        auto& employees = Access_PREmp();
        const data::FieldsRead employee_fields(employees, {"EmployeeID", "RegularRate"});
        employees.Set(PRE_KEYEMPLOYEENAME);
        while (employees.Next() == data::Level::Benign) {
            CompensationRow row;
            std::array<Decimal, 12> month_gross{};
            Day rate_date = 0;
            Decimal rate;
            if (const auto found = checks_of.find(PRE.EmployeeID); found != checks_of.end())
                for (const Check& c : found->second) {
                    const int month = month_of(c.date);
                    month_gross[static_cast<std::size_t>(month - 1)] += c.gross;
                    const LineMarks& m = marks_of[c.trans];
                    for (int line_month = 1; line_month <= 12; ++line_month)
                        // A December line counts for December only on a check dated in December: the
                        // first check of the year often pays the last days of the year before.
                        if ((m.months & (1u << (line_month - 1))) != 0 && (line_month != 12 || month == 12))
                            row.months[static_cast<std::size_t>(line_month - 1)] = 1;
                    // The latest check by date that carries a regular rate gives the daily rate.
                    if (m.rate > Decimal{} && c.date >= rate_date) {
                        rate_date = c.date;
                        rate = m.rate;
                    }
                }
            Decimal gross, a8, b8;
            for (const Decimal& g : month_gross) {
                gross += g;
                a8 += min_limited(g, limit8a);
                b8 += min_limited(g, limit8b);
            }
            row.AMOUNT8A = a8;
            row.AMOUNT8B = b8;
            row.AMOUNT11A = min_limited(gross, limits.ss_limit);
            row.AMOUNT11B = min_limited(gross, limits.t2_employee_limit);
            if (rate.is_zero()) rate = Decimal::from_double(PRE.RegularRate).rounded(2);
            Decimal daily = rate * Decimal{8};
            if (daily > rate_limit) daily = rate_limit;
            row.AMOUNT12 = daily;
            for (std::uint8_t f : row.months) row.TOTALSM += f;
            if (row.AMOUNT8A.is_zero() && row.AMOUNT8B.is_zero() && row.AMOUNT11A.is_zero() &&
                row.AMOUNT11B.is_zero())
                continue;
            row.employee = PRE.EmployeeID;
            totals_[0] += row.AMOUNT8A;
            totals_[1] += row.AMOUNT8B;
            totals_[2] += row.AMOUNT11A;
            totals_[3] += row.AMOUNT11B;
            rows_.push_back(row);
        }
        return true;
    }

    std::vector<CompensationRow> rows_;
    Decimal totals_[6];
    const CompensationRow* row_ = nullptr;
    std::string ssn_, name_;
};

QALPR_WINDOW(PrintFormBA3, Report);

}  // namespace qal::reports::compliance::railroad
