// The suite's globals by name, as filters and expressions read them.
#include <gtest/gtest.h>

#include "platform/data/globals.h"

namespace qal {
namespace {

TEST(GlobalsByName, TrackPremiumAndTheMailFieldsAreSuiteGlobals) {
    // Copies of process-wide globals, put back at the end so that later tests meet the values they
    // had.
    const auto kept_mail = MM;
    const auto kept_premium = TRACKPREMIUM;
    MM = {"ann@example.com", "Ann Lee", "Payroll Register"};
    TRACKPREMIUM = 1;
    // The lower-case name shows that lookup ignores case.
    const std::pair<const char*, Value> cases[] = {{"MM:TOADDRESS", Value("ann@example.com")},
                                                   {"mm:toname", Value("Ann Lee")},
                                                   {"MM:SUBJECT", Value("Payroll Register")},
                                                   {"TRACKPREMIUM", Value(1)}};
    for (const auto& [name, expected] : cases) {
        const auto v = global_value(name);
        ASSERT_TRUE(v.has_value()) << name;
        // Compared as text, so the numeric 1 and the mail strings go through one check.
        EXPECT_EQ(v->as_text(), expected.as_text()) << name;
    }
    // A known prefix isn't enough: an unknown field gives no value.
    EXPECT_FALSE(global_value("MM:CC").has_value());
    MM = kept_mail;
    TRACKPREMIUM = kept_premium;
}

}  // namespace
}  // namespace qal
