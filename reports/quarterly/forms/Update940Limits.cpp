// "940 Form Setup": the year's Form 940 with Schedule A prepared from the payroll history and the
// states' credit reductions, corrected by the user, kept in "forms.ini" and printed.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "reports/quarterly/forms/FederalFormSetup.h"
#include "reports/quarterly/forms/Form940Figures.h"
#include "reports/quarterly/forms/FormBindings.h"

namespace qal::reports::quarterly::forms {

using namespace framework;
using K = ControlKind;

namespace {

struct AmountLine940 {
    const char* control;
    const char* prompt;
    const char* tab;
    Money& (*field)(Form940Figures&);
    bool recomputes;
};

#define LINE940(c, p, t, member, r)                                      \
    {                                                                    \
        c, p, t, [](Form940Figures& f) -> Money& { return f.member; }, r \
    }
const AmountLine940 k940Lines[] = {
    LINE940("?TOTALPAYMENTS", "3 Total Payments to all employees", "?TAB:PART2", TotalPayments, true),
    LINE940("?EXEMPTPAYMENTS", "4 Payments exempt from FUTA tax", "?TAB:PART2", ExemptPayments, true),
    LINE940("?PAYMENTSOVER7000", "5 Total of payments made to each employee in excess of $7,000",
            "?TAB:PART2", PaymentsOver7000, true),
    LINE940("?TOTALEXEMPT", "6 Subtotal (line 4 + line 5 = line 6)", "?TAB:PART2", TotalExempt, false),
    LINE940("?TOTALTAXABLE", "7 Total taxable FUTA wages (line 3 - line 6 = line 7)", "?TAB:PART2",
            TotalTaxable, false),
    LINE940("?GROSSFUTA", "8 FUTA tax before adjustments (line 7 x .006 = line 8)", "?TAB:PART2", GrossFUTA,
            false),
    LINE940("?PART3_9",
            "9 If ALL of the taxable FUTA wages you paid were excluded from state unemployment tax",
            "?TAB:PART3", Part3_9, true),
    LINE940("?PART3_10",
            "10 If SOME of the taxable FUTA wages you paid were excluded from state unemployment tax",
            "?TAB:PART3", Part3_10, true),
    LINE940("?PART3_11", "11 If credit reduction applies, enter the total from Schedule A (Form 940)",
            "?TAB:PART3", Part3_11, true),
    LINE940("?TOTALFUTATAX", "12 Total FUTA tax after adjustments (lines 8 + 9 + 10 + 11 = line 12)",
            "?TAB:PART45", TotalFUTATax, false),
    LINE940("?TOTALFUTADEPOSITED",
            "13 FUTA tax deposited for the year, including any overpayment applied from a prior year",
            "?TAB:PART45", TotalFUTADeposited, true),
    LINE940("?BALANCEDUE", "14 Balance due", "?TAB:PART45", BalanceDue, false),
    LINE940("?OVERPAYMENT", "15a Overpayment", "?TAB:PART45", Overpayment, false),
    LINE940("?Q1LIABILITY", "16a 1st quarter", "?TAB:PART45", QLiability[0], true),
    LINE940("?Q2LIABILITY", "16b 2nd quarter", "?TAB:PART45", QLiability[1], true),
    LINE940("?Q3LIABILITY", "16c 3rd quarter", "?TAB:PART45", QLiability[2], true),
    LINE940("?Q4LIABILITY", "16d 4th quarter", "?TAB:PART45", QLiability[3], true),
    LINE940("?TOTALLIABILITY", "17 Total tax liability for the year (lines 16a + 16b + 16c + 16d = line 17)",
            "?TAB:PART45", TotalLiability, false),
};
#undef LINE940

constexpr ControlSpec k940Controls[] = {
    {K::Sheet, "?SHEET1"},
    {K::Tab, "?TAB:HEADER", "Header", "?SHEET1"},
    {K::Group, "?GROUP:GENERAL", "General Information", "?TAB:HEADER"},
    {K::Prompt, "?MODEMPLOYERID:PROMPT", "Employer identification number", "?GROUP:GENERAL"},
    {K::Entry, "?MODEMPLOYERID", "", "?GROUP:GENERAL", "@s20"},
    {K::Prompt, "?NUMERICCALENDARYEAR:PROMPT", "Calendar year", "?GROUP:GENERAL"},
    {K::DropList, "?NUMERICCALENDARYEAR", "", "?GROUP:GENERAL", "@N_4"},
    {K::Prompt, "?MODCOMPANYNAME:PROMPT", "Name (not your trade name)", "?GROUP:GENERAL"},
    {K::Entry, "?MODCOMPANYNAME", "", "?GROUP:GENERAL", "@s40"},
    {K::Prompt, "?MODTRADENAME:PROMPT", "Trade name, if any", "?GROUP:GENERAL"},
    {K::Entry, "?MODTRADENAME", "", "?GROUP:GENERAL", "@s40"},
    {K::Prompt, "?MODADDRESS:PROMPT", "Address (number and street)", "?GROUP:GENERAL"},
    {K::Entry, "?MODADDRESS", "", "?GROUP:GENERAL", "@s50"},
    {K::Prompt, "?MODCITY:PROMPT", "City, State, and ZIP code", "?GROUP:GENERAL", "",
     "?MODCITY ?MODSTATE ?MODZIP"},
    {K::Entry, "?MODCITY", "", "?GROUP:GENERAL", "@s30"},
    {K::Entry, "?MODSTATE", "", "?GROUP:GENERAL", "@s2"},
    {K::Entry, "?MODZIP", "", "?GROUP:GENERAL", "@s10"},
    {K::Group, "?GROUP:TYPE", "Type of Return", "?TAB:HEADER"},
    {K::Check, "?AMENDEDRETURN", "a. Amended", "?GROUP:TYPE"},
    {K::Check, "?MODSUCCESSOREMPLOYER", "b. Successor employer", "?GROUP:TYPE"},
    {K::Check, "?MODNOPAYMENTS", "c. No payments to employees this year", "?GROUP:TYPE"},
    {K::Check, "?MODFINAL", "d. Final: Business closed or stopped paying wages", "?GROUP:TYPE"},
    {K::Option, "?LOC:PAYMENTINCLUDED", "Mail form to this IRS address", "?TAB:HEADER"},
    {K::Radio, "?LOC:PAYMENTINCLUDED:0", "Without a payment", "?LOC:PAYMENTINCLUDED"},
    {K::Radio, "?LOC:PAYMENTINCLUDED:1", "With a payment", "?LOC:PAYMENTINCLUDED"},
    {K::String, "?LOC:IRSADDRESS1", "", "?TAB:HEADER", "@s50"},
    {K::String, "?LOC:IRSADDRESS2", "", "?TAB:HEADER", "@s50"},
    {K::String, "?LOC:IRSADDRESS3", "", "?TAB:HEADER", "@s50"},
    {K::Tab, "?TAB:PART1", "Part 1", "?SHEET1"},
    {K::Prompt, "?PART1STATE:PROMPT",
     "1a If you had to pay state unemployment tax in one state only, enter the state abbreviation",
     "?TAB:PART1"},
    {K::Entry, "?PART1STATE", "", "?TAB:PART1", "@s2"},
    {K::Check, "?PART1B", "1b If you had to pay state unemployment tax in more than one state. Check here.",
     "?TAB:PART1"},
    {K::Check, "?PART2", "2 If you paid wages in a state that is subject to CREDIT REDUCTION. Check here. ",
     "?TAB:PART1"},
    {K::Tab, "?TAB:PART2", "Part 2", "?SHEET1"},
    {K::Check, "?PART2_4A", "4a Fringe benefits", "?TAB:PART2"},
    {K::Check, "?PART2_4B", "4b Group-term life insurance", "?TAB:PART2"},
    {K::Check, "?PART2_4C", "4c Retirement/Pension", "?TAB:PART2"},
    {K::Check, "?PART2_4D", "4d Dependent care", "?TAB:PART2"},
    {K::Check, "?PART2_4E", "4e Other", "?TAB:PART2"},
    {K::Tab, "?TAB:PART3", "Part 3", "?SHEET1"},
    {K::Tab, "?TAB:PART45", "Part 4 - 5", "?SHEET1"},
    {K::Option, "?APPLY_REFUND", "15b", "?TAB:PART45"},
    {K::Radio, "?APPLY_REFUND:A", "Apply to next return.", "?APPLY_REFUND"},
    {K::Radio, "?APPLY_REFUND:R", "Send a refund.", "?APPLY_REFUND"},
    {K::Prompt, "?MOD940ROUTING:PROMPT", "15c Routing number", "?TAB:PART45"},
    {K::Entry, "?MOD940ROUTING", "", "?TAB:PART45", "@s9"},
    {K::Option, "?MOD940ROUTINGTYPE", "15d Type:", "?TAB:PART45"},
    {K::Radio, "?MOD940ROUTINGTYPE:C", "Checking", "?MOD940ROUTINGTYPE"},
    {K::Radio, "?MOD940ROUTINGTYPE:S", "Savings", "?MOD940ROUTINGTYPE"},
    {K::Prompt, "?MOD940ACCOUNT:PROMPT", "15e Account number", "?TAB:PART45"},
    {K::Entry, "?MOD940ACCOUNT", "", "?TAB:PART45", "@s20"},
    {K::Tab, "?TAB:PART67", "Part 6 - 7", "?SHEET1"},
    {K::Option, "?THIRDPARTYYES",
     "Do you want to allow an employee, a paid tax preparer, or another person to discuss this return with "
     "the IRS?",
     "?TAB:PART67"},
    {K::Radio, "?THIRDPARTYYES:X", "Yes", "?THIRDPARTYYES"},
    {K::Radio, "?THIRDPARTYYES:N", "No", "?THIRDPARTYYES"},
    {K::Group, "?GROUP2", "Designee", "?TAB:PART67"},
    {K::Prompt, "?DESIGNEENAME:PROMPT", "Designee's name", "?GROUP2"},
    {K::Entry, "?DESIGNEENAME", "", "?GROUP2", "@s50"},
    {K::Prompt, "?DESIGNEEPHONE:PROMPT", "Phone", "?GROUP2"},
    {K::Entry, "?DESIGNEEPHONE", "", "?GROUP2", "@s14"},
    {K::Prompt, "?DESIGNEEPIN:PROMPT", "PIN", "?GROUP2"},
    {K::Entry, "?DESIGNEEPIN", "", "?GROUP2", "@s5"},
    {K::Prompt, "?PART7_NAME:PROMPT", "Printed Name", "?TAB:PART67"},
    {K::Entry, "?PART7_NAME", "", "?TAB:PART67", "@s40"},
    {K::Prompt, "?PART7_TITLE:PROMPT", "Printed Title", "?TAB:PART67"},
    {K::Entry, "?PART7_TITLE", "", "?TAB:PART67", "@s30"},
    {K::Prompt, "?PART7_DATE:PROMPT", "Date", "?TAB:PART67"},
    {K::Entry, "?PART7_DATE", "", "?TAB:PART67", "@d1b"},
    {K::Button, "?POPCALENDAR", "", "?TAB:PART67"},
    {K::Prompt, "?PART7_PHONE:PROMPT", "Best daytime phone", "?TAB:PART67"},
    {K::Entry, "?PART7_PHONE", "", "?TAB:PART67", "@s20"},
    {K::Tab, "?TAB:SCHEDULEA", "Schedule A", "?SHEET1"},
    {K::List, "?LIST1", "", "?TAB:SCHEDULEA"},
    {K::Prompt, "?TOTALCREDITREDUCTION:PROMPT", "Total Credit Reduction", "?TAB:SCHEDULEA"},
    {K::String, "?TOTALCREDITREDUCTION", "", "?TAB:SCHEDULEA", "@n-21.2"},
    {K::Button, "?CHANGESCHEDULEA", "Modify Taxable Wages Amount", "?TAB:SCHEDULEA"},
    {K::Button, "?PRINT", "Print 940 Form"},
    {K::Button, "?RESTORE", "Restore Figures from Previous Session"},
    {K::Button, "?RESET", "Reset Figures for Selected Year"},
    {K::Button, "?ENVELOPE", "Print Envelope/Label"},
    {K::Button, "?HELP", "Help"},
    {K::Button, "?CLOSE", "Close"},
};

std::string rate_text(const Decimal& rate) {
    return "x " + rate.to_string(3);
}

}  // namespace

class Update940Limits final : public FederalFormSetup {
  public:
    Update940Limits() : FederalFormSetup("Update940Limits", "P51$WINDOW", k940Mailing) {
        window_.title = "940 Form Setup";
        window_.add_controls(k940Controls);
        for (const AmountLine940& line : k940Lines) {
            prompts_.push_back(std::string(line.control) + ":PROMPT");
            window_.add_controls(
                std::vector<ControlSpec>{{K::Prompt, prompts_.back().c_str(), line.prompt, line.tab},
                                         {K::Entry, line.control, "", line.tab, "@n-15.2"}});
        }
        FederalForms& g = Forms();
        Form940Figures& f = g.f940;
        for (const char* v : {"A", "R"}) control(std::string("?APPLY_REFUND:") + v).radio_value = Value(v);
        for (const char* v : {"C", "S"})
            control(std::string("?MOD940ROUTINGTYPE:") + v).radio_value = Value(v);
        for (const char* v : {"X", "N"}) control(std::string("?THIRDPARTYYES:") + v).radio_value = Value(v);
        bind_mailing();
        control("?MODEMPLOYERID").bind(bind(g.ModEmployerID));
        control("?NUMERICCALENDARYEAR").bind(bind(f.Year));
        control("?MODCOMPANYNAME").bind(bind(g.ModCompanyName));
        control("?MODTRADENAME").bind(bind(g.ModTradeName));
        control("?MODADDRESS").bind(bind(g.ModAddress));
        control("?MODCITY").bind(bind(g.ModCity));
        control("?MODSTATE").bind(bind(g.ModState));
        control("?MODZIP").bind(bind(g.ModZip));
        const std::pair<const char*, Mark*> marks[] = {{"?AMENDEDRETURN", &f.AmendedReturn},
                                                       {"?MODSUCCESSOREMPLOYER", &f.SuccessorEmployer},
                                                       {"?MODNOPAYMENTS", &f.NoPayments},
                                                       {"?MODFINAL", &f.Final},
                                                       {"?PART1B", &f.Part1b},
                                                       {"?PART2", &f.Part2},
                                                       {"?PART2_4A", &f.Part2_4[0]},
                                                       {"?PART2_4B", &f.Part2_4[1]},
                                                       {"?PART2_4C", &f.Part2_4[2]},
                                                       {"?PART2_4D", &f.Part2_4[3]},
                                                       {"?PART2_4E", &f.Part2_4[4]}};
        for (const auto& [name, mark] : marks) {
            control(name).true_value = Value("X");
            control(name).false_value = Value("");
            control(name).bind(bind(*mark));
        }
        control("?PART1STATE").bind(bind(f.Part1State));
        for (const AmountLine940& line : k940Lines) control(line.control).bind(bind_money(line.field(f)));
        control("?APPLY_REFUND").bind(bind(f.ApplyRefund));
        control("?MOD940ROUTING").bind(bind(f.Routing));
        control("?MOD940ROUTINGTYPE").bind(bind(f.RoutingType));
        control("?MOD940ACCOUNT").bind(bind(f.Account));
        control("?THIRDPARTYYES").bind(bind(g.ThirdPartyYes));
        control("?DESIGNEENAME").bind(bind(g.DesigneeName));
        control("?DESIGNEEPHONE").bind(bind(g.DesigneePhone));
        control("?DESIGNEEPIN").bind(bind(g.DesigneePIN));
        control("?PART7_NAME").bind(bind(f.Part7Name));
        control("?PART7_TITLE").bind(bind(f.Part7Title));
        control("?PART7_DATE").bind(bind(f.Part7Date));
        control("?PART7_PHONE").bind(bind(f.Part7Phone));
        control("?TOTALCREDITREDUCTION").bind(bind_money(f.TotalCreditReduction));
        control("?LIST1").columns = {{.width = 12, .icon = true},
                                     {.heading = "State", .width = 30, .picture = "@s2", .colours = true},
                                     {.heading = "FUTA Taxable Wages",
                                      .width = 80,
                                      .picture = "@n-21.2",
                                      .align = Align::Right,
                                      .colours = true},
                                     {.heading = "Rate", .width = 40, .picture = "@s10", .colours = true},
                                     {.heading = "Credit Reduction",
                                      .width = 80,
                                      .picture = "@n-21.2",
                                      .align = Align::Right,
                                      .colours = true}};
        rows_.emplace(*this, "?LIST1");
        control("?LIST1").alerted_keys.push_back(key::Space);
        date_button("?PART7_DATE", "?POPCALENDAR", f.Part7Date);
        print_buttons({"?PRINT"});
        set_help("?HELP", "html/PR_Quarter_End_Reports.htm#pr_qer_federal_form_940_");
        press_on_key(key::F10, "?CLOSE");
    }

