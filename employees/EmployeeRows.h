#pragma once
// Reading the rows of one employee: walking them through a key, and reading other rows of a file
// while a window edits one (the buffer and the current row are put back when the reading ends).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/file_manager.h"
#include "platform/framework/binding.h"

namespace qal::employees {

// Positions `file` on `key` from the buffer's key values and calls body() for each row while
// same() holds (same() sees the row just read). The buffer holds each row in turn.
template <class Same, class Body>
void each_row(data::FileManager& file, data::Key key, Same same, Body body) {
    file.Set(key, key);
    while (file.Next() == data::Level::Benign && same()) body();
}

class KeptRecord {
  public:
    explicit KeptRecord(data::FileManager& file);
    ~KeptRecord();
    KeptRecord(const KeptRecord&) = delete;
    KeptRecord& operator=(const KeptRecord&) = delete;

  private:
    data::FileManager& file_;
    data::RecordImage image_;
    std::int64_t row_;
};

// A control bound to a field of a file's record buffer ("FedExempt"): windows that edit the
// employee's own fields change the PREmp buffer, which the employee form saves.
std::unique_ptr<framework::Binding> bind_buffer_field(data::FileManager& file, std::string field);

}  // namespace qal::employees
