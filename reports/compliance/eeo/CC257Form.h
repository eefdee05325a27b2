#pragma once
// Form CC-257, the Monthly Employment Utilization Report, as a ruled landscape page: the heading
// fields, the column heads, five trade blocks of four rows, the four total rows and the signature
// line. The trade blocks and totals print as detail bands on the form's rows; the places below are
// shared by the page and the bands (thousandths of an inch from the page's top left).
#include <functional>
#include <string>

#include "platform/report/band.h"

namespace qal::reports::compliance::eeo {

inline constexpr report::Mils kCC257Left = 1070;  // the report's edge moved right by 570
inline constexpr report::Mils kCC257Width = 9000;
inline constexpr report::Mils kCC257BlocksTop = 2800;
inline constexpr report::Mils kCC257RowHeight = 135;
inline constexpr report::Mils kCC257BlockHeight = 4 * kCC257RowHeight;
inline constexpr int kCC257BlocksPerPage = 5;
inline constexpr report::Mils kCC257TotalsTop = 5500;
inline constexpr report::Mils kCC257ExceptionTop = 7500;
inline constexpr report::Mils kCC257PageBottom = 8400;  // the last of the body
inline constexpr report::Mils kCC257ClassificationX = 2070;
inline constexpr int kCC257Columns = 16;  // 6a to 6e (M, F each), 7, 8, 9 (M, F), 10 (M, F)

// Left edge (on the page) and width of figure column n.
report::Mils cc257_column_x(int n);
report::Mils cc257_column_w(int n);

// What the heading fields show.
struct CC257Heading {
    std::function<std::string()> covered_area, funding_agency, location;
};

// Draws the ruled page into the form band.
void draw_cc257_form(report::Band& form, const CC257Heading& heading);

}  // namespace qal::reports::compliance::eeo
