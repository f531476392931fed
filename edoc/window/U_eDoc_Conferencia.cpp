// TF_eDoc: the DANFE conference report ("Relatorio"): the notes under scratch
// key 5 as the auxiliary document shows them, marked by the three title
// captions the preview or print sets ("Documento" "para" "Conferência", or
// "Documento" " " "Cancelado"), with their invoices and items.
#include "edoc/window/U_eDoc.h"

#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"

#include <QCoreApplication>

using namespace orvik;

namespace {

QString Tr(const char *texto) { return QCoreApplication::translate("TF_eDoc", texto); }

const char *const kValor = "#,0.00;-#,0.00";

} // namespace

const char *const TF_eDoc::kSqlDanfeConferencia =
    "SELECT V.ID_NOTA_FISCAL, V.EMIT_XNOME FANTASIA_EMIT,\n"
    "  COALESCE(V.EMIT_XLGR, '') || ', ' || COALESCE(V.EMIT_NRO, '') || ' - ' || COALESCE(V.EMIT_XBAIRRO, '')\n"
    "    ENDERECO_REMETENTE,\n"
    "  COALESCE(V.EMIT_XMUN, '') || ' - ' || COALESCE(V.EMIT_UF, '') || ' CEP ' || COALESCE(V.EMIT_CEP, '')\n"
    "    MUNICIPIO_EMIT, V.EMIT_FONE FONE_EMITENTE,\n"
    "  V.N_NF NUMERO_DOCUMENTO, V.SERIE, V.TP_NF TIPO_NOTA, V.DEST_XNOME NOME_DEST, V.DEST_IE INSCRICAO_ESTADUAL_DEST,\n"
    "  CAST(NULL AS varchar) IEST, V.DEST_CNPJ CNPJ_CPF_DESTINATARIO,\n"
    "  COALESCE(V.DEST_XLGR, '') || ', ' || COALESCE(V.DEST_NRO, '') ENDERECO_DESTINATARIO, V.DEST_XBAIRRO BAIRRO_DEST,\n"
    "  V.DEST_CEP CEP_DEST, V.DEST_XMUN MUNICIPIO_DEST, CAST(NULL AS varchar) TELEFONE_DEST, V.DEST_UF UF_DEST,\n"
    "  TO_DATE(V.D_EMI, 'YYYY-MM-DD') DATA_EMISSAO_NOTA, TO_DATE(V.D_SAI_ENT, 'YYYY-MM-DD') DATA_SAIDA_ENTRADA_NOTA,\n"
    "  V.NAT_OP DESCRICAO_FATURAMENTO,\n"
    "  V.V_BC BASE_CALCULO_ICMS, V.V_ICMS VALOR_ICMS, V.V_BC_ST BASE_CALCULO_ICMS_ST, V.V_ST VALOR_ICMS_ST,\n"
    "  V.V_PROD TOTAL_PRODUTOS, V.V_FRETE VALOR_FRETE, V.V_SEG VALOR_SEGURO, V.V_DESC VALOR_DESCONTO,\n"
    "  V.V_OUTRO DESPESAS_ACESSORIAS, V.V_IPI VALOR_IPI, V.V_NF VALOR_TOTAL,\n"
    "  V.TRANSP_XNOME XNOME_TRANS, V.MOD_FRETE MODALIDADE_FRETES, V.PLACA, V.UF_PLACA,\n"
    "  V.TRANSP_CNPJ CPF_CNPJ_TRANSPORTADORA, V.TRANSP_XENDER XENDER_TRANS, V.TRANSP_XMUN XMUN_TRANS, V.TRANSP_UF UF,\n"
    "  V.TRANSP_IE IE_TRANS, V.Q_VOL QUANTIDADE_VOLUMES, V.ESP ESPECIE_VOLUMES, V.MARCA, V.PESO_L PESO_LIQUIDO,\n"
    "  V.PESO_B PESO_BRUTO, V.INF_CPL INFORMACOES_COMPLEMENTARES, V.INF_AD_FISCO INFORMACOES_ADICIONAIS_FISCO\n"
    "  FROM ORVIK_NFE.VW_NFE2 V\n"
    "  JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 5 AND CI.NUMERO = V.ID_NOTA_FISCAL\n"
    " ORDER BY V.ID_NOTA_FISCAL";

