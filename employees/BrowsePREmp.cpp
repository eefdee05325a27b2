// The employee list (window "Employees"): maintenance of the employee file through the employee
// form, and the employee picker of the module when opened to select.
#include "employees/BrowsePREmp.h"

#include <array>
#include <memory>
#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/SsnText.h"
#include "core/UserActivityLog.h"
#include "employees/EMPDUPQ.h"
#include "employees/EmployeeListCommon.h"
#include "employees/EmployeeRemoval.h"
#include "employees/SearchPREmp.h"
#include "employees/UtahTableRepair.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {

using namespace framework;
using K = ControlKind;

namespace {

constexpr const char* kProcedure = "BrowsePREmp";
constexpr const char* kIniKey = "PREmployees";
constexpr const char* kLogArea = "PR Employees";
constexpr const char* kClassificationList = "PRE Classification";
constexpr long kInactiveText = rgb(0, 128, 0);
constexpr long kInactiveSelected = rgb(0, 255, 0);
constexpr long kTerminatedText = rgb(255, 0, 0);
constexpr long kTerminatedSelected = rgb(255, 128, 128);

constexpr ControlSpec kControls[] = {
    {K::List, "?BROWSE:1"},
    {K::Entry, "?EMPLOYEELOCATOR"},
    {K::Button, "?SEARCH"},
    {K::Button, "?SENDTO"},
    {K::Button, "?SELECT", "&Select"},
    {K::Button, "?PRINTENVELOPE", "Print Envelope/Label"},
    {K::Button, "?SENDEMAIL"},
    {K::Button, "?INSERT", "&Add"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?DELETE", "&Delete"},
    {K::Panel, "?STATUSPANEL"},
    {K::Check, "?SHOWACTIVE", "Show Active Employees"},
    // each prompt before its box: the desktop lays a prompt out with the control after it
    {K::Prompt, "?SHOWINACTIVE:PROMPT", "Show Inactive Employees"},
    {K::Check, "?SHOWINACTIVE"},
    {K::Prompt, "?SHOWTERMINATED:PROMPT", "Show Terminated Employees"},
    {K::Check, "?SHOWTERMINATED"},
    {K::String, "?LOC:RECORDCOUNTDISPLAY"},
    {K::Button, "?TRAINING"},
    {K::Button, "?DEACTIVATE", "Deactivate Employees"},
    {K::Button, "?CLOSE", "Close"},
    {K::Button, "?HELP", "Help"},
};

struct Column {
    const char* field;
    const char* heading;
    int width;
    const char* picture;
    Align align = Align::Left;
};
constexpr std::array<Column, 9> kColumns{{
    {"PRE:ATTACHMENTS", "", 10, "@n1"},
    {"EmpName", "Employee Name", 101, "@s50"},
    {"PRE:EmployeeID", "ID", 22, "@n_6", Align::Right},
    {"PRE:Classification", "Classification", 60, "@s15"},
    {"PRE:ExternalID", "External ID", 40, "@s20"},
    {"PRE:Phone2", "Mobile Phone", 56, "@s20"},
    {"PRE:Email", "Email", 70, "@s60"},
    {"LOC:SSN", "SSN", 51, "@s12"},
    {"LOC:PayType", "Pay Type", 40, "@s10"},
}};
constexpr int kClassificationColumn = 4;
constexpr const char* kHiddenFields[] = {
    "PRE:FirstName",
    "PRE:LastName",
    "PRE:Middle",
    "PRE:FullName",
    "PRE:Status",
    "PRE:TerminationDate",
    "PRE:PreferredName",
    "PRE:Email2",
    "PRE:ReHireDate",
    "PRE:DirectDeposit",
    "PRE:DIFFERENTPHYSICALADDRESS",
    "PRE:SSN",
    "PRE:Suffix",
};

// What the signed-in user may do here, read once when the list opens.
struct UserAccess {
    bool employee_file = true;  // may change the employee file
    bool confidential = false;  // sees social security numbers
    bool email_client = true;   // no e-mail method of the suite: the external client
};

std::uint8_t digit_at(const std::string& text, std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9' ? static_cast<std::uint8_t>(text[i] - '0') : 0;
}

bool usable_address(const FixedString<60>& address) {
    return address.str().find('@') != std::string::npos;
}

}  // namespace

class BrowsePREmp final : public WindowManager {
  public:
    BrowsePREmp();
    ~BrowsePREmp() override;
    int init() override;
    int kill() override;
    int take_accepted() override;
    int take_selected() override;

