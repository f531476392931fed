/*
 * Drives the editor of one entry note: the header is the list's own dataset, while items,
 * settlements, tax lines and payables sit in separate queries tied to it by
 * SEQUENCIAL_NOTA_ENTRADA. Before a part changes, gravaIntermediaria stores the header and reopens
 * it for editing, so the part has a stored note to refer to. Items and settlements then feed
 * CalculaValores, and GerarTributacao builds the tax lines from the stored note. FormShow has to
 * run first, since it loads the parameters, country and lock flags that the handlers read. Derived
 * header values go mainly through poe, which does nothing outside edit or insert.
 */
#include "notes_in/U_NotaEntradaDetalhe.h"

#include "framework/db/Currency.h"
#include "framework/db/Database.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Caption.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "notes_in/ItemNota.h"
#include "notes_in/NumeracaoNota.h"
#include "notes_in/RegrasNotaEntrada.h"
#include "notes_in/TributacaoNota.h"
#include "notes_in/U_NotaEntrada.h"
#include "notes_in/U_NotaEntradaAcerto.h"
#include "notes_in/U_NotaEntradaDetalheItem.h"
#include "notes_in/U_NotaEntradaDetalheItemEspecie.h"
#include "notes_in/U_NotaEntradaDetalheOutraTributacao.h"
#include "notes_in/U_NotaEntradaDetalheCompraReferente.h"
#include "notes_in/U_NotaEntradaDetalheTituloAdiantamento.h"
#include "notes_in/PromissoriaNota.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "notes_in/U_NotaEntradaDetalheTributacao.h"
#include "framework/routines/Rotinas.h"
#include "payables/ListaTitulosOculta.h"
#include "payables/TituloPagarRegras.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QGroupBox>
#include <QMenu>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::notas_entrada;

// Set by the constructor and again by FormShow, so it names the editor shown last; the destructor
// clears it if it still points to that instance.
TF_NotaEntradaDetalhe *F_NotaEntradaDetalhe = nullptr;

namespace {

// Translation context of the captions changed at run time. It has to match the context given to
// QT_TRANSLATE_NOOP, or the translated text is not found.
constexpr const char *kContexto = "TCF_NotaEntradaDetalhe";

// Blanks count as empty, but a 0 does not: its text is "0". DBEdit12Exit therefore still checks a
// typed 0.
bool vazio(const Field &f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// One value of a statement with bound parameters (Null when there is no row).
QVariant valor(const QString &sql, const QList<QPair<QString, QVariant>> &params)
{
    Query q;
    q.SQL.SetText(sql);
    for (const auto &p : params)
        q.ParamByName(p.first).SetValue(p.second);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

} // namespace

TF_NotaEntradaDetalhe::TF_NotaEntradaDetalhe(TF_NotaEntrada *lista)
    : TCF_NotaEntradaDetalhe(lista, lista->DS_MainTable), Lista(lista)
{
    F_NotaEntradaDetalhe = this;
    // Editor and list share one dataset, so an edit left open here would still be open in the
    // list; FormClose cancels it for that reason.
    MainTable = lista->MainTable;
    // Built once with the editor and reused by the three tax line buttons, unlike the item and
    // settlement dialogs, which are created for one use and freed.
    F_NotaEntradaDetalheTributacao = CreateForm<TF_NotaEntradaDetalheTributacao>(this);

    DBEdit1->OnExit = [this](QObject *s) { DBEdit1Exit(s); };
    DBEdit3->OnExit = [this](QObject *s) { DBEdit3Exit(s); };
    DBEdit4->OnExit = [this](QObject *s) { DBEdit4Exit(s); };
    DBEdit5->OnExit = [this](QObject *s) { DBEdit5Exit(s); };
    DBEdit11->OnExit = [this](QObject *s) { DBEdit11Exit(s); };
    DBEdit12->OnExit = [this](QObject *s) { DBEdit12Exit(s); };
    DBEdit25->OnExit = [this](QObject *s) { DBEdit25Exit(s); };
    DBEdit_Transportadora->OnExit = [this](QObject *s) { DBEdit_TransportadoraExit(s); };
    DBEdit_Propriedade->OnExit = [this](QObject *s) { DBEdit_PropriedadeExit(s); };
    DBEdit_OrdemCompra->OnExit = [this](QObject *s) { DBEdit_OrdemCompraExit(s); };
    DBEdit_Indice->OnExit = [this](QObject *s) { DBEdit_IndiceExit(s); };
    DBEdit_CondicaoPagamento->OnExit = [this](QObject *s) { DBEdit_CondicaoPagamentoExit(s); };
    // The four amounts that make up the header total share one exit, which recalculates
    // VALOR_TOTAL.
    for (TDBEdit *e : {DBEdit_TotalProdutos, DBEdit_Descontos, DBEdit_Frete, DBEdit_Despesas})
        e->OnExit = [this](QObject *s) { ValorExit(s); };
    DBCheckBox5->OnClick = [this](QObject *s) { DBCheckBox5Click(s); };
    Edit1->OnExit = [this](QObject *s) { Edit1Exit(s); };
    // "Devolução" and "Condenação" exclude each other.
    CheckBox_Devolucao->OnClick = [this](QObject *) {
        if (CheckBox_Devolucao->isChecked())
            CheckBox_Condenacao->setChecked(false);
    };
    CheckBox_Condenacao->OnClick = [this](QObject *) {
        if (CheckBox_Condenacao->isChecked())
            CheckBox_Devolucao->setChecked(false);
    };
    // Enter stays out of the observation memos.
    for (TDBMemo *m : {DBMemo1, DBMemo2})
        m->OnKeyDown = [](QObject *, int &key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                key = 0;
        };

    B_Fornecedor->OnClick = [this](QObject *s) { B_FornecedorClick(s); };
    B_Categoria->OnClick = [this](QObject *s) { B_CategoriaClick(s); };
    B_Empenho->OnClick = [this](QObject *s) { B_EmpenhoClick(s); };
    B_ObjetoCusto->OnClick = [this](QObject *s) { B_ObjetoCustoClick(s); };
    B_Transportadora->OnClick = [this](QObject *s) { B_TransportadoraClick(s); };
    B_Propriedade->OnClick = [this](QObject *s) { B_PropriedadeClick(s); };
    B_OrdemCompra->OnClick = [this](QObject *s) { B_OrdemCompraClick(s); };
    B_Indice->OnClick = [this](QObject *s) { B_IndiceClick(s); };
    B_CondicaoPagamento->OnClick = [this](QObject *s) { B_CondicaoPagamentoClick(s); };
    SpeedButton7->OnClick = [this](QObject *s) { SpeedButton7Click(s); };

    SpeedButton16->OnClick = [this](QObject *s) { SpeedButton16Click(s); };
    Adiciona2->OnClick = [this](QObject *s) { SpeedButton16Click(s); };
    SpeedButton17->OnClick = [this](QObject *s) { SpeedButton17Click(s); };
    Modifica2->OnClick = [this](QObject *s) { SpeedButton17Click(s); };
    // A double click has no enabled state of its own, so SpeedButton17Click tests the button
    // before it opens the line.
    DBGrid4->OnDblClick = [this](QObject *s) { SpeedButton17Click(s); };
    SpeedButton18->OnClick = [this](QObject *s) { SpeedButton18Click(s); };
    Exclui2->OnClick = [this](QObject *s) { SpeedButton18Click(s); };
    SpeedButton19->OnClick = [this](QObject *s) { SpeedButton19Click(s); };
    Executa1->OnClick = [this](QObject *s) { SpeedButton19Click(s); };
    connect(DBGrid4, &QAbstractItemView::clicked, this, [this] { DBGrid4CellClick(DBGrid4); });
    for (SpeedButton *b : {SpeedButton20, SpeedButton21, SpeedButton22})
        b->OnClick = [this](QObject *s) { SpeedButton20Click(s); };
    for (MenuItem *m : {Adiciona3, Modifica3, Exclui3})
        m->OnClick = [this](QObject *s) { SpeedButton20Click(s); };
    // SpeedButton20Click tells its actions apart by the sender and does not test the button, so
    // the double click passes the change button and checks it here.
    DBGrid5->OnDblClick = [this](QObject *) {
        if (SpeedButton21->isEnabled())
            SpeedButton20Click(SpeedButton21);
    };
    SpeedButton27->OnClick = [this](QObject *s) { SpeedButton27Click(s); };
    Q_Outra_Tributacao->AfterScroll = [this](Query &q) { Q_Outra_TributacaoAfterScroll(q); };
    // Opening the query sets the buttons as scrolling does, so they are also right for an empty
    // result.
    Q_Outra_Tributacao->AfterOpen = [this](Query &q) { Q_Outra_TributacaoAfterScroll(q); };
    // FormShow hides tabs and selects the first one. Without the m_mostrando test those steps
    // could reopen parts and recalculate taxes before the setup is complete.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!m_mostrando)
            PageControl1Change(PageControl1);
    });

    // A new line of the note: its key and the note; a post takes the nature shown.
    Q_Tributacao->AfterInsert = [this](Query &q) {
        // The key is drawn at insert time, and the amounts start at 0 so that sums and formats
        // meet no Null in a new line.
        q.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").SetAsFloat(RetornaSequencial("ORVIK_MAT.SQ_TRIBUTACAO_ENTRADA"));
        q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
        for (const char *campo : {"ALIQUOTA", "IMPOSTO_CREDITADO", "BASE_CALCULO", "REDUCAO_BASE_ICMS",
                                  "IMPOSTO_CALCULADO"})
            q.FieldByName(campo).SetAsFloat(0);
    };
    Q_Tributacao->BeforePost = [this](Query &q) {
        QString nome;
        // The nature is checked before anything is written to the line. On refusal the focus goes
        // to the nature field and the exception travels on, which stops the post.
        try {
            nome = ValidaNatureza();
        } catch (...) {
            if (Edit1->isVisible())
                Edit1->setFocus();
            throw;
        }
        q.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(Edit1->Text().replace(',', '.').toDouble());
        q.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetAsString(nome);
        // The descriptions are derived from the codes at post time, so the line shown matches the
        // codes just chosen.
        q.FieldByName("TRIBUTACAO").SetValue(
            valor("SELECT DESCRICAO FROM ORVIK_FIS.TIPO_TRIBUTACAO WHERE CODIGO_TIPO_TRIBUTACAO = :t",
                  {{"t", q.FieldByName("CODIGO_TIPO_TRIBUTACAO").Value()}}));
        // Type 1 is written as ICMS and whatever else the field holds as IPI.
        q.FieldByName("TIPO_IMPOSTO").SetAsString(q.FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger() == 1 ? "ICMS" : "IPI");
    };
    // The payables.
    SpeedButton10->OnClick = [this](QObject *s) { SpeedButton10Click(s); };
    SpeedButton11->OnClick = [this](QObject *s) { SpeedButton11Click(s); };
    DBGrid_Titulos->OnDblClick = [this](QObject *s) { SpeedButton11Click(s); };
    SpeedButton12->OnClick = [this](QObject *s) { SpeedButton12Click(s); };
    Q_Titulo_Pagar->AfterInsert = [this](Query &q) { Q_Titulo_PagarAfterInsert(q); };
    Q_Titulo_Pagar->BeforePost = [this](Query &q) { Q_Titulo_PagarBeforePost(q); };
    Q_Titulo_Pagar->AfterPost = [this](Query &q) { Q_Titulo_PagarAfterPost(q); };
    // The approval refusals of a title's delete hold here too.
    Q_Titulo_Pagar->BeforeDelete = [this](Query &q) { payables::TituloPagarRegras(q, nullptr).AntesDeExcluir(); };
    // FindField gives null for a column the query lacks, so the list may name more columns than
    // are present.
    Q_Titulo_Pagar->AfterOpen = [](Query &q) {
        for (const char *c : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                              "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
                              "VALOR_TITULO"})
            if (Field *f = q.FindField(c))
                f->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    // Insert, edit and cancel in the payables change whether the note has titles, and the entry
    // date's lock depends on that.
    DS_Titulo_Pagar->OnStateChange = [this](DataSource &) { verifica_qryTituloPagar(); };
    B_Promissoria->OnClick = [this](QObject *s) { SpeedButton24Click(s); };
    B_PromissoriaCompra->OnClick = [this](QObject *s) { SpeedButton25Click(s); };

    // The item parts.
    for (SpeedButton *b : {B_IncluiItem, B_ModificaItem, B_ExcluiItem})
        b->OnClick = [this](QObject *s) { ItemNotaClick(s); };
    for (MenuItem *m : {Adiciona4, Modifica4, Exclui4})
        m->OnClick = [this](QObject *s) { ItemNotaClick(s); };
    DBGrid1->OnDblClick = [this](QObject *s) { ItemNotaClick(s); };
    for (SpeedButton *b : {B_IncluiItemEspecie, B_ModificaItemEspecie, B_ExcluiItemEspecie})
        b->OnClick = [this](QObject *s) { ItemEspecieNotaClick(s); };
    for (MenuItem *m : {Adiciona5, Modifica5, Exclui5})
        m->OnClick = [this](QObject *s) { ItemEspecieNotaClick(s); };
    DBGrid2->OnDblClick = [this](QObject *s) { ItemEspecieNotaClick(s); };
    Q_ItemNota->AfterInsert = [this](Query &q) { Q_ItemNotaAfterInsert(q); };
    Q_ItemNota->BeforePost = [this](Query &q) { Q_ItemNotaBeforePost(q); };
    Q_ItemNota->AfterPost = [this](Query &q) { Q_ItemNotaAfterPost(q); };
    // Removing the last item frees the category again; HabilitarCategoria looks at both item
    // queries.
    Q_ItemNota->AfterDelete = [this](Query &) { HabilitarCategoria(); };
    Q_ItemNota->AfterOpen = [this](Query &q) { formataItens(q); };
    Q_ItemEspecieNota->AfterInsert = [this](Query &q) { Q_ItemEspecieNotaAfterInsert(q); };
    Q_ItemEspecieNota->BeforePost = [this](Query &q) { Q_ItemEspecieNotaBeforePost(q); };
    Q_ItemEspecieNota->AfterPost = [this](Query &q) { Q_ItemEspecieNotaAfterPost(q); };
    Q_ItemEspecieNota->AfterDelete = [this](Query &) { HabilitarCategoria(); };
    Q_ItemEspecieNota->AfterOpen = [this](Query &q) { formataItens(q); };

