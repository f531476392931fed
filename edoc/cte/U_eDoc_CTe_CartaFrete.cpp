// TeDocCTe: the freight letters of the CT-e of subcontracted trips. The first
// print of a letter records it; a reprint is a valid second copy only for the
// users entitled to one, every other reprint is marked "Sem Valor". Each
// printed letter is booked by an incoming note the database generates.
#include "edoc/cte/U_eDoc_CTe.h"

#include "edoc/window/U_eDoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Transaction.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::report;

namespace {

// Looks texts up in the "TeDocCTe" context, the one named by the QT_TRANSLATE_NOOP marks below.
// Under another context the marked texts would not be found and would come out in the source
// language.
QString tr(const char *texto) { return QCoreApplication::translate("TeDocCTe", texto); }

// Scratch keys of the letters to print: already printed, new.
constexpr int kChaveImpressas = 5;
// The two keys must differ from each other and from key 1, which holds the selection:
// kSqlCartaFrete takes the CT-e present under both key 1 and `:CHAVE`, so a shared value would mix
// the printed letters with the new ones.
constexpr int kChaveNovas = 6;

// The CT-e ticked in the CT-e grid on screen, into key 1, and the window's
// selected-CT-e query reopened over them.
Query &selecionarCTeJanela(TF_eDoc &janela)
{
    // Without the grid hook the window's own selection is used.
    if (!janela.selecionarCTeGrade)
        return *janela.selecionarCTe();
    janela.selecionarCTeGrade();
    Query &q = *janela.Q_CTeSelecionado;
    // The selection under key 1 has just been rewritten; a query left open would still show the
    // rows of the previous one.
    q.Close();
    q.Open();
    return q;
}

// The report to the default printer without dialog, or into the preview.
void emitirPadrao(TF_eDoc &janela, Report &relatorio, bool imprimir)
{
    if (imprimir) {
        relatorio.Print(false);
        return;
    }
    // The preview works on the caller's report by reference, so the caller must keep the report
    // and its query alive until Execute returns.
    TF_Preview preview(&janela);
    preview.Execute(relatorio);
}

// The emission rows of every letter of `cartas` in one transaction: a row
// the database refuses records none, so no letter counts as printed unless
// all of them do.
void registrarEmissoes(TeDocCTe &cte, Query &cartas)
{
    // The transaction has to be on the same database that registrarEmissaoCartaFrete writes
    // through, otherwise its rows would not depend on the commit below. The loop leaves `cartas`
    // at its end, so both callers go back to First() before they print.
    Transaction emissoes(*Database::Find(QStringLiteral("Data_Base")));
    for (cartas.First(); !cartas.Eof(); cartas.Next())
        cte.registrarEmissaoCartaFrete(cartas.FieldByName("SEQUENCIAL_CARTA_FRETE").AsFloat());
    emissoes.Commit();
}

// Opens either of the two letter queries; they share one SQL text and differ only in the key.
// Closing first makes a repeated call read the rows of the present selection.
void abrirCartas(Query &q, int chave)
{
    q.Close();
    q.RequestLive = false;
    // The text is set on the first use only, and a text already in the query is kept. The
    // parameter is filled afterwards because it belongs to that text.
    if (q.SQL.Text().isEmpty())
        q.SQL.SetText(QString::fromUtf8(TeDocCTe::kSqlCartaFrete));
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    q.Open();
}

} // namespace

