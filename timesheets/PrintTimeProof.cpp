// The batch proof listing of the tagged batches under one saved definition. Each batch is first
// collected into lists in memory (its timesheets, lines and equipment usage), then laid out by
// employee or by job; after the last batch come the error list, the employee summary and the
// active employees without a timesheet. Every band printed is followed by its export rows.
#include "timesheets/PrintTimeProof.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

namespace {

using report::Align;
using report::Mils;

constexpr std::string_view kTitle = "Payroll Batch Proof Listing";
constexpr std::string_view kExportTitle = "Batch Proof Listing";
constexpr std::string_view kPremiumNote =
    "* System not set up to track premium hours, however, premium earnings have been entered on this proof "
    "listing.  Please remedy this.";

// Kinds of the timesheet list.
enum Kind : std::uint8_t { kTimesheet = 1, kHandcheck = 2, kVoid = 3 };

struct Sheet {  // THQ
    std::uint32_t timesheet = 0;
    std::uint32_t employee = 0;
    std::string full_name, last, first, middle, name_key;
    int pay_periods = 0;
    std::uint8_t kind = kTimesheet;
    std::string check_no;
    Day check_date = 0;
    Day period_end = 0;
    std::uint16_t postings = 0;
    Decimal reg, ovt, prem, taxable, nontax, net, fed, ss, mc, state, local, sdi, deductions, tier2;
    Decimal reg_rate, ovt_rate, prem_rate;  // the employee's pay rates
    std::string pay_type;
};

struct Line {  // TDQ
    Day date = 0;
    Decimal reg_hours, ovt_hours, prem_hours;
    double reg_rate = 0, ovt_rate = 0, prem_rate = 0;
    Decimal gross;
    std::string distribution, description, fringe, craft, wc_id, locality, nontax;
    double wc_rate = 0;
    std::uint32_t timesheet = 0;
    std::string job_id, job_name;
    std::uint32_t job_no = 0, cost_no = 0, account_no = 0;
    std::uint16_t sequence = 0;
    std::uint8_t record_type = 0;
    std::string account;  // the G/L account, for the time-off labels
    bool gl = false;
};

struct Usage {  // EUQ
    std::uint32_t timesheet = 0;
    std::string id, description;
    Decimal hours;
    Day date = 0;
    Decimal rate, charge;
    std::string distribution;
};

struct Summary {  // SQ
    std::string key, name;
    std::uint32_t number = 0;
    int pay_periods = 0;
    Decimal reg, ovt, prem, gross;
};

// Export cells: the picture's text, left-justified and clipped.
std::string cell(const Decimal& d, std::string_view picture = "@n-10.2") {
    return trim(format(d, picture));
}
std::string cell(double d, std::string_view picture = "@n-10.2") {
    return trim(format(d, picture));
}
std::string date_cell(Day d, std::string_view picture = "@d01") {
    return trim(format_date(d, picture));
}
std::string join(std::initializer_list<std::string> cells) {
    std::string row;
    bool first = true;
    for (const std::string& c : cells) {
        if (!first) row += '\t';
        row += c;
        first = false;
    }
    return row;
}

bool starts_with_deduction(const std::string& s) {
    return s.rfind("Deduction", 0) == 0;
}

// Names read once per run: a batch's lines name the same few jobs and accounts over and over.
struct NameCache {
    std::map<std::string, std::optional<std::string>> jobs, accounts;
};
NameCache& names() {
    static thread_local NameCache cache;
    return cache;
}

// The job's name; nullopt when there is no such job.
std::optional<std::string> job_name(std::string_view job) {
    auto& jobs = names().jobs;
    const std::string key = clip(job);
    if (auto it = jobs.find(key); it != jobs.end()) return it->second;
    Access_JCHeader().Clear();
    JCH.JOBID = job;
    std::optional<std::string> name;
    if (Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign) name = JCH.JOBNAME.clip();
    return jobs.emplace(key, name).first->second;
}
std::string job_name_of(std::string_view job) {
    return job_name(job).value_or(std::string());
}
std::string account_description(std::string_view account) {
    auto& accounts = names().accounts;
    const std::string key = clip(account);
    if (auto it = accounts.find(key); it != accounts.end()) return it->second.value_or(std::string());
    Access_GLMaster().Clear();
    GLM.Account = account;
    std::optional<std::string> text;
    if (Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign) text = GLM.Description.clip();
    return accounts.emplace(key, text).first->second.value_or(std::string());
}
std::string cost_code_description(std::string_view job, std::string_view code) {
    Access_JCCOST().Clear();
    JCC.JobID = job;
    JCC.COSTCODE = code;
    Access_JCCOST().Set(JCC_KEYJOBCODETYPE, JCC_KEYJOBCODETYPE);
    if (Access_JCCOST().Next() != data::Level::Benign || JCC.JobID.clip() != clip(job) ||
        JCC.COSTCODE.clip() != clip(code))
        return {};
    return JCC.DESCRIPTION.clip();
}

// Text ranges compare the stored texts; a blank lies below any range.
bool outside(std::string_view value, std::string_view from, std::string_view to) {
    const std::string v = clip(value);
    return v < clip(from) || v > clip(to);
}

}  // namespace

class PrintTimeProof final : public core::ReportRun {
  public:
    PrintTimeProof() : ReportRun("PrintTimeProof") {}

  protected:
    report::ReportLayout layout() override;
    void open_files() override {
        for_files([](data::RelationManager& f) { f.Open(); });
    }
    void close_files() override {
        for_files([](data::RelationManager& f) { f.Close(); });
    }
    std::string report_title() override { return std::string(kTitle); }
    std::string export_title() override { return std::string(kExportTitle); }
    int exported_limit_lines() const override { return kHeldLimitLines; }
    void add_limits() override;
    void scan() override;
    std::int64_t primary_records() override { return Access_PRTimHd().Records(); }

  private:
    template <class F>
    static void for_files(F f) {
        for (auto* r :
             {&Relate_PRBatch(), &Relate_PRTimHd(), &Relate_PRTimDet(), &Relate_PRHCkDet(), &Relate_PRTrans(),
              &Relate_PRTDed(), &Relate_PREmp(), &Relate_JCHeader(), &Relate_JCCOST(), &Relate_GLMaster(),
              &Relate_PRDed(), &Relate_PREmpD(), &Relate_PRPrior(), &Relate_PRPriorD()})
            f(*r);
    }
    // Collection of one batch.
    void collect(std::uint32_t batch);
    bool line_passes(std::uint32_t employee) const;
    void build_line(const Sheet& sheet);
    void add_error(std::string text);
    // Layout of one batch.
    void timesheet_order();
    void job_order();
    void end_batch();
    void accumulate(const Line& line);
    void finish_run();
    // The layout, a phase a section of the report.
    void layout_batch_heads(report::ReportLayout& l);
    void layout_check_blocks(report::ReportLayout& l);
    void layout_timesheet(report::ReportLayout& l, bool shade, std::set<std::string>& money);
    void layout_equipment_and_employee_totals(report::ReportLayout& l, std::set<std::string>& money);
    void layout_job_order(report::ReportLayout& l, bool shade, std::set<std::string>& money);
    void layout_deductions(report::ReportLayout& l);
    void layout_batch_totals(report::ReportLayout& l, std::set<std::string>& money);
    void layout_summary(report::ReportLayout& l, std::set<std::string>& money);
    void layout_notes(report::ReportLayout& l);
    // Bands with their export rows.
    void band(std::string_view name, std::initializer_list<std::string> rows = {});
    void sheet_block(const Sheet& s);
    void detail_row(const Line& l);
    void job_head(const Line& l);
    void job_detail(const Line& l);
    void job_totals();
    void employee_totals();
    void deductions(const Sheet& s);
    void batch_totals();
    void summary();
    void missing_employees();
    std::string prem(std::string_view band) const { return std::string(band) + (premium_ ? "PREM" : ""); }

    // Run settings.
    bool premium_ = false;
    bool hide_money_ = false;
    bool hidden_by_rights_ = false;
    bool railroad_ = false;
    int hour_limit_ = 0;
    std::string vacation_account_, sick_account_, pension_account_;
    std::string vacation_title_, sick_title_, pension_title_;
    std::set<std::uint32_t> listed_;
    bool job_order_ = false;

    // One batch.
    std::vector<Sheet> sheets_;
    std::vector<Line> lines_;
    std::vector<Usage> usage_;
    bool empty_ = true;
    bool has_void_ = false;
    Decimal total_reg_, total_ovt_, total_prem_, total_hours_, total_gross_;
    std::uint16_t total_checks_ = 0;
    Decimal total_net_, total_fed_, total_state_;
    Decimal hash_job_, hash_cost_, hash_account_;

    // The whole run.
    std::vector<Summary> summary_;
    std::vector<std::string> errors_;
    Decimal converted_;

    // What the bands show.
    const Sheet* sheet_ = nullptr;
    const Line* line_ = nullptr;
    const Usage* usage_row_ = nullptr;
    const Summary* summary_row_ = nullptr;
    const AnticipatedDeduction* deduction_ = nullptr;
    std::string id_name_, err_string_, line_one_, line_two_;
    std::string reg_star_, ovt_star_, prem_star_;
    Decimal emp_reg_, emp_ovt_, emp_prem_, emp_total_, emp_gross_;
    Decimal job_reg_, job_ovt_, job_prem_, job_gross_;
    std::string missing_name_;
    std::uint32_t missing_id_ = 0;
};

// ----- layout -----

