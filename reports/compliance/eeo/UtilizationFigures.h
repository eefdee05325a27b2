#pragma once
// The figures of a trade, a level, a section or a report of the monthly utilization reports: hours
// of all employees and of the four minority groups by sex, veteran hours, the minority and female
// shares of the hours, and the employees and minority employees by sex.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/decimal.h"
#include "reports/compliance/eeo/UtilizationLines.h"

namespace qal::reports::compliance::eeo {

struct UtilizationFigures {
    std::array<Decimal, 2> all;                    // M, F
    std::array<std::array<Decimal, 2>, 4> groups;  // African American, Hispanic, Asian, Native American
    std::array<Decimal, 2> veteran;
    Decimal minority_pct, female_pct;
    std::array<std::uint16_t, 2> employees{}, minorities{};

    // Hours of an employee of sex M or F (others add nothing); veteran hours only when asked.
    void add_hours(const EmployeeClass& e, const Decimal& hours, bool veterans = true);
    // One more employee (and minority employee) of the employee's sex.
    void count(const EmployeeClass& e);
    void add(const UtilizationFigures& other);  // hours only
    void percentages();
    // The eighteen printed figures: twelve hours, two percentages, four counts.
    std::vector<Decimal> columns() const;
};

// The export row of figures: hours "n-19.2", percentages "n-8.2~%~", counts "n-19.2".
std::vector<std::string> export_figures(const UtilizationFigures& f);

}  // namespace qal::reports::compliance::eeo

namespace qal::report {
struct Band;
}

namespace qal::reports::compliance::eeo {

// The columns of the monthly reports, drawn portrait: headings in the header from y, and the
// eighteen figure cells of a band named by names (detail, total or grand-total controls).
void add_figure_headings(report::Band& header, int y);
void add_figure_cells(report::Band& band, const std::array<const char*, 18>& names, bool detail,
                      std::function<const UtilizationFigures&()> figures);
inline constexpr std::array<const char*, 18> kDetailCells = {
    "?ALLM",        "?ALLF",      "?BLACKM",          "?BLACKF",          "?HISPANICM",   "?HISPANICF",
    "?ASIANM",      "?ASIANF",    "?NATIVEAMERICANM", "?NATIVEAMERICANF", "?VETERANM",    "?VETERANF",
    "?MINORITYPER", "?FEMALEPER", "?TOTALEMPM",       "?TOTALEMPF",       "?TOTALMINORM", "?TOTALMINORF"};
inline constexpr std::array<const char*, 18> kTotalCells = {
    "?TOTALLM",        "?TOTALLF",          "?TOTBLACKM",       "?TOTBLACKF",          "?TOTHISPANICM",
    "?TOTHISPANICF",   "?TOTASIANM",        "?TOTASIANF",       "?TOTNATIVEAMERICANM", "?TOTNATIVEAMERICANF",
    "?TOTALVETERANM",  "?VETERANF:2",       "?AVGMINORITYPER",  "?AVGFEMALEPER",       "?GRANDTOTALEMPM",
    "?GRANDTOTALEMPF", "?GRANDTOTALMINORM", "?GRANDTOTALMINORF"};

}  // namespace qal::reports::compliance::eeo
