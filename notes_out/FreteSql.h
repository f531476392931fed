#pragma once
// The statements of the road freight bills that more than one window runs:
// the list's query and its update object, the company parameters and the
// freight classes of a bill.
#include <QString>
#include <QVariantMap>

namespace orvik {
class Database;
class UpdateSql;
}

namespace notes_out {

// The bill list: an outer select over the bills of a company, states and
// period, open to an appended outer WHERE (program tag "PRG# 5128").
QString SqlFretes();
// Insert, modify and delete of a bill (tag "PRG# 14960").
void ConfiguraUpdateFretes(orvik::UpdateSql &upd);

// One more than the highest bill number of the numbering group of :EMPRESA:
// the company alone when :CONTROLA_CTRC_EMPRESA is 1, else every company whose
// parameters have 0 (one shared sequence). Column NUMERO.
QString SqlNumeroGrupo();

// The company's freight parameters with its freight supplier (:EMPRESA); no row without one.
QString SqlParametros();
// The bill :ID_FRETE_CTRC when its payer and its title supplier are companies of the group.
QString SqlVerificaColigada();
// The bill :ID_FRETE_CTRC when its company takes receivables of outside
// freight and its payer is no company of the group.
QString SqlTerceiros();

// Runs a statement with bound values on `db` (inside the caller's transaction).
void Executa(orvik::Database &db, const QString &sql, const QVariantMap &params = {});

} // namespace notes_out
