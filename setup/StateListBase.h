#pragma once
// The lists of states and provinces: rows of PRState limited to US states or to provinces, Add,
// Change and Delete through the state or province form, a picker when opened to select, and a
// delete refused while employees are taxed in the state.
#include <string>

#include "setup/SetupList.h"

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

class StateListBase : public SetupList {
  public:
    explicit StateListBase(const StateListLayout& layout);
    int take_accepted() override;

  private:
    bool delete_refused() override;
    std::string delete_log_action() override;
    StateListLayout layout_;
};

}  // namespace qal::setup
