/*
 * Runs the window that creates, shows, changes and saves one receivable title, working on the row
 * where the title list's query stands. The constructor only wires handlers; LigaLista must attach
 * the list before the window is shown, and FormShow then rebuilds locks, tabs and detail queries
 * for that row. Leaving a field runs its exit method, which fills the descriptive columns and may
 * refuse the value by aborting. Grava saves, leaving the commit to the returns wizard in return
 * mode. Instructions save the title first and read its stored row back. Boletos are issued singly
 * or for the list's marked titles.
 */
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include "framework/db/Currency.h"
#include "framework/db/Database.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_Notify.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/EdicaoTitulos.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBText.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Edit.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"
#include "receivables/boleto/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/boleto/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "receivables/titles/DevolucaoTitulos.h"
#include "receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/titles/U_GerarParcelasContasReceber.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/titles/NotasSaidaAbertas.h"
#include "receivables/titles/TituloReceberRelatorio.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

#include <cmath>
#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <initializer_list>
#include <utility>

using namespace orvik;

TF_Titulo_Receber_Novo_Detalhe *F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

// The order of these entries is part of the logic: origemDiversos tests item 0, RG_OrigemClick
// tests items 1 and 2, and FormShow leaves only the first two buttons enabled on a new manual
// title. Moving an entry changes those rules without any error. "Mensalidades", the one entry
// marked true, stands behind the tested positions, so it does not shift them.
const orvik::ItemOrigem kOrigens[] = {
    {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo_Detalhe", "Diversos"), "D"},
    {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo_Detalhe", "Previsões"), "P"},
    {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo_Detalhe", "Faturamento"), "F"},
    {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo_Detalhe", "Contrato"), "T"},
    {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo_Detalhe", "Adiantamento"), "A"},
    {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo_Detalhe", "Mensalidades"), "M", true},
    {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo_Detalhe", "Conversão"), "O"},
};

// Returns the first column of the first row. No row and a null column both come back as a null
// value, so the existence tests select the constant 1 and check isNull, while BuscarDadosConta
// needs a second query to tell a missing account from one without a name.
QVariant Valor(const QString &sql, std::initializer_list<std::pair<const char *, QVariant>> parametros = {})
{
    Query q;
    q.SQL.SetText(sql);
    for (const auto &[nome, valor] : parametros)
        q.ParamByName(QLatin1String(nome)).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// A setting that cannot be read comes back as an invalid value, which toInt turns into 0 and
// toString into an empty text. Callers that compare with 1 or with a method name therefore treat a
// failed read as the option being off, and the window still opens.
QVariant Configuracao(const char *coluna)
{
    try {
        return ::RetornaConfiguracao(QLatin1String(coluna));
    } catch (const std::exception &) {
        return {};
    }
}

// Null entries are skipped. Enabled and read-only are handled as two separate states throughout
// this window, so freeing a field may take both: B_NovoClick, for one, lifts the read-only state
// of the company field and also enables it.
void habilita(std::initializer_list<QWidget *> controles, bool habilitado)
{
    for (QWidget *w : controles)
        if (w)
            w->setEnabled(habilitado);
}

void somenteLeitura(std::initializer_list<QWidget *> controles, bool leitura)
{
    for (QWidget *w : controles)
        if (w)
            SetControlReadOnly(w, leitura);
}

// Null and blank text count as empty, but a stored zero does not: "0" is text. Callers for whom
// zero also means "none" add their own test, as SaiCliente does with a CODIGO_CEDENTE of 0.
bool Vazio(const Field &f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// Shared by the searches for client, cedente and emitente, which are all rows of the client table.
// The code has to stay the second column, because escolhe asks the search for column 2. The inner
// join leaves out clients that have no matching row in V_ENTIDADE.
const char *const kClientes =
    "SELECT /*PRG #4050*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\"\n"
    "  FROM ORVIK_FIN.CLIENTE C JOIN ORVIK_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    " WHERE UPPER(C.RAZAO_SOCIAL) LIKE :wordsearch ORDER BY C.RAZAO_SOCIAL";
// Serves both the company and the local company search and offers only companies for which
// PERMISSAO_EMPRESA returns 1. As with the client search, the code must remain in column 2.
const char *const kEmpresas =
    "SELECT /*PRG #4050*/ RAZAO_SOCIAL \"Empresa\", CODIGO_EMPRESA \"Código\" FROM ORVIK_FIS.EMPRESA\n"
    " WHERE ORVIK.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 AND UPPER(RAZAO_SOCIAL) LIKE :wordsearch\n"
    " ORDER BY RAZAO_SOCIAL";

} // namespace

// Wires events and nothing more. No list is attached yet, so the title must not be read here; the
// handlers read it when they run, and many of them return early while m_lista is null.
TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(QWidget *owner, DataSource *titulos)
    : TCF_Titulo_Receber_Novo_Detalhe(owner, titulos)
{
    DBEdit_Cliente->OnExit = [this](QObject *) { SaiCliente(); };
    DBEdit_Cedente->OnExit = [this](QObject *) { SaiCedente(); };
    DBEdit_Agente->OnExit = [this](QObject *) { SaiAgente(); };
    DBEdit_Emitente->OnExit = [this](QObject *) { SaiEmitente(); };
    DBEdit_Empenho->OnExit = [this](QObject *) { SaiEmpenho(); };
    DBEdit_ObjetoCusto->OnExit = [this](QObject *) { SaiObjetoCusto(); };
    DBEdit_Empresa->OnExit = [this](QObject *) { SaiEmpresa(); };
    DBEdit_Local->OnExit = [this](QObject *) { SaiLocal(); };
    DBEdit_Especie->OnExit = [this](QObject *) { SaiEspecie(); };
    DBEdit_Moeda->OnExit = [this](QObject *) { SaiMoeda(); };
    DBEdit_Valor->OnExit = [this](QObject *) { SaiValor(); };
    DBEdit_Desconto->OnExit = [this](QObject *) { SaiDesconto(); };
    // Opens the discount date for typing as soon as the discount is entered. SaiDesconto settles
    // it on leaving: with a discount of 10 the date stays open, with 0 regraDataDesconto clears it
    // and makes it read-only again.
    DBEdit_Desconto->OnEnter = [this](QObject *) { SetControlReadOnly(DBDate_Desconto, false); };
    DBEdit_ValorFechamentoCambio->OnExit = [this](QObject *) { SaiDesconto(); };
    DBDate_VencimentoOriginal->OnExit = [this](QObject *) { SaiVencimentoOriginal(); };
    DBEdit_EspecieCobranca->OnExit = [this](QObject *) { SaiEspecieCobranca(); };
    DBEdit_Banco->OnEnter = [this](QObject *) { EntraBanco(); };
    DBEdit_Banco->OnExit = [this](QObject *) { SaiBanco(); };
    DBEdit_ContaCorrente->OnExit = [this](QObject *) { SaiContaCorrente(); };
    // Only a change typed by the user asks for an account search. The focus test filters out
    // values written by code, such as the default account set by SaiBanco, which would otherwise
    // make SaiContaCorrente look up an account that is already resolved.
    DBEdit_ContaCorrente->OnChange = [this](QObject *) {
        if (m_lista && emEdicao() && DBEdit_ContaCorrente->hasFocus())
            PesquisarConta = true;
    };
    RG_Origem->OnUserClick = [this](QObject *s) { RG_OrigemClick(s); };
    B_AdicionaInstrucao->OnClick = [this](QObject *s) { B_AdicionaInstrucaoClick(s); };
    B_ModificaInstrucao->OnClick = [this](QObject *s) { B_ModificaInstrucaoClick(s); };
    B_ExcluiInstrucao->OnClick = [this](QObject *s) { B_ExcluiInstrucaoClick(s); };
    // The menu entry follows the state of the button, so it cannot start an instruction that the
    // button currently blocks. The delete entry below works the same way.
    AdicionaInstrucao1->OnClick = [this](QObject *) {
        if (B_AdicionaInstrucao->isEnabled())
            B_AdicionaInstrucao->Click();
    };
    ExcluiInstrucao1->OnClick = [this](QObject *) {
        if (B_ExcluiInstrucao->isEnabled())
            B_ExcluiInstrucao->Click();
    };
    // Connected straight to a Qt signal, so the handler runs inside Guard: handlers here may
    // throw, and Qt does not support exceptions travelling out of a slot through its signal code.
    QObject::connect(tvInstrucao->Site(), &QAbstractItemView::doubleClicked, this,
                     [this](const QModelIndex &) { Guard(this, [&] { tvInstrucaoDblClick(cxGridInstrucao); }); });
    Q_Instrucao->OnNewRecord = [this](Query &q) { Q_InstrucaoNewRecord(q); };
    Q_Instrucao->BeforePost = [this](Query &q) { Q_InstrucaoBeforePost(q); };
    Q_Instrucao->AfterPost = [this](Query &q) { Q_InstrucaoAfterPost(q); };
    Q_Instrucao->BeforeDelete = [this](Query &q) { Q_InstrucaoBeforeDelete(q); };
    Q_Instrucao->AfterScroll = [this](Query &q) { Q_InstrucaoAfterScroll(q); };
    // Opening runs the same handler as scrolling, so the delete and modify buttons are also set
    // right for a title whose instruction list is empty.
    Q_Instrucao->AfterOpen = [this](Query &q) { Q_InstrucaoAfterScroll(q); };
    B_AdicionaObservacao->OnClick = [this](QObject *s) { B_AdicionaObservacaoClick(s); };
    B_ModificaObservacao->OnClick = [this](QObject *s) { B_ModificaObservacaoClick(s); };
    B_ExcluiObservacao->OnClick = [this](QObject *s) { B_ExcluiObservacaoClick(s); };
    Q_Observacao->OnNewRecord = [this](Query &q) { Q_ObservacaoNewRecord(q); };
    Q_Observacao->AfterPost = [this](Query &q) { Q_ObservacaoAfterPost(q); };
    B_AdicionaComentario->OnClick = [this](QObject *s) { B_AdicionaComentarioClick(s); };
    B_ModificaComentario->OnClick = [this](QObject *s) { B_ModificaComentarioClick(s); };
    B_ExcluiComentario->OnClick = [this](QObject *s) { B_ExcluiComentarioClick(s); };
    QObject::connect(tvComentario->Site(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &) {
        Guard(this, [&] { B_ModificaComentarioClick(cxGridComentario); });
    });
    Q_Comentario->OnNewRecord = [this](Query &q) { Q_ComentarioNewRecord(q); };
    QObject::connect(PageControl1, &QTabWidget::currentChanged, this,
                     [this](int) { Guard(this, [&] { PageControl1Change(PageControl1); }); });
    b_parcela->OnClick = [this](QObject *s) { b_parcelaClick(s); };
    btnVisualizaBoleto->OnClick = [this](QObject *s) { btnVisualizaBoletoClick(s); };
    btnNovoBoleto->OnClick = [this](QObject *s) { btnNovoBoletoClick(s); };
    btnEnviaBoleto->OnClick = [this](QObject *s) { btnEnviaBoletoClick(s); };
    btnComplementarBoleto->OnClick = [this](QObject *) { BoletoComplementar(QStringLiteral("C")); };
    btnVisualizaSerasa->OnClick = [this](QObject *s) { btnVisualizaSerasaClick(s); };
    // The batch's money columns as the tab shows them; the labels read them again.
    Q_Bordero->AfterOpen = [this](Query &q) {
        for (const char *c : {"VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA", "VALOR_LIQUIDO", "CUSTO_REGISTRO", "RECOMPRA",
                              "OUTRAS_TAXAS", "VALOR_TAXA_BANCO"})
            q.FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral("##,###,##0.00");
        DS_Bordero->notifyLayoutChanged();
    };
    // Both detail queries take their key from the title row through the master link. That is why
    // AbreDetalhesLista merely closes and reopens them, while the other details get their
    // parameter set by reabre.
    Q_Comissao->MasterSource = DS_Titulo_Receber;
    Q_HistCancelamentoBaixa->MasterSource = DS_Titulo_Receber;
    // The value is worked out both when an index is clicked and when the field is left, so a
    // choice made with the mouse shows its amount at once and one made from the keyboard is not
    // missed.
    DBLookup_IndiceLucroPerda->OnExit = [this](QObject *) { SaiIndiceLucroPerda(); };
    DBLookup_IndiceLucroPerda->OnClick = [this](QObject *) { SaiIndiceLucroPerda(); };
    btnSubstituirBoleto->OnClick = [this](QObject *) { BoletoComplementar(QStringLiteral("S")); };
    b_aprovacao->OnClick = [this](QObject *s) { b_aprovacaoClick(s); };

    b_Cliente->OnClick = [this](QObject *) {
        escolhe(QString::fromUtf8(kClientes), {}, "CODIGO_CLIENTE",
                &TF_Titulo_Receber_Novo_Detalhe::SaiCliente);
    };
    b_Cedente->OnClick = [this](QObject *) {
        escolhe(QString::fromUtf8(kClientes), {}, "CODIGO_CEDENTE",
                &TF_Titulo_Receber_Novo_Detalhe::SaiCedente);
    };
    b_Emitente->OnClick = [this](QObject *) {
        escolhe(QString::fromUtf8(kClientes), {}, "CODIGO_CLIENTE_EMITENTE",
                &TF_Titulo_Receber_Novo_Detalhe::SaiEmitente);
    };
    // With the setting on, only representatives linked to the title's client are offered; while no
    // client is chosen the comparison is with null and the search lists nothing. The CLIENTE value
    // is passed only when the statement contains that parameter.
    b_Agente->OnClick = [this](QObject *) {
        const bool filtra = Configuracao("FILTRA_AGENTE_TITULO_RECEBER").toInt() == 1;
        QString sql = QString::fromUtf8(
            "SELECT /*PRG #4050*/ R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\"\n"
            "  FROM ORVIK_FIN.REPRESENTANTE R JOIN ORVIK_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
            " WHERE UPPER(R.RAZAO_SOCIAL) LIKE :wordsearch");
        if (filtra)
            sql += QStringLiteral("\n   AND R.CODIGO_REPRESENTANTE IN (SELECT X.CODIGO_REPRESENTANTE FROM "
                                  "ORVIK_FIN.CLIENTE_REPRESENTANTE X WHERE X.CODIGO_CLIENTE = :CLIENTE)");
        sql += QStringLiteral("\n ORDER BY R.RAZAO_SOCIAL");
        escolhe(sql, filtra ? QVariantMap{{"CLIENTE", campo("CODIGO_CLIENTE").Value()}} : QVariantMap{},
                "CODIGO_REPRESENTANTE", &TF_Titulo_Receber_Novo_Detalhe::SaiAgente);
    };
    // Offers the same accounts that ChecaContaFinanceira accepts when a code is typed: active and
    // marked as financial. With the unified plan it adds two limits: the account must have no
    // children, and it must belong to the title's company or to a company that has it as a branch.
    // If FILIAL holds company 1 with branch 7, a title of company 7 is offered accounts of 1 and
    // 7.
    b_Empenho->OnClick = [this](QObject *) {
        QString sql = QString::fromUtf8(
            "SELECT /*PRG #4050*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\"\n"
            "  FROM ORVIK_GER.EMPENHO E JOIN ORVIK_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = "
            "E.CODIGO_GRUPO_EMPENHO\n"
            " WHERE G.TIPO IN ('R', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
            "   AND UPPER(E.DESCRICAO) LIKE :wordsearch");
        if (plano_contas_unificado == 1)
            sql += QStringLiteral(
                "\n   AND E.CODIGO_EMPENHO IN (SELECT CC.CONTA FROM ORVIK_FIS.CONTA_CONTABIL CC\n"
                "        WHERE (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
                "ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
                "          AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)");
        sql += QStringLiteral("\n ORDER BY 2");
        escolhe(sql,
                plano_contas_unificado == 1 ? QVariantMap{{"EMPRESA", campo("CODIGO_EMPRESA").Value()}} : QVariantMap{},
                "CODIGO_EMPENHO", &TF_Titulo_Receber_Novo_Detalhe::SaiEmpenho);
    };
    b_Banco->OnClick = [this](QObject *) {
        escolhe(QStringLiteral("SELECT /*PRG #4050*/ COALESCE(NOME, DESCRICAO) \"Nome\", CODIGO_BANCO "
                               "\"Código\"\n  FROM ORVIK_FIN.BANCO WHERE UPPER(COALESCE(NOME, DESCRICAO)) "
                               "LIKE :wordsearch ORDER BY 1"),
                {}, "CODIGO_BANCO", &TF_Titulo_Receber_Novo_Detalhe::SaiBanco);
    };
    b_Empresa->OnClick = [this](QObject *) {
        escolhe(QString::fromUtf8(kEmpresas), {}, "CODIGO_EMPRESA",
                &TF_Titulo_Receber_Novo_Detalhe::SaiEmpresa);
    };
    b_Local->OnClick = [this](QObject *) {
        escolhe(QString::fromUtf8(kEmpresas), {}, "CODIGO_EMPRESA_LOCAL",
                &TF_Titulo_Receber_Novo_Detalhe::SaiLocal);
    };
    // This statement has no :wordsearch, which goes with the false passed as third argument. The
    // chosen value is returned instead of being written to the title, so the overload of escolhe
    // that takes a value stores it.
    b_Especie->OnClick = [this](QObject *) {
        escolhe(PesquisaGlobal(QString::fromUtf8("SELECT /*PRG #4050*/ DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\"\n"
                                                 "  FROM ORVIK_FIN.ESPECIE_TITULO ORDER BY DESCRICAO"),
                               2, false),
                "CODIGO_ESPECIE", &TF_Titulo_Receber_Novo_Detalhe::SaiEspecie);
    };
    b_Moeda->OnClick = [this](QObject *) {
        escolhe(PesquisaGlobal(QString::fromUtf8("SELECT /*PRG #4050*/ DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\"\n"
                                                 "  FROM ORVIK_FIN.INDICE"),
                               2, false),
                "CODIGO_INDICE", &TF_Titulo_Receber_Novo_Detalhe::SaiMoeda);
    };
    // Here the code is the first column, so column 1 is asked for, unlike in the other searches.
    // The value is turned into an integer before it is stored, but a null is passed on unchanged,
    // because escolhe recognises a cancelled search by it.
    b_EspecieCobranca->OnClick = [this](QObject *) {
        const QVariant v = PesquisaGlobal(QString::fromUtf8("SELECT /*PRG #4050*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO "
                                                      "\"Descrição\"\n  FROM ORVIK_FIN.ESPECIE_COBRANCA\n"
                                                      " WHERE UPPER(DESCRICAO) LIKE :wordsearch ORDER BY DESCRICAO"),
                                    1, true);
        escolhe(v.isNull() ? v : QVariant(v.toLongLong()), "ID_ESPECIE_COBRANCA",
                &TF_Titulo_Receber_Novo_Detalhe::SaiEspecieCobranca);
    };
    // The cost object rule of the chosen account is applied before the search opens. It may fill,
    // free or clear the field, and it moves a title in browse state into edit, so that state
    // remains even when the search is then cancelled.
    b_ObjetoCusto->OnClick = [this](QObject *) {
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
        QString sql = QString::fromUtf8("SELECT /*PRG #4050*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO "
                                        "\"Código\"\n  FROM ORVIK_GER.OBJETO_CUSTO O\n"
                                        " WHERE O.ATIVO = 1 AND UPPER(O.DESCRICAO) LIKE :wordsearch");
        escolhe(sql, {}, "CODIGO_OBJETO_CUSTO", &TF_Titulo_Receber_Novo_Detalhe::SaiObjetoCusto);
    };
    // Column 5 is the account's internal id, which is what the title stores; the visible number
    // and the name are looked up from it afterwards. A cancelled search returns null and leaves
    // the title alone.
    b_ContaCorrente->OnClick = [this](QObject *) {
        const QVariant conta = pesquisaContaCorrente(5);
        if (conta.isNull() || !m_lista)
            return;
        editaSeNecessario();
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta);
        campo("NUMERO_CONTA").SetValue(
            Valor(QStringLiteral("SELECT NUMERO_CONTA FROM ORVIK_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :c"),
                  {{"c", conta}}));
        BuscarDadosConta(conta);
        // The account is fully resolved here, so the pending search is cancelled; otherwise
        // leaving the field would look the number up again and could ask the user to choose once
        // more.
        PesquisarConta = false;
    };
}

// Dereferences the list without a check, and campo() does so through it. Any method that can run
// before LigaLista has to test m_lista, or emEdicao(), which is false without a list, before it
// reads a title column.
Query &TF_Titulo_Receber_Novo_Detalhe::titulo() const { return *m_lista->Q_Titulo_Receber; }
Field &TF_Titulo_Receber_Novo_Detalhe::campo(const char *nome) const
{
    return titulo().FieldByName(QLatin1String(nome));
}
bool TF_Titulo_Receber_Novo_Detalhe::emEdicao() const
{
    return m_lista && (titulo().State() == DataSetState::Edit || titulo().State() == DataSetState::Insert);
}
// Acts only on a row in browse state, so an insertion in progress stays an insertion. Methods that
// depend on the Insert state, such as SaiValor, can rely on this after calling it.
void TF_Titulo_Receber_Novo_Detalhe::editaSeNecessario()
{
    if (titulo().State() == DataSetState::Browse)
        titulo().Edit();
}
// Reads the chosen button, not the ORIGEM column, and depends on "Diversos" being the first entry
// of kOrigens. Code that needs the stored origin compares the column with "D" instead.
bool TF_Titulo_Receber_Novo_Detalhe::origemDiversos() const { return RG_Origem->ItemIndex() == 0; }

// Asked afresh at each use instead of being kept in the window, because the same window serves
// both modes. In return mode the wizard owns the transaction, so saving, leaving and closing
// bypass the base class.
bool TF_Titulo_Receber_Novo_Detalhe::ModoDevolucao() const { return receivables::Devolucoes().TituloDevolucao(); }

// Stores a value picked in a search as if it had been typed: the row goes into edit, the column is
// written, and the field's exit method runs, since the focus never left the field to trigger it.
// Skipping that last call would leave the descriptions stale and an inactive code unchecked. A
// null value means the search was cancelled and changes nothing.
void TF_Titulo_Receber_Novo_Detalhe::escolhe(const QVariant &valor, const char *nomeCampo,
                                             void (TF_Titulo_Receber_Novo_Detalhe::*saida)())
{
    if (valor.isNull() || !m_lista)
        return;
    editaSeNecessario();
    campo(nomeCampo).SetValue(valor);
    (this->*saida)();
}

// Variant in which the search helper receives the query and the column name, so nothing is written
// here. The exit method runs only when the helper reports a choice.
void TF_Titulo_Receber_Novo_Detalhe::escolhe(const QString &sql, const QVariantMap &valores, const char *nomeCampo,
                                             void (TF_Titulo_Receber_Novo_Detalhe::*saida)())
{
    if (m_lista && PesquisaParaCampo(titulo(), QLatin1String(nomeCampo), sql, 2, valores))
        (this->*saida)();
}

// Attaches the list whose query this window edits and hands its title rules the steps that need
// controls of this window. The callbacks hold a pointer to this window, so they may be called only
// while it exists.
void TF_Titulo_Receber_Novo_Detalhe::LigaLista(TF_Titulo_Receber_Novo &lista)
{
    m_lista = &lista;
    MainTable = lista.Q_Titulo_Receber;
    receivables::TituloReceberRegras::Editor &e = lista.Regras->editor;
    e.SaidaEmpresaLocal = [this] { SaiLocal(); };
    e.RecarregaParametros = [this] {
        Q_Parametros->Close();
        Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
        Q_Parametros->Open();
    };
    e.ValidaContaCorrente = [this] { ValidaContaCorrente(); };
    e.MostraCorrespondente = [this](bool mostra) { pnlCorrespondente->setVisible(mostra); };
    e.TravaDataEmissao = [this] { SetControlReadOnly(DBDate_Emissao, true); };
    e.TravaEmpresa = [this] {
        SetControlReadOnly(DBEdit_Empresa, true);
        b_Empresa->setEnabled(false);
    };
    // Takes the bank and account that ValidaContaCorrente compares with to detect a change.
    // FormShow takes the same snapshot at the end of its bank handling, and the validation renews
    // it when it succeeds.
    e.LembraBancoConta = [this] {
        old_banco = campo("CODIGO_BANCO").Value();
        old_conta = campo("SEQUENCIAL_CONTA_CORRENTE").Value();
    };
    // The links and the extended due date go with the save, after the apply.
    OnCommit = [this](int acao) {
        // Any other action leaves the links untouched. In return mode Grava bypasses the base
        // class's save and therefore calls this same step itself, after its own apply.
        if (acao == 0 && m_lista)
            m_lista->Regras->AposAplicar();
    };
}

// Runs once and prepares what outlives a single title: the origin buttons, the detail rows saved
// with the title, and the instruction and instalment windows, which are reused for title after
// title. The academic setting has to be read before the buttons are filled, as it is handed to
// that call.
void TF_Titulo_Receber_Novo_Detalhe::FormCreate(QObject *Sender)
{
    TCF_Titulo_Receber_Novo_Detalhe::FormCreate(Sender);
    m_academico = Configuracao("UTILIZA_ACADEMICO").toInt() == 1;
    RG_Origem->Preenche("TF_Titulo_Receber_Novo_Detalhe", kOrigens, m_academico, 2, DS_Titulo_Receber);
    // Off means one title handled by the user. When it is on, FormShow leaves out the base class's
    // part and the focus search, btnNovoBoletoClick processes the list's marked titles, and
    // VerificaSituacaoNota throws its refusal for the batch to record instead of showing it.
    ImpressaoBoletoPelaTelaTituloReceber = false;
    vErroHomologacao = false;
    // Observation rows are saved with the title, in its transaction.
    DetailTables << Q_Observacao;
    F_Titulo_Receber_Novo_Detalhe_Instrucao = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(this);
    F_GerarParcelas = CreateForm<TF_GerarParcelasContasReceber>(this);
}

// Prepares the window for the current row. The order matters, because steps override one another:
// everything is enabled first, the parameters of the company are loaded, the general lock rules
// follow, and the exceptions for receipts, advances, shipping lists and approval come last so that
// they win. A new lock belongs after camposEditaveis, which opens or closes most fields. Without
// an attached list nothing is done.
void TF_Titulo_Receber_Novo_Detalhe::FormShow(QObject *Sender)
{
    if (!m_lista)
        return;
    m_mostrando = true;
    // The same window shows title after title: what one title locked starts enabled again.
    habilita({RG_Origem, DBEdit_Local, b_Local, DBEdit_Cliente, b_Cliente, DBEdit_Empresa, b_Empresa, DBEdit_Numero,
              DBEdit_MoraDiaria, DBEdit_Multa, DBDate_Vencimento},
             true);
    // The flag OrigemDesabilitada overrides the general unlocking just above and keeps the whole
    // origin group closed.
    RG_Origem->setEnabled(!OrigemDesabilitada);
    PesquisarConta = false;
    // These rates come from the collection kind of whichever title was handled before. Left in
    // place, SaiValor would compute this title's daily interest and fine from them. They stay 0
    // until SaiEspecieCobranca loads them again.
    mora = 0;
    multa = 0;
    {
        // Both settings count as 0 when the configuration table has no row. The first decides
        // whether accounts are checked against the unified chart of accounts and is also handed to
        // the list's rules; the second restricts bank accounts by company.
        Query cfg;
        cfg.SQL.SetText(QStringLiteral("SELECT /*PRG #4050*/ PLANO_CONTAS_UNIFICADO, UTILIZA_EMPRESA_LOCAL FROM "
                                       "ORVIK.CONFIG_ORVIK"));
        cfg.Open();
        plano_contas_unificado = cfg.IsEmpty() ? 0 : int(cfg.Fields(0).AsInteger());
        nUtilizaEmpresaLocal = cfg.IsEmpty() ? 0 : int(cfg.Fields(1).AsInteger());
    }
    m_lista->plano_contas_unificado = plano_contas_unificado;
    Label_Empenho->setText(plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho"));
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
    Q_Parametros->Open();
    // The column is looked for before it is read, so a parameter query without it simply counts as
    // not meeting the condition. CamposTravados repeats this test to choose its locks.
    const bool semEspecieCobranca =
        !Q_Parametros->IsEmpty() && Q_Parametros->FindField(QStringLiteral("CODIGO_ESPECIE_COBRANCA")) &&
        Q_Parametros->FieldByName(QStringLiteral("CODIGO_ESPECIE_COBRANCA")).AsInteger() == 0;
    Label_Emissao->setText(semEspecieCobranca ? tr("Movimento") : tr("Emissão"));

    reabre(Q_Documento, "SEQUENCIAL_TITULO_RECEBER", campo("SEQUENCIAL_TITULO_RECEBER").Value());
    const bool faturamento = campo("ORIGEM").AsString() == QLatin1String("F");
    Label_DocumentoOrigem->setVisible(faturamento);
    DBText_DocumentoOrigem->setVisible(faturamento);

    FirstTabField = DBEdit_Local;
    // Batch printing calls for the row's data and locks but not for the base class's own
    // preparation of a window shown to the user.
    if (!ImpressaoBoletoPelaTelaTituloReceber)
        TCF_Titulo_Receber_Novo_Detalhe::FormShow(Sender);
    MainTable = m_lista->Q_Titulo_Receber;
    Query &q = titulo();
    const bool insercao = q.State() == DataSetState::Insert;
    // Applies the account's cost object rule to a stored title. This moves the row from browse
    // into edit, so the steps below that act only while editing do run for it.
    if (!insercao && plano_contas_unificado == 1)
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    pnlCorrespondente->setVisible(!Vazio(campo("SEQ_CONTA_CORRESPONDENTE")));
    reabre(Q_Baixa, "sequencial", campo("CHAVE").Value());
    Q_Baixa->FieldByName(QStringLiteral("VALOR_RECEBIDO")).DisplayFormat = QStringLiteral("##,###,##0.00");
    MostraResumoMoedas();
    Panel_ComissaoTransferida->setVisible(false);
    if (!Q_IndiceLucroPerda->Active())
        Q_IndiceLucroPerda->Open();
    Q_Bordero->Close();
    Q_Bordero->ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(campo("SEQUENCIAL_BORDERO").Value());
    Q_Bordero->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(campo("CHAVE").Value());
    Q_Bordero->Open();
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Negociacao), !Q_Bordero->IsEmpty());
    // Without an associated company the batch went to a bank or a factoring.
    rdgNegociacao->SetItemIndex(-1);
    // The group stays without a choice for a batch that has an associated company, and also for
    // one with neither bank nor factoring. Where both are filled, the bank decides.
    if (!Q_Bordero->IsEmpty() && Q_Bordero->FieldByName(QStringLiteral("CODIGO_EMPRESA_COLIGADA")).IsNull()) {
        if (!Q_Bordero->FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull())
            rdgNegociacao->SetItemIndex(0);
        else if (!Q_Bordero->FieldByName(QStringLiteral("CODIGO_FACTORING")).IsNull())
            rdgNegociacao->SetItemIndex(1);
    }

    AbreInstrucoes();
    AbreObservacoes();
    const int obs = PageControl1->indexOf(TS_Observacoes);
    PageControl1->setTabVisible(obs, Configuracao("CODIGO_COOPERATIVA").toInt() > 0);
    Label_CNPJ->setText(
        Valor(QStringLiteral("SELECT CGC FROM ORVIK_FIN.CLIENTE WHERE CODIGO_CLIENTE = :c"),
              {{"c", campo("CODIGO_CLIENTE").Value()}})
            .toString());
    PageControl1->setCurrentWidget(TS_Documento);
    if (!Vazio(campo("CODIGO_EMPENHO")))
        SaiEmpenho();
    // Taking the current bank as the old one first makes SaiBanco see no change: with bank 5 on
    // the title, old and new are both 5. It then only refreshes the bank's name and does not
    // replace the title's account with the bank's default one, as it would after a real change.
    EntraBanco();
    SaiBanco();
    SaiEmpresa();
    PageControl1->setTabVisible(PageControl1->indexOf(TS_LucrosPerdas), Configuracao("CONTROLA_LUCRO_PERDA").toInt() == 1);
    TravasInstrucao();
    camposEditaveis();
    // Has to follow camposEditaveis: for a new title that method opens the bank button, which this
    // rule may need to close again.
    travaBancoDaEspecie();
    // These two flags collect what happens while this title is open. FormClose reads them to
    // decide whether the list must be searched again, so they start false for every title shown.
    gerou_parcela = false;
    gerou_abatimento_integral = false;

    // Reopens the number field, which camposEditaveis may just have locked, for stored titles that
    // carry a NUMERO_RECNO_DATAFLEX. That column is read from the table and not from the list's
    // row.
    if (Configuracao("CALCULO_FATURAMENTO").toString() == QLatin1String("METODO_C") && !insercao) {
        const QVariantMap t =
            SelectRow(QStringLiteral("SELECT NUMERO_RECNO_DATAFLEX, ORIGEM FROM ORVIK_FIN.TITULO_RECEBER "
                                     "WHERE SEQUENCIAL_TITULO_RECEBER = :c"),
                      {{"c", campo("SEQUENCIAL_TITULO_RECEBER").Value()}});
        if (!t.value(QStringLiteral("NUMERO_RECNO_DATAFLEX")).toString().isEmpty()) {
            DBEdit_Numero->setEnabled(true);
            SetControlReadOnly(DBEdit_Numero, false);
        }
    }
    if (origemDiversos()) {
        const bool emitente = Configuracao("UTILIZA_EMITENTE_TITULO").toInt() != 0;
        habilita({DBEdit_Emitente, b_Emitente}, emitente);
    }
    const bool contaVisivel = Configuracao("CONTA_CORRENTE_TITULO_RECEBER").toInt() == 1;
    for (QWidget *w : {static_cast<QWidget *>(DBEdit_ContaCorrente), static_cast<QWidget *>(b_ContaCorrente),
                       static_cast<QWidget *>(DBText_ContaCorrente), static_cast<QWidget *>(Label_ContaCorrente)})
        w->setVisible(contaVisivel);
    const QVariant nacional = Configuracao("MOEDA_NACIONAL");
    // A title without a currency code counts as national, not foreign. With 1 configured as
    // national currency, a title with code 2 shows the rate of the day and one with code 1 or none
    // hides it.
    const bool estrangeira = !Vazio(campo("CODIGO_INDICE")) && campo("CODIGO_INDICE").AsInteger() != nacional.toLongLong();
    Label_CotacaoDia->setVisible(estrangeira);
    DBText_CotacaoDia->setVisible(estrangeira);
    // A title with receipts keeps its currency.
    if (b_Moeda->isEnabled()) {
        const bool recebido = !Q_Baixa->IsEmpty();
        DBEdit_Moeda->setEnabled(!recebido);
        b_Moeda->setEnabled(!recebido);
    }
    SaiEmpresa();
    // A stored title referred to by ADIANTAMENTO_RESARCIMENTO keeps its client, whatever the
    // general rules opened above.
    if (!insercao && !Valor(QStringLiteral("SELECT 1 FROM ORVIK_FIN.ADIANTAMENTO_RESARCIMENTO WHERE "
                                          "SEQUENCIAL_TITULO_RECEBER = :c"),
                            {{"c", campo("SEQUENCIAL_TITULO_RECEBER").Value()}})
                          .isNull()) {
        SetControlReadOnly(DBEdit_Cliente, true);
        b_Cliente->setEnabled(false);
    }
    // The comparison base for ValidaContaCorrente, taken after the bank steps above so that it
    // holds what the row really carries now. An account left as it is then passes without being
    // validated again.
    old_banco = campo("CODIGO_BANCO").Value();
    old_conta = campo("SEQUENCIAL_CONTA_CORRENTE").Value();

    // Origin: a new manual title moves only between "Diversos" and "Previsões".
    const QList<QAbstractButton *> itens = RG_Origem->findChildren<QAbstractButton *>();
    // A stored title, or a new one that comes from invoicing, has every origin button disabled.
    // The button index is taken as the position in kOrigens.
    const bool novoManual = insercao && campo("ORIGEM").AsString() != QLatin1String("F");
    for (int i = 0; i < itens.size(); ++i)
        itens[i]->setEnabled(novoManual && i < 2);

    // Puts the cursor in the first field the user can really type in, in the order of this list:
    // it must be visible, enabled and not read-only. The locks decided above are taken into
    // account because this runs after them. Nothing is focused in batch printing.
    if (!ImpressaoBoletoPelaTelaTituloReceber) {
        for (QWidget *w : {static_cast<QWidget *>(DBEdit_Local), static_cast<QWidget *>(DBEdit_Empresa),
                           static_cast<QWidget *>(DBEdit_Especie), static_cast<QWidget *>(DBEdit_Numero),
                           static_cast<QWidget *>(DBEdit_Cliente), static_cast<QWidget *>(DBEdit_Emitente),
                           static_cast<QWidget *>(DBEdit_Agente), static_cast<QWidget *>(DBEdit_Empenho),
                           static_cast<QWidget *>(DBEdit_ObjetoCusto), static_cast<QWidget *>(DBEdit_EspecieCobranca),
                           static_cast<QWidget *>(DBEdit_Banco), static_cast<QWidget *>(DBEdit_ContaCorrente),
                           static_cast<QWidget *>(DBEdit_Moeda), static_cast<QWidget *>(DBEdit_Valor),
                           static_cast<QWidget *>(DBEdit_Multa), static_cast<QWidget *>(DBEdit_MoraDiaria)}) {
            auto *e = qobject_cast<QLineEdit *>(w);
            if (w->isVisible() && w->isEnabled() && e && !e->isReadOnly()) {
                w->setFocus();
                break;
            }
        }
    }
    reabre(qryTituloReceberBoleto, "SEQUENCIAL_TITULO_RECEBER", campo("CHAVE").Value());
    Label_Cifra1->setText(estrangeira ? campo("CIFRA_MOEDA_NACIONAL").AsString() : QString());
    Label_Cifra2->setText(Label_Cifra1->text());
    reabre(Q_ParametrosVenda, "CODIGO_EMPRESA", campo("CODIGO_EMPRESA").Value());
    // The comment window is built anew at each show, so no other code may keep a pointer to it
    // from one title to the next.
    delete F_Acompanhamento;
    F_Acompanhamento = CreateForm<TF_Acompanhamento_Titulo_Receber>(this, Ds_Comentario);

    // Client, local company and company of a title tied to a shipping list cannot be changed. This
    // stands near the end because earlier steps enable the same fields.
    if (campo("SEQUENCIAL_ROMANEIO").AsInteger() > 0) {
        RG_Origem->setEnabled(false);
        habilita({DBEdit_Cliente, b_Cliente, DBEdit_Local, b_Local, DBEdit_Empresa, b_Empresa}, false);
    }
    // The issue date has its own rule, shared with the list. Both the enabled and the read-only
    // state are set from it, which overrides whatever camposEditaveis decided for this field.
    const bool emissao = TF_Titulo_Receber_Novo::habilitarDataEmissao(q);
    DBDate_Emissao->setEnabled(emissao);
    SetControlReadOnly(DBDate_Emissao, !emissao);
    controlesAprovacao();
    // For a manual title of origin "Diversos", state "P" is the only one that leaves the fields as
    // decided above; any other state, waiting or approved for example, closes them. It has to come
    // after camposEditaveis, which does not look at the approval state.
    if (campo("MANUAL").AsInteger() == 1 && campo("ORIGEM").AsString() == QLatin1String("D") &&
        campo("SITUACAO_APROVACAO").AsString() != QLatin1String("P"))
        CamposTravados();
    HabilitaBotoesBoleto();
    m_mostrando = false;
}

// Closing first is what makes the query run again for the new key; the parameter is set while the
// query is closed.
void TF_Titulo_Receber_Novo_Detalhe::reabre(Query *q, const char *parametro, const QVariant &valor)
{
    q->Close();
    q->ParamByName(QLatin1String(parametro)).SetValue(valor);
    q->Open();
}

// True when the title has at least one instruction whose kind modifies the given field. The code
// is compared in upper case. A title that has no key yet can have no instructions, so it gives
// false without a query.
bool TF_Titulo_Receber_Novo_Detalhe::PossuiInstrucaoCampo(const QString &codigo) const
{
    if (!m_lista || Vazio(campo("CHAVE")))
        return false;
    return !Valor(QStringLiteral("SELECT /*PRG #4050*/ 1 FROM ORVIK_FIN.INSTRUCAO_TITULO IT\n"
                                 "  JOIN ORVIK_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = "
                                 "IT.CODIGO_INSTRUCAO_COBRANCA\n"
                                 " WHERE IT.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND IC.CAMPO_MODIFICACAO = :CAMPO LIMIT 1"),
                  {{"CHAVE", campo("CHAVE").Value()}, {"CAMPO", codigo.toUpper()}})
                .isNull();
}

// A value that an instruction has set may no longer be typed over: code "T" closes the discount
// and its date, code "L" the local company. The method works both ways, so it is called again
// after each save and each instruction to reopen the fields when the instruction is gone.
void TF_Titulo_Receber_Novo_Detalhe::TravasInstrucao()
{
    if (!m_lista)
        return;
    const bool desconto = !PossuiInstrucaoCampo(QStringLiteral("T"));
    habilita({DBEdit_Desconto, DBDate_Desconto}, desconto);
    // Has to come after the discount field is enabled or disabled, since the rule tests that state
    // to decide whether the date may stay open or be cleared.
    regraDataDesconto();
    const bool local = !PossuiInstrucaoCampo(QStringLiteral("L"));
    habilita({DBEdit_Local, b_Local}, local);
}

// Undoes CamposTravados for a new title or one taken back from approval. Among the entry fields
// the currency alone needs enabling too, because it is the one that CamposTravados disables; the
// others are made read-only there.
void TF_Titulo_Receber_Novo_Detalhe::CamposAbertos()
{
    habilita({b_Banco, b_EspecieCobranca, b_Empresa, b_Especie, b_Agente, b_Cliente, b_Empenho, b_Moeda,
              b_ObjetoCusto, DBEdit_Moeda},
             true);
    somenteLeitura({DBEdit_EspecieCobranca, DBEdit_Banco, DBEdit_Multa, DBEdit_MoraDiaria, DBEdit_Desconto,
                    DBEdit_Despesas, DBEdit_Empresa, DBEdit_Especie, DBEdit_Numero, DBEdit_Agente, DBEdit_Cliente,
                    DBEdit_Empenho, DBEdit_ObjetoCusto, DBEdit_Valor, DBEdit_Moeda, DBDate_Emissao,
                    DBDate_VencimentoOriginal, DBDate_Vencimento},
                   false);
}

// Locks what invoicing, monthly fees or an approval has fixed. The bank stays open. The company is
// closed only where data replication is in use, and the value is open only while an outgoing
// note's invoicing is open. Changes to this list should be mirrored in CamposAbertos, which
// b_aprovacaoClick uses to undo it.
void TF_Titulo_Receber_Novo_Detalhe::CamposTravados()
{
    somenteLeitura({DBEdit_Numero, DBEdit_Agente, DBEdit_Cliente, DBEdit_Empenho, DBEdit_ObjetoCusto, DBDate_Emissao,
                    DBDate_VencimentoOriginal, DBDate_Vencimento},
                   true);
    somenteLeitura({DBEdit_Banco}, false);
    DBEdit_Moeda->setEnabled(false);
    habilita({b_Agente, b_Cliente, b_Empenho, b_Moeda, b_ObjetoCusto}, false);
    const bool replicacao = Configuracao("UTILIZA_REPLICACAO_DADOS").toInt() == 1;
    somenteLeitura({DBEdit_Empresa}, replicacao);
    b_Empresa->setEnabled(!replicacao);
    somenteLeitura({DBEdit_Valor}, !receivables::NotasSaida().FaturamentoNotaSaidaAberto());
    const bool semEspecie = !Q_Parametros->IsEmpty() && Q_Parametros->FindField(QStringLiteral("CODIGO_ESPECIE_COBRANCA")) &&
                            Q_Parametros->FieldByName(QStringLiteral("CODIGO_ESPECIE_COBRANCA")).AsInteger() == 0;
    // Companies whose parameters hold 0 for the collection kind also lose daily interest and kind.
    // Invoiced titles with a NUMERO_RECNO_DATAFLEX are the exception: client, agent, kind and
    // daily interest are opened again, which has to come after the locks it reverses.
    if (semEspecie) {
        somenteLeitura({DBEdit_MoraDiaria, DBEdit_EspecieCobranca}, true);
        if (campo("ORIGEM").AsString() == QLatin1String("F") && !Vazio(campo("NUMERO_RECNO_DATAFLEX"))) {
            somenteLeitura({DBEdit_Cliente, DBEdit_Agente, DBEdit_EspecieCobranca, DBEdit_MoraDiaria}, false);
            habilita({b_Cliente, b_Agente, b_EspecieCobranca}, true);
        }
    }
}

// Decides the general locks by state and origin. A new title is open; origins "F" and "M" are
// locked; a forecast "P" is open except for its client; other stored titles are open, client
// included, only to users allowed to change titles. For instance, a stored "D" title opened by a
// user without that right keeps number, value and dates read-only.
void TF_Titulo_Receber_Novo_Detalhe::camposEditaveis()
{
    Query &q = titulo();
    const QString origem = campo("ORIGEM").AsString();
    if (q.State() == DataSetState::Insert) {
        CamposAbertos();
        return;
    }
    if (origem == QLatin1String("F") || origem == QLatin1String("M")) {
        CamposTravados();
        return;
    }
    bool cliente = false;
    if (origem != QLatin1String("P")) {
        const QVariant altera = ::RetornaValorCampo(QStringLiteral("ORVIK_RH.FUNCIONARIO"), QStringLiteral("ALTERAR_TITULO"),
                                                    QStringLiteral("USERNAME"), {}, ::RetornaUsuarioBanco().trimmed());
        // A user without an employee row gives a null value here and is treated like one whose
        // permission is not 1.
        if (altera.toString() != QLatin1String("1")) {
            somenteLeitura({DBEdit_Numero, DBEdit_Agente, DBEdit_Cliente, DBEdit_Empenho, DBEdit_ObjetoCusto,
                            DBEdit_Valor, DBEdit_MoraDiaria, DBEdit_EspecieCobranca, DBDate_Emissao,
                            DBDate_VencimentoOriginal, DBDate_Vencimento},
                           true);
            DBEdit_Moeda->setEnabled(false);
            habilita({b_Agente, b_Cliente, b_Empenho, b_ObjetoCusto, b_Moeda, b_EspecieCobranca}, false);
            const bool replicacao = Configuracao("UTILIZA_REPLICACAO_DADOS").toInt() == 1;
            somenteLeitura({DBEdit_Empresa}, replicacao);
            b_Empresa->setEnabled(!replicacao);
            return;
        }
        cliente = true;
    }
    somenteLeitura({DBEdit_Especie, DBEdit_Numero, DBEdit_Agente, DBEdit_Empenho, DBEdit_ObjetoCusto, DBEdit_Valor,
                    DBEdit_MoraDiaria, DBEdit_EspecieCobranca, DBDate_Emissao, DBDate_VencimentoOriginal,
                    DBDate_Vencimento},
                   false);
    DBEdit_Moeda->setEnabled(true);
    habilita({b_Especie, b_Agente, b_Empenho, b_ObjetoCusto, b_Moeda, b_EspecieCobranca}, true);
    somenteLeitura({DBEdit_Cliente}, !cliente);
    b_Cliente->setEnabled(cliente);
    const bool replicacao = Configuracao("UTILIZA_REPLICACAO_DADOS").toInt() == 1;
    somenteLeitura({DBEdit_Empresa}, replicacao);
    b_Empresa->setEnabled(!replicacao);
}

// A "Diversos" title whose collection kind is of type "CO" takes its bank from that kind, as
// SaiEspecieCobranca does, so the bank cannot be typed. Once the title has a correspondent bank
// the field is free again. In every other case the bank is enabled, so a lock set earlier on these
// two controls does not survive this call.
void TF_Titulo_Receber_Novo_Detalhe::travaBancoDaEspecie()
{
    bool trava = false;
    if (campo("ORIGEM").AsString() == QLatin1String("D") && !Vazio(campo("ID_ESPECIE_COBRANCA"))) {
        const QString tipo = Valor(QStringLiteral("SELECT TIPO FROM ORVIK_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :e"),
                                   {{"e", campo("ID_ESPECIE_COBRANCA").Value()}})
                                 .toString();
        trava = tipo == QLatin1String("CO") && Vazio(campo("BANCO_CORRESPONDENTE"));
    }
    habilita({DBEdit_Banco, b_Banco}, !trava);
}

// The discount date has a meaning only beside a discount that is not zero. With such a discount in
// an enabled field nothing is touched. With an empty or zero one the date is cleared, provided the
// row is being edited, and made read-only. When an instruction has closed the discount field the
// date is locked too, but its value is kept.
void TF_Titulo_Receber_Novo_Detalhe::regraDataDesconto()
{
    if (DBEdit_Desconto->isEnabled() && !Vazio(campo("DESCONTO")) && campo("DESCONTO").AsFloat() != 0)
        return;
    if (DBEdit_Desconto->isEnabled() && emEdicao() && !Vazio(campo("DATA_DESCONTO")))
        campo("DATA_DESCONTO").Clear();
    SetControlReadOnly(DBDate_Desconto, true);
}

// The approval button and panel appear when three things hold together: the company requires
// approval of manual titles, the title is manual, and "Diversos" is the chosen origin. It runs
// again when the origin is clicked, as the last condition can change there. The toolbar is
// arranged again because a button has come or gone.
void TF_Titulo_Receber_Novo_Detalhe::controlesAprovacao()
{
    const bool obrigatorio = !Q_Parametros->IsEmpty() &&
                             Q_Parametros->FindField(QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")) &&
                             Q_Parametros->FieldByName(QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")).AsInteger() == 1;
    const bool mostra = obrigatorio && campo("MANUAL").AsInteger() == 1 && origemDiversos();
    b_aprovacao->setVisible(mostra);
    pnlSituacaoAprovacao->setVisible(mostra);
    ToolBar1->Arrange();
    pintaSituacao();
}

void TF_Titulo_Receber_Novo_Detalhe::pintaSituacao()
{
    const QString s = campo("SITUACAO_APROVACAO").AsString();
    QColor fundo(43, 120, 228), texto(Qt::white);
    // Only an empty state or "P" can be sent for approval. For "N", "A" and "R" the button offers
    // the return to editing instead, even though b_aprovacaoClick still refuses it for "N".
    bool enviar = s.isEmpty() || s == QLatin1String("P");
    if (s == QLatin1String("N")) {
        fundo = Qt::yellow;
        texto = Qt::black;
    } else if (s == QLatin1String("A")) {
        fundo = QColor(0, 158, 15);
    } else if (s == QLatin1String("R")) {
        fundo = Qt::red;
    }
    Label_Aprovacao->setText(s == QLatin1String("R") ? tr("Reprovação") : tr("Aprovação"));
    QPalette p = pnlSituacaoAprovacao->palette();
    p.setColor(QPalette::Window, fundo);
    p.setColor(QPalette::WindowText, texto);
    pnlSituacaoAprovacao->setPalette(p);
    DBText_SituacaoAprovacao->setPalette(p);
    // This caption is more than decoration: b_aprovacaoClick compares it with the same translated
    // text to learn which way to go. Changing the wording here alone would turn each click into a
    // return to editing.
    b_aprovacao->setText(enviar ? tr("Enviar Aprovação") : tr("Retornar Edição"));
    b_aprovacao->setToolTip(enviar ? tr("Enviar Título para Aprovação") : tr("Retornar Enviar Título Edição"));
}

// Sends the title for approval or takes it back to editing. Unsaved changes are stored first, then
// a received title and one still waiting for approval are refused, and the user is asked. After
// that the state is written straight to the table, the report is made when sending, and the row,
// panel and field locks are brought in line with the new state.
void TF_Titulo_Receber_Novo_Detalhe::b_aprovacaoClick(QObject *)
{
    Query &q = titulo();
    try {
        // The approvers must see what is on the screen, so changes are saved before the state
        // moves. An unchanged row is not written again, and in return mode the save is left to the
        // wizard. The row is then put back into edit for the user.
        if (emEdicao()) {
            if (!ModoDevolucao() && ::RegistroFoiAlterado(&q))
                Grava();
            editaSeNecessario();
        }
        if (!Vazio(campo("DATA_BAIXA"))) {
            MessageDlg(tr("Operação não permitida! O Título já foi baixado."), MsgDlgType::mtError, mbOK);
            return;
        }
        const QString situacao = campo("SITUACAO_APROVACAO").AsString();
        if (situacao == QLatin1String("N")) {
            MessageDlg(tr("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo "
                          "de Aprovação para Reabrir e realizar novas alterações!."),
                       MsgDlgType::mtError, mbOK);
            return;
        }
        const bool enviar = b_aprovacao->text() == tr("Enviar Aprovação");
        const QString pergunta =
            situacao == QLatin1String("A")
                ? tr("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
                : tr("Deseja ") + (enviar ? tr("Enviar para Aprovação") : tr("Retornar para Edição")) +
                      tr(" o Título à Receber?");
        if (MessageDlg(pergunta, MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            return;
        const qint64 chave = campo("CHAVE").AsInteger();
        const QString nova = enviar ? QStringLiteral("N") : QStringLiteral("P");
        {
            // Its own commit when none is open; a savepoint inside a caller's (return mode).
            Transaction tx(*q.GetDatabase());
            // The statement runs on the title query's own database, which is what places it inside
            // the transaction opened above.
            Query upd;
            upd.SetDatabase(q.GetDatabase());
            upd.SQL.SetText(QStringLiteral("UPDATE /*PRG #4050*/ ORVIK_FIN.TITULO_RECEBER\n"
                                           "   SET SITUACAO_APROVACAO = :SITUACAO, DATA_APROVACAO = NULL, "
                                           "USUARIO_APROVACAO = NULL\n"
                                           " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"));
            upd.ParamByName(QStringLiteral("SITUACAO")).SetAsString(nova);
            upd.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
            upd.ExecSQL();
            tx.Commit();
        }
        // Made after the block that commits, so the report is produced for a title whose stored
        // state is already the new one.
        if (enviar)
            receivables::GeraRelatorioTitulo(this, 1, ::RetornaDataHoraServidor().date(), chave);

        // The row shows the new state without being written again.
        const bool estava = q.State() != DataSetState::Browse;
        // A row that was being edited stays in edit and just takes the new values. One in browse
        // state is opened for them and then refreshed, so that no post remains to write the state
        // a second time.
        if (!estava)
            q.Edit();
        campo("SITUACAO_APROVACAO").SetAsString(nova);
        campo("DESCRICAO_SITUACAO_APROVACAO").SetAsString(enviar ? QStringLiteral("Aguardando Aprovação")
                                                                 : QStringLiteral("Pendente"));
        campo("USUARIO_APROVA").Clear();
        campo("DATA_APROVA").Clear();
        campo("SITUACAO_APROVA").SetAsString(nova);
        if (!estava)
            q.RefreshRecord();
        pintaSituacao();
        if (enviar)
            CamposTravados();
        else
            CamposAbertos();
    } catch (const AbortException &) {
        // An abort is a deliberate stop whose reason the user has already been shown, for example
        // by a refused field check during the save, so it is passed on without the failure message
        // below.
        throw;
    } catch (const std::exception &e) {
        MessageDlg(tr("Falha ao enviar o Título à Receber para Aprovação. Erro: ") + QString::fromUtf8(e.what()),
                   MsgDlgType::mtError, mbOK);
    }
}

// Saves the title. Outside return mode the base class does it, and the instruction locks are then
// worked out again for the stored title. In return mode the same steps are done by hand and
// nothing is committed, so the title lasts only if the wizard commits.
void TF_Titulo_Receber_Novo_Detalhe::Grava()
{
    if (ModoDevolucao()) {
        // The returns wizard owns the transaction.
        Query &q = titulo();
        // The sequence matters: the pending exit check runs first, so the values it derives go
        // into the post; the title is applied before its observations, which refer to its key; and
        // the links follow once both are written.
        ExecutaOnExit();
        if (q.State() != DataSetState::Browse)
            q.Post();
        q.ApplyUpdates();
        if (Q_Observacao->Active()) {
            Q_Observacao->Post();
            Q_Observacao->ApplyUpdates();
        }
        if (m_lista)
            m_lista->Regras->AposAplicar();
        return;
    }
    TCF_Titulo_Receber_Novo_Detalhe::Grava();
    TravasInstrucao();
}

// In return mode a save also ends the work in this window and hands control back to the wizard.
void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(QObject *Sender)
{
    if (ModoDevolucao()) {
        Grava();
        Close();
        return;
    }
    TCF_Titulo_Receber_Novo_Detalhe::B_GravaClick(Sender);
}

// Clears what the previous title left behind after the base class has started the new one: the
// rates kept from its collection kind, the company lock and the link to a supplier advance.
// Without the last reset the title rules would still hold the former advance while handling the
// new title.
void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(QObject *Sender)
{
    TCF_Titulo_Receber_Novo_Detalhe::B_NovoClick(Sender);
    Label_CNPJ->clear();
    b_parcela->setEnabled(true);
    mora = 0;
    multa = 0;
    SetControlReadOnly(DBEdit_Empresa, false);
    DBEdit_Empresa->setEnabled(true);
    b_Empresa->setEnabled(true);
    if (m_lista)
        m_lista->id_adiantamento_fornecedor = 0;
}

// In return mode the window closes directly, without the base class's own leaving steps. FormClose
// makes the same distinction.
void TF_Titulo_Receber_Novo_Detalhe::B_SairClick(QObject *Sender)
{
    if (ModoDevolucao()) {
        Close();
        return;
    }
    TCF_Titulo_Receber_Novo_Detalhe::B_SairClick(Sender);
}

// Fills the panel of received and open amounts per currency. The configuration is read first,
// because its two international currencies are parameters of the summary query. If either query
// returns no row, texts are empty and amounts are shown as 0.00, so the panel can also be built
// for a title that is not stored yet.
void TF_Titulo_Receber_Novo_Detalhe::MostraResumoMoedas()
{
    reabre(Q_ConfigOrvik, "sequencial", campo("CHAVE").Value());
    Query &c = *Q_ConfigOrvik;
    Q_Resumo->Close();
    Q_Resumo->ParamByName(QStringLiteral("sequencial")).SetValue(campo("CHAVE").Value());
    Q_Resumo->ParamByName(QStringLiteral("MOEDA_INTERNACIONAL1"))
        .SetValue(c.IsEmpty() ? QVariant() : c.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).Value());
    Q_Resumo->ParamByName(QStringLiteral("MOEDA_INTERNACIONAL2"))
        .SetValue(c.IsEmpty() ? QVariant() : c.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).Value());
    Q_Resumo->Open();
    auto texto = [&c](const char *coluna) {
        return c.IsEmpty() ? QString() : c.FieldByName(QLatin1String(coluna)).AsString().trimmed();
    };
    auto resumo = [this](const char *coluna) {
        return Q_Resumo->IsEmpty() ? 0.0 : Q_Resumo->FieldByName(QLatin1String(coluna)).AsFloat();
    };
    const QString formato = QStringLiteral(",0.00");
    const QString simboloTitulo = campo("CIFRA").AsString().trimmed();
    Label_MoedaNacional->setText(tr("Moeda Nacional") + QStringLiteral(" (") + texto("CIFRA_NACIONAL") +
                                 QStringLiteral(") "));
    Label_MoedaEstrangeira->setText(simboloTitulo);
    Label_ValorLiquidadoN->setText(FormatFloat(formato, resumo("VALOR_LIQUIDO_N")));
    Label_ValorLiquidadoDolar->setText(FormatFloat(formato, resumo("VALOR_LIQUIDO_DOLAR")));
    Label_ValorLiquidado1->setText(FormatFloat(formato, resumo("VALOR_LIQUIDO_E1")));
    Label_ValorLiquidado2->setText(FormatFloat(formato, resumo("VALOR_LIQUIDO_E2")));
    Label_ValorEmAberto->setText(FormatFloat(formato, campo("VALOR_ABERTO").AsFloat()));
    Label_ValorEmAbertoE->setText(FormatFloat(formato, campo("VALOR_ABERTO_DOLAR").AsFloat()));
    // The foreign column only for a title in another currency than the national one.
    const bool estrangeiro = !c.IsEmpty() && campo("CODIGO_INDICE").AsFloat() != c.FieldByName(QStringLiteral("MOEDA_NACIONAL")).AsFloat();
    for (QLabel *l : {Label_MoedaEstrangeira, Label_ValorLiquidadoDolar, Label_ValorEmAbertoE})
        l->setVisible(estrangeiro);
    // The foreign "Liquidado" rows: the configured currencies, or those the title was received in.
    const bool internacional = !texto("MOEDA_INTERNACIONAL1").isEmpty();
    const int contaInternacional = c.IsEmpty() ? 0 : int(c.FieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).AsInteger());
    bool mostra1 = false, mostra2 = false;
    QString simbolo1, simbolo2;
    // Three cases. With no foreign symbol, no international currency and a count of 0 both rows
    // stay hidden. With no international currency and a count other than 1, both rows show the
    // currencies the title was received in. Otherwise the configured currencies are used, each row
    // only if its currency is set: with the first set and the second empty, just the first row
    // appears.
    if (c.IsEmpty() || (texto("CIFRA_ESTRANGEIRA1").isEmpty() && contaInternacional == 0 && !internacional)) {
    } else if (contaInternacional != 1 && !internacional) {
        mostra1 = mostra2 = true;
        simbolo1 = texto("CIFRA_ESTRANGEIRA1");
        simbolo2 = texto("CIFRA_ESTRANGEIRA2");
    } else {
        mostra1 = internacional;
        mostra2 = !texto("MOEDA_INTERNACIONAL2").isEmpty();
        simbolo1 = texto("CIFRA_INTERNACIONAL1");
        simbolo2 = texto("CIFRA_INTERNACIONAL2");
    }
    Label_Liquidado1->setText(tr("Liquidado") + QStringLiteral(" (") + simbolo1 + QStringLiteral(") "));
    Label_Liquidado2->setText(tr("Liquidado") + QStringLiteral(" (") + simbolo2 + QStringLiteral(") "));
    for (QLabel *l : {Label_Liquidado1, Label_ValorLiquidado1})
        l->setVisible(mostra1);
    for (QLabel *l : {Label_Liquidado2, Label_ValorLiquidado2})
        l->setVisible(mostra2);
}

// Restores the neutral captions, closes, and then brings the list up to date if something done
// here changed more than the row it stands on. The base class's closing steps are left out in
// return mode.
void TF_Titulo_Receber_Novo_Detalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    for (QLabel *l : {Label_LiquidadoN, Label_Liquidado1, Label_Liquidado2})
        l->setText(tr("Liquidado"));
    Label_MoedaNacional->setText(tr("Moeda Nacional"));
    if (!ModoDevolucao())
        TCF_Titulo_Receber_Novo_Detalhe::FormClose(Sender, Action);
    // If the window is staying open after all, the list and the pending advance must not be
    // touched, because the user is still working on this title.
    if (Action == caNone || !m_lista)
        return;
    if (gerou_abatimento_integral)
        m_lista->B_Pesquisa->Click();
    if (gerou_parcela) {
        // The list shows the open titles of every company again.
        m_lista->Q_Titulo_Receber->Close();
        // b_parcelaClick left the query narrowed to a single key with all status flags on.
        // Clicking the search reads the filters from the panel, so each of them is reset before
        // the click, and the key, a query parameter, is set on the query itself.
        m_lista->Q_Titulo_Receber->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
        m_lista->Combo_Empresa->SetKeyValue(0);
        m_lista->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 0);
        m_lista->CB_Abertos->SetChecked(true);
        m_lista->CB_Liquidados->SetChecked(false);
        m_lista->CB_Vencidos->SetChecked(false);
        m_lista->ComboBox1->SetItemIndex(0);
        m_lista->ComboBox2->SetItemIndex(0);
        m_lista->Word_Search->SetText(QString());
        m_lista->B_Pesquisa->Click();
    }
    m_lista->id_adiantamento_fornecedor = 0;
}

// Splits the title into instalments in a separate window and then moves the editor to the result.
// The title is saved first, so the instalments start from stored data. Afterwards the list's query
// is reopened on the key the window reports, or on the same title if it reports none, and the row
// goes into edit.
void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(QObject *)
{
    // Tests the text on the screen, so only a blank field is refused here; a typed zero passes
    // this check.
    if (DBEdit_Valor->text().trimmed().isEmpty()) {
        MessageDlg(tr("Valor deve ser digitado !"), MsgDlgType::mtError, mbOK);
        if (DBEdit_Valor->isVisible())
            DBEdit_Valor->setFocus();
        return;
    }
    if (emEdicao())
        Grava();
    TF_GerarParcelasContasReceber &f = *F_GerarParcelas;
    f.Label_Vencimento->setText(campo("DATA_VENCIMENTO_ORIGINAL").AsDate().toString(QStringLiteral("dd/MM/yyyy")));
    f.Label_ValorParcela->setText(FormatFloat(QStringLiteral("##,###,##0.00"), campo("VALOR").AsFloat()));
    f.Edit_Parcelas->SetText(QStringLiteral("1"));
    f.RG_Metodo->SetItemIndex(1);
    orvik::ShowModal(&f);
    const QVariant chave = f.v_new_sequencial != 0 ? QVariant(f.v_new_sequencial) : campo("CHAVE").Value();
    Query &q = titulo();
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    // All three status flags are set so that the title is found whatever its state, whether open,
    // received or overdue. Company 0 likewise leaves the company open.
    for (const char *s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QLatin1String(s)).SetAsString(QStringLiteral("S"));
    q.Open();
    if (!q.IsEmpty())
        q.Edit();
    PageControl1->setCurrentWidget(TS_Documento);
    if (DBDate_VencimentoOriginal->isVisible() && DBDate_VencimentoOriginal->isEnabled())
        DBDate_VencimentoOriginal->setFocus();
    // Set whenever the instalment window has been shown. It makes FormClose reset the list's
    // filters and search again, and it lets SaiVencimentoOriginal copy the original due date on a
    // title that is no longer an insertion.
    gerou_parcela = true;
}

// Runs on a click by the user. Forecasts, item 1, have no client, so the client is removed from
// the row. Invoicing, item 2, shows the source document. The emitente is free for these two items
// and depends on a setting for the others. The account controls follow the bank controls.
void TF_Titulo_Receber_Novo_Detalhe::RG_OrigemClick(QObject *)
{
    controlesAprovacao();
    const int item = RG_Origem->ItemIndex();
    habilita({DBEdit_Cliente, b_Cliente, DBEdit_Empenho, b_Empenho, DBEdit_Banco, b_Banco}, true);
    if (item == 1 && emEdicao()) {
        campo("CODIGO_CLIENTE").Clear();
        campo("RAZAO_SOCIAL_CLIENTE").Clear();
    }
    Label_DocumentoOrigem->setVisible(item == 2);
    DBText_DocumentoOrigem->setVisible(item == 2);
    if (item == 1 || item == 2)
        habilita({DBEdit_Emitente, b_Emitente}, true);
    else
        habilita({DBEdit_Emitente, b_Emitente}, Configuracao("UTILIZA_EMITENTE_TITULO").toInt() != 0);
    DBEdit_ContaCorrente->setEnabled(DBEdit_Banco->isEnabled());
    b_ContaCorrente->setEnabled(DBEdit_ContaCorrente->isEnabled());
}

// ---- Exit checks -----------------------------------------------------------

namespace {
// Ends an exit check: shows the reason, returns the cursor to the field if it can be seen, and
// aborts. Since Abort does not return, callers need no return of their own, and whatever started
// the check, a save for example, stops as well.
[[noreturn]] void Recusa(const QString &mensagem, MsgDlgType tipo, QWidget *foco)
{
    MessageDlg(mensagem, tipo, mbOK);
    if (foco && foco->isVisible())
        foco->setFocus();
    Abort();
}

// EntidadeAtiva works on the entity id and not on the client or representative code, so the code
// is translated here first.
QVariant Entidade(const char *tabela, const char *chave, const QVariant &codigo)
{
    return ::RetornaValorCampo(QLatin1String(tabela), QStringLiteral("ID_ENTIDADE"), QLatin1String(chave), {}, codigo);
}
} // namespace

// Completes the title from a client code. The name is written before the check, so a refused
// inactive client can still be read on the screen. Nothing happens in browse state or with an
// empty code.
void TF_Titulo_Receber_Novo_Detalhe::SaiCliente()
{
    if (!m_lista || titulo().State() == DataSetState::Browse || Vazio(campo("CODIGO_CLIENTE")))
        return;
    const QVariant codigo = campo("CODIGO_CLIENTE").Value();
    campo("RAZAO_SOCIAL_CLIENTE").SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.CLIENTE"),
                                                               QStringLiteral("RAZAO_SOCIAL"),
                                                               QStringLiteral("CODIGO_CLIENTE"), {}, codigo));
    if (::EntidadeAtiva(Entidade("ORVIK_FIN.CLIENTE", "CODIGO_CLIENTE", codigo).toDouble()) != 1)
        Recusa(tr("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError,
               DBEdit_Cliente);
    Label_CNPJ->setText(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.CLIENTE"), QStringLiteral("CGC"),
                                            QStringLiteral("CODIGO_CLIENTE"), {}, codigo)
                            .toString());
    // A title without a cedente takes the client as its cedente. With client 120 and cedente empty
    // or 0, the cedente becomes 120 and goes through its own check; one already entered is left
    // alone.
    if (Vazio(campo("CODIGO_CEDENTE")) || campo("CODIGO_CEDENTE").AsFloat() == 0) {
        campo("CODIGO_CEDENTE").SetValue(codigo);
        SaiCedente();
    }
}

// A cedente is a row of the client table too, so name and activity are looked up there by client
// code.
void TF_Titulo_Receber_Novo_Detalhe::SaiCedente()
{
    if (!m_lista || titulo().State() == DataSetState::Browse || Vazio(campo("CODIGO_CEDENTE")))
        return;
    const QVariant codigo = campo("CODIGO_CEDENTE").Value();
    campo("RAZAO_SOCIAL_CEDENTE").SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.CLIENTE"),
                                                               QStringLiteral("RAZAO_SOCIAL"),
                                                               QStringLiteral("CODIGO_CLIENTE"), {}, codigo));
    if (::EntidadeAtiva(Entidade("ORVIK_FIN.CLIENTE", "CODIGO_CLIENTE", codigo).toDouble()) != 1)
        Recusa(tr("Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError,
               DBEdit_Cedente);
}

// Unlike the client, the agent may be left empty or hold an unknown code: the name then becomes
// null, which also clears the one of the previous agent, and the activity check is skipped.
void TF_Titulo_Receber_Novo_Detalhe::SaiAgente()
{
    if (!emEdicao())
        return;
    const QVariant codigo = campo("CODIGO_REPRESENTANTE").Value();
    const QVariant nome = ::RetornaValorCampo(QStringLiteral("ORVIK_FIN.REPRESENTANTE"), QStringLiteral("RAZAO_SOCIAL"),
                                              QStringLiteral("CODIGO_REPRESENTANTE"), {}, codigo);
    campo("RAZAO_SOCIAL_REPRESENTANTE").SetValue(nome);
    if (!nome.isNull() &&
        ::EntidadeAtiva(Entidade("ORVIK_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", codigo).toDouble()) != 1)
        Recusa(tr("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError,
               DBEdit_Agente);
}

// Works like the agent's check: an empty or unknown code clears the name and is not refused, while
// an inactive client is.
void TF_Titulo_Receber_Novo_Detalhe::SaiEmitente()
{
    if (!emEdicao())
        return;
    const QVariant codigo = campo("CODIGO_CLIENTE_EMITENTE").Value();
    const QVariant nome = ::RetornaValorCampo(QStringLiteral("ORVIK_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                              QStringLiteral("CODIGO_CLIENTE"), {}, codigo);
    campo("EMITENTE").SetValue(nome);
    if (!nome.isNull() && ::EntidadeAtiva(Entidade("ORVIK_FIN.CLIENTE", "CODIGO_CLIENTE", codigo).toDouble()) != 1)
        Recusa(tr("Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError,
               DBEdit_Emitente);
}

// Fills the account's description, applies the cost object rule when the unified plan is in use,
// and finally checks that the account may receive financial entries. The check comes last, so on a
// refusal the description and cost object already match the refused code.
void TF_Titulo_Receber_Novo_Detalhe::SaiEmpenho()
{
    if (!emEdicao() || Vazio(campo("CODIGO_EMPENHO")))
        return;
    const QVariant codigo = campo("CODIGO_EMPENHO").Value();
    campo("DESCRICAO_EMPENHO").SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                            QStringLiteral("CODIGO_EMPENHO"), {}, codigo));
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(codigo);
    ChecaContaFinanceira(codigo, campo("CODIGO_EMPRESA").Value(), DBEdit_Empenho);
}

// Refuses accounts that cannot take a financial entry. With the unified plan the account must be
// visible to the company or to the company it is a branch of, must have no children, must be
// active and must be marked as financial; otherwise only the last two are tested. A refusal
// aborts, so returning normally means the account was accepted.
void TF_Titulo_Receber_Novo_Detalhe::ChecaContaFinanceira(const QVariant &codigo, const QVariant &empresa, QWidget *foco) const
{
    if (plano_contas_unificado != 0) {
        const QVariantMap c = SelectRow(
            QStringLiteral("SELECT PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) FILHOS, E.ATIVO, "
                           "E.TIPO_EMPENHO_FINANCEIRO\n"
                           "  FROM ORVIK_GER.EMPENHO E JOIN ORVIK_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
                           " WHERE E.CODIGO_EMPENHO = :e AND (CC.CODIGO_EMPRESA = :empresa OR CC.CODIGO_EMPRESA IN\n"
                           "       (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = "
                           ":empresa)) LIMIT 1"),
            {{"e", codigo}, {"empresa", empresa}});
        if (c.value(QStringLiteral("FILHOS")).toInt() == 1)
            Recusa(tr("Não pode haver lançamentos para conta ") + codigo.toString() +
                       tr(" porque ela não é do Ultimo Nível"),
                   MsgDlgType::mtWarning, foco);
        // An account that the query does not find for this company has no values, which read as 0.
        // It passes the test for children and is refused here, with the message for a deactivated
        // account.
        if (c.value(QStringLiteral("ATIVO")).toInt() == 0)
            Recusa(tr("Conta Contábil Desativada!!"), MsgDlgType::mtWarning, foco);
        if (c.value(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).toInt() == 0)
            Recusa(tr("Conta Contábil não ativada para Financeiro!!"), MsgDlgType::mtWarning, foco);
        return;
    }
    const QVariantMap e = SelectRow(QStringLiteral("SELECT ATIVO, TIPO_EMPENHO_FINANCEIRO FROM ORVIK_GER.EMPENHO "
                                                   "WHERE CODIGO_EMPENHO = :e"),
                                    {{"e", codigo}});
    if (e.value(QStringLiteral("ATIVO")).toInt() == 0)
        Recusa(tr("Empenho Desativado!!"), MsgDlgType::mtWarning, foco);
    if (e.value(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).toInt() == 0)
        Recusa(tr("Empenho não ativado para Financeiro!!"), MsgDlgType::mtWarning, foco);
}

// Decides how the cost object follows from the account. If the account has a cost centre and
// exactly one cost object, that object is filled in and locked. With a cost centre and none or
// several, for example 3, the user chooses. Without a cost centre, or when the account is not
// found for the company, the object is cleared and locked. The title is moved into edit state in
// every case.
void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(const QVariant &codigo_empenho)
{
    if (!m_lista)
        return;
    const QVariantMap c = SelectRow(
        QStringLiteral("SELECT CC.POSSUI_CENTRO_CUSTO,\n"
                       "       (SELECT COUNT(*) FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
                       "         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
                       "       (SELECT MIN(X.CODIGO_OBJETO_CUSTO) FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
                       "         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO\n"
                       "  FROM ORVIK_GER.EMPENHO E JOIN ORVIK_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
                       " WHERE E.CODIGO_EMPENHO = :e AND (CC.CODIGO_EMPRESA = :empresa OR CC.CODIGO_EMPRESA IN\n"
                       "       (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = "
                       ":empresa)) LIMIT 1"),
        {{"e", codigo_empenho}, {"empresa", campo("CODIGO_EMPRESA").Value()}});
    editaSeNecessario();
    const int centro = c.value(QStringLiteral("POSSUI_CENTRO_CUSTO")).toInt();
    const int objetos = c.value(QStringLiteral("POSSUI_OBJETO_CUSTO")).toInt();
    if (centro == 1 && objetos == 1) {
        // The query returns the smallest linked code, which in this branch is the only one.
        const QVariant objeto = c.value(QStringLiteral("CODIGO_OBJETO_CUSTO"));
        campo("CODIGO_OBJETO_CUSTO").SetValue(objeto);
        campo("DESCRICAO_OBJETO_CUSTO")
            .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_OBJETO_CUSTO"), {}, objeto));
        b_ObjetoCusto->setEnabled(false);
        SetControlReadOnly(DBEdit_ObjetoCusto, true);
    } else if (centro != 0) {
        b_ObjetoCusto->setEnabled(true);
        SetControlReadOnly(DBEdit_ObjetoCusto, false);
    } else {
        campo("CODIGO_OBJETO_CUSTO").Clear();
        campo("DESCRICAO_OBJETO_CUSTO").Clear();
        b_ObjetoCusto->setEnabled(false);
        SetControlReadOnly(DBEdit_ObjetoCusto, true);
    }
}

// An object that does not exist gives empty values, so its description is emptied and it is
// refused in the same way as a deactivated one.
void TF_Titulo_Receber_Novo_Detalhe::SaiObjetoCusto()
{
    if (!emEdicao() || Vazio(campo("CODIGO_OBJETO_CUSTO")))
        return;
    const QVariantMap o = SelectRow(QStringLiteral("SELECT DESCRICAO, ATIVO FROM ORVIK_GER.OBJETO_CUSTO WHERE "
                                                   "CODIGO_OBJETO_CUSTO = :o"),
                                    {{"o", campo("CODIGO_OBJETO_CUSTO").Value()}});
    campo("DESCRICAO_OBJETO_CUSTO").SetValue(o.value(QStringLiteral("DESCRICAO")));
    if (o.value(QStringLiteral("ATIVO")).toInt() == 0)
        Recusa(tr("Objeto de Custo Desativado!!"), MsgDlgType::mtWarning, DBEdit_ObjetoCusto);
}

// The parameter query depends on the company and is read by several locks and by the approval
// rule, so it is reloaded each time, also outside edit state. The cost object controls are only
// ever switched on here: when a company does not require the object their visibility stays as it
// was.
void TF_Titulo_Receber_Novo_Detalhe::SaiEmpresa()
{
    if (!m_lista)
        return;
    if (emEdicao())
        campo("RAZAO_SOCIAL_EMPRESA").SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIS.EMPRESA"),
                                                                   QStringLiteral("RAZAO_SOCIAL"),
                                                                   QStringLiteral("CODIGO_EMPRESA"), {},
                                                                   campo("CODIGO_EMPRESA").Value()));
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
    Q_Parametros->Open();
    if (!Q_Parametros->IsEmpty() &&
        Q_Parametros->FieldByName(QStringLiteral("OBRIGATORIO_OBJETO_CUSTO")).AsInteger() == 1)
        for (QWidget *w : {static_cast<QWidget *>(DBEdit_ObjetoCusto), static_cast<QWidget *>(Label_ObjetoCusto),
                           static_cast<QWidget *>(b_ObjetoCusto), static_cast<QWidget *>(DBText_ObjetoCusto)})
            w->setVisible(true);
}

// Only the name of the local company is filled. LigaLista hands this method to the title rules as
// well, so they can refresh the name when they set the company themselves.
void TF_Titulo_Receber_Novo_Detalhe::SaiLocal()
{
    if (!emEdicao())
        return;
    campo("RAZAO_SOCIAL_EMPRESA_ORIGEM")
        .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                      QStringLiteral("CODIGO_EMPRESA"), {}, campo("CODIGO_EMPRESA_LOCAL").Value()));
}

void TF_Titulo_Receber_Novo_Detalhe::SaiEspecie()
{
    if (!emEdicao())
        return;
    campo("DESCRICAO_ESPECIE_TITULO")
        .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_ESPECIE"), {}, campo("CODIGO_ESPECIE").Value()));
}

// The currency symbols are set in any state, so they are right for a title that is only viewed;
// the description, rate text and formats follow only while the row is being edited.
void TF_Titulo_Receber_Novo_Detalhe::SaiMoeda()
{
    if (!m_lista)
        return;
    const qint64 nacional = Configuracao("MOEDA_NACIONAL").toLongLong();
    const bool estrangeira = !Vazio(campo("CODIGO_INDICE")) && campo("CODIGO_INDICE").AsInteger() != nacional;
    Label_Cifra1->setText(estrangeira ? campo("CIFRA_MOEDA_NACIONAL").AsString() : QString());
    Label_Cifra2->setText(Label_Cifra1->text());
    if (!emEdicao())
        return;
    campo("DESCRICAO_INDICE").SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                                           QStringLiteral("CODIGO_INDICE"), {},
                                                           campo("CODIGO_INDICE").Value()));
    // Builds the text shown beside the currency, today's date and the rate with five decimals: a
    // rate of 5.4321 gives the date followed by "- R$" and 5 with the decimals 43210. For a
    // national currency the column is left as it is, because its controls are hidden below.
    if (estrangeira) {
        campo("COTACAO_DIA").SetValue(
            Valor(QStringLiteral("SELECT TO_CHAR(CURRENT_DATE, 'DD/MM/YYYY') || ' - R$ ' || "
                                 "TO_CHAR(ORVIK_FIN.VALOR_INDICE(:i, CURRENT_DATE), 'FM9999D00000')"),
                  {{"i", campo("CODIGO_INDICE").Value()}}));
    }
    Label_CotacaoDia->setVisible(estrangeira);
    DBText_CotacaoDia->setVisible(estrangeira);
    // The derived amounts take over the format of the title's value, so all of them show the same
    // decimals.
    const QString formato = campo("VALOR").DisplayFormat;
    for (const char *nome : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
        campo(nome).DisplayFormat = formato;
}

