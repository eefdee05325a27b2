#include "paychecks/formats/SelfBuiltCheckFormat.h"

#include <algorithm>

#include "core/AmountInWords.h"
#include "paychecks/rows/CheckStubLists.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"

namespace qal::paychecks {

namespace {

using data::Level;

std::initializer_list<data::FileManager*> run_files() {
    static const std::initializer_list<data::FileManager*> files = {
        &Access_PREmp(),    &Access_PRTrans(), &Access_PRTDed(),  &Access_PRDed(),   &Access_PRDetail(),
        &Access_GLMaster(), &Access_PREmpS(),  &Access_PRPrior(), &Access_PRTimHd(), &Access_PRHCkDet()};
    return files;
}

int type_rank(std::string_view type) {
    return type == "P" ? 0 : type == "T" ? 1 : 2;
}

}  // namespace

SelfBuiltCheckFormat::SelfBuiltCheckFormat(const FormatSpec& spec) : CheckFormatFrame(spec) {}
SelfBuiltCheckFormat::~SelfBuiltCheckFormat() = default;

std::string SelfBuiltCheckFormat::plain_digits(const Decimal& number) {
    return int_part(number).to_string();
}

std::string SelfBuiltCheckFormat::five_digits(const Decimal& number) {
    std::string text = plain_digits(number);
    if (text.size() < 5) text.insert(0, 5 - text.size(), '0');
    return text;
}

bool SelfBuiltCheckFormat::in_pass(const PayListEntry& entry) const {
    const std::string mode = PaycheckModule().CheckPrintMode.clip();
    if (mode == "Checks") return entry.DirectDeposit != 1;
    if (mode == "Vouchers") return entry.DirectDeposit == 1;
    return true;
}

std::string SelfBuiltCheckFormat::check_face(const SelfBuiltCheck& check) const {
    if (!run_mode()) return "CHECK";
    PRE = PREmpRecord{};
    PRE.EmployeeID = check.employee;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) PRE = PREmpRecord{};
    if (PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1 &&
        (!face_honours_force() || FORCEPAYCHECKS == 0))
        return "DDEPCHECK";
    return check.net > Decimal() ? "CHECK" : "VOIDCHECK";
}

std::vector<DeductionEntry> SelfBuiltCheckFormat::ordered_deductions(const SelfBuiltCheck& check) {
    std::vector<DeductionEntry> list = check.image.DeductionQueue;
    std::stable_sort(list.begin(), list.end(), [](const DeductionEntry& a, const DeductionEntry& b) {
        const int ra = type_rank(a.DEDUCTIONTYPE.clip()), rb = type_rank(b.DEDUCTIONTYPE.clip());
        return ra != rb ? ra < rb : a.DEDUCTIONID < b.DEDUCTIONID;
    });
    return list;
}

std::string SelfBuiltCheckFormat::amount_words(const Decimal& amount) {
    return core::AmountInWords(amount, true).substr(0, 120);
}

void SelfBuiltCheckFormat::print_spacers() {
    const std::string height = PaycheckModule().PRINTHEIGHT.clip();
    const int spaces = height == "Normal" ? 1 : height == "Lower" ? 2 : height == "Lowest" ? 3 : 0;
    for (int i = 0; i < spaces; ++i) print("SPACE");
}

void SelfBuiltCheckFormat::align_right(std::initializer_list<std::string_view> prefixes) {
    report().for_each_control([&](report::Control& c) {
        for (std::string_view p : prefixes)
            if (std::string_view(c.name).starts_with(p)) c.align = report::Align::Right;
    });
}

// Copies of each check: the units digit of the company's copies setting in a pass of checks, the
// tens digit (or the units digit when it is 0) in the pass of vouchers.
int SelfBuiltCheckFormat::copies() const {
    const int setting = SYS.PRCheckCopies;
    const int checks = setting % 10, vouchers = (setting / 10) % 10;
    if (PaycheckModule().CheckPrintMode.clip() == "Vouchers") return vouchers != 0 ? vouchers : checks;
    return checks;
}

