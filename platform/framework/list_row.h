#pragma once
// One row of a list's queue: the values of its fields (displayed columns first, then hidden
// ones), per-column colours, style and icon, the row's mark and its position in the view.
#include <vector>

#include "platform/framework/cell_look.h"
#include "platform/framework/row_source.h"
#include "platform/runtime/value.h"

namespace qal::framework {

struct ListRow {
    std::vector<Value> values;
    std::vector<CellLook> looks;  // one per displayed column
    RowId id = 0;
    bool mark = false;
    std::vector<Value> order;  // its values of the list's order, where it lies among the others
};

}  // namespace qal::framework
