/*
 * Moves shipped boxes (rows of item_pedido_lote) between two orders, either of which may live in
 * the local database or in the one behind the link MASTER. Leaving an order field resolves its
 * side and client, and leaving an item field opens the box list; a transfer button needs both
 * lists open. The four buttons end in TransfereCaixas, which picks a target item per product,
 * moves the boxes through MoveCaixa in one unit of work and reopens the lists. The e-document
 * cancellation drives the same form through SetarPedidoOrigemDestino and
 * DesfazerTransferenciaPedidoOrigemDestino, steered by the shared flags executandoCancelamentoNFe,
 * vSimilarComposicao and vDesfazerTransferenciaPedido.
 */
#include "logistics/returns/U_ExportacaoProdutosExpedidos.h"

#include "framework/db/Database.h"
#include "framework/db/DatabaseLink.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <memory>

using namespace orvik;

TF_ExportacaoProdutosExpedidos *F_ExportacaoProdutosExpedidos = nullptr;

namespace {

// The two side tags. link_PedidoOrigem and link_PedidoDestino hold one of them once their order is
// found and are empty until then; TransfereCaixas refuses a link that is neither.
const QString kLocal = QStringLiteral("LOCAL");
const QString kRemoto = QStringLiteral("REMOTO");
const char *const kLinkMaster = "MASTER";

// The connection of a side: this database, or the one of the link MASTER.
Database &Banco(const QString &link)
{
    // Only the exact tag REMOTO leads to the link. Any other text, a cleared link included, falls
    // through to the local database, so a caller that must tell "not resolved" from "local" has to
    // check the link itself, as TransfereCaixas does.
    if (link == kRemoto)
        return LinkDatabase(QLatin1String(kLinkMaster));
    // The connection is looked up by its registered name on each call, and a missing one raises an
    // error here instead of a null dereference below.
    Database *local = Database::Find(QStringLiteral("Data_Base"));
    if (!local)
        throw Error(QStringLiteral("Database Data_Base is not registered"));
    return *local;
}

// The remote side is tried only where the installation configured MASTER.
bool HaRemoto() { return LinkConfigured(QLatin1String(kLinkMaster)); }

// Readies a statement without running it; the caller opens or executes it. The text goes in before
// the values because the parameters belong to that text, and a name that occurs several times in
// it, such as :pedido, is given its value once.
void Prepara(Query &q, const QString &link, const QString &sql, const QVariantMap &params)
{
    q.SetDatabase(&Banco(link));
    q.SQL.SetText(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
}

// Reads the first column of the first row. With no row the result is an invalid QVariant, so
// callers test "found" with isNull(), while toInt() on it gives 0 and toString() an empty text.
QVariant Valor(const QString &link, const QString &sql, const QVariantMap &params = {})
{
    Query q;
    Prepara(q, link, sql, params);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// For statements whose result is not needed, which includes the SELECTs that merely call a
// database function. Failures are not caught here, so inside TransfereCaixas one failing statement
// ends the whole click.
void Executa(const QString &link, const QString &sql, const QVariantMap &params = {})
{
    Query q;
    Prepara(q, link, sql, params);
    q.ExecSQL();
}

// Stops the running action after telling the user why. Abort() does not return, so the code after
// a call to Recusa relies on its condition being false, and the callers need no return of their
// own.
[[noreturn]] void Recusa(const QString &mensagem, QWidget *foco = nullptr)
{
    MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
    // A field on a hidden form is left alone; the undo of a cancellation runs these handlers
    // without showing the window.
    if (foco && foco->isVisible())
        foco->setFocus();
    Abort();
}

// The client of an order; the origin may be invoiced while the e-document
// cancellation runs; the destination is never invoiced nor cancelled.
const char *const kClientePedidoOrigem =
    "SELECT /*PRG #6174*/ c.razao_social FROM orvik_ven.pedido p\n"
    "JOIN orvik_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
    "WHERE p.sequencial_pedido = :pedido AND (:faturados = 1 OR COALESCE(p.situacao, ' ') <> 'F')";
// The COALESCE matters: with a null situacao, "NOT IN ('F', 'C')" would be null and drop the row,
// while the blank put in its place lets the order through.
const char *const kClientePedidoDestino =
    "SELECT /*PRG #6174*/ c.razao_social FROM orvik_ven.pedido p\n"
    "JOIN orvik_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
    "WHERE p.sequencial_pedido = :pedido AND COALESCE(p.situacao, ' ') NOT IN ('F', 'C')";

// The items of an order by product code (0: every item). The destination's
// join is outer, so an order without items is still found.
const char *const kItemOrigem =
    "SELECT /*PRG #6174*/ pr.descricao, i.sequencial_item_pedido FROM orvik_ven.item_pedido i\n"
    "JOIN orvik_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto\n"
    "WHERE i.sequencial_pedido = :pedido AND (:codigo = 0 OR pr.codigo_produto = :codigo)\n"
    "ORDER BY i.sequencial_item_pedido";
// The outer joins help only for code 0: an order without items then gives one row with null item
// columns. With a code such as 1234 the WHERE compares it with a null codigo_produto, so that same
// order gives no row and counts as not found.
const char *const kItemDestinoLocal =
    "SELECT /*PRG #6174*/ pr.descricao, i.sequencial_item_pedido FROM orvik_ven.pedido p\n"
    "LEFT JOIN orvik_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido\n"
    "LEFT JOIN orvik_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto\n"
    "WHERE p.sequencial_pedido = :pedido AND (:codigo = 0 OR pr.codigo_produto = :codigo)\n"
    "ORDER BY i.sequencial_item_pedido";

// The boxes of an order (or of its items of one product code, 0 every item),
// each with the highest SIF of its entry lots, grouped once over the order's
// box numbers.
QString SqlCaixas(const QString &link)
{
    // The code filter tests pi, the product ordered, and not pr, the product in the box. A box
    // shipped under an ordered item with another product is therefore still listed when the user
    // picks that item. PRODUTO_EXPEDIDO, the box's own product, is what TransfereCaixas later uses
    // to find the target item. The %1 receives the side tag, returned as the column tipo.
    return QStringLiteral(
               "SELECT /*PRG #6174*/ '%1' AS tipo, il.sequencial_item_pedido_lote AS id_item_pedido_lote,\n"
               "  il.sequencial_item_pedido, il.numero_caixa, il.sequencial_produto,\n"
               "  SUBSTR(TO_CHAR(pr.codigo_produto, 'FM00000000') || ' - ' || pr.descricao, 1, 250) AS produto,\n"
               "  il.peso, il.data_producao, il.quantidade, i.sequencial_produto AS produto_pedido,\n"
               "  il.sequencial_produto AS produto_expedido, sif.codigo_sif\n"
               "FROM orvik_ven.item_pedido_lote il\n"
               "JOIN orvik_ven.item_pedido i ON i.sequencial_item_pedido = il.sequencial_item_pedido\n"
               "JOIN orvik_ven.produto pr ON pr.sequencial_produto = il.sequencial_produto\n"
               "JOIN orvik_ven.produto pi ON pi.sequencial_produto = i.sequencial_produto\n"
               "LEFT JOIN (SELECT le.numero_caixa, MAX(COALESCE(itp.sif, le.codigo_sif)) AS codigo_sif\n"
               "             FROM orvik_pcp.lote_entrada le\n"
               "             LEFT JOIN orvik_pcp.item_tabela_pcp itp ON itp.id_item_tabela_pcp = le.id_item_tabela_pcp\n"
               "            WHERE le.numero_caixa IN (SELECT cl.numero_caixa FROM orvik_ven.item_pedido_lote cl\n"
               "                                        JOIN orvik_ven.item_pedido ci\n"
               "                                          ON ci.sequencial_item_pedido = cl.sequencial_item_pedido\n"
               "                                       WHERE ci.sequencial_pedido = :sequencial_pedido)\n"
               "            GROUP BY le.numero_caixa) sif ON sif.numero_caixa = il.numero_caixa\n"
               "WHERE i.sequencial_pedido = :sequencial_pedido\n"
               "  AND (:codigo_produto = 0 OR pi.codigo_produto = :codigo_produto)\n"
               "ORDER BY il.numero_caixa, il.sequencial_item_pedido_lote")
        .arg(link == kRemoto ? kRemoto : kLocal);
}

// The target order's first item that takes a box of each product: the same
// product, or a composition holding it at the first or second level; read
// once for the products of a click (a product no item takes has no row).
const char *const kItemPedidoDestino =
    "SELECT /*PRG #6174*/ DISTINCT ON (x.produto) x.produto, i.sequencial_item_pedido\n"
    "FROM UNNEST(CAST(:produtos AS numeric[])) AS x (produto)\n"
    "JOIN orvik_ven.item_pedido i ON i.sequencial_pedido = :sequencial_pedido\n"
    "  AND (:sequencial_item_pedido = 0 OR i.sequencial_item_pedido = :sequencial_item_pedido)\n"
    "  AND (i.sequencial_produto = x.produto\n"
    "       OR EXISTS (SELECT 1 FROM orvik_ven.composicao c WHERE c.sequencial_produto = i.sequencial_produto\n"
    "                    AND c.sequencial_produto_filho = x.produto)\n"
    "       OR EXISTS (SELECT 1 FROM orvik_ven.composicao c1\n"
    "                    JOIN orvik_ven.composicao c2 ON c2.sequencial_produto = c1.sequencial_produto_filho\n"
    "                   WHERE c1.sequencial_produto = i.sequencial_produto\n"
    "                     AND c2.sequencial_produto_filho = x.produto))\n"
    "ORDER BY x.produto, i.sequencial_item_pedido";

// Judges the order by one row, its item with the lowest sequential number. An order without items
// gives no row, which PedidoComposto takes as "not composite".
const char *const kVerificaComposto =
    "SELECT /*PRG #6174*/ COALESCE(pr.romaneio_composicao, 0) AS romaneio_composicao,\n"
    "  orvik_mat.composicao_virtual(pr.codigo_material) AS composicao_virtual\n"
    "FROM orvik_ven.item_pedido i JOIN orvik_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto\n"
    "WHERE i.sequencial_pedido = :pedido ORDER BY i.sequencial_item_pedido LIMIT 1";
// A product counts as similar whether it stands in a group itself or is the one being replaced.
// The value 1 carries no meaning; PedidoSimilar looks only at whether a row came back.
const char *const kVerificaSimilar =
    "SELECT /*PRG #6174*/ 1 FROM orvik_ven.grupo_produto g\n"
    "WHERE g.sequencial_produto IN (SELECT i.sequencial_produto FROM orvik_ven.item_pedido i WHERE i.sequencial_pedido = :pedido)\n"
    "   OR g.produto_substituido IN (SELECT i.sequencial_produto FROM orvik_ven.item_pedido i WHERE i.sequencial_pedido = :pedido)\n"
    "LIMIT 1";

// The columns a box keeps when it crosses to the other database.
const char *const kCaixaCopiada =
    "SELECT /*PRG #6174*/ id_lote_entrada, peso, numero_caixa, data_producao, sequencial_produto, quantidade,\n"
    "  data_movimentacao, peso_embalagem, distribuido, id_lote_validade, id_item_prateleira, codigo_almoxarifado\n"
    "FROM orvik_ven.item_pedido_lote WHERE sequencial_item_pedido_lote = :id";
// Apart from :item, the parameter names must equal the column names of kCaixaCopiada, since
// MoveCaixa fills them by field name; a column added to one statement has to be added to the
// other. The box gets a new id from the destination's own sequence, is marked as released, and its
// account, return, reception and exit columns start as null.
const char *const kInsereCaixaCopiada =
    "INSERT /*PRG #6174*/ INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido,\n"
    "  id_lote_entrada, peso, numero_caixa, data_producao, sequencial_produto, quantidade, data_movimentacao,\n"
    "  peso_embalagem, distribuido, id_lote_validade, id_item_prateleira, codigo_almoxarifado, liberado,\n"
    "  usuario_criacao, sequencial_conta_corrente, data_devolucao, id_item_recepcao_produto, id_item_saida_produto,\n"
    "  conta_corrente_cancelada)\n"
    "VALUES (nextval('orvik_ven.sq_item_pedido_lote'), :item, :id_lote_entrada, :peso, :numero_caixa, :data_producao,\n"
    "  :sequencial_produto, :quantidade, :data_movimentacao, :peso_embalagem, :distribuido, :id_lote_validade,\n"
    "  :id_item_prateleira, :codigo_almoxarifado, 1, session_user, NULL, NULL, NULL, NULL, NULL)";

// Switches the replication bracket of the sides given; off again on every path.
class Replicacao {
public:
    explicit Replicacao(QStringList lados) : m_lados(std::move(lados))
    {
        for (const QString &l : m_lados)
            Executa(l, QStringLiteral("SELECT /*PRG #6174*/ pkg_rpl.enable_replication_mode()"));
    }
    // Meant for the successful path, where a failure to switch off must reach the caller; the
    // destructor swallows such errors. The list is emptied before the statements run, so the
    // destructor finds nothing left and does not repeat the call, even if one of them throws here.
    void Desliga()
    {
        const QStringList lados = std::exchange(m_lados, {});
        for (const QString &l : lados)
            Executa(l, QStringLiteral("SELECT /*PRG #6174*/ pkg_rpl.disable_replication_mode()"));
    }
    ~Replicacao()
    {
        // After an error: a failed transaction refuses the statement, and its
        // rollback undoes the setting anyway.
        for (const QString &l : m_lados)
            try {
                // Nothing may escape from here: a destructor is noexcept by default, and an
                // exception leaving it would end the program, often while another error is already
                // on its way up.
                Executa(l, QStringLiteral("SELECT /*PRG #6174*/ pkg_rpl.disable_replication_mode()"));
            } catch (...) {
            }
    }

private:
    // The sides that still have to be switched off; empty once Desliga has taken them over.
    QStringList m_lados;
};

// One box to its target item, by the pair of links.
void MoveCaixa(const QString &linkOrigem, const QString &linkDestino, const QVariant &caixa, const QVariant &item)
{
    // Both orders in one database: the row keeps its id and only changes its item, so nothing is
    // copied. The replication bracket is opened just for the remote database; a purely local move
    // runs without it.
    if (linkOrigem == linkDestino) {
        std::unique_ptr<Replicacao> bracket;
        if (linkOrigem == kRemoto)
            bracket = std::make_unique<Replicacao>(QStringList{kRemoto});
        Executa(linkOrigem,
                "UPDATE /*PRG #6174*/ orvik_ven.item_pedido_lote SET sequencial_item_pedido = :item\n"
                "WHERE sequencial_item_pedido_lote = :id",
                {{"item", item}, {"id", caixa}});
        // Called after the update, so the function meets the box already under its new item.
        Executa(linkOrigem, "SELECT /*PRG #6174*/ pkg_item_pedido_lote.atualiza_consist_item_recepcao(:id)",
                {{"id", caixa}});
        // Switched off explicitly before returning, so that an error from the call is reported and
        // not lost in the destructor.
        if (bracket)
            bracket->Desliga();
        return;
    }
    // Between two databases a move is an insert on one side and a delete on the other, so both
    // sides need the bracket. The surrounding LinkedTransaction in TransfereCaixas makes the pair
    // one unit of work.
    Replicacao bracket({kLocal, kRemoto});
    Query origem;
    Prepara(origem, linkOrigem, QString::fromLatin1(kCaixaCopiada), {{"id", caixa}});
    origem.Open();
    // The grid may be older than the table: another user can have moved or removed the box since
    // the list was opened. The error stops the whole click, not just this box.
    if (origem.IsEmpty())
        throw Error(QCoreApplication::translate("TF_ExportacaoProdutosExpedidos", "A caixa %1 não existe mais no pedido de origem.").arg(caixa.toString()));
    Query copia;
    Prepara(copia, linkDestino, QString::fromLatin1(kInsereCaixaCopiada), {{"item", item}});
    // Copies by column name, so the order of the columns does not matter. The target item was
    // already set by Prepara and is not a column of the source query, so this loop does not touch
    // it.
    for (int i = 0; i < origem.FieldCount(); ++i)
        copia.ParamByName(origem.Fields(i).FieldName).SetValue(origem.Fields(i).Value());
    copia.ExecSQL();
    // Deleted last: if the insert fails, the exception leaves before the source row is touched.
    Executa(linkOrigem, "DELETE /*PRG #6174*/ FROM orvik_ven.item_pedido_lote WHERE sequencial_item_pedido_lote = :id",
            {{"id", caixa}});
    bracket.Desliga();
}

// The keys of CLAUSULA_IN key `chave` (the local scratch list).
QList<QVariant> ChavesClausula(int chave)
{
    // Reads the list completely before returning, so the caller can run other statements while it
    // walks the result. DISTINCT gives each key once even if it was inserted twice, in ascending
    // order; an unused key gives an empty list.
    Query q;
    q.SQL.SetText(QStringLiteral("SELECT /*PRG #6174*/ DISTINCT numero FROM orvik.clausula_in WHERE chave = :chave ORDER BY numero"));
    q.ParamByName("chave").SetValue(chave);
    q.Open();
    QList<QVariant> r;
    for (q.First(); !q.Eof(); q.Next())
        r << q.Fields(0).Value();
    return r;
}

} // namespace

// Hands out the file-local statement text. It is a string literal, so the pointer stays valid for
// the whole run and must not be freed.
const char *TF_ExportacaoProdutosExpedidos::SqlItensDestino() { return kItemPedidoDestino; }

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(QWidget *owner) : TCF_ExportacaoProdutosExpedidos(owner)
{
    // The handlers are ordinary methods that the code also calls directly, for example after a
    // search or from FormShow, so they must not depend on a real focus change having happened.
    nedtPedOrigem->OnExit = [this](QObject *s) { nedtPedOrigemExit(s); };
    nedtPedDestino->OnExit = [this](QObject *s) { nedtPedDestinoExit(s); };
    Edt_ItemOrigem->OnExit = [this](QObject *s) { Edt_ItemOrigemExit(s); };
    Edt_ItemDestino->OnExit = [this](QObject *s) { Edt_ItemDestinoExit(s); };
    btnPsqPedOrigem->OnClick = [this](QObject *s) { btnPsqPedOrigemClick(s); };
    btnPsqPedDestino->OnClick = [this](QObject *s) { btnPsqPedDestinoClick(s); };
    b_item_origem->OnClick = [this](QObject *s) { b_item_origemClick(s); };
    b_item_destino->OnClick = [this](QObject *s) { b_item_destinoClick(s); };
    btnOrigemDestino->OnClick = [this](QObject *s) { btnOrigemDestinoClick(s); };
    btnOrigemDestinoTodos->OnClick = [this](QObject *s) { btnOrigemDestinoTodosClick(s); };
    btnDestinoOrigem->OnClick = [this](QObject *s) { btnDestinoOrigemClick(s); };
    btnDestinoOrigemTodos->OnClick = [this](QObject *s) { btnDestinoOrigemTodosClick(s); };
    // The buttons depend on both lists together, so opening or closing either one recomputes all
    // four. The weight format is set again after each opening, on the fields of the result just
    // opened.
    for (Query *q : {Q_Origem, Q_Destino}) {
        q->AfterOpen = [this](Query &x) {
            x.FieldByName("PESO").DisplayFormat = QStringLiteral("##,###,##0.0");
            HabilitaBotoesTransferencia();
        };
        q->AfterClose = [this](Query &) { HabilitaBotoesTransferencia(); };
    }
    // Both lists normally start closed, and this first call brings the buttons into line with them
    // before any event has fired.
    HabilitaBotoesTransferencia();
}

// A move needs boxes on the side it leaves and an open list on the side it enters, which may be
// empty. With 3 boxes in the origin and an open but empty destination, the two
// origin-to-destination buttons are on and the two for the way back are off.
void TF_ExportacaoProdutosExpedidos::HabilitaBotoesTransferencia()
{
    const bool origem = Q_Origem->Active(), destino = Q_Destino->Active();
    const bool paraDestino = origem && !Q_Origem->IsEmpty() && destino;
    const bool paraOrigem = destino && !Q_Destino->IsEmpty() && origem;
    btnOrigemDestino->setEnabled(paraDestino);
    btnOrigemDestinoTodos->setEnabled(paraDestino);
    btnDestinoOrigem->setEnabled(paraOrigem);
    btnDestinoOrigemTodos->setEnabled(paraOrigem);
}

// Either flag equal to 1 is enough. The isEmpty test comes first so that no field is read from an
// empty result.
bool TF_ExportacaoProdutosExpedidos::PedidoComposto(const QString &link, double pedido) const
{
    Query q;
    Prepara(q, link, QString::fromLatin1(kVerificaComposto), {{"pedido", pedido}});
    q.Open();
    return !q.IsEmpty() &&
           (q.FieldByName("ROMANEIO_COMPOSICAO").AsInteger() == 1 || q.FieldByName("COMPOSICAO_VIRTUAL").AsInteger() == 1);
}

bool TF_ExportacaoProdutosExpedidos::PedidoSimilar(const QString &link, double pedido) const
{
    return !Valor(link, QString::fromLatin1(kVerificaSimilar), {{"pedido", pedido}}).isNull();
}

// ---- Orders and items ----

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(QObject *)
{
    // Three cases: 0 shows a dash, an unchanged number skips the lookup, and a new number is
    // searched first locally and then, if MASTER is configured, remotely.
    const double pedido = nedtPedOrigem->Value();
    if (pedido == 0) {
        lblPedidoOrigem->setText(QStringLiteral("-"));
    } else if (pedido != pedidoOrigemAntigo) {
        // The old boxes and the old link go before the search. If the new number is refused,
        // nothing of the previous order remains that a transfer could use under the new number.
        Q_Origem->Close();
        link_PedidoOrigem.clear();
        // During the cancellation :faturados is 1 and switches off the test on situacao, since the
        // order whose boxes must move may already be invoiced.
        const QVariantMap p{{"pedido", pedido}, {"faturados", executandoCancelamentoNFe ? 1 : 0}};
        QVariant nome = Valor(kLocal, QString::fromLatin1(kClientePedidoOrigem), p);
        QString link = kLocal;
        // The local database wins: a number present on both sides resolves to LOCAL and the remote
        // one is not asked.
        if (nome.isNull() && HaRemoto()) {
            nome = Valor(kRemoto, QString::fromLatin1(kClientePedidoOrigem), p);
            link = kRemoto;
        }
        if (nome.isNull()) {
            lblPedidoOrigem->clear();
            Recusa(tr("Pedido Inexistente ou já Faturado!"), nedtPedOrigem);
        }
        lblPedidoOrigem->setText(nome.toString());
        link_PedidoOrigem = link;
    }
    // A refusal leaves the method before this line, so a refused number is not remembered and
    // leaving the field again repeats the search.
    pedidoOrigemAntigo = pedido;
}

// Works like the origin's handler, but its statement has no exception for invoiced orders, not
// even during the cancellation, and refuses cancelled ones as well.
void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(QObject *)
{
    const double pedido = nedtPedDestino->Value();
    if (pedido == 0) {
        lblPedidoDestino->setText(QStringLiteral("-"));
    } else if (pedido != pedidoDestinoAntigo) {
        Q_Destino->Close();
        link_PedidoDestino.clear();
        const QVariantMap p{{"pedido", pedido}};
        QVariant nome = Valor(kLocal, QString::fromLatin1(kClientePedidoDestino), p);
        QString link = kLocal;
        if (nome.isNull() && HaRemoto()) {
            nome = Valor(kRemoto, QString::fromLatin1(kClientePedidoDestino), p);
            link = kRemoto;
        }
        if (nome.isNull()) {
            lblPedidoDestino->clear();
            Recusa(tr("Pedido Inexistente, Cancelado ou já Faturado!"), nedtPedDestino);
        }
        lblPedidoDestino->setText(nome.toString());
        link_PedidoDestino = link;
    }
    pedidoDestinoAntigo = pedido;
    // Stands outside the test for a changed number, because the origin may have changed since this
    // field was last left.
    if (pedido == nedtPedOrigem->Value())
        Recusa(tr("Pedido de Origem e Destino iguais, verifique!"), nedtPedDestino);
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedOrigemClick(QObject *)
{
    if (isVisible())
        nedtPedOrigem->setFocus();
    // The list follows the same rule as nedtPedOrigemExit: invoiced orders are offered only while
    // the cancellation runs, so a chosen order is not refused afterwards for being invoiced.
    const QString sql = QStringLiteral(
        "SELECT /*PRG #6174*/ p.sequencial_pedido AS \"Pedido\", p.numero_pedido AS \"Nr. Pedido\",\n"
        "  p.data_emissao AS \"Data Emissão\", c.razao_social AS \"Cliente\"\n"
        "FROM orvik_ven.pedido p JOIN orvik_fin.cliente c ON c.codigo_cliente = p.codigo_cliente%1")
        .arg(executandoCancelamentoNFe ? QString() : QStringLiteral("\nWHERE COALESCE(p.situacao, ' ') <> 'F'"));
    const QVariant v = F_PesquisaGlobal2->Open(sql, 1, 4, 1, pgWordSearch);
    if (v.isNull())
        return;
    nedtPedOrigem->SetValue(v.toDouble());
    // Called by hand so that the client and the side of the chosen order are resolved at once,
    // without waiting for the user to leave the field.
    nedtPedOrigemExit(nedtPedOrigem);
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedDestinoClick(QObject *)
{
    if (isVisible())
        nedtPedDestino->setFocus();
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #6174*/ p.sequencial_pedido AS \"Pedido\", p.data_emissao AS \"Data Emissão\",\n"
                       "  c.razao_social AS \"Cliente\"\n"
                       "FROM orvik_ven.pedido p JOIN orvik_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
                       "WHERE COALESCE(p.situacao, ' ') <> 'F'"),
        1, 3, 1, pgWordSearch);
    if (v.isNull())
        return;
    nedtPedDestino->SetValue(v.toDouble());
    nedtPedDestinoExit(nedtPedDestino);
}

namespace {
// The search window is given plain SQL without parameters, so the number goes into the text. The
// cast to qint64 keeps it whole: QString::number on the double 1234567 would write 1.23457e+06
// with its default precision, while the integer gives 1234567.
QString SqlProdutosDoPedido(double pedido)
{
    // The order number is a number of ours, written as one.
    return QStringLiteral("SELECT /*PRG #6174*/ DISTINCT pr.codigo_produto AS \"Produto\", pr.descricao AS \"Descrição\"\n"
                          "FROM orvik_ven.item_pedido i JOIN orvik_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto\n"
                          "WHERE i.sequencial_pedido = %1")
        .arg(QString::number(qint64(pedido)));
}
} // namespace

void TF_ExportacaoProdutosExpedidos::b_item_origemClick(QObject *)
{
    const QVariant v = F_PesquisaGlobal2->Open(SqlProdutosDoPedido(nedtPedOrigem->Value()), 1, 2, 1, pgWordSearch);
    if (v.isNull())
        return;
    // The search returns the product code, not the item's id; the exit handler turns it into the
    // item and opens its boxes.
    Edt_ItemOrigem->SetValue(v.toDouble());
    Edt_ItemOrigemExit(Edt_ItemOrigem);
}

void TF_ExportacaoProdutosExpedidos::b_item_destinoClick(QObject *)
{
    const QVariant v = F_PesquisaGlobal2->Open(SqlProdutosDoPedido(nedtPedDestino->Value()), 1, 2, 1, pgWordSearch);
    if (v.isNull())
        return;
    Edt_ItemDestino->SetValue(v.toDouble());
    Edt_ItemDestinoExit(Edt_ItemDestino);
}

// Finds the side that holds the order's item and returns its tag. The caller's statement is tried
// locally, then kItemOrigem remotely. If a product occurs in several items, the one with the
// lowest sequential number is taken.
QString TF_ExportacaoProdutosExpedidos::LocalizaItem(double pedido, orvik::TNumEdit *edit, QLabel *descricao,
                                                     double &seqItem, const char *sqlLocal)
{
    const double codigo = edit->Value();
    const QVariantMap p{{"pedido", pedido}, {"codigo", codigo}};
    QString lado = kLocal;
    Query item;
    Prepara(item, kLocal, QString::fromLatin1(sqlLocal), p);
    item.Open();
    // The remote statement uses inner joins for both fields, so a remote order is found only if it
    // has at least one item, even where the local statement accepts an empty order.
    if (item.IsEmpty() && HaRemoto()) {
        lado = kRemoto;
        Prepara(item, kRemoto, QString::fromLatin1(kItemOrigem), p);
        item.Open();
    }
    if (item.IsEmpty()) {
        descricao->clear();
        Recusa(tr("Item Pedido inexistente!"), edit);
    }
    if (codigo != 0) {
        descricao->setText(item.FieldByName("DESCRICAO").AsString());
        seqItem = item.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsFloat();
    }
    return lado;
}

// Closes first, because the text and the connection are about to change. The text and the
// parameters stay in the query after this call, and FormClose and the reopening in TransfereCaixas
// depend on that to read the same list again.
void TF_ExportacaoProdutosExpedidos::AbreCaixas(Query *caixas, const QString &lado, double pedido, double codigo)
{
    caixas->Close();
    Prepara(*caixas, lado, SqlCaixas(lado), {{"sequencial_pedido", pedido}, {"codigo_produto", codigo}});
    caixas->Open();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(QObject *)
{
    const double pedido = nedtPedOrigem->Value();
    if (pedido == 0)
        return;
    const QString lado = LocalizaItem(pedido, Edt_ItemOrigem, lb_ItemOrigem, nSeqItemPedidoOrigem, kItemOrigem);
    const double codigo = Edt_ItemOrigem->Value();
    // Code 0 asks for the whole order at once. That is refused for composite or similar products,
    // which must go item by item; the refusal comes before AbreCaixas, so the box list is not
    // reopened for the whole order.
    if (codigo == 0) {
        if (PedidoComposto(lado, pedido)) {
            lb_ItemOrigem->clear();
            Recusa(tr("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"),
                   Edt_ItemOrigem);
        }
        if (PedidoSimilar(lado, pedido)) {
            lb_ItemOrigem->clear();
            Recusa(tr("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"),
                   Edt_ItemOrigem);
        }
        lb_ItemOrigem->setText(QStringLiteral("<Todos>"));
        nSeqItemPedidoOrigem = 0;
    }
    AbreCaixas(Q_Origem, lado, pedido, codigo);
    if (isVisible())
        nedtPedDestino->setFocus();
}

// Unlike the origin, the destination is not checked for composite or similar products. With code 0
// the item is set to 0, which makes kItemPedidoDestino consider all items of the order; otherwise
// only the chosen item can receive boxes.
void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(QObject *)
{
    const double pedido = nedtPedDestino->Value();
    if (pedido == 0)
        return;
    const QString lado = LocalizaItem(pedido, Edt_ItemDestino, Lb_ItemDestino, nSeqItemPedidoDestino, kItemDestinoLocal);
    const double codigo = Edt_ItemDestino->Value();
    if (codigo == 0) {
        Lb_ItemDestino->setText(QStringLiteral("<Todos>"));
        nSeqItemPedidoDestino = 0;
    }
    AbreCaixas(Q_Destino, lado, pedido, codigo);
}

// ---- Showing and closing ----

void TF_ExportacaoProdutosExpedidos::FormShow(QObject *Sender)
{
    TCF_ExportacaoProdutosExpedidos::FormShow(Sender);
    for (SpeedButton *b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
        b->setEnabled(false);
    // A number already present was set by the caller, for example by SetarPedidoOrigemDestino. It
    // is resolved here as if typed and then locked.
    if (nedtPedOrigem->Value() != 0) {
        nedtPedOrigemExit(nedtPedOrigem);
        nedtPedOrigem->setEnabled(false);
    }
    if (nedtPedDestino->Value() != 0) {
        nedtPedDestinoExit(nedtPedDestino);
        nedtPedDestino->setEnabled(false);
    }
    // Normal use ends here. So does the undo, where DesfazerTransferenciaPedidoOrigemDestino calls
    // this method only to resolve the orders and does the rest itself.
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido)
        return;
    if (!vSimilarComposicao) {
        // A plain order: every box moves at once, then the window only shows the result.
        Edt_ItemOrigem->setEnabled(true);
        // The item fields hold 0, so both handlers open the full lists. Both must have run before
        // the move: it reads its rows from Q_Origem and its target item from
        // nSeqItemPedidoDestino.
        Edt_ItemOrigemExit(Edt_ItemOrigem);
        btnOrigemDestinoTodos->setEnabled(true);
        Edt_ItemDestino->setEnabled(true);
        Edt_ItemDestinoExit(Edt_ItemDestino);
        // An origin without boxes skips the move; TransfereCaixas would otherwise refuse it with
        // an error message.
        if (Q_Origem->Active() && !Q_Origem->IsEmpty())
            btnOrigemDestinoTodosClick(btnOrigemDestinoTodos);
    }
    // Composite or similar orders leave the controls on, so the user can move the boxes item by
    // item. For a plain order everything is already done and the controls are locked.
    const bool manual = vSimilarComposicao;
    for (QWidget *w : std::initializer_list<QWidget *>{nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino,
                                                       GroupOrigem, GroupDestino, PanelBotoes, btnDestinoOrigemTodos,
                                                       btnDestinoOrigem, btnOrigemDestinoTodos, b_item_origem,
                                                       b_item_destino})
        w->setEnabled(manual);
    // Off in both cases: the two orders are given by the cancellation and must not be swapped for
    // others.
    btnPsqPedOrigem->setEnabled(false);
    btnPsqPedDestino->setEnabled(false);
}

// Leaves in vFinalizadaTransferencia whether the origin order has run out of boxes. It stays false
// outside the cancellation and when no origin order is set.
void TF_ExportacaoProdutosExpedidos::FormClose(QObject *Sender, TCloseAction &Action)
{
    vFinalizadaTransferencia = false;
    const double origem = nedtPedOrigem->Value();
    if (executandoCancelamentoNFe && origem != 0) {
        if (vSimilarComposicao) {
            Query produtos;
            Prepara(produtos, kLocal,
                    QStringLiteral("SELECT /*PRG #6174*/ pr.codigo_produto, pr.descricao FROM orvik_ven.item_pedido i\n"
                                   "JOIN orvik_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto\n"
                                   "WHERE i.sequencial_pedido = :pedido ORDER BY i.sequencial_item_pedido"),
                    {{"pedido", origem}});
            produtos.Open();
            // An origin without items counts as not finished. Otherwise the result starts as true
            // and the loop can only turn it to false.
            vFinalizadaTransferencia = !produtos.IsEmpty();
            Edt_ItemOrigem->setEnabled(true);
            // Checked product by product, because the exit handler refuses code 0 for these
            // orders. One product with boxes left settles the result: with 0, 2 and 0 boxes it
            // goes true, false, false.
            for (produtos.First(); !produtos.Eof(); produtos.Next()) {
                Edt_ItemOrigem->SetValue(produtos.FieldByName("CODIGO_PRODUTO").AsFloat());
                Edt_ItemOrigemExit(Edt_ItemOrigem);
                if (vFinalizadaTransferencia)
                    vFinalizadaTransferencia = Q_Origem->IsEmpty();
            }
        } else if (!Q_Origem->SQL.Text().isEmpty()) {
            // Uses the statement left by AbreCaixas again, now with code 0, so boxes of all items
            // count whatever item was shown last. If the list was never opened there is no text,
            // and the result stays false.
            Q_Origem->Close();
            Q_Origem->ParamByName("sequencial_pedido").SetValue(origem);
            Q_Origem->ParamByName("codigo_produto").SetValue(0);
            Q_Origem->Open();
            vFinalizadaTransferencia = Q_Origem->IsEmpty();
        }
    }
    TCF_ExportacaoProdutosExpedidos::FormClose(Sender, Action);
}

// ---- The entries of the e-document cancellation ----

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino)
{
    // Without both orders the call does nothing, and the window does not open.
    if (AOrigem == 0 || ADestino == 0)
        return;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    nedtPedOrigem->SetValue(AOrigem);
    nedtPedDestino->SetValue(ADestino);
    Edt_ItemOrigem->SetValue(0);
    Edt_ItemDestino->SetValue(0);
    // Decides how FormShow behaves: if set, the user moves item by item; if not, all boxes move by
    // themselves as the window appears.
    if (PedidoComposto(kLocal, AOrigem) || PedidoSimilar(kLocal, AOrigem))
        vSimilarComposicao = true;
    // During an undo the method only fills the fields and the flags; the window is not shown.
    if (!vDesfazerTransferenciaPedido)
        ShowModal();
}

bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino)
{
    // With an order missing there is nothing to take back, which counts as success, so the caller
    // may go on.
    if (AOrigem == 0 || ADestino == 0)
        return true;
    vDesfazerTransferenciaPedido = true;
    // Clears the undo flag however the method ends, also when a refusal or a database error leaves
    // it as an exception. Without it, the next normal use of the form would still behave as an
    // undo.
    struct Fim {
        bool &f;
        ~Fim() { f = false; }
    } fim{vDesfazerTransferenciaPedido};
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    SetarPedidoOrigemDestino(AOrigem, ADestino);
    for (TNumEdit *e : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino})
        e->setEnabled(true);
    // Called directly because the window is not shown: it resolves the client and side of both
    // orders, then returns early because of the undo flag.
    FormShow(this);
    // Boxes of composite or similar orders are not moved back automatically. This branch only
    // looks for boxes left in the destination order: a single one gives a message and false, none
    // gives true.
    if (vSimilarComposicao) {
        const QVariant caixas = Valor(kLocal,
                                      QStringLiteral("SELECT /*PRG #6174*/ 1 FROM orvik_ven.item_pedido_lote il\n"
                                                     "JOIN orvik_ven.item_pedido i ON i.sequencial_item_pedido = il.sequencial_item_pedido\n"
                                                     "WHERE i.sequencial_pedido = :pedido LIMIT 1"),
                                      {{"pedido", ADestino}});
        if (!caixas.isNull()) {
            MessageDlg(tr("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                             "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                             "Expedição\" de todos os Pedidos de Destino"),
                       MsgDlgType::mtError, mbOK);
            return false;
        }
        return true;
    }
    // A plain order goes back as a whole: both lists are opened with code 0, then all boxes move
    // from the destination to the origin. No question appears, and an empty destination ends
    // quietly in TransfereCaixas.
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    Edt_ItemDestinoExit(Edt_ItemDestino);
    btnDestinoOrigemTodos->setEnabled(true);
    btnDestinoOrigemTodosClick(btnDestinoOrigemTodos);
    return true;
}

