// The transaction distribution: what the selected paychecks cost the employer, one row per
// employee, day and account, job cost code or equipment category, with totals per code, per job
// or piece of equipment, per section and for the report.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/EmployeeWalk.h"
#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitLines.h"
#include "core/ReportRun.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQCODE.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/earnings/EarningsDefinition.h"
#include "reports/earnings/EarningsModule.h"
#include "reports/earnings/EarningsRun.h"

namespace qal::reports::earnings {

namespace {

using data::Level;
using report::Align;
using report::Mils;

// Rows a read of a view asks for at first: a year of an employee's weekly paychecks at once; a
// run of paychecks holds thousands of lines.
constexpr int kDistributionChecksAtOnce = 64, kDistributionLinesAtOnce = 256;

constexpr Mils kDistLine = 160;
// The columns' width, from the date to the equipment.
constexpr Mils kDistWidth = 10300;

// hours, gross, FICA, FUTA, SUTA, work comp, other, non-taxable, total
constexpr std::size_t kDistFigures = 9;
using DistFigures = std::array<Decimal, kDistFigures>;
enum : std::size_t { kTdHours, kTdGross, kTdFica, kTdFuta, kTdSuta, kTdWComp, kTdOther, kTdReimb, kTdTotal };

struct DistributionRow {
    std::uint32_t employee_id = 0;
    std::string employee_name, sort_name;
    DistFigures f;
    std::string suta_state, wcomp_state, wcomp_code, equipment_used;
    std::string job, cost_code, account, equipment, category;
    Day date = 0;
    // Where its first line lies in the walk by employee and paycheck (the paycheck's place in it)
    // and by the lines' key (the line's id).
    std::pair<std::uint32_t, std::uint32_t> first_line{};
    void add_total() {
        f[kTdTotal] =
            f[kTdGross] + f[kTdReimb] + f[kTdFica] + f[kTdFuta] + f[kTdSuta] + f[kTdOther] + f[kTdWComp];
    }
};

enum class LineKind { Account, Job, Equipment };

std::string_view clipped(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

LineKind line_kind(const PRDetailRecord& d) {
    const std::string_view type = clipped(d.DetailType.view());
    if (type == "Job") return LineKind::Job;
    if (type == "Equipment") return LineKind::Equipment;
    return LineKind::Account;
}

// A job line's cost code as the rows show it: the code left-justified, its first COSTCODELEN
// characters and the four from the eleventh, clipped; built in place, as every line takes one.
class RowCostCode {
  public:
    explicit RowCostCode(std::string_view code) {
        std::size_t lead = 0;
        while (lead < code.size() && code[lead] == ' ') ++lead;
        // The left-justified code: its text, then the leading blanks moved to the end.
        const auto at = [&](std::size_t i) { return i + lead < code.size() ? code[i + lead] : ' '; };
        const std::size_t head = std::min<std::size_t>(COSTCODELEN, code.size());
        for (std::size_t i = 0; i < head; ++i) bytes_[size_++] = at(i);
        for (std::size_t i = kTailAt; i < std::min(kTailAt + kTail, code.size()); ++i)
            bytes_[size_++] = at(i);
        while (size_ > 0 && bytes_[size_ - 1] == ' ') --size_;
    }
    std::string_view view() const { return {bytes_, size_}; }

  private:
    static constexpr std::size_t kTailAt = 10, kTail = 4;
    char bytes_[decltype(PRDetailRecord::CostCode)::width + kTail]{};
    std::size_t size_ = 0;
};

// What makes lines one row, packed as bytes a line is looked up by without a string of its own:
// the employee and day, then each text clipped and led by its length.
class RowKey {
  public:
    RowKey(std::uint32_t employee, Day date) {
        put(&employee, sizeof employee);
        put(&date, sizeof date);
    }
    void text(std::string_view s) {
        const auto n = static_cast<unsigned char>(s.size());
        put(&n, 1);
        put(s.data(), s.size());
    }
    std::string_view bytes() const { return {bytes_, size_}; }

  private:
    void put(const void* p, std::size_t n) {
        if (n == 0) return;  // an empty text may have no bytes at all
        std::memcpy(bytes_ + size_, p, n);
        size_ += n;
    }
    template <class Field>
    static constexpr std::size_t width = Field::width;
    // The ids and the eight texts at their widest, each with its length: the cost code takes four
    // more of its code, the account and the work comp code are cut to 10 and 5.
    char bytes_[2 * 4 + 8 + width<decltype(PRDetailRecord::JobID)> +
                width<decltype(PRDetailRecord::CostCode)> + 4 + 10 +
                width<decltype(PRDetailRecord::EquipmentID)> + width<decltype(PRDetailRecord::CostCategory)> +
                width<decltype(PRDetailRecord::UnempState)> + width<decltype(PRDetailRecord::WCState)> + 5]{};
    std::size_t size_ = 0;
};

// Every line's row key is hashed: eight bytes at a step rather than the library's hash of a
// byte at a time; the keys' ids and short texts spread well enough so.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view k) const {
        constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
        std::uint64_t h = k.size() * kMix;
        const auto mix = [&](std::uint64_t word) {
            h = (h ^ word) * kMix;
            h ^= h >> 32;
        };
        std::size_t at = 0;
        for (; at + 8 <= k.size(); at += 8) {
            std::uint64_t word;
            std::memcpy(&word, k.data() + at, 8);
            mix(word);
        }
        if (at < k.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, k.data() + at, k.size() - at);
            mix(word);
        }
        return static_cast<std::size_t>(h);
    }
};

