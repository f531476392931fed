/*
 * Builds the window for voiding a range of NF-e or NFS-e numbers: entry fields on top, earlier
 * voidings of one company below. The edits write to an entry query that starts without rows, while
 * the grid reads a separate list query, so a new range appears there only once it is stored with a
 * protocol number and the list is read again. The company is not entered in this window; it comes
 * in as a query parameter.
 */
#include "edoc/dialogs/C_Inutilizacao_eDoc.h"

#include "framework/db/Query.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"

#include <QBoxLayout>
#include <QFrame>

using namespace orvik;

TCF_Inutilizacao_eDoc::TCF_Inutilizacao_eDoc(QWidget *owner) : TF_DetailGrid5(owner)
{
    setObjectName("F_Inutilizacao_eDoc");
    resize(880, 540);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Inutilização"));

    // The ID of -1 keeps stored voidings out, so the edits start on an empty set that still has
    // all its columns. CODIGO_EMPRESA and INDICADOR_OPERACAO are selected although no edit is
    // bound to them, which lets code fill them in the new record.
    Q_Inutilizacao = kit.NewQuery("Q_Inutilizacao",
                                  "SELECT ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, DATA_CRIACAO,\n"
                                  "       USUARIO_CRIACAO, MOTIVO, CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO\n"
                                  "FROM ORVIK_MAT.INUTILIZACAO_NFE\n"
                                  "WHERE ID_INUTILIZACAO_NFE = -1",
                                  &DS_Inutilizacao);
    Q_Inutilizacao->CachedUpdates = true;
    // With :NFSE at 0 the OR is already true and every series is listed. With :NFSE at 1 and a
    // SERIE_NFSE of 900, only series 900 remains; if the company has no PARAMETROS row, the
    // subquery gives null and the list is empty. The subquery must not return more than one row
    // per company.
    Q_Lista = kit.NewQuery("Q_Lista",
                           "SELECT SERIE, NUMERO_INICIAL, NUMERO_FINAL, SUBSTR(MOTIVO, 1, 250) MOTIVO, DATA_CRIACAO,\n"
                           "       NUMERO_PROTOCOLO, USUARIO_CRIACAO, INDICADOR_OPERACAO\n"
                           "FROM ORVIK_MAT.INUTILIZACAO_NFE\n"
                           "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                           "  AND NUMERO_PROTOCOLO IS NOT NULL\n"
                           "  AND (:NFSE = 0 OR SERIE = (SELECT SERIE_NFSE FROM ORVIK_VEN.PARAMETROS\n"
                           "                             WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA))\n"
                           "ORDER BY DATA_CRIACAO DESC, ID_INUTILIZACAO_NFE DESC",
                           &DS_Lista);

    B_Inutiliza = kit.Button(ToolBar1, "B_Inutiliza", QT_TR_NOOP("&Inutilizar"),
                             QT_TR_NOOP("Inutiliza faixa de numeração"));
    B_Novo->hide();
    B_Grava->hide();

    Panel_Faixa = new QFrame(this);
    Panel_Faixa->setObjectName("Panel_Faixa");
    // The cast gives null when the form has no box layout, and the panel then stays a child of the
    // form without being placed. Adding it before the grid puts it first.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->addWidget(Panel_Faixa);
    FormRows faixa(kit, Panel_Faixa);
    faixa.Row(QT_TR_NOOP("Série")).Add(DBEdit_SERIE, "DBEdit_SERIE", {DS_Inutilizacao, "SERIE"}, 60);
    faixa.Row(QT_TR_NOOP("Faixa Inicial"))
        .Add(DBEdit_NUMERO_INICIAL, "DBEdit_NUMERO_INICIAL", {DS_Inutilizacao, "NUMERO_INICIAL"}, 110);
    faixa.Row(QT_TR_NOOP("Faixa Final"))
        .Add(DBEdit_NUMERO_FINAL, "DBEdit_NUMERO_FINAL", {DS_Inutilizacao, "NUMERO_FINAL"}, 110);
    // The operation has no field binding, so the chosen entry must be copied to INDICADOR_OPERACAO
    // by code before the record is stored.
    faixa.Row(QT_TR_NOOP("Operação")).Add(ComboBox_Operacao, "ComboBox_Operacao", 140);
    faixa.Row(QT_TR_NOOP("Motivo")).Add(DBMemo_MOTIVO, "DBMemo_MOTIVO", {DS_Inutilizacao, "MOTIVO"});
    DBMemo_MOTIVO->setFixedHeight(64);

    cxGrid1 = kit.Grid(this, "cxGrid1", TV_Inutilizacao, "TV_Inutilizacao", DS_Lista);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoSERIE", "SERIE", QT_TR_NOOP("Série"), 45);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoNUMERO_INICIAL", "NUMERO_INICIAL", QT_TR_NOOP("Faixa Inicial"), 85);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoNUMERO_FINAL", "NUMERO_FINAL", QT_TR_NOOP("Faixa Final"), 80);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoMOTIVO", "MOTIVO", QT_TR_NOOP("Motivo"), 185);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoDATA_CRIACAO", "DATA_CRIACAO", QT_TR_NOOP("Data"), 140);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoNUMERO_PROTOCOLO", "NUMERO_PROTOCOLO", QT_TR_NOOP("Protocolo"), 125);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoUSUARIO_CRIACAO", "USUARIO_CRIACAO", QT_TR_NOOP("Usuário"), 80);
    // Shows the stored indicator as it is, since the list query does not translate it into a
    // description.
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoINDICADOR_OPERACAO", "INDICADOR_OPERACAO", QT_TR_NOOP("Operação"),
               70);
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->addWidget(cxGrid1, 1);
}
