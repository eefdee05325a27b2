#include "paychecks/distribution/PrintPayStubs.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "paychecks/GETPAYPERIODDISPLAY.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/distribution/PayStubImages.h"
#include "paychecks/distribution/PayStubPageList.h"
#include "paychecks/distribution/PayStubSelection.h"
#include "paychecks/rows/CheckPrintFields.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "paychecks/run/PrintPRCkRegister.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRCDETAIL.h"
#include "platform/data/records/PRCHist.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTFRNG.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

namespace {

using data::Level;
using report::Align;
using report::Mils;

constexpr Mils kRow = 150;

bool fetch_employee(std::uint32_t id) {
    PRE.EmployeeID = id;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign) return true;
    Access_PREmp().Clear();
    return false;
}

// A figure of the row being printed.
using RowFigure = Decimal (*)(const PRCPrintRecord&);
struct StubLine {
    const char* caption;
    RowFigure wtd;
    RowFigure ytd;
};

class PrintPayStubsRun final : public core::ReportRun {
  public:
    PrintPayStubsRun() : ReportRun("PrintPayStubs") {}

  protected:
    report::ReportLayout layout() override;
    void open_files() override {
        for (auto* f : files()) f->Open();
    }
    void close_files() override {
        for (auto* f : files()) f->Close();
    }
    std::string report_title() override { return "Payroll Check Stub Reprint Report"; }
    void add_limits() override;
    void scan() override;
    std::int64_t primary_records() override { return Access_PRLimits().Records(); }
    bool quiet_pdf() const override { return email_mode_; }
    std::string mail_message() const override {
        const std::string own = USR.EmailText.clip();
        return "See the attached report" + (own.empty() ? std::string() : "\r\r" + own);
    }

  private:
    static std::initializer_list<data::FileManager*> files() {
        static const std::initializer_list<data::FileManager*> all = {
            &Access_PRCPrint(), &Access_PRCDETAIL(), &Access_PRCHist(),  &Access_PRDed(),
            &Access_PRDetail(), &Access_PREmp(),     &Access_PRFringe(), &Access_PRTDed(),
            &Access_PRTFRNG(),  &Access_PRTrans(),   &Access_PRUnTran()};
        return all;
    }
    void print_rows(const std::vector<std::uint32_t>& rows);
    void prepare_recipient();

    PRLimitsRecord def_{};
    std::vector<PayStubEntry> list_;
    bool email_mode_ = false;
    bool refused_ = false;
    int skipped_executives_ = 0;
    int counted_employees_ = 0;
    std::uint32_t last_employee_ = 0;
    std::string check_format_;

    // What the bands show.
    PRCPrintRecord row_{};
    std::string co_name_, period_title_, period_display_, eic_label_, emp_ssn_, fica_caption_ = "FICA";
    Decimal eic_wk_, eic_yd_;
};

// ----- layout -----

constexpr StubLine kEarnings[] = {
    {"Regular", [](const PRCPrintRecord& r) -> Decimal { return r.RegularHoursWTD; },
     [](const PRCPrintRecord& r) -> Decimal { return r.RegularHoursYTD; }},
    {"Overtime", [](const PRCPrintRecord& r) -> Decimal { return r.OvertimeHoursWTD; },
     [](const PRCPrintRecord& r) -> Decimal { return r.OvertimeHoursYTD; }},
    {"Taxable", [](const PRCPrintRecord& r) -> Decimal { return r.TaxableWTD; },
     [](const PRCPrintRecord& r) -> Decimal { return r.TaxableYTD; }},
    {"", nullptr, nullptr},  // the non-taxable / EIC line
    {"Total Pay", [](const PRCPrintRecord& r) -> Decimal { return r.TotalPayWTD; },
     [](const PRCPrintRecord& r) -> Decimal { return r.TotalPayYTD; }},
    {"Deductions", [](const PRCPrintRecord& r) -> Decimal { return r.TotalDeductionsWTD; },
     [](const PRCPrintRecord& r) -> Decimal { return r.TotalDeductionsYTD; }},
    {"Net Pay", [](const PRCPrintRecord& r) -> Decimal { return r.NetPayWTD; },
     [](const PRCPrintRecord& r) -> Decimal { return r.NetPayYTD; }},
};
constexpr StubLine kPremium = {"Premium",
                               [](const PRCPrintRecord& r) -> Decimal { return r.PremiumHoursWTD; },
                               [](const PRCPrintRecord& r) -> Decimal { return r.PremiumHoursYTD; }};
