// "944 Form Setup": the year's Form 944 prepared from the payroll history, corrected by the user,
// its liabilities checked against line 9, kept in "forms.ini" and printed.
#include <deque>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/binding.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/social_security_wage_base.h"
#include "reports/quarterly/forms/FederalFormSetup.h"
#include "reports/quarterly/forms/Form944Figures.h"
#include "reports/quarterly/forms/FormBindings.h"

namespace qal::reports::quarterly::forms {

using namespace framework;
using K = ControlKind;

namespace {

struct AmountLine {
    const char* control;
    const char* prompt;
    const char* tab;
    Money& (*field)(Form944Figures&);
    bool recomputes;  // accepting it recomputes the derived lines
};

#define LINE(c, p, t, member, r)                                         \
    {                                                                    \
        c, p, t, [](Form944Figures& f) -> Money& { return f.member; }, r \
    }
const AmountLine k944Lines[] = {
    LINE("?MOD944_1", "1 Total wages, tips, and other compensation", "?TAB:LINES1", L1, true),
    LINE("?MOD944_2", "2 Total income tax withheld", "?TAB:LINES1", L2, true),
    LINE("?MOD944_4A1", "4a Taxable social security wages", "?TAB:LINES1", L4a1, true),
    LINE("?MOD944_4A2", "x .124 =", "?TAB:LINES1", L4a2, false),
    LINE("?MOD944_4AI1", "4a(i) Qualified sick leave wages", "?TAB:LINES1", L4ai1, true),
    LINE("?MOD944_4AI2", "x .062 =", "?TAB:LINES1", L4ai2, false),
    LINE("?MOD944_4AII1", "4a(ii) Qualified family leave wages", "?TAB:LINES1", L4aii1, true),
    LINE("?MOD944_4AII2", "x .062 =", "?TAB:LINES1", L4aii2, false),
    LINE("?MOD944_4B1", "4b Taxable social security tips", "?TAB:LINES1", L4b1, true),
    LINE("?MOD944_4B2", "x .124 =", "?TAB:LINES1", L4b2, false),
    LINE("?MOD944_4C1", "4c Taxable Medicare wages and tips", "?TAB:LINES1", L4c1, true),
    LINE("?MOD944_4C2", "x .029 =", "?TAB:LINES1", L4c2, false),
    LINE("?MOD944_4D1", "4d Taxable wages and tips subject to Additional Medicare Tax withholding",
         "?TAB:LINES1", L4d1, true),
    LINE("?MOD944_4D2", "x .009 =", "?TAB:LINES1", L4d2, false),
    LINE("?MOD944_4E", "4e Total social security and Medicare taxes", "?TAB:LINES1", L4e, false),
    LINE("?MOD944_5", "5 Total taxes before adjustments", "?TAB:LINES1", L5, false),
    LINE("?MOD944_6", "6 Current year's adjustments", "?TAB:LINES1", L6, true),
    LINE("?MOD944_7", "7 Total taxes after adjustments", "?TAB:LINES1", L7, false),
    LINE("?MOD944_8A", "8a Qualified small business payroll tax credit for increasing research activities",
         "?TAB:LINES8", L8a, true),
    LINE("?MOD944_8B", "8b Nonrefundable portion of credit for qualified sick and family leave wages",
         "?TAB:LINES8", L8b, true),
    LINE("?MOD944_8C", "8c Nonrefundable portion of employee retention credit", "?TAB:LINES8", L8c, true),
    LINE("?MOD944_8D", "8d Total nonrefundable credits", "?TAB:LINES8", L8d, false),
    LINE("?MOD944_9", "9 Total taxes after adjustments and nonrefundable credits", "?TAB:LINES8", L9, false),
    LINE("?MOD944_10A", "10a Total deposits for this year", "?TAB:LINES8", L10[0], true),
    LINE("?MOD944_10B", "10b Deferred amount of the employer share of social security tax", "?TAB:LINES8",
         L10[1], true),
    LINE("?MOD944_10C", "10c Deferred amount of the employee share of social security tax", "?TAB:LINES8",
         L10[2], true),
    LINE("?MOD944_10D", "10d Refundable portion of credit for qualified sick and family leave wages",
         "?TAB:LINES8", L10[3], true),
    LINE("?MOD944_10E", "10e Refundable portion of employee retention credit", "?TAB:LINES8", L10[4], true),
    LINE("?MOD944_10F", "10f Total deposits, deferrals, and refundable credits", "?TAB:LINES8", L10[5],
         false),
    LINE("?MOD944_10G", "10g Total advances received from filing Form(s) 7200 for the year", "?TAB:LINES8",
         L10[6], true),
    LINE("?MOD944_10H", "10h Total deposits, deferrals, and refundable credits less advances", "?TAB:LINES8",
         L10[7], false),
    LINE("?MOD944_11", "11 Balance due", "?TAB:LINES11", L11, false),
    LINE("?MOD944_12", "12 Overpayment", "?TAB:LINES11", L12, true),
    LINE("?MOD944_13A", "13a January", "?TAB:LINES11", L13[0], true),
    LINE("?MOD944_13B", "13b February", "?TAB:LINES11", L13[1], true),
    LINE("?MOD944_13C", "13c March", "?TAB:LINES11", L13[2], true),
    LINE("?MOD944_13D", "13d April", "?TAB:LINES11", L13[3], true),
    LINE("?MOD944_13E", "13e May", "?TAB:LINES11", L13[4], true),
    LINE("?MOD944_13F", "13f June", "?TAB:LINES11", L13[5], true),
    LINE("?MOD944_13G", "13g July", "?TAB:LINES11", L13[6], true),
    LINE("?MOD944_13H", "13h August", "?TAB:LINES11", L13[7], true),
    LINE("?MOD944_13I", "13i September", "?TAB:LINES11", L13[8], true),
    LINE("?MOD944_13J", "13j October", "?TAB:LINES11", L13[9], true),
    LINE("?MOD944_13K", "13k November", "?TAB:LINES11", L13[10], true),
    LINE("?MOD944_13L", "13l December", "?TAB:LINES11", L13[11], true),
    LINE("?MOD944_13M", "13m Total liability for year", "?TAB:LINES11", L13[12], false),
    LINE("?MOD944_15", "15 Qualified health plan expenses allocable to qualified sick leave wages",
         "?TAB:LINES11", L15_19[0], false),
    LINE("?MOD944_16", "16 Qualified health plan expenses allocable to qualified family leave wages",
         "?TAB:LINES11", L15_19[1], false),
    LINE("?MOD944_17", "17 Qualified wages for the employee retention credit", "?TAB:LINES11", L15_19[2],
         false),
    LINE("?MOD944_18", "18 Qualified health plan expenses for the employee retention credit", "?TAB:LINES11",
         L15_19[3], false),
    LINE("?MOD944_19", "19 Credit from Form 5884-C, line 11, for this year", "?TAB:LINES11", L15_19[4],
         false),
};
#undef LINE

// The 2021 edition's lines that later editions have dropped.
constexpr const char* kRetiredLines[] = {"?MOD944_4AI1", "?MOD944_4AI2", "?MOD944_4AII1", "?MOD944_4AII2",
                                         "?MOD944_8B",   "?MOD944_8C",   "?MOD944_8D",    "?MOD944_10B",
                                         "?MOD944_10C",  "?MOD944_10D",  "?MOD944_10E",   "?MOD944_10F",
                                         "?MOD944_10G",  "?MOD944_10H",  "?MOD944_15",    "?MOD944_16",
                                         "?MOD944_17",   "?MOD944_18",   "?MOD944_19"};

constexpr ControlSpec k944Head[] = {
    {K::Prompt, "?MODYEAR:PROMPT", "Year", "?TAB:HEADER"},
    {K::Entry, "?MODYEAR", "", "?TAB:HEADER", "@N_4"},
    {K::Prompt, "?MODEMPLOYERID:PROMPT", "Employer identification number", "?TAB:HEADER"},
    {K::Entry, "?MODEMPLOYERID", "", "?TAB:HEADER", "@s20"},
    {K::Option, "?LOC:PAYMENTINCLUDED", "Mail form to this IRS address", "?TAB:HEADER"},
    {K::Radio, "?LOC:PAYMENTINCLUDED:0", "Without a payment", "?LOC:PAYMENTINCLUDED"},
    {K::Radio, "?LOC:PAYMENTINCLUDED:1", "With a payment", "?LOC:PAYMENTINCLUDED"},
    {K::String, "?LOC:IRSADDRESS1", "", "?TAB:HEADER", "@s50"},
    {K::String, "?LOC:IRSADDRESS2", "", "?TAB:HEADER", "@s50"},
    {K::String, "?LOC:IRSADDRESS3", "", "?TAB:HEADER", "@s50"},
    {K::Tab, "?TAB:LINES1", "Lines 1-7", "?SHEET1"},
    {K::Tab, "?TAB:LINES8", "Lines 8-10", "?SHEET1"},
    {K::Tab, "?TAB:LINES11", "Lines 11-19", "?SHEET1"},
    {K::Option, "?MOD944_12CHECK", "", "?TAB:LINES11"},
    {K::Radio, "?MOD944_12CHECK:A", "Apply to next return.", "?MOD944_12CHECK"},
    {K::Radio, "?MOD944_12CHECK:S", "Send a refund.", "?MOD944_12CHECK"},
    {K::Check, "?MODNOMORERETURNS", "14 My business has closed or I have stopped paying wages",
     "?TAB:LINES11"},
    {K::Prompt, "?MODFINALWAGEDATE:PROMPT", "Date final wages were paid", "?TAB:LINES11"},
    {K::Entry, "?MODFINALWAGEDATE", "", "?TAB:LINES11", "@d1b"},
    {K::Button, "?CALENDAR:2", "", "?TAB:LINES11"},
    {K::Tab, "?TAB:PARTS45", "Parts 4-5", "?SHEET1"},
    {K::Check, "?THIRDPARTYYES",
     "Allow an employee, a paid tax preparer, or another person to discuss this return with the IRS?",
     "?TAB:PARTS45"},
    {K::Group, "?GROUP2", "Part 4: Third Party Designee", "?TAB:PARTS45"},
    {K::Prompt, "?DESIGNEENAME:PROMPT", "Designee's Name", "?GROUP2"},
    {K::Entry, "?DESIGNEENAME", "", "?GROUP2", "@s50"},
    {K::Prompt, "?DESIGNEEPIN:PROMPT", "PIN", "?GROUP2"},
    {K::Entry, "?DESIGNEEPIN", "", "?GROUP2", "@s5"},
    {K::Prompt, "?DESIGNEEPHONE:PROMPT", "Phone", "?GROUP2"},
    {K::Entry, "?DESIGNEEPHONE", "", "?GROUP2", "@s14"},
    {K::Prompt, "?PRINTEDNAMETITLE:PROMPT", "Signer's Name", "?TAB:PARTS45"},
    {K::Entry, "?PRINTEDNAMETITLE", "", "?TAB:PARTS45", "@s100"},
    {K::Prompt, "?PRINTEDTITLE:PROMPT", "Signer's Title", "?TAB:PARTS45"},
    {K::Entry, "?PRINTEDTITLE", "", "?TAB:PARTS45", "@s50"},
    {K::Prompt, "?DATESIGNED:PROMPT", "Date", "?TAB:PARTS45"},
    {K::Entry, "?DATESIGNED", "", "?TAB:PARTS45", "@d1b"},
    {K::Button, "?CALENDAR", "", "?TAB:PARTS45"},
    {K::Prompt, "?SIGNERPHONE:PROMPT", "Phone", "?TAB:PARTS45"},
    {K::Entry, "?SIGNERPHONE", "", "?TAB:PARTS45", "@s14"},
    {K::Button, "?PRINT", "Print 944"},
    {K::Button, "?PRINTVOUCHER", "Print Blank 944-V"},
    {K::Button, "?RESTORE", "Restore Figures from Last Session"},
    {K::Button, "?ENVELOPE", "Print Envelope/Label"},
    {K::Button, "?HELP", "Help"},
    {K::Button, "?CLOSE", "Close"},
};

}  // namespace

class Update944Limits final : public FederalFormSetup {
  public:
    Update944Limits() : FederalFormSetup("Update944Limits", "P157$WINDOW", k944Mailing) {
        window_.title = "944 Form Setup";
        window_.add_controls(kCompanyHeaderControls);
        window_.add_controls(k944Head);
        // Each amount line: its prompt and entry on its tab, before the tab's own controls.
        for (const AmountLine& line : k944Lines) {
            prompts_.push_back(std::string(line.control) + ":PROMPT");
            window_.add_controls(
                std::vector<ControlSpec>{{K::Prompt, prompts_.back().c_str(), line.prompt, line.tab},
                                         {K::Entry, line.control, "", line.tab,
                                          std::string_view(line.control).starts_with("?MOD944_5") ||
                                                  std::string_view(line.control).starts_with("?MOD944_6")
                                              ? "@n-21.2"
                                              : "@n-15.2"}});
            // Line 3's box sits after line 2.
            if (std::string_view(line.control) == "?MOD944_2")
                window_.add_controls(std::vector<ControlSpec>{{K::Check, "?MOD944_3",
                                                               "3 No wages, tips, and other compensation are "
                                                               "subject to social security or Medicare tax",
                                                               "?TAB:LINES1"}});
        }
        FederalForms& g = Forms();
        Form944Figures& f = g.f944;
        for (const char* v : {"A", "S"}) control(std::string("?MOD944_12CHECK:") + v).radio_value = Value(v);
        for (const char* c : {"?MOD944_3", "?MODNOMORERETURNS", "?THIRDPARTYYES"}) {
            control(c).true_value = Value("X");
            control(c).false_value = Value("");
        }
        bind_mailing();
        control("?MODCOMPANYNAME").bind(bind(g.ModCompanyName));
        control("?MODTRADENAME").bind(bind(g.ModTradeName));
        control("?MODADDRESS").bind(bind(g.ModAddress));
        control("?MODADDRESS2").bind(bind(g.ModAddress2));
        control("?MODCITY").bind(bind(g.ModCity));
        control("?MODSTATE").bind(bind(g.ModState));
        control("?MODZIP").bind(bind(g.ModZip));
        control("?MODYEAR").bind(bind(g.ModYear));
        control("?MODEMPLOYERID").bind(bind(g.ModEmployerID));
        for (const AmountLine& line : k944Lines) control(line.control).bind(bind_money(line.field(f)));
        control("?MOD944_3").bind(bind(f.L3));
        control("?MOD944_12CHECK").bind(bind(f.L12Check));
        control("?MODNOMORERETURNS").bind(bind(f.NoMoreReturns));
        control("?MODFINALWAGEDATE").bind(bind(f.FinalWageDate));
        control("?THIRDPARTYYES").bind(bind(g.ThirdPartyYes));
        control("?DESIGNEENAME").bind(bind(g.DesigneeName));
        control("?DESIGNEEPIN").bind(bind(g.DesigneePIN));
        control("?DESIGNEEPHONE").bind(bind(g.DesigneePhone));
        control("?PRINTEDNAMETITLE").bind(bind(g.PrintedNameTitle));
        control("?PRINTEDTITLE").bind(bind(f.PrintedTitle));
        control("?DATESIGNED").bind(bind(g.DateSigned));
        control("?SIGNERPHONE").bind(bind(g.SignerPhone));
        date_button("?MODFINALWAGEDATE", "?CALENDAR:2", f.FinalWageDate);
        date_button("?DATESIGNED", "?CALENDAR", g.DateSigned);
        print_buttons({"?PRINT", "?PRINTVOUCHER"});
        set_help("?HELP", "html/PR_Quarter_End_Reports.htm#pr_qer_federal_form_944");
        press_on_key(key::F10, "?CLOSE");
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        window_.update();
        if (name == "?PRINT") return print_944(), Benign;
        if (name == "?PRINTVOUCHER") {
            ReportFilter = "VoucherOnly";
            ProcedureTable::instance().call("Print944");
            preview_again();
            return Benign;
        }
        if (name == "?RESTORE") {
            if (message("Do you wish to restore the figures from your last Form 944 printing?",
                        "Confirm Restore", Icon::Question, "&Yes|&No", 1) == 1) {
                Restore944Figures();
                period_shown();
            }
            window_.display();
            return Benign;
        }
        if (name == "?CLOSE") {
            if (may_keep_figures()) (void)Save944Figures();
            close(RequestCompleted);
            return Benign;
        }
        if (name == "?ENVELOPE") return print_envelope(), Benign;
        const int rc = WindowManager::take_accepted();
        if (name == "?MODSTATE" || name == "?LOC:PAYMENTINCLUDED") mailing_address();
        if (name == "?THIRDPARTYYES") designee_group(Forms().ThirdPartyYes.clip() == "X");
        if (name == "?MODYEAR") {
            period_changed();
            show_edition();
        }
        for (const AmountLine& line : k944Lines)
            if (name == line.control && line.recomputes) Recompute944Lines(Forms().f944);
        window_.display();
        return rc;
    }

