#pragma once
// The employee form opened whole through the scripted session: a fresh company with user ADM
// signed in, the suite's stand-ins, and helpers that store an employee and open the form on it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "employees/EmployeeFormValues.h"
#include "employees/UpdatePREmp.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::employees::testing {

using framework::WindowDriver;

// Procedures the form calls by name, answered by recording stand-ins: each call leaves the name
// and GLOBALREQUEST in calls() and answers completed. The real procedures come back at the end.
class RecordedProcedures {
  public:
    struct Call {
        std::string name;
        int request;
        bool operator==(const Call&) const = default;
    };
    static constexpr std::array<const char*, 22> kNames = {
        "BrowsePRState",
        "BrowsePRLocal",
        "BROWSEGLMASTER",
        "BrowsePRWC",
        "BrowsePRLiab",
        "BrowsePRCert",
        "BrowsePRUnTabl",
        "BrowsePRShift",
        "BROWSEJCHEADER",
        "BROWSEJCCODE",
        "BrowsePRPayPak",
        "UpdatePREmployeeLocalTax",
        "UpdatePREmpHst",
        "UpdatePREmpDep",
        "UpdateDocuments",
        "UPDATENOTES",
        "UpdatePREmployeeDeduction",
        "UPDATEIMAGES",
        "UpdatePRPrior",
        "UpdatePREmployeeStateTax",
        "UpdatePREmpTrm",
        "UPDATEDROPLIST",
    };

    RecordedProcedures() {
        calls().clear();
        replace(std::make_index_sequence<kNames.size()>{});
    }
    ~RecordedProcedures() {
        auto& table = ProcedureTable::instance();
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            table.remove(kNames[i]);
            if (saved_[i]) table.add(*saved_[i]);
        }
        calls().clear();
    }
    RecordedProcedures(const RecordedProcedures&) = delete;
    RecordedProcedures& operator=(const RecordedProcedures&) = delete;

    static std::vector<Call>& calls() {
        static std::vector<Call> c;
        return c;
    }

  private:
    template <std::size_t I>
    static Value record(std::span<const Value>) {
        calls().push_back({kNames[I], framework::global_request()});
        framework::global_response() = framework::RequestCompleted;
        return Value(framework::global_response());
    }
    template <std::size_t... I>
    void replace(std::index_sequence<I...>) {
        auto& table = ProcedureTable::instance();
        ((saved_[I] = table.find(kNames[I]), table.remove(kNames[I]),
          table.add({kNames[I], ProcedureKind::Form, "", &record<I>})),
         ...);
    }
    std::array<std::optional<ProcedureEntry>, kNames.size()> saved_;
};

class EmpFormFixture : public qal::testing::ModuleTest {
  protected:
    EmpFormFixture() {
        reset_globals();
        siblings::register_stand_ins();
    }
    ~EmpFormFixture() override { reset_globals(); }

    static void reset_globals() {
        GLO = SuiteSettings{};
        PRREADONLY = 0;
        COUNTRY.clear();
        TRACKPREMIUM = 0;
        DECIMALVARIABLE = Decimal(0);
        CurrentFiscalYear = 0;
        CurrentFiscalMonth = 0;
    }

    // The signed-in user's row: pay data shown or not, and the tab-access text.
    static void add_user(bool pay_info = true, const char* tab_access = "") {
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        USR.EmployeeAccess = 1;
        USR.ShowPayInfo = pay_info ? 1 : 0;
        USR.EmployeeTabAccess = tab_access;
        ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    }
    // Stores an employee and leaves it in the buffer.
    static void store_employee(std::uint32_t id, const char* first, const char* last) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.FirstName = first;
        PRE.LastName = last;
        PRE.FullName = std::string(first) + " " + last;
        PRE.Status = 1;
        PRE.FICA = 1;
        PRE.PayType = "Hourly";
        PRE.PayPeriods = 52;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    // Reads the stored employee into the buffer.
    static bool fetch_employee(std::uint32_t id) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
    }
    // The form as the driver shows it.
    static UpdatePREmp& form_of(WindowDriver& w) { return dynamic_cast<UpdatePREmp&>(w.manager()); }

    // Opens the form on the employee in the buffer with the request; the handler drives it.
    int open_form(int request, framework::ScriptedSession::Handler handler) {
        session.next_window("UpdatePREmp", std::move(handler));
        return open("UpdatePREmp", request);
    }
};

}  // namespace qal::employees::testing
