/*
 * Lays out and previews promissory notes for the titles whose keys wait in the scratch list. The
 * constructor builds the page once and keeps pointers to the four labels whose text varies. Before
 * each detail band prints, the handler writes the due date and amount in words into those labels
 * and reopens the nested query for the current note. The scratch list therefore has to be filled
 * before PreviewNotasPromissorias is called.
 */
#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"

#include "framework/db/Currency.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/Extenso.h"

#include <QFontMetricsF>
#include <QImage>

using namespace orvik;
using namespace orvik::report;

namespace {
// Day, month name and year come as separate columns because the band prints them in separate
// boxes. The CASE yields Portuguese month names whatever the database locale, and the handler
// reuses them in the sentence in words.
const char *const kSqlNota =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.VALOR,\n"
    "       TO_CHAR(T.DATA_VENCIMENTO, 'DD') DIA_VENCIMENTO,\n"
    "       RTRIM(CASE CAST(EXTRACT(MONTH FROM T.DATA_VENCIMENTO) AS integer)\n"
    "         WHEN 1 THEN 'Janeiro' WHEN 2 THEN 'Fevereiro' WHEN 3 THEN 'Março' WHEN 4 THEN 'Abril'\n"
    "         WHEN 5 THEN 'Maio' WHEN 6 THEN 'Junho' WHEN 7 THEN 'Julho' WHEN 8 THEN 'Agosto'\n"
    "         WHEN 9 THEN 'Setembro' WHEN 10 THEN 'Outubro' WHEN 11 THEN 'Novembro' WHEN 12 THEN 'Dezembro' END)\n"
    "         MES_VENCIMENTO,\n"
    "       TO_CHAR(T.DATA_VENCIMENTO, 'YYYY') ANO_VENCIMENTO,\n"
    "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CGC CGC_EMPRESA, E.CIDADE || '/' || E.UF CIDADE_UF,\n"
    "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE, 'RG: ' || C.INSCRICAO_ESTADUAL RG_CLIENTE,\n"
    "       C.ENDERECO || ' ' || C.NUMERO || ' - ' || C.BAIRRO || ' - ' || C.CIDADE || '/' || C.UF ENDERECO_CLIENTE,\n"
    "       E.CIDADE || '/' || E.UF || ', ' || TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO\n"
    "  FROM ORVIK_FIN.TITULO_RECEBER T\n"
    "  JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "  JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0)\n"
    " ORDER BY T.SEQUENCIAL_TITULO_RECEBER";

// Goes from the note, itself a receivable title, through its link rows to the settlements, and
// from each settlement to the title it settled.
const char *const kSqlTitulos =
    "SELECT T.NUMERO_TITULO, T.VALOR, R.VALOR_LIQUIDO\n"
    "  FROM ORVIK_FIN.LINK_RECEBIMENTO_NOTA L\n"
    "  JOIN ORVIK_FIN.RECEBIMENTO_TITULO R ON R.ID_RECEBIMENTO_TITULO = L.ID_RECEBIMENTO_TITULO\n"
    "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE L.SEQUENCIAL_TITULO_RECEBER = :TITULO\n"
    " ORDER BY T.NUMERO_TITULO";

const double kLarguraLinha = 160;   // mm of the lines in words

