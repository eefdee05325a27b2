// "CT-1 Form Setup": the year's railroad retirement tax return computed from the employees' figures
// and the year's tier rates, the liability by month and by deposit day from the paychecks paid in
// the year, every figure open to review, and the print of Form CT-1 with its page 2 or Form 945-A.
// The figures stay in the module's memory only.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/KeyNavigationClass.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/binding.h"
#include "platform/framework/busy_cursor.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/field_editors.h"
#include "reports/compliance/railroad/Ct1Figures.h"
#include "reports/compliance/railroad/RailroadModule.h"

namespace qal::reports::compliance::railroad {

using namespace framework;
using K = ControlKind;

namespace {

constexpr ControlSpec kCt1HeaderControls[] = {
    {K::Sheet, "?SHEET1"},
    {K::Tab, "?TAB:HEADER", "Header && Footer Information", "?SHEET1"},
    {K::Group, "?HEADERGROUP", "Header Information", "?TAB:HEADER"},
    {K::Prompt, "?MODCOMPANYNAME:PROMPT", "Name ", "?HEADERGROUP"},
    {K::Entry, "?MODCOMPANYNAME", "", "?HEADERGROUP", "@s40"},
    {K::Prompt, "?MODEMPLOYERID:PROMPT", "Employer identification number", "?HEADERGROUP"},
    {K::Entry, "?MODEMPLOYERID", "", "?HEADERGROUP", "@s20"},
    {K::Prompt, "?MODADDRESS:PROMPT", "Address (number and street)", "?HEADERGROUP"},
    {K::Entry, "?MODADDRESS", "", "?HEADERGROUP", "@s50"},
    {K::Prompt, "?MODRRBNUMBER:PROMPT", "RRB number", "?HEADERGROUP"},
    {K::Entry, "?MODRRBNUMBER", "", "?HEADERGROUP", "@s20"},
    {K::Prompt, "?MODCITYSTATEZIP:PROMPT", "City, state, and ZIP code", "?HEADERGROUP"},
    {K::Entry, "?MODCITYSTATEZIP", "", "?HEADERGROUP", "@s50"},
    {K::Prompt, "?MODYEAR:PROMPT", "Calendar Year", "?HEADERGROUP"},
    {K::Entry, "?MODYEAR", "", "?HEADERGROUP", "@n_4b"},
    {K::Option, "?MODCT1THIRDPARTY", "Third-Party Designee", "?TAB:HEADER"},
    {K::Radio, "?MODCT1THIRDPARTY:RADIO1", "Yes", "?MODCT1THIRDPARTY"},
    {K::Radio, "?MODCT1THIRDPARTY:RADIO2", "No", "?MODCT1THIRDPARTY"},
    {K::Prompt, "?MODCT1THIRDPARTY:PROMPT", "Allow another person to discuss this return with the IRS?",
     "?TAB:HEADER"},
    {K::Prompt, "?MODCT1DESIGNEENAME:PROMPT", "Designee's Name", "?TAB:HEADER"},
    {K::Entry, "?MODCT1DESIGNEENAME", "", "?TAB:HEADER", "@s50"},
    {K::Prompt, "?MODCT1DESIGNEEPHONE:PROMPT", "Designee's Phone", "?TAB:HEADER"},
    {K::Entry, "?MODCT1DESIGNEEPHONE", "", "?TAB:HEADER", "@s15"},
    {K::Prompt, "?MODCT1DESIGNEEPIN:PROMPT", "Designee's PIN", "?TAB:HEADER"},
    {K::Entry, "?MODCT1DESIGNEEPIN", "", "?TAB:HEADER", "@s5"},
    {K::Group, "?SIGNATUREGROUP", "Signature Line", "?TAB:HEADER"},
    {K::Prompt, "?MODCT1NAME:PROMPT", "Signer's Name", "?SIGNATUREGROUP"},
    {K::Entry, "?MODCT1NAME", "", "?SIGNATUREGROUP", "@s50"},
    {K::Prompt, "?MODCT1TITLE:PROMPT", "Signer's Title", "?SIGNATUREGROUP"},
    {K::Entry, "?MODCT1TITLE", "", "?SIGNATUREGROUP", "@s40"},
    {K::Prompt, "?MODCT1DATE:PROMPT", "Date", "?SIGNATUREGROUP"},
    {K::Entry, "?MODCT1DATE", "", "?SIGNATUREGROUP", "@d1b"},
    {K::Button, "?CALENDAR", "", "?SIGNATUREGROUP"},
    {K::Tab, "?TAB:LINES", "Line Items", "?SHEET1"},
};

constexpr const char* kLinePrompts[kCt1Lines] = {
    "1  Tier I Employer Tax",           "2  Tier I Employer Medicare Tax",
    "3  Tier II Employer Tax",          "4  Tier I Employee Tax",
    "5  Tier I Employee Medicare Tax",  "6  Tier II Employee Tax",
    "7  Tier I Employer Tax--Sick pay", "8  Tier I Employer Medicare Tax--Sick pay",
    "9  Tier I Employee Tax--Sick pay", "10  Tier I Employee Medicare Tax--Sick pay",
};

// The Additional Medicare Tax withholding's two lines, printed as the current edition's 6 and 12.
struct AddMedicareLine {
    const char* name;
    const char* prompt;
};
constexpr AddMedicareLine kAddMedicareLines[2] = {
    {"?MODCT1ADDMC", "Tier I Employee Additional Medicare Tax withholding"},
    {"?MODCT1ADDMCSICK", "Tier I Employee Additional Medicare Tax withholding--Sick pay"},
};

constexpr ControlSpec kCt1TotalControls[] = {
    {K::Prompt, "?MODCT1LINE11:PROMPT", "11  Total tax based on compensation (add the lines above)",
     "?TAB:LINES"},
    {K::String, "?MODCT1LINE11", "", "?TAB:LINES", "@n-15.2"},
    {K::Prompt, "?LINE12:PROMPT", "12   Adjustments", "?TAB:LINES"},
    {K::Prompt, "?MODCT1LINE12SICK:PROMPT", "Sick Pay", "?TAB:LINES"},
    {K::Entry, "?MODCT1LINE12SICK", "", "?TAB:LINES", "@n-15.2"},
    {K::Prompt, "?MODCT1LINE12FRACTIONS:PROMPT", "Fractions of Cents", "?TAB:LINES"},
    {K::Entry, "?MODCT1LINE12FRACTIONS", "", "?TAB:LINES", "@n-15.2"},
    {K::Prompt, "?MODCT1LINE12OTHER:PROMPT", "Other", "?TAB:LINES"},
    {K::Entry, "?MODCT1LINE12OTHER", "", "?TAB:LINES", "@n-15.2"},
    {K::String, "?MODCT1LINE12TOTAL", "", "?TAB:LINES", "@n-15.2"},
    {K::Prompt, "?MODCT1LINE13:PROMPT",
     "13  Total railroad retirement taxes based on compensation (line 11 adjusted by line 12)", "?TAB:LINES"},
    {K::String, "?MODCT1LINE13", "", "?TAB:LINES", "@n-15.2"},
    {K::Prompt, "?MODCT1LINE14:PROMPT",
     "14  Total railroad retirement tax deposits for the year      Type:", "?TAB:LINES"},
    {K::Option, "?MODCT1LINE14TYPE", "", "?TAB:LINES"},
    {K::Radio, "?MODCT1LINE14TYPE:RADIO1", "Semiweekly", "?MODCT1LINE14TYPE"},
    {K::Radio, "?MODCT1LINE14TYPE:RADIO2", "Monthly", "?MODCT1LINE14TYPE"},
    {K::String, "?MODCT1TOTALLIABILITY", "", "?TAB:LINES", "@n-15.2"},
    {K::Prompt, "?MODCT1LINE15:PROMPT", "15  Balance due (subtract line 14 from line 13)", "?TAB:LINES"},
    {K::String, "?MODCT1LINE15", "", "?TAB:LINES", "@n-15.2"},
    {K::Prompt, "?MODCT1LINE16:PROMPT", "16  Overpayment  (if line 14 is more than line 13)", "?TAB:LINES"},
    {K::String, "?MODCT1LINE16", "", "?TAB:LINES", "@n-15.2"},
    {K::Check, "?MODCT1LINE16APPLY", "Apply to next return", "?TAB:LINES"},
    {K::Check, "?MODCT1LINE16REFUND", "Refund", "?TAB:LINES"},
    {K::Tab, "?TAB:MONTHS", "Tax Liability by Month", "?SHEET1"},
    {K::Tab, "?TAB:DAYS1", "Tax Liability by Day (Jan-Jun)", "?SHEET1"},
    {K::Tab, "?TAB:DAYS2", "Tax Liability by Day (Jul-Aug)", "?SHEET1"},
    {K::Button, "?PRINT", "Print"},
    {K::Button, "?CLOSE", "Close"},
    {K::Button, "?HELP", "Help"},
};

constexpr const char* kQuarterHeadings[4] = {"First Quarter", "SecondQuarter", "Third Quarter",
                                             "Fourth Quarter"};

std::string n(int i) {
    return std::to_string(i);
}

// A control numbered at run time, inside the named tab.
void add_control(Window& w, K kind, const std::string& name, const std::string& text,
                 const std::string& parent, const char* picture = "") {
    w.add(kind, name, text, w.number(parent)).picture = picture;
}

// A 15.2 amount entry: typing it cannot hold is refused.
std::unique_ptr<Binding> bind_amount(Amount& a) {
    return framework::bind([&a] { return Value(a.value()); },
                           [&a](const Value& v) { (void)a.assign(v.as_decimal()); },
                           [](const Value& v) { return fits_decimal(v, 15, 2); });
}
std::unique_ptr<Binding> show_amount(const Amount& a) {
    return framework::bind([&a] { return Value(a.value()); }, [](const Value&) {});
}

}  // namespace

class UpdateCT1Limits final : public WindowManager {
  public:
    UpdateCT1Limits() : WindowManager("UpdateCT1Limits", "WINDOW"), m_(RailroadModule()) {
        window_.title = "CT-1 Form Setup";
        window_.add_controls(kCt1HeaderControls);
        for (int i = 0; i < kCt1Lines; ++i) {
            const std::string line = "?MODCT1LINE" + n(i + 1);
            add_control(window_, K::Prompt, line + "COMP:PROMPT", kLinePrompts[i], "?TAB:LINES");
            add_control(window_, K::Entry, line + "COMP", "", "?TAB:LINES", "@n-15.2");
            add_control(window_, K::Prompt, line + "COMP:X", "x", "?TAB:LINES");
            add_control(window_, K::String, line + "RATE", "", "?TAB:LINES", "@n6.2~%~");
            add_control(window_, K::Prompt, line + "COMP:EQ", "=", "?TAB:LINES");
            add_control(window_, K::String, line + "TAX", "", "?TAB:LINES", "@n-15.2");
        }
        for (const AddMedicareLine& l : kAddMedicareLines) {
            const std::string line = l.name;
            add_control(window_, K::Prompt, line + "COMP:PROMPT", l.prompt, "?TAB:LINES");
            add_control(window_, K::Entry, line + "COMP", "", "?TAB:LINES", "@n-15.2");
            add_control(window_, K::Prompt, line + "COMP:X", "x", "?TAB:LINES");
            add_control(window_, K::String, line + "RATE", "", "?TAB:LINES", "@n6.2~%~");
            add_control(window_, K::Prompt, line + "COMP:EQ", "=", "?TAB:LINES");
            add_control(window_, K::String, line + "TAX", "", "?TAB:LINES", "@n-15.2");
        }
        window_.add_controls(kCt1TotalControls);
        for (int q = 1; q <= 4; ++q) {
            add_control(window_, K::List, "?MQ" + n(q), "", "?TAB:MONTHS");
            add_control(window_, K::Prompt, "?MQ" + n(q) + ":PROMPT", "Total:", "?TAB:MONTHS");
            add_control(window_, K::String, "?MODCT1Q" + n(q) + "TOTAL", "", "?TAB:MONTHS", "@n-15.2");
            add_control(window_, K::Button, "?CHANGEMONTH" + n(q), "Change Month Amount", "?TAB:MONTHS");
        }
        add_control(window_, K::Prompt, "?MONTHSTOTAL:PROMPT",
                    "Total Liability for the year:", "?TAB:MONTHS");
        add_control(window_, K::String, "?MONTHSTOTAL", "", "?TAB:MONTHS", "@n-15.2");
        for (int month = 1; month <= 12; ++month) {
            const std::string tab = month <= 6 ? "?TAB:DAYS1" : "?TAB:DAYS2";
            add_control(window_, K::List, "?DQ" + n(month), "", tab);
            add_control(window_, K::Prompt, "?DQ" + n(month) + ":PROMPT", "Total:", tab);
            add_control(window_, K::String, "?MONTHTOTAL" + n(month), "", tab, "@n-15.2");
            add_control(window_, K::Button, "?CHANGEDAY" + n(month), "Change Day", tab);
        }
        for (const char* tab : {"?TAB:DAYS1", "?TAB:DAYS2"}) {
            add_control(window_, K::Prompt, std::string(tab) + ":TOTAL:PROMPT",
                        "Total Liability for the year:", tab);
            add_control(window_, K::String, std::string(tab) + ":TOTAL", "", tab, "@n-15.2");
        }
        bind_controls();
        control("?MODCT1THIRDPARTY:RADIO1").radio_value = Value(1);
        control("?MODCT1THIRDPARTY:RADIO2").radio_value = Value(0);
        control("?MODCT1LINE14TYPE:RADIO1").radio_value = Value("S");
        control("?MODCT1LINE14TYPE:RADIO2").radio_value = Value("M");
        for (const char* box : {"?MODCT1LINE16APPLY", "?MODCT1LINE16REFUND"}) {
            control(box).true_value = Value("X");
            control(box).false_value = Value("");
        }
        control("?CALENDAR").icon = "Calendar.ico";
        control("?PRINT").icon = "print.ico";
        auto& date_keys = control("?MODCT1DATE").alerted_keys;
        for (int k : siblings::kDateKeys) date_keys.push_back(k);
        date_keys.push_back(key::F2);
        keep_type_ahead({"?MODCOMPANYNAME", "?MODEMPLOYERID", "?MODADDRESS", "?MODRRBNUMBER",
                         "?MODCITYSTATEZIP", "?MODCT1DESIGNEENAME", "?MODCT1DESIGNEEPHONE", "?MODCT1NAME",
                         "?MODCT1TITLE"});
        // The designee's PIN keeps no type-ahead history: it is never written anywhere.
        press_on_key(key::F10, "?CLOSE");
        set_help("?HELP", "html/PR_CT-1_Form_Setup.htm");
        preserve_position = true;
    }

