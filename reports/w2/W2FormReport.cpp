#include "reports/w2/W2FormReport.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/report/text_ink.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::reports::w2 {
namespace {

using report::Rect;

// The single-wide form, in thousandths of an inch from the band's top-left corner (the copy's
// left rule stands at 0.5 in). Frames: number, caption, frame; the employee copies have captions of
// their own in each arrangement (condensed, horizontal), and no frame without a caption there.
struct BoxFrame {
    const char* number;
    const char* caption;    // Copy A
    const char* condensed;  // the employee copies, 4-up condensed
    const char* horizontal;
    Rect at;
};
constexpr BoxFrame kFrames[] = {
    {"", "22222", nullptr, nullptr, {500, 500, 1300, 330}},
    {"a", "Employee's social security number", nullptr, nullptr, {1800, 500, 2900, 330}},
    {"a", nullptr, "Social security number", "Employee's social security no.", {500, 500, 4200, 330}},
    {"", "For Official Use Only", "OMB No. 1545-0008", "OMB No. 1545-0008", {4700, 500, 3300, 330}},
    {"b",
     "Employer identification number (EIN)",
     "Employer ID number",
     "Employer identification number (EIN)",
     {500, 830, 4200, 330}},
    {"1",
     "Wages, tips, other compensation",
     "Wages, tips, other comp.",
     "Wages, tips, other comp.",
     {4700, 830, 1700, 330}},
    {"2",
     "Federal income tax withheld",
     "Federal income tax withheld",
     "Federal income tax withheld",
     {6400, 830, 1600, 330}},
    {"c",
     "Employer's name, address, and ZIP code",
     "Employer's name, address, and ZIP code",
     "Employer's name, address and ZIP code",
     {500, 1160, 4200, 990}},
    {"3", "Social security wages", "Social security wages", "Social security wages", {4700, 1160, 1700, 330}},
    {"4",
     "Social security tax withheld",
     "Social security tax withheld",
     "Social security tax withheld",
     {6400, 1160, 1600, 330}},
    {"5",
     "Medicare wages and tips",
     "Medicare wages and tips",
     "Medicare wages and tips",
     {4700, 1490, 1700, 330}},
    {"6", "Medicare tax withheld", "Medicare tax withheld", "Medicare tax withheld", {6400, 1490, 1600, 330}},
    {"7", "Social security tips", "Social security tips", "Social security tips", {4700, 1820, 1700, 330}},
    {"8", "Allocated tips", "Allocated tips", "Allocated tips", {6400, 1820, 1600, 330}},
    {"d", "Control number", "Control number", "Control number", {500, 2150, 4200, 330}},
    {"9", "", "Advance EIC Payment", "Verification code", {4700, 2150, 1700, 330}},
    {"10",
     "Dependent care benefits",
     "Dependent care benefits",
     "Dependent care benefits",
     {6400, 2150, 1600, 330}},
    {"e", "Employee's first name and initial", nullptr, nullptr, {500, 2480, 4200, 1270}},
    {"e",
     nullptr,
     "Employee's name, address, and ZIP code",
     "Employee's name, address and ZIP code",
     {500, 2480, 4200, 1270}},
    {"11", "Nonqualified plans", "Nonqualified plans", "Nonqualified plans", {4700, 2480, 1700, 330}},
    {"12a",
     "See instructions for box 12",
     "Code    See inst. for box 12",
     "See instructions for box 12",
     {6400, 2480, 1600, 330}},
    {"13", "", "", "", {4700, 2810, 1700, 330}},
    {"12b", "", "Code", "", {6400, 2810, 1600, 330}},
    {"14", "Other", "Other", "Other", {4700, 3140, 1700, 610}},
    {"12c", "", "Code", "", {6400, 3140, 1600, 300}},
    {"12d", "", "Code", "", {6400, 3440, 1600, 310}},
    {"f", "Employee's address and ZIP code", nullptr, nullptr, {500, 3300, 4200, 450}},
    {"15",
     "State  Employer's state ID number",
     "State  Employer's state ID number",
     "State  Employer's state I.D. no.",
     {500, 3750, 2150, 1000}},
    {"16",
     "State wages, tips, etc.",
     "State wages, tips, etc.",
     "State wages, tips, etc.",
     {2650, 3750, 1150, 1000}},
    {"17", "State income tax", "State income tax", "State income tax", {3800, 3750, 1100, 1000}},
    {"18",
     "Local wages, tips, etc.",
     "Local wages, tips, etc.",
     "Local wages, tips, etc.",
     {4900, 3750, 1150, 1000}},
    {"19", "Local income tax", "Local income tax", "Local income tax", {6050, 3750, 1150, 1000}},
    {"20", "Locality name", "Locality name", "Locality name", {7200, 3750, 800, 1000}},
};

// Captions that stand apart from their frame's number: box 13's three marks, and on Copy A the
// parts of box e's name.
struct SubCaption {
    const char* text;
    const char* condensed;  // the narrow copy's lines, or null for none there
    bool copy_a_only;
    Rect at;
};
constexpr SubCaption kSubCaptions[] = {
    {"Last name", nullptr, true, {2646, 2495, 1600, 110}},
    {"Suff.", nullptr, true, {4323, 2495, 350, 110}},
    {"Statutory employee", "Statutory\nemployee", false, {4960, 2825, 470, 200}},
    {"Retirement plan", "Retire-\nment\nplan", false, {5470, 2825, 390, 200}},
    {"Third-party sick pay", "Third-\nparty sick\npay", false, {5880, 2825, 510, 200}},
};

// The foot of each drawing: texts at their places, with their size over the caption size, bold.
struct FootText {
    const char* control;
    const char* text;  // null: the tax year
    Rect at;
    int points_over;
    bool bold;
};
constexpr FootText kCopyAFoot[] = {
    {"?FOOTFORM", "Form", {500, 4860, 250, 100}, 1, false},
    {"?FORMW2", "W-2", {760, 4770, 600, 260}, 13, true},
    {"?FOOTTITLE", "Wage and Tax Statement", {1400, 4840, 1500, 150}, 3, true},
    {"?TAXYEAR", nullptr, {3000, 4790, 700, 220}, 9, true},
    {"?TREASURY", "Department of the Treasury -- Internal Revenue Service", {3900, 4790, 2700, 90}, 0, false},
    {"?PRIVACY", "For Privacy Act and Paperwork Reduction", {3900, 4870, 2700, 90}, 0, false},
    {"?PRIVACY:2", "Act Notice, see the separate instructions.", {3900, 4950, 2700, 90}, 0, false},
    {"?VENDORCODE", "0000/1234", {6800, 4770, 1150, 180}, 7, true},
    {"?CATNO", "Cat. No. 10134D", {6800, 4950, 1150, 90}, 0, false},
    {"?COPYCAPTION",
     "Copy A For Social Security Administration -- Send this entire page with",
     {500, 5040, 7500, 90},
     0,
     false},
    {"?COPYCAPTION:2",
     "Form W-3 to the Social Security Administration; photocopies are not acceptable.",
     {500, 5120, 7500, 90},
     0,
     false},
};
constexpr FootText kCondensedFoot[] = {
    {"?FORMW2", "Form W-2 Wage and Tax Statement", {500, 4780, 3700, 200}, 3, true},
    {"?TAXYEAR", nullptr, {4300, 4780, 1200, 200}, 4, true},
    {"?TREASURY", "Dept. of the Treasury -- IRS", {5600, 4800, 2400, 150}, 0, false},
};
constexpr FootText kHorizontalFoot[] = {
    {"?FOOTFORM", "Form", {500, 4800, 300, 200}, 1, false},
    {"?FORMW2", "W-2 Wage and Tax Statement", {850, 4780, 3000, 200}, 3, true},
    {"?TAXYEAR", nullptr, {4000, 4780, 900, 200}, 4, true},
    {"?TREASURY", "Dept. of the Treasury - IRS", {5600, 4800, 2400, 200}, 1, false},
};

// One field: its control, where it stands, how wide it prints and its value.
struct FigureSpec {
    std::string control;
    Rect at;
    bool amount;
    std::function<Value(const W2Record&)> value;
};

// Texts print from their first character: blanks before it would only push it past its box.
Value text_value(std::string_view s) {
    return Value(trim(std::string(s)));
}

std::vector<FigureSpec> figure_specs() {
    std::vector<FigureSpec> f;
    const auto text = [&](std::string control, Rect at, auto member) {
        f.push_back({std::move(control), at, false,
                     [member](const W2Record& r) { return text_value((r.*member).str()); }});
    };
    text("?W2SSN", {2260, 594, 1600, 170}, &W2Record::W2SSN);
    text("?W2FEDTAXID", {677, 928, 2000, 170}, &W2Record::W2FEDTAXID);
    text("?W2COMPANYNAME", {677, 1262, 3950, 170}, &W2Record::W2COMPANYNAME);
    text("?W2COMPANYONE", {677, 1429, 3950, 170}, &W2Record::W2COMPANYONE);
    text("?W2COMPANYTWO", {677, 1596, 3950, 170}, &W2Record::W2COMPANYTWO);
    text("?W2COMPANYTHREE", {677, 1763, 3950, 170}, &W2Record::W2COMPANYTHREE);
    text("?W2CONTROL", {677, 2260, 2500, 170}, &W2Record::W2CONTROL);
    text("?W2FULLNAME", {677, 2598, 3950, 170}, &W2Record::W2FULLNAME);
    text("?W2FIRSTMIDDLE", {677, 2598, 1900, 170}, &W2Record::W2FIRSTMIDDLE);
    text("?W2LASTNOSUFFIX", {2646, 2594, 1650, 170}, &W2Record::W2LASTNOSUFFIX);
    text("?W2SUFFIX", {4323, 2594, 350, 170}, &W2Record::W2SUFFIX);
    text("?W2LINEONE", {677, 3400, 3950, 170}, &W2Record::W2LINEONE);
    text("?W2LINETWO", {677, 3567, 3950, 170}, &W2Record::W2LINETWO);
    text("?W2LINETHREE", {677, 3734 - 160, 3950, 170}, &W2Record::W2LINETHREE);
    // Boxes 1 to 11 at the foot of their frames, right-aligned.
    static constexpr struct {
        int box;
        Mils x, y;
    } kBoxes[] = {{1, 4844, 927},  {2, 6604, 927},   {3, 4844, 1257}, {4, 6604, 1257},
                  {5, 4844, 1587}, {6, 6604, 1587},  {7, 4844, 1917}, {8, 6604, 1917},
                  {9, 4844, 2247}, {10, 6604, 2247}, {11, 4844, 2577}};
    for (const auto& b : kBoxes) {
        const std::size_t n = static_cast<std::size_t>(b.box);
        f.push_back(
            {"?W2BOX" + std::to_string(b.box), {b.x, b.y + 60, 1350, 170}, true, [n](const W2Record& r) {
                 return Value(r.box[n]);
             }});
    }
    static constexpr Mils kBox12Y[] = {2577, 2907, 3237, 3537};
    static constexpr const char* kLetters = "ABCD";
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string letter(1, kLetters[i]);
        f.push_back(
            {"?W2BOX12" + letter + "CODE", {6500, kBox12Y[i] + 60, 400, 170}, false, [i](const W2Record& r) {
                 return text_value(r.box12_code[i].str().substr(0, 3));
             }});
        f.push_back(
            {"?W2BOX12" + letter + "AMT", {6950, kBox12Y[i] + 60, 1000, 170}, true, [i](const W2Record& r) {
                 return Value(r.box12_amount[i]);
             }});
        f.push_back({"?W2BOX14" + letter + "DESC",
                     {4780, 3250 + static_cast<Mils>(i) * 120, 900, 120},
                     false,
                     [i](const W2Record& r) { return text_value(r.box14_desc[i].str()); }});
        f.push_back({"?W2BOX14" + letter + "AMT",
                     {5700, 3250 + static_cast<Mils>(i) * 120, 650, 120},
                     true,
                     [i](const W2Record& r) { return Value(r.box14_amount[i]); }});
    }
    text("?W2BOX13A", {4780, 3000, 150, 130}, &W2Record::W2BOX13A);
    text("?W2BOX13B", {5350, 3000, 150, 130}, &W2Record::W2BOX13B);
    text("?W2BOX13C", {5950, 3000, 150, 130}, &W2Record::W2BOX13C);
    static constexpr Mils kStateY[] = {4104, 4437};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string b = i == 0 ? "" : "B";
        const Mils y = kStateY[i];
        f.push_back({"?W2BOX15STATE" + b, {604, y, 300, 170}, false, [i](const W2Record& r) {
                         return text_value(r.states[i].state.str());
                     }});
        f.push_back({"?W2BOX15ID" + b, {920, y, 1700, 170}, false, [i](const W2Record& r) {
                         return text_value(r.states[i].id.str());
                     }});
        f.push_back({"?W2BOX16" + b, {2680, y, 1080, 170}, true, [i](const W2Record& r) {
                         return Value(r.states[i].wages);
                     }});
        f.push_back({"?W2BOX17" + b, {3830, y, 1040, 170}, true, [i](const W2Record& r) {
                         return Value(r.states[i].tax);
                     }});
        f.push_back({"?W2BOX18" + b, {4930, y, 1080, 170}, true, [i](const W2Record& r) {
                         return Value(r.states[i].local_wages);
                     }});
        f.push_back({"?W2BOX19" + b, {6080, y, 1080, 170}, true, [i](const W2Record& r) {
                         return Value(r.states[i].local_tax);
                     }});
        f.push_back({"?W2BOX20" + b, {7230, y, 760, 170}, false, [i](const W2Record& r) {
                         return text_value(r.states[i].locality.str());
                     }});
    }
    return f;
}

