/*
 * Keeps each field's provider flags in one map, stored as a property of its dataset under the
 * lower-cased field name, and gives windows two bulk setters over it. A field without an entry
 * counts as updated and compared. SetFlagField and SetFlagKey look fields up by name and write
 * through SetProviderFlags, so the dataset must already know those fields.
 */
#include "framework/ui/U_Global_Form7.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"

#include <QVariantMap>

namespace orvik {

namespace {
// Kept on the dataset, by field name: its field definitions survive Close.
const char *const FlagsProperty = "ProviderFlags";

QVariantMap flagsOf(const Query *q)
{
    return q ? q->property(FlagsProperty).toMap() : QVariantMap();
}
} // namespace

TProviderFlags ProviderFlags(const Field &field)
{
    const QVariantMap flags = flagsOf(field.DataSet());
    const auto it = flags.constFind(field.FieldName.toLower());
    return it == flags.constEnd() ? TProviderFlags(pfInUpdate | pfInWhere) : it->toUInt();
}

void SetProviderFlags(Field &field, TProviderFlags flags)
{
    Query *q = field.DataSet();
    if (!q)
        return;
    // The property hands out a copy, so the whole map is read, changed and stored back.
    QVariantMap all = flagsOf(q);
    all.insert(field.FieldName.toLower(), flags);
    q->setProperty(FlagsProperty, all);
}

} // namespace orvik

using namespace orvik;

TCF_Global_Form7::TCF_Global_Form7(QWidget *owner) : TF_Global_Form5(owner)
{
    KeyPreview = true;
}

void TCF_Global_Form7::SetFlagField(Query &DataSet, const QStringList &Field, TProviderFlags Flags)
{
    for (const QString &name : Field) {
        orvik::Field &f = DataSet.FieldByName(name);
        SetProviderFlags(f, Flags);
        f.Required = false;
    }
}

void TCF_Global_Form7::SetFlagKey(Query &DataSet, const QStringList &Keys)
{
    // Every key field keeps all three flags, so a key of several columns is
    // compared on all of them.
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        orvik::Field &f = DataSet.Fields(i);
        // Clears pfInWhere on all fields before the keys get it back below; in the other order the
        // keys would lose it too. An unset field goes from 3 (1 | 2) to 1, a key ends at 7.
        SetProviderFlags(f, ProviderFlags(f) & ~TProviderFlags(pfInWhere));
    }
    for (const QString &key : Keys) {
        orvik::Field &f = DataSet.FieldByName(key);
        SetProviderFlags(f, pfInUpdate | pfInWhere | pfInKey);
    }
}

void TCF_Global_Form7::FormKeyPress(QObject *Sender, QChar &Key)
{
    TF_Global_Form5::FormKeyPress(Sender, Key);
    RegraEnter(Key, false);
}
