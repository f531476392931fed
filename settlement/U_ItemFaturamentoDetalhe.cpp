/*
 * Edits one settlement whose row and working state are shared with the header window in Cabecalho.
 * Choosing rancher and property links the producer notes. Adding or removing a lot leads to
 * PrecificaLote, which computes the values, puts them in the row and saves row, incoming note and
 * lot link in one transaction. A legal entity's notes form a second list that blocks lot changes
 * while it has rows. The state funds are undone before that list changes and computed again
 * afterwards. After work done directly in the database the header row is reloaded and put back in
 * edit; closing runs the final checks.
 */
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include "framework/db/Currency.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_LoginFaturamento.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Edit.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "settlement/AcertoCalculoSql.h"
#include "settlement/AcertoFundos.h"
#include "settlement/AcertoRegras.h"
#include "settlement/Execucao.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_FaturamentoEntradaAtalhos.h"
#include "settlement/U_ItemFaturamentoDetalheNotasFiscais.h"

#include <QLabel>
#include <QMenu>

using namespace orvik;
using settlement::TRegrasAcerto;

// The shortcuts window finds the open editor through this pointer and takes null as no editor
// open.
TF_ItemFaturamentoDetalhe *F_ItemFaturamentoDetalhe = nullptr;

namespace {

// Takes the database a plain Query is attached to, so the transactions opened here cover the
// statements of queries created the same way.
Database &banco()
{
    Query q;
    return *q.GetDatabase();
}

// A missing column and a null value both read as 0, so a mistyped column name shows up as a zero
// amount and not as an error.
double numero(const QVariantMap &r, const char *coluna) { return r.value(QString::fromUtf8(coluna)).toDouble(); }

} // namespace

TF_ItemFaturamentoDetalhe::TF_ItemFaturamentoDetalhe(QWidget *owner, DataSource *Acerto)
    : TCF_ItemFaturamentoDetalhe(owner, Acerto)
{
    // The owner has to be the header window. With any other owner the cast gives null, and the
    // methods below use Cabecalho without testing it.
    Cabecalho = qobject_cast<TF_FaturamentoDetalhe *>(owner);
    SpeedButton4->OnClick = [this](QObject *s) { SpeedButton4Click(s); };
    SpeedButton6->OnClick = [this](QObject *s) { SpeedButton6Click(s); };
    Adiciona3->OnClick = [this](QObject *s) { SpeedButton4Click(s); };
    Exclui3->OnClick = [this](QObject *s) { SpeedButton6Click(s); };
    SpeedButton12->OnClick = [this](QObject *s) { SpeedButton12Click(s); };
    SpeedButton9->OnClick = [this](QObject *s) { SpeedButton9Click(s); };
    DBEdit_CODIGO_ENTIDADE->OnExit = [this](QObject *s) { DBEdit1Exit(s); };
    DBEdit_ID_PROPRIEDADE_RURAL->OnExit = [this](QObject *s) { DBEdit2Exit(s); };
    B_Fundepec->OnClick = [this](QObject *s) { B_FundepecClick(s); };
    B_TFSA->OnClick = [this](QObject *s) { B_TFSAClick(s); };
    Q_LotesAbatidos->AfterOpen = [this](Query &q) { Q_LotesAbatidosAfterOpen(q); };
    SpeedButton18->OnClick = [this](QObject *s) { SpeedButton18Click(s); };
    SpeedButton20->OnClick = [this](QObject *s) { SpeedButton20Click(s); };
    Q_NotaFiscalProdutor->AfterOpen = [this](Query &q) { Q_NotaFiscalProdutorAfterOpen(q); };
    AdrockDBDateTimeEdit2->OnEnter = [this](QObject *s) { AdrockDBDateTimeEdit2Enter(s); };
    for (TDBEdit *e : {DBEdit_CIDADE_ICMS, DBEdit_ESPECIE_ICMS, DBEdit_SERIE_ICMS})
        e->OnEnter = [this](QObject *s) { AdrockDBDateTimeEdit2Enter(s); };
    Atalhos1->OnClick = [this](QObject *s) { Atalhos1Click(s); };
    SpeedButton17->OnClick = [this](QObject *s) { SpeedButton17Click(s); };
    SpeedButton19->OnClick = [this](QObject *s) { SpeedButton19Click(s); };
    CheckBox2->OnClick = [this](QObject *s) { CheckBox2Click(s); };
    Q_AcertoNotaFiscal->AfterOpen = [this](Query &q) { Q_AcertoNotaFiscalAfterOpen(q); };
    Q_AcertoNotaFiscal->AfterInsert = [this](Query &q) { Q_AcertoNotaFiscalAfterInsert(q); };
    Q_AcertoNotaFiscal->BeforePost = [this](Query &q) { Q_AcertoNotaFiscalBeforePost(q); };
    Q_AcertoNotaFiscal->BeforeDelete = [this](Query &q) { Q_AcertoNotaFiscalBeforeDelete(q); };
    LigaPagamento();
    LigaOcorrencias();
    LigaAdiantamentos();
    LigaDevolucoes();
}

// The settlement row is MainTable when it is set, else the header's Q_Acerto. The result is a
// reference to that dataset: edits made here are seen by the header at once, and the reference
// stays usable across a reload.
Query &TF_ItemFaturamentoDetalhe::Acerto() const { return MainTable ? *MainTable : *Cabecalho->Q_Acerto; }

double TF_ItemFaturamentoDetalhe::IdAcerto() const { return Acerto().FieldByName("ID_ACERTO").AsFloat(); }

bool TF_ItemFaturamentoDetalhe::PessoaJuridica() const
{
    return Acerto().FieldByName("ACERTO_PESSOA_JURIDICA").AsInteger() == 1;
}

bool TF_ItemFaturamentoDetalhe::Terceiros() const { return Cabecalho->CheckBox_Terceiros->Checked(); }

// Gives a null QVariant when the header's parameters are closed or empty. Its toInt() is 0, so
// without a parameter row the switches tested against 1 count as off.
QVariant TF_ItemFaturamentoDetalhe::Parametro(const char *nome) const
{
    Query &p = *Cabecalho->Q_Parametros;
    return p.Active() && !p.IsEmpty() ? p.FieldByName(QString::fromUtf8(nome)).Value() : QVariant();
}

// Asks the database and not the list on screen, so the answer is right even when Q_LotesAbatidos
// has not been reopened after a lot was linked or removed.
bool TF_ItemFaturamentoDetalhe::TemLotes()
{
    return !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE WHERE ID_ACERTO = :ID_ACERTO"),
                        {{"ID_ACERTO", IdAcerto()}})
                .isNull();
}

// Looks at the links stored in the notes themselves, so it sees what VinculaNotasProdutor has just
// updated without reopening the list.
bool TF_ItemFaturamentoDetalhe::TemNotasProdutor()
{
    return !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ACERTO = :ID_ACERTO"),
                        {{"ID_ACERTO", IdAcerto()}})
                .isNull();
}

// The lots of (property, order) that one add may take without a choice.
int TF_ItemFaturamentoDetalhe::ContaLotes()
{
    // A whole lot (INTEGRAL 1 or null) counts while no settlement that stands holds it; a partial
    // one (0) counts only when such a settlement already does. Cancelled settlements are ignored
    // in both tests. The callers compare the result with 1, the case where a lot can be taken
    // without asking.
    return SelectValue(
               QStringLiteral(
                   "SELECT /*PRG# 3331*/ COUNT(*) AS QTDE FROM ORVIK_PEC.LOTE_ABATE L\n"
                   " WHERE L.ID_ORDEM_COMPRA_GADO = :ORDEM AND L.SITUACAO_LOTE = 'C'\n"
                   "   AND L.DATA_LIBERACAO_FAT IS NOT NULL\n"
                   "   AND EXISTS (SELECT 1 FROM ORVIK_PEC.RECEBIMENTO_GADO RG\n"
                   "                WHERE RG.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO\n"
                   "                  AND RG.ID_PROPRIEDADE_RURAL = :PROPRIEDADE)\n"
                   "   AND ((NVL(L.INTEGRAL, 1) = 1 AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE AL\n"
                   "           JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO AND NVL(A.CANCELADO, 0) = 0\n"
                   "          WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE))\n"
                   "     OR (NVL(L.INTEGRAL, 1) = 0 AND EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE AL\n"
                   "           JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO AND NVL(A.CANCELADO, 0) = 0\n"
                   "          WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE)))\n"
                   "   AND EXISTS (SELECT 1 FROM ORVIK_PEC.CARCACA_PESAGEM)"),
               {{"ORDEM", Cabecalho->Ordem()},
                {"PROPRIEDADE", Acerto().FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()}})
        .toInt();
}

// Reopening also runs Q_LotesAbatidosAfterOpen, so the fields that depend on having lots follow
// each change of the list.
void TF_ItemFaturamentoDetalhe::AtivaQuery()
{
    Q_LotesAbatidos->Close();
    Q_LotesAbatidos->ParamByName("ID_ACERTO").SetAsFloat(IdAcerto());
    Q_LotesAbatidos->Open();
}

void TF_ItemFaturamentoDetalhe::Q_LotesAbatidosAfterOpen(Query &q)
{
    q.FieldByName("QUANTIDADE").DisplayFormat = QStringLiteral("##,###");
    // Date, rancher and property can be changed only while the settlement has neither lots nor an
    // incoming note, since both were made for the values chosen here.
    const bool livre = q.IsEmpty() && Acerto().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() <= 0;
    for (QWidget *w : std::initializer_list<QWidget *>{DBDate_DATA, DBEdit_CODIGO_ENTIDADE,
                                                       DBEdit_ID_PROPRIEDADE_RURAL, SpeedButton12, SpeedButton9})
        w->setEnabled(livre);
}

void TF_ItemFaturamentoDetalhe::habilitaTxtTotais() { GroupBox_Totais->setVisible(TemLotes()); }

// Sets all these controls alike. A caller that wants an exception must make it after the call, as
// FormShow does for the lot buttons and B_TFSAClick for its own button; made before, it would be
// overwritten.
void TF_ItemFaturamentoDetalhe::HabilitaEdicao(bool habilita)
{
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton12, SpeedButton9, SpeedButton4, SpeedButton6,
                                                       SpeedButton18, SpeedButton20, B_Novo, B_Grava, B_TFSA,
                                                       SpeedButton1, SpeedButton2, SpeedButton5, SpeedButton7,
                                                       SpeedButton10, SpeedButton8, SpeedButton13, SpeedButton14})
        w->setEnabled(habilita);
    for (QAction *a : std::initializer_list<QAction *>{Novo1, Grava1, Adiciona3, Exclui3, Adiciona1, Modifica1, Exclui1})
        a->setEnabled(habilita);
}

// Detects that the stored closing flag differs from the one in the row on screen, which means it
// changed after the row was read. Stored 1 with 0 on screen warns and returns true; 1 with 1
// returns false. A settlement not stored yet gives null and also returns false. Callers stop on
// true before changing anything.
bool TF_ItemFaturamentoDetalhe::VerificaAcertoEncerrado()
{
    const QVariant encerrado = SelectValue(QStringLiteral("SELECT /*PRG# 3331*/ NVL(ENCERRADO, 0) FROM ORVIK_PEC.ACERTO "
                                                          "WHERE ID_ACERTO = :ID_ACERTO"),
                                           {{"ID_ACERTO", IdAcerto()}});
    if (encerrado.isNull() || encerrado.toInt() == Acerto().FieldByName("ENCERRADO").AsInteger())
        return false;
    MessageBox(tr("Atenção! Acerto já foi encerrado. Por favor, verifique!"), tr("Atenção"), MB_OK | MB_ICONWARNING);
    return true;
}

