// Every registered window on screen (offscreen), on the demo company: each is drawn, its picture
// taken and looked at (one colour, or no control drawn, is an empty window), then closed as its
// close box would. A window that throws or stays open fails here. Each must fit a 1366x768 screen:
// nothing wider, its OK, Cancel and Close reachable without scrolling, no control's internal name
// and no figure of "#"s shown as a text; each prompt beside its field, no list row painted black
// and no control the model hides shown; every entry with its prompt or under a heading.
#include <QtCore/QDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QWidget>

#include <filesystem>
#include <map>

#include "core/module_entry.h"
#include "employees/DemoEmployees.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/UserFile.h"
#include "platform/desktop/main_window.h"
#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/framework/globals.h"
#include "platform/framework/main_menu.h"
#include "platform/framework/window_registry.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::desktop::testing {
namespace {

// Where the pictures go: $QALPR_SCREENSHOTS, else a folder beside the test's working folder.
std::filesystem::path picture_folder() {
    const char* env = std::getenv("QALPR_SCREENSHOTS");
    std::filesystem::path p = env && *env ? env : std::filesystem::current_path() / "desktop-screenshots";
    std::filesystem::create_directories(p);
    return p;
}

QString without_access_keys(QString text) {
    text.replace("&&", QString(QChar(1)));
    text.remove('&');
    text.replace(QChar(1), '&');
    return text.trimmed();
}

// What does not fit a 1366x768 screen, or shows an internal name, in one window as drawn.
std::vector<std::string> screen_faults(framework::WindowManager& w, QWidget& view) {
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& what) { faults.push_back(w.procedure() + ": " + what); };
    if (view.width() > 1366 || view.height() > 768)
        fault("window " + std::to_string(view.width()) + "x" + std::to_string(view.height()));
    for (auto* scroll : view.findChildren<QScrollArea*>())
        if (scroll->isVisible() && scroll->horizontalScrollBar()->maximum() > 0)
            fault("scrolls sideways by " + std::to_string(scroll->horizontalScrollBar()->maximum()) + " px");
    // the window's own buttons: in the window and outside anything that scrolls
    for (auto* b : view.findChildren<QAbstractButton*>()) {
        const QString caption = without_access_keys(b->text());
        if (!b->isVisible() || (caption != "OK" && caption != "Cancel" && caption != "Close")) continue;
        const QRect in_view(b->mapTo(&view, QPoint(0, 0)), b->size());
        if (!view.rect().contains(in_view)) fault(caption.toStdString() + " lies outside the window");
        for (QWidget* p = b->parentWidget(); p && p != &view; p = p->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(p);
                scroll && scroll->widget() && scroll->verticalScrollBar()->maximum() > 0)
                fault(caption.toStdString() + " scrolls with the window's content");
    }
    // the windows of a payroll (an employee added, a timesheet typed, the batch posted) show all
    // they hold without scrolling
    static const std::set<std::string> kPayrollWindows{"BrowsePREmp", "UpdatePREmp", "BrowsePRBatch",
                                                       "UpdatePRTimHd"};
    if (kPayrollWindows.count(w.procedure()))
        for (auto* scroll : view.findChildren<QScrollArea*>())
            if (scroll->isVisible() && scroll->widget() && scroll->verticalScrollBar()->maximum() > 0)
                fault("scrolls by " + std::to_string(scroll->verticalScrollBar()->maximum()) + " px");
    // a text shown is never a control's name, unless it is also some control's own caption
    std::set<QString> names, captions;
    auto& win = w.window();
    for (int n = 1; n <= win.size(); ++n) {
        const auto& c = win.control(n);
        QString name = QString::fromStdString(c.name()).mid(1);
        names.insert(name);
        names.insert(name.section(':', 0, 0));
        captions.insert(without_access_keys(QString::fromStdString(c.text)));
    }
    std::vector<QString> shown;
    for (auto* b : view.findChildren<QAbstractButton*>())
        if (b->isVisible()) shown.push_back(b->text());
    for (auto* l : view.findChildren<QLabel*>())
        if (l->isVisible()) shown.push_back(l->text());
    for (auto* g : view.findChildren<QGroupBox*>())
        if (g->isVisible()) shown.push_back(g->title());
    for (auto* t : view.findChildren<QTabWidget*>())
        if (t->isVisible())
            for (int i = 0; i < t->count(); ++i) shown.push_back(t->tabText(i));
    for (auto* e : view.findChildren<QLineEdit*>())
        if (e->isVisible()) shown.push_back(e->text());
    for (const auto& text : shown) {
        const QString t = without_access_keys(text);
        if (!t.isEmpty() && names.count(t) && !captions.count(t))
            fault("shows its internal name " + t.toStdString());
        // a figure too wide for its picture shows as "#"s: the clerk cannot read it
        if (!t.isEmpty() && t.count('#') == t.size()) fault("shows \"" + t.toStdString() + "\"");
    }
    return faults;
}

