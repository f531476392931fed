/*
 * Prints, previews and e-mails the settlement statement of a purchase order in layout A or B.
 * Every route first stores the form's options, then opens the queries in PreparaRelatorio, and
 * after that builds the report, because the builders already read field values while placing their
 * items. The layout letter comes from the company's parameters, and the Funrural rate from the
 * calling editor or, without one, from the database. The e-mail route exports the same report to a
 * temporary folder, adds the romaneios on request and hands the lot to the notification form. The
 * reports read the form's own queries, so the form has to outlive them.
 */
#include "purchase/acerto/U_OrdemCompraDetalheRelAdiantamento.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_Notify.h"
#include "framework/report/RDprint.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/acerto/RelatorioAcertoSql.h"
#include "purchase/abate/RelatorioPesagensTexto.h"
#include "purchase/abate/RomaneioAbateTexto.h"
#include "purchase/abate/RomaneioPesagemTexto.h"
#include "purchase/abate/ImpressaoRomaneio.h"
#include "purchase/abate/RomaneioAbate.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace orvik;
using namespace orvik::report;

namespace {

// The parameter tables are outer joined, so an order whose company has no parameter rows still
// returns a row, with layout A and zero flags. An empty result therefore means that the order
// itself does not exist, which is how PreparaRelatorio reads it. The three descriptions have no
// default here and can come back null.
const char *const kParametros = R"SQL(SELECT /*PRG# 3401*/ NVL(pa.layout_acerto, 'A') AS layout_acerto,
       NVL(pa.imprime_inss, 0) AS imprime_inss, NVL(pa.digita_funrural_ordem_compra, 0) AS digita_funrural_ordem_compra,
       pa.descricao_funrural, pa.descricao_campo_fundepec, pa.descricao_campo_fundeinfra,
       NVL(pa.impr_frete_comiss_despesa_gta, 0) AS impr_frete_comiss_despesa_gta,
       NVL(po.programa_bonus, 0) AS programa_bonus, NVL(po.conta_bancaria_favorecido, 0) AS conta_bancaria_favorecido,
       NVL(po.acerto_por_idade_animal, 0) AS acerto_por_idade_animal, o.codigo_empresa, o.id_entidade_proprietario
FROM orvik_pec.ordem_compra_gado o
LEFT JOIN orvik_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
LEFT JOIN orvik_pec.parametro_ordem_compra_gado po ON po.codigo_empresa = o.codigo_empresa
WHERE o.id_ordem_compra_gado = :ordem)SQL";

// The settlement's accounts of the order (todas 0) or every active account of the rancher (todas 1).
const char *const kContasBancarias = R"SQL(SELECT /*PRG# 3401*/ c.codigo_banco, c.agencia, c.digito_agencia, c.conta,
       c.digito_conta, c.tipo, c.nome AS favorecido, c.cnpj_cpf_favorecido
FROM orvik_fin.conta_corrente_entidade c
WHERE (:todas = 0 AND c.id_conta_corrente_entidade IN (
         SELECT x.id_conta_corrente_entidade FROM orvik_pec.acerto_conta_bancaria x WHERE x.id_ordem_compra_gado = :ordem))
   OR (:todas = 1 AND c.id_entidade = :pecuarista AND NVL(c.ativa, 1) = 1)
ORDER BY c.id_conta_corrente_entidade)SQL";

// Puts the shared expressions in front of a statement body. The body must continue an open WITH
// list, so it starts either with SELECT or with a comma and a further expression; an empty body
// gives the bare list for more text to be appended.
QString sql(const char *corpo) { return QString::fromUtf8(purchase::acerto::kBase) + QString::fromUtf8(corpo); }

// The part after the semicolon formats negative amounts, so -12.5 prints in parentheses instead of
// with a minus sign.
constexpr const char *kValor = "#,0.00;(#,0.00)";

// Prints a caption and a value of Q_TotaisA on one line of a band.
DataItem &valor(Band &b, Query &totais, double left, double top, const QString &rotulo, const char *campo,
                const QString &formato = QString::fromLatin1(kValor))
{
    // The caption takes 40 units and the value the next 35, so a pair placed at 100 ends at 175.
    // The callers rely on these widths when they set pairs side by side and draw the rule above
    // the grand total.
    b.Label(left, top, 40, rotulo).Bold();
    // The value is bound to the totals query explicitly, because the report's own data set holds
    // the statement's lines and not these fields.
    return b.Text(left + 40, top, 35, QString::fromLatin1(campo)).From(totais).Format(formato).AlignRight();
}

} // namespace

// Creates the queries, the option controls and their handlers; no query is opened here, as the
// order number is not known yet. The editor may be null: AliquotaFunrural and ExibeIdade test for
// it and then take their answers from the database or the parameters.
TF_OrdemCompraDetalheRelAdiantamento::TF_OrdemCompraDetalheRelAdiantamento(QWidget *owner, TF_OrdemCompraDetalhe *editor)
    : TF_Print_Form5(owner), m_editor(editor)
{
    setObjectName("F_OrdemCompraDetalheRelAdiantamento");
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Relatório de Acerto"));
    Q_Parametros = kit.NewQuery("Q_Parametros", kParametros);
    Q_LayoutA = kit.NewQuery("Q_LayoutA", sql(purchase::acerto::kLayoutA));
    Q_TotaisA = kit.NewQuery("Q_TotaisA", sql(purchase::acerto::kTotaisA));
    // Layout B and its per-lot summaries read the lots with their group.
    const QString loteB = sql("") + QString::fromUtf8(purchase::acerto::kLotesB);
    // The order of the pieces matters: kLayoutB and the two summaries refer to lb, which kLotesB
    // defines, and kLotesB in turn reads l from the shared expressions.
    Q_LayoutB = kit.NewQuery("Q_LayoutB", loteB + QString::fromUtf8(purchase::acerto::kLayoutB));
    Q_QualidadeB = kit.NewQuery("Q_QualidadeB", loteB + QString::fromUtf8(purchase::acerto::kResumoQualidadeB));
    Q_IdadeB = kit.NewQuery("Q_IdadeB", loteB + purchase::acerto::ResumoIdadeB());
    Q_ContasBancarias = kit.NewQuery("Q_ContasBancarias", kContasBancarias);
    Q_Fetos = kit.NewQuery("Q_Fetos", purchase::acerto::kFetos);
    MainTable = Q_LayoutA;
    RDprint1 = new RDprint(this);
    RDprint1->setObjectName("RDprint1");
    // The same printer object writes all the text romaneios of GeraRomaneiosEmail, so this setting
    // applies to each of those files.
    RDprint1->TransliterateAccents = true;

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Opcoes");
    auto *v = new QVBoxLayout(corpo);
    v->setContentsMargins(10, 8, 10, 10);
    auto *linha = new QHBoxLayout;
    CB_ValorAdiantamento = kit.Make<TCheckBox>(corpo, "CB_ValorAdiantamento");
    kit.Caption(CB_ValorAdiantamento, QT_TR_NOOP("Valor do Adiantamento"));
    E_ValorAdiantamento = kit.Make<TNumEdit>(corpo, "E_ValorAdiantamento");
    E_ValorAdiantamento->SetDecimals(2);
    kit.Hint(E_ValorAdiantamento, QT_TR_NOOP("Informe o Valor do Adiantamento"));
    linha->addWidget(CB_ValorAdiantamento);
    linha->addWidget(E_ValorAdiantamento, 1);
    v->addLayout(linha);
    CB_EnviarRomaneio = kit.Make<TCheckBox>(corpo, "CB_EnviarRomaneio");
    kit.Caption(CB_EnviarRomaneio, QT_TR_NOOP("Enviar o Romaneio do Abate por e-mail"));
    CB_ImprimirGraxaria = kit.Make<TCheckBox>(corpo, "CB_ImprimirGraxaria");
    kit.Caption(CB_ImprimirGraxaria, QT_TR_NOOP("Imprimir Graxaria"));
    CB_ContasBancarias = kit.Make<TCheckBox>(corpo, "CB_ContasBancarias");
    kit.Caption(CB_ContasBancarias, QT_TR_NOOP("Imprimir Contas Bancárias do Pecuarista no Cabeçalho"));
    for (QWidget *w : {static_cast<QWidget *>(CB_EnviarRomaneio), static_cast<QWidget *>(CB_ImprimirGraxaria),
                       static_cast<QWidget *>(CB_ContasBancarias)})
        v->addWidget(w);
    v->addStretch(1);
    // The cast is unchecked: it relies on the base form having a QVBoxLayout as its top layout. A
    // different layout type there would make this call undefined.
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    resize(430, 200);

    B_Envia->show();
    B_Envia->OnClick = [this](QObject *s) { B_EnviaClick(s); };
    // The toggled signal comes only when the state changes, which is why FormShow also calls the
    // handler directly.
    connect(CB_ValorAdiantamento, &QCheckBox::toggled, this, [this] { CB_ValorAdiantamentoClick(); });
    // textChanged also fires when the program sets the text, so the zero written on unticking and
    // the sum proposed by FormShow reach vVALOR_ADIANTAMENTO as well as what the user types.
    connect(E_ValorAdiantamento, &QLineEdit::textChanged, this,
            [this] { vVALOR_ADIANTAMENTO = E_ValorAdiantamento->Value(); });
}

