/*
 * Turns the XML text of a report template into a report the band engine can print.
 * LeModeloRelatorio parses the text, checks the root element and lets a Leitor walk the elements
 * in document order, calling the engine's builders for page, bands, groups and items. Data names
 * found on the way are resolved through the caller's FonteDados, after NomeDados has cut a known
 * prefix. Each refusal goes through Falha, so the caller gets a finished report or an Error, not a
 * half-built report.
 */
#include "edoc/printing/ModeloRelatorio.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>

namespace orvik::edoc {

namespace {

// The texts of this unit, under the "ModeloRelatorio" context of its catalog.
struct Textos {
    Q_DECLARE_TR_FUNCTIONS(ModeloRelatorio)
};

// Being noreturn, it can end a branch that yields no value, such as the null test in Dados or the
// last case of the symbology choice in Itens. The reason is inserted by a single arg call, so a
// percent sign quoted from the template is not expanded again.
[[noreturn]] void Falha(const QString &motivo) { throw Error(Textos::tr("Modelo de relatório inválido: %1").arg(motivo)); }

// A missing attribute and an empty one both give padrao. A decimal comma is accepted: "12,5" is
// read as 12.5, while "1.234,5" becomes "1.234.5" and is refused, so thousands separators are not
// allowed.
double Numero(const QDomElement &e, const char *atributo, double padrao = 0)
{
    const QString texto = e.attribute(QString::fromLatin1(atributo));
    if (texto.isEmpty())
        return padrao;
    bool ok = false;
    // The replacement works on a copy, so the message below still quotes the value as the template
    // wrote it.
    const double v = QString(texto).replace(u',', u'.').toDouble(&ok);
    if (!ok)
        Falha(Textos::tr("o atributo %1 de <%2> não é um número (%3)").arg(QString::fromLatin1(atributo), e.tagName(), texto));
    return v;
}

// Only the exact text "1" switches a flag on; "true", "sim" or a missing attribute all count as
// off.
bool Sim(const QDomElement &e, const char *atributo) { return e.attribute(QString::fromLatin1(atributo)) == QLatin1String("1"); }

// Holds nothing but the data source. The report or band being filled travels as an argument, which
// lets the same methods fill the main report and the child report of a subrelatorio.
class Leitor {
public:
    explicit Leitor(const FonteDados &dados) : m_dados(dados) {}

    Query &Dados(const QString &nome, const QDomElement &onde)
    {
        // An empty std::function would throw bad_function_call when called, so a caller that
        // offers no data is treated like an unknown name. The query stays the caller's; only a
        // reference is passed on.
        Query *q = m_dados ? m_dados(NomeDados(nome)) : nullptr;
        if (!q)
            Falha(Textos::tr("os dados \"%1\" de <%2> não são oferecidos").arg(nome, onde.tagName()));
        return *q;
    }

    // The root's own attributes are applied first, then the children in the order written. Only
    // elements are visited, so XML comments and stray text between them are skipped, while an
    // unknown element stops the reading.
    void Relatorio(report::Report &r, const QDomElement &raiz)
    {
        if (raiz.hasAttribute(QStringLiteral("titulo")))
            r.ReportTitle = raiz.attribute(QStringLiteral("titulo"));
        if (raiz.hasAttribute(QStringLiteral("dados")))
            r.SetDataSet(Dados(raiz.attribute(QStringLiteral("dados")), raiz));
        for (QDomElement e = raiz.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString tag = e.tagName();
            if (tag == QLatin1String("pagina"))
                Pagina(r, e);
            else if (tag == QLatin1String("banda"))
                Banda(r, e);
            else if (tag == QLatin1String("grupo"))
                Grupo(r, e);
            else
                Falha(Textos::tr("elemento <%1> desconhecido em <%2>").arg(tag, raiz.tagName()));
        }
    }

private:
    void Pagina(report::Report &r, const QDomElement &e)
    {
        // One of the two dimensions is enough, as the other falls back to A4: largura="180" alone
        // gives a page of 180 by 297.
        if (e.hasAttribute(QStringLiteral("largura")) || e.hasAttribute(QStringLiteral("altura")))
            r.Page.CustomMm = QSizeF(Numero(e, "largura", 210), Numero(e, "altura", 297));
        // The names are matched exactly, so "a4" is refused. Without the attribute the page size
        // is left as it was.
        const QString tamanho = e.attribute(QStringLiteral("tamanho"));
        if (tamanho == QLatin1String("A4"))
            r.Page.Size = QPageSize::A4;
        else if (tamanho == QLatin1String("A5"))
            r.Page.Size = QPageSize::A5;
        else if (tamanho == QLatin1String("Carta"))
            r.Page.Size = QPageSize::Letter;
        else if (!tamanho.isEmpty())
            Falha(Textos::tr("tamanho de página %1 desconhecido").arg(tamanho));
        if (e.attribute(QStringLiteral("orientacao")) == QLatin1String("paisagem"))
            r.Page.Orientation = QPageLayout::Landscape;
        if (e.hasAttribute(QStringLiteral("margens"))) {
            // The comma separates the four values here, so unlike in Numero a decimal must use a
            // point: "5.5,5,5,5" is four margins, while "5,5,5,5,5" splits into five and is
            // refused.
            const QStringList m = e.attribute(QStringLiteral("margens")).split(u',');
            if (m.size() != 4)
                Falha(Textos::tr("as margens são quatro números: esquerda, topo, direita, base"));
            bool ok[4];
            r.Page.Margins = QMarginsF(m[0].toDouble(&ok[0]), m[1].toDouble(&ok[1]), m[2].toDouble(&ok[2]), m[3].toDouble(&ok[3]));
            if (!(ok[0] && ok[1] && ok[2] && ok[3]))
                Falha(Textos::tr("as margens são quatro números: esquerda, topo, direita, base"));
        }
    }

