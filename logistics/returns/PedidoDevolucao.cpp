/*
 * Loads, creates, checks and saves the sales order that belongs to a return. Abre opens Q_Pedido
 * for one key, and the query's events drive the rest: an insert fills in the defaults, a post runs
 * the checks and turns typed codes into keys, and the record's update writes the companion rows
 * through GravaComPedido. Digitacao must be set before a post, because the checks ask it about the
 * entry screen's settings. The configuration value read at insert time is kept in a field until
 * the save needs it.
 */
#include "logistics/returns/PedidoDevolucao.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "logistics/returns/ConsultasDevolucao.h"
#include "logistics/returns/TelaDevolucao.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

namespace orvik::logistics {

namespace {

// One branch of the order's read: without a sales team, or joined to it.
QString RamoPedido(bool comEquipe)
{
    // Both branches must deliver the same columns in the same order for the UNION ALL. The branch
    // without a team supplies nulls, cast so that their types fit the real columns of the other.
    const QString equipe = comEquipe
                               ? QStringLiteral("ev.codigo_equipe_venda, ev.descricao AS descricao_equipe_venda")
                               : QStringLiteral("CAST(NULL AS numeric) AS codigo_equipe_venda,\n"
                                                "  CAST(NULL AS varchar) AS descricao_equipe_venda");
    // This is an inner join, unlike the others in the statement: the filter below already limits
    // the branch to orders that name a team.
    const QString junta = comEquipe ? QStringLiteral("JOIN orvik_ven.equipe_venda ev ON ev.id_equipe_venda = p.id_equipe_venda\n")
                                    : QString();
    // The two filters exclude each other, so an order cannot come from both branches and UNION ALL
    // needs no removal of duplicates.
    const QString filtro = comEquipe ? QStringLiteral("p.id_equipe_venda IS NOT NULL") : QStringLiteral("p.id_equipe_venda IS NULL");
    // The lateral subquery t computes the figures once, so the CASE expressions can reuse them.
    // With 10 pieces of 2.5 kg at 4.00, a 'U' item is worth 10 * 2.5 * 4 = 100 and weighs 25; a
    // 'P' item with quantity 10 is worth 40 and weighs 10. An order is 'C' when it has items and
    // reaches the minimum, so an empty one is 'E' even with a minimum of 0. An outgoing note
    // outranks the romaneio in condicao_pedido. The cancelled test for the client's price table
    // sits in the join, so it blanks the table and keeps the order.
    return QStringLiteral(
               "SELECT /* PRG #5123 */ p.*, TRUNC(p.data_emissao) AS emissao, rv.nome AS regiao_venda,\n"
               "  ec.codigo_entidade AS codigo_entidade_cliente, c.cgc AS cgc_cliente,\n"
               "  ec.fantasia AS nome_fantasia_cliente, c.razao_social AS razao_social_cliente,\n"
               "  c.sequencial_situacao_cliente, sc.descricao AS descricao_situacao_cliente,\n"
               "  tc.numero_tabela AS tabela_cliente, tp.numero_tabela, tp.descricao AS descricao_tabela_preco,\n"
               "  cp.codigo_condicao_pagamento, cp.descricao AS descricao_condicao_pagamento,\n"
               "  er.codigo_entidade AS codigo_entidade_representante, er.fantasia AS nome_fantasia_representante,\n"
               "  r.razao_social AS razao_social_representante, esp.descricao AS descricao_especie_cobranca,\n"
               "  cat.descricao AS descricao_categoria, rom.numero_lacre, emp.razao_social,\n"
               "  sec.descricao AS descricao_secao_comercial, r.percentual_limite_pedido,\n"
               "  %1,\n"
               "  t.valor_total, t.pedido_minimo, t.quantia_itens, t.nota_saida, t.peso,\n"
               "  CASE WHEN t.quantia_itens > 0 AND t.valor_total >= t.pedido_minimo THEN 'C' ELSE 'E' END AS situacao_pedido,\n"
               "  CASE WHEN t.nota_saida > 0 THEN 'FATURADO' WHEN p.sequencial_romaneio IS NULL THEN 'ABERTO'\n"
               "       ELSE 'EXPEDIDO' END AS condicao_pedido\n"
               "FROM orvik_ven.pedido p\n"
               "%2"
               "LEFT JOIN orvik_fin.regiao_venda rv ON rv.sequencial_regiao_venda = p.sequencial_regiao_venda\n"
               "LEFT JOIN orvik_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
               "LEFT JOIN orvik_ven.entidade ec ON ec.id_entidade = c.id_entidade\n"
               "LEFT JOIN orvik_fin.situacao_cliente sc ON sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente\n"
               "LEFT JOIN orvik_ven.tabela_preco tc ON tc.sequencial_tabela_preco = c.sequencial_tabela_preco\n"
               "  AND COALESCE(tc.cancelado, 0) <> 1\n"
               "LEFT JOIN orvik_ven.tabela_preco tp ON tp.sequencial_tabela_preco = p.sequencial_tabela_preco\n"
               "LEFT JOIN orvik_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento\n"
               "LEFT JOIN orvik_fin.representante r ON r.codigo_representante = p.codigo_representante\n"
               "LEFT JOIN orvik_ven.entidade er ON er.id_entidade = r.id_entidade\n"
               "LEFT JOIN orvik_fin.especie_cobranca esp ON esp.id_especie_cobranca = p.id_especie_cobranca\n"
               "LEFT JOIN orvik_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = p.sequencial_categoria_pedido\n"
               "LEFT JOIN orvik_ven.romaneio rom ON rom.sequencial_romaneio = p.sequencial_romaneio\n"
               "LEFT JOIN orvik_fis.empresa emp ON emp.codigo_empresa = p.codigo_empresa\n"
               "LEFT JOIN orvik_ven.secao_comercial sec ON sec.id_secao_comercial = p.id_secao_comercial\n"
               "CROSS JOIN LATERAL (\n"
               "  SELECT COALESCE((SELECT SUM(CASE WHEN i.tipo_unidade_medida = 'U'\n"
               "                                   THEN i.quantidade * COALESCE(pr.peso_liquido, 0) * i.valor_unitario\n"
               "                                   ELSE i.quantidade * i.valor_unitario END)\n"
               "                     FROM orvik_ven.item_pedido i\n"
               "                     JOIN orvik_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto\n"
               "                    WHERE i.sequencial_pedido = p.sequencial_pedido), 0) AS valor_total,\n"
               "         COALESCE((SELECT ecr.pedido_minimo FROM orvik_fin.especie_cobranca_repres ecr\n"
               "                    WHERE ecr.codigo_representante = p.codigo_representante\n"
               "                      AND ecr.id_especie_cobranca = p.id_especie_cobranca), 0) AS pedido_minimo,\n"
               "         (SELECT COUNT(*) FROM orvik_ven.item_pedido i\n"
               "           WHERE i.sequencial_pedido = p.sequencial_pedido) AS quantia_itens,\n"
               "         (SELECT COUNT(*) FROM orvik_mat.nota_saida n\n"
               "           WHERE n.sequencial_pedido = p.sequencial_pedido) AS nota_saida,\n"
               "         COALESCE((SELECT SUM(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade\n"
               "                                   ELSE COALESCE(pr.peso_liquido, 0) * i.quantidade END)\n"
               "                     FROM orvik_ven.item_pedido i\n"
               "                     JOIN orvik_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto\n"
               "                    WHERE i.sequencial_pedido = p.sequencial_pedido), 0) AS peso) t\n"
               "WHERE p.sequencial_pedido = :SEQUENCIAL_PEDIDO AND COALESCE(p.situacao, ' ') <> 'C' AND %3")
        .arg(equipe, junta, filtro);
}

// The window sums run over the union of both branches, with no GROUP BY, so the detail columns
// remain. For a single order of 100.00 the overall total is also 100.00 and total_pedido is 1. The
// parameter :SEQUENCIAL_PEDIDO occurs in both branches under the same name.
QString SqlPedido()
{
    return QStringLiteral("SELECT u.*, SUM(u.valor_total) OVER () AS valor_total_geral,\n"
                          "  SUM(u.peso) OVER () AS total_peso, COUNT(*) OVER () AS total_pedido\n"
                          "FROM (\n%1\nUNION ALL\n%2\n) u")
        .arg(RamoPedido(false), RamoPedido(true));
}

// Overload for a field. The call is qualified because this function's own name hides the QVariant
// version inside the unnamed namespace.
bool VazioOuZero(const Field &f) { return logistics::VazioOuZero(f.Value()); }

} // namespace

PedidoDevolucao::PedidoDevolucao(QObject *owner) : QObject(owner)
{
    setObjectName("PedidoDevolucao");
    Q_Pedido = NewQuery(this, "Q_Pedido", SqlPedido());
    // These columns serve the insert. Names that come from joined tables, such as
    // CODIGO_EQUIPE_VENDA or NUMERO_TABELA, are absent because the order table stores keys
    // instead. The expressions replace nulls on writing: a discount left empty is stored as 0 and
    // an empty client order number as 'S/N'.
    UPD_Pedido = NewUpdateSql(
        this, Q_Pedido,
        {"ORVIK_VEN.PEDIDO",
         {"SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "CODIGO_EMPRESA", "DATA_EMISSAO", "SEQUENCIAL_CATEGORIA_PEDIDO",
          "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_REPRESENTANTE",
          "DATA_CHEGADA", "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO", "DESCONTO_DUPLICATA", "DESCONTO_ESPECIAL",
          "PEDIDO_CLIENTE", "OBSERVACAO", "OBSERVACAO_NOTA", "USUARIO_DIGITACAO", "FORMA_PEDIDO",
          "ID_ESPECIE_COBRANCA", "SITUACAO", "MERCADO", "ORDEM_CARREGAMENTO", "SEQUENCIAL_REGIAO_VENDA",
          "DATA_CANCELAMENTO", "DATA_ENTREGA", "ID_SECAO_COMERCIAL", "ID_EQUIPE_VENDA"},
         {"SEQUENCIAL_PEDIDO"},
         {{"DESCONTO_PROMOCIONAL", "COALESCE(:DESCONTO_PROMOCIONAL, 0)"},
          {"DESCONTO_CONCEDIDO", "COALESCE(:DESCONTO_CONCEDIDO, 0)"},
          {"DESCONTO_DUPLICATA", "COALESCE(:DESCONTO_DUPLICATA, 0)"},
          {"DESCONTO_ESPECIAL", "COALESCE(:DESCONTO_ESPECIAL, 0)"},
          {"PEDIDO_CLIENTE", "COALESCE(:PEDIDO_CLIENTE, 'S/N')"}},
         true, false, true});
    // The update writes its own set of columns (the key, number, company,
    // status and loading order stay as inserted).
    UpdateSqlSpec modifica{"ORVIK_VEN.PEDIDO",
                           {"DATA_EMISSAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO",
                            "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_REPRESENTANTE", "COMISSAO", "DATA_CHEGADA",
                            "SEQUENCIAL_COTA", "SEQUENCIAL_REDESPACHO", "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO",
                            "DESCONTO_DUPLICATA", "DESCONTO_ESPECIAL", "PEDIDO_CLIENTE", "PREFERENCIA_FATURAMENTO",
                            "MERCADO", "OBSERVACAO", "OBSERVACAO_NOTA", "VALOR_FRETE", "CODIGO_NATUREZA_OPERACAO",
                            "CODIGO_NATUREZA_REMESSA", "USUARIO_DIGITACAO", "FORMA_PEDIDO", "ID_ESPECIE_COBRANCA",
                            "SEQUENCIAL_REGIAO_VENDA", "DATA_CANCELAMENTO", "DATA_ENTREGA", "ID_SECAO_COMERCIAL",
                            "ID_EQUIPE_VENDA"},
                           {"SEQUENCIAL_PEDIDO"},
                           {{"COMISSAO", "COALESCE(:COMISSAO, 0)"},
                            {"DESCONTO_PROMOCIONAL", "COALESCE(:DESCONTO_PROMOCIONAL, 0)"},
                            {"DESCONTO_CONCEDIDO", "COALESCE(:DESCONTO_CONCEDIDO, 0)"},
                            {"DESCONTO_DUPLICATA", "COALESCE(:DESCONTO_DUPLICATA, 0)"},
                            {"DESCONTO_ESPECIAL", "COALESCE(:DESCONTO_ESPECIAL, 0)"},
                            {"PEDIDO_CLIENTE", "COALESCE(:PEDIDO_CLIENTE, 'S/N')"},
                            {"MERCADO", "COALESCE(:MERCADO, 'I')"}},
                           false, true, false};
    // The second specification is built into a temporary object and only its ModifySQL text is
    // copied over. The other statements of UPD_Pedido therefore keep what the first specification
    // gave them. A column that must be saved on both insert and edit has to be added to both
    // lists.
    UpdateSql soModifica;
    BuildUpdateSql(soModifica, modifica);
    UPD_Pedido->ModifySQL.SetText(soModifica.ModifySQL.Text());

    // Prepared here and run by GravaComPedido, which sets its four parameters. The statuses start
    // at 0 and both timestamps come from the database, rounded to whole seconds.
    I_OcorrenciaPedido = NewQuery(
        this, "I_OcorrenciaPedido",
        "INSERT /* PRG #5123 */ INTO orvik_ven.ocorrencia_pedido (id_ocorrencia_pedido, sequencial_pedido,\n"
        "  codigo_empresa, data_ult_alteracao, status_pedido, usuario_ult_alt_pedido, status_faturamento, data_pedido)\n"
        "VALUES (:ID_OCORRENCIA_PEDIDO, :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, LOCALTIMESTAMP(0), 0,\n"
        "  :USUARIO_ULT_ALT_PEDIDO, 0, LOCALTIMESTAMP(0))");
    DS_Pedido = new DataSource(this, Q_Pedido);
    DS_Pedido->setObjectName("DS_Pedido");

    // The handlers capture this object, so the query must not fire events after it is gone; the
    // query is created with this object as its owner.
    Q_Pedido->AfterOpen = [this](Query &q) { Q_PedidoAfterOpen(q); };
    Q_Pedido->AfterInsert = [this](Query &q) { Q_PedidoAfterInsert(q); };
    Q_Pedido->BeforePost = [this](Query &q) { Q_PedidoBeforePost(q); };
    // Runs for the record being written. A delete adds no companion rows, an edit passes false and
    // an insert passes true. The update action is left as it was received.
    Q_Pedido->OnUpdateRecord = [this](Query &q, UpdateKind kind, UpdateAction &) {
        if (kind != UpdateKind::Delete)
            GravaComPedido(q, kind == UpdateKind::Insert);
    };
}

// The query is closed before its parameter changes, so that the reopening reads the new key. An
// unknown key, or an order with situation 'C', leaves the query open without rows.
void PedidoDevolucao::Abre(double sequencialPedido)
{
    Q_Pedido->Close();
    Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(sequencialPedido);
    Q_Pedido->Open();
}

// Tied to the opening because the fields are looked up by name in the opened query. Values are
// formatted with two decimals and the weight with one.
void PedidoDevolucao::Q_PedidoAfterOpen(Query &q)
{
    q.FieldByName("VALOR_TOTAL").DisplayFormat = QStringLiteral(",0.00");
    q.FieldByName("VALOR_TOTAL_GERAL").DisplayFormat = QStringLiteral(",0.00");
    q.FieldByName("TOTAL_PESO").DisplayFormat = QStringLiteral(",0.0");
}

// Gives a new order its key, its company and its starting values before the user edits it. The
// company comes from the return screen, which must therefore be available.
void PedidoDevolucao::Q_PedidoAfterInsert(Query &q)
{
    const QVariant empresa = ExigeTelaDevolucao().EmpresaDevolucao();
    // The company's parameters may name a sequence of their own; a null or blank name falls back
    // to the general one.
    QString sequencia = RetornaValorCampo("ORVIK_VEN.PARAMETROS", "SQ_PEDIDO", "CODIGO_EMPRESA", "", empresa).toString();
    if (sequencia.trimmed().isEmpty())
        sequencia = QStringLiteral("Orvik_Ven.SQ_Pedido");
    // The key is drawn at the insert, not at the save, and is also kept in the pedido field. An
    // order given up later leaves a gap in the numbering.
    pedido = RetornaSequencial(sequencia);
    q.FieldByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
    q.FieldByName("CODIGO_EMPRESA").SetValue(empresa);
    q.FieldByName("USUARIO_DIGITACAO").SetAsString(RetornaUsuarioBanco());
    // The domestic default "I" is the same value the update statement writes when MERCADO is null.
    q.FieldByName("MERCADO").SetAsString("I");
    q.FieldByName("SITUACAO").SetAsString("A");
    q.FieldByName("DATA_CHEGADA").SetAsDate(QDate::currentDate());
    q.FieldByName("DATA_EMISSAO").SetAsDate(QDate::currentDate());
    q.FieldByName("PERCENTUAL_FATURAMENTO").SetAsString("0");
    q.FieldByName("PERCENTUAL_RECEBIMENTO").SetAsString("0");
    // The visible number starts out equal to the key, so key 5012 gives number "5012". It is read
    // back from the field, which must have been set above.
    q.FieldByName("NUMERO_PEDIDO").SetAsString(q.FieldByName("SEQUENCIAL_PEDIDO").AsString());
    q.FieldByName("ORDEM_CARREGAMENTO").SetAsInteger(0);
    // The first occurrence is written with the order's save (GravaComPedido),
    // so a refused or cancelled order leaves none.
    v_controla_numeracao_pedido = RetornaConfiguracao("CONTROLA_NUMERACAO_PEDIDO").toInt();
}

// The steps run in order and the first refusal leaves by exception, so the post does not go on.
// Values already set by earlier steps are not put back; the next post works them out again. Step 2
// applies only to inserts and asks only if another order is found. Its day range is half open, so
// an order issued at any time of the server's current day counts.
void PedidoDevolucao::Q_PedidoBeforePost(Query &q)
{
    // Must come before the dereference below. It throws an Error with a text, where the refusals
    // further down show their message themselves and then abort silently.
    if (!Digitacao)
        throw Error(QCoreApplication::translate("PedidoDevolucao", "Nenhuma digitação de pedido edita o pedido da devolução: o pedido não foi gravado."));
    DigitacaoPedidoDevolucao &digitacao = *Digitacao;
    // These are references to live fields, so a value set during the checks is seen by each later
    // use.
    Field &cliente = q.FieldByName("CODIGO_CLIENTE");
    Field &representante = q.FieldByName("CODIGO_REPRESENTANTE");
    Field &empresa = q.FieldByName("CODIGO_EMPRESA");
    // Steps 6 and 11 compare this name trimmed and in upper case on both sides. In step 3 below,
    // only the newest history entry decides, with the higher id winning on equal dates: a 'B'
    // followed by a later entry of another type no longer blocks the client.
    const QString usuario = RetornaUsuarioBanco();

    // 1. The agent's sale form.
    q.FieldByName("FORMA_PEDIDO").SetValue(
        SelectValue("SELECT /* PRG #5123 */ venda_padrao FROM orvik_fin.representante WHERE codigo_representante = :r",
                    {{"r", representante.Value()}}));

    // 2. Another order of the client today.
    if (q.State() == DataSetState::Insert &&
        Existe("SELECT /* PRG #5123 */ 1 FROM orvik_ven.pedido WHERE codigo_cliente = :c\n"
               "  AND data_emissao >= :dia AND data_emissao < :dia + 1",
               {{"c", cliente.Value()}, {"dia", RetornaDataHoraServidor().date()}}) &&
        MessageDlg(QCoreApplication::translate("PedidoDevolucao", "Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        Abort();

    // 3. The client's block in force.
    if (SelectValue("SELECT /* PRG #5123 */ tipo FROM orvik_fin.historico_bloqueio_cliente WHERE codigo_cliente = :c\n"
                    "ORDER BY data DESC, id_historico_bloqueio DESC LIMIT 1",
                    {{"c", cliente.Value()}})
            .toString() == QLatin1String("B"))
        Recusa(QCoreApplication::translate("PedidoDevolucao", "Não é possível realizar esta operação com um Cliente Bloqueado!"), MsgDlgType::mtError);

    // 4. The client of the agent.
    const QString clienteDoAgente =
        QStringLiteral("SELECT /* PRG #5123 */ 1 FROM orvik_fin.cliente_representante\n"
                       "WHERE codigo_cliente = :c AND codigo_representante = :r");
    // Checks the pair of stored codes. Step 12 asks the same for the entity code, which is a
    // separate field of the record and could name another client.
    if (!Existe(clienteDoAgente, {{"c", cliente.Value()}, {"r", representante.Value()}}))
        Recusa(QCoreApplication::translate("PedidoDevolucao", "Esse Cliente não é desse Representante!"), MsgDlgType::mtError);

    // 5. The sales region, the client's when the order names none.
    Field &regiao = q.FieldByName("SEQUENCIAL_REGIAO_VENDA");
    // Zero counts as no region, just like null or blank. A region already given is kept and not
    // compared with the client's.
    if (VazioOuZero(regiao)) {
        const QVariant daCliente = SelectValue(
            "SELECT /* PRG #5123 */ sequencial_regiao_venda FROM orvik_fin.cliente WHERE codigo_cliente = :c",
            {{"c", cliente.Value()}});
        if (daCliente.isNull())
            Recusa(QCoreApplication::translate("PedidoDevolucao", " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou "
                      "informe uma região \r na tela de seleção de pedidos."),
                   MsgDlgType::mtInformation);
        // Written into the record, so it is saved with the order and is also the region that step
        // 11 tests.
        regiao.SetValue(daCliente);
    }

    // 6. The sales team, among the user's.
    const QString filtro = digitacao.FiltroDigitacaoPedido();
    // Only the filter "E" works with teams. Under any other filter the team key is cleared, so a
    // key left from earlier is not saved.
    if (filtro != QLatin1String("E")) {
        q.FieldByName("ID_EQUIPE_VENDA").Clear();
    } else {
        // The text ends inside its WHERE clause, so that the branch below can append a further AND
        // for the typed code.
        const QString equipesDoUsuario = QStringLiteral(
            "SELECT /* PRG #5123 */ ev.id_equipe_venda, ev.codigo_equipe_venda, ev.descricao\n"
            "FROM orvik_ven.equipe_venda ev\n"
            "JOIN orvik_ven.equipe_venda_usuario u ON u.id_equipe_venda = ev.id_equipe_venda\n"
            "WHERE UPPER(TRIM(u.username)) = UPPER(TRIM(:usuario))");
        Field &codigoEquipe = q.FieldByName("CODIGO_EQUIPE_VENDA");
        const QString aspas = QStringLiteral("\"%1\"").arg(usuario);
        // A typed code must be one of the user's teams. Without a code, the team can be filled in
        // only when the user has exactly one.
        if (!VazioOuZero(codigoEquipe)) {
            // An empty map means that no row was found, which covers both an unknown code and a
            // team the user does not belong to; the message names both cases.
            const QVariantMap equipe = SelectRow(equipesDoUsuario + " AND ev.codigo_equipe_venda = :codigo",
                                                 {{"usuario", usuario}, {"codigo", codigoEquipe.Value()}});
            if (equipe.isEmpty()) {
                MessageDlg(QCoreApplication::translate("PedidoDevolucao", "O usuário %1 não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou "
                              "a equipe de venda não existe.\r\rInforme uma Equipe de Venda válida!")
                               .arg(aspas),
                           MsgDlgType::mtInformation, mbOK);
                // The focus has to move before Abort, since nothing after it runs. That is why
                // this case does not use Recusa, which aborts by itself.
                digitacao.FocaEquipeVenda();
                Abort();
            }
            // The key is what gets saved; the description is refreshed so that the record matches
            // the code.
            q.FieldByName("ID_EQUIPE_VENDA").SetValue(equipe.value("ID_EQUIPE_VENDA"));
            q.FieldByName("DESCRICAO_EQUIPE_VENDA").SetValue(equipe.value("DESCRICAO"));
        } else {
            // A full query is opened here because the number of rows decides: none refuses, one is
            // taken over, and two or more ask the user to choose.
            Query equipes;
            equipes.SQL.SetText(equipesDoUsuario);
            equipes.ParamByName("usuario").SetAsString(usuario);
            equipes.Open();
            if (equipes.RecordCount() == 0)
                Recusa(QCoreApplication::translate("PedidoDevolucao", "O usuário %1 não possui permissão de cadastro de pedidos\rem nenhuma Equipe de Venda. "
                          "Complemente o cadastro de Equipe de Vendas por usuários.")
                           .arg(aspas),
                       MsgDlgType::mtInformation);
            if (equipes.RecordCount() > 1) {
                MessageDlg(QCoreApplication::translate("PedidoDevolucao", "O usuário %1 possui permissão de cadastro de pedidos \rem várias Equipes de Vendas. "
                              "Informe a Equipe de Vendas para continuar.")
                               .arg(aspas),
                           MsgDlgType::mtInformation, mbOK);
                digitacao.FocaEquipeVenda();
                Abort();
            }
            // Exactly one row is left at this point. The key, code and description are all copied,
            // so the record shows the team it was given.
            q.FieldByName("ID_EQUIPE_VENDA").SetValue(equipes.FieldByName("ID_EQUIPE_VENDA").Value());
            codigoEquipe.SetValue(equipes.FieldByName("CODIGO_EQUIPE_VENDA").Value());
            q.FieldByName("DESCRICAO_EQUIPE_VENDA").SetValue(equipes.FieldByName("DESCRICAO").Value());
        }
    }

    // 7. The category, by the company's category filter.
    const QVariant filtroCategoria = RetornaValorCampo("ORVIK_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO",
                                                       "CODIGO_EMPRESA", "", empresa.Value());
    // The null test must come before toInt, because a null would convert to 0 and wrongly select
    // the agent check of case 0.
    if (!filtroCategoria.isNull()) {
        // A category whose permissao_empresa is null or 0 is open to every company. With 1, a row
        // linking it to the order's company is required; any other value is refused by this
        // condition.
        const QString permitida = QStringLiteral(
            "EXISTS (SELECT 1 FROM orvik_ven.categoria_pedido cp WHERE cp.sequencial_categoria_pedido = :cat\n"
            "  AND (COALESCE(cp.permissao_empresa, 0) = 0 OR (cp.permissao_empresa = 1 AND EXISTS (\n"
            "    SELECT 1 FROM orvik_ven.categoria_pedido_empresa ce\n"
            "     WHERE ce.sequencial_categoria_pedido = cp.sequencial_categoria_pedido AND ce.codigo_empresa = :empresa))))");
        const QString doAgente = QStringLiteral(
            "EXISTS (SELECT 1 FROM orvik_ven.categoria_pedido_representante cr\n"
            "  WHERE cr.sequencial_categoria_pedido = :cat AND cr.codigo_representante = :r)");
        const QString doCliente = QStringLiteral(
            "EXISTS (SELECT 1 FROM orvik_ven.categoria_pedido_cliente cc\n"
            "  WHERE cc.sequencial_categoria_pedido = :cat AND cc.codigo_cliente = :c)");
        QString vinculo, mensagem;
        switch (filtroCategoria.toInt()) {
        case 0:
            vinculo = doAgente;
            mensagem = QCoreApplication::translate("PedidoDevolucao", "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!");
            break;
        case 1:
            vinculo = doCliente;
            mensagem = QCoreApplication::translate("PedidoDevolucao", "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!");
            break;
        case 2:
        case 3:
            // One link is enough here, either to the agent or to the client. The brackets are
            // needed because the company condition is joined with AND afterwards.
            vinculo = QStringLiteral("(%1 OR %2)").arg(doAgente, doCliente);
            mensagem =
                QCoreApplication::translate("PedidoDevolucao", "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!");
            break;
        default:
            break;   // other values check nothing
        }
        // An empty link means that the filter value asks for no check. The map carries both the
        // agent and the client; Existe passes on only the names that the chosen condition
        // contains.
        if (!vinculo.isEmpty() &&
            !Existe(QStringLiteral("SELECT /* PRG #5123 */ 1 FROM dual WHERE %1 AND %2").arg(vinculo, permitida),
                    {{"cat", q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()},
                     {"r", representante.Value()},
                     {"c", cliente.Value()},
                     {"empresa", empresa.Value()}}))
            Recusa(mensagem, MsgDlgType::mtInformation);
    }

    // 8. The price table by its number, of the company when tables are decentralised.
    const bool descentralizada = RetornaValorCampo("ORVIK_VEN.PARAMETROS", "TABELA_PRECO_DESCENTRALIZADA",
                                                   "CODIGO_EMPRESA", "", empresa.Value())
                                     .toInt() == 1;
    // The fragment is appended to both statements below. When it is empty they do not name
    // :empresa, and Valor and Existe then drop that value from the map.
    const QString daEmpresa = descentralizada ? QStringLiteral(" AND t.codigo_empresa = :empresa") : QString();
    Field &tabela = q.FieldByName("SEQUENCIAL_TABELA_PRECO");
    // The key is derived from the typed number on each post, replacing the one held before. If
    // several tables share the number, the lowest key wins; a number that is not found gives null.
    tabela.SetValue(Valor("SELECT /* PRG #5123 */ t.sequencial_tabela_preco FROM orvik_ven.tabela_preco t\n"
                                "WHERE t.numero_tabela = :numero" +
                                    daEmpresa + "\nORDER BY t.sequencial_tabela_preco LIMIT 1",
                                {{"numero", q.FieldByName("NUMERO_TABELA").Value()}, {"empresa", empresa.Value()}}));
    // Must follow the assignment above, because it tests the new key. The agent check applies only
    // while the entry screen has the price table enabled.
    if (digitacao.TabelaPrecoHabilitada() &&
        !Existe("SELECT /* PRG #5123 */ 1 FROM orvik_ven.tabela_preco t\n"
                "JOIN orvik_ven.tabela_preco_representante tr ON tr.sequencial_tabela_preco = t.sequencial_tabela_preco\n"
                "WHERE t.sequencial_tabela_preco = :tabela AND tr.codigo_representante = :r" +
                    daEmpresa,
                {{"tabela", tabela.Value()}, {"r", representante.Value()}, {"empresa", empresa.Value()}}))
        Recusa(QCoreApplication::translate("PedidoDevolucao", "Essa Tabela de Preço não pertence a este Representante!"), MsgDlgType::mtError);

    // 9. The payment condition, allowed for the client's situation.
    Field &condicao = q.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO");
    // As with the price table, the typed code decides and the stored key is replaced by the one
    // found for it.
    condicao.SetValue(SelectValue("SELECT /* PRG #5123 */ sequencial_condicao_pagamento FROM orvik_ven.condicao_pagamento\n"
                                  "WHERE codigo_condicao_pagamento = :codigo",
                                  {{"codigo", q.FieldByName("CODIGO_CONDICAO_PAGAMENTO").AsString()}}));
    // The link goes through the client's situation, not the client itself. A code that was not
    // found left a null key, which equals no row, so it is refused here too.
    if (!Existe("SELECT /* PRG #5123 */ 1 FROM orvik_fin.condicao_situacao cs\n"
                "JOIN orvik_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente\n"
                "WHERE c.codigo_cliente = :c AND cs.sequencial_condicao_pagamento = :condicao",
                {{"c", cliente.Value()}, {"condicao", condicao.Value()}}))
        Recusa(QCoreApplication::translate("PedidoDevolucao", "Esta Condição de Pagamento não é autorizada para este Cliente!"), MsgDlgType::mtError);

    // 10. The charge species, of the client or of the agent.
    const QVariant especie = q.FieldByName("ID_ESPECIE_COBRANCA").Value();
    // The setting picks one of two lists: 1 checks the client's charge species, anything else the
    // agent's. An order without a species matches neither and is refused.
    if (digitacao.EspeciePagamentoCliente() == 1) {
        if (!Existe("SELECT /* PRG #5123 */ 1 FROM orvik_fin.especie_cobranca_cliente\n"
                    "WHERE codigo_cliente = :c AND id_especie_cobranca = :especie",
                    {{"c", cliente.Value()}, {"especie", especie}}))
            Recusa(QCoreApplication::translate("PedidoDevolucao", "Essa Espécie de Pagamento não é autorizada para este Cliente!"), MsgDlgType::mtError);
    } else if (!Existe("SELECT /* PRG #5123 */ 1 FROM orvik_fin.especie_cobranca_repres\n"
                       "WHERE codigo_representante = :r AND id_especie_cobranca = :especie",
                       {{"r", representante.Value()}, {"especie", especie}})) {
        Recusa(QCoreApplication::translate("PedidoDevolucao", "Essa Espécie de Pagamento não é desse Representante!"), MsgDlgType::mtError);
    }

    // 11. By region: the agent serves the order's region (one of the user's, unless he sees every order).
    if (filtro == QLatin1String("R")) {
        // Added only when VisualizarPedidos is 0. The fragment starts with a line break, which
        // separates its AND from the parameter name it is appended to. When it is left out, Existe
        // drops the usuario value.
        const QString doUsuario =
            digitacao.VisualizarPedidos() == 0
                ? QStringLiteral("\n  AND EXISTS (SELECT 1 FROM orvik_fin.regiao_usuario ru\n"
                                 "    WHERE ru.sequencial_regiao_venda = rv.sequencial_regiao_venda\n"
                                 "      AND UPPER(TRIM(ru.usuario)) = UPPER(TRIM(:usuario)))")
                : QString();
        // Looks for the agent by the entity code in the record and requires a link to the order's
        // region, which step 5 has filled in if it was empty.
        if (!Existe("SELECT /* PRG #5123 */ 1 FROM orvik_fin.representante r\n"
                    "JOIN orvik_ven.entidade e ON e.id_entidade = r.id_entidade\n"
                    "JOIN orvik_fin.regiao_representante rr ON rr.codigo_representante = r.codigo_representante\n"
                    "JOIN orvik_fin.regiao_venda rv ON rv.sequencial_regiao_venda = rr.sequencial_regiao_venda\n"
                    "WHERE e.codigo_entidade = :entidade AND rv.sequencial_regiao_venda = :regiao" +
                        doUsuario,
                    {{"entidade", q.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").Value()},
                     {"regiao", regiao.Value()},
                     {"usuario", usuario}}))
            Recusa(QCoreApplication::translate("PedidoDevolucao", "Este não é um agente válido! "), MsgDlgType::mtInformation);
    }

    // 12. The client entity typed is a client of the agent.
    if (!Existe("SELECT /* PRG #5123 */ 1 FROM orvik_fin.cliente_representante cr\n"
                "JOIN orvik_fin.cliente c ON c.codigo_cliente = cr.codigo_cliente\n"
                "JOIN orvik_ven.entidade e ON e.id_entidade = c.id_entidade\n"
                "WHERE e.codigo_entidade = :entidade AND cr.codigo_representante = :r",
                {{"entidade", q.FieldByName("CODIGO_ENTIDADE_CLIENTE").Value()}, {"r", representante.Value()}}))
        Recusa(QCoreApplication::translate("PedidoDevolucao", "Este Cliente não pertence ao Agente informado! "), MsgDlgType::mtInformation);

    // 13. The key-0 entry is written with the save (GravaComPedido).

    // 14. The commercial section, one of the client's; cleared when the client has none.
    const QVariantMap params{{"c", cliente.Value()}};
    // Decides first whether the client has sections at all, since that settles whether the order
    // may keep one.
    if (Existe("SELECT /* PRG #5123 */ 1 FROM orvik_ven.secao_comercial_cliente WHERE codigo_cliente = :c", params)) {
        Field &secao = q.FieldByName("ID_SECAO_COMERCIAL");
        // A null, blank or zero section passes without a message; only a section that was filled
        // in must belong to the client.
        if (!VazioOuZero(secao) &&
            !Existe("SELECT /* PRG #5123 */ 1 FROM orvik_ven.secao_comercial_cliente\n"
                    "WHERE codigo_cliente = :c AND id_secao_comercial = :secao",
                    {{"c", cliente.Value()}, {"secao", secao.Value()}}))
            Recusa(QCoreApplication::translate("PedidoDevolucao", "Seção inválida para o cliente informado !"), MsgDlgType::mtError);
    } else {
        // Drops a section left over from another client, which the current client could not have.
        q.FieldByName("ID_SECAO_COMERCIAL").Clear();
    }
}

// Writes the rows that accompany the order. It is called from the query's update event, after the
// checks have passed, so a refused post reaches neither statement.
void PedidoDevolucao::GravaComPedido(Query &q, bool inserido)
{
    const QVariant chave = q.FieldByName("SEQUENCIAL_PEDIDO").Value();
    // The occurrence belongs to new orders alone, and only when the configuration read at the
    // insert was 1.
    if (inserido && v_controla_numeracao_pedido == 1) {
        // The occurrence's number is drawn only now, so a refused order uses up none.
        I_OcorrenciaPedido->ParamByName("ID_OCORRENCIA_PEDIDO")
            .SetAsFloat(RetornaSequencial("ORVIK_VEN.SQ_OCORRENCIA_PEDIDO"));
        I_OcorrenciaPedido->ParamByName("SEQUENCIAL_PEDIDO").SetValue(chave);
        I_OcorrenciaPedido->ParamByName("CODIGO_EMPRESA").SetValue(q.FieldByName("CODIGO_EMPRESA").Value());
        I_OcorrenciaPedido->ParamByName("USUARIO_ULT_ALT_PEDIDO").SetAsString(RetornaUsuarioBanco());
        I_OcorrenciaPedido->ExecSQL();
    }
    // Stands outside the condition, so it runs for an edited order as well as for a new one,
    // whatever the numbering setting.
    InsereClausulaIn(0, chave.toDouble());
}

} // namespace orvik::logistics