// Where the window places its groups: the batches right of the entries' tabbed group; a look-up or
// calendar beside its entry; a line's days one column each, the day's date heading its column.
std::vector<std::string> placement_faults(framework::WindowManager& w, WindowView& view) {
    std::vector<std::string> faults;
    const auto at = [&](const std::string& control) {
        QWidget* c = view.widget_of(control);
        return c ? QRect(c->mapTo(&view, QPoint(0, 0)), c->size()) : QRect();
    };
    if (w.procedure() == "BrowsePRBatch") {
        const QRect entries = at("?TIMESHEETGROUP"), batches = at("?GROUP1");
        if (batches.left() < entries.right() || batches.top() != entries.top())
            faults.push_back("BrowsePRBatch: the batches are not beside the entries");
    }
    struct Beside {
        const char* procedure;
        const char* entry;
        const char* button;
    };
    constexpr Beside kBeside[] = {{"PaycheckOptions", "?PAYPERIODEND", "?POPCALENDAR"},
                                  {"PaycheckOptions", "?CHECKDATE", "?POPCALENDAR:2"},
                                  {"PaycheckOptions", "?OFFSETDATE", "?POPCALENDAR:3"},
                                  {"UpdatePRTempQ", "?QSHIFT", "?CALLLOOKUP:7"},
                                  {"UpdatePRTimHd", "?PRTH:ENDDATE", "?CHANGEPERIOD"}};
    for (const auto& b : kBeside) {
        if (w.procedure() != b.procedure) continue;
        const QRect entry = at(b.entry), button = at(b.button);
        if (button.left() < entry.right() || button.center().y() != entry.center().y())
            faults.push_back(w.procedure() + ": " + b.button + " is not beside " + b.entry);
    }
    // what goes with a value stands on its row after it: the count of checks and whether it takes
    // in the direct-deposit vouchers
    constexpr Beside kOnItsRow[] = {{"PaycheckOptions", "?TOTALCHECKS", "?INCLUDEVOUCHERSINCOUNT"},
                                    {"PaycheckOptions", "?INCLUDEVOUCHERSINCOUNT", "?VOUCHERSPROMPT"}};
    for (const auto& b : kOnItsRow) {
        if (w.procedure() != b.procedure) continue;
        const QRect value = at(b.entry), after = at(b.button);
        if (after.left() < value.right() || after.top() >= value.bottom() || value.top() >= after.bottom())
            faults.push_back(w.procedure() + ": " + b.button + " is not on the row after " + b.entry);
    }
    // the fields of a window's rows stand in one column, whatever parts the rows (a list, a group)
    struct Column {
        const char* procedure;
        const char* field;
        const char* under;
    };
    constexpr Column kColumns[] = {{"PaycheckOptions", "?VOUCHERNUMBER", "?FIRSTCHECK"},
                                   {"PaycheckOptions", "?USERMESSAGE", "?FIRSTCHECK"}};
    for (const auto& c : kColumns)
        if (w.procedure() == c.procedure && at(c.field).left() != at(c.under).left())
            faults.push_back(w.procedure() + ": " + c.field + " is not in the column of " + c.under);
    // a line of values keeps its prompt and the lower-case prompts between its values on one row
    if (w.procedure() == "UpdatePRTimHd" && view.widget_of("?TOTALREGHOURS") &&
        view.widget_of("?TOTALREGHOURS")->isVisible()) {
        const char* line[] = {"?PROMPT15", "?TOTALREGHOURS", "?HOURSPROMPT1", "?TOTALREGEARNINGS"};
        for (int i = 1; i < 4; ++i) {
            const QRect before = at(line[i - 1]), after = at(line[i]);
            if (after.left() <= before.right() || after.top() >= before.bottom() ||
                before.top() >= after.bottom())
                faults.push_back(std::string("UpdatePRTimHd: ") + line[i] + " is not on the row of " +
                                 line[i - 1]);
        }
    }
    const int days = w.procedure() == "UpdatePRTempQ" ? 7 : w.procedure() == "UpdatePRTempQ14" ? 14 : 0;
    for (int d = 1; d < days; ++d) {
        const std::string n = std::to_string(d), next = std::to_string(d + 1);
        const QRect hours = at("?QREGHOURS" + n), later = at("?QREGHOURS" + next),
                    date = at("?DAY" + n + "DATE");
        if (later.left() <= hours.right() || later.top() != hours.top())
            faults.push_back(w.procedure() + ": day " + next + " is not in the column after day " + n);
        if (date.bottom() >= hours.top() || date.center().x() < hours.left() ||
            date.center().x() > hours.right())
            faults.push_back(w.procedure() + ": day " + n + "'s date does not head its column");
    }
    return faults;
}