// In the record's order: each line's fields are written into its slot from the front back.
constexpr std::string_view kLineFields[] = {
    "Amount",      "CostCategory",  "CostCode",       "Date",     "DetailType",   "EmployeeID",
    "EquipmentID", "EquipmentUsed", "FedUnempAccr",   "FRTotal",  "GLAccount",    "JobID",
    "LBEmplr",     "MatchAmount",   "MCAccrual",      "OvtHours", "PremiumHours", "RecordType",
    "RegHours",    "SSAccrual",     "StateUnempAccr", "TransID",  "UnempState",   "WCEmplr",
    "WCID",        "WCState"};

// What the rows take of an employee, and what the ranges test of a paycheck.
constexpr std::array<std::string_view, 4> kEmployeeFields = {"FullName", "LastName", "FirstName",
                                                             "PreferredName"};
constexpr std::string_view kPaycheckFields[] = {"EmployeeID", "TransID", "PeriodEndDate", "CheckDate",
                                                "FPPosted",   "FPPaid",  "Paid"};

// A view reads only these fields of its file (the prefix's): the names as the view takes them.
Level read_only(data::View& view, std::string_view prefix, std::span<const std::string_view> fields) {
    std::vector<std::string> names;
    for (const std::string_view f : fields) names.push_back(std::string(prefix) + ":" + std::string(f));
    const std::vector<std::string_view> views(names.begin(), names.end());
    return view.Fields(views);
}

// The export's pictures: the figures' cells read as they always have, widened only when a total
// outgrows them.
std::string figure_cell(const DistFigures& f, std::size_t i) {
    return core::export_number(f[i], i == kTdHours ? "@n-7.2" : "@n-11.2");
}

// A totals row of the export: its text, then the figures under the detail's columns.
std::vector<std::string> totals_cells(const std::string& text, const DistFigures& f) {
    return {text,
            "",
            "",
            figure_cell(f, kTdHours),
            figure_cell(f, kTdGross),
            figure_cell(f, kTdFica),
            figure_cell(f, kTdFuta),
            figure_cell(f, kTdSuta),
            figure_cell(f, kTdWComp),
            "",
            "",
            figure_cell(f, kTdOther),
            figure_cell(f, kTdReimb),
            figure_cell(f, kTdTotal)};
}

}  // namespace

class PrintTransDistribution final : public core::ReportRun {
  public:
    PrintTransDistribution() : ReportRun("PrintTransDistribution") {}

  protected:
    report::ReportLayout layout() override;
    std::span<data::RelationManager* const> own_files() const override {
        return {files().begin(), files().size()};
    }
    std::string report_title() override { return "Transaction Distribution Report"; }
    std::string export_title() override { return "Transaction Distribution"; }
    std::vector<std::string> export_headings() override {
        return {
            "Employee\t\tDay\tHours\tGross\tFICA\tFUTA\tSUTA\tWComp\tState\tCode\tOther\tNon-"
            "Tax\tTotal\tEquipment"};
    }
    void add_limits() override;
    void scan() override;
    std::int64_t primary_records() override { return Access_PRTrans().Records(); }
    core::IdHandover definition_handover() const override { return kEarningsFamily.handover; }