Rect place(const Rect& r, const CopyPlace& at) {
    return {at.x + static_cast<Mils>(std::lround((r.x - 400) * at.sx)),
            at.y + static_cast<Mils>(std::lround(r.y * at.sy)), static_cast<Mils>(std::lround(r.w * at.sx)),
            static_cast<Mils>(std::lround(r.h * at.sy))};
}

}  // namespace

std::string AmountText(const Decimal& d, bool commas) {
    if (d.is_zero()) return {};
    std::string t = clip(left_justify(format(d, "@n-15.2")));
    if (!commas) std::erase(t, ',');
    return t;
}

void AddW2Figures(report::Band& band, const CopyPlace& at, const std::function<const W2Record&()>& current) {
    const report::Font font{"Arial", at.points};
    for (const FigureSpec& s : figure_specs()) {
        const bool split_name =
            s.control == "?W2FIRSTMIDDLE" || s.control == "?W2LASTNOSUFFIX" || s.control == "?W2SUFFIX";
        if ((s.control == "?W2FULLNAME" && !at.full_name) || (split_name && at.full_name) ||
            (s.control == "?W2BOX9" && !at.box9) || (s.control.starts_with("?W2BOX13") && !at.box13))
            continue;
        const auto value = s.value;
        const bool commas = at.commas;
        Rect r = place(s.at, at);
        r.y += at.figure_drop;
        report::Control& c =
            band.field(s.control + at.suffix, r, "", [value, current, amount = s.amount, commas] {
                const Value v = value(current());
                return amount ? Value(AmountText(v.as_decimal(), commas)) : v;
            });
        c.with_font(font);
        if (s.amount) c.aligned(report::Align::Right);
        if (s.control.starts_with("?W2BOX20")) {
            // Box 20 is narrow: a locality's name wraps in the narrow face over the box's rows.
            c.with_font({"Arial Narrow", std::max(5, at.points - 2)});
            c.at.h = static_cast<Mils>(std::lround(320 * at.sy));
            c.wrapped();
        }
    }
}