    int init() override {
        take_request();
        const int rc = WindowManager::init();
        if (rc != Benign) return rc;
        for (int q = 0; q < 4; ++q) {
            control("?MQ" + n(q + 1)).columns = {
                {.heading = "Month", .width = 50, .picture = "@s10", .group = kQuarterHeadings[q]},
                {.heading = "Amount", .width = 60, .picture = "@n-15.2", .align = Align::Decimal}};
            months_[q].emplace(*this, "?MQ" + n(q + 1));
        }
        for (int month = 0; month < 12; ++month) {
            control("?DQ" + n(month + 1)).columns = {
                {.heading = "Day",
                 .width = 20,
                 .picture = "@n3",
                 .align = Align::Right,
                 .group = month_name(month + 1)},
                {.heading = "Amount", .width = 60, .picture = "@n-15.2", .align = Align::Decimal}};
            days_[month].emplace(*this, "?DQ" + n(month + 1));
        }
        navigation_.ExcludeControl(window_.number("?PRINT"));
        navigation_.Init(false);
        open_figures();
        return rc;
    }

    int take_event() override {
        if (navigation_.TakeEvent()) return Notify;
        const auto& e = current();
        if (e.event == event::NewSelection && e.keycode == key::MouseLeft2) {
            for (int q = 0; q < 4; ++q)
                if (e.field == window_.number("?MQ" + n(q + 1))) return change_month(q), Benign;
            for (int month = 0; month < 12; ++month)
                if (e.field == window_.number("?DQ" + n(month + 1))) return change_day(month), Benign;
        }
        return WindowManager::take_event();
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        window_.update();
        if (name == "?PRINT") return print(), Benign;
        if (name == "?CLOSE") {
            close(RequestCompleted);
            return Benign;
        }
        if (name == "?CALENDAR") {
            if (const auto chosen = framework::calendar("Select a Date", m_.MODCT1DATE))
                m_.MODCT1DATE = *chosen;
            window_.display();
            return Benign;
        }
        for (int q = 0; q < 4; ++q)
            if (name == "?CHANGEMONTH" + n(q + 1)) return change_month(q), Benign;
        for (int month = 0; month < 12; ++month)
            if (name == "?CHANGEDAY" + n(month + 1)) return change_day(month), Benign;
        if (name == "?MODYEAR") {
            recompute();
        } else if (name == "?MODCT1LINE14TYPE") {
            switch_depositor();
        } else if ((name.rfind("?MODCT1LINE", 0) == 0 || name.rfind("?MODCT1ADDMC", 0) == 0) &&
                   (name.ends_with("COMP") || name.rfind("?MODCT1LINE12", 0) == 0)) {
            if (name.ends_with("COMP")) edited_ = true;
            compute_ct1_taxes(m_);
            window_.display();
        }
        return WindowManager::take_accepted();
    }

