#pragma once

#include "core/messages.h"

#include <QPointer>
#include <QWidget>

namespace kav {

// Message boxes and the input box on screen, with French buttons ("Oui",
// "Non", "Annuler", "OK").
class MessagesQt : public Messages
{
public:
    explicit MessagesQt(QWidget *parent = nullptr);

    void setParent(QWidget *parent) { mParent = parent; }

    Reponse affiche(const QString &texte, Icone icone, Boutons boutons,
                    const QString &titre) override;
    QString saisie(const QString &invite, const QString &titre,
                   const QString &defaut = QString()) override;
    void bip() override;
    int choix(const QString &texte, Icone icone, const QStringList &boutons,
              const QString &titre) override;

private:
    QPointer<QWidget> mParent;
};

} // namespace kav
