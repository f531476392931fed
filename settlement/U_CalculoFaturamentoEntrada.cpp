/*
 * Recalculates a settlement from the pauta and writes the chosen result back. Entradas gathers
 * rates and weighed value; AbreValoresPauta and AbreCalculo turn them and the head groups into
 * `valores` and `calculado` and fill the grids; AtualizaAcerto stores one of the two in a single
 * transaction. The member `pauta` tells it which, and `calculo` tells a new payment line which
 * amount to propose. FormShow must first set the discount rate, entity and lot situation, and the
 * lot mode relies on IN-list key 0, filled by RB_LoteClick.
 */
#include "settlement/U_CalculoFaturamentoEntrada.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "settlement/Execucao.h"
#include "settlement/LinhaPagamento.h"
#include "settlement/U_AcrescimoPauta.h"
#include "settlement/U_CalculoDetalheAcertoFormaPagamento.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"
#include "settlement/U_RCalculoFaturamentoEntrada.h"

#include <QLabel>
#include <QRadioButton>

using namespace orvik;
namespace pauta = settlement::pauta;

namespace {

const QString kMoeda = QStringLiteral("##,###,##0.00");
// Rates keep four decimals: 0.0125 would show as 0.01 in the money format.
const QString kTaxa = QStringLiteral("##,###,##0.0000");

// The local query serves only to reach the database of a default query; the reference returned is
// to that database, not to the query, which ends here.
Database &banco()
{
    Query q;
    return *q.GetDatabase();
}

} // namespace

// The header form is taken from the editor, so both pointers are null together. The methods
// dereference them, so the window needs an editor to be shown.
TF_CalculoFaturamentoEntrada::TF_CalculoFaturamentoEntrada(QWidget *owner, TF_ItemFaturamentoDetalhe *editor)
    : TCF_CalculoFaturamentoEntrada(owner), Editor(editor), Cabecalho(editor ? editor->Cabecalho : nullptr)
{
    QObject::connect(RB_OrdemCompra, &QRadioButton::clicked, this, [this] { RB_OrdemCompraClick(RB_OrdemCompra); });
    QObject::connect(RB_Lote, &QRadioButton::clicked, this, [this] { RB_LoteClick(RB_Lote); });
    CheckBox_Integral->OnClick = [this](QObject *s) { CheckBox_IntegralClick(s); };
    B_Executa->OnClick = [this](QObject *s) { B_ExecutaClick(s); };
    // Menu items click their button instead of calling the handler, so both entries take one path.
    Executa1->OnClick = [this](QObject *) { B_Executa->Click(); };
    B_AtualizaPauta->OnClick = [this](QObject *s) { B_AtualizaPautaClick(s); };
    AtualizaAcerto1->OnClick = [this](QObject *) { B_AtualizaPauta->Click(); };
    B_InsereAcrescimo->OnClick = [this](QObject *s) { B_InsereAcrescimoClick(s); };
    InsereAcrescimo1->OnClick = [this](QObject *) { B_InsereAcrescimo->Click(); };
    B_AtualizaAcrescimo->OnClick = [this](QObject *s) { B_AtualizaAcrescimoClick(s); };
    AtualizaAcertoAcrescimo1->OnClick = [this](QObject *) { B_AtualizaAcrescimo->Click(); };
    B_AtualizaCalculo->OnClick = [this](QObject *s) { B_AtualizaCalculoClick(s); };
    AtualizaAcerto2->OnClick = [this](QObject *) { B_AtualizaCalculo->Click(); };
    B_ImprimeNP->OnClick = [this](QObject *s) { B_ImprimeNPClick(s); };
    ImprimeFormaPagamento1->OnClick = [this](QObject *) { B_ImprimeNP->Click(); };
    B_AlteraLinha->OnClick = [this](QObject *s) { LinhaPagamentoClick(s); };
    B_ExcluiLinha->OnClick = [this](QObject *s) { LinhaPagamentoClick(s); };
    // The double click respects the button's state, so on a closed settlement it opens nothing.
    DBGrid_Pagamento->OnDblClick = [this](QObject *) {
        if (B_AlteraLinha->isEnabled())
            B_AlteraLinha->Click();
    };
    Q_FormaPagamento->OnNewRecord = [this](Query &q) { Q_FormaPagamentoNewRecord(q); };
    Q_FormaPagamento->BeforePost = [this](Query &q) { Q_FormaPagamentoBeforePost(q); };
    // Both result tables share this handler, which goes by column name, so a column present in
    // only one of them needs no special case.
    for (Query *q : {Q_Pauta, Q_Calculo})
        q->AfterOpen = [](Query &t) {
            for (int i = 0; i < t.FieldCount(); ++i) {
                Field &f = t.Fields(i);
                const QString nome = f.FieldName.toUpper();
                // Species and head count keep their own format; of the rest, ALIQUOTA_FUNRURAL
                // gets four decimals and the others two, ALIQUOTA_ICMS included.
                if (nome != QLatin1String("ID_ESPECIE") && nome != QLatin1String("ESPECIE") &&
                    nome != QLatin1String("QUANTIDADE"))
                    f.DisplayFormat = nome == QLatin1String("ALIQUOTA_FUNRURAL") ? kTaxa : kMoeda;
            }
        };
    Q_FormaPagamento->AfterOpen = [](Query &q) {
        q.FieldByName("VALOR").DisplayFormat = kMoeda;
        q.FieldByName("PERCENTAGEM").DisplayFormat = kMoeda;
    };
}

