// The employee form's tab helpers: the wizard's paging over hidden tabs, the help topics, the
// attachment icons and the fitting of pictures.
#include <gtest/gtest.h>

#include <set>

#include "employees/UpdatePREmpTabs.h"

namespace qal::employees {
namespace {

struct StepCase {
    int from;
    std::set<int> hidden;
    bool next;
    int tab;
    bool refused;
};

TEST(EmpListsWizard, BackAndNextPassHiddenTabs) {
    const StepCase cases[] = {
        {3, {4}, true, 5, false},   // Next over a hidden tab
        {5, {4}, false, 3, false},  // Back over it
        {2, {1}, false, 2, true},   // Back with tab 1 hidden: refused
        {9, {10}, true, 9, true},   // Next with tab 10 hidden: refused
        {1, {}, false, 1, false},   // already first: shown again
        {10, {}, true, 10, false},  // already last
        {8, {9}, true, 10, false},
    };
    for (const auto& c : cases) {
        const auto hidden = [&](int n) { return c.hidden.count(n) > 0; };
        const WizardStep s = c.next ? WizardNext(c.from, 10, hidden) : WizardBack(c.from, hidden);
        EXPECT_EQ(s.tab, c.tab) << c.from << (c.next ? " next" : " back");
        EXPECT_EQ(s.refused, c.refused) << c.from << (c.next ? " next" : " back");
    }
}

TEST(EmpListsWizard, HelpTopicsAsTheTabsOpenThem) {
    EXPECT_EQ(EmployeeTabHelpTopic(1), "html/PR_Employees.htm#pr_general_tab");
    EXPECT_EQ(EmployeeTabHelpTopic(7), "html/PR_Employees.htm#pr_local_tab");
    EXPECT_EQ(EmployeeTabHelpTopic(10), "html/PR_Employees.htm#pr_history_notes_tab");
    EXPECT_EQ(EmployeeTabHelpTopic(11), "");
}

TEST(EmpListsAttachments, IconsMatchTheWholeType) {
    EXPECT_EQ(AttachmentTypeIcon("PDF       "), "~pdf.png");
    EXPECT_EQ(AttachmentTypeIcon("XL"), "~xldoc.png");
    EXPECT_EQ(AttachmentTypeIcon("xl"), "");  // a picture file
    EXPECT_EQ(AttachmentTypeIcon("XLS"), "");
    EXPECT_EQ(AttachmentTypeIcon("WebPage"), "~web.png");
}

TEST(EmpListsAttachments, PicturesShrinkKeepingProportionsAndCentre) {
    const framework::Rect frame{10, 20, 200, 100};
    // Twice as wide as the frame and half as high: the frame's width, centred vertically.
    auto r = FitPicture(400, 50, frame);
    EXPECT_EQ(r.w, 200);
    EXPECT_EQ(r.h, 25);
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 20 + 50 - 12);
    // Smaller than the frame: kept and centred.
    r = FitPicture(50, 40, frame);
    EXPECT_EQ(r.w, 50);
    EXPECT_EQ(r.h, 40);
    EXPECT_EQ(r.x, 10 + 100 - 25);
    EXPECT_EQ(r.y, 20 + 50 - 20);
    // Too high: the frame's height.
    r = FitPicture(100, 400, frame);
    EXPECT_EQ(r.h, 100);
    EXPECT_EQ(r.w, 25);
    EXPECT_EQ(r.y, 20);
}

}  // namespace
}  // namespace qal::employees
