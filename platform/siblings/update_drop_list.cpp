// UPDATEDROPLIST of the shared module: the drop-down values of the field named in ReportFilter
// ("PRE Classification"), kept in DROPLIST rows of that field name.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/sibling_window.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

using namespace framework;

class UpdateDropList final : public SiblingWindow {
  public:
    UpdateDropList() : SiblingWindow("UPDATEDROPLIST", "Drop List Values"), field_(ReportFilter.clip()) {
        window_.add(ControlKind::List, "?LIST1").columns = {
            {.heading = "Value", .width = 120, .picture = "@s50"}};
        window_.add(ControlKind::Prompt, "?VALUE:PROMPT", "Value");
        window_.add(ControlKind::Entry, "?VALUE").picture = "@s50";
        window_.add(ControlKind::Button, "?ADD", "&Add");
        window_.add(ControlKind::Button, "?DELETE", "&Delete");
        control("?VALUE").bind(framework::bind(value_));
        rows_ = std::make_unique<QueueList>(*this, "?LIST1");
    }

    int init() override {
        take_request();
        load();
        return SiblingWindow::init();
    }

    int take_accepted() override {
        if (field() == window_.number("?ADD")) {
            add();
        } else if (field() == window_.number("?DELETE")) {
            remove();
        } else {
            return SiblingWindow::take_accepted();
        }
        return Benign;
    }

  private:
    void load() {
        rows_->clear();
        ids_.clear();
        auto& list = Access_DROPLIST();
        DPL = DROPLISTRecord{};
        DPL.FIELDNAME = field_;
        list.Set(DPL_KEYFIELDVALUE, DPL_KEYFIELDVALUE);
        while (list.Next() == data::Level::Benign && DPL.FIELDNAME == field_) {
            rows_->add({{Value(DPL.STRINGVAL.clip())}, {}});
            ids_.push_back(DPL.RECORDID);
        }
        rows_->select(rows_->size() ? 1 : 0);
    }

    void add() {
        window_.update();
        const std::string value = clip(value_);
        if (value.empty()) return;
        DPL.FIELDNAME = field_;
        DPL.STRINGVAL = value;
        if (Access_DROPLIST().TryFetch(DPL_KEYFIELDVALUE) == data::Level::Benign) {
            message("\"" + value + "\" is already in the list.", "Duplicate Value", Icon::Exclamation);
            return;
        }
        auto& list = Access_DROPLIST();
        if (list.PrimeRecord() != data::Level::Benign) return;
        DPL.FIELDNAME = field_;
        DPL.STRINGVAL = value;
        if (list.TryInsert() != data::Level::Benign) {
            message(data::warning_error_text() + " Inserting DropList", "Error", Icon::Exclamation);
            return;
        }
        value_.clear();
        load();
    }

    void remove() {
        const int row = rows_->selected();
        if (row < 1 || !confirm_delete()) return;
        DPL.RECORDID = ids_[static_cast<std::size_t>(row - 1)];
        auto& list = Access_DROPLIST();
        if (list.TryFetch(DPL_KEYRECORDID) != data::Level::Benign ||
            data::relate(list).Delete() != data::Level::Benign)
            message(data::warning_error_text() + " Deleting DropList", "Error", Icon::Exclamation);
        load();
    }

    std::string field_;
    std::string value_;
    std::vector<std::uint32_t> ids_;
    std::unique_ptr<QueueList> rows_;
};

}  // namespace

void register_update_drop_list() {
    ProcedureTable::instance().add(
        {"UPDATEDROPLIST", ProcedureKind::Window, "", &run_stand_in<UpdateDropList>});
}

}  // namespace qal::siblings