constexpr StubLine kTaxes[] = {
    {"Federal", [](const PRCPrintRecord& r) -> Decimal { return r.FedTaxWTD; },
     [](const PRCPrintRecord& r) -> Decimal { return r.FedTaxYTD; }},
    {"", [](const PRCPrintRecord& r) -> Decimal { return r.FicaWTD; },
     [](const PRCPrintRecord& r) -> Decimal { return r.FicaYTD; }},  // FICA or RR Tax
    {"State", [](const PRCPrintRecord& r) -> Decimal { return r.StateTaxWTD; },
     [](const PRCPrintRecord& r) -> Decimal { return r.StateTaxYTD; }},
    {"Local", [](const PRCPrintRecord& r) -> Decimal { return r.LocalTaxWTD; },
     [](const PRCPrintRecord& r) -> Decimal { return r.LocalTaxYTD; }},
};

report::ReportLayout PrintPayStubsRun::layout() {
    report::ReportLayout l;
    l.font = {"Arial", 8};
    add_standard_bands(l);

    // The stub bands differ in the premium line, the rate breakdown and the deduction slots.
    struct Variant {
        const char* band;
        bool premium;
        bool breakdown;
        int deduction_slots;
    };
    static constexpr Variant kVariants[] = {
        {"?STUB", false, false, 12}, {"?PREMIUMSTUB", true, false, 12}, {"?MULTIRATESTUB", true, true, 7}};
    const Mils cols[] = {0, 1300, 2100, 2900};  // caption, current, YTD
    constexpr int kDepositTop = 12;             // under the earnings, clear of the deductions
    constexpr int kBreakdownLines = 12;
    for (const Variant& v : kVariants) {
        // The deductions start on row 8, under the four taxes and the two headings, two a row
        // and the other-deductions slot after them.
        const int after_deductions = 8 + (v.deduction_slots + 1) / 2 + 1;
        // The rate breakdown (its heading and lines) below both the deductions and the deposits,
        // then the message's row.
        const int breakdown_top = std::max(after_deductions, kDepositTop + 1 + kDepositSlots);
        const int rows = (v.breakdown ? breakdown_top + 1 + kBreakdownLines : breakdown_top) + 1;
        report::Band& b = l.detail(v.band, rows * kRow + 100);
        const std::string p = std::string(v.band).substr(1) + "_";
        b.field("?" + p + "CONAME", {0, 0, 4000, kRow}, "@s50", [this] { return Value(co_name_); });
        b.field("?" + p + "PAYPERIODTITLE", {4100, 0, 1000, kRow}, "@s15",
                [this] { return Value(period_title_); });
        b.field("?" + p + "PAYPERIODDISPLAY", {5100, 0, 2000, kRow}, "@s25",
                [this] { return Value(period_display_); });
        b.string("?" + p + "CHECKCAPTION", {0, kRow, 700, kRow}, "Check #");
        b.field("?" + p + "CHECKNUMBER", {700, kRow, 1000, kRow}, "@s15",
                [this] { return Value(row_.CheckNumber.clip()); });
        b.field("?" + p + "CHECKDATE", {1700, kRow, 900, kRow}, "@d02",
                [this] { return Value(static_cast<long long>(row_.CheckDate)); });
        b.field("?" + p + "NAMELINE", {2700, kRow, 4800, kRow}, "@s70",
                [this] { return Value(row_.EmpNameNumberSSN.clip()); });
        b.string("?" + p + "CURRENT", {cols[1], 2 * kRow, 750, kRow}, "Current").aligned(Align::Right);
        b.string("?" + p + "YTD", {cols[2], 2 * kRow, 750, kRow}, "YTD").aligned(Align::Right);
        int y = 3;
        const auto line = [&](const std::string& name, const StubLine& s, Mils x0) {
            b.string("?" + p + name + "CAP", {x0, y * kRow, 1250, kRow}, s.caption);
            b.field("?" + p + name + "WK", {x0 + cols[1], y * kRow, 750, kRow}, "@n-15.2", [this, g = s.wtd] {
                 return Value(g(row_));
             }).aligned(Align::Right);
            b.field("?" + p + name + "YD", {x0 + cols[2], y * kRow, 750, kRow}, "@n-15.2", [this, g = s.ytd] {
                 return Value(g(row_));
             }).aligned(Align::Right);
            ++y;
        };
        int n = 0;
        for (const StubLine& s : kEarnings) {
            if (n == 2 && v.premium) line("PREM", kPremium, 0);
            if (!s.wtd) {
                b.field("?" + p + "NTEICLABEL", {0, y * kRow, 1250, kRow}, "@s15",
                        [this] { return Value(eic_label_); });
                b.field("?" + p + "NTEICWK", {cols[1], y * kRow, 750, kRow}, "@n-15.2", [this] {
                     return Value(eic_wk_);
                 }).aligned(Align::Right);
                b.field("?" + p + "NTEICYD", {cols[2], y * kRow, 750, kRow}, "@n-15.2", [this] {
                     return Value(eic_yd_);
                 }).aligned(Align::Right);
                ++y;
            } else {
                line("E" + std::to_string(n), s, 0);
            }
            ++n;
        }
        // Withholding taxes and deductions in the right half.
        const Mils right = 3800;
        y = 2;
        b.string("?" + p + "TAXHEAD", {right, y++ * kRow, 2000, kRow}, "Withholding Taxes");
        n = 0;
        for (const StubLine& s : kTaxes) {
            line("T" + std::to_string(n), s, right);
            if (n == 1) b.control("?" + p + "T1CAP")->text = "FICA";
            ++n;
        }
        b.string("?" + p + "DEDHEAD", {right, y++ * kRow, 2000, kRow}, "Standard Deductions");
        for (int d = 0; d < v.deduction_slots + 1; ++d) {
            const bool other = d == v.deduction_slots;
            const int col = other ? 0 : d % 2;
            const Mils x = right + col * 1900;
            const Mils yy = (y + (other ? (v.deduction_slots + 1) / 2 : d / 2)) * kRow;
            const std::string id = other ? "OTHER" : std::to_string(d + 1);
            b.field("?" + p + "DEDNAME" + id, {x, yy, 550, kRow}, "@s6", [this, d, other] {
                if (other) return Value(row_.DeductionNameOther.clip());
                return Value((row_.*check_print_fields::kDeductionName[static_cast<std::size_t>(d)]).clip());
            });
            b.field("?" + p + "DEDWK" + id, {x + 550, yy, 650, kRow}, "@n-12.2b", [this, d, other] {
                 return Value(
                     other ? Decimal(row_.OtherDeductionsWTD)
                           : Decimal(row_.*check_print_fields::kDeductionWTD[static_cast<std::size_t>(d)]));
             }).aligned(Align::Right);
            b.field("?" + p + "DEDYD" + id, {x + 1200, yy, 650, kRow}, "@n-12.2b", [this, d, other] {
                 return Value(
                     other ? Decimal(row_.OtherDeductionsYTD)
                           : Decimal(row_.*check_print_fields::kDeductionYTD[static_cast<std::size_t>(d)]));
             }).aligned(Align::Right);
        }
        // Each account the check deposits to, under the earnings.
        b.field("?" + p + "DEPHEAD", {0, kDepositTop * kRow, 2000, kRow}, "@s20", [this] {
            return Value(row_.DepositName1.clip().empty() ? std::string() : std::string("Deposited To:"));
        });
        for (int d = 0; d < kDepositSlots; ++d) {
            const Mils yy = (kDepositTop + 1 + d) * kRow;
            const std::string id = std::to_string(d + 1);
            b.field("?" + p + "DEPNAME" + id, {0, yy, 2500, kRow}, "@s40",
                    [this, d] { return Value((row_.*kDepositName[static_cast<std::size_t>(d)]).clip()); });
            b.field("?" + p + "DEPAMOUNT" + id, {2550, yy, 750, kRow}, "@n-15.2b", [this, d] {
                 return Value(Decimal(row_.*kDepositAmount[static_cast<std::size_t>(d)]));
             }).aligned(Align::Right);
        }
        if (v.breakdown) {
            b.string("?" + p + "BRKHEAD", {0, breakdown_top * kRow, 2000, kRow}, "Rate Breakdown");
            for (int r = 0; r < kBreakdownLines; ++r) {
                const Mils yy = (breakdown_top + 1 + r) * kRow;
                const std::string id = std::to_string(r + 1);
                b.field("?" + p + "HOURS" + id, {0, yy, 600, kRow}, "@n-9.2b", [this, r] {
                     return Value(Decimal(row_.*check_print_fields::kHours[static_cast<std::size_t>(r)]));
                 }).aligned(Align::Right);
                b.field("?" + p + "RATE" + id, {650, yy, 700, kRow}, "@n$9.3B", [this, r] {
                     return Value(Decimal(row_.*check_print_fields::kRate[static_cast<std::size_t>(r)]));
                 }).aligned(Align::Right);
                b.field("?" + p + "PAY" + id, {1400, yy, 800, kRow}, "@n-15.2b", [this, r] {
                     return Value(Decimal(row_.*check_print_fields::kPay[static_cast<std::size_t>(r)]));
                 }).aligned(Align::Right);
                b.field("?" + p + "TYPE" + id, {2300, yy, 3600, kRow}, "@s54", [this, r] {
                    return Value(
                        (row_.*check_print_fields::kRateDefinition[static_cast<std::size_t>(r)]).clip());
                });
            }
        }
        b.field("?" + p + "MESSAGE", {0, (rows - 1) * kRow, 7500, kRow}, "@s255",
                [this] { return Value(cut(row_.PaycheckMessage.clip(), 255)); });
        b.line("?" + p + "RULE", {0, rows * kRow + 40, 7500, 0});
    }

    // The company stock's own stub.
    report::Band& s = l.detail("?STUB6130", 18 * kRow);
    s.field("?S6130_CONAMEANDADDRESS", {0, 0, 4000, kRow}, "@s200", [this] { return Value(co_name_); });
    const char* const heads[] = {"EMPLOYEE NAME", "EMPLOYEE NO.", "SOCIAL SECURITY NO.",
                                 "CHECK DATE",    "CHECK NO.",    "PAY PERIOD BEGINNING/ENDING"};
    for (int i = 0; i < 6; ++i)
        s.string("?S6130_HEAD" + std::to_string(i + 1), {i * 1250, kRow, 1250, kRow}, heads[i]);
    s.field("?S6130_NAME", {0, 2 * kRow, 1250, kRow}, "@s50", [this] { return Value(PRE.FullName.clip()); });
    s.field("?S6130_EMPID", {1250, 2 * kRow, 1250, kRow}, "@n_9",
            [this] { return Value(static_cast<long long>(row_.EmployeeID)); });
    s.field("?S6130_SSN", {2500, 2 * kRow, 1250, kRow}, "@s11", [this] { return Value(emp_ssn_); });
    s.field("?S6130_CHECKDATE", {3750, 2 * kRow, 1250, kRow}, "@d02",
            [this] { return Value(static_cast<long long>(row_.CheckDate)); });
    s.field("?S6130_CHECKNO", {5000, 2 * kRow, 1250, kRow}, "@s15",
            [this] { return Value(row_.CheckNumber.clip()); });
    s.field("?S6130_PERIOD", {6250, 2 * kRow, 1250, kRow}, "@s25", [this] { return Value(period_display_); });
    for (int r = 0; r < 10; ++r) {
        const Mils yy = (4 + r) * kRow;
        const std::string id = std::to_string(r + 1);
        s.field("?S6130_ITEM" + id, {0, yy, 2400, kRow}, "@s54", [this, r] {
            return Value((row_.*check_print_fields::kRateDefinition[static_cast<std::size_t>(r)]).clip());
        });
        s.field("?S6130_HOURS" + id, {2400, yy, 600, kRow}, "@n-9.2b", [this, r] {
             return Value(Decimal(row_.*check_print_fields::kHours[static_cast<std::size_t>(r)]));
         }).aligned(Align::Right);
        s.field("?S6130_RATE" + id, {3000, yy, 700, kRow}, "@n9.3b", [this, r] {
             return Value(Decimal(row_.*check_print_fields::kRate[static_cast<std::size_t>(r)]));
         }).aligned(Align::Right);
        s.field("?S6130_PAY" + id, {3700, yy, 800, kRow}, "@n-15.2b", [this, r] {
             return Value(Decimal(row_.*check_print_fields::kPay[static_cast<std::size_t>(r)]));
         }).aligned(Align::Right);
    }
    s.string("?S6130_GROSSCAP", {4700, 4 * kRow, 1600, kRow}, "GROSS THIS PAY PERIOD");
    s.field("?S6130_GROSS", {6300, 4 * kRow, 900, kRow}, "@n-15.2", [this] {
         return Value(Decimal(row_.TotalPayWTD));
     }).aligned(Align::Right);
    s.string("?S6130_GROSSYTDCAP", {4700, 5 * kRow, 1600, kRow}, "GROSS YEAR TO DATE");
    s.field("?S6130_GROSSYTD", {6300, 5 * kRow, 900, kRow}, "@n-15.2", [this] {
         return Value(Decimal(row_.TotalPayYTD));
     }).aligned(Align::Right);
    s.string("?S6130_NETCAP", {4700, 6 * kRow, 1600, kRow}, "NET CHECK");
    s.field("?S6130_NET", {6300, 6 * kRow, 900, kRow}, "@n-15.2", [this] {
         return Value(Decimal(row_.NetPayWTD));
     }).aligned(Align::Right);
    s.string("?S6130_MSGCAP", {0, 15 * kRow, 1000, kRow}, "MESSAGES");
    s.field("?S6130_MESSAGE", {1000, 15 * kRow, 6500, kRow}, "@s255",
            [this] { return Value(cut(row_.PaycheckMessage.clip(), 255)); });

    l.page_break("?PAGEBREAK");
    return l;
}