// Opens the exchange rate query with figures from the row on the screen, so it also works for a
// title that is not stored yet. The reference day is the issue date or, without one, the server's
// current date. Received totals count as 0 while the summary is closed or empty.
void TF_Titulo_Receber_Novo_Detalhe::AbreCotacao()
{
    auto resumo = [this](const char *coluna) {
        return Q_Resumo->Active() && !Q_Resumo->IsEmpty() ? Q_Resumo->FieldByName(QLatin1String(coluna)).AsFloat() : 0.0;
    };
    const QVariant hoje =
        campo("DATA_EMISSAO").IsNull() ? QVariant(::RetornaDataHoraServidor().date()) : campo("DATA_EMISSAO").Value();
    Q_Cotacao->Close();
    Q_Cotacao->ParamByName(QStringLiteral("HOJE")).SetValue(hoje);
    Q_Cotacao->ParamByName(QStringLiteral("ORIGEM")).SetValue(campo("ORIGEM").Value());
    // The issue rate agreed at invoicing: the title's value is no exchange rate.
    Q_Cotacao->ParamByName(QStringLiteral("VALOR")).SetValue(campo("VALOR_CAMBIO_FATURAMENTO").Value());
    Q_Cotacao->ParamByName(QStringLiteral("CODIGO_INDICE")).SetValue(campo("CODIGO_INDICE").Value());
    Q_Cotacao->ParamByName(QStringLiteral("COTACAO_HOJE")).SetAsFloat(campo("COTACAO_HOJE").AsFloat());
    Q_Cotacao->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(campo("CHAVE").Value());
    Q_Cotacao->ParamByName(QStringLiteral("VALOR_LIQUIDO_E1")).SetAsFloat(resumo("VALOR_LIQUIDO_E1"));
    Q_Cotacao->ParamByName(QStringLiteral("VALOR_LIQUIDO_E2")).SetAsFloat(resumo("VALOR_LIQUIDO_E2"));
    Q_Cotacao->ParamByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(campo("VALOR_TOTAL_CONVERTIDO").AsFloat());
    Q_Cotacao->Open();
    for (const char *c : {"VALOR_LIQUIDADO_CONVERSAO", "VALOR_ABERTO_CONVERSAO", "VALOR_LIQUIDADO", "VALOR_LIQE1_CONVERSAO",
                          "VALOR_LIQE2_CONVERSAO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        Q_Cotacao->FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral(",0.00");
}

// Does two independent things after the value is typed. On a new title it fills the converted
// amounts: a value of 100 at a rate of 5 gives 500 as open, converted and updated value and 100 as
// total in the title's currency. For "Diversos" titles in any editing state it then derives daily
// interest and fine from the rates SaiEspecieCobranca kept.
void TF_Titulo_Receber_Novo_Detalhe::SaiValor()
{
    if (!emEdicao())
        return;
    Query &q = titulo();
    if (q.State() == DataSetState::Insert) {
        const QVariant taxa = Valor(QStringLiteral("SELECT ORVIK_FIN.VALOR_INDICE(:i, CURRENT_DATE)"),
                                    {{"i", campo("CODIGO_INDICE").Value()}});
        // An index without a rate for today counts as 1, so the amounts equal the typed value.
        const double rate = taxa.isNull() ? 1.0 : taxa.toDouble();
        const double valor = campo("VALOR").AsFloat();
        // For index 1 the open value and the total are not written here; only the converted and
        // updated values below are.
        if (campo("CODIGO_INDICE").AsInteger() != 1) {
            campo("VALOR_ABERTO").SetAsFloat(valor * rate);
            campo("VALOR_TOTAL_CONVERTIDO").SetAsFloat(valor);
        }
        campo("VALOR_CONVERTIDO").SetAsFloat(valor * rate);
        campo("VALOR_ATUALIZADO").SetAsFloat(valor * rate);
        // Comes after the amounts are set, because the rate query receives the converted total as
        // a parameter. Its result then supplies the two rate columns.
        AbreCotacao();
        campo("VALOR_CAMBIO").SetValue(Q_Cotacao->FieldByName(QStringLiteral("VALOR_CAMBIO")).Value());
        campo("COTACAO_HOJE").SetValue(Q_Cotacao->FieldByName(QStringLiteral("COTACAO_HOJE")).Value());
    }
    if (!origemDiversos())
        return;
    const Currency valor = campo("VALOR").AsCurrency();
    // The kept figure is a percentage of the value unless METODO_C is configured, in which case it
    // is the amount itself. A value of 1000 at 0.033 percent gives 0.33 a day, rounded to four
    // decimals. An amount derived this way may not be typed over, so the field is disabled.
    if (mora != 0) {
        const bool metodoC = Configuracao("CALCULO_MORA").toString().toUpper() == QLatin1String("METODO_C");
        campo("MORA_DIARIA").SetAsCurrency(metodoC ? Currency::FromDouble(mora)
                                                   : (valor * Currency::FromDouble(mora) / Currency(100)).Round(4));
        DBEdit_MoraDiaria->setEnabled(false);
    } else {
        DBEdit_MoraDiaria->setEnabled(true);
    }
    // The methods have the opposite sense from the daily interest above: here METODO_C is the
    // percentage and anything else the fixed amount. A value of 1000 with 2 gives 20.00 under
    // METODO_C and 2 otherwise.
    if (multa != 0) {
        const bool metodoC = Configuracao("CALCULO_MULTA").toString().toUpper() == QLatin1String("METODO_C");
        campo("MULTA").SetAsCurrency(metodoC ? (valor * Currency::FromDouble(multa) / Currency(100)).Round(2)
                                             : Currency::FromDouble(multa));
        DBEdit_Multa->setEnabled(false);
    } else {
        DBEdit_Multa->setEnabled(true);
    }
}

// An empty discount becomes 0, which regraDataDesconto then takes as "no discount" and removes the
// date. The method also runs on leaving the exchange closing value, so the same checks are
// repeated there.
void TF_Titulo_Receber_Novo_Detalhe::SaiDesconto()
{
    if (emEdicao() && Vazio(campo("DESCONTO")))
        campo("DESCONTO").SetAsInteger(0);
    // The column keeps four decimals: more would be cut without a word.
    const double desconto = campo("DESCONTO").AsFloat();
    // The scaled discount must be a whole number. 1.2345 becomes 12345 and passes; 1.23456 becomes
    // 12345.6, is 0.4 away from a whole number and is refused. The small tolerance absorbs the
    // inexact binary form of decimals.
    if (emEdicao() && std::fabs(desconto * 10000 - std::round(desconto * 10000)) > 1e-6) {
        MessageDlg(tr("O desconto aceita no máximo 4 casas decimais."), MsgDlgType::mtError, mbOK);
        DBEdit_Desconto->setFocus();
        Abort();
    }
    regraDataDesconto();
}

// On a new title, or after instalments were generated, the due date is simply the original one, so
// it is copied and its field closed. The cursor goes on to the currency if that field can take it.
// On other stored titles the two dates stay independent, so an extended due date is not
// overwritten.
void TF_Titulo_Receber_Novo_Detalhe::SaiVencimentoOriginal()
{
    if (!emEdicao())
        return;
    if (titulo().State() == DataSetState::Insert || gerou_parcela) {
        campo("DATA_VENCIMENTO").SetValue(campo("DATA_VENCIMENTO_ORIGINAL").Value());
        DBDate_Vencimento->setEnabled(false);
        if (DBEdit_Moeda->isVisible() && DBEdit_Moeda->isEnabled())
            DBEdit_Moeda->setFocus();
    }
}

// Applies the chosen collection kind. Titles of other origins only get their fields opened. A
// "Diversos" title always loses its account, which belonged to the former choice. Type "CO" then
// dictates the bank, locks it and supplies the rates for SaiValor; any other type frees the fields
// and sets the rates to 0.
void TF_Titulo_Receber_Novo_Detalhe::SaiEspecieCobranca()
{
    if (!m_lista)
        return;
    if (emEdicao())
        campo("DESCRICAO_ESPECIE_COBRANCA")
            .SetValue(Vazio(campo("ID_ESPECIE_COBRANCA"))
                          ? QVariant(QStringLiteral("< Todos >"))
                          : ::RetornaValorCampo(QStringLiteral("ORVIK_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                QStringLiteral("ID_ESPECIE_COBRANCA"), {},
                                                campo("ID_ESPECIE_COBRANCA").Value()));
    if (!origemDiversos()) {
        habilita({DBEdit_Banco, b_Banco, DBEdit_MoraDiaria, DBEdit_Multa}, true);
        return;
    }
    const QVariantMap e = SelectRow(QStringLiteral("SELECT TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA\n"
                                                   "  FROM ORVIK_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :e"),
                                    {{"e", campo("ID_ESPECIE_COBRANCA").Value()}});
    if (emEdicao()) {
        campo("SEQUENCIAL_CONTA_CORRENTE").Clear();
        campo("NUMERO_CONTA").Clear();
        campo("NOME_CONTA_CORRENTE").Clear();
    }
    if (e.value(QStringLiteral("TIPO")).toString() != QLatin1String("CO")) {
        habilita({DBEdit_Banco, b_Banco, DBEdit_MoraDiaria, DBEdit_Multa}, true);
        mora = 0;
        multa = 0;
        return;
    }
    if (emEdicao()) {
        // SaiBanco compares this bank with the one remembered earlier and, if it differs, brings
        // in that bank's account. EntraBanco afterwards remembers it as the current one, so a
        // later exit does not count as another change.
        campo("CODIGO_BANCO").SetValue(e.value(QStringLiteral("CODIGO_BANCO")));
        SaiBanco();
        EntraBanco();
    }
    habilita({DBEdit_Banco, b_Banco}, false);
    // The rates are only kept here. The title's daily interest and fine change the next time
    // SaiValor runs.
    mora = e.value(QStringLiteral("PERCENTUAL_MORA_DIARIA")).toDouble();
    multa = e.value(QStringLiteral("MULTA")).toDouble();
}

// Remembers the bank held on entering the field. SaiBanco must find a value taken here, since it
// changes the account only if the bank differs from it.
void TF_Titulo_Receber_Novo_Detalhe::EntraBanco()
{
    if (m_lista)
        OldCodBanco = campo("CODIGO_BANCO").AsInteger();
}

// Fills the bank's name and, when the account is in use on titles and the bank really changed,
// replaces the account with the one registered for the new bank. Going from bank 1 to 5 fetches
// the account of 5; leaving the field with 5 unchanged keeps an account chosen by hand.
void TF_Titulo_Receber_Novo_Detalhe::SaiBanco()
{
    if (!m_lista)
        return;
    NewCodBanco = campo("CODIGO_BANCO").AsInteger();
    if (!emEdicao() || Vazio(campo("CODIGO_BANCO")))
        return;
    campo("NOME_BANCO").SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("DESCRICAO"),
                                                     QStringLiteral("CODIGO_BANCO"), {}, campo("CODIGO_BANCO").Value()));
    if (Configuracao("CONTA_CORRENTE_TITULO_RECEBER").toInt() != 1 || NewCodBanco == OldCodBanco)
        return;
    QString sql = QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA FROM ORVIK_FIN.BANCO B\n"
                                 "  JOIN ORVIK_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
                                 " WHERE B.CODIGO_BANCO = :b");
    // Where titles carry a local company, the bank's account is taken only if it belongs to the
    // title's company or to a company that has it as a branch.
    if (nUtilizaEmpresaLocal == 1)
        sql += QStringLiteral("\n   AND (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "
                              "FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))");
    const QVariantMap c = nUtilizaEmpresaLocal == 1
                              ? SelectRow(sql, {{"b", NewCodBanco}, {"empresa", campo("CODIGO_EMPRESA").Value()}})
                              : SelectRow(sql, {{"b", NewCodBanco}});
    // If the bank has no usable account, the title's account columns are not touched here. Whether
    // an account fits the bank is settled by ValidaContaCorrente.
    if (!c.value(QStringLiteral("NUMERO_CONTA")).toString().isEmpty()) {
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(c.value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
        campo("NUMERO_CONTA").SetValue(c.value(QStringLiteral("NUMERO_CONTA")));
    }
}

// Searches accounts of the title's bank only, so nothing is listed while no bank is set. The
// result is the column asked for; callers pass 5, the internal id, and moving columns in the
// statement means changing that number. The company restriction here goes by the local company.
QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno)
{
    QString sql = QStringLiteral(
        "SELECT /*PRG #4050*/ C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", B.DESCRICAO \"Banco\", "
        "C.CODIGO_AGENCIA \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\"\n"
        "  FROM ORVIK_FIN.CONTA_CORRENTE C\n"
        "  LEFT JOIN ORVIK_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA\n"
        "  JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
        " WHERE C.CODIGO_BANCO = :BANCO AND UPPER(COALESCE(C.NOME, '')) LIKE :wordsearch");
    if (nUtilizaEmpresaLocal == 1)
        sql += QStringLiteral("\n   AND (C.CODIGO_EMPRESA = :LOCAL OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "
                              "FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :LOCAL))");
    return nUtilizaEmpresaLocal == 1
               ? PesquisaGlobal(sql, colunaRetorno, true,
                                {{"BANCO", campo("CODIGO_BANCO").Value()}, {"LOCAL", campo("CODIGO_EMPRESA_LOCAL").Value()}})
               : PesquisaGlobal(sql, colunaRetorno, true, {{"BANCO", campo("CODIGO_BANCO").Value()}});
}

