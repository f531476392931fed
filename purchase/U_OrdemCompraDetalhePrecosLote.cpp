// Editing the price lines of the lot in focus. "Altera Preços do Lote " asks
// a second login and opens, line by line, the columns the order's weight kind,
// the line's kind and the company's parameters allow. A typed cell recomputes
// the line's net weight, total and Funrural at once; the line's post checks
// the lot's release, recomputes the live-weight net weight and the total,
// refreshes the negotiated price of a changed species, flags the items for a
// price release, refuses more settled heads than the lot has and asks the
// reclassification motive of a changed dead-weight price.
//
// Money and weights are worked in exact decimals: a line total is cut to
// cents from the exact product, never from a binary double.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Guard.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalheJustificativa.h"

#include <QKeyEvent>
#include <QTabWidget>

using namespace orvik;

namespace {

// A null or unreadable value becomes zero, so callers that must tell null from zero have to test
// for null themselves, as mudou does in validaCelulaPreco.
Currency moeda(const QVariant &v)
{
    Currency c;
    if (v.isNull() || !Currency::TryParse(v.toString(), &c))
        return Currency();
    return c;
}

qint64 potencia10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Trunca drops the remainder towards zero and is used for line totals. Par rounds to the nearest
// and sends an exact half to the even digit; discounts, yields, bonuses and Funrural use it.
enum class Arredonda { Trunca, Par };

// a x b / divisor to `casas` decimals (0..4), from the exact product.
Currency produto(Currency a, Currency b, qint64 divisor, int casas, Arredonda modo)
{
    // a and b carry four decimals each: the product carries eight.
    const __int128 numerador = __int128(a.Units()) * b.Units() * potencia10(casas);
    // Scale is squared because both factors are scaled. With 10.5 x 3.3333, divisor 1 and two
    // decimals, 105000 x 33333 x 100 over 100000000 gives 3499 with a remainder: Trunca returns
    // 34.99, Par returns 35.00.
    const __int128 denominador = __int128(Currency::Scale) * Currency::Scale * divisor;
    __int128 q = numerador / denominador;
    const __int128 r = numerador % denominador;
    // The remainder takes the numerator's sign, so it is made positive before doubling and the
    // step goes away from zero. At two decimals 0.125 is a tie on 12, already even, and stays
    // 0.12; 0.375 is a tie on 37 and becomes 0.38.
    if (modo == Arredonda::Par && r != 0) {
        const __int128 dobro = (r < 0 ? -r : r) * 2;
        if (dobro > denominador || (dobro == denominador && q % 2 != 0))
            q += numerador < 0 ? -1 : 1;
    }
    return Currency::FromUnits(qint64(q) * potencia10(4 - casas));
}

// Null and 0 read alike here, so a species going from null to 0 does not count as changed in the
// post.
qint64 inteiro(const QVariant &v)
{
    return v.isNull() ? 0 : v.toLongLong();
}

// Both switches of a column.
void ligaColuna(TcxGridColumn *c, bool ligado)
{
    c->SetEditing(ligado);
    c->SetFocusing(ligado);
}

void ligaColunas(std::initializer_list<TcxGridColumn *> colunas, bool ligado)
{
    for (TcxGridColumn *c : colunas)
        ligaColuna(c, ligado);
}

// F3 in a cell of the price grid runs the lookup of its column, as its button does.
class TeclaPesquisaPreco : public QObject {
public:
    // The view is the parent, so Qt deletes the filter with it and no pointer needs keeping. The
    // filter sits on the site, the widget whose key presses it has to see.
    TeclaPesquisaPreco(TcxGridTableView *view) : QObject(view), m_view(view) { view->Site()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(e)->key() != Qt::Key_F3)
            return false;
        TcxGridColumn *c = m_view->FocusedColumn();
        // F3 passes on untouched when the column has no lookup; returning true further down stops
        // the key from being handled a second time.
        if (!c || !c->Ellipsis() || !c->OnButtonClick)
            return false;
        Guard(watched, [c] { c->OnButtonClick(*c); });
        return true;
    }

private:
    TcxGridTableView *m_view;
};

} // namespace