void AddW2Drawing(report::Band& band, const CopyPlace& at, W2Drawing drawing,
                  const std::function<std::string()>& year) {
    const bool squeezed = at.sx < 0.8 || at.sy < 0.8;
    const int caption_points = squeezed ? 4 : 5;
    const report::Font caption{"Arial", caption_points};
    const report::Font bold{"Arial", caption_points + 1, report::kBlack, report::FONT_BOLD};
    // A narrow copy of full height has room for captions of two lines.
    const Mils caption_height = at.sx < 0.8 && at.sy >= 0.8 ? 190 : 110;
    int n = 0;
    for (const BoxFrame& f : kFrames) {
        const std::string stem = "?FRAME" + std::to_string(++n) + at.suffix;
        const char* text = drawing == W2Drawing::CopyA       ? f.caption
                           : drawing == W2Drawing::Condensed ? f.condensed
                                                             : f.horizontal;
        if (!text) continue;
        const Rect r = place(f.at, at);
        band.box(stem, r, report::kBlack);
        const Mils number_width = *f.number ? static_cast<Mils>(std::lround(250 * at.sx)) : 0;
        if (*f.number)
            band.string(stem + ":NUMBER", {r.x + 20, r.y + 15, number_width, 110}, f.number).with_font(bold);
        const bool big = drawing == W2Drawing::CopyA && n == 1;
        band.string(stem + ":CAPTION",
                    {r.x + 20 + number_width, r.y + 15, r.w - 40 - number_width, big ? 250 : caption_height},
                    text)
            .with_font(big ? report::Font{"Arial", 14, report::kBlack, report::FONT_BOLD} : caption)
            .wrapped();
    }
    n = 0;
    for (const SubCaption& c : kSubCaptions) {
        ++n;
        if (c.copy_a_only && drawing != W2Drawing::CopyA) continue;
        band.string("?SUBCAPTION" + std::to_string(n) + at.suffix, place(c.at, at),
                    drawing == W2Drawing::Condensed ? c.condensed : c.text)
            .with_font(caption)
            .wrapped();
    }
    // The strip under box 12d and box 9 are shaded on the form.
    band.box("?SHADE9" + at.suffix, place({4720, 2300, 1660, 160}, at), report::kNoColor, 0xD8D8D8);
    if (drawing == W2Drawing::CopyA) {
        band.string("?VOID" + at.suffix, place({1250, 560, 300, 110}, at), "Void").with_font(caption);
        band.box("?VOIDBOX" + at.suffix, place({1580, 560, 110, 110}, at), report::kBlack);
        band.string("?OMB" + at.suffix, place({4720, 690, 3200, 110}, at), "OMB No. 1545-0008")
            .with_font(caption);
    }
    const std::span<const FootText> foot = drawing == W2Drawing::CopyA ? std::span<const FootText>(kCopyAFoot)
                                           : drawing == W2Drawing::Condensed
                                               ? std::span<const FootText>(kCondensedFoot)
                                               : std::span<const FootText>(kHorizontalFoot);
    for (const FootText& t : foot) {
        const report::Font font{"Arial", caption_points + t.points_over, report::kBlack,
                                t.bold ? report::FONT_BOLD : report::FONT_REGULAR};
        if (t.text)
            band.string(t.control + at.suffix, place(t.at, at), t.text).with_font(font);
        else
            band.field(t.control + at.suffix, place(t.at, at), "", [year] { return Value(year()); })
                .with_font(font);
    }
}

