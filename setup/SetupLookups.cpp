#include "setup/SetupLookups.h"

#include "platform/data/records/GLMaster.h"

namespace qal::setup {

bool AccountExists(const std::string& account) {
    GLM.Account = account;
    return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
}

}  // namespace qal::setup
