#include "reports/listings/commission/CommissionDefinition.h"

#include <vector>

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/MemLimit.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/transaction.h"
#include "platform/framework/form_record.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::reports::listings::commission {

bool is_profit_share_definition() {
    return !text_equal(PRLIM.Report.clip(), kCommissionReport);
}

const core::ReportFamily& family_of_definition() {
    return is_profit_share_definition() ? kProfitShareFamily : kCommissionFamily;
}

std::string_view report_of_definition() {
    if (is_profit_share_definition()) return kPrintProfitShareReport;
    return PRLIM.REPORTTYPE.view().substr(0, 1) == "P" ? kPrintEmployeeProfitReport : kPrintCommissionReport;
}

bool delete_profit_share_details(std::uint32_t limit_id, data::UnitOfWork& work) {
    auto& f = Access_JCLimits();
    const JCLimitsRecord saved = JCL;
    // The ids first: deleting while reading the key would move the rows still ahead.
    std::vector<std::uint32_t> ids;
    f.Clear();
    JCL.Report = kProfitShareDetail;
    f.Set(JCL_KEYREPORT, JCL_KEYREPORT);
    while (f.Next() == data::Level::Benign && text_equal(JCL.Report.clip(), kProfitShareDetail))
        if (JCL.BillingType == static_cast<std::int32_t>(limit_id)) ids.push_back(JCL.LIMITID);
    for (std::uint32_t id : ids) {
        f.Clear();
        JCL.LIMITID = id;
        if (f.TryFetch(JCL_KEYLIMITID) != data::Level::Benign) continue;
        if (work.Delete(f) != data::Level::Benign) {
            data::ShowFailure(data::error() + " Deleting JCLimits");
            JCL = saved;
            return false;
        }
    }
    JCL = saved;
    return true;
}

framework::SaveOutcome remove_with_profit_share_details(framework::FormRecord&) {
    const std::uint32_t id = PRLIM.LimitID;
    data::UnitOfWork work(data::UnitOfWork::Quiet{},
                          {&Access_PRLimits(), &Access_LimList(), &Access_MemLimit(), &Access_JCLimits()});
    if (!work) return {framework::SaveResult::Error, data::error()};
    const PRLimitsRecord kept = PRLIM;
    if (!delete_profit_share_details(id, work)) return {framework::SaveResult::Error, data::error()};
    PRLIM = kept;
    if (work.Track(Relate_PRLimits().Delete()) != data::Level::Benign)
        return {framework::SaveResult::Error, data::error()};
    if (work.Commit() != data::Level::Benign) return {framework::SaveResult::Error, data::error()};
    return {};
}

}  // namespace qal::reports::listings::commission
