/*
 * Edits one payable title inside the list's own query, together with its cost lines, occurrences,
 * attachments and payment modalities. FormCreate builds the helper dialogs and LigaLista binds the
 * list's query and the rule objects; both must have run before FormShow, which opens the
 * sub-records and decides in a fixed sequence what the user may change. Leaving a field or picking
 * from a lookup runs a rule on the shared record. Sub-records need a stored title, so their
 * buttons save it first and put it back into edit state. FormClose asks about unsaved changes and
 * checks the cost distribution and the payment term.
 */
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBComboBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "payables/TituloPagarCabecalhoRegras.h"
#include "payables/TituloPagarRegras.h"
#include "payables/TituloPagarValoresRegras.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/TituloPagarModalidade.h"
#include "framework/ui/GridView.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

using namespace orvik;

// Set by LigaLista and cleared by the destructor of the editor it points to.
TF_Titulo_Pagar_Detalhe *F_Titulo_Pagar_Detalhe = nullptr;

namespace {

// A key that cannot be read gives an empty QVariant, which reads as 0 or as an empty text. An
// option that fails to load therefore counts as switched off.
QVariant configuracao(const char *chave)
{
    try {
        return RetornaConfiguracao(QLatin1String(chave));
    } catch (const std::exception &) {
        return {};
    }
}

// The origin items: captions (as the group shows them) and codes.
const orvik::ItemOrigem kOrigens[] = {
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Notas de Entradas"), "M"},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Contratos"), "T"},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Adiantamento"), "A"},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Outras Despesas"), "D"},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Previsões"), "P"},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Acadêmico"), "C", true},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conversão"), "O"},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Folha Pagamento"), "L"},
};

// Null entries are skipped, so a caller may list controls that do not exist.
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

} // namespace

// Connects the controls that work without the list. The field exits that need the header and value
// rules are connected later, in ligaSaidas.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(QWidget *owner, DataSource *titulos)
    : TCF_Titulo_Pagar_Detalhe(owner, titulos)
{
    // Two events with different weight: RG_OrigemChange just shows or hides what belongs to the
    // origin, while RG_OrigemClick, for a choice made by the user, may also delete note links.
    RG_Origem->OnClick = [this](QObject *s) { RG_OrigemChange(s); };
    RG_Origem->OnUserClick = [this](QObject *s) { RG_OrigemClick(s); };
    // Remembers the origin on entry so that RG_OrigemClick can put it back when the user declines.
    RG_Origem->OnEnter = [this](QObject *) { oldOrigem = RG_Origem->ItemIndex(); };
    // A contract title goes on to its contract.
    RG_Origem->OnExit = [this](QObject *) {
        if (RG_Origem->Value() == QLatin1String("T") && DBEdit_Contrato->isVisible() && DBEdit_Contrato->isEnabled())
            DBEdit_Contrato->setFocus();
    };
    b_parcela->OnClick = [this](QObject *s) { b_parcelaClick(s); };
    QObject::connect(PageControl1, &QTabWidget::currentChanged, this,
                     [this](int) { Guard(this, [&] { PageControl1Change(PageControl1); }); });
    // Cost lines: the buttons, their menu items while the buttons are enabled, a double click modifies.
    b_adiciona->OnClick = [this](QObject *s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](QObject *s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](QObject *s) { b_excluiClick(s); };
    Adiciona1->OnClick = [this](QObject *) { if (b_adiciona->isEnabled()) b_adiciona->Click(); };
    Modifica1->OnClick = [this](QObject *) { if (b_modifica->isEnabled()) b_modifica->Click(); };
    Exclui1->OnClick = [this](QObject *) { if (b_exclui->isEnabled()) b_exclui->Click(); };
    // The double click calls the handler without going through the button, which is why
    // b_modificaClick tests by itself whether the button is enabled.
    TV_Custo->OnCellDblClick = [this](TcxGridTableView &, TcxGridColumn *) {
        Guard(this, [&] { b_modificaClick(TV_Custo); });
    };
    b_TabelaRateio->OnClick = [this](QObject *s) { b_TabelaRateioClick(s); };
    Edit_TabelaRateio->OnExit = [this](QObject *s) { Edit_TabelaRateioExit(s); };
    b_AplicaTabela->OnClick = [this](QObject *s) { b_AplicaTabelaClick(s); };
    // Occurrences.
    b_add_ocorrencia->OnClick = [this](QObject *s) { b_add_ocorrenciaClick(s); };
    b_del_ocorrencia->OnClick = [this](QObject *s) { b_del_ocorrenciaClick(s); };
    Adiciona2->OnClick = [this](QObject *) { if (b_add_ocorrencia->isEnabled()) b_add_ocorrencia->Click(); };
    Exclui2->OnClick = [this](QObject *) { if (b_del_ocorrencia->isEnabled()) b_del_ocorrencia->Click(); };
    // Attachments.
    B_AdicionaAnexos->OnClick = [this](QObject *s) { B_AdicionaAnexosClick(s); };
    B_ModificaAnexos->OnClick = [this](QObject *s) { B_ModificaAnexosClick(s); };
    B_ExcluiAnexos->OnClick = [this](QObject *s) { B_ExcluiAnexosClick(s); };
    Adiciona3->OnClick = [this](QObject *) { if (B_AdicionaAnexos->isEnabled()) B_AdicionaAnexos->Click(); };
    Modifica3->OnClick = [this](QObject *) { if (B_ModificaAnexos->isEnabled()) B_ModificaAnexos->Click(); };
    Exclui3->OnClick = [this](QObject *) { if (B_ExcluiAnexos->isEnabled()) B_ExcluiAnexos->Click(); };
    TV_Anexos->OnCellDblClick = [this](TcxGridTableView &, TcxGridColumn *) {
        Guard(this, [&] { B_ModificaAnexosClick(TV_Anexos); });
    };
    TV_Anexos->ColumnByFieldName(QStringLiteral("NOME_ARQUIVO"))->OnHyperlinkClick = [this](TColumn &, const QString &) {
        Guard(this, [&] {
            payables::AbreAnexo(QStringLiteral("T"),
                                Q_TituloPagarAnexos->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value());
        });
    };
    // A click anywhere in the grid arrives here; TV_OcorrenciaCellClick picks out the one column
    // that opens a window.
    QObject::connect(TV_Ocorrencia->Site(), &QAbstractItemView::clicked, this,
                     [this](const QModelIndex &) { Guard(this, [&] { TV_OcorrenciaCellClick(TV_Ocorrencia); }); });
    LigaHistorico();
    LigaModalidades();
}

// Deletes the five helper dialogs that FormCreate makes. The global editor pointer is cleared only
// if it still points here, so another editor registered since keeps its place.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe()
{
    delete F_GerarParcelasContasPagar;
    delete F_Titulo_Pagar_Detalhe_Custo;
    delete F_Titulo_Pagar_Detalhe_Ocorrencia;
    delete F_Titulo_Pagar_Detalhe_Anexos;
    delete F_Titulo_Pagar_Detalhe_Modalidade;
    if (F_Titulo_Pagar_Detalhe == this)
        F_Titulo_Pagar_Detalhe = nullptr;
}

TF_Titulo_Pagar *TF_Titulo_Pagar_Detalhe::lista() const { return m_lista; }

// True while the title is being inserted or edited. False when no query is bound yet, so it can be
// called before LigaLista.
bool TF_Titulo_Pagar_Detalhe::emEdicao() const
{
    return MainTable && (MainTable->State() == DataSetState::Insert || MainTable->State() == DataSetState::Edit);
}

// Reads the stored code from the record, not the radio group, and gives an empty text while the
// query is closed.
QString TF_Titulo_Pagar_Detalhe::origem() const
{
    return MainTable && MainTable->Active() ? MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString() : QString();
}

// indexOf gives -1 for a page that is not in the control; such a page is ignored.
void TF_Titulo_Pagar_Detalhe::mostraTab(QWidget *tab, bool mostra)
{
    const int i = PageControl1->indexOf(tab);
    if (i >= 0)
        PageControl1->setTabVisible(i, mostra);
}

// The issue-date label is shown and hidden together with the note page.
void TF_Titulo_Pagar_Detalhe::mostraTabNota(bool mostra)
{
    mostraTab(TS_NotaEntrada, mostra);
    if (Label_Emissao)
        Label_Emissao->setVisible(mostra);
}

// Creates each helper dialog unless its global pointer is already set. Every click handler that
// uses one of them relies on this having run.
void TF_Titulo_Pagar_Detalhe::FormCreate(QObject *Sender)
{
    TCF_Titulo_Pagar_Detalhe::FormCreate(Sender);
    nao_gravou = 0;
    if (!F_GerarParcelasContasPagar)
        F_GerarParcelasContasPagar = CreateForm<TF_GerarParcelasContasPagar>(nullptr, this);
    if (!F_Titulo_Pagar_Detalhe_Custo)
        F_Titulo_Pagar_Detalhe_Custo = CreateForm<TF_Titulo_Pagar_Detalhe_Custo>(this);
    if (!F_Titulo_Pagar_Detalhe_Ocorrencia)
        F_Titulo_Pagar_Detalhe_Ocorrencia = CreateForm<TF_Titulo_Pagar_Detalhe_Ocorrencia>(this);
    if (!F_Titulo_Pagar_Detalhe_Anexos)
        F_Titulo_Pagar_Detalhe_Anexos = CreateForm<TF_Titulo_Pagar_Detalhe_Anexos>(this);
    if (!F_Titulo_Pagar_Detalhe_Modalidade)
        F_Titulo_Pagar_Detalhe_Modalidade = CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(this);
    m_academico = configuracao("utiliza_academico").toInt() == 1;
    RG_Origem->Preenche("TF_Titulo_Pagar_Detalhe", kOrigens, m_academico, 1, DS_TituloPagar);
    // Item 2 is the advance, which cannot be chosen by hand. FormShow disables it again in step
    // 28.
    RG_Origem->HabilitaItem(2, false);
}

