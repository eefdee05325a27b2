// "941 Form Setup (Rev. March 2024)": the quarter's Form 941 prepared from the payroll history,
// corrected by the user, checked against its liabilities, kept in "forms.ini" and printed.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/KeyNavigationClass.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/forms/FederalFormSetup.h"
#include "reports/quarterly/forms/Form941Figures.h"
#include "reports/quarterly/forms/FormBindings.h"

namespace qal::reports::quarterly::forms {

using namespace framework;
using K = ControlKind;

namespace {

constexpr ControlSpec kControls941[] = {
    {K::Option, "?MODQUARTER", "Quarter", "?TAB:HEADER"},
    {K::Radio, "?MODQUARTER:1", "1", "?MODQUARTER"},
    {K::Radio, "?MODQUARTER:2", "2", "?MODQUARTER"},
    {K::Radio, "?MODQUARTER:3", "3", "?MODQUARTER"},
    {K::Radio, "?MODQUARTER:4", "4", "?MODQUARTER"},
    {K::Prompt, "?MODYEAR:PROMPT", "Year", "?TAB:HEADER"},
    {K::DropList, "?MODYEAR", "", "?TAB:HEADER", "@N_4"},
    {K::Prompt, "?MODEMPLOYERID:PROMPT", "Employer identification number", "?TAB:HEADER"},
    {K::Entry, "?MODEMPLOYERID", "", "?TAB:HEADER", "@s20"},
    {K::Option, "?LOC:PAYMENTINCLUDED", "Mail form to this IRS address", "?TAB:HEADER"},
    {K::Radio, "?LOC:PAYMENTINCLUDED:0", "Without a payment", "?LOC:PAYMENTINCLUDED"},
    {K::Radio, "?LOC:PAYMENTINCLUDED:1", "With a payment", "?LOC:PAYMENTINCLUDED"},
    {K::String, "?LOC:IRSADDRESS1", "", "?TAB:HEADER", "@s50"},
    {K::String, "?LOC:IRSADDRESS2", "", "?TAB:HEADER", "@s50"},
    {K::String, "?LOC:IRSADDRESS3", "", "?TAB:HEADER", "@s50"},
    {K::Group, "?PROGRESSAREA", "", "?TAB:HEADER"},
    {K::String, "?PROGRESS:PCTTEXT", "", "?PROGRESSAREA", "@n_4~%~"},
    {K::Progress, "?PROGRESS:THERMOMETER", "", "?PROGRESSAREA"},

    {K::Tab, "?TAB:LINES1", "Lines 1-10", "?SHEET1"},
    {K::Prompt, "?TWELFTHPROMPT", "Number of employees who received wages for the pay period including",
     "?TAB:LINES1"},
    {K::Entry, "?MOD941_1", "", "?TAB:LINES1", "@n_13b"},
    {K::Prompt, "?MOD941_2:PROMPT", "2 Wages, tips, and other compensation", "?TAB:LINES1"},
    {K::Entry, "?MOD941_2", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_3:PROMPT", "3 Federal income tax withheld from wages, tips, and other compensation",
     "?TAB:LINES1"},
    {K::Entry, "?MOD941_3", "", "?TAB:LINES1", "@n-15.2"},
    {K::Check, "?MOD941_4",
     "4 No wages, tips, and other compensation are subject to social security or Medicare tax",
     "?TAB:LINES1"},
    {K::Prompt, "?MOD941_5A1:PROMPT", "5a Taxable social security wages", "?TAB:LINES1"},
    {K::Entry, "?MOD941_5A1", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_5A2:PROMPT", "x .124 =", "?TAB:LINES1"},
    {K::Entry, "?MOD941_5A2", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_5B1:PROMPT", "5b Taxable social security tips", "?TAB:LINES1"},
    {K::Entry, "?MOD941_5B1", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_5B2:PROMPT", "x .124 =", "?TAB:LINES1"},
    {K::Entry, "?MOD941_5B2", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_5C1:PROMPT", "5c Taxable Medicare wages & tips", "?TAB:LINES1"},
    {K::Entry, "?MOD941_5C1", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_5C2:PROMPT", "x .029 =", "?TAB:LINES1"},
    {K::Entry, "?MOD941_5C2", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_5D1:PROMPT",
     "5d Taxable wages & tips subject to Additional Medicare Tax withholding", "?TAB:LINES1"},
    {K::Entry, "?MOD941_5D1", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_5D2:PROMPT", "x .009 =", "?TAB:LINES1"},
    {K::Entry, "?MOD941_5D2", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_5E:PROMPT", "5e Total social security and Medicare taxes", "?TAB:LINES1"},
    {K::Entry, "?MOD941_5E", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_5F:PROMPT", "5f Section 3121(q) Notice and Demand - Tax due on unreported tips",
     "?TAB:LINES1"},
    {K::Entry, "?MOD941_5F", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_6:PROMPT", "6 Total taxes before adjustments", "?TAB:LINES1"},
    {K::Entry, "?MOD941_6", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_7:PROMPT", "7 Current quarter's adjustment for fractions of cents", "?TAB:LINES1"},
    {K::Entry, "?MOD941_7", "", "?TAB:LINES1", "@n-7.2"},
    {K::Prompt, "?MOD941_8:PROMPT", "8 Current quarter's adjustment for sick pay", "?TAB:LINES1"},
    {K::Entry, "?MOD941_8", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_9:PROMPT", "9 Current quarter's adjustments for tips and group-term life insurance",
     "?TAB:LINES1"},
    {K::Entry, "?MOD941_9", "", "?TAB:LINES1", "@n-15.2"},
    {K::Prompt, "?MOD941_10:PROMPT", "10 Total taxes after adjustments", "?TAB:LINES1"},
    {K::Entry, "?MOD941_10", "", "?TAB:LINES1", "@n-15.2"},

    {K::Tab, "?TAB:LINES11", "Lines 11-18", "?SHEET1"},
    {K::Prompt, "?MOD941_11:PROMPT",
     "11 Qualified small business payroll tax credit for increasing research activities", "?TAB:LINES11"},
    {K::Entry, "?MOD941_11", "", "?TAB:LINES11", "@n-15.2"},
    {K::Prompt, "?MOD941_12:PROMPT", "12 Total taxes after adjustments and nonrefundable credits",
     "?TAB:LINES11"},
    {K::Entry, "?MOD941_12", "", "?TAB:LINES11", "@n-15.2"},
    {K::Prompt, "?MOD941_13:PROMPT", "13 Total deposits for this quarter", "?TAB:LINES11"},
    {K::Entry, "?MOD941_13", "", "?TAB:LINES11", "@n-15.2"},
    {K::Prompt, "?MOD941_14:PROMPT", "14 Balance due", "?TAB:LINES11"},
    {K::Entry, "?MOD941_14", "", "?TAB:LINES11", "@n-15.2"},
    {K::Prompt, "?MOD941_15:PROMPT", "15 Overpayment", "?TAB:LINES11"},
    {K::Entry, "?MOD941_15", "", "?TAB:LINES11", "@n-15.2"},
    {K::Option, "?MOD941_15CHECK", "", "?TAB:LINES11"},
    {K::Radio, "?MOD941_15CHECK:A", "Apply to next return.", "?MOD941_15CHECK"},
    {K::Radio, "?MOD941_15CHECK:S", "Send a refund.", "?MOD941_15CHECK"},
    {K::Option, "?DEPOSITSCHEDULE", "16 Check one:", "?TAB:LINES11"},
    {K::Radio, "?DEPOSITSCHEDULE:S", "Semiweekly schedule depositor for any part of this quarter",
     "?DEPOSITSCHEDULE"},
    {K::Radio, "?DEPOSITSCHEDULE:M", "Monthly schedule depositor for the entire quarter", "?DEPOSITSCHEDULE"},
    {K::Radio, "?DEPOSITSCHEDULE:L", "Line 10 is less than $2,500", "?DEPOSITSCHEDULE"},
    {K::Group, "?GROUP16", "Tax Liability", "?TAB:LINES11"},
    {K::Prompt, "?MOD941_16_1:PROMPT", "Month 1", "?GROUP16"},
    {K::Entry, "?MOD941_16_1", "", "?GROUP16", "@n-15.2"},
    {K::Prompt, "?MOD941_16_2:PROMPT", "Month 2", "?GROUP16"},
    {K::Entry, "?MOD941_16_2", "", "?GROUP16", "@n-15.2"},
    {K::Prompt, "?MOD941_16_3:PROMPT", "Month 3", "?GROUP16"},
    {K::Entry, "?MOD941_16_3", "", "?GROUP16", "@n-15.2"},
    {K::Prompt, "?MOD941_16T:PROMPT", "Total", "?GROUP16"},
    {K::Entry, "?MOD941_16T", "", "?GROUP16", "@n-15.2"},
    {K::Check, "?MODNOMORERETURNS",
     "17 My business has closed, and I do not have to file returns in the future", "?TAB:LINES11"},
    {K::Prompt, "?MODFINALWAGEDATE:PROMPT", "Date final wages were paid", "?TAB:LINES11"},
    {K::Entry, "?MODFINALWAGEDATE", "", "?TAB:LINES11", "@d1b"},
    {K::Button, "?CALENDAR:2", "", "?TAB:LINES11"},
    {K::Check, "?MODSEASONALEMPLOYER",
     "18 I am a Seasonal Employer and don't have to file a return for every quarter of the year",
     "?TAB:LINES11"},

    {K::Tab, "?TAB:PARTS45", "Parts 4-5", "?SHEET1"},
    {K::Check, "?THIRDPARTYYES",
     "Allow an employee, a paid tax preparer, or another person to discuss this return with the IRS?",
     "?TAB:PARTS45"},
    {K::Group, "?GROUP2", "Part 4: Third Party Designee", "?TAB:PARTS45"},
    {K::Prompt, "?DESIGNEENAME:PROMPT", "Designee's Name", "?GROUP2"},
    {K::Entry, "?DESIGNEENAME", "", "?GROUP2", "@s50"},
    {K::Prompt, "?DESIGNEEPHONE:PROMPT", "Phone", "?GROUP2"},
    {K::Entry, "?DESIGNEEPHONE", "", "?GROUP2", "@s14"},
    {K::Prompt, "?DESIGNEEPIN:PROMPT", "PIN", "?GROUP2"},
    {K::Entry, "?DESIGNEEPIN", "", "?GROUP2", "@s5"},
    {K::Prompt, "?PRINTEDNAMETITLE:PROMPT", "Signer's Name", "?TAB:PARTS45"},
    {K::Entry, "?PRINTEDNAMETITLE", "", "?TAB:PARTS45", "@s100"},
    {K::Prompt, "?SIGNERTITLE:PROMPT", "Signer's Title", "?TAB:PARTS45"},
    {K::Entry, "?SIGNERTITLE", "", "?TAB:PARTS45", "@s40"},
    {K::Prompt, "?DATESIGNED:PROMPT", "Date", "?TAB:PARTS45"},
    {K::Entry, "?DATESIGNED", "", "?TAB:PARTS45", "@d1b"},
    {K::Button, "?CALENDAR", "", "?TAB:PARTS45"},
    {K::Prompt, "?SIGNERPHONE:PROMPT", "Phone", "?TAB:PARTS45"},
    {K::Entry, "?SIGNERPHONE", "", "?TAB:PARTS45", "@s14"},
    {K::Check, "?MOD:PPSELFEMPLOYED", "Check if you are self-employed", "?TAB:PARTS45"},
    {K::Prompt, "?MOD:PPNAME:PROMPT", "Preparer's name", "?TAB:PARTS45"},
    {K::Entry, "?MOD:PPNAME", "", "?TAB:PARTS45", "@s30"},
    {K::Prompt, "?MOD:PPFIRMNAME:PROMPT", "Firm's name", "?TAB:PARTS45"},
    {K::Entry, "?MOD:PPFIRMNAME", "", "?TAB:PARTS45", "@s50"},
    {K::Prompt, "?MOD:PPADDRESS:PROMPT", "Address", "?TAB:PARTS45"},
    {K::Entry, "?MOD:PPADDRESS", "", "?TAB:PARTS45", "@s100"},
    {K::Prompt, "?MOD:PPCITY:PROMPT", "City", "?TAB:PARTS45"},
    {K::Entry, "?MOD:PPCITY", "", "?TAB:PARTS45", "@s30"},
    {K::Prompt, "?MOD:PPSTATE:PROMPT", "State", "?TAB:PARTS45"},
    {K::Entry, "?MOD:PPSTATE", "", "?TAB:PARTS45", "@s2"},
    {K::Prompt, "?MOD:PPPTIN:PROMPT", "PTIN", "?TAB:PARTS45"},
    {K::Entry, "?MOD:PPPTIN", "", "?TAB:PARTS45", "@s20"},
    {K::Prompt, "?MOD:PPDATE:PROMPT", "Date", "?TAB:PARTS45"},
    {K::Entry, "?MOD:PPDATE", "", "?TAB:PARTS45", "@d01b"},
    {K::Button, "?CALENDAR:MOD:PPDATE", "", "?TAB:PARTS45"},
    {K::Prompt, "?MOD:PPEIN:PROMPT", "EIN", "?TAB:PARTS45"},
    {K::Entry, "?MOD:PPEIN", "", "?TAB:PARTS45", "@s20"},
    {K::Prompt, "?MOD:PPPHONE:PROMPT", "Phone", "?TAB:PARTS45"},
    {K::Entry, "?MOD:PPPHONE", "", "?TAB:PARTS45", "@s20"},
    {K::Prompt, "?MOD:PPZIP:PROMPT", "Zip code", "?TAB:PARTS45"},
    {K::Entry, "?MOD:PPZIP", "", "?TAB:PARTS45", "@s10"},

    {K::Tab, "?TAB:SCHEDULEB", "Schedule B - Daily Tax Liability", "?SHEET1"},
    {K::List, "?LISTA", "", "?TAB:SCHEDULEB"},
    {K::Button, "?EDITA", "Change Highlighted Day", "?TAB:SCHEDULEB"},
    {K::Prompt, "?MODATOTAL:PROMPT", "Total:", "?TAB:SCHEDULEB"},
    {K::String, "?MODATOTAL", "", "?TAB:SCHEDULEB", "@n-15.2"},
    {K::List, "?LISTB", "", "?TAB:SCHEDULEB"},
    {K::Button, "?EDITB", "Change Highlighted Day", "?TAB:SCHEDULEB"},
    {K::Prompt, "?MODBTOTAL:PROMPT", "Total:", "?TAB:SCHEDULEB"},
    {K::String, "?MODBTOTAL", "", "?TAB:SCHEDULEB", "@n-15.2"},
    {K::List, "?LISTC", "", "?TAB:SCHEDULEB"},
    {K::Button, "?EDITC", "Change Highlighted Day", "?TAB:SCHEDULEB"},
    {K::Prompt, "?MODCTOTAL:PROMPT", "Total:", "?TAB:SCHEDULEB"},
    {K::String, "?MODCTOTAL", "", "?TAB:SCHEDULEB", "@n-15.2"},
    {K::Prompt, "?MODABCTOTAL:PROMPT", "Total for Quarter:", "?TAB:SCHEDULEB"},
    {K::String, "?MODABCTOTAL", "", "?TAB:SCHEDULEB", "@n-15.2"},

    {K::Button, "?PRINT", "Print 941"},
    {K::Button, "?BUTTON8", "Print Blank 941-V"},
    {K::Button, "?RESTORE", "Restore Figures from Last Session"},
    {K::Button, "?ENVELOPE", "Print Envelope/Label"},
    {K::Button, "?SUBMIT", "Submit"},
    {K::Button, "?HELP", "Help"},
    {K::Button, "?CLOSE", "Close"},
};

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kTwelfths[] = {" March 12", " June 12", " September 12", " December 12"};
constexpr const char* kLists[] = {"?LISTA", "?LISTB", "?LISTC"};
constexpr const char* kEdits[] = {"?EDITA", "?EDITB", "?EDITC"};

// Lines whose acceptance recomputes the derived lines.
constexpr const char* kRecomputing[] = {"?MOD941_2",    "?MOD941_3",    "?MOD941_5A1", "?MOD941_5B1",
                                        "?MOD941_5C1",  "?MOD941_5D1",  "?MOD941_7",   "?MOD941_8",
                                        "?MOD941_9",    "?MOD941_11",   "?MOD941_13",  "?MOD941_15",
                                        "?MOD941_16_1", "?MOD941_16_2", "?MOD941_16_3"};

}  // namespace

class Update941Limits final : public FederalFormSetup {
  public:
    Update941Limits() : FederalFormSetup("Update941Limits", "P113$WINDOW", k941Mailing) {
        window_.title = "941 Form Setup (Rev. March 2024)";
        window_.add_controls(kCompanyHeaderControls);
        window_.add_controls(kControls941);
        FederalForms& g = Forms();
        Form941Figures& f = g.f941;
        for (int q = 1; q <= 4; ++q)
            control("?MODQUARTER:" + std::to_string(q)).radio_value = Value(static_cast<long long>(q));
        for (const char* v : {"A", "S"}) control(std::string("?MOD941_15CHECK:") + v).radio_value = Value(v);
        for (const char* v : {"S", "M", "L"})
            control(std::string("?DEPOSITSCHEDULE:") + v).radio_value = Value(v);
        for (const char* c : {"?MOD941_4", "?MODNOMORERETURNS", "?MODSEASONALEMPLOYER", "?THIRDPARTYYES",
                              "?MOD:PPSELFEMPLOYED"}) {
            control(c).true_value = Value("X");
            control(c).false_value = Value("");
        }

        control("?MODCOMPANYNAME").bind(bind(g.ModCompanyName));
        control("?MODTRADENAME").bind(bind(g.ModTradeName));
        control("?MODADDRESS").bind(bind(g.ModAddress));
        control("?MODADDRESS2").bind(bind(g.ModAddress2));
        control("?MODCITY").bind(bind(g.ModCity));
        control("?MODSTATE").bind(bind(g.ModState));
        control("?MODZIP").bind(bind(g.ModZip));
        control("?MODQUARTER").bind(bind(f.ModQuarter));
        control("?MODYEAR").bind(bind(g.ModYear));
        control("?MODEMPLOYERID").bind(bind(g.ModEmployerID));
        bind_mailing();
        control("?PROGRESSAREA").hidden = true;
        control("?PROGRESS:PCTTEXT").bind(bind(percent_));
        control("?MOD941_1").bind(bind(f.L1));
        for (const auto& [name, field] : money_controls(f)) control(name).bind(bind_money(*field));
        control("?MOD941_7").bind(bind_money(f.L7));
        control("?MOD941_4").bind(bind(f.L4));
        control("?MOD941_15CHECK").bind(bind(f.L15Check));
        control("?DEPOSITSCHEDULE").bind(bind(f.DepositSchedule));
        control("?MODNOMORERETURNS").bind(bind(f.ModNoMoreReturns));
        control("?MODFINALWAGEDATE").bind(bind(f.ModFinalWageDate));
        control("?MODSEASONALEMPLOYER").bind(bind(f.ModSeasonalEmployer));
        control("?THIRDPARTYYES").bind(bind(g.ThirdPartyYes));
        control("?DESIGNEENAME").bind(bind(g.DesigneeName));
        control("?DESIGNEEPHONE").bind(bind(g.DesigneePhone));
        control("?DESIGNEEPIN").bind(bind(g.DesigneePIN));
        control("?PRINTEDNAMETITLE").bind(bind(g.PrintedNameTitle));
        control("?SIGNERTITLE").bind(bind(g.SignerTitle));
        control("?DATESIGNED").bind(bind(g.DateSigned));
        control("?SIGNERPHONE").bind(bind(g.SignerPhone));
        control("?MOD:PPSELFEMPLOYED").bind(bind(f.PPSelfEmployed));
        control("?MOD:PPNAME").bind(bind(f.PPName));
        control("?MOD:PPFIRMNAME").bind(bind(f.PPFirmName));
        control("?MOD:PPADDRESS").bind(bind(f.PPAddress));
        control("?MOD:PPCITY").bind(bind(f.PPCity));
        control("?MOD:PPSTATE").bind(bind(f.PPState));
        control("?MOD:PPPTIN").bind(bind(f.PPPTIN));
        control("?MOD:PPDATE").bind(bind(f.PPDate));
        control("?MOD:PPEIN").bind(bind(f.PPEIN));
        control("?MOD:PPPHONE").bind(bind(f.PPPhone));
        control("?MOD:PPZIP").bind(bind(f.PPZip));
        control("?MODATOTAL").bind(bind_money(f.ATotal));
        control("?MODBTOTAL").bind(bind_money(f.BTotal));
        control("?MODCTOTAL").bind(bind_money(f.CTotal));
        control("?MODABCTOTAL").bind(bind_money(f.ABCTotal));

        for (std::size_t m = 0; m < 3; ++m) {
            control(kLists[m]).columns = {{.heading = "Day",
                                           .width = 24,
                                           .picture = "@n3",
                                           .align = Align::Right,
                                           .colours = true,
                                           .group = std::string(m == 0   ? "First Month"
                                                                : m == 1 ? "Second Month"
                                                                         : "Third Month")},
                                          {.heading = "Amount",
                                           .width = 60,
                                           .picture = "@n-15.2",
                                           .align = Align::Decimal,
                                           .colours = true}};
            lists_[m].emplace(*this, kLists[m]);
        }
        date_button("?MODFINALWAGEDATE", "?CALENDAR:2", f.ModFinalWageDate);
        date_button("?DATESIGNED", "?CALENDAR", g.DateSigned);
        date_button("?MOD:PPDATE", "?CALENDAR:MOD:PPDATE", f.PPDate, false);
        print_buttons({"?PRINT", "?BUTTON8"});
        set_help("?HELP", "html/PR_Quarter_End_Reports.htm#pr_qer_federal_form_941");
        press_on_key(key::F10, "?CLOSE");
    }

    int take_event() override {
        const auto& e = current();
        if (e.event == framework::event::NewSelection && e.keycode == key::MouseLeft2)
            for (std::size_t m = 0; m < 3; ++m)
                if (e.field == window_.number(kLists[m])) {
                    change_day(m);
                    return Benign;
                }
        return FederalFormSetup::take_event();
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        window_.update();
        if (name == "?PRINT") return print_941(), Benign;
        if (name == "?BUTTON8") return print_voucher(), Benign;
        if (name == "?RESTORE") return restore(), Benign;
        if (name == "?CLOSE") {
            save_figures();
            close(RequestCompleted);
            return Benign;
        }
        if (name == "?ENVELOPE") return print_envelope(), Benign;
        if (name == "?SUBMIT") {
            ProcedureTable::instance().call("Build941Return");
            return Benign;
        }
        for (std::size_t m = 0; m < 3; ++m)
            if (name == kEdits[m]) return change_day(m), Benign;
        const int rc = WindowManager::take_accepted();
        Form941Figures& f = Forms().f941;
        if (name == "?MODQUARTER" || name == "?MODYEAR") {
            period_changed();
            quarter_texts();
        } else if (name == "?DEPOSITSCHEDULE") {
            // The schedule changes what is shown and line 16, never the figures typed.
            show_schedule();
            refresh_schedule();
        } else if (name == "?MODSTATE" || name == "?LOC:PAYMENTINCLUDED") {
            mailing_address();
        } else if (name == "?THIRDPARTYYES") {
            designee_group(Forms().ThirdPartyYes.clip() == "X");
        } else if (std::find(std::begin(kRecomputing), std::end(kRecomputing), name) !=
                   std::end(kRecomputing)) {
            Recompute941Lines(f);
        }
        window_.display();
        return rc;
    }

  private:
    static std::vector<std::pair<const char*, Money*>> money_controls(Form941Figures& f) {
        return {{"?MOD941_2", &f.L2},      {"?MOD941_3", &f.L3},     {"?MOD941_5A1", &f.L5a1},
                {"?MOD941_5A2", &f.L5a2},  {"?MOD941_5B1", &f.L5b1}, {"?MOD941_5B2", &f.L5b2},
                {"?MOD941_5C1", &f.L5c1},  {"?MOD941_5C2", &f.L5c2}, {"?MOD941_5D1", &f.L5d1},
                {"?MOD941_5D2", &f.L5d2},  {"?MOD941_5E", &f.L5e},   {"?MOD941_5F", &f.L5f},
                {"?MOD941_6", &f.L6},      {"?MOD941_8", &f.L8},     {"?MOD941_9", &f.L9},
                {"?MOD941_10", &f.L10},    {"?MOD941_11", &f.L11},   {"?MOD941_12", &f.L12},
                {"?MOD941_13", &f.L13},    {"?MOD941_14", &f.L14},   {"?MOD941_15", &f.L15},
                {"?MOD941_16_1", &f.M1},   {"?MOD941_16_2", &f.M2},  {"?MOD941_16_3", &f.M3},
                {"?MOD941_16T", &f.MTotal}};
    }

    void open_figures() override {
        FederalForms& g = Forms();
        Form941Figures& f = g.f941;
        designee_group(g.ThirdPartyYes.clip() == "X");
        ResetDayLists(f);
        // What each opening sets afresh; line 11, the suite, the designee, the signer's name and
        // title and the paid preparer stay as the last use left them.
        g.ModCompanyName = "";
        g.ModTradeName = "";
        g.ModAddress = "";
        g.ModEmployerID = "";
        g.ModCity = "";
        g.ModState = "";
        g.ModZip = "";
        g.ModYear = 0;
        f.ModQuarterEnd = 0;
        f.ModQuarter = 0;
        f.ModStateCode = "";
        f.ModDifferentAddress = "";
        f.ModNoMoreReturns = "";
        f.ModFinalWageDate = 0;
        f.ModSeasonalEmployer = "";
        f.L1 = 0;
        for (Money* m :
             {&f.L2,   &f.L3, &f.L5a1, &f.L5a2,   &f.L5b1,   &f.L5b2,   &f.L5c1,   &f.L5c2,    &f.L5d1,
              &f.L5d2, &f.L6, &f.L8,   &f.L9,     &f.L10,    &f.L12,    &f.L13,    &f.L14,     &f.L15,
              &f.M1,   &f.M2, &f.M3,   &f.MTotal, &f.ATotal, &f.BTotal, &f.CTotal, &f.ABCTotal})
            *m = Decimal{};
        f.L7 = Decimal{};
        for (std::size_t i = 0; i < 4; ++i) f.L11a_e[i] = Decimal{};
        f.L4 = "";
        f.L15Check = "A";
        f.DepositSchedule = "S";

        const int this_year = year_of(today());
        auto& years = control("?MODYEAR");
        years.items.clear();
        for (int y = this_year; y >= 2018; --y) years.items.push_back({std::to_string(y), Value(y)});
        f.ModQuarter = static_cast<std::uint8_t>(PRLIM.QUARTER);

        read_company_header(true);
        mailing_address();
        g.ModYear = static_cast<std::uint16_t>(f.ModQuarter == 4 && month_of(today()) < 10 ? this_year - 1
                                                                                           : this_year);
        g.DateSigned = today();
        g.SignerPhone = SYS.PHONE.str().substr(0, 14);
        show_schedule();
        figure();
        quarter_texts();
        window_.display();
    }

    void quarter_texts() {
        const int q = Forms().f941.ModQuarter;
        if (q < 1 || q > 4) return;
        control("?TWELFTHPROMPT").text =
            std::string("Number of employees who received wages for the pay period including") +
            kTwelfths[q - 1];
        for (std::size_t m = 0; m < 3; ++m)
            control(kLists[m]).columns[0].group = kMonthNames[static_cast<std::size_t>((q - 1) * 3) + m];
    }

    void show_schedule() {
        const std::string s = Forms().f941.DepositSchedule.clip();
        control("?GROUP16").hidden = s != "M";
        control("?TAB:SCHEDULEB").hidden = s != "S";
    }

    std::string period() const override {
        return "quarter " + std::to_string(Forms().f941.ModQuarter) + " of " +
               std::to_string(Forms().ModYear);
    }

    // The figures the history pass sets, as a clerk may have corrected them.
    std::vector<Decimal> typed_lines() const override {
        const Form941Figures& f = Forms().f941;
        std::vector<Decimal> lines{Decimal(static_cast<std::int64_t>(f.L1)),
                                   f.L2,
                                   f.L3,
                                   f.L5a1,
                                   f.L5c1,
                                   f.L5d1,
                                   f.L13,
                                   f.M1,
                                   f.M2,
                                   f.M3};
        for (const DayList& list : f.days)
            for (const DayEntry& e : list) lines.push_back(e.amount);
        return lines;
    }

    void figure_period() override {
        FederalForms& g = Forms();
        Form941Figures& f = g.f941;
        control("?PROGRESSAREA").hidden = false;
        const HistoryPass pass =
            Compute941FromHistory(f, g.ModYear, PRLIM.INCLUDETAXDEFERRED != 0, [this](double pct) {
                percent_ = pct;
                control("?PROGRESS:THERMOMETER").progress = Value(static_cast<long long>(pct));
                window_.display(window_.number("?PROGRESS:PCTTEXT"));
            });
        control("?PROGRESSAREA").hidden = true;
        show_days();
        refresh_schedule();
        if (!pass.without_prior.empty()) {
            std::string ids;
            for (const std::uint32_t id : pass.without_prior)
                ids += (ids.empty() ? "" : ", ") + std::to_string(id);
            message("These employees have paid paychecks in quarter " + std::to_string(f.ModQuarter) +
                        " of " + std::to_string(g.ModYear) + " but no prior-period figures for that year:|" +
                        ids + "||Their wages, taxes and liabilities are left out of this form.",
                    "Prior Figures Missing", Icon::Exclamation);
        }
    }

    // Month totals, the tab's title and the derived lines after a change of days or schedule.
    void refresh_schedule() {
        Form941Figures& f = Forms().f941;
        TotalScheduleB(f);
        if (f.DepositSchedule.clip() == "S")
            control("?TAB:SCHEDULEB").text = ScheduleBTitle(f);
        else
            f.MTotal = f.M1 + f.M2 + f.M3;
        Recompute941Lines(f);
        show_days();
        window_.display();
    }

    void show_days() {
        const Form941Figures& f = Forms().f941;
        for (std::size_t m = 0; m < 3; ++m) {
            QueueList& rows = *lists_[m];
            const int chosen = rows.selected();
            rows.clear();
            for (std::size_t i = 0; i < 31; ++i) {
                const DayEntry& e = f.days[m][i];
                const std::int32_t bg = i % 2 == 0 ? static_cast<std::int32_t>(GLO.LISTBOXGREENBAR) : -1;
                rows.add(
                    {{Value(static_cast<long long>(e.day)), Value(static_cast<const Decimal&>(e.amount))},
                     {{-1, bg, -1, -1}, {-1, bg, -1, -1}}});
            }
            rows.select(chosen > 0 ? chosen : 1);
        }
    }

    void change_day(std::size_t month) {
        const int position = lists_[month]->selected();
        if (position < 1) return;
        DayEntry& entry = Forms().f941.days[month][static_cast<std::size_t>(position - 1)];
        DailyTaxEdit() = {entry.day, entry.amount, false};
        ProcedureTable::instance().call("EditDailyTax");
        // Only a day confirmed with OK goes back into the list.
        if (DailyTaxEdit().confirmed) {
            entry.day = DailyTaxEdit().day;
            entry.amount = DailyTaxEdit().amount;
        }
        refresh_schedule();
    }

    void save_figures() {
        // A read-only user computes and prints but never writes the company's files.
        if (!may_keep_figures()) return;
        (void)Save941Figures();
    }

    void print_941() {
        FederalForms& g = Forms();
        Form941Figures& f = g.f941;
        f.ModQuarterEnd = QuarterEnd(g.ModYear, f.ModQuarter);
        overpayment_marks(
            f.L15, f.L15Check.clip(), "S",
            "There is an overpayment in line 15.  Would you like this overpayment to be APPLIED to "
            "the next return or REFUNDED?",
            f.Apply, f.Refund);
        if (f.L10 >= Decimal(2500)) {
            if (const auto d = Check941Liability(f)) {
                if (message(d->text, "Totals Do Not Match", Icon::Information, "&Cancel|Proceed", 1) != 2)
                    return;
                if (!f.L7.assign(f.L7 + d->difference)) {
                    message("The difference of " + d->difference.to_string(2) +
                                " does not fit line 7 (-999.99 to 999.99).|Correct the figures or the "
                                "liabilities "
                                "before printing.",
                            "Totals Do Not Match", Icon::Exclamation);
                    return;
                }
                Recompute941Lines(f);
            }
        }
        const bool semiweekly = f.DepositSchedule.clip() == "S";
        if (semiweekly) f.M1 = f.M2 = f.M3 = f.MTotal = Decimal{};
        save_figures();
        g.TaxID = EinBoxes(g.ModEmployerID.view());
        for (std::size_t q = 0; q < 4; ++q) f.QuarterMark[q] = q + 1 == f.ModQuarter ? "X" : "";
        if (semiweekly) {
            TotalScheduleB(f);
            f.M1 = f.M2 = f.M3 = f.MTotal = Decimal{};
        }
        window_.display();
        ProcedureTable::instance().call("Print941");
        preview_again();
        designee_group(g.ThirdPartyYes.clip() == "X");
        window_.display();
        message(
            "Before filing this 941 Form with the IRS, |make sure you verify the printed numbers |against "
            "your "
            "Federal End of Quarter Report.",
            "Remember to Verify", Icon::Exclamation);
    }

    void print_voucher() {
        ReportFilter = "VoucherOnly";
        ProcedureTable::instance().call("Print941");
        preview_again();
    }

    void restore() {
        if (message("Do you wish to restore the figures from your last Form 941 printing?", "Confirm Restore",
                    Icon::Question, "&Yes|&No", 1) != 1)
            return;
        Form941Figures& f = Forms().f941;
        Restore941Figures();
        f.MTotal = f.M1 + f.M2 + f.M3;
        TotalScheduleB(f);
        control("?TAB:SCHEDULEB").text = ScheduleBTitle(f);
        show_schedule();
        designee_group(Forms().ThirdPartyYes.clip() == "X");
        show_days();
        period_shown();
        window_.display();
    }

    std::optional<QueueList> lists_[3];
    double percent_ = 0;
};

QALPR_WINDOW(Update941Limits, Form);

}  // namespace qal::reports::quarterly::forms
