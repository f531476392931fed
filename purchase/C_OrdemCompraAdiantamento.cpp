/*
 * Builds the advance dialog on the caller's data source: each bound control edits a field of the
 * current advance, so the dialog holds no copy of the row. The constructor creates the species
 * query, then the rows, then the payee group, which purchase::MontaFavorecido fills from the names
 * in Campos. It sets no query parameter and connects no button itself.
 */
#include "purchase/C_OrdemCompraAdiantamento.h"

#include "framework/db/QueryKit.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/FormKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>

using namespace orvik;

// The slots are positional: bank code and name, agency and digit, account and digit, payee,
// account type, person type, document. The mixed spelling follows the aliases of the editor's
// advance query, such as "Conta Corrente", so renaming an alias there means changing it here.
const purchase::CamposFavorecido TCF_OrdemCompraAdiantamento::Campos{
    "Banco",          "Nome Banco", "Agência",    "DIGITO_AGENCIA",         "Conta Corrente",
    "DIGITO_CONTA_CORRENTE", "Favorecido", "TIPO_CONTA", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO"};

TCF_OrdemCompraAdiantamento::TCF_OrdemCompraAdiantamento(QWidget *owner, DataSource *Adiantamento)
    : TF_DetailGrid5(owner), DS_Adiantamento(Adiantamento)
{
    setObjectName("F_OrdemCompraAdiantamento");
    resize(600, 560);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Adiantamentos"));
    // EXISTS lists a species once even if the user is linked to it twice, where a join would
    // repeat it. The user matches regardless of case and outer blanks: " maria" finds MARIA.
    Q_Especie_Titulo = kit.NewQuery("Q_Especie_Titulo",
                                    "SELECT /*PRG# 3380*/ e.sequencial_especie_titulo, e.descricao "
                                    "FROM orvik_fin.especie_titulo e WHERE EXISTS (SELECT 1 FROM "
                                    "orvik_fin.especie_titulo_usuario u WHERE u.id_especie_titulo = "
                                    "e.sequencial_especie_titulo AND UPPER(TRIM(u.usuario)) = UPPER(TRIM(:USUARIO))) "
                                    "ORDER BY e.descricao",
                                    &DS_Especie_Titulo);
    B_Imprimir = kit.Button(ToolBar1, "B_Imprimir", QT_TR_NOOP("&Imprimir"), QT_TR_NOOP("Imprimir"));
    const auto c = [this](const char *campo) { return Bind{DS_Adiantamento, QString::fromUtf8(campo)}; };

    auto *painel = new QWidget(this);
    painel->setObjectName("Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Data Pagamento")).Add(cxDataPagamento, "cxDataPagamento", c("Data Pagamento"), 120);
    r.Row(QT_TR_NOOP("Valor")).Add(DBEdit1, "DBEdit1", c("Valor"), 120);
    r.Row(QT_TR_NOOP("Tipo")).Add(DBComboBox1, "DBComboBox1", c("Tipo"), 160);
    DBComboBox1->SetItems({"COMPRA", "ICMS COMPRA", "FRETE", "ICMS FRETE", "TAXA", "GTA", "OUTROS"});
    r.Line(DBCheckBox1, "DBCheckBox1", c("DEDUZ_ACERTO_FINAL")).Text(QT_TR_NOOP("Deduzir do Acerto Final"));
    // These values match the editor's total, which counts an advance as deductible when
    // deduz_acerto_final = 1.
    DBCheckBox1->SetValueChecked("1");
    DBCheckBox1->SetValueUnchecked("0");
    r.Row(QT_TR_NOOP("Espécie do Título")).Add(DBLookupComboBox1, "DBLookupComboBox1", 260);
    DBLookupComboBox1->SetListSource(DS_Especie_Titulo);
    DBLookupComboBox1->SetKeyField("SEQUENCIAL_ESPECIE_TITULO");
    DBLookupComboBox1->SetListField("DESCRICAO");
    r.Row(lblEmpenho, QT_TR_NOOP("Empenho"), "lblEmpenho")
        .Add(DBEdit6, "DBEdit6", c("CODIGO_EMPENHO"), 100)
        .Lookup(SpeedButton1, "SpeedButton1")
        .Add(DBText_Empenho, "DBText_Empenho", c("DESCRICAO_EMPENHO"), 260);
    FormRows e = r.Group(gbEmpresa, "gbEmpresa", QT_TR_NOOP("Empresa"));
    e.Row(QT_TR_NOOP("Local"))
        .Add(DBEdit7, "DBEdit7", c("CODIGO_EMPRESA_LOCAL"), 60)
        .Lookup(SpeedButton2, "SpeedButton2")
        .Add(DBText_Empresa, "DBText_Empresa", c("RAZAO_SOCIAL_EMPRESA"), 300);
    e.End();
    FormRows f = r.Group(gbFavorecido, "gbFavorecido", QT_TR_NOOP("Favorecido"));
    purchase::MontaFavorecido(f, gbFavorecido, DS_Adiantamento, Campos, *this);
    f.Line(ChkBxIncluirContaCorrenteEntidade, "ChkBxIncluirContaCorrenteEntidade")
        .Text(QT_TR_NOOP("Atualizar Conta no Cadastro do Fornecedor"));
    f.End();
    r.End();
    FirstTabField = cxDataPagamento;
}