    int take_field_event() override {
        if (event() == event::AlertKey && window_.control(field()).name() == "?MODCT1DATE") {
            if (keycode() == key::F2) {
                post(event::Accepted, "?CALENDAR");
                return Benign;
            }
            window_.update();
            const auto r = ProcedureTable::instance().call(
                "EDITDATE",
                std::vector<Value>{Value(static_cast<long long>(m_.MODCT1DATE)), Value(n(keycode()))});
            if (const auto* v = std::get_if<Value>(&r)) m_.MODCT1DATE = static_cast<Day>(v->as_int());
            window_.display();
            return Benign;
        }
        return WindowManager::take_field_event();
    }

  private:
    void bind_controls() {
        auto text = [this](const char* c, auto& field) { control(c).bind(framework::bind(field)); };
        text("?MODCOMPANYNAME", m_.MODCOMPANYNAME);
        text("?MODEMPLOYERID", m_.MODEMPLOYERID);
        text("?MODADDRESS", m_.MODADDRESS);
        text("?MODRRBNUMBER", m_.MODRRBNUMBER);
        text("?MODCITYSTATEZIP", m_.MODCITYSTATEZIP);
        text("?MODCT1DESIGNEENAME", m_.MODCT1DESIGNEENAME);
        text("?MODCT1DESIGNEEPHONE", m_.MODCT1DESIGNEEPHONE);
        text("?MODCT1DESIGNEEPIN", m_.MODCT1DESIGNEEPIN);
        text("?MODCT1NAME", m_.MODCT1NAME);
        text("?MODCT1TITLE", m_.MODCT1TITLE);
        text("?MODCT1LINE14TYPE", m_.MODCT1LINE14TYPE);
        text("?MODCT1LINE16APPLY", m_.MODCT1LINE16APPLY);
        text("?MODCT1LINE16REFUND", m_.MODCT1LINE16REFUND);
        control("?MODYEAR")
            .bind(framework::bind(
                [this] { return Value(static_cast<long long>(m_.MODYEAR)); },
                [this](const Value& v) { m_.MODYEAR = static_cast<std::int32_t>(v.as_int()); },
                [](const Value& v) { return fits_whole(v, 0, 9999); }));
        control("?MODCT1THIRDPARTY").bind(framework::bind(m_.MODCT1THIRDPARTY));
        control("?MODCT1DATE")
            .bind(framework::bind([this] { return Value(static_cast<long long>(m_.MODCT1DATE)); },
                                  [this](const Value& v) { m_.MODCT1DATE = static_cast<Day>(v.as_int()); }));
        const std::array<const DecimalField<9, 4>*, kCt1Lines> rates = {
            &m_.SSRATE,      &m_.MCRATE, &m_.T2EMPLRRATE, &m_.SSRATE, &m_.MCRATE,
            &m_.T2EMPLERATE, &m_.SSRATE, &m_.MCRATE,      &m_.SSRATE, &m_.MCRATE};
        for (int i = 0; i < kCt1Lines; ++i) {
            const std::string line = "?MODCT1LINE" + n(i + 1);
            control(line + "COMP").bind(bind_amount(m_.MODCT1LINECOMP[static_cast<std::size_t>(i)]));
            control(line + "TAX").bind(show_amount(m_.MODCT1LINETAX[static_cast<std::size_t>(i)]));
            const auto* rate = rates[static_cast<std::size_t>(i)];
            control(line + "RATE")
                .bind(framework::bind([rate] { return Value(rate->value()); }, [](const Value&) {}));
        }
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string line = kAddMedicareLines[i].name;
            control(line + "COMP").bind(bind_amount(m_.MODCT1ADDMCCOMP[i]));
            control(line + "TAX").bind(show_amount(m_.MODCT1ADDMCTAX[i]));
            control(line + "RATE")
                .bind(framework::bind([this] { return Value(m_.MCADDRATE.value()); }, [](const Value&) {}));
        }
        control("?MODCT1LINE11").bind(show_amount(m_.MODCT1LINE11));
        control("?MODCT1LINE12SICK").bind(bind_amount(m_.MODCT1LINE12SICK));
        control("?MODCT1LINE12FRACTIONS").bind(bind_amount(m_.MODCT1LINE12FRACTIONS));
        control("?MODCT1LINE12OTHER").bind(bind_amount(m_.MODCT1LINE12OTHER));
        control("?MODCT1LINE12TOTAL").bind(show_amount(m_.MODCT1LINE12TOTAL));
        control("?MODCT1LINE13").bind(show_amount(m_.MODCT1LINE13));
        control("?MODCT1LINE15").bind(show_amount(m_.MODCT1LINE15));
        control("?MODCT1LINE16").bind(show_amount(m_.MODCT1LINE16));
        for (const char* c :
             {"?MODCT1TOTALLIABILITY", "?MONTHSTOTAL", "?TAB:DAYS1:TOTAL", "?TAB:DAYS2:TOTAL"})
            control(c).bind(show_amount(m_.MODCT1TOTALLIABILITY));
        for (int q = 0; q < 4; ++q)
            control("?MODCT1Q" + n(q + 1) + "TOTAL")
                .bind(show_amount(m_.MODCT1QTOTAL[static_cast<std::size_t>(q)]));
        for (int month = 0; month < 12; ++month)
            control("?MONTHTOTAL" + n(month + 1))
                .bind(show_amount(m_.MODCT1MONTHTOTAL[static_cast<std::size_t>(month)]));
    }

