#pragma once
// A company whose second quarter of 2024 the posting controller posted and paid: Ann (California)
// and Bob (California and Texas, 401(k) and union dues), three weekly checks each, one in each
// month, with period ends inside the 12th to the 18th.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::quarterly::testing {

using namespace ::qal::reports;
using namespace ::qal::reports::quarterly;
namespace sample = posting::sample;
using data::Level;

inline std::string read_whole(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs a Python check on a file; the output, and whether it ran to the end.
inline int run_python(const std::vector<std::string>& args, std::string& out) {
    std::vector<std::string> argv{"python3"};
    argv.insert(argv.end(), args.begin(), args.end());
    return run_and_capture(argv, out, true);
}

class StateQuarterTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        siblings::register_stand_ins();
        posting::register_posting_control();
        EXECPR = 1;
        ASSERT_TRUE(sample::write_setup());
        // The employer's name and address, which the unemployment wage file requires.
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), Level::Benign);
        SYS.COMPANYNAME = "Dornvale Builders";
        SYS.ADDRESS1 = "100 Congress Avenue";
        SYS.CITY = "Austin";
        SYS.ZIP = "78701";
        ASSERT_EQ(Access_Systems().TryUpdate(), Level::Benign);
        // The ledger's periods: one a month of 2024.
        for (std::uint16_t p = 1; p <= 12; ++p) {
            GLF = GLFISCALRecord{};
            GLF.FiscalPeriod = p;
            ASSERT_EQ(Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP), Level::Benign);
            GLF.StartDate = make_date(p, 1, 2024);
            GLF.EndDate = last_day_of_month(p, 2024);
            GLF.Quarter = static_cast<std::uint8_t>((p + 2) / 3);
            ASSERT_EQ(Access_GLFISCAL().TryUpdate(), Level::Benign);
        }
        sample::SampleEmployee ann{1, "Able"};
        sample::SampleEmployee bob{2, "Baker"};
        bob.k401 = bob.union_dues = true;
        ASSERT_TRUE(sample::write_employee(ann));
        ASSERT_TRUE(sample::write_employee(bob));
        name_employee(1, "Ann", "Q", "Able", 123456789);
        name_employee(2, "Bob", "", "Baker", 987654321);
        ASSERT_EQ(Access_PREmpS().PrimeRecord(), Level::Benign);
        PRES.EmployeeID = 2;
        PRES.StateID = "TX";
        ASSERT_EQ(Access_PREmpS().TryInsert(), Level::Benign);
        user_right(1);
    }
    void TearDown() override {
        EXECPR = 0;
        POSTTYPE = 0;
        qal::testing::ModuleTest::TearDown();
    }
    static void name_employee(std::uint32_t id, const char* first, const char* middle, const char* last,
                              std::int32_t ssn) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.FirstName = first;
        PRE.Middle = middle;
        PRE.LastName = last;
        PRE.SSN = ssn;
        PRE.Status = 1;
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    }
    static void user_right(std::uint8_t on) {
        Access_UserFile().UseFile();
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        const bool found = Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign;
        if (!found) {
            USR = UserFileRecord{};
            USR.USERID = UserID.str();
        }
        USR.ViewConfidential = on;
        ASSERT_EQ(found ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert(), Level::Benign);
    }
    static sample::SampleLine salary(int amount, const char* state) {
        sample::SampleLine l;
        l.type = 6;
        l.amount = Decimal(amount);
        l.state = state;
        return l;
    }
    template <class Change>
    static void edit_deduction(std::uint16_t number, Change change) {
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = number;
        ASSERT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), Level::Benign);
        change();
        ASSERT_EQ(Access_PRDed().TryUpdate(), Level::Benign);
    }
    // Posts the batch and pays its paychecks with checks dated date.
    void post_and_pay(std::uint16_t batch, Day date) {
        sample::tag_batches({batch});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
        // paid in the month's period
        ASSERT_TRUE(sample::pay_unpaid({.date = date,
                                        .next_check = &next_check_,
                                        .fiscal_period = static_cast<std::uint16_t>(month_of(date)),
                                        .deposit_cash = "1010"}));
        POSTTYPE = 0;
    }
    // Three weeks of the second quarter, one a month: Ann 1,000.00 in California, Bob 600.00 in
    // California and 300.00 in Texas each week.
    void post_quarter() {
        const Day ends[] = {make_date(4, 12, 2024), make_date(5, 17, 2024), make_date(6, 14, 2024)};
        std::uint16_t batch = 1;
        for (Day end : ends) {
            ASSERT_NE(sample::write_timesheet(batch, 1, end, {salary(1000, "CA")}), 0u);
            ASSERT_NE(sample::write_timesheet(batch, 2, end, {salary(600, "CA"), salary(300, "TX")}), 0u);
            post_and_pay(batch, end + 5);
            ++batch;
        }
    }

    std::uint32_t next_check_ = 1001;
};

}  // namespace qal::reports::quarterly::testing
