// The session's questions as real dialogs, answered by clicks on them: messages with the
// runtime's buttons or custom ones, the calendar, the printer choice, the font and the calculator.
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QSpinBox>

#include <functional>

#include "platform/desktop/desktop_session.h"
#include "platform/desktop/main_window.h"
#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/runtime/message.h"

namespace qal::desktop::testing {
namespace {

// Acts on the dialog the session is about to show, once it is up.
void when_shown(std::function<void(QWidget&)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d) {
            ADD_FAILURE() << "no dialog on screen";
            return;
        }
        act(*d);
    });
}

// Acts on the next dialog of the kind once it is up: one dialog may follow another.
template <class Dialog>
void when_up(std::function<void(Dialog&)> act, int tries = 200) {
    QTimer::singleShot(10, [act, tries] {
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget()); d && d->isVisible())
            return act(*d);
        if (tries > 0) return when_up<Dialog>(act, tries - 1);
        ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " on screen";
    });
}

QAbstractButton* button(QWidget& in, const QString& text) {
    for (auto* b : in.findChildren<QAbstractButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

TEST(DesktopDialogs, MessagesAnswerTheButtonClicked) {
    DesktopSession desktop;
    MessageRequest m;
    m.text = "Post the batch?|It cannot be undone.";
    m.caption = "Post";
    m.icon = Icon::Question;
    m.buttons = BUTTON_YES | BUTTON_NO;
    m.default_button = BUTTON_NO;
    when_shown([](QWidget& d) {
        auto& box = static_cast<QMessageBox&>(d);
        EXPECT_EQ(box.text(), "Post the batch?\nIt cannot be undone.");
        EXPECT_EQ(box.defaultButton()->text(), "&No");
        QTest::mouseClick(button(d, "&Yes"), Qt::LeftButton);
    });
    EXPECT_EQ(desktop.answer_message(m), BUTTON_YES);
    MessageRequest custom;
    custom.text = "Which address?";
    custom.custom = {"Address &1", "Address &2", "&Cancel"};
    custom.default_button = 1;
    when_shown([](QWidget& d) { QTest::mouseClick(button(d, "Address &2"), Qt::LeftButton); });
    EXPECT_EQ(desktop.answer_message(custom), 2u);
    when_shown([](QWidget& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(desktop.answer_message(custom), 3u) << "Esc answers the last custom button";
}

// A desktop the company's database refused says why on screen, not only on standard error.
TEST(DesktopDialogs, ADesktopThatCannotStartSaysWhyInAMessageBox) {
    QString shown, caption;
    when_shown([&](QWidget& d) {
        auto& box = static_cast<QMessageBox&>(d);
        shown = box.text();
        caption = box.windowTitle();
        QTest::mouseClick(button(d, "OK"), Qt::LeftButton);
    });
    EXPECT_EQ(refuse_desktop("cannot open the company in 'office': connection refused (error 90)"), 1);
    EXPECT_EQ(shown, "cannot open the company in 'office': connection refused (error 90)");
    EXPECT_EQ(caption, "Payroll Cannot Start");
}

TEST(DesktopDialogs, TheCalendarAnswersTheDayChosenAndCancelNothing) {
    DesktopSession desktop;
    when_shown([](QWidget& d) {
        auto* calendar = d.findChild<QCalendarWidget*>();
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->selectedDate(), QDate(2025, 1, 15));
        calendar->setSelectedDate(QDate(2025, 2, 28));
        QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(desktop.ask_date({"Check Date", make_date(1, 15, 2025)}), make_date(2, 28, 2025));
    when_shown([](QWidget& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(desktop.ask_date({"Check Date", make_date(1, 15, 2025)}), std::nullopt);
}

TEST(DesktopDialogs, ThePrinterDialogAnswersPrinterCopiesAndPaper) {
    DesktopSession desktop;
    framework::PrinterRequest r;
    r.title = "Print Checks";
    r.setup = true;
    r.printers = {{"office", true, {"Letter", "Legal"}, "Letter"}, {"checks", false, {"Letter"}, "Letter"}};
    when_shown([](QWidget& d) {
        auto boxes = d.findChildren<QComboBox*>();
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_EQ(boxes[0]->currentText(), "office");
        boxes[1]->setCurrentText("Legal");
        d.findChild<QSpinBox*>()->setValue(2);
        QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    const auto c = desktop.ask_printer(r);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->printer, "office");
    EXPECT_EQ(c->copies, 2);
    EXPECT_EQ(c->paper, "Legal");
}

TEST(DesktopDialogs, TheFontDialogAnswersFaceSizeStyleThenTheColour) {
    DesktopSession desktop;
    const framework::FontChoice start{"Liberation Serif", 14, 0x0000FF, 700 | framework::kFontItalic};
    when_up<QFontDialog>([](QFontDialog& d) {
        QFont f = d.currentFont();
        EXPECT_EQ(f.family(), "Liberation Serif");
        EXPECT_EQ(f.pointSize(), 14);
        EXPECT_TRUE(f.bold());
        EXPECT_TRUE(f.italic());
        f.setStyleName(QString());  // else the style named wins over weight and italic
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(true);
        f.setPointSize(9);
        d.setCurrentFont(f);
        when_up<QColorDialog>([](QColorDialog& c) {
            EXPECT_EQ(c.currentColor(), QColor(255, 0, 0));
            c.setCurrentColor(QColor(0, 128, 0));
            QTest::mouseClick(c.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    const auto chosen = desktop.ask_font({"Choose font for Employee Information", start});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen,
              (framework::FontChoice{"Liberation Serif", 9, 0x008000, 400 | framework::kFontUnderline}));
    // Cancel on the font answers nothing; Cancel on the colour keeps the font's colour.
    when_up<QFontDialog>([](QFontDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_FALSE(desktop.ask_font({"Choose font", start}));
    when_up<QFontDialog>([](QFontDialog& d) {
        when_up<QColorDialog>([](QColorDialog& c) { QTest::keyClick(&c, Qt::Key_Escape); });
        QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    const auto kept = desktop.ask_font({"Choose font", start});
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->colour, 0x0000FF);
    EXPECT_EQ(kept->style, 700 | framework::kFontItalic);
}

TEST(DesktopDialogs, TheCalculatorWorksInExactDecimalsFromLeftToRight) {
    DesktopSession desktop;
    const auto type = [](const char* text) {
        when_shown([text](QWidget& d) {
            auto* e = d.findChild<QLineEdit*>();
            ASSERT_NE(e, nullptr);
            e->setText(text);
            QTest::keyClick(e, Qt::Key_Return);
        });
    };
    type("0.10+0.20*3");
    EXPECT_EQ(desktop.ask_calculator(Decimal(0))->to_string(), "0.9");
    type("12.5x");
    EXPECT_EQ(desktop.ask_calculator(Decimal(0)), std::nullopt) << "what it cannot read changes nothing";
}

}  // namespace
}  // namespace qal::desktop::testing
