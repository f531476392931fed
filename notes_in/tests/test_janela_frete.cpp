// "Frete" of the incoming note list: the freight line of one note and the
// "DIVERSOS" form of several, a supplier abroad, the earlier file kept as
// .OLD, and the refusals.
#include "NotasJanelaSupport.h"

#include "notes_in/ExportacaoFrete.h"

#include <QFile>
#include <QTemporaryDir>

using namespace orvik;
using namespace notas_teste;
using orvik::notas_entrada::ArquivoExportacaoFreteAnterior;

namespace {

// Clicks the "Frete" button of the note list and compares, byte for byte, the file it leaves on
// disk. SetUp fills one supplier, one carrier and three notes and passes the target path through
// an environment variable; frete() clicks and returns the message, and conteudo() reads the file
// back. The variable belongs to the whole process, so it is set before the window opens and
// removed in TearDown. Within a test the clicks build on each other, since each export finds the
// file of the one before.
class FreteJanelaTest : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        // A fatal failure here skips the test body, so no export runs without a usable folder.
        ASSERT_TRUE(pasta.isValid());
        arquivo = pasta.filePath("FRETENFE.TXT");
        qputenv("ORVIK_FRETE_ARQUIVO", arquivo.toUtf8());
        exec("UPDATE orvik_mat.fornecedor SET endereco = 'Rua das Flores', numero = '120', bairro = 'Centro', "
             "cidade = 'Dourados', inscricao_estadual = '283456789', cgc = '12345678000195', fone = '6734210000', "
             "uf = 'MS' WHERE codigo_fornecedor = 500");
        exec("UPDATE orvik_ven.transportadora SET uf = 'MS', cidade = 'Campo Grande' "
             "WHERE sequencial_transportadora = 1");
        nota(1, 1, 11, "NFE", "1");
        nota(2, 1, 12, "NFE", "1");
        nota(3, 1, 13, "NFE", "1");
        // Notes 1 and 2 carry weights and values that can be told apart once added. Carrier, plate
        // and volume kind are given to note 1 alone, and note 3 gets none of this.
        exec("UPDATE orvik_mat.nota_entrada SET especie_volumes = 'Lenha picada', tipo_frete = 'C', "
             "peso_liquido = 1500.5, valor_total = 1234.56, placa_veiculo = 'ABC1D23', sequencial_transportadora = 1 "
             "WHERE sequencial_nota_entrada = 1;"
             "UPDATE orvik_mat.nota_entrada SET peso_liquido = 500, valor_total = 100, tipo_frete = 'F' "
             "WHERE sequencial_nota_entrada = 2");
        // Two item lines for note 1, so the 15 in its expected line is a sum (10 + 5) and not one
        // stored quantity.
        exec("INSERT INTO orvik_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, quantidade) "
             "VALUES (1, 1, 10), (2, 1, 5), (3, 2, 7)");
    }
    void TearDown() override
    {
        // Left set, the variable would point later tests of the same process at a folder that is
        // deleted with this fixture.
        qunsetenv("ORVIK_FRETE_ARQUIVO");
        JanelaTest::TearDown();
    }

    // The message of a "Frete" click, as UTF-8.
    std::string frete() { return mensagem([this] { lista->B_Pesquisa_Principal->Click(); }).toStdString(); }

    static QByteArray conteudo(const QString &caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    // Deletes the folder and its content when the fixture is destroyed, so each test starts with
    // neither an export nor a backup.
    QTemporaryDir pasta;
    QString arquivo;
};

TEST_F(FreteJanelaTest, WritesTheLineAndKeepsTheEarlierFile)
{
    abre();
    EXPECT_EQ(lista->B_Pesquisa_Principal->text(), "Frete");
    EXPECT_TRUE(lista->B_Pesquisa_Principal->isVisible());

    // The refusal has to come before the file is touched, hence the check that nothing was
    // created.
    lista->DBGrid1->clearSelection();
    EXPECT_EQ(frete(), "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    EXPECT_FALSE(QFile::exists(arquivo));

    // Texts are quoted and padded with blanks to a fixed width, the last three numbers are bare
    // with a decimal point, and the line ends in CR LF. Street and number share one field.
    const QByteArray umaNota =
        "1 ,11    ,\"Fornecedor Ativo                        \",\"Rua das Flores 120                      \","
        "\"Dourados            \",\"283456789           \",\"12345678000195    \",\"ABC1D23 \",\"MS\","
        "\"Lenha picada        \",\"LENHA               \",\"1\",\"MS\",\"Campo Grande        \",\"10/01/2026\","
        "15,1500.5,1234.56\r\n";
    seleciona({11});
    EXPECT_EQ(frete(), "Arquivo Gerado com Sucesso!!!");
    EXPECT_EQ(conteudo(arquivo), umaNota);

    // An older backup is replaced by the file just written.
    {
        // The inner scope closes the file before the next click, so "older" is on disk and no
        // handle is held on it during the export.
        QFile velho(ArquivoExportacaoFreteAnterior(arquivo));
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("older");
    }
    EXPECT_TRUE(ArquivoExportacaoFreteAnterior(arquivo).endsWith("/FRETENFE.OLD"));
    // Note 12 is selected first, yet the line carries number 11. Weight and value are added:
    // 1500.5 + 500 = 2000.5 and 1234.56 + 100 = 1334.56.
    seleciona({12, 11});
    EXPECT_EQ(frete(), "Arquivo Gerado com Sucesso!!!");
    EXPECT_EQ(conteudo(arquivo),
              "1 ,11    ,\"DIVERSOS                               \",\"DIVERSOS                               \","
              "\"DIVERSOS           \",\"                   \",\"                 \",\"DIVERSO\",\"MS\","
              "\"Lenha picada        \",\"LENHA               \",\"1\",\"MS\",\"Campo Grande        \",\"10/01/2026\","
              "15,2000.5,1334.56\r\n");
    EXPECT_EQ(conteudo(ArquivoExportacaoFreteAnterior(arquivo)), umaNota);
}

TEST_F(FreteJanelaTest, SupplierAbroadAndNotesWithoutData)
{
    // For state "EX" the state registration, the tax number and the state itself become blanks of
    // unchanged width, while name, street and city are still written.
    exec("UPDATE orvik_mat.fornecedor SET uf = 'EX' WHERE codigo_fornecedor = 500");
    abre();
    seleciona({11});
    EXPECT_EQ(frete(), "Arquivo Gerado com Sucesso!!!");
    EXPECT_EQ(conteudo(arquivo),
              "1 ,11    ,\"Fornecedor Ativo                        \",\"Rua das Flores 120                      \","
              "\"Dourados            \",\"                    \",\"                  \",\"ABC1D23 \",\"  \","
              "\"Lenha picada        \",\"LENHA               \",\"1\",\"MS\",\"Campo Grande        \",\"10/01/2026\","
              "15,1500.5,1234.56\r\n");

    // Nothing the query can read (the note went after the list read it): the
    // refusal, and the new file stays empty.
    exec("DELETE FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = 3");
    seleciona({13});
    EXPECT_EQ(frete(), "Não há dados Suficientes para a geração do Arquivo!!!");
    EXPECT_EQ(conteudo(arquivo), QByteArray());
    // The export of note 11 was moved to the backup even though this click was refused, so the
    // backup step comes before the check for data.
    EXPECT_TRUE(conteudo(ArquivoExportacaoFreteAnterior(arquivo)).startsWith("1 ,11    ,\"Fornecedor Ativo"));
}

} // namespace
