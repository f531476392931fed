// The "Pagamento" tab of the settlement editor: the payment lines of the
// current note, added, altered and deleted through the line dialog, their
// checks and derived values before a post, the column layout, the lines above
// the day's cash in red, the check of the payment kinds against the order on
// leaving the editor, and the cash availability window.
#include "settlement/LinhaPagamento.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Messages.h"
#include "purchase/U_DisponibilidadeCaixaDetalhe.h"
#include "settlement/AcertoRegras.h"
#include "settlement/U_DetalheAcertoFormaPagamento.h"
#include "settlement/U_FaturamentoDetalhe.h"

#include <QFontMetrics>
#include <QMenu>
#include <QScrollBar>

using namespace orvik;
using settlement::Redonda;
using settlement::TRegrasAcerto;

namespace {

// Each value is the index handed to DBGrid2->Column, so the order here has to match the order of
// the grid's columns. The larguras helper also counts upward from Forma; a value put in the middle
// shifts the widths of those after it.
enum ColunaPagamento { Forma, Especie, Porcentagem, Vencimento, ValorBruto, Adiantamento, Ocorrencias, Devolucao,
                       ValorLiquido, CaixaDisponivel, StatusCx };

} // namespace

// Ties the tab's controls and datasets to their handlers. The three buttons and three menu items
// share SpeedButton1Click, which tells insert, alter and delete apart by the Sender it gets.
void TF_ItemFaturamentoDetalhe::LigaPagamento()
{
    for (SpeedButton *b : {SpeedButton1, SpeedButton2, SpeedButton5})
        b->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    for (MenuItem *m : {Adiciona1, Modifica1, Exclui1})
        m->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    // A double click passes SpeedButton2 as the sender, which the handler takes as neither insert
    // nor delete, so it opens the line for alteration.
    DBGrid2->OnDblClick = [this](QObject *) { SpeedButton1Click(SpeedButton2); };
    DBGrid2->OnDrawColumnCell = [this](QObject *s, CellDraw &c) { DBGrid2DrawColumnCell(s, c); };
    btnDisponibilidadeCaixa->OnClick = [this](QObject *s) { btnDisponibilidadeCaixaClick(s); };
    Q_FormaPagamento->AfterInsert = [this](Query &q) { Q_FormaPagamentoAfterInsert(q); };
    Q_FormaPagamento->BeforePost = [this](Query &q) { Q_FormaPagamentoBeforePost(q); };
    Q_FormaPagamento->AfterOpen = [this](Query &q) { Q_FormaPagamentoAfterOpen(q); };
    Q_FormaPagamento->AfterScroll = [this](Query &q) { Q_FormaPagamentoAfterScroll(q); };
    Q_AcertoNotaFiscal->AfterScroll = [this](Query &q) { Q_AcertoNotaFiscalAfterScroll(q); };
    // A cancelled line leaves no change of the notes grid pending.
    Q_FormaPagamento->AfterCancel = [this](Query &) {
        Query &notas = *Q_AcertoNotaFiscal;
        // With the notes closed or nothing cached there is nothing to write, and no transaction is
        // opened.
        if (!notas.Active() || !notas.UpdatesPending())
            return;
        Transaction tx(*notas.GetDatabase());
        notas.ApplyUpdates();
        tx.Commit();
        // The cached changes are marked as written after the database commit; if applying or
        // committing throws, this step is not reached and they stay pending.
        notas.CommitUpdates();
    };
}

// Gives 0 while the notes are closed or empty. AbreFormaPagamento binds that 0 as the note's id,
// so callers need no check of their own.
double TF_ItemFaturamentoDetalhe::NotaAtual() const
{
    const Query &n = *Q_AcertoNotaFiscal;
    return n.Active() && !n.IsEmpty() ? n.FieldByName("ID_ACERTO_NOTA_FISCAL").AsFloat() : 0;
}

// The query is closed before its parameter changes, so that Open runs it for the note now under
// the cursor.
void TF_ItemFaturamentoDetalhe::AbreFormaPagamento()
{
    Q_FormaPagamento->Close();
    Q_FormaPagamento->ParamByName("ID_ACERTO_NOTA_FISCAL").SetAsFloat(NotaAtual());
    Q_FormaPagamento->Open();
}

