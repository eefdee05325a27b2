#include "platform/framework/drag_drop.h"

#include "platform/framework/keys.h"

namespace qal::framework {

namespace {
thread_local int t_keys = 0;
thread_local std::vector<std::string> t_files;
}  // namespace

int key_state() {
    return t_keys;
}

KeyStateScope::KeyStateScope(int keys) : previous_(t_keys) {
    t_keys = keys & (key::Shift | key::Ctrl | key::Alt);
}

KeyStateScope::~KeyStateScope() {
    t_keys = previous_;
}

DropEffect drop_effect() {
    return (t_keys & key::Ctrl) ? DropEffect::Copy : DropEffect::Move;
}

const std::vector<std::string>& dropped_files() {
    return t_files;
}

DroppedFilesScope::DroppedFilesScope(std::vector<std::string> files) : previous_(std::move(t_files)) {
    t_files = std::move(files);
}

DroppedFilesScope::~DroppedFilesScope() {
    t_files = std::move(previous_);
}

}  // namespace qal::framework
