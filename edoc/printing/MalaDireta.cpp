/*
 * Fills markers in a zipped word-processor document and writes the result to another file. The
 * constructor detects the kind and loads the text parts into memory, Substitui edits those parts,
 * and Grava copies the template and swaps the parts in. Nothing reaches the disk before Grava, and
 * the template must still exist when it runs. Several Substitui calls may come before one Grava.
 */
#include "edoc/printing/MalaDireta.h"

#include "framework/db/Errors.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace orvik::edoc {

namespace {

// The texts of this unit, under the "MalaDireta" context of its catalog.
struct Textos {
    Q_DECLARE_TR_FUNCTIONS(MalaDireta)
};
QString Traduz(const char *texto) { return Textos::tr(texto); }


// Closes an archive without writing its changes, so leaving a scope through an exception drops
// pending edits.
struct FechaZip {
    void operator()(zip_t *z) const
    {
        if (z)
            zip_discard(z);
    }
};
using Zip = std::unique_ptr<zip_t, FechaZip>;

Zip Abre(const QString &arquivo, int modo)
{
    int erro = 0;
    Zip z(zip_open(QFile::encodeName(arquivo).constData(), modo, &erro));
    if (!z) {
        // With no archive to ask, the failure is known only as a code, which a temporary
        // zip_error_t turns into text. The text is copied before zip_error_fini releases it.
        zip_error_t e;
        zip_error_init_with_code(&e, erro);
        const QString texto = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        throw Error(Textos::tr("Não foi possível abrir o documento %1: %2").arg(arquivo, texto));
    }
    return z;
}

// Gives the entry's uncompressed bytes, or an empty array when it cannot be read; Substitui then
// rejects that part as invalid XML.
QByteArray LeEntrada(zip_t *z, zip_uint64_t indice)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, indice, 0, &st) != 0)
        return {};
    zip_file_t *f = zip_fopen_index(z, indice, 0);
    if (!f)
        return {};
    QByteArray dados(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t lidos = zip_fread(f, dados.data(), st.size);
    zip_fclose(f);
    if (lidos < 0)
        return {};
    dados.truncate(qsizetype(lidos));
    return dados;
}

// Takes numbered parts such as word/header1.xml, but not word/_rels/header1.xml.rels.
bool ParteDeTexto(TipoDocumento tipo, const QString &nome)
{
    if (tipo == TipoDocumento::Odt)
        return nome == QLatin1String("content.xml") || nome == QLatin1String("styles.xml");
    return nome == QLatin1String("word/document.xml") ||
           (nome.startsWith(QLatin1String("word/header")) && nome.endsWith(QLatin1String(".xml"))) ||
           (nome.startsWith(QLatin1String("word/footer")) && nome.endsWith(QLatin1String(".xml")));
}

// The paragraph elements of a part: ODT text:p / text:h, DOCX w:p.
bool Paragrafo(TipoDocumento tipo, const QDomElement &e)
{
    const QString n = e.tagName();
    if (tipo == TipoDocumento::Odt)
        return n == QLatin1String("text:p") || n == QLatin1String("text:h");
    return n == QLatin1String("w:p");
}

// Text nodes that carry a paragraph's characters, in document order (DOCX:
// only those of w:t, not of field codes or properties; nested paragraphs are
// walked on their own).
void NosDeTexto(TipoDocumento tipo, const QDomNode &no, std::vector<QDomText> &nos, bool raiz = true)
{
    for (QDomNode f = no.firstChild(); !f.isNull(); f = f.nextSibling()) {
        if (f.isText()) {
            if (tipo == TipoDocumento::Odt || no.toElement().tagName() == QLatin1String("w:t"))
                nos.push_back(f.toText());
        } else if (f.isElement()) {
            if (!raiz || !Paragrafo(tipo, f.toElement()))
                NosDeTexto(tipo, f, nos, false);
        }
    }
}