Currency TF_OrdemCompraDetalhe::TruncaValor(int casas, Currency valor)
{
    // For two decimals the step is 100 units: 12.3456 is 123456 units, the division leaves 1234
    // and the result is 12.34. A negative value is cut towards zero as well.
    const qint64 passo = potencia10(4 - casas);
    return Currency::FromUnits(valor.Units() / passo * passo);
}

Currency TF_OrdemCompraDetalhe::TotalLinha(Currency pesoLiquido, Currency valorUnitario) const
{
    // When the company buys by the arroba the price is for 15 kg, hence the divisor: 300 kg at
    // 250.00 give 5000.00, against 75000.00 when the price is per unit of weight. The unit is read
    // again on each call.
    const bool arroba = SelectValue("SELECT /*PRG# 3362*/ pkg_param_ordem_compra_gado.unidade_compra(:empresa)",
                                    {{"empresa", numero("Empresa")}})
                            .toString() == QLatin1String("@");
    return produto(pesoLiquido, valorUnitario, arroba ? 15 : 1, 2, Arredonda::Trunca);
}

void TF_OrdemCompraDetalhe::LigaPrecosLote()
{
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    Q_LoteAbatePreco->BeforePost = [this](Query &q) { Q_LoteAbatePrecoBeforePost(q); };
    for (TcxGridColumn *c : {colQuantidade, colPeso, colDescontoEfetuado, colQuantidadeAcerto, colValorUnitario,
                             colEspecie, colClassificacao, colTipificacao, colQualidade})
        c->OnEditValueChanged = [this, c](TColumn &, const QVariant &) { validaCelulaPreco(c); };
    colClassificacao->OnButtonClick = [this](TColumn &) { pesquisaClassificacaoPreco(); };
    colTipificacao->OnButtonClick = [this](TColumn &) { pesquisaTipificacaoPreco(); };
    colQualidade->OnButtonClick = [this](TColumn &) { pesquisaQualidadePreco(); };
    new TeclaPesquisaPreco(cxGrid1DBBandedTableView1);
    // A click on the settled heads keeps what the line had.
    cxGrid1DBBandedTableView1->OnFocusedItemChanged = [this](TcxGridTableView &, TcxGridColumn *,
                                                             TcxGridColumn *focado) {
        // Taken on entry, before anything is typed: the post subtracts this number from the lot's
        // sum to leave the heads of the other lines.
        Query &p = *Q_LoteAbatePreco;
        if (focado == colQuantidadeAcerto && p.Active() && !p.IsEmpty())
            quantidade_anterior = p.FieldByName("QUANTIDADE_ACERTO").AsFloat();
    };
}

// Tells whether the company's parameters let the unit price be typed. VALIDAR_COTA_OC 2 or
// CONTROLE_DESCONTO 1 closes it whatever the rest says; with VALIDAR_COTA_OC 1 it also needs
// UTILIZA_LIBERACAO_PRECO other than 0.
bool TF_OrdemCompraDetalhe::regraPrecoAjustado() const
{
    const int cota = parametroCompra("VALIDAR_COTA_OC");
    return !(cota == 2 || (cota == 1 && parametroCompra("UTILIZA_LIBERACAO_PRECO") == 0) ||
             parametroCompra("CONTROLE_DESCONTO") == 1);
}

