// The host's call, end to end: a script file opens, drives and closes windows of a list and a
// form over a data file, answers the messages, and the call prints what the windows showed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "host/call_line.h"
#include "platform/data/database.h"
#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/records/UserRights.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"
#include "platform/framework/window_registry.h"
#include "platform/runtime/ini_file.h"
#include "qalpr/host_script.h"
#include "testing/temp_folder.h"

namespace qal::host {
namespace {

using framework::ControlKind;

struct NoteRecord {
    std::uint32_t ID = 0;
    FixedString<20> Text;
};
data::FileManager& Access_Note();
constexpr data::FieldDef Note_fields[] = {
    data::field<&NoteRecord::ID>("ID", data::FieldType::ULong),
    data::field<&NoteRecord::Text>("Text", data::FieldType::Text, 20),
};
constexpr data::KeyPart Note_key_id[] = {{0, false}};
constexpr data::KeyDef Note_keys[] = {{"KEYID", Note_key_id, data::kUnique | data::kAutoNumber}};
constexpr data::FileDef Note_file{"Note",      "NOT", Note_fields, Note_keys, data::record_ops<NoteRecord>(),
                                  &Access_Note};
constexpr data::Key NOT_KEYID{&Note_file, 0};
thread_local NoteRecord NOT;
data::FileManager& Access_Note() {
    thread_local data::FileManager m(Note_file, &NOT, "Note", "NOT");
    return m;
}

constexpr framework::ControlSpec kBrowse[] = {
    {ControlKind::List, "?BROWSE:1"}, {ControlKind::Button, "?INSERT"}, {ControlKind::Button, "?CHANGE"},
    {ControlKind::Button, "?DELETE"}, {ControlKind::Button, "?CLOSE"},  {ControlKind::Button, "?LOCKED"}};
class BrowseNotes final : public framework::WindowManager {
  public:
    BrowseNotes() : WindowManager("BrowseNotes") {
        window_.title = "Notes";
        window_.add_controls(kBrowse);
        control("?BROWSE:1").columns = {{.heading = "Note", .picture = "@s20"}};
        list_ = std::make_unique<framework::BrowseList>(*this, "?BROWSE:1", Access_Note(), NOT_KEYID);
        list_->add_fields({{"NOT:Text"}});
        list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
        list_->set_update_number(1);
        set_update(1, "UpdateNote");
        set_close_control("?CLOSE");
        control("?LOCKED").disabled = true;
    }

