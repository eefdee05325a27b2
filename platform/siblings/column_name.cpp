#include "platform/siblings/column_name.h"

#include <span>

#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

Value get_column_name(std::span<const Value> args) {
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

void register_column_name() {
    ProcedureTable::instance().add({"GETCOLUMNNAME", ProcedureKind::Function, "(BYTE)", &get_column_name});
}

}  // namespace qal::siblings
