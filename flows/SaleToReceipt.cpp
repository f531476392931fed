/*
 * Plays the clerk's part in a sale, from the outgoing note to the bank receipt, by opening the
 * real windows, typing into their fields and pressing their buttons. A SessaoVendas installs the
 * item form, the note windows and the boleto capture that the steps rely on, so it has to live
 * around them. A step opens its list or workbench, puts the wanted record under the cursor and
 * passes an opener and an action to NaJanela, usually inside Executa. What the windows show
 * gathers in a Respostas. A step ends in a Recusa when a check fails: an error message, a window
 * still open, or a row that the database doesn't hold. The steps share the current company of the
 * connection, the global form pointers and g_layouts.
 */
#include "flows/SaleToReceipt.h"

#include "flows/Passos.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBRichEdit.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "notes_in/JanelasNotasEntrada.h"
#include "notes_out/avulsa/FormularioItemDoEditor.h"
#include "notes_out/avulsa/FormularioItemNota.h"
#include "notes_out/avulsa/JanelasNotasSaida.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Cancela.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"
#include "notes_out/boleto/U_Nota_Faturada_Detalhe_Impressao.h"
#include "receivables/boleto/LayoutBoleto.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "settlement/JanelasNotas.h"

#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <memory>

using namespace orvik;

namespace flows {

namespace {

// The questions the invoicing and finance clerks answer Yes in these windows.
Respostas Balcao()
{
    // Built anew for each step, so the texts a Recusa quotes come from that step alone.
    return Respostas({QStringLiteral("Deseja"), QStringLiteral("Confirma"), QStringLiteral("Não existe título"),
                      QStringLiteral("Dados alterados")});
}

// A step stops when its window showed an error or a warning since the last look.
void Para(const QString &passo, Respostas &r, std::size_t &vistos)
{
    // `vistos` is the caller's position in the log of shown messages. It moves past whatever was
    // harmless, so the next call with the same counter looks only at newer messages. A throw
    // leaves it on the offending one.
    const auto &vistas = r.Script().shown();
    for (; vistos < vistas.size(); ++vistos) {
        const ShownMessage &m = vistas[vistos];
        // The icon sits in the second hex digit of the message box flags and the buttons in the
        // first, so the mask drops the buttons: a Yes/No box with a warning icon is 0x34, and 0x34
        // & 0xF0 gives 0x30, MB_ICONWARNING.
        const int icone = m.flags & 0xF0;
        // Dialogs tell their severity by type and message boxes by icon, so both have to be
        // tested. Questions and plain information pass.
        if (m.type == MsgDlgType::mtError || m.type == MsgDlgType::mtWarning ||
            (m.kind == ShownMessage::Kind::MessageBox && (icone == MB_ICONERROR || icone == MB_ICONWARNING)))
            throw Recusa(passo, m.text, r.Textos());
    }
}

// A number as the plant types it (decimal comma, no thousands separator).
QString Numero(double valor)
{
    // Six decimals are written and the idle ones cut: 1250.5 becomes "1250.500000", then "1250.5",
    // and leaves as "1250,5".
    QString s = QString::number(valor, 'f', 6);
    // The loop ends once the point itself is gone, which protects the zeros of whole numbers:
    // "300.000000" shrinks to "300." and then "300", never to "3".
    while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
        s.chop(1);
    // Swapped last, because the loop above looks for a point.
    return s.replace(u'.', u',');
}

void Ativa(QWidget *w) { orvik::testing::ativa(w); }

// The layouts of the boleto run in progress (the print seam hands them here).
QList<receivables::boleto::TLayoutBoleto> *g_layouts = nullptr;

// The list "Nota Fiscal de Saída Manual" of `empresa`, with the shared lookups
// it opens; freed with the step.
class ListaNotas {
public:
    explicit ListaNotas(int empresa)
    {
        // The company is set on the connection before any form is created, so whatever the forms
        // read while opening already belongs to `empresa`. The destructor doesn't set it back.
        Database::Find(QStringLiteral("Data_Base"))->Execute(QStringLiteral("SELECT pkg_orvik.set_empresa($1)"),
                                                              {empresa});
        // A lookup that already exists is used as it is. The two flags record which ones were
        // created here, since only those may be deleted at the end.
        if (!F_PesquisaGlobal2) {
            F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>();
            m_pesquisa2 = true;
        }
        if (!F_PesquisaGlobal) {
            F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
            m_pesquisa = true;
        }
        m_lista = CreateForm<TF_Nota_Avulsa>();
        Ativa(m_lista);
    }
    ~ListaNotas()
    {
        // The list goes first because it opens the lookups; they must outlive it. The pointers are
        // then cleared so that the next ListaNotas creates its own instead of using a deleted
        // form.
        m_lista->Free();
        if (m_pesquisa2) {
            delete F_PesquisaGlobal2;
            F_PesquisaGlobal2 = nullptr;
        }
        if (m_pesquisa) {
            delete F_PesquisaGlobal;
            F_PesquisaGlobal = nullptr;
        }
    }
    TF_Nota_Avulsa &operator*() const { return *m_lista; }
    TF_Nota_Avulsa *operator->() const { return m_lista; }
    // The note current in the list (every situation shown).
    void Localiza(qint64 nota)
    {
        // The search filters by situation, so a cancelled or denied note is found only with its
        // box ticked.
        for (TCheckBox *c : {m_lista->CkbEmitidas, m_lista->CkbCanceladas, m_lista->CkbDenegadas})
            c->SetChecked(true);
        // The search also filters by date, so the period is moved to cover the note's own issue
        // date. For an unknown key the date is invalid, the period stays as it was and the Locate
        // below decides.
        const QDate emissao = SelectValue(QStringLiteral("SELECT data_emissao FROM orvik_mat.nota_saida "
                                                         "WHERE sequencial_nota_saida = :N"),
                                          {{QStringLiteral("N"), nota}})
                                  .toDate();
        if (emissao.isValid()) {
            m_lista->ADTDataInicial->SetDate(emissao);
            // The end moves only when it falls before the issue date: with a note of 10/03, an end
            // of 05/03 becomes 10/03, while 31/03 stays.
            if (m_lista->ADTDataFinal->Date() < emissao)
                m_lista->ADTDataFinal->SetDate(emissao);
        }
        m_lista->B_LocalizaClick(nullptr);
        // Success also leaves the cursor on the note, and the buttons pressed afterwards act on
        // that current record.
        if (!m_lista->Q_Nota_Saida->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota))
            throw Recusa(QStringLiteral("lista de notas"),
                         QStringLiteral("a nota %1 não está na lista de notas de saída manuais").arg(nota));
    }

private:
    TF_Nota_Avulsa *m_lista = nullptr;
    bool m_pesquisa = false, m_pesquisa2 = false;
};

// An editor left without saving what it still holds.
template <class W>
void Desiste(W &w)
{
    // Cancel drops the record being edited and CancelUpdates the changes still held back from the
    // database. An editor without a MainTable has nothing to drop.
    if (w.MainTable) {
        w.MainTable->Cancel();
        w.MainTable->CancelUpdates();
    }
}

// Runs `passo` in the note editor the list opens on `nota` (0: a new note).
void NoEditor(ListaNotas &lista, qint64 nota, const std::function<void(TF_Nota_Avulsa_Detalhe &)> &passo)
{
    NaJanela<TF_Nota_Avulsa_Detalhe>(
        QStringLiteral("editor da nota"),
        [&] {
            if (nota == 0) {
                lista->B_Novo->Click();
            } else {
                // AlteraRegistro receives the list's dataset and not a key, so the note must be
                // the current record before the call.
                lista.Localiza(nota);
                lista->Detalhe()->AlteraRegistro(*lista->Q_Nota_Saida);
            }
        },
        [&](TF_Nota_Avulsa_Detalhe &e) {
            Ativa(&e);
            passo(e);
        },
        Desiste<TF_Nota_Avulsa_Detalhe>);
}

// The receivable titles' list, the current one while the step runs; freed with it.
class ListaTitulos {
public:
    // m_lista is declared before m_anterior, so the form is created first and the previous global
    // is read after that.
    ListaTitulos() : m_lista(CreateForm<TF_Titulo_Receber_Novo>()), m_anterior(F_Titulo_Receber_Novo)
    {
        F_Titulo_Receber_Novo = m_lista;
    }
    ~ListaTitulos()
    {
        m_lista->Free();
        // Putting the earlier pointer back lets one list be used inside the life of another: the
        // outer one is current again once the inner one ends.
        F_Titulo_Receber_Novo = m_anterior;
    }
    // A copy would free the same form twice and restore the global twice.
    ListaTitulos(const ListaTitulos &) = delete;
    ListaTitulos &operator=(const ListaTitulos &) = delete;
    TF_Titulo_Receber_Novo *operator->() const { return m_lista; }
    TF_Titulo_Receber_Novo *get() const { return m_lista; }

private:
    TF_Titulo_Receber_Novo *m_lista, *m_anterior;
};

// The title editor's "&Grava" once what was typed stood: a refusal shown stops the step.
void GravaTitulo(const QString &passo, TF_Titulo_Receber_Novo_Detalhe &t, Respostas &r, std::size_t &vistos)
{
    // Looking before the click keeps a title from being saved when one of its typed values was
    // refused. The second look, with the same counter, covers only what the save itself showed.
    Para(passo, r, vistos);
    // The step before may already have closed the editor; then there is no button left to press
    // and only the messages count.
    if (t.isVisible()) {
        t.B_Grava->Click();
        Assenta();
    }
    Para(passo, r, vistos);
}

void DigitaItem(TF_Nota_Avulsa_Detalhe &e, const ItemVenda &item)
{
    const QString passo = QStringLiteral("item do produto %1").arg(item.produto);
    // Turns true only when the item window has closed after its save. It is declared outside the
    // window's lambda so that the check after NaJanela can read it.
    bool gravou = false;
    NaJanela<TF_Nota_Avulsa_Detalhe_Item>(
        passo, [&] { e.ItemClick(notes_out::avulsa::OperacaoItemNota::Adiciona); },
        [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            Ativa(&f);
            Preenche(passo, f.DBEdit9, QString::number(item.produto));
            Preenche(passo, f.DBEdit_QUANTIDADE, Numero(item.quantidade));
            // A weight of zero isn't typed, which leaves in the field whatever the window put
            // there.
            if (item.peso > 0)
                Preenche(passo, f.DBEdit_PESO, Numero(item.peso));
            Preenche(passo, f.DBEdit_VALOR_UNITARIO, Numero(item.valorUnitario));
            // The page holding a field is brought to the front before anything is typed into it,
            // first the outer tab and then the inner one.
            f.PageControl1->setCurrentWidget(f.tsImpostos);
            // The tax value alone decides: with baseSt 100 and valorSt 0 neither field is typed.
            if (item.valorSt > 0) {
                f.PageControlImpostos->setCurrentWidget(f.tsICMSST);
                Preenche(passo, f.DBEdit_BASE_CALCULO_ICMS_ST, Numero(item.baseSt));
                Preenche(passo, f.DBEdit_VALOR_ICMS_ST, Numero(item.valorSt));
            }
            // The sale's PIS and COFINS situation (the company's products are exempt).
            f.PageControlImpostos->setCurrentWidget(f.tsPISCOFINS);
            Preenche(passo, f.DBEdit_SITUACAO_TRIBUTARIA_PIS, QStringLiteral("07"));
            Preenche(passo, f.DBEdit_SITUACAO_TRIBUTARIA_COFINS, QStringLiteral("07"));
            f.B_Grava->Click();
            Assenta();
            // An item window still visible after the save means that it didn't accept the item.
            gravou = !f.isVisible();
        },
        [](TF_Nota_Avulsa_Detalhe_Item &f) { f.MainTable->Cancel(); });
    if (!gravou)
        throw Recusa(passo, QStringLiteral("o item não foi gravado"));
}

} // namespace

