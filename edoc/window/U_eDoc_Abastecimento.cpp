// TF_eDoc: the fuel order of the trips of the selected CT-e ("ORDEM DE
// ABASTECIMENTO", two orders a page), printed or previewed.
#include "edoc/window/U_eDoc.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <QTabWidget>

using namespace orvik;

namespace {

QString Tr(const char *texto) { return QCoreApplication::translate("TF_eDoc", texto); }

} // namespace

// The open orders (not cancelled, no entry note) of the trips whose CT-e are
// under key 5 in a category without manual documents, one row per order.
const char *const TF_eDoc::kSqlAbastecimentoViagem =
    "SELECT X.*, MOD(ROW_NUMBER() OVER (ORDER BY X.CODIGO_ORDEM_ABASTECIMENTO), 2) PAG_PAR_IMPAR\n"
    "FROM (SELECT DISTINCT A.ID_CTE_VIAGEM_ABASTECIMENTO, A.CODIGO_ORDEM_ABASTECIMENTO,\n"
    "  EM.NOME NOME_EMITENTE, EM.CPF_CNPJ CNPJ_EMITENTE, EM.RG_INSCRICAO INSCRICAO_EMITENTE,\n"
    "  'CNPJ: ' || ORVIK.FORMATA_CNPJ(EM.CPF_CNPJ) || ' ' || 'Insc. Estadual: ' ||\n"
    "    COALESCE(ORVIK.FORMATA_RG_INSCRICAO(EM.RG_INSCRICAO, 'J', EM.UF), '') P_CNPJ_INSCRICAO_EMITENTE,\n"
    "  COALESCE(EM.ENDERECO, '') || CASE WHEN EM.NUMERO IS NOT NULL THEN ', ' || EM.NUMERO ELSE '' END ||\n"
    "    ', ' || COALESCE(EM.BAIRRO, '') || ', ' || COALESCE(EM.CIDADE, '') || ' - ' || COALESCE(EM.UF, '') || '.'\n"
    "    P_ENDERECO_EMITENTE,\n"
    "  'Fone: ' || COALESCE(EM.FONE, '') P_FONE_EMITENTE,\n"
    "  F.RAZAO_SOCIAL NOME_POSTO, F.CIDADE CIDADE_POSTO, F.UF UF_POSTO,\n"
    "  COALESCE(F.CIDADE, '') || ' - ' || COALESCE(F.UF, '') CIDADE_UF_FORNECEDOR,\n"
    "  EQ.NUMERO_PLACA PLACA,\n"
    "  MO.NOME NOME_MOTORISTA, ORVIK.FORMATA_CPF(MO.CPF_CNPJ) CPF_MOTORISTA,\n"
    "  'Motorista: ' || COALESCE(MO.NOME, '') DESC_NOME_MOTORISTA,\n"
    "  'CPF: ' || COALESCE(ORVIK.FORMATA_CPF(MO.CPF_CNPJ), '') DESC_CPF_MOTORISTA,\n"
    "  CASE WHEN A.COMPLETAR_TANQUE = 1 THEN 'COMPLETAR O TANQUE'\n"
    "    ELSE REPLACE(TO_CHAR(A.QUANTIDADE_LITROS, 'FM999999990.00'), '.', ',') || ' LITROS' END QUANTIDADE,\n"
    "  M.DESCRICAO COMBUSTIVEL, G.NOME NOME_GESTOR, LOCALTIMESTAMP(0) DATA\n"
    "  FROM ORVIK_FIS.CTE_VIAGEM_ABASTECIMENTO A\n"
    "  JOIN ORVIK_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM\n"
    "  JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 5 AND CI.NUMERO = V.ID_CTE\n"
    "  JOIN ORVIK_FIS.CTE CT ON CT.ID_CTE = V.ID_CTE\n"
    "  LEFT JOIN ORVIK_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = CT.ID_CATEGORIA_CTE\n"
    "  LEFT JOIN ORVIK_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = V.ID_ENTIDADE_EMITENTE\n"
    "  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ORVIK_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = A.CODIGO_EQUIPAMENTO\n"
    "  LEFT JOIN ORVIK_MAT.MATERIAL M ON M.CODIGO_MATERIAL = A.CODIGO_MATERIAL_COMBUSTIVEL\n"
    "  LEFT JOIN ORVIK_RH.FUNCIONARIO G ON G.ID_FUNCIONARIO = A.ID_FUNCIONARIO_GESTOR\n"
    "  LEFT JOIN LATERAL (SELECT FU.NOME, EN.CPF_CNPJ FROM ORVIK_FIS.CTE_VIAGEM_MOTORISTA VM\n"
    "    JOIN ORVIK_RH.FUNCIONARIO FU ON FU.ID_FUNCIONARIO = VM.ID_FUNCIONARIO\n"
    "    LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = FU.ID_ENTIDADE\n"
    "    WHERE VM.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM ORDER BY VM.ID_CTE_VIAGEM_MOTORISTA LIMIT 1) MO ON TRUE\n"
    "  WHERE A.DATA_CANCELAMENTO IS NULL AND A.USUARIO_CANCELAMENTO IS NULL AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL\n"
    "    AND NVL(CC.DOCUMENTO_MANUAL, 0) = 0) X\n"
    "ORDER BY X.CODIGO_ORDEM_ABASTECIMENTO";

