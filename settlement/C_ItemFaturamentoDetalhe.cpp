/*
 * Builds the settlement detail window: header and totals bound to the settlement record the caller
 * supplies, the notes grid, tabs for payments, advances, occurrences and returns, the ICMS line,
 * and the lists of lots and producer notes. Queries are created first, because grids and lookups
 * bind to the data sources those calls hand back. Five of the queries also get an update statement
 * naming table, written columns and key. Query parameters decide whether a list follows the
 * settlement, its current note or the incoming note. The constructor sets none of those parameters
 * and connects no click handler.
 */
#include "settlement/C_ItemFaturamentoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Edit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Caption.h"
#include "framework/ui/FormKit.h"
#include "settlement/ColunasGrade.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QValidator>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The settlement's lots released to invoicing with the heads received from
// its property, while carcass weighings exist.
const char *const kLotesAbatidos = R"SQL(SELECT /*PRG# 3331*/ L.ID_LOTE_ABATE, L.ID_LOTE_ABATE AS NUMERO_LOTE,
       NVL(L.INTEGRAL, 1) AS INTEGRAL, L.DATA_ABATE,
       SUBSTR((SELECT STRING_AGG(DISTINCT E.DESCRICAO, ', ')
                 FROM ORVIK_PEC.LOTE_ABATE_CURRAL LC
                 JOIN ORVIK_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO
                 JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = IR.ID_ESPECIE_GADO
                WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE), 1, 200) AS ESPECIE,
       Q.QUANTIDADE
  FROM ORVIK_PEC.ACERTO_LOTE AL
  JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
  JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
  JOIN LATERAL (SELECT NVL(SUM(LC.QUANTIDADE), 0) AS QUANTIDADE
                  FROM ORVIK_PEC.LOTE_ABATE_CURRAL LC
                  JOIN ORVIK_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO
                  JOIN ORVIK_PEC.RECEBIMENTO_GADO RG ON RG.ID_RECEBIMENTO_GADO = IR.ID_RECEBIMENTO_GADO
                 WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                   AND RG.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL) Q ON TRUE
 WHERE AL.ID_ACERTO = :ID_ACERTO AND L.DATA_LIBERACAO_FAT IS NOT NULL AND Q.QUANTIDADE > 0
   AND EXISTS (SELECT 1 FROM ORVIK_PEC.CARCACA_PESAGEM)
 ORDER BY L.ID_LOTE_ABATE)SQL";

// The producer notes linked to the settlement.
const char *const kNotaFiscalProdutor = R"SQL(SELECT /*PRG# 3331*/ N.NUMERO_NOTA AS NUMERO_NOTA_FISCAL_PRODUTOR, N.SERIE,
       TRUNC(N.DATA_EMISSAO) AS DATA_EMISSAO, N.VALOR_TOTAL, N.BASE_CALCULO_ICMS, N.ALIQUOTA_ICMS, N.VALOR_ICMS,
       N.ID_NOTA_FISCAL_PRODUTOR
  FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N
 WHERE N.ID_ACERTO = :ID_ACERTO
 ORDER BY N.ID_NOTA_FISCAL_PRODUTOR)SQL";

// The settlement's notes that have their incoming note. An individual's own
// note gets its NF-e record only when the settlement is closed, and it is the
// note his payment lines and advances go to, so it is listed without one (in
// typing).
const char *const kAcertoNotaFiscal = R"SQL(SELECT /*PRG# 3331*/ AF.ID_ACERTO_NOTA_FISCAL, AF.ID_ACERTO, AF.TIPO_NOTA, AF.ESPECIE,
       AF.SERIE, AF.NUMERO_NOTA, AF.VALOR, AF.BASE_ICMS, AF.ALIQUOTA_ICMS, AF.DATA_EMISSAO, AF.DATA_ENTRADA,
       AF.CHAVE_ACESSO, NVL(AF.MODELO_DOCUMENTO_FISCAL, 4) AS MODELO_DOCUMENTO_FISCAL, AF.CATEGORIA_NOTA_PROPRIA,
       AF.CATEGORIA_COMPLEMENTO, AF.OBSERVACAO_NFE, AF.ID_NOTA_FISCAL_PRODUTOR, AF.SEQUENCIAL_NOTA_ENTRADA,
       CASE WHEN AF.TIPO_NOTA = 'C' THEN 1 ELSE 0 END AS COMPLEMENTO,
       CP.DESCRICAO AS DESCRICAO_CATEGORIA, CC.DESCRICAO AS DESC_CATEGORIA_COMPLEMENTO,
       CASE NVL(F.SITUACAO, 'D') WHEN 'D' THEN 'Digitação' WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada'
                                 WHEN 'G' THEN 'Denegada' ELSE 'Processamento' END AS SITUACAO,
       CASE AF.TIPO_NOTA WHEN 'J' THEN 'Terceiro' WHEN 'C' THEN 'Terceiro Complemento'
                         WHEN 'P' THEN 'Própria' END AS TIPO_NOTA_DESCRICAO
  FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF
  JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AF.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN ORVIK_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  LEFT JOIN ORVIK_MAT.CATEGORIA_NOTA_ENTRADA CP ON CP.SEQUENCIAL_CATEGORIA_ENTRADA = AF.CATEGORIA_NOTA_PROPRIA
  LEFT JOIN ORVIK_MAT.CATEGORIA_NOTA_ENTRADA CC ON CC.SEQUENCIAL_CATEGORIA_ENTRADA = AF.CATEGORIA_COMPLEMENTO
 WHERE AF.ID_ACERTO = :ID_ACERTO
 ORDER BY AF.ID_ACERTO_NOTA_FISCAL)SQL";