namespace {

constexpr Mils kRow = 160;
constexpr Mils kWidth = 7500;

// A column of a detail band: its control, width, picture and value; money is hidden with rates.
struct Column {
    std::string name;
    Mils width;
    std::string picture;
    std::function<Value()> value;
    Align align = Align::Left;
    bool money = false;
};

// Lays the columns out from the left; answers the money controls' names.
void lay_out(report::Band& b, Mils y, const std::vector<Column>& columns, std::set<std::string>& money) {
    Mils x = 0;
    for (const Column& c : columns) {
        if (!c.name.empty()) {
            if (c.value)
                b.field(c.name, {x, y, c.width, kRow}, c.picture, c.value).aligned(c.align);
            else
                b.string(c.name, {x, y, c.width, kRow}, c.picture).aligned(c.align);
            if (c.money) money.insert(report::control_name(c.name));
        }
        x += c.width;
    }
}

// Column headings: texts laid out like the columns (empty names leave a gap).
struct Heading {
    Mils width;
    const char* text;
    Align align = Align::Left;
};
void headings(report::Band& b, const std::string& prefix, Mils y, std::initializer_list<Heading> hs) {
    Mils x = 0;
    int n = 0;
    for (const Heading& h : hs) {
        if (*h.text) b.string(prefix + std::to_string(++n), {x, y, h.width, kRow}, h.text).aligned(h.align);
        x += h.width;
    }
}

std::set<std::string>& money_controls() {
    static thread_local std::set<std::string> names;
    return names;
}

}  // namespace

// The batch's heading, the notes of an empty batch, the employee's heading.
void PrintTimeProof::layout_batch_heads(report::ReportLayout& l) {
    report::Band& batch = l.detail("?PRBATCH", 260);
    batch.string("?BATCHPROMPT", {0, 20, 400, kRow}, "Batch:")
        .with_font({"Arial", 9, report::kBlack, report::FONT_BOLD});
    batch
        .field("?PRB:BATCHID", {400, 20, 500, kRow}, "@n6",
               [] { return Value(static_cast<int>(PRB.BatchID)); })
        .with_font({"Arial", 9, report::kBlack, report::FONT_BOLD});
    batch
        .field("?PRB:DESCRIPTION", {950, 20, 2500, kRow}, "@s25",
               [] { return Value(PRB.Description.clip()); })
        .with_font({"Arial", 9, report::kBlack, report::FONT_BOLD});
    batch.line("?BATCHRULE", {0, 220, kWidth, 0});

    l.detail("?EMPTYBATCH", 200)
        .string("?EMPTYTEXT", {200, 20, 5000, kRow}, "This batch contains no entries!");
    l.detail("?OUTOFLIMITS", 200)
        .string("?OUTTEXT", {200, 20, 5000, kRow},
                "This batch contains no transactions within specified limits!");
    report::Band& head = l.detail("?EMPHEAD", 220);
    head.field("?IDNAME", {0, 30, 4000, kRow}, "@s60", [this] { return Value(id_name_); })
        .with_font({"Arial", 9, report::kBlack, report::FONT_BOLD});
    head.field("?THQ:PAYTYPE", {4500, 30, 2500, kRow}, "@s25", [this] { return Value(sheet_->pay_type); });
}

// The handcheck and void blocks: prompt and value pairs under the kind's rule.
void PrintTimeProof::layout_check_blocks(report::ReportLayout& l) {
    for (const bool is_void : {false, true})
        for (const bool p : {false, true}) {
            report::Band& b =
                l.detail(std::string(is_void ? "?VOIDCHECK" : "?HANDCHECK") + (p ? "PREM" : ""), 800);
            b.field("?IDNAME", {0, 0, 3000, kRow}, "@s60", [this] {
                 return Value(id_name_);
             }).with_font({"Arial", 9, report::kBlack, report::FONT_BOLD});
            b.string("?CHECKPROMPT", {3100, 0, 450, kRow}, "Check #:");
            b.field("?THQ:CHECKNO", {3550, 0, 900, kRow}, "@s15", [this] { return Value(sheet_->check_no); });
            b.string("?CHECKDATEPROMPT", {4500, 0, 650, kRow}, "Check Date:");
            b.field("?THQ:CHECKDATE", {5150, 0, 700, kRow}, p && !is_void ? "@d01b" : "@d01",
                    [this] { return Value(sheet_->check_date); });
            b.line("?KINDRULE1", {0, 230, 3200, 0});
            b.string("?KINDTEXT", {3300, 160, 900, kRow}, is_void ? "VOID" : "HANDCHECK")
                .aligned(Align::Center);
            b.line("?KINDRULE2", {4300, 230, 3200, 0});
            // Prompt and value pairs from the left, a new row when the next does not fit.
            Mils x = 0, y = 330;
            const auto pair = [&](const char* name, const char* prompt, const char* pic, Mils pw, Mils vw,
                                  std::function<Value()> v) {
                if (x + pw + vw > kWidth) {
                    x = 0;
                    y += 150;
                }
                b.string(std::string(name) + ":PROMPT", {x, y, pw, kRow}, prompt);
                b.field(name, {x + pw, y, vw, kRow}, pic, std::move(v)).aligned(Align::Right);
                x += pw + vw + 40;
            };
            const char* hrs = p ? "@n-13.2" : "@n-10.2";
            if (!(is_void && p))
                pair("?THQ:PERIODENDDATE", "Period End:", "@d01", 550, 500,
                     [this] { return Value(sheet_->period_end); });
            if (is_void)
                pair("?THQ:NUMOFPOSTINGS", "# of Postings:", "@n6", 650, 300,
                     [this] { return Value(static_cast<int>(sheet_->postings)); });
            pair("?THQ:REGHOURS", "Reg Hrs:", hrs, 400, 500, [this] { return Value(sheet_->reg); });
            pair("?THQ:OVTHOURS", "Ovt Hrs:", hrs, 400, 500, [this] { return Value(sheet_->ovt); });
            if (p)
                pair("?THQ:PREMIUMHOURS", "Prem Hrs:", hrs, 450, 500, [this] { return Value(sheet_->prem); });
            pair("?THQ:TAXABLE", "Taxable:", "@n-13.2", 400, 600, [this] { return Value(sheet_->taxable); });
            pair("?THQ:NONTAX", "Non-Tax:", "@n-13.2", 400, 600, [this] { return Value(sheet_->nontax); });
            pair("?THQ:NETPAY", "Net Pay:", "@n-13.2", 400, 600, [this] { return Value(sheet_->net); });
            x = kWidth;  // the taxes start their own row
            const char* amt = is_void ? "@n-13.2" : "@n-11.2";
            const Mils aw = is_void ? 600 : 520;
            pair("?THQ:FEDTAX", "Federal:", amt, 380, aw, [this] { return Value(sheet_->fed); });
            pair("?THQ:SSTAX", "Soc Sec:", amt, 380, aw, [this] { return Value(sheet_->ss); });
            pair("?THQ:MCTAX", "Medicare:", amt, 420, aw, [this] { return Value(sheet_->mc); });
            pair("?THQ:STATETAX", "State:", amt, 300, aw, [this] { return Value(sheet_->state); });
            pair("?THQ:LOCALTAX", "Local:", amt, 300, aw, [this] { return Value(sheet_->local); });
            pair("?THQ:SDI", "SDI:", amt, 220, aw, [this] { return Value(sheet_->sdi); });
            pair("?THQ:TOTALDED", "Deductions:", amt, 520, aw, [this] { return Value(sheet_->deductions); });
            if (!is_void)
                pair("?THQ:TIER2", "Tier II:", amt, 380, aw, [this] { return Value(sheet_->tier2); });
        }
}

// The timesheet order's headings and lines.
void PrintTimeProof::layout_timesheet(report::ReportLayout& l, bool shade, std::set<std::string>& money) {
    for (const bool p : {false, true}) {
        report::Band& h = l.detail(p ? "?TIMESHEETHEADPREM" : "?TIMESHEETHEAD", 340);
        if (shade) h.box("?HEADSHADE", {0, 0, kWidth, 320}, REPORTSHADINGCOLOR, REPORTSHADINGCOLOR);
        std::vector<Heading> top, bottom;
        const Mils hw = p ? 340 : 380, rw = p ? 380 : 420;
        headings(h, "?HEAD1:", 10,
                 p ? std::initializer_list<Heading>{{420, ""},
                                                    {hw + rw + 40, "Regular", Align::Center},
                                                    {hw + rw + 40, "Overtime", Align::Center},
                                                    {hw + rw + 40, "Premium", Align::Center},
                                                    {560, ""},
                                                    {1300, ""},
                                                    {1300, ""},
                                                    {280, ""},
                                                    {380, "Craft"},
                                                    {720, "Workers Comp"}}
                   : std::initializer_list<Heading>{{480, ""},
                                                    {hw + rw + 40, "Regular", Align::Center},
                                                    {hw + rw + 40, "Overtime", Align::Center},
                                                    {600, ""},
                                                    {1500, ""},
                                                    {1500, ""},
                                                    {300, ""},
                                                    {380, "Craft"},
                                                    {720, "Workers Comp"}});
        if (p)
            headings(h, "?HEAD2:", 170,
                     {{420, "Date"},
                      {hw, "Hours", Align::Right},
                      {rw + 40, "Rate", Align::Right},
                      {hw, "Hours", Align::Right},
                      {rw + 40, "Rate", Align::Right},
                      {hw, "Hours", Align::Right},
                      {rw + 40, "Rate", Align::Right},
                      {560, "Gross", Align::Right},
                      {1300, " Job / Cost Code / GL Account"},
                      {1260, "Description"},
                      // "Fringe" fills its narrow column: the craft's code starts a blank in.
                      {280, "Fringe"},
                      {380, " Code"},
                      {360, "ID"},
                      {320, "Rate", Align::Right},
                      {340, " Locality"}});
        else
            headings(h, "?HEAD2:", 170,
                     {{480, "Date"},
                      {hw, "Hours", Align::Right},
                      {rw + 40, "Rate", Align::Right},
                      {hw, "Hours", Align::Right},
                      {rw + 40, "Rate", Align::Right},
                      {600, "Gross", Align::Right},
                      {1500, " Distribution"},
                      {1500, "Description"},
                      {300, "Fringe"},
                      {380, "Code"},
                      {360, "ID"},
                      {320, "Rate", Align::Right},
                      {340, " Locality"}});

        report::Band& d = l.detail(p ? "?TIMESHEETDETAILPREM" : "?TIMESHEETDETAIL", 170);
        std::vector<Column> cols = {
            {"?TDQ:DATE", p ? 420 : 480, "@D01B", [this] { return Value(line_->date); }},
            {"?TDQ:REGHOURS", hw, "@n-10.2B", [this] { return Value(line_->reg_hours); }, Align::Right},
            {"?TDQ:REGRATE", rw, "@n7.3B", [this] { return Value(line_->reg_rate); }, Align::Right, true},
            {"?REGRATEASTERISK", 40, "@s1", [this] { return Value(reg_star_); }},
            {"?TDQ:OVTHOURS", hw, "@n-10.2B", [this] { return Value(line_->ovt_hours); }, Align::Right},
            {"?TDQ:OVTRATE", rw, "@n7.3B", [this] { return Value(line_->ovt_rate); }, Align::Right, true},
            {"?OVTRATEASTERISK", 40, "@s1", [this] { return Value(ovt_star_); }},
        };
        if (p) {
            cols.push_back({"?TDQ:PREMIUMHOURS", hw, "@n-10.2B", [this] { return Value(line_->prem_hours); },
                            Align::Right});
            cols.push_back({"?TDQ:PREMIUMRATE", rw, "@n7.3B", [this] { return Value(line_->prem_rate); },
                            Align::Right, true});
            cols.push_back({"?PREMRATEASTERISK", 40, "@s1", [this] { return Value(prem_star_); }});
        }
        const Mils dw = p ? 1300 : 1500;
        cols.push_back({"?TDQ:GROSSPAY", p ? 560 : 600, "@n-13.2B", [this] { return Value(line_->gross); },
                        Align::Right, true});
        cols.push_back({"", 40, "", {}});
        cols.push_back({"?TDQ:JOBACCOUNT", dw - 40, "@s30", [this] { return Value(line_->distribution); }});
        // The premium columns leave the description the room the locality needs within the page.
        const Mils description_w = p ? dw - 40 : dw;
        cols.push_back(
            {"?TDQ:ACCOUNTTYPE", description_w, "@s35", [this] { return Value(line_->description); }});
        cols.push_back({"?TDQ:FRTABLE", p ? 280 : 300, "@s6", [this] { return Value(line_->fringe); }});
        cols.push_back({"?TDQ:CERTID", 380, "@s8", [this] { return Value(line_->craft); }});
        cols.push_back({"?TDQ:WCID", 360, "@s8", [this] { return Value(line_->wc_id); }});
        cols.push_back(
            {"?TDQ:WCEMPLRRATE", 320, "@n10.2b", [this] { return Value(line_->wc_rate); }, Align::Right});
        cols.push_back({"?TDQ:LOCALITY", 340, "@s5", [this] { return Value(line_->locality); }});
        lay_out(d, 0, cols, money);
        // The non-taxable note prints over the fringe and craft columns.
        const Mils nx = (p ? 420 + 3 * (hw + rw + 40) + 560 + 1300 + description_w
                           : 480 + 2 * (hw + rw + 40) + 600 + 2 * 1500);
        d.field("?TDQ:NONTAXSTRING", {nx, 0, 1000, kRow}, "@s30", [this] { return Value(line_->nontax); });
    }
}

