#pragma once
// TF_Print_Form5: the base of the windows that collect report parameters and
// then preview or print. A derived window binds its own handlers to
// B_Visualiza and B_Imprime in its constructor (or overrides B_VisualizaClick
// and B_ImprimeClick); FormCreate wraps them so that a click while one of them
// still runs is dropped. It also offers the preview, the spreadsheet and PDF
// exports and the export dialog.
//
//   void TF_RRomaneio::B_VisualizaClick(QObject *s)
//   {
//       TF_Print_Form5::B_VisualizaClick(s);
//       Q_Romaneio->Open();
//       Preview(s, *ppRomaneio);
//   }
#include "framework/report/C_Print_Form5.h"

namespace orvik {
class Query;
namespace report {
class Report;
}
}

class TF_Print_Form5 : public TCF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget *owner = nullptr);

    orvik::Query *MainTable = nullptr;              // the derived form's main query
    orvik::report::Report *ppRelatorio = nullptr;   // the derived form's main report
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormKeyPress(QObject *Sender, QChar &Key) override;
    virtual void B_VisualizaClick(QObject *Sender);
    virtual void B_ImprimeClick(QObject *Sender);
    virtual void B_SairClick(QObject *Sender);
    // For a derived form's set-up button: the print dialog.
    virtual void B_ConfiguraClick(QObject *Sender);
    // For a derived form's extra close button.
    virtual void ToolButton6Click(QObject *Sender);

    // Shows Report in the preview window (errors of its layout reach the caller).
    void Preview(QObject *Sender, orvik::report::Report &Report);
    // The rows of Q_Registro (its first NumeroTotalColunas fields, all for 0)
    // into a new workbook saved as `arquivo`, after asking before overwriting;
    // texts that read as numbers or dates are written as such. Errors propagate.
    void exportar_excel(orvik::Query &Q_Registro, const QString &arquivo, int NumeroTotalColunas);
    // The rows of Q_Registro, typed by their fields, into the sheet "Relatório";
    // then offers to open the file. Every error ends in a message.
    void exportar_excel2(orvik::Query &Q_Registro, const QString &arquivo);
    // The report as a PDF file, after asking before overwriting.
    void exportar_pdf(orvik::report::Report &Relatorio, const QString &arquivo);
    // The export dialog over these three.
    void exportar_relatorio(orvik::Query *Q_Registro, orvik::report::Report *Relatorio, int NumeroTotalColunas);
    // Opens a spreadsheet with the desktop's application; a warning when none opens it.
    void AbrePlanilha(const QString &arquivo);

private:
    // False when the user keeps an existing file.
    bool PodeGravar(const QString &arquivo);
    void Guarda(const orvik::ClickHandler &handler, QObject *Sender);

    bool BotaoClicado = false;
    orvik::ClickHandler EventoVisualizaFilho;
    orvik::ClickHandler EventoImprimeFilho;
};
