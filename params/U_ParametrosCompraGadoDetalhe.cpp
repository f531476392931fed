/*
 * Drives the editor of one row of the per-company cattle purchase parameters, working on the data
 * source it borrows from the list window. The constructor wires handlers in three groups: code
 * lookups, rules that enable controls or clear columns, and child lists. FormShow then opens the
 * lists, applies the read-only state of a saved row and runs the rules on top, so the rules have
 * to come after the locking. Lookup buttons write a code to the row and call the edit's exit
 * handler, which checks or describes it. Child lists are saved as they are posted or deleted,
 * apart from the row itself, so several of their buttons first push the row through
 * GravaParametros. Refused input mostly ends in Abort, which leaves the handler and whatever save
 * called it.
 */
#include "params/U_ParametrosCompraGadoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "params/U_ParametrosCompraGado.h"
#include "params/icms/U_Grupo_Icms.h"
#include "params/U_RotinasParametros.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <cmath>

using namespace orvik;

// Set by FormCreate and reset by the destructor. It is null before an editor has been created and
// after the published one is gone, so code that uses it has to test it first.
TF_ParametrosCompraGadoDetalhe *F_ParametrosCompraGadoDetalhe = nullptr;

namespace {

// Tells whether the data set is in Edit or Insert, the two states in which its fields take values.
// A null query counts as not editing, so callers need no separate check.
bool emEdicao(const Query *q)
{
    return q && (q->State() == DataSetState::Edit || q->State() == DataSetState::Insert);
}

// Blank text counts as empty just as null does, so a column holding two spaces is empty. A zero is
// not: its text is "0". Callers that also treat zero as missing test the number themselves.
bool vazio(const QVariant &v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

QColor corJanela() { return Qt::white; }
// The colours tell three states apart: white for editable, button face for disabled and menu
// colour for read-only. The last two are read from the application palette on each call, so the
// next repaint follows a changed theme.
QColor corBotao() { return QApplication::palette().color(QPalette::Button); }
QColor corMenu() { return QApplication::palette("QMenu").color(QPalette::Window); }

void pinta(QWidget *w, const QColor &cor)
{
    // Works on a copy of the widget's palette, which has to be set back to take effect. Base is
    // the background role of text entry widgets, so labels and button faces keep their look.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// Enabled in the window colour, or disabled in the button-face colour; the
// read-only state an area was given stays as it is.
void habilita(QWidget *w, bool flag)
{
    w->setEnabled(flag);
    pinta(w, flag ? corJanela() : corBotao());
}

// Editable (enabled, not read-only, white) or read-only in the menu colour.
void editavel(QWidget *w, bool flag)
{
    // The control is enabled in both cases, because a read-only edit should still let its text be
    // selected and copied. This also undoes an earlier habilita(w, false), which would otherwise
    // leave the control disabled.
    w->setEnabled(true);
    SetControlReadOnly(w, !flag);
    // ClickFocus takes a read-only edit out of the Tab order while a mouse click still reaches it.
    w->setFocusPolicy(flag ? Qt::StrongFocus : Qt::ClickFocus);
    pinta(w, flag ? corJanela() : corMenu());
}

// Read-only areas: the framework's switch, and the drop-down lists it leaves alone.
void somenteLeitura(QWidget *area, bool editavelArea)
{
    HabilitaControles(area, editavelArea);
    for (TDBComboBox *c : area->findChildren<TDBComboBox *>())
        c->setEnabled(editavelArea);
}

// Gives the focus back to a control once the current focus change is over.
void devolveFoco(QWidget *w)
{
    // The call runs from the event loop, after the focus change that is under way. By then the
    // control may have been destroyed, hidden or disabled, so the pointer is a guarded one and the
    // state is tested again before the focus is set.
    QPointer<QWidget> alvo(w);
    QTimer::singleShot(0, w, [alvo] {
        if (alvo && alvo->isVisible() && alvo->isEnabled())
            alvo->setFocus(Qt::OtherFocusReason);
    });
}

// A tick the user just changed: the box no longer shows what its column holds.
bool mudouAgora(TDBCheckBox *c)
{
    // Works only until the click has been written to the column. With "1" as the checked value, a
    // box ticked over a stored "0" compares true with false and gives true; a stored "1" shown as
    // a tick compares equal and gives false. A null column counts as unticked.
    const Field *f = c->GetField();
    return c->isChecked() != (f && !f->IsNull() && f->AsString() == c->ValueChecked());
}

// Column header and text of a lookup statement, quoted as a literal.
QString literal(const QString &s)
{
    // Quotes inside the text are doubled so that it stays one SQL literal: D'água becomes
    // 'D''água'.
    return '\'' + QString(s).replace('\'', "''") + '\'';
}

} // namespace

// Binds the editor to the list's own data source, so both windows work on the same current row;
// owner is dereferenced here and must not be null. The three wiring calls assign single event
// slots, so a second assignment to the same event of a control would replace the first. The
// handlers read the row when they run, not now.
TF_ParametrosCompraGadoDetalhe::TF_ParametrosCompraGadoDetalhe(TF_ParametrosCompraGado *owner)
    : TCF_ParametrosCompraGadoDetalhe(owner, owner->DS_MainTable), Lista(owner)
{
    LigaPesquisas();
    LigaRegras();
    LigaListas();
}

// The global pointer is reset only when it still points here, so destroying an older editor does
// not wipe out the pointer to a newer one.
TF_ParametrosCompraGadoDetalhe::~TF_ParametrosCompraGadoDetalhe()
{
    if (F_ParametrosCompraGadoDetalhe == this)
        F_ParametrosCompraGadoDetalhe = nullptr;
}

// Looks the column up by name in whatever data set the source holds at the moment. The reference
// stands for the current row, so after the data set moves it shows another row's value.
Field &TF_ParametrosCompraGadoDetalhe::Campo(const char *coluna) const
{
    return DS_Parametros->DataSet()->FieldByName(coluna);
}

// The guard used by the rules before they write. The same rules also run while a row is merely
// shown, and then the row must stay untouched.
bool TF_ParametrosCompraGadoDetalhe::Editando() const
{
    return emEdicao(DS_Parametros->DataSet());
}

// Writes a column only when the value differs, so running a rule or leaving an edit without a
// change does not touch the row. Null and zero are different values here: defining 0 over a stored
// 0 does nothing, over a null column it writes 0. Except where the equal-value test ends the call,
// the row has to be in an editing state.
void TF_ParametrosCompraGadoDetalhe::Define(const char *coluna, const QVariant &valor)
{
    Field &f = Campo(coluna);
    if (f.IsNull() && valor.isNull())
        return;
    if (!f.IsNull() && !valor.isNull() && f.Value() == valor)
        return;
    f.SetValue(valor);
}

// Saves the row and goes straight back to altering it, so the user can carry on in the editor. The
// child list buttons call this before they append, because a child row carries the company code of
// this row and is saved on its own as soon as it is posted. Outside an edit there is nothing to
// save and the call does nothing.
void TF_ParametrosCompraGadoDetalhe::GravaParametros()
{
    if (!Editando())
        return;
    Grava();
    Altera();
}

void TF_ParametrosCompraGadoDetalhe::FormCreate(QObject *Sender)
{
    // The inherited creation runs first; the global pointer and the first tab field are set on a
    // form that is already built.
    TCF_ParametrosCompraGadoDetalhe::FormCreate(Sender);
    F_ParametrosCompraGadoDetalhe = this;
    FirstTabField = DBEdit_CODIGO_EMPRESA;
}

// ---------------------------------------------------------------- opening

void TF_ParametrosCompraGadoDetalhe::AbreFixa(Query *q, const QStringList &codigos, const QStringList &descricoes)
{
    // Fills a query that gets its rows from parameters named C0, D0, C1, D1 and so on. For the lot
    // type this gives C0 = A with D0 = Automático and C1 = M with D1 = Manual. The loop follows
    // the codes, so there must be at least as many descriptions, and the statement must have a
    // parameter for each pair.
    q->Close();
    for (int i = 0; i < codigos.size(); ++i) {
        q->ParamByName(QString("C%1").arg(i)).SetAsString(codigos[i]);
        q->ParamByName(QString("D%1").arg(i)).SetAsString(descricoes[i]);
    }
    q->Open();
}

void TF_ParametrosCompraGadoDetalhe::AbreListas()
{
    // The company is read once and handed to the lists that are kept per company. On a new row it
    // can still be empty, and those lists are then opened with a null company.
    const QVariant empresa = Campo("CODIGO_EMPRESA").Value();
    for (Query *q : {Q_NaturezaOperacao, Q_TFSA, Q_Fundesa, Q_FundeinfraCategoria, Q_FundeinfraFornecedor, Q_LinhaProducao,
                     Q_UsuarioPesagem, Q_TaraGrupoEspecie}) {
        q->Close();
        // The type is set explicitly because a null company carries no type of its own from which
        // the parameter could take one.
        q->ParamByName("CODIGO_EMPRESA").DataType = FieldType::Float;
        q->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
        q->Open();
    }
    for (Query *q : {Q_CategoriaPesagem, Q_EstadoGTA, Q_PontoControle, Q_ProdutoCupim}) {
        q->Close();
        q->Open();
    }
    // The formats fix the decimals shown: six for the TFSA rate, four for the FUNDESA values and
    // three for the tare. The four decimals of VALOR_CABECA match the rounding done before a
    // FUNDESA row is posted, so the grid shows the stored amount in full.
    Q_TFSA->FieldByName("ALIQUOTA").DisplayFormat = "##,###,##0.000000";
    Q_Fundesa->FieldByName("VALOR_INDICE").DisplayFormat = "##,###,##0.0000";
    Q_Fundesa->FieldByName("VALOR_CABECA").DisplayFormat = "##,###,##0.0000";
    Q_TaraGrupoEspecie->FieldByName("TARA").DisplayFormat = "0.000";
    AbreFixa(Q_TipoTFSA, {"V", "A"}, {tr("Por Valor do Animal Abatido"), tr("Por Animal Abatido")});
    AbreFixa(Q_PortariaBoletim, {"0", "1"}, {tr("0 - CAT14/82"), tr("1 - CAT165/11")});
    AbreFixa(Q_QuandoImprimir, {"S", "C"}, {tr("Segunda Carcaça"), tr("Primeira Carcaça")});
    AbreFixa(Q_TipoLote, {"A", "M"}, {tr("Automático"), tr("Manual")});
    AbreFixa(Q_FormaEscala, {"E", "L"}, {tr("Por Empresa"), tr("Por Linha de Produção")});
    AtualizaBotoesListas();
}

// Brings the window in line with the current row. The order matters: the lists are opened first,
// AplicaSomenteLeitura then locks or opens whole areas, and after it come the exceptions and the
// rules that depend on tick boxes. A rule moved ahead of the locking would have its result
// overwritten. Some rules may write to the row, which they do only while it is being edited.
void TF_ParametrosCompraGadoDetalhe::FormShow(QObject *Sender)
{
    TCF_ParametrosCompraGadoDetalhe::FormShow(Sender);
    // Taken at the start, because the rest of the method treats a row being inserted and a saved
    // row differently.
    const bool novo = DS_Parametros->DataSet()->State() == DataSetState::Insert;
    Panel_Tolerancia->setEnabled(DBCheck_UTILIZA_TOLERANCIA_DESCL_IDADE->isChecked());

    AbreListas();
    // The column header is data: SaidaIndiceFundesa stores the label with the index symbol in the
    // row, and it is restored here without asking for the index again. A row without a label gets
    // the neutral header.
    const QString grade = Campo("FUNDESA_DESCRICAO_INDICE_GRID").AsString();
    TV_Fundesa->ColumnByFieldName("VALOR_INDICE")->SetCaption(grade.isEmpty() ? tr("Valor Índice") : grade);

    MostraPagina(TS_Funrural);
    MostraPagina(TS_FaturamentoEntrada);
    MostraPagina(TS_Geral);

    HabilitaOcorrenciaDevolucao();

    // Only the value 1 switches to ledger accounts; a missing setting counts as 0. Besides the
    // four labels below, the flag decides whether the commitment lookups are narrowed to ledger
    // accounts, so it has to be loaded before one of their buttons is clicked.
    const QVariant plano = RetornaConfiguracao("PLANO_CONTAS_UNIFICADO");
    PlanoContasUnificado = plano.isNull() ? 0 : plano.toInt();
    const bool contas = PlanoContasUnificado == 1;
    Label_EMPENHO_FUNRURAL->setText(contas ? tr("C. Contábil FUNRURAL") : tr("Empenho FUNRURAL"));
    Label_EMPENHO_TRANSFERENCIA->setText(contas ? tr("Conta Contábil") : tr("Empenho"));
    Label_EMPENHO_ADIANTAMENTO->setText(contas ? tr("Conta Contábil Compra") : tr("Empenho Compra "));
    Label_EMPENHO_ADIANTAMENTO_ICMS->setText(contas ? tr("C. Contábil Adiantamento ICMS") : tr("Empenho Adiantamento ICMS"));

    RegraIdentificacaoEmpresa();
    if (DBCheck_HABILITADO_UE->isChecked())
        DBCheck_HABILITADO_UE->setEnabled(false);

    // The arguments are table, column to return, key column, extra condition and key value: this
    // reads VALOR_N from the row whose NOME is the given parameter name. The panel stays hidden
    // when no such value exists or when it is not 1.
    const QVariant historico = RetornaValorCampo("ORVIK_FIS.PARAMETRO_CONTABIL", "VALOR_N", "NOME", QString(),
                                                 QStringLiteral("p$_visualiza_historico_titulo_pagar"));
    Panel_Historico->setVisible(!historico.isNull() && historico.toInt() == 1);

    // Everything that departs from the general locking has to follow this call, since it sets the
    // state of whole areas including the controls named below.
    AplicaSomenteLeitura(novo);
    // The weighing category is only shown: other areas keep it.
    DBLookup_CATEGORIA_PESAGEM->setEnabled(false);

    // Both states.
    DBCheck_UTILIZA_ETIQUETAS_SIMULTANEAS->setEnabled(true);
    HabilitaControles(GB_ResumoPesagem, true);
    DBLookup_FORMA_ESCALA_ABATE->setEnabled(true);
    HabilitaControles(GB_EtiquetaSemRastreabilidade, true);
    // Starts disabled for new and saved rows alike. RegraEtiquetaSemRastreabilidade opens it when
    // its tick box is clicked, or from B_NovoClick when the box is ticked.
    habilita(DBLookup_QUANDO_IMP_ETQ_CARCACA_ABATE, false);
    if (!novo) {
        for (QWidget *w : std::initializer_list<QWidget *>{DBCombo_PORTA_IMPRESSAO_ETQ_ABATE, DBEdit_QUANTIDADE_CABECA_ABATE_HORA,
                                                           DBEdit_HORA_INICIO_ABATE, DBEdit_LIMITE_HORAS_INICIO_ABATE,
                                                           DBRadio_LAYOUT_ACERTO})
            w->setEnabled(false);
    }

    RegraDescontoPeso();
    HabilitaNomenclaturaPadrao();
    RegraValidadeOC();

    const QVariant ordemRecebimento = RetornaConfiguracao("UTILIZA_ORDEM_RECEBIMENTO");
    Panel_OrdemRecebimento->setVisible(!ordemRecebimento.isNull() && ordemRecebimento.toInt() == 1);

    RegraTFSA();

    // An empty reclassification movement may always be set.
    const struct {
        const char *coluna;
        QWidget *edit;
        QWidget *botao;
    } reclassificacao[] = {
        {"TIPO_MOVIMENTACAO_CLASS_ENT", DBEdit_TIPO_MOVIMENTACAO_CLASS_ENT, B_TIPO_MOVIMENTACAO_CLASS_ENT},
        {"TIPO_MOVIMENTACAO_CLASS_SAI", DBEdit_TIPO_MOVIMENTACAO_CLASS_SAI, B_TIPO_MOVIMENTACAO_CLASS_SAI},
    };
    for (const auto &r : reclassificacao)
        if (Campo(r.coluna).AsFloat() == 0) {
            // AplicaSomenteLeitura has just made these edits read-only on a saved row. They are
            // opened again one by one, so a row with the entry movement set and the exit movement
            // empty lets only the exit one be filled in.
            editavel(r.edit, true);
            r.botao->setEnabled(true);
        }

    HabilitaLocalImpressaoRastreado();
    Lista->HabilitaDesabilitaCheckLote();
    HabilitaForaSequencia();
    AbreUsuariosFrete();
    RegraEtiquetasSimultaneas();
    // Both conditions are needed here: on a row whose areas are locked the first box can be ticked
    // and still disabled, and the confirmation must then stay off. The click handler tests the
    // tick alone, since a disabled box cannot be clicked.
    DBCheck_CONFIRMAR_GENERO_CLAS_FINAL->setEnabled(DBCheck_INFORMA_GENERO_PRIMEIRO_PONTO->isChecked()
                                                    && DBCheck_INFORMA_GENERO_PRIMEIRO_PONTO->isEnabled());
    DBRadio_UTILIZA_CLASS_AUTO_CARCACA->setEnabled(true);
    // Passing false keeps the stored ids. Showing a row must not erase anything; only the user's
    // own click on the option passes true.
    RegraClassificacaoAutomatica(false);
    RegraFundesa();
    HabilitaTamanhoCracha();
    RegraBonificacao();
    RegraAnimaisMortos();
    HabilitaDespesasAcessorias();
}

// On a new row the listed areas are editable. On a saved row they are locked, and the lines after
// the early return reopen single fields. Controls inside the areas that must behave differently
// are handled here or later in FormShow.
void TF_ParametrosCompraGadoDetalhe::AplicaSomenteLeitura(bool novo)
{
    for (QWidget *area : std::initializer_list<QWidget *>{
             Panel_Empresa, TS_Geral, TS_Escala, TS_Rastreabilidade, TS_Estoque, Panel_AbateGeral, TS_Adiantamento,
             TS_ObservacoesNota, Panel_Faturamento, TS_TituloPagar, TS_NaturezaOperacao, TS_DespesasAcessorias,
             TS_Bonificacao})
        somenteLeitura(area, novo);
    // The dead-animal settings, once on, stay as they were saved.
    somenteLeitura(TS_AnimaisMortos, novo || Campo("INFORMAR_ANIMAIS_MORTOS").AsInteger() != 1);
    // The transit document group lies outside the general rule: it is editable on saved rows too,
    // so it is switched on after the areas were set.
    HabilitaControles(GB_DadosGTA, true);
    if (novo)
        return;
    // Columns added to saved rows without a value may be filled in once: while the column is null
    // the controls stay open, and after it is saved the next opening finds a value and locks them.
    // The test is for null, so a stored zero counts as filled and locks the field as well.
    const bool tipoFunrural = Campo("TIPO_IMPOSTO_FUNRURAL").IsNull();
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_TIPO_IMPOSTO_FUNRURAL, B_TIPO_IMPOSTO_FUNRURAL,
                                                       DBText_DESCRICAO_IMPOSTO_FUNRURAL})
        w->setEnabled(tipoFunrural);
    editavel(DBEdit_RENDIMENTO_PADRAO_CARCACA, Campo("RENDIMENTO_PADRAO_CARCACA").IsNull());
    DBCheck_SOLICITA_SENHA_CLASS_FINAL->setEnabled(Campo("SOLICITA_SENHA_CLASS_FINAL").IsNull());
    DBCheck_MANTER_FOCO_CLASS_FINAL->setEnabled(Campo("MANTER_FOCO_CLASS_FINAL").IsNull());
    DBMemo_OBSERVACAO_CHECAGEM_PH->setEnabled(true);
}