// What the window draws against what its model says: every prompt on the row of the field it
// names (by PromptFor or by its own name), no list cell painted black where the model gives no colour (its
// text unreadable), and no control the model hides shown (beside one it shows).
std::vector<std::string> drawing_faults(framework::WindowManager& w, WindowView& view) {
    std::vector<std::string> faults;
    auto& win = w.window();
    for (int n = 1; n <= win.size(); ++n) {
        const auto& c = win.control(n);
        QWidget* shown = view.widget_of(c.name());
        if (!shown) continue;
        if (c.hidden && c.kind() != framework::ControlKind::Tab && shown->isVisible())
            faults.push_back(w.procedure() + ": " + c.name() + " is hidden but shown");
        // a prompt stands on the row of each field it names
        if (c.kind() == framework::ControlKind::Prompt && shown->isVisible()) {
            const QRect prompt(shown->mapTo(&view, QPoint(0, 0)), shown->size());
            std::vector<QWidget*> named;
            if (auto* buddy = qobject_cast<QLabel*>(shown) ? static_cast<QLabel*>(shown)->buddy() : nullptr)
                named.push_back(buddy);
            if (const auto it = c.properties.find("PromptFor"); it != c.properties.end()) {
                for (const auto& name :
                     QString::fromStdString(it->second.as_text()).split(' ', Qt::SkipEmptyParts))
                    if (QWidget* f = view.widget_of(name.toStdString())) named.push_back(f);
            } else if (const QString name = QString::fromStdString(c.name()).toUpper();
                       name.endsWith(":PROMPT")) {
                // the field its name carries ("?PRLIM:REPORTTITLE:PROMPT"), kept beside it
                const std::string field = name.chopped(7).toStdString();
                const int f = win.number(field);
                using K = framework::ControlKind;
                const auto kind = f > 0 ? win.control(f).kind() : K::Button;
                const bool field_kind = kind == K::Entry || kind == K::Text || kind == K::Spin ||
                                        kind == K::DropList || kind == K::Combo || kind == K::String ||
                                        kind == K::Check;
                if (field_kind && win.control(f).parent == c.parent)
                    if (QWidget* shown_field = view.widget_of(win.control(f).name()))
                        named.push_back(shown_field);
            }
            for (QWidget* f : named) {
                if (!f->isVisible()) continue;
                const QRect field(f->mapTo(&view, QPoint(0, 0)), f->size());
                if (field.top() >= prompt.bottom() || prompt.top() >= field.bottom() ||
                    field.left() < prompt.left())
                    faults.push_back(w.procedure() + ": " + c.name() + " is not on the row of " +
                                     f->objectName().toStdString());
            }
        }
        auto* table = qobject_cast<QTableView*>(shown);
        if (!table || !table->isVisible()) continue;
        const auto* model = table->model();
        for (int row = 0; row < std::min(model->rowCount(), 40); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                const QVariant bg = cell.data(Qt::BackgroundRole);
                if (bg.isValid() && bg.value<QBrush>().color() == QColor(Qt::black) &&
                    !cell.data(Qt::ForegroundRole).isValid()) {
                    faults.push_back(w.procedure() + ": " + c.name() + " row " + std::to_string(row + 1) +
                                     " is painted black");
                    row = model->rowCount();
                    break;
                }
            }
    }
    return faults;
}

