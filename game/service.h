#pragma once

#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace kav {

class Messages;
class Sonorisation;

// The hidden store of the game: the eight button pictures built into the
// program, the win and lose sound pools of the resources folder, the circuit
// file list, and the loading of interface pictures.
class Service
{
public:
    Service(Messages &messages, Sonorisation &sons);

    // An interface picture of the resources folder (any letter case). A
    // missing picture is reported once, naming the file; the game goes on
    // with an empty picture.
    QPixmap charge_image(const QString &nom);

    QPixmap Dessin_aide() const;
    QPixmap Dessin_AideE() const;
    QPixmap Dessin_son() const;
    QPixmap dessin_SonE() const;
    QPixmap Dessin_quitter() const;
    QPixmap Dessin_quitterE() const;
    QPixmap Dessin_paron() const;
    QPixmap Dessin_paroff() const;

    QStringList liste_gagnes() const; // "gagn_*.wav" of the resources folder
    QStringList liste_perdus() const; // "perd_*.wav"
    QStringList liste_fichiers(const QString &dossier) const; // "*.txt"

private:
    Messages &mMessages;
    Sonorisation &mSons;
    QSet<QString> mSignales;
    QHash<QString, QPixmap> mCache;
};

} // namespace kav
