/*
 * Keeps the editor's 200 question slots and the blocks read past them, and moves questions between
 * slots so that the save's walk still reaches every question. `fin` walks forward while a slot or
 * the next one is `occupee`, so two slots in a row that are not `occupee` end the questionnaire.
 * `longueur`, `supprimer`, `inserer`, `refermer` and `retirer` all work only up to that end.
 * `prendre` fills the slots from a reading, dropping blank blocks with no content and counting
 * those kept. Before a save, `refermer` or `retirer` close up gaps, and `blocsAEnregistrer` then
 * lists the occupied slots followed by the surplus. The static helpers build the French texts
 * shown to the teacher.
 */
#include "questionnaire/questionnaireouvert.h"

#include "core/dossiers.h"

#include <QFileInfo>
#include <QCoreApplication>

namespace kav {

namespace {

QString surUneLigne(QString texte)
{
    // The "\r\n" pair is replaced first so that it becomes one space rather than two: "a\r\nb"
    // gives "a b".
    texte.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texte.replace(QLatin1Char('\r'), QLatin1Char(' '));
    texte.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texte;
}

// An empty string and one holding only whitespace are both blank.
bool blanc(const QString &texte)
{
    return texte.trimmed().isEmpty();
}

bool questionVide(const FicheQuestion &f)
{
    return blanc(f.question);
}

} // namespace

const FicheQuestion &QuestionnaireOuvert::fiche(int n) const
{
    // Any number outside 1..200 gets this one shared empty record, so callers can read past the
    // ends without a check.
    static const FicheQuestion vide;
    if (n < 1 || n > kPlaces)
        return vide;
    return mFiches[static_cast<size_t>(n - 1)];
}

FicheQuestion &QuestionnaireOuvert::modifiable(int n)
{
    Q_ASSERT(n >= 1 && n <= kPlaces);
    // qBound keeps the index inside the array when the assertion is compiled out: 0 then writes
    // slot 1, and 250 writes slot 200.
    return mFiches[static_cast<size_t>(qBound(1, n, kPlaces) - 1)];
}

bool QuestionnaireOuvert::remplie(int n) const
{
    return !fiche(n).question.trimmed().isEmpty();
}

// Looks at the five answers and the eight side fields but never at the question, returning true at
// the first non-blank one.
bool QuestionnaireOuvert::aDuContenu(const FicheQuestion &f)
{
    for (const QString &r : f.reponses) {
        if (!blanc(r))
            return true;
    }
    for (const QString *champ : {&f.image, &f.son, &f.texteAide, &f.imageAide, &f.sonAide,
                                 &f.texteExplication, &f.imageExplication, &f.sonExplication}) {
        if (!blanc(*champ))
            return true;
    }
    return false;
}

bool QuestionnaireOuvert::aEcrire(int n) const
{
    const FicheQuestion &f = fiche(n);
    // A block to write has content but a blank question; it must get its question before a save.
    return blanc(f.question) && aDuContenu(f);
}

bool QuestionnaireOuvert::ranger(int n, const QString &question,
                                 const std::array<QString, 5> &reponses)
{
    const QString q = surUneLigne(question).trimmed();
    // It is refused when n is out of range, or when the question is empty and the slot is not a
    // block to write. A block to write therefore still takes its answers with an empty question,
    // and a filled slot is never emptied by this call.
    if (n < 1 || n > kPlaces || (q.isEmpty() && !aEcrire(n)))
        return false;
    FicheQuestion &f = modifiable(n);
    f.question = q;
    for (size_t i = 0; i < reponses.size(); ++i)
        f.reponses[i] = surUneLigne(reponses[i]);
    return true;
}

void QuestionnaireOuvert::supprimer(int n)
{
    if (n < 1 || n > kPlaces)
        return;
    // The questions after slot n move up by one as far as the save's own walk
    // reaches: across a single empty slot too, so no question after the
    // deleted one falls behind two empty slots and out of the questionnaire.
    auto decale = [this](int depuis) {
        // Example: slots 3 to 6 `occupee` and 7 and 8 not; deleting 4 gives bout 7, so slots 4 to
        // 6 take 5 to 7 and slot 7 is emptied.
        const int bout = fin(depuis);
        for (int a = depuis; a < bout; ++a)
            modifiable(a) = fiche(a + 1);
        modifiable(bout) = FicheQuestion();
    };
    decale(n);
    // Deleting a question that stood between two empty slots would join them
    // into two empty slots in a row: one of them goes too.
    if (n > 1 && !occupee(n - 1) && !occupee(n) && occupee(n + 1))
        decale(n);
}

bool QuestionnaireOuvert::insertionPossible(int n) const
{
    // Refused when n is out of range, when slot n is not `occupee`, or when the slot before it is
    // not; opening a slot there would put two empty slots in a row.
    if (n < 1 || n > kPlaces || !occupee(n) || (n > 1 && !occupee(n - 1)))
        return false;
    // The last slot the save's walk reaches from n takes the question before it.
    const int bout = fin(n);
    // When the walk reaches slot 200 and it is `occupee`, shifting would push that question past
    // 200.
    return !(bout == kPlaces && occupee(bout));
}

bool QuestionnaireOuvert::inserer(int n)
{
    if (!insertionPossible(n))
        return false;
    const int bout = fin(n);
    // Copies from the bottom up so that each slot is read before it is overwritten; slot n is then
    // cleared.
    for (int a = bout; a > n; --a)
        modifiable(a) = fiche(a - 1);
    modifiable(n) = FicheQuestion();
    return true;
}

bool QuestionnaireOuvert::echanger(int a, int b)
{
    // Both slots must be `remplie`; swapping a slot with itself is refused.
    if (a < 1 || b < 1 || a > kPlaces || b > kPlaces || a == b || !remplie(a) || !remplie(b))
        return false;
    std::swap(modifiable(a), modifiable(b));
    return true;
}

int QuestionnaireOuvert::fin(int depuis) const
{
    int n = depuis;
    // n < kPlaces keeps the look at n + 1 within 200. The result is never above 200; from 200 on
    // it returns depuis.
    while (n < kPlaces && (occupee(n) || occupee(n + 1)))
        ++n;
    return n;
}

int QuestionnaireOuvert::longueur() const
{
    const int n = fin(1);
    // Example: slots 1 to 5 `occupee`, 6 and 7 not: fin(1) is 6, so the length is 5. An empty
    // questionnaire gives fin(1) = 1 and a length of 0.
    return occupee(n) ? n : n - 1;
}

void QuestionnaireOuvert::vider()
{
    mFiches.fill(FicheQuestion());
    mSurplus.clear();
    mIntitule.clear();
    mVidesLecture = BlocsVides();
}

QuestionnaireOuvert::Lecture QuestionnaireOuvert::charger(const QString &chemin)
{
    // Emptied before the file is checked, so Absent and Illisible both leave an empty
    // questionnaire.
    vider();
    if (!QFileInfo::exists(resoudre_chemin(chemin)))
        return Lecture::Absent;
    const LectureQuestionnaire lu = lit_questionnaire(chemin);
    if (!lu.lu)
        return Lecture::Illisible;
    prendre(lu);
    return Lecture::Lu;
}

void QuestionnaireOuvert::prendre(const LectureQuestionnaire &lu)
{
    vider();
    mIntitule = lu.intitule;
    // k counts the kept blocks: the first 200 take slots 1 to 200 in order and the rest go to the
    // surplus. A dropped blank block takes no slot, so the questions after it move up.
    int k = 0;
    for (const FicheQuestion &f : lu.fiches) {
        if (questionVide(f)) {
            if (!aDuContenu(f)) {
                ++mVidesLecture.retires;
                continue;
            }
            ++mVidesLecture.aEcrire;
        }
        if (k < kPlaces)
            mFiches[static_cast<size_t>(k)] = f;
        else
            mSurplus.append(f);
        ++k;
    }
}

QuestionnaireOuvert::BlocsVides QuestionnaireOuvert::refermer()
{
    BlocsVides vides;
    // One compacting pass up to the length: ecrit is the next slot to fill. Example: length 5 with
    // slot 3 not `occupee` gives 4 into 3, 5 into 4, slot 5 cleared and retires 1.
    const int n = longueur();
    int ecrit = 1;
    for (int k = 1; k <= n; ++k) {
        if (!occupee(k)) {
            ++vides.retires;
            continue;
        }
        if (ecrit != k)
            modifiable(ecrit) = fiche(k);
        ++ecrit;
    }
    for (int k = ecrit; k <= n; ++k)
        modifiable(k) = FicheQuestion();
    return vides;
}

QString QuestionnaireOuvert::texteVides(const BlocsVides &vides, bool aLaLecture)
{
    // One short line: it is shown in the editor's status line.
    QStringList parties;
    // The singular texts hold no %1, so arg is applied only to the plural ones. When both counts
    // are zero the result is empty.
    if (vides.retires > 0) {
        const bool un = vides.retires == 1;
        const QString texte = aLaLecture ? (un ? QCoreApplication::translate("kav::QuestionnaireOuvert", "1 bloc sans question retiré du fichier")
                                               : QCoreApplication::translate("kav::QuestionnaireOuvert", "%1 blocs sans question retirés du fichier"))
                                         : (un ? QCoreApplication::translate("kav::QuestionnaireOuvert", "1 place sans question refermée")
                                               : QCoreApplication::translate("kav::QuestionnaireOuvert", "%1 places sans question refermées"));
        parties << (un ? texte : texte.arg(vides.retires)) + QCoreApplication::translate("kav::QuestionnaireOuvert", " : toutes les questions restent.");
    }
    if (vides.aEcrire > 0)
        parties << (vides.aEcrire == 1
                        ? QCoreApplication::translate("kav::QuestionnaireOuvert", "1 bloc a des réponses ou des médias mais pas de question : "
                                         "il est gardé, sa question est à écrire.")
                        : QCoreApplication::translate("kav::QuestionnaireOuvert", "%1 blocs ont des réponses ou des médias mais pas de question : "
                                         "ils sont gardés, leurs questions sont à écrire.")
                              .arg(vides.aEcrire));
    return parties.join(QLatin1Char(' '));
}

QList<int> QuestionnaireOuvert::placesAEcrire() const
{
    QList<int> places;
    const int n = longueur();
    for (int k = 1; k <= n; ++k) {
        if (aEcrire(k))
            places.append(k);
    }
    return places;
}

int QuestionnaireOuvert::surplusAEcrire() const
{
    int n = 0;
    for (const FicheQuestion &f : mSurplus)
        n += blanc(f.question) ? 1 : 0;
    return n;
}

void QuestionnaireOuvert::retirer(const QList<int> &places)
{
    // Closed up in one pass: emptied first, two of them in a row would end
    // the walk before the questions after them.
    const int n = longueur();
    int ecrit = 1;
    for (int k = 1; k <= n; ++k) {
        // Slots listed in places are skipped in the same way as slots that are not `occupee`.
        if (places.contains(k) || !occupee(k))
            continue;
        if (ecrit != k)
            modifiable(ecrit) = fiche(k);
        ++ecrit;
    }
    for (int k = ecrit; k <= n; ++k)
        modifiable(k) = FicheQuestion();
}

void QuestionnaireOuvert::retirerAEcrire()
{
    retirer(placesAEcrire());
    // Blank-question blocks in the surplus have no slot number, so they are dropped here rather
    // than through places.
    mSurplus.removeIf([](const FicheQuestion &f) { return blanc(f.question); });
}

QString QuestionnaireOuvert::questionAEcrire(const QList<int> &places, int surplus)
{
    QStringList numeros;
    for (int k : places)
        numeros.append(QString::number(k));
    // Three wordings: one numbered slot; several numbered slots; or, when any surplus block is
    // blank, only the counts, since those blocks have no number.
    const int nombre = int(places.size()) + surplus;
    QString qui;
    if (numeros.size() == 1 && surplus == 0)
        qui = QCoreApplication::translate("kav::QuestionnaireOuvert", "La question n° %1 n'a pas de texte, mais elle a ").arg(numeros.first());
    else if (surplus == 0)
        qui = QCoreApplication::translate("kav::QuestionnaireOuvert", "Les questions n° %1 n'ont pas de texte, mais elles ont ")
                  .arg(numeros.join(QStringLiteral(", ")));
    else
        qui = QCoreApplication::translate("kav::QuestionnaireOuvert", "%1 questions (dont %2 au-delà de la 200e) n'ont pas de texte, mais elles ont ")
                  .arg(nombre)
                  .arg(surplus);
    return qui
           + QCoreApplication::translate("kav::QuestionnaireOuvert", "des réponses, une aide, une explication ou des médias. Le jeu "
                                                                     "poserait une question sans texte.")
           + QStringLiteral("\r\n\r\n")
           + QCoreApplication::translate("kav::QuestionnaireOuvert", "Écrivez la question, ou supprimez ")
           + (nombre == 1 ? QCoreApplication::translate("kav::QuestionnaireOuvert", "ce bloc avant d'enregistrer.")
                          : QCoreApplication::translate("kav::QuestionnaireOuvert", "ces blocs avant d'enregistrer."));
}

QStringList QuestionnaireOuvert::boutonsAEcrire(int nombre)
{
    // Three labels in this order, singular when nombre is 1.
    return {nombre == 1 ? QCoreApplication::translate("kav::QuestionnaireOuvert", "Écrire la question") : QCoreApplication::translate("kav::QuestionnaireOuvert", "Écrire les questions"),
            nombre == 1 ? QCoreApplication::translate("kav::QuestionnaireOuvert", "Supprimer le bloc et enregistrer")
                        : QCoreApplication::translate("kav::QuestionnaireOuvert", "Supprimer les blocs et enregistrer"),
            QCoreApplication::translate("kav::QuestionnaireOuvert", "Annuler")};
}

QList<FicheQuestion> QuestionnaireOuvert::blocsAEnregistrer() const
{
    QList<FicheQuestion> blocs;
    const int n = longueur();
    for (int k = 1; k <= n; ++k) {
        // Slots that are not `occupee` within the length are skipped; the surplus follows the last
        // slot.
        if (occupee(k))
            blocs.append(fiche(k));
    }
    blocs.append(mSurplus);
    return blocs;
}

QString titre_questionnaire(const QString &chemin, const QString &intitule)
{
    // Example: "serie_03.txt" with the title " Les animaux " gives "SERIE_03 — Les animaux"; an
    // empty title gives the name alone.
    const QString nom = QFileInfo(chemin).completeBaseName().toUpper();
    const QString t = intitule.trimmed();
    return t.isEmpty() ? nom : nom + QStringLiteral(" — ") + t;
}

} // namespace kav
