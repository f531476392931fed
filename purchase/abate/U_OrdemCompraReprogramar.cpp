/*
 * Checks a new slaughter and shipping date for one order, works out where each instalment's date
 * lands, and writes all of it in one transaction. A click runs in a fixed order: validation,
 * confirmation, the query that computes the new dates, the cash check when the daily limits are
 * active, then the writes. Everything that can refuse comes before the first write, so a refusal
 * leaves the order as it was. The instalment query stays open throughout, so the dates checked
 * against the cash are the ones written.
 */
#include "purchase/abate/U_OrdemCompraReprogramar.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/abate/Abate.h"

#include <QDateTime>
#include <QSet>

using namespace orvik;

TF_OrdemCompraReprogramar::TF_OrdemCompraReprogramar(QWidget *owner, double IDOrdemCompragado)
    : TCF_OrdemCompraReprogramar(owner), FIDOrdemCompraGado(IDOrdemCompragado)
{
    btnReprogramar->OnClick = [this](QObject *s) { btnReprogramarClick(s); };
}

// Reading the edit can throw; the error becomes an invalid QDate, so callers test isValid()
// instead of catching.
QDate TF_OrdemCompraReprogramar::data(TcxDateEdit *edit) const
{
    try {
        return edit->Date();
    } catch (const Error &) {
        return {};
    }
}

// Stops at the first failed check and shows only that message. Both dates are tested for validity
// before being compared with today, because an invalid QDate sorts before any valid one and an
// empty field would get the "before today" message.
bool TF_OrdemCompraReprogramar::ValidaReprogramacao()
{
    // A date equal to today passes: only earlier ones are refused.
    const QDate hoje = RetornaDataHoraServidor().date();
    const QDate abate = data(edtDataAbate);
    const QDate embarque = data(edtDataEmbarque);
    auto recusa = [](const QString &texto) {
        MessageDlg(texto, MsgDlgType::mtError, mbOK);
        return false;
    };
    if (!abate.isValid())
        return recusa(tr("É obrigatório informar a Nova Data de Abate!"));
    if (abate < hoje)
        return recusa(tr("A Nova Data de Abate não pode ser menor que HOJE!"));
    if (!embarque.isValid())
        return recusa(tr("É obrigatório informar a Data Embarque!"));
    if (embarque < hoje)
        return recusa(tr("A Data Embarque não pode ser menor que HOJE!"));
    const QVariantMap id{{"ordem", FIDOrdemCompraGado}};
    // The query yields a row only if some lot of the order already has a slaughter registration,
    // so a non-null value means the slaughter has begun.
    if (!SelectValue("SELECT /*PRG# 3391*/ 1 FROM orvik_pec.registro_abate r "
                     "JOIN orvik_pec.lote_abate l ON l.id_lote_abate = r.id_lote_abate "
                     "WHERE l.id_ordem_compra_gado = :ordem LIMIT 1",
                     id)
             .isNull())
        return recusa(tr("Operação não permitida! O Abate da Ordem de Compra já foi iniciado!"));
    // The LEFT JOIN keeps the order's row when its company has no parameters; the acceptance flag
    // then counts as 0 and the check below passes. A missing situation counts as 'P'.
    const QVariantMap futuro =
        SelectRow("SELECT /*PRG# 3391*/ NVL(p.aceite_negociacao_futura, 0) AS aceite, "
                  "NVL(o.negociacao_mercado_futuro, 0) AS futuro, NVL(o.situacao_negociacao_m_futuro, 'P') AS situacao "
                  "FROM orvik_pec.ordem_compra_gado o "
                  "LEFT JOIN orvik_pec.parametro_ordem_compra_gado p ON p.codigo_empresa = o.codigo_empresa "
                  "WHERE o.id_ordem_compra_gado = :ordem",
                  id);
    // All three must hold to refuse: the company uses acceptance, the order is a futures
    // negotiation, and its situation is 'A'.
    if (futuro.value("ACEITE").toInt() == 1 && futuro.value("FUTURO").toInt() == 1 &&
        futuro.value("SITUACAO").toString() == QLatin1String("A"))
        return recusa(tr("Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!"));
    return true;
}

