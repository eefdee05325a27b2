// The timesheet form's frame: start-up, title, a new timesheet's defaults, the refresh with the
// tabs' emphasis, the numbered dispatch, tab switching, keys and closing.
#include "timesheets/UpdatePRTimHd.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/OwnedRows.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/view_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/window_position.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets {
namespace {

using namespace qal::framework;

constexpr const char* kProcedure = "UpdatePRTimHd";
constexpr const char* kHelpTopic = "html/PR_Timesheets_By_Employees.htm";

// The numbered dispatch by tab: lookup 1 is the employee picker everywhere; 2 to 4 the line, note
// and attachment forms (none on the grids).
struct TabDispatch {
    int tab;
    const char* line_form;  // lookup 2
    bool notes;             // lookups 3 and 4
};
constexpr TabDispatch kDispatch[] = {
    {SingleDayTab, "UpdatePRTimDetDaily", true},
    {WeeklyTab, nullptr, false},
    {BiWeeklyTab, nullptr, false},
    {SalaryTab, "UpdatePRTimDetSalary", true},
    {OtherPayTab, "UpdatePRTimDetOther", true},
    {DeductionsTab, "UpdatePRTimDetDeduct", true},
    {NotesTab, "UpdatePRTimDetDaily", true},
    {AttachmentsTab, "UpdatePRTimDetDaily", true},
};

// Hidden without the right to see wage rates.
constexpr const char* kMoneyFields[] = {
    "?TOTALREGEARNINGS",
    "?TOTALOVTEARNINGS",
    "?TOTALPREMIUMEARNINGS",
    "?PROMPT12",
    "?PROMPT13",
    "?PROMPT14",
    "?GTGROSSPAY",
    "?GTNONTAX",
    "?GTDEDUCTIONS",
    "?PROMPT5",
    "?TOTALDEDUCTIONSOTHER",
    "?TOTALDEDUCTIONSOTHER:2",
    "?PROMPT4",
    "?DISTRIBUTESALARYDAILY",
    "?DISTRIBUTESALARYWEEKLY",
    "?DISTRIBUTESALARYBIWEEKLY",
    "?DISTRIBUTESALARYSALARY",
};

// Disabled when the company does not track premium time (with the premium day totals).
constexpr const char* kPremiumControls[] = {
    "?GTPREMIUMHOURS", "?TOTALPREMIUMPROMPT", "?TOTALPREMIUMPROMPT:2", "?PROMPT18",
    "?HOURSPROMPT3",   "?TOTALPREMIUMHOURS",  "?TOTALPREMIUMEARNINGS", "?ALLOWOVERTIME:RADIO3",
};

bool has_rows(data::FileManager& file, const data::Key& key, std::vector<Value> range) {
    data::View rows(file);
    rows.Order(key);
    rows.Range(std::move(range));
    if (rows.Open() != data::Level::Benign) return false;
    const bool found = rows.Next() == data::Level::Benign;
    rows.Close();
    return found;
}

}  // namespace

UpdatePRTimHd::UpdatePRTimHd() : UpdateForm(kProcedure, Access_PRTimHd(), "P928$QUICKWINDOW") {
    window_.title = "Update the PRTimHd File";
    window_.icon = "Pr.ico";
    window_.font.face = "Segoe UI";
    window_.at = {0, 0, 560, 330};
    add_controls();
    set_update(1, "BrowsePREmp");
    set_ok("?OK");
    set_cancel("?CANCEL");
    set_help("?HELP", kHelpTopic);
    control("?ENTEREDEMPLOYEE").alerted_keys.push_back(key::F2);
    for (const char* grid : {"?LIST:2", "?LIST:3"})
        for (int k : {key::MouseLeft2, key::MouseRight}) control(grid).alerted_keys.push_back(k);
    add_recallable("PRTH:ENDDATE");
    add_recallable("PRTH:EmployeeID");
    for (auto make : {MakeTimesheetListsPart, MakeTimesheetCommandsPart})
        if (auto p = make(*this)) parts_.push_back(std::move(p));
}

