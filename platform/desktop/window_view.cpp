#include "platform/desktop/window_view.h"

#include <QtCore/QEvent>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QMoveEvent>
#include <QtGui/QPixmap>
#include <QtGui/QResizeEvent>
#include <QtGui/QScreen>
#include <QtGui/QValidator>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/desktop/column_groups_header.h"
#include "platform/desktop/list_model.h"
#include "platform/desktop/list_pager.h"
#include "platform/framework/event.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/framework/ui_session.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"

namespace qal::desktop {

using framework::Control;
using framework::ControlKind;
namespace key = framework::key;

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A caption where Qt shows text as written: the "&" that marks an access key is not shown, and
// "&&" is one "&" (as Qt draws the captions of buttons, tabs, groups and prompts with a buddy).
QString plain(const std::string& s) {
    const QString t = qs(s);
    QString out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QChar('&') && i + 1 < t.size()) ++i;
        out += t[i];
    }
    return out;
}

bool is_field(ControlKind k) {
    switch (k) {
        case ControlKind::Entry:
        case ControlKind::Text:
        case ControlKind::Spin:
        case ControlKind::DropList:
        case ControlKind::Combo:
        case ControlKind::String:
            return true;
        default:
            return false;
    }
}

struct QtKey {
    int qt;
    int code;
};
constexpr QtKey kKeys[] = {
    {Qt::Key_Tab, key::Tab},
    {Qt::Key_Return, key::Enter},
    {Qt::Key_Enter, key::Enter},
    {Qt::Key_Escape, key::Esc},
    {Qt::Key_Space, key::Space},
    {Qt::Key_PageUp, key::PgUp},
    {Qt::Key_PageDown, key::PgDn},
    {Qt::Key_End, key::End},
    {Qt::Key_Home, key::Home},
    {Qt::Key_Left, key::Left},
    {Qt::Key_Up, key::Up},
    {Qt::Key_Right, key::Right},
    {Qt::Key_Down, key::Down},
    {Qt::Key_Insert, key::Insert},
    {Qt::Key_Delete, key::Delete},
    {Qt::Key_Backspace, key::Backspace},
    // the punctuation keys by where they sit: the second of each pair is the key with Shift
    {Qt::Key_Semicolon, key::Semicolon},
    {Qt::Key_Colon, key::Shift + key::Semicolon},
    {Qt::Key_Equal, key::Equals},
    {Qt::Key_Plus, key::Plus},
    {Qt::Key_Comma, key::Comma},
    {Qt::Key_Less, key::Shift + key::Comma},
    {Qt::Key_Minus, key::Minus},
    {Qt::Key_Underscore, key::Shift + key::Minus},
    {Qt::Key_Period, key::Period},
    {Qt::Key_Greater, key::Shift + key::Period},
    {Qt::Key_Slash, key::Slash},
    {Qt::Key_Question, key::Shift + key::Slash},
    {Qt::Key_QuoteLeft, key::Grave},
    {Qt::Key_AsciiTilde, key::Shift + key::Grave},
    {Qt::Key_BracketLeft, key::OpenBracket},
    {Qt::Key_BraceLeft, key::Shift + key::OpenBracket},
    {Qt::Key_Backslash, key::Backslash},
    {Qt::Key_Bar, key::Shift + key::Backslash},
    {Qt::Key_BracketRight, key::CloseBracket},
    {Qt::Key_BraceRight, key::Shift + key::CloseBracket},
    {Qt::Key_Apostrophe, key::Apostrophe},
    {Qt::Key_QuoteDbl, key::Shift + key::Apostrophe},
};
constexpr QtKey kKeypadKeys[] = {
    {Qt::Key_Plus, key::KeypadPlus},         {Qt::Key_Minus, key::KeypadMinus},
    {Qt::Key_Asterisk, key::KeypadMultiply}, {Qt::Key_Slash, key::KeypadDivide},
    {Qt::Key_Period, key::KeypadDecimal},
};

// Check boxes without a prompt of their own share rows, this many to a row.
struct CheckRows {
    static constexpr int kColumns = 3;
    QGridLayout* grid = nullptr;
    int count = 0;
    void add(QWidget* w) {
        grid->addWidget(w, count / kColumns, count % kColumns);
        ++count;
    }
};

// An entry takes no character past the bytes its field holds in UTF-8 (a "ü" is two): what it
// shows is what is saved.
class Utf8Limit final : public QValidator {
  public:
    Utf8Limit(std::size_t bytes, QObject* parent) : QValidator(parent), bytes_(bytes) {}
    State validate(QString& input, int&) const override {
        return static_cast<std::size_t>(input.toUtf8().size()) <= bytes_ ? Acceptable : Invalid;
    }

  private:
    std::size_t bytes_;
};

// A prompt longer than this wraps.
constexpr std::size_t kLongPrompt = 80;

// A text the window shows as it is (no picture) of more than this many characters, with spaces:
// a sentence of guidance or warning, not a value.
constexpr std::size_t kMessageText = 40;

bool is_message(const framework::Control& c) {
    return c.picture.empty() && c.text.size() > kMessageText && c.text.find(' ') != std::string::npos;
}

// A field's row holds at most this many widgets: the field, its look-up, values that go with it.
constexpr int kValuesPerRow = 6;

// A prompt that carries on a line of values ("0.00 hours, $0.00") rather than starting one.
bool continues_row(const Control& c) {
    return !c.text.empty() && std::islower(static_cast<unsigned char>(c.text[0]));
}

