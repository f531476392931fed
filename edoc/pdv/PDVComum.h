#pragma once
// What the point-of-sale files of the window share: translation, error texts,
// one-statement helpers on a connection with values bound by name, and the
// coupon log line colours.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>
#include <exception>

namespace orvik::edoc::pdv {

inline QString tr(const char *texto) { return QCoreApplication::translate("TeDocPDV", texto); }

inline QString MensagemDe(const std::exception &e)
{
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

inline void Vincula(orvik::Query &q, const QVariantMap &valores)
{
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
}

// Runs a statement without result on the connection.
inline void Executa(orvik::Database &db, const QString &sql, const QVariantMap &valores = {})
{
    orvik::Query q;
    q.SetDatabase(&db);
    q.SQL.SetText(sql);
    Vincula(q, valores);
    q.ExecSQL();
}

// The first column of the first row; Null when there is none.
inline QVariant Valor(orvik::Database &db, const QString &sql, const QVariantMap &valores = {})
{
    orvik::Query q;
    q.SetDatabase(&db);
    q.RequestLive = false;
    q.SQL.SetText(sql);
    Vincula(q, valores);
    q.Open();
    return q.IsEmpty() || q.FieldCount() == 0 ? QVariant() : q.Fields(0).Value();
}

// Opens a shared query of the window on the connection with its statement.
inline void Abre(orvik::Query &q, orvik::Database &db, const QString &sql, const QVariantMap &valores = {})
{
    q.Close();
    q.SetDatabase(&db);
    q.RequestLive = false;
    q.SQL.SetText(sql);
    Vincula(q, valores);
    q.Open();
}

inline const QString kLinha = QStringLiteral("----------------------------------------");

} // namespace orvik::edoc::pdv
