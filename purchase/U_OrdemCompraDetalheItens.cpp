// The items of the order editor: the item buttons, the item rules in their
// order, the quota and price-table controls, the commission rates by species,
// the Funrural rate of the rancher, the sale contracts and the lot-price check
// of the billing release.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Currency.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_LoginOrdemCompra.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_JustificativaOrdemCompraGado.h"
#include "purchase/U_OrdemCompraItens.h"
#include "purchase/U_OrdemCompraRegras.h"

#include <QApplication>
#include <QDate>
#include <QLabel>

using namespace orvik;

namespace {

// A null becomes a default Currency. Callers also pass keys looked up in an empty row map, which
// QVariantMap::value returns as an invalid, hence null, QVariant.
Currency moeda(const QVariant &v)
{
    return v.isNull() ? Currency() : Currency::FromDouble(v.toDouble());
}

QString formata(Currency v)
{
    return FormatFloat(QStringLiteral("###,###0.00"), v);
}

// Callers depend on Abort not coming back: they put no return after the call, and the code that
// follows assumes the check has passed.
void aviso(const QString &texto)
{
    MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
    Abort();
}

// The release of a species for an order, payment form and quota day, or of
// one lot price line; the newest counts.
QVariantMap liberacao(double empresa, double ordem, double especie, const QString &forma, const QDate &dia,
                      const QVariant &lotePreco)
{
    // A null lotePreco is bound as 0 instead of null. controleCota calls it this way, since it
    // judges an order item and has no lot price line at hand.
    return SelectRow(R"SQL(SELECT /*PRG# 3382*/ id, valor_arroba_liberado, forma_pagamento FROM (
  SELECT l.id_liberacao_cota AS id, l.valor_arroba_liberado, l.forma_pagamento FROM orvik_pec.liberacao_cota l
  WHERE l.codigo_empresa = :empresa AND l.id_ordem_compra_gado = :ordem AND l.id_especie_gado = :especie
    AND l.forma_pagamento = :forma AND l.data_vencimento = :dia
  UNION ALL
  SELECT p.id_lote_abate_preco_liberado, p.preco_liberado, 'V' FROM orvik_pec.lote_abate_preco_liberado p
  WHERE p.id_lote_abate_preco = :lote_preco) r
ORDER BY id DESC LIMIT 1)SQL",
                     {{"empresa", empresa},
                      {"ordem", ordem},
                      {"especie", especie},
                      {"forma", forma},
                      {"dia", dia},
                      {"lote_preco", lotePreco.isNull() ? QVariant(0) : lotePreco}});
}

// The quota of a day, company, species and state (the highest quota id counts).
QVariantMap cota(const QDate &dia, double empresa, double especie, const QString &uf)
{
    // An empty map means that no quota row exists, which callers test with isEmpty. A row with
    // null prices is not empty and goes on through moeda.
    return SelectRow("SELECT /*PRG# 3382*/ i.preco_avista, i.preco_aprazo FROM orvik_pec.cota_compra_gado c "
                     "JOIN orvik_pec.item_cota_compra_gado i ON i.id_cota_compra_gado = c.id_cota_compra_gado "
                     "WHERE c.data = :dia AND c.codigo_empresa = :empresa AND i.id_especie_gado = :especie "
                     "AND i.uf = :uf ORDER BY c.id_cota_compra_gado DESC, i.id_item_cota_compra_gado DESC LIMIT 1",
                     {{"dia", dia}, {"empresa", empresa}, {"especie", especie}, {"uf", uf}});
}

// The audit text of an item as it was before a change or delete.
QString textoAuditoria(Query &q)
{
    // The four texts go in one arg call, which replaces the markers in a single pass. With chained
    // calls, a species name containing "%2" would be taken for a marker.
    return QStringLiteral("Espécie: %1 - Quantidade: %2 - Peso: %3 - Valor: %4")
        .arg(q.FieldByName("Espécie do Gado").AsString(), q.FieldByName("Quantidade").AsString(),
             q.FieldByName("Média de Peso").AsString(), q.FieldByName("Valor Arroba").AsString());
}

} // namespace

// ---------------------------------------------------------------- buttons


int TF_OrdemCompraDetalhe::validarEspecieNegociada() const
{
    return parametro("VALIDAR_ESPECIE_NEGOCIADA_OC");
}

// Saves a header that is being edited, so the item is entered against a stored order, then puts it
// back in edit mode so the user can go on with it. Outside edit mode there is nothing to save.
void TF_OrdemCompraDetalhe::gravaIntermediaria()
{
    if (!emEdicao())
        return;
    Grava();
    header().Edit();
    AtivaFormaPagamento();
}

