#pragma once
// The set-up's pickers: a list with Select, Send To and Close, Send To off while the list is empty.
#include <memory>
#include <span>
#include <string>

#include "platform/framework/browse_list.h"
#include "platform/framework/window_manager.h"

namespace qal::setup {

class FilePicker : public framework::WindowManager {
  protected:
    // The window's controls hold "?SENDTO" and "?CLOSE".
    FilePicker(std::string procedure, std::string label, const char* title,
               std::span<const framework::ControlSpec> controls);
    // Takes the list, once made, with the rows it reads when it does not own them: its Select
    // button, green bar and Send To (under the window's title, default file send_to_name), and the
    // window's Close.
    framework::BrowseList& set_list(std::unique_ptr<framework::BrowseList> list, const char* select,
                                    const char* send_to_name, std::unique_ptr<framework::RowSource> rows = {});

  private:
    std::unique_ptr<framework::RowSource> rows_;  // outlives the list reading it
    std::unique_ptr<framework::BrowseList> list_;
};

}  // namespace qal::setup