// The fields a prompt names as its row's ("PromptFor": their names, in order), wherever the model
// keeps them; none when it names none. A text the window works out ("Ohio Code") may be a prompt.
std::vector<std::string> prompted_fields(const Control& c) {
    std::vector<std::string> names;
    if (c.kind() != ControlKind::Prompt && c.kind() != ControlKind::String) return names;
    const auto it = c.properties.find("PromptFor");
    if (it == c.properties.end() || !it->second.is_text()) return names;
    const std::string all = it->second.as_text();
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = std::min(all.find(' ', at), all.size());
        if (end > at) names.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

// The fields a radio or check box asks for, drawn after it ("PromptFor" on it: the amount of
// "Specified amount", the date of "Limit by Period End Date").
std::vector<std::string> chosen_fields(const Control& c) {
    std::vector<std::string> names;
    const auto it = c.properties.find("PromptFor");
    if ((c.kind() != ControlKind::Radio && c.kind() != ControlKind::Check) || it == c.properties.end() ||
        !it->second.is_text())
        return names;
    std::istringstream all(it->second.as_text());
    for (std::string name; all >> name;) names.push_back(name);
    return names;
}

// The fields a prompt pairs with: those PromptFor names, else the field its own name carries
// ("?PRLIM:REPORTTITLE:PROMPT" heads "?PRLIM:REPORTTITLE") when the window holds it beside the
// prompt; a prompt named for no field pairs by the model's order.
std::vector<std::string> paired_fields(const framework::Window& win, const Control& c) {
    auto names = prompted_fields(c);
    if (!names.empty() || c.kind() != ControlKind::Prompt) return names;
    constexpr std::string_view kSuffix = ":PROMPT";
    const std::string name = upper(c.name());
    if (name.size() <= kSuffix.size() + 1 || !name.ends_with(kSuffix)) return names;
    const std::string field = name.substr(0, name.size() - kSuffix.size());
    const int f = win.number(field);
    if (f > 0 && win.control(f).parent == c.parent &&
        (is_field(win.control(f).kind()) || win.control(f).kind() == ControlKind::Check))
        names.push_back(win.control(f).name());
    return names;
}

// A prompt that names no field is a heading: it stands over what follows, never as a field's prompt.
bool is_heading(const framework::Window& win, const Control& c) {
    return c.kind() == ControlKind::Prompt && paired_fields(win, c).empty() && !continues_row(c);
}

// A holder's headings over rows of values: two or more headings, then prompts that each name as
// many fields as there are headings ("Hours": regular, overtime and premium hours). The controls
// from `first` on, in the model's order; no rows when none starts there.
bool serves_entry(const Control& c);
}  // namespace
struct HeadedTable {
    std::vector<int> headings;
    std::vector<std::pair<int, std::vector<int>>> rows;  // each row's prompt and its fields
    std::map<int, std::vector<int>> beside;              // the look-ups after a field, in its cell
};
namespace {
HeadedTable headed_table(const framework::Window& win, int first) {
    HeadedTable t;
    const int parent = win.control(first).parent;
    std::set<int> in_rows;
    for (int n = first; n <= win.size(); ++n) {
        const auto& c = win.control(n);
        if (c.parent != parent) continue;
        if (t.rows.empty() && is_heading(win, c)) {
            t.headings.push_back(n);
            continue;
        }
        if (in_rows.count(n)) continue;
        const auto names = paired_fields(win, c);
        if (t.headings.size() < 2 || names.size() != t.headings.size()) break;
        std::vector<int> fields;
        for (const auto& name : names) fields.push_back(win.number(name));
        if (std::find(fields.begin(), fields.end(), 0) != fields.end()) break;
        in_rows.insert(fields.begin(), fields.end());
        for (const int f : fields)
            for (int b = f + 1; b <= win.size() && win.control(b).kind() == ControlKind::Button &&
                                win.control(b).parent == parent && serves_entry(win.control(b));
                 ++b) {
                t.beside[f].push_back(b);
                in_rows.insert(b);
            }
        t.rows.push_back({n, std::move(fields)});
    }
    if (t.rows.empty()) t.headings.clear();
    return t;
}

// Before the row's closing stretch. A box of several lines (a description) makes the row high:
// the row's values then stand at its top, level with its prompt.
void join_row(QHBoxLayout* row, QWidget* w) {
    if (!w) return;
    row->insertWidget(row->count() - 1, w);
    if (!qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QAbstractItemView*>(w)) return;
    for (int i = 0; i < row->count(); ++i)
        if (QWidget* in = row->itemAt(i)->widget()) row->setAlignment(in, Qt::AlignTop);
}

// A button with no caption of its own (or "..."), right after an entry, works on that entry:
// a look-up, a calendar, a map.
bool serves_entry(const Control& c) {
    const QString t = plain(c.text).trimmed();
    return t.isEmpty() || t == "...";
}

// The window's buttons in rows at the foot, right-aligned, each row within a 1366 px screen.
void add_button_rows(QVBoxLayout* layout, const std::vector<QWidget*>& buttons) {
    constexpr int kRowWidth = 1366 - 80;  // the window's frame and margins aside
    QHBoxLayout* row = nullptr;
    int width = 0;
    for (auto* b : buttons) {
        const int w = b->sizeHint().width() + 8;  // with the spacing between
        if (!row || width + w > kRowWidth) {
            row = new QHBoxLayout;
            row->addStretch(1);
            layout->addLayout(row);
            width = 0;
        }
        row->addWidget(b);
        width += w;
    }
}

// What a button without a caption shows, by its name (the part before any ":"): a caption and a
// picture of the images folder. A name not here shows its tip, or its name as a word.
struct ButtonLook {
    const char* name;
    const char* caption;
    const char* image;
};
constexpr ButtonLook kButtonLooks[] = {
    {"CALLLOOKUP", "...", nullptr},
    {"CALENDAR", "Calendar", "~calendar.ico"},
    {"POPCALENDAR", "Calendar", "~calendar.ico"},
    {"SENDTO", "Send To", "~sendto.ico"},
    {"SENDEMAIL", "Send E-mail", "~eml.ico"},
    {"TRAINING", "Training", "~training.ico"},
    {"SEARCH", "Search", nullptr},
    {"MOVEUP", "Move Up", "~VSMOVEUP.ICO"},
    {"MOVEDOWN", "Move Down", "~VSMOVEDN.ICO"},
    {"MOVETOP", "Move to Top", "~VSMOVEBG.ICO"},
    {"MOVEBOTTOM", "Move to Bottom", "~VSMOVEND.ICO"},
    {"MOVEBEGIN", "Move to Top", "~VSMOVEBG.ICO"},
    {"MOVEEND", "Move to Bottom", "~VSMOVEND.ICO"},
    {"MOVESTATEUPBUTTON", "Move Up", "~VSMOVEUP.ICO"},
    {"MOVESTATEDOWNBUTTON", "Move Down", "~VSMOVEDN.ICO"},
    {"RESTORECUSTOMSORT", "Restore Custom Sort", "~resetlist.ico"},
    {"SELECTPRINTER", "Printer...", "~print.ico"},
    {"MAPADDRESS", "Map", "~map.ico"},
    {"MAPPHYSICALADDRESS", "Map", "~map.ico"},
    {"CLASSCOLOR", "Colour...", nullptr},
};

// A button's own picture: a file, else the images folder's picture of that name.
std::optional<framework::ImageResource> button_image(const Control& c) {
    if (c.icon.empty()) return std::nullopt;
    if (auto image = framework::find_image(c.icon)) return image;
    return c.icon[0] == '~' ? std::nullopt : framework::find_image("~" + c.icon);
}

// Gives a button without a caption one, with its picture (its own, else its name's) and a tip.
void dress_bare_button(QPushButton* b, const Control& c) {
    const std::string base = c.name().substr(
        1, c.name().find(':') == std::string::npos ? std::string::npos : c.name().find(':') - 1);
    const ButtonLook* look = nullptr;
    for (const auto& l : kButtonLooks)
        if (base == l.name) look = &l;
    if (!look && base.rfind("LOOKUP", 0) == 0) look = &kButtonLooks[0];
    QString caption;
    if (look)
        caption = QString::fromLatin1(look->caption);
    else if (!c.tip.empty() && c.tip.size() <= 30)
        caption = qs(c.tip);
    else
        caption = qs(base.substr(0, 1)) + qs(base.substr(1)).toLower();
    auto image = button_image(c);
    if (!image && look && look->image) image = framework::find_image(look->image);
    if (image) b->setIcon(QIcon(qs(image->path)));
    b->setText(caption);  // the images are small marks: the caption says what the button does
    b->setToolTip(c.tip.empty() ? caption : qs(c.tip));
}

// An entry as wide as its picture's text (a state's two letters, a date's ten), within reason.
void fit_to_picture(QWidget* w, const Control& c) {
    const QFontMetrics fm(w->font());
    int chars = picture_width(c.picture);
    for (const auto& item : c.items) chars = std::max<int>(chars, static_cast<int>(item.text.size()));
    if (chars <= 0) chars = 40;
    chars = std::clamp(chars, 3, 60);
    const int extra = qobject_cast<QComboBox*>(w) ? 40 : 12;  // frame, and a drop list's arrow
    const auto kind = picture_kind(c.picture);
    const bool digits =
        kind == PictureKind::kNumber || kind == PictureKind::kDate || kind == PictureKind::kTime;
    const int each =
        digits ? fm.horizontalAdvance(QLatin1Char('0')) : fm.horizontalAdvance(QLatin1Char('W')) * 3 / 4;
    const int width = each * (chars + 1) + extra;
    w->setMaximumWidth(width);
    w->setMinimumWidth(std::min(width, fm.horizontalAdvance(QLatin1Char('0')) * 12 + extra));
}

// A sheet is as tall as the page in front, not its tallest page.
void fit_sheet_to_page(QTabWidget* tabs) {
    const auto fit = [tabs](int current) {
        for (int i = 0; i < tabs->count(); ++i)
            tabs->widget(i)->setSizePolicy(i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                           i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        tabs->updateGeometry();
    };
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, fit);
    fit(tabs->currentIndex());
}

// A control's name as a stem and the number in it ("?QREGHOURS7": "?QREGHOURS#", 7; "?DAY7DATE":
// "?DAY#DATE", 7); 0 when it has none.
std::pair<std::string, int> numbered(const Control& c) {
    const std::string& n = c.name();
    const std::size_t end = n.find_last_of("0123456789");
    if (end == std::string::npos) return {n, 0};
    std::size_t from = end;
    while (from > 0 && std::isdigit(static_cast<unsigned char>(n[from - 1]))) --from;
    if (from == 0 || end - from > 1) return {n, 0};
    return {n.substr(0, from) + "#" + n.substr(end + 1), std::atoi(n.c_str() + from)};
}

// Two holders the window places side by side: the second starts right of the first, level with it.
bool beside(const Control& left, const Control& right) {
    if (left.at.w <= 0 || right.at.w <= 0 || left.at.h <= 0 || right.at.h <= 0) return false;
    return right.at.x >= left.at.x + left.at.w && right.at.y < left.at.y + left.at.h &&
           left.at.y < right.at.y + right.at.h;
}

bool is_holder(ControlKind k) {
    return k == ControlKind::Group || k == ControlKind::Sheet || k == ControlKind::Option ||
           k == ControlKind::Panel;
}

// Columns as wide as the window gives them, and never narrower than their heading with room for
// the sort arrow.
void size_columns(QTableView* view, const Control& c) {
    const int dlu = std::max(1, view->fontMetrics().averageCharWidth());
    const QFontMetrics header(view->horizontalHeader()->font());
    for (std::size_t i = 0; i < c.columns.size(); ++i) {
        const QString heading = heading_text(c.columns[i].heading);
        const int least = header.horizontalAdvance(heading) + 28;
        const int given = c.columns[i].width > 0 ? c.columns[i].width * dlu / 4 : 0;
        if (given > 0 || !heading.isEmpty())
            view->setColumnWidth(static_cast<int>(i), std::max({24, given, least}));
    }
}

// Columns widen to their widest value shown, up to a share of the list, so that a short column
// shows "Timesheet" and "$150.00" whole; the last column takes the rest. A value still cut
// shows whole in its tip.
void fit_columns(QTableView* view, const Control& c) {
    const auto* model = view->model();
    const int columns = model->columnCount();
    if (columns < 2) return;
    const int share = std::max(120, std::max(view->width(), view->minimumSizeHint().width()) / 3);
    const QFontMetrics fm(view->font());
    const int icon = view->iconSize().width() > 0 ? view->iconSize().width() : 16;
    for (int col = 0; col < columns - 1; ++col) {
        int widest = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, col);
            int w = fm.horizontalAdvance(cell.data(Qt::DisplayRole).toString()) + 16;
            if (!cell.data(Qt::DecorationRole).isNull()) w += icon + 4;
            widest = std::max(widest, w);
        }
        if (static_cast<std::size_t>(col) < c.columns.size() && widest > view->columnWidth(col))
            view->setColumnWidth(col, std::min(widest, share));
    }
}

// Runs of rows that something else parts (a list, a group, a check box's row) keep their fields
// in one column: each run's prompts as wide as the widest of the holder's short prompts.
void align_forms(const std::vector<QFormLayout*>& forms) {
    constexpr int kShortPrompt = 320;  // a sentence that heads its row sets no column
    std::vector<QWidget*> labels;
    int widest = 0;
    for (auto* f : forms)
        for (int r = 0; r < f->rowCount(); ++r)
            if (auto* item = f->itemAt(r, QFormLayout::LabelRole); item && item->widget()) {
                const int w = item->widget()->sizeHint().width();
                if (w > kShortPrompt) continue;
                labels.push_back(item->widget());
                widest = std::max(widest, w);
            }
    if (forms.size() < 2) return;
    for (auto* l : labels) l->setMinimumWidth(widest);
}

// The arrow on the column the list is sorted by with a header click ("SortHeader": the column,
// negative when descending).
void show_sort(QTableView* view, const Control& c) {
    const auto it = c.properties.find("SortHeader");
    const long long column = it != c.properties.end() && it->second.is_number() ? it->second.as_int() : 0;
    auto* header = view->horizontalHeader();
    header->setSortIndicatorShown(column != 0);
    if (column != 0)
        header->setSortIndicator(static_cast<int>(std::llabs(column)) - 1,
                                 column > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// The colour and weight the window gives a control's text: a warning in red, a state in green, a
// tab that holds something in bold. A colour of 0 or below is none: the desktop's own. Holders keep
// theirs, or every control inside would take it.
void show_font(QWidget* w, const Control& c) {
    switch (c.kind()) {
        case ControlKind::Prompt:
        case ControlKind::String:
        case ControlKind::Entry:
        case ControlKind::Check:
        case ControlKind::Radio:
        case ControlKind::Button:
            break;
        default:
            return;
    }
    const auto& f = c.font;
    QFont font = w->font();
    font.setBold(f.weight >= 600);
    font.setItalic((f.flags & framework::kFontItalic) != 0);
    font.setUnderline((f.flags & framework::kFontUnderline) != 0);
    font.setStrikeOut((f.flags & framework::kFontStrikeout) != 0);
    if (font != w->font()) w->setFont(font);
    const QVariant shown = w->property("qalColour");
    if (shown.isValid() && shown.toLongLong() == f.colour) return;
    if (f.colour > 0) {
        QPalette p;  // only the text's colour, enabled and not: a disabled control still greys
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                p.setColor(group, role, colour_of(f.colour));
        w->setPalette(p);
        w->setProperty("qalColour", QVariant::fromValue<qlonglong>(f.colour));
    } else if (shown.isValid()) {
        w->setPalette(QPalette());  // the desktop's own again
        w->setProperty("qalColour", QVariant());
    }
}

// A row dragged inside one window: "control row window".
const QString kRowMime = QStringLiteral("application/x-qal-list-row");

}  // namespace

int key_code(int qt_key, int mods) {
    // Qt names the character a key made; the window knows the key (scripts press the same codes)
    int code = 0;
    for (const auto& k : kKeypadKeys)
        if ((mods & Qt::KeypadModifier) && k.qt == qt_key) code = k.code;
    if (!code && qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) code = key::F1 + (qt_key - Qt::Key_F1);
    if (!code &&
        ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)))
        code = qt_key;
    if (!code && qt_key == Qt::Key_Backtab) code = key::Tab | key::Shift;
    for (const auto& k : kKeys)
        if (!code && k.qt == qt_key) code = k.code;
    if (!code) return 0;
    if (mods & Qt::ShiftModifier) code |= key::Shift;
    if (mods & Qt::ControlModifier) code |= key::Ctrl;
    if (mods & Qt::AltModifier) code |= key::Alt;
    return code;
}

