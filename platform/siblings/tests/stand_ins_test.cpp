// The sibling stand-ins the payroll set-up calls: pickers in select mode, the check-format
// picker's hand-over, the remembered text case and the send-to file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <tuple>
#include <utility>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/EQCOST.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOD.h"
#include "platform/data/records/JCCOH.h"
#include "platform/data/records/JCCOST.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/change_order_lookup.h"
#include "platform/siblings/play_training.h"
#include "platform/siblings/sendto_window.h"
#include "platform/siblings/stand_ins.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::siblings {
namespace {

using framework::WindowDriver;

class StandInsTest : public ::testing::Test {
  protected:
    StandInsTest() : scope_(session) {
        register_stand_ins();
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "TEST";
        who.data_path = folder.path().string();
        EXPECT_EQ(sign_in(who), 0);
    }
    ~StandInsTest() override { data::close_thread_connection(); }
    void TearDown() override {
        EXPECT_TRUE(session.problems().empty());
        EXPECT_TRUE(session.unused_expectations().empty());
    }
    int call(const char* name, int request, std::span<const Value> args = {}) {
        framework::global_request() = request;
        (void)ProcedureTable::instance().call(name, args);
        return framework::global_response();
    }
    Value function(const char* name, const std::string& arg) {
        const Value v(arg);
        const auto r = ProcedureTable::instance().call(name, std::span<const Value>(&v, 1));
        return std::get<Value>(r);
    }

