#include "core/ReportLimitsList.h"

#include "platform/data/transaction.h"

#include <map>
#include <set>
#include <vector>

#include "core/AccessRights.h"
#include "core/FailureMessage.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/MemLimit.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/open_maximised.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/sort_order.h"
#include "platform/framework/view_source.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

constexpr std::string_view kLimitsFile = "PRLimits";
constexpr int kFormNumber = 1;

void file_error(std::string_view after) {
    ShowFailure(data::error() + std::string(after));
}

}  // namespace

bool locked_by_other_user() {
    const std::string owner = PRLIM.USERID.clip();
    if (PRLIM.LOCKED != 1 || owner.empty() || text_equal(owner, UserID.view())) return false;
    const UserFileRecord saved = USR;
    USR.USERID = owner;
    const bool exists = Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
    USR = saved;
    return exists;
}

std::string lock_message(std::string_view owner) {
    return "This report is locked and can only be modified or deleted by user " + clip(owner) + ".";
}

bool refuse_shared_title() {
    const std::string title = PRLIM.ReportTitle.clip();
    if (trim(title).empty()) return false;
    const PRLimitsRecord mine = PRLIM;
    bool shared = false;
    auto& file = Access_PRLimits();
    // The form writes over the row it read: that row stays the file's current one, as read.
    const std::int64_t row = file.Position();
    const auto stamp = file.Stamp();
    const auto* read = static_cast<const PRLimitsRecord*>(file.Saved());
    const PRLimitsRecord as_read = read ? *read : mine;
    file.Clear();
    PRLIM.Report = mine.Report;
    PRLIM.ReportTitle = mine.ReportTitle;
    file.Set(PRLIM_KEYREPORT, PRLIM_KEYREPORT);
    // The key orders titles without regard to case, as the list shows them.
    while (!shared && file.Next() == data::Level::Benign && iequal(PRLIM.Report.clip(), mine.Report.clip()) &&
           iequal(PRLIM.ReportTitle.clip(), title))
        shared = PRLIM.LimitID != mine.LimitID;
    PRLIM = as_read;
    file.SetCurrentRow(row, stamp);
    PRLIM = mine;
    if (!shared) return false;
    if (GLO.AUDIBLEBEEPS) beep();
    message("Another definition of this report is already titled \"" + title +
                "\".|Please give this one a title of its own.",
            "Title Already Used", Icon::Exclamation);
    return true;
}

std::optional<std::uint32_t> duplicate_definition(std::uint32_t id) {
    PRLIM.LimitID = id;
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) != data::Level::Benign) return std::nullopt;
    const PRLimitsRecord original = PRLIM;
    if (Access_PRLimits().TryPrimeAutoInc() != data::Level::Benign) {
        file_error(" Inserting PRLimits");
        return std::nullopt;
    }
    const std::uint32_t new_id = PRLIM.LimitID;
    PRLIM = original;
    PRLIM.LimitID = new_id;
    PRLIM.ReportTitle = "Copy of " + original.ReportTitle.clip();
    PRLIM.USERID = UserID.view();
    PRLIM.MODIFYDATE = today();
    PRLIM.LOCKED = 0;
    if (refuse_shared_title()) return std::nullopt;
    const PRLimitsRecord copy = PRLIM;
    // The rows are gathered first: adding while reading the same key would meet the new rows.
    std::vector<LimListRecord> rows;
    Access_LimList().Clear();
    LL.LimitsFile = kLimitsFile;
    LL.LimitID = id;
    Access_LimList().Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (Access_LimList().Next() == data::Level::Benign && LL.LimitsFile == kLimitsFile && LL.LimitID == id)
        rows.push_back(LL);
    // The copy and its rows are written together: a copy missing some of its rows is never left.
    data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&Access_PRLimits(), &Access_LimList()});
    if (!work) {
        file_error(" Inserting PRLimits");
        return std::nullopt;
    }
    PRLIM = copy;
    if (work.Insert(Access_PRLimits()) != data::Level::Benign) {
        file_error(" Inserting PRLimits");
        return std::nullopt;
    }
    for (const LimListRecord& row : rows) {
        LL = row;
        LL.LimitID = new_id;
        if (Access_LimList().TryPrimeAutoInc() != data::Level::Benign) {
            file_error(" Autoincrementing LimList");
            return std::nullopt;
        }
        if (work.Insert(Access_LimList()) != data::Level::Benign) {
            file_error(" Inserting LimList");
            return std::nullopt;
        }
    }
    if (work.Commit() != data::Level::Benign) {
        file_error(" Inserting PRLimits");
        return std::nullopt;
    }
    return new_id;
}