// Binds the editor to the list's query: cursor, state and edits are shared, so moving or closing
// that query in one window affects the other. The rule objects are built anew on each call and
// reach the screen through the callbacks set here, which keeps them free of any knowledge of the
// widgets.
void TF_Titulo_Pagar_Detalhe::LigaLista(TF_Titulo_Pagar &lista)
{
    m_lista = &lista;
    F_Titulo_Pagar_Detalhe = this;
    Query &q = *lista.Q_TituloPagar;
    MainTable = &q;
    Cabecalho = std::make_unique<payables::TituloPagarCabecalhoRegras>(q);
    Valores = std::make_unique<payables::TituloPagarValoresRegras>(q);
    Modalidades = std::make_unique<payables::TituloPagarModalidadeRegras>(*Q_Titulo_Modalidade, *Q_Total_Modalidade, q);
    Modalidades->Instala();
    // The modality dialog is looked up through its global pointer on each call, and focus is set
    // when the edit is visible and enabled at that moment.
    Modalidades->editor.FocaValor = [this] {
        if (F_Titulo_Pagar_Detalhe_Modalidade && F_Titulo_Pagar_Detalhe_Modalidade->DBEdit_Valor->isVisible() &&
            F_Titulo_Pagar_Detalhe_Modalidade->DBEdit_Valor->isEnabled())
            F_Titulo_Pagar_Detalhe_Modalidade->DBEdit_Valor->setFocus();
    };
    Modalidades->editor.FocaModalidade = [this] {
        if (F_Titulo_Pagar_Detalhe_Modalidade && F_Titulo_Pagar_Detalhe_Modalidade->DBEdit_Modalidade->isVisible() &&
            F_Titulo_Pagar_Detalhe_Modalidade->DBEdit_Modalidade->isEnabled())
            F_Titulo_Pagar_Detalhe_Modalidade->DBEdit_Modalidade->setFocus();
    };
    Modalidades->editor.SetaValorCampoBoleto = [this](bool todos) {
        if (F_Titulo_Pagar_Detalhe_Modalidade)
            F_Titulo_Pagar_Detalhe_Modalidade->SetaValorCampoBoleto(todos);
    };
    Modalidades->editor.LeiautePagfor = [this] {
        return F_Titulo_Pagar_Detalhe_Modalidade ? F_Titulo_Pagar_Detalhe_Modalidade->leiaute_pagfor : QString();
    };

    // Returns a callback that tests the widget when it is called, not now, because FormShow and
    // the rules change what is enabled later.
    auto foca = [](QWidget *w) {
        return [w] {
            if (w->isVisible() && w->isEnabled())
                w->setFocus();
        };
    };
    Cabecalho->editor.FocaFornecedor = foca(DBEdit2);
    Cabecalho->editor.FocaContrato = foca(DBEdit_Contrato);
    Cabecalho->editor.TravaLocal = [this](bool trava) {
        DBEdit_Local->setEnabled(!trava);
        b_Local->setEnabled(!trava);
    };
    // The mask is a property of the field, so it can be set only while the query is open; the
    // label changes in either case.
    Cabecalho->editor.DocumentoFavorecido = [this](const QString &rotulo, const QString &mascara) {
        Label_DocumentoFavorecido->setText(rotulo);
        if (MainTable && MainTable->Active())
            MainTable->FieldByName(QStringLiteral("CGC_FAVORECIDO")).EditMask = mascara;
    };
    Valores->editor.FocaDataDesconto = foca(DBDate_Desconto);
    Valores->editor.FocaDataVencimento = foca(DBDate_Vencimento);
    Valores->editor.FocaMoeda = foca(DBEdit_Moeda);
    Valores->editor.MostraCotacaoDia = [this](bool mostra) {
        Label_CotacaoDia->setVisible(mostra);
        DBText_CotacaoDia->setVisible(mostra);
    };
    Valores->editor.MostraFechamentoCambio = [this](bool mostra) { GB_FechamentoCambio->setVisible(mostra); };

    // These callbacks are stored in the list's rules but capture this editor, so they may be
    // called only while it exists.
    payables::TituloPagarRegras::Editor &regras = lista.Regras->editor;
    regras.FocaDataDesconto = foca(DBDate_Desconto);
    regras.FocaEspecie = foca(DBEdit_Especie);
    regras.TravaDataEmissao = [this] { DBDate_Emissao->setEnabled(false); };
    // The origin choices are narrowed again after each save and each return to edit state.
    regras.AposGravar = [this] { desabilita_origem_avulso(); };
    regras.AposEditar = [this] { desabilita_origem_avulso(); };
    ligaSaidas();
}

// Connects field exits and lookup buttons to the rules. The lookup buttons end in the same rule as
// the exit of their field, so a picked code and a typed one are treated alike.
void TF_Titulo_Pagar_Detalhe::ligaSaidas()
{
    using payables::TituloPagarCabecalhoRegras;
    using payables::TituloPagarValoresRegras;
    // Takes the rule object from its pointer when the event fires, so an exit still reaches the
    // current object after LigaLista has replaced it.
    auto cab = [this](void (TituloPagarCabecalhoRegras::*f)()) {
        return [this, f](QObject *) { (Cabecalho.get()->*f)(); };
    };
    auto val = [this](void (TituloPagarValoresRegras::*f)()) {
        return [this, f](QObject *) { (Valores.get()->*f)(); };
    };
    DBEdit1->OnExit = cab(&TituloPagarCabecalhoRegras::SaiEmpresa);
    DBEdit_Local->OnExit = cab(&TituloPagarCabecalhoRegras::SaiLocal);
    DBEdit_Especie->OnExit = cab(&TituloPagarCabecalhoRegras::SaiEspecie);
    DBEdit_Numero->OnExit = cab(&TituloPagarCabecalhoRegras::SaiNumero);
    DBEdit2->OnExit = cab(&TituloPagarCabecalhoRegras::SaiFornecedor);
    DBEdit_Contrato->OnExit = cab(&TituloPagarCabecalhoRegras::SaiContrato);
    DBEdit_Favorecido->OnExit = cab(&TituloPagarCabecalhoRegras::SaiFavorecido);
    b_Empresa->OnClick = [this](QObject *s) { b_EmpresaClick(s); };
    b_Local->OnClick = [this](QObject *s) { b_LocalClick(s); };
    b_Especie->OnClick = [this](QObject *s) { b_EspecieClick(s); };
    b_Fornecedor->OnClick = [this](QObject *s) { b_FornecedorClick(s); };
    b_Contrato->OnClick = [this](QObject *s) { b_ContratoClick(s); };
    b_Matricula->OnClick = [this](QObject *s) { b_MatriculaClick(s); };
    b_Favorecido->OnClick = [this](QObject *s) { b_FavorecidoClick(s); };
    b_Banco->OnClick = [this](QObject *s) { b_BancoClick(s); };
    b_Moeda->OnClick = [this](QObject *s) { b_MoedaClick(s); };
    // Looks up the bank's name for the typed code, with DESCRICAO standing in for a missing NOME.
    // Nothing is written unless the title is being edited.
    DBEdit_Banco->OnExit = [this](QObject *) {
        Query &q = *MainTable;
        if (!emEdicao())
            return;
        q.FieldByName(QStringLiteral("NOME_BANCO"))
            .SetValue(RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("COALESCE(NOME, DESCRICAO)"),
                                        QStringLiteral("CODIGO_BANCO"), {}, q.FieldByName(QStringLiteral("CODIGO_BANCO")).Value()));
    };

    DBEdit_JurosMulta->OnExit = val(&TituloPagarValoresRegras::SaiJurosMulta);
    DBEdit_Multa->OnExit = val(&TituloPagarValoresRegras::SaiMulta);
    DBEdit_JurosMora->OnExit = val(&TituloPagarValoresRegras::SaiJurosMora);
    DBEdit_MoraDiaria->OnExit = val(&TituloPagarValoresRegras::SaiMoraDiaria);
    DBEdit_ValorJuros->OnExit = val(&TituloPagarValoresRegras::SaiValorJuros);
    DBEdit_DescontoDiario->OnExit = val(&TituloPagarValoresRegras::SaiDescontoDiario);
    DBEdit_TaxaBoleto->OnExit = val(&TituloPagarValoresRegras::SaiTaxaBoleto);
    DBDate_Desconto->OnExit = val(&TituloPagarValoresRegras::SaiDataDesconto);
    DBDate_VencimentoOriginal->OnExit = val(&TituloPagarValoresRegras::SaiDataVencimentoOriginal);
    DBDate_Vencimento->OnExit = val(&TituloPagarValoresRegras::SaiDataVencimento);
    DBEdit_Moeda->OnExit = val(&TituloPagarValoresRegras::SaiMoeda);
    // A discount opens its date and kind; none closes them.
    auto desconto = [this](QWidget *proximo) {
        Valores->SaiDesconto();
        // Read after the rule has run, since the rule may change the discount. With 50 the date
        // and kind open and the focus moves on to the next of them; with 0 both close and the
        // focus goes to the daily discount.
        const bool com = MainTable->FieldByName(QStringLiteral("DESCONTO")).AsFloat() != 0;
        DBDate_Desconto->setEnabled(com);
        DBCombo_TipoDesconto->setEnabled(com);
        if (com && proximo->isVisible())
            proximo->setFocus();
        else if (!com && DBEdit_DescontoDiario->isEnabled() && DBEdit_DescontoDiario->isVisible())
            DBEdit_DescontoDiario->setFocus();
    };
    DBEdit_Desconto->OnExit = [desconto, this](QObject *) { desconto(DBCombo_TipoDesconto); };
    DBCombo_TipoDesconto->OnExit = [desconto, this](QObject *) { desconto(DBDate_Desconto); };
    // The value: the percentages follow it; a new title takes its exchange columns.
    DBEdit7->OnExit = [this](QObject *) {
        Valores->SaiJurosMulta();
        Valores->SaiJurosMora();
        // For a title that came from an entry note this can save the title and rebuild its cost
        // lines, so the state tested below is the one after that save.
        GeraCustoTituloPagar();
        Query &q = *MainTable;
        // The exchange columns are worked out for a title still being inserted; a stored one keeps
        // what it has.
        if (q.State() != DataSetState::Insert)
            return;
        auto campo = [&q](const char *nome) -> Field & { return q.FieldByName(QLatin1String(nome)); };
        Query taxa;
        taxa.SQL.SetText(QStringLiteral("SELECT ORVIK_FIN.VALOR_INDICE(:INDICE, CAST(:DATA AS DATE)) EMISSAO,\n"
                                        "       ORVIK_FIN.VALOR_INDICE(:INDICE, CURRENT_DATE) HOJE FROM DUAL"));
        taxa.ParamByName(QStringLiteral("INDICE")).SetValue(campo("CODIGO_INDICE").Value());
        taxa.ParamByName(QStringLiteral("DATA")).SetValue(campo("DATA_EMISSAO").Value());
        taxa.Open();
        // A missing rate on the issue date counts as 0, but a missing rate for today counts as 1,
        // so the products below leave the value unchanged.
        const double naEmissao = taxa.Fields(0).IsNull() ? 0 : taxa.Fields(0).AsFloat();
        const double hoje = taxa.Fields(1).IsNull() ? 1 : taxa.Fields(1).AsFloat();
        const double valor = campo("VALOR").AsFloat();
        // A contract title keeps the exchange rate it already carries; other origins take the rate
        // of the issue date.
        const double cambio =
            origem() == QLatin1String("T") ? campo("VALOR_CAMBIO").AsFloat() : naEmissao;
        // The index decides which column holds the typed value and which the converted one. For
        // 100 at a rate of 5 today, index 1 gives VALOR_TOTAL 500 and VALOR_TITULO 100; another
        // index gives 100 and 500. In both cases VALOR_ATUALIZADO is 500 and VALOR_ABERTO 100.
        if (campo("CODIGO_INDICE").AsInteger() != 1) {
            campo("VALOR_TOTAL").SetAsFloat(valor);
            campo("VALOR_TITULO").SetAsFloat(valor * hoje);
        } else {
            campo("VALOR_TOTAL").SetAsFloat(valor * hoje);
            campo("VALOR_TITULO").SetAsFloat(valor);
        }
        campo("VALOR_ATUALIZADO").SetAsFloat(valor * hoje);
        campo("VALOR_ABERTO").SetAsFloat(valor);
        campo("VALOR_CAMBIO").SetAsFloat(cambio);
        campo("COTACAO_HOJE").SetAsFloat(naEmissao);
    };
    // Leaving the exchange closing value runs the whole exit of the title value again.
    DBEdit_ValorFechamentoCambio->OnExit = [this](QObject *) { DBEdit7->OnExit(DBEdit7); };
}

// Stores a lookup result in the title. A null result means nothing was chosen and changes nothing,
// not even the state. A title in browse state is put into edit first, and saida is called
// explicitly because setting the field from code does not pass through the exit of its edit.
void TF_Titulo_Pagar_Detalhe::escolhe(const QVariant &valor, const char *campo, const std::function<void()> &saida)
{
    if (valor.isNull() || !MainTable)
        return;
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName(QLatin1String(campo)).SetValue(valor);
    if (saida)
        saida();
}

namespace {

// Limits the choice to the companies in EMPRESAS_PERMITIDAS; used for both the title's company and
// its collection place.
const char *const kEmpresas =
    "SELECT /*PRG #4043*/ CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ORVIK_FIS.EMPRESA\n"
    " WHERE CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS)";

// The oldest lookup over `sql` with its bound values; the chosen column or Null.
QVariant pesquisa(const QString &sql, int resultado, bool palavra,
                  std::initializer_list<std::pair<const char *, QVariant>> valores = {})
{
    // The lookup window is shared by all callers, so its query is closed and its text, parameters,
    // result column and search mode are set again on each use.
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL.SetText(sql);
    for (const auto &[nome, valor] : valores)
        F_PesquisaGlobal->Query->ParamByName(QLatin1String(nome)).SetValue(valor);
    // Counts columns from 1: the species lookup passes 2 to get the code that follows the
    // description.
    F_PesquisaGlobal->ResultField = resultado;
    // With palavra set, the statement must contain the :WordSearch parameter, which is not bound
    // here.
    F_PesquisaGlobal->WordSearch = palavra;
    return F_PesquisaGlobal->Open();
}

} // namespace

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(QObject *)
{
    escolhe(F_PesquisaGlobal5->Open(QString::fromUtf8(kEmpresas), 1, 2, 1, pgWordSearch, QString()), "CODIGO_EMPRESA",
            [this] { Cabecalho->SaiEmpresa(); });
}

