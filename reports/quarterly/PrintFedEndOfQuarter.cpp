// The federal quarter-end report: federal wages and tax per employee for the period and the year,
// the FUTA summary by effective rate, the employee counts, and a second section of Social Security
// and Medicare wages with the amounts for the quarterly return. On the way it repairs the stored
// FUTA wages of handcheck paychecks, and lists the employees whose FUTA was accrued on wages
// beyond the year's limit.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/spill_records.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/FederalQuarterFigures.h"
#include "reports/quarterly/QuarterEndReports.h"
#include "reports/quarterly/QuarterEndRun.h"

namespace qal::reports::quarterly {

namespace {

using data::Level;
using report::Align;
using report::Mils;

constexpr Mils kFedLine = 170;
constexpr const char* kAmount = "@n-14.2";
const Decimal kNoLimit = Decimal::from_text("9999999.99");
const Decimal kUncappedFuta = Decimal::from_text("99999.99");

// Amounts of the export rows.
constexpr std::string_view kFedAmountExport = "@n-19.2";

// An export row: its leading cells, then each amount in a cell of its own.
std::string amounts_row(std::string row, std::initializer_list<Decimal> amounts) {
    for (const Decimal& a : amounts) row += "\t" + core::export_number(a, kFedAmountExport);
    return row;
}

const PriorQuarters kGross = {&PRPriorRecord::Q1FedGrossUser, &PRPriorRecord::Q2FedGrossUser,
                              &PRPriorRecord::Q3FedGrossUser, &PRPriorRecord::Q4FedGrossUser};
const PriorQuarters kFedTax = {&PRPriorRecord::Q1FedTaxUser, &PRPriorRecord::Q2FedTaxUser,
                               &PRPriorRecord::Q3FedTaxUser, &PRPriorRecord::Q4FedTaxUser};
const PriorQuarters kOtherPay = {&PRPriorRecord::Q1OtherPayUser, &PRPriorRecord::Q2OtherPayUser,
                                 &PRPriorRecord::Q3OtherPayUser, &PRPriorRecord::Q4OtherPayUser};
const PriorQuarters kRegHours = {&PRPriorRecord::Q1RegHoursUser, &PRPriorRecord::Q2RegHoursUser,
                                 &PRPriorRecord::Q3RegHoursUser, &PRPriorRecord::Q4RegHoursUser};
const PriorQuarters kOvtHours = {&PRPriorRecord::Q1OvertimeHoursUser, &PRPriorRecord::Q2OvertimeHoursUser,
                                 &PRPriorRecord::Q3OvertimeHoursUser, &PRPriorRecord::Q4OvertimeHoursUser};
const PriorQuarters kPremHours = {&PRPriorRecord::Q1PremiumHoursUser, &PRPriorRecord::Q2PremiumHoursUser,
                                  &PRPriorRecord::Q3PremiumHoursUser, &PRPriorRecord::Q4PremiumHoursUser};
const PriorQuarters kTips = {&PRPriorRecord::Q1TipsUser, &PRPriorRecord::Q2TipsUser,
                             &PRPriorRecord::Q3TipsUser, &PRPriorRecord::Q4TipsUser};
const PriorQuarters kOvertime = {&PRPriorRecord::Q1OVERTIMEAMOUNTUser, &PRPriorRecord::Q2OVERTIMEAMOUNTUser,
                                 &PRPriorRecord::Q3OVERTIMEAMOUNTUser, &PRPriorRecord::Q4OVERTIMEAMOUNTUser};
const PriorQuarters kSocialSecurity = {
    &PRPriorRecord::Q1SocialSecurityUser, &PRPriorRecord::Q2SocialSecurityUser,
    &PRPriorRecord::Q3SocialSecurityUser, &PRPriorRecord::Q4SocialSecurityUser};
const PriorQuarters kMedicare = {&PRPriorRecord::Q1MedicareUser, &PRPriorRecord::Q2MedicareUser,
                                 &PRPriorRecord::Q3MedicareUser, &PRPriorRecord::Q4MedicareUser};
const PriorQuarters kAddMedicare = {&PRPriorRecord::Q1ADDMEDICAREUser, &PRPriorRecord::Q2ADDMEDICAREUser,
                                    &PRPriorRecord::Q3ADDMEDICAREUser, &PRPriorRecord::Q4ADDMEDICAREUser};
const PriorQuarters kSSWages = {&PRPriorRecord::Q1SSWAGEUser, &PRPriorRecord::Q2SSWAGEUser,
                                &PRPriorRecord::Q3SSWAGEUser, &PRPriorRecord::Q4SSWAGEUser};
const PriorQuarters kMCWages = {&PRPriorRecord::Q1MCWAGEUser, &PRPriorRecord::Q2MCWAGEUser,
                                &PRPriorRecord::Q3MCWAGEUser, &PRPriorRecord::Q4MCWAGEUser};

using DedQuarter = qal::DecimalField<15, 2> PRPriorDRecord::*;
constexpr DedQuarter kDedEmployee[] = {&PRPriorDRecord::QUARTER1USER, &PRPriorDRecord::QUARTER2USER,
                                       &PRPriorDRecord::QUARTER3USER, &PRPriorDRecord::QUARTER4USER};
constexpr DedQuarter kDedEmployer[] = {&PRPriorDRecord::MATCHQUARTER1USER, &PRPriorDRecord::MATCHQUARTER2USER,
                                       &PRPriorDRecord::MATCHQUARTER3USER,
                                       &PRPriorDRecord::MATCHQUARTER4USER};

// The paycheck list: what the report needs of each paid, unvoided paycheck of the year.
struct FedPaycheck {
    std::int32_t trans_id = 0;
    std::uint32_t employee = 0;
    Day check_date = 0, period_end = 0;
    std::uint16_t fp_paid = 0;
    Decimal futa_wages, fed_wages, federal, gross, non_tax_pay, ovt_earnings, ovt_hours, premium_earnings,
        premium_hours, reg_hours, reported_tips;
    std::int64_t row = 0;
    Decimal futa_exempt;  // its deductions exempt from FUTA
};

// Where a paycheck and its lines are kept in the run's spill files.
struct FedPaycheckPlace {
    static constexpr std::uint32_t kNoLines = static_cast<std::uint32_t>(-1);
    std::uint32_t employee = 0;
    std::int32_t trans_id = 0;
    std::uint32_t paycheck = 0, lines = kNoLines;
};

// The lines of one paycheck as the FUTA repair takes them.
struct FutaLinesCodec {
    static void encode(const std::vector<FutaLine>& lines, SpillWriter& out) {
        out.unsigned_number(lines.size());
        for (const FutaLine& l : lines) {
            out.signed_number(l.row);
            out.unsigned_number(l.record_type);
            out.decimal(l.amount);
            out.decimal(l.futa_wages);
            out.decimal(l.accrued);
            out.text(l.unemp_state);
        }
    }
    static std::vector<FutaLine> decode(SpillReader& in) {
        std::vector<FutaLine> lines(in.unsigned_number());
        for (FutaLine& l : lines) {
            l.row = in.signed_number();
            l.record_type = static_cast<std::uint8_t>(in.unsigned_number());
            l.amount = in.decimal();
            l.futa_wages = in.decimal();
            l.accrued = in.decimal();
            l.unemp_state = std::string(in.text());
        }
        return lines;
    }
};

// The FUTA wages one paycheck's repair changed: its own (when it changed) and its lines'.
struct FutaRepair {
    bool paycheck_changed = false;
    std::int64_t paycheck_row = 0;
    Decimal paycheck_futa;
    std::vector<std::pair<std::int64_t, Decimal>> lines;
};

struct FutaRepairCodec {
    static void encode(const FutaRepair& r, SpillWriter& out) {
        out.unsigned_number(r.paycheck_changed ? 1 : 0);
        out.signed_number(r.paycheck_row);
        out.decimal(r.paycheck_futa);
        out.unsigned_number(r.lines.size());
        for (const auto& [row, value] : r.lines) {
            out.signed_number(row);
            out.decimal(value);
        }
    }
    static FutaRepair decode(SpillReader& in) {
        FutaRepair r;
        r.paycheck_changed = in.unsigned_number() != 0;
        r.paycheck_row = in.signed_number();
        r.paycheck_futa = in.decimal();
        r.lines.resize(in.unsigned_number());
        for (auto& [row, value] : r.lines) {
            row = in.signed_number();
            value = in.decimal();
        }
        return r;
    }
};

struct FedEmployee {
    std::uint32_t id = 0;
    std::string sort_name;
    std::int32_t ssn = 0;
};

// The federal section's figures of one employee (printed) and its working figures.
struct FedFigures {
    Decimal ytd_gross, qtd_gross, qtd_hours, tips_ytd, tips_qtd, qtd_nontax, qtd_fedtax, ytd_futa, qtd_futa,
        qtd_nontax_income;
    Decimal ytd_nontax, qtd_accruals, ytd_accruals, futa_exempt_year;
    std::array<Decimal, 4> futa_exempt{};
};

struct FicaFigures {
    Decimal ytd_gross, qtd_gross, qtd_non_ss, qtd_non_mc, qtd_ss_wage, qtd_ss_ded, qtd_mc_wage, qtd_mc_ded;
    Decimal qtd_fedtax, qtd_nontax_income, qtd_add_mc, qtd_accruals, ytd_accruals, qtd_exempt, ytd_exempt;
};

struct FicaSummary {
    Decimal ss_emp, ss_empr, ss_941, mc_emp, mc_941, add_mc_wage, add_mc_emp, medicare_target;
    std::string ss_rate2, ss_rate, mc_rate, add_mc_rate;
};

// Federal and Social Security sections share the name, id and marker columns of a line.
struct ShownLine {
    std::string name;
    std::uint32_t id = 0;
};

std::string rate_text(const Decimal& rate, const char* picture) {
    return "( x " + clip(format(rate, picture)) + "% = )";
}

// A note cut into export rows at the first blank at or after position 90.
std::vector<std::string> note_pieces(std::string note) {
    std::vector<std::string> out;
    while (!note.empty()) {
        std::size_t cut_at = note.size();
        if (note.size() > 90) {
            const std::size_t blank = note.find(' ', 89);
            cut_at = blank == std::string::npos ? note.size() : blank + 1;
        }
        out.push_back(note.substr(0, cut_at));
        note.erase(0, cut_at);
    }
    return out;
}

// What the run takes of the year's paychecks, their lines and deductions; the repairs read their
// rows again whole.
constexpr std::string_view kPaycheckFields[] = {
    "TransID",         "EmployeeID",   "CheckDate", "PeriodEndDate", "FPPaid",      "FUTAWages",
    "FedWages",        "Federal",      "GrossPay",  "NonTaxPay",     "OvtEarnings", "OvtHours",
    "PremiumEarnings", "PremiumHours", "RegHours",  "REPORTEDTIPS"};
constexpr std::string_view kLineFields[] = {"TransID",   "RecordType",   "Amount",
                                            "FUTAWages", "FedUnempAccr", "UnempState"};
constexpr std::string_view kDeductionFields[] = {"TRANSID", "DEDNUMBER", "AMOUNT"};

}  // namespace

class PrintFedEndOfQuarter final : public QuarterEndRun {
  public:
    PrintFedEndOfQuarter() : QuarterEndRun("PrintFedEndOfQuarter", QuarterFamily::Federal) {}

