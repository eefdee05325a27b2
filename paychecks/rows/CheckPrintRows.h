#pragma once
// The check-print rows: the check image that the row builder fills and the row writer turns into
// one PRCPrint row (with its PRCHist copy), the builder's work lists, and what the builder leaves
// for the formats (company block, amount in words, pay lines, distribution lines, the run id).
// All of it belongs to the thread of the build, like the paycheck run's own module data.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "paychecks/rows/CheckDeposits.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

// ----- the work lists of one check -----

struct DeductionEntry {
    FixedString<1> DEDUCTIONTYPE;  // "P" state-level employee tax, "T" deduction, "Z" union fringe
    std::int32_t DEDUCTIONID = 0;
    FixedString<6> DEDUCTIONNAME;
    Decimal DEDUCTIONWTD;
    Decimal DEDUCTIONYTD;  // the year to date before this check; the row writer adds the current
    std::uint8_t ACCRUAL = 0;
    std::uint8_t TAXEXEMPT = 0;
};

struct FringeEntry {
    FixedString<20> DESCRIPTION;
    Decimal FRINGEWTD;
    Decimal FRINGEYTD;  // already holds this check
};

struct TimeOffEntry {
    FixedString<20> DESCRIPTION;
    std::uint32_t TIMEOFFID = 0;
    Decimal WK, HRWK, YTD, HRYTD;
};

struct PrevailingWageEntry {
    std::uint32_t JOBID = 0;
    FixedString<8> CERTID;
    FixedString<30> DESCRIPTION;
    FixedString<5> TYPE;  // "Reg", "Ovt", "Prem"
    DecimalField<5, 2> RATE;
    DecimalField<5, 2> FRINGE;
};

struct RateEntry {
    Decimal HOURS;
    DecimalField<7, 3> RATE;
    Decimal PAY;
    std::uint8_t TOTALFLAG = 0;
    FixedString<40> TYPE;  // the line's text
    FixedString<10> JOBID;
    std::uint8_t MATCH = 0;  // 1: employer match of a deduction
};

struct StubDetailEntry {
    std::uint32_t EMPLOYEEID = 0;
    FixedString<60> DISTRIBUTION;
    Day DATE = 0;
    DecimalField<7, 2> REGHOURS, REGRATE, OVTHOURS, OVTRATE, PREMHOURS, PREMRATE;
    Decimal AMOUNT;
};

// One printed pay line of the stub.
struct PayLine {
    Decimal BRKHOURS;
    Decimal BRKRATE;
    Decimal BRKPAY;
    FixedString<54> RATEDEF;
    FixedString<1> RATETYPE;
};

// The totals group of the row, in stored order; each has a current and a year-to-date figure.
enum CheckTotal : int {
    RegularHours,
    OvertimeHours,
    PremiumHours,
    Taxable,
    NonTaxable,
    EIC,
    TotalPay,
    TotalDeductions,
    NetPay,
    FedTax,
    Fica,
    StateTax,
    LocalTax,
    kCheckTotals
};

inline constexpr int kDeductionSlots = 12;
inline constexpr int kFringeSlots = 8;  // the builder fills 8 of the row's 12
inline constexpr int kPayLines = 12;

// The check image: the work area of one build, items named after the row fields they end in.
struct CheckImage {
    FixedString<50> FullName;
    FixedString<50> Address1, Address2, Address3;
    FixedString<70> EmpNameNumberSSN;
    FixedString<15> CheckNumber;
    Day PeriodEndDate = 0;
    std::uint32_t EmployeeID = 0;
    std::array<Decimal, kCheckTotals> WTD{};
    std::array<Decimal, kCheckTotals> YTD{};

    // Slots laid out by the row writer.
    std::array<FixedString<6>, kDeductionSlots> DeductionName;
    std::array<Decimal, kDeductionSlots> DeductionWTD{}, DeductionYTD{};
    FixedString<5> DeductionNameOther;
    Decimal OtherDeductionsWTD, OtherDeductionsYTD;
    std::array<FixedString<20>, kFringeSlots> FringeName;
    std::array<Decimal, kFringeSlots> FringeWTD{}, FringeYTD{};
    std::array<PayLine, kPayLines> PayLineGrid{};

    Decimal VacationWTD, VacationHrsWTD, SickWTD, SickHrsWTD, PensionWTD, PensionHrsWTD;
    Decimal VacationTakenHours, VacationTakenAmount, SickTakenHours, SickTakenAmount;
    Decimal TotalHours, TotalEarnings;  // of the pay lines (Other Pay on the grid)
    Decimal AccrualsWTD, AccrualsYTD;
    Decimal CashFringeAmount, CashFringeHours, CashFringeNoHours;
    bool TaxableFringeShown = false, NonTaxableFringeShown = false, EmployerAccrualShown = false;
    FixedString<1> RowType;
    bool MicrStock = false;