WindowView::WindowView(framework::WindowManager& w) : QDialog(nullptr), driver_(w) {
    setObjectName(qs(w.procedure()));
    setWindowTitle(qs(w.window().title.empty() ? w.procedure() : w.window().title));
    setSizeGripEnabled(true);
    build();
    size_window();
    if (!w.window().drop_ids.empty()) setAcceptDrops(true);  // files dropped onto the window itself
    sync();
}

void WindowView::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls() && !driver_.manager().window().drop_ids.empty()) e->acceptProposedAction();
}

void WindowView::dropEvent(QDropEvent* e) {
    if (drop_files(0, e->mimeData()->urls(), e->modifiers())) e->acceptProposedAction();
}

bool WindowView::drop_files(int control, const QList<QUrl>& urls, Qt::KeyboardModifiers mods) {
    auto& win = driver_.manager().window();
    if (control < 0 || control > win.size()) return false;
    const auto& ids = control ? win.control(control).drop_ids : win.drop_ids;
    std::vector<std::string> files;
    for (const auto& url : urls)
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    if (files.empty() || ids.empty()) return false;
    const int keys = (mods & Qt::ControlModifier) ? key::Ctrl : 0;
    const std::string to = control ? win.control(control).name() : std::string();
    act([&](auto& d) { d.drop_files(to, files, keys); });
    return true;
}

WindowView::~WindowView() = default;

QMimeData* WindowView::row_data(int control, int row) const {
    auto* mime = new QMimeData;
    mime->setData(kRowMime, QByteArray::number(control) + ' ' + QByteArray::number(row) + ' ' +
                                QByteArray::number(reinterpret_cast<quintptr>(this)));
    return mime;
}

QWidget* WindowView::widget_of(std::string_view control) const {
    const int n = const_cast<framework::WindowDriver&>(driver_).window().number(control);
    return n > 0 && static_cast<std::size_t>(n) < widgets_.size() ? widgets_[static_cast<std::size_t>(n)]
                                                                  : nullptr;
}

int WindowView::number_of(QObject* widget) const {
    for (QObject* o = widget; o; o = o->parent()) {
        const auto it = std::find(widgets_.begin(), widgets_.end(), o);
        if (it != widgets_.end() && *it) return static_cast<int>(it - widgets_.begin());
    }
    return 0;
}

void WindowView::act(const std::function<void(framework::WindowDriver&)>& action) {
    if (syncing_) return;
    ++busy_;
    try {
        action(driver_);
    } catch (const UnexpectedInteraction& e) {
        QApplication::beep();  // the person could not do that now (a control gone unusable)
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    --busy_;
    sync();
}

void WindowView::reject() {
    if (!driver_.is_open()) {
        QDialog::reject();
        return;
    }
    hand_over_typing();  // a form asked whether to save sees what was typed
    if (driver_.is_open()) act([](framework::WindowDriver& d) { d.close(); });  // the close box
}

void WindowView::build() {
    auto& win = driver_.manager().window();
    widgets_.assign(static_cast<std::size_t>(win.size()) + 1, nullptr);
    models_.assign(static_cast<std::size_t>(win.size()) + 1, nullptr);
    strips_.assign(static_cast<std::size_t>(win.size()) + 1, nullptr);
    auto* top = new QVBoxLayout(this);
    // menus first: a bar over the window
    QMenuBar* bar = nullptr;
    for (int n = 1; n <= win.size(); ++n) {
        auto& c = win.control(n);
        if (c.kind() != ControlKind::Menu || (c.parent && win.control(c.parent).kind() == ControlKind::Menu))
            continue;
        if (!bar) bar = new QMenuBar(this);
        auto* menu = bar->addMenu(qs(c.text));
        widgets_[static_cast<std::size_t>(n)] = menu;
        add_menu_items(n, menu);
    }
    if (bar) top->setMenuBar(bar);
    // the content scrolls when it needs more room than a 1366x768 screen gives
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    positioned_ = gives_positions();
    content_ = content;
    std::vector<QWidget*> bar_buttons;  // the window's own: always in sight, under what scrolls
    populate(0, content, inner, &bar_buttons);
    if (positioned_) {
        const QSize u = dialog_unit();
        content->setMinimumSize(win.at.w * u.width() / 4, win.at.h * u.height() / 8);
    }
    scroll->setWidget(content);
    top->addWidget(scroll, 1);
    add_button_rows(top, bar_buttons);
    if (win.timer > 0) {
        timer_ = new QTimer(this);
        timer_->setInterval(std::max(10, win.timer * 10));
        connect(timer_, &QTimer::timeout, this, [this] {
            if (busy_) return;
            act([](framework::WindowDriver& d) { d.tick(); });
        });
        timer_->start();
    }
}

void WindowView::add_menu_items(int menu, QMenu* into) {
    // items and the menus inside, in the model's order
    auto& win = driver_.manager().window();
    for (int m = 1; m <= win.size(); ++m) {
        auto& item = win.control(m);
        if (item.parent != menu) continue;
        if (item.kind() == ControlKind::Menu) {
            auto* sub = into->addMenu(qs(item.text));
            sub->setObjectName(qs(item.name()));
            widgets_[static_cast<std::size_t>(m)] = sub;
            add_menu_items(m, sub);
            continue;
        }
        if (item.kind() != ControlKind::MenuItem) continue;
        auto* action = into->addAction(qs(item.text));
        action->setObjectName(qs(item.name()));
        const std::string name = item.name();
        connect(action, &QAction::triggered, this, [this, name] { act([&](auto& d) { d.press(name); }); });
    }
}

void WindowView::populate(int container, QWidget* host, QVBoxLayout* layout, std::vector<QWidget*>* bar) {
    auto& win = driver_.manager().window();
    QFormLayout* form = nullptr;
    QHBoxLayout* row = nullptr;  // the last field's row: its look-up button and further values join it
    std::vector<QWidget*> buttons;
    CheckRows checks;
    QLabel* prompt = nullptr;
    QWidget* last_holder = nullptr;  // a group just laid out, and its control
    const Control* last_holder_c = nullptr;
    const auto end_rows = [&] {
        last_holder = nullptr;
        if (prompt) layout->addWidget(prompt);
        prompt = nullptr;
        form = nullptr;
        row = nullptr;
        checks = {};
    };
    std::vector<QFormLayout*> forms;  // the holder's runs of rows, their fields in one column
    const auto form_row = [&](QWidget* label, QWidget* field, bool spans = false) {
        if (!form) {
            form = new QFormLayout;
            form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
            layout->addLayout(form);
            forms.push_back(form);
        }
        row = new QHBoxLayout;
        row->addWidget(field);
        row->addStretch(0);
        if (label)
            form->addRow(label, row);
        else if (spans)
            form->addRow(row);
        else
            form->addRow(QString(), row);
        form_rows_.push_back({form, row});
        checks = {};
    };
    bool grows = false;
    if (!positioned_ && populate_grid(container, host, layout)) return;
    QHBoxLayout* named_line = nullptr;
    std::set<int> prompted;       // fields laid out in the row of the prompt that names them
    std::set<std::string> named;  // fields a prompt of this holder names: each has a row of its own
    for (int n = 1; n <= win.size(); ++n)
        if (win.control(n).parent == container)
            for (auto& name : paired_fields(win, win.control(n))) named.insert(std::move(name));
    for (int n = 1; n <= win.size(); ++n) {
        auto& c = win.control(n);
        if (c.parent != container) continue;
        if (c.kind() == ControlKind::Menu || c.kind() == ControlKind::MenuItem ||
            c.kind() == ControlKind::Tab)
            continue;
        if (prompted.count(n)) continue;
        QHBoxLayout* const line = named_line;  // a named row a lower-case prompt may carry on
        named_line = nullptr;
        if (const auto table = headed_table(win, n); !table.rows.empty() && !positioned_) {
            end_rows();
            populate_table(table, host, layout);
            prompted.insert(table.headings.begin(), table.headings.end());
            for (const auto& [row_prompt, fields] : table.rows) {
                prompted.insert(row_prompt);
                prompted.insert(fields.begin(), fields.end());
            }
            for (const auto& [field, buttons] : table.beside) prompted.insert(buttons.begin(), buttons.end());
            continue;
        }
        if (is_heading(win, c) && !positioned_) {  // on its own row, over what follows
            end_rows();
            layout->addWidget(make(c, host));
            continue;
        }
        if (const auto names = paired_fields(win, c); !names.empty() && !positioned_) {
            if (prompt) layout->addWidget(prompt);
            prompt = nullptr;
            auto* label = static_cast<QLabel*>(make(c, host));
            QHBoxLayout* its_row = nullptr;
            if (const int f = win.number(names.front()); f > 0 && widgets_[static_cast<std::size_t>(f)]) {
                // a field the model made before its prompt (a base form's, the prompt a derived
                // form's): the prompt heads the row the field already has
                if (label_row(label, f)) continue;
            }
            for (const auto& name : names) {
                const int f = win.number(name);
                if (f <= 0 || prompted.count(f) || widgets_[static_cast<std::size_t>(f)]) continue;
                auto* w = make(win.control(f), host);
                if (!w) continue;
                prompted.insert(f);
                if (auto* l = qobject_cast<QLabel*>(w)) {  // figures in columns, row under row
                    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    if (const int chars = picture_width(win.control(f).picture); chars > 0)
                        l->setFixedWidth(l->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 8);
                }
                if (!its_row) {
                    form_row(label, w);
                    its_row = row;
                } else {
                    join_row(its_row, w);
                }
                field_rows_[f] = its_row;
            }
            if (!its_row) layout->addWidget(label);
            // what follows does not join figures; entries keep their look-up beside them
            const int last = win.number(names.back());
            row = last > 0 && its_row && win.control(last).kind() != ControlKind::String ? its_row : nullptr;
            named_line = its_row;
            continue;
        }
        if (positioned_) {  // each where the window puts it; sync keeps it there
            if (make(c, host)) place(c);
            continue;
        }
        if (c.kind() == ControlKind::Radio && container &&
            win.control(container).kind() == ControlKind::Option) {
            auto* w = make(c, host);
            if (const auto names = chosen_fields(c); !names.empty()) {
                // the value the choice asks for stands after it ("Increase all rates by 5%")
                auto* its_row = new QHBoxLayout;
                its_row->addWidget(w);
                for (const auto& name : names)
                    if (const int f = win.number(name); f > 0 && !widgets_[static_cast<std::size_t>(f)])
                        its_row->addWidget(make(win.control(f), host));
                its_row->addStretch(1);
                layout->addLayout(its_row);
                continue;
            }
            layout->addWidget(w);
            continue;
        }
        if (!is_holder(c.kind()) && widgets_[static_cast<std::size_t>(n)])
            continue;  // beside the choice that asks for it
        if (c.kind() == ControlKind::Prompt) {
            if ((row || line) && !prompt && continues_row(c)) {  // "hours," between two values of one line
                if (!row) row = line;
                join_row(row, make(c, host));
                continue;
            }
            if (prompt) layout->addWidget(prompt);
            prompt = static_cast<QLabel*>(make(c, host));
            continue;
        }
        if (const int list = cell_list(c)) {
            auto& strip = strips_[static_cast<std::size_t>(list)];
            if (!strip) {
                end_rows();
                strip = new QWidget(host);
                strip->setObjectName(qs(win.control(list).name() + ":CELLS"));
                layout->addWidget(strip);
            }
            make(c, strip);
            continue;
        }
        if (c.kind() == ControlKind::String && !prompt && is_message(c)) {
            // a sentence the window says stands on a row of its own and wraps at the window's width
            auto* w = static_cast<QLabel*>(make(c, host));
            w->setWordWrap(true);
            form_row(nullptr, w, true);  // across the window, not in the fields' column
            row->setStretch(0, 1);
            field_rows_[c.number()] = row;
            row = nullptr;
            continue;
        }
        if (is_field(c.kind())) {
            auto* w = make(c, host);
            if (!prompt && row && row->count() < kValuesPerRow && !named.count(c.name())) {
                join_row(row, w);
                field_rows_[c.number()] = row;
                continue;
            }
            if (prompt) prompt->setBuddy(w);
            form_row(prompt, w);
            field_rows_[c.number()] = row;
            prompt = nullptr;
            continue;
        }
        if (c.kind() == ControlKind::Button) {
            auto* w = make(c, host);
            if (auto* served = row_beside(c)) {  // the window names the field it goes beside
                const int at = served->indexOf(widget_of(c.properties.at("Beside").as_text()));
                if (at >= 0 && w)
                    served->insertWidget(at + 1, w);
                else
                    join_row(served, w);
                continue;
            }
            if (row && !prompt && serves_entry(c)) {
                join_row(row, w);
            } else {
                buttons.push_back(w);
                row = nullptr;  // only what comes right after a field joins its row
            }
            continue;
        }
        if (c.kind() == ControlKind::Check) {
            auto* w = make(c, host);
            if (const auto names = chosen_fields(c); !names.empty() && !prompt) {
                QHBoxLayout* its_row = nullptr;
                for (const auto& name : names) {
                    const int f = win.number(name);
                    if (f <= 0 || widgets_[static_cast<std::size_t>(f)]) continue;
                    auto* field = make(win.control(f), host);
                    if (!its_row) {
                        form_row(w, field);
                        its_row = row;
                    } else {
                        join_row(its_row, field);
                    }
                    field_rows_[f] = its_row;
                }
                if (!its_row) form_row(nullptr, w);
                field_rows_[c.number()] = row;  // its look-up joins it
                continue;
            }
            if (prompt ||
                named.count(c.name())) {  // its own prompt, on its own row (the prompt may come later)
                form_row(prompt, w);
                field_rows_[c.number()] = row;
                prompt = nullptr;
                continue;
            }
            row = nullptr;
            if (!checks.grid) {
                checks.grid = new QGridLayout;
                if (form)
                    form->addRow(QString(), checks.grid);
                else
                    layout->addLayout(checks.grid);
            }
            checks.add(w);
            continue;
        }
        QWidget* const holder_before = last_holder;
        end_rows();
        auto* w = make(c, host);
        if (!w) continue;
        const bool fills = c.kind() == ControlKind::List || c.kind() == ControlKind::Tree ||
                           c.kind() == ControlKind::Sheet || c.kind() == ControlKind::Text;
        grows = grows || fills;
        if (holder_before && is_holder(c.kind()) && beside(*last_holder_c, c)) {
            place_beside(layout, holder_before, *last_holder_c, w, c);
            grows = true;
        } else {
            layout->addWidget(w, fills ? 1 : 0);
        }
        last_holder = is_holder(c.kind()) ? w : nullptr;
        last_holder_c = &c;
    }
    end_rows();
    if (positioned_) return;
    align_forms(forms);
    if (!grows && container == 0) layout->addStretch(1);
    if (bar)
        bar->insert(bar->end(), buttons.begin(), buttons.end());
    else
        add_button_rows(layout, buttons);
}

void WindowView::populate_table(const HeadedTable& table, QWidget* host, QVBoxLayout* layout) {
    // the headings over their columns, each row's prompt before its values: a value typed in a
    // column is the column's, whatever the model's order of the boxes
    auto& win = driver_.manager().window();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    for (std::size_t i = 0; i < table.headings.size(); ++i)
        if (auto* w = make(win.control(table.headings[i]), host))
            grid->addWidget(w, 0, static_cast<int>(i) + 1, Qt::AlignLeft | Qt::AlignBottom);
    int r = 1;
    for (const auto& [row_prompt, fields] : table.rows) {
        auto* label = qobject_cast<QLabel*>(make(win.control(row_prompt), host));
        if (label) grid->addWidget(label, r, 0);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            auto* w = make(win.control(fields[i]), host);
            if (!w) continue;
            if (label && i == 0) label->setBuddy(w);
            const auto buttons = table.beside.find(fields[i]);
            if (buttons == table.beside.end()) {
                grid->addWidget(w, r, static_cast<int>(i) + 1);
                continue;
            }
            auto* cell = new QHBoxLayout;  // an entry keeps its look-up beside it
            cell->addWidget(w);
            for (const int b : buttons->second) cell->addWidget(make(win.control(b), host));
            cell->addStretch(1);
            grid->addLayout(cell, r, static_cast<int>(i) + 1);
        }
        ++r;
    }
    grid->setColumnStretch(static_cast<int>(table.headings.size()) + 1, 1);
    layout->addLayout(grid);
}