QString asteriscos(int vezes)
{
    return QStringLiteral(" *").repeated(vezes);
}
} // namespace

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria(QObject *owner) : TF_Relatorio_Default(owner)
{
    setObjectName("F_RRelatorioNotaPromissoria");
    Q_Relatorio = new Query(this);
    Q_Relatorio->setObjectName("Q_Relatorio");
    Q_Relatorio->RequestLive = false;
    Q_Relatorio->SQL.SetText(QString::fromUtf8(kSqlNota));
    Q_Titulos = new Query(this);
    Q_Titulos->setObjectName("Q_Titulos");
    Q_Titulos->RequestLive = false;
    Q_Titulos->SQL.SetText(QString::fromUtf8(kSqlTitulos));

    Report &r = *QuickRep;
    r.ReportTitle = tr("Nota Promissória");
    // The margins leave 190.08 mm across (210.08 less 10 on each side), which is why the widest
    // items end at 190.
    r.Page.CustomMm = QSizeF(210.08, 137.58);
    r.Page.Margins = QMarginsF(10, 10, 10, 10);
    QRBand2->Visible = false;
    QRBand4->Visible = false;
    r.SetDataSet(*Q_Relatorio);

    Band &d = r.Detail(100);
    d.Label(110, 0, 30, tr("Vencimento")).AlignRight();
    d.Text(142, 0, 8, QStringLiteral("DIA_VENCIMENTO"));
    d.Label(151, 0, 6, tr("de"));
    d.Text(158, 0, 20, QStringLiteral("MES_VENCIMENTO"));
    d.Label(178, 0, 5, tr("de"));
    d.Text(183, 0, 12, QStringLiteral("ANO_VENCIMENTO"));
    d.Label(0, 7, 8, tr("Nº")).Bold();
    d.Text(9, 7, 60, QStringLiteral("NUMERO_TITULO")).Bold();
    d.Text(130, 7, 60, QStringLiteral("VALOR")).Format(QStringLiteral("R$,0.00")).Bold().AlignRight();
    d.Label(0, 15, 15, tr("Ao (s)"));
    // Narrower than the second label (174 mm against 190) because it starts after "Ao (s)". The
    // handler measures both lines with this width, so text that fits here also fits below.
    QRLabelVencimento1 = &d.Label(16, 15, kLarguraLinha + 14, QString());
    QRLabelVencimento2 = &d.Label(0, 20, kLarguraLinha + 30, QString());
    d.Label(0, 26, 190, tr("pagarei por esta única via de NOTA PROMISSÓRIA"));
    d.Label(0, 32, 8, tr("ao"));
    d.Text(9, 32, 110, QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
    d.Label(120, 32, 22, tr("CPF/CNPJ"));
    d.Text(143, 32, 47, QStringLiteral("CGC_EMPRESA"));
    d.Label(0, 38, 48, tr("ou à sua ordem, a quantia de"));
    QRLabelValor1 = &d.Label(49, 38, kLarguraLinha - 19, QString());
    QRLabelValor2 = &d.Label(0, 43, kLarguraLinha + 30, QString());
    d.Label(0, 49, 75, tr("em moeda corrente deste país, pagável em "));
    d.Text(76, 49, 114, QStringLiteral("CIDADE_UF"));
    d.Text(110, 56, 80, QStringLiteral("DATA_EMISSAO")).AlignCenter();
    d.HLine(66, 110, 80);
    d.Label(0, 62, 18, tr("Emitente:"));
    d.Text(19, 62, 90, QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
    d.Label(0, 68, 18, tr("CPF/CNPJ:"));
    d.Text(19, 68, 45, QStringLiteral("CGC_CLIENTE"));
    d.Text(66, 68, 60, QStringLiteral("RG_CLIENTE"));
    d.Label(0, 74, 18, tr("Endereço:"));
    d.Text(19, 74, 171, QStringLiteral("ENDERECO_CLIENTE"));
    // The settled titles the note stands for; the headings print even without any.
    d.Label(60, 82, 40, tr("Número Título")).Bold();
    d.Label(100, 82, 40, tr("Valor Título")).Bold().AlignRight();
    d.Label(140, 82, 40, tr("Valor Liquidado")).Bold().AlignRight();
    Report &lista = d.SubReport(0, 88, *Q_Titulos);
    Band &linha = lista.Detail(5);
    // Repeated by the band for each settled title, so the BeforePrint below hides it after the
    // first row.
    LabelItem &referente = linha.Label(0, 0, 60, tr("Nota Promissória referente ao(s) Título(s) :"));
    linha.Text(60, 0, 40, QStringLiteral("NUMERO_TITULO")).From(*Q_Titulos);
    linha.Text(100, 0, 40, QStringLiteral("VALOR")).From(*Q_Titulos).Format(QStringLiteral(",0.00")).AlignRight();
    linha.Text(140, 0, 40, QStringLiteral("VALOR_LIQUIDO")).From(*Q_Titulos).Format(QStringLiteral(",0.00")).AlignRight();
    // The captured reference stays usable as long as the report keeps the label, since the lambda
    // runs during printing, long after the constructor has returned.
    linha.BeforePrint = [this, &referente](Band &) { referente.Visible = Q_Titulos->RecNo() <= 1; };
    // Goes through the virtual method, so a derived report can override what happens before each
    // note.
    d.BeforePrint = [this](Band &b) { QRBandDetalheBeforePrint(b); };
}

TF_RRelatorioNotaPromissoria::~TF_RRelatorioNotaPromissoria() = default;

QStringList TF_RRelatorioNotaPromissoria::PreencheLinhas(const QString &texto, const QFont &fonte, double larguraMm)
{
    // Measured at 300 dpi, a little short of the label so the engine's own
    // metrics never push the last asterisk over.
    QImage medida(1, 1, QImage::Format_RGB32);
    medida.setDotsPerMeterX(11811);
    medida.setDotsPerMeterY(11811);
    const QFontMetricsF fm(fonte, &medida);
    // Converts millimetres to pixels at 300 dpi with a 3% reserve: 174 mm gives 174 * 0.97 / 25.4
    // * 300, about 1993 pixels.
    const double largura = larguraMm * 0.97 / 25.4 * 300;
    QStringList linhas;
    QString atual;
    // Splitting on spaces turns each asterisk into a word of its own, so the padding wraps like
    // ordinary text and carries a short sentence over into the second line. Runs of spaces in the
    // text collapse to one.
    for (const QString &palavra : (texto + asteriscos(300)).split(u' ', Qt::SkipEmptyParts)) {
        const QString tentativa = atual.isEmpty() ? palavra : atual + u' ' + palavra;
        // The test for an empty line lets a single word wider than the label stand alone instead
        // of producing an empty line before it.
        if (!atual.isEmpty() && fm.horizontalAdvance(tentativa) > largura) {
            linhas << atual;
            // Text that would need a third line is dropped here.
            if (linhas.size() == 2)
                break;
            atual = palavra;
        } else {
            atual = tentativa;
        }
    }
    // Guarantees two entries even when the words run out before the second line overflows.
    while (linhas.size() < 2)
        linhas << atual;
    for (QString &l : linhas) {
        QString cheia = l + asteriscos(80);
        // Each chop removes one " *" pair. The size test stops at the wrapped text itself, so no
        // letter of it is cut.
        while (fm.horizontalAdvance(cheia) > largura && cheia.size() > l.size())
            cheia.chop(2);
        l = cheia;
    }
    return linhas;
}

void TF_RRelatorioNotaPromissoria::QRBandDetalheBeforePrint(Band &)
{
    Query &n = *Q_Relatorio;
    const QString dia = n.FieldByName(QStringLiteral("DIA_VENCIMENTO")).AsString();
    const QString ano = n.FieldByName(QStringLiteral("ANO_VENCIMENTO")).AsString();
    // For a title due on 15 March 2024 this gives the words for 15, " dia(s) do mês de Março do
    // ano de " and the words for 2024.
    const QString vencimento = NumeroPorExtenso(dia.toInt()) + QStringLiteral(" dia(s) do mês de ") +
                               n.FieldByName(QStringLiteral("MES_VENCIMENTO")).AsString() + QStringLiteral(" do ano de ") +
                               NumeroPorExtenso(ano.toInt());
    const QStringList v = PreencheLinhas(vencimento, QRLabelVencimento1->Font, QRLabelVencimento1->Width);
    QRLabelVencimento1->Caption = v.value(0);
    QRLabelVencimento2->Caption = v.value(1);
    const TExtenso extenso;
    const QStringList q = PreencheLinhas(extenso.Texto(n.FieldByName(QStringLiteral("VALOR")).AsFloat()),
                                         QRLabelValor1->Font, QRLabelValor1->Width);
    QRLabelValor1->Caption = q.value(0);
    QRLabelValor2->Caption = q.value(1);
    // Closed and reopened for each note, because the sub-report would otherwise print the titles
    // of the previous one. It has to happen before the band prints.
    Q_Titulos->Close();
    Q_Titulos->ParamByName(QStringLiteral("TITULO")).SetValue(n.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
    Q_Titulos->Open();
}

namespace receivables {
void PreviewNotasPromissorias(QWidget *owner)
{
    TF_RRelatorioNotaPromissoria relatorio;
    relatorio.Q_Relatorio->Close();
    relatorio.Q_Relatorio->Open();
    // Declared after the report, so it is destroyed first and does not outlive what it shows.
    TF_Preview preview(owner);
    preview.Execute(*relatorio.QuickRep);
}
} // namespace receivables
