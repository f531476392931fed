// The receivings of an order and its link to a receiving order (an order row
// of TIPO_REGISTRO 'R' for cattle that arrived before its purchase): the link
// is made and undone by the server at once, apart from the order's save, and
// is frozen once a slaughter lot of the order is released for billing.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompra.h"

#include <QFrame>

using namespace orvik;

namespace {

// Marked here for the translation tools and translated by tr in mostraVinculo; the context has to
// be the class name for tr to find the text.
const char *const kDesfazerVinculo = QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhe", "Desfazer Vínculo");
const char *const kVincular = QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhe", "Vincular Recebimento");

} // namespace

void TF_OrdemCompraDetalhe::LigaRecebimento()
{
    Q_Recebimento->AfterScroll = [this](Query &q) { Q_RecebimentoAfterScroll(q); };
    DBEditOrdemRecebimento->OnExit = [this](QObject *s) { DBEditOrdemRecebimentoExit(s); };
    bPesquisaOrdemRecebimento->OnClick = [this](QObject *s) { bPesquisaOrdemRecebimentoClick(s); };
    b_vincularOrdemRecebimento->OnClick = [this](QObject *s) { b_vincularOrdemRecebimentoClick(s); };
}

bool TF_OrdemCompraDetalhe::vinculoVisivel() const
{
    // isHidden tells whether the panel itself was hidden; isVisible would also be false while the
    // form or its tab is not on screen.
    return !pnlOrdemRecebimento->isHidden();
}

// The link button's caption tells the state of the link.
void TF_OrdemCompraDetalhe::mostraVinculo(bool vinculado)
{
    // The flag also decides whether the next click links or unlinks, so flag and caption are set
    // together here.
    m_vinculoRecebimento = vinculado;
    b_vincularOrdemRecebimento->setText(vinculado ? tr(kDesfazerVinculo) : tr(kVincular));
}

void TF_OrdemCompraDetalhe::AbreRecebimentos()
{
    Q_Recebimento->Close();
    Q_Recebimento->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    Q_Recebimento->Open();
    // Called by hand so that the cattle follow the new list even when it is empty; the handler
    // then binds 0 in place of a receiving number.
    Q_RecebimentoAfterScroll(*Q_Recebimento);
}

void TF_OrdemCompraDetalhe::Q_RecebimentoAfterScroll(Query &DataSet)
{
    Q_GadoRecebido->Close();
    Q_GadoRecebido->ParamByName("ID_RECEBIMENTO_GADO")
        .SetValue(DataSet.Active() && !DataSet.IsEmpty() ? DataSet.FieldByName("Número").Value() : QVariant(0));
    Q_GadoRecebido->Open();
}

// Returns true when the link is frozen, not when it is usable; a hidden panel gives false.
bool TF_OrdemCompraDetalhe::AtivaVinculoRecebimento(bool aviso)
{
    if (!vinculoVisivel())
        return false;
    // Enabled again first, since the controls may still be disabled from an order looked at
    // before.
    for (QWidget *w : std::initializer_list<QWidget *>{b_vincularOrdemRecebimento, DBEditOrdemRecebimento,
                                                       bPesquisaOrdemRecebimento})
        w->setEnabled(true);
    const double ordem = numero("Número Ordem Compra");
    // Read from the stored order, because the header may hold a number that was typed and not
    // linked.
    const bool temVinculo = SelectValue("SELECT /*PRG# 3380*/ NVL(id_ordem_recebimento, 0) FROM "
                                        "orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = :ordem",
                                        {{"ordem", ordem}})
                                .toDouble() != 0;
    mostraVinculo(temVinculo);
    // One released lot is enough to freeze the link for the whole order.
    const bool liberado = !SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_pec.lote_abate WHERE id_ordem_compra_gado = "
                                       ":ordem AND data_liberacao_fat IS NOT NULL LIMIT 1",
                                       {{"ordem", ordem}})
                               .isNull();
    if (!liberado)
        return false;
    for (QWidget *w : std::initializer_list<QWidget *>{b_vincularOrdemRecebimento, DBEditOrdemRecebimento,
                                                       bPesquisaOrdemRecebimento})
        w->setEnabled(false);
    if (aviso)
        MessageDlg(tr("Operação não permitida! Ordem de Compra Liberada para Faturamento!"), MsgDlgType::mtWarning,
                   mbOK);
    return true;
}

