// Form CT-1, page 2: Part II, the monthly summary of a monthly schedule depositor, from the
// set-up's quarter lists (never the month totals of the daily lists).
#include <string>

#include "core/ProcedureRegistration.h"
#include "reports/compliance/railroad/RailroadFormReport.h"
#include "reports/compliance/railroad/RailroadModule.h"

namespace qal::reports::compliance::railroad {

namespace {

using K = FormKind;
using report::Align;

constexpr Mils kLeft = 646;
constexpr Mils kTop = 500;
constexpr Mils kQuarterX[4] = {1906, 3313, 4719, 6094};
constexpr Mils kMonthY[3] = {2865, 3708, 4552};
constexpr Mils kQuarterTotalY = 4938;

constexpr FormItem kCt1Page2[] = {
    {K::Text, {0, 60, 700, 130}, "Form CT-1", "", 7},
    {K::Text, {700, 60, 80, 130}, "(", "", 7},
    {K::Field, {760, 60, 330, 130}, "?MODYEAR:HEAD", "@n_4"},
    {K::Text, {1090, 60, 80, 130}, ")", "", 7},
    {K::Text, {6900, 60, 350, 130}, "Page", "", 7},
    {K::Bold, {7250, 50, 250, 150}, "2", "", 9},
    {K::Rule, {0, 230, 7500, 0}},
    {K::Shade, {0, 280, 600, 180}},
    {K::Bold, {40, 290, 560, 160}, "Part II", "", 8},
    {K::Bold, {700, 290, 5000, 160}, "Record of Railroad Retirement Tax Liability", "", 8},
    // The instructions, in two columns, word for word.
    {K::Text, {0, 520, 3650, 130}, "Complete the Monthly Summary of Railroad Retirement Tax", "", 7},
    {K::Text,
     {0, 640, 3650, 130},
     "Liability below only if you were a monthly schedule depositor for",
     "",
     7},
    {K::Text,
     {0, 760, 3650, 130},
     "the entire year. Enter your Tier I and Tier II tax liability on the",
     "",
     7},
    {K::Text, {0, 880, 3650, 130}, "lines provided for each month.", "", 7},
    {K::Text, {0, 1040, 3650, 130}, "If you were a semiweekly schedule depositor during any part", "", 7},
    {K::Text, {0, 1160, 3650, 130}, "of the year or you accumulated $100,000 or more on any day", "", 7},
    {K::Text, {0, 1280, 3650, 130}, "during a deposit period, you must complete Form 945-A, Annual", "", 7},
    {K::Text, {0, 1400, 3650, 130}, "Record of Federal Tax Liability. Do not complete the monthly", "", 7},
    {K::Text, {0, 1520, 3650, 130}, "summary below.", "", 7},
    {K::Text, {3850, 520, 3650, 130}, "On Form 945-A for each payday, enter the sum of your", "", 7},
    {K::Text, {3850, 640, 3650, 130}, "employee and employer Tier I and Tier II taxes on the", "", 7},
    {K::Text, {3850, 760, 3650, 130}, "appropriate line.", "", 7},
    {K::Text,
     {3850, 920, 3650, 130},
     "Your total tax liability for the year (line V below or line M on",
     "",
     7},
    {K::Text,
     {3850, 1040, 3650, 130},
     "Form 945-A) should equal your total taxes for the year (line 15,",
     "",
     7},
    {K::Text,
     {3850, 1160, 3650, 130},
     "Form CT-1). Otherwise, you may be charged a failure-to-deposit",
     "",
     7},
    {K::Text, {3850, 1280, 3650, 130}, "penalty.", "", 7},
    {K::Text,
     {3850, 1440, 3650, 130},
     "Note. See the instructions for the deposit rules for railroad",
     "",
     7},
    {K::Text, {3850, 1560, 3650, 130}, "retirement taxes.", "", 7},
    // The monthly summary grid.
    {K::Shade, {0, 1800, 7500, 200}},
    {K::Bold, {100, 1820, 7300, 160}, "Monthly Summary of Railroad Retirement Tax Liability", "", 8},
    {K::Text,
     {100, 2020, 7300, 130},
     "Complete if Part I, line 15, is $2,500 or more and you were a monthly schedule depositor.",
     "",
     7},
    {K::Box, {0, 2200, 7500, 3300}},
    {K::Text, {100, 2260, 1700, 130}, "Date compensation paid:", "", 7},
    {K::Bold, {1906, 2260, 1300, 130}, "First Quarter", "", 7, Align::Center},
    {K::Bold, {3313, 2260, 1300, 130}, "Second Quarter", "", 7, Align::Center},
    {K::Bold, {4719, 2260, 1300, 130}, "Third Quarter", "", 7, Align::Center},
    {K::Bold, {6094, 2260, 1300, 130}, "Fourth Quarter", "", 7, Align::Center},
    {K::Rule, {0, 2420, 7500, 0}},
    // The quarters' columns end above line V, which runs across them to the year's total.
    {K::Rule, {1850, 2200, 0, 2980}},
    {K::Rule, {3260, 2200, 0, 2980}},
    {K::Rule, {4660, 2200, 0, 2980}},
    {K::Rule, {6040, 2200, 0, 3300}},
    {K::Text, {100, 2460, 1700, 130}, "First month of quarter:", "", 7},
    {K::Text, {1906, 2460, 1300, 130}, "January", "", 7, Align::Center},
    {K::Text, {3313, 2460, 1300, 130}, "April", "", 7, Align::Center},
    {K::Text, {4719, 2460, 1300, 130}, "July", "", 7, Align::Center},
    {K::Text, {6094, 2460, 1300, 130}, "October", "", 7, Align::Center},
    {K::Text, {100, 2660, 1700, 130}, "Tier I and Tier II taxes", "", 7},
    {K::Bold, {100, 2865, 1700, 130}, "I  First month liability", "", 7},
    {K::Rule, {0, 3100, 7500, 0}},
    {K::Text, {100, 3300, 1700, 130}, "Second month of quarter:", "", 7},
    {K::Text, {1906, 3300, 1300, 130}, "February", "", 7, Align::Center},
    {K::Text, {3313, 3300, 1300, 130}, "May", "", 7, Align::Center},
    {K::Text, {4719, 3300, 1300, 130}, "August", "", 7, Align::Center},
    {K::Text, {6094, 3300, 1300, 130}, "November", "", 7, Align::Center},
    {K::Text, {100, 3500, 1700, 130}, "Tier I and Tier II taxes", "", 7},
    {K::Bold, {100, 3708, 1700, 130}, "II  Second month liability", "", 7},
    {K::Rule, {0, 3940, 7500, 0}},
    {K::Text, {100, 4140, 1700, 130}, "Third month of quarter:", "", 7},
    {K::Text, {1906, 4140, 1300, 130}, "March", "", 7, Align::Center},
    {K::Text, {3313, 4140, 1300, 130}, "June", "", 7, Align::Center},
    {K::Text, {4719, 4140, 1300, 130}, "September", "", 7, Align::Center},
    {K::Text, {6094, 4140, 1300, 130}, "December", "", 7, Align::Center},
    {K::Text, {100, 4340, 1700, 130}, "Tier I and Tier II taxes", "", 7},
    {K::Bold, {100, 4552, 1700, 130}, "III  Third month liability", "", 7},
    {K::Rule, {0, 4780, 7500, 0}},
    {K::Bold, {100, 4860, 1700, 130}, "IV  Total for quarter, add", "", 7},
    {K::Bold, {100, 4980, 1700, 130}, "lines I, II, and III.", "", 7},
    {K::Rule, {0, 5180, 7500, 0}},
    {K::Bold,
     {100, 5292, 5900, 130},
     "V  Total railroad retirement tax liability for the year. This should equal Part I, line 15   .   .   . "
     "  .   .",
     "",
     7},
    {K::Field, {6094, 5292, 1300, 150}, "?MODCT1TOTALLIABILITY", "@n-15.2", 0, Align::Right},
    {K::Text, {6300, 10150, 300, 130}, "Form", "", 6},
    {K::Bold, {6600, 10130, 400, 150}, "CT-1", "", 9},
    {K::Text, {7000, 10150, 80, 130}, "(", "", 7},
    {K::Field, {7060, 10150, 330, 130}, "?MODYEAR:FOOT", "@n_4"},
    {K::Text, {7400, 10150, 80, 130}, ")", "", 7},
};

// The month amounts' controls by quarter and month of the quarter.
constexpr const char* kMonthAmounts[4][3] = {{"?JANAMOUNT", "?FEBAMOUNT", "?MARAMOUNT"},
                                             {"?APRAMOUNT", "?MAYAMOUNT", "?JUNAMOUNT"},
                                             {"?JULAMOUNT", "?AUGAMOUNT", "?SEPAMOUNT"},
                                             {"?OCTAMOUNT", "?NOVAMOUNT", "?DECAMOUNT"}};

}  // namespace

class PrintCT1_2 final : public RailroadFormReport {
  public:
    PrintCT1_2() : RailroadFormReport("PrintCT1_2") {}

