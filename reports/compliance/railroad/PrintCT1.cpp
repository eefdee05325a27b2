// Form CT-1, page 1, drawn whole on plain paper from the CT-1 set-up's figures: identification,
// Part I lines 1-18 of the current edition (the Additional Medicare Tax withholding on lines 6 and
// 12), the depositor notes, the third-party designee and the signature blocks.
#include <string>

#include "core/ProcedureRegistration.h"
#include "reports/compliance/railroad/RailroadFormReport.h"
#include "reports/compliance/railroad/RailroadModule.h"

namespace qal::reports::compliance::railroad {

namespace {

using K = FormKind;
using report::Align;

// The form area's top left on the page; the edition's positions are within it.
constexpr Mils kLeft = 646;
constexpr Mils kTop = 500;
constexpr Mils kCompX = 4156;
constexpr Mils kRateX = 5323;
constexpr Mils kTaxX = 6188;

constexpr const char* kAmount = "@n-15.2b";

// Two label rows: what each Additional Medicare line moves the lines below it down by.
constexpr Mils kTwoRows = 333;

// Form CT-1 (Cat. No. 16006S), page 1, to the label of line 5.
constexpr FormItem kCt1Page1[] = {
    {K::Text, {0, 80, 400, 150}, "Form", "", 7},
    {K::Bold, {0, 200, 1000, 300}, "CT-1", "", 20},
    {K::Bold, {1300, 80, 4600, 250}, "Employer’s Annual Railroad Retirement Tax Return", "", 12},
    {K::Text, {1300, 420, 4600, 150}, "See the separate instructions.", "", 7, Align::Center},
    {K::Text, {0, 520, 1300, 120}, "Department of the Treasury", "", 6},
    {K::Text, {0, 630, 1300, 120}, "Internal Revenue Service", "", 6},
    {K::Text, {6200, 60, 1300, 120}, "OMB No. 1545-0001", "", 6, Align::Right},
    {K::Field, {6500, 200, 1000, 300}, "?MODYEAR:TOP", "@n_4", 0, Align::Right},
    {K::Rule, {0, 780, 7500, 0}},
    // Identification block.
    {K::Text, {0, 900, 600, 130}, "Please", "", 7},
    {K::Text, {0, 1030, 600, 130}, "type or", "", 7},
    {K::Text, {0, 1160, 600, 130}, "print.", "", 7},
    {K::Box, {650, 800, 6850, 1050}},
    {K::Rule, {650, 1150, 6850, 0}},
    {K::Rule, {650, 1500, 6850, 0}},
    {K::Rule, {4450, 800, 0, 1050}},
    {K::Text, {700, 810, 3600, 120}, "Name", "", 6},
    {K::Field, {700, 960, 3700, 170}, "?MODCOMPANYNAME", "@s40"},
    {K::Text, {4500, 810, 2900, 120}, "Employer identification number (EIN)", "", 6},
    {K::Field, {4500, 960, 2900, 170}, "?MODEMPLOYERID", "@s20"},
    {K::Text, {700, 1160, 3600, 120}, "Address (number and street)", "", 6},
    {K::Field, {700, 1310, 3700, 170}, "?MODADDRESS", "@s50"},
    {K::Text, {4500, 1160, 2900, 120}, "RRB number", "", 6},
    {K::Field, {4500, 1310, 2900, 170}, "?MODRRBNUMBER", "@s20"},
    {K::Text, {700, 1510, 3600, 120}, "City, state and ZIP code", "", 6},
    {K::Field, {700, 1660, 3700, 170}, "?MODCITYSTATEZIP", "@s50"},
    {K::Text, {4500, 1510, 1200, 120}, "Calendar Year", "", 6},
    {K::Field, {4500, 1660, 800, 170}, "?MODYEAR", "@n_4"},
    {K::Text, {5900, 1510, 900, 120}, "If", "", 6},
    {K::Text, {5900, 1620, 900, 120}, "final return,", "", 6},
    {K::Text, {5900, 1730, 900, 120}, "check here.", "", 6},
    {K::Arrow, {6800, 1650, 250, 120}},
    {K::Box, {7150, 1620, 180, 180}},
    {K::Field, {7150, 1630, 180, 160}, "?MODFINALRETURN", "@s1", 0, Align::Center},
    // Part I.
    {K::Shade, {0, 2380, 600, 180}},
    {K::Bold, {40, 2390, 560, 160}, "Part I", "", 8},
    {K::Bold, {700, 2390, 3000, 160}, "Railroad Retirement Taxes.", "", 8},
    {K::Text,
     {0, 2580, 4000, 130},
     "On lines 1-12 below, enter the amount of compensation for each tax.  Then,",
     "",
     7},
    {K::Text, {0, 2700, 4000, 130}, "multiply it by the rate shown and enter the tax.", "", 7},
    {K::Bold, {kCompX, 2700, 1000, 130}, "Compensation", "", 7, Align::Center},
    {K::Bold, {kRateX, 2700, 700, 130}, "Rate", "", 7, Align::Center},
    {K::Bold, {kTaxX, 2700, 1080, 130}, "Tax", "", 7, Align::Center},
    {K::Rule, {0, 2860, 7500, 0}},
    // Line labels, over one or two rows; each ends on its figures' row.
    {K::Text, {250, 2896, 3700, 130}, "Tier I Employer Tax--Compensation (other than tips and sick", "", 7},
    {K::Text, {250, 3063, 700, 130}, "pay) paid in", "", 7},
    {K::Text, {250, 3239, 3700, 130}, "Tier I Employer Medicare Tax--Compensation (other than tips", "", 7},
    {K::Text, {250, 3406, 1200, 130}, "and sick pay) paid in", "", 7},
    {K::Text, {250, 3573, 3300, 130}, "Tier II Employer Tax--Compensation (other than tips) paid in", "", 7},
    {K::Text, {250, 3739, 3700, 130}, "Tier I Employee Tax--Compensation (other than sick pay) paid", "", 7},
    {K::Text, {250, 3906, 300, 130}, "in", "", 7},
    {K::Text, {250, 4083, 3700, 130}, "Tier I Employee Medicare Tax--Compensation (other than sick", "", 7},
    {K::Text, {250, 4250, 700, 130}, "pay) paid in", "", 7},
    {K::Text, {1450, 4250, 1700, 130}, "(for tips, see instructions)", "", 7},
};

// Line 6, between the Medicare and the Tier II employee taxes.
constexpr FormItem kCt1Line6[] = {
    {K::Text, {250, 4416, 3700, 130}, "Tier I Employee Additional Medicare Tax withholding--", "", 7},
    {K::Text, {250, 4583, 2700, 130}, "Compensation (other than sick pay) paid in", "", 7},
};

// Lines 7-11, drawn a line's two rows down.
constexpr FormItem kCt1Lines7To11[] = {
    {K::Text,
     {250, 4416, 3700, 130},
     "Tier II Employee Tax--Compensation (for tips, see instructions)",
     "",
     7},
    {K::Text, {250, 4583, 500, 130}, "paid in", "", 7},
    {K::Text, {250, 4750, 2400, 130}, "Tier I Employer Tax--Sick pay paid in", "", 7},
    {K::Text, {250, 4917, 2600, 130}, "Tier I Employer Medicare Tax--Sick pay paid in", "", 7},
    {K::Text, {250, 5083, 2400, 130}, "Tier I Employee Tax--Sick pay paid in", "", 7},
    {K::Text, {250, 5250, 2600, 130}, "Tier I Employee Medicare Tax--Sick pay paid in", "", 7},
};

// Line 12, the sick pay's Additional Medicare Tax withholding, below line 11.
constexpr FormItem kCt1Line12[] = {
    {K::Text, {250, 5417, 3700, 130}, "Tier I Employee Additional Medicare Tax withholding--", "", 7},
    {K::Text, {250, 5584, 1100, 130}, "Sick pay paid in", "", 7},
};

// Lines 13-18 and the rest of the page, drawn the two lines' rows down.
constexpr FormItem kCt1Totals[] = {
    // Totals.
    {K::Text, {250, 5417, 4000, 130}, "Total tax based on compensation (add lines 1 through 12)", "", 7},
    {K::Field, {kTaxX, 5417, 1080, 150}, "?MODCT1LINE11", kAmount, 0, Align::Right},
    {K::Text,
     {250, 5584, 5800, 130},
     "Adjustments to employer and employee railroad retirement taxes based on compensation. See",
     "",
     7},
    {K::Text, {250, 5750, 5800, 130}, "the instructions for line 14 and attach required statements.", "", 7},
    // The parts of line 14: each figure stands on a rule of its own after its caption.
    {K::Text, {250, 5917, 550, 130}, "Sick Pay $", "", 7},
    {K::Field, {800, 5900, 850, 150}, "?MODCT1LINE12SICK", "@n-13.2b", 0, Align::Right},
    {K::Rule, {800, 6040, 850, 0}},
    {K::Text, {1750, 5917, 150, 130}, "+", "", 7},
    {K::Text, {1950, 5917, 1000, 130}, "Fractions of Cents $", "", 7},
    {K::Field, {2950, 5900, 850, 150}, "?MODCT1LINE12FRACTIONS", "@n-13.2b", 0, Align::Right},
    {K::Rule, {2950, 6040, 850, 0}},
    {K::Text, {3900, 5917, 150, 130}, "+", "", 7},
    {K::Text, {4100, 5917, 400, 130}, "Other $", "", 7},
    {K::Field, {4500, 5900, 850, 150}, "?MODCT1LINE12OTHER", "@n-13.2b", 0, Align::Right},
    {K::Rule, {4500, 6040, 850, 0}},
    {K::Text, {5450, 5917, 150, 130}, "=", "", 7},
    {K::Field, {kTaxX, 5917, 1080, 150}, "?MODCT1LINE12TOTAL", kAmount, 0, Align::Right},
    {K::Text, {250, 6083, 3100, 130}, "Total railroad retirement taxes based on compensation", "", 7},
    {K::Text, {3400, 6083, 1700, 130}, "(line 13 adjusted by line 14)", "", 7},
    {K::Field, {kTaxX, 6083, 1080, 150}, "?MODCT1LINE13", kAmount, 0, Align::Right},
    {K::Text,
     {250, 6250, 5800, 130},
     "Total railroad retirement tax deposits (from your records) for the year, including overpayment",
     "",
     7},
    {K::Text, {250, 6417, 2000, 130}, "applied from the prior year", "", 7},
    {K::Field, {kTaxX, 6417, 1080, 150}, "?MODCT1TOTALLIABILITY", kAmount, 0, Align::Right},
    {K::Bold, {250, 6583, 700, 130}, "Balance due", "", 7},
    {K::Text, {950, 6583, 2200, 130}, "(subtract line 16 from line 15).  Pay to the ", "", 7},
    {K::Bold, {3150, 6583, 1300, 130}, "United States Treasury", "", 7},
    {K::Text, {4450, 6583, 1200, 130}, " (see instructions)", "", 7},
    {K::Field, {kTaxX, 6583, 1080, 150}, "?MODCT1LINE15", kAmount, 0, Align::Right},
    {K::Text,
     {250, 6750, 5800, 130},
     "Pay using EFTPS or complete Form CT-1(V), Payment Voucher, and enclose with return and payment.",
     "",
     7},
    {K::Bold, {250, 6927, 700, 130}, "Overpayment.", "", 7},
    // The overpayment stands on a rule of its own between the line's words.
    {K::Text, {950, 6927, 3400, 130}, "If line 16 is more than line 15, enter overpayment here", "", 7},
    {K::Text, {4450, 6927, 150, 130}, "$", "", 7},
    {K::Field, {4604, 6910, 1000, 150}, "?MODCT1LINE16", kAmount, 0, Align::Right},
    {K::Rule, {4604, 7045, 1000, 0}},
    {K::Text, {5700, 6927, 1500, 130}, "and check if you want it:", "", 7},
    {K::Text, {3000, 7100, 1300, 130}, "Applied to next return", "", 7},
    {K::Box, {4350, 7090, 150, 150}},
    {K::Field, {4350, 7090, 150, 150}, "?MODCT1LINE16APPLY", "@s1", 0, Align::Center},
    {K::Text, {4600, 7100, 200, 130}, "or", "", 7},
    {K::Text, {4850, 7100, 700, 130}, "Refunded.", "", 7},
    {K::Box, {5550, 7090, 150, 150}},
    {K::Field, {5550, 7090, 150, 150}, "?MODCT1LINE16REFUND", "@s1", 0, Align::Center},
    // Depositor notes.
    {K::Circle, {250, 7330, 80, 80}},
    {K::Bold, {400, 7300, 700, 130}, "All Filers:", "", 7},
    {K::Text, {1100, 7300, 1900, 130}, "If line 15 is less than $2,500, ", "", 7},
    {K::Bold, {2950, 7300, 500, 130}, "do not", "", 7},
    {K::Text, {3450, 7300, 1000, 130}, "complete Part II", "", 7},
    {K::Text, {4450, 7300, 200, 130}, "or", "", 7},
    {K::Text, {4650, 7300, 800, 130}, "Form 945-A.", "", 7},
    {K::Circle, {250, 7480, 80, 80}},
    {K::Bold, {400, 7450, 1900, 130}, "Semiweekly schedule depositors:", "", 7},
    {K::Text,
     {2300, 7450, 4000, 130},
     "Complete FORM 945-A and see the Part II Instructions on page 2.",
     "",
     7},
    {K::Circle, {250, 7630, 80, 80}},
    {K::Bold, {400, 7600, 1700, 130}, "Monthly schedule depositors:", "", 7},
    {K::Text, {2100, 7600, 2000, 130}, "Complete Part II on page 2.", "", 7},
    {K::Rule, {0, 7780, 7500, 0}},
    // Third-party designee.
    {K::Bold, {0, 7820, 600, 130}, "Third-", "", 8},
    {K::Bold, {0, 7950, 600, 130}, "Party", "", 8},
    {K::Bold, {0, 8080, 600, 130}, "Designee", "", 8},
    {K::Text,
     {700, 7830, 5200, 130},
     "Do you want to allow another person to discuss this return with the IRS (see separate instructions)?",
     "",
     7},
    {K::Box, {6000, 7820, 150, 150}},
    {K::Field, {6000, 7820, 150, 150}, "?DESIGNEEYES", "@s1", 0, Align::Center},
    {K::Bold, {6200, 7830, 300, 130}, "Yes.", "", 7},
    {K::Text, {6500, 7830, 1000, 130}, "Complete the following.", "", 6},
    {K::Box, {6000, 8000, 150, 150}},
    {K::Field, {6000, 8000, 150, 150}, "?DESIGNEENO", "@s1", 0, Align::Center},
    {K::Bold, {6200, 8010, 300, 130}, "No.", "", 7},
    {K::Text, {700, 8180, 600, 120}, "Designee's", "", 6},
    {K::Text, {700, 8290, 600, 120}, "name", "", 6},
    {K::Field, {1300, 8230, 2200, 160}, "?MODCT1DESIGNEENAME", "@s50"},
    {K::Text, {3600, 8180, 400, 120}, "Phone", "", 6},
    {K::Text, {3600, 8290, 400, 120}, "no.  ", "", 6},
    {K::Field, {4000, 8230, 1200, 160}, "?MODCT1DESIGNEEPHONE", "@s15"},
    {K::Text, {5300, 8180, 1100, 120}, "Personal identification", "", 6},
    {K::Text, {5300, 8290, 1100, 120}, "number (PIN)", "", 6},
    {K::Rule, {0, 8420, 7500, 0}},
    // Signature.
    {K::Bold, {0, 8480, 600, 150}, "Sign", "", 10},
    {K::Bold, {0, 8630, 600, 150}, "Here", "", 10},
    {K::Text,
     {700, 8460, 6800, 120},
     "Under penalties of perjury, I declare that I have examined this return, including accompanying "
     "schedules and "
     "statements, and to the best of my knowledge",
     "",
     6},
    {K::Text, {700, 8570, 6800, 120}, "and belief, it is true, correct, and complete.", "", 6},
    {K::Rule, {700, 8950, 2600, 0}},
    {K::Text, {700, 8970, 1000, 120}, "Signature", "", 6},
    {K::Text, {3400, 8800, 800, 120}, "Print Your", "", 6},
    {K::Text, {3400, 8910, 800, 120}, "Name and Title", "", 6},
    {K::Field, {4250, 8760, 2000, 150}, "?MODCT1NAME", "@s50"},
    {K::Field, {4250, 8910, 2000, 150}, "?MODCT1TITLE", "@s40"},
    {K::Text, {6350, 8800, 300, 120}, "Date", "", 6},
    {K::Field, {6650, 8800, 850, 150}, "?MODCT1DATE", "@d1b"},
    {K::Rule, {0, 9150, 7500, 0}},
    // Foot.
    {K::Bold,
     {0, 9180, 3800, 130},
     "For Paperwork Reduction Act Notice, see back of Payment Voucher.",
     "",
     7},
    {K::Text, {4300, 9180, 1000, 130}, "Cat. No. 16006S", "", 6},
    {K::Text, {6300, 9180, 300, 130}, "Form", "", 6},
    {K::Bold, {6600, 9160, 400, 150}, "CT-1", "", 9},
    {K::Text, {7000, 9180, 80, 130}, "(", "", 7},
    {K::Field, {7060, 9180, 330, 130}, "?MODYEAR:FOOT", "@n_4"},
    {K::Text, {7400, 9180, 80, 130}, ")", "", 7},
    // Arrows beside the entries.
    {K::Arrow, {6000, 5417, 150, 120}},
    {K::Arrow, {6000, 6083, 150, 120}},
    {K::Arrow, {6000, 6583, 150, 120}},
};

// The edition's lines 1-12: the figures' row (y), the set-up's line it prints (1-10) or its
// Additional Medicare line (-1 other compensation, -2 sick pay), and which of the five rates it takes.
struct Ct1Line {
    Mils y;
    int line;
    int rate;
};
constexpr int kEditionLines = 12;
constexpr Ct1Line kLines[kEditionLines] = {
    {3063, 1, 0},
    {3406, 2, 1},
    {3573, 3, 2},
    {3906, 4, 0},
    {4250, 5, 1},
    {4583, -1, 4},
    {4583 + kTwoRows, 6, 3},
    {4750 + kTwoRows, 7, 0},
    {4917 + kTwoRows, 8, 1},
    {5083 + kTwoRows, 9, 0},
    {5250 + kTwoRows, 10, 1},
    {5584 + kTwoRows, -2, 4},
};
constexpr const char* kRatePictures[5] = {"@n5.1~%~", "@n5.2~%~", "@n6.1~%~", "@n5.1~%~", "@n5.1~%~"};
// The rows of lines 13-18, for their numbers at both edges.
constexpr Mils kTotalsY[6] = {5417, 5917, 6083, 6417, 6583, 6927};

// The figure names of an edition line: the set-up's line or its Additional Medicare line.
std::string line_control(const Ct1Line& l) {
    return l.line > 0     ? "?MODCT1LINE" + std::to_string(l.line)
           : l.line == -1 ? "?MODCT1ADDMC"
                          : "?MODCT1ADDMCSICK";
}

}  // namespace

class PrintCT1 final : public RailroadFormReport {
  public:
    PrintCT1() : RailroadFormReport("PrintCT1") {}

