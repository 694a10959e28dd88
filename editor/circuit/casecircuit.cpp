/*
 * Each square is a plain-text label with a filled background that turns mouse presses and drags
 * into signals. Drag payloads carry the editor's own MIME type, and accepte() gates every drop
 * handler on it.
 */
#include "circuit/casecircuit.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace kav {

const QString CaseCircuit::kTypeMime = QStringLiteral("application/x-kavrilo-case");

QMimeData *CaseCircuit::donnees_glisser(Genre genre, int numero)
{
    auto *donnees = new QMimeData;
    // The payload names the origin and the number: palette piece 3 gives "chemin 3", board square
    // 12 gives "plan 12".
    const char *origine = genre == Genre::Palette ? "chemin " : "plan ";
    donnees->setData(kTypeMime, QByteArray(origine) + QByteArray::number(numero));
    return donnees;
}

CaseCircuit::CaseCircuit(Genre genre, int numero, QWidget *parent)
    : QLabel(parent)
    , mGenre(genre)
    , mNumero(numero)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    // Palette squares never receive drag events, so they can only be dragged from.
    setAcceptDrops(genre != Genre::Palette);
}

void CaseCircuit::setFond(const QColor &couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur);
    setPalette(p);
}

QColor CaseCircuit::fond() const
{
    return palette().color(QPalette::Window);
}

void CaseCircuit::mousePressEvent(QMouseEvent *event)
{
    // A left press on the bin goes to QLabel, as does a press with any other button.
    if (event->button() == Qt::LeftButton && mGenre != Genre::Poubelle) {
        event->accept();
        Q_EMIT pressee(this);
        return;
    }
    QLabel::mousePressEvent(event);
}

bool CaseCircuit::accepte(const QMimeData *donnees) const
{
    return mGenre != Genre::Palette && donnees && donnees->hasFormat(kTypeMime);
}

void CaseCircuit::dragEnterEvent(QDragEnterEvent *event)
{
    if (!accepte(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT entree(this);
}

// Each move is accepted again under the same test that the enter used.
void CaseCircuit::dragMoveEvent(QDragMoveEvent *event)
{
    if (accepte(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CaseCircuit::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    Q_EMIT sortie(this);
}

void CaseCircuit::dropEvent(QDropEvent *event)
{
    if (!accepte(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT deposee(this);
}

} // namespace kav