// Lists an outer paragraph before those inside it. The search goes on below a found paragraph, so
// text in table cells and text boxes is reached too.
void Paragrafos(TipoDocumento tipo, const QDomElement &e, std::vector<QDomElement> &saida)
{
    for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement()) {
        if (Paragrafo(tipo, f))
            saida.push_back(f);
        Paragrafos(tipo, f, saida);
    }
}

// Replaces the markers of one paragraph across its text nodes: the replaced
// text goes into the node where the marker starts, the rest of the marker is
// removed from the nodes it spans.
int SubstituiParagrafo(TipoDocumento tipo, const QDomElement &p, const QMap<QString, QString> &valores)
{
    int total = 0;
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it) {
        const QString marcador = QStringLiteral("<<") + it.key().toUpper() + QStringLiteral(">>");
        for (;;) {
            // Nodes and offsets are gathered again on each pass, because the last replacement
            // changed the text lengths.
            std::vector<QDomText> nos;
            NosDeTexto(tipo, p, nos);
            QString texto;
            std::vector<int> inicio;
            for (const QDomText &t : nos) {
                inicio.push_back(int(texto.size()));
                texto += t.data();
            }
            const int pos = int(texto.indexOf(marcador, 0, Qt::CaseInsensitive));
            if (pos < 0)
                break;
            const int fim = pos + int(marcador.size());
            bool colocado = false;
            // Example: nodes "Sr. <<NO" and "ME>>," with NOME = Ana. In the joined text pos is 4
            // and fim is 12. The first node covers 0 to 8, loses its characters from 4 on and
            // takes the value, giving "Sr. Ana"; the second covers 8 to 13, loses its first 4 and
            // keeps ",".
            for (size_t i = 0; i < nos.size(); ++i) {
                const int a = inicio[i], b = a + int(nos[i].data().size());
                if (b <= pos || a >= fim)
                    continue;
                QString d = nos[i].data();
                const int de = std::max(pos, a) - a, ate = std::min(fim, b) - a;
                d.remove(de, ate - de);
                if (!colocado) {
                    d.insert(de, it.value());
                    colocado = true;
                }
                nos[i].setData(d);
            }
            ++total;
        }
    }
    return total;
}

// XML that cannot be parsed gives an empty string, not an error. A paragraph without text still
// adds an empty line.
QString TextoDeParte(TipoDocumento tipo, const QByteArray &xml)
{
    QDomDocument doc;
    if (!doc.setContent(xml, false))
        return {};
    std::vector<QDomElement> ps;
    Paragrafos(tipo, doc.documentElement(), ps);
    QStringList linhas;
    for (const QDomElement &p : ps) {
        std::vector<QDomText> nos;
        NosDeTexto(tipo, p, nos);
        QString l;
        for (const QDomText &t : nos)
            l += t.data();
        linhas << l;
    }
    return linhas.join(u'\n');
}

} // namespace

DocumentoMalaDireta::DocumentoMalaDireta(const QString &arquivo) : m_origem(arquivo)
{
    Zip z = Abre(arquivo, ZIP_RDONLY);
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    QStringList nomes;
    for (zip_int64_t i = 0; i < n; ++i)
        nomes << QString::fromUtf8(zip_get_name(z.get(), zip_uint64_t(i), 0));
    if (nomes.contains(QStringLiteral("word/document.xml")))
        m_tipo = TipoDocumento::Docx;
    else if (nomes.contains(QStringLiteral("content.xml")))
        m_tipo = TipoDocumento::Odt;
    else
        throw Error(Traduz(QT_TRANSLATE_NOOP("MalaDireta", "O modelo %1 não é um documento ODT ou DOCX.")).arg(arquivo));
    // A position in `nomes` is also the entry's index in the archive, so the list must keep every
    // name in archive order.
    for (zip_int64_t i = 0; i < n; ++i)
        if (ParteDeTexto(m_tipo, nomes[int(i)]))
            m_partes.insert(nomes[int(i)], LeEntrada(z.get(), zip_uint64_t(i)));
}

