/*
 * Fills a company's incoming note list under the checked filter, opens the editor on it, gives new
 * rows their defaults, and cancels, exports or prints the selected rows. Showing the form, picking
 * a company and changing the filter all end in B_Localiza->Click(), whose handler rebuilds the SQL
 * through preparaLista and reopens MainTable. The editor works on this MainTable, so its inserts
 * and posts fire the handlers here, and they read the editor's boxes back through the global
 * F_NotaEntradaDetalhe. Numbering and printing depend on the NF-e settings that FormShow loads.
 * Cancelling and exporting hand the selection to their SQL through key 0 of ORVIK.CLAUSULA_IN,
 * which is cleared before it is refilled.
 */
#include "notes_in/U_NotaEntrada.h"

#include "notes_in/U_NFe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/report/RDprint.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Messages.h"
#include "notes_in/ExportacaoFrete.h"
#include "notes_in/ListaNotaEntrada.h"
#include "notes_in/NumeracaoNota.h"
#include "notes_in/U_NotaEntradaDetalhe.h"
#include "payables/TituloPagarRegras.h"

#include "framework/ui/CheckBox.h"
#include "framework/ui/DBEdit.h"

#include <QDate>
#include <QFile>
#include <QPair>
#include <QSet>
#include <QRadioButton>

using namespace orvik;
using namespace orvik::notas_entrada;

// Set by the first list constructed, taken over by whichever list is shown, and cleared only by
// the list it points to.
TF_NotaEntrada *F_NotaEntrada = nullptr;

namespace {

// Any status other than C or R counts as active, an empty one included.
bool ativa(const Query &q)
{
    const QString s = q.FieldByName("SITUACAO").AsString();
    return s != QLatin1String("C") && s != QLatin1String("R");
}

} // namespace

// The handlers wired here capture this, so they must not fire once the object is gone; the
// destructor detaches those of MainTable.
TF_NotaEntrada::TF_NotaEntrada(QWidget *owner) : TCF_NotaEntrada(owner)
{
    MainTable->AfterScroll = [this](Query &q) { MainTableAfterScroll(q); };
    MainTable->AfterInsert = [this](Query &q) { MainTableAfterInsert(q); };
    MainTable->BeforePost = [this](Query &q) { MainTableBeforePost(q); };
    MainTable->OnUpdateError = [this](Query &q, const Error &e, UpdateKind k, UpdateAction &a) {
        MainTableUpdateError(q, e, k, a);
    };
    DBGrid1->OnDrawColumnCell = [this](QObject *s, CellDraw &c) { DBGrid1DrawColumnCell(s, c); };
    DBLookupComboBox1->OnCloseUp = [this](QObject *s) { DBLookupComboBox1CloseUp(s); };
    // The three buttons share one handler, which tells them apart by Sender.
    for (SpeedButton *b : {B_Novo, B_Altera, B_Exclui})
        b->OnClick = [this](QObject *s) { B_NovoClick(s); };
    DBGrid1->OnDblClick = [this](QObject *s) { B_NovoClick(s); };
    // Default NF-e hand-off, run by B_PrintClick for each note that qualifies. A caller may
    // replace it, or empty it, since B_PrintClick tests it before the call.
    GeraNFeNota = [this](double sequencial) {
        auto *nfe = CreateForm<TF_NFe>(this);
        // Frees the NF-e form on the way out, also when gerarNFe throws.
        struct Libera {
            TF_NFe *f;
            ~Libera() { f->Free(); }
        } libera{nfe};
        nfe->show();
        nfe->gerarNFe({sequencial}, QStringLiteral("FE"), -1, 1);
    };
    B_Pesquisa_Principal->OnClick = [this](QObject *s) { B_Pesquisa_PrincipalClick(s); };
    SpeedButton2->OnClick = [this](QObject *s) { SpeedButton2Click(s); };
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(RadioButton1); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(RadioButton2); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(RadioButton3); });
    connect(RbDenegadas, &QRadioButton::clicked, this, [this] { RbDenegadasClick(RbDenegadas); });
    // The hidden list's caller locates its company; without a show nothing else fills the combo.
    Q_Empresa->AfterOpen = [this](Query &) {
        // Only an empty combo is filled, so reopening Q_Empresa does not override a company
        // already chosen.
        if (DBLookupComboBox1->KeyValue().isNull())
            DBLookupComboBox1->SetKeyValue(RetornaEmpresaCorrente());
    };
    // A second list, such as one opened hidden, does not displace the first; only being shown does
    // that.
    if (!F_NotaEntrada)
        F_NotaEntrada = this;
}