  private:
    static std::initializer_list<data::RelationManager*> files() {
        static const std::initializer_list<data::RelationManager*> all = {
            &Relate_GLFISCAL(), &Relate_PRDetail(), &Relate_UserDef(), &Relate_PREmp(),    &Relate_PRTrans(),
            &Relate_GLMaster(), &Relate_JCHeader(), &Relate_JCCOST(),  &Relate_EQHEADER(), &Relate_EQCODE()};
        return all;
    }
    // The class a definition keeps a master file's lines to: an id not on file passes, and each
    // id is looked up once a run.
    struct ClassFilter {
        // The id's class, or nothing when the id is not on file.
        using ClassOf = std::optional<std::string> (*)(std::string_view id);
        explicit ClassFilter(ClassOf of) : class_of(of) {}
        ClassOf class_of;
        std::string wanted;  // blank: every id
        std::unordered_map<std::string, bool, KeyHash, std::equal_to<>> known;
        void start(std::string_view chosen);
        bool passes(std::string_view id);
    };
    bool line_selected(const PRDetailRecord& d, LineKind kind);
    // The line, of the paycheck walked at that place, of the employee so named.
    void add_line(const PRDetailRecord& d, LineKind kind, std::uint32_t paycheck_at, const std::string& name,
                  const std::string& sort_name);
    void print_rows();
    void print_detail(const DistributionRow& r);
    void header(const std::string& text);
    void code_totals(const std::string& text);
    void group_totals(const std::string& text, const DistFigures& f);
    void space(int n = 1);
    void group_break(bool printed_before);
    // A blank upper end reaches past every id, as the earnings formats' open ends do.
    static bool in_text_range(std::string_view v, std::string_view from, std::string_view to, bool open) {
        const std::string_view c = clipped(v);
        return c >= clipped(from) && (open || c <= clipped(to));
    }

    PRLimitsRecord def_;
    bool jobs_open_ = false, equipment_open_ = false;
    std::set<std::string, std::less<>> jobs_, equipment_;
    ClassFilter job_class_{[](std::string_view job) -> std::optional<std::string> {
        Access_JCHeader().Clear();
        JCH.JOBID = std::string(job);
        if (Access_JCHeader().TryFetch(JCH_KEYJOBID) != Level::Benign) return std::nullopt;
        return JCH.Classification.clip();
    }};
    ClassFilter equipment_class_{[](std::string_view eq) -> std::optional<std::string> {
        Access_EQHEADER().Clear();
        EQH.EquipmentID = std::string(eq);
        if (Access_EQHEADER().TryFetch(EQH_KEYEQUIPMENTID) != Level::Benign) return std::nullopt;
        return EQH.ClassCode.clip();
    }};
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;  // the key, the row
    std::vector<DistributionRow> rows_;
    DistFigures code_{}, group_{}, section_{}, report_{};
    const DistributionRow* shown_ = nullptr;
    std::string total_text_;
    const DistFigures* totals_shown_ = &code_;
    std::string header_text_;
};