void TF_OrdemCompraDetalhe::SpeedButton1Click(QObject *)
{
    if (!SpeedButton1->isEnabled())
        return;
    // 1. A live-weight order edits its live-weight lines.
    if (PageControlPrecosLote->isTabVisible(PageControlPrecosLote->indexOf(TabSheetPesoVivo))) {
        PageControlPrecosLote->setCurrentWidget(TabSheetPesoVivo);
        GravaLotePendente();
        PageControlPrecosLoteChange(PageControlPrecosLote);
    }
    // 2.
    const QString usuario = LoginNovamente();
    // A null user means the login was not completed: the mode stays off and the call goes straight
    // to the focus step.
    login_alteracao_LoteAbatePreco = !usuario.isNull();
    Query &p = *Q_LoteAbatePreco;
    // The employee name is matched without regard to case or outer spaces. No matching row reads
    // as 0, which refuses the right; CONTROLE_DESCONTO must be 0 too.
    if (login_alteracao_LoteAbatePreco) {
        // 3-4. The right of a dead-weight order is the one of the user who logged in again.
        permite_alterar_precos_lote =
            SelectValue("SELECT /*PRG# 3362*/ NVL(permite_alterar_precos_lote, 0) FROM orvik_rh.funcionario "
                        "WHERE UPPER(TRIM(username)) = UPPER(TRIM(:usuario))",
                        {{"usuario", usuario}})
                    .toInt() == 1 &&
            parametroCompra("CONTROLE_DESCONTO") == 0;
        // The line enters edit before its columns are opened; the second attempt below acts when
        // the line is back in browse by then.
        if (p.Active() && !p.IsEmpty())
            p.Edit();
        direitosPrecoLinha();
        if (p.Active() && !p.IsEmpty())
            quantidade_anterior = p.FieldByName("QUANTIDADE_ACERTO").AsFloat();
        // 5.
        if (p.Active() && !p.IsEmpty() && p.State() == DataSetState::Browse)
            p.Edit();
        if (colRastreado->Visible())
            cxGrid1DBBandedTableView1->SetFocusedColumn(colRastreado);
    }
    // 6. The site's focus.
    if (cxGrid1->isVisible())
        cxGrid1DBBandedTableView1->Site()->setFocus();
}

// The rights of the mode on the line in focus: the same at the mode's start
// and on every line it moves to.
void TF_OrdemCompraDetalhe::direitosPrecoLinha()
{
    Query &p = *Q_LoteAbatePreco;
    if (!p.Active() || p.IsEmpty())
        return;
    const bool descontoLivre = parametroCompra("CONTROLE_DESCONTO") == 0;
    const bool liberado = !Q_LoteAbate->IsEmpty() && !Q_LoteAbate->FieldByName("DATA_LIBERACAO_FAT").IsNull();
    const bool regra = regraPrecoAjustado();
    // The order of these calls is the rule: columns are shut first and the last call on a column
    // wins. On a condemned line of kind Vivo, colQuantidade is shut, opened with the class
    // columns, set by the receiving-weighing parameter and shut again by the condemnation.
    ligaColunas({colEspecie, colDescontoTipificacao, colPesoLiquido, colValorUnitario, colPeso, colClassificacao,
              colTipificacao, colQualidade, colQuantidade},
             false);
    ligaColunas({colEspeciePauta, colEspecieNota}, !liberado);
    ligaColuna(colDescontoEfetuado, descontoLivre);
    ligaColunas({colQuantidadeAcerto, colValorFunrural}, true);
    if (!pesoMorto()) {
        ligaColuna(colValorUnitario, regra);
        if (p.FieldByName("TIPO_PESO").AsString() == QLatin1String("Vivo")) {
            ligaColunas({colClassificacao, colTipificacao, colQualidade, colQuantidade, colEspecieNota, colEspeciePauta},
                     true);
            const bool pesagemRecebimento = Lista->Q_Empresa->Active() && !Lista->Q_Empresa->IsEmpty() &&
                                            Lista->Q_Empresa->FieldByName("PESAGEM_ITEM_RECEBIMENTO").AsInteger() != 0;
            ligaColunas({colPeso, colQuantidade}, !pesagemRecebimento);
            // Condemned carcasses keep what the weighing gave.
            if (!p.FieldByName("ID_LOTE_ABATE_PRECO_CONDENACAO").IsNull())
                ligaColunas({colClassificacao, colTipificacao, colQualidade, colQuantidade, colDescontoEfetuado,
                          colQuantidadeAcerto},
                         false);
        } else {
            ligaColuna(colEspecieNota, true);
        }
    } else {
        // On a dead-weight order the parameters are not enough: the user of the second login must
        // hold the right too.
        ligaColuna(colValorUnitario, regra && permite_alterar_precos_lote);
    }
    ligaColuna(colTotal, false);
    // Focusing is left alone here, unlike in ligaColuna: the three columns stop taking input, but
    // whether the cursor may enter them stays as decided above.
    if (!pesoMorto() && parametroCompra("SEGMENTAR_ACERTO_VIVO_DESTINO") == 1)
        for (TcxGridColumn *c : {colTipificacao, colQuantidade, colPeso})
            c->SetEditing(false);
}