    void open_figures() {
        m_.MODCT1LINE14TYPE = "S";
        Access_Systems().Set();
        if (Access_Systems().Next() != data::Level::Benign) Access_Systems().Clear();
        m_.MODCOMPANYNAME = SYS.COMPANYNAME.clip();
        m_.MODEMPLOYERID = SYS.FedTaxID.clip();
        m_.MODADDRESS = SYS.ADDRESS1.clip();
        m_.MODCITYSTATEZIP =
            SYS.CITY.clip() + ", " + std::string(SYS.STATE.view()) + "  " + std::string(SYS.ZIP.view());
        m_.MODYEAR = PRLIM.W2YEAR;
        m_.MODCT1NAME = PRLIM.NameFrom.clip();
        m_.MODCT1TITLE = cut(PRLIM.NameTo.clip(), 40);
        m_.MODCT1DATE = today();
        recompute();
    }

    // Lines 1-10 and the lists from the data: every edit of them is given up.
    void recompute() {
        std::vector<std::string> unlisted;
        {
            BusyCursor busy(*this);
            unlisted = compute_ct1_figures(m_);
        }
        edited_ = false;
        show_tabs();
        show_lists();
        if (!unlisted.empty()) {
            std::string names;
            for (const std::string& who : unlisted) names += (names.empty() ? "" : "|") + who;
            message("These employees have paid paychecks in " + n(m_.MODYEAR) +
                        " but no prior-period figures for that year:|" + names +
                        "||Their compensation, taxes and liabilities are left out of this return.",
                    "Prior Figures Missing", Icon::Exclamation);
        }
    }

