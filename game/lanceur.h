#pragma once

#include <QString>
#include <QStringList>

namespace kav {

class Messages;

// Starts another program or opens a document without waiting for it, and
// reports a failure in French. Failures carry the numbered kinds the
// messages were written for (2 file not found, 3 path not found, 5 access
// denied, 11 bad format ...); any number above 32 means success.
class Lanceur
{
public:
    explicit Lanceur(Messages &messages);
    virtual ~Lanceur() = default;

    // Asks the system to start chemin with the arguments; the failure's
    // code, or 33 on success.
    virtual int ouvre(const QString &chemin, const QStringList &arguments = {});

    // Starts chemin and shows the failure's message (warning, OK, title
    // "Problème"). Returns whether it started.
    bool lance_fichier(const QString &chemin, const QStringList &arguments = {});

    // The message shown for a failure code; empty above 32 (success).
    static QString message_echec(int code);

    // The full path of the editor program that lies beside the game.
    static QString chemin_editeur(const QString &dossierProgramme);
    // What the editor is started with, so that it works on the game's
    // program folder even when the programs are installed apart from it.
    static QStringList arguments_editeur(const QString &dossierProgramme);

    static constexpr int kSucces = 33;

private:
    Messages &mMessages;
};

} // namespace kav
