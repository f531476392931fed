// The order editor as the list opens it: tabs by mode and rights, the parties'
// code edits with their checks and the columns they fill, the rancher's
// signature card, and the session setting of the lot-price generation.
#include "OrdemCompraDetalheFixture.h"

#include "framework/db/Errors.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace orvik;
using purchase::testing::DetalheTest;
using purchase::testing::abaVisivel;
using purchase::testing::escolhe;
using purchase::testing::foto;
using purchase::testing::settle;

namespace {

// The desktop stand-in: records what it was asked to open.
class ShellGravado : public Shell {
public:
    bool Open(const QString &file) override
    {
        abertos << file;
        return true;
    }
    QStringList abertos;
};


// Mode 'F' (from the settlement) shows the lots and freezes items and terms;
// the employee's right hides the lots in mode 'O', also after "Novo"; a user
// without employee row sees them.
TEST_F(DetalheTest, TabsFollowTheModeAndTheEmployeeRight)
{
    abre("F");
    noEditor(lista->B_Altera, 1, [](TF_OrdemCompraDetalhe &e) {
        EXPECT_FALSE(abaVisivel(e.TabSheet5));
        EXPECT_FALSE(abaVisivel(e.TabSheet9));
        EXPECT_TRUE(abaVisivel(e.TabSheet12));
        EXPECT_EQ(e.PageControl2->currentWidget(), e.TabSheet12);
        for (QWidget *w : std::initializer_list<QWidget *>{e.SpeedButton6, e.SpeedButton13, e.SpeedButton15,
                                                           e.SpeedButton16, e.AdrockDBDateTimeEdit1,
                                                           e.AdrockDBDateTimeEdit2, e.DBCheckBox2,
                                                           e.cxDBRadioGroupNegociacao})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    });

    lista->form = "O";
    noEditor(lista->B_Altera, 1, [](TF_OrdemCompraDetalhe &e) {
        EXPECT_TRUE(abaVisivel(e.TabSheet12)); // no employee row
        EXPECT_TRUE(abaVisivel(e.TabSheet5));
        EXPECT_EQ(e.PageControl2->currentWidget(), e.TabSheet2);
        EXPECT_TRUE(e.SpeedButton6->isEnabled());
    });

    exec("INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, codigo_funcionario, "
         "permissao_ordem_compra_gado) VALUES (1, 'Comprador Um', session_user, 7, 0)");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [this](TF_OrdemCompraDetalhe &e) {
        EXPECT_FALSE(abaVisivel(e.TabSheet12));
        e.B_Novo->Click();
        EXPECT_EQ(lista->MainTable->State(), DataSetState::Insert);
        EXPECT_FALSE(abaVisivel(e.TabSheet12));
        // The new order's buyer is the user's employee.
        EXPECT_EQ(campo("Código Funcionário").AsInteger(), 7);
        EXPECT_EQ(campo("Comprador Ordem Compra").AsString(), "Comprador Um");
    });
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();
}

