// One bracket line of an Oregon withholding table, with how much federal tax may be deducted.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "setup/SetupForm.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PRTI:MINIMUM:PROMPT", "Wages greater than or equal to "},
    {K::Entry, "?PRTI:MINIMUM", "", "", "@n-11.0b"},
    {K::Prompt, "?PRTI:RATE:PROMPT", "Withholding rate"},
    {K::Entry, "?PRTI:RATE", "", "", "@n10.4~%~b"},
    {K::Option, "?FEDLIMITTYPE", "Amount of federal tax that can be deducted"},
    {K::Radio, "?FEDLIMITTYPE:RADIO1", "All federal tax can be deducted", "?FEDLIMITTYPE"},
    {K::Radio, "?FEDLIMITTYPE:RADIO2", "Specified amount", "?FEDLIMITTYPE", "", "?PRTI:AMOUNT"},
    {K::Radio, "?FEDLIMITTYPE:RADIO3", "No federal tax can be deducted", "?FEDLIMITTYPE"},
    {K::Entry, "?PRTI:AMOUNT", "", "", "@n-10.2b"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
};

constexpr FormField kFields[] = {
    {"?PRTI:MINIMUM", "PRTI:Minimum"},
    {"?PRTI:RATE", "PRTI:RATE"},
    {"?PRTI:AMOUNT", "PRTI:AMOUNT"},
};

const Decimal kAll = Decimal::from_text("10000");

}  // namespace

class UpdatePRTaxItm final : public SetupForm {
  public:
    UpdatePRTaxItm() : SetupForm("UpdatePRTaxItm", "P582$QUICKWINDOW", Access_PRTaxItm()) {
        window_.title = "Form PRTaxItm";
        window_.add_controls(kControls);
        bind_fields(kFields);
        control("?PRTI:MINIMUM").tip = "Minimum of Range";
        control("?PRTI:RATE").tip = "Tax Rate for Range";
        control("?FEDLIMITTYPE:RADIO1").radio_value = Value(0);
        control("?FEDLIMITTYPE:RADIO2").radio_value = Value(1);
        control("?FEDLIMITTYPE:RADIO3").radio_value = Value(2);
        control("?FEDLIMITTYPE").bind(bind(limit_type_));
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_recall_key(key::CtrlH);
        set_help_topic("UpdatPRTaxItm");
        confirm_cancel = true;
    }

    // a new line is a bracket of the calling table
    void prime_fields() override {
        PRTI.TableID = PRTT.TABLEID;
        PRTI.Type = 0;
    }

    int init() override {
        const int rc = SetupForm::init();
        if (request == DeleteRecord) return rc;
        window_.title = request == InsertRecord   ? "Inserting a Line Item"
                        : request == ChangeRecord ? "Changing a Line Item"
                                                  : "Viewing a Line Item";
        limit_type_ = PRTI.AMOUNT == kAll ? 0 : (PRTI.AMOUNT.is_zero() ? 2 : 1);
        window_.display();
        return rc;
    }

    int take_accepted() override {
        if (field() == window_.number("?OK") && request != ViewRecord) {
            if (core::RefuseSetupReadOnly()) return Notify;
            window_.update();
            if (limit_type_ == 0) PRTI.AMOUNT = kAll;
            if (limit_type_ == 2) PRTI.AMOUNT = Decimal(0);
        }
        return SetupForm::take_accepted();
    }

  private:
    std::uint8_t limit_type_ = 0;
};

QALPR_WINDOW(UpdatePRTaxItm, Form);

}  // namespace qal::setup