report::ReportLayout W2FormReport::layout() {
    report::ReportLayout l;
    l.title = procedure();
    l.paper = report::kPaperCustom;
    l.paper_width = paper_width();
    l.paper_height = 11000;
    l.body = {0, 0, paper_width(), 11000};
    l.font = {"Arial", 10};
    add_bands(l);
    return l;
}

std::int64_t W2FormReport::primary_records() {
    return Access_PREmp().Records();
}

void W2FormReport::set_current(const W2Record& r, bool masked) {
    current_ = r;
    if (masked) current_.W2SSN = r.W2SSNMASKED;
    fit_texts(report());
}

// Names and addresses of any length print whole: a text its box cannot hold in the copy's face
// takes a narrower one (box 20 wraps instead).
void W2FormReport::fit_texts(report::Report& r) {
    static const std::vector<FigureSpec> specs = figure_specs();
    for (const FigureSpec& s : specs) {
        if (s.amount) continue;
        const std::string text = s.value(current_).as_text();
        for (const char* suffix : {"", ":2", ":B"})
            if (report::Control* c = r.control(s.control + suffix); c && !c->wrap) {
                const report::Font laid_out = laid_out_fonts_.try_emplace(c->name, c->font).first->second;
                c->font = report::fitting_font(laid_out, text, c->at.w, 4);
            }
    }
}

