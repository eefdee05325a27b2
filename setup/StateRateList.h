#pragma once
// The read-only lists of the rate rows of every state (workers comp, general liability).
#include <memory>

#include "platform/framework/browse_list.h"
#include "platform/framework/window_manager.h"

namespace qal::setup {

struct RateListLayout {
    const char* procedure;
    const char* label;
    const char* title;
    const char* order_key;  // also the locator's order
    const char* prefix;     // "PRSW"
    const char* class_field;
    const char* code_field;
    const char* class_heading;
    const char* code_heading;
    int widths[5];
    const char* send_to_title;  // handed with the rows by "Send List Contents To..."
    const char* send_to_name;   // its default file under APPDATAFOLDER\Dornvale
};

class StateRateList : public framework::WindowManager {
  public:
    StateRateList(const RateListLayout& layout, data::FileManager& file, const data::Key& key);

  private:
    std::unique_ptr<framework::BrowseList> list_;
};

}  // namespace qal::setup
