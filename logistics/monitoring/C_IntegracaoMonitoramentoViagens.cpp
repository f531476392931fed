/*
 * Builds the trip-monitoring dialog in one constructor: first the SQL queries, then the load
 * panel, the progress memo and the button row. Most of the queries read one load chosen by
 * :SEQUENCIAL_ROMANEIO; no parameter gets a value here, so the code that opens a query must set
 * them first. Q_Romaneio is created with DS_Romaneio, the source the panel's fields are bound to,
 * so it has to come before the panel.
 */
#include "logistics/monitoring/C_IntegracaoMonitoramentoViagens.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QTextEdit>

namespace {

// The load's monitoring state as a number: digits 0-3 of the REST providers;
// the letters of the SOAP send and null read as 0.
const char *const kStatus = "CASE WHEN R.STATUS_MONITORAMENTO ~ '^[0-9]$' "
                            "THEN CAST(R.STATUS_MONITORAMENTO AS INTEGER) ELSE 0 END";

// The delivery places of the load's orders (client of the shipment, else the
// buyer; the order's delivery place, else the client's address), with the
// street (RUA) and number (NUM) apart and the loading order (ORDEM).
QString lugares()
{
    // One test, whether the order has a row in LOCAL_ENTREGA, picks the source of the whole
    // address, so street, number and city never mix two places. LPAD makes the text order numeric:
    // '2' and '10' become ...02 and ...10, where plain text would put '10' first. A null order
    // becomes twenty zeros and sorts first. DISTINCT merges orders with the same place and ORDEM,
    // but one client with two loading orders stays two rows. MIN holds the city lookup to one
    // value, null when no city matches.
    return QStringLiteral(
        "SELECT DISTINCT C.CODIGO_CLIENTE, LPAD(NVL(P.ORDEM_CARREGAMENTO, '0'), 20, '0') ORDEM,\n"
        "  SUBSTR(TRANSLATE(NVL(C.NOME_FANTAZIA, C.RAZAO_SOCIAL), 'ÇÃÕ', 'CAO'), 1, 30) NOME_FANTASIA,\n"
        "  NVL(TRIM(TRANSLATE(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO ELSE L.ENDERECO END,\n"
        "    'ÇÃÕ', 'CAO')), '') RUA,\n"
        "  NVL(TRIM(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.NUMERO ELSE L.NUMERO END), '') NUM,\n"
        "  SUBSTR(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE ELSE L.CIDADE END, 1, 30) MUNICIPIO,\n"
        "  SUBSTR(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE L.BAIRRO END, 1, 30) BAIRRO,\n"
        "  CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.UF ELSE L.UF END ESTADO,\n"
        "  ORVIK.SO_NUMERO(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CEP ELSE L.CEP END) CEP,\n"
        "  SUBSTR(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE L.LATITUDE END, 1, 10) LATITUDE,\n"
        "  SUBSTR(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE L.LONGITUDE END, 1, 10) LONGITUDE,\n"
        "  SUBSTR(REPLACE(REPLACE(REPLACE(C.CGC, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ,\n"
        "  (SELECT MIN(CI.CODIGO_MUNICIPIO_IBGE) FROM ORVIK_FIN.CIDADE CI\n"
        "    WHERE CI.UF = CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.UF ELSE L.UF END\n"
        "      AND UPPER(CI.DESCRICAO) = UPPER(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE\n"
        "                                           ELSE L.CIDADE END)) CODIGO_MUNICIPIO_IBGE\n"
        "FROM ORVIK_VEN.ROMANEIO R\n"
        "JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
        "JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)\n"
        "LEFT JOIN ORVIK_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
        "WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

} // namespace

TCF_IntegracaoMonitoramentoViagens::TCF_IntegracaoMonitoramentoViagens(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("F_IntegracaoMonitoramentoViagens"));
    resize(720, 480);
    orvik::FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Integração Monitoramento de Viagens"));

    Q_Parametros = kit.NewQuery(
        "Q_Parametros",
        "SELECT P.LAYOUT_INTEGRACAO, P.ID_API_CARGA_PATHFIND, P.ID_API_CARGA_TRAFEGUS, P.CODIGO_PGR_PADRAO,\n"
        "  P.ID_API_RAVEX, P.ID_EMPRESA_RAVEX, P.ID_EMBARCADOR_RAVEX\n"
        "FROM ORVIK_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // Shared tail of the next two queries: with the same two parameters both pick the same
    // endpoint. It starts at FROM without a leading break, so the SELECT list put before it has to
    // end with its own newline.
    const QString integracao =
        "FROM ORVIK_MAT.INTEGRACAO_RECURSO R\n"
        "JOIN ORVIK_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API\n"
        "WHERE UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO) AND A.ID_INTEGRACAO_API = :ID_INTEGRACAO_API";
    // RECURSO joins URL and STORED_PROCEDURE with nothing between them, so a separating slash has
    // to be stored in one of the two. The quotes round dataInicial keep its mixed case; an
    // unquoted alias would be folded to a single case.
    Q_ParametrosIntegracao = kit.NewQuery(
        "Q_ParametrosIntegracao",
        "SELECT A.ID_INTEGRACAO_API, A.NOME INTEGRACAO, TRIM(A.DOMINIO) OPERADOR, TRIM(A.USUARIO) USUARIO,\n"
        "  TRIM(A.SENHA) SENHA, TRIM(A.TOKEN) TOKEN, UPPER(R.NOME_RECURSO) NOME_RECURSO,\n"
        "  CONCAT(A.URL, R.STORED_PROCEDURE) RECURSO, R.ID_INTEGRACAO_RECURSO,\n"
        "  TO_CHAR(R.PONTEIRO_INTEGRACAO, 'DD/MM/YYYY HH24:MI:SS') \"dataInicial\"\n" + integracao);
    // The token is good while the current time has not passed its validity.
    Q_ValidaToken = kit.NewQuery(
        "Q_ValidaToken",
        "SELECT A.NOME INTEGRACAO, UPPER(R.NOME_RECURSO) NOME_RECURSO, TRIM(A.TOKEN) TOKEN,\n"
        "  R.PONTEIRO_INTEGRACAO PONTEIRO, TO_CHAR(A.VALIDADE_TOKEN, 'DD/MM/YYYY HH24:MI:SS') VALIDADE_TOKEN,\n"
        "  CASE WHEN LOCALTIMESTAMP(0) <= A.VALIDADE_TOKEN THEN 1 ELSE 0 END TOKEN_VALIDO, R.FREQUENCIA\n" +
            integracao);

    // Returns one row per order, with the load's columns repeated on each. The joins to PEDIDO and
    // EQUIPAMENTO are inner, so a load without orders or without a known vehicle gives no rows,
    // while a missing driver only leaves nulls. A null trip or route id reads as '0'. TIPO_RODADO
    // is recoded, for example '03' to '2', and a code outside the list becomes null. Order 1234
    // comes out as 000000000001234.
    Q_Romaneio = kit.NewQuery(
        "Q_Romaneio",
        QStringLiteral(
            "SELECT NVL(R.ID_VIAGEM_TRAFEGUS, '0') ID_VIAGEM_TRAFEGUS,\n"
            "  NVL(P.ROTA_MONITORAMENTO_ID, '0') ROTA_MONITORAMENTO_ID,\n"
            "  LPAD(CAST(P.SEQUENCIAL_PEDIDO AS VARCHAR), 15, '0') SEQUENCIAL_PEDIDO,\n"
            "  %1 STATUS_MONITORAMENTO, R.SEQUENCIAL_ROMANEIO,\n"
            "  CASE WHEN P.ROTA_MONITORAMENTO_ID IS NULL THEN 1 ELSE 0 END ROTA_MONITORAMENTO_PENDENTE,\n"
            "  R.CODIGO_VEICULO, R.CODIGO_MOTORISTA, REPLACE(R.PLACA_VEICULO, ' ', '') PLACA_VEICULO,\n"
            "  CASE E.TIPO_RODADO WHEN '00' THEN '1' WHEN '03' THEN '2' WHEN '01' THEN '3' WHEN '04' THEN '5'\n"
            "    WHEN '05' THEN '6' WHEN '02' THEN '7' END TIPO_RODADO,\n"
            "  EM.CPF_CNPJ CPF_CNPJ_MOTORISTA, F.NOME, F.ID_ENTIDADE ID_ENTIDADE_MOTORISTA, F.ID_MOTORISTA_TRAFEGUS,\n"
            "  R.POLYLINE_ROTEIRIZADOR\n"
            "FROM ORVIK_VEN.ROMANEIO R\n"
            "JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
            "JOIN ORVIK_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
            "LEFT JOIN ORVIK_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
            "LEFT JOIN ORVIK_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = F.ID_ENTIDADE\n"
            "WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
            "ORDER BY P.SEQUENCIAL_PEDIDO")
            .arg(QLatin1String(kStatus)),
        &DS_Romaneio);
    // Reads the state with the same expression as Q_Romaneio, so the two agree on its meaning. The
    // pattern takes exactly one digit: '3' gives 3, while 'E', '12' and null give 0, so a 0 does
    // not tell these cases apart.
    Q_ValidaStatusRomaneio = kit.NewQuery(
        "Q_ValidaStatusRomaneio",
        QStringLiteral("SELECT %1 STATUS_MONITORAMENTO FROM ORVIK_VEN.ROMANEIO R\n"
                       "WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO")
            .arg(QLatin1String(kStatus)));
    // Lists the orders still without a route id. An empty result means that each order has one, or
    // that the load has no orders.
    Q_ValidaRotaIdRomaneio = kit.NewQuery(
        "Q_ValidaRotaIdRomaneio",
        "SELECT P.ROTA_MONITORAMENTO_ID, P.SEQUENCIAL_PEDIDO FROM ORVIK_VEN.PEDIDO P\n"
        "WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.ROTA_MONITORAMENTO_ID IS NULL\n"
        "ORDER BY P.SEQUENCIAL_PEDIDO");
    Q_ValidaRotaMonitoramentoPOI = kit.NewQuery(
        "Q_ValidaRotaMonitoramentoPOI",
        "SELECT DISTINCT P.ROTA_MONITORAMENTO_POI, P.ROTA_MONITORAMENTO_ID FROM ORVIK_VEN.PEDIDO P\n"
        "WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.ROTA_MONITORAMENTO_POI IS NOT NULL\n"
        "ORDER BY P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI");
    // Left joins throughout: a load without carrier, driver or helpers still gives its row, with
    // nulls. POSSUI_ENTREGADOR looks at the two helper codes on the load, not at the joined
    // employees, so it is 1 even if the employee row is not found.
    Q_BuscaAjudanteRomaneio = kit.NewQuery(
        "Q_BuscaAjudanteRomaneio",
        "SELECT T.RAZAO_SOCIAL, F.NOME MOTORISTA_NOME,\n"
        "  E1.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR, N1.CPF_CNPJ CPF_CNPJ_ENTREGADOR, E1.NOME ENTREGADOR_NOME,\n"
        "  E2.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR2, N2.CPF_CNPJ CPF_CNPJ_ENTREGADOR2, E2.NOME ENTREGADOR2_NOME,\n"
        "  SUBSTR(ORVIK_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO), 1, 100) VEICULO_DESCRICAO,\n"
        "  CASE WHEN R.CODIGO_ENTREGADOR IS NULL AND R.CODIGO_ENTREGADOR2 IS NULL THEN 0 ELSE 1 END\n"
        "    POSSUI_ENTREGADOR\n"
        "FROM ORVIK_VEN.ROMANEIO R\n"
        "LEFT JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
        "LEFT JOIN ORVIK_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
        "LEFT JOIN ORVIK_RH.FUNCIONARIO E1 ON E1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR\n"
        "LEFT JOIN ORVIK_VEN.ENTIDADE N1 ON N1.ID_ENTIDADE = E1.ID_ENTIDADE\n"
        "LEFT JOIN ORVIK_RH.FUNCIONARIO E2 ON E2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2\n"
        "LEFT JOIN ORVIK_VEN.ENTIDADE N2 ON N2.ID_ENTIDADE = E2.ID_ENTIDADE\n"
        "WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");

    // VIAG_TTRA_CODIGO becomes '2' as soon as one invoice of the load has a destination state
    // other than its own UF: invoices SP to SP and SP to MG give '2'. Two null states count as
    // equal, one null as different. The test sits in EXISTS so that it adds no rows to the SUM;
    // totals of 100.25, null and 50 give 150.25. A load without invoices or carrier, or with
    // SITUACAO 'C', returns no row.
    Q_InserirViagemTrafegus = kit.NewQuery(
        "Q_InserirViagemTrafegus",
        "SELECT R.SEQUENCIAL_ROMANEIO VIAG_CODIGO_EXTERNO,\n"
        "  CASE WHEN EXISTS (SELECT 1 FROM ORVIK_MAT.NOTA_SAIDA N2\n"
        "                    WHERE N2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
        "                      AND NVL(N2.UF_DEST, '-') <> NVL(N2.UF, '-')) THEN '2' ELSE '1' END VIAG_TTRA_CODIGO,\n"
        "  PA.CODIGO_PGR_PADRAO VIAG_PGPG_CODIGO, T.CNPJ DOCUMENTO_TRANSPORTADOR, T.RAZAO_SOCIAL, T.ID_ENTIDADE,\n"
        "  ROUND(SUM(NVL(N.VALOR_TOTAL, 0)), 2) VIAG_VALOR_CARGA\n"
        "FROM ORVIK_VEN.ROMANEIO R\n"
        "JOIN ORVIK_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
        "JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
        "LEFT JOIN ORVIK_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
        "WHERE NVL(R.SITUACAO, 'A') <> 'C' AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "  AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "GROUP BY R.SEQUENCIAL_ROMANEIO, PA.CODIGO_PGR_PADRAO, T.CNPJ, T.RAZAO_SOCIAL, T.ID_ENTIDADE");
    // The plate comes from the vehicle's record, whereas Q_Romaneio and the panel use the
    // PLACA_VEICULO written on the load itself.
    Q_VeiculoTrafegus = kit.NewQuery(
        "Q_VeiculoTrafegus",
        "SELECT E.NUMERO_PLACA PLACA, E.UF_PLACA FROM ORVIK_VEN.ROMANEIO R\n"
        "JOIN ORVIK_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
        "WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // Without a matching driver there is no row; a driver without an ENTIDADE row still comes,
    // with a null CPF_MOTO.
    Q_MotoristaTrafegus = kit.NewQuery(
        "Q_MotoristaTrafegus",
        "SELECT F.NOME MOTORISTA_NOME, EN.CPF_CNPJ CPF_MOTO FROM ORVIK_VEN.ROMANEIO R\n"
        "JOIN ORVIK_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
        "LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
        "WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // The coordinates come from the client whose CGC equals the company's own. With no such client
    // the company row remains, with null coordinates; with several there is one row each, sorted
    // by client code.
    Q_OrigemEmpresaTrafegus = kit.NewQuery(
        "Q_OrigemEmpresaTrafegus",
        "SELECT E.NOME_FANTASIA, E.ENDERECO, E.CEP, E.NUMERO, E.BAIRRO, E.CIDADE, E.UF,\n"
        "  C.LATITUDE REFE_LATITUDE, C.LONGITUDE REFE_LONGITUDE, C.CODIGO_CLIENTE\n"
        "FROM ORVIK_FIS.EMPRESA E LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CGC = E.CGC\n"
        "WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY C.CODIGO_CLIENTE");
    // Street and number fit in 50 characters: the street gives way.
    Q_LocalEntregaTrafegus = kit.NewQuery(
        "Q_LocalEntregaTrafegus",
        "SELECT X.CODIGO_CLIENTE, X.NOME_FANTASIA,\n"
        "  CASE WHEN LENGTH(X.RUA || ',' || X.NUM) > 50\n"
        "    THEN SUBSTR(X.RUA, 1, GREATEST(0, 49 - LENGTH(X.NUM))) || ',' || X.NUM\n"
        "    ELSE X.RUA || ',' || X.NUM END ENDERECO,\n"
        "  X.NUM NUMERO, X.MUNICIPIO, X.BAIRRO, X.ESTADO, X.CEP, X.LATITUDE, X.LONGITUDE, X.CNPJ,\n"
        "  X.CODIGO_MUNICIPIO_IBGE\n"
        "FROM (" + lugares() + ") X\n"
        "WHERE NVL(X.ESTADO, '-') <> 'EX'\n"
        "ORDER BY X.ORDEM, X.CODIGO_CLIENTE");
    // One document can cover several invoices, and the joins repeat it for each; DISTINCT brings
    // it back to one row. The load is tested on the trip and again on the invoice, which leaves
    // out invoices of other loads.
    Q_ConhecimentosTrafegus = kit.NewQuery(
        "Q_ConhecimentosTrafegus",
        "SELECT DISTINCT CT.NUMERO_DOCUMENTO, CT.VALOR_PRESTACAO_SERVICO_TOTAL, CT.ID_CTE\n"
        "FROM ORVIK_FIS.CTE CT\n"
        "JOIN ORVIK_FIS.CTE_VIAGEM V ON V.ID_CTE = CT.ID_CTE\n"
        "JOIN ORVIK_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
        "JOIN ORVIK_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA\n"
        "WHERE CT.SITUACAO = 'A' AND V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "  AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "  AND N.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "ORDER BY CT.NUMERO_DOCUMENTO, CT.ID_CTE");
    // Goes one level below the document queries: :ID_CTE is the ID_CTE they return. The join to
    // NOTA_FISCAL adds no column and serves as a filter, leaving out invoices without a row there;
    // DISTINCT removes the repeats it can cause.
    Q_NFeConhecimentosTrafegus = kit.NewQuery(
        "Q_NFeConhecimentosTrafegus",
        "SELECT DISTINCT N.NOTA_SAIDA VNFI_NUMERO, N.SEQUENCIAL_PEDIDO VNFI_PEDIDO, N.VALOR_TOTAL VNFI_VALOR\n"
        "FROM ORVIK_FIS.CTE_VIAGEM V\n"
        "JOIN ORVIK_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
        "JOIN ORVIK_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA\n"
        "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
        "WHERE V.ID_CTE = :ID_CTE AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "  AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "ORDER BY N.NOTA_SAIDA");
    // Uses the subquery, filter and sort of Q_LocalEntregaTrafegus but keeps the first row, so the
    // place with the lowest loading order is taken. ENDERECO is the street alone here, while the
    // other query joins street and number: with number 1200 it cuts a 60-character street to 45,
    // and the comma and 4 digits make 50.
    Q_ClienteUltimaEntregaTrafegus = kit.NewQuery(
        "Q_ClienteUltimaEntregaTrafegus",
        "SELECT X.CODIGO_CLIENTE, X.NOME_FANTASIA, X.RUA ENDERECO, X.NUM NUMERO, X.MUNICIPIO, X.BAIRRO,\n"
        "  X.ESTADO, X.CEP, X.LATITUDE, X.LONGITUDE, X.CNPJ, X.CODIGO_MUNICIPIO_IBGE\n"
        "FROM (" + lugares() + ") X\n"
        "WHERE NVL(X.ESTADO, '-') <> 'EX'\n"
        "ORDER BY X.ORDEM, X.CODIGO_CLIENTE LIMIT 1");
    // The sort key repeats the LPAD expression of lugares(), so both queries rank the orders
    // alike; change one and the other must follow. The lower ID_CTE wins a tie.
    Q_ConhecimentoUltimaEntregaTrafegus = kit.NewQuery(
        "Q_ConhecimentoUltimaEntregaTrafegus",
        "SELECT CT.NUMERO_DOCUMENTO, CT.VALOR_PRESTACAO_SERVICO_TOTAL, CT.ID_CTE\n"
        "FROM ORVIK_FIS.CTE CT\n"
        "JOIN ORVIK_FIS.CTE_VIAGEM V ON V.ID_CTE = CT.ID_CTE\n"
        "JOIN ORVIK_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
        "JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO\n"
        "WHERE CT.SITUACAO = 'A' AND V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "  AND CT.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "ORDER BY LPAD(NVL(P.ORDEM_CARREGAMENTO, '0'), 20, '0'), CT.ID_CTE LIMIT 1");

    auto *layout = new QVBoxLayout(this);
    auto *pnlRomaneio = new QWidget(this);
    pnlRomaneio->setObjectName(QStringLiteral("pnlRomaneio"));
    layout->addWidget(pnlRomaneio);
    orvik::FormRows romaneio(kit, pnlRomaneio);
    // The fields name their columns as plain text, which the compiler cannot check against the
    // SELECT of Q_Romaneio: a column renamed there has to be renamed in these rows too.
    romaneio.Row(QT_TR_NOOP("Romaneio:"), QStringLiteral("Label_Romaneio"))
        .Add(DBText_sequencial_romaneio, "DBText_sequencial_romaneio", {DS_Romaneio, "sequencial_romaneio"}, 120);
    romaneio.Row(QT_TR_NOOP("Transportador:"), QStringLiteral("Label_Transportador"))
        .Add(DBText_id_entidade_motorista, "DBText_id_entidade_motorista", {DS_Romaneio, "id_entidade_motorista"},
             120)
        .Add(DBText_nome, "DBText_nome", {DS_Romaneio, "nome"});
    romaneio.Row(QT_TR_NOOP("Placa:"), QStringLiteral("Label_Placa"))
        .Add(DBText_placa_veiculo, "DBText_placa_veiculo", {DS_Romaneio, "placa_veiculo"}, 120);

    GroupBox_Progresso = new QGroupBox(this);
    GroupBox_Progresso->setObjectName(QStringLiteral("GroupBox_Progresso"));
    kit.Caption(GroupBox_Progresso, QT_TR_NOOP(" Progresso "));
    auto *progresso = new QVBoxLayout(GroupBox_Progresso);
    memoRetorno = new QTextEdit(GroupBox_Progresso);
    memoRetorno->setObjectName(QStringLiteral("memoRetorno"));
    memoRetorno->setReadOnly(true);
    memoRetorno->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    progresso->addWidget(memoRetorno);
    // The stretch of 1 gives the memo the spare height when the dialog grows.
    layout->addWidget(GroupBox_Progresso, 1);

    pnlOperacoes = new QGroupBox(this);
    pnlOperacoes->setObjectName(QStringLiteral("pnlOperacoes"));
    kit.Caption(pnlOperacoes, QT_TR_NOOP("Operações"));
    auto *botoes = new QHBoxLayout(pnlOperacoes);
    // Takes the member by reference, so each call fills the class's own pointer. A button that
    // starts hidden is still created and takes no room in the row, so it can be shown later.
    auto botao = [&](orvik::SpeedButton *&member, const char *name, const char *caption, bool visible) {
        member = kit.TextButton(pnlOperacoes, QLatin1String(name), caption, 110);
        member->setVisible(visible);
        botoes->addWidget(member);
    };
    botao(btn_Envia, "btn_Envia", QT_TR_NOOP("Envia"), true);
    botao(btnCorrige, "btnCorrige", QT_TR_NOOP("Resolve"), true);
    botao(btnCancela, "btnCancela", QT_TR_NOOP("Cancela"), true);
    botao(btnEnviaCarga, "btnEnviaCarga", QT_TR_NOOP("Envia Carga"), false);
    botao(btnEnviaPedidos, "btnEnviaPedidos", QT_TR_NOOP("Envia Pedidos"), false);
    botao(btnProcessaRetorno, "btnProcessaRetorno", QT_TR_NOOP("Processa Retorno"), false);
    botao(btnCancelaRota, "btnCancelaRota", QT_TR_NOOP("Cancelar Rotas"), false);
    // Added after the buttons, the stretch takes the spare width and keeps them at the left.
    botoes->addStretch(1);
    layout->addWidget(pnlOperacoes);
}