bool add_favourite(std::string_view favourite_name) {
    Access_MemLimit().Set();
    while (Access_MemLimit().Next() == data::Level::Benign) {
        if (ML.LimitID == PRLIM.LimitID && ML.LimitsFile == kLimitsFile && ML.UserID == UserID.view()) {
            if (GLO.AUDIBLEBEEPS) beep();
            message("This report has already been added to your Favorite Report list.",
                    "Report Already Added", Icon::Exclamation);
            return false;
        }
    }
    Access_MemLimit().Clear();
    if (Access_MemLimit().TryPrimeAutoInc() != data::Level::Benign) {
        file_error(" Autoincrementing MemLimit");
        return false;
    }
    ML.LimitID = PRLIM.LimitID;
    ML.UserID = UserID.view();
    ML.LimitsFile = kLimitsFile;
    ML.ReportName = favourite_name;
    ML.ReportTitle = PRLIM.ReportTitle.view();
    if (Access_MemLimit().TryInsert() != data::Level::Benign) {
        file_error(" Inserting MemLimit");
        return false;
    }
    message("This report has now been added to your Favorite Report list", "Report Added");
    return true;
}

bool refuse_read_only_write(const ReportFamily& family) {
    return family.refuses_read_only && RefusePayrollReadOnly();
}

void print_definition(std::uint32_t id, std::string_view procedure, IdHandover how) {
    hand_over_definition(how, id);
    const auto r = ProcedureTable::instance().call(procedure);
    if (std::holds_alternative<CallError>(r))
        message("The Procedure " + std::string(procedure) + " has not been defined.", "Procedure not defined",
                Icon::Exclamation);
    if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
}

void print_definition(std::uint32_t id, const ReportFamily& family, std::string_view procedure) {
    if (!family.dispatch) {
        print_definition(id, procedure, family.handover);
        return;
    }
    hand_over_definition(family.handover, id);
    family.dispatch();
    if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
}

std::set<std::uint32_t> ListRowsOf(std::string_view file, std::uint32_t id) {
    std::set<std::uint32_t> rows;
    auto& ll = Access_LimList();
    const LimListRecord saved = LL;
    ll.Clear();
    LL.LimitsFile = file;
    LL.LimitID = id;
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (ll.Next() == data::Level::Benign && LL.LimitsFile == file && LL.LimitID == id)
        rows.insert(LL.RecordID);
    LL = saved;
    return rows;
}

namespace {

// By limits file and definition id, the list rows this station's editing added and that are
// still there.
thread_local std::map<std::pair<std::string, std::uint32_t>, std::set<std::uint32_t>> t_added_rows;

}  // namespace

void edit_limits_list(std::string_view file, std::uint32_t id, std::string_view list_name) {
    const std::set<std::uint32_t> before = ListRowsOf(file, id);
    JOBFIELD = std::string(file);
    ReportFilter = std::string(list_name);
    if (std::holds_alternative<CallError>(ProcedureTable::instance().call("UPDATELIMLIST")))
        message("The Procedure UPDATELIMLIST has not been defined.", "Procedure not defined",
                Icon::Exclamation);
    const std::set<std::uint32_t> after = ListRowsOf(file, id);
    std::set<std::uint32_t>& added = t_added_rows[{std::string(file), id}];
    std::erase_if(added, [&](std::uint32_t row) { return !after.contains(row); });
    for (std::uint32_t row : after)
        if (!before.contains(row)) added.insert(row);
}

void edit_definition_list(std::string_view list_name) {
    edit_limits_list(kLimitsFile, PRLIM.LimitID, list_name);
}

std::set<std::uint32_t> ListRowsAddedFor(std::string_view file, std::uint32_t id) {
    const auto found = t_added_rows.find({std::string(file), id});
    return found == t_added_rows.end() ? std::set<std::uint32_t>{} : found->second;
}

void ForgetListRowsAddedFor(std::string_view file, std::uint32_t id) {
    t_added_rows.erase({std::string(file), id});
}