  private:
    void open_figures() override {
        FederalForms& g = Forms();
        Form944Figures& f = g.f944;
        // Each opening figures afresh; the second address line, the designee and the signer keep
        // what they held.
        g.ModCompanyName = g.ModTradeName = "";
        g.ModAddress = "";
        g.ModCity = "";
        g.ModState = "";
        g.ModZip = "";
        g.ModEmployerID = "";
        g.ModYear = 0;
        f.StateCode = "";
        f.NoMoreReturns = "";
        f.FinalWageDate = 0;
        f.L12Check = "";
        f.Apply = f.Refund = "";
        f.CompanyState = "";
        f.Flag14_1 = f.Flag14_2 = "";
        read_company_header(false);
        f.CompanyState = g.ModState.str();
        g.SignerPhone = SYS.PHONE.str().substr(0, 14);
        const int this_year = year_of(today());
        g.ModYear = static_cast<std::uint16_t>(month_of(today()) >= 10 ? this_year : this_year - 1);
        g.DateSigned = today();
        mailing_address();
        figure();
        show_edition();
        designee_group(g.ThirdPartyYes.clip() == "X");
    }

    // The lines of the year's edition of the form: those it no longer has are hidden and zeroed.
    void show_edition() {
        const std::uint16_t year = Forms().ModYear;
        const bool of2021 = Form944Edition(year) == Edition944::Of2021;
        for (const char* line : kRetiredLines) {
            control(line).hidden = !of2021;
            control(std::string(line) + ":PROMPT").hidden = !of2021;
        }
        control("?MOD944_8A:PROMPT").text =
            std::string(of2021 ? "8a" : "8") +
            " Qualified small business payroll tax credit for increasing research activities";
        control("?MOD944_10A:PROMPT").text =
            std::string(of2021 ? "10a" : "10") + " Total deposits for this year";
        ClearRetired944Lines(Forms().f944, year);
    }