// Each party's code edit checks the code and fills the columns that follow it.
TEST_F(DetalheTest, PartiesAreCheckedAndFilledOnLeavingTheirEdits)
{
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        foto(e, "ordem_compra_detalhe");
        // Adviser: inactive, then a valid one.
        campo("Código Assessor").SetAsInteger(121);
        EXPECT_FALSE(sai(e.DBEdit1));
        EXPECT_EQ(script.texts().value(0), "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. "
                                           "Verificar o Cadastro de Entidades! ");
        campo("Código Assessor").SetAsInteger(120);
        EXPECT_TRUE(sai(e.DBEdit1));
        EXPECT_EQ(campo("Assessor Pecuário").AsString(), "Assessor Vinte");
        EXPECT_EQ(campo("ID_ENTIDADE_ACESSOR").AsInteger(), 20);
        // A code that is no adviser is emptied.
        script.clear();
        campo("Código Assessor").SetAsInteger(110);
        sai(e.DBEdit1);
        EXPECT_EQ(script.texts(), QStringList({"O Código selecionado não é um assessor valido! "}));
        EXPECT_TRUE(campo("Código Assessor").IsNull());
        EXPECT_TRUE(campo("Assessor Pecuário").IsNull());

        // Property of another rancher.
        script.clear();
        campo("ID_PROPRIEDADE_RURAL").SetAsInteger(101);
        EXPECT_FALSE(sai(e.DBEdit3));
        EXPECT_EQ(script.texts(), QStringList({"ATENÇÃO! A proriedade rural informada não pertence a este produtor."}));
        // Its own property fills name, town and CAR.
        campo("ID_PROPRIEDADE_RURAL").SetAsInteger(102);
        EXPECT_TRUE(sai(e.DBEdit3));
        EXPECT_EQ(campo("Propriedade Rural").AsString(), "Fazenda Cento e Dois");
        EXPECT_TRUE(campo("NUMERO_CAR").IsNull());

        // Procedência: unknown sigla, then a known one.
        script.clear();
        campo("SIGLA").SetAsString("XX");
        EXPECT_TRUE(sai(e.DBEdt_Procedencia));
        EXPECT_EQ(script.texts(), QStringList({"Sigla não cadastrada ou inativa!!"}));
        EXPECT_TRUE(campo("SIGLA").IsNull());
        EXPECT_EQ(campo("EXIGE_CONFERENCIA_ASSINATURA").AsInteger(), 0);
        campo("SIGLA").SetAsString("SIF");
        EXPECT_TRUE(sai(e.DBEdt_Procedencia));
        EXPECT_EQ(campo("ID_DESTINO_ABATE").AsInteger(), 1);
        EXPECT_EQ(campo("DESCRICAO_DESTINO_ABATE").AsString(), "Abate SIF");
        EXPECT_EQ(campo("RASTREADO").AsInteger(), 1);

        // Buyer not found.
        script.clear();
        campo("Código Funcionário").SetAsInteger(99);
        sai(e.DBEdit7);
        EXPECT_EQ(script.texts(), QStringList({"O Código selecionado não é um Funcionário Comprador válido! "}));
        EXPECT_TRUE(campo("Código Funcionário").IsNull());

        // Freight paid by the producer clears the carrier and locks its edit.
        exec("INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social) VALUES (5, 'Rodo Boi')");
        campo("Código Transportadora").SetAsInteger(5);
        sai(e.DBEdit6);
        EXPECT_EQ(campo("Razão Social Transportadora").AsString(), "Rodo Boi");
        escolhe(e.AdrockDBRadioGroup1, 1);
        sai(e.AdrockDBRadioGroup1);
        EXPECT_EQ(campo("Tipo Frete").AsString(), "P");
        EXPECT_TRUE(campo("Código Transportadora").IsNull());
        EXPECT_FALSE(e.b_transportadora->isEnabled());
        EXPECT_TRUE(e.DBEdit6->isReadOnly());
    });
}

