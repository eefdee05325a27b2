// Stands in for the suite's shared column-naming routine until that module is linked.
#include "paychecks/run/GETCOLUMNNAME.h"

#include <span>

#include "core/ProcedureRegistration.h"

namespace qal::paychecks {

namespace {

Value GetColumnNameEntry(std::span<const Value> args) {
    const auto n = args.empty() ? 0 : args[0].as_int();
    return Value(GETCOLUMNNAME(static_cast<std::uint8_t>(n & 0xFF)));
}

}  // namespace

std::string GETCOLUMNNAME(std::uint8_t position) {
    std::string name;
    for (unsigned n = position; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

QALPR_PROCEDURE(GETCOLUMNNAME, Function, "(BYTE)", &GetColumnNameEntry);

}  // namespace qal::paychecks
