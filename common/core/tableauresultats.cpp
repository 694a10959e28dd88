#include "tableauresultats.h"

#include "langueinterface.h"

#include "dossiers.h"
#include "journalresultats.h"
#include "fichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QMap>
#include <QThread>
#include <QVarLengthArray>

#include <memory>
#include <unordered_map>

#include <algorithm>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(TableauResultats)
};

} // namespace

namespace {

// Reads record files: the fields of each line of a CSV text with ';' between
// fields, quoted fields holding ';', line breaks and doubled quotes, then
// each line's values. The whole text is decoded once and the fields are
// looked at in place; a text met before (a theme, a title, a question, a
// wrong answer: each comes back thousands of times in a year) is given back
// as the same shared string.
class LecteurJournal
{
public:
    void lit(const QByteArray &octets, QList<LigneResultat> &resultat)
    {
        QString texte = QString::fromUtf8(octets);
        QStringView vue(texte);
        if (vue.startsWith(QChar(0xFEFF)))
            vue = vue.mid(1);
        // Column of each name; the order written today unless a header
        // says otherwise.
        for (int i = 0; i < kColonnes; ++i)
            mPlace[i] = i;
        mResultat = &resultat;
        decoupe(vue);
    }

private:
    static constexpr int kColonnes = 13;

    // The fields of one line, in place, or in mCopies when quotes made them
    // differ from the text.
    QList<QStringView> mChamps;
    QStringList mCopies;
    int mPlace[kColonnes];
    const QStringList mNoms = JournalResultats::colonnes();
    QList<LigneResultat> *mResultat = nullptr;
    struct HacheVue
    {
        size_t operator()(QStringView v) const noexcept { return qHash(v); }
    };
    // Texts as read, with what they give; each key looks into a copy of the
    // field kept in mCles.
    std::unordered_map<QStringView, QString, HacheVue> mTextes;

    // Cuts the text as a spreadsheet would: a quote opens a quoted field
    // only where the field is still empty, and after the closing quote the
    // field goes on unquoted. A last line without its end, or cut inside a
    // quoted field, is kept as far as it goes; the checks decide whether it
    // is whole.
    void decoupe(QStringView texte)
    {
        const QChar *const d = texte.data();
        const qsizetype n = texte.size();
        mChamps.clear();
        mCopies.clear();
        qsizetype debutChamp = 0; // the field's first character, while in place
        bool copie = false;       // the field is built in `tampon`
        QString tampon;
        bool entreGuillemets = false;
        bool ligneCommencee = false;
        const auto vide = [&](qsizetype i) { return copie ? tampon.isEmpty() : i == debutChamp; };
        const auto finChamp = [&](qsizetype i) {
            if (copie) {
                mCopies.append(tampon);
                mChamps.append(QStringView(mCopies.last()));
                tampon.clear();
                copie = false;
            } else {
                mChamps.append(QStringView(d + debutChamp, i - debutChamp));
            }
        };
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = d[i].unicode();
            if (entreGuillemets) {
                if (c == u'"') {
                    if (i + 1 < n && d[i + 1].unicode() == u'"') {
                        tampon += QChar(c);
                        ++i;
                    } else {
                        entreGuillemets = false;
                    }
                } else {
                    tampon += QChar(c);
                }
                continue;
            }
            if (c == u'"' && vide(i)) {
                entreGuillemets = true;
                ligneCommencee = true;
                copie = true;
            } else if (c == u';') {
                finChamp(i);
                debutChamp = i + 1;
                ligneCommencee = true;
            } else if (c == u'\r' || c == u'\n') {
                if (ligneCommencee || !vide(i)) {
                    finChamp(i);
                    ligne();
                }
                mChamps.clear();
                mCopies.clear();
                tampon.clear();
                copie = false;
                debutChamp = i + 1;
                ligneCommencee = false;
            } else {
                if (copie)
                    tampon += QChar(c);
                ligneCommencee = true;
            }
        }
        if (ligneCommencee || !vide(n)) {
            finChamp(n);
            ligne();
        }
    }

    // The text a field gives, shared with every other line that held it.
    const QString &partage(QStringView champ)
    {
        const auto trouve = mTextes.find(champ);
        if (trouve != mTextes.end())
            return trouve->second;
        // The key looks into a copy of the field kept in mCles, whose
        // characters stay where they are as the list grows.
        mCles.append(champ.toString());
        return mTextes.emplace(QStringView(mCles.last()), texte_de_champ_csv(mCles.last())).first->second;
    }
    QStringList mCles;