// The payment lines of the current note ("C" lines), with the cash of their day.
const char *const kFormaPagamento = R"SQL(SELECT /*PRG# 3331*/ FP.ID_ACERTO_FORMA_PAGAMENTO, FP.ID_ACERTO, FP.CODIGO_FORMA_PAGAMENTO,
       FP.SEQUENCIAL_ESPECIE_TITULO, FP.PERCENTAGEM, FP.SEQUENCIAL_TITULO_PAGAR, FP.CODIGO_EMPENHO,
       FP.SITUACAO_PAGAMENTO, FP.VALOR, F.DESCRICAO AS "Forma Pagamento", F.DIAS, F.TIPO,
       ET.CODIGO_ESPECIE AS "Especie Titulo", ET.DESCRICAO AS "Descrição Espécie Titulo", EM.DESCRICAO AS "Empenho",
       FP.DATA, NVL(FP.VALOR_ADIANTAMENTO, 0) AS VALOR_ADIANTAMENTO, NVL(FP.VALOR_OCORRENCIA, 0) AS VALOR_OCORRENCIA,
       NVL(FP.VALOR, 0) + NVL(FP.VALOR_ADIANTAMENTO, 0) - NVL(FP.VALOR_OCORRENCIA, 0) AS VALOR_BRUTO,
       D.VALOR_ABATIMENTO_DEV, NVL(FP.VALOR, 0) - D.VALOR_ABATIMENTO_DEV AS VALOR_LIQUIDO,
       AF.SEQUENCIAL_NOTA_ENTRADA, C.CAIXA_DISPONIVEL,
       CASE WHEN NVL(FP.VALOR, 0) <= C.CAIXA_DISPONIVEL THEN 'OK' ELSE 'Excedido' END AS STATUS_CX
  FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF
  JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AF.ID_ACERTO
  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  JOIN ORVIK_PEC.ACERTO_FORMA_PAGAMENTO FP ON FP.ID_ACERTO = AF.ID_ACERTO
       AND FP.SEQUENCIAL_NOTA_ENTRADA = AF.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN ORVIK_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = FP.CODIGO_FORMA_PAGAMENTO
  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = FP.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ORVIK_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = FP.CODIGO_EMPENHO
  LEFT JOIN ORVIK_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
  JOIN LATERAL (SELECT CASE WHEN NVL(P.SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) = 1 THEN NVL(FP.VALOR_ABATIMENTO_DEV, 0)
                            ELSE 0 END AS VALOR_ABATIMENTO_DEV) D ON TRUE
  JOIN LATERAL (SELECT NVL((SELECT AC.CAIXA_DISPONIVEL FROM ORVIK_PEC.ALCADA_COMPRA_DIARIA AC
                             WHERE AC.CODIGO_EMPRESA = OC.CODIGO_EMPRESA AND AC.DATA = FP.DATA), 0)
                     + NVL((SELECT SUM(PO.VALOR_PARCELA) FROM ORVIK_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA PO
                             WHERE PO.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO
                               AND PO.CODIGO_FORMA_PAGAMENTO = FP.CODIGO_FORMA_PAGAMENTO
                               AND PO.DATA = FP.DATA), 0) AS CAIXA_DISPONIVEL) C ON TRUE
 WHERE AF.ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL AND FP.SITUACAO_PAGAMENTO = 'C'
 ORDER BY FP.DATA, FP.ID_ACERTO_FORMA_PAGAMENTO)SQL";

// The settlement's return lines with the species, the unit of the company's
// notes ("Cabeças" without one) and the total of every line.
const char *const kDevolucao = R"SQL(SELECT /*PRG# 3331*/ D.ID_ACERTO_DEVOLUCAO, D.ID_ACERTO, D.ID_ESPECIE_GADO,
       E.DESCRICAO AS DESCRICAO_ESPECIE, NVL(U.DESCRICAO, 'Cabeças') AS DESCRICAO_UNIDADE_MEDIDA, D.QUANTIDADE,
       D.VALOR_UNITARIO, D.VALOR_TOTAL, NVL(D.TIPO, 'C') AS TIPO,
       CASE WHEN NVL(D.TIPO, 'C') = 'C' THEN 'Unidade' ELSE 'Valor' END AS DESCRICAO_TIPO,
       SUM(NVL(D.VALOR_TOTAL, 0)) OVER () AS TOTAL_DEVOLUCAO
  FROM ORVIK_PEC.ACERTO_DEVOLUCAO D
  JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = D.ID_ACERTO
  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = D.ID_ESPECIE_GADO
  LEFT JOIN ORVIK_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN ORVIK_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.UNIDADE_MEDIDA_NOTA_ENTRADA
 WHERE D.ID_ACERTO = :ID_ACERTO
 ORDER BY D.ID_ACERTO_DEVOLUCAO)SQL";

// The financial treatments of returns the company enables, and the settlement's own.
const char *const kDevolucaoFinanceiraDefault = R"SQL(SELECT /*PRG# 3331*/ V.CODIGO, V.DESCRICAO
  FROM ORVIK_MAT.V_DEVOLUCAO_FINANCEIRA_DEFAULT V
  LEFT JOIN ORVIK_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = :EMPRESA
 WHERE V.CODIGO = :CODIGO
    OR (V.CODIGO = 'AB' AND NVL(P.ABATIMENTO_TITULO_DEVOLUCAO, 0) = 1)
    OR (V.CODIGO = 'AD' AND NVL(P.GERA_ADIANTAMENTO_DEVOLUCAO, 0) = 1)
    OR (V.CODIGO = 'TR' AND NVL(P.GERAR_TITULO_RECEBER, 0) = 1)
    OR (V.CODIGO = 'OC' AND NVL(P.GERAR_OCORRENCIA, 0) = 1)
 ORDER BY V.CODIGO)SQL";

// The occurrences of the settlement; with a note, those of other notes are left out.
const char *const kOcorrenciaAcerto = R"SQL(SELECT /*PRG# 3331*/ OA.ID_OCORRENCIA_ACERTO, OA.ID_ACERTO, OA.DATA, OA.CODIGO_OCORRENCIA,
       O.DESCRICAO, CASE O.TIPO WHEN 'D' THEN 'Débito' WHEN 'C' THEN 'Crédito' WHEN 'M' THEN 'Demonstrativo' END
       AS DESCRICAO_TIPO, O.TIPO, OA.OBSERVACAO, OA.VALOR, OA.ID_ACERTO_NOTA_FISCAL, OA.ID_RETENCAO_IVA, OA.ORIGEM
  FROM ORVIK_PEC.OCORRENCIA_ACERTO OA
  LEFT JOIN ORVIK_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA
 WHERE OA.ID_ACERTO = :ID_ACERTO
   AND (CAST(:ID_ACERTO_NOTA_FISCAL AS numeric) = 0 OR OA.ID_ACERTO_NOTA_FISCAL IS NULL
        OR OA.ID_ACERTO_NOTA_FISCAL = CAST(:ID_ACERTO_NOTA_FISCAL AS numeric))
 ORDER BY OA.ID_OCORRENCIA_ACERTO)SQL";

// The advances linked to one incoming note: by a payable of an order advance,
// by the order advance itself, and by a supplier advance's payable that is no
// order advance ("FINANCEIRO").
const char *const kAdiantamentosNotaEntrada = R"SQL(SELECT /*PRG# 3331*/ L.ID_ADIANTAMENTO_NOTA_ENTRADA, L.SEQUENCIAL_NOTA_ENTRADA,
       L.CODIGO_EMPENHO, CASE WHEN L.CODIGO_EMPENHO IS NOT NULL
                              THEN TO_CHAR(L.CODIGO_EMPENHO, 'FM00000000') || ' - ' || E.DESCRICAO END AS EMPENHO,
       L.VALOR, AC.TIPO, L.SEQUENCIAL_TITULO_PAGAR, L.ID_ADIANTAMENTO_COMPRA_GADO
  FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L
  JOIN ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC ON AC.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = L.CODIGO_EMPENHO
 WHERE L.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT L.ID_ADIANTAMENTO_NOTA_ENTRADA, L.SEQUENCIAL_NOTA_ENTRADA, L.CODIGO_EMPENHO,
       CASE WHEN L.CODIGO_EMPENHO IS NOT NULL
            THEN TO_CHAR(L.CODIGO_EMPENHO, 'FM00000000') || ' - ' || E.DESCRICAO END,
       L.VALOR, AC.TIPO, L.SEQUENCIAL_TITULO_PAGAR, L.ID_ADIANTAMENTO_COMPRA_GADO
  FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L
  JOIN ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC ON AC.ID_ADIANTAMENTO_COMPRA_GADO = L.ID_ADIANTAMENTO_COMPRA_GADO
  LEFT JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = L.CODIGO_EMPENHO
 WHERE L.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND L.SEQUENCIAL_TITULO_PAGAR IS NULL
