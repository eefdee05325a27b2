#pragma once
// The read-only lists of the rate rows of every state (workers comp, general liability).
#include <span>

#include "setup/SetupList.h"

namespace qal::setup {

struct RateListLayout {
    const char* procedure;
    const char* label;
    const char* title;
    std::span<const SetupColumn> columns;  // state, class, state code, employer and employee rates
    const char* record_id;                 // "PRSW:RECORDID"
    const char* send_to_title;             // handed with the rows by "Send List Contents To..."
    const char* send_to_name;              // its default file under APPDATAFOLDER\Dornvale
};

class StateRateList : public SetupList {
  public:
    // The rows in the order of key, found by the letters typed.
    StateRateList(const RateListLayout& layout, data::FileManager& file, const data::Key& key);
};

// A rate column of the lists: right-aligned under the group heading "Rates".
constexpr SetupColumn RateColumn(const char* field, const char* heading, int width) {
    return {.field = field,
            .heading = heading,
            .width = width,
            .picture = "@n9.3",
            .align = framework::Align::Right,
            .resizable = false,
            .group = "Rates"};
}

}  // namespace qal::setup
