/*
 * Prints a table of the titles whose keys the caller passes. Abre loads the rows, Monta lays out
 * the bands over that open query, and Imprime builds the report and sends it to the printer, so
 * Abre has to run before the other two. One column table drives headings, detail cells and totals,
 * which keeps the three aligned.
 */
#include "payables/U_Relatorio_Solicitacao_Cheque.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"
#include "payables/TituloPagarRecibo.h"

#include <QCoreApplication>
#include <QPrinter>

using namespace orvik;
using report::Band;

namespace {


struct Coluna {
    const char *titulo;
    const char *campo;
    double esquerda, largura;
    const char *formato;
};

// A column with a format is an amount: it is right-aligned and also gets a total; nullptr marks
// plain text. Each column starts one unit after the previous one ends (Valor 128 + 20 = 148, Mora
// at 149), and the last ends at 189, inside the 190 of the title line.
const Coluna kColunas[] = {
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Chave"), "SEQUENCIAL_TITULO_PAGAR", 0, 16, nullptr},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Número"), "NUMERO_TITULO", 17, 28, nullptr},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Favorecido"), "NOME_PARTE", 46, 62, nullptr},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Vencimento"), "DATA_VENCIMENTO", 109, 18, nullptr},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Valor"), "VALOR", 128, 20, "##,###,##0.00"},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Mora"), "VALOR_MORA", 149, 19, "##,###,##0.00"},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Desconto"), "VALOR_DESCONTO", 169, 20, "##,###,##0.00"},
};

} // namespace

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque(QObject *owner) : QObject(owner)
{
    setObjectName("F_Relatorio_Solicitacao_Cheque");
    Q_Relatorio = new Query(this);
    Q_Relatorio->setObjectName("Q_Relatorio");
    Q_Relatorio->SQL.SetText(payables::SqlSolicitacaoCheque());
}

TF_Relatorio_Solicitacao_Cheque::~TF_Relatorio_Solicitacao_Cheque() = default;

void TF_Relatorio_Solicitacao_Cheque::Abre(const QStringList &chaves)
{
    Q_Relatorio->Close();
    // The keys travel as one array text, so 12 and 15 become "{12,15}" and a single parameter
    // serves however many titles there are.
    Q_Relatorio->ParamByName(QStringLiteral("CHAVES")).SetAsString(QStringLiteral("{") + chaves.join(QLatin1Char(',')) +
                                                                    QStringLiteral("}"));
    Q_Relatorio->Open();
}

std::unique_ptr<report::Report> TF_Relatorio_Solicitacao_Cheque::Monta()
{
    auto r = std::make_unique<report::Report>(TF_Relatorio_Solicitacao_Cheque::tr("Solicitação de Cheque"));
    r->SetDataSet(*Q_Relatorio);
    Band &cab = r->PageHeader(22);
    cab.Label(0, 0, 190, TF_Relatorio_Solicitacao_Cheque::tr("Solicitação de Cheque")).Bold().FontSize(13).AlignCenter();
    cab.Label(0, 8, 190, TF_Relatorio_Solicitacao_Cheque::tr("Usuário: ") + RetornaUsuarioBanco()).AlignCenter();
    cab.HLine(14);
    for (const Coluna &c : kColunas) {
        auto &l = cab.Label(c.esquerda, 16, c.largura, TF_Relatorio_Solicitacao_Cheque::tr(c.titulo)).Bold();
        if (c.formato)
            l.AlignRight();
    }
    cab.HLine(21);
    Band &d = r->Detail(5);
    Band &s = r->Summary(8);
    s.HLine(1);
    s.Label(46, 2, TF_Relatorio_Solicitacao_Cheque::tr("Total")).Bold();
    // Detail and total share left edge, width and format, so each sum stands exactly under its
    // amounts.
    for (const Coluna &c : kColunas) {
        auto &v = d.Text(c.esquerda, 0, c.largura, QLatin1String(c.campo));
        if (c.formato) {
            v.Format(QLatin1String(c.formato)).AlignRight();
            s.Sum(c.esquerda, 2, c.largura, QLatin1String(c.campo)).Format(QLatin1String(c.formato)).AlignRight();
        }
    }
    r->PageFooter(6).SysData(150, 0, 40, report::SysDataKind::PageNofM).AlignRight();
    return r;
}

void TF_Relatorio_Solicitacao_Cheque::Imprime(QPrinter &impressora)
{
    const auto relatorio = Monta();
    relatorio->Print(false, &impressora);
    // The printer's state is read after printing, and raising here stops the caller before any
    // step that relies on a printed request.
    if (impressora.printerState() == QPrinter::Error)
        throw Error(TF_Relatorio_Solicitacao_Cheque::tr("Não foi possível imprimir a solicitação de cheque."));
}