// ---- The settlement ---------------------------------------------------------

QVariant TF_CalculoFaturamentoEntrada::Parametro(const char *nome) const
{
    Query &p = *Cabecalho->Q_Parametros;
    // Without an open parameters row the result is an invalid QVariant, which the callers'
    // conversions turn into 0 or an empty text.
    return p.Active() && !p.IsEmpty() ? p.FieldByName(QString::fromUtf8(nome)).Value() : QVariant();
}

double TF_CalculoFaturamentoEntrada::IdAcerto() const { return Editor->Acerto().FieldByName("ID_ACERTO").AsFloat(); }

double TF_CalculoFaturamentoEntrada::Empresa() const { return Cabecalho->Empresa(); }

double TF_CalculoFaturamentoEntrada::NotaEntrada() const
{
    // Read from the table on each call rather than from the editor's row; a settlement without a
    // note gives 0.
    return SelectValue(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVIK_PEC.ACERTO WHERE ID_ACERTO = :ID"),
                       {{"ID", IdAcerto()}})
        .toDouble();
}

// Asks the database each time, so HabilitaBotoes sees a closing made since the window was opened.
// A null mark counts as open.
bool TF_CalculoFaturamentoEntrada::Encerrado() const
{
    return SelectValue(QStringLiteral("SELECT NVL(ENCERRADO, 0) FROM ORVIK_PEC.ACERTO WHERE ID_ACERTO = :ID"),
                       {{"ID", IdAcerto()}})
               .toInt() == 1;
}

bool TF_CalculoFaturamentoEntrada::porLote() const { return RB_Lote->isChecked(); }

// ---- Show and close ---------------------------------------------------------

void TF_CalculoFaturamentoEntrada::FormShow(QObject *Sender)
{
    TCF_CalculoFaturamentoEntrada::FormShow(Sender);
    Query &a = Editor->Acerto();
    // The advance is kept in the header form, from where Entradas and AtualizaAcerto take it.
    Cabecalho->adiantamento = a.FieldByName("VALOR_ADIANTAMENTO").AsFloat();
    const QString funrural = Parametro("DESCRICAO_FUNRURAL").toString();
    Label_AliquotaFunruralPauta->setText(tr("Alíquota ") + funrural);
    Label_AliquotaFunruralCalculo->setText(tr("Alíquota ") + funrural);
    Label_ValorFunrural->setText(tr("Valor ") + funrural);
    // The entity's ID later narrows the head groups, and its type selects the natural or legal
    // person rate for ValorCalc. Both must be known before the first calculation at the end of
    // this method.
    const QVariantMap rancher =
        SelectRow(QStringLiteral("SELECT /*PRG# 3339*/ ID_ENTIDADE, TIPO_ENTIDADE FROM ORVIK_VEN.ENTIDADE\n"
                                 " WHERE CODIGO_ENTIDADE = :CODIGO"),
                  {{"CODIGO", a.FieldByName("CODIGO_ENTIDADE").Value()}});
    id_entidade = rancher.value("ID_ENTIDADE").toDouble();
    ValorCalc = pauta::TaxaDesconto(Parametro("UTILIZA_ALIQUOTA_DESCONTO").toInt(), rancher.value("TIPO_ENTIDADE").toString(),
                                    Parametro("FUNRURAL_PESSOA_FISICA").toDouble(),
                                    Parametro("FUNRURAL_PESSOA_JURIDICA").toDouble());
    // A lot without a mark counts as whole, as the editor reads it.
    const QVariant integral = SelectValue(
        QStringLiteral("SELECT NVL(INTEGRAL, 1) FROM ORVIK_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :LOTE"), {{"LOTE", lote}});
    // If the lot is not found, the earlier situation stays; otherwise a mark of 1 gives 1 and any
    // other value 0.
    if (!integral.isNull())
        situacao_atual = integral.toInt() == 1 ? 1 : 0;
    // The lot's own mark decides which heads count (settled or still open).
    situacao = situacao_atual;
    AbreFormaPagamento();
    // Today's surcharges are opened before the first calculation because Entradas copies them into
    // its parameters.
    AbreAcrescimos();
    // Checking the button from code does not emit clicked, so the handler is called explicitly; it
    // fills the lot list and loads the first values.
    RB_Lote->setChecked(true);
    RB_LoteClick(RB_Lote);
    HabilitaBotoes();
}