  private:
    class Rows;
    class Header;
    friend class Rows;

    void read_status_boxes();
    void write_status_boxes() const;
    void read_user();
    void start_at(std::uint32_t employee);
    void show_employee(std::uint32_t employee);
    bool refuse_file_access(const char* text) const;
    bool refuse_executive(const char* action) const;
    bool before_insert();
    bool before_change();
    void remove();
    bool wages_this_year() const;
    bool offer_inactive();
    void search();
    void envelope();
    void email();
    void deactivate();
    void row_values();

    std::uint8_t show_active_ = 1, show_inactive_ = 1, show_terminated_ = 1;
    std::string emp_name_, ssn_, pay_type_;
    UserAccess user_;
    std::unique_ptr<ViewSource> source_;
    std::unique_ptr<Rows> list_;
    std::unique_ptr<Header> header_;
};

// The list's rows: names, masks and colours of each employee, executives kept out of sight of
// users without the executive right, and the add, change and delete of the employee list.
class BrowsePREmp::Rows final : public BrowseList {
  public:
    Rows(BrowsePREmp& w, RowSource& source) : BrowseList(w, "?BROWSE:1", source), w_(w) {}

    void set_queue_record(ListRow& row) override {
        w_.row_values();
        BrowseList::set_queue_record(row);
        CellLook look;
        if (PRE.Status == 0) {
            look.fg = kInactiveText;
            look.sel_fg = kInactiveSelected;
        } else if (PRE.Status == 2) {
            look.fg = kTerminatedText;
            look.sel_fg = kTerminatedSelected;
        }
        for (auto& l : row.looks) l = look;
        if (!row.looks.empty()) row.looks.front().icon = PRE.ATTACHMENTS == 1 ? 1 : 2;
        if (!PRE.Classification.empty()) {
            DPL.FIELDNAME = kClassificationList;
            DPL.STRINGVAL = PRE.Classification.str();
            if (Access_DROPLIST().TryFetch(DPL_KEYFIELDVALUE) == data::Level::Benign && DPL.Color != 0)
                row.looks[kClassificationColumn - 1].bg = DPL.Color;
        }
    }

    // A classification colour survives the stripes; no stripe colour set, no stripes.
    void fetch(int) override {
        const long stripe = GLO.LISTBOXGREENBAR ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        for (std::size_t i = 0; i < rows().size(); ++i) {
            const long bg = i % 2 == 0 ? stripe : -1;
            auto& looks = rows()[i].looks;
            for (std::size_t c = 0; c < looks.size(); ++c) {
                if (c == kClassificationColumn - 1 && looks[c].bg != -1 && looks[c].bg != stripe) continue;
                looks[c].bg = bg;
            }
        }
    }

    RecordCheck validate_record() override {
        if (ExecutiveHidden()) return RecordCheck::Filtered;
        return BrowseList::validate_record();
    }
    bool counts_in_source() const override { return false; }

    void ask(int request) override {
        if (manager().original_request == ViewRecord) return;
        if (request == DeleteRecord) return w_.remove();
        if (request == InsertRecord && !w_.before_insert()) return;
        if (request == ChangeRecord && !w_.before_change()) return;
        BrowseList::ask(request);
    }

