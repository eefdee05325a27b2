// The desktop session's answers: windows through WindowView, messages and the standard dialogs
// as Qt dialogs, report previews through PreviewDialog.
#include "platform/desktop/desktop_session.h"

#include <algorithm>

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "platform/desktop/preview_dialog.h"
#include "platform/desktop/window_view.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"

namespace qal::desktop {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// "PDF files|*.pdf|All files|*.*" as Qt writes filters: "PDF files (*.pdf);;All files (*.*)".
QString filters(const std::string& patterns) {
    const QStringList parts = qs(patterns).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return out.join(";;");
}

QWidget* active() {
    return QApplication::activeWindow();
}

struct FlagButton {
    unsigned flag;
    const char* label;
    QMessageBox::ButtonRole role;
};
constexpr FlagButton kFlagButtons[] = {
    {BUTTON_OK, "OK", QMessageBox::AcceptRole},
    {BUTTON_YES, "&Yes", QMessageBox::YesRole},
    {BUTTON_NO, "&No", QMessageBox::NoRole},
    {BUTTON_ABORT, "&Abort", QMessageBox::RejectRole},
    {BUTTON_RETRY, "&Retry", QMessageBox::AcceptRole},
    {BUTTON_IGNORE, "&Ignore", QMessageBox::AcceptRole},
    {BUTTON_CANCEL, "Cancel", QMessageBox::RejectRole},
    {BUTTON_HELP, "&Help", QMessageBox::HelpRole},
};

// A question asked while the wait cursor shows: the normal cursor over it until it is answered.
class NormalCursor {
  public:
    NormalCursor() : busy_(QApplication::overrideCursor() != nullptr) {
        if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalCursor() {
        if (busy_) QApplication::restoreOverrideCursor();
    }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;

  private:
    bool busy_;
};

}  // namespace

void ensure_application() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "qalpr";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);  // lives as long as the process
    (void)app;
}

DesktopSession::DesktopSession() {
    ensure_application();
}

DesktopSession::~DesktopSession() = default;

void DesktopSession::run_window(framework::WindowManager& w) {
    WindowView view(w);
    shown_names_.push_back(w.procedure());
    if (!w.is_open()) return;
    view.show();
    if (shown_) {
        auto hook = shown_;
        QTimer::singleShot(0, &view, [hook, &w, &view] { hook(w, view); });
    }
    if (w.is_open()) view.exec();
}

void DesktopSession::process_turn(framework::WindowManager&) {
    QApplication::processEvents();  // a Cancel clicked between slices is seen before the next
}

