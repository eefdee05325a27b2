#include "setup/FilePicker.h"

#include "platform/data/globals.h"

namespace qal::setup {

using namespace qal::framework;

FilePicker::FilePicker(std::string procedure, std::string label, const char* title,
                       std::span<const ControlSpec> controls)
    : WindowManager(std::move(procedure), std::move(label)) {
    window_.title = title;
    window_.add_controls(controls);
    control("?SENDTO").tip = "Send List Contents To...";
}

BrowseList& FilePicker::set_list(std::unique_ptr<BrowseList> list, const char* select, const char* send_to_name,
                                 std::unique_ptr<RowSource> rows) {
    rows_ = std::move(rows);
    list_ = std::move(list);
    list_->set_select_control(select);
    list_->set_green_bar(GLO.LISTBOXGREENBAR);
    list_->set_send_to("?SENDTO", "", send_to_name);
    set_close_control("?CLOSE");
    return *list_;
}

}  // namespace qal::setup
