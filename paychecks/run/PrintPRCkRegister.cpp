#include "paychecks/run/PrintPRCkRegister.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "core/ExportNumber.h"
#include "core/PaycheckSelection.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitLines.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "core/SsnText.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLLimits.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

namespace {

using data::Level;
using report::Align;
using report::Mils;

constexpr int kColumns = 12;
constexpr Mils kRow = 150;

// One register line: the paychecks sharing check number, employee, void marker and journal.
struct CheckLine {
    std::string check_no;
    Day check_date = 0;
    std::uint32_t employee = 0;
    Decimal reg, ovt, prem, gross, nontax, taxable, fed, ss, mc, state, local1, local2, net;
    std::uint8_t direct_deposit = 0;
    std::string print_id;
    std::uint32_t voided = 0;
    std::int32_t journal = 0;
    std::string trans_ids;
};

struct DeductionColumn {
    char type = 'S';  // S a standard deduction, E an employee-paid insurance or disability amount
    std::uint32_t id = 0;
    std::string title;
};

struct DeductionAmount {
    std::string check_no;
    std::uint32_t employee = 0;
    char type = 'S';
    std::uint32_t id = 0;
    Decimal amount;
};

// The employee-paid amounts of a distribution line that become "E" columns.
struct EmployeePaid {
    std::uint32_t id;
    const char* title;
    Decimal (*amount)();
};
constexpr EmployeePaid kEmployeePaid[] = {
    {10001, "WCDed", [] { return Decimal(PRDET.WCEmple) + Decimal(PRDET.AddWCEmple); }},
    {10002, "Unemp", [] { return Decimal(PRDET.StateUnempWith); }},
    {10003, "Liab", [] { return Decimal(PRDET.LBEmple); }},
    {10004, "SDI", [] { return Decimal(PRDET.SDIWithheld); }},
};

// The register's amounts in the export.
std::string money(const Decimal& v) {
    return core::export_number(v, "@n-21.2");
}

class PrintPRCkRegister final : public core::ReportRun {
  public:
    PrintPRCkRegister() : ReportRun("PrintPRCkRegister") {}

  protected:
    report::ReportLayout layout() override;
    void open_files() override {
        for (auto* f : files()) f->Open();
    }
    void close_files() override {
        for (auto* f : files()) f->Close();
    }
    std::string report_title() override { return std::string(kCheckRegisterTitle); }
    data::FileManager& definitions() override { return Access_GLLimits(); }
    std::int64_t definition_id() const override { return static_cast<std::int64_t>(GLL.LimitID); }
    bool definition_landscape() const override { return false; }
    std::int32_t definition_bar_colour() const override { return 0; }
    void add_limits() override;
    void scan() override;
    std::int64_t primary_records() override { return Access_PRTrans().Records(); }

  private:
    static std::initializer_list<data::FileManager*> files() {
        static const std::initializer_list<data::FileManager*> all = {
            &Access_GLLimits(), &Access_GLFISCAL(), &Access_LimList(), &Access_PRDed(),  &Access_PRDetail(),
            &Access_PRTrans(),  &Access_PREmp(),    &Access_PRTDed(),  &Access_GLTrans()};
        return all;
    }
    std::vector<std::uint32_t> list_values(std::string_view list) const;
    bool employee_passes(std::uint32_t id) const;
    bool paycheck_passes();
    void take_paycheck();
    DeductionColumn* column(char type, std::uint32_t id);
    void add_deduction(char type, std::uint32_t id, const Decimal& amount, const std::string& check_no,
                       std::uint32_t employee);
    void order_columns();
    void print_lines();
    void export_headings_now();

    GLLimitsRecord def_{};
    bool railroad_ = false;
    std::set<std::uint32_t> listed_employees_;
    std::vector<CheckLine> lines_;
    std::vector<DeductionColumn> columns_;
    std::vector<DeductionAmount> amounts_;
    std::string titles_[kColumns];

