#include "journalresultats.h"

#include "dossiers.h"
#include "fichiers.h"
#include "tourlocal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(JournalResultats)
};

} // namespace

namespace {

QString oui_non(bool valeur)
{
    return valeur ? QStringLiteral("oui") : QStringLiteral("non");
}

// No folder stays none.
QString avec_barre(const QString &dossier)
{
    return dossier.isEmpty() ? dossier : avec_separateur(dossier);
}

// Whether a text, after its leading apostrophes, begins like a formula.
bool formule_apres_apostrophes(const QString &texte)
{
    qsizetype i = 0;
    while (i < texte.size() && texte.at(i) == QLatin1Char('\''))
        ++i;
    if (i >= texte.size())
        return false;
    switch (texte.at(i).unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

} // namespace

QString champ_csv(const QString &texte)
{
    const QString marque = formule_apres_apostrophes(texte) ? QLatin1Char('\'') + texte : texte;
    if (!marque.contains(QLatin1Char(';')) && !marque.contains(QLatin1Char('"'))
        && !marque.contains(QLatin1Char('\n')) && !marque.contains(QLatin1Char('\r')))
        return marque;
    QString q = marque;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString texte_de_champ_csv(const QString &champ)
{
    if (champ.startsWith(QLatin1Char('\'')) && formule_apres_apostrophes(champ))
        return champ.mid(1);
    return champ;
}

bool LigneResultat::operator==(const LigneResultat &a) const
{
    return quand == a.quand && theme == a.theme && questionnaire == a.questionnaire
           && titre == a.titre && question == a.question && texte == a.texte
           && joueur == a.joueur && mise == a.mise && juste == a.juste
           && clicsFaux == a.clicsFaux && qFuzzyCompare(secondes + 2, a.secondes + 2)
           && aide == a.aide && reponseFausse == a.reponseFausse;
}

JournalResultats::JournalResultats(const QString &dossier, const QString &poste)
    : mDossier(avec_barre(dossier))
    , mPoste(poste_sur(poste.isEmpty() ? QSysInfo::machineHostName() : poste))
{
}

QString JournalResultats::poste_sur(const QString &nom)
{
    QString sur;
    for (const QChar c : nom.trimmed()) {
        const bool garde = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                           || c == QLatin1Char('-') || c == QLatin1Char('_');
        sur += garde ? c : QLatin1Char('_');
    }
    // No name made only of dots or marks, and a reasonable length.
    sur = sur.left(63);
    bool vide = true;
    for (const QChar c : std::as_const(sur))
        vide = vide && c == QLatin1Char('_');
    return vide ? QStringLiteral("poste") : sur;
}

QString JournalResultats::nom_fichier(const QDate &jour, const QString &poste)
{
    return jour.toString(QStringLiteral("yyyy-MM")) + QLatin1Char('-') + poste_sur(poste)
           + QStringLiteral(".csv");
}

QStringList JournalResultats::colonnes()
{
    return {QStringLiteral("date_heure"),       QStringLiteral("theme"),
            QStringLiteral("questionnaire"),    QStringLiteral("titre_questionnaire"),
            QStringLiteral("question"),         QStringLiteral("texte_question"),
            QStringLiteral("joueur"),           QStringLiteral("mise"),
            QStringLiteral("juste_premier_clic"), QStringLiteral("clics_faux"),
            QStringLiteral("secondes_premier_clic"), QStringLiteral("aide"),
            QStringLiteral("reponse_fausse")};
}

QByteArray JournalResultats::entete()
{
    return QByteArrayLiteral("\xEF\xBB\xBF") + colonnes().join(QLatin1Char(';')).toUtf8()
           + QByteArrayLiteral("\r\n");
}

QByteArray JournalResultats::ligne_csv(const LigneResultat &l)
{
    // Seconds with a decimal comma, as a French spreadsheet reads numbers.
    const QString secondes = l.secondes < 0
                                 ? QString()
                                 : QString::number(l.secondes, 'f', 1).replace(QLatin1Char('.'),
                                                                                QLatin1Char(','));
    const QStringList champs{
        l.quand.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        champ_csv(l.theme),
        QString::number(l.questionnaire),
        champ_csv(l.titre),
        QString::number(l.question),
        champ_csv(l.texte),
        l.joueur == 2 ? QStringLiteral("bleu") : QStringLiteral("rouge"),
        QString::number(l.mise),
        oui_non(l.juste),
        QString::number(l.clicsFaux),
        secondes,
        oui_non(l.aide),
        champ_csv(l.reponseFausse),
    };
    return champs.join(QLatin1Char(';')).toUtf8() + QByteArrayLiteral("\r\n");
}

bool JournalResultats::note(const LigneResultat &ligne, QString *erreur) const
{
    const auto echec = [erreur](const QString &raison) {
        if (erreur)
            *erreur = raison;
        return false;
    };
    if (mDossier.isEmpty())
        return echec(Textes::tr("aucun dossier de résultats"));
    if (!QDir().mkpath(mDossier))
        return echec(Textes::tr("le dossier %1 ne peut pas être créé")
                         .arg(QDir::toNativeSeparators(mDossier)));
    const QDate jour = ligne.quand.isValid() ? ligne.quand.date() : QDate::currentDate();
    const QString chemin = mDossier + nom_fichier(jour, mPoste);
    QByteArray octets = ligne_csv(ligne);
    // Another game of this computer writing at the same moment waits for
    // its turn: only the first line of an empty file brings the header, and
    // the line cut back below is this game's own, never one added meanwhile.
    // Not a lock on the record itself: no other computer writes this file,
    // and on a share the turn costs nothing this way.
    const TourLocal tour(chemin, 2000);
    QFile fichier(chemin);
    // Made when missing, else written at its end. Not opened for appending:
    // a school's share (through its FUSE client) refuses that mode outright.
    // The turn above keeps the games of this computer from writing at one
    // end together, and no other computer writes this file. Unbuffered: the
    // whole line goes in one write.
    if (!fichier.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return echec(raison_en_francais(fichier.errorString()));
    const qint64 avant = fichier.size();
    if (!fichier.seek(avant))
        return echec(raison_en_francais(fichier.errorString()));
    if (avant == 0)
        octets.prepend(entete());
    const qint64 ecrits = fichier.write(octets);
    if (ecrits != octets.size()) {
        // A disk that filled up in the middle of the line: the part written
        // goes, so the file never holds half a line. Without the turn,
        // nothing is cut (another game's line may follow): the part written
        // is ended, and the reader leaves out a line cut before its last
        // field.
        const QString raison = raison_en_francais(fichier.errorString());
        if (ecrits > 0) {
            if (tour.tenu())
                fichier.resize(avant);
            else
                fichier.write(QByteArrayLiteral("\r\n"));
        }
        return echec(raison);
    }
    return true;
}

QString dossier_resultats(const QString &configuration, const QString &donneesLocales)
{
    QFile f(configuration);
    if (!configuration.isEmpty() && f.open(QIODevice::ReadOnly)) {
        const QString texte = QString::fromUtf8(f.read(64 * 1024));
        for (const QString &brute : texte.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
            const QString ligne = brute.trimmed();
            if (ligne.startsWith(QLatin1Char('#')))
                continue;
            const int egal = ligne.indexOf(QLatin1Char('='));
            if (egal > 0
                && ligne.left(egal).trimmed().compare(QLatin1String("resultats"), Qt::CaseInsensitive)
                       == 0) {
                const QString valeur = ligne.mid(egal + 1).trimmed();
                if (!valeur.isEmpty())
                    return avec_barre(QDir::fromNativeSeparators(valeur));
            }
        }
    }
    if (donneesLocales.isEmpty())
        return QString();
    return avec_barre(QDir::fromNativeSeparators(donneesLocales)) + QStringLiteral("resultats/");
}

QString dossier_resultats_courant()
{
    // The local data folder of the application "kavrilo" whichever program
    // asks, so that the editor reads what the game wrote.
    const QString generique = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dossier_resultats(QStringLiteral("/etc/kavrilo.conf"),
                             generique.isEmpty() ? QString() : generique + QStringLiteral("/kavrilo"));
}

} // namespace kav
