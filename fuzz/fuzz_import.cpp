// The import of question banks: encoding, format detection, the GIFT, Aiken
// and CSV readers, and the fitting of each draft into a block. Properties:
// - the reading says what it understood: an error exactly when no draft, a
//   known encoding, a line number inside the text for each draft;
// - every draft taken fits a block: a question, a right answer, at most five
//   answers all filled and then only empty ones, as many as announced, no
//   line break in a one-line field, texts made of CR LF ended lines;
// - the block as the editor saves it reads back the same through the editor's
//   reading (characters Windows-1252 lacks becoming "?"), and the game reads
//   the very same block, with its five answers: texts that begin like a
//   marker of the format are stored so that both readers give them back.
// The file name only settles a content that two formats could read; it is
// chosen from the input's length, so that the seeds stay plain files.
#include "commun.h"
#include "graphique.h"

#include "formats/importquestions.h"

#include "core/codage1252.h"
#include "core/fichiers.h"
#include "core/theme.h"

#include <array>

namespace {

bool blanc(const QString &t)
{
    return t.trimmed().isEmpty();
}

bool une_ligne(const QString &t)
{
    return !t.contains(QLatin1Char('\n')) && !t.contains(QLatin1Char('\r'));
}

// Empty, or lines each ended by CR LF with no other CR or LF.
bool en_lignes(const QString &t)
{
    if (t.isEmpty())
        return true;
    if (!t.endsWith(QStringLiteral("\r\n")))
        return false;
    QString reste = t;
    reste.replace(QStringLiteral("\r\n"), QString());
    return une_ligne(reste);
}

QString par_1252(const QString &t)
{
    return kav::decode1252(kav::encode1252(t));
}

void verifie_bloc(const kav::QuestionAdaptee &a)
{
    const kav::FicheQuestion &f = a.fiche;
    KAV_VERIFIE(!blanc(f.question));
    KAV_VERIFIE(a.nbReponses >= 2 && a.nbReponses <= 5);
    for (int k = 0; k < 5; ++k)
        KAV_VERIFIE(blanc(f.reponses[size_t(k)]) == (k >= a.nbReponses));
    for (const QString *t : {&f.question, &f.reponses[0], &f.reponses[1], &f.reponses[2], &f.reponses[3],
                             &f.reponses[4], &f.image, &f.son, &f.imageAide, &f.sonAide,
                             &f.imageExplication, &f.sonExplication})
        KAV_VERIFIE(une_ligne(*t));
    KAV_VERIFIE(en_lignes(f.texteAide));
    KAV_VERIFIE(en_lignes(f.texteExplication));

    // Saved alone in a questionnaire, then read back.
    QStringList lignes{QStringLiteral("001"), QStringLiteral("Questions importées")};
    lignes += kav::lignes_fiche(f);
    const QByteArray octets = kav::assemble_lignes(lignes);

    const kav::LectureQuestionnaire relue = kav::questionnaire_depuis_octets(octets);
    KAV_VERIFIE(relue.fiches.size() == 1);
    const kav::FicheQuestion &r = relue.fiches.first();
    KAV_VERIFIE(r.question == par_1252(f.question));
    for (size_t k = 0; k < 5; ++k)
        KAV_VERIFIE(r.reponses[k] == par_1252(f.reponses[k]));
    // A blank field is not written; the rest reads as written.
    auto attendu = [](const QString &t) { return blanc(t) ? QString() : par_1252(t); };
    KAV_VERIFIE(r.texteAide == attendu(f.texteAide));
    KAV_VERIFIE(r.imageAide == attendu(f.imageAide));
    KAV_VERIFIE(r.sonAide == attendu(f.sonAide));
    KAV_VERIFIE(r.texteExplication == attendu(f.texteExplication));
    KAV_VERIFIE(r.imageExplication == attendu(f.imageExplication));
    KAV_VERIFIE(r.sonExplication == attendu(f.sonExplication));
    KAV_VERIFIE(r.image == attendu(f.image));
    KAV_VERIFIE(r.son == attendu(f.son));

    // The game reads the same block, every answer in its place.
    const kav::LectureJeu jeu = kav::blocs_jeu_depuis_octets(octets);
    KAV_VERIFIE(jeu.blocs.size() == 1);
    KAV_VERIFIE(jeu.blocs.first().ferme);
    KAV_VERIFIE(jeu.blocs.first().nbReponses == 5);
    KAV_VERIFIE(jeu.blocs.first().fiche == r);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kav::fuzz::application_graphique();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static const std::array<QString, 5> noms{QStringLiteral("banque.gift"), QStringLiteral("banque.csv"),
                                             QStringLiteral("banque.txt"), QStringLiteral("banque.aiken"),
                                             QStringLiteral("banque")};
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const kav::LectureImport lecture = kav::lit_import(entree, noms[taille % noms.size()]);

    KAV_VERIFIE(lecture.erreur.isEmpty() == !lecture.brouillons.isEmpty());
    // XML goes to the Moodle reader, which has a target of its own: here,
    // only that a block it gives is a block.
    const bool moodle = lecture.format == kav::FormatImport::Moodle;
    if (!moodle)
        KAV_VERIFIE(lecture.encodage == QLatin1String("UTF-8") || lecture.encodage == QLatin1String("UTF-16")
                    || lecture.encodage == QLatin1String("Windows-1252")
                    || lecture.encodage == QLatin1String("UTF-8 et Windows-1252 selon les lignes"));
    if (lecture.format == kav::FormatImport::Inconnu)
        KAV_VERIFIE(lecture.brouillons.isEmpty());
    const qsizetype nbLignes = moodle ? entree.size() + 1
                                      : kav::decode_texte_importe(entree).count(QLatin1Char('\n')) + 1;
    KAV_VERIFIE(lecture.brouillons.size() <= nbLignes);

    for (const kav::BrouillonQuestion &b : lecture.brouillons) {
        KAV_VERIFIE(b.ligne >= 1 && b.ligne <= nbLignes);
        KAV_VERIFIE(une_ligne(b.question));
        for (const QString &t : b.justes + b.fausses)
            KAV_VERIFIE(une_ligne(t));
        const kav::QuestionAdaptee a = kav::adapte(b);
        if (a.prise)
            verifie_bloc(a);
        else
            KAV_VERIFIE(!a.raison.isEmpty());
    }
    return 0;
}
