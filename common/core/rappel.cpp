/*
 * Decides, from the update reminder's tagged data file, whether a reminder is due and what the
 * file must now hold.
 */
#include "rappel.h"

#include "fichiers.h"

namespace kav {

QString cle_rappel()
{
    return QStringLiteral("[NOTIFICATION_MAJ]");
}

QString prochain_rappel(const QDate &aujourdhui)
{
    const int mois = aujourdhui.month();
    const int annee = aujourdhui.year();
    // The day of the month is ignored: any day of March, even before the 21st, gives 21 September,
    // and 15 August 2026 gives "21-09-2026".
    if (mois <= 2)
        return QStringLiteral("21-03-%1").arg(annee);
    if (mois <= 8)
        return QStringLiteral("21-09-%1").arg(annee);
    return QStringLiteral("21-03-%1").arg(annee + 1);
}

ExamenRappel examine_rappel(const QByteArray &octets, const QDate &aujourdhui, Messages *messages)
{
    ExamenRappel examen;
    const QString texte = texte_depuis_octets(octets);
    const QString jour = valeur_cle(cle_rappel(), texte, messages);
    if (!jour.isEmpty()) {
        const QDate date = QDate::fromString(jour, QStringLiteral("dd-MM-yyyy"));
        // A value the reminder did not write is replaced by the next day,
        // without a reminder.
        if (date.isValid()) {
            // A day that has passed is replaced by the next one, so the same reminder is not shown
            // again tomorrow.
            examen.du = date < aujourdhui;
            if (!examen.du)
                return examen;
        }
    }
    // Reached when the day has passed, or when there is no readable day.
    examen.ecrire = true;
    examen.texte = change_cle(cle_rappel(), texte, prochain_rappel(aujourdhui));
    return examen;
}

} // namespace kav