    // What the bands show.
    const CheckLine* line_ = nullptr;
    std::string name_, check_text_;
    Decimal ded_[kColumns];
    Decimal tot_reg_, tot_ovt_, tot_prem_, tot_gross_, tot_nontax_, tot_taxable_, tot_fed_, tot_ss_, tot_mc_,
        tot_state_, tot_local_, tot_local2_, tot_net_;
    Decimal tot_ded_[kColumns];
};

// ----- layout -----

// The grid: check, employee, hours, earnings, two tax columns, four deduction columns, net.
constexpr Mils kCheckX = 0, kNameX = 900, kHoursX = 2300, kEarnX = 2850, kTax1X = 3450, kTax2X = 3950,
               kDedX = 4450, kDedW = 560, kNetX = 6700, kNetW = 800;

report::ReportLayout PrintPRCkRegister::layout() {
    report::ReportLayout l;
    l.font = {"Arial Narrow", 8};
    add_standard_bands(l);

    report::Band& h = l.detail("?COLUMNHEADS", 3 * kRow + 80);
    const char* const head[3][6] = {{"Check Number", "Name", "Regular", "Gross", "Federal", "State"},
                                    {"Check Date", "ID", "Overtime", "Non-Tax Other", "Soc Sec", "Medicare"},
                                    {"Timesheet Ref.", "", "Premium", "Taxable Gross", "Local 1", "Local 2"}};
    // The earnings headings end where their figures do, and reach left to the hours column.
    const Mils xs[6] = {kCheckX, kNameX, kHoursX, kEarnX - 30, kTax1X, kTax2X};
    const Mils ws[6] = {880, 500, 500, 610, 500, 500};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 6; ++c)
            if (*head[r][c])
                h.string("?HEAD" + std::to_string(r + 1) + "_" + std::to_string(c + 1),
                         {xs[c], r * kRow, ws[c], kRow}, head[r][c])
                    .aligned(c >= 2 ? Align::Right : Align::Left);
        for (int d = 0; d < 4; ++d) {
            const int n = r * 4 + d;
            h.field("?DEDNAME" + std::to_string(n + 1), {kDedX + d * kDedW, r * kRow, kDedW - 20, kRow},
                    "@s6", [this, n] { return Value(titles_[n]); })
                .aligned(Align::Right);
        }
    }
    h.string("?HEADNET", {kNetX, 0, kNetW, kRow}, "Net Pay").aligned(Align::Right);
    h.line("?HEADLINE", {0, 3 * kRow + 40, 7500, 0});

    report::Band& d = l.detail("?DETAIL", 3 * kRow);
    using Getter = Decimal (*)(const CheckLine&);
    struct Cell {
        const char* name;
        Mils x, y, w;
        const char* picture;
        Getter get;
    };
    static constexpr Cell kCells[] = {
        {"?LCQ:REGHOURSWK", kHoursX, 0, 500, "@n9.2", [](const CheckLine& c) { return c.reg; }},
        {"?LCQ:OVTHOURSWK", kHoursX, kRow, 500, "@n9.2", [](const CheckLine& c) { return c.ovt; }},
        {"?LCQ:PREMHOURSWK", kHoursX, 2 * kRow, 500, "@n9.2", [](const CheckLine& c) { return c.prem; }},
        {"?LCQ:GROSSWK", kEarnX, 0, 580, "@n-12.2", [](const CheckLine& c) { return c.gross; }},
        {"?LCQ:NONTAXWK", kEarnX, kRow, 580, "@n-12.2", [](const CheckLine& c) { return c.nontax; }},
        {"?LCQ:FEDTAXABLEWK", kEarnX, 2 * kRow, 580, "@n-12.2", [](const CheckLine& c) { return c.taxable; }},
        {"?LCQ:FEDWK", kTax1X, 0, 480, "@n-10.2", [](const CheckLine& c) { return c.fed; }},
        {"?LCQ:SOCSECWK", kTax1X, kRow, 480, "@n-10.2", [](const CheckLine& c) { return c.ss; }},
        {"?LCQ:LOCAL1WK", kTax1X, 2 * kRow, 480, "@n-10.2", [](const CheckLine& c) { return c.local1; }},
        {"?LCQ:STATEWK", kTax2X, 0, 480, "@n-10.2", [](const CheckLine& c) { return c.state; }},
        {"?LCQ:MEDICAREWK", kTax2X, kRow, 480, "@n-10.2", [](const CheckLine& c) { return c.mc; }},
        {"?LCQ:LOCAL2WK", kTax2X, 2 * kRow, 480, "@n-10.2", [](const CheckLine& c) { return c.local2; }},
        {"?LCQ:NETWK", kNetX, 0, kNetW, "@n-13.2", [](const CheckLine& c) { return c.net; }},
    };
    for (const Cell& c : kCells)
        d.field(c.name, {c.x, c.y, c.w, kRow}, c.picture, [this, g = c.get] {
             return Value(line_ ? g(*line_) : Decimal{});
         }).aligned(Align::Right);
    d.field("?LCQ:CHECKNO", {kCheckX, 0, 880, kRow}, "@s22", [this] { return Value(check_text_); });
    d.field("?LCQ:CHECKDATE", {kCheckX, kRow, 880, kRow}, "@d1",
            [this] { return Value(static_cast<long long>(line_ ? line_->check_date : 0)); });
    d.field("?LCQ:TRANSID", {kCheckX, 2 * kRow, 1350, kRow}, "@s30",
            [this] { return Value(line_ ? line_->trans_ids : ""); });
    d.field("?PRE:FULLNAME", {kNameX, 0, 1380, kRow}, "@s30", [this] { return Value(name_); });
    d.field("?LCQ:EMPLOYEEPRINTID", {kNameX, kRow, 1380, kRow}, "@s11",
            [this] { return Value(line_ ? line_->print_id : ""); });
    for (int n = 0; n < kColumns; ++n)
        d.field("?DEDWK" + std::to_string(n + 1), {kDedX + (n % 4) * kDedW, (n / 4) * kRow, kDedW - 20, kRow},
                "@n-10.2", [this, n] { return Value(ded_[n]); })
            .aligned(Align::Right);

    l.detail("?SPACER", 80);

    report::Band& t = l.detail("?TOTALS", 4 * kRow + 60);
    t.line("?TOTALSLINE", {0, 20, 7500, 0});
    t.string("?TOTALSCAPTION", {kCheckX, 60, 880, kRow}, "Totals")
        .with_font({"Arial Narrow", 8, report::kBlack, report::FONT_BOLD});
    const char* const labels[3] = {"Line One:", "Line Two:", "Line Three:"};
    for (int r = 0; r < 3; ++r)
        t.string("?TOTALSLABEL" + std::to_string(r + 1), {kNameX, 60 + (r + 1) * kRow, 1000, kRow},
                 labels[r]);
    struct Total {
        const char* name;
        Mils x;
        int row;
        Decimal PrintPRCkRegister::*value;
    };
    static constexpr Total kTotals[] = {
        {"?TOTALREGULARHOURS", kHoursX, 1, &PrintPRCkRegister::tot_reg_},
        {"?TOTALOVERTIMEHOURS", kHoursX, 2, &PrintPRCkRegister::tot_ovt_},
        {"?TOTALPREMHOURS", kHoursX, 3, &PrintPRCkRegister::tot_prem_},
        {"?TOTGROSSWK", kEarnX, 1, &PrintPRCkRegister::tot_gross_},
        {"?TOTNONTAXWK", kEarnX, 2, &PrintPRCkRegister::tot_nontax_},
        {"?TOTFEDTAXABLEWK", kEarnX, 3, &PrintPRCkRegister::tot_taxable_},
        {"?TOTFEDWK", kTax1X, 1, &PrintPRCkRegister::tot_fed_},
        {"?TOTSOCSECWK", kTax1X, 2, &PrintPRCkRegister::tot_ss_},
        {"?TOTLOCALWK", kTax1X, 3, &PrintPRCkRegister::tot_local_},
        {"?TOTSTATEWK", kTax2X, 1, &PrintPRCkRegister::tot_state_},
        {"?TOTMEDICAREWK", kTax2X, 2, &PrintPRCkRegister::tot_mc_},
        {"?TOTLOCAL2WK", kTax2X, 3, &PrintPRCkRegister::tot_local2_},
        {"?TOTNETWK", kNetX, 1, &PrintPRCkRegister::tot_net_},
    };
    for (const Total& x : kTotals)
        t.field(x.name, {x.x, 60 + x.row * kRow, x.x == kNetX ? kNetW : 540, kRow}, "@n-15.2",
                [this, v = x.value] { return Value(this->*v); })
            .aligned(Align::Right);
    for (int n = 0; n < kColumns; ++n)
        t.field("?TOTDEDWK" + std::to_string(n + 1),
                {kDedX + (n % 4) * kDedW, 60 + (n / 4 + 1) * kRow, kDedW - 20, kRow}, "@n-15.2",
                [this, n] { return Value(tot_ded_[n]); })
            .aligned(Align::Right);
    return l;
}