// Finds the rate PrecificaLote uses, in three stages: the rule class when the company's parameter
// asks for it, else a rate for entities of type "F" only, and last the order's exemption, which
// overrides both. Any other entity type ends with 0.
double TF_ItemFaturamentoDetalhe::AliquotaFunrural()
{
    Query &a = Acerto();
    double r = 0;
    if (Parametro("UTILIZA_ALIQUOTA_DESCONTO").toInt() != 0) {
        r = TRegrasAcerto::BuscaAliquotaFunrural(Cabecalho->Empresa(), a.FieldByName("CODIGO_ENTIDADE").AsFloat());
    } else {
        const QString tipo = SelectValue(QStringLiteral("SELECT TIPO_ENTIDADE FROM ORVIK_VEN.ENTIDADE "
                                                        "WHERE CODIGO_ENTIDADE = :CODIGO"),
                                         {{"CODIGO", a.FieldByName("CODIGO_ENTIDADE").AsFloat()}})
                                 .toString();
        if (tipo == QLatin1String("F")) {
            // The company's rate of individuals: a tax withheld from the rancher
            // is the same at every pricing.
            auto *atalhos = Cabecalho->Faturamento ? Cabecalho->Faturamento->F_FaturamentoEntradaAtalhos : nullptr;
            // Only state "N", set when a lot is added to a settlement without an incoming note,
            // picks a rate afresh. With a parameter of 1.5 the result is 1.5, or 2.3 when the
            // shortcuts window's box is ticked; a null parameter also gives 2.3. In other states
            // the row's own rate is kept, so pricing again does not change it.
            if (Cabecalho->situacao_acerto == QLatin1String("N"))
                r = atalhos && atalhos->CheckBox_Aliquota->Checked()
                        ? 2.3
                        : (Parametro("FUNRURAL_PESSOA_FISICA").isNull() ? 2.3
                                                                        : Parametro("FUNRURAL_PESSOA_FISICA").toDouble());
            else
                r = a.FieldByName("ALIQUOTA_FUNRURAL").AsFloat();
        }
    }
    const QVariant livre = SelectValue(QStringLiteral("SELECT NVL(FUNRURAL_LIVRE, 0) FROM ORVIK_PEC.ORDEM_COMPRA_GADO "
                                                      "WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
                                       {{"ORDEM", Cabecalho->Ordem()}});
    // An exempt order gives 0 whatever was found above; a missing order row reads as not exempt.
    return livre.toInt() == 1 ? 0 : r;
}

// These members hold the result of the last pricing until it is written to the row. PrecificaLote
// writes them even when called with lot 0 and nothing was computed, so they have to be cleared
// before the last lot is removed, or its amounts would stay in the settlement.
void TF_ItemFaturamentoDetalhe::ZeraValores()
{
    valor_bruto = subtotal = subtotal_nota = desconto = aliquota_funrural = adiantamento = total_liquido = 0;
    despesas_acessorias = bonus_fidelidade = bonus_qualidade = perc_bonus_fidelidade = perc_bonus_qualidade = 0;
}

void TF_ItemFaturamentoDetalhe::FormShow(QObject *Sender)
{
    TCF_ItemFaturamentoDetalhe::FormShow(Sender);
    // Stays false until the end of this method. FormClose deletes a settlement that had lots at
    // opening and has none now, so a failure halfway through showing the window cannot lead to
    // that deletion.
    LotesNaAbertura = false;
    Query &a = Acerto();
    const bool inserindo = a.State() == DataSetState::Insert;
    const double nota = a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    B_TFSA->setVisible(Parametro("TFSA_UTILIZA").toInt() == 1);
    if (B_TFSA->isVisible()) {
        const double tfsa = SelectValue(QStringLiteral("SELECT NVL(DESCONTO_TFSA, 0) FROM ORVIK_MAT.NOTA_ENTRADA "
                                                       "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                                        {{"NOTA", nota}})
                                .toDouble();
        // The caption is also the button's state: B_TFSAClick reads it to decide whether to
        // calculate or undo. It is therefore set from the stored discount each time the editor
        // opens.
        B_TFSA->setText(tfsa > 0 ? tr("Desfazer &TFSA") : tr("Calcular &TFSA"));
    }
    // Starting value of the counter that PrecificaLote raises before a save and lowers again when
    // the save fails.
    Cabecalho->conta_lotes =
        SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_PEC.ACERTO_LOTE AL\n"
                                   "  JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE\n"
                                   " WHERE AL.ID_ACERTO = :ID_ACERTO AND L.SITUACAO_LOTE = 'C'\n"
                                   "   AND L.DATA_LIBERACAO_FAT IS NOT NULL"),
                    {{"ID_ACERTO", IdAcerto()}})
            .toDouble();
    gravouJustificativa = false;
    if (Cabecalho->Faturamento)
        Atalhos1->setShortcut(Cabecalho->Faturamento->Atalhos1->shortcut());
    AbreNotas();
    AbreOcorrencias();
    AbreFormaPagamento();
    AbreAdiantamentos();
    AbreDevolucoes();
    AbreNotasProdutor();
    AtivaQuery();
    PageControl2->setTabVisible(PageControl2->indexOf(TS_DocumentosReferenciados), !PessoaJuridica());
    const bool lotes = TemLotes();
    SpeedButton4->setEnabled(lotes);
    SpeedButton6->setEnabled(lotes);
    // A closed settlement disables all editing. An open one, or a new row, can be edited unless
    // its situation is "C". The lot buttons are set after HabilitaEdicao, because they also need
    // at least one lot; for a settlement without any, DBEdit2Exit enables them once a property is
    // chosen.
    if (a.FieldByName("ENCERRADO").AsInteger() != 1 || inserindo) {
        const bool aberto = a.FieldByName("SITUACAO").AsString() != QLatin1String("C");
        HabilitaEdicao(aberto);
        if (aberto)
            B_TFSA->setEnabled(lotes);
        SpeedButton4->setEnabled(aberto && lotes);
        SpeedButton6->setEnabled(aberto && lotes);
    } else {
        HabilitaEdicao(false);
    }
    PageControl1->setCurrentWidget(TS_Pagamento);
    ConfiguraNotaTerceiros(Terceiros());
    // While the editor is open the shortcuts window offers the recalculation and the rate, which
    // act on this settlement, and no longer the two actions of the order list.
    if (Cabecalho->Faturamento && Cabecalho->Faturamento->F_FaturamentoEntradaAtalhos)
        Cabecalho->Faturamento->F_FaturamentoEntradaAtalhos->Habilita(false, false, true, true);
    // Shows the rate the rule class gives for the rancher now, which can differ from the one
    // stored in the settlement.
    lblAliquota->setText(FormatFloat(QStringLiteral("##0.00"),
                                     TRegrasAcerto::BuscaAliquotaFunrural(Cabecalho->Empresa(),
                                                                          a.FieldByName("CODIGO_ENTIDADE").AsFloat())));
    if (inserindo) {
        ZeraValores();
        Cabecalho->exclusao = 0;
    } else {
        subtotal = a.FieldByName("VALOR_BRUTO").AsFloat();
        // Gross value less the ICMS of origin: 10,000.00 with 700.00 of ICMS gives 9,300.00.
        subtotal_nota = subtotal - a.FieldByName("ICMS_ORIGEM").AsFloat();
        aliquota_funrural = a.FieldByName("ALIQUOTA_FUNRURAL").AsFloat();
        desconto = a.FieldByName("VALOR_FUNRURAL").AsFloat();
        total_liquido = a.FieldByName("VALOR_LIQUIDO").AsFloat();
    }
    // The chosen advances do not say yet whether they are deducted.
    deduz_adiantamento = 0;
    // Kept in a member because the row does not stay in insert state: linking the producer notes
    // below saves it. DBEdit2Exit and SpeedButton4Click still have to know that the settlement is
    // new.
    AcertoNovo = inserindo;
    if (inserindo) {
        const QVariantMap dono = SelectRow(
            QStringLiteral("SELECT /*PRG# 3331*/ MIN(E.CODIGO_ENTIDADE) AS CODIGO, COUNT(DISTINCT E.ID_ENTIDADE) AS QTDE\n"
                           "  FROM ORVIK_VEN.ENTIDADE E\n"
                           "  JOIN ORVIK_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
                           "  JOIN ORVIK_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
                           "       AND T.CODIGO_TIPO_ENTIDADE = 5\n"
                           " WHERE EXISTS (SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                           "                WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM AND N.ID_ENTIDADE = E.ID_ENTIDADE)"),
            {{"ORDEM", Cabecalho->Ordem()}});
        // The rancher is filled in only when the order's producer notes name exactly one, in which
        // case MIN is simply his code. With none or several the field is left for the user.
        if (numero(dono, "QTDE") == 1) {
            a.FieldByName("CODIGO_ENTIDADE").SetValue(dono.value("CODIGO"));
            // The exit handler is called by hand, since filling the field from code does not leave
            // the control. It fetches the name to show.
            DBEdit1Exit(DBEdit_CODIGO_ENTIDADE);
        }
        if (!a.FieldByName("CODIGO_ENTIDADE").IsNull()) {
            const QVariantMap prop = SelectRow(
                QStringLiteral("SELECT /*PRG# 3331*/ MIN(PR.ID_PROPRIEDADE_RURAL) AS ID,\n"
                               "       COUNT(DISTINCT PR.ID_PROPRIEDADE_RURAL) AS QTDE\n"
                               "  FROM ORVIK_PEC.PROPRIEDADE_RURAL PR\n"
                               "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE\n"
                               " WHERE E.CODIGO_ENTIDADE = :ENTIDADE\n"
                               "   AND EXISTS (SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                               "                WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM\n"
                               "                  AND N.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL)"),
                {{"ORDEM", Cabecalho->Ordem()}, {"ENTIDADE", a.FieldByName("CODIGO_ENTIDADE").AsFloat()}});
            // Same rule for the property: it is proposed only when the rancher has exactly one
            // with a note in this order.
            if (numero(prop, "QTDE") == 1) {
                a.FieldByName("ID_PROPRIEDADE_RURAL").SetValue(prop.value("ID"));
                // Comes before DBEdit2Exit below. That handler may take the order's single lot at
                // once, but for an individual it does so only when producer notes are already
                // linked.
                if (!PessoaJuridica())
                    VinculaNotasProdutor(0);
                PageControl2->setCurrentWidget(TS_Lotes);
                DBEdit2Exit(DBEdit_ID_PROPRIEDADE_RURAL);
            }
        }
    } else {
        // Pricing reads expenses and advance from the header's members, not from the row, so for
        // an existing settlement they are loaded from what was stored. FormClose sets the advance
        // back to 0.
        Cabecalho->desconto_pf = a.FieldByName("VALOR_DESPESAS").AsFloat();
        Cabecalho->adiantamento = a.FieldByName("VALOR_ADIANTAMENTO").AsFloat();
    }
    // The note's complement fields stay hidden; the group shows for a legal entity.
    Panel_NotaTerceiros->setVisible(false);
    GroupBox_NFPJ->setVisible(PessoaJuridica());
    // Read after the automatic add above, so a lot taken while opening counts as present at
    // opening.
    LotesNaAbertura = TemLotes();
    const QVariant gera = SelectValue(QStringLiteral("SELECT GERA_FINANCEIRO FROM ORVIK_PEC.PARAMETROS_NATUREZA_OPERACAO\n"
                                                     " WHERE CODIGO_EMPRESA = :EMPRESA\n"
                                                     "   AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                                      {{"EMPRESA", Cabecalho->Empresa()},
                                       {"CATEGORIA", Cabecalho->edtCategoriaEntrada->Value()}});
    // A category without a parameter row counts as generating titles. Any value other than 1 shows
    // the notice panel and disables the tabs for payment, advances, occurrences and returns.
    GeraFinanceiro = gera.isNull() ? 1 : gera.toInt();
    Panel_GeraFinanceiro->setVisible(GeraFinanceiro != 1);
    for (QWidget *aba : {TS_Pagamento, TS_Adiantamentos, TS_Ocorrencias, TS_Devolucoes})
        PageControl1->setTabEnabled(PageControl1->indexOf(aba), GeraFinanceiro == 1);
    // With the TFSA button hidden, the Fundepec button takes over its place.
    if (!B_TFSA->isVisible())
        B_Fundepec->move(B_TFSA->pos());
    habilitaTxtTotais();
    MostraCaixaDisponivel();
    AjustaLarguraColunas(DBGrid2);
}

// Links producer notes of the current order and property to this settlement: the one whose id is
// given, or all of them when it is 0. Notes of other properties are left alone.
void TF_ItemFaturamentoDetalhe::VinculaNotasProdutor(double notaProdutor)
{
    Query &a = Acerto();
    // A new settlement is saved first, so that the notes point at a settlement that exists. Grava
    // leaves the row in browse state when it succeeds, so it is put back in edit for the fields
    // the user still has to fill in.
    if (a.State() == DataSetState::Insert) {
        Cabecalho->situacao_acerto = QStringLiteral("NFP");
        Grava();
        if (a.State() == DataSetState::Browse && !a.IsEmpty())
            a.Edit();
    }
    // The last condition does the choice: :NOTA = 0 makes its first half true for each row, so all
    // notes match; :NOTA = 57 makes it false and leaves only the note with id 57.
    settlement::Executa(QStringLiteral("UPDATE /*PRG# 3331*/ ORVIK_PEC.NOTA_FISCAL_PRODUTOR SET ID_ACERTO = :ID_ACERTO\n"
                           " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM AND ID_PROPRIEDADE_RURAL = :PROPRIEDADE\n"
                           "   AND (NVL(CAST(:NOTA AS numeric), 0) = 0 OR ID_NOTA_FISCAL_PRODUTOR = :NOTA)"),
            {{"ID_ACERTO", IdAcerto()},
             {"ORDEM", Cabecalho->Ordem()},
             {"PROPRIEDADE", a.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()},
             {"NOTA", notaProdutor}});
    AbreNotasProdutor();
}

void TF_ItemFaturamentoDetalhe::AbreNotasProdutor()
{
    Q_NotaFiscalProdutor->Close();
    Q_NotaFiscalProdutor->ParamByName("ID_ACERTO").SetAsFloat(IdAcerto());
    Q_NotaFiscalProdutor->Open();
}

void TF_ItemFaturamentoDetalhe::Q_NotaFiscalProdutorAfterOpen(Query &q)
{
    for (const char *campo : {"VALOR_TOTAL", "BASE_CALCULO_ICMS", "ALIQUOTA_ICMS", "VALOR_ICMS"})
        q.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("#,##0.00");
    // The mask depends on the company, so it is asked for again at each opening.
    q.FieldByName("NUMERO_NOTA_FISCAL_PRODUTOR").EditMask = MascaraNumeroDocumento();
}

QString TF_ItemFaturamentoDetalhe::MascaraNumeroDocumento()
{
    // Empty text means no mask. That is the answer for any other country code and also when the
    // company has no row in the parameters, because the null then becomes an empty string.
    if (RetornaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() != 5860)
        return {};
    return SelectValue(QStringLiteral("SELECT MASCARA_NUMERO_DOCUMENTO FROM ORVIK_MAT.NOTA_ENTRADA_PARAMETROS\n"
                                      " WHERE CODIGO_EMPRESA = :EMPRESA"),
                       {{"EMPRESA", Cabecalho->Empresa()}})
        .toString();
}

void TF_ItemFaturamentoDetalhe::PesquisaNotaProdutorAfterOpen(Query &q)
{
    // This handler takes the place of the lookup's own while producer notes are chosen, so the
    // original work has to be called by hand first.
    F_PesquisaGlobal5->QueryAfterOpen(q);
    // The first column is the note number.
    if (q.FieldCount() > 0)
        q.Fields(0).EditMask = MascaraNumeroDocumento();
}

void TF_ItemFaturamentoDetalhe::SpeedButton18Click(QObject *)
{
    if (VerificaAcertoEncerrado())
        return;
    // An individual's linked notes enter the pricing: for a property outside the state
    // PrecificaLote sums their ICMS. They may not change while lots priced on them are in the
    // settlement. A legal entity's settlement passes this test.
    if (!PessoaJuridica() && TemLotes()) {
        MessageBox(tr("Operação não permitida! \rExistem Lotes Abatidos para este acerto!"), tr("Atenção"),
                   MB_OK | MB_ICONWARNING);
        PageControl2->setCurrentWidget(TS_Lotes);
        return;
    }
    if (!F_PesquisaGlobal5)
        return;
    Query &a = Acerto();
    // The lookup masks the note numbers while producer notes are picked.
    struct Devolve {
        // Puts the handler back on any way out. The old one is copied here when devolve is built,
        // which is why the replacement below must come after it.
        Query *q;
        std::function<void(Query &)> original;
        ~Devolve() { q->AfterOpen = original; }
    } devolve{F_PesquisaGlobal5->Query, F_PesquisaGlobal5->Query->AfterOpen};
    // The lambda captures this editor while the lookup window is shared. Left in place, it would
    // be called after the editor is gone.
    F_PesquisaGlobal5->Query->AfterOpen = [this](Query &q) { PesquisaNotaProdutorAfterOpen(q); };
    // What comes back is the id in the eighth column, not the note number the user sees first.
    // Only notes of the current order, property and rancher are offered.
    const QVariant nota = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3331*/ N.NUMERO_NOTA AS \"Nota              \", N.SERIE AS \"Série\",\n"
                       "       N.DATA_EMISSAO AS \"Data Emissão\", N.BASE_CALCULO_ICMS AS \"Base ICMS\",\n"
                       "       N.ALIQUOTA_ICMS AS \"Aliquota ICMS\", N.VALOR_ICMS AS \"Valor ICMS\",\n"
                       "       N.VALOR_TOTAL AS \"valor Total\", N.ID_NOTA_FISCAL_PRODUTOR AS \"Chave\"\n"
                       "  FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                       "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = N.ID_ENTIDADE\n"
                       " WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM AND N.ID_PROPRIEDADE_RURAL = :PROPRIEDADE\n"
                       "   AND E.CODIGO_ENTIDADE = :ENTIDADE\n"
                       " ORDER BY 1"),
        8, 1, 2, pgWordSearch, QString(),
        {{"ORDEM", Cabecalho->Ordem()},
         {"PROPRIEDADE", a.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()},
         {"ENTIDADE", a.FieldByName("CODIGO_ENTIDADE").AsFloat()}});
    // Null means that nothing was chosen; it must not go on, since as 0 it would link all the
    // notes.
    if (nota.isNull())
        return;
    VinculaNotasProdutor(nota.toDouble());
}

