// DISPLAYDATAMESSAGE: the wait message a long selection shows on a thread of its own. It stays
// until the caller raises CLOSEDATAMESSAGE; the caller owns the thread (starts it, raises the
// flag, joins it and puts the flag back for the next run).
#include <chrono>
#include <thread>

#include "platform/data/globals.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {

namespace {

Value display_data_message(std::span<const Value>) {
    while (CLOSEDATAMESSAGE.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Value();
}

}  // namespace

void register_display_data_message() {
    ProcedureTable::instance().add({"DISPLAYDATAMESSAGE", ProcedureKind::Process, "", &display_data_message});
}

}  // namespace qal::siblings