void TF_OrdemCompraDetalhe::atualizaTotalLinha()
{
    Query &p = *Q_LoteAbatePreco;
    if (p.State() != DataSetState::Edit)
        return;
    // TOTAL goes first because CalculaFunruralLinha reads it back from the line.
    p.FieldByName("TOTAL").SetAsCurrency(
        TotalLinha(p.FieldByName("PESO_LIQUIDO").AsCurrency(), p.FieldByName("VALOR_UNITARIO").AsCurrency()));
    p.FieldByName("VALOR_DESCONTO_FUNRURAL").SetAsCurrency(CalculaFunruralLinha());
}

void TF_OrdemCompraDetalhe::validaCelulaPreco(TcxGridColumn *coluna)
{
    Query &p = *Q_LoteAbatePreco;
    if (!p.Active() || p.IsEmpty())
        return;
    Field &cabecas = p.FieldByName("QUANTIDADE");
    Field &acerto = p.FieldByName("QUANTIDADE_ACERTO");
    // The heads the lot may settle, as the stored lines give them.
    const auto somasLote = [this] {
        Query &s = *Q_TotalLoteAbatePreco;
        s.Close();
        s.ParamByName("ID_LOTE_ABATE").SetAsFloat(loteAtual());
        s.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
        s.Open();
        quantidade_inicial = s.FieldByName("QUANTIDADE_TOTAL").AsFloat();
    };
    // moeda turns null into 0, so the null states are compared apart: clearing a cell that held 0
    // still counts as a change.
    const auto mudou = [](Field &f) { return moeda(f.Value()) != moeda(f.OldValue()) || f.IsNull() != f.OldValue().isNull(); };
    if (coluna == colQuantidade) {
        somasLote();
        acerto.SetValue(cabecas.Value());
        AtualizaPesoLiquido();
    } else if (coluna == colPeso || coluna == colDescontoEfetuado) {
        // An unchanged value must stop here, or confirming the same value would set the settled
        // heads back to the line's heads and lose a different number typed there.
        if (!mudou(p.FieldByName(coluna == colPeso ? "PESO" : "DESCONTO EFETUADO")))
            return;
        somasLote();
        acerto.SetValue(cabecas.Value());
        AtualizaPesoLiquido();
        atualizaTotalLinha();
    } else if (coluna == colQuantidadeAcerto) {
        // On a dead-weight line the settled heads decide how many weighings are summed, so the net
        // weight has to be ready before the total.
        AtualizaPesoLiquido();
        atualizaTotalLinha();
    } else if (coluna == colValorUnitario) {
        atualizaTotalLinha();
    } else {
        AtualizaPesoLiquido();
    }
}

