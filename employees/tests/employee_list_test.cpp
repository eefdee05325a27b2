// The employee list: rows as shown, the status boxes and their memory, add, change and delete
// through the employee form with the list's own checks and messages, the picker and the view.
#include <fstream>
#include <sstream>
#include <thread>

#include "employees/BrowsePREmp.h"
#include "employees/EmployeeListCommon.h"
#include "employees/tests/employee_list_fixture.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/keys.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/ini_file.h"

namespace qal::employees::testing {
namespace {

using namespace framework;

class EmployeeListTest : public EmployeeListFixture {};

TEST_F(EmployeeListTest, RowsShowNamesNumbersAndPayTypeAsTheUserMaySee) {
    struct Case {
        bool confidential;
        NewEmployee e;
        std::uint8_t direct_deposit;
        const char* name;
        const char* ssn;
        const char* pay;
    };
    const Case cases[] = {
        {true, {1, "Adams", "John", 1, 123456789, "Quincy"}, 0, "Adams, John Q.", "123-45-6789", "Check"},
        {true, {2, "Baker", "Robert", 1, 0, "", "Bob", "Jr"}, 1, "Baker, Bob Jr", "", "DD"},
        {false,
         {1, "Adams", "John", 1, 12345678, "", "", "III"},
         0,
         "Adams, John III",
         "***-**-****",
         "Check"},
        {false, {2, "Baker", "Ann", 1, 0}, 1, "Baker, Ann", "", "DD"},
    };
    for (const auto& c : cases) {
        Access_UserFile().Empty();
        Access_PREmp().Empty();
        add_user(true, c.confidential);
        add_employee(c.e);
        ASSERT_TRUE(employee(c.e.id));
        PRE.DirectDeposit = c.direct_deposit;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
        session.next_window("BrowsePREmp", [&](WindowDriver& w) {
            ASSERT_EQ(w.rows("?BROWSE:1"), 1);
            EXPECT_EQ(w.cell("?BROWSE:1", 1, 2), c.name);
            EXPECT_EQ(w.cell("?BROWSE:1", 1, 8), c.ssn);
            EXPECT_EQ(w.cell("?BROWSE:1", 1, 9), c.pay);
            EXPECT_EQ(w.look("?BROWSE:1", 1, 2).bg, -1);  // no stripe colour: no stripes
            w.close();
        });
        open("BrowsePREmp");
    }
}

TEST_F(EmployeeListTest, StatusColoursIconsAndClassificationColour) {
    add_user();
    add_employee({1, "Active", "Al", 1});
    add_employee({2, "Gone", "Gil", 2});
    add_employee({3, "Idle", "Ida", 0});
    ASSERT_TRUE(employee(1));
    PRE.Classification = "Foreman";
    PRE.ATTACHMENTS = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    DPL = DROPLISTRecord{};
    DPL.FIELDNAME = "PRE Classification";
    DPL.STRINGVAL = "Foreman";
    DPL.Color = rgb(10, 20, 30);
    ASSERT_EQ(Access_DROPLIST().TryInsert(), data::Level::Benign);
    GLO.LISTBOXGREENBAR = 200;
    session.on_window("BrowsePREmp", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?BROWSE:1"), 3);
        EXPECT_EQ(w.look("?BROWSE:1", 1, 1).icon, 1);  // paper clip
        EXPECT_EQ(w.look("?BROWSE:1", 2, 1).icon, 2);
        EXPECT_EQ(w.look("?BROWSE:1", 1, 4).bg, rgb(10, 20, 30));  // survives the stripe
        EXPECT_EQ(w.look("?BROWSE:1", 1, 2).bg, 200);
        EXPECT_EQ(w.look("?BROWSE:1", 2, 2).bg, -1);
        EXPECT_EQ(w.look("?BROWSE:1", 2, 2).fg, rgb(255, 0, 0));  // Gone: terminated
        EXPECT_EQ(w.look("?BROWSE:1", 3, 3).fg, rgb(0, 128, 0));  // Idle: inactive
        EXPECT_EQ(w.look("?BROWSE:1", 3, 3).sel_fg, rgb(0, 255, 0));
        EXPECT_EQ(w.look("?BROWSE:1", 1, 2).fg, -1);
        w.close();
    });
    open("BrowsePREmp");
}

TEST_F(EmployeeListTest, StatusBoxesComeFromTheSettingsFileAndGoBackOnClosing) {
    add_user();
    add_employee({1, "Active", "Al", 1});
    add_employee({2, "Gone", "Gil", 2});
    add_employee({3, "Idle", "Ida", 0});
    const std::string ini = TarnockIniFile();
    ASSERT_TRUE(IniFile(ini).write(kTarnockSection, "PREmployees", "011").ok());
    session.next_window("BrowsePREmp", [this](WindowDriver& w) {
        EXPECT_EQ(names(w), (std::vector<std::string>{"Gone, Gil", "Idle, Ida"}));
        EXPECT_FALSE(w.checked("?SHOWACTIVE"));
        w.check("?SHOWACTIVE", true).check("?SHOWTERMINATED", false);
        EXPECT_EQ(names(w), (std::vector<std::string>{"Active, Al", "Idle, Ida"}));
        w.close();
    });
    open("BrowsePREmp");
    EXPECT_EQ(IniFile(ini).read(kTarnockSection, "PREmployees"), "110");

    ASSERT_TRUE(IniFile(ini).remove(kTarnockSection, "PREmployees").ok());
    session.next_window("BrowsePREmp", [this](WindowDriver& w) {
        EXPECT_EQ(names(w).size(), 3u);  // nothing kept: every kind shows
        w.close();
    });
    open("BrowsePREmp");
    EXPECT_EQ(IniFile(ini).read(kTarnockSection, "PREmployees"), "111");
}

// The desktop lays a prompt out with the control after it: the box beside "Show Inactive
// Employees" is the one that hides the inactive employee.
TEST_F(EmployeeListTest, TheBoxBesideEachStatusPromptShowsThatStatus) {
    add_user();
    add_employee({1, "Active", "Al", 1});
    add_employee({2, "Gone", "Gil", 2});
    add_employee({3, "Idle", "Ida", 0});
    session.next_window("BrowsePREmp", [this](WindowDriver& w) {
        auto& window = w.window();
        const auto beside = [&window](const char* prompt) {
            for (int n = 1; n < window.size(); ++n)
                if (window.control(n).kind() == framework::ControlKind::Prompt &&
                    window.control(n).text == prompt)
                    return window.control(n + 1).name();
            return std::string();
        };
        EXPECT_EQ(beside("Show Terminated Employees"), "?SHOWTERMINATED");
        const std::string inactive = beside("Show Inactive Employees");
        ASSERT_FALSE(inactive.empty());
        w.check(inactive, false);
        EXPECT_EQ(names(w), (std::vector<std::string>{"Active, Al", "Gone, Gil"}));
        w.close();
    });
    open("BrowsePREmp");
}

TEST_F(EmployeeListTest, ExecutivesStayOutOfSightOfUsersWithoutTheRight) {
    add_user();
    add_employee({1, "Boss", "Bea", 1, 0, "", "", "", 1});
    add_employee({2, "Hand", "Hal", 1});
    for (const bool right : {false, true}) {
        EXECPR = right ? 1 : 0;
        session.next_window("BrowsePREmp", [&](WindowDriver& w) {
            const std::vector<std::string> all{"Boss, Bea", "Hand, Hal"}, others{"Hand, Hal"};
            EXPECT_EQ(names(w), right ? all : others);
            w.close();
        });
        open("BrowsePREmp", SelectRecord);
    }
}

TEST_F(EmployeeListTest, AddFillsTheDuplicateListAndHighlightsTheNewEmployee) {
    add_user();
    add_employee({5, "Early", "Eve", 1, 111223333});
    PRE.EmployeeID = 0;  // a left-over employee 0 goes before the add
    PRE.LastName = "Zero";
    ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    std::size_t seen = 0;
    form() = [&seen](int request) {
        if (request != InsertRecord) return static_cast<int>(RequestCancelled);
        seen = EMPDUPQ().size();
        EXPECT_TRUE(EMPDUPQ().find_ssn(111223333));
        PRE = PREmpRecord{};
        PRE.EmployeeID = 9;
        PRE.LastName = "Late";
        PRE.FirstName = "Lou";
        PRE.Status = 1;
        return Access_PREmp().TryInsert() == data::Level::Benign ? static_cast<int>(RequestCompleted)
                                                                 : static_cast<int>(RequestCancelled);
    };
    session.on_window("BrowsePREmp", [](WindowDriver& w) {
        w.press("?INSERT");
        EXPECT_EQ(w.cell("?BROWSE:1", w.selected_row("?BROWSE:1"), 2), "Late, Lou");
        w.close();
    });
    open("BrowsePREmp");
    EXPECT_EQ(seen, 1u);  // employee 0 was gone before the list was filled
    EXPECT_FALSE(employee(0));
    EXPECT_TRUE(EMPDUPQ().empty());  // emptied when the list closed
    EXPECT_EQ(requests(), std::vector<int>{InsertRecord});
}

TEST_F(EmployeeListTest, RefusalsOfReadOnlyUsersAndUsersWithoutEmployeeAccess) {
    add_user(false);
    add_employee({1, "Hand", "Hal"});
    session
        .expect_message("Access Denied", "OK")  // add
        .expect_message("Access Denied", "OK")  // change
        .expect_message("Access Denied", "OK")  // delete
        .expect_message("Insufficient Access", "OK")
        .expect_message("Insufficient Access", "OK")
        .expect_message("Insufficient Access", "OK");
    session.on_window("BrowsePREmp", [](WindowDriver& w) {
        w.press("?INSERT").select_row("?BROWSE:1", 1).press("?CHANGE").press("?DELETE");
        PRREADONLY = 1;
        w.press("?INSERT").press("?DELETE").press("?DEACTIVATE");
        w.close();
    });
    open("BrowsePREmp");
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(employee(1));
    const auto transcript = session.message_transcript();
    ASSERT_GE(transcript.size(), 3u);
    EXPECT_NE(transcript[2].find("insufficient to |make changes"), std::string::npos) << transcript[2];
}

TEST_F(EmployeeListTest, ChangeOpensTheFormOnTheHighlightedEmployee) {
    add_user();
    add_employee({1, "Adams", "Al"});
    add_employee({2, "Baker", "Bo"});
    std::uint32_t opened = 0;
    form() = [&opened](int request) {
        EXPECT_EQ(request, ChangeRecord);
        opened = PRE.EmployeeID;
        PRE.FirstName = "Bob";
        return Access_PREmp().TryUpdate() == data::Level::Benign ? static_cast<int>(RequestCompleted)
                                                                 : static_cast<int>(RequestCancelled);
    };
    session.on_window("BrowsePREmp", [](WindowDriver& w) {
        w.double_click("?BROWSE:1", 2);
        EXPECT_EQ(w.cell("?BROWSE:1", 2, 2), "Baker, Bob");
        w.close();
    });
    open("BrowsePREmp");
    EXPECT_EQ(opened, 2u);
}

TEST_F(EmployeeListTest, AnExecutiveIsChangedOnlyWithTheRight) {
    add_user();
    add_employee({1, "Boss", "Bea", 1, 0, "", "", "", 1});
    EXECPR = 1;
    form() = [](int) { return static_cast<int>(RequestCancelled); };
    session.on_window("BrowsePREmp", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1);
        EXECPR = 0;  // the right taken away while the list is open
        w.press("?CHANGE").press("?DELETE");
        w.close();
    });
    session.expect_message("not authorized to change this executive payroll record", "OK")
        .expect_message("not authorized to delete |this executive payroll record", "OK");
    open("BrowsePREmp");
    EXPECT_TRUE(requests().empty());
}