TF_OrdemCompraDetalheRelAdiantamento::~TF_OrdemCompraDetalheRelAdiantamento() = default;

// Opens the form as a plain send dialog for callers that have no order editor. With no editor
// passed, the Funrural rate comes from the database function and the age column from the company's
// parameter.
void TF_OrdemCompraDetalheRelAdiantamento::EnviaAcertoPorEmail(QWidget *owner, double ordem, double empresa)
{
    auto *f = CreateForm<TF_OrdemCompraDetalheRelAdiantamento>(owner);
    // Frees the form on every way out of this method, including an exception thrown while the
    // dialog is open.
    struct Libera {
        TF_OrdemCompraDetalheRelAdiantamento *f;
        ~Libera() { f->Free(); }
    } libera{f};
    // The order has to be set before the dialog is shown, because FormShow looks up the order's
    // advances with it. A lot filter of 0 takes all lots of the order and leaves the clausula_in
    // list unread.
    f->vORDEM_COMPRA = ordem;
    f->VCOD_EMPRESA = empresa;
    f->vFILTRA_LOTE_ABATE = 0;
    f->vIMPRIME_RECIBO_UNICO = 0;
    f->vINFORMA_ADTO = 0;
    for (QWidget *w : {static_cast<QWidget *>(f->B_Visualiza), static_cast<QWidget *>(f->B_Imprime),
                       static_cast<QWidget *>(f->CB_ValorAdiantamento), static_cast<QWidget *>(f->E_ValorAdiantamento)})
        w->hide();
    f->ShowModal();
}

// Resets the options on each showing and proposes the advance already recorded for the order, so
// choices from an earlier showing do not carry over.
void TF_OrdemCompraDetalheRelAdiantamento::FormShow(QObject *Sender)
{
    TF_Print_Form5::FormShow(Sender);
    CB_ValorAdiantamento->SetChecked(true);
    // Called directly because ticking a box that is already ticked sends no signal; the read-only
    // state, the colour and vINFORMA_ADTO are brought into line here in either case.
    CB_ValorAdiantamentoClick();
    CB_ImprimirGraxaria->SetChecked(false);
    const QVariant adiantamentos =
        SelectValue("SELECT /*PRG# 3401*/ SUM(valor_adiantamento) FROM orvik_pec.acerto "
                    "WHERE id_ordem_compra_gado = :ordem AND NVL(cancelado, 0) = 0",
                    {{"ordem", vORDEM_COMPRA}});
    // SUM over no rows is null, so an order without live settlements leaves the field as it
    // stands. Settlements of 1000 and 500 that are not cancelled propose 1500.
    if (!adiantamentos.isNull())
        E_ValorAdiantamento->SetValue(adiantamentos.toDouble());
    vVALOR_ADIANTAMENTO = E_ValorAdiantamento->Value();
    nomeArquivoRomaneio.clear();
    nomeArquivoRomaneioLotes.clear();
}

// Switches between a typed advance and the settled one. Unticking clears the field, yet the
// statement does not print zero for that reason: with vINFORMA_ADTO at 0 the SQL ignores the typed
// value and sums the advances of the settlements. A ticked box with 0 in the field does print 0.
void TF_OrdemCompraDetalheRelAdiantamento::CB_ValorAdiantamentoClick()
{
    const bool informa = CB_ValorAdiantamento->Checked();
    if (!informa)
        E_ValorAdiantamento->SetValue(0);
    E_ValorAdiantamento->setReadOnly(!informa);
    QPalette cores = E_ValorAdiantamento->palette();
    // A read-only field takes the button colour as its background, so it can be told from one that
    // accepts typing.
    cores.setColor(QPalette::Base, palette().color(informa ? QPalette::Base : QPalette::Button));
    E_ValorAdiantamento->setPalette(cores);
    vINFORMA_ADTO = informa ? 1 : 0;
}

// The editor's current choice wins over the company's parameter. Without an editor the answer
// depends on Q_Parametros being open; while it is closed the result is false.
bool TF_OrdemCompraDetalheRelAdiantamento::ExibeIdade() const
{
    if (m_editor)
        return m_editor->AgruparPorIdade();
    return Q_Parametros->Active() && Q_Parametros->FieldByName("ACERTO_POR_IDADE_ANIMAL").AsInteger() == 1;
}

// Gives the rate as a percentage, which the SQL divides by 100: a rate of 1.5 on a line of 30000
// gives 450.00. Q_Parametros must be open before the call, since Layout() returns an empty string
// otherwise and the layout B branch would be passed over.
double TF_OrdemCompraDetalheRelAdiantamento::AliquotaFunrural() const
{
    if (m_editor) {
        if (Layout() == QLatin1String("B")) {
            // Layout B takes the rate the editor shows; a text that is no number is 0.
            bool ok = false;
            const double taxa = m_editor->lblFunrural->text().trimmed().replace(',', '.').toDouble(&ok);
            return ok ? taxa : 0;
        }
        return m_editor->v_aliquota_funrural;
    }
    return SelectValue("SELECT /*PRG# 3401*/ pkg_parametros.aliquta_funrural_pecuarista(:ordem)",
                       {{"ordem", vORDEM_COMPRA}})
        .toDouble();
}

// Reduces the parameter to one capital letter, so " b2" counts as B. The empty string returned
// before Q_Parametros is open matches neither layout.
QString TF_OrdemCompraDetalheRelAdiantamento::Layout() const
{
    return Q_Parametros->Active() ? Q_Parametros->FieldByName("LAYOUT_ACERTO").AsString().trimmed().left(1).toUpper()
                                  : QString();
}