bool DropListRowsAddedFor(std::string_view file, std::uint32_t id, std::string_view procedure) {
    const std::set<std::uint32_t> rows = ListRowsAddedFor(file, id);
    if (rows.empty()) return true;
    const LimListRecord saved = LL;
    data::UnitOfWork work({&Access_LimList()});
    bool dropped = static_cast<bool>(work);
    for (auto row = rows.begin(); dropped && row != rows.end(); ++row) {
        LL.RecordID = *row;
        if (Access_LimList().TryFetch(LL_KEYRECORDID) != data::Level::Benign) continue;  // gone already
        // Another station's definition may have taken the id meanwhile: its rows are its own.
        if (!(LL.LimitsFile == file) || LL.LimitID != id) continue;
        if (work.Delete(Access_LimList()) != data::Level::Benign) {
            ShowFailure(data::error() + " Deleting LimList", std::string(procedure));
            dropped = false;
        }
    }
    if (dropped && work.Commit() != data::Level::Benign) {
        ShowFailure(data::error() + " Deleting LimList", std::string(procedure));
        dropped = false;
    }
    LL = saved;
    if (dropped) ForgetListRowsAddedFor(file, id);
    return dropped;
}

std::uint32_t FirstIdWithoutListRows(std::string_view file, std::uint32_t id) {
    while (!ListRowsOf(file, id).empty()) ++id;
    return id;
}

bool CarryListRows(data::UnitOfWork& work, const std::set<std::uint32_t>& rows, std::uint32_t id,
                   std::string_view procedure) {
    for (std::uint32_t row : rows) {
        LL.RecordID = row;
        if (Access_LimList().TryFetch(LL_KEYRECORDID) != data::Level::Benign) continue;  // gone already
        LL.LimitID = id;
        if (work.Update(Access_LimList()) != data::Level::Benign) {
            ShowFailure(data::error() + " Saving LimList", std::string(procedure));
            return false;
        }
    }
    return true;
}

std::int32_t choose_bar_colour(std::int32_t colour) {
    DECIMALVARIABLE = Decimal(colour);
    if (std::holds_alternative<CallError>(ProcedureTable::instance().call("READABILITYBARS"))) return colour;
    return static_cast<std::int32_t>(DECIMALVARIABLE.to_int64());
}

void delete_definition_lists(std::uint32_t id) {
    std::vector<std::int64_t> rows;
    Access_LimList().Clear();
    LL.LimitsFile = kLimitsFile;
    LL.LimitID = id;
    Access_LimList().Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (Access_LimList().Next() == data::Level::Benign && LL.LimitsFile == kLimitsFile && LL.LimitID == id)
        rows.push_back(Access_LimList().Position());
    for (std::int64_t row : rows)
        if (Access_LimList().Reget(row) == data::Level::Benign) Access_LimList().TryDelete();
}

// ----- the list window -----

ReportLimitsList::ReportLimitsList(std::string procedure, const ReportFamily& family)
    : WindowManager(std::move(procedure), "BROWSEWINDOW"), family_(family) {
    using framework::ControlKind;
    static constexpr framework::ControlSpec kControls[] = {
        {ControlKind::Entry, "?LOC:LOCATOR"},        {ControlKind::List, "?BROWSE:1"},
        {ControlKind::Button, "?INSERT", "&Add"},    {ControlKind::Button, "?CHANGE", "&Change"},
        {ControlKind::Button, "?DELETE", "&Delete"}, {ControlKind::Button, "?MEMORIZE"},
        {ControlKind::Button, "?DUPLICATE"},         {ControlKind::Button, "?PRINT", "&Print"},
        {ControlKind::Button, "?CLOSE", "Close"},    {ControlKind::Button, "?HELP", "Help"},
    };
    window_.add_controls(kControls);
    window_.title = std::string(family_.list_caption);
    control("?MEMORIZE").icon = "Fave.ico";
    control("?DUPLICATE").icon = "copy.ico";
    control("?DUPLICATE").tip = "Duplicate Highlighted Report";
    auto& browse = control("?BROWSE:1");
    browse.columns = {{"Report Title", 160}, {"User ID", 40}, {"Modify Date", 50, "@d1b"}};
    control("?PRINT").alerted_keys.push_back(framework::key::MouseRight);
}

ReportLimitsList::~ReportLimitsList() = default;

