// The federal report's figures worked on their own: the FUTA repair of a handcheck, the FUTA cap
// per employee and its over-limit wages, the summary by effective rate, the Social Security wages
// of a quarter under the wage base, and the note under the Social Security summary.
#include <gtest/gtest.h>

#include "reports/quarterly/FederalQuarterFigures.h"

namespace qal::reports::quarterly {
namespace {

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

TEST(FederalFigures, FutaRepairSpreadsTheWagesOverTheHandcheckLines) {
    std::vector<FutaLine> lines = {{1, 2, D("600"), D("0"), D("0"), "TX"},
                                   {2, 5, D("100"), D("0"), D("0"), "TX"},
                                   {3, 2, D("500"), D("500"), D("0"), "TX"}};
    const auto futa = repair_futa(D("1000"), D("100"), lines);
    ASSERT_TRUE(futa);
    EXPECT_EQ(*futa, D("900"));
    EXPECT_EQ(lines[0].futa_wages, D("600"));
    EXPECT_TRUE(lines[0].changed);
    EXPECT_EQ(lines[1].futa_wages, D("0"));  // not a handcheck line
    EXPECT_FALSE(lines[1].changed);
    EXPECT_EQ(lines[2].futa_wages, D("300"));
    EXPECT_TRUE(lines[2].changed);

    // A paycheck whose first line is not a handcheck line keeps what it holds.
    std::vector<FutaLine> posted = {{1, 1, D("600"), D("42"), D("0"), "TX"}};
    EXPECT_FALSE(repair_futa(D("600"), D("0"), posted));
    EXPECT_EQ(posted[0].futa_wages, D("42"));
    // Lines already right are not written again.
    std::vector<FutaLine> right = {{1, 2, D("600"), D("600"), D("0"), "TX"}};
    EXPECT_EQ(*repair_futa(D("600"), D("0"), right), D("600"));
    EXPECT_FALSE(right[0].changed);
}

TEST(FederalFigures, FutaWagesStopAtTheYearsLimitAndTheOverLimitWagesAreKept) {
    FutaAccumulation a;
    a.set_limit(D("7000"));
    a.add_state("TX", D("0.6"));
    a.add(1, {1, 2, D("5000"), D("5000"), D("30"), "TX"}, true);
    a.add(1, {2, 2, D("4000"), D("4000"), D("24"), "TX"}, true);  // 12.00 accrued past the limit
    a.add(1, {3, 2, D("1000"), D("1000"), D("6"), "TX"}, false);
    a.add(3, {5, 2, D("8000"), D("8000"), D("42"), "TX"}, true);  // accrued on the limit alone
    a.add(2, {4, 2, D("300"), D("300"), D("1.80"), "ZZ"}, true);  // a state without a row
    const auto* e = a.employee(1);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->counted, D("7000"));
    EXPECT_EQ(e->futa_able, D("10000"));
    EXPECT_EQ(e->over_accrued, D("3000"));
    EXPECT_EQ(a.employee(3)->over_accrued, D("0"));
    EXPECT_EQ(a.employee(2)->counted, D("300"));
    const auto& tx = a.states().front();
    EXPECT_EQ(tx.qtd_wages, D("14000"));
    EXPECT_EQ(tx.ytd_wages, D("14000"));
    // The third line counts nothing, and its accrual is not added either.
    EXPECT_EQ(tx.ytd_amount, D("96"));
}

TEST(FederalFigures, FutaSummaryPrintsALinePerRate) {
    using S = FutaAccumulation::StateSums;
    struct Case {
        const char* what;
        std::vector<S> states;
        std::vector<std::pair<const char*, const char*>> lines;  // rate, period wages
        bool totals;
    };
    const Case cases[] = {
        {"two rates",
         {{"CA", D("0.6"), D("100"), D("0.60"), D("100"), D("0.60")},
          {"AZ", D("0.9"), D("200"), D("1.80"), D("200"), D("1.80")},
          {"TX", D("0.6"), D("300"), D("1.80"), D("300"), D("1.80")}},
         {{"0.6", "400"}, {"0.9", "200"}},
         true},
        {"only the higher rate has wages",
         {{"CA", D("0.6"), {}, {}, {}, {}}, {"AZ", D("0.9"), D("200"), D("1.80"), D("200"), D("1.80")}},
         {{"0.9", "200"}},
         false},
        {"a state without rate stays on a line of its own",
         {{"NY", D("0"), D("500"), D("0"), D("500"), D("0")},
          {"TX", D("0.6"), D("100"), D("0.6"), D("100"), D("0.6")}},
         {{"0", "500"}, {"0.6", "100"}},
         true},
    };
    for (const Case& c : cases) {
        const FutaSummary s = summarise_futa(c.states, {}, {});
        ASSERT_EQ(s.lines.size(), c.lines.size()) << c.what;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(s.lines[i].rate, D(c.lines[i].first)) << c.what;
            EXPECT_EQ(s.lines[i].qtd_wages, D(c.lines[i].second)) << c.what;
            EXPECT_EQ(s.lines[i].qtd_amount, (D(c.lines[i].second) * D(c.lines[i].first) / 100).rounded(2))
                << c.what;
        }
        EXPECT_EQ(s.show_totals, c.totals) << c.what;
    }
    // The totals' amounts are the accrued sums, not the priced ones.
    const FutaSummary two = summarise_futa(cases[0].states, {}, {});
    EXPECT_EQ(two.totals.qtd_amount, D("4.20"));
    // One state prints the federal totals at its rate, even when its own sums are 0.
    const FutaSummary one = summarise_futa({{"TX", D("0.6"), {}, {}, {}, {}}}, D("1000"), D("7000"));
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_EQ(one.lines[0].qtd_wages, D("1000"));
    EXPECT_EQ(one.lines[0].ytd_amount, D("42.00"));
    EXPECT_FALSE(one.show_totals);
}

