// The employee form's routines over the records: the order of deductions and states, the federal
// figures rows, the display name and the default codes' descriptions.
#include "employees/BuildDisplayName.h"
#include "employees/DefaultCodeDescriptions.h"
#include "employees/FillFederalFigures.h"
#include "employees/KeepPercentOfNetLast.h"
#include "employees/MoveState.h"
#include "employees/tests/employee_fixture.h"
#include "employees/tests/old_generation.h"
#include "platform/data/database.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRWC.h"
#include "platform/data/view_manager.h"

namespace qal::employees::testing {
namespace {

// Dictionary numbers by type: 1 and 3 are ordinary, 2 and 4 "Percent of Net".
class EmpListsOrderTest : public EmployeeTest {
  protected:
    void SetUp() override {
        const std::pair<int, const char*> types[] = {
            {1, "Flat Amount"}, {2, "Percent of Net"}, {3, "Percent of Gross"}, {4, "Percent of Net"}};
        for (const auto& [number, type] : types) {
            PRD = PRDedRecord{};
            PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
            PRD.TYPE = type;
            ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
        }
        add_employee(8, "Other Person");
    }
    // Rows as the forms add them: the key numbers each after the file's highest.
    static std::uint32_t add_deduction(std::uint32_t employee, int number) {
        auto& f = Access_PREmpD();
        EXPECT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRED.EmployeeID = employee;
        PRED.DedNumber = static_cast<std::uint16_t>(number);
        EXPECT_EQ(f.TryInsert(), data::Level::Benign);
        return PRED.RECORDID;
    }
    // "number@priority" of the employee's deductions in calculation order.
    static std::string order(std::uint32_t employee) {
        std::string out;
        data::View rows(Access_PREmpD());
        rows.Order(PRED_KEYEMPLOYEEPRIORITY);
        rows.Range({Value(static_cast<long long>(employee))});
        EXPECT_EQ(rows.Open(), data::Level::Benign);
        while (rows.Next() == data::Level::Benign)
            out += (out.empty() ? "" : " ") + std::to_string(PRED.DedNumber) + "@" +
                   std::to_string(PRED.PRIORITY);
        return out;
    }
    static std::uint32_t add_state(std::uint32_t employee, const char* state) {
        auto& f = Access_PREmpS();
        EXPECT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRES.EmployeeID = employee;
        PRES.StateID = state;
        EXPECT_EQ(f.TryInsert(), data::Level::Benign);
        return PRES.RECORDID;
    }
    static std::string states(std::uint32_t employee) {
        std::string out;
        data::View rows(Access_PREmpS());
        rows.Order(PRES_KEYEMPSORTID);
        rows.Range({Value(static_cast<long long>(employee))});
        EXPECT_EQ(rows.Open(), data::Level::Benign);
        while (rows.Next() == data::Level::Benign)
            out += (out.empty() ? "" : " ") + PRES.StateID.clip() + "@" + std::to_string(PRES.SortID);
        return out;
    }
};

TEST_F(EmpListsOrderTest, RepairSendsPercentOfNetBehindTheOthers) {
    add_deduction(7, 1);
    add_deduction(8, 1);  // another employee's row between them stays where it is
    add_deduction(7, 2);
    add_deduction(7, 3);
    EXPECT_EQ(KeepPercentOfNetLast(7), 1);
    EXPECT_EQ(order(7), "1@1 3@3 2@4");
    EXPECT_EQ(order(8), "1@2");
    EXPECT_EQ(KeepPercentOfNetLast(7), 0);  // the order holds: nothing written
    EXPECT_EQ(order(7), "1@1 3@3 2@4");
}

TEST_F(EmpListsOrderTest, RepairKeepsTheRelativeOrderOfSeveralPercentOfNet) {
    add_deduction(7, 2);
    add_deduction(7, 4);
    add_deduction(7, 1);
    EXPECT_EQ(KeepPercentOfNetLast(7), 2);
    EXPECT_EQ(order(7), "1@1 2@2 4@3");
}

struct MoveCase {
    const char* name;
    std::vector<int> numbers;  // dictionary numbers at priorities 1, 3, 5 ...
    std::size_t moved;         // index into numbers
    DeductionMove how;
    const char* expected;
    const char* refusal;  // caption, or nullptr when nothing is said
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class EmpListsMoveTest : public EmpListsOrderTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(EmpListsMoveTest, MovesKeepPercentOfNetLast) {
    const MoveCase& c = GetParam();
    std::vector<std::uint32_t> ids;
    std::uint32_t priority = 1;
    std::string others;
    for (int n : c.numbers) {
        ids.push_back(add_deduction(7, n));
        add_deduction(8, 3);  // interleaved rows of another employee
        others += (others.empty() ? "3@" : " 3@") + std::to_string(priority + 1);
        priority += 2;
    }
    const std::string before = order(7);
    if (c.refusal) session.expect_message(c.refusal, "OK");
    const bool wrote = MoveDeduction(c.how, 7, ids[c.moved]);
    EXPECT_EQ(order(7), c.expected);
    EXPECT_EQ(wrote, before != c.expected);
    EXPECT_EQ(order(8), others);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmpListsMoveTest,
    ::testing::Values(
        MoveCase{"UpSwaps", {1, 3, 2}, 1, DeductionMove::Up, "3@1 1@3 2@5", nullptr},
        MoveCase{"UpOnFirstDoesNothing", {1, 3, 2}, 0, DeductionMove::Up, "1@1 3@3 2@5", nullptr},
        MoveCase{"UpNetBelowNetSwaps", {1, 2, 4}, 2, DeductionMove::Up, "1@1 4@3 2@5", nullptr},
        MoveCase{"UpNetBelowOtherRefused", {1, 2}, 1, DeductionMove::Up, "1@1 2@3", "Cannot Move Up Further"},
        MoveCase{"DownSwaps", {1, 3, 2}, 0, DeductionMove::Down, "3@1 1@3 2@5", nullptr},
        MoveCase{"DownOnLastDoesNothing", {1, 3}, 1, DeductionMove::Down, "1@1 3@3", nullptr},
        MoveCase{"DownOntoNetRefused",
                 {1, 3, 2},
                 1,
                 DeductionMove::Down,
                 "1@1 3@3 2@5",
                 "Cannot Move Down Further"},
        MoveCase{"TopShiftsTheOthersDown", {1, 3, 1, 2}, 2, DeductionMove::ToTop, "1@1 1@3 3@5 2@7", nullptr},
        MoveCase{"TopNetRefused", {1, 2, 4}, 2, DeductionMove::ToTop, "1@1 2@3 4@5", "Cannot Move To Top"},
        MoveCase{"TopNetUnderNetTop", {2, 4}, 1, DeductionMove::ToTop, "4@1 2@3", nullptr},
        MoveCase{"BottomShiftsTheOthersUp", {1, 3, 1}, 0, DeductionMove::ToBottom, "3@1 1@3 1@5", nullptr},
        MoveCase{"BottomRefusedWithAnyNet",
                 {2, 1, 3},
                 1,
                 DeductionMove::ToBottom,
                 "2@1 1@3 3@5",
                 "Cannot Move To Bottom"},
        MoveCase{"BottomOnNetSaysNothing", {1, 2, 4}, 1, DeductionMove::ToBottom, "1@1 2@3 4@5", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmpListsOrderTest, StatesSwapWithTheirNeighbourAcrossOtherEmployees) {
    add_state(7, "CA");
    add_state(8, "NV");
    const auto oregon = add_state(7, "OR");
    add_state(8, "UT");
    const auto washington = add_state(7, "WA");
    EXPECT_TRUE(MoveState(true, 7, washington));
    EXPECT_EQ(states(7), "CA@1 WA@3 OR@5");
    EXPECT_TRUE(MoveState(true, 7, washington));
    EXPECT_EQ(states(7), "WA@1 CA@3 OR@5");
    EXPECT_FALSE(MoveState(true, 7, washington));  // already first
    EXPECT_FALSE(MoveState(false, 7, oregon));     // already last
    EXPECT_TRUE(MoveState(false, 7, washington));
    EXPECT_EQ(states(7), "CA@1 WA@3 OR@5");
    EXPECT_EQ(states(8), "NV@2 UT@4");
}

// A company written before the order numbers were unique: every row added through the forms
// kept 0. Opening it numbers the rows once, in their order, and makes the keys unique.
TEST_F(EmpListsOrderTest, OpeningNumbersRowsStoredWithoutOrderNumbers) {
    {
        static const OldGeneration<std::size(PREmpD_keys)> old_deductions(PREmpD_file, "KEYPRIORITY");
        static const OldGeneration<std::size(PREmpS_keys)> old_states(PREmpS_file, "KEYSORTID");
        PREmpDRecord d;
        PREmpSRecord s;
        data::FileManager deductions(old_deductions.def, &d, "PREmpD", "PRED");
        data::FileManager states(old_states.def, &s, "PREmpS", "PRES");
        for (const auto& [employee, number] : {std::pair{7, 2}, {8, 1}, {7, 1}, {7, 3}}) {
            ASSERT_EQ(deductions.PrimeRecord(), data::Level::Benign);
            d.EmployeeID = static_cast<std::uint32_t>(employee);
            d.DedNumber = static_cast<std::uint16_t>(number);
            d.PRIORITY = 0;
            ASSERT_EQ(deductions.TryInsert(), data::Level::Benign);
        }
        for (const char* id : {"CA", "OR"}) {
            ASSERT_EQ(states.PrimeRecord(), data::Level::Benign);
            s.EmployeeID = 7;
            s.StateID = id;
            s.SortID = 0;
            ASSERT_EQ(states.TryInsert(), data::Level::Benign);
        }
    }
    data::close_thread_connection();
    ASSERT_TRUE(data::open_company(company.folder().string()).ok());
    EXPECT_EQ(order(7), "2@1 1@3 3@4");
    EXPECT_EQ(order(8), "1@2");
    EXPECT_EQ(states(7), "CA@1 OR@2");
    EXPECT_EQ(KeepPercentOfNetLast(7), 1);
    EXPECT_EQ(order(7), "1@1 3@3 2@4");
    // The keys are unique now: a row changed onto another's number is refused.
    PRED = PREmpDRecord{};
    PRED.PRIORITY = 2;
    ASSERT_EQ(Access_PREmpD().TryFetch(PRED_KEYPRIORITY), data::Level::Benign);
    PRED.PRIORITY = 1;
    EXPECT_NE(Access_PREmpD().TryUpdate(), data::Level::Benign);
}

// ---- federal figures ----

std::vector<std::string> labels(const std::vector<FederalFigureRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.label);
    return out;
}

TEST(EmpListsFederalFigures, RowsFollowCountryAndRailroad) {
    PRPriorRecord year;
    PREmpRecord employee;
    const std::vector<std::string> us = {"Regular Hours",
                                         "Overtime Hours",
                                         "Premium Hours",
                                         "Gross Pay",
                                         "Qualified Overtime",
                                         "Tips",
                                         "Social Security Tips",
                                         "Non-Taxable",
                                         "Federal Tax",
                                         "Social Security",
                                         "Medicare",
                                         "Additional Medicare",
                                         "Social Security Wages",
                                         "Medicare Wages",
                                         "Non-Social Security Wages",
                                         "Non-Medicare Wages"};
    EXPECT_EQ(labels(FederalFigureRows(year, employee, {})), us);
    auto railroad = us;
    railroad.push_back("Tier II Employee Portion");
    railroad.push_back("Tier II Employer Portion");
    EXPECT_EQ(labels(FederalFigureRows(year, employee, {.railroad = true})), railroad);
    const std::vector<std::string> canada = {"Regular Hours",
                                             "Overtime Hours",
                                             "Premium Hours",
                                             "Gross Pay",
                                             "Qualified Overtime",
                                             "Tips",
                                             "CPP Tips",
                                             "Non-Taxable",
                                             "Federal Tax",
                                             "Canada Pension Plan (CPP)",
                                             "Employment Insurance (EI)",
                                             "Social Security Wages",
                                             "Medicare Wages",
                                             "Non-CPP Wages",
                                             "Non-EI Wages"};
    EXPECT_EQ(labels(FederalFigureRows(year, employee, {.canada = true})), canada);
}

TEST(EmpListsFederalFigures, MonthToDateOnlyBesideTheCurrentYear) {
    PRPriorRecord year;
    year.EarningsYear = 2026;
    year.Q2FedGrossUser = Decimal::from_text("1200.50");
    year.YTDFedGrossUser = Decimal::from_text("2400.75");
    year.YTDNonSSUser = Decimal::from_text("99.99");
    year.Q1TipsUser = Decimal::from_text("5");
    PREmpRecord employee;
    employee.MTDFedGross = Decimal::from_text("300.10");
    const auto rows = FederalFigureRows(year, employee, {.current_year = 2026});
    EXPECT_EQ(rows[3].cells[0].to_string(2), "300.10");
    EXPECT_EQ(rows[3].cells[2].to_string(2), "1200.50");
    EXPECT_EQ(rows[3].cells[5].to_string(2), "2400.75");
    EXPECT_EQ(rows[5].cells[1].to_string(2), "5.00");
    EXPECT_EQ(rows[14].label, "Non-Social Security Wages");
    EXPECT_EQ(rows[14].cells[5].to_string(2), "99.99");
    const auto other_year = FederalFigureRows(year, employee, {.current_year = 2025});
    EXPECT_EQ(other_year[3].cells[0].to_string(2), "0.00");
    EXPECT_EQ(other_year[3].cells[5].to_string(2), "2400.75");
}

// ---- display name ----

struct NameCase {
    const char* first;
    const char* middle;
    const char* last;
    const char* suffix;
    const char* preferred;
    const char* expected;
};

TEST(EmpListsDisplayName, FromTheNameParts) {
    const NameCase cases[] = {
        {"Robert", "", "Smith", "Jr", "Bob", "Bob Smith, Jr"}, {"Mary", "Ann", "Lee", "", "", "Mary A. Lee"},
        {"Mary", "  Ann", "Lee", "", "", "Mary A. Lee"},       {"John", "", "Doe", "", "", "John Doe"},
        {"John", "", "Doe", "III", "", "John Doe, III"},
    };
    for (const auto& c : cases) {
        PREmpRecord e;
        e.FirstName = c.first;
        e.Middle = c.middle;
        e.LastName = c.last;
        e.Suffix = c.suffix;
        e.PreferredName = c.preferred;
        EXPECT_EQ(BuildDisplayName(e), c.expected) << c.first;
    }
    EXPECT_EQ(EmployeeFormTitle(true, "Bob Smith"), "Changing an Employee  (Bob Smith)");
    EXPECT_EQ(EmployeeFormTitle(false, "Bob Smith"), "Adding an Employee  (Bob Smith)");
}

// ---- descriptions of the default codes ----

TEST_F(EmpListsOrderTest, DefaultCodeDescriptionsAreCutAndBlankWhenMissing) {
    PRWC = PRWCRecord{};
    PRWC.WCID = "5403";
    PRWC.DESCRIPTION = "Carpentry - residential dwellings";
    ASSERT_EQ(Access_PRWC().TryInsert(), data::Level::Benign);
    JCD = JCCODERecord{};
    JCD.CostCode = "01-100";
    JCD.Description = "Site preparation";
    ASSERT_EQ(Access_JCCODE().TryInsert(), data::Level::Benign);
    COSTCODELEN = 6;
    PRE.WComp = "5403";
    PRE.DefaultCostCode = "01-100L";  // labour category after the code
    PRE.Liability = "NONE";
    EXPECT_EQ(DefaultCodeDescription(DefaultCode::WComp), "Carpentry - residential dwelli");
    EXPECT_EQ(DefaultCodeDescription(DefaultCode::CostCode), "Site preparation");
    EXPECT_EQ(DefaultCodeDescription(DefaultCode::Liability), "");
    EXPECT_EQ(DefaultCodeDescription(DefaultCode::Shift), "");
    COSTCODELEN = 0;
}

}  // namespace
}  // namespace qal::employees::testing