    // The settlements.
    for (SpeedButton *b : {B_IncluiAcerto, B_AlteraAcerto, B_ExcluiAcerto})
        b->OnClick = [this](QObject *s) { AcertoClick(s); };
    for (MenuItem *m : {Adiciona6, Modifica6, Exclui6})
        m->OnClick = [this](QObject *s) { AcertoClick(s); };
    DBGrid3->OnDblClick = [this](QObject *s) { AcertoClick(s); };
    Q_Acerto->AfterInsert = [this](Query &q) { Q_AcertoAfterInsert(q); };
    Q_Acerto->AfterOpen = [](Query &q) {
        for (const char *c : {"ALIQUOTA_FUNRURAL", "ICMS_ORIGEM", "VALOR_BRUTO", "VALOR_FUNRURAL", "VALOR_ADIANTAMENTO",
                              "VALOR_LIQUIDO"})
            q.FieldByName(c).DisplayFormat = QStringLiteral("#,###,###,##0.00");
    };
    // A settlement's own entries go before its row (the rule reads the row's note).
    Q_Acerto->OnUpdateRecord = [this](Query &q, UpdateKind kind, UpdateAction &) {
        // Remembers whether the row being written is new. gravaAcertoNota reads the flag on the
        // same save and clears it.
        m_acertoInserido = kind == UpdateKind::Insert;
        if (kind == UpdateKind::Delete) {
            Query x;
            x.SQL.SetText("SELECT orvik_pec.exclui_acerto_nota(:ID_ACERTO)");
            // The old value is the key as stored, which is what the database function must find
            // for a row on its way out.
            x.ParamByName("ID_ACERTO").SetValue(q.FieldByName("ID_ACERTO").OldValue());
            x.ExecSQL();
        }
    };

    Q_Outra_Tributacao->AfterInsert = [this](Query &q) {
        q.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").SetAsFloat(RetornaSequencial("ORVIK_MAT.SQ_TRIBUTACAO_ENTRADA"));
        q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
        q.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(1);
        // The nature shown is offered to the new line. A blank or "0" means none was chosen, as
        // Edit1Exit turns a blank into "0", and leaves the field unset.
        const QString natureza = Edit1->Text().trimmed();
        if (!natureza.isEmpty() && natureza != QLatin1String("0"))
            q.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(QString(natureza).replace(',', '.').toDouble());
    };
}

TF_NotaEntradaDetalhe::~TF_NotaEntradaDetalhe()
{
    // An editor destroyed after a newer one was shown must not clear the newer one's pointer.
    if (F_NotaEntradaDetalhe == this)
        F_NotaEntradaDetalhe = nullptr;
}

// Falls back to the list's dataset while MainTable is null; once the constructor has run, both are
// the same dataset.
Query &TF_NotaEntradaDetalhe::nota() const { return MainTable ? *MainTable : *Lista->MainTable; }

bool TF_NotaEntradaDetalhe::editando() const
{
    return nota().State() == DataSetState::Edit || nota().State() == DataSetState::Insert;
}

bool TF_NotaEntradaDetalhe::inserindo() const { return nota().State() == DataSetState::Insert; }

// Writes a derived value into the note, with three quiet ways out: a field the query lacks, a note
// not being edited, and a value already there. Handlers can therefore run on a browsed note
// without opening an edit.
void TF_NotaEntradaDetalhe::poe(const QString &campo, const QVariant &v)
{
    Field *f = nota().FindField(campo);
    if (!f || !editando())
        return;
    const QVariant atual = f->Value();
    // Null and empty text give the same string, so the null test tells them apart. Skipping an
    // equal value, say 10 over 10, keeps a mere field exit from counting as a change.
    if (atual.isNull() == v.isNull() && atual.toString() == v.toString())
        return;
    f->SetValue(v);
}

// Takes the answer from the field itself, so it follows whichever of habilitaNumeracao or
// DBCheckBox5Click last locked or freed the number.
bool TF_NotaEntradaDetalhe::NumeroDoSistema() const { return DBEdit25->isReadOnly(); }

// Keeps the starting point for renumeraNota: returning to this species and series brings this
// number back. It has to be taken again once a save makes other values the stored ones.
void TF_NotaEntradaDetalhe::registraInicial()
{
    serie_inicial = nota().FieldByName("SERIE").AsString();
    especie_inicial = nota().FieldByName("ESPECIE").AsString();
    nota_inicial = nota().FieldByName("NOTA_ENTRADA").AsFloat();
}

// ---------------------------------------------------------------- opening

void TF_NotaEntradaDetalhe::FormShow(QObject *Sender)
{
    // The guard below resets the flag on leaving, also by exception; a flag left true would
    // silence the tab changes for good.
    m_mostrando = true;
    struct Fim {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_mostrando};
    F_NotaEntradaDetalhe = this;
    TCF_NotaEntradaDetalhe::FormShow(Sender);
    Query &n = nota();
    const double empresa = n.FieldByName("CODIGO_EMPRESA").AsFloat();

    // 2. NF-e of the note's company.
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_Parametros->Open();
    utiliza_nfe = int(Q_Parametros->FieldByName("UTILIZA_NFE").AsInteger());
    tipo_ambiente = int(Q_Parametros->FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger());
    const bool nfe = utiliza_nfe == 1;
    // With NF-e the tax lines are not edited by hand. Edit1Exit sets the same buttons again later
    // and keeps to this rule.
    for (SpeedButton *b : {SpeedButton16, SpeedButton17, SpeedButton18})
        b->setEnabled(!nfe);
    for (MenuItem *m : {Adiciona2, Modifica2, Exclui2})
        m->setEnabled(!nfe);
    Panel_AcertoPJ->setVisible(nfe);
    SetCaption(GroupBox_Observacoes, kContexto,
               nfe ? QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Reservado ao Fisco")
                   : QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Observação Corpo"));
    SetCaption(GroupBox_Adicionais, kContexto,
               nfe ? QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Informações Complementares")
                   : QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Observação - Dados Adicionais"));

    // 3. Empenho or ledger account.
    SetCaption(Label_Empenho, kContexto,
               Lista->plano_contas_unificado != 0 ? QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Conta Contábil")
                                                  : QT_TRANSLATE_NOOP("TCF_NotaEntradaDetalhe", "Empenho"));
    // An existing note has its account checked on opening; for a new one the check comes when the
    // user leaves the field, in DBEdit11Exit.
    if (n.State() == DataSetState::Edit && Lista->plano_contas_unificado == 1)
        Lista->verifica_conta_contabil(n.FieldByName("CODIGO_EMPENHO").AsFloat());

    // 4. Company, recorded numbering, number edits.
    QString razao = n.FindField("RAZAO_SOCIAL_EMPRESA") ? n.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString() : QString();
    // The name comes from the row when the list's query carries it, and is read from the company
    // table otherwise.
    if (razao.isEmpty())
        razao = valor("SELECT RAZAO_SOCIAL FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :e", {{"e", empresa}}).toString();
    Label_Empresa->setText(razao);
    // Taken before the exits below can touch the header, so renumeraNota compares with the values
    // the note was opened with.
    registraInicial();
    // Needs Q_Parametros open and the two NF-e values set, all done in step 2.
    habilitaNumeracao();
    DBDateEdit1->setEnabled(true);

    // 5. Taxation lines; outside Brazil there are no ICMS/IPI lines.
    m_codigoPais = valor("SELECT /*PRG# 3337*/ COALESCE(P.CODIGO_PAIS, E.CODIGO_PAIS, 55) FROM ORVIK_FIS.EMPRESA E "
                         "LEFT JOIN ORVIK_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS WHERE E.CODIGO_EMPRESA = :e",
                         {{"e", empresa}})
                       .toInt();
    // Without a company row the lookup gives Null, which toInt makes 0; 55 is also the query's own
    // default.
    if (m_codigoPais == 0)
        m_codigoPais = 55;
    // The country must be known by now, because abreOutrasTributacoes passes it to its query.
    abreTributacoes();
    abreOutrasTributacoes();
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Tributacao), m_codigoPais == 55);

    // 6. Parts of the note; the promissory notes need payables.
    const double sequencial = n.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    for (Query *q : {Q_ItemNota, Q_ItemEspecieNota, Q_Acerto}) {
        q->Close();
        q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(sequencial);
        q->Open();
    }
    // Also sets the promissory note buttons; the result is kept in temTitulos because the lock
    // step disables the controls and then restores those two.
    AbreTitulos();
    const bool temTitulos = !Q_Titulo_Pagar->IsEmpty();

    // 7. Supplier, first tab.
    DBEdit1Exit(DBEdit1);
    // Selected before the last step, since verifica_qryTituloPagar acts on the first tab alone.
    PageControl1->setCurrentIndex(0);

    // 8. Optional fields.
    const bool documento = RetornaConfiguracao("Documento_Nota_Entrada").toInt() == 1;
    DBEdit_Documento->setVisible(documento);
    if (auto *l = findChild<QLabel *>("Label_DBEdit_Documento"))
        l->setVisible(documento);
    const bool complemento = RetornaConfiguracao("VISUALIZA_NUMERO_COMPLEMENTO").toInt() == 1;
    Label_a->setVisible(complemento);
    DBEdit26->setVisible(complemento);
    const bool objetoCusto = RetornaConfiguracao("Utiliza_Objeto_Custo_Entrada").toInt() == 1;
    for (QWidget *w : std::initializer_list<QWidget *>{Label_Empenho, DBEdit11, B_Empenho, DBText_Empenho,
                                                       Label_ObjetoCusto, DBEdit12, B_ObjetoCusto, DBText_ObjetoCusto})
        w->setVisible(objetoCusto);

    // 9. Category; category and currency only for a new note.
    DBEdit5Exit(DBEdit5);
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit5, DBEdit_Indice})
        HabilitaCampo(w, inserindo() ? 1 : 0);
    B_Categoria->setEnabled(inserindo());
    B_Indice->setEnabled(inserindo());

    // 10. Service notes have free items; automatic notes cattle items and settlements.
    const bool servico = Lista->FiltroServico();
    // The visibility set here is read again later: GravaNota and SpeedButton19Click take a visible
    // TS_ItensEspecie tab as the sign of an automatic note when they generate the taxation.
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Itens), servico);
    DBCheckBox_ImprimeBase->setVisible(servico);
    PageControl1->setTabVisible(PageControl1->indexOf(TS_ItensEspecie), !servico);
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Acerto), !servico);

    // 11. A locked note opens read-only.
    bool bloqueada = Lista->FiltroAutomatica() && n.State() == DataSetState::Edit && acertoEncerrado();
    // The two lock fields are read from the table and not from the row in the editor. "I" in
    // USO_INTERNO, or a situation of C or R, locks the note and sets servico_impressa, which later
    // handlers test. A lock that comes from a closed settlement leaves that flag alone; Edit1Exit
    // asks acertoEncerrado itself.
    if (n.State() == DataSetState::Edit) {
        Query q;
        q.SQL.SetText("SELECT /*PRG# 3337*/ USO_INTERNO, SITUACAO FROM ORVIK_MAT.NOTA_ENTRADA "
                      "WHERE SEQUENCIAL_NOTA_ENTRADA = :n");
        q.ParamByName("n").SetAsFloat(sequencial);
        q.Open();
        const QString situacao = q.FieldByName("SITUACAO").AsString();
        if (q.FieldByName("USO_INTERNO").AsString() == QLatin1String("I") || situacao == QLatin1String("C")
            || situacao == QLatin1String("R")) {
            bloqueada = true;
            servico_impressa = 1;
        }
    }
    if (bloqueada) {
        // Menu actions are switched off one by one besides the controls. What stays usable is
        // leaving the editor and, if the note has titles, printing promissory notes.
        HabilitaControles(this, false);
        SpeedButton16->setEnabled(false);
        for (QMenu *m : {PopupMenu2, PopupMenu3, PopupMenu4, PopupMenu5, PopupMenu6, PopupMenu7})
            for (QAction *a : m->actions())
                a->setEnabled(false);
        for (QAction *a : PopupMenu1->actions())
            a->setEnabled(a == Sair1);
        B_Promissoria->setEnabled(temTitulos);
        B_PromissoriaCompra->setEnabled(temTitulos);
        B_Sair->setEnabled(true);
    }

    // 12. The number of a new note outside NF-e production.
    const bool semProducao = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
    if (semProducao && RetornaConfiguracao("CALCULO_FATURAMENTO").toString() == QLatin1String("METODO_C")
        && inserindo())
        n.FieldByName("NOTA_ENTRADA").SetAsFloat(Lista->ProximoNumeroNF());

    // 13. Plate mask.
    n.FieldByName("PLACA_VEICULO").EditMask = QStringLiteral("LLL 0A00");

    // 14. INAC integration.
    const bool inac = RetornaConfiguracao("integracao_INAC").toInt() == 1;
    GroupBox_INAC->setVisible(inac && servico);
    SpeedButton27->setVisible(inac);

    // 15. The entry date follows the note's titles.
    verifica_qryTituloPagar();
}

