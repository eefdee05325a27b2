#include "core/ShowExportErrors.h"

#include <string>

#include "core/W2ErrorQ.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"

namespace qal::core {

void ShowExportErrors() {
    message("File Export found " + std::to_string(W2ErrorQ::Records()) + " Error(s).", "NOTE...",
            Icon::Exclamation);
    (void)ProcedureTable::instance().call("BrowseW2Errors");
}

void SayExportHalted() {
    message(
        "Export Process was halted due to errors.  Please make the necessary corrections before "
        "reporting again.",
        "NOTE...", Icon::Exclamation);
}

}  // namespace qal::core