void TF_CalculoFaturamentoEntrada::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_CalculoFaturamentoEntrada::FormClose(Sender, Action);
    // The editor and the header show what the updates wrote.
    Editor->AbreFormaPagamento();
    // The header reloads its settlement query, so the row is fetched from the editor only after
    // this.
    Cabecalho->AtivaQueryAcerto();
    Query &a = Editor->Acerto();
    // The settlement row is put back into edit after the reload, so the user can carry on in the
    // editor; an empty query or a row in another state is left alone.
    if (Editor->MainTable && a.State() == DataSetState::Browse && !a.IsEmpty())
        a.Edit();
}

void TF_CalculoFaturamentoEntrada::HabilitaBotoes()
{
    // The closed mark is read once and restricts all the groups below. An open settlement with no
    // payment lines, for example, keeps the update buttons but loses change, delete and print.
    const bool aberto = !Encerrado();
    const bool linhas = aberto && Q_FormaPagamento->Active() && !Q_FormaPagamento->IsEmpty();
    const bool acrescimo = aberto && Q_AcrescimoHoje->Active() && !Q_AcrescimoHoje->IsEmpty();
    for (QWidget *w : {static_cast<QWidget *>(B_AtualizaPauta), static_cast<QWidget *>(B_InsereAcrescimo),
                       static_cast<QWidget *>(B_AtualizaCalculo), static_cast<QWidget *>(CheckBox_Integral)})
        w->setEnabled(aberto);
    AtualizaAcerto1->setEnabled(aberto);
    InsereAcrescimo1->setEnabled(aberto);
    AtualizaAcerto2->setEnabled(aberto);
    B_AlteraLinha->setEnabled(linhas);
    B_ExcluiLinha->setEnabled(linhas);
    B_ImprimeNP->setEnabled(linhas);
    ImprimeFormaPagamento1->setEnabled(linhas);
    B_AtualizaAcrescimo->setEnabled(acrescimo);
    AtualizaAcertoAcrescimo1->setEnabled(acrescimo);
    // The percentage and its run need both an open settlement and the ticked box, which is why the
    // box's click handler comes back here.
    const bool percentual = aberto && CheckBox_Integral->Checked();
    Edit_Percentual->setEnabled(percentual);
    B_Executa->setEnabled(percentual);
    Executa1->setEnabled(percentual);
}

// ---- The results ------------------------------------------------------------

pauta::Parametros TF_CalculoFaturamentoEntrada::Entradas(bool porLote) const
{
    // The argument hides the method porLote(), so the caller sets the mode: B_AtualizaPautaClick
    // asks for the whole order even while the lot button is checked.
    Query &a = Editor->Acerto();
    const double acerto = IdAcerto();
    // The outer joins keep the settlement's row when company, state or entity is not found; the
    // missing values then read as empty, and the SP and DE tests below come out false.
    const QVariantMap dados = SelectRow(
        QStringLiteral("SELECT /*PRG# 3339*/ T.TIPO_ENTIDADE, NVL(O.FUNRURAL_LIVRE, 0) AS FUNRURAL_LIVRE,\n"
                       "       A.ADIANTAMENTO_COMPRA, EM.UF AS UF_EMPRESA, ES.CODIGO_REGIAO_UF,\n"
                       "       PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(O.CODIGO_EMPRESA) AS UNIDADE\n"
                       "  FROM ORVIK_PEC.ACERTO A\n"
                       "  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO\n"
                       "  LEFT JOIN ORVIK_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
                       "  LEFT JOIN ORVIK_MAT.ESTADO ES ON ES.UF = :UF\n"
                       "  LEFT JOIN ORVIK_VEN.ENTIDADE T ON T.CODIGO_ENTIDADE = :CODIGO_ENTIDADE\n"
                       " WHERE A.ID_ACERTO = :ID_ACERTO"),
        {{"ID_ACERTO", acerto}, {"UF", a.FieldByName("UF").AsString()},
         {"CODIGO_ENTIDADE", a.FieldByName("CODIGO_ENTIDADE").Value()}});
    pauta::Parametros p;
    p.aliquotaFunrural = pauta::AliquotaFunrural(dados.value("TIPO_ENTIDADE").toString(), ValorCalc);
    p.adiantamento = Cabecalho->adiantamento;
    p.destacaFunrural = Parametro("DESTACA_FUNRURAL_NOTA").toInt();
    p.empresaSP = dados.value("UF_EMPRESA").toString() == QLatin1String("SP");
    p.regiaoDE = dados.value("CODIGO_REGIAO_UF").toString() == QLatin1String("DE");
    p.funruralLivre = dados.value("FUNRURAL_LIVRE").toInt();
    // One statement serves both modes: POR_LOTE 1 takes the lots listed under IN-list key 0, and 0
    // takes each lot of the order. In lot mode the list must therefore be filled beforehand.
    Query precos;
    precos.SQL.SetText(QStringLiteral(
        "SELECT /*PRG# 3339*/ NVL(LP.PESO_LIQUIDO, 0) AS PESO_LIQUIDO, NVL(LP.VALOR_UNITARIO, 0) AS VALOR_UNITARIO\n"
        "  FROM ORVIK_PEC.LOTE_ABATE_PRECO LP\n"
        "  JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = LP.ID_LOTE_ABATE\n"
        " WHERE CASE WHEN :POR_LOTE = 1\n"
        "            THEN L.ID_LOTE_ABATE IN (SELECT C.NUMERO FROM ORVIK.CLAUSULA_IN C WHERE C.CHAVE = 0)\n"
        "            ELSE L.ID_ORDEM_COMPRA_GADO = :ORDEM END"));
    precos.ParamByName("POR_LOTE").SetAsInteger(porLote ? 1 : 0);
    precos.ParamByName("ORDEM").SetAsFloat(Cabecalho->Ordem());
    precos.Open();
    std::vector<pauta::LinhaPesada> pesadas;
    for (precos.First(); !precos.Eof(); precos.Next())
        pesadas.push_back({precos.FieldByName("PESO_LIQUIDO").AsFloat(), precos.FieldByName("VALOR_UNITARIO").AsFloat()});
    // The weighed value depends on the purchase unit, the purchase advance and the header's
    // desconto_pf, so it is computed here from the collected rows rather than summed in SQL.
    p.valorPesado = pauta::ValorPesado(pesadas, dados.value("UNIDADE").toString(),
                                       dados.value("ADIANTAMENTO_COMPRA").toDouble(), Cabecalho->desconto_pf);
    // Surcharges are keyed by species code as text. A species that appeared twice would keep the
    // last amount, which is why the surcharge list refuses a second one for the same day.
    if (Q_AcrescimoHoje->Active())
        for (Q_AcrescimoHoje->First(); !Q_AcrescimoHoje->Eof(); Q_AcrescimoHoje->Next())
            p.acrescimos[Q_AcrescimoHoje->FieldByName("ID_ESPECIE_GADO").AsString()] =
                Q_AcrescimoHoje->FieldByName("VALOR_ACRESCIMO").AsFloat();
    return p;
}

