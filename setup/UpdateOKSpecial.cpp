// The Oklahoma additional-tax figures of the tax table in the PRTaxTbl buffer: edited in the
// buffer only, saved or dropped by the tax table form.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PROMPT3", "Use Standard Deduction Amount for which federal marital status?"},
    {K::Option, "?PRTT:FEDERALMARITALSTATUS", "Federal Marital Status"},
    {K::Radio, "?PRTT:FEDERALMARITALSTATUS:RADIO1", "Single", "?PRTT:FEDERALMARITALSTATUS"},
    {K::Radio, "?PRTT:FEDERALMARITALSTATUS:RADIO2", "Married", "?PRTT:FEDERALMARITALSTATUS"},
    {K::Prompt, "?PRTT:ADDTABLEMAXIMUM:PROMPT", "Tax Table Cutoff Amount"},
    {K::Entry, "?PRTT:ADDTABLEMAXIMUM", "", "", "@n-13.2"},
    {K::Prompt, "?PRTT:ADDPERCENTOVERMAX:PROMPT", "Percentage for Wages Over Cutoff"},
    {K::Entry, "?PRTT:ADDPERCENTOVERMAX", "", "", "@n7.2~%~"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?BUTTON2", "Help"},
};

}  // namespace

class UpdateOKSpecial final : public WindowManager {
  public:
    UpdateOKSpecial() : WindowManager("UpdateOKSpecial", "P379$WINDOW") {
        ok_on_f10 = false;
        window_.title = "Oklahoma Additional Tax";
        window_.add_controls(kControls);
        // a radio's text is its value, cut to the one-character field
        control("?PRTT:FEDERALMARITALSTATUS:RADIO1").radio_value = Value("S");
        control("?PRTT:FEDERALMARITALSTATUS:RADIO2").radio_value = Value("M");
        control("?PRTT:FEDERALMARITALSTATUS").bind(bind(PRTT.FEDERALMARITALSTATUS));
        control("?PRTT:ADDTABLEMAXIMUM").bind(bind(PRTT.ADDTABLEMAXIMUM));
        control("?PRTT:ADDPERCENTOVERMAX").bind(bind(PRTT.ADDPERCENTOVERMAX));
        control("?OK").default_button = true;
        set_help("?BUTTON2", "");
    }

    int take_accepted() override {
        if (field() == window_.number("?OK")) {
            if (core::RefuseSetupReadOnly()) return Notify;
            close(RequestCompleted);
            return Benign;
        }
        if (field() == window_.number("?BUTTON2")) {
            post(event::AlertKey, 0, key::F1);
            return Benign;
        }
        return WindowManager::take_accepted();
    }
};

QALPR_WINDOW(UpdateOKSpecial, Window);

}  // namespace qal::setup
