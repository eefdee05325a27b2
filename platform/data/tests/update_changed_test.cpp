// A form's save writes the fields the clerk changed over the row as another station (a posting,
// a check run) left it since it was read: refused, naming the fields, only when both stations
// changed one of the same fields to different values.
#include <gtest/gtest.h>

#include <thread>

#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"

namespace qal::test {
namespace {

using data::Level;

constexpr const char* kLongEmail = "a.very.long.address.of.sixty.characters@example-company.co";

class UpdateChangedTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        for (std::uint32_t id : {1u, 2u}) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = id;
            PRE.Email = "old@example.com";
            PRE.RegularRate = 20;
            PRE.OvertimeRate = 30;
            PRE.dYTDFedGross = Decimal::parse("1000.00").value();
            ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
        }
    }
    static bool read(std::uint32_t id) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign;
    }
    // Another station (a posting paying the employee, or a clerk) writes the row meanwhile.
    static void other_station(std::uint32_t id, void (*change)(PREmpRecord&)) {
        std::thread([&] {
            ScriptedMessages messages;
            SessionScope scope(messages);
            ASSERT_TRUE(read(id));
            change(PRE);
            EXPECT_EQ(Access_PREmp().TryUpdate(), Level::Benign) << data::error();
            data::close_thread_connection();
        }).join();
    }
};

TEST_P(UpdateChangedTest, TheClerksFieldsAreWrittenOverWhatAPostingWroteMeanwhile) {
    const struct {
        const char* name;
        void (*theirs)(PREmpRecord&);
        bool saved;
        const char* both;  // the fields named when refused
        const char* ytd;   // the year-to-date gross stored after the save
    } cases[] = {
        {"a posting's year-to-date figures",
         [](PREmpRecord& e) { e.dYTDFedGross = Decimal::parse("2234567.89").value(); }, true, "",
         "2234567.89"},
        {"another clerk's e-mail", [](PREmpRecord& e) { e.Email = "theirs@example.com"; }, false, "Email",
         ""},
        {"another clerk's overtime rate", [](PREmpRecord& e) { e.OvertimeRate = 45; }, false, "OvertimeRate",
         ""},
        // a figure the form works out again (a check run's wages summed) or a clerk's same change
        {"the same overtime rate, and the posting's figures",
         [](PREmpRecord& e) {
             e.OvertimeRate = 36;
             e.dYTDFedGross = Decimal::parse("1000.01").value();
         },
         true, "", "1000.01"},
        {"the same e-mail and overtime rate, another regular rate",
         [](PREmpRecord& e) {
             e.Email = kLongEmail;
             e.OvertimeRate = 36;
             e.RegularRate = 22;
         },
         false, "RegularRate", ""},
    };
    std::uint32_t id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(read(++id % 2 + 1));
        const std::uint32_t mine = PRE.EmployeeID;
        other_station(mine, c.theirs);
        // The clerk changed the e-mail, and the regular rate, which sets the overtime rate.
        PRE.Email = kLongEmail;
        PRE.RegularRate = 24;
        PRE.OvertimeRate = 36;
        EXPECT_EQ(Access_PREmp().TryUpdateChanged(), c.saved ? Level::Benign : Level::Fatal) << data::error();
        if (!c.saved) {
            EXPECT_EQ(data::errorcode(), data::kRecordChanged);
            EXPECT_EQ(data::fileerror(), c.both);
        }
        PREmpRecord now;
        ASSERT_TRUE(read(mine));
        now = PRE;
        if (c.saved) {
            EXPECT_EQ(now.Email.clip(), kLongEmail);
            EXPECT_EQ(now.RegularRate, 24);
            EXPECT_EQ(now.OvertimeRate, 36);
            EXPECT_EQ(now.dYTDFedGross.to_string(2), c.ytd);  // the posting's figure stays
            // written again with nothing changed: nothing to refuse
            EXPECT_EQ(Access_PREmp().TryUpdateChanged(), Level::Benign);
        } else {
            EXPECT_NE(now.RegularRate, 24);  // nothing of the refused save is written
        }
        // put back as set up, for the next case
        PRE.Email = "old@example.com";
        PRE.RegularRate = 20;
        PRE.OvertimeRate = 30;
        PRE.dYTDFedGross = Decimal::parse("1000.00").value();
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    }
}

QAL_ON_EVERY_BACKEND(UpdateChangedTest);

}  // namespace
}  // namespace qal::test