  protected:
    report::ReportLayout layout() override;
    std::span<data::RelationManager* const> own_files() const override {
        return {files().begin(), files().size()};
    }
    void work_out_period() override;
    void add_own_limit_lines(LimitSlot slot) override {
        if (slot == LimitSlot::AfterLabor && PRLIM.MATERIAL != 0)
            add_limit_line("Social Security and Medicare Wages are Calculated from Withheld Amounts");
    }
    void produce_report() override;

  private:
    static std::initializer_list<data::RelationManager*> files() {
        static const std::initializer_list<data::RelationManager*> all = {
            &Relate_GLFISCAL(), &Relate_PRTAXYR(),  &Relate_PREmp(),  &Relate_PRPrior(),
            &Relate_PREmpD(),   &Relate_PRPriorD(), &Relate_PRDed(),  &Relate_PRTrans(),
            &Relate_PRDetail(), &Relate_PRTDed(),   &Relate_PRState()};
        return all;
    }
    bool read_tax_year();
    void build_employees(bool fica_only);
    void build_paychecks();
    std::span<const FedPaycheckPlace> paychecks_of(std::uint32_t id) const;
    bool read_prior(std::uint32_t id);
    // Federal section.
    void federal_section();
    void federal_quarter_figures(FedFigures& f);
    void federal_paycheck_figures(std::uint32_t id, FedFigures& f);
    Decimal qualifying_overtime(const FedPaycheck& c);
    void repair_and_accumulate(std::uint32_t id);
    void count_paychecks(std::uint32_t id);
    void print_federal_line(FedFigures& f);
    void print_futa_summary();
    void write_futa_repairs();
    // Social Security and Medicare section.
    void fica_section();
    void fica_quarter_figures(FicaFigures& f);
    void fica_paycheck_figures(std::uint32_t id, FicaFigures& f);
    void work_out_fica_summary();
    std::string header_title(std::string_view lead) const {
        return std::string(lead) + cut(period().title_with_year(), 30);
    }
    void show_group(bool federal);
    // Deduction rows of the employee in the PRE buffer whose prior figures and dictionary row exist.
    template <class Fn>
    void each_deduction(std::uint32_t id, Fn fn);

