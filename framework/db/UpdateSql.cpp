/*
 * Constructs a QObject child that its owner, if given, deletes.
 */
#include "framework/db/UpdateSql.h"

namespace orvik {

UpdateSql::UpdateSql(QObject *owner) : QObject(owner) {}

} // namespace orvik