    int take_event() override {
        const auto& e = current();
        const int list = window_.number("?LIST1");
        if (e.field == list && e.event == event::NewSelection && e.keycode == key::MouseLeft2) {
            modify_row();
            return Benign;
        }
        if (e.field == list && e.event == event::AlertKey && e.keycode == key::Space) {
            toggle(rows_->selected());
            if (rows_->selected() < rows_->size()) rows_->select(rows_->selected() + 1);
            return Benign;
        }
        if (e.field == list && e.event == event::NewSelection && e.keycode == key::MouseLeft &&
            control("?LIST1").mouse_down_column == 1) {
            toggle(rows_->selected());
            return Benign;
        }
        return FederalFormSetup::take_event();
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        window_.update();
        Form940Figures& f = Forms().f940;
        if (name == "?PRINT") return print_940(), Benign;
        if (name == "?RESTORE") {
            if (message("Do you wish to restore the figures from your last Form 940 printing?",
                        "Confirm Restore", Icon::Question, "&Yes|&No", 1) == 1) {
                Restore940Figures();
                period_shown();
                show_rows();
                Recompute940Lines(f);
                window_.display();
            }
            return Benign;
        }
        if (name == "?RESET") return figure(), Benign;
        if (name == "?CLOSE") {
            if (may_keep_figures()) (void)Save940Figures();
            close(RequestCompleted);
            return Benign;
        }
        if (name == "?ENVELOPE") return print_envelope(), Benign;
        if (name == "?CHANGESCHEDULEA") return modify_row(), Benign;
        const int rc = WindowManager::take_accepted();
        if (name == "?MODSTATE" || name == "?LOC:PAYMENTINCLUDED") mailing_address();
        if (name == "?THIRDPARTYYES") designee_group(Forms().ThirdPartyYes.clip() == "X");
        if (name == "?NUMERICCALENDARYEAR") period_changed();
        for (const AmountLine940& line : k940Lines)
            if (name == line.control && line.recomputes) recompute();
        window_.display();
        return rc;
    }

