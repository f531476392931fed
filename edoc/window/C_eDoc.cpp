/*
 * Builds the e-document manager window: its named queries, its tabs with fields and grids, the
 * operation buttons, the progress log, the manager settings, the timers and the key menu. The
 * queries come first, because the fields and grids are bound to the data sources filled in along
 * with them. Several lists find their rows through ORVIK.CLAUSULA_IN, a scratch table where ids
 * wait under a numeric key, so those ids must be stored before the query is opened. The
 * constructor neither opens a query nor starts a timer; it leaves the window assembled, with the
 * parts that depend on tab or mode hidden.
 */
#include "edoc/window/C_eDoc.h"

#include "edoc/cte/ConsultasTX2CTe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Memo.h"
#include "framework/ui/RichLog.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The MDF-e list's columns: every column of the manifest, its vehicles 1 to
// 4, the display texts of its state, mode and issuer type and the number of
// documents it carries; the caller adds the joins and the order.
const char *const kSqlListaMDFe =
    "SELECT 1 SEL, 'MDF' ESPECIE, M.*,\n"
    "  V1.PLACA VEICULO1_PLACA, V2.PLACA VEICULO2_PLACA, V3.PLACA VEICULO3_PLACA, V4.PLACA VEICULO4_PLACA,\n"
    "  SUBSTR(PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO,\n"
    "  SUBSTR(PKG_MDFE.DESCRICAO_FORMA_EMISSAO(M.FORMA_EMISSAO), 1, 100) MODO,\n"
    "  SUBSTR(PKG_MDFE.DESCRICAO_TIPO_EMITENTE(M.TIPO_EMITENTE), 1, 100) DESCRICAO_TIPO_EMITENTE,\n"
    "  E.RAZAO_SOCIAL EMITENTE,\n"
    "  NVL(M.TOTAL_QUANTIDADE_CTE, 0) + NVL(M.TOTAL_QUANTIDADE_CT, 0) + NVL(M.TOTAL_QUANTIDADE_NFE, 0) +\n"
    "    NVL(M.TOTAL_QUANTIDADE_NF, 0) TOTAL_QUANTIDADE_DOC,\n"
    "  CAST(NULL AS VARCHAR) LINHA_DIGITAVEL\n"
    "FROM ORVIK_FIS.MDFE M\n"
    "LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = M.CODIGO_EMPRESA\n"
    "LEFT JOIN ORVIK_FIS.MDFE_VEICULO V1 ON V1.ID_MDFE = M.ID_MDFE AND V1.ORDEM = 1\n"
    "LEFT JOIN ORVIK_FIS.MDFE_VEICULO V2 ON V2.ID_MDFE = M.ID_MDFE AND V2.ORDEM = 2\n"
    "LEFT JOIN ORVIK_FIS.MDFE_VEICULO V3 ON V3.ID_MDFE = M.ID_MDFE AND V3.ORDEM = 3\n"
    "LEFT JOIN ORVIK_FIS.MDFE_VEICULO V4 ON V4.ID_MDFE = M.ID_MDFE AND V4.ORDEM = 4\n";

// State and emission-mode descriptions, and the protocol with its date, of
// every NF-e list.
const char *const kDescricoes =
    "  SUBSTR(ORVIK_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) DESCRICAO_SITUACAO,\n"
    "  ORVIK_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) DESCRICAO_FORMA_EMISSAO,\n"
    "  CASE WHEN NF.NUMERO_PROTOCOLO IS NOT NULL\n"
    "    THEN NF.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(NF.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') END PROTOCOLO,\n"
    "  CASE WHEN NF.PROTOCOLO_CANCELAMENTO IS NOT NULL\n"
    "    THEN NF.PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(NF.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS') END\n"
    "    PROTOCOLO_CANCELAMENTO_DATA,\n";

// One source of the purchase-order list: the notes of the order's closed
// settlements, or of those whose NF-e is already final.
QString fonteOrdem(const QString &tipo, const QString &juncao, const QString &modelo)
{
    // The joins passed in must supply the alias NF, from which nearly every column is read, and
    // whatever aliases the model expression names. The three texts go into one arg call, which
    // fills %1, %2 and %3 in a single pass, so a percent sign inside an inserted text is not taken
    // for a placeholder. A null ENCERRADO counts as open: under an open settlement a note in state
    // 'P' is left out, while one in 'A', 'C' or 'G' is listed.
    return QStringLiteral(
               "SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, '%1' TIPO, NF.ID_NOTA_FISCAL,\n"
               "  NF.NUMERO_DOCUMENTO, NF.SERIE, NF.ESPECIE, %3 MODELO, NF.DATA_EMISSAO, NF.ID_ENTIDADE,\n"
               "  NF.RAZAO_SOCIAL, NF.VALOR_TOTAL, NF.SITUACAO, NF.FORMA_EMISSAO, NF.CHAVE_ACESSO, NF.CODIGO_EMPRESA,\n"
               "  NF.ORIGEM, A.ID_ACERTO,\n"
               "  SUBSTR(ORVIK_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) DESCRICAO_SITUACAO,\n"
               "  ORVIK_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) DESCRICAO_FORMA_EMISSAO\n"
               "FROM ORVIK_PEC.ACERTO A\n%2\n"
               "WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
               "  AND (NVL(A.ENCERRADO, 0) = 1 OR NF.SITUACAO IN ('A', 'C', 'G'))")
        .arg(tipo, juncao, modelo);
}

// Puts the purchase order's list together from five sources that share one SELECT template, so
// their columns line up for the UNION. The sources differ in the joins that lead from the
// settlement A to the note NF, and in where the document model comes from.
QString sqlOrdemCompra()
{
    // Common tail for the sources that end at an incoming note. It can only follow joins that have
    // already defined NE. TIPO_DOCUMENTO = 0 keeps to incoming documents, so an outgoing one with
    // the same sequence number is not matched. The category is a left join, so a note without one
    // stays in the list.
    const QString entrada =
        "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NE.SEQUENCIAL_NOTA_ENTRADA AND NF.TIPO_DOCUMENTO = 0\n"
        "LEFT JOIN ORVIK_MAT.CATEGORIA_NOTA_ENTRADA CE ON CE.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA";
    // The model written on the note wins and the category's model is the fallback; with neither,
    // MODELO is null.
    const QString modeloEntrada = "NVL(NE.MODELO_EFD, CE.MODELO_EFD)";
    QStringList fontes;
    // In order: the settlement's own notes of type F or P, its outgoing return note, its incoming
    // return note, the complements of its F notes, and its cancelled notes. A complement has no
    // direct link to the settlement. It is found by supplier, company and series, with
    // NUMERO_COMPLEMENTO holding the number of the note it completes: if the settlement has note
    // 120, a note 135 of the same supplier, company and series with NUMERO_COMPLEMENTO 120 is
    // listed too.
    fontes << fonteOrdem("E",
                         "JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = A.ID_ACERTO AND ANF.TIPO_NOTA IN ('F', 'P')\n"
                         "JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA\n" +
                             entrada,
                         modeloEntrada)
           << fonteOrdem("S",
                         "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO\n"
                         "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
                         "LEFT JOIN ORVIK_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO",
                         "NVL(NS.MODELO_EFD, CP.MODELO_EFD)")
           << fonteOrdem("S",
                         "JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO\n" +
                             entrada,
                         modeloEntrada)
           << fonteOrdem("E",
                         "JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = A.ID_ACERTO AND ANF.TIPO_NOTA = 'F'\n"
                         "JOIN ORVIK_MAT.NOTA_ENTRADA NP ON NP.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA\n"
                         "JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NE.CODIGO_FORNECEDOR = NP.CODIGO_FORNECEDOR\n"
                         "  AND NE.CODIGO_EMPRESA = NP.CODIGO_EMPRESA AND NE.SERIE = NP.SERIE\n"
                         "  AND NE.NUMERO_COMPLEMENTO = NP.NOTA_ENTRADA\n" +
                             entrada,
                         modeloEntrada)
           << fonteOrdem("E",
                         "JOIN ORVIK_PEC.ACERTO_NOTA_CANCELADA AC ON AC.ID_ACERTO = A.ID_ACERTO\n"
                         "JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = AC.SEQUENCIAL_NOTA_ENTRADA\n" +
                             entrada,
                         modeloEntrada);
    // UNION, unlike UNION ALL, drops rows that are equal in every column, so a note reached by two
    // sources of the same TIPO within one settlement appears once. TIPO and ID_ACERTO are part of
    // the row, so the same note under two settlements still gives two rows. The order puts 'E'
    // before 'S', then goes by note id.
    return "SELECT /*PRG# 3313*/ X.* FROM (\n" + fontes.join("\nUNION\n") + "\n) X\nORDER BY X.TIPO, X.ID_NOTA_FISCAL";
}

// The frame belongs to its Qt parent and is destroyed with it. The caller still has to add it to a
// layout.
QFrame *painel(QWidget *parent, const QString &name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    return f;
}

// Without a caption the label stays empty; that form serves labels such as lblInfoCertificado,
// whose text depends on data not known while the window is being built.
QLabel *rotulo(const FormKit &kit, QWidget *parent, const QString &name, const char *caption = nullptr)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    if (caption)
        kit.Caption(l, caption);
    return l;
}

} // namespace