    // Texts and switches of the run.
    std::string header_, futa_limit_text_, ss_limit_text_, mc_limit_text_, tips_header_ = "Reported Tips";
    std::string quarter_prompt_ = "Quarter";
    bool show_tips_ = true;
    bool fiscal_quarter_ = false;  // a fiscal-period range that is a calendar quarter
    Decimal futa_limit_, futa_rate_, ss_limit_, mc_limit_, ss_withholding_rate_, ss_accrual_rate_;
    std::vector<FedEmployee> employees_;
    // The window's paychecks and their lines, in spill files past a small window whatever the
    // company's size; in memory only where each is, by employee and paycheck.
    SpilledRecords<FedPaycheck> paychecks_;
    SpilledRecords<std::vector<FutaLine>, FutaLinesCodec> lines_;
    std::vector<FedPaycheckPlace> places_;
    std::map<std::uint16_t, PRDedRecord> deductions_;
    FutaAccumulation futa_;
    // FUTA repairs kept aside, one record a paycheck, and written together after the employees.
    SpilledRecords<FutaRepair, FutaRepairCodec> repairs_;
    // What the bands print.
    ShownLine line_;
    FedFigures fed_{}, fed_totals_{};
    FicaFigures fica_{}, fica_totals_{};
    FicaSummary summary_{};
    FutaSummaryLine futa_line_{}, futa_totals_{};
    std::string note_;
};

report::ReportLayout PrintFedEndOfQuarter::layout() {
    report::ReportLayout l;
    l.font.name = "Arial Narrow";
    l.font.size = 8;
    add_standard_bands(l);
    report::Band& head = *l.band("?HEADER");
    head.at.h = 1200;
    l.body.y += 300;
    l.body.h -= 300;
    if (report::Control* t = l.control("?LOC:REPORTTITLE")) {
        t->at = {0, 313, 7490, 220};
    }
    struct Heading {
        const char* name;
        Mils x, y;
        const char* text;
    };
    static constexpr Heading kFedHeadings[] = {
        {"?FED:FUTA", 6125, 719, "FUTA Wages"},
        {"?FED:EMP", 604, 865, "Employee"},
        {"?FED:GROSS", 1875, 865, "Federal Gross Wages"},
        {"?FED:HOURS", 3156, 865, "Hours"},
        {"?FED:NONTAX", 4792, 865, "Non-Tax"},
        {"?FED:FEDERAL", 5427, 865, "Federal"},
        {"?FED:NONTAX2", 6969, 865, "Non-Tax"},
        {"?FED:NAME", 0, 1021, "Name"},
        {"?FED:ID", 1500, 1021, "ID"},
        {"?FED:YEAR", 1854, 1021, "Year"},
        {"?FED:QUARTER", 2437, 1021, "Quarter"},
        {"?FED:QUARTER2", 3125, 1021, "Quarter"},
        {"?FED:YEAR2", 3750, 1021, "Year"},
        {"?FED:QUARTER3", 4208, 1021, "Quarter"},
        {"?FED:DEDUCTIONS", 4750, 1021, "Deductions"},
        {"?FED:TAX", 5500, 1021, "Tax"},
        {"?FED:YEAR3", 6042, 1021, "Year"},
        {"?FED:INCOME", 7000, 1021, "Income"},
    };
    static constexpr Heading kFicaHeadings[] = {
        {"?FICA:SS", 5250, 719, "Social Security"},
        {"?FICA:MC", 6708, 719, "Medicare"},
        {"?FICA:EMP", 604, 865, "Employee"},
        {"?FICA:GROSS", 2312, 865, "Federal Gross Wages"},
        {"?FICA:NONTAX", 3656, 865, "Non-Tax Deductions"},
        {"?FICA:NAME", 0, 1021, "Name"},
        {"?FICA:ID", 1698, 1021, "ID"},
        {"?FICA:YEAR", 2312, 1021, "Year"},
        {"?FICA:QUARTER", 2792, 1021, "Quarter"},
        {"?FICA:NONSS", 3656, 1021, "Social Security"},
        {"?FICA:NONMC", 4437, 1021, "Medicare"},
        {"?FICA:WAGE", 5115, 1021, "Wage"},
        {"?FICA:DED", 5615, 1021, "Deduction"},
        {"?FICA:WAGE2", 6427, 1021, "Wage"},
        {"?FICA:DED2", 6948, 1021, "Deduction"},
    };
    // Headings are as wide as the page leaves them.
    const auto room = [](Mils x, Mils w) { return std::min(w, 7490 - x); };
    for (const Heading& h : kFedHeadings) head.string(h.name, {h.x, h.y, room(h.x, 1000), 150}, h.text);
    for (const Heading& h : kFicaHeadings)
        head.string(h.name, {h.x, h.y, room(h.x, 1000), 150}, h.text).hide = true;
    head.field("?OVERTIMETIPSHEADER", {3656, 865, 1100, 150}, "@s20", [this] { return Value(tips_header_); });
    head.field("?WAGELIMITSTRING", {5979, 865, 1000, 150}, "@s16",
               [this] { return Value(futa_limit_text_); });
    head.field("?QUARTERPROMPT", {6375, 1021, 600, 150}, "@s10", [this] { return Value(quarter_prompt_); });
    head.field("?WAGELIMITSTRING1", {5115, 865, 1300, 150}, "@s20", [this] { return Value(ss_limit_text_); })
        .hide = true;
    head.field("?WAGELIMITSTRING2", {6427, 865, 1000, 150}, "@s16", [this] { return Value(mc_limit_text_); })
        .hide = true;
    head.line("?HEADRULE1", {0, 698, 7500, 0});
    head.line("?HEADRULE2", {0, 1198, 7500, 0});

    const auto amount = [](const Decimal* v) { return [v] { return Value(*v); }; };
    const auto name = [this] { return Value(line_.name); };
    const auto id = [this] { return Value(static_cast<long long>(line_.id)); };
    const auto marker = [this] { return Value(this->marker()); };
    struct Col {
        const char* name;
        Mils x, w;
        const char* picture;
        const Decimal* value;
    };

    report::Band& d = l.detail("?DETAIL", kFedLine);
    d.field("?LOC:FULLNAME", {0, 0, 1380, kFedLine}, "@s50", name);
    d.field("?PRE:EMPLOYEEID", {1396, 0, 250, kFedLine}, "@n_5", id);
    d.field("?ERR", {2333, 0, 100, kFedLine}, "@s2", marker);
    const Col kFedCols[] = {
        {"?YTDFEDGROSS:2", 1583, 650, kAmount, &fed_.ytd_gross},
        {"?QTDFEDGROSS", 2229, 650, kAmount, &fed_.qtd_gross},
        {"?QTDHOURS", 2958, 400, "@n-10.2", &fed_.qtd_hours},
        {"?OVERTIMETIPSYTD", 3375, 560, kAmount, &fed_.tips_ytd},
        {"?OVERTIMETIPSQTD", 3938, 560, kAmount, &fed_.tips_qtd},
        {"?QTDNONTAX", 4520, 557, "@n-11.2", &fed_.qtd_nontax},  // to the tips column: 99,999,999.99 fits
        {"?QTDFEDTAX", 5094, 560, kAmount, &fed_.qtd_fedtax},
        {"?EMPFUTAABLE", 5740, 593, "@n-10.2", &fed_.ytd_futa},
        {"?QTDFUTA", 6354, 400, "@n-10.2", &fed_.qtd_futa},
        {"?QTDNONTAXINCOME", 6760, 700, kAmount, &fed_.qtd_nontax_income},
    };
    for (const Col& c : kFedCols)
        d.field(c.name, {c.x, 0, c.w, kFedLine}, c.picture, amount(c.value)).aligned(Align::Right);

    report::Band& t = l.detail("?TOTALS", kFedLine + 60);
    t.line("?TOTALSRULE", {1698, 20, 5804, 0});
    const Col kFedTotals[] = {
        {"?TOTYTDFEDGROSS", 1583, 650, kAmount, &fed_totals_.ytd_gross},
        {"?TOTQTDFEDGROSS", 2229, 650, kAmount, &fed_totals_.qtd_gross},
        {"?TOTQTDHOURS", 2771, 590, kAmount, &fed_totals_.qtd_hours},
        {"?OVERTIMETIPSYTDTOTAL", 3375, 560, kAmount, &fed_totals_.tips_ytd},
        {"?OVERTIMETIPSQTDTOTAL", 3938, 560, kAmount, &fed_totals_.tips_qtd},
        {"?TOTQTDNONTAX", 4542, 540, kAmount, &fed_totals_.qtd_nontax},
        {"?TOTQTDFEDTAX", 5094, 560, kAmount, &fed_totals_.qtd_fedtax},
        {"?TOTYTDFUTA:2", 5576, 590, kAmount, &fed_totals_.ytd_futa},
        {"?TOTQTDFUTA", 6167, 590, kAmount, &fed_totals_.qtd_futa},
        {"?TOTQTDNONTAXINCOME", 6760, 700, kAmount, &fed_totals_.qtd_nontax_income},
    };
    for (const Col& c : kFedTotals)
        t.field(c.name, {c.x, 50, c.w, kFedLine}, c.picture, amount(c.value)).aligned(Align::Right);

    // The FUTA summary.
    report::Band& u = l.detail("?UNEMPLOYMENT", 700);
    u.string("?UNEMP:TITLE", {2927, 156, 2500, 170}, "Federal Unemployment (FUTA) Summary")
        .with_font({"Arial Narrow", 8, report::kBlack, report::FONT_BOLD});
    u.string("?UNEMP:QTD", {2958, 354, 1000, 150}, "Quarter to Date");
    u.string("?UNEMP:YTD", {4896, 354, 1000, 150}, "Year to Date");
    u.string("?UNEMP:W1", {2667, 490, 700, 150}, "FUTA Wages");
    u.string("?UNEMP:A1", {3437, 490, 700, 150}, "Amount Owed");
    u.string("?UNEMP:W2", {4479, 490, 700, 150}, "FUTA Wages");
    u.string("?UNEMP:A2", {5271, 490, 700, 150}, "Amount Owed");
    u.line("?UNEMP:RULE", {1917, 646, 4052, 0});
    report::Band& ud = l.detail("?UNEMPDETAIL", kFedLine);
    ud.field("?LOC:FUTARATE", {1948, 0, 450, kFedLine}, "@n8.3~%~", [this] {
          return Value(futa_line_.rate);
      }).aligned(Align::Right);
    const Col kFutaCols[] = {
        {"?LOC:FUTAQTDWAGE", 2479, 700, kAmount, &futa_line_.qtd_wages},
        {"?LOC:FUTAQTDAMOUNT", 3281, 700, kAmount, &futa_line_.qtd_amount},
        {"?LOC:FUTAYTDWAGE", 4323, 700, kAmount, &futa_line_.ytd_wages},
        {"?LOC:FUTAYTDAMOUNT", 5167, 700, kAmount, &futa_line_.ytd_amount},
    };
    for (const Col& c : kFutaCols)
        ud.field(c.name, {c.x, 0, c.w, kFedLine}, c.picture, amount(c.value)).aligned(Align::Right);
    report::Band& ut = l.detail("?UNEMPTOTAL", kFedLine + 60);
    ut.line("?UNEMPTOTAL:RULE", {2458, 20, 3510, 0});
    ut.string("?UNEMPTOTAL:CAPTION", {2052, 50, 400, kFedLine}, "Totals:");
    const Col kFutaTotals[] = {
        {"?LOC:FUTAQTDWAGETOTAL", 2479, 700, "@n-21.2", &futa_totals_.qtd_wages},
        {"?LOC:FUTAQTDAMOUNTTOTAL", 3281, 700, "@n-21.2", &futa_totals_.qtd_amount},
        {"?LOC:FUTAYTDWAGETOTAL", 4323, 700, "@n-21.2", &futa_totals_.ytd_wages},
        {"?LOC:FUTAYTDAMOUNTTOTAL", 5167, 700, "@n-21.2", &futa_totals_.ytd_amount},
    };
    for (const Col& c : kFutaTotals)
        ut.field(c.name, {c.x, 50, c.w, kFedLine}, c.picture, amount(c.value)).aligned(Align::Right);

    add_count_band(l, {2833, 3677, 4510, 5240});
    l.page_break("?PAGEFEED");

    // Social Security and Medicare.
    report::Band& fd = l.detail("?FICADETAIL", kFedLine);
    fd.field("?LOC:FULLNAME:2", {0, 0, 1460, kFedLine}, "@s50", name);
    fd.field("?PRE:EMPLOYEEID:2", {1479, 0, 250, kFedLine}, "@n_5", id);
    fd.field("?ERR:2", {3479, 0, 80, kFedLine}, "@s2", marker);
    const Col kFicaCols[] = {
        {"?YTDFEDGROSS", 1875, 700, kAmount, &fica_.ytd_gross},
        {"?QTDFEDGROSS:2", 2635, 700, kAmount, &fica_.qtd_gross},
        {"?QTDNONSS", 3552, 550, "@n-11.2", &fica_.qtd_non_ss},
        {"?QTDNONMC", 4177, 550, "@n-11.2", &fica_.qtd_non_mc},
        {"?QTDSSWAGE", 4750, 620, kAmount, &fica_.qtd_ss_wage},
        {"?QTDSSDED", 5406, 620, kAmount, &fica_.qtd_ss_ded},
        {"?QTDMEDICAREWAGE", 6083, 620, kAmount, &fica_.qtd_mc_wage},
        {"?QTDMEDICAREDED", 6740, 700, kAmount, &fica_.qtd_mc_ded},
    };
    for (const Col& c : kFicaCols)
        fd.field(c.name, {c.x, 0, c.w, kFedLine}, c.picture, amount(c.value)).aligned(Align::Right);
    report::Band& ft = l.detail("?FICATOTALS", kFedLine + 60);
    ft.line("?FICATOTALS:RULE", {1854, 20, 5655, 0});
    const Col kFicaTotals[] = {
        {"?TOTYTDFEDGROSS:2", 1875, 700, kAmount, &fica_totals_.ytd_gross},
        {"?TOTQTDFEDGROSS:2", 2635, 700, kAmount, &fica_totals_.qtd_gross},
        {"?TOTQTDNONSS", 3417, 620, kAmount, &fica_totals_.qtd_non_ss},
        {"?TOTQTDNONMC", 4042, 620, kAmount, &fica_totals_.qtd_non_mc},
        {"?TOTQTDSSWAGE", 4750, 620, kAmount, &fica_totals_.qtd_ss_wage},
        {"?TOTQTDSSDED", 5406, 620, kAmount, &fica_totals_.qtd_ss_ded},
        {"?TOTQTDMEDICAREWAGE", 6083, 620, kAmount, &fica_totals_.qtd_mc_wage},
        {"?TOTQTDMEDICAREDED", 6740, 700, kAmount, &fica_totals_.qtd_mc_ded},
    };
    for (const Col& c : kFicaTotals)
        ft.field(c.name, {c.x, 50, c.w, kFedLine}, c.picture, amount(c.value)).aligned(Align::Right);

    report::Band& fu = l.detail("?FICAUNEMPLOYMENT", 1500);
    static constexpr Heading kSummaryHeadings[] = {
        {"?FU:WAGES", 2594, 0, "Wages"},
        {"?FU:ERATE", 3302, 0, "Employee Rate"},
        {"?FU:EAMT", 4083, 0, "Employee Amount"},
        {"?FU:RRATE", 5177, 0, "Employer Rate"},
        {"?FU:RAMT", 5937, 0, "Employer Amount"},
        {"?FU:941", 6906, 0, "941 Amount"},
        {"?FU:SS", 1021, 146, "Social Security:"},
        {"?FU:MC", 1021, 365, "Medicare:"},
        {"?FU:ADD", 1021, 521, "Additional Medicare:"},
        {"?FU:TOTMC", 2562, 667, "Total Medicare:"},
    };
    for (const Heading& h : kSummaryHeadings) fu.string(h.name, {h.x, h.y, room(h.x, 1100), 150}, h.text);
    const auto text = [](const std::string* s) { return [s] { return Value(*s); }; };
    struct SummaryCell {
        const char* name;
        Mils x, y;
        const Decimal* value;
        const std::string* text;
    };
    const SummaryCell kSummary[] = {
        {"?TOTQTDSSWAGE:2", 2302, 146, &fica_totals_.qtd_ss_wage, nullptr},
        {"?SSRATE2", 3062, 146, nullptr, &summary_.ss_rate2},
        {"?SSEMPAMT", 4104, 146, &summary_.ss_emp, nullptr},
        {"?SSRATE", 4937, 146, nullptr, &summary_.ss_rate},
        {"?SSEMPRAMT", 5937, 146, &summary_.ss_empr, nullptr},
        {"?SS941", 6656, 146, &summary_.ss_941, nullptr},
        {"?TOTQTDMEDICAREWAGE:2", 2302, 365, &fica_totals_.qtd_mc_wage, nullptr},
        {"?MCRATE", 3062, 365, nullptr, &summary_.mc_rate},
        {"?MCEMPAMT", 4104, 365, &summary_.mc_emp, nullptr},
        {"?MCRATE:2", 4937, 365, nullptr, &summary_.mc_rate},
        {"?MCEMPAMT:2", 5937, 365, &summary_.mc_emp, nullptr},
        {"?MC941", 6656, 365, &summary_.mc_941, nullptr},
        {"?TOTQTDADDMCWAGE", 2302, 521, &summary_.add_mc_wage, nullptr},
        {"?ADDMCRATE", 3062, 521, nullptr, &summary_.add_mc_rate},
        {"?ADDMCEMPAMT", 4104, 521, &summary_.add_mc_emp, nullptr},
        {"?ADDMCEMPAMT:2", 6656, 521, &summary_.add_mc_emp, nullptr},
        {"?TOTALMEDICARETARGET", 4104, 667, &summary_.medicare_target, nullptr},
    };
    for (const SummaryCell& c : kSummary) {
        if (c.value)
            fu.field(c.name, {c.x, c.y, room(c.x, 700), 150}, kAmount, amount(c.value)).aligned(Align::Right);
        else
            fu.field(c.name, {c.x, c.y, room(c.x, 800), 150}, "@s16", text(c.text));
    }
    fu.string("?NOTEPROMPT", {10, 990, 420, 150}, "NOTE:  ");
    fu.field("?LOC:NOTETEXT", {437, 990, 4073, 480}, "@s800", [this] { return Value(note_); }).wrapped();
    return l;
}

// ----- period -----

void PrintFedEndOfQuarter::work_out_period() {
    QuarterPeriod& p = period();
    p = {};
    p.kind = PRLIM.QUARTER;
    p.year = PRLIM.W2YEAR;
    int first = 1, last = 3;
    fiscal_quarter_ = false;
    quarter_prompt_ = "Quarter";
    if (p.kind >= 1 && p.kind <= 4) {
        first = 3 * p.kind - 2;
        last = 3 * p.kind;
        p.quarter = p.kind;
    } else if (p.kind == kMonthToDate) {
        first = last = month_of(today());
    } else if (p.kind == kFiscalRange) {
        const bool have_first = read_fiscal_period(PRLIM.FPFROM);
        const Day first_start = GLF.StartDate;
        const bool have_last = read_fiscal_period(PRLIM.FPTO);
        const Day last_start = GLF.StartDate;
        const Day last_end = GLF.EndDate;
        first = have_first ? month_of(first_start) : 1;
        last = have_last ? month_of(last_end) : first;
        if (have_first && have_last && year_of(first_start) == year_of(last_start)) {
            const int m1 = month_of(first_start), m2 = month_of(last_start);
            if ((m1 - 1) % 3 == 0 && m2 == m1 + 2) {
                fiscal_quarter_ = true;
                p.quarter = (m1 + 2) / 3;
            }
        }
    }
    for (int m = 0; m < 3; ++m) p.months[static_cast<std::size_t>(m)] = first + m;
    p.start = make_date(first, 1, p.year);
    p.end = last_day_of_month(std::clamp(last, 1, 12), p.year);
    if ((p.kind >= 1 && p.kind <= 4) || fiscal_quarter_) {
        p.line = quarter_line(p.quarter);
        p.title = quarter_title(p.quarter);
        for (int m = 0; m < 3; ++m)
            p.month_names[static_cast<std::size_t>(m)] = month_name(3 * p.quarter - 2 + m);
    } else if (p.kind == kMonthToDate) {
        p.line = "Month: " + month_name(first);
        p.title = month_name(first);
        p.month_names = {month_name(first), "", ""};
        p.months = {first, 0, 0};
        p.label = quarter_prompt_ = "Month";
        if (read_fiscal_period(static_cast<std::uint16_t>(CURRENTFISCALPERIOD)) && GLF.StartDate != 0)
            p.year = year_of(GLF.StartDate);
    } else {
        p.line = "Months: " + month_name(first) + " to " + month_name(month_of(p.end));
        p.title = sub(p.line, 9);
        for (int m = 0; m < 3; ++m) p.month_names[static_cast<std::size_t>(m)] = month_name(first + m);
        p.label = quarter_prompt_ = "Period";
    }
}

// ----- the run -----

bool PrintFedEndOfQuarter::read_tax_year() {
    Access_PRTAXYR().Clear();
    PRTY.YEAR = PRLIM.W2YEAR;
    if (Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == Level::Benign) return true;
    Access_PRTAXYR().Clear();
    message("There are no federal tax figures for " + std::to_string(PRLIM.W2YEAR) +
                " (PRTAXYR).|Enter the year's federal figures in the federal tax set-up and print the report "
                "again.",
            "Federal Tax Figures Missing", Icon::Exclamation);
    return false;
}

void PrintFedEndOfQuarter::produce_report() {
    FUTAOverLimitQ().clear();
    if (!read_tax_year()) return;
    futa_limit_ = PRTY.FEDUNEMPLIMIT;
    futa_rate_ = PRTY.FEDUNEMPRATE;
    futa_limit_text_ = clip(cut("Limit: " + clip(format(futa_limit_, "@n9.2")), 16));
    show_tips_ = PRLIM.DEFERREDCOMPENSATION != 0;
    tips_header_ = show_tips_ ? "Reported Tips" : "Qualifying Overtime";
    header_ = header_title("Federal End-Of-Quarter Report - ");
    report().bind("?LOC:REPORTTITLE", [this] { return Value(header_); });
    show_group(true);

    export_row(clip(COMPANYNAME));
    export_row(header_);
    export_row("");
    export_row("Employee\t\tFederal Gross Wages\t\tHours\t" + tips_header_ +
               "\t\tNon-Tax\tFederal\tFUTA Wages\t\tNon-Tax");
    export_row("Name\tID\tYear\tQuarter\tQuarter\tYear\tQuarter\tDeductions\tTax\tYear\tQuarter\tIncome");
    export_row("\t\t\t\t\t\t\t\t\t" + clip(futa_limit_text_));

    deductions_.clear();
    Access_PRDed().Set(PRD_KEYDEDNUMBER);
    while (Access_PRDed().Next() == Level::Benign) deductions_[PRD.DEDNUMBER] = PRD;
    futa_.clear();
    futa_.set_limit(futa_limit_);
    Access_PRState().Set();
    while (Access_PRState().Next() == Level::Benign)
        futa_.add_state(PRS.StateID.clip(), futa_rate_ - Decimal(PRS.FUTACREDIT));
    repairs_.clear();

    build_employees(false);
    build_paychecks();
    federal_section();
    fica_section();
}

void PrintFedEndOfQuarter::show_group(bool federal) {
    report().for_each_control([federal](report::Control& c) {
        const std::string n = c.name;
        if (n.starts_with("?FED:") || n == "?OVERTIMETIPSHEADER" || n == "?WAGELIMITSTRING" ||
            n == "?QUARTERPROMPT")
            c.hide = !federal;
        if (n.starts_with("?FICA:") || n == "?WAGELIMITSTRING1" || n == "?WAGELIMITSTRING2") c.hide = federal;
    });
}

void PrintFedEndOfQuarter::build_employees(bool fica_only) {
    employees_.clear();
    employees().start();
    const bool quarter = period().kind >= 1 && period().kind <= 4;
    while (employees().next()) {
        if (fica_only && PRE.FICA == 0) continue;
        if (quarter && !read_prior(PRE.EmployeeID)) continue;
        employees_.push_back({PRE.EmployeeID,
                              left_justify(PRE.LastName.view(), 20) + left_justify(PRE.FirstName.view(), 20) +
                                  left_justify(PRE.Middle.view(), 20) + left_justify(PRE.Suffix.view(), 8),
                              shown_ssn()});
    }
    const std::string order = upper(PRLIM.PRINTORDER.clip());
    if (order == "I")
        std::stable_sort(employees_.begin(), employees_.end(),
                         [](const auto& a, const auto& b) { return a.id < b.id; });
    else if (order == "S")
        std::stable_sort(employees_.begin(), employees_.end(),
                         [](const auto& a, const auto& b) { return a.ssn < b.ssn; });
}

void PrintFedEndOfQuarter::build_paychecks() {
    paychecks_.clear();
    lines_.clear();
    places_.clear();
    data::View v(Access_PRTrans());
    v.Order(PRTR_KEYPAID);
    // Dates go to the filter as bound values, never as text of their own.
    ValueBindings locals;
    locals.set("YearStart", Value(make_date(1, 1, PRLIM.W2YEAR)));
    locals.set("WindowEnd", Value(period().end));
    std::vector<std::string> names;
    for (const std::string_view f : kPaycheckFields) names.push_back("PRTR:" + std::string(f));
    const std::vector<std::string_view> view_names(names.begin(), names.end());
    if (v.Fields(view_names) != Level::Benign ||
        v.Filter("PRTR:Paid = 1 and PRTR:CheckDate >= YearStart and PRTR:CheckDate <= WindowEnd and "
                 "PRTR:Voided = 0",
                 &locals) != Level::Benign ||
        v.Open() != Level::Benign) {
        data::error_manager().Warn(36);
        return;
    }
    while (v.Next() == Level::Benign) {
        FedPaycheck c;
        c.trans_id = PRTR.TransID;
        c.employee = PRTR.EmployeeID;
        c.check_date = PRTR.CheckDate;
        c.period_end = PRTR.PeriodEndDate;
        c.fp_paid = PRTR.FPPaid;
        c.futa_wages = PRTR.FUTAWages;
        c.fed_wages = PRTR.FedWages;
        c.federal = PRTR.Federal;
        c.gross = PRTR.GrossPay;
        c.non_tax_pay = PRTR.NonTaxPay;
        c.ovt_earnings = PRTR.OvtEarnings;
        c.ovt_hours = PRTR.OvtHours;
        c.premium_earnings = PRTR.PremiumEarnings;
        c.premium_hours = PRTR.PremiumHours;
        c.reg_hours = PRTR.RegHours;
        c.reported_tips = PRTR.REPORTEDTIPS;
        c.row = Access_PRTrans().Position();
        places_.push_back({c.employee, c.trans_id, static_cast<std::uint32_t>(paychecks_.size())});
        paychecks_.push_back(c);
    }
    v.Close();
    // The paychecks' lines and FUTA-exempt deductions, each file read once in key order; the
    // places by paycheck meanwhile.
    std::sort(places_.begin(), places_.end(),
              [](const FedPaycheckPlace& a, const FedPaycheckPlace& b) { return a.trans_id < b.trans_id; });
    const auto place_of = [&](std::int32_t id) -> FedPaycheckPlace* {
        const auto it =
            std::lower_bound(places_.begin(), places_.end(), id,
                             [](const FedPaycheckPlace& p, std::int32_t t) { return p.trans_id < t; });
        return it != places_.end() && it->trans_id == id ? &*it : nullptr;
    };
    {
        const data::FieldsRead line_fields(Access_PRDetail(), kLineFields);
        auto& det = Access_PRDetail();
        std::vector<FutaLine> lines;
        FedPaycheckPlace* of = nullptr;
        const auto keep = [&] {
            if (of && !lines.empty()) {
                of->lines = static_cast<std::uint32_t>(lines_.size());
                lines_.push_back(lines);
            }
            lines.clear();
        };
        for (det.Set(PRDET_KEYTRANSID); det.Next() == Level::Benign;) {
            if (!of || of->trans_id != PRDET.TransID) {
                keep();
                of = place_of(PRDET.TransID);
            }
            if (of)
                lines.push_back({det.Position(), PRDET.RecordType, PRDET.Amount, PRDET.FUTAWages,
                                 PRDET.FedUnempAccr, PRDET.UnempState.clip()});
        }
        keep();
    }
    const data::FieldsRead deduction_fields(Access_PRTDed(), kDeductionFields);
    auto& ded = Access_PRTDed();
    FedPaycheckPlace* of = nullptr;
    Decimal exempt;
    const auto keep = [&] {
        if (of && !exempt.is_zero()) {
            FedPaycheck c = paychecks_[of->paycheck];
            c.futa_exempt += exempt;
            paychecks_.set(of->paycheck, c);
        }
        exempt = Decimal();
    };
    for (ded.Set(PRTRD_KEYTRANSID); ded.Next() == Level::Benign;) {
        const auto id = static_cast<std::int32_t>(PRTRD.TRANSID);
        if (!of || of->trans_id != id) {
            keep();
            of = place_of(id);
        }
        const auto d = deductions_.find(PRTRD.DEDNUMBER);
        if (of && d != deductions_.end() && d->second.EXEMPTFEDUNEMP != 0) exempt += PRTRD.AMOUNT;
    }
    keep();
    std::sort(places_.begin(), places_.end(), [](const FedPaycheckPlace& a, const FedPaycheckPlace& b) {
        return a.employee != b.employee ? a.employee < b.employee : a.trans_id < b.trans_id;
    });
}

std::span<const FedPaycheckPlace> PrintFedEndOfQuarter::paychecks_of(std::uint32_t id) const {
    const auto lo =
        std::lower_bound(places_.begin(), places_.end(), id,
                         [](const FedPaycheckPlace& c, std::uint32_t e) { return c.employee < e; });
    auto hi = lo;
    while (hi != places_.end() && hi->employee == id) ++hi;
    return {lo, hi};
}

bool PrintFedEndOfQuarter::read_prior(std::uint32_t id) {
    Access_PRPrior().Clear();
    PRP.EmployeeID = id;
    PRP.EarningsYear = PRLIM.W2YEAR;
    if (Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) == Level::Benign) return true;
    Access_PRPrior().Clear();
    return false;
}

