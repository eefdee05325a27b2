// Form W-3, the transmittal of the W-2s' filing copies: the run's totals, the kinds of payer and
// employer, the company and its contact, on a pre-printed W-3 or on blank paper with the form drawn.
#include <array>
#include <functional>

#include "core/DrawnForm.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/utf8.h"
#include "platform/runtime/utf8_upper.h"
#include "reports/w2/W2FormReport.h"

namespace qal::reports::w2 {
namespace {

using core::form_box;
using core::form_field;
using core::form_rule;
using core::form_text;
using core::form_wrap;
using core::FormFont;
using core::FormItem;
using report::Rect;

// Where a box's value prints, on both bands.
struct W3Box {
    Rect figure;
    const char* control;
};

// The kinds of payer and employer: the stored letter and where its mark prints on pre-printed
// stock, and the top of its box on the drawn form (the boxes in the table below). The drawn
// form's second row stands clear of the top rule of boxes c, d, 1 and 2 (1400).
constexpr Mils kDrawnRow1 = 870, kDrawnRow2 = 1205, kDrawnBox = 150;
struct Mark {
    char letter;
    Mils x, y;
    Mils drawn_y;
};
constexpr Mark kPayers[] = {{'R', 1750, 823, kDrawnRow1},  {'M', 2250, 823, kDrawnRow1},
                            {'A', 2750, 823, kDrawnRow1},  {'F', 3250, 823, kDrawnRow1},
                            {'X', 1750, 1156, kDrawnRow2}, {'H', 2250, 1156, kDrawnRow2},
                            {'Q', 2750, 1156, kDrawnRow2}};
constexpr Mark kEmployers[] = {{'N', 5156, 823, kDrawnRow1},
                               {'T', 5854, 823, kDrawnRow1},
                               {'S', 5156, 1156, kDrawnRow2},
                               {'Y', 5854, 1156, kDrawnRow2},
                               {'F', 6656, 1156, kDrawnRow2}};

// The drawn form, on blank paper, and the instructions under it in two columns; the year texts
// stand on lines of their own among them.
constexpr const char* kSsaBusinessServices = "www.SSA.gov/employer";
constexpr Mils kLeftColumn = 500, kRightColumn = 4350, kColumnWidth = 3650;
constexpr FormFont kW3Caption{"Arial", 6};
constexpr FormFont kW3Bold{"Arial", 7, report::FONT_BOLD};
constexpr FormFont kW3Small{"Arial", 5};
constexpr FormFont kW3Title{"Arial", 12, report::FONT_BOLD};
constexpr FormFont kW3Year{"Arial", 14, report::FONT_BOLD};
constexpr FormItem kW3Form[] = {
    form_text("?W3CODE", {500, 100, 1200, 250}, "33333", kW3Year),
    form_text("?OFFICIALUSE", {3600, 150, 2000, 150}, "For Official Use Only", kW3Caption),
    form_text("?OMB", {3600, 300, 2000, 150}, "OMB No. 1545-0008", kW3Caption),
    form_box("?W3FRAME1", {500, 400, 3000, 330}),
    form_text("?W3FRAME1:CAPTION", {530, 415, 2940, 110}, "a  Control number", kW3Caption),
    form_box("?W3FRAME2", {500, 1400, 1800, 330}),
    form_text("?W3FRAME2:CAPTION", {530, 1415, 1740, 110}, "c  Total number of Forms W-2", kW3Caption),
    form_box("?W3FRAME3", {2300, 1400, 2000, 330}),
    form_text("?W3FRAME3:CAPTION", {2330, 1415, 1940, 110}, "d  Establishment number", kW3Caption),
    form_box("?W3FRAME4", {500, 1730, 3800, 330}),
    form_text("?W3FRAME4:CAPTION", {530, 1745, 3740, 110}, "e  Employer identification number (EIN)",
              kW3Caption),
    form_box("?W3FRAME5", {500, 2060, 3800, 330}),
    form_text("?W3FRAME5:CAPTION", {530, 2075, 3740, 110}, "f  Employer's name", kW3Caption),
    form_box("?W3FRAME6", {500, 2390, 3800, 700}),
    form_text("?W3FRAME6:CAPTION", {530, 2405, 3740, 110}, "g  Employer's address and ZIP code", kW3Caption),
    form_box("?W3FRAME9", {500, 3090, 3800, 330}),
    form_text("?W3FRAME9:CAPTION", {530, 3105, 3740, 110}, "h  Other EIN used this year", kW3Caption),
    form_box("?W3FRAME10", {500, 3990, 3800, 330}),
    form_text("?W3FRAME10:CAPTION", {530, 4005, 3740, 110}, "15  State   Employer's state ID number",
              kW3Caption),
    form_box("?W3FRAME12", {4300, 1400, 1850, 330}),
    form_text("?W3FRAME12:CAPTION", {4330, 1415, 1790, 110}, "1  Wages, tips, other compensation",
              kW3Caption),
    form_box("?W3FRAME13", {6150, 1400, 1850, 330}),
    form_text("?W3FRAME13:CAPTION", {6180, 1415, 1790, 110}, "2  Federal income tax withheld", kW3Caption),
    form_box("?W3FRAME14", {4300, 1730, 1850, 330}),
    form_text("?W3FRAME14:CAPTION", {4330, 1745, 1790, 110}, "3  Social security wages", kW3Caption),
    form_box("?W3FRAME15", {6150, 1730, 1850, 330}),
    form_text("?W3FRAME15:CAPTION", {6180, 1745, 1790, 110}, "4  Social security tax withheld", kW3Caption),
    form_box("?W3FRAME16", {4300, 2060, 1850, 330}),
    form_text("?W3FRAME16:CAPTION", {4330, 2075, 1790, 110}, "5  Medicare wages and tips", kW3Caption),
    form_box("?W3FRAME17", {6150, 2060, 1850, 330}),
    form_text("?W3FRAME17:CAPTION", {6180, 2075, 1790, 110}, "6  Medicare tax withheld", kW3Caption),
    form_box("?W3FRAME18", {4300, 2390, 1850, 330}),
    form_text("?W3FRAME18:CAPTION", {4330, 2405, 1790, 110}, "7  Social security tips", kW3Caption),
    form_box("?W3FRAME19", {6150, 2390, 1850, 330}),
    form_text("?W3FRAME19:CAPTION", {6180, 2405, 1790, 110}, "8  Allocated tips", kW3Caption),
    form_box("?W3FRAME20", {6150, 2720, 1850, 330}),
    form_text("?W3FRAME20:CAPTION", {6180, 2735, 1790, 110}, "10  Dependent care benefits", kW3Caption),
    form_box("?W3FRAME21", {4300, 3050, 1850, 330}),
    form_text("?W3FRAME21:CAPTION", {4330, 3065, 1790, 110}, "11  Nonqualified plans", kW3Caption),
    form_box("?W3FRAME22", {6150, 3050, 1850, 330}),
    form_text("?W3FRAME22:CAPTION", {6180, 3065, 1790, 110}, "12a  Deferred compensation", kW3Caption),
    form_box("?W3FRAME23", {4300, 3380, 1850, 330}),
    form_text("?W3FRAME23:CAPTION", {4330, 3395, 1790, 110}, "13  For third-party sick pay use only",
              kW3Caption),
    form_box("?W3FRAME24", {4300, 3710, 3700, 280}),
    form_text("?W3FRAME24:CAPTION", {4330, 3725, 3640, 110},
              "14  Income tax withheld by payer of third-party sick pay", kW3Caption),
    form_box("?W3FRAME25", {4300, 3990, 1850, 330}),
    form_text("?W3FRAME25:CAPTION", {4330, 4005, 1790, 110}, "16  State wages, tips, etc.", kW3Caption),
    form_box("?W3FRAME26", {6150, 3990, 1850, 330}),
    form_text("?W3FRAME26:CAPTION", {6180, 4005, 1790, 110}, "17  State income tax", kW3Caption),
    form_box("?W3FRAME27", {4300, 4320, 1850, 330}),
    form_text("?W3FRAME27:CAPTION", {4330, 4335, 1790, 110}, "18  Local wages, tips, etc.", kW3Caption),
    form_box("?W3FRAME28", {6150, 4320, 1850, 330}),
    form_text("?W3FRAME28:CAPTION", {6180, 4335, 1790, 110}, "19  Local income tax", kW3Caption),
    form_box("?W3FRAME29", {500, 4650, 3800, 330}),
    form_text("?W3FRAME29:CAPTION", {530, 4665, 3740, 110}, "Employer's contact person", kW3Caption),
    form_box("?W3FRAME30", {4300, 4650, 1850, 330}),
    form_text("?W3FRAME30:CAPTION", {4330, 4665, 1790, 110}, "Employer's telephone number", kW3Caption),
    form_box("?W3FRAME31", {6150, 4650, 1850, 330}),
    form_text("?W3FRAME31:CAPTION", {6180, 4665, 1790, 110}, "Employer's fax number", kW3Caption),
    form_box("?W3FRAME32", {500, 4980, 3800, 330}),
    form_text("?W3FRAME32:CAPTION", {530, 4995, 3740, 110}, "Employer's email address", kW3Caption),
    form_box("?KINDS", {3500, 730, 4500, 670}),
    form_text("?KINDOFPAYER", {700, 823, 1000, 130}, "Kind of Payer", kW3Bold),
    form_text("?CHECKONE1", {700, 960, 1000, 130}, "(Check one)", kW3Caption),
    form_text("?KINDOFEMPLOYER", {4200, 823, 900, 130}, "Kind of Employer", kW3Bold),
    form_text("?CHECKONE2", {4200, 960, 900, 130}, "(Check one)", kW3Caption),
    form_box("?PAYERBOXR", {1730, kDrawnRow1, kDrawnBox, kDrawnBox}),
    form_wrap("?PAYERBOXR:CAPTION", {1730, 760, 640, 110}, "941", kW3Small),
    form_box("?PAYERBOXM", {2230, kDrawnRow1, kDrawnBox, kDrawnBox}),
    form_wrap("?PAYERBOXM:CAPTION", {2230, 760, 640, 110}, "Military", kW3Small),
    form_box("?PAYERBOXA", {2730, kDrawnRow1, kDrawnBox, kDrawnBox}),
    form_wrap("?PAYERBOXA:CAPTION", {2730, 760, 640, 110}, "943", kW3Small),
    form_box("?PAYERBOXF", {3230, kDrawnRow1, kDrawnBox, kDrawnBox}),
    form_wrap("?PAYERBOXF:CAPTION", {3230, 760, 640, 110}, "944", kW3Small),
    form_box("?PAYERBOXX", {1730, kDrawnRow2, kDrawnBox, kDrawnBox}),
    form_wrap("?PAYERBOXX:CAPTION", {1730, 1035, 640, 160}, "CT-1", kW3Small),
    form_box("?PAYERBOXH", {2230, kDrawnRow2, kDrawnBox, kDrawnBox}),
    form_wrap("?PAYERBOXH:CAPTION", {2230, 1035, 640, 160}, "Hshld.\nemp.", kW3Small),
    form_box("?PAYERBOXQ", {2730, kDrawnRow2, kDrawnBox, kDrawnBox}),
    form_wrap("?PAYERBOXQ:CAPTION", {2730, 1035, 640, 160}, "Medicare\ngovt. emp.", kW3Small),
    form_box("?EMPTYPEBOXN", {5136, kDrawnRow1, kDrawnBox, kDrawnBox}),
    form_wrap("?EMPTYPEBOXN:CAPTION", {5136, 760, 640, 110}, "None apply", kW3Small),
    form_box("?EMPTYPEBOXT", {5834, kDrawnRow1, kDrawnBox, kDrawnBox}),
    form_wrap("?EMPTYPEBOXT:CAPTION", {5834, 760, 640, 110}, "501c non-govt.", kW3Small),
    form_box("?EMPTYPEBOXS", {5136, kDrawnRow2, kDrawnBox, kDrawnBox}),
    form_wrap("?EMPTYPEBOXS:CAPTION", {5136, 1035, 640, 160}, "State/local\nnon-501c", kW3Small),
    form_box("?EMPTYPEBOXY", {5834, kDrawnRow2, kDrawnBox, kDrawnBox}),
    form_wrap("?EMPTYPEBOXY:CAPTION", {5834, 1035, 640, 160}, "State/local 501c", kW3Small),
    form_box("?EMPTYPEBOXF", {6636, kDrawnRow2, kDrawnBox, kDrawnBox}),
    form_wrap("?EMPTYPEBOXF:CAPTION", {6636, 1035, 640, 160}, "Federal govt.", kW3Small),
    form_box("?SICKPAYBOX", {7521, kDrawnRow2, kDrawnBox, kDrawnBox}),
    form_wrap("?SICKPAYCAPTION", {7350, 760, 640, 330}, "Third-party sick pay\n(Check if\napplicable)",
              kW3Small),
    form_text("?PERJURY", {500, 5400, 7500, 250},
              "Under penalties of perjury, I declare that I have examined this return and accompanying "
              "documents and, to the best of my knowledge and belief, they are true, correct, and "
              "complete.",
              kW3Caption),
    form_box("?OFFICIALUSE:BOX", {4300, 4980, 3700, 330}),
    form_text("?OFFICIALUSE:2", {4330, 4995, 3600, 110}, "For Official Use Only", kW3Caption),
    form_text("?VENDORCODE", {6300, 5530, 1700, 200}, "0000/1234", kW3Title, report::Align::Right),
    form_text("?SIGNATURE", {500, 5750, 700, 150}, "Signature", kW3Caption),
    form_rule("?SIGNATURE:LINE", {1100, 5880, 2600, 0}, 5),
    form_text("?TITLE", {3800, 5750, 400, 150}, "Title", kW3Caption),
    form_rule("?TITLE:LINE", {4200, 5880, 1900, 0}, 5),
    form_text("?DATE", {6200, 5750, 400, 150}, "Date", kW3Caption),
    form_rule("?DATE:LINE", {6600, 5880, 1400, 0}, 5),
    form_text("?FORMW3", {500, 6000, 4500, 250}, "Form W-3 Transmittal of Wage and Tax Statements", kW3Title),
    form_field("?TAXYEAR", {5200, 6000, 1000, 250}, "", kW3Year),
    form_wrap("?TREASURY", {6300, 6000, 1700, 250}, "Department of the Treasury\nInternal Revenue Service",
              kW3Caption),
    form_wrap("?SEND", {500, 6350, 7500, 300},
              "Send this entire page with the entire Copy A page of Form(s) W-2 to the Social Security "
              "Administration (SSA). Photocopies are not acceptable. Do not send Form W-3 if you filed "
              "electronically with the SSA. Do not send any payment (cash, checks, money orders, etc.) "
              "with "
              "Forms W-2 and W-3.",
              kW3Caption),
    form_wrap("?REMINDER", {kLeftColumn, 7000, kColumnWidth, 150}, "Reminder", kW3Bold),
    form_field("?YEARSTRING", {kLeftColumn, 7160, kColumnWidth, 110}, "", kW3Caption),
    form_wrap(
        "?REMINDER:TEXT", {kLeftColumn, 7260, kColumnWidth, 220},
        "W-2 and W-3 for information on completing this form. Do not file Form W-3 for Form(s) W-2 that were "
        "submitted electronically to the SSA.",
        kW3Caption),
    form_wrap("?PURPOSE", {kLeftColumn, 7550, kColumnWidth, 150}, "Purpose of Form", kW3Bold),
    form_wrap(
        "?PURPOSE:TEXT", {kLeftColumn, 7710, kColumnWidth, 760},
        "Complete a Form W-3 Transmittal only when filing paper Copy A of Form(s) W-2, Wage and Tax "
        "Statement. "
        "Don't file Form W-3 alone. All paper forms must comply with IRS standards and be machine readable. "
        "Photocopies are not acceptable. Use a Form W-3 even if only one paper Form W-2 is being filed. Make "
        "sure "
        "both the Form W-3 and Form(s) W-2 show the correct tax year and employer identification number "
        "(EIN). "
        "Make a copy of this form and keep it with Copy D (For Employer) of Form(s) W-2 for your records. "
        "The "
        "IRS "
        "recommends retaining copies of these forms for 4 years.",
        kW3Caption),
    form_wrap("?EFILING", {kLeftColumn, 8520, kColumnWidth, 150}, "E-Filing", kW3Bold),
    form_wrap(
        "?EFILING:TEXT", {kLeftColumn, 8680, kColumnWidth, 650},
        "The SSA strongly suggests employers report Form W-3 and Forms W-2 Copy A electronically instead of "
        "on "
        "paper. The SSA provides two free e-filing options on its Business Services Online (BSO) website: "
        "W-2 "
        "Online, fill-in forms to create, save, print, and submit up to 50 Forms W-2 at a time to the SSA; "
        "and "
        "File "
        "Upload, wage files made by payroll or tax software in the format of the SSA's Specifications for "
        "Filing "
        "Forms W-2 Electronically (EFW2). Forms filed electronically are due",
        kW3Caption),
    form_field("?YEARSTRING:2", {kLeftColumn, 9270, kColumnWidth, 110}, "", kW3Caption),
    form_wrap("?WHEN", {kRightColumn, 7000, kColumnWidth, 150}, "When To File Paper Forms", kW3Bold),
    form_field("?YEARSTRING:3", {kRightColumn, 7160, kColumnWidth, 110}, "", kW3Caption),
    form_wrap("?WHERE", {kRightColumn, 7350, kColumnWidth, 150}, "Where To File Paper Forms", kW3Bold),
    form_wrap(
        "?WHERE:TEXT", {kRightColumn, 7510, kColumnWidth, 1000},
        "Send this entire page with the entire Copy A page of Form(s) W-2 to:\n"
        "Social Security Administration\nDirect Operations Center\nWilkes-Barre, PA 18769-0001\n"
        "If you use \u201cCertified Mail\u201d to file, change the ZIP code to \u201c18769-0002.\u201d If "
        "you "
        "use an "
        "IRS-approved private delivery service, add \u201cATTN: W-2 Process, 1150 E. Mountain Dr.\u201d to "
        "the "
        "address and change the ZIP code to \u201c18702-7997.\u201d See Pub. 15 (Circular E), Employer's Tax "
        "Guide, "
        "for a list of IRS-approved private delivery services.",
        kW3Caption),
    form_wrap("?PRIVACYACT", {kLeftColumn, 9700, kColumnWidth, 110},
              "For Privacy Act and Paperwork Reduction Act Notice, see the separate instructions.",
              kW3Caption),
    form_wrap("?CATNO", {6500, 9700, 1500, 110}, "Cat. No. 10159Y", kW3Caption),
};

}  // namespace

class PrintW3 final : public W2FormReport {
  public:
    PrintW3() : W2FormReport("PrintW3") {}

