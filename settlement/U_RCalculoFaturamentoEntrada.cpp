/*
 * Prints the promissory notes of a settlement's "R" payment lines, from a window where the other
 * kinds of document are disabled or hidden. The constructor builds the two queries and fixes the
 * choice; showing the window brings up the issuer and proposes a default. Both buttons run their
 * inherited handler and then meet in one print routine, which reopens the queries for the header's
 * current settlement and passes them with the issuer to the document builder.
 */
#include "settlement/U_RCalculoFaturamentoEntrada.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/FormKit.h"
#include "settlement/DocumentosFinanceiros.h"
#include "settlement/FaturamentoDocumentosSql.h"
#include "settlement/U_FaturamentoDetalhe.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace orvik;

TF_RCalculoFaturamentoEntrada *F_RCalculoFaturamentoEntrada = nullptr;

// Lines and notes are joined only through the settlement, so the result is their product: 2 "R"
// lines and 3 notes that are not complements give 6 rows, the notes repeating under each line in
// the order of their links.
QString TF_RCalculoFaturamentoEntrada::SqlLinhasPauta()
{
    // The NVL around TIPO_NOTA keeps notes with a null type, which a plain comparison with 'C'
    // would drop. Property, CEP and city are left joins, so a note without a property still gives
    // its row, with UF null and the entity's CPF_CNPJ. CABECAS is summed in a subselect so that a
    // note with several items does not multiply the rows.
    return QStringLiteral(
        "SELECT /*PRG# 3340*/ FP.ID_ACERTO_FORMA_PAGAMENTO, FP.ID_ACERTO, TO_CHAR(FP.DATA, 'DD/MM/YYYY') AS DATA,\n"
        "       ORVIK.DATA_EXTENSO(FP.DATA) AS \"Vencimento\",\n"
        "       ORVIK.MES_EXTENSO(FP.DATA) || ' de ' || TO_CHAR(FP.DATA, 'YYYY') AS \"Mes Ano Vencimento\",\n"
        "       CAST(EXTRACT(DAY FROM FP.DATA) AS integer) AS \"Dia\",\n"
        "       FP.VALOR, FP.SEQUENCIAL_TITULO_PAGAR, EN.NOME, PR.INSCRICAO_PRODUTOR AS RG_INSCRICAO, CI.UF,\n"
        "       EN.CIDADE, TRIM(NVL(EN.ENDERECO, '') || ' ' || NVL(EN.NUMERO, '')) AS ENDERECO,\n"
        "       NVL(PR.CNPJ_PROPRIEDADE, EN.CPF_CNPJ) AS CPF_CNPJ,\n"
        "       NE.SEQUENCIAL_NOTA_ENTRADA, NE.NOTA_ENTRADA,\n"
        "       ORVIK.DATA_EXTENSO(CAST(LOCALTIMESTAMP(0) AS date)) AS \"Emissão\",\n"
        "       NE.VALOR_TOTAL AS \"VALOR NOTA ENTRADA\", NE.DATA_EMISSAO AS \"EMISSAO NOTA ENTRADA\",\n"
        "       (SELECT NVL(SUM(I.QUANTIDADE), 0) FROM ORVIK_PEC.ITEM_ESPECIE_NOTA I\n"
        "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) AS CABECAS\n"
        "  FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO FP\n"
        "  JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = FP.ID_ACERTO AND NVL(ANF.TIPO_NOTA, ' ') <> 'C'\n"
        "  JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN ORVIK_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
        "  JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = FO.ID_ENTIDADE\n"
        "  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL\n"
        "  LEFT JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP\n"
        "  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
        " WHERE FP.ID_ACERTO = :ID_ACERTO AND FP.SITUACAO_PAGAMENTO = 'R'\n"
        " ORDER BY FP.ID_ACERTO_FORMA_PAGAMENTO DESC, ANF.ID_ACERTO_NOTA_FISCAL");
}

TF_RCalculoFaturamentoEntrada::TF_RCalculoFaturamentoEntrada(QWidget *owner, TF_FaturamentoDetalhe *cabecalho)
    : TCF_RFaturamentoEntrada(owner), Cabecalho(cabecalho)
{
    setObjectName("F_RCalculoFaturamentoEntrada");
    const FormKit kit(this, staticMetaObject);
    Q_Empresa = kit.NewQuery("Q_Empresa", settlement::SqlEmpresaDocumentos());
    Q_Linhas = kit.NewQuery("Q_AcertoFormaPagamento", SqlLinhasPauta());
    Q_Linhas->AfterOpen = [](Query &q) { q.FieldByName("VALOR").DisplayFormat = QStringLiteral("##,###,##0.00"); };
    // Only the promissory note: no rural note, no receipt, no contract.
    rbNotaPromissoria->setChecked(true);
    rbNotaPromissoriaRural->setEnabled(false);
    rbRecibo->setEnabled(false);
    chkContrato->setVisible(false);
}

void TF_RCalculoFaturamentoEntrada::FormShow(QObject *Sender)
{
    TCF_RFaturamentoEntrada::FormShow(Sender);
    MostraEmitente(true);
    PropoeEmitentePadrao();
}

void TF_RCalculoFaturamentoEntrada::B_VisualizaClick(QObject *Sender)
{
    TCF_RFaturamentoEntrada::B_VisualizaClick(Sender);
    Imprime(Sender);
}

void TF_RCalculoFaturamentoEntrada::B_ImprimeClick(QObject *Sender)
{
    TCF_RFaturamentoEntrada::B_ImprimeClick(Sender);
    Imprime(Sender);
}

// Stops before touching the queries when the printer is not confirmed. Cabecalho is read without a
// check, so the window needs a header whose Q_Acerto stands on the settlement to print.
void TF_RCalculoFaturamentoEntrada::Imprime(QObject *Sender)
{
    if (!ConfirmaImpressora(Sender))
        return;
    Q_Empresa->Close();
    Q_Empresa->ParamByName("EMPRESA").SetValue(RetornaEmpresaCorrente());
    // The 0 here and the false given to NotaPromissoria below belong together: both choose the
    // wording that is not Spanish.
    Q_Empresa->ParamByName("ESPANHOL").SetAsInteger(0);
    Q_Empresa->Open();
    Q_Linhas->Close();
    Q_Linhas->ParamByName("ID_ACERTO").SetAsFloat(Cabecalho->Q_Acerto->FieldByName("ID_ACERTO").AsFloat());
    Q_Linhas->Open();
    Q_Linhas->First();
    if (!rbNotaPromissoria->isChecked())
        return;
    const auto relatorio = settlement::documentos::NotaPromissoria(*Q_Linhas, *Q_Empresa, emitente, false);
    MostraRelatorio(*relatorio);
}
