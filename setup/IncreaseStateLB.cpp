// Every general-liability rate of the state in the PRState buffer raised or lowered by a percentage.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRState.h"
#include "setup/StateRateIncrease.h"

namespace qal::setup {
namespace {
constexpr RateIncreaseLayout kLayout{"IncreaseStateLB", "P513$WINDOW", "Modify General Liability Rates",
                                     "Liab Craft", "PRStLiab"};
}  // namespace

class IncreaseStateLB final : public StateRateIncrease {
  public:
    IncreaseStateLB() : StateRateIncrease(kLayout, Access_PRStLiab()) {}

  protected:
    std::vector<RateRow> read_rows() override {
        std::vector<RateRow> out;
        const std::string state = PRS.StateID.str();
        auto& file = Access_PRStLiab();
        PRSL = PRStLiabRecord{};
        PRSL.STATEID = state;
        file.Set(PRSL_KEYSTATEID, PRSL_KEYSTATEID);
        while (file.Next() == data::Level::Benign && PRSL.STATEID == state)
            out.push_back({PRSL.LBID.str(), PRSL.EMPLOYERRATE, 0, PRSL.EMPLOYEERATE, 0});
        return out;
    }
    bool write_row(const std::string& code, double employer, double employee) override {
        PRSL.STATEID = PRS.StateID.str();
        PRSL.LBID = code;
        if (Access_PRStLiab().TryFetch(PRSL_KEYSTATELBID) != data::Level::Benign) return false;
        PRSL.EMPLOYERRATE = employer;
        PRSL.EMPLOYEERATE = employee;
        return Access_PRStLiab().TryUpdate() == data::Level::Benign;
    }
};

QALPR_WINDOW(IncreaseStateLB, Window);

}  // namespace qal::setup
