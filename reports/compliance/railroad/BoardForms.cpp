#include "reports/compliance/railroad/BoardForms.h"

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "reports/compliance/railroad/RailroadDefinition.h"

namespace qal::reports::railroad {

int BoardFormReport::run() {
    if (prints_full_ssn() && !may_print_full_ssn()) {
        message(
            "This form prints employees' full Social Security numbers, as the Railroad Retirement Board "
            "requires.|Only a user allowed to view confidential information may print it.",
            "Confidential Information", Icon::Exclamation);
        framework::global_response() = framework::RequestCancelled;
        return framework::RequestCancelled;
    }
    return ReportRun::run();
}

void BoardFormReport::scan() {
    if (const std::string_view type = made_for(); !type.empty() && PRLIM.REPORTTYPE.clip() != type) {
        message("Report \"" + PRLIM.ReportTitle.clip() + "\" is not a definition of this form.",
                "Wrong Report Type", Icon::Exclamation);
        return;
    }
    print_form();
}

}  // namespace qal::reports::railroad
