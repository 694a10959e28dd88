#include "tableauresultats.h"

#include "dossiers.h"
#include "journalresultats.h"
#include "fichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>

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

// The fields of the lines of a CSV text with ';' between fields: quoted
// fields may hold ';', line breaks and doubled quotes.
QList<QStringList> champs_csv(const QString &texte)
{
    QList<QStringList> lignes;
    QStringList champs;
    QString champ;
    bool entreGuillemets = false;
    bool ligneCommencee = false;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (entreGuillemets) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && texte.at(i + 1) == QLatin1Char('"')) {
                    champ += c;
                    ++i;
                } else {
                    entreGuillemets = false;
                }
            } else {
                champ += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && champ.isEmpty()) {
            entreGuillemets = true;
            ligneCommencee = true;
        } else if (c == QLatin1Char(';')) {
            champs << champ;
            champ.clear();
            ligneCommencee = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (ligneCommencee || !champ.isEmpty()) {
                champs << champ;
                lignes << champs;
            }
            champs.clear();
            champ.clear();
            ligneCommencee = false;
        } else {
            champ += c;
            ligneCommencee = true;
        }
    }
    // A last line without its end, or cut inside a quoted field, is kept
    // as far as it goes; the checks below decide whether it is whole.
    if (ligneCommencee || !champ.isEmpty()) {
        champs << champ;
        lignes << champs;
    }
    return lignes;
}

bool entier(const QString &texte, int minimum, int maximum, int *valeur)
{
    bool ok = false;
    const int v = texte.trimmed().toInt(&ok);
    if (!ok || v < minimum || v > maximum)
        return false;
    *valeur = v;
    return true;
}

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
    QString texte = QString::fromUtf8(octets);
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    const QStringList noms = JournalResultats::colonnes();
    // Column of each name; the order written today unless a header says
    // otherwise.
    QList<int> place;
    for (int i = 0; i < noms.size(); ++i)
        place << i;
    for (const QStringList &champs : champs_csv(texte)) {
        if (champs.contains(noms.first())) {
            for (int i = 0; i < noms.size(); ++i)
                place[i] = int(champs.indexOf(noms.at(i)));
            continue;
        }
        const auto valeur = [&](int colonne) {
            const int p = place.at(colonne);
            return p >= 0 && p < champs.size() ? champs.at(p) : QString();
        };
        // The columns every line must have.
        if (place.at(0) < 0 || place.at(2) < 0 || place.at(4) < 0 || place.at(8) < 0)
            continue;
        if (champs.size() <= std::max({place.at(0), place.at(2), place.at(4), place.at(8)}))
            continue;
        LigneResultat l;
        l.quand = QDateTime::fromString(valeur(0).trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!l.quand.isValid())
            continue;
        l.theme = texte_de_champ_csv(valeur(1));
        if (!entier(valeur(2), 1, 999, &l.questionnaire) || !entier(valeur(4), 1, 999, &l.question))
            continue;
        l.titre = texte_de_champ_csv(valeur(3));
        l.texte = texte_de_champ_csv(valeur(5));
        l.joueur = valeur(6).trimmed().compare(QLatin1String("bleu"), Qt::CaseInsensitive) == 0 ? 2 : 1;
        if (!entier(valeur(7), 1, 3, &l.mise))
            l.mise = 1;
        const QString juste = valeur(8).trimmed().toLower();
        if (juste != QLatin1String("oui") && juste != QLatin1String("non"))
            continue;
        l.juste = juste == QLatin1String("oui");
        if (!entier(valeur(9), 0, 99, &l.clicsFaux))
            l.clicsFaux = 0;
        bool ok = false;
        const double s = QString(valeur(10)).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
        l.secondes = ok && s >= 0 && s < 1e7 ? s : -1;
        l.aide = valeur(11).trimmed().compare(QLatin1String("oui"), Qt::CaseInsensitive) == 0;
        l.reponseFausse = texte_de_champ_csv(valeur(12));
        resultat << l;
    }
    return resultat;
}

QList<LigneResultat> lit_journaux(const QString &dossier)
{
    QList<LigneResultat> lignes;
    if (dossier.isEmpty())
        return lignes;
    QStringList fichiers = fichiers_du_dossier(dossier, QStringLiteral("*.csv"));
    fichiers.sort();
    for (const QString &nom : std::as_const(fichiers)) {
        QFile f(QDir(resoudre_chemin(dossier)).filePath(nom));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        lignes += lit_journal(f.read(kOctetsJournal));
    }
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
    return QString::number(secondes, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" s");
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
