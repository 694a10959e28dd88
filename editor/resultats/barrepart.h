#pragma once

#include <QStyledItemDelegate>

namespace kav {

// Draws a share (the cell's Qt::UserRole value, 0 to 1) as a horizontal
// bar with its percentage, sized from the editor's scale: red when few of
// the class answered right at the first click, green when most did.
class BarrePart : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *peintre, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The bar's colour for a share.
    static QColor couleur(double part);
};

} // namespace kav