void TF_Titulo_Pagar_Detalhe::b_LocalClick(QObject *)
{
    escolhe(F_PesquisaGlobal5->Open(QString::fromUtf8(kEmpresas), 1, 2, 1, pgWordSearch, QString()),
            "CODIGO_EMPRESA_LOCAL", [this] { Cabecalho->SaiLocal(); });
}

// Offers the species granted to the database user. The user name is trimmed and put in upper case
// to match the comparison in the statement.
void TF_Titulo_Pagar_Detalhe::b_EspecieClick(QObject *)
{
    escolhe(pesquisa(QString::fromUtf8("SELECT /*PRG #4043*/ E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\"\n"
                                       "  FROM ORVIK_FIN.ESPECIE_TITULO E\n"
                                       " WHERE EXISTS (SELECT 1 FROM ORVIK_FIN.ESPECIE_TITULO_USUARIO U\n"
                                       "  WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
                                       "    AND UPPER(TRIM(U.USUARIO)) = :USUARIO)\n"
                                       " ORDER BY E.DESCRICAO"),
                     2, false, {{"USUARIO", RetornaUsuarioBanco().trimmed().toUpper()}}),
            "CODIGO_ESPECIE", [this] { Cabecalho->SaiEspecie(); });
}

// Lists suppliers with status A whose entity appears in V_ENTIDADE; the second column, the code,
// is what comes back.
void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(QObject *)
{
    escolhe(F_PesquisaGlobal5->Open(
                QString::fromUtf8("SELECT /*PRG #4043*/ F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", "
                                  "F.CGC \"CNPJ\", F.NOME_FANTASIA \"Nome Fantasia\"\n"
                                  "  FROM ORVIK_MAT.FORNECEDOR F\n"
                                  " WHERE F.SITUACAO = 'A'\n"
                                  "   AND EXISTS (SELECT 1 FROM ORVIK_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE)"),
                2, 1, 1, pgWordSearch, QString()),
            "CODIGO_FORNECEDOR", [this] { Cabecalho->SaiFornecedor(); });
}

// Offers contracts of the title's supplier and those without a supplier of their own, for which
// the name shown comes from the contract type.
void TF_Titulo_Pagar_Detalhe::b_ContratoClick(QObject *)
{
    escolhe(pesquisa(QString::fromUtf8(
                         "SELECT /*PRG #4043*/ C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\",\n"
                         "       F.RAZAO_SOCIAL \"Fornecedor\", C.DATA \"Emissão\", C.DATA_VENCIMENTO \"Vencimento\",\n"
                         "       C.VALOR \"Valor\"\n"
                         "  FROM ORVIK_FIN.CONTRATO C\n"
                         "  JOIN ORVIK_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
                         "  LEFT JOIN ORVIK_MAT.FORNECEDOR F\n"
                         "    ON F.CODIGO_FORNECEDOR = COALESCE(C.CODIGO_FORNECEDOR, TC.CODIGO_FORNECEDOR_TIT)\n"
                         " WHERE TC.TIPO IN ('FO', 'DP', 'CG')\n"
                         "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :FORNECEDOR)\n"
                         " ORDER BY C.ID_CONTRATO"),
                     2, false, {{"FORNECEDOR", MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()}}),
            "ID_CONTRATO", [this] { Cabecalho->SaiContrato(); });
}

// Lists the enrolments of the title's company.
void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(QObject *)
{
    const QVariant matricula = pesquisa(
        QString::fromUtf8("SELECT /*PRG #4043*/ M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", "
                          "M.ID_PESSOA_MATRICULADA \"Código\",\n"
                          "       P.NOME \"Aluno\", M.SITUACAO \"Situação\"\n"
                          "  FROM ORVIK_ACAD.MATRICULA M\n"
                          "  JOIN ORVIK_ACAD.PESSOA P ON P.ID_PESSOA = M.ID_PESSOA_MATRICULADA\n"
                          "  JOIN ORVIK_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE\n"
                          "  JOIN ORVIK_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO\n"
                          " WHERE C.CODIGO_EMPRESA = :EMPRESA\n"
                          " ORDER BY P.NOME, M.ANO"),
        1, false, {{"EMPRESA", MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}});
    // DOCUMENTO takes the key as text. A cancelled search is passed on as an empty QVariant and
    // not as an empty text, so that escolhe still sees that nothing was chosen. No exit rule
    // follows.
    escolhe(matricula.isNull() ? QVariant() : QVariant(matricula.toString()), "DOCUMENTO", {});
}

