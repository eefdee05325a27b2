#pragma once
// What the Railroad Retirement Board forms share (BA-3, BA-6a, BA-11, G-440 and DC-1): each is made
// for the one definition whose id the dispatch handed over, from that definition and the company
// record; the forms that print full social security numbers run only for a user with the
// confidential right.
#include <span>
#include <string>
#include <string_view>

#include "reports/compliance/railroad/RailroadFormReport.h"

namespace qal::reports::compliance::railroad {

class BoardFormReport : public RailroadFormReport {
  public:
    using RailroadFormReport::RailroadFormReport;

    // The run, refused with a message (no page) when the form shows full social security numbers
    // and the user may not see them.
    int run();

  protected:
    // Whether the form prints full social security numbers.
    virtual bool prints_full_ssn() const { return true; }
    // The report type the form is made for; blank takes any. Another type is refused.
    virtual std::string_view made_for() const { return {}; }
    // Computes and prints the form for the definition in the PRLIM buffer (Systems read).
    virtual void print_form() = 0;

    void scan() final;
};

// A column of a landscape Board form with a row per employee: its place, its heading lines and the
// record positions of the "For RRB Use Only" row.
struct BoardColumn {
    Mils x, w;
    const char* heading[5];
    const char* rrb;
};
// The headings from top, the shaded record-positions row at rrb_y and the column rules down to the
// fifteen rows' end.
void add_board_columns(report::Band& band, std::span<const BoardColumn> columns, Mils top, Mils rrb_y,
                       Mils rows_end);

inline constexpr Mils kBoardRowsTop = 2300;
inline constexpr Mils kBoardRowHeight = 300;
inline constexpr int kBoardRowsPerPage = 15;

}  // namespace qal::reports::compliance::railroad