// The equipment used, and the employee's totals.
void PrintTimeProof::layout_equipment_and_employee_totals(report::ReportLayout& l,
                                                          std::set<std::string>& money) {
    report::Band& eh = l.detail("?EQUIPMENTUSAGEHEAD", 340);
    eh.string("?EQTITLE", {0, 0, 2000, kRow}, "Equipment Usage")
        .with_font({"Arial", 8, report::kBlack, report::FONT_BOLD});
    headings(eh, "?EQHEAD:", 170,
             {{200, ""},
              {500, "Date"},
              {650, "ID"},
              {2000, "Description"},
              {500, "Hours", Align::Right},
              {600, "Rate", Align::Right},
              {800, "Total Charge", Align::Right},
              {100, ""},
              {2100, "Distribution"}});
    report::Band& ed = l.detail("?EQUIPMENTUSAGEDETAIL", 170);
    lay_out(ed, 0,
            {{"", 200, "", {}},
             {"?EUQ:DATE", 500, "@d01b", [this] { return Value(usage_row_->date); }},
             {"?EUQ:ID", 650, "@s10", [this] { return Value(usage_row_->id); }},
             {"?EUQ:DESCRIPTION", 2000, "@s50", [this] { return Value(usage_row_->description); }},
             {"?EUQ:HOURS", 500, "@n9.2b", [this] { return Value(usage_row_->hours); }, Align::Right},
             {"?EUQ:RATE", 600, "@n-10.2", [this] { return Value(usage_row_->rate); }, Align::Right},
             {"?EUQ:CHARGE", 800, "@n-17.2", [this] { return Value(usage_row_->charge); }, Align::Right},
             {"", 100, "", {}},
             {"?EUQ:DISTRIBUTION", 2100, "@s100", [this] { return Value(usage_row_->distribution); }}},
            money);

    report::Band& et = l.detail("?EMPLOYEETOTALS", 260);
    et.line("?EMPRULE", {0, 10, kWidth, 0});
    et.string("?EMPTOTALSPROMPT", {0, 60, 900, kRow}, "Employee Totals")
        .with_font({"Arial", 8, report::kBlack, report::FONT_BOLD});
    lay_out(et, 60,
            // a gap after each figure keeps it off the next label
            {{"", 1000, "", {}},
             {"?REGPROMPT", 550, "Reg Hours:", {}},
             {"?EMPREGHOURS", 500, "@n-11.2", [this] { return Value(emp_reg_); }, Align::Right},
             {"", 100, "", {}},
             {"?OVTPROMPT", 600, "Ovt Hours:", {}},
             {"?EMPOVTHOURS", 500, "@n-11.2", [this] { return Value(emp_ovt_); }, Align::Right},
             {"", 100, "", {}},
             {"?PREMPROMPT", 650, "Prem Hours:", {}},
             {"?EMPPREMHOURS", 500, "@n-11.2", [this] { return Value(emp_prem_); }, Align::Right},
             {"", 100, "", {}},
             {"?TOTPROMPT", 650, "Total Hours:", {}},
             {"?EMPTOTALHOURS", 500, "@n-11.2", [this] { return Value(emp_total_); }, Align::Right},
             {"", 100, "", {}},
             {"?GROSSPROMPT", 650, "Total Gross:", {}},
             {"?EMPTOTALGROSS", 700, "@n-14.2", [this] { return Value(emp_gross_); }, Align::Right, true}},
            money);
}

// The job order's heading, lines and totals of a job.
void PrintTimeProof::layout_job_order(report::ReportLayout& l, bool shade, std::set<std::string>& money) {
    for (const bool p : {false, true}) {
        report::Band& h = l.detail(p ? "?JOBHEADPREM" : "?JOBHEAD", 540);
        h.string("?JOBPROMPT", {0, 10, 300, kRow}, "Job")
            .with_font({"Arial", 9, report::kBlack, report::FONT_BOLD});
        h.field("?TDQ:JOBID", {300, 10, 800, kRow}, "@s10", [this] {
             return Value(line_->job_id);
         }).with_font({"Arial", 9, report::kBlack, report::FONT_BOLD});
        h.field("?TDQ:JOBNAME", {1100, 10, 3500, kRow}, "@s50", [this] {
             return Value(line_->job_name);
         }).with_font({"Arial", 9, report::kBlack, report::FONT_BOLD});
        if (shade) h.box("?JOBSHADE", {0, 200, kWidth, 320}, REPORTSHADINGCOLOR, REPORTSHADINGCOLOR);
        const Mils hw = p ? 340 : 380, rw = p ? 380 : 420;
        std::vector<Heading> first = {{1300, ""},
                                      {1300, ""},
                                      {450, ""},
                                      {hw + rw + 40, "Regular", Align::Center},
                                      {hw + rw + 40, "Overtime", Align::Center}};
        if (p) first.push_back({hw + rw + 40, "Premium", Align::Center});
        Mils x = 0;
        int n = 0;
        for (const Heading& hd : first) {
            if (*hd.text)
                h.string("?JHEAD1:" + std::to_string(++n), {x, 210, hd.width, kRow}, hd.text)
                    .aligned(hd.align);
            x += hd.width;
        }
        h.string("?JHEAD1:CRAFT", {x + 560 + 280, 210, 380, kRow}, "Craft");
        h.string("?JHEAD1:WC", {x + 560 + 280 + 380, 210, 720, kRow}, "Workers Comp");
        std::vector<Heading> second = {{1300, "Employee Name"},
                                       {1300, "Cost Code"},
                                       {450, "Date"},
                                       {hw, "Hours", Align::Right},
                                       {rw + 40, "Rate", Align::Right},
                                       {hw, "Hours", Align::Right},
                                       {rw + 40, "Rate", Align::Right}};
        if (p) {
            second.push_back({hw, "Hours", Align::Right});
            second.push_back({rw + 40, "Rate", Align::Right});
        }
        // "Fringe" fills its narrow column: the craft's code starts a blank in.
        for (const Heading& hd :
             {Heading{560, "Gross", Align::Right}, Heading{280, "Fringe"}, Heading{380, " Code"},
              Heading{360, "ID"}, Heading{320, "Rate", Align::Right}, Heading{340, " Locality"}})
            second.push_back(hd);
        x = 0;
        n = 0;
        for (const Heading& hd : second) {
            h.string("?JHEAD2:" + std::to_string(++n), {x, 370, hd.width, kRow}, hd.text).aligned(hd.align);
            x += hd.width;
        }

        report::Band& d = l.detail(p ? "?JOBDETAILPREM" : "?JOBDETAIL", 170);
        std::vector<Column> cols = {
            {"?THQ:FULLNAME", 1300, "@s30",
             [this] { return Value(sheet_ ? sheet_->full_name : std::string()); }},
            {"?TDQ:JOBACCOUNT", 1300, "@s30", [this] { return Value(line_->distribution); }},
            {"?TDQ:DATE", 450, "@d01b", [this] { return Value(line_->date); }},
            {"?TDQ:REGHOURS", hw, "@n-10.2B", [this] { return Value(line_->reg_hours); }, Align::Right},
            {"?TDQ:REGRATE", rw, "@n7.3B", [this] { return Value(line_->reg_rate); }, Align::Right, true},
            {"", 40, "", {}},
            {"?TDQ:OVTHOURS", hw, "@n-10.2B", [this] { return Value(line_->ovt_hours); }, Align::Right},
            {"?TDQ:OVTRATE", rw, "@n7.3B", [this] { return Value(line_->ovt_rate); }, Align::Right, true},
            {"", 40, "", {}},
        };
        if (p) {
            cols.push_back({"?TDQ:PREMIUMHOURS", hw, "@n-10.2B", [this] { return Value(line_->prem_hours); },
                            Align::Right});
            cols.push_back({"?TDQ:PREMIUMRATE", rw, "@n7.3B", [this] { return Value(line_->prem_rate); },
                            Align::Right, true});
            cols.push_back({"", 40, "", {}});
        }
        cols.push_back(
            {"?TDQ:GROSSPAY", 560, "@n-13.2B", [this] { return Value(line_->gross); }, Align::Right, true});
        cols.push_back({"?TDQ:FRTABLE", 280, "@s6", [this] { return Value(line_->fringe); }});
        cols.push_back({"?TDQ:CERTID", 380, "@s8", [this] { return Value(line_->craft); }});
        cols.push_back({"?TDQ:WCID", 360, "@s8", [this] { return Value(line_->wc_id); }});
        cols.push_back(
            {"?TDQ:WCEMPLRRATE", 320, "@n10.2b", [this] { return Value(line_->wc_rate); }, Align::Right});
        cols.push_back({"?TDQ:LOCALITY", 340, "@s5", [this] { return Value(line_->locality); }});
        lay_out(d, 0, cols, money);
        // The description of other pay, salary and deductions stands where the regular rate does.
        d.field("?TDQ:ACCOUNTTYPE", {1300 + 1300 + 450 + hw, 0, 1500, kRow}, "@s35",
                [this] { return Value(trim(line_->description)); });
        d.field("?TDQ:NONTAXSTRING", {1300 + 1300 + 450 + (p ? 3 : 2) * (hw + rw + 40) + 560, 0, 1000, kRow},
                "@s30", [this] { return Value(line_->nontax); });

        report::Band& t = l.detail(p ? "?JOBTOTALSPREM" : "?JOBTOTALS", 220);
        t.line("?JOBRULE", {2600, 10, kWidth - 2600, 0});
        std::vector<Column> tc = {
            {"", 2600, "", {}},
            {"?JOBTOTALSPROMPT", 450, "Job Totals:", {}},
            {"?JOBTOTALREGHOURS", hw, "@n-10.2", [this] { return Value(job_reg_); }, Align::Right},
            {"", rw + 40, "", {}},
            {"?JOBTOTALOVTHOURS", hw, "@n-10.2", [this] { return Value(job_ovt_); }, Align::Right},
            {"", rw + 40, "", {}}};
        if (p) {
            tc.push_back(
                {"?JOBTOTALPREMHOURS", hw, "@n-10.2", [this] { return Value(job_prem_); }, Align::Right});
            tc.push_back({"", rw + 40, "", {}});
        }
        tc.push_back(
            {"?JOBTOTALGROSSPAY", 760, "@n-15.2", [this] { return Value(job_gross_); }, Align::Right, true});
        lay_out(t, 40, tc, money);
    }
}

