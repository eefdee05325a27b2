#pragma once
// The figures the federal form set-ups (941, 944, 940) and their printings share: one set for the
// process, kept while the module is loaded. A set-up fills them and calls its printing, which reads
// them as its whole input; a printing started on its own prints whatever the last set-up left.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::reports::quarterly::forms {

using Money = DecimalField<15, 2>;
using Mark = FixedString<1>;  // "X" when ticked, blank otherwise

// One entry of a Schedule B day list.
struct DayEntry {
    std::uint8_t day = 0;
    Money amount;
};
using DayList = std::array<DayEntry, 31>;

struct Form941Figures {
    std::uint8_t ModQuarter = 0;
    Day ModQuarterEnd = 0;
    FixedString<5> ModStateCode;
    Mark ModDifferentAddress, ModNoMoreReturns, ModSeasonalEmployer, ModRecoveryStartupBusiness;
    Day ModFinalWageDate = 0;
    std::uint32_t L1 = 0;
    Money L2, L3;
    Mark L4;
    Money L5a1, L5a2, L5ai1, L5ai2, L5aii1, L5aii2, L5b1, L5b2, L5c1, L5c2, L5d1, L5d2, L5e, L5f, L6;
    DecimalField<5, 2> L7;  // fractions of cents: at most three integer digits
    Money L8, L9, L10, L11, L12, L13, L14, L15;
    std::array<Money, 5> L11a_e;  // kept only: "Mod941_11a" .. "Mod941_11e"
    std::uint32_t L11f = 0;
    Money L11g;
    FixedString<1> L15Check = "A";
    Mark L16;                      // kept only
    Money M1, M2, M3, MTotal;      // line 16
    std::array<Money, 10> L19_28;  // kept only
    FixedString<1> DepositSchedule = "S";
    std::array<DayList, 3> days;  // Schedule B, months 1 to 3 of the quarter
    Money ATotal, BTotal, CTotal, ABCTotal;
    Mark Apply, Refund;
    std::array<Mark, 4> QuarterMark;
    // paid preparer
    Mark PPSelfEmployed;
    FixedString<30> PPName, PPCity;
    FixedString<50> PPFirmName;
    FixedString<100> PPAddress;
    FixedString<2> PPState;
    FixedString<20> PPPTIN, PPEIN, PPPhone;
    Day PPDate = 0;
    FixedString<10> PPZip;
};

struct Form944Figures {
    FixedString<5> StateCode;
    Mark DifferentAddress, NoMoreReturns;
    Day FinalWageDate = 0;
    FixedString<2> CompanyState;  // "Mod944_14": the company's state at opening
    Mark Flag14_1, Flag14_2;
    Money L1, L2;
    Mark L3;
    Money L4a1, L4a2, L4ai1, L4ai2, L4aii1, L4aii2, L4b1, L4b2, L4c1, L4c2, L4d1, L4d2, L4e;
    Money L5, L6, L7, L8a, L8b, L8c, L8d, L9;
    std::array<Money, 8> L10;  // 10a .. 10h
    Money L11, L12;
    FixedString<1> L12Check;    // "A" apply, "S" refund, blank none chosen
    std::array<Money, 13> L13;  // 13a .. 13l by month, 13m the year
    std::array<Money, 5> L15_19;
    Mark Apply, Refund;
    FixedString<50> PrintedTitle;
    Money SSWageBase;  // of the company record, as stored
};

// One state of the Form 940 credit-reduction list (Schedule A).
struct CreditReductionRow {
    std::uint8_t RQTAGGED = 0;  // unemployment tax was paid in the state
    std::int32_t RQTAGGEDICON = 1;
    FixedString<2> RQSTATEID;
    Money RQTAXABLEWAGES;
    DecimalField<5, 3> RQREDUCTIONRATE;
    Money RQREDUCTIONAMOUNT;
    std::array<Money, 4> RQQAMOUNT;  // the quarters' taxable wages
};

struct Form940Figures {
    Mark AmendedReturn, SuccessorEmployer, NoPayments, Final;
    FixedString<2> Part1State;
    Mark Part1b, Part2;
    Money TotalPayments, ExemptPayments;                           // lines 3, 4
    std::array<Mark, 5> Part2_4;                                   // 4a .. 4e
    Money PaymentsOver7000, TotalExempt, TotalTaxable, GrossFUTA;  // lines 5 to 8
    Money Part3_9, Part3_10, Part3_11;
    Money TotalFUTATax, TotalFUTADeposited, BalanceDue, Overpayment;  // lines 12 to 15a
    FixedString<1> ApplyRefund;                                       // "A" apply, "R" refund
    FixedString<9> Routing;
    FixedString<1> RoutingType;  // "C" checking, "S" savings
    FixedString<20> Account;
    std::array<Money, 4> QLiability;  // 16a .. 16d
    Money TotalLiability;             // 17
    Money TotalTaxableB, TotalTaxableC, TotalTaxableD, TotalTaxableE;
    FixedString<40> Part7Name;
    FixedString<30> Part7Title;
    Day Part7Date = 0;
    FixedString<20> Part7Phone;
    FixedString<4> YearText;
    std::uint16_t Year = 0;
    Money TotalCreditReduction;
    std::vector<CreditReductionRow> CreditReductionQ;
};

struct FederalForms {
    // header
    FixedString<40> ModCompanyName, ModTradeName;
    FixedString<50> ModAddress, ModAddress2;
    FixedString<30> ModCity;
    FixedString<2> ModState;
    FixedString<10> ModZip;
    FixedString<20> ModEmployerID;
    std::uint16_t ModYear = 0;
    // designee and signer
    Mark ThirdPartyYes;
    FixedString<50> DesigneeName;
    FixedString<14> DesigneePhone;
    FixedString<5> DesigneePIN;
    FixedString<100> PrintedNameTitle;
    FixedString<40> SignerTitle;
    Day DateSigned = 0;
    FixedString<14> SignerPhone;
    std::array<Mark, 9> TaxID;  // EIN digit boxes
    Form941Figures f941;
    Form944Figures f944;
    Form940Figures f940;
};

// The one set of the process.
FederalForms& Forms();

// The digits of an employer id in order (dashes and blanks dropped), nine boxes, blank past the
// last digit.
std::array<Mark, 9> EinBoxes(std::string_view employer_id);
// The employer id without its formatting characters.
std::string EinDigits(std::string_view employer_id);
// Characters 1 to n of a text, one per box.
template <std::size_t N>
std::array<Mark, N> CharacterBoxes(std::string_view text) {
    std::array<Mark, N> boxes;
    for (std::size_t i = 0; i < N && i < text.size(); ++i) boxes[i] = std::string(1, text[i]);
    return boxes;
}

// The tax authority's mailing address of a form: three lines, and city, state and ZIP for the
// envelope.
struct MailingAddress {
    const char* line1;
    const char* line2;
    const char* line3;
    const char* city;
    const char* state;
    const char* zip;
};
struct MailingRule {
    std::span<const char* const> states;  // the states of the first two addresses
    MailingAddress listed_without, listed_with, other_without, other_with;
};
const MailingAddress& MailingFor(const MailingRule& rule, std::string_view state, bool with_payment);
extern const MailingRule k941Mailing;
extern const MailingRule k944Mailing;
extern const MailingRule k940Mailing;

// The envelope record BROWSEENVELOPE takes in ReportFilter.
std::string EnvelopeRecord(const MailingAddress& a);

}  // namespace qal::reports::quarterly::forms