bool WindowView::label_row(QLabel* label, int field) {
    const auto it = field_rows_.find(field);
    if (it == field_rows_.end()) return false;
    QWidget* w = widgets_[static_cast<std::size_t>(field)];
    label->setBuddy(w);
    for (const auto& r : form_rows_) {
        if (r.row != it->second) continue;
        int at = -1;
        QFormLayout::ItemRole role{};
        r.form->getLayoutPosition(r.row, &at, &role);
        auto* taken = at < 0 ? nullptr : r.form->itemAt(at, QFormLayout::LabelRole);
        auto* empty = taken ? qobject_cast<QLabel*>(taken->widget()) : nullptr;
        const bool free = at >= 0 && (!taken || (empty && empty->text().isEmpty()));
        if (free && r.row->indexOf(w) == 0) {  // the row's own field: the prompt heads the row
            if (empty) {
                r.form->removeWidget(empty);
                empty->deleteLater();
            }
            r.form->setWidget(at, QFormLayout::LabelRole, label);
            return true;
        }
        break;
    }
    // a field that joined another's row: its prompt stands just before it
    const int before = it->second->indexOf(w);
    if (before < 0) return false;
    it->second->insertWidget(before, label);
    return true;
}

QHBoxLayout* WindowView::row_beside(const Control& c) const {
    const auto it = c.properties.find("Beside");
    if (it == c.properties.end() || !it->second.is_text()) return nullptr;
    const int field = const_cast<framework::WindowDriver&>(driver_).window().number(it->second.as_text());
    const auto row = field_rows_.find(field);
    return row == field_rows_.end() ? nullptr : row->second;
}

void WindowView::hide_empty_rows() {
    // a row whose widgets the window hid takes no room (a kind of line's fields in place of another's);
    // a row shown again shows all its widgets, so those the window hides are hidden once more
    auto& win = driver_.manager().window();
    const auto hidden_by_window = [&](QWidget* w) {
        const auto it = std::find(widgets_.begin(), widgets_.end(), w);
        if (it == widgets_.end() || it == widgets_.begin()) return w->isHidden();
        const auto& c = win.control(static_cast<int>(it - widgets_.begin()));
        return c.kind() != ControlKind::Tab && c.hidden;
    };
    for (const auto& r : form_rows_) {
        std::vector<QWidget*> in_row;
        bool shown = false;
        for (int i = 0; i < r.row->count(); ++i)
            if (auto* w = r.row->itemAt(i)->widget()) {
                in_row.push_back(w);
                shown = shown || !hidden_by_window(w);
            }
        int at = -1;
        QFormLayout::ItemRole role{};
        r.form->getLayoutPosition(r.row, &at, &role);
        if (at >= 0)
            if (auto* label = r.form->itemAt(at, QFormLayout::LabelRole); label && label->widget())
                in_row.push_back(label->widget());
        if (r.form->isRowVisible(r.row) != shown) r.form->setRowVisible(r.row, shown);
        if (!shown) continue;
        for (auto* w : in_row)
            if (hidden_by_window(w) && !w->isHidden()) w->hide();
    }
}

void WindowView::place_beside(QVBoxLayout* layout, QWidget* left, const Control& lc, QWidget* right,
                              const Control& rc) {
    const int at = layout->indexOf(left);
    layout->removeWidget(left);
    auto* row = new QHBoxLayout;
    row->addWidget(left, lc.at.w);
    row->addWidget(right, rc.at.w);
    layout->insertLayout(at, row, 1);
}

