#include "framework/dialogs/Pesquisa.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/dialogs/SqlPesquisa.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QDate>
#include <QMenu>
#include <QRegularExpression>

namespace orvik {

const QStringList OperadoresPesquisa5 = {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                         QStringLiteral("Contendo"), QStringLiteral("="),
                                         QStringLiteral("<"), QStringLiteral("<="),
                                         QStringLiteral(">"), QStringLiteral(">="),
                                         QStringLiteral("<>")};
const QStringList OperadoresPesquisa2 = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                                         QStringLiteral("Finalizado"), QStringLiteral("="),
                                         QStringLiteral("<"), QStringLiteral("<="),
                                         QStringLiteral(">"), QStringLiteral(">="),
                                         QStringLiteral("<>")};
const QString ParametroPesquisa = QStringLiteral("VALOR_PESQUISA");

namespace {
QString nomeVisivel(const QString &operador)
{
    if (operador == QLatin1String("Iniciado"))
        return QCoreApplication::translate("Pesquisa", "Iniciado");
    if (operador == QLatin1String("Finalizado"))
        return QCoreApplication::translate("Pesquisa", "Finalizado");
    if (operador == QLatin1String("Contendo"))
        return QCoreApplication::translate("Pesquisa", "Contendo");
    return operador;
}

class FiltroEnter : public QObject {
public:
    FiltroEnter(QWidget *controle, std::function<void()> acao) : QObject(controle), m_acao(std::move(acao)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, e);
        auto *ke = static_cast<QKeyEvent *>(e);
        if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
            return QObject::eventFilter(watched, e);
        if (e->type() == QEvent::ShortcutOverride) {
            // The control takes the key, so no window shortcut fires on it.
            e->accept();
            return true;
        }
        Guard(watched, [this] { m_acao(); });
        return true;
    }

private:
    std::function<void()> m_acao;
};
} // namespace

void PreencheOperadores(QComboBox *lista, const QStringList &operadores)
{
    const int escolhido = lista->currentIndex();
    const QSignalBlocker bloqueio(lista);
    if (lista->count() != operadores.size()) {
        lista->clear();
        for (const QString &op : operadores)
            lista->addItem(nomeVisivel(op), op);
    } else {
        for (int i = 0; i < operadores.size(); ++i)
            lista->setItemText(i, nomeVisivel(lista->itemData(i).toString()));
    }
    lista->setCurrentIndex(escolhido);
}

QString OperadorEscolhido(const QComboBox *lista)
{
    return lista->currentIndex() < 0 ? QString() : lista->currentData().toString();
}

Condicao PredicadoPesquisa(const QString &operador, const QString &valor)
{
    const QString v = valor.trimmed();
    const QString p = ':' + ParametroPesquisa;
    if (operador == QLatin1String("Contendo"))
        return {"LIKE " + p, '%' + v + '%'};
    if (operador == QLatin1String("Iniciado"))
        return {"LIKE " + p, v + '%'};
    if (operador == QLatin1String("Finalizado"))
        return {"LIKE " + p, '%' + v};
    static const QStringList comparacoes = {"=", "<", "<=", ">", ">=", "<>"};
    if (comparacoes.contains(operador))
        return {operador + ' ' + p, v};
    throw Error(QCoreApplication::translate("Pesquisa", "Operador de pesquisa inválido: %1").arg(operador));
}

namespace {

bool comparacao(const QString &operador)
{
    static const QStringList comparacoes = {"=", "<", "<=", ">", ">=", "<>"};
    return comparacoes.contains(operador);
}

// A number as the plant types it ("1.234,5", "1,5", "10") in the form the
// server reads ("1234.5"); "" when it is not a number.
QString numeroDigitado(const QString &texto)
{
    QString t = texto.trimmed();
    static const QRegularExpression milhares(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})+$"));
    if (t.contains(u',') || milhares.match(t).hasMatch())
        t = t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    t.toDouble(&ok);
    return ok ? t : QString();
}

// An "Idêntico" comparison on a number or a date compares values, not texts,
// so "10" is greater than "9" and "1,5" equals 1.50; the value stays a bound
// text that the server casts.
struct ComparacaoTipada {
    QString coluna;   // "" when the field is text or the value is not of its type
    QString tipo;     // NUMERIC or DATE
    QString valor;
};