  private:
    BrowsePREmp& w_;
};

// Column sorts: the name by its three parts, the number and the pay type compared as text.
class BrowsePREmp::Header final : public HeaderSort {
  public:
    using HeaderSort::HeaderSort;
    std::string sort_expression(int column, bool ascending) const override {
        const std::string sign = ascending ? "+" : "-";
        switch (column) {
            case 2:
                return sign + "UPPER(PRE:LastName)," + sign + "UPPER(PRE:FirstName)," + sign +
                       "UPPER(PRE:Middle)";
            case 8:
                return sign + "UPPER(PRE:SSN)";
            case 9:
                return sign + "UPPER(PRE:DirectDeposit)";
            default:
                return HeaderSort::sort_expression(column, ascending);
        }
    }
};

BrowsePREmp::BrowsePREmp() : WindowManager(kProcedure, "P1$QUICKWINDOW") {
    window_.title = "Employees";
    window_.add_controls(kControls);
    set_help("?HELP", "html/PR_Employees.htm");
    control("?SEARCH").icon = "Lookup.ico";
    control("?SENDTO").icon = "sendto.ico";
    control("?SENDTO").tip = "Send List Contents To...";
    control("?SENDEMAIL").icon = "eml.ico";
    control("?SENDEMAIL").tip = "Send an Email Message|to Highlighted Employee";
    control("?TRAINING").icon = "training.ico";
    control("?TRAINING").tip = "Play training video";
    for (const char* c : {"?SHOWINACTIVE", "?SHOWINACTIVE:PROMPT"}) control(c).font.colour = kInactiveText;
    for (const char* c : {"?SHOWTERMINATED", "?SHOWTERMINATED:PROMPT"})
        control(c).font.colour = kTerminatedText;
    control("?SHOWACTIVE").bind(framework::bind(show_active_));
    control("?SHOWINACTIVE").bind(framework::bind(show_inactive_));
    control("?SHOWTERMINATED").bind(framework::bind(show_terminated_));

    bind_name("ShowActive", [this] { return Value(static_cast<long long>(show_active_)); });
    bind_name("ShowInactive", [this] { return Value(static_cast<long long>(show_inactive_)); });
    bind_name("ShowTerminated", [this] { return Value(static_cast<long long>(show_terminated_)); });
    bind_name("EmpName", [this] { return Value(emp_name_); });
    bind_name("LOC:SSN", [this] { return Value(ssn_); });
    bind_name("LOC:PayType", [this] { return Value(pay_type_); });

    auto& browse = control("?BROWSE:1");
    for (const auto& c : kColumns)
        browse.columns.push_back({.heading = c.heading,
                                  .width = c.width,
                                  .picture = c.picture,
                                  .align = c.align,
                                  .icon = std::string_view(c.field) == "PRE:ATTACHMENTS",
                                  .colours = true,
                                  .resizable = std::string_view(c.field) != "PRE:ATTACHMENTS",
                                  .right_border = true});
    set_list_icons(browse, {"~attach.ico", "~checkoff.ico"});

    source_ = std::make_unique<ViewSource>(Access_PREmp());
    list_ = std::make_unique<Rows>(*this, *source_);
    list_->add_sort_order(framework::SortOrder::by_key(Access_PREmp().KeyName(PRE_KEYEMPLOYEENAME)),
                          Locator::Incremental, "?EMPLOYEELOCATOR");
    for (const auto& c : kColumns) list_->add_field(c.field);
    for (const char* f : kHiddenFields) list_->add_field(f, false);
    (void)list_->set_filter(
        "((ShowActive=1 AND PRE:Status=1) OR (ShowInactive=1 AND PRE:Status=0) OR "
        "(ShowTerminated=1 AND PRE:Status=2))");
    for (const char* name : {"ShowActive", "ShowInactive", "ShowTerminated"}) list_->add_reset_field(name);
    list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
    list_->set_update_number(1);
    list_->set_select_control("?SELECT");
    list_->set_record_count_display("?LOC:RECORDCOUNTDISPLAY");
    list_->set_send_to("?SENDTO", "", "Employee List");
    header_ = std::make_unique<Header>(*list_);
    set_update(1, "UpdatePREmp");
    set_close_control("?CLOSE");
    press_on_key(key::F2, "?SEARCH");
    press_on_key(key::F10, "?CLOSE");
    for (int k : {key::Insert, key::AltI}) press_on_key(k, "?INSERT");
}

BrowsePREmp::~BrowsePREmp() = default;

int BrowsePREmp::init() {
    const std::uint32_t start = PRE.EmployeeID;  // the caller's employee, before anything reads PREmp
    take_request();
    read_status_boxes();
    keeps_place = true;
    read_user();
    control("?LOC:RECORDCOUNTDISPLAY").hidden = GLO.RECORDCOUNTS == 0;
    if (original_request != ViewRecord) RepairUtahTables();
    const int rc = WindowManager::init();
    window_.set_focus(window_.number("?BROWSE:1"));
    if (original_request == SelectRecord && !(EMPPICKERNOTOP == 0 && start == 1)) start_at(start);
    EMPDUPQ().clear();
    return rc;
}

int BrowsePREmp::kill() {
    write_status_boxes();
    EMPDUPQ().clear();
    return WindowManager::kill();
}

void BrowsePREmp::read_status_boxes() {
    const std::string value = clip(IniFile(TarnockIniFile()).read(kTarnockSection, kIniKey));
    if (value.empty()) {
        show_active_ = show_inactive_ = show_terminated_ = 1;
        return;
    }
    show_active_ = digit_at(value, 0);
    show_inactive_ = digit_at(value, 1);
    show_terminated_ = digit_at(value, 2);
}

void BrowsePREmp::write_status_boxes() const {
    const std::string digits = std::to_string(show_active_ ? 1 : 0) + std::to_string(show_inactive_ ? 1 : 0) +
                               std::to_string(show_terminated_ ? 1 : 0);
    (void)IniFile(TarnockIniFile()).write(kTarnockSection, kIniKey, digits);
}

void BrowsePREmp::read_user() {
    (void)ReadSignedInUser();
    user_.employee_file = USR.EmployeeAccess != 0;
    user_.confidential = USR.ViewConfidential != 0;
    user_.email_client = USR.EmailMethod == 0;
}

void BrowsePREmp::row_values() {
    emp_name_ = EmployeeListName();
    pay_type_ = PRE.DirectDeposit ? "DD" : "Check";
    ssn_ = core::SsnFormatted(PRE.SSN);
    if (!user_.confidential && !clip(ssn_).empty()) ssn_ = "***-**-****";
}

// The list moves to the employee (or, when the list does not show it, to the row after it).
void BrowsePREmp::start_at(std::uint32_t employee) {
    PRE.EmployeeID = employee;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) return;
    if (const auto id = source_->buffer_row()) list_->show_saved_row(*id);
}

