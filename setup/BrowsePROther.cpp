// The other pay types; also their picker. Every opening makes sure the five built-in types
// exist; the two basic ones cannot be deleted.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRPayItm.h"
#include "platform/framework/event.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {

constexpr std::array<SetupColumn, 1> columns{{
    {"PRO:Description", "Other Pay Description", 162, "@s40"},
}};

struct BuiltIn {
    const char* description;
    std::uint8_t timesheet_type;
    bool tip;
    bool exempt;
};
constexpr std::array<BuiltIn, 5> builtins{{
    {"Taxable Other Pay", 3, false, false},
    {"Non-Taxable Other Pay", 4, false, true},
    {"Social Security Withholding Adjustment", 3, false, false},
    {"Retained Tips", 3, true, false},
    {"Reported Tips", 3, true, false},
}};

bool basic(const std::string& description) {
    return description == "Taxable Other Pay" || description == "Non-Taxable Other Pay";
}

// A pay item that names the type holds its record id.
bool used_by_pay_items(std::uint32_t id) {
    auto& items = Access_PRPayItm();
    (void)items.UseFile();
    items.Set();
    while (items.Next() == data::Level::Benign)
        if (PRPI.PayType == id) return true;
    return false;
}

}  // namespace

// Adds each built-in type that is missing, in the order of the table.
void EnsureBuiltInPayTypes() {
    auto& file = Access_PROther();
    (void)file.UseFile();
    std::array<bool, builtins.size()> present{};
    file.Set();
    while (file.Next() == data::Level::Benign)
        for (std::size_t i = 0; i < builtins.size(); ++i)
            if (PRO.Description.clip() == builtins[i].description && (!builtins[i].tip || PRO.TIPTYPE == 1))
                present[i] = true;
    for (std::size_t i = 0; i < builtins.size(); ++i) {
        if (present[i]) continue;
        const auto& b = builtins[i];
        PRO = PROtherRecord{};
        if (file.TryPrimeAutoInc() != data::Level::Benign)
            message(clip(data::error()) + " AutoIncrementing PROther", "", Icon::None, BUTTON_OK);
        PRO.Description = b.description;
        PRO.TIMESHEETTYPE = b.timesheet_type;
        PRO.TIPTYPE = b.tip ? 1 : 0;
        if (b.exempt)
            for (auto flag :
                 {&PROtherRecord::EXEMPTFEDTAX, &PROtherRecord::EXEMPTSTATETAX,
                  &PROtherRecord::EXEMPTLOCALTAX, &PROtherRecord::EXEMPTSDI, &PROtherRecord::EXEMPTFUTA,
                  &PROtherRecord::EXEMPTSUTA, &PROtherRecord::EXEMPTWCOMP, &PROtherRecord::EXEMPTLIABILITY,
                  &PROtherRecord::EXEMPTSOCIALSECURITY, &PROtherRecord::EXEMPTMEDICARE})
                PRO.*flag = 1;
        if (file.TryInsert() != data::Level::Benign)
            message(clip(data::error()) + " Inserting PROther", "", Icon::None, BUTTON_OK);
    }
}

class BrowsePROther final : public SetupList {
  public:
    BrowsePROther()
        : SetupList("BrowsePROther", "P391$QUICKWINDOW", "Other Pay Types", Access_PROther(),
                             PRO_KEYDESCRIPTION, columns) {
        add_hidden("PRO:RECORDID");
        window_.add(framework::ControlKind::Button, "?TRAINING", "Play training video");
        set_help("?HELP", "html/SU_PR_Other_Pay_Types.htm");
        read_only = ReadOnlyFlag::Setup;
        log_area = "Setup Payroll Other Pay Types";
        form = "UpdatePROther";
        send_to_name = "Other Pay Types";
    }

    int init() override {
        EnsureBuiltInPayTypes();
        return SetupList::init();
    }

    int take_accepted() override {
        if (field() == window_.number("?TRAINING")) {
            (void)ProcedureTable::instance().call("PLAYTRAINING",
                                                  std::vector<Value>{Value(std::string("SUPR"))});
            return framework::Benign;
        }
        return SetupList::take_accepted();
    }

  private:
    bool delete_refused() override {
        const std::string description = PRO.Description.clip();
        bool refused = basic(description);
        // a built-in type comes back with a new id after a delete: one that pay items name keeps its row
        for (const auto& b : builtins)
            if (!refused && description == b.description && used_by_pay_items(PRO.RECORDID)) refused = true;
        if (!refused) return false;
        if (GLO.AUDIBLEBEEPS) beep();
        message("This Other Pay type cannot be deleted.", "Cannot Delete", Icon::Exclamation, BUTTON_OK);
        return true;
    }

    std::string delete_log_action() override { return "Deleted Other Pay Type: " + PRO.Description.clip(); }
};

QALPR_WINDOW(BrowsePROther, List);

}  // namespace qal::setup
