/*
 * Each fake appends every call to a public list, runs the optional `pendant` hook, then answers
 * from a scripted queue or from a default. FakeVoix alone keeps state across calls: dit() stores
 * the callback and sets mParle, and termine(), a zero-delay timer or arrete() clears them. mNumero
 * marks which text a pending timer belongs to.
 */
#include "fakes.h"

#include "core/fichiers.h"
#include "core/formatwav.h"

#include <QFileInfo>
#include <QTimer>

#include <cmath>

namespace kav {

// An OK-only box returns Ok without touching `reponses`, so scripted answers line up only with
// boxes that ask a question.
Messages::Reponse FakeMessages::affiche(const QString &texte, Icone icone, Boutons boutons,
                                        const QString &titre)
{
    const Appel appel{texte, icone, boutons, titre};
    appels.append(appel);
    if (pendant)
        pendant(appel);
    if (boutons == Boutons::Ok)
        return Reponse::Ok;
    if (!reponses.isEmpty())
        return reponses.dequeue();
    return reponseParDefaut;
}

// With no script, the last button's index is returned; an empty list gives -1.
int FakeMessages::choix(const QString &texte, Icone icone, const QStringList &boutons,
                        const QString &titre)
{
    const Appel appel{texte, icone, Boutons::Ok, titre, boutons};
    appels.append(appel);
    if (pendant)
        pendant(appel);
    if (!choixScriptes.isEmpty())
        return choixScriptes.dequeue();
    return static_cast<int>(boutons.size()) - 1;
}

QString FakeMessages::saisie(const QString &invite, const QString &, const QString &defaut)
{
    invites.append(invite);
    defauts.append(defaut);
    return saisies.isEmpty() ? QString() : saisies.dequeue();
}

QStringList FakeMessages::textes() const
{
    QStringList t;
    for (const Appel &a : appels)
        t.append(a.texte);
    return t;
}

double FakeHasard::uniforme()
{
    if (!valeurs.isEmpty())
        return valeurs.dequeue();
    return mSecours.uniforme();
}

// An n of 0 or 1 returns 0 without using a scripted value. Otherwise the value is scaled and
// clamped: 0.5 with n = 4 gives 2, and 1.0 would give 4, clamped to 3.
int FakeHasard::entier(int n)
{
    if (n <= 1)
        return 0;
    if (!valeurs.isEmpty()) {
        const int k = static_cast<int>(valeurs.dequeue() * n);
        return std::min(std::max(k, 0), n - 1);
    }
    return mSecours.entier(n);
}

void FakeLecteur::enregistre(const Appel &appel)
{
    appels.append(appel);
    if (pendant)
        pendant(appel);
    // Once appended, this call's index is size() - 1, so action.appel = 0 fires during the first
    // joue or pause.
    if (action.faire && action.appel == appels.size() - 1)
        action.faire(appel.chemin.isEmpty());
}

void FakeLecteur::joue(const QString &chemin, bool attendre)
{
    enregistre(Appel{chemin, attendre, 0});
}

void FakeLecteur::pause(int ms)
{
    enregistre(Appel{QString(), false, ms});
}

QStringList FakeLecteur::noms() const
{
    QStringList n;
    for (const Appel &a : appels)
        n.append(a.chemin.isEmpty() ? QStringLiteral("(pause)") : QFileInfo(a.chemin).fileName());
    return n;
}

QString FakeVoix::absence_langue(const QString &langue) const
{
    if (!raisonAbsence.isEmpty())
        return raisonAbsence;
    return languesAbsentes.value(langue.isEmpty() ? QStringLiteral("fr") : langue);
}

void FakeVoix::dit(const QString &texte, std::function<void()> fini, const QString &langue)
{
    dits.append(texte);
    langues.append(langue.isEmpty() ? QStringLiteral("fr") : langue);
    if (pendant)
        pendant(texte);
    // A language the voice lacks is still logged but never starts speaking, so its `fini` never
    // runs.
    if (!parle_langue(langue))
        return;
    // If dit(A) then dit(B) run before the event loop turns, A's timer sees mNumero 2, not 1, and
    // does nothing; A's callback is dropped without being called.
    const unsigned numero = ++mNumero;
    mParle = true;
    mFini = std::move(fini);
    if (automatique) {
        QTimer::singleShot(0, [this, numero] {
            if (numero == mNumero && mParle)
                termine();
        });
    }
}

void FakeVoix::arrete()
{
    ++arrets;
    ++mNumero;
    mParle = false;
    mFini = nullptr;
}

void FakeVoix::termine()
{
    if (!mParle)
        return;
    mParle = false;
    // The callback may start the next text at once.
    auto fini = std::move(mFini);
    mFini = nullptr;
    if (fini)
        fini();
}

bool FakeVoix::enregistre(const QString &texte, const QString &chemin, QString *erreur,
                          const QString &langue)
{
    languesEnregistrees.append(langue.isEmpty() ? QStringLiteral("fr") : langue);
    if (!refusEnregistrement.isEmpty() || !parle_langue(langue)) {
        if (erreur)
            *erreur = refusEnregistrement.isEmpty() ? absence_langue(langue) : refusEnregistrement;
        return false;
    }
    constexpr int kFrequence = 22050;
    // There is always at least one word, so empty text gives a tenth of a second, and three words
    // give 3 * 22050 / 10 = 6615 samples of a 440 Hz tone.
    const qsizetype mots = std::max<qsizetype>(1, texte.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    QVector<qint16> ton(mots * kFrequence / 10);
    for (qsizetype i = 0; i < ton.size(); ++i)
        ton[i] = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / kFrequence));
    if (!ecrit_octets(chemin, wav_pcm16(ton, kFrequence, 1), erreur))
        return false;
    enregistrements.append(chemin);
    return true;
}

} // namespace kav