// Every entry the clerk types in has its own prompt on its row, left of it, or a heading over
// its column; a prompt names its field (PromptFor, or the field its name carries), and a prompt
// that names none is a heading: its own row, no field after it as if it were the field's.

std::vector<std::string> prompt_faults(framework::WindowManager& w, WindowView& view) {
    using K = framework::ControlKind;
    std::vector<std::string> faults;
    auto& win = w.window();
    const auto rect = [&](QWidget* x) { return QRect(x->mapTo(&view, QPoint(0, 0)), x->size()); };
    const auto typed_in = [](K k) {
        return k == K::Entry || k == K::Spin || k == K::DropList || k == K::Combo;
    };
    std::map<std::string, std::vector<std::string>> named_by;  // a prompt's fields
    // a radio or check box and the value it asks for after it ("Specified amount"), a text the
    // window works out as a prompt ("Ohio Code")
    std::map<std::string, std::vector<std::string>> chosen_by;
    for (int n = 1; n <= win.size(); ++n) {
        const auto& c = win.control(n);
        const auto it = c.properties.find("PromptFor");
        if ((c.kind() == K::Radio || c.kind() == K::Check || c.kind() == K::String) &&
            it != c.properties.end())
            for (const auto& f : QString::fromStdString(it->second.as_text()).split(' ', Qt::SkipEmptyParts))
                chosen_by[c.name()].push_back(f.toUpper().toStdString());
        if (c.kind() != K::Prompt) continue;
        std::vector<std::string> fields;
        if (const auto it = c.properties.find("PromptFor"); it != c.properties.end()) {
            for (const auto& f : QString::fromStdString(it->second.as_text()).split(' ', Qt::SkipEmptyParts))
                fields.push_back(f.toUpper().toStdString());
        } else if (const QString name = QString::fromStdString(c.name()).toUpper();
                   name.endsWith(":PROMPT")) {
            const int f = win.number(name.chopped(7).toStdString());
            if (f > 0 && win.control(f).parent == c.parent) fields.push_back(name.chopped(7).toStdString());
        }
        named_by[c.name()] = fields;
    }
    std::vector<std::pair<std::string, QRect>> headings;
    for (const auto& [prompt, fields] : named_by) {
        QWidget* p = view.widget_of(prompt);
        if (!p || !p->isVisible() || !fields.empty()) continue;
        auto* label = qobject_cast<QLabel*>(p);
        if (label && label->text().trimmed().isEmpty()) continue;
        headings.push_back({prompt, rect(p)});
        if (label && label->buddy())
            faults.push_back(w.procedure() + ": " + prompt + " names no field, yet heads " +
                             label->buddy()->objectName().toStdString());
    }
    for (int n = 1; n <= win.size(); ++n) {
        const auto& c = win.control(n);
        // a list's locator types into the list it stands by, which its headings name
        if (!typed_in(c.kind()) || QString::fromStdString(c.name()).toUpper().endsWith("LOCATOR")) continue;
        QWidget* e = view.widget_of(c.name());
        if (!e || !e->isVisible()) continue;
        const QRect at = rect(e);
        bool prompted = false;
        const std::string upper = QString::fromStdString(c.name()).toUpper().toStdString();
        std::map<std::string, std::vector<std::string>> prompts = named_by;
        prompts.insert(chosen_by.begin(), chosen_by.end());
        for (const auto& [prompt, fields] : prompts) {
            if (std::find(fields.begin(), fields.end(), upper) == fields.end()) continue;
            QWidget* p = view.widget_of(prompt);
            if (!p || !p->isVisible()) continue;
            const QRect pr = rect(p);
            if (pr.top() < at.bottom() && at.top() < pr.bottom() && pr.left() < at.left()) prompted = true;
        }
        for (const auto& [heading, hr] : headings)
            if (hr.bottom() <= at.top() && at.top() - hr.bottom() < 3 * at.height() &&
                hr.left() <= at.center().x() && at.center().x() <= hr.right())
                prompted = true;
        // the one entry of a titled group takes the group's title for its prompt ("Additional
        // State Taxes" over its amount, its radios saying what the amount is)
        if (!prompted && c.parent > 0 && win.control(c.parent).kind() == K::Group &&
            !win.control(c.parent).text.empty()) {
            int entries = 0;
            for (int m = 1; m <= win.size(); ++m)
                if (win.control(m).parent == c.parent && typed_in(win.control(m).kind())) ++entries;
            prompted = entries == 1;
        }
        if (!prompted)
            faults.push_back(w.procedure() + ": " + c.name() + " has no prompt beside it or heading over it");
    }
    return faults;
}