const char *const TF_eDoc::kSqlDanfeConferenciaItem =
    "SELECT I.C_PROD CODIGO_PRODUTO, TRIM(COALESCE(I.X_PROD, '') || ' ' || COALESCE(I.INFORMACOES_ADICIONAIS, ''))\n"
    "  DESCRICAO, I.NCM, I.CST CST_ICMS, I.CFOP, I.U_COM UNIDADE_MEDIDA, I.Q_COM QUANTIDADE,\n"
    "  CAST(I.V_UN_COM AS numeric) VALOR_UNITARIO, I.V_PROD TOTAL_ITEM, I.V_BC BASE_CALCULO_ICMS, I.V_ICMS VALOR_ICMS,\n"
    "  I.V_IPI VALOR_IPI, I.P_ICMS ALIQUOTA_ICMS, I.P_IPI ALIQUOTA_IPI\n"
    "  FROM ORVIK_NFE.VW_ITEM_NFE2 I\n"
    " WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    " ORDER BY I.N_ITEM";

const char *const TF_eDoc::kSqlDanfeConferenciaFatura =
    "SELECT F.N_DUP NDUP, F.V_DUP VDUP, TO_DATE(F.DVENC, 'YYYY-MM-DD') DATA_VENCIMENTO\n"
    "  FROM ORVIK_NFE.VW_FATURA2 F\n"
    " WHERE F.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND F.V_DUP > 0\n"
    " ORDER BY F.DVENC, F.N_DUP";