TF_NotaEntrada::~TF_NotaEntrada()
{
    // MainTable belongs to the base class and outlives this part of the object. An event fired
    // while the base is being destroyed would otherwise run a lambda on a derived object that no
    // longer exists.
    MainTable->AfterScroll = nullptr;
    MainTable->AfterInsert = nullptr;
    MainTable->BeforePost = nullptr;
    MainTable->OnUpdateError = nullptr;
    if (F_NotaEntrada == this)
        F_NotaEntrada = nullptr;
}

// A null or blank combo key falls back to the user's current company, so queries get a company
// even before the combo is filled.
double TF_NotaEntrada::EmpresaSelecionada() const
{
    const QVariant chave = DBLookupComboBox1->KeyValue();
    if (!chave.isNull() && chave.toString() != QString())
        return chave.toDouble();
    return RetornaEmpresaCorrente().toDouble();
}

bool TF_NotaEntrada::FiltroServico() const { return RadioButton1->isChecked(); }
bool TF_NotaEntrada::FiltroAutomatica() const { return RadioButton2->isChecked(); }

ContextoNumeracao TF_NotaEntrada::contextoNumeracao() const
{
    // Built afresh on each call, so it follows the current settings and row. Outside insert state
    // the note's key is left out.
    ContextoNumeracao c{utiliza_nfe, tipo_ambiente, tipo_nota};
    // A new note asks for its number again (editor shown, box unchecked): it keeps one NF-e number.
    if (MainTable->State() == DataSetState::Insert)
        c.sequencial_nota = MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    return c;
}

void TF_NotaEntrada::FormShow(QObject *Sender)
{
    F_NotaEntrada = this;
    m_mostrando = true;
    // Clears m_mostrando on every exit, exceptions included. If it stayed true, a later refresh
    // for the same company would be taken as already read and the list would go stale.
    struct Fim {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_mostrando};
    // Read before the base show, because opening the list there runs MainTableAfterOpen, which
    // sets the cancel button from this flag.
    m_semExclusao = LeDireitosUsuario().NO_Delete;
    // The base show opens the list the refresh would open, so that the
    // refresh at the end of the show need not read it again.
    preparaLista(RetornaEmpresaCorrente().toDouble());
    TCF_NotaEntrada::FormShow(Sender);

    {
        Query p;
        p.SQL.SetText("SELECT /*PRG# 3336*/ NVL(UTILIZA_NFE, 0) UTILIZA_NFE, "
                      "NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) IDENTIFICACAO_AMBIENTE_NFE, NVL(TIPO_EMISSOR, 0) TIPO_EMISSOR "
                      "FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
        p.ParamByName("CODIGO_EMPRESA").SetValue(RetornaEmpresaCorrente());
        p.Open();
        utiliza_nfe = int(p.FieldByName("UTILIZA_NFE").AsInteger());
        tipo_ambiente = int(p.FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger());
        tipo_emissor = int(p.FieldByName("TIPO_EMISSOR").AsInteger());
    }
    plano_contas_unificado = RetornaConfiguracao("plano_contas_unificado").toInt();

    Q_Empresa->Close();
    Q_Empresa->Open();
    // Puts the combo back on the company preparaLista was given above. With the two equal, the
    // B_Localiza click at the end finds the list already read.
    DBLookupComboBox1->SetKeyValue(RetornaEmpresaCorrente());
    Q_Acerto->Close();
    Q_Acerto->Open();
    Q_GrupoICMS->Close();
    Q_GrupoICMS->Open();

    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaSelecionada());
    Q_Parametros->Open();
    // A missing ICMS group only warns here and the list stays usable; B_PrintClick makes the same
    // test and stops.
    if (Q_Parametros->FieldByName("SEQUENCIAL_GRUPO_ICMS").AsFloat() == 0)
        avisoGrupoIcms();

    B_Novo->setEnabled(!FiltroAutomatica());
    B_Localiza->Click();
    // Passed on to the numbering rules through contextoNumeracao.
    tipo_nota = QStringLiteral("NE");
}

