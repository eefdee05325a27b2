// The check run's images: every pay-list entry becomes one check image per copy, from the
// employee's posted paychecks and prior figures of the earnings year; the paychecks are stamped
// with the check's number and date, and each image goes to the row writer.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "core/SsnText.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "paychecks/rows/CheckStubLists.h"
#include "platform/data/error_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/message.h"
#include "platform/siblings/posting/posting_control.h"

namespace qal::paychecks {

namespace {

using data::Level;

std::string without_zeros(const Decimal& number) {
    return int_part(number).to_string();
}

// FIRSTCHECK with zeros on the left up to five digits.
std::string five_digits(const Decimal& number) {
    std::string text = without_zeros(number);
    if (text.size() < 5) text.insert(0, 5 - text.size(), '0');
    return text;
}

// A stored check number as the check run printed it: a number in five digits, anything else as it is.
std::string as_check_printed(const std::string& stored) {
    const bool digits = !stored.empty() && std::all_of(stored.begin(), stored.end(),
                                                       [](unsigned char c) { return std::isdigit(c) != 0; });
    if (!digits || stored.size() >= 5) return stored;
    return std::string(5 - stored.size(), '0') + stored;
}

// The social security display of the check: 0 none, 1 full, 2 masked.
int ssn_display() {
    if (USR.ViewConfidential != 1) return 0;
    switch (PRE.SSONCHECK) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
            return 0;
        default:
            return SYS.SSONCHECK;
    }
}

// The employee's prior local taxes of the year (every locality).
Decimal prior_local_tax(std::uint32_t employee, std::uint16_t year) {
    std::vector<std::string> localities;
    Access_PREmpL().Clear();
    PREL.EmployeeID = employee;
    Access_PREmpL().Set(PREL_KEYEMPLOYEELOCALITY, PREL_KEYEMPLOYEELOCALITY);
    while (Access_PREmpL().Next() == Level::Benign && PREL.EmployeeID == employee)
        localities.push_back(PREL.LocalityID.str());
    Decimal total;
    for (const std::string& locality : localities) {
        Access_PRPriorL().Clear();
        PRPL.EmployeeID = employee;
        PRPL.LocalityID = locality;
        PRPL.EarningsYear = year;
        if (Access_PRPriorL().TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR) == Level::Benign)
            total += PRPL.YTDLocalTaxUser;
    }
    return total;
}

void add_current(CheckImage& image) {
    image.WTD[RegularHours] += PRTR.RegHours;
    image.WTD[OvertimeHours] += PRTR.OvtHours;
    image.WTD[PremiumHours] += PRTR.PremiumHours;
    image.WTD[Taxable] += PRTR.GrossPay;
    image.WTD[NonTaxable] += PRTR.NonTaxPay;
    image.WTD[EIC] += PRTR.EICPayment;
    image.WTD[TotalPay] += PRTR.FedWages;
    image.WTD[NetPay] += PRTR.NetPay;
    image.WTD[FedTax] += PRTR.Federal;
    image.WTD[Fica] += PRTR.SSWithheld + PRTR.MCWithheld + PRTR.T2WITHHELD;
    image.WTD[StateTax] += PRTR.State;
    image.WTD[LocalTax] += PRTR.Local;
    if (!TimeOffByType()) {
        image.VacationWTD += PRTR.VacationPay;
        image.VacationHrsWTD += PRTR.VacationHours;
        image.SickWTD += PRTR.SickPay;
        image.SickHrsWTD += PRTR.SickHours;
        image.PensionWTD += PRTR.PensionPay;
        image.PensionHrsWTD += PRTR.PensionHours;
    }
}