// Moving to another note reads its dependent lists again. The pending occurrence is dealt with
// first, before AbreOcorrencias reopens the list it belongs to.
void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterScroll(Query &)
{
    PostaOcorrenciaPendente();
    AbreOcorrencias();
    AbreFormaPagamento();
    AbreAdiantamentos();
}

// The amount that 100 % of the payment lines stands for: the current note's VALOR when
// PessoaJuridica() holds, or 0 without a note, and otherwise the settlement's VALOR_LIQUIDO.
// Q_FormaPagamentoBeforePost turns percentages into values, and back, with it.
double TF_ItemFaturamentoDetalhe::BaseLinhas()
{
    if (PessoaJuridica())
        return Q_AcertoNotaFiscal->IsEmpty() ? 0 : Q_AcertoNotaFiscal->FieldByName("VALOR").AsFloat();
    return Acerto().FieldByName("VALOR_LIQUIDO").AsFloat();
}

// Asks the database for the working day that goes with a date and the order's company. A null
// answer gives the date back unchanged, so the caller sees no difference and leaves the field
// alone.
QDate TF_ItemFaturamentoDetalhe::DiaUtil(const QDate &data)
{
    const QVariant util = SelectValue(QStringLiteral("SELECT pkg_financeiro.dia_util(:codigo_empresa, "
                                                     "CAST(:data AS date)) DATA FROM DUAL"),
                                      {{"codigo_empresa", Cabecalho->Empresa()}, {"data", data}});
    return util.isNull() ? data : util.toDate();
}

// True means the user has already been told, so a caller just returns. The query selects the
// constant 1, hence a null value means that no row was found.
bool TF_ItemFaturamentoDetalhe::ExisteDevolucao(double idAcerto)
{
    if (SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = :ID_ACERTO"),
                    {{"ID_ACERTO", idAcerto}})
            .isNull())
        return false;
    MessageBox(tr("Atenção! Operação não permitida, existe devolução lançada neste acerto. \rPara continuar exclua a "
                  "devolução!"),
               tr("Atenção"), MB_OK | MB_ICONWARNING);
    return true;
}

