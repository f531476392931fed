#pragma once
// The word search the lookup dialogs share: the operator list, the condition
// (Predicado) with its value bound as text, and the rewrite of the criteria
// part of the lookup's statement.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class QComboBox;
class QMenu;
class QRadioButton;
class QWidget;

namespace orvik {

class Query;

// Operators by their own (Portuguese) names, kept as the items' data.
extern const QStringList OperadoresPesquisa5;   // "Iniciado", "Finalizado", "Contendo", "=", ...
extern const QStringList OperadoresPesquisa2;   // "Contendo", "Iniciado", "Finalizado", "=", ...
// Fills (or, on a language change, renames) the operator list, keeping the choice.
void PreencheOperadores(QComboBox *lista, const QStringList &operadores);
// The operator chosen in the list (its own name); "" when none.
QString OperadorEscolhido(const QComboBox *lista);

// Right-hand side of a search condition: the SQL operator and the parameter,
// and the text to bind to it (the trimmed value, with "%" for the LIKE forms).
struct Condicao {
    QString sql;     // e.g. "LIKE :VALOR_PESQUISA"
    QString valor;
};
extern const QString ParametroPesquisa;   // "VALOR_PESQUISA"
Condicao PredicadoPesquisa(const QString &operador, const QString &valor);

enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };

// Replaces the criteria part of `consulta` (from the last criteria marker up to
// the order marker, which stays) by the marker and the line
// "WHERE <column as text> <condition>", followed by `linhasExtras`, binds the
// value and leaves the query closed. `campo` must be a field of the open query.
void MontaPesquisa(Query &consulta, const QString &campo, const QString &operador, const QString &valor,
                   CaixaPesquisa caixa, const QStringList &linhasExtras = {});

// Makes Enter (and the keypad's Enter) in `controle` run `acao` instead of any
// window shortcut on the same key, as a control's own menu takes precedence
// over the window's.
void EnterDoControle(QWidget *controle, std::function<void()> acao);

CaixaPesquisa CaixaEscolhida(const QRadioButton *minusculas, const QRadioButton *identico);

// Fills `campos` with the field names of `consulta`, chooses entry `padrao`
// (1-based), then takes out the names in `retirar` (without regard to case).
void PreencheCampos(QComboBox *campos, const Query &consulta, int padrao, const QStringList &retirar);

// The value of column `coluna` (1-based) of the current row when the dialog
// ended with OK; Null when it did not or there is no row.
QVariant ValorEscolhido(int resultadoModal, const Query &consulta, int coluna);

// Binds the caller's values to the parameters of a lookup's statement (each
// name must be a parameter of it). The lookups take their values this way,
// never pasted into the statement.
void AtribuiValores(Query &consulta, const QVariantMap &valores);

// Closes the query when the call that shows the dialog ends, however it ends.
struct FechaAoSair {
    Query *consulta;
    ~FechaAoSair();
};

// The hourglass cursor while the object lives, also when an error leaves.
struct Ampulheta {
    Ampulheta();
    ~Ampulheta();
    Ampulheta(const Ampulheta &) = delete;
    Ampulheta &operator=(const Ampulheta &) = delete;
};

// Shows `menu` on a right click in `controle` (whose window already holds the
// menu's shortcuts).
void MenuDoControle(QWidget *controle, QMenu *menu);

} // namespace orvik
