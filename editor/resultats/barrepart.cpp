/*
 * Paints a table cell's share as a framed bar, filled in proportion to the share and coloured by
 * threshold, with the percentage right-aligned in a strip kept free to its right. A minimum cell
 * size keeps the bar readable.
 */
#include "resultats/barrepart.h"

#include "core/tableauresultats.h"
#include "ui/application.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace kav {

QColor BarrePart::couleur(double part)
{
    // Three bands: below 0.5, from 0.5 up to but not including 0.75, and 0.75 or more. For
    // example, 0.5 and 0.74 both take the middle colour, and 0.75 takes the last.
    if (part < 0.5)
        return QColor(200, 40, 40);
    if (part < 0.75)
        return QColor(230, 150, 20);
    return QColor(40, 150, 60);
}

void BarrePart::paint(QPainter *peintre, const QStyleOptionViewItem &option,
                      const QModelIndex &index) const
{
    // The cell's background (selected or not), without its text: the
    // percentage is drawn beside the bar.
    QStyleOptionViewItem fond = option;
    initStyleOption(&fond, index);
    fond.text.clear();
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &fond, peintre, option.widget);

    // The clamp keeps the fill inside the frame. A cell with no UserRole value reads as 0 and
    // shows an empty bar.
    const double part = std::clamp(index.data(Qt::UserRole).toDouble(), 0.0, 1.0);
    const int marge = px(45);
    const QRect cadre = option.rect.adjusted(marge, marge, -marge, -marge);
    const QString texte = texte_part(part);
    // The width is taken from the widest text, "100 %", and not from the value shown, so every
    // row's bar ends at the same place.
    const int largeurTexte = option.fontMetrics.horizontalAdvance(QStringLiteral("100 %")) + marge;
    // A cell narrower than the text strip gets a bar of width 0, never a negative one.
    const QRect barre(cadre.left(), cadre.top(), std::max(0, cadre.width() - largeurTexte), cadre.height());

    peintre->save();
    peintre->setPen(QPen(QColor(90, 90, 90), 1));
    peintre->setBrush(Qt::white);
    // With a 1-pixel pen, drawRect covers one pixel more than the rectangle, so it is shrunk to
    // keep the outline inside the bar.
    peintre->drawRect(barre.adjusted(0, 0, -1, -1));
    QRect plein = barre.adjusted(1, 1, -1, -1);
    // For example, an inner width of 200 and a share of 0.333 give qRound(66.6) = 67 filled
    // pixels.
    plein.setWidth(qRound(plein.width() * part));
    peintre->fillRect(plein, couleur(part));
    peintre->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                          : option.palette.text().color());
    peintre->drawText(QRect(barre.right() + marge, cadre.top(), largeurTexte, cadre.height()),
                      Qt::AlignRight | Qt::AlignVCenter, texte);
    peintre->restore();
}

QSize BarrePart::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    // A floor on each side, so a small font cannot shrink the bar's cell below it.
    return QSize(std::max(base.width(), px(2400)), std::max(base.height(), px(300)));
}

} // namespace kav
