#pragma once
// A fresh company with one employee in the PREmp buffer, the pickers and forms of other parts of
// the module answered by the script, and helpers that write and read the employee's rows.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "employees/EmployeeFormValues.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/procedures.h"
#include "testing/module/fresh_company.h"

namespace qal::employees::testing {

using framework::WindowDriver;
using namespace qal::framework;

// A window of another part of the module or the suite: the script puts the chosen row in its
// buffer and presses "?SELECT" (completed) or "?CLOSE" (cancelled).
class StandInWindow final : public WindowManager {
  public:
    explicit StandInWindow(std::string name) : WindowManager(std::move(name)) {
        window_.title = procedure();
        window_.add(ControlKind::Button, "?SELECT", "&Select");
        window_.add(ControlKind::Button, "?CLOSE", "Close");
    }
    int take_accepted() override {
        if (field() == window_.number("?SELECT")) close(RequestCompleted);
        if (field() == window_.number("?CLOSE")) close(RequestCancelled);
        return WindowManager::take_accepted();
    }
};

template <const char* Name>
Value RunStandIn(std::span<const Value>) {
    StandInWindow w(Name);
    global_response() = w.run();
    return Value(global_response());
}

inline constexpr char kBrowsePRDed[] = "BrowsePRDed";
inline constexpr char kVendor[] = "BROWSEAPVENDOR";
inline constexpr char kBatchPR[] = "SelectAPBatchPR";
inline constexpr char kBatchGL[] = "SELECTAPBATCH";
inline constexpr char kPriorD[] = "UpdatePRPriorD";
inline constexpr char kPriorS[] = "UpdatePRPriorS";
inline constexpr char kPriorL[] = "UpdatePRPriorL";
inline constexpr char kState[] = "BrowsePRState";
inline constexpr char kLocal[] = "BrowsePRLocal";
inline constexpr char kCraft[] = "BrowsePRBCraft";

inline void RegisterStandIns() {
    auto& t = ProcedureTable::instance();
    t.add({kBrowsePRDed, ProcedureKind::Picker, "", &RunStandIn<kBrowsePRDed>});
    t.add({kVendor, ProcedureKind::Picker, "", &RunStandIn<kVendor>});
    t.add({kBatchPR, ProcedureKind::Picker, "", &RunStandIn<kBatchPR>});
    t.add({kBatchGL, ProcedureKind::Picker, "", &RunStandIn<kBatchGL>});
    t.add({kPriorD, ProcedureKind::Form, "", &RunStandIn<kPriorD>});
    t.add({kPriorS, ProcedureKind::Form, "", &RunStandIn<kPriorS>});
    t.add({kPriorL, ProcedureKind::Form, "", &RunStandIn<kPriorL>});
    t.add({kState, ProcedureKind::Picker, "", &RunStandIn<kState>});
    t.add({kLocal, ProcedureKind::Picker, "", &RunStandIn<kLocal>});
    t.add({kCraft, ProcedureKind::Picker, "", &RunStandIn<kCraft>});
}

class EmployeeTest : public qal::testing::ModuleTest {
  protected:
    EmployeeTest() {
        RegisterStandIns();
        GLO = SuiteSettings{};
        PRREADONLY = 0;
        CurrentFiscalYear = 0;
        CurrentFiscalMonth = 0;
        DeductionsChanged = false;
        BankList.clear();
        add_employee(7, "Ada Lovelace");
    }
    ~EmployeeTest() override {
        PRREADONLY = 0;
        GLO = SuiteSettings{};
        JOBFIELD = "";
        ReportFilter = "";
        COUNTRY.clear();
        CurrentFiscalYear = 0;
        CurrentFiscalMonth = 0;
    }

    // Writes the employee and leaves it in the PREmp buffer.
    static void add_employee(std::uint32_t id, const std::string& name) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.FullName = name;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    static std::uint32_t add_account(std::uint32_t employee, const std::string& bank,
                                     const std::string& routing, const std::string& account,
                                     const std::string& type = "C") {
        auto& f = Access_PRDDep();
        EXPECT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRDD.EMPLOYEEID = employee;
        PRDD.BankName = bank;
        PRDD.Routing = routing;
        PRDD.Account = account;
        PRDD.TYPE = type;
        EXPECT_EQ(f.TryInsert(), data::Level::Benign);
        return PRDD.RECORDID;
    }
    // "bank/routing/account/type" of the employee's accounts in file order.
    static std::vector<std::string> accounts(std::uint32_t employee) {
        std::vector<std::string> out;
        auto& f = Access_PRDDep();
        f.Set();
        while (f.Next() == data::Level::Benign)
            if (PRDD.EMPLOYEEID == employee)
                out.push_back(PRDD.BankName.clip() + "/" + PRDD.Routing.clip() + "/" + PRDD.Account.clip() +
                              "/" + PRDD.TYPE.clip());
        return out;
    }
    // Loads the row the form edits into its buffer.
    static bool load_account(std::uint32_t record_id) {
        PRDD = PRDDepRecord{};
        PRDD.RECORDID = record_id;
        return Access_PRDDep().TryFetch(PRDD_KEYRECORDID) == data::Level::Benign;
    }
};

}  // namespace qal::employees::testing