ComparacaoTipada comparacaoTipada(const Field &f, const QString &valor)
{
    const QString coluna = EntreAspas(f.FieldName);
    switch (f.DataType) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
    case FieldType::Numeric:
        if (const QString n = numeroDigitado(valor); !n.isEmpty())
            return {coluna, QStringLiteral("NUMERIC"), n};
        break;
    case FieldType::Date:
    case FieldType::DateTime: {
        const QDate d = QDate::fromString(valor.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (d.isValid())
            return {f.DataType == FieldType::Date ? coluna : "CAST(" + coluna + " AS DATE)", QStringLiteral("DATE"),
                    d.toString(Qt::ISODate)};
        break;
    }
    default:
        break;
    }
    return {};
}

} // namespace

void MontaPesquisa(Query &consulta, const QString &campo, const QString &operador, const QString &valor,
                   CaixaPesquisa caixa, const QStringList &linhasExtras)
{
    const Field &campoPesquisa = CampoDaConsulta(consulta, campo);
    QString coluna = ColunaComoTexto(campoPesquisa);
    QString texto = valor;
    switch (caixa) {
    case CaixaPesquisa::Maiusculas:
        coluna = "Upper(" + coluna + ')';
        texto = texto.toUpper();
        break;
    case CaixaPesquisa::Minusculas:
        coluna = "Lower(" + coluna + ')';
        texto = texto.toLower();
        break;
    case CaixaPesquisa::Identico:
        break;
    }
    Condicao condicao = PredicadoPesquisa(operador, texto);
    if (caixa == CaixaPesquisa::Identico && comparacao(operador)) {
        const ComparacaoTipada tipada = comparacaoTipada(campoPesquisa, valor);
        if (!tipada.coluna.isEmpty()) {
            coluna = tipada.coluna;
            condicao = {operador + " CAST(:" + ParametroPesquisa + " AS " + tipada.tipo + ')', tipada.valor};
        }
    }

    QStringList linhas = consulta.SQL.Lines();
    const int where = UltimaLinhaCom(linhas, MarcadorWhere);
    const int order = UltimaLinhaCom(linhas, MarcadorOrderBy);
    int posicao;
    if (where >= 0) {
        const int fim = order > where ? order : int(linhas.size());
        linhas.erase(linhas.begin() + where, linhas.begin() + fim);
        posicao = where;
    } else {
        posicao = order >= 0 ? order : int(linhas.size());
    }
    QStringList criterio{MarcadorWhere, "WHERE " + coluna + ' ' + condicao.sql};
    criterio += linhasExtras;
    for (int i = 0; i < criterio.size(); ++i)
        linhas.insert(posicao + i, criterio[i]);
    consulta.SQL.Assign(linhas);
    consulta.ParamByName(ParametroPesquisa).SetAsString(condicao.valor);
}

CaixaPesquisa CaixaEscolhida(const QRadioButton *minusculas, const QRadioButton *identico)
{
    if (minusculas->isChecked())
        return CaixaPesquisa::Minusculas;
    if (identico->isChecked())
        return CaixaPesquisa::Identico;
    return CaixaPesquisa::Maiusculas;
}

void PreencheCampos(QComboBox *campos, const Query &consulta, int padrao, const QStringList &retirar)
{
    campos->clear();
    for (int i = 0; i < consulta.FieldCount(); ++i)
        campos->addItem(consulta.Fields(i).FieldName);
    campos->setCurrentIndex(padrao - 1);
    for (int i = campos->count() - 1; i >= 0; --i)
        if (retirar.contains(campos->itemText(i), Qt::CaseInsensitive))
            campos->removeItem(i);
}

QVariant ValorEscolhido(int resultadoModal, const Query &consulta, int coluna)
{
    if (resultadoModal != mrOk || !consulta.Active() || consulta.IsEmpty())
        return {};
    if (coluna < 1 || coluna > consulta.FieldCount())
        throw Error(QCoreApplication::translate("Pesquisa", "Coluna de resultado inválida: %1").arg(coluna));
    return consulta.Fields(coluna - 1).Value();
}

FechaAoSair::~FechaAoSair()
{
    if (consulta)
        consulta->Close();
}

Ampulheta::Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Ampulheta::~Ampulheta() { QApplication::restoreOverrideCursor(); }

void MenuDoControle(QWidget *controle, QMenu *menu)
{
    controle->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(controle, &QWidget::customContextMenuRequested, menu,
                     [controle, menu](const QPoint &pos) { menu->popup(controle->mapToGlobal(pos)); });
}

void EnterDoControle(QWidget *controle, std::function<void()> acao)
{
    controle->installEventFilter(new FiltroEnter(controle, std::move(acao)));
}

void AtribuiValores(Query &consulta, const QVariantMap &valores)
{
    for (auto i = valores.cbegin(); i != valores.cend(); ++i)
        consulta.ParamByName(i.key()).SetValue(i.value());
}

} // namespace orvik