void TF_ItemFaturamentoDetalhe::SpeedButton20Click(QObject *)
{
    if (VerificaAcertoEncerrado())
        return;
    // Same rule as for adding: an individual's notes stay as they are while lots are present.
    if (!PessoaJuridica() && TemLotes()) {
        MessageBox(tr("Operação não permitida! \rExistem Lotes abatidos para este acerto."), tr("Atenção"),
                   MB_OK | MB_ICONWARNING);
        PageControl2->setCurrentWidget(TS_Lotes);
        return;
    }
    if (Q_NotaFiscalProdutor->IsEmpty())
        return;
    // Only the link is cleared. The note itself stays with the order and can be linked again.
    settlement::Executa(QStringLiteral("UPDATE /*PRG# 3331*/ ORVIK_PEC.NOTA_FISCAL_PRODUTOR SET ID_ACERTO = NULL\n"
                           " WHERE ID_NOTA_FISCAL_PRODUTOR = :NOTA"),
            {{"NOTA", Q_NotaFiscalProdutor->FieldByName("ID_NOTA_FISCAL_PRODUTOR").AsFloat()}});
    AbreNotasProdutor();
}

// Entering one of these fields changes the header's state to "D". AliquotaFunrural picks a new
// rate in state "N" alone, so in this state it keeps the stored one.
void TF_ItemFaturamentoDetalhe::AdrockDBDateTimeEdit2Enter(QObject *) { Cabecalho->situacao_acerto = QStringLiteral("D"); }

void TF_ItemFaturamentoDetalhe::Atalhos1Click(QObject *)
{
    // Login, then the shortcuts window set up for the editor. Only a successful login shows it,
    // and the missing list window or shortcuts window ends the method quietly.
    auto *login = CreateForm<TF_LoginFaturamento>(this);
    struct Libera {
        TF_ItemFaturamentoDetalhe *f;
        TF_LoginFaturamento *login;
        ~Libera()
        {
            // Runs at the end of the method, after conectou has been read. The header row is read
            // again whether or not the login succeeded; errors of the reload are caught because a
            // destructor must not throw.
            login->Free();
            try {
                f->RecarregaCabecalho();
            } catch (...) {
            }
        }
    } libera{this, login};
    login->ShowModal();
    if (!login->conectou || !Cabecalho->Faturamento || !Cabecalho->Faturamento->F_FaturamentoEntradaAtalhos)
        return;
    auto *atalhos = Cabecalho->Faturamento->F_FaturamentoEntradaAtalhos;
    atalhos->Habilita(false, false, true, true);
    atalhos->show();
    atalhos->raise();
}

// The FUNRURAL amount that the settlement's notes carry on top of the gross value. It is 0 unless
// the company's parameter is 2 and at least one linked note has a situation other than "C" or "G";
// a settlement not found also gives 0.
double TF_ItemFaturamentoDetalhe::ValorFunruralDestacado(double idAcerto)
{
    return SelectValue(QStringLiteral("SELECT /*PRG# 3331*/ CASE WHEN NVL(P.DESTACA_FUNRURAL_NOTA, 0) = 2\n"
                                      "            THEN NVL(A.VALOR_FUNRURAL, 0) ELSE 0 END\n"
                                      "  FROM ORVIK_PEC.ACERTO A\n"
                                      "  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO\n"
                                      "  LEFT JOIN ORVIK_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
                                      " WHERE A.ID_ACERTO = :ID_ACERTO\n"
                                      "   AND EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF\n"
                                      "                 JOIN ORVIK_MAT.NOTA_ENTRADA N\n"
                                      "                   ON N.SEQUENCIAL_NOTA_ENTRADA = AF.SEQUENCIAL_NOTA_ENTRADA\n"
                                      "                 JOIN ORVIK_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                                      "                WHERE AF.ID_ACERTO = A.ID_ACERTO AND F.SITUACAO NOT IN ('C', 'G'))"),
                       {{"ID_ACERTO", idAcerto}})
        .toDouble();
}

// Decides whether the editor may close, in three checks: returned value against the notes of a
// legal entity, titles against the net value, and pending advances. FormClose calls it directly
// and reads the answer from CanClose.
void TF_ItemFaturamentoDetalhe::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = true;
    Query &a = Acerto();
    if (a.IsEmpty())
        return;
    const double id = IdAcerto();
    const double bruto = a.FieldByName("VALOR_BRUTO").AsFloat();
    if (PessoaJuridica() && bruto > 0) {
        const double t = Cabecalho->TotalNotasPessoaJuridica(id);
        // Only notes above the gross value need a return. With notes of 10,500.00, gross 10,000.00
        // and 150.00 of FUNRURAL shown on the note, the return must be 350.00: 10,500 - 350 =
        // 10,150 = 10,000 + 150. A return of 300.00 leaves 50.00 diverging and keeps the window
        // open.
        if (bruto < t) {
            const double devolucao = Cabecalho->ValorDevolucaoAcerto(id);
            const double destacado = ValorFunruralDestacado(id);
            // Both sides are rounded to two places first, so that the tiny remainders of double
            // arithmetic are not taken for a difference.
            if (settlement::Redonda(2, t - devolucao) != settlement::Redonda(2, bruto + destacado)) {
                CanClose = false;
                const QString f = QStringLiteral("##,###,##0.00");
                MessageBox(tr("Atenção!\rValor da Devolução Divergente!\r\rValor NF Pessoa Jurídica(+): ") +
                               FormatFloat(f, t) + QStringLiteral("\r") + tr("Valor Bruto do Acerto(-):") +
                               FormatFloat(f, bruto + destacado) + QStringLiteral("\r") + tr("Valor Devolvido(-): ") +
                               FormatFloat(f, devolucao) + QStringLiteral("\r") + tr("Valor Divergente:") +
                               FormatFloat(f, t - devolucao - bruto - destacado) + QStringLiteral("\r\r") +
                               tr("Por favor ajuste o valor da Devolução."),
                           tr("Atenção"), MB_OK | MB_ICONWARNING);
                // The row goes back to edit, so the user can correct the settlement at once.
                if (a.State() == DataSetState::Browse)
                    a.Edit();
                return;
            }
        }
    }
    // This result stands unless the advances check below overrules it.
    CanClose = TRegrasAcerto::ValidaValorTitulosPagar(1, id, a.FieldByName("SITUACAO").AsString(),
                                                      a.FieldByName("VALOR_LIQUIDO").AsFloat(), Cabecalho->Empresa(),
                                                      Cabecalho->edtCategoriaEntrada->Value());
    // Pending advances: once the user goes on, the justification decides.
    gravouJustificativa = false;
    // Three outcomes: a justification written during the check allows the closing even if the
    // titles were refused; pending advances without one forbid it; with nothing pending the title
    // check's answer remains.
    const bool semPendencia = VerificaAdiantamentosPendentes();
    if (gravouJustificativa)
        CanClose = true;
    else if (!semPendencia)
        CanClose = false;
}

void TF_ItemFaturamentoDetalhe::SpeedButton12Click(QObject *)
{
    DBEdit_CODIGO_ENTIDADE->setFocus();
    if (!F_PesquisaGlobal5)
        return;
    // Offers only entities of type 5 that have a producer note in this order, the same set from
    // which FormShow proposes the rancher.
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3331*/ DISTINCT E.CODIGO_ENTIDADE AS \"Entidade\", E.NOME AS \"Nome\", E.CPF_CNPJ\n"
                       "  FROM ORVIK_VEN.ENTIDADE E\n"
                       "  JOIN ORVIK_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
                       "  JOIN ORVIK_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
                       "       AND T.CODIGO_TIPO_ENTIDADE = 5\n"
                       " WHERE EXISTS (SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                       "                WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM AND N.ID_ENTIDADE = E.ID_ENTIDADE)"),
        1, 2, 3, pgWordSearch, QString(), {{"ORDEM", Cabecalho->Ordem()}});
    if (codigo.isNull())
        return;
    Query &a = Acerto();
    // Edit begins only once something has been chosen, so a cancelled lookup leaves the row
    // untouched.
    if (a.State() == DataSetState::Browse)
        a.Edit();
    a.FieldByName("CODIGO_ENTIDADE").SetValue(codigo);
    DBEdit1Exit(DBEdit_CODIGO_ENTIDADE);
}