// Leaves MainTable closed with its SQL and company ready; opening it is up to the caller, here
// B_LocalizaClick or the base show.
void TF_NotaEntrada::preparaLista(double empresa)
{
    MainTable->Close();
    MainTable->SQL.Assign(Q_BacMainTable);
    // The service filter is the fallback when none of the other three buttons is checked, so
    // RadioButton1 needs no test.
    FiltroNota filtro = FiltroNota::Servico;
    if (RadioButton2->isChecked())
        filtro = FiltroNota::Automatica;
    else if (RadioButton3->isChecked())
        filtro = FiltroNota::Canceladas;
    else if (RbDenegadas->isChecked())
        filtro = FiltroNota::Denegadas;
    SubstituiTextoSQL(MainTable, "/*FILTRO*/", CondicaoFiltro(filtro));
    MainTable->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
}

// Rereads the list except in one case: inside FormShow, with MainTable open for the selected
// company. Opened for company 3 with the combo on 3, it is kept; with the combo on 4, it is
// reopened. Outside FormShow a click always reads again, even for the same company, so it picks up
// other users' changes.
void TF_NotaEntrada::B_LocalizaClick(QObject *Sender)
{
    TCF_NotaEntrada::B_LocalizaClick(Sender);
    const double empresa = EmpresaSelecionada();
    // Opened by this show for the same company: already what a refresh reads.
    if (!(m_mostrando && MainTable->Active()
          && MainTable->ParamByName("CODIGO_EMPRESA").Value().toDouble() == empresa)) {
        preparaLista(empresa);
        MainTable->Open();
    }
    // Needed for the path that skips the reopening, where MainTableAfterOpen does not run to set
    // the buttons.
    ativaBotoesNota();
}

void TF_NotaEntrada::DBLookupComboBox1CloseUp(QObject *) { B_Localiza->Click(); }

void TF_NotaEntrada::filtroClicado()
{
    // New notes cannot be entered under the automatic filter. The reopening below lets the base
    // enable the button again by rights, so MainTableAfterOpen repeats this block.
    B_Novo->setEnabled(!FiltroAutomatica());
    Novo1->setEnabled(B_Novo->isEnabled());
    B_Localiza->Click();
}

void TF_NotaEntrada::RadioButton1Click(QObject *) { filtroClicado(); }
void TF_NotaEntrada::RadioButton2Click(QObject *) { filtroClicado(); }
void TF_NotaEntrada::RadioButton3Click(QObject *) { filtroClicado(); }
void TF_NotaEntrada::RbDenegadasClick(QObject *) { filtroClicado(); }

void TF_NotaEntrada::MainTableAfterOpen(Query &DataSet)
{
    TCF_NotaEntrada::MainTableAfterOpen(DataSet);
    // The base enabled "&Novo" by the rights alone.
    if (FiltroAutomatica()) {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    // Columns absent from the current SQL are skipped. The format keeps two decimals, so zero
    // shows as 0.00 and not as a blank.
    for (const char *campo : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL",
                              "VALOR_IPI", "PESO_BRUTO", "PESO_LIQUIDO"})
        if (Field *f = DataSet.FindField(campo))
            f->DisplayFormat = QStringLiteral("###,###,##0.00");
    ativaBotoesNota();
}

void TF_NotaEntrada::MainTableAfterScroll(Query &) { ativaBotoesNota(); }

// "Cancela Nota" and delete only for a listed note that is neither cancelled
// nor denied; cancelling deletes payables, so it takes the delete right.
void TF_NotaEntrada::ativaBotoesNota()
{
    const bool temNota = MainTable->Active() && !MainTable->IsEmpty();
    // The order of the test matters: SITUACAO is read only once the table is known to be open and
    // not empty.
    const bool notaAtiva = temNota && ativa(*MainTable);
    SpeedButton2->setEnabled(notaAtiva && !m_semExclusao);
    if (!notaAtiva) {
        B_Exclui->setEnabled(false);
        Exclui1->setEnabled(false);
    } else {
        // On an active note the base decides the buttons again, which also undoes the disabling
        // done for a previous inactive row. It may enable New too, hence the automatic filter test
        // after it.
        Ativa_Desativa_Botoes();
        if (FiltroAutomatica()) {
            B_Novo->setEnabled(false);
            Novo1->setEnabled(false);
        }
    }
}

