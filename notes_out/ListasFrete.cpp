/*
 * Gives the freight lists' grids their shared handlers and fills in the settings of their text
 * jobs; neither function opens a query or a job.
 */
#include "notes_out/ListasFrete.h"

#include "framework/report/RDprint.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/U_EntryGrid2.h"

namespace notes_out {

void PreparaGradeSituacoes(TF_EntryGrid2 &lista, orvik::TDBGrid &grade, char azul)
{
    // The handlers keep a reference to the list, so it must live as long as the grid can call
    // them.
    grade.OnDblClick = [&lista](QObject *) {
        if (lista.B_Altera->isEnabled())
            lista.B_Altera->Click();
    };
    grade.OnTitleClick = [&lista](orvik::TColumn &c) { lista.OnCliqueTitulo(&c); };
    grade.OnDrawColumnCell = [azul](QObject *, orvik::CellDraw &cell) {
        const QString situacao = cell.Value(QStringLiteral("SITUACAO")).toString();
        // Selection is tested first, so a selected row is white whatever its state.
        if (cell.Selected)
            cell.TextColor = Qt::white;
        else if (situacao == QLatin1Char(azul))
            cell.TextColor = Qt::blue;
        else if (situacao == QLatin1String("I"))
            cell.TextColor = Qt::black;
        else
            cell.TextColor = Qt::red;
    };
}

void ConfiguraFormulario(orvik::report::RDprint &job, int linhas, int colunas, int cpi)
{
    // Lines and pitch give the paper size: 51 lines at 6 per inch are 8.5 inches.
    job.TamanhoQteLinhas = linhas;
    job.TamanhoQteColunas = colunas;
    job.TamanhoQteLPP = 6;
    job.FonteTamanhoPadrao = cpi;
    job.PortaComunicacao = QStringLiteral("LPT1");
    job.UsaGerenciadorImpr = true;
    job.Impressora = orvik::report::RDprint::PrinterModel::Epson;
    job.TransliterateAccents = true;
    job.Copies = 1;
}

} // namespace notes_out