void TF_ItemFaturamentoDetalhe::SpeedButton9Click(QObject *)
{
    DBEdit_ID_PROPRIEDADE_RURAL->setFocus();
    if (!F_PesquisaGlobal5)
        return;
    // The list depends on the rancher already in the row: his properties with a note in this
    // order. Without a rancher it comes out empty, so he has to be chosen first.
    const QVariant id = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3331*/ PR.ID_PROPRIEDADE_RURAL AS \"Propriedade Rural\",\n"
                       "       PR.DESCRICAO AS \"Descrição\", PR.CEP AS \"Cep\", PR.CNPJ_PROPRIEDADE AS \"CNPJ\",\n"
                       "       TRIM(PR.ENDERECO || ' ' || NVL(PR.NUMERO, '')) AS \"Endereço\", PR.TELEFONE AS \"Telefone\"\n"
                       "  FROM ORVIK_PEC.PROPRIEDADE_RURAL PR\n"
                       "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE\n"
                       " WHERE E.CODIGO_ENTIDADE = :ENTIDADE\n"
                       "   AND EXISTS (SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                       "                WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM\n"
                       "                  AND N.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL)"),
        1, 2, 2, pgWordSearch, QString(),
        {{"ORDEM", Cabecalho->Ordem()}, {"ENTIDADE", Acerto().FieldByName("CODIGO_ENTIDADE").AsFloat()}});
    if (id.isNull())
        return;
    Query &a = Acerto();
    if (a.State() == DataSetState::Browse)
        a.Edit();
    a.FieldByName("ID_PROPRIEDADE_RURAL").SetValue(id);
    // Does more than fetch the description: for a new settlement it can link the notes and take
    // the lot.
    DBEdit2Exit(DBEdit_ID_PROPRIEDADE_RURAL);
}

void TF_ItemFaturamentoDetalhe::DBEdit1Exit(QObject *)
{
    Query &a = Acerto();
    const double codigo = a.FieldByName("CODIGO_ENTIDADE").AsFloat();
    // No code, no lookup: the name already shown is left as it is.
    if (codigo == 0)
        return;
    a.FieldByName("PROPRIETARIO").SetValue(
        SelectValue(QStringLiteral("SELECT NOME FROM ORVIK_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO"),
                    {{"CODIGO", codigo}}));
}

// Choosing the property is what sets the settlement going: it shows the description, enables the
// lot buttons, links the producer notes where needed and may add the order's single lot.
void TF_ItemFaturamentoDetalhe::DBEdit2Exit(QObject *)
{
    Query &a = Acerto();
    if (a.FieldByName("ID_PROPRIEDADE_RURAL").IsNull())
        return;
    const double propriedade = a.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat();
    a.FieldByName("DESCRICAO").SetValue(
        SelectValue(QStringLiteral("SELECT DESCRICAO FROM ORVIK_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :ID"),
                    {{"ID", propriedade}}));
    SpeedButton4->setEnabled(true);
    SpeedButton6->setEnabled(true);
    // Counts the rancher's properties that have a note in this order. When there are several,
    // FormShow proposed none and linked nothing, so an individual's notes are linked here, once
    // the property is known.
    const int propriedades =
        SelectValue(QStringLiteral("SELECT COUNT(DISTINCT PR.ID_PROPRIEDADE_RURAL) FROM ORVIK_PEC.PROPRIEDADE_RURAL PR\n"
                                   "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE\n"
                                   " WHERE E.CODIGO_ENTIDADE = :ENTIDADE\n"
                                   "   AND EXISTS (SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                                   "                WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM\n"
                                   "                  AND N.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL)"),
                    {{"ORDEM", Cabecalho->Ordem()}, {"ENTIDADE", a.FieldByName("CODIGO_ENTIDADE").AsFloat()}})
            .toInt();
    if (propriedades > 1 && !PessoaJuridica())
        VinculaNotasProdutor(0);
    // A new settlement takes its only priceable lot at once.
    if (AcertoNovo && !TemLotes() && ContaLotes() == 1 && !Terceiros() && (PessoaJuridica() || TemNotasProdutor()))
        SpeedButton4Click(SpeedButton4);
}