// Opens the item dialog for an insert (0), a change (1) or a delete (any other value). The result
// is true only when the commit hook has run to its end, which lets callers audit a saved operation
// and stay silent on a cancelled one.
bool TF_OrdemCompraDetalhe::abreItem(int operacao)
{
    auto *dialogo = CreateForm<TF_OrdemCompraItens>(this);
    // The destructor also runs when a check aborts, so the dialog is freed on every way out. The
    // member pointer is cleared first, because BeforePost reads it and must not find a dead
    // dialog. The hook below is declared later and is therefore released before the dialog.
    struct Libera {
        TF_OrdemCompraDetalhe *e;
        TF_OrdemCompraItens *d;
        ~Libera()
        {
            e->F_OrdemCompraItens = nullptr;
            d->Free();
        }
    } libera{this, dialogo};
    F_OrdemCompraItens = dialogo;
    bool gravou = false;
    tabelaDescontoPendente = nullptr;
    // BeforePost and BeforeDelete only queue the discount-table work; this hook carries it out
    // when the item is committed. Clearing it afterwards keeps a second commit in the same dialog
    // from repeating it, and gravou is set last, so an exception in the queued work leaves it
    // false.
    TF_DetailGrid5::OnCommitScope gancho(*dialogo, [this, &gravou](int) {
        if (tabelaDescontoPendente)
            tabelaDescontoPendente();
        tabelaDescontoPendente = nullptr;
        gravou = true;
    });
    // SpeedButton6 is the insert button. When it is disabled, or habilitaBotaoInclui answers true,
    // a change needs the new login first; a refusal aborts before the dialog opens.
    if (operacao == 1 && (!SpeedButton6->isEnabled() || habilitaBotaoInclui()))
        ValidaAlteracaoValorNegociado();
    if (operacao == 0)
        dialogo->NovoRegistro(*Q_Item_Ordem_Compra_Gado);
    else if (operacao == 1)
        dialogo->AlteraRegistro(*Q_Item_Ordem_Compra_Gado);
    else
        dialogo->ExcluiRegistro(*Q_Item_Ordem_Compra_Gado, true, 0);
    // Drops work queued by a post that was never committed, for instance after a later check
    // refused the item, so it cannot run together with another item.
    tabelaDescontoPendente = nullptr;
    if (gravou && parametroCompra("CONTROLE_DESCONTO") == 1)
        AbreTabelaDesconto();
    return gravou;
}

void TF_OrdemCompraDetalhe::SpeedButton6Click(QObject *)
{
    // All the checks come before gravaIntermediaria, so a refused insert does not save the header
    // as a side effect. The totals further down are recalculated whether or not the item was
    // saved.
    if (!Lista->VerificaSituacao(true) || !SpeedButton6->isEnabled() || !validarLoteEncerradoComNegociacaoOC())
        return;
    gravaIntermediaria();
    abreItem(0);
    Ativa_Adiantamento();
    CalculaTotais();
}

void TF_OrdemCompraDetalhe::SpeedButton11Click(QObject *)
{
    Query &q = *Q_Item_Ordem_Compra_Gado;
    if (!SpeedButton11->isEnabled() || q.IsEmpty() || !validarLoteEncerradoComNegociacaoOC())
        return;
    // What the item was; the audit row is written once the change is saved.
    LogOrvik = textoAuditoria(q);
    gravaIntermediaria();
    if (abreItem(1))
        GravaLogAuditoria(LogOrvik, "update", "F_OrdemCompraItens");
    Ativa_Adiantamento();
    CalculaTotais();
}

void TF_OrdemCompraDetalhe::SpeedButton13Click(QObject *)
{
    Query &q = *Q_Item_Ordem_Compra_Gado;
    if (!Lista->VerificaSituacao(true) || !SpeedButton13->isEnabled() || q.IsEmpty() ||
        !validarLoteEncerradoComNegociacaoOC())
        return;
    // The text has to be built while the row still exists, because after the delete the query no
    // longer stands on that item.
    LogOrvik = textoAuditoria(q);
    gravaIntermediaria();
    if (abreItem(2))
        GravaLogAuditoria(LogOrvik, "update", "F_OrdemCompraItens");
    Ativa_Adiantamento();
    CalculaTotais();
}

