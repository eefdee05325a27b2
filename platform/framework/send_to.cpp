#include "platform/framework/send_to.h"

namespace qal::framework {

SendToWindowParameters& send_to_parameters() {
    thread_local SendToWindowParameters parameters;
    return parameters;
}

}  // namespace qal::framework
