// The database and SQL-text routines every window relies on.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Params.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/Messages.h"

#include <QBuffer>
#include <QImage>

using namespace orvik;

namespace {

// Opens a Database named Data_Base on the fixture's connection and seeds pairs of rows that differ
// in the property tested: company 2 has a null activity, while entity 11 and category 2 are
// inactive. The routines under test take no connection argument, so this object must be open
// before a test calls one that queries.
class UOrvikTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the seeding would go on without a usable database.
        if (HasFatalFailure())
            return;
        db = std::make_unique<Database>(nullptr, "Data_Base");
        db->Params << "SERVER NAME=" + connInfo();
        db->Open();
        exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, ramo_atividade) "
             "VALUES (1, 'Frigorífico Boa Vista', 'Abate'), (2, 'Curtume Sul', NULL)");
        exec("INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa) VALUES (10, 'A', 1), (11, 'B', 0)");
        exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa) "
             "VALUES (1, 'Boi', 1), (2, 'Vaca', 0)");
    }
    void TearDown() override
    {
        // The Database goes first, while what the base fixture set up still exists.
        db.reset();
        DbTest::TearDown();
    }
    std::unique_ptr<Database> db;
};

TEST_F(UOrvikTest, ValueByKeyAndRecordAsTextParameters)
{
    EXPECT_EQ(RetornaValorCampo("ORVIK_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 2).toString(),
              "Curtume Sul");
    // A missing row gives null, and so does a null column in an existing row (company 2's activity
    // below), so the result alone doesn't tell the two apart.
    EXPECT_TRUE(RetornaValorCampo("ORVIK_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 9).isNull());
    // The extra condition is a second line joined with AND.
    EXPECT_TRUE(RetornaValorCampo("ORVIK_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                                  "RAMO_ATIVIDADE IS NOT NULL", 2).isNull());
    EXPECT_TRUE(RetornaValorCampo("ORVIK_FIS.EMPRESA", "RAMO_ATIVIDADE", "CODIGO_EMPRESA", "", 2).isNull());

    auto values = RetornaValoresRegistro("ORVIK_FIS.EMPRESA", "RAZAO_SOCIAL, RAMO_ATIVIDADE, CODIGO_EMPRESA",
                                         "CODIGO_EMPRESA", "", 2);
    ASSERT_TRUE(values);
    ASSERT_EQ(values->Count(), 3);
    EXPECT_EQ(values->ParamByName("razao_social").AsString(), "Curtume Sul");
    // A null column is the empty text, not a null.
    EXPECT_TRUE(values->ParamByName("RAMO_ATIVIDADE").Value().isValid());
    EXPECT_EQ(values->ParamByName("RAMO_ATIVIDADE").Value().toString(), "");
    // Values arrive as text whatever the column type: the company code given as the number 2 comes
    // back as a QString.
    EXPECT_EQ(values->ParamByName("CODIGO_EMPRESA").Value().typeId(), QMetaType::QString);
    EXPECT_FALSE(RetornaValoresRegistro("ORVIK_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 5));
}

TEST_F(UOrvikTest, ConfigurationSequenceUserClockAndCompany)
{
    EXPECT_TRUE(RetornaConfiguracao("ativa_log_auditoria").isNull());   // empty table
    exec("INSERT INTO orvik.config_orvik (ativa_log_auditoria) VALUES (0)");
    // A stored 0 is told apart from the null returned while the table had no row.
    EXPECT_EQ(RetornaConfiguracao("ativa_log_auditoria").toInt(), 0);
    // An unknown column is an error, not a null.
    EXPECT_THROW(RetornaConfiguracao("nao_existe"), DatabaseError);

    exec("CREATE SEQUENCE orvik.sq_teste START 41");
    // The sequence starts at 41, so the two calls must give 41 and then 42. They also show that
    // surrounding spaces and letter case in the name don't matter.
    EXPECT_EQ(RetornaSequencial(" orvik.sq_teste "), 41.0);
    EXPECT_EQ(RetornaSequencial("ORVIK.SQ_TESTE"), 42.0);
    try {
        RetornaSequencial(" orvik.sq_nada ");
        FAIL() << "no error";
    } catch (const Error &e) {
        // The message quotes the name without the spaces it was passed with.
        EXPECT_EQ(e.Message(), "Sequence orvik.sq_nada não existe!");
    }

    EXPECT_EQ(RetornaUsuarioBanco(), "postgres");
    EXPECT_GT(RetornaCodigoUsuario(), 0);
    // The absolute difference allows either clock to be ahead, by less than five seconds.
    EXPECT_LT(qAbs(RetornaDataHoraServidor().secsTo(QDateTime::currentDateTime())), 5);

    EXPECT_TRUE(RetornaEmpresaCorrente().isNull());
    // The current company is database state set through this call; before it the routine returns
    // null.
    db->Execute("SELECT pkg_orvik.set_empresa($1)", {2});
    EXPECT_EQ(RetornaEmpresaCorrente().toInt(), 2);
    // The company name comes back in capitals, accented letters included, while the activity below
    // keeps its stored case.
    EXPECT_EQ(RetornaNomeEmpresa(1), "FRIGORÍFICO BOA VISTA");
    EXPECT_EQ(RetornaNomeEmpresa(7), "");
    EXPECT_EQ(RetornaRamoAtividade(1), "Abate");
    EXPECT_EQ(RetornaRamoAtividade(7), "");
    // The row inserted second is the one expected, so insertion order doesn't decide which name is
    // returned; it too comes back in capitals.
    exec("INSERT INTO orvik.parameters (name) VALUES ('orvik_b'), ('orvik_a')");
    EXPECT_EQ(RetornaNomeParametros(), "ORVIK_A");
    EXPECT_EQ(EntidadeAtiva(10), 1);
    EXPECT_EQ(EntidadeAtiva(11), 0);
    // An entity that doesn't exist counts as inactive.
    EXPECT_EQ(EntidadeAtiva(99), 0);
}

TEST_F(UOrvikTest, CompanyNameZeroNeedsNoDatabase)
{
    // With the connection closed, a routine that went to the database could not answer, so zero
    // and negative codes must be settled before any query.
    db->Close();
    EXPECT_EQ(RetornaNomeEmpresa(0), "<Todas>");
    EXPECT_EQ(RetornaNomeEmpresa(-3), "<Todas>");
}

TEST_F(UOrvikTest, CompanyLogo)
{
    db->Execute("SELECT pkg_orvik.set_empresa($1)", {1});
    // Company 1 was seeded without a logo, which gives a null image and not an error.
    EXPECT_TRUE(RetornaLogotipoEmpresa().isNull());
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a memory buffer has no file extension to infer it from.
    logo.save(&buffer, "PNG");
    db->Execute("UPDATE orvik_fis.empresa SET logotipo = $1 WHERE codigo_empresa = 1", {png});
    const QImage read = RetornaLogotipoEmpresa();
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), QSize(8, 4));
}

TEST_F(UOrvikTest, OrderCategoryMessages)
{
    MessageScript script;
    // Code 0 passes silently although no such category was seeded; only a nonzero code has to
    // exist and be active.
    EXPECT_TRUE(VerificaCategoriaPedidoAtiva(0));
    EXPECT_TRUE(VerificaCategoriaPedidoAtiva(1));
    EXPECT_TRUE(script.shown().empty());
    // The order of these two calls fixes the indexes below: the missing category 3 is message 0,
    // the inactive category 2 is message 1.
    EXPECT_FALSE(VerificaCategoriaPedidoAtiva(3));
    EXPECT_FALSE(VerificaCategoriaPedidoAtiva(2));
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].text, "Categoria não cadastrada!");
    EXPECT_EQ(script.shown()[0].caption, "Atenção");
    // The mask keeps the icon bits of the flags and drops the low four, so the check doesn't
    // depend on the buttons.
    EXPECT_EQ(script.shown()[0].flags & 0xF0, MB_ICONWARNING);
    EXPECT_EQ(script.shown()[1].text, "Atenção! Esta categoria está desativada!");
    EXPECT_EQ(script.shown()[1].flags & 0xF0, MB_ICONERROR);
}

TEST_F(UOrvikTest, ScratchListByTypeAndPrivateToItsConnection)
{
    LimpaClausulaIn(7);
    InsereClausulaIn(7, 12);
    InsereClausulaIn(7, 2.5);
    InsereClausulaIn(7, QDate(2026, 3, 1));
    InsereClausulaIn(7, QString("SP"));
    // The accepted types are int, double, QDate and QString. The type decides, not the value: a
    // qlonglong holding 5 is refused although an int 12 was taken.
    for (const QVariant &bad : {QVariant(true), QVariant(qlonglong(5)), QVariant(), QVariant(QStringList{"a"})}) {
        try {
            InsereClausulaIn(7, bad);
            // This failure is not fatal, so the remaining bad values are still tried.
            ADD_FAILURE() << "accepted " << bad.typeName();
        } catch (const Error &e) {
            EXPECT_EQ(e.Message(), "Tipo de dado inválido!");
        }
    }
    Query q;
    // PostgreSQL sorts nulls last in ascending order, so the rows come as 2.5, 12, then the date
    // row, which has no number, then the text row, which has neither.
    q.SQL.Add("SELECT numero, data, caracter FROM orvik.clausula_in WHERE chave = 7 ORDER BY numero, data, caracter");
    q.Open();
    // Four rows also prove that the refused values left nothing behind.
    ASSERT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.FieldByName("numero").AsFloat(), 2.5);
    q.Next();
    EXPECT_EQ(q.FieldByName("numero").AsInteger(), 12);
    q.Next();
    EXPECT_EQ(q.FieldByName("data").AsDate(), QDate(2026, 3, 1));
    q.Next();
    EXPECT_EQ(q.FieldByName("caracter").AsString(), "SP");
    q.Close();

    // Another connection sees none of them.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.clausula_in WHERE chave = 7"), "0");
    LimpaClausulaIn(7);
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

TEST(UOrvikText, ReplaceJoinSplitAndMonths)
{
    // The cases pin a single left-to-right pass: "aaa" with "aa" to "b" gives "ba", and in "a:b"
    // the inserted "::" is not searched again. An empty search text changes nothing, and case
    // matters.
    struct Case { QString text, from, to, expected; };
    for (const Case &c : std::initializer_list<Case>{
             {"aaa", "aa", "b", "ba"},
             {"abcabc", "b", "", "acac"},
             {"abc", "", "x", "abc"},
             {"Abc", "a", "x", "Abc"},
             {"a:b", ":", "::", "a::b"},
         })
        EXPECT_EQ(SubstituiTexto(c.text, c.from, c.to), c.expected) << c.text.toStdString();

    EXPECT_EQ(JuntaLinhas("a\nb"), "a b");
    // An empty line still adds its joining space, hence two spaces here.
    EXPECT_EQ(JuntaLinhas("a\n\nb"), "a  b");
    EXPECT_EQ(JuntaLinhas("  a  \r\n  b  "), "a b");
    // A lone \r is a break too, and \n\r counts as two breaks with an empty line between, whereas
    // \r\n above is one.
    EXPECT_EQ(JuntaLinhas("a\rb\n\rc"), "a b  c");
    EXPECT_EQ(JuntaLinhas("  sem quebra  "), "sem quebra");
    // The second argument is a set of separator characters. Line breaks vanish without separating,
    // so "a;b\r\n,c" is split as "a;b,c".
    EXPECT_EQ(QuebraTexto("a;b\r\n,c", ";,"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(QuebraTexto("ab\ncd", ";"), (QStringList{"abcd"}));
    EXPECT_EQ(QuebraTexto("a;;b", ";"), (QStringList{"a", "", "b"}));

    EXPECT_EQ(RetornaNomeMes(1), "Janeiro");
    EXPECT_EQ(RetornaNomeMes(3), "Março");
    EXPECT_EQ(RetornaNomeMes(12), "Dezembro");
    EXPECT_EQ(SeVariant(true, 1, 2).toInt(), 1);
    EXPECT_EQ(SeVariant(false, 1, 2).toInt(), 2);
}

TEST(UOrvikText, SqlSectionsSwitchOnAndOff)
{
    const QString active = "SELECT * FROM t WHERE a = :a\n/*F1(I)*/ AND b = :b /*F1(F)*/\nAND c = :c";
    const QString inactive = "SELECT * FROM t WHERE a = :a\n/*F1(R) AND b = ::b F1(R)*/\nAND c = :c";
    EXPECT_EQ(AtivaSecoesTexto(active, {"F1"}, false), inactive);
    EXPECT_EQ(AtivaSecoesTexto(inactive, {"F1"}, true), active);
    // Already in the asked state, or an absent tag: unchanged.
    EXPECT_EQ(AtivaSecoesTexto(active, {"F1"}, true), active);
    EXPECT_EQ(AtivaSecoesTexto(active, {"F9"}, false), active);
    // Every section of a tag switches; other tags stay.
    const QString two = "/*A(I)*/x=:x/*A(F)*/ /*B(I)*/y=:y/*B(F)*/ /*A(I)*/z=:z/*A(F)*/";
    EXPECT_EQ(AtivaSecoesTexto(two, {"A"}, false), "/*A(R)x=::xA(R)*/ /*B(I)*/y=:y/*B(F)*/ /*A(R)z=::zA(R)*/");

    Query q;
    q.SQL.SetText(active);
    // Set before the switch to show that a surviving parameter keeps its value when the SQL text
    // is rewritten, while b disappears with its section.
    q.ParamByName("c").SetAsInteger(3);
    AtivaSecoesSQL(&q, {"F1"}, false);
    EXPECT_EQ(q.SQL.Text(), inactive);
    EXPECT_EQ(q.GetParams().FindParam("b"), nullptr);
    EXPECT_EQ(q.ParamByName("c").AsInteger(), 3);

    // The search text includes " = ", so the column name changes but the parameter :c doesn't.
    SubstituiTextoSQL(&q, "c = ", "d = ");
    EXPECT_TRUE(q.SQL.Text().endsWith("AND d = :c"));
}

} // namespace