struct DeleteCase {
    const char* name;
    bool wages;
    bool paycheck;
    std::uint8_t status;
    std::vector<std::pair<const char*, const char*>> messages;
    bool deleted;
    std::uint8_t status_after;
};

class EmployeeDeleteTest : public EmployeeListFixture, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(EmployeeDeleteTest, WagesAndPaychecksKeepTheEmployee) {
    const auto& c = GetParam();
    add_user();
    add_employee({4, "Hand", "Hal", c.status});
    if (c.wages) {
        PRP = PRPriorRecord{};
        PRP.EmployeeID = 4;
        PRP.EarningsYear = static_cast<std::uint16_t>(year_of(today()));
        PRP.YTDFedGrossUser = Decimal(1250);
        ASSERT_EQ(Access_PRPrior().PrimeAutoInc(), data::Level::Benign);
        ASSERT_EQ(Access_PRPrior().TryInsert(), data::Level::Benign);
    }
    if (c.paycheck) {
        PRTR = PRTransRecord{};
        ASSERT_EQ(Access_PRTrans().PrimeAutoInc(), data::Level::Benign);
        PRTR.EmployeeID = 4;
        ASSERT_EQ(Access_PRTrans().TryInsert(), data::Level::Benign);
    }
    for (const auto& [pattern, answer] : c.messages) session.expect_message(pattern, answer);
    form() = &EmployeeListTest::delete_in_form;
    session.on_window("BrowsePREmp", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?DELETE");
        w.close();
    });
    GLO.LOGUSERACTIVITY = 2;
    open("BrowsePREmp");
    EXPECT_EQ(employee(4), !c.deleted);
    if (!c.deleted) {
        EXPECT_EQ(PRE.Status, c.status_after);
    }
    EXPECT_EQ(log_actions().empty(), !c.deleted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmployeeDeleteTest,
    ::testing::Values(
        DeleteCase{"Wages", true, false, 1, {{"Cannot Delete Employee", "OK"}}, false, 1},
        DeleteCase{
            "PaycheckActiveMarkedInactive", false, true, 1, {{"Mark Employee Inactive?", "&Yes"}}, false, 0},
        DeleteCase{"PaycheckActiveKept", false, true, 1, {{"Mark Employee Inactive?", "&No"}}, false, 1},
        DeleteCase{"PaycheckTerminated", false, true, 2, {{"Cannot Delete Employee", "OK"}}, false, 2},
        DeleteCase{"NotConfirmed", false, false, 1, {{"delete the highlighted employee?", "&No"}}, false, 1},
        DeleteCase{"Deleted", false, false, 1, {{"delete the highlighted employee?", "&Yes"}}, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

void add_image(const char* type, std::uint32_t owner) {
    IMG = ImagesRecord{};
    ASSERT_EQ(Access_Images().PrimeAutoInc(), data::Level::Benign);
    IMG.Type = type;
    IMG.NUMERICID = owner;
    IMG.CAPTION = "Licence";
    ASSERT_EQ(Access_Images().TryInsert(), data::Level::Benign);
}

int images_of(std::uint32_t owner) {
    int n = 0;
    Access_Images().Set();
    while (Access_Images().Next() == data::Level::Benign) n += IMG.NUMERICID == owner ? 1 : 0;
    return n;
}

TEST_F(EmployeeListTest, AttachmentsAndTheLogLineFollowOnlyADeleteThatHappened) {
    add_user();
    add_employee({4, "Hand", "Hal"});
    add_employee({5, "Keep", "Kim"});
    add_image("PREmp", 4);
    add_image("PREmp", 4);
    add_image("Employee", 4);
    add_image("PREmp", 5);
    GLO.LOGUSERACTIVITY = 2;
    std::vector<std::uint32_t> removed_files;
    static std::vector<std::uint32_t>* sink = nullptr;
    sink = &removed_files;
    ProcedureTable::instance().remove("REMOVEIMAGEFILE");
    ProcedureTable::instance().add(
        {"REMOVEIMAGEFILE", ProcedureKind::Function, "", [](std::span<const Value>) {
             sink->push_back(IMG.RECORDID);
             return Value(1);
         }});
    // The form refuses (its own question answered No): everything stays.
    form() = [](int) { return static_cast<int>(RequestCancelled); };
    session.expect_message("delete the highlighted employee?", "&Yes");
    session.next_window("BrowsePREmp", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?DELETE");
        w.close();
    });
    open("BrowsePREmp");
    EXPECT_TRUE(employee(4));
    EXPECT_EQ(images_of(4), 3);
    EXPECT_TRUE(log_actions().empty());
    EXPECT_TRUE(removed_files.empty());

    form() = &EmployeeListTest::delete_in_form;
    session.expect_message("delete the highlighted employee?", "&Yes");
    session.next_window("BrowsePREmp", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 1);
        w.close();
    });
    open("BrowsePREmp");
    ProcedureTable::instance().remove("REMOVEIMAGEFILE");
    EXPECT_FALSE(employee(4));
    EXPECT_EQ(images_of(4), 0);
    EXPECT_EQ(images_of(5), 1);
    EXPECT_EQ(removed_files.size(), 3u);
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Deleted Employee (4) Hal Hand"});
}