template <class Fn>
void PrintFedEndOfQuarter::each_deduction(std::uint32_t id, Fn fn) {
    std::vector<PREmpDRecord> rows;
    Access_PREmpD().Clear();
    PRED.EmployeeID = id;
    Access_PREmpD().Set(PRED_KEYEMPLOYEEID, PRED_KEYEMPLOYEEID);
    while (Access_PREmpD().Next() == Level::Benign && PRED.EmployeeID == id) rows.push_back(PRED);
    for (const PREmpDRecord& r : rows) {
        const auto d = deductions_.find(r.DedNumber);
        if (d == deductions_.end()) continue;
        Access_PRPriorD().Clear();
        PRPD.EmployeeID = id;
        PRPD.DedNumber = Decimal(static_cast<int>(r.DedNumber));
        PRPD.EARNINGSYEAR = PRLIM.W2YEAR;
        if (Access_PRPriorD().TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) != Level::Benign) continue;
        fn(d->second, PRPD);
    }
}

// ----- federal section -----

void PrintFedEndOfQuarter::federal_section() {
    fed_totals_ = {};
    const bool quarter = period().kind >= 1 && period().kind <= 4;
    for (const FedEmployee& e : employees_) {
        PRE.EmployeeID = e.id;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) continue;
        line_ = {employee_name(), e.id};
        fed_ = {};
        clear_marker();
        // The stored FUTA wages are put right before the figures read them.
        repair_and_accumulate(e.id);
        if (quarter) {
            if (!read_prior(e.id)) continue;
            federal_quarter_figures(fed_);
        } else {
            federal_paycheck_figures(e.id, fed_);
        }
        print_federal_line(fed_);
        count_paychecks(e.id);
        if (const auto* s = futa_.employee(e.id); s && !s->over_accrued.is_zero())
            FUTAOverLimitQ().push_back(
                {e.id, cut(line_.name, 60), s->futa_able, s->counted, s->over_accrued});
    }
    write_futa_repairs();
    print_bar("?TOTALS");
    export_row(amounts_row("\tTotals:", {fed_totals_.ytd_gross, fed_totals_.qtd_gross, fed_totals_.qtd_hours,
                                         fed_totals_.tips_ytd, fed_totals_.tips_qtd, fed_totals_.qtd_nontax,
                                         fed_totals_.qtd_fedtax, fed_totals_.ytd_futa, fed_totals_.qtd_futa,
                                         fed_totals_.qtd_nontax_income}));
    export_row("");
    print_futa_summary();
    print_counts("");
}

