/*
 * Prints receipts for paid titles and runs the dialog that asks for the payment date they use.
 * AbreRecibo opens the queries for a layout and refuses when there is no payment; MontaRecibo then
 * builds a report over those open queries, so both must be given the same layout name, in that
 * order. Layout A prints straight from its query. The other layouts hang a BeforePrint callback on
 * the band, which reopens the payment queries for the party of the current row and writes amounts
 * and texts into labels collected while the page was drawn. That callback uses the dialog and its
 * queries, so both must outlive the printing.
 */
#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Messages.h"
#include "payables/TituloPagarRecibo.h"

#include <QCoreApplication>

#include <vector>

using namespace orvik;
using report::Band;
using report::LabelItem;

TF_Titulo_Pagar_DataPagamento *F_Titulo_Pagar_DataPagamento = nullptr;

namespace {


// Two copies take 276 mm, which fits the 277 mm left of an A4 page between 10 mm margins.
constexpr double kCopia = 138;       // height of one copy, millimetres (two on an A4 page)
constexpr double kCopiaD = 150;      // layout D: one copy with every payment line
// With four rows in each list the last text of layout C starts 90 mm into a 96 mm body box. One
// more row in both lists adds 7 mm and runs past the box.
constexpr int kLinhasC = 4;          // payment lines and observations of layout C
// Twelve rows of 3.5 mm put the last text of layout D at 100 mm in a body box of 108 mm.
constexpr int kLinhasD = 12;         // payment lines of layout D
constexpr int kLinhasF = 6;          // payment lines of layout F

enum class Layout { A, B, C, D, E, F };

// The match is exact and case sensitive, so "layout_b" or an empty name gives layout A.
Layout layoutDe(const QString &nome)
{
    if (nome == QLatin1String("LAYOUT_B"))
        return Layout::B;
    if (nome == QLatin1String("LAYOUT_C"))
        return Layout::C;
    if (nome == QLatin1String("LAYOUT_D"))
        return Layout::D;
    if (nome == QLatin1String("LAYOUT_E"))
        return Layout::E;
    if (nome == QLatin1String("LAYOUT_F"))
        return Layout::F;
    return Layout::A;
}

// Gives an empty text when the query is null, closed or without rows, or when the column does not
// exist, so the receipt header prints blanks instead of failing. The name is read as UTF-8 because
// "Endereço" is one of the columns asked for.
QString campo(const Query *q, const char *nome)
{
    if (!q || !q->Active() || q->IsEmpty())
        return {};
    const Field *f = q->FindField(QString::fromUtf8(nome));
    return f ? f->AsString() : QString();
}

QString dinheiro(double v) { return FormatFloat(QStringLiteral("##,###,##0.00"), v); }

// The items of one copy that each party's row fills.
struct Copia {
    // These point at items created in the band, so the band must keep them at the same address
    // until printing ends. They are filled again for each printed row.
    LabelItem *valorTopo = nullptr;
    LabelItem *valorCorpo = nullptr;
    LabelItem *extenso = nullptr;
    LabelItem *referente = nullptr;
    LabelItem *fechamento = nullptr;
    // Null in the layouts without payment lines (B and E).
    LabelItem *rotuloFormas = nullptr;
    LabelItem *rotuloObservacoes = nullptr;
    std::vector<LabelItem *> formas;
    std::vector<LabelItem *> observacoes;
    // Filled in step with observacoes, one entry each per row, because BeforePrint uses the same
    // index for both.
    std::vector<LabelItem *> numeros;
};

// Company texts copied when the report is built; they do not change from one receipt to the next.
struct Empresa {
    QString razao, filial, endereco, inscricao, cgc, fone, cidade, firma;
    QImage logo;
};

// Draws the top 37 mm of a copy. All heights are relative to topo, so the same code serves the
// second copy 138 mm lower.
void cabecalho(Band &b, double topo, const Empresa &e, Layout l, Copia &c)
{
    b.Box(0, topo, 131, 37);
    if (!e.logo.isNull())
        b.Image(2, topo + 2, 30, 14).Show(e.logo).Fitting(report::ImageFit::KeepAspect);
    b.Label(40, topo + 4, TF_Titulo_Pagar_DataPagamento::tr("Fone/Fax")).Bold();
    b.Label(58, topo + 4, 70, e.fone);
    b.Label(2, topo + 18, TF_Titulo_Pagar_DataPagamento::tr("Empresa")).Bold();
    b.Label(22, topo + 18, 108, e.razao);
    b.Label(2, topo + 23, TF_Titulo_Pagar_DataPagamento::tr("Filial")).Bold();
    b.Label(22, topo + 23, 108, e.filial);
    b.Label(22, topo + 28, 108, e.endereco);
    b.Label(2, topo + 33, l == Layout::F ? TF_Titulo_Pagar_DataPagamento::tr("Inscrição Estadual") : TF_Titulo_Pagar_DataPagamento::tr("Inscr. Est.")).Bold();
    // Layout F has the longer caption "Inscrição Estadual", so its value starts 10 mm further
    // right.
    b.Label(l == Layout::F ? 32 : 22, topo + 33, 36, e.inscricao);
    b.Label(72, topo + 33, TF_Titulo_Pagar_DataPagamento::tr("CNPJ")).Bold();
    b.Label(82, topo + 33, 48, e.cgc);
    b.Box(133, topo, 57, 16);
    b.Label(135, topo + 4, 53, TF_Titulo_Pagar_DataPagamento::tr("  Recibo")).Bold().FontSize(16).AlignRight();
    b.Box(133, topo + 18, 57, 19);
    b.Label(135, topo + 20, TF_Titulo_Pagar_DataPagamento::tr("Valor Recebido")).Bold().FontSize(11);
    b.Label(135, topo + 28, TF_Titulo_Pagar_DataPagamento::tr("R$")).Bold();
    c.valorTopo = &b.Label(145, topo + 28, 43, QString()).Bold().AlignRight();
}

// Draws the body from top to bottom with y as a running position. Optional blocks push down what
// follows, so an added line must still leave the signature block inside the box.
void corpo(Band &b, double topo, const Empresa &e, Layout l, bool primeira, Copia &c)
{
    // The 42 mm are the 37 mm header, the 2 mm gap under it and 3 mm before the next copy: 138 -
    // 42 = 96, or 150 - 42 = 108 for layout D.
    const double altura = (l == Layout::D ? kCopiaD : kCopia) - 42;
    b.Box(0, topo, 190, altura);
    double y = topo + 3;
    b.Label(3, y, l == Layout::F ? TF_Titulo_Pagar_DataPagamento::tr("DECLARO, para os devidos fins de direito, ter recebido da empresa ")
                                 : TF_Titulo_Pagar_DataPagamento::tr("DECLARO, para os devidos fins de direito, ter recebido da firma"));
    y += 4;
    b.Label(3, y, 110, e.firma).Bold();
    b.Label(115, y, TF_Titulo_Pagar_DataPagamento::tr("a importância líquida de R$"));
    c.valorCorpo = &b.Label(158, y, 30, QString()).AlignRight();
    y += 4;
    c.extenso = &b.Label(3, y, 185, QString());
    y += 4;
    c.referente = &b.Label(3, y, 80, TF_Titulo_Pagar_DataPagamento::tr("referente ao pagamento do(s):"));
    y += 4;
    b.Label(3, y, TF_Titulo_Pagar_DataPagamento::tr("Título(s):")).Bold();
    // Text items name a column of the report's data set, whereas Label items hold a caption fixed
    // here or set in BeforePrint.
    b.Text(30, y, 158, QStringLiteral("NUMERO_TITULO"));
    y += 4;
    b.Label(3, y, l == Layout::F ? TF_Titulo_Pagar_DataPagamento::tr("Data de Emissão:") : TF_Titulo_Pagar_DataPagamento::tr("Emissão(ões):")).Bold();
    b.Text(30, y, 158, QStringLiteral("EMISSAO"));
    y += 4;
    if (l == Layout::E) {
        b.Label(3, y, TF_Titulo_Pagar_DataPagamento::tr("Vencimento(s):")).Bold();
        b.Text(30, y, 158, QStringLiteral("VENCIMENTO"));
        y += 4;
    }
    if (l == Layout::F) {
        b.Text(3, y, 185, QStringLiteral("OBSERVACAO")).FontSize(8);
        y += 4;
    }
    // Zero for layouts B and E, which then get neither the caption nor the rows.
    const int formas = l == Layout::C ? kLinhasC : l == Layout::D ? kLinhasD : l == Layout::F ? kLinhasF : 0;
    if (formas > 0) {
        c.rotuloFormas = &b.Label(3, y, l == Layout::F ? TF_Titulo_Pagar_DataPagamento::tr("Através das formas de Pagamento:")
                                                       : TF_Titulo_Pagar_DataPagamento::tr("Através das formas de pagamento:"))
                              .Bold();
        // Layouts C and D start with the caption hidden and show it in BeforePrint.
        c.rotuloFormas->Visible = l == Layout::F;
        y += 4;
        for (int i = 0; i < formas; ++i, y += 3.5)
            c.formas.push_back(&b.Label(6, y, 182, QString()).FontSize(7));
    }
    if (l == Layout::C) {
        c.rotuloObservacoes = &b.Label(3, y, TF_Titulo_Pagar_DataPagamento::tr("Observações:")).Bold();
        c.rotuloObservacoes->Visible = false;
        y += 4;
        for (int i = 0; i < kLinhasC; ++i, y += 3.5) {
            c.numeros.push_back(&b.Label(6, y, 40, QString()).FontSize(7));
            c.observacoes.push_back(&b.Label(46, y, 142, QString()).FontSize(7));
        }
    }
    y += 1;
    c.fechamento = &b.Label(3, y, 185, TF_Titulo_Pagar_DataPagamento::tr("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                         "quitação, nada mais tendo a receber. ")).FontSize(8);
    y += 5;
    b.Label(3, y, 90, e.cidade + QStringLiteral(",")).AlignRight();
    b.Text(95, y, 90, QStringLiteral("ATUAL_EMISSAO"));
    y += 8;
    b.HLine(y, 50, 90);
    b.Label(50, y + 0.5, 90, TF_Titulo_Pagar_DataPagamento::tr("Assinatura")).Italic().AlignCenter();
    y += 5;
    b.Label(3, y, TF_Titulo_Pagar_DataPagamento::tr("Nome")).Bold();
    b.Text(22, y, 165, QStringLiteral("RAZAO_SOCIAL"));
    y += 4;
    b.Label(3, y, TF_Titulo_Pagar_DataPagamento::tr("Endereço")).Bold();
    b.Text(22, y, 165, QStringLiteral("ENDERECO"));
    y += 4;
    b.Label(3, y, TF_Titulo_Pagar_DataPagamento::tr("Cidade")).Bold();
    b.Text(22, y, 80, QStringLiteral("CIDADE"));
    b.Label(110, y, TF_Titulo_Pagar_DataPagamento::tr("CPF/CNPJ:")).Bold();
    b.Text(130, y, 58, QStringLiteral("CGC"));
    // Layout D has a single copy, so it carries no copy number.
    if (l != Layout::D)
        b.Label(160, topo + altura - 5, 28, primeira ? TF_Titulo_Pagar_DataPagamento::tr("1ª Via") : TF_Titulo_Pagar_DataPagamento::tr("2ª Via")).Bold().AlignRight();
}

} // namespace

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget *owner) : TCF_Titulo_Pagar_DataPagamento(owner)
{
    v_lista_valor_liquidado = QStringLiteral("N");
}

// On refusal the dialog stays open with the focus back on the date. Whether the date lies in the
// range for receipts is tested in DataRecibo, not here.
void TF_Titulo_Pagar_DataPagamento::B_OKClick(QObject *)
{
    if (data_pagamento->text().trimmed().isEmpty() || !data_pagamento->Date().isValid()) {
        MessageDlg(tr("Informe uma data válida !"), MsgDlgType::mtError, mbOK);
        data_pagamento->setFocus();
        return;
    }
    done(mrOk);
}

// An empty edit, a date that cannot be read and a date outside the accepted range all give a null
// QVariant, which the callers turn into a null DATA parameter.
QVariant TF_Titulo_Pagar_DataPagamento::DataRecibo() const
{
    if (data_pagamento->text().trimmed().isEmpty())
        return {};
    QDate data;
    try {
        data = data_pagamento->Date();
    } catch (const std::exception &) {
        return {};
    }
    if (!payables::DataReciboValida(data, QDate::currentDate()))
        return {};
    return data;
}

// Closing before binding makes the reopened query run for the new party. A null party is bound as
// null; the second query is skipped when formas is false.
void TF_Titulo_Pagar_DataPagamento::AbrePagamentoParte(const QVariant &parte, bool formas)
{
    for (Query *q : {Q_Pagamento, formas ? Q_FormaPagamento : nullptr}) {
        if (!q)
            continue;
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(parte);
        q->Open();
    }
}

void TF_Titulo_Pagar_DataPagamento::AbreHistoricoParte(const QVariant &parte)
{
    Query &h = *Q_HistoricoPagamento;
    h.Close();
    h.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(parte);
    const QVariant data = DataRecibo();
    if (data.isNull())
        h.ParamByName(QStringLiteral("DATA")).Clear();
    else
        h.ParamByName(QStringLiteral("DATA")).SetAsDate(data.toDate());
    h.Open();
}

// Opens the company queries first, then the receipt's. Layout A returns true without the payment
// check that the others go through.
bool TF_Titulo_Pagar_DataPagamento::AbreRecibo(const QString &nome, const QVariant &empresa,
                                               const QString &numeroTitulo)
{
    for (Query *q : {Q_Empresa_Report, Q_Firma}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        q->Open();
    }
    const Layout l = layoutDe(nome);
    if (l == Layout::A) {
        Q_Recibo_layoutA->Close();
        Q_Recibo_layoutA->Open();
        return true;
    }
    Query &r = *Q_Recibo;
    r.Close();
    const QVariant data = DataRecibo();
    if (data.isNull())
        r.ParamByName(QStringLiteral("DATA")).Clear();
    else
        r.ParamByName(QStringLiteral("DATA")).SetAsDate(data.toDate());
    // 1 restricts the receipt to the dialog's date in layouts C and D; the others pass 0.
    r.ParamByName(QStringLiteral("SO_DATA")).SetAsInteger(l == Layout::C || l == Layout::D ? 1 : 0);
    r.Open();
    // Tests the first party of the receipt. The remaining parties get their own query in
    // BeforePrint.
    AbrePagamentoParte(r.IsEmpty() ? QVariant() : r.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value(), false);
    if (Q_Pagamento->FieldByName(QStringLiteral("VALOR_PAGO")).AsFloat() <= 0) {
        MessageDlg(tr("Não existe pagamento para o título ") + numeroTitulo + QStringLiteral("!"),
                   MsgDlgType::mtWarning, mbOK);
        return false;
    }
    return true;
}

// Reads the company data once, then takes one of two paths: layout A binds columns directly, the
// rest draw one or two copies and leave the amounts to BeforePrint.
std::unique_ptr<report::Report> TF_Titulo_Pagar_DataPagamento::MontaRecibo(const QString &nome)
{
    const Layout l = layoutDe(nome);
    auto r = std::make_unique<report::Report>(TF_Titulo_Pagar_DataPagamento::tr("Recibo"));
    // 210 mm less two margins of 10 leaves the 190 mm that the boxes are drawn with.
    r->Page.Margins = QMarginsF(10, 10, 10, 10);
    Empresa e;
    e.razao = campo(Q_Empresa_Report, "RAZAO_SOCIAL");
    e.filial = campo(Q_Empresa_Report, "Filial");
    e.endereco = campo(Q_Empresa_Report, "Endereço");
    e.fone = campo(Q_Empresa_Report, "FAX");
    e.inscricao = l == Layout::F ? campo(Q_Empresa_Report, "INSCRICAO_ESTADUAL_FORMATADO")
                                 : campo(Q_Empresa_Report, "INSCRICAO_ESTADUAL");
    e.cgc = l == Layout::F ? campo(Q_Empresa_Report, "CGC_FORMATADO") : campo(Q_Empresa_Report, "CGC");
    e.cidade = l == Layout::F ? campo(Q_Empresa_Report, "CIDADE_UF") : campo(Q_Empresa_Report, "CIDADE");
    e.firma = campo(Q_Firma, "RAZAO_SOCIAL");
    // A logo that does not load is left out.
    try {
        e.logo = RetornaLogotipoEmpresa();
    } catch (...) {
    }

    if (l == Layout::A) {
        r->SetDataSet(*Q_Recibo_layoutA);
        Band &b = r->Detail(kCopia);
        b.Box(0, 0, 190, kCopia - 8);
        if (!e.logo.isNull())
            b.Image(2, 2, 30, 14).Show(e.logo).Fitting(report::ImageFit::KeepAspect);
        b.Label(60, 4, 70, TF_Titulo_Pagar_DataPagamento::tr("R E C I B O")).Bold().FontSize(16).AlignCenter();
        // Pairs of caption and column, printed 5 mm apart at 4, 9, 14 and 19 mm. The captions are
        // only marked for translation here and go through tr() in the loop.
        const char *const linhas[][2] = {{QT_TRANSLATE_NOOP("TF_Titulo_Pagar_DataPagamento", "VALOR ....................."), "VALOR"},
                                         {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_DataPagamento", "ACRÉSCIMOS.........."), "ACRESCIMOS"},
                                         {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_DataPagamento", "DESCONTOS..........."), "DESCONTOS"},
                                         {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_DataPagamento", "LÍQUIDO..................."), "VALOR_LIQUIDO"}};
        double y = 4;
        for (const auto &linha : linhas) {
            b.Label(135, y, TF_Titulo_Pagar_DataPagamento::tr(linha[0]));
            b.Label(168, y, TF_Titulo_Pagar_DataPagamento::tr("R$"));
            b.Text(174, y, 14, QLatin1String(linha[1])).Format(QStringLiteral("##,###,##0.00")).AlignRight();
            y += 5;
        }
        b.Text(3, 28, 185, QStringLiteral("RECEBEMOS_DE")).Bold();
        b.Label(3, 35, TF_Titulo_Pagar_DataPagamento::tr("A Importância de :"));
        // Refers to the item inside the band, not to a local object, so the callback below can
        // still use it after this method returns.
        LabelItem &extenso = b.Label(35, 35, 153, QString());
        b.Label(3, 42, TF_Titulo_Pagar_DataPagamento::tr("Referente a:"));
        b.Text(35, 42, 150, QStringLiteral("NUMERO_TITULO"));
        b.Text(3, 52, 185, QStringLiteral("DATA_VENCIMENTO_DESC")).AlignRight();
        b.Label(3, 62, TF_Titulo_Pagar_DataPagamento::tr("BANCO")).Bold();
        b.Text(20, 62, 20, QStringLiteral("BANCO"));
        b.Label(45, 62, TF_Titulo_Pagar_DataPagamento::tr("AGENCIA")).Bold();
        b.Text(65, 62, 25, QStringLiteral("AGENCIA"));
        b.Label(95, 62, TF_Titulo_Pagar_DataPagamento::tr("C/ CORRENTE")).Bold();
        b.Text(120, 62, 40, QStringLiteral("CONTA"));
        b.HLine(80, 100, 88);
        b.Text(100, 82, 88, QStringLiteral("RAZAO_SOCIAL")).AlignCenter();
        b.Text(3, 92, 185, QStringLiteral("ENDERECO"));
        b.Text(3, 97, 100, QStringLiteral("CIDADE"));
        b.Text(105, 97, 10, QStringLiteral("UF"));
        b.Label(3, 102, TF_Titulo_Pagar_DataPagamento::tr("CNPJ/CPF:")).Bold();
        b.Text(22, 102, 60, QStringLiteral("CGC"));
        b.Label(90, 102, TF_Titulo_Pagar_DataPagamento::tr("FONE:")).Bold();
        b.Text(102, 102, 60, QStringLiteral("FONE"));
        Query *q = Q_Recibo_layoutA;
        b.BeforePrint = [this, q, &extenso](Band &) {
            extenso.Caption = QStringLiteral("(") + Extenso1.Texto(q->FieldByName(QStringLiteral("VALOR")).AsCurrency()) +
                              QStringLiteral(")");
        };
        return r;
    }

    r->SetDataSet(*Q_Recibo);
    // The band is 150 mm high for layout D and 276 mm for the two copies of the others.
    const int copias = l == Layout::D ? 1 : 2;
    Band &b = r->Detail(l == Layout::D ? kCopiaD : kCopia * copias);
    // Shared with the BeforePrint callback, which keeps the vector alive after this method
    // returns. It has its final size from the start, so its elements do not move while they are
    // filled.
    auto vias = std::make_shared<std::vector<Copia>>(copias);
    for (int i = 0; i < copias; ++i) {
        cabecalho(b, i * kCopia, e, l, (*vias)[size_t(i)]);
        // The body starts 39 mm below the top of its copy: at 39 for the first and at 177 for the
        // second.
        corpo(b, i * kCopia + 39, e, l, i == 0, (*vias)[size_t(i)]);
    }
    Query *recibo = Q_Recibo;
    // Runs before each row of Q_Recibo, one row per party. It gathers amount, lines and notes
    // first and then writes them to all copies, so the copies cannot differ.
    b.BeforePrint = [this, l, recibo, vias](Band &) {
        const QVariant parte = recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
        QString referente = TF_Titulo_Pagar_DataPagamento::tr("referente ao pagamento do(s):");
        double valor = 0;
        QStringList formas, observacoes, numeros;
        if (l == Layout::C || l == Layout::D) {
            // A member, so it must be cleared for each party; otherwise the total of the previous
            // receipt would be added to this one.
            v_valor_titulo = 0;
            AbreHistoricoParte(parte);
            Query &h = *Q_HistoricoPagamento;
            if (!h.IsEmpty()) {
                h.First();
                referente = payables::TextoReferente(h.FieldByName(QStringLiteral("QTD_BAIXAS")).AsInteger(),
                                                     h.FieldByName(QStringLiteral("DATA_BAIXA")).AsDate(),
                                                     h.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDate());
                // The total is taken once, from the first row, and not summed over the rows in the
                // loop below.
                v_valor_titulo += h.FieldByName(QStringLiteral("TOTAL_VALOR_LIQUIDO")).AsFloat();
            }
            const int limite = l == Layout::C ? kLinhasC : kLinhasD;
            // Differs from the key of a stored title, so the first observation prints its title
            // number.
            qint64 anterior = -1;
            // Goes on to the last row even when the payment lines are full, because a later row
            // may still bring an observation for layout C.
            for (h.First(); !h.Eof(); h.Next()) {
                if (formas.size() < limite)
                    formas << h.FieldByName(QStringLiteral("DESCRICAO")).AsString();
                const QString obs = h.FieldByName(QStringLiteral("OBSERVACAO")).AsString().trimmed();
                if (l == Layout::C && !obs.isEmpty() && observacoes.size() < kLinhasC) {
                    const qint64 titulo = h.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
                    // The number prints once per run of observations of a title. Two notes of
                    // title 10 and one of title 11 give its number, a blank, then the number of
                    // 11.
                    numeros << (titulo != anterior ? h.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() : QString());
                    observacoes << obs;
                    anterior = titulo;
                }
            }
            valor = v_valor_titulo;
        } else {
            // Layouts B, E and F take the amount from Q_Pagamento; F also needs the payment forms,
            // listed up to six.
            AbrePagamentoParte(parte, l == Layout::F);
            valor = Q_Pagamento->FieldByName(QStringLiteral("VALOR_PAGO")).AsFloat();
            if (l == Layout::F)
                for (Query &f = *Q_FormaPagamento; !f.Eof() && formas.size() < kLinhasF; f.Next())
                    formas << f.FieldByName(QStringLiteral("TIPO")).AsString() + QStringLiteral("  ") +
                                  f.FieldByName(QStringLiteral("DOCUMENTO")).AsString() + QStringLiteral("  ") +
                                  f.FieldByName(QStringLiteral("DATA")).AsString() + QStringLiteral("  ") +
                                  f.FieldByName(QStringLiteral("VALOR")).AsString();
        }
        // The words always say the amount printed.
        const QString porExtenso = QStringLiteral("(") + Extenso1.Texto(Currency::FromDouble(valor)) + QStringLiteral(")");
        // Anything but the text "0" counts as settled, an empty value included. Layout F uses it
        // to choose between full quittance and a plain closing sentence.
        const bool liquidado = recibo->FieldByName(QStringLiteral("BAIXA_LIQUIDADA")).AsString() != QLatin1String("0");
        for (Copia &c : *vias) {
            c.valorTopo->Caption = dinheiro(valor);
            c.valorCorpo->Caption = dinheiro(valor);
            c.extenso->Caption = porExtenso;
            c.referente->Caption = referente;
            if (l == Layout::F)
                c.fechamento->Caption =
                    liquidado ? TF_Titulo_Pagar_DataPagamento::tr("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, "
                                  "nada mais tendo a receber. ")
                              : TF_Titulo_Pagar_DataPagamento::tr("Por ser verdade, firmo o presente recibo. ");
            // Unused rows are blanked because the items are reused: after a party with four lines,
            // one with a single line would otherwise show three of the former's.
            for (size_t i = 0; i < c.formas.size(); ++i)
                c.formas[i]->Caption = int(i) < formas.size() ? formas[int(i)] : QString();
            for (size_t i = 0; i < c.observacoes.size(); ++i) {
                c.observacoes[i]->Caption = int(i) < observacoes.size() ? observacoes[int(i)] : QString();
                c.numeros[i]->Caption = int(i) < numeros.size() ? numeros[int(i)] : QString();
            }
            if (c.rotuloFormas && l != Layout::F)
                c.rotuloFormas->Visible = true;
            if (c.rotuloObservacoes)
                c.rotuloObservacoes->Visible = true;
        }
    };
    return r;
}