// Writes the account's name to the title and tells whether the account exists. A null name can
// mean an unnamed account or no account at all, which the second query settles. For a missing
// account the title is not changed.
bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(const QVariant &sequencial_conta_corrente)
{
    const QVariant nome = Valor(QStringLiteral("SELECT NOME FROM ORVIK_FIN.CONTA_CORRENTE WHERE "
                                               "SEQUENCIAL_CONTA_CORRENTE = :c"),
                                {{"c", sequencial_conta_corrente}});
    if (nome.isNull() && Valor(QStringLiteral("SELECT 1 FROM ORVIK_FIN.CONTA_CORRENTE WHERE "
                                             "SEQUENCIAL_CONTA_CORRENTE = :c"),
                               {{"c", sequencial_conta_corrente}})
                             .isNull())
        return false;
    editaSeNecessario();
    campo("NOME_CONTA_CORRENTE").SetValue(nome);
    return true;
}

// Resolves an account number typed by the user into the account's id and name. It does nothing
// unless PesquisarConta is set, so leaving the field without typing costs no query. An emptied
// number also clears id and name.
void TF_Titulo_Receber_Novo_Detalhe::SaiContaCorrente()
{
    if (!PesquisarConta || !m_lista)
        return;
    // Cleared before anything is shown, so that leaving the field again while a message or the
    // search is open does not start the same lookup a second time.
    PesquisarConta = false;
    try {
        editaSeNecessario();
        if (Vazio(campo("NUMERO_CONTA"))) {
            campo("SEQUENCIAL_CONTA_CORRENTE").Clear();
            campo("NOME_CONTA_CORRENTE").Clear();
            return;
        }
        QString filtro = QStringLiteral("FROM ORVIK_FIN.CONTA_CORRENTE C WHERE C.CODIGO_BANCO = :b AND C.NUMERO_CONTA = :n");
        if (nUtilizaEmpresaLocal == 1)
            filtro += QStringLiteral(" AND (C.CODIGO_EMPRESA = :local OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "
                                     "FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :local))");
        QVariantMap valores{{"b", campo("CODIGO_BANCO").Value()}, {"n", campo("NUMERO_CONTA").AsString()}};
        if (nUtilizaEmpresaLocal == 1)
            valores.insert(QStringLiteral("local"), campo("CODIGO_EMPRESA_LOCAL").Value());
        const int quantas = SelectValue(QStringLiteral("SELECT COUNT(*) ") + filtro, valores).toInt();
        // With fewer than two matches in the bank there is nothing for the user to choose: the id
        // and name are filled from the number, or left empty if no account has it.
        // ValidaContaCorrente checks later that the account and the bank belong together.
        if (quantas < 2) {
            const QVariantMap c = SelectRow(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE, NOME FROM "
                                                           "ORVIK_FIN.CONTA_CORRENTE WHERE NUMERO_CONTA = :n "
                                                           "ORDER BY SEQUENCIAL_CONTA_CORRENTE LIMIT 1"),
                                            {{"n", campo("NUMERO_CONTA").AsString()}});
            campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(c.value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
            campo("NOME_CONTA_CORRENTE").SetValue(c.value(QStringLiteral("NOME")));
            return;
        }
        MessageDlg(tr("Existem várias contas correntes com o número informado..") + u'\r' +
                       tr(" Informe a conta corrente desejada na pesquisa a seguir!"),
                   MsgDlgType::mtWarning, mbOK);
        const QVariant escolhida = pesquisaContaCorrente(5);
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(escolhida);
        // Cancelling the choice also removes the typed number, because by itself it does not tell
        // which of the accounts is meant.
        if (escolhida.isNull()) {
            campo("NUMERO_CONTA").Clear();
            campo("NOME_CONTA_CORRENTE").Clear();
        } else {
            BuscarDadosConta(escolhida);
        }
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &) {
        // Any other failure leaves the title without an account, so a number never stays beside
        // the id or name of a different one.
        campo("SEQUENCIAL_CONTA_CORRENTE").Clear();
        campo("NUMERO_CONTA").Clear();
        campo("NOME_CONTA_CORRENTE").Clear();
    }
}