// Opens the data for one run and must come before Relatorio(), whose builders read the parameters
// and the totals row at once. Options are bound from the member variables, so GuardaOpcoes has to
// run first. Each query is closed before binding, so a second preview reads fresh data.
void TF_OrdemCompraDetalheRelAdiantamento::PreparaRelatorio()
{
    Q_Parametros->Close();
    Q_Parametros->ParamByName("ordem").SetAsFloat(vORDEM_COMPRA);
    Q_Parametros->Open();
    // The statement keeps the order's row even without parameter rows, so an empty result can only
    // mean an unknown order.
    if (Q_Parametros->IsEmpty())
        throw Error(tr("A Ordem de Compra %1 não existe.").arg(vORDEM_COMPRA));
    // Worked out after Q_Parametros is open, because with an editor the source of the rate depends
    // on the layout letter, and once for the run, so that lines, totals and summaries all use the
    // same rate.
    const double aliquota = AliquotaFunrural();
    auto abre = [&](Query &q, bool reciboUnico) {
        q.Close();
        q.ParamByName("ordem").SetAsFloat(vORDEM_COMPRA);
        q.ParamByName("filtra").SetAsFloat(vFILTRA_LOTE_ABATE);
        q.ParamByName("graxaria").SetAsFloat(vIMPRIME_GRAXARIA);
        q.ParamByName("aliquota").SetAsFloat(aliquota);
        // The statement of layout A has no advance parameters; the totals and layout B do. In the
        // same way recibo_unico occurs only in statements that contain kLotesB, hence the separate
        // flag.
        if (&q != Q_LayoutA) {
            q.ParamByName("informa_adto").SetAsFloat(vINFORMA_ADTO);
            q.ParamByName("adiantamento").SetAsFloat(vVALOR_ADIANTAMENTO);
        }
        if (reciboUnico)
            q.ParamByName("recibo_unico").SetAsFloat(vIMPRIME_RECIBO_UNICO);
        q.Open();
    };
    if (Layout() == QLatin1String("B")) {
        abre(*Q_LayoutB, true);
        // The summaries open per lot group, as its footer prints.
        for (Query *q : {Q_QualidadeB, Q_IdadeB}) {
            q->Close();
            q->ParamByName("ordem").SetAsFloat(vORDEM_COMPRA);
            q->ParamByName("filtra").SetAsFloat(vFILTRA_LOTE_ABATE);
            q->ParamByName("graxaria").SetAsFloat(vIMPRIME_GRAXARIA);
            q->ParamByName("aliquota").SetAsFloat(aliquota);
            q->ParamByName("recibo_unico").SetAsFloat(vIMPRIME_RECIBO_UNICO);
        }
    } else {
        abre(*Q_LayoutA, false);
    }
    // The header and the e-mail read the totals row in either layout.
    abre(*Q_TotaisA, false);
}

// Copies the controls into the members that PreparaRelatorio binds. vINFORMA_ADTO is missing here
// because the check box handler keeps it up to date.
void TF_OrdemCompraDetalheRelAdiantamento::GuardaOpcoes()
{
    vVALOR_ADIANTAMENTO = E_ValorAdiantamento->Value();
    vIMPRIME_GRAXARIA = CB_ImprimirGraxaria->Checked() ? 1 : 0;
}

// Expects PreparaRelatorio to have run, and picks the builder by layout letter. A letter other
// than A or B gets as far as this point, since PreparaRelatorio opens the layout A query for it,
// and then ends in the error.
std::unique_ptr<Report> TF_OrdemCompraDetalheRelAdiantamento::Relatorio()
{
    const QString layout = Layout();
    if (layout == QLatin1String("A"))
        return RelatorioA();
    if (layout == QLatin1String("B"))
        return RelatorioB();
    throw Error(tr("O layout de acerto %1 não possui relatório.").arg(layout));
}

// Serves both buttons: B_ImprimeClick passes its sender on, and the comparison below decides
// between printer and preview. Options, queries and report are rebuilt on each click, so a change
// made between two previews takes effect. The report is destroyed on return, so nothing may hold
// on to it afterwards.
void TF_OrdemCompraDetalheRelAdiantamento::B_VisualizaClick(QObject *Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    GuardaOpcoes();
    PreparaRelatorio();
    std::unique_ptr<Report> r = Relatorio();
    if (Sender == B_Imprime) {
        r->Print(true);
        return;
    }
    Preview(Sender, *r);
}

void TF_OrdemCompraDetalheRelAdiantamento::B_ImprimeClick(QObject *Sender) { B_VisualizaClick(Sender); }

void TF_OrdemCompraDetalheRelAdiantamento::B_EnviaClick(QObject *) { EnviarEmail(); }

// Adds the title band common to both layouts and returns it, so the caller can place its own
// fields below the logo. The height differs: layout A passes 48 to fit its header fields and
// accounts, while layout B passes 18 because its fields sit in the group header.
Band &TF_OrdemCompraDetalheRelAdiantamento::Titulo(Report &rep, double altura)
{
    Band &ti = rep.Title(altura);
    ImageItem &logo = ti.Image(0, 0, 35, 16).Fitting(ImageFit::KeepAspect);
    // The logo is fetched when printing starts, not while the report is built. If loading it
    // throws, an empty image takes its place, so a missing logo does not stop the statement.
    rep.BeforePrint = [&logo](Report &) {
        try {
            logo.Show(RetornaLogotipoEmpresa());
        } catch (const std::exception &) {
            logo.Show(QImage());
        }
    };
    ti.Label(60, 2, 70, tr("Acerto")).Bold().FontSize(16).AlignCenter();
    return ti;
}

Band &TF_OrdemCompraDetalheRelAdiantamento::Rodape(Report &rep)
{
    Band &pf = rep.PageFooter(7);
    pf.HLine(0);
    pf.Label(0, 2, 40, tr("KESTROVA Software"));
    LabelItem &usuario = pf.Label(42, 2, 50, QString());
    // The caption is filled at print time. The closure holds a reference to the label in the
    // report, not to a local object, so it stays valid after this method returns.
    pf.BeforePrint = [&usuario](Band &) { usuario.Caption = RetornaUsuarioBanco(); };
    return pf;
}

// Group 0 selects the fetus weighings of all chosen lots, any other value those of the lot with
// that id. This matches the grupo column of layout B, which is 0 for a single receipt and the
// lot's id otherwise, so its footer can pass the column on unchanged.
void TF_OrdemCompraDetalheRelAdiantamento::AbreFetos(double grupo)
{
    Q_Fetos->Close();
    Q_Fetos->ParamByName("ordem").SetAsFloat(vORDEM_COMPRA);
    Q_Fetos->ParamByName("filtra").SetAsFloat(vFILTRA_LOTE_ABATE);
    Q_Fetos->ParamByName("grupo").SetAsFloat(grupo);
    Q_Fetos->Open();
}

// Builds the fetus table inside a band of either layout. It only places items; the caller opens
// Q_Fetos through AbreFetos and uses the returned report to hide the table when there are no
// weighings.
Report &TF_OrdemCompraDetalheRelAdiantamento::Fetos(Band &band, double top)
{
    Report &fetos = band.SubReport(0, top, *Q_Fetos);
    Band &ft = fetos.Title(5);
    Band &fd = fetos.Detail(4);
    struct Coluna {
        double left;
        const char *titulo;
        const char *campo;
    };
    // QT_TR_NOOP marks the captions for translation while the array holds plain text; the
    // translation itself happens in the tr() call of the loop. A caption added without the mark
    // would not be picked up for the translation files.
    const Coluna colunas[] = {{0, QT_TR_NOOP("Sequência Carcaça"), "SEQUENCIA_CARCACA"},
                              {30, QT_TR_NOOP("Pesagem Feto"), "PESAGEM"},
                              {60, QT_TR_NOOP("Peso Líquido"), "PESO_LIQUIDO"},
                              {90, QT_TR_NOOP("Peso Bruto"), "PESO_BRUTO"},
                              {120, QT_TR_NOOP("Tara"), "TARA"}};
    for (const Coluna &c : colunas) {
        ft.Label(c.left, 0, 28, tr(c.titulo)).Bold().AlignRight();
        DataItem &dado = fd.Text(c.left, 0, 28, QLatin1String(c.campo)).AlignRight();
        // The weight columns start at 60 and take three decimals; the sequence and the weighing to
        // their left keep their own text. A new column's position therefore also decides its
        // format.
        if (c.left >= 60)
            dado.Format("#,0.000;-#,0.000");
    }
    Band &fs = fetos.Summary(5);
    // The rule starts at 60 and is 58 long, so it ends at 118, the right edge of the gross weight
    // column (90 + 28). The tare is not summed and has no rule above it.
    fs.HLine(0, 60, 58);
    fs.Sum(60, 1, 28, "PESO_LIQUIDO").Format("#,0.000;-#,0.000").AlignRight().Bold();
    fs.Sum(90, 1, 28, "PESO_BRUTO").Format("#,0.000;-#,0.000").AlignRight().Bold();
    return fetos;
}