// The anticipated standard deductions, two to a line.
void PrintTimeProof::layout_deductions(report::ReportLayout& l) {
    report::Band& dh = l.detail("?DEDUCTIONHEAD", 360);
    dh.string("?DEDTITLE", {0, 0, 3000, kRow}, "Anticipated Standard Deductions")
        .with_font({"Arial", 8, report::kBlack, report::FONT_BOLD});
    for (int side = 0; side < 2; ++side) {
        const Mils x = side * 3750;
        const std::string s = std::to_string(side + 1);
        dh.string("?DEDID" + s, {x, 170, 250, kRow}, "ID");
        dh.string("?DEDDESC" + s, {x + 300, 170, 1200, kRow}, "Description");
        dh.string("?DEDABBREV" + s, {x + 1550, 170, 450, kRow}, "Abbrev.");
        dh.string("?DEDCALC" + s, {x + 2050, 170, 1600, kRow}, "Deduction Calculation");
        dh.line("?DEDRULE" + s, {x, 340, 3650, 0});
    }
    report::Band& dd = l.detail("?DEDUCTIONDETAIL", 170, 3750);
    dd.field("?PRED:DEDNUMBER", {0, 0, 250, kRow}, "@n2", [this] {
          return Value(static_cast<int>(deduction_->number));
      }).aligned(Align::Right);
    dd.field("?PRED:DEDDESCRIPTION", {300, 0, 1200, kRow}, "@s20",
             [this] { return Value(deduction_->description); });
    dd.field("?PRED:ABBREVIATION", {1550, 0, 450, kRow}, "@s6",
             [this] { return Value(deduction_->abbreviation); });
    dd.field("?DEDUCTIONCALCULATION", {2050, 0, 1600, kRow}, "@s30",
             [this] { return Value(deduction_->calculation); });
}

// The batch's totals under a thick rule, and the error lines.
void PrintTimeProof::layout_batch_totals(report::ReportLayout& l, std::set<std::string>& money) {
    l.detail("?SPACE", 120);
    l.detail("?THICKLINE", 60).line("?THICK", {0, 20, kWidth, 0}, 25);

    for (const bool p : {false, true}) {
        report::Band& b = l.detail(p ? "?BATCHTOTALSPREM" : "?BATCHTOTALS", 900);
        b.line("?BATCHTOTALSRULE", {0, 10, kWidth, 0}, 20);
        const auto block =
            [&](Mils x, const char* title,
                std::vector<std::tuple<const char*, const char*, const char*, std::function<Value()>, bool>>
                    rows) {
                b.string(std::string("?TITLE:") + title, {x, 60, 1800, kRow}, title)
                    .with_font({"Arial", 8, report::kBlack, report::FONT_BOLD});
                Mils y = 240;
                for (auto& [name, prompt, pic, v, is_money] : rows) {
                    b.string(std::string(name) + ":PROMPT", {x, y, 900, kRow}, prompt);
                    b.field(name, {x + 900, y, 900, kRow}, pic, v).aligned(Align::Right);
                    if (is_money) money.insert(report::control_name(name));
                    y += 160;
                }
            };
        std::vector<std::tuple<const char*, const char*, const char*, std::function<Value()>, bool>> hours = {
            {"?TOTALREGHOURS", "Regular:", "@n-11.2B", [this] { return Value(total_reg_); }, false},
            {"?TOTALOVTHOURS", "Overtime:", "@n-11.2B", [this] { return Value(total_ovt_); }, false}};
        if (p)
            hours.push_back(
                {"?TOTALPREMHOURS", "Premium:", "@n-11.2B", [this] { return Value(total_prem_); }, false});
        hours.push_back(
            {"?TOTALHOURS", "Total Hours:", "@n-11.2B", [this] { return Value(total_hours_); }, false});
        hours.push_back(
            {"?TOTALGROSSPAY", "Total Gross:", "@n-14.2B", [this] { return Value(total_gross_); }, true});
        block(0, "Batch Totals", hours);
        if (!p)
            block(2500, "Handcheck Totals",
                  {{"?TOTALCHECKS", "# of Checks:", "@n6b",
                    [this] { return Value(static_cast<int>(total_checks_)); }, false},
                   {"?TOTALNET", "Net Pay:", "@n-14.2B", [this] { return Value(total_net_); }, false},
                   {"?TOTALFEDTAX", "Federal Tax:", "@n-14.2B", [this] { return Value(total_fed_); }, false},
                   {"?TOTALSTATETAX", "State Tax:", "@n-14.2B", [this] { return Value(total_state_); },
                    false}});
        block(
            5000, "Checksum",
            {{"?HASHJOB", "Job Numbers:", "@n_15B", [this] { return Value(hash_job_); }, false},
             {"?HASHCOSTCODES", "Cost Codes:", "@n_15B", [this] { return Value(hash_cost_); }, false},
             {"?HASHACCOUNT", "Account Numbers:", "@n_15B", [this] { return Value(hash_account_); }, false}});
    }

    l.detail("?ERRLINE", 170).field("?ERRSTRING", {0, 0, kWidth, kRow}, "@s200", [this] {
        return Value(err_string_);
    });
    l.page_break("?PAGE");
}

// The summary: two employees a row, each column with its heading; 150 mils part the sides.
void PrintTimeProof::layout_summary(report::ReportLayout& l, std::set<std::string>& money) {
    for (const bool p : {false, true}) {
        struct SummaryColumn {
            const char* heading;
            Column column;
        };
        std::vector<SummaryColumn> table = {
            {"Name", {"?SQ:EMPNAME", p ? 1000 : 1350, "@s30", [this] { return Value(summary_row_->name); }}},
            {"Number",
             {"?SQ:EMPNUMBER", 450, "@n_5", [this] { return Value(summary_row_->number); }, Align::Right}},
            {"Reg Hrs",
             {"?SQ:REGHOURS", p ? 500 : 550, "@n-10.2", [this] { return Value(summary_row_->reg); },
              Align::Right}},
            {"Ovt Hrs",
             {"?SQ:OVTHOURS", p ? 500 : 550, "@n-10.2", [this] { return Value(summary_row_->ovt); },
              Align::Right}}};
        if (p)
            table.push_back({"Prem Hrs",
                             {"?SQ:PREMHOURS", 500, "@n-10.2", [this] { return Value(summary_row_->prem); },
                              Align::Right}});
        table.push_back({"Gross",
                         {"?SQ:GROSSPAY", p ? 650 : 700, "@n-15.2",
                          [this] { return Value(summary_row_->gross); }, Align::Right, true}});
        report::Band& h = l.detail(p ? "?SUMMARYHEADPREM" : "?SUMMARYHEAD", 200);
        for (int side = 0; side < 2; ++side) {
            const Mils x = side * 3750;
            Mils cx = x;
            int n = 0;
            for (const SummaryColumn& c : table) {
                h.string("?SHEAD" + std::to_string(side + 1) + ":" + std::to_string(++n),
                         {cx, 10, c.column.width, kRow}, c.heading)
                    .aligned(c.column.align);
                cx += c.column.width;
            }
            h.line("?SRULE" + std::to_string(side + 1), {x, 180, cx - x, 0});
        }
        report::Band& d = l.detail(p ? "?SUMMARYDETAILPREM" : "?SUMMARYDETAIL", 170, 3750);
        std::vector<Column> cols;
        for (const SummaryColumn& c : table) cols.push_back(c.column);
        lay_out(d, 0, cols, money);
    }
}

