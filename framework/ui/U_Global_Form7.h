#pragma once
// TCF_Global_Form7: the toolbar window of the newest generation (Enter moves
// to the next control, also out of a memo; a data grid moves to its next
// column), with the provider flags of the datasets its windows edit.
#include "framework/ui/U_Global_Form5.h"

#include <QStringList>

namespace orvik {
class Field;
class Query;

// How a provider that resolves a dataset writes a field: in the changed
// columns, in the row's where clause, as part of the key, or not at all.
enum ProviderFlag : unsigned { pfInUpdate = 1u, pfInWhere = 2u, pfInKey = 4u, pfHidden = 8u };
using TProviderFlags = unsigned;

// The flags of `field`; pfInUpdate | pfInWhere until they are set.
TProviderFlags ProviderFlags(const Field &field);
void SetProviderFlags(Field &field, TProviderFlags flags);
} // namespace orvik

class TCF_Global_Form7 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TCF_Global_Form7(QWidget *owner = nullptr);

    // Gives each named field `Flags` and makes it not required. An unknown
    // name raises the dataset's "field not found" error.
    void SetFlagField(orvik::Query &DataSet, const QStringList &Field, orvik::TProviderFlags Flags);
    // The named key fields are written, compared and kept as the key; no
    // other field takes part in the where clause.
    void SetFlagKey(orvik::Query &DataSet, const QStringList &Keys);

    void FormKeyPress(QObject *Sender, QChar &Key) override;
};
