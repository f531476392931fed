/*
 * Drives the editing form of one note item: it prepares tabs and fields for the kind of note,
 * reacts to typing and guards saving. FormShow resets the working members, reads the note's
 * category and from it sets the flags that later decide which tabs show and which way values are
 * computed. LigaEventos ties field exits to Recalcula, which goes to Valor_Unitario or
 * Valor_Total, with ISS and relief computed after them. Values live in the item's dataset, reached
 * through F, V and S, while the old_ and new_ members carry what a field held on entry and exit.
 * The note itself is read from the list form, two parents up.
 */
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/Guard.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/item/ArredondamentoItem.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;

TF_Nota_Avulsa_Detalhe_Item *F_Nota_Avulsa_Detalhe_Item = nullptr;

// The application outlives this form. Qt would drop the connection only in the QObject destructor,
// after this class's members are gone, and a focus change during teardown would then run the
// handler on a half-destroyed object.
TF_Nota_Avulsa_Detalhe_Item::~TF_Nota_Avulsa_Detalhe_Item() { disconnect(m_focoAplicacao); }

// The events are wired last, once the export tab exists.
TF_Nota_Avulsa_Detalhe_Item::TF_Nota_Avulsa_Detalhe_Item(TF_Nota_Avulsa_Detalhe *editor)
    : TCF_Nota_Avulsa_Detalhe_Item(editor)
{
    // The export tab is the export links' to show.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetExportacao), false);
    criarAbaExportacao();
    // Sets the flag that isHidden reads, so the fuel rules stay off until
    // configurarPainelMonofasico is called for the item.
    PainelMonofasico->setVisible(false);
    LigaEventos();
}

// The form depends on its parent being the note editor; a wrong or missing parent raises an error
// here instead of leading to a null dereference later.
TF_Nota_Avulsa_Detalhe &TF_Nota_Avulsa_Detalhe_Item::Detalhe() const
{
    auto *d = qobject_cast<TF_Nota_Avulsa_Detalhe *>(parentWidget());
    if (!d)
        throw Error(QStringLiteral("TF_Nota_Avulsa_Detalhe_Item: created without its note editor"));
    return *d;
}

// Follows the parent chain from item to editor to list, so reparenting either form breaks access
// to the note.
TF_Nota_Avulsa &TF_Nota_Avulsa_Detalhe_Item::Lista() const
{
    auto *l = qobject_cast<TF_Nota_Avulsa *>(Detalhe().parentWidget());
    if (!l)
        throw Error(QStringLiteral("TF_Nota_Avulsa_Detalhe_Item: the note editor has no list"));
    return *l;
}

// Falls back on the editor's item query while MainTable is not set, which lets F, V and S work
// before then.
Query &TF_Nota_Avulsa_Detalhe_Item::Item() const { return MainTable ? *MainTable : *Detalhe().Q_Item_Servico; }
Query &TF_Nota_Avulsa_Detalhe_Item::Nota() const { return *Lista().Q_Nota_Saida; }
// Shorthand for the current item's fields. The name is looked up at run time, so a misspelt field
// is not caught by the compiler.
Field &TF_Nota_Avulsa_Detalhe_Item::F(const char *campo) const { return Item().FieldByName(QLatin1String(campo)); }
double TF_Nota_Avulsa_Detalhe_Item::V(const char *campo) const { return F(campo).AsFloat(); }
void TF_Nota_Avulsa_Detalhe_Item::S(const char *campo, const QVariant &valor) const { F(campo).SetValue(valor); }

