#pragma once
// The four families of union report definitions ("Union Report", "Weekly Union Report", "Union
// Transaction List", "Fringe Benefit Listing"): one table of what sets them apart, each with the
// map of the generic PRLimits fields it keeps its unions and wage tables in (the same fields mean
// different things to different families), and the selections read through that map.
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "core/ReportLimitsList.h"

namespace qal::reports::compliance::unions {

enum class UnionFamilyId : std::uint8_t { UnionReport, WeeklyUnionReport, TransactionList, FringeListing };

// A trio of generic PRLimits fields a family keeps one of its ranges in.
enum class RangeFields : std::uint8_t {
    None,
    FiscalPeriods,  // PRLIM:SELECTEDFP, PRLIM:FPFROM, PRLIM:FPTO (16-bit)
    References,     // PRLIM:SELECTEDREF, PRLIM:REFFROM, PRLIM:REFTO (decimals holding whole numbers)
};

// Field names of a trio ("PRLIM:SELECTEDFP", "PRLIM:FPFROM", "PRLIM:FPTO"); blank for None.
struct RangeFieldNames {
    std::string_view selected, from, to;
};
RangeFieldNames field_names(RangeFields fields);

// Where a family keeps what it selects.
struct UnionFieldMap {
    RangeFields unions;  // a three-valued switch: 0 all, 1 the range, 2 the "UnionID" list
    RangeFields tables;  // a check box: 1 = only the range of wage tables; None when the family has none
    bool employees;      // PRLIM:SELECTEDEMPLOYEES with its range and the "EmployeeID" list
};

struct UnionFamily {
    UnionFamilyId id;
    core::ReportFamily definitions;
    std::string_view list_procedure;
    std::string_view noun;        // "Adding a " + noun + "  (New)"
    std::string_view form_title;  // "Update Limits for Month-End Union Report"
    std::string_view form_help;
    UnionFieldMap fields;
    std::string_view union_picture;  // of the union entries
};

std::span<const UnionFamily> union_families();
const UnionFamily& union_family(UnionFamilyId id);

// A range value of the definition in the PRLIM buffer (the upper end when `to`), and its setter.
std::uint32_t range_value(RangeFields fields, bool to);
void set_range_value(RangeFields fields, bool to, std::uint32_t value);
std::uint8_t range_switch(RangeFields fields);

// The numbers of one of a definition's lists (its LimList rows of that name).
std::set<std::uint32_t> definition_numbers(std::uint32_t id, std::string_view list);

// What a definition selects of one kind of id, read through its family's map.
struct IdSelection {
    std::uint8_t how = 0;  // 0 all, 1 the range, 2 the list
    std::uint32_t from = 0, to = 0;
    std::set<std::uint32_t> listed;
    bool takes(std::uint32_t id) const;
};
// The unions of the definition in the PRLIM buffer ("UnionID" list).
IdSelection union_selection(const UnionFieldMap& map);
// Its wage tables: all, or the range when the check box is on.
IdSelection table_selection(const UnionFieldMap& map);
// Its employees by id: all, the range or the "EmployeeID" list.
IdSelection employee_selection();

}  // namespace qal::reports::compliance::unions
