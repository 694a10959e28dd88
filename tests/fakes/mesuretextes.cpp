#include "mesuretextes.h"

#include "core/langueinterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace kav::essai {

namespace {

// Whether a layout, or one nested in it, places w.
bool place_par(const QLayout *layout, const QWidget *w)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || place_par(item->layout(), w))
            return true;
    }
    return false;
}

bool dans_une_mise_en_page(const QWidget *w)
{
    return w->parentWidget() && place_par(w->parentWidget()->layout(), w);
}

// A button's text as shown: "&Ouvrir" shows "Ouvrir", "&&" one "&".
QString sans_raccourci(QString texte)
{
    texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texte.remove(QLatin1Char('&'));
    texte.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return texte;
}

int vers_le_haut(qreal pixels)
{
    // A hair of slack: 80.0000001 pixels of text fit in 80.
    return int(std::ceil(pixels - 0.01));
}

// How far the ink of a text that does not wrap, laid out in `largeur`
// pixels with that alignment the way Qt draws it (each line placed by its
// advance), reaches past either side: negative or 0 when it fits. The
// bearings count: a last "e" cut in half shows, a full stop's empty side
// does not.
qreal debord(const QFont &police, const QString &texte, int largeur, Qt::Alignment alignement)
{
    const QFontMetricsF fm(police);
    qreal pire = -1e9;
    for (const QString &ligne : texte.split(QLatin1Char('\n'))) {
        if (ligne.isEmpty())
            continue;
        const qreal avance = fm.horizontalAdvance(ligne);
        qreal x = 0;
        if (alignement & Qt::AlignRight)
            x = largeur - avance;
        else if (alignement & Qt::AlignHCenter)
            x = (largeur - avance) / 2;
        // The ink begins after the first letter's left bearing and ends
        // before the last one's right bearing (negative when it overhangs).
        const qreal gauche = x + fm.leftBearing(ligne.front());
        const qreal droite = x + avance - fm.rightBearing(ligne.back());
        pire = std::max({pire, -gauche, droite - largeur});
    }
    return pire;
}

// The pixels a text that does not wrap needs, against `largeur`, so that a
// report reads "needs 135, has 125". The glyph boxes Qt gives are whole
// pixels, so ink that passes the edge by a pixel or less is a faint column
// of a letter's edge, not a cut letter: that much is let through.
int besoin_en_largeur(const QFont &police, const QString &texte, int largeur, Qt::Alignment alignement)
{
    const qreal d = debord(police, texte, largeur, alignement);
    return d > 1.0 ? largeur + vers_le_haut(d) : std::min(largeur, largeur + vers_le_haut(d));
}

// The height of a plain text wrapped at word boundaries in `largeur`, from
// the top of its first line to the bottom of the last one's letters; a word
// wider than the room gives its width in `plusLarge`.
int hauteur_enveloppee(const QFont &police, const QString &texte, int largeur, int *plusLarge)
{
    const QFontMetricsF fm(police);
    int lignes = 0;
    qreal large = 0;
    for (const QString &paragraphe : texte.split(QLatin1Char('\n'))) {
        QTextLayout mise(paragraphe, police);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        mise.setTextOption(option);
        mise.beginLayout();
        for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) {
            l.setLineWidth(largeur);
            large = std::max(large, l.naturalTextWidth());
            ++lignes;
        }
        mise.endLayout();
    }
    *plusLarge = vers_le_haut(large);
    return lignes == 0 ? 0 : vers_le_haut((lignes - 1) * fm.lineSpacing() + fm.ascent() + fm.descent());
}

struct Mesure
{
    bool mesuree = false;
    int besoin = 0;
    int place = 0;
    QString texte;
};