UpdatePRTimHd::~UpdatePRTimHd() = default;

int UpdatePRTimHd::tab_shown() const {
    return std::max(window_.control(window_.number("?SHEET1")).choice, 1);
}

void UpdatePRTimHd::show_tab(int tab) {
    auto& sheet = control("?SHEET1");
    if (sheet.choice == tab) return;
    post(event::TabChanging, "?SHEET1");
    pump();
    sheet.choice = tab;
    post(event::NewSelection, "?SHEET1");
    pump();
}

void UpdatePRTimHd::prime_fields() {
    auto& m = TimesheetModule();
    // the next timesheet number, taken by writing the header once its employee is chosen
    const std::uint32_t id = next_timesheet_id();
    PRTH = PRTimHdRecord{};
    PRTH.TimesheetID = id;
    PRTH.ENDDATE = PayPeriodEndDate;
    PRTH.TYPE = "T";
    PRTH.BatchID = BatchText(PRB.BatchID);
    m.GTREGHOURS = m.GTOVTHOURS = m.GTPREMIUMHOURS = m.GTDEDUCTIONS = m.GTNONTAX = Decimal(0);
    m.GTGROSSPAY = 0.0;
    each_part([](TimesheetFormPart& p) {
        p.prime_fields();
        return 0;
    });
}

// Past the highest header, and past any number whose lines, notes or attachments are still on
// file without their header: a new timesheet starts empty.
std::uint32_t UpdatePRTimHd::next_timesheet_id() const {
    const PRTimHdRecord kept = PRTH;
    const PRTimDetRecord kept_line = PRTD;
    const PRHCkDetRecord kept_check_line = PRHCD;
    std::uint32_t last = 0;
    data::View all(Access_PRTimHd());
    if (all.Order("-PRTH:TimesheetID") == data::Level::Benign && all.Open() == data::Level::Benign) {
        if (all.Next() == data::Level::Benign) last = PRTH.TimesheetID;
        all.Close();
    }
    std::uint32_t id = last + 1;
    const auto taken = [](std::uint32_t n) {
        const Value number(static_cast<long long>(n));
        return has_rows(Access_PRTimDet(), PRTD_KEYTIMESHEETID, {number}) ||
               has_rows(Access_PRHCkDet(), PRHCD_KEYTIMESHEETID, {number}) ||
               core::HasOwnedRows(core::kTimesheetOwner, n);
    };
    while (taken(id)) ++id;
    PRTH = kept;
    PRTD = kept_line;
    PRHCD = kept_check_line;
    return id;
}

int UpdatePRTimHd::init() {
    confirm_cancel = GLO.CONFIRMCANCEL != 0;
    keeps_place = true;
    const int rc = UpdateForm::init();
    if (rc != Benign) return rc;
    start_up();
    each_part([](TimesheetFormPart& p) {
        p.opened();
        return 0;
    });
    return Benign;
}

// The request is known and a new header primed; the window is not open yet.
void UpdatePRTimHd::open() {
    if (opened()) return;
    if (Request() == ChangeRecord && PRTH.EmployeeID == 0) {
        // a header that lost its employee takes it from its first line that has one
        data::View lines(Access_PRTimDet());
        lines.Order(PRTD_KEYTIMESHEETID);
        lines.Range({Value(static_cast<long long>(PRTH.TimesheetID))});
        if (lines.Open() == data::Level::Benign) {
            while (lines.Next() == data::Level::Benign)
                if (PRTD.EmployeeID != 0) {
                    PRTH.EmployeeID = PRTD.EmployeeID;
                    break;
                }
            lines.Close();
        }
        if (PRTH.EmployeeID != 0 && !PRREADONLY) (void)Access_PRTimHd().TryUpdate();
    }
    EnteredEmployee = PRTH.EmployeeID ? std::to_string(PRTH.EmployeeID) : std::string();
    read_company();
    USR = UserFileRecord{};
    USR.USERID = UserID.clip();
    user_found_ = Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
    DetailOrder = PRB.SORTBY == 1 ? "+PRTD:JobID,+PRTD:CostCode,+PRTD:GLAccount" : "+PRTD:Date";
    each_part([](TimesheetFormPart& p) { return p.init(); });
    if (STARTX || STARTY) {
        window_.at.x = STARTX;
        window_.at.y = STARTY;
    }
    UpdateForm::open();
    font_.Init(window_);
    set_up_resizer();
}

