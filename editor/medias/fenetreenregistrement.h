#pragma once

#include "base/etatediteur.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kav {

class SourceSon;

// The small window that records a sound for a question's field: a level
// meter, "Enregistrer", "Arrêter", "Écouter", "Garder", "Annuler"; Space
// starts and stops. The sound is taken at 22,050 Hz, 16-bit mono, stops by
// itself after two minutes, and loses the silence at both ends. "Garder"
// writes it into the theme's sound folder under the name given, asking
// before it replaces a file, and closes the window (accepted).
class FenetreEnregistrement : public QDialog
{
    Q_OBJECT

public:
    enum class Etat { Pret, EnCours, Fini };

    // `source` is the microphone in the program, a script in the tests.
    FenetreEnregistrement(ContexteEditeur &contexte, const QString &nom,
                          std::unique_ptr<SourceSon> source, QWidget *parent = nullptr);
    ~FenetreEnregistrement() override;

    static constexpr int kFrequence = 22050;

    Etat etat() const { return mEtat; }
    // The samples kept once stopped, silence trimmed.
    const QVector<qint16> &echantillons() const { return mGarde; }
    QString nom() const { return mNom; }

    void enregistre();
    void arrete();
    void ecoute();
    void garde();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void recoit(const QByteArray &octets);
    void majBoutons();

    ContexteEditeur &mContexte;
    QString mNom;
    std::unique_ptr<SourceSon> mSource;
    Etat mEtat = Etat::Pret;
    QVector<qint16> mBrut;
    QVector<qint16> mGarde;
    QTemporaryDir mTemporaire;

    QProgressBar *mNiveau = nullptr;
    QLabel *mDuree = nullptr;
    QLabel *mInfo = nullptr;
    QPushButton *mEnregistrer = nullptr;
    QPushButton *mArreter = nullptr;
    QPushButton *mEcouter = nullptr;
    QPushButton *mGarder = nullptr;
    QPushButton *mAnnuler = nullptr;
};

} // namespace kav