std::unique_ptr<report::Report> TF_eDoc::relatorioDanfeConferencia(Query &notas, Query &itens, Query &faturas,
                                                                   const QStringList &titulos)
{
    using namespace report;
    auto r = std::make_unique<Report>(Tr("Documento para Conferência"));
    r->Page.Margins = QMarginsF(8, 8, 8, 8);
    r->SetDataSet(notas);

    Group &nota = r->AddGroup("ID_NOTA_FISCAL");
    nota.NewPage = true;
    Band &cabecalho = nota.Header(82);
    // Each note's invoices and items, for the note about to print.
    cabecalho.BeforePrint = [&notas, &itens, &faturas](Band &) {
        for (Query *q : {&faturas, &itens}) {
            q->Close();
            q->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(notas.FieldByName("ID_NOTA_FISCAL").Value());
            q->Open();
        }
    };
    ImageItem &logo = cabecalho.Image(0, 0, 35, 22).Fitting(ImageFit::KeepAspect);
    logo.BeforePrint = [](ImageItem &i) { carregarLogoRelatorio(i); };
    cabecalho.Text(38, 0, 90, "FANTASIA_EMIT").Bold().FontSize(11);
    cabecalho.Text(38, 6, 90, "ENDERECO_REMETENTE");
    cabecalho.Text(38, 11, 90, "MUNICIPIO_EMIT");
    cabecalho.Text(38, 16, 90, "FONE_EMITENTE");
    // The title the preview or print sets: what the document is shown for.
    for (int i = 0; i < 3; ++i)
        cabecalho.Label(132, double(i) * 6, 62, titulos.value(i)).Bold().FontSize(13).AlignCenter();
    cabecalho.Label(132, 19, 20, Tr("Saída: 1")).FontSize(7);
    cabecalho.Label(154, 19, 20, Tr("Entrada: 2")).FontSize(7);
    cabecalho.Text(178, 19, 10, "TIPO_NOTA").Bold();
    cabecalho.Label(132, 24, 10, Tr("Nº")).Bold();
    cabecalho.Text(142, 24, 25, "NUMERO_DOCUMENTO");
    cabecalho.Label(168, 24, 12, Tr("Série")).Bold();
    cabecalho.Text(180, 24, 14, "SERIE");
    cabecalho.HLine(30);
    cabecalho.Label(0, 31, Tr("Natureza da Operação")).FontSize(7);
    cabecalho.Text(0, 35, 190, "DESCRICAO_FATURAMENTO");
    cabecalho.Label(0, 41, Tr("Destinatário/Remetente")).Bold();
    const struct {
        const char *titulo, *campo;
        double x, y, largura;
        const char *formato;
    } destinatario[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Nome / Razão Social"), "NOME_DEST", 0, 46, 110, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "CNPJ / CPF"), "CNPJ_CPF_DESTINATARIO", 112, 46, 40, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Data da Emissão"), "DATA_EMISSAO_NOTA", 154, 46, 40, "dd/mm/yyyy"},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Endereço"), "ENDERECO_DESTINATARIO", 0, 55, 80, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Bairro / Distrito"), "BAIRRO_DEST", 82, 55, 40, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "CEP"), "CEP_DEST", 124, 55, 28, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Data da Saída/Entrada"), "DATA_SAIDA_ENTRADA_NOTA", 154, 55, 40, "dd/mm/yyyy"},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Município"), "MUNICIPIO_DEST", 0, 64, 80, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "UF"), "UF_DEST", 82, 64, 10, nullptr},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Inscrição Estadual"), "INSCRICAO_ESTADUAL_DEST", 94, 64, 58, nullptr},
    };
    for (const auto &c : destinatario) {
        cabecalho.Label(c.x, c.y, c.largura, Tr(c.titulo)).FontSize(7);
        DataItem &v = cabecalho.Text(c.x, c.y + 4, c.largura, QLatin1String(c.campo));
        if (c.formato)
            v.Format(QLatin1String(c.formato));
    }
    cabecalho.Label(0, 73, Tr("Fatura / Duplicata")).Bold();
    Report &fatura = cabecalho.SubReport(0, 78, faturas);
    fatura.Detail(5).Text(0, 0, 40, "NDUP");
    fatura.Detail().Text(45, 0, 30, "DATA_VENCIMENTO").Format("dd/mm/yyyy");
    fatura.Detail().Text(80, 0, 35, "VDUP").Format(kValor).AlignRight();

    Band &impostos = nota.Header(40);
    impostos.Label(0, 0, Tr("Cálculo do Imposto")).Bold();
    const struct {
        const char *titulo, *campo;
        double x, y;
    } valores[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Base de Cálculo do ICMS"), "BASE_CALCULO_ICMS", 0, 5},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor do ICMS"), "VALOR_ICMS", 39, 5},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Base Cálc. ICMS ST"), "BASE_CALCULO_ICMS_ST", 78, 5},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor do ICMS ST"), "VALOR_ICMS_ST", 117, 5},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor Total dos Produtos"), "TOTAL_PRODUTOS", 156, 5},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor do Frete"), "VALOR_FRETE", 0, 14},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor do Seguro"), "VALOR_SEGURO", 32, 14},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Desconto"), "VALOR_DESCONTO", 64, 14},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Outras Despesas"), "DESPESAS_ACESSORIAS", 96, 14},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor do IPI"), "VALOR_IPI", 128, 14},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor Total da Nota"), "VALOR_TOTAL", 160, 14},
    };
    for (const auto &v : valores) {
        impostos.Label(v.x, v.y, 36, Tr(v.titulo)).FontSize(6);
        impostos.Text(v.x, v.y + 4, 34, QLatin1String(v.campo)).Format(kValor).AlignRight();
    }
    impostos.Label(0, 23, Tr("Transportador / Volumes Transportados")).Bold();
    const struct {
        const char *titulo, *campo;
        double x, y, largura;
    } transporte[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Nome / Razão Social"), "XNOME_TRANS", 0, 28, 70},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Frete por Conta"), "MODALIDADE_FRETES", 72, 28, 22},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Placa"), "PLACA", 96, 28, 20},
        {QT_TRANSLATE_NOOP("TF_eDoc", "UF"), "UF_PLACA", 118, 28, 8},
        {QT_TRANSLATE_NOOP("TF_eDoc", "CNPJ / CPF"), "CPF_CNPJ_TRANSPORTADORA", 128, 28, 34},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Quantidade"), "QUANTIDADE_VOLUMES", 164, 28, 14},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Peso Bruto"), "PESO_BRUTO", 180, 28, 14},
    };
    for (const auto &t : transporte) {
        impostos.Label(t.x, t.y, t.largura, Tr(t.titulo)).FontSize(6);
        impostos.Text(t.x, t.y + 4, t.largura, QLatin1String(t.campo));
    }

    Band &produtos = r->Detail(8);
    produtos.Label(0, 0, Tr("Dados do Produto/Serviço")).Bold();
    Report &item = produtos.SubReport(0, 4, itens);
    const struct {
        const char *titulo, *campo;
        double x, largura;
        bool valor;
    } colunas[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "Código"), "CODIGO_PRODUTO", 0, 16, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Descrição"), "DESCRICAO", 17, 58, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "NCM"), "NCM", 76, 14, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "CST"), "CST_ICMS", 91, 8, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "CFOP"), "CFOP", 100, 9, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Un."), "UNIDADE_MEDIDA", 110, 8, false},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Quant."), "QUANTIDADE", 119, 16, true},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor Unit."), "VALOR_UNITARIO", 136, 18, true},
        {QT_TRANSLATE_NOOP("TF_eDoc", "Valor Total"), "TOTAL_ITEM", 155, 19, true},
        {QT_TRANSLATE_NOOP("TF_eDoc", "ICMS"), "VALOR_ICMS", 175, 19, true},
    };
    Band &titulosItens = item.ColumnHeader(5);
    Band &linha = item.Detail(5);
    for (const auto &c : colunas) {
        LabelItem &t = titulosItens.Label(c.x, 0, c.largura, Tr(c.titulo));
        t.Bold().FontSize(6);
        DataItem &v = linha.Text(c.x, 0, c.largura, QLatin1String(c.campo));
        v.FontSize(7);
        if (c.valor) {
            t.AlignRight();
            v.Format(kValor).AlignRight();
        }
    }

    Band &adicionais = nota.Footer(30);
    adicionais.HLine(0);
    adicionais.Label(0, 1, Tr("Dados Adicionais")).Bold();
    adicionais.Label(0, 6, Tr("INFORMAÇÔES COMPLEMENTARES")).FontSize(7);
    adicionais.Memo(0, 10, 120, "INFORMACOES_COMPLEMENTARES").FontSize(7);
    adicionais.Label(124, 6, Tr("RESERVADO AO FISCO")).FontSize(7);
    adicionais.Memo(124, 10, 70, "INFORMACOES_ADICIONAIS_FISCO").FontSize(7);
    return r;
}

