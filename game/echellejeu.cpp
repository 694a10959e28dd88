#include "echellejeu.h"

#include "ui/application.h"

#include <QApplication>
#include <QProxyStyle>

#include <cmath>

namespace kav::EchelleJeu {

namespace {

// The largest designed window of the game, in twips: the question window
// (640 x 459 px), which holds the board panel (577 x 457), the title screen
// (632 x 456) and the win pictures (480 x 360) in both directions.
constexpr int kLargeurTwips = 9600;
constexpr int kHauteurTwips = 6885;
// The margin left around it, a fiftieth of the screen.
constexpr double kMarge = 0.98;
constexpr double kPas = 0.05;

std::optional<double> lit_facteur(QString texte)
{
    texte = texte.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double f = texte.toDouble(&ok);
    if (!ok || !std::isfinite(f) || f < kMinimum || f > kMaximum)
        return std::nullopt;
    return f;
}

// Qt's own parts (frames, scroll bars, message box icons, button margins)
// measured at the game's scale.
class StyleEchelle : public QProxyStyle
{
public:
    StyleEchelle(QStyle *base, double facteur)
        : QProxyStyle(base)
        , mFacteur(facteur)
    {
    }

    int pixelMetric(PixelMetric metrique, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        const int valeur = QProxyStyle::pixelMetric(metrique, option, widget);
        return valeur > 0 ? qRound(valeur * mFacteur) : valeur;
    }

private:
    double mFacteur;
};

} // namespace

double pour_ecran(const QSize &ecran)
{
    if (ecran.isEmpty())
        return 1.0;
    const double parLargeur = ecran.width() * kMarge * 15.0 / kLargeurTwips;
    const double parHauteur = ecran.height() * kMarge * 15.0 / kHauteurTwips;
    // Whole steps, with a hair of slack so that 2.0 computed as 1.9999 stays 2.
    const double pas = std::floor(std::min(parLargeur, parHauteur) / kPas + 1e-9) * kPas;
    return std::max(1.0, pas);
}

std::optional<double> demandee(const QStringList &arguments, const QString &variable)
{
    const QString option = QStringLiteral("--echelle");
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == option && i + 1 < arguments.size())
            return lit_facteur(arguments.at(i + 1));
        if (a.startsWith(option + QLatin1Char('=')))
            return lit_facteur(a.mid(option.size() + 1));
    }
    if (!variable.isEmpty())
        return lit_facteur(variable);
    return std::nullopt;
}

double choisit(const QSize &ecran, const QStringList &arguments, const QString &variable)
{
    return demandee(arguments, variable).value_or(pour_ecran(ecran));
}

void applique(QApplication &application, double facteur)
{
    fixe_echelle(facteur);
    if (facteur == 1.0)
        return;
    QFont f = QApplication::font();
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * facteur);
    else if (f.pixelSize() > 0)
        f.setPixelSize(qRound(f.pixelSize() * facteur));
    QApplication::setFont(f);
    application.setStyle(new StyleEchelle(nullptr, facteur));
}

} // namespace kav::EchelleJeu
