#pragma once
// What the health-coverage procedures share: the reporting window sets these just before the call
// that reads them (one instance in the process, as the reporting window is one at a time), the
// code strings of lines 14 and 16, the months strings of the covered individuals, the filer row of
// PRInsure made on demand and the contact names built from and split into their parts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/datetime.h"
#include "platform/runtime/queue.h"
#include "platform/runtime/text.h"

#include <vector>

#include "platform/data/records/PREmpDep.h"

namespace qal {
struct PREmpRecord;
struct PRInsureRecord;
}  // namespace qal

namespace qal::reports::aca {

// A row of the reporting window's employee list.
struct EmployeeTagRow {
    std::uint8_t TAG = 0;
    std::int16_t TAGICON = 0;  // 1 unchecked, 2 checked picture
    std::uint32_t EMPLOYEEID = 0;
    FixedString<40> FULLNAME{};
    FixedString<30> FIRST{}, MIDDLE{}, LAST{};
    std::int32_t Foreground = -1, SelectedForeground = -1, Background = -1;
};

// A covered individual of the highlighted employee: the employee first, then the dependents.
struct CoveredIndividualRow {
    FixedString<40> NAME;
    FixedString<11> SSN;
    Day BIRTHDATE = 0;
    FixedString<1> ALLMONTHS;
    std::array<FixedString<1>, 12> MONTHS;  // Jan .. Dec
    std::int32_t ENTITYID = 0;              // the employee's id on the first row, PREP:RECORDID after
    std::int32_t Background = -1;
};

// A form of an earlier transmission: its record id and whom it reported.
struct RecordIdRow {
    std::uint32_t EMPLOYEEID = 0;
    std::int32_t SSN = 0;
    std::uint32_t RECORDID = 0;
};

struct HealthCoverageState {
    std::uint16_t REPORTYEAR = 0;
    std::uint8_t MASKSSN = 0;
    std::uint8_t CORRECTED = 0;
    std::uint8_t INCLUDEEMPLOYEEAGE = 0;
    std::array<std::string, 13> ZIPS;  // Jan .. Dec, then the whole year
    char FORMFAMILY = 'C';
    std::string CorrectedReceiptID;       // 20
    std::string CORRECTEDTRANSMISSIONID;  // 60
    std::string COVEREDINDIVIDUAL;        // 50
    std::string COVERAGEDESCRIPTION;      // 25
    std::string PLANSTARTMONTH;           // 2
    std::uint8_t DETAILACCEPTED = 0;
    std::string EMPLOYEEFULLNAME;
    std::uint32_t NUMBEROFFORMS = 0;
    Queue<EmployeeTagRow> EmployeeTagQueue;
    Queue<CoveredIndividualRow> CoveredIndividualQueue;
    Queue<RecordIdRow> RecordIDQueue;
};
HealthCoverageState& HealthCoverage();

inline constexpr const char* kFilerName = "Base Company Record";
inline constexpr std::uint32_t kFilerRow = 1;
inline constexpr const char* kNoCoverage = "No coverage";
inline constexpr const char* kCoveredAllYear = "Covered all 12 months";
inline constexpr const char* kCoveredPartYear = "Covered part of year";
inline constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};

// ----- code strings of lines 14 and 16 (30 characters) -----
// Characters from a 1-based start, blank-padded to the length asked.
std::string Chars(std::string_view s, std::size_t from, std::size_t length);
// The all-year choice shown for the first two characters: "None all year", "Different by month",
// blank for "--" (or nothing stored), else the code and " all year".
std::string AllYearChoice(std::string_view codes);
// The stored string for a choice and the month codes; the plan start month goes in 29-30.
std::string StoreCodes(std::string_view choice, const std::array<std::string, 12>& months,
                       std::string_view start_month = {});
std::array<std::string, 12> MonthCodes(std::string_view codes);
// Characters 29-30, "01" when blank.
std::string PlanStartMonth(std::string_view line14);

// ----- months strings (13 characters) -----
std::string CoverageDescription(std::string_view months);

// ----- people -----
// Whole years on 1 January of the year; 0 without a birth date.
int AgeOnJanuaryFirst(Day birth, int year);
// The digits of a text SSN as a number (0 when none).
std::int64_t SsnDigits(std::string_view text);
// First, "M.", last and suffix, cut to 30: the contact names of the filer row.
std::string ContactName(std::string_view first, std::string_view middle, std::string_view last,
                        std::string_view suffix);
// Both contact names of the row from their parts.
void BuildContactNames(PRInsureRecord& row);
// The parts from a full name when first and last are blank; true when a name was split.
bool SplitContactNames(PRInsureRecord& row);
// The employee's line 1: "John Q. Public, Jr.".
std::string EmployeeFormName(const PREmpRecord& e);
// Street lines joined by ", "; country (or "USA") and two blanks before the ZIP.
std::string JoinStreet(std::string_view line1, std::string_view line2);
std::string CountryZip(std::string_view country, std::string_view zip);

// ----- records -----
// Reads row 1 of PRInsure into the buffer, adding it when missing; false when it cannot be added.
bool FetchFilerRow();
// The employee's provider into the PRInsure buffer (cleared when the id is 0 or 1 or not found).
void FetchProvider(std::uint32_t provider_id);
// The employee's dependents in key order.
std::vector<PREmpDepRecord> Dependents(std::uint32_t employee);
// Whether the signed-in user may see social security numbers.
bool UserMaySeeSsn();

// The line 14 codes that carry a required contribution and the individual coverage arrangement
// codes; a code belongs to a list at an odd position.
inline constexpr std::string_view kContributionCodes = "1B1C1D1E1J1K1L1M1N1O1P1Q1T1U";
inline constexpr std::string_view kArrangementCodes = "1L1M1N1O1P1Q1T1U";
bool InCodeList(std::string_view list, std::string_view code);

}  // namespace qal::reports::aca
