// The local quarter-end report: for each state its localities and, under each, the employees
// assigned to it with their local gross wages and withholding of the year, of the quarter (or the
// fiscal periods chosen) and of one month, with totals per locality and per state.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ExportNumber.h"
#include "core/SsnText.h"
#include "platform/data/error_manager.h"
#include "platform/data/globals.h"
#include "platform/data/read_snapshot.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/QuarterEndReports.h"
#include "reports/quarterly/QuarterEndRun.h"

namespace qal::reports::quarterly {

namespace {

using data::Level;
using report::Align;
using report::Mils;

// Height of a printed row. The two totals bands add 60 to it, since their rule sits at 20 and
// their fields start at 50: 50 + 170 = 220 still fits within 230.
constexpr Mils kLocalLine = 170;

using LocalQuarterField = qal::DecimalField<15, 2> PRPriorLRecord::*;
// The three tables are indexed by quarter minus one, so quarter 3 is at index 2 and a sum through
// quarter 3 takes indexes 0 to 2. They must keep the same order, because quarter_figures uses one
// index for all of them.
constexpr LocalQuarterField kLocalGross[] = {
    &PRPriorLRecord::Q1LocalGrossUser, &PRPriorLRecord::Q2LocalGrossUser, &PRPriorLRecord::Q3LocalGrossUser,
    &PRPriorLRecord::Q4LocalGrossUser};
constexpr LocalQuarterField kLocalTax[] = {&PRPriorLRecord::Q1LocalTaxUser, &PRPriorLRecord::Q2LocalTaxUser,
                                           &PRPriorLRecord::Q3LocalTaxUser, &PRPriorLRecord::Q4LocalTaxUser};
constexpr LocalQuarterField kLocalNonTax[] = {
    &PRPriorLRecord::Q1LocalNonTaxableDedUser, &PRPriorLRecord::Q2LocalNonTaxableDedUser,
    &PRPriorLRecord::Q3LocalNonTaxableDedUser, &PRPriorLRecord::Q4LocalNonTaxableDedUser};

// Year gross, quarter gross, month gross, year withholding, quarter withholding, month withholding.
using LocalSix = std::array<Decimal, 6>;
// Indexes into a LocalSix. Printing and export run from 0 to 5 across the page, so this order is
// also the column order: a change here has to be matched in the headings and in the export's
// heading row.
enum : std::size_t { kYtdGross, kQtdGross, kMtdGross, kYtdTax, kQtdTax, kMtdTax };

// One employee at one locality. gather_locality fills it, print_state sorts it and copies it to
// shown_ for the bands; the figures start at zero because the month and range steps only add to
// them.
struct LocalEntry {
    std::string state, local_id, state_name, locality, name;
    std::string upper_name;  // what the order by name compares
    std::uint32_t employee = 0;
    std::int32_t ssn = 0;
    LocalSix f{};
    // Whether the prior figures' quarters add up to their year, when the gathering read them.
    std::optional<bool> quarters_agree;
};

// What the run takes of each employee record: the selection's tests and the line's name and SSN.
constexpr std::string_view kLocalEmployeeFields[] = {
    "EmployeeID", "LastName", "FirstName", "Middle", "Suffix", "Executive", "Status", "TaxState", "SSN"};
// What the run takes of each employee's assignment to a locality.
constexpr std::string_view kLocalAssignmentFields[] = {"EmployeeID", "LocalityID"};
// What the run takes of the local prior figures.
constexpr std::string_view kLocalPriorFields[] = {"EmployeeID",
                                                  "LocalityID",
                                                  "EarningsYear",
                                                  "Q1LocalGrossUser",
                                                  "Q2LocalGrossUser",
                                                  "Q3LocalGrossUser",
                                                  "Q4LocalGrossUser",
                                                  "YTDLocalGrossUser",
                                                  "Q1LocalTaxUser",
                                                  "Q2LocalTaxUser",
                                                  "Q3LocalTaxUser",
                                                  "Q4LocalTaxUser",
                                                  "YTDLocalTaxUser",
                                                  "Q1LocalNonTaxableDedUser",
                                                  "Q2LocalNonTaxableDedUser",
                                                  "Q3LocalNonTaxableDedUser",
                                                  "Q4LocalNonTaxableDedUser",
                                                  "YTDLocalNonTaxableDedUser"};

// The result points into the caller's text, so it is good only as long as that text is. Trimming
// lets the month's lines be grouped by plain comparison, with a padded and an unpadded id falling
// together.
std::string_view without_trailing_blanks(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

constexpr std::string_view kLocalAmountExport = "@n-19.2";

// Each figure is tested by itself rather than their sum, so 100.00 in one column and -100.00 in
// another still count as something to print.
bool all_zero(const LocalSix& f) {
    return std::all_of(f.begin(), f.end(), [](const Decimal& d) { return d.is_zero(); });
}

// The typed localities, upper case, one per comma-separated item.
std::vector<std::string> locality_items(std::string_view typed) {
    std::vector<std::string> items;
    // Only the first 60 characters typed are taken. The upper case here matches the upper case
    // locality_passes applies to ids and names, so the case typed makes no difference.
    const std::string text = upper(sub(std::string(typed), 1, 60));
    std::size_t start = 0;
    // The start may equal the length when the text ends in a comma; substr accepts that and gives
    // an empty item, which is then dropped.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string item =
            trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // Dropping blanks matters beyond tidiness: "nyc, ,yonkers" gives NYC and YONKERS, and a
        // text of blanks gives an empty list, which locality_passes takes as no selection at all.
        if (!item.empty()) items.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

// What the month column takes of the month's paychecks and of their lines.
// The lines a read of a run of paychecks asks for at first: most runs' lines in one read.
constexpr int kLinesReadAtOnce = 256;
// read_month_lines asks its view for just these fields, and LocalEndOfQuarterFieldsRead hands out
// the same list. A field newly used from the paycheck rows has to be added here as well.
constexpr std::string_view kMonthPaycheckFields[] = {"TransID", "EmployeeID", "FPPaid", "CheckDate"};
constexpr std::string_view kMonthLineFields[] = {"TransID",   "Locality",  "LocWages", "LocWith",
                                                 "Locality2", "Loc2Wages", "Loc2With"};

}  // namespace

// One run of the report, for two kinds of period. Kinds 1 to 4 take year and quarter from the
// local prior figures and the month from sums read once beforehand; the other kinds add up
// paycheck lines for each employee. Both end in entries_, which print_state prints a state at a
// time.
class PrintLocalEndOfQuarter final : public QuarterEndRun {
  public:
    PrintLocalEndOfQuarter() : QuarterEndRun("PrintLocalEndOfQuarter", QuarterFamily::Local) {}

  protected:
    report::ReportLayout layout() override;
    std::span<data::RelationManager* const> own_files() const override {
        return {files().begin(), files().size()};
    }
    void work_out_period() override;
    void produce_report() override;

  private:
    static std::initializer_list<data::RelationManager*> files() {
        // Static because own_files returns a span over this list's elements; with a list local to
        // the call the span would point at storage already gone.
        static const std::initializer_list<data::RelationManager*> all = {
            &Relate_GLFISCAL(), &Relate_PRState(),  &Relate_PRLocal(), &Relate_PREmpL(),
            &Relate_PREmp(),    &Relate_PRPriorL(), &Relate_PRTrans(), &Relate_PRDetail()};
        return all;
    }
    static std::vector<GLFISCALRecord> fiscal_periods();
    std::string period_description(std::uint16_t period) const;
    bool locality_passes() const;
    void gather_locality(const PRStateRecord& state, const PRLocalRecord& local);
    bool quarter_figures(LocalEntry& e);
    void month_figures(LocalEntry& e);
    void read_month_lines(bool blank_locality);
    void range_figures(LocalEntry& e);
    void print_state(const PRStateRecord& state);
    void print_locality_totals();
    void add_to_totals(LocalSix& totals, const LocalSix& f) {
        for (std::size_t i = 0; i < 6; ++i) totals[i] += f[i];
    }
    void export_figures(std::string head, const LocalSix& f);

    // Upper case items as typed; empty means that all localities pass.
    std::vector<std::string> localities_;
    std::string period_text_, month_heading_ = "Month", state_title_;
    int month_ = 0;  // month number of the month columns, 0 for none
    // Start of the fiscal period that opens the year, used by range_figures. It has meaning only
    // while have_ytd_start_ is true, and quarter runs leave that false.
    Day ytd_start_ = 0;
    bool have_ytd_start_ = false;
    // The entries of one state at a time: produce_report empties the list before it gathers the
    // next state.
    std::vector<LocalEntry> entries_;
    // The month column's figures of each employee and locality named on the month's lines, by
    // employee: each folded as the lines come, in the order the column adds them.
    struct MonthSum {
        std::uint32_t employee = 0;
        std::string locality;
        Decimal wages, tax;
    };
    // The order by employee is a precondition of the binary search in month_figures. An employee's
    // localities are in the order they were first met, not sorted.
    std::vector<MonthSum> month_sums_;
    // What the bands print.
    LocalEntry shown_;
    // The bands hold pointers to these two and to the figures of shown_, so the amounts must be in
    // place before the band is printed and may be reset only after it.
    LocalSix local_totals_{}, state_totals_{};
    std::string local_caption_, state_caption_, err_message_;
    // The id of the locality last printed, by which print_state sees a change and
    // print_locality_totals finds the name for its caption.
    std::string last_local_;
};

// The fields are bound to functions that read the members when a band prints, so the layout can be
// built before there are any figures.
report::ReportLayout PrintLocalEndOfQuarter::layout() {
    report::ReportLayout l;
    l.font.name = "Arial Narrow";
    l.font.size = 8;
    add_standard_bands(l);
    report::Band& head = *l.band("?HEADER");
    head.at.h = 1200;
    // The header needs 300 more, so the body moves down by 300 and loses the same 300 in height,
    // which keeps its bottom edge where it was.
    l.body.y += 300;
    l.body.h -= 300;
    if (report::Control* t = l.control("?LOC:REPORTTITLE")) t->at = {0, 313, 7490, 220};
    struct Heading {
        const char* name;
        Mils x, y;
        const char* text;
    };
    static constexpr Heading kHeadings[] = {
        {"?H:EMP", 1479, 865, "Employee"},
        {"?H:GROSS", 3781, 865, "Local Gross Wages"},
        {"?H:WITH", 6083, 865, "Local Withholding"},
        {"?H:LOCALITY", 125, 1021, "Locality"},
        {"?H:NAME", 740, 1021, "Name"},
        {"?H:ID", 2281, 1021, "ID"},
        {"?H:SSN", 2521, 1021, "Social Security"},
        {"?H:YEAR", 3635, 1021, "Year"},
        {"?H:QUARTER", 4260, 1021, "Quarter"},
        {"?H:YEAR2", 5833, 1021, "Year"},
        {"?H:QUARTER2", 6448, 1021, "Quarter"},
    };
    // A heading is 1100 wide unless the right edge at 7490 comes first: the second Quarter, at
    // 6448, gets 7490 - 6448 = 1042.
    for (const Heading& h : kHeadings)
        head.string(h.name, {h.x, h.y, std::min<Mils>(1100, 7490 - h.x), 150}, h.text);
    // A field rather than fixed text, because the heading depends on the run: the chosen month's
    // name, or plain "Month" when none is chosen.
    head.field("?MONTHSTRING1", {4646, 1021, 600, 150}, "@s10", [this] { return Value(month_heading_); });
    head.field("?MONTHSTRING2", {6896, 1021, 594, 150}, "@s10", [this] { return Value(month_heading_); });
    head.line("?HEADRULE", {0, 1198, 7500, 0});

    l.detail("?LOCALITY", kLocalLine).field("?EMQ:LOCALITY", {0, 0, 3000, kLocalLine}, "@s30", [this] {
        return Value(shown_.locality);
    });
    // The inner function copies the pointer and the index, so it stays usable after layout
    // returns. What it points to has to be a member, not a local variable.
    const auto six = [](const LocalSix* f, std::size_t i) { return [f, i] { return Value((*f)[i]); }; };
    constexpr Mils kX[] = {3104, 3833, 4583, 5292, 6021, 6740};
    report::Band& d = l.detail("?DETAIL", kLocalLine);
    d.field("?EMQ:EMPLOYEENAME", {656, 0, 1390, kLocalLine}, "@s50", [this] { return Value(shown_.name); });
    d.field("?EMQ:EMPLOYEEID", {2063, 0, 300, kLocalLine}, "@n_5",
            [this] { return Value(static_cast<long long>(shown_.employee)); });
    d.field("?EMQ:SSN", {2583, 0, 520, kLocalLine}, "@p###-##-####p",
            [this] { return Value(static_cast<long long>(shown_.ssn)); });
    for (std::size_t i = 0; i < 6; ++i)
        d.field("?EMQ:FIGURE" + std::to_string(i), {kX[i], 0, 700, kLocalLine}, "@n-14.2B", six(&shown_.f, i))
            .aligned(Align::Right);
    // Shows the marker as it stands when the row prints; print_state clears and sets it anew for
    // each entry.
    d.field("?ERR", {3844, 0, 60, kLocalLine}, "@s2", [this] { return Value(marker()); });

    report::Band& lt = l.detail("?LOCALTOTALS", kLocalLine + 60);
    lt.line("?LOCALTOTALS:RULE", {3104, 20, 4386, 0});
    lt.field("?LOCALTOTALSTRING", {1406, 50, 1690, kLocalLine}, "@s30",
             [this] { return Value(local_caption_); });
    constexpr Mils kTotalX[] = {3104, 3833, 4563, 5292, 6021, 6740};
    for (std::size_t i = 0; i < 6; ++i)
        lt.field("?LOCALTOT" + std::to_string(i), {kTotalX[i], 50, 700, kLocalLine}, "@n-14.2",
                 six(&local_totals_, i))
            .aligned(Align::Right);
    report::Band& st = l.detail("?TOTALS", kLocalLine + 60);
    st.field("?STATETOTALSTRING", {1406, 50, 1690, kLocalLine}, "@s30",
             [this] { return Value(state_caption_); });
    st.line("?TOTALS:RULE", {3104, 20, 4386, 0});
    for (std::size_t i = 0; i < 6; ++i)
        st.field("?TOT" + std::to_string(i), {kTotalX[i], 50, 700, kLocalLine}, "@n-14.2",
                 six(&state_totals_, i))
            .aligned(Align::Right);
    l.detail("?ERR:2", kLocalLine).field("?ERRMSG", {3844, 0, 3640, kLocalLine}, "@s90", [this] {
        return Value(err_message_);
    });
    l.page_break("?PAGEBREAK");
    return l;
}

// Copies the records in key order. The walk moves the shared GLF record, so a caller that still
// needs a period from GLF must read it again afterwards.
std::vector<GLFISCALRecord> PrintLocalEndOfQuarter::fiscal_periods() {
    std::vector<GLFISCALRecord> periods;
    auto& fp = Access_GLFISCAL();
    fp.Set(GLF_KEYFISCALPERIODUP);
    while (fp.Next() == Level::Benign) periods.push_back(GLF);
    return periods;
}

// Leaves GLF on the period just read, and gives an empty text when the period can't be read.
std::string PrintLocalEndOfQuarter::period_description(std::uint16_t period) const {
    return read_fiscal_period(period) ? GLF.Description.clip() : std::string();
}

// Fills the period, its titles and the month, and also writes the fiscal periods it settles on
// back into PRLIM, where the paycheck reads take their bounds from.
void PrintLocalEndOfQuarter::work_out_period() {
    QuarterPeriod& p = period();
    // All that this method may leave unset is reset first, so a quarter without a chosen month or
    // a range without a year start can't pick up values from an earlier call.
    p = {};
    p.kind = PRLIM.QUARTER;
    p.year = PRLIM.W2YEAR;
    month_ = 0;
    month_heading_ = "Month";
    have_ytd_start_ = false;
    std::vector<GLFISCALRecord> periods = fiscal_periods();
    if (p.kind >= 1 && p.kind <= 4) {
        p.quarter = p.kind;
        // For quarter 2 the months are 3 * 2 - 2 = 4 and 3 * 2 = 6, giving April 1 to June 30.
        p.start = make_date(3 * p.quarter - 2, 1, p.year);
        p.end = last_day_of_month(3 * p.quarter, p.year);
        p.line = quarter_line(p.quarter);
        period_text_ = quarter_title(p.quarter);
        // SELECTEDREF counts months within the quarter: 3 in quarter 2 gives 3 * 1 + 3 = 6, June.
        // With another value month_ stays 0, no month lines are read and the month column stays
        // zero.
        if (PRLIM.SELECTEDREF >= 1 && PRLIM.SELECTEDREF <= 3) {
            month_ = 3 * (p.quarter - 1) + PRLIM.SELECTEDREF;
            month_heading_ = month_name(month_);
        }
        // The paid periods of the quarter bound the paychecks read for the month column.
        PRLIM.FPFROM = PRLIM.FPTO = 0;
        // Highest period number first, so that when several periods share a start or end date the
        // latest one is taken. Zero in FPFROM or FPTO means not found yet.
        std::sort(periods.begin(), periods.end(),
                  [](const auto& a, const auto& b) { return a.FiscalPeriod > b.FiscalPeriod; });
        for (const GLFISCALRecord& g : periods) {
            // Passes over periods whose two dates are the same, among them those with both dates
            // blank.
            if (g.StartDate == g.EndDate) continue;
            // The two bounds are looked for separately, since the period that opens the quarter
            // and the one that closes it are usually different records.
            if (PRLIM.FPFROM == 0 && g.StartDate == p.start) PRLIM.FPFROM = g.FiscalPeriod;
            if (PRLIM.FPTO == 0 && g.EndDate == p.end) PRLIM.FPTO = g.FiscalPeriod;
            if (PRLIM.FPFROM != 0 && PRLIM.FPTO != 0) break;
        }
        // With no period starting or ending on the quarter's dates the bound becomes 1. If both
        // do, read_month_lines accepts paid periods 0 to 2.
        if (PRLIM.FPFROM == 0) PRLIM.FPFROM = 1;
        if (PRLIM.FPTO == 0) PRLIM.FPTO = 1;
        return;
    }
    if (p.kind == kMonthToDate)
        PRLIM.FPFROM = PRLIM.FPTO = static_cast<std::uint16_t>(CURRENTFISCALPERIOD & 0xFFFF);
    // Both descriptions come through the one GLF record, so they are kept as texts of their own
    // before the dates are read below.
    const std::string first = period_description(PRLIM.FPFROM), last = period_description(PRLIM.FPTO);
    if (PRLIM.FPFROM == PRLIM.FPTO) {
        p.line = "Period: " + first;
        period_text_ = first;
    } else {
        p.line = "Periods: " + first + " to " + last;
        period_text_ = first + " - " + last;
    }
    // Month to date is the current period as a range of one.
    const bool from = read_fiscal_period(PRLIM.FPFROM);
    // The start date is taken before the next read replaces GLF. The second read then leaves GLF
    // on the last period, which the year test further down relies on.
    p.start = from ? GLF.StartDate : 0;
    const bool to = read_fiscal_period(PRLIM.FPTO);
    p.end = to ? GLF.EndDate : 0;
    // Without both periods have_ytd_start_ stays false; range_figures then leaves the figures at
    // zero and gather_locality lists nobody.
    if (!from || !to) return;
    // The year is that of the last period's end date, and its first period is the one ending in
    // January of that year. A period from December 26 to January 25 therefore starts the year to
    // date on December 26.
    const int final_year = year_of(GLF.EndDate);
    for (const GLFISCALRecord& g : periods)
        if (g.EndDate != 0 && year_of(g.EndDate) == final_year && month_of(g.EndDate) == 1) {
            ytd_start_ = g.StartDate;
            have_ytd_start_ = true;
            break;
        }
}

// Tests the locality now in PRLO, so the caller must have just read it. An item has to equal the
// whole id or the whole name; a part of a name doesn't match.
bool PrintLocalEndOfQuarter::locality_passes() const {
    if (localities_.empty()) return true;
    const std::string id = upper(trim(PRLO.LocalID.clip())), name = upper(trim(PRLO.LocalName.clip()));
    return std::any_of(localities_.begin(), localities_.end(),
                       [&](const std::string& item) { return item == id || item == name; });
}

void PrintLocalEndOfQuarter::produce_report() {
    localities_ = locality_items(PRLIM.W2Filename.view());
    // The run only reads: its reads share one snapshot rather than taking the file's lock each.
    const data::ReadSnapshot snapshot;
    // User-defined tests may look at any field of the employee: whole rows then.
    std::optional<data::FieldsRead> employee_fields;
    // The narrowed reads last as long as these objects, so they are held to the end of the run. A
    // further field used from one of these files has to be added to its list at the top.
    if (!employees().has_user_defined_tests())
        employee_fields.emplace(Access_PREmp(), std::span<const std::string_view>(kLocalEmployeeFields),
                                data::FieldsRead::AndFetches);
    const data::FieldsRead prior_fields(Access_PRPriorL(),
                                        std::span<const std::string_view>(kLocalPriorFields),
                                        data::FieldsRead::AndFetches);
    const data::FieldsRead assignment_fields(Access_PREmpL(),
                                             std::span<const std::string_view>(kLocalAssignmentFields));
    // Bound once, though state_title_ changes with each state: the function reads it again
    // whenever the title is printed.
    report().bind("?LOC:REPORTTITLE", [this] { return Value(state_title_); });
    std::vector<PRStateRecord> states;
    auto& s = Access_PRState();
    s.Clear();
    const std::string only = PRLIM.StateID.clip();
    PRS.StateID = only;
    s.Set(PRS_KEYSTATEID, PRS_KEYSTATEID);
    while (s.Next() == Level::Benign) {
        // The walk is in order of state id and starts at the chosen one, so the first other id
        // ends it. A chosen state that isn't on file gives no states and an empty report.
        if (!only.empty() && !text_equal(PRS.StateID.view(), only)) break;
        states.push_back(PRS);
    }
    // The localities first: the month's lines of no locality count only for a locality of no id.
    std::vector<std::pair<PRStateRecord, std::vector<PRLocalRecord>>> places;
    bool blank_locality = false;
    for (const PRStateRecord& state : states) {
        std::vector<PRLocalRecord> locals;
        auto& lo = Access_PRLocal();
        lo.Clear();
        PRLO.StateID = state.StateID;
        lo.Set(PRLO_KEYSTATEID, PRLO_KEYSTATEID);
        while (lo.Next() == Level::Benign && text_equal(PRLO.StateID.view(), state.StateID.view()))
            if (locality_passes()) {
                locals.push_back(PRLO);
                // One chosen locality with a blank id is enough to make read_month_lines keep the
                // lines that name no locality.
                blank_locality = blank_locality || text_equal(PRLO.LocalID.view(), "");
            }
        // A state none of whose localities pass is left out altogether, so it gets no heading rows
        // in the export either.
        if (!locals.empty()) places.emplace_back(state, std::move(locals));
    }
    month_sums_.clear();
    // Read once for all states, and before any locality is gathered, because quarter_figures looks
    // its month up in these sums.
    if (month_ != 0 && period().kind >= 1 && period().kind <= 4) read_month_lines(blank_locality);
    for (const auto& [state, locals] : places) {
        entries_.clear();
        state_title_ =
            cut("Local " + clip(period_text_) + " Report for the State of " + state.StateName.clip(), 100);
        export_row(clip(COMPANYNAME));
        export_row(clip(state_title_));
        export_row("");
        // The tabs set these titles over the columns of the next row: Employee over Name, and the
        // two amount titles over their Year columns.
        export_row("\tEmployee\t\t\tLocal Gross Wages\t\t\tLocal Withholding");
        export_row("Locality\tName\tID\tSSN\tYear\tQuarter\tMonth\tYear\tQuarter\tMonth");
        // The heading rows are already out when the figures are gathered, so a state whose
        // employees have no figures still shows its headings in the export.
        for (const PRLocalRecord& local : locals) gather_locality(state, local);
        print_state(state);
    }
}

void PrintLocalEndOfQuarter::gather_locality(const PRStateRecord& state, const PRLocalRecord& local) {
    // The assignments are read to the end first, and the employees are fetched only afterwards,
    // from the collected ids.
    std::vector<std::uint32_t> assigned;
    auto& el = Access_PREmpL();
    el.Clear();
    PREL.LocalityID = local.LocalID;
    el.Set(PREL_KEYLOCALID, PREL_KEYLOCALID);
    while (el.Next() == Level::Benign && text_equal(PREL.LocalityID.view(), local.LocalID.view()))
        assigned.push_back(PREL.EmployeeID);
    const int kind = period().kind;
    for (std::uint32_t id : assigned) {
        PRE.EmployeeID = id;
        // An assignment whose employee isn't on file is passed over. The calls below that take no
        // argument, for the selection, the name and the SSN, have to come while PRE holds this
        // employee.
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) continue;
        if (!employee_taken()) continue;
        LocalEntry e;
        e.state = state.StateID.clip();
        e.local_id = local.LocalID.clip();
        e.state_name = state.StateName.clip();
        e.locality = cut("(" + local.LocalID.clip() + ") " + local.LocalName.clip(), 30);
        e.name = cut(employee_name(), 50);
        e.upper_name = upper(e.name);
        e.employee = id;
        e.ssn = shown_ssn();
        if (kind >= 1 && kind <= 4) {
            // An employee without a local prior record for the year is left out, even if the
            // month's lines have figures for him. Records with nothing but zeros are kept here and
            // dropped in print_state.
            if (!quarter_figures(e)) continue;
            entries_.push_back(std::move(e));
            continue;
        }
        range_figures(e);
        // The range itself decides here: an employee with figures earlier in the year but none in
        // the periods chosen isn't listed.
        if (e.f[kQtdGross].is_zero() && e.f[kQtdTax].is_zero()) continue;
        const auto same = std::find_if(entries_.begin(), entries_.end(), [&](const LocalEntry& x) {
            return x.employee == e.employee && x.local_id == e.local_id && x.state == e.state;
        });
        if (same == entries_.end()) {
            entries_.push_back(std::move(e));
        } else {
            same->f[kQtdGross] += e.f[kQtdGross];
            same->f[kQtdTax] += e.f[kQtdTax];
            for (std::size_t i : {kYtdGross, kMtdGross, kYtdTax, kMtdTax}) same->f[i] = e.f[i];
        }
    }
}

// Gives false when there is no prior record for the employee, locality and year; the entry is then
// to be dropped. Otherwise it fills the six figures and notes whether the quarters agree with the
// year.
bool PrintLocalEndOfQuarter::quarter_figures(LocalEntry& e) {
    Access_PRPriorL().Clear();
    PRPL.EmployeeID = e.employee;
    PRPL.LocalityID = e.local_id;
    PRPL.EarningsYear = PRLIM.W2YEAR;
    if (Access_PRPriorL().TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR) != Level::Benign) return false;
    const PRPriorLRecord& p = PRPL;
    const int q = period().quarter;
    // Adds the quarters from the first up to the one reported, so for quarter 3 it takes indexes
    // 0, 1 and 2.
    const auto through = [&](const LocalQuarterField* f) {
        Decimal sum;
        for (int k = 0; k < q; ++k) sum += p.*f[k];
        return sum;
    };
    Decimal all_quarters;
    for (int k = 0; k < 4; ++k) all_quarters += p.*kLocalGross[k];
    // Only the gross is compared, but the answer also decides how the year's withholding is worked
    // out below.
    const bool agree = all_quarters == Decimal(p.YTDLocalGrossUser);
    e.quarters_agree = agree;
    e.f[kQtdGross] = p.*kLocalGross[q - 1];
    e.f[kQtdTax] = p.*kLocalTax[q - 1];
    // With quarters of 100, 200, 300 and 400, a year of 1000 and quarter 2, the year column shows
    // 300 when LABOR is 0 and 1000 otherwise. If the stored year were 900, the quarters would not
    // be relied on and 900 would be shown.
    const bool summed = PRLIM.LABOR == 0 && agree;
    e.f[kYtdGross] = summed ? through(kLocalGross) : Decimal(p.YTDLocalGrossUser);
    e.f[kYtdTax] = summed ? through(kLocalTax) : Decimal(p.YTDLocalTaxUser);
    // Takes the non-taxable deductions off the gross, from the same source as the gross: the
    // stored year or the sum of quarters. Withholding is left alone, and a summed year gross of
    // zero stays zero instead of turning negative.
    if (PRLIM.INCLUDETAXDEFERRED == 0) {
        e.f[kQtdGross] -= p.*kLocalNonTax[q - 1];
        if (!summed)
            e.f[kYtdGross] -= p.YTDLocalNonTaxableDedUser;
        else if (!e.f[kYtdGross].is_zero())
            e.f[kYtdGross] -= through(kLocalNonTax);
    }
    if (month_ != 0) month_figures(e);
    return true;
}

// The paychecks of the month column, paid in the quarter's periods (one either side) and dated in
// the month, read by their check date; then their lines, each run of paychecks that follow one
// another in the column's order and in number read in one walk, and folded into the month's
// figures of their employee and locality.
void PrintLocalEndOfQuarter::read_month_lines(bool blank_locality) {
    // The lower bound is held at 0, since one below period 0 would wrap in sixteen bits. The upper
    // one is a plain int, so one above the largest period number doesn't wrap.
    const auto lowest = static_cast<std::uint16_t>(PRLIM.FPFROM > 0 ? PRLIM.FPFROM - 1 : 0);
    const int highest = PRLIM.FPTO + 1;
    const Day first_day = std::max(period().start, make_date(month_, 1, period().year));
    const Day last_day = std::min(period().end, last_day_of_month(month_, period().year));
    // What is kept of a paycheck once its view is closed: whose it is, its place in the adding
    // order, and the id that leads to its lines.
    struct MonthCheck {
        std::uint32_t employee;
        std::uint16_t paid;
        std::int64_t row;
        std::int32_t id;
    };
    std::vector<MonthCheck> dated;
    {
        std::vector<std::string> names;
        for (const std::string_view f : kMonthPaycheckFields) names.push_back("PRTR:" + std::string(f));
        // These views point into the strings of names, so they are made only after that list is
        // complete; growing it later could move the strings.
        const std::vector<std::string_view> view_names(names.begin(), names.end());
        data::View checks(Access_PRTrans());
        checks.Order(PRTR_KEYCHECKDATE);
        checks.Range({}, Value(static_cast<long long>(first_day)), Value(static_cast<long long>(last_day)));
        checks.FirstBatch(kLinesReadAtOnce);
        // If the view can't be opened the user is warned and month_sums_ stays empty: the report
        // still comes out, with zeros in the month column.
        if (checks.Fields(view_names) != Level::Benign || checks.Open() != Level::Benign) {
            data::error_manager().Warn(36);
            return;
        }
        // The rows stay in the view: only their figures are taken.
        for (const void* row = nullptr; checks.NextInView(row) == Level::Benign;) {
            const auto& check = *static_cast<const PRTransRecord*>(row);
            if (check.FPPaid >= lowest && check.FPPaid <= highest)
                dated.push_back({check.EmployeeID, check.FPPaid, checks.Position(), check.TransID});
        }
        checks.Close();
    }
    // Each employee's paychecks in paid-period order, as the employee's own key keeps them: the
    // month's figures are added in that order, each paycheck's lines in their key order.
    std::sort(dated.begin(), dated.end(), [](const MonthCheck& a, const MonthCheck& b) {
        return std::tie(a.employee, a.paid, a.row) < std::tie(b.employee, b.paid, b.row);
    });
    std::vector<std::string> names;
    for (const std::string_view f : kMonthLineFields) names.push_back("PRDET:" + std::string(f));
    const std::vector<std::string_view> view_names(names.begin(), names.end());
    data::View lines(Access_PRDetail());
    lines.Order(PRDET_KEYTRANSID);
    lines.FirstBatch(kLinesReadAtOnce);
    if (lines.Fields(view_names) != Level::Benign || lines.Open() != Level::Benign) {
        data::error_manager().Warn(36);
        return;
    }
    // The sums of the employee being read start at of_employee (an employee's paychecks follow one
    // another); most lines name the locality of the line before, whose sum is at last.
    std::size_t of_employee = 0, last = 0;
    const auto add = [&](std::uint32_t employee, std::string_view locality, const Decimal& wages,
                         double with) {
        locality = without_trailing_blanks(locality);
        // Most often no chosen locality has a blank id, and sums for lines without one would never
        // be looked up.
        if (!blank_locality && locality.empty()) return;
        // The first test covers the start, when there is no sum yet. Employee and locality must
        // both match, as the next employee's first line may name the same locality.
        if (last >= month_sums_.size() || month_sums_[last].employee != employee ||
            month_sums_[last].locality != locality) {
            // A new employee's sums begin at the end of the list. With employee 12 at 0 and 1, the
            // first line of employee 15 moves the start to 2, so the search below doesn't run
            // through the sums of others.
            if (month_sums_.size() > of_employee && month_sums_[of_employee].employee != employee)
                of_employee = month_sums_.size();
            const auto sum =
                std::find_if(month_sums_.begin() + static_cast<std::ptrdiff_t>(of_employee),
                             month_sums_.end(), [&](const MonthSum& s) { return s.locality == locality; });
            // Kept as an index because the push_back below may move the elements. When nothing was
            // found the index equals the old size, which is just where the new sum goes.
            last = static_cast<std::size_t>(sum - month_sums_.begin());
            if (sum == month_sums_.end()) month_sums_.push_back({employee, std::string(locality), {}, {}});
        }
        MonthSum& sum = month_sums_[last];
        sum.wages += wages;
        // Each line's withholding to four places, the sum kept to cents: a withholding of whole
        // cents, as most are, adds as it is.
        const Decimal withheld = Decimal::from_double(with, 4);
        const auto ten_thousandths = static_cast<std::int64_t>(withheld.mantissa());
        // 12.34 is held as 123400, divides by 100 and is added as 1234 cents. 12.346 is 123460, so
        // it goes the other way: 10.00 + 12.3460 = 22.3460, kept as 22.35. The comparison with the
        // mantissa rules out a value too large for 64 bits.
        if (withheld.scale() == 4 && ten_thousandths == withheld.mantissa() && ten_thousandths % 100 == 0)
            sum.tax += Decimal::from_scaled(ten_thousandths / 100, 2);
        else
            sum.tax = (sum.tax + withheld).rounded(2);
    };
    for (std::size_t i = 0; i < dated.size();) {
        // The end of the run of consecutive ids, a separate variable from the index the adding
        // function uses. Ids 101, 102, 103 and 107 make two reads: 101 to 103, then 107 alone.
        std::size_t last = i;
        while (last + 1 < dated.size() && dated[last + 1].id == dated[last].id + 1) ++last;
        lines.Range({}, Value(static_cast<long long>(dated[i].id)),
                    Value(static_cast<long long>(dated[last].id)));
        lines.Reset();
        for (const void* row = nullptr; lines.NextInView(row) == Level::Benign;) {
            const auto& line = *static_cast<const PRDetailRecord*>(row);
            // Within a run the ids have no gaps, so the distance from the first id is the place in
            // dated: in a run from 101, a line of paycheck 102 belongs to the entry at i + 1.
            const auto at = static_cast<std::size_t>(line.TransID - dated[i].id);
            // Keeps the index within the run. An id below the first would give a huge unsigned
            // distance, so it is tested directly too.
            if (line.TransID < dated[i].id || at > last - i) continue;
            const std::uint32_t employee = dated[i + at].employee;
            // A line can carry wages for two localities, and each is added to its own sum for the
            // same employee.
            add(employee, line.Locality.view(), line.LocWages, line.LocWith);
            add(employee, line.Locality2.view(), line.Loc2Wages, line.Loc2With);
        }
        i = last + 1;
    }
    lines.Close();
}

void PrintLocalEndOfQuarter::month_figures(LocalEntry& e) {
    // Finds the employee's first sum by halving, which works only because the sums are in employee
    // order.
    auto sum = std::lower_bound(month_sums_.begin(), month_sums_.end(), e.employee,
                                [](const MonthSum& s, std::uint32_t id) { return s.employee < id; });
    // Goes through all the employee's sums without stopping at a match, so ids that were grouped
    // apart but that text_equal takes as equal are added together.
    for (; sum != month_sums_.end() && sum->employee == e.employee; ++sum)
        if (text_equal(sum->locality, e.local_id)) {
            e.f[kMtdGross] += sum->wages;
            e.f[kMtdTax] += sum->tax;
        }
}

// Figures for a range of fiscal periods, added up from the employee's own paychecks rather than
// from the prior record. Wages are added exactly; withholding is added as double and rounded to
// cents once, at the end.
void PrintLocalEndOfQuarter::range_figures(LocalEntry& e) {
    if (!have_ytd_start_ || period().start == 0) return;
    // The paid period before the year's first.
    std::uint16_t first = 0;
    for (const GLFISCALRecord& g : fiscal_periods())
        if (g.StartDate == ytd_start_) {
            first = g.FiscalPeriod;
            break;
        }
    struct Check {
        std::int32_t id;
        Day date;
    };
    std::vector<Check> checks;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = e.employee;
    // The read starts one paid period early, or at 0, and runs one past FPTO, because a paycheck's
    // date may fall in the year though its paid period is a neighbouring one. The check date then
    // decides.
    PRTR.FPPaid = static_cast<std::uint16_t>(first > 0 ? first - 1 : 0);
    tr.Set(PRTR_KEYEMPLOYEEFPPAID, PRTR_KEYEMPLOYEEFPPAID, {1, PRLIM.FPTO + 1});
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == e.employee && PRTR.FPPaid <= PRLIM.FPTO + 1)
        checks.push_back({PRTR.TransID, PRTR.CheckDate});
    double ytd_tax = 0, qtd_tax = 0, mtd_tax = 0;
    auto& det = Access_PRDetail();
    const int start_month = month_of(period().start);
    for (const Check& c : checks) {
        // Narrows the paychecks read by paid period to those dated from the start of the year to
        // the end of the range.
        if (c.date < ytd_start_ || c.date > period().end) continue;
        det.Clear();
        PRDET.TransID = c.id;
        det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID, {1});
        while (det.Next() == Level::Benign && PRDET.TransID == c.id) {
            Decimal wages;
            double with = 0;
            if (text_equal(PRDET.Locality.view(), e.local_id)) {
                wages = PRDET.LocWages;
                with = PRDET.LocWith;
            } else if (text_equal(PRDET.Locality2.view(), e.local_id)) {
                wages = PRDET.Loc2Wages;
                with = PRDET.Loc2With;
            } else {
                continue;
            }
            // The columns are nested: a paycheck in the year counts there, one dated within the
            // range also counts in the quarter column, and one in the month the range starts in
            // counts in the month column too. For April to June that month is April.
            e.f[kYtdGross] += wages;
            ytd_tax += with;
            if (c.date >= period().start) {
                e.f[kQtdGross] += wages;
                qtd_tax += with;
                if (month_of(c.date) == start_month) {
                    e.f[kMtdGross] += wages;
                    mtd_tax += with;
                }
            }
        }
    }
    e.f[kYtdTax] = Decimal::from_double(ytd_tax, 2);
    e.f[kQtdTax] = Decimal::from_double(qtd_tax, 2);
    e.f[kMtdTax] = Decimal::from_double(mtd_tax, 2);
}

