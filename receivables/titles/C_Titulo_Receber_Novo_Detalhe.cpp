/*
 * Builds the whole detail form of a receivable title in one constructor: queries with their data
 * sources and update statements first, then the header, the tab pages with their grids, and the
 * receipts summary. The queries come first because the controls bind to data sources made along
 * with them. The title's own fields come from the source the caller passes in; the rest comes from
 * the queries made here. The constructor body sets no parameter and opens no query, so that is
 * left to other code. Order matters there: Q_ConfigOrvik yields currencies that Q_Resumo takes as
 * parameters, and Q_Resumo yields amounts that Q_Cotacao takes.
 */
#include "receivables/titles/C_Titulo_Receber_Novo_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/GridView.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Guard.h"
#include "framework/ui/ToolBar.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

// The title's data source is borrowed: it is stored in the initialiser list and nothing here
// creates or deletes it. It has to be in place before the body runs, because the bindings built by
// campo() read this member while the controls are being made.
TCF_Titulo_Receber_Novo_Detalhe::TCF_Titulo_Receber_Novo_Detalhe(QWidget *owner, DataSource *titulos)
    : TF_DetailGrid2(owner), DS_Titulo_Receber(titulos)
{
    setObjectName("F_Titulo_Receber_Novo_Detalhe");
    resize(1180, 720);
    // The kit is a local object and is gone when the constructor returns, so the controls it makes
    // have to be held by their parents and by the form's members. The lambdas further down that
    // capture it by reference are called within this constructor and are not stored, which keeps
    // that capture valid.
    FormKit kit(this, staticMetaObject);
    // QT_TR_NOOP marks a text for the translation tools and returns it unchanged, so what reaches
    // the kit here and below is the source text. A caption passed without the macro would not be
    // picked up for translation.
    kit.Title(QT_TR_NOOP("Detalhes do Título a Receber"));

    // Both tool bar buttons are stored in members and carry an object name equal to the member's
    // name. No click handler is connected in this constructor body, neither for them nor for the
    // buttons on the tab pages.
    b_parcela = kit.Button(ToolBar1, "b_parcela", QT_TR_NOOP("G&erar Parcelas"), QT_TR_NOOP("Gera as parcelas do Título"));
    // The icons come from the running Qt style, so they follow the look of the platform and need
    // no image file of their own.
    b_parcela->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    b_aprovacao = kit.Button(ToolBar1, "b_aprovacao", QT_TR_NOOP("Enviar Aprovação"), QT_TR_NOOP("Enviar para Aprovação"));
    b_aprovacao->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    // Called once both buttons exist, so that both take part in the arrangement.
    ToolBar1->Arrange();

    // No data source is requested for this query, so no control on the form binds to it and its
    // values are there for code to read. It is keyed by company, not by title, so it needs the
    // title's CODIGO_EMPRESA before it can be opened.
    Q_Parametros = kit.NewQuery("Q_Parametros",
                                "SELECT /*PRG #4050*/ * FROM ORVIK_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // The last argument hands back the data source through DS_Documento. The header's
    // DBText_DocumentoOrigem binds to that pointer further down, so this call has to stay ahead of
    // the header block.
    Q_Documento = kit.NewQuery("Q_Documento",
                               "SELECT /*PRG #4050*/ SEQUENCIAL_TITULO_RECEBER, NUMERO_DOCUMENTO\n"
                               "  FROM ORVIK_FIN.V_RELACIONAMENTO_TITULO_RECEB\n"
                               " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER",
                               &DS_Documento);
    // One row a receipt: bank and direct receipts, cheques, invoice receipts
    // (approved and waiting), and the title itself when it was settled without
    // any. VALOR_RECEBIDO, the same on every row, sums the net values received:
    // bank and cheque receipts, and invoice receipts of types 'D' and 'F' only
    // unless exchange gain and loss are kept. ID_TRANSACAO_LIQUIDACAO is the
    // transaction that settled the title by the row's settlement type; a
    // cheque's is the one recorded for its receipt.
    Q_Baixa = kit.NewQuery(
        "Q_Baixa",
        "SELECT /*PRG #4050*/ X.*,\n"
        "       COALESCE((SELECT SUM(R.VALOR_LIQUIDO) FROM ORVIK_FIN.RECEBIMENTO_TITULO R\n"
        "                  WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial), 0)\n"
        "     + COALESCE((SELECT SUM(R.VALOR_LIQUIDO) FROM ORVIK_FIN.RECEBIMENTO_FATURA R\n"
        "                   LEFT JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
        "                  WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
        "                    AND (TB.TIPO IN ('D', 'F') OR COALESCE((SELECT MAX(CF.CONTROLA_LUCRO_PERDA)\n"
        "                                                            FROM ORVIK.CONFIG_ORVIK CF), 0) <> 0)), 0)\n"
        "     + COALESCE((SELECT SUM(R.VALOR_LIQUIDO) FROM ORVIK_FIN.RECEBIMENTO_TITULO_CHEQUE R\n"
        "                  WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial), 0) VALOR_RECEBIDO\n"
        "  FROM (\n"
        "SELECT R.DATA, COALESCE(M.DATA, R.DATA) DATA_LIQUIDACAO, R.CODIGO_TIPO_BAIXA TIPO_BAIXA,\n"
        "       TB.DESCRICAO DESCRICAO_BAIXA, M.CODIGO_ESPECIE_MOVIMENTO ESPECIE, COALESCE(M.DOCUMENTO, '0') DOCUMENTO,\n"
        "       COALESCE(C.CODIGO_BANCO, 0) BANCO, C.CODIGO_AGENCIA AGENCIA, COALESCE(C.NUMERO_CONTA, '0') CONTA,\n"
        "       'Aprovação' SITUACAO, R.MOEDA_RECEBIMENTO MOEDA, I.CIFRA, R.VALOR_BRUTO VALOR,\n"
        "       COALESCE(R.ACRESCIMO1, 0) + COALESCE(R.ACRESCIMO2, 0) ACRESCIMOS,\n"
        "       COALESCE(R.DESCONTO1, 0) + COALESCE(R.DESCONTO2, 0) DESCONTOS, R.VALOR_LIQUIDO, R.VALOR_COTACAO,\n"
        "       R.USUARIO, R.DATA_CRIACAO, NULL NUMERO_COMPROVANTE_RETENCAO, CAST(NULL AS date) DATA_PAGAMENTO,\n"
        "       NULL NUMERO_FATURA, NULL OBSERVACAO,\n"
        "       PKG_TITULO_RECEBER.CODIGO_TRANSACAO(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) ID_TRANSACAO_LIQUIDACAO\n"
        "  FROM ORVIK_FIN.RECEBIMENTO_TITULO R\n"
        "  LEFT JOIN ORVIK_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
        "  LEFT JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
        "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = R.MOEDA_RECEBIMENTO\n"
        " WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
        "UNION ALL\n"
        "SELECT R.DATA, NULL, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'PRE', CAST(CP.NUMERO_CHEQUE AS text),\n"
        "       CP.CODIGO_BANCO, CP.CODIGO_AGENCIA, CP.NUMERO_CONTA, 'Aprovação', R.MOEDA_RECEBIMENTO, I.CIFRA,\n"
        "       R.VALOR_BRUTO, COALESCE(R.ACRESCIMO1, 0) + COALESCE(R.ACRESCIMO2, 0),\n"
        "       COALESCE(R.DESCONTO1, 0) + COALESCE(R.DESCONTO2, 0), R.VALOR_LIQUIDO, R.VALOR_COTACAO, R.USUARIO,\n"
        "       R.DATA_CRIACAO, NULL, NULL, NULL, NULL,\n"
        "       (SELECT MAX(E.ID_TRANSACAO_LIQUIDACAO) FROM ORVIK_FIN.TRANSACAO_BAIXAS_EFETUADAS E\n"
        "          JOIN ORVIK_FIN.TRANSACAO_TIPO_BAIXA TT ON TT.ID_TRANSACAO_LIQUIDACAO = E.ID_TRANSACAO_LIQUIDACAO\n"
        "         WHERE E.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE AND TT.TIPO = TB.TIPO)\n"
        "  FROM ORVIK_FIN.RECEBIMENTO_TITULO_CHEQUE R\n"
        "  JOIN ORVIK_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE\n"
        "  JOIN ORVIK_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE\n"
        "  LEFT JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
        "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = R.MOEDA_RECEBIMENTO\n"
        " WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
        "UNION ALL\n"
        "SELECT R.DATA, NULL, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'FAT', T.NUMERO_TITULO, 0, NULL, '0', 'Aprovação',\n"
        "       MO.MOEDA, I.CIFRA, R.VALOR_BRUTO, COALESCE(R.ACRESCIMO1, 0) + COALESCE(R.ACRESCIMO2, 0),\n"
        "       COALESCE(R.DESCONTO1, 0) + COALESCE(R.DESCONTO2, 0), R.VALOR_LIQUIDO, R.VALOR_COTACAO, R.USUARIO,\n"
        "       R.DATA_CRIACAO, R.NUMERO_COMPROVANTE_RETENCAO, R.DATA_PAGAMENTO, R.NUMERO_FATURA,\n"
        "       SUBSTR(R.OBSERVACAO, 1, 240), PKG_TITULO_RECEBER.CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO)\n"
        "  FROM ORVIK_FIN.RECEBIMENTO_FATURA R\n"
        "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        "  CROSS JOIN LATERAL (SELECT CASE T.CODIGO_INDICE WHEN CF.MOEDA_ESTRANGEIRA2 THEN CF.MOEDA_ESTRANGEIRA2\n"
        "                      WHEN CF.MOEDA_ESTRANGEIRA1 THEN CF.MOEDA_ESTRANGEIRA1 ELSE CF.MOEDA_NACIONAL END MOEDA\n"
        "                      FROM ORVIK.CONFIG_ORVIK CF LIMIT 1) MO\n"
        "  LEFT JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
        "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = MO.MOEDA\n"
        " WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
        "UNION ALL\n"
        "SELECT R.DATA, NULL, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'FAT', T.NUMERO_TITULO, 0, NULL, '0',\n"
        "       'Aguardando Aprovação', MO.MOEDA, I.CIFRA, R.VALOR_BRUTO,\n"
        "       COALESCE(R.ACRESCIMO1, 0) + COALESCE(R.ACRESCIMO2, 0), COALESCE(R.DESCONTO1, 0) + COALESCE(R.DESCONTO2, 0),\n"
        "       R.VALOR_LIQUIDO, NULL, R.USUARIO, R.DATA_CRIACAO, NULL, NULL, NULL, SUBSTR(R.OBSERVACAO, 1, 240),\n"
        "       PKG_TITULO_RECEBER.CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO)\n"
        "  FROM ORVIK_GER.RECEBIMENTO_FATURA_WF R\n"
        "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        "  CROSS JOIN LATERAL (SELECT CASE T.CODIGO_INDICE WHEN CF.MOEDA_ESTRANGEIRA2 THEN CF.MOEDA_ESTRANGEIRA2\n"
        "                      WHEN CF.MOEDA_ESTRANGEIRA1 THEN CF.MOEDA_ESTRANGEIRA1 ELSE CF.MOEDA_NACIONAL END MOEDA\n"
        "                      FROM ORVIK.CONFIG_ORVIK CF LIMIT 1) MO\n"
        "  LEFT JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
        "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = MO.MOEDA\n"
        " WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial AND R.SITUACAO = 'P'\n"
        "UNION ALL\n"
        "SELECT T.DATA_BAIXA, NULL, NULL,\n"
        "       (SELECT MIN(TB.DESCRICAO) FROM ORVIK_FIN.TIPO_BAIXA TB WHERE TB.TIPO = T.CODIGO_TIPO_BAIXA),\n"
        "       'BAI', T.NUMERO_TITULO, 0, NULL, '0',\n"
        "       'Aprovação', T.CODIGO_INDICE, I.CIFRA, T.VALOR, 0, 0, T.VALOR_RECEBIDO, NULL, T.USUARIO_BAIXA,\n"
        "       NULL, NULL, NULL, NULL, NULL,\n"
        "       PKG_TITULO_RECEBER.CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_TIPO_BAIXA)\n"
        "  FROM ORVIK_FIN.TITULO_RECEBER T\n"
        "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial AND T.DATA_BAIXA IS NOT NULL\n"
        "   AND NOT EXISTS (SELECT 1 FROM ORVIK_FIN.RECEBIMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_RECEBER = :sequencial)\n"
        "   AND NOT EXISTS (SELECT 1 FROM ORVIK_FIN.RECEBIMENTO_TITULO F WHERE F.SEQUENCIAL_TITULO_RECEBER = :sequencial)\n"
        "   AND NOT EXISTS (SELECT 1 FROM ORVIK_FIN.RECEBIMENTO_TITULO_CHEQUE F\n"
        "                    WHERE F.SEQUENCIAL_TITULO_RECEBER = :sequencial)\n"
        ") X ORDER BY X.DATA, X.BANCO",
        &DS_Baixa);
    // The currencies of the summary: the configured ones and the first two
    // currencies other than the national one the title was received in.
    Q_ConfigOrvik = kit.NewQuery(
        "Q_ConfigOrvik",
        "SELECT /*PRG #4050*/ C.MOEDA_NACIONAL, C.MOEDA_ESTRANGEIRA1, C.MOEDA_ESTRANGEIRA2,\n"
        "       COALESCE(C.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,\n"
        "       (SELECT I.CIFRA FROM ORVIK_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) CIFRA_NACIONAL,\n"
        "       (SELECT I.CIFRA FROM ORVIK_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANGEIRA1,\n"
        "       (SELECT I.CIFRA FROM ORVIK_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA2) CIFRA_ESTRANGEIRA2,\n"
        "       M.MOEDA_INTERNACIONAL1, M.MOEDA_INTERNACIONAL2,\n"
        "       (SELECT I.CIFRA FROM ORVIK_FIN.INDICE I WHERE I.CODIGO_INDICE = M.MOEDA_INTERNACIONAL1) CIFRA_INTERNACIONAL1,\n"
        "       (SELECT I.CIFRA FROM ORVIK_FIN.INDICE I WHERE I.CODIGO_INDICE = M.MOEDA_INTERNACIONAL2) CIFRA_INTERNACIONAL2\n"
        "  FROM (SELECT * FROM ORVIK.CONFIG_ORVIK LIMIT 1) C\n"
        "  CROSS JOIN LATERAL (\n"
        "       SELECT (ARRAY_AGG(X.MOEDA ORDER BY X.ORDEM))[1] MOEDA_INTERNACIONAL1,\n"
        "              (ARRAY_AGG(X.MOEDA ORDER BY X.ORDEM))[2] MOEDA_INTERNACIONAL2\n"
        "         FROM (SELECT R.MOEDA_RECEBIMENTO MOEDA,\n"
        "                      MIN(R.SEQUENCIAL_MOVIMENTO_BANCARIO * 1000000 + R.ID_RECEBIMENTO_TITULO) ORDEM\n"
        "                 FROM ORVIK_FIN.RECEBIMENTO_TITULO R\n"
        "                WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial AND R.MOEDA_RECEBIMENTO IS NOT NULL\n"
        "                  AND R.MOEDA_RECEBIMENTO IS DISTINCT FROM C.MOEDA_NACIONAL\n"
        "                GROUP BY R.MOEDA_RECEBIMENTO) X) M");
    // What the title received by currency: bank and direct receipts by their
    // currency, cheques (national unless in a configured foreign currency) and
    // invoice receipts (national; the foreign amount is what their exchange
    // contracts settled, converted at the contracts' rates for a foreign title,
    // else the net value at the receipt's quotation).
    Q_Resumo = kit.NewQuery(
        "Q_Resumo",
        "SELECT /*PRG #4050*/ ROUND(SUM(CASE WHEN X.MOEDA IS NULL OR X.MOEDA = C.MOEDA_NACIONAL\n"
        "                                    OR X.MOEDA NOT IN (COALESCE(C.MOEDA_ESTRANGEIRA1, -1),\n"
        "                                                       COALESCE(C.MOEDA_ESTRANGEIRA2, -1),\n"
        "                                                       COALESCE(:MOEDA_INTERNACIONAL1, -1),\n"
        "                                                       COALESCE(:MOEDA_INTERNACIONAL2, -1))\n"
        "                               THEN X.NACIONAL ELSE 0 END), 2) VALOR_LIQUIDO_N,\n"
        "       ROUND(CASE WHEN C.USA_INTERNACIONAL = 1\n"
        "                  THEN SUM(CASE WHEN X.MOEDA = :MOEDA_INTERNACIONAL1 THEN X.VALOR ELSE 0 END)\n"
        "                  ELSE SUM(CASE WHEN X.MOEDA = C.MOEDA_ESTRANGEIRA1 THEN X.VALOR ELSE 0 END) END, 2)\n"
        "         VALOR_LIQUIDO_E1,\n"
        "       ROUND(CASE WHEN C.USA_INTERNACIONAL = 1\n"
        "                  THEN SUM(CASE WHEN X.MOEDA = :MOEDA_INTERNACIONAL2 THEN X.VALOR ELSE 0 END)\n"
        "                  ELSE SUM(CASE WHEN X.MOEDA = C.MOEDA_ESTRANGEIRA2 THEN X.VALOR ELSE 0 END) END, 2)\n"
        "         VALOR_LIQUIDO_E2,\n"
        "       ROUND(SUM(X.DOLAR), 2) VALOR_LIQUIDO_DOLAR\n"
        "  FROM (SELECT R.MOEDA_RECEBIMENTO MOEDA, R.VALOR_LIQUIDO VALOR, R.VALOR_LIQUIDO NACIONAL, 0 DOLAR\n"
        "          FROM ORVIK_FIN.RECEBIMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
        "        UNION ALL\n"
        "        SELECT R.MOEDA_RECEBIMENTO, R.VALOR_LIQUIDO, R.VALOR_LIQUIDO, 0\n"
        "          FROM ORVIK_FIN.RECEBIMENTO_TITULO_CHEQUE R WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
        "        UNION ALL\n"
        "        SELECT NULL, R.VALOR_LIQUIDO,\n"
        "               CASE WHEN MC.QTDE > 0 AND T.CODIGO_INDICE IS DISTINCT FROM\n"
        "                         (SELECT CF.MOEDA_NACIONAL FROM ORVIK.CONFIG_ORVIK CF LIMIT 1)\n"
        "                    THEN MC.NACIONAL ELSE R.VALOR_LIQUIDO END,\n"
        "               CASE WHEN MC.QTDE > 0 THEN MC.VALOR\n"
        "                    WHEN COALESCE(R.VALOR_COTACAO, 0) = 0 THEN 0 ELSE R.VALOR_LIQUIDO / R.VALOR_COTACAO END\n"
        "          FROM ORVIK_FIN.RECEBIMENTO_FATURA R\n"
        "          JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        "          CROSS JOIN LATERAL (SELECT COUNT(*) QTDE, SUM(M.VALOR) VALOR,\n"
        "                                     ROUND(SUM(M.VALOR * M.TAXA_CONVERSAO), 2) NACIONAL\n"
        "                                FROM ORVIK_FIN.MOVIMENTO_CONTRATO_CAMBIO M\n"
        "                               WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = R.SEQUENCIAL_RECEBIMENTO_FATURA) MC\n"
        "         WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial) X\n"
        "  CROSS JOIN (SELECT CF.MOEDA_NACIONAL, CF.MOEDA_ESTRANGEIRA1, CF.MOEDA_ESTRANGEIRA2,\n"
        "                     CASE WHEN COALESCE(CF.CONTA_MOEDA_INTERNACIONAL, 0) = 1\n"
        "                            OR NOT EXISTS (SELECT 1 FROM ORVIK_FIN.RECEBIMENTO_TITULO R\n"
        "                                            WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
        "                                              AND R.MOEDA_RECEBIMENTO IN (CF.MOEDA_ESTRANGEIRA1,\n"
        "                                                                          CF.MOEDA_ESTRANGEIRA2))\n"
        "                          THEN 1 ELSE 0 END USA_INTERNACIONAL\n"
        "                FROM ORVIK.CONFIG_ORVIK CF LIMIT 1) C\n"
        " GROUP BY C.USA_INTERNACIONAL");
    // The exchange figures of a new title: what its exchange-contract movements
    // settled, the rest at today's rate, and the rates of its issue day.
    Q_Cotacao = kit.NewQuery(
        "Q_Cotacao",
        "SELECT X.VALOR_LIQUIDADO_CONVERSAO,\n"
        "       CAST(:VALOR_TOTAL AS numeric) - X.VALOR_LIQUIDADO_CONVERSAO VALOR_ABERTO_CONVERSAO,\n"
        "       ROUND((CAST(:VALOR_TOTAL AS numeric) - X.VALOR_LIQUIDADO_CONVERSAO) * CAST(:COTACAO_HOJE AS numeric), 2)\n"
        "         VALOR_LIQUIDADO,\n"
        "       ROUND(CAST(:VALOR_LIQUIDO_E1 AS numeric) * CAST(:COTACAO_HOJE AS numeric), 2) VALOR_LIQE1_CONVERSAO,\n"
        "       ROUND(CAST(:VALOR_LIQUIDO_E2 AS numeric) * CAST(:COTACAO_HOJE AS numeric), 2) VALOR_LIQE2_CONVERSAO,\n"
        "       CASE WHEN :ORIGEM = 'F'\n"
        "            THEN COALESCE(CAST(:VALOR AS numeric), ORVIK_FIN.VALOR_INDICE(:CODIGO_INDICE, CAST(:HOJE AS date)))\n"
        "            ELSE ORVIK_FIN.VALOR_INDICE(:CODIGO_INDICE, CAST(:HOJE AS date)) END VALOR_CAMBIO,\n"
        "       COALESCE(NULLIF(ORVIK_FIN.VALOR_INDICE(:CODIGO_INDICE, CAST(:HOJE AS date)), 0),\n"
        "                ORVIK_FIN.VALOR_INDICE(:CODIGO_INDICE, CURRENT_DATE - 1)) COTACAO_HOJE\n"
        "  FROM (SELECT COALESCE(SUM(M.VALOR), 0) VALOR_LIQUIDADO_CONVERSAO\n"
        "          FROM ORVIK_FIN.MOVIMENTO_CONTRATO_CAMBIO M\n"
        "          JOIN ORVIK_FIN.CONTRATO_CAMBIO C ON C.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO\n"
        "          JOIN ORVIK_FIN.RECEBIMENTO_FATURA R\n"
        "            ON R.SEQUENCIAL_RECEBIMENTO_FATURA = M.SEQUENCIAL_RECEBIMENTO_FATURA\n"
        "         WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER) X");
    // Credit bureau: the documents of the item holding this title, and the
    // boleto items of type 'B' linked to it with their remittance.
    Q_OrigemSerasa = kit.NewQuery(
        "Q_OrigemSerasa",
        "SELECT /*PRG #4050*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, I.DESCRICAO DESCRICAO_INDICE,\n"
        "       E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
        "  FROM ORVIK_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D\n"
        "  JOIN ORVIK_FIN.SERASA_PEFIN_ITEM P ON P.ID_SERASA_PEFIN_ITEM = D.ID_SERASA_PEFIN_ITEM\n"
        "                                    AND P.INDICADOR_TIPO_COMUNICADO = 'B'\n"
        "  JOIN ORVIK_FIN.SERASA_PEFIN_ITEM_DOCUMENTO O ON O.ID_SERASA_PEFIN_ITEM = P.ID_SERASA_PEFIN_ITEM\n"
        "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = O.SEQUENCIAL_TITULO_RECEBER\n"
        "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
        "  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE D.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
        " ORDER BY T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER",
        &DS_OrigemSerasa);
    // The link to the title is tested with EXISTS instead of a join, so a boleto item that holds
    // several documents still gives one row. An item with documents for titles 10 and 11, opened
    // for title 10, comes back once. The left join keeps items whose remittance row is not there;
    // their closing date, closing user and remittance number are then null.
    Q_BoletoSerasa = kit.NewQuery(
        "Q_BoletoSerasa",
        "SELECT /*PRG #4050*/ P.ID_SERASA_PEFIN_ITEM, P.ID_SERASA_PEFIN, P.CODIGO_EMPRESA, P.DATA_EMISSAO,\n"
        "       P.DATA_VENCIMENTO, P.VALOR_BOLETO, P.ID_ESPECIE_COBRANCA, P.SEQUENCIAL_TITULO_GERADO, P.NUMERO_TITULO,\n"
        "       P.NUMERO_TITULO_BANCO, P.DATA_BASE, S.DATA_FECHAMENTO, S.USUARIO_FECHAMENTO, S.NUMERO_REMESSA\n"
        "  FROM ORVIK_FIN.SERASA_PEFIN_ITEM P\n"
        "  LEFT JOIN ORVIK_FIN.SERASA_PEFIN S ON S.ID_SERASA_PEFIN = P.ID_SERASA_PEFIN\n"
        " WHERE P.INDICADOR_TIPO_COMUNICADO = 'B'\n"
        "   AND EXISTS (SELECT 1 FROM ORVIK_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D\n"
        "                WHERE D.ID_SERASA_PEFIN_ITEM = P.ID_SERASA_PEFIN_ITEM\n"
        "                  AND D.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)\n"
        " ORDER BY P.ID_SERASA_PEFIN_ITEM",
        &DS_BoletoSerasa);
    // This is the one query on which the constructor turns cached updates on. The other three that
    // get update statements, Q_Instrucao, Q_Observacao and Q_Comentario, are left as the kit makes
    // them, so saving code cannot treat the four alike.
    Q_BoletoSerasa->CachedUpdates = true;
    // The column list names fields of SERASA_PEFIN_ITEM alone. DATA_FECHAMENTO, USUARIO_FECHAMENTO
    // and NUMERO_REMESSA are selected too, but they come from the joined SERASA_PEFIN table, so
    // listing them here would build statements on columns read from another table. The item's id
    // is the key that finds the row.
    Upd_BoletoSerasa = NewUpdateSql(this, Q_BoletoSerasa,
                                    {"ORVIK_FIN.SERASA_PEFIN_ITEM",
                                     {"ID_SERASA_PEFIN_ITEM", "ID_SERASA_PEFIN", "CODIGO_EMPRESA", "DATA_EMISSAO",
                                      "DATA_VENCIMENTO", "VALOR_BOLETO", "ID_ESPECIE_COBRANCA", "SEQUENCIAL_TITULO_GERADO",
                                      "NUMERO_TITULO", "NUMERO_TITULO_BANCO", "DATA_BASE"},
                                     {"ID_SERASA_PEFIN_ITEM"},
                                     {}});
    Upd_BoletoSerasa->setObjectName("Upd_BoletoSerasa");
    // Conversions that used or produced the title; their origin items (the
    // conversions listed under scratch key 50) and the new titles of one.
    Q_Conversao = kit.NewQuery(
        "Q_Conversao",
        "SELECT /*PRG #4050*/ SEQUENCIAL_CONVERSAO FROM ORVIK_FIN.ITEM_CONVERSAO_RECEBER\n"
        " WHERE SEQUENCIAL_TITULO_ORIGEM = :SEQUENCIAL_TITULO_RECEBER\n"
        "UNION\n"
        "SELECT SEQUENCIAL_CONVERSAO FROM ORVIK_FIN.ITEM_CONVERSAO_RECEBER\n"
        " WHERE SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO_RECEBER\n"
        " ORDER BY 1");
    // Takes its conversions from the scratch table instead of a parameter, so the numbers found by
    // Q_Conversao must be stored in CLAUSULA_IN under CHAVE 50 before this is opened; with none
    // stored it returns no row. The inner join to TITULO_RECEBER drops conversion items that have
    // no origin title. A title that is the origin in conversions 7 and 9 is listed twice, once
    // under each.
    Q_Origem = kit.NewQuery(
        "Q_Origem",
        "SELECT /*PRG #4050*/ IC.SEQUENCIAL_CONVERSAO, IC.SEQUENCIAL_TITULO_ORIGEM, T.DATA_VENCIMENTO, T.VALOR,\n"
        "       E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.CODIGO_EMPENHO, T.CODIGO_INDICE, T.CODIGO_EMPRESA,\n"
        "       T.CODIGO_REPRESENTANTE, T.CODIGO_REPRESENTANTE_BAIXA, T.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO, I.MASCARA,\n"
        "       I.DESCRICAO DESCRICAO_INDICE\n"
        "  FROM ORVIK_FIN.ITEM_CONVERSAO_RECEBER IC\n"
        "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = IC.SEQUENCIAL_TITULO_ORIGEM\n"
        "  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
        " WHERE IC.SEQUENCIAL_CONVERSAO IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 50)\n"
        " ORDER BY IC.SEQUENCIAL_CONVERSAO, IC.SEQUENCIAL_TITULO_ORIGEM",
        &DS_Origem);
    // Works on a single conversion given as a parameter, while Q_Origem covers a whole list of
    // them. The inner join drops conversion items without a destination title. The item's ORIGEM
    // is renamed ORIGEM_ITEM, which keeps it apart from a column of that name coming in through
    // V.*.
    Q_Destino = kit.NewQuery(
        "Q_Destino",
        "SELECT /*PRG #4050*/ IC.SEQUENCIAL_ITEM_CONVERSAO, IC.SEQUENCIAL_CONVERSAO, IC.SEQUENCIAL_TITULO_DESTINO,\n"
        "       IC.ORIGEM ORIGEM_ITEM, V.*, I.MASCARA, I.DESCRICAO DESCRICAO_INDICE\n"
        "  FROM ORVIK_FIN.ITEM_CONVERSAO_RECEBER IC\n"
        "  JOIN ORVIK_FIN.V_TITULO_RECEBER V ON V.SEQUENCIAL_TITULO_RECEBER = IC.SEQUENCIAL_TITULO_DESTINO\n"
        "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = V.CODIGO_INDICE\n"
        " WHERE IC.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO\n"
        " ORDER BY IC.SEQUENCIAL_TITULO_DESTINO",
        &DS_Destino);
    // The title's key goes into :CHAVE here and in Q_Comissao, while other queries of this form
    // call the same value :SEQUENCIAL, :sequencial or :SEQUENCIAL_TITULO_RECEBER. Code that opens
    // them has to use the name each one declares. Rows run from the oldest cancellation to the
    // newest.
    Q_HistCancelamentoBaixa = kit.NewQuery(
        "Q_HistCancelamentoBaixa",
        "SELECT /*PRG #4050*/ NUMERO_TITULO, DATA_CANCELAMENTO, USUARIO, DATA_BAIXA, VALOR\n"
        "  FROM ORVIK_FIN.V_CANCELAMENTO_TIT_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE\n"
        " ORDER BY DATA_CANCELAMENTO",
        &DS_HistCancelamentoBaixa);
    // The columns of the commission grid come from A.*, so the view itself must supply the fields
    // that grid names, apart from RAZAO_SOCIAL, which is joined in. The left join keeps entries
    // whose agent has no REPRESENTANTE row; their company name is then null. The id in the ORDER
    // BY settles the order of entries created at the same moment.
    Q_Comissao = kit.NewQuery(
        "Q_Comissao",
        "SELECT /*PRG #4050*/ A.*, R.RAZAO_SOCIAL\n"
        "  FROM ORVIK_FIN.V_TITULO_CONTA_CORRENTE_AGENTE A\n"
        "  LEFT JOIN ORVIK_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = A.CODIGO_REPRESENTANTE\n"
        " WHERE A.SEQUENCIAL_TITULO_RECEBER = :CHAVE\n"
        " ORDER BY A.DATA_CRIACAO, A.ID_CONTA_CORRENTE_AGENTE",
        &DS_Comissao);
    // The new titles the commission went to: destinations of conversions of
    // this title whose settlement type moves the commission.
    Q_Comissao_Transferida = kit.NewQuery(
        "Q_Comissao_Transferida",
        "SELECT /*PRG #4050*/ DISTINCT V.NUMERO_TITULO, V.SEQUENCIAL_TITULO_RECEBER\n"
        "  FROM ORVIK_FIN.ITEM_CONVERSAO_RECEBER O\n"
        "  JOIN ORVIK_FIN.RECEBIMENTO_FATURA RF ON RF.SEQUENCIAL_ITEM_CONVERSAO = O.SEQUENCIAL_ITEM_CONVERSAO\n"
        "  JOIN ORVIK_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA AND TB.GERAR_ESTORNO_COMISSAO = 2\n"
        "  JOIN ORVIK_FIN.ITEM_CONVERSAO_RECEBER D ON D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO\n"
        "                                        AND D.SEQUENCIAL_TITULO_DESTINO IS NOT NULL\n"
        "  JOIN ORVIK_FIN.V_TITULO_RECEBER V ON V.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_DESTINO\n"
        " WHERE O.SEQUENCIAL_TITULO_ORIGEM = :SEQUENCIAL_TITULO_RECEBER\n"
        "   AND V.SEQUENCIAL_TITULO_RECEBER <> :SEQUENCIAL_TITULO_RECEBER\n"
        " ORDER BY V.SEQUENCIAL_TITULO_RECEBER");
    // Has no parameter: it is the full list of indices offered by the lookup on the "Lucros e
    // Perdas" page, sorted by the description shown there. The lookup needs both columns, one to
    // store and one to display.
    Q_IndiceLucroPerda = kit.NewQuery("Q_IndiceLucroPerda",
                                      "SELECT CODIGO_INDICE, DESCRICAO FROM ORVIK_FIN.INDICE ORDER BY DESCRICAO",
                                      &DS_IndiceLucroPerda);
    // The negotiation batch of the title under its current wallet (no wallet, no row).
    Q_Bordero = kit.NewQuery(
        "Q_Bordero",
        "SELECT /*PRG #4050*/ B.SEQUENCIAL_BORDERO, B.SEQUENCIAL_AGENCIA, B.CODIGO_BANCO,\n"
        "       B.CODIGO_BANCO || ' ' || BC.DESCRICAO NOME_BANCO, B.CODIGO_EMPRESA_COLIGADA, B.CODIGO_FACTORING,\n"
        "       CA.ID_CARTEIRA || ' ' || COALESCE(CA.DESCRICAO, '') CARTEIRA, B.CODIGO_EMPRESA, B.TAXA, B.DATA,\n"
        "       COALESCE(B.CUSTO_REGISTRO, 0) CUSTO_REGISTRO, B.CODIGO_REPRESENTANTE,\n"
        "       (SELECT COUNT(*) FROM ORVIK_FIN.TITULO_RECEBER X WHERE X.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO)\n"
        "         QTD_TITULOS,\n"
        "       CASE WHEN A.SEQUENCIAL_AGENCIA IS NULL THEN ''\n"
        "            ELSE 'Agência: ' || A.CODIGO_AGENCIA || ' ' || COALESCE(CC.NOME, '') END CONTA_CORRENTE,\n"
        "       CASE WHEN PF.ID_PRODUTO_FINANCEIRO IS NULL THEN ''\n"
        "            ELSE PF.ID_PRODUTO_FINANCEIRO || ' - ' || PF.DESCRICAO END PRODUTO_FINANCEIRO,\n"
        "       0 VALOR_TAXA_BANCO, COALESCE(B.VALOR_BRUTO, 0) VALOR_BRUTO, COALESCE(B.VALOR_JUROS, 0) VALOR_JUROS,\n"
        "       COALESCE(B.VALOR_TARIFA, 0) VALOR_TARIFA, COALESCE(B.RECOMPRA, 0) RECOMPRA,\n"
        "       COALESCE(B.OUTRAS_TAXAS, 0) OUTRAS_TAXAS, COALESCE(B.VALOR_LIQUIDO, 0) VALOR_LIQUIDO,\n"
        "       CASE WHEN F.CODIGO_FACTORING IS NULL THEN NULL ELSE F.CODIGO_FACTORING || ' ' || F.RAZAO_SOCIAL END\n"
        "         FACTORING\n"
        "  FROM ORVIK_FIN.BORDERO B\n"
        "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO\n"
        "  JOIN ORVIK_FIN.CARTEIRA CA ON CA.ID_CARTEIRA = ORVIK_FIN.CARTEIRA_ATUAL(T.SEQUENCIAL_TITULO_RECEBER)\n"
        "  LEFT JOIN ORVIK_FIN.BANCO BC ON BC.CODIGO_BANCO = B.CODIGO_BANCO\n"
        "  LEFT JOIN ORVIK_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = B.SEQUENCIAL_AGENCIA\n"
        "  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
        "  LEFT JOIN ORVIK_FIN.PRODUTO_FINANCEIRO PF ON PF.ID_PRODUTO_FINANCEIRO = B.ID_PRODUTO_FINANCEIRO\n"
        "  LEFT JOIN ORVIK_FIN.FACTORING F ON F.CODIGO_FACTORING = B.CODIGO_FACTORING\n"
        " WHERE B.SEQUENCIAL_BORDERO = :SEQUENCIAL AND T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER",
        &DS_Bordero);
    // Newest boleto first, so the first row is the latest one. DESCRICAO_ORIGEM turns the origin
    // code into text for the grid: 'A' gives "Faturamento", and any other value, null included,
    // falls to "Manual". BOLETO_IMPRESSO and NOME_ARQUIVO are fetched although no grid column
    // shows them.
    qryTituloReceberBoleto = kit.NewQuery(
        "qryTituloReceberBoleto",
        "SELECT /*PRG #4050*/ ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, BOLETO_IMPRESSO, NOME_ARQUIVO,\n"
        "       USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA,\n"
        "       CASE ORIGEM WHEN 'A' THEN 'Faturamento' ELSE 'Manual' END DESCRICAO_ORIGEM\n"
        "  FROM ORVIK_FIN.TITULO_RECEBER_BOLETO\n"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
        " ORDER BY DATA_CRIACAO DESC");
    // The query above was made without asking the kit for a data source, so one is built here and
    // tied to it by hand. It has to exist before the boleto grid is made, as the grid takes it as
    // an argument.
    dsTituloReceberBoleto = new DataSource(this);
    dsTituloReceberBoleto->setObjectName("dsTituloReceberBoleto");
    dsTituloReceberBoleto->SetDataSet(qryTituloReceberBoleto);
    // The four approval columns come from correlated subqueries on TITULO_PAGAR_APROVACAO: type
    // 'V' feeds the USUARIO_VISTO and DATA_VISTO pair, type 'A' the USUARIO_APROVACAO and
    // DATA_APROVACAO pair. Each pair takes the latest entry, so with 'V' entries at 10:00 and
    // 11:30 the user and time of 11:30 are shown. Without an entry the pair is null. Subqueries
    // keep one row an instruction where a join would repeat it for each entry. The dates are
    // already text from TO_CHAR, so they sort as text, day first.
    Q_Instrucao = kit.NewQuery(
        "Q_Instrucao",
        "SELECT /*PRG #4050*/ IT.DATA, IT.DATA_CRIACAO, IT.CODIGO_INSTRUCAO_COBRANCA, IT.USUARIO, IT.COMPLEMENTO,\n"
        "       IT.SEQUENCIAL_INSTRUCAO_RECEBER, IT.SEQUENCIAL_TITULO_RECEBER, IT.SITUACAO_APROVACAO,\n"
        "       IT.ID_BOLETIM_OCORRENCIA_DEV, IT.OBSERVACAO, IT.USUARIO_CRIACAO USERNAME, IC.DESCRICAO,\n"
        "       IC.NECESSITA_APROVACAO, IC.CAMPO_MODIFICACAO, R.NUMERO_REMESSA, R.DATA DATA_REMESSA,\n"
        "       RT.DATA DATA_RETORNO, RT.SEQUENCIAL_RETORNO, SUBSTR(IT.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,\n"
        "       (SELECT A.USUARIO FROM ORVIK_FIN.TITULO_PAGAR_APROVACAO A WHERE A.TIPO = 'V'\n"
        "           AND A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER ORDER BY A.DATA DESC LIMIT 1)\n"
        "         USUARIO_VISTO,\n"
        "       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM ORVIK_FIN.TITULO_PAGAR_APROVACAO A\n"
        "         WHERE A.TIPO = 'V' AND A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER) DATA_VISTO,\n"
        "       (SELECT A.USUARIO FROM ORVIK_FIN.TITULO_PAGAR_APROVACAO A WHERE A.TIPO = 'A'\n"
        "           AND A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER ORDER BY A.DATA DESC LIMIT 1)\n"
        "         USUARIO_APROVACAO,\n"
        "       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM ORVIK_FIN.TITULO_PAGAR_APROVACAO A\n"
        "         WHERE A.TIPO = 'A' AND A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER) DATA_APROVACAO\n"
        "  FROM ORVIK_FIN.INSTRUCAO_TITULO IT\n"
        "  JOIN ORVIK_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA\n"
        "  LEFT JOIN ORVIK_FIN.REMESSA R ON R.SEQUENCIAL_REMESSA = IT.SEQUENCIAL_REMESSA\n"
        "  LEFT JOIN ORVIK_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = IT.SEQUENCIAL_RETORNO\n"
        " WHERE IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL\n"
        " ORDER BY IT.DATA_CRIACAO, IT.SEQUENCIAL_INSTRUCAO_RECEBER");
    // Made by hand like the boleto source, because one of its settings, AutoEdit, is changed
    // before the grid is attached to it.
    DSQ_Instrucao_Titulo = new DataSource(this);
    DSQ_Instrucao_Titulo->setObjectName("DSQ_Instrucao_Titulo");
    DSQ_Instrucao_Titulo->SetDataSet(Q_Instrucao);
    // Goes together with the SetEditing(false) on each instruction column: the grid is for
    // reading, and changes are left to the page's buttons and menu.
    DSQ_Instrucao_Titulo->AutoEdit = false;
    // USUARIO and USUARIO_CRIACAO are two columns of this table. The grid shows the second one,
    // read as USERNAME, while this list holds the first, so the creation user is not written from
    // here. The object is kept in a member because its update statement is replaced straight
    // after; that replacement has to follow this call, which sets the statements up from the
    // column list.
    Upd_Instrucao = NewUpdateSql(this, Q_Instrucao,
                                 {"ORVIK_FIN.INSTRUCAO_TITULO",
                                  {"SEQUENCIAL_INSTRUCAO_RECEBER", "CODIGO_INSTRUCAO_COBRANCA", "SEQUENCIAL_TITULO_RECEBER",
                                   "DATA", "USUARIO", "COMPLEMENTO", "OBSERVACAO", "DATA_CRIACAO"},
                                  {"SEQUENCIAL_INSTRUCAO_RECEBER"},
                                  {}});
    Upd_Instrucao->setObjectName("Upd_Instrucao");
    // Only the observation of a stored instruction changes.
    Upd_Instrucao->ModifySQL.SetText(QStringLiteral("UPDATE /*PRG #4050*/ ORVIK_FIN.INSTRUCAO_TITULO SET OBSERVACAO = "
                                                    ":OBSERVACAO\nWHERE SEQUENCIAL_INSTRUCAO_RECEBER = "
                                                    ":OLD_SEQUENCIAL_INSTRUCAO_RECEBER"));
    // The table keeps four generic columns, OBSERVACAO1 to OBSERVACAO4, which are read under the
    // names DIA, N_NOTA, SERIE and VALOR. The grid columns bind to those aliases, so renaming one
    // means changing the select, the grid and the value map below together.
    Q_Observacao = kit.NewQuery("Q_Observacao",
                                "SELECT /*PRG #4050*/ ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER,\n"
                                "       OBSERVACAO1 DIA, OBSERVACAO2 N_NOTA, OBSERVACAO3 SERIE, OBSERVACAO4 VALOR\n"
                                "  FROM ORVIK_FIN.TITULO_RECEBER_OBSERVACAO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL\n"
                                " ORDER BY ID_TITULO_RECEBER_OBSERVACAO",
                                &DS_Observacao);
    // The last argument maps table columns back to the aliased fields. Without it a statement
    // would look for a field called OBSERVACAO3, which the query does not have; with the map, a
    // change of SERIE is written as OBSERVACAO3 = :SERIE. The id and the title key keep their own
    // names and need no entry. The returned object is not stored, it is just given a name.
    NewUpdateSql(this, Q_Observacao,
                 {"ORVIK_FIN.TITULO_RECEBER_OBSERVACAO",
                  {"ID_TITULO_RECEBER_OBSERVACAO", "SEQUENCIAL_TITULO_RECEBER", "OBSERVACAO1", "OBSERVACAO2",
                   "OBSERVACAO3", "OBSERVACAO4"},
                  {"ID_TITULO_RECEBER_OBSERVACAO"},
                  {{"OBSERVACAO1", ":DIA"}, {"OBSERVACAO2", ":N_NOTA"}, {"OBSERVACAO3", ":SERIE"}, {"OBSERVACAO4", ":VALOR"}}})
        ->setObjectName("Upd_Observacao");
    // The whole comment is read (the list shows its start), so that changing
    // a long comment keeps its end.
    Q_Comentario = kit.NewQuery(
        "Q_Comentario",
        "SELECT /*PRG #4050*/ DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, COMENTARIO, SUBSTR(COMENTARIO, 1, 200) COMENTARIO_MOSTRAR,\n"
        "       USUARIO, ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_OCORRENCIA_TITULO_RECEBER,\n"
        "       SEQUENCIAL_CHEQUE_PRE\n"
        "  FROM ORVIK_FIN.COMENTARIO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
        " ORDER BY DATA_OCORRENCIA DESC");
    // The source is wired by hand here as well, and the comment grid takes it as an argument later
    // on.
    Ds_Comentario = new DataSource(this);
    Ds_Comentario->setObjectName("Ds_Comentario");
    Ds_Comentario->SetDataSet(Q_Comentario);
    // COMENTARIO_MOSTRAR is left out of the list because it is computed from COMENTARIO and is no
    // column of the table. The full COMENTARIO is what gets written, so an edit control has to
    // bind to that field and not to the 200-character one the grid shows.
    NewUpdateSql(this, Q_Comentario,
                 {"ORVIK_FIN.COMENTARIO_TITULO_RECEBER",
                  {"ID_COMENTARIO_TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER", "COMENTARIO", "DATA_OCORRENCIA", "USUARIO",
                   "DATA_PROX_OCORRENCIA", "ID_OCORRENCIA_TITULO_RECEBER", "SEQUENCIAL_CHEQUE_PRE"},
                  {"ID_COMENTARIO_TITULO_RECEBER"},
                  {}})
        ->setObjectName("Upd_Comentario");
    // The user is matched in the ON part of the left join, not in the WHERE. A company whose
    // collection list lacks this user therefore still returns its row with the two permission
    // flags, and USUARIO is null; moved to the WHERE, the test would drop the whole row and the
    // flags with it. So a null USUARIO means "not on the list". UPPER on both sides makes "maria"
    // match "MARIA".
    QParametroVenda = kit.NewQuery("QParametroVenda",
                                   "SELECT /*PRG #4050*/ P.BO_PERMITE_USUARIO_EXCLUIR, P.BO_PERMITE_OUTROS_EXCLUIR, U.USUARIO\n"
                                   "  FROM ORVIK_VEN.PARAMETROS P\n"
                                   "  LEFT JOIN ORVIK_VEN.PARAMETROS_USUARIO_COBRANCA U ON U.CODIGO_EMPRESA = "
                                   "P.CODIGO_EMPRESA\n"
                                   "       AND UPPER(U.USUARIO) = UPPER(:USUARIO)\n"
                                   " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // Reads the same table as the query above but needs the company alone, with no user. The two
    // names differ by little, so check which one a piece of code means before touching its
    // columns.
    Q_ParametrosVenda = kit.NewQuery("Q_ParametrosVenda",
                                     "SELECT /*PRG #4050*/ DESCONTO_ABATIMENTO_BOLETO, CODIGO_INSTRUCAO_CANCELAMENTO\n"
                                     "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

    // The base class must already have given the form a QVBoxLayout. The static_cast does not
    // check the type, and the pointer is used without a null test when the header is added, so a
    // base with another kind of layout, or none, would break the form here.
    auto *formLayout = static_cast<QVBoxLayout *>(layout());
    // Shortens the bindings to the title. The field names are plain strings, so a misspelt one
    // compiles and can show up no earlier than run time. Fields of other queries need a Bind with
    // their own source, as the origin document and the negotiation page do.
    auto campo = [this](const char *nome) { return Bind{DS_Titulo_Receber, QLatin1String(nome)}; };

    // Header: the parties and accounts on the left; origin, users and approval on the right.
    Panel_Cabecalho = kit.Make<QFrame>(this, "Panel_Cabecalho");
    // The outer margins are set to zero because the header is nested in the form layout, and a
    // second margin would indent it against what lies below.
    auto *cabecalho = new QHBoxLayout(Panel_Cabecalho);
    cabecalho->setContentsMargins(0, 0, 0, 0);
    auto *partes = kit.Make<QWidget>(Panel_Cabecalho, "Panel_Partes");
    // Stretch 1 lets the parties take the spare width when the form grows. The right-hand panel is
    // added with no stretch and relies on its minimum width of 380.
    cabecalho->addWidget(partes, 1);
    {
        FormRows rows(kit, partes);
        // Each Add creates a control, stores it in the member passed first and gives it the object
        // name passed next. The number is its width; the controls without one are the descriptions
        // and notes that close a row. Controls stand in the row in the order of the calls.
        rows.Row(QT_TR_NOOP("Chave"))
            .Add(DBText_Chave, "DBText_Chave", campo("CHAVE"), 90)
            .Add(DBEdit_Numero, "DBEdit_Numero", campo("NUMERO_TITULO"), 160);
        // The pattern of the rows that follow: an edit for the code, a button for the lookup and a
        // text with the description. Code and description are separate fields of the title's
        // dataset, so changing the code does not by itself bring a new description; that has to be
        // fetched or set. This row takes its name from RAZAO_SOCIAL_EMPRESA_ORIGEM, the next one
        // from RAZAO_SOCIAL_EMPRESA.
        rows.Row(QT_TR_NOOP("Local"))
            .Add(DBEdit_Local, "DBEdit_Local", campo("CODIGO_EMPRESA_LOCAL"), 70)
            .Lookup(b_Local, "b_Local")
            .Add(DBText_Local, "DBText_Local", campo("RAZAO_SOCIAL_EMPRESA_ORIGEM"));
        rows.Row(QT_TR_NOOP("Empresa"))
            .Add(DBEdit_Empresa, "DBEdit_Empresa", campo("CODIGO_EMPRESA"), 70)
            .Lookup(b_Empresa, "b_Empresa")
            .Add(DBText_Empresa, "DBText_Empresa", campo("RAZAO_SOCIAL_EMPRESA"));
        rows.Row(QT_TR_NOOP("Espécie"))
            .Add(DBEdit_Especie, "DBEdit_Especie", campo("CODIGO_ESPECIE"), 70)
            .Lookup(b_Especie, "b_Especie")
            .Add(DBText_Especie, "DBText_Especie", campo("DESCRICAO_ESPECIE_TITULO"));
        // Label_CNPJ is added without a binding, unlike its neighbours in the row. Moving to
        // another title does not refresh it, so code has to set its text.
        rows.Row(QT_TR_NOOP("Cliente"))
            .Add(DBEdit_Cliente, "DBEdit_Cliente", campo("CODIGO_CLIENTE"), 70)
            .Lookup(b_Cliente, "b_Cliente")
            .Add(DBText_Cliente, "DBText_Cliente", campo("RAZAO_SOCIAL_CLIENTE"))
            .Add(Label_CNPJ, "Label_CNPJ", 150);
        rows.Row(QT_TR_NOOP("Cedente"))
            .Add(DBEdit_Cedente, "DBEdit_Cedente", campo("CODIGO_CEDENTE"), 70)
            .Lookup(b_Cedente, "b_Cedente")
            .Add(DBText_Cedente, "DBText_Cedente", campo("RAZAO_SOCIAL_CEDENTE"));
        // The description field here is called EMITENTE, without the RAZAO_SOCIAL prefix that the
        // client, assignor and agent rows use.
        rows.Row(QT_TR_NOOP("Emitente"))
            .Add(DBEdit_Emitente, "DBEdit_Emitente", campo("CODIGO_CLIENTE_EMITENTE"), 70)
            .Lookup(b_Emitente, "b_Emitente")
            .Add(DBText_Emitente, "DBText_Emitente", campo("EMITENTE"));
        rows.Row(QT_TR_NOOP("Agente"))
            .Add(DBEdit_Agente, "DBEdit_Agente", campo("CODIGO_REPRESENTANTE"), 70)
            .Lookup(b_Agente, "b_Agente")
            .Add(DBText_Agente, "DBText_Agente", campo("RAZAO_SOCIAL_REPRESENTANTE"));
        // The second argument names the caption label of the row. It is given for the rows whose
        // caption is wanted later, since the row call does not hand the label back and it has to
        // be looked up by this name.
        rows.Row(QT_TR_NOOP("Empenho"), "Label_Empenho")
            .Add(DBEdit_Empenho, "DBEdit_Empenho", campo("CODIGO_EMPENHO"), 90)
            .Lookup(b_Empenho, "b_Empenho")
            .Add(DBText_Empenho, "DBText_Empenho", campo("DESCRICAO_EMPENHO"));
        // findChild searches the panel by type and exact object name and returns null when nothing
        // matches. The lookup therefore has to come after the row is made, and the text here must
        // stay equal to the name given in that row.
        Label_Empenho = partes->findChild<QLabel *>("Label_Empenho");
        rows.Row(QT_TR_NOOP("Objeto Custo"), "Label_ObjetoCusto")
            .Add(DBEdit_ObjetoCusto, "DBEdit_ObjetoCusto", campo("CODIGO_OBJETO_CUSTO"), 90)
            .Lookup(b_ObjetoCusto, "b_ObjetoCusto")
            .Add(DBText_ObjetoCusto, "DBText_ObjetoCusto", campo("DESCRICAO_OBJETO_CUSTO"));
        Label_ObjetoCusto = partes->findChild<QLabel *>("Label_ObjetoCusto");
        rows.Row(QT_TR_NOOP("Espécie Cobrança"))
            .Add(DBEdit_EspecieCobranca, "DBEdit_EspecieCobranca", campo("ID_ESPECIE_COBRANCA"), 70)
            .Lookup(b_EspecieCobranca, "b_EspecieCobranca")
            .Add(DBText_EspecieCobranca, "DBText_EspecieCobranca", campo("DESCRICAO_ESPECIE_COBRANCA"));
        rows.Row(QT_TR_NOOP("Banco"))
            .Add(DBEdit_Banco, "DBEdit_Banco", campo("CODIGO_BANCO"), 70)
            .Lookup(b_Banco, "b_Banco")
            .Add(DBText_Banco, "DBText_Banco", campo("NOME_BANCO"));
        rows.Row(QT_TR_NOOP("Conta Corrente"), "Label_ContaCorrente")
            .Add(DBEdit_ContaCorrente, "DBEdit_ContaCorrente", campo("NUMERO_CONTA"), 110)
            .Lookup(b_ContaCorrente, "b_ContaCorrente")
            .Add(DBText_ContaCorrente, "DBText_ContaCorrente", campo("NOME_CONTA_CORRENTE"));
        // Last of the captions fetched from this panel. The lookup sits inside the block, right
        // after its row, so that name and search stay side by side.
        Label_ContaCorrente = partes->findChild<QLabel *>("Label_ContaCorrente");
    }
    auto *lado = kit.Make<QWidget>(Panel_Cabecalho, "Panel_Lado");
    // Keeps the right side readable when the form is made narrow; the parties' panel gives way
    // first, down to its own minimum.
    lado->setMinimumWidth(380);
    cabecalho->addWidget(lado);
    {
        FormRows rows(kit, lado);
        // The radio group gets a caption but neither options nor a binding in this constructor.
        // Whoever fills it must keep the order of the options in step with the code that reads the
        // chosen index.
        rows.Line(RG_Origem, "RG_Origem");
        kit.Caption(RG_Origem, QT_TR_NOOP("Origem"));
        // Bound to Q_Documento's source and not to the title's, so it shows the document number of
        // that query's current row. The query has to be reopened with the new key when the title
        // changes, or the old number stays.
        rows.Row(QT_TR_NOOP("Documento Origem"), "Label_DocumentoOrigem")
            .Add(DBText_DocumentoOrigem, "DBText_DocumentoOrigem", Bind{DS_Documento, QStringLiteral("NUMERO_DOCUMENTO")});
        // The search starts at the right-hand panel, because the row was made there and is no
        // descendant of the parties' panel.
        Label_DocumentoOrigem = lado->findChild<QLabel *>("Label_DocumentoOrigem");
        // Group makes the box, stores it in GB_Usuarios and returns a row builder for its inside.
        // Rows added through u land in the box, those added through rows stay in the panel around
        // it.
        FormRows u = rows.Group(GB_Usuarios, "GB_Usuarios", QT_TR_NOOP("Usuários"));
        u.Row(QT_TR_NOOP("Criação"))
            .Add(DBText_UsuarioCriacao, "DBText_UsuarioCriacao", campo("USUARIO_CRIACAO"), 110)
            .Add(DBText_DataCriacao, "DBText_DataCriacao", campo("DATA_CRIACAO"));
        u.Row(QT_TR_NOOP("Aprovação"), "Label_Aprovacao")
            .Add(DBText_UsuarioAprova, "DBText_UsuarioAprova", campo("USUARIO_APROVA"), 110)
            .Add(DBText_DataAprova, "DBText_DataAprova", campo("DATA_APROVA"));
        // Searched from the group box, which holds the row. The name "Label_Aprovacao" must stay
        // unique inside it, since findChild returns just one match.
        Label_Aprovacao = GB_Usuarios->findChild<QLabel *>("Label_Aprovacao");
        pnlSituacaoAprovacao = kit.Make<QFrame>(lado, "pnlSituacaoAprovacao");
        // A plain child widget lets its parent's background show through. With this flag Qt fills
        // the panel from its own palette before painting, so a colour set on the palette, for
        // instance by approval status, becomes visible.
        pnlSituacaoAprovacao->setAutoFillBackground(true);
        auto *situacao = new QHBoxLayout(pnlSituacaoAprovacao);
        // Made with the kit directly instead of through a row builder, because it has to sit alone
        // and centred inside the coloured panel. That is why it is placed in the layout by hand
        // below.
        DBText_SituacaoAprovacao =
            kit.Make<TDBText>(pnlSituacaoAprovacao, "DBText_SituacaoAprovacao", campo("DESCRICAO_SITUACAO_APROVACAO"));
        DBText_SituacaoAprovacao->setAlignment(Qt::AlignCenter);
        // font() returns a read-only reference, so the font is copied, made bold and set back.
        // Working from the control's own font keeps its family and size.
        QFont negrito = DBText_SituacaoAprovacao->font();
        negrito.setBold(true);
        DBText_SituacaoAprovacao->setFont(negrito);
        situacao->addWidget(DBText_SituacaoAprovacao);
        // A row without a caption takes a widget that already exists. The panel was created as a
        // child of this side earlier; this call is what gives it its place between the users and
        // the correspondent bank.
        rows.Row().Widget(pnlSituacaoAprovacao);
        // The two correspondent rows have a frame of their own, so both can be shown or hidden
        // with one call on the frame, captions included.
        pnlCorrespondente = kit.Make<QFrame>(lado, "pnlCorrespondente");
        {
            FormRows c(kit, pnlCorrespondente);
            // Zero margins keep the nested rows in line with the rows of the panel around them.
            c.Margins(0, 0, 0, 0);
            c.Row(QT_TR_NOOP("Banco Correspondente"))
                .Add(DBEdit_BancoCorrespondente, "DBEdit_BancoCorrespondente", campo("BANCO_CORRESPONDENTE"), 60)
                .Add(DBText_BancoCorrespondente, "DBText_BancoCorrespondente", campo("NOME_BANCO_CORRESPONDENTE"));
            c.Row(QT_TR_NOOP("Conta Correspondente"))
                .Add(DBEdit_ContaCorrespondente, "DBEdit_ContaCorrespondente", campo("NUMERO_CONTA_CORRES"), 90)
                .Add(DBText_ContaCorrespondente, "DBText_ContaCorrespondente", campo("NOME_CONTA_CORRES"));
        }
        // The correspondent bank and account are shown in edits for the look of the form but
        // cannot be typed into. They also have no lookup button, unlike the bank and account rows
        // on the left.
        DBEdit_BancoCorrespondente->setReadOnly(true);
        DBEdit_ContaCorrespondente->setReadOnly(true);
        rows.Row().Widget(pnlCorrespondente);
        rows.End();
    }
    // A QVBoxLayout stacks in the order of the calls, so the header lands below whatever the base
    // class has already put in and above anything added afterwards.
    formLayout->addWidget(Panel_Cabecalho);

    // All pages are created here in one run, and that run fixes the order of the tabs. The blocks
    // below fill them in another order, notes and comments before the boleto page for example, so
    // moving a block does not move its tab; moving a line here does.
    PageControl1 = kit.Tabs(this, "PageControl1");
    TS_Documento = kit.Page(PageControl1, "TS_Documento", QT_TR_NOOP("Documento"));
    TS_Instrucoes = kit.Page(PageControl1, "TS_Instrucoes", QT_TR_NOOP("Instruções"));
    TS_Boleto = kit.Page(PageControl1, "TS_Boleto", QT_TR_NOOP("Boleto"));
    TS_Negociacao = kit.Page(PageControl1, "TS_Negociacao", QT_TR_NOOP("Negociação"));
    TS_HistoricoRecebimento = kit.Page(PageControl1, "TS_HistoricoRecebimento", QT_TR_NOOP("Histórico Recebimento"));
    TS_Conversao = kit.Page(PageControl1, "TS_Conversao", QT_TR_NOOP("Conversão"));
    TS_Serasa = kit.Page(PageControl1, "TS_Serasa", QT_TR_NOOP("Serasa/PEFIN"));
    TS_LucrosPerdas = kit.Page(PageControl1, "TS_LucrosPerdas", QT_TR_NOOP("Lucros e Perdas"));
    TS_Observacoes = kit.Page(PageControl1, "TS_Observacoes", QT_TR_NOOP("Observações"));
    TS_Comentarios = kit.Page(PageControl1, "TS_Comentarios", QT_TR_NOOP("Comentários"));
    TS_Comissao = kit.Page(PageControl1, "TS_Comissao", QT_TR_NOOP("Comissão"));
    TS_CancelamentoBaixa = kit.Page(PageControl1, "TS_CancelamentoBaixa", QT_TR_NOOP("Hist. Cancelamento Baixa"));

    // "Documento": dates and values on the left, bank numbers, currency and
    // note in the middle, the exchange closing on the right, notes underneath.
    auto *documento = new QVBoxLayout(TS_Documento);
    documento->setContentsMargins(4, 4, 4, 4);
    // The three panels share one horizontal layout, and the note goes into the vertical layout
    // below it, so the note spans the full width of the page.
    auto *colunas = new QHBoxLayout;
    documento->addLayout(colunas);
    auto *esquerda = kit.Make<QWidget>(TS_Documento, "Panel_Valores");
    auto *meio = kit.Make<QWidget>(TS_Documento, "Panel_Banco");
    auto *direita = kit.Make<QWidget>(TS_Documento, "Panel_Cambio");
    // The factors share out the width as 3, 3 and 2 parts: of 800 pixels, leaving spacing and
    // minimum sizes aside, the values and bank panels get 300 each and the exchange panel 200.
    colunas->addWidget(esquerda, 3);
    colunas->addWidget(meio, 3);
    colunas->addWidget(direita, 2);
    {
        FormRows rows(kit, esquerda);
        // The row's caption is named so that it can be fetched into Label_Emissao on the next line
        // and its text changed later.
        rows.Row(QT_TR_NOOP("Emissão"), "Label_Emissao").Add(DBDate_Emissao, "DBDate_Emissao", campo("DATA_EMISSAO"), 110);
        Label_Emissao = esquerda->findChild<QLabel *>("Label_Emissao");
        // The original due date and the due date are two separate fields of the title. Nothing
        // here ties them, so code that changes one has to decide what happens to the other.
        rows.Row(QT_TR_NOOP("Vencimento Original"))
            .Add(DBDate_VencimentoOriginal, "DBDate_VencimentoOriginal", campo("DATA_VENCIMENTO_ORIGINAL"), 110);
        rows.Row(QT_TR_NOOP("Vencimento")).Add(DBDate_Vencimento, "DBDate_Vencimento", campo("DATA_VENCIMENTO"), 110);
        // Label_Cifra1 is a plain label next to the amount. It follows neither the title nor its
        // currency by itself, so it has to be set whenever CODIGO_INDICE changes. Label_Cifra2,
        // beside the updated value, is in the same position.
        rows.Row(QT_TR_NOOP("Valor"))
            .Add(DBEdit_Valor, "DBEdit_Valor", campo("VALOR"), 120)
            .Add(Label_Cifra1, "Label_Cifra1", 40);
        rows.Row(QT_TR_NOOP("Multa")).Add(DBEdit_Multa, "DBEdit_Multa", campo("MULTA"), 120);
        rows.Row(QT_TR_NOOP("Mora Diária")).Add(DBEdit_MoraDiaria, "DBEdit_MoraDiaria", campo("MORA_DIARIA"), 120);
        // The discount and its date share a row because they belong together, but they are bound
        // to two fields and no check here asks for both.
        rows.Row(QT_TR_NOOP("Desconto"))
            .Add(DBEdit_Desconto, "DBEdit_Desconto", campo("DESCONTO"), 120)
            .Add(DBDate_Desconto, "DBDate_Desconto", campo("DATA_DESCONTO"), 110);
        // Shown as text between editable amounts: the user cannot type an ABATIMENTO on this form,
        // and a change to it has to come from code.
        rows.Row(QT_TR_NOOP("Abatimento")).Add(DBText_Abatimento, "DBText_Abatimento", campo("ABATIMENTO"), 120);
        rows.Row(QT_TR_NOOP("Despesas")).Add(DBEdit_Despesas, "DBEdit_Despesas", campo("DESPESAS"), 120);
        rows.End();
    }
    {
        FormRows rows(kit, meio);
        rows.Row(QT_TR_NOOP("Nº Título Banco"))
            .Add(DBEdit_NumeroBanco, "DBEdit_NumeroBanco", campo("NUMERO_TITULO_BANCO"), 160);
        rows.Row(QT_TR_NOOP("Nº Título Banco Correspondente"))
            .Add(DBEdit_NossoNumeroCorrespondente, "DBEdit_NossoNumeroCorrespondente",
                 campo("NOSSO_NUMERO_BCOCORRESPONDENTE"), 160);
        // The currency row follows the same pattern as the header rows. Its code is the same
        // CODIGO_INDICE that Q_Cotacao takes as a parameter, so changing it also changes which
        // rates apply.
        rows.Row(QT_TR_NOOP("Moeda"))
            .Add(DBEdit_Moeda, "DBEdit_Moeda", campo("CODIGO_INDICE"), 60)
            .Lookup(b_Moeda, "b_Moeda")
            .Add(DBText_Moeda, "DBText_Moeda", campo("DESCRICAO_INDICE"));
        rows.Row(QT_TR_NOOP("Valor Atualizado"))
            .Add(DBText_ValorAtualizado, "DBText_ValorAtualizado", campo("VALOR_ATUALIZADO"), 120)
            .Add(Label_Cifra2, "Label_Cifra2", 40);
        // Bound to COTACAO_DIA of the title's dataset, not to the rate Q_Cotacao returns under the
        // name COTACAO_HOJE. The named caption allows the text beside it to be changed.
        rows.Row(QT_TR_NOOP("Cotação Dia"), "Label_CotacaoDia")
            .Add(DBText_CotacaoDia, "DBText_CotacaoDia", campo("COTACAO_DIA"));
        Label_CotacaoDia = meio->findChild<QLabel *>("Label_CotacaoDia");
        rows.Row(QT_TR_NOOP("Cotação Dia Emissão"))
            .Add(DBText_CotacaoEmissao, "DBText_CotacaoEmissao", campo("COTACAO_EMISSAO"));
        rows.Row(QT_TR_NOOP("Data Baixa Perda"))
            .Add(DBText_DataBaixaPerda, "DBText_DataBaixaPerda", campo("DATA_BAIXA_PERDA"));
        // Three fields that together identify one invoice: number, kind and series. All three are
        // made read-only at the end of the constructor.
        rows.Row(QT_TR_NOOP("Nota Saída"))
            .Add(DBEdit_NotaSaida, "DBEdit_NotaSaida", campo("NOTA_SAIDA"), 90)
            .Add(DBEdit_EspecieNota, "DBEdit_EspecieNota", campo("ESPECIE_NOTA"), 50)
            .Add(DBEdit_SerieNota, "DBEdit_SerieNota", campo("SERIE_NOTA"), 40);
        rows.End();
    }
    {
        FormRows rows(kit, direita);
        // The exchange closing has a group of its own in a member, so the whole block can be
        // hidden or disabled for titles that do not need it. The builder c adds inside the group,
        // and rows would add beside it.
        FormRows c = rows.Group(pnlFechamentoCambio, "pnlFechamentoCambio", QT_TR_NOOP("Fechamento Câmbio"));
        c.Row(QT_TR_NOOP("Data"))
            .Add(DBDate_FechamentoCambio, "DBDate_FechamentoCambio", campo("DATA_FECHAMENTO_CAMBIO"), 110);
        c.Row(QT_TR_NOOP("Taxa"))
            .Add(DBEdit_ValorFechamentoCambio, "DBEdit_ValorFechamentoCambio", campo("VALOR_FECHAMENTO_CAMBIO"), 110);
        rows.End();
    }
    auto *obs = kit.Make<QWidget>(TS_Documento, "Panel_Observacao");
    // The row builder is a temporary that is destroyed at the end of this statement. The memo
    // survives because it belongs to the obs panel and its address is kept in DBMemo_Observacao.
    FormRows(kit, obs).Row(QT_TR_NOOP("Observação")).Add(DBMemo_Observacao, "DBMemo_Observacao", campo("OBSERVACAO"));
    DBMemo_Observacao->setMinimumHeight(60);
    // Stretch 1 gives the note the height left over by the columns above it. The minimum of 60
    // keeps a few lines visible when the form is low.
    documento->addWidget(obs, 1);

    // Shared start of the instruction, note and comment pages: it installs the page's vertical
    // layout, puts a row of buttons on top and returns the layout, so the caller can add its grid
    // underneath. Each entry pairs the address of a button member with its object name; the
    // captions come as a list of their own.
    auto botoes = [&](QWidget *pagina, std::initializer_list<std::pair<SpeedButton **, const char *>> lista,
                      std::initializer_list<const char *> legendas) {
        // This becomes the page's layout. Qt refuses a second layout on the same widget, so a page
        // handled by this helper must not be given another one.
        auto *coluna = new QVBoxLayout(pagina);
        coluna->setContentsMargins(4, 4, 4, 4);
        auto *barra = new QHBoxLayout;
        coluna->addLayout(barra);
        // The captions are walked in step with the buttons by this one iterator, and nothing
        // compares the two lengths. A button added to a list needs its caption at the same
        // position: the second button takes the second caption, and a missing last caption would
        // be read past the end of the list.
        auto legenda = legendas.begin();
        for (const auto &[botao, nome] : lista)
            barra->addWidget(*botao = kit.TextButton(pagina, QLatin1String(nome), *legenda++, 100));
        // The stretch behind the last button keeps the buttons at their own width and pushed to
        // the left.
        barra->addStretch(1);
        return coluna;
    };
    {
        // The buttons' members are passed by address and are filled during this call, so they can
        // be used from the next statement on.
        QVBoxLayout *coluna = botoes(TS_Instrucoes,
                                     {{&B_AdicionaInstrucao, "B_AdicionaInstrucao"},
                                      {&B_ModificaInstrucao, "B_ModificaInstrucao"},
                                      {&B_ExcluiInstrucao, "B_ExcluiInstrucao"}},
                                     {QT_TR_NOOP("Adiciona"), QT_TR_NOOP("Modifica"), QT_TR_NOOP("Exclui")});
        cxGridInstrucao = kit.Grid(TS_Instrucoes, "cxGridInstrucao", tvInstrucao, "tvInstrucao", DSQ_Instrucao_Titulo);
        struct Coluna {
            const char *campo;
            const char *legenda;
            int largura;
        };
        // "Usuário" shows USERNAME, which the query takes from USUARIO_CRIACAO, not the USUARIO
        // column. "Observação" shows the first 250 characters. A field listed here must also be
        // selected by Q_Instrucao. The order of the entries is the order in which the columns are
        // made.
        const Coluna colunas[] = {
            {"SEQUENCIAL_INSTRUCAO_RECEBER", QT_TR_NOOP("Chave"), 70},
            {"DATA", QT_TR_NOOP("Data"), 110},
            {"USERNAME", QT_TR_NOOP("Usuário"), 90},
            {"CODIGO_INSTRUCAO_COBRANCA", QT_TR_NOOP("Instrução"), 70},
            {"DESCRICAO", QT_TR_NOOP("Descrição"), 200},
            {"COMPLEMENTO", QT_TR_NOOP("Complemento"), 100},
            {"OBSERVACAO_MOSTRAR", QT_TR_NOOP("Observação"), 220},
            {"NUMERO_REMESSA", QT_TR_NOOP("Remessa"), 70},
            {"SEQUENCIAL_RETORNO", QT_TR_NOOP("Retorno"), 70},
            {"DATA_REMESSA", QT_TR_NOOP("Data Remessa"), 90},
            {"DATA_RETORNO", QT_TR_NOOP("Data Retorno"), 90},
            {"USUARIO_VISTO", QT_TR_NOOP("Usuário Visto"), 90},
            {"DATA_VISTO", QT_TR_NOOP("Data Visto"), 130},
            {"USUARIO_APROVACAO", QT_TR_NOOP("Usuário Aprovação"), 110},
            {"DATA_APROVACAO", QT_TR_NOOP("Data Aprovação"), 130},
            {"DATA_CRIACAO", QT_TR_NOOP("Data Criação"), 130},
        };
        // The object name of each column is the view's name followed by the field, so the entry
        // DATA becomes tvInstrucaoDATA. Renaming a field in the table above therefore also renames
        // the column for code that looks it up by name.
        for (const Coluna &c : colunas)
            kit.Column(tvInstrucao, QStringLiteral("tvInstrucao") + QLatin1String(c.campo), QLatin1String(c.campo),
                       c.legenda, c.largura)
                ->SetEditing(false);
        // The menu repeats two of the three buttons, adding and deleting; changing an instruction
        // is offered by the button alone. Both items are made with an empty key sequence and so
        // have no shortcut.
        PopupMenuInstrucao = new QMenu(this);
        PopupMenuInstrucao->setObjectName("PopupMenuInstrucao");
        AdicionaInstrucao1 = NewMenuItem(PopupMenuInstrucao, "AdicionaInstrucao1", QKeySequence());
        kit.Caption(AdicionaInstrucao1, QT_TR_NOOP("Adiciona"));
        ExcluiInstrucao1 = NewMenuItem(PopupMenuInstrucao, "ExcluiInstrucao1", QKeySequence());
        kit.Caption(ExcluiInstrucao1, QT_TR_NOOP("Exclui"));
        // Tied to the grid and not to the page, so the menu belongs to a click on the list and not
        // to the row of buttons above it.
        SetPopupMenu(cxGridInstrucao, PopupMenuInstrucao);
        coluna->addWidget(cxGridInstrucao, 1);
    }
    {
        // Same three buttons as on the instruction page, on members of their own. The order of
        // button and caption must match here too.
        QVBoxLayout *coluna = botoes(TS_Observacoes,
                                     {{&B_AdicionaObservacao, "B_AdicionaObservacao"},
                                      {&B_ModificaObservacao, "B_ModificaObservacao"},
                                      {&B_ExcluiObservacao, "B_ExcluiObservacao"}},
                                     {QT_TR_NOOP("Adiciona"), QT_TR_NOOP("Modifica"), QT_TR_NOOP("Exclui")});
        // None of these four columns, nor the view, has editing switched off here, in contrast to
        // the instruction and comment grids. Their fields are the aliases of Q_Observacao, which
        // its value map writes back to OBSERVACAO1 to OBSERVACAO4.
        cxGridObservacao = kit.Grid(TS_Observacoes, "cxGridObservacao", tvObservacao, "tvObservacao", DS_Observacao);
        kit.Column(tvObservacao, "tvObservacaoDIA", "DIA", QT_TR_NOOP("Dia"), 80);
        kit.Column(tvObservacao, "tvObservacaoN_NOTA", "N_NOTA", QT_TR_NOOP("Nota Nº"), 100);
        kit.Column(tvObservacao, "tvObservacaoSERIE", "SERIE", QT_TR_NOOP("Série"), 60);
        kit.Column(tvObservacao, "tvObservacaoVALOR", "VALOR", QT_TR_NOOP("Valor"), 120);
        coluna->addWidget(cxGridObservacao, 1);
    }
    {
        QVBoxLayout *coluna = botoes(TS_Comentarios,
                                     {{&B_AdicionaComentario, "B_AdicionaComentario"},
                                      {&B_ModificaComentario, "B_ModificaComentario"},
                                      {&B_ExcluiComentario, "B_ExcluiComentario"}},
                                     {QT_TR_NOOP("Adiciona"), QT_TR_NOOP("Modifica"), QT_TR_NOOP("Exclui")});
        // The two hints state rules to the user: a comment is changed by the user who wrote it,
        // and deletion depends on the sales parameters. The hint texts enforce nothing, and the
        // buttons are left enabled here, so the checks belong in the code behind them.
        kit.Hint(B_ModificaComentario, QT_TR_NOOP("O comentário só poderá ser alterado pelo mesmo usuário que criou."));
        kit.Hint(B_ExcluiComentario,
                 QT_TR_NOOP("A exclusão só será possível caso os paramêtros de venda estejam configurados."));
        cxGridComentario = kit.Grid(TS_Comentarios, "cxGridComentario", tvComentario, "tvComentario", Ds_Comentario);
        kit.Column(tvComentario, "tvComentarioDATA_OCORRENCIA", "DATA_OCORRENCIA", QT_TR_NOOP("Data"), 130)
            ->SetEditing(false);
        // The column's object name ends in COMENTARIO but its field is COMENTARIO_MOSTRAR, the
        // first 200 characters. Code that reads the full text must take it from the COMENTARIO
        // field of the dataset and not from this column.
        kit.Column(tvComentario, "tvComentarioCOMENTARIO", "COMENTARIO_MOSTRAR", QT_TR_NOOP("Comentário"), 420)
            ->SetEditing(false);
        kit.Column(tvComentario, "tvComentarioDATA_PROX_OCORRENCIA", "DATA_PROX_OCORRENCIA",
                   QT_TR_NOOP("Próx. Acompanhamento"), 130)
            ->SetEditing(false);
        kit.Column(tvComentario, "tvComentarioUSUARIO", "USUARIO", QT_TR_NOOP("Usuário"), 100)->SetEditing(false);
        coluna->addWidget(cxGridComentario, 1);
    }

    // The grid is made before the page has a layout and is put into one further down. As a child
    // of the page it is held by it in the meantime.
    cxGridBoleto = kit.Grid(TS_Boleto, "cxGridBoleto", tvBoleto, "tvBoleto", dsTituloReceberBoleto);
    kit.Column(tvBoleto, "tvBoletoDESCRICAO_ORIGEM", "DESCRICAO_ORIGEM", QT_TR_NOOP("Origem"), 100);
    kit.Column(tvBoleto, "tvBoletoDATA_CRIACAO", "DATA_CRIACAO", QT_TR_NOOP("Criação"), 130);
    kit.Column(tvBoleto, "tvBoletoUSUARIO_CRIACAO", "USUARIO_CRIACAO", QT_TR_NOOP("Usuário"), 110);
    kit.Column(tvBoleto, "tvBoletoVALOR_BOLETO", "VALOR_BOLETO", QT_TR_NOOP("Valor Boleto"), 110);
    kit.Column(tvBoleto, "tvBoletoJUSTIFICATIVA", "JUSTIFICATIVA", QT_TR_NOOP("Justificativa"), 300);
    auto *boleto = new QVBoxLayout(TS_Boleto);
    auto *botoesBoleto = new QHBoxLayout;
    btnVisualizaBoleto = kit.TextButton(TS_Boleto, "btnVisualizaBoleto", QT_TR_NOOP("Visualiza"), 110);
    btnEnviaBoleto = kit.TextButton(TS_Boleto, "btnEnviaBoleto", QT_TR_NOOP("Envia"), 110);
    // The caption reads "Atualizar" although the member is called btnNovoBoleto; search for the
    // member name, not the caption, when looking for its code.
    btnNovoBoleto = kit.TextButton(TS_Boleto, "btnNovoBoleto", QT_TR_NOOP("Atualizar"), 110);
    botoesBoleto->addWidget(btnVisualizaBoleto);
    botoesBoleto->addWidget(btnEnviaBoleto);
    botoesBoleto->addWidget(btnNovoBoleto);
    // The last two buttons join the same row, so the five stand in the order in which they are
    // added. The page is built by hand because the shared helper gives each button a width of 100,
    // and these use 110.
    btnComplementarBoleto = kit.TextButton(TS_Boleto, "btnComplementarBoleto", QT_TR_NOOP("Complementar"), 110);
    btnSubstituirBoleto = kit.TextButton(TS_Boleto, "btnSubstituirBoleto", QT_TR_NOOP("Substituir"), 110);
    botoesBoleto->addWidget(btnComplementarBoleto);
    botoesBoleto->addWidget(btnSubstituirBoleto);
    botoesBoleto->addStretch(1);
    boleto->addLayout(botoesBoleto);
    boleto->addWidget(cxGridBoleto, 1);

    {
        // Two lists under each other: origin titles above, new titles below. They are filled
        // differently. Q_Conversao finds the conversions the title took part in, its UNION naming
        // each once even if the title is both origin and destination; these numbers go to the
        // scratch table for the upper list. The lower list takes one conversion at a time.
        auto *conversao = new QVBoxLayout(TS_Conversao);
        auto *lOrigem = kit.Make<QLabel>(TS_Conversao, "Label_OrigemConversao");
        kit.Caption(lOrigem, QT_TR_NOOP("Origem"));
        conversao->addWidget(lOrigem);
        cxGridOrigem = kit.Grid(TS_Conversao, "cxGridOrigem", tvOrigem, "tvOrigem", DS_Origem);
        // Editing is switched off for the view as a whole, where the instruction grid does it
        // column by column.
        tvOrigem->SetEditing(false);
        kit.Column(tvOrigem, "tvOrigemCODIGO_EMPRESA", "CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 70);
        kit.Column(tvOrigem, "tvOrigemSEQUENCIAL_TITULO_ORIGEM", "SEQUENCIAL_TITULO_ORIGEM", QT_TR_NOOP("Chave"), 80);
        kit.Column(tvOrigem, "tvOrigemDESCRICAO_INDICE", "DESCRICAO_INDICE", QT_TR_NOOP("Índice"), 90);
        kit.Column(tvOrigem, "tvOrigemCODIGO_ESPECIE", "CODIGO_ESPECIE", QT_TR_NOOP("Espécie"), 70);
        kit.Column(tvOrigem, "tvOrigemNUMERO_TITULO", "NUMERO_TITULO", QT_TR_NOOP("Número Título"), 120);
        kit.Column(tvOrigem, "tvOrigemDATA_VENCIMENTO", "DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 90);
        // The footer adds up the amounts of the listed rows as they stand, without converting
        // currencies: 100.00 and 250.50 give 350.50. The index column beside it tells which
        // currency each row is in.
        kit.Column(tvOrigem, "tvOrigemVALOR", "VALOR", QT_TR_NOOP("Valor"), 110)
            ->SetFooter(FooterKind::Sum, QStringLiteral(",0.00"));
        conversao->addWidget(cxGridOrigem, 1);
        // Both captions and both grids use the same vertical layout, and each grid has stretch 1,
        // so the two lists share the height equally.
        auto *lDestino = kit.Make<QLabel>(TS_Conversao, "Label_DestinoConversao");
        kit.Caption(lDestino, QT_TR_NOOP("Destino"));
        conversao->addWidget(lDestino);
        cxGridDestino = kit.Grid(TS_Conversao, "cxGridDestino", tvDestino, "tvDestino", DS_Destino);
        tvDestino->SetEditing(false);
        // This grid has a "Local" column that the upper one lacks: CODIGO_EMPRESA_LOCAL comes in
        // through the view's V.*, while Q_Origem does not select it.
        kit.Column(tvDestino, "tvDestinoCODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_LOCAL", QT_TR_NOOP("Local"), 60);
        kit.Column(tvDestino, "tvDestinoCODIGO_EMPRESA", "CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 70);
        kit.Column(tvDestino, "tvDestinoSEQUENCIAL_TITULO_DESTINO", "SEQUENCIAL_TITULO_DESTINO", QT_TR_NOOP("Chave"), 80);
        kit.Column(tvDestino, "tvDestinoDESCRICAO_INDICE", "DESCRICAO_INDICE", QT_TR_NOOP("Índice"), 90);
        kit.Column(tvDestino, "tvDestinoCODIGO_ESPECIE", "CODIGO_ESPECIE", QT_TR_NOOP("Espécie"), 70);
        kit.Column(tvDestino, "tvDestinoNUMERO_TITULO", "NUMERO_TITULO", QT_TR_NOOP("Número Título"), 120);
        kit.Column(tvDestino, "tvDestinoDATA_VENCIMENTO", "DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 90);
        kit.Column(tvDestino, "tvDestinoVALOR", "VALOR", QT_TR_NOOP("Valor"), 110)
            ->SetFooter(FooterKind::Sum, QStringLiteral(",0.00"));
        conversao->addWidget(cxGridDestino, 1);

        // The history of cancelled settlements sits on a page of its own and has its own query; it
        // shares this block with the conversion page but no data. The list is read-only.
        auto *cancelamento = new QVBoxLayout(TS_CancelamentoBaixa);
        cxGridHistCancelamento = kit.Grid(TS_CancelamentoBaixa, "cxGridHistCancelamento", tvHistCancelamento,
                                          "tvHistCancelamento", DS_HistCancelamentoBaixa);
        tvHistCancelamento->SetEditing(false);
        kit.Column(tvHistCancelamento, "tvHistCancelamentoNUMERO_TITULO", "NUMERO_TITULO", QT_TR_NOOP("Título"), 120);
        kit.Column(tvHistCancelamento, "tvHistCancelamentoDATA_CANCELAMENTO", "DATA_CANCELAMENTO",
                   QT_TR_NOOP("Cancelamento"), 140);
        kit.Column(tvHistCancelamento, "tvHistCancelamentoUSUARIO", "USUARIO", QT_TR_NOOP("Usuário"), 110);
        kit.Column(tvHistCancelamento, "tvHistCancelamentoDATA_BAIXA", "DATA_BAIXA", QT_TR_NOOP("Baixa"), 90);
        kit.Column(tvHistCancelamento, "tvHistCancelamentoVALOR", "VALOR", QT_TR_NOOP("Valor"), 110);
        cancelamento->addWidget(cxGridHistCancelamento, 1);

        // The fields go into a frame that fills the page instead of onto the page itself. The
        // layout made in the next statement becomes the page's layout, and the frame gets its rows
        // from the builder r.
        auto *lucros = kit.Make<QFrame>(TS_LucrosPerdas, "Panel_LucrosPerdas");
        (new QVBoxLayout(TS_LucrosPerdas))->addWidget(lucros);
        FormRows r(kit, lucros);
        r.Row(QT_TR_NOOP("Data")).Add(DBDate_LucroPerda, "DBDate_LucroPerda", campo("DATA_LUCRO_PERDA"), 120);
        // Two sources meet in this control: the chosen value is stored in the title's
        // CODIGO_INDICE_LUCRO_PERDA, while the choices come from Q_IndiceLucroPerda.
        r.Row(QT_TR_NOOP("Índice")).Add(DBLookup_IndiceLucroPerda, "DBLookup_IndiceLucroPerda",
                                        campo("CODIGO_INDICE_LUCRO_PERDA"), 220);
        DBLookup_IndiceLucroPerda->SetListSource(DS_IndiceLucroPerda);
        // The key field is what gets stored and the list field what the user sees. Picking the row
        // with CODIGO_INDICE 3 puts 3 into the title and shows that row's DESCRICAO. Both names
        // must be columns of the list query, and the key must be of the same kind as the title's
        // field.
        DBLookup_IndiceLucroPerda->SetKeyField(QStringLiteral("CODIGO_INDICE"));
        DBLookup_IndiceLucroPerda->SetListField(QStringLiteral("DESCRICAO"));
        r.Row(QT_TR_NOOP("Valor")).Add(DBEdit_ValorLucroPerda, "DBEdit_ValorLucroPerda", campo("VALOR_LUCRO_PERDA"), 140);
        r.Grow();
    }
    {
        // "Negociação": the batch the title was negotiated in, display only.
        auto *negociacao = kit.Make<QFrame>(TS_Negociacao, "Panel_Negociacao");
        (new QVBoxLayout(TS_Negociacao))->addWidget(negociacao);
        FormRows r(kit, negociacao);
        // The counterpart of campo for this page: it binds to the batch's source instead of the
        // title's. The shared names make mistakes easy, since TAXA, DATA or VALOR_LIQUIDO here
        // belong to the batch.
        auto bordero = [this](const char *nome) { return Bind{DS_Bordero, QLatin1String(nome)}; };
        r.Row(QT_TR_NOOP("Borderô")).Add(DBText_Bordero, "DBText_Bordero", bordero("SEQUENCIAL_BORDERO"), 90);
        r.Row(QT_TR_NOOP("Negociado com")).Add(rdgNegociacao, "rdgNegociacao", 240);
        // Option 0 is the bank and option 1 the factoring company. The group has no binding, so
        // code has to choose the option from the batch's data and must keep to this order. It is
        // disabled because the batch is not changed here.
        kit.Items(rdgNegociacao, {QT_TR_NOOP("Banco"), QT_TR_NOOP("Factoring")}, {}, 2);
        rdgNegociacao->setEnabled(false);
        // NOME_BANCO joins code and description with ||, which yields null when either side is
        // null, so a batch whose bank has no BANCO row shows nothing here, not even the code.
        r.Row(QT_TR_NOOP("Banco")).Add(DBText_BancoBordero, "DBText_BancoBordero", bordero("NOME_BANCO"), 260);
        // A ready-made text: "Agência: ", the agency's code and the account's name. Without an
        // agency it is an empty string; with an agency but no account the name is left out and the
        // agency still shows.
        r.Row(QT_TR_NOOP("Conta Corrente"))
            .Add(DBText_ContaBordero, "DBText_ContaBordero", bordero("CONTA_CORRENTE"), 260);
        r.Row(QT_TR_NOOP("Factoring")).Add(DBText_Factoring, "DBText_Factoring", bordero("FACTORING"), 260);
        r.Row(QT_TR_NOOP("Carteira")).Add(DBText_Carteira, "DBText_Carteira", bordero("CARTEIRA"), 260);
        r.Row(QT_TR_NOOP("Produto Financeiro"))
            .Add(DBText_ProdutoFinanceiro, "DBText_ProdutoFinanceiro", bordero("PRODUTO_FINANCEIRO"), 260);
        r.Row(QT_TR_NOOP("Data")).Add(DBText_DataBordero, "DBText_DataBordero", bordero("DATA"), 90);
        r.Row(QT_TR_NOOP("Taxa")).Add(DBText_TaxaBordero, "DBText_TaxaBordero", bordero("TAXA"), 90);
        // Counts the titles in the whole batch, not only this one: a batch of 12 titles shows 12
        // whichever of them is open.
        r.Row(QT_TR_NOOP("Qtde. Títulos")).Add(DBText_QtdTitulos, "DBText_QtdTitulos", bordero("QTD_TITULOS"), 90);
        // The amounts from here down pass through COALESCE in the query, so a batch that lacks one
        // shows zero, and a blank field means there is no batch row at all. They are totals of the
        // batch, not this title's share.
        r.Row(QT_TR_NOOP("Valor Bruto")).Add(DBText_BrutoBordero, "DBText_BrutoBordero", bordero("VALOR_BRUTO"), 120);
        r.Row(QT_TR_NOOP("Juros")).Add(DBText_JurosBordero, "DBText_JurosBordero", bordero("VALOR_JUROS"), 120);
        r.Row(QT_TR_NOOP("Tarifa")).Add(DBText_TarifaBordero, "DBText_TarifaBordero", bordero("VALOR_TARIFA"), 120);
        r.Row(QT_TR_NOOP("Custo Registro"))
            .Add(DBText_CustoRegistro, "DBText_CustoRegistro", bordero("CUSTO_REGISTRO"), 120);
        r.Row(QT_TR_NOOP("Recompra")).Add(DBText_Recompra, "DBText_Recompra", bordero("RECOMPRA"), 120);
        r.Row(QT_TR_NOOP("Outras Taxas")).Add(DBText_OutrasTaxas, "DBText_OutrasTaxas", bordero("OUTRAS_TAXAS"), 120);
        r.Row(QT_TR_NOOP("Valor Líquido"))
            .Add(DBText_LiquidoBordero, "DBText_LiquidoBordero", bordero("VALOR_LIQUIDO"), 120);
        // Like the radio group, this box has no binding and is disabled: it reports a state that
        // code must work out and set, and that must be cleared again when another title is shown.
        r.Line(cbRetornadoCarteira, "cbRetornadoCarteira");
        kit.Caption(cbRetornadoCarteira, QT_TR_NOOP("Título retornado para a Carteira de Cobrança"));
        cbRetornadoCarteira->setEnabled(false);
        r.Grow();
    }
    {
        auto *comissao = new QVBoxLayout(TS_Comissao);
        // The box lists the titles that received the commission. Its query,
        // Q_Comissao_Transferida, has no data source, so its rows have to be written into the memo
        // by code.
        Panel_ComissaoTransferida = kit.Make<QGroupBox>(TS_Comissao, "Panel_ComissaoTransferida");
        kit.Caption(Panel_ComissaoTransferida, QT_TR_NOOP("Comissão transferida para o(s) Título(s)"));
        auto *transferida = new QVBoxLayout(Panel_ComissaoTransferida);
        Memo_ComissaoTransferida = kit.Make<TMemo>(Panel_ComissaoTransferida, "Memo_ComissaoTransferida");
        Memo_ComissaoTransferida->setReadOnly(true);
        transferida->addWidget(Memo_ComissaoTransferida);
        // The box has stretch 1 and the grid below stretch 3, so when both show, 400 pixels of
        // height are split into about 100 and 300. While the box is hidden the layout gives it no
        // room and the grid takes the full height.
        comissao->addWidget(Panel_ComissaoTransferida, 1);
        // Hidden from the start, so a title whose commission stayed where it was shows no empty
        // box. Code that finds transferred titles has to show it, and hide it again for the next
        // title.
        Panel_ComissaoTransferida->setVisible(false);
        cxGridComissao = kit.Grid(TS_Comissao, "cxGridComissao", tvComissao, "tvComissao", DS_Comissao);
        tvComissao->SetEditing(false);
        // The same table-driven way of making columns as on the instruction page, with a local
        // unnamed type. RAZAO_SOCIAL, the last entry, comes from the join to REPRESENTANTE and the
        // other fields from the view, so the view must keep these names.
        const struct {
            const char *campo, *legenda;
            int largura;
        } colunas[] = {
            {"ID_CONTA_CORRENTE_AGENTE", QT_TR_NOOP("Conta Corrente Agente"), 130},
            {"CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 60},
            {"DATA_CRIACAO", QT_TR_NOOP("Criação"), 120},
            {"DATA_LIBERACAO", QT_TR_NOOP("Liberação"), 90},
            {"DESCRICAO_STATUS", QT_TR_NOOP("Status"), 80},
            {"CODIGO_ESPECIE_COMISSAO", QT_TR_NOOP("Cód. Especie Comissão"), 130},
            {"DESCRICAO_ESPECIE_COMISSAO", QT_TR_NOOP("Descrição Espec. Comissão"), 160},
            {"DOCUMENTO", QT_TR_NOOP("Documento"), 90},
            {"VALOR_BASE", QT_TR_NOOP("Valor Base"), 100},
            {"ALIQUOTA", QT_TR_NOOP("Aliquota"), 70},
            {"VALOR_COMISSAO", QT_TR_NOOP("Comissão"), 100},
            {"TIPO_COMISSAO", QT_TR_NOOP("Tipo Comissão"), 90},
            {"DESCRICAO_TIPO_COMISSAO", QT_TR_NOOP("Descrição Tipo Comissão"), 150},
            {"OPERACAO", QT_TR_NOOP("Operação"), 80},
            {"NUMERO_PEDIDO", QT_TR_NOOP("Pedido"), 80},
            {"CODIGO_INSTRUCAO_COBRANCA", QT_TR_NOOP("Cód. Instrução"), 90},
            {"DESCRICAO_INSTRUCAO", QT_TR_NOOP("Descrição Instrução"), 150},
            {"SEQUENCIAL_TITULO_PAGAR", QT_TR_NOOP("Titulo Pagar"), 90},
            {"DATA_EMISSAO_TITULO_PAGAR", QT_TR_NOOP("Emissão Titulo Pagar"), 130},
            {"DATA_VENCIMENTO_TITULO_PAGAR", QT_TR_NOOP("Vencimento Titulo Pagar"), 150},
            {"CODIGO_REPRESENTANTE", QT_TR_NOOP("Agente"), 70},
            {"RAZAO_SOCIAL", QT_TR_NOOP("Razão Social"), 200},
        };
        // Column names again start with the view's name, as in tvComissaoVALOR_BASE. There is no
        // SetEditing call in the loop because the view was made read-only above.
        for (const auto &c : colunas)
            kit.Column(tvComissao, QStringLiteral("tvComissao") + QLatin1String(c.campo), QLatin1String(c.campo), c.legenda,
                       c.largura);
        comissao->addWidget(cxGridComissao, 3);
    }
    {
        // The upper list shows all titles held by the same bureau items as this one, this title
        // included; the lower one shows the boleto items themselves. Both queries keep to items of
        // type 'B', so the lists speak of the same items.
        auto *serasa = new QVBoxLayout(TS_Serasa);
        auto *botoesSerasa = new QHBoxLayout;
        btnVisualizaSerasa = kit.TextButton(TS_Serasa, "btnVisualizaSerasa", QT_TR_NOOP("Visualiza"), 110);
        botoesSerasa->addWidget(btnVisualizaSerasa);
        botoesSerasa->addStretch(1);
        serasa->addLayout(botoesSerasa);
        auto *lOrigem = kit.Make<QLabel>(TS_Serasa, "Label_OrigemSerasa");
        kit.Caption(lOrigem, QT_TR_NOOP("Origem"));
        serasa->addWidget(lOrigem);
        // Editing is not switched off on this view, while the boleto view below has it off. A
        // title found in two such items appears in the list twice, and the footer then counts its
        // amount twice.
        cxGridOrigemSerasa = kit.Grid(TS_Serasa, "cxGridOrigemSerasa", tvOrigemSerasa, "tvOrigemSerasa", DS_OrigemSerasa);
        kit.Column(tvOrigemSerasa, "tvOrigemSerasaCODIGO_EMPRESA", "CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 70);
        kit.Column(tvOrigemSerasa, "tvOrigemSerasaSEQUENCIAL_TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER",
                   QT_TR_NOOP("Chave"), 80);
        kit.Column(tvOrigemSerasa, "tvOrigemSerasaDESCRICAO_INDICE", "DESCRICAO_INDICE", QT_TR_NOOP("Índice"), 90);
        kit.Column(tvOrigemSerasa, "tvOrigemSerasaCODIGO_ESPECIE", "CODIGO_ESPECIE", QT_TR_NOOP("Espécie"), 70);
        kit.Column(tvOrigemSerasa, "tvOrigemSerasaNUMERO_TITULO", "NUMERO_TITULO", QT_TR_NOOP("Número Título"), 120);
        kit.Column(tvOrigemSerasa, "tvOrigemSerasaDATA_VENCIMENTO", "DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 90);
        kit.Column(tvOrigemSerasa, "tvOrigemSerasaVALOR", "VALOR", QT_TR_NOOP("Valor"), 110)
            ->SetFooter(FooterKind::Sum, QStringLiteral(",0.00"));
        serasa->addWidget(cxGridOrigemSerasa, 1);
        auto *lBoleto = kit.Make<QLabel>(TS_Serasa, "Label_BoletoSerasa");
        kit.Caption(lBoleto, QT_TR_NOOP("Boleto Destino"));
        serasa->addWidget(lBoleto);
        // Shows part of what Q_BoletoSerasa reads. The ids, the base date and the remittance's
        // closing data have no column and can be reached through the dataset's fields.
        cxGridBoletoSerasa = kit.Grid(TS_Serasa, "cxGridBoletoSerasa", tvBoletoSerasa, "tvBoletoSerasa", DS_BoletoSerasa);
        tvBoletoSerasa->SetEditing(false);
        kit.Column(tvBoletoSerasa, "tvBoletoSerasaCODIGO_EMPRESA", "CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 70);
        kit.Column(tvBoletoSerasa, "tvBoletoSerasaNUMERO_TITULO", "NUMERO_TITULO", QT_TR_NOOP("Número Título"), 120);
        kit.Column(tvBoletoSerasa, "tvBoletoSerasaNUMERO_TITULO_BANCO", "NUMERO_TITULO_BANCO",
                   QT_TR_NOOP("Número Título Banco"), 140);
        kit.Column(tvBoletoSerasa, "tvBoletoSerasaDATA_EMISSAO", "DATA_EMISSAO", QT_TR_NOOP("Emissão"), 90);
        kit.Column(tvBoletoSerasa, "tvBoletoSerasaDATA_VENCIMENTO", "DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 90);
        kit.Column(tvBoletoSerasa, "tvBoletoSerasaVALOR_BOLETO", "VALOR_BOLETO", QT_TR_NOOP("Valor"), 110)
            ->SetFooter(FooterKind::Sum, QStringLiteral(",0.00"));
        serasa->addWidget(cxGridBoletoSerasa, 1);
    }

    // One grid for five kinds of receipt, brought to the same columns by the UNION ALL in Q_Baixa,
    // so a column is blank where a kind has no such value. VALOR_RECEBIDO has no column: it
    // repeats the title's total on each row, so summing it over three rows would triple it.
    cxGridBaixa = kit.Grid(TS_HistoricoRecebimento, "cxGridBaixa", tvBaixa, "tvBaixa", DS_Baixa);
    kit.Column(tvBaixa, "tvBaixaDATA", "DATA", QT_TR_NOOP("Recebimento"), 90);
    // Filled for bank and direct receipts alone: the date of the bank movement or, when there is
    // none, the date of the receipt. Cheques, invoice receipts and titles settled without a
    // receipt leave it null.
    kit.Column(tvBaixa, "tvBaixaDATA_LIQUIDACAO", "DATA_LIQUIDACAO", QT_TR_NOOP("Crédito Conta"), 90);
    kit.Column(tvBaixa, "tvBaixaTIPO_BAIXA", "TIPO_BAIXA", QT_TR_NOOP("Tipo Baixa"), 70);
    kit.Column(tvBaixa, "tvBaixaDESCRICAO_BAIXA", "DESCRICAO_BAIXA", QT_TR_NOOP("Descrição"), 140);
    // The codes 'PRE', 'FAT' and 'BAI' are set by the query for cheques, invoice receipts and
    // titles settled without any receipt. Bank receipts bring the code of their movement, which is
    // null when no movement is linked.
    kit.Column(tvBaixa, "tvBaixaESPECIE", "ESPECIE", QT_TR_NOOP("Espécie"), 60);
    kit.Column(tvBaixa, "tvBaixaDOCUMENTO", "DOCUMENTO", QT_TR_NOOP("Documento"), 90);
    // 0 stands for "no bank" on the rows that have none, such as invoice receipts. As the list is
    // sorted by date and then by this column, those rows come ahead of bank receipts of the same
    // day.
    kit.Column(tvBaixa, "tvBaixaBANCO", "BANCO", QT_TR_NOOP("Banco"), 60);
    kit.Column(tvBaixa, "tvBaixaAGENCIA", "AGENCIA", QT_TR_NOOP("Agência"), 60);
    kit.Column(tvBaixa, "tvBaixaCONTA", "CONTA", QT_TR_NOOP("Conta"), 80);
    // A text set by the query. "Aguardando Aprovação" marks invoice receipts still pending in
    // RECEBIMENTO_FATURA_WF with status 'P'. They are listed, but VALOR_RECEBIDO does not read
    // that table, so the net values shown can add up to more than the received total.
    kit.Column(tvBaixa, "tvBaixaSITUACAO", "SITUACAO", QT_TR_NOOP("Situação"), 140);
    kit.Column(tvBaixa, "tvBaixaID_TRANSACAO_LIQUIDACAO", "ID_TRANSACAO_LIQUIDACAO", QT_TR_NOOP("Código Transação"), 110);
    // The column headed "Moeda" shows the currency's symbol, CIFRA; the numeric code stays in the
    // field MOEDA. Invoice receipts have no currency of their own in this query: they take the
    // title's when it is one of the two configured foreign ones, otherwise the national one.
    kit.Column(tvBaixa, "tvBaixaCIFRA", "CIFRA", QT_TR_NOOP("Moeda"), 60);
    kit.Column(tvBaixa, "tvBaixaVALOR", "VALOR", QT_TR_NOOP("Valor"), 100);
    kit.Column(tvBaixa, "tvBaixaACRESCIMOS", "ACRESCIMOS", QT_TR_NOOP("Acréscimos"), 90);
    kit.Column(tvBaixa, "tvBaixaDESCONTOS", "DESCONTOS", QT_TR_NOOP("Descontos"), 90);
    // The net value is read as stored and not worked out from the three columns before it. For a
    // title settled without a receipt it is the title's own VALOR_RECEBIDO: a title of 500 settled
    // for 480 shows 480 here, while the row's VALOR_RECEBIDO is 0, since there are no receipts to
    // sum.
    kit.Column(tvBaixa, "tvBaixaVALOR_LIQUIDO", "VALOR_LIQUIDO", QT_TR_NOOP("Valor Líquido"), 100);
    kit.Column(tvBaixa, "tvBaixaVALOR_COTACAO", "VALOR_COTACAO", QT_TR_NOOP("Cotação"), 80);
    kit.Column(tvBaixa, "tvBaixaUSUARIO", "USUARIO", QT_TR_NOOP("Usuário"), 90);
    kit.Column(tvBaixa, "tvBaixaDATA_CRIACAO", "DATA_CRIACAO", QT_TR_NOOP("Data Criação"), 130);
    kit.Column(tvBaixa, "tvBaixaNUMERO_COMPROVANTE_RETENCAO", "NUMERO_COMPROVANTE_RETENCAO",
               QT_TR_NOOP("Comprov. Retenção"), 110);
    kit.Column(tvBaixa, "tvBaixaDATA_PAGAMENTO", "DATA_PAGAMENTO", QT_TR_NOOP("Data Pagto"), 90);
    kit.Column(tvBaixa, "tvBaixaNUMERO_FATURA", "NUMERO_FATURA", QT_TR_NOOP("Fatura"), 90);
    kit.Column(tvBaixa, "tvBaixaOBSERVACAO", "OBSERVACAO", QT_TR_NOOP("Observação"), 200);
    // The grid takes the spare height, and the summary panel added after it without stretch stays
    // at its natural height along the bottom.
    auto *historico = new QVBoxLayout(TS_HistoricoRecebimento);
    historico->addWidget(cxGridBaixa, 1);
    // The summary by currency under the receipts: national and foreign columns,
    // the received rows (national, first and second foreign) and what is open.
    Panel_Resumo = kit.Make<QFrame>(TS_HistoricoRecebimento, "Panel_Resumo");
    // The labels here are unbound, so code has to write the results of the summary queries into
    // them. Q_ConfigOrvik runs first, as its MOEDA_INTERNACIONAL1 and MOEDA_INTERNACIONAL2 are
    // parameters of Q_Resumo; Q_Cotacao then takes VALOR_LIQUIDO_E1 and VALOR_LIQUIDO_E2 from
    // Q_Resumo.
    auto *resumo = new QGridLayout(Panel_Resumo);
    resumo->setContentsMargins(4, 2, 4, 2);
    // Makes one label, stores it in the member passed by reference and puts it at the given row
    // and column. A null text leaves it empty for code to fill. The valor flag separates figures
    // from captions: figures are aligned to the right, so that their digits line up, and get a
    // slightly smaller minimum width.
    auto rotulo = [&](QLabel *&l, const char *nome, const char *texto, int linha, int coluna, bool valor) {
        l = kit.Make<QLabel>(Panel_Resumo, nome);
        if (texto)
            kit.Caption(l, texto);
        l->setMinimumWidth(valor ? 130 : 150);
        if (valor)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        resumo->addWidget(l, linha, coluna);
    };
    rotulo(Label_MoedaNacional, "Label_MoedaNacional", QT_TR_NOOP("Moeda Nacional"), 0, 1, true);
    // Has no fixed text because the foreign currency differs from title to title; the national
    // heading beside it is constant.
    rotulo(Label_MoedaEstrangeira, "Label_MoedaEstrangeira", nullptr, 0, 2, true);
    rotulo(Label_LiquidadoN, "Label_LiquidadoN", QT_TR_NOOP("Liquidado"), 1, 0, false);
    // A title without receipts gives Q_Resumo no row at all, as its GROUP BY has nothing to group,
    // so code filling these labels has to treat "no row" as zero. Amounts whose currency is null,
    // or none of the currencies known to the query, count as national.
    rotulo(Label_ValorLiquidadoN, "Label_ValorLiquidadoN", nullptr, 1, 1, true);
    // The amount Q_Resumo calls VALOR_LIQUIDO_DOLAR comes from invoice receipts alone. With
    // exchange contract movements it is their sum: 60 and 40 give 100. Without any, the net value
    // is divided by the quotation, so 500 at 5 gives 100, and a null or zero quotation gives 0,
    // which avoids a division by zero.
    rotulo(Label_ValorLiquidadoDolar, "Label_ValorLiquidadoDolar", nullptr, 1, 2, true);
    // Rows 2 and 3 are for the first and second foreign currency and have a figure in the national
    // column alone. In Q_Resumo these are the currencies the title was received in when
    // CONTA_MOEDA_INTERNACIONAL is 1 or no receipt used a configured foreign currency; otherwise
    // they are the two configured ones.
    rotulo(Label_Liquidado1, "Label_Liquidado1", QT_TR_NOOP("Liquidado"), 2, 0, false);
    rotulo(Label_ValorLiquidado1, "Label_ValorLiquidado1", nullptr, 2, 1, true);
    rotulo(Label_Liquidado2, "Label_Liquidado2", QT_TR_NOOP("Liquidado"), 3, 0, false);
    rotulo(Label_ValorLiquidado2, "Label_ValorLiquidado2", nullptr, 3, 1, true);
    rotulo(Label_EmAberto, "Label_EmAberto", QT_TR_NOOP("Em Aberto"), 4, 0, false);
    // Q_Cotacao works out the open part. With a total of 1000, 400 settled by exchange contracts
    // and a rate of 5, VALOR_ABERTO_CONVERSAO is 600, and those 600 converted, 3000, come back
    // under the name VALOR_LIQUIDADO. Its COTACAO_HOJE result falls back to yesterday's rate when
    // the rate for :HOJE is zero or null.
    rotulo(Label_ValorEmAberto, "Label_ValorEmAberto", nullptr, 4, 1, true);
    rotulo(Label_ValorEmAbertoE, "Label_ValorEmAbertoE", nullptr, 4, 2, true);
    // The fourth column holds no label and takes all the spare width, so the figures stay next to
    // their captions instead of spreading over the page.
    resumo->setColumnStretch(3, 1);
    historico->addWidget(Panel_Resumo);

    // These come from the bank or from the invoice and are shown in edits without being open to
    // typing. Read-only edits can still take the focus, so their text can be selected and copied.
    for (TDBEdit *e : {DBEdit_NumeroBanco, DBEdit_NossoNumeroCorrespondente, DBEdit_NotaSaida, DBEdit_EspecieNota,
                       DBEdit_SerieNota})
        e->setReadOnly(true);
    // Disabled on top of being read-only, so this field also loses the focus and is drawn greyed.
    // Code that wants to open it for typing has to lift both settings.
    DBEdit_NumeroBanco->setEnabled(false);
}