void TF_OrdemCompraReprogramar::btnReprogramarClick(QObject *)
{
    if (!ValidaReprogramacao())
        return;
    if (MessageDlg(tr("Deseja mover a ordem de compra para nova data informada?"), MsgDlgType::mtConfirmation,
                   mbYesNo) != mrYes)
        return;
    const QDate abate = data(edtDataAbate);
    const QDate embarque = data(edtDataEmbarque);
    const QVariantMap ordem =
        SelectRow("SELECT /*PRG# 3391*/ o.codigo_empresa, NVL(p.ativa_alcada_compra, 0) AS alcada "
                  "FROM orvik_pec.ordem_compra_gado o "
                  "LEFT JOIN orvik_pec.parametros p ON p.codigo_empresa = o.codigo_empresa "
                  "WHERE o.id_ordem_compra_gado = :ordem",
                  {{"ordem", FIDOrdemCompraGado}});
    const double empresa = ordem.value("CODIGO_EMPRESA").toDouble();
    // Decides three things below: whether new dates go through dia_util, whether cash is checked,
    // and whether day balances are adjusted.
    const bool alcada = ordem.value("ALCADA").toInt() == 1;

    // The instalments with their dates now and where they go.
    Query parcelas;
    // New date = slaughter date + the term's days; a missing term counts as 0 days. With slaughter
    // on 10/03 and 30 days, the instalment goes to 09/04, which dia_util may then change when the
    // limits are active.
    parcelas.SQL.SetText(
        "SELECT /*PRG# 3391*/ f.id_forma_pagamen_ordem_compra, f.data, NVL(f.valor_parcela, 0) AS valor_parcela, "
        "CASE WHEN :alcada = 1 THEN pkg_financeiro.dia_util(:empresa, CAST(:abate AS date) + CAST(NVL(fp.dias, 0) AS integer)) "
        "     ELSE CAST(:abate AS date) + CAST(NVL(fp.dias, 0) AS integer) END AS nova_data "
        "FROM orvik_pec.forma_pagamento_ordem_compra f "
        "LEFT JOIN orvik_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = f.codigo_forma_pagamento "
        "WHERE f.id_ordem_compra_gado = :ordem ORDER BY f.data, f.id_forma_pagamen_ordem_compra");
    parcelas.ParamByName("alcada").SetAsInteger(alcada ? 1 : 0);
    parcelas.ParamByName("empresa").SetAsFloat(empresa);
    parcelas.ParamByName("abate").SetValue(abate);
    parcelas.ParamByName("ordem").SetAsFloat(FIDOrdemCompraGado);
    parcelas.Open();

    // Filled only when the limits are active; otherwise they stay empty and the balance loop in
    // the transaction does nothing.
    QList<QDate> antigas, novas;
    if (alcada) {
        for (parcelas.First(); !parcelas.Eof(); parcelas.Next()) {
            const QDate nova = parcelas.FieldByName("NOVA_DATA").AsDateTime().date();
            const QVariant caixa = SelectValue("SELECT /*PRG# 3391*/ NVL(caixa_disponivel, 0) "
                                               "FROM orvik_pec.alcada_compra_diaria "
                                               "WHERE codigo_empresa = :empresa AND data = :data",
                                               {{"empresa", empresa}, {"data", nova}});
            // NVL turns an empty balance into 0, so null here means the day has no row at all, and
            // that refuses too. An instalment equal to the cash passes: 5000 against 5000 goes on,
            // against 4999.99 it stops the whole move.
            if (caixa.isNull() || parcelas.FieldByName("VALOR_PARCELA").AsFloat() > caixa.toDouble()) {
                MessageDlg(tr("Não foi possível realizar a repromagração porque não há ") + "\"" +
                               tr("Caixa Disponível") + "\"" + tr(" em ") + nova.toString("dd/MM/yyyy") + "!",
                           MsgDlgType::mtWarning, mbOK);
                return;
            }
            // The old day is kept before the update replaces it, since its balance has to be
            // adjusted as well.
            antigas << parcelas.FieldByName("DATA").AsDateTime().date();
            novas << nova;
        }
    }

    try {
        Transaction tx(purchase::abate::BancoDados());
        purchase::executa("SELECT /*PRG# 3391*/ pkg_rpl.enable_replication_mode()", {});
        purchase::executa("UPDATE /*PRG# 3391*/ orvik_pec.ordem_compra_gado SET data_abate = :abate, "
                          "data_embarque = :embarque WHERE id_ordem_compra_gado = :ordem",
                          {{"abate", abate}, {"embarque", embarque}, {"ordem", FIDOrdemCompraGado}});
        // The second pass over the same open result writes the dates computed above without
        // calculating them again.
        for (parcelas.First(); !parcelas.Eof(); parcelas.Next())
            purchase::executa("UPDATE /*PRG# 3391*/ orvik_pec.forma_pagamento_ordem_compra SET data = :data "
                              "WHERE id_forma_pagamen_ordem_compra = :id",
                              {{"data", parcelas.FieldByName("NOVA_DATA").AsDateTime().date()},
                               {"id", parcelas.FieldByName("ID_FORMA_PAGAMEN_ORDEM_COMPRA").AsFloat()}});
        // Switched off before the balance calls, which therefore run outside this mode but still
        // inside the transaction, after the instalments have their new dates. An instalment going
        // from 05/05 to 12/05 leads to one call for each day.
        purchase::executa("SELECT /*PRG# 3391*/ pkg_rpl.disable_replication_mode()", {});
        // The days the instalments left, then the days they reach.
        for (const QList<QDate> &dias : {antigas, novas})
            for (const QDate &dia : dias)
                purchase::executa("CALL pkg_alcada_compra_diaria.ajusta_saldo_na_data(:empresa, :data)",
                                  {{"empresa", empresa}, {"data", dia}});
        tx.Commit();
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        // The session's mode must not stay on after a failed move.
        try {
            // By now tx has been destroyed, so this runs outside it. Its own try keeps a second
            // failure from hiding the first, which is the one shown below.
            purchase::executa("SELECT pkg_rpl.disable_replication_mode()", {});
        } catch (const std::exception &) {
        }
        MessageDlg(tr("Falha ao Reprogramar a Ordem de Compra!") + "\n" + tr("Erro: ") +
                       purchase::abate::MensagemErro(e),
                   MsgDlgType::mtError, mbOK);
        // The window stays open with the dates typed, so the user can try again.
        return;
    }
    // Reached only after the commit, so the caller can take mrOk as proof that the order moved.
    setResult(mrOk);
    done(mrOk);
}