  protected:
    void add_bands(report::ReportLayout& l) override {
        add_figures(l.detail("?DETAILBAND", 10000, 8500), "", false);
        // On blank paper the form is drawn with its figures.
        report::Band& drawn = l.detail("?PREFORMATTEDDETAIL", 10000, 8500);
        draw_blank_form(drawn);
        add_figures(drawn, ":P", true);
        add_spacer_bands(l);
    }

    void print_forms() override {
        const W2RunData& run = W2Run();
        payer_ = PRLIM.ORIENTATION.clip();
        employer_ = PRLIM.PRINTORDER.clip();
        sick_pay_ = PRLIM.INCLUDEJOBS == 1 ? "X" : "";
        contact_ = PRLIM.Filename.clip();
        email_ = PRLIM.FieldList.clip();
        establishment_ = PRLIM.REFFROM;
        auto& systems = Access_Systems();
        systems.Set();
        if (systems.Next() != data::Level::Benign) SYS = SystemsRecord{};
        company_ = utf8_upper(clip(std::string(utf8_prefix(std::string(COMPANYNAME), 40))));
        address_ = AddressBlock(SYS.ADDRESS1.str(), SYS.ADDRESS2.str(), SYS.CITY.str(), SYS.STATE.str(),
                                SYS.ZIP.str());
        ein_ = SYS.FedTaxID.clip();
        phone_ = split_phone(SYS.PHONE.str());
        fax_ = split_phone(SYS.FAX.str());
        state_ = state_id_ = "";
        state_totals_ = {};
        for (const StateTotal& t : run.StateTotalsQueue) {
            state_totals_[0] += t.QBOX16;
            state_totals_[1] += t.QBOX17;
            state_totals_[2] += t.QBOX18;
            state_totals_[3] += t.QBOX19;
            state_ = t.QSTATE.clip();
            state_id_ = t.QSTATEID.clip();
        }
        if (run.StateTotalsQueue.size() > 1) {
            state_ = "X";
            state_id_ = "";
        }
        if (run.PREFORMATTED == 1) {
            print("?PREFORMATTEDDETAIL");
        } else {
            print_spacers(SpacersFor(PrintHeight(PRLIM.JobTo.str())), true);
            print("?DETAILBAND");
        }
    }