void PrintFedEndOfQuarter::federal_quarter_figures(FedFigures& f) {
    const PRPriorRecord p = PRP;
    const int q = period().quarter;
    const PriorQuarters& tips = show_tips_ ? kTips : kOvertime;
    if (prior_through(p, kGross, 4) != Decimal(p.YTDFedGrossUser)) set_marker();
    const bool year_figures = PRLIM.LABOR == 1 || !marker().empty();
    f.qtd_gross = prior_quarter(p, kGross, q);
    f.qtd_fedtax = prior_quarter(p, kFedTax, q);
    f.qtd_nontax_income = prior_quarter(p, kOtherPay, q);
    f.tips_qtd = prior_quarter(p, tips, q);
    f.qtd_hours =
        prior_quarter(p, kRegHours, q) + prior_quarter(p, kOvtHours, q) + prior_quarter(p, kPremHours, q);
    f.ytd_gross = year_figures ? Decimal(p.YTDFedGrossUser) : prior_through(p, kGross, q);
    f.tips_ytd = prior_through(p, tips, q);
    each_deduction(p.EmployeeID, [&](const PRDedRecord& d, const PRPriorDRecord& pd) {
        const auto employee = [&](int k) { return Decimal(pd.*kDedEmployee[k - 1]); };
        const auto employer = [&](int k) { return Decimal(pd.*kDedEmployer[k - 1]); };
        if (d.ACCRUAL == 0 && d.EXEMPTFEDTAX == 1) {
            f.qtd_nontax += employee(q);
            if (year_figures) {
                f.ytd_nontax += pd.YEARUSER;
            } else {
                for (int k = 1; k <= q; ++k) f.ytd_nontax += employee(k);
            }
        }
        if (d.ACCRUAL == 1 && d.EXEMPTFEDTAX == 0) {
            f.qtd_accruals += employer(q);
            for (int k = 1; k <= q; ++k) f.ytd_accruals += employer(k);
        }
        if (d.ACCRUAL == 0 && d.EXEMPTFEDUNEMP == 1) {
            for (int k = 1; k <= 4; ++k) f.futa_exempt[static_cast<std::size_t>(k - 1)] += employee(k);
            f.futa_exempt_year += pd.YEARUSER;
        }
        if (d.ACCRUAL == 1 && d.EXEMPTFEDUNEMP == 0) {
            for (int k = 1; k <= 4; ++k) f.futa_exempt[static_cast<std::size_t>(k - 1)] -= employer(k);
            f.futa_exempt_year -= pd.MATCHYEARUSER;
        }
    });
    const auto futa_able = [&](int k) {
        return prior_quarter(p, kGross, k) - f.futa_exempt[static_cast<std::size_t>(k - 1)];
    };
    Decimal before;
    if (!marker().empty()) {
        before = Decimal(p.YTDFedGrossUser) - f.futa_exempt_year - futa_able(q);
    } else {
        for (int k = 1; k < q; ++k) before += futa_able(k);
    }
    const Decimal room = std::max(futa_limit_ - before, Decimal());
    f.qtd_futa = futa_limit_ == kUncappedFuta ? futa_able(q) : std::min(futa_able(q), room);
    Decimal year;
    for (int k = 1; k <= q; ++k) year += futa_able(k);
    f.ytd_futa = std::min(year, futa_limit_);
}