Mesure mesure_etiquette(const QLabel *l)
{
    Mesure m;
    if (l->text().trimmed().isEmpty() || !l->pixmap().isNull() || l->movie())
        return m;
    QRect place = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int retrait = l->indent();
    if (retrait < 0)
        retrait = l->frameWidth() > 0 ? QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    if (l->alignment() & (Qt::AlignLeft | Qt::AlignRight))
        place.setWidth(place.width() - retrait);
    const bool riche = l->textFormat() == Qt::RichText
                       || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    m.mesuree = true;
    if (riche) {
        QTextDocument document;
        document.setDefaultFont(l->font());
        document.setDocumentMargin(0);
        document.setHtml(l->text());
        m.texte = document.toPlainText();
        if (l->wordWrap()) {
            document.setTextWidth(place.width());
            m.besoin = vers_le_haut(document.size().height());
            m.place = place.height();
            // A single word wider than the label is cut whatever the height.
            if (vers_le_haut(document.idealWidth()) > place.width()) {
                m.besoin = vers_le_haut(document.idealWidth());
                m.place = place.width();
            }
        } else {
            m.besoin = vers_le_haut(document.idealWidth());
            m.place = place.width();
        }
        return m;
    }
    m.texte = l->buddy() ? sans_raccourci(l->text()) : l->text();
    if (l->wordWrap()) {
        int plusLarge = 0;
        m.besoin = hauteur_enveloppee(l->font(), m.texte, place.width(), &plusLarge);
        m.place = place.height();
        if (plusLarge > place.width()) {
            m.besoin = plusLarge;
            m.place = place.width();
        }
    } else {
        m.besoin = besoin_en_largeur(l->font(), m.texte, place.width(), l->alignment());
        m.place = place.width();
    }
    return m;
}

Mesure mesure_bouton(const QAbstractButton *b)
{
    Mesure m;
    const QString texte = sans_raccourci(b->text());
    if (texte.trimmed().isEmpty())
        return m;
    if (const auto *outil = qobject_cast<const QToolButton *>(b)) {
        if (outil->toolButtonStyle() == Qt::ToolButtonIconOnly && !outil->icon().isNull())
            return m;
    }
    QStyleOptionButton option;
    option.initFrom(b);
    option.rect = b->rect();
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(b))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(b))
        element = QStyle::SE_RadioButtonContents;
    else if (const auto *poussoir = qobject_cast<const QPushButton *>(b)) {
        if (poussoir->isDefault() || poussoir->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (poussoir->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    QRect place = b->style()->subElementRect(element, &option, b);
    if (qobject_cast<const QToolButton *>(b))
        place = b->rect().adjusted(3, 3, -3, -3);
    if (!b->icon().isNull())
        place.setWidth(place.width() - b->iconSize().width() - 4);
    // Push buttons centre their text, check boxes and radio buttons set it
    // after their indicator.
    const Qt::Alignment alignement = qobject_cast<const QPushButton *>(b) || qobject_cast<const QToolButton *>(b)
                                         ? Qt::AlignHCenter
                                         : Qt::AlignLeft;
    m.mesuree = true;
    m.texte = texte;
    m.besoin = besoin_en_largeur(b->font(), texte, place.width(), alignement);
    m.place = place.width();
    return m;
}

Mesure mesure_groupe(const QGroupBox *g)
{
    Mesure m;
    if (g->title().trimmed().isEmpty())
        return m;
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.rect = g->rect();
    option.text = g->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.textAlignment = g->alignment();
    // The style places the title where it begins: it fits when its letters
    // end inside the box.
    const QRect titre = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    m.mesuree = true;
    m.texte = sans_raccourci(g->title());
    m.place = g->width() - titre.left();
    m.besoin = besoin_en_largeur(g->font(), m.texte, m.place, Qt::AlignLeft);
    return m;
}

template<typename Action>
void pour_chaque_texte(QWidget *fenetre, Action action)
{
    for (QWidget *w : fenetre->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(fenetre) && dans_une_mise_en_page(w))
            continue;
        Mesure m;
        if (const auto *l = qobject_cast<const QLabel *>(w))
            m = mesure_etiquette(l);
        else if (const auto *g = qobject_cast<const QGroupBox *>(w))
            m = mesure_groupe(g);
        else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            m = mesure_bouton(b);
        if (m.mesuree)
            action(w, m);
    }
}

std::vector<std::unique_ptr<QTranslator>> &traducteurs()
{
    static std::vector<std::unique_ptr<QTranslator>> liste;
    return liste;
}

} // namespace