report::ReportLayout PrintTransDistribution::layout() {
    report::ReportLayout l;
    l.font.name = "Arial Narrow";
    l.font.size = 8;
    add_standard_bands(l);
    turn_to_landscape(l);
    report::Band& head = *l.band("?HEADER");
    struct Col {
        const char* name;
        Mils x, w;
        const char* text;
    };
    static constexpr Col kCols[] = {
        {"Day", 0, 600, "Day"},        {"Employee", 650, 2200, "Employee"},
        {"Hours", 2850, 500, "Hours"}, {"Gross", 3350, 750, "Gross"},
        {"FICA", 4100, 650, "FICA"},   {"FUTA", 4750, 650, "FUTA"},
        {"SUTA", 5400, 650, "SUTA"},   {"WComp", 6250, 620, "WComp"},
        {"Other", 7400, 650, "Other"}, {"NonTax", 8050, 650, "Non-Tax"},
        {"Total", 8700, 750, "Total"}, {"Equipment", 9500, 700, "Equipment"},
    };
    for (const Col& c : kCols)
        head.string(std::string("?HEAD:") + c.name, {c.x, 800, c.w, kDistLine}, c.text)
            .aligned(c.x >= 2850 && c.x < 9500 ? Align::Right : Align::Left);
    head.line("?HEAD:RULE", {0, 980, kDistWidth, 0});
    // The title's grey band spans the columns, which reach past the landscape-scaled header.
    if (report::Control* shading = head.control("?HEADERSHADING")) shading->at.w = kDistWidth;
    l.page_break("?PAGEBREAK");

    const auto fig = [this](std::size_t i) {
        return [this, i] { return Value(shown_ ? shown_->f[i] : Decimal(0)); };
    };
    const auto text = [this](std::string DistributionRow::*m) {
        return [this, m] { return Value(shown_ ? shown_->*m : std::string()); };
    };
    report::Band& d = l.detail("?DETAIL", kDistLine);
    d.field("?DQDATE", {0, 0, 600, kDistLine}, "@d1b",
            [this] { return Value(static_cast<long long>(shown_ ? shown_->date : 0)); });
    d.field("?DQEMPLOYEEID", {650, 0, 400, kDistLine}, "@n_6",
            [this] { return Value(static_cast<long long>(shown_ ? shown_->employee_id : 0)); });
    d.field("?DQEMPLOYEENAME", {1100, 0, 1750, kDistLine}, "@s40", text(&DistributionRow::employee_name));
    struct Num {
        const char* name;
        std::size_t i;
        Mils x, w;
        const char* picture;
    };
    static constexpr Num kNums[] = {
        {"?DQHOURS", kTdHours, 2850, 500, "@n-7.2"},  {"?DQGROSS", kTdGross, 3350, 750, "@n-11.2"},
        {"?DQFICA", kTdFica, 4100, 650, "@n-10.2"},   {"?DQFUTA", kTdFuta, 4750, 650, "@n-10.2"},
        {"?DQSUTA", kTdSuta, 5400, 650, "@n-10.2"},   {"?DQWCOMP", kTdWComp, 6250, 620, "@n-10.2"},
        {"?DQOTHER", kTdOther, 7400, 650, "@n-10.2"}, {"?DQREIMB", kTdReimb, 8050, 650, "@n-10.2"},
        {"?DQTOTAL", kTdTotal, 8700, 750, "@n-11.2"},
    };
    for (const Num& n : kNums)
        d.field(n.name, {n.x, 0, n.w, kDistLine}, n.picture, fig(n.i)).aligned(Align::Right);
    // A state code and a code stand a blank and more clear of the figure before them.
    d.field("?DQSUTASTATE", {6100, 0, 150, kDistLine}, "@s2", text(&DistributionRow::suta_state));
    d.field("?DQWCOMPSTATE", {6920, 0, 150, kDistLine}, "@s2", text(&DistributionRow::wcomp_state));
    d.field("?DQWCOMPCODE", {7110, 0, 290, kDistLine}, "@s5", text(&DistributionRow::wcomp_code));
    d.field("?DQEQUIPMENTUSED", {9500, 0, 700, kDistLine}, "@s10", text(&DistributionRow::equipment_used));

    l.detail("?GROUPHEADER", kDistLine + 40)
        .field("?HEADERSTRING", {0, 20, 7000, kDistLine}, "@s100", [this] { return Value(header_text_); })
        .with_font({"Arial Narrow", 8, report::kBlack, report::FONT_BOLD});
    static constexpr Num kTotals[] = {
        {"HOURS", kTdHours, 2850, 500, "@n-12.2"}, {"GROSS", kTdGross, 3350, 750, "@n-14.2"},
        {"FICA", kTdFica, 4100, 650, "@n-13.2"},   {"FUTA", kTdFuta, 4750, 650, "@n-13.2"},
        {"SUTA", kTdSuta, 5400, 650, "@n-13.2"},   {"WCOMP", kTdWComp, 6250, 620, "@n-13.2"},
        {"OTHER", kTdOther, 7400, 650, "@n-13.2"}, {"REIMB", kTdReimb, 8050, 650, "@n-13.2"},
        {"TOTAL", kTdTotal, 8700, 750, "@n-14.2"},
    };
    const std::pair<const char*, const char*> kTotalBands[] = {{"?CODETOTALS", "?TOTAL"},
                                                               {"?JOBTOTALS", "?JOBTOTAL"}};
    for (const auto& [band, prefix] : kTotalBands) {
        report::Band& b = l.detail(band, kDistLine + 40);
        b.field(std::string(band) == "?CODETOTALS" ? "?TOTALSTRING" : "?TOTALSTRING:2",
                {0, 20, 2800, kDistLine}, "@s50", [this] { return Value(total_text_); });
        b.line(std::string(band) + ":RULE", {2850, 10, 6600, 0});
        const bool code = std::string(band) == "?CODETOTALS";
        for (const Num& n : kTotals)
            b.field(std::string(prefix) + n.name, {n.x, 20, n.w, kDistLine}, n.picture,
                    [this, code, i = n.i] { return Value((code ? code_ : *totals_shown_)[i]); })
                .aligned(Align::Right);
    }
    l.detail("?SPACE", kDistLine).string("?SPACETEXT", {0, 0, 100, kDistLine}, "");
    return l;
}

