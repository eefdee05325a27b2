// The anticipated standard deductions: which of an employee's deductions are listed, how their
// calculation reads, and the block on the listing.
#include "platform/runtime/procedures.h"
#include "timesheets/PrintTimeProof.h"
#include "timesheets/tests/time_proof_fixture.h"

namespace qal::timesheets::testing {
namespace {

// The suite's currency formatter, answered with a dollar sign and two places.
Value EditCurrencyStandIn(std::span<const Value> args) {
    return Value("$" + args[0].as_decimal().rounded(2).to_string(2) + "   ");
}

class TimeProofDeductionsTest : public TimeProofTest {
  protected:
    TimeProofDeductionsTest() {
        auto& table = ProcedureTable::instance();
        if (auto saved = table.find("EDITCURRENCY")) saved_ = *saved;
        table.remove("EDITCURRENCY");
        table.add({"EDITCURRENCY", ProcedureKind::Function, "", &EditCurrencyStandIn});
    }
    ~TimeProofDeductionsTest() override {
        auto& table = ProcedureTable::instance();
        table.remove("EDITCURRENCY");
        if (saved_) table.add(*saved_);
    }

    struct Ded {
        std::uint16_t number;
        const char* type;
        double rate;
        const char* limit = "0";
        const char* base = "";
        std::uint8_t reduce = 0;
        std::uint8_t accrual = 0;
        const char* deducted = nullptr;  // this year's prior figure
    };
    void add_deduction(std::uint32_t employee, const Ded& d) {
        Access_PRDed().Clear();
        PRD.DEDNUMBER = d.number;
        PRD.Description = std::string("Deduction ") + std::to_string(d.number);
        PRD.TYPE = d.type;
        PRD.LIMITBASE = d.base;
        PRD.REDUCELIMIT = d.reduce;
        PRD.ACCRUAL = d.accrual;
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != data::Level::Benign) {
            Access_PRDed().Clear();
            PRD.DEDNUMBER = d.number;
            PRD.TYPE = d.type;
            PRD.LIMITBASE = d.base;
            PRD.REDUCELIMIT = d.reduce;
            PRD.ACCRUAL = d.accrual;
            ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
        }
        Access_PREmpD().Clear();
        ASSERT_EQ(Access_PREmpD().TryPrimeAutoInc(), data::Level::Benign);
        PRED.EmployeeID = employee;
        PRED.DedNumber = d.number;
        PRED.DEDDESCRIPTION = std::string("Ded ") + std::to_string(d.number);
        PRED.ABBREVIATION = "D" + std::to_string(d.number);
        PRED.RATE = d.rate;
        PRED.LIMIT = Decimal::from_text(d.limit);
        ASSERT_EQ(Access_PREmpD().TryInsert(), data::Level::Benign);
        if (d.deducted) {
            Access_PRPriorD().Clear();
            ASSERT_EQ(Access_PRPriorD().TryPrimeAutoInc(), data::Level::Benign);
            PRPD.EmployeeID = employee;
            PRPD.DedNumber = Decimal(d.number);
            PRPD.EARNINGSYEAR = static_cast<std::uint16_t>(year_of(today()));
            PRPD.YEARUSER = Decimal::from_text(d.deducted);
            ASSERT_EQ(Access_PRPriorD().TryInsert(), data::Level::Benign);
        }
    }

  private:
    std::optional<ProcedureEntry> saved_;
};

TEST_F(TimeProofDeductionsTest, CalculationTextsByType) {
    struct Case {
        const char* type;
        double rate;
        const char* text;
    };
    const Case cases[] = {
        {"Flat Amount", 25, "Flat Amount of $25.00"},
        {"Percent of Gross", 2.5, "2.5 Percent of Gross"},
        {"Percent of Net", 10, "10 Percent of Net"},
        {"Amount per Hour", 0.5, "$0.50 Per Hour"},
        {"Percent of Main Gross", 3, ""},
        {"Something Else", 3, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(deduction_calculation(c.type, c.rate), c.text) << c.type;
}

TEST_F(TimeProofDeductionsTest, AccrualsZeroRatesAndUsedUpLimitsAreLeftOut) {
    add_employee({1, "Ann", "Lee"});
    add_deduction(1, {1, "Flat Amount", 25});
    add_deduction(1, {2, "Percent of Gross", 2.5});
    add_deduction(1, {3, "Flat Amount", 10, "0", "", 0, 1});                          // employer accrual
    add_deduction(1, {4, "Flat Amount", 0});                                          // no rate
    add_deduction(1, {5, "Flat Amount", 20, "500.00", "Deduction", 0, 0, "500.00"});  // used up
    add_deduction(1, {6, "Flat Amount", 20, "500.00", "Deduction", 0, 0, "499.99"});
    add_deduction(1, {7, "Flat Amount", 20, "0", "Deduction", 1});  // no balance left
    add_deduction(1, {8, "Flat Amount", 20, "5.00", "Deduction", 1, 0, "900.00"});
    add_deduction(1, {9, "Percent of Main Gross", 3});
    int rated = 0;
    const auto list = anticipated_deductions(1, static_cast<std::uint16_t>(year_of(today())), &rated);
    EXPECT_EQ(rated, 8);
    std::vector<std::uint16_t> numbers;
    for (const auto& d : list) numbers.push_back(d.number);
    EXPECT_EQ(numbers, (std::vector<std::uint16_t>{1, 2, 6, 8, 9}));
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].description, "Ded 1");
    EXPECT_EQ(list[0].abbreviation, "D1");
    EXPECT_EQ(list[0].calculation, "Flat Amount of $25.00");
    EXPECT_EQ(list[4].calculation, "");
}

TEST_F(TimeProofDeductionsTest, TheListingEndsEachEmployeeWithTheDeductions) {
    add_company();
    add_deduction(1, {1, "Flat Amount", 25});
    add_deduction(1, {2, "Percent of Gross", 2.5});
    add_deduction(2, {3, "Flat Amount", 10, "0", "", 0, 1});  // Bo's only deduction is an accrual
    const auto id = add_definition("With deductions");
    PRLIM.PRIORYEAR = 1;
    save_definition();
    tag(1);
    const auto pages = run_listing(id);
    EXPECT_TRUE(any_page_has(pages, "Anticipated Standard Deductions"));
    const auto rows = export_rows();
    EXPECT_TRUE(has(rows, "\t1\tDed 1\t\tD1\tFlat Amount of $25.00"));
    EXPECT_TRUE(has(rows, "\t2\tDed 2\t\tD2\t2.5 Percent of Gross"));
    EXPECT_TRUE(has(rows, "Standard Deductions Included") ||
                any_page_has(pages, "Standard Deductions Included"));
    // One heading, for Ann only.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "Anticipated Standard Deductions"), 1);
}

}  // namespace
}  // namespace qal::timesheets::testing