// The search runs over the bank accounts of the supplier's entity, so ExigeFornecedor is called
// before the entity is looked up.
void TF_Titulo_Pagar_Detalhe::b_FavorecidoClick(QObject *)
{
    Cabecalho->ExigeFornecedor();
    const QVariant entidade = RetornaValorCampo(QStringLiteral("ORVIK_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                                                QStringLiteral("CODIGO_FORNECEDOR"), {},
                                                MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    escolhe(pesquisa(QString::fromUtf8(
                         "SELECT /*PRG #4043*/ F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\",\n"
                         "       C.CONTA || '-' || COALESCE(C.DIGITO_CONTA, '') \"Conta\",\n"
                         "       C.AGENCIA || '-' || COALESCE(C.DIGITO_AGENCIA, '') \"Agência\", F.CGC \"CNPJ\"\n"
                         "  FROM ORVIK_FIN.CONTA_CORRENTE_ENTIDADE C\n"
                         "  JOIN ORVIK_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO\n"
                         " WHERE C.ID_ENTIDADE = :ENTIDADE\n"
                         "   AND UPPER(F.RAZAO_SOCIAL) LIKE :WordSearch\n"
                         " ORDER BY F.RAZAO_SOCIAL"),
                     1, true, {{"ENTIDADE", entidade}}),
            "CODIGO_FAVORECIDO", [this] { Cabecalho->SaiFavorecido(); });
}

// Runs the exit of the bank edit after the choice, which is what fills NOME_BANCO.
void TF_Titulo_Pagar_Detalhe::b_BancoClick(QObject *)
{
    escolhe(pesquisa(QStringLiteral("SELECT /*PRG #4043*/ COALESCE(NOME, DESCRICAO) \"Banco\", CODIGO_BANCO \"Código\"\n"
                                    "  FROM ORVIK_FIN.BANCO WHERE UPPER(COALESCE(NOME, DESCRICAO)) LIKE :WordSearch\n"
                                    " ORDER BY 1"),
                     2, true),
            "CODIGO_BANCO", [this] { DBEdit_Banco->OnExit(DBEdit_Banco); });
}

void TF_Titulo_Pagar_Detalhe::b_MoedaClick(QObject *)
{
    escolhe(pesquisa(QString::fromUtf8("SELECT /*PRG #4043*/ DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" "
                                       "FROM ORVIK_FIN.INDICE ORDER BY DESCRICAO"),
                     2, false),
            "CODIGO_INDICE", [this] { Valores->SaiMoeda(); });
}

// Asks the parameters of the title's company whether titles may be changed. A closed query, or a
// company without that parameter, gives false.
bool TF_Titulo_Pagar_Detalhe::consultaAlteraTitulo() const
{
    if (!MainTable || !MainTable->Active())
        return false;
    const QVariant v = RetornaValorCampo(QStringLiteral("ORVIK_FIN.PARAMETROS"), QStringLiteral("ALTERA_TITULO_PAGAR"),
                                         QStringLiteral("CODIGO_EMPRESA"), {},
                                         MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    return v.toInt() != 0;
}

// Applies the two main modes. With AtivaOuDesativa at 1 the fields are opened; otherwise currency,
// bank and charges are closed and the main fields follow the company's parameter. FormShow narrows
// the result further, so this must run before its later steps.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle()
{
    const bool replicacao = configuracao("utiliza_replicacao_dados").toInt() == 1;
    // With data replication switched on, the company can be neither typed nor looked up.
    auto empresa = [this, replicacao] {
        DBEdit1->setEnabled(!replicacao);
        b_Empresa->setEnabled(!replicacao);
        DBEdit1->setReadOnly(replicacao);
    };
    QWidget *encargos[] = {DBEdit_JurosMulta, DBEdit_Multa,          DBEdit_JurosMora, DBEdit_MoraDiaria,
                           DBEdit_ValorJuros, DBEdit_DescontoDiario, DBEdit_Despesas,  DBEdit_TaxaBoleto};
    auto habilitaEncargos = [&encargos](bool h) {
        for (QWidget *w : encargos)
            w->setEnabled(h);
    };
    if (AtivaOuDesativa == 1) {
        empresa();
        habilita({DBEdit_Local, b_Local}, true);
        RG_Origem->setReadOnly(false);
        B_Novo->setVisible(true);
        Novo1->setEnabled(true);
        habilita({b_parcela, DBEdit_Moeda, b_Moeda, DBEdit_Banco, b_Banco, DBEdit_NumeroBanco, DBEdit_Numero,
                  b_Matricula},
                 true);
        habilitaEncargos(true);
        habilitaBotoesCusto(true, true, true);
        habilita({b_add_ocorrencia, b_del_ocorrencia, cxGrid_Anexos}, true);
        somenteLeitura({DBMemo_Observacao, DBMemo_ObservacaoPagFor}, false);
        return;
    }
    habilita({DBEdit_Local, b_Local}, false);
    RG_Origem->setReadOnly(true);
    // Installments stay available in the closed mode too.
    b_parcela->setEnabled(true);
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    habilita({DBEdit_Moeda, b_Moeda, DBEdit_Banco, b_Banco, DBEdit_NumeroBanco}, false);
    habilitaEncargos(false);
    habilitaBotoesCusto(altera_distribuicao == 1, altera_distribuicao == 1, altera_distribuicao == 1);
    // habilitaBotoesCusto has just set the menu items along with the buttons, so switching them
    // off has to come after it.
    for (QAction *a : {static_cast<QAction *>(Adiciona1), static_cast<QAction *>(Modifica1),
                       static_cast<QAction *>(Exclui1)})
        a->setEnabled(false);
    const bool altera = consultaAlteraTitulo();
    habilita({DBEdit_Especie, b_Especie, DBEdit2, b_Fornecedor, DBDate_VencimentoOriginal, DBDate_Vencimento, DBEdit7,
              DBEdit_Desconto, DBCombo_TipoDesconto, DBDate_Desconto, DBEdit_Numero, b_Matricula},
             altera);
    // One way only: this mode closes the issue date when changes are not allowed but does not open
    // it when they are.
    if (!altera)
        DBDate_Emissao->setEnabled(false);
    somenteLeitura({DBMemo_Observacao}, !altera);
    somenteLeitura({DBMemo_ObservacaoPagFor}, true);
    empresa();
}

// Once the list is on screen, a title of origin D or P may only become item 3, other expenses: of
// items 0 to 6 just that one stays enabled. Item 7, payroll, is left as it is. The save and edit
// callbacks and page changes call this again.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    if (!m_lista || !m_lista->isVisible() || !MainTable || !MainTable->Active())
        return;
    const QString o = origem();
    if (o != QLatin1String("D") && o != QLatin1String("P"))
        return;
    for (int i = 0; i <= 6; ++i)
        RG_Origem->HabilitaItem(i, i == 3);
}

// Opens a forecast in edit state whose approval is still N or V, so it can become an ordinary
// expense. It re-enables fields that FormShow has closed by then, so it must run after those
// steps.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao()
{
    if (!MainTable || MainTable->State() != DataSetState::Edit || RG_Origem->Value() != QLatin1String("P"))
        return;
    const QString situacao = MainTable->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    if (situacao != QLatin1String("N") && situacao != QLatin1String("V"))
        return;
    habilita({DBDate_VencimentoOriginal, DBDate_Vencimento, DBEdit7, DBEdit_Numero, DBEdit_Especie, b_Especie}, true);
    somenteLeitura({DBMemo_Observacao, DBMemo_ObservacaoPagFor}, false);
    RG_Origem->setEnabled(true);
    for (int i = 0; i <= 6; ++i)
        RG_Origem->HabilitaItem(i, i == 3);
}

// Later steps overrule earlier ones on the same controls, so moving a step changes what the user
// can edit. MainTable must be bound and open, since fields are read from the first lines on.
void TF_Titulo_Pagar_Detalhe::FormShow(QObject *Sender)
{
    Query &q = *MainTable;
    const QString o = origem();
    // Cleared on each showing; it becomes true after a successful save.
    gravou = false;

    // 1-2: memo page, the note tab or an advance's compensation.
    PageControl2->setCurrentWidget(TS_Observacao);
    SetTabCaption(PageControl1, TS_NotaEntrada, "TCF_Titulo_Pagar_Detalhe",
                  o == QLatin1String("A") ? QT_TRANSLATE_NOOP("TCF_Titulo_Pagar_Detalhe", "Compensação")
                                          : QT_TRANSLATE_NOOP("TCF_Titulo_Pagar_Detalhe", "Nota Entrada"));
    MostraCompensacao();
    // 3
    sql_baixa = payables::SqlHistoricoPagamento();
    // 4: the issue date is the movement date under the C invoicing method.
    const bool metodoC = configuracao("calculo_faturamento").toString() == QLatin1String("METODO_C");
    if (metodoC && Label_Emissao)
        Label_Emissao->setText(tr("Movimento"));
    // 5: first field.
    FirstTabField = RG_Origem->isEnabled() ? static_cast<QWidget *>(RG_Origem)
                    : DBEdit_Local->isEnabled() ? static_cast<QWidget *>(DBEdit_Local)
                    : DBEdit1->isEnabled()      ? static_cast<QWidget *>(DBEdit1)
                                                : static_cast<QWidget *>(DBEdit_Especie);
    // The first field is chosen before the base class shows the form, from the state the controls
    // had on entry and not from the steps below.
    TCF_Titulo_Pagar_Detalhe::FormShow(Sender);
    // 6
    plano_contas_unificado = configuracao("plano_contas_unificado").toInt();
    PageControl1->setCurrentWidget(TS_Documento);
    // Gives the other amounts the same number format as the title's value.
    const QString formato = q.FieldByName(QStringLiteral("VALOR")).DisplayFormat;
    for (const char *nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO",
                             "DESCONTO", "DESCONTO_DIARIO"})
        q.FieldByName(QLatin1String(nome)).DisplayFormat = formato;
    // 7: the day's rate only for a third currency.
    {
        // A title without a currency, in the national one or in the first foreign one hides the
        // day's rate; any other currency shows it.
        const QString moeda = q.FieldByName(QStringLiteral("CODIGO_INDICE")).AsString();
        const bool terceira = !moeda.isEmpty() && moeda != configuracao("moeda_nacional").toString() &&
                              moeda != configuracao("moeda_estrangeira1").toString();
        Label_CotacaoDia->setVisible(terceira);
        DBText_CotacaoDia->setVisible(terceira);
    }
    AbreHistoricoPagamento();
    // 8: the sub-records of the title.
    const QVariant chave = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    AbreCustos();
    AbreOcorrencias();
    AbreAnexos();
    AbreModalidades();
    // AbreAnexos sets the modify and delete buttons from the rows it finds but leaves the add
    // button alone, so that one is opened here.
    B_AdicionaAnexos->setEnabled(true);
    AbreCancelamentoPagFor();
    AbreNotasEntrada();
    // 9
    if (emEdicao() && q.FieldByName(QStringLiteral("ORIGEM")).AsString().isEmpty())
        q.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("M"));
    // 10
    if (RetornaValorCampo(QStringLiteral("ORVIK_FIN.TITULO_PAGAR"), QStringLiteral("PEDIDO_CHEQUE"),
                          QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {}, chave)
            .toInt() == 1)
        MessageDlg(tr("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"), MsgDlgType::mtInformation,
                   mbOK);

    // Read again because step 9 may have just written M into an empty origin, while o above still
    // holds the value from before.
    const QString origemAtual = origem();
    const bool notaVisivel = origemAtual == QLatin1String("M") || origemAtual == QLatin1String("T") ||
                             origemAtual == QLatin1String("A");
    const bool replicacao = configuracao("utiliza_replicacao_dados").toInt() == 1;
    auto empresaPorReplicacao = [this, replicacao] {
        DBEdit1->setEnabled(!replicacao);
        b_Empresa->setEnabled(!replicacao);
        DBEdit1->setReadOnly(replicacao);
    };
    const bool aprovacaoPagamento = configuracao("APROVACAO_PAGAMENTO").toInt() == 1;
    const QString situacao = q.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    // A and V are treated alike below: approved or vistado.
    const bool aprovadoOuVistado = situacao == QLatin1String("A") || situacao == QLatin1String("V");
    // Chooses the starting state: a new title is open, one that still awaits approval is mostly
    // open, and an approved one is closed unless it is a forecast. Without the approval process
    // just the note page is set.
    if (q.State() == DataSetState::Insert) {
        // 11
        RG_Origem->setEnabled(true);
        habilita({DBEdit1, b_Empresa, DBEdit_Especie, b_Especie, DBEdit_Numero, DBDate_VencimentoOriginal,
                  DBDate_Vencimento, DBEdit_Moeda, b_Moeda, DBEdit7, DBEdit2, b_Fornecedor},
                 true);
        mostraTabNota(notaVisivel);
    } else if (aprovacaoPagamento && !aprovadoOuVistado) {
        // 12
        RG_Origem->setEnabled(true);
        habilita({DBEdit_Especie, b_Especie, DBEdit_Numero, DBDate_VencimentoOriginal, DBDate_Vencimento,
                  DBEdit_Moeda, b_Moeda, DBEdit7, DBEdit2, b_Fornecedor, DBEdit_Desconto, DBCombo_TipoDesconto,
                  DBDate_Desconto},
                 true);
        mostraTabNota(notaVisivel);
        empresaPorReplicacao();
    } else if (aprovacaoPagamento) {
        // 13
        if (origemAtual != QLatin1String("P")) {
            habilita({DBEdit_Local, b_Local, RG_Origem, DBEdit_Especie, b_Especie, DBDate_Emissao,
                      DBDate_VencimentoOriginal, DBDate_Vencimento, DBEdit_Moeda, b_Moeda, DBEdit7, DBEdit2,
                      b_Fornecedor, DBEdit_Desconto, DBCombo_TipoDesconto, DBDate_Desconto},
                     false);
            // The number stays editable on an approved title, and both notes can still be written.
            DBEdit_Numero->setEnabled(true);
            mostraTabNota(true);
            somenteLeitura({DBMemo_Observacao, DBMemo_ObservacaoPagFor}, false);
        } else {
            habilita({RG_Origem, DBEdit_Especie, b_Especie, DBEdit_Numero, DBDate_VencimentoOriginal,
                      DBDate_Vencimento, DBEdit_Moeda, b_Moeda, DBEdit7},
                     true);
            mostraTabNota(false);
        }
        empresaPorReplicacao();
    } else {
        mostraTabNota(notaVisivel);
    }
    // 14
    if (q.State() != DataSetState::Insert) {
        const QVariant distribuicao = RetornaValorCampo(QStringLiteral("ORVIK_RH.FUNCIONARIO"),
                                                        QStringLiteral("ALTERAR_DISTRIBUICAO"),
                                                        QStringLiteral("USERNAME"), {}, RetornaUsuarioBanco());
        // A user without a value here leaves altera_distribuicao as it was. It has to be set
        // before AtivaDesativaControle, which uses it for the cost buttons.
        if (!distribuicao.isNull()) {
            altera_distribuicao = distribuicao.toInt() != 0 ? 1 : 0;
            if (aprovacaoPagamento)
                habilitaBotoesCusto(altera_distribuicao == 1, altera_distribuicao == 1, altera_distribuicao == 1);
        }
    }
    // 15
    if (!q.FieldByName(QStringLiteral("DATA_INTEGRACAO")).IsNull() &&
        q.FieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).AsInteger() != 0)
        RG_Origem->setEnabled(true);
    // 16-17
    gerou_parcela = 0;
    // Runs after the approval steps and can overrule them, for example on currency, supplier or
    // dates.
    AtivaDesativaControle();
    // 18-19
    if (metodoC) {
        // Read from the stored title and not from the record in the editor.
        const QVariant recno = RetornaValorCampo(QStringLiteral("ORVIK_FIN.TITULO_PAGAR"),
                                                 QStringLiteral("NUMERO_RECNO_DATAFLEX"),
                                                 QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {}, chave);
        if (!recno.toString().isEmpty())
            habilita({DBEdit_Local, b_Local, DBEdit2, b_Fornecedor}, true);
        if (emEdicao() && recno.toString().isEmpty() && q.State() == DataSetState::Edit) {
            const QDate original = RetornaValorCampo(QStringLiteral("ORVIK_FIN.TITULO_PAGAR"),
                                                     QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                                                     QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {}, chave)
                                       .toDate();
            const QString aprovacao = RetornaValorCampo(QStringLiteral("ORVIK_FIN.TITULO_PAGAR"),
                                                        QStringLiteral("SITUACAO_APROVACAO"),
                                                        QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {}, chave)
                                          .toString();
            // The collection place stays open in three cases, and one is enough: the original due
            // date is more than one day ahead, the list's titulo flag is set, or the approval is
            // N. Seen on the 10th, a due date of the 12th opens it and one of the 11th does not.
            const bool local = (original.isValid() && QDate::currentDate().daysTo(original) > 1) ||
                               (m_lista && m_lista->titulo) || aprovacao == QLatin1String("N");
            habilita({DBEdit_Local, b_Local}, local);
        }
    }
    // 20: a return's title.
    if (m_lista && m_lista->utiliza_devolucao && emEdicao()) {
        // Company, supplier, value and issue date come from the list's return data and replace
        // whatever the record had.
        q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(m_lista->v_EmpresaDevolucao);
        q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(m_lista->v_ClienteDevolucao);
        q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))
            .SetValue(RetornaValorCampo(QStringLiteral("ORVIK_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                        QStringLiteral("CODIGO_FORNECEDOR"), {}, m_lista->v_ClienteDevolucao));
        q.FieldByName(QStringLiteral("VALOR")).SetAsFloat(m_lista->v_ValorDevolucao);
        q.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(RetornaDataHoraServidor());
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
        // A refund is one title: the wizard's disabled instalments stay so.
        b_parcela->setEnabled(false);
        if (DBEdit_Numero->isEnabled())
            DBEdit_Numero->setFocus();
    }
    // 21: a title with payments keeps its currency.
    if (DBEdit_Moeda->isEnabled()) {
        // Tested only while the currency is still enabled, so the absence of payments does not
        // reopen a currency closed by an earlier step.
        const bool pagamentos = !RetornaValorCampo(QStringLiteral("ORVIK_FIN.PAGAMENTO_TITULO"),
                                                   QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                                                   QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {}, chave)
                                    .isNull();
        habilita({DBEdit_Moeda, b_Moeda}, !pagamentos);
    }
    // 22
    if (q.State() == DataSetState::Insert) {
        // AtivaDesativaControle closes the company when data is replicated; a title being inserted
        // still needs one, so it is opened again here.
        habilita({DBEdit1, b_Empresa}, true);
        DBEdit1->setReadOnly(false);
    }
    // 23
    if (emEdicao())
        Cabecalho->AplicaLocalCobrancaUsuario();
    // 24: the distribution table and the account column belong to the unified chart.
    Panel_TabelaRateio->setVisible(plano_contas_unificado == 1);
    SetColumnCaption(TV_Custo, TV_Custo->Column(2), "TCF_Titulo_Pagar_Detalhe",
               plano_contas_unificado == 1 ? QT_TRANSLATE_NOOP("TCF_Titulo_Pagar_Detalhe", "Conta Contábil")
                                           : QT_TRANSLATE_NOOP("TCF_Titulo_Pagar_Detalhe", "Empenho"));
    // 25: conversion is never chosen; payroll titles are not typed here.
    const int indiceConversao = RG_Origem->Values().indexOf(QStringLiteral("O"));
    // Both items are found by their code instead of a fixed position. A code that is not in the
    // group gives -1.
    const int indiceFolha = RG_Origem->Values().indexOf(QStringLiteral("L"));
    RG_Origem->HabilitaItem(indiceConversao, false);
    if (origemAtual == QLatin1String("O"))
        RG_Origem->setEnabled(false);
    if (emEdicao())
        RG_Origem->HabilitaItem(indiceFolha, false);
    // 26: a payroll title only takes its payment notes.
    if (origemAtual == QLatin1String("L")) {
        for (QWidget *w : Panel_Cabecalho->findChildren<QWidget *>())
            if (DBControl::Of(w) || qobject_cast<SpeedButton *>(w))
                w->setEnabled(false);
        // PageControl2 and everything inside it are passed over: disabling a parent widget would
        // disable its children too, and the payment note must remain reachable.
        for (QWidget *w : TS_Documento->findChildren<QWidget *>())
            if (w != DBMemo_ObservacaoPagFor && w != PageControl2 && !PageControl2->isAncestorOf(w) &&
                (DBControl::Of(w) || qobject_cast<SpeedButton *>(w)))
                w->setEnabled(false);
        RG_Origem->setEnabled(false);
        DBMemo_Observacao->setEnabled(false);
        DBMemo_ObservacaoPagFor->setEnabled(true);
        SetControlReadOnly(DBMemo_ObservacaoPagFor, false);
    }
    // 27
    Valores->MostraFechamentoCambio();
    // 28
    RG_Origem->HabilitaItem(2, false);
    // An advance keeps its origin and supplier and cannot be split into installments.
    if (origemAtual == QLatin1String("A"))
        habilita({RG_Origem, DBEdit2, b_Fornecedor, b_parcela}, false);
    // 29
    desabilita_origem_avulso();
    // 30: a title opened from the list screen keeps its header.
    if (q.State() == DataSetState::Edit && m_lista && m_lista->isVisible())
        habilita({DBEdit1, b_Empresa, DBEdit_Especie, b_Especie, DBEdit_Numero, DBEdit2, b_Fornecedor,
                  DBDate_VencimentoOriginal, DBDate_Vencimento, DBEdit_Moeda, b_Moeda, DBEdit7, DBEdit_NumeroBanco,
                  RG_Origem, DBEdit_Desconto, DBCombo_TipoDesconto, DBDate_Desconto},
                 false);
    // 31: a closed note or a tax line's title is only looked at.
    const bool tributacao = !q.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).IsNull();
    // Closes everything first and then reopens the few controls each case needs; the order cannot
    // be turned round.
    if (v_nota_entrada_fechado == 1 || tributacao) {
        HabilitaControles(Panel_Cabecalho, false);
        HabilitaControles(PageControl1, false);
        // Modifying stays available for the cost lines so that they can be looked at, while adding
        // and deleting are closed.
        habilitaBotoesCusto(false, true, false);
        b_parcela->setEnabled(false);
        habilita({TS_Modalidade, cxGrid_Modalidade, b_modifica_modalidade}, true);
        habilita({b_exclui_modalidade}, false);
        // A closed note leaves the modality open for modifying but not for deleting. A title from
        // a tax line may also delete modalities, write both notes and work with occurrences.
        if (v_nota_entrada_fechado == 1) {
            habilita({DBEdit_Desconto, DBCombo_TipoDesconto}, false);
        } else {
            habilita({b_exclui_modalidade}, true);
            somenteLeitura({DBMemo_Observacao, DBMemo_ObservacaoPagFor}, false);
            habilita({DBMemo_Observacao, DBMemo_ObservacaoPagFor, TS_Ocorrencias, cxGrid_Ocorrencia, b_add_ocorrencia,
                      b_del_ocorrencia},
                     true);
        }
    }
    // 32
    habilita_origem_previsao();
    // 33
    AbreConversao();
    AbreTitulosAdiantamento();
    // 34: a contract title never offers a new one.
    if (origemAtual == QLatin1String("T")) {
        // Button, menu item and shortcut are all withdrawn, so no way to a new title is left from
        // this window; the toolbar is then laid out again without the button.
        B_Novo->setVisible(false);
        B_Novo->setEnabled(false);
        Novo1->setVisible(false);
        Novo1->setEnabled(false);
        Novo1->setShortcut(QKeySequence());
        ToolBar1->Arrange();
    }
    // 35
    if (origemAtual == QLatin1String("M"))
        habilita({DBEdit1, b_Empresa, DBEdit2, b_Fornecedor}, false);
    // 37
    if (m_lista)
        DBDate_Emissao->setEnabled(m_lista->Regras->habilitarDataEmissao(q));
    // Taken at the end, when the record and the group have settled, as the origin to go back to if
    // the user declines a change.
    oldOrigem = RG_Origem->ItemIndex();
}