    qal::testing::TempFolder folder;
    framework::ScriptedSession session;
    SessionScope scope_;
};

TEST_F(StandInsTest, PickersAnswerTheChosenRowInTheBuffer) {
    for (const char* a : {"1000", "2000"}) {
        GLM.Account = a;
        ASSERT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
    }
    APV.VendorID = 15;
    ASSERT_EQ(Access_APVENDOR().TryInsert(), data::Level::Benign);
    APB.BATCHID = 7;
    ASSERT_EQ(Access_APBATCH().TryInsert(), data::Level::Benign);
    session.next_window("BROWSEGLMASTER", [](WindowDriver& p) {
        p.select_row("?BROWSE:1", p.find_row("?BROWSE:1", 1, "2000")).press("?SELECT");
    });
    EXPECT_EQ(call("BROWSEGLMASTER", framework::SelectRecord), framework::RequestCompleted);
    EXPECT_EQ(GLM.Account.clip(), "2000");
    session.next_window("BROWSEAPVENDOR",
                        [](WindowDriver& p) { p.select_row("?BROWSE:1", 1).press("?SELECT"); });
    EXPECT_EQ(call("BROWSEAPVENDOR", framework::SelectRecord), framework::RequestCompleted);
    EXPECT_EQ(APV.VendorID, 15u);
    session.next_window("BROWSEAPBATCH", [](WindowDriver& p) { p.press("?CLOSE"); });
    EXPECT_EQ(call("BROWSEAPBATCH", framework::SelectRecord), framework::RequestCancelled);
    session.next_window("BROWSEGLMASTER", [](WindowDriver& p) {
        EXPECT_FALSE(p.visible("?SELECT"));
        p.press("?CLOSE");
    });
    EXPECT_EQ(call("BROWSEGLMASTER", framework::NoRequest), framework::RequestCompleted);
}

TEST_F(StandInsTest, CostCodeChangeOrderAndCategoryPickersShowTheCallersJobOrEquipment) {
    for (const auto& [job, code] :
         {std::pair{"J1", "01-100"}, std::pair{"J1", "02-200"}, std::pair{"J2", "09-900"}}) {
        JCC = JCCOSTRecord{};
        JCC.JobID = job;
        JCC.COSTCODE = code;
        ASSERT_EQ(Access_JCCOST().TryInsert(), data::Level::Benign);
    }
    JOBFIELD = "J1";
    session.next_window("BROWSEJCCOST", [](WindowDriver& p) {
        EXPECT_EQ(p.rows("?BROWSE:1"), 2);
        p.select_row("?BROWSE:1", 2).press("?SELECT");
    });
    EXPECT_EQ(call("BROWSEJCCOST", framework::SelectRecord), framework::RequestCompleted);
    EXPECT_EQ(JCC.COSTCODE.clip(), "02-200");

    for (const auto& [id, job, number] : {std::tuple{5, "J1", "CO-1"}, std::tuple{6, "J2", "CO-9"}}) {
        JCCOH = JCCOHRecord{};
        JCCOH.COID = id;
        JCCOH.JobID = job;
        JCCOH.ChangeOrder = number;
        ASSERT_EQ(Access_JCCOH().TryInsert(), data::Level::Benign);
        JCCOD = JCCODRecord{};
        JCCOD.CODID = id * 10;
        JCCOD.COID = id;
        JCCOD.CostCode = "02-200";
        ASSERT_EQ(Access_JCCOD().TryInsert(), data::Level::Benign);
    }
    JOBFIELD = "J1";
    TEST = 0;
    session.next_window("LOOKUPCHANGEORDER", [](WindowDriver& p) {
        EXPECT_EQ(p.rows("?LIST"), 1);
        p.select_row("?LIST", 1).press("?SELECT");
    });
    EXPECT_EQ(call("LOOKUPCHANGEORDER", framework::SelectRecord), framework::RequestCompleted);
    EXPECT_EQ(TEST, 50);
    EXPECT_EQ(JOBFIELD.clip(), "CO-1");
    EXPECT_EQ(ReportFilter.clip(), "02-200");
    session.next_window("LOOKUPCHANGEORDER", [](WindowDriver& p) { p.press("?CANCEL"); });
    EXPECT_EQ(call("LOOKUPCHANGEORDER", framework::SelectRecord), framework::RequestCancelled);
    EXPECT_EQ(TEST, 0);

    for (const char* id : {"LOADER1   FUEL", "LOADER1   HOURS", "TRUCK2    FUEL"}) {
        EQC = EQCOSTRecord{};
        EQC.RecordID = id;
        ASSERT_EQ(Access_EQCOST().TryInsert(), data::Level::Benign);
    }
    EQC = EQCOSTRecord{};
    EQC.RecordID = "LOADER1   ";
    session.next_window("BROWSEEQCOST", [](WindowDriver& p) {
        EXPECT_EQ(p.rows("?BROWSE:1"), 2);
        p.select_row("?BROWSE:1", 2).press("?SELECT");
    });
    EXPECT_EQ(call("BROWSEEQCOST", framework::SelectRecord), framework::RequestCompleted);
    EXPECT_EQ(EQC.RecordID.clip(), "LOADER1   HOURS");
    JOBFIELD = "";
    ReportFilter = "";
}

TEST_F(StandInsTest, EquipmentPickerAndCurrencyText) {
    for (const char* e : {"BH-1", "DZ-2"}) {
        EQH = EQHEADERRecord{};
        EQH.EquipmentID = e;
        EQH.USAGEUNIT = "Hour";
        ASSERT_EQ(Access_EQHEADER().TryInsert(), data::Level::Benign);
    }
    session.next_window("BROWSEEQHEADER", [](WindowDriver& p) {
        p.select_row("?BROWSE:1", p.find_row("?BROWSE:1", 1, "DZ-2")).press("?SELECT");
    });
    EXPECT_EQ(call("BROWSEEQHEADER", framework::SelectRecord), framework::RequestCompleted);
    EXPECT_EQ(EQH.EquipmentID.clip(), "DZ-2");
    const Value amount[] = {Value(Decimal::from_text("1234.5")), Value("Amount"), Value("")};
    EXPECT_EQ(std::get<Value>(ProcedureTable::instance().call("EDITCURRENCY", amount)).as_text(),
              "$1,234.50");
    const Value token[] = {Value(Decimal(0)), Value("Token"), Value("@n$-15.2")};
    EXPECT_EQ(std::get<Value>(ProcedureTable::instance().call("EDITCURRENCY", token)).as_text(), "@n$-15.2");
}

TEST_F(StandInsTest, CheckFormatPickerAnswersInFullnameAndPosttype) {
    FULLNAME = "PR6185";
    POSTTYPE = 2;
    session.next_window("SELECTCHECKFORMAT", [](WindowDriver& p) {
        EXPECT_EQ(p.cell("?LIST", p.selected_row("?LIST"), 1), "6185");
        p.select_row("?LIST", p.find_row("?LIST", 1, "Vellumark")).type("?OPTION", "1").press("?SELECT");
    });
    call("SELECTCHECKFORMAT", framework::NoRequest);
    EXPECT_EQ(FULLNAME, "Vellumark");
    EXPECT_EQ(POSTTYPE, 1);
    session.next_window("SELECTCHECKFORMAT", [](WindowDriver& p) { p.press("?CLOSE"); });
    call("SELECTCHECKFORMAT", framework::NoRequest);
    EXPECT_EQ(FULLNAME, "");
}

TEST_F(StandInsTest, TextCaseIsRememberedPerField) {
    EXPECT_EQ(function("GETCASE", "000PRLO:LocalName").as_text(), "");
    EXPECT_EQ(function("GETCASE", "UPRPRLO:LocalName").as_text(), "UPR");
    EXPECT_EQ(function("GETCASE", "000PRLO:LocalName").as_text(), "UPR");
    EXPECT_EQ(function("GETCASE", "000PRE:LastName").as_text(), "");
    EXPECT_EQ(function("GETCASE", "XYZPRE:LastName").as_text(), "");
}

TEST_F(StandInsTest, TrainingTopicsAreNoted) {
    clear_played_training_topics();
    (void)function("PLAYTRAINING", "SUPRTax");
    EXPECT_EQ(played_training_topics(), std::vector<std::string>{"SUPRTax"});
}

TEST_F(StandInsTest, SendToWritesTabOrCommaSeparatedFiles) {
    auto& p = send_to_parameters();
    p = {};
    p.title = "Payroll Setup Options";
    p.headings = {"ID", "Name"};
    p.rows = {{"TX", "Texas"}, {"NM", "New \"Land\", of"}};
    const auto csv = (folder / "out" / "states.csv").string();
    const auto txt = (folder / "states.txt").string();
    session.on_file_dialog("Payroll Setup Options", csv);
    EXPECT_EQ(std::get<Value>(ProcedureTable::instance().call("SENDTO_WINDOW")).as_int(), 1);
    EXPECT_EQ(read_lines(csv).lines,
              (std::vector<std::string>{"ID,Name", "TX,Texas", "NM,\"New \"\"Land\"\", of\""}));
    framework::ScriptedSession second;
    SessionScope scope(second);
    second.on_file_dialog("Payroll Setup Options", txt);
    EXPECT_EQ(std::get<Value>(ProcedureTable::instance().call("SENDTO_WINDOW")).as_int(), 1);
    EXPECT_EQ(read_lines(txt).lines,
              (std::vector<std::string>{"ID\tName", "TX\tTexas", "NM\tNew \"Land\", of"}));
}

TEST_F(StandInsTest, SendToAnExistingFileAsksThenReplacesIt) {
    auto& p = send_to_parameters();
    p = {};
    p.title = "States";
    p.headings = {"ID"};
    p.rows = {{"TX"}};
    const auto txt = (folder / "states.txt").string();
    ASSERT_TRUE(write_lines(txt, {"old"}, LineEnding::CrLf).ok());
    session.on_file_dialog("States", txt);
    session.expect_message("already exists", "No").expect_message("already exists", "Yes");
    EXPECT_EQ(std::get<Value>(ProcedureTable::instance().call("SENDTO_WINDOW")).as_int(), 0);
    EXPECT_EQ(read_lines(txt).lines, std::vector<std::string>{"old"});
    EXPECT_EQ(std::get<Value>(ProcedureTable::instance().call("SENDTO_WINDOW")).as_int(), 1);
    EXPECT_EQ(read_lines(txt).lines, (std::vector<std::string>{"ID", "TX"}));
    EXPECT_FALSE(file_exists(txt + ".part"));
}

// A list may hold pay figures and SSNs: the file is its owner's alone whatever the umask, and a
// link planted where a send once put its work leads nowhere.
TEST_F(StandInsTest, SendToWritesAnOwnerOnlyFileNeverThroughALink) {
    auto& p = send_to_parameters();
    p = {};
    p.title = "Employees";
    p.headings = {"SSN"};
    p.rows = {{"900-00-0201"}};
    const auto csv = (folder / "employees.csv").string(), victim = (folder / "victim").string();
    ASSERT_TRUE(qal::testing::plant_file(victim, "theirs").ok());
    std::filesystem::create_symlink(victim, csv + ".part");
    session.on_file_dialog("Employees", csv);
    const mode_t mask = ::umask(022);
    const Value sent = std::get<Value>(ProcedureTable::instance().call("SENDTO_WINDOW"));
    ::umask(mask);
    EXPECT_EQ(sent.as_int(), 1);
    EXPECT_EQ(read_binary(victim).bytes, "theirs");
    EXPECT_EQ(read_lines(csv).lines, (std::vector<std::string>{"SSN", "900-00-0201"}));
    struct stat st {};
    ASSERT_EQ(::lstat(csv.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    std::filesystem::remove(csv + ".part");
}

}  // namespace
}  // namespace qal::siblings