namespace {

using framework::Follow;
using framework::ResizeStrategy;

constexpr ResizeStrategy kKeepPlace{Follow::Stay, Follow::Stay};
constexpr ResizeStrategy kBottomRight{Follow::Far, Follow::Far};
constexpr ResizeStrategy kBottom{Follow::Stay, Follow::Far};

// Controls that keep their size and follow an edge; the rest scale with the window.
constexpr std::pair<const char*, ResizeStrategy> kResizing[] = {
    {"?ENTEREDEMPLOYEE", kKeepPlace},
    {"?PROMPT2", kKeepPlace},
    {"?PRTH:ENDDATE", kKeepPlace},
    {"?CHANGEPERIOD", kKeepPlace},
    {"?PRTH:EMPLOYEEID:PROMPT", kKeepPlace},
    {"?CALLLOOKUP", kKeepPlace},
    {"?LOCALEMPLOYEENAME", kKeepPlace},
    {"?OK", kBottomRight},
    {"?CANCEL", kBottomRight},
    {"?HELP", kBottomRight},
    {"?ALLOWOVERTIME", {Follow::Centre, Follow::Far}},
    {"?GROUP1", kBottom},
    {"?REGULARHOURSPROMPT", kBottom},
    {"?GTREGHOURS", kBottom},
    {"?OVERTIMEHOURSPROMPT", kBottom},
    {"?GTOVTHOURS", kBottom},
    {"?PREMIUMHOURSPROMPT", kBottom},
    {"?GTPREMIUMHOURS", kBottom},
    {"?PROMPT12", kBottom},
    {"?GTGROSSPAY", kBottom},
    {"?PROMPT14", kBottom},
    {"?GTDEDUCTIONS", kBottom},
    {"?PROMPT13", kBottom},
    {"?GTNONTAX", kBottom},
    {"?PROMPT15", kBottom},
    {"?TOTALREGHOURS", kBottom},
    {"?HOURSPROMPT1", kBottom},
    {"?TOTALREGEARNINGS", kBottom},
    {"?PROMPT17", kBottom},
    {"?TOTALOVTHOURS", kBottom},
    {"?HOURSPROMPT2", kBottom},
    {"?TOTALOVTEARNINGS", kBottom},
    {"?PROMPT18", kBottom},
    {"?TOTALPREMIUMHOURS", kBottom},
    {"?HOURSPROMPT3", kBottom},
    {"?TOTALPREMIUMEARNINGS", kBottom},
    {"?PROMPT5", kBottom},
    {"?TOTALDEDUCTIONSOTHER:2", kBottom},
    {"?PROMPT4", kBottom},
    {"?TOTALDEDUCTIONSOTHER", kBottom},
    {"?TOTALREGULARPROMPT", kBottom},
    {"?TOTALOVERTIMEPROMPT", kBottom},
    {"?TOTALPREMIUMPROMPT", kBottom},
    {"?TOTALREGULARPROMPT:2", kBottom},
    {"?TOTALOVERTIMEPROMPT:2", kBottom},
    {"?TOTALPREMIUMPROMPT:2", kBottom},
    {"?INSERTIMAGE", kBottom},
    {"?DELETEIMAGE", kBottom},
    {"?OPENIMAGE", kBottom},
    {"?OVERTIMERATE", kBottom},
};

}  // namespace