// Touches visibility and nothing else, so it can run for any change of the group, including one
// made by moving to another record.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(QObject *)
{
    const QString o = RG_Origem->Value();
    const bool nota = o == QLatin1String("M") || o == QLatin1String("T") || o == QLatin1String("A");
    mostraTabNota(nota);
    // The contract field appears for origin T when CONTRATO_CAMBIO is 0.
    const bool contrato = o == QLatin1String("T") && MainTable && MainTable->Active() &&
                          MainTable->FieldByName(QStringLiteral("CONTRATO_CAMBIO")).AsInteger() == 0;
    for (QWidget *w : {static_cast<QWidget *>(Label_Contrato), static_cast<QWidget *>(DBEdit_Contrato),
                       static_cast<QWidget *>(b_Contrato)})
        w->setVisible(contrato);
    const bool documento = o == QLatin1String("C");
    for (QWidget *w : {static_cast<QWidget *>(Label_Documento), static_cast<QWidget *>(DBEdit_Documento),
                       static_cast<QWidget *>(b_Matricula)})
        w->setVisible(documento);
}

// Handles a choice made by the user: sets page and company access, then deals with note links that
// the new origin no longer allows.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(QObject *)
{
    const int indice = RG_Origem->ItemIndex();
    // The company follows the origin: a note, contract or advance title keeps the note's.
    const bool empresa = !(indice == 0 || indice == 1 || indice == 2);
    // Items 0 to 2 are note, contract and advance. The lower bound keeps an empty selection, -1,
    // from showing the page.
    mostraTabNota(indice <= 2 && indice >= 0);
    habilita({DBEdit1, b_Empresa}, empresa);
    // For a stored title being edited, replication alone decides about the company, replacing the
    // rule by origin set just above.
    if (emEdicao() && MainTable->State() == DataSetState::Edit) {
        const bool replicacao = configuracao("utiliza_replicacao_dados").toInt() == 1;
        habilita({DBEdit1, b_Empresa}, !replicacao);
        DBEdit1->setReadOnly(replicacao);
    }
    if (emEdicao())
        Cabecalho->AplicaLocalCobrancaUsuario();

    // Leaving the note origins unlinks the title's notes, after a question.
    if (indice > 2 && MainTable && MainTable->Active()) {
        const QVariant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
        // A title may be linked to a note in two places, its own column or a row of
        // VENCIMENTOS_NOTA; either one is enough to ask.
        Query notas;
        notas.SQL.SetText(QStringLiteral(
            "SELECT /*PRG #4043*/ 1 FROM ORVIK_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
            "   AND (T.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL OR EXISTS (SELECT 1 FROM ORVIK_MAT.VENCIMENTOS_NOTA V\n"
            "        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))"));
        notas.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        notas.Open();
        if (!notas.IsEmpty()) {
            if (MessageDlg(tr("As notas relacionadas ao título serão excluidas!") + u'\n' + tr("Confirma a exclusão?"),
                           MsgDlgType::mtWarning, mbYesNo) == mrYes) {
                // Both statements belong to one transaction, so the title cannot lose its column
                // link and keep the due-date rows, or the reverse.
                Transaction t(*MainTable->GetDatabase());
                for (const char *sql : {"UPDATE /*PRG #4043*/ ORVIK_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL "
                                        "WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE",
                                        "DELETE /*PRG #4043*/ FROM ORVIK_MAT.VENCIMENTOS_NOTA "
                                        "WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"}) {
                    Query q;
                    q.SetDatabase(MainTable->GetDatabase());
                    q.SQL.SetText(QLatin1String(sql));
                    q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
                    q.ExecSQL();
                }
                t.Commit();
            } else {
                const QStringList codigos = RG_Origem->Values();
                // On No, the code of the earlier origin goes back into the record. The index is
                // checked first because it can be -1 when nothing was selected on entry.
                if (oldOrigem >= 0 && oldOrigem < codigos.size() && emEdicao())
                    MainTable->FieldByName(QStringLiteral("ORIGEM")).SetAsString(codigos[oldOrigem]);
                RG_Origem->setFocus();
                // Leaves before oldOrigem is updated, so a second refusal still returns to the
                // same origin.
                return;
            }
        }
    }
    oldOrigem = indice;
}

// Refreshes a page when it is opened, since other pages may have changed the data it depends on.
void TF_Titulo_Pagar_Detalhe::PageControl1Change(QObject *)
{
    if (PageControl1->currentWidget() == TS_Modalidade)
        AbreModalidades();
    if (PageControl1->currentWidget() == TS_Distribuicao) {
        // The lines are rebuilt before the total is read, so that the total matches them.
        GeraCustoTituloPagar();
        AbreTotalCusto();
    }
    desabilita_origem_avulso();
    // A title with nothing left open shows no rate for today on the payment history page.
    if (PageControl1->currentWidget() == TS_HistoricoPagamento && emEdicao() &&
        MainTable->FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat() == 0)
        MainTable->FieldByName(QStringLiteral("COTACAO_HOJE")).SetAsFloat(0);
    if (PageControl1->currentWidget() == TS_Favorecido && MainTable && MainTable->Active()) {
        // J selects the company document and its mask; any other value, an empty one included,
        // selects the personal one.
        const bool juridica =
            MainTable->FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")).AsString() == QLatin1String("J");
        Label_DocumentoFavorecido->setText(juridica ? tr("CNPJ") : tr("CPF"));
        MainTable->FieldByName(QStringLiteral("CGC_FAVORECIDO")).EditMask =
            configuracao(juridica ? "MASCARA_CNPJ" : "MASCARA_CPF").toString();
    }
}

// Posts and applies the record without opening a transaction of its own. If applying fails after
// the post, the row is put back into edit state so the user can correct it, and the error goes on
// to the caller.
void TF_Titulo_Pagar_Detalhe::AplicaSemTransacao(Query &Tabela)
{
    try {
        if (Tabela.State() == DataSetState::Edit || Tabela.State() == DataSetState::Insert)
            Tabela.Post();
        Tabela.ApplyUpdates();
        Tabela.CommitUpdates();
    } catch (...) {
        if (Tabela.State() == DataSetState::Browse && Tabela.Active() && !Tabela.IsEmpty())
            Tabela.Edit();
        throw;
    }
}

QVariant TF_Titulo_Pagar_Detalhe::Configuracao(const char *chave) { return configuracao(chave); }

// Saves and leaves the record in edit state, which the sub-record handlers count on.
void TF_Titulo_Pagar_Detalhe::Gravar(Query &Tabela)
{
    AplicaSemTransacao(Tabela);
    Tabela.Edit();
}

