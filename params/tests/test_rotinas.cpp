// The parameter library's own database routines.
#include "ParamsTestSupport.h"

#include "framework/db/DataSource.h"
#include "framework/db/UpdateSql.h"
#include "params/U_RotinasParametros.h"

using namespace orvik;
using namespace orvik::testing;

// The deferred share is editable only for a CST with deferral; otherwise it
// is locked and set to 0, also for an empty or unknown CST.
TEST_F(ParamsTest, HabilitaDiferimentoPelaSituacaoTributaria)
{
    const struct {
        const char *cst;
        bool habilitado;
        double valor;
    } casos[] = {{"051", true, 40}, {"000", false, 0}, {"", false, 0}, {"999", false, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cst);
        Query q;
        UpdateSql memoria;
        q.SQL.Add("SELECT CAST(40 AS numeric(5,2)) AS ICMS_DIFERIDO FROM DUAL");
        q.CachedUpdates = true;
        q.UpdateObject = &memoria;
        q.Open();
        q.Edit();
        DataSource ds(nullptr, &q);
        TDBEdit edit;
        edit.SetDataSource(&ds);
        edit.SetDataField("ICMS_DIFERIDO");
        HabilitaDiferimento(c.cst, &edit, -1);
        EXPECT_EQ(edit.isEnabled(), c.habilitado);
        EXPECT_EQ(q.FieldByName("ICMS_DIFERIDO").AsFloat(), c.valor);
    }
}

// Only a role granted to the user itself counts.
TEST_F(ParamsTest, UsuarioPossuiRoleSoPorConcessaoDireta)
{
    const QString usuario = valor("SELECT session_user");
    const QString direta = "r_" + databaseName() + "_direta", indireta = "r_" + databaseName() + "_indireta";
    exec(QString("CREATE ROLE %1; CREATE ROLE %2; GRANT %2 TO %1; GRANT %1 TO %3").arg(direta, indireta, usuario));
    const bool temDireta = UsuarioPossuiRole(direta.toUpper());
    const bool temIndireta = UsuarioPossuiRole(indireta);
    const bool temInexistente = UsuarioPossuiRole("papel_que_nao_existe");
    exec(QString("REVOKE %1 FROM %3; DROP ROLE %1; DROP ROLE %2").arg(direta, indireta, usuario));
    EXPECT_TRUE(temDireta);
    EXPECT_FALSE(temIndireta);
    EXPECT_FALSE(temInexistente);
}

// A layout is active only when it exists with ATIVO 1.
TEST_F(ParamsTest, LayoutExportacaoAtivo)
{
    exec("INSERT INTO orvik_ven.layout_exp (id_layout_exp, descricao, ativo, codigo_empresa) VALUES (9, 'Sem estado', NULL, 1)");
    EXPECT_EQ(LayoutExportacaoAtivo(1), 1);
    EXPECT_EQ(LayoutExportacaoAtivo(4), 0);
    EXPECT_EQ(LayoutExportacaoAtivo(9), 0);
    EXPECT_EQ(LayoutExportacaoAtivo(99), 0);
}