void SelfBuiltCheckFormat::produce() {
    PaycheckModule().SelfPrintedChecks.clear();
    for (auto* f : run_files()) f->Open();
    mode_ = DECIMALVARIABLE == Decimal() ? 0 : DECIMALVARIABLE == Decimal(1) ? 1 : 3;
    if (mode_ == 1) {
        SelfBuiltCheck sample;
        fill_sample(sample);
        one_check(sample);
    } else if (mode_ == 3) {
        instant_check();
    } else {
        run_checks();
    }
    for (auto* f : run_files()) f->Close();
}

void SelfBuiltCheckFormat::one_check(const SelfBuiltCheck& check) {
    clear_values();
    // The voucher face's deposit area reads the row buffer, which these checks have no row for.
    PRCP = PRCPrintRecord{};
    if (!check.image.Deposits.empty()) {
        const PREmpRecord kept = PRE;
        PRE.EmployeeID = check.employee;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) PRE = PREmpRecord{};
        check.image.Deposits.write(PRCP);
        PRE = kept;
    }
    print_check(check);
    new_page();
}

int SelfBuiltCheckFormat::finish_pdf(int response) {
    if (PaycheckModule().ReplacementPDFRun == 1) {
        // A replacement-PDF run makes the pass's PDF and never prints or shows real checks.
        if (!keeper().pages().empty()) (void)keeper().MakePDF(pdf_file());
        return 1;
    }
    PaycheckModule().SelfPrintedChecks.clear();  // no PDF to cut
    return response;
}

void SelfBuiltCheckFormat::run_checks() {
    auto& m = PaycheckModule();
    const int count = std::max(1, copies());
    const bool collated = count > 1 && SYS.PRCHECKCOLLATE;
    const int sets = collated ? count : 1, per_check = collated ? 1 : count;
    const bool vouchers = m.CheckPrintMode.clip() == "Vouchers";
    const Decimal first = m.FIRSTCHECK;
    for (int set = 1; set <= sets; ++set) {
        m.FIRSTCHECK = first;
        for (std::size_t i = 1; i <= m.PayListQueue.records(); ++i) {
            if (!m.PayListQueue.get(i)) continue;
            const PayListEntry entry = m.PayListQueue.buffer();
            if (!in_pass(entry)) continue;
            SelfBuiltCheck check;
            for (int copy = 1; copy <= per_check; ++copy) {
                gather(entry, check);
                if (report().failed()) return;
                one_check(check);
                m.SelfPrintedChecks.push_back(
                    {entry.EmployeeID, vouchers, plain_digits(m.FIRSTCHECK), check.period_end});
            }
            if (m.PayListQueue.get(i)) {
                m.PayListQueue.buffer().CheckNumber = plain_digits(m.FIRSTCHECK);
                m.PayListQueue.put();
            }
            m.FIRSTCHECK = Decimal(m.FIRSTCHECK) + Decimal(1);
        }
    }
}