// Builds layout A over the grouped lines, with the header and the summary taken from the single
// totals row. Captions, the currency format and the visibility of parts are decided here, at build
// time, so the parameters, the totals and the accounts must hold this order's data before the
// items that depend on them are made.
std::unique_ptr<Report> TF_OrdemCompraDetalheRelAdiantamento::RelatorioA()
{
    auto r = std::make_unique<Report>(tr("Acerto"));
    Report &rep = *r;
    rep.SetDataSet(*Q_LayoutA);
    Query &t = *Q_TotaisA;
    const Query &par = *Q_Parametros;
    QFont pequena = rep.Font;
    pequena.setPointSizeF(7);
    rep.Font = pequena;

    // Header.
    Band &ti = Titulo(rep, 48);
    // Header fields read the totals row through From(t), because the report's data set consists of
    // grouped lines without order or rancher columns.
    auto campo = [&](double left, double top, double rotulo, const char *texto, const char *field, double width) {
        ti.Label(left, top, rotulo, tr(texto)).Bold();
        return &ti.Text(left + rotulo, top, width, QLatin1String(field)).From(t);
    };
    campo(0, 18, 28, QT_TR_NOOP("Ordem Compra:"), "ORDEM_COMPRA", 30);
    campo(0, 22, 28, QT_TR_NOOP("Assessor Pecuário:"), "ASSESSOR", 100);
    campo(0, 26, 28, QT_TR_NOOP("Pecuarista:"), "PECUARISTA", 100);
    campo(0, 30, 28, QT_TR_NOOP("Propriedade:"), "PROPRIEDADE", 100);
    campo(0, 34, 28, QT_TR_NOOP("Cidade:"), "CIDADE", 60);
    campo(130, 18, 15, QT_TR_NOOP("Data:"), "DATA_LOTE", 40);
    campo(130, 22, 15, QT_TR_NOOP("Lote:"), "LOTES", 45);
    campo(130, 34, 15, QT_TR_NOOP("UF:"), "UF", 20);
    campo(130, 26, 15, QT_TR_NOOP("Hora:"), "HORA_LOTE", 40);
    const QVariant pais = RetornaConfiguracao("CODIGO_PAIS_EMPRESA");
    // The currency line appears when the country setting is missing as well as when it differs
    // from 55; the null test comes first so that an absent value does not count as a match.
    if (pais.isNull() || pais.toInt() != 55)
        campo(130, 30, 15, QT_TR_NOOP("Moneda:"), "MOEDA", 45);

    // Bank accounts: in the header when asked, else the settlement's (or the rancher's) in the summary.
    bool contasNoResumo = false;
    // The check box has priority over the parameter: when ticked, all active accounts of the
    // rancher go into the header and the summary gets none. With the parameter alone, the accounts
    // chosen for the order go into the summary. With neither, the accounts query is not opened for
    // this report.
    if (CB_ContasBancarias->Checked() || par.FieldByName("CONTA_BANCARIA_FAVORECIDO").AsInteger() == 1) {
        auto abreContas = [&](int todas) {
            Q_ContasBancarias->Close();
            Q_ContasBancarias->ParamByName("todas").SetAsFloat(todas);
            Q_ContasBancarias->ParamByName("ordem").SetAsFloat(vORDEM_COMPRA);
            Q_ContasBancarias->ParamByName("pecuarista").SetAsFloat(par.FieldByName("ID_ENTIDADE_PROPRIETARIO").AsFloat());
            Q_ContasBancarias->Open();
        };
        if (CB_ContasBancarias->Checked()) {
            abreContas(1);
            // The table starts at 39, under the last header line at 34, inside a title band of 48.
            // More header lines would have to move it down or enlarge the band.
            Report &contas = ti.SubReport(0, 39, *Q_ContasBancarias);
            contas.Title(4).Label(0, 0, 60, tr("CONTAS BANCÁRIAS")).Bold();
            Band &d = contas.Detail(4);
            d.Label(0, 0, 12, tr("Banco:")).Bold();
            d.Text(12, 0, 15, "CODIGO_BANCO");
            d.Label(30, 0, 15, tr("Agência:")).Bold();
            d.Text(45, 0, 25, "AGENCIA");
            d.Label(72, 0, 25, tr("Conta Corrente:")).Bold();
            d.Text(97, 0, 40, "CONTA");
        } else {
            abreContas(0);
            // An order without accounts of its own falls back to all active accounts of the
            // rancher, where a null active flag counts as active.
            if (Q_ContasBancarias->IsEmpty())
                abreContas(1);
            contasNoResumo = true;
        }
    }
    const bool idade = ExibeIdade();
    struct Coluna {
        double left, width;
        const char *titulo;
        const char *campo;
        const char *formato;
        bool direita;
    };
    const Coluna colunas[] = {
        {0, 18, QT_TR_NOOP("Espécie"), "ESPECIE", nullptr, false},
        {18, 30, QT_TR_NOOP("Classificação"), "CLASSIFICACAO", nullptr, false},
        {48, 22, QT_TR_NOOP("Tipificação"), "TIPIFICACAO", nullptr, false},
        {70, 18, QT_TR_NOOP("Qualidade"), "QUALIDADE", nullptr, false},
        {88, 10, QT_TR_NOOP("Idade"), "IDADE", nullptr, false},
        {98, 10, QT_TR_NOOP("Qtde."), "QUANTIDADE", "#,0.0;-#,0.0", true},
        {110, 16, QT_TR_NOOP("Desconto(%)"), "DESCONTO", "##,###,###,##0.00", true},
        {126, 16, QT_TR_NOOP("Bruto"), "PESO", "##,###,##0.00", true},
        {142, 16, QT_TR_NOOP("Líquido"), "PESO_LIQUIDO", "##,###,###,##0.00", true},
        {158, 14, QT_TR_NOOP("Unitário"), "VALOR_UNITARIO", "#,0.00;(#,0.00)", true},
        {172, 18, QT_TR_NOOP("Total"), "TOTAL", ",#0.00##", true},
    };
    Band &ch = rep.ColumnHeader(5);
    Band &d = rep.Detail(4);
    for (const Coluna &c : colunas) {
        // Leaving out the age keeps the other columns in place, as their positions are fixed: the
        // space from 88 to 98 stays blank. The query returns the age in either case, so no other
        // statement is needed.
        if (!idade && QLatin1String(c.campo) == QLatin1String("IDADE"))
            continue;
        LabelItem &titulo = ch.Label(c.left, 0, c.width, tr(c.titulo)).Bold();
        DataItem &dado = d.Text(c.left, 0, c.width, QLatin1String(c.campo));
        if (c.formato)
            dado.Format(QLatin1String(c.formato));
        if (c.direita) {
            titulo.AlignRight();
            dado.AlignRight();
        }
    }
    ch.HLine(4.5);

    Band &pf = Rodape(rep);
    pf.Label(110, 2, 15, tr("Emissão:"));
    pf.SysData(125, 2, 35, SysDataKind::DateTime).Format("dd/mm/yyyy hh:nn:ss");
    pf.Label(165, 2, 10, tr("Pag.:"));
    pf.SysData(175, 2, 15, SysDataKind::PageNumber).AlignRight();

    // Summary.
    const bool bonus = par.FieldByName("PROGRAMA_BONUS").AsInteger() == 1;
    const bool inss = par.FieldByName("IMPRIME_INSS").AsInteger() == 1;
    const bool gta = par.FieldByName("IMPR_FRETE_COMISS_DESPESA_GTA").AsInteger() == 1;
    Band &s = rep.Summary(0);
    s.HLine(0);
    s.Label(0, 1, 40, tr("Totais")).Bold();
    s.Sum(98, 1, 10, "QUANTIDADE").Format("#,0.0;-#,0.0").AlignRight().Bold();
    s.Sum(126, 1, 16, "PESO").Format("##,###,##0.00").AlignRight().Bold();
    s.Sum(142, 1, 16, "PESO_LIQUIDO").Format("##,###,###,##0.00").AlignRight().Bold();
    // The total comes from the totals row, where the SQL also bases the average and the final
    // value on it, while the three figures to its left are summed by the report from the printed
    // lines.
    s.Text(165, 1, 25, "TOTAL_GERAL").From(t).Format(",#0.00##").AlignRight().Bold();
    double y = 7;
    if (bonus) {
        valor(s, t, 0, y, tr("Bônus U.E."), "BONUS_UE");
        valor(s, t, 0, y + 4, tr("Bônus Qualidade"), "BONUS_QUALIDADE");
        valor(s, t, 0, y + 8, tr("Bônus Fidelidade"), "BONUS_FIDELIDADE");
    }
    double x = 100;
    double yd = 7;
    // Stacks the deductions in the right-hand column and moves yd down by 4 after each one. An
    // optional deduction thus leaves no gap, and a new one needs just another call.
    auto deducao = [&](const QString &rotulo, const char *campo) {
        valor(s, t, x, yd, rotulo, campo);
        yd += 4;
    };
    deducao(tr("IRRF"), "IRRF");
    deducao(tr("CSLL"), "CSLL");
    deducao(par.FieldByName("DIGITA_FUNRURAL_ORDEM_COMPRA").AsInteger() != 1 ? tr("Despesas") : tr("Descontos"),
            "DESPESAS");
    deducao(tr("Adiantamento"), "ADIANTAMENTO");
    // The Funrural line follows the same parameter that lets the SQL subtract it from the final
    // value, so it is shown when it is deducted.
    if (inss)
        deducao(par.FieldByName("DESCRICAO_FUNRURAL").AsString(), "FUNRURAL");
    // Repeats the test behind the FUNDEPEC_FUNDESA column, which gives Fundesa when it is above
    // zero and Fundepec otherwise. Caption and value agree as long as both tests stay the same.
    const bool fundesa = t.FieldByName("FUNDESA").AsFloat() > 0;
    const QString fundepec = par.FieldByName("DESCRICAO_CAMPO_FUNDEPEC").AsString().trimmed();
    deducao(fundesa ? tr("Fundesa") : fundepec.isEmpty() ? tr("Fundepec") : fundepec, "FUNDEPEC_FUNDESA");
    deducao(par.FieldByName("DESCRICAO_CAMPO_FUNDEINFRA").AsString().isEmpty()
                ? tr("Fundeinfra")
                : par.FieldByName("DESCRICAO_CAMPO_FUNDEINFRA").AsString(),
            "FUNDEINFRA");
    // Continues below the longer of the two columns. Six deductions leave yd at 7 + 6 * 4 = 31,
    // and with Funrural at 35, against 19 for the bonus column; the next block so starts at 33 or
    // 37.
    y = std::max(y + (bonus ? 12 : 0), yd) + 2;
    if (gta) {
        // This system keeps no GTA, commission or freight entries of the rancher and the carrier: they read 0.
        s.Label(0, y, 40, tr("Valor GTA")).Bold();
        s.Label(40, y, 35, FormatFloat(QLatin1String(kValor), 0)).AlignRight();
        s.Label(0, y + 4, 40, tr("Valor Comissão")).Bold();
        s.Label(40, y + 4, 35, FormatFloat(QLatin1String(kValor), 0)).AlignRight();
        s.Label(0, y + 8, 40, tr("Valor Frete")).Bold();
        s.Label(40, y + 8, 35, FormatFloat(QLatin1String(kValor), 0)).AlignRight();
        y += 13;
    }
    // The average is the total over the net weight, brought back to the purchase unit: 30000 for
    // 3000 kg with divisor 15 gives 150. The SQL returns null, not a division error, when the
    // weight is zero.
    valor(s, t, 0, y, tr("Valor Médio"), "VALOR_MEDIO", QStringLiteral("#,0.0000;-#,0.0000"));
    y += 5;
    // The currency is recognised by its description, trimmed and in capitals, so the match is on
    // the exact word. Guarani amounts print without decimals, and a currency that is neither of
    // the two prints without a prefix.
    const QString moeda = t.FieldByName("MOEDA").AsString().trimmed().toUpper();
    const QString formatoTotal = moeda == QLatin1String("DOLAR")     ? QStringLiteral("\"USD \",#0.00##")
                                 : moeda == QLatin1String("GUARANI") ? QStringLiteral("\"GS \",#0")
                                                                     : QStringLiteral(",#0.00##");
    if (bonus)
        s.HLine(y - 0.5, 100, 75);
    LabelItem &totalGeral = s.Label(100, y, 40, tr("Total Geral")).Bold();
    // The caption and the rule above it belong to the bonus programme, while the value beside them
    // prints in either case.
    totalGeral.Visible = bonus;
    s.Text(140, y, 50, "VALOR_TOTAL_GERAL").From(t).Format(formatoTotal).AlignRight().Bold();
    y += 6;
    s.Label(0, y, 30, tr("Vencimento(s):")).Bold();
    s.Memo(30, y, 160, "VENCIMENTOS").From(t);
    y += 5;
    s.Label(0, y, 30, tr("Observações:")).Bold();
    s.Memo(30, y, 160, "OBSERVACOES").From(t);
    y += 6;
    // The fetus weighings, then the accounts, below the summary's values.
    AbreFetos(0);
    // Q_Fetos is opened before the table is added, so its visibility can be settled now. Layout A
    // has no lot groups, hence group 0 for all chosen lots.
    Fetos(s, y).Visible = !Q_Fetos->IsEmpty();
    // Reached only when the accounts were not asked for in the header, so Q_ContasBancarias serves
    // one table per report and already holds the rows chosen above.
    if (contasNoResumo) {
        Report &contas = s.SubReport(0, y, *Q_ContasBancarias);
        Band &ct = contas.Title(5);
        const Coluna titulos[] = {{0, 15, QT_TR_NOOP("Banco"), "CODIGO_BANCO", nullptr, false},
                                  {15, 20, QT_TR_NOOP("Agência"), "AGENCIA", nullptr, false},
                                  {35, 8, QT_TR_NOOP("DV"), "DIGITO_AGENCIA", nullptr, false},
                                  {43, 30, QT_TR_NOOP("Conta"), "CONTA", nullptr, false},
                                  {73, 8, QT_TR_NOOP("DV"), "DIGITO_CONTA", nullptr, false},
                                  {81, 20, QT_TR_NOOP("Tipo"), "TIPO", nullptr, false},
                                  {101, 55, QT_TR_NOOP("Favorecido"), "FAVORECIDO", nullptr, false},
                                  {156, 34, QT_TR_NOOP("CNPJ/CPF"), "CNPJ_CPF_FAVORECIDO", nullptr, false}};
        Band &cd = contas.Detail(4);
        for (const Coluna &c : titulos) {
            ct.Label(c.left, 0, c.width, tr(c.titulo)).Bold();
            cd.Text(c.left, 0, c.width, QLatin1String(c.campo));
        }
    }
    return r;
}