// ----- limits -----

std::vector<std::uint32_t> PrintPRCkRegister::list_values(std::string_view list) const {
    std::vector<std::uint32_t> values;
    auto& ll = Access_LimList();
    ll.Clear();
    LL.LimitsFile = kCheckRegisterLimitsFile;
    LL.LimitID = def_.LimitID;
    LL.ListName = list;
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (ll.Next() == Level::Benign && LL.LimitsFile == kCheckRegisterLimitsFile &&
           LL.LimitID == def_.LimitID && text_equal(LL.ListName.view(), list))
        values.push_back(LL.Numeric);
    return values;
}

bool fetch_employee(std::uint32_t id) {
    PRE.EmployeeID = id;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign) return true;
    Access_PREmp().Clear();
    return false;
}

void PrintPRCkRegister::add_limits() {
    def_ = GLL;
    // The register names its own PDF; the run starts from no export or e-mail choice.
    run_values().pdf_file = core::report_pdf_file("Payroll Check Register.pdf");
    Access_Systems().Set();
    railroad_ = Access_Systems().Next() == Level::Benign && SYS.PAYROLLTYPE == 1;
    if (report::Control* c = report().control("?HEAD2_5")) c->text = railroad_ ? "RR Tax" : "Soc Sec";

    add_limit_line("Report Title: " + def_.ReportTitle.clip());
    if (def_.SELECTEDCHECKS)
        add_limit_line("Check #s " + left_justify(def_.CostCodeFrom.view(), 10) + " to " +
                       left_justify(def_.CostCodeTo.view(), 10));
    if (def_.SELECTEDFP) {
        const auto from = static_cast<std::uint16_t>(def_.FPFROM.value().to_int64());
        const auto to = static_cast<std::uint16_t>(def_.FPTO.value().to_int64());
        add_limit_line(core::fiscal_period_line("", from, to));
    }
    if (!EXECPR) add_limit_line("Executive Payroll Records Excluded");
    columns_.clear();
    if (def_.SELECTEDREF) {
        std::string text = "Deductions: ";
        bool first = true;
        for (std::uint32_t n : list_values("PRDed")) {
            PRD.DEDNUMBER = static_cast<std::uint16_t>(n);
            const bool found = Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == Level::Benign;
            const std::string abbreviation = found ? PRD.Abbreviation.clip() : std::string();
            text += (first ? "" : ", ") + abbreviation;
            first = false;
            if (!column('S', n))
                columns_.push_back({'S', n, abbreviation.empty() ? "Ded" + std::to_string(n) : abbreviation});
        }
        add_limit_line(text);
    }
    if (def_.INCLUDEMARKED) add_limit_line("Net Pay includes Direct Deposit Deduction amounts.");
    if (def_.SELECTEDDATES)
        add_limit_line(std::string(def_.SELECTEDJOURNALS == 1 ? "Posting Dates " : "Check Dates ") +
                       format_date(def_.DATEFROM, "@d01") + " to " + format_date(def_.DATETO, "@d01"));
    const auto from = static_cast<std::uint32_t>(def_.JOURNALFROM.value().to_int64());
    const auto to = static_cast<std::uint32_t>(def_.JOURNALTO.value().to_int64());
    if (def_.SELECTEDJOBS == 1) {
        const auto name = [](std::uint32_t id) {
            return fetch_employee(id) ? clip(cut(PRE.FullName.view(), 32)) : "";
        };
        if (from != to)
            add_limit_line("Employees: (" + std::to_string(from) + ") " + name(from) + " TO (" +
                           std::to_string(to) + ") " + name(to));
        else
            add_limit_line("Employee: (" + std::to_string(from) + ") " + name(from));
    } else if (def_.SELECTEDJOBS == 2) {
        std::string text = "Employees:";
        listed_employees_.clear();
        for (std::uint32_t id : list_values("EmployeeID")) {
            listed_employees_.insert(id);
            fetch_employee(id);
            text += " (" + std::to_string(id) + ") " + PRE.FirstName.clip() + " " + PRE.LastName.clip();
            if (!PRE.Suffix.clip().empty()) text += ", " + PRE.Suffix.clip();
        }
        add_limit_line(core::cut_limit_line(std::move(text)));
    }
}

