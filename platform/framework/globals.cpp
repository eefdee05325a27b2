#include "platform/framework/globals.h"

#include "platform/data/globals.h"
#include "platform/runtime/procedures.h"

namespace qal::framework {

int& global_request() {
    return GLOBALREQUEST;
}

int& global_response() {
    return GLOBALRESPONSE;
}

Request default_request(ProcedureKind kind) {
    switch (kind) {
        case ProcedureKind::Form:
            return InsertRecord;
        case ProcedureKind::Picker:
            return SelectRecord;
        default:
            return NoRequest;
    }
}

}  // namespace qal::framework
