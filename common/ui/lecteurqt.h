#pragma once

#include "core/son.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

namespace kav {

// Sound through Qt Multimedia. The player is made on the first play, so that
// opening a window never starts the audio system. Waiting uses the clip's
// length from its WAV header: with no audio device the player may never
// report an end, and the game must not hang.
class LecteurQt : public QObject, public LecteurSon
{
    Q_OBJECT

public:
    explicit LecteurQt(QObject *parent = nullptr);
    ~LecteurQt() override;

    void joue(const QString &chemin, bool attendre) override;
    void pause(int ms) override;
    void arrete() override;

private:
    void prepare();

    QMediaPlayer *mLecteur = nullptr;
    QAudioOutput *mSortie = nullptr;
};

// Runs window events for ms milliseconds. With sansSaisie, repaints and
// timers run but clicks and keys wait until the end.
void attend_en_traitant(int ms, bool sansSaisie);

} // namespace kav