void TF_OrdemCompraDetalhe::AtualizaPesoLiquido()
{
    Query &p = *Q_LoteAbatePreco;
    if (!p.Active() || p.IsEmpty())
        return;
    Field &liquido = p.FieldByName("PESO_LIQUIDO");
    const Currency cem(100);
    const Currency efetuado = p.FieldByName("DESCONTO EFETUADO").AsCurrency();
    if (!pesoMorto()) {
        const Currency tipificacao = p.FieldByName("DESCONTO").AsCurrency();
        // A typed discount wins over the typification's, and a value that is not above zero counts
        // as none. With PESO 500, no typed discount and DESCONTO 2, 10 comes off and leaves 490; a
        // DESCONTO_PESO of 5, a weight and not a percentage, then leaves 485.
        const Currency d = efetuado > Currency() ? efetuado : tipificacao > Currency() ? tipificacao : Currency();
        const Currency bruto = p.FieldByName("PESO").AsCurrency();
        liquido.SetAsCurrency(bruto - produto(bruto, d, 100, 4, Arredonda::Par));
    } else {
        // The weighings of the line's class, typification, species and
        // quality, as many as its settled heads, always the same ones.
        const Currency pesagens = moeda(SelectValue(
            "SELECT /*PRG# 3362*/ NVL(SUM(NVL(x.peso1, 0) + NVL(x.peso2, 0)), 0) FROM ("
            "  SELECT c.peso1, c.peso2 FROM orvik_pec.carcaca_pesagem c "
            "  WHERE c.id_lote_abate = :lote AND c.id_classificacao_pesagem = :classificacao "
            "    AND c.id_tipificacao_gado = :tipificacao AND c.id_especie_gado = :especie "
            "    AND c.id_qualidade_carcaca = :qualidade "
            "  ORDER BY c.id_carcaca_pesagem LIMIT CAST(:quantidade AS integer)) x",
            {{"lote", p.FieldByName("ID_LOTE_ABATE").Value()},
             {"classificacao", p.FieldByName("ID_CLASSIFICACAO_PESAGEM").Value()},
             {"tipificacao", p.FieldByName("ID_TIPIFICACAO_GADO").Value()},
             {"especie", p.FieldByName("ID_ESPECIE_GADO").Value()},
             {"qualidade", p.FieldByName("ID_QUALIDADE_CARCACA").Value()},
             {"quantidade", qint64(p.FieldByName("QUANTIDADE_ACERTO").AsFloat())}}));
        if (emEdicaoOuInsercaoPreco())
            liquido.SetAsCurrency(efetuado == Currency() ? pesagens
                                                         : pesagens - produto(efetuado, pesagens, 100, 4, Arredonda::Par));
    }
    liquido.SetAsCurrency(liquido.AsCurrency() - p.FieldByName("DESCONTO_PESO").AsCurrency());
}

Currency TF_OrdemCompraDetalhe::CalculaFunruralLinha() const
{
    const Query &p = *Q_LoteAbatePreco;
    // The stored amount stays unless digita_funrural_ordem_compra is 1 and the order's own
    // Funrural is zero.
    if (digita_funrural_ordem_compra != 1 || numero("Funrural") != 0)
        return p.FieldByName("VALOR_DESCONTO_FUNRURAL").AsCurrency();
    // An order without its own rate takes the company's default one.
    const Currency aliquota =
        v_aliquota_funrural > 0
            ? Currency::FromDouble(v_aliquota_funrural)
            : moeda(SelectValue("SELECT /*PRG# 3362*/ COALESCE((SELECT aliquota_funrural_padrao FROM orvik_pec.parametros "
                                "WHERE codigo_empresa = :empresa), 2.3)",
                                {{"empresa", numero("Empresa")}}));
    // The rate is a percentage: a TOTAL of 5000.00 at 2.3 gives 115.00. The 2.3 in the query
    // serves a company with no parameter row or a null rate.
    return produto(p.FieldByName("TOTAL").AsCurrency(), aliquota, 100, 4, Arredonda::Par);
}

