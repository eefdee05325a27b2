// What a person types reaches the window before a press or key acts on it, whatever presses:
// a mnemonic (Alt+O presses OK without moving the focus), F10 in a note, a date key in a date
// entry. Typed key by key, pressed as a person presses; then the data files are read back.
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include "employees/tests/employee_form_fixture.h"
#include "platform/data/records/Notes.h"
#include "platform/desktop/tests/on_screen.h"
#include "platform/runtime/datetime.h"

namespace qal::desktop::testing {
namespace {

class TypingOnScreen : public OnScreen<employees::testing::EmpFormFixture> {
  protected:
    TypingOnScreen() {
        add_user();
        store_employee(7, "Ada", "Lovelace");
    }
    template <class W>
    static W* widget(WindowView& view, const char* control) {
        auto* w = qobject_cast<W*>(view.widget_of(control));
        EXPECT_NE(w, nullptr) << control;
        return w;
    }
    // Clicks into the entry and types, key by key, leaving the focus there.
    static void type_in(WindowView& view, const char* control, const QString& text) {
        auto* e = widget<QLineEdit>(view, control);
        if (!e) return;
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // The press of a mnemonic runs a moment later, as on screen.
    static void alt(WindowView& view, Qt::Key letter) {
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!view.manager().is_open(), 3000);
    }
};

TEST_F(TypingOnScreen, AltOSavesWhatWasTypedInTheEntryWithTheFocus) {
    const struct {
        const char* control;
        const char* typed;
        std::string (*stored)();
    } cases[] = {
        {"?PRE:EMAIL", "ada@example.org", [] { return PRE.Email.clip(); }},
        {"?PRE:LASTNAME", "Byron", [] { return PRE.LastName.clip(); }},
    };
    for (const auto& c : cases) {
        steps["UpdatePREmp"] = [&c](WindowView& form) {
            type_in(form, c.control, c.typed);
            alt(form, Qt::Key_O);
        };
        ASSERT_TRUE(fetch_employee(7));
        EXPECT_EQ(run_on_screen("UpdatePREmp", framework::ChangeRecord), framework::RequestCompleted)
            << c.control;
        ASSERT_TRUE(fetch_employee(7));
        EXPECT_EQ(c.stored(), c.typed) << c.control;
    }
}

TEST_F(TypingOnScreen, PlusInADateEntryAdvancesTheDateTypedBeforeIt) {
    steps["UpdatePREmp"] = [](WindowView& form) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);  // the Personal tab
        type_in(form, "?PRE:BIRTHDATE", "6/15/1990");
        auto* date = widget<QLineEdit>(form, "?PRE:BIRTHDATE");
        QTest::keyClick(date, Qt::Key_Plus, Qt::ShiftModifier);
        EXPECT_EQ(date->text(), "6/16/90") << "the date moved on, no '+' typed into it";
        alt(form, Qt::Key_O);
    };
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(run_on_screen("UpdatePREmp", framework::ChangeRecord), framework::RequestCompleted);
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.BirthDate, make_date(6, 16, 1990));
}

TEST_F(TypingOnScreen, ANoteTypedOnSeveralLinesIsSavedByF10OrAltO) {
    const struct {
        const char* heading;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    } cases[] = {{"By F10", Qt::Key_F10, {}}, {"By Alt+O", Qt::Key_O, Qt::AltModifier}};
    for (const auto& c : cases) {
        steps["UPDATENOTES"] = [&c](WindowView& form) {
            type_in(form, "?NOTE:HEADING", c.heading);
            auto* note = widget<QPlainTextEdit>(form, "?NOTE:NOTE");
            if (!note) return;
            QTest::mouseClick(note->viewport(), Qt::LeftButton);
            QTest::keyClicks(note, "Called about the W-4.");
            QTest::keyClick(note, Qt::Key_Return);
            QTest::keyClicks(note, "Will send it Monday.");
            QTest::keyClick(note, c.key, c.mods);
            QTRY_VERIFY_WITH_TIMEOUT(!form.manager().is_open(), 3000);
        };
        NOTE = NotesRecord{};
        NOTE.Filename = "PREmp";
        NOTE.EntityID = "7";
        EXPECT_EQ(run_on_screen("UPDATENOTES", framework::InsertRecord), framework::RequestCompleted)
            << c.heading;
    }
    std::vector<std::string> saved;
    Access_Notes().Set();
    while (Access_Notes().Next() == data::Level::Benign)
        saved.push_back(NOTE.HEADING.clip() + ": " + NOTE.NOTE.clip());
    EXPECT_EQ(saved, (std::vector<std::string>{"By F10: Called about the W-4.\nWill send it Monday.",
                                               "By Alt+O: Called about the W-4.\nWill send it Monday."}));
}

}  // namespace
}  // namespace qal::desktop::testing
