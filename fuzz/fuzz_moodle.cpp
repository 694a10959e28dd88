// The reading of Moodle XML banks: QXmlStreamReader over any bytes, the
// refusals (not well-formed, DTD, entities, base64 that does not decode),
// the texts made plain from their HTML, the carried files, and the fitting of
// each draft into a block. Properties:
// - an error exactly when no draft, and then no draft at all (a refused file
//   imports nothing);
// - every draft has a one-line question and answers, a line inside the file,
//   and a category of one line;
// - a draft not taken says why; a block taken fits the format as the other
//   imports' blocks do (question, right answer, 2 to 5 answers filled then
//   empty ones, texts of CR LF ended lines), and only the three kinds of
//   Moodle question the game can ask are ever taken.
#include "commun.h"
#include "graphique.h"

#include "formats/importquestions.h"

namespace {

bool une_ligne(const QString &t)
{
    return !t.contains(QLatin1Char('\n')) && !t.contains(QLatin1Char('\r'));
}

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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kav::fuzz::application_graphique();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const kav::LectureImport lecture = kav::lit_moodle(entree);
    KAV_VERIFIE(lecture.format == kav::FormatImport::Moodle);
    KAV_VERIFIE(!lecture.encodage.isEmpty());
    KAV_VERIFIE(lecture.erreur.isEmpty() == !lecture.brouillons.isEmpty());
    const qsizetype lignes = entree.count('\n') + entree.count('\r') + 1;
    for (const kav::BrouillonQuestion &b : lecture.brouillons) {
        KAV_VERIFIE(b.ligne >= 1 && b.ligne <= lignes);
        KAV_VERIFIE(une_ligne(b.question));
        KAV_VERIFIE(une_ligne(b.categorie));
        for (const QString &t : b.justes + b.fausses)
            KAV_VERIFIE(une_ligne(t));
        KAV_VERIFIE(en_lignes(b.retourGeneral));
        KAV_VERIFIE(en_lignes(b.complements.texteAide));
        qsizetype joints = 0;
        for (const kav::FichierJoint &j : b.joints)
            joints += j.octets.size();
        KAV_VERIFIE(joints <= entree.size());
        const kav::QuestionAdaptee a = kav::adapte(b);
        if (!a.prise) {
            KAV_VERIFIE(!a.raison.isEmpty());
            continue;
        }
        KAV_VERIFIE(b.genre == kav::BrouillonQuestion::Genre::Choix);
        const kav::FicheQuestion &f = a.fiche;
        KAV_VERIFIE(!f.question.trimmed().isEmpty());
        KAV_VERIFIE(a.nbReponses >= 2 && a.nbReponses <= 5);
        for (int k = 0; k < 5; ++k)
            KAV_VERIFIE(f.reponses[size_t(k)].trimmed().isEmpty() == (k >= a.nbReponses));
        KAV_VERIFIE(en_lignes(f.texteAide));
        KAV_VERIFIE(en_lignes(f.texteExplication));
    }
    return 0;
}
