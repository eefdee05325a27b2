#pragma once
// The pick list shape shared by the ledger stand-ins: one list over a data file in one key's
// order, a Select button shown only when opened to select, and Close. A pick leaves the chosen
// row in the file's record buffer and answers completed; Close answers cancelled when opened to
// select.
#include <memory>
#include <span>
#include <string>

#include "platform/framework/browse_list.h"
#include "platform/framework/window_manager.h"

namespace qal::data {
class FileManager;
struct Key;
}  // namespace qal::data

namespace qal::siblings {

struct PickerColumn {
    const char* heading;
    const char* field;  // "GLM:Account"
    const char* picture;
};

class SiblingPicker : public framework::WindowManager {
  public:
    SiblingPicker(std::string procedure, std::string title, data::FileManager& file, const data::Key& key,
                  std::span<const PickerColumn> columns);
    int init() override;
    int kill() override;
    framework::BrowseList& list() { return *list_; }

  private:
    data::FileManager& file_;
    std::unique_ptr<framework::BrowseList> list_;
};

// Runs a window procedure as the procedure table calls it, answering GLOBALRESPONSE.
template <class W>
Value run_stand_in(std::span<const Value>);

}  // namespace qal::siblings

#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"

template <class W>
qal::Value qal::siblings::run_stand_in(std::span<const qal::Value>) {
    W w;
    framework::global_response() = w.run();
    return Value(framework::global_response());
}
