#pragma once
// The employees who carry a deduction, shown before its deletion is refused. EmpQ exists once
// per process: the caller fills it and opens DisplayEmpQ immediately, on the same thread.
#include <cstdint>

#include "platform/runtime/queue.h"
#include "platform/runtime/text.h"

namespace qal::setup {

struct EmpQRow {
    std::uint32_t EmployeeID = 0;
    long IdFg = -1, IdBg = -1, IdSelFg = -1, IdSelBg = -1;
    FixedString<50> Name;
    long NameFg = -1, NameBg = -1, NameSelFg = -1, NameSelBg = -1;
};

inline Queue<EmpQRow> EmpQ;

// Empties EmpQ and fills it with the employee deduction rows of the deduction number, sorted by
// employee id, odd rows on the green-bar colour; true when there is any.
bool FillEmpQ(std::uint16_t deduction);

}  // namespace qal::setup