// Adds a lot: checks what would forbid it, finds the lot, has PrecificaLote price and save it,
// then computes the funds. With Cabecalho->exclusao set it takes the current lot instead, which is
// then priced again without being linked a second time.
void TF_ItemFaturamentoDetalhe::SpeedButton4Click(QObject *)
{
    if (VerificaAcertoEncerrado())
        return;
    Query &a = Acerto();
    const bool exclusao = Cabecalho->exclusao != 0;
    // An individual needs producer notes. All those of the property are linked first, and only
    // when there are still none is the add refused.
    if (!exclusao && !PessoaJuridica() && !TemNotasProdutor()) {
        VinculaNotasProdutor(0);
        if (!TemNotasProdutor()) {
            MessageBox(tr("Operação não permitida! \rInforme as notas ficais do produtor"), tr("Atenção"),
                       MB_OK | MB_ICONWARNING);
            return;
        }
    }
    // No incoming note in the row has two readings. If the database does have one, the row is out
    // of date: its edits are cancelled and it is read again. Otherwise this is the first pricing,
    // and state "N" lets AliquotaFunrural pick a rate.
    if (a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull()) {
        const QVariant nota = SelectValue(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVIK_PEC.ACERTO "
                                                         "WHERE ID_ACERTO = :ID_ACERTO"),
                                          {{"ID_ACERTO", IdAcerto()}});
        if (!nota.isNull() && a.State() != DataSetState::Insert) {
            a.Cancel();
            RecarregaCabecalho();
        } else {
            Cabecalho->situacao_acerto = QStringLiteral("N");
        }
    }
    // The row may be in browse state here, and the pricing is about to write to it.
    if (a.State() == DataSetState::Browse)
        a.Edit();
    // A legal entity's notes were checked against the settlement's value when they were posted, so
    // lots can change only after those notes are deleted.
    if (PessoaJuridica() &&
        !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = :ID_ACERTO"),
                     {{"ID_ACERTO", IdAcerto()}})
             .isNull()) {
        MessageBox(tr("Atenção! Antes de remover/adicionar Lotes no Acerto é preciso excluir as Notas relacionadas no "
                      "grupo NF PJ / NFe."),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        return;
    }
    // Advances hang on the incoming note, which the pricing writes again; they have to be taken
    // off first.
    if (a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() > 0 &&
        !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA "
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                     {{"NOTA", a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat()}})
             .isNull()) {
        MessageBox(tr("Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto."),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        return;
    }
    DBGrid_Lotes->setFocus();
    double lote = 0;
    if (exclusao) {
        lote = Q_LotesAbatidos->IsEmpty() ? 0 : Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat();
        // Starts from zero, so that when no lot is left PrecificaLote stores zeros and not the
        // amounts of the former one.
        ZeraValores();
    } else {
        if (!PessoaJuridica() && !TemNotasProdutor()) {
            MessageBox(tr("Operação não permitida! \r Nota Fiscal do produtor não informada!"), tr("Atenção"),
                       MB_OK | MB_ICONWARNING);
            return;
        }
        Cabecalho->gerando_acerto = true;
        // The same case in which DBEdit2Exit calls this method: a new settlement, no lot yet, one
        // candidate and no third-party note. The lot is then taken without showing the lookup.
        const bool unico = AcertoNovo && !TemLotes() && ContaLotes() == 1 && !Terceiros();
        // With the complement box ticked, its number, species and series must be filled in before
        // a lot is chosen. The first empty one is reported and ends the add; text made of blanks
        // counts as empty.
        if (!unico && CheckBox2->Checked()) {
            const std::pair<TEdit *, const char *> exigidos[] = {
                {edtNumeroComplemento, QT_TR_NOOP("O número da nota fiscal de complemento precisa ser informado!")},
                {edtEspecieComplemento, QT_TR_NOOP("A espécie da nota fiscal de complemento precisa ser informada!")},
                {edtSerieComplemento, QT_TR_NOOP("A série da nota fiscal de complemento precisa ser informada!")}};
            for (const auto &[campo, texto] : exigidos)
                if (campo->Text().trimmed().isEmpty()) {
                    MessageDlg(tr(texto), MsgDlgType::mtInformation, mbOK);
                    return;
                }
        }
        if (unico) {
            // MIN only turns the single candidate into one value. Without a match it is null,
            // which reads as 0, and nothing is priced.
            lote = SelectValue(QStringLiteral("SELECT MIN(L.ID_LOTE_ABATE) FROM ORVIK_PEC.LOTE_ABATE L\n"
                                              " WHERE L.ID_ORDEM_COMPRA_GADO = :ORDEM AND L.SITUACAO_LOTE = 'C'\n"
                                              "   AND L.DATA_LIBERACAO_FAT IS NOT NULL\n"
                                              "   AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE AL\n"
                                              "     JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO\n"
                                              "      AND NVL(A.CANCELADO, 0) = 0\n"
                                              "    WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE)"),
                               {{"ORDEM", Cabecalho->Ordem()}})
                       .toDouble();
        } else if (F_PesquisaGlobal5) {
            // A cancelled lookup gives null and so lot 0. Lots already held by a settlement that
            // is not cancelled are left out of the list.
            lote = F_PesquisaGlobal5
                       ->Open(QStringLiteral(
                                  "SELECT /*PRG# 3331*/ L.ID_LOTE_ABATE AS \"Lote\", L.DATA_ABATE AS \"Data Abate\",\n"
                                  "       SUBSTR((SELECT STRING_AGG(DISTINCT E.DESCRICAO, ', ')\n"
                                  "                 FROM ORVIK_PEC.LOTE_ABATE_CURRAL LC\n"
                                  "                 JOIN ORVIK_PEC.ITEM_RECEBIMENTO_GADO IR\n"
                                  "                   ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO\n"
                                  "                 JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = IR.ID_ESPECIE_GADO\n"
                                  "                WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE), 1, 20) AS \"Especie\",\n"
                                  "       SUM((SELECT NVL(SUM(LC.QUANTIDADE), 0) FROM ORVIK_PEC.LOTE_ABATE_CURRAL LC\n"
                                  "             WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE)) OVER () AS \"Quantidade\"\n"
                                  "  FROM ORVIK_PEC.LOTE_ABATE L\n"
                                  " WHERE L.ID_ORDEM_COMPRA_GADO = :ORDEM AND L.DATA_LIBERACAO_FAT IS NOT NULL\n"
                                  "   AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE AL\n"
                                  "     JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO AND NVL(A.CANCELADO, 0) = 0\n"
                                  "    WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE)\n"
                                  "   AND EXISTS (SELECT 1 FROM ORVIK_PEC.CARCACA_PESAGEM)"),
                              1, 1, 1, pgWordSearch, QString(), {{"ORDEM", Cabecalho->Ordem()}})
                       .toDouble();
        }
    }
    if (!Q_LotesAbatidos->IsEmpty() && Q_LotesAbatidos->FieldByName("INTEGRAL").AsInteger() == 0)
        ZeraValores();
    // Lot 0 normally means that nothing was chosen. On a removal it means that no lot is left, and
    // the zeroed values still have to be stored.
    if (lote != 0 || exclusao)
        PrecificaLote(lote);
    // Reset here, or the next add would price its lot without linking it.
    Cabecalho->exclusao = 0;
    // The note the save wrote becomes the current one of the lower tabs.
    AbreNotas();
    B_TFSA->setEnabled(TemLotes());
    // Follows the save, because the funds are computed in the database from the settlement's id
    // and need the lot stored.
    if (!Terceiros() && TemLotes())
        CalculaFundos();
    // The company's default is used only while the field is null, so a choice already made is not
    // replaced.
    if (a.FieldByName("DEVOLUCAO_FINANCEIRA").IsNull() && Cabecalho->Faturamento &&
        !Cabecalho->Faturamento->Q_ParametrosMateriais->IsEmpty()) {
        if (a.State() == DataSetState::Browse)
            a.Edit();
        a.FieldByName("DEVOLUCAO_FINANCEIRA")
            .SetValue(Cabecalho->Faturamento->Q_ParametrosMateriais->FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").Value());
    }
    habilitaTxtTotais();
}

// Gives the property's state and whether it differs from the company's. The joins are outer ones:
// a property whose postal code leads to no city gives an empty state, and "" against the company's
// state counts as outside.
std::pair<QString, bool> TF_ItemFaturamentoDetalhe::UfPropriedade()
{
    const QVariantMap uf = SelectRow(
        QStringLiteral("SELECT CI.UF, (SELECT EM.UF FROM ORVIK_FIS.EMPRESA EM WHERE EM.CODIGO_EMPRESA = :EMPRESA)\n"
                       "         AS UF_EMPRESA\n"
                       "  FROM ORVIK_PEC.PROPRIEDADE_RURAL PR\n"
                       "  LEFT JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP\n"
                       "  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
                       " WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE"),
        {{"EMPRESA", Cabecalho->Empresa()}, {"PROPRIEDADE", Acerto().FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()}});
    const QString propriedade = uf.value("UF").toString();
    return {propriedade, propriedade != uf.value("UF_EMPRESA").toString()};
}

// Computes a lot's values in two or three queries: the subtotal, the bonus if the company has the
// programme, and the final values by one of two formulas. It leaves the row and the working
// members alone; PrecificaLote copies the result into them.
TF_ItemFaturamentoDetalhe::ResultadoLote
TF_ItemFaturamentoDetalhe::CalculaLote(double lote, double aliquota, int situacao, double despesa,
                                       double adiantamentoIcms, const QString &uf, bool foraDoEstado, double itens,
                                       const QVariant &incentivo)
{
    const double acerto = IdAcerto();
    const double empresa = Cabecalho->Empresa();
    ResultadoLote c;
    QVariantMap p{{"ID_ACERTO", acerto},
                  {"ID_LOTE_ABATE", lote},
                  {"ALIQUOTA_FUNRURAL", aliquota},
                  {"SITUACAO", situacao},
                  {"DESPESA", despesa},
                  {"UF", uf},
                  {"ADIANTAMENTO_ICMS", adiantamentoIcms},
                  {"QUANTIDADE_ITEM", itens},
                  {"CODIGO_EMPRESA", empresa},
                  {"VALOR_INCENTIVO", incentivo},
                  {"RATEAR_ITENS_VALOR_UN", Parametro("AGRUPAR_ITENS_VALOR_UNITARIO").toInt()}};
    c.subtotal = SelectRow(settlement::SqlCalculaSubTotal(), p);
    const QVariantMap &sub = c.subtotal;
    const bool programaBonus =
        SelectValue(QStringLiteral("SELECT NVL(PROGRAMA_BONUS, 0) FROM ORVIK_PEC.PARAMETRO_ORDEM_COMPRA_GADO "
                                   "WHERE CODIGO_EMPRESA = :EMPRESA"),
                    {{"EMPRESA", empresa}})
            .toInt() == 1;
    // With the programme off c.bonus stays empty, and the value calls below fall back on 0 for
    // both bonuses.
    if (programaBonus) {
        // A copy of the subtotal's parameters with the differences of the bonus base: the header's
        // advance in place of the ICMS advance, and neither the incentive nor the sharing switch.
        QVariantMap pb = p;
        pb["ADIANTAMENTO_ICMS"] = Cabecalho->adiantamento;
        pb.remove("VALOR_INCENTIVO");
        pb.remove("RATEAR_ITENS_VALOR_UN");
        const QVariant base = SelectValue(settlement::SqlCalculaSubTotalBonus(), pb);
        c.bonus = SelectRow(settlement::SqlBonus(),
                          {{"ID_LOTE_ABATE", lote}, {"VALOR_BRUTO_NOTA", base}, {"ID_ACERTO", acerto}});
    }
    // Parameters common to both final formulas; the branches below add or replace those that
    // differ. The zeros are for a subtotal query that returned no row.
    QVariantMap res{{"ID_LOTE_ABATE", lote},
                    {"ALIQUOTA_FUNRURAL", aliquota},
                    {"SUBTOTAL_NOTA", sub.value("SUBTOTAL_NOTA", 0)},
                    {"FUNRURAL", sub.value("FUNRURAL", 0)},
                    {"ADIANTAMENTO", Cabecalho->adiantamento + Cabecalho->adiantamento_compra},
                    {"BONUS_FIDELIDADE", c.bonus.value("BONUS_FIDELIDADE", 0)},
                    {"BONUS_QUALIDADE", c.bonus.value("BONUS_QUALIDADE", 0)},
                    {"CODIGO_EMPRESA", empresa}};
    if (foraDoEstado) {
        // The settlement's id is passed only for an individual whose company generates ICMS from
        // the producer note; in the other cases 0 goes in its place.
        res["ID_ACERTO"] = Parametro("GERA_ICMS_NFP").toInt() == 1 && !PessoaJuridica() ? acerto : 0;
        c.resultado = SelectRow(settlement::SqlForaDoEstado(), res);
    } else {
        res["VALOR_INCENTIVO"] = 0;
        res["FORA_ESTADO"] = 0;
        // Inside the state the formula starts from the subtotal without the advance, so the value
        // set above is replaced.
        res["SUBTOTAL_NOTA"] = sub.value("SUBTOTALSEMADIANTA", 0);
        c.resultado = SelectRow(settlement::SqlCalculaAcerto(), res);
    }
    return c;
}

// Prices one lot and stores the outcome. Lot 0 computes nothing and stores the working members as
// they stand, which is how a settlement without lots gets its zeros. In removal mode the lot is
// priced but not linked, since its link already exists. SpeedButton6Click calls it inside a
// transaction of its own, so an error must leave this method as an exception.
void TF_ItemFaturamentoDetalhe::PrecificaLote(double lote)
{
    Query &a = Acerto();
    const bool exclusao = Cabecalho->exclusao != 0;
    const double acerto = IdAcerto();
    const double empresa = Cabecalho->Empresa();
    // The incentive: stored, plus the lot's, in exact four decimals.
    Currency incentivo = a.FieldByName("VALOR_INCENTIVO").AsCurrency();
    // A negative stored incentive counts as none: -5.00 becomes 0, and a lot worth 12.50 then
    // gives 12.50.
    if (!(incentivo > Currency()))
        incentivo = Currency();
    // Opened before the calculation, so that the reads that feed the values and the writes that
    // store them belong together.
    Transaction tx(banco());
    Cabecalho->NumeroLote = lote;
    const double r = AliquotaFunrural();
    Cabecalho->ValorCalculado = r;
    double frete = 0;
    if (lote != 0) {
        incentivo += settlement::BuscaValorIncentivoPrecoce(empresa, acerto, lote);
        const QVariant integral = SelectValue(QStringLiteral("SELECT NVL(INTEGRAL, 1) FROM ORVIK_PEC.LOTE_ABATE "
                                                             "WHERE ID_LOTE_ABATE = :LOTE"),
                                              {{"LOTE", lote}});
        const double itens =
            SelectValue(settlement::SqlQuantidadeItens(), {{"ID_ACERTO", acerto}, {"ID_LOTE_ABATE", lote}}).toDouble();
        const auto [ufPropriedade, foraDoEstado] = UfPropriedade();
        // NVL turns an empty flag into 1, so a null here means that the lot does not exist.
        // Nothing is computed for it.
        if (!integral.isNull()) {
            double adiantamentoIcms = Cabecalho->adiantamento;
            // Outside the state the advance is the ICMS of the linked producer notes plus that of
            // their freight: 700.00 and 50.00 give 750.00. Inside it, the header's advance is
            // used.
            if (foraDoEstado) {
                const QVariantMap icms = SelectRow(
                    QStringLiteral("SELECT NVL(SUM(VALOR_ICMS), 0) AS O, NVL(SUM(VALOR_ICMS_FRETE_REC_ORIGEM), 0) AS F\n"
                                   "  FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ACERTO = :ID_ACERTO"),
                    {{"ID_ACERTO", acerto}});
                despesas_acessorias = numero(icms, "O");
                frete = numero(icms, "F");
                adiantamentoIcms = despesas_acessorias + frete;
            }
            // The incentive goes over as decimal text, which keeps its four places exact where a
            // double might not.
            const ResultadoLote calculo =
                CalculaLote(lote, r, integral.toInt() == 1 ? 1 : 0, Cabecalho->desconto_pf, adiantamentoIcms,
                            ufPropriedade, foraDoEstado, itens, incentivo.ToString());
            const QVariantMap &bonus = calculo.bonus;
            const QVariantMap &resultado = calculo.resultado;
            Cabecalho->AliquotaIcmsCalculo = resultado.value("ALIQUOTA_ICMS");
            valor_bruto = numero(resultado, "VALOR BRUTO");
            subtotal_nota = numero(resultado, "SUBTOTAL_NOTA");
            subtotal = numero(resultado, "SUBTOTAL");
            aliquota_funrural = r;
            desconto = numero(resultado, "DESCONTO");
            adiantamento = numero(resultado, "ADIANTAMENTOS");
            // Outside the state this already holds the ICMS summed from the notes and must not be
            // overwritten.
            if (!foraDoEstado)
                despesas_acessorias = numero(resultado, "ICMS ORIGEM");
            // The order's first advance, by id, answers for all of them; deduz_adiantamento can
            // ask for the deduction too.
            const bool deduz =
                SelectValue(QStringLiteral("SELECT NVL(DEDUZ_ACERTO_FINAL, 0) FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO\n"
                                           " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM ORDER BY ID_ADIANTAMENTO_COMPRA_GADO"),
                            {{"ORDEM", Cabecalho->Ordem()}})
                        .toInt() != 0 ||
                deduz_adiantamento != 0;
            // With 9,800.00 net and an advance of 1,000.00 the settlement is left with 8,800.00 if
            // it is deducted, else with 9,800.00.
            total_liquido = numero(resultado, "TOTAL LIQUIDO") - (deduz ? adiantamento : 0);
            bonus_fidelidade = numero(resultado, "BONUS_FIDELIDADE");
            bonus_qualidade = numero(resultado, "BONUS_QUALIDADE");
            perc_bonus_fidelidade = numero(bonus, "PERC_BONUS_FIDELIDADE");
            perc_bonus_qualidade = numero(bonus, "PERC_BONUS_QUALIDADE");
        }
    }
    // The old values are collected only once the row is editable, since the same fields are
    // written right after.
    if (a.State() == DataSetState::Browse)
        a.Edit();
    // The values as they were, put back when the save fails: no value stays
    // in the row without its link.
    static const char *const kValores[] = {
        "VALOR_BRUTO",         "VALOR_LIQUIDO",       "VALOR_LIQUIDO_TELA",     "ICMS_ORIGEM",
        "ICMS_ORIGEM_FRETE",   "ALIQUOTA_FUNRURAL",   "VALOR_FUNRURAL",         "VALOR_ADIANTAMENTO",
        "ADIANTAMENTO_COMPRA", "VALOR_DESPESAS",      "VALOR_BONUS_FIDELIDADE", "VALOR_BONUS_QUALIDADE",
        "BONUS_FIDELIDADE",    "BONUS_QUALIDADE",     "VALOR_INCENTIVO",        "ALIQUOTA_FUNDEPEC"};
    QVariantMap antes;
    for (const char *campo : kValores)
        antes[QString::fromUtf8(campo)] = a.FieldByName(QString::fromUtf8(campo)).Value();
    auto poe = [&a](const char *campo, double v) { a.FieldByName(QString::fromUtf8(campo)).SetAsFloat(v); };
    // The state funds stored stay withheld from the net value; computing them
    // again moves it by their change only.
    total_liquido -= settlement::FundosRetidos(acerto);
    poe("VALOR_BRUTO", subtotal);
    // Net value with the stored funds already taken off: 8,800.00 with 100.00 withheld is stored
    // as 8,700.00. The next line stores the same figure for the screen.
    poe("VALOR_LIQUIDO", total_liquido);
    poe("VALOR_LIQUIDO_TELA", total_liquido);
    poe("ICMS_ORIGEM", despesas_acessorias);
    poe("ICMS_ORIGEM_FRETE", frete);
    poe("ALIQUOTA_FUNRURAL", r);
    poe("VALOR_FUNRURAL", desconto);
    poe("VALOR_ADIANTAMENTO", adiantamento);
    poe("ADIANTAMENTO_COMPRA", Cabecalho->adiantamento_compra);
    poe("VALOR_DESPESAS", Cabecalho->desconto_pf);
    poe("VALOR_BONUS_FIDELIDADE", bonus_fidelidade);
    poe("VALOR_BONUS_QUALIDADE", bonus_qualidade);
    poe("BONUS_FIDELIDADE", perc_bonus_fidelidade);
    poe("BONUS_QUALIDADE", perc_bonus_qualidade);
    // Set as Currency and not through poe, which would pass the incentive through a double.
    a.FieldByName("VALOR_INCENTIVO").SetAsCurrency(incentivo);
    if (Parametro("DESCONTAR_FUNDEPEC").toInt() == 1)
        a.FieldByName("ALIQUOTA_FUNDEPEC").SetValue(Parametro("ALIQUOTA_FUNDEPEC_ACERTO"));
    // Counted before the save and taken back in the catch block, so a failed save leaves the
    // counter as it was.
    Cabecalho->conta_lotes += 1;
    const double categoria = Cabecalho->edtCategoriaEntrada->Value();
    try {
        // The lambda runs inside the save, so the incoming note, the lot's flag and the link are
        // stored or dropped together with the row. A return in it ends only these extra steps; the
        // save itself goes on.
        SaveUpdates(banco(), {&a}, [&] {
        // The settlement's incoming note is written (or rewritten) in the same save.
        Cabecalho->GeraNotaEntrada(a);
        settlement::Executa(QStringLiteral("UPDATE /*PRG# 3331*/ ORVIK_PEC.ACERTO SET SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
                               " WHERE ID_ACERTO = :ID_ACERTO"),
                {{"CATEGORIA", categoria}, {"ID_ACERTO", acerto}});
        // Without a lot only the note and the category are written.
        if (lote == 0)
            return;
        // Whole when the first price line settles all its heads, or without lines.
        const QVariantMap linha = SelectRow(
            QStringLiteral("SELECT QUANTIDADE, QUANTIDADE_ACERTO FROM ORVIK_PEC.LOTE_ABATE_PRECO\n"
                           " WHERE ID_LOTE_ABATE = :LOTE ORDER BY ID_LOTE_ABATE_PRECO"),
            {{"LOTE", lote}});
        // Compares the first price line, by id, as text: 40 heads with 40 settled gives 1, 40 with
        // 25 gives 0. ContaLotes reads this flag later to decide whether the lot may enter another
        // settlement.
        const int integral =
            linha.isEmpty() || linha.value("QUANTIDADE").toString() == linha.value("QUANTIDADE_ACERTO").toString() ? 1 : 0;
        settlement::Executa(QStringLiteral("UPDATE /*PRG# 3331*/ ORVIK_PEC.LOTE_ABATE SET INTEGRAL = :INTEGRAL "
                               "WHERE ID_LOTE_ABATE = :LOTE"),
                {{"INTEGRAL", integral}, {"LOTE", lote}});
        // On a removal this is a remaining lot that is already linked; inserting it again would
        // list it twice.
        if (exclusao)
            return;
        settlement::Executa(QStringLiteral("INSERT /*PRG# 3331*/ INTO ORVIK_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE)\n"
                               "VALUES (:ID_ACERTO_LOTE, :ID_ACERTO, :LOTE)"),
                {{"ID_ACERTO_LOTE", RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_ACERTO_LOTE"))},
                 {"ID_ACERTO", acerto},
                 {"LOTE", lote}});
        if (!Terceiros())
            settlement::GeraItemPrecoce(empresa, acerto, lote, Cabecalho->nota_entrada, 0);
        });
        tx.Commit();
    } catch (...) {
        Cabecalho->conta_lotes -= 1;
        try {
            // The failed save may have left the row in browse state, and the old values can only
            // be put back in edit. An error while doing so is swallowed, so that the throw below
            // passes on the error of the save.
            if (a.State() == DataSetState::Browse)
                a.Edit();
            for (auto it = antes.begin(); it != antes.end(); ++it)
                a.FieldByName(it.key()).SetValue(it.value());
        } catch (...) {
        }
        throw;
    }
    // From here on AliquotaFunrural keeps the stored rate, because the state is no longer "N".
    Cabecalho->situacao_acerto = QStringLiteral("A");
    AtivaQuery();
    // The note procedures work directly in the database, so the row is read again to show what
    // they stored.
    RecarregaCabecalho();
}

// Reads the header row again and returns it to edit, because the editor's fields and the pricing
// write to it afterwards. An empty result stays in browse. Edits not yet saved should be stored or
// cancelled before the call.
void TF_ItemFaturamentoDetalhe::RecarregaCabecalho()
{
    Cabecalho->AtivaQueryAcerto();
    Query &a = Acerto();
    if (a.State() == DataSetState::Browse && !a.IsEmpty())
        a.Edit();
}

// After a fund procedure, also when it fails, the header row is read again
// (a failing reload leaves the procedure's error as the one reported).
TF_ItemFaturamentoDetalhe::RecargaAoFim::~RecargaAoFim()
{
    try {
        f->RecarregaCabecalho();
    } catch (...) {
    }
}

void TF_ItemFaturamentoDetalhe::CalculaFundos()
{
    const double acerto = IdAcerto(), empresa = Cabecalho->Empresa();
    // Declared before the calculations, so its destructor reloads the row after them, also when
    // one throws. The ids are read beforehand, while the row is still the one being worked on.
    const RecargaAoFim recarga(this);
    // A fund is computed only when the company's parameter for it is 1, and each one independently
    // of the others.
    if (Parametro("DESCONTAR_FUNDEPEC").toInt() == 1)
        settlement::CalculaFundo(settlement::Fundo::Fundepec, acerto, empresa);
    if (Parametro("DESCONTAR_FUNDEINFRA").toInt() == 1)
        settlement::CalculaFundo(settlement::Fundo::Fundeinfra, acerto, empresa);
    if (Parametro("FUNDESA_CALCULAR").toInt() == 1)
        settlement::CalculaFundo(settlement::Fundo::Fundesa, acerto, empresa);
}

void TF_ItemFaturamentoDetalhe::DesfazFundos()
{
    const double acerto = IdAcerto(), empresa = Cabecalho->Empresa();
    const RecargaAoFim recarga(this);
    // Undoes all three without asking the parameters. A fund may have been computed under an
    // earlier setting, or by CalculaFundosNotas, which runs two of them unconditionally.
    for (auto fundo : {settlement::Fundo::Fundepec, settlement::Fundo::Fundeinfra, settlement::Fundo::Fundesa})
        settlement::DesfazFundo(fundo, acerto, empresa);
}

// Removes the current lot and prices what remains. A legal entity's notes, advances and returns
// each forbid it, because they rest on the value the lots gave; they have to be deleted first. All
// refusals come before the first change.
void TF_ItemFaturamentoDetalhe::SpeedButton6Click(QObject *)
{
    if (VerificaAcertoEncerrado())
        return;
    Query &a = Acerto();
    if (PessoaJuridica() &&
        !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = :ID_ACERTO"),
                     {{"ID_ACERTO", IdAcerto()}})
             .isNull()) {
        MessageBox(tr("Atenção! Antes de remover/adicionar Lotes no Acerto é preciso excluir as Notas relacionadas no "
                      "grupo NF PJ / NFe."),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        return;
    }
    if (a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() > 0 &&
        !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA "
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                     {{"NOTA", a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat()}})
             .isNull()) {
        MessageBox(tr("Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto."),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        return;
    }
    if (!SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = :ID_ACERTO"),
                     {{"ID_ACERTO", IdAcerto()}})
             .isNull()) {
        MessageBox(tr("Operação não Permitida!\rPara Prosseguir Exclua as Devoluções Lançadas neste Acerto."),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        return;
    }
    if (Q_LotesAbatidos->IsEmpty())
        return;
    // Lot and flag are read now, since the list is reopened before the work ends and its current
    // row is then another lot.
    const double lote = Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat();
    const bool parcial = Q_LotesAbatidos->FieldByName("INTEGRAL").AsInteger() == 0;
    ConfiguraNotaTerceiros(Terceiros());
    Cabecalho->gerando_acerto = true;
    // Tells PrecificaLote not to insert a link.
    Cabecalho->exclusao = 1;
    struct Fim {
        // Clears the mark on any way out, so an error here does not turn the next add into a
        // removal.
        TF_FaturamentoDetalhe *h;
        ~Fim() { h->exclusao = 0; }
    } fim{Cabecalho};
    // The lot leaves and the remaining lots are priced again, in one transaction.
    {
        Transaction tx(banco());
        try {
            // A partial lot leaves as a whole one. With INTEGRAL still 0 and no settlement holding
            // it, ContaLotes would no longer count it.
            if (parcial)
                settlement::Executa(QStringLiteral("UPDATE /*PRG# 3331*/ ORVIK_PEC.LOTE_ABATE SET INTEGRAL = 1 "
                                       "WHERE ID_LOTE_ABATE = :LOTE"),
                        {{"LOTE", lote}});
            // Taken out of the row before the new pricing, because PrecificaLote starts from the
            // incentive the row holds.
            settlement::RetiraIncentivoPrecoce(lote, &a);
            settlement::Executa(QStringLiteral("DELETE /*PRG# 3331*/ FROM ORVIK_PEC.ACERTO_LOTE\n"
                                   " WHERE ID_ACERTO = :ID_ACERTO AND ID_LOTE_ABATE = :LOTE"),
                    {{"ID_ACERTO", IdAcerto()}, {"LOTE", lote}});
            // Reopened so that the current row is a remaining lot; its id, or 0 when none is left,
            // goes to the pricing below. The totals are cleared in between, so that 0 stores
            // zeros.
            AtivaQuery();
            ZeraValores();
            PrecificaLote(Q_LotesAbatidos->IsEmpty() ? 0 : Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat());
            // The settlement's occurrences are deleted only when its last lot leaves.
            if (Q_LotesAbatidos->IsEmpty())
                settlement::Executa(QStringLiteral("DELETE /*PRG# 3331*/ FROM ORVIK_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = :ID_ACERTO"),
                        {{"ID_ACERTO", IdAcerto()}});
            tx.Commit();
        } catch (...) {
            // Undone before the reload, which would otherwise read the half-made removal.
            tx.Rollback();
            // The row shows again what the database holds.
            try {
                a.CancelUpdates();
                RecarregaCabecalho();
                AtivaQuery();
            } catch (...) {
            }
            throw;
        }
    }
    B_TFSA->setEnabled(TemLotes());
    // What the notes still lack to reach the gross value, returned amounts added back: 10,000.00
    // less notes of 9,000.00 plus returns of 200.00 gives 1,200.00. A negative result is shown as
    // 0.
    const double complemento = a.FieldByName("VALOR_BRUTO").AsFloat() - Cabecalho->TotalNotasPessoaJuridica(IdAcerto()) +
                               Cabecalho->ValorDevolucaoAcerto(IdAcerto());
    edtValorComplemento->SetValue(complemento > 0 ? complemento : 0);
    // A removal only undoes the funds; the next lot added computes those that the parameters ask
    // for.
    DesfazFundos();
    habilitaTxtTotais();
}

void TF_ItemFaturamentoDetalhe::B_FundepecClick(QObject *)
{
    const double acerto = IdAcerto(), empresa = Cabecalho->Empresa();
    const RecargaAoFim recarga(this);
    // Undone first and then computed anew. The company's DESCONTAR_FUNDEPEC is not consulted here:
    // pressing the button is enough.
    settlement::DesfazFundo(settlement::Fundo::Fundepec, acerto, empresa);
    settlement::CalculaFundo(settlement::Fundo::Fundepec, acerto, empresa);
}

void TF_ItemFaturamentoDetalhe::B_TFSAClick(QObject *)
{
    Query &a = Acerto();
    const double nota = a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    const double empresa = Cabecalho->Empresa();
    // The caption holds the state, so it is compared with the same translated text that FormShow
    // and this method set.
    const bool calcular = B_TFSA->text() == tr("Calcular &TFSA");
    if (calcular) {
        if (MessageDlg(tr("Deseja calcular o Desconto TFSA para a Nota de Entrada gerara no Acerto? "),
                       MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            return;
        settlement::CalculaTFSA(nota, empresa);
        // With the discount calculated the settlement is locked. The button itself is enabled
        // again right after, since it is the way to undo it.
        HabilitaEdicao(false);
        B_TFSA->setEnabled(true);
        if (a.State() == DataSetState::Browse)
            a.Edit();
        // The row on screen counts as closed from here on, which is the value
        // VerificaAcertoEncerrado compares with the stored one.
        a.FieldByName("ENCERRADO").SetAsInteger(1);
        B_TFSA->setText(tr("Desfazer &TFSA"));
    } else {
        if (MessageDlg(tr("Deseja desfazer o Cálculo do Desconto TFSA para a Nota de Entrada gerara no Acerto? "),
                       MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            return;
        settlement::DesfazTFSA(nota, empresa);
        B_TFSA->setText(tr("Calcular &TFSA"));
        HabilitaEdicao(true);
    }
}

void TF_ItemFaturamentoDetalhe::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    TCF_ItemFaturamentoDetalhe::FormKeyDown(Sender, Key, Shift);
    // Ctrl alone with F12 shows or hides the Fundepec button: Ctrl+Shift+F12 does not match.
    // Modifiers outside the mask, such as the keypad's, are ignored.
    if (Key == Qt::Key_F12 && (Shift & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier) {
        const bool mostra = !B_Fundepec->isVisible();
        B_Fundepec->setVisible(mostra);
        B_Fundepec->setEnabled(mostra);
    }
    // The hidden item's key (from the parameters) acts though it is never shown.
    if (Key && !Atalhos1->shortcut().isEmpty() &&
        QKeySequence(QKeyCombination(Shift, Qt::Key(Key))) == Atalhos1->shortcut()) {
        // Zero marks the key as used before the login opens.
        Key = 0;
        Atalhos1->Click();
    }
}

// Order matters: the pending occurrence is posted so that the checks see it, the checks may keep
// the window open, and only a window that really closes resets the header's advances.
void TF_ItemFaturamentoDetalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    PostaOcorrenciaPendente();
    bool podeFechar = true;
    FormCloseQuery(Sender, podeFechar);
    if (!podeFechar) {
        // caNone keeps the editor open; nothing has been reset at this point.
        Action = caNone;
        return;
    }
    TCF_ItemFaturamentoDetalhe::FormClose(Sender, Action);
    if (Action == caNone)
        return;
    Cabecalho->adiantamento = 0;
    Cabecalho->adiantamento_compra = 0;
    // A settlement emptied of lots here is deleted by the header's delete action.
    if (LotesNaAbertura && !Acerto().IsEmpty() && !TemLotes()) {
        // Pending edits are dropped first, so that the header's delete finds the row at rest.
        if (Acerto().State() != DataSetState::Browse)
            Acerto().Cancel();
        Cabecalho->SpeedButton6->Click();
    }
}

// ---- The legal entity's notes ("NF PJ / NFe") ------------------------------

namespace {

// Reaches tr through the editor's class, so the title is translated in the same context as the
// editor's other messages.
void aviso(const QString &texto)
{
    MessageBox(texto, TF_ItemFaturamentoDetalhe::tr("Atenção"), MB_OK | MB_ICONWARNING);
}

// Shows the warning and then raises the silent exception of Abort, which stops the post or delete
// whose handler called it. The noreturn mark lets the handlers go on without a return after each
// refusal.
[[noreturn]] void recusa(const QString &texto)
{
    aviso(texto);
    Abort();
}

} // namespace

// Reopening puts the list on its first row; a nonzero id moves it back to the note wanted. With 0
// it stays where it opened.
void TF_ItemFaturamentoDetalhe::AbreNotas(double id)
{
    Q_AcertoNotaFiscal->Close();
    Q_AcertoNotaFiscal->ParamByName("ID_ACERTO").SetAsFloat(IdAcerto());
    Q_AcertoNotaFiscal->Open();
    if (id != 0)
        Q_AcertoNotaFiscal->Locate("ID_ACERTO_NOTA_FISCAL", id);
    // Without a note no row scrolls in: the lists show the settlement's own.
    if (Q_AcertoNotaFiscal->IsEmpty()) {
        // An occurrence still being typed is posted before its list is reopened, or it would be
        // lost.
        PostaOcorrenciaPendente();
        AbreOcorrencias();
        AbreFormaPagamento();
        AbreAdiantamentos();
    }
}

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterOpen(Query &q)
{
    q.FieldByName("VALOR").DisplayFormat = QStringLiteral("##,###,##0.00");
    q.FieldByName("BASE_ICMS").DisplayFormat = QStringLiteral("0.00");
    q.FieldByName("ALIQUOTA_ICMS").DisplayFormat = QStringLiteral("0.00");
    // The mask takes the key's 44 digits. Its middle field 0 means that the separators are not
    // stored, so the field holds bare digits, and Q_AcertoNotaFiscalBeforePost can cut the issuer
    // out by position.
    q.FieldByName("CHAVE_ACESSO").EditMask = QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
    q.FieldByName("NUMERO_NOTA").EditMask = MascaraNumeroDocumento();
}

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterInsert(Query &q)
{
    // The key is drawn at insertion and not at posting, so the note can be identified while it is
    // still being filled in.
    q.FieldByName("ID_ACERTO_NOTA_FISCAL").SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_ACERTO_NOTA_FISCAL")));
    q.FieldByName("ID_ACERTO").SetAsFloat(IdAcerto());
    q.FieldByName("TIPO_NOTA").SetAsString(QStringLiteral("J"));
    // A placeholder: the check before posting refuses "0", so the user has to give the real
    // number.
    q.FieldByName("NUMERO_NOTA").SetAsString(QStringLiteral("0"));
    q.FieldByName("SERIE").Clear();
    q.FieldByName("ESPECIE").Clear();
    // A new note is a producer's note until its model says otherwise.
    q.FieldByName("MODELO_DOCUMENTO_FISCAL").SetAsInteger(4);
    for (const char *campo : {"BASE_ICMS", "ALIQUOTA_ICMS", "VALOR"})
        q.FieldByName(QString::fromLatin1(campo)).SetAsFloat(0);
}

// Checks the note before it is posted; each refusal raises and leaves the row in edit. Types are
// "J" for the rancher's note, "C" for a third party's complement, and others for own notes. The
// room check comes first, since no correction of other fields would help when it fails.
void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalBeforePost(Query &q)
{
    const double id = IdAcerto();
    const QString tipo = q.FieldByName("TIPO_NOTA").AsString();
    const double nota = q.FieldByName("ID_ACERTO_NOTA_FISCAL").AsFloat();
    // 1. Room left for a complement or own note, and the rancher's note first.
    if (tipo != QLatin1String("J")) {
        // Sums the settlement's other notes, leaving out this one, so that changing a note does
        // not count it twice, and those in situation "C" or "G".
        const QVariantMap outras = SelectRow(
            QStringLiteral("SELECT /*PRG# 3331*/ COUNT(*) AS QTDE, NVL(SUM(AF.VALOR), 0) AS O\n"
                           "  FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF\n"
                           "  JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AF.SEQUENCIAL_NOTA_ENTRADA\n"
                           "  JOIN ORVIK_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                           " WHERE AF.ID_ACERTO = :ID_ACERTO AND AF.ID_ACERTO_NOTA_FISCAL <> :NOTA\n"
                           "   AND F.SITUACAO NOT IN ('C', 'G')"),
            {{"ID_ACERTO", id}, {"NOTA", nota}});
        if (numero(outras, "QTDE") > 0) {
            const double rv = Cabecalho->ValorDevolucaoAcerto(id);
            const double fd = Parametro("DESTACA_FUNRURAL_NOTA").toInt() == 2
                                  ? Acerto().FieldByName("VALOR_FUNRURAL").AsFloat()
                                  : 0;
            // Room is gross value plus returns plus FUNRURAL when shown on the note. With
            // 10,000.00 + 0 + 150.00 and other notes of 9,000.00, a note of 1,150.00 just fits and
            // one of 1,200.00 is refused. When there are no other standing notes this check is
            // skipped.
            if (settlement::Redonda(2, fd + rv + Acerto().FieldByName("VALOR_BRUTO").AsFloat()) <
                settlement::Redonda(2, q.FieldByName("VALOR").AsFloat() + numero(outras, "O")))
                recusa(tr("Atenção! Não existe valor para ser gerado Nota de Complemento ou Nota Própria! A somatória "
                          "dos valores das notas lançadas já atingiu o valor bruto do acerto!"));
        }
        // A complement or own note completes a note of the rancher, so one of type "J" has to be
        // stored first.
        if (SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ACERTO_NOTA_FISCAL\n"
                                       " WHERE ID_ACERTO = :ID_ACERTO AND TIPO_NOTA = 'J'"),
                        {{"ID_ACERTO", id}})
                .isNull())
            recusa(tr("Atenção! Não é possível lançar uma Nota de Complemento ou Nota Própria sem antes cadastrar uma "
                      "Nota de Terceiro! "));
    } else if (q.FieldByName("ID_NOTA_FISCAL_PRODUTOR").AsFloat() == 0) {
        recusa(tr("Nota Fiscal do Produtor não informada!"));
    }
    // 2. Required fields.
    if (tipo.trimmed().isEmpty())
        recusa(tr("Informar se a nota fiscal é PJ/NFe ou Nota Complementar !"));
    const QString numeroNota = q.FieldByName("NUMERO_NOTA").AsString().trimmed();
    if (numeroNota.isEmpty() || numeroNota.toDouble() == 0)
        recusa(tr("Informar o número da Nota Fiscal!"));
    if (q.FieldByName("ESPECIE").AsString().trimmed().isEmpty())
        recusa(tr("Informar a Espécie da Nota Fiscal!"));
    if (q.FieldByName("SERIE").AsString().trimmed().isEmpty())
        recusa(tr("Informar a Série da Nota Fiscal!"));
    if (q.FieldByName("VALOR").AsFloat() == 0)
        recusa(tr("Informar o valor total da Nota Fiscal!"));
    // 3.
    if (tipo != QLatin1String("J") && q.FieldByName("ALIQUOTA_ICMS").IsNull())
        q.FieldByName("ALIQUOTA_ICMS").SetAsFloat(0);
    // 4. The access key of a note issued by others as NF-e: its issuer, then the key itself.
    if ((tipo == QLatin1String("C") || tipo == QLatin1String("J")) &&
        q.FieldByName("ESPECIE").AsString() == QLatin1String("NFe")) {
        // The key is required for these two types when the species is "NFe"; own notes do not pass
        // through here.
        const QString chave = q.FieldByName("CHAVE_ACESSO").AsString().trimmed();
        if (chave.isEmpty()) {
            MessageDlg(tr("A chave de acesso deve ser informada quando nota for complementar ou terceiro e espécie for "
                          "NFe! "),
                       MsgDlgType::mtInformation, mbOK);
            Abort();
        }
        // The issuer's document comes from the first source that has one: the property's CNPJ,
        // then the rancher's record, where a flag chooses between two fields, then the digits of
        // the entity's document. Padding to 14 places gives an 11-digit CPF three leading zeros,
        // the form it has in the key.
        const QVariantMap emitente = SelectRow(
            QStringLiteral("SELECT /*PRG# 3331*/ LPAD(COALESCE(NULLIF(PR.CNPJ_PROPRIEDADE, ''),\n"
                           "         CASE WHEN NVL(PC.UTILIZA_CNPJ_SEFAZ, 0) = 0 THEN NULLIF(PC.CPF_CNPJ, '')\n"
                           "              ELSE NULLIF(PC.CNPJ, '') END,\n"
                           "         ORVIK.SO_NUMERO(E.CPF_CNPJ), ''), 14, '0') AS DOCUMENTO,\n"
                           "       ES.CODIGO_ORGAO_SEFAZ\n"
                           "  FROM ORVIK_PEC.PROPRIEDADE_RURAL PR\n"
                           "  LEFT JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE\n"
                           "  LEFT JOIN ORVIK_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = PR.ID_ENTIDADE\n"
                           "  LEFT JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP\n"
                           "  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
                           "  LEFT JOIN ORVIK_MAT.ESTADO ES ON ES.UF = CI.UF\n"
                           " WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE"),
            {{"PROPRIEDADE", Acerto().FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()}});
        const QString documento = emitente.value("DOCUMENTO").toString();
        // Positions 7 to 20 of the key hold the issuer. It is compared before the full check so
        // that the message can show both documents.
        if (chave.mid(6, 14) != documento) {
            MessageDlg(tr("O CNPJ: ") + chave.mid(6, 14) +
                           tr(" informado na chave de acesso diverge do CNPJ/CPF cadastrado na Propriedade rural ou "
                              "Entidade: ") +
                           documento + QStringLiteral(" !"),
                       MsgDlgType::mtError, mbOK);
            Abort();
        }
        QString mensagem;
        ValidaChaveAcesso(chave, emitente.value("CODIGO_ORGAO_SEFAZ").toInt(), documento,
                          q.FieldByName("DATA_EMISSAO").AsDateTime().date(), 55,
                          SomenteNumeros(q.FieldByName("SERIE").AsString()).toInt(),
                          SomenteNumeros(numeroNota).toInt(), QString(), mensagem);
        // The check answers through mensagem: empty text means that the key agrees with state,
        // issuer, date, series and number.
        if (!mensagem.trimmed().isEmpty()) {
            MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
            Abort();
        }
    }
    // 5. The complement category.
    if (tipo == QLatin1String("C")) {
        // A complement needs a category that exists, is active and is marked as a complement one.
        // Presence is tested first, to give the more precise message.
        if (q.FieldByName("CATEGORIA_COMPLEMENTO").AsFloat() == 0)
            recusa(tr("Operação não permitida! Para o Tipo de Nota \"Terceiro Complemento\" é obrigatório informar a "
                      "Categoria Entrada. Por favor verifique."));
        if (SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
                                       "   AND NVL(NOTA_COMPLEMENTO, 0) = 1 AND NVL(ATIVA, 0) = 1"),
                        {{"CATEGORIA", q.FieldByName("CATEGORIA_COMPLEMENTO").AsFloat()}})
                .isNull())
            recusa(tr("Atenção! Categoria não localizada. Verifique se a categoria está ativa e se é uma categoria de "
                      "complemento!"));
    } else {
        // Cleared for the other types, so a category chosen before the type was changed is not
        // stored.
        q.FieldByName("CATEGORIA_COMPLEMENTO").Clear();
    }
}

// Keeps the rule of the posting check from the other side: a rancher's note cannot leave while a
// complement or own note that still stands depends on it. Notes of other types are deleted without
// this test.
void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalBeforeDelete(Query &q)
{
    if (q.FieldByName("TIPO_NOTA").AsString() != QLatin1String("J"))
        return;
    if (!SelectValue(QStringLiteral("SELECT /*PRG# 3331*/ 1 FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF\n"
                                    "  JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AF.SEQUENCIAL_NOTA_ENTRADA\n"
                                    "  JOIN ORVIK_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                                    " WHERE AF.ID_ACERTO = :ID_ACERTO AND AF.TIPO_NOTA <> 'J'\n"
                                    "   AND F.SITUACAO NOT IN ('C', 'G')"),
                     {{"ID_ACERTO", IdAcerto()}})
             .isNull())
        recusa(tr("Atenção! Operação não permitida, primeiro exclua as Notas Terceiro Complemento ou Própria!"));
}

// Expects the note row to be in the database already and a transaction to be open in the caller.
// The sharing of the FUNRURAL comes second, because it goes over the whole settlement and must
// include the note just generated.
void TF_ItemFaturamentoDetalhe::GeraNotaFiscal()
{
    const double nota = Q_AcertoNotaFiscal->FieldByName("ID_ACERTO_NOTA_FISCAL").AsFloat();
    settlement::Executa(QStringLiteral("CALL PKG_ACERTO.GERA_ACERTO_NOTA_FISCAL(:ID_ACERTO, :NOTA)"),
            {{"ID_ACERTO", IdAcerto()}, {"NOTA", nota}});
    settlement::Executa(QStringLiteral("CALL PKG_ACERTO.RATEIO_FUNRURAL_TRIBUTACAO(:ID_ACERTO)"), {{"ID_ACERTO", IdAcerto()}});
}

// Saves a changed note and generates its incoming note as one unit. The row is sent with
// ApplyUpdates before GeraNotaFiscal, which reads it in the database.
void TF_ItemFaturamentoDetalhe::GravaNotaFiscal()
{
    Query &q = *Q_AcertoNotaFiscal;
    if (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert)
        q.Post();
    Transaction tx(banco());
    q.ApplyUpdates();
    GeraNotaFiscal();
    tx.Commit();
    // Last, after the commit: had anything failed before, the dataset would still hold its changes
    // as pending.
    q.CommitUpdates();
}

// Funds after a change in the notes. Two are computed without consulting the parameters, unlike in
// CalculaFundos; the third needs its parameter, no third-party note and at least one lot.
void TF_ItemFaturamentoDetalhe::CalculaFundosNotas()
{
    const double acerto = IdAcerto(), empresa = Cabecalho->Empresa();
    const RecargaAoFim recarga(this);
    settlement::CalculaFundo(settlement::Fundo::Fundepec, acerto, empresa);
    settlement::CalculaFundo(settlement::Fundo::Fundeinfra, acerto, empresa);
    if (Parametro("FUNDESA_CALCULAR").toInt() == 1 && !Terceiros() && TemLotes())
        settlement::CalculaFundo(settlement::Fundo::Fundesa, acerto, empresa);
}

void TF_ItemFaturamentoDetalhe::SpeedButton17Click(QObject *)
{
    if (VerificaAcertoEncerrado())
        return;
    // The notes are measured against the value that the lots give, so there must be lots first.
    if (!TemLotes()) {
        aviso(tr("Atenção! Informe os Lotes Abatidos do Acerto!"));
        return;
    }
    // Remembers the current note, so that the list returns to it after being reopened; 0 when
    // there was none.
    const double atual = Q_AcertoNotaFiscal->IsEmpty() ? 0
                                                        : Q_AcertoNotaFiscal->FieldByName("ID_ACERTO_NOTA_FISCAL").AsFloat();
    // The funds are undone before the dialog opens, so each way out below has to compute them
    // again, the failure path included.
    DesfazFundos();
    try {
        F_ItemFaturamentoDetalheNotasFiscais = CreateForm<TF_ItemFaturamentoDetalheNotasFiscais>(this);
        struct Libera {
            ~Libera()
            {
                // The dialog is freed when this block ends, before the catch block runs, so the
                // repairs there no longer meet an open window on the dataset.
                if (F_ItemFaturamentoDetalheNotasFiscais)
                    F_ItemFaturamentoDetalheNotasFiscais->Free();
                F_ItemFaturamentoDetalheNotasFiscais = nullptr;
            }
        } libera;
        F_ItemFaturamentoDetalheNotasFiscais->Editor = this;
        // The note's incoming note is generated in the dialog's save, so no
        // note row is ever stored without it.
        TF_DetailGrid5::OnCommitScope gera(*F_ItemFaturamentoDetalheNotasFiscais, [this](int acao) {
            if (acao == 0)
                GeraNotaFiscal();
        });
        F_ItemFaturamentoDetalheNotasFiscais->NovoRegistro(*Q_AcertoNotaFiscal);
    } catch (...) {
        try {
            // Drops the half-made note, then computes the funds for the notes that remain. Errors
            // of this repair are swallowed so that the user sees the original one.
            if (Q_AcertoNotaFiscal->State() != DataSetState::Browse)
                Q_AcertoNotaFiscal->Cancel();
            Q_AcertoNotaFiscal->CancelUpdates();
            CalculaFundosNotas();
        } catch (...) {
        }
        throw;
    }
    CalculaFundosNotas();
    AbreNotas(atual);
    Query &a = Acerto();
    if (a.FieldByName("DEVOLUCAO_FINANCEIRA").IsNull() && Cabecalho->Faturamento &&
        !Cabecalho->Faturamento->Q_ParametrosMateriais->IsEmpty()) {
        if (a.State() == DataSetState::Browse)
            a.Edit();
        a.FieldByName("DEVOLUCAO_FINANCEIRA")
            .SetValue(Cabecalho->Faturamento->Q_ParametrosMateriais->FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").Value());
    }
}

// Deletes the current note with its titles and its incoming note. An authorised or cancelled one
// is refused. The refusals come before DesfazFundos, so they leave the funds untouched.
void TF_ItemFaturamentoDetalhe::SpeedButton19Click(QObject *)
{
    if (VerificaAcertoEncerrado())
        return;
    Query &q = *Q_AcertoNotaFiscal;
    if (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert)
        q.Post();
    if (q.IsEmpty())
        return;
    const QString situacao = q.FieldByName("SITUACAO").AsString();
    if (situacao == QLatin1String("Autorizada")) {
        aviso(tr("Atenção! Operação não permitida a Nota Fiscal está Autorizada!"));
        return;
    }
    if (situacao == QLatin1String("Cancelada")) {
        aviso(tr("Atenção! Operação não permitida a Nota Fiscal está Cancelada!"));
        return;
    }
    DesfazFundos();
    try {
        // Read before the row is deleted, since afterwards the dataset stands on another note or
        // on none.
        const double nota = q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
        Transaction tx(banco());
        // Titles go first, while the note they belong to still exists.
        if (nota > 0 && TRegrasAcerto::ExisteTituloNota(nota))
            TRegrasAcerto::ExcluiTitulosNota(nota);
        // Runs Q_AcertoNotaFiscalBeforeDelete, which can refuse by raising; the catch block then
        // restores the list and the funds.
        q.Delete();
        q.ApplyUpdates();
        // The incoming note was made for this row alone and was never
        // authorised: it goes with it.
        if (nota > 0) {
            // The electronic note's id is stored in the incoming note, so it is fetched before
            // that row goes. The deletion follows the references: incoming note first, then the
            // electronic note it names.
            const QVariant nfe = SelectValue(QStringLiteral("SELECT ID_NOTA_FISCAL FROM ORVIK_MAT.NOTA_ENTRADA "
                                                            "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                                             {{"NOTA", nota}});
            settlement::Executa(QStringLiteral("DELETE /*PRG# 3331*/ FROM ORVIK_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                    {{"NOTA", nota}});
            if (!nfe.isNull())
                settlement::Executa(QStringLiteral("DELETE /*PRG# 3331*/ FROM ORVIK_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NFE"),
                        {{"NFE", nfe}});
        }
        // Shares the FUNRURAL again among the notes that are left, so it has to follow the
        // deletions.
        settlement::Executa(QStringLiteral("CALL PKG_ACERTO.RATEIO_FUNRURAL_TRIBUTACAO(:ID_ACERTO)"),
                {{"ID_ACERTO", IdAcerto()}});
        tx.Commit();
        q.CommitUpdates();
    } catch (...) {
        // The row returns to the list, and the funds undone above are computed again for the
        // unchanged notes.
        try {
            q.CancelUpdates();
            AbreNotas();
            CalculaFundosNotas();
        } catch (...) {
        }
        throw;
    }
    CalculaFundosNotas();
    AbreNotas();
}

// The complement's fields can be typed in only while no complement note exists. Switching off also
// empties them; switching on with an existing complement leaves the texts in place but locked.
void TF_ItemFaturamentoDetalhe::HabilitaComplemento(bool on)
{
    const bool habilita = on && Acerto().FieldByName("SEQUENCIAL_NOTA_COMPLEMENTO").AsFloat() <= 0;
    for (TEdit *e : {edtNumeroComplemento, edtEspecieComplemento, edtSerieComplemento}) {
        e->setEnabled(habilita);
        if (!on)
            e->clear();
    }
}

void TF_ItemFaturamentoDetalhe::CheckBox2Click(QObject *) { HabilitaComplemento(CheckBox2->Checked()); }

// Sets the third-party note fields for three cases: no third-party note, where all is emptied and
// locked; a legal entity with an incoming note, where the stored data is shown locked; and
// otherwise, where the user types them in.
void TF_ItemFaturamentoDetalhe::ConfiguraNotaTerceiros(bool terceiros)
{
    // Empties and locks the complement first, so that data of a settlement shown earlier does not
    // remain in the cases below.
    HabilitaComplemento(false);
    Query &a = Acerto();
    const QList<QWidget *> principais{edtNumeroNota, edtEspecieNota, edtSerieNota};
    if (!terceiros) {
        for (QWidget *w : principais)
            w->setEnabled(false);
        for (TEdit *e : {edtNumeroNota, edtEspecieNota, edtSerieNota})
            e->clear();
        CheckBox2->SetChecked(false);
        CheckBox2->setEnabled(false);
        edtValorNota->SetValue(0);
        edtValorComplemento->SetValue(0);
        edtValorNota->setEnabled(false);
        edtValorComplemento->setEnabled(false);
        return;
    }
    if (PessoaJuridica() && a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() > 0) {
        edtNumeroNota->SetText(a.FieldByName("NOTA_ENTRADA").AsString());
        edtEspecieNota->SetText(a.FieldByName("ESPECIE_NOTA_ENTRADA").AsString());
        edtSerieNota->SetText(a.FieldByName("SERIE_NOTA_ENTRADA").AsString());
        edtValorNota->SetValue(Cabecalho->TotalNotasPessoaJuridica(IdAcerto()));
        for (QWidget *w : principais)
            w->setEnabled(false);
        edtValorNota->setEnabled(false);
        CheckBox2->setEnabled(false);
        // A stored complement is shown with its box ticked, but the box stays disabled: the
        // complement cannot be dropped from here.
        if (a.FieldByName("SEQUENCIAL_NOTA_COMPLEMENTO").AsFloat() > 0) {
            CheckBox2->SetChecked(true);
            edtNumeroComplemento->SetText(a.FieldByName("NOTA_ENTRADA_COMPLEMENTO").AsString());
            edtEspecieComplemento->SetText(a.FieldByName("ESPECIE_NOTA_COMPLEMENTO").AsString());
            edtSerieComplemento->SetText(a.FieldByName("SERIE_NOTA_COMPLEMENTO").AsString());
            edtValorComplemento->SetValue(a.FieldByName("VALOR_TOTAL_NOTA_COMPLEMENTO").AsFloat());
        }
        edtValorComplemento->setEnabled(false);
    } else {
        for (QWidget *w : principais)
            w->setEnabled(true);
        CheckBox2->setEnabled(true);
        edtValorNota->setEnabled(true);
        // The complement's value is locked in all three cases, because SpeedButton6Click computes
        // it from gross value, notes and returns.
        edtValorComplemento->setEnabled(false);
    }
}
