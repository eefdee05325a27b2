#include "platform/report/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "platform/report/font_faces.h"
#include "platform/report/text_ink.h"
#include "platform/runtime/files.h"

namespace qal::report {

namespace {

// Less than this much overlap (in thousandths of an inch) is two texts that touch, not meet.
constexpr double kTouch = 0.5;

std::string one_field(std::string_view s) {
    std::string out(s);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return out;
}

// A lower-case letter's height against a capital's, near enough for the faces reports use.
constexpr double kXHeight = 0.72;

// Whether a text reaches a capital's height: anything but lower-case letters without ascenders,
// blanks and low marks (a lone "x" mark stands no higher than its x-height).
bool tall(std::string_view text) {
    return text.find_first_not_of("acemnorsuvwxzgjpqy .,-") != std::string_view::npos;
}

// Whether a text has letters whose tails reach below the baseline, as far as the face's descent;
// a comma's short tail resting on a line is no stroke through the text.
bool descends(std::string_view text) {
    return text.find_first_of("gjpqy") != std::string_view::npos;
}

std::string joined(const std::string& a, const std::string& b) {
    return a == b ? a : a + " / " + b;
}

std::vector<LayoutFinding>& kept() {
    static std::vector<LayoutFinding> findings;
    return findings;
}
std::mutex& kept_mutex() {
    static std::mutex m;
    return m;
}

}  // namespace

std::string_view fault_text(LayoutFault fault) {
    switch (fault) {
        case LayoutFault::TextCut:
            return "text cut";
        case LayoutFault::CaptionWithoutRoom:
            return "caption without room";
        case LayoutFault::PastPaperEdge:
            return "past the paper's edge";
        case LayoutFault::TextOverText:
            return "text over text";
        case LayoutFault::RuleThroughText:
            return "rule through text";
        case LayoutFault::FigureTooWide:
            return "figure too wide";
        case LayoutFault::PictureOverText:
            return "picture over text";
        case LayoutFault::SlantThroughText:
            return "slanted line through text";
        case LayoutFault::EdgeThroughTop:
            return "edge through a text's top or foot";
        case LayoutFault::TextsRunTogether:
            return "texts run together";
    }
    return "?";
}

std::string LayoutFinding::line() const {
    return one_field(report) + '\t' + std::to_string(page) + '\t' + one_field(band) + '\t' +
           one_field(control) + '\t' + one_field(text) + '\t' + std::string(fault_text(fault));
}

std::string layout_check_file() {
    const char* file = std::getenv("QALPR_LAYOUT_CHECK");
    return file ? std::string(file) : std::string();
}

bool append_findings(const std::string& file, std::span<const LayoutFinding> findings) {
    if (findings.empty()) return true;
    std::string bytes;
    for (const LayoutFinding& f : findings) bytes += f.line() + '\n';
    if (!file_exists(file) && !make_owner_only_file(file).ok()) return false;
    return append_to_file(file, bytes).ok();
}

const std::vector<LayoutFinding>& kept_findings() {
    return kept();
}

void keep_findings(std::span<const LayoutFinding> findings) {
    const std::lock_guard<std::mutex> lock(kept_mutex());
    kept().insert(kept().end(), findings.begin(), findings.end());
}

void clear_kept_findings() {
    const std::lock_guard<std::mutex> lock(kept_mutex());
    kept().clear();
}

void LayoutCheck::start_page(int page) {
    page_ = page;
    inks_.clear();
    rules_.clear();
    pictures_.clear();
}

void LayoutCheck::add(LayoutFault fault, std::string_view band, std::string_view control,
                      std::string_view text) {
    findings_.push_back({report_, page_, std::string(band), std::string(control), std::string(text), fault});
}

void LayoutCheck::text(std::string_view band, const Control& c, std::string_view utf8, Mils x, Mils y,
                       const Rect& clip, Align align, LayoutFault past_box) {
    // Measured as the page file will carry it and the player draw it.
    const FontFace& face = FontFaces::of_this_thread().get(c.font);
    if (!face.face) return;
    const InkSpan ink = placed_ink(c.font, utf8, x, align);
    if (ink.empty()) return;
    if (!c.may_cut && cut_by(ink, clip.x, clip.right())) add(past_box, band, c.name, utf8);
    const double baseline = y + face.ascent;
    const double l = std::max<double>(ink.left, clip.x), r = std::min<double>(ink.right, clip.right());
    if (l < r)
        inks_.push_back({l, baseline - (tall(utf8) ? face.cap_height : face.cap_height * kXHeight), r,
                         baseline, baseline + (descends(utf8) ? face.descent : 0.0), blank_width(c.font),
                         std::string(band), c.name, std::string(utf8)});
}

void LayoutCheck::rule(std::string_view band, const Control& c, Mils x1, Mils y1, Mils x2, Mils y2) {
    rules_.push_back(
        {double(x1), double(y1), double(x2), double(y2), c.line_width / 2.0, std::string(band), c.name});
}

void LayoutCheck::picture(std::string_view band, const Control& c, const Rect& r) {
    if (r.w > 0 && r.h > 0)
        pictures_.push_back(
            {double(r.x), double(r.y), double(r.right()), double(r.bottom()), std::string(band), c.name});
}

void LayoutCheck::box_edges(std::string_view band, const Control& c, const Rect& r) {
    rule(band, c, r.x, r.y, r.right(), r.y);
    rule(band, c, r.x, r.bottom(), r.right(), r.bottom());
    rule(band, c, r.x, r.y, r.x, r.bottom());
    rule(band, c, r.right(), r.y, r.right(), r.bottom());
}

namespace {

// Whether the segment from (x1, y1) to (x2, y2) passes through the open rectangle: the segment
// clipped to it, one side at a time, leaves a piece of some length.
bool crosses(double x1, double y1, double x2, double y2, double l, double t, double r, double b) {
    double from = 0, to = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - l, r - x1, y1 - t, b - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] <= 0) return false;
            continue;
        }
        const double at = q[k] / p[k];
        if (p[k] < 0)
            from = std::max(from, at);
        else
            to = std::min(to, at);
    }
    return to - from > 1e-9;
}

}  // namespace