// Key 1 holds the selection; `:CHAVE` the letters' print state. The first
// trip order of the CT-e gives the CIOT and the deductions; the trip's first
// driver and its vehicles in their order; the taker by its role.
const char *const TeDocCTe::kSqlCartaFrete = R"SQL(
SELECT CF.SEQUENCIAL_CARTA_FRETE, CT.ID_CTE, CT.SERIE, CT.NUMERO_DOCUMENTO, CT.CHAVE_ACESSO,
  LPAD(COALESCE(ORVIK.SO_NUMERO(COALESCE(CT.SERIE, '') || COALESCE(CAST(CT.NUMERO_DOCUMENTO AS VARCHAR), '')), '0'),
       13, '0') NUMERO_CARTA_FRETE,
  CT.DATA_EMISSAO, V.ID_CTE_VIAGEM, NULLIF(TRIM(VP.REGISTRO_CIOT), '') REGISTRO_CIOT,
  NVL(CF.TOTAL_SUBCONTRATACAO, 0) TOTAL_SUBCONTRATACAO, NVL(VP.VALOR_SEGURO_CARTA_FRETE, 0) VALOR_SEGURO,
  NVL(VP.VALOR_PEDAGIO_CARTA_FRETE, 0) VALOR_PEDAGIO, NVL(VP.VALOR_INSS_SUBCONTRATADO, 0) VALOR_INSS,
  NVL(VP.VALOR_SISTSENAT_SUBCONTRATADO, 0) VALOR_SISTSENAT, NVL(VP.VALOR_IRRF_SUBCONTRATADO, 0) VALOR_IRRF,
  NVL(CT.SUBCONTRATADO_ADIANTAMENTO, 0) SUBCONTRATADO_ADIANTAMENTO, NVL(CF.OUTROS_DESCONTOS, 0) OUTROS_DESCONTOS,
  CF.VALOR_SUBCONTRATACAO VALOR_COMBINADO, CF.QUANTIDADE_ENTREGUE, CF.PERCENTUAL_TOLERANCIA, CF.TIPO_TOLERANCIA,
  CT.VALOR_PRESTACAO_SERVICO_TOTAL, CT.VALOR_TOTAL_CARGA, CT.PRODUTO_PREDOMINANTE,
  NVL(CF.TOTAL_SUBCONTRATACAO, 0) - NVL(VP.VALOR_INSS_SUBCONTRATADO, 0) - NVL(VP.VALOR_SISTSENAT_SUBCONTRATADO, 0)
    - NVL(CT.SUBCONTRATADO_ADIANTAMENTO, 0) - NVL(VP.VALOR_PEDAGIO_CARTA_FRETE, 0)
    - NVL(VP.VALOR_IRRF_SUBCONTRATADO, 0) - NVL(VP.VALOR_SEGURO_CARTA_FRETE, 0) SALDO_RECEBER,
  (SELECT F.NOME FROM ORVIK_RH.FUNCIONARIO F WHERE F.USERNAME = TRIM(session_user) LIMIT 1) FUNCINARIO,
  EM.NOME EMITENTE_RAZAO_SOCIAL, EM.FANTASIA EMITENTE_NOME_FANTASIA, ORVIK.FORMATA_CNPJ(EM.CPF_CNPJ) EMITENTE_CNPJ,
  EM.RG_INSCRICAO EMITENTE_INSCRICAO_ESTADUAL, EM.ENDERECO EMITENTE_LOGRADOURO, EM.NUMERO EMITENTE_NUMERO,
  COALESCE(EM.ENDERECO, '') || ' - ' || COALESCE(EM.NUMERO, '') EMITENTE_LOGRADOURO_COMPLETO,
  EM.CEP EMITENTE_CEP, EM.CIDADE EMITENTE_CIDADE, EM.UF EMITENTE_UF,
  COALESCE(EM.CEP, '') || ' - ' || COALESCE(EM.CIDADE, '') || ' - ' || COALESCE(EM.NUMERO, '') EMITENTE_CEP_COMPLETO,
  TM.NOME TOMADOR_RAZAO_SOCIAL,
  CASE WHEN CT.TOMADOR_PAPEL IN (1, 2, 3) THEN TM.NOME ELSE TM.FANTASIA END TOMADOR_NOME_FANTASIA,
  ORVIK.FORMATA_CNPJ(TM.CPF_CNPJ) TOMADOR_CNPJ, TM.RG_INSCRICAO TOMADOR_INSCRICAO_ESTADUAL,
  TM.ENDERECO TOMADOR_LOGRADOURO, TM.NUMERO TOMADOR_NUMERO,
  COALESCE(TM.ENDERECO, '') || ' - ' || COALESCE(TM.NUMERO, '') TOMADOR_LOGRADOURO_COMPLETO,
  TM.CEP TOMADOR_CEP, TM.CIDADE TOMADOR_CIDADE, TM.UF TOMADOR_UF,
  MO.NOME MOTORISTA_NOME, ORVIK.FORMATA_CPF(MO.CPF_CNPJ) MOTORISTA_CPF, MO.RG_INSCRICAO MOTORISTA_RG,
  MO.FONE MOTORISTA_FONE, MO.CIDADE MOTORISTA_CIDADE, MO.UF MOTORISTA_UF, MO.CNH MOTORISTA_CNH,
  MO.VALIDADE_CNH MOTORISTA_VALIDADE_CNH, MO.NUMERO_PIS,
  SU.NOME SUBCONTRATADO_NOME,
  COALESCE(SU.ENDERECO, '') || CASE WHEN SU.NUMERO IS NOT NULL THEN ', ' || SU.NUMERO ELSE '' END SUBCONTRATADO_ENDERECO,
  SU.CIDADE SUBCONTRATADO_CIDADE, SU.UF SUBCONTRATADO_UF, SU.FONE SUBCONTRATADO_FONE,
  SU.CPF_CNPJ SUBCONTRATADO_CPF_CNPJ, SU.RG_INSCRICAO SUBCONTRATADO_RG_INSCRICAO,
  EX.NOME || ' - ' || COALESCE(EX.ENDERECO, '') EXPEDIDOR, RC.NOME || ' - ' || COALESCE(RC.ENDERECO, '') RECEBEDOR,
  (SELECT REPLACE(TO_CHAR(CG.QUANTIDADE, 'FM999999990.999'), '.', ',') || ' ' || COALESCE(CG.TIPO_MEDIDA, '')
     FROM ORVIK_FIS.CTE_CARGA CG WHERE CG.ID_CTE = CT.ID_CTE ORDER BY CG.ID_CTE_CARGA LIMIT 1) QUANTIDADE,
  (SELECT STRING_AGG(COALESCE(NULLIF(TRIM(D.NUMERO_DOCUMENTO), ''), SUBSTR(D.CHAVE_ACESSO, 26, 9)), ','
                     ORDER BY D.ID_CTE_DOCUMENTO)
     FROM ORVIK_FIS.CTE_DOCUMENTO D WHERE D.ID_CTE = CT.ID_CTE) NOTA_FISCAL,
  VE.CODIGO_VEICULO, VE.CODIGO_VEICULO2, VE.CODIGO_VEICULO3, VE.CODIGO_VEICULO4,
  VE.MARCA_VEICULO1, VE.MARCA_VEICULO2, VE.MARCA_VEICULO3, VE.MARCA_VEICULO4,
  VE.NUMERO_PLACA1, VE.NUMERO_PLACA2, VE.NUMERO_PLACA3, VE.NUMERO_PLACA4,
  VE.CIDADE_PLACA1, VE.CIDADE_PLACA2, VE.CIDADE_PLACA3, VE.CIDADE_PLACA4,
  VE.UF_PLACA1, VE.UF_PLACA2, VE.UF_PLACA3, VE.UF_PLACA4,
  CASE WHEN EXISTS (SELECT 1 FROM ORVIK_VEN.PARAMETROS PR
                     WHERE PR.SEQUENCIAL_TRANSPORTADORA = V.ID_ENTIDADE_EMITENTE
                       AND PR.RETIRAR_CABECALHO_CARTA_FRETE = 1) THEN 1 ELSE 0 END RETIRAR_CABECALHO