void TF_CalculoFaturamentoEntrada::PreencheResultado(Query &tabela, const std::vector<pauta::LinhaPauta> &linhas)
{
    // Controls are switched off so the grid does not redraw for each appended row. The guard's
    // destructor switches them on again even if a query below throws.
    tabela.DisableControls();
    struct Fim {
        Query &t;
        ~Fim() { t.EnableControls(); }
    } fim{tabela};
    tabela.Close();
    // Opening also triggers the AfterOpen handler, which sets the display formats again.
    tabela.Open();
    for (const pauta::LinhaPauta &l : linhas) {
        tabela.Append();
        tabela.FieldByName("ID_ESPECIE").SetAsString(l.especie);
        // The groups carry only the species code, so the description is looked up row by row; an
        // unknown code leaves it empty.
        tabela.FieldByName("ESPECIE").SetValue(
            SelectValue(QStringLiteral("SELECT DESCRICAO FROM ORVIK_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :ID"),
                        {{"ID", l.especie.toDouble()}}));
        tabela.FieldByName("QUANTIDADE").SetAsFloat(l.quantidade);
        tabela.FieldByName("VALOR_PAUTA").SetAsFloat(l.valorPauta);
        tabela.FieldByName("ALIQUOTA_ICMS").SetAsFloat(l.aliquotaIcms);
        tabela.FieldByName("VALOR_APURADO").SetAsFloat(l.valorApurado);
        tabela.FieldByName("VALOR_TOTAL").SetAsFloat(l.valorTotal);
        // FindField returns null where the column does not exist, so a table without
        // VALOR_TOTAL_EMBUTIDO is filled with the remaining columns.
        if (Field *embutido = tabela.FindField(QStringLiteral("VALOR_TOTAL_EMBUTIDO")))
            embutido->SetAsFloat(l.valorTotalEmbutido);
        tabela.Post();
    }
}

namespace {

// The totals every row of a result table carries.
void GravaTotais(Query &tabela, const QVariantMap &totais)
{
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        tabela.Edit();
        // The keys of the map are column names, so a total added by a caller needs a column of
        // that name in the result table.
        for (auto i = totais.begin(); i != totais.end(); ++i)
            tabela.FieldByName(i.key()).SetValue(i.value());
        tabela.Post();
    }
    // Leaves the table on its first row, the one from which an update made right afterwards reads
    // the ICMS rate.
    tabela.First();
}

} // namespace

void TF_CalculoFaturamentoEntrada::AbreValoresPauta(bool lotes, bool comAcrescimo)
{
    // Rates come first, then the groups, then the values. The result stays in `valores` as well as
    // in the table, because AtualizaAcerto and new payment lines use the member and not the grid.
    const pauta::Parametros p = Entradas(lotes);
    const auto grupos = pauta::LeGruposPauta(Cabecalho->Ordem(), lotes, Editor->Acerto().FieldByName("UF").AsString(),
                                             situacao, id_entidade);
    valores = pauta::CalculaValoresPauta(grupos, p, comAcrescimo);
    valoresAbertos = true;
    PreencheResultado(*Q_Pauta, valores.linhas);
    // The same totals go on each row, so they can be read from whichever row the table stands on.
    GravaTotais(*Q_Pauta, {{"VALOR_ICMS", valores.icms},
                           {"ALIQUOTA_FUNRURAL", p.aliquotaFunrural},
                           {"ADIANTAMENTO", p.adiantamento},
                           {"VALOR_FUNRURAL", valores.funrural},
                           {"SUBTOTAL", valores.subtotal},
                           {"TOTAL_LIQUIDO", valores.liquido},
                           {"TOTAL_ROMANEIO", valores.totalRomaneio},
                           {"DIFERENCA", valores.diferenca}});
}