void BrowsePREmp::show_employee(std::uint32_t employee) {
    start_at(employee);
    select("?BROWSE:1");
}

bool BrowsePREmp::refuse_file_access(const char* text) const {
    if (user_.employee_file) return false;
    if (GLO.AUDIBLEBEEPS) beep();
    message(text, "Access Denied", Icon::Exclamation);
    return true;
}

bool BrowsePREmp::refuse_executive(const char* action) const {
    if (!ExecutiveHidden()) return false;
    if (GLO.AUDIBLEBEEPS) beep();
    message("User " + UserID.clip() + " is not authorized to " + action + " executive payroll record.",
            "Access Denied", Icon::Exclamation);
    return true;
}

bool BrowsePREmp::before_insert() {
    if (core::RefusePayrollReadOnly()) return false;
    if (refuse_file_access("Your user access level is insufficient to make changes to the Employee File."))
        return false;
    auto& file = Access_PREmp();
    PRE.EmployeeID = 0;
    if (file.TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) (void)data::relate(file).Delete();
    if (EMPDUPQ().empty()) EMPDUPQ().fill_from_file();
    return true;
}

bool BrowsePREmp::before_change() {
    if (refuse_file_access("Your user access level is insufficient to make changes to the Employee File."))
        return false;
    if (!list_->update_view_record()) return false;
    return !refuse_executive("change this");
}

bool BrowsePREmp::wages_this_year() const {
    PRP.EmployeeID = PRE.EmployeeID;
    PRP.EarningsYear = static_cast<std::uint16_t>(year_of(today()));
    return Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) == data::Level::Benign &&
           !PRP.YTDFedGrossUser.is_zero();
}

// Posted paychecks keep the employee; an active one may be marked inactive instead.
bool BrowsePREmp::offer_inactive() {
    PRTR.EmployeeID = PRE.EmployeeID;
    if (Access_PRTrans().TryFetch(PRTR_KEYEMPLOYEEID) != data::Level::Benign) return false;
    if (GLO.AUDIBLEBEEPS) beep();
    const std::string why =
        "This employee cannot be deleted while posted payroll transactions exist in the |"
        "Payroll Transaction file.  Once all posted transactions for this employee have |"
        "been purged from the file, the employee can be deleted.";
    if (PRE.Status != 1) {
        message(why, "Cannot Delete Employee", Icon::Exclamation);
        return true;
    }
    if (message(why + "||Would you like to mark this employee INACTIVE at this time?",
                "Mark Employee Inactive?", Icon::Question, "&Yes|&No") != 1)
        return true;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) {
        PRE.Status = 0;
        if (Access_PREmp().TryUpdate() != data::Level::Benign)
            data::ShowFailure(clip(data::error()) + " Saving PREmp Record");
    }
    list_->reset_queue();
    list_->reset_from_view();
    return true;
}

