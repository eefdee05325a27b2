// The check-print row builder: empties its run's rows, prepares the company block the formats
// print, and makes the check images of the build's mode (check run, sample check, instant check).
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/ProcedureRegistration.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/JCWAGE.h"
#include "platform/data/records/PRCDETAIL.h"
#include "platform/data/records/PRCHist.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRPRIORTO.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorF.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTOTRAN.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/message.h"

namespace qal::paychecks {

namespace {

using data::Level;

// The data files of one build, opened at its start and closed at its end.
constexpr std::array<data::FileManager& (*)(), 31> kBuildFiles{
    &Access_GLBank,   &Access_GLMaster,  &Access_JCCOST,   &Access_PRCDETAIL, &Access_PRCHist,
    &Access_PRCPrint, &Access_PRCert,    &Access_PRDed,    &Access_PRFringe,  &Access_PRUnDet,
    &Access_Systems,  &Access_UserFile,  &Access_PRPriorF, &Access_PREmp,     &Access_PRTrans,
    &Access_PRDetail, &Access_PRPRIORTO, &Access_PREmpD,   &Access_PREmpL,    &Access_PREmpS,
    &Access_PRUnTabl, &Access_PRTDed,    &Access_JCWAGE,   &Access_JCHeader,  &Access_PRUnTran,
    &Access_PRHCkDet, &Access_PRTOTRAN,  &Access_PRTimHd,  &Access_PRTimeOff, &Access_PRTimDet,
    &Access_PRPrior,
};
constexpr std::array<data::FileManager& (*)(), 3> kPriorFiles{&Access_PRPriorD, &Access_PRPriorL,
                                                              &Access_PRPriorS};

struct OpenFiles {
    bool open = false;
};

std::uint8_t OpenCheckPrintFiles(OpenFiles& files) {
    for (auto access : kBuildFiles) access().Open();
    for (auto access : kPriorFiles) access().Open();
    files.open = true;
    return 0;
}

std::uint8_t CloseCheckPrintFiles(OpenFiles& files) {
    if (!files.open) return 0;
    for (auto access : kBuildFiles) access().Close();
    for (auto access : kPriorFiles) access().Close();
    files.open = false;
    return 0;
}

// The highest run id stored so far, in the row file and its history.
std::uint32_t last_run_id(data::FileManager& file, const data::Key& key, const std::uint32_t& run) {
    file.Set(key);
    return file.Previous() == Level::Benign ? run : 0;
}

// A new run: its rows are the only ones this build removes, reads or writes.
std::uint32_t next_run_id() {
    const std::uint32_t rows = last_run_id(Access_PRCPrint(), PRCP_KEYRUNID, PRCP.RunID);
    const std::uint32_t hist = last_run_id(Access_PRCHist(), PRCH_KEYRUNID, PRCH.RunID);
    return std::max(rows, hist) + 1;
}

// Removes the rows of this thread's previous build with their detail rows. Other runs' rows stay.
void empty_previous_run(std::uint32_t run) {
    if (run == 0) return;
    auto& rows = Access_PRCPrint();
    auto& detail = Access_PRCDETAIL();
    for (;;) {
        rows.Clear();
        PRCP.RunID = run;
        rows.Set(PRCP_KEYRUNID, PRCP_KEYRUNID);
        if (rows.Next() != Level::Benign || PRCP.RunID != run) break;
        const std::uint32_t id = PRCP.PRCPID;
        const std::int64_t position = rows.Position();
        detail.Clear();
        PRCD.PRCPID = id;
        detail.Set(PRCD_KEYPRCPID, PRCD_KEYPRCPID);
        while (detail.Next() == Level::Benign && PRCD.PRCPID == id)
            if (detail.TryDelete() != Level::Benign) data::ShowFailure(data::error() + " Deleting PRDetail");
        if (rows.Reget(position) != Level::Benign || rows.TryDelete() != Level::Benign) {
            data::ShowFailure(data::error() + " Deleting PRCPrint");
            break;  // a row that cannot go would be met again
        }
    }
}

std::string upper_clip(std::string_view s) {
    return upper(clip(s));
}

void company_heading() {
    auto& mod = CheckRowsModule();
    const std::uint8_t style = PaycheckModule().CompanyLineStyle;
    std::string heading;
    if (style == 1 || style == 2) {
        heading = upper_clip(SYS.COMPANYNAME.view());
        if (text_equal(SYS.STATE.view(), "OR")) heading += " (" + SYS.FedTaxID.clip() + ")";
    }
    if (style == 2 || style == 3) {
        const std::array<std::pair<const char*, std::string>, 5> parts{{{"   ", SYS.ADDRESS1.clip()},
                                                                        {", ", SYS.ADDRESS2.clip()},
                                                                        {", ", SYS.CITY.clip()},
                                                                        {", ", SYS.STATE.clip()},
                                                                        {" ", SYS.ZIP.clip()}}};
        for (const auto& [separator, part] : parts)
            if (!part.empty()) heading += separator + part;
        heading = trim(heading);
    }
    mod.CompanyHeading = heading;
}

void company_block() {
    auto& mod = CheckRowsModule();
    const auto& run = PaycheckModule();
    const bool filled = (text_equal(run.VoucherPrefix.view(), "DD") && run.VOUCHERCOMPANYADDRESS == 1) ||
                        run.CheckFormat.view().substr(0, 8) == "Magnetic" ||
                        text_equal(run.CheckFormat.view(), "Vellumark");
    if (!filled) {
        mod.CompanyName = "";
        for (auto& line : mod.CompanyLine) line = "";
        return;
    }
    mod.CompanyName = upper(SYS.COMPANYNAME.view());
    mod.CompanyAddress1 = upper(SYS.ADDRESS1.view());
    mod.CompanyAddress2 = upper(SYS.ADDRESS2.view());
    mod.CompanyCity = upper(SYS.CITY.view());
    mod.CompanyState = upper(SYS.STATE.view());
    mod.CompanyZip = SYS.ZIP.view();
    mod.CompanyPhone = SYS.PHONE.view().substr(0, 14);
    const std::string city_line =
        mod.CompanyCity.empty()
            ? mod.CompanyState.clip() + "  " + mod.CompanyZip.str()
            : mod.CompanyCity.clip() + ", " + mod.CompanyState.clip() + "  " + mod.CompanyZip.str();
    const std::string phone = "PHONE  " + mod.CompanyPhone.str();
    mod.CompanyLine[0] = mod.CompanyAddress1.view();
    if (!mod.CompanyAddress2.empty()) {
        mod.CompanyLine[1] = mod.CompanyAddress2.view();
        mod.CompanyLine[2] = city_line;
        mod.CompanyLine[3] = phone;
    } else {
        mod.CompanyLine[1] = city_line;
        mod.CompanyLine[2] = phone;
    }
}

// The bank name line of vouchers printed on blank paper.
void voucher_bank_name() {
    auto& mod = CheckRowsModule();
    GLBK.Account = DDCASHACCOUNT;
    GLM.Account = DDCASHACCOUNT;
    Access_GLMaster().TryFetch(GLM_KEYACCOUNT);
    mod.VoucherBankName =
        Access_GLBank().TryFetch(GLBK_KEYACCOUNT) == Level::Benign ? GLBK.BankLine1.str() : std::string();
}

}  // namespace

CheckRowsState& CheckRowsModule() {
    thread_local CheckRowsState state;
    return state;
}

void ResetCheckRowsModule() {
    CheckRowsModule() = CheckRowsState{};
}

bool TimeOffByType() {
    return UseTimeOffPlans == 1;
}

void CREATEPRCPRINT() {
    auto& mod = CheckRowsModule();
    auto& run = PaycheckModule();
    mod.BuildMode = static_cast<int>(DECIMALVARIABLE.to_int64());
    OpenFiles files;
    OpenCheckPrintFiles(files);

    USR.USERID = UserID.view();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) != Level::Benign) Access_UserFile().Clear();

    // A run of another company's data has nothing to remove here.
    if (mod.CheckPrintRunData == DATAPATH) empty_previous_run(mod.CheckPrintRunID);
    mod.CheckPrintRunID = next_run_id();
    mod.CheckPrintRunData = DATAPATH;

    if (mod.BuildMode == 1 && run.CheckFormat.empty()) run.CheckFormat = "Vellumark";

    auto& company = Access_Systems();
    company.Set();
    if (company.Next() != Level::Benign) {
        data::ShowFailure(data::error() + " Getting Systems record");
        company.Clear();
    }
    company_heading();
    company_block();
    const CheckLanguageOfBuild language;

    CheckImage image;
    if (mod.BuildMode == 0) {
        const std::uint8_t copies = SYS.PRCheckCopies;
        const int check_digit = copies % 10;
        const int voucher_digit = (copies / 10) % 10 == 0 ? check_digit : (copies / 10) % 10;
        const bool voucher_pass = text_equal(run.CheckPrintMode.clip(), "Vouchers");
        const int count = voucher_pass ? voucher_digit : check_digit;
        if (text_equal(run.VoucherPrefix.view(), "DD") && text_equal(run.VOUCHERPAPER.view(), "Blank"))
            voucher_bank_name();
        if (count > 1 && SYS.PRCHECKCOLLATE) {
            const Decimal first = run.FIRSTCHECK;
            for (int set = 0; set < count; ++set) {
                run.FIRSTCHECK = first;
                if (FillCheckImages(image) != 0) break;
            }
        } else {
            FillCheckImages(image);
        }
    } else if (mod.BuildMode == 1) {
        BuildSampleCheckImage(image);
    } else {
        BuildInstantCheckImage(image);
    }

    std::stable_sort(mod.StubDetailQueue.begin(), mod.StubDetailQueue.end(),
                     [](const StubDetailEntry& a, const StubDetailEntry& b) {
                         return a.EMPLOYEEID != b.EMPLOYEEID ? a.EMPLOYEEID < b.EMPLOYEEID : a.DATE < b.DATE;
                     });
    CloseCheckPrintFiles(files);
}