// Holds what the destructor needs to put the printing function back.
struct SessaoVendas::Estado {
    notes_out::boleto::ImpressaoLayout impressaoAnterior;
};

SessaoVendas::SessaoVendas() : m_estado(new Estado)
{
    // These three registrations are global to the program. The item form serves DigitaItem, the
    // note windows serve TextoNFe through settlement::Janelas(), and the printing function feeds
    // ImprimeBoletos.
    notes_out::avulsa::InstalaFormularioItemDoEditor();
    settlement::InstalaJanelasNotas(std::make_unique<notes_out::avulsa::JanelasNotasComSaida>(
        std::make_unique<orvik::notas_entrada::JanelasNotasEntrada>()));
    m_estado->impressaoAnterior = notes_out::boleto::SetImpressaoLayout([](const receivables::boleto::TLayoutBoleto &b) {
        // Layouts are kept only while ImprimeBoletos has its list registered; outside such a run
        // they are dropped.
        if (g_layouts)
            g_layouts->append(b);
    });
}

SessaoVendas::~SessaoVendas()
{
    // Only the printing function returns to its earlier value. The note windows and the item form
    // are cleared, so a session that ends inside another takes those away from the outer one too.
    notes_out::boleto::SetImpressaoLayout(m_estado->impressaoAnterior);
    settlement::InstalaJanelasNotas(nullptr);
    notes_out::avulsa::RegistraFormularioItemNota({});
    delete m_estado;
}

