/*
 * Collects collection instructions for receivable titles in a pending list and writes them to the
 * database in one go. The search builds a statement from the form's filters and fills the title
 * list. Adding copies the chosen titles into Q_Instrucao with the instruction kind held in m_tipo,
 * and confirming inserts those rows in a transaction. Pending titles are kept out of the list, so
 * adding and removing both end in a new search, which needs Q_Instrucao open. In return mode, set
 * by PreparaDevolucao, the order's titles are listed, the instruction and its complement are
 * derived from the return, and closing compares the written total with it.
 */
#include "receivables/titles/U_Instrucao_Titulo.h"

#include "framework/db/Currency.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>

using namespace orvik;

namespace {

// The searchable columns of the title list, as the statement names them.
const char *const kColunas[] = {"Chave", "Numero", "Codigo Empresa", "Especie", "Favorecido", "Vencimento",
                                "Valor", "Codigo Cliente", "Data Emissão", "Origem", "Codigo Banco"};

QString atencao() { return QCoreApplication::translate("TF_Instrucao_Titulo", ".:: Atenção ::."); }

bool vazio(const QString &s) { return s.trimmed().isEmpty(); }

// The kind with its complement form and the user's permission (empty when unknown).
QVariantMap tipoInstrucao(const QString &texto)
{
    // Text that isn't a whole number gives an empty map without a query, the same result as an
    // unknown code, so callers test just isEmpty().
    bool numero = false;
    const qint64 codigo = texto.trimmed().toLongLong(&numero);
    if (!numero)
        return {};
    // PERMISSAO comes back with the kind but isn't judged here. Edit_InstrucaoExit and
    // B_AdicionaClick each refuse a kind whose value is 0.
    return SelectRow(QStringLiteral("SELECT /*PRG #4050*/ CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO,\n"
                                    "       TIPO_COMPLEMENTO, CAMPO_MODIFICACAO,\n"
                                    "       PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO\n"
                                    "  FROM ORVIK_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO"),
                     {{QStringLiteral("CODIGO"), codigo}});
}

// A complement typed as a number ("12,50").
double numeroComplemento(const QString &texto, bool *ok = nullptr)
{
    return QString(texto.trimmed()).replace(u',', u'.').toDouble(ok);
}

// The trailing T sets this marker apart from the plain ORDER BY comment that montaPesquisa leaves
// in its statement. TV_TitulosTitleClick cuts the text at this marker, so if the two were equal it
// would cut a fresh search in the middle.
const QString kMarcaOrdem = QStringLiteral("/* Clausula ORDER BY T */");

} // namespace

// ---- return mode ------------------------------------------------------------

namespace receivables {

// Gives the name of the PARAMETROS column that holds the instruction code for this return, or an
// empty string when the return type has none, in which case presetInstrucaoDevolucao changes
// nothing. The result is pasted into SQL as a column name, so it must stay one of the literals
// below.
QString ColunaInstrucaoDevolucao(const DevolucaoEmCurso &d, bool eletronica)
{
    // Each case is a pair of columns, without and with electronic sending, and the flag picks one
    // of them. The argument order is therefore part of the rule.
    const auto coluna = [eletronica](const char *semEnvio, const char *comEnvio) {
        return QString::fromLatin1(eletronica ? comEnvio : semEnvio);
    };
    // Tested before the general return case below: a "Devolução" with QuebraPeso uses the
    // classification columns even when it is also Integral.
    const bool devolucao = d.Tipo == QStringLiteral("Devolução");
    if ((devolucao && d.QuebraPeso) || d.Tipo == QStringLiteral("Classificação"))
        return coluna("CLASSIFICACAO_SEM_ENVIO", "CLASSIFICACAO_COM_ENVIO");
    if (devolucao || d.Tipo == QLatin1String("Refaturamento"))
        return d.Integral ? coluna("INSTRUCAO_INTEGRAL_DEPOSITO", "CODIGO_INSTRUCAO_INTEGRAL")
                          : coluna("INSTRUCAO_PARCIAL_DEPOSITO", "CODIGO_INSTRUCAO_PARCIAL");
    if (d.Tipo == QStringLiteral("Devolução com Abatimento Outra Venda"))
        return coluna("DEVOLUCAO_OUTRA_VENDA_S_ENVIO", "DEVOLUCAO_OUTRA_VENDA_C_ENVIO");
    return {};
}

// The amount proposed as complement for one title of the return. The cases are tried in order and
// the first match wins, so composition "O" comes before a grouped order, and a grouped order
// before an integral return.
double ComplementoDevolucao(const DevolucaoEmCurso &d, double valor, double abatimento, double valorAberto)
{
    if (d.Composicao == QLatin1String("O"))
        return Currency::FromDouble(d.DescontoSobrepreco).Round(2).ToDouble();
    // The smaller of the title's value less its rebate and the return's discount. With valor 100,
    // abatimento 10 and TotalDesconto 95, 100 is below 105 and the result is 90; with
    // TotalDesconto 80, 100 is not below 90 and the result is 80.
    if (d.PedidoAgrupado)
        return valor < d.TotalDesconto + abatimento ? valor - abatimento : d.TotalDesconto;
    // Capped at what is still open on the title: a TotalDesconto2 of 90 plus 15 of
    // TotalValorIcmsSt makes 105, but with 100 open the complement is 100.
    if (d.Integral || d.Tipo == QStringLiteral("Bonificação") || d.Tipo == QStringLiteral("Classificação"))
        return qMin(d.TotalDesconto2 + d.TotalValorIcmsSt, valorAberto);
    return d.TotalGeral;
}

} // namespace receivables

// ---- TContaCorrente ---------------------------------------------------------

void TContaCorrente::carregaDados(qint64 sequencial)
{
    // The bank and agency are outer joined, so an account whose bank or agency has no record still
    // loads, with those names empty.
    const QVariantMap c = SelectRow(
        QStringLiteral("SELECT /*PRG #4050*/ C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME, C.CODIGO_BANCO,\n"
                       "       B.DESCRICAO NOME_BANCO, C.CODIGO_AGENCIA, A.NOME NOME_AGENCIA\n"
                       "  FROM ORVIK_FIN.CONTA_CORRENTE C\n"
                       "  LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
                       "  LEFT JOIN ORVIK_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = "
                       "C.CODIGO_AGENCIA\n"
                       " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
        {{QStringLiteral("CONTA"), sequencial}});
    // An unknown key clears the object instead of leaving the previous account in it. ValidaConta
    // relies on this, as it takes a key of 0 afterwards to mean that no account was loaded.
    if (c.isEmpty()) {
        limpaDados();
        return;
    }
    sequencialContaCorrente = c.value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).toLongLong();
    numeroConta = c.value(QStringLiteral("NUMERO_CONTA")).toLongLong();
    codigoBanco = c.value(QStringLiteral("CODIGO_BANCO")).toLongLong();
    descricaoConta = c.value(QStringLiteral("NOME")).toString();
    nomeBanco = c.value(QStringLiteral("NOME_BANCO")).toString();
    codigoAgencia = c.value(QStringLiteral("CODIGO_AGENCIA")).toString();
    nomeAgencia = c.value(QStringLiteral("NOME_AGENCIA")).toString();
}

// Assigning a newly built object resets all the fields together, so a field added later needs no
// line here.
void TContaCorrente::limpaDados() { *this = TContaCorrente(); }

// ---- TF_Instrucao_Titulo ----------------------------------------------------

