#pragma once
// Reading other rows of a file while a window edits one: the buffer and the current row (the one
// Update and Delete act on) are put back when the reading ends.
#include <cstdint>

#include "platform/data/file_manager.h"

namespace qal::employees {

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

}  // namespace qal::employees
