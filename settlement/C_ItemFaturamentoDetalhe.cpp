#include "settlement/C_ItemFaturamentoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"

#include <QVBoxLayout>

using namespace orvik;

TCF_ItemFaturamentoDetalhe::TCF_ItemFaturamentoDetalhe(QWidget *owner, DataSource *Acerto)
    : TF_DetailGrid5(owner), DS_Acerto(Acerto)
{
    setObjectName("F_ItemFaturamentoDetalhe");
    resize(640, 220);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhe do Acerto"));
    Panel1 = kit.Make<QFrame>(this, "Panel1");
    FormRows rows(kit, Panel1);
    rows.StretchColumn(3);
    rows.Row(QT_TR_NOOP("Data")).Add(DBDate_DATA, "DBDate_DATA", {DS_Acerto, "DATA"}, 110);
    rows.Row(QT_TR_NOOP("Pecuarista"))
        .Add(DBEdit_CODIGO_ENTIDADE, "DBEdit_CODIGO_ENTIDADE", {DS_Acerto, "CODIGO_ENTIDADE"}, 90)
        .Add(DBText_PROPRIETARIO, "DBText_PROPRIETARIO", {DS_Acerto, "PROPRIETARIO"});
    rows.Row(QT_TR_NOOP("Propriedade"))
        .Add(DBEdit_ID_PROPRIEDADE_RURAL, "DBEdit_ID_PROPRIEDADE_RURAL", {DS_Acerto, "ID_PROPRIEDADE_RURAL"}, 90)
        .Add(DBText_DESCRICAO, "DBText_DESCRICAO", {DS_Acerto, "DESCRICAO"});
    rows.End();
    static_cast<QVBoxLayout *>(layout())->addWidget(Panel1, 1);
    FirstTabField = DBDate_DATA;
}
