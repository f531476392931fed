#pragma once
// TF_Titulo_Pagar: the payable title list, and the holder of the title query
// through which every payable title of the system is created, opened, saved
// and deleted. Other windows create it hidden with themselves as owner, store
// it in F_Titulo_Pagar, open its title query on one key (or on key 1, which
// selects nothing, before inserting), insert into the query or click
// B_Altera, and free it afterwards:
//
//   F_Titulo_Pagar = orvik::CreateForm<TF_Titulo_Pagar>(this);
//   F_Titulo_Pagar->Q_Empresa->Open();
//   F_Titulo_Pagar->AbreTitulos(1, 0);                // neutral selection
//   F_Titulo_Pagar->titulo = true;
//   F_Titulo_Pagar->Q_TituloPagar->Insert();           // the defaults of a new title
//   ...overwrite the columns of the caller...
//   F_Titulo_Pagar_Detalhe->AtivaOuDesativa = 1;
//   orvik::ShowModal(F_Titulo_Pagar_Detalhe);
//   key = F_Titulo_Pagar->TituloInserido;              // 0 after a cancel
//
// The list binds the title rules (payables/TituloPagarRegras.h) to its query;
// the editor F_Titulo_Pagar_Detalhe works on the same query.
#include "payables/C_Titulo_Pagar.h"
#include "payables/TituloPagarConsulta.h"

#include <memory>

class QPrinter;
class TF_Titulo_Pagar_Detalhe;

namespace orvik {
struct CellDraw;
namespace report {
class Report;
}
} // namespace orvik

namespace payables {
class TituloPagarRegras;
}

class TF_Titulo_Pagar : public TCF_Titulo_Pagar {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar(QWidget *owner = nullptr);
    ~TF_Titulo_Pagar() override;

    // Set by the callers that insert a title through the list; cleared by a show.
    bool titulo = false;
    // Set by the returns wizard, with the company, payee and value of the return.
    bool utiliza_devolucao = false;
    double v_EmpresaDevolucao = 0;
    double v_ClienteDevolucao = 0;
    double v_ValorDevolucao = 0;
    // Set by the editor around the save that follows a change of payment instructions.
    bool v_atualiza_modalidade = false;
    // "O" after creation, "T" once a window showed the list.
    QString v_origem = QStringLiteral("O");
    double vCapitalGiro = 0;
    // The design text of the title query; every search starts again from it.
    QString sql_titulo_pagar;
    // The key the last insert through this list saved; 0 while an insert is
    // under way and after a cancelled one.
    qint64 TituloInserido = 0;

    std::unique_ptr<payables::TituloPagarRegras> Regras;

    // Opens the title query as the callers do: one key (or 1 before an
    // insert), a company (0 all), and the status flags "S"/"N".
    void AbreTitulos(qint64 chave, qint64 empresa, const QString &aberto = {}, const QString &liquidado = {},
                     const QString &vencido = {});
    // The search of the panel's text, as the before-open rule reads it.
    payables::PesquisaTitulo Pesquisa() const;

    // The editor saved the current title: an insert of this list becomes TituloInserido.
    void TituloGravado();

    // Rereads the current title from the database into the cached row (the
    // row stays unchanged for the cache; nothing is written).
    void RecarregaTituloPagar();

    // The listing of the grid's titles (the preview prints and exports it).
    std::unique_ptr<orvik::report::Report> MontaListagem();

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void FormKeyPress(QObject *Sender, QChar &Key) override;
    virtual void B_NovoClick(QObject *Sender);
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;
    void B_PrintClick(QObject *Sender) override;
    virtual void B_PesquisaClick(QObject *Sender);
    virtual void Combo_EmpresaCloseUp(QObject *Sender);
    virtual void ComboBox1Change(QObject *Sender);
    virtual void CB_PagForClick(QObject *Sender);
    virtual void CB_LiquidadosClick(QObject *Sender);
    virtual void Q_TituloPagarBeforeOpen(orvik::Query &DataSet);
    virtual void Q_TituloPagarAfterOpen(orvik::Query &DataSet);
    virtual void DBGrid1DrawColumnCell(QObject *Sender, orvik::CellDraw &cell);

    // "&Recibo": the receipts of the selected titles in the configured layout.
    virtual void B_ReciboClick(QObject *Sender);
    // "Solicitação de C&heque": prints the request of the selected titles on
    // the printer chosen in the print dialog, then marks them PEDIDO_CHEQUE.
    virtual void b_solicitacaoClick(QObject *Sender);
    // The keys of the rows selected in the grid, in the grid's order.
    QList<qint64> TitulosSelecionados() const;
    // The printer of the cheque request (kept between requests).
    QPrinter &ImpressoraSolicitacao();

    // Title of the window's audit rows.
    static QString NomeFormulario() { return QStringLiteral("F_Titulo_Pagar"); }

private:
    void ligaStatus(orvik::Query &q) const;
    QString descreveTitulo(bool alteracao) const;
    qint64 m_chaveNova = 0;
    std::unique_ptr<QPrinter> m_impressora;
};

// The library's title list; every caller stores the list it creates here.
extern TF_Titulo_Pagar *F_Titulo_Pagar;
