#include "platform/framework/control.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace qal::framework {

Control::Control(int number, ControlKind kind, std::string name, std::string caption)
    : text(std::move(caption)), number_(number), kind_(kind), name_(qal::upper(name)) {}

bool Control::enterable() const {
    switch (kind_) {
        case ControlKind::Entry:
        case ControlKind::Text:
        case ControlKind::Combo:
        case ControlKind::Spin:
            return true;
        default:
            return false;
    }
}

bool Control::alerted(int key) const {
    return std::find(alerted_keys.begin(), alerted_keys.end(), key) != alerted_keys.end();
}

}  // namespace qal::framework