// The rate notes and the active employees the proof leaves out.
void PrintTimeProof::layout_notes(report::ReportLayout& l) {
    report::Band& bullet = l.detail("?BULLET", 360);
    bullet.string("?NOTEPROMPT", {0, 10, 500, kRow}, "* Note:");
    bullet.field("?LINEONE", {500, 10, 7000, kRow}, "@s200", [this] { return Value(line_one_); });
    bullet.field("?LINETWO", {500, 180, 7000, kRow}, "@s200", [this] { return Value(line_two_); });

    report::Band& mh = l.detail("?MISSINGEMPLOYEEHEADER", 300);
    mh.string("?MISSINGTITLE", {0, 40, 5000, kRow}, "Active Employees Not Included In This Proof Listing")
        .with_font({"Arial", 9, report::kBlack, report::FONT_BOLD});
    mh.line("?MISSINGRULE", {0, 240, 5000, 0});
    report::Band& md = l.detail("?MISSINGEMPLOYEEDETAIL", 170);
    md.field("?PRE:EMPLOYEEID", {0, 0, 500, kRow}, "@n_6", [this] {
          return Value(missing_id_);
      }).aligned(Align::Right);
    md.field("?PRE:FULLNAME", {600, 0, 3500, kRow}, "@s50", [this] { return Value(missing_name_); });
}

report::ReportLayout PrintTimeProof::layout() {
    report::ReportLayout l;
    l.font = {"Arial Narrow", 8};
    add_standard_bands(l);
    std::set<std::string>& money = money_controls();
    money.clear();
    const bool shade = REPORTSHADINGCOLOR != report::kNoColor;

    layout_batch_heads(l);
    layout_check_blocks(l);
    layout_timesheet(l, shade, money);
    layout_equipment_and_employee_totals(l, money);
    layout_job_order(l, shade, money);
    layout_deductions(l);
    layout_batch_totals(l, money);
    layout_summary(l, money);
    layout_notes(l);
    return l;
}

// ----- the run -----

void PrintTimeProof::add_limits() {
    // The user's row and the company's options are in their buffers by now.
    hidden_by_rights_ = USR.ViewWageRatesRight == 0;
    hide_money_ = hidden_by_rights_ || PRLIM.INCLUDEOTHER == 1;
    premium_ = SYS.TRACKPREMIUM != 0;
    railroad_ = SYS.PAYROLLTYPE == 1;
    hour_limit_ = static_cast<int>(SYS.REGULARHOURLIMIT.to_int64());
    vacation_account_ = SYS.VacationPay.clip();
    sick_account_ = SYS.SICKPAY.clip();
    pension_account_ = SYS.PENSIONPAY.clip();
    vacation_title_ = SYS.VacationTitle.clip();
    sick_title_ = SYS.SickTitle.clip();
    pension_title_ = SYS.PensionTitle.clip();
    for (const std::string& l : time_proof_limit_lines(hidden_by_rights_, EXECPR == 0)) add_limit_line(l);
}

void PrintTimeProof::scan() {
    const std::set<std::string>& money = money_controls();
    report().for_each_control([&](report::Control& c) {
        if (hide_money_ && money.contains(c.name)) c.hide = true;
        if (c.name == "?THQ:SSTAX:PROMPT" && railroad_) c.text = "Tier I:";
        if (c.name == "?THQ:TIER2" || c.name == "?THQ:TIER2:PROMPT") c.hide = !railroad_;
    });
    job_order_ = PRLIM.PRINTORDER == "J";
    listed_.clear();
    if (PRLIM.SELECTEDEMPLOYEES == 2) {
        Access_LimList().Clear();
        LL.LimitsFile = "PRLimits";
        LL.LimitID = PRLIM.LimitID;
        Access_LimList().Set(LL_KEYLIMIT, LL_KEYLIMIT);
        while (Access_LimList().Next() == data::Level::Benign && LL.LimitsFile == "PRLimits" &&
               LL.LimitID == PRLIM.LimitID)
            if (LL.ListName == "EmployeeID") listed_.insert(LL.Numeric);
    }
    names() = NameCache{};
    summary_.clear();
    errors_.clear();
    converted_ = Decimal(0);
    std::vector<std::uint32_t> batches;
    for (const TagQueueRow& r : TAGQUE) batches.push_back(r.RecordID);
    for (std::uint32_t batch : batches) {
        Access_PRBatch().Clear();
        PRB.BatchID = static_cast<std::uint16_t>(batch);
        if (Access_PRBatch().TryFetch(PRB_KEYBATCHID) != data::Level::Benign) {
            Access_PRBatch().Clear();
            PRB.BatchID = static_cast<std::uint16_t>(batch);
        }
        band("?PRBATCH", {"Batch: " + std::to_string(PRB.BatchID) + " " + PRB.Description.clip()});
        band("?SPACE", {""});
        empty_ = true;
        has_void_ = false;
        collect(batch);
        if (job_order_)
            job_order();
        else
            timesheet_order();
        end_batch();
    }
    finish_run();
}

void PrintTimeProof::band(std::string_view name, std::initializer_list<std::string> rows) {
    print(name);
    for (const std::string& r : rows) export_row(r);
}

// ----- collection of one batch -----

void PrintTimeProof::add_error(std::string text) {
    if (text == "Premium Not Tracked") text = std::string(kPremiumNote);
    if (std::find(errors_.begin(), errors_.end(), text) == errors_.end()) errors_.push_back(cut(text, 200));
}

bool PrintTimeProof::line_passes(std::uint32_t employee) const {
    if (PRLIM.SELECTEDEMPLOYEES == 1 && (employee < PRLIM.EMPLOYEEFROM || employee > PRLIM.EMPLOYEETO))
        return false;
    if (PRLIM.SELECTEDEMPLOYEES == 2 && !listed_.contains(employee)) return false;
    if (PRLIM.SELECTEDACCOUNTS == 1 &&
        outside(PRTD.GLAccount.view(), PRLIM.AccountFrom.view(), PRLIM.AccountTo.view()))
        return false;
    if (PRLIM.SELECTEDJOBS == 1 && outside(PRTD.JobID.view(), PRLIM.JobFrom.view(), PRLIM.JobTo.view()))
        return false;
    if (PRLIM.SELECTEDEQUIPMENT == 1 &&
        outside(PRTD.EquipmentID.view(), PRLIM.EquipmentFrom.view(), PRLIM.EquipmentTo.view()))
        return false;
    if (PRLIM.SELECTEDDATES == 1 && (PRTD.Date < PRLIM.DATEFROM || PRTD.Date > PRLIM.DATETO)) return false;
    const bool job = !PRTD.JobID.clip().empty();
    const bool equipment = !PRTD.EquipmentID.clip().empty();
    if (PRLIM.INCLUDEGL == 0 && !job && !equipment) return false;
    if (PRLIM.INCLUDEJOBS == 0 && job) return false;
    if (PRLIM.INCLUDEEQUIPMENT == 0 && equipment) return false;
    return true;
}

void PrintTimeProof::build_line(const Sheet& sheet) {
    Line l;
    l.date = PRTD.Date;
    l.reg_hours = PRTD.REGHOURS;
    l.ovt_hours = PRTD.OVTHOURS;
    l.prem_hours = PRTD.PREMIUMHOURS;
    l.reg_rate = PRTD.REGRATE;
    l.ovt_rate = PRTD.OVTRATE;
    l.prem_rate = PRTD.PREMIUMRATE;
    const std::uint8_t type = PRTD.RecordType;
    if (type == 1)
        l.gross = PRTD.REGEARNINGS + PRTD.OVTEARNINGS + PRTD.PREMIUMEARNINGS;
    else if (type == 3)
        l.gross = PRTD.TIPS.is_zero() ? Decimal(PRTD.AMOUNT) : Decimal(PRTD.TIPS);
    else
        l.gross = PRTD.AMOUNT;

    const std::string detail = PRTD.DETAILTYPE.clip();
    if (detail == "G/L Account") {
        l.distribution = std::string(10, ' ') + PRTD.GLAccount.clip() + "A";
        l.account_no = checksum_number(PRTD.GLAccount.view());
        l.account = PRTD.GLAccount.clip();
        l.gl = true;
    } else if (detail == "Equipment") {
        l.distribution = PRTD.EquipmentID.clip() + "     " + PRTD.CostCategory.clip();
    } else if (detail == "Job") {
        l.distribution = PRTD.JobID.clip() + "  " + PRTD.CostCode.clip() + "  " + PRTD.ChangeOrder.str();
        l.job_no = checksum_number(PRTD.JobID.view());
        l.cost_no = checksum_number(PRTD.CostCode.view());
    } else {
        l.distribution = "Invalid Account";
    }
    l.distribution = cut(l.distribution, 80);

    switch (type) {
        case 1:
        case 2:
            if (!job_order_) {
                if (detail == "Job")
                    l.description = job_name_of(PRTD.JobID.view());
                else if (detail == "G/L Account")
                    l.description = account_description(PRTD.GLAccount.view());
                // Equipment has no description file of its own here: left blank.
            }
            break;
        case 3:
        case 4:
        case 6: {
            const Decimal total = l.reg_hours + l.ovt_hours + l.prem_hours;
            const auto share = [&](const Decimal& hours) {
                return total.is_zero() || hours.is_zero() ? 0.0 : (l.gross / total).to_double();
            };
            l.reg_rate = share(l.reg_hours);
            l.ovt_rate = share(l.ovt_hours);
            l.prem_rate = share(l.prem_hours);
            l.description = type == 6 ? "Salary" : PRTD.Description.clip();
            if (job_order_ && !l.reg_hours.is_zero()) l.description = std::string(16, ' ') + l.description;
            break;
        }
        case 5: {
            l.reg_rate = l.ovt_rate = l.prem_rate = 0;
            l.description = "Deduction " + std::to_string(PRTD.DEDNUMBER);
            Access_PRDed().Clear();
            PRD.DEDNUMBER = static_cast<std::uint16_t>(PRTD.DEDNUMBER);
            if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign)
                l.description += " " + PRD.Description.clip();
            else if (!PRTD.Description.clip().empty())
                l.description += " (" + PRTD.Description.clip() + ")";
            l.gross = -l.gross;
            break;
        }
        default:
            l.reg_rate = l.ovt_rate = l.prem_rate = 0;
            break;
    }
    l.description = cut(l.description, 35);

    if (type == 4 || (type == 2 && PRTD.NONTAXABLE != 0)) {
        l.nontax = "(Other Non-Taxable Pay)";
    } else {
        l.fringe = PRTD.FRTable ? std::to_string(PRTD.FRTable) : std::string();
        l.craft = PRTD.CertID.clip();
        l.wc_id = PRTD.WCID.clip();
        l.wc_rate = PRTD.WCEMPLRRATE;
        l.locality = PRTD.Locality.clip();
    }
    l.job_id = PRTD.JobID.clip();
    if (l.job_id.empty())
        l.job_name = "Non-Job Entries";
    else
        l.job_name = job_name(l.job_id).value_or("Not Found");
    l.timesheet = sheet.timesheet;
    l.sequence = PRTD.INPUTORDER;
    l.record_type = type;
    lines_.push_back(std::move(l));

    if (!PRTD.EquipmentUsed.clip().empty() && !PRTD.EQUIPMENTCHARGE.is_zero()) {
        Usage u;
        u.timesheet = sheet.timesheet;
        u.id = PRTD.EquipmentUsed.clip();
        u.hours = PRTD.EQUIPMENTUNITS;
        u.date = PRTD.Date;
        u.rate = Decimal::from_double(PRTD.EQUIPMENTRATE).rounded(2);
        u.charge = PRTD.EQUIPMENTCHARGE;
        const std::string kind = PRTD.EQUIPMENTDETAILTYPE.clip();
        if (kind == "Job") {
            const std::string job = PRTD.EquipmentJob.clip();
            const std::string code = PRTD.EquipmentCostCode.clip();
            u.distribution = "Job (" + job + ") " + clip(cut(job_name_of(job), 20)) + "; Code (" + code +
                             ") " + cost_code_description(job, code);
        } else if (kind == "G/L Account") {
            const std::string account = PRTD.EquipmentAccount.clip();
            u.distribution = "Account (" + account + ") " + account_description(account);
        }
        u.distribution = cut(u.distribution, 100);
        usage_.push_back(std::move(u));
    }
}

