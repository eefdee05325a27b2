// The main window of `qalpr gui` without a procedure: File, then the module's windows by group of
// the menu table and by title; each item opens its window under the desktop session (a designed
// layout's report runs the company's layout, which the menu names first).
#include <QtGui/QKeySequence>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QStatusBar>

#include <exception>
#include <map>

#include "platform/components/report_writer/sample_layouts.h"
#include "platform/data/globals.h"
#include "platform/desktop/desktop_session.h"
#include "platform/desktop/main_window.h"
#include "platform/framework/globals.h"
#include "platform/framework/holder_wait_window.h"
#include "platform/framework/main_menu.h"
#include "platform/framework/window_registry.h"
#include "platform/runtime/message.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"

namespace qal::desktop {

namespace {

const char* kind_menu(ProcedureKind kind) {
    switch (kind) {
        case ProcedureKind::List:
            return "Lists";
        case ProcedureKind::Form:
            return "Forms";
        case ProcedureKind::Picker:
            return "Pickers";
        case ProcedureKind::Report:
            return "Reports";
        default:
            return "Windows";
    }
}

// What the menu lists: the windows, and the designed-layout reports with their layouts.
bool listed(const framework::MenuEntry& m, const ProcedureEntry& e) {
    return framework::is_window_kind(e.kind) || (m.layout && e.kind == ProcedureKind::Report);
}

}  // namespace

int open_menu_entry(const framework::MenuEntry& m, int request) {
    framework::prepare_menu_call(m);
    if (m.layout) {
        // As the suite's menus do: the report writer's settings name the company's layout first.
        std::string why;
        if (!rw::name_layout(DATAPATH, m.layout, why)) throw std::runtime_error(why);
    }
    return open_procedure(m.procedure, request);
}

int open_procedure(const std::string& name, int request) {
    framework::global_request() = request;
    framework::global_response() = framework::NoResponse;
    const auto r = ProcedureTable::instance().call(name);
    if (const auto* e = std::get_if<CallError>(&r)) throw std::runtime_error(e->message);
    return framework::global_response();
}

void fill_main_menu(QMenuBar& bar, QWidget& owner) {
    auto* file = bar.addMenu("&File");
    auto* exit = file->addAction("E&xit", &owner, [&owner] { owner.close(); });
    exit->setObjectName("Exit");
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // group, then kind, then the windows by title
    std::map<framework::MenuGroup,
             std::map<std::string, std::map<std::string, std::pair<ProcedureEntry, framework::MenuEntry>>>>
        groups;
    for (const auto& m : framework::menu_entries()) {
        const auto e = ProcedureTable::instance().find(m.procedure);
        if (!e || !listed(m, *e)) continue;
        groups[m.group][kind_menu(e->kind)].insert_or_assign(m.title, std::pair{*e, m});
    }
    for (const auto& g : framework::menu_groups()) {
        const auto it = groups.find(g.group);
        if (it == groups.end()) continue;
        auto* menu = bar.addMenu(QString::fromUtf8(g.caption));
        for (const auto& [kind, entries] : it->second) {
            auto* sub = menu->addMenu(QString::fromStdString(kind));
            for (const auto& [title, listing] : entries) {
                const auto& [e, m] = listing;
                QString caption = QString::fromStdString(title);
                auto* a = sub->addAction(caption.replace('&', "&&"));
                a->setObjectName(QString::fromStdString(e.name));
                const int request = framework::default_request(e.kind);
                QObject::connect(a, &QAction::triggered, &owner, [m, title, request, &owner] {
                    try {
                        (void)open_menu_entry(m, request);
                    } catch (const std::exception& ex) {
                        QMessageBox::critical(&owner, QString::fromStdString(title),
                                              QString::fromUtf8(ex.what()));
                    }
                });
            }
        }
    }
    auto* help = bar.addMenu("&Help");
    help->addAction("&About", &owner, [] { message(about_text(), "About Payroll", Icon::Information); })
        ->setObjectName("About");
}

std::string about_text() {
    return std::string("Payroll|Release ") + QALPR_RELEASE;
}

// "Payroll - company - user", as far as they are known.
QString main_title() {
    QString title = "Payroll";
    if (!trim(COMPANYNAME).empty()) title += " - " + QString::fromStdString(trim(COMPANYNAME));
    if (!trim(UserID.str()).empty()) title += " - " + QString::fromStdString(trim(UserID.str()));
    return title;
}

int refuse_desktop(const std::string& reason) {
    ensure_application();
    DesktopSession session;
    SessionScope scope(session);
    message(reason, "Payroll Cannot Start", Icon::Exclamation);
    return 1;
}

int run_desktop(const std::string& procedure) {
    ensure_application();
    DesktopSession session;
    SessionScope scope(session);
    // A save that meets another station's posting or check run waits for it in a window.
    framework::HolderWaitWindow holder_wait;
    const data::HolderWaitScope waiting(&holder_wait);
    if (!procedure.empty()) {
        const auto entry = ProcedureTable::instance().find(procedure);
        if (!entry) throw std::runtime_error("unknown procedure " + procedure);
        (void)open_procedure(entry->name, framework::default_request(entry->kind));
        return 0;
    }
    QMainWindow main;
    main.setWindowTitle(main_title());
    fill_main_menu(*main.menuBar(), main);
    auto* hello = new QLabel("Choose a window from the menus above.", &main);
    hello->setAlignment(Qt::AlignCenter);
    main.setCentralWidget(hello);
    main.resize(900, 600);
    main.show();
    QApplication::exec();
    return 0;
}

}  // namespace qal::desktop