    // Lines 4a(i), 4a(ii) and 15 to 19 are the clerk's alone and keep what they held.
    static bool typed_only(const Form944Figures& f, const Money& m) {
        return &m == &f.L4ai1 || &m == &f.L4ai2 || &m == &f.L4aii1 || &m == &f.L4aii2 ||
               (&m >= &f.L15_19[0] && &m <= &f.L15_19[4]);
    }

    void figure_period() override {
        FederalForms& g = Forms();
        Form944Figures& f = g.f944;
        for (const AmountLine& line : k944Lines)
            if (Money& m = line.field(f); !typed_only(f, m)) m = Decimal{};
        f.L3 = "";
        f.SSWageBase = posting::social_security_wage_base(g.ModYear);
        Compute944FromHistory(f, g.ModYear);
        Recompute944Lines(f);
        ClearRetired944Lines(f, g.ModYear);
    }

    std::vector<Decimal> typed_lines() const override {
        Form944Figures& f = Forms().f944;
        std::vector<Decimal> lines;
        for (const AmountLine& line : k944Lines) lines.push_back(line.field(f));
        return lines;
    }

    std::string period() const override { return std::to_string(Forms().ModYear); }

    void print_944() {
        FederalForms& g = Forms();
        Form944Figures& f = g.f944;
        ClearRetired944Lines(f, g.ModYear);
        overpayment_marks(
            f.L12, f.L12Check.clip(), "S",
            "There is an overpayment in line 12  Would you like this overpayment to be APPLIED to the "
            "next return or REFUNDED?",
            f.Apply, f.Refund);
        if (f.L9 >= Decimal(2500) && f.L13[12] != f.L9) {
            if (GLO.AUDIBLEBEEPS) beep();
            message("The total Tax Liability from line 13 must match the figure in line 9.",
                    "Totals Do Not Match", Icon::Exclamation);
            return;
        }
        if (f.L9 < Decimal(2500))
            for (Money& m : f.L13) m = Decimal{};
        if (may_keep_figures()) (void)Save944Figures();
        g.TaxID = EinBoxes(g.ModEmployerID.view());
        window_.display();
        ProcedureTable::instance().call("Print944");
        preview_again();
        designee_group(g.ThirdPartyYes.clip() == "X");
        window_.display();
        if (GLO.AUDIBLEBEEPS) beep();
        message(
            "Before filing this 944 Form with the IRS, |make sure you verify the printed numbers |against "
            "your "
            "Federal End of Quarter Report!",
            "Remember to Verify", Icon::Exclamation);
    }

    std::deque<std::string> prompts_;  // names of the line prompts, kept while the window lives
};

QALPR_WINDOW(Update944Limits, Form);

}  // namespace qal::reports::quarterly::forms
