#include "platform/siblings/sibling_picker.h"

#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/sort_order.h"

namespace qal::siblings {

SiblingPicker::SiblingPicker(std::string procedure, std::string title, data::FileManager& file,
                             const data::Key& key, std::span<const PickerColumn> columns)
    : WindowManager(std::move(procedure)), file_(file) {
    window_.title = std::move(title);
    window_.add(framework::ControlKind::List, "?BROWSE:1");
    window_.add(framework::ControlKind::Button, "?SELECT", "&Select");
    window_.add(framework::ControlKind::Button, "?CLOSE", "Close");
    auto& c = control("?BROWSE:1");
    for (const auto& col : columns) c.columns.push_back({.heading = col.heading, .picture = col.picture});
    list_ = std::make_unique<framework::BrowseList>(*this, "?BROWSE:1", file, key);
    for (const auto& col : columns) list_->add_field(col.field);
    list_->set_select_control("?SELECT");
    set_close_control("?CLOSE");
}

int SiblingPicker::init() {
    (void)data::relate(file_).Open();
    return WindowManager::init();
}

int SiblingPicker::kill() {
    (void)data::relate(file_).Close();
    return WindowManager::kill();
}

}  // namespace qal::siblings
