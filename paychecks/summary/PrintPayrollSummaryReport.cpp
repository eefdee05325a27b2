#include "paychecks/summary/PrintPayrollSummaryReport.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "paychecks/summary/PayrollSummaryTables.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRWC.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::paychecks::summary {

namespace {

using report::Align;
using report::Mils;

constexpr Mils kLine = 170;
constexpr Mils kText = 160;
// A date column's heading centred over its dates ("12/23/26"), clear of "Period End" before it.
constexpr Mils kPaidX = 1812, kDateW = 360;
// The summary format's amounts: right of a description as long as a class code's line builds it.
constexpr Mils kSummaryAmountX = 3333;
constexpr Mils kGridLeft = 2400;
constexpr Mils kGridStep = 500;

// Export cells: amounts "n-18.2b" and dates "d01b", left-justified, nothing for zero.
std::string cell(const Decimal& d) {
    return core::export_number(d, "@n-18.2b");
}
std::string cell(Day d) {
    return clip(left_justify(format_date(d, "@d01b")));
}
// A 20-character locality, as the export shows it (not clipped).
std::string padded20(const std::string& s) {
    std::string out = cut(s, 20);
    out.resize(20, ' ');
    return out;
}
std::string journal_cell(std::int32_t journal) {
    return std::to_string(journal);
}

std::string period_label(std::uint16_t period) {
    auto& f = Access_GLFISCAL();
    f.Clear();
    GLF.FiscalPeriod = period;
    if (f.TryFetch(GLF_KEYFISCALPERIODDOWN) != data::Level::Benign) return std::to_string(period);
    return cut(GLF.Description.clip(), 5);
}

std::string limit_date(Day d) {
    return clip(format_date(d, "@d01"));
}

// The heading over a group of federal columns: its control's name.
std::string group_name(std::string_view group) {
    std::string out;
    for (const char c : group)
        if (c != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::vector<std::string> payroll_summary_limit_lines() {
    std::vector<std::string> lines;
    lines.emplace_back("Payroll > Reports > Payroll Summary Report");
    lines.push_back("Report Title: " + PRLIM.ReportTitle.str());
    const auto range = [&](const char* one, const char* many, const std::string& from, const std::string& to,
                           bool same) { lines.push_back(same ? one + from : many + from + " TO " + to); };
    if (PRLIM.SELECTEDDATES == 1)
        range("Pay Period End Date: ", "Pay Period End Dates: ", limit_date(PRLIM.DATEFROM),
              limit_date(PRLIM.DATETO), PRLIM.DATEFROM == PRLIM.DATETO);
    if (PRLIM.SELECTEDCHECKDATES == 1)
        range("Paid Date: ", "Paid Dates: ", limit_date(PRLIM.CHECKDATEFROM), limit_date(PRLIM.CHECKDATETO),
              PRLIM.CHECKDATEFROM == PRLIM.CHECKDATETO);
    if (PRLIM.SELECTEDFP == 1)
        range("Fiscal Period Posted: ", "Fiscal Periods Posted: ", clip(period_label(PRLIM.FPFROM)),
              period_label(PRLIM.FPTO), PRLIM.FPFROM == PRLIM.FPTO);
    if (PRLIM.SELECTEDREF == 1) {
        const auto from = static_cast<std::uint16_t>(Decimal(PRLIM.REFFROM).to_int64());
        const auto to = static_cast<std::uint16_t>(Decimal(PRLIM.REFTO).to_int64());
        range("Fiscal Period Paid: ", "Fiscal Periods Paid: ", clip(period_label(from)), period_label(to),
              Decimal(PRLIM.REFFROM) == Decimal(PRLIM.REFTO));
    }
    return lines;
}

void prime_payroll_summary_definition() {
    PRLIM.Report = kPayrollSummaryFamily.report;
    for (std::uint8_t PRLimitsRecord::*section :
         {&PRLimitsRecord::INCLUDESTATESSUMMARY, &PRLimitsRecord::INCLUDEDEDUCTIONSUMMARY,
          &PRLimitsRecord::DEFERREDCOMPENSATION, &PRLimitsRecord::SELECTEDWCID,
          &PRLimitsRecord::SELECTEDCERTID, &PRLimitsRecord::INCLUDEUNIONFRINGES,
          &PRLimitsRecord::INCLUDELOCALITYSUMMARY})
        PRLIM.*section = 1;
}

class PrintPayrollSummaryReport final : public core::ReportRun {
  public:
    PrintPayrollSummaryReport() : ReportRun("PrintPayrollSummaryReport") {}

  protected:
    report::ReportLayout layout() override;
    void open_files() override {
        for_files([](data::RelationManager& f) { f.Open(); });
    }
    void close_files() override {
        for_files([](data::RelationManager& f) { f.Close(); });
    }
    core::IdHandover definition_handover() const override { return core::IdHandover::DecimalVariable; }
    std::string report_title() override { return std::string(kPayrollSummaryTitle); }
    std::vector<std::string> export_headings() override;
    void add_limits() override {
        for (const std::string& l : payroll_summary_limit_lines()) add_limit_line(l);
    }
    void scan() override;
    std::int64_t primary_records() override { return Access_PREmp().Records(); }

  private:
    template <class F>
    static void for_files(F f) {
        for (auto* r : {&Relate_GLFISCAL(), &Relate_PRTrans(), &Relate_PRTDed(), &Relate_PRDed(),
                        &Relate_PRDetail(), &Relate_PRWC(), &Relate_PRLiab(), &Relate_PREmp()})
            f(*r);
    }
    void start_definition();
    void print_federal();
    void print_states();
    void print_localities();
    void print_grid(const Grid& g, bool exported);
    void print_class_grid(Grid g, const std::string& kind);
    // A section's heading kept with its first row, and standing over its rows again on the page
    // they continue on, until the section ends.
    void open_section(const char* heading);
    void end_section() { report().continue_under(nullptr); }
    void print_summary_lines();
    void grid_header(const Grid& g, int block, const std::string& title);
    void export_grid(const Grid& g);
    void blank(bool exported);
    Mils scaled(Mils w) const { return landscape_ ? w * 13 / 10 : w; }

    std::optional<PayrollSummary> tables_;
    bool landscape_ = false;
    bool summary_format_ = false;
    // What the bound controls show while a band prints.
    const JournalLine* journal_ = nullptr;
    const StateLine* state_ = nullptr;
    std::string total_state_;
    const StateTotal* state_total_ = nullptr;
    const LocalLine* local_ = nullptr;
    std::string total_locality_;
    Decimal local_total_;
    std::string grid_title_;
    std::vector<std::string> grid_headings_;
    const Grid::Row* grid_row_ = nullptr;
    std::vector<Decimal> grid_totals_;
    std::string grid_total_label_;
    int block_ = 0;
    int per_block_ = kGridColumns;  // grid columns that fit across the page
    const SummaryLine* summary_line_ = nullptr;
    std::string summary_total_label_;
    Decimal summary_total_;
};

report::ReportLayout PrintPayrollSummaryReport::layout() {
    report::ReportLayout l;
    l.font = {"Arial Narrow", 8, report::kBlack, 0};
    add_standard_bands(l);
    report::Band& header = *l.band("?HEADER");
    // Federal headings, "Social Security" and "Medicare" over their two columns.
    header.string("?FEDHEADER:JOURNALNO", {10, 760, 500, kText}, "Journal No");
    header.string("?FEDHEADER:PERIODEND", {531, 760, 450, kText}, "Period End");
    header.string("?FEDHEADER:PAID", {1000, 760, kDateW, kText}, "Paid").aligned(Align::Center);
    for (const FederalColumn& c : kFederalColumns)
        header.string(std::string("?FEDHEADER:") + c.name, {c.x, 760, c.width, kText}, c.heading)
            .aligned(Align::Right);
    // A group's heading spans its columns.
    for (std::size_t i = 0; i < kFederalAmounts;) {
        const FederalColumn& first = kFederalColumns[i];
        std::size_t end = i + 1;
        while (end < kFederalAmounts && kFederalColumns[end].group == std::string_view(first.group)) ++end;
        const FederalColumn& last = kFederalColumns[end - 1];
        i = end;
        if (*first.group == '\0') continue;
        header
            .string("?FEDHEADER:" + group_name(first.group),
                    {first.x, 640, last.x + last.width - first.x, kText}, first.group)
            .aligned(Align::Center);
    }
    header.string("?SUMMARYHEADER:CATEGORY", {0, 760, 1000, kText}, "Category").hide = true;
    header.string("?SUMMARYHEADER:AMOUNT", {kSummaryAmountX + 500, 760, 600, kText}, "Amount").hide = true;
    header.line("?HEADERRULE", {0, 930, 7500, 0});

    report::Band& fed = l.detail("?FEDERALDETAIL", kLine);
    fed.field("?PPQ:JOURNALNO", {10, 0, 500, kText}, "@n_8", [this] { return Value(journal_->journal); });
    fed.field("?PPQ:PERIODENDDATE", {531, 0, 450, kText}, "@d01b",
              [this] { return Value(journal_->period_end); });
    fed.field("?PPQ:DATEPAID", {1000, 0, 450, kText}, "@d01b", [this] { return Value(journal_->paid); });
    report::Band& fed_total = l.detail("?FEDERALTOTAL", kLine + 60);
    fed_total.line("?FEDTOTALRULE", {1333, 20, 6042, 0});
    for (std::size_t i = 0; i < kFederalAmounts; ++i) {
        const FederalColumn& c = kFederalColumns[i];
        // A journal's and a year's figures run to millions: a smaller face keeps them in the columns.
        fed.field(std::string("?PPQ:") + c.name, {c.x, 0, c.width, kText}, c.picture,
                  [this, i] { return Value(journal_->amounts[i]); })
            .aligned(Align::Right)
            .with_font({"Arial Narrow", 7, report::kBlack, 0});
        fed_total
            .field(std::string("?TOTAL") + c.name, {c.x, 60, c.width, kText}, c.picture,
                   [this, i] { return Value(tables_->federal_totals()[i]); })
            .aligned(Align::Right)
            .with_font({"Arial Narrow", 7, report::kBlack, 0});
    }

    report::Band& sh = l.detail("?STATEHEADER", 2 * kLine + 40);
    sh.string("?STATEINFO", {0, 0, 1200, kText}, "State Information");
    // An amount's heading stands right-set over its right-set figures.
    const struct {
        const char* text;
        Mils x, w;
        Align align = Align::Left;
    } kStateHeadings[] = {{"Journal No", 823, 500},
                          {"Period End", 1344, 450},
                          {"Paid", kPaidX, kDateW, Align::Center},
                          {"State", 2458, 300},
                          {"State Tax", 2760, 600, Align::Right},
                          {"Employer SUTA", 3525, 700, Align::Right},
                          {"Employee SUTA", 4285, 700, Align::Right},
                          {"Disability Ins", 5046, 700, Align::Right}};
    for (const auto& h : kStateHeadings)
        sh.string(std::string("?STATEHEADING:") + h.text, {h.x, kLine, h.w, kText}, h.text).aligned(h.align);
    sh.line("?STATEHEADERRULE", {823, 2 * kLine + 10, 5023, 0});
    report::Band& sd = l.detail("?STATEDETAIL", kLine);
    sd.field("?SQ:JOURNALNO", {823, 0, 500, kText}, "@n_8", [this] { return Value(state_->journal); });
    sd.field("?SQ:PERIODENDDATE", {1344, 0, 450, kText}, "@d01b",
             [this] { return Value(state_->period_end); });
    sd.field("?SQ:DATEPAID", {1812, 0, 450, kText}, "@d01b", [this] { return Value(state_->paid); });
    sd.field("?SQ:STATEID", {2458, 0, 300, kText}, "@s2", [this] { return Value(state_->state); });
    report::Band& st = l.detail("?STATETOTAL", kLine + 40);
    st.string("?STATETOTALSFOR", {1990, 0, 450, kText}, "Totals for");
    st.field("?STQ:STATEID", {2458, 0, 300, kText}, "@s2", [this] { return Value(total_state_); });
    const struct {
        const char* name;
        Mils x;
        Decimal StateLine::*line;
        Decimal StateTotal::*total;
    } kStateAmounts[] = {{"STATETAX", 2760, &StateLine::tax, &StateTotal::tax},
                         {"STATEUNEMPACCRUED", 3625, &StateLine::suta_employer, &StateTotal::suta_employer},
                         {"STATEUNEMPDEDUCTED", 4385, &StateLine::suta_employee, &StateTotal::suta_employee},
                         {"SDI", 5146, &StateLine::sdi, &StateTotal::sdi}};
    for (const auto& a : kStateAmounts) {
        sd.field(std::string("?SQ:") + a.name, {a.x, 0, 600, kText}, "@n-11.2b", [this, m = a.line] {
              return Value(state_->*m);
          }).aligned(Align::Right);
        st.field(std::string("?STQ:") + a.name, {a.x, 0, 600, kText}, "@n-11.2b", [this, m = a.total] {
              return Value(state_total_->*m);
          }).aligned(Align::Right);
    }
    st.line("?STATETOTALRULE", {823, kLine + 20, 5023, 0});

    report::Band& lh = l.detail("?LOCHEADER", 2 * kLine + 40);
    lh.string("?LOCALINFO", {0, 0, 1200, kText}, "Local Information");
    const struct {
        const char* text;
        Mils x, w;
        Align align = Align::Left;
    } kLocalHeadings[] = {{"Journal No", 823, 500},
                          {"Period End", 1344, 450},
                          {"Paid", kPaidX, kDateW, Align::Center},
                          {"Locality", 2406, 400},
                          {"Local Tax", 2760, 600, Align::Right}};
    for (const auto& h : kLocalHeadings)
        lh.string(std::string("?LOCHEADING:") + h.text, {h.x, kLine, h.w, kText}, h.text).aligned(h.align);
    lh.line("?LOCHEADERRULE", {823, 2 * kLine + 10, 2537, 0});
    report::Band& ld = l.detail("?LOCDETAIL", kLine);
    ld.field("?LQ:JOURNALNO", {823, 0, 500, kText}, "@n_8", [this] { return Value(local_->journal); });
    ld.field("?LQ:PERIODENDDATE", {1344, 0, 450, kText}, "@d01b",
             [this] { return Value(local_->period_end); });
    ld.field("?LQ:DATEPAID", {1812, 0, 450, kText}, "@d01b", [this] { return Value(local_->paid); });
    ld.field("?LQ:LOCALITY", {2406, 0, 350, kText}, "@s5", [this] { return Value(local_->locality); });
    ld.field("?LQ:LOCALTAX", {2760, 0, 600, kText}, "@n-11.2b", [this] {
          return Value(local_->tax);
      }).aligned(Align::Right);
    report::Band& lt = l.detail("?LOCTOTAL", kLine + 40);
    lt.string("?LOCTOTALFOR", {1990, 0, 400, kText}, "Total for");
    lt.field("?LTQ:LOCALITY", {2406, 0, 350, kText}, "@s5", [this] { return Value(total_locality_); });
    lt.field("?LTQ:LOCALTAX", {2760, 0, 600, kText}, "@n-11.2b", [this] {
          return Value(local_total_);
      }).aligned(Align::Right);
    lt.line("?LOCTOTALRULE", {823, kLine + 20, 2537, 0});

    report::Band& dh = l.detail("?DEDHEADER", 2 * kLine + 40);
    dh.field("?DEDUCTIONTITLESTRING", {0, 0, 2000, kText}, "@s40", [this] { return Value(grid_title_); });
    dh.string("?DEDHEADING:JOURNALNO", {823, kLine, 500, kText}, "Journal No");
    dh.string("?DEDHEADING:PERIODEND", {1344, kLine, 450, kText}, "Period End");
    dh.string("?DEDHEADING:PAID", {kPaidX, kLine, kDateW, kText}, "Paid").aligned(Align::Center);
    dh.line("?DEDHEADERLINE", {800, 2 * kLine + 10, 1600, 0});
    report::Band& dd = l.detail("?DEDDETAIL", kLine);
    dd.field("?DPQ:JOURNALNO", {823, 0, 500, kText}, "@n_8", [this] { return Value(grid_row_->journal); });
    dd.field("?DPQ:PERIODENDDATE", {1344, 0, 450, kText}, "@d01b",
             [this] { return Value(grid_row_->period_end); });
    dd.field("?DPQ:DATEPAID", {1812, 0, 450, kText}, "@d01b", [this] { return Value(grid_row_->paid); });
    report::Band& dt = l.detail("?DEDTOTAL", kLine + 40);
    dt.line("?DEDTOTALLINE", {kGridLeft, 10, 0, 0});
    dt.field("?DEDTOTALSTRING", {1687, 40, 700, kText}, "@s20", [this] { return Value(grid_total_label_); });
    for (int k = 0; k < kGridColumns; ++k) {
        const Mils x = kGridLeft + k * kGridStep;
        const std::string n = std::to_string(k + 1);
        // No padding picture: a right-set heading ends where its figures end (cut to 12 already).
        dh.field("?DEDUCTIONHEADERSTRING_" + n, {x, kLine, 594, kText}, "", [this, k] {
              const auto c = static_cast<std::size_t>(block_ * per_block_ + k);
              return Value(c < grid_headings_.size() ? grid_headings_[c] : std::string());
          }).aligned(Align::Right);
        dd.field("?DPQ:AMOUNT" + n, {x, 0, 594, kText}, "@n-11.2b", [this, k] {
              const auto c = static_cast<std::size_t>(block_ * per_block_ + k);
              return Value(c < grid_row_->amounts.size() ? grid_row_->amounts[c] : Decimal{});
          }).aligned(Align::Right);
        dt.field("?DEDUCTIONTOTAL_" + n, {x, 40, 594, kText}, "@n-11.2b", [this, k] {
              const auto c = static_cast<std::size_t>(block_ * per_block_ + k);
              return Value(c < grid_totals_.size() ? grid_totals_[c] : Decimal{});
          }).aligned(Align::Right);
    }
    // Bands kept for union fringes: nothing fills them and they never print.
    for (const char* b : {"?FRINGEHEADER", "?FRINGEDETAIL", "?FRINGETOTAL"}) l.detail(b, 0).hide = true;

    report::Band& item = l.detail("?SUMMARYLINEITEM", kLine);
    item.field("?LSQ:DESCRIPTION", {0, 0, kSummaryAmountX - 33, kText}, "@s60",
               [this] { return Value(summary_line_->description); });
    item.field("?LSQ:AMOUNT", {kSummaryAmountX, 0, 1100, kText}, "@n-21.2",
               [this] { return Value(summary_line_->amount); })
        .aligned(Align::Right);
    report::Band& total = l.detail("?SUMMARYTOTAL", kLine + 40);
    total.field("?SUMMARYTOTALDESCRIPTION", {0, 0, kSummaryAmountX - 33, kText}, "@s40",
                [this] { return Value(summary_total_label_); });
    total
        .field("?SUMMARYTOTALAMOUNT", {kSummaryAmountX, 0, 1100, kText}, "@n-21.2",
               [this] { return Value(summary_total_); })
        .aligned(Align::Right);
    total.line("?SUMMARYTOTALRULE", {0, kLine + 10, kSummaryAmountX + 1100, 0});
    l.detail("?BLANKLINE", kLine);
    return l;
}

std::vector<std::string> PrintPayrollSummaryReport::export_headings() {
    if (PRLIM.GENERAL == 1) return {"Category\t\t\t\tAmount"};
    std::string cells = "Journal No\tPeriod End\tPaid", over = "\t\t";
    for (std::size_t i = 0; i < kFederalAmounts; ++i) {
        const FederalColumn& c = kFederalColumns[i];
        cells += std::string("\t") + c.heading;
        const bool starts = i == 0 || kFederalColumns[i - 1].group != std::string_view(c.group);
        over += std::string("\t") + (starts ? c.group : "");
    }
    over.erase(over.find_last_not_of('\t') + 1);
    return {over, cells};
}

void PrintPayrollSummaryReport::start_definition() {
    landscape_ = PRLIM.ORIENTATION == "L";
    summary_format_ = PRLIM.GENERAL == 1;
    report().for_each_control([this](report::Control& c) {
        if (c.name.starts_with("?FEDHEADER:")) c.hide = summary_format_;
        if (c.name.starts_with("?SUMMARYHEADER:")) c.hide = !summary_format_;
    });
    // The grids show as many of their twenty columns as the page is wide; the rest follow in
    // further blocks.
    const Mils width = report().layout().body.w;
    per_block_ = 0;
    for (int k = 1; k <= kGridColumns; ++k) {
        const std::string n = std::to_string(k);
        const report::Control* c = report().control("?DEDUCTIONHEADERSTRING_" + n);
        const bool fits = c && c->at.x + c->at.w <= width;
        if (fits && per_block_ == k - 1) per_block_ = k;
        for (const std::string& name :
             {"?DEDUCTIONHEADERSTRING_" + n, "?DPQ:AMOUNT" + n, "?DEDUCTIONTOTAL_" + n})
            if (report::Control* x = report().control(name)) x->hide = k > per_block_;
    }
    per_block_ = std::max(per_block_, 1);
}

void PrintPayrollSummaryReport::blank(bool exported) {
    print("?BLANKLINE");
    if (exported) export_row("");
}

void PrintPayrollSummaryReport::scan() {
    start_definition();
    tables_.emplace(SummaryChoices::from_definition());
    PayrollSummary& t = *tables_;
    t.gather();
    const SummaryChoices c = SummaryChoices::from_definition();
    if (t.any_selected()) {
        t.make_federal_summary();
        print_federal();
        if (c.states) {
            t.make_states();
            if (!summary_format_) print_states();
        }
        if (c.localities) {
            t.make_localities();
            if (!summary_format_) print_localities();
        }
        if (c.deductions) {
            const Grid g = t.make_deduction_grid();
            if (!summary_format_) print_grid(g, true);
        }
        if (c.accruals) {
            const Grid g = t.make_accrual_grid();
            if (!summary_format_) print_grid(g, false);
        }
        if (c.workers_comp) {
            Grid g = t.make_class_code_grid(false);
            if (!summary_format_) print_class_grid(std::move(g), " Workers Comp");
        }
        if (c.liability) {
            Grid g = t.make_class_code_grid(true);
            if (!summary_format_) print_class_grid(std::move(g), " Gen Liab");
        }
    }
    if (summary_format_) print_summary_lines();
}

void PrintPayrollSummaryReport::print_federal() {
    const auto& journals = tables_->journals();
    if (!summary_format_) {
        for (const JournalLine& j : journals) {
            journal_ = &j;
            print("?FEDERALDETAIL");
            std::vector<std::string> cells{journal_cell(j.journal), cell(j.period_end), cell(j.paid)};
            for (const Decimal& a : j.amounts) cells.push_back(cell(a));
            export_cells(cells);
        }
        if (journals.size() >= 2) {
            print("?FEDERALTOTAL");
            std::vector<std::string> cells{"", "", "Totals:"};
            for (const Decimal& a : tables_->federal_totals()) cells.push_back(cell(a));
            export_cells(cells);
        }
    }
    blank(true);
    if (report::Control* shading = report().control("?HEADERSHADING")) shading->hide = true;
}

void PrintPayrollSummaryReport::open_section(const char* heading) {
    report::Band* band = report().band(heading);
    if (band) report().keep_room(band->at.h + kLine);
    print(heading);
    report().continue_under(band);
}

void PrintPayrollSummaryReport::print_states() {
    const auto& states = tables_->state_list();
    bool first = true;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::vector<const StateLine*> lines = tables_->state_lines(states[i]);
        for (const StateLine* s : lines) {
            if (first) {
                open_section("?STATEHEADER");
                export_cells(std::vector<std::string>{"State Information", "", "Journal No", "Period End",
                                                      "Paid", "State", "State Tax", "Employer SUTA",
                                                      "Employee SUTA", "Disability Ins"});
                first = false;
            }
            state_ = s;
            print("?STATEDETAIL");
            export_cells(std::vector<std::string>{
                "", "", journal_cell(s->journal), cell(s->period_end), cell(s->paid), s->state, cell(s->tax),
                cell(s->suta_employer), cell(s->suta_employee), cell(s->sdi)});
        }
        if (lines.size() >= 2) {
            total_state_ = states[i];
            state_total_ = &tables_->state_total(states[i]);
            print("?STATETOTAL");
            export_cells(std::vector<std::string>{"", "", "", "", "Totals for " + states[i], "",
                                                  cell(state_total_->tax), cell(state_total_->suta_employer),
                                                  cell(state_total_->suta_employee),
                                                  cell(state_total_->sdi)});
            if (i + 1 == states.size()) end_section();
            blank(true);
        } else if (lines.size() == 1 && i + 1 == states.size()) {
            end_section();
            blank(true);
        }
    }
    end_section();
}

void PrintPayrollSummaryReport::print_localities() {
    const auto& localities = tables_->locality_list();
    bool first = true;
    for (std::size_t i = 0; i < localities.size(); ++i) {
        const std::string& name = localities[i];
        const std::vector<const LocalLine*> lines = tables_->local_lines(name);
        for (const LocalLine* l : lines) {
            if (first) {
                open_section("?LOCHEADER");
                export_cells(std::vector<std::string>{"Local Information", "", "Journal No", "Period End",
                                                      "Paid", "Locality", "Local Tax"});
                first = false;
            }
            local_ = l;
            print("?LOCDETAIL");
            export_cells(std::vector<std::string>{"", "", journal_cell(l->journal), cell(l->period_end),
                                                  cell(l->paid), padded20(l->locality), cell(l->tax)});
        }
        if (lines.size() >= 2) {
            total_locality_ = name;
            local_total_ = tables_->local_total(name);
            print("?LOCTOTAL");
            export_cells(std::vector<std::string>{"", "", "", "", "Totals for " + padded20(name), "",
                                                  cell(local_total_)});
            if (i + 1 == localities.size()) end_section();
            blank(false);
        } else {
            if (i + 1 == localities.size()) end_section();
            blank(true);
            if (lines.size() == 1 && i + 1 == localities.size()) blank(true);
        }
    }
    end_section();
}

void PrintPayrollSummaryReport::grid_header(const Grid& g, int block, const std::string& title) {
    block_ = block;
    grid_title_ = title;
    const int shown = std::clamp(g.columns() - block * per_block_, 0, per_block_);
    if (report::Control* rule = report().control("?DEDHEADERLINE"))
        rule->at.w = scaled(1600 + kGridStep * shown);
    if (report::Control* rule = report().control("?DEDTOTALLINE")) rule->at.w = scaled(kGridStep * shown);
    open_section("?DEDHEADER");
}

void PrintPayrollSummaryReport::export_grid(const Grid& g) {
    // Twenty amounts a row, further columns in further blocks of rows.
    const int blocks = std::max(1, (g.columns() + kGridColumns - 1) / kGridColumns);
    const auto amounts = [&](std::vector<std::string> cells, const std::vector<Decimal>& values, int b) {
        for (int k = 0; k < kGridColumns; ++k) {
            const auto c = static_cast<std::size_t>(b * kGridColumns + k);
            cells.push_back(c < values.size() ? cell(values[c]) : std::string());
        }
        export_cells(cells);
    };
    for (int b = 0; b < blocks; ++b) {
        std::vector<std::string> head{g.title, "", "Journal No", "Period End", "Paid"};
        for (int k = 0; k < kGridColumns; ++k) {
            const auto c = static_cast<std::size_t>(b * kGridColumns + k);
            head.push_back(c < g.headings.size() ? clip(g.headings[c]) : std::string());
        }
        export_cells(head);
        for (const Grid::Row& r : g.rows)
            amounts({"", "", journal_cell(r.journal), cell(r.period_end), cell(r.paid)}, r.amounts, b);
        if (g.rows.size() >= 2) amounts({"", "", "", "", "Totals:"}, g.totals, b);
        export_row("");
    }
}

void PrintPayrollSummaryReport::print_grid(const Grid& g, bool exported) {
    if (g.rows.empty()) return;
    grid_headings_ = g.headings;
    grid_totals_ = g.totals;
    grid_total_label_.clear();
    // Columns past those the page holds continue in further blocks under the same rules.
    const int blocks = std::max(1, (g.columns() + per_block_ - 1) / per_block_);
    for (int b = 0; b < blocks; ++b) {
        grid_header(g, b, g.title);
        for (const Grid::Row& r : g.rows) {
            grid_row_ = &r;
            print("?DEDDETAIL");
        }
        if (g.rows.size() >= 2) print("?DEDTOTAL");
        end_section();
        print("?BLANKLINE");
    }
    if (exported) export_grid(g);
}

void PrintPayrollSummaryReport::print_class_grid(Grid g, const std::string& kind) {
    if (g.rows.empty()) return;
    std::stable_sort(g.rows.begin(), g.rows.end(), [](const Grid::Row& a, const Grid::Row& b) {
        return std::tie(a.state, a.journal) < std::tie(b.state, b.journal);
    });
    grid_headings_ = g.headings;
    const int blocks = std::max(1, (g.columns() + per_block_ - 1) / per_block_);
    for (int b = 0; b < blocks; ++b) {
        std::string state = g.rows.front().state;
        grid_header(g, b, state + kind);
        grid_totals_.assign(g.headings.size(), Decimal{});
        int count = 0;
        const auto state_total = [&] {
            if (count < 2) return;
            grid_total_label_ = "Totals for " + state;
            print("?DEDTOTAL");
        };
        for (const Grid::Row& r : g.rows) {
            if (r.state != state) {
                state_total();
                end_section();
                state = r.state;
                print("?BLANKLINE");
                grid_header(g, b, state + kind);
                count = 0;
                grid_totals_.assign(g.headings.size(), Decimal{});
            }
            grid_row_ = &r;
            print("?DEDDETAIL");
            ++count;
            for (std::size_t c = 0; c < r.amounts.size(); ++c) grid_totals_[c] += r.amounts[c];
        }
        state_total();
        end_section();
        print("?BLANKLINE");
    }
}

void PrintPayrollSummaryReport::print_summary_lines() {
    std::string current;
    summary_total_ = Decimal{};
    const auto subtotal = [&] {
        summary_total_label_ = clip(current) + " Total:";
        print("?SUMMARYTOTAL");
        export_cells(std::vector<std::string>{"", clip(summary_total_label_), "", "", cell(summary_total_)});
    };
    for (const SummaryLine& s : tables_->summary_lines()) {
        if (s.category != current) {
            if (!current.empty()) {
                subtotal();
                blank(true);
            }
            summary_total_ = Decimal{};
            current = s.category;
        }
        summary_line_ = &s;
        print("?SUMMARYLINEITEM");
        export_cells(std::vector<std::string>{clip(s.description), "", "", "", cell(s.amount)});
        summary_total_ += s.amount;
    }
    subtotal();
}

namespace {

Value PrintPayrollSummaryReportEntry(std::span<const Value>) {
    // The family has no server: the report names its own PDF.
    PDFFILENAME = core::report_pdf_file(kPayrollSummaryPdf);
    PrintPayrollSummaryReport run;
    return Value(run.run());
}

}  // namespace

QALPR_PROCEDURE(PrintPayrollSummaryReport, Report, "", &PrintPayrollSummaryReportEntry);

}  // namespace qal::paychecks::summary