    void Banda(report::Report &r, const QDomElement &e)
    {
        const QString tipo = e.attribute(QStringLiteral("tipo"));
        // A missing altura reaches the engine as -1, which keeps it distinct from a height of 0
        // written in the template.
        const double altura = Numero(e, "altura", -1);
        report::Band *b = nullptr;
        if (tipo == QLatin1String("titulo"))
            b = &r.Title(altura);
        else if (tipo == QLatin1String("cabecalho"))
            b = &r.PageHeader(altura);
        else if (tipo == QLatin1String("colunas"))
            b = &r.ColumnHeader(altura);
        else if (tipo == QLatin1String("detalhe"))
            b = &r.Detail(altura);
        else if (tipo == QLatin1String("resumo"))
            b = &r.Summary(altura);
        else if (tipo == QLatin1String("rodape"))
            b = &r.PageFooter(altura);
        else
            Falha(Textos::tr("tipo de banda \"%1\" desconhecido").arg(tipo));
        // The pointer is set by now, since the last branch above throws on an unknown tipo.
        Itens(*b, e);
    }

    // Inside a group the element name itself says which band is meant, where elsewhere a banda
    // element says it with its tipo attribute.
    void Grupo(report::Report &r, const QDomElement &e)
    {
        report::Group &g = r.AddGroup(e.attribute(QStringLiteral("campo")));
        g.NewPage = Sim(e, "novaPagina");
        g.KeepTogether = Sim(e, "junto");
        for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement()) {
            if (f.tagName() == QLatin1String("cabecalho"))
                Itens(g.Header(Numero(f, "altura", -1)), f);
            else if (f.tagName() == QLatin1String("rodape"))
                Itens(g.Footer(Numero(f, "altura", -1)), f);
            else
                Falha(Textos::tr("elemento <%1> desconhecido em <grupo>").arg(f.tagName()));
        }
    }

    // A template because labels, data texts, totals and system data are filled through the same
    // setter names without this code needing a common base for them. A setter runs only when its
    // attribute asks for it, so whatever the template leaves out keeps the engine's default.
    template <class T>
    static void Texto(T &item, const QDomElement &e)
    {
        if (Sim(e, "negrito"))
            item.Bold();
        if (Sim(e, "italico"))
            item.Italic();
        if (Sim(e, "sublinhado"))
            item.Underline();
        if (e.hasAttribute(QStringLiteral("fonte")))
            item.FontSize(Numero(e, "fonte"));
        if (e.hasAttribute(QStringLiteral("familia")))
            item.FontName(e.attribute(QStringLiteral("familia")));
        const QString alinha = e.attribute(QStringLiteral("alinha"));
        if (alinha == QLatin1String("direita"))
            item.AlignRight();
        else if (alinha == QLatin1String("centro"))
            item.AlignCenter();
        if (Sim(e, "quebra"))
            item.Wrap();
        if (Sim(e, "moldura"))
            item.Framed();
        if (e.hasAttribute(QStringLiteral("altura")))
            item.Height = Numero(e, "altura");
    }

