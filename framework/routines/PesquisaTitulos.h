#pragma once
// What the title lists (payables and receivables) share in their search: the
// status sections chosen by the "Abertos", "Liquidados" and "Vencidos" boxes,
// the typed value and operator of a text search, and the company choice.
#include <QString>
#include <QStringList>

namespace orvik {

// Tags ("CRITERIO-A" ...) of the status sections for the flags ABERTO,
// LIQUIDADO, VENCIDO ("S"/"N"): A open, B not yet due, C due date passed,
// D settled, F not yet due or settled; all three or none: no section.
QStringList SecoesSituacaoTitulo(const QString &aberto, const QString &liquidado, const QString &vencido);

// A text search of a list panel: the operator as shown ("Contendo",
// "Iniciado", "Finalizado", "=", "<", ...), the case option and the typed text.
struct PesquisaTexto {
    enum Caixa { Maiusculas, Minusculas, Identico };
    QString Operador = QStringLiteral("Contendo");
    Caixa CaixaTexto = Maiusculas;
    QString Texto;

    // The SQL operator: LIKE for the three text operators, else the one shown.
    QString OperadorSql() const;
    // The value to bind: trimmed, cased, and wrapped in "%" as the operator says.
    QString Valor() const;
};

// The permitted companies shown as "(01) Name", and "<Todas>" with code 0,
// ordered by the shown text; `tag` is the statement's program tag.
QString SqlEmpresasPermitidasLista(const QString &tag);

} // namespace orvik
