#pragma once
// The employee list tests: a fresh company with user ADM signed in, a scripted session, the
// shared module's stand-ins, and an employee form answered by the test (the form itself is
// another window's business): each test says what the form does with the request it gets.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "employees/EMPDUPQ.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::employees::testing {

using framework::WindowDriver;

struct NewEmployee {
    std::uint32_t id = 0;
    const char* last = "";
    const char* first = "";
    std::uint8_t status = 1;
    std::int32_t ssn = 0;
    const char* middle = "";
    const char* preferred = "";
    const char* suffix = "";
    std::uint8_t executive = 0;
};

class EmployeeListFixture : public qal::testing::ModuleTest {
  protected:
    EmployeeListFixture() {
        GLO = SuiteSettings{};
        siblings::register_stand_ins();
        auto& table = ProcedureTable::instance();
        saved_form_ = table.find("UpdatePREmp");
        table.remove("UpdatePREmp");
        table.add({"UpdatePREmp", ProcedureKind::Form, "", &EmployeeListFixture::run_form});
        form() = [](int) { return static_cast<int>(framework::RequestCancelled); };
        requests().clear();
    }
    ~EmployeeListFixture() override {
        auto& table = ProcedureTable::instance();
        table.remove("UpdatePREmp");
        if (saved_form_) table.add(*saved_form_);
        form() = nullptr;
        PRREADONLY = 0;
        EXECPR = 0;
        GLO = SuiteSettings{};
        EMPDUPQ().clear();
    }

    // What the stand-in employee form does with a request; answers GLOBALRESPONSE.
    static std::function<int(int)>& form() {
        static std::function<int(int)> f;
        return f;
    }
    static std::vector<int>& requests() {
        static std::vector<int> r;
        return r;
    }
    static Value run_form(std::span<const Value>) {
        const int request = framework::global_request();
        requests().push_back(request);
        framework::global_response() = form() ? form()(request) : framework::RequestCancelled;
        return Value(framework::global_response());
    }
    // The form's own delete: the employee in the buffer goes.
    static int delete_in_form(int request) {
        if (request != framework::DeleteRecord) return framework::RequestCancelled;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign)
            return framework::RequestCancelled;
        return data::relate(Access_PREmp()).Delete() == data::Level::Benign ? framework::RequestCompleted
                                                                            : framework::RequestCancelled;
    }

    // The signed-in user's row.
    static void add_user(bool employee_access = true, bool confidential = true,
                         std::uint8_t email_method = 0) {
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        USR.EmployeeAccess = employee_access ? 1 : 0;
        USR.ViewConfidential = confidential ? 1 : 0;
        USR.EmailMethod = email_method;
        ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    }
    static void add_employee(const NewEmployee& e) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = e.id;
        PRE.LastName = e.last;
        PRE.FirstName = e.first;
        PRE.Middle = e.middle;
        PRE.PreferredName = e.preferred;
        PRE.Suffix = e.suffix;
        PRE.FullName = std::string(e.first) + " " + e.last;
        PRE.Status = e.status;
        PRE.SSN = e.ssn;
        PRE.Executive = e.executive;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    static bool employee(std::uint32_t id) {
        PRE.EmployeeID = id;
        return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
    }
    static std::vector<std::string> log_actions() {
        std::vector<std::string> out;
        Access_USERLOG().Set(USL_KEYLOGID);
        while (Access_USERLOG().Next() == data::Level::Benign) out.push_back(USL.Action.clip());
        return out;
    }
    // The "Employee Name" column of every row the list shows.
    static std::vector<std::string> names(WindowDriver& w) {
        std::vector<std::string> out;
        for (int r = 1; r <= w.rows("?BROWSE:1"); ++r) out.push_back(w.cell("?BROWSE:1", r, 2));
        return out;
    }

  private:
    std::optional<ProcedureEntry> saved_form_;
};

}  // namespace qal::employees::testing
