/*
 * Builds the editor for a payable's payment instruction: a panel with bank, value and mode, and
 * below it a tab control with thirteen bank tabs. The constructor makes the queries and data
 * sources first, then the empty tabs, and fills the tabs last, because the filling copies pointers
 * made in the earlier steps. Eleven tabs come out of montaAba, driven by a table of Molde rows;
 * TabBradesco and TabHSBC have layouts of their own in montaBradescoPagfor and montaHSBC. Bound
 * editors write to DS_Titulo_Modalidade, so a column shown on several pages is one value seen
 * several times. The boleto grids likewise share DS_Grid, which is held in memory.
 */
#include "payables/C_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/Caption.h"
#include "framework/ui/ComDataPacket.h"
#include "framework/ui/ComLed.h"
#include "framework/ui/ComPort.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBComboBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/ToolBar.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSerialPort>
#include <QLayout>
#include <QStyle>
#include <QTabWidget>

#include <vector>

using namespace orvik;

// What one bank's tab holds (names end in the bank's suffix).
struct TCF_Titulo_Pagar_Detalhe_Modalidade::Molde {
    // Bank code that montaAba compares for the panels a single bank has, such as 422 for the Safra
    // document types; it is also copied to AbaBancoModalidade::Banco.
    int banco;
    // Appended to a base name to form the object name, so "edtConta" becomes "edtContaItau" on the
    // tab with suffix "Itau".
    const char *sufixo;
    // Complete object name, used without the suffix. It goes to either the lookup combo or the
    // plain combo, whichever montaAba creates for the bank.
    const char *lista;            // the payment-form list
    // Both are complete object names too, taken as they stand for CodigoBarra and TipoLayout on
    // the boleto page.
    const char *codigo, *layout;  // the boleto code field and its layout group
    // The first four decide whether the Tributo, IPVA, barcode bills and PIX pages exist.
    // tipoConta adds a panel to the credit page instead. The rows of moldes are filled by
    // position, so reordering these flags silently changes the pages of the banks.
    bool trib, ipva, ctcb, pix, tipoConta;
    // An empty list means the credit page gets no service type group and TipoServico is left
    // untouched. Otherwise entry n here is the caption of the value at entry n of valoresServico,
    // so both lists must keep the same length and order.
    std::vector<const char *> servico;   // service types of the credit page (FINALIDADE_DOC)
    QStringList valoresServico;
    // Empty for banks without the group. Its size also becomes the number of columns, which puts
    // the channels on one row.
    std::vector<const char *> compensacao;   // clearing channels (CODIGO_COMPENSACAO)
    // Matched to compensacao by position: for Banrisul "DOC", "TED" and "PIX" store "700", "018"
    // and "009".
    QStringList valoresCompensacao;
};

namespace {

// Radio items from a list built at run time (captions translated, values stored).
void itens(const FormKit &kit, TRadioGroup *grupo, const std::vector<const char *> &captions,
           const QStringList &valores, int colunas = 1)
{
    // Defaults to one column; the callers here pass 3, or the number of items when a single row is
    // wanted.
    grupo->SetColumns(colunas);
    grupo->SetItems(TranslateAll(kit.Context(), captions));
    // The parameter is the plain group type, so the cast finds out whether this one is data-aware.
    // Stored values are handed over just in that case, and an empty list leaves the group's values
    // as they were.
    if (auto *db = qobject_cast<TDBRadioGroup *>(grupo); db && !valores.isEmpty())
        db->SetValues(valores);
    // Takes the untranslated captions together with the context, unlike SetItems above, which
    // received the translated texts. It follows SetItems so that the items it describes are
    // already in the group.
    SetItemCaptions(grupo, kit.Context(), captions);
}

// A panel of one row (caption and control) stacked on a page.
template <class T>
QWidget *painel(const FormKit &kit, QBoxLayout *coluna, QWidget *pagina, const QString &nome, const char *caption,
                T *&controle, const QString &nomeControle, const Bind &b, int largura, QLabel **label = nullptr)
{
    // The row sits in a widget of its own so that the caller can show or hide caption and control
    // together through the returned pointer. T is deduced from the pointer passed in, which lets
    // one helper serve different editor classes.
    auto *p = kit.Make<QWidget>(pagina, nome);
    coluna->addWidget(p);
    FormRows r(kit, p);
    r.Margins(0, 0, 0, 0);
    // A caller that needs the caption label afterwards passes its address and gets the label back
    // through it; the others leave the default null and the label stays unnamed to them.
    if (label)
        r.Row(*label, caption);
    else
        r.Row(caption);
    // Add creates the control and writes it to the caller's pointer, which may be null before the
    // call.
    r.Add(controle, nomeControle, b, largura);
    return p;
}

// The reader's lamp at the end of a row, then its label when the page has one.
void lampada(const FormKit &kit, FormRows &r, QWidget *pai, TComLed *&led, const char *nomeLed, QLabel **label,
             const char *nomeLabel, const char *caption)
{
    // led is a reference to a form member, so the lamp can be reached later through that member.
    led = kit.Make<TComLed>(pai, QLatin1String(nomeLed));
    r.Widget(led, 16);
    // A null label means the page has no text beside its lamp. nomeLabel and caption are null as
    // well in those calls, so they must not be touched outside this block.
    if (label) {
        *label = kit.Make<QLabel>(pai, QLatin1String(nomeLabel));
        kit.Caption(*label, caption);
        r.Widget(*label);
    }
}

// Gives a page its vertical layout and returns it for stacking panels. The layout installs itself
// on the widget it is constructed with, and a Qt widget accepts one layout, so this must be called
// once per page.
QVBoxLayout *coluna(QWidget *pagina)
{
    auto *l = new QVBoxLayout(pagina);
    l->setContentsMargins(8, 8, 8, 8);
    l->setSpacing(4);
    return l;
}

// Marked for translation with the class name spelled out, because this constant lies outside the
// class where QT_TR_NOOP would supply the context. The texts stay untranslated here and are
// translated in itens when a form is built. Their stored codes "01", "02" and "03" are given at
// the call, in this order.
const std::vector<const char *> kTipoConta = {QT_TRANSLATE_NOOP("TCF_Titulo_Pagar_Detalhe_Modalidade", "Conta Corrente"),
                                              QT_TRANSLATE_NOOP("TCF_Titulo_Pagar_Detalhe_Modalidade", "Conta Pagamento"),
                                              QT_TRANSLATE_NOOP("TCF_Titulo_Pagar_Detalhe_Modalidade", "Conta Poupança")};

} // namespace

