/*
 * Lists the orders of the company chosen in the combo and opens the windows that work on the
 * current one. Pesquisa is the centre: it copies three query texts from their Old templates, binds
 * the search dialog's criteria to all of them and opens them. Opening the list sets its formats
 * and runs MainTableAfterScroll, which enables the buttons for the current row. FormCreate must
 * have built the search dialog before FormShow runs, because Pesquisa uses it without a test.
 * Campo hands the current row's values to the other windows.
 */
#include "settlement/U_FaturamentoEntrada.h"

#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_LoginFaturamento.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "settlement/FaturamentoSql.h"
#include "settlement/U_ConsultaCarcacas.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoEntradaAtalhos.h"
#include "settlement/U_FaturamentoPesquisa.h"

#include <QDate>

using namespace orvik;

// FormDestroy sets this back to null only when it points at the window being destroyed, so
// destroying another instance does not cut off the one in use.
TF_FaturamentoEntrada *F_FaturamentoEntrada = nullptr;

namespace {

// Shared by the list's value columns and both totals, so the amounts read alike.
const char *const kFormatoValor = "##,###,##0.00";

// Looked up with FindField, so a column missing from the current SQL is skipped instead of raising
// an error. The names hold accented letters, hence the conversion with fromUtf8.
const char *const kColunasValor[] = {"Distância Terra", "Distância Asfalto", "Distância Total",
                                     "Valor Total Compra", "Valor Total Acerto", "ALIQUOTA_ICMS",
                                     "REDUCAO_ICMS", "VALOR_ICMS", "VALOR_FUNRURAL", "ALIQUOTA_FUNRURAL",
                                     "KM_FRETE", "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA"};

// The key combination written in the parameters ("Ctrl+Shift+F2"); none when
// the text names none.
QKeySequence atalho(const QString &texto)
{
    // One chord only: "Ctrl+Shift+F2" passes, "Ctrl+K, Ctrl+C" has a count of 2 and gives none.
    // Blank text has a count of 0, so k[0] is not read for it.
    const QKeySequence k = QKeySequence::fromString(texto.trimmed(), QKeySequence::PortableText);
    return k.count() == 1 && k[0].key() != Qt::Key_unknown ? k : QKeySequence();
}

} // namespace

TF_FaturamentoEntrada::TF_FaturamentoEntrada(QWidget *owner) : TCF_FaturamentoEntrada(owner)
{
    KeyPreview = true;
    B_Altera->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    // The menu item and the double click go through the button's own click, so the three ways
    // share one handler.
    Detalhe1->OnClick = [this](QObject *) { B_Altera->Click(); };
    DBGrid1->OnDblClick = [this](QObject *) { B_Altera->Click(); };
    B_Print->OnClick = [this](QObject *s) { B_PrintClick(s); };
    B_Pesquisa_Principal->OnClick = [this](QObject *s) { B_Pesquisa_PrincipalClick(s); };
    DBLookupComboBox1->OnCloseUp = [this](QObject *s) { DBLookupComboBox1CloseUp(s); };
    Atalhos1->OnClick = [this](QObject *s) { Atalhos1Click(s); };
    DBGrid1->OnDrawColumnCell = [this](QObject *s, CellDraw &c) { DBGrid1DrawColumnCell(s, c); };
    DBGrid1->OnTitleClick = [this](TColumn &c) { CliqueTitulo(&c); };
    MainTable->AfterScroll = [this](Query &q) { MainTableAfterScroll(q); };
    MainTable->AfterOpen = [this](Query &q) {
        MainTableAfterOpen(q);
        for (const char *campo : kColunasValor)
            if (Field *f = q.FindField(QString::fromUtf8(campo)))
                f->DisplayFormat = QLatin1String(kFormatoValor);
        // Called explicitly so that the buttons match the new result whatever row it leaves
        // current, and also when it is empty.
        MainTableAfterScroll(q);
    };
    // The totals' texts show again once their format is set.
    Q_TotalOrdemCompra->AfterOpen = [this](Query &q) {
        q.FieldByName("TOTAL REAIS").DisplayFormat = QLatin1String(kFormatoValor);
        DS_TotalOrdemCompra->notifyDataChanged(nullptr);
    };
    Q_TotalGeral->AfterOpen = [this](Query &q) {
        for (const char *campo : {"VALOR_TOTAL_COMPRA", "VALOR_TOTAL_ACERTO"})
            q.FieldByName(campo).DisplayFormat = QLatin1String(kFormatoValor);
        DS_TotalGeral->notifyDataChanged(nullptr);
    };

    // A list of orders: nothing is added or deleted here.
    for (QWidget *b : {static_cast<QWidget *>(B_Novo), static_cast<QWidget *>(B_Exclui)})
        b->hide();
    Novo1->setVisible(false);
    Exclui1->setVisible(false);
    Imprime1->setVisible(false);
    Imprime1->setEnabled(false);
    B_Pesquisa_Principal->show();
    // Disabled until MainTableAfterScroll finds a row with carcasses.
    B_Print->setEnabled(false);
}