// Runs before the line is written and keeps its steps in order: net weight feeds the total, a
// changed species may change the price, and the price checks then see the final price. A refusal
// ends in Abort, which stops the write.
void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoBeforePost(Query &p)
{
    m_liberacaoPrecoPendente = false;
    // Read before the steps below write to the fields, so that their own writes cannot pass for a
    // change made by the user.
    const bool alterada = p.Modified();
    // 1.
    if (!SelectValue("SELECT /*PRG# 3362*/ NVL(data_liberacao_fat, data_liberacao_fat_wf) FROM orvik_pec.lote_abate "
                     "WHERE id_lote_abate = :lote",
                     {{"lote", p.FieldByName("ID_LOTE_ABATE").Value()}})
             .isNull()) {
        MessageDlg(tr("Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o Faturamento. "
                      "Por favor, verifique."),
                   MsgDlgType::mtError, mbOK);
        // Cancel throws the edit away, because a released lot leaves nothing to correct. The later
        // refusals skip it, so the user's values stay in the line.
        p.Cancel();
        Abort();
    }
    // 2. A live-weight line: discount, then yield, then weight discount. A
    // line without yield keeps its whole weight (the column's default is 100).
    Field &liquido = p.FieldByName("PESO_LIQUIDO");
    if (!pesoMorto()) {
        // With PESO 1000, a discount of 2 and a yield of 50, 980 is left after the discount and
        // 490 after the yield; a DESCONTO_PESO of 10 then gives 480. Taking the weight discount
        // before the yield would halve it.
        const Currency bruto = p.FieldByName("PESO").AsCurrency();
        const Field &aproveitamento = p.FieldByName("PERCENTUAL_APROVEITAMENTO");
        const Currency rendimento = aproveitamento.IsNull() ? Currency(100) : aproveitamento.AsCurrency();
        const Currency descontado =
            bruto - produto(bruto, p.FieldByName("DESCONTO EFETUADO").AsCurrency(), 100, 4, Arredonda::Par);
        liquido.SetAsCurrency(produto(descontado, rendimento, 100, 4, Arredonda::Par) -
                              p.FieldByName("DESCONTO_PESO").AsCurrency());
    }
    // 3-4.
    const auto total = [&] {
        p.FieldByName("TOTAL").SetAsCurrency(TotalLinha(liquido.AsCurrency(), p.FieldByName("VALOR_UNITARIO").AsCurrency()));
    };
    total();
    Query &somas = *Q_TotalLoteAbatePreco;
    // The sums are read from the database again, where this line still has its stored heads; step
    // 8 allows for that.
    somas.Close();
    somas.ParamByName("ID_LOTE_ABATE").SetAsFloat(p.FieldByName("ID_LOTE_ABATE").AsFloat());
    somas.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    somas.Open();
    // 5.
    const int cota = parametroCompra("VALIDAR_COTA_OC");
    // The net weight and total above are refreshed even on a line without changes; the price,
    // heads and motive steps below are for changed lines when VALIDAR_COTA_OC is not 2.
    if (!alterada || cota == 2)
        return;
    // 6. A changed species takes the negotiated price of its item.
    Field &nota = p.FieldByName("ID_ESPECIE_GADO_NOTA");
    Field &pauta = p.FieldByName("ESPECIE_PAUTA");
    Field &original = p.FieldByName("VALOR_UNITARIO_ORIGINAL");
    Field &ajustado = p.FieldByName("VALOR_UNITARIO");
    const bool notaMudou = inteiro(nota.OldValue()) != inteiro(nota.Value());
    const bool pautaMudou = inteiro(pauta.OldValue()) != inteiro(pauta.Value());
    if (notaMudou || pautaMudou) {
        const qint64 especie = nota.IsNull() ? inteiro(pauta.Value()) : inteiro(nota.Value());
        // Several items of the order may share a species: the lowest item id gives the price. With
        // no item, or no price in it, the line keeps its prices.
        const QVariant arroba =
            SelectValue("SELECT /*PRG# 3362*/ valor_arroba FROM orvik_pec.item_ordem_compra_gado "
                        "WHERE id_ordem_compra_gado = :ordem AND id_especie_gado = :especie "
                        "ORDER BY id_item_ordem_compra_gado LIMIT 1",
                        {{"ordem", numero("Número Ordem Compra")}, {"especie", especie}});
        if (!arroba.isNull()) {
            const Currency negociado = moeda(arroba);
            original.SetAsCurrency(negociado);
            // TIPO_BONUS V makes the bonus an amount, otherwise it is a percentage of the
            // negotiated price. At 250.00 with DESCONTO 2 and VALOR_BONUS 3, the discount is 5.00:
            // V gives 248.00, a percentage gives 7.50 and so 252.50.
            const Currency bonus = p.FieldByName("TIPO_BONUS").AsString() == QLatin1String("V")
                                       ? produto(p.FieldByName("VALOR_BONUS").AsCurrency(), Currency(1), 1, 2,
                                                 Arredonda::Par)
                                       : produto(negociado, p.FieldByName("VALOR_BONUS").AsCurrency(), 100, 2,
                                                 Arredonda::Par);
            const Currency calculado =
                negociado - produto(negociado, p.FieldByName("DESCONTO").AsCurrency(), 100, 2, Arredonda::Par) + bonus;
            p.FieldByName("UNITARIO_CALCULADO").SetAsCurrency(calculado);
            // A price already typed is kept. One still at zero takes the calculated price, and the
            // total, worked out with the zero, has to be done again.
            if (notaMudou && ajustado.AsCurrency() == Currency()) {
                ajustado.SetAsCurrency(calculado);
                total();
            }
        }
    }
    // 7. A price above the calculated one asks a release, unless the line has one.
    if (cota == 1 && (parametroCompra("UTILIZA_LIBERACAO_PRECO") == 1 || metodoCota() == QLatin1String("F")) &&
        p.FieldByName("UNITARIO_CALCULADO").AsCurrency() < ajustado.AsCurrency() &&
        SelectValue("SELECT /*PRG# 3362*/ 1 FROM orvik_pec.lote_abate_preco_liberado "
                    "WHERE id_lote_abate_preco = :linha LIMIT 1",
                    {{"linha", p.FieldByName("ID_LOTE_ABATE_PRECO").Value()}})
            .isNull())
        m_liberacaoPrecoPendente = true;
    // 8.
    const double outras = somas.FieldByName("QUANTIDADE").AsFloat() - quantidade_anterior;
    // outras is the lot's sum without this line's former heads. With a sum of 100, 30 of them from
    // this line, and a ceiling of 100, outras is 70: 30 passes, while 35 makes 105 and is refused.
    if (p.FieldByName("QUANTIDADE_ACERTO").AsFloat() + outras > quantidade_inicial) {
        // Step 7 may have set the flag, and no line is written that it could belong to.
        m_liberacaoPrecoPendente = false;
        MessageDlg(tr("Quantidade maior que a permitida! "), MsgDlgType::mtWarning, mbOK);
        if (cxGrid1->isVisible())
            cxGrid1DBBandedTableView1->Site()->setFocus();
        cxGrid1DBBandedTableView1->SetFocusedColumn(colQuantidadeAcerto);
        Abort();
    }
    // 9. The motive goes with the line, in its write.
    if (pesoMorto() && parametro("UTILIZA_MOTIVO_RECLASSIFICACAO") == 1 &&
        moeda(ajustado.OldValue()) != ajustado.AsCurrency()) {
        auto *justificativa = CreateForm<TF_OrdemCompraDetalheJustificativa>(this);
        // Frees the form on every way out of the block, an exception included.
        struct Libera {
            TF_OrdemCompraDetalheJustificativa *j;
            ~Libera() { j->Free(); }
        } libera{justificativa};
        if (justificativa->ShowModal() != mrOk || justificativa->Motivo.isNull()) {
            m_liberacaoPrecoPendente = false;
            MessageDlg(tr("Para alterar o Valor unitário, é necessário informar a Justificativa! "),
                       MsgDlgType::mtError, mbOK);
            Abort();
        }
        p.FieldByName("ID_MOTIVO_RECLASSIFICACAO").SetValue(justificativa->Motivo);
    }
}

