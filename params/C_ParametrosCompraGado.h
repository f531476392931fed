#pragma once
// The list of the cattle purchase parameters, one row per company: its grid,
// its statements and the queries its save checks use.
#include "framework/ui/U_EntryGrid5.h"

namespace orvik {
class Query;
class TDBGrid;
}

class TCF_ParametrosCompraGado : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_ParametrosCompraGado(QWidget *owner = nullptr);

    orvik::TDBGrid *DBGrid1 = nullptr;
    orvik::Query *Q_Empenho = nullptr;
    orvik::Query *Q_validaCategoriaAtiva = nullptr;

    // Columns the insert writes; the update leaves out those only the insert writes.
    static const QStringList &ColunasInsert();
    static const QStringList &ColunasSomenteInsert();
};