void PrintTimeProof::collect(std::uint32_t batch) {
    sheets_.clear();
    lines_.clear();
    usage_.clear();
    // The batch's headers first, so that the reads below leave the walk alone.
    std::vector<PRTimHdRecord> headers;
    for (const auto& t : TimesheetsOfBatch(batch)) headers.push_back(t.header);
    std::set<std::uint32_t> seen;
    for (const PRTimHdRecord& hd : headers) {
        if (PRLIM.SELECTEDEMPLOYEES == 1 &&
            (hd.EmployeeID < PRLIM.EMPLOYEEFROM || hd.EmployeeID > PRLIM.EMPLOYEETO))
            continue;
        Access_PREmp().Clear();
        PRE.EmployeeID = hd.EmployeeID;
        const bool found = Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
        if (EXECPR == 0 && found && PRE.Executive == 1) continue;
        empty_ = false;
        if (!seen.insert(hd.TimesheetID).second) {
            add_error("Duplicate PRTH:TimesheetID");
            continue;
        }
        Sheet s;
        s.timesheet = hd.TimesheetID;
        s.employee = hd.EmployeeID;
        if (!found) {
            add_error("Get PREmp");
            Access_PREmp().Clear();
        }
        s.full_name = PRE.FullName.clip();
        s.last = PRE.LastName.clip();
        s.first = PRE.FirstName.clip();
        s.middle = PRE.Middle.clip();
        s.name_key = proof_name_key(s.last, s.first, s.middle);
        s.pay_periods = static_cast<int>(PRE.PayPeriods.to_int64());
        s.reg_rate = Decimal::from_double(PRE.RegularRate).rounded(2);
        s.ovt_rate = Decimal::from_double(PRE.OvertimeRate).rounded(2);
        s.prem_rate = Decimal::from_double(PRE.PremiumRate).rounded(2);
        s.pay_type = PRE.DirectDeposit == 1 ? "Pay Type: Direct Deposit" : "Pay Type: Check";

        bool listed = false;
        const auto read_lines = [&](bool handcheck) {
            Access_PRTimDet().Clear();
            PRTD.TIMESHEETID = hd.TimesheetID;
            Access_PRTimDet().Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
            while (Access_PRTimDet().Next() == data::Level::Benign && PRTD.TIMESHEETID == hd.TimesheetID) {
                if (!line_passes(hd.EmployeeID)) continue;
                listed = true;
                build_line(s);
                if (handcheck) {
                    const Line& built = lines_.back();
                    (PRTD.NONTAXABLE != 0 ? s.nontax : s.taxable) += built.gross;
                    s.reg += PRTD.REGHOURS;
                    s.ovt += PRTD.OVTHOURS;
                    s.prem += PRTD.PREMIUMHOURS;
                }
            }
        };
        const std::string type = hd.TYPE.clip();
        if (type == "H") {
            s.kind = kHandcheck;
            ++total_checks_;
            total_net_ += hd.NETPAY;
            total_fed_ += hd.FEDERAL;
            total_state_ += hd.STATE;
            s.check_no = hd.CheckNo.clip();
            s.check_date = hd.CHECKDATE;
            s.period_end = hd.ENDDATE;
            s.net = hd.NETPAY;
            s.fed = hd.FEDERAL;
            s.ss = hd.SOCSEC;
            s.mc = hd.MEDICARE;
            s.state = hd.STATE;
            s.local = hd.LOCAL;
            s.sdi = hd.SDI;
            s.tier2 = hd.TIER2;
            read_lines(true);
            Access_PRHCkDet().Clear();
            PRHCD.TIMESHEETID = static_cast<std::int32_t>(hd.TimesheetID);
            Access_PRHCkDet().Set(PRHCD_KEYTIMESHEETID, PRHCD_KEYTIMESHEETID);
            while (Access_PRHCkDet().Next() == data::Level::Benign &&
                   PRHCD.TIMESHEETID == static_cast<std::int32_t>(hd.TimesheetID))
                s.deductions += PRHCD.AMOUNT;
        } else if (type == "V") {
            s.kind = kVoid;
            listed = true;
            has_void_ = true;
            s.check_no = hd.CheckNo.clip();
            std::vector<PRTransRecord> checks;
            Access_PRTrans().Clear();
            PRTR.EmployeeID = hd.EmployeeID;
            PRTR.CheckNo = hd.CheckNo.view();
            Access_PRTrans().Set(PRTR_KEYEMPLOYEECHECK, PRTR_KEYEMPLOYEECHECK);
            while (Access_PRTrans().Next() == data::Level::Benign && PRTR.EmployeeID == hd.EmployeeID &&
                   PRTR.CheckNo.clip() == hd.CheckNo.clip())
                checks.push_back(PRTR);
            for (const PRTransRecord& t : checks) {
                s.check_date = t.CheckDate;
                s.period_end = std::max(s.period_end, t.PeriodEndDate);
                ++s.postings;
                s.reg += t.RegHours;
                s.ovt += t.OvtHours;
                s.prem += t.PremiumHours;
                s.net += t.NetPay;
                s.taxable += t.GrossPay;
                s.nontax += t.NonTaxPay;
                s.fed += t.Federal;
                s.ss += t.SSWithheld;
                s.mc += t.MCWithheld;
                s.state += t.State;
                s.local += t.Local;
                s.sdi += t.SDIWithheld;
                s.tier2 += t.T2WITHHELD;
                Access_PRTDed().Clear();
                PRTRD.TRANSID = static_cast<std::uint32_t>(t.TransID);
                Access_PRTDed().Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
                while (Access_PRTDed().Next() == data::Level::Benign &&
                       PRTRD.TRANSID == static_cast<std::uint32_t>(t.TransID))
                    s.deductions += PRTRD.AMOUNT;
            }
        } else {
            s.kind = kTimesheet;
            read_lines(false);
        }
        if (listed) sheets_.push_back(std::move(s));
    }
    const bool by_date = PRLIM.OTHERINCOME == 1;
    std::stable_sort(lines_.begin(), lines_.end(), [by_date](const Line& a, const Line& b) {
        if (a.timesheet != b.timesheet) return a.timesheet < b.timesheet;
        return by_date ? a.date < b.date : a.sequence < b.sequence;
    });
    std::stable_sort(usage_.begin(), usage_.end(),
                     [](const Usage& a, const Usage& b) { return a.date < b.date; });
}

// ----- layout of one batch -----

void PrintTimeProof::accumulate(const Line& l) {
    emp_reg_ += l.reg_hours;
    emp_ovt_ += l.ovt_hours;
    emp_prem_ += l.prem_hours;
    total_reg_ += l.reg_hours;
    total_ovt_ += l.ovt_hours;
    total_prem_ += l.prem_hours;
    if (l.record_type != 5) {
        emp_gross_ += l.gross;
        total_gross_ += l.gross;
    }
    hash_job_ += Decimal(static_cast<std::int64_t>(l.job_no));
    hash_account_ += Decimal(static_cast<std::int64_t>(l.account_no));
    hash_cost_ += Decimal(static_cast<std::int64_t>(l.cost_no));
    const Sheet* s = sheet_;
    if (!s) return;
    auto it = std::find_if(summary_.begin(), summary_.end(),
                           [&](const Summary& e) { return e.number == s->employee; });
    if (it == summary_.end()) {
        Summary e;
        e.key = s->last + s->first + s->middle;
        e.name = cut(s->full_name, 30);
        e.number = s->employee;
        e.pay_periods = s->pay_periods;
        summary_.push_back(std::move(e));
        it = summary_.end() - 1;
    }
    it->reg += l.reg_hours;
    it->ovt += l.ovt_hours;
    it->prem += l.prem_hours;
    if (!starts_with_deduction(l.description)) it->gross += l.gross;
}