void SelfBuiltCheckFormat::gather(const PayListEntry& entry, SelfBuiltCheck& c) {
    auto& m = PaycheckModule();
    c = SelfBuiltCheck{};
    c.employee = entry.EmployeeID;
    c.direct_deposit_entry = entry.DirectDeposit == 1;
    PRE = PREmpRecord{};
    PRE.EmployeeID = entry.EmployeeID;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = entry.EmployeeID;
    }
    const PREmpRecord employee = PRE;
    c.image.EmployeeID = entry.EmployeeID;
    FillEmployeeTexts(c.image, SYS.SSONCHECK != 0 ? 1 : 0);
    c.full_name = c.image.FullName.clip();
    c.address1 = c.image.Address1.clip();
    c.address2 = c.image.Address2.clip();
    c.address3 = c.image.Address3.clip();
    c.name_line = c.image.EmpNameNumberSSN.clip().substr(0, 50);
    c.number_text = number_text(m.FIRSTCHECK);
    c.period_end = m.PAYPERIODEND;

    // Hours of time off left, when the company prints them.
    std::string off;
    const Decimal vacation = Decimal::from_double(employee.VacEarned, 2) - Decimal(employee.WTDVacHours);
    const Decimal sick = Decimal::from_double(employee.SickEarned, 2) - Decimal(employee.WTDSickHours);
    if (SYS.PRVACATIONONSTUB == 1 && !vacation.is_zero())
        off = SYS.VacationTitle.clip() + " Hrs Remaining: " + vacation.to_string();
    if (SYS.PRSICKPAYONSTUB == 1 && !sick.is_zero())
        off += "   " + SYS.SickTitle.clip() + " Hrs Remaining: " + sick.to_string();
    c.time_off_message = trim(off).substr(0, 200);

    AddPriorStateEntries(c.image, entry.EmployeeID, m.CheckRunYear);
    AddPriorStubEntries(c.image, entry.EmployeeID, m.CheckRunYear);

    const std::string number = plain_digits(m.FIRSTCHECK);
    for (const std::int32_t id : CheckPaychecks(entry, m.SEPARATECHECKS != 0)) {
        PRTR = PRTransRecord{};
        PRTR.TransID = id;
        if (Access_PRTrans().TryFetch(PRTR_KEYTRANSID) != Level::Benign) continue;
        if (employee.DirectDeposit == 2) RefundPrenoteDeposits();
        c.net += PRTR.NetPay;
        c.reg_hours += PRTR.RegHours;
        c.ovt_hours += PRTR.OvtHours;
        c.prem_hours += PRTR.PremiumHours;
        c.reg_earnings += PRTR.RegEarnings;
        c.ovt_earnings += PRTR.OvtEarnings;
        c.prem_earnings += PRTR.PremiumEarnings;
        c.gross += PRTR.GrossPay;
        c.other_pay += Decimal(PRTR.NonTaxPay) + Decimal(PRTR.EICPayment);
        c.federal += PRTR.Federal;
        c.fica += Decimal(PRTR.SSWithheld) + Decimal(PRTR.MCWithheld) + Decimal(PRTR.T2WITHHELD);
        c.state += PRTR.State;
        c.local += PRTR.Local;

        // The pay lines: one per distribution line, by its ledger account.
        std::vector<PRDetailRecord> lines;
        Access_PRDetail().Clear();
        PRDET.TransID = id;
        Access_PRDetail().Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
        while (Access_PRDetail().Next() == Level::Benign && PRDET.TransID == id) lines.push_back(PRDET);
        for (const PRDetailRecord& line : lines) {
            GLM = GLMasterRecord{};
            GLM.Account = line.GLAccount.view();
            const bool found = Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == Level::Benign;
            c.pay_lines.push_back(
                {found ? GLM.Description.clip().substr(0, 50) : std::string(), line.Amount});
        }

        PRE = employee;
        AddPaycheckStubLines(c.image, false, false);
        c.image.Deposits.add(PRTR);
        PRE = employee;

        // Stamped as printed in this run: the posting of the run marks them paid.
        PRTR = PRTransRecord{};
        PRTR.TransID = id;
        if (Access_PRTrans().TryFetch(PRTR_KEYTRANSID) != Level::Benign) continue;
        PRTR.Paid = 2;
        PRTR.CheckNo = number;
        PRTR.CheckDate = m.CHECKDATE;
        if (Access_PRTrans().TryUpdate() != Level::Benign)
            message(data::warning_error_text() + " Saving PRTrans", "Error", Icon::Exclamation);
    }
    CheckRowsModule().RateQueue.clear();
    PRE = employee;

    const bool taxable = c.image.TaxableFringeShown, non_taxable = c.image.NonTaxableFringeShown;
    c.fringe_message = taxable && non_taxable ? "*Taxable Fringe  ^Non-Taxable Fringe"
                       : taxable              ? "*Taxable Fringe Benefit"
                       : non_taxable          ? "^Non-Taxable Fringe Benefit"
                                              : "";
    add_year_to_date(c, m.CheckRunYear);
}