    void switch_depositor() {
        const std::string chosen = m_.MODCT1LINE14TYPE.clip();
        if (chosen == shown_type_) return;
        if (edited_ &&
            message(
                "Changing the depositor type figures the return again from the payroll records.|Your changes "
                "to the compensations and the liabilities will be lost.||Change the depositor type?",
                "Discard Changes?", Icon::Question, "&Yes|&No", 2) != 1) {
            m_.MODCT1LINE14TYPE = shown_type_;
            window_.display();
            return;
        }
        recompute();
    }

    void show_tabs() {
        shown_type_ = m_.MODCT1LINE14TYPE.clip();
        const bool monthly = shown_type_ == "M";
        control("?TAB:MONTHS").hidden = !monthly;
        control("?TAB:DAYS1").hidden = monthly;
        control("?TAB:DAYS2").hidden = monthly;
    }

    void show_lists() {
        for (int q = 0; q < 4; ++q) {
            QueueList& rows = *months_[q];
            const int chosen = rows.selected();
            rows.clear();
            for (const MonthRow& r : m_.MQ[static_cast<std::size_t>(q)])
                rows.add({{Value(r.MONTH.clip()), Value(r.AMOUNT.value())}, {}});
            rows.select(chosen > 0 && chosen <= rows.size() ? chosen : 1);
        }
        for (int month = 0; month < 12; ++month) {
            QueueList& rows = *days_[month];
            const int chosen = rows.selected();
            rows.clear();
            for (const DayRow& d : m_.DQ[static_cast<std::size_t>(month)])
                rows.add({{Value(static_cast<long long>(d.DAY)), Value(d.AMOUNT.value())}, {}});
            rows.select(chosen > 0 && chosen <= rows.size() ? chosen : 1);
        }
        window_.display();
    }