void TF_OrdemCompraDetalhe::bPesquisaOrdemRecebimentoClick(QObject *)
{
    // Receiving orders no order is linked to yet.
    const QVariant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG# 3380*/ r.id_ordem_compra_gado AS \"Código\", "
        "CASE WHEN r.tipo_procedencia = 'C' THEN e.nome ELSE r.procedencia END AS \"Procedência\" "
        "FROM orvik_pec.ordem_compra_gado r LEFT JOIN orvik_ven.entidade e ON e.id_entidade = r.id_entidade_proprietario "
        "WHERE r.tipo_registro = 'R' AND NOT EXISTS (SELECT 1 FROM orvik_pec.ordem_compra_gado c "
        "WHERE c.id_ordem_recebimento = r.id_ordem_compra_gado) ORDER BY r.id_ordem_compra_gado",
        1, 2, 3, pgWordSearch, "");
    DBEditOrdemRecebimento->setFocus();
    if (codigo.isNull())
        return;
    editaCabecalho();
    header().FieldByName("ID_ORDEM_RECEBIMENTO").SetValue(codigo);
    // A value set by code does not go through leaving the field, so the exit handler is called to
    // fetch the origin.
    DBEditOrdemRecebimentoExit(DBEditOrdemRecebimento);
}

void TF_OrdemCompraDetalhe::DBEditOrdemRecebimentoExit(QObject *)
{
    Query &t = header();
    const double recebimento = numero("ID_ORDEM_RECEBIMENTO");
    if (recebimento == 0) {
        // The header goes into edit only when there is an origin to clear; leaving an empty field
        // does not mark the order as being edited.
        if (!t.FieldByName("PROCEDENCIA_ORDEM_RECEBIMENTO").IsNull()) {
            editaCabecalho();
            t.FieldByName("PROCEDENCIA_ORDEM_RECEBIMENTO").Clear();
        }
        return;
    }
    const QVariant procedencia = SelectValue("SELECT /*PRG# 3380*/ procedencia FROM orvik_pec.ordem_compra_gado "
                                             "WHERE id_ordem_compra_gado = :id",
                                             {{"id", recebimento}});
    if (!procedencia.isNull() && !procedencia.toString().isEmpty()) {
        editaCabecalho();
        t.FieldByName("PROCEDENCIA_ORDEM_RECEBIMENTO").SetValue(procedencia);
    }
}

void TF_OrdemCompraDetalhe::VinculaOrdemRecebimento()
{
    if (!vinculoVisivel())
        return;
    Query &t = header();
    const double ordem = numero("Número Ordem Compra");
    Query q;
    if (m_vinculoRecebimento) {
        // The caption changes before the call, so a failure has to put it back before the
        // exception goes on to the caller.
        mostraVinculo(false);
        try {
            q.SQL.SetText("CALL pkg_ordem_compra_gado.desvincular_ordem_recebimento(:p_id_ordem_compra_gado)");
            q.ParamByName("p_id_ordem_compra_gado").SetAsFloat(ordem);
            q.ExecSQL();
        } catch (...) {
            mostraVinculo(true);
            throw;
        }
        // The header is cleared after the server has undone the link; the exit handler then sees
        // no number and clears the origin too.
        editaCabecalho();
        t.FieldByName("ID_ORDEM_RECEBIMENTO").Clear();
        DBEditOrdemRecebimentoExit(DBEditOrdemRecebimento);
        return;
    }
    if (t.FieldByName("ID_ORDEM_RECEBIMENTO").IsNull()) {
        MessageDlg(tr("Informe a Ordem de Recebimento!"), MsgDlgType::mtWarning, mbOK);
        DBEditOrdemRecebimento->setFocus();
        return;
    }
    try {
        q.SQL.SetText("CALL pkg_ordem_compra_gado.vincular_ordem_recebimento(:p_id_ordem_compra_gado, "
                      ":p_id_ordem_recebimento)");
        q.ParamByName("p_id_ordem_compra_gado").SetAsFloat(ordem);
        q.ParamByName("p_id_ordem_recebimento").SetAsFloat(numero("ID_ORDEM_RECEBIMENTO"));
        q.ExecSQL();
    } catch (...) {
        // A failed call leaves the order shown as unlinked, and the exception goes on to the
        // caller.
        mostraVinculo(false);
        throw;
    }
    mostraVinculo(true);
}

void TF_OrdemCompraDetalhe::b_vincularOrdemRecebimentoClick(QObject *)
{
    // The check reads the server again at the click, so a lot released meanwhile still blocks it,
    // and it refreshes the flag VinculaOrdemRecebimento branches on.
    if (AtivaVinculoRecebimento(true))
        return;
    VinculaOrdemRecebimento();
    // The link is made by the server, so the receivings on screen may be stale until they are read
    // again.
    AbreRecebimentos();
    // The producer notes' species of the lot prices may follow the link.
    Query &especies = *Q_EspecieGado;
    especies.Close();
    especies.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    especies.Open();
}