// The design is taken as the window opens, before a remembered size is put back.
void UpdatePRTimHd::set_up_resizer() {
    for (const auto& [name, how] : kResizing) resizer_.set_strategy(name, how);
    for (int d = 1; d <= 14; ++d)
        for (const char* kind : {"REGHOURS", "OVTHOURS", "PREMIUMHOURS"}) {
            const std::string name = "?DAY" + std::to_string(d) + kind;
            resizer_.set_strategy(name, kBottom);
            if (d <= 7) resizer_.set_strategy(name + ":2", kBottom);
        }
    // the attachment preview places these itself
    resizer_.exclude("?IMAGE");
    resizer_.exclude("?ATTACHMENTCLICKREGION");
    resizer_.init();
    add_item(resizer_);
}

void UpdatePRTimHd::read_company() {
    auto& m = TimesheetModule();
    SYS = SystemsRecord{};
    data::View systems(Access_Systems());
    if (systems.Open() == data::Level::Benign) {
        if (systems.Next() != data::Level::Benign) SYS = SystemsRecord{};
        systems.Close();
    }
    m.WageRateSource = SYS.PAYRATEDEFAULT == 0 ? "J" : "C";
    m.VACATIONPAY = SYS.VacationPay.str();
    m.VACATIONPAY2 = SYS.VACATIONPAY2.str();
    m.SICKPAY = SYS.SICKPAY.str();
    m.SICKPAY2 = SYS.SICKPAY2.str();
    m.PENSIONPAY = SYS.PENSIONPAY.str();
    m.PENSIONPAY2 = SYS.PENSIONPAY2.str();
    m.VACATIONPAYCOSTCODE = SYS.VACATIONPAYCOSTCODE.str();
    m.SICKPAYCOSTCODE = SYS.SICKPAYCOSTCODE.str();
    m.PENSIONPAYCOSTCODE = SYS.PENSIONPAYCOSTCODE.str();
}

