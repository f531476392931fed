/*
 * Builds two windows over the instruction data source passed in by the caller: an entry form and a
 * viewer for the observation alone. Neither opens a query, so both show the caller's current
 * instruction, and what is typed goes into that same dataset. FormKit creates the controls under
 * fixed object names, and the captions are marked for translation.
 */
#include "receivables/titles/C_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "framework/db/DataSource.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"

#include <QFrame>
#include <QLayout>

using namespace orvik;

TCF_Titulo_Receber_Novo_Detalhe_Instrucao::TCF_Titulo_Receber_Novo_Detalhe_Instrucao(QWidget *owner,
                                                                                     DataSource *instrucoes)
    : TF_DetailGrid2(owner), DSQ_Instrucao_Titulo(instrucoes)
{
    setObjectName("F_Titulo_Receber_Novo_Detalhe_Instrucao");
    resize(620, 360);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Instrução"));
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    // Ties a control to one column of the instruction dataset. The name is plain text, so a
    // misspelt column gets past the compiler.
    auto campo = [instrucoes](const char *nome) { return Bind{instrucoes, QLatin1String(nome)}; };
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Data")).Add(DBDate_Data, "DBDate_Data", campo("DATA"), 110);
    r.Row(QT_TR_NOOP("Instrução"))
        .Add(DBEdit_Instrucao, "DBEdit_Instrucao", campo("CODIGO_INSTRUCAO_COBRANCA"), 80)
        .Lookup(b_Instrucao, "b_Instrucao")
        .Add(DBText_Descricao, "DBText_Descricao", campo("DESCRICAO"));
    r.Row(QT_TR_NOOP("Complemento")).Add(DBEdit_Complemento, "DBEdit_Complemento", campo("COMPLEMENTO"), 200);
    r.Row(QT_TR_NOOP("Observação")).Add(DBMemo_Observacao, "DBMemo_Observacao", campo("OBSERVACAO"));
    DBMemo_Observacao->setMinimumHeight(140);
    r.End();
}

TCF_Titulo_Receber_Novo_Observacao_Instrucao::TCF_Titulo_Receber_Novo_Observacao_Instrucao(QWidget *owner,
                                                                                           DataSource *instrucoes)
    : TFilter(owner)
{
    setObjectName("F_Titulo_Receber_Novo_Observacao_Instrucao");
    resize(520, 320);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Observação Instrução"));
    DBMemo_Observacao = kit.Make<TDBMemo>(this, "DBMemo_Observacao");
    DBMemo_Observacao->SetDataSource(instrucoes);
    DBMemo_Observacao->SetDataField(QStringLiteral("OBSERVACAO"));
    layout()->addWidget(DBMemo_Observacao);
    // With B_Cancela hidden there is no choice to confirm or drop, so B_OK is captioned as the
    // exit.
    kit.Caption(B_OK, QT_TR_NOOP("&Sair"));
    B_Cancela->setVisible(false);
}