void SelfBuiltCheckFormat::add_year_to_date(SelfBuiltCheck& c, std::uint16_t year) {
    PRP = PRPriorRecord{};
    PRP.EmployeeID = c.employee;
    PRP.EarningsYear = year;
    if (Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) != Level::Benign) PRP = PRPriorRecord{};
    c.gross_ytd = Decimal(PRP.YTDFedGrossUser) + Decimal(PRP.YTDOtherPayUser);
    c.federal_ytd = PRP.YTDFedTaxUser;
    c.fica_ytd =
        Decimal(PRP.YTDSocialSecurityUser) + Decimal(PRP.YTDMedicareUser) + Decimal(PRP.YTDTier2EmpleUser);
    c.state_ytd = Decimal();
    Access_PREmpS().Clear();
    PRES.EmployeeID = c.employee;
    Access_PREmpS().Set(PRES_KEYEMPLOYEEID, PRES_KEYEMPLOYEEID);
    while (Access_PREmpS().Next() == Level::Benign && PRES.EmployeeID == c.employee)
        c.state_ytd += PRES.YTDStateTax;
}

// One handcheck's check: its timesheet's figures and handcheck deductions; nothing is written.
void SelfBuiltCheckFormat::instant_check() {
    auto& m = PaycheckModule();
    PRTH = PRTimHdRecord{};
    PRTH.TimesheetID = GLOBALREPORTLIMIT;
    if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) != Level::Benign) return;
    const PRTimHdRecord sheet = PRTH;
    m.CHECKDATE = sheet.CHECKDATE;
    if (sheet.CHECKDATE != 0) m.CheckRunYear = static_cast<std::uint16_t>(year_of(sheet.CHECKDATE));
    SelfBuiltCheck c;
    c.employee = sheet.EmployeeID;
    PRE = PREmpRecord{};
    PRE.EmployeeID = sheet.EmployeeID;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) PRE = PREmpRecord{};
    c.image.EmployeeID = sheet.EmployeeID;
    FillEmployeeTexts(c.image, SYS.SSONCHECK != 0 && USR.ViewConfidential == 1 ? 1 : 0);
    c.full_name = c.image.FullName.clip();
    c.address1 = c.image.Address1.clip();
    c.address2 = c.image.Address2.clip();
    c.address3 = c.image.Address3.clip();
    c.name_line = c.image.EmpNameNumberSSN.clip().substr(0, 50);
    std::string number = sheet.CheckNo.clip();
    if (number.size() < 5) number.insert(0, 5 - number.size(), '0');
    c.number_text = number;
    c.period_end = sheet.ENDDATE;
    c.net = sheet.NETPAY;
    c.federal = sheet.FEDERAL;
    c.fica = Decimal(sheet.SOCSEC) + Decimal(sheet.MEDICARE) + Decimal(sheet.ADDITIONALMCWITH);
    c.state = sheet.STATE;
    c.local = sheet.LOCAL;
    if (!Decimal(sheet.SDI).is_zero()) DeductionOf(c.image, "P", 4, "SDI").DEDUCTIONWTD += sheet.SDI;
    std::vector<PRHCkDetRecord> lines;
    Access_PRHCkDet().Clear();
    PRHCD.TIMESHEETID = sheet.TimesheetID;
    Access_PRHCkDet().Set(PRHCD_KEYTIMESHEETID, PRHCD_KEYTIMESHEETID);
    while (Access_PRHCkDet().Next() == Level::Benign &&
           static_cast<std::uint32_t>(PRHCD.TIMESHEETID) == sheet.TimesheetID)
        lines.push_back(PRHCD);
    for (const PRHCkDetRecord& line : lines) {
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = line.DEDNUMBER;
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) PRD = PRDedRecord{};
        DeductionOf(c.image, "T", static_cast<std::int32_t>(line.DEDNUMBER), PRD.Abbreviation.view())
            .DEDUCTIONWTD += line.AMOUNT;
    }
    add_year_to_date(c, m.CheckRunYear);
    one_check(c);
}

}  // namespace qal::paychecks