void UpdatePRTimHd::start_up() {
    auto& m = TimesheetModule();
    resizer_.resize();  // a remembered size differs from the design
    BatchWindowHeight = static_cast<std::uint16_t>(window_.at.h);
    m.AddAnotherLine = 0;
    GLO.IMAGEX = static_cast<std::uint16_t>(control("?IMAGE").at.x);
    GLO.IMAGEY = static_cast<std::uint16_t>(control("?IMAGE").at.y);
    GLO.IMAGEWIDTH = static_cast<std::uint16_t>(control("?IMAGE").at.w);
    GLO.IMAGEHEIGHT = static_cast<std::uint16_t>(control("?IMAGE").at.h);
    if (TRACKPREMIUM == 0) {
        for (const char* c : kPremiumControls) control(c).disabled = true;
        for (int d = 1; d <= 14; ++d) {
            control("?DAY" + std::to_string(d) + "PREMIUMHOURS").disabled = true;
            if (d <= 7) control("?DAY" + std::to_string(d) + "PREMIUMHOURS:2").disabled = true;
        }
    }
    set_overtime_entry();
    auto& names = control("?LOCALEMPLOYEENAME").items;
    names.clear();
    for (std::size_t i = 1; i <= EmployeeNameList.records(); ++i)
        if (EmployeeNameList.get(i))
            names.push_back({EmployeeNameList.buffer().FullName.clip(),
                             Value(static_cast<long long>(EmployeeNameList.buffer().EmployeeID))});
    set_drop_id({});
    if (GLO.RECORDCOUNTS)
        for (const char* count : {"?LOC:RECORDCOUNTDISPLAYWEEKLY", "?LOC:RECORDCOUNTDISPLAYBIWEEKLY",
                                  "?LOC:RECORDCOUNTDISPLAYSINGLE"})
            control(count).hidden = false;
    // the other-pay form makes this row afresh whenever it opens
    if (!PRREADONLY && !viewing()) {
        auto& other = Access_PROther();
        other.Set();
        while (other.Next() == data::Level::Benign)
            if (PRO.Description.clip() == "Social Security Withholding Adjustment") {
                (void)other.TryDelete();
                break;
            }
    }
    if (user_found_ && USR.ViewWageRatesRight == 0) hide_money_fields();
    DECIMALVARIABLE = Decimal(0);
    if (inserting()) {
        if (PayPeriodEndDate == 0) {
            m.LineAction = 'I';
            (void)ProcedureTable::instance().call("SetPayPeriod");
        }
        PRTH.ENDDATE = PayPeriodEndDate;
    }
    PRTempQ().Free();
    m.GridMode = 0;
    m.GridLoadedLines.clear();
    if (Request() == ChangeRecord && PRTH.EmployeeID != 0) {
        show_for_change();
    } else {
        for (const char* c : {"?SHEET1", "?GROUP1", "?OK", "?INSERT"}) control(c).disabled = true;
        ReturnToEmployee = 1;
        if (viewing()) control("?SHEET1").disabled = true;
    }
    const std::string type = PRB.DEFAULTTIMESHEETTYPE.clip();
    static constexpr std::pair<char, int> kDefaultTab[] = {{'D', SingleDayTab}, {'W', WeeklyTab},
                                                           {'B', BiWeeklyTab},  {'S', SalaryTab},
                                                           {'O', OtherPayTab},  {'E', DeductionsTab}};
    int tab = SingleDayTab;
    for (const auto& [letter, number] : kDefaultTab)
        if (type.size() == 1 && type[0] == letter) tab = number;
    control("?SHEET1").choice = tab;
    show_list_of(tab);
    if (tab != SingleDayTab) tab_entered(tab);
    font_.Apply();
    SavedThroughOK = 0;
    navigation_.ExcludeControl(window_.number("?OK"));
    navigation_.Init(false);
    TAGQUE2.free();
    window_.display();
}

void UpdatePRTimHd::set_overtime_entry() {
    // The form's own choice, which its line windows read (a second form has its own).
    auto& allow = TimesheetModule().ALLOWOVERTIME;
    if (PRB.ALLOWOVERTIME == 1) {
        allow = PRB.ALLOWPREMIUMTIME == 1 && TRACKPREMIUM == 1 ? 2 : 1;
    } else {
        allow = 0;
        control("?ALLOWOVERTIME:RADIO2").disabled = true;
    }
    if (Request() != ChangeRecord) return;
    data::View lines(Access_PRTimDet());
    lines.Order(PRTD_KEYTIMESHEETID);
    lines.Range({Value(static_cast<long long>(PRTH.TimesheetID))});
    if (lines.Open() != data::Level::Benign) return;
    while (lines.Next() == data::Level::Benign) {
        if (!PRTD.OVTHOURS.is_zero() && allow == 0) {
            control("?ALLOWOVERTIME:RADIO2").disabled = false;
            allow = 1;
        }
        if (!PRTD.PREMIUMHOURS.is_zero() && TRACKPREMIUM) {
            control("?ALLOWOVERTIME:RADIO3").disabled = false;
            allow = 2;
        }
    }
    lines.Close();
}

void UpdatePRTimHd::show_for_change() {
    EnteredEmployee = std::to_string(PRTH.EmployeeID);
    for (const char* c : {"?PRTH:EMPLOYEEID", "?ENTEREDEMPLOYEE", "?CALLLOOKUP"}) control(c).disabled = true;
    control("?LOCALEMPLOYEENAME").hidden = true;
    control("?LOCALEMPLOYEENAME:2").hidden = false;
    control("?LOCALEMPLOYEENAMEREGION").hidden = false;
    LocalEmployeeName = FetchEmployee(PRTH.EmployeeID) ? PRE.FullName.clip() : std::string();
    ApplyPieceworkLayout();
}