TF_Instrucao_Titulo::TF_Instrucao_Titulo(QWidget *owner) : TCF_Instrucao_Titulo(owner)
{
    ContaCorrente = new TContaCorrente;
    // Keeps the statement the form starts with, since abreTitulos overwrites Q_Titulo's text at
    // each search. It has to be read before the first search, because montaPesquisa builds on it.
    sql_anterior_titulo = Q_Titulo->SQL.Text();
    // Needs the base constructor to have run, as the dialog's own constructor takes DS_Instrucao
    // from this window.
    Detalhe = CreateForm<TF_Instrucao_Titulo_Detalhe>(this);
    Edit_Instrucao->OnExit = [this](QObject *s) { Edit_InstrucaoExit(s); };
    b_Instrucao->OnClick = [this](QObject *s) { b_InstrucaoClick(s); };
    Edit_EspecieCobranca->OnExit = [this](QObject *s) { Edit_EspecieCobrancaExit(s); };
    b_EspecieCobranca->OnClick = [this](QObject *s) { b_EspecieCobrancaClick(s); };
    Edit_Local->OnExit = [this](QObject *s) { Edit_LocalExit(s); };
    b_Local->OnClick = [this](QObject *s) { b_LocalClick(s); };
    // An empty account may be left without a message. It is asked for later, when B_AdicionaClick
    // finds the account panel visible and no account selected.
    Edit_Conta->OnExit = [this](QObject *) {
        if (!vazio(Edit_Conta->Text()))
            ValidaConta(false);
    };
    b_Conta->OnClick = [this](QObject *) { ValidaConta(true); };
    B_Pesquisar->OnClick = [this](QObject *s) { B_PesquisarClick(s); };
    B_PesquisarIncluir->OnClick = [this](QObject *s) { B_PesquisarIncluirClick(s); };
    B_SelecionarTodos->OnClick = [this](QObject *s) { B_SelecionarTodosClick(s); };
    // A title click orders the statement instead of the rows in memory.
    TV_Titulos->SetColumnSorting(false);
    // The position clicked is checked against the column count before the column is read, and the
    // order is then made by field name, not by position.
    connect(TV_Titulos->Site()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna >= 0 && coluna < TV_Titulos->ColumnCount())
            TV_TitulosTitleClick(TV_Titulos->Column(coluna)->FieldName());
    });
    B_Adiciona->OnClick = [this](QObject *s) { B_AdicionaClick(s); };
    B_Remove->OnClick = [this](QObject *s) { B_RemoveClick(s); };
    B_Confirmar->OnClick = [this](QObject *s) { B_ConfirmarClick(s); };

    // "<Todas>" and the companies the user may see.
    QStringList nomes{tr("<Todas>")};
    // m_empresas runs parallel to the names in the combo, entry 0 being "<Todas>" with code 0.
    // montaPesquisa looks up the code by item index, so both lists must be filled in the same loop
    // and the combo must not be sorted.
    m_empresas = {0};
    Query e;
    e.SQL.SetText(QStringLiteral("SELECT /*PRG #4050*/ CODIGO_EMPRESA, RAZAO_SOCIAL FROM ORVIK_FIS.EMPRESA\n"
                                 " WHERE ORVIK.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY RAZAO_SOCIAL"));
    e.Open();
    for (e.First(); !e.Eof(); e.Next()) {
        m_empresas << e.Fields(0).AsInteger();
        nomes << e.Fields(1).AsString();
    }
    Combo_Empresa->SetItems(nomes);
    Combo_Empresa->SetItemIndex(0);
    QStringList campos;
    for (const char *c : kColunas)
        campos << QString::fromUtf8(c);
    // The items keep the order of kColunas because montaPesquisa uses the item index to pick the
    // column from that array.
    ComboBox1->SetItems(campos);
    // These texts are not translated on purpose of the search: montaPesquisa compares the first
    // three with literals and puts the symbols into the SQL as they stand.
    ComboBox2->SetItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                         QStringLiteral("="), QStringLiteral("<>"), QStringLiteral(">"), QStringLiteral("<"),
                         QStringLiteral(">="), QStringLiteral("<=")});
}

// ContaCorrente is a plain object created in the constructor and owned by this window, so it is
// freed here.
TF_Instrucao_Titulo::~TF_Instrucao_Titulo() { delete ContaCorrente; }

// Puts the window back to a fresh state each time it is shown. The order matters: the scratch keys
// are emptied and limpaPendentes opens Q_Instrucao before the search, which reads both.
void TF_Instrucao_Titulo::FormShow(QObject *Sender)
{
    TCF_Instrucao_Titulo::FormShow(Sender);
    Word_Search->SetText(QString());
    Panel_Conta->setVisible(false);
    ::LimpaClausulaIn(0);
    ::LimpaClausulaIn(5);
    // In return mode the instruction already chosen by presetInstrucaoDevolucao stays on the form;
    // otherwise the labels start empty and the collection kind stays locked until an instruction
    // asks for it.
    if (!devolucao) {
        Label_Instrucao->setText(tr("< Nenhum >"));
        Label_EspecieCobranca->setText(tr("< Nenhum >"));
        Edit_EspecieCobranca->setEnabled(false);
        b_EspecieCobranca->setEnabled(false);
    }
    // Item 4 is "Favorecido" and operator 0 is "Contendo", so the default search looks for text
    // anywhere in that column.
    ComboBox1->SetItemIndex(4);
    ComboBox2->SetItemIndex(0);
    limpaPendentes();
    // From here on the list holds just the instructions confirmed since the window was shown,
    // which are the ones FormClose may delete.
    m_instrucoesDevolucao.clear();
    B_PesquisarClick(B_Pesquisar);
}

// Switches the window to return mode. With no return in progress it gives false before touching
// any state, and the window keeps working as the ordinary one.
bool TF_Instrucao_Titulo::PreparaDevolucao()
{
    receivables::DevolucaoEmCurso d;
    if (!receivables::Devolucoes().Devolucao(d))
        return false;
    devolucao = true;
    m_devolucao = d;
    // The return may bring its own title statement; without one, the order's statement is used. It
    // replaces the base text, so later searches in this mode start from it too.
    sql_anterior_titulo = d.SqlTitulos.isEmpty() ? QString::fromUtf8(kSqlTitulosPedido) : d.SqlTitulos;
    Combo_Empresa->SetItemIndex(0);
    QVariantMap valores;
    // abreTitulos binds a value just when the statement has a parameter of that name, so the same
    // three can be passed whichever statement was chosen.
    abreTitulos(sql_anterior_titulo, {{QStringLiteral("SEQUENCIAL_PEDIDO"), d.Pedido},
                                      {QStringLiteral("EMPRESA"), 0},
                                      {QStringLiteral("LOCAL"), 0}});
    // The list is fixed by the return, so the user can't filter it. Disabling the buttons doesn't
    // stop the code, which still calls B_PesquisarClick directly to refresh the list.
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox1, ComboBox2, Word_Search, RG_Caixa, CB_Periodo, RG_Data,
                                                       Date_Inicio, Date_Fim, CB_PastasFechadas, CB_Especie, Edit_Especie,
                                                       Combo_Empresa, B_Pesquisar, B_PesquisarIncluir})
        w->setEnabled(false);
    // Electronic collection when the order's titles are collected electronically.
    const int eletronica =
        SelectValue(QStringLiteral("SELECT /*PRG #4050*/ COALESCE(MAX(E.COBRANCA_ELETRONICA), 0)\n"
                                   "  FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
                                   "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
                                   "  JOIN ORVIK_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
                                   " WHERE RT.SEQUENCIAL_PEDIDO = :PEDIDO"),
                    {{QStringLiteral("PEDIDO"), d.Pedido}})
            .toInt();
    // The MAX above makes one electronically collected title enough: flags 0, 1 and 0 give 1. An
    // order without titles gives 0 and so the columns without sending.
    presetInstrucaoDevolucao(eletronica == 1);
    return true;
}

