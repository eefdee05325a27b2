#pragma once
// Reading the federal withholding tables (PRTaxTbl rows of state "US") and their bracket lines,
// shared by the seed, the refresh and the federal windows. Rows are collected first and written
// after, so no write ever disturbs a read in progress.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/decimal.h"

namespace qal::setup {

inline constexpr const char* kFederalState = "US";
inline constexpr const char* kFilingStatuses[] = {"Single", "Married", "Head of Household"};

struct FederalTable {
    std::uint16_t id = 0;
    std::int32_t year = 0;
    std::string name;  // clipped
    std::int64_t position = 0;
};

// Every US table, in the order of PRTT:KEYSTATEID.
std::vector<FederalTable> ReadFederalTables();
// The US tables of one year, by PRTT:KEYSTATEYEARNAME.
std::vector<FederalTable> ReadFederalTables(std::int32_t year);

struct BracketLine {
    std::int64_t position = 0;
    std::uint8_t schedule = 0;
    std::string pay_period;  // clipped
    Decimal minimum;
    double rate = 0;
    Decimal amount;  // the tentative amount at the minimum (0: none stored)
};
// The lines of a table in PRTI:KEYTABLEID order.
std::vector<BracketLine> ReadBracketLines(std::uint16_t table_id);

// Primes a new line of a federal table in the PRTaxItm buffer: a bracket line (type 0), whatever
// DECIMALVARIABLE holds.
void PrimeFederalLine(std::uint16_t table_id);
// Primes and inserts a US table of that year and name; false when the insert failed.
bool InsertFederalTable(std::int32_t year, const std::string& name);

}  // namespace qal::setup