FROM ORVIK_FIS.CTE_CARTA_FRETE CF
JOIN ORVIK_FIS.CTE CT ON CT.ID_CTE = CF.ID_CTE
LEFT JOIN LATERAL (SELECT * FROM ORVIK_FIS.CTE_VIAGEM X WHERE X.ID_CTE = CT.ID_CTE
                    ORDER BY X.ID_CTE_VIAGEM LIMIT 1) V ON TRUE
LEFT JOIN LATERAL (SELECT * FROM ORVIK_FIS.CTE_VIAGEM_PEDIDO X WHERE X.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM
                    ORDER BY X.SEQUENCIAL_PEDIDO LIMIT 1) VP ON TRUE
LEFT JOIN ORVIK_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = V.ID_ENTIDADE_EMITENTE
LEFT JOIN ORVIK_VEN.ENTIDADE TM ON TM.ID_ENTIDADE = CASE CT.TOMADOR_PAPEL
    WHEN 0 THEN CT.ID_ENTIDADE_REMETENTE WHEN 1 THEN CT.ID_ENTIDADE_EXPEDIDOR WHEN 2 THEN CT.ID_ENTIDADE_RECEBEDOR
    WHEN 3 THEN CT.ID_ENTIDADE_DESTINATARIO WHEN 4 THEN CT.ID_ENTIDADE_TOMADOR END
LEFT JOIN ORVIK_VEN.ENTIDADE SU ON SU.ID_ENTIDADE = CT.SUBCONTRATADO_ID_ENTIDADE
LEFT JOIN ORVIK_VEN.ENTIDADE EX ON EX.ID_ENTIDADE = CT.ID_ENTIDADE_EXPEDIDOR
LEFT JOIN ORVIK_VEN.ENTIDADE RC ON RC.ID_ENTIDADE = CT.ID_ENTIDADE_RECEBEDOR
LEFT JOIN LATERAL (SELECT FU.NOME, FU.CNH, FU.VALIDADE_CNH, FU.NUMERO_PIS, EN.CPF_CNPJ, EN.RG_INSCRICAO, EN.FONE,
                          EN.CIDADE, EN.UF
                     FROM ORVIK_FIS.CTE_VIAGEM_MOTORISTA VM
                     JOIN ORVIK_RH.FUNCIONARIO FU ON FU.ID_FUNCIONARIO = VM.ID_FUNCIONARIO
                     LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = FU.ID_ENTIDADE
                    WHERE VM.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM
                    ORDER BY VM.ID_CTE_VIAGEM_MOTORISTA LIMIT 1) MO ON TRUE
LEFT JOIN LATERAL (
  SELECT MAX(CASE WHEN N = 1 THEN CODIGO END) CODIGO_VEICULO, MAX(CASE WHEN N = 2 THEN CODIGO END) CODIGO_VEICULO2,
         MAX(CASE WHEN N = 3 THEN CODIGO END) CODIGO_VEICULO3, MAX(CASE WHEN N = 4 THEN CODIGO END) CODIGO_VEICULO4,
         MAX(CASE WHEN N = 1 THEN MARCA END) MARCA_VEICULO1, MAX(CASE WHEN N = 2 THEN MARCA END) MARCA_VEICULO2,
         MAX(CASE WHEN N = 3 THEN MARCA END) MARCA_VEICULO3, MAX(CASE WHEN N = 4 THEN MARCA END) MARCA_VEICULO4,
         MAX(CASE WHEN N = 1 THEN PLACA END) NUMERO_PLACA1, MAX(CASE WHEN N = 2 THEN PLACA END) NUMERO_PLACA2,
         MAX(CASE WHEN N = 3 THEN PLACA END) NUMERO_PLACA3, MAX(CASE WHEN N = 4 THEN PLACA END) NUMERO_PLACA4,
         MAX(CASE WHEN N = 1 THEN CIDADE END) CIDADE_PLACA1, MAX(CASE WHEN N = 2 THEN CIDADE END) CIDADE_PLACA2,
         MAX(CASE WHEN N = 3 THEN CIDADE END) CIDADE_PLACA3, MAX(CASE WHEN N = 4 THEN CIDADE END) CIDADE_PLACA4,
         MAX(CASE WHEN N = 1 THEN UF END) UF_PLACA1, MAX(CASE WHEN N = 2 THEN UF END) UF_PLACA2,
         MAX(CASE WHEN N = 3 THEN UF END) UF_PLACA3, MAX(CASE WHEN N = 4 THEN UF END) UF_PLACA4
    FROM (SELECT ROW_NUMBER() OVER (ORDER BY VV.ORDEM) N, EQ.CODIGO_EQUIPAMENTO CODIGO,
                 COALESCE(NULLIF(TRIM(EQ.MARCA), ''), SUBSTR(EQ.DESCRICAO, 1, 30)) MARCA,
                 EQ.NUMERO_PLACA PLACA, EQ.CIDADE_PLACA CIDADE, EQ.UF_PLACA UF
            FROM ORVIK_FIS.CTE_VIAGEM_VEICULO VV
            JOIN ORVIK_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = VV.CODIGO_EQUIPAMENTO
           WHERE VV.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM) W
   WHERE N <= 4) VE ON TRUE