int ReportLimitsList::init() {
    only_id_ = GLOBALREPORTLIMIT;
    GLOBALREPORTLIMIT = 0;
    Access_PRLimits().UseFile();
    rows_ = std::make_unique<framework::ViewSource>(Access_PRLimits());
    list_ = std::make_unique<framework::BrowseList>(*this, "?BROWSE:1", *rows_);
    // The locator entry positions the list on the title.
    list_->add_sort_order(framework::SortOrder::by_key(Access_PRLimits().KeyName(PRLIM_KEYREPORT)),
                          framework::Locator::Entry, "?LOC:LOCATOR");
    list_->add_fields({{"PRLIM:ReportTitle"}, {"PRLIM:USERID"}, {"PRLIM:MODIFYDATE"}});
    bind_name("LOC:Report", [this] { return Value(std::string(family_.report)); });
    bind_name("LOC:MemLimit", [this] { return Value(only_id_); });
    const std::string rows = rows_filter();
    if (rows.empty()) list_->add_range(1, "PRLIM:Report", "LOC:Report");
    list_->set_green_bar(static_cast<long>(GLO.LISTBOXGREENBAR));
    if (!rows.empty() && !only_id_) list_->set_filter(rows);
    if (only_id_) {
        list_->set_filter("(PRLIM:LimitID=LOC:MemLimit)");
        for (const char* c : {"?INSERT", "?DELETE", "?MEMORIZE"}) control(c).hidden = true;
    }
    // Delete is the list's own (the lock comes first); add and change go to the form.
    list_->set_update_controls("?INSERT", "?CHANGE", "");
    list_->set_update_number(kFormNumber);
    set_update(kFormNumber, std::string(family_.form));
    set_close_control("?CLOSE");
    set_help("?HELP", std::string(family_.help));
    window_.alerted_keys.push_back(framework::key::Insert);
    window_.alerted_keys.push_back(framework::key::AltI);
    window_.alerted_keys.push_back(framework::key::F10);
    const int rc = WindowManager::init();
    // A long list opens at full height when the person asks list windows to.
    (void)framework::OpenMaximised(window_, list_->count_records(), 16);
    return rc;
}

bool ReportLimitsList::load_highlighted() {
    return list_->update_view_record();
}

int ReportLimitsList::run(int number, int request) {
    // A read-only user may open a definition (to read and print it; the form refuses its writes),
    // but not start a new one.
    if (number == kFormNumber && request == framework::InsertRecord && refuse_read_only_write(family_))
        return framework::RequestCancelled;
    return WindowManager::run(number, request);
}

int ReportLimitsList::take_accepted() {
    const std::string& name = window_.control(field()).name();
    if (name == "?PRINT")
        print();
    else if (name == "?DELETE")
        remove();
    else if (name == "?DUPLICATE")
        duplicate();
    else if (name == "?MEMORIZE")
        favourite();
    return WindowManager::take_accepted();
}

int ReportLimitsList::take_window_event() {
    if (event() == framework::event::AlertKey) {
        if (keycode() == framework::key::F10) {
            post(framework::event::Accepted, "?CLOSE");
            return framework::Benign;
        }
        if (keycode() == framework::key::Insert || keycode() == framework::key::AltI) {
            if (control("?INSERT").usable()) post(framework::event::Accepted, "?INSERT");
            return framework::Benign;
        }
    }
    return WindowManager::take_window_event();
}

void offer_print_choices(framework::WindowManager& w) {
    if (w.event() != framework::event::AlertKey || w.field() != w.window().number("?PRINT") ||
        w.keycode() != framework::key::MouseRight)
        return;
    framework::PopupMenu menu;
    menu.add_item("&Preview the Report to Screen", "Preview");
    menu.add_item("Print Report Directly to Default Printer", "Direct");
    menu.add_item("Cancel", "Cancel");
    const std::string chosen = menu.ask(w);
    if (chosen == "Direct") GLO.PRINTPREVIEW = 0;
    if (chosen == "Preview" || chosen == "Direct") w.post(framework::event::Accepted, "?PRINT");
}

int ReportLimitsList::take_field_event() {
    offer_print_choices(*this);
    return WindowManager::take_field_event();
}

void ReportLimitsList::print() {
    if (!load_highlighted()) {
        message(
            "This report cannot be printed without first creating |a 'Report Format' with the desired "
            "report limits.|Press the Insert button to create a report format.",
            "No Report Format Selected", Icon::Exclamation);
        return;
    }
    print_definition(PRLIM.LimitID, family_, print_procedure());
    list_->reset_queue();
}

void ReportLimitsList::remove() {
    if (!load_highlighted()) return;
    if (refuse_read_only_write(family_)) return;
    if (locked_by_other_user()) {
        message(lock_message(PRLIM.USERID.view()), "Report Cannot Be Deleted", Icon::Exclamation);
        return;
    }
    list_->ask(framework::DeleteRecord);
}

void ReportLimitsList::duplicate() {
    if (!load_highlighted()) return;
    if (refuse_read_only_write(family_)) return;
    duplicate_definition(PRLIM.LimitID);
    list_->reload();
}

void ReportLimitsList::favourite() {
    if (!load_highlighted()) return;
    if (refuse_read_only_write(family_)) return;
    add_favourite(family_.favourite_name);
}

}  // namespace qal::core