// ---------------------------------------------------------------- dependent enabling

void TF_ParametrosCompraGadoDetalhe::HabilitaOcorrenciaDevolucao()
{
    const bool ligado = DBCheck_SOMA_DEVOLUCAO_NOTA_ENTRADA->isChecked();
    habilita(DBEdit_CODIGO_OCORRENCIA_DEV_PFISICA, ligado);
    habilita(DBEdit_OBS_OCORRENCIA_DEV_PFISICA, ligado);
    B_CODIGO_OCORRENCIA_DEV_PFISICA->setEnabled(ligado);
}

void TF_ParametrosCompraGadoDetalhe::HabilitaNomenclaturaPadrao()
{
    // The item code and description keep their values when the box is unticked; only their enabled
    // state and colour follow it.
    const bool ligado = DBCheck_ITEM_PADRAO_NFE_COMPLEMENTO->isChecked();
    habilita(DBEdit_CODIGO_ITEM_NFE_COMPLEMENTO, ligado);
    habilita(DBEdit_DESCRICAO_ITEM_NFE_COMPLEMENTO, ligado);
}

void TF_ParametrosCompraGadoDetalhe::HabilitaDespesasAcessorias()
{
    // The box must be enabled as well as ticked, otherwise a locked row with a ticked box would
    // leave the group open for changes. It is also called when the page holding the group comes
    // up, to bring it in line again.
    GB_DespesasAcessorias->setEnabled(DBCheck_IMPRIME_DESPESAS_ACESSORIAS->isChecked()
                                      && DBCheck_IMPRIME_DESPESAS_ACESSORIAS->isEnabled());
}

void TF_ParametrosCompraGadoDetalhe::HabilitaTamanhoCracha()
{
    // The badge size belongs to identification method "C". With another method the edit turns
    // read-only instead of disabled and its value stays in the row. The radio's own value is read,
    // so the rule already follows a choice that has not reached the column yet.
    editavel(DBEdit_TAMANHO_CRACHA_IDENTIFICACAO, DBRadio_METODO_IDENTIFICA_ANIMAL_ABATE->Value() == QLatin1String("C"));
}

void TF_ParametrosCompraGadoDetalhe::HabilitaForaSequencia()
{
    // Index 0 is the first final classification mode. The same test decides here whether the box
    // can be ticked, and in HabilitaLocalImpressaoRastreado whether the print location is visible
    // at all, so the two are run together when the mode changes.
    DBCheck_EXIBIR_CARCACA_FORA_SEQUENCIA->setEnabled(DBRadio_MODO_CLASSIFICACAO_FINAL->ItemIndex() == 0);
}

void TF_ParametrosCompraGadoDetalhe::HabilitaLocalImpressaoRastreado()
{
    DBRadio_LOCAL_IMP_ETQ_RASTREABILIDADE->setVisible(DBRadio_MODO_CLASSIFICACAO_FINAL->ItemIndex() == 0);
}

void TF_ParametrosCompraGadoDetalhe::RegraDescontoPeso()
{
    // Returns before touching the control, so outside an edit the discount field keeps the state
    // AplicaSomenteLeitura gave it. During an edit, unticking the box with 2.5 in the column
    // disables the field and writes 0.
    if (!Editando())
        return;
    const bool ligado = DBCheck_UTILIZA_DESCONTO_DEFAULT_PRECO->isChecked();
    habilita(DBEdit_PERC_DESCONTO_ACERTO_PRECO, ligado);
    if (!ligado)
        Define("PERC_DESCONTO_ACERTO_PRECO", 0.0);
}

void TF_ParametrosCompraGadoDetalhe::RegraValidadeOC()
{
    // Unlike the discount rule, the field follows the box even when the row is not being edited;
    // only the reset of the days to 0 waits for an edit. It also runs when the approved-order
    // blocking box is clicked.
    const bool ligado = DBCheck_UTILIZA_VALIDADE_OC->isChecked();
    habilita(DBEdit_DIAS_VALIDADE_OC, ligado);
    if (!ligado && Editando())
        Define("DIAS_VALIDADE_OC", 0.0);
}

void TF_ParametrosCompraGadoDetalhe::RegraEtiquetaSemRastreabilidade()
{
    habilita(DBLookup_QUANDO_IMP_ETQ_CARCACA_ABATE, DBCheck_ETQ_ABATE_SEM_RASTREABILIDADE->isChecked());
}

void TF_ParametrosCompraGadoDetalhe::RegraBonificacao()
{
    // Unticking only disables the four limits and indexes. Their values stay in the row and are
    // there again when the box is ticked.
    const bool ligado = DBCheck_UTILIZA_BONIFICACAO_RCM->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_RCM_MINIMO, DBEdit_RCM_MAXIMO, DBEdit_INDICE_BONIFICACAO_MIN,
                                                       DBEdit_INDICE_BONIFICACAO_MAX})
        habilita(w, ligado);
}

// Opens the four codes and their buttons when the box is ticked and itself enabled; the second
// condition keeps a locked row locked. When the box is unticked during an edit, the codes and
// their descriptions are cleared together, so no description is left beside an empty code. Merely
// showing an unticked row clears nothing.
void TF_ParametrosCompraGadoDetalhe::RegraAnimaisMortos()
{
    const bool ligado = DBCheck_INFORMAR_ANIMAIS_MORTOS->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_TIPIFICACAO_MORTOS, DBEdit_QUALIDADE_MORTOS,
                                                       DBEdit_TIPIFICACAO_SEQUESTRO, DBEdit_QUALIDADE_SEQUESTRO})
        habilita(w, ligado && DBCheck_INFORMAR_ANIMAIS_MORTOS->isEnabled());
    for (QWidget *w : std::initializer_list<QWidget *>{B_TIPIFICACAO_MORTOS, B_QUALIDADE_MORTOS, B_TIPIFICACAO_SEQUESTRO,
                                                       B_QUALIDADE_SEQUESTRO})
        w->setEnabled(ligado && DBCheck_INFORMAR_ANIMAIS_MORTOS->isEnabled());
    if (!ligado && Editando())
        for (const char *c : {"TIPIFICACAO_MORTOS", "QUALIDADE_MORTOS", "TIPIFICACAO_SEQUESTRO", "QUALIDADE_SEQUESTRO",
                              "DESCRICAO_DESTINO_MORTOS", "DESCRICAO_QUALIDADE_MORTOS", "DESCRICAO_DESTINO_SEQUEST",
                              "DESCRICAO_QUALIDADE_SEQUEST"})
            Define(c, QVariant());
}

void TF_ParametrosCompraGadoDetalhe::RegraEtiquetasSimultaneas()
{
    const bool ligado = DBCheck_UTILIZA_ETIQUETAS_SIMULTANEAS->isChecked();
    TDBCheckBox *impressoras[] = {DBCheck_IMPRIMIR_P1_TRASEIRO, DBCheck_IMPRIMIR_P1_DIANTEIRO,
                                  DBCheck_IMPRIMIR_P1_PONTA_AGULHA, DBCheck_IMPRIMIR_P2_TRASEIRO,
                                  DBCheck_IMPRIMIR_P2_DIANTEIRO, DBCheck_IMPRIMIR_P2_PONTA_AGULHA};
    for (TDBCheckBox *c : impressoras)
        c->setEnabled(ligado);
    // The columns are reset only during an edit and only when the option is off. They get 0 rather
    // than null, the plain "unticked" value of a yes/no column.
    if (!Editando() || ligado)
        return;
    for (const char *c : {"IMPRIMIR_P1_TRASEIRO", "IMPRIMIR_P1_DIANTEIRO", "IMPRIMIR_P1_PONTA_AGULHA",
                          "IMPRIMIR_P2_TRASEIRO", "IMPRIMIR_P2_DIANTEIRO", "IMPRIMIR_P2_PONTA_AGULHA"})
        Define(c, 0);
}

void TF_ParametrosCompraGadoDetalhe::RegraTFSA()
{
    const bool ligado = DBCheck_TFSA_UTILIZA->isChecked();
    GB_TFSA->setEnabled(ligado);
    // Disabling the group disables the edits inside it, but their background has to be painted by
    // hand, as setEnabled does not change the Base colour. The two buttons are also the gate for
    // the grid's popup items, which test their enabled state before they act.
    pinta(DBEdit_TFSA_CODIGO_OCORRENCIA, ligado ? corJanela() : corBotao());
    pinta(DBEdit_TFSA_CODIGO_INDICE, ligado ? corJanela() : corBotao());
    B_AdicionaTFSA->setEnabled(ligado);
    B_ExcluiTFSA->setEnabled(ligado);
}

void TF_ParametrosCompraGadoDetalhe::RegraFundesa()
{
    // The off state uses the menu colour of read-only fields here, not the button face used for
    // TFSA, because HabilitaControles handles the group instead of a plain disable.
    const bool ligado = DBCheck_FUNDESA_CALCULAR->isChecked();
    HabilitaControles(GB_Fundesa, ligado);
    pinta(DBEdit_FUNDESA_CODIGO_INDICE, ligado ? corJanela() : corMenu());
    pinta(DBEdit_FUNDESA_CODIGO_TIPO_IMPOSTO, ligado ? corJanela() : corMenu());
}

// Only option "2" uses the integration id and the default carcass quality. Switching to another
// option during an edit clears both ids with their descriptions, provided limpa is true. The
// caller passes false when a row is merely being shown, so that stored ids survive the opening.
void TF_ParametrosCompraGadoDetalhe::RegraClassificacaoAutomatica(bool limpa)
{
    const bool versao2 = DBRadio_UTILIZA_CLASS_AUTO_CARCACA->Value() == QLatin1String("2");
    // Switching on goes through editavel because the fields may have been made read-only by the
    // area locking, a state that habilita would leave in place.
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_ID_API_CLASS_AUTO_CARCACA, DBEdit_ID_QUALIDADE_CARCACA_IA})
        versao2 ? editavel(w, true) : habilita(w, false);
    B_ID_API_CLASS_AUTO_CARCACA->setEnabled(versao2);
    B_ID_QUALIDADE_CARCACA_IA->setEnabled(versao2);
    if (limpa && !versao2 && Editando())
        for (const char *c : {"ID_API_CLASS_AUTO_CARCACA", "DESC_API_CLASS_AUTO_CARCACA", "ID_QUALIDADE_CARCACA_IA",
                              "DESCR_QUAL_PADRAO_CARCACA"})
            Define(c, QVariant());
}

// There is no column for the choice itself; it is derived from the text. A null identification
// means the company's own name, item 0, with the edit hidden; a text selects item 1 and shows it.
void TF_ParametrosCompraGadoDetalhe::RegraIdentificacaoEmpresa()
{
    const bool razaoSocial = Campo("IDENTIFICACAO_EMPRESA_ESCALA").IsNull();
    RG_IdentificacaoEmpresa->SetItemIndex(razaoSocial ? 0 : 1);
    MostraIdentificacaoEmpresa(!razaoSocial);
}

void TF_ParametrosCompraGadoDetalhe::MostraIdentificacaoEmpresa(bool mostra)
{
    DBEdit_IDENTIFICACAO_EMPRESA_ESCALA->setVisible(mostra);
    Label_IDENTIFICACAO_EMPRESA_ESCALA->setVisible(mostra);
}

// Adds the three natural-person rates: 1.2, 0.1 and 0.2 give 1.5. Define drops an unchanged total,
// so passing through the edits does not touch the row, and outside an edit nothing is calculated.
void TF_ParametrosCompraGadoDetalhe::TotalPessoaFisica()
{
    if (!Editando())
        return;
    Define("FUNRURAL_PF_TOTAL", Campo("FUNRURAL_PF_CONTRIBUICAO").AsFloat() + Campo("FUNRURAL_PF_GILRAL").AsFloat()
                                    + Campo("FUNRURAL_PF_SENAR").AsFloat());
}

// The same sum for legal persons. It is run when one of the three parts is left, so a part changed
// from code has to be followed by a call to this.
void TF_ParametrosCompraGadoDetalhe::TotalPessoaJuridica()
{
    if (!Editando())
        return;
    Define("FUNRURAL_PJ_TOTAL", Campo("FUNRURAL_PJ_CONTRIBUICAO").AsFloat() + Campo("FUNRURAL_PJ_GILRAL").AsFloat()
                                    + Campo("FUNRURAL_PJ_SENAR").AsFloat());
}

