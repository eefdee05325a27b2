#pragma once
// Order numbers unique across a whole file (an employee's deductions PRED:PRIORITY, states
// PRES:SortID). A new row takes the number after the file's highest when it is added (the key
// numbers it); every later change goes through this one routine, which parks the moved row on a
// number above the highest first, so no two rows ever share a number.
#include <cstdint>
#include <vector>

#include "platform/data/file_manager.h"

namespace qal::employees {

struct OrderFile {
    data::FileManager& (*file)();
    data::Key by_record;        // the row's record-id key
    const char* highest_first;  // the order reading the highest number first
    const char* by_number;      // the order of the numbers, ties by record id
    std::uint32_t& (*record_id)();
    std::uint32_t& (*number)();
    const char* failure;  // shown after the file error: " Saving PREmpD"
};
extern const OrderFile kDeductionOrder;
extern const OrderFile kStateOrder;

struct NumberWrite {
    std::uint32_t record;
    std::uint32_t number;
};

// The move of one row: the moved row is parked above the file's highest number, the rows of
// `then` take their numbers in the order given, and the moved row takes `target`. One unit of
// work waiting a second; a failed write is shown with the file error and the failure text (with
// the step's number 1, 2, 3 ... when numbered) and undoes the whole move. The buffer is kept.
bool MoveOrderNumber(const OrderFile& f, std::uint32_t moved, const std::vector<NumberWrite>& then,
                     std::uint32_t target, bool numbered);

// Swaps the numbers of two rows (the moved one's number `number_a`, the other's `number_b`).
bool SwapOrderNumbers(const OrderFile& f, std::uint32_t moved, std::uint32_t number_a, std::uint32_t other,
                      std::uint32_t number_b, bool numbered);

// Gives every row of the file the numbers 1, 2, 3 ... in its present order (ties by record id),
// for rows written before the numbers were unique. Silent; false when a write failed.
bool RenumberWholeFile(const OrderFile& f);

}  // namespace qal::employees