void BrowsePREmp::remove() {
    if (core::RefusePayrollReadOnly()) return;
    if (refuse_file_access("Your user access level is insufficient to |make changes to the Employee File."))
        return;
    if (!list_->update_view_record()) return;
    if (refuse_executive("delete |this")) return;
    if (wages_this_year()) {
        if (GLO.AUDIBLEBEEPS) beep();
        message(
            "This employee has been paid wages during the |current calendar year.  The employee cannot |"
            "be deleted while these wages exist.  The employee |can be marked 'Inactive' and deleted after|"
            "payroll year-end processing has been completed.",
            "Cannot Delete Employee", Icon::Exclamation);
        return;
    }
    if (offer_inactive()) return;
    if (message("Are you sure you want to delete the highlighted employee?", "Confirm Delete", Icon::Question,
                "&Yes|&No") != 1)
        return;
    const std::uint32_t id = PRE.EmployeeID;
    const std::string action = "Deleted Employee (" + std::to_string(id) + ") " + PRE.FullName.clip();
    // The form may still refuse or the user cancel there: what is filed under the id besides
    // the record (notes, attachments, the photograph) and the log line follow only a delete
    // that happened.
    const bool answered = run(1, DeleteRecord) == RequestCompleted;
    PRE.EmployeeID = id;
    const bool gone = Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign;
    if (answered && gone) {
        (void)RemoveRowsOfNoEmployee(id, "BrowsePREmp");
        core::WriteUserLog(kLogArea, action);
    }
    list_->reset_queue();
    list_->reset_from_view();
}

void BrowsePREmp::search() {
    SEARCHEMPID = 0;
    SEARCHSHOWACTIVE = show_active_;
    SEARCHSHOWINACTIVE = show_inactive_;
    (void)ProcedureTable::instance().call("SearchPREmp");
    if (SEARCHEMPID != 0) show_employee(SEARCHEMPID);
}

void BrowsePREmp::envelope() {
    if (!list_->update_view_record()) return;
    std::string owner = "PREmp     ";
    if (PRE.DIFFERENTPHYSICALADDRESS) {
        const unsigned which = message("Print Envelope / Label for which employee address?", "Select Address",
                                       Icon::Question, "Address &1|Address &2|&Cancel");
        if (which == 3 || which == 0) return;
        if (which == 2) owner = "PREmp2    ";
    }
    ReportFilter = owner + std::to_string(PRE.EmployeeID);
    (void)ProcedureTable::instance().call("BROWSEENVELOPE");
}

void BrowsePREmp::email() {
    if (!list_->update_view_record()) return;
    const bool first = usable_address(PRE.Email), second = usable_address(PRE.Email2);
    std::string address;
    if (first && second) {
        const unsigned which =
            message("1.   " + PRE.Email.clip() + "|2.   " + PRE.Email2.clip(), "Send email to which address?",
                    Icon::Question, "Email &1|Email &2|&Cancel");
        if (which != 1 && which != 2) return;
        address = which == 1 ? PRE.Email.clip() : PRE.Email2.clip();
    } else if (first || second) {
        address = first ? PRE.Email.clip() : PRE.Email2.clip();
    } else {
        message("Please enter a valid email address.", "Unable to Send Email", Icon::Information);
        return;
    }
    ReportFilter = "Email to " + PRE.FullName.clip() + " <" + address + ">";
    if (user_.email_client) {
        const std::vector<Value> args{Value(address), Value(PRE.FullName.clip())};
        (void)ProcedureTable::instance().call("SENDVIAEMAILCLIENT", args);
    } else {
        (void)ProcedureTable::instance().call("SENDEMAILMESSAGE");
    }
}

void BrowsePREmp::deactivate() {
    if (core::RefusePayrollReadOnly()) return;
    (void)ProcedureTable::instance().call("DeactivateEmployees");
    list_->reload();
}

int BrowsePREmp::take_accepted() {
    const int f = field();
    if (f == window_.number("?SEARCH")) {
        search();
    } else if (f == window_.number("?PRINTENVELOPE")) {
        envelope();
    } else if (f == window_.number("?SENDEMAIL")) {
        email();
    } else if (f == window_.number("?DEACTIVATE")) {
        deactivate();
    } else if (f == window_.number("?TRAINING")) {
        const Value topic("PREmpEnt");
        (void)ProcedureTable::instance().call("PLAYTRAINING", std::span<const Value>(&topic, 1));
        select("?BROWSE:1");
    } else {
        return WindowManager::take_accepted();
    }
    return Benign;
}

// Typing on the list feeds the locator, so the locator entry hands the focus back.
int BrowsePREmp::take_selected() {
    if (field() == window_.number("?EMPLOYEELOCATOR")) select("?BROWSE:1");
    return WindowManager::take_selected();
}

QALPR_WINDOW(BrowsePREmp, List);

}  // namespace qal::employees