// Returns true when the operation may go on. With the parameter at anything but 1, no lot is
// looked at. A lot counts as closed only with both a closing date and a closing user, and one such
// lot is enough to block the order.
bool TF_OrdemCompraDetalhe::validarLoteEncerradoComNegociacaoOC()
{
    if (parametro("VALIDAR_ESPECIE_NEGOCIADA_OC") != 1)
        return true;
    const QVariant encerrado = SelectValue("SELECT /*PRG# 3382*/ 1 FROM orvik_pec.lote_abate "
                                           "WHERE id_ordem_compra_gado = :ordem AND data_encerramento IS NOT NULL "
                                           "AND usuario_encerramento IS NOT NULL LIMIT 1",
                                           {{"ordem", numero("Número Ordem Compra")}});
    if (encerrado.isNull())
        return true;
    MessageBox(tr("Atenção!! O Lote já foi encerrado."), tr("Atenção"), MB_OK | MB_ICONWARNING);
    return false;
}

// Never returns false: each refusal leaves through Abort, which is why abreItem can ignore the
// result. A settlement whose cancelado is null counts as active through NVL, so it blocks the
// change as well.
bool TF_OrdemCompraDetalhe::ValidaAlteracaoValorNegociado()
{
    if (!SelectValue("SELECT /*PRG# 3382*/ 1 FROM orvik_pec.acerto WHERE id_ordem_compra_gado = :ordem "
                     "AND NVL(cancelado, 0) = 0 LIMIT 1",
                     {{"ordem", numero("Número Ordem Compra")}})
             .isNull())
        aviso(tr("Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!"));
    const QString usuario = LoginNovamente();
    if (usuario.isNull())
        Abort();
    // The right is the one of the user who logged in again.
    const QVariant direito = SelectValue("SELECT /*PRG# 3382*/ 1 FROM orvik_rh.funcionario "
                                         "WHERE NVL(alterar_valor_negociado, 0) = 1 "
                                         "AND UPPER(TRIM(username)) = UPPER(TRIM(:usuario))",
                                         {{"usuario", usuario}});
    if (direito.isNull())
        aviso(tr("Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no cadastro "
                 "de funcionário."));
    return true;
}