UNION ALL
SELECT L.ID_ADIANTAMENTO_NOTA_ENTRADA, L.SEQUENCIAL_NOTA_ENTRADA, L.CODIGO_EMPENHO,
       CASE WHEN L.CODIGO_EMPENHO IS NOT NULL
            THEN TO_CHAR(L.CODIGO_EMPENHO, 'FM00000000') || '-' || E.DESCRICAO END,
       L.VALOR, 'FINANCEIRO', L.SEQUENCIAL_TITULO_PAGAR, L.ID_ADIANTAMENTO_COMPRA_GADO
  FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L
  LEFT JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = L.CODIGO_EMPENHO
 WHERE L.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND EXISTS (SELECT 1 FROM ORVIK_FIN.ADIANTAMENTO_FORNECEDOR AF
                WHERE AF.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR)
   AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC
                    WHERE AC.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR))SQL";

// Upper-case typing of a field (species and series of the ICMS demonstration).
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    // Qt passes the text by reference, so changing it here changes what the field shows: "nfe"
    // becomes "NFE". Every input, an empty one included, is reported as acceptable, so this
    // validator converts text and rejects nothing.
    State validate(QString &texto, int &) const override
    {
        texto = texto.toUpper();
        return Acceptable;
    }
};


// A read-only list with its add and remove buttons above it, as `pai`'s layout.
QVBoxLayout *listaComBotoes(const FormKit &kit, QWidget *pai, std::pair<SpeedButton **, const char *> inclui,
                            std::pair<SpeedButton **, const char *> exclui, const char *nomes[3], int largura,
                            TDBGrid *&grade, DataSource *ds)
{
    // Giving the parent to the layout installs it at once, so `pai` must not have a layout yet.
    // `nomes` holds the object names in fixed order: add button, remove button, grid.
    auto *caixa = new QVBoxLayout(pai);
    auto *botoes = new QHBoxLayout;
    *inclui.first = kit.TextButton(pai, QString::fromLatin1(nomes[0]), inclui.second, largura);
    *exclui.first = kit.TextButton(pai, QString::fromLatin1(nomes[1]), exclui.second, largura);
    // By now both buttons have been stored through the caller's pointers, so the form's members
    // are set when the function returns.
    botoes->addWidget(*inclui.first);
    botoes->addWidget(*exclui.first);
    botoes->addStretch(1);
    caixa->addLayout(botoes);
    // `grade` is a reference to the caller's member and is assigned here. The data source must
    // have been created before, as it is bound in the next call.
    grade = kit.Make<TDBGrid>(pai, QString::fromLatin1(nomes[2]));
    grade->SetDataSource(ds);
    grade->setReadOnly(true);
    caixa->addWidget(grade, 1);
    // The layout is returned so that a caller can add something below the grid, as the notes group
    // does with its hidden panel.
    return caixa;
}

} // namespace