// Exits use this to avoid writing to an item that is only being looked at.
bool TF_Nota_Avulsa_Detalhe_Item::ItemEmEdicao() const
{
    const DataSetState s = Item().State();
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

bool TF_Nota_Avulsa_Detalhe_Item::CstMonofasico(const QString &cst)
{
    // Exact text comparison on three digits: "61" or "061 " would not match.
    return cst == QLatin1String("002") || cst == QLatin1String("015") || cst == QLatin1String("053") ||
           cst == QLatin1String("061");
}

// Anything other than "S" counts as a product, an empty TIPO included.
bool TF_Nota_Avulsa_Detalhe_Item::Produto() const { return F("TIPO").AsString() != QLatin1String("S"); }

// Replaces the widget's whole style sheet, so any other style set on it is lost. The grey comes
// from the palette and follows the system theme.
void TF_Nota_Avulsa_Detalhe_Item::Habilita(QWidget *w, bool sim)
{
    w->setEnabled(sim);
    w->setStyleSheet(sim ? QStringLiteral("background-color: white;") : QStringLiteral("background-color: palette(window);"));
}

// Shows the message, puts the focus back and refuses the action. Abort comes last because it ends
// the handler; the focus is moved only to a field that can take it.
void TF_Nota_Avulsa_Detalhe_Item::Recusa(const QString &mensagem, MsgDlgType tipo, QWidget *campo)
{
    MessageDlg(mensagem, tipo, mbOK);
    if (campo && campo->isEnabled() && campo->isVisible())
        campo->setFocus();
    Abort();
}

bool TF_Nota_Avulsa_Detalhe_Item::AbaVisivel(QTabWidget *tabs, QWidget *pagina) const
{
    // indexOf gives -1 for a page that is not in `tabs`, and Qt reports such an index as not
    // visible, so the answer is false.
    return tabs->isTabVisible(tabs->indexOf(pagina));
}

// Roundings ------------------------------------------------------------------

double TF_Nota_Avulsa_Detalhe_Item::Truncar(double V) { return notes_out::avulsa::Truncar(V); }

double TF_Nota_Avulsa_Detalhe_Item::RedondaValores(quint8 casas, double V)
{
    return notes_out::avulsa::RedondaValores(casas, V);
}

// Rounds to 2 places, or to 0 when both the company's country and the note's currency ask for it:
// 1234.56 then goes through with 0 places and loses its cents.
double TF_Nota_Avulsa_Detalhe_Item::arredondarValorBanco(double V)
{
    // A note in the national currency of a company abroad has no cents.
    if (!Q_ConfigOrvik->Active())
        Q_ConfigOrvik->Open();
    // The null test matters: a note without a currency must not be taken for one in the national
    // currency.
    const bool semCentavos = Q_ConfigOrvik->FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() == 5860 &&
                             !Nota().FieldByName("CODIGO_INDICE").IsNull() &&
                             Nota().FieldByName("CODIGO_INDICE").AsFloat() ==
                                 Q_ConfigOrvik->FieldByName("MOEDA_NACIONAL").AsFloat();
    return notes_out::avulsa::ArredondaBanco(V, semCentavos ? 0 : 2);
}

// Creation and show -------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::FormCreate(QObject *Sender)
{
    TCF_Nota_Avulsa_Detalhe_Item::FormCreate(Sender);
    // The export-link dialogs come with the export tab.
}

// Runs for each showing, so it must clear what the previous item left in the members before
// loading anything. The numbered steps depend on each other: the category decides flags and tabs,
// and the fields are enabled after that.
void TF_Nota_Avulsa_Detalhe_Item::FormShow(QObject *Sender)
{
    Query &n = Nota();
    // 1.
    metodo_pis_cofins = RetornaConfiguracao(QStringLiteral("metodo_pis_cofins")).toString();
    // Valor_Unitario copies this into the destination base, so a leftover from another item would
    // end up in this one.
    v_base_cheia = 0;
    vicmsDiferidoGrupoICMS = 0;
    V_aliquota_ICMS = 0;
    // 2.
    carregarDeducoesPisCofins();
    // Closed and reopened to read the configuration again, since an already open query would keep
    // its old row.
    Q_ConfigOrvik->Close();
    Q_ConfigOrvik->Open();
    // 3.
    V_PossuiResolucaoSefaz_33 = V_CodigoTipoTributacao = V_Diferimento = V_CodigoTipoReducao = 0;
    V_AliquotaBeneficioFiscal = V_ReducaoBeneficioFiscal = 0;
    V_CodigoSituacaoTributaria.clear();
    V_CodigoAjusteIcmsDesonerado.clear();
    V_AliquotaReducaoAdRemICMS = V_AliquotaAdRemICMSRetencao = V_AliquotaAdRemICMSRetidoAnteriormente = 0;
    V_AliquotaAdRemICMS = V_AliquotaDestino = V_IndiceMistura = 0;
    V_MotivoReducaoAdRem = 0;
    V_SomaIpiBaseCalculoIcms = 0;
    // 4.
    TCF_Nota_Avulsa_Detalhe_Item::FormShow(Sender);
    // Items are priced by unit value unless the category says otherwise, also when no category row
    // is found.
    v_lancar_item_valor_total = 0;
    // 5: the category.
    const QVariantMap c = SelectRow("SELECT /*PRG# 4489*/ * FROM ORVIK_VEN.CATEGORIA_PEDIDO"
                                    " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO",
                                    {{"SEQUENCIAL_CATEGORIA_PEDIDO", n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
    if (!c.isEmpty()) {
        // Looks the column up in upper case; an absent or null column reads as 0.
        const auto inteiro = [&c](const char *k) { return c.value(QString::fromLatin1(k).toUpper()).toInt(); };
        v_nota_complementar = inteiro("nota_complemento");
        nota_servico_eletronica = c.value("NOTA_SERVICO_ELETRONICA").toDouble();
        // Exactly one of the two price fields is open for typing: the total in this mode, the unit
        // value otherwise. Recalcula follows the same flag, so the field being computed is the
        // closed one.
        const bool porTotal = inteiro("lancar_item_valor_total") != 0;
        v_lancar_item_valor_total = porTotal ? 1 : 0;
        Habilita(DBEdit_VALOR_UNITARIO, !porTotal);
        Habilita(DBEdit_VALOR_TOTAL, porTotal);
        if (Q_ConfigOrvik->FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() == 5860) {
            configurarAbasIva(true);
        } else {
            // Starts by showing the tax, asset and service tabs; the lines below then hide what
            // this category does not use.
            configurarAbasIva(false);
            const auto mostra = [this](QWidget *aba, bool sim) { PageControl1->setTabVisible(PageControl1->indexOf(aba), sim); };
            const bool servico = nota_servico_eletronica != 0;
            // Service wins over complement: a category with both flags is laid out as a service
            // note.
            const bool complemento = v_nota_complementar == 1 && !servico;
            if (inteiro("controle_patrimonial") != 1 || servico) {
                v_controle_patrimonial = 0;
                mostra(TabSheetPatrimonio, false);
            } else {
                v_controle_patrimonial = 1;
                mostra(TabSheetPatrimonio, true);
                mostra(TabSheetNFSE, false);
                operacao_controle_patrimonial = c.value("OPERACAO_CONTROLE_PATRIMONIAL").toString();
                const int baixa = PageControlPatrimonio->indexOf(tsBaixa);
                const int local = PageControlPatrimonio->indexOf(tsLocalizacao);
                // "B" shows the write-off tab alone, "T" both tabs starting at the first, and any
                // other operation the location tab alone.
                if (operacao_controle_patrimonial == QLatin1String("B")) {
                    PageControlPatrimonio->setTabVisible(baixa, true);
                    PageControlPatrimonio->setTabVisible(local, false);
                } else if (operacao_controle_patrimonial == QLatin1String("T")) {
                    PageControlPatrimonio->setTabVisible(baixa, true);
                    PageControlPatrimonio->setTabVisible(local, true);
                    PageControlPatrimonio->setCurrentIndex(0);
                } else {
                    PageControlPatrimonio->setTabVisible(baixa, false);
                    PageControlPatrimonio->setTabVisible(local, true);
                }
            }
            if (complemento)
                mostra(tsImpostos, false);
            mostra(TabSheetComplemento, true);
            mostra(TabSheetNFSE, false);
            PageControlComplemento->setCurrentIndex(0);
            // A service note ends with its own tab in front and the tax tabs hidden; other notes
            // get the first tax tab, and a complementary one is corrected further down.
            if (servico) {
                mostra(TabSheetNFSE, true);
                PageControl1->setCurrentWidget(TabSheetNFSE);
                mostra(tsImpostos, false);
                mostra(TabSheetComplemento, false);
            } else {
                mostra(TabSheetNFSE, false);
                mostra(tsImpostos, true);
                PageControl1->setCurrentWidget(tsImpostos);
                mostra(TabSheetComplemento, false);
            }
            // Has to come after the block above, which has just shown the taxes tab and hidden
            // this one for any note that is not a service.
            if (complemento) {
                mostra(tsImpostos, false);
                mostra(TabSheetNFSE, false);
                mostra(TabSheetComplemento, true);
                PageControl1->setCurrentWidget(TabSheetComplemento);
            }
        }
        v_operacao = c.value("OPERACAO").toString();
    }
    // 6.
    configurarCamposDesoneracao();
    // 7: the code field of the kind.
    const bool servico = F("TIPO").AsString() == QLatin1String("S");
    Label_Produto->setText(servico ? tr("Serviço") : tr("Produto"));
    DBEdit9->SetDataField(servico ? QStringLiteral("CODIGO_MATERIAL") : QStringLiteral("CODIGO_PRODUTO"));
    // 8: the second layout's computed values.
    for (QWidget *w : std::initializer_list<QWidget *>{
             DBEdit_BASE_CALCULO_ICMS_Comp, DBEdit_VALOR_ICMS_NFE_Comp, DBEdit_BASE_CALCULO_IPI_Comp, DBEdit_IPI_VALOR_Comp,
             DBEdit_BASE_CALCULO_PIS_Comp, DBEdit_VALOR_PIS_NFE_Comp, DBEdit_BASE_CALCULO_COFINS_Comp,
             DBEdit_VALOR_COFINS_NFE_Comp, DBEdit_BASE_CALCULO_ICMS_IVA, DBEdit_VALOR_ICMS_NFE_IVA})
        Habilita(w, false);
    // 9.
    habilitarBasesManuais();
    // 10: the fuel panel.
    if (servico)
        configurarPainelMonofasico(false);
    else if (!F("SEQUENCIAL_PRODUTO").IsNull())
        configurarPainelMonofasico(ProdutoTributacaoMonofasica(QStringLiteral("P"), V("SEQUENCIAL_PRODUTO")) == 1);
    else
        configurarPainelMonofasico(false);
    // 11.
    verifica_situacao(F("CODIGO_SITUACAO_TRIBUTARIA").AsString(), F("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      F("SITUACAO_TRIBUTARIA_COFINS").AsString(), F("SITUACAO_TRIBUTARIA_PIS").AsString());
    // 12.
    habilitarCamposDesconto();
    // 13: an electronic service note has services only.
    if (nota_servico_eletronica == 1) {
        // The test avoids touching an item that is already a service. Label and data field must
        // change together with TIPO, or the code typed would go to the product column.
        if (F("TIPO").AsString() != QLatin1String("S")) {
            S("TIPO", QStringLiteral("S"));
            Label_Produto->setText(tr("Serviço"));
            DBEdit9->SetDataField(QStringLiteral("CODIGO_MATERIAL"));
        }
        // Locks the kind, so the user can't turn the item back into a product on such a note.
        DBRadioGroup_TIPO->setEnabled(false);
    } else {
        DBRadioGroup_TIPO->setEnabled(true);
    }
    // 14.
    Q_Bens->Close();
    // Parameters are set while the query is closed and take effect on the next Open.
    Q_Bens->ParamByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetValue(F("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
    Q_Bens->Open();
    Q_Entidade->Close();
    Q_Entidade->ParamByName("CODIGO_CLIENTE").SetValue(n.FieldByName("CODIGO_CLIENTE").AsFloat());
    Q_Entidade->ParamByName("CODIGO_FORNECEDOR").SetValue(n.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    Q_Entidade->Open();
    // The inner tab is reset only when the taxes tab is in use on this note.
    if (AbaVisivel(PageControl1, tsImpostos))
        PageControlImpostos->setCurrentIndex(0);
    // 15.
    exibirAbaDifal();
    configurarAbaExportacao();
    // 16.
    Q_ImpostosNotaComplemento->Close();
    Q_ImpostosNotaComplemento->ParamByName("ID_NOTA_FISCAL").SetValue(n.FieldByName("ID_NOTA_FISCAL_REFERENCIA").Value());
    Q_ImpostosNotaComplemento->Open();
    // 17 to 19.
    old_aliquota_desoneracao = V("ALIQUOTA_DESONERACAO");
    old_reducao_base_icms = V("REDUCAO_BASE_ICMS");
    carregarBeneficioFiscalDesoneracao();
    V_PossuiResolucaoSefaz_33 = static_cast<int>(F("POSSUI_RESOLUCAO_ICMS_SEFAZ").AsInteger());
    old_adRemICMSReten = V("ADREMICMSRETEN");
    old_adRemICMSRet = V("ADREMICMSRET");
    // The first tax tab's bases are typed only under their boxes.
    ClicaBaseManual(DBCheck_BASE_ICMS_MANUAL, DBEdit_BASE_CALCULO_ICMS);
    ClicaBaseManual(DBCheck_BASE_PIS_MANUAL, DBEdit_BASE_CALCULO_PIS);
    ClicaBaseManual(DBCheck_BASE_COFINS_MANUAL, DBEdit_BASE_CALCULO_COFINS);
    // The product field is where typing starts: its entry runs even when the
    // field still holds the focus a refused exit of the previous item kept.
    DBEdit9Enter();
    if (DBEdit9->isEnabled() && DBEdit9->isVisible())
        DBEdit9->setFocus();
}

// Switches between two opposite layouts: with `iva` the second tax tab holds only tsIVA, without
// it that page is hidden and the ordinary tax pages return. Valor_Total tests the visibility of
// these same tabs.
void TF_Nota_Avulsa_Detalhe_Item::configurarAbasIva(bool iva)
{
    const auto mostra = [this](QWidget *aba, bool sim) { PageControl1->setTabVisible(PageControl1->indexOf(aba), sim); };
    mostra(tsImpostos, !iva);
    mostra(TabSheetPatrimonio, !iva);
    mostra(TabSheetNFSE, !iva);
    mostra(TabSheetComplemento, iva);
    for (QWidget *aba : {tsICMS_Comp, tsICMSST_Comp, tsIPI_Comp, tsPIS_Comp, tsCOFINS_Comp, tsOutros_Comp})
        PageControlComplemento->setTabVisible(PageControlComplemento->indexOf(aba), !iva);
    PageControlComplemento->setTabVisible(PageControlComplemento->indexOf(tsIVA), iva);
    // Flat buttons for the one tab abroad.
    PageControlComplemento->setDocumentMode(iva);
    // The DIFAL page is hidden only in this layout; in the other one it keeps its state until
    // exibirAbaDifal runs.
    if (iva) {
        PageControlComplemento->setTabVisible(PageControlComplemento->indexOf(tsDIFAL_Comp), false);
        PageControlComplemento->setCurrentWidget(tsIVA);
        PageControl1->setCurrentWidget(TabSheetComplemento);
    }
}

// Shows the relief fields of both tax tabs only when the company's flag is exactly 1. A null flag
// counts as 0 through NVL, and the number read is kept in V_exige_beneficio_fiscal_icms.
void TF_Nota_Avulsa_Detalhe_Item::configurarCamposDesoneracao()
{
    const int exige = SelectValue("SELECT NVL(P.EXIGE_BENEFICIO_FISCAL_ICMS, 0) FROM ORVIK_FIS.EMPRESA P"
                                  " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                                  {{"CODIGO_EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value()}})
                          .toInt();
    for (QWidget *w : std::initializer_list<QWidget *>{
             Label_Desoneracao, DBEdit_ALIQUOTA_DESONERACAO, Label_PercDesoneracao, Label_ValorDesoneracao,
             DBEdit_VALOR_DESONERACAO, Label_Desoneracao_Comp, DBEdit_ALIQUOTA_DESONERACAO_Comp,
             Label_PercDesoneracao_Comp, Label_ValorDesoneracao_Comp, DBEdit_VALOR_DESONERACAO_Comp})
        w->setVisible(exige == 1);
    V_exige_beneficio_fiscal_icms = exige;
}

// Manual bases may be changed only while the note's SITUACAO is null, empty or "D". A further
// situation that should allow it has to be added here, since both LiberaBase and
// habilitarBasesManuais rely on this test.
bool TF_Nota_Avulsa_Detalhe_Item::BasesManuaisLiberadas() const
{
    const Field &situacao = Nota().FieldByName("SITUACAO");
    return situacao.IsNull() || situacao.AsString().isEmpty() || situacao.AsString() == QLatin1String("D");
}

// `sim` can only narrow the permission: true on a note whose situation does not allow manual bases
// still leaves the box disabled.
void TF_Nota_Avulsa_Detalhe_Item::LiberaBase(TDBCheckBox *caixa, bool sim)
{
    caixa->setEnabled(sim && BasesManuaisLiberadas());
}

// Enables the boxes of both tax tabs alike; whether the base field itself opens is settled by
// ClicaBaseManual.
void TF_Nota_Avulsa_Detalhe_Item::habilitarBasesManuais()
{
    const bool aberta = BasesManuaisLiberadas();
    for (TDBCheckBox *c : {DBCheck_BASE_ICMS_MANUAL, DBCheck_BASE_PIS_MANUAL, DBCheck_BASE_COFINS_MANUAL,
                           DBCheck_BASE_ICMS_MANUAL_Comp, DBCheck_BASE_PIS_MANUAL_Comp, DBCheck_BASE_COFINS_MANUAL_Comp})
        c->setEnabled(aberta);
}

void TF_Nota_Avulsa_Detalhe_Item::habilitarCamposDesconto()
{
    Habilita(DBEdit_DESCONTO_PERCENTUAL, true);
    Habilita(DBEdit_DESCONTO_VALOR, true);
}

// A checked but disabled box keeps its base closed, so a note that no longer allows manual bases
// shows the figure without letting it be typed.
void TF_Nota_Avulsa_Detalhe_Item::ClicaBaseManual(TDBCheckBox *caixa, QWidget *base)
{
    Habilita(base, caixa->isEnabled() && caixa->isChecked());
}

// Field events -------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::Recalcula(bool naoComplemento, bool semEstado)
{
    // Exits of rates and bases pass true: on a complementary note the figures are typed and must
    // not be overwritten.
    if (naoComplemento && v_nota_complementar != 0)
        return;
    // `semEstado` skips the check of the dataset's state; the quantity, weight and unit of measure
    // exits ask for this.
    if (!semEstado && !ItemEmEdicao())
        return;
    // The computed side must be the one the user does not type. With the flag set the total is the
    // input and the unit value follows; otherwise it is the reverse.
    if (v_lancar_item_valor_total != 0)
        Valor_Unitario();
    else
        Valor_Total();
}

// These three entries keep the value from before typing, as once the field is left the dataset
// holds only the new one.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Enter() { old_produto = F("CODIGO_PRODUTO").AsString(); }
void TF_Nota_Avulsa_Detalhe_Item::DBEdit15Enter() { old_cfop = F("CODIGO_NATUREZA_OPERACAO").AsString(); }
void TF_Nota_Avulsa_Detalhe_Item::DBEdit25Enter()
{
    situacaoTributariaICMSAnterior = F("CODIGO_SITUACAO_TRIBUTARIA").AsString();
}

// Wires the form once, from the constructor. Twin fields of the two tax tabs often share a handler
// because they edit the same column; where a tab needs its own rule it has its own handler.
void TF_Nota_Avulsa_Detalhe_Item::LigaEventos()
{
    // Assigns the handler rather than adding to a list, so a second assignment to the same edit
    // replaces the first.
    const auto sai = [](TDBEdit *e, std::function<void()> f) { e->OnExit = [f](QObject *) { f(); }; };
    const auto entra = [](TDBEdit *e, std::function<void()> f) { e->OnEnter = [f](QObject *) { f(); }; };
    // Remembered rates are never below 0, so a negative one left in the field differs from its
    // memory.
    const auto positivo = [](double v) { return v > 0 ? v : 0.0; };

    entra(DBEdit9, [this] { DBEdit9Enter(); });
    sai(DBEdit9, [this] { DBEdit9Exit(); });
    entra(DBEdit15, [this] { DBEdit15Enter(); });
    sai(DBEdit15, [this] { DBEdit15Exit(); });
    sai(DBEdit_CODIGO_NATUREZA_OPERACAO_Comp, [this] { DBEdit15Exit(); });
    for (TDBEdit *e : {DBEdit25, DBEdit_CODIGO_SITUACAO_TRIBUTARIA_Comp}) {
        entra(e, [this] { DBEdit25Enter(); });
        sai(e, [this] { DBEdit25Exit(); });
    }
    sai(DBEdit_SITUACAO_TRIBUTARIA_IPI, [this] { SituacaoIpiExit(); });
    sai(DBEdit_SITUACAO_TRIBUTARIA_IPI_Comp, [this] { SituacaoIpiExit(); });
    sai(DBEdit_SITUACAO_TRIBUTARIA_PIS, [this] { SituacaoPisExit(); });
    sai(DBEdit_SITUACAO_TRIBUTARIA_PIS_Comp, [this] { SituacaoPisCompExit(); });
    sai(DBEdit_SITUACAO_TRIBUTARIA_COFINS_Comp, [this] { SituacaoCofinsCompExit(); });
    sai(DBEdit_CODIGO_SITUACAO_TRIBUTARIA_IVA, [this] { RubroExit(); });

    // Quantities and values.
    entra(DBEdit_QUANTIDADE, [this] { old_quantidade = V("QUANTIDADE"); });
    sai(DBEdit_QUANTIDADE, [this] {
        new_quantidade = V("QUANTIDADE");
        Recalcula(false, true);
        // Comes after Recalcula because the ISS is computed on the total that it may just have
        // changed.
        calcularIss();
        calcularValorDesoneracao();
    });
    entra(DBEdit_PESO, [this] { old_peso = V("PESO"); });
    sai(DBEdit_PESO, [this] {
        new_peso = V("PESO");
        Recalcula(false, true);
        calcularValorDesoneracao();
    });
    entra(DBEdit_VALOR_UNITARIO, [this] { old_unitario = V("VALOR_UNITARIO"); });
    sai(DBEdit_VALOR_UNITARIO, [this] {
        new_unitario = V("VALOR_UNITARIO");
        if (ItemEmEdicao()) {
            // Calls Valor_Total directly, not through Recalcula: a unit value typed by hand leads
            // to the total whatever the category's mode.
            Valor_Total();
            calcularIss();
            calcularValorDesoneracao();
        }
        // With neither quantity nor weight there is nothing to multiply, so the total is opened
        // for typing. The exit of the total does the same for the unit value.
        if (V("QUANTIDADE") == 0 && V("PESO") == 0)
            Habilita(DBEdit_VALOR_TOTAL, true);
    });
    sai(DBEdit_VALOR_TOTAL, [this] {
        if (ItemEmEdicao()) {
            Valor_Unitario();
            calcularIss();
            calcularValorDesoneracao();
        }
        if (V("QUANTIDADE") == 0 && V("PESO") == 0)
            Habilita(DBEdit_VALOR_UNITARIO, true);
    });
    sai(DBEdit_CODIGO_UNIDADE_MEDIDA, [this] {
        S("UNIDADE_MEDIDA", RetornaValorCampo("ORVIK_MAT.Unidade_Medida", "descricao", "codigo_unidade_medida", QString(),
                                              F("CODIGO_UNIDADE_MEDIDA").Value()));
        // The unit decides the formula: changing to KG moves the gross from quantity to weight, so
        // the item is recomputed even though no number changed.
        Recalcula(false, true);
    });
    sai(DBEdit_DESCONTO_PERCENTUAL, [this] {
        // A negative percent is ignored altogether, and the discount typed before stays the one
        // that counts.
        if (V("DESCONTO_PERCENTUAL") < 0)
            return;
        // Must be set before recalculating: it tells CalculaDesconto which of the two fields is
        // the input. With "PERC" the amount is overwritten, with "VALOR" the percent.
        campoDesconto = QStringLiteral("PERC");
        if (ItemEmEdicao()) {
            if (V("DESCONTO_PERCENTUAL") == 0)
                S("DESCONTO_VALOR", 0);
            Recalcula(false);
            calcularValorDesoneracao();
        }
    });
    sai(DBEdit_DESCONTO_VALOR, [this] {
        if (V("DESCONTO_VALOR") < 0)
            return;
        campoDesconto = QStringLiteral("VALOR");
        if (ItemEmEdicao()) {
            if (V("DESCONTO_VALOR") == 0)
                S("DESCONTO_PERCENTUAL", 0);
            Recalcula(false);
            calcularValorDesoneracao();
        }
    });

    // Rates of the first tax tab.
    const auto monofasicoOuRecalcula = [this](bool testaTipo) {
        // Worked out again on each exit, since the tax situation may have changed since the last
        // calculation.
        V_CSTTributacaoMonofasica = CstMonofasico(F("CODIGO_SITUACAO_TRIBUTARIA").AsString());
        // A fuel item with its panel in use goes to its own calculation and skips the general one.
        // Only the ICMS exit also asks that the item be a product.
        if (!PainelMonofasico->isHidden() && (!testaTipo || Produto()) && V_CSTTributacaoMonofasica)
            calcularIcmsMonofasico();
        else
            Recalcula(true);
    };
    sai(DBEdit_ICMS, [monofasicoOuRecalcula] { monofasicoOuRecalcula(true); });
    sai(DBEdit_ICMS_DIFERIDO, [monofasicoOuRecalcula] { monofasicoOuRecalcula(false); });
    entra(DBEdit_REDUCAO_BASE_ICMS, [this, positivo] { old_reducao_base_icms = positivo(V("REDUCAO_BASE_ICMS")); });
    sai(DBEdit_REDUCAO_BASE_ICMS, [this, positivo] {
        Recalcula(true);
        // The relief is redone only for a changed reduction, and the memory is then renewed, so
        // leaving the field again without a change does nothing more.
        if (V("REDUCAO_BASE_ICMS") != old_reducao_base_icms) {
            calcularDesoneracaoIcms();
            old_reducao_base_icms = positivo(V("REDUCAO_BASE_ICMS"));
        }
    });
    for (TDBEdit *e : {DBEdit_ALIQUOTA_DESONERACAO, DBEdit_ALIQUOTA_DESONERACAO_Comp}) {
        entra(e, [this, positivo] { old_aliquota_desoneracao = positivo(V("ALIQUOTA_DESONERACAO")); });
        sai(e, [this, positivo] {
            if (ItemEmEdicao())
                calcularValorDesoneracao();
            old_aliquota_desoneracao = positivo(V("ALIQUOTA_DESONERACAO"));
        });
    }
    // These inputs share one rule: recompute the item, except on a complementary note or outside
    // editing.
    for (TDBEdit *e : {DBEdit_BASE_CALCULO_ICMS, DBEdit_IPI, DBEdit_ALIQUOTA_PERCENTUAL_PIS,
                       DBEdit_ALIQUOTA_PERCENTUAL_COFINS, DBEdit_ALIQUOTA_ICMS_ST, DBEdit_REDUCAO_BASE_ICMS_ST,
                       DBEdit_BASE_CALCULO_PIS, DBEdit_BASE_CALCULO_COFINS, DBEdit_ICMS_Comp, DBEdit_ALIQUOTA_ICMS_ST_Comp,
                       DBEdit_REDUCAO_BASE_ICMS_ST_Comp, DBEdit_IPI_Comp, DBEdit_ICMS_IVA})
        sai(e, [this] { Recalcula(true); });
    // Works on complementary notes too. Valor_Total uses a typed IPI value only while the IPI rate
    // is 0; with a rate, an ordinary note gets the computed value back.
    sai(DBEdit_IPI_VALOR, [this] { Recalcula(false); });
    sai(DBEdit_ISS, [this] { calcularIss(); });
    sai(DBEdit_ISS_Outros, [this] { calcularIss(); });

    // Second tax tab.
    sai(DBEdit_BASE_CALCULO_ICMS_Comp, [this] {
        if (ItemEmEdicao())
            calcularValorDesoneracao();
    });
    entra(DBEdit_REDUCAO_BASE_ICMS_Comp, [this, positivo] { old_reducao_base_icms = positivo(V("REDUCAO_BASE_ICMS")); });
    sai(DBEdit_REDUCAO_BASE_ICMS_Comp, [this, positivo] {
        // Recalcula is bypassed here, so the reduced base is worked out from the total alone: 1000
        // with a reduction of 33.33 % gives 1000 - 333.30 = 666.70. A zero total or a manual base
        // leaves the figure as it is.
        if (v_nota_complementar != 0) {
            if (V("VALOR_TOTAL") != 0 && V("BASE_ICMS_MANUAL") == 0)
                S("BASE_CALCULO_ICMS",
                  V("VALOR_TOTAL") - RedondaValores(2, V("REDUCAO_BASE_ICMS") * V("VALOR_TOTAL") / 100));
        } else {
            Recalcula(false);
        }
        if (V("REDUCAO_BASE_ICMS") != old_reducao_base_icms) {
            calcularDesoneracaoIcms();
            old_reducao_base_icms = positivo(V("REDUCAO_BASE_ICMS"));
        }
    });
    const auto valorPorBase = [this](const char *base, const char *aliquota, const char *valor) {
        // Does nothing on a complementary note, which is why the value is computed again below
        // from the base and rate.
        Recalcula(true);
        if (!ItemEmEdicao())
            return;
        // A missing base or rate is stored as 0, so the item ends with a real 0 for the value
        // instead of a gap.
        if (F(base).IsNull())
            S(base, 0);
        if (F(aliquota).IsNull())
            S(aliquota, 0);
        // A base of 1000 at 1.65 % gives 16.50, with no rounding here.
        S(valor, V(aliquota) * V(base) / 100);
    };
    for (TDBEdit *e : {DBEdit_BASE_CALCULO_PIS_Comp, DBEdit_ALIQUOTA_PERCENTUAL_PIS_Comp})
        sai(e, [valorPorBase] { valorPorBase("BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE"); });
    for (TDBEdit *e : {DBEdit_BASE_CALCULO_COFINS_Comp, DBEdit_ALIQUOTA_PERCENTUAL_COFINS_Comp})
        sai(e, [valorPorBase] { valorPorBase("BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"); });

    // Ad rem rates of the fuel panel: each recomputes its own ICMS value.
    entra(DBEdit_ADREMICMSRETEN, [this, positivo] { old_adRemICMSReten = positivo(V("ADREMICMSRETEN")); });
    sai(DBEdit_ADREMICMSRETEN, [this] {
        // An ad rem rate is an amount per unit of quantity, so there is no division by 100: 1.5 on
        // a quantity of 100 gives 150. The value is left alone when the rate did not change.
        if (V("ADREMICMSRETEN") != old_adRemICMSReten)
            S("VICMSMONORETEN", RedondaValores(2, V("ADREMICMSRETEN") * V("QBCMONORETEN")));
        if (V("ADREMICMSRETEN") > 0)
            old_adRemICMSReten = V_AliquotaAdRemICMSRetencao = V("ADREMICMSRETEN");
        else
            old_adRemICMSReten = 0;
    });
    entra(DBEdit_ADREMICMSRET, [this, positivo] { old_adRemICMSRet = positivo(V("ADREMICMSRET")); });
    sai(DBEdit_ADREMICMSRET, [this] {
        if (V("ADREMICMSRET") != old_adRemICMSRet)
            S("VICMSMONORET", RedondaValores(2, V("ADREMICMSRET") * V("QBCMONORET")));
        if (V("ADREMICMSRET") > 0)
            old_adRemICMSRet = V_AliquotaAdRemICMSRetidoAnteriormente = V("ADREMICMSRET");
        else
            old_adRemICMSRet = 0;
    });
    // Showing a DIFAL tab whose values are all empty computes them.
    const auto difalVazio = [this] {
        return V("VALOR_ICMS_INTER_UF_REM") <= 0 && V("VALOR_ICMS_INTER_UF_DESTINO") <= 0 &&
               V("VALOR_COMBATE_POBREZA") <= 0;
    };
    // Connected before the handler in LigaAbas, and Qt calls slots in the order of connection, so
    // the values are ready when the focus moves to the base.
    connect(PageControlImpostos, &QTabWidget::currentChanged, this, [this, difalVazio](int) {
        // Any one of the three values above 0 stops the calculation, so figures already on the
        // item are not replaced just by looking at the tab.
        if (PageControlImpostos->currentWidget() == tsDIFAL && ItemEmEdicao() && difalVazio())
            calcularDifal();
    });
    connect(PageControlComplemento, &QTabWidget::currentChanged, this, [this, difalVazio](int) {
        if (PageControlComplemento->currentWidget() == tsDIFAL_Comp && ItemEmEdicao() && difalVazio())
            calcularDifal();
    });

    // Manual bases.
    const auto caixa = [this](TDBCheckBox *c, QWidget *base) { c->OnClick = [this, c, base](QObject *) { ClicaBaseManual(c, base); }; };
    caixa(DBCheck_BASE_ICMS_MANUAL, DBEdit_BASE_CALCULO_ICMS);
    caixa(DBCheck_BASE_PIS_MANUAL, DBEdit_BASE_CALCULO_PIS);
    caixa(DBCheck_BASE_COFINS_MANUAL, DBEdit_BASE_CALCULO_COFINS);
    caixa(DBCheck_BASE_ICMS_MANUAL_Comp, DBEdit_BASE_CALCULO_ICMS_Comp);
    caixa(DBCheck_BASE_PIS_MANUAL_Comp, DBEdit_BASE_CALCULO_PIS_Comp);
    caixa(DBCheck_BASE_COFINS_MANUAL_Comp, DBEdit_BASE_CALCULO_COFINS_Comp);

    // The kind: the code field follows it and the item starts over.
    DBRadioGroup_TIPO->OnClick = [this](QObject *) {
        // The group also reports a kind loaded or written by code: only the
        // user's choice starts the item over.
        QWidget *foco = QApplication::focusWidget();
        if (!ItemEmEdicao() || !foco || (foco != DBRadioGroup_TIPO && !DBRadioGroup_TIPO->isAncestorOf(foco)))
            return;
        const bool servico = DBRadioGroup_TIPO->Value() == QLatin1String("S");
        Label_Produto->setText(servico ? tr("Serviço") : tr("Produto"));
        // The edit is bound to the other column before the codes are cleared, so what is typed
        // next lands in the column of the new kind.
        DBEdit9->SetDataField(servico ? QStringLiteral("CODIGO_MATERIAL") : QStringLiteral("CODIGO_PRODUTO"));
        for (const char *c : {"CODIGO_PRODUTO", "CODIGO_MATERIAL", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "UNIDADE_MEDIDA",
                              "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_NATUREZA_OPERACAO"})
            F(c).Clear();
        for (const char *c : {"QUANTIDADE", "PESO", "VALOR_UNITARIO", "DESCONTO_PERCENTUAL"})
            S(c, 0);
    };
    DBRadioGroup_TIPO->OnExit = [this](QObject *) {
        if (F("TIPO").AsString() == QLatin1String("S") && DBEdit9->isEnabled() && DBEdit9->isVisible())
            DBEdit9->setFocus();
    };
    // The entity query of the DIFAL reads the note's customer or supplier.
    Q_Entidade->BeforeOpen = [this](Query &q) {
        q.ParamByName("CODIGO_CLIENTE").SetValue(Nota().FieldByName("CODIGO_CLIENTE").AsFloat());
        q.ParamByName("CODIGO_FORNECEDOR").SetValue(Nota().FieldByName("CODIGO_FORNECEDOR").AsFloat());
    };
    LigaPesquisas();
    LigaAbas();
}

void TF_Nota_Avulsa_Detalhe_Item::LigaAbas()
{
    // "PIS/COFINS": the bases follow their boxes, the values are the engine's.
    connect(PageControlImpostos, &QTabWidget::currentChanged, this, [this](int) {
        QWidget *aba = PageControlImpostos->currentWidget();
        // The boxes may have been enabled or disabled since the tab was last shown, so the fields
        // are set again. The two values stay closed because they are computed from base and rate.
        if (aba == tsPISCOFINS) {
            ClicaBaseManual(DBCheck_BASE_PIS_MANUAL, DBEdit_BASE_CALCULO_PIS);
            ClicaBaseManual(DBCheck_BASE_COFINS_MANUAL, DBEdit_BASE_CALCULO_COFINS);
            Habilita(DBEdit_VALOR_PIS_NFE, false);
            Habilita(DBEdit_VALOR_COFINS_NFE, false);
            Recalcula(true);
        } else if (aba == tsDIFAL) {
            // The base is looked up by object name; renaming the widget would quietly end this
            // focus move, as a null result is skipped.
            if (auto *base = tsDIFAL->findChild<QWidget *>(QStringLiteral("DBEdit_BASE_CALCULO_ICMS_UF_DESTINO"));
                base && base->isEnabled() && base->isVisible())
                base->setFocus();
        }
    });
    connect(PageControlComplemento, &QTabWidget::currentChanged, this, [this](int) {
        QWidget *aba = PageControlComplemento->currentWidget();
        // Pages not listed give nullptr and leave the focus where it was.
        QWidget *campo = aba == tsICMS_Comp     ? static_cast<QWidget *>(DBEdit_CODIGO_SITUACAO_TRIBUTARIA_Comp)
                         : aba == tsICMSST_Comp ? DBEdit_BASE_CALCULO_ICMS_ST_Comp
                         : aba == tsIPI_Comp    ? DBEdit_SITUACAO_TRIBUTARIA_IPI_Comp
                         : aba == tsPIS_Comp    ? DBEdit_SITUACAO_TRIBUTARIA_PIS_Comp
                                                : nullptr;
        if (campo && campo->isEnabled() && campo->isVisible())
            campo->setFocus();
    });
    // Leaving the second tax tab's inner tabs recomputes the item.
    m_focoAplicacao = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        if (antes && PageControlComplemento->isAncestorOf(antes) && !(agora && PageControlComplemento->isAncestorOf(agora)) &&
            isVisible())
            Guard(this, [this] { Recalcula(true); });
    });
}

// Saving, new and closing ---------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::B_GravaClick(QObject *Sender)
{
    // 1: a situation with ST on the second tax tab needs its reduction.
    if (DBEdit_REDUCAO_BASE_ICMS_ST_Comp->isEnabled() && AbaVisivel(PageControl1, TabSheetComplemento) &&
        V("REDUCAO_BASE_ICMS_ST") <= 0) {
        MessageDlg(tr("Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada."),
                   MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    // 2, 3.
    validarQuantidadeExportada();
    TCF_Nota_Avulsa_Detalhe_Item::B_GravaClick(Sender);
}

void TF_Nota_Avulsa_Detalhe_Item::Grava()
{
    Query &itens = *MainTable;
    // Taken before saving, because a successful write changes the state and the question could no
    // longer be answered in the handler.
    const bool novo = itens.State() == DataSetState::Insert;
    try {
        TCF_Nota_Avulsa_Detalhe_Item::Grava();
    } catch (...) {
        // The editor marked the new row as stored when it wrote it; the
        // rollback took the row away again, so the record becomes a new one
        // with what was typed, and saving again inserts it.
        if (novo && itens.Active() && itens.GetUpdateStatus() != UpdateStatus::Inserted)
            Guard([&] { VoltaItemNovo(itens); });
        // Passes on the error of the save itself, so the caller still learns that nothing was
        // stored.
        throw;
    }
}

// Rebuilds the typed record as a new row: copy, discard, reopen, append, fill. Fields are matched
// by position, which holds because the same query is reopened.
void TF_Nota_Avulsa_Detalhe_Item::VoltaItemNovo(Query &itens)
{
    // Copied out first, since Cancel and Close discard the current row.
    QList<QVariant> valores;
    for (int i = 0; i < itens.FieldCount(); ++i)
        valores << itens.Fields(i).Value();
    itens.Cancel();
    itens.Close();
    itens.Open();
    itens.Append();
    for (int i = 0; i < itens.FieldCount(); ++i) {
        Field &f = itens.Fields(i);
        // Calculated and read-only fields are skipped because they can't be assigned; the others
        // come back with their old contents, keys included.
        if (!f.Calculated && !f.ReadOnly)
            f.SetValue(valores.value(i));
    }
}

// Starting another item is held to the same check as saving, so it can't be used to leave an
// invalid quantity behind.
void TF_Nota_Avulsa_Detalhe_Item::B_NovoClick(QObject *Sender)
{
    validarQuantidadeExportada();
    TCF_Nota_Avulsa_Detalhe_Item::B_NovoClick(Sender);
}

// The check runs before the inherited close; if it raises, the base class is not reached and
// `Action` stays as it was passed in.
void TF_Nota_Avulsa_Detalhe_Item::FormClose(QObject *Sender, TCloseAction &Action)
{
    validarQuantidadeExportada();
    TCF_Nota_Avulsa_Detalhe_Item::FormClose(Sender, Action);
}

// In a memo, Enter belongs to the text, so it is kept from the inherited key handling.
void TF_Nota_Avulsa_Detalhe_Item::FormKeyPress(QObject *Sender, QChar &Key)
{
    if (Key == QChar(13)) {
        QWidget *foco = focusWidget();
        // The focus may be on the memo or on a child widget directly inside it, so the parent is
        // tested as well.
        if (qobject_cast<TDBMemo *>(foco) || (foco && qobject_cast<TDBMemo *>(foco->parentWidget()))) {
            // Cleared so that the caller finds no key left to act on.
            Key = QChar();
            return;
        }
    }
    TCF_Nota_Avulsa_Detalhe_Item::FormKeyPress(Sender, Key);
}