bool WindowView::populate_grid(int container, QWidget* host, QVBoxLayout* layout) {
    // A holder of numbered controls (a day's name, date and hours, for each day) is a table: one
    // column per number, one row per stem; the holder's other prompts and entries head the rows
    // of entries, in order.
    auto& win = driver_.manager().window();
    std::vector<std::string> stems;
    std::map<std::string, std::set<int>> numbers;
    std::vector<Control*> others;
    std::set<std::string> prompted;  // in the rows of the prompts that name them, not a table
    std::map<int, std::vector<std::string>> row_prompts;  // a prompt naming a row of the table
    for (int n = 1; n <= win.size(); ++n) {
        if (win.control(n).parent != container) continue;
        auto names = prompted_fields(win.control(n));
        const bool heads_row = win.control(n).kind() == ControlKind::Prompt &&
                               std::any_of(names.begin(), names.end(), [&](const std::string& f) {
                                   const int m = win.number(f);
                                   return m > 0 && numbered(win.control(m)).second > 0;
                               });
        if (heads_row)
            row_prompts[n] = std::move(names);
        else
            for (auto& name : names) prompted.insert(std::move(name));
    }
    for (int n = 1; n <= win.size(); ++n) {
        auto& c = win.control(n);
        if (c.parent != container) continue;
        const auto [stem, number] = numbered(c);
        if (number > 0 && !prompted.count(c.name()) &&
            (is_field(c.kind()) || c.kind() == ControlKind::Line)) {
            if (!numbers.count(stem)) stems.push_back(stem);
            numbers[stem].insert(number);
        } else {
            others.push_back(&c);
        }
    }
    std::size_t columns = 0;
    int field_stems = 0;
    for (const auto& s : stems) columns = std::max(columns, numbers[s].size());
    for (const auto& s : stems)
        if (numbers[s].size() == columns) ++field_stems;
    if (container == 0 || columns < 5 || field_stems < 3) return false;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    std::map<std::string, int> row_of;
    std::vector<int> entry_rows;
    int rows = 0;
    for (const auto& s : stems) {
        std::string name = s;
        name.replace(name.find('#'), 1, std::to_string(*numbers[s].begin()));
        const auto& first = win.control(win.number(name));
        if (first.kind() == ControlKind::Line) continue;  // the rules between days: the grid's spacing
        row_of[s] = rows;
        if (first.kind() != ControlKind::String) entry_rows.push_back(rows);
        ++rows;
    }
    for (int n = 1; n <= win.size(); ++n) {
        auto& c = win.control(n);
        if (c.parent != container) continue;
        const auto [stem, number] = numbered(c);
        if (!row_of.count(stem) || number <= 0) continue;
        if (auto* w = make(c, host)) {
            if (auto* l = qobject_cast<QLabel*>(w)) {  // a heading keeps its row while it has no text yet
                l->setAlignment(Qt::AlignCenter);
                l->setMinimumHeight(l->fontMetrics().height());
            } else if (const int chars = picture_width(c.picture); chars > 0)  // fourteen days fit a screen
                w->setFixedWidth(w->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 8);
            grid->addWidget(w, row_of[stem], number + 1);
        }
    }
    // a row's prompt before it, with the values of the row outside the days (its rate) after it
    std::set<int> placed;
    for (const auto& [prompt, names] : row_prompts) {
        int r = -1;
        for (const auto& f : names)
            if (const int m = win.number(f); m > 0 && r < 0 && row_of.count(numbered(win.control(m)).first))
                r = row_of[numbered(win.control(m)).first];
        if (r < 0) continue;
        if (auto* w = make(win.control(prompt), host)) grid->addWidget(w, r, 0);
        placed.insert(prompt);
        for (const auto& f : names)
            if (const int m = win.number(f); m > 0 && numbered(win.control(m)).second == 0) {
                if (auto* w = make(win.control(m), host)) grid->addWidget(w, r, 1);
                placed.insert(m);
            }
    }
    std::size_t prompts = 0, fields = 0;
    for (auto* c : others) {
        if (placed.count(c->number())) continue;
        // boxes, panels and rules that shade or part the days: the columns carry the days
        const auto k = c->kind();
        if (k == ControlKind::Box || k == ControlKind::Panel || k == ControlKind::Line) continue;
        auto* w = make(*c, host);
        if (!w) continue;
        const bool prompt = c->kind() == ControlKind::Prompt;
        std::size_t& next = prompt ? prompts : fields;
        if (next < entry_rows.size() && (prompt || is_field(k)))
            grid->addWidget(w, entry_rows[next++], prompt ? 0 : 1);
        else
            grid->addWidget(w, rows++, 0, 1, 2);
    }
    // Tab goes along a row (a day's regular hours, then the next day's), as a week is typed,
    // then to the next row: the table's order, not the order its controls were made in
    std::vector<std::pair<std::pair<int, int>, QWidget*>> typed;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* w = grid->itemAt(i)->widget();
        if (!w || !(w->focusPolicy() & Qt::TabFocus)) continue;
        int r = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(i, &r, &col, &rs, &cs);
        typed.push_back({{r, col}, w});
    }
    if (!typed.empty()) {
        // the chain is entered where the model's order entered the table: at its first control made
        QWidget* first = typed.front().second;
        std::stable_sort(typed.begin(), typed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QWidget* before = first->previousInFocusChain();
        for (const auto& t : typed) {
            if (before && before != t.second) QWidget::setTabOrder(before, t.second);
            before = t.second;
        }
    }
    layout->addLayout(grid);
    layout->addStretch(1);
    return true;
}

