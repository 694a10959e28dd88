#pragma once

// What the editor's capture programs share: a program folder in a temporary
// folder holding one theme, set as the programs' folders, and the editor's
// real services on it.

#include "base/etatediteur.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/hasard.h"
#include "core/services.h"
#include "ui/messagesqt.h"

#include <QDir>
#include <QTemporaryDir>

namespace kav::essai {

class ArbreCapture
{
public:
    // The theme folder `nom` with its three folders and a descriptor of
    // that description.
    ArbreCapture(const QString &nom, const QString &description)
    {
        const QString racine = mArbre.path() + QLatin1Char('/');
        dossiers().programme = racine;
        dossiers().themes = racine + QStringLiteral("themes/");
        mTheme = dossiers().themes + nom + QLatin1Char('/');
        for (const char *d : {"QUESTION", "IMAGES", "SON"})
            QDir().mkpath(mTheme + QLatin1String(d));
        ecrit_lignes(mTheme + QStringLiteral("DESCR.TXT"), {description, QString(), QStringLiteral("0")});
    }

    const QString &theme() const { return mTheme; }
    QString serie(int numero) const
    {
        return mTheme + QStringLiteral("QUESTION/SERIE_%1.TXT").arg(numero, 2, 10, QLatin1Char('0'));
    }
    // The editor's state with the theme's folders chosen.
    void choisit(EtatEditeur &etat) const
    {
        etat.dossierImages = mTheme + QStringLiteral("IMAGES/");
        etat.dossierSons = mTheme + QStringLiteral("SON/");
        etat.dossierQuestions = mTheme + QStringLiteral("QUESTION/");
    }

private:
    QTemporaryDir mArbre;
    QString mTheme;
};

// The real message boxes, chance and clock, with the theme chosen: what a
// teacher sees. voix may be null.
struct ServicesCapture
{
    explicit ServicesCapture(const ArbreCapture &arbre, Voix *voix = nullptr)
        : contexte{{&messages, &hasard, nullptr, &horloge, voix}, &etat}
    {
        arbre.choisit(etat);
    }

    MessagesQt messages;
    HasardStandard hasard;
    Horloge horloge;
    EtatEditeur etat;
    ContexteEditeur contexte;
};

} // namespace kav::essai
