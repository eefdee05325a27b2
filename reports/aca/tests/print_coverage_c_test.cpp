// Forms 1095-C and 1094-C on paper: what each box prints, the SSN right and masking, and the
// continuation pages for covered individuals and group members beyond the form's rows.
#include <gtest/gtest.h>

#include <string>

#include "core/tests/pdf_test_files.h"
#include "platform/runtime/procedures.h"
#include "reports/aca/tests/aca_company.h"

namespace qal::reports::aca::testing {
namespace {

class PrintCoverageCTest : public AcaCompanyTest {
  protected:
    // Prints through the report run into a PDF and answers its text, one string per page.
    std::vector<std::string> print_pages() {
        const std::string pdf = (company.folder() / "forms.pdf").string();
        std::size_t pages = 0;
        session.on_window("PrintCoverageC", RunToEnd);
        session.on_preview("", [&](const report::PreviewRequest& r) {
            pages = r.pages->size();
            return report::PreviewAnswer{.make_pdf = true};
        });
        session.on_file_dialog("PDF File Name and Location", pdf);
        session.expect_message("View PDF?", "No");
        framework::global_request() = 0;
        (void)ProcedureTable::instance().call("PrintCoverageC");
        std::vector<std::string> out;
        const std::string text = core::test::pdftotext_output(pdf, "-layout ");
        std::size_t at = 0;
        for (std::size_t next; (next = text.find('\f', at)) != std::string::npos; at = next + 1)
            out.push_back(text.substr(at, next - at));
        EXPECT_EQ(out.size(), pages);
        return out;
    }
    static bool has(const std::string& page, const std::string& text) {
        return page.find(text) != std::string::npos;
    }
};

TEST_F(PrintCoverageCTest, TheBoxesPrintTheEmployeesCodesAmountsAndZips) {
    ASSERT_TRUE(core::test::have_pdftotext());
    add_employee({.id = 25,
                  .first = "John",
                  .middle = "Q",
                  .last = "Public",
                  .ssn = 123456789,
                  .line14 = "1L all year",
                  .line16 = "2C all year",
                  .start_month = "04",
                  .premium_all = "123.45"});
    PRE.Suffix = "Jr.";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    core::CoverageZipCodes zips;
    for (std::size_t i = 0; i < 12; ++i) zips[i] = "8410" + std::to_string(i % 10);
    zips[12] = "84111";
    ASSERT_TRUE(core::WriteCoverageZipCodes(25, zips).ok());
    add_employee({.id = 26,
                  .first = "Mary",
                  .last = "Major",
                  .ssn = 987654321,
                  .line14 = "Different by month",
                  .months14 = {"1E", "1E", "1H"}});
    add_employee({.id = 27, .first = "Not", .last = "Tagged", .line14 = "1A all year"});
    HealthCoverage().INCLUDEEMPLOYEEAGE = 1;
    tag({25, 26}, {27});
    const auto pages = print_pages();
    ASSERT_EQ(pages.size(), 5u);  // two Forms 1095-C and the three pages of Form 1094-C
    const std::string& john = pages[0];
    EXPECT_TRUE(has(john, "John Q. Public, Jr."));
    EXPECT_TRUE(has(john, "123-45-6789"));
    EXPECT_TRUE(has(john, "1L"));
    EXPECT_TRUE(has(john, "2C"));
    EXPECT_TRUE(has(john, "$123.45"));
    EXPECT_TRUE(has(john, "84111"));
    EXPECT_TRUE(has(john, "84109"));
    EXPECT_TRUE(has(john, "(2025)"));
    EXPECT_TRUE(has(john, "44"));  // born 15 June 1980
    EXPECT_TRUE(has(john, "USA") && has(john, "84601"));
    EXPECT_TRUE(has(john, "Smith & Sons, Inc."));
    const std::string& mary = pages[1];
    EXPECT_TRUE(has(mary, "Mary Major"));
    EXPECT_TRUE(has(mary, "1H"));
    EXPECT_FALSE(has(mary, "84111"));  // codes by month never fill line 17
    EXPECT_TRUE(has(pages[2], "Form 1094-C"));
    EXPECT_FALSE(has(pages[0] + pages[1], "Not Tagged"));
}

TEST_F(PrintCoverageCTest, SevenDependentsAnd31MembersReachContinuationPages) {
    ASSERT_TRUE(core::test::have_pdftotext());
    add_employee({.id = 1,
                  .first = "Ann",
                  .last = "Archer",
                  .ssn = 111223333,
                  .line14 = "1E all year",
                  .coverage = "X",
                  .self_insured = true});
    for (int d = 1; d <= 7; ++d)
        add_dependent(1, "Child" + std::to_string(d), "Archer", "222-33-444" + std::to_string(d), "X");
    add_dependent(1, "Uncovered", "Archer", "", "");
    for (int m = 1; m <= 31; ++m) add_member("Member " + std::to_string(m), "98-7654321");
    HealthCoverage().MASKSSN = 1;
    tag({1});
    const auto pages = print_pages();
    // 1095-C page 1, Part III and its continuation, then 1094-C pages 1, 2, 3 and its continuation
    ASSERT_EQ(pages.size(), 7u);
    EXPECT_TRUE(has(pages[1], "Child5"));
    EXPECT_FALSE(has(pages[1], "Child6"));
    EXPECT_TRUE(has(pages[2], "Child6"));
    EXPECT_TRUE(has(pages[2], "Child7"));
    EXPECT_TRUE(has(pages[2], "Continuation"));
    EXPECT_FALSE(has(pages[1] + pages[2], "Uncovered"));
    EXPECT_TRUE(has(pages[1], "XXX-XX-3333"));
    EXPECT_TRUE(has(pages[1], "XXX-XX-4441"));
    EXPECT_FALSE(has(pages[1], "111-22-3333"));
    EXPECT_TRUE(has(pages[5], "Member 30"));
    EXPECT_FALSE(has(pages[5], "Member 31"));
    EXPECT_TRUE(has(pages[6], "Member 31"));
}

TEST_F(PrintCoverageCTest, AUserWithoutTheSsnRightSeesNoNumberOnAnyPage) {
    ASSERT_TRUE(core::test::have_pdftotext());
    add_employee({.id = 1,
                  .first = "Ann",
                  .last = "Archer",
                  .ssn = 111223333,
                  .line14 = "1E all year",
                  .coverage = "X",
                  .self_insured = true});
    add_dependent(1, "Kid", "Archer", "222-33-4444", " XXX");
    ssn_right(false);
    tag({1});
    const auto pages = print_pages();
    ASSERT_EQ(pages.size(), 5u);
    for (const auto& page : pages) {
        EXPECT_FALSE(has(page, "3333"));
        EXPECT_FALSE(has(page, "4444"));
    }
    EXPECT_TRUE(has(pages[1], "Kid"));
}

TEST_F(PrintCoverageCTest, NothingTaggedPrintsTheTransmittalAlone) {
    ASSERT_TRUE(core::test::have_pdftotext());
    tag({});
    const auto pages = print_pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(has(pages[0], "Form 1094-C"));
}

}  // namespace
}  // namespace qal::reports::aca::testing