// ---------------------------------------------------------------- item events

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterInsert(Query &q)
{
    // The id is drawn from the sequence at insert rather than at save, because BeforePost already
    // needs it to leave the item itself out of the search for a repeated species.
    q.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").SetValue(RetornaSequencial("ORVIK_PEC.SQ_ITEM_ORDEM_COMPRA_GADO"));
    q.FieldByName("ID_ORDEM_COMPRA_GADO").SetValue(valor("Número Ordem Compra"));
    // These starting values matter to the price control: 'VI' makes controleCota compare with the
    // cash price, and 'O' is what stays in SITUACAO when neither price control is active.
    q.FieldByName("FORMA_PAGAMENTO").SetAsString("VI");
    q.FieldByName("USUARIO_CRIACAO").SetAsString(RetornaUsuarioBanco());
    q.FieldByName("DATA_CRIACAO").SetValue(RetornaDataHoraServidor());
    q.FieldByName("SITUACAO").SetAsString("O");
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterOpen(Query &q)
{
    q.FieldByName("Média de Peso").DisplayFormat = "##,###,##0.0000";
    q.FieldByName("Valor Pauta").DisplayFormat = "##,###,##0.00";
    q.FieldByName("Valor Arroba").DisplayFormat = "##,###,##0.0000";
    q.FieldByName("ALIQUOTA_COMISSAO").DisplayFormat = "##,###,##0.00";
}

// Runs for inserts and changes, and each failed check aborts the post. Presence is tested before
// the lookups, and the species is proved to exist before the price controls search by it. The
// discount work is only queued, because checks further down can still refuse the item.
void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoBeforePost(Query &q)
{
    Query &h = header();
    const TComissaoEspecie comissao = ComissaoEspecie(h.FieldByName("Código Assessor").AsString());

    // Required values, then the breed and the species must exist.
    const std::pair<const char *, const char *> obrigatorios[] = {
        {"CODIGO_RACA", QT_TR_NOOP("ATENÇÃO: Raça não informada! ")},
        {"Código", QT_TR_NOOP("ATENÇÃO: Espécie não informada! ")},
        {"Quantidade", QT_TR_NOOP("ATENÇÃO: Quantidade não informada! ")},
        {"Média de Peso", QT_TR_NOOP("ATENÇÃO: Média de peso não informada! ")},
        {"Valor Arroba", QT_TR_NOOP("ATENÇÃO: Valor unitário não informado! ")}};
    // A value made of spaces counts as missing. The names are converted with fromUtf8 because some
    // of them carry accents.
    for (const auto &[campo, mensagem] : obrigatorios)
        if (q.FieldByName(QString::fromUtf8(campo)).AsString().trimmed().isEmpty())
            aviso(tr(mensagem));
    const QString raca = q.FieldByName("CODIGO_RACA").AsString().trimmed();
    const QVariant idRaca = SelectValue("SELECT /*PRG# 3382*/ id_raca FROM orvik_pec.raca WHERE codigo_raca = :raca",
                                        {{"raca", raca}});
    if (idRaca.isNull())
        aviso(tr("Atenção: Raça não cadastrada!"));
    Field &especie = q.FieldByName("Código");
    if (SelectValue("SELECT /*PRG# 3382*/ 1 FROM orvik_pec.especie_gado WHERE id_especie_gado = :especie",
                    {{"especie", especie.AsFloat()}})
            .isNull())
        aviso(tr("Atenção: Espécie não cadastrada!"));

    // One item per species.
    const bool novo = q.State() == DataSetState::Insert;
    // OldValue holds the species as stored, so a change from 7 to 9 is noticed, while an edit that
    // keeps 7 skips both the search for a repeated species and the discount work.
    const bool trocouEspecie = !novo && especie.OldValue().toDouble() != especie.AsFloat();
    if (novo || trocouEspecie) {
        // The item's own id is excluded, so only another item of the order with the same species
        // counts as a repetition.
        const QVariant repetida =
            SelectValue("SELECT /*PRG# 3382*/ 1 FROM orvik_pec.item_ordem_compra_gado "
                        "WHERE id_ordem_compra_gado = :ordem AND id_especie_gado = :especie "
                        "AND id_item_ordem_compra_gado <> :item",
                        {{"ordem", numero("Número Ordem Compra")},
                         {"especie", especie.AsFloat()},
                         {"item", q.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").AsFloat()}});
        if (!repetida.isNull()) {
            MessageDlg(tr("Atenção: A espécie informada já foi cadastrada para esta ordem de compra."),
                       MsgDlgType::mtError, mbOK);
            Abort();
        }
    }
    // The user enters the breed's code, but the item also stores its id, taken from the lookup
    // that proved the breed exists.
    q.FieldByName("ID_RACA").SetValue(idRaca);

    // The pauta of the order's state.
    const QVariant pauta = SelectValue("SELECT /*PRG# 3382*/ DISTINCT valor FROM orvik_pec.pauta_compra_gado "
                                       "WHERE uf = :uf AND id_especie_gado = :especie",
                                       {{"uf", h.FieldByName("UF").AsString()}, {"especie", especie.AsFloat()}});
    if (!pauta.isNull())
        q.FieldByName("Valor Pauta").SetValue(pauta);

    // The price control the company chose.
    const int controle = parametroCompra("VALIDAR_COTA_OC");
    // With any value other than 1 or 2, no price is checked and SITUACAO keeps what it had.
    if (controle == 1)
        controleCota(q);
    else if (controle == 2)
        tabelaPreco(q);
    // tabelaPreco writes its own description. Its codes 'PO', 'DM' and 'AM' are neither 'O' nor
    // 'L', so without this test they would all be shown as waiting for a release.
    if (controle != 2) {
        const QString s = q.FieldByName("SITUACAO").AsString();
        q.FieldByName("DESCRICAO_SITUACAO")
            .SetAsString(s == QLatin1String("O")   ? QStringLiteral("Ok")
                         : s == QLatin1String("L") ? QStringLiteral("Liberado")
                                                   : QStringLiteral("Ag. Liberação"));
    }

    // The order's copies of the discount table follow its species.
    // They are written in the item's save transaction (see abreItem).
    if (parametroCompra("CONTROLE_DESCONTO") == 1) {
        // The values are read now and captured by copy, because the queued work runs later, at the
        // commit, and must not depend on where the queries stand by then.
        const double ordem = numero("Número Ordem Compra");
        const double empresa = numero("Empresa");
        const double nova = especie.AsFloat();
        const double item = q.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").AsFloat();
        if (novo) {
            tabelaDescontoPendente = [this, ordem, nova, empresa] { InsereTabelaDescontoEspecie(ordem, nova, empresa); };
        } else if (trocouEspecie) {
            const double antiga = especie.OldValue().toDouble();
            // For a change from species 7 to 9, the copies of 7 are removed and then those of 9
            // inserted, both in the same commit. An edit that keeps the species queues nothing,
            // and the copies stay as they are.
            tabelaDescontoPendente = [this, item, ordem, antiga, nova, empresa] {
                RemoveTabelaDescontoEspecie(item, ordem, antiga, empresa);
                InsereTabelaDescontoEspecie(ordem, nova, empresa);
            };
        }
    }

    // An item added to an approved order says why.
    if (F_OrdemCompraItens && !vLiberandoFaturamento &&
        F_OrdemCompraItens->mmJustificativa->isVisibleTo(F_OrdemCompraItens) &&
        q.FieldByName("JUSTIFICATIVA").AsString().trimmed().isEmpty())
        aviso(tr("É necessário informar uma Justificativa para a inclusão do item!"));

    // Applies whatever the price and discount controls are set to: the species needs at least one
    // weighing class in the order's company.
    if (SelectValue("SELECT /*PRG# 3382*/ 1 FROM orvik_pec.classificacao_pesagem "
                    "WHERE id_especie_gado = :especie AND codigo_empresa = :empresa LIMIT 1",
                    {{"especie", especie.AsFloat()}, {"empresa", numero("Empresa")}})
            .isNull())
        aviso(tr("Atenção! Não existe classificação pesagem para a Espécie Informada!"));

    // Only a null rate is filled in, so a rate the user has entered, 0 included, is kept.
    if (comissao.utiliza == 1 && q.FieldByName("ALIQUOTA_COMISSAO").IsNull())
        q.FieldByName("ALIQUOTA_COMISSAO")
            .SetAsFloat(aliquotaComissaoEspecie(comissao.idEspecieComissao, especie.AsInteger()));
}

// Gives an empty text when the purchase parameters are closed or have no row. An empty method is
// not 'G', so controleCota then takes the soft path.
QString TF_OrdemCompraDetalhe::metodoCota() const
{
    Query &q = *Lista->Q_Parametro_Compra;
    return q.Active() && !q.IsEmpty() ? q.FieldByName("VALIDAR_COTA_METODO").AsString() : QString();
}

// A non-zero parameter picks the order's entry date, 0 the slaughter date. Quotas and releases are
// both searched by this day, for the items and for the lot prices, so the two controls agree on
// it.
QDate TF_OrdemCompraDetalhe::dataCota() const
{
    return header()
        .FieldByName(parametroCompra("COTA_ABATE_DATA_DIGITACAO") != 0 ? "Data" : "Data Abate")
        .AsDateTime()
        .date();
}

// Quota control: within the quota 'O', above it within a release 'L', above
// the allowed price 'A' (soft) or refused (strict). A value equal to a limit passes.
void TF_OrdemCompraDetalhe::controleCota(Query &q)
{
    const QDate dia = dataCota();
    const double especie = q.FieldByName("Código").AsFloat();
    const QVariantMap c = cota(dia, numero("Empresa"), especie, header().FieldByName("UF").AsString());
    const Currency ca = moeda(c.value("PRECO_AVISTA"));
    const Currency cp = moeda(c.value("PRECO_APRAZO"));
    const QString forma = q.FieldByName("FORMA_PAGAMENTO").AsString();
    const QVariantMap l = liberacao(numero("Empresa"), numero("Número Ordem Compra"), especie, forma, dia, {});
    // Both limits start at the quota, and a release replaces the one of its own payment form, even
    // with a lower value. With a cash quota of 300 and a release of 310, a cash price of 310
    // passes and 311 does not.
    Currency la = ca;
    Currency lp = cp;
    if (!l.isEmpty()) {
        if (l.value("FORMA_PAGAMENTO").toString() != QLatin1String("VI"))
            lp = moeda(l.value("VALOR_ARROBA_LIBERADO"));
        else
            la = moeda(l.value("VALOR_ARROBA_LIBERADO"));
    }
    const Currency v = q.FieldByName("Valor Arroba").AsCurrency();
    const bool vista = forma == QLatin1String("VI");
    const bool prazo = forma == QLatin1String("PR");
    // Compared with the quota itself, not with the released limit: with a quota of 300 and a
    // release of 310, a price of 305 gives 'L' and 300 gives 'O'. The result is used only once the
    // limits below have been passed.
    const QString acima = v > (vista ? ca : cp) ? QStringLiteral("L") : QStringLiteral("O");
    if (metodoCota() != QLatin1String("G")) {
        // Soft: the item is saved and waits for a release.
        if (c.isEmpty() || (vista && v > la) || (prazo && v > lp))
            q.FieldByName("SITUACAO").SetAsString("A");
        else
            q.FieldByName("SITUACAO").SetAsString(acima);
        return;
    }
    // The strict method 'G' refuses by aborting the post, so the item is not saved at all and
    // SITUACAO is written only for an accepted price.
    if (c.isEmpty())
        aviso(tr("Não existe Cota para esta data! "));
    if (vista && v > la)
        aviso(tr("Valor ultrapassa a Cota! O Valor à Vista permitido é ") + formata(la));
    if (prazo && v > lp)
        aviso(tr("Valor ultrapassa a Cota! O Valor à Prazo permitido é ") + formata(lp));
    q.FieldByName("SITUACAO").SetAsString(acima);
}

// Price table: at or below the base 'PO', up to base + margin 'DM', above 'AM'.
void TF_OrdemCompraDetalhe::tabelaPreco(Query &q)
{
    const double tabela = numero("id_preco_originacao");
    const double especie = q.FieldByName("Código").AsFloat();
    const QVariantMap p = SelectRow("SELECT /*PRG# 3382*/ i.valor_base, NVL(i.valor_margem_negociacao, 0) AS margem "
                                    "FROM orvik_pec.preco_originacao p JOIN orvik_pec.preco_originacao_item i "
                                    "ON i.id_preco_originacao = p.id_preco_originacao "
                                    "WHERE p.id_preco_originacao = :tabela AND i.id_especie_gado = :especie",
                                    {{"tabela", tabela}, {"especie", especie}});
    // A species missing from the order's price table stops the post; the table's description is
    // read only for this message.
    if (p.isEmpty()) {
        const QString descricao = SelectValue("SELECT /*PRG# 3382*/ descricao FROM orvik_pec.preco_originacao "
                                              "WHERE id_preco_originacao = :tabela",
                                              {{"tabela", tabela}})
                                      .toString();
        aviso(tr("Atenção! Espécie %1-%2 não localizada na Tabela de Preço Originação %3 - %4")
                  .arg(q.FieldByName("Código").AsString(), q.FieldByName("Espécie do Gado").AsString(),
                       header().FieldByName("id_preco_originacao").AsString(), descricao));
    }
    const Currency v = q.FieldByName("Valor Arroba").AsCurrency();
    const Currency base = moeda(p.value("VALOR_BASE"));
    const Currency margem = moeda(p.value("MARGEM"));
    QString s, texto;
    // With a base of 300 and a margin of 5, 300 gives 'PO', 305 gives 'DM' and 305.01 gives 'AM'.
    // A null margin was read as 0, so any price above the base is then 'AM'. No price is refused
    // here, only classified.
    if (v <= base) {
        s = "PO";
        texto = QStringLiteral("Preço Ok");
    } else if (v <= base + margem) {
        s = "DM";
        texto = QStringLiteral("Preço Dentro da Margem");
    } else {
        s = "AM";
        texto = QStringLiteral("Preço Acima da Margem");
    }
    q.FieldByName("SITUACAO").SetAsString(s);
    q.FieldByName("DESCRICAO_SITUACAO").SetAsString(texto);
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterPost(Query &)
{
    CalculaTotais();
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoBeforeDelete(Query &q)
{
    if (parametroCompra("CONTROLE_DESCONTO") == 1) {
        const double item = q.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").AsFloat();
        const double ordem = numero("Número Ordem Compra");
        // Takes the stored species, as the existing copies belong to the saved item and not to an
        // unsaved edit. The values are captured because the row is already deleted when the commit
        // hook runs the removal.
        const double especie = q.FieldByName("Código").OldValue().toDouble();
        const double empresa = numero("Empresa");
        tabelaDescontoPendente = [this, item, ordem, especie, empresa] {
            RemoveTabelaDescontoEspecie(item, ordem, especie, empresa);
        };
    }
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterDelete(Query &)
{
    CalculaTotais();
}

void TF_OrdemCompraDetalhe::Q_ContratoVendaAfterOpen(Query &q)
{
    // Each contract's value in the mask of its own currency.
    q.FieldByName("VALOR").OnGetText = [&q](Field &f, QString &texto, bool) {
        // The mask is read each time a text is requested, so it comes from the contract row being
        // shown; read once at opening, it would give all rows the mask of the first.
        texto = f.IsNull() ? QString() : FormatFloat(q.FieldByName("MASCARA").AsString(), f.AsCurrency());
    };
}

// ---------------------------------------------------------------- commission and Funrural

void TF_OrdemCompraDetalhe::AtualizaComissaoItens()
{
    Query &h = header();
    const TComissaoEspecie c = ComissaoEspecie(h.FieldByName("Código Assessor").AsString());
    // Set before the early returns below, so the column follows the current adviser even when no
    // rate is rewritten.
    DBGrid13Comissao->SetVisible(c.utiliza == 1);
    // A closed order, 'FE', that carries an ID_MODIFICA_OC above 0 is let through regardless of
    // the button and parameter conditions in the next test.
    const bool modificacao = h.FieldByName("Situação").AsString() == QLatin1String("FE") &&
                             h.FieldByName("ID_MODIFICA_OC").AsFloat() > 0;
    if (!modificacao && (!habilitaBotaoInclui() || parametro("VALIDAR_ESPECIE_NEGOCIADA_OC") != 0))
        return;
    Query &itens = *Q_Item_Ordem_Compra_Gado;
    const qint64 assessor = h.FieldByName("Código Assessor").AsInteger();
    // Rates are rewritten only when the adviser has changed, so repeated calls do not overwrite
    // rates entered by hand. Leaving on an empty item list does not record the adviser, so the
    // first call that finds items still applies the rates.
    if (assessor == vAssessorAnterior || !itens.Active() || itens.IsEmpty())
        return;
    vAssessorAnterior = assessor;
    // Each item is written at once.
    itens.First();
    while (!itens.Eof()) {
        itens.Edit();
        // An adviser without commission by species gets 0 rather than null, which clears the rates
        // left by the previous adviser.
        itens.FieldByName("ALIQUOTA_COMISSAO")
            .SetAsFloat(c.utiliza == 1 ? aliquotaComissaoEspecie(c.idEspecieComissao, itens.FieldByName("Código").AsInteger())
                                       : 0);
        itens.Post();
        itens.ApplyUpdates();
        itens.CommitUpdates();
        itens.Next();
    }
}

void TF_OrdemCompraDetalhe::atualizaAliquotaFunrural()
{
    // Must come first: it positions Q_Entidade on the order's rancher, whose id the query below
    // uses. With no entity found, id 0 is searched.
    AtivaEntidade(numero("Código Pecuarista"));
    const QVariantMap p =
        SelectRow("SELECT /*PRG# 3382*/ NVL(destaca_funrural, 0) AS destaca, tipo_pessoa, "
                  "NVL(incidencia_funrural, 'R') AS incidencia, NVL(aliquota_funrural, 0) AS aliquota "
                  "FROM orvik_pec.pecuarista WHERE id_entidade = :id",
                  {{"id", Q_Entidade->IsEmpty() ? 0.0 : Q_Entidade->FieldByName("ID_ENTIDADE").AsFloat()}});
    if (p.isEmpty())
        return;
    QVariant aliquota;
    // Incidence 'R', also assumed when the field is null, takes the general rate, where 'F' in
    // TIPO_PESSOA selects the individual's and anything else the legal entity's. Incidence 'F'
    // takes the rate from the rancher's own record.
    if (p.value("DESTACA").toInt() == 1 && p.value("INCIDENCIA").toString() == QLatin1String("R"))
        aliquota = p.value("TIPO_PESSOA").toString() != QLatin1String("F")
                       ? Q_Parametros->FieldByName("FUNRURAL_PESSOA_JURIDICA").Value()
                       : Q_Parametros->FieldByName("FUNRURAL_PESSOA_FISICA").Value();
    else if (p.value("DESTACA").toInt() == 1 && p.value("INCIDENCIA").toString() == QLatin1String("F"))
        aliquota = p.value("ALIQUOTA");
    if (!aliquota.isNull() && Q_Parametros->Active() && !Q_Parametros->IsEmpty()) {
        v_aliquota_funrural = aliquota.toDouble();
        lblFunrural->setText(FloatToStr(v_aliquota_funrural));
    }
    // Comes last so that it wins over the rate just found: an order with Funrural at 1 ends with
    // rate 0 and an empty label, whatever the rancher's record says.
    if (numero("Funrural") == 1) {
        lblFunrural->clear();
        v_aliquota_funrural = 0;
    }
}

void TF_OrdemCompraDetalhe::HabilitaValorComissao(bool habilita)
{
    // The edit sits on the lots tab: shown or not is its own flag, not the tab's.
    if (DBEdit_ValorComissao->isHidden())
        return;
    DBEdit_ValorComissao->setEnabled(habilita);
    // The colour comes from the application's palette, not from the edit's own, which may already
    // hold the grey of an earlier call; enabling again therefore restores the normal background.
    QPalette p = DBEdit_ValorComissao->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(habilita ? QPalette::Base : QPalette::Window));
    DBEdit_ValorComissao->setPalette(p);
}

// ---------------------------------------------------------------- lot prices

void TF_OrdemCompraDetalhe::marcaItens(const QString &situacao)
{
    // Has its own transaction, committed at once, so the new status outlives the Abort with which
    // a refusal ends. It covers all items of the order, not only the species that failed.
    Transaction tx(*header().GetDatabase());
    Query q;
    q.SQL.SetText("UPDATE /*PRG# 3382*/ orvik_pec.item_ordem_compra_gado SET situacao = :situacao "
                  "WHERE id_ordem_compra_gado = :ordem");
    q.ParamByName("situacao").SetAsString(situacao);
    q.ParamByName("ordem").SetAsFloat(numero("Número Ordem Compra"));
    q.ExecSQL();
    tx.Commit();
}

void TF_OrdemCompraDetalhe::ValidaPrecosLoteCota(Query &precos)
{
    // The check runs when price releases are in use, or when the quota control is active with
    // method 'F'; otherwise the lot prices pass unexamined.
    const bool cotaF = parametroCompra("VALIDAR_COTA_OC") == 1 && metodoCota() == QLatin1String("F");
    if (parametroCompra("UTILIZA_LIBERACAO_PRECO") != 1 && !cotaF)
        return;
    const double ordem = numero("Número Ordem Compra");
    // The aggregates return one row even for an order without payment forms. Their values are then
    // null, read as 0 by toInt, and the order is refused below.
    const QVariantMap formas = SelectRow(
        "SELECT /*PRG# 3382*/ MAX(CASE WHEN forma_pagamento = 'VI' THEN 1 ELSE 0 END) AS avista, "
        "MAX(CASE WHEN forma_pagamento = 'PR' THEN 1 ELSE 0 END) AS aprazo "
        "FROM orvik_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = :ordem",
        {{"ordem", ordem}});
    // Cash takes precedence: with both forms registered, prices are held against the cash limits,
    // and the term limits apply only when there is no cash form.
    const bool avista = formas.value("AVISTA").toInt() == 1;
    if (!avista && formas.value("APRAZO").toInt() != 1)
        aviso(tr("É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!"));
    const double empresa = Lista->EmpresaSelecionada() != 0 ? Lista->EmpresaSelecionada() : numero("Empresa");
    const QDate dia = dataCota();
    // The marking must stand before Abort, which ends the whole check. The first refused row
    // therefore leaves every item of the order as 'A', and the remaining rows are not looked at.
    auto recusa = [this](const QString &texto) {
        MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
        marcaItens("A");
        Abort();
    };
    precos.First();
    while (!precos.Eof()) {
        const Currency u = precos.FieldByName("VALOR_UNITARIO").AsCurrency();
        const Currency calculado = precos.FieldByName("UNITARIO_CALCULADO").AsCurrency();
        const Currency original = precos.FieldByName("VALOR_UNITARIO_ORIGINAL").AsCurrency();
        const double especie = precos.FieldByName("ID_ESPECIE_GADO").AsFloat();
        // Declared inside the loop so no row inherits the limits of the previous one. With the
        // quota control off, both keep their default value.
        Currency ca, cp;
        if (parametroCompra("VALIDAR_COTA_OC") == 1) {
            const QVariantMap c = cota(dia, empresa, especie, header().FieldByName("UF").AsString());
            if (c.isEmpty())
                recusa(tr("Não Existe Cota Cadastrada para esta Data!"));
            ca = moeda(c.value("PRECO_AVISTA"));
            cp = moeda(c.value("PRECO_APRAZO"));
            // The quota is held against the original negotiated price, while the release checks
            // below use the current unit price.
            if ((avista && original > ca) || (!avista && original > cp))
                recusa(tr("O Valor Negociado Ultrapassa o valor da cota %1 !").arg(formata(avista ? ca : cp)));
        }
        const QVariantMap l = liberacao(empresa, ordem, especie, avista ? "VI" : "PR", dia,
                                        precos.FieldByName("ID_LOTE_ABATE_PRECO").Value());
        Currency r = moeda(l.value("VALOR_ARROBA_LIBERADO"));
        const Currency limite = avista ? ca : cp;
        // Without a release, a price above the limit is refused only if the calculated price is
        // below it. With a limit of 300 and a unit price of 310, a calculated 305 is refused, but
        // a calculated 310 passes.
        if (l.isEmpty() && u > limite && calculado < u)
            recusa(tr("É Necessário Fazer a Liberação de Preço para este Lote!"));
        // With no release, the quota limit stands in for the released value. Otherwise a unit
        // price of 300 with a limit of 300 and a calculated 290 would be compared with the default
        // amount in the test below.
        if (l.isEmpty() && calculado < u)
            r = limite;
        // With a release of 310, a unit price of 312 and a calculated 305, the row is refused; if
        // the calculated price is also 312, it passes despite the release.
        if (u > r && calculado < u)
            recusa((avista ? tr("Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é ")
                           : tr("Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é ")) +
                   formata(r));
        precos.Next();
    }
    // Reached only when no row was refused, since recusa does not come back. It sets 'L' on every
    // item, replacing whatever status the item rules had given.
    marcaItens("L");
}
