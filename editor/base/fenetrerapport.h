#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kav {

// Shows a long report that the teacher reads, scrolls and may copy: the
// import report. Modal, centred, closed by "OK".
class FenetreRapport : public QDialog
{
    Q_OBJECT

public:
    FenetreRapport(const QString &titre, const QString &texte, QWidget *parent = nullptr);

    QString texte() const;

private:
    QPlainTextEdit *mTexte = nullptr;
};

} // namespace kav
