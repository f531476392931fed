#pragma once
// TF_Nota_Avulsa_Detalhe: the editor of the standalone-note list's current
// note (the list's query; the list's checks run when it saves). The show
// sequence sets the numbering lock, the stamp, range and manual-print fields,
// the order fields, the panels of the category and the read-only state of a
// closed note; changing tab saves the header first (a note needs its
// customer), "Títulos" generates the titles a note lacks. Leaving the category
// field of a new note, or of an edited note whose category changed, numbers
// the note through the list.
#include "notes_out/avulsa/C_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/FormularioItemNota.h"

#include "framework/ui/Messages.h"

#include <QDateTime>
#include <QVariant>

class TF_Nota_Avulsa;
class TF_Nota_Avulsa_Detalhe_Container;
class TF_Nota_Avulsa_Detalhe_Desconto;
class TF_Nota_Avulsa_Detalhe_Tributacao;

class TF_Nota_Avulsa_Detalhe : public TCF_Nota_Avulsa_Detalhe {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe(QWidget *owner);
    ~TF_Nota_Avulsa_Detalhe() override;

    // The item form, created with the editor (the stand-in until one is registered).
    notes_out::avulsa::FormularioItemNota &FormularioItem() const { return *F_Item; }

    // The company's NF-e settings and the note's CFOP check, read at show.
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int valida_cfop = 0;
    // Series, species and number when shown or last saved on a tab change.
    QString serie_inicial;
    QString especie_inicial;
    double nota_inicial = 0;
    double OldCategoria = 0;
    double NewCategoria = 0;
    double pesagemAnterior = 0;
    // Flags of the chosen category.
    double NOTA_SERVICO_ELETRONICA = 0;
    double NFE_transferencia_icms = 0;
    double NFE_PRODUTOR_RURAL = 0;
    int vObrigatorioTituloReceber = 0;   // 2: no receivable titles for the category
    int vCategoria = 0;                  // NFE_PRODUTOR_RURAL as AplicaParametrosCategoria read it

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_NovoClick(QObject *Sender) override;
    // The note is posted inside the save's transaction: the list's checks
    // before it is stored write (titles of a changed total) and lock (the
    // numbering and the production NF-e tables) until the commit.
    void Grava() override;

    // "Fec&har" / "&Reabrir" (and the popup item): closes or reopens by the
    // button's caption; nothing on a read-only opening or a disabled button.
    void b_conferir_notaClick();
    // Closing: the header saved, then in one transaction the validation, the
    // note's situation, the NF-e record of an outside-transmitted category
    // and the freight spread. A clean note leaves the editor (when
    // `fechaEditor`); one with divergences stays on "Divergências". Answers
    // whether the note left typing.
    bool Fecha(bool fechaEditor = true);
    // The validation and the situation it gives (inside Fecha's transaction):
    // true when no divergence was found.
    bool Verifica_Divergencias();
    // The NF-e record of an outside-transmitted category authorised ('A').
    void AutorizaNFeForaSistema();
    // Back to typing: SITUACAO null, the screen enabled.
    void Reabre();
    // "Cance&la": after the question, an open note is closed first, then its
    // NF-e record cancelled and the editor left.
    void B_CancelaClick();
    // The NF-e record `idNotaFiscal` cancelled as typed in error (own unit of
    // work, or a savepoint in a caller's); the editor is left afterwards.
    void cancelarNfeSistema(const QVariant &idNotaFiscal, const QDateTime &data_cancelamento);

    // 1 enables the header and the tabs ("Fec&har"), 0 disables them ("&Reabrir").
    void AtivaDesativaTela(int Status);
    // Panels, tabs and flags of the list's category.
    void AplicaParametrosCategoria();
    // A note with receivable titles keeps its customer.
    void BloqueiaClienteComTitulos();
    void PageControl1Change();
    // Carrier, volume species and count, weights, plate and its state writable, the carrier lookup enabled.
    void habilita_campos_transportadora();
    // The current note's category transmits its NF-e outside the system.
    bool NFeTrasmitidaForaSistema() const;
    bool CategoriaInformaOSTerceiro(const QVariant &categoria) const;
    void DBEdit17Enter();
    void DBEdit17Exit();
    // The header fields' exits (descriptions and checks).
    void ClienteExit();
    void TransportadoraExit();
    void PropriedadeExit();
    void PedidoExit();
    void AtividadeExit();
    void PesagemEnter();
    void PesagemExit();
    void PdvExit();
    void NotaReferenciaExit();
    // Species and series exit: the next number of the company, species and series.
    void SugereNumeroNota();
    // Referenced note lookup: the customer's issued notes (by CNPJ, scratch key 0).
    void PesquisaNotaReferencia();
    // Coupon search of the device and date ("B_Cupom"), the coupon number's exit and key press.
    void PesquisaCupons();
    void CupomExit();
    void CupomKeyPress(int tecla);
    // Accessory expenses: discount spread, tax summary, totals.
    void DespesasAcessoriasExit();

