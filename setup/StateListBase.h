#pragma once
// The lists of states and provinces: rows of PRState limited to US states or to provinces, Add,
// Change and Delete through the state or province form, a picker when opened to select, and a
// delete refused while employees are taxed in the state.
#include <memory>
#include <string>

#include "platform/framework/window_manager.h"
#include "setup/StateSetupBase.h"

namespace qal::setup {

struct StateListLayout {
    const char* procedure;
    const char* label;
    const char* title;
    const char* first_heading;  // "State", "Province", "ID"
    const char* form;           // "UpdatePRState", "UpdatePRProvince"
    bool provinces;             // lists only provinces, else only US states
    bool key_order;             // by state id, else as stored
    bool log_delete;            // writes "Deleted State ..." to the activity log
    bool training;              // has the training-video button
    const char* send_to_title;  // handed with the rows by "Send List Contents To..."
    const char* send_to_name;   // its default file under APPDATAFOLDER\Dornvale
};

class StateListBase : public framework::WindowManager {
  public:
    explicit StateListBase(const StateListLayout& layout);
    int take_accepted() override;
    void reset(bool force = false) override;

  private:
    bool guard_delete();
    StateListLayout layout_;
    std::unique_ptr<GuardedList> list_;
    std::string deleting_;
};

}  // namespace qal::setup
