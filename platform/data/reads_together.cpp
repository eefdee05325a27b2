#include "platform/data/reads_together.h"

#include "platform/data/backend.h"
#include "platform/data/database.h"

namespace qal::data {

ReadsTogether::ReadsTogether(std::string_view name) {
    Backend* b = thread_backend();
    if (b && !b->in_transaction() && b->begin_reads_together(name)) held_ = b;
}

ReadsTogether::~ReadsTogether() {
    // The connection may have been closed inside the scope: end only the one still open.
    if (held_ && current_thread_backend() == held_) held_->end_reads_together();
}

}  // namespace qal::data