  protected:
    bool after_definitions() const override { return true; }

    void add_form(report::ReportLayout& l) override {
        report::Band& page = l.detail("?DETAIL", 10800);
        draw_form(page, kCt1Page2, kLeft, kTop);
        for (int q = 0; q < 4; ++q) {
            for (int n = 0; n < 3; ++n)
                page.field(kMonthAmounts[q][n], {kLeft + kQuarterX[q], kTop + kMonthY[n], 1300, 150},
                           "@n-15.2")
                    .aligned(report::Align::Right);
            page.field("?MODCT1Q" + std::to_string(q + 1) + "TOTAL",
                       {kLeft + kQuarterX[q], kTop + kQuarterTotalY, 1300, 150}, "@n-15.2")
                .aligned(report::Align::Right);
        }
    }

    void scan() override {
        RailroadState& m = RailroadModule();
        pdf_name("Form CT-1(2).pdf");
        for (int q = 0; q < 4; ++q) {
            for (int n = 0; n < 3; ++n) {
                const auto& rows = m.MQ[static_cast<std::size_t>(q)];
                months_[q][n] = static_cast<std::size_t>(n) < rows.size()
                                    ? rows[static_cast<std::size_t>(n)].AMOUNT.value()
                                    : Decimal{};
                const Decimal amount = months_[q][n];
                show(kMonthAmounts[q][n], [amount] { return Value(amount); });
            }
            const Decimal total = m.MODCT1QTOTAL[static_cast<std::size_t>(q)];
            show("?MODCT1Q" + std::to_string(q + 1) + "TOTAL", [total] { return Value(total); });
        }
        const Decimal year_total = m.MODCT1TOTALLIABILITY;
        show("?MODCT1TOTALLIABILITY", [year_total] { return Value(year_total); });
        const Value year(static_cast<long long>(m.MODYEAR));
        for (const char* c : {"?MODYEAR:HEAD", "?MODYEAR:FOOT"}) show(c, [year] { return year; });
        print("?DETAIL");
    }

  private:
    Decimal months_[4][3];
};

QALPR_WINDOW(PrintCT1_2, Report);

}  // namespace qal::reports::compliance::railroad