  private:
    void open_figures() override {
        FederalForms& g = Forms();
        Form940Figures& f = g.f940;
        auto& years = control("?NUMERICCALENDARYEAR");
        years.items.clear();
        const int this_year = year_of(today());
        for (int y = this_year; y >= this_year - 5; --y) years.items.push_back({std::to_string(y), Value(y)});
        f.Year = PRLIM.W2YEAR ? PRLIM.W2YEAR : year_with_figures(this_year, this_year - 5);
        // The second address line too, so the form never prints one another set-up left.
        read_company_header(true);
        // The signer's date and phone as the 941's: today and the company's phone.
        f.Part7Date = today();
        f.Part7Phone = SYS.PHONE.str().substr(0, 20);
        mailing_address();
        figure();
        designee_group(g.ThirdPartyYes.clip() == "X");
    }

    void figure_period() override {
        Form940Figures& f = Forms().f940;
        BuildCreditReductionQ(f, f.Year);
        Fill940StateLines(f, f.Year);
        if (const auto refused = Compute940FromHistory(f, f.Year))
            message(*refused, "No Federal Tax Figures", Icon::Exclamation);
        show_rows();
        recompute();
    }

    std::vector<Decimal> typed_lines() const override {
        Form940Figures& f = Forms().f940;
        std::vector<Decimal> lines;
        for (const AmountLine940& line : k940Lines) lines.push_back(line.field(f));
        for (const CreditReductionRow& r : f.CreditReductionQ) lines.push_back(r.RQTAXABLEWAGES);
        return lines;
    }