void PrintTransDistribution::add_limits() {
    def_ = PRLIM;
    run_values().pdf_file = core::report_pdf_file("Transaction Distribution Report.pdf");
    run_values().clear_choices();

    std::vector<std::string> lines = earnings_range_lines(def_, [this] {
        return "Paid FPs: " + trim(format(def_.REFFROM.value(), "@n-15")) + " TO " +
               trim(format(def_.REFTO.value(), "@n-15"));
    });
    const core::EmployeeSelection selection = earnings_employee_selection();
    core::EmployeeLineStyle style;
    style.sort_line = false;
    for (auto& line : core::employee_selection_lines(selection, style)) lines.push_back(std::move(line));
    for (auto& line : core::user_defined_lines(selection)) lines.push_back(std::move(line));

    // The job and equipment lists of the definition.
    jobs_.clear();
    equipment_.clear();
    auto& ll = Access_LimList();
    ll.Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = def_.LimitID;
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (ll.Next() == Level::Benign && text_equal(LL.LimitsFile.view(), "PRLimits") &&
           LL.LimitID == def_.LimitID) {
        if (text_equal(LL.ListName.view(), "JobID")) jobs_.insert(LL.String.clip());
        if (text_equal(LL.ListName.view(), "EquipmentID")) equipment_.insert(LL.String.clip());
    }
    const auto list_line = [](const char* lead, const std::set<std::string, std::less<>>& ids) {
        std::string s = lead;
        for (const auto& id : ids) s += " " + id;
        return core::cut_limit_line(s);
    };
    if (def_.SELECTEDJOBS == 1)
        lines.push_back(def_.JobFrom.clip() == def_.JobTo.clip()
                            ? "Job: " + def_.JobFrom.clip()
                            : "Jobs: " + def_.JobFrom.clip() + " TO " + def_.JobTo.clip());
    if (def_.SELECTEDJOBS == 2) lines.push_back(list_line("Jobs:", jobs_));
    if (def_.SELECTEDEQUIPMENT == 1)
        lines.push_back(def_.EquipmentFrom.clip() == def_.EquipmentTo.clip()
                            ? "Equipment: " + def_.EquipmentFrom.clip()
                            : "Equipment: " + def_.EquipmentFrom.clip() + " TO " + def_.EquipmentTo.clip());
    if (def_.SELECTEDEQUIPMENT == 2) lines.push_back(list_line("Equipment:", equipment_));
    const auto set = [](const std::string& v) { return !v.empty() && !iequal(v, "All"); };
    if (set(def_.W2Filename.clip())) lines.push_back("Job Classification: " + def_.W2Filename.clip());
    if (set(def_.FieldList.clip())) lines.push_back("Equipment Class Code: " + def_.FieldList.clip());
    if (!EXECPR) lines.push_back("Executive Payroll Records Excluded");
    queue_limit_lines(lines, [this](std::string_view line) { add_limit_line(line); });
}

void PrintTransDistribution::ClassFilter::start(std::string_view chosen) {
    known.clear();
    wanted = iequal(chosen, "All") ? std::string() : std::string(chosen);
}

bool PrintTransDistribution::ClassFilter::passes(std::string_view id) {
    if (wanted.empty()) return true;
    auto it = known.find(id);
    if (it == known.end()) {
        const auto cls = class_of(id);
        it = known.emplace(std::string(id), !cls || *cls == wanted).first;
    }
    return it->second;
}

bool PrintTransDistribution::line_selected(const PRDetailRecord& d, LineKind kind) {
    if (d.RecordType == 5) return false;
    if (kind == LineKind::Job) {
        const std::string_view job = clipped(d.JobID.view());
        if (def_.SELECTEDJOBS == 1 && !in_text_range(job, def_.JobFrom.view(), def_.JobTo.view(), jobs_open_))
            return false;
        if (def_.SELECTEDJOBS == 2 && !jobs_.contains(job)) return false;
        return job_class_.passes(job);
    }
    if (kind == LineKind::Equipment) {
        const std::string_view eq = clipped(d.EquipmentID.view());
        if (def_.SELECTEDEQUIPMENT == 1 &&
            !in_text_range(eq, def_.EquipmentFrom.view(), def_.EquipmentTo.view(), equipment_open_))
            return false;
        if (def_.SELECTEDEQUIPMENT == 2 && !equipment_.contains(eq)) return false;
        return equipment_class_.passes(eq);
    }
    return def_.WCREPORTTYPE != 0;
}

void PrintTransDistribution::add_line(const PRDetailRecord& d, LineKind kind, std::uint32_t paycheck_at,
                                      const std::string& name, const std::string& sort_name) {
    const bool job = kind == LineKind::Job, eq = kind == LineKind::Equipment;
    const RowCostCode cost_code(job ? d.CostCode.view() : std::string_view());
    const std::string_view texts[] = {job ? clipped(d.JobID.view()) : std::string_view(),
                                      cost_code.view(),
                                      clipped(d.GLAccount.view().substr(0, 10)),
                                      eq ? clipped(d.EquipmentID.view()) : std::string_view(),
                                      eq ? clipped(d.CostCategory.view()) : std::string_view(),
                                      clipped(d.UnempState.view()),
                                      clipped(d.WCState.view()),
                                      clipped(d.WCID.view().substr(0, 5))};
    RowKey key(d.EmployeeID, d.Date);
    for (const std::string_view t : texts) key.text(t);
    const std::pair<std::uint32_t, std::uint32_t> at{paycheck_at, d.DETAILID};
    auto found = index_.find(key.bytes());
    const bool fresh = found == index_.end();
    if (fresh) {
        found = index_.emplace(std::string(key.bytes()), rows_.size()).first;
        DistributionRow& r = rows_.emplace_back();
        r.employee_id = d.EmployeeID;
        r.date = d.Date;
        std::string* fields[] = {&r.job,      &r.cost_code,  &r.account,     &r.equipment,
                                 &r.category, &r.suta_state, &r.wcomp_state, &r.wcomp_code};
        for (std::size_t i = 0; i < std::size(texts); ++i) fields[i]->assign(texts[i]);
    }
    DistributionRow& row = rows_[found->second];
    // A row is named and shows the equipment as its first line in the walk does.
    if (fresh || at < row.first_line) {
        row.first_line = at;
        row.employee_name = name;
        row.sort_name = sort_name;
        row.equipment_used = clipped(d.EquipmentUsed.view());
    }
    DistFigures& f = row.f;
    f[kTdHours] += d.RegHours.value();
    f[kTdHours] += d.OvtHours.value();
    f[kTdHours] += d.PremiumHours.value();
    f[d.RecordType == 4 ? kTdReimb : kTdGross] += d.Amount.value();
    f[kTdFica] += Decimal::from_double(d.SSAccrual + d.MCAccrual, 2);
    f[kTdFuta] += d.FedUnempAccr.value();
    f[kTdSuta] += d.StateUnempAccr.value();
    f[kTdWComp] += d.WCEmplr.value();
    f[kTdOther] += d.LBEmplr.value();
    f[kTdOther] += d.FRTotal.value();
    f[kTdOther] += d.MatchAmount.value();
}

