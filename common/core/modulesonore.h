#pragma once

#include "core/servicessonores.h"

#include <QLibrary>
#include <QString>

#include <memory>

namespace kav {

// The sound player and the reading voice of the game, made by the sound
// module at their first use: the module, and Qt Multimedia, PulseAudio and
// the speech engine with it, is loaded when the first sound plays or the
// voice is first asked for, after the first window is on the screen. A
// pause or a stop before that needs no module. Without the module (a
// broken installation) the game plays nothing and the voice says why.
class ModuleSonore
{
public:
    // chemin: the module's file, or its path without prefix and suffix
    // ("…/kavsonore"), as QLibrary takes it.
    explicit ModuleSonore(QString chemin);
    ~ModuleSonore();

    // The module beside the program.
    static QString chemin_par_defaut();

    LecteurSon &lecteur() { return mLecteur; }
    Voix &voix() { return mVoix; }

    // Whether the module was loaded (by a first use).
    bool charge() const { return mServices != nullptr; }
    // Why the module could not be loaded, in French; empty when it was, or
    // when it was not asked for yet.
    QString erreur() const { return mErreur; }

private:
    // The module's services, loaded at the first call; null without it.
    ServicesSonores *services();

    class Lecteur : public LecteurSon
    {
    public:
        explicit Lecteur(ModuleSonore &module) : mModule(module) {}
        void joue(const QString &chemin, bool attendre) override;
        void pause(int ms) override;
        void arrete() override;

    private:
        ModuleSonore &mModule;
    };

    class VoixModule : public Voix
    {
    public:
        explicit VoixModule(ModuleSonore &module) : mModule(module) {}
        QString absence() const override;
        QString absence_langue(const QString &langue) const override;
        void dit(const QString &texte, std::function<void()> fini, const QString &langue) override;
        bool dit_suite(const QStringList &textes, std::function<void(int)> debut,
                       std::function<void()> fini, const QStringList &langues) override;
        void prepare() override;
        void arrete() override;
        bool parle() const override;
        bool enregistre(const QString &texte, const QString &chemin, QString *erreur,
                        const QString &langue) override;
        void setDebit(int motsParMinute) override;
        int debit() const override;

    private:
        ModuleSonore &mModule;
    };

    QLibrary mBibliotheque;
    bool mEssaye = false;
    QString mErreur;
    std::unique_ptr<ServicesSonores> mServices;
    Lecteur mLecteur{*this};
    VoixModule mVoix{*this};
};

} // namespace kav