    std::string period() const override { return std::to_string(Forms().f940.Year); }

    // Opened without a definition: the newest of the years offered whose federal figures are set
    // up, the current year when none is.
    static std::uint16_t year_with_figures(int newest, int oldest) {
        for (int y = newest; y >= oldest; --y) {
            PRTY = PRTAXYRRecord{};
            PRTY.YEAR = static_cast<std::uint16_t>(y);
            if (Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == data::Level::Benign) return PRTY.YEAR;
        }
        return static_cast<std::uint16_t>(newest);
    }

    void recompute() {
        Form940Figures& f = Forms().f940;
        Recompute940Lines(f);
        control("?APPLY_REFUND").disabled = f.Overpayment.is_zero();
        window_.display();
    }

    void show_rows() {
        const Form940Figures& f = Forms().f940;
        const int chosen = rows_->selected();
        rows_->clear();
        for (std::size_t i = 0; i < f.CreditReductionQ.size(); ++i) {
            const CreditReductionRow& r = f.CreditReductionQ[i];
            const std::int32_t bg = i % 2 == 0 ? static_cast<std::int32_t>(GLO.LISTBOXGREENBAR) : -1;
            CellLook look{-1, bg, -1, -1};
            CellLook icon;
            icon.icon = r.RQTAGGEDICON;
            rows_->add(
                {{Value(""), Value(r.RQSTATEID.clip()), Value(static_cast<const Decimal&>(r.RQTAXABLEWAGES)),
                  Value(rate_text(r.RQREDUCTIONRATE)),
                  Value(static_cast<const Decimal&>(r.RQREDUCTIONAMOUNT))},
                 {icon, look, look, look, look}});
        }
        if (rows_->size() > 0) rows_->select(chosen > 0 && chosen <= rows_->size() ? chosen : 1);
    }