// ----- limits -----

void PrintPayStubsRun::add_limits() {
    def_ = PRLIM;
    email_mode_ = PayStubEmailModeOn();
    if (email_mode_) {
        PayStubPageList().clear();
        // A file of an earlier run must never be cut by this run's page list.
        (void)remove_file(PayStubPdfFile());
        def_.PRIORYEAR = 1;  // each employee's stubs start a page of their own, so the pages can be cut
    }
    skipped_executives_ = 0;
    counted_employees_ = 0;
    last_employee_ = 0;
    check_format_ = SYS.PRCheckFormat.str();
    co_name_ = def_.PRINTINACTIVE ? COMPANYNAME : std::string();
    refused_ = !core::UserHasRight(&UserFileRecord::ShowPayInfo);
    if (refused_) {
        message("User " + UserID.clip() + " is not allowed to view employee wage information.",
                "Insufficient Access", Icon::Exclamation);
        return;
    }
    fica_caption_ = SYS.PAYROLLTYPE == 1 ? "RR Tax" : "FICA";
    run_values().pdf_file = PayStubPdfFile();
    (void)make_folder(CheckFileFolder());  // the PDF is offered there
    add_limit_line("Report Title: " + def_.ReportTitle.clip());
    if (def_.SELECTEDEMPLOYEES == 1) {
        const auto from = def_.EMPLOYEEFROM, to = def_.EMPLOYEETO;
        const std::string first = fetch_employee(static_cast<std::uint32_t>(from)) ? PRE.FullName.clip() : "";
        const std::string last = fetch_employee(static_cast<std::uint32_t>(to)) ? PRE.FullName.clip() : "";
        if (from != to) {
            add_limit_line("Employees: (" + std::to_string(from) + ") " + first + " TO (" +
                           std::to_string(to) + ") " + last);
        } else {
            add_limit_line("Employee: (" + std::to_string(from) + ") " + first);
            counted_employees_ = 1;
            last_employee_ = static_cast<std::uint32_t>(from);
        }
    } else if (def_.SELECTEDEMPLOYEES == 2) {
        std::string text = "Employees:";
        for (std::uint32_t id : PayStubEmployeeList(def_.LimitID)) {
            if (fetch_employee(id)) {
                text += " (" + std::to_string(id) + ") " + PRE.FirstName.clip() + " " + PRE.LastName.clip();
                if (!PRE.Suffix.clip().empty()) text += ", " + PRE.Suffix.clip();
            }
            ++counted_employees_;
            last_employee_ = id;
        }
        text = cut(text, 150);
        if (text.size() > 99) {
            const auto blank = text.find(' ', 89);
            if (blank != std::string::npos && blank <= 99) text = text.substr(0, blank) + "...";
        }
        add_limit_line(text);
    }
    if (def_.SELECTEDCHECKDATES == 1) {
        const std::string a = clip(format_date(def_.CHECKDATEFROM, "@d1")),
                          b = clip(format_date(def_.CHECKDATETO, "@d1"));
        add_limit_line(def_.CHECKDATEFROM == def_.CHECKDATETO ? "Checks Dated " + a
                                                              : "Check Dated from " + a + " to " + b);
    }
    if (def_.SELECTEDACCOUNTS == 1) {
        const std::string a = def_.AccountFrom.clip(), b = def_.AccountTo.clip();
        add_limit_line(a != b ? "Check Numbers from " + a + " to " + b : "Check Number " + a);
    }
    PayStubSelection selection = SelectPayStubChecks(def_, email_mode_ && IncludeNonDirectDeposit() != 1);
    list_ = std::move(selection.checks);
    skipped_executives_ = selection.skipped_executives;
    if (skipped_executives_ > 0) {
        while (limit_lines().size() < 4) add_limit_line("");
        add_limit_line("One or more Executive Employees were skipped because User " + UserID.clip() +
                       " has insufficient access.");
    }
}

