/*
 * Ties one record struct to constexpr field, key and file tables, and to a record buffer and file
 * manager held per thread. The tables refer to one another by position and by address, so their
 * order matters. fill derives a record from its row number alone, so the same number gives the
 * same row on each run.
 */
#pragma once
// The benchmarks' data file: about the size of a timesheet line, with a unique id key and a
// timesheet-and-date key, filled the same way for the module and for each raw anchor.
#include <cstdint>
#include <string>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/runtime/datetime.h"

namespace qal::bench {

// About the size of a timesheet line: ids, dates, job codes, hours, rates and amounts.
struct TimeLine {
    std::uint32_t LineID = 0;
    std::uint32_t TimesheetID = 0;
    std::uint32_t EmployeeID = 0;
    Day Date = 0;
    std::uint8_t RecordType = 0;
    FixedString<10> JobID;
    FixedString<14> CostCode;
    FixedString<1> Category;
    FixedString<8> Certified;
    FixedString<12> Account;
    FixedString<2> WCState;
    FixedString<5> WCID;
    Decimal Hours;
    Decimal OvertimeHours;
    double Rate = 0;
    double OvertimeRate = 0;
    Decimal Amount;
    Decimal OvertimeAmount;
    FixedString<40> Memo;
};
// Declared ahead because kFile stores this function's address, while its body in turn needs kFile.
inline data::FileManager& Access_TimeLine();
// Key parts refer to these entries by position, and the text sizes repeat the FixedString widths
// of the struct, so change both together.
constexpr data::FieldDef kFields[] = {
    data::field<&TimeLine::LineID>("LineID", data::FieldType::ULong),
    data::field<&TimeLine::TimesheetID>("TimesheetID", data::FieldType::ULong),
    data::field<&TimeLine::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&TimeLine::Date>("Date", data::FieldType::Date),
    data::field<&TimeLine::RecordType>("RecordType", data::FieldType::Byte),
    data::field<&TimeLine::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&TimeLine::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&TimeLine::Category>("Category", data::FieldType::Text, 1),
    data::field<&TimeLine::Certified>("Certified", data::FieldType::Text, 8),
    data::field<&TimeLine::Account>("Account", data::FieldType::Text, 12),
    data::field<&TimeLine::WCState>("WCState", data::FieldType::Text, 2),
    data::field<&TimeLine::WCID>("WCID", data::FieldType::Text, 5),
    data::field<&TimeLine::Hours>("Hours", data::FieldType::Decimal, 7, 2),
    data::field<&TimeLine::OvertimeHours>("OvertimeHours", data::FieldType::Decimal, 7, 2),
    data::field<&TimeLine::Rate>("Rate", data::FieldType::Real),
    data::field<&TimeLine::OvertimeRate>("OvertimeRate", data::FieldType::Real),
    data::field<&TimeLine::Amount>("Amount", data::FieldType::Decimal, 15, 2),
    data::field<&TimeLine::OvertimeAmount>("OvertimeAmount", data::FieldType::Decimal, 15, 2),
    data::field<&TimeLine::Memo>("Memo", data::FieldType::Text, 40),
};
// Position 0 is LineID; below, 1 is TimesheetID and 3 is Date. A field inserted before them shifts
// these numbers.
constexpr data::KeyPart kById[] = {{0, false}};
constexpr data::KeyPart kBySheet[] = {{1, false}, {3, false}};
constexpr data::KeyDef kKeys[] = {{"KEYLINEID", kById, data::kUnique},
                                  {"KEYTIMESHEET", kBySheet, data::kDuplicates}};
constexpr data::FileDef kFile{"TimeLine",      "TL", kFields, kKeys, data::record_ops<TimeLine>(),
                              &Access_TimeLine};
// The number is the key's place in kKeys, so reordering that array would swap the two keys.
constexpr data::Key TL_KEYLINEID{&kFile, 0};
constexpr data::Key TL_KEYTIMESHEET{&kFile, 1};
inline thread_local TimeLine TL;
inline data::FileManager& Access_TimeLine() {
    // Built on a thread's first call and bound to that thread's TL, so fill TL on the same thread
    // that uses the manager.
    thread_local data::FileManager m(kFile, &TL, "TimeLine", "TL");
    return m;
}

// Sets every field, so a reused record keeps nothing from the row before. Row 1234 gets timesheet
// 123, employee 234, January 3 and job J34. LineID is the number itself, so a repeated number
// breaks the unique key.
inline void fill(TimeLine& r, std::uint32_t i) {
    r.LineID = i;
    r.TimesheetID = i / 10;
    r.EmployeeID = i % 500;
    // Ten consecutive rows share a timesheet but get ten different dates, so no timesheet and date
    // pair repeats.
    r.Date = make_date(1, 1, 2025) + static_cast<int>(i % 14);
    r.RecordType = 1;
    r.JobID = "J" + std::to_string(i % 300);
    r.CostCode = "01-100";
    r.Category = "L";
    r.Certified = "CARP";
    r.Account = "5000-00";
    r.WCState = "CA";
    r.WCID = "5403";
    r.Hours = Decimal::from_parts(800 + i % 50, 2);
    r.OvertimeHours = Decimal::from_parts(i % 200, 2);
    r.Rate = 32.5;
    r.OvertimeRate = 48.75;
    // Cycles by row number and is not hours times rate: row 1234 has 8.34 hours at 32.5 but an
    // amount of 262.34.
    r.Amount = Decimal::from_parts(26000 + i % 1000, 2);
    r.OvertimeAmount = Decimal::from_parts(i % 5000, 2);
    r.Memo = "regular time";
}

constexpr std::uint32_t kRows = 100000;
constexpr std::uint32_t kBigRows = 1000000;

}  // namespace qal::bench
