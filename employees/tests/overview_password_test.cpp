// The employee's overview password through the scripted session, and the secrets helper.
#include <sys/stat.h>

#include <cstdlib>

#include "core/EmployeeSecrets.h"
#include "employees/tests/employee_rows_fixture.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/EmpSecret.h"
#include "platform/runtime/ini_file.h"
#include "testing/temp_folder.h"

namespace qal::employees::testing {
namespace {

using namespace framework;
namespace ov = core::overview_password;
namespace voucher = core::voucher_password;

class OverviewPasswordTest : public EmployeeRowsTest {};

TEST_F(OverviewPasswordTest, AnEmployeeWithoutOneGetsAHashNeverTheText) {
    session.on_window("EditOVPassword", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Password");
        EXPECT_FALSE(w.enabled("?CURRENTPASSWORD"));
        EXPECT_TRUE(w.enabled("?NEWPASSWORD"));
        EXPECT_TRUE(w.window().control("?NEWPASSWORD").password);
        w.type("?NEWPASSWORD", "Gr33nTea").press("?OK");
        EXPECT_FALSE(w.is_open());
    });
    EXPECT_EQ(open("EditOVPassword"), RequestCompleted);
    EXPECT_TRUE(PRE.Password.clip().empty());
    EXPECT_TRUE(ov::IsSet(kEmployee));
    EXPECT_TRUE(ov::Matches(kEmployee, "Gr33nTea"));
    EXPECT_TRUE(ov::Matches(kEmployee, "Gr33nTea  "));  // trailing blanks do not count
    EXPECT_FALSE(ov::Matches(kEmployee, "gr33ntea"));
    EXPECT_FALSE(ov::IsSet(kEmployee + 1));
    data::close_thread_connection();
    EXPECT_EQ(database_bytes().find("Gr33nTea"), std::string::npos);
}

TEST_F(OverviewPasswordTest, AWrongCurrentPasswordIsRefusedAndTheRightOneOpensTheNewEntry) {
    ASSERT_TRUE(ov::Set(kEmployee, "Gr33nTea"));
    GLO.AUDIBLEBEEPS = 1;
    const char* invalid =
        "In order to change the password, you must first correctly enter the current password.";
    session.expect_message(invalid, "OK").expect_message(invalid, "OK");
    session.on_window("EditOVPassword", [](WindowDriver& w) {
        EXPECT_TRUE(w.enabled("?CURRENTPASSWORD"));
        EXPECT_FALSE(w.enabled("?NEWPASSWORD"));
        w.type("?CURRENTPASSWORD", "Blue");
        EXPECT_FALSE(w.enabled("?NEWPASSWORD"));
        EXPECT_EQ(w.window().focus(), w.window().number("?CURRENTPASSWORD"));
        w.type("?CURRENTPASSWORD", "gr33ntea");  // letter case counts
        EXPECT_FALSE(w.enabled("?NEWPASSWORD"));
        w.type("?CURRENTPASSWORD", "Gr33nTea");
        EXPECT_TRUE(w.enabled("?NEWPASSWORD"));
        EXPECT_EQ(w.window().focus(), w.window().number("?NEWPASSWORD"));
        w.type("?NEWPASSWORD", "Blue5ky").press("?OK");
    });
    EXPECT_EQ(open("EditOVPassword"), RequestCompleted);
    EXPECT_EQ(session.beeps(), 2);
    EXPECT_TRUE(ov::Matches(kEmployee, "Blue5ky"));
    EXPECT_FALSE(ov::Matches(kEmployee, "Gr33nTea"));
}

TEST_F(OverviewPasswordTest, RemovalIsConfirmedFirst) {
    ASSERT_TRUE(ov::Set(kEmployee, "Gr33nTea"));
    session.expect_message("Are you sure you want to remove the password all together?", "&No")
        .expect_message("Confirm Password Removal", "&Yes");
    session.on_window("EditOVPassword", [](WindowDriver& w) {
        w.type("?CURRENTPASSWORD", "Gr33nTea").press("?OK");
        EXPECT_TRUE(w.is_open());
        EXPECT_TRUE(ov::IsSet(kEmployee));
        w.press("?OK");
        EXPECT_FALSE(w.is_open());
    });
    open("EditOVPassword");
    EXPECT_FALSE(ov::IsSet(kEmployee));
    Access_EmpSecret().Set(ESEC_KEYEMPLOYEEID);
    EXPECT_NE(Access_EmpSecret().Next(), data::Level::Benign);  // no empty row is left behind
}

TEST_F(OverviewPasswordTest, BlankEntriesAndCancelChangeNothing) {
    // without a password, OK with both entries blank asks and leaves it blank
    session.expect_message("Confirm Password Removal", "&Yes");
    session.next_window("EditOVPassword", [](WindowDriver& w) { w.press("?OK"); });
    open("EditOVPassword");
    EXPECT_FALSE(ov::IsSet(kEmployee));

    ASSERT_TRUE(ov::Set(kEmployee, "Gr33nTea"));
    session.expect_message("Invalid Password", "OK");
    session.next_window("EditOVPassword",
                        [](WindowDriver& w) { w.type("?CURRENTPASSWORD", "x").press("?OK"); });
    session.next_window("EditOVPassword", [](WindowDriver& w) { w.press("?CANCEL"); });
    EXPECT_EQ(open("EditOVPassword"), RequestCancelled);
    EXPECT_EQ(open("EditOVPassword"), RequestCancelled);
    EXPECT_TRUE(ov::Matches(kEmployee, "Gr33nTea"));
}

TEST_F(OverviewPasswordTest, AReadOnlyUserIsRefused) {
    PRREADONLY = 1;
    session.expect_message("User ADM has read only privileges|in the Payroll module.", "OK");
    session.on_window("EditOVPassword", [](WindowDriver& w) {
        w.type("?NEWPASSWORD", "Gr33nTea").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    open("EditOVPassword");
    EXPECT_FALSE(ov::IsSet(kEmployee));
}

TEST_F(OverviewPasswordTest, TheVoucherPasswordIsSealedAndOpensOnlyForItsEmployee) {
    EXPECT_EQ(voucher::Reveal(kEmployee), "");
    EXPECT_EQ(voucher::Mask(kEmployee), "");
    ASSERT_TRUE(voucher::Store(kEmployee, "Pdf-Pass-77"));
    ASSERT_TRUE(ov::Set(kEmployee, "Gr33nTea"));  // the two secrets share the row
    EXPECT_EQ(voucher::Reveal(kEmployee), "Pdf-Pass-77");
    EXPECT_EQ(voucher::Mask(kEmployee), "********");
    EXPECT_TRUE(ov::Matches(kEmployee, "Gr33nTea"));

    // the key lives outside the database, readable by its owner only
    struct stat st {};
    ASSERT_EQ(::stat(voucher::KeyFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(voucher::KeyFile().find(DATAPATH + "/company.db"), std::string::npos);

    // a sealed value copied to another employee does not open there
    ESEC.EmployeeID = kEmployee;
    ASSERT_EQ(Access_EmpSecret().TryFetch(ESEC_KEYEMPLOYEEID), data::Level::Benign);
    const std::string sealed = ESEC.VoucherSealed.clip();
    EXPECT_EQ(sealed.find("Pdf-Pass"), std::string::npos);
    ESEC.EmployeeID = kEmployee + 1;
    ESEC.OVHash = "";
    ASSERT_EQ(Access_EmpSecret().TryInsert(), data::Level::Benign);
    session.expect_message("Voucher Password", "OK");
    EXPECT_FALSE(voucher::Reveal(kEmployee + 1));

    ASSERT_TRUE(voucher::Store(kEmployee, ""));
    EXPECT_FALSE(voucher::IsSet(kEmployee));
    EXPECT_TRUE(ov::IsSet(kEmployee));
    ASSERT_TRUE(voucher::Store(kEmployee, "Second-Pass"));
    data::close_thread_connection();
    const std::string bytes = database_bytes();
    EXPECT_EQ(bytes.find("Pdf-Pass-77"), std::string::npos);
    EXPECT_EQ(bytes.find("Second-Pass"), std::string::npos);
    EXPECT_EQ(voucher::Reveal(kEmployee), "Second-Pass");
}

// The key never lives in the company folder (which the host makes the application folder), so a
// copy or backup of the folder carries no key: it is the user's own, or the one key file the
// company's settings name for all its stations.
TEST_F(OverviewPasswordTest, TheKeyIsKeptOutsideTheCompanyFolder) {
    const std::string company_folder = company.folder().string();
    ASSERT_EQ(APPDATAFOLDER, company_folder);
    const IniFile ini(company.ini_file().string());
    const std::optional<std::string> fixture_key = ini.find("Secrets", "KeyFile");

    qal::testing::TempFolder home;
    // The user's folder is this test's own for its run; the fixture's key file comes back after.
    struct Restore {
        const IniFile& ini;
        std::optional<std::string> key, config;
        ~Restore() {
            if (config) {
                ::setenv("XDG_CONFIG_HOME", config->c_str(), 1);
            } else {
                ::unsetenv("XDG_CONFIG_HOME");
            }
            if (key) (void)ini.write("Secrets", "KeyFile", *key);
        }
    } restore{ini, fixture_key, std::nullopt};
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) restore.config = config;
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    ASSERT_TRUE(ini.remove("Secrets", "KeyFile").ok());
    const std::string own = (home / "qalpr" / "Keys" / (clip(COMPANYID.str()) + ".key")).string();
    EXPECT_EQ(voucher::KeyFile(), own);
    ASSERT_TRUE(voucher::Store(kEmployee, "Pdf-Pass-77"));
    struct stat st {};
    ASSERT_EQ(::stat(own.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Offices with several stations name one shared key file.
    qal::testing::TempFolder share;
    const std::string shared = (share / "acme.key").string();
    ASSERT_TRUE(ini.write("Secrets", "KeyFile", shared).ok());
    EXPECT_EQ(voucher::KeyFile(), shared);
    ASSERT_TRUE(voucher::Store(kEmployee + 1, "Shared-1"));
    EXPECT_EQ(::stat(shared.c_str(), &st), 0);
    EXPECT_EQ(voucher::Reveal(kEmployee + 1), "Shared-1");

    for (const std::string& key : {own, shared}) EXPECT_NE(key.rfind(company_folder, 0), 0u) << key;
}

TEST_F(OverviewPasswordTest, AMissingKeyIsToldNotTakenForNoPassword) {
    ASSERT_TRUE(voucher::Store(kEmployee, "Pdf-Pass-77"));
    ASSERT_TRUE(remove_file(voucher::KeyFile()).ok());
    session.expect_message("does not exist", "OK");
    EXPECT_FALSE(voucher::Reveal(kEmployee));
    EXPECT_TRUE(voucher::IsSet(kEmployee));
}

TEST_F(OverviewPasswordTest, ForgettingAnEmployeeRemovesBothSecrets) {
    ASSERT_TRUE(voucher::Store(kEmployee, "Pdf-Pass-77"));
    ASSERT_TRUE(ov::Set(kEmployee, "Gr33nTea"));
    EXPECT_TRUE(core::ForgetEmployeeSecrets(kEmployee));
    EXPECT_FALSE(voucher::IsSet(kEmployee));
    EXPECT_FALSE(ov::IsSet(kEmployee));
    EXPECT_TRUE(core::ForgetEmployeeSecrets(kEmployee));
}

}  // namespace
}  // namespace qal::employees::testing
