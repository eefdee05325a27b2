// The union report families and their field maps.
#include "reports/compliance/union/UnionFamilies.h"

#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRLimits.h"

namespace qal::reports::compliance::unions {

namespace {

constexpr std::string_view kDefinitionsFile = "PRLimits";

// Read-only users print; the lists' and forms' writes are refused.
constexpr UnionFamily kUnionFamilies[] = {
    {UnionFamilyId::UnionReport,
     {"Union Report", "P/R Month End Union Report", "Month-End Union Report", "html/PR_Month_End_Union.htm",
      "UpdatePRUnionReportLimits", "PRINTPRUNIONSERVER", core::IdHandover::ReportFilter, true},
     "BrowsePRUnionReportLimits",
     "Union Report",
     "Update Limits for Month-End Union Report",
     "html/PR_Month_End_Union.htm#insert_or_change_a_end_of_month_union_report_",
     {RangeFields::FiscalPeriods, RangeFields::References, true},
     "@n6_b"},
    {UnionFamilyId::WeeklyUnionReport,
     {"Weekly Union Report", "P/R Weekly Union Report", "Weekly Union Report",
      "html/PR_Weekly_Union_Report.htm", "UpdatePRWeeklyUnionReportLimits", "PrintPRWeeklyUnionSummary",
      core::IdHandover::ReportFilter, true},
     "BrowsePRWeeklyUnionReportLimits",
     "Weekly Union Report",
     "Update Limits for Weekly Union Report",
     "html/PR_Weekly_Union_Report.htm#pr_wur_insert_or_change_a_weekly_union_report",
     {RangeFields::FiscalPeriods, RangeFields::None, true},
     "@n_3b"},
    {UnionFamilyId::TransactionList,
     {"Union Transaction List", "P/R Union Transaction Listing", "Union Transaction Listing",
      "html/PR_Union_Transaction_Listing.htm", "UpdatePRUnTransListLimits", "PrintPRUnTran",
      core::IdHandover::ReportFilter, true},
     "BrowsePRUnTransListLimits",
     "Union Transaction Listing",
     "Update Limits for Union Transaction Listing",
     "html/PR_Union_Transaction_Listing.htm#insert_or_change_a_union_transaction_listing_",
     {RangeFields::References, RangeFields::FiscalPeriods, true},
     "@n10_b"},
    // Its favourites under its own name, not the month-end report's.
    {UnionFamilyId::FringeListing,
     {"Fringe Benefit Listing", "P/R Fringe Benefit Listing", "Fringe Benefit Listings",
      "html/PR_Month_End_Union.htm", "UpdateFringeBenefitListingLimits", "PrintPRFringe",
      core::IdHandover::ReportFilter, true},
     "BrowseFringeBenefitListingLimits",
     "Fringe Benefit Listing",
     "Update Limits for Fringe Benefit Listing",
     "html/PR_Union_Transaction_Listing.htm#insert_or_change_a_union_transaction_listing_",
     {RangeFields::References, RangeFields::FiscalPeriods, false},
     "@n10_b"},
};

std::uint32_t whole(const Decimal& d) {
    const auto v = d.to_int64();
    return v <= 0 ? 0 : v > 0xFFFFFFFFLL ? 0xFFFFFFFFu : static_cast<std::uint32_t>(v);
}

}  // namespace

std::span<const UnionFamily> union_families() {
    return kUnionFamilies;
}

const UnionFamily& union_family(UnionFamilyId id) {
    return kUnionFamilies[static_cast<std::size_t>(id)];
}

RangeFieldNames field_names(RangeFields fields) {
    switch (fields) {
        case RangeFields::FiscalPeriods:
            return {"PRLIM:SELECTEDFP", "PRLIM:FPFROM", "PRLIM:FPTO"};
        case RangeFields::References:
            return {"PRLIM:SELECTEDREF", "PRLIM:REFFROM", "PRLIM:REFTO"};
        case RangeFields::None:
            break;
    }
    return {};
}

std::uint32_t range_value(RangeFields fields, bool to) {
    switch (fields) {
        case RangeFields::FiscalPeriods:
            return to ? PRLIM.FPTO : PRLIM.FPFROM;
        case RangeFields::References:
            return whole(to ? PRLIM.REFTO.value() : PRLIM.REFFROM.value());
        case RangeFields::None:
            break;
    }
    return 0;
}

void set_range_value(RangeFields fields, bool to, std::uint32_t value) {
    switch (fields) {
        case RangeFields::FiscalPeriods:
            (to ? PRLIM.FPTO : PRLIM.FPFROM) = static_cast<std::uint16_t>(value > 0xFFFF ? 0xFFFF : value);
            break;
        case RangeFields::References:
            (to ? PRLIM.REFTO : PRLIM.REFFROM) = Decimal(static_cast<std::int64_t>(value));
            break;
        case RangeFields::None:
            break;
    }
}

std::uint8_t range_switch(RangeFields fields) {
    switch (fields) {
        case RangeFields::FiscalPeriods:
            return PRLIM.SELECTEDFP;
        case RangeFields::References:
            return PRLIM.SELECTEDREF;
        case RangeFields::None:
            break;
    }
    return 0;
}

std::set<std::uint32_t> definition_numbers(std::uint32_t id, std::string_view list) {
    std::set<std::uint32_t> numbers;
    auto& ll = Access_LimList();
    const LimListRecord saved = LL;
    ll.Clear();
    LL.LimitsFile = kDefinitionsFile;
    LL.LimitID = id;
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (ll.Next() == data::Level::Benign && LL.LimitsFile == kDefinitionsFile && LL.LimitID == id)
        if (LL.ListName == list) numbers.insert(LL.Numeric);
    LL = saved;
    return numbers;
}

bool IdSelection::takes(std::uint32_t id) const {
    switch (how) {
        case 1:
            return from <= id && id <= to;
        case 2:
            return listed.count(id) > 0;
        default:
            return true;
    }
}

IdSelection union_selection(const UnionFieldMap& map) {
    IdSelection s;
    s.how = range_switch(map.unions);
    if (s.how > 2) s.how = 0;
    s.from = range_value(map.unions, false);
    s.to = range_value(map.unions, true);
    if (s.how == 2) s.listed = definition_numbers(PRLIM.LimitID, "UnionID");
    return s;
}

IdSelection table_selection(const UnionFieldMap& map) {
    IdSelection s;
    if (map.tables == RangeFields::None) return s;
    s.how = range_switch(map.tables) == 1 ? 1 : 0;
    s.from = range_value(map.tables, false);
    s.to = range_value(map.tables, true);
    return s;
}

IdSelection employee_selection() {
    IdSelection s;
    s.how = PRLIM.SELECTEDEMPLOYEES > 2 ? 0 : PRLIM.SELECTEDEMPLOYEES;
    s.from = PRLIM.EMPLOYEEFROM;
    s.to = PRLIM.EMPLOYEETO;
    if (s.how == 2) s.listed = definition_numbers(PRLIM.LimitID, "EmployeeID");
    return s;
}

}  // namespace qal::reports::compliance::unions