// Connects each tick box, radio and edit to the rule that depends on it. The rules read the
// control and not the column, because at the time of the click the column can still hold the old
// value. FormShow calls most of the same rules, so a new dependency usually has to be added in
// both places.
void TF_ParametrosCompraGadoDetalhe::LigaRegras()
{
    DBCheck_SOMA_DEVOLUCAO_NOTA_ENTRADA->OnClick = [this](QObject *) { HabilitaOcorrenciaDevolucao(); };
    DBCheck_UTILIZA_DESCONTO_DEFAULT_PRECO->OnClick = [this](QObject *) { RegraDescontoPeso(); };
    DBCheck_UTILIZA_VALIDADE_OC->OnClick = [this](QObject *) { RegraValidadeOC(); };
    DBCheck_BLOQ_NEGOCIACAO_OC_APROVADA->OnClick = [this](QObject *) { RegraValidadeOC(); };
    DBCheck_ITEM_PADRAO_NFE_COMPLEMENTO->OnClick = [this](QObject *) { HabilitaNomenclaturaPadrao(); };
    DBCheck_ITEM_PADRAO_NFE_COMPLEMENTO->OnExit = [this](QObject *) { HabilitaNomenclaturaPadrao(); };
    DBCheck_ETQ_ABATE_SEM_RASTREABILIDADE->OnClick = [this](QObject *) { RegraEtiquetaSemRastreabilidade(); };
    DBCheck_IMPRIME_DESPESAS_ACESSORIAS->OnClick = [this](QObject *) { HabilitaDespesasAcessorias(); };
    DBCheck_UTILIZA_BONIFICACAO_RCM->OnClick = [this](QObject *) { RegraBonificacao(); };
    DBCheck_UTILIZA_BONIFICACAO_RCM->OnExit = [this](QObject *) { RegraBonificacao(); };
    DBCheck_INFORMAR_ANIMAIS_MORTOS->OnClick = [this](QObject *) { RegraAnimaisMortos(); };
    DBCheck_UTILIZA_ETIQUETAS_SIMULTANEAS->OnClick = [this](QObject *) { RegraEtiquetasSimultaneas(); };
    DBCheck_UTILIZA_APONTAMENTO_OCORRENCIA->OnClick = [this](QObject *) { RegraEtiquetasSimultaneas(); };
    DBCheck_INFORMA_GENERO_PRIMEIRO_PONTO->OnClick = [this](QObject *) {
        DBCheck_CONFIRMAR_GENERO_CLAS_FINAL->setEnabled(DBCheck_INFORMA_GENERO_PRIMEIRO_PONTO->isChecked());
    };
    DBCheck_UTILIZA_TOLERANCIA_DESCL_IDADE->OnClick = [this](QObject *) {
        Panel_Tolerancia->setEnabled(DBCheck_UTILIZA_TOLERANCIA_DESCL_IDADE->isChecked());
    };
    DBRadio_METODO_IDENTIFICA_ANIMAL_ABATE->OnClick = [this](QObject *) { HabilitaTamanhoCracha(); };
    // Both dependants of the classification mode are refreshed together: one is hidden and the
    // other disabled by the same test.
    DBRadio_MODO_CLASSIFICACAO_FINAL->OnClick = [this](QObject *) {
        HabilitaLocalImpressaoRastreado();
        HabilitaForaSequencia();
    };
    DBLookup_TIPO_LOTE_ABATE->OnClick = [this](QObject *) { Lista->HabilitaDesabilitaCheckLote(); };
    DBRadio_UTILIZA_CLASS_AUTO_CARCACA->OnClick = [this](QObject *) { RegraClassificacaoAutomatica(true); };
    RG_IdentificacaoEmpresa->OnClick = [this](QObject *) {
        // Choosing the company name empties the column, which is how the choice is stored: the
        // next opening finds null and selects item 0 again. The other item just shows the edit, so
        // if the column is null and no text is entered, the row reopens on item 0.
        if (RG_IdentificacaoEmpresa->ItemIndex() == 0) {
            MostraIdentificacaoEmpresa(false);
            DBEdit_IDENTIFICACAO_EMPRESA_ESCALA->clear();
            if (Editando())
                Define("IDENTIFICACAO_EMPRESA_ESCALA", QVariant());
        } else {
            MostraIdentificacaoEmpresa(true);
        }
    };
    DBCheck_TFSA_UTILIZA->OnClick = [this](QObject *) { RegraTFSA(); };
    DBCheck_FUNDESA_CALCULAR->OnClick = [this](QObject *) { RegraFundesa(); };

    DBCheck_DESCONTAR_FUNDEPEC->OnClick = [this](QObject *) {
        // Defaults only for a box the user ticked, not for a row being shown.
        if (!DBCheck_DESCONTAR_FUNDEPEC->isChecked() || !mudouAgora(DBCheck_DESCONTAR_FUNDEPEC))
            return;
        // A description or rate already in the row is kept; only blank columns get the default.
        // The rate is given as text with a decimal comma, as a user would type it.
        if (vazio(Campo("DESCRICAO_CAMPO_FUNDEPEC").Value()))
            Campo("DESCRICAO_CAMPO_FUNDEPEC").SetAsString(tr("Desc. Fundepec"));
        if (vazio(Campo("ALIQUOTA_FUNDEPEC").Value()))
            Campo("ALIQUOTA_FUNDEPEC").SetText(QStringLiteral("0,25"));
    };
    DBCheck_DESCONTAR_FUNDEINFRA->OnClick = [this](QObject *) {
        if (!DBCheck_DESCONTAR_FUNDEINFRA->isChecked() || !mudouAgora(DBCheck_DESCONTAR_FUNDEINFRA))
            return;
        // Fundeinfra cannot be switched on while Fundepec is ticked. The box is unticked before
        // Abort, because Abort leaves the handler and nothing after it would run.
        if (DBCheck_DESCONTAR_FUNDEPEC->isChecked()) {
            MessageDlg(tr("Atenção! Desative a geração do Fundepec para ativar o Fundeinfra."), MsgDlgType::mtWarning, mbOK);
            DBCheck_DESCONTAR_FUNDEINFRA->setChecked(false);
            Abort();
        }
        if (vazio(Campo("DESCRICAO_CAMPO_FUNDEINFRA").Value()))
            Campo("DESCRICAO_CAMPO_FUNDEINFRA").SetAsString(tr("Desc. Fundeinfra"));
    };

    // The natural-person total follows its parts; the page's Funrural type and
    // the four tax type descriptions recompute it too.
    for (TDBEdit *e : {DBEdit_FUNRURAL_PF_CONTRIBUICAO, DBEdit_FUNRURAL_PF_GILRAL, DBEdit_FUNRURAL_PF_SENAR,
                       DBEdit_TIPO_IMPOSTO_FUNRURAL2, DBEdit_DESCRICAO_IMPOSTO_FUNRURAL2,
                       DBEdit_DESC_IMPOSTO_CONTRIBUICAO_PREV, DBEdit_DESC_TIPO_IMPOSTO_GILRAT,
                       DBEdit_DESC_TIPO_IMPOSTO_SENAR}) {
        // The total is refreshed on entering as well as on leaving, so a part changed elsewhere is
        // already included when one of these edits gets the focus.
        e->OnEnter = [this](QObject *) { TotalPessoaFisica(); };
        e->OnExit = [this](QObject *) { TotalPessoaFisica(); };
    }
    for (TDBEdit *e : {DBEdit_FUNRURAL_PJ_CONTRIBUICAO, DBEdit_FUNRURAL_PJ_GILRAL, DBEdit_FUNRURAL_PJ_SENAR})
        e->OnExit = [this](QObject *) { TotalPessoaJuridica(); };

    DBEdit_LOCAL_RECEBIMENTO_ANIMAIS->OnExit = [this](QObject *) {
        // Tests the text on screen, with blanks counting as empty. The focus is on its way to
        // another control while this runs, so it is brought back through devolveFoco once that
        // change is over.
        if (DBEdit_LOCAL_RECEBIMENTO_ANIMAIS->text().trimmed().isEmpty()) {
            MessageDlg(tr("Atenção! Informe o Local Recebimento de Animais."), MsgDlgType::mtWarning, mbOK);
            devolveFoco(DBEdit_LOCAL_RECEBIMENTO_ANIMAIS);
        }
    };

    // Pages that open on their first inner page.
    QObject::connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == TS_Faturamento) {
            MostraPagina(TS_Funrural);
            MostraPagina(TS_FunruralGeral);
        }
    });
    QObject::connect(PC_Faturamento, &QTabWidget::currentChanged, this, [this] {
        // The container can be without a current page, hence the null test. The additional
        // expenses page is nested deeper, so it is recognised through its ancestor, and its group
        // is enabled again from the tick box each time it comes up.
        QWidget *atual = PC_Faturamento->currentWidget();
        if (atual == TS_Funrural)
            MostraPagina(TS_FunruralGeral);
        else if (atual && atual->isAncestorOf(TS_DespesasAcessorias))
            HabilitaDespesasAcessorias();
    });
    QObject::connect(PC_Funrural, &QTabWidget::currentChanged, this, [this] {
        if (PC_Funrural->currentWidget() == TS_DadosAdicionaisDanfe)
            MostraPagina(TS_DanfeFolha);
    });
    QObject::connect(PC_Abate, &QTabWidget::currentChanged, this, [this] {
        // The traceability page goes back to its first inner page each time it is opened, while
        // the page that contains the general slaughter settings brings up the tare page. The inner
        // page control has its own handler that does the same one level down.
        QWidget *atual = PC_Abate->currentWidget();
        if (atual == TS_Rastreabilidade)
            PC_Rastreabilidade->setCurrentIndex(0);
        else if (atual && atual->isAncestorOf(TS_AbateGeral))
            MostraPagina(TS_TaraPesagem);
    });
    QObject::connect(PC_Rastreabilidade, &QTabWidget::currentChanged, this, [this] {
        if (PC_Rastreabilidade->currentWidget() == TS_PontoControle)
            PC_PontoControle->setCurrentIndex(0);
    });
}

// ---------------------------------------------------------------- code lookups

namespace {

// What the global search dialog needs for one lookup. resultado and campo count the SELECT columns
// from 1 and can differ: the ICMS group lists description first and code second, so campo 1
// searches the description and resultado 2 returns the code. The builders fill this by position,
// so reordering the members would silently change their meaning.
struct Pesquisa {
    QString sql;
    int resultado = 1;
    int campo = 1;                 // search column (from 1)
    int operador = opIniciado;
    pgStyle estilo = pgWordSearch;
    QString ordem;
};

// The three builders return the first column, which is the code. They differ in how they search:
// this one matches the start of the code, descricaoContendo matches anywhere in the second column,
// and descricaoIniciada matches its start.
Pesquisa codigoIniciado(const QString &sql, const QString &ordem = {})
{
    return {sql, 1, 1, opIniciado, pgWordSearch, ordem};
}
Pesquisa descricaoContendo(const QString &sql, const QString &ordem = {})
{
    return {sql, 1, 2, opContendo, pgWordSearch, ordem};
}
Pesquisa descricaoIniciada(const QString &sql, const QString &ordem = {})
{
    return {sql, 1, 2, opIniciado, pgWordSearch, ordem};
}

QVariant abre(const Pesquisa &p)
{
    // The dialog is a global that has to exist already; without it the lookup ends in an error
    // message instead of a null call. Callers take a null result as nothing chosen and leave the
    // row as it is.
    if (!F_PesquisaGlobal5)
        throw Error(QCoreApplication::translate("TF_ParametrosCompraGadoDetalhe", "Pesquisa indisponível."));
    return F_PesquisaGlobal5->Open(p.sql, p.resultado, p.campo, p.operador, p.estilo, p.ordem);
}

} // namespace

