/*
 * Builds the controls of two windows. The first lays out one occurrence as rows of data-aware
 * controls over the data source the caller hands in; the second holds a single read-only memo. In
 * both, a FormKit made on the form creates the controls, which then go into a layout that the base
 * class must already have installed.
 */
#include "payables/C_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "framework/db/DataSource.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/MaskEdit.h"
#include "framework/ui/Memo.h"

#include <QFrame>
#include <QLayout>

using namespace orvik;

TCF_Titulo_Pagar_Detalhe_Ocorrencia::TCF_Titulo_Pagar_Detalhe_Ocorrencia(QWidget *owner, DataSource *ocorrencias)
    : TF_DetailGrid2(owner), DS_HistoricoOcorrencia(ocorrencias)
{
    setObjectName("F_Titulo_Pagar_Detalhe_Ocorrencia");
    resize(600, 340);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Ocorrências"));
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    // QLatin1String does not copy the characters it points to, which suits the string literals
    // passed below.
    auto campo = [ocorrencias](const char *nome) { return Bind{ocorrencias, QLatin1String(nome)}; };
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Data")).Add(DBDate_Data, "DBDate_Data", campo("DATA"), 110);
    r.Row(QT_TR_NOOP("Ocorrência"))
        .Add(DBEdit_Ocorrencia, "DBEdit_Ocorrencia", campo("ID_OCORRENCIA_PAGAR"), 80)
        .Lookup(b_Ocorrencia, "b_Ocorrencia")
        .Add(DBText_Ocorrencia, "DBText_Ocorrencia", campo("DESCRICAO_OCORRENCIA"));
    r.Row(QT_TR_NOOP("Complemento")).Add(MaskEdit_Complemento, "MaskEdit_Complemento", 200);
    r.Row(QT_TR_NOOP("Observação")).Add(DBMemo_Observacao, "DBMemo_Observacao", campo("OBSERVACAO"));
    // Comes after the row is added, because Add is what fills the pointer.
    DBMemo_Observacao->setMinimumHeight(120);
    r.End();
}

TCF_Titulo_Pagar_Ocorrencia::TCF_Titulo_Pagar_Ocorrencia(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_Titulo_Pagar_Ocorrencia");
    resize(520, 320);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Observação"));
    Memo1 = kit.Make<TMemo>(this, "Memo1");
    Memo1->setReadOnly(true);
    layout()->addWidget(Memo1);
}
