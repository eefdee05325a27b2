#include "employees/EmployeeImages.h"

#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/records/Images.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/procedures.h"

namespace qal::employees {
namespace {

// Row positions first: removing rows while walking the key would move the walk.
std::vector<std::int64_t> owned_rows(const char* type, std::uint32_t employee) {
    std::vector<std::int64_t> rows;
    auto& images = Access_Images();
    IMG = ImagesRecord{};
    IMG.Type = type;
    IMG.NUMERICID = employee;
    images.Set(IMG_KEYTYPENUMERICID, IMG_KEYTYPENUMERICID);
    while (images.Next() == data::Level::Benign) {
        if (!(IMG.Type == type) || IMG.NUMERICID != employee) break;
        rows.push_back(images.Position());
    }
    return rows;
}

}  // namespace

int RemoveEmployeeImages(std::uint32_t employee) {
    int removed = 0;
    auto& images = Access_Images();
    for (const char* type : {"PREmp", "Employee"}) {
        for (const auto row : owned_rows(type, employee)) {
            if (images.Reget(row) != data::Level::Benign) continue;
            if (ProcedureTable::instance().find("REMOVEIMAGEFILE"))
                (void)ProcedureTable::instance().call("REMOVEIMAGEFILE");
            if (images.Reget(row) != data::Level::Benign) continue;
            if (data::relate(images).Delete() == data::Level::Benign) ++removed;
        }
    }
    return removed;
}

}  // namespace qal::employees