int DocumentoMalaDireta::Substitui(const QMap<QString, QString> &valores)
{
    int total = 0;
    for (auto it = m_partes.begin(); it != m_partes.end(); ++it) {
        QDomDocument doc;
        // Namespaces are kept as written (prefix:name), so the part is written back unchanged.
        if (!doc.setContent(it.value(), false))
            throw Error(Traduz(QT_TRANSLATE_NOOP("MalaDireta", "A parte %1 do modelo não é um XML válido.")).arg(it.key()));
        std::vector<QDomElement> ps;
        Paragrafos(m_tipo, doc.documentElement(), ps);
        int n = 0;
        for (const QDomElement &p : ps)
            n += SubstituiParagrafo(m_tipo, p, valores);
        // A part without replacements keeps its original bytes. The indent of -1 adds no
        // whitespace, which could otherwise appear as text in the document.
        if (n > 0)
            it.value() = doc.toByteArray(-1);
        total += n;
    }
    return total;
}

void DocumentoMalaDireta::Grava(const QString &arquivo) const
{
    // QFile::copy does not overwrite, so an old target is removed first; `arquivo` must therefore
    // not be the template itself.
    if (QFile::exists(arquivo))
        QFile::remove(arquivo);
    if (!QFile::copy(m_origem, arquivo))
        throw Error(Traduz(QT_TRANSLATE_NOOP("MalaDireta", "Não foi possível gravar o documento %1.")).arg(arquivo));
    // The copy takes over the template's permissions, and a read-only template would give a file
    // that cannot be changed below.
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    Zip z = Abre(arquivo, 0);
    for (auto it = m_partes.constBegin(); it != m_partes.constEnd(); ++it) {
        const zip_int64_t indice = zip_name_locate(z.get(), it.key().toUtf8().constData(), 0);
        // libzip frees the copy once the archive is written.
        void *copia = malloc(size_t(it.value().size()));
        memcpy(copia, it.value().constData(), size_t(it.value().size()));
        // The last argument hands `copia` to the source, and a successful replace hands the source
        // to the archive. On failure one of them is still owned here: the source, which frees the
        // copy with it, or the bare copy when no source was made.
        zip_source_t *fonte = zip_source_buffer(z.get(), copia, zip_uint64_t(it.value().size()), 1);
        if (!fonte || zip_file_replace(z.get(), zip_uint64_t(indice), fonte, ZIP_FL_ENC_UTF_8) != 0) {
            if (fonte)
                zip_source_free(fonte);
            else
                free(copia);
            throw Error(Traduz(QT_TRANSLATE_NOOP("MalaDireta", "Não foi possível gravar o documento %1: %2")).arg(arquivo, QString::fromUtf8(zip_strerror(z.get()))));
        }
    }
    // zip_close does the writing and frees the handle only on success, so the smart pointer must
    // give it up first. After a failure the message is read before zip_discard frees the archive.
    zip_t *aberto = z.release();
    if (zip_close(aberto) != 0) {
        const QString erro = QString::fromUtf8(zip_strerror(aberto));
        zip_discard(aberto);
        throw Error(Traduz(QT_TRANSLATE_NOOP("MalaDireta", "Não foi possível gravar o documento %1: %2")).arg(arquivo, erro));
    }
}

// Reads the parts in memory, so replacements show without a Grava. Headers and footers kept in
// other parts are left out.
QString DocumentoMalaDireta::Texto() const
{
    return TextoDeParte(m_tipo, m_partes.value(m_tipo == TipoDocumento::Odt ? QStringLiteral("content.xml")
                                                                            : QStringLiteral("word/document.xml")));
}

QString TextoDocumento(const QString &arquivo) { return DocumentoMalaDireta(arquivo).Texto(); }

} // namespace orvik::edoc