void PrintTimeProof::sheet_block(const Sheet& s) {
    sheet_ = &s;
    id_name_ = cut("(" + std::to_string(s.employee) + ") " + s.full_name, 60);
    const std::string dashes(43, '-');
    const bool is_void = s.kind == kVoid;
    const std::string kind = is_void ? " VOID " : " HANDCHECK ";
    const std::string check_date = date_cell(s.check_date, premium_ && !is_void ? "@d01b" : "@d01");
    const std::string first = join({clip(id_name_), "", "", "", "Check#", s.check_no, "Check Date",
                                    check_date, "", dashes + kind + dashes});
    std::string second, third;
    if (is_void) {
        second = "Period End:\t" + date_cell(s.period_end) + "\t# of Postings:\t" +
                 std::to_string(s.postings) + "\tReg Hrs:\t" + cell(s.reg) + "\tOvt Hrs:\t" + cell(s.ovt) +
                 (premium_ ? "\tPrem Hrs:\t" + cell(s.prem) : std::string()) + "\tTaxable:\t" +
                 cell(s.taxable) + "\tNon-Tax:\t" + cell(s.nontax) + "\tNet Pay:\t" + cell(s.net);
    } else {
        second = "Period End:\t" + date_cell(s.period_end) + "\tReg Hrs:\t" + cell(s.reg) + "\tOvt Hrs:\t" +
                 cell(s.ovt) + (premium_ ? "\tPrem Hrs:\t" + cell(s.prem) : std::string()) + "\tTaxable:\t" +
                 cell(s.taxable) + "\tNon-Tax:\t" + cell(s.nontax) + "\tNet Pay:\t" + cell(s.net);
    }
    third = "Federal:\t" + cell(s.fed) + "\tSoc Sec:\t" + cell(s.ss) + "\tMedicare:\t" + cell(s.mc) +
            "\tState:\t" + cell(s.state) + "\tLocal:\t" + cell(s.local) + "\tSDI:\t" + cell(s.sdi) +
            "\tDeductions:\t" + cell(s.deductions) +
            (is_void ? std::string() : "\tTier II:\t" + cell(s.tier2));
    band(prem(is_void ? "?VOIDCHECK" : "?HANDCHECK"), {first, second, third});
}

void PrintTimeProof::detail_row(const Line& l) {
    line_ = &l;
    const auto money = [this](double v, std::string_view pic = "@n-10.2") {
        return hide_money_ ? std::string() : cell(v, pic);
    };
    const std::string gross = hide_money_ ? std::string() : cell(l.gross);
    const std::string dist = trim(l.distribution);
    if (premium_)
        band("?TIMESHEETDETAILPREM",
             {join({date_cell(l.date, "@d01b"), cell(l.reg_hours), money(l.reg_rate), cell(l.ovt_hours),
                    money(l.ovt_rate), cell(l.prem_hours), money(l.prem_rate), gross, dist, "",
                    clip(l.description), "", l.fringe + l.nontax, l.craft, l.wc_id,
                    cell(l.wc_rate, "@n-10.2b"), l.locality})});
    else
        band("?TIMESHEETDETAIL",
             {join({date_cell(l.date, "@d01b"), cell(l.reg_hours), money(l.reg_rate), cell(l.ovt_hours),
                    money(l.ovt_rate), gross, dist, "", clip(l.description), "", l.fringe, l.craft, l.wc_id,
                    cell(l.wc_rate), l.locality})});
}

void PrintTimeProof::employee_totals() {
    emp_total_ = emp_reg_ + emp_ovt_ + emp_prem_;
    band("?EMPLOYEETOTALS",
         {join({"Employee Totals", "", "", "", "", "Reg Hrs:", cell(emp_reg_), "Ovt Hrs:", cell(emp_ovt_),
                "Prem Hrs:", cell(emp_prem_), "Total Hours:", cell(emp_total_),
                "Total Gross:", hide_money_ ? std::string() : cell(emp_gross_)})});
}

void PrintTimeProof::deductions(const Sheet& s) {
    int rated = 0;
    const std::vector<AnticipatedDeduction> list =
        anticipated_deductions(s.employee, static_cast<std::uint16_t>(year_of(today())), &rated);
    static constexpr const char* kRightHeadings[] = {"?DEDID2", "?DEDDESC2", "?DEDABBREV2", "?DEDCALC2",
                                                     "?DEDRULE2"};
    for (const char* c : kRightHeadings)
        if (report::Control* ctl = report().control(c)) ctl->hide = rated < 2;
    bool first = true;
    for (const AnticipatedDeduction& d : list) {
        if (first)
            band("?DEDUCTIONHEAD", {"Anticipated Standard Deductions",
                                    join({"", "ID", "Description", "", "Abbrev.", "Deduction Calculation"})});
        first = false;
        deduction_ = &d;
        band("?DEDUCTIONDETAIL",
             {join({"", std::to_string(d.number), d.description, "", d.abbreviation, clip(d.calculation)})});
    }
    for (const char* c : kRightHeadings)
        if (report::Control* ctl = report().control(c)) ctl->hide = false;
    band("?SPACE", {""});
}

void PrintTimeProof::timesheet_order() {
    const std::string order = PRLIM.PRINTORDER.clip();
    if (order == "N")
        std::stable_sort(sheets_.begin(), sheets_.end(),
                         [](const Sheet& a, const Sheet& b) { return a.timesheet < b.timesheet; });
    else if (order == "I")
        std::stable_sort(sheets_.begin(), sheets_.end(),
                         [](const Sheet& a, const Sheet& b) { return a.employee < b.employee; });
    else if (order == "E")
        std::stable_sort(sheets_.begin(), sheets_.end(),
                         [](const Sheet& a, const Sheet& b) { return a.name_key < b.name_key; });
    bool first_sheet = true;
    for (const Sheet& s : sheets_) {
        sheet_ = &s;
        emp_reg_ = emp_ovt_ = emp_prem_ = emp_total_ = emp_gross_ = Decimal(0);
        id_name_ = cut("(" + std::to_string(s.employee) + ") " + s.full_name, 60);
        if (s.kind == kVoid) {
            sheet_block(s);
        } else {
            bool first_line = true;
            for (const Line& l : lines_) {
                if (l.timesheet != s.timesheet) continue;
                if (first_line) {
                    if (s.kind == kTimesheet) {
                        if (PRLIM.WCREPORTTYPE == 1 && !first_sheet) band("?PAGE", {"\t\t"});
                        band("?EMPHEAD", {clip(id_name_)});
                    } else {
                        sheet_block(s);
                    }
                    band(prem("?TIMESHEETHEAD"),
                         {premium_ ? "\tRegular\t\tOvertime\t\tPremium\t\t\t\t\t\t\t\tCraft\tWorkers Comp"
                                   : "\tRegular\t\tOvertime\t\t\t\t\t\t\t\tCraft\tWorkers Comp",
                          premium_ ? "Date\tHours\tRate\tHours\tRate\tHours\tRate\tGross\tDistribution\t\tDes"
                                     "cription\t\t"
                                     "Fringe\tCode\tID\tRate\tLocality"
                                   : "Date\tHours\tRate\tHours\tRate\tGross\tDistribution\t\tDescription\t\tF"
                                     "ringe\tCode\t"
                                     "ID\tRate\tLocality"});
                    first_line = false;
                }
                Line shown = l;
                if (shown.gl && clip(shown.description).empty()) {
                    if (!shown.account.empty() && shown.account == vacation_account_)
                        shown.description = vacation_title_;
                    else if (!shown.account.empty() && shown.account == sick_account_)
                        shown.description = sick_title_;
                    else if (!shown.account.empty() && shown.account == pension_account_)
                        shown.description = pension_title_;
                }
                reg_star_ = ovt_star_ = prem_star_ = "";
                if (PRLIM.PAIDEARNINGS == 1 && l.record_type == 1) {
                    const auto star = [](double rate, const Decimal& pay) {
                        return rate != 0 && !pay.is_zero() && Decimal::from_double(rate) != pay ? "*" : "";
                    };
                    reg_star_ = star(l.reg_rate, s.reg_rate);
                    ovt_star_ = star(l.ovt_rate, s.ovt_rate);
                    prem_star_ = star(l.prem_rate, s.prem_rate);
                }
                detail_row(shown);
                accumulate(shown);
            }
        }
        bool usage_head = false;
        for (const Usage& u : usage_) {
            if (u.timesheet != s.timesheet) continue;
            if (!usage_head)
                band("?EQUIPMENTUSAGEHEAD",
                     {"Equipment Usage", join({"", "Date", "ID", "Description", "", "Hours", "Rate",
                                               "Total Charge", "Distribution"})});
            usage_head = true;
            usage_row_ = &u;
            band("?EQUIPMENTUSAGEDETAIL",
                 {join({"", date_cell(u.date), u.id, u.description, "", cell(u.hours), cell(u.rate),
                        cell(u.charge), u.distribution})});
        }
        if (usage_head) band("?SPACE", {""});
        employee_totals();
        if (PRLIM.PRIORYEAR == 1) deductions(s);
        band("?SPACE", {""});
        band("?THICKLINE", {std::string(227, '-')});
        band("?SPACE", {""});
        first_sheet = false;
    }
    sheet_ = nullptr;
}

void PrintTimeProof::job_head(const Line& l) {
    line_ = &l;
    const std::string title = "Job " + l.job_id + " " + l.job_name;
    if (premium_)
        band("?JOBHEADPREM",
             {title, "\t\t\t\tRegular\t\t\tOvertime\t\t\tPremium\t\t\t\t\tCraft\tWorkers Comp",
              "Employee Name\t\tCost Code\tDate\tHours\tRate\t\tHours\tRate\t\tGross\tFringe\tCode\tID\t"
              "Rate\tLocality"});
    else
        band("?JOBHEAD",
             {title, "\t\t\t\tRegular\t\t\tOvertime\t\t\t\t\tCraft\tWorkers Comp",
              "Employee Name\t\tCost Code\tDate\tHours\tRate\t\tHours\tRate\t\tGross\tFringe\tCode\tID\t"
              "Rate\tLocality"});
}