QString TexteTropLong::decrit() const
{
    return QStringLiteral("%1 / %2 : « %3 » demande %4 px, n'en a que %5")
        .arg(fenetre, controle, texte)
        .arg(besoin)
        .arg(place);
}

QList<TexteTropLong> textes_trop_longs(QWidget *fenetre, const QString &nom)
{
    QList<TexteTropLong> trop;
    pour_chaque_texte(fenetre, [&](QWidget *w, const Mesure &m) {
        if (m.besoin <= m.place)
            return;
        QString controle = w->objectName();
        if (controle.isEmpty())
            controle = QString::fromLatin1(w->metaObject()->className());
        trop.append({nom, controle, m.texte, m.besoin, m.place});
    });
    return trop;
}

int textes_mesures(QWidget *fenetre)
{
    int n = 0;
    pour_chaque_texte(fenetre, [&](QWidget *, const Mesure &) { ++n; });
    return n;
}

QStringList fenetres_declarees(const QString &dossier)
{
    static const QRegularExpression declaration(
        QStringLiteral("class\\s+(\\w+)\\s*:\\s*public\\s+(?:QDialog|QWidget|QMainWindow)\\b"));
    QStringList classes;
    QDirIterator it(dossier, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString texte = QString::fromUtf8(f.readAll());
        for (auto m = declaration.globalMatch(texte); m.hasNext();)
            classes << m.next().captured(1);
    }
    classes.sort();
    return classes;
}

QString classe_de(const QWidget *fenetre)
{
    return QString::fromLatin1(fenetre->metaObject()->className()).section(QStringLiteral("::"), -1);
}

QStringList installe_traductions_anglaises(const QString &dossierConstruction)
{
    retire_traductions();
    QStringList fichiers;
    const auto cherche = [&](const QString &racine) {
        QDirIterator it(racine, {QStringLiteral("*.qm")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            const QString base = QFileInfo(chemin).completeBaseName();
            if (base == QLatin1String("en") || base.endsWith(QLatin1String("_en")))
                fichiers << chemin;
        }
    };
    cherche(QStringLiteral(":/"));
    if (!dossierConstruction.isEmpty())
        cherche(dossierConstruction);
    QStringList charges;
    for (const QString &chemin : std::as_const(fichiers)) {
        auto traducteur = std::make_unique<QTranslator>();
        if (traducteur->load(chemin) && QCoreApplication::installTranslator(traducteur.get())) {
            charges << chemin;
            traducteurs().push_back(std::move(traducteur));
        }
    }
    fixe_langue_interface(QStringLiteral("en"));
    return charges;
}

void retire_traductions()
{
    for (const auto &t : traducteurs())
        QCoreApplication::removeTranslator(t.get());
    traducteurs().clear();
    fixe_langue_interface(QStringLiteral("fr"));
}

bool prepare_ecran_de_classe(const QByteArray &ratio)
{
    static QTemporaryFile config(QDir::tempPath() + QStringLiteral("/kav_ecran_XXXXXX.json"));
    if (!config.open())
        return false;
    config.write("{\"screens\":[{\"name\":\"classe\",\"x\":0,\"y\":0,\"width\":1920,\"height\":1080,"
                 "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":"
                 + ratio + "}]}");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    if (!qEnvironmentVariableIsEmpty("KAV_LANGUE"))
        fixe_langue_interface(qEnvironmentVariable("KAV_LANGUE"));
    return true;
}

} // namespace kav::essai