void UpdatePRTimHd::hide_money_fields() {
    for (const char* c : kMoneyFields) control(c).hidden = true;
}

void UpdatePRTimHd::list_headings(int tab) {
    auto& list = control("?LIST");
    if (list.columns.size() < 3) list.columns.resize(3);
    if (tab >= SalaryTab) {
        list.columns[1].heading = "Amount";
        list.columns[2].heading = "Description";
        list.columns[2].width = 250;
    } else if (tab == SingleDayTab) {
        list.columns[1].heading = "Date";
        list.columns[2].heading = PRTH.PIECEWORK ? "Piecework Units" : "";
        list.columns[2].width = PRTH.PIECEWORK ? 250 : 0;
    }
}

void UpdatePRTimHd::ask() {
    switch (Request()) {
        case ViewRecord:
            ActionText = "View Record";
            break;
        case InsertRecord:
            ActionText = "Adding a Timesheet";
            break;
        case ChangeRecord:
            ActionText = "Changing a Timesheet";
            break;
        default:
            ActionText.clear();
            break;
    }
    // The batch's description as typed: a title's trailing blanks only push the window's own text
    // (the desktop's " - " suffix, a task bar's entry) apart.
    window_.title = ActionText + " in Batch (" + std::to_string(PRB.BatchID) + ") " + PRB.Description.clip();
    UpdateForm::ask();
}

void UpdatePRTimHd::reset(bool force) {
    if (accept_all() || !opened()) {
        UpdateForm::reset(force);
        return;
    }
    FetchEmployee(PRTH.EmployeeID);
    RefreshRefused = false;
    each_part([force](TimesheetFormPart& p) {
        p.reset(force);
        return 0;
    });
    if (RefreshRefused) return;
    auto& m = TimesheetModule();
    if (m.AddAnotherLine == 1 && tab_shown() != WeeklyTab) {
        // the line command raises it again for the line after; a flag nobody answers cannot loop
        m.AddAnotherLine = 0;
        press("?INSERT");
    }
    UpdateForm::reset(force);
    show_tab_weights();
}

