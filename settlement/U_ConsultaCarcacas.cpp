#include "settlement/U_ConsultaCarcacas.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"

using namespace orvik;

TF_ConsultaCarcacas::TF_ConsultaCarcacas(QWidget *owner) : TCF_ConsultaCarcacas(owner)
{
    Q_Carcacas->AfterOpen = [](Query &q) {
        for (const char *campo : {"Total", "Peso", "Peso2"})
            q.FieldByName(QString::fromUtf8(campo)).DisplayFormat = QStringLiteral("##,###,##0.0");
        for (const char *campo : {"Número Carcaça1", "Número Carcaça2"})
            q.FieldByName(QString::fromUtf8(campo)).DisplayFormat = QStringLiteral("0000");
    };
}

void TF_ConsultaCarcacas::FormShow(QObject *Sender)
{
    TCF_ConsultaCarcacas::FormShow(Sender);
    Q_Carcacas->Close();
    Q_Carcacas->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(OrdemCompra);
    Q_Carcacas->Open();
}
