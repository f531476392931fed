#include "settlement/JanelasNotas.h"

#include <QHash>

namespace settlement {

namespace {

// A static inside a function is built on first use, so code that runs during static initialisation
// elsewhere already finds it ready. The tables below rely on the same.
std::unique_ptr<JanelasNotas> &instaladas()
{
    static std::unique_ptr<JanelasNotas> j;
    return j;
}

JanelasNotasSubstituta &substituta()
{
    static JanelasNotasSubstituta s;
    return s;
}

// Goes through qint64 because QString::number keeps only six significant digits of a double:
// 1234567 would become "1.23457e+06" instead of "1234567". A fraction is cut off.
QString chave(double nota) { return QString::number(qint64(nota)); }

class NotaEntradaSubstituta : public JanelaNotaEntrada {
public:
    NotaEntradaSubstituta(QStringList &registro, double nota) : registro_(registro), nota_(nota) {}
    QWidget *Janela() override { return nullptr; }
    void Altera() override { registro_ << QStringLiteral("Altera ") + chave(nota_); }
    orvik::report::RDprint *Impressora() override { return nullptr; }

private:
    QStringList &registro_;
    double nota_;
};

// Altera writes the same text as the incoming window does; only the earlier "NotaSaida 7" line
// shows which kind was opened.
class NotaSaidaSubstituta : public JanelaNotaSaida {
public:
    NotaSaidaSubstituta(QStringList &registro, double nota) : registro_(registro), nota_(nota) {}
    QWidget *Janela() override { return nullptr; }
    void Altera() override { registro_ << QStringLiteral("Altera ") + chave(nota_); }
    int Tributacao() override { return 0; }
    void GeraTributacao() override { registro_ << QStringLiteral("GeraTributacao ") + chave(nota_); }

private:
    QStringList &registro_;
    double nota_;
};

QHash<QString, ImprimeNotaEntradaRotina> &rotinasEntrada()
{
    static QHash<QString, ImprimeNotaEntradaRotina> r;
    return r;
}

QHash<QString, ImprimeNotaSaidaRotina> &rotinasSaida()
{
    static QHash<QString, ImprimeNotaSaidaRotina> r;
    return r;
}

QHash<QString, ImprimeNotaGadoRotina> &rotinasGado()
{
    static QHash<QString, ImprimeNotaGadoRotina> r;
    return r;
}

template <class Rotina>
void registra(QHash<QString, Rotina> &rotinas, const QString &nome, Rotina rotina)
{
    if (rotina)
        rotinas.insert(nome.trimmed(), std::move(rotina));
    else
        rotinas.remove(nome.trimmed());
}

template <class Rotina>
Rotina procura(const QHash<QString, Rotina> &rotinas, const QString &nome)
{
    const QString n = nome.trimmed();
    // A blank name is turned away before the lookup, so a routine registered under one is never
    // found. The comparison is case-sensitive.
    const auto i = n.isEmpty() ? rotinas.cend() : rotinas.constFind(n);
    if (i == rotinas.cend())
        throw ErroCarregandoDll();
    // Returns a copy, which stays usable if the name is later removed or replaced.
    return i.value();
}

} // namespace

JanelasNotas &Janelas() { return instaladas() ? *instaladas() : substituta(); }

// Destroys the previously installed object, so a reference obtained from Janelas must not be kept
// across this call.
void InstalaJanelasNotas(std::unique_ptr<JanelasNotas> janelas) { instaladas() = std::move(janelas); }

std::unique_ptr<JanelaNotaEntrada> JanelasNotasSubstituta::NotaEntrada(QWidget *, double, double nota, double)
{
    registro << QStringLiteral("NotaEntrada ") + chave(nota);
    return std::make_unique<NotaEntradaSubstituta>(registro, nota);
}

// Records only the type and the keys: notes 12 and 15 with type "FE" give "GerarNFe FE 12,15".
void JanelasNotasSubstituta::GerarNFe(QWidget *, const QList<double> &notas, int, int, double, const QString &tipo)
{
    QStringList chaves;
    for (double n : notas)
        chaves << chave(n);
    registro << QStringLiteral("GerarNFe ") + tipo + QLatin1Char(' ') + chaves.join(QLatin1Char(','));
}

std::unique_ptr<JanelaNotaSaida> JanelasNotasSubstituta::NotaSaida(QWidget *, double, double nota, bool)
{
    registro << QStringLiteral("NotaSaida ") + chave(nota);
    return std::make_unique<NotaSaidaSubstituta>(registro, nota);
}

ErroCarregandoDll::ErroCarregandoDll() : orvik::Error(QStringLiteral("erro tratado")) {}

void RegistraImpressaoNotaEntrada(const QString &nome, ImprimeNotaEntradaRotina rotina)
{
    registra(rotinasEntrada(), nome, std::move(rotina));
}

void RegistraImpressaoNotaSaida(const QString &nome, ImprimeNotaSaidaRotina rotina)
{
    registra(rotinasSaida(), nome, std::move(rotina));
}

ImprimeNotaEntradaRotina RotinaImpressaoNotaEntrada(const QString &nome) { return procura(rotinasEntrada(), nome); }

ImprimeNotaSaidaRotina RotinaImpressaoNotaSaida(const QString &nome) { return procura(rotinasSaida(), nome); }

void RegistraImpressaoNotaGado(const QString &nome, ImprimeNotaGadoRotina rotina)
{
    registra(rotinasGado(), nome, std::move(rotina));
}

ImprimeNotaGadoRotina RotinaImpressaoNotaGado(const QString &nome) { return procura(rotinasGado(), nome); }

} // namespace settlement
