/*
 * Builds the dialog for one cost line of a title. Two data sources arrive from the caller: the
 * line being edited, bound to the value, destination, remark and history controls, and the totals,
 * bound to the distributed amount. The one query created here finds the ledger account of a
 * commitment and has no data source, so its result reaches the screen only through code. Two
 * labels, the account and the amount left, are also written by code.
 */
#include "payables/C_Titulo_Pagar_Detalhe_Custo.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

using namespace orvik;

namespace {

// The account whose CONTA is the commitment, of the title's company or of the
// head company the title's company is a branch of; the count of the cost
// objects configured for it and, when there is exactly one, that object.
const char *const kContaContabil =
    "SELECT /*PRG #4043*/ C.POSSUI_CENTRO_CUSTO, X.POSSUI_OBJETO_CUSTO,\n"
    "       CASE WHEN X.POSSUI_OBJETO_CUSTO = 1 THEN X.OBJETO END CODIGO_OBJETO_CUSTO,\n"
    "       C.CODIGO_CONTA_CONTABIL, C.CONTA, O.DESCRICAO\n"
    "  FROM ORVIK_FIS.CONTA_CONTABIL C\n"
    "  CROSS JOIN LATERAL (SELECT COUNT(*) POSSUI_OBJETO_CUSTO, MIN(CO.CODIGO_OBJETO_CUSTO) OBJETO\n"
    "                        FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "                       WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) X\n"
    "  LEFT JOIN ORVIK_GER.OBJETO_CUSTO O\n"
    "    ON O.CODIGO_OBJETO_CUSTO = CASE WHEN X.POSSUI_OBJETO_CUSTO = 1 THEN X.OBJETO END\n"
    " WHERE C.CONTA = :EMPENHO\n"
    "   AND (C.CODIGO_EMPRESA = :EMPRESA\n"
    "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F\n"
    "                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
    " ORDER BY CASE WHEN C.CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END\n"
    " LIMIT 1";

} // namespace

// Both sources are kept as bare pointers, not created here, and must stay alive while the dialog
// is in use.
TCF_Titulo_Pagar_Detalhe_Custo::TCF_Titulo_Pagar_Detalhe_Custo(QWidget *owner, DataSource *custos,
                                                               DataSource *totais)
    : TF_DetailGrid2(owner), DS_Custo_Titulo_Pagar(custos), DS_Total_Custo(totais)
{
    setObjectName("F_Titulo_Pagar_Detalhe_Custo");
    resize(640, 440);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Distribuição Financeira"));
    // The title's own company wins over its head company. If company 12 is a branch of 1 and both
    // have the account, 12 sorts as 0 and 1 as 1, and LIMIT 1 keeps 12's row; if just 1 has it,
    // that row is returned, and if neither does, none. POSSUI_OBJETO_CUSTO is a count, not a flag:
    // with 3 objects the code and description are null, with 1 they name that object.
    Q_ContaContabil = kit.NewQuery("Q_ContaContabil", QString::fromUtf8(kContaContabil));

    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    // Holds the source alone; campo combines it with a column name, so each control gets its own
    // Bind to the same cost line.
    const Bind c{custos, {}};
    auto campo = [&c](const char *nome) { return Bind{c.source, QLatin1String(nome)}; };
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Valor")).Add(DBEdit_Valor, "DBEdit_Valor", campo("VALOR"), 120);
    {
        FormRows d = r.Group(GB_Destino, "GB_Destino", QT_TR_NOOP("Destino"));
        // The second argument names the row's label. The findChild below looks for exactly that
        // name and would leave Label_Empenho null if the two strings differed.
        d.Row(QT_TR_NOOP("Empenho"), "Label_Empenho")
            .Add(DBEdit_Empenho, "DBEdit_Empenho", campo("CODIGO_EMPENHO"), 110)
            .Lookup(b_Empenho, "b_Empenho")
            .Add(DBText_Empenho, "DBText_Empenho", campo("DESCRICAO_EMPENHO"));
        Label_Empenho = GB_Destino->findChild<QLabel *>("Label_Empenho");
        d.Row(QT_TR_NOOP("Objeto Custo"))
            .Add(DBEdit_ObjetoCusto, "DBEdit_ObjetoCusto", campo("CODIGO_OBJETO_CUSTO"), 110)
            .Lookup(b_ObjetoCusto, "b_ObjetoCusto")
            .Add(DBText_ObjetoCusto, "DBText_ObjetoCusto", campo("DESCRICAO_OBJETO_CUSTO"));
        // No caption and no binding: the text has to be rewritten when the commitment changes.
        d.Row().Add(Label_Conta, "Label_Conta");
    }
    r.Row(QT_TR_NOOP("Observaçâo")).Add(DBMemo_Observacao, "DBMemo_Observacao", campo("OBSERVACAO"));
    DBMemo_Observacao->setFixedHeight(70);
    {
        // Declared as a group box despite its name, so hiding it hides the caption, edit, button
        // and description together.
        FormRows h = r.Group(Panel_Historico, "Panel_Historico", QT_TR_NOOP("Histórico Contábil"));
        h.Row(QT_TR_NOOP("Código"))
            .Add(DBEdit_Historico, "DBEdit_Historico", campo("CODIGO_HISTORICO"), 110)
            .Lookup(b_Historico, "b_Historico")
            .Add(DBText_Historico, "DBText_Historico", campo("DESCRICAO_HISTORICO"));
    }
    // Bound to the totals and not to the line, so it changes when the totals are read again, not
    // while the value is typed.
    r.Row(QT_TR_NOOP("Distribuído"))
        .Add(DBText_Distribuido, "DBText_Distribuido", Bind{totais, QStringLiteral("VALOR_DISTRIBUIDO")}, 140);
    r.Row(QT_TR_NOOP("A Distribuir")).Add(Label_ADistribuir, "Label_ADistribuir", 140);
    r.End();
}
