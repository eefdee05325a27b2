// The weekly ("Weekly Timesheet Line Item") and bi-weekly ("Biweekly Timesheet Line Item") line
// windows: one class, opened on the current line of PRTempQ() for a new line (LineAction "I") or a
// change ("C"). This file builds the window and opens the line; the field handling and OK live in
// UpdatePRTempQFields.cpp and UpdatePRTempQSave.cpp.
#include "timesheets/UpdatePRTempQ.h"
#include "platform/data/error_manager.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQCOST.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "timesheets/EnteredHours.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTempQLookups.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;
using data::Level;

#define QAL_DAYS(F)                                                                                          \
    &PRTmpQRecord::F##1, &PRTmpQRecord::F##2, &PRTmpQRecord::F##3, &PRTmpQRecord::F##4, &PRTmpQRecord::F##5, \
        &PRTmpQRecord::F##6, &PRTmpQRecord::F##7, &PRTmpQRecord::F##8, &PRTmpQRecord::F##9,                  \
        &PRTmpQRecord::F##10, &PRTmpQRecord::F##11, &PRTmpQRecord::F##12, &PRTmpQRecord::F##13,              \
        &PRTmpQRecord::F##14
const std::array<LineDecimal, 14> kRegHours{QAL_DAYS(QREGHOURS)};
const std::array<LineDecimal, 14> kOvtHours{QAL_DAYS(QOVTHOURS)};
const std::array<LineDecimal, 14> kPremHours{QAL_DAYS(QPREMIUMHOURS)};
const std::array<LineDecimal, 14> kLogHours{QAL_DAYS(QLOGHOURS)};
#undef QAL_DAYS