void TF_eDoc::iniciarConferencias()
{
    btnComprovantes->OnClick = [this](QObject *s) { btnComprovanteClick(s); };
    conferenciaNFe.temDocumentos = [] {
        return SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_NFE.VW_NFE2 V JOIN ORVIK.CLAUSULA_IN CI\n"
                                          "  ON CI.CHAVE = 5 AND CI.NUMERO = V.ID_NOTA_FISCAL"))
                   .toLongLong() > 0;
    };
    conferenciaNFe.imprimir = [this](bool tela, const QStringList &titulos) {
        Query notas, itens, faturas;
        for (Query *q : {&notas, &itens, &faturas})
            q->RequestLive = false;
        notas.SQL.Assign({QString::fromLatin1(kSqlDanfeConferencia)});
        itens.SQL.Assign({QString::fromLatin1(kSqlDanfeConferenciaItem)});
        faturas.SQL.Assign({QString::fromLatin1(kSqlDanfeConferenciaFatura)});
        notas.Open();
        if (notas.IsEmpty())
            return;
        auto relatorio = relatorioDanfeConferencia(notas, itens, faturas, titulos);
        if (!tela) {
            relatorio->Print(false);
            return;
        }
        TF_Preview preview(this);
        preview.Execute(*relatorio);
    };
}