// ----- selection -----

bool PrintPRCkRegister::employee_passes(std::uint32_t id) const {
    return def_.SELECTEDJOBS != 2 || listed_employees_.count(id) > 0;
}

bool PrintPRCkRegister::paycheck_passes() {
    if (!employee_passes(PRTR.EmployeeID)) return false;
    // A voided check and its reversal are listed alike, netting to zero.
    core::PaycheckSelection selection;
    selection.by_account = true;
    selection.account = def_.AccountFrom.clip();
    selection.by_checks = def_.SELECTEDCHECKS != 0;
    selection.first_check = def_.CostCodeFrom.clip();
    selection.last_check = def_.CostCodeTo.clip();
    if (!selection.takes(PRTR)) return false;
    if (def_.SELECTEDFP &&
        (Decimal(PRTR.FPPaid) < def_.FPFROM.value() || Decimal(PRTR.FPPaid) > def_.FPTO.value()))
        return false;
    if (def_.SELECTEDDATES) {
        Day date = PRTR.CheckDate;
        if (def_.SELECTEDJOURNALS == 1) {
            date = 0;
            auto& gl = Access_GLTrans();
            gl.Clear();
            GLT.CheckNo = PRTR.CheckNo.view();
            gl.Set(GLT_KEYCHECKNO, GLT_KEYCHECKNO);
            while (gl.Next() == Level::Benign && text_equal(GLT.CheckNo.view(), PRTR.CheckNo.view()))
                if (GLT.PRTransID == static_cast<std::uint32_t>(PRTR.TransID)) {
                    date = GLT.Date;
                    break;
                }
            if (date == 0) return false;
        }
        if (date < def_.DATEFROM || date > def_.DATETO) return false;
    }
    fetch_employee(PRTR.EmployeeID);
    return EXECPR || PRE.Executive != 1;
}

