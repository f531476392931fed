// The demo data loads rows with their keys: after the load (scripts/db, as a
// first start runs it) every sequence gives keys past those its table holds.
#include "framework/testing/DbTest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <libpq-fe.h>

using orvik::testing::DbTest;

namespace {

class SequenciasDemoTest : public DbTest {
protected:
    void TearDown() override
    {
        if (!m_demo.isEmpty())
            exec("DROP DATABASE IF EXISTS " + m_demo + " WITH (FORCE)");
        DbTest::TearDown();
    }

    QString m_demo;
};

TEST_F(SequenciasDemoTest, EverySequenceStartsPastTheDemoKeys)
{
    m_demo = databaseName() + "_demo";
    exec("CREATE DATABASE " + m_demo);
    QString conexao = connInfo();
    conexao.replace(QRegularExpression(QStringLiteral("dbname=\\S+")), "dbname=" + m_demo);
    QProcess carga;
    carga.setProcessChannelMode(QProcess::MergedChannels);
    carga.start(QStringLiteral(ORVIK_SOURCE_DIR "/scripts/db"), {QStringLiteral("load"), conexao, QStringLiteral("demo")});
    ASSERT_TRUE(carga.waitForFinished(240000));
    ASSERT_EQ(carga.exitCode(), 0) << carga.readAll().toStdString();

    PGconn *c = PQconnectdb(conexao.toUtf8().constData());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK);
    auto valor = [c](const char *sql) {
        PGresult *r = PQexec(c, sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0
                              ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                              : QStringLiteral("error: ") + QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
        return v;
    };
    // The sequences that collided with the demo rows on a fresh database are among those checked.
    EXPECT_EQ(QString(valor("SELECT string_agg(sequencia, ' ' ORDER BY sequencia) FROM orvik.v_sequencia_chave "
                            "WHERE sequencia IN ('orvik_pec.sq_acerto', 'orvik_fin.sq_titulo_pagar', "
                            "'orvik_fin.sq_cidade')")),
              QStringLiteral("orvik_fin.sq_cidade orvik_fin.sq_titulo_pagar orvik_pec.sq_acerto"));
    // Every key a sequence will give is free: its next value is above the table's highest key.
    EXPECT_EQ(QString(valor(R"SQL(
CREATE FUNCTION pg_temp.atrasadas() RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  r record;
  v_proximo numeric;
  v_maior numeric;
  v_lista text := '';
BEGIN
  FOR r IN SELECT * FROM orvik.v_sequencia_chave ORDER BY 1, 2 LOOP
    EXECUTE format('SELECT CASE WHEN is_called THEN last_value + 1 ELSE last_value END FROM %s', r.sequencia)
      INTO v_proximo;
    EXECUTE format('SELECT max(%I) FROM %s', r.coluna, r.tabela) INTO v_maior;
    IF v_maior >= v_proximo THEN
      v_lista := v_lista || format('%s gives %s, %s.%s holds %s; ', r.sequencia, v_proximo, r.tabela, r.coluna,
                                   v_maior);
    END IF;
  END LOOP;
  RETURN v_lista;
END $$;
SELECT 'behind: ' || pg_temp.atrasadas();
)SQL")),
              QStringLiteral("behind: "));
    EXPECT_GT(QString(valor("SELECT count(DISTINCT sequencia) FROM orvik.v_sequencia_chave")).toInt(), 200);
    PQfinish(c);
}

} // namespace
