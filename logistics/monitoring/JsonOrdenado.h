#pragma once
// A JSON value read with its object members in the order the text writes
// them (QJsonObject keeps its keys sorted). For searches whose first match
// depends on that order.
#include <QString>
#include <utility>
#include <vector>

struct NoJson {
    enum Tipo { Escalar, Nulo, Objeto, Lista };
    Tipo tipo = Nulo;
    QString valor; // a scalar as text: a string's content, a number as written, true/false
    std::vector<std::pair<QString, NoJson>> membros;
    std::vector<NoJson> itens;

    // The text as a value; false when it is not valid JSON.
    static bool Le(const QByteArray &texto, NoJson &no);
};