DeductionColumn* PrintPRCkRegister::column(char type, std::uint32_t id) {
    for (DeductionColumn& c : columns_)
        if (c.type == type && c.id == id) return &c;
    return nullptr;
}

void PrintPRCkRegister::add_deduction(char type, std::uint32_t id, const Decimal& amount,
                                      const std::string& check_no, std::uint32_t employee) {
    for (DeductionAmount& a : amounts_)
        if (a.check_no == check_no && a.employee == employee && a.type == type && a.id == id) {
            a.amount += amount;
            return;
        }
    amounts_.push_back({check_no, employee, type, id, amount});
}

void PrintPRCkRegister::take_paycheck() {
    const PRTransRecord pc = PRTR;
    const std::string check_no = pc.CheckNo.clip();
    const std::int32_t trans = pc.TransID;

    // The second locality's tax is carried on the distribution lines; the paycheck's local tax
    // holds both, so Local 1 is what remains of it.
    Decimal local2;
    std::vector<PRDetailRecord> details;
    auto& det = Access_PRDetail();
    det.Clear();
    PRDET.TransID = trans;
    det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (det.Next() == Level::Benign && PRDET.TransID == trans) {
        local2 += Decimal::from_double(PRDET.Loc2With, 6).rounded(2);
        details.push_back(PRDET);
    }
    const Decimal local1 = Decimal(pc.Local) - local2;

    auto it = std::find_if(lines_.begin(), lines_.end(), [&](const CheckLine& l) {
        return l.check_no == check_no && l.employee == pc.EmployeeID && l.voided == pc.Voided &&
               l.journal == pc.PaidJournalNo;
    });
    if (it != lines_.end()) {
        it->gross += pc.GrossPay;
        it->fed += pc.Federal;
        it->taxable += pc.FedWages;
        it->state += pc.State;
        it->net += pc.NetPay;
        it->reg += pc.RegHours;
        it->ovt += pc.OvtHours;
        it->prem += pc.PremiumHours;
        it->nontax += pc.NonTaxPay;
        it->ss += pc.SSWithheld;
        it->mc += Decimal(pc.MCWithheld) + Decimal(pc.T2WITHHELD);
        it->local1 += local1;
        it->local2 += local2;
        it->trans_ids = cut(it->trans_ids + ", " + std::to_string(trans), 30);
    } else {
        CheckLine l;
        l.check_no = check_no;
        l.check_date = pc.CheckDate;
        l.employee = pc.EmployeeID;
        l.reg = pc.RegHours;
        l.ovt = pc.OvtHours;
        l.prem = pc.PremiumHours;
        l.gross = pc.GrossPay;
        l.nontax = pc.NonTaxPay;
        l.taxable = pc.FedWages;
        l.fed = pc.Federal;
        l.ss = pc.SSWithheld;
        l.mc = Decimal(pc.MCWithheld) + Decimal(pc.T2WITHHELD);
        l.state = pc.State;
        l.local1 = local1;
        l.local2 = local2;
        l.net = pc.NetPay;
        l.direct_deposit = pc.DirectDeposit;
        l.print_id = def_.TYPEE == 1 ? core::SsnFormatted(PRE.SSN) : std::to_string(pc.EmployeeID);
        l.voided = pc.Voided;
        l.journal = pc.PaidJournalNo;
        l.trans_ids = std::to_string(trans);
        lines_.push_back(std::move(l));
    }

    if (!def_.SELECTEDREF) {
        for (const PRDetailRecord& d : details) {
            PRDET = d;
            for (const EmployeePaid& e : kEmployeePaid) {
                const Decimal amount = e.amount();
                if (amount == Decimal{}) continue;
                if (!column('E', e.id)) columns_.push_back({'E', e.id, e.title});
                add_deduction('E', e.id, amount, check_no, pc.EmployeeID);
            }
        }
    }

    auto& ded = Access_PRTDed();
    ded.Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(trans);
    ded.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    std::vector<PRTDedRecord> rows;
    while (ded.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(trans))
        rows.push_back(PRTRD);
    for (const PRTDedRecord& r : rows) {
        PRD.DEDNUMBER = r.DEDNUMBER;
        const bool found = Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == Level::Benign;
        if (!found) Access_PRDed().Clear();
        if (!column('S', r.DEDNUMBER)) {
            if (def_.SELECTEDREF) continue;
            const std::string abbreviation = found ? PRD.Abbreviation.clip() : std::string();
            columns_.push_back({'S', r.DEDNUMBER,
                                abbreviation.empty() ? "Ded" + std::to_string(r.DEDNUMBER) : abbreviation});
        }
        add_deduction('S', r.DEDNUMBER, r.AMOUNT, check_no, pc.EmployeeID);
        if (def_.INCLUDEMARKED && found && PRD.DIRECTDEPOSIT)
            for (CheckLine& l : lines_)
                if (l.employee == pc.EmployeeID && l.check_no == check_no) {
                    l.net += r.AMOUNT;
                    break;
                }
    }
}