// Fills in the instruction that the current company's parameters set for this kind of return. It
// is called again when the collection kind changes, because electronic collection selects another
// column.
void TF_Instrucao_Titulo::presetInstrucaoDevolucao(bool eletronica)
{
    const QString coluna = receivables::ColunaInstrucaoDevolucao(m_devolucao, eletronica);
    if (coluna.isEmpty())
        return;
    // The column comes from the fixed list above, never from typed text.
    const QVariant codigo = SelectValue(QStringLiteral("SELECT /*PRG #4050*/ ") + coluna +
                                            QStringLiteral(" FROM ORVIK_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                        {{QStringLiteral("EMPRESA"), ::RetornaEmpresaCorrente().toLongLong()}});
    // A column left null, or a company without parameters, keeps whatever instruction is already
    // on the form.
    if (codigo.isNull() || !codigo.isValid())
        return;
    Edit_Instrucao->SetText(QString::number(codigo.toLongLong()));
    // m_tipo is loaded here without going through Edit_InstrucaoExit, so the user's permission
    // hasn't been checked yet; B_AdicionaClick does that before using it.
    m_tipo = tipoInstrucao(Edit_Instrucao->Text());
    Label_Instrucao->setText(m_tipo.isEmpty() ? tr("< Nenhum >") : m_tipo.value(QStringLiteral("DESCRICAO")).toString());
}

// For an integral return or rebilling, compares the instructions on the order's titles with the
// return's total and lets the user cancel the close. The other cases leave early, since
// ComplementoDevolucao takes their amounts from other figures or the total covers more than this
// order.
void TF_Instrucao_Titulo::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_Instrucao_Titulo::FormClose(Sender, Action);
    const receivables::DevolucaoEmCurso &d = m_devolucao;
    // The base class has already run, so an Action of caNone means the window is staying open and
    // there is nothing to compare yet.
    if (!devolucao || Action == caNone || d.PedidoAgrupado || !d.Integral || d.Composicao == QLatin1String("O") ||
        (d.Tipo != QStringLiteral("Devolução") && d.Tipo != QLatin1String("Refaturamento")))
        return;
    // The integral-kind instructions on the order's titles against the return's total.
    Query q;
    q.SQL.SetText(QStringLiteral(
        "SELECT /*PRG #4050*/ I.COMPLEMENTO FROM ORVIK_FIN.INSTRUCAO_TITULO I\n"
        "  JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER\n"
        "  JOIN ORVIK_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = :EMPRESA\n"
        " WHERE RT.SEQUENCIAL_PEDIDO = :PEDIDO\n"
        "   AND I.CODIGO_INSTRUCAO_COBRANCA IN (P.CODIGO_INSTRUCAO_INTEGRAL, P.INSTRUCAO_INTEGRAL_DEPOSITO)"));
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(::RetornaEmpresaCorrente().toLongLong());
    q.ParamByName(QStringLiteral("PEDIDO")).SetAsInteger(d.Pedido);
    q.Open();
    // The complements are stored as text, so they are converted and added here and not in the
    // statement. "12,50" and "100.00" make 112.5, and a "." adds 0.
    totalComplemento = 0;
    for (q.First(); !q.Eof(); q.Next())
        totalComplemento += numeroComplemento(q.Fields(0).AsString());
    valor_instrucao_dev = totalComplemento;
    const QString mascara = QStringLiteral("###,###,##0.00");
    // Both sides are compared as text with two decimals, so binary rounding in the sum doesn't
    // raise the question: 112.49999999 and 112.5 both read 112.50.
    if (FormatFloat(QStringLiteral("0.00"), totalComplemento) == FormatFloat(QStringLiteral("0.00"), d.TotalDesconto))
        return;
    const int resposta = MessageDlg(tr("Valor da Instrução (R$ ") + FormatFloat(mascara, totalComplemento) +
                                        tr(") não confere com o Valor Total da Devolução (R$ ") +
                                        FormatFloat(mascara, d.TotalDesconto) + tr("). Deseja Continuar!"),
                                    MsgDlgType::mtInformation, mbYesNo);
    // Any answer but No accepts the difference and lets the window close with the instructions as
    // they are.
    if (resposta != mrNo)
        return;
    // Only the instructions this window wrote go; the form stays open.
    {
        // The deletions share one transaction, so either all of this window's instructions go or
        // none do. Instructions that were on the titles before count in the total above but are
        // not deleted.
        Transaction tx(*Q_Titulo->GetDatabase());
        for (qint64 chave : std::as_const(m_instrucoesDevolucao)) {
            Query apaga;
            apaga.SetDatabase(Q_Titulo->GetDatabase());
            apaga.SQL.SetText(QStringLiteral("DELETE /*PRG #4050*/ FROM ORVIK_FIN.INSTRUCAO_TITULO "
                                             "WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :CHAVE"));
            apaga.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
            apaga.ExecSQL();
        }
        tx.Commit();
    }
    // The keys are forgotten once deleted, so a second attempt to close won't try them again. With
    // scratch key 5 emptied as well, the search below lists those titles again.
    m_instrucoesDevolucao.clear();
    ::LimpaClausulaIn(5);
    B_PesquisarClick(B_Pesquisar);
    Action = caNone;
}

// Empties the pending list by closing and reopening Q_Instrucao, which drops the rows that were
// not confirmed. The display format is set after the open, when the fields are there, and the
// total and buttons follow the empty list.
void TF_Instrucao_Titulo::limpaPendentes()
{
    Query &p = *Q_Instrucao;
    p.Close();
    p.Open();
    p.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");
    if (!p.IsEmpty())
        p.Delete();   // the shaping row
    valor_total = 0;
    mostraTotal();
    estadoBotoes();
}

void TF_Instrucao_Titulo::mostraTotal() { Label_Total->setText(FormatFloat(QStringLiteral("0.00"), valor_total)); }

// Either query may still be closed when this runs, for example when PreparaDevolucao opens the
// titles, so Active() is tested before IsEmpty(). Call it after each change to one of the two
// lists.
void TF_Instrucao_Titulo::estadoBotoes()
{
    const bool pendentes = Q_Instrucao->Active() && !Q_Instrucao->IsEmpty();
    B_Remove->setEnabled(pendentes);
    B_Confirmar->setEnabled(pendentes);
    B_Adiciona->setEnabled(Q_Titulo->Active() && !Q_Titulo->IsEmpty());
}

// Builds the list for a NOT IN clause. The leading 0 keeps the SQL valid when nothing is pending;
// with titles 15 and 22 pending the result is "0,15,22". It walks Q_Instrucao to the end and
// doesn't put the cursor back, so a caller must not count on the current row afterwards.
QString TF_Instrucao_Titulo::chavesPendentes() const
{
    // Keys of our own pending rows (numbers, not typed text).
    QStringList chaves{QStringLiteral("0")};
    Query &p = *Q_Instrucao;
    for (p.First(); !p.Eof(); p.Next())
        chaves << QString::number(p.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger());
    return chaves.join(u',');
}

// Validates the typed code and sets the form for its kind. m_tipo is cleared first, so a blank,
// unknown or forbidden code leaves no kind behind that could still be applied.
void TF_Instrucao_Titulo::Edit_InstrucaoExit(QObject *)
{
    Label_Instrucao->setText(tr("< Nenhum >"));
    m_tipo.clear();
    if (vazio(Edit_Instrucao->Text()))
        return;
    const QVariantMap t = tipoInstrucao(Edit_Instrucao->Text());
    if (t.isEmpty()) {
        MessageDlg(tr("Instrução cobrança inválida !"), MsgDlgType::mtError, mbOK);
        Edit_Instrucao->setFocus();
        Abort();
    }
    if (t.value(QStringLiteral("PERMISSAO")).toInt() == 0) {
        receivables::SemPermissaoInstrucao(t.value(QStringLiteral("DESCRICAO")).toString());
        Abort();
    }
    m_tipo = t;
    Label_Instrucao->setText(t.value(QStringLiteral("DESCRICAO")).toString());
    // "I" marks a kind that changes the title's collection kind. Just then is the new kind asked
    // for, and B_AdicionaClick uses the same test to skip the complement dialog.
    const bool mudaEspecie = t.value(QStringLiteral("CAMPO_MODIFICACAO")).toString() == QLatin1String("I");
    Edit_EspecieCobranca->setEnabled(mudaEspecie);
    b_EspecieCobranca->setEnabled(mudaEspecie);
    // Any kind and account left from an earlier instruction are dropped. Hiding the panel is more
    // than display: montaPesquisa and B_AdicionaClick read its visibility to decide whether a
    // local company and an account apply.
    if (!mudaEspecie) {
        for (TEdit *e : {Edit_EspecieCobranca, Edit_Local, Edit_Conta})
            e->SetText(QString());
        Label_EspecieCobranca->setText(tr("< Nenhum >"));
        for (QLabel *l : {Label_Local, Label_Conta, Label_Banco, Label_Agencia})
            l->clear();
        ContaCorrente->limpaDados();
        contaCorrenteSelecionada = false;
        Panel_Conta->setVisible(false);
        // The handler is also called from code, so the focus moves just when the target is on
        // screen.
        if (Word_Search->isVisible())
            Word_Search->setFocus();
    } else if (Edit_EspecieCobranca->isVisible()) {
        Edit_EspecieCobranca->setFocus();
    }
}

void TF_Instrucao_Titulo::b_InstrucaoClick(QObject *)
{
    // Lists the kinds the user may use, up to the code set in the company's parameters. With 50
    // there, code 51 is not offered; with no value the COALESCE compares the code with itself and
    // nothing is cut off. The 2 after the statement stands for the "Código" column, whose value is
    // returned.
    const QVariant v = PesquisaGlobal(
        QStringLiteral("SELECT /*PRG #4050*/ UPPER(I.DESCRICAO) \"Descrição\", I.CODIGO_INSTRUCAO_COBRANCA \"Código\"\n"
                       "  FROM ORVIK_FIN.INSTRUCAO_COBRANCA I\n"
                       " WHERE UPPER(I.DESCRICAO) LIKE :WordSearch\n"
                       "   AND PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(I.CODIGO_INSTRUCAO_COBRANCA) = 1\n"
                       "   AND I.CODIGO_INSTRUCAO_COBRANCA <= COALESCE((SELECT P.CODIGO_INSTRUCAO_COBRANCA FROM "
                       "ORVIK_FIN.PARAMETROS P\n"
                       "        WHERE P.CODIGO_EMPRESA = :EMPRESA), I.CODIGO_INSTRUCAO_COBRANCA)\n"
                       " ORDER BY 1"),
        2, true, {{QStringLiteral("EMPRESA"), ::RetornaEmpresaCorrente().toLongLong()}});
    if (v.isNull())
        return;
    Edit_Instrucao->SetText(v.toString());
    // Run by hand so that a code picked from the list passes the same checks as a typed one.
    Edit_InstrucaoExit(Edit_Instrucao);
}

// Loads the new collection kind and decides whether an account is needed. A disabled field means
// the instruction doesn't change the kind, so a blank is accepted then.
void TF_Instrucao_Titulo::Edit_EspecieCobrancaExit(QObject *)
{
    if (!Edit_EspecieCobranca->isEnabled())
        return;
    if (vazio(Edit_EspecieCobranca->Text())) {
        ::MessageBox(tr("É necessário selecionar uma Espécie Cobrança!"), atencao(), MB_OK | MB_ICONWARNING);
        Abort();
    }
    // The key is cast to text, so letters typed by the user find no row instead of failing a
    // number conversion. An unknown kind gives an empty map, which blanks the label and hides the
    // account panel.
    const QVariantMap e = SelectRow(QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO, TIPO, COBRANCA_ELETRONICA\n"
                                                   "  FROM ORVIK_FIN.ESPECIE_COBRANCA "
                                                   "WHERE CAST(ID_ESPECIE_COBRANCA AS text) = :ESPECIE"),
                                    {{QStringLiteral("ESPECIE"), Edit_EspecieCobranca->Text().trimmed()}});
    Label_EspecieCobranca->setText(e.value(QStringLiteral("DESCRICAO")).toString());
    // Type "CO" is the one that needs a current account; showing the panel is what makes
    // B_AdicionaClick insist on it.
    Panel_Conta->setVisible(e.value(QStringLiteral("TIPO")).toString() == QLatin1String("CO"));
    if (devolucao)
        presetInstrucaoDevolucao(e.value(QStringLiteral("COBRANCA_ELETRONICA")).toInt() == 1);
}