  private:
    std::unique_ptr<framework::BrowseList> list_;
};

constexpr framework::ControlSpec kForm[] = {{ControlKind::Entry, "?NOT:TEXT", "", "", "@s20"},
                                            {ControlKind::Check, "?URGENT", "&Urgent"},
                                            {ControlKind::Option, "?PERIOD", "Period"},
                                            {ControlKind::Radio, "?WEEKLY", "&Weekly", "?PERIOD"},
                                            {ControlKind::Radio, "?SAVECLOSE", "Save && Close", "?PERIOD"},
                                            {ControlKind::Button, "?OK"},
                                            {ControlKind::Button, "?CANCEL"}};
constexpr framework::FormField kFields[] = {{"?NOT:TEXT", "NOT:Text"}};
class UpdateNote final : public framework::UpdateForm {
  public:
    UpdateNote() : UpdateForm("UpdateNote", Access_Note()) {
        window_.title = "Note Entry";
        window_.add_controls(kForm);
        bind_fields(kFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
    }
};

const RegisterProcedure r1{
    {"BrowseNotes", ProcedureKind::List, "", &framework::window_procedure<BrowseNotes>}};
const RegisterProcedure r2{{"UpdateNote", ProcedureKind::Form, "", &framework::window_procedure<UpdateNote>}};

// What the procedure sees of its user and company.
Value show_sign_in(std::span<const Value>) {
    return Value("user " + UserID.clip() + " (" + USR.UserName.clip() + ") of " + COMPANYID.clip() + "/" +
                 COMPANYNAME + "/" + COUNTRY + ", log " + std::to_string(GLO.LOGUSERACTIVITY) + ", preview " +
                 std::to_string(GLO.PRINTPREVIEW) + ", cost code " + std::to_string(COSTCODELEN) +
                 ", read-only " + std::to_string(PRREADONLY) + std::to_string(SETUPREADONLY) +
                 std::to_string(APREADONLY) + ", executive " + std::to_string(EXECPR) + ", labels " +
                 GLO.VACATIONTITLE + "/" + GLO.SICKTITLE + "/" + GLO.PENSIONTITLE + ", period " +
                 std::to_string(CURRENTFISCALPERIOD) + " " + CURRENTFPLABEL.clip() + ", stripes " +
                 std::to_string(GLO.LISTBOXGREENBAR));
}
Value echo(std::span<const Value> args) {
    std::string s;
    for (const auto& a : args)
        s += (s.empty() ? "" : ",") + std::string(a.is_number() ? "n" : "t") + a.as_text();
    return Value(s);
}
const RegisterProcedure r3{{"HostShowSignIn", ProcedureKind::Function, "", &show_sign_in}};
const RegisterProcedure r4{{"HostYear", ProcedureKind::Function, "(USHORT)", &echo}};
const RegisterProcedure r5{{"HostNote", ProcedureKind::Function, "(STRING, <LONG pCount>)", &echo}};

class HostCallTest : public ::testing::Test {
  protected:
    // The company's one user, ADM.
    HostCallTest() {
        EXPECT_EQ(data::open_company(folder_.path().string()).code, 0);
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        EXPECT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
        data::close_thread_connection();
    }
    // Runs the call with the script; out and err as printed.
    int call(const std::string& script, const std::string& procedure = "BrowseNotes",
             const std::string& user = "ADM", const std::vector<std::string>& args = {}) {
        const auto path = folder_ / "script.txt";
        std::ofstream(path) << script;
        std::FILE* o = std::tmpfile();
        std::FILE* e = std::tmpfile();
        const int rc = call_procedure({folder_.path().string(), procedure, args, path.string(), user}, o, e);
        out = slurp(o);
        err = slurp(e);
        return rc;
    }
    static std::string slurp(std::FILE* f) {
        std::string s;
        std::rewind(f);
        for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
        std::fclose(f);
        return s;
    }
    std::string notes() {
        EXPECT_EQ(data::open_company(folder_.path().string()).code, 0);
        std::string s;
        auto& f = Access_Note();
        f.Set(NOT_KEYID);
        while (f.Next() == data::Level::Benign) s += (s.empty() ? "" : "|") + clip(NOT.Text.str());
        data::close_thread_connection();
        return s;
    }
    qal::testing::TempFolder folder_;
    std::string out, err;
};

TEST_F(HostCallTest, ScriptAddsChangesAndDeletesThroughTheWindows) {
    const int rc = call(R"(# two notes, one renamed, one deleted
window BrowseNotes
  press ?INSERT
  press ?INSERT
  select ?BROWSE:1 = first
  press ?CHANGE
  expect ?BROWSE:1 = renamed
  select ?BROWSE:1 row 2
  key Delete
  close
end
next window UpdateNote
  type ?NOT:TEXT = first
  press ?OK
next window Note Entry
  type ?NOT:TEXT = second
  press ?OK
next window UpdateNote
  expect ?NOT:TEXT = first
  type ?NOT:TEXT = renamed
  press ?OK
answer delete the highlighted = Yes
)");
    EXPECT_EQ(rc, 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(notes(), "renamed");
    EXPECT_NE(out.find("window: BrowseNotes \"Notes\""), std::string::npos) << out;
    EXPECT_NE(out.find("window: UpdateNote \"Note Entry\"\n  ?NOT:TEXT = renamed"), std::string::npos) << out;
    EXPECT_NE(out.find("message: Confirm Delete: Are you sure"), std::string::npos) << out;
    EXPECT_NE(out.find("  ?BROWSE:1: 1 row\n    1: renamed\n"), std::string::npos) << out;
}

TEST_F(HostCallTest, FailuresNameTheLineOrTheQuestion) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"window BrowseNotes\n  press ?INSERT\n  close\n",
         "asked what the script does not answer: unexpected window: UpdateNote"},
        {"window BrowseNotes\n  expect ?BROWSE:1 = x\n", "?BROWSE:1 shows '', expected 'x'"},
        {"window BrowseNotes\n  press ?NOSUCH\n", "script.txt:2:"},
        {"window BrowseNotes\n", "window left open: BrowseNotes"},
        {"window BrowseNotes\n  wave ?OK\n", "script.txt:2: unknown step 'wave'"},
        {"press ?OK\n", "script.txt:1: unknown line"},
        {"window BrowseNotes\n  key F13\n", "script.txt:2: unknown key 'F13'"},
        {"preview X = shred\n", "script.txt:1: a preview is answered with"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(c.script), 1) << c.script;
        EXPECT_NE(err.find(c.error), std::string::npos) << c.script << "\n" << err;
    }
}

// A script that cannot be read says why, without a line; one that never ends is not read for ever.
TEST_F(HostCallTest, AScriptThatIsNoFileOrNoEndIsRefusedByName) {
    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {(folder_ / "missing.script").string(),
         "qalpr: cannot read the script " + (folder_ / "missing.script").string()},
        {"/dev/zero", "qalpr: the script /dev/zero is larger than"},
    };
    for (const Case& c : cases) {
        std::FILE* o = std::tmpfile();
        std::FILE* e = std::tmpfile();
        EXPECT_EQ(call_procedure({folder_.path().string(), "BrowseNotes", {}, c.path, "ADM"}, o, e), 1)
            << c.path;
        out = slurp(o);
        err = slurp(e);
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << err;
        EXPECT_EQ(err.find("line 0"), std::string::npos) << err;
    }
}

