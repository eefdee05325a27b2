#pragma once
// A list's header with the headings of its column groups over their columns ("Regular" over
// "Hours" and "Rate"): a band above the column headings holds one heading per run of columns of
// the same group, as wide as the run; a column of no group takes both rows. Without groups it is
// Qt's own header.
#include <QtWidgets/QHeaderView>

#include <vector>

#include "platform/framework/control.h"

class QLabel;

namespace qal::desktop {

class ColumnGroupsHeader final : public QHeaderView {
  public:
    ColumnGroupsHeader(const framework::Control& list, QWidget* parent);
    // The group headings over the columns as the list's columns name them now.
    void place();
    // One run of neighbouring columns of a group (0-based, first to last).
    struct Run {
        std::string group;
        int first = 0;
        int last = 0;
    };
    std::vector<Run> runs() const;

    QSize sizeHint() const override;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override;

  private:
    bool grouped(int logical) const;
    int band() const;  // the height of the groups' row, 0 when there are none

    const framework::Control& list_;
    std::vector<QLabel*> headings_;
    int placed_band_ = 0;
};

}  // namespace qal::desktop