void TF_Instrucao_Titulo::b_EspecieCobrancaClick(QObject *)
{
    const QVariant v = PesquisaGlobal(QStringLiteral("SELECT /*PRG #4050*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\"\n"
                                               "  FROM ORVIK_FIN.ESPECIE_COBRANCA WHERE UPPER(DESCRICAO) LIKE :WordSearch "
                                               "ORDER BY 2"),
                                1, true);
    if (v.isNull())
        return;
    Edit_EspecieCobranca->SetText(QString::number(v.toLongLong()));
    Edit_EspecieCobrancaExit(Edit_EspecieCobranca);
}

// Checks the local company and searches again, because its code is bound as LOCAL in the title
// statement while the account panel is visible.
void TF_Instrucao_Titulo::Edit_LocalExit(QObject *)
{
    if (vazio(Edit_Local->Text()))
        return;
    const QVariant nome = SelectValue(QStringLiteral("SELECT /*PRG #4050*/ RAZAO_SOCIAL FROM ORVIK_FIS.EMPRESA WHERE "
                                                     "CAST(CODIGO_EMPRESA AS text) = :LOCAL"),
                                      {{QStringLiteral("LOCAL"), Edit_Local->Text().trimmed()}});
    if (!nome.isValid()) {
        ::MessageBox(tr("Empresa Local não cadastrada!"), atencao(), MB_OK | MB_ICONWARNING);
        Abort();
    }
    Label_Local->setText(nome.toString());
    B_PesquisarClick(B_Pesquisar);
}

void TF_Instrucao_Titulo::b_LocalClick(QObject *)
{
    const QVariant v = PesquisaGlobal(QStringLiteral("SELECT /*PRG #4050*/ CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\"\n"
                                               "  FROM ORVIK_FIS.EMPRESA WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch ORDER BY 1"),
                                1, true);
    if (v.isNull())
        return;
    Edit_Local->SetText(QString::number(v.toLongLong()));
    Edit_LocalExit(Edit_Local);
}