TEST_F(EmployeeListTest, ThePickerLeavesTheChosenEmployeeInTheBuffer) {
    add_user();
    add_employee({1, "Adams", "Al"});
    add_employee({2, "Baker", "Bo"});
    add_employee({3, "Cole", "Cy"});
    session.next_window("BrowsePREmp", [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?SELECT"));
        EXPECT_EQ(w.selected_row("?BROWSE:1"), 3);  // starts at the employee in the buffer
        w.select_row("?BROWSE:1", 2).press("?SELECT");
    });
    PRE.EmployeeID = 3;
    EXPECT_EQ(open("BrowsePREmp", SelectRecord), RequestCompleted);
    EXPECT_EQ(PRE.EmployeeID, 2u);

    // employee 1 in the buffer starts at the top, unless the caller asks otherwise
    for (const std::uint8_t not_top : {0, 1}) {
        EMPPICKERNOTOP = not_top;
        session.next_window("BrowsePREmp", [](WindowDriver& w) {
            EXPECT_EQ(w.selected_row("?BROWSE:1"), 1);
            w.press("?CLOSE");
        });
        PRE.EmployeeID = 1;
        EXPECT_EQ(open("BrowsePREmp", SelectRecord), RequestCancelled);
    }
    EMPPICKERNOTOP = 0;
}

