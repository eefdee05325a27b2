#pragma once
// A data record kept compactly: as the cells of the fields that differ from another record of its
// file (the one before it, or a blank one), as the database stores them. Read back, it is the
// record as a read of its row makes it.
#include "platform/data/field_table.h"
#include "platform/runtime/spill_records.h"

namespace qal::posting {

void put_record(const data::FileDef& file, const void* record, const void* before, SpillWriter& out);
void get_record(const data::FileDef& file, void* record, const void* before, SpillReader& in);

}  // namespace qal::posting
