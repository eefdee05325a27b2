// The benefit programs of the certified definition in the PRLimits buffer: the plans a TransXML
// payroll file names, kept as APLimits rows of "CertifiedReportBenefitProgram".
#include <memory>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/APLimits.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/sort_order.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "reports/compliance/certified/BenefitPrograms.h"

namespace qal::reports::compliance::certified {

class BrowseBenefitPrograms final : public framework::WindowManager {
  public:
    BrowseBenefitPrograms() : WindowManager("BrowseBenefitPrograms", "P168$QUICKWINDOW") {
        using framework::ControlKind;
        static constexpr framework::ControlSpec kProgramListControls[] = {
            {ControlKind::List, "?BROWSE:1"},
            {ControlKind::Button, "?INSERT", "&Add"},
            {ControlKind::Button, "?CHANGE", "&Change"},
            {ControlKind::Button, "?DELETE", "&Delete"},
            {ControlKind::Button, "?CLOSE", "&Close"},
            {ControlKind::Button, "?HELP", "&Help"},
        };
        window_.add_controls(kProgramListControls);
        window_.title = "Payroll Benefit Programs";
        control("?BROWSE:1").columns = {{"Name", 160}, {"Contact", 120}, {"Phone", 80}};
        preserve_position = true;
        press_on_key(framework::key::F10, "?CLOSE");
    }

    int init() override {
        take_request();
        owner_ = static_cast<std::int32_t>(PRLIM.LimitID);
        Access_APLimits().UseFile();
        rows_ = std::make_unique<framework::ViewSource>(Access_APLimits());
        list_ = std::make_unique<framework::BrowseList>(*this, "?BROWSE:1", *rows_);
        list_->add_sort_order(framework::SortOrder::by_key(Access_APLimits().KeyName(APL_KEYREPORT)));
        list_->add_fields({{"APL:LienCPFilename"}, {"APL:NameFrom"}, {"APL:NameTo"}});
        bind_name("LOC:Report", [] { return Value(std::string(kBenefitProgramReport)); });
        bind_name("LOC:Owner", [this] { return Value(static_cast<long long>(owner_)); });
        list_->add_range(1, "APL:REPORT", "LOC:Report");
        list_->set_filter("(APL:VendorFrom=LOC:Owner)");
        list_->set_green_bar(static_cast<long>(GLO.LISTBOXGREENBAR));
        if (request == framework::ViewRecord)
            for (const char* c : {"?INSERT", "?CHANGE", "?DELETE"}) control(c).disabled = true;
        list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
        list_->set_update_number(1);
        set_update(1, "UpdateBenefitProgram");
        set_close_control("?CLOSE");
        set_help("?HELP", "BrowseBenefitPrograms");
        return WindowManager::init();
    }

    // A read-only user may look at the programs, not add, change or delete them.
    int run(int number, int request) override {
        if (request != framework::ViewRecord && request != framework::SelectRecord &&
            core::RefusePayrollReadOnly())
            return framework::RequestCancelled;
        return WindowManager::run(number, request);
    }
    using WindowManager::run;

  private:
    std::int32_t owner_ = 0;
    std::unique_ptr<framework::ViewSource> rows_;
    std::unique_ptr<framework::BrowseList> list_;
};

QALPR_WINDOW(BrowseBenefitPrograms, List);

}  // namespace qal::reports::compliance::certified
