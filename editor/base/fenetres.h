#pragma once

#include <QColor>
#include <QFont>

class QWidget;
class QLabel;
class QPushButton;

namespace kav {

// The look shared by the editor's windows.
namespace look {

const QColor gris(192, 192, 192);     // &H00C0C0C0
const QColor marine(0, 0, 128);       // &H00800000
const QColor bleu(0, 0, 255);         // &H00FF0000
const QColor magenta(192, 0, 192);    // &H00C000C0

QFont sansSerif(bool gras = true, double taille = 8.25);

// Light grey background and MS Sans Serif 8.25 bold.
void fenetre(QWidget *w);
// The light grey background alone, for windows that set their own font.
void fondGris(QWidget *w);
void couleurTexte(QWidget *w, const QColor &c);
// Centres a window on its screen, as the designed windows do when loaded.
void centre(QWidget *w);

// A label or button placed in twips.
QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, int g, int h, int l, int ht);
QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, int g, int h, int l, int ht);

} // namespace look

// The hourglass for as long as it lives, or until fin() when a question must
// be asked with the ordinary pointer.
class Sablier
{
public:
    Sablier();
    ~Sablier();
    Sablier(const Sablier &) = delete;
    Sablier &operator=(const Sablier &) = delete;
    void fin();

private:
    bool mActif = true;
};

} // namespace kav
