#include "testing/data/fresh_database.h"

#include <stdexcept>

#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "testing/temp_folder.h"

namespace qal::testing {
namespace {

namespace fs = std::filesystem;

// Creating a company's hundred-odd files, each in a synced transaction of its own, costs more than
// most tests do; the template is made once, closed so that its file holds everything, and copied.
class TemplateCompany {
  public:
    TemplateCompany() {
        const data::Outcome o = data::open_company(folder_.path().string());
        if (!o.ok()) throw std::runtime_error("the template company cannot be made: " + o.driver_message);
        data::close_thread_connection();
    }
    fs::path database() const { return folder_ / data::kDatabaseFileName; }

  private:
    TempFolder folder_;
};

const TemplateCompany& template_company() {
    static const TemplateCompany company;
    return company;
}

}  // namespace

bool copy_fresh_database(const fs::path& folder) {
    std::error_code ec;
    return fs::copy_file(template_company().database(), folder / data::kDatabaseFileName, ec) && !ec;
}

data::Outcome open_fresh_company(const fs::path& folder) {
    if (!copy_fresh_database(folder)) {
        data::Outcome o;
        o.code = data::kFileNotFound;
        o.driver_message = "the template company cannot be copied to " + folder.string();
        return o;
    }
    return data::open_company(folder.string());
}

}  // namespace qal::testing