    // Places the children of one band. Each branch builds its item, styles it and leaves its
    // address in item, so that nome can be applied once at the end. Together with Banda it is
    // recursive: a subrelatorio leads back to Banda, to whatever depth the template nests.
    void Itens(report::Band &b, const QDomElement &banda)
    {
        for (QDomElement e = banda.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString tag = e.tagName();
            // Read for every tag before it is known, so a malformed number is refused even on an
            // element that makes no use of it. Missing coordinates are 0.
            const double x = Numero(e, "esquerda"), y = Numero(e, "topo"), w = Numero(e, "largura");
            const QString campo = e.attribute(QStringLiteral("campo"));
            const QString nome = e.attribute(QStringLiteral("nome"));
            report::Item *item = nullptr;
            if (tag == QLatin1String("rotulo")) {
                auto &l = b.Label(x, y, w, e.text());
                Texto(l, e);
                item = &l;
            } else if (tag == QLatin1String("campo") || tag == QLatin1String("memo")) {
                auto &d = tag == QLatin1String("memo") ? b.Memo(x, y, w, campo) : b.Text(x, y, w, campo);
                Texto(d, e);
                if (e.hasAttribute(QStringLiteral("formato")))
                    d.Format(e.attribute(QStringLiteral("formato")));
                if (e.hasAttribute(QStringLiteral("dados")))
                    d.From(Dados(e.attribute(QStringLiteral("dados")), e));
                item = &d;
            } else if (tag == QLatin1String("soma") || tag == QLatin1String("contagem")) {
                // A count takes no field, so campo has no effect on contagem.
                auto &c = tag == QLatin1String("soma") ? b.Sum(x, y, w, campo) : b.Count(x, y, w);
                Texto(c, e);
                if (e.hasAttribute(QStringLiteral("formato")))
                    c.Format(e.attribute(QStringLiteral("formato")));
                item = &c;
            } else if (tag == QLatin1String("sistema")) {
                // Built once, on the first system item read. The keys are case-sensitive, and a
                // tipo that is missing or not listed is refused.
                static const std::map<QString, report::SysDataKind> tipos = {
                    {QStringLiteral("data"), report::SysDataKind::Date},
                    {QStringLiteral("hora"), report::SysDataKind::Time},
                    {QStringLiteral("dataHora"), report::SysDataKind::DateTime},
                    {QStringLiteral("pagina"), report::SysDataKind::PageNumber},
                    {QStringLiteral("paginas"), report::SysDataKind::PageCount},
                    {QStringLiteral("paginaDe"), report::SysDataKind::PageNofM}};
                const auto t = tipos.find(e.attribute(QStringLiteral("tipo")));
                if (t == tipos.end())
                    Falha(Textos::tr("tipo de dado do sistema \"%1\" desconhecido").arg(e.attribute(QStringLiteral("tipo"))));
                auto &s = b.SysData(x, y, w, t->second);
                Texto(s, e);
                if (e.hasAttribute(QStringLiteral("formato")))
                    s.Format(e.attribute(QStringLiteral("formato")));
                item = &s;
            } else if (tag == QLatin1String("linha")) {
                // HLine takes y before x, unlike the other builders here; swapping them would
                // still compile.
                item = &b.HLine(y, x, w).Thickness(Numero(e, "espessura", 0.2));
            } else if (tag == QLatin1String("vertical")) {
                // The length of a vertical line comes from altura, not from largura.
                item = &b.VLine(x, y, Numero(e, "altura")).Thickness(Numero(e, "espessura", 0.2));
            } else if (tag == QLatin1String("caixa")) {
                item = &b.Box(x, y, w, Numero(e, "altura")).Thickness(Numero(e, "espessura", 0.2));
            } else if (tag == QLatin1String("imagem")) {
                auto &i = b.Image(x, y, w, Numero(e, "altura")).Fitting(report::ImageFit::KeepAspect);
                i.DataField = campo;
                // The query is registered through the band's owner report, because this method is
                // not given the report and the band may belong to a subreport.
                if (e.hasAttribute(QStringLiteral("dados")))
                    i.DataSet = &b.OwnerReport().Data(Dados(e.attribute(QStringLiteral("dados")), e));
                item = &i;
            } else if (tag == QLatin1String("codigo")) {
                // The default stands in only for a missing attribute; an empty tipo="" is refused
                // like an unknown one.
                const QString tipo = e.attribute(QStringLiteral("tipo"), QStringLiteral("code128"));
                // Falha yields no value, so the comma expression in the last case supplies a
                // Symbology to give the whole choice one type; that final Code128 is not reached.
                const report::Symbology s = tipo == QLatin1String("i2of5")    ? report::Symbology::Interleaved2of5
                                            : tipo == QLatin1String("qrcode") ? report::Symbology::QRCode
                                            : tipo == QLatin1String("code128")
                                                ? report::Symbology::Code128
                                                : (Falha(Textos::tr("código de barras \"%1\" desconhecido").arg(tipo)), report::Symbology::Code128);
                auto &c = b.Barcode(x, y, w, Numero(e, "altura"), s).Field(campo).WithText(Sim(e, "texto"));
                // Without a campo the code is fixed: the text inside the element is what gets
                // encoded.
                if (campo.isEmpty())
                    c.Value(e.text());
                item = &c;
            } else if (tag == QLatin1String("subrelatorio")) {
                report::Report &filho = e.hasAttribute(QStringLiteral("dados"))
                                            ? b.SubReport(x, y, Dados(e.attribute(QStringLiteral("dados")), e))
                                            : b.SubReport(x, y);
                // A subreport takes bands only; a pagina or grupo inside it is refused.
                for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement()) {
                    if (f.tagName() != QLatin1String("banda"))
                        Falha(Textos::tr("elemento <%1> desconhecido em <subrelatorio>").arg(f.tagName()));
                    Banda(filho, f);
                }
            } else {
                Falha(Textos::tr("elemento <%1> desconhecido na banda").arg(tag));
            }
            // A subrelatorio leaves item null, so a nome written on it has no effect.
            if (item && !nome.isEmpty())
                item->Name = nome;
        }
    }

