// Companies written before the order numbers were unique hold rows that share one (new rows were
// stored with 0): when such a company is opened, they are numbered once in their present order,
// so that the unique keys can be made.
#include "employees/OrderNumbers.h"
#include "platform/data/database.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"

namespace qal::employees {
namespace {

[[maybe_unused]] const bool registered = [] {
    data::register_key_repair(PREmpD_file, [] { return RenumberWholeFile(kDeductionOrder); });
    data::register_key_repair(PREmpS_file, [] { return RenumberWholeFile(kStateOrder); });
    return true;
}();

}  // namespace
}  // namespace qal::employees
