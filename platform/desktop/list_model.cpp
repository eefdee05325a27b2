#include "platform/desktop/list_model.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>

#include <cstdlib>

#include "platform/framework/image_resource.h"

namespace qal::desktop {

QString heading_text(const std::string& heading) {
    QString text = QString::fromStdString(heading);
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text;
}

QColor colour_of(long bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

int ListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !c_.feed) return 0;
    return c_.feed->row_count();
}

int ListModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return c_.columns.empty() ? 1 : static_cast<int>(c_.columns.size());
}

int ListModel::level(int row) const {
    return c_.feed ? c_.feed->level(row + 1) : 0;
}

bool ListModel::has_children(int row) const {
    const int here = std::abs(level(row));
    if (level(row) < 0) return true;
    return row + 1 < rowCount() && std::abs(level(row + 1)) > here;
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !c_.feed || index.row() >= c_.feed->row_count()) return {};
    const int row = index.row() + 1, column = index.column() + 1;
    const auto look = c_.feed->look(row, column);
    switch (role) {
        case Qt::ToolTipRole:  // a value its column cuts, whole
        case Qt::DisplayRole: {
            QString text = QString::fromStdString(c_.feed->cell(row, column)).trimmed();
            // an unheaded icon column's number is its picture's (a tag box, an attachment), not
            // a text
            bool number = false;
            (void)text.toLongLong(&number);
            if (number && look.icon > 0 && static_cast<std::size_t>(column) <= c_.columns.size() &&
                c_.columns[static_cast<std::size_t>(column - 1)].icon &&
                c_.columns[static_cast<std::size_t>(column - 1)].heading.empty())
                return QString();
            const int lv = level(index.row());
            if (column == 1 && lv != 0) {
                const QString mark =
                    lv < 0 ? QStringLiteral("\u25B8 ")
                           : (has_children(index.row()) ? QStringLiteral("\u25BE ") : QStringLiteral("  "));
                text = QString(2 * (std::abs(lv) - 1), QChar(' ')) + mark + text;
            }
            return text;
        }
        case Qt::TextAlignmentRole: {
            if (static_cast<std::size_t>(column) > c_.columns.size()) return {};
            const auto a = c_.columns[static_cast<std::size_t>(column - 1)].align;
            if (a == framework::Align::Right || a == framework::Align::Decimal)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            if (a == framework::Align::Center)
                return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        }
        case Qt::ForegroundRole:
            if (look.fg > 0) return QBrush(colour_of(look.fg));
            if (look.style > 0 && static_cast<std::size_t>(look.style) <= c_.styles.size() &&
                c_.styles[static_cast<std::size_t>(look.style - 1)].fg > 0)
                return QBrush(colour_of(c_.styles[static_cast<std::size_t>(look.style - 1)].fg));
            return {};
        case Qt::BackgroundRole:
            if (look.bg > 0) return QBrush(colour_of(look.bg));
            if (c_.feed->marked(row)) return QBrush(QColor(255, 244, 170));  // tagged rows stand out
            return {};
        case Qt::FontRole:
            if (c_.feed->marked(row)) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::DecorationRole:
            if (look.icon > 0)
                if (const auto image = framework::cell_icon(c_, row, column))
                    return QIcon(QString::fromStdString(image->path));
            return {};
        default:
            return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};  // the tip: the heading whole
    if (static_cast<std::size_t>(section) >= c_.columns.size()) return QString();
    const auto& col = c_.columns[static_cast<std::size_t>(section)];
    return heading_text(col.heading);
}

void ListModel::refresh() {
    beginResetModel();
    endResetModel();
}

}  // namespace qal::desktop
