/*
 * Gathers what is needed to generate the freight bill for the notes of one shipment, has the
 * database create it, and then opens the bill list. FormShow chooses between two modes from the
 * company's parameters: manual, with weight summed from the notes, or automatic, with weight,
 * value and carrier taken from a query over the orders. Lookups and field exits share the Sai
 * methods, which turn codes into descriptions and keep the carrier's permission for the transport
 * note. The Generate button loads the note list first, since it must be ready when the procedure
 * runs, then calls the procedure inside a transaction.
 */
#include "notes_out/U_GerarFrete.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/FreteSql.h"
#include "notes_out/U_Fretes_CTRC.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

using namespace orvik;

namespace {

constexpr int kContendo = 1;
constexpr int kLimiteObservacao = 200;

// Typing stops at `limite` characters; text set by the program is not cut.
class LimiteDigitado : public QObject {
public:
    // The memo is the filter's QObject parent and deletes it, so the installed filter needs no
    // owner of its own and m_memo does not outlive it.
    LimiteDigitado(TMemo *memo, int limite) : QObject(memo), m_memo(memo), m_limite(limite) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const bool imprimivel = !k->text().isEmpty() && k->text()[0].isPrint();
        // Returning true swallows the key. With 200 characters and no selection a letter is
        // dropped; with 199 it passes. Keys without printable text, such as arrows and Backspace,
        // get through at the limit, and so does typing over a selection, which replaces text
        // instead of adding it.
        return imprimivel && !m_memo->textCursor().hasSelection() && m_memo->Text().size() >= m_limite;
    }

private:
    TMemo *m_memo;
    int m_limite;
};

// The codes start at 1 and match the CASE in the price lookup; a new freight type has to be added
// in both. Any other code shows as empty text.
QString TipoFreteTexto(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("CARNE");
    case 2: return QStringLiteral("FARINHA");
    case 3: return QStringLiteral("SEBO");
    default: return {};
    }
}

// A code field as a number: empty (or blank) gives 0; anything else must be a number.
double Codigo(const TEdit *campo)
{
    const QString t = campo->Text().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The parse follows the C locale, so "12.5" is accepted and "12,5" ends in this error. Callers
    // get either a usable number or an exception, never a silent 0 for bad text.
    if (!ok)
        throw Error(QCoreApplication::translate("TF_GerarFrete", "'%1' não é um valor numérico válido").arg(t));
    return v;
}

} // namespace

