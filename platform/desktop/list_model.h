#pragma once
// A list control's rows as a Qt table model: cells, colours, icons, tags and tree levels come
// from the control's feed (the browse list's page, a queue, a tree); nothing is kept here.
#include <QtCore/QAbstractTableModel>

#include "platform/framework/control.h"

namespace qal::desktop {

class ListModel final : public QAbstractTableModel {
  public:
    explicit ListModel(framework::Control& list, QObject* parent = nullptr)
        : QAbstractTableModel(parent), c_(list) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The feed may have changed: every row again.
    void refresh();
    // A tree row's level (0 flat, negative when collapsed) and whether the next row lies under it.
    int level(int row) const;
    bool has_children(int row) const;

  private:
    framework::Control& c_;
};

// 0xBBGGRR as the framework keeps colours. A colour of 0 (or below) is none: the desktop's own
// is drawn, never black.
QColor colour_of(long bgr);

// A column heading as shown: headings have no access keys, so "&" stands as written ("&&" is one).
QString heading_text(const std::string& heading);

}  // namespace qal::desktop
