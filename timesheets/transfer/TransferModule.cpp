#include "timesheets/transfer/TransferModule.h"

namespace qal::transfer {

TransferModuleState& TransferModule() {
    thread_local TransferModuleState state;
    return state;
}

void ResetTransferModule() {
    TransferModule() = TransferModuleState{};
}

void AddImportError(std::uint32_t record, std::string_view text) {
    ErrQueRow row;
    row.EQRECORD = record;
    row.EQDESCRIPTION = text;
    TransferModule().ErrQue.push_back(std::move(row));
}

}  // namespace qal::transfer