    // Items: "&Adiciona", "&Modifica" (and the grid's double click), "&Exclui"
    // open the item form on Q_Item_Servico with ItemGravado as its commit hook.
    void ItemClick(notes_out::avulsa::OperacaoItemNota operacao);
    // Inside the item form's save or delete transaction, after the row was written.
    void ItemGravado(int acao);
    // The note's discounts shared among its items (the package, no commit).
    void RateiaDesconto();
    // The header totals from the items (products, IPI, total, discount,
    // weights, volumes, ICMS ST); the header stays in its state.
    void Calcula_Valores();
    // The item check before an item is stored: steps 1-8 only while the item
    // form is showing (the post comes from it); a failure shows its message,
    // focuses the field on the item form and aborts the post.
    void Q_Item_ServicoBeforePost(orvik::Query &q);
    // Fuel data of the current item from its product's material (nature with CFOP_COMBUSTIVEL 1).
    void itemCombustivel();

    // The tax summary generated again (reprocesso 1: asked for by the user).
    void GerarTributacaoNota(int reprocesso);
    // "Adi&ciona" (the header saved first), "Modi&fica", "Exclu&i" through the row dialog; "Re&processar".
    void TributacaoClick(int operacao);
    void B_ReprocessarClick();
    // The manual row's check before it is stored (message, focus on the nature, abort).
    void Q_TributacaoBeforePost(orvik::Query &q);

    // The note's company is Brazilian (country code "55").
    bool EmpresaBrasileira() const;
    // The state of the company and the stored state of the note (Q_UF reopened).
    QString UfEmpresa() const;
    QString UfNota();
    // Why a nature of operation does not fit the note (its message), or empty
    // with the nature's name in `nome`.
    QString NaturezaOperacaoRecusada(const QVariant &codigo, QString *nome);

    // Containers: add, change, delete through the container dialog.
    void ContainerClick(int operacao);
    void Q_ContainerBeforePost(orvik::Query &q);
    // Referenced documents: the chooser, and the deletion of the current row.
    void B_AdicionaDocumentoClick();
    void B_ExcluiDocumentoClick();

    // Subordinate dialogs, created with the editor.
    TF_Nota_Avulsa_Detalhe_Tributacao *F_Tributacao = nullptr;
    TF_Nota_Avulsa_Detalhe_Desconto *F_Desconto = nullptr;
    TF_Nota_Avulsa_Detalhe_Container *F_Container = nullptr;

    // Titles: "A&diciona" and "M&odifica" through the receivable-title list
    // (working for this note), "E&xclui" of a title without receipt.
    void B_AdicionaTituloClick();
    void B_ModificaTituloClick();
    void B_ExcluiTituloClick();
    // Warns when the titles do not sum to the note's total.
    void Total_Titulo();
    // After-insert of the title list's dataset: the note's company, customer and currency.
    void PreencheTituloNovo(orvik::Query &titulo);

private:
    std::unique_ptr<notes_out::avulsa::FormularioItemNota> F_Item;
    // The header's lookup buttons and their F3 rules.
    void LigaPesquisas();
    // A picked value into `campo`, then the field's exit.
    void Escolhido(const QVariant &valor, const char *campo, orvik::TDBEdit *edit, const std::function<void()> &saida);
    // The referenced fields from the note of NF-e record `idNota`; false when none.
    bool CopiaNotaReferenciada(const QVariant &idNota);
    // The receivable-title list on title `chave` (-1: none) with the filters
    // `filtro`, `acao` clicking its button; released afterwards, also on error.
    void ListaTitulos(qint64 chave, const QString &filtro, const std::function<void(class TF_Titulo_Receber_Novo &)> &acao);
    void TitulosAbertos(orvik::Query &q);
    // A transfer note opened by the list keeps only the fields the list enabled.
    bool m_transferencia = false;
    TF_Nota_Avulsa &Lista() const;
    orvik::Query &Nota() const;
    bool EmEdicao() const;
    // Saves the header and puts it back in edit.
    void GravaMantendoEdicao();
    void ReabreDetalhe(orvik::Query &q);
    void TravaNumeracao(bool foraSistema);
    void BotaoCancela();
    void GeraTitulos();
    void Descricao(const char *campo, const QString &sql, const QVariant &codigo);
    [[noreturn]] void Recusa(const QString &mensagem, orvik::MsgDlgType tipo);
    // Shown over a note that was not put in edit (an issued note looked at).
    bool m_somenteConsulta = false;
    // The situation in memory put back after a closing that failed.
    void RestauraSituacao(const QVariant &situacao, const QVariant &situacaoNota);
    bool m_mudandoAba = false;
    bool m_naExibicao = false;
    bool m_saindoCategoria = false;
};

extern TF_Nota_Avulsa_Detalhe *F_Nota_Avulsa_Detalhe;