qint64 EmiteNotaAvulsa(const Venda &venda)
{
    ListaNotas lista(venda.empresa);
    Respostas r = Balcao();
    std::size_t vistos = 0;
    qint64 nota = 0;
    QString passo = QStringLiteral("cabeçalho da nota");
    // Checks the messages under the name of the part that has just run and only then takes the
    // next name, so a refusal is reported against the part that caused it. With products 10 and
    // 20, the messages of item 10 are read when item 20 begins, and those of item 20 when the
    // titles begin.
    const auto para = [&](const QString &proximo) {
        Para(passo, r, vistos);
        passo = proximo;
    };
    Executa(QStringLiteral("nota de saída"), r, [&] {
        NoEditor(lista, 0, [&](TF_Nota_Avulsa_Detalhe &e) {
            Preenche(passo, e.DBEdit17, QString::number(venda.categoria));
            Preenche(passo, e.DBEdit_CODIGO_CLIENTE, QString::number(venda.cliente));
            e.PageControl1->setCurrentWidget(e.TabSheet1);
            // Without a valid date the fields keep what the editor proposes; with one, issue and
            // departure get the same day.
            if (venda.emissao.isValid()) {
                const QString dia = venda.emissao.toString(QStringLiteral("dd/MM/yyyy"));
                Preenche(passo, e.DBEdit_DATA_EMISSAO, dia);
                Preenche(passo, e.DBEdit_DATA_SAIDA, dia);
            }
            Preenche(passo, e.DBEdit_CODIGO_CONDICAO_PAGAMENTO, venda.condicaoPagamento);
            Preenche(passo, e.DBEdit_ID_ESPECIE_COBRANCA, QString::number(venda.especieCobranca));
            para(QStringLiteral("gravação do cabeçalho"));
            // Read while the header is still in the editor, because the later refusals quote this
            // key and the function returns it.
            nota = e.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger();
            // Changing tab stores the header.
            e.PageControl1->setCurrentWidget(e.TabSheetItens);
            // The items come after the change of tab, when the header they belong to has been
            // stored.
            for (const ItemVenda &item : venda.itens) {
                para(QStringLiteral("item do produto %1").arg(item.produto));
                DigitaItem(e, item);
            }
            para(QStringLiteral("títulos da nota"));
            e.PageControl1->setCurrentWidget(e.TabSheetTitulos);
            if (!venda.fecha) {
                // Passing the current name checks the last messages without renaming the part. The
                // note is then left open, with its items and titles in place.
                para(passo);
                return;
            }
            para(QStringLiteral("fechamento da nota"));
            e.b_conferir_nota->Click();
            para(passo);
            // The editor closes when the check of the note succeeds; one that stays visible found
            // differences, even if no error message was shown.
            if (e.isVisible())
                throw Recusa(passo, QStringLiteral("a nota %1 ficou com divergências").arg(nota), r.Textos());
        });
    });
    // Zero is the starting value, so it means that the editor never gave the note a key.
    if (nota == 0)
        throw Recusa(QStringLiteral("nota de saída"), QStringLiteral("a nota não recebeu chave"), r.Textos());
    return nota;
}