// Connects the lookups and field exits, then finds the company. The handlers read Empresa when
// clicked, not when built, so it may be set at the end.
TF_GerarFrete::TF_GerarFrete(QWidget *owner, const notes_out::NotasRomaneio &romaneio)
    : TCF_GerarFrete(owner), m_romaneio(romaneio)
{
    B_GerarFrete->OnClick = [this](QObject *s) { B_GerarFreteClick(s); };
    // The senders offered are limited to the entity types set up for the database user, and
    // DISTINCT removes the repeats of an entity that has several matching relationships.
    B_Remetente->OnClick = [this](QObject *) {
        Pesquisa(QStringLiteral("SELECT DISTINCT E.ID_ENTIDADE AS ENTIDADE, E.NOME AS \"Razão Social\",\n"
                                "       E.FANTASIA AS \"Fantasia\", E.CPF_CNPJ AS \"CPF / CNPJ\"\n"
                                "  FROM ORVIK_VEN.ENTIDADE E\n"
                                "  JOIN ORVIK_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
                                " WHERE R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE FROM ORVIK_VEN.ITEM_SETUP_ENTIDADE I\n"
                                "                               JOIN ORVIK_VEN.SETUP_ENTIDADE S ON S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE\n"
                                "                              WHERE S.USERNAME = :USUARIO)\n"
                                " ORDER BY 2"),
                 2, Edit_Remetente, [this] { SaiRemetente(); }, {{"USUARIO", RetornaUsuarioBanco()}});
    };
    B_PrecoFrete->OnClick = [this](QObject *) {
        Pesquisa(QStringLiteral("SELECT ID_PRECO_FRETE AS \"Código\", COMPLEMENTO_CIDADE AS \"Descrição\",\n"
                                "       CASE TIPO_FRETE WHEN 1 THEN 'CARNE' WHEN 2 THEN 'FARINHA' WHEN 3 THEN 'SEBO' END\n"
                                "         AS \"Tipo Frete\"\n"
                                "  FROM ORVIK_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = :EMPRESA\n"
                                " ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE"),
                 2, Edit_PrecoFrete, [this] { SaiPrecoFrete(); }, {{"EMPRESA", Empresa}});
    };
    // Shared by the manual and automatic nature lookups. NVL counts a nature with no situation as
    // active, so just those marked 'I' are left out.
    const QString naturezas = QStringLiteral("SELECT ID_NATUREZA_CARGA AS \"Código\", DESCRICAO AS \"Descrição\"\n"
                                             "  FROM ORVIK_PEC.NATUREZA_CARGA WHERE NVL(SITUACAO, 'A') <> 'I'\n"
                                             " ORDER BY 1");
    // The capture copies the query text: the local string is gone once the constructor returns,
    // long before the button can be clicked.
    B_NaturezaCarga->OnClick = [=, this](QObject *) {
        Pesquisa(naturezas, 2, Edit_NaturezaCarga, [this] { SaiNaturezaCarga(Edit_NaturezaCarga, Label_NaturezaCarga); });
    };
    B_NaturezaCargaAuto->OnClick = [=, this](QObject *) {
        Pesquisa(naturezas, 2, Edit_NaturezaCargaAuto,
                 [this] { SaiNaturezaCarga(Edit_NaturezaCargaAuto, Label_NaturezaCargaAuto); });
    };
    // Lists just the carriers that accept the subcontract note. A code typed by hand is not held
    // to this list, which is why ObservacaoTransporte tests the permission itself.
    B_Transportadora->OnClick = [this](QObject *) {
        Pesquisa(QStringLiteral("SELECT RAZAO_SOCIAL AS \"Razão Social\", SEQUENCIAL_TRANSPORTADORA AS \"Código\"\n"
                                "  FROM ORVIK_VEN.TRANSPORTADORA WHERE ACEITA_OBS_SUBCONTRATO = 1 ORDER BY 1"),
                 1, Edit_Transportadora, [this] { SaiTransportadora(); });
    };
    Edit_Remetente->OnExit = [this](QObject *) { SaiRemetente(); };
    Edit_PrecoFrete->OnExit = [this](QObject *) { SaiPrecoFrete(); };
    Edit_NaturezaCarga->OnExit = [this](QObject *) { SaiNaturezaCarga(Edit_NaturezaCarga, Label_NaturezaCarga); };
    Edit_NaturezaCargaAuto->OnExit = [this](QObject *) {
        SaiNaturezaCarga(Edit_NaturezaCargaAuto, Label_NaturezaCargaAuto);
    };
    Edit_Transportadora->OnExit = [this](QObject *) { SaiTransportadora(); };
    B_ObservacaoPadrao->OnClick = [this](QObject *) { ObservacaoPadrao(); };
    B_ObservacaoTransporte->OnClick = [this](QObject *) { ObservacaoTransporte(); };
    Memo_Observacao->installEventFilter(new LimiteDigitado(Memo_Observacao, kLimiteObservacao));
    // F8 inserts the standard note like its button; zeroing the key marks it as handled.
    Memo_Observacao->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F8) {
            key = 0;
            ObservacaoPadrao();
        }
    };
    // The last note decides the company for the whole shipment. With no notes Empresa keeps its
    // initial value.
    if (!m_romaneio.Notas.isEmpty())
        Empresa = SelectValue("SELECT CODIGO_EMPRESA FROM ORVIK_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                              {{"S", m_romaneio.Notas.last()}})
                      .toInt();
}

// Common path of the lookups: pick a code, put it in the field, then run the field's exit action
// so that labels and dependent values match the new code. When nothing is picked the field stays
// and the action does not run.
void TF_GerarFrete::Pesquisa(const QString &sql, int pesquisa, TEdit *campo, const std::function<void()> &depois,
                             const QVariantMap &params)
{
    // The carrier query lists the name first and the code second, so its result is column 2; the
    // others return column 1. Changing the column order of one of those queries means changing
    // this line.
    const int resultado = campo == Edit_Transportadora ? 2 : 1;
    const QVariant v = F_PesquisaGlobal2->Open(sql, resultado, pesquisa, kContendo, pgWordSearch, params);
    if (v.isNull())
        return;
    campo->SetText(v.toString());
    depois();
}