// Builds the lookups from a few local helpers: liga for the button, f3 for the key and descricao,
// layout or mortos for the exit check. The helpers live only in this method while the handlers
// they create live on, so these capture pointers and texts by value. A button and its edit share
// the exit handler, which means a chosen code passes the same check as a typed one.
void TF_ParametrosCompraGadoDetalhe::LigaPesquisas()
{
    // A button opens its lookup; a chosen code goes to the column and the
    // edit's exit handler runs as if the code had been typed.
    const auto liga = [this](SpeedButton *botao, TDBEdit *edit, std::function<Pesquisa()> pesquisa,
                             bool somenteHabilitado = false) {
        botao->OnClick = [this, botao, edit, pesquisa, somenteHabilitado](QObject *) {
            // Needed because Click can be called from code, for instance by F3, without the button
            // being enabled.
            if (somenteHabilitado && !botao->isEnabled())
                return;
            // The statement is built at the time of the click, so one that contains the company
            // uses the company the row has by then.
            const QVariant codigo = abre(pesquisa());
            if (codigo.isNull())
                return;
            edit->GetField()->SetValue(codigo);
            // The code is already in the column at this point, because the exit handlers read the
            // column and not the text on screen.
            if (edit->OnExit)
                edit->OnExit(edit);
        };
    };
    // F3 in an edit clicks its button.
    const auto f3 = [](TDBEdit *edit, SpeedButton *botao, bool somenteHabilitado) {
        edit->OnKeyDown = [edit, botao, somenteHabilitado](QObject *, int &key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_F3)
                return;
            // Zeroing the key marks it as handled, so F3 goes no further. It is swallowed even
            // when the button is disabled and nothing opens.
            key = 0;
            // With somenteHabilitado false the button is clicked regardless of its state, but its
            // own guard may still refuse. That is the case for the invoicing cost object: F3
            // passes false while liga got true, so a disabled button opens nothing.
            if (!somenteHabilitado || botao->isEnabled())
                botao->Click();
            (void)edit;
        };
    };
    // The exit that shows a code's description (empty when not found).
    const auto descricao = [this](TDBEdit *edit, const char *coluna, const QString &tabela, const QString &campo,
                                  const QString &chave, const QString &condicao = {}) {
        // The column name is copied into a string that the handler owns, so it does not depend on
        // the caller's pointer.
        const QString colunaDescricao = QString::fromLatin1(coluna);
        edit->OnExit = [this, edit, colunaDescricao, tabela, campo, chave, condicao](QObject *) {
            // An empty code and a code that is not found both end in a null description, without a
            // message. The code itself stays in the row, so this exit informs but does not refuse.
            Field *f = edit->GetField();
            const QVariant valor = f && !f->IsNull() ? RetornaValorCampo(tabela, campo, chave, condicao, f->Value())
                                                     : QVariant();
            Define(colunaDescricao.toLatin1().constData(), valor);
        };
    };
    // Returns the company as number text for statements put together as strings. It is evaluated
    // on each call, so a company changed in the editor counts for the next lookup.
    const auto empresa = [this] { return QString::number(Campo("CODIGO_EMPRESA").AsInteger()); };

    // Company
    liga(B_CODIGO_EMPRESA, DBEdit_CODIGO_EMPRESA, [] {
        return codigoIniciado("SELECT CODIGO_EMPRESA AS \"Código\", RAZAO_SOCIAL AS \"Razão Social\" FROM ORVIK_FIS.EMPRESA "
                              "WHERE ORVIK.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1");
    });
    f3(DBEdit_CODIGO_EMPRESA, B_CODIGO_EMPRESA, false);
    // An empty company leaves the name as it is. RAZAO_SOCIAL matters beyond display: the
    // collection company's exit handler does nothing while it is blank.
    DBEdit_CODIGO_EMPRESA->OnExit = [this](QObject *) {
        if (!Campo("CODIGO_EMPRESA").IsNull())
            Define("RAZAO_SOCIAL", RetornaValorCampo("ORVIK_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", QString(),
                                                     Campo("CODIGO_EMPRESA").Value()));
    };

    // Cost objects
    const auto objetoCusto = [] {
        return codigoIniciado("SELECT CODIGO_OBJETO_CUSTO AS \"Código\", DESCRICAO AS \"Descrição\" FROM ORVIK_GER.OBJETO_CUSTO "
                              "WHERE ATIVO = 1");
    };
    liga(B_OBJETO_CUSTO_FATURAMENTO, DBEdit_OBJETO_CUSTO_FATURAMENTO, objetoCusto, true);
    f3(DBEdit_OBJETO_CUSTO_FATURAMENTO, B_OBJETO_CUSTO_FATURAMENTO, false);
    descricao(DBEdit_OBJETO_CUSTO_FATURAMENTO, "DESCRICAO_OBJETO_CUSTO", "ORVIK_GER.OBJETO_CUSTO", "DESCRICAO",
              "CODIGO_OBJETO_CUSTO");
    liga(B_OBJETO_CUSTO_ADIANTAMENTO, DBEdit_OBJETO_CUSTO_ADIANTAMENTO, objetoCusto);
    f3(DBEdit_OBJETO_CUSTO_ADIANTAMENTO, B_OBJETO_CUSTO_ADIANTAMENTO, true);
    descricao(DBEdit_OBJETO_CUSTO_ADIANTAMENTO, "DESC_OBJETO_CUSTO_ADIANT", "ORVIK_GER.OBJETO_CUSTO", "DESCRICAO",
              "CODIGO_OBJETO_CUSTO");

    // Natures of operation
    const struct {
        SpeedButton *botao;
        TDBEdit *edit;
        const char *descricao;
    } naturezas[] = {
        {B_NATUREZA_DENTRO_ESTADO, DBEdit_NATUREZA_DENTRO_ESTADO, "DESC_NATUREZA_DENTRO_ESTADO"},
        {B_NATUREZA_FORA_ESTADO, DBEdit_NATUREZA_FORA_ESTADO, "DESC_NATUREZA_FORA_ESTADO"},
        {B_NATUREZA_DEV_DENTRO_ESTADO, DBEdit_NATUREZA_DEV_DENTRO_ESTADO, "DESC_NAT_DEV_DENTRO_ESTADO"},
        {B_NATUREZA_DEV_FORA_ESTADO, DBEdit_NATUREZA_DEV_FORA_ESTADO, "DESC_NAT_DEV_FORA_ESTADO"},
        {B_NATUREZA_TRANSF_FORA_UF, DBEdit_NATUREZA_TRANSF_FORA_UF, "TRANSF_FORA_ESTADO"},
    };
    // The table is local, but the helpers copy the pointers taken from each entry, so the handlers
    // do not depend on it after the method ends. A further nature of operation needs just one more
    // entry.
    for (const auto &n : naturezas) {
        liga(n.botao, n.edit, [] {
            return codigoIniciado("SELECT CODIGO_NATUREZA_OPERACAO AS \"Código\", NOME AS \"Descrição\" "
                                  "FROM ORVIK_MAT.NATUREZA_OPERACAO");
        });
        f3(n.edit, n.botao, false);
        descricao(n.edit, n.descricao, "ORVIK_MAT.NATUREZA_OPERACAO", "NOME", "CODIGO_NATUREZA_OPERACAO");
    }

    // Entry categories
    const QString categorias = "SELECT SEQUENCIAL_CATEGORIA_ENTRADA AS \"Código\", DESCRICAO AS \"Descrição\" "
                               "FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA WHERE ATIVA = 1";
    liga(B_CATEGORIA_A_PRAZO, DBEdit_CATEGORIA_A_PRAZO, [categorias] { return codigoIniciado(categorias); });
    liga(B_CATEGORIA_A_VISTA, DBEdit_CATEGORIA_A_VISTA, [categorias] { return codigoIniciado(categorias); });
    liga(B_CATEGORIA_DEVOLUCAO_ENTRADA, DBEdit_CATEGORIA_DEVOLUCAO_ENTRADA,
         [categorias] { return codigoIniciado(categorias, "Código"); });
    // The active condition of the lookup is repeated on exit, so an inactive category typed by
    // hand shows no description.
    descricao(DBEdit_CATEGORIA_A_PRAZO, "DESCRICAO_CATEGORIA_PRAZO", "ORVIK_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
              "SEQUENCIAL_CATEGORIA_ENTRADA", "ATIVA = 1");
    descricao(DBEdit_CATEGORIA_A_VISTA, "DESCRICAO_CATEGORIA_VISTA", "ORVIK_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
              "SEQUENCIAL_CATEGORIA_ENTRADA", "ATIVA = 1");
    descricao(DBEdit_CATEGORIA_DEVOLUCAO_ENTRADA, "DESCR_CATEGORIA_DEV_ENTRADA", "ORVIK_MAT.CATEGORIA_NOTA_ENTRADA",
              "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA", "ATIVA = 1");
    liga(B_CATEGORIA_DEVOLUCAO_SAIDA, DBEdit_CATEGORIA_DEVOLUCAO_SAIDA, [] {
        return codigoIniciado("SELECT SEQUENCIAL_CATEGORIA_PEDIDO AS \"Código\", DESCRICAO AS \"Descrição\" "
                              "FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE ATIVA = 1",
                              "Código");
    });
    descricao(DBEdit_CATEGORIA_DEVOLUCAO_SAIDA, "DESCR_CATEGORIA_DEV_SAIDA", "ORVIK_VEN.CATEGORIA_PEDIDO", "DESCRICAO",
              "SEQUENCIAL_CATEGORIA_PEDIDO", "ATIVA = 1");
    liga(B_CATEGORIA_COMPLEMENTO, DBEdit_CATEGORIA_COMPLEMENTO, [] {
        return codigoIniciado("SELECT SEQUENCIAL_CATEGORIA_ENTRADA AS \"Código\", DESCRICAO AS \"Descrição\" "
                              "FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA WHERE NOTA_COMPLEMENTO = 1 AND ATIVA = 1");
    });
    // Stricter than the other categories: a code that is not an active complement category is
    // refused. The description is written before the test, so it is already empty when the code is
    // cleared and Abort leaves the handler.
    DBEdit_CATEGORIA_COMPLEMENTO->OnExit = [this](QObject *) {
        Field &f = Campo("CATEGORIA_COMPLEMENTO");
        const QVariant d = f.IsNull() ? QVariant()
                                      : RetornaValorCampo("ORVIK_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                                          "SEQUENCIAL_CATEGORIA_ENTRADA",
                                                          "NOTA_COMPLEMENTO = 1 AND ATIVA = 1", f.Value());
        Define("DESCRICAO_CATEGORIA_COMPL", d);
        if (!f.IsNull() && d.isNull()) {
            MessageDlg(tr("Categoria informada não é uma categoria de complemento ou não esta cadastrada ou não está "
                          "Ativa! "),
                       MsgDlgType::mtWarning, mbOK);
            f.Clear();
            Abort();
        }
    };

    // Commitments (ledger accounts with the unified chart)
    const struct {
        SpeedButton *botao;
        TDBEdit *edit;
        const char *descricao;
        bool porDescricao;
    } empenhos[] = {
        {B_EMPENHO_FUNRURAL, DBEdit_EMPENHO_FUNRURAL, "DESCRICAO_EMPENHO_FUNRURAL", false},
        {B_EMPENHO_TRANSFERENCIA, DBEdit_EMPENHO_TRANSFERENCIA, "DESCRICAO_EMPENHO_TRANSF", false},
        {B_EMPENHO_ADIANTAMENTO, DBEdit_EMPENHO_ADIANTAMENTO, "DESCRICAO_EMPENHO_ADIANTAMENTO", false},
        {B_EMPENHO_ADIANTAMENTO_ICMS, DBEdit_EMPENHO_ADIANTAMENTO_ICMS, "DESCRICAO_EMPENHO_ADIANT_ICMS", true},
    };
    for (const auto &e : empenhos) {
        // Copied out of the table because the handler runs long after this loop. It is true for
        // the ICMS advance alone, which searches by description while the others search by code.
        const bool porDescricao = e.porDescricao;
        liga(e.botao, e.edit, [this, empresa, porDescricao] {
            QString sql = "SELECT E.CODIGO_EMPENHO AS \"Código\", E.DESCRICAO AS \"Descrição\" FROM ORVIK_GER.EMPENHO E "
                          "WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1";
            // The flag is read at the time of the click. It has to be, as the constructor wires
            // this handler before FormShow loads the setting.
            if (PlanoContasUnificado == 1) {
                const QString e = empresa();
                // Keeps commitments whose code is also a ledger account of this company, or of a
                // company that has this one as a branch, and that has no child accounts. If
                // company 12 is registered as a branch of company 10, accounts of both 12 and 10
                // qualify, but a parent account that only groups others does not.
                sql += " AND EXISTS (SELECT 1 FROM ORVIK_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO"
                       " AND (C.CODIGO_EMPRESA = " + e
                    + " OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F"
                      " WHERE F.CODIGO_EMPRESA_FILIAL = " + e
                    + ")) AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)";
            }
            return porDescricao ? descricaoIniciada(sql) : codigoIniciado(sql);
        });
        f3(e.edit, e.botao, false);
        descricao(e.edit, e.descricao, "ORVIK_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO");
    }

    // Payable species of transfers: typed by its code, kept by its sequential.
    liga(B_CODIGO_ESPECIE_TRANSF, DBEdit_CODIGO_ESPECIE_TRANSF, [] {
        return codigoIniciado("SELECT CODIGO_ESPECIE AS \"Código\", DESCRICAO AS \"Descrição\" FROM ORVIK_FIN.ESPECIE_TITULO");
    });
    f3(DBEdit_CODIGO_ESPECIE_TRANSF, B_CODIGO_ESPECIE_TRANSF, false);
    // The user sees and types CODIGO_ESPECIE, while ESPECIE_TRANSFERENCIA holds the sequential
    // key. Both the description and the key are written on each exit, so a blank or unknown code
    // clears them and no key of an earlier code remains.
    DBEdit_CODIGO_ESPECIE_TRANSF->OnExit = [this](QObject *) {
        Field &f = Campo("CODIGO_ESPECIE_TRANSF");
        QVariant descricao, sequencial;
        if (!vazio(f.Value())) {
            descricao = RetornaValorCampo("ORVIK_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", QString(), f.Value());
            sequencial = RetornaValorCampo("ORVIK_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE",
                                           QString(), f.Value());
        }
        Define("DESCRICAO_ESPECIE_TRANSF", descricao);
        Define("ESPECIE_TRANSFERENCIA", sequencial);
    };

    // Companies of collection
    liga(B_EMPRESA_COBRANCA, DBEdit_EMPRESA_COBRANCA, [] {
        return codigoIniciado("SELECT CODIGO_EMPRESA AS \"Código\", RAZAO_SOCIAL AS \"Razão Social\" FROM ORVIK_FIS.EMPRESA "
                              "WHERE ORVIK.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1");
    });
    f3(DBEdit_EMPRESA_COBRANCA, B_EMPRESA_COBRANCA, false);
    // Described once the row's own company is.
    DBEdit_EMPRESA_COBRANCA->OnExit = [this](QObject *) {
        if (vazio(Campo("RAZAO_SOCIAL").Value()))
            return;
        const Field &f = Campo("EMPRESA_COBRANCA");
        Define("RAZAO_SOCIAL_EMPRESA_COBRANCA",
               f.IsNull() ? QVariant()
                          : RetornaValorCampo("ORVIK_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", QString(), f.Value()));
    };

    // Label layouts: an inactive one is shown without description (the save refuses it).
    const auto layout = [this](TDBEdit *edit, const char *coluna, const char *colunaDescricao) {
        const QString c = QString::fromLatin1(coluna), d = QString::fromLatin1(colunaDescricao);
        edit->OnExit = [this, c, d](QObject *) {
            Field &f = Campo(c.toLatin1().constData());
            // An inactive layout keeps its code in the column and loses its description. The
            // handler returns normally, so the user can move on and correct it later.
            if (!f.IsNull() && LayoutExportacaoAtivo(f.Value()) == 0) {
                MessageDlg(tr("O Layout (") + f.AsString() + tr(") encontra-se inativo! Por favor, verifique! "),
                           MsgDlgType::mtError, mbOK);
                Define(d.toLatin1().constData(), QVariant());
                return;
            }
            Define(d.toLatin1().constData(),
                   f.IsNull() ? QVariant()
                              : RetornaValorCampo("ORVIK_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", QString(), f.Value()));
        };
    };
    liga(B_LAYOUT_ETIQUETA_CLASSIFICACAO, DBEdit_LAYOUT_ETIQUETA_CLASSIFICACAO, [empresa] {
        return descricaoContendo("SELECT ID_LAYOUT_EXP AS \"Código\", DESCRICAO AS \"Descrição\" FROM ORVIK_VEN.LAYOUT_EXP "
                                 "WHERE ATIVO = 1 AND CODIGO_EMPRESA = " + empresa());
    });
    f3(DBEdit_LAYOUT_ETIQUETA_CLASSIFICACAO, B_LAYOUT_ETIQUETA_CLASSIFICACAO, false);
    layout(DBEdit_LAYOUT_ETIQUETA_CLASSIFICACAO, "LAYOUT_ETIQUETA_CLASSIFICACAO", "ETIQUETA");
    liga(B_ID_LAYOUT_ETQ_ABATE, DBEdit_ID_LAYOUT_ETQ_ABATE, [] {
        return descricaoContendo("SELECT ID_LAYOUT_EXP AS \"Código\", DESCRICAO AS \"Descrição\" FROM ORVIK_VEN.LAYOUT_EXP "
                                 "WHERE ATIVO = 1");
    });
    f3(DBEdit_ID_LAYOUT_ETQ_ABATE, B_ID_LAYOUT_ETQ_ABATE, false);
    layout(DBEdit_ID_LAYOUT_ETQ_ABATE, "ID_LAYOUT_ETQ_ABATE", "DESCRICAO_LAYOUT_ABATE");
    liga(B_ID_LAYOUT_ETQ_IDENTIFICA_ABATE, DBEdit_ID_LAYOUT_ETQ_IDENTIFICA_ABATE, [empresa] {
        return descricaoContendo("SELECT ID_LAYOUT_EXP AS \"Código\", DESCRICAO AS \"Descrição\" FROM ORVIK_VEN.LAYOUT_EXP "
                                 "WHERE CODIGO_EMPRESA = " + empresa());
    });
    DBEdit_ID_LAYOUT_ETQ_IDENTIFICA_ABATE->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3)
            return;
        key = 0;
        // Written out instead of using f3 because here the button has to be visible as well as
        // enabled before the key may open the lookup.
        if (B_ID_LAYOUT_ETQ_IDENTIFICA_ABATE->isVisible() && B_ID_LAYOUT_ETQ_IDENTIFICA_ABATE->isEnabled())
            B_ID_LAYOUT_ETQ_IDENTIFICA_ABATE->Click();
    };
    descricao(DBEdit_ID_LAYOUT_ETQ_IDENTIFICA_ABATE, "DESCRICAO_LAYOUT_ID", "ORVIK_VEN.LAYOUT_EXP", "DESCRICAO",
              "ID_LAYOUT_EXP");

    // Disqualification reason
    liga(B_MOTIVO_DESCLASSIFICA_CANALETA, DBEdit_MOTIVO_DESCLASSIFICA_CANALETA, [] {
        return descricaoContendo("SELECT SIGLA AS \"Sigla\", DESCRICAO AS \"Descrição\" FROM ORVIK_PEC.MOTIVO_DESCLASSIFICACAO "
                                 "WHERE NVL(ATIVO, 1) = 1");
    });
    f3(DBEdit_MOTIVO_DESCLASSIFICA_CANALETA, B_MOTIVO_DESCLASSIFICA_CANALETA, false);
    DBEdit_MOTIVO_DESCLASSIFICA_CANALETA->OnExit = [this](QObject *) {
        Field &f = Campo("MOTIVO_DESCLASSIFICA_CANALETA");
        if (vazio(f.Value()))
            return;
        // NVL(ATIVO, 1) counts a reason without a status as active, the same as in the lookup. An
        // unknown or inactive one is removed together with its description before Abort; a blank
        // one skips the check altogether.
        const QVariant d = RetornaValorCampo("ORVIK_PEC.MOTIVO_DESCLASSIFICACAO", "DESCRICAO", "SIGLA",
                                             "NVL(ATIVO, 1) = 1", f.Value());
        if (d.isNull()) {
            MessageDlg(tr("Motivo Desclassificação não encontrado, ou não esta ativo!"), MsgDlgType::mtWarning, mbOK);
            f.Clear();
            Define("DESCRICAO_MOTIVO_DESCLASSIFICA", QVariant());
            Abort();
        }
        Define("DESCRICAO_MOTIVO_DESCLASSIFICA", d);
    };

    // ICMS group: typed by its code; the save maps it to the sequential.
    liga(B_CODIGO_GRUPO_ICMS, DBEdit_CODIGO_GRUPO_ICMS, [] {
        return Pesquisa{"SELECT DESCRICAO AS \"Descrição\", CODIGO_GRUPO_ICMS AS \"Código\" FROM ORVIK_VEN.GRUPO_ICMS", 2, 1,
                        opIniciado, pgSingle, QString()};
    }, true);
    f3(DBEdit_CODIGO_GRUPO_ICMS, B_CODIGO_GRUPO_ICMS, false);
    descricao(DBEdit_CODIGO_GRUPO_ICMS, "DESCRICAO_GRUPO_ICMS", "ORVIK_VEN.GRUPO_ICMS", "DESCRICAO", "CODIGO_GRUPO_ICMS");
    B_GrupoIcms->OnClick = [this](QObject *) { AbreGrupoIcms(this); };

    // Unit of the incoming note: only a KG note may group items by unit value.
    liga(B_UNIDADE_MEDIDA_NOTA_ENTRADA, DBEdit_UNIDADE_MEDIDA_NOTA_ENTRADA, [] {
        return Pesquisa{"SELECT CODIGO_UNIDADE_MEDIDA AS \"Código\", DESCRICAO AS \"Descrição\" FROM ORVIK_MAT.UNIDADE_MEDIDA "
                        "WHERE VISIVEL_FATURAMENTO_ENTRADA = 1",
                        1, 1, opIniciado, pgSingle, QString()};
    });
    f3(DBEdit_UNIDADE_MEDIDA_NOTA_ENTRADA, B_UNIDADE_MEDIDA_NOTA_ENTRADA, false);
    DBEdit_UNIDADE_MEDIDA_NOTA_ENTRADA->OnExit = [this](QObject *) {
        // A disabled edit does not decide anything, so its grouping box is left alone. Otherwise
        // the unit is compared without regard to case: "kg" enables grouping by unit value, while
        // "UN" unticks the box, writes 0 during an edit and disables it.
        if (!DBEdit_UNIDADE_MEDIDA_NOTA_ENTRADA->isEnabled())
            return;
        Field &f = Campo("UNIDADE_MEDIDA_NOTA_ENTRADA");
        Define("DESCRICAO_UNIDADE_MEDIDA",
               vazio(f.Value()) ? QVariant()
                                : RetornaValorCampo("ORVIK_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA",
                                                    "VISIVEL_FATURAMENTO_ENTRADA = 1", f.Value()));
        if (f.AsString().toUpper() != QLatin1String("KG")) {
            DBCheck_AGRUPAR_ITENS_VALOR_UNITARIO->setChecked(false);
            if (Editando())
                Define("AGRUPAR_ITENS_VALOR_UNITARIO", 0);
            DBCheck_AGRUPAR_ITENS_VALOR_UNITARIO->setEnabled(false);
        } else {
            DBCheck_AGRUPAR_ITENS_VALOR_UNITARIO->setEnabled(true);
        }
    };

    // Movement types
    const struct {
        SpeedButton *botao;
        TDBEdit *edit;
        const char *descricao;
        const char *operacao;
    } movimentos[] = {
        {B_CODIGO_TIPO_MOVIMENTACAO, DBEdit_CODIGO_TIPO_MOVIMENTACAO, "DESCRICAO_TIPO_MOVIMENTACAO", "E"},
        {B_TIPO_MOVIMENTACAO_ENTRADA, DBEdit_TIPO_MOVIMENTACAO_ENTRADA, "DESCRICAO_TIPO_MOV_ENTRADA", "E"},
        {B_TIPO_MOVIMENTACAO_CLASS_ENT, DBEdit_TIPO_MOVIMENTACAO_CLASS_ENT, "DESC_MOV_CL_ENT", "E"},
        {B_TIPO_MOVIMENTACAO_SAIDA, DBEdit_TIPO_MOVIMENTACAO_SAIDA, "DESCRICAO_TIPO_MOV_SAIDA", "S"},
        {B_TIPO_MOV_DEVOLUCAO, DBEdit_TIPO_MOV_DEVOLUCAO, "DESC_MOV_DEV_SAIDA", "S"},
        {B_TIPO_MOVIMENTACAO_CLASS_SAI, DBEdit_TIPO_MOVIMENTACAO_CLASS_SAI, "DESC_MOV_CL_SAI", "S"},
    };
    for (const auto &m : movimentos) {
        // One condition serves both the lookup and the exit, so a movement of the wrong direction
        // is neither offered nor described: an "S" movement typed in an entry field shows an empty
        // description.
        const QString condicao = QString("OPERACAO = '%1'").arg(m.operacao);
        liga(m.botao, m.edit, [condicao] {
            return descricaoContendo("SELECT CODIGO_TIPO_MOVIMENTACAO AS \"Código\", DESCRICAO AS \"Descrição\" "
                                     "FROM ORVIK_MAT.TIPO_MOVIMENTACAO WHERE " + condicao);
        });
        f3(m.edit, m.botao, true);
        descricao(m.edit, m.descricao, "ORVIK_MAT.TIPO_MOVIMENTACAO", "DESCRICAO", "CODIGO_TIPO_MOVIMENTACAO", condicao);
    }

    // Accounting history: the typed code sets the stored id as the lookup does.
    liga(B_CODIGO_HISTORICO, DBEdit_CODIGO_HISTORICO, [] {
        return descricaoContendo("SELECT CODIGO_HISTORICO AS \"Código\", DESCRICAO AS \"Descrição\" FROM ORVIK_FIS.HISTORICO",
                                 "Descrição");
    });
    f3(DBEdit_CODIGO_HISTORICO, B_CODIGO_HISTORICO, false);
    DBEdit_CODIGO_HISTORICO->OnExit = [this](QObject *) {
        Field &f = Campo("CODIGO_HISTORICO");
        QVariant descricao, id;
        if (!f.IsNull()) {
            descricao = RetornaValorCampo("ORVIK_FIS.HISTORICO", "DESCRICAO", "CODIGO_HISTORICO", QString(), f.Value());
            id = RetornaValorCampo("ORVIK_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO", QString(), f.Value());
        }
        // Both columns are written even when nothing was found, so the stored id cannot stay
        // behind from an earlier code.
        Define("DESCRICAO_HISTORICO", descricao);
        Define("ID_HISTORICO", id);
    };

    // Receiving orders
    liga(B_PECUARISTA_ORDEM_RECEBIMENTO, DBEdit_PECUARISTA_ORDEM_RECEBIMENTO, [] {
        return codigoIniciado("SELECT ID_ENTIDADE AS \"Código\", NOME AS \"Nome\" FROM ORVIK_VEN.ENTIDADE");
    });
    f3(DBEdit_PECUARISTA_ORDEM_RECEBIMENTO, B_PECUARISTA_ORDEM_RECEBIMENTO, false);
    descricao(DBEdit_PECUARISTA_ORDEM_RECEBIMENTO, "NOME_PECUARISTA", "ORVIK_VEN.ENTIDADE", "NOME", "ID_ENTIDADE");
    liga(B_PROPRIEDADE_ORDEM_RECEBIMENTO, DBEdit_PROPRIEDADE_ORDEM_RECEBIMENTO, [] {
        return codigoIniciado("SELECT ID_PROPRIEDADE_RURAL AS \"Código\", DESCRICAO AS \"Descrição\" "
                              "FROM ORVIK_PEC.PROPRIEDADE_RURAL");
    });
    f3(DBEdit_PROPRIEDADE_ORDEM_RECEBIMENTO, B_PROPRIEDADE_ORDEM_RECEBIMENTO, false);
    descricao(DBEdit_PROPRIEDADE_ORDEM_RECEBIMENTO, "DESCRICAO_PROPRIEDADE", "ORVIK_PEC.PROPRIEDADE_RURAL", "DESCRICAO",
              "ID_PROPRIEDADE_RURAL");

    // Dead animals: destinations that are not rendering, and qualities.
    const auto mortos = [this](TDBEdit *edit, const char *coluna, const char *colunaDescricao, const QString &tabela,
                               const QString &chave, const QString &condicao, const QString &mensagem, MsgDlgType tipo) {
        const QString c = QString::fromLatin1(coluna), d = QString::fromLatin1(colunaDescricao);
        edit->OnExit = [this, c, d, tabela, chave, condicao, mensagem, tipo](QObject *) {
            // Outside an edit the handler leaves at once, so walking through a locked row neither
            // checks nor changes it.
            if (!Editando())
                return;
            Field &f = Campo(c.toLatin1().constData());
            // A zero counts as no code, like null, and just clears the description. Another value
            // must be found under the given condition; if not, the code and description are
            // cleared and Abort stops the action that caused the exit.
            if (f.IsNull() || f.AsFloat() == 0) {
                Define(d.toLatin1().constData(), QVariant());
                return;
            }
            const QVariant valor = RetornaValorCampo(tabela, "DESCRICAO", chave, condicao, f.Value());
            if (valor.isNull()) {
                MessageDlg(mensagem, tipo, mbOK);
                f.Clear();
                Define(d.toLatin1().constData(), QVariant());
                Abort();
            }
            Define(d.toLatin1().constData(), valor);
        };
    };
    // The same restriction, GRAXARIA = 0, is passed to the exit check, so a rendering destination
    // typed by hand is refused with the message below.
    const QString destinos = "SELECT ID_TIPIFICACAO_GADO AS \"Código\", DESCRICAO AS \"Descrição\" "
                             "FROM ORVIK_PEC.TIPIFICACAO_GADO WHERE GRAXARIA = 0";
    const QString qualidades = "SELECT ID_QUALIDADE_CARCACA AS \"Código\", DESCRICAO AS \"Descrição\" "
                               "FROM ORVIK_PEC.QUALIDADE_CARCACA";
    const QString destinoInvalido = tr("Destino não cadastrado ou configurado como \"Graxaria\"!");
    const QString qualidadeInvalida = tr("Qualidade não Cadastrada no Sistema!");
    liga(B_TIPIFICACAO_MORTOS, DBEdit_TIPIFICACAO_MORTOS, [destinos] { return descricaoContendo(destinos, "Código"); }, true);
    liga(B_TIPIFICACAO_SEQUESTRO, DBEdit_TIPIFICACAO_SEQUESTRO, [destinos] { return descricaoContendo(destinos, "Código"); },
         true);
    liga(B_QUALIDADE_MORTOS, DBEdit_QUALIDADE_MORTOS, [qualidades] { return descricaoContendo(qualidades, "Código"); }, true);
    liga(B_QUALIDADE_SEQUESTRO, DBEdit_QUALIDADE_SEQUESTRO, [qualidades] { return descricaoContendo(qualidades, "Código"); },
         true);
    mortos(DBEdit_TIPIFICACAO_MORTOS, "TIPIFICACAO_MORTOS", "DESCRICAO_DESTINO_MORTOS", "ORVIK_PEC.TIPIFICACAO_GADO",
           "ID_TIPIFICACAO_GADO", "GRAXARIA = 0", destinoInvalido, MsgDlgType::mtError);
    mortos(DBEdit_TIPIFICACAO_SEQUESTRO, "TIPIFICACAO_SEQUESTRO", "DESCRICAO_DESTINO_SEQUEST", "ORVIK_PEC.TIPIFICACAO_GADO",
           "ID_TIPIFICACAO_GADO", "GRAXARIA = 0", destinoInvalido, MsgDlgType::mtError);
    mortos(DBEdit_QUALIDADE_MORTOS, "QUALIDADE_MORTOS", "DESCRICAO_QUALIDADE_MORTOS", "ORVIK_PEC.QUALIDADE_CARCACA",
           "ID_QUALIDADE_CARCACA", QString(), qualidadeInvalida, MsgDlgType::mtWarning);
    mortos(DBEdit_QUALIDADE_SEQUESTRO, "QUALIDADE_SEQUESTRO", "DESCRICAO_QUALIDADE_SEQUEST", "ORVIK_PEC.QUALIDADE_CARCACA",
           "ID_QUALIDADE_CARCACA", QString(), qualidadeInvalida, MsgDlgType::mtWarning);
    for (auto [edit, botao] : {std::pair{DBEdit_TIPIFICACAO_MORTOS, B_TIPIFICACAO_MORTOS},
                               std::pair{DBEdit_TIPIFICACAO_SEQUESTRO, B_TIPIFICACAO_SEQUESTRO},
                               std::pair{DBEdit_QUALIDADE_MORTOS, B_QUALIDADE_MORTOS},
                               std::pair{DBEdit_QUALIDADE_SEQUESTRO, B_QUALIDADE_SEQUESTRO}})
        f3(edit, botao, false);

    // Automated carcass classification: F3 checks the typed id instead of opening the lookup.
    liga(B_ID_API_CLASS_AUTO_CARCACA, DBEdit_ID_API_CLASS_AUTO_CARCACA, [] {
        return descricaoContendo("SELECT ID_INTEGRACAO_API AS \"Código\", NOME AS \"Nome\" FROM ORVIK_MAT.INTEGRACAO_API",
                                 "Nome");
    });
    liga(B_ID_QUALIDADE_CARCACA_IA, DBEdit_ID_QUALIDADE_CARCACA_IA, [qualidades] {
        return descricaoContendo(qualidades, "Código");
    });
    // The integration's name is its NOME, not a DESCRICAO.
    {
        DBEdit_ID_API_CLASS_AUTO_CARCACA->OnExit = [this](QObject *) {
            if (!Editando())
                return;
            Field &f = Campo("ID_API_CLASS_AUTO_CARCACA");
            if (f.IsNull() || f.AsFloat() == 0)
                return;
            const QVariant nome = RetornaValorCampo("ORVIK_MAT.INTEGRACAO_API", "NOME", "ID_INTEGRACAO_API", QString(),
                                                    f.Value());
            if (nome.isNull()) {
                MessageDlg(tr("Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!"),
                           MsgDlgType::mtError, mbOK);
                f.Clear();
                Abort();
            }
            Define("DESC_API_CLASS_AUTO_CARCACA", nome);
        };
    }
    mortos(DBEdit_ID_QUALIDADE_CARCACA_IA, "ID_QUALIDADE_CARCACA_IA", "DESCR_QUAL_PADRAO_CARCACA",
           "ORVIK_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA", QString(),
           tr("Atenção! Qualidade padrão de carcaças não localizada. Por favor verifique!"), MsgDlgType::mtError);
    for (TDBEdit *edit : {DBEdit_ID_API_CLASS_AUTO_CARCACA, DBEdit_ID_QUALIDADE_CARCACA_IA})
        edit->OnKeyDown = [edit](QObject *, int &key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_F3)
                return;
            key = 0;
            // The key arrives while the edit still has the focus, so the typed text may not be in
            // the column yet. UpdateRecord puts it there first, as the exit handler reads the
            // column. The handler can call Abort, so the call runs inside Guard.
            if (edit->OnExit)
                Guard(edit, [edit] {
                    edit->UpdateRecord();
                    edit->OnExit(edit);
                });
        };

    // Tax types: the lookup offers only incoming types that are not the note's own.
    const struct {
        SpeedButton *botao;
        TDBEdit *edit;
        bool sempreF3;
    } tipos[] = {
        {B_TIPO_IMPOSTO_FUNRURAL, DBEdit_TIPO_IMPOSTO_FUNRURAL, false},
        {B_TIPO_IMPOSTO_CONTRIBUICAO_PREV, DBEdit_TIPO_IMPOSTO_CONTRIBUICAO_PREV, false},
        {B_TIPO_IMPOSTO_GILRAT, DBEdit_TIPO_IMPOSTO_GILRAT, false},
        {B_TIPO_IMPOSTO_SENAR, DBEdit_TIPO_IMPOSTO_SENAR, false},
        {B_TIPO_IMPOSTO_FUNDEPEC, DBEdit_TIPO_IMPOSTO_FUNDEPEC, false},
        {B_TIPO_IMPOSTO_FUNDEINFRA, DBEdit_TIPO_IMPOSTO_FUNDEINFRA, false},
        {B_FUNDESA_CODIGO_TIPO_IMPOSTO, DBEdit_FUNDESA_CODIGO_TIPO_IMPOSTO, true},
    };
    for (const auto &t : tipos) {
        TDBEdit *edit = t.edit;
        // The focus goes to the edit first, so that the user ends up in the field the code belongs
        // to. Types 1 to 4 are left out of the list, and VerificaTipoImpostoSaida has a separate
        // answer for reserved types that are typed.
        t.botao->OnClick = [edit](QObject *) {
            edit->setFocus(Qt::OtherFocusReason);
            const QVariant codigo = abre({"SELECT DESCRICAO AS \"Descrição\", CODIGO_TIPO_IMPOSTO AS \"Código\" "
                                          "FROM ORVIK_FIS.TIPO_IMPOSTO WHERE ENTRADA = 1 AND CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)",
                                          2, 1, opIniciado, pgSingle, QString()});
            if (codigo.isNull())
                return;
            edit->GetField()->SetValue(codigo);
            if (edit->OnExit)
                edit->OnExit(edit);
        };
        // The flag is inverted because f3 expects "only when enabled". For the FUNDESA tax type F3
        // works even while the button is disabled; for the others it does not.
        f3(t.edit, t.botao, !t.sempreF3);
    }
    DBEdit_TIPO_IMPOSTO_FUNRURAL->OnExit = [this](QObject *) {
        VerificaTipoImpostoSaida(DBEdit_TIPO_IMPOSTO_FUNRURAL, "TIPO_IMPOSTO_FUNRURAL", "DESCRICAO_IMPOSTO_FUNRURAL",
                                 tr("Tipo Imposto Funrural/Descontos não cadastrado !"),
                                 tr("Tipo Imposto Funrural/Descontos não é do tipo entrada !"), tr("Tipo Imposto inválido !"),
                                 false);
    };
    DBEdit_TIPO_IMPOSTO_CONTRIBUICAO_PREV->OnExit = [this](QObject *) {
        VerificaTipoImpostoSaida(DBEdit_TIPO_IMPOSTO_CONTRIBUICAO_PREV, "TIPO_IMPOSTO_CONTRIBUICAO_PREV",
                                 "DESC_IMPOSTO_CONTRIBUICAO_PREV",
                                 tr("Tipo Imposto Contribuição Previdenciária não cadastrado !"),
                                 tr("Tipo Imposto Contribuição Previdenciária não é do tipo entrada !"),
                                 tr("Tipo Imposto inválido !"), false);
    };
    DBEdit_TIPO_IMPOSTO_GILRAT->OnExit = [this](QObject *) {
        VerificaTipoImpostoSaida(DBEdit_TIPO_IMPOSTO_GILRAT, "TIPO_IMPOSTO_GILRAT", "DESC_TIPO_IMPOSTO_GILRAT",
                                 tr("Tipo Imposto GILRAT não cadastrado !"), tr("Tipo Imposto Gilrat não é do tipo entrada !"),
                                 tr("Tipo Imposto inválido !"), false);
    };
    DBEdit_TIPO_IMPOSTO_SENAR->OnExit = [this](QObject *) {
        VerificaTipoImpostoSaida(DBEdit_TIPO_IMPOSTO_SENAR, "TIPO_IMPOSTO_SENAR", "DESC_TIPO_IMPOSTO_SENAR",
                                 tr("Tipo Imposto SENAR não cadastrado !"), tr("Tipo Imposto SENAR não é do tipo entrada !"),
                                 tr("Tipo Imposto inválido !"), false);
    };
    DBEdit_TIPO_IMPOSTO_FUNDEPEC->OnExit = [this](QObject *) {
        VerificaTipoImpostoSaida(DBEdit_TIPO_IMPOSTO_FUNDEPEC, "TIPO_IMPOSTO_FUNDEPEC", "DESCRICAO_IMPOSTO_FUNDEPEC",
                                 tr("Tipo Imposto Fundepec não cadastrado!"), tr("Tipo Imposto Fundepec não é do tipo entrada!"),
                                 tr("Tipo Imposto inválido!"), false);
    };
    DBEdit_TIPO_IMPOSTO_FUNDEINFRA->OnExit = [this](QObject *) {
        VerificaTipoImpostoSaida(DBEdit_TIPO_IMPOSTO_FUNDEINFRA, "TIPO_IMPOSTO_FUNDEINFRA", "DESCRICAO_IMPOSTO_FUNDEINFRA",
                                 tr("Tipo Imposto Fundeinfra não cadastrado!"),
                                 tr("Tipo Imposto Fundeinfra não é do tipo entrada!"), tr("Tipo Imposto inválido!"), false);
    };
    // The last argument is true for this field alone: a reserved type then loses its description
    // and keeps its code, where the other fields clear the code.
    DBEdit_FUNDESA_CODIGO_TIPO_IMPOSTO->OnExit = [this](QObject *) {
        VerificaTipoImpostoSaida(DBEdit_FUNDESA_CODIGO_TIPO_IMPOSTO, "FUNDESA_CODIGO_TIPO_IMPOSTO",
                                 "FUNDESA_DESCRICAO_TP_IMPOSTO", tr("Tipo Imposto informado não cadastrado!"),
                                 tr("Tipo Imposto informado não é do tipo entrada!"), tr("Tipo Imposto inválido!"), true);
    };

    // Indexes: the FUNDESA index and the TFSA currency.
    const QString indices = "SELECT CODIGO_INDICE AS \"Código\", DESCRICAO AS \"Descrição\", TIPO AS \"Tipo\" "
                            "FROM ORVIK_FIN.INDICE";
    liga(B_FUNDESA_CODIGO_INDICE, DBEdit_FUNDESA_CODIGO_INDICE, [indices] { return codigoIniciado(indices); });
    f3(DBEdit_FUNDESA_CODIGO_INDICE, B_FUNDESA_CODIGO_INDICE, false);
    DBEdit_FUNDESA_CODIGO_INDICE->OnExit = [this](QObject *) { SaidaIndiceFundesa(); };
    liga(B_TFSA_CODIGO_INDICE, DBEdit_TFSA_CODIGO_INDICE, [indices] { return codigoIniciado(indices); });
    f3(DBEdit_TFSA_CODIGO_INDICE, B_TFSA_CODIGO_INDICE, false);
    DBEdit_TFSA_CODIGO_INDICE->OnExit = [this](QObject *) {
        // This exit may run while the row is only being browsed, and Define needs an editing
        // state. Leaving the field therefore puts the row into edit, even when nothing changes.
        if (!Editando())
            DS_Parametros->DataSet()->Edit();
        Field &f = Campo("TFSA_CODIGO_INDICE");
        Define("Descrição Índice",
               f.IsNull() ? QVariant() : RetornaValorCampo("ORVIK_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", QString(), f.Value()));
    };

    // TFSA occurrence: it must deduct from the settlement.
    liga(B_TFSA_CODIGO_OCORRENCIA, DBEdit_TFSA_CODIGO_OCORRENCIA, [] {
        return codigoIniciado("SELECT CODIGO_OCORRENCIA AS \"Código\", DESCRICAO AS \"Descrição\", TIPO AS \"Tipo\" "
                              "FROM ORVIK_PEC.OCORRENCIA WHERE DEDUZIR_ACERTO = 1");
    });
    f3(DBEdit_TFSA_CODIGO_OCORRENCIA, B_TFSA_CODIGO_OCORRENCIA, false);
    DBEdit_TFSA_CODIGO_OCORRENCIA->OnExit = [this](QObject *) {
        if (!Editando())
            DS_Parametros->DataSet()->Edit();
        Field &f = Campo("TFSA_CODIGO_OCORRENCIA");
        // Either an empty text or a null column counts as no occurrence, because the text may have
        // been erased before the column follows. Code and description are cleared together.
        if (DBEdit_TFSA_CODIGO_OCORRENCIA->text().trimmed().isEmpty() || f.IsNull()) {
            Define("TFSA_CODIGO_OCORRENCIA", QVariant());
            Define("Descrição Ocorrência", QVariant());
            return;
        }
        const QVariant d = RetornaValorCampo("ORVIK_PEC.OCORRENCIA", "DESCRICAO", "CODIGO_OCORRENCIA", "DEDUZIR_ACERTO = 1",
                                             f.Value());
        if (d.isNull()) {
            MessageDlg(tr("Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique"),
                       MsgDlgType::mtWarning, mbOK);
            // The refused code is cleared and the focus comes back to the field, without an Abort.
            // The lookup has the same DEDUZIR_ACERTO condition, so this concerns typed codes.
            f.Clear();
            Define("Descrição Ocorrência", QVariant());
            devolveFoco(DBEdit_TFSA_CODIGO_OCORRENCIA);
            return;
        }
        Define("Descrição Ocorrência", d);
    };

    // Return occurrence of a natural person.
    B_CODIGO_OCORRENCIA_DEV_PFISICA->OnClick = [this](QObject *) {
        const QVariant codigo = abre(descricaoIniciada("SELECT CODIGO_OCORRENCIA AS \"Código\", DESCRICAO AS \"Descrição\" "
                                                       "FROM ORVIK_PEC.OCORRENCIA WHERE TIPO = 'D'",
                                                       "Código"));
        if (codigo.isNull())
            return;
        DBEdit_CODIGO_OCORRENCIA_DEV_PFISICA->setFocus(Qt::OtherFocusReason);
        Campo("CODIGO_OCORRENCIA_DEV_PFISICA").SetValue(codigo);
        // Called without a test, since the handler is assigned further down before a click can
        // happen. It validates the chosen code again and fills in the description.
        DBEdit_CODIGO_OCORRENCIA_DEV_PFISICA->OnExit(DBEdit_CODIGO_OCORRENCIA_DEV_PFISICA);
    };
    f3(DBEdit_CODIGO_OCORRENCIA_DEV_PFISICA, B_CODIGO_OCORRENCIA_DEV_PFISICA, false);
    DBEdit_CODIGO_OCORRENCIA_DEV_PFISICA->OnExit = [this](QObject *) {
        const QVariant codigo = Campo("CODIGO_OCORRENCIA_DEV_PFISICA").Value();
        // A refused code stays in the column and the focus is returned to the edit;
        // ValidarOcorrenciaAcerto has already told the user why.
        if (ValidarOcorrenciaAcerto(codigo))
            Define("DESCRICAO_OCORRENCIA_ACERTO",
                   RetornaValorCampo("ORVIK_PEC.OCORRENCIA", "DESCRICAO", "CODIGO_OCORRENCIA", QString(), codigo));
        else
            devolveFoco(DBEdit_CODIGO_OCORRENCIA_DEV_PFISICA);
    };

    // Substitution fields of the DANFE texts, inserted at the cursor.
    const auto campos = [](TDBMemo *memo) {
        memo->setFocus(Qt::OtherFocusReason);
        // The list comes from no table: two SELECTs from DUAL give each placeholder and its
        // meaning. The meanings are translated texts, so they pass through literal, as an
        // apostrophe in a translation would otherwise end the string. The first column, the
        // placeholder, is returned.
        const QString sql = "SELECT '<aliquota_funrural>' AS \"Campo\", " + literal(tr("Percentual aliquota funrural aplicado"))
            + " AS \"Significado\" FROM DUAL UNION ALL SELECT '<valor_funrural>', "
            + literal(tr("Valor funrural calculado")) + " FROM DUAL";
        const QVariant campo = abre({sql, 1, 2, opIniciado, pgWordSearch, "Campo"});
        if (campo.isNull())
            return;
        // The row has to enter edit mode before the text changes. If it cannot, nothing is
        // inserted, and the memo does not show text that the row would not take.
        if (!memo->DataLink().Edit())
            return;
        // Goes in at the cursor and replaces a selection, if there is one.
        memo->insertPlainText(campo.toString());
    };
    B_CamposFolha->OnClick = [this, campos](QObject *) { campos(DBMemo_OBSERVACAO_FUNRURAL_FOLHA); };
    B_CamposReceita->OnClick = [this, campos](QObject *) { campos(DBMemo_OBSERVACAO_FUNRURAL_RECEITA); };
    DBMemo_OBSERVACAO_FUNRURAL_FOLHA->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) {
            key = 0;
            B_CamposFolha->Click();
        }
    };
    DBMemo_OBSERVACAO_FUNRURAL_RECEITA->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) {
            key = 0;
            B_CamposReceita->Click();
        }
    };
}