QWidget* WindowView::make(Control& c, QWidget* host) {
    QWidget* w = nullptr;
    const std::string name = c.name();
    switch (c.kind()) {
        case ControlKind::Prompt: {
            auto* l = new QLabel(qs(c.text), host);
            l->setWordWrap(c.text.size() >
                           kLongPrompt);  // a paragraph of guidance wraps at the window's width
            w = l;
            break;
        }
        case ControlKind::String: {
            auto* l = new QLabel(plain(c.text), host);
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            w = l;
            break;
        }
        case ControlKind::Entry:
        case ControlKind::Combo: {
            QLineEdit* e = nullptr;
            if (c.kind() == ControlKind::Combo) {
                auto* box = new QComboBox(host);
                box->setEditable(true);
                for (const auto& item : c.items) box->addItem(qs(item.text));
                e = box->lineEdit();
                connect(box, &QComboBox::activated, this,
                        [this, name](int index) { act([&](auto& d) { d.choose(name, index + 1); }); });
                w = box;
            } else {
                e = new QLineEdit(host);
                w = e;
            }
            if (c.password) e->setEchoMode(QLineEdit::Password);
            if (const std::size_t bytes = c.binding() ? c.binding()->text_bytes() : 0; bytes > 0)
                e->setValidator(new Utf8Limit(bytes, e));
            // the window's own menu for the entry (Copy/Cut/Paste, or the case memory's choices)
            e->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(e, &QLineEdit::customContextMenuRequested, this,
                    [this, name](const QPoint&) { act([&](auto& d) { d.right_click(name); }); });
            connect(e, &QLineEdit::editingFinished, this, [this, e, name] {
                if (syncing_ || busy_) return;
                const auto* model = driver_.manager().window().find(name);
                e->setModified(false);  // from here the model's text is what the entry shows
                refused_ = false;
                if (!model || e->text().toStdString() == model->text) return;
                const std::string typed = e->text().toStdString();
                refused_ = !driver_.manager().window().entry_value(*model, typed).has_value();
                act([&](auto& d) { d.type(name, typed); });
            });
            break;
        }
        case ControlKind::Text: {
            auto* t = new QPlainTextEdit(host);
            t->installEventFilter(this);  // its text goes to the model when it loses the focus
            w = t;
            break;
        }
        case ControlKind::Spin: {
            const bool whole = c.low.is_number() && c.high.is_number() &&
                               c.low.as_decimal() == Decimal(c.low.as_int()) &&
                               c.high.as_decimal() == Decimal(c.high.as_int());
            if (whole) {
                auto* s = new QSpinBox(host);
                s->setRange(static_cast<int>(c.low.as_int()), static_cast<int>(c.high.as_int()));
                s->setSingleStep(std::max<int>(1, static_cast<int>(c.step.as_int())));
                s->setKeyboardTracking(false);
                connect(s, &QSpinBox::valueChanged, this, [this, name](int v) {
                    if (syncing_ || busy_) return;
                    act([&](auto& d) { d.type(name, std::to_string(v)); });
                });
                w = s;
            } else {
                auto* e = new QLineEdit(host);
                connect(e, &QLineEdit::editingFinished, this, [this, e, name] {
                    if (syncing_ || busy_) return;
                    const std::string typed = e->text().toStdString();
                    act([&](auto& d) { d.type(name, typed); });
                });
                w = e;
            }
            break;
        }
        case ControlKind::DropList: {
            auto* box = new QComboBox(host);
            for (const auto& item : c.items) box->addItem(qs(item.text));
            connect(box, &QComboBox::activated, this,
                    [this, name](int index) { act([&](auto& d) { d.choose(name, index + 1); }); });
            w = box;
            break;
        }
        case ControlKind::Button: {
            auto* b = new QPushButton(qs(c.text), host);
            b->setAutoDefault(false);
            if (c.default_button || c.role == framework::StdRole::Ok) b->setDefault(true);
            if (c.text.empty()) dress_bare_button(b, c);
            if (b->text() == "...")
                b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
            else if (const auto image = button_image(c))
                b->setIcon(QIcon(qs(image->path)));
            connect(b, &QPushButton::clicked, this, [this, name] { act([&](auto& d) { d.press(name); }); });
            w = b;
            break;
        }
        case ControlKind::Check: {
            auto* b = new QCheckBox(qs(c.text), host);
            connect(b, &QCheckBox::clicked, this,
                    [this, name](bool on) { act([&](auto& d) { d.check(name, on); }); });
            w = b;
            break;
        }
        case ControlKind::Radio: {
            auto* b = new QRadioButton(qs(c.text), host);
            b->setAutoExclusive(false);  // the model's choice decides which is on
            connect(b, &QRadioButton::clicked, this, [this, name] { act([&](auto& d) { d.press(name); }); });
            w = b;
            break;
        }
        case ControlKind::Group:
        case ControlKind::Option:
        case ControlKind::Panel: {
            auto* g = new QGroupBox(c.kind() == ControlKind::Panel ? QString() : qs(c.text), host);
            if (c.kind() == ControlKind::Panel) g->setFlat(true);
            auto* inner = new QVBoxLayout(g);
            widgets_[static_cast<std::size_t>(c.number())] = g;
            populate(c.number(), g, inner);
            w = g;
            break;
        }
        case ControlKind::Sheet: {
            auto* tabs = new QTabWidget(host);
            auto& win = driver_.manager().window();
            widgets_[static_cast<std::size_t>(c.number())] = tabs;
            for (int n = 1; n <= win.size(); ++n) {
                auto& t = win.control(n);
                if (t.kind() != ControlKind::Tab || t.parent != c.number()) continue;
                auto* page = new QWidget;
                page->setObjectName(qs(t.name()));
                auto* inner = new QVBoxLayout(page);
                widgets_[static_cast<std::size_t>(n)] = page;
                populate(n, page, inner);
                tabs->addTab(page, qs(t.text));
            }
            fit_sheet_to_page(tabs);
            // a click or Ctrl+Tab: the model decides, and the sync shows the page it chose
            connect(tabs, &QTabWidget::currentChanged, this, [this, name](int index) {
                if (index >= 0 && !syncing_ && !busy_) act([&](auto& d) { d.choose(name, index + 1); });
            });
            w = tabs;
            break;
        }
        case ControlKind::List:
        case ControlKind::Tree: {
            auto* view = new QTableView(host);
            view->setHorizontalHeader(new ColumnGroupsHeader(c, view));
            auto* pager = new ListPager(view);
            pager->moved = [this, name](std::int64_t first) {
                if (!syncing_ && !busy_) act([&](auto& d) { d.scroll_to(name, first); });
            };
            auto* model = new ListModel(c, view);
            models_[static_cast<std::size_t>(c.number())] = model;
            view->setModel(model);
            view->setSelectionBehavior(QAbstractItemView::SelectRows);
            view->setSelectionMode(QAbstractItemView::SingleSelection);
            view->setEditTriggers(QAbstractItemView::NoEditTriggers);
            view->verticalHeader()->hide();
            view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
            view->horizontalHeader()->setStretchLastSection(true);
            view->setContextMenuPolicy(Qt::CustomContextMenu);
            view->setMinimumHeight(160);
            size_columns(view, c);
            view->installEventFilter(this);
            view->viewport()->installEventFilter(this);  // mouse presses and moves start a drag of a row
            connect(view, &QTableView::clicked, this, [this, name, view, model](const QModelIndex& index) {
                if (syncing_) return;
                const int row = index.row() + 1, column = index.column() + 1;
                // a tree's expander: the marker before the text of the first column
                if (index.column() == 0 && model->level(index.row()) != 0 &&
                    model->has_children(index.row())) {
                    const auto rect = view->visualRect(index);
                    const int x = drag_from_.x() - rect.left();  // where the button went down
                    const int reach = view->fontMetrics().horizontalAdvance(
                        QString(2 * std::abs(model->level(index.row())) + 1, 'M'));
                    if (x >= 0 && x < reach) {
                        const bool collapsed = model->level(index.row()) < 0;
                        act([&](auto& d) { collapsed ? d.expand(name, row) : d.collapse(name, row); });
                        return;
                    }
                }
                act([&](auto& d) { d.select_row(name, row, column); });
            });
            connect(view, &QTableView::doubleClicked, this, [this, name](const QModelIndex& index) {
                act([&](auto& d) { d.double_click(name, index.row() + 1); });
            });
            connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
                // cells typed in place keep to their columns
                if (!driver_.is_open()) return;
                auto& win = driver_.manager().window();
                for (int n = 1; n <= win.size() && static_cast<std::size_t>(n) < widgets_.size(); ++n)
                    if (win.control(n).kind() == ControlKind::Entry) place_cell(win.control(n));
            });
            connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
                    [this, name](int section) { act([&](auto& d) { d.header_click(name, section + 1); }); });
            connect(view, &QTableView::customContextMenuRequested, this,
                    [this, name, view](const QPoint& at) {
                        const auto index = view->indexAt(at);
                        act([&](auto& d) { d.right_click(name, index.isValid() ? index.row() + 1 : 0); });
                    });
            w = view;
            break;
        }
        case ControlKind::Image: {
            auto* l = new QLabel(host);
            const std::string source = !c.text.empty() ? c.text : c.icon;
            if (const auto image = framework::find_image(source)) {
                QPixmap p(qs(image->path));
                if (!p.isNull()) l->setPixmap(p);
            }
            w = l;
            break;
        }
        case ControlKind::Progress: {
            auto* p = new QProgressBar(host);
            w = p;
            break;
        }
        case ControlKind::Line: {
            auto* f = new QFrame(host);
            f->setFrameShape(QFrame::HLine);
            f->setFrameShadow(QFrame::Sunken);
            w = f;
            break;
        }
        case ControlKind::Box: {
            auto* f = new QFrame(host);
            f->setFrameShape(QFrame::Box);
            f->setMinimumHeight(4);
            w = f;
            break;
        }
        case ControlKind::Region:
        case ControlKind::Menu:
        case ControlKind::MenuItem:
        case ControlKind::Tab:
            return nullptr;  // areas the procedure watches, or drawn with their owners
    }
    if (!w) return nullptr;
    if (w->objectName().isEmpty()) w->setObjectName(qs(name));
    if ((is_field(c.kind()) && c.kind() != ControlKind::String && c.kind() != ControlKind::Text) &&
        !positioned_ && !cell_list(c))
        fit_to_picture(w, c);
    if (!c.tip.empty()) w->setToolTip(qs(c.tip));
    w->installEventFilter(this);
    if (!c.drop_ids.empty()) {
        w->setAcceptDrops(true);
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) view->viewport()->setAcceptDrops(true);
    }
    widgets_[static_cast<std::size_t>(c.number())] = w;
    return w;
}

QSize WindowView::dialog_unit() const {
    const QFontMetrics fm(font());
    return {std::max(1, fm.averageCharWidth()), std::max(1, fm.height())};
}

void WindowView::moveEvent(QMoveEvent* e) {
    QDialog::moveEvent(e);
    keep_place();
}

void WindowView::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // the person sized the window: the window hears of it (its resizer lays it out again); while
    // one of its actions runs (a window opened inside a press) it only keeps the size
    if (!syncing_ && !busy_ && isVisible() && driver_.is_open()) {
        const QSize u = dialog_unit();
        const int w = width() * 4 / u.width(), h = height() * 8 / u.height();
        const auto& at = driver_.manager().window().at;
        if (w != at.w || h != at.h) act([&](framework::WindowDriver& d) { d.resize(w, h); });
    }
    keep_place();
}

void WindowView::keep_place() {
    // where the person put the window, in dialog units, for a window that keeps its place
    if (syncing_ || !isVisible() || !driver_.is_open()) return;
    const QSize u = dialog_unit();
    auto& at = driver_.manager().window().at;
    at.x = x() * 4 / u.width();
    at.y = y() * 8 / u.height();
    at.w = width() * 4 / u.width();
    at.h = height() * 8 / u.height();
}

void WindowView::size_window() {
    const auto& at = driver_.manager().window().at;
    const QFontMetrics fm(font());
    QSize want = sizeHint();
    if (content_) {
        // all of the content without scrolling where the screen has room, with the menu and the
        // button bar around it (a scroll area alone asks for less than its content)
        QSize chrome(40, 40);
        if (auto* scroll = qobject_cast<QScrollArea*>(
                content_->parentWidget() ? content_->parentWidget()->parentWidget() : nullptr))
            chrome = chrome.expandedTo(sizeHint() - scroll->sizeHint() + QSize(24, 24));
        want = want.expandedTo(content_->sizeHint().expandedTo(content_->minimumSize()) + chrome);
    }
    if (at.w > 0 && at.h > 0)  // dialog units: a quarter of the average character, an eighth of its height
        want = want.expandedTo(QSize(at.w * fm.averageCharWidth() / 4, at.h * fm.height() / 8));
    want = want.expandedTo(QSize(420, 160));
    QSize room(1366, 768 - 60);
    // a real screen smaller than that bounds it too (the offscreen one's size means nothing)
    if (const auto* screen = QApplication::primaryScreen();
        screen && QGuiApplication::platformName() != "offscreen")
        room = room.boundedTo(screen->availableSize());
    resize(want.boundedTo(room));
    if (driver_.manager().preserve_position && (at.x > 0 || at.y > 0)) {  // a place restored from the INI
        const QSize u = dialog_unit();
        move(at.x * u.width() / 4, at.y * u.height() / 8);
    }
}

int WindowView::cell_list(const Control& c) const {
    // the cells' entries follow their list among the same holder's controls
    if (c.kind() != ControlKind::Entry || c.name().rfind("?EIP:", 0) != 0) return 0;
    const auto& win = const_cast<framework::WindowDriver&>(driver_).window();
    for (int n = c.number() - 1; n >= 1; --n) {
        const auto& l = win.control(n);
        if (l.parent == c.parent && l.kind() == ControlKind::List)
            return static_cast<std::size_t>(n) < widgets_.size() && widgets_[static_cast<std::size_t>(n)] ? n
                                                                                                          : 0;
    }
    return 0;
}

void WindowView::place_cell(Control& c) {
    const int list = cell_list(c);
    auto* strip = list ? strips_[static_cast<std::size_t>(list)] : nullptr;
    auto* view = list ? qobject_cast<QTableView*>(widgets_[static_cast<std::size_t>(list)]) : nullptr;
    auto* w = widgets_[static_cast<std::size_t>(c.number())];
    if (!strip || !view || !w) return;
    const int column = std::atoi(c.name().c_str() + 5) - 1;
    auto* header = view->horizontalHeader();
    const int x =
        strip
            ->mapFrom(this, view->viewport()->mapTo(this, QPoint(header->sectionViewportPosition(column), 0)))
            .x();
    const int width = std::max(header->sectionSize(column), 40);
    const int height = w->sizeHint().height();
    strip->setFixedHeight(height);
    w->setGeometry(std::max(0, x), 0, width, height);
    // the strip shows while any of its cells does
    bool any = false;
    for (QObject* o : strip->children())
        if (auto* cell = qobject_cast<QWidget*>(o); cell && !cell->isHidden()) any = true;
    strip->setHidden(!any);
}

bool WindowView::gives_positions() const {
    const auto& win = const_cast<framework::WindowDriver&>(driver_).window();
    if (win.at.w <= 0 || win.at.h <= 0) return false;
    bool any = false;
    for (int n = 1; n <= win.size(); ++n) {
        const auto& c = win.control(n);
        switch (c.kind()) {
            case ControlKind::Menu:
            case ControlKind::MenuItem:
            case ControlKind::Tab:
            case ControlKind::Region:
                continue;
            default:
                if (c.at.w <= 0 || c.at.h <= 0) return false;
                any = true;
        }
    }
    return any;
}