// Queries again on each call, so a settlement closed since the editor opened is noticed. The
// answer decides on the lock, the tax buttons and whether the totals may change.
bool TF_NotaEntradaDetalhe::acertoEncerrado()
{
    Q_Consulta_Acerto->Close();
    Q_Consulta_Acerto->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_Consulta_Acerto->Open();
    return Q_Consulta_Acerto->FieldByName("ENCERRADO").AsInteger() == 1;
}

void TF_NotaEntradaDetalhe::abreTributacoes()
{
    Q_Tributacao->Close();
    Q_Tributacao->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_Tributacao->Open();
    // The formats are set after the query opens, when its fields can be looked up.
    for (const char *c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
        Q_Tributacao->FieldByName(c).DisplayFormat = QStringLiteral("#,###,###,##0.00");
    for (const char *c : {"ALIQUOTA", "ALIQUOTA_ICMS_CORRESP"})
        Q_Tributacao->FieldByName(c).DisplayFormat = QStringLiteral("#,###,###,##0.0000");
}

void TF_NotaEntradaDetalhe::abreOutrasTributacoes()
{
    Q_Outra_Tributacao->Close();
    Q_Outra_Tributacao->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
        .SetValue(nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_Outra_Tributacao->ParamByName("CODIGO_PAIS").SetAsInteger(m_codigoPais);
    Q_Outra_Tributacao->Open();
    Q_Outra_Tributacao->FieldByName("ALIQUOTA").DisplayFormat = QStringLiteral("##,###,##0.0000");
    for (const char *c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
        Q_Outra_Tributacao->FieldByName(c).DisplayFormat = QStringLiteral("##,###,##0.00");
    // The total is a column of the rows, read from the current one, so the query has to give the
    // same figure on all of them. An empty result shows 0 without touching the field.
    const double total = Q_Outra_Tributacao->IsEmpty() ? 0 : Q_Outra_Tributacao->FieldByName("TOTAL_IMPOSTOS").AsFloat();
    Label_TotalImpostos->setText(tr("Total: %1").arg(FormatFloat("##,###,##0.00", total)));
}

// ---------------------------------------------------------------- numbering

void TF_NotaEntradaDetalhe::habilitaNumeracao()
{
    const bool controlada = Q_Parametros->FieldByName("CONTROLA_NUMERACAO_NOTA").AsInteger() == 1
                            || (utiliza_nfe == 1 && tipo_ambiente == 1);
    const bool bloqueia = controlada && nota().FieldByName("ACERTO_PESSOA_JURIDICA").AsInteger() != 1;
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit3, DBEdit4, DBEdit25})
        HabilitaCampo(w, bloqueia ? 0 : 1);
    // Focus moves to the supplier, because the three fields just locked take no typing.
    if (bloqueia && DBEdit1->isVisible())
        DBEdit1->setFocus();
}

void TF_NotaEntradaDetalhe::DBCheckBox5Click(QObject *)
{
    // A click that arrives before FormShow has read the parameters is ignored; the rule below
    // cannot be judged without them.
    if (!Q_Parametros->Active())
        return;
    const bool controlada = Q_Parametros->FieldByName("CONTROLA_NUMERACAO_NOTA").AsInteger() == 1
                            || (utiliza_nfe == 1 && tipo_ambiente == 1);
    Query &n = nota();
    // Unticking the box under controlled numbering brings back the next system number with the
    // configured species and series, and locks all three. In the other cases the three are cleared
    // and opened for typing.
    if (controlada && !DBCheckBox5->isChecked()) {
        n.FieldByName("NOTA_ENTRADA").SetAsFloat(Lista->ProximoNumeroNF());
        n.FieldByName("ESPECIE").SetValue(Q_Parametros->FieldByName("ESPECIE_MATERIA_PRIMA").Value());
        n.FieldByName("SERIE").SetValue(Q_Parametros->FieldByName("SERIE_MATERIA_PRIMA").Value());
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit3, DBEdit4, DBEdit25})
            HabilitaCampo(w, 0);
        DBEdit1->setFocus();
        return;
    }
    n.FieldByName("NOTA_ENTRADA").Clear();
    n.FieldByName("ESPECIE").Clear();
    n.FieldByName("SERIE").Clear();
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit3, DBEdit4, DBEdit25})
        HabilitaCampo(w, 1);
    DBEdit3->setFocus();
}

void TF_NotaEntradaDetalhe::renumeraNota()
{
    // Renumbering on a change of species or series applies outside NF-e production, under
    // controlled numbering, and while the note is being edited; otherwise the number is left
    // alone.
    const bool semProducao = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
    if (!semProducao || !Q_Parametros->Active() || Q_Parametros->FieldByName("CONTROLA_NUMERACAO_NOTA").AsInteger() != 1
        || !editando())
        return;
    Query &n = nota();
    const QString especie = n.FieldByName("ESPECIE").AsString();
    const QString serie = n.FieldByName("SERIE").AsString();
    // Going back to the starting pair restores the starting number and takes no new one. If the
    // note opened as series 1 with number 50, choosing series 2 fetches that series' number, and
    // choosing 1 again gives 50.
    if (serie == serie_inicial && especie == especie_inicial) {
        poe("NOTA_ENTRADA", nota_inicial);
        return;
    }
    poe("NOTA_ENTRADA", NumeroPorEspecieSerie(n.FieldByName("CODIGO_EMPRESA").AsFloat(), especie, serie));
}

void TF_NotaEntradaDetalhe::DBEdit3Exit(QObject *) { renumeraNota(); }
void TF_NotaEntradaDetalhe::DBEdit4Exit(QObject *) { renumeraNota(); }

// ---------------------------------------------------------------- field exits

void TF_NotaEntradaDetalhe::DBEdit1Exit(QObject *)
{
    Query &n = nota();
    if (!editando())
        return;
    const QVariant codigo = n.FieldByName("CODIGO_FORNECEDOR").Value();
    Query f;
    f.SQL.SetText("SELECT /*PRG# 3337*/ RAZAO_SOCIAL, CGC, ID_ENTIDADE FROM ORVIK_MAT.FORNECEDOR "
                  "WHERE CODIGO_FORNECEDOR = :c");
    f.ParamByName("c").SetValue(codigo);
    f.Open();
    // With no code typed the name already in the note is left as it is.
    if (!codigo.isNull())
        poe("RAZAO_SOCIAL_FORNECEDOR", f.FieldByName("RAZAO_SOCIAL").Value());
    poe("CGC_FORNECEDOR", f.FieldByName("CGC").Value());
    poe("ID_ENTIDADE", f.FieldByName("ID_ENTIDADE").Value());
    // The check comes after the fields are filled, so the note shows which supplier it concerns.
    if (!f.IsEmpty() && !f.FieldByName("ID_ENTIDADE").IsNull())
        VerificaFornecedorAtivo(f.FieldByName("ID_ENTIDADE").AsFloat());
}

void TF_NotaEntradaDetalhe::DBEdit25Exit(QObject *)
{
    // The number is checked for a new note that has one; an existing note would be compared with a
    // number already stored as its own.
    if (!inserindo() || nota().FieldByName("NOTA_ENTRADA").IsNull())
        return;
    VerificaNumeroNota(nota().FieldByName("NOTA_ENTRADA").AsFloat(), nota().FieldByName("CODIGO_FORNECEDOR").AsFloat());
}

void TF_NotaEntradaDetalhe::DBEdit11Exit(QObject *)
{
    Query &n = nota();
    // Nothing is looked up while DBEdit3 is blank or the code is missing.
    if (!editando() || DBEdit3->text().trimmed().isEmpty() || n.FieldByName("CODIGO_EMPENHO").IsNull())
        return;
    const double empenho = n.FieldByName("CODIGO_EMPENHO").AsFloat();
    poe("DESCRICAO_EMPENHO",
        valor("SELECT DESCRICAO FROM ORVIK_GER.EMPENHO WHERE CODIGO_EMPENHO = :c", {{"c", empenho}}));
    const bool unificado = Lista->plano_contas_unificado == 1;
    // Under the unified chart the code is an account, so the list checks it first; the same flag
    // then tells VerificaEmpenho which rule applies.
    if (unificado)
        Lista->verifica_conta_contabil(empenho);
    VerificaEmpenho(empenho, n.FieldByName("CODIGO_EMPRESA").AsFloat(), unificado);
}

void TF_NotaEntradaDetalhe::DBEdit12Exit(QObject *)
{
    Query &n = nota();
    if (!editando())
        return;
    const Field &f = n.FieldByName("CODIGO_OBJETO_CUSTO");
    // Two different tests: a 0 gets no description, but it is not blank and so still goes through
    // the check below.
    if (f.AsFloat() != 0)
        poe("DESCRICAO_OBJETO_CUSTO",
            valor("SELECT DESCRICAO FROM ORVIK_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :c", {{"c", f.AsFloat()}}));
    if (!vazio(f))
        VerificaObjetoCusto(f.AsFloat());
}

void TF_NotaEntradaDetalhe::AplicaObjetoCusto(int estado)
{
    // The field and its search button are opened or closed together, so a locked cost object
    // cannot be changed through the search.
    const bool livre = ObjetoCusto(estado) == ObjetoCusto::Livre;
    B_ObjetoCusto->setEnabled(livre);
    HabilitaCampo(DBEdit12, livre ? 1 : 0);
}

void TF_NotaEntradaDetalhe::DBEdit5Exit(QObject *)
{
    // An inactive or unknown category finds no row; valor then gives Null, and the old name is
    // cleared instead of staying beside the new code.
    poe("NOME_CATEGORIA",
        valor("SELECT SUBSTR(DESCRICAO, 1, 40) FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA "
              "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :c AND ATIVA = 1",
              {{"c", nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}}));
}

void TF_NotaEntradaDetalhe::DBEdit_TransportadoraExit(QObject *)
{
    const Field &f = nota().FieldByName("SEQUENCIAL_TRANSPORTADORA");
    // No carrier, whether Null or 0, is accepted as it is, without lookup or check.
    if (f.IsNull() || f.AsFloat() == 0)
        return;
    poe("RAZAO_SOCIAL_TRANSPORTADORA",
        valor("SELECT RAZAO_SOCIAL FROM ORVIK_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :c",
              {{"c", f.AsFloat()}}));
    VerificaTransportadoraAtiva(f.AsFloat());
}

void TF_NotaEntradaDetalhe::DBEdit_PropriedadeExit(QObject *)
{
    const Field &f = nota().FieldByName("ID_PROPRIEDADE_RURAL");
    if (f.IsNull() || f.AsFloat() == 0)
        return;
    // "Propriedade Rural" is a column name with a blank in it. Q_AcertoAfterInsert looks for the
    // same name to hand the description to a new settlement, so the two must stay alike.
    poe("Propriedade Rural",
        valor("SELECT DESCRICAO FROM ORVIK_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :c", {{"c", f.AsFloat()}}));
}

void TF_NotaEntradaDetalhe::DBEdit_OrdemCompraExit(QObject *)
{
    const Field &f = nota().FieldByName("ID_ORDEM_COMPRA_GADO");
    if (f.IsNull())
        return;
    Query q;
    q.SQL.SetText("SELECT /*PRG# 3337*/ E.NOME, O.CODIGO_INDICE, I.DESCRICAO FROM ORVIK_PEC.ORDEM_COMPRA_GADO O "
                  "LEFT JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO "
                  "LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = O.CODIGO_INDICE "
                  "WHERE O.ID_ORDEM_COMPRA_GADO = :c");
    q.ParamByName("c").SetAsFloat(f.AsFloat());
    q.Open();
    poe("NOME_PECUARISTA_ORDEM_COMPRA", q.FieldByName("NOME").Value());
    // The order's currency is taken for a new note alone, in line with FormShow, which locks the
    // currency of an existing one. An order without currency leaves the note's own.
    if (inserindo() && !q.FieldByName("CODIGO_INDICE").IsNull()) {
        poe("CODIGO_INDICE", q.FieldByName("CODIGO_INDICE").Value());
        poe("DESCRICAO_INDICE", q.FieldByName("DESCRICAO").Value());
    }
}

void TF_NotaEntradaDetalhe::DBEdit_IndiceExit(QObject *)
{
    poe("DESCRICAO_INDICE", valor("SELECT DESCRICAO FROM ORVIK_FIN.INDICE WHERE CODIGO_INDICE = :c",
                                  {{"c", nota().FieldByName("CODIGO_INDICE").Value()}}));
}