TEST_F(EmployeeListTest, AViewedListChangesNothing) {
    add_user();
    add_employee({1, "Adams", "Al"});
    session.on_window("BrowsePREmp", [](WindowDriver& w) {
        EXPECT_FALSE(w.enabled("?INSERT"));
        EXPECT_FALSE(w.visible("?SELECT"));
        w.double_click("?BROWSE:1", 1).press_key(key::Insert).press_key(key::Delete);
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("BrowsePREmp", ViewRecord), RequestCompleted);
    EXPECT_TRUE(requests().empty());
}

TEST_F(EmployeeListTest, SendToWritesTheShownColumnsWithTheNumberMasked) {
    add_user(true, false);
    add_employee({1, "Adams", "Al", 1, 123456789});
    add_employee({2, "Baker", "Bo", 1, 987654321});
    const std::string file = (company.folder() / "employees.txt").string();
    session.on_file_dialog("Employees", file);
    session.on_window("BrowsePREmp", [](WindowDriver& w) {
        w.press("?SENDTO");
        w.close();
    });
    open("BrowsePREmp");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    EXPECT_NE(s.find("Employee Name\tID\tClassification"), std::string::npos) << s;
    EXPECT_NE(s.find("***-**-****"), std::string::npos) << s;
    for (const char* secret : {"123456789", "123-45-6789", "987654321", "987-65-4321"})
        EXPECT_EQ(s.find(secret), std::string::npos) << secret;
    int lines = 0;
    for (char ch : s) lines += ch == '\n';
    EXPECT_EQ(lines, 3);  // headings and two employees
}

TEST_F(EmployeeListTest, HeaderSortsByNameParts) {
    add_user();
    add_employee({1, "adams", "Zed"});
    add_employee({2, "Adams", "amy"});
    add_employee({3, "Baker", "Bo"});
    session.on_window("BrowsePREmp", [this](WindowDriver& w) {
        EXPECT_EQ(names(w), (std::vector<std::string>{"Adams, amy", "adams, Zed", "Baker, Bo"}));
        w.header_click("?BROWSE:1", 2).header_click("?BROWSE:1", 2);  // descending
        EXPECT_EQ(names(w), (std::vector<std::string>{"Baker, Bo", "adams, Zed", "Adams, amy"}));
        w.close();
    });
    open("BrowsePREmp");
}

TEST_F(EmployeeListTest, EnvelopeAndEmailHandTheEmployeeToTheSharedModule) {
    add_user(true, true, 1);
    add_employee({7, "Adams", "Al"});
    ASSERT_TRUE(employee(7));
    PRE.Email = "al@example.com";
    PRE.Email2 = "al.adams@example.org";
    PRE.DIFFERENTPHYSICALADDRESS = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    std::string envelope, mail;
    session.expect_message("Print Envelope / Label for which employee address?", "Address &2");
    session.expect_message("Send email to which address?", "Email &2");
    session.on_window("BROWSEENVELOPE", [&envelope](WindowDriver& w) {
        envelope = ReportFilter.clip();
        w.close();
    });
    session.on_window("SENDEMAILMESSAGE", [&mail](WindowDriver& w) {
        mail = ReportFilter.clip();
        w.close();
    });
    session.on_window("BrowsePREmp", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?PRINTENVELOPE").press("?SENDEMAIL");
        w.close();
    });
    open("BrowsePREmp");
    EXPECT_EQ(envelope, "PREmp2    7");
    EXPECT_EQ(mail, "Email to Al Adams <al.adams@example.org>");
}

