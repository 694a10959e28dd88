#pragma once

#include "core/tableauresultats.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPrinter;
class QTableWidget;
class QThread;

namespace kav {

struct ContexteEditeur;

// "Outils > Résultats de la classe...": for the open questionnaire's theme,
// one row per question the class was asked, hardest first, with the share
// right at the first click drawn as a bar, the wrong answer given most
// often and the average time; filtered by questionnaire and period. A
// double click chooses the question for the editor to open; the table can
// be printed and exported as CSV. The record (a school year is hundreds of
// thousands of lines) is read on a thread of its own while the window shows
// and answers; the lists and buttons wait for it.
class FenetreResultats : public QDialog
{
    Q_OBJECT

public:
    // dossierJournal: the folder of the record's monthly files.
    FenetreResultats(ContexteEditeur &contexte, const QString &dossierTheme,
                     const QString &dossierJournal, int questionnaireOuvert,
                     QWidget *parent = nullptr);
    ~FenetreResultats() override;

    // Whether the record has been read and the table filled from it.
    bool estLu() const { return mLu; }

    // Tests print into a PDF printer of their own and name the export file.
    void setImprimante(QPrinter *imprimante) { mImprimante = imprimante; }
    void setChoixFichier(std::function<QString()> choix) { mChoixFichier = std::move(choix); }

    // The filters, as the two lists set them (questionnaire 0: all).
    void filtre(int questionnaire, PeriodeResultats periode);
    const QList<LigneTableau> &tableau() const { return mTableau; }

    // The question double-clicked: questionnaire and question numbers.
    std::optional<QPair<int, int>> choisie() const { return mChoisie; }

    void imprimer();
    void exporter();
    QString dernierPdf() const { return mDernierPdf; }

    // The printed page: the heading, then one line per row.
    QStringList lignes_imprimees() const;

Q_SIGNALS:
    // The record has been read and the table filled.
    void lu();

private:
    void termineLecture();
    void remplit();
    void choisit(int rangee);
    QString texte_periode() const;

    ContexteEditeur &mContexte;
    QString mTheme;
    int mQuestionnaireOuvert = 0;
    QList<LigneResultat> mJournal;
    // The reading thread and what it read, taken over once it has ended.
    std::unique_ptr<QThread> mLecture;
    QList<LigneResultat> mLecturePrete;
    bool mLu = false;
    QList<LigneTableau> mTableau;
    int mQuestionnaire = 0;
    PeriodeResultats mPeriode = PeriodeResultats::Tout;
    std::optional<QPair<int, int>> mChoisie;
    QPrinter *mImprimante = nullptr;
    std::function<QString()> mChoixFichier;
    QString mDernierPdf;

    QComboBox *mQuestionnaires = nullptr;
    QComboBox *mPeriodes = nullptr;
    QTableWidget *mTable = nullptr;
    QLabel *mBilan = nullptr;
    QList<QWidget *> mApresLecture;
};

} // namespace kav
