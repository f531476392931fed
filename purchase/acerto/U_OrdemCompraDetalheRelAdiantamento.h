#pragma once
// TF_OrdemCompraDetalheRelAdiantamento ("Relatório de Acerto"): the settlement
// statement of a purchase order for the rancher, in the company's layout A
// (grouped lines with deductions, bonuses and the net value) or B (a page per
// lot with its net value), previewed, printed or queued as an e-mail with the
// statement's PDF and, when asked, the lots' weighing sheets. The order
// editor opens it for the lots it wrote to CLAUSULA_IN key 1; the settlement
// window opens it as an e-mail-only dialog (EnviaAcertoPorEmail).
#include "framework/report/U_Print_Form5.h"

#include <QStringList>
#include <memory>

class TF_OrdemCompraDetalhe;

namespace orvik {
class Query;
class TCheckBox;
class TNumEdit;
namespace report {
class Band;
class RDprint;
class Report;
} // namespace report
} // namespace orvik

class TF_OrdemCompraDetalheRelAdiantamento : public TF_Print_Form5 {
    Q_OBJECT
public:
    // `editor`: the order editor that opens it (its Funrural rate and age
    // grouping); none for the e-mail-only dialog.
    explicit TF_OrdemCompraDetalheRelAdiantamento(QWidget *owner = nullptr, TF_OrdemCompraDetalhe *editor = nullptr);
    ~TF_OrdemCompraDetalheRelAdiantamento() override;

    double vORDEM_COMPRA = 0;
    double vFILTRA_LOTE_ABATE = 0;
    double vIMPRIME_RECIBO_UNICO = 0;
    double vINFORMA_ADTO = 0;
    double vVALOR_ADIANTAMENTO = 0;
    double vIMPRIME_GRAXARIA = 0;
    double VCOD_EMPRESA = 0;
    double vLote_Abate = 0;
    QString nomeArquivoRomaneio;
    QString nomeArquivoRomaneioLotes;

    orvik::TCheckBox *CB_ValorAdiantamento = nullptr;
    orvik::TNumEdit *E_ValorAdiantamento = nullptr;
    orvik::TCheckBox *CB_EnviarRomaneio = nullptr;
    orvik::TCheckBox *CB_ImprimirGraxaria = nullptr;
    orvik::TCheckBox *CB_ContasBancarias = nullptr;

    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_LayoutA = nullptr;
    orvik::Query *Q_TotaisA = nullptr;
    orvik::Query *Q_LayoutB = nullptr;
    orvik::Query *Q_QualidadeB = nullptr;
    orvik::Query *Q_IdadeB = nullptr;
    orvik::Query *Q_ContasBancarias = nullptr;
    orvik::Query *Q_Fetos = nullptr;
    orvik::report::RDprint *RDprint1 = nullptr;

    // Opens the statement of `ordem` as the settlement window's e-mail-only
    // dialog: every lot of the order, the settlements' advances.
    static void EnviaAcertoPorEmail(QWidget *owner, double ordem, double empresa);

    void FormShow(QObject *Sender) override;
    void B_VisualizaClick(QObject *Sender) override;
    void B_ImprimeClick(QObject *Sender) override;
    virtual void B_EnviaClick(QObject *Sender);
    void CB_ValorAdiantamentoClick();
    void EnviarEmail();

    // The layout letter of the company (PARAMETROS.LAYOUT_ACERTO), after PreparaRelatorio.
    QString Layout() const;
    // The report of the layout over the prepared data; refuses a layout without one.
    std::unique_ptr<orvik::report::Report> Relatorio();
    std::unique_ptr<orvik::report::Report> RelatorioA();
    std::unique_ptr<orvik::report::Report> RelatorioB();
    void PreparaRelatorio();

private:
    bool ExibeIdade() const;
    double AliquotaFunrural() const;
    // Writes the weighing sheet of each lot of the statement into `pasta`; the files written.
    QStringList GeraRomaneiosEmail(const QString &pasta);
    void GuardaOpcoes();
    // The title with the company's logo and the footer with the user, shared by both layouts.
    static orvik::report::Band &Titulo(orvik::report::Report &rep, double altura);
    static orvik::report::Band &Rodape(orvik::report::Report &rep);
    // The fetus weighings of the lots of `grupo` (0: of the whole statement) under `top` of `band`.
    orvik::report::Report &Fetos(orvik::report::Band &band, double top);
    void AbreFetos(double grupo);

    TF_OrdemCompraDetalhe *m_editor = nullptr;
};