// Decides the mode, totals the notes, fills the matching group and finally tries to fix the
// sender. The mode has to be known before the loop, because the automatic one also collects the
// orders there.
void TF_GerarFrete::FormShow(QObject *Sender)
{
    TCF_GerarFrete::FormShow(Sender);
    Q_Parametros->Close();
    Q_Parametros->ParamByName("EMPRESA").SetValue(Empresa);
    Q_Parametros->Open();
    // A company without a parameters row works in manual mode.
    Automatico = !Q_Parametros->IsEmpty() && Q_Parametros->FieldByName("CALCULA_FRETE_AUTOMATICO").AsInteger() != 0;
    Q_Parametros->Close();
    RG_TipoFrete->SetItemIndex(0);

    double peso = 0, itens = 0;
    // Emptied before the loop, so orders from an earlier use do not join this shipment's.
    if (Automatico)
        LimpaClausulaIn(0);
    // Each note adds its own figures: two notes of 1200.5 and 800 with 3 and 2 items give a weight
    // of 2000.5 and 5 items.
    for (qint64 nota : m_romaneio.Notas) {
        Q_Peso->Close();
        Q_Peso->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota);
        Q_Peso->Open();
        peso += Q_Peso->FieldByName("PESO_NOTA").AsFloat();
        itens += Q_Peso->FieldByName("QTDE_ITENS").AsFloat();
        Q_Peso->Close();
        // Automatic mode works by order, so each note also contributes the number of its order to
        // list 0.
        if (Automatico)
            InsereClausulaIn(0, SelectValue("SELECT SEQUENCIAL_PEDIDO FROM ORVIK_MAT.NOTA_SAIDA WHERE "
                                            "SEQUENCIAL_NOTA_SAIDA = :S",
                                            {{"S", nota}})
                                    .toDouble());
    }
    Edit_QtdeItens->SetValue(itens);
    if (Automatico) {
        // Opened after the loop, once list 0 holds the orders of all the notes.
        Q_FretePedidoAutomatico->Close();
        Q_FretePedidoAutomatico->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(m_romaneio.SequencialRomaneio);
        Q_FretePedidoAutomatico->Open();
        if (!Q_FretePedidoAutomatico->IsEmpty()) {
            Q_FretePedidoAutomatico->First();
            // In this mode the weight summed above is not used: the query's gross weight fills
            // both the notes' weight and the weight to consider.
            const double bruto = Q_FretePedidoAutomatico->FieldByName("PESO_BRUTO_TOTAL").AsFloat();
            Edit_PesoNotas->SetValue(bruto);
            Edit_ConsiderarPeso->SetValue(bruto);
            // The same control holds a price read from the table in manual mode and the total
            // freight value here. The button sends it as valor_frete either way, so the procedure
            // receives a different kind of figure in each mode.
            Edit_ValorTonelada->SetValue(Q_FretePedidoAutomatico->FieldByName("VALOR_FRETE_TOTAL").AsFloat());
            Edit_Transportadora->SetText(Q_FretePedidoAutomatico->FieldByName("SEQUENCIAL_TRANSPORTADORA").AsString());
            // Called by hand because setting the text does not load the carrier's name or its
            // permission for the note.
            SaiTransportadora();
        }
        Q_FretePedidoAutomatico->Close();
        GroupBox_Manual->setVisible(false);
        GroupBox_Automatico->setVisible(true);
    } else {
        Edit_PesoNotas->SetValue(peso);
        Edit_ConsiderarPeso->SetValue(peso);
        GroupBox_Manual->setVisible(true);
        GroupBox_Automatico->setVisible(false);
    }
    // Comes after one group has been hidden and the other shown, so the window takes the size of
    // the visible one.
    adjustSize();
    // Index 0 is chosen for "E" and index 1 for any other value, an empty one included; the button
    // later sends that index as quem_paga.
    RG_QuemPaga->SetItemIndex(m_romaneio.Frete == QLatin1String("E") ? 0 : 1);

    // A company that is itself an entity sends its own freight.
    const QVariant propria = SelectValue("SELECT E.ID_ENTIDADE FROM ORVIK_VEN.ENTIDADE E\n"
                                         "  JOIN ORVIK_FIS.EMPRESA EM ON EM.CGC = E.CPF_CNPJ\n"
                                         " WHERE EM.CODIGO_EMPRESA = :EMPRESA ORDER BY E.ID_ENTIDADE LIMIT 1",
                                         {{"EMPRESA", Empresa}});
    // The company is matched to an entity by its tax number, the lowest ID winning if there are
    // several. When found, the sender is filled in and closed, with its lookup; otherwise the user
    // chooses.
    if (!propria.isNull()) {
        Edit_Remetente->SetText(propria.toString());
        SaiRemetente();
        Edit_Remetente->setEnabled(false);
        B_Remetente->setEnabled(false);
    }
}