// Takes its values from the cell, not from MainTable's current row, because the grid paints rows
// other than the current one. Status wins over origin: a row with AUTOMATICA 1 and SITUACAO C is
// red, not blue. An active row whose AUTOMATICA is neither 0 nor 1 keeps the default colour.
void TF_NotaEntrada::DBGrid1DrawColumnCell(QObject *, CellDraw &Cell)
{
    const QString situacao = Cell.Value("SITUACAO").toString();
    const bool ativaNota = situacao != QLatin1String("C") && situacao != QLatin1String("R");
    const int automatica = Cell.Value("AUTOMATICA").toInt();
    // A selected row turns white only while the grid has the focus; without it, the status colour
    // stays.
    if (Cell.Selected && DBGrid1->hasFocus())
        Cell.TextColor = Qt::white;
    else if (automatica == 0 && ativaNota)
        Cell.TextColor = QColor(0, 128, 0);
    else if (automatica == 1 && ativaNota)
        Cell.TextColor = QColor(0, 0, 255);
    else if (situacao == QLatin1String("C"))
        Cell.TextColor = QColor(255, 0, 0);
    else if (situacao == QLatin1String("R"))
        Cell.TextColor = QColor(29, 158, 165);
}

void TF_NotaEntrada::B_NovoClick(QObject *Sender)
{
    auto *editor = CreateForm<TF_NotaEntradaDetalhe>(this);
    // Drops the global before freeing the editor, so that PreparaGravacao and ContaVerificada
    // cannot reach a freed object. It runs on exceptions as well.
    struct Libera {
        TF_NotaEntradaDetalhe *editor;
        ~Libera()
        {
            if (F_NotaEntradaDetalhe == editor)
                F_NotaEntradaDetalhe = nullptr;
            editor->Free();
        }
    } libera{editor};
    // The menu items count as their buttons. Any other sender, such as B_Altera or a double click
    // on the grid, alters the current note.
    if (Sender == B_Novo || Sender == Novo1)
        editor->NovoRegistro(*MainTable);
    else if (Sender == B_Exclui || Sender == Exclui1)
        editor->ExcluiRegistro(*MainTable, true, 0);
    else
        editor->AlteraRegistro(*MainTable);
}

// Runs as soon as a row enters insert state, before the user types, so these values are defaults
// the editor can still change.
void TF_NotaEntrada::MainTableAfterInsert(Query &DataSet)
{
    const double empresa = EmpresaSelecionada();
    Query ven;
    ven.SQL.SetText("SELECT /*PRG# 3336*/ ESPECIE_MATERIA_PRIMA, SERIE_MATERIA_PRIMA FROM ORVIK_VEN.PARAMETROS "
                    "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    ven.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    ven.Open();
    DataSet.FieldByName("ESPECIE").SetValue(ven.FieldByName("ESPECIE_MATERIA_PRIMA").Value());
    DataSet.FieldByName("SERIE").SetValue(ven.FieldByName("SERIE_MATERIA_PRIMA").Value());

    // The key first: the NF-e numbering gives that note its one number.
    DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(RetornaSequencial("ORVIK_MAT.SQ_NOTA_ENTRADA"));
    // ProximoNumeroNF picks up the key set just above through contextoNumeracao, since the row is
    // in insert state. Asking for the number before setting the key would break that link.
    num_nota = SaltaNumeroRedondo(ProximoNumeroNF());
    DataSet.FieldByName("NOTA_ENTRADA").SetAsFloat(num_nota);

    DataSet.FieldByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    DataSet.FieldByName("CONFERIDA").SetAsString("N");
    // The date comes from the server, so a wrong workstation clock does not reach the note.
    const QDate hoje = RetornaDataHoraServidor().date();
    DataSet.FieldByName("DATA_ENTRADA").SetValue(hoje);
    DataSet.FieldByName("DATA_EMISSAO").SetValue(hoje);
    DataSet.FieldByName("ORIGEM").SetAsString("F");
    for (const char *campo : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_IPI",
                              "VALOR_TOTAL", "COMPLEMENTO"})
        DataSet.FieldByName(campo).SetAsFloat(0);
    DataSet.FieldByName("SENHA").SetAsFloat(RetornaSequencial("ORVIK_MAT.SQ_SENHA_NOTA"));
    DataSet.FieldByName("CODIGO_INDICE").SetAsFloat(1);
    DataSet.FieldByName("TIPO_FRETE").SetAsString("F");

    // The combo may have moved to another company since the show, or the list may never have been
    // shown. Q_Parametros is therefore reopened unless it already holds this company, or the
    // defaults below would come from another one.
    if (!Q_Parametros->Active()
        || Q_Parametros->FieldByName("CODIGO_EMPRESA").AsFloat() != empresa) {
        Q_Parametros->Close();
        Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
        Q_Parametros->Open();
    }
    DataSet.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(Q_Parametros->FieldByName("CATEGORIA_A_PRAZO").Value());
    DataSet.FieldByName("OBSERVACOES").SetValue(Q_Parametros->FieldByName("OBSERVACAO_CORPO_NOTA").Value());
    DataSet.FieldByName("OBSERVACOES_ADICIONAIS").SetValue(Q_Parametros->FieldByName("OBSERVACAO_ADICIONAL").Value());

    DataSet.FieldByName("ACERTO_PESSOA_JURIDICA").SetAsFloat(0);
    // Set only under the service filter; under the others the field stays as the insert left it.
    if (FiltroServico())
        DataSet.FieldByName("IMPRESSAO_BASE_ICMS").SetAsFloat(0);
}