// Finds the one account that fits the collection kind's bank and the local company, from the
// search button or from the typed number, and loads it into ContaCorrente. It returns true and
// sets contaCorrenteSelecionada just when an account was loaded.
bool TF_Instrucao_Titulo::ValidaConta(bool doBotao)
{
    // Lowered before any check, so each way out with false leaves no account marked as selected.
    contaCorrenteSelecionada = false;
    auto recusa = [this](const QString &texto, QWidget *foco, int icone = MB_ICONWARNING) {
        ::MessageBox(texto, atencao(), MB_OK | icone);
        if (foco && foco->isVisible())
            foco->setFocus();
        return false;
    };
    // 1-3
    if (vazio(Edit_EspecieCobranca->Text()))
        return recusa(tr("Informe a Epécie de Cobrança!"), Edit_EspecieCobranca);
    const QVariantMap especie = SelectRow(QStringLiteral("SELECT /*PRG #4050*/ CODIGO_BANCO FROM ORVIK_FIN.ESPECIE_COBRANCA "
                                                         "WHERE CAST(ID_ESPECIE_COBRANCA AS text) = :ESPECIE"),
                                          {{QStringLiteral("ESPECIE"), Edit_EspecieCobranca->Text().trimmed()}});
    if (especie.isEmpty())
        return recusa(tr("Espécie de Cobrança não cadastrada!"), Edit_EspecieCobranca);
    // The bank comes from the collection kind and not from the user, and it limits the accounts
    // below. A kind without a bank therefore can't go on.
    const QVariant banco = especie.value(QStringLiteral("CODIGO_BANCO"));
    if (!banco.isValid() || banco.isNull())
        return recusa(tr("Banco não informado na Epécie de Cobrança!"), Edit_EspecieCobranca);
    if (vazio(Edit_Local->Text()))
        return recusa(tr("Informe a Empresa Local!"), Edit_Local, MB_ICONINFORMATION);
    // 4-5: the bank's accounts of the local unit or of its branches.
    const QString candidatas = QStringLiteral(
        "SELECT /*PRG #4050*/ C.NUMERO_CONTA \"Número\", C.NOME \"Descrição\", C.CODIGO_BANCO \"Banco\",\n"
        "       B.DESCRICAO \"Nome Banco\", C.CODIGO_AGENCIA \"Agência\", A.NOME \"Nome Agência\",\n"
        "       C.SEQUENCIAL_CONTA_CORRENTE \"Chave\"\n"
        "  FROM ORVIK_FIN.CONTA_CORRENTE C\n"
        "  JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
        "  LEFT JOIN ORVIK_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA\n"
        " WHERE C.CODIGO_BANCO = :BANCO\n"
        "   AND (CAST(C.CODIGO_EMPRESA AS text) = :LOCAL OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
        "ORVIK_FIS.FILIAL F\n"
        "        WHERE CAST(F.CODIGO_EMPRESA_FILIAL AS text) = :LOCAL))");
    QVariant escolhida;
    if (doBotao)
        escolhida = PesquisaGlobal(candidatas + QStringLiteral("\n ORDER BY 3, 1"), 7, false,
                             {{QStringLiteral("BANCO"), banco}, {QStringLiteral("LOCAL"), Edit_Local->Text().trimmed()}});
    const QString numero = Edit_Conta->Text().trimmed();
    if (numero.isEmpty() && !doBotao)
        return recusa(tr("Conta Corrente não Informada!") + u'\r' +
                          tr("Preenchimento obrigatório para Instruções de alteração de Espécie de Cobrança."),
                      Edit_Conta);
    // An empty number or a key of 0 switches off its own condition. Picking key 88 from the list
    // sends an empty number and 88; typing 1234 sends 1234 and 0. The same text and values serve
    // the count, the single read and the list, so the three agree.
    const QString filtro = candidatas +
                           QStringLiteral("\n   AND (:NUMERO = '' OR C.NUMERO_CONTA = :NUMERO)\n"
                                          "   AND (:CHAVE = 0 OR C.SEQUENCIAL_CONTA_CORRENTE = :CHAVE)");
    const QVariantMap valores{{QStringLiteral("BANCO"), banco},
                              {QStringLiteral("LOCAL"), Edit_Local->Text().trimmed()},
                              {QStringLiteral("NUMERO"), doBotao && !escolhida.isNull() ? QString() : numero},
                              {QStringLiteral("CHAVE"), escolhida.isNull() ? 0 : escolhida.toLongLong()}};
    const int quantas = SelectValue(QStringLiteral("SELECT COUNT(*) FROM (") + filtro + QStringLiteral(") X"), valores).toInt();
    qint64 conta = 0;
    if (quantas == 0) {
        for (QLabel *l : {Label_Conta, Label_Banco, Label_Agencia})
            l->clear();
        return recusa(tr("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"), Edit_Conta);
    }
    // A single match is taken without asking. Several, such as the same number at two agencies,
    // open the list so that the user picks one.
    if (quantas == 1) {
        conta = SelectValue(QStringLiteral("SELECT \"Chave\" FROM (") + filtro + QStringLiteral(") X"), valores).toLongLong();
    } else {
        conta = PesquisaGlobal(filtro + QStringLiteral("\n ORDER BY 3, 1"), 7, false, valores).toLongLong();
    }
    // 7
    ContaCorrente->carregaDados(conta);
    // Leaving the list without a choice turns into key 0, for which carregaDados finds no account
    // and clears the object. It ends here without a message, as the user gave up on purpose.
    if (ContaCorrente->getSequencialContaCorrente() == 0)
        return false;
    Label_Conta->setText(ContaCorrente->descricaoConta);
    Label_Banco->setText(QString::number(ContaCorrente->codigoBanco) + QStringLiteral(" - ") + ContaCorrente->nomeBanco);
    Label_Agencia->setText(ContaCorrente->codigoAgencia + QStringLiteral(" - ") + ContaCorrente->nomeAgencia);
    // The number is read again as text because ContaCorrente holds it converted to an integer,
    // which would drop leading zeros.
    Edit_Conta->SetText(SelectValue(QStringLiteral("SELECT NUMERO_CONTA FROM ORVIK_FIN.CONTA_CORRENTE WHERE "
                                                   "SEQUENCIAL_CONTA_CORRENTE = :C"),
                                    {{QStringLiteral("C"), conta}})
                            .toString());
    contaCorrenteSelecionada = true;
    return true;
}

// Turns the filters on the form into a statement and puts the values to bind into valores. The
// base text must end inside a WHERE clause and name the title table T, because conditions are
// appended to it with AND. The result has no final order, and callers wrap it again to exclude
// titles.
QString TF_Instrucao_Titulo::montaPesquisa(QVariantMap &valores)
{
    QString base;
    // The period comes first: when it is ticked, the closed folders box is not looked at. Both
    // limits of the BETWEEN are included.
    if (CB_Periodo->Checked()) {
        base = sql_anterior_titulo + (RG_Data->ItemIndex() == 1
                                          ? QStringLiteral("\n   AND T.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2")
                                          : QStringLiteral("\n   AND T.DATA_VENCIMENTO BETWEEN :DATA1 AND :DATA2"));
        valores.insert(QStringLiteral("DATA1"), Date_Inicio->Date());
        valores.insert(QStringLiteral("DATA2"), Date_Fim->Date());
    } else if (CB_PastasFechadas->Checked()) {
        base = QString::fromUtf8(kSqlPastasFechadas);
        if (CB_Especie->Checked()) {
            base += QStringLiteral("\n   AND T.CODIGO_ESPECIE = :ESPECIE");
            valores.insert(QStringLiteral("ESPECIE"), Edit_Especie->Text().trimmed());
        }
    } else {
        base = sql_anterior_titulo;
    }
    // The value() call gives 0, the code of "<Todas>", when the combo has no item selected.
    valores.insert(QStringLiteral("EMPRESA"), m_empresas.value(Combo_Empresa->ItemIndex()));
    // With the account panel hidden LOCAL is 0, even if a company code is still in the field.
    valores.insert(QStringLiteral("LOCAL"), Panel_Conta->isVisible() ? Edit_Local->Text().trimmed().toLongLong() : 0);
    if (devolucao)
        valores.insert(QStringLiteral("SEQUENCIAL_PEDIDO"), m_devolucao.Pedido);
    QString filtro;
    const QString texto = Word_Search->Text().trimmed();
    if (!texto.isEmpty()) {
        // The column comes from the fixed list, the value is bound.
        const QString coluna = u'"' + QString::fromUtf8(kColunas[qBound(0, ComboBox1->ItemIndex(), 10)]) + u'"';
        const QString operador = ComboBox2->Text();
        // Cast to text so that the same LIKE and case handling work on numbers and dates as well
        // as names.
        QString lado = QStringLiteral("CAST(X.%1 AS text)").arg(coluna);
        QString valor = texto;
        // The case change has to be made on both sides. For "Silva" with choice 0, "Contendo" and
        // "Favorecido", the condition is UPPER(CAST(X."Favorecido" AS text)) LIKE :VALOR with
        // %SILVA% bound. Any choice other than 0 or 1 compares the text as typed.
        if (RG_Caixa->ItemIndex() == 0) {
            lado = QStringLiteral("UPPER(%1)").arg(lado);
            valor = texto.toUpper();
        } else if (RG_Caixa->ItemIndex() == 1) {
            lado = QStringLiteral("LOWER(%1)").arg(lado);
            valor = texto.toLower();
        }
        if (operador == QLatin1String("Contendo"))
            valor = u'%' + valor + u'%';
        else if (operador == QLatin1String("Iniciado"))
            valor += u'%';
        else if (operador == QLatin1String("Finalizado"))
            valor.prepend(u'%');
        const bool like = operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
                          operador == QLatin1String("Finalizado");
        filtro = QStringLiteral("WHERE ") + lado + (like ? QStringLiteral(" LIKE :VALOR") : u' ' + operador + QStringLiteral(" :VALOR"));
        valores.insert(QStringLiteral("VALOR"), valor);
    }
    filtro_pesquisar_incluir = filtro;
    // The base is wrapped as X because the filter names the columns by their quoted aliases, which
    // the inner WHERE can't see.
    return QStringLiteral("SELECT * FROM (") + base + QStringLiteral(") X\n/* Clausula WHERE */\n") + filtro +
           QStringLiteral("\n/* Clausula ORDER BY */\n");
}

