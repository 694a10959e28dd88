#include "questionnaire/questionnaireouvert.h"

#include "core/dossiers.h"

#include <QFileInfo>

namespace kav {

namespace {

QString surUneLigne(QString texte)
{
    texte.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texte.replace(QLatin1Char('\r'), QLatin1Char(' '));
    texte.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texte;
}

bool blanc(const QString &texte)
{
    return texte.trimmed().isEmpty();
}

bool questionVide(const FicheQuestion &f)
{
    return blanc(f.question);
}

// A block without a question that still holds something the author typed or
// attached.
bool aDuContenu(const FicheQuestion &f)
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

} // namespace

const FicheQuestion &QuestionnaireOuvert::fiche(int n) const
{
    static const FicheQuestion vide;
    if (n < 1 || n > kPlaces)
        return vide;
    return mFiches[static_cast<size_t>(n - 1)];
}

FicheQuestion &QuestionnaireOuvert::modifiable(int n)
{
    Q_ASSERT(n >= 1 && n <= kPlaces);
    return mFiches[static_cast<size_t>(qBound(1, n, kPlaces) - 1)];
}

bool QuestionnaireOuvert::remplie(int n) const
{
    return !fiche(n).question.trimmed().isEmpty();
}

bool QuestionnaireOuvert::ranger(int n, const QString &question,
                                 const std::array<QString, 5> &reponses)
{
    const QString q = surUneLigne(question).trimmed();
    if (q.isEmpty() || n < 1 || n > kPlaces)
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
        const int bout = fin(depuis);
        for (int a = depuis; a < bout; ++a)
            modifiable(a) = fiche(a + 1);
        modifiable(bout) = FicheQuestion();
    };
    decale(n);
    // Deleting a question that stood between two empty slots would join them
    // into two empty slots in a row: one of them goes too.
    if (n > 1 && !remplie(n - 1) && !remplie(n) && remplie(n + 1))
        decale(n);
}

bool QuestionnaireOuvert::insertionPossible(int n) const
{
    if (n < 1 || n > kPlaces || !remplie(n) || (n > 1 && !remplie(n - 1)))
        return false;
    // The last slot the save's walk reaches from n takes the question before it.
    const int bout = fin(n);
    return !(bout == kPlaces && remplie(bout));
}

bool QuestionnaireOuvert::inserer(int n)
{
    if (!insertionPossible(n))
        return false;
    const int bout = fin(n);
    for (int a = bout; a > n; --a)
        modifiable(a) = fiche(a - 1);
    modifiable(n) = FicheQuestion();
    return true;
}

bool QuestionnaireOuvert::echanger(int a, int b)
{
    if (a < 1 || b < 1 || a > kPlaces || b > kPlaces || a == b || !remplie(a) || !remplie(b))
        return false;
    std::swap(modifiable(a), modifiable(b));
    return true;
}

int QuestionnaireOuvert::fin(int depuis) const
{
    int n = depuis;
    while (n < kPlaces && (remplie(n) || remplie(n + 1)))
        ++n;
    return n;
}

int QuestionnaireOuvert::longueur() const
{
    const int n = fin(1);
    return remplie(n) ? n : n - 1;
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
    int k = 0;
    for (const FicheQuestion &f : lu.fiches) {
        if (questionVide(f)) {
            ++mVidesLecture.retires;
            if (aDuContenu(f))
                ++mVidesLecture.avecContenu;
            continue;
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
    const int n = longueur();
    int ecrit = 1;
    for (int k = 1; k <= n; ++k) {
        if (!remplie(k)) {
            ++vides.retires;
            if (aDuContenu(fiche(k)))
                ++vides.avecContenu;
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
    if (vides.retires == 0)
        return QString();
    const bool un = vides.retires == 1;
    QString texte = aLaLecture ? (un ? QStringLiteral("1 bloc sans question retiré du fichier")
                                     : QStringLiteral("%1 blocs sans question retirés du fichier"))
                               : (un ? QStringLiteral("1 place sans question refermée")
                                     : QStringLiteral("%1 places sans question refermées"));
    texte = texte.arg(vides.retires);
    if (vides.avecContenu > 0)
        texte += QStringLiteral(" (%1 avec réponses ou médias, non gardés)").arg(vides.avecContenu);
    texte += QStringLiteral(" : toutes les questions restent.");
    return texte;
}

QList<FicheQuestion> QuestionnaireOuvert::blocsAEnregistrer() const
{
    QList<FicheQuestion> blocs;
    const int n = longueur();
    for (int k = 1; k <= n; ++k) {
        if (remplie(k))
            blocs.append(fiche(k));
    }
    blocs.append(mSurplus);
    return blocs;
}

QString titre_questionnaire(const QString &chemin, const QString &intitule)
{
    const QString nom = QFileInfo(chemin).completeBaseName().toUpper();
    const QString t = intitule.trimmed();
    return t.isEmpty() ? nom : nom + QStringLiteral(" — ") + t;
}

} // namespace kav
