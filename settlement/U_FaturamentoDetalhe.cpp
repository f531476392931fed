/*
 * Runs the settlement screen of one purchase order: it lists the order's settlements, lets the
 * user add, change, delete or close them, and writes the incoming note that belongs to each. A
 * button goes through Acao, which makes the checks, then ExecutaAcaoAcerto, which opens the
 * editor; the commit callback given to the editor leads to GeraNotaEntrada, which inserts or
 * updates the note and its items. The steps share members such as situacao_acerto, id_acerto,
 * nota_entrada, gerando_acerto and NumeroLote, so their order matters. The Q_Acerto events keep
 * category, notes and buttons in line with the current row.
 */
#include "settlement/U_FaturamentoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/acerto/U_OrdemCompraDetalheRelAdiantamento.h"
#include "purchase/U_OrdemCompraRegras.h"
#include "settlement/AcertoCalculoSql.h"
#include "settlement/AcertoRegras.h"
#include "settlement/U_Bonus.h"
#include "settlement/Execucao.h"
#include "settlement/ItensNotaAcerto.h"
#include "settlement/U_FaturamentoDetalheDesconto.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include <QLabel>
#include <QRegularExpression>

using namespace orvik;
using settlement::TRegrasAcerto;

TF_FaturamentoDetalhe *F_FaturamentoDetalhe = nullptr;

namespace {

const char *const kFormatoReais = "R$ ##,###,##0.00";

// The colour a legend of the notes takes from its name ("clBlue").
QColor corPorNome(const QString &nome)
{
    // Built once, on the first call, and then reused. A name that is not in the table, or an empty
    // one, gives black, so a missing legend row still leaves readable text.
    static const QHash<QString, QColor> cores{
        {"clBlack", Qt::black},         {"clBlue", Qt::blue},           {"clRed", Qt::red},
        {"clGreen", QColor(0, 128, 0)}, {"clPurple", QColor(128, 0, 128)}, {"clMaroon", QColor(128, 0, 0)},
        {"clNavy", QColor(0, 0, 128)},  {"clGray", Qt::gray},           {"clOlive", QColor(128, 128, 0)}};
    return cores.value(nome, Qt::black);
}

// Changes the text colour in a copy of the label's palette and sets it back. The grid drawing
// handlers read the colour of the note legends from that same palette role, so painting a legend
// here also decides the colour of the matching grid rows.
void pinta(QLabel *l, const QColor &cor)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, cor);
    l->setPalette(p);
}

} // namespace

// Works without a purchase list too: the data source is then null and campoOrdem returns empty
// values. The lambdas capture this, which is why FormDestroy takes the Q_Acerto handlers off again
// before the editor goes away.
TF_FaturamentoDetalhe::TF_FaturamentoDetalhe(QWidget *owner, TF_FaturamentoEntrada *faturamento)
    : TCF_FaturamentoDetalhe(owner, faturamento ? faturamento->DS_MainTable : nullptr), Faturamento(faturamento)
{
    // Kept in a member that can be replaced or left empty; Acao tests it before the call and skips
    // the registry check when there is none.
    ConsultaCNPJ = purchase::ConsultaCNPJSefaz;
    SpeedButton4->OnClick = [this](QObject *s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](QObject *s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](QObject *s) { SpeedButton6Click(s); };
    // The menu entries click the buttons instead of calling the handlers, so both ways run through
    // the same code.
    Adiciona2->OnClick = [this](QObject *) { SpeedButton4->Click(); };
    Modifica2->OnClick = [this](QObject *) { SpeedButton5->Click(); };
    Exclui2->OnClick = [this](QObject *) { SpeedButton6->Click(); };
    Parametros2->OnClick = [this](QObject *s) { Parametros2Click(s); };
    SpeedButton8->OnClick = [this](QObject *s) { SpeedButton8Click(s); };
    B_Encerrar->OnClick = [this](QObject *s) { B_EncerrarClick(s); };
    // The order's settlement statement as an e-mail to the rancher.
    B_Email->OnClick = [this](QObject *) {
        if (B_Email->isEnabled())
            TF_OrdemCompraDetalheRelAdiantamento::EnviaAcertoPorEmail(this, Ordem(), Empresa());
    };
    SpeedButton15->OnClick = [this](QObject *s) { SpeedButton15Click(s); };
    B_Bonus->OnClick = [this](QObject *) {
        // Reopened at each click, so the permission is read as it stands now for the connected
        // database user.
        Q_Funcionario->Close();
        Q_Funcionario->ParamByName("USUARIO").SetAsString(RetornaUsuarioBanco());
        Q_Funcionario->Open();
        // No employee row counts as no permission. The exception leaves before the bonus form is
        // created, so there is nothing to free.
        if (Q_Funcionario->IsEmpty() || Q_Funcionario->FieldByName("ALTERAR_PROGRAMA_BONUS").AsInteger() != 1)
            throw Error(tr("Funcionário sem permissão para esta Operação!"));
        F_Bonus = CreateForm<TF_Bonus>(this, Ordem());
        // Frees the bonus form on leaving the block, also when the modal loop throws. The pointer
        // is tested because it is a global that may have been cleared by then.
        struct Libera {
            ~Libera()
            {
                if (F_Bonus)
                    F_Bonus->Free();
            }
        } libera;
        orvik::ShowModal(F_Bonus);
    };
    edtCategoriaEntrada->OnExit = [this](QObject *s) { edtCategoriaEntradaExit(s); };
    spbCategoriaEntrada->OnClick = [this](QObject *s) { spbCategoriaEntradaClick(s); };
    // Tied to both events: closing the list updates the description field at once, and leaving the
    // field covers a code chosen with the keyboard.
    DBLKPgtoSEFAZ->OnCloseUp = [this](QObject *s) { DBLKPgtoSEFAZExit(s); };
    DBLKPgtoSEFAZ->OnExit = [this](QObject *s) { DBLKPgtoSEFAZExit(s); };
    cxDataEmissao->OnExit = [this](QObject *s) { cxDataEmissaoExit(s); };
    Q_Acerto->AfterOpen = [this](Query &q) { Q_AcertoAfterOpen(q); };
    Q_Acerto->AfterScroll = [this](Query &q) { Q_AcertoAfterScroll(q); };
    Q_Acerto->OnNewRecord = [this](Query &q) { Q_AcertoNewRecord(q); };
    Q_Acerto->BeforePost = [this](Query &q) { Q_AcertoBeforePost(q); };
    Q_Acerto->BeforeDelete = [this](Query &q) { Q_AcertoBeforeDelete(q); };
    DBGrid_Acerto->OnDrawColumnCell = [this](QObject *s, CellDraw &c) { DBGrid_AcertoDrawColumnCell(s, c); };
    DBGrid_NF->OnDrawColumnCell = [this](QObject *s, CellDraw &c) { DBGrid_NFDrawColumnCell(s, c); };
    DBGrid_Acerto->OnDblClick = [this](QObject *) { SpeedButton5->Click(); };
}

// Reads a field of the order the purchase list stands on. Without a list the result is an invalid
// QVariant, which converts to 0 or to empty text, so Ordem() and Empresa() are then 0.
QVariant TF_FaturamentoDetalhe::campoOrdem(const QString &nome) const
{
    return Faturamento ? Faturamento->Campo(nome) : QVariant();
}

double TF_FaturamentoDetalhe::Ordem() const { return campoOrdem(QString::fromUtf8("Número Ordem Compra")).toDouble(); }
double TF_FaturamentoDetalhe::Empresa() const { return campoOrdem(QString::fromUtf8("Empresa")).toDouble(); }

// The active test comes first so that a closed query is not asked whether it is empty. Code that
// reads a Q_Acerto field outside a row event relies on this test.
bool TF_FaturamentoDetalhe::temAcerto() const { return Q_Acerto->Active() && !Q_Acerto->IsEmpty(); }

void TF_FaturamentoDetalhe::FormCreate(QObject *Sender)
{
    TCF_FaturamentoDetalhe::FormCreate(Sender);
    // Closed before the parameters change and then opened for this order and its company. The
    // later checks in Acao, the closing check and the entry date read this row.
    Q_Parametros->Close();
    Q_Parametros->ParamByName("EMPRESA").SetAsFloat(Empresa());
    Q_Parametros->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Ordem());
    Q_Parametros->Open();
    // The editor is created once and reused for each settlement. Both the member and the global of
    // the same name point to it, and ExecutaAcaoAcerto dereferences the member without a test, so
    // it must exist before a button is used.
    F_ItemFaturamentoDetalhe = CreateForm<TF_ItemFaturamentoDetalhe>(this, DS_Acerto);
    ::F_ItemFaturamentoDetalhe = F_ItemFaturamentoDetalhe;
}

void TF_FaturamentoDetalhe::FormDestroy(QObject *Sender)
{
    TCF_FaturamentoDetalhe::FormDestroy(Sender);
    // The handlers go before the editor is freed: CopiaNotaTerceiros, reached from the before-post
    // event, reads the editor's fields, and an event arriving during teardown would find a form
    // half destroyed.
    Q_Acerto->AfterOpen = nullptr;
    Q_Acerto->AfterScroll = nullptr;
    Q_Acerto->OnNewRecord = nullptr;
    Q_Acerto->BeforePost = nullptr;
    Q_Acerto->BeforeDelete = nullptr;
    // Both pointers are cleared after the free, so neither the member nor the global is left
    // pointing at a deleted form.
    if (F_ItemFaturamentoDetalhe) {
        F_ItemFaturamentoDetalhe->Free();
        F_ItemFaturamentoDetalhe = nullptr;
        ::F_ItemFaturamentoDetalhe = nullptr;
    }
    // Cleared only when it points to this form, so closing one instance does not drop the pointer
    // to another.
    if (::F_FaturamentoDetalhe == this)
        ::F_FaturamentoDetalhe = nullptr;
}

