#include "platform/data/lock_holder.h"

namespace qal::data {

namespace {
thread_local std::string holder_text;
}  // namespace

void set_lock_holder_text(std::string text) {
    holder_text = std::move(text);
}

const std::string& lock_holder_text() {
    return holder_text;
}

}  // namespace qal::data