Decimal PrintFedEndOfQuarter::qualifying_overtime(const FedPaycheck& c) {
    if (c.ovt_earnings.is_zero() && c.premium_earnings.is_zero()) return Decimal();
    double sum = 0;
    auto& det = Access_PRDetail();
    det.Clear();
    PRDET.TransID = c.trans_id;
    det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (det.Next() == Level::Benign && PRDET.TransID == c.trans_id) {
        if (!PRDET.OvtEarnings.is_zero())
            sum += PRDET.OvtEarnings.to_double() - PRDET.RegRate * PRDET.OvtHours.to_double();
        if (!PRDET.PremiumEarnings.is_zero())
            sum += PRDET.PremiumEarnings.to_double() - PRDET.RegRate * PRDET.PremiumHours.to_double();
    }
    return Decimal::from_double(sum, 2);
}

void PrintFedEndOfQuarter::federal_paycheck_figures(std::uint32_t id, FedFigures& f) {
    for (const FedPaycheckPlace& p : paychecks_of(id)) {
        const FedPaycheck c = paychecks_[p.paycheck];
        const Decimal tips = show_tips_ ? c.reported_tips : qualifying_overtime(c);
        if (c.check_date >= period().start) {
            f.qtd_gross += c.gross;
            f.qtd_fedtax += c.federal;
            f.qtd_nontax_income += c.non_tax_pay;
            f.qtd_hours += c.reg_hours + c.ovt_hours + c.premium_hours;
            f.qtd_nontax += c.gross - c.fed_wages;
            f.qtd_futa += c.futa_wages;
            f.tips_qtd += tips;
        }
        f.ytd_gross += c.gross;
        f.ytd_futa += c.futa_wages;
        f.tips_ytd += tips;
        if (PRLIM.LABOR != 1) f.ytd_nontax += c.gross - c.fed_wages;
    }
}

void PrintFedEndOfQuarter::print_federal_line(FedFigures& f) {
    fed_totals_.ytd_futa += f.ytd_futa;
    if (f.qtd_gross.is_zero() && f.qtd_fedtax.is_zero() && f.qtd_nontax_income.is_zero() &&
        f.tips_qtd.is_zero() && f.qtd_nontax.is_zero() && f.ytd_gross.is_zero()) {
        clear_marker();
        return;
    }
    f.ytd_gross += f.ytd_accruals;
    f.qtd_gross += f.qtd_accruals;
    if (PRLIM.INCLUDETAXDEFERRED == 0) {
        f.ytd_gross -= f.ytd_nontax;
        f.qtd_gross -= f.qtd_nontax;
    }
    fed_totals_.ytd_gross += f.ytd_gross;
    fed_totals_.qtd_gross += f.qtd_gross;
    fed_totals_.qtd_hours += f.qtd_hours;
    fed_totals_.tips_ytd += f.tips_ytd;
    fed_totals_.tips_qtd += f.tips_qtd;
    fed_totals_.qtd_nontax += f.qtd_nontax;
    fed_totals_.qtd_fedtax += f.qtd_fedtax;
    fed_totals_.qtd_futa += f.qtd_futa;
    fed_totals_.qtd_nontax_income += f.qtd_nontax_income;
    print_bar("?DETAIL");
    export_row(amounts_row(line_.name + "\t" + std::to_string(line_.id),
                           {f.ytd_gross, f.qtd_gross, f.qtd_hours, f.tips_ytd, f.tips_qtd, f.qtd_nontax,
                            f.qtd_fedtax, f.ytd_futa, f.qtd_futa, f.qtd_nontax_income}));
    clear_marker();
}

// ----- FUTA repair, accumulation and summary -----

void PrintFedEndOfQuarter::repair_and_accumulate(std::uint32_t id) {
    const auto& months = period().months;
    for (const FedPaycheckPlace& p : paychecks_of(id)) {
        FedPaycheck c = paychecks_[p.paycheck];
        std::vector<FutaLine> lines;
        if (p.lines != FedPaycheckPlace::kNoLines) lines = lines_[p.lines];
        FutaRepair repair;
        if (const auto futa = repair_futa(c.gross, c.futa_exempt, lines); futa && *futa != c.futa_wages) {
            c.futa_wages = *futa;
            paychecks_.set(p.paycheck, c);
            repair = {true, c.row, *futa, {}};
        }
        const int month = month_of(c.check_date);
        const bool in_period = std::find(months.begin(), months.end(), month) != months.end() && month != 0;
        for (const FutaLine& l : lines) {
            if (l.changed) repair.lines.emplace_back(l.row, l.futa_wages);
            futa_.add(id, l, in_period);
        }
        if (repair.paycheck_changed || !repair.lines.empty()) repairs_.push_back(repair);
    }
}

