// The small dialogs of the options window on the Systems buffer, the accrual distribution
// picker, the time-off category form and the AP batch picker.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APINVB.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "setup/OfficeLookupPR.h"
#include "setup/tests/setup_options_fixture.h"

namespace qal::setup::testing {
namespace {

using framework::RequestCancelled;
using framework::RequestCompleted;

class SetupOptionsDialogsTest : public SetupOptionsTest {};

struct CopiesCase {
    int stored;
    const char* checks;
    const char* vouchers;
    int closed;
};

TEST_F(SetupOptionsDialogsTest, CopiesReadAndWriteOneDigitEach) {
    for (const auto& c :
         {CopiesCase{21, "2", "1", 21}, CopiesCase{3, "3", "3", 33}, CopiesCase{0, "0", "0", 0}}) {
        SYS.PRCheckCopies = static_cast<std::uint8_t>(c.stored);
        session.next_window("SetupCopiesPR", [&](WindowDriver& w) {
            EXPECT_EQ(w.text("?CHECKCOPIES"), c.checks);
            EXPECT_EQ(w.text("?VOUCHERCOPIES"), c.vouchers);
            w.close();  // no Cancel: any close keeps the counts
        });
        open("SetupCopiesPR");
        EXPECT_EQ(SYS.PRCheckCopies, c.closed) << c.stored;
    }
}

TEST_F(SetupOptionsDialogsTest, CopiesAboveNineAreRefused) {
    SYS.PRCheckCopies = 21;
    SYS.PRCHECKCOLLATE = 0;
    session.expect_message("\"12\" is not a valid entry", "OK");
    session.on_window("SetupCopiesPR", [](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?COLLATEDGROUP"));
        w.check("?SYS:PRCHECKCOLLATE", true);
        EXPECT_TRUE(w.visible("?COLLATEDGROUP"));
        EXPECT_FALSE(w.visible("?UNCOLLATEDGROUP"));
        w.type("?CHECKCOPIES", "12");
        EXPECT_EQ(w.text("?CHECKCOPIES"), "2");
        w.type("?VOUCHERCOPIES", "4").press("?OK");
    });
    open("SetupCopiesPR");
    EXPECT_EQ(SYS.PRCheckCopies, 24);
    EXPECT_EQ(SYS.PRCHECKCOLLATE, 1);
}

TEST_F(SetupOptionsDialogsTest, StubDetailChoiceStaysInTheBufferOnly) {
    session.on_window("UpdateCheckStubDetailSettings", [](WindowDriver& w) {
        w.choose("?SYS:PRCHECKSTUBDETAILDISPLAY", "Do Not Display Job Information").press("?OK");
    });
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB3");
        w.press("?STUBDETAILSETTINGSBUTTON");
        w.press("?CANCEL");
    });
    // The settings button needs a stock that prints details.
    SYS.PRCheckFormat = "6185";
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    open("UpdatePRSetup");
    EXPECT_EQ(SYS.PRCHECKSTUBDETAILDISPLAY, 2);       // the buffer has the choice
    EXPECT_EQ(stored().PRCHECKSTUBDETAILDISPLAY, 0);  // the cancelled window stored nothing
}

TEST_F(SetupOptionsDialogsTest, ApInvoiceSettingsNeedABatchForEachVendor) {
    APV.VendorID = 15;
    ASSERT_EQ(Access_APVENDOR().TryInsert(), data::Level::Benign);
    for (int id : {7, 8}) {
        Access_APBATCH().Clear();
        APB.BATCHID = static_cast<std::uint16_t>(id);
        ASSERT_EQ(Access_APBATCH().TryInsert(), data::Level::Benign);
    }
    SYS.PAYROLLTYPE = 1;
    session.expect_message("Please supply a batch number.", "OK");
    session.on_window("SelectAPBatchPR", [](WindowDriver& p) {
        p.select_row("?BROWSE:1", p.find_row("?BROWSE:1", 1, "8")).press("?SELECT:2");
    });
    session.on_window("APInvoiceSetup", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?SYS:SSVENDORID:PROMPT"), "Tier I / II Withheld/Accrued");
        w.type("?SYS:MCVENDORID", "15").press("?CLOSE");
        EXPECT_TRUE(w.is_open());
        EXPECT_EQ(w.window().focus(), w.window().number("?SYS:MCBATCH"));
        w.type("?SYS:MCBATCH", "99");  // no such batch: the picker's choice replaces it
        EXPECT_EQ(w.text("?SYS:MCBATCH"), "8");
        w.type("?SYS:FEDUNEMPBATCH", "7").press("?CLOSE");  // a batch without vendor is fine
        EXPECT_FALSE(w.is_open());
    });
    open("APInvoiceSetup");
    EXPECT_EQ(SYS.MCVENDORID, 15);
    EXPECT_EQ(SYS.MCBATCH, 8);
    EXPECT_EQ(SYS.FEDUNEMPBATCH, 7);
}