void PrintTransDistribution::scan() {
    // Open ends of the ranges reach as far as the earnings formats' do, for this run only.
    widen_open_ranges(def_);
    jobs_open_ = def_.SELECTEDJOBS == 1 && def_.JobTo.clip().empty();
    equipment_open_ = def_.SELECTEDEQUIPMENT == 1 && def_.EquipmentTo.clip().empty();
    rows_.clear();
    index_.clear();
    job_class_.start(def_.W2Filename.clip());
    equipment_class_.start(def_.FieldList.clip());

    // The id range whatever the print order; the walk keeps the list, the user-defined tests and
    // the executive right.
    core::EmployeeSelection selection = earnings_employee_selection();
    selection.by_id = true;
    selection.include_inactive = true;
    selection.residence_state.clear();
    selection.fields.assign(kEmployeeFields.begin(), kEmployeeFields.end());
    core::EmployeeWalk walk(selection);
    if (!walk.start()) return;
    // The employees' selected paychecks first; then their lines in one walk of the lines' key per run
    // of near paycheck ids, rather than a walk per paycheck. The rows take the order of their
    // first lines in the walk by employee, paycheck and line, so the report does not depend on it.
    // A year of paychecks and lines is read for a few pages: only the fields the rows take, each
    // row tested and added up in place in its view, none copied into a buffer.
    data::View checks(Access_PRTrans());
    checks.Order(PRTR_KEYEMPLOYEEID);
    checks.FirstBatch(kDistributionChecksAtOnce);
    data::View lines(Access_PRDetail());
    lines.Order(PRDET_KEYTRANSID);
    lines.FirstBatch(kDistributionLinesAtOnce);
    if (read_only(checks, "PRTR", distribution_paycheck_fields()) != Level::Benign ||
        read_only(lines, "PRDET", distribution_line_fields()) != Level::Benign ||
        checks.Open() != Level::Benign || lines.Open() != Level::Benign)
        return;
    struct Walked {
        std::string name, sort_name;
    };
    std::vector<Walked> employees;
    std::vector<std::pair<std::int32_t, std::uint32_t>> paychecks;  // id, the paycheck's place
    std::vector<std::uint32_t> employee_of;                         // by the paycheck's place
    while (walk.next()) {
        const auto at = static_cast<std::uint32_t>(employees.size());
        employees.push_back({cut(PRE.FullName.clip(), 40),
                             cut(PRE.LastName.view(), 20) + (PRE.PreferredName.clip().empty()
                                                                 ? cut(PRE.FirstName.view(), 20)
                                                                 : cut(PRE.PreferredName.view(), 20))});
        checks.Range({Value(static_cast<long long>(PRE.EmployeeID))});
        checks.Reset();
        for (const void* row = nullptr; checks.NextInView(row) == Level::Benign;) {
            const auto& check = *static_cast<const PRTransRecord*>(row);
            if (!earnings_paycheck_in_ranges(def_, check)) continue;
            paychecks.emplace_back(check.TransID, static_cast<std::uint32_t>(employee_of.size()));
            employee_of.push_back(at);
        }
    }
    checks.Close();
    std::sort(paychecks.begin(), paychecks.end());
    // A paycheck's lines come together: it is looked up once for them.
    auto of = paychecks.end();
    for (const auto& [first, last] : distribution_paycheck_runs(paychecks)) {
        lines.Range({}, Value(static_cast<long long>(first)), Value(static_cast<long long>(last)));
        lines.Reset();
        for (const void* row = nullptr; lines.NextInView(row) == Level::Benign;) {
            const auto& line = *static_cast<const PRDetailRecord*>(row);
            if (of == paychecks.end() || of->first != line.TransID)
                of = std::lower_bound(paychecks.begin(), paychecks.end(),
                                      std::pair{line.TransID, std::uint32_t{0}});
            if (of == paychecks.end() || of->first != line.TransID) continue;
            const LineKind kind = line_kind(line);
            if (!line_selected(line, kind)) continue;
            const Walked& e = employees[employee_of[of->second]];
            add_line(line, kind, of->second, e.name, e.sort_name);
        }
    }
    lines.Close();
    for (DistributionRow& r : rows_) r.add_total();
    index_.clear();
    print_rows();
}