void TF_CalculoFaturamentoEntrada::AbreCalculo(bool lotes, double percentual)
{
    const pauta::Parametros p = Entradas(lotes);
    const QString uf = Editor->Acerto().FieldByName("UF").AsString();
    const double ordem = Cabecalho->Ordem();
    // D: the difference of the pauta values in the same mode.
    const double diferenca =
        pauta::CalculaValoresPauta(pauta::LeGruposPauta(ordem, lotes, uf, situacao, id_entidade), p).diferenca;
    // Filled by LeGruposPauta through the pointer while it reads the groups; the first reading
    // above does not ask for it.
    double cabecasAcerto = 0;
    const auto grupos = pauta::LeGruposPauta(ordem, lotes, uf, situacao, id_entidade, &cabecasAcerto);
    // The percentage and the pauta difference both enter here. The result replaces the former
    // `calculado`, and from now on the update button accepts it.
    calculado = pauta::CalculaEmbutido(grupos, p, percentual, diferenca, cabecasAcerto);
    calculoAberto = true;
    PreencheResultado(*Q_Calculo, calculado.linhas);
    GravaTotais(*Q_Calculo, {{"VALOR_ICMS", calculado.icms},
                             {"ALIQUOTA_FUNRURAL", p.aliquotaFunrural},
                             {"ADIANTAMENTO", p.adiantamento},
                             {"VALOR_FUNRURAL", calculado.funrural},
                             {"SUBTOTAL", calculado.subtotal},
                             {"TOTAL_LIQUIDO", calculado.liquido},
                             {"VALOR_PRODUTOS", calculado.valorProdutos},
                             {"NP", calculado.np}});
}

// ---- Mode and run -----------------------------------------------------------

void TF_CalculoFaturamentoEntrada::RB_LoteClick(QObject *)
{
    // The settlement's slaughter lots, in IN-list key 0.
    LimpaClausulaIn(0);
    Query lotes;
    // Only lots of the settlement in situation C whose order has a cattle receipt are listed;
    // DISTINCT keeps a lot linked more than once from entering the list twice.
    lotes.SQL.SetText(QStringLiteral(
        "SELECT /*PRG# 3339*/ DISTINCT AL.ID_LOTE_ABATE\n"
        "  FROM ORVIK_PEC.ACERTO_LOTE AL\n"
        "  JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE\n"
        " WHERE AL.ID_ACERTO = :ID_ACERTO AND L.SITUACAO_LOTE = 'C'\n"
        "   AND EXISTS (SELECT 1 FROM ORVIK_PEC.RECEBIMENTO_GADO R\n"
        "                WHERE R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO)"));
    lotes.ParamByName("ID_ACERTO").SetAsFloat(IdAcerto());
    lotes.Open();
    // The list must be complete before the values are loaded, since the lot mode reads its prices
    // through key 0.
    for (lotes.First(); !lotes.Eof(); lotes.Next())
        InsereClausulaIn(0, lotes.FieldByName("ID_LOTE_ABATE").AsFloat());
    AbreValoresPauta(true);
}

// The order mode selects by order number, so the price query makes no use of the IN list and it is
// left as it was.
void TF_CalculoFaturamentoEntrada::RB_OrdemCompraClick(QObject *) { AbreValoresPauta(false); }

void TF_CalculoFaturamentoEntrada::CheckBox_IntegralClick(QObject *) { HabilitaBotoes(); }

void TF_CalculoFaturamentoEntrada::B_ExecutaClick(QObject *)
{
    // An empty field and a typed zero are both refused, and the focus returns to the field before
    // anything is calculated.
    if (Edit_Percentual->text().trimmed().isEmpty() || Edit_Percentual->Value() == 0) {
        MessageDlg(tr("Digite o Percentual!"), MsgDlgType::mtError, mbOK);
        Edit_Percentual->setFocus();
        return;
    }
    // The run follows the mode chosen on screen and leaves the database alone; only the update
    // button stores its result.
    AbreCalculo(porLote(), Edit_Percentual->Value());
}

// ---- Updates ----------------------------------------------------------------

void TF_CalculoFaturamentoEntrada::B_AtualizaPautaClick(QObject *)
{
    // Every lot of the order, whatever the mode shown.
    AbreValoresPauta(false);
    // Makes AtualizaAcerto take `valores`, just recalculated above. The member shares its name
    // with the namespace alias, but a name before :: is looked up only among namespaces and types,
    // so the two do not clash.
    pauta = 1;
    AtualizaAcerto();
}

