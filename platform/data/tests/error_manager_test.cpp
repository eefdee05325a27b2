#include "platform/data/error_manager.h"
#include "platform/data/globals.h"
#include "platform/data/record_bindings.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"

#include <thread>

namespace qal::test {
namespace {

TEST(ErrorState, WarningTextShowsTheDriversOwnErrorOrTheRuntimes) {
    data::set_error(data::kFileNotFound, "PRState");
    EXPECT_EQ(data::warning_error_text(), "File Not Found (2)");
    data::set_error(data::kDriverError, "PRState", "11", "database disk image is malformed   ");
    EXPECT_EQ(data::warning_error_text(), "database disk image is malformed (11)");
    EXPECT_EQ(data::error(), "database disk image is malformed   ");
    data::set_error(data::kDriverError, "PRState", "1", std::string(300, 'x'));
    EXPECT_EQ(data::warning_error_text().size(), 150u);
    data::clear_error();
    EXPECT_EQ(data::errorcode(), 0);
}

TEST(ErrorManagerStack, ProcedureNamesArePerThread) {
    data::ProcedureScope outer("BrowsePRBatch");
    {
        data::ProcedureScope inner("UpdatePRBatch");
        EXPECT_EQ(data::error_manager().CurrentProcedure(), "UpdatePRBatch");
        std::thread([] { EXPECT_EQ(data::error_manager().CurrentProcedure(), ""); }).join();
    }
    EXPECT_EQ(data::error_manager().CurrentProcedure(), "BrowsePRBatch");
}

class ErrorReportTest : public DataTest {};

TEST_P(ErrorReportTest, FileErrorsReadErrorTextActionAndFileUnderTheFailureCaption) {
    GLO.AUDIBLEBEEPS = 1;
    messages_.expect("Record Not Available Saving Line", "OK");
    Access_Line().Clear();
    ASSERT_EQ(Access_Line().TryInsert(), data::Level::Benign);
    ASSERT_EQ(Access_Line().TryDelete(), data::Level::Benign);
    {
        data::ProcedureScope at("UpdateLine");
        EXPECT_EQ(Access_Line().Update(), data::Level::Notify);  // nothing read
    }
    GLO.AUDIBLEBEEPS = 0;
    ASSERT_EQ(messages_.seen().size(), 1u);
    EXPECT_EQ(messages_.seen()[0].caption, "Error");
    EXPECT_EQ(messages_.seen()[0].icon, Icon::Exclamation);
    EXPECT_EQ(messages_.seen()[0].text, "Record Not Available Saving Line||Procedure: UpdateLine");
    EXPECT_EQ(messages_.beeps(), 1);
}

TEST_P(ErrorReportTest, WarningAndHaltHooksAreTheHosts) {
    std::string halted;
    data::error_manager().SetWarningHook([](int code, std::string_view name, std::string_view) {
        return code * 10 + static_cast<int>(name.size());
    });
    data::error_manager().SetHaltHook([&](std::string_view text) { halted = text; });
    EXPECT_EQ(data::error_manager().Warn(35, "PRLimits"), 358);
    data::error_manager().Halt("Disk Error");
    EXPECT_EQ(halted, "Disk Error");
    data::error_manager().SetWarningHook(nullptr);
    data::error_manager().SetHaltHook(nullptr);
    EXPECT_EQ(data::error_manager().Warn(35, "PRLimits"), 0);
}

TEST_P(ErrorReportTest, SignInSetsTheGlobalsAndOpensTheCompany) {
    SignIn who;
    who.user_id = "ABCD";
    who.company_id = "C1";
    who.data_path = folder_.path().string();
    who.payroll_read_only = true;
    SuiteSettings settings;
    settings.LOGUSERACTIVITY = 2;
    EXPECT_EQ(sign_in(who, settings), 0);
    EXPECT_EQ(UserID.str(), "ABC");
    EXPECT_EQ(PRREADONLY, 1);
    EXPECT_EQ(GLO.LOGUSERACTIVITY, 2);

    // Expressions see fields of this thread's buffers and the globals.
    Access_Person();
    PER.LastName = "Quill";
    data::RecordBindings names;
    ASSERT_TRUE(names.lookup("per:lastname").has_value());
    EXPECT_EQ(names.lookup("per:lastname")->as_text(), "Quill");
    EXPECT_EQ(names.lookup("GLO:LOGUSERACTIVITY")->as_int(), 2);
    EXPECT_EQ(names.lookup("userid")->as_text(), "ABC");
    EXPECT_FALSE(names.lookup("LOC:Nothing").has_value());

    GLOBALREQUEST = 2;
    std::thread([] { EXPECT_EQ(GLOBALREQUEST, 0); }).join();
    GLOBALREQUEST = 0;
    sign_in(SignIn{}, SuiteSettings{});
    EXPECT_EQ(sign_in(SignIn{}, SuiteSettings{}), data::kFileNotFound);
}

QAL_ON_EVERY_BACKEND(ErrorReportTest);

}  // namespace
}  // namespace qal::test