// Builds layout B, a receipt per lot or a single one for the order. Order, rancher and deductions
// are repeated on each row of Q_LayoutB, so header and footer read them straight from the data
// set. The footer's results depend on the group's sums and are therefore filled in while printing.
std::unique_ptr<Report> TF_OrdemCompraDetalheRelAdiantamento::RelatorioB()
{
    auto r = std::make_unique<Report>(tr("Acerto"));
    Report &rep = *r;
    rep.SetDataSet(*Q_LayoutB);
    // The page footer prints the page number with the number of pages, which is not known until
    // the whole report has been laid out once.
    rep.TwoPass = true;
    QFont pequena = rep.Font;
    pequena.setPointSizeF(7);
    rep.Font = pequena;
    Titulo(rep, 18);

    // Breaks on the grupo column, by which the statement sorts first; without that order the rows
    // of a lot could be split over several receipts. With recibo_unico at 1 all rows carry 0 and
    // form one group, otherwise lots 51 and 52 give two groups, each starting a page.
    Group &lote = rep.AddGroup("GRUPO");
    lote.NewPage = true;
    Band &gh = lote.Header(30);
    auto campo = [&](double left, double top, double rotulo, const char *texto, const char *field, double width) {
        gh.Label(left, top, rotulo, tr(texto)).Bold();
        return &gh.Text(left + rotulo, top, width, QLatin1String(field));
    };
    campo(0, 0, 28, QT_TR_NOOP("Ordem Compra:"), "ORDEM_COMPRA", 30);
    campo(0, 4, 28, QT_TR_NOOP("Assessor Pecuário:"), "ASSESSOR", 100);
    campo(0, 8, 28, QT_TR_NOOP("Pecuarista:"), "PECUARISTA", 100);
    campo(0, 12, 28, QT_TR_NOOP("Propriedade:"), "PROPRIEDADE", 100);
    campo(0, 16, 28, QT_TR_NOOP("Cidade:"), "CIDADE", 60);
    campo(125, 0, 27, QT_TR_NOOP("Data:"), "DATA_ABATE", 35)->Format("dd/mm/yyyy");
    campo(125, 4, 27, QT_TR_NOOP("Lote / Sequencia:"), "LOTE", 38);
    campo(125, 8, 27, QT_TR_NOOP("UF:"), "UF", 20);
    campo(125, 12, 27, QT_TR_NOOP("Hora:"), "HORA", 20);
    struct Coluna {
        double left, width;
        const char *titulo;
        const char *campo;
        const char *formato;
    };
    const Coluna colunas[] = {
        {0, 16, QT_TR_NOOP("Espécie"), "ESPECIE", nullptr},
        {16, 24, QT_TR_NOOP("Classificação"), "CLASSIFICACAO", nullptr},
        {40, 20, QT_TR_NOOP("Tipificação"), "TIPIFICACAO", nullptr},
        {60, 16, QT_TR_NOOP("Qualidade"), "QUALIDADE", nullptr},
        {76, 12, QT_TR_NOOP("Idade"), "IDADE", nullptr},
        {88, 10, QT_TR_NOOP("Qtde."), "QUANTIDADE", "#,0"},
        {98, 16, QT_TR_NOOP("Líquido"), "PESO_LIQUIDO", "#,0.00"},
        {114, 14, QT_TR_NOOP("Unitário"), "VALOR_UNITARIO", "#,0.00"},
        {128, 14, QT_TR_NOOP("@ Total"), "ARROBAS", "#,0.00"},
        {142, 18, QT_TR_NOOP("Total"), "VALOR", "#,0.00"},
        {160, 15, QT_TR_NOOP("@ Média"), "ARROBA_MEDIA", "#,0.00"},
        {176, 14, QT_TR_NOOP("Desc."), "PERCENTUAL_DESCONTO", nullptr},
    };
    Band &d = rep.Detail(4);
    for (const Coluna &c : colunas) {
        LabelItem &titulo = gh.Label(c.left, 24, c.width, tr(c.titulo)).Bold();
        DataItem &dado = d.Text(c.left, 0, c.width, QLatin1String(c.campo));
        if (c.formato) {
            dado.Format(QLatin1String(c.formato)).AlignRight();
            titulo.AlignRight();
        }
        if (QLatin1String(c.campo) == QLatin1String("PERCENTUAL_DESCONTO")) {
            titulo.AlignRight();
            dado.AlignRight();
            // The discount as "0 %", blank when there is none.
            dado.OnGetText = [this](QString &texto) {
                const double v = Q_LayoutB->FieldByName("PERCENTUAL_DESCONTO").AsFloat();
                texto = v == 0 ? QString() : FormatFloat(QStringLiteral("0"), v) + QStringLiteral(" %");
            };
        }
    }
    gh.HLine(29);

    Band &gf = lote.Footer(30);
    gf.HLine(0);
    // The sums are kept as references because the footer's BeforePrint takes their values to work
    // out the averages and the net value.
    CalcItem &cabecas = gf.Sum(88, 1, 10, "QUANTIDADE");
    cabecas.Format("#,0").AlignRight().Bold();
    CalcItem &liquido = gf.Sum(98, 1, 16, "PESO_LIQUIDO");
    liquido.Format("#,0.00").AlignRight().Bold();
    CalcItem &arrobas = gf.Sum(128, 1, 14, "ARROBAS");
    arrobas.Format("#,0.00").AlignRight().Bold();
    CalcItem &total = gf.Sum(142, 1, 18, "VALOR");
    total.Format("#,0.00").AlignRight().Bold();
    // This caption, like the net value and the average per head, starts empty and is set in
    // BeforePrint, since it is a quotient of group sums and no column of the query holds it.
    LabelItem &medio = gf.Label(114, 1, 14, QString());
    medio.AlignRight().Bold();
    LabelItem &arrobaTotal = gf.Label(160, 1, 15, QString());
    arrobaTotal.AlignRight().Bold();
    auto linha = [&](double top, const QString &rotulo, const char *campo) -> LabelItem & {
        LabelItem &l = gf.Label(100, top, 40, rotulo);
        l.Bold();
        gf.Text(140, top, 32, QLatin1String(campo)).Format("#,0.00").AlignRight();
        return l;
    };
    LabelItem &liquidoRotulo = gf.Label(100, 7, 40, tr("Valor Líquido:"));
    liquidoRotulo.Bold();
    LabelItem &valorLiquido = gf.Label(140, 7, 32, QString());
    valorLiquido.AlignRight().Bold();
    linha(11, tr("Funrural:"), "FUNRURAL");
    linha(15, tr("Adiantamento"), "ADIANTAMENTO");
    LabelItem &fundepec = linha(19, tr("FundePec:"), "FUNDEPEC");
    linha(23, tr("FundeInfra"), "FUNDEINFRA");
    Report &fetos = Fetos(gf, 28);
    // Per quality and per age of the lot group.
    auto resumo = [&](Query &dados, const char *tituloResumo, std::initializer_list<Coluna> campos) {
        Report &sub = gf.SubReport(0, 28, dados);
        Band &st = sub.Title(9);
        st.Label(0, 1, 90, tr(tituloResumo)).Bold();
        Band &sd = sub.Detail(4);
        for (const Coluna &c : campos) {
            LabelItem &titulo = st.Label(c.left, 5, c.width, tr(c.titulo));
            titulo.Bold();
            DataItem &dado = sd.Text(c.left, 0, c.width, QLatin1String(c.campo));
            if (c.formato) {
                dado.Format(QLatin1String(c.formato)).AlignRight();
                titulo.AlignRight();
            }
        }
    };
    // These columns are shared by both summaries. The average starts at 92 to leave 77 to 92 for
    // the percentage; the age summary does not show that column and has a blank there.
    const Coluna qtde{40, 15, QT_TR_NOOP("Qtde."), "QUANTIDADE", "#,0"};
    const Coluna peso{55, 22, QT_TR_NOOP("Líquido"), "PESO_LIQUIDO", "#,0.00"};
    const Coluna mediaKg{92, 20, QT_TR_NOOP("Média kg"), "MEDIA_KG", "#,0.00"};
    const Coluna mediaArroba{112, 20, QT_TR_NOOP("Média @"), "MEDIA_ARROBA", "#,0.00"};
    resumo(*Q_QualidadeB, QT_TR_NOOP("Resumo por Acabamento de Carcaça"),
           {{0, 40, QT_TR_NOOP("Qualidade"), "QUALIDADE", nullptr}, qtde, peso,
            {77, 15, QT_TR_NOOP("%"), "PERCENTUAL", "#,0.00"}, mediaKg, mediaArroba});
    resumo(*Q_IdadeB, QT_TR_NOOP("Resumo por Idade do Animal"),
           {{0, 40, QT_TR_NOOP("Idade"), "IDADE", nullptr}, qtde, peso, mediaKg, mediaArroba});
    // The closure runs during printing, long after this method has returned. That works because
    // the names it captures are references to items held in the report; a plain local variable
    // captured by reference would be gone by then.
    gf.BeforePrint = [&, this](Band &) {
        const Query &q = *Q_LayoutB;
        // The group is read from the current row, so Q_LayoutB must stand on a row of the group
        // when its footer prints. The fetus table is shown or hidden anew for each group.
        AbreFetos(q.FieldByName("GRUPO").AsFloat());
        fetos.Visible = !Q_Fetos->IsEmpty();
        for (Query *resumo : {Q_QualidadeB, Q_IdadeB}) {
            // Reopened with the new group alone: order, lot filter, rendering, rate and single
            // receipt keep the values bound by PreparaRelatorio, which must have run before
            // printing.
            resumo->Close();
            resumo->ParamByName("grupo").SetAsFloat(q.FieldByName("GRUPO").AsFloat());
            resumo->Open();
        }
        const double fundesa = q.FieldByName("FUNDESA").AsFloat();
        fundepec.Caption = fundesa > 0 ? tr("Fundesa") : tr("FundePec:");
        // The deductions stand complete on each row of the group, so they are read once from the
        // current row. Summing them like the weights would count them once per printed line.
        const double deducoes = q.FieldByName("FUNRURAL").AsFloat() + (fundesa > 0 ? fundesa : q.FieldByName("FUNDEPEC").AsFloat())
                                + q.FieldByName("ADIANTAMENTO").AsFloat() + q.FieldByName("FUNDEINFRA").AsFloat();
        valorLiquido.Caption = FormatFloat(QStringLiteral("#,0.00"), total.Value() - deducoes);
        // The average price per arroba: a total of 30000 for 3000 kg gives 30000 / (3000 / 15) =
        // 150. A group without weight shows a blank instead of dividing by zero.
        medio.Caption = liquido.Value() == 0
                            ? QString()
                            : FormatFloat(QStringLiteral("#,0.0000;-#,0.0000"), total.Value() / (liquido.Value() / 15));
        // The average arrobas per head: 3000 kg over 10 heads give 3000 / 10 / 15 = 20. With no
        // heads the field stays blank.
        arrobaTotal.Caption = cabecas.Value() == 0
                                  ? QString()
                                  : FormatFloat(QStringLiteral("#,0.00"), liquido.Value() / cabecas.Value() / 15);
    };
    Band &s = rep.Summary(12);
    s.Label(0, 1, 25, tr("Vencimento:")).Bold();
    // The due date and the remarks belong to the whole order and are the same on every row, so the
    // end of the report can read them from whichever row is current.
    s.Text(25, 1, 40, "VENCIMENTO").Format("dd/mm/yyyy");
    s.Label(0, 5, 25, tr("Observações:")).Bold();
    s.Memo(25, 5, 165, "OBSERVACOES");
    Band &pf = Rodape(rep);
    pf.SysData(110, 2, 45, SysDataKind::DateTime).Format("dd/mm/yyyy hh:nn");
    pf.SysData(160, 2, 30, SysDataKind::PageNofM).AlignRight();
    return r;
}