QList<qint64> TitulosDaNota(qint64 nota)
{
    Query q;
    // Titles due on the same day are ordered by key, which keeps the result the same from call to
    // call. A note without titles gives an empty list.
    q.SQL.SetText(QStringLiteral("SELECT t.sequencial_titulo_receber FROM orvik_fin.titulo_receber t\n"
                                 "  JOIN orvik_fin.relacionamento_titulo_receber r\n"
                                 "    ON r.sequencial_titulo_receber = t.sequencial_titulo_receber\n"
                                 " WHERE r.sequencial_nota_saida = :NOTA\n"
                                 " ORDER BY t.data_vencimento, t.sequencial_titulo_receber"));
    q.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
    q.Open();
    QList<qint64> out;
    for (; !q.Eof(); q.Next())
        out << q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
    return out;
}

void CobrancaDoTitulo(qint64 titulo, int especieCobranca, int banco)
{
    const QString passo = QStringLiteral("cobrança do título %1").arg(titulo);
    Respostas r = Balcao();
    ListaTitulos lista;
    // Opens the list on this one title, so the edit button below can only reach that record.
    lista->AbreTitulos(titulo, 0, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    // Tested before the editor is opened, since "Altera" needs a current record.
    if (!lista->Q_Titulo_Receber->Active() || lista->Q_Titulo_Receber->IsEmpty())
        throw Recusa(passo, QStringLiteral("o título não está na lista de títulos a receber"), r.Textos());
    bool gravou = false;
    Executa(passo, r, [&] {
        NaJanela<TF_Titulo_Receber_Novo_Detalhe>(
            passo, [&] { lista->B_Altera->Click(); },
            [&](TF_Titulo_Receber_Novo_Detalhe &t) {
                Ativa(&t);
                Preenche(passo, t.DBEdit_EspecieCobranca, QString::number(especieCobranca));
                Preenche(passo, t.DBEdit_Banco, QString::number(banco));
                t.B_Grava->Click();
                Assenta();
                // The editor closing is the sign that the title was saved; it is checked after
                // Executa.
                gravou = !t.isVisible();
            },
            Desiste<TF_Titulo_Receber_Novo_Detalhe>);
    });
    if (!gravou)
        throw Recusa(passo, QStringLiteral("o título não foi gravado"), r.Textos());
}

qint64 LancaTituloReceber(const TituloManual &titulo)
{
    const QString passo = QStringLiteral("título %1").arg(titulo.numero);
    // ListaTitulos doesn't choose a company, unlike ListaNotas, so it is set here before the list
    // is created.
    Database::Find(QStringLiteral("Data_Base"))->Execute(QStringLiteral("SELECT pkg_orvik.set_empresa($1)"),
                                                          {titulo.empresa});
    Respostas r = Balcao();
    ListaTitulos lista;
    const auto dia = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    Executa(passo, r, [&] {
        // Opened as the clerk opens it: its search runs.
        Ativa(lista.get());
        NaJanela<TF_Titulo_Receber_Novo_Detalhe>(
            passo, [&] { lista->B_Novo->Click(); },
            [&](TF_Titulo_Receber_Novo_Detalhe &t) {
                Ativa(&t);
                // Starting from zero takes in messages shown while the list and the editor were
                // opening.
                std::size_t vistos = 0;
                Preenche(passo, t.DBEdit_Empresa, QString::number(titulo.empresa));
                Preenche(passo, t.DBEdit_Especie, titulo.especie);
                Preenche(passo, t.DBEdit_Numero, titulo.numero);
                Preenche(passo, t.DBEdit_Cliente, QString::number(titulo.cliente));
                Preenche(passo, t.DBEdit_Empenho, QString::number(titulo.empenho));
                Preenche(passo, t.DBEdit_EspecieCobranca, QString::number(titulo.especieCobranca));
                Preenche(passo, t.DBDate_Emissao, dia(titulo.emissao));
                // A new title has no extension yet, so both due dates receive the same day.
                Preenche(passo, t.DBDate_VencimentoOriginal, dia(titulo.vencimento));
                Preenche(passo, t.DBDate_Vencimento, dia(titulo.vencimento));
                Preenche(passo, t.DBEdit_Moeda, QString::number(titulo.moeda));
                Preenche(passo, t.DBEdit_Valor, Numero(titulo.valor));
                // Comes before the approval button, so that a title with a refused value isn't
                // sent for approval.
                Para(passo, r, vistos);
                if (titulo.enviaAprovacao) {
                    t.b_aprovacao->Click();
                    Assenta();
                }
                GravaTitulo(passo, t, r, vistos);
            },
            Desiste<TF_Titulo_Receber_Novo_Detalhe>);
    });
    // The editor's key isn't kept, so the title is looked up by company and number. Where several
    // share the number the highest key is taken: 57 out of 41 and 57. With no match MAX is null,
    // which reads as 0 and leads to the Recusa.
    const qint64 chave = SelectValue(QStringLiteral("SELECT MAX(sequencial_titulo_receber) FROM orvik_fin.titulo_receber "
                                                    "WHERE codigo_empresa = :E AND numero_titulo = :N"),
                                     {{QStringLiteral("E"), titulo.empresa}, {QStringLiteral("N"), titulo.numero}})
                             .toLongLong();
    if (chave == 0)
        throw Recusa(passo, QStringLiteral("o título não foi gravado"), r.Textos());
    return chave;
}

namespace {

// Runs `passo` in the editor of title `titulo` opened from the receivable
// titles' list ("Altera"), then saves the title; `linhas` counts what the step
// adds, and a step that added nothing is a Recusa.
void NoEditorDoTitulo(const QString &passo, qint64 titulo, const std::function<int()> &linhas,
                      const std::function<void(TF_Titulo_Receber_Novo_Detalhe &)> &acao)
{
    Respostas r = Balcao();
    ListaTitulos lista;
    lista->AbreTitulos(titulo, 0, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    if (!lista->Q_Titulo_Receber->Active() || lista->Q_Titulo_Receber->IsEmpty())
        throw Recusa(passo, QStringLiteral("o título não está na lista de títulos a receber"), r.Textos());
    // Counted before the editor opens and again after the title is saved. Going from 2 rows to 3
    // passes; 2 and 2 is a Recusa, even when the windows closed without complaint.
    const int antes = linhas();
    Executa(passo, r, [&] {
        NaJanela<TF_Titulo_Receber_Novo_Detalhe>(
            passo, [&] { lista->B_Altera->Click(); },
            [&](TF_Titulo_Receber_Novo_Detalhe &t) {
                Ativa(&t);
                std::size_t vistos = 0;
                // The action only fills the inner window; the title's own save follows here, so
                // the callers don't press it.
                acao(t);
                GravaTitulo(passo, t, r, vistos);
            },
            Desiste<TF_Titulo_Receber_Novo_Detalhe>);
    });
    if (linhas() == antes)
        throw Recusa(passo, QStringLiteral("nada foi gravado"), r.Textos());
}

int Conta(const QString &sql, qint64 titulo)
{
    // The query must name the title as :T, the only parameter that is bound.
    return SelectValue(sql, {{QStringLiteral("T"), titulo}}).toInt();
}

} // namespace

void InstrucaoDoTitulo(qint64 titulo, int instrucao, const QString &observacao)
{
    const QString passo = QStringLiteral("instrução %1 do título %2").arg(instrucao).arg(titulo);
    NoEditorDoTitulo(
        passo, titulo,
        [&] {
            // Only rows with this instruction code are counted, so the title's other instructions
            // don't matter. The %1 is filled with an integer, while :T stays a bound parameter.
            return Conta(QStringLiteral("SELECT COUNT(*) FROM orvik_fin.instrucao_titulo "
                                        "WHERE sequencial_titulo_receber = :T AND codigo_instrucao_cobranca = %1")
                             .arg(instrucao),
                         titulo);
        },
        [&](TF_Titulo_Receber_Novo_Detalhe &t) {
            // A window inside a window: the instruction is saved first, and NoEditorDoTitulo saves
            // the title when this returns.
            NaJanela<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(
                passo, [&] { t.B_AdicionaInstrucao->Click(); },
                [&](TF_Titulo_Receber_Novo_Detalhe_Instrucao &i) {
                    Ativa(&i);
                    Preenche(passo, i.DBEdit_Instrucao, QString::number(instrucao));
                    Preenche(passo, i.DBMemo_Observacao, observacao);
                    i.B_Grava->Click();
                    Assenta();
                },
                [](TF_Titulo_Receber_Novo_Detalhe_Instrucao &i) { i.MainTable->Cancel(); });
        });
}

void ComentaTitulo(qint64 titulo, const QString &comentario, const QDate &proximo)
{
    const QString passo = QStringLiteral("comentário do título %1").arg(titulo);
    NoEditorDoTitulo(
        passo, titulo,
        [&] {
            return Conta(QStringLiteral("SELECT COUNT(*) FROM orvik_fin.comentario_titulo_receber "
                                        "WHERE sequencial_titulo_receber = :T"),
                         titulo);
        },
        [&](TF_Titulo_Receber_Novo_Detalhe &t) {
            // The comment button belongs to this tab, which has to be in front before it is
            // pressed.
            t.PageControl1->setCurrentWidget(t.TS_Comentarios);
            Assenta();
            NaJanela<TF_Acompanhamento_Titulo_Receber>(
                passo, [&] { t.B_AdicionaComentario->Click(); },
                [&](TF_Acompanhamento_Titulo_Receber &c) {
                    Ativa(&c);
                    orvik::testing::digita(c.DBRichEdit_Comentario, comentario);
                    // Without a valid date neither the box nor the date field is touched. With
                    // one, the box is clicked first and the date typed after it.
                    if (proximo.isValid()) {
                        orvik::testing::clickButton(c.cbProximoAcompanhamento);
                        Preenche(passo, c.DBDate_ProximoAcompanhamento, proximo.toString(QStringLiteral("dd/MM/yyyy")));
                    }
                    c.B_Grava->Click();
                    Assenta();
                },
                [](TF_Acompanhamento_Titulo_Receber &c) { c.MainTable->Cancel(); });
        });
}

QList<Boleto> ImprimeBoletos(int empresa, qint64 nota, int banco)
{
    ListaNotas lista(empresa);
    lista.Localiza(nota);
    Respostas r = Balcao();
    QList<receivables::boleto::TLayoutBoleto> layouts;
    // The capture installed by SessaoVendas appends to this local list while the dialog prints.
    g_layouts = &layouts;
    // Clears the pointer on an exception as well. Being declared after `layouts`, it is destroyed
    // before it, so g_layouts never points to a dead list.
    struct Solta {
        ~Solta() { g_layouts = nullptr; }
    } solta;
    const QString passo = QStringLiteral("boletos do banco %1").arg(banco);
    Executa(passo, r, [&] {
        NaJanela<TF_Nota_Faturada_Detalhe_Impressao>(
            passo, [&] { lista->b_imprime_boletoClick(nullptr); },
            [&](TF_Nota_Faturada_Detalhe_Impressao &f) {
                // Setting a value from code doesn't move the focus, so the field's exit handler is
                // called by hand to make the form react to the bank.
                f.E_Banco->SetValue(banco);
                f.E_BancoExit(f.E_Banco);
                // The selection follows the bank's exit handler, so it covers the titles listed at
                // that point.
                f.DBGrid1->selectAll();
                f.B_Laser->Click();
            });
    });
    // Without a SessaoVendas alive nothing is captured either, and the step ends here.
    if (layouts.isEmpty())
        throw Recusa(passo, QStringLiteral("nenhum boleto impresso para a nota %1").arg(nota), r.Textos());
    QList<Boleto> out;
    for (const receivables::boleto::TLayoutBoleto &b : layouts) {
        Boleto x;
        x.numeroDocumento = b.NumeroDocumento;
        // The document number is matched within this note only, so an equal number on another note
        // can't be picked.
        x.titulo = SelectValue(QStringLiteral("SELECT t.sequencial_titulo_receber FROM orvik_fin.titulo_receber t\n"
                                              "  JOIN orvik_fin.relacionamento_titulo_receber r\n"
                                              "    ON r.sequencial_titulo_receber = t.sequencial_titulo_receber\n"
                                              " WHERE r.sequencial_nota_saida = :N AND t.numero_titulo = :D"),
                               {{QStringLiteral("N"), nota}, {QStringLiteral("D"), b.NumeroDocumento}})
                       .toLongLong();
        x.banco = b.BancoComDigito();
        x.nossoNumero = b.NossoNumeroImpresso();
        x.codigoBarras = b.CodigoBarras();
        x.linhaDigitavel = b.LinhaDigitavel();
        x.vencimento = b.DataVencimento;
        x.valor = b.ValorDocumento;
        x.moraDiaria = b.ValorMoraJuros;
        x.instrucoes = b.Instrucoes;
        out << x;
    }
    return out;
}

Recebido BaixaBanco(const BaixaBancaria &baixa)
{
    const QString passo = QStringLiteral("baixa bancária do título %1").arg(baixa.titulo);
    Respostas r = Balcao();
    auto *bancada = CreateForm<TF_Recebimento_Titulo>();
    // The global points to this form for the whole step. Libera frees the form and clears the
    // pointer, also when a Recusa leaves the function.
    F_Recebimento_Titulo = bancada;
    struct Libera {
        TF_Recebimento_Titulo *b;
        ~Libera()
        {
            b->Free();
            F_Recebimento_Titulo = nullptr;
        }
    } libera{bancada};
    Executa(passo, r, [&] {
        Ativa(bancada);
        // Date, title and settlement type are set in this order, with each exit handler run by
        // hand since no focus moves. The title's handler must have run before the open titles are
        // examined.
        bancada->DataBase->SetDate(baixa.data);
        bancada->DataBaseExit(bancada->DataBase);
        bancada->Edit1->SetValue(double(baixa.titulo));
        bancada->Edit1Exit(bancada->Edit1);
        // A title that is already settled or doesn't exist isn't among the open ones, so the step
        // stops before anything is selected.
        if (!bancada->Q_Titulo_Aberto->Active() ||
            !bancada->Q_Titulo_Aberto->Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), baixa.titulo))
            throw Recusa(passo, QStringLiteral("o título não está em aberto"), r.Textos());
        bancada->Edit3->SetValue(baixa.tipoBaixa);
        bancada->Edit3Exit(bancada->Edit3);
        // The settlement button works on the selected rows, so the selection has to come first.
        bancada->DBGrid3->selectAll();
        NaJanela<TF_Recebimento_Titulo_Banco>(
            passo, [&] { bancada->b_baixar->Click(); },
            [&](TF_Recebimento_Titulo_Banco &f) {
                Ativa(&f);
                f.Edit3->SetText(baixa.conta);
                // As in the window before, the exit handlers are called by hand after the account
                // and the history code are set.
                f.Edit3Exit(f.Edit3);
                f.Edit5->SetText(QString::number(baixa.historico));
                f.Edit5Exit(f.Edit5);
                f.Edit6->SetText(baixa.especieMovimento);
                f.Edit7->SetText(baixa.documento);
                f.DateEdit1->SetDate(baixa.data);
                f.B_OK->Click();
            },
            [](TF_Recebimento_Titulo_Banco &f) { f.B_Cancela->Click(); });
    });
    // The result carries the texts that the windows showed, for the caller to examine.
    return Recebido{r.Textos()};
}