TEST_F(HostCallTest, OnlyAUserOfTheCompanyIsSignedIn) {
    for (const char* user : {"ZZZ", "ADMX", ""}) {
        EXPECT_EQ(call("window BrowseNotes\n  close\n", "BrowseNotes", user), 1) << user;
        EXPECT_EQ(err, "qalpr: user " + std::string(user) + " is not a user of the company in " +
                           folder_.path().string() + "\n");
        EXPECT_EQ(out, "") << user;  // nothing was opened
    }
    EXPECT_EQ(call("window BrowseNotes\n  close\n"), 0) << err;
}

// One note, so that the list shows one row.
class HostOneRowTest : public HostCallTest {
  protected:
    HostOneRowTest() {
        EXPECT_EQ(call("next window UpdateNote\n  type ?NOT:TEXT = one\n  press ?OK\n"
                       "window BrowseNotes\n  press ?INSERT\n  close\n"),
                  0)
            << err;
    }
};

TEST_F(HostOneRowTest, StepsThatDoNothingOrAreRefusedFailAtTheirLine) {
    struct Case {
        const char* steps;  // of BrowseNotes, from line 2
        const char* error;
    };
    const Case cases[] = {
        {"select ?BROWSE:1 row 7\n", "script.txt:2: ?BROWSE:1 has 1 row: there is no row 7"},
        {"select ?BROWSE:1 row -3\n", "script.txt:2: ?BROWSE:1 has 1 row: there is no row -3"},
        {"select ?BROWSE:1 row 99999999999999999999\n",
         "script.txt:2: ?BROWSE:1 has 1 row: there is no row 99999999999999999999"},
        {"drop ?BROWSE:1 = /tmp/a.pdf\n", "script.txt:2: ?BROWSE:1 takes no dropped files"},
        {"close\n", ""},
        {"open ?BROWSE:1 row 2\n", "script.txt:2: ?BROWSE:1 has 1 row: there is no row 2"},
        {"select ?BROWSE:1 row 1\n  key F9\n", "script.txt:3: nothing in \"Notes\" takes the key F9"},
        {"key Ctrl+Q\n", "script.txt:2: nothing in \"Notes\" takes the key Ctrl+Q"},
        {"select ?BROWSE:1 row 1\n  press ?LOCKED\n",
         "script.txt:3: press: ?LOCKED is not available in \"Notes\""},
        {"expect ?BROWSE:1 = two\n", "script.txt:2: ?BROWSE:1 shows 'one', expected 'two'"},
        {"select ?BROWSE:1 row 1\n  expect ?BROWSE:1 = one\n  close\n", ""},
    };
    for (const auto& c : cases) {
        const int rc = call(std::string("window BrowseNotes\n  ") + c.steps);
        if (!*c.error) {
            EXPECT_EQ(rc, 0) << c.steps << err;
            continue;
        }
        EXPECT_EQ(rc, 1) << c.steps;
        EXPECT_NE(err.find(c.error), std::string::npos) << c.steps << "\n" << err;
    }
    EXPECT_EQ(notes(), "one");
}