void TF_OrdemCompraDetalhe::pesquisaClassificacaoPreco()
{
    Query &p = *Q_LoteAbatePreco;
    // The lookup is for live-weight lines whose class column is open; the check is needed because
    // the F3 filter does not look at Editing.
    if (pesoMorto() || !p.Active() || p.IsEmpty() || !colClassificacao->Editing())
        return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG# 3362*/ c.id_classificacao_pesagem AS \"Código\", c.descricao AS \"Descrição\" "
        "FROM orvik_pec.classificacao_pesagem c WHERE c.id_especie_gado = :ESPECIE AND c.codigo_empresa = :EMPRESA "
        "ORDER BY c.peso_inicial, c.descricao",
        1, 2, 3, pgSingle, "", {{"ESPECIE", p.FieldByName("ID_ESPECIE_GADO").Value()}, {"EMPRESA", numero("Empresa")}});
    if (codigo.isNull())
        return;
    // The species is read back from the chosen class, so the class, its species and both
    // descriptions on the line agree.
    const QVariantMap c = SelectRow("SELECT /*PRG# 3362*/ c.descricao, c.id_especie_gado, e.descricao AS especie "
                                    "FROM orvik_pec.classificacao_pesagem c "
                                    "LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado "
                                    "WHERE c.id_classificacao_pesagem = :codigo",
                                    {{"codigo", codigo}});
    if (p.State() == DataSetState::Browse)
        p.Edit();
    p.FieldByName("ID_CLASSIFICACAO_PESAGEM").SetValue(codigo);
    p.FieldByName("CLASSIFICACAO").SetValue(c.value("DESCRICAO"));
    p.FieldByName("ID_ESPECIE_GADO").SetValue(c.value("ID_ESPECIE_GADO"));
    p.FieldByName("ESPECIE PESAGEM").SetValue(c.value("ESPECIE"));
}