namespace qal::reports::aca::testing {
namespace {

class PrintCoverageBTest : public PrintCoverageCTest {};

TEST_F(PrintCoverageBTest, TheProviderAndTheSponsorPrintAsTheOriginSays) {
    ASSERT_TRUE(core::test::have_pdftotext());
    ASSERT_EQ(Access_PRInsure().PrimeRecord(), data::Level::Benign);
    PRIN.ProviderName = "Blue Mesa Health";
    PRIN.ProviderPhone = "(801) 555-0199";
    ASSERT_EQ(Access_PRInsure().TryInsert(), data::Level::Benign);
    const std::uint32_t provider = PRIN.RecordID;
    add_employee({.id = 1, .first = "Ann", .last = "Archer", .ssn = 111223333, .coverage = "X"});
    PRE.POLICYORIGIN = "B";
    PRE.ProviderID = provider;
    PRE.FirstName1095B = "Ann";
    PRE.LastName1095B = "Archer";
    PRE.SSN1095B = 111223333;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    add_employee({.id = 2, .first = "Cy", .last = "Cole"});
    PRE.POLICYORIGIN = "C";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    tag({1, 2});
    // the same run as the 1095-C print, through PrintCoverageB
    const std::string pdf = (company.folder() / "b.pdf").string();
    session.on_window("PrintCoverageB", RunToEnd);
    session.on_preview("", report::PreviewAnswer{.make_pdf = true});
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.expect_message("View PDF?", "No");
    (void)ProcedureTable::instance().call("PrintCoverageB");
    const std::string text = core::test::pdftotext_output(pdf, "-layout ");
    const std::string first = text.substr(0, text.find('\f'));
    const std::string second =
        text.substr(first.size() + 1, text.find('\f', first.size() + 1) - first.size() - 1);
    EXPECT_TRUE(has(first, "Blue Mesa Health"));
    EXPECT_TRUE(has(first, "(801) 555-0199"));  // line 18: the provider's telephone
    EXPECT_TRUE(has(first, "111223333"));
    EXPECT_TRUE(has(first, "Smith & Sons, Inc."));  // Part II for employer-sponsored coverage
    EXPECT_FALSE(has(second, "Smith & Sons, Inc."));
    EXPECT_FALSE(has(second, "Blue Mesa Health"));
    EXPECT_TRUE(has(text, "Form 1094-B"));
    EXPECT_TRUE(has(text, "Pat OBrien") || has(text, "Pat O'Brien"));
}

}  // namespace
}  // namespace qal::reports::aca::testing