// The order of the steps matters. The data sources must exist before fields and grids name them, a
// parent must exist before its children, and the pieces are stacked from top to bottom in the
// order they are added to the base layout.
TCF_eDoc::TCF_eDoc(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_eDoc");
    const FormKit kit(this, staticMetaObject);
    // QT_TR_NOOP only marks a text for the translation tools and returns it unchanged. The literal
    // itself is therefore the lookup key, and changing its wording detaches it from an existing
    // translation.
    kit.Title(QT_TR_NOOP("Gerenciador e-Doc"));

    // The company is an inner join, so no row comes back without it, but the financial and sales
    // parameters are left joins whose absence falls back to the NVL defaults: 0 for
    // ENVIAR_EMAIL_BOLETO, 2 for IDENTIFICACAO_AMBIENTE_NFE. SERVIDOR_SVC follows the company's
    // state: MG gives SVC-AN, PR gives SVC-RS, and a null state also ends in the ELSE branch. A
    // null notification period becomes 50 days.
    Q_Parametros = kit.NewQuery(
        "Q_Parametros",
        "SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_SERIE_SCAN,\n"
        "  P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, ORVIK.SO_NUMERO(E.CGC) CNPJ, P.IMPRESSORAS_EDOC,\n"
        "  P.VERSAO_MODAL_CTE,\n"
        "  CASE WHEN E.UF IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR', 'RS', 'SC', 'SE',\n"
        "                     'SP', 'TO') THEN 'SVC-AN' ELSE 'SVC-RS' END SERVIDOR_SVC,\n"
        "  NVL(P.QTD_DIAS_NOTIFICACAO, 50) QTD_DIAS_NOTIFICACAO, E.CIDADE, NVL(F.ENVIAR_EMAIL_BOLETO, 0) ENVIAR_EMAIL_BOLETO,\n"
        "  NVL(V.IDENTIFICACAO_AMBIENTE_NFE, 2) IDENTIFICACAO_AMBIENTE_NFE, P.ID_CSRT_RESP_TECNICO,\n"
        "  NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH_RESP_TECNICO, NVL(P.ATIVA_CONTROLE_EPEC, 0) ATIVA_CONTROLE_EPEC,\n"
        "  NVL(P.CONTROLE_EPEC_INTERVALO, 0) CONTROLE_EPEC_INTERVALO, P.CODIGO_EMPRESA\n"
        "FROM ORVIK_NFE.PARAMETROS P\n"
        "JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "LEFT JOIN ORVIK_FIN.PARAMETROS F ON F.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "LEFT JOIN ORVIK_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // Monitoring counts as on only when the flag is 1 and the integration layout is 'R'; either
    // one alone gives 0. The defaults are not alike: PERMITE_CONTIGENCIA_FSDA is 1 when null, so
    // FS-DA is allowed unless switched off, while the other flags with NVL are 0 when null.
    Q_ParametrosVendas = kit.NewQuery(
        "Q_ParametrosVendas",
        "SELECT CASE WHEN NVL(V.UTILIZA_MONITORAMENTO_VIAGEM, 0) = 1 AND V.LAYOUT_INTEGRACAO = 'R' THEN 1 ELSE 0 END\n"
        "    UTILIZA_MONITORAMENTO_VIAGEM,\n"
        "  NVL(V.INTEGRA_SAFE_TRACE, 0) INTEGRA_SAFE_TRACE, NVL(V.UTILIZA_NFE, 0) UTILIZA_NFE,\n"
        "  NVL(V.NAO_ENVIAR_TRANSP_OP_INTERMUN, 0) NAO_ENVIAR_TRANSP_OP_INTERMUN, E.TIPO_PESSOA,\n"
        "  V.ID_DOCUMENTO_TERMO_COMPROMISSO, NVL(V.PERMITE_CONTIGENCIA_FSDA, 1) PERMITE_CONTIGENCIA_FSDA, V.CODIGO_EMPRESA\n"
        "FROM ORVIK_VEN.PARAMETROS V JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = V.CODIGO_EMPRESA\n"
        "WHERE V.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // Reads the raw column, so a null reaches the caller here, whereas Q_ParametrosVendas turns
    // the same null into 0.
    Q_UtilizaNFe = kit.NewQuery("Q_UtilizaNFe",
                                "SELECT UTILIZA_NFE FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    Q_ParametrosPlugBoleto = kit.NewQuery(
        "Q_ParametrosPlugBoleto",
        "SELECT F.CODIGO_EMPRESA, NVL(F.ENVIAR_EMAIL_BOLETO, 0) ENVIAR_EMAIL_BOLETO\n"
        "FROM ORVIK_FIN.PARAMETROS F WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA");

    // With CODIGO_PAIS 5860 the EMITENTE test drops out. With another value, or with null, only a
    // note whose EMITENTE is 0 or null is returned. The CAST gives the bare parameter a type for
    // the comparison. The shared description columns end in a comma, so another column has to
    // follow them, here the boleto line. The first literal is wrapped in QString because two plain
    // C strings cannot be joined with +.
    Q_NFe = kit.NewQuery(
        "Q_NFe",
        QString("SELECT /*PRG# 3313*/ CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, NF.*,\n"
                "  ORVIK.SO_NUMERO(E.CGC) CNPJ_EMITENTE,\n"
                "  CASE NF.TIPO_DOCUMENTO WHEN 1 THEN 'Saída' WHEN 0 THEN 'Entrada' END DESCRICAO_TIPO,\n"
                "  NF.SITUACAO SITUACAO_NOTA,\n") +
            kDescricoes +
            "  NF.LINHA_DIGITAVEL BOLETO\n"
            "FROM ORVIK_NFE.NOTA_FISCAL NF JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
            "WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
            "  AND (CAST(:CODIGO_PAIS AS NUMERIC) = 5860 OR NVL(NF.EMITENTE, 0) = 0)",
        &DS_NFe);
    // The text is assembled once, with the window. ID_ORDEM_COMPRA_GADO occurs in each of the
    // joined sources under the same name, so one parameter value serves them all.
    Q_OrdemCompra = kit.NewQuery("Q_OrdemCompra", sqlOrdemCompra(), &DS_OrdemCompra);
    // The outgoing NF-e of the loads listed under key 14.
    Q_Romaneio = kit.NewQuery(
        "Q_Romaneio",
        "SELECT /*PRG# 3313*/ X.*, SUM(CASE WHEN X.REENTREGA = 'Sim' THEN 1 ELSE 0 END) OVER () QTDE_REENTREGA\n"
        "FROM (SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, NF.ID_NOTA_FISCAL,\n"
        "  NF.NUMERO_DOCUMENTO, NF.SERIE, NF.ESPECIE, NF.DATA_EMISSAO, NF.ID_ENTIDADE, NF.RAZAO_SOCIAL,\n"
        "  NF.VALOR_TOTAL, NF.SITUACAO, NF.FORMA_EMISSAO, NF.CHAVE_ACESSO, NF.CODIGO_EMPRESA, NF.ORIGEM,\n"
        "  NS.SEQUENCIAL_NOTA_SAIDA, NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO,\n"
        "  NS.DATA_SAIDA DATA_SAIDA_ENTRADA,\n"
        "  CASE WHEN NVL(NS.REENTREGA, 0) = 1 THEN 'Sim' ELSE 'Não' END REENTREGA,\n"
        "  CASE WHEN EC.TIPO = 'CA' THEN 'S' ELSE 'N' END DUPLICATA,\n"
        "  T.RAZAO_SOCIAL TRANSPORTADORA, NS.PESO_BRUTO, NVL(P.MARCHANT, 0) MARCHANT, NVL(P.DISTRIBUIR, 0) DISTRIBUIR,\n"
        "  SUBSTR(ORVIK_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) DESCRICAO_SITUACAO,\n"
        "  ORVIK_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) DESCRICAO_FORMA_EMISSAO\n"
        "FROM ORVIK.CLAUSULA_IN CI\n"
        "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = CI.NUMERO\n"
        "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "LEFT JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
        "LEFT JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA\n"
        "WHERE CI.CHAVE = 14) X\n"
        "ORDER BY CAST(NULLIF(ORVIK.SO_NUMERO(X.NUMERO_DOCUMENTO), '') AS NUMERIC), X.ID_NOTA_FISCAL",
        &DS_Romaneio);
    // The CT-e of the trips of the loads under key 14, the CT-e under key 15.
    const QString cte = "SELECT CASE WHEN CT.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, CT.ID_CTE, CT.NUMERO_DOCUMENTO,\n"
                        "  CT.SERIE, CT.SITUACAO, CT.DATA_EMISSAO, CT.VALOR_PRESTACAO_SERVICO_TOTAL, CT.CODIGO_EMPRESA,\n"
                        "  SUBSTR(ORVIK_NFE.DESCRICAO_SITUACAO(CT.SITUACAO), 1, 100) DESCRICAO_SITUACAO\n";
    // The shared head stops after its last column without a comma, so this query goes on with a
    // comma and one more column, and Q_Cte directly with FROM. Key 14 holds load numbers, not CT-e
    // ids. A CT-e whose trips belong to two of the listed loads therefore comes back twice, once
    // per load.
    Q_Viagem = kit.NewQuery("Q_Viagem",
                            cte + ", V.SEQUENCIAL_ROMANEIO FROM ORVIK_FIS.CTE CT\n"
                                  "JOIN ORVIK_FIS.CTE_VIAGEM V ON V.ID_CTE = CT.ID_CTE\n"
                                  "JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 14 AND CI.NUMERO = V.SEQUENCIAL_ROMANEIO\n"
                                  "ORDER BY CT.NUMERO_DOCUMENTO",
                            &DS_Viagem);
    // Here the scratch key holds the CT-e ids themselves. The rows have no SEQUENCIAL_ROMANEIO, so
    // code that serves both CT-e lists must not count on that field.
    Q_Cte = kit.NewQuery("Q_Cte",
                         cte + "FROM ORVIK_FIS.CTE CT\n"
                               "JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 15 AND CI.NUMERO = CT.ID_CTE\n"
                               "ORDER BY CT.NUMERO_DOCUMENTO",
                         &DS_Cte);
    // The service notes whose NF-e ids are under the scratch key given as
    // ID_NOTA_FISCAL, with their model, category, recipient and first title.
    Q_NFSe = kit.NewQuery(
        "Q_NFSe",
        "SELECT /*9038*/ CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, NVL(MN.CODIGO, MC.CODIGO) MODELO,\n"
        "  NVL(NS.ESPECIE, NF.ESPECIE) ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,\n"
        "  SUBSTR(ORVIK_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,\n"
        "  SUBSTR(ORVIK_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO, CP.DESCRICAO CATEGORIA,\n"
        "  ENT.ID_ENTIDADE ID_ENTIDADE_DEST, ENT.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST,\n"
        "  NVL(NF.NOME_DEST, NF.RAZAO_SOCIAL) NOME_DEST, NF.DATA_EMISSAO, NS.DATA_SAIDA DATA_SAIDA_ENTRADA,\n"
        "  NF.VALOR_TOTAL, TRIM(NF.USUARIO || ' ' || NVL(TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS'), '')) CRIACAO,\n"
        "  NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO, NF.FORMA_EMISSAO,\n"
        "  NS.SEQUENCIAL_NOTA_SAIDA, NF.USUARIO USUARIO_CRIACAO,\n"
        "  (SELECT MIN(R.SEQUENCIAL_TITULO_RECEBER) FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        "    WHERE R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_TITULO_RECEBER,\n"
        "  CAST(NULL AS VARCHAR) LINHA_DIGITAVEL\n"
        "FROM ORVIK.CLAUSULA_IN CI\n"
        "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = CI.NUMERO\n"
        "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
        "LEFT JOIN ORVIK_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "LEFT JOIN ORVIK_FIS.MODELO_DOCUMENTO_EFD MN ON MN.CODIGO = NS.MODELO_EFD\n"
        "LEFT JOIN ORVIK_FIS.MODELO_DOCUMENTO_EFD MC ON MC.CODIGO = CP.MODELO_EFD\n"
        "LEFT JOIN ORVIK_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = NVL(NF.ID_ENTIDADE_DEST, NF.ID_ENTIDADE)\n"
        "WHERE CI.CHAVE = :ID_NOTA_FISCAL\n"
        "ORDER BY 3, NF.SERIE, CAST(NULLIF(ORVIK.SO_NUMERO(NF.NUMERO_DOCUMENTO), '') AS NUMERIC), NF.ID_NOTA_FISCAL",
        &DS_NFSe);
    // The manifests under key 16 closed for emission (every row ticked), with
    // their traction vehicle's plate and their state, mode and issuer texts.
    Q_MDFe = kit.NewQuery("Q_MDFe", QString::fromLatin1(kSqlListaMDFe) +
                                        "JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 16 AND CI.NUMERO = M.ID_MDFE\n"
                                        "WHERE M.SITUACAO_FECHAMENTO = 'F'\n"
                                        "ORDER BY M.NUMERO_MDFE",
                          &DS_MDFe);
    // Finds one received document by its id, without the scratch table. A null IMPORTADA reads as
    // 0, that is, not yet imported.
    Q_NotasDestinadas = kit.NewQuery(
        "Q_NotasDestinadas",
        "SELECT D.ID_NOTA_FISCAL, D.CODIGO_EMPRESA, D.CHAVE_ACESSO, D.ESPECIE, D.NUMERO_DOCUMENTO, D.SERIE,\n"
        "  D.CNPJ_EMITENTE, D.RAZAO_SOCIAL_EMITENTE, D.DATA_EMISSAO, D.VALOR_TOTAL, NVL(D.IMPORTADA, 0) IMPORTADA\n"
        "FROM ORVIK_FIS.MDE_XMLNFE D WHERE D.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
        &DS_NotasDestinadas);
    // SEL is computed in the SELECT, from the state or as a constant, so a tick has no column of
    // its own to be stored in. These lists are therefore marked memory-only as soon as they exist.
    // Q_NotasDestinadas has no SEL and is left out.
    for (Query *q : {Q_NFe, Q_OrdemCompra, Q_Romaneio, Q_Viagem, Q_Cte, Q_NFSe, Q_MDFe})
        q->MemoryOnly = true;

    // The chosen NF-e ids must be under key 1 before this is opened. The outgoing note is a left
    // join, so incoming documents stay in, with REENTREGA 0 and no order number. QTD_ITENS_LEITOR
    // is a yes or no despite its name: an order with five items of boarding mode 'L' still gives
    // 1. The literal columns, such as CARIMBO_CANCELADO 0 and IMPRIME_PDF 1, return to these
    // values each time the query is opened.
    Q_NFeSelecionada = kit.NewQuery(
        "Q_NFeSelecionada",
        QString("SELECT NF.ID_NOTA_FISCAL, NF.SERIE, NF.ESPECIE, NF.NUMERO_DOCUMENTO, NF.SITUACAO, NF.CHAVE_ACESSO,\n") +
            kDescricoes +
            "  NF.RAZAO_SOCIAL, NF.SEQUENCIAL_NOTA, NF.TIPO_DOCUMENTO, NF.FORMA_EMISSAO, E.RAZAO_SOCIAL NOME_EMPRESA,\n"
            "  E.CIDADE, NF.CODIGO_EMPRESA, NF.ORIGEM, 0 CARIMBO_CANCELADO, 1 IMPRIME_PDF, NF.LINHA_DIGITAVEL,\n"
            "  NS.SEQUENCIAL_PEDIDO, NS.SEQUENCIAL_NOTA_SAIDA, NVL(NS.REENTREGA, 0) REENTREGA,\n"
            "  NVL(NF.ID_ENTIDADE_DEST, NF.ID_ENTIDADE) ID_ENTIDADE_DEST, NVL(NF.NOME_DEST, NF.RAZAO_SOCIAL) NOME_DEST,\n"
            "  CASE WHEN EXISTS (SELECT 1 FROM ORVIK_VEN.ITEM_PEDIDO IP WHERE IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
            "                      AND IP.MODO_EMBARQUE = 'L') THEN 1 ELSE 0 END QTD_ITENS_LEITOR,\n"
            "  0 CTE_IMPORTADO_TERCEIRO, 0 ID_RECEPCAO_PRODUTO, 0 SEQUENCIAL_PEDIDO_DESTINO,\n"
            "  0 FINALIZADA_TRANFERENCIA_PEDIDO, 0 BOTAO_TRANFERENCIA_PEDIDO\n"
            "FROM ORVIK.CLAUSULA_IN CI\n"
            "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
            "JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
            "LEFT JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
            "WHERE CI.CHAVE = 1\n"
            "ORDER BY NF.ID_NOTA_FISCAL");
    // Set separately, because this query did not exist yet when the loop above ran.
    Q_NFeSelecionada->MemoryOnly = true;
    // Key 1 is shared with the selected NF-e and MDF-e, and the scratch row does not say which
    // kind of id it holds. The key has to be emptied and refilled for one family at a time: an
    // NF-e id 500 left there would also bring in CT-e 500. The party names are left joins, so a
    // CT-e without a dispatcher or receiver is still returned. CARTA_FRETE_IMPRESSA is 1 once a
    // freight letter of the CT-e has at least one emission row.
    Q_CTeSelecionado = kit.NewQuery(
        "Q_CTeSelecionado",
        "SELECT CT.ID_CTE, CT.SERIE, NVL(CT.ESPECIE, 'CTe') ESPECIE, CT.NUMERO_DOCUMENTO, CT.SITUACAO,\n"
        "  CT.CODIGO_EMPRESA, NVL(CC.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) DOCUMENTO_EMITIDO_FORA_SISTEMA,\n"
        "  CT.CHAVE_ACESSO, NVL(CT.FORMA_EMISSAO, 1) FORMA_EMISSAO, NVL(CC.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,\n"
        "  SUBSTR(ORVIK_NFE.DESCRICAO_SITUACAO(CT.SITUACAO), 1, 100) DESCRICAO_SITUACAO,\n"
        "  ORVIK_NFE.DESCRICAO_FORMA_EMISSAO(CT.FORMA_EMISSAO) DESCRICAO_FORMA_EMISSAO, NVL(CT.FECHADO, 0) FECHADO,\n"
        "  CT.TOMADOR_PAPEL, E.RAZAO_SOCIAL NOME_EMPRESA, E.CIDADE, 0 CTE_IMPORTADO_TERCEIRO,\n"
        "  CT.ID_ENTIDADE_REMETENTE REMETENTE_ID_ENTIDADE, ER.NOME REMETENTE_RAZAO_SOCIAL,\n"
        "  CT.ID_ENTIDADE_EXPEDIDOR EXPEDIDOR_ID_ENTIDADE, EX.NOME EXPEDIDOR_RAZAO_SOCIAL,\n"
        "  CT.ID_ENTIDADE_RECEBEDOR RECEBEDOR_ID_ENTIDADE, EB.NOME RECEBEDOR_RAZAO_SOCIAL,\n"
        "  CT.ID_ENTIDADE_DESTINATARIO DESTINATARIO_ID_ENTIDADE, ED.NOME DESTINATARIO_RAZAO_SOCIAL,\n"
        "  CT.ID_ENTIDADE_TOMADOR TOMADOR_ID_ENTIDADE, ET.NOME TOMADOR_RAZAO_SOCIAL,\n"
        "  CASE WHEN EXISTS (SELECT 1 FROM ORVIK_FIS.CTE_CARTA_FRETE CF JOIN ORVIK_FIS.CTE_CARTA_FRETE_EMISSAO CE\n"
        "    ON CE.ID_CTE_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE WHERE CF.ID_CTE = CT.ID_CTE) THEN 1 ELSE 0 END\n"
        "    CARTA_FRETE_IMPRESSA\n"
        "FROM ORVIK.CLAUSULA_IN CI JOIN ORVIK_FIS.CTE CT ON CT.ID_CTE = CI.NUMERO\n"
        "LEFT JOIN ORVIK_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = CT.ID_CATEGORIA_CTE\n"
        "LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CT.CODIGO_EMPRESA\n"
        "LEFT JOIN ORVIK_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = CT.ID_ENTIDADE_REMETENTE\n"
        "LEFT JOIN ORVIK_VEN.ENTIDADE EX ON EX.ID_ENTIDADE = CT.ID_ENTIDADE_EXPEDIDOR\n"
        "LEFT JOIN ORVIK_VEN.ENTIDADE EB ON EB.ID_ENTIDADE = CT.ID_ENTIDADE_RECEBEDOR\n"
        "LEFT JOIN ORVIK_VEN.ENTIDADE ED ON ED.ID_ENTIDADE = CT.ID_ENTIDADE_DESTINATARIO\n"
        "LEFT JOIN ORVIK_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = CT.ID_ENTIDADE_TOMADOR\n"
        "WHERE CI.CHAVE = 1 ORDER BY CT.ID_CTE");
    // Reuses the MDF-e list and slips one more column in front of its FROM; the leading comma
    // carries on the column list. The searched text must equal that line of the constant exactly,
    // line break included. If the two drift apart, replace finds nothing and the query comes out
    // without DATA_HORA_EVENTO, with no error here. The blank between date and time becomes a T,
    // as ISO 8601 writes it. fromLatin1 suits the constant as long as it stays plain ASCII.
    Q_MDFeSelecionado = kit.NewQuery(
        "Q_MDFeSelecionado",
        QString::fromLatin1(kSqlListaMDFe).replace(
            "FROM ORVIK_FIS.MDFE M\n",
            ",\n  REPLACE(TO_CHAR(M.DATA_AUTORIZACAO, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') DATA_HORA_EVENTO\n"
            "FROM ORVIK_FIS.MDFE M\n") +
            "JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 1 AND CI.NUMERO = M.ID_MDFE\n"
            "ORDER BY M.NUMERO_MDFE");
    // The CT-e's TX2 header (also read by its ICMS checks) and vehicles.
    Q_TagsCTe = kit.NewQuery("Q_TagsCTe", QString::fromUtf8(orvik::edoc::tx2cte::kQ_TagsCTe));
    Q_TagsCTeVeiculos = kit.NewQuery("Q_TagsCTeVeiculos", QString::fromUtf8(orvik::edoc::tx2cte::kQ_TagsCTeVeiculos));
    // The aliases carry the export tag names, so they are part of the contract with the code that
    // reads them. The two null columns are cast to give them a type. The container is an inner
    // join: an item without one gives no row, and an item spread over two containers gives two,
    // side by side because of the order by item.
    Q_TagsNFeItemExportacao = kit.NewQuery(
        "Q_TagsNFeItemExportacao",
        "SELECT CP.DRAWBACK nDraw_I51, CP.NUMERO_REGISTRO_EXPORTACAO nRE_I53, CAST(NULL AS VARCHAR) chNFe_I54,\n"
        "  CAST(NULL AS VARCHAR) qExport_I55, I.ID_ITEM_NOTA\n"
        "FROM ORVIK_NFE.ITEM_NOTA I\n"
        "JOIN ORVIK_VEN.CONTAINER_PRODUTO CP ON CP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
        "WHERE I.ID_NOTA_FISCAL = :ID_NOTA\n"
        "ORDER BY I.ID_ITEM_NOTA");
    // The billing addresses (type "FA") of the CT-e's service taker.
    Q_EnvEmail = kit.NewQuery("Q_EnvEmail", QString::fromUtf8(orvik::edoc::tx2cte::kQ_EnvEmail));
    // One query serves four kinds of document, and TIPO decides which branch can return a row. It
    // is tested in each branch because the ids come from different tables and may coincide: with
    // id 10 and TIPO 'ct', only CT-e 10 is read, not an incoming note 10. The column shown as
    // OBSERVACOES has another name in each table, so a change has to be written back according to
    // TIPO.
    Q_Observacoes = kit.NewQuery(
        "Q_Observacoes",
        "SELECT 'ne' TIPO, NE.SEQUENCIAL_NOTA_ENTRADA ID, NE.OBSERVACOES_ADICIONAIS OBSERVACOES\n"
        "FROM ORVIK_MAT.NOTA_ENTRADA NE WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND :TIPO = 'ne'\n"
        "UNION ALL\n"
        "SELECT 'ns', NS.SEQUENCIAL_NOTA_SAIDA, NS.OBSERVACOES_CORPO\n"
        "FROM ORVIK_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA AND :TIPO = 'ns'\n"
        "UNION ALL\n"
        "SELECT 'ct', CT.ID_CTE, CT.OBSERVACOES\n"
        "FROM ORVIK_FIS.CTE CT WHERE CT.ID_CTE = :SEQUENCIAL_NOTA AND :TIPO = 'ct'\n"
        "UNION ALL\n"
        "SELECT 'mdf', M.ID_MDFE, M.INFORMACAO_COMPLEMENTAR\n"
        "FROM ORVIK_FIS.MDFE M WHERE M.ID_MDFE = :SEQUENCIAL_NOTA AND :TIPO = 'mdf'",
        &DS_Observacoes);
    // Goes from an incoming note back to its purchase order, the reverse of Q_OrdemCompra. It
    // gives no row for a note outside any settlement and one row per settlement otherwise, in no
    // fixed order.
    Q_AcertoOrdemNota = kit.NewQuery(
        "Q_AcertoOrdemNota",
        "SELECT A.ID_ORDEM_COMPRA_GADO FROM ORVIK_PEC.ACERTO_NOTA_FISCAL ANF\n"
        "JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = ANF.ID_ACERTO\n"
        "WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA");
    // The withheld ICMS-ST control rows of the load row's outgoing note.
    Q_VerificaControle = kit.NewQuery(
        "Q_VerificaControle",
        "SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL, C.SEQUENCIAL_NOTA_SAIDA,\n"
        "  C.UNIDADES_UTILIZADAS, C.UNIDADES_DISPONIVEIS\n"
        "FROM ORVIK_VEN.CONTROLE_ICMSST_RETIDO C WHERE C.SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA\n"
        "ORDER BY C.ID_CONTROLE_ICMSST_RETIDO");
    // Positions 21 and 22 of the access key hold the document model, and 55 is the NF-e, so NFC-e
    // keys with 65 are not counted. Emission form 4 is EPEC, and state 'P' keeps to the notes
    // still pending. COUNT returns a row even when nothing matches, with QTD 0.
    Q_ContingenciaEPEC = kit.NewQuery(
        "Q_ContingenciaEPEC",
        "SELECT COUNT(*) QTD FROM ORVIK_NFE.NOTA_FISCAL\n"
        "WHERE SUBSTR(CHAVE_ACESSO, 21, 2) = '55' AND CHAVE_ACESSO IS NOT NULL AND SITUACAO = 'P'\n"
        "  AND FORMA_EMISSAO = 4 AND CODIGO_EMPRESA = :CODIGO_EMPRESA");

    // The base form must already have installed a vertical layout. The cast is not checked at run
    // time, so another kind of layout in the base would break everything added below.
    auto *raiz = static_cast<QVBoxLayout *>(layout());

    // EPEC alert bar.
    pnlAlerta = painel(this, "pnlAlerta");
    auto *alerta = new QHBoxLayout(pnlAlerta);
    alerta->setContentsMargins(0, 0, 0, 0);
    pnlDocumentoContingencia = painel(pnlAlerta, "pnlDocumentoContingencia");
    // A plain child widget does not paint its palette background by itself; without this the bar
    // would not turn red.
    pnlDocumentoContingencia->setAutoFillBackground(true);
    {
        // palette() gives a copy, so the changed colours take effect only through setPalette.
        // White text goes with the red ground to stay readable.
        QPalette p = pnlDocumentoContingencia->palette();
        p.setColor(QPalette::Window, Qt::red);
        p.setColor(QPalette::WindowText, Qt::white);
        pnlDocumentoContingencia->setPalette(p);
    }
    auto *contingencia = new QHBoxLayout(pnlDocumentoContingencia);
    lblTextoDocumentosPendentes = rotulo(kit, pnlDocumentoContingencia, "lblTextoDocumentosPendentes");
    lblTextoDocumentosPendentes->setCursor(Qt::PointingHandCursor);
    // A bold copy of the label's own font, which keeps its family and size. It is used again for
    // the certificate label further down.
    QFont negrito = lblTextoDocumentosPendentes->font();
    negrito.setBold(true);
    lblTextoDocumentosPendentes->setFont(negrito);
    btnContingencia = kit.TextButton(pnlDocumentoContingencia, "btnContingencia", QT_TR_NOOP("Transmitir"), 90);
    kit.Hint(btnContingencia, QT_TR_NOOP("Visualizar e Transmitir Documentos EPEC não Autorizados"));
    // The stretch of 1 gives the spare width to the text and leaves the button at its own size on
    // the right.
    contingencia->addWidget(lblTextoDocumentosPendentes, 1);
    contingencia->addWidget(btnContingencia);
    alerta->addWidget(pnlDocumentoContingencia);
    raiz->addWidget(pnlAlerta);

    // Certificate expiry.
    pnlVerificaCertificado = painel(this, "pnlVerificaCertificado");
    auto *certificado = new QHBoxLayout(pnlVerificaCertificado);
    certificado->setContentsMargins(4, 0, 4, 0);
    lblInfoCertificado = rotulo(kit, pnlVerificaCertificado, "lblInfoCertificado");
    lblInfoCertificado->setAlignment(Qt::AlignCenter);
    lblInfoCertificado->setFont(negrito);
    lblInfoDataCertificado = rotulo(kit, pnlVerificaCertificado, "lblInfoDataCertificado");
    certificado->addWidget(lblInfoCertificado, 1);
    certificado->addWidget(lblInfoDataCertificado);
    raiz->addWidget(pnlVerificaCertificado);

    // The families.
    PageControl1 = kit.Tabs(this, "PageControl1");
    // The tabs stand in the order of these calls. Code that switches tabs should go by the page
    // pointers, which stay right if a tab is moved or inserted.
    TabSheetNFe = kit.Page(PageControl1, "TabSheetNFe", QT_TR_NOOP("NFe"));
    TabSheetOrdemCompra = kit.Page(PageControl1, "TabSheetOrdemCompra", QT_TR_NOOP("Ordem de Compra"));
    TabSheetRomaneio = kit.Page(PageControl1, "TabSheetRomaneio", QT_TR_NOOP("Romaneio"));
    TabSheetViagem = kit.Page(PageControl1, "TabSheetViagem", QT_TR_NOOP("Viagem"));
    TabSheetCTe = kit.Page(PageControl1, "TabSheetCTe", QT_TR_NOOP("CTe"));
    TabSheetNFSe = kit.Page(PageControl1, "TabSheetNFSe", QT_TR_NOOP("NFSe"));
    TabSheetMDFe = kit.Page(PageControl1, "TabSheetMDFe", QT_TR_NOOP("MDFe"));
    TabSheetDFe = kit.Page(PageControl1, "TabSheetDFe", QT_TR_NOOP(" DFe "));

    {
        // The fields are bound by name, so each name must match a column or alias of Q_NFe.
        // DESCRICAO_TIPO, PROTOCOLO and PROTOCOLO_CANCELAMENTO_DATA exist only as aliases in that
        // SELECT, and renaming one there means changing it here as well.
        FormRows nfe(kit, TabSheetNFe);
        nfe.Row(QT_TR_NOOP("ID")).Add(DBText1, "DBText1", {DS_NFe, "ID_NOTA_FISCAL"}, 90);
        nfe.Row(QT_TR_NOOP("Tipo")).Add(DBText2, "DBText2", {DS_NFe, "DESCRICAO_TIPO"}, 90);
        nfe.Row(QT_TR_NOOP("Documento")).Add(DBText3, "DBText3", {DS_NFe, "NUMERO_DOCUMENTO"}, 120);
        nfe.Row(QT_TR_NOOP("Entidade")).Add(DBText5, "DBText5", {DS_NFe, "ID_ENTIDADE"}, 120);
        nfe.Row(QT_TR_NOOP("Razão Social")).Add(DBText6, "DBText6", {DS_NFe, "RAZAO_SOCIAL"});
        nfe.Row(QT_TR_NOOP("Data Emissão")).Add(DBText7, "DBText7", {DS_NFe, "DATA_EMISSAO"}, 120);
        nfe.Row(QT_TR_NOOP("Valor")).Add(DBText8, "DBText8", {DS_NFe, "VALOR_TOTAL"}, 120);
        nfe.Row(QT_TR_NOOP("Chave de Acesso")).Add(DBText4, "DBText4", {DS_NFe, "CHAVE_ACESSO"});
        nfe.Row(QT_TR_NOOP("Situação")).Add(DBText9, "DBText9", {DS_NFe, "DESCRICAO_SITUACAO"});
        nfe.Row(QT_TR_NOOP("Modo")).Add(DBText10, "DBText10", {DS_NFe, "DESCRICAO_FORMA_EMISSAO"});
        nfe.Row(QT_TR_NOOP("Protocolo")).Add(DBText11, "DBText11", {DS_NFe, "PROTOCOLO"});
        nfe.Row(QT_TR_NOOP("Feito por")).Add(DBText12, "DBText12", {DS_NFe, "USUARIO"});
        // Group returns its own row builder, so what is added to cancelamento lands inside the box
        // while nfe goes on with the page. The protocol shown there is null until the note has a
        // cancellation protocol.
        FormRows cancelamento = nfe.Group(GroupBoxCancelamento, "GroupBoxCancelamento", QT_TR_NOOP("Cancelamento"));
        cancelamento.Row(QT_TR_NOOP("Protocolo"), "Label_DBText13")
            .Add(DBText13, "DBText13", {DS_NFe, "PROTOCOLO_CANCELAMENTO_DATA"});
        nfe.End();
    }
    {
        // Shows a received document from Q_NotasDestinadas, so the party here is the issuer, not
        // the recipient.
        FormRows dfe(kit, TabSheetDFe);
        dfe.Row(lblImpressao, QT_TR_NOOP("DANFE"), "lblImpressao");
        dfe.Row(QT_TR_NOOP("Emitente")).Add(DBText14, "DBText14", {DS_NotasDestinadas, "RAZAO_SOCIAL_EMITENTE"});
        dfe.Row(QT_TR_NOOP("Documento")).Add(DBText15, "DBText15", {DS_NotasDestinadas, "NUMERO_DOCUMENTO"}, 120);
        dfe.Row(QT_TR_NOOP("Data Emissão")).Add(DBText16, "DBText16", {DS_NotasDestinadas, "DATA_EMISSAO"}, 120);
        dfe.Row(QT_TR_NOOP("Valor")).Add(DBText17, "DBText17", {DS_NotasDestinadas, "VALOR_TOTAL"}, 120);
        dfe.Row(QT_TR_NOOP("Chave de Acesso")).Add(DBText18, "DBText18", {DS_NotasDestinadas, "CHAVE_ACESSO"});
        dfe.End();
    }

    // The check values 1 and 0 are the ones the queries produce for SEL. Immediate posting puts
    // the tick into the row at the click, so an operation started straight afterwards finds it
    // without the user having to leave the cell first.
    auto selecao = [&](TcxGridTableView *view, const QString &prefixo) {
        auto *sel = kit.Column(view, prefixo + "SEL", "SEL", QT_TR_NOOP("Sel"), 32);
        sel->SetCheckBox("1", "0");
        sel->SetImmediatePost(true);
    };
    // The prefix is the view's name, and with the field name it makes an object name that stays
    // distinct between grids: cxGridDBTRomaneio and SERIE give cxGridDBTRomaneioSERIE. The columns
    // are read-only, which leaves the tick as the one thing to edit in these grids.
    auto nfeColunas = [&](TcxGridTableView *view, const QString &p) {
        kit.Column(view, p + "ID_NOTA_FISCAL", "ID_NOTA_FISCAL", QT_TR_NOOP("ID"), 60)->SetReadOnly(true);
        kit.Column(view, p + "NUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", QT_TR_NOOP("Documento"), 80)->SetReadOnly(true);
        kit.Column(view, p + "SERIE", "SERIE", QT_TR_NOOP("Série"), 45)->SetReadOnly(true);
    };
    // The closing columns for the purchase-order and load lists. It is called last, after each
    // list's own columns, because columns appear in the order they are created. Both queries must
    // supply all of these fields.
    auto fim = [&](TcxGridTableView *view, const QString &p) {
        kit.Column(view, p + "RAZAO_SOCIAL", "RAZAO_SOCIAL", QT_TR_NOOP("Razão Social"), 220)->SetReadOnly(true);
        kit.Column(view, p + "VALOR_TOTAL", "VALOR_TOTAL", QT_TR_NOOP("Valor"), 90)->SetReadOnly(true);
        kit.Column(view, p + "DESCRICAO_SITUACAO", "DESCRICAO_SITUACAO", QT_TR_NOOP("Situação"), 130)->SetReadOnly(true);
        kit.Column(view, p + "DESCRICAO_FORMA_EMISSAO", "DESCRICAO_FORMA_EMISSAO", QT_TR_NOOP("Modo"), 70)
            ->SetReadOnly(true);
        kit.Column(view, p + "CHAVE_ACESSO", "CHAVE_ACESSO", QT_TR_NOOP("Chave de Acesso"), 300)->SetReadOnly(true);
    };

    // Grid returns the container and sets the view through its third argument, so the view pointer
    // may be used for columns only after this call.
    cxGridOrdemCompra = kit.Grid(TabSheetOrdemCompra, "cxGridOrdemCompra", cxGridDBTOrdemCompra,
                                 "cxGridDBTOrdemCompra", DS_OrdemCompra);
    selecao(cxGridDBTOrdemCompra, "cxGridDBTOrdemCompra");
    kit.Column(cxGridDBTOrdemCompra, "cxGridDBTOrdemCompraTIPO", "TIPO", QT_TR_NOOP("Tipo"), 40)->SetReadOnly(true);
    nfeColunas(cxGridDBTOrdemCompra, "cxGridDBTOrdemCompra");
    kit.Column(cxGridDBTOrdemCompra, "cxGridDBTOrdemCompraMODELO", "MODELO", QT_TR_NOOP("Modelo"), 55)
        ->SetReadOnly(true);
    kit.Column(cxGridDBTOrdemCompra, "cxGridDBTOrdemCompraDATA_EMISSAO", "DATA_EMISSAO", QT_TR_NOOP("Emissão"), 80)
        ->SetReadOnly(true);
    fim(cxGridDBTOrdemCompra, "cxGridDBTOrdemCompra");
    FormRows(kit, TabSheetOrdemCompra).Row().Widget(cxGridOrdemCompra).Grow();

    cxGridRomaneio = kit.Grid(TabSheetRomaneio, "cxGridRomaneio", cxGridDBTRomaneio, "cxGridDBTRomaneio", DS_Romaneio);
    selecao(cxGridDBTRomaneio, "cxGridDBTRomaneio");
    nfeColunas(cxGridDBTRomaneio, "cxGridDBTRomaneio");
    kit.Column(cxGridDBTRomaneio, "cxGridDBTRomaneioSEQUENCIAL_ROMANEIO", "SEQUENCIAL_ROMANEIO", QT_TR_NOOP("Romaneio"), 70)
        ->SetReadOnly(true);
    kit.Column(cxGridDBTRomaneio, "cxGridDBTRomaneioNUMERO_PEDIDO", "NUMERO_PEDIDO", QT_TR_NOOP("Pedido"), 70)
        ->SetReadOnly(true);
    kit.Column(cxGridDBTRomaneio, "cxGridDBTRomaneioREENTREGA", "REENTREGA", QT_TR_NOOP("Reentrega"), 70)
        ->SetReadOnly(true);
    kit.Column(cxGridDBTRomaneio, "cxGridDBTRomaneioDUPLICATA", "DUPLICATA", QT_TR_NOOP("Duplicata"), 70)
        ->SetReadOnly(true);
    kit.Column(cxGridDBTRomaneio, "cxGridDBTRomaneioTRANSPORTADORA", "TRANSPORTADORA", QT_TR_NOOP("Transportadora"), 160)
        ->SetReadOnly(true);
    kit.Column(cxGridDBTRomaneio, "cxGridDBTRomaneioPESO_BRUTO", "PESO_BRUTO", QT_TR_NOOP("Peso Bruto"), 90)
        ->SetReadOnly(true);
    fim(cxGridDBTRomaneio, "cxGridDBTRomaneio");
    FormRows(kit, TabSheetRomaneio).Row().Widget(cxGridRomaneio).Grow();

    // Serves the trip and the CT-e tab alike, since both queries begin with the same column list.
    // Unlike nfeColunas it adds the tick column itself, so the callers must not call selecao as
    // well.
    auto cteColunas = [&](TcxGridTableView *view, const QString &p) {
        selecao(view, p);
        kit.Column(view, p + "ID_CTE", "ID_CTE", QT_TR_NOOP("ID"), 60)->SetReadOnly(true);
        kit.Column(view, p + "NUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", QT_TR_NOOP("Documento"), 80)->SetReadOnly(true);
        kit.Column(view, p + "SERIE", "SERIE", QT_TR_NOOP("Série"), 45)->SetReadOnly(true);
        kit.Column(view, p + "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", QT_TR_NOOP("Valor"), 90)
            ->SetReadOnly(true);
        kit.Column(view, p + "DESCRICAO_SITUACAO", "DESCRICAO_SITUACAO", QT_TR_NOOP("Situação"), 130)->SetReadOnly(true);
    };
    cxGridViagem = kit.Grid(TabSheetViagem, "cxGridViagem", cxGridDBTViagem, "cxGridDBTViagem", DS_Viagem);
    cteColunas(cxGridDBTViagem, "cxGridDBTViagem");
    FormRows(kit, TabSheetViagem).Row().Widget(cxGridViagem).Grow();
    cxGridCTe = kit.Grid(TabSheetCTe, "cxGridCTe", cxGridDBTCTeAvulso, "cxGridDBTCTeAvulso", DS_Cte);
    cteColunas(cxGridDBTCTeAvulso, "cxGridDBTCTeAvulso");
    FormRows(kit, TabSheetCTe).Row().Widget(cxGridCTe).Grow();

    cxGridNFSe = kit.Grid(TabSheetNFSe, "cxGridNFSe", cxGridNFSeDBTb, "cxGridNFSeDBTb", DS_NFSe);
    {
        // Written out instead of calling selecao, because this column's object name ends in Sel
        // and selecao would name it with SEL.
        auto *sel = kit.Column(cxGridNFSeDBTb, "cxGridNFSeDBTbSel", "SEL", QT_TR_NOOP("Sel"), 32);
        sel->SetCheckBox("1", "0");
        sel->SetImmediatePost(true);
    }
    {
        // One grid column per entry. The object name is spelled out because its mixed case cannot
        // be derived from the field name.
        struct Coluna {
            const char *campo, *nome, *titulo;
            int largura;
        };
        // The order of the entries is the order on screen. Each field must be a column or alias of
        // Q_NFSe; SITUACAO_NOTA and MODO are the readable texts, while the raw codes stay in the
        // row without a column.
        const Coluna colunas[] = {
            {"MODELO", "cxGridNFSeDBTbModelo", QT_TR_NOOP("Modelo"), 50},
            {"ESPECIE", "cxGridNFSeDBTbEspecie", QT_TR_NOOP("Espécie"), 55},
            {"SERIE", "cxGridNFSeDBTbSerie", QT_TR_NOOP("Série"), 45},
            {"NUMERO_DOCUMENTO", "cxGridNFSeDBTbNumero_Documento", QT_TR_NOOP("Documento"), 80},
            {"SITUACAO_NOTA", "cxGridNFSeDBTbSituacao_nota", QT_TR_NOOP("Situação"), 110},
            {"MODO", "cxGridNFSeDBTbModo", QT_TR_NOOP("Modo"), 70},
            {"CATEGORIA", "cxGridNFSeDBTbCategoria", QT_TR_NOOP("Categoria"), 140},
            {"CODIGO_ENTIDADE_DEST", "cxGridNFSeDBTbCodigo_entidade_dest", QT_TR_NOOP("Código"), 60},
            {"NOME_DEST", "cxGridNFSeDBTbNome_dest", QT_TR_NOOP("Destinatário"), 200},
            {"DATA_EMISSAO", "cxGridNFSeDBTbData_emissao", QT_TR_NOOP("Emissão"), 80},
            {"DATA_SAIDA_ENTRADA", "cxGridNFSeDBTbData_Saida_Entrada", QT_TR_NOOP("Saída"), 80},
            {"VALOR_TOTAL", "cxGridNFSeDBTbValor_total", QT_TR_NOOP("Valor"), 90},
            {"CRIACAO", "cxGridNFSeDBTbCriacao", QT_TR_NOOP("Criação"), 170},
        };
        for (const Coluna &c : colunas)
            kit.Column(cxGridNFSeDBTb, c.nome, c.campo, c.titulo, c.largura)->SetReadOnly(true);
    }
    FormRows(kit, TabSheetNFSe).Row().Widget(cxGridNFSe).Grow();

    cxGridMDFe = kit.Grid(TabSheetMDFe, "cxGridMDFe", cxGridDBTMDFe, "cxGridDBTMDFe", DS_MDFe);
    selecao(cxGridDBTMDFe, "cxGridDBTMDFe");
    {
        // No object name here, unlike the service-note table: it is built from the view name and
        // the field, so NUMERO_MDFE becomes cxGridDBTMDFeNUMERO_MDFE.
        struct ColunaMDFe {
            const char *campo;
            const char *titulo;
            int largura;
        };
        // Some of these fields come from M.* and others, such as MODO, EMITENTE and
        // TOTAL_QUANTIDADE_DOC, are aliases in the shared MDF-e list. The query returns four
        // plates, and only that of vehicle 1 gets a column.
        const ColunaMDFe colunas[] = {
            {"MODELO_CODIGO_DOCUMENTO", QT_TR_NOOP("Mod"), 40},
            {"ESPECIE", QT_TR_NOOP("Esp"), 40},
            {"SERIE", QT_TR_NOOP("Série"), 45},
            {"NUMERO_MDFE", QT_TR_NOOP("Documento"), 80},
            {"DESCRICAO_SITUACAO", QT_TR_NOOP("Situação"), 100},
            {"MODO", QT_TR_NOOP("Modo"), 90},
            {"DESCRICAO_TIPO_EMITENTE", QT_TR_NOOP("Tipo MDFe"), 200},
            {"EMITENTE", QT_TR_NOOP("Emitente"), 200},
            {"VEICULO1_PLACA", QT_TR_NOOP("Placa"), 75},
            {"DATA_EMISSAO", QT_TR_NOOP("Emissão"), 120},
            {"TOTAL_VALOR_MERCADORIA_TRANSP", QT_TR_NOOP("Valor Carga"), 95},
            {"USUARIO_CRIACAO", QT_TR_NOOP("Usuário Criação"), 110},
            {"TOTAL_QUANTIDADE_DOC", QT_TR_NOOP("Qtd Doc."), 65},
            {"USUARIO_CANCELAMENTO", QT_TR_NOOP("Usuário Cancelamento"), 140},
            {"DATA_CANCELAMENTO", QT_TR_NOOP("Data Cancelamento"), 125},
            {"CHAVE_ACESSO", QT_TR_NOOP("Chave Acesso"), 300},
            {"ID_MDFE", QT_TR_NOOP("ID"), 60},
            {"ID_ENTIDADE_EMITENTE", QT_TR_NOOP("ID Emitente"), 60},
        };
        for (const ColunaMDFe &c : colunas)
            kit.Column(cxGridDBTMDFe, QStringLiteral("cxGridDBTMDFe") + QLatin1String(c.campo), c.campo, c.titulo,
                       c.largura)
                ->SetReadOnly(true);
        // The ids stay as columns of the view but out of sight, so they can still be reached
        // through it. Both must be in the table above, since the column is looked up by field name
        // and used at once.
        cxGridDBTMDFe->ColumnByFieldName("ID_MDFE")->SetVisible(false);
        cxGridDBTMDFe->ColumnByFieldName("ID_ENTIDADE_EMITENTE")->SetVisible(false);
    }
    FormRows(kit, TabSheetMDFe).Row().Widget(cxGridMDFe).Grow();
    // The tabs are the only piece of the main layout with a stretch, so they take the height left
    // over when the window grows.
    raiz->addWidget(PageControl1, 1);

    // Selection buttons.
    Panel4 = painel(this, "Panel4");
    auto *p4 = new QHBoxLayout(Panel4);
    p4->setContentsMargins(4, 0, 4, 0);
    b_InverterSelecao = kit.TextButton(Panel4, "b_InverterSelecao", QT_TR_NOOP("Inverter Seleção"), 120);
    b_DesmarcarTodos = kit.TextButton(Panel4, "b_DesmarcarTodos", QT_TR_NOOP("Desmarcar Todos"), 120);
    b_SelecionarTodos = kit.TextButton(Panel4, "b_SelecionarTodos", QT_TR_NOOP("Selecionar Todos"), 120);
    btnExportarExcel = kit.TextButton(Panel4, "btnExportarExcel", QT_TR_NOOP("Exportar Excel"), 110);
    // The casts give all entries the same type, which the braced list needs for its element type
    // to be deduced.
    for (QWidget *b : {static_cast<QWidget *>(b_InverterSelecao), static_cast<QWidget *>(b_DesmarcarTodos),
                       static_cast<QWidget *>(b_SelecionarTodos)})
        p4->addWidget(b);
    // Pushes the Excel button to the right edge, away from the selection buttons.
    p4->addStretch(1);
    p4->addWidget(btnExportarExcel);
    raiz->addWidget(Panel4);

    // Communication failure panel (replaces the progress area).
    pnlStatusComunicacaoManager = painel(this, "pnlStatusComunicacaoManager");
    auto *com = new QVBoxLayout(pnlStatusComunicacaoManager);
    memoStatusComunicacao = kit.Make<TMemo>(pnlStatusComunicacaoManager, "memoStatusComunicacao");
    memoStatusComunicacao->setReadOnly(true);
    com->addWidget(memoStatusComunicacao);
    // Hidden from the start, so it takes up no room in the layout until it is shown.
    pnlStatusComunicacaoManager->setVisible(false);
    raiz->addWidget(pnlStatusComunicacaoManager);

    // Operations.
    Panel1 = painel(this, "Panel1");
    auto *p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(4, 0, 4, 0);
    auto *operacoes = new QWidget(Panel1);
    operacoes->setObjectName("pnlOperacoes");
    // Row 0 holds the title, rows 1 to 4 the operations in four columns, row 5 the extras title,
    // and rows 6 and 7 the extra buttons. The positions below are fixed numbers, so a new row in
    // between means renumbering what follows.
    auto *grade = new QGridLayout(operacoes);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(2);
    lblOperacoes = rotulo(kit, operacoes, "lblOperacoes", QT_TR_NOOP("Operações"));
    grade->addWidget(lblOperacoes, 0, 0, 1, 4);
    // membro is a reference to the window's own pointer, so the loop below fills in the member
    // itself and not a copy. The pointer need not be set when the table is built, because it is
    // only bound there and not read.
    struct Botao {
        orvik::SpeedButton *&membro;
        const char *nome;
        const char *caption;
    };
    // The position in this table decides the cell in the grid. The fifteen entries leave the last
    // cell of row 4 free, and the insurance buttons are placed in it by hand. A sixteenth entry
    // would land on top of them, and a seventeenth on the extras title.
    const Botao botoes[] = {
        {btnEnvia, "btnEnvia", QT_TR_NOOP("Envia")},
        {btnResolve, "btnResolve", QT_TR_NOOP("Resolve")},
        {btnCancela, "btnCancela", QT_TR_NOOP("Cancela")},
        {btnImprime, "btnImprime", QT_TR_NOOP("Imprime")},
        {btnPreview, "btnPreview", QT_TR_NOOP("Preview")},
        {btnReenviaEmail, "btnReenviaEmail", QT_TR_NOOP("Reenvia Email")},
        {btnExporta, "btnExporta", QT_TR_NOOP("Exporta XML")},
        {btnInutiliza, "btnInutiliza", QT_TR_NOOP("Inutiliza")},
        {btnDocumentos, "btnDocumentos", QT_TR_NOOP("Documentos")},
        {btnCertificados, "btnCertificados", QT_TR_NOOP("Certificados")},
        {btnComprovantes, "btnComprovantes", QT_TR_NOOP("Comprovantes")},
        {btnEncerra, "btnEncerra", QT_TR_NOOP("Encerra")},
        {btnMonitoramento, "btnMonitoramento", QT_TR_NOOP("Monitoramento")},
        {btnTermoCompromisso, "btnTermoCompromisso", QT_TR_NOOP("Termo Compromisso")},
        {btnInserirCondutor, "btnInserirCondutor", QT_TR_NOOP("Inserir Condutor")},
    };
    int i = 0;
    for (const Botao &b : botoes) {
        b.membro = kit.TextButton(operacoes, b.nome, b.caption, 124);
        // Four buttons to a row, beginning below the title: btnExporta has i = 6, so it goes to
        // row 1 + 6 / 4 = 2 and column 6 % 4 = 2. The last button, with i = 14, gets row 4, column
        // 2.
        grade->addWidget(b.membro, 1 + i / 4, i % 4);
        ++i;
    }
    lblExtras = rotulo(kit, operacoes, "lblExtras", QT_TR_NOOP("Extras"));
    grade->addWidget(lblExtras, 5, 0, 1, 2);
    // The tabs have separate observation buttons with the same caption, each in its own cell. This
    // one and the load's are left visible here, while those for the trip and the MDF-e start
    // hidden.
    btnObservacoesCompraGado =
        kit.TextButton(operacoes, "btnObservacoesCompraGado", QT_TR_NOOP("Observações"), 108);
    btnObservacoesRomaneio = kit.TextButton(operacoes, "btnObservacoesRomaneio", QT_TR_NOOP("Observações"), 108);
    grade->addWidget(btnObservacoesCompraGado, 6, 0);
    grade->addWidget(btnObservacoesRomaneio, 6, 1);
    btnObservacoesViagem = kit.TextButton(operacoes, "btnObservacoesViagem", QT_TR_NOOP("Observações"), 108);
    btnDesfazerFaturamentoCTe =
        kit.TextButton(operacoes, "btnDesfazerFaturamentoCTe", QT_TR_NOOP("Desfazer Manifestação"), 150);
    grade->addWidget(btnObservacoesViagem, 6, 2);
    grade->addWidget(btnDesfazerFaturamentoCTe, 6, 3);
    btnObservacoesViagem->setVisible(false);
    btnDesfazerFaturamentoCTe->setVisible(false);
    btnDesfazer = kit.TextButton(operacoes, "btnDesfazer", QT_TR_NOOP("Desfazer Faturamento"), 150);
    // Spans columns 0 and 1 of row 7, so the MDF-e observation button next to it has to start at
    // column 2.
    grade->addWidget(btnDesfazer, 7, 0, 1, 2);
    btnDesfazer->setVisible(false);
    btnObservacaoMDFe = kit.TextButton(operacoes, "btnObservacaoMDFe", QT_TR_NOOP("Observações"), 108);
    grade->addWidget(btnObservacaoMDFe, 7, 2);
    btnObservacaoMDFe->setVisible(false);
    // The loop creates its buttons without hiding any, so this one is hidden afterwards; before
    // the loop its pointer would not be set.
    btnInserirCondutor->setVisible(false);
    // One endorsement button per CT-e tab, shown with its tab only.
    btnAverbarSeguro = kit.TextButton(operacoes, "btnAverbarSeguro", QT_TR_NOOP("Averbar Seguro"), 124);
    btnAverbarSeguroManual = kit.TextButton(operacoes, "btnAverbarSeguroManual", QT_TR_NOOP("Averbar Seguro"), 124);
    // Both buttons share the cell left free by the table above. The grid allows this but would
    // draw them over each other, so the code that shows one must hide the other.
    grade->addWidget(btnAverbarSeguro, 4, 3);
    grade->addWidget(btnAverbarSeguroManual, 4, 3);
    btnAverbarSeguro->setVisible(false);
    btnAverbarSeguroManual->setVisible(false);
    p1->addWidget(operacoes);

    auto *progresso = new QGroupBox(Panel1);
    GroupProgresso = progresso;
    GroupProgresso->setObjectName("GroupProgresso");
    kit.Caption(GroupProgresso, QT_TR_NOOP("Progresso"));
    auto *gp = new QVBoxLayout(GroupProgresso);
    // The operations' messages go to this log. The EPEC opener also hands it to its dialog, so the
    // log must outlive that dialog, which it does as a child of this window.
    RichProgresso = kit.Make<TRichLog>(GroupProgresso, "RichProgresso");
    gp->addWidget(RichProgresso);
    // With a stretch of 1 the log takes the width left between the buttons and the settings box,
    // whose width is fixed.
    p1->addWidget(GroupProgresso, 1);

    GroupGerenciador = new QGroupBox(Panel1);
    GroupGerenciador->setObjectName("GroupGerenciador");
    kit.Caption(GroupGerenciador, QT_TR_NOOP("Gerenciador e-Doc"));
    {
        FormRows g(kit, GroupGerenciador);
        QLabel *ambiente = nullptr;
        g.Row(ambiente, QT_TR_NOOP("Ambiente"), "Label_lblAmbiente").Add(lblAmbiente, "lblAmbiente");
        g.Row(QT_TR_NOOP("Contingência"), "Label_lblScan").Add(lblScan, "lblScan");
        g.Row(QT_TR_NOOP("Sefaz"), "Label_lblSefaz").Add(lblSefaz, "lblSefaz");
        g.Row(QT_TR_NOOP("Modo")).Add(comboModo, "comboModo").Add(btnAtualizaStatus, "btnAtualizaStatus", 70);
        kit.Caption(btnAtualizaStatus, QT_TR_NOOP("Atualiza"));
        // The position is as much a value as the text: 0 is Normal, 1 FS-DA, 2 SCAN and 3 EPEC.
        // Code that reads the index depends on this order, so a further mode belongs at the end.
        comboModo->SetItems({"Normal", "FS-DA", "SCAN", "EPEC"});
        comboModo->SetItemIndex(0);
        FormRows motivo = g.Group(GroupMotivoContingencia, "GroupMotivoContingencia", QT_TR_NOOP("Motivo Contingência"));
        motivo.Line(comboMotivoContingencia, "comboMotivoContingencia");
        // Matches the Normal mode selected just above, where no reason for contingency is needed.
        // The box has to be shown when another mode is chosen.
        GroupMotivoContingencia->setVisible(false);
        g.Line(chkUtilizarGerenciador, "chkUtilizarGerenciador").Text(QT_TR_NOOP("Utilizar Gerenciador eDoc"));
        g.Row(QT_TR_NOOP("Impressora")).Add(comboImpressora, "comboImpressora");
        g.End();
    }
    GroupGerenciador->setFixedWidth(270);
    p1->addWidget(GroupGerenciador);
    raiz->addWidget(Panel1);

    // Pre-printed notes.
    Pnl_Impressao = painel(this, "Pnl_Impressao");
    auto *pi = new QHBoxLayout(Pnl_Impressao);
    // Creates one titled box, stores it in the member passed by reference and adds it to the row.
    // The layout installs itself in the box, which is why reading it back with a cast to
    // QHBoxLayout is sound.
    const auto grupoImpressao = [&](QGroupBox *&grupo, const char *nome, const char *caption) {
        grupo = new QGroupBox(Pnl_Impressao);
        grupo->setObjectName(QString::fromLatin1(nome));
        kit.Caption(grupo, caption);
        new QHBoxLayout(grupo);
        pi->addWidget(grupo);
        return static_cast<QHBoxLayout *>(grupo->layout());
    };
    // Has to be a statement of its own ahead of the button, since the button takes the member set
    // by this call as its parent.
    QHBoxLayout *gi = grupoImpressao(GroupOperacoesImpressao, "GroupOperacoesImpressao", QT_TR_NOOP("Operações"));
    btnImprimeFormulario = kit.TextButton(GroupOperacoesImpressao, "btnImprimeFormulario", QT_TR_NOOP("Imprime"), 108);
    gi->addWidget(btnImprimeFormulario);
    // gi now points to the next box. Buttons meant for the previous one must be added before this
    // line.
    gi = grupoImpressao(GroupCancelamentoImpressao, "GroupCancelamentoImpressao", QT_TR_NOOP("Cancelamento"));
    BtnCancelaIntegral = kit.TextButton(GroupCancelamentoImpressao, "BtnCancelaIntegral", QT_TR_NOOP("Integral"), 108);
    BtnCancelaFormulario =
        kit.TextButton(GroupCancelamentoImpressao, "BtnCancelaFormulario", QT_TR_NOOP("Formulário"), 108);
    gi->addWidget(BtnCancelaIntegral);
    gi->addWidget(BtnCancelaFormulario);
    gi = grupoImpressao(GroupExtrasImpressao, "GroupExtrasImpressao", QT_TR_NOOP("Extras"));
    btnComprovanteFormulario =
        kit.TextButton(GroupExtrasImpressao, "btnComprovanteFormulario", QT_TR_NOOP("Comprovante"), 108);
    btnDocumentosFormulario = kit.TextButton(GroupExtrasImpressao, "btnDocumentosFormulario", QT_TR_NOOP("Documentos"), 108);
    gi->addWidget(btnComprovanteFormulario);
    gi->addWidget(btnDocumentosFormulario);
    pi->addStretch(1);
    // Starts hidden. These buttons serve notes printed on paper forms, and the panel is shown only
    // when such notes are being handled.
    Pnl_Impressao->setVisible(false);
    raiz->addWidget(Pnl_Impressao);

    TimerAtualizaStatus = new QTimer(this);
    TimerAtualizaStatus->setObjectName("TimerAtualizaStatus");
    // In milliseconds: 180000 is three minutes. Setting the interval does not start the timer, so
    // no tick arrives until start is called.
    TimerAtualizaStatus->setInterval(180000);
    TimerStandBy = new QTimer(this);
    TimerStandBy->setObjectName("TimerStandBy");
    // One minute, likewise not started here.
    TimerStandBy->setInterval(60000);

    ppChaveAcesso = new QMenu(this);
    ppChaveAcesso->setObjectName("ppChaveAcesso");
    CopiarChaveAcesso1 = new MenuItem(ppChaveAcesso, "CopiarChaveAcesso1");
    kit.Caption(CopiarChaveAcesso1, QT_TR_NOOP("Copiar Chave Acesso"));
    // Being a child of the menu does not list the entry in it; addAction does. The menu itself is
    // not attached to any control at this point.
    ppChaveAcesso->addAction(CopiarChaveAcesso1);

    // Only the size at opening, since the layout adapts the pieces when the window is resized.
    resize(997, 607);
}
