/*
 * Feeds the planner from the order query and picks the font colour for each order state. The fill
 * walks the whole result with controls disabled, then returns to the row the user was on. Each
 * item is keyed by the order number.
 */
#include "purchase/OrdemCompraPlanejador.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/ui/Planner.h"

namespace purchase {

QColor CorSituacao(const QString &situacao)
{
    if (situacao == "PE")
        return QColor(0, 0, 0);
    if (situacao == "FE")
        return QColor(255, 0, 0);
    if (situacao == "RE")
        return QColor(0, 128, 0);
    if (situacao == "AP")
        return QColor(0, 0, 255);
    if (situacao == "AC")
        return QColor(128, 0, 128);
    if (situacao == "CA")
        return QColor(255, 0, 255);
    return {};
}

void PreenchePlanejador(orvik::Query &q, orvik::Planner &planner, bool fechamentoPrevisao)
{
    // Cleared before the check, so a closed query leaves an empty planner rather than old items.
    planner.Clear();
    if (!q.Active())
        return;
    // Looked up once; each Field gives the value of the current row, so the same references serve
    // the whole loop.
    const orvik::Field &numero = q.FieldByName("Número Ordem Compra");
    const orvik::Field &abate = q.FieldByName("Data Abate");
    const orvik::Field &posicao = q.FieldByName("CAMPO_RESOURCE");
    const orvik::Field &texto = q.FieldByName("NUMERO_DESCRICAO_OC");
    const orvik::Field &situacao = q.FieldByName("Situação");
    const orvik::Field &escala = q.FieldByName("SITUACAO_ESCALA_OC");
    const QColor cinza(240, 240, 240); // button face: a day whose forecast is closed
    const int atual = q.RecNo();
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
        orvik::PlannerItem item;
        item.key = QVariant::fromValue<qlonglong>(numero.AsInteger());
        item.day = abate.AsDateTime().date();
        item.position = int(posicao.AsInteger());
        item.text = texto.AsString();
        item.hint = item.text;
        item.fontColor = CorSituacao(situacao.AsString());
        // Both conditions are needed: without the company setting, a row marked "F" keeps the
        // default background.
        if (fechamentoPrevisao && escala.AsString() == "F")
            item.background = cinza;
        planner.AddItem(item);
    }
    // An empty result has no row to return to, so the position is restored only when it is above
    // zero.
    if (atual > 0)
        q.SetRecNo(atual);
    q.EnableControls();
}

} // namespace purchase