// ----- printing -----

void PrintPayStubsRun::print_rows(const std::vector<std::uint32_t>& rows) {
    std::uint32_t previous = 0;
    bool first = true;
    for (std::uint32_t id : rows) {
        PRCP.PRCPID = id;
        if (Access_PRCPrint().TryFetch(PRCP_KEYPRCPID) != Level::Benign) continue;
        row_ = PRCP;
        (void)fetch_employee(row_.EmployeeID);
        if (def_.QUARTER == 0) {
            period_title_ = "Period Ending";
            period_display_ = clip(format_date(row_.PeriodEndDate, "@d02"));
        } else {
            period_title_ = "Pay Period";
            period_display_ = GETPAYPERIODDISPLAY(
                row_.PeriodEndDate, static_cast<std::uint8_t>(PRE.PayPeriods.value().to_int64()));
        }
        eic_wk_ = Decimal(row_.NonTaxableWTD) + Decimal(row_.EICWTD);
        eic_yd_ = Decimal(row_.NonTaxableYTD) + Decimal(row_.EICYTD);
        const bool eic = !Decimal(row_.EICWTD).is_zero();
        eic_label_ = eic && !Decimal(row_.NonTaxableWTD).is_zero() ? "Non-Tax/EIC"
                     : eic                                         ? "EIC Payments"
                                                                   : "Non-Taxable";
        if (def_.PRIORYEAR && !first && row_.EmployeeID != previous) print("?PAGEBREAK");
        first = false;
        previous = row_.EmployeeID;
        std::string band;
        if (check_format_ == "6130") {
            emp_ssn_ = StubSsnText(PRE.SSN, PRE.SSONCHECK, SYS.SSONCHECK);
            band = "?STUB6130";
        } else {
            band = def_.INCLUDEOTHER ? "?MULTIRATESTUB" : SYS.TRACKPREMIUM ? "?PREMIUMSTUB" : "?STUB";
        }
        print(band);
        if (!email_mode_) continue;
        const int page = report().page_number();
        auto& pages = PayStubPageList();
        auto it = std::find_if(pages.begin(), pages.end(),
                               [&](const PayStubPage& p) { return p.MVQEMPLOYEEID == row_.EmployeeID; });
        if (it == pages.end()) {
            PayStubPage p;
            p.MVQEMPLOYEEID = row_.EmployeeID;
            p.MVQCHECKNUMBER = row_.CheckNumber.clip();
            p.FirstPage = page;
            p.LastPage = page;
            pages.push_back(p);
        } else {
            it->LastPage = page;
        }
    }
}