    // The pay-list entry the image stands for (blank for the sample and instant checks).
    bool Tagged = false;
    FixedString<50> EntryMessage;

    CheckDeposits Deposits;  // of the check's own paychecks

    std::vector<DeductionEntry> DeductionQueue;
    std::vector<FringeEntry> FringeQueue;
    std::vector<TimeOffEntry> TimeOffQueue;
    std::vector<PrevailingWageEntry> PrevailingWageQueue;
};

// ----- what the build leaves for the formats -----

struct CheckRowsState {
    FixedString<200> CompanyHeading;
    FixedString<50> CompanyName, CompanyAddress1, CompanyAddress2;
    FixedString<40> CompanyCity;
    FixedString<2> CompanyState;
    FixedString<10> CompanyZip;
    FixedString<14> CompanyPhone;
    std::array<FixedString<60>, 4> CompanyLine{};  // CompanyLine1 .. CompanyLine4
    FixedString<300> VoucherBankName;
    FixedString<120> AmountWords;
    FixedString<20> CheckLanguage;
    Decimal CheckGross;
    std::vector<RateEntry> RateQueue;              // the pay lines of the current check
    std::vector<StubDetailEntry> StubDetailQueue;  // the distribution lines of the run
    // The run of the last build on this thread: its rows carry it in PRCP:RunID, and the formats
    // and the dispatch read only the rows of this run.
    std::uint32_t CheckPrintRunID = 0;
    std::string CheckPrintRunData;  // the company data folder of that run
    // Build mode read from DECIMALVARIABLE at the start (0 run, 1 sample, other instant).
    int BuildMode = 0;
};

CheckRowsState& CheckRowsModule();
// Time off kept by time-off types (PRTimeOff) instead of the built-in vacation, sick and pension
// fields: the suite's switch UseTimeOffPlans.
bool TimeOffByType();
void ResetCheckRowsModule();

// ----- row rules -----

// "0" added on the left up to 6 characters when the clipped number has 5 or fewer.
std::string LongCheckNumber(std::string_view check_number);
// "C" + long number + "C A" + routing + "A" + account right-aligned to 14 + "C".
std::string MicrLine(std::string_view long_check_number, std::string_view routing, std::string_view account);
// True for a stock code or layout file naming a magnetic-ink stock.
bool IsMicrStock(std::string_view check_format, std::string_view layout_file);

// ----- the row writer and its routines (answer 0 = go on) -----

std::uint8_t WriteCheckPrintRow(CheckImage& image);
std::uint8_t LoadAmountInWords(CheckImage& image);
// "Check Language" of the company's set-up: it decides what every station's checks print, so a
// server company keeps it with the company (a station's own set-up file taken over once).
std::string CompanyCheckLanguage();
// While one is alive, the rows this thread builds take the language it read when it was made, not
// a reading of the set-up per check.
class CheckLanguageOfBuild {
  public:
    CheckLanguageOfBuild();
    ~CheckLanguageOfBuild();
    CheckLanguageOfBuild(const CheckLanguageOfBuild&) = delete;
    CheckLanguageOfBuild& operator=(const CheckLanguageOfBuild&) = delete;

  private:
    std::string language_;
    const std::string* outer_;
};
std::uint8_t BuildPayLineGrid(CheckImage& image);
std::uint8_t AddPrevailingWageLines(CheckImage& image);
std::uint8_t ExcludeCurrentFromYearToDate(CheckImage& image);
std::uint8_t InsertCheckPrintRow(CheckImage& image);
std::uint8_t FillBankLines();
// With PRDetail and JCWAGE current: class description and employer fringe rate, then added.
std::uint8_t CompletePrevailingWageEntry(CheckImage& image, PrevailingWageEntry entry);

// ----- the builder's steps -----

std::uint8_t FillCheckImages(CheckImage& image);
std::uint8_t BuildSampleCheckImage(CheckImage& image);
std::uint8_t BuildInstantCheckImage(CheckImage& image);
// The employee's name (30), address lines (40) and name-number line, from the PREmp buffer.
void FillEmployeeTexts(CheckImage& image, int ssn_display);
// "(" + employee id + ") " + name, then the social security number in full (display 1) or
// masked (2), from the PREmp buffer; cut at 50.
std::string NameNumberLine(std::string_view name, int ssn_display);

// The procedure itself (also registered by name).
void CREATEPRCPRINT();

}  // namespace qal::paychecks