// The data source belongs to the caller and is kept in DS_Titulo_Modalidade before the body runs,
// since the tab builders bind to it. ToolBar1, B_Sair and the form's layout are used below without
// being created here, so the base constructor has to have made them.
TCF_Titulo_Pagar_Detalhe_Modalidade::TCF_Titulo_Pagar_Detalhe_Modalidade(QWidget *owner, DataSource *instrucoes)
    : TF_DetailGrid2(owner), DS_Titulo_Modalidade(instrucoes)
{
    setObjectName("F_Titulo_Pagar_Detalhe_Modalidade");
    resize(1000, 700);
    // One kit serves the whole construction and is passed by reference to the tab builders. It is
    // tied to this form and its meta-object.
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Modalidade de Pagamento"));
    // Looks up a row by company and workstation. Both parameters have to be given before it is
    // opened; nothing in this constructor sets them.
    Q_ParametroPerifericos = kit.NewQuery(
        "Q_ParametroPerifericos",
        QStringLiteral("SELECT /*PRG #6018 */ * FROM ORVIK_PCP.PARAMETRO_BALANCA\n"
                       " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ESTACAO = :ESTACAO"));
    // The port gets its name and speed here but is not opened, and no device name is set, so
    // building the form leaves the hardware alone.
    ComPortLeitor = new TComPort(this);
    ComPortLeitor->setObjectName("ComPortLeitor");
    ComPortLeitor->setBaudRate(QSerialPort::Baud9600);
    // Takes the port as an argument, so the port has to be created first.
    ComDataPacketLeitor = new TComDataPacket(ComPortLeitor, this);
    ComDataPacketLeitor->setObjectName("ComDataPacketLeitor");

    // The toolbar comes from the base form. This button and the next one are added to it and then
    // placed relative to B_Sair.
    B_AtualizaCadForn = kit.Button(ToolBar1, "B_AtualizaCadForn", QT_TR_NOOP("&Atualizar Fornecedor"),
                                   QT_TR_NOOP("Atualizar dados de conta corrente no cadastro do fornecedor"));
    B_AtualizaCadForn->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // Places the button one pixel left of the exit button and keeps its own height. B_Leitor gets
    // the same x further down, so the two share a position until the bar is arranged.
    B_AtualizaCadForn->move(B_Sair->x() - 1, B_AtualizaCadForn->y());
    B_Leitor = kit.Button(ToolBar1, "B_Leitor", QT_TR_NOOP("&Leitor"),
                          QT_TR_NOOP("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));
    B_Leitor->setIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));
    B_Leitor->move(B_Sair->x() - 1, B_Leitor->y());
    // Runs after both buttons have been added and moved, so that it works on their final
    // positions.
    ToolBar1->Arrange();

    // A binding with a source and no field. The lambda below takes the source from it and adds the
    // field name, so campo("VALOR") gives a binding to the VALOR column of the instruction row.
    const Bind m{instrucoes, {}};
    auto campo = [&m](const char *nome) { return Bind{m.source, QLatin1String(nome)}; };
    Panel_Banco = kit.Make<QFrame>(this, "Panel_Banco");
    // Added before the tab control, which puts the panel above it.
    layout()->addWidget(Panel_Banco);
    FormRows r(kit, Panel_Banco);
    // The edit is bound to the bank code and the text to the bank name, both columns of the same
    // row, with the search button between them.
    r.Row(QT_TR_NOOP("Banco"))
        .Add(DBEdit2, "DBEdit2", campo("CODIGO_BANCO_MODALIDADE"), 70)
        .Lookup(b_PesquisaBanco, "b_PesquisaBanco")
        .Add(DBText_Banco, "DBText_Banco", campo("BANCO_MODALIDADE"));
    kit.Hint(b_PesquisaBanco, QT_TR_NOOP("Pesquisa Banco"));
    B_CadastrarBancos = kit.TextButton(Panel_Banco, "B_CadastrarBancos", QT_TR_NOOP("Cadastrar Bancos"), 130);
    r.Widget(B_CadastrarBancos);
    // The barcode bills page has a second editor on VALOR. The two show the same value, so a
    // change in one is a change of the other.
    r.Row(QT_TR_NOOP("Valor")).Add(DBEdit_Valor, "DBEdit_Valor", campo("VALOR"), 120);
    // The code and its description are two columns. Bank tabs with a lookup list write the code
    // and those with a plain list write the description, while this row shows both.
    r.Row(QT_TR_NOOP("Modalidade"))
        .Add(DBEdit_Modalidade, "DBEdit_Modalidade", campo("MODALIDADE_PAGAMENTO"), 60)
        .Add(DBEdit_DescricaoModalidade, "DBEdit_DescricaoModalidade", campo("DESCRICAO_MODALIDADE"));
    r.End();

    PageControl1 = kit.Tabs(this, "PageControl1");
    // Stretch 1 gives the tabs the height left by the bank panel. A plain QLayout has no stretch
    // argument, hence the cast, which holds as long as the base form lays itself out in a box.
    static_cast<QBoxLayout *>(layout())->addWidget(PageControl1, 1);
    // Holds the address of a form member, so the loop below can store each new page where the rest
    // of the class finds it. The order of the rows is the order of the tabs. Bradesco appears
    // twice under the same caption: TabBradesco is filled by montaBradescoPagfor and
    // TabBradesco240 by montaAba.
    struct Aba {
        QWidget **membro;
        const char *nome, *caption;
    } const abas[] = {
        {&TabBrasil, "TabBrasil", QT_TR_NOOP("Banco do Brasil")},
        {&TabSantander, "TabSantander", QT_TR_NOOP("Santander")},
        {&TabBanrisul, "TabBanrisul", QT_TR_NOOP("Banrisul")},
        {&TabBradesco, "TabBradesco", QT_TR_NOOP("Bradesco")},
        {&TabBradesco240, "TabBradesco240", QT_TR_NOOP("Bradesco")},
        {&TabItau, "TabItau", QT_TR_NOOP("Itaú")},
        {&TabReal, "TabReal", QT_TR_NOOP("Banco Real")},
        {&TabHSBC, "TabHSBC", QT_TR_NOOP("HSBC")},
        {&TabUnibanco, "TabUnibanco", QT_TR_NOOP("Unibanco")},
        {&TabSafra, "TabSafra", QT_TR_NOOP("Safra")},
        {&TabSofisa, "TabSofisa", QT_TR_NOOP("Sofisa")},
        {&TabCitiBank, "TabCitiBank", QT_TR_NOOP("CitiBank")},
        {&TabSicoob, "TabSicoob", QT_TR_NOOP("SICOOB")},
    };
    // Has to run before abasMolde is built, because that table copies the page pointers by value;
    // pages created later would leave it with the old ones.
    for (const Aba &a : abas)
        *a.membro = kit.Page(PageControl1, QLatin1String(a.nome), a.caption);

    // The boleto field grid: built from the row and the bank's field map, never stored.
    Q_Grid = kit.NewQuery("Q_Grid",
                          QStringLiteral("SELECT CAST(NULL AS VARCHAR(100)) DESCRICAO_CAMPO, CAST(NULL AS VARCHAR(200)) "
                                         "VALOR_CAMPO, CAST(NULL AS VARCHAR(60)) NOME_CAMPO WHERE 1 = 0"),
                          &DS_Grid);
    // The condition 1 = 0 makes the statement return no rows and serve just to define three text
    // columns of 100, 200 and 60 characters. Rows are then added in memory. NOME_CAMPO has no grid
    // column, so it travels with the row unseen.
    Q_Grid->MemoryOnly = true;
    // Reads the registration number, name and person type of one company; CODIGO_EMPRESA has to be
    // supplied before it is opened.
    Q_EmpresaLocal = kit.NewQuery(
        "Q_EmpresaLocal", QStringLiteral("SELECT /*PRG #6018 */ CGC, RAZAO_SOCIAL, TIPO_PESSOA FROM ORVIK_FIS.EMPRESA\n"
                                         " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));

    // Builds a per-bank list query and hands back its data source through ds. Column, view and
    // order names are joined into the text because a bind parameter cannot stand for an
    // identifier; the bank stays a parameter. The last call, for instance, ends in "FROM
    // ORVIK_FIN.V_FINALIDADE_TED_PAGTO WHERE CODIGO_BANCO = :CODIGO_BANCO ORDER BY
    // DESCRICAO_FINALIDADE_TED".
    auto lista = [&kit](const char *nome, const char *colunas, const char *visao, const char *ordem, DataSource **ds) {
        return kit.NewQuery(QLatin1String(nome),
                            QStringLiteral("SELECT /*PRG #6018 */ %1 FROM ORVIK_FIN.%2 WHERE CODIGO_BANCO = :CODIGO_BANCO "
                                           "ORDER BY %3")
                                .arg(QLatin1String(colunas), QLatin1String(visao), QLatin1String(ordem)),
                            ds);
    };
    // The four list sources must exist before montaAba runs, as it copies the pointers into the
    // lookup combos. One query serves the tabs of several banks, so what the combos offer depends
    // on the CODIGO_BANCO it was last opened with.
    Q_ModalidadePagto = lista("Q_ModalidadePagto",
                              "MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, CODIGO_BANCO, TIPO, EVIAR_OBSERVACAO",
                              "V_DESCRICAO_MODALIDADE_PAGTO", "DESCRICAO_MODALIDADE", &DS_ModalidadePagto);
    // This list and the two after it feed the three combos that banks 41, 637 and 756 have on
    // their credit page.
    Q_FinalidadeDocPagto = lista("Q_FinalidadeDocPagto", "FINALIDADE_DOC, DESCRICAO_FINALIDADE_DOC, CODIGO_BANCO",
                                 "V_FINALIDADE_DOC_PAGTO", "DESCRICAO_FINALIDADE_DOC", &DS_FinalidadeDocPagto);
    Q_CompTipoServicoPagto = lista("Q_CompTipoServicoPagto",
                                   "COMP_TIPO_SERVICO, DESCRICAO_COMP_TIPO_SERVICO, CODIGO_BANCO",
                                   "V_COMP_TIPO_SERVICO_PAGTO", "DESCRICAO_COMP_TIPO_SERVICO", &DS_CompTipoServicoPagto);
    Q_FinalidadeTedPagto = lista("Q_FinalidadeTedPagto", "FINALIDADE_TED, DESCRICAO_FINALIDADE_TED, CODIGO_BANCO",
                                 "V_FINALIDADE_TED_PAGTO", "DESCRICAO_FINALIDADE_TED", &DS_FinalidadeTedPagto);

    // Nine codes for the nine Bradesco captions below, matched by position: "Salários" is the
    // sixth and stores "06".
    const QStringList servicoBradesco = {"01", "02", "03", "04", "05", "06", "07", "08", "09"};
    // One row per bank, filled by position in the order of Molde's fields. The five flags read
    // trib, ipva, ctcb, pix, tipoConta: Itaú's true, true, false, true, true gives it taxes,
    // vehicle tax, PIX and the account type, but no barcode bills page. When a caption is added,
    // its value has to be added at the same place in the list that follows.
    const Molde moldes[] = {
        {1, "BB", "dbFormaLancamentoBB", "edtCodBarBB", "rgTipoLayoutBB", true, false, false, false, false,
         {QT_TR_NOOP("Pagamento Fornecedor"), QT_TR_NOOP("Pagamento Salários"), QT_TR_NOOP("Pagamentos Diversos")},
         {"20", "30", "98"}, {QT_TR_NOOP("DOC"), QT_TR_NOOP("TED")}, {"700", "018"}},
        {33, "Santander", "dbFormaLancamentoSantander", "edtCodBarSantander", "rgTipoLayoutSantander", true, true,
         true, false, true,
         {QT_TR_NOOP("Pagamento Fornecedores"), QT_TR_NOOP("Pagamento Salários"), QT_TR_NOOP("Tributos"),
          QT_TR_NOOP("Pagamentos Diversos")},
         {"20", "30", "22", "98"},
         {QT_TR_NOOP("TED CIP"), QT_TR_NOOP("TED STR"), QT_TR_NOOP("DOC"), QT_TR_NOOP("TED CIP ou STR"),
          QT_TR_NOOP("Crédito no próprio banco")},
         {"018", "810", "700", "888", "000"}},
        // Banrisul's PIX is a panel of its account payments' page, not a page.
        {41, "Banrisul", "cmbBanrisulModalidade", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", true, false, true,
         false, true,
         {}, {}, {QT_TR_NOOP("DOC"), QT_TR_NOOP("TED"), QT_TR_NOOP("PIX")}, {"700", "018", "009"}},
        {237, "Bradesco", "DBCBFormaLancamentoBradesco", "edtCodBarBradesco", "rgTipoLayoutBradesco", true, true,
         true, true, true,
         {QT_TR_NOOP("Crédito em Conta"), QT_TR_NOOP("Aluguel/Condomínio"), QT_TR_NOOP("Duplicata/Títulos"),
          QT_TR_NOOP("Dividendos"), QT_TR_NOOP("Mensalidade Escolar"), QT_TR_NOOP("Salários"),
          QT_TR_NOOP("Fornecedores"), QT_TR_NOOP("Câmbios/Fundos/Bolsa"), QT_TR_NOOP("Repasse/Tributos")},
         servicoBradesco, {}, {}},
        {341, "Itau", "dbFormaLancamentoItau", "edtCodBarItau", "rgTipoLayoutItau", true, true, false, true, true,
         {QT_TR_NOOP("Dividendos"), QT_TR_NOOP("Debêntures"), QT_TR_NOOP("Fornecedores"), QT_TR_NOOP("Tributos"),
          QT_TR_NOOP("Salários"), QT_TR_NOOP("Fundos De Investimentos"), QT_TR_NOOP("Sinistros De Seguros"),
          QT_TR_NOOP("Despesas Viajante Em Trânsito"), QT_TR_NOOP("Representantes Autorizados"),
          QT_TR_NOOP("Benefícios"), QT_TR_NOOP("Diversos")},
         {"10", "15", "20", "22", "30", "40", "50", "60", "80", "90", "98"}, {}, {}},
        {356, "Real", "dbFormaLancamentoReal", "edtCodBarReal", "rgTipoLayoutReal", true, true, false, false, false,
         {QT_TR_NOOP("Pagamento Fornecedores"), QT_TR_NOOP("Pagamento Salários"), QT_TR_NOOP("Pagamentos Diversos")},
         {"20", "30", "98"}, {QT_TR_NOOP("DOC"), QT_TR_NOOP("TED")}, {"700", "018"}},
        {409, "Unb", "dbFormaLancamentoUnb", "edtCodBarUnb", "rgTipoLayoutUnb", true, false, false, false, false,
         {QT_TR_NOOP("Pagamento Salários"), QT_TR_NOOP("Pagamento de Fornecedores"),
          QT_TR_NOOP("Pagamento de Terceiros"), QT_TR_NOOP("Seviços"), QT_TR_NOOP("Ordem de Pagamento"),
          QT_TR_NOOP("Cheque Administrativo")},
         {"1", "2", "3", "4", "7", "8"}, {QT_TR_NOOP("DOC"), QT_TR_NOOP("TED"), QT_TR_NOOP("TED Especial")},
         {"5", "7", "8"}},
        {422, "Safra", "cmbSafraModalidade", "edtSafraCodBarraTT", "rgpSafraTipoLayout", true, false, false, false,
         false,
         {QT_TR_NOOP("Pagamento Fornecedores"), QT_TR_NOOP("Pagamento Salários"), QT_TR_NOOP("Pagamentos Diversos")},
         {"20", "30", "98"}, {QT_TR_NOOP("DOC"), QT_TR_NOOP("TED"), QT_TR_NOOP("CC")}, {"01", "02", "03"}},
        {637, "Sofisa", "cmbSofisaModalidade", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", true, false, true, true,
         true,
         {}, {}, {QT_TR_NOOP("DOC"), QT_TR_NOOP("TED")}, {"700", "018"}},
        {745, "Ctb", "dbFormaLancamentoCtb", "edtCodBarCtb", "rgTipoLayoutCtb", false, false, false, false, false,
         {}, {}, {}, {}},
        {756, "Sicoob", "DBLkC_ModalidadeSicoob", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", true, false, true,
         false, false,
         {}, {}, {QT_TR_NOOP("DOC"), QT_TR_NOOP("TED")}, {"700", "018"}},
    };
    // Tied to moldes by index alone: entry 3 is Bradesco240 and row 3 is bank 237. A new bank has
    // to go into both tables at the same position, since the loop takes its length from moldes and
    // reads this table with the same index. HSBC and TabBradesco are absent because they have
    // their own builders.
    const std::pair<AbaBancoModalidade *, QWidget *> abasMolde[] = {
        {&Brasil, TabBrasil}, {&Santander, TabSantander}, {&Banrisul, TabBanrisul}, {&Bradesco240, TabBradesco240},
        {&Itau, TabItau},     {&Real, TabReal},           {&Unibanco, TabUnibanco}, {&Safra, TabSafra},
        {&Sofisa, TabSofisa}, {&CitiBank, TabCitiBank},   {&Sicoob, TabSicoob},
    };
    for (size_t i = 0; i < std::size(moldes); ++i) {
        // Set before the call, since montaAba creates its first widgets and its layout on a.Tab.
        abasMolde[i].first->Tab = abasMolde[i].second;
        montaAba(kit, *abasMolde[i].first, moldes[i]);
    }
    // Banco do Brasil's list is this editor's; the stored text is the item's.
    Brasil.FormaLancamento->SetItems(
        {QString::fromUtf8("Crédito em Conta Corrente"), QString::fromUtf8("Crédito Administrativo"),
         QString::fromUtf8("DOC/TED - Documento de Crédito"), QString::fromUtf8("Cartão Salário"),
         QString::fromUtf8("Crédito em Conta Poupança"), QString::fromUtf8("OP à disposição"),
         QString::fromUtf8("Liquidação de Títulos do próprio Banco"),
         QString::fromUtf8("Pagamento de Títulos de outros Bancos"),
         QString::fromUtf8("Pagamento de Contas e Tributos com Código de Barras"),
         QString::fromUtf8("Tributo - DARF Normal"), QString::fromUtf8("Tributo - GPS (Guia da Previdência Social)"),
         QString::fromUtf8("Tributo - DARF Simples"), QString::fromUtf8("Tributo - DARJ"),
         QString::fromUtf8("Tributo - GARE-SP ICMS"), QString::fromUtf8("Tributo - GARE-SP DR"),
         QString::fromUtf8("Tributo - GARE-SP ITCMD")});
    // Both remaining builders need their tab page and DS_Grid, which were created earlier. They do
    // not depend on each other.
    montaBradescoPagfor(kit);
    montaHSBC(kit);
}

// Lays out one bank's tab from its Molde and records the controls in a. Members for a page or
// panel that the bank lacks are not written, so they keep the value they came in with and code
// that uses them has to expect that. It is meant to run once per tab, because it installs the
// tab's layout.
void TCF_Titulo_Pagar_Detalhe_Modalidade::montaAba(FormKit &kit, AbaBancoModalidade &a, const Molde &m)
{
    // Lets later code tell from the tab structure alone which bank it belongs to.
    a.Banco = m.banco;
    const QString suf = QLatin1String(m.sufixo);
    // Keeps object names distinct although the same code runs for eleven tabs: "lblAgencia" turns
    // into "lblAgenciaBB" on one and "lblAgenciaReal" on another.
    auto nome = [&suf](const char *base) { return QLatin1String(base) + suf; };
    auto campo = [this](const char *c) { return Bind{DS_Titulo_Modalidade, QLatin1String(c)}; };
    auto *aba = coluna(a.Tab);

    // A container without margins, so that the row lines up with the boxes stacked below it.
    auto *topo = kit.Make<QWidget>(a.Tab, nome("PanelForma"));
    aba->addWidget(topo);
    {
        FormRows r(kit, topo);
        r.Margins(0, 0, 0, 0);
        // The four banks in this branch and the next choose the mode from the table of modes and
        // store its code in MODALIDADE_PAGAMENTO. They differ just in the caption of the row.
        if (m.banco == 41 || m.banco == 422) {
            r.Row(QT_TR_NOOP("Forma de Lançamento"))
                .Add(a.ListaModalidade, QLatin1String(m.lista), campo("MODALIDADE_PAGAMENTO"));
        } else if (m.banco == 637 || m.banco == 756) {
            // Same control and field as the branch above, with the caption "Modalidade".
            r.Row(QT_TR_NOOP("Modalidade")).Add(a.ListaModalidade, QLatin1String(m.lista), campo("MODALIDADE_PAGAMENTO"));
        } else {
            // The remaining banks use a plain combo bound to the description column. The
            // constructor fills Banco do Brasil's after this method has returned, which works
            // because bank 1 ends up here and so has the control.
            r.Row(QT_TR_NOOP("Forma de Lançamento"))
                .Add(a.FormaLancamento, QLatin1String(m.lista), campo("DESCRICAO_MODALIDADE"));
        }
        // Tells which branch ran. It relies on the pointer being null on entry for the banks that
        // got the plain combo.
        if (a.ListaModalidade) {
            a.ListaModalidade->SetListSource(DS_ModalidadePagto);
            // The key column is what gets stored in the row and the list column is what the user
            // sees, so the code is saved while the description is shown.
            a.ListaModalidade->SetKeyField(QStringLiteral("MODALIDADE_PAGAMENTO"));
            a.ListaModalidade->SetListField(QStringLiteral("DESCRICAO_MODALIDADE"));
        }
    }
    // Declared outside the blocks because the size policy loop further down needs both boxes.
    QGroupBox *nomeBox = nullptr;
    QGroupBox *dadosBox = nullptr;
    {
        // Separate from the account data box, so the name can stay visible while the account data
        // are hidden, or the reverse.
        nomeBox = kit.Make<QGroupBox>(a.Tab, nome("PanelNome"));
        kit.Caption(nomeBox, QT_TR_NOOP("Favorecido"));
        aba->addWidget(nomeBox);
        FormRows r(kit, nomeBox);
        r.Row(QT_TR_NOOP("Razão Social")).Add(a.RazaoSocial, nome("edtRazaoSocial"), campo("RAZAO_SOCIAL_FAVORECIDO"));
        a.PanelNome = nomeBox;
    }
    {
        dadosBox = kit.Make<QGroupBox>(a.Tab, nome("PanelDados"));
        kit.Caption(dadosBox, QT_TR_NOOP("Dados do Favorecido"));
        aba->addWidget(dadosBox);
        FormRows r(kit, dadosBox);
        // The captions are translated but the row receives "F" or "J", whatever the language of
        // the screen.
        r.Row(QT_TR_NOOP("Tipo Pessoa"))
            .Add(a.TipoPessoa, nome("rgTipoPessoa"), campo("TIPO_PESSOA_FAVORECIDO"), 220)
            .Items({QT_TR_NOOP("Física"), QT_TR_NOOP("Jurídica")}, {"F", "J"}, 2)
            .Span(3);
        r.Row(QT_TR_NOOP("CPF / CNPJ")).Add(a.Documento, nome("edtCNPJCPF"), campo("CNPJ_CPF_FAVORECIDO"), 160);
        // CODIGO_BANCO_FORNECEDOR is also edited on the boleto page through BancoBoleto. Here the
        // bank's name comes from the BANCO_CREDITO column of the row.
        r.Row(QT_TR_NOOP("Banco"))
            .Add(a.BancoFornecedor, nome("edtBancoFornecedor"), campo("CODIGO_BANCO_FORNECEDOR"), 60)
            .Lookup(a.PesquisaBancoFornecedor, nome("btnPesquisaBancoFornecedor"))
            .Add(a.NomeBancoFornecedor, nome("lblBancoFornecedor"), campo("BANCO_CREDITO"));
        // The label is kept as well as the edit, unlike most rows. The check digit has a column of
        // its own and is not part of the branch number.
        r.Row(a.LabelAgencia, QT_TR_NOOP("Agência"), nome("lblAgencia"))
            .Add(a.Agencia, nome("edtAgencia"), campo("CODIGO_AGENCIA_FORNECEDOR"), 80)
            .Add(a.DigitoAgencia, nome("edtDigitoAgencia"), campo("DIGITO_AGENCIA_FORNECEDOR"), 30);
        // Laid out like the branch row: number and check digit are separate columns, and the label
        // is kept in LabelConta.
        r.Row(a.LabelConta, QT_TR_NOOP("Conta Corrente"), nome("lblConta"))
            .Add(a.Conta, nome("edtConta"), campo("CONTA_CORRENTE_FORNECEDOR"), 120)
            .Add(a.DigitoConta, nome("edtDigitoConta"), campo("DIGITO_CONTA_FORNECEDOR"), 30);
        a.PanelDados = dadosBox;
    }

    // The pages take the height the panels above leave, shown or hidden.
    for (QWidget *w : {topo, static_cast<QWidget *>(nomeBox), static_cast<QWidget *>(dadosBox)})
        w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Added with stretch 1 while the panels above are limited to their size hint, so the height of
    // a hidden panel goes to these pages.
    a.Paginas = kit.Make<QTabWidget>(a.Tab, nome("PageControl"));
    aba->addWidget(a.Paginas, 1);

    // Credit to an account.
    a.CC = kit.Page(a.Paginas, nome("TabCreditoCC"), QT_TR_NOOP("Crédito em Conta Corrente"));
    {
        auto *c = coluna(a.CC);
        // Banrisul, Sofisa, CitiBank and Sicoob have an empty list and skip this group. Three of
        // them get lookup combos for the same purpose further down.
        if (!m.servico.empty()) {
            auto *g = kit.Make<QWidget>(a.CC, nome("PanelTipoServico"));
            c->addWidget(g);
            // Made directly with the kit, not through FormRows, so the source and the field have
            // to be set by hand.
            a.TipoServico = kit.Make<TDBRadioGroup>(g, nome("rgTipoServico"));
            kit.Caption(a.TipoServico, QT_TR_NOOP("Tipo do Serviço / Tipo do Pagamento"));
            // Items and stored values go in before the group is bound. On Santander's tab the
            // third button, "Tributos", stores "22".
            itens(kit, a.TipoServico, m.servico, m.valoresServico, 3);
            a.TipoServico->SetDataSource(DS_Titulo_Modalidade);
            // Several groups in this class write FINALIDADE_DOC with different value sets. A code
            // chosen on one page may have no button on another, so a change to the codes has to be
            // checked against the other groups too.
            a.TipoServico->SetDataField(QStringLiteral("FINALIDADE_DOC"));
            (new QVBoxLayout(g))->addWidget(a.TipoServico);
            // The layout was installed on g by the statement before, so layout() returns it. Zero
            // margins keep the group aligned with the neighbouring panels.
            g->layout()->setContentsMargins(0, 0, 0, 0);
            a.PanelTipoServico = g;
        }
        // True for banks 33, 41, 237, 341 and 637.
        if (m.tipoConta) {
            auto *g = kit.Make<QWidget>(a.CC, nome("PanelTipoConta"));
            c->addWidget(g);
            a.TipoConta = kit.Make<TDBRadioGroup>(g, nome("rgTipoConta"));
            kit.Caption(a.TipoConta, QT_TR_NOOP("Tipo Conta"));
            // Values are matched to kTipoConta by position, so "Conta Poupança" stores "03".
            itens(kit, a.TipoConta, kTipoConta, {"01", "02", "03"}, 3);
            a.TipoConta->SetDataSource(DS_Titulo_Modalidade);
            a.TipoConta->SetDataField(QStringLiteral("TIPO_CONTA"));
            (new QVBoxLayout(g))->addWidget(a.TipoConta);
            g->layout()->setContentsMargins(0, 0, 0, 0);
            a.PanelTipoConta = g;
        }
        // Bradesco, Itaú and CitiBank have no channels and get no group.
        if (!m.compensacao.empty()) {
            auto *g = kit.Make<QWidget>(a.CC, nome("PanelCompensacao"));
            c->addWidget(g);
            a.Compensacao = kit.Make<TDBRadioGroup>(g, nome("rgCompensacao"));
            kit.Caption(a.Compensacao, QT_TR_NOOP("Câmara de Compensação"));
            // As many columns as items gives one row: five columns for Santander's five channels.
            // The size is unsigned, hence the conversion to int.
            itens(kit, a.Compensacao, m.compensacao, m.valoresCompensacao, int(m.compensacao.size()));
            a.Compensacao->SetDataSource(DS_Titulo_Modalidade);
            a.Compensacao->SetDataField(QStringLiteral("CODIGO_COMPENSACAO"));
            (new QVBoxLayout(g))->addWidget(a.Compensacao);
            g->layout()->setContentsMargins(0, 0, 0, 0);
            a.PanelCompensacao = g;
        }
        // These banks have an empty servico list, so this panel takes the place of the radio group
        // and does not stand beside it. The choices come from the database instead of the moldes
        // table.
        if (m.banco == 41 || m.banco == 637 || m.banco == 756) {
            auto *g = kit.Make<QWidget>(a.CC, nome("PanelListasServico"));
            c->addWidget(g);
            FormRows r(kit, g);
            r.Margins(0, 0, 0, 0);
            // Each entry holds the address of the member to fill, the base of the object name, the
            // field, the list source and the column shown. The field name serves twice: as the
            // column of the instruction row and as the key column of the list.
            const std::tuple<TDBLookupComboBox **, const char *, const char *, DataSource *, const char *> listas[] = {
                {&a.ListaFinalidadeDoc, "cmbFinalidadeDoc", "FINALIDADE_DOC", DS_FinalidadeDocPagto,
                 "DESCRICAO_FINALIDADE_DOC"},
                {&a.ListaCompTipoServico, "cmbCompTipoServico", "COMP_TIPO_SERVICO", DS_CompTipoServicoPagto,
                 "DESCRICAO_COMP_TIPO_SERVICO"},
                {&a.ListaFinalidadeTed, "cmbFinalidadeTed", "FINALIDADE_TED", DS_FinalidadeTedPagto,
                 "DESCRICAO_FINALIDADE_TED"},
            };
            // Matched to listas by index, so both arrays need the same order and length.
            const char *captions[] = {QT_TR_NOOP("Tipo do Serviço / Tipo do Pagamento"),
                                      QT_TR_NOOP("Complemento Tipo Serviço"), QT_TR_NOOP("Finalidade TED")};
            for (size_t i = 0; i < std::size(listas); ++i) {
                const auto &[membro, n, f, ds, descricao] = listas[i];
                // Add creates the combo and stores it through membro. The setters that follow
                // dereference that pointer, so they cannot be moved ahead of this call.
                r.Row(captions[i]).Add(*membro, nome(n), campo(f), 360);
                (*membro)->SetListSource(ds);
                (*membro)->SetKeyField(QLatin1String(f));
                (*membro)->SetListField(QLatin1String(descricao));
            }
        }
        // One bank has this panel, so the object names are written out in full. The boleto page
        // repeats the two groups for the same bank.
        if (m.banco == 422) {
            auto *g = kit.Make<QWidget>(a.CC, "PanelDocumentoSafra");
            c->addWidget(g);
            FormRows r(kit, g);
            r.Margins(0, 0, 0, 0);
            // The item list is captions first, then stored values, then columns. Most values equal
            // their caption; "Outros" is translated on screen and stores "OUT".
            r.Line(a.TipoDocumentoSafra, "rgTipoDocumentoSafra", campo("TIPO_DOCUMENTO"))
                .Items({"DUP", "NF", "REC", "NFF", "BLQ", QT_TR_NOOP("Outros"), "NP"},
                       {"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"}, 7);
            kit.Caption(a.TipoDocumentoSafra, QT_TR_NOOP("Tipo de Documento"));
            // The caption of the first and last item is a word, but the value is a code like the
            // others: "Inclusão" stores "01" and "Desbloqueio" stores "06".
            r.Line(a.OcorrenciaSafra, "rgOcorrenciaSafra", campo("INDICATIVO_FORMA_PAGAMENTO"))
                .Items({QT_TR_NOOP("Inclusão"), "02", "03", "04", "05", QT_TR_NOOP("Desbloqueio")},
                       {"01", "02", "03", "04", "05", "06"}, 6);
            kit.Caption(a.OcorrenciaSafra, QT_TR_NOOP("Ocorrência"));
        }
        // The branch office controls are form members and not part of AbaBancoModalidade, since no
        // other bank has them. The name label is not bound to a column, so its text has to be set
        // by code.
        if (m.banco == 745) {
            PanelFilialCtb = kit.Make<QWidget>(a.CC, "PanelFilialCtb");
            c->addWidget(PanelFilialCtb);
            FormRows r(kit, PanelFilialCtb);
            r.Margins(0, 0, 0, 0);
            r.Row(QT_TR_NOOP("Filial"))
                .Add(edtFilialCtb, "edtFilialCtb", campo("CODIGO_FILIAL"), 60)
                .Lookup(btnFilialCtb, "btnFilialCtb")
                .Add(lblFilialCtb, "lblFilialCtb");
        }
        // Takes up the spare height so the panels stay at the top of the page.
        c->addStretch(1);
    }

    // Boleto payment.
    a.DUP = kit.Page(a.Paginas, nome("TabDUP"), QT_TR_NOOP("Liquidação de Títulos em Carteira de Cobrança"));
    {
        // This page is created for the eleven banks without a flag, in contrast to the tax,
        // vehicle, bills and PIX pages.
        auto *c = coluna(a.DUP);
        auto *cab = kit.Make<QWidget>(a.DUP, nome("PanelCodigoBarra"));
        c->addWidget(cab);
        FormRows r(kit, cab);
        r.Margins(0, 0, 0, 0);
        // No field and no stored values are given, so the choice between barcode and typed line is
        // a state of the screen and not part of the instruction row.
        r.Row().Add(a.TipoLayout, QLatin1String(m.layout), 320).Items({QT_TR_NOOP("Código de Barra"),
                                                                       QT_TR_NOOP("Linha Digitável")}, {}, 2);
        kit.Caption(a.TipoLayout, QT_TR_NOOP(" Tipo Lay-Out "));
        // The reader's lamp of the page; some pages' lamps speak through another page's label.
        struct Lampada {
            // Describes the lamp of one bank. Pointers to members are used because the table is
            // static and shared by the form's instances; the instance comes in when the table is
            // applied.
            int banco;
            TComLed *TCF_Titulo_Pagar_Detalhe_Modalidade::*led;
            const char *nomeLed;
            QLabel *TCF_Titulo_Pagar_Detalhe_Modalidade::*label;
            const char *nomeLabel, *caption;
        };
        // Has one row for each bank in moldes. Bank 237 has a lamp without a label, and the
        // captions of 41, 422 and 637 say that the reader is disabled.
        static const Lampada lampadas[] = {
            {1, &TCF_Titulo_Pagar_Detalhe_Modalidade::ComLed3, "ComLed3",
             &TCF_Titulo_Pagar_Detalhe_Modalidade::lblCodBarBrasil, "lblCodBarBrasil", QT_TR_NOOP("Leitor CodBar")},
            {33, &TCF_Titulo_Pagar_Detalhe_Modalidade::ComLed8, "ComLed8",
             &TCF_Titulo_Pagar_Detalhe_Modalidade::lblCodBarraSantander, "lblCodBarraSantander",
             QT_TR_NOOP("Leitor CodBar")},
            {41, &TCF_Titulo_Pagar_Detalhe_Modalidade::ComLed13, "ComLed13",
             &TCF_Titulo_Pagar_Detalhe_Modalidade::lblBanrisulLeitorCodBarraDesativado,
             "lblBanrisulLeitorCodBarraDesativado", QT_TR_NOOP("Leitor CodBar desativado")},
            {237, &TCF_Titulo_Pagar_Detalhe_Modalidade::ComLed9, "ComLed9", nullptr, nullptr, nullptr},
            {341, &TCF_Titulo_Pagar_Detalhe_Modalidade::ComLed7, "ComLed7",
             &TCF_Titulo_Pagar_Detalhe_Modalidade::lblCodBarraItau, "lblCodBarraItau", QT_TR_NOOP("Leitor CodBar")},
            {356, &TCF_Titulo_Pagar_Detalhe_Modalidade::ComLed4, "ComLed4",
             &TCF_Titulo_Pagar_Detalhe_Modalidade::lblCodBarraReal, "lblCodBarraReal", QT_TR_NOOP("Leitor CodBar")},
            {409, &TCF_Titulo_Pagar_Detalhe_Modalidade::ComLed5, "ComLed5",
             &TCF_Titulo_Pagar_Detalhe_Modalidade::lblCodBarraUnb, "lblCodBarraUnb", QT_TR_NOOP("Leitor CodBar")},
            {422, &TCF_Titulo_Pagar_Detalhe_Modalidade::ComLed14, "ComLed14",
             &TCF_Titulo_Pagar_Detalhe_Modalidade::lblSafraLeitorCodBarraDesativado,
             "lblSafraLeitorCodBarraDesativado", QT_TR_NOOP("Leitor CodBar desativado")},
            {637, &TCF_Titulo_Pagar_Detalhe_Modalidade::ComLed12, "ComLed12",
             &TCF_Titulo_Pagar_Detalhe_Modalidade::lblSofisaLeitorCodBarraDesativado,
             "lblSofisaLeitorCodBarraDesativado", QT_TR_NOOP("Leitor CodBar desativado")},
            {745, &TCF_Titulo_Pagar_Detalhe_Modalidade::ComLed6, "ComLed6",
             &TCF_Titulo_Pagar_Detalhe_Modalidade::lblCodBarraCtb, "lblCodBarraCtb", QT_TR_NOOP("Leitor CodBar")},
            {756, &TCF_Titulo_Pagar_Detalhe_Modalidade::ComLedSicoob, "ComLedSicoob",
             &TCF_Titulo_Pagar_Detalhe_Modalidade::LblCodBarSicoob, "LblCodBarSicoob", QT_TR_NOOP("Leitor CodBar")},
        };
        // Bank codes are unique in the table, so at most one row applies. It runs while the layout
        // choice is the current row, which puts the lamp at the end of it. The label pointer is
        // tested first, because applying a null pointer to member is undefined.
        for (const Lampada &l : lampadas)
            if (l.banco == m.banco)
                lampada(kit, r, cab, this->*l.led, l.nomeLed, l.label ? &(this->*l.label) : nullptr, l.nomeLabel,
                        l.caption);
        // The code edit has no field either; on this page what the user types reaches the row
        // through other code. The assignment inside Widget keeps the clear button in its member
        // and passes it on in one step.
        r.Row(a.LabelCodigo, QT_TR_NOOP("Código de Barra"), nome("lblCodBar"))
            .Add(a.CodigoBarra, QLatin1String(m.codigo))
            .Widget(a.LimpaCodigo = kit.TextButton(a.DUP, nome("btnLimpaCodBar"), QT_TR_NOOP("Limpar"), 70), 70);
        // A boleto's typed line has 47 digits and its barcode 44, so one limit serves both choices
        // of TipoLayout.
        a.CodigoBarra->setMaxLength(47);
        // Edits the same column as BancoFornecedor in the box above the pages. The name label is
        // unbound here, whereas the one above reads BANCO_CREDITO.
        r.Row(QT_TR_NOOP("Banco"))
            .Add(a.BancoBoleto, nome("edtBancoBoleto"), campo("CODIGO_BANCO_FORNECEDOR"), 60)
            .Lookup(a.PesquisaBancoBoleto, nome("btnPesquisaBancoBoleto"))
            .Add(a.NomeBancoBoleto, nome("lblBancoBoleto"))
            .Widget(a.CadastrarBancosBoleto =
                        kit.TextButton(a.DUP, nome("btnCadastrarBancosBoleto"), QT_TR_NOOP("Cadastrar Bancos"), 130), 130);
        kit.Hint(a.CadastrarBancosBoleto, QT_TR_NOOP("Cadastrar Bancos"));
        // The type's id is stored in the row; its description label has no field and depends on
        // code to fill it.
        r.Row(QT_TR_NOOP("Tipo Cód. Barra"))
            .Add(a.TipoCodBar, nome("edtTipoCodBar"), campo("ID_TIPO_CODBAR"), 60)
            .Lookup(a.PesquisaTipoCodBar, nome("btnTipoCodBar"))
            .Add(a.DescricaoTipoCodBar, nome("lblTipoCodBar"));
        // The due and payment dates are shared with the barcode bills page, which binds its
        // editors to the same two columns.
        r.Row(QT_TR_NOOP("Vencimento"))
            .Add(a.VencimentoBoleto, nome("edtVencimentoBoleto"), campo("DATA_VENCIMENTO_BOLETO"), 110);
        r.Row(QT_TR_NOOP("Pagamento"))
            .Add(a.PagamentoBoleto, nome("edtPagamentoBoleto"), campo("DATA_PAGAMENTO_BOLETO"), 110);
        r.Line(a.PagamentoFGTS, nome("ckPagamentoFGTS"), campo("PAGAMENTO_FGTS")).Text(QT_TR_NOOP("Pagamento de FGTS"));
        // The column holds the text "1" or "0", so the box has to be told both values.
        a.PagamentoFGTS->SetValueChecked(QStringLiteral("1"));
        a.PagamentoFGTS->SetValueUnchecked(QStringLiteral("0"));
        // A second group on FINALIDADE_DOC with three of the codes. If the credit page stored
        // "30", no button here corresponds to it; picking one here replaces the "30".
        r.Line(a.TipoServicoDUP, nome("rgTipoServicoDUP"), campo("FINALIDADE_DOC"))
            .Items({QT_TR_NOOP("Pagamento Fornecedores"), QT_TR_NOOP("Pagamentos Diversos"), QT_TR_NOOP("Tributos")},
                   {"20", "98", "22"}, 3);
        kit.Caption(a.TipoServicoDUP, QT_TR_NOOP("Tipo do Serviço / Tipo do Pagamento"));
        // A widget lives on one page, so Safra's two groups are created again here. They are bound
        // to the same columns as those on the credit page and show the same choice.
        if (m.banco == 422) {
            r.Line(a.TipoDocumentoSafraDUP, "rgTipoDocumentoSafraDUP", campo("TIPO_DOCUMENTO"))
                .Items({"DUP", "NF", "REC", "NFF", "BLQ", QT_TR_NOOP("Outros"), "NP"},
                       {"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"}, 7);
            kit.Caption(a.TipoDocumentoSafraDUP, QT_TR_NOOP("Tipo de Documento"));
            r.Line(a.OcorrenciaSafraDUP, "rgOcorrenciaSafraDUP", campo("INDICATIVO_FORMA_PAGAMENTO"))
                .Items({QT_TR_NOOP("Inclusão"), "02", "03", "04", "05", QT_TR_NOOP("Desbloqueio")},
                       {"01", "02", "03", "04", "05", "06"}, 6);
            kit.Caption(a.OcorrenciaSafraDUP, QT_TR_NOOP("Ocorrência"));
        }
        // Uses the in-memory source shared with the grids of the other tabs, so rows put there
        // appear in whichever grid is looked at. Code that changes bank has to rebuild them.
        a.GradeBoleto = kit.Grid(a.DUP, nome("GradeBoleto"), a.TV_GradeBoleto, nome("TV_GradeBoleto"), DS_Grid);
        // The field's description cannot be edited; the value column after it can.
        kit.Column(a.TV_GradeBoleto, nome("TV_GradeBoletoDESCRICAO"), "DESCRICAO_CAMPO", QT_TR_NOOP("Campo"), 220)
            ->SetEditing(false);
        kit.Column(a.TV_GradeBoleto, nome("TV_GradeBoletoVALOR"), "VALOR_CAMPO", QT_TR_NOOP("Valor"), 300);
        // Sorting is off, so the rows stay in the order in which they were put into the dataset.
        a.TV_GradeBoleto->SetColumnSorting(false);
        c->addWidget(a.GradeBoleto, 1);
        // Payer and drawer exist for Itaú alone. The box goes below the grid, which has the
        // stretch and gives up the height for it.
        if (m.banco == 341) {
            auto *g = kit.Make<QGroupBox>(a.DUP, nome("PanelPagador"));
            kit.Caption(g, QT_TR_NOOP("Pagador / Sacador"));
            c->addWidget(g);
            FormRows p(kit, g);
            // A throwaway pointer: each Add overwrites it with the next edit. The edits belong to
            // their parent widget and stay bound to their column; a control that code must reach
            // later needs a member instead.
            TDBEdit *e = nullptr;
            p.Row(QT_TR_NOOP("Pagador"))
                .Add(e, "edtRazaoSocialPagadorItau", campo("RAZAO_SOCIAL_PAGADOR"))
                .Add(e, "edtTipoPessoaPagadorItau", campo("TIPO_PESSOA_PAGADOR"), 30)
                .Add(e, "edtCNPJPagadorItau", campo("CNPJ_CPF_PAGADOR"), 150);
            p.Row(QT_TR_NOOP("Sacador"))
                .Add(e, "edtRazaoSocialSacadorItau", campo("RAZAO_SOCIAL_SACADOR"))
                .Add(e, "edtTipoPessoaSacadorItau", campo("TIPO_PESSOA_SACADOR"), 30)
                .Add(e, "edtCNPJSacadorItau", campo("CNPJ_CPF_SACADOR"), 150);
            a.PanelPagador = g;
        }
    }

    // Taxes without barcode.
    if (m.trib) {
        // Many panels: the page scrolls; the tab is its scroll area.
        QWidget *trib = kit.Page(a.Paginas, nome("TabTributo"), QT_TR_NOOP("Tributo"), true);
        // For a scrolling page kit.Page returns the inner widget, which is right for adding panels
        // but is not what the tab control holds. TRIB has to be the tab itself, which is the last
        // one at this moment, so this has to come before another page is added.
        a.TRIB = a.Paginas->widget(a.Paginas->count() - 1);
        auto *c = coluna(trib);
        auto *cab = kit.Make<QWidget>(trib, nome("PanelContribuinte"));
        c->addWidget(cab);
        {
            FormRows r(kit, cab);
            r.Margins(0, 0, 0, 0);
            TDBEdit *e = nullptr;
            r.Row(QT_TR_NOOP("Contribuinte"))
                .Add(e, nome("edtTipoContribuinte"), campo("TIPO_CONTRIBUINTE"), 40)
                .Add(e, nome("edtIdContribuinte"), campo("ID_CONTRIBUINTE"), 160)
                .Add(e, nome("edtNomeContribuinte"), campo("NOME_CONTRIBUINTE"));
            // Kept in a member, unlike the taxpayer edits above, which go through the local
            // pointer.
            r.Row(QT_TR_NOOP("Código Receita (Tributo)"))
                .Add(a.CodigoReceita, nome("edtCodigoReceita"), campo("CODIGO_RECEITA_TRIBUTO"), 80);
            // Continues the row just opened, so the search button lands next to the revenue code.
            // Bank 409 is the one that has it.
            if (m.banco == 409)
                r.Lookup(a.PesquisaCodigoReceita, nome("btnCodigoReceita"));
        }
        TDBEdit *e = nullptr;
        // From here on the tax fields are stacked as separate panels, so that each can be shown or
        // hidden by itself. What is kept is the panel; the edit goes to the local pointer. This
        // call is the one that also asks for its label.
        a.PanelExercicio = painel(kit, c, trib, nome("PanelExercicio"), QT_TR_NOOP("Exercício"), e,
                                  nome("edtExercicio"), campo("EXERCICIO"), 100, &a.LabelExercicio);
        a.PanelParcela = painel(kit, c, trib, nome("PanelParcela"), QT_TR_NOOP("Número da Parcela / Notificação"), e,
                                nome("edtParcela"), campo("NUMERO_PARCELA_NOTIFICACAO"), 120);
        a.PanelReceita = painel(kit, c, trib, nome("PanelReceita"), QT_TR_NOOP("Valor Receita Bruta Acumulada"), e,
                                nome("edtReceita"), campo("VALOR_RECEITA_BRUTA_ACUMULADA"), 120);
        a.PanelOutrasEntidades = painel(kit, c, trib, nome("PanelOutrasEntidades"),
                                        QT_TR_NOOP("Valor Outras Entidades"), e, nome("edtOutrasEntidades"),
                                        campo("VALOR_OUTRAS_ENTIDADES"), 120);
        // One column serves three uses, as the caption says: state registration, municipality code
        // or declaration number.
        a.PanelInscricao = painel(kit, c, trib, nome("PanelInscricao"),
                                  QT_TR_NOOP("Inscrição Estadual / Cód. Município / N° Declaração"), e,
                                  nome("edtInscricao"), campo("INSCRICAO_ESTADUAL"), 160);
        a.PanelDividaAtiva = painel(kit, c, trib, nome("PanelDividaAtiva"),
                                    QT_TR_NOOP("Código Dívida Ativa / N° Etiqueta"), e, nome("edtDividaAtiva"),
                                    campo("CODIGO_DIVIDA_ATIVA"), 160);
        a.PanelHonorario = painel(kit, c, trib, nome("PanelHonorario"), QT_TR_NOOP("Valor Honorário"), e,
                                  nome("edtHonorario"), campo("VALOR_HONORARIO"), 120);
        {
            // Built by hand because painel makes a row with one control, and this one also needs a
            // search button and a bound description.
            auto *p = kit.Make<QWidget>(trib, nome("PanelCodigoPagamento"));
            c->addWidget(p);
            FormRows r(kit, p);
            r.Margins(0, 0, 0, 0);
            TDBText *descricao = nullptr;
            r.Row(QT_TR_NOOP("Código Pagamento"))
                .Add(a.CodigoPagamento, nome("edtCodigoPagamento"), campo("CODIGO_PARAMETRO_PAG_INSS"), 80)
                .Lookup(a.PesquisaCodigoPagamento, nome("btnCodigoPagamento"))
                .Add(descricao, nome("lblCodigoPagamento"), campo("DESCRICAO_PARAMETRO_PAG_INSS"));
            a.PanelCodigoPagamento = p;
        }
        // Passes a member in place of the local pointer, so both the panel and its edit remain
        // reachable.
        a.PanelReferencia = painel(kit, c, trib, nome("PanelReferencia"), QT_TR_NOOP("Nº Referência (Tributo)"),
                                   a.Referencia, nome("edtReferencia"), campo("NUMERO_REFERENCIA_TRIBUTO"), 160);
        // TIPO_DOCUMENTO is the column Safra's radio groups write as well. Here it is typed
        // freely.
        a.PanelTipoDocumento = painel(kit, c, trib, nome("PanelTipoDocumento"), QT_TR_NOOP("Tipo Documento"),
                                      a.TipoDocumento, nome("edtTipoDocumento"), campo("TIPO_DOCUMENTO"), 40);
        // painel has already finished its row, so the button is placed in the grid by hand, in
        // column 2 of the first row, past the caption and the edit. The cast depends on FormRows
        // laying a panel out as a grid.
        if (m.banco == 409) {
            a.PesquisaTipoDocumento = kit.LookupButton(a.PanelTipoDocumento, nome("btnTipoDocumento"), a.TipoDocumento);
            static_cast<QGridLayout *>(a.PanelTipoDocumento->layout())->addWidget(a.PesquisaTipoDocumento, 0, 2);
        }
        {
            auto *g = kit.Make<QWidget>(trib, nome("PanelTipoServicoTributo"));
            c->addWidget(g);
            a.TipoServicoTributo = kit.Make<TDBRadioGroup>(g, nome("rgTipoServicoTributo"));
            kit.Caption(a.TipoServicoTributo, QT_TR_NOOP("Tipo do Serviço / Tipo do Pagamento"));
            // The tax page offers two codes of FINALIDADE_DOC: "22" for taxes and "98" for
            // miscellaneous payments.
            kit.Items(a.TipoServicoTributo, {QT_TR_NOOP("Tributos"), QT_TR_NOOP("Pagamentos Diversos")}, {"22", "98"}, 2);
            a.TipoServicoTributo->SetDataSource(DS_Titulo_Modalidade);
            a.TipoServicoTributo->SetDataField(QStringLiteral("FINALIDADE_DOC"));
            (new QVBoxLayout(g))->addWidget(a.TipoServicoTributo);
            g->layout()->setContentsMargins(0, 0, 0, 0);
            a.PanelTipoServicoTributo = g;
        }
        {
            // The barcode bills page of banks 41, 637 and 756 has editors on the same three FGTS
            // columns.
            auto *g = kit.Make<QGroupBox>(trib, nome("PanelFGTS"));
            kit.Caption(g, QT_TR_NOOP("Pagamento de FGTS"));
            c->addWidget(g);
            FormRows r(kit, g);
            // Reuses the pointer declared for the panels above; its earlier value is no longer
            // needed.
            r.Row(QT_TR_NOOP("Identificador FGTS")).Add(e, nome("edtIdFGTS"), campo("ID_FGTS"), 160);
            r.Row(QT_TR_NOOP("Lacre Conectividade Social"))
                .Add(e, nome("edtLacre"), campo("NUMERO_LACRE_CONECT_SOCIAL"), 120)
                .Add(e, nome("edtDigitoLacre"), campo("DIGITO_LACRE_CONECT_SOCIAL"), 40);
            a.PanelFGTS = g;
        }
        c->addStretch(1);
    }

    // Vehicle taxes.
    if (m.ipva) {
        // Built for banks 33, 237, 341 and 356.
        a.IPVA = kit.Page(a.Paginas, nome("TabIPVA"), QT_TR_NOOP("Ipva"));
        auto *c = coluna(a.IPVA);
        auto *p = kit.Make<QWidget>(a.IPVA, nome("PanelVeiculo"));
        c->addWidget(p);
        {
            FormRows r(kit, p);
            r.Margins(0, 0, 0, 0);
            TDBEdit *e = nullptr;
            // The taxpayer columns are the ones shown on the tax page. The names carry an IPVA
            // suffix so that the two sets do not clash.
            r.Row(QT_TR_NOOP("Contribuinte"))
                .Add(e, nome("edtTipoContribuinteIPVA"), campo("TIPO_CONTRIBUINTE"), 40)
                .Add(e, nome("edtIdContribuinteIPVA"), campo("ID_CONTRIBUINTE"), 160)
                .Add(e, nome("edtNomeContribuinteIPVA"), campo("NOME_CONTRIBUINTE"));
            r.Row(QT_TR_NOOP("Renavam")).Add(e, nome("edtRenavam"), campo("RENAVAM"), 140);
            // Santander is the one bank that shows the new registration number, stored in its own
            // column next to RENAVAM.
            if (m.banco == 33)
                r.Row(QT_TR_NOOP("Novo Renavam")).Add(e, nome("edtNovoRenavam"), campo("NOVO_RENAVAM"), 140);
            r.Row(QT_TR_NOOP("UF / Município"))
                .Add(e, nome("edtUF"), campo("UNIDADE_FEDERATIVA"), 40)
                .Add(e, nome("edtMunicipio"), campo("CODIGO_MUNICIPIO"), 100);
            r.Row(QT_TR_NOOP("Placa")).Add(e, nome("edtPlaca"), campo("PLACA"), 100);
            // The same EXERCICIO column as the panel on the tax page, here as a fixed row.
            r.Row(QT_TR_NOOP("Exercício")).Add(e, nome("edtExercicioIPVA"), campo("EXERCICIO"), 100);
        }
        TDBEdit *e = nullptr;
        // Kept in a panel of its own and not in the rows above, so that the instalment can be
        // hidden without the rest.
        a.PanelParcelaIPVA = painel(kit, c, a.IPVA, nome("PanelParcelaIPVA"), QT_TR_NOOP("Número da Parcela / Notificação"),
                                    e, nome("edtParcelaIPVA"), campo("NUMERO_PARCELA_NOTIFICACAO"), 120);
        c->addStretch(1);
    }

    // Bills and taxes with barcode.
    if (m.ctcb) {
        // Built for banks 33, 41, 237, 637 and 756.
        a.CTCB = kit.Page(a.Paginas, nome("TabContas"), QT_TR_NOOP("Contas e Tributos com Código de Barras"));
        auto *c = coluna(a.CTCB);
        auto *p = kit.Make<QWidget>(a.CTCB, nome("PanelContas"));
        c->addWidget(p);
        FormRows r(kit, p);
        r.Margins(0, 0, 0, 0);
        // Separate from TipoLayout of the boleto page and, like it, not stored in the row.
        r.Row().Add(a.TipoLayoutContas, nome("rgTipoLayoutContas"), 320).Items({QT_TR_NOOP("Código de Barra"),
                                                                                QT_TR_NOOP("Linha Digitável")}, {}, 2);
        kit.Caption(a.TipoLayoutContas, QT_TR_NOOP(" Tipo Lay-Out "));
        // Lamps of this page are separate from the boleto page's. Banks 41 and 637 reach this
        // point too and get none, so their tabs have no lamp here.
        if (m.banco == 237)
            lampada(kit, r, p, ComLed10, "ComLed10", nullptr, nullptr, nullptr);
        else if (m.banco == 33)
            lampada(kit, r, p, ComLed11, "ComLed11", nullptr, nullptr, nullptr);
        else if (m.banco == 756)
            lampada(kit, r, p, ComLedCtoSicoob, "ComLedCtoSicoob", &LblCodBarCtoSicoob, "LblCodBarCtoSicoob",
                    QT_TR_NOOP("Leitor CodBar"));
        // Unlike the boleto page's code edit, this one is bound: what is typed goes to
        // CODIGO_BARRA_BOLETO.
        r.Row(QT_TR_NOOP("Código de Barra"))
            .Add(a.CodBarContas, nome("edtCodBarContas"), campo("CODIGO_BARRA_BOLETO"), 360)
            .Widget(a.LimpaCodBarContas = kit.TextButton(a.CTCB, nome("btnLimpaCodBarContas"), QT_TR_NOOP("Limpar"), 70),
                    70);
        // The limit is 44 and not 47 because this edit takes the barcode itself; the typed line
        // has its own four edits below.
        a.CodBarContas->setMaxLength(44);
        // The reader writes into these by name.
        static const std::pair<int, const char *> barras[] = {
            {33, "edtCodBarraSantanderCtaTriComCodigoBarra"}, {41, "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
            {237, "edtCodBarraBradescoCtaTriComCodigoBarra"}, {637, "EdtCodBarraSofisaCtaTriComCodigoBarra"},
            {756, "EdtCodBarraSicoobCtaTriComCodigoBarra"}};
        // Replaces the object name given a few lines up. The table covers the five banks that have
        // this page, so the generated name does not survive for them. Case matters in the lookup:
        // some names begin with "edt", others with "Edt".
        for (const auto &[banco, nomeBarra] : barras)
            if (banco == m.banco)
                a.CodBarContas->setObjectName(QLatin1String(nomeBarra));
        r.Row(QT_TR_NOOP("Linha Digitável"));
        // The number goes after the bank suffix, so Santander's edits are named edtBlocoSantander1
        // to edtBlocoSantander4. Block i is bound to LINHA_DIGITAVEL_BLOCO followed by i + 1.
        for (int i = 0; i < 4; ++i) {
            r.Add(a.Bloco[i], nome("edtBloco") + QString::number(i + 1),
                  campo(i == 0 ? "LINHA_DIGITAVEL_BLOCO1" : i == 1 ? "LINHA_DIGITAVEL_BLOCO2"
                                                      : i == 2 ? "LINHA_DIGITAVEL_BLOCO3" : "LINHA_DIGITAVEL_BLOCO4"),
                  110);
            // Four blocks of 12 give 48 characters for the whole line.
            a.Bloco[i]->setMaxLength(12);
        }
        // Clears the blocks separately from the barcode, which has its own button, so both buttons
        // are kept.
        r.Widget(a.LimpaBlocos = kit.TextButton(a.CTCB, nome("btnLimpaBlocos"), QT_TR_NOOP("Limpar"), 70), 70);
        r.Row(QT_TR_NOOP("Vencimento"))
            .Add(a.VencimentoContas, nome("edtVencimentoContas"), campo("DATA_VENCIMENTO_BOLETO"), 110);
        // The payment date edit is not kept; the due date edit in the row before is.
        TDBDateEdit *pagamento = nullptr;
        r.Row(QT_TR_NOOP("Pagamento"))
            .Add(pagamento, nome("edtPagamentoContas"), campo("DATA_PAGAMENTO_BOLETO"), 110);
        // Bound to the VALOR column that the panel at the top of the form also edits.
        r.Row(QT_TR_NOOP("Valor")).Add(a.ValorContas, nome("edtValorContas"), campo("VALOR"), 120);
        // Santander and Bradesco also have this page but not the FGTS rows, so PagamentoFGTSContas
        // is set for three banks.
        if (m.banco == 41 || m.banco == 637 || m.banco == 756) {
            r.Line(a.PagamentoFGTSContas, nome("ckPagamentoFGTSContas"), campo("PAGAMENTO_FGTS"))
                .Text(QT_TR_NOOP("Pagamento de FGTS"));
            // Must use the same two texts as the check box of the boleto page, since both write
            // PAGAMENTO_FGTS.
            a.PagamentoFGTSContas->SetValueChecked(QStringLiteral("1"));
            a.PagamentoFGTSContas->SetValueUnchecked(QStringLiteral("0"));
            TDBEdit *e = nullptr;
            r.Row(QT_TR_NOOP("Identificação do FGTS")).Add(e, nome("edtIdFGTSContas"), campo("ID_FGTS"), 160);
            r.Row(QT_TR_NOOP("Lacre Conectividade Social"))
                .Add(e, nome("edtLacreContas"), campo("NUMERO_LACRE_CONECT_SOCIAL"), 120)
                .Add(e, nome("edtDigitoLacreContas"), campo("DIGITO_LACRE_CONECT_SOCIAL"), 40);
        }
        c->addStretch(1);
    }

    // PIX.
    if (m.pix) {
        // Built for banks 237, 341 and 637. Banrisul's flag is false and its PIX controls are
        // added at the end of this method.
        a.PIX = kit.Page(a.Paginas, nome("TabPix"), QT_TR_NOOP("Pix"));
        auto *c = coluna(a.PIX);
        auto *p = kit.Make<QWidget>(a.PIX, nome("PanelPix"));
        c->addWidget(p);
        FormRows r(kit, p);
        r.Margins(0, 0, 0, 0);
        // The key's controls carry each bank's own names.
        const bool itau = m.banco == 341;
        // The last case is simply what is neither Itaú nor Bradesco, which today means Sofisa.
        // Another bank with the pix flag would get Sofisa's names unless a case is added here and
        // for the key below.
        const QString grupoChave = itau ? QStringLiteral("cxTipoChave")
                                   : m.banco == 237 ? QStringLiteral("cxDBRG_tipo_chave_pix")
                                                    : QStringLiteral("ckb_Sofisa_tipo_chave_pix");
        const QString chave = itau ? QStringLiteral("memoChave")
                              : m.banco == 237 ? QStringLiteral("DBM_chave_pix")
                                               : QStringLiteral("edt_Sofisa_chave_pix");
        // The row stores a code for the kind of key: an e-mail key is "02" and a random key "04".
        r.Line(a.TipoChave, grupoChave, campo("TIPO_CHAVE"))
            .Items({QT_TR_NOOP("Telefone"), QT_TR_NOOP("E-mail"), QT_TR_NOOP("CPF/CNPJ"), QT_TR_NOOP("Chave Aleatória")},
                   {"01", "02", "03", "04"}, 4);
        kit.Caption(a.TipoChave, QT_TR_NOOP("Tipo Chave"));
        r.Row(QT_TR_NOOP("Chave Pix")).Add(a.ChavePix, chave, campo("CHAVE_PIX"));
        // Bound to the same TIPO_CONTA column and with the same codes as the account type group on
        // the credit page.
        r.Line(a.TipoContaPix, nome("rgTipoContaPix"), campo("TIPO_CONTA"))
            .Items({QT_TR_NOOP("Conta Corrente"), QT_TR_NOOP("Conta Pagamento"), QT_TR_NOOP("Conta Poupança")},
                   {"01", "02", "03"}, 3);
        kit.Caption(a.TipoContaPix, QT_TR_NOOP("Tipo Conta"));
        r.Row(QT_TR_NOOP("Pix QRCode")).Add(a.QRCode, nome("memoQRCode"), campo("PIX_QRCODE"));
        // A fixed height keeps the QR code memo from growing with the page; the stretch at the end
        // takes the spare room.
        a.QRCode->setFixedHeight(60);
        // Creates the group without items. The Items call in either branch below applies to it,
        // being the control last added.
        r.Line(a.TipoServicoPix, nome("rgTipoServicoPix"), campo("FINALIDADE_DOC"));
        // Itaú repeats the codes of its credit page. The other list has seventeen entries whose
        // codes jump from "13" to "16", so "Pagamento de bolsa auxílio", the fourteenth, stores
        // "16". The position therefore cannot be used to work out the code.
        if (itau)
            r.Items({QT_TR_NOOP("Dividendos"), QT_TR_NOOP("Debêntures "), QT_TR_NOOP("Fornecedores"),
                     QT_TR_NOOP("Tributos"), QT_TR_NOOP("Salários"), QT_TR_NOOP("Fundos De Investimentos"),
                     QT_TR_NOOP("Sinistros De Seguros"), QT_TR_NOOP("Despesas Viajante Em Trânsito"),
                     QT_TR_NOOP("Representantes Autorizados"), QT_TR_NOOP("Benefícios"), QT_TR_NOOP("Diversos")},
                    {"10", "15", "20", "22", "30", "40", "50", "60", "80", "90", "98"}, 3);
        else
            r.Items({QT_TR_NOOP(" Crédito em Conta"), QT_TR_NOOP("Pagamento de Aluguel/Condomínio"),
                     QT_TR_NOOP("Pagamento de Duplicata/Títulos"), QT_TR_NOOP("Pagamento de Dividendos"),
                     QT_TR_NOOP("Pagamento de Mensalidade Escolar"), QT_TR_NOOP("Pagamento de Salários"),
                     QT_TR_NOOP("Pagamento a Fornecedores"), QT_TR_NOOP("Operações de Câmbios/Fundos/Bolsa de Valores"),
                     QT_TR_NOOP("Repasse de Arrecadação/Pagamento de Tributos"),
                     QT_TR_NOOP("Transferência Internacional em Real"), QT_TR_NOOP("DOC para Poupança"),
                     QT_TR_NOOP("DOC para Depósito Judicial"), QT_TR_NOOP("Outros"),
                     QT_TR_NOOP("Pagamento de bolsa auxílio"), QT_TR_NOOP("Remuneração à cooperado"),
                     QT_TR_NOOP("Pagamento de honorários"),
                     QT_TR_NOOP("Pagamento de prebenda (Remuneração a padres e sacerdotes)")},
                    {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "16", "17", "18",
                     "19"},
                    2);
        kit.Caption(a.TipoServicoPix, QT_TR_NOOP("Tipo do Serviço / Tipo do Pagamento"));
        c->addStretch(1);
    }
    // Goes on the tab below the pages, so it stays in view whichever page is selected.
    if (m.banco == 33) {
        PanelObservacaoSantander = kit.Make<QGroupBox>(a.Tab, "PanelObservacaoSantander");
        kit.Caption(PanelObservacaoSantander, QT_TR_NOOP("Observação Pagamento Eletrônico"));
        aba->addWidget(PanelObservacaoSantander);
        FormRows r(kit, PanelObservacaoSantander);
        // The memo needs no member because its binding does the work; the box around it is kept so
        // it can be shown or hidden.
        TDBMemo *obs = nullptr;
        r.Line(obs, "DBMemo_ObservacaoPagFor", campo("OBSERVACAO_PAGFOR"), 40);
    }
    // Like Santander's note, this panel hangs on the tab and not on one of its pages. It has a
    // fifth choice, "Dados Bancários", stored as "05", which the PIX page of the other banks does
    // not offer.
    if (m.banco == 41) {
        auto *p = kit.Make<QGroupBox>(a.Tab, "PanelPixBanrisul");
        kit.Caption(p, QT_TR_NOOP("Pix"));
        aba->addWidget(p);
        FormRows r(kit, p);
        r.Line(ckb_Banrisul_tipo_chave_pix, "ckb_Banrisul_tipo_chave_pix", campo("TIPO_CHAVE"))
            .Items({QT_TR_NOOP("Telefone"), QT_TR_NOOP("E-mail"), QT_TR_NOOP("CPF/CNPJ"), QT_TR_NOOP("Chave Aleatória"),
                    QT_TR_NOOP("Dados Bancários")},
                   {"01", "02", "03", "04", "05"}, 5);
        kit.Caption(ckb_Banrisul_tipo_chave_pix, QT_TR_NOOP("Tipo PIX"));
        r.Row(QT_TR_NOOP("Chave Pix")).Add(edt_Banrisul_chave_pix, "edt_Banrisul_chave_pix", campo("CHAVE_PIX"));
        // TipoContaPix is free to be used here because the PIX page, which also sets it, is not
        // built for bank 41.
        r.Line(a.TipoContaPix, "ckb_Banrisul_tipo_conta", campo("TIPO_CONTA"))
            .Items({QT_TR_NOOP("Conta Corrente"), QT_TR_NOOP("Conta Pagamento"), QT_TR_NOOP("Conta Poupança")},
                   {"01", "02", "03"}, 3);
        kit.Caption(a.TipoContaPix, QT_TR_NOOP("Tipo Conta"));
        PanelPixBanrisul = p;
        // The same two widgets are published under the names the PIX page uses, so code that works
        // on an AbaBancoModalidade finds Banrisul's key controls where it finds the other banks'.
        // The form members and these pointers must keep pointing to the same objects.
        a.TipoChave = ckb_Banrisul_tipo_chave_pix;
        a.ChavePix = edt_Banrisul_chave_pix;
    }
}

// Lays out TabBradesco by hand. There is no AbaBancoModalidade behind it: controls needed later go
// into form members, and the rest into local pointers. It expects the tab page and DS_Grid to
// exist.
void TCF_Titulo_Pagar_Detalhe_Modalidade::montaBradescoPagfor(FormKit &kit)
{
    auto campo = [this](const char *c) { return Bind{DS_Titulo_Modalidade, QLatin1String(c)}; };
    auto *aba = coluna(TabBradesco);
    auto *topo = kit.Make<QWidget>(TabBradesco, "PanelBradesco");
    aba->addWidget(topo);
    {
        FormRows r(kit, topo);
        r.Margins(0, 0, 0, 0);
        // Receivers for controls that nothing addresses afterwards. They are reused from row to
        // row, and the widgets live on under their parent.
        TDBEdit *e = nullptr;
        TDBRadioGroup *pessoa = nullptr;
        SpeedButton *pesquisa = nullptr;
        TDBText *nomeBanco = nullptr;
        r.Row(QT_TR_NOOP("Forma de Lançamento")).Add(DBComboBox1, "DBComboBox1", campo("DESCRICAO_MODALIDADE"));
        // These texts are fixed and not marked for translation, because the combo is bound to the
        // description column and the stored text must not change with the language of the screen.
        DBComboBox1->SetItems({QString::fromUtf8("Crédito Conta Corrente"), QString::fromUtf8("Cheque OP - Ordem Pagamento"),
                               QString::fromUtf8("DOC - Documento Ordem de Crédito"),
                               QString::fromUtf8("Crédito Conta Corrente Real Time"), QStringLiteral("TED CIP"),
                               QStringLiteral("TED STR"), QString::fromUtf8("Título de Terceiro (Boleto Bancário)"),
                               QString::fromUtf8("Rastreamento de Titulo (DDA)")});
        r.Row(QT_TR_NOOP("Razão Social")).Add(e, "edtRazaoSocialBradesco", campo("RAZAO_SOCIAL_FAVORECIDO"));
        r.Row(QT_TR_NOOP("Tipo Pessoa"))
            .Add(pessoa, "rgTipoPessoaBradesco", campo("TIPO_PESSOA_FAVORECIDO"), 220)
            .Items({QT_TR_NOOP("Física"), QT_TR_NOOP("Jurídica")}, {"F", "J"}, 2)
            .Span(3);
        r.Row(QT_TR_NOOP("CPF / CNPJ")).Add(e, "edtCNPJCPFBradesco", campo("CNPJ_CPF_FAVORECIDO"), 160);
        // Only the bank edit of this block is kept in a member; its search button and name label
        // are created under their object names alone.
        r.Row(QT_TR_NOOP("Banco"))
            .Add(edtBancoFornecedorBradesco, "edtBancoFornecedorBradesco", campo("CODIGO_BANCO_FORNECEDOR"), 60)
            .Lookup(pesquisa, "btnPesquisaBancoFornecedorBradesco")
            .Add(nomeBanco, "lblBancoFornecedorBradesco", campo("BANCO_CREDITO"));
        r.Row(QT_TR_NOOP("Agência"))
            .Add(e, "edtAgenciaBradesco", campo("CODIGO_AGENCIA_FORNECEDOR"), 80)
            .Add(e, "edtDigitoAgenciaBradesco", campo("DIGITO_AGENCIA_FORNECEDOR"), 30);
        r.Row(QT_TR_NOOP("Conta Corrente"))
            .Add(e, "edtContaBradesco", campo("CONTA_CORRENTE_FORNECEDOR"), 120)
            .Add(e, "edtDigitoContaBradesco", campo("DIGITO_CONTA_FORNECEDOR"), 30);
    }
    TDBEdit *hora = nullptr;
    // Placed between the payee data and the pages, so it does not belong to one page and can be
    // switched by itself. The edit is not kept, the panel is.
    PanelHoraConsultaSaldo = painel(kit, aba, TabBradesco, "PanelHoraConsultaSaldo", QT_TR_NOOP("Hora Consulta Saldo"),
                                    hora, "edtHoraConsultaSaldo", campo("HORA_CONSULTA_SALDO"), 80);
    // A second level of tabs inside the bank's tab. It gets the stretch, as Paginas does on the
    // other tabs.
    PageControlBradesco = kit.Make<QTabWidget>(TabBradesco, "PageControlBradesco");
    aba->addWidget(PageControlBradesco, 1);

    TabBradescoCC = kit.Page(PageControlBradesco, "TabBradescoCC", QT_TR_NOOP("Crédito em Conta Corrente"));
    {
        auto *c = coluna(TabBradescoCC);
        auto *g = kit.Make<QWidget>(TabBradescoCC, "PanelTipoDocumentoBradesco");
        c->addWidget(g);
        FormRows r(kit, g);
        r.Margins(0, 0, 0, 0);
        // Needed just long enough to give the group its caption.
        TDBRadioGroup *tipo = nullptr;
        r.Line(tipo, "rgTipoDocumentoBradesco", campo("TIPO_DOCUMENTO"))
            .Items({QT_TR_NOOP("Nota Fiscal / Fatura"), QT_TR_NOOP("Fatura"), QT_TR_NOOP("Nota Fiscal"),
                    QT_TR_NOOP("Duplicata"), QT_TR_NOOP("Outros")},
                   {"01", "02", "03", "04", "05"}, 5);
        kit.Caption(tipo, QT_TR_NOOP("Tipo de Documento"));
        PanelTipoDocumentoBradesco = g;
        // The instruction has a panel and a FormRows of its own, apart from the document type, so
        // hiding PanelTipoDocumentoBradesco leaves it in place.
        auto *i = kit.Make<QWidget>(TabBradescoCC, "PanelInstrucaoBradesco");
        c->addWidget(i);
        FormRows ri(kit, i);
        ri.Margins(0, 0, 0, 0);
        ri.Row(QT_TR_NOOP("Instrução")).Add(edtInstrucaoBradesco, "edtInstrucaoBradesco", campo("INSTRUCAO"));
        c->addStretch(1);
    }
    TabBradescoDOC = kit.Page(PageControlBradesco, "TabBradescoDOC", QT_TR_NOOP("DOC - Documento de Ordem de Crédito"));
    {
        auto *c = coluna(TabBradescoDOC);
        auto *p = kit.Make<QWidget>(TabBradescoDOC, "PanelDocBradesco");
        c->addWidget(p);
        FormRows r(kit, p);
        r.Margins(0, 0, 0, 0);
        // Stores "C" or "D" in CAMPO_LIVRE. The DDA page edits the same column as free text, so
        // the meaning of its content depends on the mode in use.
        r.Line(rgTipoDocTed, "rgTipoDocTed", campo("CAMPO_LIVRE"))
            .Items({QT_TR_NOOP("C (Outra Titularidade)"), QT_TR_NOOP("D (Mesma Titularidade)")}, {"C", "D"}, 2);
        kit.Caption(rgTipoDocTed, QT_TR_NOOP("Tipo DOC/TED"));
        // Codes have no leading zero here, while the other Bradesco tab stores "01" to "09" in the
        // same column; a value written on one tab has no button on the other. The fifteenth item,
        // "Outros", breaks the sequence and stores "99".
        r.Line(rgFinalidadeDoc, "rgFinalidadeDoc", campo("FINALIDADE_DOC"))
            .Items({QT_TR_NOOP("Crédito em Conta Corrente"), QT_TR_NOOP("Pagamento de Aluguel/Condomínios"),
                    QT_TR_NOOP("Pagamento de Duplicatas/Títulos"), QT_TR_NOOP("Pagamento de Dividendos"),
                    QT_TR_NOOP("Pagamento de Mensalidades Escolares"), QT_TR_NOOP("Pagamento de Salários"),
                    QT_TR_NOOP("Pagamento de Fornec/Honor."), QT_TR_NOOP("Operações de Câmbio/Fundos/Bolsa Valores"),
                    QT_TR_NOOP("Repasse Arrec./Pagto Tributos"), QT_TR_NOOP("Transferência Internac. em Reais"),
                    QT_TR_NOOP("DOC/TED para Poupança"), QT_TR_NOOP("DOC/TED para Depósito Judicial"),
                    QT_TR_NOOP("Pensão Alimentícia"), QT_TR_NOOP("Restituição de Imposto de Renda"),
                    QT_TR_NOOP("Outros")},
                   {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "99"}, 3);
        kit.Caption(rgFinalidadeDoc, QT_TR_NOOP("Finalidade"));
        // A shorter list over the same column. Its two codes, "1" and "12", are also in the full
        // list, so a choice made here is understood there.
        r.Line(rgFinalidadeDocMesmo, "rgFinalidadeDocMesmo", campo("FINALIDADE_DOC"))
            .Items({QT_TR_NOOP("Crédito em Conta Corrente"), QT_TR_NOOP("DOC para Depósito Judicial")}, {"1", "12"}, 2);
        kit.Caption(rgFinalidadeDocMesmo, QT_TR_NOOP("Finalidade"));
        // Same codes as on the other tabs; just the first caption differs.
        r.Line(rgTipoContaBradesco, "rgTipoContaBradesco", campo("TIPO_CONTA"))
            .Items({QT_TR_NOOP("Conta Corrente Individual"), QT_TR_NOOP("Conta Pagamento"), QT_TR_NOOP("Conta Poupança")},
                   {"01", "02", "03"}, 3);
        kit.Caption(rgTipoContaBradesco, QT_TR_NOOP("Tipo Conta"));
        c->addStretch(1);
    }
    TabBradescoTitulo = kit.Page(PageControlBradesco, "TabBradescoTitulo", QT_TR_NOOP("Título de Terceiro"));
    {
        auto *c = coluna(TabBradescoTitulo);
        auto *p = kit.Make<QWidget>(TabBradescoTitulo, "PanelTituloBradesco");
        c->addWidget(p);
        FormRows r(kit, p);
        r.Margins(0, 0, 0, 0);
        // As on the other boleto pages, this choice is not bound to a column.
        r.Row().Add(rg_Linha_Barra, "rg_Linha_Barra", 320).Items({QT_TR_NOOP("Código de Barra"),
                                                                  QT_TR_NOOP("Linha Digitável")}, {}, 2);
        kit.Caption(rg_Linha_Barra, QT_TR_NOOP(" Tipo Lay-Out "));
        // Passes the members by reference and address, so ComLed1 and lblCodBarBrd are set when it
        // returns. The caption says the reader is disabled.
        lampada(kit, r, p, ComLed1, "ComLed1", &lblCodBarBrd, "lblCodBarBrd",
                QT_TR_NOOP("Leitor CodBar desativado"));
        r.Row(lblCodigoBarraBradesco, QT_TR_NOOP("Código de Barra"), "lblCodigoBarraBradesco")
            .Add(ed_Codigo_Barra, "ed_Codigo_Barra")
            .Widget(btnLimpaCodigoBarraBradesco =
                        kit.TextButton(TabBradescoTitulo, "btnLimpaCodigoBarraBradesco", QT_TR_NOOP("Limpar"), 70), 70);
        // The same limit as the boleto code of the other tabs, enough for the typed line.
        ed_Codigo_Barra->setMaxLength(47);
        // A second editor for the bank code shown above the pages. Its name label is unbound and
        // has to be filled by code.
        r.Row(QT_TR_NOOP("Banco"))
            .Add(edtBancoBoletoBradesco, "edtBancoBoletoBradesco", campo("CODIGO_BANCO_FORNECEDOR"), 60)
            .Lookup(btnPesquisaBancoBoletoBradesco, "btnPesquisaBancoBoletoBradesco")
            .Add(lblBancoBoletoBradesco, "lblBancoBoletoBradesco")
            .Widget(btnCadastrarBancosBradesco = kit.TextButton(TabBradescoTitulo, "btnCadastrarBancosBradesco",
                                                                QT_TR_NOOP("Cadastrar Bancos"), 130), 130);
        r.Row(QT_TR_NOOP("Tipo Cód. Barra"))
            .Add(edtTipoCodBarBradesco, "edtTipoCodBarBradesco", campo("ID_TIPO_CODBAR"), 60)
            .Lookup(btnTipoCodBarBradesco, "btnTipoCodBarBradesco")
            .Add(lblTipoCodBarBradesco, "lblTipoCodBarBradesco");
        // Shared by the two date rows; neither edit is kept.
        TDBDateEdit *d = nullptr;
        r.Row(QT_TR_NOOP("Vencimento")).Add(d, "edtVencimentoBoletoBradesco", campo("DATA_VENCIMENTO_BOLETO"), 110);
        r.Row(QT_TR_NOOP("Pagamento")).Add(d, "edtPagamentoBoletoBradesco", campo("DATA_PAGAMENTO_BOLETO"), 110);
        // Another view of the shared boleto rows, with the same two columns as the grids made in
        // montaAba.
        GradeBoletoBradesco =
            kit.Grid(TabBradescoTitulo, "GradeBoletoBradesco", TV_GradeBoletoBradesco, "TV_GradeBoletoBradesco", DS_Grid);
        kit.Column(TV_GradeBoletoBradesco, "TV_GradeBoletoBradescoDESCRICAO", "DESCRICAO_CAMPO", QT_TR_NOOP("Campo"), 220)
            ->SetEditing(false);
        kit.Column(TV_GradeBoletoBradesco, "TV_GradeBoletoBradescoVALOR", "VALOR_CAMPO", QT_TR_NOOP("Valor"), 300);
        // Keeps the rows in the order they were added, as in the other boleto grids.
        TV_GradeBoletoBradesco->SetColumnSorting(false);
        c->addWidget(GradeBoletoBradesco, 1);
    }
    // This mode needs no data beyond the payee's, so its page holds a notice and no bound control.
    TabBradescoChequeOP = kit.Page(PageControlBradesco, "TabBradescoChequeOP", QT_TR_NOOP("Cheque OP"));
    {
        auto *c = coluna(TabBradescoChequeOP);
        auto *l = kit.Make<QLabel>(TabBradescoChequeOP, "lblChequeOP");
        kit.Caption(l, QT_TR_NOOP("Cheque OP - Ordem de Pagamento ao favorecido."));
        c->addWidget(l);
        c->addStretch(1);
    }
    TabBradescoDDA = kit.Page(PageControlBradesco, "TabBradescoDDA", QT_TR_NOOP("Rastreamento de Títulos (DDA)"));
    {
        auto *c = coluna(TabBradescoDDA);
        TDBEdit *e = nullptr;
        // The returned panel is not kept: the tracking code is not switched separately, unlike
        // PanelDDA below it.
        painel(kit, c, TabBradescoDDA, "PanelRastreamento", QT_TR_NOOP("Código Rastreamento"), e, "edtCodigoRastreamento",
               campo("CODIGO_RASTREAMENTO"), 200);
        PanelDDA = kit.Make<QGroupBox>(TabBradescoDDA, "PanelDDA");
        c->addWidget(PanelDDA);
        FormRows r(kit, PanelDDA);
        r.Row(QT_TR_NOOP("Moeda")).Add(e, "edtMoedaDDA", campo("MOEDA"), 40);
        // The column that the DOC page fills with "C" or "D".
        r.Row(QT_TR_NOOP("Campo Livre")).Add(e, "edtCampoLivreDDA", campo("CAMPO_LIVRE"), 260);
        r.Row(QT_TR_NOOP("Dígito Código Barra")).Add(e, "edtDigitoCodBarDDA", campo("DIGITO_CODIGO_BARRA"), 40);
        r.Row(QT_TR_NOOP("Reconhecimento Dívida")).Add(e, "edtReconhecimentoDivida", campo("RECONHECIMENTO_DIVIDA"), 40);
        r.Row(QT_TR_NOOP("Código Motivo Alegação"))
            .Add(e, "edtCodigoMotivoAlegacao", campo("CODIGO_MOTIVO_ALEGACAO"), 60);
        c->addStretch(1);
    }
}

// Lays out TabHSBC by hand, in the same manner as montaBradescoPagfor: form members for what is
// needed later, local pointers for the rest.
void TCF_Titulo_Pagar_Detalhe_Modalidade::montaHSBC(FormKit &kit)
{
    auto campo = [this](const char *c) { return Bind{DS_Titulo_Modalidade, QLatin1String(c)}; };
    auto *aba = coluna(TabHSBC);
    auto *topo = kit.Make<QWidget>(TabHSBC, "PanelHSBC");
    aba->addWidget(topo);
    {
        FormRows r(kit, topo);
        r.Margins(0, 0, 0, 0);
        TDBEdit *e = nullptr;
        TDBRadioGroup *pessoa = nullptr;
        r.Row(QT_TR_NOOP("Forma de Lançamento")).Add(DBComboBox2, "DBComboBox2", campo("DESCRICAO_MODALIDADE"));
        // Untranslated for the same reason as Bradesco's list: the text itself is what goes into
        // the description column.
        DBComboBox2->SetItems({QString::fromUtf8("Crédito Conta Corrente"), QString::fromUtf8("Crédito Administrativo"),
                               QString::fromUtf8("DOC - Documento de Crédito"),
                               QString::fromUtf8("Crédito em Conta Poupança"),
                               QString::fromUtf8("Emissão de Cheque Salário"),
                               QString::fromUtf8("Arrecadação de Tributos Federais"),
                               QString::fromUtf8("Liquidação de Títulos em Carteira de Cobrança no HSBC"),
                               QString::fromUtf8("Liquidação de Títulos em Carteira em outros Bancos")});
        r.Row(QT_TR_NOOP("Razão Social")).Add(e, "edtRazaoSocialHSBC", campo("RAZAO_SOCIAL_FAVORECIDO"));
        r.Row(QT_TR_NOOP("Tipo Pessoa"))
            .Add(pessoa, "rgTipoPessoaHSBC", campo("TIPO_PESSOA_FAVORECIDO"), 220)
            .Items({QT_TR_NOOP("Física"), QT_TR_NOOP("Jurídica")}, {"F", "J"}, 2)
            .Span(3);
        r.Row(QT_TR_NOOP("CPF / CNPJ")).Add(e, "edtCNPJCPFHSBC", campo("CNPJ_CPF_FAVORECIDO"), 160);
    }
    // The payee's name and document stay above these pages, while the account data are inside the
    // first one; on the other tabs the account data sit above the pages too.
    PageControlHSBC = kit.Make<QTabWidget>(TabHSBC, "PageControlHSBC");
    aba->addWidget(PageControlHSBC, 1);
    TabHSBC1 = kit.Page(PageControlHSBC, "TabHSBC1", QT_TR_NOOP("Crédito em Conta Corrente"));
    {
        auto *c = coluna(TabHSBC1);
        auto *p = kit.Make<QWidget>(TabHSBC1, "PanelContaHSBC");
        c->addWidget(p);
        FormRows r(kit, p);
        r.Margins(0, 0, 0, 0);
        SpeedButton *pesquisa = nullptr;
        TDBText *nomeBanco = nullptr;
        // The edit is a member and the button is not. The second page has its own pair for the
        // same column, and there both are members.
        r.Row(QT_TR_NOOP("Banco"))
            .Add(edtBancoFornecedorHSBC, "edtBancoFornecedorHSBC", campo("CODIGO_BANCO_FORNECEDOR"), 60)
            .Lookup(pesquisa, "btnPesquisaBancoFornecedorHSBC")
            .Add(nomeBanco, "lblBancoFornecedorHSBC", campo("BANCO_CREDITO"));
        r.Row(QT_TR_NOOP("Agência"))
            .Add(edtAgenciaHSBC, "edtAgenciaHSBC", campo("CODIGO_AGENCIA_FORNECEDOR"), 80)
            .Add(edtDigitoAgenciaHSBC, "edtDigitoAgenciaHSBC", campo("DIGITO_AGENCIA_FORNECEDOR"), 30);
        r.Row(QT_TR_NOOP("Conta Corrente"))
            .Add(edtContaHSBC, "edtContaHSBC", campo("CONTA_CORRENTE_FORNECEDOR"), 120)
            .Add(edtDigitoContaHSBC, "edtDigitoContaHSBC", campo("DIGITO_CONTA_FORNECEDOR"), 30);
        // Nineteen captions and codes matched by position and not in numeric order: the salary
        // group "30" to "39" comes last, so "Pagamento Salário", the fifteenth caption, stores
        // "30". An insertion in one list needs the same insertion in the other.
        r.Line(rgFinalidadeHSBC, "rgFinalidadeHSBC", campo("FINALIDADE_DOC"))
            .Items({QT_TR_NOOP("Pagamento de Dividendos"), QT_TR_NOOP("Pagamento de Fornecedores"),
                    QT_TR_NOOP("Paramento de Tributos de Impostos"), QT_TR_NOOP("Pagamento de Empréstimos"),
                    QT_TR_NOOP("Pagamento de Comissões"), QT_TR_NOOP("Pagamento de Lojistas "),
                    QT_TR_NOOP("Pagamento Despesas Viajante em Trânsito"),
                    QT_TR_NOOP("Pag. Adiantamento/Acerto despesa de Viagens"), QT_TR_NOOP("Reembolso de Despesas"),
                    QT_TR_NOOP("Reembolso Autorizado"),
                    QT_TR_NOOP("Pagamento de Benefícios (Complementação Aposentaria/Pensão)"),
                    QT_TR_NOOP("Pagamento Assistência Médica/Odontológica"), QT_TR_NOOP("Pagamento PIS/PASEP"),
                    QT_TR_NOOP("Pagamento da Guia da Previdência Social"), QT_TR_NOOP("Pagamento Salário"),
                    QT_TR_NOOP("Pagamento Adiantamento Salário"), QT_TR_NOOP("Pagamento Décimo Terceiro"),
                    QT_TR_NOOP("Pagamento de Férias"), QT_TR_NOOP("Pagamento Aposentadoria/Outras")},
                   {"10", "20", "22", "34", "36", "40", "60", "61", "62", "70", "90", "91", "92", "95", "30", "31", "32",
                    "33", "39"},
                   3);
        kit.Caption(rgFinalidadeHSBC, QT_TR_NOOP("Finalidade"));
        // Kept apart from the rows above so that the INSS code can be shown or hidden on its own.
        PanelINSSHSBC = kit.Make<QWidget>(TabHSBC1, "PanelINSSHSBC");
        c->addWidget(PanelINSSHSBC);
        FormRows i(kit, PanelINSSHSBC);
        i.Margins(0, 0, 0, 0);
        TDBEdit *codigo = nullptr;
        SpeedButton *inss = nullptr;
        TDBText *descricao = nullptr;
        // The same two columns as PanelCodigoPagamento on the tax pages of the other banks.
        i.Row(QT_TR_NOOP("Código Pagamento INSS"))
            .Add(codigo, "edtCodigoPagamentoINSSHSBC", campo("CODIGO_PARAMETRO_PAG_INSS"), 80)
            .Lookup(inss, "btnCodigoPagamentoINSSHSBC")
            .Add(descricao, "lblCodigoPagamentoINSSHSBC", campo("DESCRICAO_PARAMETRO_PAG_INSS"));
        c->addStretch(1);
    }
    TabHSBC2 = kit.Page(PageControlHSBC, "TabHSBC2", QT_TR_NOOP("Liquidação de Títulos em Carteira de Cobrança no HSBC"));
    {
        auto *c = coluna(TabHSBC2);
        auto *p = kit.Make<QWidget>(TabHSBC2, "PanelBoletoHSBC");
        c->addWidget(p);
        FormRows r(kit, p);
        r.Margins(0, 0, 0, 0);
        // Bound to the same bank code as the first page. The name label beside it has no column,
        // whereas the first page's shows BANCO_CREDITO.
        r.Row(QT_TR_NOOP("Banco"))
            .Add(edtBancoFornecedorHSBC2, "edtBancoFornecedorHSBC2", campo("CODIGO_BANCO_FORNECEDOR"), 60)
            .Lookup(btnPesquisaBancoFornecedorHSBC2, "btnPesquisaBancoFornecedorHSBC2")
            .Add(lblBancoFornecedorHSBC2, "lblBancoFornecedorHSBC2");
        // Starts a row without a caption, so the lamp and its label can follow the choice on the
        // same line.
        r.Row().Add(rgTipoLayoutHSBC, "rgTipoLayoutHSBC", 320).Items({QT_TR_NOOP("Código de Barra"),
                                                                      QT_TR_NOOP("Linha Digitável")}, {}, 2);
        kit.Caption(rgTipoLayoutHSBC, QT_TR_NOOP(" Tipo Lay-Out "));
        lampada(kit, r, p, ComLed2, "ComLed2", &lblCodBarHSBC, "lblCodBarHSBC", QT_TR_NOOP("Leitor CodBar"));
        // The code is typed into an unbound edit. Its label and clear button are kept as members
        // along with it.
        r.Row(lblCodigoBarraHSBC, QT_TR_NOOP("Código de Barra"), "lblCodigoBarraHSBC")
            .Add(edtCodBarHSBC, "edtCodBarHSBC")
            .Widget(btnLimpaCodBarHSBC = kit.TextButton(TabHSBC2, "btnLimpaCodBarHSBC", QT_TR_NOOP("Limpar"), 70), 70);
        // Long enough for the typed line of 47 digits; a barcode is shorter.
        edtCodBarHSBC->setMaxLength(47);
        r.Row(QT_TR_NOOP("Tipo Cód. Barra"))
            .Add(edtTipoCodBarHSBC, "edtTipoCodBarHSBC", campo("ID_TIPO_CODBAR"), 60)
            .Lookup(btnTipoCodBarHSBC, "btnTipoCodBarHSBC")
            .Add(lblTipoCodBarHSBC, "lblTipoCodBarHSBC");
        // One pointer for both dates; the edits work through their bindings alone.
        TDBDateEdit *d = nullptr;
        r.Row(QT_TR_NOOP("Vencimento")).Add(d, "edtVencimentoBoletoHSBC", campo("DATA_VENCIMENTO_BOLETO"), 110);
        r.Row(QT_TR_NOOP("Pagamento")).Add(d, "edtPagamentoBoletoHSBC", campo("DATA_PAGAMENTO_BOLETO"), 110);
        // The last view on the shared boleto rows. Its description column is closed to editing and
        // the value column is open, as in the others.
        GradeBoletoHSBC = kit.Grid(TabHSBC2, "GradeBoletoHSBC", TV_GradeBoletoHSBC, "TV_GradeBoletoHSBC", DS_Grid);
        kit.Column(TV_GradeBoletoHSBC, "TV_GradeBoletoHSBCDESCRICAO", "DESCRICAO_CAMPO", QT_TR_NOOP("Campo"), 220)
            ->SetEditing(false);
        kit.Column(TV_GradeBoletoHSBC, "TV_GradeBoletoHSBCVALOR", "VALOR_CAMPO", QT_TR_NOOP("Valor"), 300);
        // Without sorting the fields keep the order in which they were added.
        TV_GradeBoletoHSBC->SetColumnSorting(false);
        c->addWidget(GradeBoletoHSBC, 1);
    }
}