// The prior federal figures and the totals after the check's last paycheck.
void finish_totals(CheckImage& image, std::uint16_t year, bool accruals_in_gross) {
    auto& prior = Access_PRPrior();
    prior.Clear();
    PRP.EmployeeID = image.EmployeeID;
    PRP.EarningsYear = year;
    if (prior.TryFetch(PRP_KEYEMPLOYEEYEAR) != Level::Benign) prior.Clear();
    image.YTD[RegularHours] = PRP.YTDRegHoursUser + image.WTD[RegularHours];
    image.YTD[OvertimeHours] = PRP.YTDOvertimeHoursUser + image.WTD[OvertimeHours];
    image.YTD[PremiumHours] = PRP.YTDPremiumHoursUser + image.WTD[PremiumHours];
    image.YTD[Taxable] = PRP.YTDFedGrossUser + image.WTD[Taxable];
    image.YTD[NonTaxable] = PRP.YTDOtherPayUser + image.WTD[NonTaxable];
    image.YTD[EIC] = image.WTD[EIC];
    image.YTD[TotalPay] += PRP.YTDFedGrossUser + image.WTD[TotalPay];
    image.YTD[FedTax] = PRP.YTDFedTaxUser + image.WTD[FedTax];
    image.YTD[Fica] =
        PRP.YTDSocialSecurityUser + PRP.YTDMedicareUser + PRP.YTDTier2EmpleUser + image.WTD[Fica];
    image.YTD[StateTax] += image.WTD[StateTax];
    image.YTD[LocalTax] += image.WTD[LocalTax];
    for (const CheckTotal t : {FedTax, Fica, StateTax, LocalTax}) {
        image.WTD[TotalDeductions] += image.WTD[t];
        image.YTD[TotalDeductions] += image.YTD[t];
    }
    if (!TimeOffByType()) {
        image.VacationTakenHours = PRP.YTDVacHoursUser;
        image.VacationTakenAmount = PRP.YTDVacDollarsUser;
        image.SickTakenHours = PRP.YTDSickHoursUser;
        image.SickTakenAmount = PRP.YTDSickDollarsUser;
    }
    if (accruals_in_gross) {
        image.WTD[Taxable] += image.AccrualsWTD;
        image.YTD[Taxable] += image.AccrualsYTD;
    }
}

// The run's earlier checks of the employee as one image: their current figures, with the taxes
// in the deductions total and the accruals in gross as finish_totals puts them. The prior figures
// take them only when the run is posted, so a separate check's year to date adds them.
CheckImage earlier_checks(std::uint32_t employee, const std::vector<std::int32_t>& paychecks,
                          std::uint16_t year, bool accruals_in_gross) {
    CheckImage earlier;
    earlier.EmployeeID = employee;
    if (paychecks.empty()) return earlier;
    auto& mod = CheckRowsModule();
    const std::vector<RateEntry> rates = mod.RateQueue;  // their pay lines are not this check's
    const PRTransRecord keep = PRTR;
    for (const std::int32_t id : paychecks) {
        PRTR.TransID = id;
        if (Access_PRTrans().TryFetch(PRTR_KEYTRANSID) != Level::Benign) continue;
        add_current(earlier);
        AddPaycheckStubLines(earlier, false, false);
    }
    finish_totals(earlier, year, accruals_in_gross);
    mod.RateQueue = rates;
    PRTR = keep;
    return earlier;
}

void add_earlier_checks(CheckImage& image, const CheckImage& earlier) {
    for (std::size_t t = 0; t < kCheckTotals; ++t) image.YTD[t] += earlier.WTD[t];
    if (!TimeOffByType()) {
        image.VacationTakenHours += earlier.VacationHrsWTD;
        image.VacationTakenAmount += earlier.VacationWTD;
        image.SickTakenHours += earlier.SickHrsWTD;
        image.SickTakenAmount += earlier.SickWTD;
    }
    AddEarlierStubLists(image, earlier);
}

}  // namespace

// Direct deposit under pre-notification: the deposit deductions go back into the paper check.
void RefundPrenoteDeposits() {
    const auto trans = static_cast<std::uint32_t>(PRTR.TransID);
    auto& lines = Access_PRTDed();
    lines.Clear();
    PRTRD.TRANSID = trans;
    lines.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    Decimal refunded;
    while (lines.Next() == Level::Benign && PRTRD.TRANSID == trans) {
        const PRTDedRecord line = PRTRD;
        PRD.DEDNUMBER = line.DEDNUMBER;
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign || !PRD.DIRECTDEPOSIT || PRD.ACCRUAL)
            continue;
        PRTRD = line;
        refunded += PRTRD.AMOUNT;
        PRTRD.AMOUNT = Decimal();
        lines.TryUpdate();
    }
    if (refunded.is_zero()) return;
    PRTR.NetPay += refunded;
    Access_PRTrans().TryUpdate();
}