// Shows name and state of the sender. Empty and "0" both mean no sender and just clear the labels;
// other non-numeric text raises the error of Codigo.
void TF_GerarFrete::SaiRemetente()
{
    const QString t = Edit_Remetente->Text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        Label_NomeRemetente->clear();
        Label_UFRemetente->clear();
        return;
    }
    // The state comes from the city of the postal code on the entity's customer record. The left
    // joins keep the name when that chain is broken, leaving just the state empty, and the lowest
    // customer code is used when an entity has several.
    const QVariantMap r = SelectRow("SELECT E.NOME, CI.UF FROM ORVIK_VEN.ENTIDADE E\n"
                                    "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n"
                                    "  LEFT JOIN ORVIK_FIN.CEP CP ON CP.CEP = C.CEP\n"
                                    "  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE\n"
                                    " WHERE E.ID_ENTIDADE = :ID ORDER BY C.CODIGO_CLIENTE LIMIT 1",
                                    {{"ID", Codigo(Edit_Remetente)}});
    Label_NomeRemetente->setText(r.value("NOME").toString());
    Label_UFRemetente->setText(r.value("UF").toString());
}

// Brings the price's description, type and value. The result is false only for an invalid code,
// after the message and with focus back on the field.
bool TF_GerarFrete::SaiPrecoFrete()
{
    const double preco = Codigo(Edit_PrecoFrete);
    // No price code is valid, but it also sets the value to 0, replacing whatever was in that
    // control.
    if (preco == 0) {
        Label_DescricaoPreco->clear();
        Label_TipoFrete->clear();
        Edit_ValorTonelada->SetValue(0);
        return true;
    }
    const QVariantMap r = SelectRow("SELECT /*PRG #6631*/ COMPLEMENTO_CIDADE, TIPO_FRETE, VALOR_FRETE\n"
                                    "  FROM ORVIK_PEC.PRECO_FRETE WHERE ID_PRECO_FRETE = :ID AND CODIGO_EMPRESA = :EMPRESA",
                                    {{"ID", preco}, {"EMPRESA", Empresa}});
    // The price must belong to this company, and a row with a blank description is refused like a
    // missing one.
    if (r.isEmpty() || r.value("COMPLEMENTO_CIDADE").toString().trimmed().isEmpty()) {
        MessageDlg(tr("Código preço frete inválido!"), MsgDlgType::mtError, mbOK);
        Edit_PrecoFrete->setFocus();
        return false;
    }
    Label_DescricaoPreco->setText(r.value("COMPLEMENTO_CIDADE").toString());
    Label_TipoFrete->setText(TipoFreteTexto(r.value("TIPO_FRETE").toInt()));
    Edit_ValorTonelada->SetValue(r.value("VALOR_FRETE").toDouble());
    return true;
}

// Serves both nature fields, each with its own label. Code 0 empties the label without a query,
// and an unknown code gives an empty label with no message.
void TF_GerarFrete::SaiNaturezaCarga(TEdit *campo, QLabel *descricao)
{
    const double codigo = Codigo(campo);
    descricao->setText(codigo == 0 ? QString()
                                   : SelectValue("SELECT /*PRG #6631*/ DESCRICAO FROM ORVIK_PEC.NATUREZA_CARGA\n"
                                                 " WHERE ID_NATUREZA_CARGA = :ID",
                                                 {{"ID", codigo}})
                                         .toString());
}

void TF_GerarFrete::SaiTransportadora()
{
    const double codigo = Codigo(Edit_Transportadora);
    // Cleared before the new carrier is read, so an empty or unknown code cannot keep the
    // permission of the previous one.
    m_aceitaObservacao = QVariant();
    if (codigo == 0) {
        Label_Transportadora->clear();
        return;
    }
    Q_Transportadora->Close();
    Q_Transportadora->ParamByName("CODIGO").SetValue(codigo);
    Q_Transportadora->Open();
    if (!Q_Transportadora->IsEmpty()) {
        Label_Transportadora->setText(Q_Transportadora->FieldByName("RAZAO_SOCIAL").AsString());
        m_aceitaObservacao = Q_Transportadora->FieldByName("ACEITA_OBS_SUBCONTRATO").Value();
    }
    Q_Transportadora->Close();
}

// Replaces the whole memo with the company's standard text. If none is registered, the memo keeps
// its contents and the user is told.
void TF_GerarFrete::ObservacaoPadrao()
{
    const QString padrao =
        SelectValue("SELECT OBSERVACAO_CTRC FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA", {{"EMPRESA", Empresa}})
            .toString();
    if (padrao.isEmpty()) {
        MessageDlg(tr("Observação não cadastrada"), MsgDlgType::mtError, mbOK);
        return;
    }
    Memo_Observacao->SetText(padrao);
}