  private:
    static std::array<std::string, 2> split_phone(const std::string& phone) {
        if (!phone.empty() && phone[0] == '(')
            return {phone.substr(1, 3), phone.size() > 6 ? phone.substr(6, 8) : std::string()};
        return {"", phone.substr(0, 8)};
    }

    // The W-3's boxes with what each prints; drawn form and pre-printed stock share the places.
    std::vector<std::pair<W3Box, std::function<Value()>>> boxes(bool drawn) {
        const W2RunData& run = W2Run();
        const auto amount = [&run, drawn](std::size_t n) {
            return [&run, drawn, n] {
                const Decimal& d = run.w3.box[n];
                if (!drawn && d.is_zero()) return Value(std::string());
                std::string t = clip(left_justify(format(d, "@n-15.2")));
                std::erase(t, ',');
                return Value(t);
            };
        };
        // Box h prints nothing but keeps its place in the count.
        std::vector<std::pair<W3Box, std::function<Value()>>> b = {
            {{{1490, 500, 2000, 170}, "?W3CONTROL"}, [&run] { return Value(run.w3.W3CONTROL.clip()); }},
            {{{656, 1531, 1000, 170}, "?COUNT"}, [&run] { return Value(std::to_string(run.COUNT)); }},
            {{{2450, 1531, 1700, 170}, "?PRLIM:REFFROM"},
             [this] {
                 return Value(establishment_.is_zero() ? std::string() : establishment_.to_string(0));
             }},
            {{{656, 1861, 2000, 170}, "?SYS:FEDTAXID"}, [this] { return Value(ein_); }},
            {{{656, 2191, 3600, 170}, "?LOC:COMPANYNAME"}, [this] { return Value(company_); }},
            {{{656, 2521, 3600, 170}, "?COMPANYONE"}, [this] { return Value(address_[0]); }},
            {{{656, 2688, 3600, 170}, "?COMPANYTWO"}, [this] { return Value(address_[1]); }},
            {{{656, 2855, 3600, 170}, "?COMPANYTHREE"}, [this] { return Value(address_[2]); }},
            {{{0, 0, 0, 0}, ""}, {}},
            {{{656, 4121, 300, 170}, "?LOC:STATE"}, [this] { return Value(state_); }},
            {{{1000, 4121, 2500, 170}, "?LOC:STATEID"}, [this] { return Value(state_id_); }},
        };
        // The amounts by their frames' corners.
        static constexpr struct {
            std::size_t n;
            Mils x, y;
        } kAmounts[] = {{1, 4300, 1400},  {2, 6150, 1400},  {3, 4300, 1730},  {4, 6150, 1730},
                        {5, 4300, 2060},  {6, 6150, 2060},  {7, 4300, 2390},  {8, 6150, 2390},
                        {10, 6150, 2720}, {11, 4300, 3050}, {12, 6150, 3050}, {13, 4300, 3380},
                        {14, 4300, 3710}};
        for (const auto& a : kAmounts)
            b.push_back({{{a.x + 150, a.y + 131, 1600, 170}, "?W3BOX"}, amount(a.n)});
        for (std::size_t i = 0; i < 4; ++i) {
            const Mils x = 4300 + static_cast<Mils>(i % 2) * 1850;
            const Mils y = 3990 + static_cast<Mils>(i / 2) * 330;
            b.push_back({{{x + 150, y + 131, 1600, 170}, "?STATETOTAL"}, [this, i, drawn] {
                             if (!drawn && state_totals_[i].is_zero()) return Value(std::string());
                             std::string t = clip(left_justify(format(state_totals_[i], "@n-15.2")));
                             std::erase(t, ',');
                             return Value(t);
                         }});
        }
        const std::size_t contact_width = drawn ? 100 : 30, email_width = drawn ? 100 : 40;
        b.push_back({{{656, 4781, 3600, 170}, "?PRLIM:FILENAME"},
                     [this, contact_width] { return Value(contact_.substr(0, contact_width)); }});
        b.push_back({{{4450, 4781, 1600, 170}, "?PHONE"}, [this] {
                         return Value(phone_[0].empty() ? phone_[1] : "(" + phone_[0] + ") " + phone_[1]);
                     }});
        b.push_back({{{6300, 4781, 1600, 170}, "?FAX"},
                     [this] { return Value(fax_[0].empty() ? fax_[1] : "(" + fax_[0] + ") " + fax_[1]); }});
        b.push_back({{{656, 5111, 3600, 170}, "?PRLIM:FIELDLIST"},
                     [this, email_width] { return Value(email_.substr(0, email_width)); }});
        return b;
    }

