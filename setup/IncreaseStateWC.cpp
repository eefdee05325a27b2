// Every workers-comp rate of the state in the PRState buffer raised or lowered by a percentage.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "setup/StateRateIncrease.h"

namespace qal::setup {
namespace {
constexpr RateIncreaseLayout kLayout{"IncreaseStateWC", "P501$WINDOW", "Modify Workers Comp Rates",
                                     "WC Craft", "PRStWC"};
}  // namespace

class IncreaseStateWC final : public StateRateIncrease {
  public:
    IncreaseStateWC() : StateRateIncrease(kLayout, Access_PRStWC()) {}

  protected:
    std::vector<RateRow> read_rows() override {
        std::vector<RateRow> out;
        const std::string state = PRS.StateID.str();
        auto& file = Access_PRStWC();
        PRSW = PRStWCRecord{};
        PRSW.STATEID = state;
        file.Set(PRSW_KEYSTATEID, PRSW_KEYSTATEID);
        while (file.Next() == data::Level::Benign && PRSW.STATEID == state)
            out.push_back({PRSW.WCID.str(), PRSW.EMPLOYERRATE, 0, PRSW.EMPLOYEERATE, 0});
        return out;
    }
    bool write_row(const std::string& code, double employer, double employee) override {
        PRSW.STATEID = PRS.StateID.str();
        PRSW.WCID = code;
        if (Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID) != data::Level::Benign) return false;
        PRSW.EMPLOYERRATE = employer;
        PRSW.EMPLOYEERATE = employee;
        return Access_PRStWC().TryUpdate() == data::Level::Benign;
    }
};

QALPR_WINDOW(IncreaseStateWC, Window);

}  // namespace qal::setup
