#include "platform/data/read_snapshot.h"

#include "platform/data/backend.h"
#include "platform/data/database.h"

namespace qal::data {

ReadSnapshot::ReadSnapshot() {
    Backend* b = thread_backend();
    if (b && !b->in_transaction() && b->hold_snapshot()) held_ = b;
}

ReadSnapshot::~ReadSnapshot() {
    // The connection may have been closed inside the scope: release only the one still open.
    if (held_ && current_thread_backend() == held_) held_->release_snapshot();
}

}  // namespace qal::data