void TF_FaturamentoEntrada::FormCreate(QObject *Sender)
{
    TCF_FaturamentoEntrada::FormCreate(Sender);
    // Both windows are built once and kept for the life of this one. Their handlers test the
    // Faturamento pointer and do nothing while it is null, so it is set right after each creation.
    F_FaturamentoPesquisa = CreateForm<TF_FaturamentoPesquisa>(this);
    F_FaturamentoPesquisa->Faturamento = this;
    F_FaturamentoEntradaAtalhos = CreateForm<TF_FaturamentoEntradaAtalhos>(this);
    F_FaturamentoEntradaAtalhos->Faturamento = this;
}

void TF_FaturamentoEntrada::FormDestroy(QObject *Sender)
{
    TCF_FaturamentoEntrada::FormDestroy(Sender);
    // The handlers go before the child windows are freed, so that a late scroll or reopening of
    // the list does not reach F_FaturamentoEntradaAtalhos after it is gone.
    MainTable->AfterScroll = nullptr;
    MainTable->AfterOpen = nullptr;
    if (F_FaturamentoPesquisa) {
        F_FaturamentoPesquisa->Free();
        F_FaturamentoPesquisa = nullptr;
    }
    if (F_FaturamentoEntradaAtalhos) {
        F_FaturamentoEntradaAtalhos->Free();
        F_FaturamentoEntradaAtalhos = nullptr;
    }
    if (F_FaturamentoEntrada == this)
        F_FaturamentoEntrada = nullptr;
}

double TF_FaturamentoEntrada::EmpresaSelecionada() const { return DBLookupComboBox1->KeyValue().toDouble(); }

QVariant TF_FaturamentoEntrada::Campo(const QString &nome) const
{
    // A closed or empty list gives an invalid QVariant, which reads as 0 or as empty text. Callers
    // lean on this: on an empty list B_AlteraClick compares "" with "C" and stops, and the print
    // button compares 0 with 0 and is disabled.
    if (!MainTable->Active() || MainTable->IsEmpty())
        return QVariant();
    return MainTable->FieldByName(nome).Value();
}

// Reopens both parameter queries for the company in the combo and takes the hidden shortcut from
// the first. It must run again after each change of company, or the shortcut and defaults of the
// former one would stay in force.
void TF_FaturamentoEntrada::abreParametros()
{
    for (Query *q : {Q_Parametros, Q_ParametrosMateriais}) {
        q->Close();
        q->ParamByName("EMPRESA").SetAsFloat(EmpresaSelecionada());
        q->Open();
    }
    // Without a parameter row the shortcut is emptied. FormKeyDown tests for that, so no key then
    // opens the login.
    Atalhos1->setShortcut(Q_Parametros->IsEmpty() ? QKeySequence()
                                                  : atalho(Q_Parametros->FieldByName("FUNCAO").AsString()));
}

