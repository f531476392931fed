#pragma once
// The visual class of the bank register's list ("Banco"): one row per bank of
// ORVIK_FIN.BANCO with its default account, its statements and its grid. Its
// logic is TF_Banco.
#include "framework/ui/U_EntryGrid5.h"

namespace orvik {
class TDBGrid;
}

class TCF_Banco : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_Banco(QWidget *owner = nullptr);

    orvik::TDBGrid *DBGrid1 = nullptr;

    // The cheque layout columns the bank's row stores (the designer edits some).
    static const QStringList &ColunasCheque();
};