TEST_F(SetupOptionsDialogsTest, BatchPickerCountsInvoicesPerBatch) {
    for (int id : {12, 120}) {
        Access_APBATCH().Clear();
        APB.BATCHID = static_cast<std::uint16_t>(id);
        APB.DESCRIPTION = "Batch " + std::to_string(id);
        ASSERT_EQ(Access_APBATCH().TryInsert(), data::Level::Benign);
    }
    for (const char* batch : {"12", "12", "120"}) {
        APIB.BatchNo = batch;
        ASSERT_EQ(Access_APINVB().TryInsert(), data::Level::Benign);
    }
    Access_APBATCH().Clear();
    APB.BATCHID = 3;
    ASSERT_EQ(Access_APBATCH().TryInsert(), data::Level::Benign);
    session.next_window("SelectAPBatchPR", [](WindowDriver& p) {
        ASSERT_EQ(p.rows("?BROWSE:1"), 3);
        EXPECT_EQ(p.cell("?BROWSE:1", 1, 3), "0");
        EXPECT_EQ(p.cell("?BROWSE:1", 2, 3), "2");
        EXPECT_EQ(p.cell("?BROWSE:1", 3, 3), "1");
        p.select_row("?BROWSE:1", 2).press("?SELECT:2");
    });
    EXPECT_EQ(open("SelectAPBatchPR", framework::SelectRecord), RequestCompleted);
    EXPECT_EQ(APB.BATCHID, 12);
    session.next_window("SelectAPBatchPR", [](WindowDriver& p) {
        EXPECT_FALSE(p.visible("?SELECT:2"));
        p.press("?CLOSE");
    });
    EXPECT_EQ(open("SelectAPBatchPR"), RequestCompleted);
}

struct LookupCase {
    const char* mode;
    const char* value;
    const char* chosen_type;  // radio to press, or "" to keep
    const char* result;
};

TEST_F(SetupOptionsDialogsTest, AccrualDistributionModesAndValues) {
    COSTCODELEN = 6;
    for (const char* code : {"100", "200"}) {
        Access_JCCODE().Clear();
        JCD.CostCode = code;
        ASSERT_EQ(Access_JCCODE().TryInsert(), data::Level::Benign);
    }
    const LookupCase cases[] = {
        {"O", "", "Distribute", "Distribute"},
        {"O", "1010", "", "1010"},
        {"P", "Distribute", "", "1000"},  // the account list opens at row 1
        {"p", "", "", "100   L"},
        {"F", "200   M", "", "200   M"},
        {"F", "999   S", "", "100   S"},  // a code no longer there: row 1 with its type
    };
    GLO.LISTBOXGREENBAR = 9;
    for (const auto& c : cases) {
        AccrualLookupMode = c.mode;
        AccrualLookupValue = c.value;
        session.next_window("OfficeLookupPR", [&](WindowDriver& w) {
            if (*c.chosen_type) w.choose("?DISTRIBUTIONTYPE", c.chosen_type);
            if (std::string(c.mode) == "p") {
                EXPECT_FALSE(w.visible("?DISTRIBUTIONTYPE:RADIO1"));
                EXPECT_FALSE(w.visible("?DISTRIBUTIONTYPE:RADIO2"));
                EXPECT_TRUE(w.visible("?LIST:2"));
                for (int column : {1, 2}) {  // odd rows on the green bar
                    EXPECT_EQ(w.look("?LIST:2", 1, column).bg, 9);
                    EXPECT_EQ(w.look("?LIST:2", 2, column).bg, -1);
                }
                w.select_row("?LIST:2", 1);
            }
            w.press("?OK");
        });
        open("OfficeLookupPR");
        EXPECT_EQ(AccrualLookupValue.str(), c.result) << c.mode << " " << c.value;
    }
    AccrualLookupValue = "1010";
    session.next_window("OfficeLookupPR", [](WindowDriver& w) { w.press("?CANCEL"); });
    open("OfficeLookupPR");
    EXPECT_EQ(AccrualLookupValue.str(), "1010");
    COSTCODELEN = 0;
}