// The empty batch the payroll processing window holds open for the imports it opens, as its
// Import buttons leave it (the imports refuse without one).
void hold_import_batch() {
    constexpr std::uint16_t kBatch = 900;
    PRB = PRBatchRecord{};
    PRB.BatchID = kBatch;
    const bool found = Access_PRBatch().TryFetch(PRB_KEYBATCHID) == data::Level::Benign;
    if (!found) {
        PRB = PRBatchRecord{};
        PRB.BatchID = kBatch;
        PRB.SortID = kBatch;
        PRB.Description = "Imported time";
    }
    PRB.INUSE = UserID.clip();
    EXPECT_EQ(found ? Access_PRBatch().TryUpdate() : Access_PRBatch().TryInsert(), data::Level::Benign);
    timesheets::HeldBatchID = kBatch;
}

class DesktopEveryWindow : public qal::testing::DemoCompanyTest {};

TEST_F(DesktopEveryWindow, EachWindowIsDrawnPicturedFitsTheScreenAndClosesOnTheDemoCompany) {
    ASSERT_TRUE(company.ok());
    // the demo's set-up and its staff (its later steps post and pay)
    ASSERT_NO_FATAL_FAILURE(
        run_steps({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                   &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &employees::DemoEmployees}));
    const auto folder = picture_folder();
    AnsweringDesktop desktop;
    std::vector<std::string> failures;
    std::map<std::string, int> pictures;
    std::map<std::string, std::string> titles;  // each procedure's first window
    desktop.on_shown([&](framework::WindowManager& w, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        titles.emplace(w.procedure(), view.windowTitle().toStdString());
        QApplication::processEvents();  // laid out as the person sees it
        const QImage image = widget.grab().toImage();
        int controls = 0;
        for (auto* child : widget.findChildren<QWidget*>())
            if (child->objectName().startsWith('?') && child->isVisible()) ++controls;
        // a window whose model has no controls (a place-holder of a later subsystem) is drawn empty
        if (w.window().size() > 0 && (image.isNull() || colours(image) < 2 || controls == 0))
            failures.push_back(w.procedure() + ": an empty window (" + std::to_string(controls) +
                               " controls)");
        for (auto& f : screen_faults(w, widget)) failures.push_back(std::move(f));
        for (auto& f : placement_faults(w, view)) failures.push_back(std::move(f));
        for (auto& f : drawing_faults(w, view)) failures.push_back(std::move(f));
        for (auto& f : prompt_faults(w, view)) failures.push_back(std::move(f));
        const int n = ++pictures[w.procedure()];
        image.save(QString::fromStdString(
            (folder / (w.procedure() + (n > 1 ? "-" + std::to_string(n) : "") + ".png")).string()));
        view.act([](framework::WindowDriver& d) { d.close(); });
        if (w.is_open()) view.done(0);  // refused to close: the manager reports it left open
    });
    SessionScope scope(desktop);
    const auto windows = framework::window_procedures();
    ASSERT_GT(windows.size(), 50u);
    const auto menu = framework::menu_entries();
    for (const auto& e : windows) {
        if (e.name == "ImportTimeBrowse" || e.name == "ImportCheckBrowse") hold_import_batch();
        // a window two modules share opens in the mode its menu entry gives, as the menu opens it
        JOBFIELD = "";
        for (const auto& m : menu)
            if (e.name == m.procedure) framework::prepare_menu_call(m);
        framework::global_request() = framework::default_request(e.kind);
        framework::global_response() = framework::NoResponse;
        try {
            const auto r = ProcedureTable::instance().call(e.name);
            if (const auto* err = std::get_if<CallError>(&r))
                failures.push_back(e.name + ": " + err->message);
        } catch (const std::exception& ex) {
            failures.push_back(e.name + ": " + ex.what());
        }
    }
    // the designed layouts, called as their menu items call them: the company's layout is named
    // (the writer's sample given to it), so each runs over its records: its preview, or on this
    // company, which has paid no one yet, its own "No records found!", never the writer's message
    // about a missing layout file
    for (const auto& m : framework::menu_entries()) {
        if (!m.layout) continue;
        const std::size_t messages = desktop.messages.size(), previews = desktop.previewed.size();
        try {
            (void)open_menu_entry(m, framework::NoRequest);
        } catch (const std::exception& ex) {
            failures.push_back(std::string(m.procedure) + ": " + ex.what());
            continue;
        }
        bool empty_set = false;
        for (std::size_t i = messages; i < desktop.messages.size(); ++i) {
            if (desktop.messages[i].find("No records found!") != std::string::npos) empty_set = true;
            if (desktop.messages[i].find(m.layout) != std::string::npos)
                failures.push_back(std::string(m.procedure) + ": " + desktop.messages[i]);
        }
        if (desktop.previewed.size() > previews)
            titles.emplace(m.procedure, desktop.previewed[previews]);
        else if (empty_set)
            titles.emplace(m.procedure, m.title);
        if (!std::filesystem::exists(std::filesystem::path(DATAPATH) / m.layout))
            failures.push_back(std::string(m.procedure) + ": no layout " + m.layout +
                               " in the company's folder");
    }
    // the main menu lists each window by the title it shows (which may add what it shows to it)
    for (const auto& m : framework::menu_entries())
        if (!titles.count(m.procedure))
            failures.push_back(std::string(m.procedure) + ": listed in the main menu, never shown");
        else if (titles[m.procedure].rfind(m.title, 0) != 0)
            failures.push_back(std::string(m.procedure) + ": listed as \"" + m.title + "\", titled \"" +
                               titles[m.procedure] + "\"");
    for (const auto& f : failures) ADD_FAILURE() << f;
    EXPECT_GT(desktop.shown().size(), windows.size() / 2) << "most windows take a turn on screen";
}

}  // namespace
}  // namespace qal::desktop::testing
