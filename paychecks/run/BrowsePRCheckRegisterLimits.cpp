// The list of saved check register definitions: add, change, delete (refused while another user's
// lock holds), duplicate without lists, favourites and print.
#include "paychecks/run/BrowsePRCheckRegisterLimits.h"

#include <memory>

#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "paychecks/run/PrintPRCkRegister.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLLimits.h"
#include "platform/data/records/MemLimit.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/sort_order.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

namespace {

constexpr int kFormNumber = 1;
constexpr std::string_view kForm = "UpdatePRCheckRegisterLimits";

}  // namespace

bool register_locked_by_other_user() {
    const std::string owner = GLL.USERID.clip();
    if (GLL.LOCKED != 1 || owner.empty() || text_equal(owner, UserID.view())) return false;
    const UserFileRecord saved = USR;
    USR.USERID = owner;
    const bool exists = Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
    USR = saved;
    return exists;
}

std::optional<std::uint32_t> duplicate_register_definition(std::uint32_t id) {
    auto& file = Access_GLLimits();
    GLL.LimitID = id;
    if (file.TryFetch(GLL_KEYLIMITID) != data::Level::Benign) return std::nullopt;
    const GLLimitsRecord original = GLL;
    if (file.TryPrimeAutoInc() != data::Level::Benign) {
        data::ShowFailure(data::error() + " Adding GLLimits");
        return std::nullopt;
    }
    const std::uint32_t new_id = GLL.LimitID;
    GLL = original;
    GLL.LimitID = new_id;
    GLL.ReportTitle = "Copy of " + original.ReportTitle.clip();
    GLL.USERID = UserID.view();
    GLL.MODIFYDATE = today();
    GLL.LOCKED = 0;
    if (file.TryInsert() != data::Level::Benign) {
        data::ShowFailure(data::error() + " Adding GLLimits");
        return std::nullopt;
    }
    return new_id;
}

bool add_register_favourite() {
    auto& m = Access_MemLimit();
    m.UseFile();
    m.Set();
    while (m.Next() == data::Level::Benign) {
        if (ML.LimitID == GLL.LimitID && ML.LimitsFile == kCheckRegisterLimitsFile &&
            ML.UserID == UserID.view()) {
            if (GLO.AUDIBLEBEEPS) beep();
            message("This report has already been added to your Favorite Report list.",
                    "Report Already Added", Icon::Exclamation);
            return false;
        }
    }
    m.Clear();
    if (m.TryPrimeAutoInc() != data::Level::Benign) {
        data::ShowFailure(data::error() + " Autoincrementing MemLimit");
        return false;
    }
    ML.LimitID = GLL.LimitID;
    ML.UserID = UserID.view();
    ML.LimitsFile = kCheckRegisterLimitsFile;
    ML.ReportName = kCheckRegisterFavourite;
    ML.ReportTitle = GLL.ReportTitle.view();
    if (m.TryInsert() != data::Level::Benign) {
        data::ShowFailure(data::error() + " Inserting MemLimit");
        return false;
    }
    message("This report has now been added to your Favorite Report list", "Report Added");
    return true;
}

void print_register_definition(std::uint32_t id) {
    ReportFilter = std::to_string(id);
    if (std::holds_alternative<CallError>(ProcedureTable::instance().call("PrintPRCkRegister")))
        message("The Procedure PrintPRCkRegister has not been defined.", "Procedure not defined",
                Icon::Exclamation);
    if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
}

void edit_register_list(std::string_view list) {
    core::edit_limits_list(kCheckRegisterLimitsFile, GLL.LimitID, list);
}

class BrowsePRCheckRegisterLimits final : public framework::WindowManager {
  public:
    BrowsePRCheckRegisterLimits() : WindowManager("BrowsePRCheckRegisterLimits", "BROWSEWINDOW") {
        using framework::ControlKind;
        static constexpr framework::ControlSpec kControls[] = {
            {ControlKind::Entry, "?LOC:LOCATOR", "", "", "@s20"},
            {ControlKind::List, "?BROWSE:1"},
            {ControlKind::Button, "?INSERT", "&Add"},
            {ControlKind::Button, "?CHANGE", "&Change"},
            {ControlKind::Button, "?DELETE", "&Delete"},
            {ControlKind::Button, "?MEMORIZE"},
            {ControlKind::Button, "?DUPLICATE"},
            {ControlKind::Button, "?PRINT", "&Print"},
            {ControlKind::Button, "?CLOSE", "Close"},
            {ControlKind::Button, "?HELP", "Help"},
        };
        window_.add_controls(kControls);
        window_.title = "Payroll Check Register Listing";
        control("?MEMORIZE").icon = "Fave.ico";
        control("?MEMORIZE").tip = "Add to Favorite Reports";
        control("?DUPLICATE").icon = "copy.ico";
        control("?DUPLICATE").tip = "Duplicate Highlighted Report";
        control("?BROWSE:1").columns = {{"Report Title", 160}, {"User ID", 40}, {"Modify Date", 50, "@d1b"}};
        control("?PRINT").alerted_keys.push_back(framework::key::MouseRight);
    }

