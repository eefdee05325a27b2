// GETFILEDATE and GETFILETIME of the data module: the date and the time a file named by its full
// path was last changed, 0 when they cannot be read.
#include <span>

#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

Value get_file_date(std::span<const Value> args) {
    const auto stamp = args.empty() ? std::nullopt : file_modified(args[0].as_text());
    return Value(static_cast<long long>(stamp ? stamp->date : 0));
}

Value get_file_time(std::span<const Value> args) {
    const auto stamp = args.empty() ? std::nullopt : file_modified(args[0].as_text());
    return Value(static_cast<long long>(stamp ? stamp->time : 0));
}

}  // namespace

void register_file_stamps() {
    ProcedureTable::instance().add({"GETFILEDATE", ProcedureKind::Function, "(STRING)", &get_file_date});
    ProcedureTable::instance().add({"GETFILETIME", ProcedureKind::Function, "(STRING)", &get_file_time});
}

}  // namespace qal::siblings