// The settlement's data source is stored before the body runs, because the field rows bind to it
// directly. The tool bar, its exit button, the first two popup menus and the box layout come from
// the base form, so its constructor must have built them.
TCF_ItemFaturamentoDetalhe::TCF_ItemFaturamentoDetalhe(QWidget *owner, DataSource *Acerto)
    : TF_DetailGrid5(owner), DS_Acerto(Acerto)
{
    setObjectName("F_ItemFaturamentoDetalhe");
    resize(1000, 760);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhe do Acerto"));

    // The quantity counts heads from the settlement's own property, not the whole lot: a lot of 50
    // with 30 from that property shows 30. A lot whose count is 0, or which has no release date
    // for invoicing, is left out. The species names are joined without repeats and cut to 200
    // characters.
    Q_LotesAbatidos = kit.NewQuery("Q_LotesAbatidos", QString::fromUtf8(kLotesAbatidos), &DS_LotesAbatidos);
    // The incoming note is an inner join, so a note without one is not listed, while the NF-e
    // record is optional. A missing NF-e status counts as 'D' and reads "Digitação"; a status
    // other than D, A, C or G reads "Processamento". COMPLEMENTO is 1 for note type 'C' and 0
    // otherwise.
    Q_AcertoNotaFiscal = kit.NewQuery("Q_AcertoNotaFiscal", QString::fromUtf8(kAcertoNotaFiscal), &DS_AcertoNotaFiscal);
    // The written columns leave out what the select joins or computes, such as SITUACAO and the
    // descriptions. SEQUENCIAL_NOTA_ENTRADA is read by the query but is not written through this
    // statement either.
    UPD_AcertoNotaFiscal = NewUpdateSql(
        this, Q_AcertoNotaFiscal,
        {"ORVIK_PEC.ACERTO_NOTA_FISCAL",
         {"ID_ACERTO_NOTA_FISCAL", "ID_ACERTO", "TIPO_NOTA", "ESPECIE", "SERIE", "NUMERO_NOTA", "VALOR", "BASE_ICMS",
          "ALIQUOTA_ICMS", "DATA_EMISSAO", "DATA_ENTRADA", "CHAVE_ACESSO", "MODELO_DOCUMENTO_FISCAL",
          "CATEGORIA_NOTA_PROPRIA", "CATEGORIA_COMPLEMENTO", "OBSERVACAO_NFE", "ID_NOTA_FISCAL_PRODUTOR"},
         {"ID_ACERTO_NOTA_FISCAL"}});
    // This list gets no update statement, unlike the notes above and the payments below.
    Q_NotaFiscalProdutor =
        kit.NewQuery("Q_NotaFiscalProdutor", QString::fromUtf8(kNotaFiscalProdutor), &DS_NotaFiscalProdutor);
    // Worked example: VALOR 900, advance 150 and occurrence 50 give a gross value of 900 + 150 -
    // 50 = 1000. A return deduction of 100 makes the net value 800 if the company's
    // SOMA_DEVOLUCAO_NOTA_ENTRADA is 1; otherwise the deduction counts as 0 and the net stays 900.
    // Available cash is the day's limit plus the order's instalments of the same form and date,
    // say 500 + 300 = 800, so 900 is "Excedido" and 800 would be "OK".
    Q_FormaPagamento = kit.NewQuery("Q_FormaPagamento", QString::fromUtf8(kFormaPagamento), &DS_FormaPagamento);
    // Gross, net and cash columns are computed by the select and therefore absent here. What is
    // stored is VALOR with its advance and occurrence parts, from which the next opening computes
    // them again.
    Upd_FormaPagamento = NewUpdateSql(this, Q_FormaPagamento,
                                      {"ORVIK_PEC.ACERTO_FORMA_PAGAMENTO",
                                       {"ID_ACERTO_FORMA_PAGAMENTO", "ID_ACERTO", "CODIGO_FORMA_PAGAMENTO",
                                        "SEQUENCIAL_ESPECIE_TITULO", "DATA", "PERCENTAGEM", "VALOR", "CODIGO_EMPENHO",
                                        "SITUACAO_PAGAMENTO", "SEQUENCIAL_NOTA_ENTRADA", "VALOR_ADIANTAMENTO",
                                        "VALOR_OCORRENCIA"},
                                       {"ID_ACERTO_FORMA_PAGAMENTO"}});
    // The three parts of the union exclude each other, so one link is not listed by two of them.
    // The first needs an order advance with the same payable, the second needs the link's payable
    // to be null, and the third needs a payable that no order advance has. A new kind of link
    // needs its own condition that keeps this separation.
    Q_AdiantamentosNotaEntrada = kit.NewQuery("Q_AdiantamentosNotaEntrada", QString::fromUtf8(kAdiantamentosNotaEntrada),
                                              &DS_AdiantamentosNotaEntrada);
    // TIPO and EMPENHO are joined for display and not written; the link itself is its two
    // references, the account and the value.
    Upd_AdiantamentosNotaEntrada = NewUpdateSql(this, Q_AdiantamentosNotaEntrada,
                                                {"ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA",
                                                 {"ID_ADIANTAMENTO_NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA",
                                                  "CODIGO_EMPENHO", "VALOR", "SEQUENCIAL_TITULO_PAGAR",
                                                  "ID_ADIANTAMENTO_COMPRA_GADO"},
                                                 {"ID_ADIANTAMENTO_NOTA_ENTRADA"}});
    // The note parameter has three outcomes. With 0 all occurrences of the settlement come back;
    // with 7 those of note 7 and those without a note; with null just those without a note, since
    // comparing with null matches nothing.
    Q_OcorrenciaAcerto = kit.NewQuery("Q_OcorrenciaAcerto", QString::fromUtf8(kOcorrenciaAcerto), &DS_OcorrenciaAcerto);
    // ID_RETENCAO_IVA is selected but not written here, and the description and type belong to the
    // joined occurrence table.
    Upd_OcorrenciaAcerto = NewUpdateSql(this, Q_OcorrenciaAcerto,
                                        {"ORVIK_PEC.OCORRENCIA_ACERTO",
                                         {"ID_OCORRENCIA_ACERTO", "ID_ACERTO", "DATA", "CODIGO_OCORRENCIA", "OBSERVACAO",
                                          "VALOR", "ID_ACERTO_NOTA_FISCAL", "ORIGEM"},
                                         {"ID_OCORRENCIA_ACERTO"}});
    // The total is a window sum repeated on each row: lines of 200 and 300 both carry 500, so it
    // can be read from whichever row is current. Without lines there is no row and no total to
    // read. A null TIPO counts as 'C' and is shown as "Unidade"; another code is shown as "Valor".
    Q_Devolucao = kit.NewQuery("Q_Devolucao", QString::fromUtf8(kDevolucao), &DS_Devolucao);
    // The table stores the code in TIPO, not the text in DESCRICAO_TIPO. A type picked in the grid
    // changes the text column, so TIPO has to be set from it before the line is saved.
    Upd_Devolucao = NewUpdateSql(this, Q_Devolucao,
                                 {"ORVIK_PEC.ACERTO_DEVOLUCAO",
                                  {"ID_ACERTO_DEVOLUCAO", "ID_ACERTO", "ID_ESPECIE_GADO", "QUANTIDADE", "VALOR_UNITARIO",
                                   "TIPO", "VALOR_TOTAL"},
                                  {"ID_ACERTO_DEVOLUCAO"}});
    // The settlement's own code is offered even when the company has switched that treatment off,
    // so an old settlement still shows its description. The parameters are left joined: a company
    // without a record gets just the settlement's own code, and an empty list if that is null too.
    Q_DevolucaoFinanceiraDefault = kit.NewQuery("Q_DevolucaoFinanceiraDefault",
                                                QString::fromUtf8(kDevolucaoFinanceiraDefault),
                                                &DS_DevolucaoFinanceiraDefault);
    // A fixed two-row list for the type column of the returns grid. Its words must equal those the
    // returns query produces, because they are matched as text.
    Q_TipoDevolucao = kit.NewQuery("Q_TipoDevolucao",
                                   QStringLiteral("SELECT 'Unidade' AS DESCRICAO_TIPO UNION ALL SELECT 'Valor'"),
                                   &DS_TipoDevolucao);

    B_Fundepec = kit.Button(ToolBar1, "B_Fundepec", QT_TR_NOOP("Calc. FUNDEPEC"));
    // The button is both hidden and disabled, so showing it alone would not make it usable.
    B_Fundepec->setVisible(false);
    B_Fundepec->setEnabled(false);
    B_TFSA = kit.Button(ToolBar1, "B_TFSA", QT_TR_NOOP("Calcular &TFSA"));
    // Both buttons get a position one pixel left of the exit button before the tool bar is
    // arranged. The move has to come first, as Arrange is called once afterwards.
    for (SpeedButton *b : {B_Fundepec, B_TFSA})
        b->move(B_Sair->x() - 1, b->y());
    ToolBar1->Arrange();

    Panel1 = kit.Make<QFrame>(this, "Panel1");
    // Each Add receives a member pointer to fill along with the field it binds to. Code that uses
    // those members, such as the table of second captions and FirstTabField, therefore has to stay
    // below the rows.
    FormRows rows(kit, Panel1);
    rows.StretchColumn(3);
    rows.Row(QT_TR_NOOP("Data")).Add(DBDate_DATA, "DBDate_DATA", {DS_Acerto, "DATA"}, 110);
    rows.Row(QT_TR_NOOP("Pecuarista"))
        .Add(DBEdit_CODIGO_ENTIDADE, "DBEdit_CODIGO_ENTIDADE", {DS_Acerto, "CODIGO_ENTIDADE"}, 90)
        .Lookup(SpeedButton12, "SpeedButton12")
        .Add(DBText_PROPRIETARIO, "DBText_PROPRIETARIO", {DS_Acerto, "PROPRIETARIO"});
    rows.Row(QT_TR_NOOP("Propriedade"))
        .Add(DBEdit_ID_PROPRIEDADE_RURAL, "DBEdit_ID_PROPRIEDADE_RURAL", {DS_Acerto, "ID_PROPRIEDADE_RURAL"}, 90)
        .Lookup(SpeedButton9, "SpeedButton9")
        .Add(DBText_DESCRICAO, "DBText_DESCRICAO", {DS_Acerto, "DESCRICAO"});
    // These two labels have no data field. The percent sign is set here, and the rate itself must
    // be set by code.
    rows.Row(QT_TR_NOOP("Alíquota Funrural")).Add(lblAliquota, "lblAliquota", 60).Add(lblPercentual, "lblPercentual");
    lblPercentual->setText(QStringLiteral("%"));

    FormRows totais = rows.Group(GroupBox_Totais, "GroupBox_Totais", QT_TR_NOOP("Totais"));
    // The first control of a row is its captioned value. The second value and its rate have no
    // caption yet and are moved to their own columns further down.
    totais.Row(QT_TR_NOOP("Valor Negociado (+)"))
        .Add(txtValorNegociado, "txtValorNegociado", {DS_Acerto, "TOTAL_PRECO_OC"}, 110)
        .Add(txtFunrural, "txtFunrural", {DS_Acerto, "VALOR_FUNRURAL"}, 110)
        .Add(txtAliquotaFunrural, "txtAliquotaFunrural", {DS_Acerto, "ALIQUOTA_FUNRURAL"}, 80);
    totais.Row(QT_TR_NOOP("ICMS Origem (+)"))
        .Add(txtIcmsOrigem, "txtIcmsOrigem", {DS_Acerto, "ICMS_ORIGEM"}, 110)
        .Add(txtFundeinfra, "txtFundeinfra", {DS_Acerto, "VALOR_FUNDEINFRA"}, 110)
        .Add(txtAliquotaFundeinfra, "txtAliquotaFundeinfra", {DS_Acerto, "ALIQUOTA_FUNDEINFRA"}, 80);
    totais.Row(QT_TR_NOOP("Bônus Qualidade (+)"))
        .Add(txtBonusQualidade, "txtBonusQualidade", {DS_Acerto, "VALOR_BONUS_QUALIDADE"}, 110)
        .Add(txtFundesa, "txtFundesa", {DS_Acerto, "VALOR_FUNDESA"}, 110);
    totais.Row(QT_TR_NOOP("Bônus Fidelidade (+)"))
        .Add(txtBonusFidelidade, "txtBonusFidelidade", {DS_Acerto, "VALOR_BONUS_FIDELIDADE"}, 110)
        .Add(txtTotalLiquido, "txtTotalLiquido", {DS_Acerto, "CUSTO_LIQUIDO"}, 110);
    totais.Row(QT_TR_NOOP("Incentivo Precoce (+)"))
        .Add(txtIncentivo, "txtIncentivo", {DS_Acerto, "VALOR_INCENTIVO"}, 110)
        .Add(txtAdiantamento, "txtAdiantamento", {DS_Acerto, "VALOR_ADIANTAMENTO"}, 110);
    totais.Row(QT_TR_NOOP("Custo Total"))
        .Add(txtCustoTotal, "txtCustoTotal", {DS_Acerto, "CUSTO_TOTAL"}, 110)
        .Add(txtTotalPagar, "txtTotalPagar", {DS_Acerto, "VALOR_LIQUIDO_TELA"}, 110);
    // Each row: caption and value, then the second caption, its value and
    // the rate where there is one, in fixed columns.
    const struct {
        // The table copies the pointers as they are now, so it can be built once the rows above
        // have filled them. A null `aliquota` marks a row without a rate.
        TDBText *valor;
        const char *legenda;
        TDBText *aliquota;
    } segundos[] = {{txtFunrural, QT_TR_NOOP("Funrural (-)"), txtAliquotaFunrural},
                    {txtFundeinfra, QT_TR_NOOP("Fundeinfra (-)"), txtAliquotaFundeinfra},
                    {txtFundesa, QT_TR_NOOP("Fundesa (-)"), nullptr},
                    {txtTotalLiquido, QT_TR_NOOP("Total Líquido"), nullptr},
                    {txtAdiantamento, QT_TR_NOOP("Adiantamento (-)"), nullptr},
                    {txtTotalPagar, QT_TR_NOOP("Total Pagar"), nullptr}};
    totais.End();
    {
        QGridLayout *g = totais.Layout();
        for (const auto &c : segundos) {
            int linha = 0, coluna = 0, a = 0, b = 0;
            // The row must be read before the value leaves the layout, because indexOf would
            // return -1 afterwards. The column and the two spans are required by the call but not
            // used.
            g->getItemPosition(g->indexOf(c.valor), &linha, &coluna, &a, &b);
            // removeWidget takes the control out of the grid without deleting it. Value and rate
            // both have to leave before columns 3 to 5 are filled, or two controls could share a
            // cell.
            g->removeWidget(c.valor);
            if (c.aliquota)
                g->removeWidget(c.aliquota);
            // The caption's object name is derived from its value, for example
            // "Label_txtFunrural".
            auto *l = kit.Make<QLabel>(GroupBox_Totais, QStringLiteral("Label_") + c.valor->objectName());
            kit.Caption(l, c.legenda);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // For Funrural this gives the caption in column 3, the value in column 4 and the rate
            // in column 5 of its old row. For "Total Líquido", which has no rate, column 5 stays
            // empty.
            g->addWidget(l, linha, 3);
            g->addWidget(c.valor, linha, 4);
            if (c.aliquota)
                g->addWidget(c.aliquota, linha, 5);
        }
        // Column 2 takes the spare width and keeps the two halves apart. Column 3 now holds
        // captions, so its stretch is set to zero.
        g->setColumnStretch(2, 1);
        g->setColumnStretch(3, 0);
    }
    // Each total as wide as the widest value its format shows in this font, so
    // no digit is cut (a fixed pixel width lost the leading ones).
    for (TDBText *t : GroupBox_Totais->findChildren<TDBText *>()) {
        // The loop finds the totals by type, so another TDBText placed in this group is aligned,
        // framed and sized without being listed here.
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setFrameShape(QFrame::StyledPanel);
        const bool aliquota = t == txtAliquotaFunrural || t == txtAliquotaFundeinfra;
        // The sample sets the limit: eight digits before the comma for money, three for a rate. A
        // field that may hold more needs a longer sample, and a further rate field has to be added
        // to the test above.
        const QString maior = aliquota ? QStringLiteral("999,99 %") : QStringLiteral("R$ 99.999.999,99");
        // The text width is widened by the frame on both sides and 8 pixels of room: 100 pixels of
        // text with a frame of 1 gives 110. The frame shape is set earlier because frameWidth
        // depends on it, and a later font change would need a new measurement.
        t->setFixedWidth(t->fontMetrics().horizontalAdvance(maior) + 2 * t->frameWidth() + 8);
    }
    rows.End();
    // With a Maximum height policy the panel does not grow beyond its size hint, so extra height
    // goes to the grids below.
    Panel1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The cast is unchecked and relies on the base form having a QVBoxLayout. The order in which
    // parts are added to it is their order from top to bottom.
    auto *corpo = static_cast<QVBoxLayout *>(layout());
    corpo->addWidget(Panel1);

    // The legal entity's notes.
    GroupBox_NFPJ = kit.Make<QGroupBox>(this, "GroupBox_NFPJ");
    kit.Caption(GroupBox_NFPJ, QT_TR_NOOP("NF de Terceiros (NFe, NF Modelo 1, NFPe) / NFe Própria"));
    {
        // The order of the names matters: the helper gives the first to the add button, the second
        // to the remove button and the third to the grid.
        const char *nomes[3] = {"SpeedButton17", "SpeedButton19", "DBGrid_AcertoNotaFiscal"};
        QVBoxLayout *nf = listaComBotoes(kit, GroupBox_NFPJ, {&SpeedButton17, QT_TR_NOOP("Inclui NF PJ / NFe")},
                                         {&SpeedButton19, QT_TR_NOOP("Exclui NF PJ / NFe")}, nomes, 150,
                                         DBGrid_AcertoNotaFiscal, DS_AcertoNotaFiscal);
        // Each first entry must be a column alias of the notes query. The type and status columns
        // show the words its CASE expressions produce, not the stored codes.
        settlement::AdicionaColunas(kit, DBGrid_AcertoNotaFiscal,
                {{"TIPO_NOTA_DESCRICAO", QT_TR_NOOP("Tipo Nota"), 150},
                 {"NUMERO_NOTA", QT_TR_NOOP("Nota Fiscal"), 100},
                 {"ESPECIE", QT_TR_NOOP("Espécie"), 70},
                 {"SERIE", QT_TR_NOOP("Série"), 50},
                 {"SITUACAO", QT_TR_NOOP("Situação"), 110},
                 {"ALIQUOTA_ICMS", QT_TR_NOOP("% ICMS"), 70},
                 {"BASE_ICMS", QT_TR_NOOP("Base de Cálculo"), 120},
                 {"VALOR", QT_TR_NOOP("Valor Total"), 120}});
        // The minimum height keeps some rows visible when the window is made small.
        DBGrid_AcertoNotaFiscal->setMinimumHeight(90);
        // The note given by hand before the grid: hidden, still read by the
        // add-lot check and filled in terceiros mode.
        Panel_NotaTerceiros = kit.Make<QFrame>(GroupBox_NFPJ, "Panel_NotaTerceiros");
        // These edits are bound to no data source, so their content is whatever code puts there
        // and moving to another note does not change it.
        FormRows legado(kit, Panel_NotaTerceiros);
        legado.Row(QT_TR_NOOP("Nota"))
            .Add(edtNumeroNota, "edtNumeroNota", 90)
            .Add(edtEspecieNota, "edtEspecieNota", 60)
            .Add(edtSerieNota, "edtSerieNota", 50)
            .Add(edtValorNota, "edtValorNota", 110);
        legado.Line(CheckBox2, "CheckBox2").Text(QT_TR_NOOP("Complemento"));
        legado.Row(QT_TR_NOOP("Complemento"), "Label_Complemento")
            .Add(edtNumeroComplemento, "edtNumeroComplemento", 90)
            .Add(edtEspecieComplemento, "edtEspecieComplemento", 60)
            .Add(edtSerieComplemento, "edtSerieComplemento", 50)
            .Add(edtValorComplemento, "edtValorComplemento", 110);
        legado.End();
        // A hidden widget takes no room in the layout, so the grid fills the group until the panel
        // is shown.
        Panel_NotaTerceiros->setVisible(false);
        nf->addWidget(Panel_NotaTerceiros);
    }
    // The stretch factor gives the notes group a share of the spare height, in contrast to the
    // panel above.
    corpo->addWidget(GroupBox_NFPJ, 1);

    // Lower tabs of the current note.
    PageControl1 = kit.Tabs(this, "PageControl1");
    TS_Pagamento = kit.Page(PageControl1, "TS_Pagamento", QT_TR_NOOP("Pagamento"));
    TS_Adiantamentos = kit.Page(PageControl1, "TS_Adiantamentos", QT_TR_NOOP("Adiantamentos"));
    TS_Ocorrencias = kit.Page(PageControl1, "TS_Ocorrencias", QT_TR_NOOP("Ocorrências"));
    TS_Devolucoes = kit.Page(PageControl1, "TS_Devolucoes", QT_TR_NOOP("Devoluções"));
    {
        auto *caixa = new QVBoxLayout(TS_Pagamento);
        auto *botoes = new QHBoxLayout;
        SpeedButton1 = kit.TextButton(TS_Pagamento, "SpeedButton1", QT_TR_NOOP("Inclui Pagamento"), 130);
        SpeedButton2 = kit.TextButton(TS_Pagamento, "SpeedButton2", QT_TR_NOOP("Altera Pagamento"), 130);
        SpeedButton5 = kit.TextButton(TS_Pagamento, "SpeedButton5", QT_TR_NOOP("Exclui Pagamento"), 130);
        btnDisponibilidadeCaixa =
            kit.TextButton(TS_Pagamento, "btnDisponibilidadeCaixa", QT_TR_NOOP("Disponibilidade Caixa"), 160);
        for (QWidget *b : {SpeedButton1, SpeedButton2, SpeedButton5})
            botoes->addWidget(b);
        // The stretch separates the three line actions on the left from the cash button on the
        // right.
        botoes->addStretch(1);
        botoes->addWidget(btnDisponibilidadeCaixa);
        caixa->addLayout(botoes);
        DBGrid2 = kit.Make<TDBGrid>(TS_Pagamento, "DBGrid2");
        DBGrid2->SetDataSource(DS_FormaPagamento);
        // The grid is read-only, so payment lines are not typed in place.
        DBGrid2->setReadOnly(true);
        // "Forma Pagamento" and "Especie Titulo" are quoted aliases in the select, so spaces and
        // letter case are part of the names. The gross, net and cash columns are computed there as
        // well.
        settlement::AdicionaColunas(kit, DBGrid2,
                {{"Forma Pagamento", QT_TR_NOOP("Forma"), 120},
                 {"Especie Titulo", QT_TR_NOOP("Espécie"), 200},
                 {"PERCENTAGEM", QT_TR_NOOP("Porcentagem"), 100},
                 {"DATA", QT_TR_NOOP("Vencimento"), 100},
                 {"VALOR_BRUTO", QT_TR_NOOP("Valor Bruto"), 70},
                 {"VALOR_ADIANTAMENTO", QT_TR_NOOP("Adiantamento"), 80},
                 {"VALOR_OCORRENCIA", QT_TR_NOOP("Ocorrências"), 82},
                 {"VALOR_ABATIMENTO_DEV", QT_TR_NOOP("Devolução"), 130},
                 {"VALOR_LIQUIDO", QT_TR_NOOP("Valor Líquido"), 110},
                 {"CAIXA_DISPONIVEL", QT_TR_NOOP("Caixa Disponível"), 120},
                 {"STATUS_CX", QT_TR_NOOP("Status Cx"), 80}});
        caixa->addWidget(DBGrid2, 1);
        // The three items and PopupMenu2 are inherited. They get their captions here, and the menu
        // is attached to the payments grid.
        kit.Caption(Adiciona1, QT_TR_NOOP("&Adiciona"));
        kit.Caption(Modifica1, QT_TR_NOOP("&Modifica"));
        kit.Caption(Exclui1, QT_TR_NOOP("&Exclui"));
        SetPopupMenu(DBGrid2, PopupMenu2);
    }
    {
        auto *caixa = new QVBoxLayout(TS_Adiantamentos);
        auto *botoes = new QHBoxLayout;
        SpeedButton3 = kit.TextButton(TS_Adiantamentos, "SpeedButton3", QT_TR_NOOP("Inclui Adiantamento"), 160);
        SpeedButton8 = kit.TextButton(TS_Adiantamentos, "SpeedButton8", QT_TR_NOOP("Exclui Adiantamentos"), 160);
        botoes->addWidget(SpeedButton3);
        botoes->addWidget(SpeedButton8);
        botoes->addStretch(1);
        caixa->addLayout(botoes);
        DBGrid3 = kit.Make<TDBGrid>(TS_Adiantamentos, "DBGrid3");
        DBGrid3->SetDataSource(DS_AdiantamentosNotaEntrada);
        DBGrid3->setReadOnly(true);
        // The account column shows text built by the select: code 123 appears as 00000123 followed
        // by the description, and a link without an account leaves it empty. TIPO shows
        // "FINANCEIRO" for a supplier advance that is no order advance.
        settlement::AdicionaColunas(kit, DBGrid3,
                {{"TIPO", QT_TR_NOOP("Tipo"), 160},
                 {"EMPENHO", QT_TR_NOOP("Conta Contábil"), 320},
                 {"VALOR", QT_TR_NOOP("Valor"), 120}});
        caixa->addWidget(DBGrid3, 1);
    }
    {
        auto *caixa = new QVBoxLayout(TS_Ocorrencias);
        auto *botoes = new QHBoxLayout;
        SpeedButton7 = kit.TextButton(TS_Ocorrencias, "SpeedButton7", QT_TR_NOOP("Inclui Ocorrência"), 140);
        SpeedButton11 = kit.TextButton(TS_Ocorrencias, "SpeedButton11", QT_TR_NOOP("Altera Ocorrência"), 140);
        SpeedButton10 = kit.TextButton(TS_Ocorrencias, "SpeedButton10", QT_TR_NOOP("Exclui Ocorrência"), 140);
        // The change button stays in the row but hidden. This grid, unlike those of payments and
        // advances, is not set read-only, so lines can be edited in place.
        SpeedButton11->setVisible(false);
        botoes->addWidget(SpeedButton7);
        botoes->addWidget(SpeedButton11);
        botoes->addWidget(SpeedButton10);
        botoes->addStretch(1);
        caixa->addLayout(botoes);
        DBGrid4 = kit.Make<TDBGrid>(TS_Ocorrencias, "DBGrid4");
        DBGrid4->SetDataSource(DS_OcorrenciaAcerto);
        settlement::AdicionaColunas(kit, DBGrid4,
                {{"DATA", QT_TR_NOOP("Data"), 95},
                 {"CODIGO_OCORRENCIA", QT_TR_NOOP("Código"), 70},
                 {"DESCRICAO", QT_TR_NOOP("Descrição"), 220},
                 {"DESCRICAO_TIPO", QT_TR_NOOP("Tipo"), 110},
                 {"OBSERVACAO", QT_TR_NOOP("Observação"), 260},
                 {"VALOR", QT_TR_NOOP("Valor"), 110}});
        // Positions count from 0 in the list above: 2 is the description and 3 the type. Both come
        // from the joined occurrence table and are not in the update statement, so typing there
        // could not be stored. Moving a column means changing these numbers.
        for (int i : {2, 3})
            DBGrid4->Column(i)->SetReadOnly(true);
        // Column 1 is the occurrence code, the entry that decides the description and type beside
        // it.
        DBGrid4->Column(1)->SetEllipsis(true);
        caixa->addWidget(DBGrid4, 1);
    }
    {
        // "Devoluções": the return lines, added and deleted only, and the financial treatment.
        auto *caixa = new QVBoxLayout(TS_Devolucoes);
        // The panel is created first but added to the button row last, behind the stretch, so it
        // ends up at the right edge.
        Panel_Financeiro = kit.Make<QFrame>(TS_Devolucoes, "Panel_Financeiro");
        FormRows financeiro(kit, Panel_Financeiro);
        financeiro.Row(QT_TR_NOOP("Financeiro"))
            .Add(DBLKFinanceiro, "DBLKFinanceiro", {DS_Acerto, "DEVOLUCAO_FINANCEIRA"}, 260);
        financeiro.End();
        // The box displays DESCRICAO and keeps CODIGO in the settlement's DEVOLUCAO_FINANCEIRA.
        // Its list comes from the query that also includes the settlement's current code.
        DBLKFinanceiro->SetListSource(DS_DevolucaoFinanceiraDefault);
        DBLKFinanceiro->SetKeyField("CODIGO");
        DBLKFinanceiro->SetListField("DESCRICAO");
        auto *botoes = new QHBoxLayout;
        SpeedButton13 = kit.TextButton(TS_Devolucoes, "SpeedButton13", QT_TR_NOOP("Inclui Devolução"), 140);
        SpeedButton15 = kit.TextButton(TS_Devolucoes, "SpeedButton15", QT_TR_NOOP("Altera Devolução"), 140);
        SpeedButton14 = kit.TextButton(TS_Devolucoes, "SpeedButton14", QT_TR_NOOP("Exclui Devolução"), 140);
        SpeedButton15->setVisible(false);
        for (QWidget *b : {SpeedButton13, SpeedButton15, SpeedButton14})
            botoes->addWidget(b);
        botoes->addStretch(1);
        botoes->addWidget(Panel_Financeiro);
        caixa->addLayout(botoes);
        DBGrid5 = kit.Make<TDBGrid>(TS_Devolucoes, "DBGrid5");
        DBGrid5->SetDataSource(DS_Devolucao);
        settlement::AdicionaColunas(kit, DBGrid5,
                {{"DESCRICAO_TIPO", QT_TR_NOOP("Tipo"), 90},
                 {"ID_ESPECIE_GADO", QT_TR_NOOP("Espécie"), 70},
                 {"DESCRICAO_ESPECIE", QT_TR_NOOP("Descrição"), 220},
                 {"DESCRICAO_UNIDADE_MEDIDA", QT_TR_NOOP("Un. Medida"), 100},
                 {"QUANTIDADE", QT_TR_NOOP("Quantidade"), 90},
                 {"VALOR_UNITARIO", QT_TR_NOOP("Valor Un."), 100},
                 {"VALOR_TOTAL", QT_TR_NOOP("Total"), 110}});
        // The same column serves as key and as display text, so the chosen word itself goes into
        // DESCRICAO_TIPO.
        DBGrid5->Column(0)->SetLookup(DS_TipoDevolucao, "DESCRICAO_TIPO", "DESCRICAO_TIPO");
        DBGrid5->Column(1)->SetEllipsis(true);
        // Positions 2, 3 and 6 are the species description, the unit and the total. The first two
        // are joined and not stored. The total is in the update statement, so it has to be filled
        // by code and not by typing.
        for (int i : {2, 3, 6})
            DBGrid5->Column(i)->SetReadOnly(true);
        caixa->addWidget(DBGrid5, 1);
    }
    Panel_GeraFinanceiro = kit.Make<QLabel>(this, "Panel_GeraFinanceiro");
    kit.Caption(Panel_GeraFinanceiro, QT_TR_NOOP("Operação configurada para não gerar Financeiro"));
    Panel_GeraFinanceiro->setAlignment(Qt::AlignCenter);
    Panel_GeraFinanceiro->setFrameShape(QFrame::StyledPanel);
    Panel_GeraFinanceiro->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    // The notice starts hidden, so code has to show it when it applies.
    Panel_GeraFinanceiro->setVisible(false);
    // Inserting at the index of PageControl1 puts the notice directly above the tabs, although it
    // is created after them.
    corpo->insertWidget(corpo->indexOf(PageControl1), Panel_GeraFinanceiro);

    // ICMS demonstration.
    GroupBox_ICMS = kit.Make<QGroupBox>(this, "GroupBox_ICMS");
    kit.Caption(GroupBox_ICMS, QT_TR_NOOP("Demonstrativo de ICMS"));
    FormRows icms(kit, GroupBox_ICMS);
    icms.Row(QT_TR_NOOP("Data"))
        .Add(AdrockDBDateTimeEdit2, "AdrockDBDateTimeEdit2", {DS_Acerto, "DATA_ICMS"}, 110);
    icms.Row(QT_TR_NOOP("Cidade")).Add(DBEdit_CIDADE_ICMS, "DBEdit_CIDADE_ICMS", {DS_Acerto, "CIDADE_ICMS"}, 220);
    icms.Row(QT_TR_NOOP("Espécie")).Add(DBEdit_ESPECIE_ICMS, "DBEdit_ESPECIE_ICMS", {DS_Acerto, "ESPECIE_ICMS"}, 80);
    icms.Row(QT_TR_NOOP("Série")).Add(DBEdit_SERIE_ICMS, "DBEdit_SERIE_ICMS", {DS_Acerto, "SERIE_ICMS"}, 60);
    icms.Row(QT_TR_NOOP("Documento"))
        .Add(DBEdit_DOCUMENTO_ICMS, "DBEdit_DOCUMENTO_ICMS", {DS_Acerto, "DOCUMENTO_ICMS"}, 140);
    icms.End();
    // One line of five fields: the rows above, laid side by side.
    {
        // The row builder puts each caption in column 0 and its field in column 1 of a separate
        // row. The pairs are collected first and moved later, because moving them during the scan
        // would change what itemAtPosition finds.
        QGridLayout *g = icms.Layout();
        QList<QPair<QWidget *, QWidget *>> pares;
        for (int linha = 0; linha < g->rowCount(); ++linha) {
            QLayoutItem *rotulo = g->itemAtPosition(linha, 0);
            QLayoutItem *campo = g->itemAtPosition(linha, 1);
            // A row without both a caption and a field is skipped, which also covers cells that
            // hold a spacer and no widget.
            if (rotulo && campo && rotulo->widget() && campo->widget())
                pares.append(qMakePair(rotulo->widget(), campo->widget()));
        }
        // All pairs leave the grid before the first is put back, so no new cell collides with an
        // old one. Removing them from the layout deletes nothing.
        for (const auto &[rotulo, campo] : pares) {
            g->removeWidget(rotulo);
            g->removeWidget(campo);
        }
        // Each pair uses two columns of row 0: "Data" goes to 0 and 1, "Cidade" from row 1 to 2
        // and 3, and "Documento" from row 4 to 8 and 9.
        int coluna = 0;
        for (const auto &[rotulo, campo] : pares) {
            g->addWidget(rotulo, 0, coluna++);
            g->addWidget(campo, 0, coluna++);
        }
        // After five pairs `coluna` is 10, an unused column. Giving it the stretch keeps the
        // fields together on the left.
        g->setColumnStretch(coluna, 1);
    }
    // Each field gets its own validator with the field as parent, so Qt deletes it together with
    // the field. City and document keep the letter case as typed.
    for (TDBEdit *e : {DBEdit_ESPECIE_ICMS, DBEdit_SERIE_ICMS})
        e->setValidator(new Maiusculas(e));
    // As with the header panel, the height is held at the size hint so that the lists get the
    // spare room.
    GroupBox_ICMS->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    corpo->addWidget(GroupBox_ICMS);

    PageControl2 = kit.Tabs(this, "PageControl2");
    TS_Lotes = kit.Page(PageControl2, "TS_Lotes", QT_TR_NOOP("Lotes Abatidos"));
    const char *nomesLotes[3] = {"SpeedButton4", "SpeedButton6", "DBGrid_Lotes"};
    // The returned layout is not needed here, since nothing goes below the grid. The helper also
    // makes the grid read-only, so lots are not edited in place.
    listaComBotoes(kit, TS_Lotes, {&SpeedButton4, QT_TR_NOOP("Inclui Item na Oferta")},
                   {&SpeedButton6, QT_TR_NOOP("Exclui Item da Oferta")}, nomesLotes, 150, DBGrid_Lotes,
                   DS_LotesAbatidos);
    settlement::AdicionaColunas(kit, DBGrid_Lotes,
            {{"NUMERO_LOTE", QT_TR_NOOP("Lote"), 80},
             {"DATA_ABATE", QT_TR_NOOP("Data Abate"), 95},
             {"ESPECIE", QT_TR_NOOP("Espécie"), 320},
             {"QUANTIDADE", QT_TR_NOOP("Quantidade"), 90}});
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    // The menu repeats the two buttons with the keys Insert and Ctrl+Delete. It is a menu of its
    // own, attached to the lots grid, while the payments grid uses PopupMenu2.
    Adiciona3 = NewMenuItem(PopupMenu3, "Adiciona3", QKeySequence(Qt::Key_Insert));
    kit.Caption(Adiciona3, QT_TR_NOOP("&Adiciona"));
    Exclui3 = NewMenuItem(PopupMenu3, "Exclui3", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    kit.Caption(Exclui3, QT_TR_NOOP("&Exclui"));
    SetPopupMenu(DBGrid_Lotes, PopupMenu3);

    TS_DocumentosReferenciados =
        kit.Page(PageControl2, "TS_DocumentosReferenciados", QT_TR_NOOP("Documentos Referenciados"));
    const char *nomesNotas[3] = {"SpeedButton18", "SpeedButton20", "DBGrid_NotaFiscalProdutor"};
    // The data source was created with the queries at the top, so the list can be bound right
    // away. It follows the settlement, not the note selected in the upper grid.
    listaComBotoes(kit, TS_DocumentosReferenciados, {&SpeedButton18, QT_TR_NOOP("Inclui Nota do Produtor")},
                   {&SpeedButton20, QT_TR_NOOP("Exclui Nota do Produtor")}, nomesNotas, 170,
                   DBGrid_NotaFiscalProdutor, DS_NotaFiscalProdutor);
    // The columns are stored values of the producer note, except that the issue date comes without
    // its time because the select truncates it. The ICMS rate is selected as well but gets no
    // column.
    settlement::AdicionaColunas(kit, DBGrid_NotaFiscalProdutor,
            {{"NUMERO_NOTA_FISCAL_PRODUTOR", QT_TR_NOOP("Nota"), 110},
             {"SERIE", QT_TR_NOOP("Série"), 60},
             {"DATA_EMISSAO", QT_TR_NOOP("Data Emissão"), 100},
             {"BASE_CALCULO_ICMS", QT_TR_NOOP("Base ICMS"), 110},
             {"VALOR_ICMS", QT_TR_NOOP("ICMS"), 100},
             {"VALOR_TOTAL", QT_TR_NOOP("Valor Total"), 120}});

    // Added to the inherited PopupMenu1 without a key and hidden, so code has to give it a
    // shortcut before a key press can reach it.
    Atalhos1 = NewMenuItem(PopupMenu1, "Atalhos1", QKeySequence());
    kit.Caption(Atalhos1, QT_TR_NOOP("Atalhos"));
    Atalhos1->setVisible(false);

    // The date field exists since the first header row was built, so the assignment has to come
    // after that.
    FirstTabField = DBDate_DATA;
}
