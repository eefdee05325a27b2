// The instant check of a handcheck: the image of one unposted timesheet, printed before the
// batch is posted.
#include <string>
#include <vector>

#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "paychecks/rows/CheckStubLists.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"

namespace qal::paychecks {

namespace {

using data::Level;

constexpr std::size_t kInstantPayLines = 5;

Decimal rate_of(double v) {
    return Decimal::from_double(v, 3).rounded(3);
}

template <class Record, class Key, class Same>
std::vector<Record> rows_of(data::FileManager& file, const Key& key, Record& buffer, Same same) {
    std::vector<Record> out;
    file.Set(key, key);
    while (file.Next() == Level::Benign && same()) out.push_back(buffer);
    return out;
}

void prior_localities(CheckImage& image, std::uint32_t employee, std::uint16_t year) {
    Access_PREmpL().Clear();
    PREL.EmployeeID = employee;
    const auto localities =
        rows_of(Access_PREmpL(), PREL_KEYEMPLOYEELOCALITY, PREL, [&] { return PREL.EmployeeID == employee; });
    for (const auto& l : localities) {
        Access_PRPriorL().Clear();
        PRPL.EmployeeID = employee;
        PRPL.LocalityID = l.LocalityID.view();
        PRPL.EarningsYear = year;
        if (Access_PRPriorL().TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR) == Level::Benign)
            image.YTD[LocalTax] += PRPL.YTDLocalTaxUser;
    }
}

void prior_deductions(CheckImage& image, std::uint32_t employee, std::uint16_t year) {
    Access_PREmpD().Clear();
    PRED.EmployeeID = employee;
    const auto deductions =
        rows_of(Access_PREmpD(), PRED_KEYEMPLOYEEDED, PRED, [&] { return PRED.EmployeeID == employee; });
    for (const auto& d : deductions) {
        Access_PRPriorD().Clear();
        PRPD.EmployeeID = employee;
        PRPD.DedNumber = Decimal(d.DedNumber);
        PRPD.EARNINGSYEAR = year;
        if (Access_PRPriorD().TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) != Level::Benign) Access_PRPriorD().Clear();
        PRD.DEDNUMBER = d.DedNumber;
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) Access_PRDed().Clear();
        if (PRD.EXEMPTFEDTAX == 0) image.YTD[TotalDeductions] += PRPD.YEARUSER;
        DeductionEntry& entry = DeductionOf(image, "T", d.DedNumber, PRD.Abbreviation.view());
        entry.DEDUCTIONYTD = PRPD.YEARUSER;
    }
}

}  // namespace

