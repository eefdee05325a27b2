// The timesheet form's controls, in window order: the header, the sheet of eight tabs with their
// controls, the single-day list below the sheet, the totals box, the overtime option and the
// button row; then what each control shows.
#include <string>

#include "platform/data/records/PRTimHd.h"
#include "platform/framework/binding.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTimHd.h"

namespace qal::timesheets {
namespace {

using framework::ControlSpec;
using framework::FormField;
using K = framework::ControlKind;

constexpr ControlSpec kHeader[] = {
    {K::Prompt, "?PRTH:EMPLOYEEID:PROMPT", "Employee # (or name)", "", "",
     "?ENTEREDEMPLOYEE ?PRTH:EMPLOYEEID ?CALLLOOKUP ?LOCALEMPLOYEENAME"},
    {K::Entry, "?ENTEREDEMPLOYEE", "", "", "@s10"},
    {K::Entry, "?PRTH:EMPLOYEEID", "", "", "@n_5b"},
    {K::Button, "?CALLLOOKUP"},
    {K::DropList, "?LOCALEMPLOYEENAME", "", "", "@s50"},
    {K::String, "?LOCALEMPLOYEENAME:2", "", "", "@s50"},
    {K::Region, "?LOCALEMPLOYEENAMEREGION"},
    {K::Prompt, "?PROMPT2", "Pay Period Ending", "", "", "?PRTH:ENDDATE"},
    {K::String, "?PRTH:ENDDATE", "", "", "@d1"},
    {K::Button, "?CHANGEPERIOD", "Change"},
    {K::Sheet, "?SHEET1"},
    {K::Tab, "?TAB:1", "&Single Day", "?SHEET1"},
    {K::Prompt, "?PROMPT15", "Total Regular (RH):", "?TAB:1", "", "?TOTALREGHOURS"},
    {K::String, "?TOTALREGHOURS", "", "?TAB:1", "@n-7.2"},
    {K::Prompt, "?HOURSPROMPT1", "hours,", "?TAB:1"},
    {K::String, "?TOTALREGEARNINGS", "", "?TAB:1", "@n$-11.2"},
    {K::Prompt, "?PROMPT17", "Total Overtime (OT):", "?TAB:1", "", "?TOTALOVTHOURS"},
    {K::String, "?TOTALOVTHOURS", "", "?TAB:1", "@n-7.2"},
    {K::Prompt, "?HOURSPROMPT2", "hours,", "?TAB:1"},
    {K::String, "?TOTALOVTEARNINGS", "", "?TAB:1", "@n$-11.2"},
    {K::Prompt, "?PROMPT18", "Total Premium (PT):", "?TAB:1", "", "?TOTALPREMIUMHOURS"},
    {K::String, "?TOTALPREMIUMHOURS", "", "?TAB:1", "@n-7.2"},
    {K::Prompt, "?HOURSPROMPT3", "hours,", "?TAB:1"},
    {K::String, "?TOTALPREMIUMEARNINGS", "", "?TAB:1", "@n$-11.2"},
    {K::Button, "?DISTRIBUTESALARYDAILY", "Distribute Salary", "?TAB:1"},
    {K::Tab, "?TAB:2", "&Weekly", "?SHEET1"},
    {K::Group, "?WEEKLYGROUP", "", "?TAB:2"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYWEEKLY", "", "?TAB:2", "@s20"},
    {K::List, "?LIST:2", "", "?TAB:2"},
    {K::Prompt, "?TOTALREGULARPROMPT", "Total Regular:", "?TAB:2"},
    {K::Prompt, "?TOTALOVERTIMEPROMPT", "Total Overtime:", "?TAB:2"},
    {K::Prompt, "?TOTALPREMIUMPROMPT", "Total Premium:", "?TAB:2"},
    {K::Button, "?INSERTWEEKLY", "&Add", "?TAB:2"},
    {K::Button, "?CHANGEWEEKLY", "&Change", "?TAB:2"},
    {K::Button, "?DELETEWEEKLY", "&Delete", "?TAB:2"},
    {K::Button, "?DISTRIBUTESALARYWEEKLY", "Distribute Salary", "?TAB:2"},
    {K::Tab, "?TAB:3", "&Bi-Weekly", "?SHEET1"},
    {K::Group, "?BIWEEKLYGROUP", "", "?TAB:3"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYBIWEEKLY", "", "?TAB:3", "@s20"},
    {K::List, "?LIST:3", "", "?TAB:3"},
    {K::Prompt, "?TOTALREGULARPROMPT:2", "Total Regular:", "?TAB:3"},
    {K::Prompt, "?TOTALOVERTIMEPROMPT:2", "Total Overtime:", "?TAB:3"},
    {K::Prompt, "?TOTALPREMIUMPROMPT:2", "Total Premium:", "?TAB:3"},
    {K::Button, "?INSERTBIWEEKLY", "&Add", "?TAB:3"},
    {K::Button, "?CHANGEBIWEEKLY", "&Change", "?TAB:3"},
    {K::Button, "?DELETEBIWEEKLY", "&Delete", "?TAB:3"},
    {K::Button, "?DISTRIBUTESALARYBIWEEKLY", "Distribute Salary", "?TAB:3"},
    {K::Tab, "?TAB:4", "Sa&lary", "?SHEET1"},
    {K::Button, "?DISTRIBUTESALARYSALARY", "Distribute Salary", "?TAB:4"},
    {K::Button, "?RETRIEVEPAYPAKSALARY", "Retrieve Pay Package", "?TAB:4"},
    {K::Tab, "?TAB:5", "Other &Pay", "?SHEET1"},
    {K::Prompt, "?PROMPT5", "Total:", "?TAB:5"},
    {K::String, "?TOTALDEDUCTIONSOTHER:2", "", "?TAB:5", "@n$-11.2"},
    {K::Button, "?RETRIEVEPAYPAKOTHER", "Retrieve Pay Package", "?TAB:5"},
    {K::Tab, "?TAB:6", "Ded&uctions", "?SHEET1"},
    {K::Prompt, "?PROMPT4", "Total:", "?TAB:6"},
    {K::String, "?TOTALDEDUCTIONSOTHER", "", "?TAB:6", "@n$-11.2"},
    {K::Button, "?STDEDBUTTON", "&View Standard Deductions", "?TAB:6"},
    {K::Tab, "?TAB:7", "&Notes", "?SHEET1"},
    {K::List, "?LIST:4", "", "?TAB:7"},
    {K::Button, "?INSERTNOTE", "&Add", "?TAB:7"},
    {K::Button, "?CHANGENOTE", "&Change", "?TAB:7"},
    {K::Button, "?DELETENOTE", "&Delete", "?TAB:7"},
    {K::Button, "?SENDTO", "", "?TAB:7"},
    {K::Button, "?DASTAG", "&Tag", "?TAB:7"},
    {K::Button, "?DASTAGALL", "tag &All", "?TAB:7"},
    {K::Button, "?DASUNTAGALL", "&Untag all", "?TAB:7"},
    {K::Button, "?PRINTNOTES", "Print", "?TAB:7"},
    {K::Tab, "?TAB:8", "A&ttachments", "?SHEET1"},
    {K::Prompt, "?PROMPT24", "Use the Add button or Drag files from File Explorer", "?TAB:8"},
    {K::List, "?IMAGELIST", "", "?TAB:8"},
    {K::Image, "?IMAGE", "", "?TAB:8"},
    {K::Region, "?ATTACHMENTCLICKREGION", "", "?TAB:8"},
    {K::Button, "?INSERTIMAGE", "&Add", "?TAB:8"},
    {K::Button, "?CHANGE:5", "&Change", "?TAB:8"},
    {K::Button, "?DELETEIMAGE", "&Delete", "?TAB:8"},
    {K::Button, "?OPENIMAGE", "Open", "?TAB:8"},
};

constexpr ControlSpec kBelow[] = {
    {K::String, "?LOC:RECORDCOUNTDISPLAYSINGLE", "", "", "@s20"},
    {K::List, "?LIST"},
    {K::Button, "?INSERT", "&Add"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?DELETE", "&Delete"},
    {K::Group, "?GROUP1", "Timesheet Totals"},
    {K::Prompt, "?REGULARHOURSPROMPT", "Regular Hours:", "?GROUP1", "", "?GTREGHOURS"},
    {K::String, "?GTREGHOURS", "", "?GROUP1", "@n-10.2"},
    {K::Prompt, "?OVERTIMEHOURSPROMPT", "Overtime Hours:", "?GROUP1", "", "?GTOVTHOURS"},
    {K::String, "?GTOVTHOURS", "", "?GROUP1", "@n-10.2"},
    {K::Prompt, "?PREMIUMHOURSPROMPT", "Premium Hours:", "?GROUP1", "", "?GTPREMIUMHOURS"},
    {K::String, "?GTPREMIUMHOURS", "", "?GROUP1", "@n-10.2"},
    {K::Prompt, "?PROMPT12", "Gross Pay:", "?GROUP1", "", "?GTGROSSPAY"},
    {K::String, "?GTGROSSPAY", "", "?GROUP1", "@n-13.2"},
    {K::Prompt, "?PROMPT14", "Total Deductions:", "?GROUP1", "", "?GTDEDUCTIONS"},
    {K::String, "?GTDEDUCTIONS", "", "?GROUP1", "@n-13.2"},
    {K::Prompt, "?PROMPT13", "Non Taxable Pay:", "?GROUP1", "", "?GTNONTAX"},
    {K::String, "?GTNONTAX", "", "?GROUP1", "@n-13.2"},
    {K::Option, "?ALLOWOVERTIME", "Overtime Entry"},
    {K::Radio, "?ALLOWOVERTIME:RADIO1", "Allow Regular Hours Only", "?ALLOWOVERTIME"},
    {K::Radio, "?ALLOWOVERTIME:RADIO2", "Allow Overtime", "?ALLOWOVERTIME"},
    {K::Radio, "?ALLOWOVERTIME:RADIO3", "Allow Premium Time", "?ALLOWOVERTIME"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "&Help"},
    {K::Button, "?OVERTIMERATE", "Overtime Rate"},
};

constexpr FormField kFields[] = {
    {"?PRTH:EMPLOYEEID", "PRTH:EmployeeID"},
    {"?PRTH:ENDDATE", "PRTH:ENDDATE"},
};

// Day totals of a grid: the weekly tab's 7 days carry ":2" after their names. Each kind's days
// stand in a row after its prompt ("Total Regular:", "Total Overtime:", "Total Premium:").
void add_day_totals(framework::Window& w, const char* tab, int days, const char* suffix) {
    const int parent = w.number(tab);
    const std::string prompt_suffix = *suffix ? "" : ":2";
    struct Kind {
        const char* field;
        const char* prompt;
    };
    constexpr Kind kKinds[] = {{"REGHOURS", "?TOTALREGULARPROMPT"},
                               {"OVTHOURS", "?TOTALOVERTIMEPROMPT"},
                               {"PREMIUMHOURS", "?TOTALPREMIUMPROMPT"}};
    for (const auto& kind : kKinds) {
        std::string row;
        for (int d = 1; d <= days; ++d) {
            auto& c = w.add(K::String, "?DAY" + std::to_string(d) + kind.field + suffix, {}, parent);
            c.picture = *suffix || d <= 7 ? "@n6.2" : "@n-7.2";
            row += (row.empty() ? "" : " ") + c.name();
        }
        w.control(kind.prompt + prompt_suffix).properties["PromptFor"] = Value(row);
    }
}

}  // namespace

void UpdatePRTimHd::add_controls() {
    window_.add_controls(kHeader);
    add_day_totals(window_, "?TAB:2", 7, ":2");
    add_day_totals(window_, "?TAB:3", 14, "");
    window_.add_controls(kBelow);
    control("?CALLLOOKUP").icon = "Lookup.ico";
    control("?PRTH:EMPLOYEEID").tip = "Employee ID Number";
    control("?SENDTO").icon = "sendto.ico";
    control("?SENDTO").tip = "Send List Contents to ...";
    control("?ATTACHMENTCLICKREGION").properties["cursor"] = Value("Hand2.cur");
    for (int n = 1; n <= 3; ++n)
        control("?ALLOWOVERTIME:RADIO" + std::to_string(n)).radio_value = Value(n - 1);
    for (const char* count : {"?LOC:RECORDCOUNTDISPLAYWEEKLY", "?LOC:RECORDCOUNTDISPLAYBIWEEKLY",
                              "?LOC:RECORDCOUNTDISPLAYSINGLE"})
        control(count).hidden = true;
    control("?IMAGE").at = {300, 60, 240, 200};
    control("?CHANGEPERIOD").properties["Beside"] = Value("?PRTH:ENDDATE");  // the period it changes
    // the name display shows once an employee is chosen
    control("?LOCALEMPLOYEENAME:2").hidden = true;
    control("?LOCALEMPLOYEENAMEREGION").hidden = true;
    bind_fields(kFields);
    bind_values();
}

void UpdatePRTimHd::bind_values() {
    using framework::bind;
    auto& m = TimesheetModule();
    control("?ENTEREDEMPLOYEE").bind(bind(EnteredEmployee));
    control("?LOCALEMPLOYEENAME").bind(bind(NameListID));
    control("?LOCALEMPLOYEENAME:2").bind(bind(LocalEmployeeName));
    control("?TOTALREGHOURS").bind(bind(TotalRegHours));
    control("?TOTALOVTHOURS").bind(bind(TotalOvtHours));
    control("?TOTALPREMIUMHOURS").bind(bind(TotalPremiumHours));
    control("?TOTALREGEARNINGS").bind(bind(TotalRegEarnings));
    control("?TOTALOVTEARNINGS").bind(bind(TotalOvtEarnings));
    control("?TOTALPREMIUMEARNINGS").bind(bind(TotalPremiumEarnings));
    control("?TOTALDEDUCTIONSOTHER").bind(bind(TotalDeductionsOther));
    control("?TOTALDEDUCTIONSOTHER:2").bind(bind(TotalDeductionsOther));
    control("?LOC:RECORDCOUNTDISPLAYSINGLE").bind(bind(RecordCountDisplaySingle));
    control("?LOC:RECORDCOUNTDISPLAYWEEKLY").bind(bind(m.RECORDCOUNTDISPLAYWEEKLY));
    control("?LOC:RECORDCOUNTDISPLAYBIWEEKLY").bind(bind(m.RECORDCOUNTDISPLAYBIWEEKLY));
    control("?GTREGHOURS").bind(bind(m.GTREGHOURS));
    control("?GTOVTHOURS").bind(bind(m.GTOVTHOURS));
    control("?GTPREMIUMHOURS").bind(bind(m.GTPREMIUMHOURS));
    control("?GTGROSSPAY").bind(bind(m.GTGROSSPAY));
    control("?GTDEDUCTIONS").bind(bind(m.GTDEDUCTIONS));
    control("?GTNONTAX").bind(bind(m.GTNONTAX));
    control("?ALLOWOVERTIME").bind(bind(TimesheetModule().ALLOWOVERTIME));
    for (int d = 1; d <= 14; ++d) {
        const std::string n = std::to_string(d);
        const auto i = static_cast<std::size_t>(d - 1);
        control("?DAY" + n + "REGHOURS").bind(bind(DayReg[i]));
        control("?DAY" + n + "OVTHOURS").bind(bind(DayOvt[i]));
        control("?DAY" + n + "PREMIUMHOURS").bind(bind(DayPremium[i]));
        if (d > 7) continue;
        control("?DAY" + n + "REGHOURS:2").bind(bind(DayReg[i]));
        control("?DAY" + n + "OVTHOURS:2").bind(bind(DayOvt[i]));
        control("?DAY" + n + "PREMIUMHOURS:2").bind(bind(DayPremium[i]));
    }
    bind_name("Distribution", [this] { return Value(Distribution); });
    bind_name("BrowseAmtDate", [this] { return Value(BrowseAmtDate); });
    bind_name("BrowseDesc", [this] { return Value(BrowseDesc); });
    bind_name("BrowseRegRate", [this] { return Value(BrowseRegRate); });
    bind_name("BrowseOvtRate", [this] { return Value(BrowseOvtRate); });
    bind_name("BrowsePremRate", [this] { return Value(BrowsePremRate); });
    bind_name("TagStr", [this] { return Value(TagStr); });
}

}  // namespace qal::timesheets