WHERE CT.ID_CTE IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 1)
  AND CT.ID_CTE IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = :CHAVE)
  AND NOT COALESCE(pkg_cte.frota_propria(SU.CPF_CNPJ), FALSE)
ORDER BY CT.ID_CTE
)SQL";

// Builds the layout of the letters, one detail band for each row of `cartas`, holding the same
// letter in three sections. The report and its callbacks keep a reference to `cartas`, so that
// query must stay open and outlive the report. `semValor` holds for the whole report, so marked
// and unmarked letters need separate reports.
std::unique_ptr<Report> TeDocCTe::relatorioCartaFrete(Query &cartas, bool semValor)
{
    auto r = std::make_unique<Report>(tr("Carta Frete"));
    // On A4 paper these margins leave 197.3 by 284.3 mm, which takes the boxes of 197 mm and the
    // band of 276 mm.
    r->Page.Margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    r->SetDataSet(cartas);
    // One letter a page: three sections of 92 mm.
    Band &d = r->Detail(276);
    // Read once and shared by the three sections. If the logo cannot be loaded, an empty image
    // lets the letter print without it.
    const QImage logotipo = [] {
        try {
            return RetornaLogotipoEmpresa();
        } catch (const orvik::Error &) {
            return QImage();
        }
    }();
    // Asked while printing, so it answers for the row being printed and not for the one current
    // now. The query turns a blank REGISTRO_CIOT into NULL, so a number made of spaces counts as
    // none.
    const auto ciot = [&cartas] { return !cartas.FieldByName("REGISTRO_CIOT").AsString().isEmpty(); };
    // The header of every section, and the title labels, for the removal rule.
    auto cabecalho = std::make_shared<std::vector<Item *>>();
    // These lists are shared pointers because the band's BeforePrint runs after this function has
    // returned. They hold pointers to items created through the band: 12 header items for each
    // section, 36 in all, and 3 titles and 3 subtitles, kept apart as each group follows its own
    // rule.
    auto titulos = std::make_shared<std::vector<LabelItem *>>();
    auto subtitulos = std::make_shared<std::vector<LabelItem *>>();
    // With a CIOT all three sections carry the same lines, and the number is added to the third
    // while printing.
    const char *const avisosComCiot[] = {QT_TRANSLATE_NOOP("TeDocCTe", "A T E N Ç Ã O"),
                                         QT_TRANSLATE_NOOP("TeDocCTe", "NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"),
                                         QT_TRANSLATE_NOOP("TeDocCTe", "REGISTRO NO CIOT: ")};
    // Without a CIOT the lines depend on the section: the first index is the section, the second
    // the line.
    const char *const avisosSemCiot[3][3] = {
        {QT_TRANSLATE_NOOP("TeDocCTe", "A T E N Ç Ã O"),
         QT_TRANSLATE_NOOP("TeDocCTe", "VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"),
         QT_TRANSLATE_NOOP("TeDocCTe", "EM ATÉ 10 DIAS DA EMISSÃO")},
        {QT_TRANSLATE_NOOP("TeDocCTe", "A T E N Ç Ã O"),
         QT_TRANSLATE_NOOP("TeDocCTe", "NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"),
         QT_TRANSLATE_NOOP("TeDocCTe", "PLACA E DADOS DO MOTORISTA")},
        {QT_TRANSLATE_NOOP("TeDocCTe", "A T E N Ç Ã O"),
         QT_TRANSLATE_NOOP("TeDocCTe", "NÃO VALE PARA RECEBIMENTO DE FRETE"), ""}};
    const char *const captionsSecao[] = {QT_TRANSLATE_NOOP("TeDocCTe", "MOTORISTA"),
                                         QT_TRANSLATE_NOOP("TeDocCTe", "RODOVIARIO DE BENS"),
                                         QT_TRANSLATE_NOOP("TeDocCTe", "ADIANTAMENTO DE FRETE")};

    // The text arrives here as a variable, which the translation tools cannot collect, so each
    // call marks its literal with QT_TRANSLATE_NOOP and the lookup happens here.
    const auto rotulo = [&d](double x, double y, const char *texto) -> LabelItem & {
        return d.Label(x, y, tr(texto)).FontSize(7);
    };
    const auto campo = [&d](double x, double y, double largura, const char *nome) -> DataItem & {
        return d.Text(x, y, largura, QLatin1String(nome)).FontSize(8);
    };
    // Puts the caption at `x` and the amount in a column 25 mm wide starting 40 mm to its right.
    // With x = 120 the amounts all end at 185, so the deductions and the balance line up.
    const auto valor = [&](double x, double y, const char *texto, const char *nome) {
        rotulo(x, y, texto);
        campo(x + 40, y, 25, nome).Format("#,##0.00").AlignRight();
    };

    for (int secao = 0; secao < 3; ++secao) {
        // The sections start at 0, 92 and 184. Each box is 89 mm high, which leaves a gap of 3 mm
        // for cutting or folding, and the last one ends at 273, inside the band's 276.
        const double y = secao * 92.0;
        d.Box(0, y, 197, 89);
        // Header: logo, issuer and its address, the section's caption.
        ImageItem &logo = d.Image(2, y + 2, 30, 16).Fitting(ImageFit::KeepAspect);
        logo.Picture = logotipo;
        LabelItem &emissor = rotulo(35, y + 2, QT_TRANSLATE_NOOP("TeDocCTe", "Emitente:"));
        DataItem &razao = campo(52, y + 2, 90, "EMITENTE_RAZAO_SOCIAL").Bold();
        LabelItem &cnpj = rotulo(35, y + 6, QT_TRANSLATE_NOOP("TeDocCTe", "CNPJ:"));
        DataItem &cnpjValor = campo(52, y + 6, 35, "EMITENTE_CNPJ");
        LabelItem &ie = rotulo(90, y + 6, QT_TRANSLATE_NOOP("TeDocCTe", "Insc. Estadual:"));
        DataItem &ieValor = campo(110, y + 6, 32, "EMITENTE_INSCRICAO_ESTADUAL");
        LabelItem &endereco = rotulo(35, y + 10, QT_TRANSLATE_NOOP("TeDocCTe", "Endereço:"));
        DataItem &enderecoValor = campo(52, y + 10, 90, "EMITENTE_LOGRADOURO_COMPLETO");
        LabelItem &cep = rotulo(35, y + 14, QT_TRANSLATE_NOOP("TeDocCTe", "CEP:"));
        DataItem &cepValor = campo(52, y + 14, 90, "EMITENTE_CEP_COMPLETO");
        LabelItem &caption = d.Label(35, y + 18, 107, tr(captionsSecao[secao])).Bold().FontSize(8);
        // The list decides what disappears with the header, so an item added to the header above
        // must be added here too, or it would stay on a letter without one. The title and subtitle
        // are left out on purpose of this group, as they obey other conditions.
        for (Item *i : std::initializer_list<Item *>{&logo, &emissor, &razao, &cnpj, &cnpjValor, &ie, &ieValor,
                                                     &endereco, &enderecoValor, &cep, &cepValor, &caption})
            cabecalho->push_back(i);
        titulos->push_back(&d.Label(145, y + 2, 50, tr("CARTA FRETE")).Bold().FontSize(11).AlignCenter());
        subtitulos->push_back(&d.Label(145, y + 8, 50, QString()).Bold().FontSize(8).AlignCenter());
        rotulo(145, y + 13, QT_TRANSLATE_NOOP("TeDocCTe", "Nº"));
        campo(150, y + 13, 45, "NUMERO_CARTA_FRETE").Bold();
        rotulo(145, y + 17, QT_TRANSLATE_NOOP("TeDocCTe", "Emissão:"));
        campo(158, y + 17, 37, "DATA_EMISSAO").Format("dd/mm/yyyy");

        // The attention texts follow the letter's CIOT.
        for (int linha = 0; linha < 3; ++linha) {
            // Created empty, because whether the letter has a CIOT is known only when its row is
            // printed.
            LabelItem &aviso = d.Label(0, y + 24 + linha * 4, 197, QString()).Bold().FontSize(8).AlignCenter();
            // The text tables are local to this function and are captured by value, while `cartas`
            // is a reference: the callback runs later, when the locals are gone but the query
            // still exists.
            aviso.BeforePrint = [&cartas, ciot, secao, linha, avisosComCiot, avisosSemCiot](LabelItem &l) {
                if (ciot()) {
                    l.Caption = tr(avisosComCiot[linha]);
                    if (linha == 2)
                        l.Caption += cartas.FieldByName("REGISTRO_CIOT").AsString();
                } else {
                    l.Caption = *avisosSemCiot[secao][linha] ? tr(avisosSemCiot[secao][linha]) : QString();
                }
            };
        }
        // Placed in all three sections, so that a section separated from the others still shows
        // the mark.
        LabelItem &marca = d.Label(120, y + 40, 75, tr("Sem Valor")).Bold().FontSize(20).Colored(Qt::gray);
        marca.Visible = semValor;

        // The contents start below the attention lines, which sit at y + 24, y + 28 and y + 32.
        // The lowest item used is at c + 41, that is y + 79, within the box of 89 mm.
        const double c = y + 38;
        if (secao == 0) {
            // The driver's composition of the freight.
            rotulo(2, c, QT_TRANSLATE_NOOP("TeDocCTe", "Cliente Pagador"));
            campo(30, c, 85, "TOMADOR_RAZAO_SOCIAL");
            campo(30, c + 4, 85, "TOMADOR_CNPJ");
            rotulo(2, c + 8, QT_TRANSLATE_NOOP("TeDocCTe", "Motorista"));
            campo(30, c + 8, 55, "MOTORISTA_NOME");
            campo(87, c + 8, 28, "MOTORISTA_CPF");
            rotulo(2, c + 12, QT_TRANSLATE_NOOP("TeDocCTe", "Proprietário"));
            campo(30, c + 12, 55, "SUBCONTRATADO_NOME");
            campo(87, c + 12, 28, "SUBCONTRATADO_CPF_CNPJ");
            rotulo(2, c + 16, QT_TRANSLATE_NOOP("TeDocCTe", "Placas"));
            // The query spreads the trip's vehicles over four columns by their order. A trip with
            // two vehicles leaves the last two plates blank, and a fifth vehicle is not printed.
            campo(30, c + 16, 20, "NUMERO_PLACA1");
            campo(51, c + 16, 20, "NUMERO_PLACA2");
            campo(72, c + 16, 20, "NUMERO_PLACA3");
            campo(93, c + 16, 20, "NUMERO_PLACA4");
            rotulo(2, c + 21, QT_TRANSLATE_NOOP("TeDocCTe", "M E R C A D O R I A    T R A N S P O R T A D A "));
            campo(2, c + 25, 60, "PRODUTO_PREDOMINANTE");
            // Comes from the CT-e's first load row as finished text with its unit and a decimal
            // comma, so no number format is applied here.
            campo(63, c + 25, 30, "QUANTIDADE");
            rotulo(2, c + 29, QT_TRANSLATE_NOOP("TeDocCTe", "Nota Fiscal"));
            // The numbers of the CT-e's documents, joined by commas. A document without a number
            // is represented by positions 26 to 34 of its access key.
            campo(30, c + 29, 85, "NOTA_FISCAL");
            valor(120, c + 0, QT_TRANSLATE_NOOP("TeDocCTe", "Frete Combinando R$"), "VALOR_COMBINADO");
            valor(120, c + 4, QT_TRANSLATE_NOOP("TeDocCTe", "(-) Seguro"), "VALOR_SEGURO");
            valor(120, c + 8, QT_TRANSLATE_NOOP("TeDocCTe", "(-) INSS"), "VALOR_INSS");
            valor(120, c + 12, QT_TRANSLATE_NOOP("TeDocCTe", "(-) SEST/SENAT"), "VALOR_SISTSENAT");
            valor(120, c + 16, QT_TRANSLATE_NOOP("TeDocCTe", "(-) Pedagio"), "VALOR_PEDAGIO");
            valor(120, c + 20, QT_TRANSLATE_NOOP("TeDocCTe", "(-) Imp Renda na Fonte"), "VALOR_IRRF");
            valor(120, c + 24, QT_TRANSLATE_NOOP("TeDocCTe", "(-) Outros"), "OUTROS_DESCONTOS");
            valor(120, c + 28, QT_TRANSLATE_NOOP("TeDocCTe", "(-) Adiantamento"), "SUBCONTRATADO_ADIANTAMENTO");
            // The balance is calculated by the query and not from the printed lines: a
            // TOTAL_SUBCONTRATACAO of 1000 with INSS 50, toll 30 and advance 400 gives 520. Null
            // amounts count as 0 there, so a missing deduction does not blank the balance.
            valor(120, c + 33, QT_TRANSLATE_NOOP("TeDocCTe", "Saldo a Receber"), "SALDO_RECEBER");
        } else if (secao == 1) {
            // The arrival-weight composition.
            rotulo(2, c, QT_TRANSLATE_NOOP("TeDocCTe", "Motorista"));
            campo(30, c, 60, "MOTORISTA_NOME");
            rotulo(2, c + 4, QT_TRANSLATE_NOOP("TeDocCTe", "CNH"));
            campo(30, c + 4, 30, "MOTORISTA_CNH");
            campo(62, c + 4, 25, "MOTORISTA_VALIDADE_CNH").Format("dd/mm/yyyy");
            rotulo(2, c + 8, QT_TRANSLATE_NOOP("TeDocCTe", "Expedidor"));
            campo(30, c + 8, 85, "EXPEDIDOR");
            rotulo(2, c + 12, QT_TRANSLATE_NOOP("TeDocCTe", "Recebedor"));
            campo(30, c + 12, 85, "RECEBEDOR");
            rotulo(2, c + 16, QT_TRANSLATE_NOOP("TeDocCTe", "Quantidade Entregue"));
            campo(30, c + 16, 30, "QUANTIDADE_ENTREGUE").Format("#,##0.000");
            rotulo(120, c, QT_TRANSLATE_NOOP("TeDocCTe", "Tolerância %"));
            campo(160, c, 25, "PERCENTUAL_TOLERANCIA").Format("#,##0.00").AlignRight();
            rotulo(120, c + 4, QT_TRANSLATE_NOOP("TeDocCTe", "Descontar Quebras"));
            campo(160, c + 4, 25, "TIPO_TOLERANCIA").AlignRight();
            rotulo(2, c + 26, QT_TRANSLATE_NOOP("TeDocCTe", "Reimpresso por:"));
            // The name is that of the employee whose USERNAME equals the database session's user,
            // and stays blank when there is none.
            campo(30, c + 26, 60, "FUNCINARIO");
            d.HLine(c + 40, 2, 70);
            rotulo(2, c + 41, QT_TRANSLATE_NOOP("TeDocCTe", "Nome do Funcionário"));
            d.HLine(c + 40, 110, 70);
            rotulo(110, c + 41, QT_TRANSLATE_NOOP("TeDocCTe", "Assinatura"));
        } else {
            // The advance receipt.
            rotulo(2, c, QT_TRANSLATE_NOOP("TeDocCTe", "Motorista"));
            campo(30, c, 60, "MOTORISTA_NOME");
            campo(92, c, 28, "MOTORISTA_CPF");
            rotulo(2, c + 4, QT_TRANSLATE_NOOP("TeDocCTe", "Proprietário"));
            campo(30, c + 4, 60, "SUBCONTRATADO_NOME");
            campo(92, c + 4, 28, "SUBCONTRATADO_CPF_CNPJ");
            // Repeats the advance deducted in the first section, from the same column, so the
            // receipt and the deduction always agree.
            valor(2, c + 10, QT_TRANSLATE_NOOP("TeDocCTe", "Adiantamento R$"), "SUBCONTRATADO_ADIANTAMENTO");
            d.HLine(c + 40, 110, 70);
            rotulo(110, c + 41, QT_TRANSLATE_NOOP("TeDocCTe", "Assinatura"));
        }
    }
    // The title and the header by the letter's CIOT and its carrier's rule.
    d.BeforePrint = [&cartas, ciot, cabecalho, titulos, subtitulos](Band &) {
        // Evaluated again for each letter, as one report may hold letters with and without a CIOT
        // and from different carriers. Both branches are always assigned; otherwise a letter would
        // keep the captions or the hidden items of the one before it.
        const bool comCiot = ciot();
        const bool retirar = cartas.FieldByName("RETIRAR_CABECALHO").AsInteger() == 1;
        // The carrier's removal rule hides the header only on a letter without a CIOT; with a CIOT
        // the issuer and its address are printed in any case.
        for (Item *i : *cabecalho)
            i->Visible = !retirar || comCiot;
        for (LabelItem *t : *titulos) {
            t->Caption = comCiot ? tr("CONTRATO DE TRANSPORTES") : tr("CARTA FRETE");
            // The title follows the removal rule alone, so it is hidden even on a letter whose
            // CIOT keeps the header.
            t->Visible = !retirar;
        }
        for (LabelItem *s : *subtitulos)
            s->Caption = comCiot ? tr("RODOVIÁRIO DE BENS") : QString();
    };
    return r;
}

