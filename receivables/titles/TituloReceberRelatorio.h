#pragma once
// The title report "Título a Receber Manual": shown in the preview, or stored
// as the title's PDF attachment (ORVIK_FIN.TITULO_RECEBER_ANEXO, one row a title).
#include <QDate>
#include <QtGlobal>

#include <memory>

class QWidget;
class TF_Titulo_Receber_Novo;

namespace orvik::report {
class Report;
}

namespace receivables {

// GeraArquivo 1 stores the report of title `chave` read on `data` as its
// attachment (the file is written in a private temporary folder and removed in
// every case; the attachment row is written in one transaction); 0 shows it.
// A title that is not found: "Não Existe dados para ser impresso." with 0,
// nothing with 1.
void GeraRelatorioTitulo(QWidget *owner, int GeraArquivo, const QDate &data, qint64 chave);

// "Listagem de Títulos a Receber" (A4) over the list's titles as listed: the
// status boxes, the user and the company box's text in the title, one line a
// title and the totals of its face value ("Vr. Original"), received and
// updated values.
std::unique_ptr<orvik::report::Report> ListagemTitulosReceber(TF_Titulo_Receber_Novo &lista);

} // namespace receivables