// The posted paychecks this check pays: an unpaid one only when posted for the check date's year.
std::vector<std::int32_t> CheckPaychecks(const PayListEntry& entry, bool separate) {
    std::vector<std::int32_t> ids;
    auto& trans = Access_PRTrans();
    const Day check_date = PaycheckModule().CHECKDATE;
    const auto payable = [&] {
        if (PRTR.Paid == 2) return true;
        return PRTR.Paid == 0 &&
               (check_date == 0 ||
                posting::PaycheckTaxYear(PRTR.PeriodEndDate, PRTR.PayMonth.clip()) == year_of(check_date));
    };
    if (separate) {
        PRTR.TransID = entry.TransID;
        if (trans.TryFetch(PRTR_KEYTRANSID) == Level::Benign && payable()) ids.push_back(PRTR.TransID);
        return ids;
    }
    trans.Clear();
    PRTR.EmployeeID = entry.EmployeeID;
    trans.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    while (trans.Next() == Level::Benign && PRTR.EmployeeID == entry.EmployeeID)
        if (payable()) ids.push_back(PRTR.TransID);
    return ids;
}

std::string NameNumberLine(std::string_view name, int display) {
    std::string line = "(" + std::to_string(PRE.EmployeeID) + ") " + clip(name);
    const std::string ssn = core::SsnText(PRE.SSN, display == 1   ? core::SsnShown::Full
                                                   : display == 2 ? core::SsnShown::LastFour
                                                                  : core::SsnShown::None);
    if (!ssn.empty()) line += "  " + ssn;
    return line.substr(0, 50);
}

void FillEmployeeTexts(CheckImage& image, int display) {
    std::string name = PRE.FirstName.clip() + " ";
    if (!PRE.Middle.empty()) name += PRE.Middle.str().substr(0, 1) + ". ";
    name += PRE.LastName.clip();
    if (!PRE.Suffix.empty()) name += ", " + PRE.Suffix.clip();
    image.FullName = trim(name).substr(0, 30);  // a blank first name leaves no leading blank

    image.EmpNameNumberSSN = NameNumberLine(image.FullName.view(), display);

    const std::string city = PRE.City.clip() + ", " + PRE.State.clip() + "  " + PRE.Zip.clip();
    image.Address1 = PRE.Address1.str().substr(0, 40);
    if (!PRE.Address2.empty()) {
        image.Address2 = PRE.Address2.str().substr(0, 40);
        image.Address3 = city.substr(0, 40);
    } else {
        image.Address2 = city.substr(0, 40);
        image.Address3 = "";
    }
}