void TF_OrdemCompraDetalhe::pesquisaTipificacaoPreco()
{
    Query &p = *Q_LoteAbatePreco;
    if (!p.Active() || p.IsEmpty())
        return;
    if (!pesoMorto() && colTipificacao->Editing()) {
        const QVariant codigo = F_PesquisaGlobal5->Open(
            "SELECT /*PRG# 3362*/ t.id_tipificacao_gado AS \"Código\", t.descricao AS \"Descrição\" "
            "FROM orvik_pec.tipificacao_gado t ORDER BY t.descricao",
            1, 2, 3, pgSingle, "");
        if (!codigo.isNull()) {
            // The discount comes along with the description: AtualizaPesoLiquido uses DESCONTO
            // when no discount was typed, so it must be in the line before the closing call.
            const QVariantMap t = SelectRow("SELECT /*PRG# 3362*/ descricao, desconto FROM orvik_pec.tipificacao_gado "
                                            "WHERE id_tipificacao_gado = :codigo",
                                            {{"codigo", codigo}});
            if (p.State() == DataSetState::Browse)
                p.Edit();
            p.FieldByName("ID_TIPIFICACAO_GADO").SetValue(codigo);
            p.FieldByName("TIPIFICACAO").SetAsString(t.value("DESCRICAO").toString().left(3));
            p.FieldByName("DESCONTO").SetValue(t.value("DESCONTO"));
        }
    }
    AtualizaPesoLiquido();
}

void TF_OrdemCompraDetalhe::pesquisaQualidadePreco()
{
    Query &p = *Q_LoteAbatePreco;
    if (pesoMorto() || !p.Active() || p.IsEmpty() || !colQualidade->Editing())
        return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG# 3362*/ q.id_qualidade_carcaca AS \"Código\", q.descricao AS \"Descrição\" "
        "FROM orvik_pec.qualidade_carcaca q ORDER BY q.descricao",
        1, 2, 3, pgSingle, "");
    // A null code means nothing was picked, and the line is left as it was, not even put in edit.
    if (codigo.isNull())
        return;
    if (p.State() == DataSetState::Browse)
        p.Edit();
    p.FieldByName("ID_QUALIDADE_CARCACA").SetValue(codigo);
    p.FieldByName("DESCRICAO").SetValue(SelectValue("SELECT /*PRG# 3362*/ descricao FROM orvik_pec.qualidade_carcaca "
                                                    "WHERE id_qualidade_carcaca = :codigo",
                                                    {{"codigo", codigo}}));
}
