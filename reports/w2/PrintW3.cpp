// Form W-3, the transmittal of the W-2s' filing copies: the run's totals, the kinds of payer and
// employer, the company and its contact, on a pre-printed W-3 or on blank paper with the form drawn.
#include <array>
#include <functional>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/picture.h"
#include "reports/w2/W2FormReport.h"

namespace qal::reports::w2 {
namespace {

using report::Rect;

struct W3Box {
    const char* number;
    const char* caption;
    Rect frame;   // on the drawn form
    Rect figure;  // where its value prints (both bands)
    const char* control;
};

// The kinds of payer and employer: the stored letter, the caption and where the mark stands.
struct Mark {
    char letter;
    const char* caption;
    Mils x, y;
};
constexpr Mark kPayers[] = {{'R', "941", 1750, 823},
                            {'M', "Military", 2250, 823},
                            {'A', "943", 2750, 823},
                            {'F', "944", 3250, 823},
                            {'X', "CT-1", 1750, 1156},
                            {'H', "Hshld.\nemp.", 2250, 1156},
                            {'Q', "Medicare\ngovt. emp.", 2750, 1156}};
constexpr Mark kEmployers[] = {{'N', "None apply", 5156, 823},
                               {'T', "501c non-govt.", 5854, 823},
                               {'S', "State/local\nnon-501c", 5156, 1156},
                               {'Y', "State/local 501c", 5854, 1156},
                               {'F', "Federal govt.", 6656, 1156}};

// The instructions under the drawn form, in two columns: a heading, or a paragraph of the given
// height; the year texts stand on lines of their own among them.
struct Instruction {
    const char* control;
    const char* text;  // null: a year text the report sets
    bool heading;
    Mils x, y, h;
};
constexpr const char* kSsaBusinessServices = "www.SSA.gov/employer";
constexpr Mils kLeftColumn = 500, kRightColumn = 4350, kColumnWidth = 3650;
constexpr Instruction kInstructions[] = {
    {"?REMINDER", "Reminder", true, kLeftColumn, 7000, 150},
    {"?YEARSTRING", nullptr, false, kLeftColumn, 7160, 110},
    {"?REMINDER:TEXT",
     "W-2 and W-3 for information on completing this form. Do not file Form W-3 for Form(s) W-2 that were "
     "submitted electronically to the SSA.",
     false, kLeftColumn, 7260, 220},
    {"?PURPOSE", "Purpose of Form", true, kLeftColumn, 7550, 150},
    {"?PURPOSE:TEXT",
     "Complete a Form W-3 Transmittal only when filing paper Copy A of Form(s) W-2, Wage and Tax Statement. "
     "Don't file Form W-3 alone. All paper forms must comply with IRS standards and be machine readable. "
     "Photocopies are not acceptable. Use a Form W-3 even if only one paper Form W-2 is being filed. Make "
     "sure "
     "both the Form W-3 and Form(s) W-2 show the correct tax year and employer identification number (EIN). "
     "Make a copy of this form and keep it with Copy D (For Employer) of Form(s) W-2 for your records. The "
     "IRS "
     "recommends retaining copies of these forms for 4 years.",
     false, kLeftColumn, 7710, 760},
    {"?EFILING", "E-Filing", true, kLeftColumn, 8520, 150},
    {"?EFILING:TEXT",
     "The SSA strongly suggests employers report Form W-3 and Forms W-2 Copy A electronically instead of on "
     "paper. The SSA provides two free e-filing options on its Business Services Online (BSO) website: W-2 "
     "Online, fill-in forms to create, save, print, and submit up to 50 Forms W-2 at a time to the SSA; and "
     "File "
     "Upload, wage files made by payroll or tax software in the format of the SSA's Specifications for "
     "Filing "
     "Forms W-2 Electronically (EFW2). Forms filed electronically are due",
     false, kLeftColumn, 8680, 650},
    {"?YEARSTRING:2", nullptr, false, kLeftColumn, 9270, 110},
    {"?WHEN", "When To File Paper Forms", true, kRightColumn, 7000, 150},
    {"?YEARSTRING:3", nullptr, false, kRightColumn, 7160, 110},
    {"?WHERE", "Where To File Paper Forms", true, kRightColumn, 7350, 150},
    {"?WHERE:TEXT",
     "Send this entire page with the entire Copy A page of Form(s) W-2 to:\n"
     "Social Security Administration\nDirect Operations Center\nWilkes-Barre, PA 18769-0001\n"
     "If you use \u201cCertified Mail\u201d to file, change the ZIP code to \u201c18769-0002.\u201d If you "
     "use an "
     "IRS-approved private delivery service, add \u201cATTN: W-2 Process, 1150 E. Mountain Dr.\u201d to the "
     "address and change the ZIP code to \u201c18702-7997.\u201d See Pub. 15 (Circular E), Employer's Tax "
     "Guide, "
     "for a list of IRS-approved private delivery services.",
     false, kRightColumn, 7510, 1000},
    {"?PRIVACYACT", "For Privacy Act and Paperwork Reduction Act Notice, see the separate instructions.",
     false, kLeftColumn, 9700, 110},
    {"?CATNO", "Cat. No. 10159Y", false, 6500, 9700, 110},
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
        draw_form(drawn);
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
        company_ = upper(clip(std::string(COMPANYNAME).substr(0, 40)));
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
        std::vector<std::pair<W3Box, std::function<Value()>>> b = {
            {{"a", "Control number", {500, 400, 3000, 330}, {1490, 500, 2000, 170}, "?W3CONTROL"},
             [&run] { return Value(run.w3.W3CONTROL.clip()); }},
            {{"c", "Total number of Forms W-2", {500, 1400, 1800, 330}, {656, 1531, 1000, 170}, "?COUNT"},
             [&run] { return Value(std::to_string(run.COUNT)); }},
            {{"d",
              "Establishment number",
              {2300, 1400, 2000, 330},
              {2450, 1531, 1700, 170},
              "?PRLIM:REFFROM"},
             [this] {
                 return Value(establishment_.is_zero() ? std::string() : establishment_.to_string(0));
             }},
            {{"e",
              "Employer identification number (EIN)",
              {500, 1730, 3800, 330},
              {656, 1861, 2000, 170},
              "?SYS:FEDTAXID"},
             [this] { return Value(ein_); }},
            {{"f", "Employer's name", {500, 2060, 3800, 330}, {656, 2191, 3600, 170}, "?LOC:COMPANYNAME"},
             [this] { return Value(company_); }},
            {{"g",
              "Employer's address and ZIP code",
              {500, 2390, 3800, 700},
              {656, 2521, 3600, 170},
              "?COMPANYONE"},
             [this] { return Value(address_[0]); }},
            {{"", "", {0, 0, 0, 0}, {656, 2688, 3600, 170}, "?COMPANYTWO"},
             [this] { return Value(address_[1]); }},
            {{"", "", {0, 0, 0, 0}, {656, 2855, 3600, 170}, "?COMPANYTHREE"},
             [this] { return Value(address_[2]); }},
            {{"h", "Other EIN used this year", {500, 3090, 3800, 330}, {0, 0, 0, 0}, ""}, {}},
            {{"15",
              "State   Employer's state ID number",
              {500, 3990, 3800, 330},
              {656, 4208, 300, 170},
              "?LOC:STATE"},
             [this] { return Value(state_); }},
            {{"", "", {0, 0, 0, 0}, {1000, 4208, 2500, 170}, "?LOC:STATEID"},
             [this] { return Value(state_id_); }},
        };
        // Box 14's caption takes both columns; it ends where the state row begins.
        static constexpr struct {
            std::size_t n;
            const char* number;
            const char* caption;
            Mils x, y, w, h;
        } kAmounts[] = {
            {1, "1", "Wages, tips, other compensation", 4300, 1400, 1850, 330},
            {2, "2", "Federal income tax withheld", 6150, 1400, 1850, 330},
            {3, "3", "Social security wages", 4300, 1730, 1850, 330},
            {4, "4", "Social security tax withheld", 6150, 1730, 1850, 330},
            {5, "5", "Medicare wages and tips", 4300, 2060, 1850, 330},
            {6, "6", "Medicare tax withheld", 6150, 2060, 1850, 330},
            {7, "7", "Social security tips", 4300, 2390, 1850, 330},
            {8, "8", "Allocated tips", 6150, 2390, 1850, 330},
            {10, "10", "Dependent care benefits", 6150, 2720, 1850, 330},
            {11, "11", "Nonqualified plans", 4300, 3050, 1850, 330},
            {12, "12a", "Deferred compensation", 6150, 3050, 1850, 330},
            {13, "13", "For third-party sick pay use only", 4300, 3380, 1850, 330},
            {14, "14", "Income tax withheld by payer of third-party sick pay", 4300, 3710, 3700, 280}};
        for (const auto& a : kAmounts)
            b.push_back(
                {{a.number, a.caption, {a.x, a.y, a.w, a.h}, {a.x + 150, a.y + 131, 1600, 170}, "?W3BOX"},
                 amount(a.n)});
        static constexpr const char* kStateCaptions[] = {"State wages, tips, etc.", "State income tax",
                                                         "Local wages, tips, etc.", "Local income tax"};
        for (std::size_t i = 0; i < 4; ++i) {
            const Mils x = 4300 + static_cast<Mils>(i % 2) * 1850;
            const Mils y = 3990 + static_cast<Mils>(i / 2) * 330;
            b.push_back({{i == 0   ? "16"
                          : i == 1 ? "17"
                          : i == 2 ? "18"
                                   : "19",
                          kStateCaptions[i],
                          {x, y, 1850, 330},
                          {x + 150, y + 131, 1600, 170},
                          "?STATETOTAL"},
                         [this, i, drawn] {
                             if (!drawn && state_totals_[i].is_zero()) return Value(std::string());
                             std::string t = clip(left_justify(format(state_totals_[i], "@n-15.2")));
                             std::erase(t, ',');
                             return Value(t);
                         }});
        }
        const std::size_t contact_width = drawn ? 100 : 30, email_width = drawn ? 100 : 40;
        b.push_back({{"",
                      "Employer's contact person",
                      {500, 4650, 3800, 330},
                      {656, 4781, 3600, 170},
                      "?PRLIM:FILENAME"},
                     [this, contact_width] { return Value(contact_.substr(0, contact_width)); }});
        b.push_back(
            {{"", "Employer's telephone number", {4300, 4650, 1850, 330}, {4450, 4781, 1600, 170}, "?PHONE"},
             [this] { return Value(phone_[0].empty() ? phone_[1] : "(" + phone_[0] + ") " + phone_[1]); }});
        b.push_back({{"", "Employer's fax number", {6150, 4650, 1850, 330}, {6300, 4781, 1600, 170}, "?FAX"},
                     [this] { return Value(fax_[0].empty() ? fax_[1] : "(" + fax_[0] + ") " + fax_[1]); }});
        b.push_back({{"",
                      "Employer's email address",
                      {500, 4980, 3800, 330},
                      {656, 5111, 3600, 170},
                      "?PRLIM:FIELDLIST"},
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
                const Rect at = drawn ? Rect{m.x - 20, m.y + 110, 160, 160} : Rect{m.x, m.y, 160, 170};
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
                   drawn ? Rect{7521, 1281, 160, 160} : Rect{7552, 1156, 160, 170}, "",
                   [this] { return Value(sick_pay_); })
            .aligned(report::Align::Center);
    }

    void draw_form(report::Band& page) {
        const report::Font caption{"Arial", 6};
        const report::Font bold{"Arial", 7, report::kBlack, report::FONT_BOLD};
        const report::Font small{"Arial", 5};
        page.string("?W3CODE", {500, 100, 1200, 250}, "33333")
            .with_font({"Arial", 14, report::kBlack, report::FONT_BOLD});
        page.string("?OFFICIALUSE", {3600, 150, 2000, 150}, "For Official Use Only").with_font(caption);
        page.string("?OMB", {3600, 300, 2000, 150}, "OMB No. 1545-0008").with_font(caption);
        int n = 0;
        for (const auto& [box, value] : boxes(true)) {
            ++n;
            if (box.frame.w == 0) continue;
            const std::string stem = "?W3FRAME" + std::to_string(n);
            page.box(stem, box.frame, report::kBlack);
            page.string(stem + ":CAPTION", {box.frame.x + 30, box.frame.y + 15, box.frame.w - 60, 110},
                        std::string(box.number) + (*box.number ? "  " : "") + box.caption)
                .with_font(caption);
        }
        page.box("?KINDS", {3500, 730, 4500, 670}, report::kBlack);
        page.string("?KINDOFPAYER", {700, 823, 1000, 130}, "Kind of Payer").with_font(bold);
        page.string("?CHECKONE1", {700, 960, 1000, 130}, "(Check one)").with_font(caption);
        page.string("?KINDOFEMPLOYER", {4200, 823, 900, 130}, "Kind of Employer").with_font(bold);
        page.string("?CHECKONE2", {4200, 960, 900, 130}, "(Check one)").with_font(caption);
        const auto captions = [&](const auto& table, const std::string& stem) {
            for (const Mark& m : table) {
                page.box(stem + m.letter, {m.x - 20, m.y + 110, 160, 160}, report::kBlack);
                page.string(stem + m.letter + ":CAPTION", {m.x - 20, m.y - 40, 640, 160}, m.caption)
                    .with_font(small)
                    .wrapped();
            }
        };
        captions(kPayers, "?PAYERBOX");
        captions(kEmployers, "?EMPTYPEBOX");
        page.box("?SICKPAYBOX", {7521, 1281, 160, 160}, report::kBlack);
        page.string("?SICKPAYCAPTION", {7350, 780, 640, 330}, "Third-party sick pay\n(Check if\napplicable)")
            .with_font(small)
            .wrapped();
        page.string("?PERJURY", {500, 5400, 7500, 250},
                    "Under penalties of perjury, I declare that I have examined this return and accompanying "
                    "documents and, to the best of my knowledge and belief, they are true, correct, and "
                    "complete.")
            .with_font(caption);
        page.box("?OFFICIALUSE:BOX", {4300, 4980, 3700, 330}, report::kBlack);
        page.string("?OFFICIALUSE:2", {4330, 4995, 3600, 110}, "For Official Use Only").with_font(caption);
        page.string("?VENDORCODE", {6300, 5530, 1700, 200}, "0000/1234")
            .with_font({"Arial", 12, report::kBlack, report::FONT_BOLD})
            .aligned(report::Align::Right);
        page.string("?SIGNATURE", {500, 5750, 700, 150}, "Signature").with_font(caption);
        page.line("?SIGNATURE:LINE", {1100, 5880, 2600, 0}, 5);
        page.string("?TITLE", {3800, 5750, 400, 150}, "Title").with_font(caption);
        page.line("?TITLE:LINE", {4200, 5880, 1900, 0}, 5);
        page.string("?DATE", {6200, 5750, 400, 150}, "Date").with_font(caption);
        page.line("?DATE:LINE", {6600, 5880, 1400, 0}, 5);
        page.string("?FORMW3", {500, 6000, 4500, 250}, "Form W-3 Transmittal of Wage and Tax Statements")
            .with_font({"Arial", 12, report::kBlack, report::FONT_BOLD});
        page.field("?TAXYEAR", {5200, 6000, 1000, 250}, "", [] { return Value(W2Run().TAXYEAR); })
            .with_font({"Arial", 14, report::kBlack, report::FONT_BOLD});
        page.string("?TREASURY", {6300, 6000, 1700, 250},
                    "Department of the Treasury\nInternal Revenue Service")
            .with_font(caption)
            .wrapped();
        page.string("?SEND", {500, 6350, 7500, 300},
                    "Send this entire page with the entire Copy A page of Form(s) W-2 to the Social Security "
                    "Administration (SSA). Photocopies are not acceptable. Do not send Form W-3 if you filed "
                    "electronically with the SSA. Do not send any payment (cash, checks, money orders, etc.) "
                    "with "
                    "Forms W-2 and W-3.")
            .with_font(caption)
            .wrapped();
        const auto year_text = [](std::string_view control) -> std::function<Value()> {
            if (control == "?YEARSTRING")
                return
                    [] { return Value("See the " + W2Run().TAXYEAR + " General Instructions for Forms "); };
            if (control == "?YEARSTRING:2")
                return [] {
                    return Value("January 31, " + next_year() + ". For more information, go to " +
                                 std::string(kSsaBusinessServices) + ".");
                };
            return [] {
                return Value("Mail Form W-3 with Copy A of Form(s) W-2 by January 31, " + next_year() + ".");
            };
        };
        for (const Instruction& i : kInstructions) {
            const Rect at{i.x, i.y, i.x == 6500 ? 1500 : kColumnWidth, i.h};
            const report::Font font = i.heading ? bold : caption;
            if (i.text)
                page.string(i.control, at, i.text).with_font(font).wrapped();
            else
                page.field(i.control, at, "", year_text(i.control)).with_font(font);
        }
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
