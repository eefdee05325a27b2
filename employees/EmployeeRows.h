#pragma once
// Walks the rows of one owner through a key whose leading parts the caller has set in the buffer.
#include "platform/data/file_manager.h"

namespace qal::employees {

// Positions `file` on `key` from the buffer's key values and calls body() for each row while
// same() holds (same() sees the row just read). The buffer holds each row in turn.
template <class Same, class Body>
void each_row(data::FileManager& file, data::Key key, Same same, Body body) {
    file.Set(key, key);
    while (file.Next() == data::Level::Benign && same()) body();
}

}  // namespace qal::employees
