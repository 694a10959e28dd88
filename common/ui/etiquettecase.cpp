#include "etiquettecase.h"

#include "application.h"

#include <QFontMetrics>

#include <cmath>

namespace kav {

namespace {

QFont arial(double pointsAffiches)
{
    // Every attribute set, so that a label inside a bold window does not
    // inherit the bold its text was not measured with.
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pointsAffiches);
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    f.setStretch(QFont::Unstretched);
    return f;
}

// The longest run of whole words from the start of `mots` that fits; at
// least one word, which may itself be too wide.
int mots_qui_tiennent(const QStringList &mots, const QFontMetrics &mesure, int largeur)
{
    QString ligne;
    int n = 0;
    for (const QString &mot : mots) {
        const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
        if (n > 0 && mesure.horizontalAdvance(essai) > largeur)
            break;
        ligne = essai;
        ++n;
    }
    return n;
}

} // namespace

MiseEnPageEtiquette mise_en_page_etiquette(const QString &titre, int largeur)
{
    MiseEnPageEtiquette m;
    const QString texte = titre.simplified();
    const double grande = points(kTailleEtiquette);
    const double petite = points(kTailleEtiquetteMinimum);
    // One line, the font shrinking by quarter points.
    for (double taille = grande; taille >= petite - 1e-9; taille -= points(0.25)) {
        m.police = arial(std::max(taille, petite));
        if (QFontMetrics(m.police).horizontalAdvance(texte) <= largeur) {
            m.lignes = QStringList{texte};
            return m;
        }
    }
    m.police = arial(petite);
    const QFontMetrics mesure(m.police);
    const QStringList mots = texte.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int premiers = mots_qui_tiennent(mots, mesure, largeur);
    QString premiere = mots.mid(0, premiers).join(QLatin1Char(' '));
    QString seconde = mots.mid(premiers).join(QLatin1Char(' '));
    if (mesure.horizontalAdvance(premiere) > largeur) {
        // One word wider than the label: it is cut across the two lines.
        int n = premiere.size();
        while (n > 1 && mesure.horizontalAdvance(premiere.left(n)) > largeur)
            --n;
        seconde = (premiere.mid(n) + QLatin1Char(' ') + seconde).trimmed();
        premiere = premiere.left(n);
    }
    if (mesure.horizontalAdvance(seconde) > largeur) {
        seconde = mesure.elidedText(seconde, Qt::ElideRight, largeur);
        m.coupe = true;
    }
    m.lignes = QStringList{premiere};
    if (!seconde.isEmpty())
        m.lignes << seconde;
    return m;
}

QString titre_sur_plateau(const QString &titre)
{
    const double avant = echelle();
    fixe_echelle(1.0);
    const QString texte = mise_en_page_etiquette(titre, px(kLargeurEtiquetteTwips)).texte();
    fixe_echelle(avant);
    return texte;
}

} // namespace kav