void TF_GerarFrete::ObservacaoTransporte()
{
    const QString codigo = Edit_Transportadora->Text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        MessageDlg(tr("Informe a Transportadora!"), MsgDlgType::mtWarning, mbOK);
        Edit_Transportadora->setFocus();
        return;
    }
    // Relies on SaiTransportadora having run for the current code. A null permission converts to 0
    // and is refused like an explicit no.
    if (m_aceitaObservacao.toInt() != 1) {
        MessageDlg(tr("Observação não permitida para esta Transportadora! "), MsgDlgType::mtInformation, mbOK);
        Edit_Transportadora->setFocus();
        return;
    }
    // The vehicle data come from the shipment itself, not from the carrier's record.
    const QVariantMap v = SelectRow("SELECT /*PRG #6631*/ MARCA_VEICULO, PLACA_VEICULO, UF_PLACA FROM ORVIK_VEN.ROMANEIO\n"
                                    " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
                                    {{"ROMANEIO", m_romaneio.SequencialRomaneio}});
    // Added after the existing text, unlike the standard note, which replaces it. Clicking twice
    // therefore adds the sentence twice.
    Memo_Observacao->SetText(Memo_Observacao->Text() + QStringLiteral("TRANSPORTE SUBCONTRATADO COM ") +
                             Label_Transportadora->text() + QStringLiteral(", PROPRIETARIA DO VEICULO MARCA ") +
                             v.value("MARCA_VEICULO").toString() + QStringLiteral(", PLACA ") +
                             v.value("PLACA_VEICULO").toString() + QStringLiteral(", UF ") +
                             v.value("UF_PLACA").toString());
}

void TF_GerarFrete::B_GerarFreteClick(QObject *)
{
    // List 1 holds the notes and list 0 the orders. It is rebuilt at each click, before the
    // procedure is called, so notes of an earlier run are not left in it.
    LimpaClausulaIn(1);
    for (qint64 nota : m_romaneio.Notas)
        InsereClausulaIn(1, double(nota));
    // The keys must match the placeholders of the statement below, name by name.
    QVariantMap p;
    p["sequencial_romaneio"] = m_romaneio.SequencialRomaneio;
    // Codigo throws on bad text here and in the lines below, before the transaction starts, so a
    // mistyped code stops the generation with nothing executed.
    p["id_entidade_remetente"] = Codigo(Edit_Remetente);
    p["id_preco_frete"] = Codigo(Edit_PrecoFrete);
    // Each mode has its own nature field; the one in the hidden group is ignored.
    p["id_natureza_carga"] = Automatico ? Codigo(Edit_NaturezaCargaAuto) : Codigo(Edit_NaturezaCarga);
    // Any index other than 0, even -1 for no selection, is sent as 1.
    p["quem_paga"] = RG_QuemPaga->ItemIndex() == 0 ? 0 : 1;
    p["observacao"] = Memo_Observacao->Text();
    p["sequencial_transportadora"] = Codigo(Edit_Transportadora);
    p["considerar_peso"] = Edit_ConsiderarPeso->Value();
    p["valor_frete"] = Edit_ValorTonelada->Value();
    p["peso_nota"] = Edit_PesoNotas->Value();
    // Turns the 0-based index into the 1-based freight type: index 0 is sent as 1, index 2 as 3.
    p["tipo_frete"] = RG_TipoFrete->ItemIndex() + 1;
    Database &db = *Q_Peso->GetDatabase();
    {
        // An exception in the call leaves this block before Commit, and the list below does not
        // open. The braces also end the transaction object before the modal window, so it does not
        // last while the user works in the list.
        Transaction tx(db);
        notes_out::Executa(db,
                           "SELECT pkg_frete_ctrc.gerar_frete(:sequencial_romaneio, :id_entidade_remetente,\n"
                           "       :id_preco_frete, :id_natureza_carga, :quem_paga, :observacao,\n"
                           "       :sequencial_transportadora, :considerar_peso, :valor_frete, :peso_nota, :tipo_frete)",
                           p);
        tx.Commit();
    }
    // Created without an owner, so nothing else would delete it; the guard below does.
    auto *lista = CreateForm<TF_Fretes_CTRC>(nullptr);
    // Frees the list when the method ends, also if ShowModal throws.
    struct Libera {
        TF_Fretes_CTRC *l;
        ~Libera() { l->Free(); }
    } libera{lista};
    lista->ShowModal();
    // Runs once the user has closed the list, so this dialog ends with it and is not left open for
    // a second generation.
    Close();
}