// A company rancher whose notes show the Funrural gets it on a new order and
// on a change of rancher, not when the same rancher is entered again.
TEST_F(DetalheTest, FunruralFollowsTheRancherOnlyWhenHeIsNew)
{
    abre("O");
    MessageScript script;
    script.responder = [](const ShownMessage &) { return std::optional<int>(mrOk); };
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_TRUE(e.DBCheckBox4->isVisibleTo(&e));
        campo("Código Pecuarista").SetAsInteger(111);
        sai(e.DBEdit2);
        EXPECT_EQ(campo("Funrural").AsInteger(), 0);
    });
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_FALSE(e.DBCheckBox4->isVisibleTo(&e));
        campo("Código Pecuarista").SetAsInteger(111);
        sai(e.DBEdit2);
        EXPECT_EQ(campo("Funrural").AsInteger(), 1);
        EXPECT_EQ(campo("ID_ENTIDADE_PROPRIETARIO").AsInteger(), 11);
        EXPECT_EQ(campo("Pecuarista").AsString(), "Agropecuária Jurídica Ltda");
        EXPECT_TRUE(e.DBCheckBox4->isVisibleTo(&e));
    });
    noEditor(lista->B_Novo, 0, [&](TF_OrdemCompraDetalhe &e) {
        campo("Código Pecuarista").SetAsInteger(111);
        sai(e.DBEdit2);
        EXPECT_EQ(campo("Funrural").AsInteger(), 1);
        // "Terceiros" on a new order: the rancher is responsible for the slaughter.
        escolhe(e.cxDBRadioGroup1, 1);
        EXPECT_EQ(campo("TIPO_ABATE").AsString(), "T");
        EXPECT_TRUE(e.PNL_ResponsavelAbate->isVisibleTo(&e));
        EXPECT_EQ(campo("CODIGO_RESPONSAVEL_ABATE").AsInteger(), 111);
        EXPECT_EQ(campo("ID_ENTIDADE_RESPONSAVEL_ABATE").AsInteger(), 11);
        EXPECT_EQ(campo("RESPONSAVEL_ABATE").AsString(), "Agropecuária Jurídica Ltda");
        escolhe(e.cxDBRadioGroup1, 0);
        EXPECT_FALSE(e.PNL_ResponsavelAbate->isVisibleTo(&e));
        EXPECT_TRUE(campo("CODIGO_RESPONSAVEL_ABATE").IsNull());
    });
}

// The signature card panel: red without card or with an expired one, green
// with a valid one; the card is written into the private folder whatever its
// stored name, and only documents are opened.
TEST_F(DetalheTest, SignatureCardPanelAndFile)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toUtf8());
    ShellGravado shell;
    Shell *anterior = SetShell(&shell);
    exec("UPDATE orvik_pec.ordem_compra_gado SET id_destino_abate = 2 WHERE id_ordem_compra_gado = 1");
    abre("O");

    struct Caso {
        const char *vigencia;   // SQL of data_vigencia, or nullptr without card
        const char *nome;
        QColor cor;
        QString texto;
        bool botao;
    };
    const QDate ontem = QDate::currentDate().addDays(-1);
    const Caso casos[] = {
        {nullptr, nullptr, Qt::red, "Cartão de Assinatura não Anexado no Cadastro de Pecuarista", false},
        {"CURRENT_DATE - 1", "cartao.pdf", Qt::red, "Cartão de Assinatura Expirado em " + ontem.toString("dd/MM/yyyy"),
         false},
        {"CURRENT_DATE + 30", "C:\\Docs\\../../etc/c:a*rt?o.pdf", QColor(0, 185, 0), "Cartão de Assinatura Anexado", true},
        {"NULL", "/tmp/cartao.sh", QColor(0, 185, 0), "Cartão de Assinatura Anexado", true},
    };
    QStringList erros;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        exec("DELETE FROM orvik_pec.pecuarista_assinatura");
        if (c.vigencia)
            exec(QString("INSERT INTO orvik_pec.pecuarista_assinatura (id_pecuarista, data_vigencia, "
                         "cartao_assinatura_nome, cartao_assinatura_arquivo) VALUES (1, %1, '%2', '\\x25504446')")
                     .arg(c.vigencia, c.nome));
        shell.abertos.clear();
        erros.clear();
        noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
            EXPECT_TRUE(e.pnlCartaoAssinatura->isVisibleTo(&e));
            EXPECT_EQ(e.pnlCartaoAssinatura->palette().color(QPalette::Window), c.cor);
            EXPECT_EQ(e.lblCartaoAssinatura->text(), c.texto);
            EXPECT_EQ(e.bVisualizarCartaoAssinatura->isVisibleTo(&e), c.botao);
            if (!c.botao)
                return;
            try {
                e.bVisualizarCartaoAssinatura->Click();
            } catch (const Error &erro) {
                erros << erro.Message();
            }
        });
        if (c.botao && QString(c.nome).endsWith(".pdf")) {
            ASSERT_EQ(shell.abertos.size(), 1);
            const QString aberto = shell.abertos[0];
            EXPECT_EQ(QFileInfo(aberto).absolutePath(), QFileInfo(TF_OrdemCompraDetalhe::PastaCartaoAssinatura()).absoluteFilePath());
            EXPECT_TRUE(aberto.startsWith(tmp.path()));
            EXPECT_EQ(QFileInfo(aberto).fileName(), "c-a-rt-o.pdf");
            QFile f(aberto);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("%PDF"));
            EXPECT_EQ(QFile(QFileInfo(aberto).absolutePath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                      QFileDevice::Permissions());
        } else if (c.botao) {
            EXPECT_TRUE(shell.abertos.isEmpty());
            ASSERT_EQ(erros.size(), 1);
            EXPECT_TRUE(erros[0].startsWith("Erro ao Carregar o Cartão de Assinatura!"));
        }
    }