void LayoutCheck::judge_rules(const Ink& a) {
    // The middle half of the ink: a rule at a text's edge, or an underline, is no rule through it.
    const double inset = (a.bottom - a.top) / 4;
    const double l = a.left + inset, r = a.right - inset, t = a.top + inset, btm = a.bottom - inset;
    if (!(l < r)) return;
    for (const Rule& rule : rules_) {
        const double x1 = std::min(rule.x1, rule.x2), x2 = std::max(rule.x1, rule.x2);
        const double y1 = std::min(rule.y1, rule.y2), y2 = std::max(rule.y1, rule.y2);
        const bool level = y1 == y2, upright = x1 == x2;
        const bool meets_across = level && std::min(x2, r) - std::max(x1, l) > 0;
        const bool across = meets_across && y1 > t && y1 < btm;
        const bool down = upright && x1 > l && x1 < r && std::min(y2, btm) - std::max(y1, t) > 0;
        // Through the capitals' upper quarter, the line's pen reaching their top so that the
        // letters hang from it; or through their lower quarter or the descenders, as a box's top
        // edge drawn under a caption that runs on to a second line. A rule clear of the
        // descenders is an underline.
        const bool top = meets_across && ((y1 + rule.half_pen > a.top - kTouch && y1 <= t) ||
                                          (y1 >= btm && y1 - rule.half_pen < a.foot - kTouch));
        const bool slant = !level && !upright && crosses(rule.x1, rule.y1, rule.x2, rule.y2, l, t, r, btm);
        const auto found = [&](LayoutFault fault) {
            add(fault, joined(a.band, rule.band), a.control + " / " + rule.control, a.text);
        };
        if (across || down)
            found(LayoutFault::RuleThroughText);
        else if (top)
            found(LayoutFault::EdgeThroughTop);
        else if (slant)
            found(LayoutFault::SlantThroughText);
    }
}

namespace {

// A footnote's mark ("38.500*") stands against what it marks.
bool footnote_mark(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string_view::npos && text.find_first_not_of("* ", first) == std::string_view::npos;
}

// Two texts on one line read as one ("5.40OH") unless a blank of the smaller face stands between
// their ink: on one baseline, or a small text standing within a larger one's height. Ink that
// meets is text over text instead.
template <class Ink>
bool run_together(const Ink& a, const Ink& b) {
    if (footnote_mark(a.text) || footnote_mark(b.text)) return false;
    const double height = std::min(a.bottom - a.top, b.bottom - b.top);
    const double shared = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    if (std::abs(a.bottom - b.bottom) > height / 4 && shared < height / 2) return false;
    const double gap = std::max(a.left, b.left) - std::min(a.right, b.right);
    return gap >= -kTouch && gap < std::min(a.blank, b.blank);
}

}  // namespace

void LayoutCheck::end_page() {
    for (std::size_t i = 0; i < inks_.size(); ++i) {
        const Ink& a = inks_[i];
        for (std::size_t j = i + 1; j < inks_.size(); ++j) {
            const Ink& b = inks_[j];
            if (std::min(a.right, b.right) - std::max(a.left, b.left) > kTouch &&
                std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kTouch)
                add(LayoutFault::TextOverText, joined(a.band, b.band), a.control + " / " + b.control,
                    a.text + " / " + b.text);
            else if (run_together(a, b))
                add(LayoutFault::TextsRunTogether, joined(a.band, b.band), a.control + " / " + b.control,
                    a.text + " / " + b.text);
        }
        judge_rules(a);
        for (const Picture& p : pictures_)
            if (std::min(a.right, p.right) - std::max(a.left, p.left) > kTouch &&
                std::min(a.bottom, p.bottom) - std::max(a.top, p.top) > kTouch)
                add(LayoutFault::PictureOverText, joined(a.band, p.band), a.control + " / " + p.control,
                    a.text);
    }
    inks_.clear();
    rules_.clear();
    pictures_.clear();
}

}  // namespace qal::report
