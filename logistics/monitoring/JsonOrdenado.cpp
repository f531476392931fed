/*
 * Parses JSON into a NoJson tree that keeps object members in text order. Le first has
 * QJsonDocument check the text, then a recursive reader walks it with one index, i, which each
 * step leaves just past what it has read.
 */
#include "logistics/monitoring/JsonOrdenado.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// Reads text that QJsonDocument has already accepted, so it need not report errors.
class Leitor {
public:
    explicit Leitor(const QString &t) : s(t) {}

    NoJson valor()
    {
        espacos();
        NoJson no;
        const QChar c = atual();
        if (c == u'{') {
            no.tipo = NoJson::Objeto;
            ++i;
            espacos();
            if (atual() == u'}') {
                ++i;
                return no;
            }
            for (;;) {
                espacos();
                QString nome = texto();
                espacos();
                ++i; // ':'
                // A repeated name is kept as a second member. The name is moved only when the pair
                // is built, after the nested valor() has returned.
                no.membros.emplace_back(std::move(nome), valor());
                espacos();
                // Steps over the closing brace or the comma; after a comma the loop reads the next
                // member.
                if (s.at(i++) == u'}')
                    return no;
            }
        }
        if (c == u'[') {
            no.tipo = NoJson::Lista;
            ++i;
            espacos();
            if (atual() == u']') {
                ++i;
                return no;
            }
            for (;;) {
                no.itens.push_back(valor());
                espacos();
                if (s.at(i++) == u']')
                    return no;
            }
        }
        if (c == u'"') {
            no.tipo = NoJson::Escalar;
            no.valor = texto();
            return no;
        }
        const int inicio = i;
        // Numbers, true, false and null run up to the next delimiter and stay as written, so 1.50
        // keeps its final zero.
        while (i < s.size() && !QStringView(u",]} \t\r\n").contains(s.at(i)))
            ++i;
        no.valor = s.mid(inicio, i - inicio);
        no.tipo = no.valor == QLatin1String("null") ? NoJson::Nulo : NoJson::Escalar;
        // Only the bare word gets here; the quoted string "null" took the branch above and stays
        // an Escalar.
        if (no.tipo == NoJson::Nulo)
            no.valor.clear();
        return no;
    }

private:
    QChar atual() const { return i < s.size() ? s.at(i) : QChar(); }
    void espacos()
    {
        while (i < s.size() && s.at(i).isSpace())
            ++i;
    }
    QString texto()
    {
        QString r;
        ++i; // opening quote
        while (s.at(i) != u'"') {
            QChar c = s.at(i++);
            if (c == u'\\') {
                const QChar e = s.at(i++);
                switch (e.unicode()) {
                case 'b': c = u'\b'; break;
                case 'f': c = u'\f'; break;
                case 'n': c = u'\n'; break;
                case 'r': c = u'\r'; break;
                case 't': c = u'\t'; break;
                case 'u':
                    // Each escape gives one UTF-16 unit, so a surrogate pair is read as two
                    // escapes and joins up in r.
                    c = QChar(char16_t(s.mid(i, 4).toUShort(nullptr, 16)));
                    i += 4;
                    break;
                default: c = e;
                }
            }
            r += c;
        }
        ++i; // closing quote
        return r;
    }

    // Only a reference: the caller's string must outlive the reader.
    const QString &s;
    int i = 0;
};

} // namespace

bool NoJson::Le(const QByteArray &texto, NoJson &no)
{
    QJsonParseError erro;
    QJsonDocument::fromJson(texto, &erro);
    // Leaves before no is assigned, so the caller's value is unchanged on failure.
    if (erro.error != QJsonParseError::NoError)
        return false;
    const QString t = QString::fromUtf8(texto);
    no = Leitor(t).valor();
    return true;
}
