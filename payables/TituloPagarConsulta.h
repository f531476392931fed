#pragma once
// The title query through which every payable title is listed, created, saved
// and deleted: its statement with the optional criteria sections, the update
// statements with their write rules, and the rule that switches the sections
// before every open.
#include <QString>
#include <QStringList>

namespace orvik {
class Query;
class UpdateSql;
} // namespace orvik

namespace payables {

// The statement as designed (every criteria section switched off). Parameters:
// :HOJE, :USUARIO, :EMPRESA, :CHAVE, :RETORNO_PAGFOR, :ABERTO, :LIQUIDADO,
// :VENCIDO, and the one of each search section.
QString SqlTituloPagar();

// Insert, modify and delete of ORVIK_FIN.TITULO_PAGAR with the row's write
// rules (empty charges stored as 0, an empty bank number as ".", insert-only
// columns, dates cut to the day).
void ConfiguraUpdateTituloPagar(orvik::UpdateSql &update);

// The company choice: the permitted companies shown as "(01) Name", and
// "<Todas>" with code 0, ordered by the shown text.
QString SqlEmpresasTituloPagar();

// Every section tag of the statement.
QStringList SecoesTituloPagar();

// Status sections for the flags ABERTO, LIQUIDADO, VENCIDO ("S"/"N").
QStringList SecoesSituacao(const QString &aberto, const QString &liquidado, const QString &vencido);

// The list's text search: field index of the field combo (0 to 13), operator
// as shown, case option and the typed text. An empty text searches nothing.
struct PesquisaTitulo {
    enum Caixa { Maiusculas, Minusculas, Identico };
    int Campo = 0;
    QString Operador = QStringLiteral("Contendo");
    Caixa CaixaTexto = Maiusculas;
    QString Texto;
};

// Operators the field combo offers for a field.
QStringList OperadoresDoCampo(int campo);

// The before-open rule: switches the sections from the query's parameters
// (CHAVE, EMPRESA, RETORNO_PAGFOR, ABERTO, LIQUIDADO, VENCIDO), sets HOJE and
// USUARIO, limits a user without the right to see every title to his own, and
// applies a text search. A search value that is not a number or date where the
// field wants one raises the conversion error.
void AntesDeAbrirTituloPagar(orvik::Query &titulos, const PesquisaTitulo &pesquisa = {});

} // namespace payables
