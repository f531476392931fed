#pragma once
// TF_OrdemCompra: the purchase order list. One slaughter line's orders within
// 14 days of the base date on a day planner, coloured by state; an order moved
// to another day gets that slaughter date through the header rules at once.
// It owns the order header query MainTable: the order editor binds to its data
// source, the state steps post its row, and the search dialog sets its
// parameters. Other windows create it unseen, set MainTable's parameters and
// `form` to 'F' and click B_Altera to open the editor on one order.
#include "purchase/C_OrdemCompraLista.h"

#include <functional>
#include <memory>

class TF_OrdemCompraDetalhe;
class TF_OrdemCompraPesquisa;

namespace purchase {
class TRegrasOrdemCompra;
class TRelatorioOrdemCompra;
} // namespace purchase

class TF_OrdemCompra : public TCF_OrdemCompraLista {
    Q_OBJECT
public:
    explicit TF_OrdemCompra(QWidget *owner = nullptr);
    ~TF_OrdemCompra() override;

    // 'O' once the list was shown; other windows set 'F' before opening the editor.
    QString form;
    // A search also scrolls the planner back to the base date.
    bool reposicionar_calendario = false;

    std::unique_ptr<purchase::TRegrasOrdemCompra> Regras;
    std::unique_ptr<purchase::TRelatorioOrdemCompra> Relatorio;
    TF_OrdemCompraPesquisa *F_OrdemCompraPesquisa = nullptr;
    // The editor of the operation under way (new, alter, delete), else null.
    TF_OrdemCompraDetalhe *F_OrdemCompraDetalhe = nullptr;

    // Company and line of the line selected in the line list (0 when none).
    double EmpresaSelecionada() const;
    double LinhaSelecionada() const;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void B_LocalizaClick(QObject *Sender) override;
    virtual void B_NovoClick(QObject *Sender);
    virtual void B_Pesquisa_PrincipalClick(QObject *Sender);
    void B_PrintClick(QObject *Sender) override;
    virtual void DBLookupComboBox1CloseUp(QObject *Sender);
    virtual void DBPlanner2ItemDblClick(int index);
    // Answers whether the order went to `day` (its header rules passed and the row was written).
    virtual bool DBPlanner2ItemMove(int index, const QDate &day);
    virtual void DBPeriodSource1FieldsToItem();
    void MainTableAfterOpen(orvik::Query &DataSet) override;
    void MainTableAfterPost(orvik::Query &DataSet) override;
    virtual void MainTableAfterScroll(orvik::Query &DataSet);
    virtual void Q_Parametro_CompraAfterOpen(orvik::Query &DataSet);

    // Scrolls the planner to the base date (the period is base ± 14 days).
    void ReposicionarCalendario();
    // State buttons of the current order by its state, the approval
    // parameter and the user's approval right.
    virtual void AtivaBotoes();
    // State buttons: each runs its step on an editor that is never shown.
    virtual void SpeedButton1Click(QObject *Sender);   // close
    virtual void SpeedButton2Click(QObject *Sender);   // cancel
    virtual void SpeedButton3Click(QObject *Sender);   // calculate
    virtual void SpeedButton4Click(QObject *Sender);   // approve
    // Closes the current order through `editor` and writes it: FE, or AP at
    // once when prices within the table are approved automatically; false
    // when not asked to or not allowed. Then the approval attachment and the
    // future-market acceptance document.
    bool FechaOrdem(TF_OrdemCompraDetalhe &editor);
    void fecharOrdemCompraGado();
    void gerarAnexoParaAprovacao();
    void gravaPDFOrdemCompra(double AIdOrdemCompraGado);

    // Whether the details of the current order may change (items, terms,
    // advances); false after its message.
    bool VerificaSituacao(bool validar_recebimento);
    // Checks of closing an order: its payment terms at 100 % and, with the
    // daily limits active, no instalment above the day's available cash
    // (aborts otherwise); no finished transport plan when reopening it; the
    // automatic approval of prices within tolerance needs order approval.
    void validaFormaPagamento(double id_ordem_compra);
    bool ValidaPlanejamentos();
    bool validarParametrizacaoAprovacaoPrecoAcimaTabela();
    // One row of the order's approval history ('AP' approved, 'CA' withdrawn).
    void InsereLog(const QString &tipo, double ordem_compra);

    // Reopens the line's parameters; the search and the search dialog use it.
    void AbreParametros();

private:
    void posicionaPlanejador();
    void atualizaPlanejador();
    bool moveOrdem(int index, const QDate &day);
    bool m_movendo = false;
};

// The user's temporary folder with its trailing separator; empty when there is none.
QString RetornaPastaTemporaria();

// The library's order list (Ex_F_OrdemCompra).
extern TF_OrdemCompra *F_OrdemCompra;