    FonteDados m_dados;
};

} // namespace

// Cuts at most one prefix, whatever its case: "rbpp_NotaFiscal" gives "NotaFiscal". The rest keeps
// its own case, so a source that must ignore case has to compare that way itself.
QString NomeDados(const QString &pipeline)
{
    for (const char *prefixo : {"RBpp_", "RBqry_", "RBds_", "RBspd_", "DS_"})
        if (pipeline.startsWith(QLatin1String(prefixo), Qt::CaseInsensitive))
            return pipeline.mid(int(qstrlen(prefixo)));
    return pipeline;
}

std::unique_ptr<report::Report> LeModeloRelatorio(const QString &texto, const FonteDados &dados)
{
    QDomDocument doc;
    QString erro;
    int linha = 0, coluna = 0;
    // The parser's message and position go into the error, so whoever edits the template can find
    // the spot.
    if (!doc.setContent(texto, &erro, &linha, &coluna))
        Falha(Textos::tr("%1 (linha %2, coluna %3)").arg(erro).arg(linha).arg(coluna));
    const QDomElement raiz = doc.documentElement();
    if (raiz.tagName() != QLatin1String("relatorio"))
        Falha(Textos::tr("o elemento principal deve ser <relatorio>, não <%1>").arg(raiz.tagName()));
    // Owned from the start, so a refusal halfway through the template frees the partly built
    // report. The queries it was given still belong to the caller, who keeps them alive while the
    // report is in use.
    auto r = std::make_unique<report::Report>();
    Leitor(dados).Relatorio(*r, raiz);
    return r;
}

QString ModeloRelatorioVazio(const QString &titulo)
{
    // Both %1 markers are filled by the one arg call. The title is escaped because it lands in an
    // attribute and in element text, so one such as R&D or one with quotes still gives XML that
    // LeModeloRelatorio can read.
    return QStringLiteral("<relatorio titulo=\"%1\">\n"
                          "  <pagina tamanho=\"A4\" margens=\"10,10,10,10\"/>\n"
                          "  <banda tipo=\"titulo\" altura=\"10\">\n"
                          "    <rotulo esquerda=\"0\" topo=\"0\" largura=\"120\" negrito=\"1\">%1</rotulo>\n"
                          "  </banda>\n"
                          "</relatorio>\n")
        .arg(titulo.toHtmlEscaped());
}

} // namespace orvik::edoc