// ---- The moves ----

bool TF_ExportacaoProdutosExpedidos::ConfirmaTransferencia(bool todas)
{
    // The cancellation moves whole orders without asking, because those moves start by themselves.
    // Moving selected boxes still asks, even then.
    if (todas && executandoCancelamentoNFe)
        return true;
    const QString pergunta =
        todas ? tr("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?")
              : tr("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido "
                      "origem/destino ?");
    return MessageBox(pergunta, QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick(QObject *)
{
    // nTodos records the kind of move: 0 for selected boxes, 1 for all boxes to the destination, 2
    // for all boxes back to the origin.
    nTodos = 0;
    if (ConfirmaTransferencia(false))
        TransfereCaixas(cxGridOrigemDBTableView1, cxGridDestinoDBTableView1, false, link_PedidoDestino,
                        link_PedidoOrigem, nSeqItemPedidoDestino, nedtPedDestino->Value(), nedtPedOrigem->Value());
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick(QObject *)
{
    nTodos = 1;
    if (ConfirmaTransferencia(true))
        TransfereCaixas(cxGridOrigemDBTableView1, cxGridDestinoDBTableView1, true, link_PedidoDestino,
                        link_PedidoOrigem, nSeqItemPedidoDestino, nedtPedDestino->Value(), nedtPedOrigem->Value());
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick(QObject *)
{
    // For the way back the arguments change places: the grid on the destination side becomes the
    // source, and the link, item and order of the origin become the target. Inside TransfereCaixas
    // "origem" and "destino" mean the direction of the move, not the two halves of the window.
    nTodos = 0;
    if (ConfirmaTransferencia(false))
        TransfereCaixas(cxGridDestinoDBTableView1, cxGridOrigemDBTableView1, false, link_PedidoOrigem,
                        link_PedidoDestino, nSeqItemPedidoOrigem, nedtPedOrigem->Value(), nedtPedDestino->Value());
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick(QObject *)
{
    nTodos = 2;
    if (ConfirmaTransferencia(true))
        TransfereCaixas(cxGridDestinoDBTableView1, cxGridOrigemDBTableView1, true, link_PedidoOrigem,
                        link_PedidoDestino, nSeqItemPedidoOrigem, nedtPedOrigem->Value(), nedtPedDestino->Value());
}

// Tells whether this move takes back a recorded one, and deletes that record if so. With a row 10
// to 20, a move from 20 to 10 matches the pair reversed, the row goes and the result is true. A
// move from 20 to 30 does not match, and the false result makes the caller insert a row.
bool TF_ExportacaoProdutosExpedidos::RemoveControleEtiqueta(const QString &caixa, double pedidoA, double pedidoB)
{
    Query q;
    Prepara(q, kLocal,
            QStringLiteral("SELECT /*PRG #6174*/ id_controle_etiqueta, sequencial_pedido_origem, sequencial_pedido_destino\n"
                           "FROM orvik_ven.controle_etiqueta WHERE numero_caixa = :caixa\n"
                           "ORDER BY id_controle_etiqueta LIMIT 1"),
            {{"caixa", caixa}});
    q.Open();
    if (q.IsEmpty())
        return false;
    const double origem = q.FieldByName("SEQUENCIAL_PEDIDO_ORIGEM").AsFloat();
    const double destino = q.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").AsFloat();
    if (!((origem == pedidoA && destino == pedidoB) || (origem == pedidoB && destino == pedidoA)))
        return false;
    Executa(kLocal, QStringLiteral("DELETE /*PRG #6174*/ FROM orvik_ven.controle_etiqueta WHERE id_controle_etiqueta = :id"),
            {{"id", q.FieldByName("ID_CONTROLE_ETIQUETA").Value()}});
    return true;
}

// Checks first, then copies the chosen rows out of the grid, then does all changes within one
// transaction, and finally reopens both lists whether it worked or not. Refusals made before the
// try block leave the database rows of the boxes untouched.
void TF_ExportacaoProdutosExpedidos::TransfereCaixas(TcxGridTableView *origem, TcxGridTableView *destino, bool todos,
                                                      const QString &linkDestino, const QString &linkOrigem,
                                                      double itemDestino, double pedidoDestino, double pedidoOrigem)
{
    Q_UNUSED(destino);
    // Empties what an earlier click left in the scratch lists. Key 1 collects the items that lose
    // boxes and key 2 those that receive them; leftovers would be recalculated again with this
    // click's items.
    LimpaClausulaIn(1);
    LimpaClausulaIn(2);
    Query &fonte = *origem->DataSet();
    if (!fonte.Active() || fonte.IsEmpty()) {
        // An undo with no boxes to bring back is a normal case and ends without a message.
        if (vDesfazerTransferenciaPedido)
            return;
        Recusa(tr("Nenhum Registro encontrado para transferir !"));
    }
    if (Edt_ItemOrigem->Value() != 0 && Edt_ItemDestino->Value() == 0)
        Recusa(tr("Selecione o item de destino!"));
    // Selecting the rows in the grid lets a whole-order move follow the same path as a manual
    // selection.
    if (todos)
        origem->Site()->selectAll();
    const QList<int> linhas = origem->SelectedRowsInOrder();
    if (linhas.isEmpty())
        Recusa(tr("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"));
    if (pedidoOrigem == 0)
        Recusa(tr("É necessário selecionar o pedido onde se encontram as etiquetas !"));
    if (pedidoDestino == 0)
        Recusa(tr("É necessário selecionar o pedido para onde serão movidas as etiquetas !"));
    // An invoiced order may give up boxes only during a return or the cancellation. An order that
    // is not in the local database gives an empty text here and passes.
    if (!executandoDevolucao && !executandoCancelamentoNFe &&
        Valor(kLocal, QStringLiteral("SELECT /*PRG #6174*/ situacao FROM orvik_ven.pedido WHERE sequencial_pedido = :pedido"),
              {{"pedido", pedidoOrigem}})
                .toString() == QLatin1String("F"))
        Recusa(tr("Não é permitido exportar caixas de Pedidos já Faturados!"));
    if ((linkOrigem != kLocal && linkOrigem != kRemoto) || (linkDestino != kLocal && linkDestino != kRemoto))
        Recusa(tr("É necessário selecionar o pedido para onde serão movidas as etiquetas !"));

    // A copy of what the move needs from one grid row: item is the item the box leaves, produto
    // the product shipped in it, and texto the product label used in the report.
    struct Caixa {
        QVariant id, item, produto;
        QString numero, texto;
    };
    QList<Caixa> caixas;
    for (const int recNo : linhas) {
        // Moves the dataset's cursor to the selected row. Everything is copied now, so the work
        // below no longer depends on the cursor or on the grid.
        fonte.SetRecNo(recNo);
        caixas.append({fonte.FieldByName("ID_ITEM_PEDIDO_LOTE").Value(), fonte.FieldByName("SEQUENCIAL_ITEM_PEDIDO").Value(),
                       fonte.FieldByName("PRODUTO_EXPEDIDO").Value(), fonte.FieldByName("NUMERO_CAIXA").AsString(),
                       fonte.FieldByName("PRODUTO").AsString()});
    }

    // An order without a category row gives an invalid value, which toInt() turns into 0, so no
    // consistency rows are deleted for it.
    const bool geraConsistencia =
        Valor(kLocal,
              QStringLiteral("SELECT /*PRG #6174*/ COALESCE(cp.gera_consistencia_entrada, 0) FROM orvik_ven.pedido p\n"
                             "JOIN orvik_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido\n"
                             "WHERE p.sequencial_pedido = :pedido"),
              {{"pedido", pedidoOrigem}})
            .toInt() == 1;

    QString relatorio;
    // The source grid stays still during the work. reabre switches its painting on again and has
    // to run on every way out of the try block, which is why it is called in both handlers and
    // after them.
    origem->setUpdatesEnabled(false);
    const auto reabre = [this, origem]() {
        origem->setUpdatesEnabled(true);
        for (Query *q : {Q_Origem, Q_Destino})
            if (!q->SQL.Text().isEmpty()) {
                // Closing and opening reads the lists again with the text and parameters they had.
                // A list that was never opened has no text and is skipped.
                q->Close();
                q->Open();
            }
    };
    try {
        Database &local = Banco(kLocal);
        // One click: one unit of work, on both databases when a side is remote.
        std::unique_ptr<LinkedTransaction> ambos;
        std::unique_ptr<Transaction> so;
        // Exactly one of the two pointers gets filled, and the commit at the end relies on that.
        // LinkedTransaction is used as soon as one side is remote, even if both are.
        if (linkOrigem == kRemoto || linkDestino == kRemoto)
            ambos = std::make_unique<LinkedTransaction>(local, Banco(kRemoto));
        else
            so = std::make_unique<Transaction>(local);

        // The target item of every product of the boxes, in one statement.
        const auto chave = [](double produto) { return QString::number(produto, 'g', 17); };
        // Products are listed once each, so boxes of the products 12, 12 and 15 give the array
        // {12,15}. The same function chave must write the keys here and for the rows read back, or
        // the search by product would miss; 17 significant digits keep different doubles apart.
        QStringList produtos;
        for (const Caixa &c : caixas)
            if (!c.produto.isNull() && !produtos.contains(chave(c.produto.toDouble())))
                produtos << chave(c.produto.toDouble());
        Query alvo;
        Prepara(alvo, linkDestino, QString::fromLatin1(kItemPedidoDestino),
                {{"sequencial_pedido", pedidoDestino}, {"sequencial_item_pedido", itemDestino},
                 {"produtos", u'{' + produtos.join(u',') + u'}'}});
        alvo.Open();
        // Maps each product to the item that will take its boxes. A product with no entry has no
        // suitable item in the target order.
        QHash<QString, QVariant> itemDoProduto;
        for (alvo.First(); !alvo.Eof(); alvo.Next())
            itemDoProduto.insert(chave(alvo.Fields(0).AsFloat()), alvo.Fields(1).Value());
        QString ultimoRelatado;
        QStringList movidas;
        QList<QVariant> itensOrigem, itensDestino;
        for (const Caixa &c : caixas) {
            const auto achado =
                c.produto.isNull() ? itemDoProduto.cend() : itemDoProduto.constFind(chave(c.produto.toDouble()));
            // Reached for a product without a target item and for a box whose product is null.
            // Such a box stays where it is and goes into the report, while the others still move.
            if (achado == itemDoProduto.cend()) {
                if (relatorio.isEmpty())
                    relatorio = tr("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
                                      "transferidos.") +
                                QLatin1Char('\r') + c.texto;
                else if (c.texto != ultimoRelatado)
                    relatorio += QLatin1Char('\r') + c.texto;
                // Suppresses only direct repeats. Boxes labelled A, A, B, A are reported as A, B,
                // A, since only the last label is remembered.
                ultimoRelatado = c.texto;
                continue;
            }
            const QVariant item = *achado;
            // The move comes before the item lists are filled, so an item appears there only if a
            // box really left or reached it.
            MoveCaixa(linkOrigem, linkDestino, c.id, item);
            if (!itensOrigem.contains(c.item)) {
                itensOrigem << c.item;
                InsereClausulaIn(1, c.item.toDouble());
            }
            if (!itensDestino.contains(item)) {
                itensDestino << item;
                InsereClausulaIn(2, item.toDouble());
            }
            movidas << c.numero;
            // Only a box that moved leaves its reception-consistency rows behind.
            if (geraConsistencia)
                Executa(kLocal,
                        QStringLiteral("DELETE /*PRG #6174*/ FROM orvik_ven.consistencia_item_recepcao\n"
                                       "WHERE numero_caixa = :caixa AND sequencial_pedido = :pedido"),
                        {{"caixa", c.numero}, {"pedido", pedidoOrigem}});
        }
        // If no box found a target there are no items to recalculate, and the transaction is
        // committed without changes to the boxes.
        if (!movidas.isEmpty()) {
            // The items that lost boxes are recalculated only for a local source in normal use; a
            // return or the cancellation leaves them as they are.
            if (linkOrigem == kLocal && !executandoDevolucao && !executandoCancelamentoNFe)
                for (const QVariant &i : ChavesClausula(1))
                    Executa(kLocal, QStringLiteral("SELECT /*PRG #6174*/ pkg_item_pedido_lote.atualiza_item_pedido(:item)"),
                            {{"item", i}});
            // These run on the database of the target order, although the list of keys itself is
            // kept locally. The item is marked as shipped before the function recalculates it, and
            // this happens in every mode.
            for (const QVariant &i : ChavesClausula(2)) {
                Executa(linkDestino,
                        QStringLiteral("UPDATE /*PRG #6174*/ orvik_ven.item_pedido SET expedido = 1 WHERE sequencial_item_pedido = :item"),
                        {{"item", i}});
                Executa(linkDestino, QStringLiteral("SELECT /*PRG #6174*/ pkg_item_pedido_lote.atualiza_item_pedido(:item)"),
                        {{"item", i}});
            }
        }
        // The label control: one row per moved box (none when a product was
        // missing); a box back where it came from leaves none.
        if (relatorio.isEmpty())
            for (const QString &caixa : movidas)
                if (!RemoveControleEtiqueta(caixa, pedidoDestino, pedidoOrigem))
                    Executa(kLocal,
                            QStringLiteral("INSERT /*PRG #6174*/ INTO orvik_ven.controle_etiqueta (id_controle_etiqueta,\n"
                                           "  numero_caixa, sequencial_pedido_origem, sequencial_pedido_destino,\n"
                                           "  data_transferencia, usuario_transferencia)\n"
                                           "VALUES (nextval('orvik_ven.sq_controle_etiqueta'), :caixa, :origem, :destino,\n"
                                           "  :data, session_user)"),
                            {{"caixa", caixa}, {"origem", pedidoOrigem}, {"destino", pedidoDestino},
                             {"data", QDateTime::currentDateTime()}});
        // The last step of the work. An exception before this point leaves the block without a
        // commit, so boxes already moved by this click are taken back along with the rest.
        if (ambos)
            ambos->Commit();
        else
            so->Commit();
    } catch (const AbortException &) {
        // By the time a handler runs, the transaction objects of the try block are already
        // destroyed, so the lists show the state after the rollback. An abort is passed on as it
        // is, because turning it into an Error would make a deliberate stop look like a failure.
        reabre();
        throw;
    } catch (const std::exception &e) {
        reabre();
        // Other exceptions are passed on as the framework's Error type, keeping their text, which
        // is read as UTF-8.
        throw Error(QString::fromUtf8(e.what()));
    }
    reabre();
    // Shown after the commit and the reopening, so the open dialog does not hold up the
    // transaction and the lists behind it already show which boxes stayed.
    if (!relatorio.isEmpty())
        MessageDlg(relatorio, MsgDlgType::mtInformation, mbOK);
}