// Checks number and species, saves, and then tells the list. Abort on a failed check leaves the
// method before anything is stored, and callers such as B_GravaClick do not continue either.
void TF_Titulo_Pagar_Detalhe::Grava()
{
    ExecutaOnExit();
    Query &q = *MainTable;
    if (q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().trimmed().isEmpty()) {
        MessageDlg(tr("Numero do Titulo Precisa Ser Preenchido !"), MsgDlgType::mtError, mbOK);
        Abort();
    }
    if (q.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString().trimmed().isEmpty()) {
        MessageDlg(tr("Espécie de Título não permitida para o usuário! Por favor, verifique!"), MsgDlgType::mtError,
                   mbOK);
        Abort();
    }
    // The save below expects a record in edit state, so one that is just being browsed is switched
    // first.
    if (q.State() == DataSetState::Browse)
        q.Edit();
    // A return's title is posted and applied directly, without the base class's save.
    if (m_lista && m_lista->utiliza_devolucao)
        Gravar(q);
    else
        TCF_Titulo_Pagar_Detalhe::Grava();
    // Reached only when the save raised nothing.
    gravou = true;
    if (m_lista)
        m_lista->TituloGravado();
}

// Finishes the current title before a new one starts: its cost lines are brought up to date, and
// Verifica_Rateio aborts here if they do not add up. Afterwards the controls that the former title
// may have closed are opened again.
void TF_Titulo_Pagar_Detalhe::B_NovoClick(QObject *Sender)
{
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (MainTable && MainTable->State() == DataSetState::Browse && MainTable->Active() && !MainTable->IsEmpty())
        MainTable->Edit();
    TCF_Titulo_Pagar_Detalhe::B_NovoClick(Sender);
    b_parcela->setEnabled(true);
    if (B_Novo->isEnabled() && RG_Origem->isEnabled())
        RG_Origem->setFocus();
    habilita({DBEdit1, b_Empresa, DBEdit_Desconto, DBCombo_TipoDesconto, DBDate_Desconto}, true);
    DBEdit1->setReadOnly(false);
    somenteLeitura({DBMemo_Observacao, DBMemo_ObservacaoPagFor}, false);
    habilita({DBMemo_Observacao, DBMemo_ObservacaoPagFor}, true);
}

// Runs after an occurrence was added or deleted. The list's record is read again, and the main
// header fields are closed whatever their state was before.
void TF_Titulo_Pagar_Detalhe::RecarregaTituloPagar()
{
    if (m_lista)
        m_lista->RecarregaTituloPagar();
    AbreCustos();
    habilita({RG_Origem, DBEdit1, b_Empresa, DBEdit_Especie, b_Especie, DBEdit_Numero, DBDate_VencimentoOriginal,
              DBDate_Vencimento, DBEdit_Moeda, b_Moeda, DBEdit7, DBEdit2, b_Fornecedor},
             false);
    const QString o = origem();
    mostraTabNota(o == QLatin1String("M") || o == QLatin1String("T") || o == QLatin1String("A"));
}

// An aborted save does not get as far as Close, so the window stays open with the user's data.
void TF_Titulo_Pagar_Detalhe::B_GravaClick(QObject *)
{
    Grava();
    Close();
}

