/*
 * Runs the list of standalone outgoing notes: it filters and colours the rows, decides by status
 * what may be edited, deleted or cancelled, checks a record before it is posted and gives it its
 * number. The list hands its dataset Q_Nota_Saida to the editor form, so the editor's changes pass
 * through the event handlers here. Numbering takes two steps: Numera proposes a number and
 * remembers its rule and context, and the BeforePost handler takes that number again under a lock.
 * FormCreate has to run before the entry actions, since it creates the editor they use.
 */
#include "notes_out/avulsa/U_Nota_Avulsa.h"

#include "edoc/ManagerEdoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/FreteSql.h"
#include "notes_out/avulsa/NotaAvulsaSql.h"
#include "notes_out/avulsa/NotasSaidaAvulsas.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Cancela.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/boleto/U_Nota_Faturada_Detalhe_Impressao.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include <QGroupBox>
#include <QTabWidget>

using namespace orvik;
using notes_out::avulsa::PulaMilhao;
using notes_out::avulsa::SqlProximoNumero;

// The list now alive, or null. The constructor sets it, and FormDestroy clears it only while it
// still points at the form being destroyed.
TF_Nota_Avulsa *F_Nota_Avulsa = nullptr;

namespace {

// Blank means null or nothing but spaces. A field holding 0 is not blank, which is why the coupon,
// customer and carrier checks test for 0 separately.
bool Vazio(const Field &f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// The editor's first tab in front, without the tab change's save (the save is running).
void PrimeiraAba(TF_Nota_Avulsa_Detalhe &e)
{
    const QSignalBlocker semTroca(e.PageControl1);
    e.PageControl1->setCurrentWidget(e.TabSheet1);
}

// The colour a status box names ("clRed", "clBlue", ...).
QColor CorDelphi(const QString &nome)
{
    static const QHash<QString, QColor> cores = {
        {"clBlack", Qt::black},          {"clWindowText", Qt::black},  {"clBlue", Qt::blue},
        {"clRed", Qt::red},              {"clGreen", QColor(0, 128, 0)}, {"clOlive", QColor(128, 128, 0)},
        {"clPurple", QColor(128, 0, 128)}, {"clNavy", QColor(0, 0, 128)}, {"clMaroon", QColor(128, 0, 0)},
        {"clGray", Qt::gray},            {"clTeal", QColor(0, 128, 128)},
    };
    // A name missing from the table, an empty one included, gives black, so a status without a
    // colour stays readable.
    return cores.value(nome, Qt::black);
}

// The statuses of the boxes, in the order of the form, with the code of their caption.
struct Situacao {
    // A pointer to member, so one constant table serves any instance of the form; it is applied as
    // this->*s.caixa.
    TCheckBox *TCF_Nota_Avulsa::*caixa;
    // The status as rows carry it in SITUACAO_NOTA and as the list's filter expects it. The
    // caption code below is a different set: "D" is the status of CkbDivergentes but the caption
    // code of CkbAbertas, so the two must not be exchanged.
    const char *situacao;
    const char *codigo;
};
// Captions, row colours and the status filter all walk this table, so a new status box needs its
// row here to take part in them.
constexpr Situacao kSituacoes[] = {
    {&TCF_Nota_Avulsa::CkbAbertas, "P", "D"},    {&TCF_Nota_Avulsa::CkbDivergentes, "D", "I"},
    {&TCF_Nota_Avulsa::CkbEmEmissao, "G", "E"},  {&TCF_Nota_Avulsa::CkbEmitidas, "I", "A"},
    {&TCF_Nota_Avulsa::CkbCanceladas, "C", "C"}, {&TCF_Nota_Avulsa::CkbDenegadas, "R", "R"},
};

} // namespace

TF_Nota_Avulsa::TF_Nota_Avulsa(QWidget *owner) : TCF_Nota_Avulsa(owner)
{
    F_Nota_Avulsa = this;
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    B_Localiza->OnClick = [this](QObject *s) { B_LocalizaClick(s); };
    Localiza1->OnClick = [this](QObject *s) { B_LocalizaClick(s); };
    b_eDoc->OnClick = [this](QObject *s) { b_eDocClick(s); };
    eDoc1->OnClick = [this](QObject *s) { b_eDocClick(s); };
    Q_Nota_Saida->CachedUpdates = true;
    Q_Nota_Saida->BeforeOpen = [this](Query &q) { Q_Nota_SaidaBeforeOpen(q); };
    Q_Nota_Saida->AfterInsert = [this](Query &q) { Q_Nota_SaidaAfterInsert(q); };
    Q_Nota_Saida->BeforePost = [this](Query &q) { Q_Nota_SaidaBeforePost(q); };
    Q_Nota_Saida->BeforeDelete = [this](Query &q) { Q_Nota_SaidaBeforeDelete(q); };
    // Runs at each change of row, so the buttons follow the status of the current note. AfterOpen
    // calls HabilitaBotoes too, which covers a result without rows.
    Q_Nota_Saida->AfterScroll = [this](Query &) { HabilitaBotoes(); };
    // The formats are set again after each open. FindField is used because it may return null: a
    // column the statement does not deliver is passed over instead of raising an error.
    Q_Nota_Saida->AfterOpen = [this](Query &q) {
        for (const char *c : {"TOTAL_PRODUTOS", "DESCONTO", "VALOR_TOTAL", "VALOR_IPI", "ALIQUOTA_FRETE",
                              "DESPESAS_ACESSORIAS", "VALOR_ICMS_ST"})
            if (Field *f = q.FindField(QLatin1String(c)))
                f->DisplayFormat = QStringLiteral("##,###,##0.00");
        for (const char *c : {"PESO_LIQUIDO", "PESO_BRUTO", "FRETE"})
            if (Field *f = q.FindField(QLatin1String(c)))
                f->DisplayFormat = QStringLiteral("##,###,##0.000");
        HabilitaBotoes();
    };
    // A double click acts as the edit button, and does nothing on a cancelled or denied note,
    // where HabilitaBotoes has disabled that button.
    DBGrid1->OnDblClick = [this](QObject *) {
        if (B_Altera->isEnabled())
            B_Altera->Click();
    };
    DBGrid1->OnTitleClick = [this](TColumn &c) { OnCliqueTitulo(&c); };
    DBGrid1->OnDrawColumnCell = [this](QObject *, CellDraw &cell) {
        cell.TextColor = cell.Selected ? QColor(Qt::white)
                                       : CorSituacao(cell.Value(QStringLiteral("SITUACAO_NOTA")).toString());
    };
}

// Creates the two helper forms that FormDestroy frees again: the editor, and an invoiced-note form
// that is here for its print context, which b_imprime_duplicataClick fills. The globals are
// pointed at them as well.
void TF_Nota_Avulsa::FormCreate(QObject *Sender)
{
    TCF_Nota_Avulsa::FormCreate(Sender);
    MainTable = Q_Nota_Saida;
    m_detalhe = CreateForm<TF_Nota_Avulsa_Detalhe>(this);
    F_Nota_Avulsa_Detalhe = m_detalhe;
    m_faturada = CreateForm<TF_Nota_Faturada>(this);
    F_Nota_Faturada = m_faturada;
    // The receivable titles read the list and its current note.
    receivables::SetNotasSaidaAbertas(&notes_out::avulsa::NotasSaidaDaLista());
    // Used without being shown (the settlement's road), the list numbers and
    // locks as the shown list: the NF-e settings of the current company now,
    // the company box's at show.
    Q_Empresa->Open();
    combo_empresas->SetKeyValue(RetornaEmpresaCorrente());
    LeConfiguracaoNFe(RetornaEmpresaCorrente().toInt());
}

// Frees the helper forms and withdraws the globals. Each member is set to null after its form is
// freed, so a second pass would find nothing left to free.
void TF_Nota_Avulsa::FormDestroy(QObject *Sender)
{
    TCF_Nota_Avulsa::FormDestroy(Sender);
    if (m_detalhe) {
        m_detalhe->Free();
        m_detalhe = nullptr;
        F_Nota_Avulsa_Detalhe = nullptr;
    }
    if (m_faturada) {
        // The global may have been pointed at another invoiced-note form since FormCreate, so it
        // is cleared only when it still names the one being freed.
        if (F_Nota_Faturada == m_faturada)
            F_Nota_Faturada = nullptr;
        m_faturada->Free();
        m_faturada = nullptr;
    }
    // If a newer list has taken over F_Nota_Avulsa, both the pointer and the registered answer
    // stay in place for that one.
    if (F_Nota_Avulsa == this) {
        F_Nota_Avulsa = nullptr;
        receivables::SetNotasSaidaAbertas(nullptr);
    }
}

// Reads the company box at each call. A box without a key gives 0, so a key must be set before the
// list is opened or a note is numbered.
int TF_Nota_Avulsa::EmpresaSelecionada() const { return combo_empresas->KeyValue().toInt(); }

// Loads the three settings that the numbering and cancel rules test. A company without a row in
// PARAMETROS gives 0 for all three and so counts as one without NF-e. The values do not follow the
// company box: whoever changes the company has to call this again, as JanelaNotaAvulsa does.
void TF_Nota_Avulsa::LeConfiguracaoNFe(int empresa)
{
    const QVariantMap p = SelectRow("SELECT /*PRG#4492*/ COALESCE(UTILIZA_NFE, 0) AS UTILIZA_NFE,\n"
                                    "       COALESCE(IDENTIFICACAO_AMBIENTE_NFE, 0) AS IDENTIFICACAO_AMBIENTE_NFE,\n"
                                    "       COALESCE(TIPO_EMISSOR, 0) AS TIPO_EMISSOR\n"
                                    "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                                    {{"EMPRESA", empresa}});
    utiliza_nfe = p.value("UTILIZA_NFE").toInt();
    tipo_ambiente = p.value("IDENTIFICACAO_AMBIENTE_NFE").toInt();
    tipo_emissor = p.value("TIPO_EMISSOR").toInt();
}

// Takes the text and colour of each box from the database by its caption code. The colour is also
// kept in the box's dynamic property "cor", where CorSituacao finds it, so grid rows and boxes
// match. Until this has run, that property is unset and yields an invalid colour.
void TF_Nota_Avulsa::CaptionsSituacao()
{
    for (const Situacao &s : kSituacoes) {
        const QVariantMap r = SelectRow("SELECT SITUACAO, COR_LABEL FROM ORVIK_NFE.DESCRICAO_SITUACAO_TELAS(CAST(:SITUACAO AS varchar))",
                                        {{"SITUACAO", QLatin1String(s.codigo)}});
        TCheckBox *cb = this->*s.caixa;
        cb->setText(r.value("SITUACAO").toString());
        cb->setStyleSheet(QStringLiteral("color: %1").arg(CorDelphi(r.value("COR_LABEL").toString()).name()));
        cb->setProperty("cor", CorDelphi(r.value("COR_LABEL").toString()));
    }
}

// Maps a row's status to the colour of its box: "I" gives that of CkbEmitidas. The cancelled box
// is left out of the search because it is the fallback, so "C" and a status missing from the table
// both end with its colour.
QColor TF_Nota_Avulsa::CorSituacao(const QString &situacao) const
{
    for (const Situacao &s : kSituacoes)
        if (situacao == QLatin1String(s.situacao) && s.caixa != &TCF_Nota_Avulsa::CkbCanceladas)
            return (this->*s.caixa)->property("cor").value<QColor>();
    return CkbCanceladas->property("cor").value<QColor>();
}

// Puts the filter back to its defaults at each show: the current company and the last 30 days by
// the server's date. On 31 March the period starts on 1 March. Company and dates are set before
// the inherited FormShow, so a query opened there would already use them.
void TF_Nota_Avulsa::FormShow(QObject *Sender)
{
    CaptionsSituacao();
    LeConfiguracaoNFe(RetornaEmpresaCorrente().toInt());
    Q_Empresa->Close();
    Q_Empresa->Open();
    combo_empresas->SetKeyValue(RetornaEmpresaCorrente());
    const QDate hoje = RetornaDataHoraServidor().date();
    ADTDataInicial->SetDate(hoje.addDays(-30));
    ADTDataFinal->SetDate(hoje);
    TCF_Nota_Avulsa::FormShow(Sender);
}

// Binds the whole filter at each open, so callers change a box or a date and simply close and
// reopen the query. With no box checked the status list is empty and no note is found.
void TF_Nota_Avulsa::Q_Nota_SaidaBeforeOpen(Query &q)
{
    // Key 0 must be emptied first: it still holds the statuses of the previous open, or the note
    // key that b_imprime_duplicataClick put there.
    LimpaClausulaIn(0);
    for (const Situacao &s : kSituacoes)
        if ((this->*s.caixa)->Checked())
            InsereClausulaIn(0, QString::fromLatin1(s.situacao));
    q.ParamByName("EMPRESA").SetValue(EmpresaSelecionada());
    // An empty period field sets no bound.
    const QDate inicio = ADTDataInicial->Date(), fim = ADTDataFinal->Date();
    // The null carries the QDate type, so the parameter keeps its date type even without a value.
    q.ParamByName("DATA_INICIAL").SetValue(inicio.isValid() ? QVariant(inicio) : QVariant(QMetaType(QMetaType::QDate)));
    q.ParamByName("DATA_FINAL").SetValue(fim.isValid() ? QVariant(fim) : QVariant(QMetaType(QMetaType::QDate)));
}

// Derives the edit and delete controls from the stored SITUACAO of the current row. "I" can be
// opened, but deleted only when NOTA_MANUAL is 1; "C" and "R" allow neither; another status, a
// null one included, allows both. NO_Delete overrules the status for deleting. Incide_ISS is
// refreshed here too, because it belongs to the current row.
void TF_Nota_Avulsa::HabilitaBotoes()
{
    const bool temLinha = Q_Nota_Saida->Active() && !Q_Nota_Saida->IsEmpty();
    B_Altera->setEnabled(temLinha);
    Altera1->setEnabled(temLinha);
    if (!temLinha)
        return;
    const QString situacao = Q_Nota_Saida->FieldByName("SITUACAO").AsString();
    bool altera = true, exclui = true;
    if (situacao == QLatin1String("I")) {
        exclui = Q_Nota_Saida->FieldByName("NOTA_MANUAL").AsInteger() == 1;
    } else if (situacao == QLatin1String("C") || situacao == QLatin1String("R")) {
        altera = exclui = false;
    }
    B_Altera->setEnabled(altera);
    Altera1->setEnabled(altera);
    B_Exclui->setEnabled(exclui && !NO_Delete);
    Exclui1->setEnabled(exclui && !NO_Delete);
    Incide_ISS = Q_Nota_Saida->FieldByName("INCIDE_ISS").AsFloat();
}

// Reloads the list and goes back to the same note. The key has to be read before Close, since a
// closed dataset has no current row. A list that was closed or empty gives a null key and no
// search; a note that no longer passes the filter is simply not found.
void TF_Nota_Avulsa::ReabreMantendoPosicao()
{
    const QVariant chave =
        Q_Nota_Saida->Active() ? Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value() : QVariant();
    Q_Nota_Saida->Close();
    Q_Nota_Saida->Open();
    if (!chave.isNull())
        Q_Nota_Saida->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave);
}

void TF_Nota_Avulsa::B_LocalizaClick(QObject *)
{
    // Q_Nota_SaidaBeforeOpen picks up company, boxes and period, so closing and opening is the
    // whole search.
    Q_Nota_Saida->Close();
    Q_Nota_Saida->Open();
}

// ---- Entry actions ----

void TF_Nota_Avulsa::B_NovoClick(QObject *)
{
    // The editor object is reused, and viewing an issued note or editing a transfer leaves menu
    // items disabled. A new note therefore turns the controls and these items on again before it
    // starts.
    HabilitaControles(m_detalhe, true);
    for (MenuItem *m : {m_detalhe->Novo1, m_detalhe->Grava1, m_detalhe->Adiciona1, m_detalhe->Adiciona2,
                        m_detalhe->Adiciona3, m_detalhe->Adiciona4, m_detalhe->Exclui1, m_detalhe->Exclui2,
                        m_detalhe->Exclui3, m_detalhe->Exclui4, m_detalhe->Modifica1, m_detalhe->Modifica2,
                        m_detalhe->Modifica3, m_detalhe->Reprocessar1})
        m->setEnabled(true);
    m_detalhe->NovoRegistro(*Q_Nota_Saida);
}

// Opens the current note according to its state: not at all for "C" and "R", for viewing only when
// "I", with a few fields when TRANSFERENCIA is 1, and fully otherwise. As the editor is reused,
// each way in sets the controls it needs, and they are enabled again when the editor returns.
void TF_Nota_Avulsa::B_AlteraClick(QObject *Sender)
{
    // An edit starts with the stored number.
    m_regra = Regra::Nenhuma;
    // A proposal left from the note handled before could equal the number in this one, and
    // BeforePost would then take that number for a proposed one.
    m_numeroProposto = QVariant();
    TCF_Nota_Avulsa::B_AlteraClick(Sender);
    if (!Q_Nota_Saida->Active() || Q_Nota_Saida->IsEmpty())
        return;
    const QString situacao = Q_Nota_Saida->FieldByName("SITUACAO").AsString();
    // A cancelled or denied note is not opened.
    if (situacao == QLatin1String("C") || situacao == QLatin1String("R"))
        return;
    const QList<MenuItem *> menus = {m_detalhe->Novo1,     m_detalhe->Grava1,    m_detalhe->Adiciona1,
                                     m_detalhe->Adiciona2, m_detalhe->Adiciona3, m_detalhe->Adiciona4,
                                     m_detalhe->Exclui1,   m_detalhe->Exclui2,   m_detalhe->Exclui3,
                                     m_detalhe->Exclui4,   m_detalhe->Modifica1, m_detalhe->Modifica2,
                                     m_detalhe->Modifica3, m_detalhe->Reprocessar1};
    if (situacao == QLatin1String("I")) {
        // An issued note is only looked at.
        HabilitaControles(m_detalhe, false);
        // HabilitaControles has just disabled this button with the others; it is the way out of
        // the modal form.
        m_detalhe->B_Sair->setEnabled(true);
        for (MenuItem *m : menus)
            m->setEnabled(false);
        m_detalhe->ShowModal();
        HabilitaControles(m_detalhe, true);
        return;
    }
    if (Q_Nota_Saida->FieldByName("TRANSFERENCIA").AsInteger() == 1) {
        // A transfer starts with everything disabled, then gets back the number, the two memos,
        // the exit and the save. Of the menu items only Grava1 stays on.
        HabilitaControles(m_detalhe, false);
        m_detalhe->DBMemo1->setEnabled(true);
        m_detalhe->DBMemo2->setEnabled(true);
        m_detalhe->DBEdit2->setEnabled(true);
        m_detalhe->DBMemo1->setReadOnly(false);
        m_detalhe->DBMemo2->setReadOnly(false);
        m_detalhe->DBEdit2->setReadOnly(false);
        // The dataset fields are unlocked as well as the controls, because a read-only field
        // refuses input even from an enabled edit box.
        for (const char *c : {"NOTA_SAIDA", "OBSERVACOES_CORPO", "OBSERVACOES_ADICIONAIS"})
            Q_Nota_Saida->FieldByName(QLatin1String(c)).ReadOnly = false;
        m_detalhe->B_Sair->setEnabled(true);
        m_detalhe->B_Grava->setEnabled(true);
        for (MenuItem *m : menus)
            m->setEnabled(m == m_detalhe->Grava1);
        m_detalhe->habilita_campos_transportadora();
    } else {
        HabilitaControles(m_detalhe, true);
        for (MenuItem *m : menus)
            m->setEnabled(true);
    }
    // The button's state, set by HabilitaBotoes for this row, decides between editing the note and
    // only consulting it.
    if (B_Altera->isEnabled())
        m_detalhe->AlteraRegistro(*Q_Nota_Saida);
    else
        m_detalhe->ConsultaRegistro(*Q_Nota_Saida);
    HabilitaControles(m_detalhe, true);
}

// Lets a note be deleted only once its items and its related receivable titles are gone. Each
// query asks merely whether one row exists, and a valid value means yes. Abort leaves the method
// by an exception, so ExcluiRegistro is reached only when both queries found nothing.
void TF_Nota_Avulsa::B_ExcluiClick(QObject *Sender)
{
    TCF_Nota_Avulsa::B_ExcluiClick(Sender);
    if (!Q_Nota_Saida->Active() || Q_Nota_Saida->IsEmpty())
        return;
    const QVariant nota = Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    if (SelectValue("SELECT 1 FROM ORVIK_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :N LIMIT 1", {{"N", nota}})
            .isValid()) {
        MessageDlg(tr("Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir a nota."),
                   MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    if (SelectValue("SELECT 1 FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                    "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                    " WHERE R.SEQUENCIAL_NOTA_SAIDA = :N LIMIT 1",
                    {{"N", nota}})
            .isValid()) {
        MessageDlg(tr("Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e depois "
                      "excluir a nota."),
                   MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    m_detalhe->ExcluiRegistro(*Q_Nota_Saida);
}

// ---- E-document manager, cancel, release for a new print ----

void TF_Nota_Avulsa::b_eDocClick(QObject *)
{
    if (!Q_Nota_Saida->Active() || Q_Nota_Saida->IsEmpty() || Vazio(Q_Nota_Saida->FieldByName("ID_NOTA_FISCAL"))) {
        MessageDlg(tr("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"),
                   MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    if (m_detalhe->NFeTrasmitidaForaSistema()) {
        MessageDlg(tr("ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor Kestrova "
                      "(eDoc)."),
                   MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    edoc::TGerenciadorEdoc &gerenciador = edoc::GerenciadorEdoc();
    // An "NFe" is managed singly by its record. Other species go as a set: the record ids of the
    // selected grid rows are put under scratch key 10, and the manager receives that key, not the
    // ids. Rows without an id are left out.
    if (Q_Nota_Saida->FieldByName("ESPECIE").AsString() == QLatin1String("NFe")) {
        gerenciador.gerenciarNFe(Q_Nota_Saida->FieldByName("ID_NOTA_FISCAL").AsFloat());
    } else {
        LimpaClausulaIn(10);
        const Field &id = Q_Nota_Saida->FieldByName("ID_NOTA_FISCAL");
        for (int recNo : DBGrid1->SelectedRows()) {
            const QVariant v = Q_Nota_Saida->ValueAt(recNo, id);
            if (!v.isNull())
                InsereClausulaIn(10, v.toDouble());
        }
        gerenciador.gerenciarNFSe(10);
    }
    // Reopened so that whatever the manager changed in the notes shows in the list.
    Q_Nota_Saida->Close();
    Q_Nota_Saida->Open();
}

void TF_Nota_Avulsa::b_cancelaClick(QObject *)
{
    if (!Q_Nota_Saida->Active() || Q_Nota_Saida->IsEmpty())
        return;
    const int papel = SelectValue("SELECT /*PRG #4486*/ pkg_nota_saida.imprime_nota_avulsa_papel(:N)",
                                  {{"N", Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}})
                          .toInt();
    // The cancel form is withheld only when all four conditions hold: the company uses NF-e,
    // environment 1, emitter type 1, and the database function answered 0 for this note. If one of
    // them differs, as with an answer of 1, the form opens.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1 && papel == 0) {
        MessageDlg(tr("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik."), MsgDlgType::mtInformation,
                   mbOK);
        return;
    }
    F_Nota_Avulsa_Cancela = CreateForm<TF_Nota_Avulsa_Cancela>(this);
    // Frees the form and clears its global on leaving the method, also when ShowModal throws. The
    // guard stands at method level, so the form still exists while the list is reopened.
    struct Libera {
        ~Libera()
        {
            F_Nota_Avulsa_Cancela->Free();
            F_Nota_Avulsa_Cancela = nullptr;
        }
    } libera;
    F_Nota_Avulsa_Cancela->ShowModal();
    ReabreMantendoPosicao();
}

void TF_Nota_Avulsa::b_imprime_duplicataClick(QObject *)
{
    // An empty text stands for "no current note" and ends in the message below.
    const QString clausula_in = Q_Nota_Saida->Active() && !Q_Nota_Saida->IsEmpty()
                                    ? Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString()
                                    : QString();
    if (clausula_in.isEmpty()) {
        MessageDlg(tr("Não há duplicatas a serem impressas !"), MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    // The invoiced list's print context, as its own duplicate print leaves it.
    m_faturada->clausula_in = clausula_in;
    m_faturada->sql_impressao_duplicata = TF_Nota_Faturada::SqlDuplicatas(TF_Nota_Faturada::Duplicatas::MetodoC);
    // Key 0 also carries the list's status filter. Q_Nota_SaidaBeforeOpen rebuilds it at the next
    // open, so the note key placed here does not end up among the statuses.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, clausula_in.toDouble());
    m_faturada->VerificouCondEspeciais = false;
    // The routine is found by its configured name. Only the lookup stands inside the try block: a
    // library that cannot be loaded gives the message, while an error raised during printing goes
    // on to the caller.
    plugin::RotinaImpressao imprime;
    try {
        imprime = plugin::RotinaImpressaoPorNome(RetornaConfiguracao("imprime_duplicata").toString().trimmed());
    } catch (const plugin::ErroCarregandoDll &) {
        MessageDlg(tr("Não foi possível executar a impressão da(s) duplicata(s)!"), MsgDlgType::mtError, mbOK);
        return;
    }
    imprime(*m_faturada, clausula_in.toDouble());
}

void TF_Nota_Avulsa::b_imprime_boletoClick(QObject *)
{
    if (!Q_Nota_Saida->Active() || Q_Nota_Saida->IsEmpty())
        return;
    ImprimeBoletosNotaAvulsa(this, EmpresaSelecionada(), Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
}

// Sets the selected notes back to status 'G' after a confirmation. With five notes selected and
// one of them cancelled, four are updated and the message reports one left out.
void TF_Nota_Avulsa::SpeedButton1Click(QObject *)
{
    if (MessageDlg(tr("Deseja liberar as Notas Selecionadas para uma nova impressão? "), MsgDlgType::mtConfirmation,
                   mbYesNo) != mrYes)
        return;
    // Cancelled and denied notes are never reopened; the message counts them.
    const Field &chave = Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA");
    const Field &situacao = Q_Nota_Saida->FieldByName("SITUACAO");
    QList<QVariant> liberar;
    int deixadas = 0;
    for (int recNo : DBGrid1->SelectedRows()) {
        const QString s = Q_Nota_Saida->ValueAt(recNo, situacao).toString();
        if (s == QLatin1String("C") || s == QLatin1String("R"))
            ++deixadas;
        else
            liberar << Q_Nota_Saida->ValueAt(recNo, chave);
    }
    Database &db = *Q_Nota_Saida->GetDatabase();
    {
        // The selection is committed once, after its last update, so an exception on one note
        // skips the commit for the others too. The block also ends the transaction before the
        // message waits for the user.
        Transaction tx(db);
        for (const QVariant &k : liberar)
            notes_out::Executa(db, "UPDATE /*PRG #4486*/ ORVIK_MAT.NOTA_SAIDA SET SITUACAO = 'G'\n"
                                   " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                               {{"N", k}});
        tx.Commit();
    }
    QString texto = tr("Processo concluído com sucesso!");
    if (deixadas > 0)
        texto += QStringLiteral("\n") +
                 tr("%n nota(s) cancelada(s) ou denegada(s) não foram liberadas.", nullptr, deixadas);
    MessageDlg(texto, MsgDlgType::mtInformation, mbOK);
    ReabreMantendoPosicao();
}

// On closing, makes sure the list's current note has its taxation rows. The country comes from the
// note's own company, not from the company box. Generation runs only for country code 55 and when
// Q_Tributacao finds no row, so existing rows are not generated a second time.
void TF_Nota_Avulsa::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_Nota_Avulsa::FormClose(Sender, Action);
    if (!Q_Nota_Saida->Active() || Q_Nota_Saida->IsEmpty())
        return;
    const QVariant nota = Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    Query &trib = *m_detalhe->Q_Tributacao;
    trib.Close();
    trib.ParamByName("sequencial_nota_saida").SetValue(nota);
    trib.Open();
    const QString pais = SelectValue("SELECT P.CODIGO_PAIS FROM ORVIK_FIS.PAIS P\n"
                                     "  JOIN ORVIK_FIS.EMPRESA E ON E.ID_PAIS = P.ID_PAIS\n"
                                     " WHERE E.CODIGO_EMPRESA = :EMPRESA",
                                     {{"EMPRESA", Q_Nota_Saida->FieldByName("CODIGO_EMPRESA").Value()}})
                             .toString();
    if (pais == QLatin1String("55") && trib.IsEmpty()) {
        Database &db = *Q_Nota_Saida->GetDatabase();
        Transaction tx(db);
        m_detalhe->Q_Gera_Tributacao->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota);
        m_detalhe->Q_Gera_Tributacao->ExecSQL();
        tx.Commit();
    }
}

// ---- The note record's events ----

void TF_Nota_Avulsa::Q_Nota_SaidaAfterInsert(Query &q)
{
    // The list's statement selects notes of origin 'M', so a note without it would not appear
    // here.
    q.FieldByName("ORIGEM").SetAsString(QStringLiteral("M"));
    // The key is drawn at insert, not at save, because Numera puts it in the numbering context
    // before the note is stored. A cancelled insert leaves a gap in the keys.
    q.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(RetornaSequencial("ORVIK_MAT.SQ_NOTA_SAIDA"));
    const QDate hoje = RetornaDataHoraServidor().date();
    q.FieldByName("DATA_SAIDA").SetValue(hoje);
    q.FieldByName("DATA_EMISSAO").SetValue(hoje);
    q.FieldByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
    q.FieldByName("TIPO_FRETE").SetAsString(QStringLiteral("C"));
    q.FieldByName("FINALIDADE_EMISSAO").SetAsString(QStringLiteral("1"));
    // The stored status starts null while the shown one starts as "P". HabilitaBotoes treats the
    // null as a note that may be edited and deleted.
    q.FieldByName("SITUACAO").Clear();
    q.FieldByName("SITUACAO_NOTA").SetAsString(QStringLiteral("P"));
    // Zeros instead of nulls: BeforePost refuses a null TOTAL_PRODUTOS, so a new note can be saved
    // before it has items.
    for (const char *c : {"TOTAL_PRODUTOS", "VALOR_TOTAL", "PESO_LIQUIDO", "PESO_BRUTO", "NOTA_MANUAL", "ALIQUOTA_FRETE"})
        q.FieldByName(QLatin1String(c)).SetAsFloat(0);
    q.FieldByName("CODIGO_INDICE").SetValue(RetornaConfiguracao("MOEDA_NACIONAL"));
    q.FieldByName("NOTA_PDV").SetAsFloat(0);
    q.FieldByName("NFE_PRODUTOR_RURAL").SetAsFloat(0);
    // Drops the proposal of the note handled before, so it cannot be taken for one made for this
    // note.
    m_regra = Regra::Nenhuma;
    m_numeroProposto = QVariant();
}

// Stops the running post with a message. The focus moves only to a control that is visible and
// enabled. Abort throws, so nothing after a call to Para runs; the callers rely on that and write
// no return.
void TF_Nota_Avulsa::Para(const QString &mensagem, QWidget *foco)
{
    MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
    if (foco && foco->isVisible() && foco->isEnabled())
        foco->setFocus();
    Abort();
}

// Checks and completes a note before it is posted. The order matters, because some steps change
// the database: step 16 deletes titles while later steps can still stop the post, so it relies on
// the transaction of the save to undo them. Steps also build on each other, such as the coupon
// number cleared in 6 and required in 10.
void TF_Nota_Avulsa::Q_Nota_SaidaBeforePost(Query &q)
{
    TF_Nota_Avulsa_Detalhe &e = *m_detalhe;
    const bool nova = q.State() == DataSetState::Insert;
    const QVariant chave = q.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    // The row as stored before this edit, used to compare number, total and category. It stays
    // empty for a new note.
    const QVariantMap lida =
        nova ? QVariantMap()
             : SelectRow("SELECT NOTA_SAIDA, VALOR_TOTAL, SEQUENCIAL_CATEGORIA_PEDIDO FROM ORVIK_MAT.NOTA_SAIDA\n"
                         " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                         {{"S", chave}});
    // 1 to 4: the dates, the products' total and the currency.
    if (q.FieldByName("DATA_EMISSAO").IsNull())
        Para(tr("É necessário informar a Data de Emissão da Nota! Por favor, verifique!"));
    if (q.FieldByName("DATA_SAIDA").IsNull())
        Para(tr("É necessário informar a Data de Saída da Nota! Por favor, verifique!"));
    if (q.FieldByName("TOTAL_PRODUTOS").IsNull())
        Para(tr("É necessário informar o Total dos Produtos! Por favor, verifique!"));
    if (Vazio(q.FieldByName("CODIGO_INDICE")))
        Para(tr("É necessário informar a Moeda! Por favor, verifique!"));
    // 5: a rural-producer series lies between 920 and 969.
    if (e.vCategoria == 1 && !Vazio(q.FieldByName("SERIE"))) {
        // The ok flag turns away text that is not a whole number: "920" and "969" pass, "919" and
        // "92A" stop the post.
        bool ok = false;
        const int serie = q.FieldByName("SERIE").AsString().trimmed().toInt(&ok);
        if (!ok || serie < 920 || serie > 969)
            Para(tr("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                    "configuração nos Parametros Comerciais, aba Faturamento!"),
                 e.DBEdit5);
    }
    // 6: coupon 0 is no coupon.
    if (!q.FieldByName("NUMERO_CUPOM_FISCAL").IsNull() && q.FieldByName("NUMERO_CUPOM_FISCAL").AsFloat() == 0)
        q.FieldByName("NUMERO_CUPOM_FISCAL").Clear();
    // 7: an edited note keeps its stored number, unless the system gave it a
    // new one (its category, species or series changed).
    const bool numeroProposto = m_regra != Regra::Nenhuma && q.FieldByName("NOTA_SAIDA").Value() == m_numeroProposto;
    // A number counts as proposed only while the field still holds exactly what Numera put there.
    // Say 150 is stored and a category change proposes 161: 161 is kept. If the user then types
    // 170, the field no longer matches and goes back to 150. A new note keeps a typed number,
    // since `lida` is empty.
    if (!lida.isEmpty() && !numeroProposto)
        q.FieldByName("NOTA_SAIDA").SetValue(lida.value("NOTA_SAIDA"));
    // 8: the category is active.
    const QVariant categoria = q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
    // An edited note with an unchanged category skips this check, so it can still be saved after
    // its category was deactivated.
    if (nova || categoria != lida.value("SEQUENCIAL_CATEGORIA_PEDIDO")) {
        if (!VerificaCategoriaPedidoAtiva(categoria.toDouble())) {
            if (e.DBEdit17->isVisible() && e.DBEdit17->isEnabled())
                e.DBEdit17->setFocus();
            Abort();
        }
    }
    // 9: a complement note names its referenced note.
    if (!e.PainelNotaReferencia->isHidden() && Vazio(q.FieldByName("ID_NOTA_FISCAL_REFERENCIA"))) {
        // The first tab comes to the front so that the field can take the focus. The panel is
        // tested with isHidden, its own flag, because isVisible would also be false for a panel in
        // use on a tab that lies behind.
        PrimeiraAba(e);
        MessageDlg(tr("Nota Referencia deve ser informada."), MsgDlgType::mtInformation, mbOK);
        e.DBEdtNotaRef->setFocus();
        Abort();
    }
    // 10: the fiscal coupon a note refers to.
    if (!e.PainelCupomFiscal->isHidden()) {
        // Device, number and date are asked for in this order. A coupon number of 0 was cleared in
        // step 6, so it counts as missing here.
        PrimeiraAba(e);
        if (Vazio(q.FieldByName("CODIGO_PDV"))) {
            MessageDlg(tr("ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!"),
                       MsgDlgType::mtInformation, mbOK);
            e.DBEdit26->setFocus();
            Abort();
        }
        if (Vazio(q.FieldByName("NUMERO_CUPOM_FISCAL"))) {
            e.DBEdit25->setFocus();
            throw Error(tr("ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!"));
        }
        if (q.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").IsNull()) {
            MessageDlg(tr("ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!"),
                       MsgDlgType::mtInformation, mbOK);
            e.cxDBDateEdit1->setFocus();
            Abort();
        }
    }
    // 11: a sale to a blocked customer.
    const QString operacao = SelectValue("SELECT OPERACAO FROM ORVIK_VEN.CATEGORIA_PEDIDO\n"
                                         " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                                         {{"C", categoria}})
                                 .toString();
    if (operacao == QLatin1String("V") && !Vazio(q.FieldByName("CODIGO_CLIENTE"))) {
        Q_VerificaCliente->Close();
        Q_VerificaCliente->ParamByName("CLIENTE").SetValue(q.FieldByName("CODIGO_CLIENTE").Value());
        Q_VerificaCliente->Open();
        // A customer without a row counts as not blocked. The answer is copied out so that the
        // query can be closed before Abort leaves the method.
        const bool bloqueado = !Q_VerificaCliente->IsEmpty() && Q_VerificaCliente->FieldByName("TIPO").AsString() == "B";
        Q_VerificaCliente->Close();
        if (bloqueado) {
            MessageBox(tr("Não é possível realizar esta operação com um cliente bloqueado."), tr("Cliente bloqueado"),
                       MB_ICONERROR);
            Abort();
        }
    }
    // 12: the purpose of issue.
    if (Vazio(q.FieldByName("FINALIDADE_EMISSAO")))
        q.FieldByName("FINALIDADE_EMISSAO").SetAsString(QStringLiteral("2"));
    // 13: the payment condition by its code.
    q.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
        .SetValue(SelectValue("SELECT sequencial_condicao_pagamento FROM ORVIK_VEN.condicao_pagamento\n"
                              " WHERE codigo_condicao_pagamento = :C",
                              {{"C", q.FieldByName("CODIGO_CONDICAO_PAGAMENTO").AsString()}}));
    // 14: the order by its number.
    if (!Vazio(q.FieldByName("NUMERO_PEDIDO"))) {
        // The number is searched within the note's company, so an order of another company counts
        // as nonexistent. When no number is given, both keys are cleared below, and an order
        // removed from the note leaves no link behind.
        const QVariantMap p = SelectRow("SELECT sequencial_pedido, sequencial_romaneio FROM ORVIK_VEN.PEDIDO\n"
                                        " WHERE numero_pedido = :N AND codigo_empresa = :EMPRESA",
                                        {{"N", q.FieldByName("NUMERO_PEDIDO").AsString().trimmed()},
                                         {"EMPRESA", q.FieldByName("CODIGO_EMPRESA").Value()}});
        if (p.isEmpty())
            Para(tr("Pedido inexistente!"));
        q.FieldByName("SEQUENCIAL_PEDIDO").SetValue(p.value("SEQUENCIAL_PEDIDO"));
        q.FieldByName("SEQUENCIAL_ROMANEIO").SetValue(p.value("SEQUENCIAL_ROMANEIO"));
    } else {
        q.FieldByName("SEQUENCIAL_PEDIDO").Clear();
        q.FieldByName("SEQUENCIAL_ROMANEIO").Clear();
    }
    // 15: the destination state from the rural property.
    const QString metodo = RetornaConfiguracao("CALCULO_FATURAMENTO").toString().trimmed();
    // With these two methods the state of the property's city replaces whatever the field held.
    // The joins are outer ones, so a property whose postal code leads to no city gives a null
    // state.
    if ((metodo == QLatin1String("METODO_C") || metodo == QLatin1String("METODO_F")) &&
        !Vazio(q.FieldByName("ID_PROPRIEDADE_RURAL")))
        q.FieldByName("UF").SetValue(SelectValue("SELECT CI.UF FROM ORVIK_PEC.PROPRIEDADE_RURAL P\n"
                                                 "  LEFT JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
                                                 "  LEFT JOIN ORVIK_FIN.CEP C ON C.CEP = P.CEP\n"
                                                 "  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE\n"
                                                 " WHERE P.ID_PROPRIEDADE_RURAL = :P",
                                                 {{"P", q.FieldByName("ID_PROPRIEDADE_RURAL").Value()}}));
    // 16: a changed total of an edited note replaces its titles (inside the save).
    if (!nova && q.FieldByName("VALOR_TOTAL").AsFloat() != lida.value("VALOR_TOTAL").toDouble()) {
        // Runs only when the total differs from the stored one: 100.00 changed to 120.00 removes
        // the note's titles, while an unchanged 100.00 leaves them alone. The test for receipts
        // comes before the first deletion and covers the titles together, so one title with a
        // receipt keeps them all.
        Database &db = *q.GetDatabase();
        // Any receipt counts, a partial one too (DATA_BAIXA waits for the last).
        if (SelectValue("SELECT 1 FROM ORVIK_FIN.TITULO_RECEBER T\n"
                        " WHERE T.SEQUENCIAL_NOTA_SAIDA = :N\n"
                        "   AND PKG_TITULO_RECEBER.POSSUI_RECEBIMENTO(T.SEQUENCIAL_TITULO_RECEBER) LIMIT 1",
                        {{"N", chave}})
                .isValid())
            throw Error(tr("A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta "
                           "Nota"));
        Query &titulos = *e.Q_Titulo_Receber;
        titulos.Close();
        titulos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(chave);
        titulos.Open();
        // Title by title, an instruction of origin 'M' refuses the change and those of origin 'A'
        // are deleted. The second title may refuse after the first has lost its instructions, so
        // this loop too depends on the save being undone as a whole. The titles go last, after
        // their instructions.
        for (titulos.First(); !titulos.Eof(); titulos.Next()) {
            const QVariant t = titulos.FieldByName("sequencial_titulo_receber").Value();
            if (SelectValue("SELECT 1 FROM ORVIK_FIN.INSTRUCAO_TITULO I\n"
                            " WHERE I.SEQUENCIAL_TITULO_RECEBER = :T AND I.ORIGEM = 'M' LIMIT 1",
                            {{"T", t}})
                    .isValid())
                throw Error(tr("A Atualização do valor do Titulo não será permitida, pois existem instruções cadastras "
                               "para este Título"));
            notes_out::Executa(db,
                               "DELETE FROM ORVIK_FIN.INSTRUCAO_TITULO\n"
                               " WHERE SEQUENCIAL_TITULO_RECEBER = :T AND ORIGEM = 'A'",
                               {{"T", t}});
        }
        titulos.Close();
        notes_out::Executa(db,
                           "DELETE FROM ORVIK_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                           {{"N", chave}});
    }
    // 17: the category allows standalone notes.
    if (!categoria.isNull() && SelectValue("SELECT COALESCE(PERMITE_NOTA_AVULSA, 0) FROM ORVIK_VEN.CATEGORIA_PEDIDO\n"
                                           " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                                           {{"C", categoria}})
                                       .toInt() != 1)
        Para(tr("Categoria informada não permite fazer nota avulsa."));
    // 18: a new note of a company issuing NF-e in production locks both note tables.
    if (nova && utiliza_nfe == 1 && tipo_ambiente == 1)
        notes_out::Executa(*q.GetDatabase(),
                           "LOCK TABLE /*PRG #4486*/ orvik_mat.nota_saida, orvik_mat.nota_entrada IN EXCLUSIVE MODE");
    // 19: the category is allowed for the note's company.
    if (!SelectValue("SELECT /*PRG# 4488*/ 1 FROM ORVIK_VEN.CATEGORIA_PEDIDO C\n"
                     " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :C AND C.PERMITE_NOTA_AVULSA = 1\n"
                     "   AND (COALESCE(C.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (\n"
                     "        SELECT 1 FROM ORVIK_VEN.CATEGORIA_PEDIDO_EMPRESA E\n"
                     "         WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                     "           AND E.CODIGO_EMPRESA = :EMPRESA))",
                     {{"C", categoria}, {"EMPRESA", q.FieldByName("CODIGO_EMPRESA").Value()}})
             .isValid())
        Para(tr("Categoria não encontrada ou não permitida para a Empresa da Nota!"));
    // 20: an export note names its port.
    if (!e.pnlEmbarque->isHidden() && Vazio(q.FieldByName("SEQUENCIAL_PORTO")) &&
        q.FieldByName("SITUACAO").AsString() != QLatin1String("F"))
        Para(tr("Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o "
                "Porto Embarque da aba transportes! Por favor verifique!"));
    // 21 and 22: an active customer and carrier.
    if (!Vazio(q.FieldByName("CODIGO_CLIENTE")) && q.FieldByName("CODIGO_CLIENTE").AsFloat() != 0) {
        // The active state belongs to the entity behind the customer, so its id is fetched first.
        // Code 0 counts as no customer and is not checked; the carrier below follows the same
        // pattern.
        const QVariant entidade = SelectValue("SELECT ID_ENTIDADE FROM ORVIK_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
                                              {{"C", q.FieldByName("CODIGO_CLIENTE").Value()}});
        if (EntidadeAtiva(entidade.toDouble()) != 1)
            Para(tr("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    }
    if (!Vazio(q.FieldByName("SEQUENCIAL_TRANSPORTADORA")) && q.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat() != 0) {
        const QVariant entidade = SelectValue("SELECT ID_ENTIDADE FROM ORVIK_VEN.TRANSPORTADORA\n"
                                              " WHERE SEQUENCIAL_TRANSPORTADORA = :T",
                                              {{"T", q.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value()}});
        if (EntidadeAtiva(entidade.toDouble()) != 1)
            Para(tr("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
                    "Entidades! "));
    }
    // A manual note leaves the save issued.
    if (q.FieldByName("NOTA_MANUAL").AsInteger() == 1)
        q.FieldByName("SITUACAO").SetAsString(QStringLiteral("I"));
    // A number the system proposed, for a new or an edited note, is taken
    // again under the company's numbering lock: one another session stored
    // meanwhile gives way to the next one of the same rule.
    if (numeroProposto) {
        // The lock has to come before the test for an occupied number. Tested first, a number
        // could still be taken by another session between the test and the store. The call is made
        // for its effect and its result is dropped.
        SelectValue("SELECT CAST(orvik_mat.trava_numeracao_nota(:EMPRESA) AS varchar)",
                    {{"EMPRESA", q.FieldByName("CODIGO_EMPRESA").Value()}});
        const QVariantMap numero{{"EMPRESA", q.FieldByName("CODIGO_EMPRESA").Value()},
                                 {"N", q.FieldByName("NOTA_SAIDA").Value()},
                                 {"ESPECIE", q.FieldByName("ESPECIE").AsString()},
                                 {"SERIE", q.FieldByName("SERIE").AsString()},
                                 {"S", chave}};
        // Incoming and outgoing notes of one series share its numbers.
        if (SelectValue("SELECT CASE WHEN orvik_mat.numero_nota_ocupado(:EMPRESA, :ESPECIE, :SERIE, :N, NULL, :S)\n"
                        "            THEN 1 ELSE 0 END",
                        numero)
                .toInt() == 1) {
            // The rule is run again with the context that Numera kept. If 161 was proposed and
            // another session has stored it meanwhile, a maximum rule now yields a later number,
            // which numero_nota_livre receives in place of 161; its answer becomes the note's
            // number.
            QVariantMap livre = numero;
            livre["N"] = ProximoNumero(m_regra, m_contexto);
            q.FieldByName("NOTA_SAIDA")
                .SetValue(SelectValue("SELECT orvik_mat.numero_nota_livre(:EMPRESA, :ESPECIE, :SERIE, :N, NULL, :S)", livre));
        }
    }
}

void TF_Nota_Avulsa::Q_Nota_SaidaBeforeDelete(Query &q)
{
    // Finds the titles through the relation table, whereas step 16 of the post uses the note
    // column of the title itself. B_ExcluiClick has already refused a note with related titles, so
    // on that way a title is found here only if it was linked since.
    notes_out::Executa(*q.GetDatabase(),
                       "DELETE /*PRG #4486*/ FROM ORVIK_FIN.titulo_receber WHERE sequencial_titulo_receber IN\n"
                       "  (SELECT sequencial_titulo_receber FROM ORVIK_FIN.relacionamento_titulo_receber\n"
                       "    WHERE sequencial_nota_saida = :N)",
                       {{"N", q.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
}

// ---- Numbering ----

double TF_Nota_Avulsa::ProximoNumero(Regra regra, const QVariantMap &c) const
{
    // Works out a number from the rule and the context map alone and never reads the dataset, so
    // the BeforePost handler can repeat a proposal with the same input. A key missing from the map
    // is passed as null. Regra::Nenhuma gives 0.
    const QVariant empresa = c.value("EMPRESA");
    switch (regra) {
    // The NF-e counter gives the note one number however often it is asked
    // (its category left again): the note's key names it.
    case Regra::Gerador:
        return SelectValue("SELECT ORVIK_MAT.NUMERO_NFE_NOTA(:EMPRESA, :TIPO, NULL, NULL, NULL, :NOTA)",
                           {{"EMPRESA", empresa}, {"TIPO", c.value("TIPO")}, {"NOTA", c.value("NOTA")}})
            .toDouble();
    case Regra::GeradorEspecifico:
        // The same database function as above, now with the series and species of the category
        // filled in instead of null.
        return SelectValue("SELECT ORVIK_MAT.NUMERO_NFE_NOTA(:EMPRESA, :TIPO, :SERIE, :ESPECIE, NULL, :NOTA)",
                           {{"EMPRESA", empresa}, {"TIPO", c.value("TIPO")}, {"SERIE", c.value("SERIE")},
                            {"ESPECIE", c.value("ESPECIE")}, {"NOTA", c.value("NOTA")}})
            .toDouble();
    case Regra::Chave:
        // The note's own key serves as its number, so no query is needed.
        return c.value("CHAVE").toDouble();
    case Regra::MaximoEspecieSerie:
    case Regra::MaximoSemValidade: {
        // An empty series matches no stored note.
        const QString filtro = QStringLiteral("UPPER(especie) = UPPER(:ESPECIE) AND serie = :SERIE");
        // One filter serves both halves, so the maximum covers outgoing and incoming notes of the
        // species and series. With 999999 as the highest number the candidate is 1000000, seven
        // digits ending in six zeros, and PulaMilhao makes it 1000001.
        return PulaMilhao(SelectValue(SqlProximoNumero(filtro, filtro),
                                      {{"EMPRESA", empresa}, {"ESPECIE", c.value("ESPECIE")}, {"SERIE", c.value("SERIE")}})
                              .toDouble());
    }
    case Regra::MaximoNF: {
        // Outgoing notes count when their species is 'NF', limited to one series only if the
        // context asks for it. The incoming side gets the always true condition "1 = 1", so it is
        // narrowed by neither species nor series.
        const QString saida = c.value("FILTRA_SERIE").toBool() ? QStringLiteral("especie = 'NF' AND serie = :SERIE")
                                                               : QStringLiteral("especie = 'NF'");
        return PulaMilhao(
            SelectValue(SqlProximoNumero(saida, QStringLiteral("1 = 1")), {{"EMPRESA", empresa}, {"SERIE", c.value("SERIE")}})
                .toDouble());
    }
    case Regra::Nenhuma:
        break;
    }
    return 0;
}

// Proposes a number and records how it was found, so that BeforePost can recognise and repeat it.
// The note's key joins the context before ProximoNumero runs, because the counter rules pass it
// on.
void TF_Nota_Avulsa::Numera(Regra regra, const QVariantMap &contexto)
{
    m_regra = regra;
    m_contexto = contexto;
    m_contexto["NOTA"] = Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    const double n = ProximoNumero(regra, m_contexto);
    Q_Nota_Saida->FieldByName("NOTA_SAIDA").SetAsFloat(n);
    // Read back from the field instead of keeping `n`: BeforePost compares it with the value of
    // the same field, and both have then gone through the field's own conversion.
    m_numeroProposto = Q_Nota_Saida->FieldByName("NOTA_SAIDA").Value();
}

// Numbers by the company, species and series already in the record, not by the parameters or the
// company box, so these fields have to be filled in before the call.
void TF_Nota_Avulsa::NumeraPorEspecieSerie()
{
    Query &q = *Q_Nota_Saida;
    Numera(Regra::MaximoEspecieSerie, {{"EMPRESA", q.FieldByName("CODIGO_EMPRESA").Value()},
                                       {"ESPECIE", q.FieldByName("ESPECIE").AsString()},
                                       {"SERIE", q.FieldByName("SERIE").AsString()}});
}

// Gives up the proposal without touching the field. BeforePost then no longer replaces an occupied
// number, and on an edited note it puts the stored number back.
void TF_Nota_Avulsa::DesmarcaNumero()
{
    m_regra = Regra::Nenhuma;
    m_numeroProposto = QVariant();
}

// Chooses species, series and numbering rule for the note's category; the first case that fits
// wins. The order is: a series of the category's own (not for service notes), the NF-e counter,
// the note's key, the maximum by species and series, and last the maximum over species 'NF'. The
// editor's flags NOTA_SERVICO_ELETRONICA and NFE_PRODUTOR_RURAL are read here, so they must
// already match the category.
void TF_Nota_Avulsa::ValidarCategoria_ComValidacao()
{
    Query &q = *Q_Nota_Saida;
    TF_Nota_Avulsa_Detalhe &e = *m_detalhe;
    const int empresa = EmpresaSelecionada();
    const QVariant categoria = q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
    Q_Parametros->Close();
    Q_Parametros->ParamByName("EMPRESA").SetValue(empresa);
    Q_Parametros->Open();
    const QString serieParam = Q_Parametros->FieldByName("SERIE").AsString();
    // A company without a parameters row and one whose series is null both count as having no
    // series.
    const bool semSerie = Q_Parametros->IsEmpty() || Q_Parametros->FieldByName("SERIE").IsNull();
    const QVariantMap especifica =
        SelectRow("SELECT COALESCE(UTILIZA_SERIE_ESPECIFICA, 0) AS UTILIZA_SERIE_ESPECIFICA, SERIE_ESPECIFICA,\n"
                  "       ESPECIE_ESPECIFICA FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                  {{"C", categoria}});
    const bool servico = e.NOTA_SERVICO_ELETRONICA == 1;
    // 3: a series of the category's own.
    if (!servico && especifica.value("UTILIZA_SERIE_ESPECIFICA").toInt() == 1) {
        q.FieldByName("ESPECIE").SetValue(especifica.value("ESPECIE_ESPECIFICA"));
        q.FieldByName("SERIE").SetValue(especifica.value("SERIE_ESPECIFICA"));
        Numera(Regra::GeradorEspecifico, {{"EMPRESA", empresa},
                                          {"TIPO", "NS"},
                                          {"SERIE", especifica.value("SERIE_ESPECIFICA")},
                                          {"ESPECIE", especifica.value("ESPECIE_ESPECIFICA")}});
        // Returns before step 4, which would overwrite the category's own species with that of the
        // parameters.
        return;
    }
    // 4: the species of the parameters.
    q.FieldByName("ESPECIE").SetValue(servico ? Q_Parametros->FieldByName("ESPECIE_NFSE").Value()
                                              : Q_Parametros->FieldByName("ESPECIE").Value());
    // 5: the series of the parameters.
    const QString metodo = RetornaConfiguracao("CALCULO_FATURAMENTO").toString().trimmed();
    const QString ramo = RetornaRamoAtividade(empresa);
    const bool frig = ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP");
    // The series is demanded and set here for the branches FRIG and SOAP, and also when no method
    // is configured and the company has no NF-e or works in environment 2. A service note without
    // a series is not stopped.
    if (frig || (metodo.isEmpty() && (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2)))) {
        if (semSerie && !servico) {
            MessageDlg(tr("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para "
                          "a empresa ") +
                           QString::number(empresa) + QStringLiteral("."),
                       MsgDlgType::mtError, mbOK);
            Abort();
        }
        q.FieldByName("SERIE").SetAsString(serieParam);
    }
    // 6: an NF-e company numbers by the generator.
    if (utiliza_nfe == 1) {
        // Service comes before rural producer: a note with both flags gets "NFS", one with only
        // the rural flag "NSP", the rest "NS".
        const QString tipo = servico ? QStringLiteral("NFS") : e.NFE_PRODUTOR_RURAL == 1 ? QStringLiteral("NSP")
                                                                                         : QStringLiteral("NS");
        Numera(Regra::Gerador, {{"EMPRESA", empresa}, {"TIPO", tipo}});
        // The series is not part of the numbering context above; it is written to match the
        // species from step 4, so a service note takes both from the NFS-e parameters.
        q.FieldByName("SERIE").SetValue(servico ? Q_Parametros->FieldByName("SERIE_NFSE").Value()
                                                : Q_Parametros->FieldByName("SERIE").Value());
        return;
    }
    // 7: a company without NF-e.
    if (metodo == QLatin1String("METODO_A") || metodo == QLatin1String("METODO_I")) {
        // A note whose key is 48210 gets the number 48210.
        Numera(Regra::Chave, {{"CHAVE", q.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
        return;
    }
    if (Q_Parametros->FieldByName("CONTROLA_NUMERACAO_NOTA").AsInteger() != 0) {
        Numera(Regra::MaximoEspecieSerie, {{"EMPRESA", empresa},
                                           {"ESPECIE", Q_Parametros->FieldByName("ESPECIE").AsString()},
                                           {"SERIE", serieParam}});
        // The record must carry the pair the maximum was taken for. Step 5 may have been passed
        // over, and for a service note step 4 wrote another species, so both fields are set again.
        q.FieldByName("ESPECIE").SetValue(Q_Parametros->FieldByName("ESPECIE").Value());
        q.FieldByName("SERIE").SetAsString(serieParam);
        return;
    }
    // The series narrows the maximum only for the branches FRIG and SOAP or without a configured
    // method. With METODO_C in another branch, outgoing 'NF' notes count whatever their series.
    Numera(Regra::MaximoNF, {{"EMPRESA", empresa}, {"SERIE", serieParam}, {"FILTRA_SERIE", frig || metodo.isEmpty()}});
}

// Takes species and series straight from the category, without looking at the parameters, the NF-e
// settings or the category's specific series. ProximoNumero computes MaximoSemValidade just as it
// does MaximoEspecieSerie. A null series becomes an empty text, which matches no stored note, so
// the maximum then has nothing to build on.
void TF_Nota_Avulsa::ValidarCategoria_SemValidacao()
{
    Query &q = *Q_Nota_Saida;
    const QVariantMap c = SelectRow("SELECT ESPECIE, SERIE FROM ORVIK_VEN.CATEGORIA_PEDIDO\n"
                                    " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                                    {{"C", q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
    q.FieldByName("ESPECIE").SetValue(c.value("ESPECIE"));
    q.FieldByName("SERIE").SetAsString(c.value("SERIE").toString());
    Numera(Regra::MaximoSemValidade, {{"EMPRESA", EmpresaSelecionada()},
                                      {"ESPECIE", c.value("ESPECIE").toString()},
                                      {"SERIE", c.value("SERIE").toString()}});
}
