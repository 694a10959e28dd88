#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kav {

class Lanceur;
class Messages;

// The maker's web site, named in the reminder.
inline QString site_auteur()
{
    return QStringLiteral("https://kavrilo.example.org");
}

// Twice a year, when a game ends through its end sequence, the reminder
// offers to start the update program that lies beside the game. Its schedule
// is the day under "[NOTIFICATION_MAJ]" in "Rappel.dat" of the resources
// folder; without that file there is never a reminder.
class RappelMiseAJour
{
public:
    RappelMiseAJour(Messages &messages, Lanceur &lanceur);

    // True when the reminder is due today; records the next day when it was
    // due or when none was recorded.
    bool rappel_du(const QString &dossierRessources, const QDate &aujourdhui);

    static QString texte();

    // The whole reminder: when due, the question, and on Yes the newer copy
    // of the update program takes the old one's place and starts.
    // laissePasser lets window events run between the file steps.
    void propose(const QString &dossierRessources, const QString &dossierProgramme,
                 const QDate &aujourdhui, const std::function<void()> &laissePasser = {});

private:
    Messages &mMessages;
    Lanceur &mLanceur;
};

} // namespace kav
