#include "reports/w2/W2FormReport.h"

#include <cmath>
#include <string>

#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/picture.h"

namespace qal::w2 {
namespace {

using report::Rect;

// The single-wide form, in thousandths of an inch from the band's top-left corner (the copy's
// left rule stands at 0.5 in). Frames: number, caption, frame.
struct BoxFrame {
    const char* number;
    const char* caption;
    Rect at;
};
constexpr BoxFrame kFrames[] = {
    {"", "22222", {500, 500, 1300, 330}},
    {"a", "Employee's social security number", {1800, 500, 2900, 330}},
    {"", "For Official Use Only", {4700, 500, 3300, 330}},
    {"b", "Employer identification number (EIN)", {500, 830, 4200, 330}},
    {"1", "Wages, tips, other compensation", {4700, 830, 1700, 330}},
    {"2", "Federal income tax withheld", {6400, 830, 1600, 330}},
    {"c", "Employer's name, address, and ZIP code", {500, 1160, 4200, 990}},
    {"3", "Social security wages", {4700, 1160, 1700, 330}},
    {"4", "Social security tax withheld", {6400, 1160, 1600, 330}},
    {"5", "Medicare wages and tips", {4700, 1490, 1700, 330}},
    {"6", "Medicare tax withheld", {6400, 1490, 1600, 330}},
    {"7", "Social security tips", {4700, 1820, 1700, 330}},
    {"8", "Allocated tips", {6400, 1820, 1600, 330}},
    {"d", "Control number", {500, 2150, 4200, 330}},
    {"9", "", {4700, 2150, 1700, 330}},
    {"10", "Dependent care benefits", {6400, 2150, 1600, 330}},
    {"e",
     "Employee's first name and initial      Last name                         Suff.",
     {500, 2480, 4200, 1270}},
    {"11", "Nonqualified plans", {4700, 2480, 1700, 330}},
    {"12a", "See instructions for box 12", {6400, 2480, 1600, 330}},
    {"13", "Statutory employee   Retirement plan   Third-party sick pay", {4700, 2810, 1700, 330}},
    {"12b", "", {6400, 2810, 1600, 330}},
    {"14", "Other", {4700, 3140, 1700, 610}},
    {"12c", "", {6400, 3140, 1600, 300}},
    {"12d", "", {6400, 3440, 1600, 310}},
    {"f", "Employee's address and ZIP code", {500, 3300, 4200, 450}},
    {"15", "State  Employer's state ID number", {500, 3750, 2150, 1000}},
    {"16", "State wages, tips, etc.", {2650, 3750, 1150, 1000}},
    {"17", "State income tax", {3800, 3750, 1100, 1000}},
    {"18", "Local wages, tips, etc.", {4900, 3750, 1150, 1000}},
    {"19", "Local income tax", {6050, 3750, 1150, 1000}},
    {"20", "Locality name", {7200, 3750, 800, 1000}},
};

// One field: its control, where it stands, how wide it prints and its value.
struct FigureSpec {
    std::string control;
    Rect at;
    bool amount;
    std::function<Value(const W2Record&)> value;
};

Value text_value(std::string_view s) {
    return Value(clip(std::string(s)));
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
        const auto value = s.value;
        const bool commas = at.commas;
        report::Control& c = band.field(s.control + at.suffix, place(s.at, at), "",
                                        [value, current, amount = s.amount, commas] {
                                            const Value v = value(current());
                                            return amount ? Value(AmountText(v.as_decimal(), commas)) : v;
                                        });
        c.with_font(font);
        if (s.amount) c.aligned(report::Align::Right);
    }
}

void AddW2Drawing(report::Band& band, const CopyPlace& at, std::string_view copy_caption,
                  const std::function<std::string()>& year) {
    const int caption_points = at.sx < 0.8 ? 4 : 5;
    const report::Font caption{"Arial", caption_points};
    const report::Font bold{"Arial", caption_points + 1, report::kBlack, report::FONT_BOLD};
    int n = 0;
    for (const BoxFrame& f : kFrames) {
        const std::string stem = "?FRAME" + std::to_string(++n) + at.suffix;
        const Rect r = place(f.at, at);
        band.box(stem, r, report::kBlack);
        const Mils number_width = static_cast<Mils>(std::lround(250 * at.sx));
        if (*f.number)
            band.string(stem + ":NUMBER", {r.x + 20, r.y + 15, number_width, 110}, f.number).with_font(bold);
        band.string(stem + ":CAPTION",
                    {r.x + 20 + (*f.number ? number_width : 0), r.y + 15, r.w - 40 - number_width, 110},
                    f.caption)
            .with_font(std::string_view(f.number).empty() && n == 1
                           ? report::Font{"Arial", 12, report::kBlack, report::FONT_BOLD}
                           : caption);
    }
    // The strip under box 12d and box 9 are shaded on the form.
    band.box("?SHADE9" + at.suffix, place({4720, 2300, 1660, 160}, at), report::kNoColor, 0xD8D8D8);
    const Rect foot = place({500, 4780, 7500, 200}, at);
    band.string("?FORMW2" + at.suffix, {foot.x, foot.y, foot.w / 3, foot.h},
                "Form W-2 Wage and Tax Statement")
        .with_font({"Arial", caption_points + 3, report::kBlack, report::FONT_BOLD});
    band.field("?TAXYEAR" + at.suffix, {foot.x + foot.w / 3, foot.y, foot.w / 6, foot.h}, "",
               [year] { return Value(year()); })
        .with_font({"Arial", caption_points + 4, report::kBlack, report::FONT_BOLD});
    band.string("?COPYCAPTION" + at.suffix, {foot.x + foot.w / 2, foot.y, foot.w / 2, foot.h}, copy_caption)
        .with_font(caption);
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
    AddW2Figures(b, CopyAt(stock_.left_copy, 0, 0.72, 1.0, 9, "", true), record);
    AddW2Figures(b, CopyAt(stock_.right_copy, 0, 0.72, 1.0, 9, ":2", true), record);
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

}  // namespace qal::w2