std::unique_ptr<report::Report> TF_eDoc::relatorioAbastecimento(Query &ordens)
{
    using namespace report;
    auto r = std::make_unique<Report>(Tr("Ordem de Abastecimento"));
    r->Page.Margins = QMarginsF(10, 8, 10, 8);
    r->SetDataSet(ordens);
    // Two orders a page: the detail is half a page, divided after the first.
    Band &d = r->Detail(138);
    ImageItem &logo = d.Image(0, 2, 40, 20).Fitting(ImageFit::KeepAspect);
    logo.BeforePrint = [](ImageItem &i) { carregarLogoRelatorio(i); };
    d.Text(45, 2, 145, "NOME_EMITENTE").Bold().FontSize(11);
    d.Text(45, 8, 145, "P_CNPJ_INSCRICAO_EMITENTE");
    d.Text(45, 13, 145, "P_ENDERECO_EMITENTE");
    d.Text(45, 18, 145, "P_FONE_EMITENTE");
    d.HLine(25);
    d.Label(0, 28, 190, Tr("ORDEM DE ABASTECIMENTO")).Bold().FontSize(14).AlignCenter();
    d.Label(150, 36, 10, Tr("Nº")).Bold();
    d.Text(160, 36, 30, "CODIGO_ORDEM_ABASTECIMENTO").Format("000000");
    const struct {
        const char *rotulo, *campo;
        double y;
    } linhas[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "DATA:"), "DATA", 44},
        {QT_TRANSLATE_NOOP("TF_eDoc", "POSTO:"), "NOME_POSTO", 51},
        {QT_TRANSLATE_NOOP("TF_eDoc", "LOCAL:"), "CIDADE_UF_FORNECEDOR", 58},
        {QT_TRANSLATE_NOOP("TF_eDoc", "PLACAS:"), "PLACA", 65},
        {QT_TRANSLATE_NOOP("TF_eDoc", "MOTORISTA:"), "NOME_MOTORISTA", 72},
        {QT_TRANSLATE_NOOP("TF_eDoc", "CPF:"), "CPF_MOTORISTA", 79},
        {QT_TRANSLATE_NOOP("TF_eDoc", "QUANTIDADE:"), "QUANTIDADE", 86},
        {QT_TRANSLATE_NOOP("TF_eDoc", "COMBUSTÍVEL:"), "COMBUSTIVEL", 93},
    };
    for (const auto &l : linhas) {
        d.Label(0, l.y, 35, Tr(l.rotulo)).Bold();
        DataItem &v = d.Text(36, l.y, 150, QLatin1String(l.campo));
        if (QLatin1String(l.campo) == QLatin1String("DATA"))
            v.Format("dd/mm/yyyy");
    }
    d.Label(0, 100, 35, Tr("Observação:")).Bold();
    d.HLine(120, 0, 58);
    d.HLine(120, 66, 58);
    d.HLine(120, 132, 58);
    d.Text(0, 121, 58, "DESC_NOME_MOTORISTA").AlignCenter();
    d.Text(0, 125, 58, "DESC_CPF_MOTORISTA").AlignCenter();
    d.Label(66, 121, 58, Tr("Emitente")).AlignCenter();
    d.Text(132, 121, 58, "NOME_GESTOR").AlignCenter();
    d.Label(132, 125, 58, Tr("Gestor")).AlignCenter();
    LineItem &divisao = d.HLine(134);
    divisao.Style = Qt::DashLine;
    divisao.BeforePrint = [&ordens](LineItem &l) { l.Visible = ordens.FieldByName("PAG_PAR_IMPAR").AsInteger() == 1; };
    return r;
}

void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir)
{
    LimpaClausulaIn(5);
    try {
        if (PageControl1->currentWidget() == TabSheetCTe)
            selecionarCTeAvulso();
        else
            selecionarCTeViagem();
        Q_CTeSelecionado->Close();
        Q_CTeSelecionado->Open();
        for (Q_CTeSelecionado->First(); !Q_CTeSelecionado->Eof(); Q_CTeSelecionado->Next())
            InsereClausulaIn(5, Q_CTeSelecionado->FieldByName("ID_CTE").AsFloat());
    } catch (const orvik::Error &) {
        // The selection is what it could be read as; the query below decides.
    }
    Query ordens;
    ordens.RequestLive = false;
    ordens.SQL.Assign({QString::fromLatin1(kSqlAbastecimentoViagem)});
    ordens.Open();
    if (ordens.IsEmpty()) {
        MessageDlg(tr("Não foi Encontrado Dados para a Impressão!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    auto relatorio = relatorioAbastecimento(ordens);
    if (p_imprimir) {
        relatorio->Print(false);
        return;
    }
    habilitarBotoes(false, false);
    struct Reabilita {
        TF_eDoc *janela;
        ~Reabilita() { janela->habilitarBotoes(true, false); }
    } reabilita{this};
    TF_Preview preview(this);
    preview.Execute(*relatorio);
}