// The order counts here: the settlements are opened first, because the category, the bonus button
// and the payment means depend on whether there is one. The payment means query is opened before
// the values taken from the category or the note are put into it.
void TF_FaturamentoDetalhe::FormShow(QObject *Sender)
{
    TCF_FaturamentoDetalhe::FormShow(Sender);
    // The notes' legend: caption and colour of each situation.
    const std::pair<QLabel *, const char *> legendas[] = {
        {lblNaoEmitidas, "D"}, {lblEmitidas, "A"}, {lblCanceladas, "C"}, {lblDenegadas, "R"}};
    for (const auto &[rotulo, situacao] : legendas) {
        const QVariantMap r = SelectRow(QStringLiteral("SELECT situacao, cor_label FROM "
                                                       "ORVIK_NFE.DESCRICAO_SITUACAO_TELAS(:SITUACAO)"),
                                        {{"SITUACAO", QString::fromLatin1(situacao)}});
        rotulo->setText(r.value("SITUACAO").toString());
        pinta(rotulo, corPorNome(r.value("COR_LABEL").toString()));
    }
    vMetodoPisCofins = RetornaConfiguracao(QStringLiteral("METODO_PIS_COFINS")).toString();
    // Takes the shortcut from the purchase list, so a shortcut changed there also works here.
    if (Faturamento)
        Atalhos2->setShortcut(Faturamento->Atalhos1->shortcut());
    // Read for the company selected in the list, or for the order's company when there is no list.
    // Without a parameter row the map is empty and the three values become 0, which
    // IncluiNotaEntrada treats as a company without NF-e.
    const QVariantMap ven = SelectRow(QStringLiteral("SELECT NVL(UTILIZA_NFE, 0) AS UTILIZA_NFE,\n"
                                                     "       NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) AS AMBIENTE,\n"
                                                     "       NVL(TIPO_EMISSOR, 0) AS TIPO_EMISSOR\n"
                                                     "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                      {{"EMPRESA", Faturamento ? Faturamento->EmpresaSelecionada() : Empresa()}});
    utiliza_nfe = ven.value("UTILIZA_NFE").toInt();
    tipo_ambiente = ven.value("AMBIENTE").toInt();
    tipo_emissor = ven.value("TIPO_EMISSOR").toInt();
    // The form can be shown more than once, so what the previous showing left in these members is
    // cleared before the settlements are opened.
    gerando_acerto = false;
    adiantamento = 0;
    adiantamento_compra = 0;
    // Opening fires Q_AcertoAfterOpen, which touches the payment means while Q_CodSEFAZ may still
    // be closed. That is why DBLKPgtoSEFAZExit and BuscaFormaPgtoSefazCategoria test whether that
    // query is active.
    AtivaQueryAcerto();
    Q_Parametros->Close();
    Q_Parametros->Open();
    Q_CodSEFAZ->Close();
    Q_CodSEFAZ->Open();
    // Put in edit state because the code and description are set on this row from the category or
    // the note. Nothing here posts it: IncluiNotaEntrada reads the code straight from the field.
    Q_CodSEFAZ->Edit();
    Q_PgtoSEFAZ->Close();
    Q_PgtoSEFAZ->Open();
    const QVariant categoria = temAcerto() ? Q_Acerto->FieldByName("SEQ_CATEGORIA_ENTRADA_ACERTO").Value() : QVariant();
    // Three steps: the category stored on the settlement, else the company's CATEGORIA_A_PRAZO,
    // else 0. Acao takes 0 as "no category" and asks for one, unless the settlement row carries
    // its own.
    edtCategoriaEntrada->SetValue(!categoria.isNull() ? categoria.toDouble()
                                  : Q_Parametros->IsEmpty()
                                      ? 0
                                      : Q_Parametros->FieldByName("CATEGORIA_A_PRAZO").AsFloat());
    // Setting the value in code does not leave the field, so the exit handler is called by hand to
    // fill the description and, without a settlement, the payment means.
    edtCategoriaEntradaExit(edtCategoriaEntrada);
    desconto_pf = 0;
    Q_Entidade->Close();
    Q_Entidade->ParamByName("ID_ENTIDADE").SetAsFloat(campoOrdem("ID_ENTIDADE_PROPRIETARIO").toDouble());
    Q_Entidade->ParamByName("CODIGO_TIPO_ENTIDADE").SetAsInteger(3);
    Q_Entidade->Open();
    HabilitaBotoes();
    // The server's date, so a wrong clock on the workstation does not date the note. The exit
    // handler is then called by hand to derive the entry date.
    const QDate hoje = RetornaDataHoraServidor().date();
    cxDataEmissao->SetDate(hoje);
    cxDataEmissaoExit(cxDataEmissao);
    AbreNotas();
    // Both the order and the company must take part in the programme. The company's parameter is
    // queried only when the order does, as && stops at the first false.
    const bool bonus = campoOrdem("PARTICIPA_PROGRAMA_BONUS").toInt() == 1 &&
                       SelectValue(QStringLiteral("SELECT NVL(PROGRAMA_BONUS, 0) FROM "
                                                  "ORVIK_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :EMPRESA"),
                                   {{"EMPRESA", Empresa()}})
                               .toInt() == 1;
    B_Bonus->setVisible(bonus);
    // The bonus can be opened only until the order has its first settlement; ExecutaAcaoAcerto's
    // caller sets this again after each action.
    B_Bonus->setEnabled(!temAcerto());
    AtualizaBotaoEncerrar();
    // An existing settlement shows the payment means of its own note. Q_AcertoAfterOpen has
    // disabled the list in that case, so the category's exit handler did not look up another one.
    // A missing note gives code "0" and an empty description.
    if (temAcerto()) {
        const QVariantMap nota = SelectRow(QStringLiteral("SELECT NVL(FORMA_PGTO_SEFAZ, '0') AS CODIGO,\n"
                                                          "       DESC_MEIO_PAGAMENTO_SEFAZ AS DESCRICAO\n"
                                                          "  FROM ORVIK_MAT.NOTA_ENTRADA\n"
                                                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                                           {{"NOTA", Q_Acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
        Q_CodSEFAZ->FieldByName("COD_SEFAZ").SetValue(nota.isEmpty() ? QVariant("0") : nota.value("CODIGO"));
        Q_CodSEFAZ->FieldByName("DESC_MEIO_PAGAMENTO_SEFAZ").SetValue(nota.value("DESCRICAO"));
    }
    DBLKPgtoSEFAZExit(DBLKPgtoSEFAZ);
}

// Reopens the settlements and returns to the row that was current, so a refresh does not move the
// user. On a first call no row is open and the stored id is null, so no search is made; after a
// deletion the id is looked for but no longer found.
void TF_FaturamentoDetalhe::AtivaQueryAcerto()
{
    const QVariant atual = temAcerto() ? Q_Acerto->FieldByName("ID_ACERTO").Value() : QVariant();
    Q_Acerto->Close();
    Q_Acerto->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Ordem());
    Q_Acerto->Open();
    if (!atual.isNull())
        Q_Acerto->Locate("ID_ACERTO", atual);
}

// Runs at each opening, as AtivaQueryAcerto closes and opens the query again. Besides the display
// formats it sets the controls that depend on whether the order has a settlement.
void TF_FaturamentoDetalhe::Q_AcertoAfterOpen(Query &q)
{
    for (const char *campo : {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_LIQUIDO_TELA",
                              "VALOR_FUNRURAL", "VALOR_FUNDEPEC", "VALOR_BONUS_FIDELIDADE", "VALOR_BONUS_QUALIDADE",
                              "Valor Total", "VALOR_INCENTIVO", "CUSTO_LIQUIDO", "CUSTO_TOTAL", "VALOR_FUNDEINFRA",
                              "VALOR_FUNDESA", "TOTAL_PRECO_OC"})
        q.FieldByName(QString::fromUtf8(campo)).DisplayFormat = QString::fromUtf8(kFormatoReais);
    for (const char *campo : {"ALIQUOTA_FUNRURAL", "ALIQUOTA_FUNDEINFRA"})
        q.FieldByName(campo).DisplayFormat = QStringLiteral("##,###,##0.00 %");
    q.FieldByName("ALIQUOTA_FUNDEPEC").DisplayFormat = QStringLiteral("##,###,##0.0000");
    for (const char *campo : {"VALOR_DESPESAS", "VALOR_IRRF", "VALOR_CSLL", "BONUS_FIDELIDADE", "BONUS_QUALIDADE"})
        q.FieldByName(campo).DisplayFormat = QStringLiteral("##,###,##0.00");
    // The bound controls (the editor's totals) read the row as it opened,
    // before these formats: they read it again with them.
    DS_Acerto->notifyDataChanged(nullptr);
    // The box shows what the row says; without a settlement it is unticked. Q_AcertoNewRecord
    // copies it back into a new row, so it decides the kind of the next settlement.
    CheckBox_Terceiros->SetChecked(!q.IsEmpty() && q.FieldByName("ACERTO_PESSOA_JURIDICA").AsInteger() == 1);
    // The payment means can be chosen freely only while there is no settlement. The disabled list
    // also stops edtCategoriaEntradaExit from replacing the means with the category's.
    const bool livre = q.IsEmpty();
    DBLKPgtoSEFAZ->setEnabled(livre);
    dbeDescricaoMeioPagamento->setEnabled(livre);
    DBLKPgtoSEFAZExit(DBLKPgtoSEFAZ);
}

// Brings the category, the notes and the close button in line with the row moved to. An empty
// result leaves them alone, as there is no row to read.
void TF_FaturamentoDetalhe::Q_AcertoAfterScroll(Query &q)
{
    if (q.IsEmpty())
        return;
    // The category shown changes only if the row has a category description. The settlement's own
    // category comes first and SEQUENCIAL_CATEGORIA_ENTRADA is the fallback when that is null.
    if (!q.FieldByName("DESCRICAO_CATEGORIA").AsString().trimmed().isEmpty()) {
        const QVariant c = q.FieldByName("SEQ_CATEGORIA_ENTRADA_ACERTO").Value();
        edtCategoriaEntrada->SetValue(c.isNull() ? q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat()
                                                 : c.toDouble());
        edtCategoriaEntradaExit(edtCategoriaEntrada);
    }
    AbreNotas();
    AtualizaBotaoEncerrar();
}

void TF_FaturamentoDetalhe::AbreNotas()
{
    Q_ExibeNF->Close();
    // Without a settlement the parameter becomes 0 instead of keeping the last id, so the notes of
    // a row that is gone do not stay on screen.
    Q_ExibeNF->ParamByName("ID_ACERTO").SetAsFloat(temAcerto() ? Q_Acerto->FieldByName("ID_ACERTO").AsFloat() : 0);
    Q_ExibeNF->Open();
    Q_ExibeNF->FieldByName("VALOR_TOTAL").DisplayFormat = QStringLiteral("##,###,##0.00");
    // Only a company with another country code takes its note number mask from the parameters. An
    // empty or missing mask leaves the field's own format.
    if (RetornaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() != 5860) {
        const QString mascara = SelectValue(QStringLiteral("SELECT MASCARA_NUMERO_DOCUMENTO FROM "
                                                           "ORVIK_MAT.NOTA_ENTRADA_PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                            {{"EMPRESA", Empresa()}})
                                    .toString();
        if (!mascara.isEmpty()) {
            Field &nota = Q_ExibeNF->FieldByName("NOTA");
            nota.DisplayFormat = mascara;
            nota.EditMask = mascara;
        }
    }
}

// Adding stays possible with no settlement; changing, deleting and the third button need a row to
// work on. Called on show, after each action and from the cleanup in ExecutaAcaoAcerto.
void TF_FaturamentoDetalhe::HabilitaBotoes()
{
    const bool tem = temAcerto();
    for (SpeedButton *b : {SpeedButton5, SpeedButton6, SpeedButton8})
        b->setEnabled(tem);
    Modifica2->setEnabled(tem);
    Exclui2->setEnabled(tem);
    SpeedButton4->setEnabled(true);
}

void TF_FaturamentoDetalhe::AtualizaBotaoEncerrar()
{
    // The button does the opposite of the row's state: it offers to release a closed settlement
    // and to close an open one. Without a settlement it reads as closing.
    const bool encerrado = temAcerto() && Q_Acerto->FieldByName("ENCERRADO").AsInteger() == 1;
    B_Encerrar->setText(encerrado ? tr("&Liberar") : tr("&Encerrar"));
    B_Encerrar->setToolTip(encerrado ? tr("Libera Acerto") : tr("Encerra Acerto"));
}

// Credits minus debits of the settlement's occurrences, where a credit that generates a complement
// note counts as 0. With a credit of 100, a flagged credit of 40 and a debit of 30 the result is
// 100 + 0 - 30 = 70. A flagged debit is still subtracted. A settlement without occurrences gives
// 0.
double TF_FaturamentoDetalhe::ValorOcorrencia(double idAcerto)
{
    return SelectValue(QStringLiteral("SELECT NVL(SUM(CASE WHEN G.TIPO = 'C' THEN G.VALOR\n"
                                      "                     WHEN G.TIPO = 'D' THEN -G.VALOR END), 0) FROM (\n"
                                      "  SELECT O.TIPO, NVL(O.GERA_NOTA_COMPLEMENTO, 0) AS GERA,\n"
                                      "         CASE WHEN O.TIPO = 'C' AND NVL(O.GERA_NOTA_COMPLEMENTO, 0) = 1 THEN 0\n"
                                      "              ELSE NVL(SUM(OA.VALOR), 0) END AS VALOR\n"
                                      "    FROM ORVIK_PEC.OCORRENCIA_ACERTO OA\n"
                                      "    JOIN ORVIK_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA\n"
                                      "   WHERE OA.ID_ACERTO = :ID_ACERTO\n"
                                      "   GROUP BY O.TIPO, NVL(O.GERA_NOTA_COMPLEMENTO, 0)) G"),
                       {{"ID_ACERTO", idAcerto}})
        .toDouble();
}

// Fills the description from the categories with VISIBILIDADE 'F'; another or unknown code shows
// an empty text and is not refused here. The refusal comes later, from ValidaCategoria in Acao.
// Also called by hand wherever code sets the category.
void TF_FaturamentoDetalhe::edtCategoriaEntradaExit(QObject *)
{
    QString descricao;
    try {
        descricao = SelectValue(QStringLiteral("SELECT DESCRICAO FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                               " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND VISIBILIDADE = 'F'"),
                                {{"CATEGORIA", edtCategoriaEntrada->Value()}})
                        .toString();
    } catch (const std::exception &) {
        // A lookup error leaves the description empty.
    }
    lblCategoriaEntrada->setText(descricao);
    // The category proposes the payment means only while the list is enabled, which is while the
    // order has no settlement. An existing settlement keeps what its note says.
    if (!edtCategoriaEntrada->text().trimmed().isEmpty() && DBLKPgtoSEFAZ->isEnabled())
        BuscaFormaPgtoSefazCategoria(edtCategoriaEntrada->Value());
}

void TF_FaturamentoDetalhe::BuscaFormaPgtoSefazCategoria(double categoria)
{
    const QVariantMap r = SelectRow(QStringLiteral("SELECT FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ\n"
                                                   "  FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                                   " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                                    {{"CATEGORIA", categoria}});
    // The category can be set by a row event before FormShow has opened this query; there is then
    // no row to write to.
    if (!Q_CodSEFAZ->Active())
        return;
    // Setting a field needs edit state. A row already being edited is left as it is, so nothing
    // typed in it is lost.
    if (Q_CodSEFAZ->State() == DataSetState::Browse)
        Q_CodSEFAZ->Edit();
    // An unknown category falls back to code 99 with an empty description. 99 is the code for
    // which DBLKPgtoSEFAZExit lets the user type the description.
    Q_CodSEFAZ->FieldByName("COD_SEFAZ").SetValue(r.isEmpty() ? QVariant("99") : r.value("FORMA_PGTO_SEFAZ"));
    Q_CodSEFAZ->FieldByName("DESC_MEIO_PAGAMENTO_SEFAZ").SetValue(r.isEmpty() ? QVariant()
                                                                              : r.value("DESC_MEIO_PAGAMENTO_SEFAZ"));
}

void TF_FaturamentoDetalhe::spbCategoriaEntradaClick(QObject *)
{
    edtCategoriaEntrada->setFocus();
    // Without the shared search dialog the button just leaves the focus on the field, where the
    // code can still be typed.
    if (!F_PesquisaGlobal5)
        return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_ENTRADA AS \"Código\", DESCRICAO AS \"Descrição\"\n"
                       "  FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA\n"
                       " WHERE VISIBILIDADE = 'F' AND NVL(IMPRIME_NOTA_DEVOLUCAO, 0) = 1"),
        1, 2, 1, pgWordSearch, "");
    // A null result means nothing was chosen, and the category stays as it was.
    if (codigo.isNull())
        return;
    edtCategoriaEntrada->SetValue(codigo.toDouble());
    edtCategoriaEntradaExit(edtCategoriaEntrada);
}

void TF_FaturamentoDetalhe::DBLKPgtoSEFAZExit(QObject *)
{
    const QString codigo = Q_CodSEFAZ->Active() ? Q_CodSEFAZ->FieldByName("COD_SEFAZ").AsString() : QString();
    // The free description is open for code 99 alone. With the query closed the code is empty and
    // the field is treated as closed.
    HabilitaCampo(dbeDescricaoMeioPagamento, codigo == QLatin1String("99") ? 1 : 0);
}

// The entry date follows the issue date and is a day earlier when the company has
// DATA_ENTRADA_INFERIOR_SAIDA set: a note issued on the 10th is then entered on the 9th. Without a
// parameter row both dates are equal. Q_AcertoNewRecord and IncluiNotaEntrada take both dates from
// these controls.
void TF_FaturamentoDetalhe::cxDataEmissaoExit(QObject *)
{
    const QDate emissao = cxDataEmissao->Date();
    const bool inferior = !Q_Parametros->IsEmpty() &&
                          Q_Parametros->FieldByName("DATA_ENTRADA_INFERIOR_SAIDA").AsInteger() == 1;
    cxDataEntrada->SetDate(inferior ? emissao.addDays(-1) : emissao);
}

bool TF_FaturamentoDetalhe::ValidaCategoria()
{
    return TRegrasAcerto::ValidaCategoriaEntrada(edtCategoriaEntrada->Value());
}

// The letter names the action all the way down: 'N' adds, 'A' changes and 'E' deletes.
void TF_FaturamentoDetalhe::SpeedButton4Click(QObject *) { Acao('N'); }
void TF_FaturamentoDetalhe::SpeedButton5Click(QObject *) { Acao('A'); }
void TF_FaturamentoDetalhe::SpeedButton6Click(QObject *) { Acao('E'); }

// Runs the checks common to the three buttons, then hands over to ExecutaAcaoAcerto. A refused
// check either shows a message and returns or throws, and in both cases the requested action is
// not started.
void TF_FaturamentoDetalhe::Acao(char acao)
{
    // A settlement closed or released by another user is shown as it is now.
    if (temAcerto()) {
        // Asks the database directly, since the open query still holds the row as it was loaded.
        // The list is reopened only when the two differ.
        const QVariant encerrado = SelectValue(QStringLiteral("SELECT NVL(ENCERRADO, 0) FROM ORVIK_PEC.ACERTO "
                                                              "WHERE ID_ACERTO = :ID_ACERTO"),
                                               {{"ID_ACERTO", Q_Acerto->FieldByName("ID_ACERTO").Value()}});
        if (encerrado.toInt() != Q_Acerto->FieldByName("ENCERRADO").AsInteger())
            AtivaQueryAcerto();
    }
    const double categoriaLinha = temAcerto() ? Q_Acerto->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat() : 0;
    // Stops only when neither the field nor the current row has a category; 0 stands for none in
    // both.
    if (edtCategoriaEntrada->Value() == 0 && categoriaLinha == 0) {
        MessageBox(tr("Atenção! Informe a Categoria de Entrada!"), tr("Atenção"), MB_OK | MB_ICONWARNING);
        edtCategoriaEntrada->setFocus();
        return;
    }
    if (!ValidaCategoria()) {
        // The focus moves only to a field that can take it, as the category may be disabled.
        if (edtCategoriaEntrada->isEnabled())
            edtCategoriaEntrada->setFocus();
        return;
    }
    if (!TRegrasAcerto::ValidaCodFormaPgtoSefaz(Q_CodSEFAZ->FieldByName("COD_SEFAZ").AsString(),
                                                dbeDescricaoMeioPagamento->text())) {
        if (dbeDescricaoMeioPagamento->isEnabled())
            dbeDescricaoMeioPagamento->setFocus();
        return;
    }
    // Skipped when the note comes from a third party. Otherwise it covers the three actions,
    // deletion included.
    if (!CheckBox_Terceiros->Checked()) {
        // Looks for one producer note of the order whose ICMS base or value differs from the sum
        // of its items. A note of 120 with items of 60 and 50 is found, because the sum is 110.
        // NVL makes nulls and a note without items count as 0, so a note of 0 without items
        // passes.
        const QVariant divergente = SelectValue(
            QStringLiteral("SELECT /*PRG# 3321*/ 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                           " WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM\n"
                           "   AND (NVL(N.BASE_CALCULO_ICMS, 0) <> NVL((SELECT SUM(I.BASE_CALCULO_ICMS)\n"
                           "          FROM ORVIK_PEC.ITEM_NOTA_FISCAL_PRODUTOR I\n"
                           "         WHERE I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR), 0)\n"
                           "     OR NVL(N.VALOR_ICMS, 0) <> NVL((SELECT SUM(I.VALOR_ICMS)\n"
                           "          FROM ORVIK_PEC.ITEM_NOTA_FISCAL_PRODUTOR I\n"
                           "         WHERE I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR), 0))"),
            {{"ORDEM", Ordem()}});
        if (!divergente.isNull())
            throw Error(tr("Atenção! Essa Ordem de Compra possui Notas do Produtor com divergência de valor na Base e "
                           "Valor de ICMS! A soma dos valores dos itens não conferem com a nota! Por favor, verifique!"));
    }
    if (acao == 'N') {
        // The property's CNPJ and state come before those of the entity. The property and its
        // address are left joins, so an order without them still finds the rancher's own data.
        const QVariantMap r = SelectRow(
            QStringLiteral("SELECT /*PRG# 3321*/ NVL(PR.CNPJ_PROPRIEDADE, E.CPF_CNPJ) AS CPF_CNPJ,\n"
                           "       NVL(CI.UF, E.UF) AS UF, E.TIPO_ENTIDADE\n"
                           "  FROM ORVIK_VEN.ENTIDADE E\n"
                           "  JOIN ORVIK_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = E.ID_ENTIDADE\n"
                           "  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE\n"
                           "  LEFT JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP\n"
                           "  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
                           " WHERE E.ID_ENTIDADE = :PECUARISTA"),
            {{"PROPRIEDADE", campoOrdem("ID_PROPRIEDADE_RURAL")}, {"PECUARISTA", campoOrdem("ID_PECUARISTA")}});
        // Only legal entities are looked up, and only for a new settlement. Status 1 and -1 both
        // stop here, the second because the lookup itself failed; other values go on.
        if (r.value("TIPO_ENTIDADE").toString() == QLatin1String("J") && ConsultaCNPJ) {
            const int status = ConsultaCNPJ(r.value("CPF_CNPJ").toString(), r.value("UF").toString(), Empresa());
            if (status == 1) {
                MessageDlg(tr("ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente."),
                           MsgDlgType::mtWarning, mbOK);
                return;
            }
            if (status == -1) {
                MessageDlg(tr("ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão "
                              "ocorreu. Por favor, tente novamente mais tarde."),
                           MsgDlgType::mtWarning, mbOK);
                return;
            }
        }
    }
    // The user may have ticked or unticked the box since the row was loaded. GeraNotaEntrada reads
    // the box and not the row, so it is set back to the row's value before the change starts.
    if (acao == 'A')
        CheckBox_Terceiros->SetChecked(temAcerto() && Q_Acerto->FieldByName("ACERTO_PESSOA_JURIDICA").AsInteger() == 1);
    if (acao == 'E' && temAcerto()) {
        // Asked twice, before and after the editor, and reads the database each time, so lots
        // removed in the editor are seen.
        auto temLotes = [this] {
            return !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE WHERE ID_ACERTO = :ID_ACERTO"),
                                {{"ID_ACERTO", Q_Acerto->FieldByName("ID_ACERTO").Value()}})
                        .isNull();
        };
        if (temLotes()) {
            MessageBox(tr("Atenção!\rAntes de Excluir este Acerto é necessário excluir os Lotes Abatidos relacionados "
                          "a este Acerto."),
                       tr("Atenção"), MB_OK | MB_ICONWARNING);
            // Opens the settlement for change so the user can take the lots out. If lots remain
            // the deletion is dropped; if none remain it goes on below without a second click.
            ExecutaAcaoAcerto('A');
            if (temLotes())
                return;
        }
    }
    if (campoOrdem("COMPRA_TRANSFERENCIA").toInt() == 1) {
        // The default button is the second one, so pressing Enter by reflex does not confirm. Any
        // answer other than yes stops the action.
        if (MessageBox(tr("Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?"),
                       tr("Atenção"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
        // A transfer needs its own species and commitment in the parameters, and 0 counts as not
        // set. They are checked before the editor opens, so the user does not type a settlement
        // that lacks them.
        const double especie = Q_Parametros->FieldByName("ESPECIE_TRANSFERENCIA").AsFloat();
        if (especie == 0)
            throw Error(tr("ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra de Gado, na aba "
                           "geral "));
        if (!TRegrasAcerto::ValidaEmpenhoTransferencia(especie))
            return;
        if (Q_Parametros->FieldByName("EMPENHO_TRANSFERENCIA").AsFloat() == 0)
            throw Error(tr("ATENÇÃO: Informar o Empenho Transferência no cadastro de Parâmetro Compra de Gado, na aba "
                           "geral "));
    }
    ExecutaAcaoAcerto(acao);
    // Adding the first settlement or deleting the last one changes whether the bonus can still be
    // opened.
    B_Bonus->setEnabled(!temAcerto());
    HabilitaBotoes();
}

// Carries out one action on the current settlement. Acao calls it after its checks and also calls
// it with 'A' in the middle of a deletion, to let the user remove the lots.
void TF_FaturamentoDetalhe::ExecutaAcaoAcerto(char acao)
{
    // The destructor refreshes buttons and notes however the function ends: by break, by return or
    // by an exception from the editor. It catches its own errors, because an exception leaving a
    // destructor while another is under way would end the program.
    struct Sempre {
        TF_FaturamentoDetalhe *h;
        ~Sempre()
        {
            try {
                h->HabilitaBotoes();
                h->AbreNotas();
            } catch (...) {
            }
        }
    } sempre{this};
    // Read again at each action, so a supplier registered since the form was shown is found
    // without reopening it.
    Q_Entidade->Close();
    Q_Entidade->ParamByName("ID_ENTIDADE").SetAsFloat(campoOrdem("ID_ENTIDADE_PROPRIETARIO").toDouble());
    Q_Entidade->ParamByName("CODIGO_TIPO_ENTIDADE").SetAsInteger(3);
    Q_Entidade->Open();
    switch (acao) {
    case 'N':
        if (Q_Entidade->IsEmpty()) {
            MessageDlg(tr("É necessário cadastrar o Pecuarista como Fornecedor! "), MsgDlgType::mtInformation, mbOK);
            return;
        }
        // Set before the editor opens, because the before-post handler and GeraNotaEntrada, which
        // run while it is open, choose their path by it.
        situacao_acerto = QStringLiteral("N");
        {
            // The inner block limits the callback to this one editing: leaving it removes the
            // scope object. The note is generated when the commit reports operation 0; other
            // operations write nothing here.
            TF_DetailGrid5::OnCommitScope nota(*F_ItemFaturamentoDetalhe, [this](int operacao) {
                if (operacao == 0)
                    GeraNotaEntrada(*Q_Acerto);
            });
            F_ItemFaturamentoDetalhe->NovoRegistro(*Q_Acerto);
        }
        break;
    case 'A':
        situacao_acerto = QStringLiteral("A");
        // A first value for the steps that run before the note is generated. AtualizaNotaEntrada
        // reads the number again from the settlement before it writes to the note.
        if (nota_entrada == 0)
            nota_entrada = Q_Acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
        {
            TF_DetailGrid5::OnCommitScope nota(*F_ItemFaturamentoDetalhe, [this](int operacao) {
                if (operacao == 0)
                    GeraNotaEntrada(*Q_Acerto);
            });
            F_ItemFaturamentoDetalhe->AlteraRegistro(*Q_Acerto);
        }
        break;
    case 'E':
        // Both note numbers are taken before the deletion, since the row they come from is gone
        // once the query is reopened.
        nota_entrada = Q_Acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
        nota_entrada_complemento = Q_Acerto->FieldByName("SEQUENCIAL_NOTA_COMPLEMENTO").AsFloat();
        // The list is reloaded only when the deletion reports success. Clearing gerando_acerto
        // keeps a pricing made for the deleted settlement from being used for the next one.
        if (TRegrasAcerto::ExcluiAcertoSelecionado(Q_Acerto->FieldByName("ID_ACERTO").AsFloat())) {
            gerando_acerto = false;
            AtivaQueryAcerto();
        }
        break;
    }
}

// Prepares a new settlement from the order and from the controls of this form, before the editor
// shows it.
void TF_FaturamentoDetalhe::Q_AcertoNewRecord(Query &q)
{
    // The id is drawn from the sequence now and not at the post, so it is already known while the
    // settlement is being edited.
    q.FieldByName("ID_ACERTO").SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_ACERTO")));
    q.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Ordem());
    q.FieldByName("DATA").SetValue(cxDataEmissao->Date());
    q.FieldByName("DATA_ENTRADA").SetValue(cxDataEntrada->Date());
    q.FieldByName("USUARIO").SetAsString(RetornaUsuarioBanco());
    q.FieldByName("SITUACAO_ACERTO").SetAsString(QStringLiteral("C"));
    // Starts the amounts at 0 instead of null, so a settlement saved without them holds numbers.
    for (const char *campo : {"VALOR_BRUTO", "ICMS_ORIGEM", "ALIQUOTA_FUNRURAL", "ALIQUOTA_FUNDEPEC",
                              "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_DESPESAS", "ADIANTAMENTO_COMPRA",
                              "SUBTOTALIZA", "VALOR_INCENTIVO"})
        q.FieldByName(campo).SetAsFloat(0);
    // The default is taken only when the list's material parameters are open and have a row;
    // otherwise the field stays null and Q_AcertoBeforePost completes it.
    if (Faturamento && Faturamento->Q_ParametrosMateriais->Active() && !Faturamento->Q_ParametrosMateriais->IsEmpty())
        q.FieldByName("DEVOLUCAO_FINANCEIRA")
            .SetValue(Faturamento->Q_ParametrosMateriais->FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").Value());
    q.FieldByName("ACERTO_PESSOA_JURIDICA").SetAsInteger(CheckBox_Terceiros->Checked() ? 1 : 0);
    // The category typed on this form is stored on the settlement, from where FormShow and
    // Q_AcertoAfterScroll read it back.
    q.FieldByName("SEQ_CATEGORIA_ENTRADA_ACERTO").SetAsFloat(edtCategoriaEntrada->Value());
}

// Completes the settlement and has it checked just before it is written. The amounts are copied to
// a plain structure first, so the checks do not depend on the query.
void TF_FaturamentoDetalhe::Q_AcertoBeforePost(Query &q)
{
    // The supplier is looked up from the entity on a new row only; a change keeps the one stored.
    // With several suppliers for the entity, the ordering makes the lowest code come first. No
    // supplier gives code 0.
    if (q.State() == DataSetState::Insert) {
        const QVariant fornecedor = SelectValue(
            QStringLiteral("SELECT F.CODIGO_FORNECEDOR FROM ORVIK_MAT.FORNECEDOR F\n"
                           "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
                           " WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE ORDER BY F.CODIGO_FORNECEDOR"),
            {{"CODIGO_ENTIDADE", q.FieldByName("CODIGO_ENTIDADE").Value()}});
        q.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(fornecedor.toDouble());
    }
    TRegrasAcerto::Lancamento l;
    l.idAcerto = q.FieldByName("ID_ACERTO").AsFloat();
    l.ordem = Ordem();
    l.empresa = Empresa();
    l.pessoaJuridica = q.FieldByName("ACERTO_PESSOA_JURIDICA").AsInteger();
    l.dataEmissao = cxDataEmissao->Date();
    l.bruto = q.FieldByName("VALOR_BRUTO").AsFloat();
    l.liquido = q.FieldByName("VALOR_LIQUIDO").AsFloat();
    l.adiantamento = q.FieldByName("VALOR_ADIANTAMENTO").AsFloat();
    l.despesas = q.FieldByName("VALOR_DESPESAS").AsFloat();
    // The row is completed before the date and advance checks, so a refused
    // post keeps what was typed and completed.
    TRegrasAcerto::VerificaAntesGravar(l, [&] {
        // For a legal entity the settlement records the note the rancher issued, as
        // GeraNotaEntrada writes none in that case.
        if (l.pessoaJuridica == 1)
            CopiaNotaTerceiros(q);
        const bool somaDevolucao = !Q_Parametros->IsEmpty() &&
                                   Q_Parametros->FieldByName("SOMA_DEVOLUCAO_NOTA_ENTRADA").AsInteger() != 0;
        Field &devolucao = q.FieldByName("DEVOLUCAO_FINANCEIRA");
        // A legal entity, or a company that adds the return to the note, keeps the choice typed
        // and gets the default only when it is null. In the remaining cases the field is forced to
        // "SD", whatever it held before.
        if (l.pessoaJuridica != 0 || somaDevolucao) {
            if (devolucao.IsNull() && Faturamento && !Faturamento->Q_ParametrosMateriais->IsEmpty())
                devolucao.SetValue(
                    Faturamento->Q_ParametrosMateriais->FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").Value());
        } else {
            devolucao.SetAsString(QStringLiteral("SD"));
        }
        if (situacao_acerto == QLatin1String("A") && nota_entrada == 0)
            nota_entrada = q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    });
}

void TF_FaturamentoDetalhe::CopiaNotaTerceiros(Query &q)
{
    // The note the rancher issued, as typed in the editor: each field only
    // when it is not blank, the complement's number, species and series only
    // when "Complemento" is ticked.
    TF_ItemFaturamentoDetalhe *e = F_ItemFaturamentoDetalhe;
    if (!e)
        return;
    // A blank text leaves the field as it is and does not clear it, so emptying a control in the
    // editor does not erase a value already on the row.
    const auto copia = [&q](const char *campo, const QString &texto) {
        if (!texto.trimmed().isEmpty())
            q.FieldByName(campo).SetAsString(texto);
    };
    copia("NOTA_ENTRADA", e->edtNumeroNota->text());
    copia("ESPECIE_NOTA_ENTRADA", e->edtEspecieNota->text());
    copia("SERIE_NOTA_ENTRADA", e->edtSerieNota->text());
    // The text is tested and not the number: a typed 0 is stored, while an empty control, which
    // would also read as a number, is passed over.
    if (!e->edtValorNota->text().trimmed().isEmpty())
        q.FieldByName("VALOR_TOTAL_NOTA_ENTRADA").SetAsFloat(e->edtValorNota->Value());
    if (!e->edtValorComplemento->text().trimmed().isEmpty())
        q.FieldByName("VALOR_TOTAL_NOTA_COMPLEMENTO").SetAsFloat(e->edtValorComplemento->Value());
    if (e->CheckBox2->Checked()) {
        copia("NOTA_ENTRADA_COMPLEMENTO", e->edtNumeroComplemento->text());
        copia("ESPECIE_NOTA_COMPLEMENTO", e->edtEspecieComplemento->text());
        copia("SERIE_NOTA_COMPLEMENTO", e->edtSerieComplemento->text());
    }
}

void TF_FaturamentoDetalhe::Q_AcertoBeforeDelete(Query &q)
{
    // When the check on the settlement's titles answers true, the deletion is aborted before it
    // reaches the database.
    if (TRegrasAcerto::TituloBaixadoAcerto(1, q.FieldByName("ID_ACERTO").AsFloat()))
        Abort();
}

void TF_FaturamentoDetalhe::DBGrid_AcertoDrawColumnCell(QObject *, CellDraw &cell)
{
    if (!cell.DataSet || cell.DataSet->IsEmpty())
        return;
    // White is used for the selected row only while the grid has the focus. Without it the row
    // falls through and shows its situation colour like the others.
    if (cell.Selected && DBGrid_Acerto->hasFocus()) {
        cell.TextColor = Qt::white;
        return;
    }
    const int encerrado = cell.Value("ENCERRADO").toInt();
    const int cancelado = cell.Value("CANCELADO").toInt();
    // Closed rows take the colour of one of two legends: cancelled ones the second, and those
    // neither cancelled nor with a return the first. Open rows, and closed ones with a return that
    // are not cancelled, keep the grid's own colour.
    if (encerrado == 1 && cancelado == 0 && cell.Value("DEVOLUCAO").toInt() == 0)
        cell.TextColor = Label_Encerrados->palette().color(QPalette::WindowText);
    else if (encerrado == 1 && cancelado == 1)
        cell.TextColor = Label_Cancelados->palette().color(QPalette::WindowText);
}

void TF_FaturamentoDetalhe::DBGrid_NFDrawColumnCell(QObject *, CellDraw &cell)
{
    if (!cell.DataSet || cell.DataSet->IsEmpty())
        return;
    if (cell.Selected && DBGrid_NF->hasFocus()) {
        cell.TextColor = Qt::white;
        return;
    }
    const QString situacao = cell.Value("SITUACAO").toString();
    // Any situation other than A, C or R, null included, is shown as not issued. The colour comes
    // from the legend labels, which FormShow painted, so rows and legend agree.
    QLabel *l = situacao == QLatin1String("A")   ? lblEmitidas
                : situacao == QLatin1String("C") ? lblCanceladas
                : situacao == QLatin1String("R") ? lblDenegadas
                                                 : lblNaoEmitidas;
    cell.TextColor = l->palette().color(QPalette::WindowText);
}

// Answers whether the form may close. Each early return of true is a reason not to worry: no
// advance on the order, no settlement with a gross value, an advance already deducted on one of
// the order's settlement notes, or a company that does not demand the deduction. Only past all
// four is the user asked.
bool TF_FaturamentoDetalhe::VerificaAdiantamentoAcertos()
{
    const QVariantMap o{{"ORDEM", Ordem()}};
    if (SelectValue(QStringLiteral("SELECT NVL(SUM(VALOR), 0) FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO\n"
                                   " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
                    o)
            .toDouble() <= 0)
        return true;
    if (!temAcerto() || Q_Acerto->FieldByName("VALOR_BRUTO").AsFloat() <= 0)
        return true;
    if (SelectValue(QStringLiteral("SELECT NVL(SUM(AN.VALOR), 0) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA AN\n"
                                   "  JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL AF ON AF.SEQUENCIAL_NOTA_ENTRADA = "
                                   "AN.SEQUENCIAL_NOTA_ENTRADA\n"
                                   "  JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AF.ID_ACERTO\n"
                                   " WHERE A.ID_ORDEM_COMPRA_GADO = :ORDEM"),
                    o)
            .toDouble() > 0)
        return true;
    if (Q_Parametros->IsEmpty() || Q_Parametros->FieldByName("OBRIGATORIO_DESC_ADIANTAMENTO").AsInteger() != 1)
        return true;
    // Yes deletes the order's settlements, any other answer leaves them. Both end in false, so the
    // form stays open: after a deletion to start again, otherwise to add the missing deduction.
    if (MessageBox(tr("ATENÇÃO: Esta Ordem de Compra possui Adiantamento e o(s) Acerto(s) não possui(em). Deseja "
                      "Cancelar?"),
                   tr("Atenção"), MB_YESNO | MB_ICONWARNING) == IDYES)
        TRegrasAcerto::ExcluiAcerto(Ordem());
    // Reloaded after either answer, so deleted settlements leave the grid.
    AtivaQueryAcerto();
    return false;
}

double TF_FaturamentoDetalhe::TotalNotasPessoaJuridica(double idAcerto)
{
    // Notes whose NF-e is cancelled or denied do not count.
    const double total =
        SelectValue(QStringLiteral("SELECT /*PRG# 3321*/ SUM(AF.VALOR) FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF\n"
                                   "  JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AF.SEQUENCIAL_NOTA_ENTRADA\n"
                                   "  JOIN ORVIK_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                                   " WHERE AF.ID_ACERTO = :ID_ACERTO AND F.SITUACAO NOT IN ('C', 'G')"),
                    {{"ID_ACERTO", idAcerto}})
            .toDouble();
    // No counted note makes the sum null, which reads as 0, and a negative sum is also returned as
    // 0.
    return total > 0 ? total : 0;
}

double TF_FaturamentoDetalhe::ValorDevolucaoAcerto(double idAcerto)
{
    return SelectValue(QStringLiteral("SELECT PKG_ACERTO.VALOR_DEVOLUCAO_ACERTO(:ID_ACERTO)"), {{"ID_ACERTO", idAcerto}})
        .toDouble();
}

// Sums the debits that generate a complement note. AtualizaNotaEntrada takes this amount off the
// note's total, and GravaItens passes the same amount to the item pricing, so total and items are
// reduced alike.
double TF_FaturamentoDetalhe::ValorOcorrenciaNFComplementoDebito(double idAcerto)
{
    return SelectValue(QStringLiteral("SELECT /*PRG# 3321*/ NVL(SUM(OA.VALOR), 0) FROM ORVIK_PEC.OCORRENCIA_ACERTO OA\n"
                                      "  JOIN ORVIK_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA\n"
                                      " WHERE OA.ID_ACERTO = :ID_ACERTO AND O.TIPO = 'D'\n"
                                      "   AND NVL(O.GERA_NOTA_COMPLEMENTO, 0) = 1"),
                       {{"ID_ACERTO", idAcerto}})
        .toDouble();
}

// True when a slaughter lot of the current settlement is in a daily statement of its slaughter
// date that has a closing date and a situation other than 'A'. The lot itself must be listed in
// that statement, not just share the date. A null situation is read as a blank and so counts as
// closed. Without a settlement the answer is false.
bool TF_FaturamentoDetalhe::DataAbateFechada()
{
    if (!temAcerto())
        return false;
    return !SelectValue(QStringLiteral("SELECT /*PRG# 3321*/ 1 FROM ORVIK_PEC.ACERTO_LOTE AL\n"
                                       "  JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE\n"
                                       "  JOIN ORVIK_PCP.SIGSIF_APURACAO_ABATE S ON S.DATA = L.DATA_ABATE\n"
                                       "  JOIN ORVIK_PCP.SIGSIF_APURACAO_ABATE_LOTE SL\n"
                                       "    ON SL.ID_SIGSIF_APURACAO_ABATE = S.ID_SIGSIF_APURACAO_ABATE\n"
                                       "   AND SL.ID_LOTE_ABATE = L.ID_LOTE_ABATE\n"
                                       " WHERE AL.ID_ACERTO = :ID_ACERTO AND S.FECHAMENTO_DATA IS NOT NULL\n"
                                       "   AND NVL(S.SITUACAO, ' ') <> 'A'"),
                        {{"ID_ACERTO", Q_Acerto->FieldByName("ID_ACERTO").Value()}})
                .isNull();
}

// Uses the category in the field, not the one on the settlement row. An unknown category gives 0,
// and IncluiNotaEntrada then does not take a number from the shared counter for it.
int TF_FaturamentoDetalhe::CategoriaContabiliza()
{
    return SelectValue(QStringLiteral("SELECT NVL(CONTABILIZAR, 0) FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                       {{"CATEGORIA", edtCategoriaEntrada->Value()}})
        .toInt();
}

std::pair<QString, QString> TF_FaturamentoDetalhe::BuscaFormaPgtoSefazNota(double nota)
{
    const QVariantMap r = SelectRow(QStringLiteral("SELECT FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ\n"
                                                   "  FROM ORVIK_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                                    {{"NOTA", nota}});
    // A note that does not exist gives "0", while an existing note with no code gives an empty
    // text, so the two cases can be told apart.
    if (r.isEmpty())
        return {QStringLiteral("0"), QString()};
    return {r.value("FORMA_PGTO_SEFAZ").toString(), r.value("DESC_MEIO_PAGAMENTO_SEFAZ").toString()};
}

// Gets the next number together with the series and species of raw material notes, for the company
// selected in the list. It uses the NF-e settings FormShow has loaded, so the form must have been
// shown before.
settlement::NumeroNota TF_FaturamentoDetalhe::proximoNumeroNotaEntradaEspecieSerie()
{
    const double empresa = Faturamento ? Faturamento->EmpresaSelecionada() : Empresa();
    settlement::NumeroNota n = settlement::ProximoNumeroNF(empresa, utiliza_nfe, tipo_ambiente);
    const QVariantMap ven = SelectRow(settlement::SqlVenParametros(), {{"EMPRESA", empresa}});
    n.serie = ven.value("SERIE_MATERIA_PRIMA").toString();
    n.especie = ven.value("ESPECIE_MATERIA_PRIMA").toString();
    return n;
}

void TF_FaturamentoDetalhe::inserirObservacoesNota(Query &nota)
{
    // The fields can be set only while the note is being inserted or edited; in another state the
    // note is left untouched.
    if (nota.State() != DataSetState::Edit && nota.State() != DataSetState::Insert)
        return;
    // The company's own notes only: another company's texts never reach this note.
    const QVariantMap r = SelectRow(QStringLiteral("SELECT MAX(OBSERVACOES) AS OBSERVACOES,\n"
                                                   "       MAX(OBSERVACOES_ADICIONAIS) AS OBSERVACOES_ADICIONAIS\n"
                                                   "  FROM ORVIK_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :EMPRESA"),
                                    {{"EMPRESA", Faturamento ? Faturamento->EmpresaSelecionada() : Empresa()}});
    for (const char *campo : {"OBSERVACOES", "OBSERVACOES_ADICIONAIS"}) {
        Field &f = nota.FieldByName(QLatin1String(campo));
        // Fills only what is still null, so a text already on the note is kept.
        if (f.IsNull())
            f.SetValue(r.value(QLatin1String(campo)));
    }
}

void TF_FaturamentoDetalhe::FormClose(QObject *, TCloseAction &Action)
{
    // Both run, in this order; the legal-entity notes check comes with the closing.
    const bool adiantamentos = VerificaAdiantamentoAcertos();
    if (!adiantamentos) {
        // Keeps the form open and leaves before the cleanup below, so the advances the user has
        // chosen are still there.
        Action = caNone;
        return;
    }
    // This connection's chosen advances only (the view is per connection).
    Query limpa;
    limpa.SQL.SetText(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"));
    limpa.ExecSQL();
}

void TF_FaturamentoDetalhe::Parametros2Click(QObject *)
{
    if (!temAcerto())
        return;
    // The parameters form gets this form as its host as well as its owner. The guard above makes
    // sure there is a settlement, and the small struct frees the form even if showing it throws.
    auto *parametros = CreateForm<TF_FaturamentoDetalheDesconto>(this, this);
    struct Libera {
        TF_FaturamentoDetalheDesconto *f;
        ~Libera() { f->Free(); }
    } libera{parametros};
    parametros->ShowModal();
}

void TF_FaturamentoDetalhe::B_GravaClick(QObject *) { MostraOrdemCompraFaturamento(this, Faturamento); }

void MostraOrdemCompraFaturamento(QWidget *owner, TF_FaturamentoEntrada *faturamento)
{
    if (!faturamento)
        return;
    const double empresa = faturamento->Campo(QStringLiteral("Empresa")).toDouble();
    const double ordem = faturamento->Campo(QString::fromUtf8("Número Ordem Compra")).toDouble();
    // The order detail: the purchase order list, unseen, on this order in
    // state "RE"; its editor shows the order read-only.
    auto *lista = CreateForm<TF_OrdemCompra>(owner);
    // The hidden list is freed on every way out, also when a query below fails to open.
    struct Libera {
        TF_OrdemCompra *f;
        ~Libera() { f->Free(); }
    } libera{lista};
    // Closed first, so the parameters set below take effect in one opening further down and not on
    // a result already loaded.
    lista->MainTable->Close();
    for (Query *q : {lista->Q_Parametros, lista->Q_Parametro_Compra}) {
        q->Close();
        q->ParamByName("EMPRESA").SetAsFloat(empresa);
        q->Open();
    }
    lista->Q_Empresa->Close();
    lista->Q_Empresa->Open();
    // The list is placed on the order's company, as its own queries and editor work from there and
    // not from this form.
    lista->Q_Empresa->Locate("CODIGO_EMPRESA", empresa);
    Query &t = *lista->MainTable;
    auto p = [&t](const char *n) -> Param & { return t.ParamByName(QLatin1String(n)); };
    p("EMPRESA").SetAsFloat(empresa);
    p("ID_LINHA_PRODUCAO").SetAsFloat(faturamento->Campo(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble());
    for (const char *n : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO", "ORDEM_COMPRA", "ABATE",
                          "FECHAMENTO", "EMISSAO"})
        p(n).SetAsInteger(0);
    p("ID_ORDEM_COMPRA_GADO").SetAsFloat(ordem);
    p("DATA_INICIO").SetAsDate(QDate::currentDate());
    p("DATA_FIM").SetAsDate(QDate::currentDate());
    p("SITUACAO1").SetAsString(QStringLiteral("RE"));
    // Only the first situation is given; the other five are cleared so that no value from the
    // list's own start-up widens the search.
    for (const char *n : {"SITUACAO2", "SITUACAO3", "SITUACAO4", "SITUACAO5", "SITUACAO6"})
        p(n).Clear();
    t.Open();
    // The mark is set before the click, so it is in place when the editor opens. The list is
    // destroyed as soon as this function returns.
    lista->form = QStringLiteral("F");
    lista->B_Altera->Click();
}

// ---- The settlement's incoming note -----------------------------------------

namespace {

// The note's values from the settlement row (DF: how the Funrural shows on
// the note). The products total is what the items add up to, set once they
// are written (orvik_pec.soma_itens_nota_acerto): the items carry the Funrural
// deducted (DF 0) or whole (DF 1 and 2, the Funrural then a discount or, DF 2,
// kept in the total), and the ICMS of origin only when it is spread over them;
// else it is the accessory expenses. So the note adds up in every
// configuration, and DEDUZ_ADIANTAMENTO_NOTA_GADO no longer shapes it.
struct ValoresNota {
    // All three start at 0, so a value that does not apply to the configuration needs no branch of
    // its own.
    double total = 0, despesas = 0, descontos = 0;
};

// With a gross of 10000, Funrural 150, no bonus and a debit of 200: DF 0 gives a total of 9800 and
// no discount, DF 1 a total of 9800 and a discount of 150, DF 2 a total of 9950 and no discount.
ValoresNota valoresNota(Query &a, int df, bool imprime, double debito)
{
    auto v = [&a](const char *c) { return a.FieldByName(QString::fromLatin1(c)).AsFloat(); };
    const double bruto = v("VALOR_BRUTO"), funrural = v("VALOR_FUNRURAL");
    const double bf = v("VALOR_BONUS_FIDELIDADE"), bq = v("VALOR_BONUS_QUALIDADE");
    ValoresNota n;
    n.despesas = imprime ? v("ICMS_ORIGEM") + v("ICMS_ORIGEM_FRETE") : 0;
    // The bonuses are left out only when neither is above 0. If one is, both are added as they
    // stand: 50 and -10 raise the gross by 40.
    n.total = (bf <= 0 && bq <= 0 ? bruto : bruto + bf + bq) - debito + (df == 2 ? funrural : 0);
    n.descontos = df == 1 ? funrural : 0;
    return n;
}

// The select is run for what the function does to the note, and its result is dropped. It must
// come after GravaItens, as it adds up the items written there.
void somaItens(double nota)
{
    SelectValue(QStringLiteral("SELECT orvik_pec.soma_itens_nota_acerto(:NOTA)"), {{"NOTA", nota}});
}

} // namespace

// Runs after the editor commits a settlement and brings its incoming note up to date. The sequence
// is: note and items, then advances and payment lines, then the rounding and the ICMS of origin,
// which work on the note left in nota_entrada.
void TF_FaturamentoDetalhe::GeraNotaEntrada(Query &a)
{
    if (situacao_acerto == QLatin1String("NFP"))
        return;
    // Set before anything else, because the functions called below take the settlement from this
    // member and not from a parameter.
    id_acerto = a.FieldByName("ID_ACERTO").AsFloat();
    const double debito = ValorOcorrenciaNFComplementoDebito(id_acerto);
    B_Bonus->setEnabled(Q_Acerto->IsEmpty());
    // Worked out before the third-party exit, so it also runs for settlements that get no note of
    // their own. Its result decides how advances and payment lines are handled below.
    const int financeiro = GeraFinanceiroCategoria();
    // With a third-party note the rancher has issued the document, and its data was copied to the
    // settlement before the post; no note is written for it.
    if (CheckBox_Terceiros->Checked())
        return;
    if (situacao_acerto == QLatin1String("N"))
        IncluiNotaEntrada(a);
    else if (situacao_acerto == QLatin1String("A"))
        AtualizaNotaEntrada(a, debito);
    else
        // Another settlement's note is never written from this one.
        nota_entrada = a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    // Advances and payment lines are redone only when the settlement was priced in this editing
    // and there is a note to tie them to. A refused inclusion leaves nota_entrada at 0 and skips
    // this.
    if (gerando_acerto && nota_entrada > 0) {
        VinculaAdiantamentos(financeiro, nota_entrada);
        GeraFormaPagamento(a, financeiro);
    }
    AjustaArredondamento(a, financeiro);
    GravaIcmsRecOrigem(a);
    // Cleared once the pricing has been used, so a later save that prices nothing does not rewrite
    // the note's values.
    gerando_acerto = false;
}

// Stores on the note the ICMS recoverable from the producer notes: the items' ICMS for each
// species on the note, plus the ICMS on freight. With species sums of 300 and 200 and a freight
// sum of 50 the note gets 550.
void TF_FaturamentoDetalhe::GravaIcmsRecOrigem(Query &a)
{
    // There is no note when its inclusion was refused or the settlement has none, so there is
    // nothing to update.
    if (nota_entrada <= 0)
        return;
    const QVariant ordem = a.FieldByName("ID_ORDEM_COMPRA_GADO").Value();
    const QVariant propriedade = a.FieldByName("ID_PROPRIEDADE_RURAL").Value();
    const bool icmsNfp = SelectValue(QStringLiteral("SELECT NVL(GERA_ICMS_NFP, 0) FROM ORVIK_PEC.PARAMETROS "
                                                    "WHERE CODIGO_EMPRESA = :EMPRESA"),
                                     {{"EMPRESA", Empresa()}})
                             .toInt() == 1;
    // The settlement's producer note numbers, each one a bound value.
    QVariantMap base{{"ORDEM", ordem}, {"PROPRIEDADE", propriedade}, {"ID_ACERTO", icmsNfp ? id_acerto : 0}};
    QStringList filtro;
    // Commas, semicolons and blanks all separate numbers, and empty pieces are dropped. "101;
    // 102,103" gives three numbers, bound as :NF0, :NF1 and :NF2.
    const QStringList numeros =
        a.FieldByName("NOTA_FISCAL_PRODUTOR").AsString().split(QRegularExpression(QStringLiteral("[,;\\s]+")),
                                                               Qt::SkipEmptyParts);
    for (int i = 0; i < numeros.size(); ++i) {
        filtro << QStringLiteral(":NF%1").arg(i);
        base[QStringLiteral("NF%1").arg(i)] = numeros.at(i);
    }
    QString sql = QStringLiteral(
        "SELECT /*PRG# 3321*/ NVL(SUM(I.VALOR_ICMS), 0) FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
        "  JOIN ORVIK_PEC.ITEM_NOTA_FISCAL_PRODUTOR I ON I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR\n"
        " WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM AND N.ID_PROPRIEDADE_RURAL = :PROPRIEDADE\n"
        "   AND I.ID_ESPECIE_GADO = :ESPECIE\n"
        "   AND NVL(N.ID_ACERTO, 0) = CASE WHEN CAST(:ID_ACERTO AS numeric) = 0 THEN NVL(N.ID_ACERTO, 0)\n"
        "                                  ELSE CAST(:ID_ACERTO AS numeric) END\n"
        "   /*FILTRO*/");
    // The marker is a valid SQL comment, so with no numbers the query runs as it is and takes the
    // producer notes of the order and property whatever their number.
    if (!filtro.isEmpty())
        sql.replace(QStringLiteral("/*FILTRO*/"), QStringLiteral("AND N.NUMERO_NOTA IN (") + filtro.join(", ") + ')');
    double total = 0;
    Query especies;
    especies.SQL.SetText(QStringLiteral("SELECT ID_ESPECIE_GADO FROM ORVIK_PEC.ITEM_ESPECIE_NOTA "
                                        "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"));
    especies.ParamByName("NOTA").SetAsFloat(nota_entrada);
    especies.Open();
    // One query per species of the note, so producer items of a species that the note does not
    // carry are left out. The items must therefore be written before this runs.
    for (especies.First(); !especies.Eof(); especies.Next()) {
        // A fresh copy for each species; the shared values in base stay unchanged.
        QVariantMap p = base;
        p["ESPECIE"] = especies.FieldByName("ID_ESPECIE_GADO").Value();
        total += SelectValue(sql, p).toDouble();
    }
    // The freight is read at the level of the producer note, outside the loop, so it is not added
    // once per species. Here the settlement id applies whatever GERA_ICMS_NFP says, and the number
    // filter does not.
    total += SelectValue(QStringLiteral("SELECT /*PRG# 3321*/ NVL(SUM(VALOR_ICMS_FRETE_REC_ORIGEM), 0)\n"
                                        "  FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR\n"
                                        " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM AND ID_PROPRIEDADE_RURAL = :PROPRIEDADE\n"
                                        "   AND NVL(ID_ACERTO, 0) = :ID_ACERTO"),
                         {{"ORDEM", ordem}, {"PROPRIEDADE", propriedade}, {"ID_ACERTO", id_acerto}})
                 .toDouble();
    settlement::SemReplicacao([&] {
        settlement::Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_MAT.NOTA_ENTRADA SET ICMS_REC_ORIGEM = :ICMS\n"
                                           " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                            {{"ICMS", total}, {"NOTA", nota_entrada}});
    });
}

// Prices the settlement and writes the items of its note, by unit price or by species rule
// depending on the company. Both callers must follow it with somaItens, since the items decide the
// products total.
void TF_FaturamentoDetalhe::GravaItens(Query &a, double nota, double aliquota, bool nova)
{
    // The lot is taken and cleared at once, before any return, so one pricing is used for one save
    // and the next save does not bring the same lot in again.
    const double lote = NumeroLote;
    NumeroLote = 0;
    const double empresa = Empresa();
    // Items grouped by unit price only on a note in kilograms.
    const QVariantMap p = SelectRow(QStringLiteral("SELECT CASE WHEN NVL(AGRUPAR_ITENS_VALOR_UNITARIO, 0) <> 0\n"
                                                   "             AND UPPER(UNIDADE_MEDIDA_NOTA_ENTRADA) = 'KG'\n"
                                                   "            THEN 1 ELSE 0 END AS AGRUPAR,\n"
                                                   "       NVL(DESTACA_FUNRURAL_NOTA, 0) AS DESTACA\n"
                                                   "  FROM ORVIK_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                    {{"EMPRESA", empresa}});
    Query itens;
    // Grouping by unit price takes its own query and returns here; neither the lot check nor the
    // Funrural and ICMS parameters below apply to it.
    if (p.value("AGRUPAR").toInt() != 0) {
        itens.SQL.SetText(settlement::SqlCalculaItensNotaValorUnitario());
        itens.ParamByName("ID_ACERTO").SetAsFloat(id_acerto);
        itens.ParamByName("ID_LOTE_ABATE").SetAsFloat(lote);
        itens.Open();
        settlement::GravaItensNotaValorUnitario(nota, itens);
        return;
    }
    // NVL covers a lot with no INTEGRAL value, so a null result can only mean that the lot does
    // not exist, for example when no lot is being priced and the number is 0.
    const QVariant integral = SelectValue(QStringLiteral("SELECT NVL(INTEGRAL, 1) FROM ORVIK_PEC.LOTE_ABATE "
                                                         "WHERE ID_LOTE_ABATE = :LOTE"),
                                          {{"LOTE", lote}});
    // A new note without the lot being priced gets no item in this save.
    if (nova && integral.isNull())
        return;
    // The state is reached from the property through its postal code and city. A break in that
    // chain gives an empty text, not an error.
    const QString uf = SelectValue(QStringLiteral("SELECT CI.UF FROM ORVIK_PEC.PROPRIEDADE_RURAL PR\n"
                                                  "  LEFT JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP\n"
                                                  "  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
                                                  " WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE"),
                                   {{"PROPRIEDADE", a.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()}})
                           .toString();
    itens.SQL.SetText(settlement::SqlCalculaItensNota());
    itens.ParamByName("ID_ACERTO").SetAsFloat(id_acerto);
    itens.ParamByName("ID_LOTE_ABATE").SetAsFloat(lote);
    itens.ParamByName("ALIQUOTA_FUNRURAL").SetAsFloat(aliquota);
    // Only an INTEGRAL of exactly 1 gives 1. On an existing note the lot may be missing; the null
    // then reads as 0.
    itens.ParamByName("SITUACAO").SetAsInteger(integral.toInt() == 1 ? 1 : 0);
    // The same rule that the callers use for the note's total, fed with the same company parameter
    // and entity, so items and total treat the Funrural in the same way.
    itens.ParamByName("DESTACA_FUNRURAL")
        .SetAsInteger(TRegrasAcerto::VerificaDestacaFunrural(p.value("DESTACA").toInt(),
                                                             a.FieldByName("CODIGO_ENTIDADE").AsFloat()));
    itens.ParamByName("DESPESA").SetAsFloat(a.FieldByName("VALOR_DESPESAS").AsFloat());
    itens.ParamByName("UF").SetAsString(uf);
    // Both parts of the ICMS of origin go to the pricing, as they both go to the accessory
    // expenses in valoresNota.
    itens.ParamByName("ADIANTAMENTO_ICMS")
        .SetAsFloat(a.FieldByName("ICMS_ORIGEM").AsFloat() + a.FieldByName("ICMS_ORIGEM_FRETE").AsFloat());
    itens.ParamByName("VALOR_OCORRENCIA").SetAsFloat(ValorOcorrenciaNFComplementoDebito(id_acerto));
    itens.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    itens.Open();
    settlement::GravaItensNota(nota, empresa, itens, nova);
}

// Creates the note of a new settlement: numbering, values, the insert, the links to the
// settlement, then items, products total and taxes. Later steps need the row written by earlier
// ones, so the order is fixed.
void TF_FaturamentoDetalhe::IncluiNotaEntrada(Query &a)
{
    // A refused category or payment means creates no note, and the later
    // steps must not take the note of the settlement handled before.
    if (!ValidaCategoria() ||
        !TRegrasAcerto::ValidaCodFormaPgtoSefaz(Q_CodSEFAZ->FieldByName("COD_SEFAZ").AsString(),
                                                dbeDescricaoMeioPagamento->text())) {
        nota_entrada = 0;
        return;
    }
    const double empresa = Empresa();
    // In this mode the lock conflicts only with exclusive table locks, so several sessions can
    // hold it at once. It lasts until the transaction ends.
    settlement::Executa(QStringLiteral("LOCK TABLE orvik_mat.nota_saida IN ROW SHARE MODE"), {});
    const QVariantMap par = SelectRow(QStringLiteral("SELECT SERIE, NVL(IMPRIME_DESPESAS_ACESSORIAS, 0) AS IMPRIME,\n"
                                                     "       NVL(RATEAR_ICMS_ITENS, 0) AS RATEAR,\n"
                                                     "       NVL(DESTACA_FUNRURAL_NOTA, 0) AS DESTACA\n"
                                                     "  FROM ORVIK_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                      {{"EMPRESA", empresa}});
    const double seq = RetornaSequencial(QStringLiteral("ORVIK_MAT.SQ_NOTA_ENTRADA"));
    // Numbering: by series under METODO_C without a live NF-e, by the shared
    // counter when the company numbers its notes and the category is booked.
    const QString calculo = RetornaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    // True for METODO_C when the company does not use NF-e or uses it in environment 2. It selects
    // the first of the two numbering branches below.
    const bool m = calculo == QLatin1String("METODO_C") && (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2));
    const QVariantMap ven = SelectRow(settlement::SqlVenParametros(), {{"EMPRESA", empresa}});
    // The starting point is the note's own sequence as its number: a sequence of 8123 gives note
    // "8123" in the company's series. The cast to an integer matters, since QString::number on a
    // double keeps six significant digits and would write 1234567 as 1.23457e+06.
    QString numero = QString::number(qint64(seq)), serie = par.value("SERIE").toString(),
            especie = QStringLiteral("NF");
    int propria = 0;  // numbered in the series the plant shares with its outgoing notes
    if (m) {
        // In series "3" the note keeps its sequence number; other series draw the next number of
        // the company.
        if (serie != QLatin1String("3"))
            numero = QString::number(qint64(settlement::ProximoNumeroNF(empresa, utiliza_nfe, tipo_ambiente).numero));
    } else if ((ven.value("CONTROLA_NUMERACAO_NOTA").toInt() == 1 || (utiliza_nfe == 1 && tipo_ambiente == 1)) &&
               CategoriaContabiliza() == 1) {
        // Number, series and species change together, so the number belongs to the series it was
        // counted in. A category that is not booked does not get here and so uses up no number.
        numero = QString::number(qint64(settlement::ProximoNumeroNF(empresa, utiliza_nfe, tipo_ambiente).numero));
        serie = ven.value("SERIE_MATERIA_PRIMA").toString();
        especie = ven.value("ESPECIE_MATERIA_PRIMA").toString();
        propria = 1;
    }
    const int df = TRegrasAcerto::VerificaDestacaFunrural(par.value("DESTACA").toInt(),
                                                          a.FieldByName("CODIGO_ENTIDADE").AsFloat());
    // The ICMS of origin is shown as accessory expenses only when it is not spread over the items;
    // with both it would be counted twice in the note.
    const bool imprime = par.value("IMPRIME").toInt() == 1 && par.value("RATEAR").toInt() == 0;
    const ValoresNota v = valoresNota(a, df, imprime, 0);
    // The state is written on the note under these two methods only; under the others it is stored
    // as null.
    const bool ufNaNota = calculo == QLatin1String("METODO_C") || calculo == QLatin1String("METODO_F");
    const QVariantMap origem = SelectRow(
        QStringLiteral("SELECT CI.UF\n"
                       "  FROM ORVIK_PEC.ORDEM_COMPRA_GADO C\n"
                       "  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL\n"
                       "  LEFT JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP\n"
                       "  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
                       " WHERE C.ID_ORDEM_COMPRA_GADO = :ORDEM"),
        {{"ORDEM", Ordem()}});
    const std::pair<QString, QString> pagamento{Q_CodSEFAZ->FieldByName("COD_SEFAZ").AsString(),
                                                dbeDescricaoMeioPagamento->text()};
    settlement::ComMensagem(tr("Problemas ao Incluir a Nota de Entrada (Acerto): "), [&] {
        // The issue date also serves as the book date. The products total starts at 0 and is
        // filled by somaItens once the items exist, and NVL turns missing amounts into 0.
        settlement::Executa(
            QStringLiteral(
                "INSERT /*PRG# 3321*/ INTO ORVIK_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR,\n"
                "       CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_LIVRO, DATA_ENTRADA,\n"
                "       DESPESAS_ACESSORIAS, VALOR_TOTAL, TOTAL_PRODUTOS, DESCONTOS, SENHA, NOTA_SAIDA, ORIGEM,\n"
                "       CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI,\n"
                "       ALIQUOTA_IPI, VALOR_IPI, OUTRAS_IPI, FRETE, SITUACAO, TIPO_FRETE, FORMA_PGTO_SEFAZ,\n"
                "       DESC_MEIO_PAGAMENTO_SEFAZ, SEQUENCIAL_CATEGORIA_ENTRADA, ID_PROPRIEDADE_RURAL, UF,\n"
                "       CODIGO_INDICE, ID_ORDEM_COMPRA_GADO, NUMERACAO_PROPRIA)\n"
                "VALUES (:SEQ, :FORNECEDOR, :EMPRESA, CAST(:NUMERO AS numeric), :SERIE, :ESPECIE, :EMISSAO, :EMISSAO,\n"
                "        :ENTRADA, NVL(:DESPESAS, 0), NVL(:TOTAL, 0), 0, NVL(:DESCONTOS, 0),\n"
                "        nextval('orvik_mat.sq_senha_nota'), 0, 'F', 'N', 0, NVL(:ALIQUOTA, 0), NVL(:ICMS, 0), 0, 0, 0,\n"
                "        0, 0, 0, 0, 'F', :TIPO_FRETE, :PGTO, :DESC_PGTO, :CATEGORIA, :PROPRIEDADE, :UF, :INDICE,\n"
                "        :ORDEM, :PROPRIA)"),
            {{"SEQ", seq},
             {"FORNECEDOR", a.FieldByName("CODIGO_FORNECEDOR").Value()},
             {"EMPRESA", empresa},
             {"NUMERO", numero},
             {"SERIE", serie},
             {"ESPECIE", especie},
             {"EMISSAO", cxDataEmissao->Date()},
             {"ENTRADA", cxDataEntrada->Date()},
             {"DESPESAS", v.despesas},
             {"TOTAL", v.total},
             {"DESCONTOS", v.descontos},
             // The rate of the pricing result's first row (in or out of state).
             {"ALIQUOTA", AliquotaIcmsCalculo.toDouble()},
             {"ICMS", a.FieldByName("ICMS_ORIGEM").AsFloat()},
             {"TIPO_FRETE", campoOrdem("TIPO_FRETE")},
             {"PROPRIA", propria},
             {"PGTO", pagamento.first},
             {"DESC_PGTO", pagamento.second},
             {"CATEGORIA", edtCategoriaEntrada->Value()},
             {"PROPRIEDADE", a.FieldByName("ID_PROPRIEDADE_RURAL").Value()},
             {"UF", ufNaNota ? origem.value("UF") : QVariant()},
             {"INDICE", campoOrdem("CODIGO_INDICE")},
             {"ORDEM", Ordem()}});
    });
    // Set only after the insert has succeeded. From here on GeraNotaEntrada and the steps after it
    // find the new note through this member.
    nota_entrada = seq;
    // The settlement and its own-note row point to the note.
    settlement::ComMensagem(tr("Erro ao vincular a Nota com o Acerto: "), [&] {
        settlement::Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
                                   " WHERE ID_ACERTO = :ID_ACERTO"),
                    {{"NOTA", seq}, {"ID_ACERTO", id_acerto}});
        settlement::Executa(QStringLiteral("INSERT /*PRG# 3321*/ INTO ORVIK_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO,\n"
                                   "       SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA, VALOR) VALUES (:ID_ACERTO, :NOTA, 'F', :VALOR)"),
                    {{"NOTA", seq}, {"ID_ACERTO", id_acerto}, {"VALOR", v.total}});
    });
    // The items come first, then their sum, then the tax package, which works from a note that
    // already has its items and products total.
    GravaItens(a, seq, ValorCalculado, true);
    somaItens(seq);
    settlement::ComMensagem(tr("Erro ao gerar a Tributação Nota de Entrada: "), [&] {
        SelectValue(QStringLiteral("SELECT PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(:NOTA, :EMPRESA, 1)"),
                    {{"NOTA", seq}, {"EMPRESA", empresa}});
    });
    // The note now exists, so the next save of the same settlement goes to AtualizaNotaEntrada and
    // does not insert a second one.
    situacao_acerto = QStringLiteral("A");
    SelectValue(QStringLiteral("SELECT PKG_TRIBUTACAO_ENTRADA.CALCULA_OUTROS_IMPOSTOS(:NOTA)"), {{"NOTA", seq}});
}

// Rewrites the values, items and taxes of a settlement's existing note after it has been priced
// again. The debit given by the caller lowers the total.
void TF_FaturamentoDetalhe::AtualizaNotaEntrada(Query &a, double debito)
{
    // Read from the table and not from the member, which may still hold the note of a settlement
    // handled earlier.
    nota_entrada = SelectValue(QStringLiteral("SELECT NVL(SEQUENCIAL_NOTA_ENTRADA, 0) FROM ORVIK_PEC.ACERTO "
                                              "WHERE ID_ACERTO = :ID_ACERTO"),
                               {{"ID_ACERTO", id_acerto}})
                       .toDouble();
    // Without a new pricing the note keeps its values and items. nota_entrada is set by now, so
    // the steps that follow in GeraNotaEntrada still have the right note, or 0 when there is none.
    if (!gerando_acerto || nota_entrada <= 0)
        return;
    const double empresa = Empresa();
    const QVariantMap par = SelectRow(QStringLiteral("SELECT NVL(IMPRIME_DESPESAS_ACESSORIAS, 0) AS IMPRIME,\n"
                                                     "       NVL(RATEAR_ICMS_ITENS, 0) AS RATEAR,\n"
                                                     "       NVL(DESTACA_FUNRURAL_NOTA, 0) AS DESTACA\n"
                                                     "  FROM ORVIK_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                      {{"EMPRESA", empresa}});
    const int df = TRegrasAcerto::VerificaDestacaFunrural(par.value("DESTACA").toInt(),
                                                          a.FieldByName("CODIGO_ENTIDADE").AsFloat());
    const bool imprime = par.value("IMPRIME").toInt() == 1 && par.value("RATEAR").toInt() == 0;
    const ValoresNota v = valoresNota(a, df, imprime, debito);
    settlement::ComMensagem(tr("Erro ao atualizar Nota Entrada: "), [&] {
        // Number, series, species and dates stay as issued; only the supplier and the amounts
        // change. The products total is left to somaItens.
        settlement::Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = :FORNECEDOR,\n"
                                   "       DESPESAS_ACESSORIAS = NVL(:DESPESAS, 0), VALOR_TOTAL = NVL(:TOTAL, 0),\n"
                                   "       VALOR_ICMS = NVL(:ICMS, 0),\n"
                                   "       DESCONTOS = NVL(:DESCONTOS, 0)\n"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                    {{"FORNECEDOR", a.FieldByName("CODIGO_FORNECEDOR").Value()},
                     {"DESPESAS", v.despesas},
                     {"TOTAL", v.total},
                     {"ICMS", a.FieldByName("ICMS_ORIGEM").AsFloat()},
                     {"DESCONTOS", v.descontos},
                     {"NOTA", nota_entrada}});
    });
    // Withheld taxes from the earlier calculation are undone while the old items are still there,
    // before the items and the taxation are written again.
    SelectValue(QStringLiteral("SELECT PKG_TRIBUTACAO_ENTRADA.DESFAZ_CALCULO_IRRF_CSLL(:NOTA)"), {{"NOTA", nota_entrada}});
    // With nova false an absent lot does not stop the pricing, so the existing items are brought
    // up to date even when no new lot was priced.
    GravaItens(a, nota_entrada, a.FieldByName("ALIQUOTA_FUNRURAL").AsFloat(), false);
    somaItens(nota_entrada);
    settlement::ComMensagem(tr("Erro ao gerar a Tributação Faturamento da Nota Entrada: "), [&] {
        SelectValue(QStringLiteral("SELECT PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(:NOTA, :EMPRESA, 1)"),
                    {{"NOTA", nota_entrada}, {"EMPRESA", empresa}});
    });
}
