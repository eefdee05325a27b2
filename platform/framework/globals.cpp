#include "platform/framework/globals.h"

#include "platform/data/globals.h"

namespace qal::framework {

int& global_request() {
    return GLOBALREQUEST;
}

int& global_response() {
    return GLOBALRESPONSE;
}

}  // namespace qal::framework
