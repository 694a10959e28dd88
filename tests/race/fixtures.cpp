#include "fixtures.h"

#include "core/circuit.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/theme.h"

#include <QDir>
#include <QFile>

namespace kav {

QStringList tags_boucle()
{
    QStringList pieces;
    for (int i = 0; i < kCases; ++i)
        pieces.append(QString());
    pieces[0] = QStringLiteral("07");
    pieces[1] = QStringLiteral("01");
    pieces[2] = QStringLiteral("01");
    pieces[3] = QStringLiteral("03");
    pieces[10] = QStringLiteral("06");
    pieces[9] = QStringLiteral("01");
    pieces[8] = QStringLiteral("01");
    pieces[7] = QStringLiteral("04");
    struct Muet : Messages
    {
        Reponse affiche(const QString &, Icone, Boutons, const QString &) override { return Reponse::Ok; }
        QString saisie(const QString &, const QString &, const QString &) override { return {}; }
        void bip() override {}
    } muet;
    return construit_circuit(pieces, muet, QString()).tags;
}

QList<int> parcours_boucle()
{
    return {1, 2, 3, 10, 9, 8, 7, 0};
}

QStringList tags_avec_voitures(int celluleRouge, int celluleBleu)
{
    QStringList tags = tags_boucle();
    for (QString &t : tags) {
        if (t.size() >= 4) {
            t[2] = QLatin1Char('0');
            t[3] = QLatin1Char('0');
        }
    }
    if (celluleRouge >= 0)
        tags[celluleRouge][2] = QLatin1Char('1');
    if (celluleBleu >= 0)
        tags[celluleBleu][3] = QLatin1Char('1');
    return tags;
}

namespace {

FicheQuestion fiche(int serie, int numero)
{
    FicheQuestion f;
    f.question = QStringLiteral("Question %1 de la série %2 ?").arg(numero).arg(serie);
    f.reponses = {QStringLiteral("Juste %1").arg(numero), QStringLiteral("Faux A"),
                  QStringLiteral("Faux B"), QStringLiteral("Faux C"), QStringLiteral("Faux D")};
    return f;
}

} // namespace

QString ecrit_theme(const QString &racine, const QString &nom, const QString &description,
                    const QString &auteur, std::initializer_list<int> comptes)
{
    const QString dossier = racine + QLatin1Char('/') + nom + QLatin1Char('/');
    QDir().mkpath(dossier + QStringLiteral("QUESTION"));
    ecrit_descripteur(dossier, Descripteur{description, auteur, 0});
    int numero = 0;
    for (int compte : comptes) {
        ++numero;
        if (compte < 0)
            continue;
        QList<FicheQuestion> fiches;
        for (int q = 1; q <= compte; ++q)
            fiches.append(fiche(numero, q));
        ecrit_questionnaire(nom_questionnaire(dossier, numero),
                            QStringLiteral("Titre %1").arg(numero), fiches);
    }
    return dossier;
}

void ecrit_questionnaire_brut(const QString &fichier, int annonce, int blocs)
{
    QStringList lignes{QString::number(annonce).rightJustified(3, QLatin1Char('0')),
                       QStringLiteral("Brut")};
    for (int q = 1; q <= blocs; ++q)
        lignes += lignes_fiche(fiche(1, q));
    ecrit_lignes(fichier, lignes);
}

void ecrit_ressources(const QString &dossier, bool avecImagesFin)
{
    QDir().mkpath(dossier);
    QStringList noms{
        QStringLiteral("INTRO.WAV"),    QStringLiteral("JROUGE.WAV"),   QStringLiteral("JBLEU.WAV"),
        QStringLiteral("transit.wav"),  QStringLiteral("CLIC01.WAV"),   QStringLiteral("CLIC_02.WAV"),
        QStringLiteral("CLIC_03.WAV"),  QStringLiteral("SILENCE.WAV"),  QStringLiteral("ACCORD_A.WAV"),
        QStringLiteral("ACCORD_B.WAV"), QStringLiteral("ACCORD_C.WAV"), QStringLiteral("coing.wav"),
        QStringLiteral("meepmeep.wav"), QStringLiteral("GAGNE.WAV"),    QStringLiteral("C_FINI.WAV"),
    };
    if (avecImagesFin)
        noms += {QStringLiteral("GAGNE_R.BMP"), QStringLiteral("GAGNE_B.BMP"),
                 QStringLiteral("C_FINI.BMP")};
    for (const QString &nom : noms) {
        QFile f(dossier + QLatin1Char('/') + nom);
        f.open(QIODevice::WriteOnly);
    }
}

} // namespace kav
