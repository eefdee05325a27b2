// The audit by employee in columns: weeks, thirteen to a group, or calendar months, twelve to a
// group; per class code and state each employee's regular, overtime and total hours, gross and
// class gross by column with the row's total, subtotals of the class and state and grand totals.
// A longer period prints one group after the other; every line lands in the column of its own
// week or month, in one group only, so the groups add up to the whole period.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>

#include "core/ExportNumber.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/picture.h"
#include "reports/compliance/glaudit/AuditRun.h"

namespace qal::reports::compliance::glaudit {

namespace {

using report::Align;
using report::Mils;

constexpr std::size_t kMaxSlots = 13;
constexpr std::size_t kMeasures = 5;
enum : std::size_t { kEmReg, kEmOvt, kEmHours, kEmGross, kEmWages };

// One measure of a row: its columns and total.
using Slots = std::array<Decimal, kMaxSlots>;
struct ColumnFigures {
    std::array<Slots, kMeasures> cell{};
    std::array<Decimal, kMeasures> total{};
};

struct Measure {
    const char* band;       // row band suffix
    const char* label;      // printed
    const char* sub_label;  // subtotal and grand label
    const char* export_label;
};
constexpr Measure kMeasureRows[kMeasures] = {
    {"REG", "Regular Hours:", "Total Reg Hours:", "Regular Hours:"},
    {"OVT", "Overtime Hours:", "Total Ovt Hours:", "Overtime Hours:"},
    {"HOURS", "Total Hours:", "Total Hours:", "Total Hours:"},
    {"GROSS", "Total Gross:", "Total Gross:", "Total Gross:"},
    {"WCGROSS", "W.Comp Gross:", "W.Comp Gross:", "W Comp Gross:"},
};

class AuditEmployeeReport final : public AuditRun {
  public:
    using AuditRun::AuditRun;

  protected:
    report::ReportLayout layout() override;
    std::string report_title() override { return audit_title("Employee"); }
    bool export_heading_rows() const override { return false; }  // each group writes its own
    void scan() override;

  private:
    std::size_t slots() const { return rules_.monthly ? 12 : 13; }
    void column_dates(const AuditSelection& sel);
    std::optional<std::size_t> slot_of(Day d, std::size_t group) const;
    void read_lines(const AuditSelection& sel);
    void print_group(std::size_t group, const AuditSelection& sel);
    void print_measures(const char* level, const ColumnFigures& f, bool separate);
    void export_measure(const std::string& label, const Slots& cells, const Decimal& total);