void TF_FaturamentoEntrada::FormShow(QObject *Sender)
{
    TCF_FaturamentoEntrada::FormShow(Sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    // The company comes first: abreParametros and Pesquisa both bind the combo's value.
    DBLookupComboBox1->SetKeyValue(RetornaEmpresaCorrente());
    abreParametros();
    F_FaturamentoPesquisa->AbreListas();
    // Both dates are set before the first search, so the window opens on today's orders alone
    // while the dialog's date box is ticked.
    F_FaturamentoPesquisa->cxDateEdit1->SetDate(QDate::currentDate());
    F_FaturamentoPesquisa->cxDateEdit2->SetDate(QDate::currentDate());
    Pesquisa();
    // Placed after the search, because the scroll handler it triggers sets the same buttons from
    // the current row. This call leaves the real settlement enabled until the next scroll decides
    // again.
    F_FaturamentoEntradaAtalhos->Habilita(true, true, false, false);
}

void TF_FaturamentoEntrada::Pesquisa()
{
    TF_FaturamentoPesquisa &p = *F_FaturamentoPesquisa;
    // Leaves the field being edited before the criteria are read.
    p.SetActiveControl(nullptr);
    const QDate inicio = p.cxDateEdit1->Date();
    const QDate fim = p.cxDateEdit2->Date();
    // Compared only when both dates are filled in; equal dates pass, giving a search of one day.
    // On refusal the method returns before closing anything, so the former list stays on screen.
    if (inicio.isValid() && fim.isValid() && inicio > fim) {
        MessageDlg(tr("Data Inicial não pode ser maior que a Data Final!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    const std::pair<Query *, Query *> textos[] = {
        {MainTable, MainTableOld}, {Q_TotalOrdemCompra, Q_TotalOrdemCompraOld}, {Q_TotalGeral, Q_TotalGeralOld}};
    for (const auto &[q, modelo] : textos) {
        q->Close();
        // Taken fresh from the template at each search. The substitutions below use up the
        // markers, so working on the text of the last search would make a change of CheckBox1 have
        // no effect.
        q->SQL.SetText(modelo->SQL.Text());
        // With the box ticked the markers stay in the text, where they are plain SQL comments and
        // filter nothing.
        if (!CheckBox1->Checked()) {
            SubstituiTextoSQL(q, QStringLiteral("/*FILTRO*/"), settlement::FiltroNotasProdutor());
            SubstituiTextoSQL(q, QStringLiteral("/*FILTRO2*/"), settlement::FiltroAcertoComum());
        }
    }
    const QVariant especie = p.DBLookupComboBox1->KeyValue();
    const bool datas = p.CheckBox7->Checked();
    const std::pair<TCheckBox *, const char *> situacoes[] = {{p.CheckBox1, "PE"}, {p.CheckBox2, "FE"},
                                                              {p.CheckBox3, "RE"}, {p.CheckBox4, "AC"},
                                                              {p.CheckBox5, "AP"}, {p.CheckBox6, "CA"}};
    const char *tiposData[] = {"ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"};
    // A second pass, so that all three texts are final before values are bound. List and totals
    // get the same criteria and so describe the same orders.
    for (const auto &[q, modelo] : textos) {
        auto par = [q](const char *n) -> Param & { return q->ParamByName(QLatin1String(n)); };
        par("EMPRESA").SetAsFloat(EmpresaSelecionada());
        // The number box only tells whether the criterion is in use; the value bound is the id the
        // dialog keeps. A box back at 0 therefore binds 0 even if an id from an earlier choice
        // remains.
        par("ASSESSOR").SetAsFloat(p.NumEdit4->Value() != 0 ? p.assessor : 0);
        par("PROPRIETARIO").SetAsFloat(p.NumEdit5->Value() != 0 ? p.proprietario : 0);
        par("ID_ESPECIE_GADO").SetAsFloat(especie.isNull() ? 0 : especie.toDouble());
        par("ID_ORDEM_COMPRA_GADO").SetAsFloat(p.NumEdit6->Value());
        for (const char *n : {"DATA_INICIO", "DATA_FIM"}) {
            const QDate d = QLatin1String(n) == QLatin1String("DATA_INICIO") ? inicio : fim;
            if (d.isValid())
                par(n).SetAsDate(d);
            else {
                // A missing date is bound as null, with the type stated so that the parameter is
                // still a date.
                par(n).Clear();
                par(n).DataType = FieldType::Date;
            }
        }
        // At most one flag is 1. With dates on and item 1 chosen, ABATE gets 1 and the other three
        // 0; with CheckBox7 off all four get 0.
        for (int i = 0; i < 4; ++i)
            par(tiposData[i]).SetAsInteger(datas && p.RadioGroup1->ItemIndex() == i ? 1 : 0);
        for (int i = 0; i < 6; ++i) {
            // SITUACAO1 to SITUACAO6 follow the order of the pairs above. With just the third box
            // ticked, SITUACAO3 is "RE" and the other five are null.
            Param &s = q->ParamByName(QStringLiteral("SITUACAO%1").arg(i + 1));
            if (situacoes[i].first->Checked())
                s.SetAsString(situacoes[i].second);
            else
                s.Clear();
        }
    }
    MainTable->Open();
    Q_TotalOrdemCompra->Open();
    Q_TotalGeral->Open();
}

void TF_FaturamentoEntrada::MainTableAfterScroll(Query &)
{
    // The producer notes are looked up only when there is a row, one small query for each scroll.
    // An order with notes can be opened for settlement; one without them gets the real settlement
    // button instead.
    const bool notas =
        MainTable->Active() && !MainTable->IsEmpty() &&
        !SelectValue("SELECT /*3320*/ 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = :ID",
                     {{"ID", Campo(QString::fromUtf8("Número Ordem Compra"))}})
             .isNull();
    B_Altera->setEnabled(notas);
    Detalhe1->setEnabled(notas);
    if (F_FaturamentoEntradaAtalhos)
        F_FaturamentoEntradaAtalhos->Habilita(F_FaturamentoEntradaAtalhos->B_VisualizaTodos->isEnabled(), !notas,
                                             false, false);
    B_Print->setEnabled(Campo("QUANTIDADE_CARCACAS").toDouble() > 0);
}

// Counts of an order's settlements turned into a colour, first match wins. With 3 settlements, 1
// printed and 2 cancelled, 1 + 2 = 3 gives green; with 1 printed and none cancelled the result is
// blue.
QColor TF_FaturamentoEntrada::CorOrdem(int ordens, double liquido, int lotes, int impressas, int canceladas)
{
    if (ordens == 0 || (liquido == 0 && lotes == 0))
        return Qt::black;
    // Must stand before the green test: 3 cancelled of 3 also satisfies 0 + 3 = 3 there and would
    // come out green.
    if (ordens == canceladas)
        return QColor(145, 61, 4);
    if (impressas + canceladas == ordens || impressas == ordens)
        return QColor(0, 128, 0);
    return Qt::blue;
}

void TF_FaturamentoEntrada::DBGrid1DrawColumnCell(QObject *, CellDraw &cell)
{
    if (!cell.DataSet || cell.DataSet->IsEmpty())
        return;
    // A selected cell keeps the grid's selection colour under its white text,
    // in the coloured value columns too.
    if (cell.Selected && DBGrid1->hasFocus()) {
        cell.TextColor = Qt::white;
        return;
    }
    if (cell.Column) {
        const QString campo = cell.Column->FieldName();
        if (campo == QString::fromUtf8("Valor Total Compra"))
            cell.Background = QColor(255, 255, 217);
        else if (campo == QString::fromUtf8("Valor Total Acerto"))
            cell.Background = QColor(255, 225, 225);
    }
    // Read through the cell and not through Campo, which gives the current row and not the one
    // being painted.
    auto inteiro = [&cell](const char *n) { return cell.Value(QLatin1String(n)).toInt(); };
    cell.TextColor = CorOrdem(inteiro("ORDENS_COMPRA"), cell.Value("VL_LIQUIDO").toDouble(), inteiro("QTD_LT_ABATE"),
                              inteiro("IMPRESSA"), inteiro("CANCELADA"));
}

void TF_FaturamentoEntrada::B_AlteraClick(QObject *Sender)
{
    TCF_FaturamentoEntrada::B_AlteraClick(Sender);
    // Other situations end here without a message; so does an empty list, whose value reads as "".
    if (Campo("SITUACAO_OC").toString() != QLatin1String("C"))
        return;
    F_FaturamentoDetalhe = CreateForm<TF_FaturamentoDetalhe>(nullptr, this);
    // The list and totals show the saved settlements afterwards, also after an error.
    struct Libera {
        // Runs on return and on an exception alike. The header window is freed before the search,
        // and its global pointer is cleared so that nothing reaches it afterwards. Errors of the
        // search are swallowed because an exception leaving a destructor ends the program.
        TF_FaturamentoEntrada *lista;
        ~Libera()
        {
            if (F_FaturamentoDetalhe) {
                F_FaturamentoDetalhe->Free();
                F_FaturamentoDetalhe = nullptr;
            }
            try {
                lista->Pesquisa();
            } catch (...) {
            }
        }
    } libera{this};
    F_FaturamentoDetalhe->ShowModal();
}

void TF_FaturamentoEntrada::B_PrintClick(QObject *Sender)
{
    TCF_FaturamentoEntrada::B_PrintClick(Sender);
    auto *carcacas = CreateForm<TF_ConsultaCarcacas>(this);
    // Handed over before ShowModal, while the list row is still the one the user clicked on.
    carcacas->OrdemCompra = Campo(QString::fromUtf8("Número Ordem Compra")).toDouble();
    struct Libera {
        TF_ConsultaCarcacas *f;
        ~Libera() { f->Free(); }
    } libera{carcacas};
    carcacas->ShowModal();
}

void TF_FaturamentoEntrada::B_Pesquisa_PrincipalClick(QObject *)
{
    F_FaturamentoPesquisa->show();
    F_FaturamentoPesquisa->raise();
    F_FaturamentoPesquisa->activateWindow();
}

void TF_FaturamentoEntrada::DBLookupComboBox1CloseUp(QObject *)
{
    // A new company changes the list as well as the parameters, the hidden shortcut among them.
    Pesquisa();
    abreParametros();
}

void TF_FaturamentoEntrada::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    TCF_FaturamentoEntrada::FormKeyDown(Sender, Key, Shift);
    // The hidden item's key (from the parameters) acts though it is never shown.
    if (Key && !Atalhos1->shortcut().isEmpty() &&
        QKeySequence(QKeyCombination(Shift, Qt::Key(Key))) == Atalhos1->shortcut()) {
        // Zero marks the key as used. For the same reason a key that the base class has already
        // set to 0 is not looked at here.
        Key = 0;
        Atalhos1->Click();
    }
}

void TF_FaturamentoEntrada::Atalhos1Click(QObject *)
{
    auto *login = CreateForm<TF_LoginFaturamento>(this);
    struct Libera {
        TF_LoginFaturamento *f;
        ~Libera() { f->Free(); }
    } libera{login};
    login->ShowModal();
    // The login is asked for at each use. The guard frees the dialog when the method ends, so
    // conectou is still readable here.
    if (!login->conectou)
        return;
    // Enables both list actions whatever the current row allows; the next scroll narrows the
    // second one again.
    F_FaturamentoEntradaAtalhos->Habilita(true, true, false, false);
    F_FaturamentoEntradaAtalhos->show();
    F_FaturamentoEntradaAtalhos->raise();
}