void PrintFedEndOfQuarter::write_futa_repairs() {
    if (repairs_.empty()) return;
    // A read-only user sees the repaired figures; the files stay as they are.
    if (PRREADONLY) return;
    data::UnitOfWork work({&Access_PRTrans(), &Access_PRDetail()}, data::UnitOfWork::kWaitSeconds, "Save");
    if (!work) return;
    // Only the figure is written: each row keeps whatever else it holds now. A row another station
    // removed meanwhile is passed over. The paychecks first, then their lines, a batch at a time.
    constexpr std::size_t kBatch = 4096;
    constexpr std::string_view kFigure[] = {"FUTAWages"};
    std::vector<std::int64_t> rows;
    std::vector<Decimal> values;
    const auto write_batch = [&](data::FileManager& file, auto& field) {
        if (!work.failed() && !rows.empty())
            (void)work.Track(
                file.UpdateFieldsOfRows(rows, kFigure, [&](std::size_t i) { field = values[i]; }));
        rows.clear();
        values.clear();
    };
    const auto write_back = [&](data::FileManager& file, auto& field, std::int64_t row,
                                const Decimal& value) {
        rows.push_back(row);
        values.push_back(value);
        if (rows.size() == kBatch) write_batch(file, field);
    };
    const auto kept_paycheck = PRTR.FUTAWages;
    const auto kept_line = PRDET.FUTAWages;
    for (const FutaRepair& r : repairs_)
        if (r.paycheck_changed) write_back(Access_PRTrans(), PRTR.FUTAWages, r.paycheck_row, r.paycheck_futa);
    write_batch(Access_PRTrans(), PRTR.FUTAWages);
    for (const FutaRepair& r : repairs_)
        for (const auto& [row, value] : r.lines) write_back(Access_PRDetail(), PRDET.FUTAWages, row, value);
    write_batch(Access_PRDetail(), PRDET.FUTAWages);
    PRTR.FUTAWages = kept_paycheck;
    PRDET.FUTAWages = kept_line;
    if (work.failed() || work.Commit() != Level::Benign)
        message("The corrected FUTA wages of the paychecks could not be saved:|" +
                    data::warning_error_text() +
                    "|Nothing was changed; the report shows the corrected figures.",
                "FUTA Wages Not Saved", Icon::Exclamation);
}

void PrintFedEndOfQuarter::print_futa_summary() {
    print("?UNEMPLOYMENT");
    export_row("\t\t\tFederal Unemployment (FUTA) Summary");
    export_row("\t\t\t          Quarter to Date\t\t           Year to Date");
    export_row("\t\tRate\tFUTA Wages\tAmount Owed\tFUTA Wages\tAmount Owed");
    if (futa_.states().empty()) return;
    const FutaSummary s = summarise_futa(futa_.states(), fed_totals_.qtd_futa, fed_totals_.ytd_futa);
    for (const FutaSummaryLine& line : s.lines) {
        futa_line_ = line;
        print("?UNEMPDETAIL");
        export_row("\t\t" + core::export_number(line.rate, "@n8.3~%~") + "\t" +
                   core::export_number(line.qtd_wages, kFedAmountExport) + "\t" +
                   core::export_number(line.qtd_amount, kFedAmountExport) + "\t" +
                   core::export_number(line.ytd_wages, kFedAmountExport) + "\t" +
                   core::export_number(line.ytd_amount, kFedAmountExport));
    }
    if (s.show_totals) {
        futa_totals_ = s.totals;
        print("?UNEMPTOTAL");
        export_row(amounts_row(
            "\t\t", {s.totals.qtd_wages, s.totals.qtd_amount, s.totals.ytd_wages, s.totals.ytd_amount}));
    }
}

void PrintFedEndOfQuarter::count_paychecks(std::uint32_t id) {
    const int day = count_day();
    const int last = EmployeeCounts::window_end(day, static_cast<int>(PRE.PayPeriods.to_int64()));
    const bool female = iequal(PRE.Sex.clip(), "Female");
    const auto& months = period().months;
    for (const FedPaycheckPlace& p : paychecks_of(id)) {
        const FedPaycheck c = paychecks_[p.paycheck];
        if (c.check_date < period().start || c.check_date > period().end) continue;
        const bool worked = EmployeeCounts::worked_on_day(c.period_end, day, last);
        const int month = month_of(c.check_date);
        for (int m = 0; m < 3; ++m)
            if (months[static_cast<std::size_t>(m)] == month) counts().add_month(m, id, "", worked, female);
        if (month >= months[0] && month <= months[0] + 2) counts().add_quarter(id, "");
    }
}

// ----- Social Security and Medicare -----

void PrintFedEndOfQuarter::fica_section() {
    print("?PAGEFEED");
    export_row("");
    export_row("");
    restart_bars();
    fica_totals_ = {};
    summary_ = {};
    note_.clear();
    const int kind = period().kind;
    int year = PRLIM.W2YEAR;
    if (kind == kMonthToDate && read_fiscal_period(static_cast<std::uint16_t>(CURRENTFISCALPERIOD)))
        year = year_of(GLF.EndDate);
    if (kind == kFiscalRange && read_fiscal_period(PRLIM.FPTO)) year = year_of(GLF.EndDate);
    const Value year_arg[] = {Value(static_cast<long long>(year))};
    const auto base = ProcedureTable::instance().call("GETSSLIMIT", year_arg);
    const Value* dollars = std::get_if<Value>(&base);
    ss_limit_ = Decimal(static_cast<std::int64_t>(dollars ? dollars->as_int() : 0));
    if (ss_limit_.is_zero()) ss_limit_ = kNoLimit;
    ss_withholding_rate_ = PRTY.SSRATE2;
    ss_accrual_rate_ = PRTY.SSRATE;
    if (kind >= 1 && kind <= 4 && PRLIM.W2YEAR == 2012) {
        ss_limit_ = Decimal(110100);
        ss_accrual_rate_ = Decimal::from_text("6.2");
        ss_withholding_rate_ = Decimal::from_text("4.2");
    }
    mc_limit_ = PRTY.MCLIMIT.is_zero() ? kNoLimit : Decimal(PRTY.MCLIMIT);
    ss_limit_text_ = clip(cut("Limit: $" + trim(format(ss_limit_, "@n12.2")), 20));
    mc_limit_text_ =
        mc_limit_ == kNoLimit ? "No Wage Limit" : clip(cut("Limit: " + trim(format(mc_limit_, "@n9.2")), 16));
    header_ = header_title("FICA End-Of-Quarter Report - ");
    show_group(false);
    export_row(clip(COMPANYNAME));
    export_row(header_);
    export_row("");
    export_row("Employee\t\tGross Wages\t\tNon-Tax Deductions\t\tSocial Security\t\tMedicare");
    export_row("Name\tID\tYear\tQuarter\tSocial Security\tMedicare\tWage\tDeduction\tWage\tDeduction");
    export_row("\t\t\t\t\t\t" + ss_limit_text_ + "\t\t" + mc_limit_text_);

    build_employees(true);
    const bool quarter = kind >= 1 && kind <= 4;
    bool any = false;
    for (const FedEmployee& e : employees_) {
        PRE.EmployeeID = e.id;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) continue;
        line_ = {employee_name(), e.id};
        fica_ = {};
        clear_marker();
        if (quarter) {
            if (!read_prior(e.id)) continue;
            fica_quarter_figures(fica_);
        } else {
            fica_paycheck_figures(e.id, fica_);
        }
        FicaFigures& f = fica_;
        const bool before_any = !f.qtd_gross.is_zero() || !f.qtd_fedtax.is_zero() ||
                                !f.qtd_nontax_income.is_zero() || !f.qtd_ss_ded.is_zero() ||
                                !f.qtd_mc_ded.is_zero() || !f.qtd_non_ss.is_zero() || !f.qtd_non_mc.is_zero();
        f.ytd_gross += f.ytd_accruals;
        f.qtd_gross += f.qtd_accruals;
        if (PRLIM.INCLUDETAXDEFERRED == 0) {
            f.ytd_gross -= f.ytd_exempt;
            f.qtd_gross -= f.qtd_exempt;
        }
        if (!before_any && f.ytd_gross.is_zero()) continue;
        if (PRLIM.MATERIAL == 1) {
            // A rate of 0 withholds nothing, so no wages are worked back from it.
            f.qtd_ss_wage = ss_withholding_rate_.is_zero()
                                ? Decimal()
                                : (f.qtd_ss_ded / ss_withholding_rate_ * 100).rounded(2);
            f.qtd_mc_wage =
                PRTY.MCRATE.is_zero() ? Decimal() : (f.qtd_mc_ded / Decimal(PRTY.MCRATE) * 100).rounded(2);
        }
        fica_totals_.ytd_gross += f.ytd_gross;
        fica_totals_.qtd_gross += f.qtd_gross;
        fica_totals_.qtd_non_ss += f.qtd_non_ss;
        fica_totals_.qtd_non_mc += f.qtd_non_mc;
        fica_totals_.qtd_ss_wage += f.qtd_ss_wage;
        fica_totals_.qtd_ss_ded += f.qtd_ss_ded;
        fica_totals_.qtd_mc_wage += f.qtd_mc_wage;
        fica_totals_.qtd_mc_ded += f.qtd_mc_ded;
        fica_totals_.qtd_add_mc += f.qtd_add_mc;
        print_bar("?FICADETAIL");
        export_row(amounts_row(line_.name + "\t" + std::to_string(line_.id),
                               {f.ytd_gross, f.qtd_gross, f.qtd_non_ss, f.qtd_non_mc, f.qtd_ss_wage,
                                f.qtd_ss_ded, f.qtd_mc_wage, f.qtd_mc_ded}));
        clear_marker();
        any = true;
        work_out_fica_summary();
    }
    if (any) summary_.medicare_target = summary_.mc_emp + summary_.add_mc_emp;
    print_bar("?FICATOTALS");
    const FicaFigures& t = fica_totals_;
    export_row(amounts_row("\tTotals:", {t.ytd_gross, t.qtd_gross, t.qtd_non_ss, t.qtd_non_mc, t.qtd_ss_wage,
                                         t.qtd_ss_ded, t.qtd_mc_wage, t.qtd_mc_ded}));
    export_row("");
    note_ = any ? fica_note({fica_totals_.qtd_ss_ded, summary_.ss_emp, fica_totals_.qtd_mc_ded,
                             summary_.mc_emp, summary_.medicare_target, fiscal_quarter_})
                : std::string();
    if (report::Control* c = report().control("?NOTEPROMPT")) c->hide = note_.empty();
    print("?FICAUNEMPLOYMENT");
    const FicaSummary& s = summary_;
    export_row("\t\t\t\tWages\tEmployee Rate\tEmployee Amount\tEmployer Rate\tEmployer Amount\t941 Amount");
    export_row("\t\tSocial Security:\t\t" + core::export_number(t.qtd_ss_wage, kFedAmountExport) + "\t" +
               clip(s.ss_rate2) + "\t" + core::export_number(s.ss_emp, kFedAmountExport) + "\t" +
               clip(s.ss_rate) + "\t" + core::export_number(s.ss_empr, kFedAmountExport) + "\t" +
               core::export_number(s.ss_941, kFedAmountExport));
    export_row("");
    export_row("\t\tMedicare:\t\t" + core::export_number(t.qtd_mc_wage, kFedAmountExport) + "\t" +
               clip(s.mc_rate) + "\t" + core::export_number(s.mc_emp, kFedAmountExport) + "\t" +
               clip(s.mc_rate) + "\t" + core::export_number(s.mc_emp, kFedAmountExport) + "\t" +
               core::export_number(s.mc_941, kFedAmountExport));
    export_row("\t\tAdditional Medicare:\t\t" + core::export_number(s.add_mc_wage, kFedAmountExport) + "\t" +
               clip(s.add_mc_rate) + "\t" + core::export_number(s.add_mc_emp, kFedAmountExport) + "\t\t\t" +
               core::export_number(s.add_mc_emp, kFedAmountExport));
    export_row(amounts_row("\t\t\t\t\tTotal Medicare:", {s.medicare_target}));
    if (!note_.empty()) {
        export_row("");
        const auto pieces = note_pieces(note_);
        for (std::size_t i = 0; i < pieces.size(); ++i) export_row((i == 0 ? "NOTE:\t" : "\t") + pieces[i]);
    }
}

