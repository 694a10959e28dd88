#pragma once

#include <QLabel>

class QMimeData;

namespace kav {

// One square of the circuit editor: a palette piece (dragged from), a board
// square (dragged from and dropped on) or the bin (dropped on). The square
// only reports the mouse and the drag; the window decides what they mean.
class CaseCircuit : public QLabel
{
    Q_OBJECT
public:
    enum class Genre { Palette, Plan, Poubelle };

    // The one MIME type of the editor's drags.
    static const QString kTypeMime;
    static QMimeData *donnees_glisser(Genre genre, int numero);

    CaseCircuit(Genre genre, int numero, QWidget *parent);

    Genre genre() const { return mGenre; }
    int numero() const { return mNumero; }

    void setFond(const QColor &couleur);
    QColor fond() const;

Q_SIGNALS:
    void pressee(kav::CaseCircuit *source);
    void entree(kav::CaseCircuit *cible);
    void sortie(kav::CaseCircuit *cible);
    void deposee(kav::CaseCircuit *cible);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool accepte(const QMimeData *donnees) const;

    Genre mGenre;
    int mNumero;
};

} // namespace kav