// Adds one emission row for a letter, so a letter printed validly twice has two rows. It does not
// commit by itself; registrarEmissoes calls it for all letters inside one transaction.
void TeDocCTe::registrarEmissaoCartaFrete(double sequencial_carta_frete)
{
    Query &q = qryImpressaocartaFrete;
    q.Close();
    q.SQL.SetText(QStringLiteral(
        "INSERT INTO ORVIK_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA)\n"
        "VALUES (:ID_CTE_CARTA_FRETE_EMISSAO, :ID_CTE_CARTA_FRETE, :USUARIO, :DATA)"));
    // Each row takes a new number from the sequence, so repeated emissions of one letter do not
    // collide.
    q.ParamByName(QStringLiteral("ID_CTE_CARTA_FRETE_EMISSAO"))
        .SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_FIS.SQ_CTE_CARTA_FRETE_EMISSAO")));
    q.ParamByName(QStringLiteral("ID_CTE_CARTA_FRETE")).SetAsFloat(sequencial_carta_frete);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(RetornaUsuarioBanco());
    // The server's time is recorded, so a wrong clock on the workstation does not alter the
    // record.
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(RetornaDataHoraServidor());
    q.ExecSQL();
}

// Sorts the selected CT-e into letters already printed and new ones, prints the new ones and then
// hands the others to reimprimirCartaFrete. Both queries stay open afterwards, because
// geraNotaEntradaCartaFrete reads from them which letters to book.
void TeDocCTe::imprimeCartaFrete(bool p_imprimir)
{
    TF_eDoc &janela = cteJanela();
    // Both keys are emptied before anything else; ids left from an earlier run would put their
    // CT-e in the wrong group if they were selected again.
    LimpaClausulaIn(kChaveImpressas);
    LimpaClausulaIn(kChaveNovas);
    janela.habilitarBotoes(false, false);
    // Enables the buttons again on the early return for an empty selection, at the normal end and
    // when printing throws.
    struct Reabilita {
        TF_eDoc &janela;
        ~Reabilita() { janela.habilitarBotoes(true, false); }
    } reabilita{janela};

    Query &selecao = selecionarCTeJanela(janela);
    if (selecao.IsEmpty()) {
        MessageDlg(tr("Nenhum Documento Selecionado para ser Impresso!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        // Only emission form 1 demands state 'A'; a CT-e of another form goes on whatever its
        // state. A refused one is reported and skipped, and the rest of the selection is still
        // printed.
        if (selecao.FieldByName("SITUACAO").AsString() != QLatin1String("A") &&
            selecao.FieldByName("FORMA_EMISSAO").AsInteger() == 1) {
            MessageDlg(tr("O CT-e %1 Não esta com situação Autorizada! Por favor Verifique.")
                           .arg(selecao.FieldByName("NUMERO_DOCUMENTO").AsString()),
                       MsgDlgType::mtWarning, mbOK);
            continue;
        }
        // Only the value 1 sends a CT-e to the reprints; with any other it is treated as new and
        // its letter is recorded.
        InsereClausulaIn(selecao.FieldByName("CARTA_FRETE_IMPRESSA").AsInteger() == 1 ? kChaveImpressas : kChaveNovas,
                         selecao.FieldByName("ID_CTE").AsFloat());
    }
    // Both queries are opened even if their key received nothing and are then simply empty. They
    // may also return fewer letters than were selected, since the SQL drops a CT-e without a
    // letter and those whose subcontractor belongs to the own fleet.
    abrirCartas(Q_CartaFreteImpressa, kChaveImpressas);
    abrirCartas(Q_CartaFrete, kChaveNovas);

    if (!Q_CartaFrete.IsEmpty()) {
        // Recorded before printing: if the database refuses a row, the exception leaves before any
        // valid letter is on paper. A failure of the printer, on the other hand, leaves the
        // letters recorded, and their next print is a reprint.
        registrarEmissoes(*this, Q_CartaFrete);
        Q_CartaFrete.First();
        auto relatorio = relatorioCartaFrete(Q_CartaFrete, false);
        // The hook, when set, replaces the standard output. It receives the report by reference,
        // and the report is destroyed at the end of this block, so the hook must not keep it.
        if (emitirCartaFrete)
            emitirCartaFrete(*relatorio, p_imprimir);
        else
            emitirPadrao(janela, *relatorio, p_imprimir);
    }
    if (!Q_CartaFreteImpressa.IsEmpty())
        reimprimirCartaFrete(p_imprimir);
}

// Prints again the letters opened by imprimeCartaFrete. For an entitled user it asks first and
// lets the user choose between a draft and a valid copy; for everyone else it prints the marked
// copy without asking.
void TeDocCTe::reimprimirCartaFrete(bool p_imprimir)
{
    Query &cartas = Q_CartaFreteImpressa;
    // Starts as marked, so a copy is valid only if the user is entitled, answers yes and also
    // unticks the draft box.
    bool semValor = true;
    // The user is entitled when a row with the name exists in the table; a null result means there
    // is none. The name is trimmed so that padding from the database does not defeat the
    // comparison.
    if (!RetornaValorCampo(QStringLiteral("ORVIK_FIS.PARAMETROS_USUARIO_2VIA"), QStringLiteral("USUARIO"),
                           QStringLiteral("USUARIO"), QString(), RetornaUsuarioBanco().trimmed())
             .isNull()) {
        QStringList numeros;
        // The number is a text of 13 digits with leading zeros, which the conversion drops for the
        // message: "0000000012345" is shown as 12345. Thirteen digits do not fit a 32-bit integer,
        // hence the long conversion.
        for (cartas.First(); !cartas.Eof(); cartas.Next())
            numeros << QString::number(cartas.FieldByName("NUMERO_CARTA_FRETE").AsString().toLongLong());
        // The box is offered already ticked, so confirming without a look at it gives a draft and
        // not a second valid copy.
        bool rascunho = true;
        const int resposta = MessageDlgCheck(
            tr("Carta Frete  Nº [%1] já impressa.").arg(numeros.join(QStringLiteral(", "))) + u'\n' +
                tr("Deseja reimprimir?"),
            tr("Reimpressão de Carta frete"), MsgDlgType::mtConfirmation, mbYesNo, tr("Modo Rascunho."), rascunho,
            150);
        // Any other answer prints nothing and records nothing.
        if (resposta != mrYes)
            return;
        semValor = rascunho;
        // Only a valid copy counts as an emission. It is recorded before printing, as for a new
        // letter, and a draft leaves no row.
        if (!semValor)
            registrarEmissoes(*this, cartas);
    }
    // Both the collection of the numbers and the recording leave the cursor at the end; the report
    // has to start from the first letter.
    cartas.First();
    auto relatorio = relatorioCartaFrete(cartas, semValor);
    if (emitirCartaFrete)
        emitirCartaFrete(*relatorio, p_imprimir);
    else
        emitirPadrao(cteJanela(), *relatorio, p_imprimir);
}

// Books the letters of the last print. It has no selection of its own but walks the two queries as
// imprimeCartaFrete left them, so it must run after that method and before they are closed or
// reopened for another selection.
void TeDocCTe::geraNotaEntradaCartaFrete()
{
    const auto gerar = [](double id_cte) {
        Query q;
        q.RequestLive = false;
        q.SQL.SetText(QStringLiteral("SELECT pkg_cte.gerar_nota_entrada_carta_frete(:ID_CTE)"));
        q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
        // Opening the query is what runs the database function; its result is not read. Each call
        // has its own Query, so the letter query being walked keeps its cursor.
        q.Open();
    };
    // Letters printed for the first time are booked without a check. A query that was never opened
    // is skipped.
    if (Q_CartaFrete.Active())
        for (Q_CartaFrete.First(); !Q_CartaFrete.Eof(); Q_CartaFrete.Next())
            gerar(Q_CartaFrete.FieldByName("ID_CTE").AsFloat());
    // A reprinted letter normally has its note from the first print, so one is generated only when
    // no incoming note carries its SEQUENCIAL_CARTA_FRETE. This fills in a note that is absent
    // without booking the same letter twice. The check goes by the letter's number, while the
    // generation takes the CT-e's id.
    if (Q_CartaFreteImpressa.Active())
        for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next())
            if (RetornaValorCampo(QStringLiteral("ORVIK_MAT.NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                                  QStringLiteral("SEQUENCIAL_CARTA_FRETE"), QString(),
                                  Q_CartaFreteImpressa.FieldByName("SEQUENCIAL_CARTA_FRETE").AsFloat())
                    .isNull())
                gerar(Q_CartaFreteImpressa.FieldByName("ID_CTE").AsFloat());
}
