#include "platform/report/layout_check.h"

#include <algorithm>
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
    const InkSpan at_zero = inked_span(c.font, utf8, 0);
    const double width = at_zero.empty() ? 0 : FontFaces::width_utf8(face, utf8);
    const double left = align == Align::Right ? x - width : align == Align::Center ? x - width / 2 : x;
    const InkSpan ink{at_zero.left + left, at_zero.right + left};
    if (ink.empty()) return;
    if (!c.may_cut && cut_by(ink, clip.x, clip.right())) add(past_box, band, c.name, utf8);
    const double baseline = y + face.ascent;
    const double l = std::max<double>(ink.left, clip.x), r = std::min<double>(ink.right, clip.right());
    if (l < r)
        inks_.push_back(
            {l, baseline - face.cap_height, r, baseline, std::string(band), c.name, std::string(utf8)});
}

void LayoutCheck::rule(std::string_view band, const Control& c, Mils x1, Mils y1, Mils x2, Mils y2) {
    rules_.push_back({double(std::min(x1, x2)), double(std::min(y1, y2)), double(std::max(x1, x2)),
                      double(std::max(y1, y2)), std::string(band), c.name});
}

void LayoutCheck::box_edges(std::string_view band, const Control& c, const Rect& r) {
    rule(band, c, r.x, r.y, r.right(), r.y);
    rule(band, c, r.x, r.bottom(), r.right(), r.bottom());
    rule(band, c, r.x, r.y, r.x, r.bottom());
    rule(band, c, r.right(), r.y, r.right(), r.bottom());
}

void LayoutCheck::end_page() {
    for (std::size_t i = 0; i < inks_.size(); ++i) {
        const Ink& a = inks_[i];
        for (std::size_t j = i + 1; j < inks_.size(); ++j) {
            const Ink& b = inks_[j];
            if (std::min(a.right, b.right) - std::max(a.left, b.left) > kTouch &&
                std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kTouch)
                add(LayoutFault::TextOverText, joined(a.band, b.band), a.control + " / " + b.control,
                    a.text + " / " + b.text);
        }
        // The middle half of the ink: a rule at a text's edge, or an underline, is no rule through it.
        const double inset = (a.bottom - a.top) / 4;
        const double l = a.left + inset, r = a.right - inset, t = a.top + inset, btm = a.bottom - inset;
        if (!(l < r)) continue;
        for (const Rule& rule : rules_) {
            const bool across = rule.y1 == rule.y2 && rule.y1 > t && rule.y1 < btm &&
                                std::min(rule.x2, r) - std::max(rule.x1, l) > 0;
            const bool down = rule.x1 == rule.x2 && rule.x1 > l && rule.x1 < r &&
                              std::min(rule.y2, btm) - std::max(rule.y1, t) > 0;
            if (across || down)
                add(LayoutFault::RuleThroughText, joined(a.band, rule.band), a.control + " / " + rule.control,
                    a.text);
        }
    }
    inks_.clear();
    rules_.clear();
}

}  // namespace qal::report