TEST_F(HostOneRowTest, CheckBoxesShowTheirStateAndCaptionsMatchWithOrWithoutTheirAmpersand) {
    const char* const script = R"(window BrowseNotes
  select ?BROWSE:1 row 1
  press ?CHANGE
  close
next window UpdateNote
  expect ?URGENT = off
  check ?URGENT = on
  expect ?URGENT = on
  choose ?PERIOD = &Weekly
  choose ?PERIOD = Weekly
  choose ?PERIOD = Save && Close
  choose ?PERIOD = Save & Close
  press ?OK
)";
    EXPECT_EQ(call(script), 0) << err;
    EXPECT_EQ(call("window BrowseNotes\n  press ?CHANGE\n  close\nnext window UpdateNote\n  expect ?URGENT = "
                   "&Urgent\n"),
              1);
    EXPECT_NE(err.find("script.txt:5: ?URGENT shows 'off', expected '&Urgent'"), std::string::npos) << err;
}

TEST_F(HostCallTest, SignsInWithTheCompanysSettingsAndTheUsersRow) {
    ASSERT_EQ(call("", "HostShowSignIn"), 0) << err;
    EXPECT_EQ(out,
              "HostShowSignIn answered: user ADM () of //, log 0, preview 1, cost code 0, read-only 000, "
              "executive 0, "
              "labels Vacation/Sick/Pension, period 0 , stripes 14155735\n");

    CompanySettings company;
    company.who.user_id = "ADM";
    company.who.company_id = "ACME";
    company.who.company_name = "Acme Builders";
    company.who.country = "Canada";
    company.settings.LOGUSERACTIVITY = 2;
    company.cost_code_length = 6;
    ASSERT_TRUE(write_company_settings(folder_.path().string(), company).ok());
    ASSERT_EQ(data::open_company(folder_.path().string()).code, 0);
    // The user's rights are the company's: the row the first sign-in made, changed as the user
    // commands change it.
    URGT = UserRightsRecord{};
    URGT.UserID = "ADM";
    ASSERT_EQ(Access_UserRights().TryFetch(URGT_KEYUSERID), data::Level::Benign);
    URGT.PayrollReadOnly = 1;
    URGT.ExecutivePayroll = 1;
    ASSERT_EQ(Access_UserRights().TryUpdate(), data::Level::Benign);
    USR.USERID = "ADM";
    ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), data::Level::Benign);
    USR.UserName = "Ada Admin";
    ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
    SYS = SystemsRecord{};
    SYS.VacationTitle = "Holiday";
    SYS.PensionTitle = "Retirement";
    ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
    // The ledger's periods: the one holding the sign-in date is the current one.
    struct Period {
        std::uint16_t number;
        const char* label;
        int from, to;  // days from today
    };
    for (const Period& p :
         {Period{4, "APR26", -60, -31}, Period{5, "MAY26", -30, 0}, Period{6, "JUN26", 1, 30}}) {
        GLF = GLFISCALRecord{};
        GLF.FiscalPeriod = p.number;
        GLF.Description = p.label;
        GLF.StartDate = today() + p.from;
        GLF.EndDate = today() + p.to;
        GLF.Status = "O";
        ASSERT_EQ(Access_GLFISCAL().TryInsert(), data::Level::Benign);
    }
    data::close_thread_connection();
    ASSERT_EQ(call("", "HostShowSignIn"), 0) << err;
    EXPECT_EQ(
        out,
        "HostShowSignIn answered: user ADM (Ada Admin) of ACME/Acme Builders/Canada, log 2, preview 0, "
        "cost code 6, "
        "read-only 100, executive 1, labels Holiday/Sick/Retirement, period 5 MAY26, stripes 14155735\n");
    // User ids are case-free, as in the suite's user file: the user's own row and settings.
    ASSERT_EQ(call("", "HostShowSignIn", "adm"), 0) << err;
    EXPECT_EQ(
        out,
        "HostShowSignIn answered: user ADM (Ada Admin) of ACME/Acme Builders/Canada, log 2, preview 0, "
        "cost code 6, "
        "read-only 100, executive 1, labels Holiday/Sick/Retirement, period 5 MAY26, stripes 14155735\n");

    // A setting the suite cannot hold stops the call before anything runs.
    ASSERT_TRUE(
        IniFile((folder_ / kSuiteSettingsFile).string()).write("Company", "Log User Activity", "yes").ok());
    EXPECT_EQ(call("", "HostShowSignIn"), 1);
    EXPECT_NE(err.find("[Company] Log User Activity is 'yes', not a number from 0 to 2"), std::string::npos)
        << err;
    EXPECT_EQ(out, "");
}

