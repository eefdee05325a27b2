#include "setup/UpdatePRFedTaxItem.h"

#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/framework/keys.h"

namespace qal::setup {
namespace {

using K = framework::ControlKind;
using framework::ControlSpec;

constexpr ControlSpec kMinimumPrompt{K::Prompt, "?PRTI:MINIMUM:PROMPT", "Minimum"};
constexpr ControlSpec kMinimum{K::Entry, "?PRTI:MINIMUM", "", "", "@n-11.0"};
constexpr ControlSpec kRatePrompt{K::Prompt, "?PRTI:RATE:PROMPT", "Rate"};
constexpr ControlSpec kRate{K::Entry, "?PRTI:RATE", "", "", "@n8.2~%~"};
constexpr ControlSpec kOk{K::Button, "?OK", "&OK"};
constexpr ControlSpec kCancel{K::Button, "?CANCEL", "&Cancel"};

constexpr std::array<ControlSpec, 6> kItemControls{kMinimumPrompt, kMinimum, kRatePrompt,
                                                   kRate,          kOk,      kCancel};
constexpr std::array<ControlSpec, 6> kItem2Controls{kOk,      kCancel,     kMinimumPrompt,
                                                    kMinimum, kRatePrompt, kRate};

constexpr std::array<framework::FormField, 2> kFields{{
    {"?PRTI:MINIMUM", "PRTI:Minimum"},
    {"?PRTI:RATE", "PRTI:RATE"},
}};

const FedTaxItemForm::Layout kItemLayout{"UpdatePRFedTaxItem", "P986$QUICKWINDOW", kItemControls, "@n10.2"};
const FedTaxItemForm::Layout kItem2Layout{"UpdatePRFedTaxItem2", "P1001$QUICKWINDOW", kItem2Controls,
                                          nullptr};

}  // namespace

FedTaxItemForm::FedTaxItemForm(const Layout& layout)
    : UpdateForm(layout.procedure, Access_PRTaxItm(), layout.label), layout_(layout) {
    ok_on_f10 = false;
    window_.title = "Form PRTaxItm";
    window_.add_controls(layout.controls);
    bind_fields(kFields);
    control("?PRTI:MINIMUM").tip = "Minimum of Range";
    control("?PRTI:RATE").tip = "Tax Rate for Range";
    control("?OK").tip = "Accept data and close the window";
    control("?CANCEL").tip = "Cancel operation";
    set_ok("?OK");
    set_cancel("?CANCEL");
    set_recall_key(framework::key::CtrlH);
    set_help_topic("UpdatePRFedTaxItem");
    confirm_cancel = true;     // always, whatever the suite's setting
    preserve_position = true;  // restored whatever the suite's setting
}

int FedTaxItemForm::init() {
    (void)Relate_PRTaxItm().Open();
    table_id_ = PRTI.TableID;
    schedule_ = PRTI.SecondaryTable;
    pay_period_ = PRTI.PayPeriod.clip();
    const int rc = UpdateForm::init();
    switch (request) {
        case framework::InsertRecord:
            window_.title = "Record Will Be Added";
            break;
        case framework::ChangeRecord:
            window_.title = "Record Will Be Changed";
            break;
        default:
            window_.title = "View Record";
            break;
    }
    if (layout_.daily_minimum_picture && PRTI.PayPeriod == "Daily")
        control("?PRTI:MINIMUM").picture = layout_.daily_minimum_picture;
    window_.display();
    return rc;
}

int FedTaxItemForm::kill() {
    (void)Relate_PRTaxItm().Close();
    return UpdateForm::kill();
}

void FedTaxItemForm::prime_fields() {
    PRTI.Type = 0;
    PRTI.TableID = table_id_;
    PRTI.SecondaryTable = schedule_;
    PRTI.PayPeriod = pay_period_;
}

int FedTaxItemForm::take_accepted() {
    if (field() == window_.number("?OK") && request != framework::ViewRecord && core::RefuseSetupReadOnly())
        return framework::Notify;
    return UpdateForm::take_accepted();
}

UpdatePRFedTaxItem::UpdatePRFedTaxItem() : FedTaxItemForm(kItemLayout) {}
UpdatePRFedTaxItem2::UpdatePRFedTaxItem2() : FedTaxItemForm(kItem2Layout) {}

QALPR_WINDOW(UpdatePRFedTaxItem, Form);
QALPR_WINDOW(UpdatePRFedTaxItem2, Form);

}  // namespace qal::setup
