/*
 * Builds a report dialog around a read-only, word-wrapped plain-text view with a single OK button;
 * texte() reads the view back.
 */
#include "base/fenetrerapport.h"

#include "base/fenetres.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kav {

FenetreRapport::FenetreRapport(const QString &titre, const QString &texte, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("rapport_import"));
    setWindowTitle(titre);
    look::fondGris(this);
    auto *disposition = new QVBoxLayout(this);
    mTexte = new QPlainTextEdit(this);
    mTexte->setObjectName(QStringLiteral("Saisie_rapport"));
    // Read-only but still selectable, so the teacher can copy the report.
    mTexte->setReadOnly(true);
    mTexte->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mTexte->setFont(look::sansSerif(false, 9));
    mTexte->setPlainText(texte);
    disposition->addWidget(mTexte);
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    boutons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btn_ok"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    disposition->addWidget(boutons);
    // Given in plain pixels here, not through px, and not fixed, so the teacher may enlarge the
    // window to read.
    resize(720, 480);
    look::centre(this);
}

// The text as shown, which the read-only view keeps equal to the text it was given.
QString FenetreRapport::texte() const
{
    return mTexte->toPlainText();
}

} // namespace kav
