#include "platform/desktop/preview_dialog.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "platform/report/page_renderer.h"

namespace qal::desktop {

namespace {
constexpr int kZooms[] = {50, 75, 100, 125, 150, 200};
}

PreviewDialog::PreviewDialog(const report::PreviewRequest& request, QWidget* parent)
    : QDialog(parent), request_(request), zoom_(request.zoom > 0 ? request.zoom : 100) {
    setObjectName("ReportPreview");
    setWindowTitle(
        QString::fromStdString(request.title.empty() ? std::string("Print Preview") : request.title));
    auto* v = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    first_ = button("First", "|<");
    previous_ = button("Previous", "&<");
    where_ = new QLabel(this);
    bar->addWidget(where_);
    next_ = button("Next", "&>");
    last_ = button(">|", ">|");
    last_->setObjectName("Last");
    zoom_box_ = new QComboBox(this);
    zoom_box_->setObjectName("Zoom");
    for (int z : kZooms) zoom_box_->addItem(QString::number(z) + "%", z);
    bar->addWidget(zoom_box_);
    bar->addStretch(1);
    auto* print = button("Print", "&Print");
    connect(print, &QPushButton::clicked, this, [this] {
        answer_.print = true;
        accept();
    });
    const struct {
        unsigned choice;
        const char* name;
        const char* text;
        bool report::PreviewAnswer::*field;
    } kChoices[] = {{report::PREVIEW_EXPORT, "Export", "E&xport", &report::PreviewAnswer::export_rows},
                    {report::PREVIEW_PDF, "Pdf", "P&DF", &report::PreviewAnswer::make_pdf},
                    {report::PREVIEW_EMAIL, "Email", "&E-mail", &report::PreviewAnswer::email}};
    for (const auto& c : kChoices) {
        if (!(request.choices & c.choice)) continue;
        auto* b = button(c.name, c.text);
        const auto field = c.field;
        connect(b, &QPushButton::clicked, this, [this, field] {
            answer_.*field = true;
            accept();
        });
    }
    auto* close = button("Close", "&Close");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    v->addLayout(bar);
    scroll_ = new QScrollArea(this);
    image_ = new QLabel;
    image_->setAlignment(Qt::AlignCenter);
    image_->setObjectName("Page");
    scroll_->setWidget(image_);
    scroll_->setWidgetResizable(true);
    scroll_->setBackgroundRole(QPalette::Dark);
    v->addWidget(scroll_, 1);
    connect(first_, &QPushButton::clicked, this, [this] { show_page(1); });
    connect(previous_, &QPushButton::clicked, this, [this] { show_page(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { show_page(page_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { show_page(pages()); });
    connect(zoom_box_, &QComboBox::activated, this,
            [this](int i) { set_zoom(zoom_box_->itemData(i).toInt()); });
    resize(900, 700);
    set_zoom(zoom_);
}

void PreviewDialog::keyPressEvent(QKeyEvent* e) {
    // paging and zoom from the keyboard wherever the focus is in the preview
    const int at = zoom_box_->currentIndex();
    switch (e->key()) {
        case Qt::Key_PageDown:
            show_page(page_ + 1);
            return;
        case Qt::Key_PageUp:
            show_page(page_ - 1);
            return;
        case Qt::Key_Home:
            show_page(1);
            return;
        case Qt::Key_End:
            show_page(pages());
            return;
        case Qt::Key_Plus:
            if (at + 1 < zoom_box_->count()) set_zoom(zoom_box_->itemData(at + 1).toInt());
            return;
        case Qt::Key_Minus:
            if (at > 0) set_zoom(zoom_box_->itemData(at - 1).toInt());
            return;
        default:
            QDialog::keyPressEvent(e);
    }
}

int PreviewDialog::pages() const {
    return request_.pages ? static_cast<int>(request_.pages->size()) : 0;
}

void PreviewDialog::show_page(int page) {
    page_ = std::clamp(page, 1, std::max(1, pages()));
    draw();
}

void PreviewDialog::set_zoom(int percent) {
    zoom_ = std::clamp(percent, 10, 400);
    const int i = zoom_box_->findData(zoom_);
    if (i >= 0) zoom_box_->setCurrentIndex(i);
    draw();
}

void PreviewDialog::draw() {
    const int n = pages();
    where_->setText(QString("Page %1 of %2").arg(n ? page_ : 0).arg(n));
    first_->setEnabled(page_ > 1);
    previous_->setEnabled(page_ > 1);
    next_->setEnabled(page_ < n);
    last_->setEnabled(page_ < n);
    if (!n) {
        image_->setText("No pages");
        return;
    }
    // the report engine's own page player draws the page; the dialog only shows the picture
    const std::string png = dir_.filePath(QString("page%1-%2.png").arg(page_).arg(zoom_)).toStdString();
    const auto r =
        report::render_png((*request_.pages)[static_cast<std::size_t>(page_ - 1)], png, 96.0 * zoom_ / 100.0);
    QPixmap p;
    if (r.ok && p.load(QString::fromStdString(png)))
        image_->setPixmap(p);
    else
        image_->setText(QString::fromStdString("This page cannot be shown: " + r.error));
}

}  // namespace qal::desktop
