#pragma once

#include "controle/controlemedia.h"
#include "base/etatediteur.h"

#include <QDialog>

#include <array>

class QLabel;
class QListWidget;
class QPrinter;

class QPushButton;

namespace kav {

// The media check of the open questionnaire's theme: the pictures or the
// sounds present, needed, unused and missing, the unused ones archived, and
// the four lists printed.
class Archivage : public QDialog
{
    Q_OBJECT
public:
    Archivage(ContexteEditeur &contexte, QWidget *parent = nullptr);

    // Tests print into a PDF printer of their own; otherwise the default
    // printer, or a PDF in the documents folder when there is none.
    void setImprimante(QPrinter *imprimante) { mImprimante = imprimante; }

    const ListesMedia &listes() const { return mControle.listes(); }

    void archiver();
    void imprimer();
    // Where the last print went when no printer was found; empty otherwise.
    QString dernierPdf() const { return mDernierPdf; }

private:
    void construitFenetre();
    void montreListes();
    void signaleProblemes(const QStringList &problemes);
    // "Archiver les inutiles" only when every questionnaire was read.
    void majArchiver();
    QString dossierArchive() const;

    ContexteEditeur &mContexte;
    ControleMedia mControle;
    QPrinter *mImprimante = nullptr;
    QString mDernierPdf;

    std::array<QListWidget *, 5> mListes{};
    std::array<QLabel *, 5> mComptes{};
    QPushButton *mArchiver = nullptr;
};

} // namespace kav