  protected:
    bool after_definitions() const override { return true; }

    void add_form(report::ReportLayout& l) override {
        report::Band& page = l.detail("?DETAIL", 10500);
        draw_form(page, kCt1Page1, kLeft, kTop);
        draw_form(page, kCt1Line6, kLeft, kTop);
        draw_form(page, kCt1Lines7To11, kLeft, kTop + kTwoRows);
        draw_form(page, kCt1Line12, kLeft, kTop + kTwoRows);
        draw_form(page, kCt1Totals, kLeft, kTop + 2 * kTwoRows);
        for (int i = 0; i < kEditionLines; ++i) {
            const Mils y = kTop + kLines[i].y;
            const std::string line = std::to_string(i + 1);
            const std::string figure = line_control(kLines[i]);
            page.string("?LINENO" + line, {kLeft, y, 200, 130}, line)
                .with_font({"Arial", 7, 0, report::FONT_BOLD});
            page.string("?LINENO" + line + ":R", {kLeft + 7310, y, 190, 130}, line)
                .with_font({"Arial", 7, 0, report::FONT_BOLD});
            // The year "paid in", the leader and the dollar sign.
            page.field("?PAIDIN" + line, {kLeft + 3450, y, 350, 130}, "@n_4").with_font({"Arial", 7});
            page.string("?LEADER" + line, {kLeft + 3800, y, 280, 130}, ". . . .").with_font({"Arial", 7});
            page.string("?DOLLAR" + line, {kLeft + 4080, y, 70, 130}, "$").with_font({"Arial", 7});
            page.field(figure + "COMP", {kLeft + kCompX, y, 1000, 150}, "@n-15.2b")
                .aligned(report::Align::Right);
            page.string("?X" + line, {kLeft + 5200, y, 100, 130}, "x").with_font({"Arial", 7});
            page.field("?RATE" + line, {kLeft + kRateX, y, 700, 150}, kRatePictures[kLines[i].rate])
                .aligned(report::Align::Right);
            page.string("?EQ" + line, {kLeft + 6060, y, 100, 130}, "=").with_font({"Arial", 7});
            page.field(figure + "TAX", {kLeft + kTaxX, y, 1080, 150}, "@n-15.2b")
                .aligned(report::Align::Right);
        }
        for (int i = 0; i < 6; ++i) {
            const std::string line = std::to_string(i + 13);
            const Mils y = kTop + 2 * kTwoRows + kTotalsY[i];
            page.string("?LINENO" + line, {kLeft, y, 220, 130}, line)
                .with_font({"Arial", 7, 0, report::FONT_BOLD});
            page.string("?LINENO" + line + ":R", {kLeft + 7310, y, 190, 130}, line)
                .with_font({"Arial", 7, 0, report::FONT_BOLD});
        }
        // The designee's PIN, a character a box.
        for (int n = 1; n <= 5; ++n) {
            const Mils x = kLeft + 6300 + (n - 1) * 230;
            const Mils y = kTop + 2 * kTwoRows + 8200;
            page.box("?DESIGNEEID" + std::to_string(n) + ":BOX", {x, y, 200, 190}, report::kBlack);
            page.field("?DESIGNEEID" + std::to_string(n), {x, y + 10, 200, 170}, "@s1")
                .aligned(report::Align::Center);
        }
    }