TEST_F(SetupOptionsDialogsTest, AJobCostDistributionNeedsACostCode) {
    COSTCODELEN = 6;  // and no cost code in JCCODE
    AccrualLookupMode = "F";
    AccrualLookupValue = "1010";
    session.expect_message("No Cost Code", "OK");
    session.next_window("OfficeLookupPR", [](WindowDriver& w) {
        w.choose("?DISTRIBUTIONTYPE", "Job Cost Code").choose("?COSTTYPE", "Material").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    open("OfficeLookupPR");
    EXPECT_EQ(AccrualLookupValue.str(), "1010");
    COSTCODELEN = 0;
}

TEST_F(SetupOptionsDialogsTest, TimeOffFormSavesAndRefusesReadOnlyUsers) {
    COSTCODELEN = 6;
    Access_JCCODE().Clear();
    JCD.CostCode = "300";
    ASSERT_EQ(Access_JCCODE().TryInsert(), data::Level::Benign);
    session.on_window("OfficeLookupPR", [](WindowDriver& w) {
        w.select_row("?LIST:2", 1).choose("?COSTTYPE", "Equipment").press("?OK");
    });
    session.next_window("UpdatePRTimeOff", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Adding a Time Off Pay Category");
        w.type("?PRTO:DESCRIPTION", "Bereavement").type("?PRTO:GLACCOUNT", "1000");
        w.press("?CALLLOOKUP:COSTCODE");
        EXPECT_EQ(w.text("?PRTO:COSTCODE"), "300   E");
        w.choose("?PRTO:SHOWONSTUB", "Remaining Hours").press("?OK");
    });
    EXPECT_EQ(open("UpdatePRTimeOff", framework::InsertRecord), RequestCompleted);
    auto& f = Access_PRTimeOff();
    f.Set(PRTO_KEYRECORDID);
    ASSERT_EQ(f.Next(), data::Level::Benign);
    EXPECT_EQ(PRTO.Description.clip(), "Bereavement");
    EXPECT_EQ(PRTO.CostCode.str(), "300   E");
    EXPECT_EQ(PRTO.SHOWONSTUB, 1);

    SETUPREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    session.next_window("UpdatePRTimeOff", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Changing a Time Off Pay Category");
        w.type("?PRTO:GLACCOUNT2", "1010").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRTimeOff", framework::ChangeRecord), RequestCancelled);
    f.Set(PRTO_KEYRECORDID);
    ASSERT_EQ(f.Next(), data::Level::Benign);
    EXPECT_TRUE(PRTO.GLAccount2.empty());
    COSTCODELEN = 0;
}

}  // namespace
// The cost code's picker is the distribution picker in its job-cost-code mode: F2 presses its
// button, which a view leaves disabled.
TEST_F(SetupOptionsDialogsTest, TimeOffCostCodeTakesF2ExceptInAView) {
    COSTCODELEN = 6;
    Access_JCCODE().Clear();
    JCD.CostCode = "300";
    ASSERT_EQ(Access_JCCODE().TryInsert(), data::Level::Benign);
    Access_PRTimeOff().Clear();
    PRTO.Description = "Jury Duty";
    ASSERT_EQ(Access_PRTimeOff().TryInsert(), data::Level::Benign);
    session.on_window("OfficeLookupPR", [](WindowDriver& w) {
        EXPECT_EQ(AccrualLookupMode, "p");
        w.select_row("?LIST:2", 1).choose("?COSTTYPE", "Material").press("?OK");
    });
    for (int request : {framework::ViewRecord, framework::ChangeRecord}) {
        session.next_window("UpdatePRTimeOff", [](WindowDriver& w) {
            w.focus("?PRTO:COSTCODE").press_key(framework::key::F2);
            w.press("?OK");
        });
        (void)open("UpdatePRTimeOff", request);
        auto& f = Access_PRTimeOff();
        f.Set(PRTO_KEYRECORDID);
        ASSERT_EQ(f.Next(), data::Level::Benign);
        EXPECT_EQ(PRTO.CostCode.str(), request == framework::ViewRecord ? "" : "300   M");
    }
    EXPECT_EQ(std::ranges::count(session.opened(), "OfficeLookupPR"), 1);
    COSTCODELEN = 0;
}

}  // namespace qal::setup::testing