// Checks the account before the title keeps it; the title rules call it through the callback set
// in LigaLista. Received titles are not checked. A changed account must belong to the bank and,
// where local companies are used, to the title's one. If its bank works through a correspondent,
// the title is moved to the correspondent account. A refusal clears the account and aborts.
void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente()
{
    if (!m_lista)
        return;
    new_banco = campo("CODIGO_BANCO").Value();
    new_conta = campo("SEQUENCIAL_CONTA_CORRENTE").Value();
    // Two nulls are equal and a null differs from any value, 0 included; otherwise the values are
    // compared as whole numbers.
    auto difere = [](const QVariant &a, const QVariant &b) {
        return a.isNull() != b.isNull() || (!a.isNull() && a.toLongLong() != b.toLongLong());
    };
    if (Vazio(campo("DATA_BAIXA"))) {
        if (!Vazio(campo("NUMERO_CONTA")) && (difere(old_conta, new_conta) || difere(old_banco, new_banco))) {
            const QVariantMap c = SelectRow(
                QStringLiteral(
                    "SELECT C.NOME, C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.CODIGO_BANCO, C.CODIGO_EMPRESA,\n"
                    "       B.BANCO_CORRESPONDENTE CORRESPONDENTE, C.SEQ_CONTA_CORRESPONDENTE,\n"
                    "       CR.NUMERO_CONTA NRO_CORRESPONDENTE, CR.CODIGO_BANCO BANCO_CORRESPONDENTE\n"
                    "  FROM ORVIK_FIN.CONTA_CORRENTE C\n"
                    "  JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
                    "  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CR ON CR.SEQUENCIAL_CONTA_CORRENTE = C.SEQ_CONTA_CORRESPONDENTE\n"
                    " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :conta AND C.CODIGO_BANCO = :banco"),
                {{"conta", new_conta}, {"banco", new_banco}});
            // The search flag is set again because the typed number is still in the field while
            // the id is gone: leaving the field then looks it up even if the user types nothing
            // new.
            auto recusa = [this](const QString &mensagem) {
                PesquisarConta = true;
                MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
                campo("SEQUENCIAL_CONTA_CORRENTE").Clear();
                campo("NOME_CONTA_CORRENTE").Clear();
                if (DBEdit_ContaCorrente->isVisible())
                    DBEdit_ContaCorrente->setFocus();
                Abort();
            };
            // The query asks for account and bank together, so an empty result covers both an
            // unknown account and one held at another bank.
            if (c.isEmpty())
                recusa(tr("Conta corrente inválida ou não pertence ao banco informado!"));
            if (nUtilizaEmpresaLocal == 1 &&
                campo("CODIGO_EMPRESA_LOCAL").AsInteger() != c.value(QStringLiteral("CODIGO_EMPRESA")).toLongLong())
                recusa(tr("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"));
            campo("NOME_CONTA_CORRENTE").SetValue(c.value(QStringLiteral("NOME")));
            const QVariant correspondente = c.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
            // A bank that is not marked as working through a correspondent, or an account without
            // one, keeps the chosen account, and correspondent data left from an earlier choice is
            // removed.
            if (c.value(QStringLiteral("CORRESPONDENTE")).toInt() != 1 || correspondente.isNull() ||
                correspondente.toLongLong() == 0) {
                campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(c.value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
                campo("SEQ_CONTA_CORRESPONDENTE").Clear();
                campo("BANCO_CORRESPONDENTE").Clear();
            } else {
                // The title moves to the correspondent; the chosen account becomes its correspondent.
                const QVariant bancoEscolhido = c.value(QStringLiteral("CODIGO_BANCO"));
                const QVariant contaEscolhida = c.value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
                const QVariant numeroEscolhido = c.value(QStringLiteral("NUMERO_CONTA"));
                const QVariant nomeEscolhido = c.value(QStringLiteral("NOME"));
                // The two accounts change places. If account 10 at bank 5 was chosen and its
                // correspondent is account 20 at bank 7, the title ends with account 20 and bank
                // 7, while 10 and 5 go into the correspondent columns. btnNovoBoletoClick later
                // prefers the correspondent columns, and so gets the account the user chose.
                campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(correspondente);
                campo("CODIGO_BANCO").SetValue(c.value(QStringLiteral("BANCO_CORRESPONDENTE")));
                campo("NOME_BANCO").SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"),
                                                                 QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_BANCO"),
                                                                 {}, c.value(QStringLiteral("BANCO_CORRESPONDENTE"))));
                campo("NUMERO_CONTA").SetValue(c.value(QStringLiteral("NRO_CORRESPONDENTE")));
                campo("NOME_CONTA_CORRENTE").SetValue(::RetornaValorCampo(
                    QStringLiteral("ORVIK_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                    QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, correspondente));
                campo("NOME_BANCO_CORRESPONDENTE").SetValue(::RetornaValorCampo(
                    QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_BANCO"), {},
                    bancoEscolhido));
                campo("NOME_CONTA_CORRES").SetValue(nomeEscolhido);
                campo("SEQ_CONTA_CORRESPONDENTE").SetValue(contaEscolhida);
                campo("BANCO_CORRESPONDENTE").SetValue(bancoEscolhido);
                campo("NUMERO_CONTA_CORRES").SetValue(numeroEscolhido);
            }
        } else if (difere(old_conta, new_conta) && !Vazio(campo("BANCO_CORRESPONDENTE"))) {
            // An inactive account cannot collect (ATIVA 'S' is active).
            const QString ativa = Valor(QStringLiteral("SELECT ATIVA FROM ORVIK_FIN.CONTA_CORRENTE WHERE "
                                                       "SEQUENCIAL_CONTA_CORRENTE = :c"),
                                        {{"c", new_conta}})
                                      .toString();
            // Any value other than "S" is refused, and so is an account that cannot be found.
            if (ativa != QLatin1String("S")) {
                PesquisarConta = true;
                campo("SEQUENCIAL_CONTA_CORRENTE").Clear();
                MessageDlg(tr("Número da conta inválido! Verifique!"), MsgDlgType::mtWarning, mbOK);
                if (DBEdit_ContaCorrente->isVisible())
                    DBEdit_ContaCorrente->setFocus();
                Abort();
            }
        }
        // Without an account number nothing about an account may remain, so the id, the names and
        // all correspondent columns are cleared together.
        if (Vazio(campo("NUMERO_CONTA")))
            for (const char *nome : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE",
                                     "NOME_CONTA_CORRES", "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE",
                                     "NUMERO_CONTA_CORRES"})
                campo(nome).Clear();
    }
    // The accepted state becomes the new comparison base. After a move to the correspondent this
    // is essential: a second save would otherwise see a difference and validate the correspondent
    // account as if it had just been chosen.
    old_banco = campo("CODIGO_BANCO").Value();
    old_conta = campo("SEQUENCIAL_CONTA_CORRENTE").Value();
}

// Brings the stored title back into the row on the screen. The instruction windows call it while
// their own transaction is still open, so that what the instruction did to the title is seen at
// once. Names of banks, accounts and kind are joined in because the title table holds only their
// codes. If the title is not found the row is left alone.
void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber()
{
    if (!m_lista)
        return;
    Query &q = titulo();
    const QVariantMap lido = SelectRow(
        QStringLiteral(
            "SELECT /*PRG #4050*/ T.*, B.DESCRICAO NOME_BANCO, C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE,\n"
            "       BC.DESCRICAO NOME_BANCO_CORRESPONDENTE, CR.NUMERO_CONTA NUMERO_CONTA_CORRES, CR.NOME NOME_CONTA_CORRES,\n"
            "       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
            "       PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO\n"
            "  FROM ORVIK_FIN.TITULO_RECEBER T\n"
            "  LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
            "  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
            "  LEFT JOIN ORVIK_FIN.BANCO BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE\n"
            "  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CR ON CR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE\n"
            "  LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
            " WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
        {{"CHAVE", campo("CHAVE").Value()}});
    if (!lido.isEmpty())
        TomaValoresGravados(q, lido);
}

namespace receivables {

// Shows one title in the editor for viewing. All status flags are on, so the title is found
// whether open, received or overdue. The controls are disabled as a whole, after which the exit
// button and its menu entry are enabled again so that the user can leave.
void ConsultaTituloReceber(QWidget *owner, qint64 chave, qint64 empresa)
{
    auto *lista = CreateForm<TF_Titulo_Receber_Novo>(owner);
    // Frees the list however the modal window ends, an exception included. The editor was created
    // together with the list, so it must not be used after this point.
    struct Libera {
        TF_Titulo_Receber_Novo *l;
        ~Libera() { l->Free(); }
    } libera{lista};
    lista->AbreTitulos(chave, empresa, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    TF_Titulo_Receber_Novo_Detalhe *editor = lista->Editor;
    ::HabilitaControles(editor, false);
    editor->B_Sair->setEnabled(true);
    editor->Sair1->setEnabled(true);
    editor->MainTable = lista->Q_Titulo_Receber;
    orvik::ShowModal(editor);
}

} // namespace receivables

// ---- Instructions, observations and comments --------------------------------

void TF_Titulo_Receber_Novo_Detalhe::AbreInstrucoes()
{
    if (m_lista)
        reabre(Q_Instrucao, "SEQUENCIAL", campo("CHAVE").Value());
}

void TF_Titulo_Receber_Novo_Detalhe::AbreObservacoes()
{
    if (!m_lista)
        return;
    reabre(Q_Observacao, "SEQUENCIAL", campo("CHAVE").Value());
    Q_Observacao->FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("##,###,##0.00");
}

void TF_Titulo_Receber_Novo_Detalhe::AbreComentarios()
{
    if (m_lista)
        reabre(Q_Comentario, "SEQUENCIAL_TITULO_RECEBER", campo("CHAVE").Value());
}

// Loads the details of a tab when it is opened, so that the tabs nobody looks at cost no queries
// in FormShow. The transferred commission panel is hidden first, as only its own tab may show it.
// Nothing is done while the title query is closed or empty.
void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change(QObject *)
{
    if (!m_lista || !titulo().Active() || titulo().IsEmpty())
        return;
    QWidget *aba = PageControl1->currentWidget();
    Panel_ComissaoTransferida->setVisible(false);
    if (aba == TS_Comentarios)
        AbreComentarios();
    else if (aba == TS_Serasa)
        AbreSerasa();
    else if (aba == TS_Conversao)
        AbreConversao();
    else if (aba == TS_Comissao)
        AbreComissaoTransferida();
    else if (aba == TS_Negociacao)
        cbRetornadoCarteira->SetChecked(campo("RETORNADO_CARTEIRA_COBRANC").AsInteger() == 1);
    HabilitaBotoesBoleto();
    TravasInstrucao();
    // A title received in full keeps no rate of the day.
    if (campo("VALOR_ABERTO").AsFloat() == 0 && Q_Resumo->Active() && !Q_Resumo->IsEmpty() &&
        (Q_Resumo->FieldByName(QStringLiteral("VALOR_LIQUIDO_N")).AsFloat() > 0 ||
         Q_Resumo->FieldByName(QStringLiteral("VALOR_LIQUIDO_E2")).AsFloat() > 0 ||
         Q_Resumo->FieldByName(QStringLiteral("VALOR_LIQUIDO_E1")).AsFloat() > 0) &&
        titulo().FindField(QStringLiteral("COTACAO_HOJE")) && campo("COTACAO_HOJE").AsFloat() != 0) {
        editaSeNecessario();
        campo("COTACAO_HOJE").SetAsFloat(0);
    }
}

// Neither query gets a parameter here, because the title row supplies the key through the master
// link; reopening them is enough to follow the title.
void TF_Titulo_Receber_Novo_Detalhe::AbreDetalhesLista()
{
    for (Query *q : {Q_Comissao, Q_HistCancelamentoBaixa}) {
        q->Close();
        q->Open();
    }
    for (const char *c : {"VALOR_BASE", "VALOR_COMISSAO"})
        Q_Comissao->FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral(",0.00");
    Q_HistCancelamentoBaixa->FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");
}

// Shows the conversions a title took part in. The ids of all its conversions go into scratch list
// 50, which is emptied first so that those of the title shown before do not mix in. The query for
// the source titles takes no parameter here and is reopened only after the list is complete.
void TF_Titulo_Receber_Novo_Detalhe::AbreConversao()
{
    reabre(Q_Conversao, "SEQUENCIAL_TITULO_RECEBER", campo("CHAVE").Value());
    ::LimpaClausulaIn(50);
    for (Q_Conversao->First(); !Q_Conversao->Eof(); Q_Conversao->Next())
        ::InsereClausulaIn(50, Q_Conversao->Fields(0).AsFloat());
    Q_Origem->Close();
    Q_Origem->Open();
    // The new titles of the conversion the list stands on after the loop (the last one).
    reabre(Q_Destino, "SEQUENCIAL_CONVERSAO", Q_Conversao->IsEmpty() ? QVariant() : Q_Conversao->Fields(0).Value());
    for (Query *q : {Q_Origem, Q_Destino})
        q->FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");
}

// Writes one line per title the commission was transferred to, such as "1234, chave 567". Without
// any, the panel stays hidden, as PageControl1Change left it.
void TF_Titulo_Receber_Novo_Detalhe::AbreComissaoTransferida()
{
    reabre(Q_Comissao_Transferida, "SEQUENCIAL_TITULO_RECEBER", campo("CHAVE").Value());
    if (Q_Comissao_Transferida->IsEmpty())
        return;
    QString linhas;
    for (Q_Comissao_Transferida->First(); !Q_Comissao_Transferida->Eof(); Q_Comissao_Transferida->Next())
        linhas += Q_Comissao_Transferida->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + tr(", chave ") +
                  Q_Comissao_Transferida->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsString() + u'\r';
    Memo_ComissaoTransferida->setPlainText(linhas);
    Panel_ComissaoTransferida->setVisible(true);
}

// The amount is calculated by the database from the stored title, so changes not saved yet do not
// count. An open value of 200 at a rate of 0.5 gives 100.00. An index without a rate for that day
// gives 0, and a title that is not stored yet gives no value.
void TF_Titulo_Receber_Novo_Detalhe::SaiIndiceLucroPerda()
{
    if (!m_lista || !emEdicao() || Vazio(campo("CODIGO_INDICE_LUCRO_PERDA")))
        return;
    // The stored title's open value at the chosen index's rate of its due date.
    const QVariant valor =
        Valor(QStringLiteral("SELECT ROUND(PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) *\n"
                             "       COALESCE(ORVIK_FIN.VALOR_INDICE(:indice, T.DATA_VENCIMENTO), 0), 2)\n"
                             "  FROM ORVIK_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :t"),
              {{"indice", campo("CODIGO_INDICE_LUCRO_PERDA").Value()}, {"t", campo("CHAVE").Value()}});
    campo("VALOR_LUCRO_PERDA").SetValue(valor);
}

void TF_Titulo_Receber_Novo_Detalhe::AbreSerasa()
{
    reabre(Q_OrigemSerasa, "SEQUENCIAL_TITULO_RECEBER", campo("CHAVE").Value());
    reabre(Q_BoletoSerasa, "SEQUENCIAL_TITULO_RECEBER", campo("CHAVE").Value());
    Q_OrigemSerasa->FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");
    Q_BoletoSerasa->FieldByName(QStringLiteral("VALOR_BOLETO")).DisplayFormat = QStringLiteral(",0.00");
    btnVisualizaSerasa->setEnabled(!Q_BoletoSerasa->IsEmpty());
}

// Prints a boleto for a title that exists only for that purpose. The database function creates the
// title, the boleto engine prints it, and then the item's link and the title itself are removed
// before the commit. No other session sees the title, provided the transaction is not left open to
// a different isolation rule.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaSerasaClick(QObject *)
{
    if (!m_lista || !btnVisualizaSerasa->isEnabled())
        return;
    Query &b = *Q_BoletoSerasa;
    // The remittance counts as open only when both the closing date and the closing user are
    // missing; either of them is enough to go on.
    if (b.FieldByName(QStringLiteral("DATA_FECHAMENTO")).IsNull() &&
        b.FieldByName(QStringLiteral("USUARIO_FECHAMENTO")).IsNull()) {
        MessageDlg(tr("Atenção! Não é possivel visualizar o boleto pois a remessa ") +
                       b.FieldByName(QStringLiteral("NUMERO_REMESSA")).AsString() +
                       tr(" ainda não foi fechada. Por favor, verifique!"),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    const QVariant item = b.FieldByName(QStringLiteral("ID_SERASA_PEFIN_ITEM")).Value();
    Database &db = *b.GetDatabase();
    // The title generated for the boleto goes within the same transaction, so
    // a failure anywhere leaves neither the title nor the item's link to it.
    Transaction tx(db);
    try {
        Query gera;
        gera.SetDatabase(&db);
        gera.RequestLive = false;
        gera.SQL.SetText(QStringLiteral("SELECT PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN(:ITEM)"));
        gera.ParamByName(QStringLiteral("ITEM")).SetValue(item);
        gera.Open();
        // The function wrote the new title's key to the item in the database, so the query has to
        // be read again to see it. Reopening loses the position, hence the search for the same
        // item before the key is taken.
        b.Close();
        b.Open();
        b.Locate(QStringLiteral("ID_SERASA_PEFIN_ITEM"), item);
        const QVariant gerado = b.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_GERADO")).Value();
        ::LimpaClausulaIn(10);
        ::InsereClausulaIn(10, gerado.toDouble());
        auto *motor = CreateForm<TF_eDocImpressaoBoleto>(this);
        struct Libera {
            TF_eDocImpressaoBoleto *m;
            ~Libera() { m->Free(); }
        } libera{motor};
        motor->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
        motor->ID_SERASA_PEFIN_ITEM = item.toDouble();
        motor->Imprimir = 0;
        motor->Empresa = campo("CODIGO_EMPRESA").AsFloat();
        motor->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, b.FieldByName(QStringLiteral("DATA_BASE")).AsDate(),
                           QString(), true, true, false);
        // The item's link is removed and applied first, so that at no moment does it point to a
        // title already deleted.
        b.Edit();
        b.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_GERADO")).Clear();
        b.Post();
        b.ApplyUpdates();
        db.Execute(QStringLiteral("DELETE FROM ORVIK_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = $1"), {gerado});
        tx.Commit();
        // The cached changes are given up only once the commit has succeeded. On failure the
        // rollback undoes the database work and CancelUpdates brings the query back in line with
        // it.
        b.CommitUpdates();
    } catch (...) {
        tx.Rollback();
        b.CancelUpdates();
        throw;
    }
    AbreSerasa();
}

// Viewing and sending are allowed in three cases: a title with a collection kind and no outgoing
// note under METODO_A, any title of collection type "CO", and any invoiced title. Creating,
// complementing and replacing also need an empty supplier authorisation code, so an invoiced title
// that has one can be viewed and sent but not issued again.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaBotoesBoleto()
{
    if (!m_lista || !titulo().Active() || titulo().IsEmpty())
        return;
    const bool habilita = (!Vazio(campo("ID_ESPECIE_COBRANCA")) && Vazio(campo("SEQUENCIAL_NOTA_SAIDA")) &&
                           Configuracao("CALCULO_FATURAMENTO").toString() == QLatin1String("METODO_A")) ||
                          campo("TIPO_COBRANCA").AsString() == QLatin1String("CO") ||
                          campo("ORIGEM").AsString() == QLatin1String("F");
    const bool semAutorizacao = Vazio(campo("SUPPLIER_CODIGO_AUTORIZACAO"));
    btnVisualizaBoleto->setEnabled(habilita);
    btnEnviaBoleto->setEnabled(habilita);
    for (SpeedButton *b : {btnNovoBoleto, btnComplementarBoleto, btnSubstituirBoleto})
        b->setEnabled(habilita && semAutorizacao);
}

// Blocks a boleto while the invoice behind the title is not in state "A". A title without an
// invoice passes. With several linked notes the one with the lowest key decides. In batch mode the
// refusal is thrown as an Error, which AtualizaBoletosLote records against the title; otherwise
// the user sees it and the action is aborted.
void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double p_sequencial_titulo_receber)
{
    const QVariantMap nota = SelectRow(
        QStringLiteral("SELECT /*PRG #4050*/ NF.SITUACAO, NF.NUMERO_DOCUMENTO\n"
                       "  FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                       "  JOIN ORVIK_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n"
                       "  JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                       " WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO\n"
                       " ORDER BY R.SEQUENCIAL_NOTA_SAIDA LIMIT 1"),
        {{QStringLiteral("TITULO"), p_sequencial_titulo_receber}});
    if (nota.isEmpty() || nota.value(QStringLiteral("SITUACAO")).toString() == QLatin1String("A"))
        return;
    const QString texto = tr("Só é possível visualizar o boleto se a Nota Fiscal ") +
                          nota.value(QStringLiteral("NUMERO_DOCUMENTO")).toString() + tr(" estiver Autorizada!");
    if (ImpressaoBoletoPelaTelaTituloReceber)
        throw Error(texto);
    MessageDlg(texto + tr(" Por favor, verifique!"), MsgDlgType::mtError, mbOK);
    Abort();
}

// Shows the stored boleto again, or offers to create one when there is none. The batch flag is
// switched off first, so that refusals reach the user as messages. The offer goes through the
// button's own click, which applies all the checks for a new boleto.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(QObject *)
{
    ImpressaoBoletoPelaTelaTituloReceber = false;
    if (!btnVisualizaBoleto->isEnabled() || !m_lista)
        return;
    if (qryTituloReceberBoleto->IsEmpty()) {
        if (MessageDlg(tr("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), MsgDlgType::mtWarning, mbYesNo) == mrYes)
            btnNovoBoleto->Click();
        return;
    }
    VerificaSituacaoNota(campo("CHAVE").AsFloat());
    auto *motor = CreateForm<TF_eDocImpressaoBoleto>(this);
    struct Libera {
        TF_eDocImpressaoBoleto *m;
        ~Libera() { m->Free(); }
    } libera{motor};
    motor->ImpressaoBoletoPelaTelaTituloReceber = false;
    motor->Empresa = campo("CODIGO_EMPRESA").AsFloat();
    motor->ImprimeBoletoGerado(campo("CHAVE").AsFloat(), true);
}

// Opens the notification window with the title's boleto attached and the message tags filled from
// the title. As with viewing, a title without a boleto is offered a new one, and the user has to
// confirm before anything is prepared.
void TF_Titulo_Receber_Novo_Detalhe::btnEnviaBoletoClick(QObject *)
{
    if (!btnEnviaBoleto->isEnabled() || !m_lista)
        return;
    if (qryTituloReceberBoleto->IsEmpty()) {
        if (MessageDlg(tr("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), MsgDlgType::mtWarning, mbYesNo) == mrYes)
            btnNovoBoleto->Click();
        return;
    }
    if (MessageDlg(tr("Deseja Gerar Notificação para o Título Selecionado?"), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return;
    // The newest boleto, under a plain valid name in a private folder that goes once it is queued.
    Query &b = *qryTituloReceberBoleto;
    b.First();
    const QString nome = ::NomeArquivoValido(b.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed());
    // Declared before the composer's release helper and therefore destroyed after it, so the
    // attached file exists for as long as the composer does. A name that is empty after cleaning
    // is replaced by boleto.pdf.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw Error(pasta.errorString());
    const QString caminho = pasta.filePath(nome.isEmpty() ? QStringLiteral("boleto.pdf") : nome);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(b.FieldByName(QStringLiteral("BOLETO_IMPRESSO")).Value().toByteArray()) < 0)
        throw Error(arquivo.errorString());
    // Closed before the composer reads its size and attaches it, so that the whole content is on
    // disk by then.
    arquivo.close();

    TListaObjetos<TEntidade> entidades;
    const QString id = campo("ID_ENTIDADE").AsString();
    TEntidade &entidade = entidades.Add(id, TEntidade(id));
    // Pairs each message tag with the title column that fills it. The entry without a column is
    // the attachment list, which receives the file name instead.
    const struct {
        const char *tag, *coluna;
    } tags[] = {{"<EMPRESA_CNPJ>", "EMPRESA_CNPJ"},
                {"<EMPRESA_RAZAO_SOCIAL>", "EMPRESA_RAZAO_SOCIAL"},
                {"<EMPRESA_ENDERECO>", "EMPRESA_ENDERECO"},
                {"<EMPRESA_CEP>", "EMPRESA_CEP"},
                {"<EMPRESA_UF>", "EMPRESA_UF"},
                {"<EMPRESA_CIDADE>", "EMPRESA_CIDADE"},
                {"<LISTA_ANEXO>", nullptr},
                {"<CLIENTE_CNPJ>", "CLIENTE_CNPJ"},
                {"<CLIENTE_RAZAO_SOCIAL>", "RAZAO_SOCIAL_CLIENTE"}};
    for (const auto &t : tags)
        entidade.adicionarTag(QString::fromLatin1(t.tag), t.coluna ? campo(t.coluna).AsString() : QFileInfo(caminho).fileName());
    // These tags have no value for a single title, yet they are still supplied, with an empty
    // text.
    for (const char *vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>", "<DATA_REMESSA>",
                              "<CONTA_REMESSA>", "<AGENCIA_REMESSA>", "<CLIENTE_TITULOS_VENCIMENTO_DIA>"})
        entidade.adicionarTag(QString::fromLatin1(vazia), QString());
    entidade.adicionarTag(QStringLiteral("<RAZAO_SOCIAL_REPRESENTANTE>"), campo("RAZAO_SOCIAL_REPRESENTANTE").AsString());
    entidade.adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), campo("NOTA_SAIDA").AsString());
    entidade.adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"), campo("DATA_VENCIMENTO").AsString());

    auto *composer = CreateForm<TF_Notify>(this);
    struct Libera {
        TF_Notify *f;
        ~Libera() { f->Free(); }
    } libera{composer};
    composer->gerenciarNotificacoes(1, QStringLiteral("ORVIK_VEN.ENTIDADE"), &entidades, campo("CODIGO_EMPRESA").AsFloat(),
                                    true);
    TAnexo anexo;
    anexo.caminhoArquivo = caminho;
    anexo.nomeArquivo = QFileInfo(caminho).fileName();
    anexo.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
    composer->adicionarAnexo(anexo, 0);
    // Subject and message come from the company's automatic text only if its parameters allow
    // boleto mails and name such a text. Otherwise the composer opens with whatever it contains by
    // itself.
    const QVariantMap texto = SelectRow(
        QStringLiteral("SELECT /*PRG #4050*/ A.ASSUNTO, A.MENSAGEM FROM ORVIK_FIN.PARAMETROS P\n"
                       "  JOIN ORVIK.AUTO_TEXTO A ON A.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO AND A.ID_PROCESSO_NOTIFICACAO = 1\n"
                       " WHERE P.CODIGO_EMPRESA = :EMPRESA AND P.ENVIAR_EMAIL_BOLETO = 1"),
        {{QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").Value()}});
    if (!texto.isEmpty()) {
        composer->edtAssunto->setText(texto.value(QStringLiteral("ASSUNTO")).toString());
        composer->meMensagens->appendPlainText(texto.value(QStringLiteral("MENSAGEM")).toString());
    }
    orvik::ShowModal(composer);
}

// Creates a first boleto. Pending changes are saved before the checks, so they judge stored data.
// The checks then run in order: invoice state, receipts, changed value, and approval of the
// account and collection kind for boletos. In batch mode all this is left to AtualizaBoletosLote,
// which tests each title itself.
void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(QObject *)
{
    if (!m_lista)
        return;
    if (emEdicao()) {
        Grava();
        editaSeNecessario();
    }
    if (!btnNovoBoleto->isEnabled())
        return;
    if (ImpressaoBoletoPelaTelaTituloReceber) {
        AtualizaBoletosLote();
        return;
    }
    const double chave = campo("CHAVE").AsFloat();
    VerificaSituacaoNota(chave);
    // Read again, so that a receipt entered since the window was shown also blocks the new boleto.
    reabre(Q_Baixa, "sequencial", campo("CHAVE").Value());
    if (!Q_Baixa->IsEmpty()) {
        MessageDlg(tr("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a "
                      "opção Complementar!"),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    if (ValorAlteradoAposBoleto(chave)) {
        MessageDlg(tr("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a "
                      "opção Substituir ou Complementar!"),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    // A title moved to a correspondent collects under the account the user originally chose, which
    // ValidaContaCorrente keeps in the correspondent column; that account is the one to be tested.
    const QVariant conta =
        Vazio(campo("SEQ_CONTA_CORRESPONDENTE")) ? campo("SEQUENCIAL_CONTA_CORRENTE").Value() : campo("SEQ_CONTA_CORRESPONDENTE").Value();
    if (!::VerificaHomologacaoBoleto(campo("NUMERO_CONTA").AsString(), true, conta.toDouble(),
                                     campo("ID_ESPECIE_COBRANCA").AsFloat()))
        return;
    auto *boleto = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
    struct Libera {
        TF_Titulo_Receber_Novo_Detalhe_Boleto *b;
        ~Libera() { b->Free(); }
    } libera{boleto};
    boleto->setSequencialTitulo(chave);
    boleto->habilitaOpcaoValorDocumento(DescontoAbatimentoBoleto());
    orvik::ShowModal(boleto);
    if (boleto->getNovoBoletoGerado())
        reabre(qryTituloReceberBoleto, "SEQUENCIAL_TITULO_RECEBER", campo("CHAVE").Value());
}

// Serves both the complementary boleto, "C", and the replacement, "S". Both need an earlier boleto
// and a title that did not itself arise from such a process. They differ on receipts: a title with
// receipts can only be complemented, one without can only be replaced. Finally the title must have
// been withdrawn from the bank and still have an updated value above 0.
void TF_Titulo_Receber_Novo_Detalhe::BoletoComplementar(const QString &origem)
{
    const bool complemento = origem == QLatin1String("C");
    if (!m_lista || !(complemento ? btnComplementarBoleto : btnSubstituirBoleto)->isEnabled())
        return;
    const double chave = campo("CHAVE").AsFloat();
    if (qryTituloReceberBoleto->IsEmpty()) {
        MessageDlg(tr("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    VerificaSituacaoNota(chave);
    // A title that itself came from a complementary or replacement boleto.
    const bool originado =
        !Valor(QStringLiteral("SELECT /*PRG #4050*/ 1 FROM ORVIK_FIN.ITEM_CONVERSAO_RECEBER\n"
                              " WHERE SEQUENCIAL_TITULO_DESTINO = :t AND ORIGEM = 'B' LIMIT 1"),
               {{"t", chave}})
             .isNull();
    if (originado) {
        MessageDlg(complemento ? tr("Não é permitido gerar um Boleto Complementar de um Título que foi originado de um "
                                    "Boleto Substituto ou Complementar! ")
                               : tr("Não é permitido gerar um Boleto Substituto de um Título que foi originado de um "
                                    "Boleto Substituto ou Complementar! "),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    const bool recebido = PossuiHistoricoRecebimento(chave);
    if (complemento && !recebido) {
        MessageDlg(tr("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a "
                      "opção Substituir!"),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    if (!complemento && recebido) {
        MessageDlg(tr("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a "
                      "opção Complementar!"),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    const int retirada = Valor(QStringLiteral("SELECT PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(:t)"), {{"t", chave}}).toInt();
    const double atualizado = campo("VALOR_ATUALIZADO").AsFloat();
    // The cancellation instruction's code is used only in the messages below, to tell the user
    // which instruction is missing.
    const QString instrucao = Q_ParametrosVenda->Active() && !Q_ParametrosVenda->IsEmpty()
                                  ? Q_ParametrosVenda->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO")).AsString()
                                  : QString();
    if (retirada == 1 && atualizado > 0) {
        auto *janela = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(this);
        // Puts the editor back in step with the title when the window is finished, whether it
        // ended normally or by an exception. The members are a reference, a pointer and the key,
        // so they stay valid until the end of the enclosing block.
        struct Depois {
            TF_Titulo_Receber_Novo_Detalhe &e;
            TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar *j;
            double chave;
            ~Depois()
            {
                j->Free();
                // The title as the new title left it, also when the window failed.
                try {
                    // The row must be in edit before the open value can be written, and FormShow
                    // then rebuilds locks and details. Failures in here are swallowed on purpose
                    // of the language rule: an exception leaving a destructor would end the
                    // program.
                    e.editaSeNecessario();
                    e.campo("VALOR_ABERTO").SetValue(
                        Valor(QStringLiteral("SELECT PKG_TITULO_RECEBER.VALOR_ABERTO(:t)"), {{"t", chave}}));
                    e.FormShow(&e);
                } catch (...) {
                }
            }
        } depois{*this, janela, chave};
        janela->v_origem_processo = origem;
        if (!complemento)
            SetCaption(janela, "TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar",
                       QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar",
                                         "Título a Receber Detalhe - Boleto Substituto"));
        orvik::ShowModal(janela);
        return;
    }
    // A complement gets one message for both reasons. For a replacement the reasons are told
    // apart: the withdrawal exists but the updated value is 0, or the withdrawal instruction is
    // missing.
    if (complemento) {
        MessageDlg(tr("Operação não permitida! O título não possui a instrução (") + instrucao +
                       tr(") de retirada do banco, ou já está baixado. Por favor verifique!"),
                   MsgDlgType::mtInformation, mbOK);
    } else if (retirada != 0) {
        if (atualizado == 0)
            MessageDlg(tr("Operação não permitida porque o título já foi baixado. Por favor verifique!"),
                       MsgDlgType::mtInformation, mbOK);
    } else {
        MessageDlg(tr("Operação não permitida! O título não possui a instrução (") + instrucao +
                       tr(") de retirada do banco. Por favor verifique!"),
                   MsgDlgType::mtInformation, mbOK);
    }
}

bool TF_Titulo_Receber_Novo_Detalhe::DescontoAbatimentoBoleto() const
{
    return Q_ParametrosVenda->Active() && !Q_ParametrosVenda->IsEmpty() &&
           Q_ParametrosVenda->FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1;
}

// True when the title has a boleto and also an instruction on field "V" with complement type "N"
// whose kind updates the title. One of the two alone gives false.
bool TF_Titulo_Receber_Novo_Detalhe::ValorAlteradoAposBoleto(double chave) const
{
    // An instruction changed the title's value after a boleto was issued.
    return !Valor(QStringLiteral("SELECT /*PRG #4050*/ 1 FROM ORVIK_FIN.INSTRUCAO_TITULO IT\n"
                                 "  JOIN ORVIK_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA\n"
                                 " WHERE IT.SEQUENCIAL_TITULO_RECEBER = :t AND IC.CAMPO_MODIFICACAO = 'V'\n"
                                 "   AND IC.TIPO_COMPLEMENTO = 'N' AND IC.ATUALIZA_TITULO = 1\n"
                                 "   AND EXISTS (SELECT 1 FROM ORVIK_FIN.TITULO_RECEBER_BOLETO B\n"
                                 "                WHERE B.SEQUENCIAL_TITULO_RECEBER = :t)\n"
                                 " LIMIT 1"),
                  {{"t", chave}})
                .isNull();
}

// Runs the statement of Q_Baixa in a query of its own, so that a batch can ask about title after
// title without moving the receipts shown on the screen. A change to that statement is picked up
// here, but it must keep the parameter "sequencial".
bool TF_Titulo_Receber_Novo_Detalhe::PossuiHistoricoRecebimento(double chave) const
{
    Query historico;
    historico.SetDatabase(Q_Baixa->GetDatabase());
    historico.RequestLive = false;
    historico.SQL.SetText(Q_Baixa->SQL.Text());
    historico.ParamByName(QStringLiteral("sequencial")).SetAsFloat(chave);
    historico.Open();
    return !historico.IsEmpty();
}

// Goes through the list and issues a boleto for each marked title that has none. A title refused
// for its collection type, a receipt date, its invoice, a missing account or an account not
// approved gets the reason recorded, and the run goes on. A receipt history or a changed value is
// thrown instead and ends the run. Moving through the list also moves the row this editor works
// on.
void TF_Titulo_Receber_Novo_Detalhe::AtualizaBoletosLote()
{
    Query &lista = *m_lista->Q_Titulo_Receber;
    lista.DisableControls();
    TF_Titulo_Receber_Novo_Detalhe_Boleto *boleto = nullptr;
    struct Restaura {
        Query &q;
        // Holds a reference to the pointer, not a copy, because the loop replaces the window after
        // a failure and the one alive at the end is the one to free. The list's controls are
        // enabled again in any case.
        TF_Titulo_Receber_Novo_Detalhe_Boleto *&b;
        ~Restaura()
        {
            if (b)
                b->Free();
            q.EnableControls();
        }
    } restaura{lista, boleto};
    boleto = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
    auto texto = [&lista](const char *nome) { return lista.FieldByName(QLatin1String(nome)).AsString(); };
    for (lista.First(); !lista.Eof(); lista.Next()) {
        if (lista.FieldByName(QStringLiteral("check")).AsInteger() != 1 ||
            lista.FieldByName(QStringLiteral("QTDE_BOLETOS")).AsInteger() != 0)
            continue;
        const qint64 chave = lista.FieldByName(QStringLiteral("CHAVE")).AsInteger();
        // Reasons from an earlier run are removed before new ones are added, so the list shows
        // only what applies now.
        receivables::TituloReceberRegras::LimpaInconsistencias(chave);
        if (texto("TIPO_COBRANCA") != QLatin1String("CO")) {
            TF_Titulo_Receber_Novo::InsereInconsistencia(
                tr("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"), chave);
            continue;
        }
        if (!Vazio(lista.FieldByName(QStringLiteral("DATA_BAIXA")))) {
            TF_Titulo_Receber_Novo::InsereInconsistencia(tr("Não é permitido gerar boleto de títulos liquidados!"), chave);
            continue;
        }
        // A refused invoice does not skip the title at once: the remaining checks still run, so
        // that a missing account or approval is reported in the same pass. The boleto itself is
        // then left out further down.
        bool imprime = true;
        try {
            VerificaSituacaoNota(double(chave));
        } catch (const Error &e) {
            TF_Titulo_Receber_Novo::InsereInconsistencia(e.Message(), chave);
            imprime = false;
        }
        if (PossuiHistoricoRecebimento(double(chave)))
            throw Error(tr("Operação não permitida porque o título já possui histórico de recebimento. Por favor "
                           "utilize a opção Complementar!"));
        if (ValorAlteradoAposBoleto(double(chave)))
            throw Error(tr("Operação não permitida porque o valor original do título já foi modificado. Por favor "
                           "utilize a opção Substituir ou Complementar!"));
        Field &contaTitulo = lista.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
        if (Vazio(contaTitulo) || contaTitulo.AsFloat() == 0) {
            // An earlier title's failed homologation still calls for the divergence report.
            TF_Titulo_Receber_Novo::InsereInconsistencia(tr("Não foi informado a Conta Corrente no Título a Receber!"),
                                                         chave);
            continue;
        }
        Field &correspondente = lista.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
        // As for a single boleto, the correspondent column takes precedence over the title's own
        // account.
        const double conta = Vazio(correspondente) ? contaTitulo.AsFloat() : correspondente.AsFloat();
        const double especie = lista.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat();
        if (!::VerificaHomologacaoBoleto(texto("NUMERO_CONTA"), false, conta, especie)) {
            vErroHomologacao = true;
            const QString numeroConta =
                Valor(QStringLiteral("SELECT /*PRG #4050*/ NUMERO_CONTA FROM ORVIK_FIN.CONTA_CORRENTE\n"
                                     " WHERE SEQUENCIAL_CONTA_CORRENTE = :c"),
                      {{"c", contaTitulo.AsFloat()}})
                    .toString();
            // The kind is written with five digits, so kind 7 appears as 00007. The number quoted
            // is that of the title's own account, even when the correspondent's was tested.
            TF_Titulo_Receber_Novo::InsereInconsistencia(
                tr("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + QStringLiteral("\" ") +
                    numeroConta + QStringLiteral(" \"") + tr(", espécie de cobrança ") +
                    QStringLiteral("%1").arg(qint64(especie), 5, 10, QLatin1Char('0')) +
                    tr(" e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!"),
                chave);
            continue;
        }
        if (!imprime)
            continue;
        try {
            boleto->ImpressaoBoletoPelaTelaTituloReceber = true;
            boleto->setSequencialTitulo(double(chave));
            // The user answers once. For the first title the window is shown, and for those after
            // it the answers kept in the list are filled in and the matching button is clicked by
            // code. The key is set on the window before either path.
            if (vMostrouTelaImpressaoBoleto) {
                // The choices made in the window shown for the first title.
                boleto->edtDataBase->SetDate(m_lista->ImpressaoBoletoDataBase);
                boleto->mmJustificativa->setPlainText(m_lista->ImpressaoBoletoJustificativa);
                boleto->rdgValorDocumento->SetItemIndex(m_lista->ImpressaoBoletoValorDocumento);
                if (m_lista->ImprimeVisualiza == QLatin1String("V"))
                    boleto->B_Visualiza->Click();
                else
                    boleto->B_Imprime->Click();
                boleto->B_Sair->Click();
            } else {
                // Set before the window opens, so it counts as shown even if it fails for that
                // first title.
                vMostrouTelaImpressaoBoleto = true;
                ::HabilitaDesabilitaComponentes(m_lista->BoletosNovos > 0);
                orvik::ShowModal(boleto);
            }
        } catch (const std::exception &e) {
            // A refused check has shown its message; any other failure is the title's inconsistency.
            if (const auto *erro = dynamic_cast<const Error *>(&e))
                TF_Titulo_Receber_Novo::InsereInconsistencia(erro->Message(), chave);
            else if (!dynamic_cast<const AbortException *>(&e))
                TF_Titulo_Receber_Novo::InsereInconsistencia(QString::fromUtf8(e.what()), chave);
            boleto->Free();
            // Cleared between freeing and creating: if the creation throws, the cleanup finds null
            // and does not free the old window twice. A new window is used so that nothing of the
            // failed attempt carries over to the next title.
            boleto = nullptr;
            boleto = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
        }
    }
}

// An instruction refers to the title by its key and acts on the stored row, so changes are saved
// first. An unchanged row is not saved, and in return mode the save is left to the wizard. The row
// is then available for editing again.
void TF_Titulo_Receber_Novo_Detalhe::gravaAntesDaInstrucao()
{
    Query &q = titulo();
    if (!emEdicao())
        return;
    if (!ModoDevolucao() && ::RegistroFoiAlterado(&q))
        Grava();
    editaSeNecessario();
}

// An instruction may have taken over the discount or the local company, or given them back, so the
// locks are worked out again before the user goes on editing.
void TF_Titulo_Receber_Novo_Detalhe::depoisDaInstrucao()
{
    TravasInstrucao();
    if (titulo().Active() && !titulo().IsEmpty())
        editaSeNecessario();
}

// The symbol of the national currency stands beside the amounts only for a title in another
// currency; otherwise both labels are empty. The test is the same as in SaiMoeda.
void TF_Titulo_Receber_Novo_Detalhe::simboloMoeda()
{
    const qint64 nacional = Configuracao("MOEDA_NACIONAL").toLongLong();
    const bool estrangeira = !Vazio(campo("CODIGO_INDICE")) && campo("CODIGO_INDICE").AsInteger() != nacional;
    Label_Cifra1->setText(estrangeira ? campo("CIFRA_MOEDA_NACIONAL").AsString() : QString());
    Label_Cifra2->setText(Label_Cifra1->text());
}

// Saves the title, lets the instruction window add the row, and reloads the title inside that
// window's transaction. The reload callback is bound to an inner block, so it no longer applies
// once the window has finished.
void TF_Titulo_Receber_Novo_Detalhe::B_AdicionaInstrucaoClick(QObject *)
{
    if (!m_lista)
        return;
    gravaAntesDaInstrucao();
    if (!Q_Instrucao->Active())
        AbreInstrucoes();
    {
        // The instruction's save reloads the title inside its transaction.
        TF_DetailGrid5::OnCommitScope recarga(*F_Titulo_Receber_Novo_Detalhe_Instrucao,
                                              [this](int) { AtualizaTituloReceber(); });
        F_Titulo_Receber_Novo_Detalhe_Instrucao->NovoRegistro(*Q_Instrucao);
    }
    // An updated value of 0 after the instruction means nothing is left of the title, and
    // FormClose then repeats the list's search. An empty value is not taken for 0.
    if (!Vazio(campo("VALOR_ATUALIZADO")) && campo("VALOR_ATUALIZADO").AsFloat() == 0)
        gerou_abatimento_integral = true;
    depoisDaInstrucao();
}

// Works like adding, but needs an instruction to stand on, and it saves whenever the title is
// being edited, without first asking whether anything changed.
void TF_Titulo_Receber_Novo_Detalhe::B_ModificaInstrucaoClick(QObject *)
{
    if (!m_lista || !Q_Instrucao->Active() || Q_Instrucao->IsEmpty())
        return;
    if (emEdicao()) {
        Grava();
        editaSeNecessario();
    }
    {
        TF_DetailGrid5::OnCommitScope recarga(*F_Titulo_Receber_Novo_Detalhe_Instrucao,
                                              [this](int) { AtualizaTituloReceber(); });
        F_Titulo_Receber_Novo_Detalhe_Instrucao->AlteraRegistro(*Q_Instrucao);
    }
    depoisDaInstrucao();
}

// Two permissions are needed: the user's general right to delete instructions and the right to
// this kind of instruction. A user without an employee row has neither and is refused at the
// first. The rules about the instruction itself, such as the order of deletion, are checked in
// Q_InstrucaoBeforeDelete.
void TF_Titulo_Receber_Novo_Detalhe::B_ExcluiInstrucaoClick(QObject *)
{
    if (!m_lista || !Q_Instrucao->Active() || Q_Instrucao->IsEmpty())
        return;
    const QString usuario = ::RetornaUsuarioBanco().trimmed();
    const QVariant excluir = SelectValue(QStringLiteral("SELECT /*PRG #4050*/ PERMITE_EXCLUIR_INSTRUCOES FROM "
                                                        "ORVIK_RH.FUNCIONARIO WHERE UPPER(TRIM(USERNAME)) = :USUARIO"),
                                         {{QStringLiteral("USUARIO"), usuario.toUpper()}});
    if (excluir.toInt() == 0) {
        MessageDlg(tr("Usuário não possui permissão para excluir a Instrução !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    const QVariant permissao = SelectValue(
        QStringLiteral("SELECT /*PRG #4050*/ PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:CODIGO)"),
        {{QStringLiteral("CODIGO"), Q_Instrucao->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value()}});
    if (permissao.toInt() == 0) {
        MessageDlg(tr("Operação não permitida! Usuário: ") + u'"' + usuario + u'"' +
                       tr(", não tem permissão na instrução de cobrança.  Por favor, verifique!"),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    {
        TF_DetailGrid5::OnCommitScope recarga(*F_Titulo_Receber_Novo_Detalhe_Instrucao,
                                              [this](int) { AtualizaTituloReceber(); });
        F_Titulo_Receber_Novo_Detalhe_Instrucao->ExcluiRegistro(*Q_Instrucao);
    }
    depoisDaInstrucao();
}

// Opens the full observation text for reading only, and does nothing when the instruction has
// none.
void TF_Titulo_Receber_Novo_Detalhe::tvInstrucaoDblClick(QObject *)
{
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty() ||
        Q_Instrucao->FieldByName(QStringLiteral("OBSERVACAO")).AsString().isEmpty())
        return;
    auto *janela = CreateForm<TF_Titulo_Receber_Novo_Observacao_Instrucao>(this, DSQ_Instrucao_Titulo);
    janela->DBMemo_Observacao->setReadOnly(true);
    orvik::ShowModal(janela);
    janela->Free();
}

// Fills the key, the title, the user and the time of a new instruction. The server's clock is used
// because DATA_CRIACAO decides in Q_InstrucaoBeforeDelete which instruction is the latest; clocks
// of different workstations could disagree. It is read once, so both date columns are equal.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoNewRecord(Query &q)
{
    const QDateTime agora = ::RetornaDataHoraServidor();
    q.FieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"))
        .SetAsFloat(::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_INSTRUCAO_TITULO")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(campo("CHAVE").Value());
    q.FieldByName(QStringLiteral("USUARIO")).SetAsInteger(::RetornaCodigoUsuario());
    q.FieldByName(QStringLiteral("USERNAME")).SetAsString(::RetornaUsuarioBanco());
    q.FieldByName(QStringLiteral("DATA")).SetAsDateTime(agora);
    q.FieldByName(QStringLiteral("DATA_CRIACAO")).SetAsDateTime(agora);
}

// Each refusal aborts and so prevents the post. The code must be present before its kind can be
// looked up. Kinds that change the collection kind, field "I", and instructions that came from a
// financial return are handled elsewhere and refused here. The complement is required only while
// its field in the instruction window can be typed in, so that window decides which kinds need
// one. The shown observation keeps the first 250 characters.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost(Query &q)
{
    TF_Titulo_Receber_Novo_Detalhe_Instrucao *form = F_Titulo_Receber_Novo_Detalhe_Instrucao;
    auto podeFocar = [](QWidget *w) { return w && w->isVisible() && w->isEnabled(); };
    // 1
    if (Vazio(q.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")))) {
        MessageDlg(tr("É necessário informar uma instrução de cobrança! Por Favor verifique! ."), MsgDlgType::mtError,
                   mbOK);
        if (form && podeFocar(form->DBEdit_Instrucao))
            form->DBEdit_Instrucao->setFocus();
        Abort();
    }
    // 2
    const QVariantMap tipo = SelectRow(
        QStringLiteral("SELECT /*PRG #4050*/ CAMPO_MODIFICACAO, DESCRICAO,\n"
                       "       PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO\n"
                       "  FROM ORVIK_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO"),
        {{QStringLiteral("CODIGO"), q.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value()}});
    // A code that does not exist returns no row, reads as permission 0 and is refused in the same
    // way.
    if (tipo.value(QStringLiteral("PERMISSAO")).toInt() == 0) {
        receivables::SemPermissaoInstrucao(tipo.value(QStringLiteral("DESCRICAO")).toString());
        Abort();
    }
    // 3
    if (tipo.value(QStringLiteral("CAMPO_MODIFICACAO")).toString() == QLatin1String("I")) {
        ::MessageBox(tr("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do "
                        "programa específico para inclusão de instruções -> ") +
                         u'"' + tr("Cadastro de Instruções") + u'"',
                     tr(".:: Atenção ::."), MB_OK | MB_ICONWARNING);
        Abort();
    }
    // 4
    q.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR"))
        .SetAsString(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString().left(250));
    // 5
    if (!Vazio(q.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")))) {
        MessageDlg(tr("Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução "
                      "Financeira) para efetuar a manutenção da instrução."),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    // 6
    if (form && podeFocar(form->DBEdit_Complemento) && !form->DBEdit_Complemento->isReadOnly() &&
        Vazio(q.FieldByName(QStringLiteral("COMPLEMENTO")))) {
        MessageDlg(tr("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterPost(Query &) { simboloMoeda(); }

// Instructions that update the title build on one another, so they can only be undone from the
// newest back. Of two such instructions created at 10:00 and 11:00, the earlier is refused until
// the later is gone. Kinds that do not update the title are free of this order and are not
// counted. Instructions from a financial return cannot be deleted here at all.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete(Query &q)
{
    const QVariant codigo = q.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value();
    if (SelectValue(QStringLiteral("SELECT /*PRG #4050*/ ATUALIZA_TITULO FROM ORVIK_FIN.INSTRUCAO_COBRANCA WHERE "
                                   "CODIGO_INSTRUCAO_COBRANCA = :CODIGO"),
                    {{QStringLiteral("CODIGO"), codigo}})
            .toInt() == 1) {
        // Title-updating instructions are undone from the latest.
        const bool ultima =
            SelectValue(QStringLiteral("SELECT /*PRG #4050*/ 1 FROM ORVIK_FIN.INSTRUCAO_TITULO I\n"
                                       " WHERE I.SEQUENCIAL_INSTRUCAO_RECEBER = :INSTRUCAO\n"
                                       "   AND I.DATA_CRIACAO = (SELECT MAX(X.DATA_CRIACAO) FROM ORVIK_FIN.INSTRUCAO_TITULO X\n"
                                       "        JOIN ORVIK_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = "
                                       "X.CODIGO_INSTRUCAO_COBRANCA\n"
                                       "       WHERE X.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER AND "
                                       "C.ATUALIZA_TITULO = 1)"),
                        {{QStringLiteral("INSTRUCAO"),
                          q.FieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).Value()}})
                .isValid();
        if (!ultima) {
            MessageDlg(tr("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo "
                          "devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a "
                          "primeira a ser excluída."),
                       MsgDlgType::mtError, mbOK);
            Abort();
        }
    }
    if (!Vazio(q.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")))) {
        MessageDlg(tr("Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução "
                      "Financeira) para efetuar a manutenção da instrução."),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
}

// Sets the buttons for the current instruction. One that is part of a remittance to the bank or
// came with a return file stays, as does a row still being inserted. Changing is closed only where
// approval is in use, this instruction needs it and already has it, state "A". Without an
// instruction both buttons are off.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterScroll(Query &q)
{
    const bool vazio = !q.Active() || q.IsEmpty();
    const bool exclui = !vazio && q.State() != DataSetState::Insert &&
                        Vazio(q.FieldByName(QStringLiteral("NUMERO_REMESSA"))) &&
                        Vazio(q.FieldByName(QStringLiteral("SEQUENCIAL_RETORNO")));
    B_ExcluiInstrucao->setEnabled(exclui);
    ExcluiInstrucao1->setEnabled(exclui);
    bool modifica = !vazio;
    if (modifica && Configuracao("APROVACAO_PAGAMENTO").toInt() != 0 &&
        q.FieldByName(QStringLiteral("NECESSITA_APROVACAO")).AsInteger() == 1)
        modifica = q.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() != QLatin1String("A");
    B_ModificaInstrucao->setEnabled(modifica);
}

// An observation carries the title's key, so a new title is saved first and the observations are
// then reopened under that key. The added row is only pending; it is written when the title is
// saved.
void TF_Titulo_Receber_Novo_Detalhe::B_AdicionaObservacaoClick(QObject *)
{
    if (!m_lista)
        return;
    if (titulo().State() == DataSetState::Insert) {
        if (!ModoDevolucao())
            Grava();
        editaSeNecessario();
        AbreObservacoes();
    }
    if (!Q_Observacao->Active())
        AbreObservacoes();
    Q_Observacao->Append();
    cxGridObservacao->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::B_ModificaObservacaoClick(QObject *)
{
    if (!Q_Observacao->Active() || Q_Observacao->IsEmpty())
        return;
    Q_Observacao->Edit();
    cxGridObservacao->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::B_ExcluiObservacaoClick(QObject *)
{
    if (!Q_Observacao->Active() || Q_Observacao->IsEmpty())
        return;
    // Applied at once; inside the returns wizard's transaction it waits for the wizard's commit.
    Transaction tx(*Q_Observacao->GetDatabase());
    // The cached changes are released only after the commit, so that a failed apply leaves them in
    // the query.
    Q_Observacao->Delete();
    Q_Observacao->ApplyUpdates();
    tx.Commit();
    Q_Observacao->CommitUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::Q_ObservacaoNewRecord(Query &q)
{
    q.FieldByName(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"))
        .SetAsFloat(::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_TITULO_RECEBER_OBSERVACAO")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(campo("CHAVE").Value());
}

// Removing the row at once keeps incomplete lines out of the database: Grava posts the
// observations before it applies them, so a line begun and left half filled is gone by then.
void TF_Titulo_Receber_Novo_Detalhe::Q_ObservacaoAfterPost(Query &q)
{
    // A row without day or value is no observation.
    if (Vazio(q.FieldByName(QStringLiteral("DIA"))) || Vazio(q.FieldByName(QStringLiteral("VALOR"))))
        q.Delete();
}

void TF_Titulo_Receber_Novo_Detalhe::B_AdicionaComentarioClick(QObject *)
{
    if (!m_lista || !F_Acompanhamento)
        return;
    if (!Q_Comentario->Active())
        AbreComentarios();
    F_Acompanhamento->NovoRegistro(*Q_Comentario);
}

// Only the author may change a comment. The names are compared without surrounding blanks and
// without regard to case.
void TF_Titulo_Receber_Novo_Detalhe::B_ModificaComentarioClick(QObject *)
{
    if (!F_Acompanhamento || !Q_Comentario->Active() || Q_Comentario->IsEmpty())
        return;
    if (Q_Comentario->FieldByName(QStringLiteral("USUARIO")).AsString().trimmed().toUpper() !=
        ::RetornaUsuarioBanco().trimmed().toUpper()) {
        ::MessageBox(tr("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"),
                     tr("Mensagem do Sistema"), MB_OK | MB_ICONWARNING);
        return;
    }
    F_Acompanhamento->AlteraRegistro(*Q_Comentario);
}

// The sales parameters of the title's company decide. With BO_PERMITE_USUARIO_EXCLUIR at 1, users
// may delete their own comments. With BO_PERMITE_OUTROS_EXCLUIR at 1, anyone's, provided the
// parameter row names a user. So an author with only the first setting can remove a comment of
// their own but not a colleague's. Without a parameter row nobody may delete.
void TF_Titulo_Receber_Novo_Detalhe::B_ExcluiComentarioClick(QObject *)
{
    if (!m_lista || !F_Acompanhamento || !Q_Comentario->Active() || Q_Comentario->IsEmpty())
        return;
    const QString usuario = ::RetornaUsuarioBanco().trimmed();
    QParametroVenda->Close();
    QParametroVenda->ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    QParametroVenda->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
    QParametroVenda->Open();
    const bool proprio = Q_Comentario->FieldByName(QStringLiteral("USUARIO")).AsString().trimmed().toUpper() ==
                         usuario.toUpper();
    const bool permitido =
        !QParametroVenda->IsEmpty() &&
        ((QParametroVenda->FieldByName(QStringLiteral("BO_PERMITE_USUARIO_EXCLUIR")).AsInteger() == 1 && proprio) ||
         (QParametroVenda->FieldByName(QStringLiteral("BO_PERMITE_OUTROS_EXCLUIR")).AsInteger() == 1 &&
          !Vazio(QParametroVenda->FieldByName(QStringLiteral("USUARIO")))));
    if (!permitido) {
        ::MessageBox(tr("Não foi possível excluir o comentário. Por favor, verifique os parametros de ") + u'"' +
                         tr("Crédito e Cobrança") + u'"' + tr(" nos Parâmetros de Vendas!"),
                     tr("Mensagem do Sistema"), MB_OK | MB_ICONWARNING);
        return;
    }
    F_Acompanhamento->ExcluiRegistro(*Q_Comentario, true, 0);
}

// Fills the key, time, author and title. B_ModificaComentarioClick and B_ExcluiComentarioClick
// recognise the author by the user name stored here. The time is the workstation's, not the
// server's.
void TF_Titulo_Receber_Novo_Detalhe::Q_ComentarioNewRecord(Query &q)
{
    q.FieldByName(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"))
        .SetAsFloat(::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_COMENTARIO_TITULO_RECEBER")));
    q.FieldByName(QStringLiteral("DATA_OCORRENCIA")).SetAsDateTime(QDateTime::currentDateTime());
    q.FieldByName(QStringLiteral("USUARIO")).SetAsString(::RetornaUsuarioBanco());
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(campo("CHAVE").Value());
}