// The context starts with what the list knows, PreparaGravacao then overwrites it with what the
// open editor knows, and the rules run last on the result.
void TF_NotaEntrada::MainTableBeforePost(Query &DataSet)
{
    ContextoGravacao c;
    c.perfil = RetornaConfiguracao("CALCULO_FATURAMENTO").toString();
    c.plano_contas_unificado = plano_contas_unificado;
    c.filtro_automatica = FiltroAutomatica();
    // Holds when no editor of this list is open; otherwise the editor says whether the number is
    // the system's.
    c.numero_do_sistema = true;
    c.numeracao = contextoNumeracao();
    c.conta_contabil = Q_ContaContabil;
    PreparaGravacao(c);
    RegrasGravacao(DataSet, c);
}

void TF_NotaEntrada::PreparaGravacao(ContextoGravacao &c)
{
    TF_NotaEntradaDetalhe *editor = F_NotaEntradaDetalhe;
    // The global may point to the editor of another list, whose boxes must not affect this note.
    if (!editor || editor->Lista != this)
        return;
    c.devolucao = editor->CheckBox_Devolucao->isChecked();
    c.condenacao = editor->CheckBox_Condenacao->isChecked();
    c.propriedade_rural = editor->DBEdit_Propriedade->text();
    c.numero_do_sistema = editor->NumeroDoSistema();
    // Lets the save rules report the ledger account's result, so the editor's cost-object field
    // follows it during a save just as it does through verifica_conta_contabil.
    c.ao_verificar_conta = [this](ObjetoCusto estado) { ContaVerificada(estado); };
}

void TF_NotaEntrada::MainTableUpdateError(Query &, const Error &E, UpdateKind, UpdateAction &)
{
    // Turns the failed update into an exception carrying only the message text; the update action
    // is left untouched.
    throw Error(E.Message());
}

// The namespace is spelled out because this method's own name hides the free function.
double TF_NotaEntrada::ProximoNumeroNF() { return notas_entrada::ProximoNumeroNF(EmpresaSelecionada(), contextoNumeracao()); }

void TF_NotaEntrada::verifica_conta_contabil(double codigo_empenho)
{
    const ObjetoCusto estado = VerificaContaContabil(*MainTable, *Q_ContaContabil, codigo_empenho);
    ContaVerificada(estado);
}

void TF_NotaEntrada::ContaVerificada(ObjetoCusto estado)
{
    if (F_NotaEntradaDetalhe && F_NotaEntradaDetalhe->Lista == this)
        F_NotaEntradaDetalhe->AplicaObjetoCusto(int(estado));
}

// The company parameter wins when it is 1; otherwise the supplier's own flag decides. With
// parameter 0 and supplier flag 1 the result is 1; if the supplier has no row, the parameter's
// value is returned. Q_Parametros and Q_Impressao_Nota must already be open on the note's data.
int TF_NotaEntrada::VerificaDestacaFunrural()
{
    const int destaca = int(Q_Parametros->FieldByName("DESTACA_FUNRURAL_NOTA").AsInteger());
    if (destaca == 1)
        return 1;
    Query q;
    q.SQL.SetText("SELECT /*PRG# 3336*/ NVL(P.DESTACA_FUNRURAL, 0) DESTACA_FUNRURAL FROM ORVIK_PEC.PECUARISTA P "
                  "JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE "
                  "WHERE E.CODIGO_ENTIDADE = :CODIGO_FORNECEDOR");
    q.ParamByName("CODIGO_FORNECEDOR").SetValue(Q_Impressao_Nota->FieldByName("CODIGO_FORNECEDOR").Value());
    q.Open();
    if (q.IsEmpty())
        return destaca;
    return int(q.FieldByName("DESTACA_FUNRURAL").AsInteger());
}