    void change_month(int q) {
        const int position = months_[q]->selected();
        auto& rows = m_.MQ[static_cast<std::size_t>(q)];
        if (position < 1 || position > static_cast<int>(rows.size())) return;
        MonthRow& row = rows[static_cast<std::size_t>(position - 1)];
        m_.MODDAYMONTH = row.MONTH.clip();
        m_.MODTAXAMOUNT = row.AMOUNT.value();
        (void)ProcedureTable::instance().call("EditDailyTaxCT1");
        row.AMOUNT = m_.MODTAXAMOUNT.value();
        edited_ = true;
        ct1_totals_from_months(m_);
        compute_ct1_taxes(m_);
        show_lists();
    }

    void change_day(int month) {
        const int position = days_[month]->selected();
        auto& rows = m_.DQ[static_cast<std::size_t>(month)];
        if (position < 1 || position > static_cast<int>(rows.size())) return;
        DayRow& row = rows[static_cast<std::size_t>(position - 1)];
        m_.MODDAYMONTH = n(row.DAY);
        m_.MODTAXAMOUNT = row.AMOUNT.value();
        (void)ProcedureTable::instance().call("EditDailyTaxCT1");
        row.AMOUNT = m_.MODTAXAMOUNT.value();
        edited_ = true;
        ct1_totals_from_days(m_);
        compute_ct1_taxes(m_);
        show_lists();
    }