// Tabs with lines (or notes, or attachments) show their caption in bold.
void UpdatePRTimHd::show_tab_weights() {
    bool has[9] = {};
    const Day end = PRTH.ENDDATE;
    {
        data::View lines(Access_PRTimDet());
        lines.Order(PRTD_KEYTIMESHEETID);
        lines.Range({Value(static_cast<long long>(PRTH.TimesheetID))});
        if (lines.Open() == data::Level::Benign) {
            while (lines.Next() == data::Level::Benign) {
                if (GridHoldsLine(PRTD.DetailID)) continue;
                switch (PRTD.RecordType) {
                    case 1:
                        has[SingleDayTab] = true;
                        if (PRTD.Date <= end) {
                            if (PRTD.Date >= end - 6) has[WeeklyTab] = true;
                            if (PRTD.Date >= end - 13) has[BiWeeklyTab] = true;
                        }
                        break;
                    case 6:
                        has[SalaryTab] = true;
                        break;
                    case 3:
                    case 4:
                        has[OtherPayTab] = true;
                        break;
                    case 5:
                        has[DeductionsTab] = true;
                        break;
                    default:
                        break;
                }
            }
            lines.Close();
        }
    }
    const int tab = tab_shown();
    auto& queue = PRTempQ();
    if ((tab == WeeklyTab || tab == BiWeeklyTab) && TimesheetModule().GridMode != 0) {
        for (std::size_t i = 1; i <= queue.Records(); ++i) {
            if (!queue.Get(i)) break;
            has[SingleDayTab] = has[BiWeeklyTab] = true;
            if (tab == WeeklyTab) {
                has[WeeklyTab] = true;
                continue;
            }
            const DecimalField<15, 2>* days[] = {
                &TMPQ.QREGHOURS8,      &TMPQ.QREGHOURS9,      &TMPQ.QREGHOURS10,     &TMPQ.QREGHOURS11,
                &TMPQ.QREGHOURS12,     &TMPQ.QREGHOURS13,     &TMPQ.QREGHOURS14,     &TMPQ.QOVTHOURS8,
                &TMPQ.QOVTHOURS9,      &TMPQ.QOVTHOURS10,     &TMPQ.QOVTHOURS11,     &TMPQ.QOVTHOURS12,
                &TMPQ.QOVTHOURS13,     &TMPQ.QOVTHOURS14,     &TMPQ.QPREMIUMHOURS8,  &TMPQ.QPREMIUMHOURS9,
                &TMPQ.QPREMIUMHOURS10, &TMPQ.QPREMIUMHOURS11, &TMPQ.QPREMIUMHOURS12, &TMPQ.QPREMIUMHOURS13,
                &TMPQ.QPREMIUMHOURS14};
            for (const auto* d : days)
                if (!d->value().is_zero()) has[WeeklyTab] = true;
        }
    }
    for (int t = SingleDayTab; t <= DeductionsTab; ++t)
        control("?TAB:" + std::to_string(t)).font.weight = has[t] ? 700 : 400;
    const std::string id = std::to_string(PRTH.TimesheetID);
    control("?TAB:7").font.weight =
        has_rows(Access_Notes(), NOTE_KEYENTITYID, {Value("PRTimHd"), Value(id)}) ? 700 : 400;
    control("?TAB:8").font.weight =
        has_rows(Access_Images(), IMG_KEYTYPENUMERICID,
                 {Value("PRTimHd"), Value(static_cast<long long>(PRTH.TimesheetID))})
            ? 700
            : 400;
}

void UpdatePRTimHd::set_alerts() {
    UpdateForm::set_alerts();
    for (int k : {key::MouseRight, key::Esc, key::Insert, key::AltI, key::Delete, key::F1, key::F7, key::F10,
                  key::Calculator})
        if (!window_.alerted(k)) window_.alerted_keys.push_back(k);
    each_part([](TimesheetFormPart& p) {
        p.set_alerts();
        return 0;
    });
}

int UpdatePRTimHd::run(int number, int req) {
    const int before = global_response();
    (void)UpdateForm::run(0, req);  // the framework's run first: no procedure has number 0
    global_request() = req;
    int answer = before;
    const int tab = tab_shown();
    if (tab == SingleDayTab && viewing()) {
        answer = RequestCancelled;
    } else {
        const char* callee = nullptr;
        for (const auto& d : kDispatch) {
            if (d.tab != tab) continue;
            if (number == 1) callee = "BrowsePREmp";
            if (number == 2) callee = d.line_form;
            if (number == 3 && d.notes) callee = "UPDATENOTES";
            if (number == 4 && d.notes) callee = "UPDATEIMAGES";
        }
        if (callee) {
            global_response() = NoResponse;
            (void)ProcedureTable::instance().call(callee);
            answer = global_response();
        }
    }
    global_response() = answer;
    each_part([&](TimesheetFormPart& p) {
        p.after_run(number, req, answer);
        return 0;
    });
    return answer;
}

int UpdatePRTimHd::kill() {
    font_.Kill();
    each_part([](TimesheetFormPart& p) {
        p.kill();
        return 0;
    });
    const bool was_open = opened();
    const int rc = UpdateForm::kill();
    // the position is kept every time; it is restored only when the suite asks for it
    if (was_open && !preserve_position && window_.at.w > 0 && window_.at.h > 0)
        save_window_position(procedure(), window_.at);
    TAGQUE2.free();
    return rc;
}

}  // namespace qal::timesheets

using qal::timesheets::UpdatePRTimHd;
QALPR_WINDOW(UpdatePRTimHd, Form);
