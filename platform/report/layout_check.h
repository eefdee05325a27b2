#pragma once
// The layout check: with QALPR_LAYOUT_CHECK naming a file, every report judges what it draws
// against its boxes and the paper, and appends one tab-separated line a finding (report, page,
// band, control, text, what is wrong) to that file when it ends. The pages come out byte for
// byte as without the check; only a band past the paper's edge, which otherwise stops the
// report, is listed and the report goes on. Off, nothing is measured.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/control.h"

namespace qal::report {

enum class LayoutFault : std::uint8_t {
    TextCut,             // ink past the text's box, or a wrapped text short of lines
    CaptionWithoutRoom,  // a check box's caption wider than the room beside the box
    PastPaperEdge,       // a control (or band background) beyond the paper
    TextOverText,        // two texts' ink meets
    RuleThroughText,     // a line or box edge through the middle of a text's ink
    FigureTooWide,       // a figure its picture cannot hold ("###")
    PictureOverText,     // a picture drawn where a text's ink stands
    SlantThroughText,    // a slanted line through a text's ink
    EdgeThroughTop,      // a line or box edge through a text's top or foot (its descenders)
    TextsRunTogether,    // two texts on one baseline with less than a blank between their ink
};

std::string_view fault_text(LayoutFault fault);

struct LayoutFinding {
    std::string report;
    int page = 0;
    std::string band;
    std::string control;
    std::string text;
    LayoutFault fault = LayoutFault::TextCut;
    // The file's line, without its line end.
    std::string line() const;
};

// The file the check appends to; empty when the check is off.
std::string layout_check_file();
// Appends the findings' lines; a new file is its owner's alone (texts hold pay figures).
bool append_findings(const std::string& file, std::span<const LayoutFinding> findings);

// The findings of every report of this process that ended with the check on, since they were
// last cleared, whichever run drove the report.
const std::vector<LayoutFinding>& kept_findings();
void keep_findings(std::span<const LayoutFinding> findings);
void clear_kept_findings();

// Collects what a report draws on a page and judges it; texts and rules meet only when the
// page ends, so the order a page is drawn in does not matter.
class LayoutCheck {
  public:
    explicit LayoutCheck(std::string report) : report_(std::move(report)) {}

    void start_page(int page);
    // A text with its top at y and its reference point at x (by align), clipped to clip; over
    // its box it is cut, or for a check box's caption without room, unless the control may be.
    void text(std::string_view band, const Control& c, std::string_view utf8, Mils x, Mils y,
              const Rect& clip, Align align, LayoutFault past_box = LayoutFault::TextCut);
    void rule(std::string_view band, const Control& c, Mils x1, Mils y1, Mils x2, Mils y2);
    void box_edges(std::string_view band, const Control& c, const Rect& r);
    // A picture where it is drawn on the page.
    void picture(std::string_view band, const Control& c, const Rect& r);
    void add(LayoutFault fault, std::string_view band, std::string_view control, std::string_view text);
    // Judges the page's texts against each other and against its rules.
    void end_page();

    const std::vector<LayoutFinding>& findings() const { return findings_; }

  private:
    struct Ink {
        double left, top, right, bottom;  // the capitals' top, the baseline
        double foot;                      // below the baseline, where descenders end
        double blank;                     // a blank's width in the text's face and size
        std::string band, control, text;
    };
    struct Rule {
        double x1, y1, x2, y2;  // as drawn, from one end to the other
        double half_pen;        // half the line's width
        std::string band, control;
    };
    struct Picture {
        double left, top, right, bottom;
        std::string band, control;
    };
    void judge_rules(const Ink& a);

    std::string report_;
    int page_ = 0;
    std::vector<Ink> inks_;
    std::vector<Rule> rules_;
    std::vector<Picture> pictures_;
    std::vector<LayoutFinding> findings_;
};

}  // namespace qal::report
