#include "platform/desktop/list_pager.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QTableView>

#include <algorithm>
#include <limits>

namespace qal::desktop {

ListPager::ListPager(QTableView* view) : QScrollBar(Qt::Vertical), view_(view) {
    setObjectName(QStringLiteral("ListPager"));
    setTracking(false);  // a drag asks once, where it ends
    hide();
    view->addScrollBarWidget(this, Qt::AlignTop);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        // while the slider is dragged the page waits for the release, which moves it once more
        if (action == QAbstractSlider::SliderMove && isSliderDown()) return;
        ask(sliderPosition());
    });
}

void ListPager::ask(int position) {
    if (position == value() && !isSliderDown()) return;
    if (moved) moved(position);
}

void ListPager::show_place(std::optional<framework::ListPlace> place, int page_rows) {
    const bool paged = place && place->total > page_rows;
    if (paged != showing_) {
        showing_ = paged;
        // the table's own bar scrolls only within the page: it gives way while this one shows
        view_->setVerticalScrollBarPolicy(paged ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        view_->verticalScrollBar()->setVisible(!paged);
        setVisible(paged);
    }
    if (!paged) return;
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    const QSignalBlocker quiet(this);
    setRange(0, static_cast<int>(std::min(kMost, place->total - page_rows)));
    setPageStep(page_rows);
    setSingleStep(1);
    setValue(static_cast<int>(std::min(kMost, place->before)));
}

}  // namespace qal::desktop