// The rights a station's suite INI gives a user count once, for a company made before they were
// kept as its data: taken over into the user's row at the first sign-in, never read again, so a
// clerk editing the INI gains nothing.
TEST_F(HostCallTest, RightsInTheSuiteIniAreTakenOverOnceAndNeverReadAgain) {
    const IniFile ini((folder_ / kSuiteSettingsFile).string());
    ASSERT_TRUE(ini.write("User ADM", "Payroll Read Only", "1").ok());
    ASSERT_TRUE(ini.write("User ADM", "Executive Payroll", "0").ok());
    ASSERT_EQ(call("", "HostShowSignIn"), 0) << err;
    EXPECT_NE(out.find("read-only 100, executive 0,"), std::string::npos) << out;
    ASSERT_TRUE(ini.write("User ADM", "Payroll Read Only", "0").ok());
    ASSERT_TRUE(ini.write("User ADM", "Executive Payroll", "1").ok());
    ASSERT_TRUE(ini.write("User ADM", "Setup Read Only", "yes").ok());
    ASSERT_EQ(call("", "HostShowSignIn"), 0) << err;
    EXPECT_NE(out.find("read-only 100, executive 0,"), std::string::npos) << out;
    ASSERT_EQ(data::open_company(folder_.path().string()).code, 0);
    EXPECT_EQ(Access_UserRights().Records(), 1);
    URGT = UserRightsRecord{};
    URGT.UserID = "ADM";
    ASSERT_EQ(Access_UserRights().TryFetch(URGT_KEYUSERID), data::Level::Benign);
    EXPECT_EQ(URGT.PayrollReadOnly, 1);
    EXPECT_EQ(URGT.ExecutivePayroll, 0);
    data::close_thread_connection();
}

// A database setting the company folder cannot be opened with is refused with its reason, not a
// bare error number, and nothing runs.
TEST_F(HostCallTest, ARefusedDatabaseSettingIsShownWithItsReason) {
    const std::string password_file = (folder_ / "db-password").string();
    std::ofstream(password_file) << "s3cret\n";
    ASSERT_EQ(::chmod(password_file.c_str(), 0644), 0);
    struct Case {
        std::string lines;  // the [Database] section's
        const char* reason;
    };
    const std::string server = "Engine=PostgreSQL\nURL=postgresql://clerk@db/payroll\n";
    const Case cases[] = {
        {server + "Schema=acme\nPassword=s3cret\n", "holds a database password in clear"},
        {"Engine=PostgreSQL\nURL=postgresql://clerk:s3cret@db/payroll\nSchema=acme\n",
         "URL holds a password in clear"},
        {server + "Schema=acme\nPasswordFile=" + password_file + "\n", "no one else may read or write"},
        {server + "Schema=acme; DROP\n", "schema \"acme; DROP\" is not a plain name"},
        {server, "schema is missing"},
    };
    for (const Case& c : cases) {
        std::ofstream(folder_ / data::kCompanyIniName) << "[Database]\n" << c.lines;
        EXPECT_EQ(call("window BrowseNotes\n  close\n"), 1) << c.lines;
        EXPECT_EQ(err.rfind("qalpr: cannot open the company in '" + folder_.path().string() + "': ", 0), 0u)
            << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        EXPECT_EQ(err.find("s3cret"), std::string::npos) << "the password is shown: " << err;
        EXPECT_EQ(out, "");
    }
}