// Runs insert, alter and delete of a payment line. The blocking checks come before the dialog is
// created, and the Fim object then puts the screen back in order however the dialog ends.
void TF_ItemFaturamentoDetalhe::SpeedButton1Click(QObject *Sender)
{
    // The state of SpeedButton1 gates the whole handler, so disabling that one button also stops
    // alteration, deletion, the menu items and the double click.
    if (!SpeedButton1->isEnabled())
        return;
    if (VerificaAcertoEncerrado())
        return;
    if (TRegrasAcerto::TituloBaixadoAcerto(1, IdAcerto()) || ExisteDevolucao(IdAcerto()))
        return;
    // A new line takes its SEQUENCIAL_NOTA_ENTRADA from the current note, so there has to be one.
    if (Q_AcertoNotaFiscal->IsEmpty()) {
        MessageDlg(tr("Necessário informar a nota fiscal do produtor antes de informar a forma de pagamento !"),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    // Whatever is neither insert nor delete counts as an alteration: SpeedButton2, Modifica1 and
    // the double click.
    const bool inclui = Sender == SpeedButton1 || Sender == Adiciona1;
    const bool exclui = Sender == SpeedButton5 || Sender == Exclui1;
    if (!inclui && Q_FormaPagamento->IsEmpty())
        return;
    auto *dialogo = CreateForm<TF_DetalheAcertoFormaPagamento>(this, this);
    // Q_FormaPagamentoBeforePost reads the old percentage, the old value and the chosen species
    // through this pointer, so it must be set before the dialog can post.
    F_DetalheAcertoFormaPagamento = dialogo;
    // The note's id is kept now because AbreNotas gets it when the notes are read again after the
    // dialog.
    const double nota = NotaAtual();
    // The dialog goes, the lists are read again and the row is back in edit,
    // also after an error.
    struct Fim {
        TF_ItemFaturamentoDetalhe *f;
        TF_DetalheAcertoFormaPagamento *d;
        double nota;
        ~Fim()
        {
            // The shared pointer is cleared before the dialog is freed, so a later post finds null
            // and takes its defaults instead of reading a freed form.
            F_DetalheAcertoFormaPagamento = nullptr;
            d->Free();
            // Errors stop here because this destructor may run while another exception is on its
            // way, and a second one leaving it would end the program.
            try {
                f->AbreNotas(nota);
                f->AbreFormaPagamento();
                Query &a = f->Acerto();
                if (a.State() == DataSetState::Browse && !a.IsEmpty())
                    a.Edit();
            } catch (...) {
            }
        }
    } fim{this, dialogo, nota};
    if (inclui) {
        // "N" tells Q_FormaPagamentoBeforePost that the line is not yet in the stored sum, so
        // nothing is taken off for an earlier percentage.
        situacao_pagamento = QStringLiteral("N");
        dialogo->NovoRegistro(*Q_FormaPagamento);
    } else if (exclui) {
        dialogo->ExcluiRegistro(*Q_FormaPagamento, true, 0);
    } else {
        situacao_pagamento = QStringLiteral("A");
        dialogo->AlteraRegistro(*Q_FormaPagamento);
    }
}

// Gives a new line its key and its links. Status 'C' is what the sum in Q_FormaPagamentoBeforePost
// filters on, so a line without it would not count towards the 100 %.
void TF_ItemFaturamentoDetalhe::Q_FormaPagamentoAfterInsert(Query &q)
{
    q.FieldByName("ID_ACERTO_FORMA_PAGAMENTO")
        .SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    q.FieldByName("ID_ACERTO").SetAsFloat(IdAcerto());
    q.FieldByName("SITUACAO_PAGAMENTO").SetAsString(QStringLiteral("C"));
    q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
}

// Checks and completes a line before it is stored, in this order: percentage limit, due date,
// value or percentage, species, account. Each refusal shows a message and then calls Abort to stop
// the post.
void TF_ItemFaturamentoDetalhe::Q_FormaPagamentoBeforePost(Query &q)
{
    TF_DetalheAcertoFormaPagamento *d = F_DetalheAcertoFormaPagamento;
    const double p = q.FieldByName("PERCENTAGEM").AsFloat();
    const QVariantMap chave{{"ID_ACERTO", IdAcerto()}, {"NOTA", q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}};
    // The sums come from the stored rows, so a line being altered is still counted here with its
    // old percentage and value.
    const QVariantMap soma = SelectRow(QStringLiteral("SELECT /*PRG# 3331*/ SUM(PERCENTAGEM) AS PERCENTAGEM,\n"
                                                      "       SUM(VALOR) AS VALOR\n"
                                                      "  FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO\n"
                                                      " WHERE ID_ACERTO = :ID_ACERTO AND SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
                                                      "   AND SITUACAO_PAGAMENTO = 'C'"),
                                       chave);
    // Without the dialog there are no earlier figures, and 0 is taken for both.
    const double porcentagemAnterior = d ? d->porcentagem_anterior : 0;
    const double valorAnterior = d ? d->valor_anterior : 0;
    if (!soma.value("PERCENTAGEM").isNull()) {
        // An altered line swaps its old share for the new one: 80 stored, 30 of it this line's,
        // and 50 typed give 80 - 30 + 50 = 100, which passes. A new line of 30 beside the same 80
        // gives 110 and is refused.
        const double s = soma.value("PERCENTAGEM").toDouble();
        const double total = situacao_pagamento != QLatin1String("N") ? Redonda(2, s - porcentagemAnterior + p)
                                                                       : Redonda(2, p + s);
        if (total > 100) {
            MessageDlg(tr("Porcentagem não deve ultrapassar a 100% !"), MsgDlgType::mtInformation, mbOK);
            Abort();
        }
    }
    // The due date moves to a working day only while ATIVA_ALCADA_COMPRA is 1 and a date was
    // given.
    if (Parametro("ATIVA_ALCADA_COMPRA").toInt() == 1 && !q.FieldByName("DATA").IsNull()) {
        const QDate data = q.FieldByName("DATA").AsDateTime().date();
        const QDate util = DiaUtil(data);
        if (util != data)
            q.FieldByName("DATA").SetValue(util);
    }
    const double base = BaseLinhas();
    const double ocorrencia = d ? d->VvalorOcorrencia : 0;
    const double adiantamento = Acerto().FieldByName("VALOR_ADIANTAMENTO").AsFloat();
    // Splits the settlement's advance and the occurrences by the line's percentage: 25 % of an
    // advance of 1000 puts 250 on the line.
    auto partes = [&](double porcentagem) {
        q.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(porcentagem * adiantamento / 100);
        q.FieldByName("VALOR_OCORRENCIA").SetAsFloat(porcentagem * ocorrencia / 100);
    };
    // A changed percentage leads and the value follows: with a base of 1000, occurrences of 100
    // and 25 %, VALOR becomes 275.00. Otherwise the value leads and the percentage is worked out
    // from it below.
    if (d && d->New_Porcentagem != d->Old_Porcentagem) {
        partes(p);
        q.FieldByName("VALOR").SetAsFloat(Redonda(2, p * (base + ocorrencia) / 100));
    } else {
        const double valor = q.FieldByName("VALOR").AsFloat();
        // VALOR may hold a share of the occurrences, which the base lacks. For such a line the
        // part to compare is taken from the percentage: 25 % of a base of 1000 counts as 250, not
        // as the 275 in the field.
        const double digitado = q.FieldByName("VALOR_OCORRENCIA").AsFloat() != 0 ? Redonda(2, p * base / 100) : valor;
        const double total = soma.value("VALOR").toDouble();
        // The line's old value comes off the stored total before the new one goes on. With a base
        // of 1000, 700 stored and 200 of it this line's, 500 just fits and 500.01 is refused.
        if (base < Redonda(2, total - valorAnterior + digitado)) {
            MessageDlg(tr("Valor ultrapassou o Valor Total da Nota Fiscal! "), MsgDlgType::mtError, mbOK);
            Abort();
        }
        // The percentage is worked out again only for a changed value, and a zero base is left out
        // because it is the divisor. 250 on a base of 1000 gives 25.
        if (valor != valorAnterior && base != 0) {
            const double nova = Redonda(2, digitado * 100 / base);
            q.FieldByName("PERCENTAGEM").SetAsFloat(nova);
            partes(nova);
        }
    }
    if (d)
        q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(d->DBLookupComboBox1->KeyValue());
    const Field &conta = q.FieldByName("CODIGO_EMPENHO");
    // A null or zero account is not checked, nor is any account unless the dialog found
    // plano_contas_unificado to be 1.
    if (d && d->plano_contas_unificado == 1 && !conta.IsNull() && conta.AsFloat() != 0) {
        if (!settlement::EmpenhoContaDaEmpresa(conta.AsFloat(), Cabecalho->Empresa())) {
            MessageDlg(tr("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                          "cadastro de Plano de Contas! "),
                       MsgDlgType::mtError, mbOK);
            Abort();
        }
    }
}

void TF_ItemFaturamentoDetalhe::Q_FormaPagamentoAfterOpen(Query &q)
{
    for (const char *campo : {"PERCENTAGEM", "VALOR", "VALOR_ADIANTAMENTO", "VALOR_OCORRENCIA", "VALOR_BRUTO",
                              "VALOR_ABATIMENTO_DEV", "VALOR_LIQUIDO", "CAIXA_DISPONIVEL"})
        q.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");
    q.FieldByName("DATA").DisplayFormat = QStringLiteral("dd/mm/yyyy");
    AjustaColunasPagamento();
}

// The layout depends on the amounts of the current line, not on those of the whole list, so it is
// settled again at each move.
void TF_ItemFaturamentoDetalhe::Q_FormaPagamentoAfterScroll(Query &) { AjustaColunasPagamento(); }

// Shows, hides and sizes the columns by what the current line carries. The step for the return
// comes last on purpose, because it shows ValorBruto again after the first step may have hidden
// it.
void TF_ItemFaturamentoDetalhe::AjustaColunasPagamento()
{
    Query &q = *Q_FormaPagamento;
    if (!q.Active())
        return;
    auto coluna = [this](int i) { return DBGrid2->Column(i); };
    // Sets widths from Forma onwards, one column per number; the lists of eight below therefore
    // reach as far as Devolucao, and ValorLiquido has to be set on its own.
    auto larguras = [&](std::initializer_list<int> w) {
        int i = Forma;
        for (int largura : w)
            coluna(i++)->SetWidth(largura);
    };
    const bool vazio = q.IsEmpty();
    const bool partes = !vazio && (q.FieldByName("VALOR_ADIANTAMENTO").AsFloat() != 0 ||
                                   q.FieldByName("VALOR_OCORRENCIA").AsFloat() != 0);
    for (int i : {ValorBruto, Adiantamento, Ocorrencias})
        coluna(i)->SetVisible(partes);
    if (partes) {
        larguras({74, 95, 80, 78, 70, 80, 82, 90});
    } else {
        coluna(Forma)->SetWidth(120);
        coluna(Especie)->SetWidth(200);
        coluna(Porcentagem)->SetWidth(100);
        coluna(Vencimento)->SetWidth(100);
        coluna(Devolucao)->SetWidth(130);
    }
    if (vazio || q.FieldByName("VALOR_ABATIMENTO_DEV").AsFloat() <= 0) {
        coluna(Devolucao)->SetVisible(false);
    } else {
        coluna(ValorBruto)->SetVisible(true);
        larguras({74, 95, 80, 78, 70, 80, 82, 90});
        coluna(Devolucao)->SetVisible(true);
        coluna(ValorLiquido)->SetWidth(90);
    }
}

// Colours the text of a line whose STATUS_CX is "Excedido", and only while ATIVA_ALCADA_COMPRA is
// 1.
void TF_ItemFaturamentoDetalhe::DBGrid2DrawColumnCell(QObject *, CellDraw &cell)
{
    if (!cell.DataSet || cell.DataSet->IsEmpty())
        return;
    if (Parametro("ATIVA_ALCADA_COMPRA").toInt() == 1 && cell.Value("STATUS_CX").toString() == QLatin1String("Excedido"))
        cell.TextColor = Qt::red;
}

// Counts the order's payment forms of type PR and VI and takes one off for each line of the same
// type. An order with two PR and one VI against lines with one PR and one VI leaves one PR over,
// so the result is true. Extra lines only push a count below zero, which is no divergence.
bool TF_ItemFaturamentoDetalhe::FormaPagamentoDivergente()
{
    const QVariantMap oc = SelectRow(QStringLiteral("SELECT /*PRG# 3331*/ COUNT(CASE WHEN F.TIPO = 'PR' THEN 1 END) AS PR,\n"
                                                    "       COUNT(CASE WHEN F.TIPO = 'VI' THEN 1 END) AS VI\n"
                                                    "  FROM ORVIK_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P\n"
                                                    "  JOIN ORVIK_MAT.FORMA_PAGAMENTO F\n"
                                                    "    ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO\n"
                                                    " WHERE P.ID_ORDEM_COMPRA_GADO = :ORDEM"),
                                     {{"ORDEM", Cabecalho->Ordem()}});
    int prazo = oc.value("PR").toInt(), vista = oc.value("VI").toInt();
    Query &q = *Q_FormaPagamento;
    if (q.Active()) {
        // The loop moves the cursor of the dataset the grid shows, so the user's row is remembered
        // and restored afterwards.
        const int atual = q.RecNo();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString tipo = q.FieldByName("TIPO").AsString();
            if (tipo == QLatin1String("PR"))
                --prazo;
            else if (tipo == QLatin1String("VI"))
                --vista;
        }
        if (atual > 0)
            q.SetRecNo(atual);
    }
    return prazo > 0 || vista > 0;
}

namespace {

// "Sair", "Grava" and "Novo" stay while the lines diverge from the order.
bool formasDivergem(TF_ItemFaturamentoDetalhe &f)
{
    // A closed or empty list counts as no divergence, so a settlement without payment lines can be
    // left or saved.
    if (!f.Q_FormaPagamento->Active() || f.Q_FormaPagamento->IsEmpty() || !f.FormaPagamentoDivergente())
        return false;
    MessageDlg(TF_ItemFaturamentoDetalhe::tr("Atenção! A(s) Forma(s) de Pagamento divergem da negociada na Ordem de "
                                             "Compra."),
               MsgDlgType::mtError, mbOK);
    return true;
}

} // namespace

void TF_ItemFaturamentoDetalhe::B_SairClick(QObject *Sender)
{
    if (!formasDivergem(*this))
        TCF_ItemFaturamentoDetalhe::B_SairClick(Sender);
}

void TF_ItemFaturamentoDetalhe::B_GravaClick(QObject *Sender)
{
    if (formasDivergem(*this))
        return;
    // The pending occurrence is handled before the base class saves, and not at all when the
    // divergence check has stopped the action.
    PostaOcorrenciaPendente();
    TCF_ItemFaturamentoDetalhe::B_GravaClick(Sender);
}

void TF_ItemFaturamentoDetalhe::B_NovoClick(QObject *Sender)
{
    if (formasDivergem(*this))
        return;
    PostaOcorrenciaPendente();
    TCF_ItemFaturamentoDetalhe::B_NovoClick(Sender);
}

void TF_ItemFaturamentoDetalhe::btnDisponibilidadeCaixaClick(QObject *)
{
    auto *caixa = CreateForm<TF_DisponibilidadeCaixaDetalhe>(this);
    // Frees the window on every way out, an exception from the search or from the modal loop
    // included.
    struct Libera {
        TF_DisponibilidadeCaixaDetalhe *f;
        ~Libera() { f->Free(); }
    } libera{caixa};
    // The company and the date are set first because the search below runs before the window is
    // shown. Without a dated line the window keeps its own start date.
    caixa->vCodigoEmpresa = Cabecalho->Empresa();
    if (Q_FormaPagamento->Active() && !Q_FormaPagamento->IsEmpty() && !Q_FormaPagamento->FieldByName("DATA").IsNull())
        caixa->cxDatalInicioVigencia->SetDate(Q_FormaPagamento->FieldByName("DATA").AsDateTime().date());
    caixa->B_LocalizaClick(caixa->B_Localiza);
    caixa->ShowModal();
}

// The button and the two cash columns appear together, under the same parameter that
// DBGrid2DrawColumnCell checks for the red lines.
void TF_ItemFaturamentoDetalhe::MostraCaixaDisponivel()
{
    const bool alcada = Parametro("ATIVA_ALCADA_COMPRA").toInt() == 1;
    btnDisponibilidadeCaixa->setVisible(alcada);
    DBGrid2->Column(CaixaDisponivel)->SetVisible(alcada);
    DBGrid2->Column(StatusCx)->SetVisible(alcada);
}

void TF_ItemFaturamentoDetalhe::AjustaLarguraColunas(TDBGrid *grade)
{
    // Each column gets its title and a letter; the free width goes to the
    // columns by the data size of their fields.
    const QFontMetrics fm(grade->font());
    QList<TColumn *> colunas;
    for (int i = 0; i < grade->ColumnCount(); ++i)
        if (grade->Column(i)->Visible())
            colunas << grade->Column(i);
    // Leaving here also keeps the division by the number of columns below from meeting zero.
    if (colunas.isEmpty())
        return;
    int ocupado = 0, tamanhos = 0;
    QList<int> larguras, pesos;
    for (TColumn *c : colunas) {
        const Field *f = c->GetField();
        larguras << fm.horizontalAdvance(c->Caption() + QLatin1Char('A'));
        // A column without a field gets weight 1, so it still takes a small part of the free
        // width.
        pesos << (f ? f->Size : 1);
        ocupado += larguras.last();
        tamanhos += pesos.last();
    }
    // One pixel per column is set aside for the grid lines. With 300 pixels free and field sizes
    // of 10 and 20, the columns gain 100 and 200; a negative rest narrows them in the same
    // proportion. If all sizes are 0, the columns get equal widths instead.
    const int livre = grade->viewport()->width() - ocupado - (grade->showGrid() ? int(colunas.size()) : 0);
    for (int i = 0; i < colunas.size(); ++i)
        colunas[i]->SetWidth(tamanhos == 0 ? (grade->width() - fm.horizontalAdvance(QStringLiteral("AAAAAA"))) /
                                                 int(colunas.size())
                                           : larguras[i] + livre * pesos[i] / tamanhos);
}

void TF_ItemFaturamentoDetalhe::resizeEvent(QResizeEvent *e)
{
    TCF_ItemFaturamentoDetalhe::resizeEvent(e);
    // A resize may come before the grid exists, so the pointer is tested before the query is
    // asked.
    if (DBGrid2 && Q_FormaPagamento->Active())
        AjustaLarguraColunas(DBGrid2);
}