// Writes the slaughter romaneios into the given folder and returns their paths for attaching.
// Q_Parametros must be open, as the company's code is taken from it. The caller owns the folder
// and has to keep it until the files have been handed over.
QStringList TF_OrdemCompraDetalheRelAdiantamento::GeraRomaneiosEmail(const QString &pasta)
{
    // The first lot of the statement (the lowest id): the lot of the layout-H summaries.
    vLote_Abate = SelectValue("SELECT /*PRG# 3401*/ NVL(MIN(l.id_lote_abate), 0) FROM orvik_pec.lote_abate l "
                              "WHERE l.id_ordem_compra_gado = :ordem AND (:filtra = 0 OR l.id_lote_abate IN "
                              "(SELECT c.numero FROM orvik.clausula_in c WHERE c.chave = 1))",
                              {{"ordem", vORDEM_COMPRA}, {"filtra", vFILTRA_LOTE_ABATE}})
                      .toDouble();
    // The romaneio has its own layout setting, separate from the settlement's layout letter.
    // LAYOUT_H yields one PDF for all the lots; the other layouts yield a text file per lot.
    const QString layout = purchase::TImpressaoRomaneio::Layout();
    if (layout == QLatin1String("LAYOUT_H")) {
        // One romaneio over every carcass of the statement's lots.
        purchase::TRomaneioAbate romaneio;
        // When the romaneio cannot be opened the list is empty, and the e-mail goes on with the
        // settlement PDF alone.
        if (!romaneio.AbreLayoutHOrdem(vORDEM_COMPRA, vFILTRA_LOTE_ABATE == 1, vLote_Abate))
            return {};
        // The order number is a double; the 'f' format with 0 decimals keeps it whole, whereas the
        // default format would turn 1234567 into 1.23457e+06 in the file name.
        nomeArquivoRomaneio =
            QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC%1.PDF").arg(QString::number(vORDEM_COMPRA, 'f', 0));
        const QString caminho = QDir(pasta).filePath(nomeArquivoRomaneio);
        romaneio.rbRelatorioRomaneioAbate(true)->ExportPdf(caminho);
        return {caminho};
    }
    Query lotes;
    lotes.SQL.SetText("SELECT /*PRG# 3401*/ l.id_lote_abate FROM orvik_pec.lote_abate l "
                      "WHERE l.id_ordem_compra_gado = :ordem AND (:filtra = 0 OR l.id_lote_abate IN "
                      "(SELECT c.numero FROM orvik.clausula_in c WHERE c.chave = 1)) ORDER BY l.id_lote_abate");
    lotes.ParamByName("ordem").SetAsFloat(vORDEM_COMPRA);
    lotes.ParamByName("filtra").SetAsFloat(vFILTRA_LOTE_ABATE);
    lotes.Open();
    const double empresa = Q_Parametros->FieldByName("CODIGO_EMPRESA").AsFloat();
    QStringList arquivos;
    // Uses the same lot filter as the statement, so the attachments cover the lots it prints. With
    // no lots the loop does not run and the list stays empty.
    for (; !lotes.Eof(); lotes.Next()) {
        const double lote = lotes.FieldByName("ID_LOTE_ABATE").AsFloat();
        // The lot's id in the name keeps the files of one order apart: order 1234 and lot 56 give
        // ROMANEIO_DE_ABATE_ACERTO_OC1234LOTE_56.txt. Without it each lot would overwrite the file
        // before it.
        nomeArquivoRomaneioLotes = QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC%1LOTE_%2.txt")
                                       .arg(QString::number(vORDEM_COMPRA, 'f', 0), QString::number(lote, 'f', 0));
        const QString caminho = QDir(pasta).filePath(nomeArquivoRomaneioLotes);
        // Layouts I, J and G have their own writers, and any other value falls to the weighing
        // romaneio, which also needs the company. All write to the path given here, which is then
        // reported as an attachment.
        if (layout == QLatin1String("LAYOUT_I"))
            purchase::TRomaneioAbateTexto::ImprimeRomaneioAbate(*RDprint1, false, caminho, lote);
        else if (layout == QLatin1String("LAYOUT_J"))
            purchase::TRomaneioAbateTexto::ImprimeRomaneioAbateDesconto(*RDprint1, false, caminho, lote);
        else if (layout == QLatin1String("LAYOUT_G"))
            purchase::TRelatorioPesagensTexto::GeraRelatorioPesagensEmail(*RDprint1, false, caminho, lote);
        else
            purchase::TRomaneioPesagemTexto::GeraRomaneioPesagemEmail(*RDprint1, false, caminho, empresa, lote);
        arquivos << caminho;
    }
    return arquivos;
}