    void toggle(int position) {
        if (position < 1) return;
        CreditReductionRow& r = Forms().f940.CreditReductionQ[static_cast<std::size_t>(position - 1)];
        r.RQTAGGED = r.RQTAGGED ? 0 : 1;
        r.RQTAGGEDICON = r.RQTAGGED ? 2 : 1;
        show_rows();
    }

    void modify_row() {
        const int position = rows_->selected();
        if (position < 1) return;
        Form940Figures& f = Forms().f940;
        const CreditReductionRow& r = f.CreditReductionQ[static_cast<std::size_t>(position - 1)];
        if (r.RQREDUCTIONRATE.is_zero()) {
            message(
                "The Reduction Rate for this state is zero;|therefore, the FUTA Taxable Wages need|not be "
                "entered.",
                "No Entry Needed", Icon::Information);
            return;
        }
        CreditReductionCurrent() = static_cast<std::size_t>(position - 1);
        ProcedureTable::instance().call("UpdateCreditReductionQ");
        f.TotalCreditReduction = Decimal{};
        for (const CreditReductionRow& row : f.CreditReductionQ)
            f.TotalCreditReduction = f.TotalCreditReduction + row.RQREDUCTIONAMOUNT;
        show_rows();
        recompute();
    }

    void print_940() {
        FederalForms& g = Forms();
        Form940Figures& f = g.f940;
        // The IRS instructions require one of lines 1a and 1b.
        if (f.Part1State.clip().empty() && f.Part1b.clip() != "X") {
            message(
                "Line 1a or line 1b must be filled in.|Enter the state in line 1a, or check line 1b when "
                "you paid state unemployment tax in more than one state.",
                "Form 940", Icon::Exclamation);
            return;
        }
        // The quarterly liabilities need not foot to line 12; the user sees so before it prints.
        if (f.TotalLiability != f.TotalFUTATax &&
            message("Line 17, the total tax liability for the year (" +
                        trim(format(Value(f.TotalLiability), "@n-15.2")) +
                        "), differs from line 12, the total FUTA tax (" +
                        trim(format(Value(f.TotalFUTATax), "@n-15.2")) + ").||Print the form as it stands?",
                    "Totals Do Not Match", Icon::Question, "&Yes|&No", 2) != 1)
            return;
        // Line 15b: an overpayment is applied or refunded as the clerk chooses, never neither.
        if (!f.Overpayment.is_zero() && f.ApplyRefund.clip() != "A" && f.ApplyRefund.clip() != "R") {
            const unsigned chosen = message(
                "Line 15a shows an overpayment of " + trim(format(Value(f.Overpayment), "@n-15.2")) +
                    ".|Apply it to the next return, or send a refund?",
                "Overpayment Handling", Icon::Question, "&Apply to next return|&Send a refund|&Cancel", 3);
            if (chosen != 1 && chosen != 2) return;
            f.ApplyRefund = chosen == 1 ? "A" : "R";
            window_.display();
        }
        f.YearText = f.Year ? std::to_string(f.Year) : "";
        if (may_keep_figures()) (void)Save940Figures();
        ProcedureTable::instance().call("Print940");
        preview_again();
        designee_group(g.ThirdPartyYes.clip() == "X");
        window_.display();
    }

    std::optional<QueueList> rows_;
    std::deque<std::string> prompts_;
};

QALPR_WINDOW(Update940Limits, Form);

}  // namespace qal::reports::quarterly::forms