void PrintPRCkRegister::order_columns() {
    std::stable_sort(columns_.begin(), columns_.end(),
                     [](const DeductionColumn& a, const DeductionColumn& b) {
                         return text_compare(a.title, b.title) < 0;
                     });
    for (int n = 0; n < kColumns; ++n)
        titles_[n] = n < static_cast<int>(columns_.size()) ? columns_[static_cast<std::size_t>(n)].title : "";
    if (columns_.size() > static_cast<std::size_t>(kColumns)) titles_[kColumns - 1] = "MORE.";
    // A slot no deduction took has no heading: it prints no figures either.
    for (int n = 0; n < kColumns; ++n)
        for (const std::string name : {"?DEDWK", "?TOTDEDWK"})
            if (report::Control* c = report().control(name + std::to_string(n + 1)))
                c->hide = n >= static_cast<int>(columns_.size());
}

void PrintPRCkRegister::export_headings_now() {
    const auto titles = [this](int first) {
        std::vector<std::string> t;
        for (int n = first; n < first + 4; ++n) t.push_back(clip(titles_[n]));
        return t;
    };
    std::vector<std::string> r1{"",      "Employee", "Hours", "Earnings",           "",
                                "Taxes", "",         "",      "Standard Deductions"};
    std::vector<std::string> r2{"Check Number", "Name", "Regular", "Gross", "Federal", "State"};
    std::vector<std::string> r3{"Check Date", "ID", "Overtime", "Non-Tax Other", "Soc Sec", "Medicare"};
    std::vector<std::string> r4{"", "", "Premium", "Taxable Gross", "Local 1", "Local 2"};
    for (auto [row, first] : {std::pair{&r2, 0}, std::pair{&r3, 4}, std::pair{&r4, 8}}) {
        const auto t = titles(first);
        row->insert(row->end(), t.begin(), t.end());
    }
    r2.push_back("Net Pay");
    for (const auto* r : {&r1, &r2, &r3, &r4}) export_cells(*r);
    export_row("");
}