void TF_NotaEntradaDetalhe::DBEdit_CondicaoPagamentoExit(QObject *)
{
    const QString codigo = nota().FieldByName("CODIGO_CONDICAO_PAGAMENTO").AsString().trimmed();
    // Emptying the code also empties the key and the description, otherwise the note would go on
    // pointing to the old condition.
    if (codigo.isEmpty()) {
        poe("SEQUENCIAL_CONDICAO_PAGAMENTO", QVariant());
        poe("DESC_CONDICAO_PAGAMENTO", QVariant());
        return;
    }
    Query q;
    q.SQL.SetText("SELECT /*PRG# 3337*/ SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM ORVIK_VEN.CONDICAO_PAGAMENTO "
                  "WHERE CODIGO_CONDICAO_PAGAMENTO = :c");
    q.ParamByName("c").SetAsString(codigo);
    q.Open();
    // The user types the code, but the note is tied to the condition by this key, so it is looked
    // up anew on each exit.
    poe("SEQUENCIAL_CONDICAO_PAGAMENTO", q.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").Value());
    poe("DESC_CONDICAO_PAGAMENTO", q.FieldByName("DESCRICAO").Value());
}

void TF_NotaEntradaDetalhe::ValorExit(QObject *) { Valor_Total(); }

// ---------------------------------------------------------------- lookups

QVariant TF_NotaEntradaDetalhe::pesquisa(const QStringList &sql, int resultado, int campo, int operador,
                                         const QVariantMap &parametros)
{
    // The first number is the column, counted from 1, whose value comes back: the supplier search
    // lists the name first and the code second, and so passes 2.
    return F_PesquisaGlobal5->Open(sql.join('\n'), resultado, campo, operador, pgWordSearch, QString(), parametros);
}

namespace {
// Writes a chosen code into the note and runs the field's exit, as leaving it would.
void escolhe(Query &n, const QString &campo, const QVariant &v, const std::function<void()> &saida)
{
    // A search closed without a choice gives Null and leaves the note untouched.
    if (v.isNull())
        return;
    // Edit mode has to come before the exit call, because the exits write through poe, which does
    // nothing on a browsed note.
    if (n.State() != DataSetState::Edit && n.State() != DataSetState::Insert)
        n.Edit();
    n.FieldByName(campo).SetValue(v);
    saida();
}
} // namespace

void TF_NotaEntradaDetalhe::B_FornecedorClick(QObject *)
{
    // The inner join drops suppliers whose entity V_ENTIDADE does not return, so the view decides
    // who can be chosen here.
    const QVariant v = pesquisa({"SELECT /*PRG# 3337*/ F.RAZAO_SOCIAL \"Razão Social\", F.CODIGO_FORNECEDOR \"Código\",",
                                 "       F.CGC \"CGC\", F.NOME_FANTASIA \"Fantasia\"",
                                 "  FROM ORVIK_MAT.FORNECEDOR F",
                                 "  JOIN ORVIK_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"},
                                2, 1, 1);
    escolhe(nota(), "CODIGO_FORNECEDOR", v, [this] { DBEdit1Exit(DBEdit1); });
}

void TF_NotaEntradaDetalhe::B_CategoriaClick(QObject *)
{
    const QVariant v = pesquisa({"SELECT /*PRG# 3337*/ DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_ENTRADA \"Código\"",
                                 "  FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA WHERE ATIVA = 1"},
                                2, 1, 1);
    escolhe(nota(), "SEQUENCIAL_CATEGORIA_ENTRADA", v, [this] { DBEdit5Exit(DBEdit5); });
}

void TF_NotaEntradaDetalhe::B_EmpenhoClick(QObject *)
{
    QStringList sql{"SELECT /*PRG# 3337*/ E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\"",
                    "  FROM ORVIK_GER.EMPENHO E"};
    QVariantMap parametros;
    // Under the unified chart the choice narrows to accounts without child accounts, belonging to
    // the note's company or to the company it is registered under as a branch.
    if (Lista->plano_contas_unificado == 1) {
        sql << " WHERE E.CODIGO_EMPENHO IN (SELECT C.CONTA FROM ORVIK_FIS.CONTA_CONTABIL C"
            << "   WHERE (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
            << "          FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
            << "     AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)";
        parametros["EMPRESA"] = nota().FieldByName("CODIGO_EMPRESA").AsFloat();
    }
    const QVariant v = pesquisa(sql, 1, 2, 3, parametros);
    escolhe(nota(), "CODIGO_EMPENHO", v, [this] { DBEdit11Exit(DBEdit11); });
}

void TF_NotaEntradaDetalhe::B_ObjetoCustoClick(QObject *)
{
    QStringList sql{"SELECT /*PRG# 3337*/ O.CODIGO_OBJETO_CUSTO \"Código\", O.DESCRICAO \"Descrição\"",
                    "  FROM ORVIK_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1"};
    Query *conta = Lista->Q_ContaContabil;
    QVariantMap parametros;
    // The account query belongs to the list and may not be open yet, hence the tests before its
    // fields are read. A POSSUI_OBJETO_CUSTO above 1 limits the choice to the cost objects linked
    // to that account.
    if (Lista->plano_contas_unificado == 1 && conta->Active() && !conta->IsEmpty()
        && conta->FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() > 1) {
        sql << "   AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM "
               "ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = :CONTA)";
        parametros["CONTA"] = conta->FieldByName("CODIGO_CONTA_CONTABIL").AsFloat();
    }
    const QVariant v = pesquisa(sql, 1, 2, 3, parametros);
    escolhe(nota(), "CODIGO_OBJETO_CUSTO", v, [this] { DBEdit12Exit(DBEdit12); });
}

void TF_NotaEntradaDetalhe::B_TransportadoraClick(QObject *)
{
    const QVariant v = pesquisa({"SELECT /*PRG# 3337*/ T.SEQUENCIAL_TRANSPORTADORA \"Código\", T.RAZAO_SOCIAL \"Razão Social\"",
                                 "  FROM ORVIK_VEN.TRANSPORTADORA T",
                                 "  JOIN ORVIK_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE"},
                                1, 2, 3);
    escolhe(nota(), "SEQUENCIAL_TRANSPORTADORA", v, [this] { DBEdit_TransportadoraExit(DBEdit_Transportadora); });
}

void TF_NotaEntradaDetalhe::B_PropriedadeClick(QObject *)
{
    // Lists the properties of the supplier's entity, so the supplier has to be chosen before this
    // search has something to offer.
    const QVariant v = pesquisa({"SELECT /*PRG# 3337*/ P.ID_PROPRIEDADE_RURAL \"Propriedade Rural\", P.DESCRICAO \"Descrição\",",
                                 "       P.INSCRICAO_PRODUTOR \"Inscrição\", P.CEP \"Cep\", P.CNPJ_PROPRIEDADE \"CNPJ Propriedade\",",
                                 "       P.ENDERECO \"Endereço\", P.TELEFONE \"Telefone\"",
                                 "  FROM ORVIK_PEC.PROPRIEDADE_RURAL P WHERE P.ID_ENTIDADE = :ENTIDADE"},
                                1, 2, 3, {{"ENTIDADE", nota().FieldByName("ID_ENTIDADE").AsFloat()}});
    escolhe(nota(), "ID_PROPRIEDADE_RURAL", v, [this] { DBEdit_PropriedadeExit(DBEdit_Propriedade); });
}

void TF_NotaEntradaDetalhe::B_OrdemCompraClick(QObject *)
{
    QStringList sql{"SELECT /*PRG# 3337*/ O.ID_ORDEM_COMPRA_GADO \"Ordem Compra\", E.NOME \"Pecuarista\"",
                    "  FROM ORVIK_PEC.ORDEM_COMPRA_GADO O",
                    "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO",
                    " WHERE O.SITUACAO <> 'CA'"};
    QVariantMap parametros;
    // With a supplier the orders are limited to its own; without one, all orders that are not in
    // situation CA appear. The text and its parameter are added together, since one without the
    // other would not fit.
    if (!nota().FieldByName("CODIGO_FORNECEDOR").IsNull()) {
        sql << "   AND E.CODIGO_ENTIDADE = :FORNECEDOR";
        parametros["FORNECEDOR"] = nota().FieldByName("CODIGO_FORNECEDOR").AsFloat();
    }
    const QVariant v = pesquisa(sql, 1, 2, 3, parametros);
    escolhe(nota(), "ID_ORDEM_COMPRA_GADO", v, [this] { DBEdit_OrdemCompraExit(DBEdit_OrdemCompra); });
}

void TF_NotaEntradaDetalhe::B_IndiceClick(QObject *)
{
    const QVariant v = pesquisa({"SELECT /*PRG# 3337*/ DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\" FROM ORVIK_FIN.INDICE"},
                                2, 1, 1);
    escolhe(nota(), "CODIGO_INDICE", v, [this] { DBEdit_IndiceExit(DBEdit_Indice); });
}

void TF_NotaEntradaDetalhe::B_CondicaoPagamentoClick(QObject *)
{
    // Returns the code the user would type; the exit called below turns it into the key the note
    // stores.
    const QVariant v = pesquisa({"SELECT /*PRG# 3337*/ DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Código\"",
                                 "  FROM ORVIK_VEN.CONDICAO_PAGAMENTO"},
                                2, 1, 1);
    escolhe(nota(), "CODIGO_CONDICAO_PAGAMENTO", v,
            [this] { DBEdit_CondicaoPagamentoExit(DBEdit_CondicaoPagamento); });
}

void TF_NotaEntradaDetalhe::SpeedButton7Click(QObject *)
{
    // The natures offered depend on the states of the company and of the supplier, and the rural
    // property takes part in finding the latter. ValidaNatureza uses the same two states, so a
    // chosen nature is judged by the same data.
    const double empresa = nota().FieldByName("CODIGO_EMPRESA").AsFloat();
    const QVariant v = pesquisa(SqlPesquisaNatureza(UFEmpresa(empresa),
                                                    UFFornecedor(nota().FieldByName("ID_ENTIDADE").AsFloat(),
                                                                 nota().FieldByName("ID_PROPRIEDADE_RURAL").AsFloat())),
                                2, 1, 1);
    if (v.isNull())
        return;
    Edit1->setEditText(v.toString());
    // Setting the text from code is not leaving the field, so the exit is called to check the
    // nature and update the buttons.
    Edit1Exit(Edit1);
}

// ---------------------------------------------------------------- saving

void TF_NotaEntradaDetalhe::gravaIntermediaria(bool registra)
{
    if (!editando())
        return;
    Grava();
    if (nota().State() == DataSetState::Browse && !nota().IsEmpty())
        nota().Edit();
    if (registra)
        registraInicial();
}

// The final save: the note is written, its tax lines are generated and OnCommit is told, all in
// one SaveUpdates call. The read-only mode takes the ordinary Grava instead, except for a note
// being inserted.
void TF_NotaEntradaDetalhe::GravaNota()
{
    if (NO_Update && nota().State() != DataSetState::Insert) {
        Grava();   // refuses in the read-only mode
        return;
    }
    Query &n = nota();
    Database *db = n.GetDatabase();
    // Reads the tab that FormShow showed or hid by the kind of note, not the list's filter.
    const bool automatica = PageControl1->isTabVisible(PageControl1->indexOf(TS_ItensEspecie));
    SaveUpdates(*db, {&n},
                [&] {
                    // The lines come from the stored note and go with it.
                    GerarTributacao(automatica);
                    if (OnCommit)
                        OnCommit(0);
                },
                [&] {
                    // As in gravaIntermediaria, the note goes back to edit; when the editor closes
                    // next, FormClose cancels this reopened edit.
                    if (n.State() == DataSetState::Browse && !n.IsEmpty())
                        n.Edit();
                });
}

void TF_NotaEntradaDetalhe::B_GravaClick(QObject *)
{
    // The exit work of the field still in focus has to reach the row before GravaNota stores it,
    // so this and the change of focus come first.
    ExecutaOnExit();
    if (DBEdit1->isVisible() && DBEdit1->isEnabled())
        DBEdit1->setFocus();
    GravaNota();
    // Reached when the save raised no exception; after an error the editor stays open with what
    // was typed.
    Close();
}

void TF_NotaEntradaDetalhe::B_NovoClick(QObject *Sender)
{
    if (DBEdit1->isVisible() && DBEdit1->isEnabled())
        DBEdit1->setFocus();
    TCF_NotaEntradaDetalhe::B_NovoClick(Sender);
    DBDateEdit1->setEnabled(true);
    DBDateEdit2->setEnabled(true);
}

// Asks the database instead of the dataset's state: a note typed but not yet saved has its key
// already, and still counts as not stored.
bool TF_NotaEntradaDetalhe::notaGravada() const
{
    return valor("SELECT COUNT(*) FROM ORVIK_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :n",
                 {{"n", nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}})
               .toInt()
           > 0;
}

void TF_NotaEntradaDetalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    // No question about pending changes: the entry call cancels what was not saved.
    TF_Global_Form5::FormClose(Sender, Action);
    // On closing, a stored note that has no other taxes gets its INAC lines. The notaGravada test
    // keeps an abandoned new note out, as lines for it would refer to nothing.
    if (RetornaConfiguracao("integracao_INAC").toInt() == 1 && Q_Outra_Tributacao->Active()
        && Q_Outra_Tributacao->IsEmpty() && notaGravada()) {
        geraTributacaoInac();
    }
    // What was not saved is dropped.
    if (MainTable && MainTable->Active()) {
        // The open edit is cancelled before the cached changes; both would otherwise live on in
        // the dataset that the list goes on using.
        if (editando())
            MainTable->Cancel();
        if (MainTable->UpdatesPending())
            MainTable->CancelUpdates();
    }
}

// ---------------------------------------------------------------- totals

