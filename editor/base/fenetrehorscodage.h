#pragma once

#include "base/controlecodage.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace kav {

// Before a save: the fields and the characters the file cannot hold, one a
// line, with the plain replacement where one exists. "&Remplacer" puts the
// replacements in (the caller then saves if nothing is left to rephrase);
// "&Revenir au texte" changes nothing, so that the teacher can rephrase.
class FenetreHorsCodage : public QDialog
{
    Q_OBJECT

public:
    enum class Choix { Remplacer, Revenir };

    FenetreHorsCodage(const QString &titre, const QList<ChampHorsCodage> &champs,
                      QWidget *parent = nullptr);

    Choix choix() const { return mChoix; }

private:
    Choix mChoix = Choix::Revenir;
};

} // namespace kav
