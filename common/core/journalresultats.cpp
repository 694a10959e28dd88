#include "journalresultats.h"

#include "dossiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kav {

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

} // namespace

QString champ_csv(const QString &texte)
{
    if (!texte.contains(QLatin1Char(';')) && !texte.contains(QLatin1Char('"'))
        && !texte.contains(QLatin1Char('\n')) && !texte.contains(QLatin1Char('\r')))
        return texte;
    QString q = texte;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool LigneResultat::operator==(const LigneResultat &a) const
{
    return quand == a.quand && theme == a.theme && questionnaire == a.questionnaire
           && titre == a.titre && question == a.question && texte == a.texte
           && joueur == a.joueur && mise == a.mise && juste == a.juste
           && clicsFaux == a.clicsFaux && qFuzzyCompare(secondes + 2, a.secondes + 2)
           && aide == a.aide && reponseFausse == a.reponseFausse;
}

JournalResultats::JournalResultats(const QString &dossier)
    : mDossier(avec_barre(dossier))
{
}

QString JournalResultats::nom_fichier(const QDate &jour)
{
    return jour.toString(QStringLiteral("yyyy-MM")) + QStringLiteral(".csv");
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
        return echec(QStringLiteral("aucun dossier de résultats"));
    if (!QDir().mkpath(mDossier))
        return echec(QStringLiteral("le dossier %1 ne peut pas être créé")
                         .arg(QDir::toNativeSeparators(mDossier)));
    const QDate jour = ligne.quand.isValid() ? ligne.quand.date() : QDate::currentDate();
    const QString chemin = mDossier + nom_fichier(jour);
    QByteArray octets = ligne_csv(ligne);
    QFile fichier(chemin);
    // The first line of a month creates its file with the header; a file
    // made meanwhile by another game is appended to. Unbuffered: the whole
    // line goes in one write, at the end of the file.
    if (fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        octets.prepend(entete());
    } else if (!fichier.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return echec(fichier.errorString());
    } else if (fichier.size() == 0) {
        octets.prepend(entete());
    }
    const qint64 avant = fichier.size();
    const qint64 ecrits = fichier.write(octets);
    if (ecrits != octets.size()) {
        // A disk that filled up in the middle of the line: the part written
        // goes, so the file never holds half a line.
        const QString raison = fichier.errorString();
        if (ecrits > 0)
            fichier.resize(avant);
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
