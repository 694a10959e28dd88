/*
 * Gives the default clock, which reads the computer's local time; tests can override it.
 */
#include "services.h"

namespace kav {

QDateTime Horloge::maintenant() const
{
    return QDateTime::currentDateTime();
}

} // namespace kav