QPoint WindowView::origin_of(int container) const {
    // controls keep their places measured from the window; a holder's own widget starts at its place
    if (container <= 0) return {};
    const auto& win = const_cast<framework::WindowDriver&>(driver_).window();
    const auto& c = win.control(container);
    const QSize u = dialog_unit();
    if (c.kind() == ControlKind::Tab) {
        // a page lies under its sheet's tab bar
        QPoint at = origin_of(c.parent) + QPoint(win.control(c.parent).at.x * u.width() / 4,
                                                 win.control(c.parent).at.y * u.height() / 8);
        if (auto* tabs = qobject_cast<QTabWidget*>(widgets_[static_cast<std::size_t>(c.parent)]))
            at += QPoint(0, tabs->tabBar()->sizeHint().height());
        return at;
    }
    return origin_of(c.parent) + QPoint(c.at.x * u.width() / 4, c.at.y * u.height() / 8);
}

void WindowView::place(Control& c) {
    auto* w = widgets_[static_cast<std::size_t>(c.number())];
    if (!w || c.at.w <= 0 || c.at.h <= 0) return;
    const QSize u = dialog_unit();
    const QRect want(QPoint(c.at.x * u.width() / 4, c.at.y * u.height() / 8) - origin_of(c.parent),
                     QSize(c.at.w * u.width() / 4, c.at.h * u.height() / 8));
    if (w->geometry() != want) {
        w->setMinimumSize(0, 0);  // the place given is the size, even below a widget's usual least
        w->setGeometry(want);
    }
}

void WindowView::sync_one(Control& c) {
    if (c.kind() == ControlKind::MenuItem || c.kind() == ControlKind::Menu) {
        // a menu is shown only when opened: its entry in the bar or the menu above follows the model
        QAction* entry = nullptr;
        if (auto* menu = qobject_cast<QMenu*>(widgets_[static_cast<std::size_t>(c.number())]))
            entry = menu->menuAction();
        else if (c.kind() == ControlKind::MenuItem)
            entry = findChild<QAction*>(qs(c.name()));
        if (entry) {
            entry->setVisible(!c.hidden);
            entry->setEnabled(!c.disabled);
            if (!c.text.empty()) entry->setText(qs(c.text));
        }
        return;
    }
    auto* w = widgets_[static_cast<std::size_t>(c.number())];
    if (!w) return;
    if (positioned_ && c.kind() != ControlKind::Tab) place(c);  // the window moves its controls (a resizer)
    auto& win = driver_.manager().window();
    const bool hidden = c.kind() == ControlKind::Tab ? false : c.hidden;
    if (c.kind() != ControlKind::Tab && w->isHidden() != hidden) w->setHidden(hidden);
    if (c.kind() == ControlKind::Entry) place_cell(c);
    if (c.kind() != ControlKind::Tab) w->setEnabled(!c.disabled);
    show_font(w, c);
    switch (c.kind()) {
        case ControlKind::Prompt:
        case ControlKind::String:
            if (auto* l = qobject_cast<QLabel*>(w))  // a prompt with a buddy draws its access key itself
                l->setText(c.kind() == ControlKind::Prompt && l->buddy() ? qs(c.text) : plain(c.text));
            break;
        case ControlKind::Entry:
        case ControlKind::Combo: {
            QLineEdit* e = qobject_cast<QLineEdit*>(w);
            if (auto* box = qobject_cast<QComboBox*>(w)) {
                if (box->count() != static_cast<int>(c.items.size())) {
                    box->clear();
                    for (const auto& item : c.items) box->addItem(qs(item.text));
                }
                e = box->lineEdit();
            }
            if (e) {
                // what the person is typing stays until it is finished (a timer's refresh must not take it)
                const bool typing = e->hasFocus() && e->isModified();
                if (!typing && e->text() != qs(c.text).trimmed()) e->setText(qs(c.text).trimmed());
                e->setReadOnly(c.read_only);
            }
            break;
        }
        case ControlKind::Text:
            if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
                const bool typing = t->hasFocus() && t->document()->isModified();
                if (!typing && t->toPlainText() != qs(c.text)) {
                    t->setPlainText(qs(c.text));
                    t->document()->setModified(false);
                }
                t->setReadOnly(c.read_only);
            }
            break;
        case ControlKind::Spin:
            if (auto* s = qobject_cast<QSpinBox*>(w))
                s->setValue(QString::fromStdString(c.text).trimmed().toInt());
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(qs(c.text).trimmed());
            break;
        case ControlKind::DropList:
            if (auto* box = qobject_cast<QComboBox*>(w)) {
                if (box->count() != static_cast<int>(c.items.size())) {
                    box->clear();
                    for (const auto& item : c.items) box->addItem(qs(item.text));
                }
                box->setCurrentIndex(c.choice - 1);
            }
            break;
        case ControlKind::Button:
        case ControlKind::Check:
        case ControlKind::Radio:
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                if (!c.text.empty()) b->setText(qs(c.text));
                if (c.kind() == ControlKind::Check) b->setChecked(c.checked);
                if (c.kind() == ControlKind::Radio && c.parent) {
                    const auto& option = win.control(c.parent);
                    int index = 0, mine = 0;
                    for (int n = 1; n <= win.size(); ++n)
                        if (win.control(n).kind() == ControlKind::Radio &&
                            win.control(n).parent == c.parent) {
                            ++index;
                            if (n == c.number()) mine = index;
                        }
                    b->setChecked(option.choice == mine);
                }
            }
            break;
        case ControlKind::Group:
        case ControlKind::Option:
            if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(qs(c.text));
            break;
        case ControlKind::Sheet:
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                int index = 0;
                for (int n = 1; n <= win.size(); ++n) {
                    const auto& t = win.control(n);
                    if (t.kind() != ControlKind::Tab || t.parent != c.number()) continue;
                    tabs->setTabVisible(index, !t.hidden);
                    tabs->setTabEnabled(index, !t.disabled);
                    tabs->setTabText(index, qs(t.text));
                    ++index;
                }
                tabs->setCurrentIndex(std::max(c.choice, 1) - 1);
            }
            break;
        case ControlKind::List:
        case ControlKind::Tree:
            if (auto* model = models_[static_cast<std::size_t>(c.number())]) {
                auto* view = qobject_cast<QTableView*>(w);
                model->refresh();
                if (view) fit_columns(view, c);
                if (view) show_sort(view, c);
                if (auto* groups =
                        view ? dynamic_cast<ColumnGroupsHeader*>(view->horizontalHeader()) : nullptr)
                    groups->place();
                if (auto* pager = view ? dynamic_cast<ListPager*>(
                                             view->findChild<QScrollBar*>(QStringLiteral("ListPager")))
                                       : nullptr)
                    pager->show_place(c.feed ? c.feed->place() : std::nullopt, c.page_rows);
                if (view && c.choice > 0 && c.choice <= model->rowCount()) view->selectRow(c.choice - 1);
            }
            break;
        case ControlKind::Image:
            break;
        case ControlKind::Progress:
            if (auto* p = qobject_cast<QProgressBar*>(w)) {
                const int low = c.low.is_number() ? static_cast<int>(c.low.as_int()) : 0;
                const int high = c.high.is_number() ? static_cast<int>(c.high.as_int()) : 100;
                p->setRange(low, std::max(low, high));
                p->setValue(c.progress.is_number() ? static_cast<int>(c.progress.as_int()) : low);
            }
            break;
        default:
            break;
    }
}

void WindowView::adopt_new_controls() {
    // controls a procedure adds while its window is open get their widgets under their holder
    auto& win = driver_.manager().window();
    const auto have = static_cast<int>(widgets_.size()) - 1;
    if (win.size() <= have) return;
    widgets_.resize(static_cast<std::size_t>(win.size()) + 1, nullptr);
    models_.resize(static_cast<std::size_t>(win.size()) + 1, nullptr);
    strips_.resize(static_cast<std::size_t>(win.size()) + 1, nullptr);
    for (int n = have + 1; n <= win.size(); ++n) {
        auto& c = win.control(n);
        if (widgets_[static_cast<std::size_t>(n)]) continue;  // made with its holder
        QWidget* host =
            c.parent > 0 && c.parent <= have ? widgets_[static_cast<std::size_t>(c.parent)] : content_;
        if (!host || !host->layout()) host = content_;
        if (!host) continue;
        if (auto* w = make(c, host)) {
            if (positioned_)
                place(c);
            else
                host->layout()->addWidget(w);
        }
    }
}

void WindowView::sync() {
    if (syncing_) return;
    syncing_ = true;
    auto& w = driver_.manager();
    if (w.is_open()) {
        auto& win = w.window();
        adopt_new_controls();
        setWindowTitle(qs(win.title.empty() ? w.procedure() : win.title));
        for (int n = 1; n <= win.size(); ++n) sync_one(win.control(n));
        show_locators();
        hide_empty_rows();
        // the focus moves when the window moved it (select), never against the person's own move;
        // before the window shows, the control it gives the focus to is the one that takes it then
        const int f = win.focus();
        const bool moved = f != last_focus_;
        last_focus_ = f;
        if (moved && f > 0 && static_cast<std::size_t>(f) < widgets_.size())
            if (auto* fw = widgets_[static_cast<std::size_t>(f)];
                fw && fw->isVisibleTo(this) && fw->isEnabled() && !fw->hasFocus())
                fw->setFocus(Qt::OtherFocusReason);
    }
    syncing_ = false;
    if (!w.is_open() && isVisible()) done(0);
}

// An arrow key to the list, as typed into it: the list's own when it asks for the key.
void WindowView::list_step(int n, int code) {
    auto& win = driver_.manager().window();
    const std::string name = win.control(n).name();
    if (win.focus() != n && win.usable(n)) act([&](auto& d) { d.focus(name); });
    if (!driver_.is_open()) return;
    if (win.control(n).alerted(code) || win.alerted(code)) {
        act([&](auto& d) { d.press_key(code); });
        return;
    }
    list_key(win.control(n), code);
}

