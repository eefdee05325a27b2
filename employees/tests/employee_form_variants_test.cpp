// What the employee form shows by the user's rights, the company's country and the employee's
// stored codes.
#include <ostream>

#include "employees/tests/employee_form_fixture.h"

namespace qal::employees::testing {
namespace {

using namespace qal::framework;

class EmpFormVariantTest : public EmpFormFixture {};

TEST_F(EmpFormVariantTest, WithoutThePayRightTheWagesAreHiddenAndTheNumberMasked) {
    add_user(false);
    store_employee(7, "Ann", "Lee");
    PRE.SSN = 123456789;
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_TRUE(w.window().control("?GROUP3").hidden);
        w.choose("?CURRENTTAB", "Personal");
        EXPECT_FALSE(w.visible("?PRE:SSN"));
        EXPECT_TRUE(w.visible("?LOC:SSN"));
        EXPECT_EQ(w.text("?LOC:SSN"), "***-**-****");
        w.press("?CANCEL");
    });
    ASSERT_TRUE(fetch_employee(7));
    PRE.SSN = 0;
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?CURRENTTAB", "Personal");
        EXPECT_EQ(w.text("?LOC:SSN"), "");
        w.press("?CANCEL");
    });
}

TEST_F(EmpFormVariantTest, WithThePayRightTheRatesOfThePayTypeShow) {
    add_user(true);
    store_employee(7, "Ann", "Lee");
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?CURRENTTAB", "Personal");
        EXPECT_TRUE(w.visible("?PRE:SSN"));
        EXPECT_FALSE(w.visible("?LOC:SSN"));
        w.choose("?CURRENTTAB", "Rates");
        EXPECT_TRUE(w.visible("?PRE:REGULARRATE"));
        EXPECT_FALSE(w.visible("?PRE:YEARLYSALARY"));
        EXPECT_TRUE(w.visible("?PRE:LASTRAISEHOURLYAMOUNT"));
        EXPECT_FALSE(w.visible("?PRE:LASTRAISEANNUALAMOUNT"));
        w.press("?CANCEL");
    });
    ASSERT_TRUE(fetch_employee(7));
    PRE.PayType = "Salary";
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?CURRENTTAB", "Rates");
        EXPECT_FALSE(w.visible("?PRE:REGULARRATE"));
        EXPECT_TRUE(w.visible("?PRE:YEARLYSALARY"));
        EXPECT_TRUE(w.visible("?PRE:HOURSPERPAYPERIOD"));
        EXPECT_FALSE(w.visible("?PRE:LASTRAISEHOURLYAMOUNT"));
        EXPECT_TRUE(w.visible("?PRE:LASTRAISEANNUALAMOUNT"));
        w.press("?CANCEL");
    });
}

TEST_F(EmpFormVariantTest, ATabWhoseAccessCharacterIsZeroIsHidden) {
    add_user(true, "1111011111");
    store_employee(7, "Ann", "Lee");
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_TRUE(w.window().control("?TAB:5").hidden);
        for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 10})
            EXPECT_FALSE(w.window().control("?TAB:" + std::to_string(n)).hidden) << n;
        w.press("?CANCEL");
    });
}

struct CodeCase {
    const char* eeo;
    const char* ethnic;
    const char* eeo_text;
    const char* ethnic_text;
};
void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << "EEO " << c.eeo << ", ethnic \"" << c.ethnic << "\"";
}

class EmpFormCodeTest : public EmpFormFixture, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(EmpFormCodeTest, StoredCodesShowTheirTexts) {
    add_user();
    store_employee(7, "Ann", "Lee");
    PRE.EEOCategory = Decimal::from_text(GetParam().eeo);
    PRE.EthnicCode = GetParam().ethnic;
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.text("?LOC:EEOCATEGORY"), GetParam().eeo_text);
        EXPECT_EQ(w.text("?LOC:ETHNICCODE"), GetParam().ethnic_text);
        EXPECT_EQ(form_of(w).LoadedEEOText, GetParam().eeo_text);
        w.press("?CANCEL");
    });
}

INSTANTIATE_TEST_SUITE_P(
    Codes, EmpFormCodeTest,
    ::testing::Values(CodeCase{"1.1", "American Indian", "Executive/Senior Level Official or Manager",
                               "American Indian or Alaska Native"},
                      CodeCase{"1.2", "Caucasian", "First/Mid-Level Official or Manager", "White"},
                      CodeCase{"6", "Pacific", "Craft Worker", "Native Hawaiian or Other Pacific Islander"},
                      CodeCase{"1.3", "Latino", "None", ""},
                      CodeCase{"10", "Mixed", "None", "Two or More Races"}, CodeCase{"0", "", "None", ""}));

TEST_F(EmpFormVariantTest, ACanadianCompanyAsksForTheSocialInsuranceNumberAndProvinces) {
    add_user();
    COUNTRY = "Canada";
    store_employee(7, "Ann", "Lee");
    open_form(ChangeRecord, [](WindowDriver& w) {
        auto& win = w.window();
        EXPECT_EQ(win.control("?PRE:SSN").picture, "@p###-###-###pb");
        EXPECT_EQ(win.control("?PRE:SSN:PROMPT").text, "Social Insurance #");
        EXPECT_EQ(win.control("?PRE:TAXSTATE:PROMPT").text, "Tax Province");
        EXPECT_EQ(win.control("?TAB:6").text, "Pr&ovince");
        EXPECT_TRUE(win.control("?TAB:7").hidden);
        EXPECT_TRUE(win.control("?LOC:FICA").hidden);
        EXPECT_FALSE(win.control("?CANADAGROUP").hidden);
        EXPECT_EQ(form_of(w).TabTitles[5], "Province");
        w.press("?CANCEL");
    });
}

TEST_F(EmpFormVariantTest, ARailroadCompanyPaysRuia) {
    add_user();
    SYS = SystemsRecord{};
    SYS.PAYROLLTYPE = 1;
    ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
    store_employee(7, "Ann", "Lee");
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.window().control("?LOC:FICA").text, "Pay RUIA");
        EXPECT_EQ(form_of(w).TabTitles[2], "Rates");
        w.press("?CANCEL");
    });
}

}  // namespace
}  // namespace qal::employees::testing