void PrintFedEndOfQuarter::fica_quarter_figures(FicaFigures& f) {
    const PRPriorRecord p = PRP;
    const int q = period().quarter;
    if (prior_through(p, kGross, 4) != Decimal(p.YTDFedGrossUser)) set_marker();
    f.qtd_gross = prior_quarter(p, kGross, q);
    f.qtd_fedtax = prior_quarter(p, kFedTax, q);
    f.qtd_nontax_income = prior_quarter(p, kOtherPay, q);
    f.qtd_ss_ded = prior_quarter(p, kSocialSecurity, q);
    f.qtd_mc_ded = prior_quarter(p, kMedicare, q);
    f.qtd_add_mc = prior_quarter(p, kAddMedicare, q);
    f.ytd_gross = PRLIM.LABOR == 1 ? Decimal(p.YTDFedGrossUser) : prior_through(p, kGross, q);
    f.qtd_ss_wage = wages_under_limit(p, kSSWages, q, ss_limit_);
    f.qtd_mc_wage = wages_under_limit(p, kMCWages, q, mc_limit_);
    each_deduction(p.EmployeeID, [&](const PRDedRecord& d, const PRPriorDRecord& pd) {
        const Decimal employee = pd.*kDedEmployee[q - 1];
        if (d.ACCRUAL == 1 && d.EXEMPTFEDTAX == 0) {
            f.qtd_accruals += pd.*kDedEmployer[q - 1];
            for (int k = 1; k <= q; ++k) f.ytd_accruals += pd.*kDedEmployer[k - 1];
        }
        if (d.ACCRUAL == 0 && d.EXEMPTFEDTAX == 1) {
            f.qtd_exempt += employee;
            for (int k = 1; k <= q; ++k) f.ytd_exempt += pd.*kDedEmployee[k - 1];
        }
        if (d.ACCRUAL == 0 && d.EXEMPTSS == 1) f.qtd_non_ss += employee;
        if (d.ACCRUAL == 0 && d.EXEMPTMC == 1) f.qtd_non_mc += employee;
    });
}

void PrintFedEndOfQuarter::fica_paycheck_figures(std::uint32_t id, FicaFigures& f) {
    // The paid period whose start falls in the period's first month.
    std::uint16_t first_period = 0;
    {
        auto& fp = Access_GLFISCAL();
        std::vector<GLFISCALRecord> down;
        fp.Set(GLF_KEYFISCALPERIODUP);
        while (fp.Next() == Level::Benign) down.push_back(GLF);
        for (auto it = down.rbegin(); it != down.rend(); ++it)
            if (it->StartDate != 0 && month_of(it->StartDate) == period().months[0] &&
                year_of(it->StartDate) == PRLIM.W2YEAR) {
                first_period = it->FiscalPeriod;
                break;
            }
    }
    if (first_period == 0) return;
    const Day year_start = make_date(1, 1, PRLIM.W2YEAR);
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = id;
    PRTR.FPPaid = static_cast<std::uint16_t>(first_period - 1);
    tr.Set(PRTR_KEYEMPLOYEEFPPAID, PRTR_KEYEMPLOYEEFPPAID);
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == id) {
        if (PRTR.CheckDate < year_start || PRTR.CheckDate > period().end) continue;
        if (PRTR.CheckDate >= period().start) {
            f.qtd_gross += PRTR.GrossPay;
            f.qtd_fedtax += PRTR.Federal;
            f.qtd_nontax_income += PRTR.NonTaxPay;
            f.qtd_ss_ded += PRTR.SSWithheld;
            f.qtd_mc_ded += PRTR.MCWithheld;
            f.qtd_ss_wage += PRTR.SSWages;
            f.qtd_mc_wage += PRTR.MCWages;
            f.qtd_add_mc += PRTR.AddMCWithheld;
        }
        f.ytd_gross += PRTR.FedWages;
    }
}

void PrintFedEndOfQuarter::work_out_fica_summary() {
    FicaSummary& s = summary_;
    const FicaFigures& t = fica_totals_;
    s.ss_rate2 = rate_text(ss_withholding_rate_, "@n-7.2");
    s.ss_rate = rate_text(ss_accrual_rate_, "@n-7.2");
    s.mc_rate = rate_text(PRTY.MCRATE, "@n-7.2");
    s.add_mc_rate = rate_text(PRTY.MCADDITIONALRATE, "@n-3.1");
    s.ss_emp = (ss_withholding_rate_ / 100 * t.qtd_ss_wage).rounded(2);
    s.ss_empr = (ss_accrual_rate_ / 100 * t.qtd_ss_wage).rounded(2);
    s.ss_941 = s.ss_emp + s.ss_empr;
    s.mc_emp = (Decimal(PRTY.MCRATE) / 100 * t.qtd_mc_wage).rounded(2);
    // As Form 941 line 5c works it: both halves' rate on the wages, rounded once.
    s.mc_941 = (Decimal(PRTY.MCRATE) * 2 / 100 * t.qtd_mc_wage).rounded(2);
    s.add_mc_emp = t.qtd_add_mc;
    s.add_mc_wage = PRTY.MCADDITIONALRATE.is_zero()
                        ? Decimal()
                        : (t.qtd_add_mc / Decimal(PRTY.MCADDITIONALRATE) * 100).rounded(2);
}

std::span<const std::string_view> FedEndOfQuarterFieldsRead(std::string_view file) {
    if (file == "PRTrans") return kPaycheckFields;
    if (file == "PRDetail") return kLineFields;
    if (file == "PRTDed") return kDeductionFields;
    return {};
}

Value PrintFedEndOfQuarterEntry(std::span<const Value> args) {
    return run_quarter_end_report<PrintFedEndOfQuarter>(args);
}

}  // namespace qal::reports::quarterly