TEST_F(HostCallTest, ArgumentsMustSuitTheProceduresSignature) {
    struct Case {
        const char* procedure;
        std::vector<std::string> args;
        int rc;
        const char* shown;  // out on success, err otherwise
    };
    const Case cases[] = {
        {"HostYear", {"2024"}, 0, "HostYear answered: n2024\n"},
        {"HostYear", {"abc"}, 2, "argument 1 of HostYear ('abc') is not a number"},
        {"HostYear", {"70000"}, 2, "('70000') is not a whole number from 0 to 65535 (USHORT)"},
        {"HostYear", {"-1"}, 2, "is not a whole number from 0 to 65535"},
        {"HostYear", {"20.5"}, 2, "is not a whole number from 0 to 65535"},
        {"HostYear", {}, 2, "HostYear takes 1 argument (USHORT), not 0"},
        {"HostYear", {"1", "2"}, 2, "HostYear takes 1 argument (USHORT), not 2"},
        {"HostNote", {"12"}, 0, "HostNote answered: t12\n"},
        {"HostNote", {"x", "3"}, 0, "HostNote answered: tx,n3\n"},
        {"HostNote", {"x", "y"}, 2, "argument 2 of HostNote ('y') is not a number"},
        {"HostNote", {"x", "1", "2"}, 2, "takes 1 to 2 arguments"},
        {"HostShowSignIn", {"1"}, 2, "HostShowSignIn takes no arguments"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call("", c.procedure, "ADM", c.args), c.rc) << c.procedure << " " << c.shown;
        EXPECT_NE((c.rc == 0 ? out : err).find(c.shown), std::string::npos) << out << err;
    }
}

TEST(HostCallLine, OptionsNeedTheirValues) {
    struct Case {
        std::vector<const char*> argv;
        const char* error;  // "" when the line is good
    };
    const Case cases[] = {
        {{"co", "P", "--script"}, "--script needs a script file"},
        {{"co", "P", "--user"}, "--user needs a user id"},
        {{"co", "P", "--user", ""}, "--user needs a user id"},
        {{"co"}, "call takes a company folder and a procedure name"},
        {{"co", "P", "1", "--script", "s.txt", "x", "--user", "BOB"}, ""},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_call_line(static_cast<int>(c.argv.size()), c.argv.data());
        if (*c.error) {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.error;
            EXPECT_EQ(std::get<std::string>(parsed), c.error);
        } else {
            ASSERT_TRUE(std::holds_alternative<CallLine>(parsed));
            const auto& line = std::get<CallLine>(parsed);
            EXPECT_EQ(line.folder, "co");
            EXPECT_EQ(line.procedure, "P");
            EXPECT_EQ(line.args, (std::vector<std::string>{"1", "x"}));
            EXPECT_EQ(line.script, "s.txt");
            EXPECT_EQ(line.user, "BOB");
        }
    }
}

TEST(HostScriptKeys, KeysByName) {
    EXPECT_EQ(key_code("F10"), framework::key::F10);
    EXPECT_EQ(key_code("ctrl+enter"), framework::key::Ctrl + framework::key::Enter);
    EXPECT_EQ(key_code("Shift+Alt+M"), framework::key::ShiftAltM);
    EXPECT_EQ(key_code("Ctrl+'"), std::nullopt);
}

}  // namespace
}  // namespace qal::host