// The head must fill the four columns before the amounts. A detail row has an empty locality,
// name, ID and SSN; a totals row reaches the same place with its extra tabs.
void PrintLocalEndOfQuarter::export_figures(std::string head, const LocalSix& f) {
    for (const Decimal& d : f) head += "\t" + core::export_number(d, kLocalAmountExport);
    export_row(head);
}

// Closes the locality named by last_local_, so it has to be called before that moves on to the
// next one. It also empties the locality's totals for the next; if the locality can't be read the
// caption is just "Totals:".
void PrintLocalEndOfQuarter::print_locality_totals() {
    PRLO.LocalID = last_local_;
    local_caption_ = cut((Access_PRLocal().TryFetch(PRLO_KEYLOCALID) == Level::Benign ? PRLO.LocalName.clip()
                                                                                      : std::string()) +
                             " Totals:",
                         30);
    print_bar("?LOCALTOTALS");
    export_figures("\t\t" + clip(local_caption_) + "\t", local_totals_);
    export_row("");
    local_totals_ = {};
}

void PrintLocalEndOfQuarter::print_state(const PRStateRecord& state) {
    const std::string order = upper(PRLIM.PRINTORDER.clip());
    // State and locality come before the chosen order, because the totals are printed when the
    // locality changes and would come out in pieces if its entries were scattered.
    const auto by = [&](const LocalEntry& a, const LocalEntry& b) {
        if (a.state != b.state) return a.state < b.state;
        if (a.local_id != b.local_id) return a.local_id < b.local_id;
        if (order == "I") return a.employee < b.employee;
        if (order == "S") return a.ssn < b.ssn;
        return a.upper_name < b.upper_name;
    };
    // With any other order the entries stay as gathered. The stable sort keeps that order too
    // among entries that compare equal, such as two employees of the same name.
    if (order == "N" || order == "I" || order == "S") std::stable_sort(entries_.begin(), entries_.end(), by);
    local_totals_ = state_totals_ = {};
    err_message_.clear();
    last_local_.clear();
    bool printed = false;
    for (const LocalEntry& e : entries_) {
        clear_marker();
        std::optional<bool> agree = e.quarters_agree;
        // Entries of a fiscal period range come without an answer, as their figures weren't taken
        // from the prior record. It is read here for the comparison; without a record there is no
        // answer and no marker.
        if (!agree) {
            Access_PRPriorL().Clear();
            PRPL.EmployeeID = e.employee;
            PRPL.LocalityID = e.local_id;
            PRPL.EarningsYear = PRLIM.W2YEAR;
            if (Access_PRPriorL().TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR) == Level::Benign) {
                Decimal quarters;
                for (int k = 0; k < 4; ++k) quarters += PRPL.*kLocalGross[k];
                agree = quarters == Decimal(PRPL.YTDLocalGrossUser);
            }
        }
        if (agree && !*agree) {
            set_marker();
            err_message_ = std::string(kMarkerMessage);
        }
        // Entries without figures are passed over before the locality heading, so a locality with
        // nothing but such entries shows neither a heading nor totals.
        if (all_zero(e.f)) continue;
        shown_ = e;
        // For entries in localities A, A, B this gives heading A, two rows, totals of A, heading B
        // and a row. The totals of B are left to the code after the loop, as no further change
        // comes to close them.
        if (!printed) {
            print_bar("?LOCALITY");
            export_row(clip(e.locality));
        } else if (e.local_id != last_local_) {
            print_locality_totals();
            print_bar("?LOCALITY");
            export_row(clip(e.locality));
        }
        printed = true;
        last_local_ = e.local_id;
        print_bar("?DETAIL");
        export_figures("\t" + clip(e.name) + "\t" + std::to_string(e.employee) + "\t" +
                           core::SsnFormatted(e.ssn, core::NoSsn::Zeros),
                       e.f);
        add_to_totals(local_totals_, e.f);
        add_to_totals(state_totals_, e.f);
    }
    // Taken off again so the last entry's marker doesn't remain set for what prints next.
    clear_marker();
    if (!entries_.empty() && printed) {
        print_locality_totals();
        state_caption_ = cut(state.StateName.clip() + " Totals:", 30);
        print_bar("?TOTALS");
        export_figures("\t\t" + clip(state_caption_) + "\t", state_totals_);
        export_row("");
        // Comes after the state's totals and before the page break, so the explanation of the
        // marker stands at the end of that state's own pages.
        print("?ERR:2");
        err_message_.clear();
        print("?PAGEBREAK");
    }
    local_totals_ = state_totals_ = {};
}

// Gives the list of fields the run takes of a file, by the file's name, and an empty span for a
// name not listed. The spans stay valid, since the lists are constants that last as long as the
// program.
std::span<const std::string_view> LocalEndOfQuarterFieldsRead(std::string_view file) {
    if (file == "PRTrans") return kMonthPaycheckFields;
    if (file == "PRDetail") return kMonthLineFields;
    if (file == "PREmp") return kLocalEmployeeFields;
    if (file == "PRPriorL") return kLocalPriorFields;
    if (file == "PREmpL") return kLocalAssignmentFields;
    return {};
}

Value PrintLocalEndOfQuarterEntry(std::span<const Value> args) {
    return run_quarter_end_report<PrintLocalEndOfQuarter>(args);
}

}  // namespace qal::reports::quarterly
