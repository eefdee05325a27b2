#pragma once
// The structure of a report as a procedure declares it: paper, orientation, the detail area,
// the default font, bands and break groups. Positions are thousandths of an inch on the page.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/band.h"
#include "platform/report/paper.h"

namespace qal::report {

// Prints its header before the first detail of a group and its footer after the last: a group
// ends when the key changes, when an enclosing group ends, and when the report ends.
struct BreakGroup {
    std::string name;
    std::function<Value()> key;
    std::string header;  // band names; empty for none
    std::string footer;
    std::vector<std::string> details;  // the detail bands inside the group
};

struct ReportLayout {
    std::string title;
    int paper = kPaperLetter;  // 1..41, or kPaperCustom with the size below
    Mils paper_width = 0;      // custom paper, portrait
    Mils paper_height = 0;
    Orientation orientation = Orientation::Portrait;
    Rect body{500, 1250, 7500, 8750};  // where detail bands print
    Font font;
    int copies = 1;
    bool collate = false;
    // The pages appended to one file (page_files.h) rather than a file each: for long runs, whose
    // pages are read back by their names only.
    bool pages_in_one_file = false;
    std::deque<Band> bands;  // a deque, so that references to bands stay put as bands are added
    std::vector<BreakGroup> breaks;

    Band& form(Rect at);
    Band& header(Rect at, std::string_view name = "?HEADER");
    Band& footer(Rect at, std::string_view name = "?FOOTER");
    Band& detail(std::string_view name, Mils height, Mils width = 0);
    Band& page_break(std::string_view name = "?PAGE");

    Band* band(std::string_view name);
    Control* control(std::string_view name);
    // Page size as printed (landscape swaps the paper's sides).
    Mils page_width() const;
    Mils page_height() const;
};

// Names are kept and compared in upper case.
std::string control_name(std::string_view name);

}  // namespace qal::report