void PrintTimeProof::job_detail(const Line& l) {
    line_ = &l;
    const auto rate = [this](double v) { return hide_money_ ? std::string() : cell(v, "@n-10.2b"); };
    const std::string gross = hide_money_ ? std::string() : cell(l.gross, "@n-10.2b");
    const std::string name = sheet_ ? sheet_->full_name : std::string();
    const std::string desc = clip(l.description);
    if (premium_)
        band("?JOBDETAILPREM",
             {join({name, "", clip(l.distribution), date_cell(l.date, "@d01b"), cell(l.reg_hours, "@n-10.2b"),
                    rate(l.reg_rate) + desc, "", cell(l.ovt_hours, "@n-10.2b"), rate(l.ovt_rate), "",
                    cell(l.prem_hours, "@n-10.2b"), rate(l.prem_rate) + desc, "", gross, l.fringe + l.nontax,
                    l.craft, l.wc_id, cell(l.wc_rate, "@n-10.2b"), l.locality})});
    else
        band("?JOBDETAIL",
             {join({name, "", clip(l.distribution), date_cell(l.date, "@d01b"), cell(l.reg_hours, "@n-10.2b"),
                    rate(l.reg_rate) + desc, "", cell(l.ovt_hours, "@n-10.2b"), rate(l.ovt_rate), "", gross,
                    l.fringe + l.nontax, l.craft, l.wc_id, cell(l.wc_rate, "@n-10.2b"), l.locality})});
}

void PrintTimeProof::job_totals() {
    const std::string gross = hide_money_ ? std::string() : cell(job_gross_, "@n-10.2b");
    if (premium_)
        band("?JOBTOTALSPREM", {join({"", "", "Job Totals:", "", cell(job_reg_), "", "", cell(job_ovt_), "",
                                      "", cell(job_prem_), "", "", gross})});
    else
        band("?JOBTOTALS",
             {join({"", "", "Job Totals:", "", cell(job_reg_), "", "", cell(job_ovt_), "", "", gross})});
    job_reg_ = job_ovt_ = job_prem_ = job_gross_ = Decimal(0);
    band("?SPACE", {""});
    band("?THICKLINE", {std::string(227, '-')});
    band("?SPACE", {""});
}

void PrintTimeProof::job_order() {
    std::stable_sort(sheets_.begin(), sheets_.end(),
                     [](const Sheet& a, const Sheet& b) { return a.kind < b.kind; });
    for (const Sheet& s : sheets_) {
        if (s.kind == kTimesheet) continue;
        sheet_block(s);
        band("?SPACE", {""});
        band("?THICKLINE", {std::string(227, '-')});
        band("?SPACE", {""});
    }
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const Line& a, const Line& b) { return a.job_id < b.job_id; });
    job_reg_ = job_ovt_ = job_prem_ = job_gross_ = Decimal(0);
    const Line* previous = nullptr;
    for (const Line& l : lines_) {
        const auto it = std::find_if(sheets_.begin(), sheets_.end(),
                                     [&](const Sheet& s) { return s.timesheet == l.timesheet; });
        sheet_ = it != sheets_.end() ? &*it : nullptr;
        if (!previous) {
            job_head(l);
        } else if (previous->job_id != l.job_id) {
            line_ = previous;
            job_totals();
            job_head(l);
        }
        job_detail(l);
        job_reg_ += l.reg_hours;
        job_ovt_ += l.ovt_hours;
        job_prem_ += l.prem_hours;
        if (!starts_with_deduction(trim(l.description))) job_gross_ += l.gross;
        accumulate(l);
        previous = &l;
    }
    if (previous) job_totals();
    sheet_ = nullptr;
}

void PrintTimeProof::end_batch() {
    if (empty_) {
        band("?EMPTYBATCH", {"This batch contains no entries!"});
        band("?SPACE", {""});
    } else if (total_reg_.is_zero() && total_ovt_.is_zero() && total_prem_.is_zero() &&
               total_gross_.is_zero() && hash_job_.is_zero() && hash_account_.is_zero()) {
        if (!has_void_)
            band("?OUTOFLIMITS", {"This batch contains no transactions within specified limits!"});
        band("?SPACE", {""});
    } else {
        batch_totals();
        band("?SPACE", {""});
    }
    total_reg_ = total_ovt_ = total_prem_ = total_hours_ = total_gross_ = Decimal(0);
    total_checks_ = 0;
    total_net_ = total_fed_ = total_state_ = Decimal(0);
    hash_job_ = hash_cost_ = hash_account_ = Decimal(0);
}

void PrintTimeProof::batch_totals() {
    total_hours_ = total_reg_ + total_ovt_ + total_prem_;
    const std::string gross = hide_money_ ? std::string() : cell(total_gross_);
    if (premium_) {
        band("?BATCHTOTALSPREM",
             {join({"", "", "Batch Totals", "", "", "", "", "", "Checksum"}),
              join({"", "", "Regular:", cell(total_reg_), "", "", "", "",
                    "Job Numbers:", hash_job_.to_string()}),
              join({"", "", "Overtime:", cell(total_ovt_), "", "", "", "",
                    "Cost Codes:", hash_cost_.to_string()}),
              join({"", "", "Premium:", cell(total_prem_), "", "", "", "",
                    "Account Numbers:", hash_account_.to_string()}),
              join({"", "", "Total Hours:", cell(total_hours_)}), join({"", "", "Total Gross:", gross})});
    } else {
        band("?BATCHTOTALS",
             {join({"", "", "Batch Totals", "", "", "Handcheck Totals", "", "", "Checksum"}),
              join({"", "", "Regular:", cell(total_reg_), "", "# of Checks:", std::to_string(total_checks_),
                    "", "Job Numbers:", hash_job_.to_string()}),
              join({"", "", "Overtime:", cell(total_ovt_), "", "Net Pay:", cell(total_net_), "",
                    "Cost Codes:", hash_cost_.to_string()}),
              join({"", "", "Total Hours:", cell(total_hours_), "", "Federal Tax", cell(total_fed_), "",
                    "Account Numbers:", hash_account_.to_string()}),
              join({"", "", "Total Gross:", gross, "", "State Tax:", cell(total_state_)})});
    }
}

// ----- after the last batch -----

void PrintTimeProof::summary() {
    if (summary_.empty()) return;
    band("?PAGE", {"\t\t"});
    band(prem("?SUMMARYHEAD"), {premium_ ? "Name\t\tNumber\tRegular\tOvertime\tPremium\tGross"
                                         : "Name\t\tNumber\tRegular\tOvertime\tGross"});
    const std::string order = PRLIM.PRINTORDER.clip();
    if (order == "I")
        std::stable_sort(summary_.begin(), summary_.end(),
                         [](const Summary& a, const Summary& b) { return a.number < b.number; });
    else if (order == "E")
        std::stable_sort(summary_.begin(), summary_.end(),
                         [](const Summary& a, const Summary& b) { return a.key < b.key; });
    bool note = false;
    if (hour_limit_ != 0 && hour_limit_ != 999) {
        for (Summary& e : summary_) {
            if (e.pay_periods <= 0) continue;  // no period to measure the limit against
            const Decimal limit = Decimal(hour_limit_ * 52) / Decimal(e.pay_periods);
            if (e.reg > limit) {
                converted_ += e.reg - limit;
                e.name = cut("* " + e.name, 30);
                note = true;
            }
        }
    }
    const auto print_entry = [this](const Summary& e) {
        summary_row_ = &e;
        const std::string gross = hide_money_ ? std::string() : cell(e.gross);
        band(
            prem("?SUMMARYDETAIL"),
            {premium_ ? join({clip(e.name), "", std::to_string(e.number), cell(e.reg), cell(e.ovt),
                              cell(e.prem), gross})
                      : join({clip(e.name), "", std::to_string(e.number), cell(e.reg), cell(e.ovt), gross})});
    };
    for (const auto& [left, right] : summary_rows(static_cast<int>(summary_.size()))) {
        print_entry(summary_[static_cast<std::size_t>(left)]);
        if (right >= 0) print_entry(summary_[static_cast<std::size_t>(right)]);
    }
    if (note) {
        line_one_ = "Limit for regular hours in the System Setup is set for " + std::to_string(hour_limit_) +
                    " hours/week.";
        line_two_ =
            cell(converted_.rounded(2), "@n-15_.2") + " hours will be converted to overtime during posting.";
        band("?BULLET", {"* Note:\t" + line_one_, "\t" + line_two_});
    }
}

void PrintTimeProof::missing_employees() {
    std::set<std::uint32_t> present;
    for (const TagQueueRow& r : TAGQUE)
        for (const auto& t : TimesheetsOfBatch(r.RecordID)) present.insert(t.header.EmployeeID);
    struct Missing {
        std::uint32_t id;
        std::string name;
    };
    std::vector<Missing> missing;
    Access_PREmp().Clear();
    Access_PREmp().Set(PRE_KEYEMPLOYEENAME);
    while (Access_PREmp().Next() == data::Level::Benign) {
        if (PRE.Status != 1 || (PRE.Executive == 1 && EXECPR == 0) || present.contains(PRE.EmployeeID))
            continue;
        missing.push_back({PRE.EmployeeID, PRE.FullName.clip()});
    }
    bool head = false;
    for (const Missing& m : missing) {
        if (!head)
            band("?MISSINGEMPLOYEEHEADER", {"", "Active Employees Not Included In This Proof Listing"});
        head = true;
        missing_id_ = m.id;
        missing_name_ = m.name;
        band("?MISSINGEMPLOYEEDETAIL", {m.name});
    }
}

void PrintTimeProof::finish_run() {
    std::vector<std::string> sorted = errors_;
    std::sort(sorted.begin(), sorted.end());
    for (const std::string& e : sorted) {
        err_string_ = e;
        band("?ERRLINE", {e});
    }
    summary();
    if (PRLIM.LOCALTAX == 1) missing_employees();
}

namespace {

Value PrintTimeProofEntry(std::span<const Value>) {
    // The listing names its own PDF, so an offered or e-mailed PDF never takes another report's name.
    PDFFILENAME = core::report_pdf_file(kTimeProofPdf);
    PrintTimeProof run;
    return Value(run.run());
}

}  // namespace

QALPR_PROCEDURE(PrintTimeProof, Report, "", &PrintTimeProofEntry);

}  // namespace qal::timesheets