void CancelaNota(int empresa, qint64 nota, const QString &motivo)
{
    const QString passo = QStringLiteral("cancelamento da nota %1").arg(nota);
    ListaNotas lista(empresa);
    // The cancel button acts on the list's current note, so it is located before the dialog is
    // opened.
    lista.Localiza(nota);
    Respostas r = Balcao();
    Executa(passo, r, [&] {
        NaJanela<TF_Nota_Avulsa_Cancela>(
            passo, [&] { lista->b_cancelaClick(nullptr); },
            [&](TF_Nota_Avulsa_Cancela &c) {
                Ativa(&c);
                c.Edit_Motivo->SetText(motivo);
                c.B_OK->Click();
            });
    });
    // The stored situation is the proof: a dialog that closed without cancelling leaves another
    // value than "C" and gives a Recusa.
    const QString situacao = SelectValue(QStringLiteral("SELECT situacao FROM orvik_mat.nota_saida "
                                                        "WHERE sequencial_nota_saida = :N"),
                                         {{QStringLiteral("N"), nota}})
                                 .toString();
    if (situacao != QLatin1String("C"))
        throw Recusa(passo, QStringLiteral("a nota não foi cancelada"), r.Textos());
}

QString TextoNFe(qint64 nota)
{
    const QString passo = QStringLiteral("texto NF-e da nota %1").arg(nota);
    Respostas r = Balcao();
    // Goes through the note windows that SessaoVendas installed, so a session must be alive. The
    // key travels as a double, which is exact up to 2^53.
    Executa(passo, r, [&] { settlement::Janelas().GerarNFe(nullptr, {double(nota)}, 1, 1, -1, QStringLiteral("A")); });
    // The generator's text is read back from its table, and an empty result counts as a failure of
    // the step.
    const QString texto = SelectValue(QStringLiteral("SELECT nfe FROM orvik_mat.arquivo_texto_nfe "
                                                     "WHERE sequencial_nota_saida = :N"),
                                      {{QStringLiteral("N"), nota}})
                              .toString();
    if (texto.isEmpty())
        throw Recusa(passo, QStringLiteral("nenhum texto gerado"), r.Textos());
    return texto;
}

} // namespace flows