// Shared exit check of the tax type fields. An empty code clears the description and a valid one
// fills it, and both return normally. An unregistered, non-incoming or reserved type shows its
// message and falls through to the Abort at the end. The messages are passed in because they name
// the field concerned.
void TF_ParametrosCompraGadoDetalhe::VerificaTipoImpostoSaida(TDBEdit *edit, const char *coluna, const char *descricao,
                                                             const QString &naoCadastrado, const QString &naoEntrada,
                                                             const QString &reservado, bool reservadoLimpaDescricao)
{
    QString texto;
    switch (VerificaTipoImposto(Campo(coluna).Value(), &texto)) {
    case SituacaoTipoImposto::Vazio:
        Define(descricao, QVariant());
        return;
    case SituacaoTipoImposto::NaoCadastrado:
        MessageDlg(naoCadastrado, MsgDlgType::mtError, mbOK);
        Define(descricao, QVariant());
        break;
    case SituacaoTipoImposto::NaoEntrada:
        MessageDlg(naoEntrada, MsgDlgType::mtError, mbOK);
        Define(descricao, QVariant());
        break;
    case SituacaoTipoImposto::Reservado:
        MessageDlg(reservado, MsgDlgType::mtError, mbOK);
        // The two ways differ in what remains: with true the code stays and the description is
        // cleared, with false the code is cleared and the description is not touched.
        if (reservadoLimpaDescricao)
            Define(descricao, QVariant());
        else
            Campo(coluna).Clear();
        break;
    case SituacaoTipoImposto::Valido:
        Define(descricao, texto);
        return;
    }
    (void)edit;
    // Reached only by the three refusals, as the empty and valid cases have returned. It stops the
    // action that made the edit lose the focus.
    Abort();
}