void DesktopSession::show_busy(framework::WindowManager&, bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

unsigned DesktopSession::answer_message(const MessageRequest& m) {
    const NormalCursor normal;
    QMessageBox box(active());
    box.setWindowTitle(qs(m.caption));
    box.setText(qs(m.text).replace('|', '\n'));
    switch (m.icon) {
        case Icon::Information:
        case Icon::Asterisk:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Hand:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::None:
            break;
    }
    std::vector<std::pair<QAbstractButton*, unsigned>> answers;
    if (!m.custom.empty()) {
        for (std::size_t i = 0; i < m.custom.size(); ++i) {
            auto* b = box.addButton(qs(m.custom[i]), QMessageBox::AcceptRole);
            answers.emplace_back(b, static_cast<unsigned>(i + 1));
            if (m.default_button == i + 1) box.setDefaultButton(static_cast<QPushButton*>(b));
        }
        box.setEscapeButton(answers.back().first);
    } else {
        for (const auto& f : kFlagButtons) {
            if (!(m.buttons & f.flag)) continue;
            auto* b = box.addButton(QString::fromLatin1(f.label), f.role);
            answers.emplace_back(b, f.flag);
            if (m.default_button == f.flag) box.setDefaultButton(static_cast<QPushButton*>(b));
            if (f.flag == BUTTON_CANCEL || (f.flag == BUTTON_NO && !(m.buttons & BUTTON_CANCEL)))
                box.setEscapeButton(b);
        }
        if (answers.empty()) answers.emplace_back(box.addButton(QMessageBox::Ok), BUTTON_OK);
    }
    box.exec();
    for (const auto& [b, answer] : answers)
        if (box.clickedButton() == b) return answer;
    // closed without a button: the escape answer, else the default
    if (!m.custom.empty()) return static_cast<unsigned>(m.custom.size());
    for (unsigned f : {BUTTON_CANCEL, BUTTON_NO, BUTTON_OK})
        if (m.buttons & f) return f;
    return m.default_button ? m.default_button : BUTTON_OK;
}

void DesktopSession::beep() {
    QApplication::beep();
}

std::optional<std::string> DesktopSession::ask_file(const framework::FileDialogRequest& r) {
    const NormalCursor normal;
    QString chosen;
    const QString start = qs(r.folder.empty() ? r.file : r.folder + "/" + r.file);
    switch (r.kind) {
        case framework::FileDialogRequest::Kind::Open:
            chosen = QFileDialog::getOpenFileName(active(), qs(r.title), start, filters(r.patterns));
            break;
        case framework::FileDialogRequest::Kind::Save:
            chosen = QFileDialog::getSaveFileName(active(), qs(r.title), start, filters(r.patterns));
            break;
        case framework::FileDialogRequest::Kind::Folder:
            chosen = QFileDialog::getExistingDirectory(active(), qs(r.title), qs(r.folder));
            break;
    }
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

std::optional<std::string> DesktopSession::choose_save_file(const report::SaveFileQuestion& q) {
    const QString chosen =
        QFileDialog::getSaveFileName(active(), qs(q.title), qs(q.file_name), filters(q.masks));
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

std::optional<long> DesktopSession::ask_colour(const framework::ColourRequest& r) {
    const QColor start =
        r.initial >= 0 ? QColor(static_cast<int>(r.initial & 0xFF), static_cast<int>((r.initial >> 8) & 0xFF),
                                static_cast<int>((r.initial >> 16) & 0xFF))
                       : QColor(Qt::white);
    const QColor c = QColorDialog::getColor(start, active(), qs(r.title));
    if (!c.isValid()) return std::nullopt;
    return static_cast<long>(c.red()) | (static_cast<long>(c.green()) << 8) |
           (static_cast<long>(c.blue()) << 16);
}

// Face, size, weight and flags in Qt's dialog, then the colour in the colour dialog: Qt's font
// dialog has no colour of its own. A cancelled colour keeps the colour the font had.
std::optional<framework::FontChoice> DesktopSession::ask_font(const framework::FontRequest& r) {
    const NormalCursor normal;
    const framework::FontChoice& in = r.initial;
    QFont start = QApplication::font();
    if (!in.face.empty()) start.setFamily(qs(in.face));
    if (in.size > 0) start.setPointSize(in.size);
    const int flags = framework::kFontItalic | framework::kFontUnderline | framework::kFontStrikeout;
    const int weight = in.style & ~flags;
    if (weight > 0) start.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    start.setItalic((in.style & framework::kFontItalic) != 0);
    start.setUnderline((in.style & framework::kFontUnderline) != 0);
    start.setStrikeOut((in.style & framework::kFontStrikeout) != 0);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, start, active(), qs(r.title));
    if (!ok) return std::nullopt;
    framework::FontChoice out;
    out.face = f.family().toStdString();
    out.size = f.pointSize() > 0 ? f.pointSize() : in.size;
    out.colour = in.colour;
    out.style = static_cast<int>(f.weight()) | (f.italic() ? framework::kFontItalic : 0) |
                (f.underline() ? framework::kFontUnderline : 0) |
                (f.strikeOut() ? framework::kFontStrikeout : 0);
    if (const auto colour = ask_colour({r.title, in.colour >= 0 ? in.colour : 0})) out.colour = *colour;
    return out;
}

std::optional<framework::PrinterChoice> DesktopSession::ask_printer(const framework::PrinterRequest& r) {
    QDialog d(active());
    d.setWindowTitle(qs(r.title.empty() ? std::string("Print") : r.title));
    auto* form = new QFormLayout(&d);
    auto* printers = new QComboBox(&d);
    for (const auto& p : r.printers) {
        printers->addItem(qs(p.name));
        if ((r.current.empty() && p.is_default) || p.name == r.current)
            printers->setCurrentIndex(printers->count() - 1);
    }
    form->addRow("&Printer:", printers);
    QSpinBox* copies = nullptr;
    QCheckBox* landscape = nullptr;
    QComboBox* paper = nullptr;
    if (r.setup) {
        copies = new QSpinBox(&d);
        copies->setRange(1, 999);
        form->addRow("&Copies:", copies);
        landscape = new QCheckBox("&Landscape", &d);
        form->addRow(QString(), landscape);
        paper = new QComboBox(&d);
        const auto fill = [&] {
            paper->clear();
            const int i = printers->currentIndex();
            if (i < 0 || i >= static_cast<int>(r.printers.size())) return;
            for (const auto& s : r.printers[static_cast<std::size_t>(i)].paper_sizes) paper->addItem(qs(s));
            paper->setCurrentText(qs(r.printers[static_cast<std::size_t>(i)].paper));
        };
        fill();
        QObject::connect(printers, &QComboBox::currentIndexChanged, &d, [fill](int) { fill(); });
        form->addRow("P&aper:", paper);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    form->addRow(buttons);
    if (r.printers.empty()) buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    if (d.exec() != QDialog::Accepted || printers->currentIndex() < 0) return std::nullopt;
    framework::PrinterChoice c;
    c.printer = printers->currentText().toStdString();
    if (copies) c.copies = copies->value();
    if (landscape) c.landscape = landscape->isChecked();
    if (paper) c.paper = paper->currentText().toStdString();
    return c;
}

std::optional<Day> DesktopSession::ask_date(const framework::DateRequest& r) {
    QDialog d(active());
    d.setWindowTitle(qs(r.title.empty() ? std::string("Select a Date") : r.title));
    auto* v = new QVBoxLayout(&d);
    auto* calendar = new QCalendarWidget(&d);
    if (r.initial > 0)
        calendar->setSelectedDate(QDate(year_of(r.initial), month_of(r.initial), day_of(r.initial)));
    v->addWidget(calendar);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(calendar, &QCalendarWidget::activated, &d, &QDialog::accept);
    v->addWidget(buttons);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    const QDate picked = calendar->selectedDate();
    return make_date(picked.month(), picked.day(), picked.year());
}

std::string DesktopSession::ask_popup(const framework::PopupMenu& popup) {
    QMenu menu(active());
    std::vector<std::pair<QAction*, std::string>> names;
    for (const auto& item : popup.items()) {
        if (item.separator) {
            menu.addSeparator();
            continue;
        }
        auto* a = menu.addAction(qs(item.text).replace('\t', "    "));
        a->setEnabled(!item.disabled);
        if (item.checked) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        if (!item.icon.empty())
            if (const auto image = framework::find_image(item.icon)) a->setIcon(QIcon(qs(image->path)));
        names.emplace_back(a, item.name);
    }
    QAction* chosen = menu.exec(QCursor::pos());
    for (const auto& [a, name] : names)
        if (a == chosen) return name;
    return {};
}

std::optional<Decimal> DesktopSession::ask_calculator(const Decimal& start) {
    bool ok = false;
    const QString typed =
        QInputDialog::getText(active(), "Calculator", "Amount (a sum such as 12.50+3*4):", QLineEdit::Normal,
                              qs(start.to_string()), &ok);
    if (!ok) return std::nullopt;
    // + - * / from left to right, exact decimals
    const std::string text = typed.toStdString();
    std::optional<Decimal> total;
    char op = '+';
    std::size_t i = 0;
    while (i <= text.size()) {
        std::size_t j = i;
        while (j < text.size() && !(j > i && std::string("+-*/").find(text[j]) != std::string::npos)) ++j;
        const auto term = Decimal::parse(text.substr(i, j - i));
        if (!term) return std::nullopt;
        if (!total)
            total = *term;
        else if (op == '+')
            total = *total + *term;
        else if (op == '-')
            total = *total - *term;
        else if (op == '*')
            total = *total * *term;
        else
            total = *total / *term;
        if (j >= text.size()) break;
        op = text[j];
        i = j + 1;
    }
    return total;
}

std::optional<std::string> DesktopSession::ask_spelling(const framework::SpellingRequest& r) {
    QString words;
    for (const auto& w : r.unknown) words += (words.isEmpty() ? "" : ", ") + qs(w);
    bool ok = false;
    const QString text = QInputDialog::getMultiLineText(active(), "Spelling",
                                                        "Not in the dictionary: " + words, qs(r.text), &ok);
    if (!ok || text == qs(r.text)) return std::nullopt;
    return text.toStdString();
}

std::string DesktopSession::clipboard() const {
    if (auto* c = QGuiApplication::clipboard()) return c->text().toStdString();
    return framework::UiSession::clipboard();
}

void DesktopSession::set_clipboard(std::string text) {
    if (auto* c = QGuiApplication::clipboard()) c->setText(qs(text));
    framework::UiSession::set_clipboard(std::move(text));
}

report::PreviewAnswer DesktopSession::preview(const report::PreviewRequest& request) {
    PreviewDialog d(request, active());
    if (preview_shown_) {
        auto hook = preview_shown_;
        QTimer::singleShot(0, &d, [hook, &d] { hook(d); });
    }
    d.exec();
    return d.answer();
}

}  // namespace qal::desktop
