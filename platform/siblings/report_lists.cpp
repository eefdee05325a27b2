// The shared module's editors of a saved report definition: UPDATELIMLIST, the list of values a
// definition selects (employees, deductions), and READABILITYBARS, the colour of its readability
// bars. UPDATELIMLIST is called with JOBFIELD = the definitions' file ("PRLimits") and
// ReportFilter = the list's name while the definition is in that file's record buffer; it keeps
// one LimList row per value, the value in LL:Numeric, or in LL:String for the lists of text ids
// (kTextLists: jobs, equipment). READABILITYBARS takes the colour in
// DECIMALVARIABLE and leaves the chosen one there (unchanged when cancelled).
#include <memory>
#include <string>

#include "platform/data/error_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLLimits.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/sort_order.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

using framework::ControlKind;

// Lists whose values are text ids; every other list holds numbers.
constexpr std::string_view kTextLists[] = {"JobID", "EquipmentID"};

bool is_text_list(std::string_view name) {
    for (auto l : kTextLists)
        if (iequal(clip(name), l)) return true;
    return false;
}

class UpdateLimList final : public framework::WindowManager {
  public:
    UpdateLimList() : WindowManager("UPDATELIMLIST", "LISTWINDOW") {
        static constexpr framework::ControlSpec kControls[] = {
            {ControlKind::List, "?BROWSE:1"},
            {ControlKind::Prompt, "?LOC:VALUE:PROMPT", "Value"},
            {ControlKind::Entry, "?LOC:VALUE", "", "", "@s30"},
            {ControlKind::Button, "?INSERT", "&Add"},
            {ControlKind::Button, "?DELETE", "&Delete"},
            {ControlKind::Button, "?CLOSE", "Close"},
        };
        window_.add_controls(kControls);
        control("?BROWSE:1").columns = {{"Value", 60}};
    }

    int init() override {
        file_ = clip(JOBFIELD.view());
        name_ = clip(ReportFilter.view());
        // The definition is in the buffer of the file named: the check register keeps its own.
        id_ = file_ == "GLLimits" ? GLL.LimitID : PRLIM.LimitID;
        text_ = is_text_list(name_);
        window_.title = "Report List: " + name_;
        if (!text_) control("?LOC:VALUE").picture = "@n_10";
        Access_LimList().UseFile();
        rows_ = std::make_unique<framework::ViewSource>(Access_LimList());
        list_ = std::make_unique<framework::BrowseList>(*this, "?BROWSE:1", *rows_);
        list_->add_sort_order(
            framework::SortOrder::by_key(Access_LimList().KeyName(text_ ? LL_KEYSTRING : LL_KEYNUMERIC)));
        list_->add_fields({{text_ ? "LL:String" : "LL:Numeric"}});
        bind_name("LOC:File", [this] { return Value(file_); });
        bind_name("LOC:LimitID", [this] { return Value(id_); });
        bind_name("LOC:ListName", [this] { return Value(name_); });
        list_->add_range(1, "LL:LimitsFile", "LOC:File");
        list_->add_range(1, "LL:LimitID", "LOC:LimitID");
        list_->add_range(1, "LL:ListName", "LOC:ListName");
        set_close_control("?CLOSE");
        return WindowManager::init();
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?INSERT")
            add();
        else if (name == "?DELETE")
            remove();
        return WindowManager::take_accepted();
    }

  private:
    void add() {
        const std::string typed = trim(control("?LOC:VALUE").text);
        const auto value = static_cast<std::uint32_t>(text_number(typed).to_int64());
        if (text_ ? typed.empty() : value == 0) return;
        Access_LimList().Clear();
        if (Access_LimList().TryPrimeAutoInc() != data::Level::Benign) {
            data::ShowFailure(data::error() + " Autoincrementing LimList");
            return;
        }
        LL.LimitsFile = file_;
        LL.LimitID = id_;
        LL.ListName = name_;
        if (text_)
            LL.String = typed;
        else
            LL.Numeric = value;
        if (Access_LimList().TryInsert() != data::Level::Benign)
            data::ShowFailure(data::error() + " Inserting LimList");
        control("?LOC:VALUE").text.clear();
        list_->reload();
    }

    void remove() {
        if (!list_->update_view_record()) return;
        if (Access_LimList().TryDelete() != data::Level::Benign)
            data::ShowFailure(data::error() + " Deleting LimList");
        list_->reload();
    }

    std::string file_;
    std::string name_;
    std::uint32_t id_ = 0;
    bool text_ = false;
    std::unique_ptr<framework::ViewSource> rows_;
    std::unique_ptr<framework::BrowseList> list_;
};

class ReadabilityBars final : public framework::WindowManager {
  public:
    ReadabilityBars() : WindowManager("READABILITYBARS", "COLORWINDOW") {
        ok_on_f10 = false;
        static constexpr framework::ControlSpec kControls[] = {
            {ControlKind::Prompt, "?LOC:COLOR:PROMPT", "Colour"},
            {ControlKind::Entry, "?LOC:COLOR", "", "", "@n_10"},
            {ControlKind::Button, "?OK", "&OK"},
            {ControlKind::Button, "?CANCEL", "&Cancel"},
        };
        window_.add_controls(kControls);
        window_.title = "Readability Bars";
    }

    int init() override {
        control("?LOC:COLOR").text = std::to_string(DECIMALVARIABLE.to_int64());
        set_close_control("?CANCEL");
        return WindowManager::init();
    }

    int take_accepted() override {
        if (window_.control(field()).name() == "?OK") {
            const Decimal colour = text_number(control("?LOC:COLOR").text);
            // Colours are 0x00BBGGRR; anything else keeps the colour given.
            if (colour >= Decimal(0) && colour <= Decimal(0xFFFFFF)) DECIMALVARIABLE = colour;
            close(framework::RequestCompleted);
            return framework::Notify;
        }
        return WindowManager::take_accepted();
    }
};

Value update_lim_list(std::span<const Value>) {
    UpdateLimList w;
    w.run();
    return {};
}

Value readability_bars(std::span<const Value>) {
    ReadabilityBars w;
    w.run();
    return {};
}

}  // namespace

void register_report_lists() {
    ProcedureTable::instance().add({"UPDATELIMLIST", ProcedureKind::Window, "", &update_lim_list});
    ProcedureTable::instance().add({"READABILITYBARS", ProcedureKind::Window, "", &readability_bars});
}

}  // namespace qal::siblings