TEST_F(EmployeeListTest, TypingOnTheListFindsTheLastNameWhateverItsCase) {
    add_user();
    for (std::uint32_t i = 1; i <= 30; ++i) add_employee({i, i % 2 ? "Adams" : "baker", "Al"});
    add_employee({40, "smith", "Sue"});
    add_employee({41, "Smythe", "Sy"});
    add_employee({42, "Young", "Yul"});
    session.on_window("BrowsePREmp", [](WindowDriver& w) {
        w.press_key('S').press_key('M').press_key('Y');
        EXPECT_EQ(w.cell("?BROWSE:1", w.selected_row("?BROWSE:1"), 2), "Smythe, Sy");
        EXPECT_EQ(w.text("?EMPLOYEELOCATOR"), "SMY") << "the locator entry shows what was typed";
        w.press_key(key::Backspace);
        EXPECT_EQ(w.text("?EMPLOYEELOCATOR"), "SM");
        EXPECT_EQ(w.cell("?BROWSE:1", w.selected_row("?BROWSE:1"), 2), "smith, Sue");
        w.select_row("?BROWSE:1", 1).press_key('S');  // a new selection starts a new text
        EXPECT_EQ(w.cell("?BROWSE:1", w.selected_row("?BROWSE:1"), 2), "smith, Sue");
        EXPECT_EQ(w.text("?EMPLOYEELOCATOR"), "S");
        w.press_key(key::Esc);  // empties the locator, the list stays
        EXPECT_EQ(w.text("?EMPLOYEELOCATOR"), "");
        w.close();
    });
    open("BrowsePREmp");
}

TEST(EmployeeDuplicatesTest, EachThreadHasItsOwnListAndBlanksMatchNothing) {
    EMPDUPQ().clear();
    EMPDUPQ().add({123456789, FixedString<40>("Al Adams"), FixedString<20>("D123")});
    EMPDUPQ().add({0, FixedString<40>("No Number"), FixedString<20>("")});
    EXPECT_EQ(EMPDUPQ().find_ssn(123456789)->Name, "Al Adams");
    EXPECT_EQ(EMPDUPQ().find_license("D123  ")->Name, "Al Adams");
    EXPECT_EQ(EMPDUPQ().find_ssn(0), nullptr);
    EXPECT_EQ(EMPDUPQ().find_license(""), nullptr);
    std::size_t other = 99;
    std::thread t([&other] { other = EMPDUPQ().size(); });
    t.join();
    EXPECT_EQ(other, 0u);
    EXPECT_EQ(EMPDUPQ().size(), 2u);
    EMPDUPQ().clear();
}

}  // namespace
}  // namespace qal::employees::testing