// Returns an empty list when the table is closed, so callers need only test for emptiness.
QList<double> TF_NotaEntrada::NotasSelecionadas() const
{
    QList<double> notas;
    if (!MainTable->Active())
        return notas;
    const Field &chave = MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA");
    for (int recNo : DBGrid1->SelectedRowsInOrder())
        notas << MainTable->ValueAt(recNo, chave).toDouble();
    return notas;
}

void TF_NotaEntrada::B_Pesquisa_PrincipalClick(QObject *)
{
    const QList<double> notas = NotasSelecionadas();
    if (notas.isEmpty()) {
        MessageDlg(tr("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    LimpaClausulaIn(0);
    for (double n : notas)
        InsereClausulaIn(0, n);

    const QString arquivo = ArquivoExportacaoFrete();
    // Keeps one earlier export. The older copy is removed first because QFile::rename does not
    // overwrite an existing file.
    if (QFile::exists(arquivo)) {
        const QString anterior = ArquivoExportacaoFreteAnterior(arquivo);
        QFile::remove(anterior);
        QFile::rename(arquivo, anterior);
    }
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        MessageDlg(tr("Não foi possível criar o arquivo %1: %2").arg(arquivo, saida.errorString()),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    Query &q = *Q_Exportacao_Frete_Morenga;
    q.Close();
    // Restores the stored export text before each run; the selected notes reach the query through
    // the table filled above, not through the text.
    q.SQL.Assign(SQL_Exportacao);
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(tr("Não há dados Suficientes para a geração do Arquivo!!!"), MsgDlgType::mtError, mbOK);
        return;
    }
    q.First();
    // Latin-1 writes one byte per character; characters outside that set are lost.
    saida.write(LinhaExportacaoFrete(q, int(notas.size())).toLatin1());
    saida.close();
    MessageDlg(tr("Arquivo Gerado com Sucesso!!!"), MsgDlgType::mtInformation, mbOK);
}

// Works in three stages: checks that may refuse, questions to the user, then the database changes
// in one transaction. Returning from either of the first two leaves the notes as they were.
void TF_NotaEntrada::SpeedButton2Click(QObject *)
{
    if (m_semExclusao || !MainTable->Active())
        return;
    const QList<double> notas = NotasSelecionadas();
    LimpaClausulaIn(0);
    for (double n : notas)
        InsereClausulaIn(0, n);

    Query emitente;
    emitente.SQL.SetText("SELECT /*PRG# 3336*/ NVL(MIN(EMITENTE), 1) EMITENTE FROM ORVIK_NFE.NOTA_FISCAL "
                         "WHERE SEQUENCIAL_NOTA IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0)");
    emitente.Open();
    // One note with EMITENTE 0 is enough to refuse the whole selection: values 1, 0 and 1 give a
    // minimum of 0. If NOTA_FISCAL has none of the notes, NVL gives 1 and the cancel goes on.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1 && emitente.FieldByName("EMITENTE").AsInteger() == 0) {
        MessageDlg(tr("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik."), MsgDlgType::mtInformation,
                   mbOK);
        return;
    }
    if (MainTable->IsEmpty()) {
        MessageDlg(tr("Nenhuma nota selecionada para cancelar!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (notas.isEmpty()) {
        MessageDlg(tr("É necessário selecionar a(s) nota(s) que deseja cancelar!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // The list may be older than the notes: one cancelled meanwhile (at another
    // desk) would make the settlement package fail and undo the whole selection.
    const QVariant cancelada = SelectValue(
        "SELECT /*PRG# 3336*/ CAST(MIN(NOTA_ENTRADA) AS VARCHAR) FROM ORVIK_MAT.NOTA_ENTRADA WHERE SITUACAO = 'C' "
        "AND SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0)");
    // MIN over no rows is null, so null means that none of the selected notes is cancelled.
    // Otherwise the message names the lowest number among those that are.
    if (!cancelada.isNull()) {
        MessageDlg(tr("A nota %1 já está cancelada! Retire-a da seleção.").arg(cancelada.toString()),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }

    // A settlement's note is one with cattle-species items.
    Query automaticas;
    automaticas.SQL.SetText("SELECT /*PRG# 3336*/ DISTINCT I.SEQUENCIAL_NOTA_ENTRADA FROM ORVIK_PEC.ITEM_ESPECIE_NOTA I "
                            "WHERE I.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0)");
    automaticas.Open();
    QSet<double> automatica;
    for (automaticas.First(); !automaticas.Eof(); automaticas.Next())
        automatica.insert(automaticas.Fields(0).AsFloat());
    // Splits the selection in two, keeping its order. With 10, 11 and 12 selected and only 11
    // having species items, manuais holds 10 and 12, and 11 is left for the settlement package.
    QList<double> manuais;
    for (double n : notas)
        if (!automatica.contains(n))
            manuais << n;

    // Answering No here abandons the whole cancel, settlement notes included. With no manual notes
    // the question is not asked.
    if (!manuais.isEmpty() &&
        MessageDlg(tr("Deseja realmente cancelar a(s) nota(s) selecionada(s), e fazer a exclusão dos títulos "
                      "relacionados à ela?"),
                   MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // Pairs each settlement note with its answer, 1 for a reprint and 0 for none. No is a valid
    // answer here and does not stop the cancel. Asking now keeps these dialogs out of the
    // transaction below.
    QList<QPair<double, int>> reimpressao;
    for (double n : notas)
        if (automatica.contains(n))
            reimpressao << qMakePair(
                n, MessageDlg(tr("Gerar uma nova nota para reimpressão?"), MsgDlgType::mtConfirmation, mbYesNo) == mrYes
                       ? 1
                       : 0);

    // The payables that go pass the approval refusals of the title rules first.
    LimpaClausulaIn(0);
    for (double n : manuais)
        InsereClausulaIn(0, n);
    // Notes answered with 1 stay out of the list, so their titles are not put through the deletion
    // check.
    for (const auto &r : reimpressao)
        if (r.second == 0)
            InsereClausulaIn(0, r.first);
    Query titulos;
    // Advance and contract titles are only detached from a cancelled note.
    titulos.SQL.SetText("SELECT /*PRG# 3336*/ * FROM ORVIK_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA IN "
                        "(SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0)"
                        " AND COALESCE(ORIGEM, ' ') NOT IN ('A', 'T')");
    titulos.Open();
    // The rules object is bound to the query, so each call judges the title the cursor stands on.
    // An exception raised in this loop leaves before the transaction starts, with no note changed.
    payables::TituloPagarRegras regras(titulos, nullptr);
    for (titulos.First(); !titulos.Eof(); titulos.Next())
        regras.AntesDeExcluir();

    Transaction tx(*MainTable->GetDatabase());
    if (!manuais.isEmpty()) {
        // The list still holds settlement notes answered with 0. It must be narrowed to the manual
        // ones, or the block below would cancel those directly instead of through their package.
        LimpaClausulaIn(0);
        for (double n : manuais)
            InsereClausulaIn(0, n);
        Query bloco;
        // A DO block takes no parameters, so the notes come from CLAUSULA_IN; PERFORM runs the
        // title removal once for each of them.
        bloco.SQL.SetText("DO $$ BEGIN /*PRG# 3336*/\n"
                          "  UPDATE ORVIK_MAT.NOTA_ENTRADA SET SITUACAO = 'C'\n"
                          "   WHERE SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0);\n"
                          "  PERFORM PKG_TITULO_PAGAR.EXCLUI_TITULOS_NOTA_ENTRADA(NUMERO)\n"
                          "     FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0;\n"
                          "END $$");
        bloco.ExecSQL();
    }
    for (const auto &r : reimpressao) {
        Query cancela;
        cancela.SQL.SetText("CALL PKG_ACERTO.CANCELAR_NOTA(:P_SEQUENCIAL_NOTA_ENTRADA, :P_RESPOSTA)");
        cancela.ParamByName("P_SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(r.first);
        cancela.ParamByName("P_RESPOSTA").SetAsInteger(r.second);
        cancela.ExecSQL();
    }
    // Committed before the refresh, which then reads the new status.
    tx.Commit();
    B_Localiza->Click();
    MessageDlg(tr("Nota(s) cancelada(s) com sucesso!"), MsgDlgType::mtInformation, mbOK);
}

void TF_NotaEntrada::avisoGrupoIcms()
{
    MessageBox(tr("Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a "
                  "Empresa") + QString::number(EmpresaSelecionada(), 'f', 0) + ".\n"
                   + tr("Para continuar faça a parametrização necessária."),
               tr("Atenção"), MB_ICONWARNING | MB_OK);
}

void TF_NotaEntrada::B_PrintClick(QObject *Sender)
{
    TCF_NotaEntrada::B_PrintClick(Sender);
    // Reopened on every print, so the test uses the combo's present company and its latest
    // parameters.
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaSelecionada());
    Q_Parametros->Open();
    if (Q_Parametros->FieldByName("SEQUENCIAL_GRUPO_ICMS").AsFloat() == 0) {
        avisoGrupoIcms();
        return;
    }
    bool brasileira = false;
    if (MainTable->Active() && !MainTable->IsEmpty()) {
        Query pais;
        pais.SQL.SetText("SELECT /*PRG# 3336*/ P.CODIGO_PAIS FROM ORVIK_FIS.EMPRESA E "
                         "JOIN ORVIK_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
        pais.ParamByName("CODIGO_EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
        pais.Open();
        // Decided once, from the company of the row that is current before the loop, and applied
        // to all the selected notes. With no row found it is false and the tax check is skipped.
        brasileira = !pais.IsEmpty() && pais.FieldByName("CODIGO_PAIS").AsInteger() == 55;
    }
    RDprint->setProperty("Tag", 0);
    const QList<int> linhas = MainTable->Active() ? DBGrid1->SelectedRowsInOrder() : QList<int>();
    if (linhas.isEmpty()) {
        MessageDlg(tr("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    const bool nfe = utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2);
    for (int recNo : linhas) {
        // Makes the note the current row, since the fields below and the print routine read
        // MainTable through its current row.
        MainTable->SetRecNo(recNo);
        numero_nota = MainTable->FieldByName("NOTA_ENTRADA").AsFloat();
        const QVariant sequencial = MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
        auto abre = [&](Query *q, const char *parametro, const QVariant &valor) {
            q->Close();
            q->ParamByName(parametro).SetValue(valor);
            q->Open();
        };
        if (brasileira) {
            abre(Q_Tributacao, "SEQUENCIAL_NOTA_ENTRADA", sequencial);
            // Stops the whole run, not just this note: those before it have already been handled
            // and those after it are not.
            if (Q_Tributacao->IsEmpty()) {
                MessageDlg(tr("Não foi incluído a Tributação de ICMS/IPI para a nota ")
                               + QString::number(numero_nota, 'f', 0) + tr(". Verifique!"),
                           MsgDlgType::mtInformation, mbOK);
                return;
            }
        }
        // These queries are the note's print context and must be on this note before the print
        // routine, which receives the form itself, is called.
        for (Query *q : {Q_Acerto, Q_Icm, Q_Ipi, Q_Titulo_Pagar, Q_TranspAvulsa, Q_ImpostoRenda})
            abre(q, "SEQUENCIAL_NOTA_ENTRADA", sequencial);
        abre(Q_UFEmpresa, "CODIGO_EMPRESA", EmpresaSelecionada());
        const bool acertoPessoaJuridica = MainTable->FieldByName("ACERTO_PESSOA_JURIDICA").AsInteger() == 1;
        // The two tests are independent. For a note without ACERTO_PESSOA_JURIDICA, utiliza_nfe 1
        // with tipo_ambiente 1 gives only the NF-e, tipo_ambiente 2 gives the NF-e and the print,
        // and utiliza_nfe 0 gives only the print. With ACERTO_PESSOA_JURIDICA 1 it is print only,
        // whatever the mode.
        if (!acertoPessoaJuridica && nfe && GeraNFeNota)
            GeraNFeNota(sequencial.toDouble());
        if (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2) || acertoPessoaJuridica) {
            // Only a failure to load the print library is caught; it is reported and the loop goes
            // on to the next note. Other exceptions end the run.
            try {
                plugin::RotinaImpressaoPorNome(RetornaConfiguracao("imprime_nota_servico_gado").toString())(
                    *this, sequencial.toDouble());
            } catch (const plugin::ErroCarregandoDll &) {
                MessageDlg(tr("Não foi possível executar a impressão da(s) nota(s)!"), MsgDlgType::mtError, mbOK);
            }
        }
    }
}