    std::vector<Day> columns_;
    // Rows by class code, state and employee: an employee of one class in two states is a row
    // under each state with that state's figures. The lines are read once for every group, each
    // added to its row's figures of its date.
    using DayFigures = std::array<Decimal, kMeasures>;
    struct Row {
        std::string sort;
        ColumnFigures f;
        std::map<Day, DayFigures> days;
        DayFigures* last = nullptr;  // the figures of the date last added to
        Day last_day = 0;
    };
    using RowKey = std::tuple<std::string, std::string, std::uint32_t>;
    std::map<std::pair<std::string, std::string>, bool> classes_;  // class key, state
    std::map<RowKey, Row> rows_;
    // What the bands show.
    std::array<Day, kMaxSlots> shown_dates_{};
    // The figure cells of each column: a group's columns past its last heading stay blank.
    std::array<std::vector<std::string>, kMaxSlots> column_cells_{};
    const ColumnFigures* shown_ = nullptr;
    std::string class_text_, subtotal_text_, name_number_;
    std::string period_caption_;
};

report::ReportLayout AuditEmployeeReport::layout() {
    report::ReportLayout l;
    l.font.name = "Arial Narrow";
    l.font.size = 7;
    add_standard_bands(l);
    constexpr Mils kLine = 150, kLabel = 900, kCell = 470;
    const std::size_t n = slots();
    report::Band& head = *l.band("?HEADER");
    head.string("?H:NAME", {0, 760, 900, kLine}, "Employee Name");
    head.field("?PERIODSTRING", {0, 900, 900, kLine}, "@s20", [this] { return Value(period_caption_); });
    for (std::size_t i = 0; i < n; ++i)
        head.field("?WK" + std::to_string(i + 1),
                   {static_cast<Mils>(kLabel + i * kCell), 900, kCell - 20, kLine},
                   rules_.monthly ? "@d01" : "@d01b", [this, i] { return Value(shown_dates_[i]); })
            .aligned(Align::Right);
    head.string("?H:TOTAL", {static_cast<Mils>(kLabel + n * kCell), 900, kCell, kLine}, "Total")
        .aligned(Align::Right);
    head.line("?H:RULE", {0, 1070, static_cast<Mils>(kLabel + (n + 1) * kCell), 0});
    l.detail("?CRAFT", kLine + 30)
        .field("?WCIDDESC", {0, 15, 6000, kLine}, "@s100", [this] { return Value(class_text_); })
        .with_font({"Arial Narrow", 8, report::kBlack, report::FONT_BOLD});
    l.detail("?EMPLOYEE", kLine).field("?NAMENUMBER", {0, 0, 3000, kLine}, "@s40", [this] {
        return Value(name_number_);
    });
    // Row, subtotal and grand bands of each measure; a gross of any of them too wide for its cells
    // takes the expanded band of the same figures.
    struct Level {
        const char* prefix;
        const char* cell_picture;
        const char* total_picture;
        bool sub_label;
    };
    static constexpr Level kLevels[] = {
        {"?TRANS", "@n-13.2B", "@n-13.2B", false}, {"?SUB", "@n-13.2B", "@n-13.2", true},
        {"?GRAND", "@n-13.2", "@n-13.2", true},    {"?TRANSX", "@n-15.2B", "@n-15.2B", false},
        {"?SUBX", "@n-15.2B", "@n-15.2", true},    {"?GRANDX", "@n-15.2", "@n-15.2", true},
    };
    for (const Level& lv : kLevels)
        for (std::size_t m = 0; m < kMeasures; ++m) {
            const bool expanded = std::string_view(lv.prefix).ends_with('X');
            if (expanded && m < kEmGross) continue;
            report::Band& b =
                l.detail(std::string(lv.prefix) + kMeasureRows[m].band, expanded ? kLine * 2 : kLine);
            b.string(std::string(lv.prefix) + kMeasureRows[m].band + ":LABEL", {0, 0, kLabel - 20, kLine},
                     m == kEmWages  ? std::string(family_.gross_label)
                     : lv.sub_label ? kMeasureRows[m].sub_label
                                    : kMeasureRows[m].label);
            for (std::size_t i = 0; i <= n; ++i) {
                // Expanded cells alternate between two lines to give each figure the room of two.
                const Mils y = expanded && i % 2 ? kLine : 0;
                const Mils w = expanded ? kCell * 2 - 20 : kCell - 20;
                const Mils x = static_cast<Mils>(kLabel + i * kCell) - (expanded ? kCell : 0);
                const std::string cell =
                    std::string(lv.prefix) + kMeasureRows[m].band + std::to_string(i + 1);
                if (i < n) column_cells_[i].push_back(cell);
                b.field(cell, {x, y, w, kLine}, i == n ? lv.total_picture : lv.cell_picture, [this, m, i, n] {
                     if (!shown_) return Value(Decimal(0));
                     return Value(i == n ? shown_->total[m] : shown_->cell[m][i]);
                 }).aligned(Align::Right);
            }
        }
    l.detail("?SPACE", kLine);
    l.detail("?SUBHEAD", kLine).field("?SUBTOTALDESC", {0, 0, 6000, kLine}, "@s100", [this] {
        return Value(subtotal_text_);
    });
    l.detail("?LINE", 60).line("?LINE:RULE", {0, 30, static_cast<Mils>(kLabel + (n + 1) * kCell), 0});
    l.detail("?GRANDHEAD", kLine).string("?GRANDHEAD:TEXT", {0, 0, 2000, kLine}, "Grand Totals");
    l.page_break("?PAGEFEED");
    below_headings(l, 1070);
    return l;
}

void AuditEmployeeReport::column_dates(const AuditSelection& sel) {
    const PRLimitsRecord& d = sel.definition();
    const bool payment = sel.payment_dates();
    Day first = 0, last = 0;
    const auto take = [&](Day day) {
        if (day == 0) return;
        if (d.SELECTEDDATES == 1 && (day < d.DATEFROM || (d.DATETO != 0 && day > d.DATETO))) return;
        first = first == 0 ? day : std::min(first, day);
        last = std::max(last, day);
    };
    auto& tr = Access_PRTrans();
    const PRTransRecord saved = PRTR;
    // The dates and fiscal period alone of every paycheck, in record order (the span takes none).
    const data::FieldsRead dates(tr, {"FPPosted", "CheckDate", "PeriodEndDate"});
    tr.Set();
    while (tr.Next() == data::Level::Benign) {
        if (d.SELECTEDFP == 1 && (PRTR.FPPosted < d.FPFROM || (d.FPTO != 0 && PRTR.FPPosted > d.FPTO)))
            continue;
        take(payment ? PRTR.CheckDate : PRTR.PeriodEndDate);
    }
    PRTR = saved;
    // A chosen date range widens the months to its ends.
    if (rules_.monthly && d.SELECTEDDATES == 1) {
        if (d.DATEFROM != 0) first = first == 0 ? d.DATEFROM : std::min<Day>(first, d.DATEFROM);
        if (d.DATETO != 0) last = std::max<Day>(last, d.DATETO);
    }
    columns_.clear();
    if (rules_.monthly) {
        if (first == 0) first = last != 0 ? last : today();
        if (last < first) last = first;
        int m = month_of(first), y = year_of(first);
        do {
            columns_.push_back(last_day_of_month(m, y));
            if (++m > 12) {
                m = 1;
                ++y;
            }
        } while (columns_.back() < last);
        return;
    }
    columns_.push_back(first);
    while (columns_.back() < last) columns_.push_back(columns_.back() + 7);
}

// The column of the group that holds the date: the first column of the whole period not before
// it (the last column takes a date after every column); none when that column is another group's.
std::optional<std::size_t> AuditEmployeeReport::slot_of(Day d, std::size_t group) const {
    if (columns_.empty()) return std::nullopt;
    const auto at = std::lower_bound(columns_.begin(), columns_.end(), d);
    const std::size_t column =
        at == columns_.end() ? columns_.size() - 1 : static_cast<std::size_t>(at - columns_.begin());
    if (column / slots() != group) return std::nullopt;
    return column % slots();
}

void AuditEmployeeReport::scan() {
    period_caption_ = rules_.monthly ? "Month Ending" : "Pay Period End Date";
    const AuditSelection sel(family_, rules_, hand_over_.user_tests);
    if (sel.payment_dates() && !rules_.monthly) period_caption_ = "Payment Date";
    column_dates(sel);
    read_lines(sel);
    const std::size_t groups = (columns_.size() + slots() - 1) / slots();
    for (std::size_t g = 0; g < groups; ++g) print_group(g, sel);
}

void AuditEmployeeReport::read_lines(const AuditSelection& sel) {
    classes_.clear();
    rows_.clear();
    // A paycheck's lines come together: the row and date of the line before are tried first.
    Row* at = nullptr;
    std::tuple<const std::string*, const std::string*, std::uint32_t> at_key{};
    sel.read([&](const AuditLine& l) {
        if (!at || *std::get<0>(at_key) != l.class_key || *std::get<1>(at_key) != l.class_state ||
            std::get<2>(at_key) != l.employee) {
            classes_[{l.class_key, l.class_state}] = true;
            const auto it = rows_.try_emplace({l.class_key, l.class_state, l.employee}).first;
            at = &it->second;
            at_key = {&std::get<0>(it->first), &std::get<1>(it->first), l.employee};
            if (at->sort.empty()) {
                const PREmpRecord& e = *l.person;
                at->sort = e.PreferredName.clip().empty()
                               ? e.LastName.str() + e.FirstName.str() + e.Middle.str() + e.Suffix.str()
                               : e.LastName.str() + e.PreferredName.str();
            }
        }
        const Day d = sel.line_date(l);
        if (!at->last || at->last_day != d) {
            at->last = &at->days[d];
            at->last_day = d;
        }
        DayFigures& f = *at->last;
        f[kEmReg] += l.reg_hours;
        f[kEmOvt] += l.ovt_hours + l.prem_hours;
        f[kEmHours] += l.hours();
        f[kEmGross] += l.amount;
        f[kEmWages] += l.class_gross;
        return true;
    });
}

void AuditEmployeeReport::print_group(std::size_t group, const AuditSelection& sel) {
    const std::size_t n = slots();
    shown_dates_ = {};
    for (std::size_t k = 0; k < n && group * n + k < columns_.size(); ++k)
        shown_dates_[k] = columns_[group * n + k];
    for (std::size_t k = 0; k < n; ++k)
        for (const std::string& name : column_cells_[k])
            if (report::Control* c = report().control(name)) c->hide = shown_dates_[k] == 0;
    if (group > 0) {
        print("?PAGEFEED");
        for (int i = 0; i < 3; ++i) export_row("");
    }
    auto& classes = classes_;
    auto& rows = rows_;
    for (auto& entry : rows) {
        Row& r = entry.second;
        r.f = {};
        for (const auto& [day, figures] : r.days)
            if (const auto k = slot_of(day, group))
                for (std::size_t m = 0; m < kMeasures; ++m) r.f.cell[m][*k] += figures[m];
    }
    // Export headings of the group.
    export_row(clip(COMPANYNAME));
    export_row(title());
    export_row("");
    export_row(std::string("Employee Name\t\t\t\t\t\t\t") + period_caption_);
    std::string dates;
    for (std::size_t k = 0; k < n; ++k)
        dates += "\t" + (shown_dates_[k] ? trim(format(shown_dates_[k], "@d1b")) : std::string());
    export_row(dates + "\tTotal");

    const bool separate = sel.definition().DEFERREDCOMPENSATION == 1;
    ColumnFigures grand;
    for (const auto& entry : classes) {
        const auto& [key, state] = entry.first;
        std::string text;
        if (key == kBlankClassKey) {
            text = std::string(family_.no_class);
        } else {
            const auto d = family_.class_description(key);
            text = clip(key) + (d ? " (" + clip(*d) + ")" : std::string(" (Not Found in Dictionary)"));
        }
        // A class worked in several states heads a block per state: each heading names its state.
        if (!clip(state).empty()) text += " - " + clip(state);
        const StateClassRate rate = family_.state_rate(state, key);
        if (rules_.state_code_shown && rate.found && !clip(rate.state_code).empty())
            text += " State Code: " + clip(rate.state_code);
        class_text_ = cut(text, rules_.monthly ? 50 : 100);
        subtotal_text_ = cut("Subtotals for " + class_text_, rules_.monthly ? 60 : 100);
        // Rows of this class and state in name order.
        std::vector<std::pair<std::string, ColumnFigures*>> order;
        for (auto& [rk, row] : rows)
            if (std::get<0>(rk) == key && std::get<1>(rk) == state)
                order.push_back({row.sort + std::to_string(std::get<2>(rk)), &row.f});
        std::vector<std::uint32_t> ids;
        for (auto& [rk, row] : rows)
            if (std::get<0>(rk) == key && std::get<1>(rk) == state) ids.push_back(std::get<2>(rk));
        std::vector<std::size_t> idx(order.size());
        for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
        std::stable_sort(idx.begin(), idx.end(),
                         [&](std::size_t a, std::size_t b) { return order[a].first < order[b].first; });
        ColumnFigures sub;
        bool printed = false;
        for (std::size_t i : idx) {
            ColumnFigures& f = *order[i].second;
            for (std::size_t m = 0; m < kMeasures; ++m) {
                f.total[m] = Decimal(0);
                for (std::size_t k = 0; k < n; ++k) f.total[m] += f.cell[m][k];
            }
            f.total[kEmWages] = f.total[kEmWages].rounded(2);
            if (!f.total[kEmHours].is_zero() || !f.total[kEmGross].is_zero() ||
                !f.total[kEmWages].is_zero()) {
                if (!printed) {
                    print_bar("?CRAFT");
                    export_row("\t\t\t\t\t\t" + clip(class_text_));
                    printed = true;
                }
                const PREmpRecord* person = sel.person(ids[i]);
                const std::string full = person ? person->FullName.clip() : std::string();
                name_number_ = cut(full + " (" + std::to_string(ids[i]) + ")", 40);
                print_bar("?EMPLOYEE");
                export_row(clip(name_number_));
                shown_ = &f;
                print_measures("?TRANS", f, separate);
                print_bar("?SPACE");
                export_row("");
            }
            for (std::size_t m = 0; m < kMeasures; ++m) {
                for (std::size_t k = 0; k < n; ++k) {
                    const Decimal v = f.cell[m][k].rounded(2);
                    sub.cell[m][k] += v;
                    grand.cell[m][k] += v;
                }
                sub.total[m] += f.total[m];
                grand.total[m] += f.total[m];
            }
        }
        if (printed) {
            print_bar("?SPACE");
            export_row("");
            print_bar("?SUBHEAD");
            export_row("\t\t\t\t\t\tSubtotals");
            print_bar("?SPACE");
            export_row("");
            shown_ = &sub;
            print_measures("?SUB", sub, separate);
            print_bar("?SPACE");
            export_row("");
        }
    }
    print_bar("?LINE");
    print_bar("?GRANDHEAD");
    export_row("\t\t\t\t\t\tGrand Totals");
    print_bar("?SPACE");
    export_row("");
    shown_ = &grand;
    print_measures("?GRAND", grand, separate);
}

void AuditEmployeeReport::print_measures(const char* level, const ColumnFigures& f, bool separate) {
    const std::size_t n = slots();
    for (std::size_t m = 0; m < kMeasures; ++m) {
        if (m < kEmHours && !separate) continue;
        std::string band = std::string(level) + kMeasureRows[m].band;
        if (m >= kEmGross) {
            bool wide = f.total[m] >= Decimal(1000000);
            for (std::size_t k = 0; k < n; ++k) wide = wide || f.cell[m][k] >= Decimal(1000000);
            if (wide) band = std::string(level) + "X" + kMeasureRows[m].band;
        }
        print_bar(band);
        Slots cells{};
        for (std::size_t k = 0; k < n; ++k) cells[k] = f.cell[m][k];
        export_measure(m == kEmWages ? std::string(family_.gross_export_label) : kMeasureRows[m].export_label,
                       cells, f.total[m]);
    }
}

void AuditEmployeeReport::export_measure(const std::string& label, const Slots& cells, const Decimal& total) {
    std::string row = label + "\t";
    for (std::size_t k = 0; k < slots(); ++k)
        row += (shown_dates_[k] ? core::export_number(cells[k], kFigureExport) : "") + "\t";
    export_row(row + core::export_number(total, kFigureExport));
}

}  // namespace

int run_employee_audit(const AuditFamily& f, const AuditRules& r) {
    AuditEmployeeReport report(std::string(r.procedure), f, r);
    return report.run();
}

}  // namespace qal::reports::compliance::glaudit
