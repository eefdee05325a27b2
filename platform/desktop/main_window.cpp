// The main window of `qalpr gui` without a procedure: a menu of the window procedures by
// subsystem; each item opens its window under the desktop session.
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QStatusBar>

#include <exception>
#include <map>

#include "platform/desktop/desktop_session.h"
#include "platform/desktop/main_window.h"
#include "platform/framework/globals.h"
#include "platform/framework/window_registry.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"

namespace qal::desktop {

namespace {

// Which subsystem a procedure belongs to, by the words its name is made of; the first match wins.
struct Subsystem {
    const char* menu;
    const char* words[8];
};
constexpr Subsystem kSubsystems[] = {
    {"&Paychecks", {"CHECK", "PAYCHECK", "VOUCHER", "CKREG", "DIRECTDEP", nullptr}},
    {"&Timesheets", {"TIM", "BATCH", "HOLIDAY", "COMMISSION", "EQUIPMENT", "TEMPQ", "DATECHANGE", nullptr}},
    {"&Employees", {"EMP", "ACCRUAL", "DEPENDENT", "TIMEOFF", "PRIOR", nullptr}},
    {"&Set-up", {"", nullptr}},
};

const char* subsystem_of(const std::string& name) {
    const std::string up = upper(name);
    for (const auto& s : kSubsystems)
        for (const char* const* w = s.words; *w; ++w)
            if (up.find(*w) != std::string::npos) return s.menu;
    return kSubsystems[std::size(kSubsystems) - 1].menu;
}

const char* kind_menu(ProcedureKind kind) {
    switch (kind) {
        case ProcedureKind::List:
            return "Lists";
        case ProcedureKind::Form:
            return "Forms";
        case ProcedureKind::Picker:
            return "Pickers";
        default:
            return "Windows";
    }
}

}  // namespace

int open_procedure(const std::string& name, int request) {
    framework::global_request() = request;
    framework::global_response() = framework::NoResponse;
    const auto r = ProcedureTable::instance().call(name);
    if (const auto* e = std::get_if<CallError>(&r)) throw std::runtime_error(e->message);
    return framework::global_response();
}

void fill_main_menu(QMenuBar& bar, QWidget& owner) {
    std::map<std::string, std::map<std::string, std::vector<ProcedureEntry>>> groups;
    for (auto& e : framework::window_procedures()) groups[subsystem_of(e.name)][kind_menu(e.kind)].push_back(e);
    for (const auto& s : kSubsystems) {
        const auto it = groups.find(s.menu);
        if (it == groups.end()) continue;
        auto* menu = bar.addMenu(QString::fromLatin1(s.menu));
        for (const auto& [kind, entries] : it->second) {
            auto* sub = menu->addMenu(QString::fromStdString(kind));
            for (const auto& e : entries) {
                auto* a = sub->addAction(QString::fromStdString(e.name));
                a->setObjectName(QString::fromStdString(e.name));
                const std::string name = e.name;
                const int request = framework::default_request(e.kind);
                QObject::connect(a, &QAction::triggered, &owner, [name, request, &owner] {
                    try {
                        (void)open_procedure(name, request);
                    } catch (const std::exception& ex) {
                        QMessageBox::critical(&owner, QString::fromStdString(name), QString::fromUtf8(ex.what()));
                    }
                });
            }
        }
    }
    auto* file = bar.addMenu("&File");
    file->addAction("E&xit", &owner, [&owner] { owner.close(); });
}

int run_desktop(const std::string& procedure) {
    ensure_application();
    DesktopSession session;
    SessionScope scope(session);
    if (!procedure.empty()) {
        const auto entry = ProcedureTable::instance().find(procedure);
        if (!entry) throw std::runtime_error("unknown procedure " + procedure);
        (void)open_procedure(entry->name, framework::default_request(entry->kind));
        return 0;
    }
    QMainWindow main;
    main.setWindowTitle("Payroll");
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