std::uint8_t BuildInstantCheckImage(CheckImage& image) {
    auto& run = PaycheckModule();
    auto& mod = CheckRowsModule();
    image = CheckImage{};
    mod.RateQueue.clear();

    PRTH.TimesheetID = GLOBALREPORTLIMIT;
    if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) != Level::Benign) Access_PRTimHd().Clear();
    const PRTimHdRecord sheet = PRTH;
    const auto year = static_cast<std::uint16_t>(year_of(sheet.CHECKDATE));
    run.CheckRunYear = year;
    PRE.EmployeeID = sheet.EmployeeID;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) Access_PREmp().Clear();
    image.EmployeeID = sheet.EmployeeID;

    FillEmployeeTexts(image, 0);
    // The name-number line needs the user's right; the number follows the company default.
    image.EmpNameNumberSSN = USR.ViewConfidential == 1
                                 ? NameNumberLine(PRE.FullName.view(), SYS.SSONCHECK == 1 ? 1 : 0)
                                 : std::string();

    std::string number = sheet.CheckNo.clip();
    if (!number.empty() && number.size() < 5) number.insert(0, 5 - number.size(), '0');
    image.CheckNumber = number;
    run.CHECKDATE = sheet.CHECKDATE;

    AddPriorStateEntries(image, sheet.EmployeeID, year);
    prior_localities(image, sheet.EmployeeID, year);
    prior_deductions(image, sheet.EmployeeID, year);

    image.WTD[NetPay] = sheet.NETPAY;
    image.WTD[FedTax] = sheet.FEDERAL;
    image.WTD[Fica] = sheet.SOCSEC + sheet.MEDICARE;
    image.WTD[StateTax] = sheet.STATE;
    image.WTD[LocalTax] = sheet.LOCAL;

    Access_PRTimDet().Clear();
    PRTD.TIMESHEETID = sheet.TimesheetID;
    const auto lines = rows_of(Access_PRTimDet(), PRTD_KEYTIMESHEETID, PRTD,
                               [&] { return PRTD.TIMESHEETID == sheet.TimesheetID; });
    for (const auto& line : lines) {
        image.WTD[RegularHours] += line.REGHOURS;
        image.WTD[OvertimeHours] += line.OVTHOURS + line.PREMIUMHOURS;
        image.WTD[line.NONTAXABLE ? NonTaxable : Taxable] += line.AMOUNT;
        struct Kind {
            const Decimal& hours;
            double rate;
            const Decimal& earnings;
            const char* text;
        };
        const Kind kinds[] = {{line.REGHOURS, line.REGRATE, line.REGEARNINGS, "Regular Time"},
                              {line.OVTHOURS, line.OVTRATE, line.OVTEARNINGS, "Overtime"},
                              {line.PREMIUMHOURS, line.PREMIUMRATE, line.PREMIUMEARNINGS, "Premium Time"}};
        for (const Kind& k : kinds)
            if (!k.hours.is_zero())
                AddHourLine(rate_of(k.rate), k.text, k.hours, k.earnings, kInstantPayLines);
    }
    if (!sheet.SDI.is_zero()) DeductionOf(image, "P", 4, "SDI").DEDUCTIONWTD += sheet.SDI;

    Access_PRHCkDet().Clear();
    PRHCD.TIMESHEETID = static_cast<std::int32_t>(sheet.TimesheetID);
    const auto handcheck = rows_of(Access_PRHCkDet(), PRHCD_KEYTIMESHEETID, PRHCD, [&] {
        return PRHCD.TIMESHEETID == static_cast<std::int32_t>(sheet.TimesheetID);
    });
    for (const auto& d : handcheck) {
        PRD.DEDNUMBER = static_cast<std::uint16_t>(d.DEDNUMBER);
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) Access_PRDed().Clear();
        DeductionOf(image, "T", static_cast<std::int32_t>(d.DEDNUMBER), PRD.Abbreviation.view())
            .DEDUCTIONWTD += d.AMOUNT;
    }

    Access_PRPrior().Clear();
    PRP.EmployeeID = sheet.EmployeeID;
    PRP.EarningsYear = year;
    if (Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) != Level::Benign) Access_PRPrior().Clear();
    image.YTD[RegularHours] = PRP.YTDRegHoursUser;
    image.YTD[OvertimeHours] = PRP.YTDOvertimeHoursUser;
    image.YTD[PremiumHours] = PRP.YTDPremiumHoursUser;
    image.YTD[Taxable] += PRP.YTDFedGrossUser;
    image.YTD[NonTaxable] += PRP.YTDOtherPayUser;
    image.YTD[FedTax] += PRP.YTDFedTaxUser;
    image.YTD[Fica] += PRP.YTDSocialSecurityUser + PRP.YTDMedicareUser;

    for (const CheckTotal t :
         {RegularHours, OvertimeHours, PremiumHours, Taxable, NonTaxable, FedTax, Fica, StateTax, LocalTax})
        image.YTD[t] += image.WTD[t];
    image.WTD[TotalPay] += image.WTD[Taxable];
    image.YTD[TotalPay] = image.YTD[Taxable];
    for (const CheckTotal t : {FedTax, Fica, StateTax, LocalTax}) {
        image.WTD[TotalDeductions] += image.WTD[t];
        image.YTD[TotalDeductions] += image.YTD[t];
    }
    image.PeriodEndDate = sheet.ENDDATE;
    return WriteCheckPrintRow(image);
}

}  // namespace qal::paychecks
