#pragma once
// Fixture of the e-document client tests: a database of its own with the
// library connection on company 1, a sealing key, the manager's parameters
// pointing at a fake peer on 127.0.0.1, and environment settings restored
// afterwards.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/net/Secret.h"
#include "framework/testing/DbTest.h"
#include "framework/testing/FakeHttpPeer.h"
#include "framework/testing/FormTest.h"

#include <QByteArray>
#include <functional>
#include <map>
#include <ostream>

inline void PrintTo(const QByteArray &b, std::ostream *os) { *os << '"' << b.toStdString() << '"'; }

// The message of the orvik::Error `f` raises; empty when it raises none.
inline QString Erro(const std::function<void()> &f)
{
    try {
        f();
    } catch (const orvik::Error &e) {
        return e.Message();
    }
    return {};
}

class EdocTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        setEnv("ORVIK_SECRET_KEY", "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=");
        exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES "
             "(1, 'Frigorífico Um', '12.345.678/0001-90', 'MS'), (2, 'Filial Dois', '98.765.432/0001-10', 'GO')");
        database().Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
    }
    void TearDown() override
    {
        for (const auto &[name, value] : m_env) {
            if (value.isNull())
                qunsetenv(name.constData());
            else
                qputenv(name.constData(), value);
        }
        DbTest::TearDown();
    }
    // Sets an environment variable for this test only.
    void setEnv(const QByteArray &name, const QByteArray &value)
    {
        if (!m_env.count(name))
            m_env[name] = qgetenv(name.constData());
        qputenv(name.constData(), value);
    }
    // The manager row of company 1 at the fake peer.
    void parametrosManager(const QString &host = "127.0.0.1", const QString &delimitador = "|")
    {
        exec("INSERT INTO orvik_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador) VALUES (1, '" + host + "', '" + QString::number(peer.port()) +
             "', 'GRUPO1', 'edoc', '" + orvik::Encrypt("s3nh@1") + "', '" + delimitador + "')");
    }

    orvik::testing::FakeHttpPeer peer;

private:
    std::map<QByteArray, QByteArray> m_env;
};