void TF_NotaEntradaDetalhe::CalculaValores()
{
    // Totals are worked out for service notes, and for automatic notes whose settlement is still
    // open. In the remaining cases the header keeps its stored values, so a closed settlement no
    // longer moves them.
    const bool automatica = Lista->FiltroAutomatica();
    if (!Lista->FiltroServico() && !(automatica && !acertoEncerrado()))
        return;
    Query &n = nota();
    EntradaTotais e;
    e.automatica = automatica;
    if (!automatica) {
        // Free items give both the value and the weight, the value from the query's "Valor Total"
        // column. The walk moves the query's current row.
        for (Q_ItemNota->First(); !Q_ItemNota->Eof(); Q_ItemNota->Next()) {
            e.total_itens += Q_ItemNota->FieldByName("Valor Total").AsFloat();
            e.peso += Q_ItemNota->FieldByName("PESO").AsFloat();
        }
    } else {
        // Cattle items add their value alone; no weight is summed here, so the weight keeps its
        // starting value in the structure.
        for (Q_ItemEspecieNota->First(); !Q_ItemEspecieNota->Eof(); Q_ItemEspecieNota->Next())
            e.total_itens += Q_ItemEspecieNota->FieldByName("VALOR_TOTAL").AsFloat();
        // Tells the calculation whether settlements exist at all, which a sum of 0 could not show.
        e.acertos_com_linhas = Q_Acerto->Active() && !Q_Acerto->IsEmpty();
        if (e.acertos_com_linhas)
            for (Q_Acerto->First(); !Q_Acerto->Eof(); Q_Acerto->Next()) {
                e.icms_origem_acertos += Q_Acerto->FieldByName("ICMS_ORIGEM").AsFloat();
                e.bruto_acertos += Q_Acerto->FieldByName("VALOR_BRUTO").AsFloat();
            }
    }
    // Read again on each call, because the tax steps that call this method change the withheld
    // taxes.
    Q_OutrosImpostos->Close();
    Q_OutrosImpostos->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(n.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_OutrosImpostos->Open();
    e.retidos = Q_OutrosImpostos->FieldByName("RETIDOS").AsFloat();
    e.total_outros_impostos = Q_Outra_Tributacao->Active() && !Q_Outra_Tributacao->IsEmpty()
                                  ? Q_Outra_Tributacao->FieldByName("TOTAL_IMPOSTOS").AsFloat()
                                  : 0;
    e.valor_liquido_total_nota = RetornaConfiguracao("VALOR_LIQUIDO_TOTAL_NOTA").toInt() == 1;
    e.integracao_inac = RetornaConfiguracao("integracao_INAC").toInt() != 0;
    // The header's present amounts go in as input; all of them are gathered before a result is
    // written, so no new value mixes with the old ones.
    e.total_produtos = n.FieldByName("TOTAL_PRODUTOS").AsFloat();
    e.descontos = n.FieldByName("DESCONTOS").AsFloat();
    e.frete = n.FieldByName("FRETE").AsFloat();
    e.despesas_acessorias = n.FieldByName("DESPESAS_ACESSORIAS").AsFloat();
    e.valor_ipi = n.FieldByName("VALOR_IPI").AsFloat();
    e.valor_total = n.FieldByName("VALOR_TOTAL").AsFloat();
    const Totais t = CalculaTotais(e);
    // poe writes nothing to a browsed note, so the edit is opened here.
    if (!editando())
        n.Edit();
    poe("DESPESAS_ACESSORIAS", t.despesas_acessorias);
    poe("TOTAL_PRODUTOS", t.total_produtos);
    poe("VALOR_TOTAL", t.valor_total);
    poe("PESO_BRUTO", t.peso_bruto);
    poe("PESO_LIQUIDO", t.peso_liquido);
}

// The short form of CalculaValores for an amount typed in the header: it works from the header and
// the other taxes, without walking items or settlements, and changes VALOR_TOTAL alone. It needs
// the VALOR_LIQUIDO_TOTAL_NOTA setting at 1 and a note being edited.
void TF_NotaEntradaDetalhe::Valor_Total()
{
    const bool automatica = Lista->FiltroAutomatica();
    if (!Lista->FiltroServico() && !(automatica && !acertoEncerrado()))
        return;
    if (RetornaConfiguracao("VALOR_LIQUIDO_TOTAL_NOTA").toInt() != 1 || !editando())
        return;
    Query &n = nota();
    Q_OutrosImpostos->Close();
    Q_OutrosImpostos->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(n.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_OutrosImpostos->Open();
    // Item and settlement sums are left at their starting values; the header amounts and taxes
    // below are what this path fills in.
    EntradaTotais e;
    e.total_produtos = n.FieldByName("TOTAL_PRODUTOS").AsFloat();
    e.descontos = n.FieldByName("DESCONTOS").AsFloat();
    e.frete = n.FieldByName("FRETE").AsFloat();
    e.despesas_acessorias = n.FieldByName("DESPESAS_ACESSORIAS").AsFloat();
    e.valor_ipi = n.FieldByName("VALOR_IPI").AsFloat();
    e.retidos = Q_OutrosImpostos->FieldByName("RETIDOS").AsFloat();
    e.integracao_inac = RetornaConfiguracao("integracao_INAC").toInt() != 0;
    e.total_outros_impostos = Q_Outra_Tributacao->Active() && !Q_Outra_Tributacao->IsEmpty()
                                  ? Q_Outra_Tributacao->FieldByName("TOTAL_IMPOSTOS").AsFloat()
                                  : 0;
    poe("VALOR_TOTAL", TotalDoCabecalho(e));
}

// ---------------------------------------------------------------- tax tabs

QString TF_NotaEntradaDetalhe::ValidaNatureza()
{
    const double empresa = nota().FieldByName("CODIGO_EMPRESA").AsFloat();
    return ValidaNaturezaOperacao(Edit1->Text().trimmed(), UFEmpresa(empresa),
                                  UFFornecedor(nota().FieldByName("ID_ENTIDADE").AsFloat(),
                                               nota().FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()));
}

void TF_NotaEntradaDetalhe::Lista_Natureza()
{
    // The typed text is kept aside and put back at the end, since loading new items may change
    // what the box shows.
    const QString texto = Edit1->Text();
    Query q;
    // The natures come from the stored lines, so a line not yet saved is missing from the list.
    q.SQL.SetText("SELECT /*PRG# 3337*/ DISTINCT CODIGO_NATUREZA_OPERACAO FROM ORVIK_MAT.TRIBUTACAO_ENTRADA "
                  "WHERE SEQUENCIAL_NOTA_ENTRADA = :n AND CODIGO_NATUREZA_OPERACAO IS NOT NULL ORDER BY 1");
    q.ParamByName("n").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    q.Open();
    QStringList itens;
    for (q.First(); !q.Eof(); q.Next())
        itens << q.Fields(0).AsString();
    Edit1->SetItems(itens);
    Edit1->setEditText(texto);
}

void TF_NotaEntradaDetalhe::Edit1Exit(QObject *)
{
    // A blank becomes "0", the mark for no nature: it passes without a check and leaves the name
    // empty.
    if (Edit1->Text().trimmed().isEmpty())
        Edit1->setEditText(QStringLiteral("0"));
    // Cleared before the check, so that a refused nature does not keep the previous one's name
    // beside it.
    Label_Natureza->clear();
    if (Edit1->Text().trimmed() != QLatin1String("0"))
        Label_Natureza->setText(ValidaNatureza());

    const bool nfe = utiliza_nfe == 1;
    // With no line, or under NF-e, changing is off. Adding stays on for a new note without NF-e;
    // an existing note must also have no closed settlement and no servico_impressa. Under NF-e the
    // result is false whatever the rest says. Once lines exist, changing is turned on and the add
    // button keeps its state.
    if (Q_Tributacao->IsEmpty() || nfe) {
        SpeedButton17->setEnabled(false);
        bool novo = true;
        if (nota().State() == DataSetState::Edit || nfe)
            novo = !acertoEncerrado() && servico_impressa != 1 && !nfe;
        SpeedButton16->setEnabled(novo);
    } else {
        SpeedButton17->setEnabled(true);
    }
    // The menu entries copy the buttons, so the two ways to one action agree.
    Adiciona2->setEnabled(SpeedButton16->isEnabled());
    Modifica2->setEnabled(SpeedButton17->isEnabled());

    const Query &n = nota();
    // Leaving the field is more than a check: on a note with both amounts above 0 this saves the
    // note, recalculates its other taxes and updates the totals.
    if (n.FieldByName("TOTAL_PRODUTOS").AsFloat() > 0 && n.FieldByName("VALOR_TOTAL").AsFloat() > 0)
        calcula_outras_tributacoes(n.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
}

void TF_NotaEntradaDetalhe::trocaAba()
{
    // The list is filled before the current line's nature replaces the text, because
    // Lista_Natureza puts back the text it found.
    Lista_Natureza();
    QWidget *atual = PageControl1->currentWidget();
    if (atual == TS_Tributacao) {
        if (!Q_Tributacao->IsEmpty())
            Edit1->setEditText(Q_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
        // Run as if the user had left the field, so the name, the buttons and the taxes match the
        // nature now shown.
        Edit1Exit(Edit1);
    } else if (atual == TS_OutrasTributacoes && RetornaConfiguracao("integracao_INAC").toInt() == 1
               && Q_Outra_Tributacao->IsEmpty()) {
        // An empty tab is filled when it is opened; geraTributacaoInac itself declines if the note
        // is not stored yet.
        geraTributacaoInac();
    }
}

void TF_NotaEntradaDetalhe::PageControl1Change(QObject *)
{
    QWidget *atual = PageControl1->currentWidget();
    const QVariant sequencial = nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
    // The part behind the tab is read again on entry, so it shows what other steps wrote
    // meanwhile. The other tabs give nullptr and skip this.
    Query *parte = atual == TS_Itens ? Q_ItemNota : atual == TS_ItensEspecie ? Q_ItemEspecieNota
                                                : atual == TS_Acerto        ? Q_Acerto
                                                                            : nullptr;
    if (parte) {
        parte->Close();
        parte->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(sequencial);
        parte->Open();
    }
    verifica_qryTituloPagar();
    trocaAba();
}

// Builds the tax lines from the note as stored, so callers have to save first, as GravaNota and
// SpeedButton19Click do. The transaction ends before the lines are read again for the grid.
void TF_NotaEntradaDetalhe::GerarTributacao(bool NotaAutomatica)
{
    Query &n = nota();
    {
        Transaction t(*n.GetDatabase());
        GeraTributacao(n.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(), n.FieldByName("CODIGO_EMPRESA").AsFloat(),
                       NotaAutomatica);
        t.Commit();
    }
    abreTributacoes();
}

void TF_NotaEntradaDetalhe::calcula_outras_tributacoes(double sequencial_nota_entrada)
{
    if (nota().FieldByName("VALOR_TOTAL").AsFloat() <= 0)
        return;
    // Saved without registraInicial, so renumeraNota still goes back to the earlier species,
    // series and number.
    gravaIntermediaria(false);
    {
        Transaction t(*nota().GetDatabase());
        CalculaOutrosImpostos(sequencial_nota_entrada);
        t.Commit();
    }
    // Taxes and settlements are both reopened before CalculaValores, which reads the tax total and
    // the settlement sums from these queries.
    abreOutrasTributacoes();
    Q_Acerto->Close();
    Q_Acerto->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(sequencial_nota_entrada);
    Q_Acerto->Open();
    CalculaValores();
}

void TF_NotaEntradaDetalhe::geraTributacaoInac()
{
    // Without a stored note the generated lines would have nothing to refer to, so an unsaved one
    // is skipped quietly.
    if (!notaGravada())
        return;
    {
        Transaction t(*nota().GetDatabase());
        GeraTributacaoInac(nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
        t.Commit();
    }
    abreOutrasTributacoes();
    CalculaValores();
}

// The namespace is needed: unqualified, the name would find this method again and call it without
// end.
void TF_NotaEntradaDetalhe::ValidaPisCofinsItem(Query &Item) { notas_entrada::ValidaPisCofinsItem(Item); }

void TF_NotaEntradaDetalhe::SpeedButton16Click(QObject *)
{
    if (!SpeedButton16->isEnabled())
        return;
    // The line to be added carries the note's key, so the note is stored first.
    gravaIntermediaria(false);
    F_NotaEntradaDetalheTributacao->NovoRegistro(*Q_Tributacao);
}

void TF_NotaEntradaDetalhe::SpeedButton17Click(QObject *)
{
    if (!SpeedButton17->isEnabled())
        return;
    // An existing note is already in the table, so the save is needed for a new one alone.
    if (inserindo())
        gravaIntermediaria(true);
    F_NotaEntradaDetalheTributacao->AlteraRegistro(*Q_Tributacao);
    // The line may have come back with another nature; this shows it and recalculates the taxes.
    trocaAba();
}

void TF_NotaEntradaDetalhe::SpeedButton18Click(QObject *)
{
    if (!SpeedButton18->isEnabled())
        return;
    gravaIntermediaria(true);
    F_NotaEntradaDetalheTributacao->ExcluiRegistro(*Q_Tributacao);
    // After the last line is gone the exit's rule turns changing off and decides again whether
    // adding is allowed.
    Edit1Exit(Edit1);
}

void TF_NotaEntradaDetalhe::SpeedButton19Click(QObject *)
{
    // The generation reads the stored note, so what is being typed has to be written before it
    // starts.
    gravaIntermediaria(true);
    GerarTributacao(PageControl1->isTabVisible(PageControl1->indexOf(TS_ItensEspecie)));
    Lista_Natureza();
    Edit1Exit(Edit1);
}

void TF_NotaEntradaDetalhe::DBGrid4CellClick(QObject *)
{
    if (Q_Tributacao->IsEmpty())
        return;
    // Clicking a line whose nature is already shown does nothing, which spares the save and the
    // recalculation that trocaAba can set off.
    if (Q_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO").AsString() != Edit1->Text().trimmed())
        trocaAba();
}

// One handler for add, change and delete of the other taxes, told apart by the sender. A sender
// that is neither an add nor a delete control means change; change and delete do nothing on an
// empty list.
void TF_NotaEntradaDetalhe::SpeedButton20Click(QObject *Sender)
{
    gravaIntermediaria(true);
    auto *dialogo = CreateForm<TF_NotaEntradaDetalheOutraTributacao>(this);
    struct Libera {
        TF_NotaEntradaDetalheOutraTributacao *d;
        ~Libera() { d->Free(); }
    } libera{dialogo};
    if (Sender == SpeedButton20 || Sender == Adiciona3)
        dialogo->NovoRegistro(*Q_Outra_Tributacao);
    else if (Sender == SpeedButton22 || Sender == Exclui3) {
        if (!Q_Outra_Tributacao->IsEmpty())
            dialogo->ExcluiRegistro(*Q_Outra_Tributacao);
    } else if (!Q_Outra_Tributacao->IsEmpty())
        dialogo->AlteraRegistro(*Q_Outra_Tributacao);
    // Reopened whatever the dialog did, which also refreshes the total under the grid.
    abreOutrasTributacoes();
}

void TF_NotaEntradaDetalhe::SpeedButton27Click(QObject *)
{
    if (RetornaConfiguracao("integracao_INAC").toInt() != 1)
        return;
    gravaIntermediaria(true);
    geraTributacaoInac();
}

void TF_NotaEntradaDetalhe::Q_Outra_TributacaoAfterScroll(Query &q)
{
    // A line with ORIGEM "A" is locked under NF-e. With utiliza_nfe 1, "A" disables change and
    // delete and another origin allows them; without NF-e both are allowed. An empty list or
    // servico_impressa disables them in each case.
    const bool automatica = !q.IsEmpty() && q.FieldByName("ORIGEM").AsString() == QLatin1String("A");
    const bool livre = !(utiliza_nfe == 1 && automatica);
    for (SpeedButton *b : {SpeedButton21, SpeedButton22})
        b->setEnabled(livre && !q.IsEmpty() && servico_impressa != 1);
    Modifica3->setEnabled(SpeedButton21->isEnabled());
    Exclui3->setEnabled(SpeedButton22->isEnabled());
}

// ---------------------------------------------------------------- items

void TF_NotaEntradaDetalhe::formataItens(Query &itens)
{
    // Both item queries come through here. Their columns differ, so FindField skips those missing,
    // and PESO is formatted for the free items alone.
    const bool especie = &itens == Q_ItemEspecieNota;
    for (const char *c : {"VALOR_UNITARIO", "ALIQUOTA_ICMS", "ALIQUOTA_IPI", "VALOR_IPI", "ALIQUOTA_IPI_NFE",
                          "VALOR_IPI_NFE", "VALOR_TOTAL", "Valor Total", "VALOR_TOTAL_ITEM", "BASE_CALCULO_PIS",
                          "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "CRED_PRESUMIDO_PISCOFINS",
                          "REDUCAO_ICMS", "REDUCAO_BASE_ICMS", "BASE_CALCULO_ICMS", "BASE_CALCULO_IPI",
                          "TOTAL DOS PRODUTOS"})
        if (Field *f = itens.FindField(c))
            f->DisplayFormat = QStringLiteral("###,###,##0.00");
    for (const char *c : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"})
        if (Field *f = itens.FindField(c))
            f->DisplayFormat = QStringLiteral("###,###,##0.0000");
    if (!especie)
        itens.FieldByName("PESO").DisplayFormat = QStringLiteral("###,###,##0.000");
}

void TF_NotaEntradaDetalhe::HabilitarCategoria()
{
    // The category is locked while the note has an item of either kind. A query that is not open
    // counts as having none.
    const bool itens = (Q_ItemNota->Active() && !Q_ItemNota->IsEmpty())
                       || (Q_ItemEspecieNota->Active() && !Q_ItemEspecieNota->IsEmpty());
    HabilitaCampo(DBEdit5, itens ? 0 : 1);
    B_Categoria->setEnabled(!itens);
}

void TF_NotaEntradaDetalhe::propoeSituacaoIcms(Query &item)
{
    const Query &n = nota();
    // UF may be missing from the note's query; an empty text is then passed to the proposal.
    const Field *uf = n.FindField("UF");
    const SituacaoProposta p =
        PropoeSituacaoIcms(n.FieldByName("CODIGO_EMPRESA").AsFloat(), n.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat(),
                           uf ? uf->AsString() : QString());
    // Without a proposal the item is left as it is; with one, code and description are written
    // together so they cannot disagree.
    if (p.codigo.isEmpty())
        return;
    item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(p.codigo);
    item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").SetAsString(p.descricao);
}

void TF_NotaEntradaDetalhe::Q_ItemNotaAfterInsert(Query &q)
{
    q.FieldByName("ID_ITEM_DESCRICAO_NOTA").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_ITEM_DESCRICAO_NOTA"));
    // The note's key is written at insert, which is why abreItem saves the note before the dialog
    // opens.
    q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    for (const char *c : {"PESO", "VALOR_UNITARIO", "QUANTIDADE", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "ALIQUOTA_IPI",
                          "VALOR_IPI"})
        q.FieldByName(c).SetAsFloat(0);
    q.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("0"));
    propoeSituacaoIcms(q);
}

void TF_NotaEntradaDetalhe::Q_ItemNotaBeforePost(Query &q)
{
    // The values shown go into the columns that are stored, the description cut to 250 characters.
    // COFINS takes its base and situation from PIS, so whatever those two columns held before is
    // replaced.
    q.FieldByName("VALOR_TOTAL_ITEM").SetValue(q.FieldByName("Valor Total").Value());
    q.FieldByName("DESCRICAO_ITEM").SetAsString(q.FieldByName("DESCRICAO").AsString().left(250));
    q.FieldByName("BASE_CALCULO_COFINS").SetValue(q.FieldByName("BASE_CALCULO_PIS").Value());
    q.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(q.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value());
    // The IPI situation as its field's exit checks it.
    TF_NotaEntradaDetalheItem *dialogo = F_NotaEntradaDetalheItem;
    // If the item dialog is editing this very query, its own field check runs, so a refusal can
    // lead the user to the field. Otherwise the value is checked directly.
    if (dialogo && dialogo->MainTable == &q) {
        try {
            dialogo->DBEdit_SituacaoIPIExit(dialogo->DBEdit_SituacaoIPI);
        } catch (...) {
            // The tab is brought forward first: a field on a hidden page is not visible and would
            // not receive the focus.
            dialogo->PageControl1->setCurrentWidget(dialogo->TS_IPI);
            if (dialogo->DBEdit_SituacaoIPI->isVisible())
                dialogo->DBEdit_SituacaoIPI->setFocus();
            throw;
        }
    } else {
        ValidaSituacaoIpi(q.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString());
    }
    q.FieldByName("ID_CLASSIFICACAO_FISCAL").SetValue(IdClassificacao(q.FieldByName("CODIGO_CLASSIFICACAO_FISCAL").AsString()));
    // Checked last, with the values as they stand in the item after the copies above; an exception
    // here stops the post.
    TributosItem t;
    t.situacao_icms = q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    t.aliquota_icms = q.FieldByName("ALIQUOTA_ICMS").AsFloat();
    t.situacao_pis_cofins = q.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString();
    t.aliquota_pis = q.FieldByName("ALIQUOTA_PERCENTUAL_PIS").AsFloat();
    t.aliquota_cofins = q.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").AsFloat();
    t.valor_pis = q.FieldByName("VALOR_PIS_NFE").AsFloat();
    t.valor_cofins = q.FieldByName("VALOR_COFINS_NFE").AsFloat();
    ValidaTributosItem(t);
}

void TF_NotaEntradaDetalhe::Q_ItemNotaAfterPost(Query &q)
{
    HabilitarCategoria();
    // An incomplete item stays in the dialog: the save stops before writing it.
    ValidaPisCofinsItem(q);
}

void TF_NotaEntradaDetalhe::Q_ItemEspecieNotaAfterInsert(Query &q)
{
    // Key, note and zero amounts are set before the ICMS situation is proposed, so a proposal
    // comes to a complete row.
    q.FieldByName("ID_ITEM_ESPECIE_NOTA").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_ITEM_ESPECIE_NOTA"));
    q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Lista->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    for (const char *c : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "ALIQUOTA_ICMS"})
        q.FieldByName(c).SetAsFloat(0);
    propoeSituacaoIcms(q);
}

void TF_NotaEntradaDetalhe::Q_ItemEspecieNotaBeforePost(Query &q)
{
    // The unit belongs to the cattle species and is not typed in the item, so it is looked up
    // again at each post.
    const QVariantMap especie =
        SelectRow("SELECT /*PRG# 3337*/ DESCRICAO, CODIGO_UNIDADE_MEDIDA FROM ORVIK_PEC.ESPECIE_GADO "
                  "WHERE ID_ESPECIE_GADO = :ESPECIE",
                  {{"ESPECIE", q.FieldByName("ID_ESPECIE_GADO").Value()}});
    const QString unidade = especie.value("CODIGO_UNIDADE_MEDIDA").toString().trimmed();
    q.FieldByName("CODIGO_UNIDADE_MEDIDA").SetValue(unidade.isEmpty() ? QVariant() : QVariant(unidade));
    q.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(q.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value());
    // A species without a unit is refused: the message names it, and Abort stops the post.
    if (unidade.isEmpty()) {
        MessageDlg(tr("É necessário cadastrar a unidade de Medida para a espécie ") + especie.value("DESCRICAO").toString()
                       + tr(" no Cadastro de Espécie de Gado! "),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    // Cattle items are checked before the post, free items after it in Q_ItemNotaAfterPost.
    ValidaPisCofinsItem(q);
}

void TF_NotaEntradaDetalhe::Q_ItemEspecieNotaAfterPost(Query &) { HabilitarCategoria(); }

// The common course for both kinds of item: save the note, open the matching dialog for add,
// change or delete, then bring totals and taxation up to date. The dialog type is the template
// parameter; the caller passes the controls that mean add and delete.
template <class Dialogo>
void TF_NotaEntradaDetalhe::abreItem(Query &itens, QObject *Sender, bool pode, QObject *inclui, QObject *exclui)
{
    // Being the first local object, it is destroyed last, after Libera has freed the dialog that
    // used the query. Exceptions are swallowed because the destructor may run while another one is
    // under way, and a second would end the program.
    struct Depois {
        TF_NotaEntradaDetalhe *ed;
        Query &itens;
        ~Depois()
        {
            // What the dialog left unsaved is dropped; the note's values and
            // taxation follow the stored items, also after an error.
            try {
                if (itens.State() == DataSetState::Insert || itens.State() == DataSetState::Edit)
                    itens.Cancel();
                if (itens.UpdatesPending())
                    itens.CancelUpdates();
            } catch (...) {
            }
        }
    } depois{this, itens};
    if (pode) {
        gravaIntermediaria(true);
        auto *dialogo = CreateForm<Dialogo>(this);
        struct Libera {
            Dialogo *d;
            ~Libera() { d->Free(); }
        } libera{dialogo};
        // A sender that is neither the add nor the delete control changes the current item; on an
        // empty list both change and delete do nothing.
        if (Sender == inclui)
            dialogo->NovoRegistro(itens);
        else if (itens.IsEmpty())
            ;
        else if (Sender == exclui)
            dialogo->ExcluiRegistro(itens, true, 0);
        else
            dialogo->AlteraRegistro(itens);
    }
    // Totals come first: the next call saves the note with them and then generates the tax lines
    // from what was stored.
    CalculaValores();
    SpeedButton19Click(SpeedButton19);
}

void TF_NotaEntradaDetalhe::ItemNotaClick(QObject *Sender)
{
    // Menu and button lead to one comparison in abreItem. From Adiciona4 the add control is
    // Adiciona4 itself, so it matches; from Modifica4 neither control matches and the item is
    // changed. The cast gives both branches of the choice one pointer type.
    QObject *inclui = Sender == Adiciona4 ? static_cast<QObject *>(Adiciona4) : B_IncluiItem;
    QObject *exclui = Sender == Exclui4 ? static_cast<QObject *>(Exclui4) : B_ExcluiItem;
    abreItem<TF_NotaEntradaDetalheItem>(*Q_ItemNota, Sender, B_IncluiItem->isEnabled(), inclui, exclui);
}

void TF_NotaEntradaDetalhe::ItemEspecieNotaClick(QObject *Sender)
{
    QObject *inclui = Sender == Adiciona5 ? static_cast<QObject *>(Adiciona5) : B_IncluiItemEspecie;
    QObject *exclui = Sender == Exclui5 ? static_cast<QObject *>(Exclui5) : B_ExcluiItemEspecie;
    // Cattle items may be opened if either adding or changing is enabled, where free items look at
    // the add button alone.
    abreItem<TF_NotaEntradaDetalheItemEspecie>(*Q_ItemEspecieNota, Sender,
                                               B_IncluiItemEspecie->isEnabled() || B_ModificaItemEspecie->isEnabled(),
                                               inclui, exclui);
}

// ---------------------------------------------------------------- settlements

void TF_NotaEntradaDetalhe::Q_AcertoAfterInsert(Query &q)
{
    // A new settlement gets its key, the server's date without the time, the database user and the
    // note's rural property, so the dialog can list its lots by key from the start.
    const Query &n = nota();
    q.FieldByName("ID_ACERTO").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_ACERTO"));
    q.FieldByName("DATA").SetValue(RetornaDataHoraServidor().date());
    q.FieldByName("USUARIO").SetAsString(RetornaUsuarioBanco());
    q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(n.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    q.FieldByName("SITUACAO_ACERTO").SetAsString(QStringLiteral("C"));
    q.FieldByName("VALOR_DESPESAS").SetAsFloat(0);
    q.FieldByName("ALIQUOTA_FUNRURAL").SetAsFloat(0);
    q.FieldByName("ID_PROPRIEDADE_RURAL").SetValue(n.FieldByName("ID_PROPRIEDADE_RURAL").Value());
    // The description is taken if the note's query has such a column; DBEdit_PropriedadeExit keeps
    // it up to date in the note.
    if (const Field *d = n.FindField("Propriedade Rural"))
        q.FieldByName("DESCRICAO").SetValue(d->Value());
}

void TF_NotaEntradaDetalhe::gravaAcertoNota()
{
    // Counts as new when the user chose add and the row was really inserted by this save. Adding a
    // lot saves the new settlement first, with NOVO 1; the dialog's later save is an update and
    // passes 0, so the first-time effects are not asked for twice.
    const bool novo = novo_acerto == 1 && m_acertoInserido;
    m_acertoInserido = false;
    Query q;
    q.SQL.SetText("SELECT orvik_pec.grava_acerto_nota(:ID_ACERTO, :NOVO)");
    q.ParamByName("ID_ACERTO").SetValue(Q_Acerto->FieldByName("ID_ACERTO").Value());
    q.ParamByName("NOVO").SetAsInteger(novo ? 1 : 0);
    q.ExecSQL();
}

void TF_NotaEntradaDetalhe::reabreAcertos()
{
    // What the dialog left open or cached is dropped before the query is closed and read again
    // from the database.
    if (Q_Acerto->State() == DataSetState::Insert || Q_Acerto->State() == DataSetState::Edit)
        Q_Acerto->Cancel();
    if (Q_Acerto->UpdatesPending())
        Q_Acerto->CancelUpdates();
    Q_Acerto->Close();
    Q_Acerto->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_Acerto->Open();
    // The settlement's save set the note's ICMS to recover; the note being
    // edited takes it, so that saving the note keeps it.
    poe("ICMS_REC_ORIGEM", valor("SELECT ICMS_REC_ORIGEM FROM ORVIK_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :n",
                                 {{"n", nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}}));
}

// Add, change and delete of settlements, all three allowed by the add button's state. The note is
// saved first, and the settlements are read again afterwards, also when the dialog fails.
void TF_NotaEntradaDetalhe::AcertoClick(QObject *Sender)
{
    if (!B_IncluiAcerto->isEnabled())
        return;
    gravaIntermediaria(true);
    auto *dialogo = CreateForm<TF_NotaEntradaAcerto>(this);
    try {
        // While the hook lives, a commit with action 0 in the dialog also runs gravaAcertoNota,
        // including the intermediate saves made before a lot is added or removed.
        TF_DetailGrid5::OnCommitScope hook(*dialogo, [this](int acao) {
            if (acao == 0)
                gravaAcertoNota();
        });
        // A flag left from an earlier dialog must not make this save look like an insert.
        m_acertoInserido = false;
        if (Sender == B_IncluiAcerto || Sender == Adiciona6) {
            novo_acerto = 1;
            dialogo->NovoRegistro(*Q_Acerto);
        } else if (Q_Acerto->IsEmpty()) {
        } else if (Sender == B_ExcluiAcerto || Sender == Exclui6) {
            dialogo->ExcluiRegistro(*Q_Acerto, true, 0);
        } else {
            novo_acerto = 0;
            dialogo->AlteraRegistro(*Q_Acerto);
        }
    } catch (...) {
        // The dialog is freed before the query it works on is reopened. An error in the reopening
        // is swallowed so that the first exception is the one passed on.
        dialogo->Free();
        try {
            reabreAcertos();
        } catch (...) {
        }
        throw;
    }
    dialogo->Free();
    reabreAcertos();
}

// ---------------------------------------------------------------- payables

void TF_NotaEntradaDetalhe::AbreTitulos()
{
    Q_Titulo_Pagar->Close();
    Q_Titulo_Pagar->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_Titulo_Pagar->ParamByName("EMPRESA").SetAsFloat(0);
    Q_Titulo_Pagar->Open();
    const bool temTitulos = !Q_Titulo_Pagar->IsEmpty();
    // A promissory note is printed from a title, so both buttons depend on there being one.
    B_Promissoria->setEnabled(temTitulos);
    B_PromissoriaCompra->setEnabled(temTitulos);
    verifica_qryTituloPagar();
}

void TF_NotaEntradaDetalhe::verifica_qryTituloPagar()
{
    // "Corpo da Nota" scrolls: its tab is the scroll area around the page.
    if (!PageControl1 || PageControl1->currentIndex() != 0 || !Q_Titulo_Pagar->Active())
        return;
    // New titles take their issue date from the entry date, so the date is open for change only
    // while the note has no title and is not locked.
    const bool semTitulos = Q_Titulo_Pagar->IsEmpty();
    HabilitaCampo(DBDateEdit2, semTitulos && servico_impressa != 1 ? 1 : 0);
}

// Tells how much of the note's value the titles already cover, so SpeedButton10Click can propose a
// title for the rest. Titles that belong to a tax line are left out of both sums.
double TF_NotaEntradaDetalhe::ValorCobertoTitulos()
{
    // The first sum takes the amounts recorded in VENCIMENTOS_NOTA, the second the titles tied to
    // the note without such a record; NOT EXISTS keeps a title from counting twice. Origins A and
    // T count there with their open balance, not below 0, and others with their full value. With
    // 300.00 recorded for an advance and an unrecorded ordinary title of 500.00, the result is
    // 800.00.
    return valor("SELECT /*PRG# 3337*/ COALESCE((SELECT SUM(V.VALOR_PAGO) FROM ORVIK_MAT.VENCIMENTOS_NOTA V "
                 "JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR "
                 "WHERE V.SEQUENCIAL_NOTA_ENTRADA = :n AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL), 0) "
                 "+ COALESCE((SELECT SUM(CASE WHEN T.ORIGEM IN ('A', 'T') "
                 "THEN GREATEST(PKG_TITULO_PAGAR.SALDO_ADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR), 0) ELSE T.VALOR END) "
                 "FROM ORVIK_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = :n "
                 "AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL AND NOT EXISTS (SELECT 1 FROM ORVIK_MAT.VENCIMENTOS_NOTA V "
                 "WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR "
                 "AND (V.SEQUENCIAL_NOTA_ENTRADA = :n OR COALESCE(T.ORIGEM, ' ') NOT IN ('A', 'T')))), 0)",
                 {{"n", nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}})
        .toDouble();
}

namespace {

using ListaTitulos = payables::ListaTitulosOculta;

// Reopens the note's payables when a step ends, also after an error.
struct ReabreTitulos {
    TF_NotaEntradaDetalhe *ed;
    ~ReabreTitulos()
    {
        // An exception leaving a destructor would end the program, so a failed reopening is kept
        // quiet.
        try {
            ed->AbreTitulos();
        } catch (...) {
        }
    }
};

} // namespace

void TF_NotaEntradaDetalhe::AdiantamentosDaNota()
{
    auto *dialogo = CreateForm<TF_NotaEntradaDetalheTituloAdiantamento>(this);
    struct Libera {
        TF_NotaEntradaDetalheTituloAdiantamento *d;
        ~Libera() { d->Free(); }
    } libera{dialogo};
    dialogo->sequencial_nota_entrada = nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
    // The payables are read again after each link, so the grid behind the dialog is current and
    // the caller then sees the new coverage.
    dialogo->AposVincular = [this] { AbreTitulos(); };
    if (dialogo->Abre(nota().FieldByName("CGC_FORNECEDOR").Value(), nota().FieldByName("CODIGO_EMPRESA").Value()))
        orvik::ShowModal(dialogo);
}

// Adds a title to the note: the note is saved and checked, advances are offered first, and a new
// title is proposed for the part of the value still uncovered. Nothing is proposed once the note
// is covered.
void TF_NotaEntradaDetalhe::SpeedButton10Click(QObject *)
{
    if (!SpeedButton10->isEnabled())
        return;
    gravaIntermediaria(true);
    Query &n = nota();
    // A note without value has nothing to pay; Abort ends the action after the message, with the
    // note already saved by the step above.
    if (n.FieldByName("VALOR_TOTAL").AsFloat() == 0) {
        MessageDlg(tr("É necessário informar o Valor da Nota!"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    if (n.FieldByName("DATA_ENTRADA").IsNull()) {
        MessageDlg(tr("A Data Entrada a Nota não pode ser Nulo!"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    const QVariant sequencial = n.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
    // Kept open on purpose: Q_Titulo_PagarAfterInsert takes CODIGO_EMPENHO from this query when it
    // has a row.
    Q_Empenho->Close();
    Q_Empenho->ParamByName("CGC_FORNECEDOR").SetValue(n.FieldByName("CGC_FORNECEDOR").Value());
    Q_Empenho->Open();

    // Amounts are compared as rounded currency, since sums in double can miss equality: 0.1 + 0.2
    // is not exactly 0.3 there.
    const Currency total = Currency::FromDouble(n.FieldByName("VALOR_TOTAL").AsFloat()).Round(2);
    const Currency pagos = Currency::FromDouble(
        valor("SELECT COALESCE(SUM(VALOR_PAGO), 0) FROM ORVIK_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :n",
              {{"n", sequencial}})
            .toDouble()).Round(2);
    if (total > pagos)
        AdiantamentosDaNota();

    // Measured after the advances dialog, so what was linked there already counts.
    const Currency coberto = Currency::FromDouble(ValorCobertoTitulos()).Round(2);
    if (!(total > coberto))
        return;
    // For a note of 1000.00 with 800.00 covered, the new title is proposed with 200.00.
    const Currency resto = total - coberto;
    {
        // The inner block closes the hidden list before AbreTitulos reads the result.
        ListaTitulos lista(this);
        Query &t = lista.NovoTitulo();
        const QVariant empresa = n.FieldByName("CODIGO_EMPRESA").Value();
        t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(sequencial);
        t.FieldByName("CODIGO_EMPRESA").SetValue(empresa);
        t.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(empresa);
        t.FieldByName("CODIGO_FORNECEDOR").SetValue(n.FieldByName("CODIGO_FORNECEDOR").Value());
        t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetValue(n.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Value());
        t.FieldByName("DATA_EMISSAO").SetValue(n.FieldByName("DATA_ENTRADA").Value());
        t.FieldByName("CODIGO_INDICE").SetAsFloat(1);
        t.FieldByName("ORIGEM").SetAsString(QStringLiteral("M"));
        t.FieldByName("NUMERO_TITULO_BANCO").SetAsString(QStringLiteral("."));
        // Used twice, for the number first shown and again at the post, so both come from the same
        // rule.
        auto numero = [&] {
            return valor("SELECT ORVIK_FIN.COMPLEMENTO_TITULO(:n, (SELECT COMPLEMENTO_TITULO FROM "
                         "ORVIK_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :e), :c)",
                         {{"n", sequencial}, {"e", empresa}, {"c", n.FieldByName("NUMERO_COMPLEMENTO").Value()}})
                .toString();
        };
        QString proposto = numero();
        t.FieldByName("NUMERO_TITULO").SetAsString(proposto);
        t.FieldByName("VALOR").SetValue(resto.ToDouble());
        // The number shown was taken outside any transaction, so another desk
        // adding a title to this note meanwhile got the same one. The post of
        // the new title runs inside the save's transaction: there the number
        // is taken again, under the note's row lock that lasts until the save
        // commits, unless the user typed another.
        const Query::Event regras = t.BeforePost;
        t.BeforePost = [&, regras](Query &q) {
            Field &campo = q.FieldByName("NUMERO_TITULO");
            if ((q.State() == DataSetState::Insert || q.GetUpdateStatus() == UpdateStatus::Inserted) &&
                campo.AsString() == proposto) {
                // The number proposed is remembered again, so if the post is repeated it is still
                // recognised as one the user did not type.
                proposto = numero();
                campo.SetAsString(proposto);
            }
            if (regras)
                regras(q);
        };
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = 1;
        F_Titulo_Pagar_Detalhe->RG_Origem->setReadOnly(true);
        orvik::ShowModal(F_Titulo_Pagar_Detalhe);
    }
    AbreTitulos();
}

void TF_NotaEntradaDetalhe::SpeedButton11Click(QObject *)
{
    if (Q_Titulo_Pagar->IsEmpty())
        return;
    // Declared before the hidden list and so destroyed after it: the payables are read again once
    // the title editor is done, on the early return too.
    ReabreTitulos reabre{this};
    ListaTitulos lista(this);
    lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->SQL.Text();
    if (!lista.AbreNoTitulo(Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger())) {
        MessageDlg(tr("Usuário não possui direitos para alterar este vencimento !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    TF_Titulo_Pagar_Detalhe *editor = F_Titulo_Pagar_Detalhe;
    // From here one title is changed, so starting a new one is closed off at the button, the menu
    // entry and its shortcut.
    editor->B_Novo->setEnabled(false);
    editor->Novo1->setVisible(false);
    editor->Novo1->setEnabled(false);
    editor->Novo1->setShortcut(QKeySequence());
    editor->RG_Origem->setReadOnly(true);
    editor->RG_Origem->setEnabled(false);
    // The first letter decides: C, F or R tells the title editor that the note is closed.
    const QString situacao = nota().FieldByName("SITUACAO").AsString().left(1);
    editor->v_nota_entrada_fechado =
        situacao == QLatin1String("C") || situacao == QLatin1String("F") || situacao == QLatin1String("R") ? 1 : 0;
    // Goes through the list's own change button, so whatever that button does for a change in the
    // list happens here as well.
    lista->B_Altera->Click();
}

void TF_NotaEntradaDetalhe::SpeedButton12Click(QObject *)
{
    if (Q_Titulo_Pagar->IsEmpty())
        return;
    ReabreTitulos reabre{this};
    Query &t = *Q_Titulo_Pagar;
    // Origin and key are read before anything changes, as they decide between unlinking and
    // deleting.
    const QString origem = t.FieldByName("ORIGEM").AsString();
    const QVariant titulo = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    // Both statements share one transaction, so the title's link and its VENCIMENTOS_NOTA record
    // go together; one without the other would make ValorCobertoTitulos count wrongly.
    if (origem == QLatin1String("A") || origem == QLatin1String("T")) {
        // An advance or contract title only leaves the note.
        Transaction transacao(*t.GetDatabase());
        Query q;
        q.SQL.SetText("UPDATE ORVIK_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL "
                      "WHERE SEQUENCIAL_TITULO_PAGAR = :t");
        q.ParamByName("t").SetValue(titulo);
        q.ExecSQL();
        q.SQL.SetText("DELETE FROM ORVIK_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :n "
                      "AND SEQUENCIAL_TITULO_PAGAR = :t AND (CODIGO_FORNECEDOR = :f OR CODIGO_FORNECEDOR IS NULL)");
        q.ParamByName("n").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
        q.ParamByName("t").SetValue(titulo);
        q.ParamByName("f").SetValue(nota().FieldByName("CODIGO_FORNECEDOR").Value());
        q.ExecSQL();
        transacao.Commit();
        // The commit is done by now, and the reabre object refreshes the grid on the way out.
        return;
    }
    ListaTitulos lista(this);
    if (!lista.AbreNoTitulo(titulo.toLongLong())) {
        MessageDlg(tr("Usuário não possui direitos para excluir este vencimento !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // Deleted through the title dialog but on the editor's own query, so the BeforeDelete rules
    // set in the constructor apply.
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(t);
}

void TF_NotaEntradaDetalhe::Q_Titulo_PagarAfterInsert(Query &q)
{
    Query &n = nota();
    const double numero = n.FieldByName("NOTA_ENTRADA").AsFloat();
    // Written as a whole number: QString::number on a double would turn 1234567 into
    // "1.23457e+06".
    const QString textoNumero = QString::number(qint64(numero));
    q.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(RetornaSequencial("ORVIK_FIN.SQ_TITULO_PAGAR"));
    if (n.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() > 0)
        q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(n.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    const QVariant empresa = n.FieldByName("CODIGO_EMPRESA").Value();
    const QVariant razao = valor("SELECT RAZAO_SOCIAL FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :e", {{"e", empresa}});
    q.FieldByName("CODIGO_EMPRESA").SetValue(empresa);
    q.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(empresa);
    q.FieldByName("RAZAO_SOCIAL_EMPRESA").SetValue(razao);
    q.FieldByName("RAZAO_SOCIAL_LOCAL").SetValue(razao);
    q.FieldByName("CODIGO_FORNECEDOR").SetValue(n.FieldByName("CODIGO_FORNECEDOR").Value());
    q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetValue(n.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Value());
    q.FieldByName("DATA_EMISSAO").SetValue(n.FieldByName("DATA_ENTRADA").Value());
    q.FieldByName("CODIGO_USUARIO").SetAsInteger(RetornaCodigoUsuario());
    q.FieldByName("USUARIO_CRIACAO").SetAsString(RetornaUsuarioBanco());
    q.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    q.FieldByName("CODIGO_INDICE").SetValue(n.FieldByName("CODIGO_INDICE").Value());
    q.FieldByName("DESCRICAO_INDICE").SetValue(n.FieldByName("DESCRICAO_INDICE").Value());
    q.FieldByName("ORIGEM").SetAsString(QStringLiteral("D"));
    const double complemento = n.FieldByName("NUMERO_COMPLEMENTO").AsFloat();
    // A note that covers a range of numbers shows both ends: number 123 with complement 125 gives
    // "123 a 125", and without a complement just "123".
    q.FieldByName("NUMERO_TITULO")
        .SetAsString(complemento > 0 ? textoNumero + QStringLiteral(" a ") + QString::number(qint64(complemento))
                                     : textoNumero);
    q.FieldByName("NUMERO_TITULO_BANCO").SetAsString(textoNumero);
    if (Q_Empenho->Active() && !Q_Empenho->IsEmpty())
        q.FieldByName("CODIGO_EMPENHO").SetValue(Q_Empenho->FieldByName("CODIGO_EMPENHO").Value());
    q.FieldByName("NOTA_ENTRADA").SetAsFloat(numero);
    // The species whose code equals the note's sorts first, then the lowest key. A note species
    // unknown among the title species thus falls back to the first one, and an empty table leaves
    // the fields unset.
    const QVariantMap especie = SelectRow(
        "SELECT /*PRG# 3337*/ SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE FROM ORVIK_FIN.ESPECIE_TITULO "
        "ORDER BY CASE WHEN CODIGO_ESPECIE = :ESPECIE THEN 0 ELSE 1 END, SEQUENCIAL_ESPECIE_TITULO LIMIT 1",
        {{"ESPECIE", n.FieldByName("ESPECIE").AsString()}});
    if (!especie.isEmpty()) {
        q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie.value("SEQUENCIAL_ESPECIE_TITULO"));
        q.FieldByName("CODIGO_ESPECIE").SetValue(especie.value("CODIGO_ESPECIE"));
    }
}

void TF_NotaEntradaDetalhe::Q_Titulo_PagarBeforePost(Query &q)
{
    // A company the user may not use is refused rather than stored empty.
    if (valor("SELECT ORVIK.PERMISSAO_EMPRESA(:e)", {{"e", q.FieldByName("CODIGO_EMPRESA").Value()}}).toInt() != 1) {
        MessageDlg(tr("Empresa não permitida para este usuário! "), MsgDlgType::mtError, mbOK);
        Abort();
    }
    // The key is derived again from the code, which may have been changed since the insert
    // proposed it.
    q.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(valor("SELECT SEQUENCIAL_ESPECIE_TITULO FROM ORVIK_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :c",
                        {{"c", q.FieldByName("CODIGO_ESPECIE").AsString()}}));
    // For this pair of bank and payment mode both check digits are computed from the agency and
    // account, replacing what the fields held.
    if (q.FieldByName("CODIGO_BANCO_FORNECEDOR").AsInteger() == 237
        && q.FieldByName("MODALIDADE_PAGAMENTO").AsString() == QLatin1String("31")) {
        q.FieldByName("DIGITO_AGENCIA_FORNECEDOR")
            .SetAsString(DigitoModulo11Peso7(q.FieldByName("CODIGO_AGENCIA_FORNECEDOR").AsString()));
        q.FieldByName("DIGITO_CONTA_FORNECEDOR")
            .SetAsString(DigitoModulo11Peso7(q.FieldByName("CONTA_CORRENTE_FORNECEDOR").AsString()));
    }
}

void TF_NotaEntradaDetalhe::Q_Titulo_PagarAfterPost(Query &q)
{
    verifica_qryTituloPagar();
    // The supplier keeps the bank data of its last title.
    const QVariant fornecedor = q.FieldByName("CODIGO_FORNECEDOR").Value();
    if (fornecedor.isNull())
        return;
    // The supplier's present data is read to compare with, so that the update touches what differs
    // and a supplier not found is skipped.
    const QVariantMap atual = SelectRow("SELECT CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, "
                                        "DIGITO_CONTA_CORRENTE FROM ORVIK_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :f",
                                        {{"f", fornecedor}});
    if (atual.isEmpty())
        return;
    QStringList sets;
    QVariantMap params{{"f", fornecedor}};
    auto texto = [](const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); };
    const QString banco = q.FieldByName("CODIGO_BANCO_FORNECEDOR").AsString().trimmed();
    // A blank on the title does not erase the supplier's bank; the same holds for agency and
    // account below.
    if (!banco.isEmpty() && banco != texto(atual.value("CODIGO_BANCO"))) {
        sets << "CODIGO_BANCO = :banco";
        params["banco"] = q.FieldByName("CODIGO_BANCO_FORNECEDOR").Value();
    }
    const QString agencia = q.FieldByName("CODIGO_AGENCIA_FORNECEDOR").AsString().trimmed();
    // The digit travels with the agency: 1234 replaced by 5678 writes both columns, while an
    // unchanged agency writes neither. The account follows the same rule.
    if (!agencia.isEmpty() && agencia != texto(atual.value("CODIGO_AGENCIA"))) {
        sets << "CODIGO_AGENCIA = :agencia" << "DIGITO_AGENCIA = :dag";
        params["agencia"] = agencia;
        params["dag"] = q.FieldByName("DIGITO_AGENCIA_FORNECEDOR").Value();
    }
    const QString conta = q.FieldByName("CONTA_CORRENTE_FORNECEDOR").AsString().trimmed();
    if (!conta.isEmpty() && conta != texto(atual.value("CONTA_CORRENTE_FORNECEDOR"))) {
        sets << "CONTA_CORRENTE_FORNECEDOR = :conta" << "DIGITO_CONTA_CORRENTE = :dcc";
        params["conta"] = conta;
        params["dcc"] = q.FieldByName("DIGITO_CONTA_FORNECEDOR").Value();
    }
    // When nothing differs no statement is sent; SET without a column would not be valid.
    if (sets.isEmpty())
        return;
    Query u;
    u.SQL.SetText("UPDATE ORVIK_MAT.FORNECEDOR SET " + sets.join(", ") + " WHERE CODIGO_FORNECEDOR = :f");
    // The parameter names in the map match those placed in the text above, and :f is present from
    // the start.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        u.ParamByName(it.key()).SetValue(it.value());
    u.ExecSQL();
}

// ---------------------------------------------------------------- promissory notes

void TF_NotaEntradaDetalhe::dadosPromissoria(DadosPromissoria &d)
{
    Q_Empresa->Close();
    Q_Empresa->ParamByName("CODIGO_EMPRESA").SetValue(nota().FieldByName("CODIGO_EMPRESA").Value());
    Q_Empresa->Open();
    const Query &e = *Q_Empresa;
    d.razao_social = e.FieldByName("RAZAO_SOCIAL").AsString();
    d.filial = e.FieldByName("Filial").AsString();
    d.endereco = e.FieldByName("Endereço").AsString();
    d.cidade = e.FieldByName("CIDADE").AsString();
    d.uf = e.FieldByName("UF").AsString();
    d.inscricao_estadual = e.FieldByName("INSCRICAO_ESTADUAL").AsString();
    d.cgc = e.FieldByName("CGC").AsString();
    d.fone = e.FieldByName("FAX").AsString();
    try {
        d.logo = RetornaLogotipoEmpresa();
    } catch (...) {
        // A logo that does not load leaves the place empty.
    }
    // Reads the current row, so the note printed is for the title selected in the grid.
    const Query &t = *Q_Titulo_Pagar;
    d.vencimento = t.FieldByName("Vencimento NP").AsString();
    d.emissao = t.FieldByName("Emissão NP").AsString();
    d.mes_ano_vencimento = t.FieldByName("Mes Ano Vencimento").AsString();
    d.dia = int(t.FieldByName("Dia").AsInteger());
    d.valor = t.FieldByName("VALOR").AsFloat();
    d.fornecedor = t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString();
    d.cgc_fornecedor = t.FieldByName("CGC_FORNECEDOR").AsString();
    d.nota_entrada = t.FieldByName("NOTA_ENTRADA").AsString();
}

void TF_NotaEntradaDetalhe::SpeedButton25Click(QObject *)
{
    if (Q_Titulo_Pagar->IsEmpty())
        return;
    // Emptied so that the text of an earlier printing is not carried over when the dialog below is
    // closed without one.
    compra_ref.clear();
    Q_ItemNota->Close();
    Q_ItemNota->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_ItemNota->Open();
    DadosPromissoria d;
    dadosPromissoria(d);
    // With free items the quantity and unit come from the first one; without them the note is
    // taken as cattle and the heads of its items are added up.
    if (!Q_ItemNota->IsEmpty()) {
        Q_ItemNota->First();
        d.quantidade = FormatFloat("##,###,##0.###", Q_ItemNota->FieldByName("QUANTIDADE_TOTAL").AsFloat());
        d.unidade = Q_ItemNota->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString();
    } else {
        const double cabecas =
            valor("SELECT COALESCE(SUM(QUANTIDADE), 0) FROM ORVIK_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :n",
                  {{"n", nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}})
                .toDouble();
        d.cabecas = QString::number(qint64(cabecas)) + tr(" Cabeça(s)");
    }
    {
        auto *referente = CreateForm<TF_NotaEntradaDetalheCompraReferente>(this);
        struct Libera {
            TF_NotaEntradaDetalheCompraReferente *d;
            ~Libera() { d->Free(); }
        } libera{referente};
        orvik::ShowModal(referente);
    }
    // Read after the dialog has closed, which is when compra_ref holds what was entered for this
    // printing.
    d.compra_ref = compra_ref;
    const auto relatorio = PromissoriaRural(*Q_Empresa, d, Extenso);
    TF_Preview preview(this);
    preview.Execute(*relatorio);
}

void TF_NotaEntradaDetalhe::SpeedButton24Click(QObject *)
{
    if (Q_Titulo_Pagar->IsEmpty())
        return;
    // The type's key is looked up by its code, because the relationship table refers to the key.
    // If the type does not exist the comparison is with Null and the search lists nobody.
    const QVariant tipo = valor("SELECT ID_TIPO_ENTIDADE FROM ORVIK_VEN.TIPO_ENTIDADE WHERE CODIGO_TIPO_ENTIDADE = 7", {});
    const QVariant emitente =
        pesquisa({"SELECT /*PRG# 3337*/ E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ",
                  "  FROM ORVIK_VEN.ENTIDADE E",
                  "  JOIN ORVIK_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE",
                  " WHERE R.ID_TIPO_ENTIDADE = :TIPO"},
                 1, 2, 1, {{"TIPO", tipo}});
    // Without a chosen issuer nothing is printed.
    if (emitente.isNull())
        return;
    Q_Entidade->Close();
    Q_Entidade->ParamByName("CODIGO_ENTIDADE").SetValue(emitente);
    Q_Entidade->Open();
    // The shared data comes first; the issuer's name, document and address are added from the
    // entity just read.
    DadosPromissoria d;
    dadosPromissoria(d);
    d.emitente = Q_Entidade->FieldByName("NOME").AsString();
    d.cpf_cnpj_emitente = Q_Entidade->FieldByName("CPF_CNPJ").AsString();
    d.endereco_emitente = Q_Entidade->FieldByName("ENDERECO").AsString();
    const auto relatorio = PromissoriaSimples(*Q_Empresa, d, Extenso);
    TF_Preview preview(this);
    preview.Execute(*relatorio);
}