void WindowView::list_key(Control& c, int code) {
    // moving off the list's page asks the list for the next or previous rows
    int e = 0;
    const int rows = c.feed ? c.feed->row_count() : 0;
    if (code == key::Down && c.choice >= rows)
        e = framework::event::ScrollDown;
    else if (code == key::Up && c.choice <= 1)
        e = framework::event::ScrollUp;
    else if (code == key::PgDn)
        e = framework::event::PageDown;
    else if (code == key::PgUp)
        e = framework::event::PageUp;
    else if (code == (key::Ctrl | key::Home))
        e = framework::event::ScrollTop;
    else if (code == (key::Ctrl | key::End))
        e = framework::event::ScrollBottom;
    const std::string name = c.name();
    if (e) {
        act([&](auto& d) { d.post(e, name); });
        return;
    }
    int row = c.choice;
    if (code == key::Down)
        ++row;
    else if (code == key::Up)
        --row;
    else if (code == key::Home)
        row = 1;
    else if (code == key::End)
        row = rows;
    else if (code == key::Right || code == key::Left) {
        const int lv = c.feed ? c.feed->level(row) : 0;
        if (lv != 0) act([&](auto& d) { code == key::Right ? d.expand(name, row) : d.collapse(name, row); });
        return;
    }
    if (row >= 1 && row <= rows) act([&](auto& d) { d.select_row(name, row); });
}

bool WindowView::drag_and_drop(QObject* watched, QEvent* event, int n) {
    auto& win = driver_.manager().window();
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() == Qt::LeftButton) drag_from_ = m->position().toPoint();
            return false;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(event);
            auto* view = qobject_cast<QTableView*>(watched->parent());
            if (!view || !(m->buttons() & Qt::LeftButton) || win.control(n).drag_ids.empty()) return false;
            if ((m->position().toPoint() - drag_from_).manhattanLength() < QApplication::startDragDistance())
                return false;
            const auto index = view->indexAt(drag_from_);
            if (!index.isValid()) return false;
            auto* drag = new QDrag(view);
            drag->setMimeData(row_data(n, index.row() + 1));
            drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* d = static_cast<QDropEvent*>(event);
            const bool ours = d->mimeData()->hasFormat(kRowMime) || d->mimeData()->hasUrls();
            if (ours && !win.control(n).drop_ids.empty()) {
                d->acceptProposedAction();
                return true;
            }
            return false;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(event);
            auto& target = win.control(n);
            if (target.drop_ids.empty()) return false;
            int to_row = 0;
            if (auto* view = qobject_cast<QTableView*>(watched->parent())) {
                const auto index = view->indexAt(d->position().toPoint());
                to_row = index.isValid() ? index.row() + 1 : 0;
            }
            const int keys = (d->modifiers() & Qt::ControlModifier) ? key::Ctrl : 0;
            const std::string to = target.name();
            if (d->mimeData()->hasFormat(kRowMime)) {
                const auto parts = d->mimeData()->data(kRowMime).split(' ');
                if (parts.size() != 3 || parts[2].toULongLong() != reinterpret_cast<quintptr>(this))
                    return false;
                const int from = parts[0].toInt(), row = parts[1].toInt();
                if (from < 1 || from > win.size()) return false;
                const std::string name = win.control(from).name();
                act([&](auto& drv) { drv.drag(name, row, to, to_row, keys); });
            } else if (!drop_files(n, d->mimeData()->urls(), d->modifiers())) {
                return false;
            }
            d->acceptProposedAction();
            return true;
        }
        default:
            return false;
    }
}

bool WindowView::ctrl_click(QEvent* event, int n) {
    bool right = false;
    if (event->type() == QEvent::ContextMenu) {
        if (!(static_cast<QContextMenuEvent*>(event)->modifiers() & Qt::ControlModifier)) return false;
        right = true;
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() != Qt::LeftButton || !(m->modifiers() & Qt::ControlModifier)) return false;
    } else {
        return false;
    }
    auto& c = driver_.manager().window().control(n);
    if (!c.alerted(key::Ctrl + (right ? key::MouseRight : key::MouseLeft))) return false;
    // what was typed counts first; a text the window refused keeps the person there
    if (!hand_over_typing()) return true;
    if (!driver_.is_open()) return true;
    const std::string name = c.name();
    act([&](auto& d) { d.ctrl_click(name, right); });
    return true;
}

bool WindowView::eventFilter(QObject* watched, QEvent* event) {
    if (syncing_) return QDialog::eventFilter(watched, event);
    auto& win = driver_.manager().window();
    const int n = number_of(watched);
    if (n > 0 && driver_.is_open() && !busy_ && ctrl_click(event, n)) return true;
    if (n > 0 && driver_.is_open() && drag_and_drop(watched, event, n)) return true;
    if (event->type() == QEvent::FocusIn && n > 0 && !busy_ && driver_.is_open()) {
        auto& c = win.control(n);
        if (win.focus() != n && win.usable(n) && c.kind() != ControlKind::Group &&
            c.kind() != ControlKind::Sheet) {
            const std::string name = c.name();
            act([&](auto& d) { d.focus(name); });
        }
    } else if (event->type() == QEvent::FocusOut && n > 0) {
        if (auto* t = qobject_cast<QPlainTextEdit*>(watched); t && !busy_) send_text(n, *t);
    } else if (event->type() == QEvent::Shortcut && driver_.is_open()) {
        // an access key presses without moving the focus: what is typed goes first, and a text
        // the window refused keeps the person there
        return !hand_over_typing();
    } else if (event->type() == QEvent::Wheel && n > 0 && driver_.is_open() && !busy_ &&
               (win.control(n).kind() == ControlKind::List || win.control(n).kind() == ControlKind::Tree)) {
        // the wheel moves the picked row a notch at a time, as the arrow keys do
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int notches = delta == 0 ? 0 : std::max(1, std::abs(delta) / 120);
        for (int i = 0; i < notches && driver_.is_open(); ++i) list_step(n, delta < 0 ? key::Down : key::Up);
        return true;
    } else if (event->type() == QEvent::KeyPress && driver_.is_open()) {
        auto* k = static_cast<QKeyEvent*>(event);
        int code = key_code(k->key(), static_cast<int>(k->modifiers()));
        // a keypad digit is a key of its own to a control or window that asks for it
        if ((k->modifiers() & Qt::KeypadModifier) && k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9) {
            const int pad = key::Keypad0 + (k->key() - Qt::Key_0);
            const int f = win.focus();
            if (win.alerted(pad) || (n > 0 && win.control(n).alerted(pad)) ||
                (f > 0 && win.control(f).alerted(pad)))
                code = pad;
        }
        if (!code) return QDialog::eventFilter(watched, event);
        const bool entry_alerts =
            n > 0 && win.control(n).alerted(code);  // a cell edited in place ends on Enter
        if (code == key::Enter && !win.alerted(code) && !entry_alerts) {
            // Enter finishes the entry first; text the window refused keeps the person there
            // instead of pressing the default button
            if (auto* e = qobject_cast<QLineEdit*>(watched)) {
                emit e->editingFinished();
                if (!driver_.is_open()) return true;
                if (refused_) {
                    refused_ = false;
                    return true;
                }
                return QDialog::eventFilter(watched, event);
            }
        }
        // the key goes to the control it was typed in, as the model knows it
        if (n > 0 && n != win.focus() && win.usable(n) && !busy_) {
            const std::string name = win.control(n).name();
            act([&](auto& d) { d.focus(name); });
            if (!driver_.is_open()) return true;
        }
        const int focus = win.focus();
        const bool taken = win.alerted(code) || (focus > 0 && win.control(focus).alerted(code));
        const bool fkey = (code & 0xFF) >= key::F1 && (code & 0xFF) <= key::F1 + 11;
        if (taken || fkey || code == key::Esc) {
            // what is typed so far counts before the key acts (a form's F10 saves it)
            if (!hand_over_typing() && code != key::Esc) return true;
            if (!driver_.is_open()) return true;
            act([&](auto& d) { d.press_key(code); });
            return true;
        }
        if (n > 0 &&
            (win.control(n).kind() == ControlKind::List || win.control(n).kind() == ControlKind::Tree) &&
            qobject_cast<QTableView*>(watched)) {
            auto& c = win.control(n);
            if (code == key::Enter) {
                const std::string name = c.name();
                act([&](auto& d) { d.press_key(code); });
                return true;
            }
            if (code == key::Down || code == key::Up || code == key::PgDn || code == key::PgUp ||
                code == key::Home || code == key::End || code == (key::Ctrl | key::Home) ||
                code == (key::Ctrl | key::End) || code == key::Left || code == key::Right) {
                list_key(c, code);
                return true;
            }
            // a list finds rows through its locator only, never through a search of Qt's own
            if (!k->text().isEmpty() && k->text().at(0).isPrint()) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool WindowView::send_text(int n, QPlainTextEdit& t) {
    if (!t.document()->isModified()) return true;
    t.document()->setModified(false);
    auto& win = driver_.manager().window();
    const std::string typed = t.toPlainText().toStdString();
    if (typed == win.control(n).text) return true;
    const bool kept = win.entry_value(win.control(n), typed).has_value();
    const std::string name = win.control(n).name();
    act([&](auto& d) { d.type(name, typed); });
    return kept;
}

bool WindowView::hand_over_typing() {
    if (syncing_ || busy_ || !driver_.is_open()) return true;
    bool kept = true;
    for (std::size_t n = 1; n < widgets_.size() && driver_.is_open(); ++n) {
        QWidget* w = widgets_[n];
        if (auto* box = qobject_cast<QComboBox*>(w)) w = box->lineEdit();
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isModified()) {
            refused_ = false;
            emit e->editingFinished();  // as on leaving the entry
            e->setModified(false);
            kept = kept && !refused_;
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            kept = send_text(static_cast<int>(n), *t) && kept;
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            s->interpretText();
        }
    }
    refused_ = false;
    return kept;
}

void WindowView::show_locators() {
    auto& win = driver_.manager().window();
    for (int n = 1; n <= win.size() && static_cast<std::size_t>(n) < widgets_.size(); ++n) {
        const auto& c = win.control(n);
        auto* view = qobject_cast<QTableView*>(widgets_[static_cast<std::size_t>(n)]);
        if (!view || !c.feed) continue;
        const QString text = qs(c.feed->locator());
        const QString name = qs(c.name() + ":LOCATOR");
        auto* label = view->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
        if (!label && text.isEmpty()) continue;
        if (!label) {
            label = new QLabel(view);
            label->setObjectName(name);
            label->setFrameShape(QFrame::Box);
            label->setAutoFillBackground(true);
            label->setMargin(2);
        }
        label->setText(text);
        label->adjustSize();
        const QRect rows = view->viewport()->geometry();
        label->move(rows.right() - label->width() - 2, rows.bottom() - label->height() - 2);
        label->setVisible(!text.isEmpty());
        label->raise();
    }
}

}  // namespace qal::desktop