namespace {

constexpr const char* kHelpTopic =
    "html/PR_Timesheets_By_Employees.htm#pr_insert_or_change_a_weekly_timesheet_line_item";

constexpr ControlSpec kTopControls[] = {
    {K::Region, "?FULLNAMEREGION"},
    {K::String, "?PRE:FULLNAME"},
    {K::Prompt, "?QDETAILTYPE:PROMPT", "Detail Type"},
    {K::DropList, "?QDETAILTYPE"},
    {K::Prompt, "?QGLACCOUNT:PROMPT", "GL Account"},
    {K::Entry, "?QGLACCOUNT", "", "", "@s12"},
    {K::Button, "?CALLLOOKUP", "..."},
    {K::Prompt, "?JOBID:PROMPT", "Job ID"},
    {K::Entry, "?QJOBID", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP:2", "..."},
    {K::Prompt, "?COSTCODE:PROMPT", "Cost Code"},
    {K::Entry, "?QCOSTCODE", "", "", "@s14"},
    {K::Button, "?CALLLOOKUP:4", "..."},
    {K::Prompt, "?EQUIPMENTID:PROMPT", "Equipment ID"},
    {K::Entry, "?QEQUIPMENTID", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP:3", "..."},
    {K::Prompt, "?COSTCATEGORY:PROMPT", "Cost Category"},
    {K::Entry, "?QCOSTCATEGORY", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP:5", "..."},
    {K::String, "?DISTRIBUTION1"},
    {K::String, "?DISTRIBUTION2"},
    {K::Prompt, "?QCHANGEORDER:PROMPT", "Change Order"},
    {K::Entry, "?QCHANGEORDER", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP:CHANGEORDER", "..."},
    {K::String, "?QCHANGEORDERDESCRIPTION"},
    {K::Prompt, "?DEFAULTSTATE:PROMPT", "Default State"},
    {K::Entry, "?DEFAULTSTATE", "", "", "@s2"},
    {K::Button, "?CALLLOOKUP:6", "..."},
    {K::Prompt, "?QMETER:PROMPT", "Meter Reading"},
    {K::Entry, "?QMETER", "", "", "@n10b"},
    {K::Prompt, "?QSHIFT:PROMPT", "Shift"},
    {K::Entry, "?QSHIFT", "", "", "@s5"},
    {K::Button, "?CALLLOOKUP:7", "..."},
    {K::Prompt, "?QBILLTOCUST:PROMPT", "Bill To Customer"},
    {K::Entry, "?QBILLTOCUST", "", "", "@n10b"},
    {K::Button, "?CALLLOOKUP:CUST", "..."},
    {K::String, "?ARC:CUSTOMERNAME"},
    {K::Group, "?GROUP3", "Hours"},
    {K::Prompt, "?REGULARHEADING", "Regular", "?GROUP3"},
    {K::Prompt, "?OVERTIMEHEADING", "Overtime", "?GROUP3"},
    {K::Prompt, "?PREMIUMHEADING", "Premium", "?GROUP3"},
    {K::Entry, "?QREGRATE", "", "?GROUP3", "@n10.4b"},
    {K::Entry, "?QOVTRATE", "", "?GROUP3", "@n10.4b"},
    {K::Entry, "?QPREMIUMRATE", "", "?GROUP3", "@n10.4b"},
    {K::Panel, "?PANEL1", "", "?GROUP3"},
    {K::Panel, "?PANEL2", "", "?GROUP3"},
};

constexpr ControlSpec kBottomControls[] = {
    {K::String, "?LOC:TOTALREG", "", "", "@n-10.2"},
    {K::String, "?LOC:TOTALOVT", "", "", "@n-10.2"},
    {K::String, "?LOC:TOTALPREM", "", "", "@n-10.2"},
    {K::String, "?EQUIPMENTUSEDSTRING"},
    {K::Button, "?EQUIPMENT", "Enter &Equipment Usage"},
    {K::Button, "?CHANGETAXBUTTON", "Ch&ange"},
    {K::List, "?DUPELIST"},
    {K::Button, "?EXPAND", ">>"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

// The groups shown for a kind of distribution.
constexpr const char* kAccountGroup[] = {"?QGLACCOUNT:PROMPT", "?QGLACCOUNT", "?CALLLOOKUP"};
constexpr const char* kJobGroup[] = {"?JOBID:PROMPT",    "?QJOBID",    "?CALLLOOKUP:2",
                                     "?COSTCODE:PROMPT", "?QCOSTCODE", "?CALLLOOKUP:4"};
constexpr const char* kEquipmentGroup[] = {"?EQUIPMENTID:PROMPT",  "?QEQUIPMENTID",  "?CALLLOOKUP:3",
                                           "?COSTCATEGORY:PROMPT", "?QCOSTCATEGORY", "?CALLLOOKUP:5"};
constexpr const char* kChangeOrderGroup[] = {"?QCHANGEORDER:PROMPT", "?QCHANGEORDER",
                                             "?CALLLOOKUP:CHANGEORDER", "?QCHANGEORDERDESCRIPTION"};
constexpr const char* kDefaultStateGroup[] = {"?DEFAULTSTATE:PROMPT", "?DEFAULTSTATE", "?CALLLOOKUP:6"};
constexpr const char* kShiftGroup[] = {"?QSHIFT:PROMPT", "?QSHIFT", "?CALLLOOKUP:7"};
constexpr const char* kCustomerGroup[] = {"?QBILLTOCUST:PROMPT", "?QBILLTOCUST", "?CALLLOOKUP:CUST",
                                          "?ARC:CUSTOMERNAME"};
constexpr const char* kMeterGroup[] = {"?QMETER:PROMPT", "?QMETER"};

// The pickers of the numbered dispatch.
constexpr const char* kPickers[] = {"BROWSEJCHEADER", "BROWSEEQHEADER", "BROWSEGLMASTER", "BrowsePRState",
                                    "BROWSEJCCOST",   "BROWSEEQCOST",   "BrowsePRShift",  "BROWSEARCUST"};
constexpr int kPickerNumbers[] = {1, 2, 3, 6, 4, 5, 7, 8};

// The numeric keypad's 5, 6 and decimal point choose a kind of distribution in the kind list.
struct KindKey {
    int key;
    const char* kind;
};
constexpr KindKey kKindKeys[] = {{0x65, "Job"}, {0x66, "G/L Account"}, {0x6E, "Equipment"}};

constexpr const char* kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::unique_ptr<Binding> bind_decimal(DecimalField<15, 2>& v) {
    return framework::bind([&v] { return Value(v.value()); }, [&v](const Value& x) { v = x.as_decimal(); },
                           [](const Value& x) { return fits_decimal(x, 15, 2); });
}

template <class Group>
void show(WindowManager& w, const Group& group, bool on) {
    for (const char* c : group) w.control(c).hidden = !on;
}

}  // namespace

std::string DayHeading(Day d) {
    if (!is_valid_date(d)) return {};
    return std::to_string(month_of(d)) + "/" + std::to_string(day_of(d));
}

std::unique_ptr<ListFeed> MakeDupeRows(int days) {
    return std::make_unique<DupeRows>(days);
}

void LineItemContext::PostCostCodeAccepted() {
    w_.post(event::Accepted, "?QCOSTCODE");
}

void LineItemContext::ShowMeter(bool shown) {
    w_.control("?QMETER:PROMPT").hidden = w_.control("?QMETER").hidden = !shown;
}

void LineItemContext::SetDayTotalColour(std::size_t day, long colour) {
    if (auto* c = w_.window().find("?TOTALDUPE" + std::to_string(day))) c->font.colour = colour;
}

LineItemWindow::LineItemWindow(const LineLayout& layout)
    : WindowManager(layout.procedure, layout.label),
      layout_(layout),
      ctx_(layout.days == 14 ? LineEditor::Biweekly : LineEditor::Weekly, *this),
      dupe_rows_(std::make_unique<DupeRows>(layout.days)),
      DefaultState(ctx_.DefaultState),
      DISTRIBUTION1(ctx_.DISTRIBUTION1),
      DISTRIBUTION2(ctx_.DISTRIBUTION2) {
    window_.title = layout.title;
    build_controls();
    set_ok(layout.ok);
    set_cancel("?CANCEL");
    set_help("?HELP", kHelpTopic);
    press_on_key(key::F10, layout.ok);
    press_on_key(key::Esc, "?CANCEL");
    // a picker of a module that is not installed answers as if cancelled
    for (std::size_t i = 0; i < std::size(kPickers); ++i)
        set_update(kPickerNumbers[i],
                   [name = std::string(kPickers[i])] { (void)ProcedureTable::instance().call(name); });
    add_lookups();
}

void LineItemWindow::build_controls() {
    window_.add_controls(kTopControls);
    const int group = window_.number("?GROUP3");
    for (int n = 1; n <= layout_.days; ++n) {
        const std::string d = std::to_string(n);
        window_.add(K::String, "?DAY" + d + "NAME", "", group);
        window_.add(K::String, "?DAY" + d + "DATE", "", group);
        const std::size_t i = static_cast<std::size_t>(n - 1);
        for (auto [prefix, field] :
             {std::pair{"?QREGHOURS", kRegHours[i]}, std::pair{"?QOVTHOURS", kOvtHours[i]},
              std::pair{"?QPREMIUMHOURS", kPremHours[i]}}) {
            auto& c = window_.add(K::Entry, prefix + d, "", group);
            c.picture = "@n-7.2b";
            c.bind(bind_decimal(TMPQ.*field));
        }
        window_.add(K::Line, "?LINE" + d, "", group);
    }
    for (int k = 1; k <= layout_.weekend_boxes; ++k)
        window_.add(K::Box, "?WEEKENDBOX" + std::to_string(k), "", group);
    // each kind's prompt heads its row: the rate, then the hours of each day
    for (auto [prompt, rate, hours] : {std::tuple{"?REGULARHEADING", "?QREGRATE", "?QREGHOURS"},
                                       std::tuple{"?OVERTIMEHEADING", "?QOVTRATE", "?QOVTHOURS"},
                                       std::tuple{"?PREMIUMHEADING", "?QPREMIUMRATE", "?QPREMIUMHOURS"}}) {
        std::string row = rate;
        for (int n = 1; n <= layout_.days; ++n) row += std::string(" ") + hours + std::to_string(n);
        control(prompt).properties["PromptFor"] = Value(row);
    }
    window_.add_controls(kBottomControls);
    for (int n = 1; n <= layout_.days; ++n) {
        auto& total = window_.add(K::String, "?TOTALDUPE" + std::to_string(n));
        total.picture = n == 1 ? "@n-9.2" : "@n-7.2";
        total.bind(framework::bind(ctx_.TOTALDUPE[static_cast<std::size_t>(n - 1)]));
    }
    control("?DUPELIST").feed = dupe_rows_.get();
    window_.add(K::Button, layout_.ok, "&OK");

    control("?QDETAILTYPE").items = {
        {"G/L Account", Value("G/L Account")}, {"Job", Value("Job")}, {"Equipment", Value("Equipment")}};
    control("?QDETAILTYPE").bind(framework::bind(TMPQ.QDETAILTYPE));
    control("?PRE:FULLNAME").bind(framework::bind(PRE.FullName));
    control("?QGLACCOUNT").bind(framework::bind(TMPQ.QGLACCOUNT));
    control("?QJOBID").bind(framework::bind(TMPQ.QJOBID));
    control("?QCOSTCODE").bind(framework::bind(TMPQ.QCOSTCODE));
    control("?QEQUIPMENTID").bind(framework::bind(TMPQ.QEQUIPMENTID));
    control("?QCOSTCATEGORY").bind(framework::bind(TMPQ.QCOSTCATEGORY));
    control("?QCHANGEORDER").bind(framework::bind(TMPQ.QCHANGEORDER));
    control("?QCHANGEORDERDESCRIPTION").bind(framework::bind(TMPQ.QCHANGEORDERDESCRIPTION));
    control("?DISTRIBUTION1").bind(framework::bind(DISTRIBUTION1));
    control("?DISTRIBUTION2").bind(framework::bind(DISTRIBUTION2));
    control("?DEFAULTSTATE").bind(framework::bind(DefaultState));
    control("?QMETER").bind(framework::bind(TMPQ.QMETER));
    control("?QSHIFT").bind(framework::bind(TMPQ.QSHIFT));
    control("?QBILLTOCUST").bind(framework::bind(TMPQ.QBILLTOCUST));
    control("?QREGRATE").bind(framework::bind(TMPQ.QREGRATE));
    control("?QOVTRATE").bind(framework::bind(TMPQ.QOVTRATE));
    control("?QPREMIUMRATE").bind(framework::bind(TMPQ.QPREMIUMRATE));
    control("?LOC:TOTALREG").bind(framework::bind(TOTALREG));
    control("?LOC:TOTALOVT").bind(framework::bind(TOTALOVT));
    control("?LOC:TOTALPREM").bind(framework::bind(TOTALPREM));
    control("?EQUIPMENTUSEDSTRING").bind(framework::bind(EQUIPMENTUSEDSTRING));
    for (const char* c : {"?QGLACCOUNT", "?QJOBID", "?QCOSTCODE", "?QEQUIPMENTID", "?QCOSTCATEGORY",
                          "?QCHANGEORDER", "?DEFAULTSTATE", "?QSHIFT"})
        control(c).upper = true;
    control("?EXPAND").tip = "View All Hours Entered for These Dates";
    for (const auto& k : kKindKeys) control("?QDETAILTYPE").alerted_keys.push_back(k.key);
}

void LineItemWindow::add_lookups() {
    add_lookup(line_lookups::JobLookup("?QJOBID", 1, "?CALLLOOKUP:2"));
    add_lookup(line_lookups::AccountLookup("?QGLACCOUNT", 3, "?CALLLOOKUP"));
    {
        auto l = line_lookups::EquipmentLookup("?QEQUIPMENTID", 2, "?CALLLOOKUP:3");
        l.after = [this] { ShowEquipmentDescription(ctx_); };
        add_lookup(std::move(l));
    }
    // a category is one of the equipment's own: its cost row is keyed by equipment and category
    add_lookup({.entry = "?QCOSTCATEGORY",
                .find =
                    [](const Value& v) {
                        std::string key = TMPQ.QEQUIPMENTID.str();
                        key.resize(10, ' ');
                        EQC.RecordID = key + v.as_text();
                        return Access_EQCOST().TryFetch(EQC_KEYRECORDID) == Level::Benign;
                    },
                .picked =
                    [] {
                        return Value(clip(
                            EQC.RecordID.str().substr(std::min<std::size_t>(10, EQC.RecordID.str().size()))));
                    },
                .number = 5,
                .button = "?CALLLOOKUP:5",
                .position =
                    [](const Value& v) {
                        std::string key = TMPQ.QEQUIPMENTID.str();
                        key.resize(10, ' ');
                        EQC.RecordID = key + v.as_text();
                    },
                .after = [this] { ShowEquipmentCategory(ctx_); }});
    add_lookup({.entry = "?DEFAULTSTATE",
                .find =
                    [](const Value& v) {
                        PRS.StateID = v.as_text();
                        return Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign;
                    },
                .picked = [] { return Value(PRS.StateID.str()); },
                .number = 6,
                .button = "?CALLLOOKUP:6",
                .position = [](const Value& v) { PRS.StateID = v.as_text(); }});
    add_lookup({.entry = "?QSHIFT",
                .find =
                    [](const Value& v) {
                        PRSH.ShiftID = v.as_text();
                        return Access_PRShift().TryFetch(PRSH_KEYSHIFTID) == Level::Benign;
                    },
                .picked = [] { return Value(PRSH.ShiftID.str()); },
                .number = 7,
                .button = "?CALLLOOKUP:7",
                .position = [](const Value& v) { PRSH.ShiftID = v.as_text(); }});
}

int LineItemWindow::init() {
    keeps_place = true;
    const int rc = WindowManager::init();
    if (rc != Benign) return rc;
    auto& module = TimesheetModule();
    module.HoursViewExpanded = 0;
    PRE.EmployeeID = PRTH.EmployeeID;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign)
        data::ShowFailure(clip(data::error()) + " Getting PREmp Record");
    module.TRACKDAYS = 0;
    const bool adding = module.LineAction == 'I';
    if (adding) new_line();
    if (!adding && !TMPQ.QEQUIPMENTUSED.empty())
        for (int n = 0; n < layout_.days; ++n) {
            const auto i = static_cast<std::size_t>(n);
            if ((TMPQ.*kRegHours[i]).value() + (TMPQ.*kOvtHours[i]).value() + (TMPQ.*kPremHours[i]).value() !=
                (TMPQ.*kLogHours[i]).value())
                module.TRACKDAYS = 1;
        }
    show_equipment_used();
    control("?QREGRATE").hidden = !core::UserHasRight(&UserFileRecord::ViewWageRatesRight);
    set_hours_grid();
    show_kind_groups(true);
    if (PRB.CHANGEDEFAULTSTATE == 1) {
        DefaultState = TMPQ.QSTATE.str();
        show(*this, kDefaultStateGroup, true);
    } else {
        show(*this, kDefaultStateGroup, false);
        control("?QMETER:PROMPT").at.x = 4;
        control("?QMETER").at.x = 56;
    }
    auto& shifts = Access_PRShift();
    shifts.Set();
    const PRShiftRecord keep = PRSH;
    show(*this, kShiftGroup, shifts.Next() == Level::Benign);
    PRSH = keep;
    show(*this, kCustomerGroup, TMPQ.QDETAILTYPE.clip() != "Job");
    ReportFilter = PRB.FILTERCOSTCODES == 1 ? "TimesheetsFiltered" : "Timesheets";
    set_day_headings();
    if (!adding) select("?QREGHOURS1");
    show_line_totals();
    window_.display();
    return rc;
}

int LineItemWindow::kill() {
    ReportFilter = "";
    // however the window was left without storing the line, no further new line follows
    if (response != RequestCompleted) TimesheetModule().AddAnotherLine = 0;
    return WindowManager::kill();
}

// A new line starts from nothing: the previous line's codes and rates never carry over, so a rate
// whose look-up finds no row is 0 rather than whatever the last line held.
void LineItemWindow::new_line() {
    PRTempQ().ClearBuffer();
    TMPQ.QRECORDTYPE = 1;
    TMPQ.QTIMESHEETID = PRTH.TimesheetID;
    TMPQ.QBATCHID = static_cast<std::uint16_t>(PRB.BatchID);
    TMPQ.QEMPLOYEEID = PRE.EmployeeID;
    TMPQ.QDETAILTYPE = PRB.DEFAULTDETAILTYPE.str();
    line_lookups::NewLineDefaults(editor());
    if (!PRE.DefaultAccount.empty()) {
        TMPQ.QDETAILTYPE = "G/L Account";
        TMPQ.QGLACCOUNT = PRE.DefaultAccount.str();
        account_description();
        meter_hidden_ = true;
        select("?QGLACCOUNT");
    } else if (!PRE.DefaultJob.empty() &&
               line_lookups::CostCodeExists(PRE.DefaultJob.clip(), PRE.DefaultCostCode.str())) {
        TMPQ.QDETAILTYPE = "Job";
        TMPQ.QJOBID = PRE.DefaultJob.str();
        TMPQ.QCOSTCODE = PRE.DefaultCostCode.str();
        TMPQ.QGLACCOUNT = "";
        meter_hidden_ = true;
        select("?QCOSTCODE");
        job_description();
        cost_code_description();
    }
}

void LineItemWindow::show_kind_groups(bool opening) {
    const std::string kind = TMPQ.QDETAILTYPE.clip();
    show(*this, kAccountGroup, kind == "G/L Account");
    show(*this, kJobGroup, kind == "Job");
    show(*this, kEquipmentGroup, kind == "Equipment");
    show(*this, kChangeOrderGroup, kind == "Job" && line_lookups::ChangeOrdersOn());
    show(*this, kMeterGroup, opening && !meter_hidden_);
    if (!opening) return;
    if (kind == "Job") {
        if (TimesheetModule().LineAction == 'I') default_from_remembered_job();
        if (!TMPQ.QJOBID.empty()) job_description();
        if (!TMPQ.QCOSTCODE.empty()) cost_code_description();
    } else if (kind == "G/L Account" && !TMPQ.QGLACCOUNT.empty()) {
        account_description();
    }
}

void LineItemWindow::default_from_remembered_job() {
    auto& module = TimesheetModule();
    if (TMPQ.QJOBID.empty()) {
        if (module.SkipRememberedJob) {
            module.SkipRememberedJob = 0;
        } else if (!LastJobID.empty()) {
            TMPQ.QJOBID = LastJobID.str();
            post(event::Accepted, "?QJOBID");
        }
    }
    if (!PRE.DefaultCostCode.empty() && PRE.DefaultJob.empty()) {
        TMPQ.QCOSTCODE = PRE.DefaultCostCode.str();
        if (layout_.accept_default_cost_code)
            post(event::Accepted, "?QCOSTCODE");
        else
            select("?QJOBID");
    } else if (!module.RememberedJobCostCode.empty() &&
               clip(module.RememberedJobCostCode.str().substr(0, 10)) == TMPQ.QJOBID.clip()) {
        TMPQ.QCOSTCODE = module.RememberedJobCostCode.str().substr(
            std::min<std::size_t>(10, module.RememberedJobCostCode.str().size()));
        post(event::Accepted, "?QCOSTCODE");
    }
}

void LineItemWindow::set_hours_grid() {
    const auto& module = TimesheetModule();
    const bool piecework = PRE.PayType.clip() == "Piecework";
    const bool rates = core::UserHasRight(&UserFileRecord::ViewWageRatesRight);
    const bool overtime = !piecework && module.ALLOWOVERTIME >= 1;
    const bool premium_shown = overtime && TRACKPREMIUM == 1;
    const bool premium = premium_shown && module.ALLOWOVERTIME == 2;
    if (piecework) {
        control("?GROUP3").text = "Production Rates and Units";
        control("?REGULARHEADING").hidden = true;
        control("?OVERTIMEHEADING").hidden = true;
    }
    control("?OVERTIMEHEADING").disabled = !overtime;
    control("?QOVTRATE").disabled = !overtime;
    control("?QOVTRATE").hidden = !overtime || !rates;
    control("?PREMIUMHEADING").hidden = !premium_shown;
    control("?PREMIUMHEADING").disabled = !premium;
    control("?QPREMIUMRATE").hidden = !premium_shown || !rates;
    control("?QPREMIUMRATE").disabled = !premium;
    for (int n = 1; n <= layout_.days; ++n) {
        const std::string d = std::to_string(n);
        control("?QOVTHOURS" + d).disabled = !overtime;
        control("?QPREMIUMHOURS" + d).hidden = !premium_shown;
        control("?QPREMIUMHOURS" + d).disabled = !premium;
    }
    if (premium_shown) {
        control("?PANEL1").at.h = control("?PANEL2").at.h = 35;
        for (int k = 1; k <= layout_.weekend_boxes; ++k) control("?WEEKENDBOX" + std::to_string(k)).at.h = 33;
        for (int n = 1; n <= layout_.days; ++n) control("?LINE" + std::to_string(n)).at.h = 33;
    }
}

void LineItemWindow::set_day_headings() {
    auto& module = TimesheetModule();
    int weekend = 0;
    for (int n = 1; n <= layout_.days; ++n) {
        const Day d = PRTH.ENDDATE - (layout_.days - n);
        const auto i = static_cast<std::size_t>(n - 1);
        module.DAYNAME[i] = is_valid_date(d) ? kDayNames[weekday(d)] : "";
        module.DAYDATE[i] = DayHeading(d);
        const std::string s = std::to_string(n);
        control("?DAY" + s + "NAME").text = module.DAYNAME[i].clip();
        control("?DAY" + s + "DATE").text = module.DAYDATE[i].clip();
        if (is_valid_date(d) && (weekday(d) == 0 || weekday(d) == 6) && ++weekend <= layout_.weekend_boxes)
            control("?WEEKENDBOX" + std::to_string(weekend)).at.x = layout_.box_step * n + layout_.box_base;
    }
    auto& list = control("?DUPELIST");
    list.columns.assign(static_cast<std::size_t>(layout_.days) + 2, ListColumn{});
    list.columns[0].heading = "Description";
    for (int n = 1; n <= layout_.days; ++n)
        list.columns[static_cast<std::size_t>(n)].heading =
            module.DAYDATE[static_cast<std::size_t>(n - 1)].clip();
}

void LineItemWindow::show_line_totals() {
    TOTALREG = TOTALOVT = TOTALPREM = Decimal(0);
    for (int n = 0; n < layout_.days; ++n) {
        const auto i = static_cast<std::size_t>(n);
        TOTALREG += (TMPQ.*kRegHours[i]).value();
        TOTALOVT += (TMPQ.*kOvtHours[i]).value();
        TOTALPREM += (TMPQ.*kPremHours[i]).value();
    }
    for (const char* c : {"?LOC:TOTALREG", "?LOC:TOTALOVT", "?LOC:TOTALPREM"})
        window_.display(window_.number(c));
}

void LineItemWindow::refresh_hours_view() {
    if (!accept_all() && TimesheetModule().HoursViewExpanded == 1) {
        RefreshCurrentHours(ctx_);
        window_.display();
    }
}

void LineItemWindow::show_equipment_used() {
    EQUIPMENTUSEDSTRING = TMPQ.QEQUIPMENTUSED.empty()
                              ? std::string()
                              : "Equipment Used: " + TMPQ.QEQUIPMENTUSED.clip() + " - " +
                                    line_lookups::EquipmentDescription(TMPQ.QEQUIPMENTUSED.clip());
}

int LineItemWindow::take_field_event() {
    if (event() == event::AlertKey && field() == window_.number("?QDETAILTYPE"))
        for (const auto& k : kKindKeys)
            if (keycode() == k.key) {
                TMPQ.QDETAILTYPE = k.kind;
                window_.display();
                post(event::Accepted, "?QDETAILTYPE");
                return Benign;
            }
    return WindowManager::take_field_event();
}

int LineItemWindow::take_selected() {
    const std::string& name = window_.control(field()).name();
    if (name == "?QCOSTCODE") {
        if (TMPQ.QJOBID.empty()) select("?QJOBID");
        JOBFIELD = TMPQ.QJOBID.str();
    } else if (name == "?QCOSTCATEGORY" && TMPQ.QEQUIPMENTID.empty()) {
        select("?QEQUIPMENTID");
    }
    return WindowManager::take_selected();
}

namespace {

class UpdatePRTempQ final : public LineItemWindow {
  public:
    UpdatePRTempQ() : LineItemWindow(kWeeklyLine) {}
};

class UpdatePRTempQ14 final : public LineItemWindow {
  public:
    UpdatePRTempQ14() : LineItemWindow(kBiweeklyLine) {}
};

}  // namespace

QALPR_WINDOW(UpdatePRTempQ, Form);
QALPR_WINDOW(UpdatePRTempQ14, Form);

}  // namespace qal::timesheets