    void add_figures(report::Band& band, const std::string& suffix, bool drawn) {
        int n = 0;
        for (auto& [box, value] : boxes(drawn)) {
            ++n;
            if (!value) continue;
            report::Control& c =
                band.field(std::string(box.control) + std::to_string(n) + suffix, box.figure, "", value);
            if (std::string_view(box.control) == "?W3BOX" || std::string_view(box.control) == "?STATETOTAL")
                c.aligned(report::Align::Right);
        }
        const auto marks = [&](const auto& table, const std::string& stem, const std::string* chosen) {
            for (const Mark& m : table) {
                const Rect at =
                    drawn ? Rect{m.x - 20, m.drawn_y, kDrawnBox, kDrawnBox} : Rect{m.x, m.y, 160, 170};
                const char letter = m.letter;
                band.field(stem + letter + suffix, at, "",
                           [chosen, letter] {
                               return Value(chosen->size() == 1 && (*chosen)[0] == letter ? std::string("X")
                                                                                          : std::string());
                           })
                    .aligned(report::Align::Center);
            }
        };
        marks(kPayers, "?PAYER", &payer_);
        marks(kEmployers, "?EMPTYPE", &employer_);
        band.field("?THIRDPARTYSICKPAY" + suffix,
                   drawn ? Rect{7521, kDrawnRow2, kDrawnBox, kDrawnBox} : Rect{7552, 1156, 160, 170}, "",
                   [this] { return Value(sick_pay_); })
            .aligned(report::Align::Center);
    }

    static void draw_blank_form(report::Band& page) {
        core::draw_form(page, kW3Form);
        page.control("?TAXYEAR")->use = [] { return Value(W2Run().TAXYEAR); };
        page.control("?YEARSTRING")->use = [] {
            return Value("See the " + W2Run().TAXYEAR + " General Instructions for Forms ");
        };
        page.control("?YEARSTRING:2")->use = [] {
            return Value("January 31, " + next_year() + ". For more information, go to " +
                         std::string(kSsaBusinessServices) + ".");
        };
        page.control("?YEARSTRING:3")->use = [] {
            return Value("Mail Form W-3 with Copy A of Form(s) W-2 by January 31, " + next_year() + ".");
        };
    }

    static std::string next_year() {
        const auto y = Decimal::parse(W2Run().TAXYEAR);
        return y ? std::to_string(y->to_int64() + 1) : std::string();
    }

    std::string payer_, employer_, sick_pay_, contact_, email_, company_, ein_, state_, state_id_;
    std::array<std::string, 3> address_;
    std::array<std::string, 2> phone_, fax_;
    std::array<Decimal, 4> state_totals_{};
    Decimal establishment_;
};

QALPR_WINDOW(PrintW3, Report);

}  // namespace qal::reports::w2
