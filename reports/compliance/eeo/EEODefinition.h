#pragma once
// The utilization and OSHA report definitions: PRLimits rows of "EEO" and "OSHA", their report types,
// the texts the utilization form packs into spare fields, and what the procedures of both families
// share on a thread (the dispatcher's lists and limit lines, the column headings, the employees left
// out, the OSHA case counters).
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ReportLimitsList.h"

namespace qal::reports::compliance::eeo {

inline constexpr std::string_view kEEOReport = "EEO";
inline constexpr std::string_view kOSHAReport = "OSHA";

inline constexpr core::ReportFamily kEEOFamily{kEEOReport,
                                               "P/R Utilization Report",
                                               "Employment Utilization Report",
                                               "html/PR_Employment_Utilization.htm",
                                               "UpdateEEOLimits",
                                               "PrintEEOServer",
                                               core::IdHandover::ReportFilter,
                                               true};
// OSHA favourites carry a report name of their own so that the host opens the OSHA list for them.
inline constexpr core::ReportFamily kOSHAFamily{kOSHAReport,
                                                "P/R OSHA Report",
                                                "OSHA Reporting",
                                                "html/PR_OSHA_Reports.htm",
                                                "UpdateOshaLimits",
                                                "PrintOSHAServer",
                                                core::IdHandover::ReportFilter,
                                                true};

// Utilization report types (PRLIM:REPORTTYPE) with the text the form shows.
struct ReportTypeText {
    std::string_view type;
    std::string_view text;
};
inline constexpr ReportTypeText kUtilizationTypes[] = {
    {"C", "Combined Report (Regular and Overtime)"},
    {"S", "Separate Overtime from Regular Hours"},
    {"E", "Employee Detail"},
    {"U", "USDL Form CC-257"},
    {"1", "EEO\u20131"},
    {"W", "Workforce Utilization"},
};

// The texts the utilization form edits without a field of their own.
struct PackedTexts {
    std::array<std::string, 5> headings;  // white, black, Hispanic, Asian, American Indian
    std::string official_name, official_title, contact_name, contact_title;
    std::string county, covered_area, funding_agency;
};
PackedTexts unpack_texts();
// Packs into the PRLIM buffer. The funding agency shares PRLIM:CostCodeTo with the EEO-1 Dun and
// Bradstreet number, so it is packed only for the types that print it.
void pack_texts(const PackedTexts& texts);

// The five race headings of a run (MOD:CAUCASIAN ... MOD:NATIVEAMERICAN) from PRLIM:FieldList.
inline constexpr std::array<std::string_view, 5> kDefaultHeadings = {"Caucasian", "African American",
                                                                     "Hispanic", "Asian", "Native American"};
void set_headings_from_definition();

// What the utilization dispatcher and its reports, and the OSHA forms, share on one thread.
// One column of the dispatcher's list: values (clipped, cut to 10) in the order read, looked up by key.
class ListColumn {
  public:
    void add(const std::string& value) {
        order_.push_back(value);
        keys_.insert(value);
    }
    bool has(const std::string& value) const { return keys_.contains(value); }
    const std::vector<std::string>& values() const { return order_; }
    void clear() {
        order_.clear();
        keys_.clear();
    }

  private:
    std::vector<std::string> order_;
    std::set<std::string> keys_;
};
struct EEOListQ {
    ListColumn jobs, crafts, work_comp;
};
struct UnassignedEntry {
    std::uint32_t employee = 0;
    std::string name, last, first, middle;
};
struct OSHACounters {
    std::uint16_t g = 0, h = 0, i = 0, j = 0, k = 0, l = 0;
    std::array<std::uint16_t, 6> types{};
};
struct EEOModuleState {
    EEOListQ EEOLISTQ;
    std::array<std::string, 14> EEOLIMITLINES;
    std::array<std::string, 5> Headings;  // MOD:CAUCASIAN, MOD:AFRICANAMERICAN, MOD:HISPANIC, ...
    std::vector<UnassignedEntry> UnassignedQ;
    std::set<std::uint32_t> EEOEXCEPTIONQ;
    std::string EEOEXCEPTIONTEXT;
    OSHACounters Counters;               // LOC:GRANDG .. LOC:GRAND6 of the last log run
    std::uint8_t USERDEFINEDLIMITS = 0;  // LOC:USERDEFINEDLIMITS
};
EEOModuleState& EEOModule();

}  // namespace qal::reports::compliance::eeo
