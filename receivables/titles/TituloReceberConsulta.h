#pragma once
// The title query through which every receivable title is listed, created,
// saved and deleted: its statement with the criteria sections and the sort
// marker, the update statements with their write rules, and the rule that
// switches the sections and binds the search before every open.
#include "framework/routines/PesquisaTitulos.h"

#include <QString>
#include <QStringList>

namespace orvik {
class Query;
class UpdateSql;
} // namespace orvik

namespace receivables {

// The statement as designed (every section off, "/*ORDENACAO*/" at its end).
// Parameters: :HOJE, :USUARIO, :EMPRESA, :CHAVE, :ABERTO, :LIQUIDADO,
// :VENCIDO and the one of each search field.
QString SqlTituloReceber();

// Insert, modify and delete of ORVIK_FIN.TITULO_RECEBER (tag "/*PRG #4049*/").
void ConfiguraUpdateTituloReceber(orvik::UpdateSql &update);

QString SqlEmpresasTituloReceber();

// Every section tag of the statement.
QStringList SecoesTituloReceber();

// The twenty search fields of the field box, in its order.
QStringList CamposPesquisaTituloReceber();
// Operators the operator box offers for a field.
QStringList OperadoresTituloReceber(int campo);

// The panel's search: field index (0 to 19) and the typed text with its
// operator and case. An empty text searches nothing.
struct PesquisaTituloReceber : orvik::PesquisaTexto {
    int Campo = 0;
};

// The before-open rule: sections off, HOJE and USUARIO, own titles for a user
// without the right to see all, company, key or status sections, the search
// section with its operator and bound value (a value that is no number or
// date where the field wants one raises the conversion error; "Borderô" and
// "No. Ordem Venda" take 0), and the sort order `ordenacao` (an ORDER BY
// list, empty for the statement's own) in place of "/*ORDENACAO*/".
void AntesDeAbrirTituloReceber(orvik::Query &titulos, const PesquisaTituloReceber &pesquisa = {},
                               const QString &ordenacao = {});

} // namespace receivables
