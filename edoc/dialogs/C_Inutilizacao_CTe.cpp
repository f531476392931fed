/*
 * Builds the window for voiding a range of CT-e numbers, with the entry fields above a list of
 * earlier voidings. An entry query that starts without rows backs the bound edits, a second query
 * fills the grid for one issuer, and a third supplies the companies to choose from. The queries
 * are created first because the edits and the grid are handed the data sources that NewQuery fills
 * in. The constructor lays out and wires these parts; it binds no parameter and voids nothing
 * itself.
 */
#include "edoc/dialogs/C_Inutilizacao_CTe.h"

#include "framework/db/Query.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/NumEdit.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

using namespace orvik;

TCF_Inutilizacao_CTe::TCF_Inutilizacao_CTe(QWidget *owner) : TF_DetailGrid5(owner)
{
    setObjectName("F_Inutilizacao_CTe");
    resize(880, 560);
    // QT_TR_NOOP only marks a literal for extraction and returns it unchanged, so the captions
    // passed to the kit are still source text.
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Inutilização CTe"));

    // As long as no stored ID is -1, this opens empty and just supplies the columns for a new
    // record. The left joins would keep a record whose company or issuer has no match.
    Q_Inutilizacao = kit.NewQuery("Q_Inutilizacao",
                                  "SELECT I.ID_CTE_INUTILIZACAO, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL,\n"
                                  "       I.DATA_CRIACAO, I.USUARIO_CRIACAO, I.MOTIVO, I.CODIGO_EMPRESA,\n"
                                  "       I.NUMERO_PROTOCOLO, I.ID_ENTIDADE_EMIT, E.RAZAO_SOCIAL, N.NOME,\n"
                                  "       ORVIK.SO_NUMERO(N.CPF_CNPJ) CNPJ_EMITENTE\n"
                                  "FROM ORVIK_FIS.CTE_INUTILIZACAO I\n"
                                  "LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = I.CODIGO_EMPRESA\n"
                                  "LEFT JOIN ORVIK_VEN.ENTIDADE N ON N.ID_ENTIDADE = I.ID_ENTIDADE_EMIT\n"
                                  "WHERE I.ID_CTE_INUTILIZACAO = -1",
                                  &DS_Inutilizacao);
    Q_Inutilizacao->CachedUpdates = true;
    // An issuer parameter left null matches no row, so the list is then empty. A reason of 300
    // characters is cut to its first 250, and the ID settles the order of voidings created at the
    // same moment.
    Q_Lista = kit.NewQuery("Q_Lista",
                           "SELECT SERIE, NUMERO_INICIAL, NUMERO_FINAL, SUBSTR(MOTIVO, 1, 250) MOTIVO, DATA_CRIACAO,\n"
                           "       NUMERO_PROTOCOLO, USUARIO_CRIACAO\n"
                           "FROM ORVIK_FIS.CTE_INUTILIZACAO\n"
                           "WHERE ID_ENTIDADE_EMIT = :ID_ENTIDADE_EMIT\n"
                           "  AND NUMERO_PROTOCOLO IS NOT NULL\n"
                           "ORDER BY DATA_CRIACAO DESC, ID_CTE_INUTILIZACAO DESC",
                           &DS_Lista);
    // TO_CHAR with '00' keeps a blank for the sign, so company 7 named X reads "( 07) X". ORDER BY
    // 1 sorts that text, and the zero padding keeps codes of up to two digits in numeric order.
    Q_Empresas = kit.NewQuery("Q_Empresas",
                              "SELECT '(' || TO_CHAR(E.CODIGO_EMPRESA, '00') || ') ' || E.RAZAO_SOCIAL DESCRICAO,\n"
                              "       E.CODIGO_EMPRESA\n"
                              "FROM ORVIK_FIS.EMPRESA E\n"
                              "WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS)\n"
                              "ORDER BY 1");

    B_Inutiliza = kit.Button(ToolBar1, "B_Inutiliza", QT_TR_NOOP("&Inutilizar"),
                             QT_TR_NOOP("Inutiliza faixa de numeração"));
    // These two belong to the base form; hiding them leaves the pointers valid for code there that
    // still uses them.
    B_Novo->hide();
    B_Grava->hide();

    Panel_Faixa = new QFrame(this);
    Panel_Faixa->setObjectName("Panel_Faixa");
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->addWidget(Panel_Faixa);
    FormRows faixa(kit, Panel_Faixa);
    // Company and issuer carry no field binding, unlike the rows below, so a choice made here does
    // not reach CODIGO_EMPRESA or ID_ENTIDADE_EMIT through the data source.
    faixa.Row(QT_TR_NOOP("Empresa")).Add(ComboBox_Empresa, "ComboBox_Empresa", 360);
    faixa.Row(QT_TR_NOOP("Emitente"))
        .Add(NumEdit_Emitente, "NumEdit_Emitente", 90)
        .Lookup(B_Emitente, "B_Emitente")
        .Hint(QT_TR_NOOP("Pesquisa emitentes de CT-e"))
        .Add(Label_NomeEmitente, "Label_NomeEmitente");
    faixa.Row(QT_TR_NOOP("Série")).Add(DBEdit_SERIE, "DBEdit_SERIE", {DS_Inutilizacao, "SERIE"}, 60);
    faixa.Row(QT_TR_NOOP("Faixa Inicial"))
        .Add(DBEdit_NUMERO_INICIAL, "DBEdit_NUMERO_INICIAL", {DS_Inutilizacao, "NUMERO_INICIAL"}, 110);
    faixa.Row(QT_TR_NOOP("Faixa Final"))
        .Add(DBEdit_NUMERO_FINAL, "DBEdit_NUMERO_FINAL", {DS_Inutilizacao, "NUMERO_FINAL"}, 110);
    faixa.Row(QT_TR_NOOP("Motivo")).Add(DBMemo_MOTIVO, "DBMemo_MOTIVO", {DS_Inutilizacao, "MOTIVO"});
    DBMemo_MOTIVO->setFixedHeight(64);
    // Must follow the Add call above, which sets the pointer. The value is a code, not an amount:
    // 12345 shows as 12345, without a thousands mark.
    NumEdit_Emitente->SetDecimals(0);
    NumEdit_Emitente->SetShowSeparator(false);

    // Grid also sets TV_Inutilizacao, so it has to run before the columns are added to that view.
    cxGrid1 = kit.Grid(this, "cxGrid1", TV_Inutilizacao, "TV_Inutilizacao", DS_Lista);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoSERIE", "SERIE", QT_TR_NOOP("Série"), 50);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoNUMERO_INICIAL", "NUMERO_INICIAL", QT_TR_NOOP("Faixa Inicial"), 90);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoNUMERO_FINAL", "NUMERO_FINAL", QT_TR_NOOP("Faixa Final"), 90);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoMOTIVO", "MOTIVO", QT_TR_NOOP("Motivo"), 245);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoDATA_CRIACAO", "DATA_CRIACAO", QT_TR_NOOP("Data"), 140);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoNUMERO_PROTOCOLO", "NUMERO_PROTOCOLO", QT_TR_NOOP("Protocolo"), 125);
    kit.Column(TV_Inutilizacao, "TV_InutilizacaoUSUARIO_CRIACAO", "USUARIO_CRIACAO", QT_TR_NOOP("Usuário"), 80);
    // The stretch of 1 hands spare height to the list, while Panel_Faixa, added without one, keeps
    // to its own size.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->addWidget(cxGrid1, 1);
}
