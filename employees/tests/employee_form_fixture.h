#pragma once
// The employee form opened whole through the scripted session: a fresh company with user ADM
// signed in, the suite's stand-ins, and helpers that store an employee and open the form on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "employees/UpdatePREmp.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::employees::testing {

using framework::WindowDriver;

class EmpFormFixture : public qal::testing::ModuleTest {
  protected:
    EmpFormFixture() {
        GLO = SuiteSettings{};
        PRREADONLY = 0;
        siblings::register_stand_ins();
    }
    ~EmpFormFixture() override {
        GLO = SuiteSettings{};
        PRREADONLY = 0;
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
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    // Reads the stored employee into the buffer.
    static bool fetch_employee(std::uint32_t id) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
    }
    // Opens the form on the employee with the request; the handler drives it.
    int open_form(int request, framework::ScriptedSession::Handler handler);
};

inline int EmpFormFixture::open_form(int request, framework::ScriptedSession::Handler handler) {
    session.next_window("UpdatePREmp", std::move(handler));
    return open("UpdatePREmp", request);
}

}  // namespace qal::employees::testing