void PrintPRCkRegister::scan() {
    lines_.clear();
    amounts_.clear();
    auto& tr = Access_PRTrans();
    tr.Clear();
    const auto first = static_cast<std::uint32_t>(def_.JOURNALFROM.value().to_int64());
    const auto last = static_cast<std::uint32_t>(def_.JOURNALTO.value().to_int64());
    if (def_.SELECTEDJOBS == 1) {
        PRTR.EmployeeID = first;
        tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    } else {
        tr.Set(PRTR_KEYTRANSID);
    }
    while (tr.Next() == Level::Benign) {
        if (def_.SELECTEDJOBS == 1 && PRTR.EmployeeID > last) break;
        if (!paycheck_passes()) continue;
        take_paycheck();
    }
    order_columns();
    export_headings_now();
    if (lines_.empty()) return;
    print_lines();
}

void PrintPRCkRegister::print_lines() {
    std::stable_sort(lines_.begin(), lines_.end(), [](const CheckLine& a, const CheckLine& b) {
        if (a.direct_deposit != b.direct_deposit) return a.direct_deposit < b.direct_deposit;
        // A reversal right after the check it reverses.
        if (const int c =
                compare_check_numbers(core::original_check(a.check_no), core::original_check(b.check_no));
            c != 0)
            return c < 0;
        if (core::is_reversal_check(a.check_no) != core::is_reversal_check(b.check_no))
            return core::is_reversal_check(b.check_no);
        if (a.employee != b.employee) return a.employee < b.employee;
        return a.check_date < b.check_date;
    });
    const auto column_of = [this](char type, std::uint32_t id) {
        for (std::size_t n = 0; n < columns_.size(); ++n)
            if (columns_[n].type == type && columns_[n].id == id)
                return std::min<int>(static_cast<int>(n), kColumns - 1);
        return -1;
    };
    print("?COLUMNHEADS");
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const CheckLine& l = lines_[i];
        line_ = &l;
        name_ = fetch_employee(l.employee) ? PRE.FullName.clip() : "";
        for (Decimal& d : ded_) d = Decimal{};
        for (const DeductionAmount& a : amounts_)
            if (a.check_no == l.check_no && a.employee == l.employee)
                if (const int c = column_of(a.type, a.id); c >= 0) ded_[c] += a.amount;
        check_text_ = l.direct_deposit ? cut(l.check_no + " (DDep)", 15) : l.check_no;
        print("?DETAIL");
        const auto d = [this](int n) { return money(ded_[n]); };
        export_cells(std::vector<std::string>{check_text_, name_, money(l.reg), money(l.gross), money(l.fed),
                                              money(l.state), d(0), d(1), d(2), d(3), money(l.net)});
        export_cells(std::vector<std::string>{trim(format_date(l.check_date, "@d1b")), l.print_id,
                                              money(l.ovt), money(l.nontax), money(l.ss), money(l.mc), d(4),
                                              d(5), d(6), d(7)});
        export_cells(std::vector<std::string>{"", "", money(l.prem), money(l.taxable), money(l.local1),
                                              money(l.local2), d(8), d(9), d(10), d(11)});
        tot_reg_ += l.reg;
        tot_ovt_ += l.ovt;
        tot_prem_ += l.prem;
        tot_gross_ += l.gross;
        tot_nontax_ += l.nontax;
        tot_taxable_ += l.taxable;
        tot_fed_ += l.fed;
        tot_ss_ += l.ss;
        tot_mc_ += l.mc;
        tot_state_ += l.state;
        tot_local_ += l.local1;
        tot_local2_ += l.local2;
        tot_net_ += l.net;
        for (int n = 0; n < kColumns; ++n) tot_ded_[n] += ded_[n];
        if (i + 1 < lines_.size()) {
            print("?SPACER");
            export_row("");
        }
    }
    line_ = nullptr;
    print("?TOTALS");
    const auto t = [this](int n) { return money(tot_ded_[n]); };
    export_row("---------- Totals " + std::string(59, '-'));
    export_cells(std::vector<std::string>{"", "Line One:", money(tot_gross_), money(tot_fed_),
                                          money(tot_state_), t(0), t(1), t(2), t(3), money(tot_net_)});
    export_cells(std::vector<std::string>{"", "Line Two:", money(tot_reg_), money(tot_ovt_), money(tot_prem_),
                                          money(tot_nontax_), money(tot_ss_), money(tot_mc_), t(4), t(5),
                                          t(6), t(7)});
    export_cells(std::vector<std::string>{"", "Line Three:", money(tot_taxable_), money(tot_local_),
                                          money(tot_local2_), t(8), t(9), t(10), t(11)});
}

Value PrintPRCkRegisterEntry(std::span<const Value>) {
    PrintPRCkRegister run;
    return Value(run.run());
}

}  // namespace

int compare_check_numbers(std::string_view a, std::string_view b) {
    return core::compare_check_numbers(a, b);
}

QALPR_PROCEDURE(PrintPRCkRegister, Report, "", &PrintPRCkRegisterEntry);

}  // namespace qal::paychecks