// ----- printing -----

std::span<const std::string_view> distribution_line_fields() {
    return kLineFields;
}
std::vector<std::pair<std::int32_t, std::int32_t>> distribution_paycheck_runs(
    std::span<const std::pair<std::int32_t, std::uint32_t>> paychecks) {
    std::vector<std::pair<std::int32_t, std::int32_t>> runs;
    for (std::size_t from = 0; from < paychecks.size();) {
        std::size_t to = from;
        while (to + 1 < paychecks.size() &&
               std::int64_t{paychecks[to + 1].first} - paychecks[to].first <= kDistributionRunGap)
            ++to;
        runs.emplace_back(paychecks[from].first, paychecks[to].first);
        from = to + 1;
    }
    return runs;
}

std::span<const std::string_view> distribution_paycheck_fields() {
    return kPaycheckFields;
}
std::span<const std::string_view> distribution_employee_fields() {
    return kEmployeeFields;
}

void PrintTransDistribution::print_detail(const DistributionRow& r) {
    shown_ = &r;
    print("?DETAIL");
    export_cells(std::vector<std::string>{
        std::to_string(r.employee_id), r.employee_name, trim(format_date(r.date, "@d1b")),
        figure_cell(r.f, kTdHours), figure_cell(r.f, kTdGross), figure_cell(r.f, kTdFica),
        figure_cell(r.f, kTdFuta), figure_cell(r.f, kTdSuta), figure_cell(r.f, kTdWComp), r.wcomp_state,
        r.wcomp_code, figure_cell(r.f, kTdOther), figure_cell(r.f, kTdReimb), figure_cell(r.f, kTdTotal),
        r.equipment_used});
    for (DistFigures* t : {&code_, &group_, &section_, &report_})
        for (std::size_t i = 0; i < kDistFigures; ++i) (*t)[i] += r.f[i];
}

void PrintTransDistribution::header(const std::string& text) {
    header_text_ = clip(text);
    print("?GROUPHEADER");
    export_row(header_text_);
}

void PrintTransDistribution::group_totals(const std::string& text, const DistFigures& f) {
    total_text_ = text;
    totals_shown_ = &f;
    print("?JOBTOTALS");
    export_cells(totals_cells(text, f));
}

void PrintTransDistribution::code_totals(const std::string& text) {
    total_text_ = text;
    print("?CODETOTALS");
    const DistFigures& f = code_;
    export_cells(totals_cells(text, f));
}

void PrintTransDistribution::space(int n) {
    for (int i = 0; i < n; ++i) {
        print("?SPACE");
        export_row("");
    }
}

void PrintTransDistribution::group_break(bool printed_before) {
    if (printed_before && def_.INCLUDEPERSONALDATA == 1)
        print("?PAGEBREAK");
    else
        space(3);
}

namespace {

std::string account_caption(const std::string& account) {
    auto& gl = Access_GLMaster();
    gl.Clear();
    GLM.Account = account;
    return gl.TryFetch(GLM_KEYACCOUNT) == Level::Benign ? GLM.Description.clip() : std::string();
}
std::string job_caption(const std::string& job) {
    auto& jc = Access_JCHeader();
    jc.Clear();
    JCH.JOBID = job;
    return jc.TryFetch(JCH_KEYJOBID) == Level::Benign ? JCH.JOBNAME.clip() : std::string();
}
std::string cost_code_caption(const std::string& job, const std::string& code) {
    auto& cc = Access_JCCOST();
    cc.Clear();
    JCC.JobID = job;
    JCC.COSTCODE = code;
    cc.Set(JCC_KEYJOBCODETYPE, JCC_KEYJOBCODETYPE);
    if (cc.Next() == Level::Benign && JCC.JobID.clip() == job && JCC.COSTCODE.clip() == code)
        return JCC.DESCRIPTION.clip();
    return {};
}
std::string equipment_caption(const std::string& eq) {
    auto& e = Access_EQHEADER();
    e.Clear();
    EQH.EquipmentID = eq;
    return e.TryFetch(EQH_KEYEQUIPMENTID) == Level::Benign ? EQH.Description.clip() : std::string();
}
std::string category_caption(const std::string& category) {
    auto& c = Access_EQCODE();
    c.Clear();
    EQD.CategoryID = category;
    return c.TryFetch(EQD_KEYCATEGORYID) == Level::Benign ? EQD.Description.clip() : "Code Not In Dictionary";
}

}  // namespace