TEST(FederalFigures, SocialSecurityWagesOfAQuarterUnderTheWageBase) {
    PRPriorRecord p;
    p.Q1SSWAGEUser = D("60000");
    p.Q2SSWAGEUser = D("60000");
    p.Q3SSWAGEUser = D("60000");
    p.Q4SSWAGEUser = D("10000");
    const PriorQuarters ss = {&PRPriorRecord::Q1SSWAGEUser, &PRPriorRecord::Q2SSWAGEUser,
                              &PRPriorRecord::Q3SSWAGEUser, &PRPriorRecord::Q4SSWAGEUser};
    EXPECT_EQ(wages_under_limit(p, ss, 2, D("168600")), D("60000"));
    EXPECT_EQ(wages_under_limit(p, ss, 3, D("168600")), D("48600"));
    EXPECT_EQ(wages_under_limit(p, ss, 4, D("168600")), D("0"));
    EXPECT_EQ(wages_under_limit(p, ss, 4, D("9999999.99")), D("10000"));
}

TEST(FederalFigures, NoteUnderTheSocialSecuritySummary) {
    struct Case {
        const char* what;
        const char *ss_ded, *ss_owed;
        bool fiscal_quarter;
        const char* starts;  // "" for no note
    };
    const Case cases[] = {
        {"equal", "1000.00", "1000.00", false, ""},
        {"rounding", "1000.00", "1005.00", false, "Due to rounding differences"},
        {"owed well above deducted", "1000.00", "1020.00", false, ""},
        {"deducted well above owed", "1020.00", "1000.00", false,
         "The total Social Security deduction (1,020.00)"},
        {"a fiscal quarter", "1020.00", "1000.00", true, ""},
    };
    for (const Case& c : cases) {
        const std::string note =
            fica_note({D(c.ss_ded), D(c.ss_owed), D("290"), D("290"), D("290"), c.fiscal_quarter});
        if (*c.starts == 0)
            EXPECT_EQ(note, "") << c.what;
        else
            EXPECT_TRUE(note.starts_with(c.starts)) << c.what << ": " << note;
    }
    const std::string medicare = fica_note({D("1000"), D("1000"), D("320"), D("290"), D("300"), false});
    EXPECT_TRUE(medicare.starts_with(
        "The total Medicare deduction (320.00) differs quite a bit from the owed amount (300.00)"))
        << medicare;
}

}  // namespace
}  // namespace qal::reports::quarterly
