#pragma once
// The time-off tests: a fresh company with user ADM signed in, a scripted session, the company's
// captions and small helpers that store employees, categories and plans.
#include <cstdint>
#include <string>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpTO.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "testing/module/fresh_company.h"

namespace qal::employees::testing {

using framework::WindowDriver;

class TimeOffTest : public qal::testing::ModuleTest {
  protected:
    TimeOffTest() {
        GLO = SuiteSettings{};
        PRREADONLY = 0;
        EXECPR = 1;
        SYS = SystemsRecord{};
        SYS.VacationTitle = "Holiday";
        SYS.SickTitle = "Sick Leave";
        SYS.PensionTitle = "Personal";
        EXPECT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
    }
    ~TimeOffTest() override {
        PRREADONLY = 0;
        EXECPR = 0;
        JOBFIELD = "";
        GLO = SuiteSettings{};
    }
    static void set_systems(void (*change)(SystemsRecord&)) {
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
        change(SYS);
        ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    }
    static void add_employee(std::uint32_t id, const char* last, const char* first, int status = 1,
                             double vacation = 0, int executive = 0) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.LastName = last;
        PRE.FirstName = first;
        PRE.FullName = std::string(first) + " " + last;
        PRE.Status = static_cast<std::uint8_t>(status);
        PRE.VacEarned = vacation;
        PRE.Executive = static_cast<std::uint8_t>(executive);
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    static bool fetch_employee(std::uint32_t id) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
    }
    static std::uint32_t add_category(const char* name) {
        EXPECT_EQ(Access_PRTimeOff().PrimeRecord(), data::Level::Benign);
        PRTO.Description = name;
        EXPECT_EQ(Access_PRTimeOff().TryInsert(), data::Level::Benign);
        return PRTO.RECORDID;
    }
};

}  // namespace qal::employees::testing
