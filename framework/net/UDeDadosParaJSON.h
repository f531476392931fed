#pragma once
// One entry of a column-to-JSON map: which dataset column feeds which JSON key
// and how its value is typed. Maps are ordered lists of these; the document
// writers of the services that use a map are the only readers of its entries.
#include <QString>

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString &ANomeColunaDataSet, const QString &ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon)
        : NomeColunaDataSet(ANomeColunaDataSet), NomeColunaAPI(ANomeColunaAPI), TipoDoCampoJSON(ATipoDoCampoJSon)
    {
    }

    QString NomeColunaDataSet;   // the dataset column (" " for a key with no source column)
    QString NomeColunaAPI;       // the JSON key written
    TJSONTipoCampo TipoDoCampoJSON;
};