// Fetches the chosen index with its value of the current date and keeps the description, grid
// label and quote in the row. The quote is what a FUNDESA row is multiplied by when it is posted,
// so this has to run before such rows are calculated. A blank, zero or negative code changes none
// of these columns.
void TF_ParametrosCompraGadoDetalhe::SaidaIndiceFundesa()
{
    if (!Editando())
        DS_Parametros->DataSet()->Edit();
    Field &f = Campo("FUNDESA_CODIGO_INDICE");
    if (f.IsNull() || f.AsFloat() <= 0)
        return;
    Query q;
    q.SQL.Add("SELECT DESCRICAO, CIFRA, ORVIK_FIN.VALOR_INDICE(CODIGO_INDICE, CURRENT_DATE) AS VALOR\n"
              "FROM ORVIK_FIN.INDICE WHERE CODIGO_INDICE = :INDICE");
    q.ParamByName("INDICE").SetValue(f.Value());
    q.Open();
    TcxGridColumn *coluna = TV_Fundesa->ColumnByFieldName("VALOR_INDICE");
    // An unknown index clears both texts and gives the grid its neutral header back.
    if (q.IsEmpty()) {
        Define("FUNDESA_DESCRICAO_INDICE", QVariant());
        Define("FUNDESA_DESCRICAO_INDICE_GRID", QVariant());
        coluna->SetCaption(tr("Valor Índice"));
        return;
    }
    const Field &valor = q.FieldByName("VALOR");
    const QString cifra = q.FieldByName("CIFRA").AsString();
    // The header carries the index symbol: with a CIFRA of "US$" it reads "Valor US$". It is
    // stored in the row below so that FormShow can restore it.
    const QString rotulo = cifra.isEmpty() ? tr("Valor Índice") : tr("Valor ") + cifra;
    Define("FUNDESA_DESCRICAO_INDICE",
           q.FieldByName("DESCRICAO").AsString() + (valor.IsNull() ? QString() : FloatToStr(valor.AsFloat())));
    Define("FUNDESA_DESCRICAO_INDICE_GRID", rotulo);
    Define("FUNDESA_COTACAO_INDICE", valor.Value());
    coluna->SetCaption(rotulo);
}

