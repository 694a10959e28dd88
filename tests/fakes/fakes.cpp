#include "fakes.h"

#include <QFileInfo>

namespace kav {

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

} // namespace kav