// Goes through unsaved changes, cost distribution, reload after installments, payment term and
// clean-up, in that order. Setting Action to caNone keeps the window open, and Verifica_Rateio can
// stop the close by aborting.
void TF_Titulo_Pagar_Detalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    TF_Global_Form5::FormClose(Sender, Action);
    if (!MainTable || !MainTable->Active())
        return;
    Query &q = *MainTable;
    // Brings what is still in the controls into the record, so that the test for changes below
    // sees it.
    if (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert)
        q.UpdateRecord();
    // Either sign is enough: updates waiting to be applied, or a changed current row.
    const bool alterado = q.UpdatesPending() || RegistroFoiAlterado(&q);
    // In return mode the question has no Cancel, and No goes on closing with nothing posted.
    if (m_lista && m_lista->utiliza_devolucao) {
        // 1: the return's title is posted and applied on Yes.
        if (alterado && MessageDlg(TF_DetailGrid5::tr("Dados alterados. Deseja gravar o registro?"),
                                   MsgDlgType::mtConfirmation, mbYesNo) == mrYes) {
            if (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert)
                q.Post();
            q.ApplyUpdates();
            q.CommitUpdates();
            gravou = true;
            m_lista->TituloGravado();
        }
    } else if (!NO_Update && alterado) {
        // 2
        switch (MessageDlg(TF_DetailGrid5::tr("Dados alterados. Deseja gravar o registro?"),
                           MsgDlgType::mtConfirmation, mbYesNoCancel)) {
        case mrYes:
            Grava();
            break;
        case mrNo:
            // Drops the changes and records in nao_gravou that the user chose not to save.
            Cancela();
            nao_gravou = 1;
            break;
        // Cancel, or closing the question, returns to the editor.
        default:
            Action = caNone;
            return;
        }
    }
    // 3: the lines must add up to the title; then the shortest term from issue
    // to due date of the collection place, or of the title's commitments.
    if (AtivaOuDesativa == 1 && q.Active() && !q.IsEmpty())
        Verifica_Rateio();
    // After installments the list window searches again, before the term is
    // checked on whatever row the editor was left on.
    if (gerou_parcela == 1 && m_lista && m_lista->isVisible()) {
        // Cleared before the search so that the next close does not repeat it. The list gets its
        // original statement back first, because b_parcelaClick left it on a single title.
        gerou_parcela = 0;
        m_lista->Q_TituloPagar->Close();
        m_lista->Q_TituloPagar->SQL.SetText(m_lista->sql_titulo_pagar);
        m_lista->B_PesquisaClick(m_lista);
        return;
    }
    // The term only holds back a title that still has something to store; a
    // saved one closes.
    if (AtivaOuDesativa == 1 && q.Active() && !q.IsEmpty() && (q.UpdatesPending() || RegistroFoiAlterado(&q))) {
        // This minimum belongs to the company of the collection place, while the query for the
        // commitments uses the title's own company.
        const QVariant minimo = RetornaValorCampo(QStringLiteral("ORVIK_FIN.PARAMETROS"),
                                                  QStringLiteral("DIAS_MINIMO_VENCIMENTO"),
                                                  QStringLiteral("CODIGO_EMPRESA"), {},
                                                  q.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
        const QDate emissao = q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
        const QDate vencimento = q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
        // Days from issue to due date: the 1st to the 8th gives 7. It stays 0 when a date is
        // invalid or the place has no minimum.
        const qint64 dias = minimo.isNull() || !emissao.isValid() || !vencimento.isValid()
                                ? 0
                                : emissao.daysTo(vencimento);
        int diasMinimo = minimo.toInt();
        const QVariant empenho = SelectValue(
            QStringLiteral("SELECT /*PRG #4043*/ MIN(PE.DIAS_MINIMO_VENCIMENTO)\n"
                           "  FROM ORVIK_FIN.PARAMETROS_EMPENHO PE\n"
                           "  JOIN ORVIK_FIN.PARAMETROS P ON P.ID_PARAMETRO = PE.ID_PARAMETRO\n"
                           " WHERE P.CODIGO_EMPRESA = :EMPRESA\n"
                           "   AND PE.CODIGO_EMPENHO IN (SELECT C.CODIGO_EMPENHO FROM ORVIK_FIN.CUSTO_TITULO_PAGAR C\n"
                           "                              WHERE C.SEQUENCIAL_TITULO_PAGAR = :TITULO)"),
            {{QStringLiteral("EMPRESA"), q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
             {QStringLiteral("TITULO"), q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
        // -1 stands for no minimum among the commitments, because 0 is a real value: it replaces
        // the place's minimum and switches the check off. With 10 for the place, commitments at 5
        // give 5, at 0 give no check, and none at all leave 10.
        const int diasEmpenho = empenho.isNull() ? -1 : empenho.toInt();
        if (diasEmpenho >= 0)
            diasMinimo = diasEmpenho;
        // A term equal to the minimum passes. Titles that DestinoConversao reports are exempt.
        if (diasMinimo > 0 && dias < diasMinimo && !DestinoConversao() && !RegistroFoiAlterado(&q)) {
            MessageDlg(tr("O prazo de vencimento deve ser maior que ") + QString::number(diasMinimo) + tr(" dias!"),
                       MsgDlgType::mtInformation, mbOK);
            PageControl1->setCurrentWidget(TS_Documento);
            if (DBDate_VencimentoOriginal->isEnabled())
                DBDate_VencimentoOriginal->setFocus();
            Action = caNone;
            return;
        }
    }
    // 4
    for (QWidget *w : {static_cast<QWidget *>(DBEdit1), static_cast<QWidget *>(DBEdit_Local),
                       static_cast<QWidget *>(DBEdit_Especie), static_cast<QWidget *>(DBEdit_Numero),
                       static_cast<QWidget *>(DBEdit2), static_cast<QWidget *>(DBEdit7),
                       static_cast<QWidget *>(DBEdit_Moeda), static_cast<QWidget *>(DBDate_Vencimento),
                       static_cast<QWidget *>(DBDate_VencimentoOriginal), static_cast<QWidget *>(DBMemo_Observacao),
                       static_cast<QWidget *>(DBMemo_ObservacaoPagFor)})
        w->setEnabled(true);
    RestauraLegendasResumo();
    // Leaves the shared query in browse state, so the list does not inherit an edit that nobody
    // finishes.
    if (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert)
        q.Cancel();
}

// Reopens the cost lines for the current title and then their total. With no open title the lines
// stay closed and empty.
void TF_Titulo_Pagar_Detalhe::AbreCustos()
{
    Query &c = *Q_Custo_Titulo_Pagar;
    c.Close();
    if (!MainTable || !MainTable->Active())
        return;
    c.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    c.Open();
    // Set after opening, when the query's fields are there to be formatted.
    c.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("##,###,##0.00");
    AbreTotalCusto();
}

// Reads the distributed and the remaining amount from the database, so changes to lines appear
// after they are stored.
void TF_Titulo_Pagar_Detalhe::AbreTotalCusto()
{
    Query &t = *Q_Total_Custo;
    t.Close();
    if (!MainTable || !MainTable->Active())
        return;
    t.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    t.Open();
    QString mascara = MainTable->FieldByName(QStringLiteral("MASCARA")).AsString();
    if (mascara.isEmpty())
        mascara = QStringLiteral("##,###,##0.00");
    t.FieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).DisplayFormat = mascara;
    t.FieldByName(QStringLiteral("A_DISTRIBUIR")).DisplayFormat = mascara;
    // Without a total row nothing has been distributed yet, so the whole value of the title is
    // shown as remaining.
    Label_ValorADistribuir->setText(
        t.IsEmpty() ? FormatFloat(mascara, MainTable->FieldByName(QStringLiteral("VALOR")).AsFloat())
                    : t.FieldByName(QStringLiteral("A_DISTRIBUIR")).DisplayText());
}

// Refuses a title whose cost lines do not add up to its value. It applies in the open mode, to a
// value other than zero and to a species that requires the distribution; in all other cases it
// returns quietly.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    if (AtivaOuDesativa != 1 || !MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    Query &q = *MainTable;
    const double valor = q.FieldByName(QStringLiteral("VALOR")).AsFloat();
    if (valor == 0)
        return;
    const QVariant obrigatorio =
        RetornaValorCampo(QStringLiteral("ORVIK_FIN.ESPECIE_TITULO"), QStringLiteral("OBRIGATORIO_RATEIO_CUSTO_PAGAR"),
                          QStringLiteral("CODIGO_ESPECIE"), {}, q.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value());
    if (obrigatorio.toInt() != 1)
        return;
    // Sums the stored lines, so a line still being edited in the grid is not counted.
    const double soma =
        SelectValue(QStringLiteral("SELECT /*PRG #4043*/ COALESCE(SUM(VALOR), 0) FROM ORVIK_FIN.CUSTO_TITULO_PAGAR "
                                   "WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO"),
                    {{QStringLiteral("TITULO"), q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}})
            .toDouble();
    const QString formato = QStringLiteral("##,###,###,##0.00");
    const QString textoSoma = FormatFloat(formato, soma);
    const QString textoValor = FormatFloat(formato, valor);
    // Compares the two amounts as printed with two decimals: 100.004 and 100.00 count as equal,
    // while 100.01 and 100.00 do not. This avoids refusals over floating-point remainders.
    if (textoSoma == textoValor)
        return;
    // Forgets the last installment created, so that b_parcelaClick does not move to it after this
    // refusal.
    if (F_GerarParcelasContasPagar)
        F_GerarParcelasContasPagar->v_new_sequencial = 0;
    if (q.State() == DataSetState::Browse)
        q.Edit();
    MessageDlg(tr("O total do rateio custo ( %1 ) não confere com o \nvalor do título ( %2 ) !").arg(textoSoma, textoValor),
               MsgDlgType::mtError, mbOK);
    // Abort also ends the caller, so neither closing the window nor starting a new title goes on.
    Abort();
}

// Rebuilds the cost lines of a title that came from an entry note. It does so when there are no
// lines yet or the value differs from the stored one, and does nothing for titles without a note.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    // 1: leaving the value edit runs its exit first.
    if (DBEdit7->hasFocus() && DBEdit_JurosMulta->isEnabled())
        DBEdit_JurosMulta->setFocus();
    Query &q = *MainTable;
    const QVariant nota = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    if (nota.isNull())
        return;
    const QVariant chave = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    const QVariant guardado = SelectValue(QStringLiteral("SELECT /*PRG #4043*/ VALOR FROM ORVIK_FIN.TITULO_PAGAR "
                                                         "WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO"),
                                          {{QStringLiteral("TITULO"), chave}});
    const bool semLinhas = !Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty();
    // Both values are compared as text with two decimals, so a difference smaller than a cent does
    // not start a rebuild. A title not stored yet counts as changed.
    const bool valorMudou = guardado.isNull() || FormatFloat(QStringLiteral("0.00"), guardado.toDouble()) !=
                                                     FormatFloat(QStringLiteral("0.00"),
                                                                 q.FieldByName(QStringLiteral("VALOR")).AsFloat());
    if (!semLinhas && !valorMudou)
        return;
    const QDate desde = configuracao("Data_Sistema_Custo_NE").toDate();
    const QDate emissao = q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
    // Titles issued before the configured start date are left alone; one issued on that very day
    // is rebuilt. An invalid date on either side also ends here.
    if (!desde.isValid() || !emissao.isValid() || desde > emissao)
        return;
    // The title and its rebuilt lines go together: a save that a check
    // refuses leaves the stored title and its lines as they were.
    Database &db = *q.GetDatabase();
    // Kept before the save, which changes the state of the record.
    const bool editando = emEdicao();
    const QDate vencimento = q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
    // Reads the title's key when it runs and not from chave, since it is called as part of the
    // save. Opening the SELECT is what executes the database function.
    auto gera = [&] {
        Query g;
        g.SetDatabase(&db);
        g.SQL.SetText(QStringLiteral("SELECT /*PRG #4043*/ PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:NOTA, "
                                     ":TITULO, CAST(:VENCIMENTO AS TIMESTAMP)) FROM DUAL"));
        g.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
        g.ParamByName(QStringLiteral("TITULO")).SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        g.ParamByName(QStringLiteral("VENCIMENTO")).SetAsDate(vencimento);
        g.Open();
    };
    if (editando) {
        try {
            SaveUpdates(db, {&q}, gera);
        } catch (...) {
            // After a refused save the record returns to edit state, so the user can correct it;
            // the error still goes on.
            if (q.State() == DataSetState::Browse && q.Active() && !q.IsEmpty())
                q.Edit();
            throw;
        }
        q.Edit();
    } else {
        // Nothing of the title has to be saved here, so the rebuild gets a transaction of its own.
        Transaction t(db);
        gera();
        t.Commit();
    }
    AbreCustos();
}

// Saves the title, lets the user create installments and then reopens the list's query on the
// result. The editor shows another record afterwards if installments were created.
void TF_Titulo_Pagar_Detalhe::b_parcelaClick(QObject *)
{
    if (!b_parcela->isEnabled() || !MainTable || !MainTable->Active())
        return;
    Query &q = *MainTable;
    if (DBEdit7->text().trimmed().isEmpty()) {
        MessageDlg(tr("Valor deve ser digitado !"), MsgDlgType::mtError, mbOK);
        if (DBEdit_Moeda->isEnabled())
            DBEdit_Moeda->setFocus();
        return;
    }
    GeraCustoTituloPagar();
    // An unsettled title under edit is saved first, so that the installments start from stored
    // data. A settled one is not saved.
    if (AtivaOuDesativa == 1 && q.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && emEdicao())
        Grava();

    TF_GerarParcelasContasPagar &d = *F_GerarParcelasContasPagar;
    d.Edit_Parcelas->SetText(QStringLiteral("1"));
    d.Label_ValorParcela->setText(FormatFloat(QStringLiteral("##,###,##0.00"), q.FieldByName(QStringLiteral("VALOR")).AsFloat()));
    d.Date_Base->SetDate(q.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate());
    d.RG_Prazo->SetItemIndex(2);
    orvik::ShowModal(&d);

    // The list and the editor move to the last installment created.
    const qint64 chave = d.v_new_sequencial != 0
                             ? d.v_new_sequencial
                             : q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
    numero = d.v_numero_titulo;
    // The query is about to be closed and pointed at another title, so an edit still open is
    // dropped.
    if (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert)
        q.Cancel();
    if (m_lista) {
        q.Close();
        // Goes back to the list's base statement before AbreTitulos looks for the chosen title.
        if (!m_lista->sql_titulo_pagar.isEmpty())
            q.SQL.SetText(m_lista->sql_titulo_pagar);
        m_lista->AbreTitulos(chave, 0, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    }
    if (q.Active() && !q.IsEmpty())
        q.Edit();
    AbreCustos();
    PageControl1->setCurrentWidget(TS_Documento);
    if (DBDate_VencimentoOriginal->isEnabled())
        DBDate_VencimentoOriginal->setFocus();
    // Tells FormClose to run the list's search again.
    gerou_parcela = 1;
}

// In this mode sub-records are handled by showing the dialogs directly and applying the rows here,
// and not by the dialogs' own NovoRegistro, AlteraRegistro and ExcluiRegistro.
bool TF_Titulo_Pagar_Detalhe::ModoDevolucao() const { return m_lista && m_lista->utiliza_devolucao; }

// Keeps each menu item in the same state as its button.
void TF_Titulo_Pagar_Detalhe::habilitaBotoesCusto(bool adiciona, bool modifica, bool exclui)
{
    b_adiciona->setEnabled(adiciona);
    b_modifica->setEnabled(modifica);
    b_exclui->setEnabled(exclui);
    Adiciona1->setEnabled(adiciona);
    Modifica1->setEnabled(modifica);
    Exclui1->setEnabled(exclui);
}

// Tells whether the value in the editor differs from the stored one at two decimals. A title being
// inserted, or one without a stored value, counts as changed.
bool TF_Titulo_Pagar_Detalhe::valorAlterado() const
{
    Query &q = *MainTable;
    if (q.State() == DataSetState::Insert)
        return true;
    const QVariant guardado = SelectValue(QStringLiteral("SELECT /*PRG #4043*/ VALOR FROM ORVIK_FIN.TITULO_PAGAR "
                                                         "WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO"),
                                          {{QStringLiteral("TITULO"), q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    return guardado.isNull() || FormatFloat(QStringLiteral("0.00"), guardado.toDouble()) !=
                                    FormatFloat(QStringLiteral("0.00"), q.FieldByName(QStringLiteral("VALOR")).AsFloat());
}

// Stores the title in the middle of an edit and returns it to edit state. Sub-record handlers use
// it so that a stored title exists before a row is attached to it. Outside return mode it goes
// through Grava, whose checks can abort the caller.
void TF_Titulo_Pagar_Detalhe::gravaIntermediario()
{
    Query &q = *MainTable;
    if (ModoDevolucao()) {
        Gravar(q);
        return;
    }
    if (q.State() == DataSetState::Browse)
        q.Edit();
    Grava();
    if (q.State() == DataSetState::Browse && q.Active() && !q.IsEmpty())
        q.Edit();
}

// Returns true or aborts; it does not return false, so callers need not test the result. acao
// picks the word for the message, 0 add, 1 change, 2 delete, and is clamped to that range.
bool TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int acao)
{
    static const char *const acoes[] = {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "adicionar"),
                                        QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "alterar"),
                                        QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "excluir")};
    const QString palavra = tr(acoes[std::clamp(acao, 0, 2)]);
    const QVariantMap funcionario =
        SelectRow(QStringLiteral("SELECT /*PRG #4043*/ PERMITE_EXCLUIR_DISTRIB_FIN, ALTERAR_DISTRIBUICAO\n"
                                 "  FROM ORVIK_RH.FUNCIONARIO WHERE UPPER(TRIM(USERNAME)) = :USUARIO"),
                  {{QStringLiteral("USUARIO"), RetornaUsuarioBanco().trimmed().toUpper()}});
    // 1
    const QVariant permite = funcionario.value(QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN"));
    // Only an explicit 0 refuses. A user without an employee row, or with no value in the column,
    // passes this first test.
    if (!funcionario.isEmpty() && !permite.isNull() && permite.toInt() == 0) {
        MessageDlg(tr("Usuário não possui permissão para %1 a Distribuição Financeira !").arg(palavra),
                   MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    // 2
    Query &q = *MainTable;
    const QString situacao = q.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    // Without the approval process, or for a title that is neither A nor V, the first test is all
    // there is.
    if (configuracao("APROVACAO_PAGAMENTO").toInt() != 1 ||
        (situacao != QLatin1String("A") && situacao != QLatin1String("V")))
        return true;
    // 3: an approved or vistado title.
    if (origem() != QLatin1String("P") && funcionario.value(QStringLiteral("ALTERAR_DISTRIBUICAO")).toInt() == 0) {
        // Here a missing employee row or value reads as 0 and refuses, unlike in the first test.
        // Forecasts are exempt.
        MessageDlg(tr("Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou "
                      "Vistados !")
                       .arg(palavra),
                   MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    return true;
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(QObject *)
{
    VerificaPermissaoDistribuicao(0);
    Query &q = *MainTable;
    // A title that is just being browsed and has its stored value is only put into edit state; the
    // user has to click again to add a line.
    if (!emEdicao() && !valorAlterado()) {
        if (q.Active() && !q.IsEmpty())
            q.Edit();
        desabilita_origem_avulso();
        return;
    }
    // The title is stored first so that the new line can refer to it.
    Gravar(q);
    Query &c = *Q_Custo_Titulo_Pagar;
    if (!c.Active())
        AbreCustos();
    if (ModoDevolucao()) {
        F_Titulo_Pagar_Detalhe_Custo->MainTable = &c;
        c.Append();
        orvik::ShowModal(F_Titulo_Pagar_Detalhe_Custo);
        // A row still open after the dialog was not confirmed and is dropped.
        if (c.State() == DataSetState::Insert || c.State() == DataSetState::Edit)
            c.Cancel();
    } else {
        if (q.State() == DataSetState::Browse)
            q.Edit();
        F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(c);
    }
    if (q.State() == DataSetState::Browse && q.Active() && !q.IsEmpty())
        q.Edit();
    desabilita_origem_avulso();
    AbreTotalCusto();
}

// Also reached by a double click in the grid, where the button may be disabled. The permission
// check comes first, so its message can appear even then.
void TF_Titulo_Pagar_Detalhe::b_modificaClick(QObject *)
{
    VerificaPermissaoDistribuicao(1);
    if (!b_modifica->isEnabled())
        return;
    Query &q = *MainTable;
    Query &c = *Q_Custo_Titulo_Pagar;
    if (!c.Active() || c.IsEmpty())
        return;
    // A new title, or one whose value was changed, is stored before its line is opened.
    if (q.State() == DataSetState::Insert || valorAlterado()) {
        Gravar(q);
        c.Edit();
    }
    if (ModoDevolucao()) {
        F_Titulo_Pagar_Detalhe_Custo->MainTable = &c;
        if (c.State() == DataSetState::Browse)
            c.Edit();
        orvik::ShowModal(F_Titulo_Pagar_Detalhe_Custo);
        if (c.State() == DataSetState::Insert || c.State() == DataSetState::Edit)
            c.Cancel();
    } else {
        F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(c);
    }
    AbreTotalCusto();
}

// Deletes the current line and then warns if part of the value is left without a cost line.
void TF_Titulo_Pagar_Detalhe::b_excluiClick(QObject *)
{
    VerificaPermissaoDistribuicao(2);
    Query &c = *Q_Custo_Titulo_Pagar;
    if (!c.Active() || c.IsEmpty())
        return;
    if (ModoDevolucao()) {
        c.Delete();
        c.ApplyUpdates();
        c.CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(c);
    }
    AbreTotalCusto();
    Query &t = *Q_Total_Custo;
    const bool semLinhas = t.IsEmpty();
    // With no total row the whole value is missing. Of 1,000 with 400 distributed, 600 is
    // reported; an exact or exceeded distribution gives no warning.
    const double falta = semLinhas ? MainTable->FieldByName(QStringLiteral("VALOR")).AsFloat()
                                   : t.FieldByName(QStringLiteral("A_DISTRIBUIR")).AsFloat();
    if (semLinhas || falta > 0)
        MessageDlg(tr("Atenção! Faltam ") + FloatToStr(falta) + tr(" a serem distribuídos na apuração dos custos!!!"),
                   MsgDlgType::mtWarning, mbOK);
}

void TF_Titulo_Pagar_Detalhe::b_TabelaRateioClick(QObject *)
{
    const QVariant v = F_PesquisaGlobal5->Open(
        QString::fromUtf8("SELECT /*PRG #4043*/ ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" "
                          "FROM ORVIK_GER.TABELA_RATEIO"),
        1, 2, 1, pgWordSearch, QString());
    if (v.isNull())
        return;
    Edit_TabelaRateio->SetText(v.toString());
    // Setting the text from code does not leave the edit, so its exit is called here to show the
    // description.
    Edit_TabelaRateioExit(Edit_TabelaRateio);
}

void TF_Titulo_Pagar_Detalhe::Edit_TabelaRateioExit(QObject *)
{
    const QString texto = Edit_TabelaRateio->Text().trimmed();
    bool numero = false;
    // A text that is not a number clears the description without asking the database.
    const qlonglong id = texto.toLongLong(&numero);
    Label_TabelaRateio->setText(
        numero ? SelectValue(QStringLiteral("SELECT /*PRG #4043*/ DESCRICAO FROM ORVIK_GER.TABELA_RATEIO "
                                            "WHERE ID_TABELA_RATEIO = :ID"),
                             {{QStringLiteral("ID"), id}})
                     .toString()
               : QString());
}

// Adds cost lines from a distribution table. The title is saved before the table code is looked
// at, so it is stored even if the code turns out empty or the user answers No.
void TF_Titulo_Pagar_Detalhe::b_AplicaTabelaClick(QObject *)
{
    Query &q = *MainTable;
    if (q.State() == DataSetState::Insert || valorAlterado() ||
        (q.State() == DataSetState::Edit && q.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()))
        gravaIntermediario();
    const QString texto = Edit_TabelaRateio->Text().trimmed();
    if (texto.isEmpty())
        return;
    bool numero = false;
    const qlonglong id = texto.toLongLong(&numero);
    if (!numero)
        return;
    // Refreshes the description first, because the question below quotes it.
    Edit_TabelaRateioExit(Edit_TabelaRateio);
    if (MessageDlg(tr("Deseja incluir a Distribuição Financeira com base na Tabela %1?").arg(Label_TabelaRateio->text()),
                   MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    Database &db = *q.GetDatabase();
    Transaction t(db);
    Query inclui;
    inclui.SetDatabase(&db);
    inclui.SQL.SetText(QStringLiteral("SELECT /*PRG #4043*/ PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(:TABELA, "
                                      ":TITULO) FROM DUAL"));
    inclui.ParamByName(QStringLiteral("TABELA")).SetValue(id);
    inclui.ParamByName(QStringLiteral("TITULO")).SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    // The function that inserts the lines runs when the SELECT is opened; the commit after it
    // makes them permanent. An error in between leaves before the commit.
    inclui.Open();
    t.Commit();
    AbreCustos();
}

// Reopens occurrences and cancellations for the current title. With the title closed both queries
// are left closed, so the format is set only on an open one.
void TF_Titulo_Pagar_Detalhe::AbreOcorrencias()
{
    for (Query *o : {Q_HistoricoOcorrencia, Q_HistoricoCancelamento}) {
        o->Close();
        if (!MainTable || !MainTable->Active())
            continue;
        o->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        o->Open();
    }
    if (Q_HistoricoCancelamento->Active())
        Q_HistoricoCancelamento->FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("##,###,##0.00");
}

// Saves the title if needed, takes the new occurrence and then reads everything again, since the
// title itself may have changed with it.
void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(QObject *)
{
    Query &q = *MainTable;
    // 1
    if ((q.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && q.State() == DataSetState::Edit) ||
        q.State() == DataSetState::Insert)
        gravaIntermediario();
    // 2
    Query &o = *Q_HistoricoOcorrencia;
    if (!o.Active())
        AbreOcorrencias();
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(o);
    // 3
    RecarregaTituloPagar();
    // RecarregaTituloPagar can leave the title in browse state, so editing is resumed here.
    if (q.State() == DataSetState::Browse && q.Active() && !q.IsEmpty())
        q.Edit();
    AbreOcorrencias();
}

// Deletes an occurrence after three refusals are ruled out: the user's general permission, the
// permission for this occurrence, and an origin in logistics. The title may already have been
// saved when the last one is tested.
void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(QObject *)
{
    Query &o = *Q_HistoricoOcorrencia;
    if (!o.Active() || o.IsEmpty())
        return;
    Query &q = *MainTable;
    // 1
    const QString usuario = RetornaUsuarioBanco().trimmed();
    const QVariant excluir = SelectValue(QStringLiteral("SELECT /*PRG #4043*/ PERMITE_EXCLUIR_OCORRENCIA FROM "
                                                        "ORVIK_RH.FUNCIONARIO WHERE UPPER(TRIM(USERNAME)) = :USUARIO"),
                                         {{QStringLiteral("USUARIO"), usuario.toUpper()}});
    // A user without an employee row or value reads as 0 and is refused.
    if (excluir.toInt() == 0) {
        MessageDlg(tr("Usuário não possui permissão para excluir a Ocorrência !"), MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    const QVariant permissao =
        SelectValue(QStringLiteral("SELECT /*PRG #4043*/ PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(:ID) FROM DUAL"),
                    {{QStringLiteral("ID"), o.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value()}});
    if (permissao.toInt() == 0) {
        MessageDlg(tr("Operação não permitida! Usuário: \"%1\", não tem permissão na Ocorrência à pagar.  Por favor, "
                      "verifique!")
                       .arg(usuario),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    // 2
    if (q.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && q.State() == DataSetState::Edit)
        gravaIntermediario();
    // 3
    const qint64 logistica = o.FieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA")).AsInteger();
    // An occurrence that carries a logistics key has to be deleted from the logistics window.
    if (logistica > 0) {
        MessageDlg(tr("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, efetue "
                      "a exclusão pela tela de Ocorrência de Logística.")
                       .arg(logistica),
                   MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    // 4
    if (ModoDevolucao()) {
        o.Delete();
        o.ApplyUpdates();
        o.CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(o);
    }
    // 5
    RecarregaTituloPagar();
    if (q.State() == DataSetState::Browse && q.Active() && !q.IsEmpty())
        q.Edit();
    AbreOcorrencias();
}

// Opens the full text of an observation in a window of its own. Clicks on any column other than
// the one at index 4, and empty texts, do nothing.
void TF_Titulo_Pagar_Detalhe::TV_OcorrenciaCellClick(QObject *)
{
    Query &o = *Q_HistoricoOcorrencia;
    if (!o.Active() || o.IsEmpty() || TV_Ocorrencia->FocusedColumn() != TV_Ocorrencia->Column(4))
        return;
    const QString texto = o.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString();
    if (texto.isEmpty())
        return;
    auto *janela = CreateForm<TF_Titulo_Pagar_Ocorrencia>(this);
    janela->Memo1->SetText(texto);
    orvik::ShowModal(janela);
    if (o.State() == DataSetState::Browse)
        o.Edit();
    // The window is created for each click, so it is released here once it has been closed.
    janela->Free();
}

// Reopens the attachments and enables modify and delete only when there is a row to act on. A
// closed title leaves the query closed and both buttons disabled.
void TF_Titulo_Pagar_Detalhe::AbreAnexos()
{
    Query &a = *Q_TituloPagarAnexos;
    a.Close();
    if (MainTable && MainTable->Active()) {
        a.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        a.Open();
    }
    const bool linhas = a.Active() && !a.IsEmpty();
    B_ModificaAnexos->setEnabled(linhas);
    B_ExcluiAnexos->setEnabled(linhas);
}

// An attachment can be added while the title is under edit; otherwise the click just puts the
// title into edit state and refreshes the grid.
void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(QObject *)
{
    if (!B_AdicionaAnexos->isEnabled())
        return;
    Query &q = *MainTable;
    Query &a = *Q_TituloPagarAnexos;
    if (emEdicao()) {
        if (!a.Active())
            AbreAnexos();
        if (ModoDevolucao()) {
            // A title still being inserted is stored first, so that the attachment can refer to
            // it.
            if (q.State() == DataSetState::Insert)
                Gravar(q);
            F_Titulo_Pagar_Detalhe_Anexos->MainTable = &a;
            a.Append();
            orvik::ShowModal(F_Titulo_Pagar_Detalhe_Anexos);
            if (a.State() == DataSetState::Insert || a.State() == DataSetState::Edit)
                a.Cancel();
        } else {
            if (q.State() == DataSetState::Insert) {
                Grava();
                if (q.State() == DataSetState::Browse)
                    q.Edit();
            }
            F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(a);
        }
    }
    // With a closed note the title is not put into edit state, since it may only be looked at.
    if (v_nota_entrada_fechado != 1 && q.State() == DataSetState::Browse && q.Active() && !q.IsEmpty())
        q.Edit();
    AbreAnexos();
}

// Tests the button by itself because a double click in the grid also comes here.
void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(QObject *)
{
    if (!B_ModificaAnexos->isEnabled())
        return;
    Query &q = *MainTable;
    Query &a = *Q_TituloPagarAnexos;
    if (!a.Active() || a.IsEmpty())
        return;
    if (q.State() == DataSetState::Insert)
        gravaIntermediario();
    if (ModoDevolucao()) {
        F_Titulo_Pagar_Detalhe_Anexos->MainTable = &a;
        a.Edit();
        orvik::ShowModal(F_Titulo_Pagar_Detalhe_Anexos);
        if (a.State() == DataSetState::Insert || a.State() == DataSetState::Edit)
            a.Cancel();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(a);
    }
    AbreAnexos();
}

// In return mode the deletion is applied at once; otherwise the attachment dialog carries it out.
// AbreAnexos then also updates the buttons, which close when the last row is gone.
void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(QObject *)
{
    if (!B_ExcluiAnexos->isEnabled())
        return;
    Query &a = *Q_TituloPagarAnexos;
    if (!a.Active() || a.IsEmpty())
        return;
    if (ModoDevolucao()) {
        a.Delete();
        a.ApplyUpdates();
        a.CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(a, true, 0);
    }
    AbreAnexos();
}