bool TF_ParametrosCompraGadoDetalhe::ValidarOcorrenciaAcerto(const QVariant &Codigo)
{
    // Null, blank and text that is not a number all become 0 and are reported as not informed.
    // Only after that is the occurrence looked up, first for its existence and then for type "D".
    // Each failure shows its own message and returns false, leaving the consequence to the caller.
    const double codigo = vazio(Codigo) ? 0 : Codigo.toDouble();
    if (codigo == 0) {
        MessageBox(tr("Ocorrência Acerto não informada!"), tr("Atenção"), MB_OK | MB_ICONWARNING);
        return false;
    }
    const QVariant tipo = RetornaValorCampo("ORVIK_PEC.OCORRENCIA", "TIPO", "CODIGO_OCORRENCIA", QString(), codigo);
    if (tipo.isNull()) {
        MessageBox(tr("Ocorrência não cadastrada!"), tr("Atenção"), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (tipo.toString() != QLatin1String("D")) {
        MessageBox(tr("Ocorrência não permitida! Informe apenas ocorrências do tipo Débito"), tr("Atenção"),
                   MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- child lists

namespace {

// A child list's change goes to the database as soon as it is posted or deleted.
void gravaLista(Query &q)
{
    SaveUpdates(*q.GetDatabase(), {&q});
}

bool temLinhas(const Query *q)
{
    // Active is tested first so that a closed list counts as having no rows. The delete and edit
    // handlers rely on this before they touch the current row.
    return q->Active() && !q->IsEmpty();
}

} // namespace

// Derives the buttons from the lists themselves: an empty or closed list leaves nothing to alter
// or exclude. It runs after the lists are opened and on data source events, so the buttons follow
// a post, a delete or a reopening.
void TF_ParametrosCompraGadoDetalhe::AtualizaBotoesListas()
{
    const bool naturezas = temLinhas(Q_NaturezaOperacao);
    B_AlteraNatureza->setEnabled(naturezas);
    B_ExcluiNatureza->setEnabled(naturezas);
    B_ExcluiCategoriaIsenta->setEnabled(temLinhas(Q_FundeinfraCategoria));
    B_ExcluiFornecedorIsento->setEnabled(temLinhas(Q_FundeinfraFornecedor));
}

// Wires the grids and buttons of the child lists. The lists in the first loop send their changes
// to the database after each post and delete, without waiting for the main save. The freight users
// are not among them, as their permission is changed through the list window, and the hump
// products are partly handled by direct updates of the product.
void TF_ParametrosCompraGadoDetalhe::LigaListas()
{
    for (Query *q : {Q_NaturezaOperacao, Q_TFSA, Q_Fundesa, Q_FundeinfraCategoria, Q_FundeinfraFornecedor, Q_EstadoGTA,
                     Q_LinhaProducao, Q_UsuarioPesagem, Q_TaraGrupoEspecie, Q_ProdutoCupim}) {
        q->AfterPost = [](Query &d) { gravaLista(d); };
        q->AfterDelete = [](Query &d) { gravaLista(d); };
    }
    for (DataSource *ds : {DS_NaturezaOperacao, DS_FundeinfraCategoria, DS_FundeinfraFornecedor}) {
        ds->OnStateChange = [this](DataSource &) { AtualizaBotoesListas(); };
        ds->OnDataChange = [this](DataSource &, Field *) { AtualizaBotoesListas(); };
    }

    // Nature of operation by entry category.
    B_AdicionaNatureza->OnClick = [this](QObject *) {
        if (!B_AdicionaNatureza->isEnabled())
            return;
        // The parameter row is saved before the child is appended, since the child takes its
        // company from it. If the save is refused by an exception, no child row is started.
        GravaParametros();
        Q_NaturezaOperacao->Append();
        Q_NaturezaOperacao->FieldByName("ID_PARAMETROS_NAT_OPERACAO")
            .SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_PARAMETROS_NAT_OPERACAO"));
        Q_NaturezaOperacao->FieldByName("CODIGO_EMPRESA").SetValue(Campo("CODIGO_EMPRESA").Value());
        Q_NaturezaOperacao->FieldByName("GERA_FINANCEIRO").SetAsInteger(0);
        B_ExcluiNatureza->setEnabled(true);
    };
    B_AlteraNatureza->OnClick = [this](QObject *) {
        if (!B_AlteraNatureza->isEnabled())
            return;
        GravaParametros();
        Q_NaturezaOperacao->Edit();
    };
    B_ExcluiNatureza->OnClick = [this](QObject *) {
        if (B_ExcluiNatureza->isEnabled() && temLinhas(Q_NaturezaOperacao))
            Q_NaturezaOperacao->Delete();
    };
    TV_NaturezaOperacao->ColumnByFieldName("SEQUENCIAL_CATEGORIA_ENTRADA")->OnButtonClick = [this](TColumn &) {
        const QVariant c = abre(codigoIniciado("SELECT SEQUENCIAL_CATEGORIA_ENTRADA AS \"Código\", DESCRICAO AS \"Descrição\" "
                                               "FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA"));
        if (c.isNull())
            return;
        // A row being inserted or altered takes the value as it is; a row that is only shown has
        // to be put into edit first.
        if (!emEdicao(Q_NaturezaOperacao))
            Q_NaturezaOperacao->Edit();
        Q_NaturezaOperacao->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(c);
    };
    // A category, chosen or typed, brings its description.
    TV_NaturezaOperacao->ColumnByFieldName("SEQUENCIAL_CATEGORIA_ENTRADA")->OnEditValueChanged =
        [this](TColumn &, const QVariant &) {
            Field &c = Q_NaturezaOperacao->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA");
            Q_NaturezaOperacao->FieldByName("DESCRICAO_CATEGORIA")
                .SetValue(c.IsNull() ? QVariant()
                                     : RetornaValorCampo("ORVIK_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                                         "SEQUENCIAL_CATEGORIA_ENTRADA", QString(), c.Value()));
        };
    for (const char *cfop : {"NATUREZA_DENTRO_ESTADO", "NATUREZA_FORA_ESTADO"}) {
        // The handler keeps its own copy of the column name, as one body serves both the in-state
        // and the out-of-state column.
        const QString coluna = QString::fromLatin1(cfop);
        TV_NaturezaOperacao->ColumnByFieldName(coluna)->OnButtonClick = [this, coluna](TColumn &) {
            const QVariant c = abre(codigoIniciado("SELECT CODIGO_NATUREZA_OPERACAO AS \"Código\", NOME AS \"Descrição\" "
                                                   "FROM ORVIK_MAT.NATUREZA_OPERACAO"));
            if (c.isNull())
                return;
            if (!emEdicao(Q_NaturezaOperacao))
                Q_NaturezaOperacao->Edit();
            Q_NaturezaOperacao->FieldByName(coluna).SetValue(c);
        };
    }
    // Last check of a nature row, whichever way it is posted. An incomplete row is stopped without
    // a message; after that come a repeated category, a category already used by the parameters
    // themselves and the two operation codes. Each Abort prevents the post and reaches the caller,
    // including the main save.
    Q_NaturezaOperacao->BeforePost = [this](Query &q) {
        Field &categoria = q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA");
        if (categoria.IsNull() || q.FieldByName("NATUREZA_DENTRO_ESTADO").IsNull()
            || q.FieldByName("NATUREZA_FORA_ESTADO").IsNull())
            Abort();
        // Asks the database for another row of the same company and category when a row is being
        // inserted. Comparing the id keeps the row from finding itself.
        if (q.State() == DataSetState::Insert) {
            Query outra;
            outra.SQL.Add("SELECT 1 FROM ORVIK_PEC.PARAMETROS_NATUREZA_OPERACAO WHERE CODIGO_EMPRESA = :EMPRESA "
                          "AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND ID_PARAMETROS_NAT_OPERACAO <> :ID");
            outra.ParamByName("EMPRESA").SetValue(q.FieldByName("CODIGO_EMPRESA").Value());
            outra.ParamByName("CATEGORIA").SetValue(categoria.Value());
            outra.ParamByName("ID").SetValue(q.FieldByName("ID_PARAMETROS_NAT_OPERACAO").Value());
            outra.Open();
            if (!outra.IsEmpty()) {
                MessageBox(tr("Esta Categoria Entrada ja está parametrizada!"), tr("Atenção"), MB_OK | MB_ICONWARNING);
                Abort();
            }
        }
        const QString faturamento = tr("Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - "
                                       "Grupo Categoria - ");
        const struct {
            const char *coluna;
            QString mensagem;
        } reservadas[] = {
            {"CATEGORIA_A_PRAZO", tr("Categoria já cadastrada Para Faturamento Entrada - A Prazo. ") + "\r" + faturamento
                                      + tr("Campo A Prazo. ")},
            {"CATEGORIA_A_VISTA",
             tr("Categoria já cadastrada Para Faturamento Entrada - A Vista. ") + "\r" + faturamento + tr("A Vista. ")},
            {"CATEGORIA_DEVOLUCAO_ENTRADA",
             tr("Categoria já cadastrada Para Devolução - NF Entrada. ") + "\r"
                 + tr("Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo Categoria - NF Entrada. ")},
        };
        // A category with its own field in the parameters must not get a second setting in the
        // list. With 5 as the term category, a list row for category 5 is refused and the message
        // names the place where 5 is already used. Empty parameter fields are skipped.
        for (const auto &r : reservadas)
            if (!Campo(r.coluna).IsNull() && Campo(r.coluna).AsFloat() == categoria.AsFloat()) {
                MessageDlg(r.mensagem, MsgDlgType::mtWarning, mbOK);
                Abort();
            }
        if (!ValidaNaturezaOperacao(q.FieldByName("NATUREZA_DENTRO_ESTADO").Value(), tr("CFOP Dentro do Estado")))
            Abort();
        if (!ValidaNaturezaOperacao(q.FieldByName("NATUREZA_FORA_ESTADO").Value(), tr("CFOP Fora do Estado")))
            Abort();
    };

    // TFSA by species.
    const auto adicionaTFSA = [this] {
        // Button and popup item share this function, so the button's enabled state, set by
        // RegraTFSA, governs both.
        if (!B_AdicionaTFSA->isEnabled())
            return;
        GravaParametros();
        Q_TFSA->Append();
        Q_TFSA->FieldByName("ID_PARAMETROS_TFSA").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_PARAMETROS_TFSA"));
        Q_TFSA->FieldByName("CODIGO_EMPRESA").SetValue(Campo("CODIGO_EMPRESA").Value());
        // A new row starts with type "A", charged per slaughtered animal in the fixed list that
        // AbreListas opens.
        Q_TFSA->FieldByName("TIPO").SetAsString(QStringLiteral("A"));
        Grid_TFSA->View()->Site()->setFocus(Qt::OtherFocusReason);
        B_ExcluiTFSA->setEnabled(true);
    };
    const auto excluiTFSA = [this] {
        if (B_ExcluiTFSA->isEnabled() && temLinhas(Q_TFSA))
            Q_TFSA->Delete();
    };
    B_AdicionaTFSA->OnClick = [adicionaTFSA](QObject *) { adicionaTFSA(); };
    B_ExcluiTFSA->OnClick = [excluiTFSA](QObject *) { excluiTFSA(); };
    Adiciona1->OnClick = [adicionaTFSA](QObject *) { adicionaTFSA(); };
    Exclui1->OnClick = [excluiTFSA](QObject *) { excluiTFSA(); };
    TV_TFSA->ColumnByFieldName("ID_ESPECIE_GADO")->OnButtonClick = [this](TColumn &) {
        const QVariant e = abre({"SELECT ID_ESPECIE_GADO AS \"Código\", DESCRICAO AS \"Descrição\" FROM ORVIK_PEC.ESPECIE_GADO",
                                 1, 2, opContendo, pgWordSearch, QString()});
        if (e.isNull())
            return;
        if (!emEdicao(Q_TFSA))
            Q_TFSA->Edit();
        Q_TFSA->FieldByName("ID_ESPECIE_GADO").SetValue(e);
        Q_TFSA->FieldByName("Descrição Espécie")
            .SetValue(RetornaValorCampo("ORVIK_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", QString(), e));
    };
    // Allows one TFSA row per company and cattle species. It is checked on altering too, not just
    // on inserting, because the species of an existing row can be changed; the id comparison
    // excludes the row itself.
    Q_TFSA->BeforePost = [](Query &q) {
        Query outra;
        outra.SQL.Add("SELECT 1 FROM ORVIK_PEC.PARAMETROS_TFSA WHERE CODIGO_EMPRESA = :EMPRESA "
                      "AND ID_ESPECIE_GADO = :ESPECIE AND ID_PARAMETROS_TFSA <> :ID");
        outra.ParamByName("EMPRESA").SetValue(q.FieldByName("CODIGO_EMPRESA").Value());
        outra.ParamByName("ESPECIE").SetValue(q.FieldByName("ID_ESPECIE_GADO").Value());
        outra.ParamByName("ID").SetValue(q.FieldByName("ID_PARAMETROS_TFSA").Value());
        outra.Open();
        if (!outra.IsEmpty()) {
            MessageBox(tr("Somente é permitido um parametro para cada Espécie de Gado!"), tr("Atenção"),
                       MB_OK | MB_ICONWARNING);
            Abort();
        }
    };

    // FUNDESA by species group.
    B_AdicionaFundesa->OnClick = [this](QObject *) {
        GravaParametros();
        if (!B_AdicionaFundesa->isEnabled())
            return;
        const QString empresa = QString::number(Campo("CODIGO_EMPRESA").AsInteger());
        // Offers just the groups that have no FUNDESA row for this company yet, which is how a
        // second row for the same group is avoided. The row is appended after the choice, so a
        // cancelled lookup leaves no empty row in the grid.
        const QVariant grupo = abre(codigoIniciado(
            "SELECT G.ID_GRUPO_ESPECIE AS \"Código\", G.DESCRICAO AS \"Descrição\" FROM ORVIK_PEC.GRUPO_ESPECIE G "
            "WHERE NOT EXISTS (SELECT 1 FROM ORVIK_PEC.PARAMETROS_FUNDESA F WHERE F.ID_GRUPO_ESPECIE = G.ID_GRUPO_ESPECIE "
            "AND F.CODIGO_EMPRESA = " + empresa + ")"));
        if (grupo.isNull())
            return;
        Q_Fundesa->Append();
        Q_Fundesa->FieldByName("ID_PARAMETROS_FUNDESA").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_PARAMETROS_FUNDESA"));
        Q_Fundesa->FieldByName("CODIGO_EMPRESA").SetValue(Campo("CODIGO_EMPRESA").Value());
        Q_Fundesa->FieldByName("ID_GRUPO_ESPECIE").SetValue(grupo);
        Q_Fundesa->FieldByName("DESCRICAO_GRUPO_ESPECIE")
            .SetValue(RetornaValorCampo("ORVIK_PEC.GRUPO_ESPECIE", "DESCRICAO", "ID_GRUPO_ESPECIE", QString(), grupo));
        Grid_Fundesa->View()->Site()->setFocus(Qt::OtherFocusReason);
    };
    B_AlteraFundesa->OnClick = [this](QObject *) {
        GravaParametros();
        if (temLinhas(Q_Fundesa))
            Q_Fundesa->Edit();
    };
    B_ExcluiFundesa->OnClick = [this](QObject *) {
        if (temLinhas(Q_Fundesa))
            Q_Fundesa->Delete();
    };
    Q_Fundesa->BeforePost = [this](Query &q) {
        // Amount per head at today's index value, half away from zero.
        const double cabeca = q.FieldByName("VALOR_INDICE").AsFloat() * Campo("FUNDESA_COTACAO_INDICE").AsFloat();
        // Rounds to four decimals: an index quantity of 0.05 at a quote of 25.12345 gives
        // 1.2561725, which scales to 12561.725, rounds to 12562 and is stored as 1.2562. The
        // amount is calculated on posting, so rows saved earlier keep their amount until they are
        // posted again.
        q.FieldByName("VALOR_CABECA").SetAsFloat(std::round(cabeca * 10000.0) / 10000.0);
    };

    // Fundeinfra exemptions.
    const auto adicionaIsencao = [this](Query *q, const char *coluna, const QString &sql) {
        // The choice comes first, so a cancelled lookup neither saves the parameters nor adds a
        // row.
        const QVariant codigo = abre(descricaoIniciada(sql));
        if (codigo.isNull())
            return;
        GravaParametros();
        q->Append();
        // Both exemption lists use the same table and sequence; a row added here fills either the
        // category or the supplier column, named by the argument.
        q->FieldByName("ID_PARAMETROS_FUNDEINFRA").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_PARAMETROS_FUNDEINFRA"));
        q->FieldByName("CODIGO_EMPRESA").SetValue(Campo("CODIGO_EMPRESA").Value());
        q->FieldByName(coluna).SetValue(codigo);
        // Post sends the row to the database through the list's AfterPost. The query is then read
        // again, because only the code was set here and not the texts shown beside it.
        q->Post();
        q->Close();
        q->Open();
    };
    B_IncluiCategoriaIsenta->OnClick = [this, adicionaIsencao](QObject *) {
        const QString empresa = QString::number(Campo("CODIGO_EMPRESA").AsInteger());
        // Offers active categories with visibility 'F' that print a return note and are not yet
        // exempt for this company. NVL(..., 0) makes a missing flag count as no.
        adicionaIsencao(Q_FundeinfraCategoria, "CATEGORIA_ENTRADA_ISENTA",
                        "SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA AS \"Código\", C.DESCRICAO AS \"Descrição\" "
                        "FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA C WHERE NVL(C.ATIVA, 0) = 1 AND C.VISIBILIDADE = 'F' "
                        "AND NVL(C.IMPRIME_NOTA_DEVOLUCAO, 0) = 1 AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.PARAMETROS_FUNDEINFRA F "
                        "WHERE F.CODIGO_EMPRESA = " + empresa + " AND F.CATEGORIA_ENTRADA_ISENTA = C.SEQUENCIAL_CATEGORIA_ENTRADA)");
    };
    B_IncluiFornecedorIsento->OnClick = [this, adicionaIsencao](QObject *) {
        const QString empresa = QString::number(Campo("CODIGO_EMPRESA").AsInteger());
        adicionaIsencao(Q_FundeinfraFornecedor, "CODIGO_FORNECEDOR_ISENTO",
                        "SELECT R.CODIGO_FORNECEDOR AS \"Código\", R.RAZAO_SOCIAL AS \"Razão Social\" "
                        "FROM ORVIK_MAT.FORNECEDOR R WHERE R.SITUACAO = 'A' AND NOT EXISTS (SELECT 1 FROM "
                        "ORVIK_PEC.PARAMETROS_FUNDEINFRA F WHERE F.CODIGO_EMPRESA = " + empresa
                            + " AND F.CODIGO_FORNECEDOR_ISENTO = R.CODIGO_FORNECEDOR)");
    };
    for (auto [botao, q] : {std::pair{B_ExcluiCategoriaIsenta, Q_FundeinfraCategoria},
                            std::pair{B_ExcluiFornecedorIsento, Q_FundeinfraFornecedor}}) {
        // Copied to plain pointers because a lambda cannot portably capture a structured binding
        // before C++20.
        SpeedButton *b = botao;
        Query *lista = q;
        b->OnClick = [b, lista](QObject *) {
            if (!b->isEnabled() || !temLinhas(lista))
                return;
            if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYesNo) == mrYes)
                lista->Delete();
        };
    }

    // Users allowed to change slaughter weighings.
    B_IncluiUsuarioPesagem->OnClick = [this](QObject *) {
        const QVariant usuario = abre(descricaoContendo(
            "SELECT F.USERNAME AS \"Usuário\", F.NOME AS \"Nome\" FROM ORVIK_RH.FUNCIONARIO F "
            "WHERE F.USERNAME IS NOT NULL AND F.SITUACAO = 'A' AND NOT EXISTS (SELECT 1 FROM "
            "ORVIK_PEC.PARAMETROS_PERMITE_ALT_PESAGEM P WHERE P.USUARIO = F.USERNAME)"));
        if (usuario.isNull())
            return;
        Q_UsuarioPesagem->Append();
        Q_UsuarioPesagem->FieldByName("USUARIO").SetValue(usuario);
        Q_UsuarioPesagem->Post();
    };
    Q_UsuarioPesagem->BeforePost = [this](Query &q) {
        // Key and company are filled in just before posting, so the button only has to set the
        // user.
        q.FieldByName("ID_PARAM_PERMITE_ALT_PESAGEM").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_PARAM_PERMITE_ALT_PESAGEM"));
        q.FieldByName("CODIGO_EMPRESA").SetValue(Campo("CODIGO_EMPRESA").Value());
    };
    B_ExcluiUsuarioPesagem->OnClick = [this](QObject *) {
        if (!temLinhas(Q_UsuarioPesagem))
            return;
        if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYesNo) == mrYes)
            Q_UsuarioPesagem->Delete();
    };

    // Carcass tare by species group.
    B_AdicionaTara->OnClick = [this](QObject *) {
        // Unlike the other lists this posts the data set directly and then puts it back into edit.
        // The parameter row therefore ends up being edited whether or not it was before, and the
        // new tare row finds the company already posted.
        if (Editando())
            DS_Parametros->DataSet()->Post();
        DS_Parametros->DataSet()->Edit();
        Q_TaraGrupoEspecie->Append();
        Q_TaraGrupoEspecie->FieldByName("ID_TARA_GRUPO_ESPECIE").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_TARA_GRUPO_ESPECIE"));
        Q_TaraGrupoEspecie->FieldByName("CODIGO_EMPRESA").SetValue(Campo("CODIGO_EMPRESA").Value());
        Q_TaraGrupoEspecie->FieldByName("TARA").SetAsFloat(0);
        Grid_TaraGrupoEspecie->View()->Site()->setFocus(Qt::OtherFocusReason);
    };
    B_ExcluiTara->OnClick = [this](QObject *) {
        if (temLinhas(Q_TaraGrupoEspecie))
            Q_TaraGrupoEspecie->Delete();
    };
    TV_TaraGrupoEspecie->ColumnByFieldName("DESCRICAO_GRUPO_ESPECIE")->OnButtonClick = [this](TColumn &) {
        const QVariant g = abre(descricaoContendo("SELECT ID_GRUPO_ESPECIE AS \"Código\", DESCRICAO AS \"Descrição\" "
                                                  "FROM ORVIK_PEC.GRUPO_ESPECIE",
                                                  "Descrição"));
        if (g.isNull())
            return;
        if (!emEdicao(Q_TaraGrupoEspecie))
            Q_TaraGrupoEspecie->Edit();
        Q_TaraGrupoEspecie->FieldByName("ID_GRUPO_ESPECIE").SetValue(g);
        Q_TaraGrupoEspecie->FieldByName("DESCRICAO_GRUPO_ESPECIE")
            .SetValue(RetornaValorCampo("ORVIK_PEC.GRUPO_ESPECIE", "DESCRICAO", "ID_GRUPO_ESPECIE", QString(), g));
    };

    // Hump products.
    B_IncluiProdutoCupim->OnClick = [this](QObject *) {
        const QVariant produto = abre(descricaoContendo("SELECT CODIGO_PRODUTO AS \"Código\", DESCRICAO AS \"Descrição\" "
                                                        "FROM ORVIK_VEN.PRODUTO WHERE PRODUTO_CUPIM = 0"));
        if (produto.isNull())
            return;
        // There is no list table behind this grid: a hump product is a product whose PRODUTO_CUPIM
        // flag is 1. Including and excluding just set the flag, so the query has to be reopened to
        // show the change. The lookup offers products whose flag is 0.
        AtualizaProdutoCupim(1, produto);
        Q_ProdutoCupim->Close();
        Q_ProdutoCupim->Open();
    };
    B_ExcluiProdutoCupim->OnClick = [this](QObject *) {
        if (!temLinhas(Q_ProdutoCupim))
            return;
        if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
            return;
        // The product code is read from the current row before the query is closed below, after
        // which there would be no row to read it from.
        AtualizaProdutoCupim(0, Q_ProdutoCupim->FieldByName("CODIGO_PRODUTO").Value());
        Q_ProdutoCupim->Close();
        Q_ProdutoCupim->Open();
    };
    TV_ProdutoCupim->ColumnByFieldName("ID_ESPECIE_GADO_CUPIM")->OnButtonClick = [this](TColumn &) {
        if (!temLinhas(Q_ProdutoCupim))
            return;
        const QVariant e = abre(descricaoContendo("SELECT ID_ESPECIE_GADO AS \"Código\", DESCRICAO AS \"Descrição\" "
                                                  "FROM ORVIK_PEC.ESPECIE_GADO WHERE ATIVO = 1",
                                                  "Descrição"));
        if (e.isNull())
            return;
        Q_ProdutoCupim->Edit();
        Q_ProdutoCupim->FieldByName("ID_ESPECIE_GADO_CUPIM").SetValue(e);
        Q_ProdutoCupim->FieldByName("DESCRICAO_ESPECIE")
            .SetValue(RetornaValorCampo("ORVIK_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", QString(), e));
        // Posted at once, so choosing the species is enough to save it through AfterPost.
        Q_ProdutoCupim->Post();
    };

    // Freight additional value.
    QObject::connect(CheckBox_ValorAdicionalFrete, &QCheckBox::clicked, this, [this](bool marcado) {
        Guard(CheckBox_ValorAdicionalFrete, [&] {
            if (marcado) {
                HabilitaUsuariosValorAdicionalFrete(true);
                return;
            }
            // An empty user name addresses all users, so unticking the box withdraws the
            // permission from everyone. It is skipped when the list is closed or empty.
            if (temLinhas(Q_UsuarioFrete))
                Lista->AtualizaPermissaoUsuarioValorAdicionalFrete(QString(), puExcluir);
            HabilitaUsuariosValorAdicionalFrete(false);
        });
    });
    B_IncluiUsuarioFrete->OnClick = [this](QObject *) {
        const QVariant usuario = abre(descricaoIniciada(
            "SELECT F.USERNAME AS \"Usuário\", E.NOME AS \"Nome\" FROM ORVIK_RH.V_FUNCIONARIO_ATIVO F "
            "JOIN ORVIK_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE "
            "WHERE F.USERNAME IS NOT NULL AND F.SITUACAO = 'A'"));
        if (usuario.isNull())
            return;
        const QVariant entidade =
            RetornaValorCampo("ORVIK_RH.V_FUNCIONARIO_ATIVO", "ID_ENTIDADE", "USERNAME", QString(), usuario);
        // The employee view alone does not settle it: the user's entity has its own status, and an
        // inactive one is refused before the permission is granted.
        if (EntidadeAtiva(entidade.toDouble()) == 0) {
            MessageDlg(tr("Atenção! Esse Usuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       MsgDlgType::mtError, mbOK);
            Abort();
        }
        Lista->AtualizaPermissaoUsuarioValorAdicionalFrete(usuario.toString(), puIncluir);
        AbreUsuariosFrete();
    };
    B_ExcluiUsuarioFrete->OnClick = [this](QObject *) {
        // Without a current user the statement would clear every employee.
        if (!temLinhas(Q_UsuarioFrete))
            return;
        if (MessageDlg(tr("Deseja excluir a permissão do usuário?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
            return;
        // The name comes from the current row, whose existence was checked above. The list is read
        // again afterwards, as the permission is changed outside this query.
        Lista->AtualizaPermissaoUsuarioValorAdicionalFrete(Q_UsuarioFrete->FieldByName("USERNAME").AsString(), puExcluir);
        AbreUsuariosFrete();
    };
}

// Reads the permitted users again and derives the tick from them: with at least one user the box
// is ticked and the buttons are enabled. With none the box stays as it was, so a user who has just
// ticked it can still include the first name, and excluding the last user does not untick it.
void TF_ParametrosCompraGadoDetalhe::AbreUsuariosFrete()
{
    Q_UsuarioFrete->Close();
    Q_UsuarioFrete->Open();
    const bool temUsuarios = !Q_UsuarioFrete->IsEmpty();
    if (temUsuarios)
        HabilitaUsuariosValorAdicionalFrete(true);
    else {
        B_IncluiUsuarioFrete->setEnabled(CheckBox_ValorAdicionalFrete->isChecked());
        B_ExcluiUsuarioFrete->setEnabled(CheckBox_ValorAdicionalFrete->isChecked());
    }
    CheckBox_ValorAdicionalFrete->setChecked(temUsuarios || CheckBox_ValorAdicionalFrete->isChecked());
}

void TF_ParametrosCompraGadoDetalhe::HabilitaUsuariosValorAdicionalFrete(bool Habilitar)
{
    B_IncluiUsuarioFrete->setEnabled(Habilitar);
    B_ExcluiUsuarioFrete->setEnabled(Habilitar);
    if (Habilitar) {
        // An open list is left open, so calling this right after AbreUsuariosFrete has read it
        // does not run the query twice. Switching off closes the list, which makes temLinhas
        // report no rows.
        if (!Q_UsuarioFrete->Active())
            Q_UsuarioFrete->Open();
    } else {
        Q_UsuarioFrete->Close();
    }
}

bool TF_ParametrosCompraGadoDetalhe::ValidaNaturezaOperacao(const QVariant &Codigo, const QString &Nome)
{
    // Looks the code up to get the code itself back, so a result that is not null simply proves
    // that it exists. Nome starts the message and tells the user which of the two columns is
    // wrong.
    if (!RetornaValorCampo("ORVIK_MAT.NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO",
                           QString(), Codigo)
             .isNull())
        return true;
    MessageDlg(Nome + tr(" Não Cadastrada! Por Favor Verifique"), MsgDlgType::mtWarning, mbOK);
    return false;
}

void TF_ParametrosCompraGadoDetalhe::GravaNaturezaOperacao()
{
    // Posting runs the checks of the list's BeforePost, so this call can end in an Abort that also
    // stops the caller.
    if (emEdicao(Q_NaturezaOperacao))
        Q_NaturezaOperacao->Post();
}

void TF_ParametrosCompraGadoDetalhe::AtualizaProdutoCupim(int Flag, const QVariant &CodigoProduto)
{
    Query q;
    // The flag belongs to the product and the statement has no company condition, so the change
    // applies to the product in general. It is executed at once, independently of whether the
    // parameter row is saved.
    q.SQL.Add("UPDATE ORVIK_VEN.PRODUTO SET PRODUTO_CUPIM = :FLAG WHERE CODIGO_PRODUTO = :PRODUTO");
    q.ParamByName("FLAG").SetAsInteger(Flag);
    q.ParamByName("PRODUTO").SetValue(CodigoProduto);
    q.ExecSQL();
}

// ---------------------------------------------------------------- save, new, close

void TF_ParametrosCompraGadoDetalhe::B_GravaClick(QObject *Sender)
{
    // The child lists go first. If an unfinished nature row fails its checks, the Abort raised by
    // its post skips the inherited save, so the parameters are not saved beside a refused child
    // row. Pending transit document changes have already been written at that point.
    if (Q_EstadoGTA->UpdatesPending())
        gravaLista(*Q_EstadoGTA);
    GravaNaturezaOperacao();
    if (emEdicao(Q_LinhaProducao))
        Q_LinhaProducao->Post();
    TCF_ParametrosCompraGadoDetalhe::B_GravaClick(Sender);
}

void TF_ParametrosCompraGadoDetalhe::B_NovoClick(QObject *Sender)
{
    // The inherited method runs first so that the rules see the new row. They then open or disable
    // the fields that depend on its tick boxes and reset the discount and the validity days where
    // the option is off.
    TCF_ParametrosCompraGadoDetalhe::B_NovoClick(Sender);
    RegraEtiquetaSemRastreabilidade();
    RegraDescontoPeso();
    RegraValidadeOC();
}

void TF_ParametrosCompraGadoDetalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    // The inherited close runs before the nature row is posted. A row still being entered at this
    // point goes through the same checks as in the normal save, so an incomplete one is stopped by
    // Abort.
    TCF_ParametrosCompraGadoDetalhe::FormClose(Sender, Action);
    GravaNaturezaOperacao();
}
