#include "core/BuiltInPayTypes.h"

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PROther.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::core {

// Adds each built-in type that is missing, in the order of the table.
void EnsureBuiltInPayTypes() {
    auto& file = Access_PROther();
    (void)file.UseFile();
    std::array<bool, kBuiltInPayTypes.size()> present{};
    file.Set();
    while (file.Next() == data::Level::Benign)
        for (std::size_t i = 0; i < kBuiltInPayTypes.size(); ++i)
            if (PRO.Description.clip() == kBuiltInPayTypes[i].description &&
                (!kBuiltInPayTypes[i].tip || PRO.TIPTYPE == 1))
                present[i] = true;
    for (std::size_t i = 0; i < kBuiltInPayTypes.size(); ++i) {
        if (present[i]) continue;
        const auto& b = kBuiltInPayTypes[i];
        PRO = PROtherRecord{};
        if (file.TryPrimeAutoInc() != data::Level::Benign)
            data::ShowFailure(clip(data::error()) + " AutoIncrementing PROther");
        PRO.Description = b.description;
        PRO.TIMESHEETTYPE = b.timesheet_type;
        PRO.TIPTYPE = b.tip ? 1 : 0;
        if (b.exempt)
            for (auto flag :
                 {&PROtherRecord::EXEMPTFEDTAX, &PROtherRecord::EXEMPTSTATETAX,
                  &PROtherRecord::EXEMPTLOCALTAX, &PROtherRecord::EXEMPTSDI, &PROtherRecord::EXEMPTFUTA,
                  &PROtherRecord::EXEMPTSUTA, &PROtherRecord::EXEMPTWCOMP, &PROtherRecord::EXEMPTLIABILITY,
                  &PROtherRecord::EXEMPTSOCIALSECURITY, &PROtherRecord::EXEMPTMEDICARE})
                PRO.*flag = 1;
        if (file.TryInsert() != data::Level::Benign)
            data::ShowFailure(clip(data::error()) + " Inserting PROther");
    }
}

}  // namespace qal::core
