// The lists of saved union report definitions: one design, a row of the family table each.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "reports/compliance/union/UnionFamilies.h"

namespace qal::reports::compliance::unions {

namespace {

class UnionLimitsList final : public core::ReportLimitsList {
  public:
    explicit UnionLimitsList(const UnionFamily& f)
        : ReportLimitsList(std::string(f.list_procedure), f.definitions) {}
};

template <UnionFamilyId Id>
Value RunUnionLimitsList(std::span<const Value>) {
    UnionLimitsList window(union_family(Id));
    framework::global_response() = window.run();
    return Value(framework::global_response());
}

}  // namespace

QALPR_PROCEDURE(BrowsePRUnionReportLimits, List, "", &RunUnionLimitsList<UnionFamilyId::UnionReport>);
QALPR_PROCEDURE(BrowsePRWeeklyUnionReportLimits, List, "",
                &RunUnionLimitsList<UnionFamilyId::WeeklyUnionReport>);
QALPR_PROCEDURE(BrowsePRUnTransListLimits, List, "", &RunUnionLimitsList<UnionFamilyId::TransactionList>);
QALPR_PROCEDURE(BrowseFringeBenefitListingLimits, List, "",
                &RunUnionLimitsList<UnionFamilyId::FringeListing>);

}  // namespace qal::reports::compliance::unions