// Opens the title list with any statement that returns a "Valor" column. Values without a matching
// parameter are skipped, so callers may pass more than the statement uses. The display format is
// set after the open, once the fields exist.
void TF_Instrucao_Titulo::abreTitulos(const QString &sql, const QVariantMap &valores)
{
    Query &q = *Q_Titulo;
    q.Close();
    q.SQL.SetText(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (Param *p = q.GetParams().FindParam(it.key()))
            p->SetValue(it.value());
    q.Open();
    q.FieldByName(QStringLiteral("Valor")).DisplayFormat = QStringLiteral(",0.00");
    estadoBotoes();
}

// Lists the titles that match the form, without those already pending. The statement is built from
// scratch, so an order chosen by a title click is lost at each search.
void TF_Instrucao_Titulo::B_PesquisarClick(QObject *)
{
    QVariantMap valores;
    sql_apos_pesquisa = QStringLiteral("SELECT * FROM (") + montaPesquisa(valores) +
                        QStringLiteral(") Y WHERE Y.\"Chave\" NOT IN (") + chavesPendentes() + u')';
    // B_ConfirmarClick puts each title of the return that has its instruction under key 5, so the
    // list shrinks to the titles still to be handled.
    if (devolucao)
        sql_apos_pesquisa += QStringLiteral("\n   AND Y.\"Chave\" NOT IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 5)");
    abreTitulos(sql_apos_pesquisa, valores);
}

void TF_Instrucao_Titulo::B_PesquisarIncluirClick(QObject *)
{
    // The titles found are gathered under scratch key 0, then listed and added.
    QVariantMap valores;
    const QString pesquisa = montaPesquisa(valores);
    Query junta;
    junta.SetDatabase(Q_Titulo->GetDatabase());
    junta.SQL.SetText(QStringLiteral("INSERT INTO /*PRG #4050*/ ORVIK.CLAUSULA_IN (CHAVE, NUMERO)\nSELECT 0, Y.\"Chave\" FROM (") +
                      pesquisa + QStringLiteral(") Y WHERE Y.\"Chave\" NOT IN (") + chavesPendentes() + u')');
    // The names in valores depend on the filters in use, for example VALOR exists just when a text
    // was typed, so each is bound after checking that the statement has it.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (Param *p = junta.GetParams().FindParam(it.key()))
            p->SetValue(it.value());
    junta.ExecSQL();
    const int achados = junta.RowsAffected();
    sql_apos_pesquisa2 = QStringLiteral("SELECT * FROM (") + sql_anterior_titulo +
                         QStringLiteral(") X WHERE X.\"Chave\" IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0)\n"
                                        "   AND X.\"Chave\" NOT IN (") +
                         chavesPendentes() + u')';
    // The scratch rows already hold the outcome of the search, so the period, kind and text values
    // are not bound again; the base statement still needs these two.
    QVariantMap base{{QStringLiteral("EMPRESA"), valores.value(QStringLiteral("EMPRESA"))},
                     {QStringLiteral("LOCAL"), valores.value(QStringLiteral("LOCAL"))}};
    abreTitulos(sql_apos_pesquisa2, base);
    // Nothing was gathered by this search, so the list is shown but nothing is added.
    if (achados == 0)
        return;
    // Every gathered title goes, not only the current one.
    TV_Titulos->Site()->selectAll();
    B_AdicionaClick(B_Adiciona);
}

// Orders the list by wrapping the current statement and appending the marker with the new order. A
// later click cuts at the marker and adds another order, so clicking "Valor" and then "Vencimento"
// leaves one wrapper and one ORDER BY.
void TF_Instrucao_Titulo::TV_TitulosTitleClick(const QString &coluna)
{
    Query &q = *Q_Titulo;
    QString sql = q.SQL.Text();
    const int marca = sql.indexOf(kMarcaOrdem);
    sql = marca >= 0 ? sql.left(marca) : QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X");
    // The column is a field of the list, never typed text.
    sql += u'\n' + kMarcaOrdem + QStringLiteral("\nORDER BY \"") + QString(coluna).remove(u'"') + u'"';
    // No values are bound here: the reopened statement relies on those Q_Titulo already holds.
    // That is also why the inner text, with its parameters, is kept unchanged.
    q.Close();
    q.SQL.SetText(sql);
    q.Open();
    q.FieldByName(QStringLiteral("Valor")).DisplayFormat = QStringLiteral(",0.00");
    estadoBotoes();
}

void TF_Instrucao_Titulo::B_SelecionarTodosClick(QObject *) { TV_Titulos->Site()->selectAll(); }

// Adds the selected titles to the pending list with one instruction. A row is appended first for
// the dialog to edit, its values are read, and the loop then fills one row per title. Nothing
// reaches the database until B_ConfirmarClick.
void TF_Instrucao_Titulo::B_AdicionaClick(QObject *)
{
    Query &t = *Q_Titulo;
    if (!t.Active() || t.IsEmpty())
        return;
    // 1-2
    if (Panel_Conta->isVisible() && !contaCorrenteSelecionada && !ValidaConta(false))
        return;
    // The code may be on the form without its exit handler having loaded it, so it is validated
    // here. A blank code returns from that call with m_tipo still empty and is refused below.
    if (m_tipo.isEmpty()) {
        Edit_InstrucaoExit(Edit_Instrucao);
        if (m_tipo.isEmpty()) {
            MessageDlg(tr("Instrução cobrança inválida !"), MsgDlgType::mtError, mbOK);
            return;
        }
    }
    // Needed although Edit_InstrucaoExit checks too, because an instruction preset by a return
    // arrives in m_tipo unchecked.
    if (m_tipo.value(QStringLiteral("PERMISSAO")).toInt() == 0) {
        receivables::SemPermissaoInstrucao(m_tipo.value(QStringLiteral("DESCRICAO")).toString());
        return;
    }
    const bool mudaEspecie = m_tipo.value(QStringLiteral("CAMPO_MODIFICACAO")).toString() == QLatin1String("I");
    // With fewer than two rows selected the current record is used, so an instruction can be added
    // without selecting anything.
    QList<int> linhas = TV_Titulos->SelectedRows();
    if (linhas.size() < 2)
        linhas = {t.RecNo()};
    // The server's date, so the instruction doesn't depend on the workstation's clock.
    const QDate hoje = ::RetornaDataHoraServidor().date();
    Query &p = *Q_Instrucao;
    // Copies the current title of t into the current row of p. It captures both queries by
    // reference, so the loop must place both cursors before each call.
    auto preenche = [&](const QVariant &data, const QVariant &complemento, const QVariant &observacao) {
        auto f = [&p](const char *n) -> Field & { return p.FieldByName(QLatin1String(n)); };
        f("SEQUENCIAL_TITULO_RECEBER").SetValue(t.FieldByName(QStringLiteral("Chave")).Value());
        f("NUMERO_TITULO").SetValue(t.FieldByName(QStringLiteral("Numero")).Value());
        f("NUMERO_TITULO_BANCO").SetValue(t.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).Value());
        f("DATA_VENCIMENTO").SetValue(t.FieldByName(QStringLiteral("Vencimento")).Value());
        f("VALOR").SetValue(t.FieldByName(QStringLiteral("Valor")).Value());
        f("FAVORECIDO").SetValue(t.FieldByName(QStringLiteral("Favorecido")).Value());
        f("CODIGO_INSTRUCAO_COBRANCA").SetValue(m_tipo.value(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")));
        f("DESCRICAO_INSTRUCAO").SetAsString(m_tipo.value(QStringLiteral("DESCRICAO")).toString().left(40));
        f("USUARIO").SetAsInteger(::RetornaCodigoUsuario());
        // A change of collection kind carries the new kind's code as its complement and today's
        // date. The three arguments are ignored then, as no dialog was shown.
        if (mudaEspecie) {
            f("ID_ESPECIE_COBRANCA").SetAsInteger(Edit_EspecieCobranca->Text().trimmed().toLongLong());
            // Without the panel the account field stays unset, and B_ConfirmarClick writes null
            // for it.
            if (Panel_Conta->isVisible())
                f("SEQUENCIAL_CONTA_CORRENTE").SetAsInteger(ContaCorrente->getSequencialContaCorrente());
            f("DATA").SetAsDate(hoje);
            f("COMPLEMENTO").SetAsString(Edit_EspecieCobranca->Text().trimmed());
            f("OBSERVACAO").SetAsString(QStringLiteral("."));
        } else {
            f("DATA").SetValue(data);
            f("COMPLEMENTO").SetValue(complemento);
            f("OBSERVACAO").SetValue(observacao);
        }
    };
    // 3: the row's complement takes the kind's form.
    p.Append();
    Field &complemento = p.FieldByName(QStringLiteral("COMPLEMENTO"));
    // The field outlives the row, so the date mask of an earlier instruction has to be removed
    // before this kind sets its own.
    complemento.EditMask.clear();
    const bool comComplemento = m_tipo.value(QStringLiteral("COMPLEMENTO")).toInt() == 1;
    const QString forma = m_tipo.value(QStringLiteral("TIPO_COMPLEMENTO")).toString();
    // Kinds without a complement get a disabled field, form "V" a read-only one, and both store
    // "."; form "D" gets a date mask, and the rest is typed freely.
    Detalhe->DBEdit_Complemento->setEnabled(comComplemento);
    SetControlReadOnly(Detalhe->DBEdit_Complemento, comComplemento && forma == QLatin1String("V"));
    if (!comComplemento || forma == QLatin1String("V"))
        complemento.SetAsString(QStringLiteral("."));
    else if (forma == QLatin1String("D"))
        complemento.EditMask = QStringLiteral("!99/99/0000;1;_");
    // 4: a return gives the complement (kinds that take one).
    if (devolucao && comComplemento && forma != QLatin1String("V") && forma != QLatin1String("D"))
        complemento.SetAsString(FormatFloat(QStringLiteral("0.00"),
                                            receivables::ComplementoDevolucao(
                                                m_devolucao, t.FieldByName(QStringLiteral("Valor")).AsFloat(),
                                                t.FieldByName(QStringLiteral("ABATIMENTO")).AsFloat(),
                                                t.FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat())));
    // The field is detached and attached again after the mask and the value are in place, so that
    // the edit binds to them as they now are.
    Detalhe->DBEdit_Complemento->SetDataField(QString());
    Detalhe->DBEdit_Complemento->SetDataField(QStringLiteral("COMPLEMENTO"));
    p.FieldByName(QStringLiteral("DATA")).SetAsDate(hoje);
    // 5-6: the dialog once, for one title or for all the selected ones.
    if (!mudaEspecie && orvik::ShowModal(Detalhe) != mrOk) {
        p.Cancel();
        return;
    }
    // Read before the loop, since p.Append moves away from the row the dialog filled. Every
    // selected title receives these same values, including a complement worked out from the title
    // that was current when the row was appended.
    const QVariant data = p.FieldByName(QStringLiteral("DATA")).Value();
    const QVariant texto = complemento.Value();
    const QVariant observacao = p.FieldByName(QStringLiteral("OBSERVACAO")).Value();
    const Bookmark volta = t.GetBookmark();
    // The first title fills the row that was already appended for the dialog, and the others
    // append their own. Three titles take one append before the loop and two inside it.
    bool primeira = true;
    for (int linha : linhas) {
        t.SetRecNo(linha);
        if (!primeira)
            p.Append();
        preenche(data, texto, observacao);
        p.Post();
        valor_total += p.FieldByName(QStringLiteral("VALOR")).AsFloat();
        primeira = false;
    }
    // The loop moved the list's cursor, so it goes back to the title the user was on.
    if (t.BookmarkValid(volta))
        t.GotoBookmark(volta);
    mostraTotal();
    // 7: the added titles leave the list.
    B_PesquisarClick(B_Pesquisar);
}

// Takes the current row off the pending list. Its value is subtracted before the delete, while the
// row can still be read, and the search then shows the title again.
void TF_Instrucao_Titulo::B_RemoveClick(QObject *)
{
    Query &p = *Q_Instrucao;
    if (!p.Active() || p.IsEmpty())
        return;
    valor_total -= p.FieldByName(QStringLiteral("VALOR")).AsFloat();
    p.Delete();
    mostraTotal();
    B_PesquisarClick(B_Pesquisar);
}

// Writes the pending rows as instructions and then clears the form. In a return each one is also
// tied to the return; otherwise a change of collection kind may update the title's fine and
// interest.
void TF_Instrucao_Titulo::B_ConfirmarClick(QObject *)
{
    Query &p = *Q_Instrucao;
    if (!p.Active() || p.IsEmpty())
        return;
    Database &db = *Q_Titulo->GetDatabase();
    // Kept apart from m_instrucoesDevolucao until the commit, so that keys undone by an error are
    // never remembered as written.
    QList<qint64> escritas;
    {
        // One transaction for every pending row; an error writes none of them.
        Transaction tx(db);
        const QString mora = ::RetornaConfiguracao(QStringLiteral("CALCULO_MORA")).toString().toUpper();
        const QString multa = ::RetornaConfiguracao(QStringLiteral("CALCULO_MULTA")).toString().toUpper();
        for (p.First(); !p.Eof(); p.Next()) {
            auto f = [&p](const char *n) -> Field & { return p.FieldByName(QLatin1String(n)); };
            Query insere;
            insere.SetDatabase(&db);
            insere.SQL.SetText(QStringLiteral(
                "INSERT INTO /*PRG #4050*/ ORVIK_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,\n"
                "       CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO,\n"
                "       SEQ_CONTA_CORRENTE)\n"
                "VALUES (:SEQUENCIAL, :CODIGO, :TITULO, :DATA, :USUARIO, :COMPLEMENTO, :OBSERVACAO, :CONTA)"));
            // The key is fetched before the insert because the return's relation and the list of
            // written keys need it afterwards.
            const qint64 chave = qint64(::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_INSTRUCAO_TITULO")));
            insere.ParamByName(QStringLiteral("SEQUENCIAL")).SetAsInteger(chave);
            insere.ParamByName(QStringLiteral("CODIGO")).SetValue(f("CODIGO_INSTRUCAO_COBRANCA").Value());
            insere.ParamByName(QStringLiteral("TITULO")).SetValue(f("SEQUENCIAL_TITULO_RECEBER").Value());
            insere.ParamByName(QStringLiteral("DATA")).SetAsDate(f("DATA").AsDate());
            insere.ParamByName(QStringLiteral("USUARIO")).SetValue(f("USUARIO").Value());
            insere.ParamByName(QStringLiteral("COMPLEMENTO")).SetValue(f("COMPLEMENTO").Value());
            insere.ParamByName(QStringLiteral("OBSERVACAO")).SetValue(f("OBSERVACAO").Value());
            // AsInteger gives 0 when no account was set, and null is written in that case instead
            // of an account key of 0.
            if (f("SEQUENCIAL_CONTA_CORRENTE").AsInteger() == 0)
                insere.ParamByName(QStringLiteral("CONTA")).Clear();
            else
                insere.ParamByName(QStringLiteral("CONTA")).SetValue(f("SEQUENCIAL_CONTA_CORRENTE").Value());
            insere.ExecSQL();
            if (devolucao) {
                // Related to the return; the title leaves the return's list.
                Query relaciona;
                relaciona.SetDatabase(&db);
                relaciona.SQL.SetText(QStringLiteral(
                    "SELECT /*PRG #4050*/ PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO(:DEVOLUCAO, :INSTRUCAO)"));
                relaciona.ParamByName(QStringLiteral("DEVOLUCAO")).SetAsInteger(m_devolucao.IdDevolucao);
                relaciona.ParamByName(QStringLiteral("INSTRUCAO")).SetAsInteger(chave);
                // The database function is called through a SELECT, so the statement is opened
                // rather than executed.
                relaciona.Open();
                ::InsereClausulaIn(5, f("SEQUENCIAL_TITULO_RECEBER").AsFloat());
                escritas << chave;
                continue;
            }
            // No collection kind was stored for this row, so the instruction doesn't move the
            // title and its charges stay as they are.
            if (f("ID_ESPECIE_COBRANCA").AsInteger() == 0)
                continue;
            // A manual title moving to another bank's collection takes the kind's fine and interest.
            const QVariantMap k = SelectRow(
                QStringLiteral("SELECT /*PRG #4050*/ E.TIPO, E.CODIGO_BANCO, E.PERCENTUAL_MORA_DIARIA, E.MULTA,\n"
                               "       T.ORIGEM, T.CODIGO_BANCO BANCO_TITULO, T.VALOR\n"
                               "  FROM ORVIK_FIN.ESPECIE_COBRANCA E, ORVIK_FIN.V_TITULO_RECEBER T\n"
                               " WHERE E.ID_ESPECIE_COBRANCA = :ESPECIE AND T.SEQUENCIAL_TITULO_RECEBER = :TITULO"),
                {{QStringLiteral("ESPECIE"), f("ID_ESPECIE_COBRANCA").Value()},
                 {QStringLiteral("TITULO"), f("SEQUENCIAL_TITULO_RECEBER").Value()}});
            // The charges change when ORIGEM is "D", the new kind is of type "CO" and its bank
            // differs from the title's. A title with no bank yet counts as different.
            const QVariant bancoTitulo = k.value(QStringLiteral("BANCO_TITULO"));
            if (k.value(QStringLiteral("ORIGEM")).toString() != QLatin1String("D") ||
                k.value(QStringLiteral("TIPO")).toString() != QLatin1String("CO") ||
                (!bancoTitulo.isNull() && bancoTitulo.toLongLong() == k.value(QStringLiteral("CODIGO_BANCO")).toLongLong()))
                continue;
            const double valor = k.value(QStringLiteral("VALOR")).toDouble();
            const double percentualMora = k.value(QStringLiteral("PERCENTUAL_MORA_DIARIA")).toDouble();
            const double percentualMulta = k.value(QStringLiteral("MULTA")).toDouble();
            Query atualiza;
            atualiza.SetDatabase(&db);
            atualiza.SQL.SetText(QStringLiteral("UPDATE /*PRG #4050*/ ORVIK_FIN.TITULO_RECEBER SET MULTA = :MULTA, "
                                                "MORA_DIARIA = :MORA WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
            // The two settings decide between a percentage and an amount, and METODO_C means the
            // opposite in each. For a title of 500 with 0.1 of daily interest and a fine of 2,
            // METODO_C stores 0.1 and 10, while any other method stores 0.5 and 2.
            atualiza.ParamByName(QStringLiteral("MORA"))
                .SetAsFloat(mora == QLatin1String("METODO_C") ? percentualMora : percentualMora * valor / 100);
            atualiza.ParamByName(QStringLiteral("MULTA"))
                .SetAsFloat(multa == QLatin1String("METODO_C") ? percentualMulta * valor / 100 : percentualMulta);
            atualiza.ParamByName(QStringLiteral("TITULO")).SetValue(f("SEQUENCIAL_TITULO_RECEBER").Value());
            atualiza.ExecSQL();
        }
        tx.Commit();
    }
    m_instrucoesDevolucao += escritas;
    limpaPendentes();
    // A return keeps its instruction on the form, ready for the order's next title.
    if (!devolucao) {
        Edit_Instrucao->SetText(QString());
        Label_Instrucao->setText(tr("< Nenhum >"));
        m_tipo.clear();
    }
    for (TEdit *e : {Edit_EspecieCobranca, Edit_Local, Edit_Conta})
        e->SetText(QString());
    Label_EspecieCobranca->setText(tr("< Nenhum >"));
    for (QLabel *l : {Label_Local, Label_Conta, Label_Banco, Label_Agencia})
        l->clear();
    ContaCorrente->limpaDados();
    contaCorrenteSelecionada = false;
    Panel_Conta->setVisible(false);
    // A return needs the search to take the confirmed titles off its list. Otherwise the list on
    // screen already lacks them, since they were left out when they became pending.
    if (devolucao)
        B_PesquisarClick(B_Pesquisar);
    else if (Edit_Instrucao->isVisible())
        Edit_Instrucao->setFocus();
    MessageDlg(tr("Operação confirmada !"), MsgDlgType::mtInformation, mbOK);
}

// ---- TF_Instrucao_Titulo_Detalhe --------------------------------------------

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(TF_Instrucao_Titulo *janela)
    : TCF_Instrucao_Titulo_Detalhe(janela, janela->DS_Instrucao), m_janela(janela)
{
}

// The date is fixed to the one B_AdicionaClick set. The complement gets the focus just when the
// kind takes one, as that is when the field is enabled.
void TF_Instrucao_Titulo_Detalhe::FormShow(QObject *Sender)
{
    TCF_Instrucao_Titulo_Detalhe::FormShow(Sender);
    DBDate_Data->setEnabled(false);
    if (DBEdit_Complemento->isEnabled())
        DBEdit_Complemento->setFocus();
}

// Checks the complement against the form its kind asks for. On a refusal it returns without
// closing, so the user can correct the text and the row stays in edit.
void TF_Instrucao_Titulo_Detalhe::B_OKClick(QObject *)
{
    // Moves the typed text into the field first, because OK can be reached without the edit losing
    // the focus and the checks below read the field, not the control.
    DBEdit_Complemento->UpdateRecord();
    const QString forma = m_janela->Tipo().value(QStringLiteral("TIPO_COMPLEMENTO")).toString();
    const QString texto = m_janela->Q_Instrucao->FieldByName(QStringLiteral("COMPLEMENTO")).AsString().trimmed();
    // The text must be a real date in this format: 31/02/2024 is refused, and so is a mask left
    // partly blank.
    if (forma == QLatin1String("D") && !QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid()) {
        MessageDlg(tr("Data inválida. Por favor, verifique!"), MsgDlgType::mtError, mbOK);
        return;
    }
    // Text that isn't a number gets the same message as a negative one. "12,50" and 0 pass, "-5"
    // and "abc" don't.
    if (forma == QLatin1String("N")) {
        bool numero = false;
        const double v = numeroComplemento(texto, &numero);
        if (!numero || v < 0) {
            MessageDlg(tr("Não são permitidos valores negativos!"), MsgDlgType::mtError, mbOK);
            return;
        }
    }
    done(mrOk);
}