    int init() override {
        only_id_ = GLOBALREPORTLIMIT;
        GLOBALREPORTLIMIT = 0;
        selecting_ = framework::global_request() == framework::SelectRecord;
        Access_GLLimits().UseFile();
        rows_ = std::make_unique<framework::ViewSource>(Access_GLLimits());
        list_ = std::make_unique<framework::BrowseList>(*this, "?BROWSE:1", *rows_);
        list_->add_sort_order(framework::SortOrder::by_key(Access_GLLimits().KeyName(GLL_KEYREPORT)),
                              framework::Locator::Entry, "?LOC:LOCATOR");
        list_->add_fields({{"GLL:ReportTitle"}, {"GLL:USERID"}, {"GLL:MODIFYDATE"}});
        bind_name("LOC:Report", [] { return Value(std::string(kCheckRegisterReport)); });
        bind_name("LOC:MemLimit", [this] { return Value(only_id_); });
        list_->add_range(1, "GLL:REPORT", "LOC:Report");
        list_->set_green_bar(static_cast<long>(GLO.LISTBOXGREENBAR));
        if (only_id_) {
            list_->set_filter("(GLL:LimitID=LOC:MemLimit)");
            for (const char* c : {"?INSERT", "?DELETE", "?MEMORIZE"}) control(c).hidden = true;
        }
        list_->set_update_controls("?INSERT", "?CHANGE", "");
        list_->set_update_number(kFormNumber);
        set_update(kFormNumber, std::string(kForm));
        set_help("?HELP", "html/PR_Check_Register_Listing.htm");
        window_.alerted_keys.push_back(framework::key::Insert);
        window_.alerted_keys.push_back(framework::key::F10);
        return WindowManager::init();
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?PRINT")
            print();
        else if (name == "?DELETE")
            remove();
        else if (name == "?DUPLICATE")
            duplicate();
        else if (name == "?MEMORIZE" && list_->update_view_record())
            add_register_favourite();
        else if (name == "?CLOSE") {
            close(selecting_ ? framework::RequestCancelled : framework::RequestCompleted);
            return framework::Benign;
        }
        return WindowManager::take_accepted();
    }

    int take_window_event() override {
        if (event() == framework::event::AlertKey) {
            if (keycode() == framework::key::F10) {
                post(framework::event::Accepted, "?CLOSE");
                return framework::Benign;
            }
            if (keycode() == framework::key::Insert) {
                if (control("?INSERT").usable()) post(framework::event::Accepted, "?INSERT");
                return framework::Benign;
            }
        }
        return WindowManager::take_window_event();
    }

    int take_field_event() override {
        core::offer_print_choices(*this);
        return WindowManager::take_field_event();
    }

  private:
    void print() {
        if (!list_->update_view_record()) {
            message(
                "This report cannot be printed without first creating |a 'Report Format' with the desired "
                "report limits.|Press the Insert button to create a report format.",
                "No Report Format Selected", Icon::Exclamation);
            return;
        }
        if (GLL.LimitID == 0 && !number_definition()) return;
        print_register_definition(GLL.LimitID);
        list_->reset_queue();
    }

    // A definition without an id gets the number a new one would, written back before it runs.
    static bool number_definition() {
        auto& file = Access_GLLimits();
        const std::int64_t row = file.Position();
        const GLLimitsRecord saved = GLL;
        if (file.TryPrimeAutoInc() != data::Level::Benign) {
            data::ShowFailure(data::error() + " Autoincrementing GLLimits");
            return false;
        }
        const std::uint32_t id = GLL.LimitID;
        if (file.Reget(row) != data::Level::Benign) return false;
        GLL = saved;
        GLL.LimitID = id;
        if (file.TryUpdate() != data::Level::Benign) {
            data::ShowFailure(data::error() + " Saving GLLimits");
            return false;
        }
        return true;
    }

    void remove() {
        if (!list_->update_view_record()) return;
        if (register_locked_by_other_user()) {
            message("This report is locked and can only be modified or deleted by user " + GLL.USERID.clip() +
                        ".",
                    "Report Cannot Be Deleted", Icon::Exclamation);
            return;
        }
        list_->ask(framework::DeleteRecord);
    }

    void duplicate() {
        if (!list_->update_view_record()) return;
        duplicate_register_definition(GLL.LimitID);
        list_->reload();
    }

    std::unique_ptr<framework::ViewSource> rows_;
    std::unique_ptr<framework::BrowseList> list_;
    std::uint32_t only_id_ = 0;
    bool selecting_ = false;
};

QALPR_WINDOW(BrowsePRCheckRegisterLimits, List);

}  // namespace qal::paychecks
