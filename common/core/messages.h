#pragma once

#include <QString>
#include <QStringList>

namespace kav {

// Every question or warning the programs put to the user goes through this
// interface, so tests can script the answers and check the exact texts.
class Messages
{
public:
    enum class Icone { Erreur, Avertissement, Question, Information };
    // OuiNonParDefautNon: Oui and Non, Enter answering Non, for a question
    // whose hasty answer must lose nothing (replacing a file).
    enum class Boutons { Ok, OuiNon, OuiNonAnnuler, OuiNonParDefautNon };
    enum class Reponse { Ok, Oui, Non, Annuler };

    virtual ~Messages() = default;

    virtual Reponse affiche(const QString &texte, Icone icone, Boutons boutons,
                            const QString &titre) = 0;

    // The modal input box. Cancel gives an empty text.
    virtual QString saisie(const QString &invite, const QString &titre,
                           const QString &defaut = QString()) = 0;

    virtual void bip() = 0;

    // A box whose buttons say what they do, the last one doing nothing
    // (Escape and the close box choose it). Gives the index of the button
    // chosen. A service with no one to ask chooses that last one.
    virtual int choix(const QString &texte, Icone icone, const QStringList &boutons,
                      const QString &titre)
    {
        Q_UNUSED(texte)
        Q_UNUSED(icone)
        Q_UNUSED(titre)
        return static_cast<int>(boutons.size()) - 1;
    }

    // Shorthand for a plain information/warning box with OK.
    void avertit(const QString &texte, const QString &titre,
                 Icone icone = Icone::Avertissement)
    {
        affiche(texte, icone, Boutons::Ok, titre);
    }
};

} // namespace kav