void PrintPayStubsRun::prepare_recipient() {
    MailFields& mail = run_values().mail;
    if (counted_employees_ == 1 && fetch_employee(last_employee_)) {
        mail.TOADDRESS = PRE.Email.clip().empty() ? "..." : PRE.Email.clip();
        mail.TONAME = PRE.FirstName.clip() + " " + PRE.LastName.clip();
    } else {
        mail.TOADDRESS = "...";
        mail.TONAME = "";
    }
    mail.SUBJECT = "Historical check stub information";
}

void PrintPayStubsRun::scan() {
    if (!refused_) {
        for (const char* n : {"?STUB_T1CAP", "?PREMIUMSTUB_T1CAP", "?MULTIRATESTUB_T1CAP"})
            if (report::Control* c = report().control(n)) c->text = fica_caption_;
        const std::vector<std::uint32_t> rows =
            BuildPayStubImages(list_, def_.INCLUDEOTHER != 0, PaycheckModule().USERMESSAGE.clip());
        print_rows(rows);
    }
    prepare_recipient();
}

}  // namespace

int PrintPayStubs() {
    PrintPayStubsRun run;
    return run.run();
}

namespace {
Value PrintPayStubsEntry(std::span<const Value>) {
    return Value(PrintPayStubs());
}
}  // namespace

QALPR_PROCEDURE(PrintPayStubs, Report, "", &PrintPayStubsEntry);

}  // namespace qal::paychecks