    void print() {
        // Without the year's rates and limits the return would tax nothing.
        if (!required_ct1_year(m_.MODYEAR, "its Tier I and Tier II rates and limits are", "CT-1").found)
            return;
        if (!m_.MODCT1LINE16.is_zero() && m_.MODCT1LINE16APPLY.clip().empty() &&
            m_.MODCT1LINE16REFUND.clip().empty()) {
            if (message(
                    "There is an overpayment in line 16.  Would you like this |overpayment to be APPLIED to "
                    "the next return or REFUNDED?",
                    "Overpayment Handling", Icon::Question, "&Applied|&Refunded", 1) == 1)
                m_.MODCT1LINE16APPLY = "X";
            else
                m_.MODCT1LINE16REFUND = "X";
            window_.display();
        }
        const bool monthly = m_.MODCT1LINE14TYPE.clip() == "M";
        std::vector<const char*> pages{"PrintCT1"};
        if (monthly)
            pages.push_back("PrintCT1_2");
        else
            pages.insert(pages.end(), {"Print945A1", "Print945A2"});
        for (const char* page : pages) (void)ProcedureTable::instance().call(page);
    }

    RailroadState& m_;
    core::KeyNavigationClass navigation_{*this};
    std::optional<QueueList> months_[4];
    std::optional<QueueList> days_[12];
    std::string shown_type_ = "S";
    bool edited_ = false;
};

QALPR_WINDOW(UpdateCT1Limits, Window);

}  // namespace qal::reports::compliance::railroad
