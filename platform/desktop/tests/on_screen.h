#pragma once
// A module test whose windows run on the desktop: each window shown is handed to the step the
// test gave for its procedure, which acts on it with real Qt events; helpers type, click and pick
// rows as a person would.
#include <QtCore/QAbstractItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <functional>
#include <map>
#include <string>

#include "platform/desktop/tests/desktop_fixture.h"

namespace qal::desktop::testing {

template <class Base>
class OnScreen : public Base {
  protected:
    // Calls the window procedure on screen; each step acts on its window as it is shown.
    int run_on_screen(const std::string& procedure, int request = framework::NoRequest) {
        desktop.on_shown([this](framework::WindowManager& w, QWidget& widget) {
            auto& view = static_cast<WindowView&>(widget);
            view.activateWindow();
            QApplication::setActiveWindow(&view);
            const auto it = steps.find(w.procedure());
            if (it != steps.end()) it->second(view);
            if (w.is_open()) {  // nobody closed it: the test failed on its way
                ADD_FAILURE() << w.procedure() << " was left open";
                view.act([](framework::WindowDriver& d) { d.close(); });
                if (w.is_open()) view.done(0);
            }
        });
        SessionScope scope(desktop);
        return this->open(procedure, request);
    }
    static void type(WindowView& view, const char* control, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(view.widget_of(control));
        ASSERT_NE(edit, nullptr) << control;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit,
                        Qt::Key_Return);  // the text goes to the window as it would on leaving the entry
    }
    static void click(WindowView& view, const char* control) {
        auto* button = qobject_cast<QPushButton*>(view.widget_of(control));
        ASSERT_NE(button, nullptr) << control;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static QRect cell_rect(WindowView& view, const char* list, int row, int column = 1) {
        auto* table = qobject_cast<QTableView*>(view.widget_of(list));
        return table ? table->visualRect(table->model()->index(row - 1, column - 1)) : QRect();
    }
    static void click_row(WindowView& view, const char* list, int row, int column = 1) {
        auto* table = qobject_cast<QTableView*>(view.widget_of(list));
        ASSERT_NE(table, nullptr) << list;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell_rect(view, list, row, column).center());
    }
    AnsweringDesktop desktop;
    std::map<std::string, std::function<void(WindowView&)>> steps;
};

}  // namespace qal::desktop::testing
