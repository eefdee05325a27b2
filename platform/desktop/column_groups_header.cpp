#include "platform/desktop/column_groups_header.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

#include "platform/desktop/list_model.h"

namespace qal::desktop {

ColumnGroupsHeader::ColumnGroupsHeader(const framework::Control& list, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), list_(list) {
    setSectionsClickable(true);
    setHighlightSections(true);
    connect(this, &QHeaderView::sectionResized, this, [this] { place(); });
    connect(this, &QHeaderView::sectionCountChanged, this, [this] { place(); });
    connect(this, &QHeaderView::geometriesChanged, this, [this] { place(); });
    if (auto* view = qobject_cast<QTableView*>(parent))
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
}

std::vector<ColumnGroupsHeader::Run> ColumnGroupsHeader::runs() const {
    std::vector<Run> out;
    const auto& columns = list_.columns;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const std::string& group = columns[static_cast<std::size_t>(i)].group;
        if (group.empty()) continue;
        if (!out.empty() && out.back().group == group && out.back().last == i - 1)
            out.back().last = i;
        else
            out.push_back({group, i, i});
    }
    return out;
}

bool ColumnGroupsHeader::grouped(int logical) const {
    return logical >= 0 && static_cast<std::size_t>(logical) < list_.columns.size() &&
           !list_.columns[static_cast<std::size_t>(logical)].group.empty();
}

int ColumnGroupsHeader::band() const {
    return runs().empty() ? 0 : fontMetrics().height() + 6;
}

QSize ColumnGroupsHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(size.height() + band());
    return size;
}

void ColumnGroupsHeader::paintSection(QPainter* painter, const QRect& rect, int logical) const {
    // a grouped column's heading goes under its group's; the group's label draws the band
    QHeaderView::paintSection(painter, grouped(logical) ? rect.adjusted(0, band(), 0, 0) : rect, logical);
}

void ColumnGroupsHeader::place() {
    const auto shown = runs();
    while (headings_.size() > shown.size()) {
        delete headings_.back();
        headings_.pop_back();
    }
    while (headings_.size() < shown.size()) {
        auto* label = new QLabel(viewport());
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::StyledPanel);
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Button);
        headings_.push_back(label);
    }
    const int height = band();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& run = shown[i];
        int left = -1, right = -1;
        for (int s = run.first; s <= run.last && s < count(); ++s) {
            if (isSectionHidden(s)) continue;
            const int x = sectionViewportPosition(s);
            if (left < 0 || x < left) left = x;
            right = std::max(right, x + sectionSize(s));
        }
        auto* label = headings_[i];
        label->setText(heading_text(run.group));
        label->setToolTip(label->text());
        if (left < 0) {
            label->hide();
            continue;
        }
        label->setGeometry(left, 0, right - left, height);
        label->show();
    }
    if (height != placed_band_) {  // the list lays its header out again at the new height
        placed_band_ = height;
        updateGeometry();
    }
}

}  // namespace qal::desktop
