// Pre-printed note printing: the selection checks, the number confirmation,
// one report per note from its category's layout (PDF text read back), the
// printed state, and a category without layout stopping the run.
#include "edoc/printing/ImpressaoFormulario.h"
#include "edoc/printing/Plataforma.h"
#include "edoc/window/AbridoresEdoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/report/Report.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Messages.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace orvik;
using orvik::edoc::NotaFormulario;

namespace {

class Formulario : public orvik::testing::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorifico');
INSERT INTO orvik_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES
  (1, 'VENDA', '<relatorio dados="NotaFiscal"><banda tipo="detalhe" altura="6"><rotulo esquerda="0" topo="0" largura="30">VENDA</rotulo><campo esquerda="30" topo="0" largura="30" campo="NUMERO_DOCUMENTO"/></banda><banda tipo="resumo" altura="6"><subrelatorio esquerda="0" topo="0" dados="RBpp_ItemNota"><banda tipo="detalhe" altura="5"><campo esquerda="0" topo="0" largura="60" campo="DESCRICAO"/></banda></subrelatorio></banda></relatorio>'),
  (2, 'REMESSA', '<relatorio dados="RBpp_NotaFiscal"><banda tipo="detalhe" altura="6"><rotulo esquerda="0" topo="0" largura="30">REMESSA</rotulo><campo esquerda="30" topo="0" largura="30" campo="NUMERO_DOCUMENTO"/></banda></relatorio>');
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal) VALUES
  (10, 'Venda', 1), (20, 'Remessa', 2), (30, 'Bonificacao', NULL);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, situacao, categoria, tipo_documento) VALUES
  (1, 1, '101', 'D', 10, 1), (2, 1, '102', 'D', 20, 1), (3, 1, '103', 'D', 30, 1), (4, 1, '104', 'D', 10, 1);
INSERT INTO orvik_nfe.item_nota (id_nota_fiscal, descricao, quantidade, numero_item) VALUES (1, 'Picanha', 2, 1);
)SQL");
        database();
        antigo = edoc::Abridores();
        edoc::Abridores().SetCustomForm = [this](const QString &nome, double l, double a) {
            formulario = QStringLiteral("%1 %2x%3").arg(nome).arg(l).arg(a);
        };
        edoc::Abridores().ValidaNumeroNota = [this](QWidget *, double numero) {
            numeroPedido = numero;
            return confirma;
        };
    }
    void TearDown() override
    {
        edoc::Abridores() = antigo;
        FormsTest::TearDown();
    }
    QList<NotaFormulario> Notas(std::initializer_list<int> ids)
    {
        QList<NotaFormulario> l;
        for (int id : ids)
            l << NotaFormulario{double(id), 100.0 + id, scalar(QStringLiteral("SELECT situacao FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id))};
        return l;
    }
    // Runs the print; each report's PDF text in order.
    QStringList Imprime(const QList<NotaFormulario> &notas, int *impressas = nullptr)
    {
        QStringList textos;
        const int n = edoc::ImprimeNotasFormulario(nullptr, notas, [&](report::Report &r) {
            const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(textos.size()));
            r.ExportPdf(pdf);
            QProcess p;
            p.start("pdftotext", {"-layout", pdf, "-"});
            p.waitForFinished(30000);
            textos << QString::fromUtf8(p.readAllStandardOutput()).simplified();
        });
        if (impressas)
            *impressas = n;
        return textos;
    }
    QString Situacoes() { return scalar("SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM orvik_nfe.nota_fiscal"); }
    edoc::AbridoresEdoc antigo;
    QString formulario;
    double numeroPedido = 0;
    bool confirma = true;
    QTemporaryDir dir;
};

TEST_F(Formulario, SelectionsThatCannotBePrinted)
{
    QList<NotaFormulario> muitas;
    for (int i = 0; i < 51; ++i)
        muitas << NotaFormulario{double(i), double(i), "D"};
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 2");
    struct Caso {
        QList<NotaFormulario> notas;
        const char *mensagem;
    };
    for (const Caso &c : {Caso{{}, "Atenção! Selecione uma nota para prosseguir! "},
                          Caso{muitas, "Atenção! Envio não permitido, selecione no máximo 50 Notas"},
                          Caso{Notas({1, 2}), "Atenção! Somente é permitido imprimir Notas em Digitação!"}}) {
        MessageScript msgs;
        EXPECT_THROW(Imprime(c.notas), AbortException);
        EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    EXPECT_TRUE(formulario.isEmpty());
    EXPECT_EQ(Situacoes(), "DADD");
}

TEST_F(Formulario, EachNoteWithItsCategorysLayoutThenPrinted)
{
    // A number typed other than the first note's: nothing prints.
    confirma = false;
    int impressas = -1;
    EXPECT_TRUE(Imprime(Notas({1, 2}), &impressas).isEmpty());
    EXPECT_EQ(impressas, 0);
    EXPECT_EQ(numeroPedido, 101);
    EXPECT_EQ(formulario, "Custom 18x18");
    EXPECT_EQ(Situacoes(), "DDDD");

    confirma = true;
    const QStringList textos = Imprime(Notas({1, 2}), &impressas);
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0], "VENDA 101 Picanha");
    EXPECT_EQ(textos[1], "REMESSA 102");
    EXPECT_EQ(impressas, 2);
    EXPECT_EQ(Situacoes(), "AADD");
}

TEST_F(Formulario, ACategoryWithoutLayoutStopsTheRunThere)
{
    MessageScript msgs;
    int impressas = 0;
    const QStringList textos = Imprime(Notas({3, 4}), &impressas);
    EXPECT_TRUE(textos.isEmpty());
    EXPECT_EQ(impressas, 0);
    EXPECT_EQ(msgs.texts(), QStringList{"Layout não cadastrado na Categoria Bonificacao! Por favor, verifique!"});
    // Notes before it stay printed.
    exec("UPDATE orvik_nfe.nota_fiscal SET categoria = 30 WHERE id_nota_fiscal = 4");
    MessageScript msgs2;
    const QStringList outros = Imprime(Notas({1, 4}), &impressas);
    EXPECT_EQ(outros.size(), 1);
    EXPECT_EQ(impressas, 1);
    EXPECT_EQ(Situacoes(), "ADDD");
}

} // namespace
