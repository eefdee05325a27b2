// The employee form's keyboard navigation, its resizing and the person's own font.
#include "employees/tests/employee_form_fixture.h"
#include "platform/framework/keys.h"
#include "platform/framework/user_font.h"

namespace qal::employees::testing {
namespace {

using namespace qal::framework;

class EmpFormLayoutTest : public EmpFormFixture {
  protected:
    EmpFormLayoutTest() { add_user(); }
    ~EmpFormLayoutTest() override { AnyFont() = AnyFontSettings{}; }
};

std::string focused(WindowDriver& w) {
    const int f = w.window().focus();
    return f ? w.window().control(f).name() : std::string();
}

TEST_F(EmpFormLayoutTest, ArrowsMoveBetweenEntriesAndOkIsLeftToTheWindow) {
    store_employee(7, "Ann", "Lee");
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.focus("?PRE:FIRSTNAME");
        w.press_key(key::Down);
        const std::string next = focused(w);
        EXPECT_NE(next, "?PRE:FIRSTNAME");
        EXPECT_FALSE(next.empty());
        w.press_key(key::Up);
        EXPECT_EQ(focused(w), "?PRE:FIRSTNAME");
        EXPECT_FALSE(w.window().control("?OK").alerted(key::Down));
        EXPECT_TRUE(w.window().control("?CANCEL").alerted(key::Down));
        w.press("?CANCEL");
    });
}

TEST_F(EmpFormLayoutTest, ResizingMovesTheListButtonsKeepsThePicturesAndNeverNarrowsTheWindow) {
    store_employee(7, "Ann", "Lee");
    open_form(ChangeRecord, [](WindowDriver& w) {
        auto& win = w.window();
        const Rect design = win.at;
        const Rect photo = win.control("?IMAGE1").at;
        const Rect up = win.control("?MOVEUP").at;
        const Rect group = win.control("?FEDGROUP").at;
        w.resize(design.w + 80, design.h + 40);
        EXPECT_EQ(win.control("?MOVEUP").at.y, up.y + 40);
        EXPECT_EQ(win.control("?MOVEUP").at.x, up.x);
        EXPECT_EQ(win.control("?FEDGROUP").at.x, group.x);
        EXPECT_EQ(win.control("?FEDGROUP").at.w, group.w);
        EXPECT_EQ(win.control("?IMAGE1").at.x, photo.x);
        EXPECT_EQ(win.control("?IMAGE1").at.w, photo.w);
        w.resize(design.w - 100, design.h);
        EXPECT_EQ(win.at.w, design.w);
        w.press("?CANCEL");
    });
}

TEST_F(EmpFormLayoutTest, ThePersonsFontIsAppliedUnlessDisabled) {
    store_employee(7, "Ann", "Lee");
    AnyFont().Fontname = "Verdana";
    AnyFont().FontColor = 255;
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.window().font.face, "Verdana");
        EXPECT_EQ(w.window().font.colour, 255);
        EXPECT_EQ(w.window().control("?PRE:LASTNAME").font.face, "Verdana");
        w.press("?CANCEL");
    });
    AnyFont().Disable = true;
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_NE(w.window().font.face, "Verdana");
        w.press("?CANCEL");
    });
}

}  // namespace
}  // namespace qal::employees::testing
