#pragma once
// The forms of the state set-up (state, province, locality, withholding table): a record whose
// deletes follow the file's relations, F10 for OK and Insert for the Add button the form names.
#include <initializer_list>
#include <string>

#include "platform/framework/update_form.h"
#include "setup/StateSetupBase.h"

namespace qal::setup {

class StateSetupForm : public framework::UpdateForm {
  public:
    void set_alerts() override;
    int take_window_event() override;

  protected:
    StateSetupForm(std::string procedure, std::string label, data::FileManager& file);

    // Insert or Alt+I pressed: the form posts its Add button when that may be pressed.
    virtual void take_insert_key() {}
    // A delete the calling list has guarded and confirmed: no window and no second question.
    int remove_without_window();

    RelatedRecord record_;
};

// Radios with the values given, in control order under the option.
void SetRadioValues(framework::Window& w, const char* option, std::initializer_list<Value> values);

}  // namespace qal::setup