std::uint8_t FillCheckImages(CheckImage& image) {
    auto& run = PaycheckModule();
    auto& mod = CheckRowsModule();
    // The copies byte: voucher copies in its tens digit (0: as many as checks), check copies in
    // its units digit; the pass decides which, whatever paper the vouchers print on.
    const bool voucher_pass = text_equal(run.CheckPrintMode.clip(), "Vouchers");
    const int digit = voucher_pass ? ((SYS.PRCheckCopies / 10) % 10 != 0 ? (SYS.PRCheckCopies / 10) % 10
                                                                         : SYS.PRCheckCopies % 10)
                                   : SYS.PRCheckCopies % 10;
    const int copies = digit <= 1 || SYS.PRCHECKCOLLATE ? 1 : digit;
    const bool distribution = SYS.PRCheckStubFlags % 10 != 0;
    const bool prevailing_wage = (SYS.PRCheckStubFlags / 10) % 10 == 1;
    if (distribution) mod.StubDetailQueue.clear();

    // The alias buffer reads other paychecks while PRTrans is walked.
    auto& alias = Access_PRTRANSALIAS();
    if (!alias.IsOpen() && alias.Open() != Level::Benign) data::ShowFailure("Error Accessing PRTransAlias");

    auto& list = run.PayListQueue;
    list.sort({asc(&PayListEntry::DirectDeposit), asc(&PayListEntry::SortName)});
    const std::string pass = run.CheckPrintMode.clip();
    const std::uint16_t year = run.CheckRunYear;
    const bool separate = run.SEPARATECHECKS != 0;
    // separate checks of a new run: each one's year to date holds the earlier ones (a reprint's
    // posted figures hold them all already)
    const bool carry_earlier = separate && run.ReplacementPDFRun != 1;
    std::map<std::uint32_t, std::vector<std::int32_t>> printed;  // paychecks of earlier checks by employee

    for (std::size_t position = 1; position <= list.records(); ++position) {
        for (int copy = 1; copy <= copies; ++copy) {
            image = CheckImage{};
            mod.RateQueue.clear();
            const bool found = list.get(position);
            if (found) {
                PayListEntry entry = list.buffer();
                if ((pass == "Checks" && entry.DirectDeposit == 1) ||
                    (pass == "Vouchers" && entry.DirectDeposit == 0))
                    break;  // not this pass: nothing written, no number used
                PRE.EmployeeID = entry.EmployeeID;
                if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) {
                    Access_PREmp().Clear();
                    PRE.EmployeeID = entry.EmployeeID;
                }
                image.EmployeeID = entry.EmployeeID;
                image.Tagged = entry.Tag == 1;
                image.EntryMessage = entry.AVMessage.view();
                FillEmployeeTexts(image, ssn_display());
                if (run.ReplacementPDFRun == 1)
                    image.CheckNumber = pass == "Vouchers" ? entry.CheckNumber.clip()
                                                           : as_check_printed(entry.CheckNumber.clip());
                else if (pass == "Vouchers")
                    image.CheckNumber = run.VoucherPrefix.clip() + without_zeros(run.FIRSTCHECK);
                else
                    image.CheckNumber = five_digits(run.FIRSTCHECK);

                AddPriorStubEntries(image, entry.EmployeeID, year);
                image.YTD[LocalTax] += prior_local_tax(entry.EmployeeID, year);

                const std::vector<std::int32_t> paychecks = CheckPaychecks(entry, separate);
                const CheckImage earlier = carry_earlier
                                               ? earlier_checks(entry.EmployeeID, printed[entry.EmployeeID],
                                                                year, run.INCLUDEACCRUALSINGROSS != 0)
                                               : CheckImage{};
                Day period_end = 0;  // the latest of the check's own paychecks
                for (const std::int32_t id : paychecks) {
                    PRTR.TransID = id;
                    if (Access_PRTrans().TryFetch(PRTR_KEYTRANSID) != Level::Benign) continue;
                    period_end = std::max(period_end, PRTR.PeriodEndDate);
                    if (PRE.DirectDeposit == 2) RefundPrenoteDeposits();
                    add_current(image);
                    AddPaycheckStubLines(image, distribution, prevailing_wage);
                    image.Deposits.add(PRTR);
                    PRTR.TransID = id;
                    if (Access_PRTrans().TryFetch(PRTR_KEYTRANSID) != Level::Benign) continue;
                    PRTR.Paid = 2;
                    if (run.ReplacementPDFRun != 1) {
                        PRTR.CheckNo = (pass == "Vouchers" && !FORCEPAYCHECKS ? run.VoucherPrefix.clip()
                                                                              : std::string()) +
                                       without_zeros(run.FIRSTCHECK);
                        PRTR.CheckDate = run.CHECKDATE;
                    }
                    Access_PRTrans().TryUpdate();
                }
                FinishStubLists(image, paychecks, year);
                finish_totals(image, year, run.INCLUDEACCRUALSINGROSS != 0);
                if (carry_earlier) add_earlier_checks(image, earlier);
                // a paycheck of an earlier period prints its own period's end, as its e-mail says
                image.PeriodEndDate = period_end != 0 ? period_end : run.PAYPERIODEND;
                if (const std::uint8_t r = WriteCheckPrintRow(image)) return r;
                if (carry_earlier && copy == copies) {
                    auto& mine = printed[entry.EmployeeID];
                    mine.insert(mine.end(), paychecks.begin(), paychecks.end());
                }
            }
            if (run.ReplacementPDFRun != 1 && list.get(position)) {
                list.buffer().CheckNumber = without_zeros(run.FIRSTCHECK);
                list.put();
            }
            if (copy == copies) run.FIRSTCHECK = run.FIRSTCHECK.value() + Decimal(1);
        }
    }
    image = CheckImage{};
    return 0;
}

}  // namespace qal::paychecks