void W2FormReport::add_spacer_bands(report::ReportLayout& l) {
    l.detail("?SPACE", 125);
    l.detail("?HALFSPACE", 63);
    l.detail("?HALFINCHSPACE", 500);
    report::Band& b = l.detail("?PAGEBREAK", 1);
    b.page_after = true;
}

void W2FormReport::print_spacers(const SpacerBands& s, bool first_of_report) {
    if (s.page_break && !first_of_report) print("?PAGEBREAK");
    for (int i = 0; i < s.space; ++i) print("?SPACE");
    for (int i = 0; i < s.half_space; ++i) print("?HALFSPACE");
}

void DoubleWideW2Report::add_bands(report::ReportLayout& l) {
    const auto record = [this]() -> const W2Record& { return current(); };
    report::Band& b = l.detail("?DETAILBAND", 5000, 14000);
    CopyPlace left = CopyAt(stock_.left_copy, 0, stock_.scale, 1.0, 9, "", true);
    CopyPlace right = CopyAt(stock_.right_copy, 0, stock_.scale, 1.0, 9, ":2", true);
    left.box9 = right.box9 = true;
    left.full_name = stock_.full_name_left;
    right.full_name = !stock_.full_name_left;
    left.box13 = !left.full_name;
    right.box13 = !right.full_name;
    AddW2Figures(b, left, record);
    AddW2Figures(b, right, record);
    add_spacer_bands(l);
}

void DoubleWideW2Report::print_forms() {
    const W2RunData& run = W2Run();
    const bool lower = PrintHeight(PRLIM.JobTo.str()) == "Lower";
    const bool masked = PRLIM.PAIDEARNINGS == 1 && run.COPYSET == "Emp";
    int counter = 0;
    for (const W2Record& r : run.W2Queue) {
        set_current(r, masked);
        if (lower && counter % 2 == 0) print_spacers({1, 0, true}, counter == 0);
        print("?DETAILBAND");
        if ((counter % 2 == 0) == stock_.gap_after_first) print("?HALFINCHSPACE");
        ++counter;
    }
}

}  // namespace qal::reports::w2
