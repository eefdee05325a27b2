// The payroll processing window: its controls, lists and the update dispatch to the forms, the
// events it handles itself (repeat insert, held batch, tab changes, drops on the batch list) and
// its opening and closing.
#include "timesheets/BrowsePRBatch.h"
#include "platform/data/error_manager.h"

#include <algorithm>
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/reads_together.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/view_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/BrowsePRBatchLists.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;

namespace {

constexpr ControlSpec kControls[] = {
    {K::Group, "?TIMESHEETGROUP", "Entries Included in Highlighted Batch"},
    {K::Sheet, "?SHEET1", "", "?TIMESHEETGROUP"},
    {K::Tab, "?TAB1", "Time by &Employee", "?SHEET1"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYEMPLOYEE", "", "?TAB1"},
    {K::List, "?LIST:TIMEBYEMPLOYEE", "", "?TAB1"},
    {K::Button, "?SENDTO", "", "?TAB1"},
    {K::Button, "?IMPORT", "I&mport", "?TAB1"},
    {K::Button, "?EXPORT", "E&xport", "?TAB1"},
    {K::Button, "?ADD:TIMEBYEMPLOYEE", "&Add", "?TAB1"},
    {K::Button, "?CHANGE:TIMEBYEMPLOYEE", "&Change", "?TAB1"},
    {K::Button, "?DELETE:TIMEBYEMPLOYEE", "&Delete", "?TAB1"},
    {K::Prompt, "?PROMPT1", "", "?TAB1"},
    {K::Prompt, "?PROMPT2",
     "Flags: Timesheet includes 'T'axable other pay, 'N'on-taxable other pay, 'D'eductions", "?TAB1"},
    {K::Button, "?HOLIDAYPAY", "Holiday Pay", "?TAB1"},
    {K::Tab, "?TAB2", "Time by &Job", "?SHEET1"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYJOB", "", "?TAB2"},
    {K::List, "?LIST:TIMEBYJOB", "", "?TAB2"},
    {K::Button, "?SENDTO:2", "", "?TAB2"},
    {K::Button, "?ADD:TIMEBYJOB", "&Add", "?TAB2"},
    {K::Button, "?CHANGE:TIMEBYJOB", "&Change", "?TAB2"},
    {K::Button, "?DELETE:TIMEBYJOB", "&Delete", "?TAB2"},
    {K::Tab, "?TAB3", "&Handchecks", "?SHEET1"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYHANDCHECK", "", "?TAB3"},
    {K::List, "?LIST:HANDCHECKS", "", "?TAB3"},
    {K::Button, "?IMPORTHANDCHECKS", "I&mport", "?TAB3"},
    {K::Button, "?ADD:HANDCHECK", "&Add", "?TAB3"},
    {K::Button, "?CHANGE:HANDCHECK", "&Change", "?TAB3"},
    {K::Button, "?DELETE:HANDCHECK", "&Delete", "?TAB3"},
    {K::Tab, "?TAB4", "&Voids", "?SHEET1"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYVOID", "", "?TAB4"},
    {K::List, "?LIST:VOIDS", "", "?TAB4"},
    {K::Button, "?ADD:VOID", "&Add", "?TAB4"},
    {K::Button, "?CHANGE:VOID", "&Change", "?TAB4"},
    {K::Button, "?DELETE:VOID", "&Delete", "?TAB4"},
    {K::Group, "?GROUP1", "Batch Information"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYBATCH", "", "?GROUP1"},
    {K::List, "?BROWSE:1", "", "?GROUP1"},
    {K::Button, "?ADD:BATCH", "Add"},
    {K::Button, "?CHANGE:BATCH", "Change"},
    {K::Button, "?DELETE:BATCH", "Delete"},
    {K::Button, "?DASTAG", "&Tag"},
    {K::Button, "?DASTAGALL", "Tag &All"},
    {K::Button, "?DASUNTAGALL", "&Untag All"},
    {K::Button, "?POST", "&Post Tagged Batches"},
    {K::Button, "?CHANGEDATES", "Change Dates in Tagged Batches"},
    {K::Button, "?PROOFLIST", "Proof List Tagged Batches"},
    {K::Button, "?DASREVTAG", "Rev tags"},
    {K::Button, "?DASSHOWTAG", "shoW tags"},
    {K::Button, "?MOVEUP"},
    {K::Button, "?MOVEBEGIN"},
    {K::Button, "?MOVEDOWN"},
    {K::Button, "?MOVEEND"},
    {K::Button, "?RESTORECUSTOMSORT"},
    {K::Button, "?TRAINING"},
    {K::Button, "?COPYSELECTED", "Copy"},
    {K::Button, "?MOVESELECTED", "Move"},
    {K::Button, "?PASTEITEMS", "Paste"},
    {K::Button, "?CLOSE", "Close"},
    {K::Button, "?HELP", "Help"},
    {K::Button, "?TESTREPORTFILTER", "Test Report Filter"},
};

struct IconButton {
    const char* control;
    const char* icon;
    const char* tip;
};
constexpr std::array<IconButton, 8> kIconButtons{{
    {"?SENDTO", "sendto.ico", "Send List Contents To..."},
    {"?SENDTO:2", "sendto.ico", "Send List Contents To..."},
    {"?MOVEUP", "VSMOVEUP.ICO", "Move batch up one"},
    {"?MOVEBEGIN", "VSMOVEBG.ICO", "Move batch to the top"},
    {"?MOVEDOWN", "VSMOVEDN.ICO", "Move batch down one"},
    {"?MOVEEND", "VSMOVEND.ICO", "Move batch to the bottom"},
    {"?RESTORECUSTOMSORT", "resetlist.ico", "Reset to Manual Sort"},
    {"?TRAINING", "training.ico", "Play training video"},
}};

// Each tab's list, Add button and drag id.
struct TabList {
    const char* tab;
    const char* list;
    const char* add;
    const char* drag_id;
};
constexpr std::array<TabList, 4> kTabs{{
    {"?TAB1", "?LIST:TIMEBYEMPLOYEE", "?ADD:TIMEBYEMPLOYEE", "FromList1"},
    {"?TAB2", "?LIST:TIMEBYJOB", "?ADD:TIMEBYJOB", "FromList2"},
    {"?TAB3", "?LIST:HANDCHECKS", "?ADD:HANDCHECK", "FromList3"},
    {"?TAB4", "?LIST:VOIDS", "?ADD:VOID", "FromList4"},
}};

struct ListColumnSpec {
    const char* field;
    const char* heading;
    int width;
    const char* picture;
    Align align = Align::Left;
    const char* group = "";
    bool resizable = false;
};

void add_columns(Control& list, std::initializer_list<ListColumnSpec> columns) {
    for (const auto& c : columns)
        list.columns.push_back({.heading = c.heading,
                                .width = c.width,
                                .picture = c.picture,
                                .align = c.align,
                                .colours = true,
                                .resizable = c.resizable,
                                .right_border = true,
                                .group = c.group});
}

bool user_right(std::uint8_t UserFileRecord::*right) {
    return core::UserHasRight(right);
}

}  // namespace

BrowsePRBatch::BrowsePRBatch() : WindowManager("BrowsePRBatch", "P369$QUICKWINDOW") {
    window_.title = "Payroll Processing";
    window_.add_controls(kControls);
    for (const auto& b : kIconButtons) {
        control(b.control).icon = b.icon;
        control(b.control).tip = b.tip;
    }
    for (const char* c :
         {"?LOC:RECORDCOUNTDISPLAYEMPLOYEE", "?LOC:RECORDCOUNTDISPLAYJOB", "?LOC:RECORDCOUNTDISPLAYHANDCHECK",
          "?LOC:RECORDCOUNTDISPLAYVOID", "?LOC:RECORDCOUNTDISPLAYBATCH"})
        control(c).hidden = true;
    // the batches in a group on the right, beside the tabbed group of what the highlighted one holds
    control("?TIMESHEETGROUP").at = {4, 4, 400, 260};
    control("?GROUP1").at = {410, 4, 240, 260};
    for (const auto& t : kTabs) control(t.list).drag_ids = {t.drag_id};
    control("?BROWSE:1").drop_ids = {"FromList1", "FromList2", "FromList3", "FromList4"};
    set_help("?HELP", "html/PR_Timesheets.htm");
    set_close_control("?CLOSE");

    bind_name("UserID", [] { return Value(UserID.str()); });
    bind_name("TagStr", [this] { return Value(TagStr); });
    bind_name("Repeating", [this] { return Value(Repeating); });
    bind_name("LOC:BrowseName", [this] { return Value(BrowseName); });
    bind_name("Type3T", [this] { return Value(Type3T); });
    bind_name("Type4N", [this] { return Value(Type4N); });
    bind_name("Type5D", [this] { return Value(Type5D); });
    bind_name("LOC:TimesheetType", [this] { return Value(TimesheetType); });
    bind_name("LOC:TotalJobRegHrs", [this] { return Value(TotalJobRegHrs); });
    bind_name("LOC:TotalJobOvtHrs", [this] { return Value(TotalJobOvtHrs); });
    bind_name("BatchText", [this] { return Value(batch_text_); });

    build_lists();

    set_update(kBatchList, "UpdatePRBatch");
    set_update(kEmployeeList, "UpdatePRTimHd");
    set_update(kJobList, "UpdatePRTimHdJob");
    set_update(kVoidList, "UpdateVoidCheck");
    set_update(kHandcheckList, "UpdatePRHCheckHd");

    press_on_key(key::F10, "?CLOSE");
    for (int k : {key::Insert, key::AltI})
        for (const auto& t : kTabs) press_on_key(k, t.add);
}

BrowsePRBatch::~BrowsePRBatch() = default;

void BrowsePRBatch::build_lists() {
    auto& batch = control("?BROWSE:1");
    batch.columns.push_back({.heading = "",
                             .width = 10,
                             .picture = "@s1",
                             .icon = true,
                             .colours = true,
                             .right_border = true,
                             .sortable = false});
    batch.columns.push_back({.heading = "Batch",
                             .width = 15,
                             .picture = "@n6",
                             .align = Align::Right,
                             .colours = true,
                             .style = true,
                             .right_border = true,
                             .group = "Batch"});
    batch.columns.push_back({.heading = "",
                             .width = 10,
                             .picture = "@s1",
                             .colours = true,
                             .style = true,
                             .right_border = true,
                             .group = "Batch",
                             .sortable = false});
    batch.columns.push_back({.heading = "Description",
                             .width = 100,
                             .picture = "@s25",
                             .colours = true,
                             .style = true,
                             .right_border = true});
    set_list_icons(batch, {"~checkoff.ico", "~checkon.ico"});
    batch_source_ = std::make_unique<ViewSource>(Access_PRBatch());
    batch_list_ = std::make_unique<BatchRows>(*this, *batch_source_);
    batch_list_->add_sort_order(framework::SortOrder::by_key(Access_PRBatch().KeyName(PRB_KeySortID)),
                                Locator::Incremental);
    batch_list_->add_fields({{"TagStr"},
                             {"PRB:BatchID"},
                             {"Repeating"},
                             {"PRB:Description"},
                             {"PRB:UserID", false},
                             {"PRB:PROOFED", false},
                             {"PRB:REPEATING", false},
                             {"PRB:INUSE", false},
                             {"PRB:ALLOWOVERTIME", false},
                             {"PRB:Secure", false},
                             {"PRB:SortID", false}});
    batch_list_->set_update_controls("?ADD:BATCH", "?CHANGE:BATCH", "?DELETE:BATCH");
    batch_list_->set_update_number(kBatchList);
    batch_list_->set_record_count_display("?LOC:RECORDCOUNTDISPLAYBATCH");
    batch_header_ = std::make_unique<HeaderSort>(*batch_list_);

    auto& employees = control("?LIST:TIMEBYEMPLOYEE");
    employees.columns.push_back(
        {.heading = "", .width = 10, .picture = "@n3b", .icon = true, .colours = true, .right_border = true});
    add_columns(employees, {{"PRTH:TimesheetID", "Ref", 20, "@n_8", Align::Right},
                            {"PRTH:EmployeeID", "Emp ID", 28, "@n_5", Align::Right},
                            {"LOC:BrowseName", "Name", 99, "@s30"},
                            {"Type3T", "", 7, "@s1", Align::Left, "Flags", true},
                            {"Type4N", "", 7, "@s1", Align::Left, "Flags", true},
                            {"Type5D", "", 8, "@s1", Align::Left, "Flags", true},
                            {"PRTH:ENDDATE", "Period End", 39, "@d1b", Align::Right},
                            {"LOC:TimesheetType", "Type", 41, "@s20"},
                            {"PRTH:TOTALHOURS", "Hours", 24, "@n-9.2b", Align::Right}});
    set_list_icons(employees, {"~attach.ico", "~checkoff.ico"});

    auto& handchecks = control("?LIST:HANDCHECKS");
    add_columns(handchecks, {{"PRTH:TimesheetID", "Ref", 20, "@n_8", Align::Right},
                             {"PRTH:EmployeeID", "Emp ID", 28, "@n_5", Align::Right},
                             {"LOC:BrowseName", "Name", 93, "@s50", Align::Left, "", true},
                             {"PRTH:CheckNo", "Check No", 38, "@s10", Align::Left, "", true},
                             {"PRTH:ENDDATE", "Period End", 38, "@d01b", Align::Right, "", true},
                             {"LOC:TimesheetType", "Type", 43, "@s20", Align::Left, "", true},
                             {"PRTH:TOTALHOURS", "Hours", 24, "@n-9.2b", Align::Right, "", true}});
    auto& voids = control("?LIST:VOIDS");
    add_columns(voids, {{"PRTH:TimesheetID", "Ref", 20, "@n_8", Align::Right, "", true},
                        {"PRTH:EmployeeID", "Emp ID", 28, "@n_5", Align::Right, "", true},
                        {"LOC:BrowseName", "Name", 106, "@s50", Align::Left, "", true},
                        {"PRTH:CheckNo", "Check No", 52, "@s15", Align::Left, "", true},
                        {"LOC:TimesheetType", "Type", 80, "@s20"}});

    const auto entry_source = [] {
        auto s = std::make_unique<ViewSource>(Access_PRTimHd());
        s->join(Access_PREmp(), {{"PRE:EmployeeID", "PRTH:EmployeeID"}});
        // The timesheet whole, of its employee the name the lists show and sort by: an employee
        // row is wide, and each of the three lists reads the whole batch.
        (void)s->view().Fields({"PRTH:*", "PRE:EmployeeID", "PRE:FullName", "PRE:LastName", "PRE:FirstName",
                                "PRE:Middle", "PRE:Suffix", "PRE:PreferredName"});
        return s;
    };
    employee_source_ = entry_source();
    handcheck_source_ = entry_source();
    void_source_ = entry_source();
    employee_list_ =
        std::make_unique<EntryRows>(*this, *employee_source_, "?LIST:TIMEBYEMPLOYEE", kEmployeeList);
    handcheck_list_ =
        std::make_unique<EntryRows>(*this, *handcheck_source_, "?LIST:HANDCHECKS", kHandcheckList);
    void_list_ = std::make_unique<EntryRows>(*this, *void_source_, "?LIST:VOIDS", kVoidList);
    const char* hidden[] = {"PRE:LastName", "PRE:FirstName", "PRTH:TYPE",         "PRE:Middle",
                            "PRE:Suffix",   "PRTH:BatchID",  "PRE:PreferredName", "PRE:EmployeeID"};
    employee_list_->add_fields({{"PRTH:ATTACHMENTS"},
                                {"PRTH:TimesheetID"},
                                {"PRTH:EmployeeID"},
                                {"LOC:BrowseName"},
                                {"Type3T"},
                                {"Type4N"},
                                {"Type5D"},
                                {"PRTH:ENDDATE"},
                                {"LOC:TimesheetType"},
                                {"PRTH:TOTALHOURS"}});
    handcheck_list_->add_fields({{"PRTH:TimesheetID"},
                                 {"PRTH:EmployeeID"},
                                 {"LOC:BrowseName"},
                                 {"PRTH:CheckNo"},
                                 {"PRTH:ENDDATE"},
                                 {"LOC:TimesheetType"},
                                 {"PRTH:TOTALHOURS"}});
    void_list_->add_fields({{"PRTH:TimesheetID"},
                            {"PRTH:EmployeeID"},
                            {"LOC:BrowseName"},
                            {"PRTH:CheckNo"},
                            {"LOC:TimesheetType"}});
    struct EntrySetup {
        EntryRows* list;
        const char* add;
        const char* change;
        const char* remove;
        const char* count;
        std::unique_ptr<RowTags>* tags;
        std::unique_ptr<NameHeader>* header;
    };
    const EntrySetup setups[] = {
        {employee_list_.get(), "?ADD:TIMEBYEMPLOYEE", "?CHANGE:TIMEBYEMPLOYEE", "?DELETE:TIMEBYEMPLOYEE",
         "?LOC:RECORDCOUNTDISPLAYEMPLOYEE", &employee_tags_, &employee_header_},
        {handcheck_list_.get(), "?ADD:HANDCHECK", "?CHANGE:HANDCHECK", "?DELETE:HANDCHECK",
         "?LOC:RECORDCOUNTDISPLAYHANDCHECK", &handcheck_tags_, &handcheck_header_},
        {void_list_.get(), "?ADD:VOID", "?CHANGE:VOID", "?DELETE:VOID", "?LOC:RECORDCOUNTDISPLAYVOID",
         &void_tags_, &void_header_},
    };
    for (const auto& s : setups) {
        for (const char* f : hidden) s.list->add_field(f, false);
        s.list->add_sort_order(
            framework::SortOrder::by_key(Access_PRTimHd().KeyName(PRTH_KEYBATCHTIMESHEETID)), Locator::Step);
        s.list->add_range(1, "PRTH:BatchID", "BatchText");
        s.list->add_reset_field("BatchText");
        s.list->set_update_controls(s.add, s.change, s.remove);
        s.list->set_update_number(s.list->number());
        s.list->set_record_count_display(s.count);
        *s.tags = std::make_unique<RowTags>(*s.list);
        s.list->set_tags(s.tags->get());
        *s.header = std::make_unique<NameHeader>(*s.list, s.list != employee_list_.get());
    }
    // a sent list is titled by its batch and saved by default beside the suite's other lists
    const auto send_title = [this] {
        const PRBatchRecord keep = PRB;
        std::string title;
        if (ReadHighlightedBatch())
            title = "Timesheets in Batch (" + std::to_string(PRB.BatchID) + ") " + PRB.Description.str();
        PRB = keep;
        return title;
    };
    employee_list_->set_send_to("?SENDTO", "", "Unposted Timesheets");
    employee_list_->set_send_to_title(send_title);

    auto& jobs = control("?LIST:TIMEBYJOB");
    add_columns(jobs, {{"PRTHJ:JobID", "Job ID", 43, "@s10"},
                       {"JCH:JOBNAME", "Job Name", 131, "@s50"},
                       {"LOC:TotalJobRegHrs", "Regular Hours", 62, "@n-21.2", Align::Right},
                       {"LOC:TotalJobOvtHrs", "Overtime Hours", 88, "@n-21.2", Align::Right}});
    job_source_ = std::make_unique<ViewSource>(Access_PRTimHdJ());
    job_source_->join(Access_JCHeader(), {{"JCH:JOBID", "PRTHJ:JobID"}});
    job_list_ = std::make_unique<JobRows>(*this, *job_source_);
    job_list_->add_sort_order(framework::SortOrder::by_key(Access_PRTimHdJ().KeyName(PRTHJ_KEYBATCHID)),
                              Locator::Step);
    job_list_->add_range(1, "PRTHJ:BATCHID", "BatchText");
    job_list_->add_reset_field("BatchText");
    job_list_->add_fields({{"PRTHJ:JobID"},
                           {"JCH:JOBNAME"},
                           {"LOC:TotalJobRegHrs"},
                           {"LOC:TotalJobOvtHrs"},
                           {"PRTHJ:JOBTIMESHEETID", false},
                           {"PRTHJ:RECORDID", false},
                           {"PRTHJ:BATCHID", false},
                           {"JCH:JOBID", false}});
    job_list_->set_update_controls("?ADD:TIMEBYJOB", "?CHANGE:TIMEBYJOB", "?DELETE:TIMEBYJOB");
    job_list_->set_update_number(kJobList);
    job_list_->set_record_count_display("?LOC:RECORDCOUNTDISPLAYJOB");
    job_list_->set_send_to("?SENDTO:2", "", "Unposted Timesheets by Job");
    job_list_->set_send_to_title(send_title);
    job_header_ = std::make_unique<HeaderSort>(*job_list_);
}

BrowsePRBatch::EntryRows& BrowsePRBatch::entries(int number) {
    if (number == kHandcheckList) return *handcheck_list_;
    if (number == kVoidList) return *void_list_;
    return *employee_list_;
}

int BrowsePRBatch::init() {
    opening_ = true;  // until the window's first event is handled
    // An opening's reads are the same each time (its files, the user, the first page and what
    // that page shows): on a server they go together rather than each waiting on the last.
    data::ReadsTogether reads("BrowsePRBatch opening");
    DECIMALVARIABLE = Decimal(0);
    take_request();
    keeps_place = true;
    EnsureOtherPayTypes();
    TAGQUE.free();
    control("?DASSHOWTAG").text = "Show All";
    ShowTagMode = 0;
    SetBatchListStyles();
    if (GLO.RECORDCOUNTS)
        for (const char* c :
             {"?LOC:RECORDCOUNTDISPLAYBATCH", "?LOC:RECORDCOUNTDISPLAYEMPLOYEE", "?LOC:RECORDCOUNTDISPLAYJOB",
              "?LOC:RECORDCOUNTDISPLAYHANDCHECK", "?LOC:RECORDCOUNTDISPLAYVOID"})
            control(c).hidden = false;
    control("?TAB3").disabled = !user_right(&UserFileRecord::HandcheckRight);
    control("?TAB4").disabled = USR.VoidRight == 0;  // the row just read (cleared when there is none)
    BatchWindowHeight = static_cast<std::uint16_t>(window_.at.h);
    BuildEmployeeNameList();
    CopyCompanyOption();
    CleanUpCommissionLines();
    RefreshTimesheetBackups();
    const int rc = WindowManager::init();
    if (rc != Benign) return rc;
    window_.set_focus(window_.number("?BROWSE:1"));
    new_batch_selected();
    return rc;
}

int BrowsePRBatch::kill() {
    ReleaseTaggedBatches();
    TAGQUE.free();
    EmployeeNameList.free();
    LastJobID = "";
    LastJobCostCode = "";
    return WindowManager::kill();
}

int BrowsePRBatch::run(int number, int request) {
    const int answer = WindowManager::run(number, request);
    post(event::GainFocus);
    return answer;
}

bool BrowsePRBatch::ReadHighlightedBatch() {
    const ListRow* row = batch_list_->current_row();
    const std::uint64_t writes = data::write_count(Access_PRBatch().file());
    if (opening_ && row && opening_read_.batch && opening_read_.row == row->id &&
        opening_read_.writes == writes) {
        PRB = *opening_read_.batch;
        return true;
    }
    const bool found = batch_list_->update_view_record();
    if (opening_ && found && row) opening_read_ = {row->id, writes, std::make_unique<PRBatchRecord>(PRB)};
    return found;
}

// Entries go into the batch the lists show: the list's highlight may have moved off it when the
// list reloaded under an open form.
bool BrowsePRBatch::ReadEntriesBatch() {
    if (highlighted_batch_ == 0) return false;
    PRB = PRBatchRecord{};
    PRB.BatchID = static_cast<std::uint16_t>(highlighted_batch_);
    return Access_PRBatch().TryFetch(PRB_KEYBATCHID) == data::Level::Benign;
}

void TakeBatchSettings(const PRBatchRecord& batch) {
    TimesheetModule().ALLOWOVERTIME = batch.ALLOWOVERTIME;
}

// The entry lists follow the highlighted batch; its entries' tags go with the old one.
void BrowsePRBatch::new_batch_selected() {
    for (auto* tags : {employee_tags_.get(), handcheck_tags_.get(), void_tags_.get()}) tags->untag_all();
    if (ReadHighlightedBatch()) {
        highlighted_batch_ = PRB.BatchID;
        TakeBatchSettings(PRB);
    } else {
        highlighted_batch_ = 0;
        PRB = PRBatchRecord{};
    }
    batch_text_ = highlighted_batch_ ? BatchText(highlighted_batch_) : std::string("\x01");
    reset();
    ShowBatchProtection();
}

bool BrowsePRBatch::EntryListShown(int tab) const {
    return highlighted_batch_ != 0 && std::max(window_.control(window_.number("?SHEET1")).choice, 1) == tab;
}

void BrowsePRBatch::RefreshLists() {
    batch_list_->reset_queue();
    batch_list_->reset_from_view();
    new_batch_selected();
    for (BrowseList* l : std::initializer_list<BrowseList*>{employee_list_.get(), job_list_.get(),
                                                            handcheck_list_.get(), void_list_.get()})
        l->reload();
}

void BrowsePRBatch::release_held_batch() {
    const std::uint16_t held = HeldBatchID;
    HeldBatchID = 0;
    const PRBatchRecord keep = PRB;
    PRB.BatchID = held;
    if (Access_PRBatch().TryFetch(PRB_KEYBATCHID) == data::Level::Benign) {
        PRB.INUSE = "";
        if (Access_PRBatch().TryUpdate() != data::Level::Benign)
            data::ShowFailure(clip(data::error()) + " Saving PRBatch (5)");
    }
    PRB = keep;
}

void BrowsePRBatch::repeat_insert() {
    const Decimal asked = DECIMALVARIABLE;
    DECIMALVARIABLE = Decimal(0);
    if (asked == Decimal::from_text("0.5")) {
        press("?ADD:TIMEBYEMPLOYEE");
        return;
    }
    const auto employee = static_cast<std::uint32_t>(asked.to_int64());
    if (!employee_list_->select_employee(employee)) employee_list_->select_row(0);
    press("?CHANGE:TIMEBYEMPLOYEE");
    press("?ADD:TIMEBYEMPLOYEE");
}

int BrowsePRBatch::take_event() {
    if (!DECIMALVARIABLE.is_zero()) repeat_insert();
    if (RefreshBatchList == 1) {
        RefreshBatchList = 0;
        // The highlight stays on the batch being worked on, where a repeated Add opens its next
        // entry, also when that batch is off the list's first page.
        batch_list_->reset_queue();
        if (!batch_list_->select_batch(highlighted_batch_)) {
            batch_list_->reload();
            (void)batch_list_->select_batch(highlighted_batch_);
        }
        ShowBatchProtection();
    }
    if (HeldBatchID != 0) release_held_batch();
    const int rc = WindowManager::take_event();
    opening_ = false;
    opening_read_ = {};
    return rc;
}

int BrowsePRBatch::take_window_event() {
    if (event() == event::OpenWindow) {
        if (MENUPASS == 2 && control("?TAB3").usable()) select_tab_list(3);
        if (MENUPASS == 3 && control("?TAB4").usable()) select_tab_list(4);
        ShowBatchProtection();
        post(kVisibleOnDesktopEvent);
    }
    return WindowManager::take_window_event();
}

void BrowsePRBatch::select_tab_list(int tab) {
    control("?SHEET1").choice = tab;
    reset(true);
}

int BrowsePRBatch::take_field_event() {
    const int f = field();
    if (f == window_.number("?SHEET1") && event() == event::TabChanging) {
        // the list of the tab being left gives up its rows; time by job keeps them
        switch (control("?SHEET1").choice) {
            case 1:
            case 0:
                employee_list_->rows().clear();
                break;
            case 3:
                handcheck_list_->rows().clear();
                break;
            case 4:
                void_list_->rows().clear();
                break;
            default:
                break;
        }
    } else if (f == window_.number("?BROWSE:1") && event() == event::Drop) {
        if (drop_on_batch_list()) return Notify;
    }
    return WindowManager::take_field_event();
}

// Entries dropped on a batch row are moved or copied there; job time never moves.
bool BrowsePRBatch::drop_on_batch_list() {
    if (control("?SHEET1").choice == 2) {
        message("Job timesheets cannot be moved or |copied to another batch.", "Unable to Move", Icon::None);
        return true;
    }
    auto& list = control("?BROWSE:1");
    DropTargetRow = static_cast<std::uint16_t>(list.mouse_row);
    DragSourceBatchRow = batch_list_->selected();
    if (DropTargetRow == 0) return true;
    const auto& rows = batch_list_->rows();
    if (DropTargetRow > rows.size()) return true;
    const Value target = rows[DropTargetRow - 1].values[1];
    const std::uint32_t from = highlighted_batch_;
    (void)ReadHighlightedBatch();
    if (static_cast<std::uint32_t>(target.as_int()) != from) {
        OperationWord.clear();  // a drop never pastes what Copy or Move collected
        MoveCopyTimesheets();
    }
    return false;
}

int BrowsePRBatch::take_new_selection() {
    const int f = field();
    if (f == window_.number("?SHEET1")) {
        reset(true);
    } else if (f == window_.number("?BROWSE:1")) {
        new_batch_selected();
        auto& list = control("?BROWSE:1");
        if (keycode() == key::MouseLeft && list.mouse_down_row > 0 && list.mouse_down_column == 1) {
            press("?DASTAG");
            list.mouse_down_column = 2;
            return Notify;
        }
    }
    return WindowManager::take_new_selection();
}

int BrowsePRBatch::take_accepted() {
    const std::string name = window_.control(field()).name();
    using Routine = void (BrowsePRBatch::*)();
    struct Command {
        const char* control;
        Routine routine;
    };
    static constexpr Command kCommands[] = {
        {"?DASTAG", &BrowsePRBatch::TagBatch},
        {"?DASTAGALL", &BrowsePRBatch::TagAllBatches},
        {"?DASUNTAGALL", &BrowsePRBatch::UntagAllBatches},
        {"?DASREVTAG", &BrowsePRBatch::ReverseBatchTags},
        {"?DASSHOWTAG", &BrowsePRBatch::CycleTagFilter},
        {"?POST", &BrowsePRBatch::PostTaggedBatches},
    };
    if (name == "?DASTAG" && ReadHighlightedBatch() && !Tagged(PRB.BatchID) && PRB.Secure != 0 &&
        PRB.UserID.clip() != UserID.clip()) {
        message("This batch can only be tagged by user " + PRB.UserID.clip() + ".", "Unable to Tag Batch",
                Icon::Information);
        return Benign;
    }
    bool stop = false;
    if (OtherCommand(name, stop)) return stop ? Benign : WindowManager::take_accepted();
    for (const auto& c : kCommands)
        if (name == c.control) {
            (void)ReadHighlightedBatch();
            (this->*c.routine)();
            return Benign;
        }
    constexpr std::pair<const char*, int> kMoves[] = {
        {"?MOVEUP", 1}, {"?MOVEDOWN", 2}, {"?MOVEBEGIN", 3}, {"?MOVEEND", 4}};
    for (const auto& [control_name, mode] : kMoves)
        if (name == control_name) {
            if (ReadHighlightedBatch()) MoveBatch(mode);
            return Benign;
        }
    if (name == "?TESTREPORTFILTER") {
        window_.update();
        (void)ProcedureTable::instance().call("TestReportFilter");
        RefreshLists();
        return Benign;
    }
    if (name == "?BROWSE:1") {
        const int rc = WindowManager::take_accepted();
        ShowBatchProtection();
        return rc;
    }
    return WindowManager::take_accepted();
}

QALPR_WINDOW(BrowsePRBatch, List);

}  // namespace qal::timesheets