#ifdef Q_OS_UNIX
    // The user's folder made beforehand by someone else is refused.
    const QString pasta = TF_OrdemCompraDetalhe::PastaCartaoAssinatura();
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(pasta).constData(), 65534, 65534), 0);
        EXPECT_THROW(TF_OrdemCompraDetalhe::PastaCartaoAssinatura(), Error);
        ASSERT_EQ(::chown(QFile::encodeName(pasta).constData(), 0, 0), 0);
    }
#endif
    // A procedência without the signature demand hides the panel.
    exec("UPDATE orvik_pec.ordem_compra_gado SET id_destino_abate = 1 WHERE id_ordem_compra_gado = 1");
    lista->B_Localiza->Click();
    noEditor(lista->B_Altera, 1, [](TF_OrdemCompraDetalhe &e) {
        EXPECT_FALSE(e.pnlCartaoAssinatura->isVisibleTo(&e));
        EXPECT_FALSE(e.bVisualizarCartaoAssinatura->isVisibleTo(&e));
    });
    SetShell(anterior);
    if (tmpAntes.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpAntes);
}

// While the editor is open the session asks the lot prices to be generated;
// closing it clears the setting and sends a modification made meanwhile for
// approval, once.
TEST_F(DetalheTest, SessionSettingAndModificationApprovalOnClose)
{
    abre("O");
    auto ligado = [] {
        return SelectValue("SELECT COALESCE(current_setting('orvik_pec.gerar_registros_preco', true), '')").toString();
    };
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &) { EXPECT_EQ(ligado(), "1"); });
    EXPECT_EQ(ligado(), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.modifica_oc WHERE situacao = 'S'"), "0");

    exec("UPDATE orvik_pec.ordem_compra_gado SET situacao = 'AP' WHERE id_ordem_compra_gado = 1");
    lista->B_Localiza->Click();
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_OrdemCompraDetalhe &>(d);
        // The change request of an approved order, as the modify button makes it.
        exec("CALL pkg_ordem_compra_gado.gera_log_modificao_oc(1)");
        campo("ID_MODIFICA_OC").SetValue(scalar("SELECT id_modifica_oc FROM orvik_pec.ordem_compra_gado "
                                                "WHERE id_ordem_compra_gado = 1").toInt());
        e.B_Grava->Click();
    });
    lista->B_Altera->Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) || ' ' || MIN(situacao) FROM orvik_pec.modifica_oc"), "1 S");
}

} // namespace

namespace {
// Opening an order and leaving it without a change asks nothing and writes nothing.
TEST_F(DetalheTest, LeavingWithoutChangesAsksNothing)
{
    abre("O");
    MessageScript script;
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
    ModalScript modal;
    modal.then([](QDialog &d) { static_cast<TF_OrdemCompraDetalhe &>(d).B_Sair->Click(); });
    lista->B_Altera->Click();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();
    EXPECT_EQ(lista->MainTable->State(), DataSetState::Browse);
}
} // namespace