    static bool entier(QStringView texte, int minimum, int maximum, int *valeur)
    {
        bool ok = false;
        const int v = texte.trimmed().toInt(&ok);
        if (!ok || v < minimum || v > maximum)
            return false;
        *valeur = v;
        return true;
    }

    // "yyyy-MM-dd HH:mm:ss" read as QDateTime::fromString reads it: the
    // usual form is taken apart here (the parser of that function costs ten
    // times the rest of the line), anything else goes to it.
    static QDateTime date_heure(QStringView texte)
    {
        const auto chiffres = [&texte](int debut, int n, int *valeur) {
            int v = 0;
            for (int i = debut; i < debut + n; ++i) {
                const char16_t c = texte.at(i).unicode();
                if (c < u'0' || c > u'9')
                    return false;
                v = v * 10 + (c - u'0');
            }
            *valeur = v;
            return true;
        };
        int a = 0, mo = 0, j = 0, h = 0, mi = 0, s = 0;
        if (texte.size() == 19 && texte.at(4) == QLatin1Char('-') && texte.at(7) == QLatin1Char('-')
            && texte.at(10) == QLatin1Char(' ') && texte.at(13) == QLatin1Char(':')
            && texte.at(16) == QLatin1Char(':') && chiffres(0, 4, &a) && chiffres(5, 2, &mo)
            && chiffres(8, 2, &j) && chiffres(11, 2, &h) && chiffres(14, 2, &mi) && chiffres(17, 2, &s)
            && a >= 1000) {
            const QDate date(a, mo, j);
            const QTime heure(h, mi, s);
            // The night's hours, when clocks change, are left to the full
            // parser, and so is an hour that a change skips.
            if (date.isValid() && heure.isValid() && h >= 4) {
                QDateTime quand(date, heure);
                if (quand.isValid() && quand.date() == date && quand.time() == heure)
                    return quand;
            }
        }
        return QDateTime::fromString(texte.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    void ligne()
    {
        const QList<QStringView> &champs = mChamps;
        const QStringList &noms = mNoms;
        for (QStringView champ : champs) {
            if (champ == noms.first()) {
                for (int i = 0; i < kColonnes; ++i)
                    mPlace[i] = int(champs.indexOf(noms.at(i)));
                return;
            }
        }
        const auto valeur = [&](int colonne) {
            const int p = mPlace[colonne];
            return p >= 0 && p < champs.size() ? champs.at(p) : QStringView();
        };
        // The columns every line must have.
        if (mPlace[0] < 0 || mPlace[2] < 0 || mPlace[4] < 0 || mPlace[8] < 0)
            return;
        if (champs.size() <= std::max({mPlace[0], mPlace[2], mPlace[4], mPlace[8]}))
            return;
        LigneResultat l;
        l.quand = date_heure(valeur(0).trimmed());
        if (!l.quand.isValid())
            return;
        if (!entier(valeur(2), 1, 999, &l.questionnaire) || !entier(valeur(4), 1, 999, &l.question))
            return;
        if (!oui_non(valeur(8), &l.juste))
            return;
        l.theme = partage(valeur(1));
        l.titre = partage(valeur(3));
        l.texte = partage(valeur(5));
        l.joueur = valeur(6).trimmed().compare(QLatin1String("bleu"), Qt::CaseInsensitive) == 0 ? 2 : 1;
        if (!entier(valeur(7), 1, 3, &l.mise))
            l.mise = 1;
        if (!entier(valeur(9), 0, 99, &l.clicsFaux))
            l.clicsFaux = 0;
        l.secondes = secondes(valeur(10));
        l.aide = valeur(11).trimmed().compare(QLatin1String("oui"), Qt::CaseInsensitive) == 0;
        l.reponseFausse = partage(valeur(12));
        mResultat->append(std::move(l));
    }

    // "oui" or "non" whatever the letters' case, as toLower() sees it.
    static bool oui_non(QStringView champ, bool *oui)
    {
        const QStringView t = champ.trimmed();
        char minuscules[3];
        bool ascii = true;
        for (qsizetype i = 0; i < t.size() && ascii; ++i) {
            const char16_t c = t.at(i).unicode();
            ascii = c < 0x80;
            if (i < 3)
                minuscules[i] = char(c >= u'A' && c <= u'Z' ? c + 32 : c);
        }
        if (!ascii) {
            // Letters outside ASCII whose small form is not one letter.
            const QString juste = t.toString().toLower();
            if (juste != QLatin1String("oui") && juste != QLatin1String("non"))
                return false;
            *oui = juste == QLatin1String("oui");
            return true;
        }
        if (t.size() != 3)
            return false;
        const QLatin1String lu(minuscules, 3);
        if (lu != QLatin1String("oui") && lu != QLatin1String("non"))
            return false;
        *oui = lu == QLatin1String("oui");
        return true;
    }

    // Seconds with a decimal comma or point; negative when none.
    static double secondes(QStringView champ)
    {
        QVarLengthArray<QChar, 32> point(champ.begin(), champ.end());
        for (QChar &c : point)
            if (c == QLatin1Char(','))
                c = QLatin1Char('.');
        bool ok = false;
        const double s = QStringView(point.constData(), point.size()).trimmed().toDouble(&ok);
        return ok && s >= 0 && s < 1e7 ? s : -1;
    }
};

// A text on one line, cut to a width with "…".
QString sur_une_ligne(QString texte, int largeur)
{
    texte = texte.simplified();
    if (texte.size() > largeur)
        texte = texte.left(largeur - 1) + QChar(0x2026);
    return texte;
}

} // namespace

QList<LigneResultat> lit_journal(const QByteArray &octets)
{
    QList<LigneResultat> resultat;
    LecteurJournal lecteur;
    lecteur.lit(octets, resultat);
    return resultat;
}

QList<LigneResultat> lit_journaux(const QString &dossier)
{
    QList<LigneResultat> lignes;
    if (dossier.isEmpty())
        return lignes;
    QStringList fichiers = fichiers_du_dossier(dossier, QStringLiteral("*.csv"));
    fichiers.sort();
    const QDir base(resoudre_chemin(dossier));
    // A school year is tens of files: two threads read them, each into its
    // own lists, and the lists are joined in the files' order. A request to
    // stop the calling thread (a window closed while it reads) ends both.
    QThread *appelant = QThread::currentThread();
    QList<QList<LigneResultat>> parts(fichiers.size());
    const auto lit = [&](qsizetype premier, qsizetype fin) {
        LecteurJournal lecteur;
        for (qsizetype i = premier; i < fin && !appelant->isInterruptionRequested(); ++i) {
            QFile f(base.filePath(fichiers.at(i)));
            if (f.open(QIODevice::ReadOnly))
                lecteur.lit(f.read(kOctetsJournal), parts[i]);
        }
    };
    const qsizetype n = fichiers.size();
    if (n >= 4 && QThread::idealThreadCount() > 1) {
        // The second thread takes the last files, as many as make half the
        // bytes, so that both finish together.
        qint64 total = 0;
        QList<qint64> tailles;
        for (const QString &nom : std::as_const(fichiers)) {
            tailles << std::min(QFileInfo(base.filePath(nom)).size(), kOctetsJournal);
            total += tailles.last();
        }
        qsizetype moitie = 0;
        for (qint64 cumul = 0; moitie < n && cumul + tailles.at(moitie) / 2 < total / 2; ++moitie)
            cumul += tailles.at(moitie);
        std::unique_ptr<QThread> fil(QThread::create(lit, moitie, n));
        fil->start();
        lit(0, moitie);
        fil->wait();
    } else {
        lit(0, n);
    }
    qsizetype total = 0;
    for (const QList<LigneResultat> &p : std::as_const(parts))
        total += p.size();
    lignes.reserve(total);
    for (QList<LigneResultat> &p : parts)
        lignes.append(std::move(p));
    return lignes;
}

QDate debut_periode(PeriodeResultats periode, const QDate &aujourdhui)
{
    switch (periode) {
    case PeriodeResultats::Semaine:
        return aujourdhui.addDays(1 - aujourdhui.dayOfWeek());
    case PeriodeResultats::Mois:
        return QDate(aujourdhui.year(), aujourdhui.month(), 1);
    case PeriodeResultats::Tout:
        break;
    }
    return QDate();
}

QList<LigneTableau> tableau_resultats(const QList<LigneResultat> &lignes, const QString &theme,
                                      int questionnaire, PeriodeResultats periode,
                                      const QDate &aujourdhui)
{
    const QDate debut = debut_periode(periode, aujourdhui);
    struct Cumul
    {
        LigneTableau ligne;
        QDateTime derniere;
        double somme = 0;
        int chronometrees = 0;
        QHash<QString, int> fausses;
        QStringList ordreFausses; // first seen first, to break ties
    };
    QMap<QPair<int, int>, Cumul> cumuls;
    for (const LigneResultat &l : lignes) {
        if (l.theme.compare(theme, Qt::CaseInsensitive) != 0)
            continue;
        if (questionnaire > 0 && l.questionnaire != questionnaire)
            continue;
        if (debut.isValid() && l.quand.date() < debut)
            continue;
        Cumul &c = cumuls[qMakePair(l.questionnaire, l.question)];
        c.ligne.questionnaire = l.questionnaire;
        c.ligne.question = l.question;
        // The texts as last recorded: a question the teacher mended shows
        // its new wording.
        if (!c.derniere.isValid() || l.quand >= c.derniere) {
            c.derniere = l.quand;
            c.ligne.titre = l.titre;
            c.ligne.texte = l.texte;
        }
        ++c.ligne.posee;
        c.ligne.justes += l.juste ? 1 : 0;
        if (l.secondes >= 0) {
            c.somme += l.secondes;
            ++c.chronometrees;
        }
        const QString fausse = l.reponseFausse.trimmed();
        if (!fausse.isEmpty()) {
            if (!c.fausses.contains(fausse))
                c.ordreFausses << fausse;
            ++c.fausses[fausse];
        }
    }
    QList<LigneTableau> tableau;
    for (Cumul &c : cumuls) {
        if (c.chronometrees > 0)
            c.ligne.secondesMoyennes = c.somme / c.chronometrees;
        for (const QString &f : std::as_const(c.ordreFausses)) {
            if (c.fausses.value(f) > c.ligne.fausseFois) {
                c.ligne.fausseFrequente = f;
                c.ligne.fausseFois = c.fausses.value(f);
            }
        }
        tableau << c.ligne;
    }
    std::stable_sort(tableau.begin(), tableau.end(), [](const LigneTableau &a, const LigneTableau &b) {
        // Compared as fractions, so equal shares are equal.
        const qint64 pa = qint64(a.justes) * b.posee;
        const qint64 pb = qint64(b.justes) * a.posee;
        if (pa != pb)
            return pa < pb;
        if (a.posee != b.posee)
            return a.posee > b.posee;
        if (a.questionnaire != b.questionnaire)
            return a.questionnaire < b.questionnaire;
        return a.question < b.question;
    });
    return tableau;
}

QString texte_part(double part)
{
    return QStringLiteral("%1 %").arg(qRound(part * 100));
}

QString texte_secondes(double secondes)
{
    if (secondes < 0)
        return QString();
    // A decimal comma for a French reader, a point for an English one.
    QString nombre = QString::number(secondes, 'f', 1);
    if (langue_interface() == QLatin1String("fr"))
        nombre.replace(QLatin1Char('.'), QLatin1Char(','));
    return nombre + QStringLiteral(" s");
}

QString texte_tableau(const QList<LigneTableau> &tableau)
{
    if (tableau.isEmpty())
        return Textes::tr("Aucune réponse enregistrée pour ce choix.\n");
    QString t = QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
                    .arg(QStringLiteral("Qre"), QStringLiteral("Qn"), Textes::tr("Posée"),
                         QStringLiteral(" Juste"), QStringLiteral("  Temps"),
                         Textes::tr("Réponse fausse la plus donnée").leftJustified(32),
                         QStringLiteral("Question"));
    for (const LigneTableau &l : tableau) {
        const QString fausse = l.fausseFois > 0
                                   ? QStringLiteral("%1 (%2)").arg(sur_une_ligne(l.fausseFrequente, 25)).arg(l.fausseFois)
                                   : QString();
        t += QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
                 .arg(QStringLiteral("%1").arg(l.questionnaire, 2, 10, QLatin1Char('0')), 3)
                 .arg(l.question, 2, 10, QLatin1Char('0'))
                 .arg(l.posee, 5)
                 .arg(texte_part(l.part()), 6)
                 .arg(texte_secondes(l.secondesMoyennes), 7)
                 .arg(fausse.leftJustified(32))
                 .arg(sur_une_ligne(l.texte, 70));
    }
    return t;
}

QByteArray csv_tableau(const QList<LigneTableau> &tableau)
{
    QByteArray o = QByteArrayLiteral("\xEF\xBB\xBF");
    o += QStringLiteral("questionnaire;titre_questionnaire;question;texte_question;posee;justes;"
                        "part_juste;reponse_fausse_frequente;fois;secondes_moyennes\r\n")
             .toUtf8();
    for (const LigneTableau &l : tableau) {
        const QStringList champs{
            QString::number(l.questionnaire),
            champ_csv(l.titre),
            QString::number(l.question),
            champ_csv(l.texte),
            QString::number(l.posee),
            QString::number(l.justes),
            QString::number(qRound(l.part() * 100)) + QStringLiteral(" %"),
            champ_csv(l.fausseFrequente),
            QString::number(l.fausseFois),
            l.secondesMoyennes < 0 ? QString()
                                   : QString::number(l.secondesMoyennes, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')),
        };
        o += champs.join(QLatin1Char(';')).toUtf8() + QByteArrayLiteral("\r\n");
    }
    return o;
}

} // namespace kav