void PrintTransDistribution::print_rows() {
    std::vector<const DistributionRow*> sorted;
    sorted.reserve(rows_.size());
    for (const auto& r : rows_) sorted.push_back(&r);
    // Rows alike in all these keep the order of their first lines in the walk by employee and paycheck.
    std::sort(sorted.begin(), sorted.end(), [](const DistributionRow* a, const DistributionRow* b) {
        return std::tie(a->job, a->cost_code, a->equipment, a->category, a->account, a->sort_name, a->date,
                        a->first_line) < std::tie(b->job, b->cost_code, b->equipment, b->category, b->account,
                                                  b->sort_name, b->date, b->first_line);
    });
    code_ = group_ = section_ = report_ = DistFigures{};

    // G/L accounts.
    std::string account;
    bool accounts = false;
    for (const DistributionRow* r : sorted) {
        if (!r->job.empty() || !r->equipment.empty()) continue;
        if (!accounts || r->account != account) {
            if (accounts) {
                code_totals("Account " + account + " Totals:");
                space();
                code_ = {};
            }
            account = r->account;
            accounts = true;
            header("Account: " + account + " " + account_caption(account));
        }
        print_detail(*r);
    }
    if (accounts) {
        code_totals("Account " + account + " Totals:");
        space();
        group_totals("Totals for All GL Accounts:", section_);
        section_ = {};
    }
    group_ = code_ = {};

    // Jobs, by cost code.
    std::string job, code;
    bool jobs = false;
    for (const DistributionRow* r : sorted) {
        if (r->job.empty()) continue;
        if (!jobs) {
            group_break(accounts);
            header("Job: " + r->job + " " + job_caption(r->job));
            header("Cost Code: " + r->cost_code + " " + cost_code_caption(r->job, r->cost_code));
        } else if (r->job != job) {
            code_totals("Cost Code " + code + " Totals:");
            space();
            group_totals("Job " + job + " Totals:", group_);
            group_break(true);
            group_ = {};
            header("Job: " + r->job + " " + job_caption(r->job));
            code_ = {};
            header("Cost Code: " + r->cost_code + " " + cost_code_caption(r->job, r->cost_code));
        } else if (r->cost_code != code) {
            code_totals("Cost Code " + code + " Totals:");
            space();
            code_ = {};
            header("Job: " + r->job + "  Cost Code: " + r->cost_code + " " +
                   cost_code_caption(r->job, r->cost_code));
        }
        job = r->job;
        code = r->cost_code;
        jobs = true;
        print_detail(*r);
    }
    if (jobs) {
        code_totals("Cost Code " + code + " Totals:");
        space();
        group_totals("Job " + job + " Totals:", group_);
        group_ = code_ = {};
        space();
        group_totals("Totals for All Jobs:", section_);
        section_ = {};
    }
    group_ = code_ = {};

    // Equipment, by category.
    std::string eq, category;
    bool equipment = false;
    for (const DistributionRow* r : sorted) {
        if (r->equipment.empty() || !r->job.empty()) continue;
        if (!equipment) {
            group_break(accounts || jobs);
            header("Equipment: " + r->equipment + " " + equipment_caption(r->equipment));
            header("Category: " + r->category + " " + category_caption(r->category));
        } else if (r->equipment != eq) {
            code_totals("Category " + category + " Totals:");
            space();
            group_totals("Equipment " + eq + " Totals:", group_);
            group_break(true);
            group_ = {};
            header("Equipment: " + r->equipment + " " + equipment_caption(r->equipment));
            code_ = {};
            header("Category: " + r->category + " " + category_caption(r->category));
        } else if (r->category != category) {
            code_totals("Category " + category + " Totals:");
            space();
            code_ = {};
            header("Category: " + r->category + " " + category_caption(r->category));
        }
        eq = r->equipment;
        category = r->category;
        equipment = true;
        print_detail(*r);
    }
    if (equipment) {
        code_totals("Category " + category + " Totals:");
        space();
        group_totals("Equipment " + eq + " Totals:", group_);
        space();
        group_totals("Totals for All Equipment:", section_);
    }

    if (accounts || jobs || equipment) {
        space(2);
        group_totals("Report Totals:", report_);
    }
}

namespace {

Value PrintTransDistributionEntry(std::span<const Value>) {
    PrintTransDistribution r;
    const int response = r.run();
    framework::global_response() = framework::RequestCompleted;
    return Value(response);
}

}  // namespace

QALPR_PROCEDURE(PrintTransDistribution, Report, "", &PrintTransDistributionEntry);

}  // namespace qal::reports::earnings
