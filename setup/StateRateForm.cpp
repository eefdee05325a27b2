#include "setup/StateRateForm.h"

#include "core/AccessRights.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRState.h"
#include "platform/framework/globals.h"
#include "platform/runtime/text.h"

namespace qal::setup {

using namespace qal::framework;

StateRateForm::StateRateForm(const RateFormLayout& layout, data::FileManager& file)
    : SetupForm(layout.procedure, layout.label, file), layout_(layout) {}

int StateRateForm::init() {
    add_lookup({.entry = layout_.class_control,
                .find = [this](const Value& v) { return find_class(v.as_text()); },
                .picker = layout_.picker,
                .picked = [this] { return Value(picked_class()); },
                .button = "?CALLLOOKUP",
                .position = [this](const Value& v) { set_picker_class(clip(v.as_text())); },
                .after = [this] { look_up_description(); }});
    control("?STATECODEPROMPT").bind(bind(state_code_prompt_));
    confirm_cancel = GLO.CONFIRMCANCEL != 0;
    const int rc = SetupForm::init();
    if (request == DeleteRecord) return rc;
    window_.title = request == InsertRecord   ? layout_.insert_title
                    : request == ChangeRecord ? layout_.change_title
                                              : "View Record";
    set_help_topic(
        "html/"
        "SU_PR_Tax_Tables.htm#su_workers_comp_tab_insert_or_change_a_workers_comp_or_liability_rate_screen");
    const bool hide = no_employee_account();
    control(layout_.employee_control).hidden = hide;
    control(std::string(layout_.employee_control) + ":PROMPT").hidden = hide;
    const char* picture = per_hour() ? "@n$-10.5b" : "@n10.5~%~b";
    control(layout_.employer_control).picture = picture;
    control(layout_.employee_control).picture = picture;
    state_code_prompt_ = cut(PRS.StateName.clip() + " Code", 30);
    look_up_description();
    return rc;
}

void StateRateForm::look_up_description() {
    const std::string code = clip(primary().get(layout_.class_field).value_or(Value()).as_text());
    description_.clear();
    if (!code.empty() && find_class(code)) description_ = class_description();
    window_.display();
}

int StateRateForm::take_accepted() {
    const int f = field();
    if (f == window_.number("?OK")) {
        // the refusal comes first, in a view as well
        if (core::RefuseSetupReadOnly()) return Notify;
        window_.update();
    }
    return SetupForm::take_accepted();
}

}  // namespace qal::setup