    void scan() override {
        RailroadState& m = RailroadModule();
        pdf_name("Form CT-1.pdf");
        // The designee's answer and PIN, a mark and a character a box.
        designee_yes_ = m.MODCT1THIRDPARTY == 1 ? "X" : "";
        designee_no_ = m.MODCT1THIRDPARTY == 1 ? "" : "X";
        const std::string pin = m.MODCT1DESIGNEEPIN.clip();
        for (int n = 0; n < 5; ++n)
            designee_id_[n] =
                n < static_cast<int>(pin.size()) ? std::string(1, pin[static_cast<std::size_t>(n)]) : "";
        bind_figures(m);
        print("?DETAIL");
        // The PIN's copies last only as long as the page needs them.
        for (auto& c : designee_id_) c.assign(c.size(), ' ');
    }

  private:
    void bind_figures(RailroadState& m) {
        auto text = [this](const char* c, const auto& f) { show(c, [&f] { return Value(f.clip()); }); };
        auto amount = [this](const std::string& c, const Amount& a) {
            show(c, [&a] { return Value(a.value()); });
        };
        text("?MODCOMPANYNAME", m.MODCOMPANYNAME);
        text("?MODEMPLOYERID", m.MODEMPLOYERID);
        text("?MODADDRESS", m.MODADDRESS);
        text("?MODRRBNUMBER", m.MODRRBNUMBER);
        text("?MODCITYSTATEZIP", m.MODCITYSTATEZIP);
        text("?MODFINALRETURN", m.MODFINALRETURN);
        text("?MODCT1DESIGNEENAME", m.MODCT1DESIGNEENAME);
        text("?MODCT1DESIGNEEPHONE", m.MODCT1DESIGNEEPHONE);
        text("?MODCT1NAME", m.MODCT1NAME);
        text("?MODCT1TITLE", m.MODCT1TITLE);
        text("?MODCT1LINE16APPLY", m.MODCT1LINE16APPLY);
        text("?MODCT1LINE16REFUND", m.MODCT1LINE16REFUND);
        const Value year(static_cast<long long>(m.MODYEAR));
        for (const char* c : {"?MODYEAR", "?MODYEAR:TOP", "?MODYEAR:FOOT"}) show(c, [year] { return year; });
        show("?MODCT1DATE", [&m] { return Value(static_cast<long long>(m.MODCT1DATE)); });
        const Decimal rates[5] = {m.SSRATE, m.MCRATE, m.T2EMPLRRATE, m.T2EMPLERATE, m.MCADDRATE};
        for (int i = 0; i < kEditionLines; ++i) {
            const Ct1Line& l = kLines[i];
            const std::string line = std::to_string(i + 1);
            const std::string figure = line_control(l);
            const std::size_t at = static_cast<std::size_t>(l.line > 0 ? l.line - 1 : -l.line - 1);
            show("?PAIDIN" + line, [year] { return year; });
            amount(figure + "COMP", l.line > 0 ? m.MODCT1LINECOMP[at] : m.MODCT1ADDMCCOMP[at]);
            amount(figure + "TAX", l.line > 0 ? m.MODCT1LINETAX[at] : m.MODCT1ADDMCTAX[at]);
            const Decimal rate = rates[l.rate];
            show("?RATE" + line, [rate] { return Value(rate); });
        }
        amount("?MODCT1LINE11", m.MODCT1LINE11);
        amount("?MODCT1LINE12SICK", m.MODCT1LINE12SICK);
        amount("?MODCT1LINE12FRACTIONS", m.MODCT1LINE12FRACTIONS);
        amount("?MODCT1LINE12OTHER", m.MODCT1LINE12OTHER);
        amount("?MODCT1LINE12TOTAL", m.MODCT1LINE12TOTAL);
        amount("?MODCT1LINE13", m.MODCT1LINE13);
        amount("?MODCT1TOTALLIABILITY", m.MODCT1TOTALLIABILITY);
        amount("?MODCT1LINE15", m.MODCT1LINE15);
        amount("?MODCT1LINE16", m.MODCT1LINE16);
        show("?DESIGNEEYES", [this] { return Value(designee_yes_); });
        show("?DESIGNEENO", [this] { return Value(designee_no_); });
        for (int n = 0; n < 5; ++n)
            show("?DESIGNEEID" + std::to_string(n + 1), [this, n] { return Value(designee_id_[n]); });
    }

    std::string designee_yes_, designee_no_;
    std::string designee_id_[5];
};

QALPR_WINDOW(PrintCT1, Report);

}  // namespace qal::reports::compliance::railroad