void TF_CalculoFaturamentoEntrada::B_AtualizaCalculoClick(QObject *)
{
    // Without a run `calculado` has nothing to store, so the update stops here with a message.
    if (!calculoAberto) {
        MessageDlg(tr("Execute o cálculo antes de atualizar o acerto!"), MsgDlgType::mtError, mbOK);
        return;
    }
    // Both switches are set before the update: 0 makes it store `calculado`, and 1 makes the new
    // payment line propose its np.
    pauta = 0;
    calculo = 1;
    AtualizaAcerto();
    // The line is offered only after the update has committed; an error in the update leaves this
    // method first.
    NovaLinhaPagamento();
}

void TF_CalculoFaturamentoEntrada::B_AtualizaAcrescimoClick(QObject *)
{
    // Resets the choice left by an earlier calculation, or the new line would propose that run's
    // np instead of the difference from the delivery total.
    calculo = 0;
    // The second argument brings in today's surcharges, so the values stored next already contain
    // them.
    AbreValoresPauta(porLote(), true);
    pauta = 1;
    AtualizaAcerto();
    NovaLinhaPagamento();
}

void TF_CalculoFaturamentoEntrada::AtualizaAcerto()
{
    const bool daPauta = pauta == 1;
    // One reference covers both results, so the statements below are written once. It stays valid
    // because nothing in this method recalculates.
    const std::vector<pauta::LinhaPauta> &linhas = daPauta ? valores.linhas : calculado.linhas;
    // An order without pauta rows would write a settlement of zeros.
    if (linhas.empty())
        throw Error(tr("Nenhum valor de pauta encontrado para o acerto!"));
    const double icms = daPauta ? valores.icms : calculado.icms;
    const double funrural = daPauta ? valores.funrural : calculado.funrural;
    const double subtotal = daPauta ? valores.subtotal : calculado.subtotal;
    const double liquido = daPauta ? valores.liquido : calculado.liquido;
    Query &resultado = daPauta ? *Q_Pauta : *Q_Calculo;
    // The rates come from the row on which the result table stands, while the amounts come from
    // the members.
    const double aliquotaIcms = resultado.FieldByName("ALIQUOTA_ICMS").AsFloat();
    const double aliquotaFunrural = resultado.FieldByName("ALIQUOTA_FUNRURAL").AsFloat();
    const double acerto = IdAcerto();
    const double nota = NotaEntrada();
    // Starts after the checks and first reads. If a statement below throws, the commit at the end
    // is not reached, so the changes to settlement, note, items and lines stand or fall together.
    Transaction tx(banco());
    // The earlier IRRF and CSLL calculation is undone before the note's values are changed; the
    // taxes are worked out again further down.
    settlement::Executa(QStringLiteral("SELECT PKG_TRIBUTACAO_ENTRADA.DESFAZ_CALCULO_IRRF_CSLL(:NOTA)"), {{"NOTA", nota}});
    settlement::Executa(QStringLiteral("UPDATE /*PRG# 3339*/ ORVIK_PEC.ACERTO SET VALOR_BRUTO = :S, ICMS_ORIGEM = :ICMS,\n"
                                       "       ALIQUOTA_FUNRURAL = :R, VALOR_FUNRURAL = :FR, VALOR_ADIANTAMENTO = :A,\n"
                                       "       VALOR_LIQUIDO = :L\n"
                                       " WHERE ID_ACERTO = :ID_ACERTO"),
                        {{"S", subtotal}, {"ICMS", icms}, {"R", aliquotaFunrural}, {"FR", funrural},
                         {"A", Cabecalho->adiantamento}, {"L", liquido}, {"ID_ACERTO", acerto}});
    // A calculation writes its FUNRURAL even when it is 0. A pauta update with 0 skips the
    // statement and the advance keeps its amount; with 150 it becomes 150.
    if (!daPauta || funrural > 0)
        settlement::Executa(QStringLiteral("UPDATE /*PRG# 3339*/ ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA SET VALOR = :FR\n"
                                           " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_EMPENHO = :EMPENHO"),
                            {{"FR", funrural}, {"NOTA", nota}, {"EMPENHO", Parametro("EMPENHO_FUNRURAL")}});
    settlement::Executa(QStringLiteral("UPDATE /*PRG# 3339*/ ORVIK_MAT.NOTA_ENTRADA SET VALOR_TOTAL = :S, VALOR_ICMS = :ICMS,\n"
                                       "       ALIQUOTA_ICMS = :ALIQUOTA, TOTAL_PRODUTOS = :L\n"
                                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                        {{"S", subtotal}, {"ICMS", icms}, {"ALIQUOTA", aliquotaIcms}, {"L", liquido}, {"NOTA", nota}});
    settlement::Executa(QStringLiteral("SELECT PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(:NOTA, :EMPRESA, 1)"),
                        {{"NOTA", nota}, {"EMPRESA", Empresa()}});
    // Items are matched by note and species, so a species with no item on the note changes
    // nothing. The total written is valorTotal for the pauta and valorTotalEmbutido for a
    // calculation.
    for (const pauta::LinhaPauta &l : linhas)
        settlement::Executa(QStringLiteral("UPDATE /*PRG# 3339*/ ORVIK_PEC.ITEM_ESPECIE_NOTA SET QUANTIDADE = :N,\n"
                                           "       VALOR_UNITARIO = :U, ALIQUOTA_ICMS = :ALIQUOTA, VALOR_TOTAL = :T\n"
                                           " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ID_ESPECIE_GADO = :ESPECIE"),
                            {{"N", l.quantidade},
                             {"U", l.valorApurado},
                             {"ALIQUOTA", l.aliquotaIcms},
                             {"T", daPauta ? l.valorTotal : l.valorTotalEmbutido},
                             {"NOTA", nota},
                             {"ESPECIE", l.especie.toDouble()}});
    // The lines of the editor's current note share the net value less the expenses.
    const double despesas = SelectValue(QStringLiteral("SELECT NVL(VALOR_DESPESAS, 0) FROM ORVIK_PEC.ACERTO "
                                                       "WHERE ID_ACERTO = :ID"),
                                        {{"ID", acerto}})
                                .toDouble();
    Query &linhasNota = *Editor->Q_FormaPagamento;
    // With 10000 net, 400 of expenses and a line of 25 per cent, the line becomes (10000 - 400) *
    // 25 / 100 = 2400. If the editor's query is closed, the lines are left as they are. The loop
    // moves that query's cursor to its end.
    if (linhasNota.Active())
        for (linhasNota.First(); !linhasNota.Eof(); linhasNota.Next())
            settlement::Executa(QStringLiteral("UPDATE /*PRG# 3339*/ ORVIK_PEC.ACERTO_FORMA_PAGAMENTO\n"
                                               "   SET VALOR = (CAST(:L AS numeric) - :DESPESAS) * PERCENTAGEM / 100\n"
                                               " WHERE ID_ACERTO_FORMA_PAGAMENTO = :ID"),
                                {{"L", liquido},
                                 {"DESPESAS", despesas},
                                 {"ID", linhasNota.FieldByName("ID_ACERTO_FORMA_PAGAMENTO").AsFloat()}});
    // Only the lot's first price row, by ID, is compared.
    const QVariantMap preco = SelectRow(QStringLiteral("SELECT NVL(QUANTIDADE, 0) AS QUANTIDADE,\n"
                                                       "       NVL(QUANTIDADE_ACERTO, 0) AS QUANTIDADE_ACERTO\n"
                                                       "  FROM ORVIK_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = :LOTE\n"
                                                       " ORDER BY ID_LOTE_ABATE_PRECO LIMIT 1"),
                                        {{"LOTE", lote}});
    if (!preco.isEmpty()) {
        const double quantidade = preco.value("QUANTIDADE").toDouble();
        const double acertada = preco.value("QUANTIDADE_ACERTO").toDouble();
        // With 20 heads and 20 settled the situation becomes 1, with 20 and 12 it becomes 0, and
        // with fewer heads than settled it is unchanged. The value is used by the next reading of
        // the groups, not by the update below.
        if (quantidade == acertada)
            situacao = 1;
        else if (quantidade > acertada)
            situacao = 0;
    }
    // Writes the mark as FormShow read it, so a lot that had none now gets 1.
    settlement::Executa(QStringLiteral("UPDATE /*PRG# 3339*/ ORVIK_PEC.LOTE_ABATE SET INTEGRAL = :INTEGRAL\n"
                                       " WHERE ID_LOTE_ABATE = :LOTE"),
                        {{"INTEGRAL", situacao_atual}, {"LOTE", lote}});
    // Comes last, so it works on the note and items as rewritten above, still inside the
    // transaction.
    settlement::Executa(QStringLiteral("SELECT PKG_TRIBUTACAO_ENTRADA.CALCULA_OUTROS_IMPOSTOS(:NOTA)"), {{"NOTA", nota}});
    tx.Commit();
}

// ---- Surcharges -------------------------------------------------------------

void TF_CalculoFaturamentoEntrada::AbreAcrescimos()
{
    // The query is closed first so that opening it fetches the surcharges again.
    Q_AcrescimoHoje->Close();
    Q_AcrescimoHoje->Open();
}

// Opens the surcharge list as a modal window. The two guards are destroyed in reverse order: the
// list is freed first, then the surcharges are reread and the buttons set by whether there are any
// today.
void TF_CalculoFaturamentoEntrada::B_InsereAcrescimoClick(QObject *)
{
    // Today's surcharges are read again however the list ends.
    struct Fim {
        TF_CalculoFaturamentoEntrada *f;
        ~Fim()
        {
            // A destructor must not let an exception out, since that would end the program, so a
            // failed reload is dropped here.
            try {
                f->AbreAcrescimos();
                f->HabilitaBotoes();
            } catch (...) {
            }
        }
    } fim{this};
    auto *lista = CreateForm<TF_AcrescimoPauta>(this);
    // Declared after the creation and before ShowModal, so the list is freed even if showing it
    // throws.
    struct Libera {
        TF_AcrescimoPauta *l;
        ~Libera() { l->Free(); }
    } libera{lista};
    lista->ShowModal();
}

// ---- "R" payment lines ------------------------------------------------------

void TF_CalculoFaturamentoEntrada::AbreFormaPagamento()
{
    // Runs again for the current settlement; the callers refresh the buttons afterwards, as they
    // depend on whether lines exist.
    Q_FormaPagamento->Close();
    Q_FormaPagamento->ParamByName("ID_ACERTO").SetAsFloat(IdAcerto());
    Q_FormaPagamento->Open();
}

// The common frame of the line actions: creates the dialog, runs the given action on it and cleans
// up on any exit. The dialog lives only for this call, so the action must not keep the reference.
void TF_CalculoFaturamentoEntrada::DialogoLinha(const std::function<void(TF_CalculoDetalheAcertoFormaPagamento &)> &acao)
{
    auto *dialogo = CreateForm<TF_CalculoDetalheAcertoFormaPagamento>(this, this);
    // The lines are read again however the dialog ends.
    struct Fim {
        TF_CalculoFaturamentoEntrada *f;
        TF_CalculoDetalheAcertoFormaPagamento *d;
        ~Fim()
        {
            d->Free();
            // The species is cleared with the dialog, so a later post does not take over the
            // choice made for this line.
            f->especie_escolhida.clear();
            // Errors stay inside the destructor, which may already be running because of another
            // exception.
            try {
                f->AbreFormaPagamento();
                f->HabilitaBotoes();
            } catch (...) {
            }
        }
    } fim{this, dialogo};
    acao(*dialogo);
}

void TF_CalculoFaturamentoEntrada::NovaLinhaPagamento()
{
    // The new record handler fills the key, settlement, species and proposed amount before the
    // user edits the line.
    DialogoLinha([this](TF_CalculoDetalheAcertoFormaPagamento &d) { d.NovoRegistro(*Q_FormaPagamento); });
}

void TF_CalculoFaturamentoEntrada::LinhaPagamentoClick(QObject *Sender)
{
    if (Q_FormaPagamento->IsEmpty())
        return;
    DialogoLinha([this, Sender](TF_CalculoDetalheAcertoFormaPagamento &d) {
        // Both line buttons share this handler, and the sender tells them apart. A double click
        // arrives through the change button and so takes the other branch.
        if (Sender == B_ExcluiLinha)
            d.ExcluiRegistro(*Q_FormaPagamento, true, 0);
        else
            d.AlteraRegistro(*Q_FormaPagamento);
    });
}

void TF_CalculoFaturamentoEntrada::B_ImprimeNPClick(QObject *)
{
    // The report form is held in its global pointer while open. The guard frees it and clears the
    // pointer on return or on an exception, so no stale address remains.
    F_RCalculoFaturamentoEntrada = CreateForm<TF_RCalculoFaturamentoEntrada>(this, Cabecalho);
    struct Libera {
        ~Libera()
        {
            F_RCalculoFaturamentoEntrada->Free();
            F_RCalculoFaturamentoEntrada = nullptr;
        }
    } libera;
    F_RCalculoFaturamentoEntrada->ShowModal();
}

void TF_CalculoFaturamentoEntrada::Q_FormaPagamentoNewRecord(Query &q)
{
    // The key is drawn from the sequence on creation, so the line has its identity before it is
    // posted.
    q.FieldByName("ID_ACERTO_FORMA_PAGAMENTO")
        .SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    q.FieldByName("ID_ACERTO").SetAsFloat(IdAcerto());
    // The species the parameters name as not posted to accounting (any company's first).
    q.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(SelectValue(QStringLiteral("SELECT /*PRG# 3339*/ E.SEQUENCIAL_ESPECIE_TITULO FROM ORVIK_FIN.ESPECIE_TITULO E\n"
                                             "  JOIN ORVIK_PEC.PARAMETROS P\n"
                                             "    ON P.ESPECIE_NAO_CONTABILIZAR = E.SEQUENCIAL_ESPECIE_TITULO\n"
                                             " ORDER BY P.CODIGO_EMPRESA LIMIT 1")));
    // After a calculation the proposal is its np. Otherwise it is the delivery total less the net
    // value: 50000 - 47500 proposes 2500.
    q.FieldByName("VALOR").SetAsFloat(calculo == 1 ? calculado.np : valores.totalRomaneio - valores.liquido);
    q.FieldByName("SITUACAO_PAGAMENTO").SetAsString(QStringLiteral("R"));
}

void TF_CalculoFaturamentoEntrada::Q_FormaPagamentoBeforePost(Query &q)
{
    // A null choice means the dialog handed over no species, and the one already on the line
    // stays.
    if (!especie_escolhida.isNull())
        q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie_escolhida);
    const QVariant empenho = q.FieldByName("CODIGO_EMPENHO").Value();
    // The account is checked only with the unified chart of accounts and a commitment on the line;
    // an empty commitment passes.
    if (RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 1 && !empenho.isNull() &&
        !settlement::EmpenhoContaDaEmpresa(empenho, Empresa())) {
        MessageDlg(tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                      "necessário configurá-la no cadastro de Plano de Contas! "),
                   MsgDlgType::mtError, mbOK);
        // The message has already told the user why, so Abort stops the post without a second one.
        Abort();
    }
}
