#include "reports/compliance/railroad/Form945A.h"

#include <string>

#include "reports/compliance/railroad/RailroadModule.h"

namespace qal::reports::compliance::railroad {

namespace {

using K = FormKind;
using report::Align;

constexpr Mils kLeft = 650;
constexpr Mils kTop = 500;
constexpr Mils kRowStep3 = 500;  // three rows' height: a row is a sixth of an inch

// A half-year page of the edition: where its two blocks of three months stand.
struct MonthBlock {
    Mils heading_y;
    Mils first_row_y;
    Mils total_y;
};
struct Half {
    MonthBlock blocks[2];
    const char* stems[6];   // day boxes ?JANAMT_n ...
    const char* totals[6];  // ?MODCT1JANTOTAL ...
    const char* letters[6];
};
constexpr Half kHalves[2] = {
    {{{1167, 1344, 4000}, {4156, 4333, 7000}},
     {"?JANAMT_", "?FEBAMT_", "?MARAMT_", "?APRAMT_", "?MAYAMT_", "?JUNAMT_"},
     {"?MODCT1JANTOTAL", "?MODCT1FEBTOTAL", "?MODCT1MARTOTAL", "?MODCT1APRTOTAL", "?MODCT1MAYTOTAL",
      "?MODCT1JUNTOTAL"},
     {"A", "B", "C", "D", "E", "F"}},
    {{{292, 469, 3125}, {3281, 3458, 6125}},
     {"?JULAMT_", "?AUGAMT_", "?SEPAMT_", "?OCTAMT_", "?NOVAMT_", "?DECAMT_"},
     {"?MODCT1JULTOTAL", "?MODCT1AUGTOTAL", "?MODCT1SEPTOTAL", "?MODCT1OCTTOTAL", "?MODCT1NOVTOTAL",
      "?MODCT1DECTOTAL"},
     {"G", "H", "I", "J", "K", "L"}},
};
// Each month's two columns of days (1-16, 17-31), by its place in the block.
constexpr Mils kColumnX[3][2] = {{125, 1208}, {2417, 3604}, {4885, 6188}};

constexpr FormItem kPage1Head[] = {
    {K::Text, {0, 60, 400, 130}, "Form", "", 7},
    {K::Bold, {0, 180, 1100, 280}, "945-A", "", 18},
    {K::Text, {0, 450, 1300, 120}, "(Rev. September 2006)", "", 6},
    {K::Text, {0, 550, 1300, 120}, "Department of the Treasury", "", 6},
    {K::Text, {0, 650, 1300, 120}, "Internal Revenue Service", "", 6},
    {K::Bold, {1500, 150, 4500, 250}, "Annual Record of Federal Tax Liability", "", 13, Align::Center},
    {K::Arrow, {2100, 460, 180, 120}},
    {K::Text, {2350, 450, 3500, 130}, "File with Form 945, CT-1, 944, or Form 944-SS.", "", 7},
    {K::Text, {6200, 60, 1300, 120}, "OMB No. 1545-0029", "", 6, Align::Right},
    {K::Rule, {0, 760, 7500, 0}},
    {K::Text, {365, 790, 4600, 120}, "Name (as shown on Form 945, CT-1, 944, or Form 944-SS)", "", 6},
    {K::Field, {365, 917, 4600, 160}, "?MODCOMPANYNAME", "@s40"},
    {K::Text, {5292, 790, 2200, 120}, "Employer identification number (EIN)", "", 6},
    {K::Field, {5292, 917, 2200, 160}, "?MODEMPLOYERID", "@s20"},
    {K::Rule, {0, 1100, 7500, 0}},
    {K::Text, {0, 10300, 1500, 120}, "Cat. No. 14733M", "", 6},
    {K::Text, {6200, 10300, 300, 120}, "Form", "", 6},
    {K::Bold, {6500, 10280, 500, 150}, "945-A", "", 9},
    {K::Text, {6900, 10300, 600, 120}, "(Rev. 9-2006)", "", 6},
};
constexpr FormItem kPage2Head[] = {
    {K::Text, {0, 60, 2500, 130}, "Form 945-A (Rev. 9-2006)", "", 7},
    {K::Text, {6900, 60, 350, 130}, "Page", "", 7},
    {K::Bold, {7250, 50, 250, 150}, "2", "", 9},
    {K::Rule, {0, 230, 7500, 0}},
    {K::Bold, {100, 6380, 200, 150}, "M", "", 8},
    {K::Text,
     {350, 6380, 5800, 120},
     "Total tax liability for the year (add lines A through L). This should equal line 4 on Form 945 (line "
     "13)",
     "",
     6},
    {K::Text,
     {350, 6500, 5800, 120},
     "on Form CT-1, line 9 on Form 944, or line 7 on Form 944-SS.)   .   .   .   .   .   .   .   .   .   .   "
     ".   .  "
     " .   .   .",
     "",
     6},
    {K::Field, {6188, 6458, 1200, 150}, "?MODCT1TOTALLIABILITY", "@n-15.2b", 0, Align::Right},
    {K::Text, {6200, 10300, 300, 120}, "Form", "", 6},
    {K::Bold, {6500, 10280, 500, 150}, "945-A", "", 9},
    {K::Text, {6900, 10300, 600, 120}, "(Rev. 9-2006)", "", 6},
};

// Where day d of a month's block prints: its column and row.
report::Rect day_box(const MonthBlock& b, int place, int day) {
    const int column = day <= 16 ? 0 : 1;
    const int row = day <= 16 ? day - 1 : day - 17;
    return {kColumnX[place][column], b.first_row_y + row * kRowStep3 / 3, 1000, 150};
}

}  // namespace

Form945A::Form945A(int half) : RailroadFormReport(half == 1 ? "Print945A1" : "Print945A2"), half_(half) {}

void Form945A::add_form(report::ReportLayout& l) {
    report::Band& page = l.detail("?DETAIL", 10950);
    const Half& h = kHalves[half_ - 1];
    if (half_ == 1)
        draw_form(page, kPage1Head, kLeft, kTop);
    else
        draw_form(page, kPage2Head, kLeft, kTop);
    for (int m = 0; m < 6; ++m) {
        const MonthBlock& b = h.blocks[m / 3];
        const int place = m % 3;
        const int month = (half_ - 1) * 6 + m + 1;
        const std::string name = month_name(month);
        page.string("?HEADING" + std::to_string(m),
                    {kLeft + kColumnX[place][0], kTop + b.heading_y, 2200, 150}, name + " Tax Liability")
            .with_font({"Arial", 8, report::kBlack, report::FONT_BOLD});
        for (int d = 1; d <= days_in_list(month); ++d) {
            const report::Rect at = day_box(b, place, d);
            const std::string box = h.stems[m] + std::to_string(d);
            page.box(box + ":BOX", {kLeft + at.x, kTop + at.y - 10, 1050, at.h + 15}, report::kBlack);
            page.string(box + ":DAY", {kLeft + at.x + 10, kTop + at.y, 140, at.h}, std::to_string(d))
                .with_font({"Arial", 6});
            page.field(box, {kLeft + at.x + 150, kTop + at.y, 880, at.h}, "@n-15.2b")
                .with_font({"Arial", 8})
                .aligned(report::Align::Right);
        }
        const Mils total_x = kColumnX[place][1];
        page.string(std::string("?LETTER") + h.letters[m],
                    {kLeft + total_x - 1200, kTop + b.total_y, 150, 150}, h.letters[m])
            .with_font({"Arial", 8, report::kBlack, report::FONT_BOLD});
        page.string(std::string("?LETTER") + h.letters[m] + ":TEXT",
                    {kLeft + total_x - 1030, kTop + b.total_y, 800, 150}, "Total for month")
            .with_font({"Arial", 6});
        page.line(std::string("?ARROW") + h.letters[m],
                  {kLeft + total_x - 200, kTop + b.total_y + 75, 150, 0}, 15);
        page.line(std::string("?ARROW") + h.letters[m] + ":1",
                  {kLeft + total_x - 110, kTop + b.total_y + 15, 60, 60}, 15);
        page.line(std::string("?ARROW") + h.letters[m] + ":2",
                  {kLeft + total_x - 110, kTop + b.total_y + 135, 60, -60}, 15);
        page.field(h.totals[m], {kLeft + total_x, kTop + b.total_y, 1200, 150}, "@n-15.2b")
            .aligned(report::Align::Right);
    }
}

void Form945A::scan() {
    RailroadState& m = RailroadModule();
    pdf_name(half_ == 1 ? "Form 945_1.pdf" : "Form 945_2.pdf");
    const Half& h = kHalves[half_ - 1];
    for (int i = 0; i < 6; ++i) {
        const int month = (half_ - 1) * 6 + i;
        const auto& rows = m.DQ[static_cast<std::size_t>(month)];
        Decimal last;
        for (int d = 0; d < 31; ++d) {
            if (static_cast<std::size_t>(d) < rows.size()) last = rows[static_cast<std::size_t>(d)].AMOUNT;
            days_[i][d] = last;
        }
        for (int d = 1; d <= days_in_list(month + 1); ++d) {
            const Decimal amount = days_[i][d - 1];
            show(h.stems[i] + std::to_string(d), [amount] { return Value(amount); });
        }
        const Decimal total = m.MODCT1MONTHTOTAL[static_cast<std::size_t>(month)];
        show(h.totals[i], [total] { return Value(total); });
    }
    const std::string name = m.MODCOMPANYNAME.clip();
    const std::string ein = m.MODEMPLOYERID.clip();
    const Decimal year_total = m.MODCT1TOTALLIABILITY;
    if (half_ == 1) {
        show("?MODCOMPANYNAME", [name] { return Value(name); });
        show("?MODEMPLOYERID", [ein] { return Value(ein); });
    } else {
        show("?MODCT1TOTALLIABILITY", [year_total] { return Value(year_total); });
    }
    print("?DETAIL");
}

}  // namespace qal::reports::compliance::railroad