std::uint8_t BuildSampleCheckImage(CheckImage& image) {
    auto& mod = CheckRowsModule();
    auto& run = PaycheckModule();
    image = CheckImage{};
    mod.RateQueue.clear();
    image.FullName = "Employee Name";
    image.Address1 = "Employee Address 1";
    image.Address2 = "Employee Address 2";
    image.Address3 = std::string("City, ST  99999-999999999").substr(0, 20);
    image.EmpNameNumberSSN = "(999) Employee Name  000-00-0000";
    image.CheckNumber = "99999";
    run.CHECKDATE = today();
    image.PeriodEndDate = today();
    const Decimal hours = Decimal::from_text("999.99"), hours_prior = Decimal::from_text("9999.99");
    const Decimal pay = Decimal::from_text("99999.99"), nontax = Decimal::from_text("9999.99");
    const Decimal tax = Decimal::from_text("999.99"), tax_prior = Decimal::from_text("9999.99");
    for (const CheckTotal t : {RegularHours, OvertimeHours, PremiumHours}) {
        image.WTD[t] = hours;
        image.YTD[t] = hours_prior + hours;
    }
    image.WTD[Taxable] = pay;
    image.YTD[Taxable] = pay + pay;
    image.WTD[NonTaxable] = nontax;
    image.YTD[NonTaxable] = pay + nontax;
    image.WTD[TotalPay] = image.WTD[Taxable];
    image.YTD[TotalPay] = image.YTD[Taxable];
    image.WTD[NetPay] = pay;
    Decimal taxes_wtd, taxes_ytd;
    for (const CheckTotal t : {FedTax, Fica, StateTax, LocalTax}) {
        image.WTD[t] = tax;
        image.YTD[t] = tax_prior + tax;
        taxes_wtd += image.WTD[t];
        taxes_ytd += image.YTD[t];
    }
    for (int id = 1; id <= kDeductionSlots; ++id) {
        DeductionEntry d;
        d.DEDUCTIONTYPE = "T";
        d.DEDUCTIONID = id;
        d.DEDUCTIONNAME = "Ded" + std::to_string(id);
        d.DEDUCTIONYTD = Decimal::from_text("999.99");
        d.DEDUCTIONWTD = Decimal::from_text("99.99");
        image.DeductionQueue.push_back(d);
    }
    image.WTD[TotalDeductions] = taxes_wtd;
    image.YTD[TotalDeductions] = Decimal(kDeductionSlots) * Decimal::from_text("999.99") + taxes_ytd;
    for (int rate = 11; rate <= 99; rate += 11) {
        RateEntry line;
        line.HOURS = Decimal::from_text("99.99");
        line.RATE = Decimal(rate);
        line.PAY = Decimal(rate) * Decimal::from_text("99.99");
        line.TYPE = "Rate Description";
        mod.RateQueue.push_back(line);
    }
    return WriteCheckPrintRow(image);
}

namespace {
Value CREATEPRCPRINTEntry(std::span<const Value>) {
    CREATEPRCPRINT();
    return {};
}
}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(CREATEPRCPRINT, Process, "", &qal::paychecks::CREATEPRCPRINTEntry);