namespace {
// Totals: the value has no division by 15; ICMS on the pauta by the state's
// rate and the pauta's ICMS discount (1 when 0), Funrural by the property's rate.
TEST_F(DetalheTest, TotalsOfTheItems)
{
    exec(R"SQL(
INSERT INTO orvik_mat.estado (uf, nome, aliquota_icms_gado) VALUES ('GO', 'Goiás', 12);
UPDATE orvik_pec.propriedade_rural SET aliquota_funrural = 1.5 WHERE id_propriedade_rural = 101;
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi Gordo'), (2, 'Vaca Gorda');
INSERT INTO orvik_pec.pauta_compra_gado (id_pauta_compra_gado, uf, id_especie_gado, valor, desconto_icms)
  VALUES (1, 'GO', 1, 2000, 0), (2, 'GO', 2, 1500, 40);
INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
  quantidade, peso_medio, valor_arroba, valor_pauta) VALUES (1, 3, 1, 10, 18, 310.5, 0), (2, 3, 2, 5, 15, 300, 999);
)SQL");
    abre("O");
    noEditor(lista->B_Altera, 3, [this](TF_OrdemCompraDetalhe &e) {
        e.CalculaTotais();
        EXPECT_DOUBLE_EQ(campo("Valor Total").AsFloat(), 78390.00);
        EXPECT_EQ(campo("TOTAL_PAUTA").AsFloat(), 27500);
        EXPECT_EQ(campo("CABECA").AsInteger(), 15);
        EXPECT_DOUBLE_EQ(campo("VALOR_ICMS").AsFloat(), 2760.00);
        EXPECT_DOUBLE_EQ(campo("VALOR_FUNRURAL").AsFloat(), 412.50);
    });
}
} // namespace

namespace {
// The adviser's commission type, the rate of a species, and whether items may
// be added to an approved or received order.
TEST_F(DetalheTest, CommissionBySpeciesAndAddingItemsToAnApprovedOrder)
{
    exec(R"SQL(
INSERT INTO orvik_pec.tipo_comissao (id_tipo_comissao, descricao, metodo_calculo, tipo_valor_percentual,
  alterar_aliquota_negociacao) VALUES (7, 'Por espécie', 'P', 'E', 1), (8, 'Fixa', 'F', NULL, 0);
INSERT INTO orvik_pec.tipo_comissao_especie (id_tipo_comissao, id_especie_gado, aliquota_comissao) VALUES (7, 1, 1.25);
INSERT INTO orvik_pec.assessor_pecuario (id_assessor_pecuario, id_entidade, id_tipo_comissao) VALUES (1, 20, 7), (2, 21, 8);
)SQL");
    abre("O");
    noEditor(lista->B_Altera, 1, [](TF_OrdemCompraDetalhe &e) {
        struct Caso {
            QString codigo;
            int id, utiliza, altera;
        };
        const Caso casos[] = {{"120", 7, 1, 1}, {"121", 8, 0, 0}, {"110", 0, 0, 0}, {" ", 5, 0, 0}};
        TComissaoEspecie antes;
        antes.idEspecieComissao = 5;
        for (const Caso &c : casos) {
            const TComissaoEspecie r = e.ComissaoEspecie(c.codigo, antes);
            EXPECT_EQ(r.idEspecieComissao, c.id) << c.codigo.toStdString();
            EXPECT_EQ(r.utiliza, c.utiliza) << c.codigo.toStdString();
            EXPECT_EQ(r.permite_alterar_aliquota, c.altera) << c.codigo.toStdString();
        }
        EXPECT_DOUBLE_EQ(e.aliquotaComissaoEspecie(7, 1), 1.25);
        try {
            e.aliquotaComissaoEspecie(7, 2);
            ADD_FAILURE() << "no rate, no error";
        } catch (const Error &erro) {
            EXPECT_EQ(erro.Message(), "Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as "
                                      "Espécies informadas nos itens no Tipo de Comissão [7]");
        }
        // A pending order never takes new items this way.
        EXPECT_FALSE(e.habilitaBotaoInclui());
    });

    struct Caso {
        const char *situacao;
        int cota, especie;
        bool inclui;
    };
    const Caso casos[] = {{"AP", 1, 0, true}, {"RE", 0, 1, true}, {"AP", 0, 0, false}, {"FE", 1, 1, false},
                          {"CA", 1, 1, false}};
    for (const Caso &c : casos) {
        exec(QString("UPDATE orvik_pec.ordem_compra_gado SET situacao = '%1' WHERE id_ordem_compra_gado = 1;"
                     "UPDATE orvik_pec.parametro_ordem_compra_gado SET validar_cota_oc = %2;"
                     "UPDATE orvik_pec.parametros SET validar_especie_negociada_oc = %3")
                 .arg(c.situacao)
                 .arg(c.cota)
                 .arg(c.especie));
        lista->B_Localiza->Click();
        noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
            EXPECT_EQ(e.habilitaBotaoInclui(), c.inclui) << c.situacao << c.cota << c.especie;
        });
    }
}
} // namespace