// Sends the settlement to the rancher. Texts, sender and recipient are settled before any file is
// written, so a missing address ends the method with a message and leaves nothing to tidy up.
void TF_OrdemCompraDetalheRelAdiantamento::EnviarEmail()
{
    // Options are stored first because PreparaRelatorio, further down, binds them; the mailed
    // statement then matches what a preview with the same options would show.
    GuardaOpcoes();
    if (MessageBox(tr("Deseja enviar o acerto para o email do Pecuarista?"), tr("Atenção"), MB_YESNO | MB_ICONWARNING) !=
        IDYES)
        return;
    Query modelo;
    modelo.SQL.SetText("SELECT /*PRG# 3401*/ p.id_processo_notificacao, p.remetente_default, a.assunto, a.mensagem "
                       "FROM orvik.processo_notificacao p "
                       "LEFT JOIN LATERAL (SELECT x.assunto, x.mensagem FROM orvik.auto_texto x "
                       "  WHERE x.id_processo_notificacao = p.id_processo_notificacao "
                       "  ORDER BY x.id_auto_texto LIMIT 1) a ON TRUE "
                       "WHERE p.id_processo_notificacao = 8");
    modelo.Open();
    // Has to come before the texts are filled in: the names, the slaughter date and both addresses
    // are read from the totals row it opens.
    PreparaRelatorio();
    const Query &t = *Q_TotaisA;
    const QString data = FormatDateTime("dd/mm/yyyy", t.FieldByName("DATA_ABATE").AsDateTime());
    // Fills the placeholders of a template with the values of this order. It takes its text by
    // value, so the template field itself is not altered, and it serves the subject and the
    // message alike.
    auto troca = [&](QString texto) {
        const std::pair<const char *, QString> tags[] = {
            {"<NOME_PECUARISTA>", t.FieldByName("NOME_PECUARISTA").AsString()},
            {"<DATA_ABATE>", data},
            {"<NOME_FANTASIA_EMPRESA>", t.FieldByName("NOME_FANTASIA").AsString()},
            {"<CIDADE_EMPRESA>", t.FieldByName("CIDADE_EMPRESA").AsString()},
            {"<UF_EMPRESA>", t.FieldByName("UF_EMPRESA").AsString()}};
        for (const auto &[tag, valor] : tags)
            texto = SubstituiTexto(texto, QLatin1String(tag), valor);
        return texto;
    };
    QString assunto = modelo.FieldByName("ASSUNTO").AsString();
    // A template without a subject, or with a blank one, gets a standard subject with the order
    // number. This comes before the placeholders are filled, so both kinds go through the same
    // replacement.
    if (assunto.trimmed().isEmpty())
        assunto = tr("Acerto da Ordem de Compra %1").arg(QString::number(vORDEM_COMPRA, 'f', 0));
    assunto = troca(assunto);
    const QString mensagem = troca(modelo.FieldByName("MENSAGEM").AsString());
    QString remetente = modelo.FieldByName("REMETENTE_DEFAULT").AsString().trimmed();
    // The sender set for the notification process comes first, then the company's buyer address.
    // If both are blank nothing can be sent, and the user is told where to set it up.
    if (remetente.isEmpty())
        remetente = t.FieldByName("E_MAIL_COMPRADOR").AsString().trimmed();
    if (remetente.isEmpty()) {
        MessageDlg(tr("É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -> Parâmetros Internet "
                      "->  E-Mail Setor Compras)"),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    // The SQL joins the rancher's main address and the extra ones of type PE with semicolons,
    // skipping a blank main address. One main and two extra addresses give three recipients; the
    // text is empty when there are none at all.
    const QString destinatario = t.FieldByName("EMAIL_PECUARISTA").AsString().trimmed();
    if (destinatario.isEmpty()) {
        MessageDlg(tr("Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado") +
                       QStringLiteral("\n") +
                       tr("nos Dados Gerais da Entidade ou então e-mail do tipo \"Pessoal\" na relação de e-mails") +
                       QStringLiteral("\n") + tr("cadastrados."),
                   MsgDlgType::mtError, mbOK);
        return;
    }

    // The files live in a private folder removed once they are stored.
    QTemporaryDir pasta;
    // Without a usable folder the export would have nowhere to go, so this stops with an error
    // before a notification is built.
    if (!pasta.isValid())
        throw Error(tr("Não foi possível criar a pasta temporária do e-mail."));
    TListaObjetos<TNotificacoes> lista;
    // The list holds a single notification under the key "0". n refers to the entry inside the
    // list, so the attachments added below through anexa become part of what notificar receives.
    TNotificacoes &n = lista.Add(QStringLiteral("0"), TNotificacoes{});
    n.chave = QStringLiteral("0");
    n.tabela = QStringLiteral("ORVIK_PEC.LOTE_ABATE");
    n.remetente = remetente;
    n.destinatario = destinatario;
    n.assunto = assunto;
    n.mensagem = mensagem;
    n.codigoEmpresa = Q_Parametros->FieldByName("CODIGO_EMPRESA").AsFloat();
    // The process number falls back to 8, the number the query asks for, when that process has no
    // row.
    n.idProcesso = modelo.IsEmpty() ? QVariant(8) : modelo.FieldByName("ID_PROCESSO_NOTIFICACAO").Value();
    // Call this after the file has been written, since the size is taken from it. The file name
    // without its folder serves both as the shown name and as the key in the attachment list, so
    // names must differ within one message.
    auto anexa = [&](const QString &caminho) {
        TAnexo a;
        a.nomeArquivo = QFileInfo(caminho).fileName();
        a.caminhoArquivo = caminho;
        a.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
        n.ListaAnexos.Add(a.nomeArquivo.toString(), a);
    };
    const QString pdf =
        pasta.filePath(QStringLiteral("ACERTO_OC%1.PDF").arg(QString::number(vORDEM_COMPRA, 'f', 0)));
    // The report exists just for this statement, which is enough because the PDF is written before
    // it is destroyed.
    Relatorio()->ExportPdf(pdf);
    anexa(pdf);
    if (CB_EnviarRomaneio->Checked()) {
        // Cleared because only the LAYOUT_H branch sets it; a name from an earlier sending would
        // otherwise remain after a run with another layout.
        nomeArquivoRomaneio.clear();
        for (const QString &arquivo : GeraRomaneiosEmail(pasta.path()))
            anexa(arquivo);
    }
    auto *notify = CreateForm<TF_Notify>(this);
    // Frees the notification form even if notificar throws. Locals are destroyed in reverse order,
    // so the form goes first and the temporary folder with its files last; declaring the folder
    // further down would remove the files while the form still exists.
    struct Libera {
        TF_Notify *f;
        ~Libera() { f->Free(); }
    } libera{notify};
    notify->notificar(lista);
}