namespace {
// The future-market group follows the company's acceptance; ticking the box
// makes the negotiation pending, unticking clears its answer; a fixed-value
// commission shows its value edit.
TEST_F(DetalheTest, FutureMarketAndCommissionValue)
{
    exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET aceite_negociacao_futura = 1;"
         "INSERT INTO orvik_pec.tipo_comissao (id_tipo_comissao, descricao, metodo_calculo) VALUES (8, 'Fixa', 'F');"
         "INSERT INTO orvik_pec.assessor_pecuario (id_assessor_pecuario, id_entidade, id_tipo_comissao) VALUES (1, 20, 8);"
         "UPDATE orvik_pec.ordem_compra_gado SET negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = 'R', "
         "justifica_recusa_negociacao = 'Preço' WHERE id_ordem_compra_gado = 1");
    abre("O");
    noEditor(lista->B_Altera, 1, [this](TF_OrdemCompraDetalhe &e) {
        EXPECT_TRUE(e.gbNegociacaoMercadoFuturo->isVisibleTo(&e));
        EXPECT_TRUE(e.lblSituacaoMercadoFuturo->isVisibleTo(&e));
        EXPECT_EQ(e.lblSituacaoMercadoFuturo->palette().color(QPalette::Window), QColor(189, 113, 118));
        // The edit sits on the lots tab, hidden with its page: shown or not is its own flag.
        EXPECT_FALSE(e.DBEdit_ValorComissao->isHidden()); // the adviser's commission is a fixed value
        e.HabilitaNegociacaoMercadoFuturo(false);
        EXPECT_FALSE(e.lblSituacaoMercadoFuturo->isVisibleTo(&e));
        EXPECT_TRUE(campo("SITUACAO_NEGOCIACAO_M_FUTURO").IsNull());
        EXPECT_TRUE(campo("JUSTIFICA_RECUSA_NEGOCIACAO").IsNull());
        e.HabilitaNegociacaoMercadoFuturo(true);
        EXPECT_EQ(campo("SITUACAO_NEGOCIACAO_M_FUTURO").AsString(), "P");
        EXPECT_EQ(campo("DESCR_SIT_NEGOCIACAO_M_FUTURO").AsString(), "Pendente");
        EXPECT_EQ(e.lblSituacaoMercadoFuturo->palette().color(QPalette::Window), QColor(255, 244, 147));
    });
    exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET aceite_negociacao_futura = 0;"
         "DELETE FROM orvik_pec.assessor_pecuario");
    noEditor(lista->B_Altera, 3, [](TF_OrdemCompraDetalhe &e) {
        EXPECT_FALSE(e.gbNegociacaoMercadoFuturo->isVisibleTo(&e));
        EXPECT_TRUE(e.DBEdit_ValorComissao->isHidden()); // an adviser without commission type
    });
}
} // namespace
