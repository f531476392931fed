// The editor's areas and dependent controls, and the child lists that store
// each change at once.
#include "LegibilidadeTestSupport.h"
#include "ParamsTestSupport.h"

#include "framework/routines/U_ORVIK.h"
#include "framework/ui/GridView.h"

#include <QCheckBox>
#include <QGroupBox>

using namespace orvik;
using namespace orvik::testing;

namespace {

void vaiPara(TF_ParametrosCompraGado *lista, int empresa)
{
    ASSERT_TRUE(lista->MainTable->Locate("CODIGO_EMPRESA", empresa));
}

// Whether the user can change a control: enabled and, for an edit, not read-only.
bool editavel(QWidget *w)
{
    return w->isEnabled() && !ControlReadOnly(w);
}

} // namespace

// An existing row keeps its company, general, schedule, traceability, stock,
// advance, note and billing areas read-only; Funrural, Fundepec and the GTA
// states stay open. A new row has every area editable.
TEST_F(ParamsTest, AreasSomenteLeituraDeUmaLinhaExistente)
{
    abreLista();
    struct Controle {
        const char *nome;
        std::function<QWidget *(Editor &)> de;
        bool existente;   // editable on an existing row
    };
    const std::vector<Controle> controles = {
        {"empresa", [](Editor &e) { return e.DBEdit_CODIGO_EMPRESA; }, false},
        {"função (Geral)", [](Editor &e) { return e.DBEdit_FUNCAO; }, false},
        {"aprovação de OC (Geral)", [](Editor &e) { return e.DBCheck_APROVACAO_ORDEM_COMPRA; }, false},
        {"unidade (painel de faturamento)", [](Editor &e) { return e.DBEdit_UNIDADE_MEDIDA_NOTA_ENTRADA; }, false},
        {"forma de vencimento (Título a Pagar)", [](Editor &e) { return e.DBRadio_FORMA_CALCULO_VENCIMENTO; }, false},
        {"naturezas por categoria", [](Editor &e) { return e.Grid_NaturezaOperacao; }, false},
        {"local de recebimento (Escala)", [](Editor &e) { return e.DBEdit_LOCAL_RECEBIMENTO_ANIMAIS; }, false},
        {"porta da etiqueta de carcaça", [](Editor &e) { return e.DBCombo_PORTA_IMPRESSAO_ETQ_ABATE; }, false},
        {"cabeças por hora", [](Editor &e) { return e.DBEdit_QUANTIDADE_CABECA_ABATE_HORA; }, false},
        {"layout do acerto", [](Editor &e) { return e.DBRadio_LAYOUT_ACERTO; }, false},
        {"histórico (Adiantamento)", [](Editor &e) { return e.DBEdit_CODIGO_HISTORICO; }, false},
        {"tipo Funrural já informado", [](Editor &e) { return e.DBEdit_TIPO_IMPOSTO_FUNRURAL; }, false},
        {"animais mortos já ligados", [](Editor &e) { return e.DBCheck_INFORMAR_ANIMAIS_MORTOS; }, false},
        {"Funrural pessoa física", [](Editor &e) { return e.DBEdit_FUNRURAL_PESSOA_FISICA; }, true},
        {"texto DANFE da folha", [](Editor &e) { return e.DBMemo_OBSERVACAO_FUNRURAL_FOLHA; }, true},
        {"Fundepec", [](Editor &e) { return e.DBCheck_DESCONTAR_FUNDEPEC; }, true},
        {"estados da GTA", [](Editor &e) { return e.Grid_EstadoGTA; }, true},
        {"checagem de PH", [](Editor &e) { return e.DBMemo_OBSERVACAO_CHECAGEM_PH; }, true},
        {"etiquetas simultâneas", [](Editor &e) { return e.DBCheck_UTILIZA_ETIQUETAS_SIMULTANEAS; }, true},
        {"resumo por sexo", [](Editor &e) { return e.DBCheck_EXIBIR_RESUMO_ABATE_SEXO; }, true},
        {"forma de escala", [](Editor &e) { return e.DBLookup_FORMA_ESCALA_ABATE; }, true},
    };
    exec("UPDATE orvik_pec.parametros SET informar_animais_mortos = 1 WHERE codigo_empresa = 1");
    exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (3, 'Frigorífico Três', 'MT')");
    vaiPara(lista, 1);
    noEditor(lista->B_Altera, [&](Editor &ed) {
        for (const Controle &c : controles)
            EXPECT_EQ(editavel(c.de(ed)), c.existente) << "existing row: " << c.nome;
        // The moment of the label without traceability waits for its box.
        EXPECT_FALSE(ed.DBLookup_QUANDO_IMP_ETQ_CARCACA_ABATE->isEnabled());
    });
    noEditor(lista->B_Novo, [&](Editor &ed) {
        for (const Controle &c : controles)
            EXPECT_TRUE(editavel(c.de(ed))) << "new row: " << c.nome;
    });
}

// Only a KG note may group its items by unit value; "CB" unticks and locks
// the option.
TEST_F(ParamsTest, UnidadeDaNotaLiberaAgruparPorValorUnitario)
{
    abreLista();
    noEditor(lista->B_Novo, [&](Editor &ed) {
        digita(ed.DBEdit_UNIDADE_MEDIDA_NOTA_ENTRADA, "kg");
        EXPECT_TRUE(ed.DBCheck_AGRUPAR_ITENS_VALOR_UNITARIO->isEnabled());
        ed.DBCheck_AGRUPAR_ITENS_VALOR_UNITARIO->click();
        EXPECT_TRUE(ed.DBCheck_AGRUPAR_ITENS_VALOR_UNITARIO->isChecked());
        digita(ed.DBEdit_UNIDADE_MEDIDA_NOTA_ENTRADA, "CB");
        EXPECT_FALSE(ed.DBCheck_AGRUPAR_ITENS_VALOR_UNITARIO->isChecked());
        EXPECT_FALSE(ed.DBCheck_AGRUPAR_ITENS_VALOR_UNITARIO->isEnabled());
        EXPECT_EQ(ed.MainTable->FieldByName("AGRUPAR_ITENS_VALOR_UNITARIO").AsInteger(), 0);
        EXPECT_EQ(ed.DBText_DESCRICAO_UNIDADE_MEDIDA->text(), "Cabeça");
    });
}

// Version 2.0 of the automated classification opens its integration and
// default quality; "Desativado" closes and clears them.
TEST_F(ParamsTest, ClassificacaoAutomaticaLiberaELimpaIntegracao)
{
    abreLista();
    vaiPara(lista, 2);
    noEditor(lista->B_Altera, [&](Editor &ed) {
        Query &q = *ed.MainTable;
        EXPECT_TRUE(editavel(ed.DBEdit_ID_API_CLASS_AUTO_CARCACA));
        EXPECT_TRUE(ed.B_ID_QUALIDADE_CARCACA_IA->isEnabled());
        escolhe(ed.DBRadio_UTILIZA_CLASS_AUTO_CARCACA, 0);
        for (const char *c : {"ID_API_CLASS_AUTO_CARCACA", "DESC_API_CLASS_AUTO_CARCACA", "ID_QUALIDADE_CARCACA_IA",
                              "DESCR_QUAL_PADRAO_CARCACA"})
            EXPECT_TRUE(q.FieldByName(c).IsNull()) << c;
        EXPECT_FALSE(ed.DBEdit_ID_API_CLASS_AUTO_CARCACA->isEnabled());
        EXPECT_FALSE(ed.B_ID_API_CLASS_AUTO_CARCACA->isEnabled());
        escolhe(ed.DBRadio_UTILIZA_CLASS_AUTO_CARCACA, 2);
        EXPECT_TRUE(editavel(ed.DBEdit_ID_API_CLASS_AUTO_CARCACA));
        EXPECT_TRUE(editavel(ed.DBEdit_ID_QUALIDADE_CARCACA_IA));
        digita(ed.DBEdit_ID_API_CLASS_AUTO_CARCACA, "1");
        EXPECT_EQ(q.FieldByName("DESC_API_CLASS_AUTO_CARCACA").AsString(), "CLASSIFICACAO CARCACA VISAO");
    });
    // A row opened with version 1.0 shows them closed.
    vaiPara(lista, 1);
    noEditor(lista->B_Altera, [&](Editor &ed) {
        EXPECT_FALSE(ed.DBEdit_ID_API_CLASS_AUTO_CARCACA->isEnabled());
    });
}

// A second TFSA row for a species of the company is refused; another species
// is stored at once, whatever happens to the parameters row.
TEST_F(ParamsTest, TFSAUmaLinhaPorEspecie)
{
    abreLista();
    vaiPara(lista, 1);
    MessageScript mensagens;
    noEditor(lista->B_Altera, [&](Editor &ed) {
        Query &tfsa = *ed.Q_TFSA;
        ASSERT_TRUE(ed.B_AdicionaTFSA->isEnabled());
        ed.B_AdicionaTFSA->Click();
        EXPECT_EQ(tfsa.State(), DataSetState::Insert);
        EXPECT_EQ(tfsa.FieldByName("TIPO").AsString(), "A");
        tfsa.FieldByName("ID_ESPECIE_GADO").SetAsInteger(2);
        tfsa.FieldByName("ALIQUOTA").SetAsFloat(0.3);
        EXPECT_THROW(tfsa.Post(), AbortException);
        ASSERT_NE(mensagens.last(), nullptr);
        EXPECT_EQ(mensagens.last()->text, "Somente é permitido um parametro para cada Espécie de Gado!");
        EXPECT_EQ(mensagens.last()->caption, "Atenção");
        EXPECT_EQ(mensagens.last()->flags, MB_OK | MB_ICONWARNING);
        EXPECT_EQ(tfsa.State(), DataSetState::Insert);
        tfsa.FieldByName("ID_ESPECIE_GADO").SetAsInteger(3);
        tfsa.Post();
    });
    EXPECT_EQ(valor("SELECT count(*) FROM orvik_pec.parametros_tfsa WHERE codigo_empresa = 1"), "4");
    EXPECT_EQ(valor("SELECT aliquota FROM orvik_pec.parametros_tfsa WHERE codigo_empresa = 1 AND id_especie_gado = 3"),
              "0.300000");
}

// Unticking the freight permission revokes it from every employee, empties
// and closes the list; ticking it again shows an empty list.
TEST_F(ParamsTest, PermissaoDeFreteDesmarcadaValeParaTodos)
{
    exec("UPDATE orvik_rh.funcionario SET permite_valor_adicional_frete = 1 WHERE username IN ('comprador', 'paulo.martins')");
    abreLista();
    noEditor(lista->B_Altera, [&](Editor &ed) {
        EXPECT_TRUE(ed.CheckBox_ValorAdicionalFrete->isChecked());
        EXPECT_EQ(ed.Q_UsuarioFrete->RecordCount(), 3);
        EXPECT_TRUE(ed.B_ExcluiUsuarioFrete->isEnabled());
        ed.CheckBox_ValorAdicionalFrete->click();
        EXPECT_EQ(valor("SELECT count(*) FROM orvik_rh.funcionario WHERE permite_valor_adicional_frete = 1"), "0");
        EXPECT_FALSE(ed.Q_UsuarioFrete->Active());
        EXPECT_FALSE(ed.B_IncluiUsuarioFrete->isEnabled());
        EXPECT_FALSE(ed.B_ExcluiUsuarioFrete->isEnabled());
        ed.CheckBox_ValorAdicionalFrete->click();
        EXPECT_TRUE(ed.Q_UsuarioFrete->Active());
        EXPECT_TRUE(ed.Q_UsuarioFrete->IsEmpty());
        EXPECT_TRUE(ed.B_IncluiUsuarioFrete->isEnabled());
    });
}

// Granting or revoking one user leaves the others; only an empty name means all.
TEST_F(ParamsTest, PermissaoDeFretePorUsuario)
{
    abreLista();
    exec("UPDATE orvik_rh.funcionario SET username = 'TODOS' WHERE id_funcionario = 5");
    lista->AtualizaPermissaoUsuarioValorAdicionalFrete("comprador", puIncluir);
    lista->AtualizaPermissaoUsuarioValorAdicionalFrete("TODOS", puExcluir);
    EXPECT_EQ(valor("SELECT string_agg(username, ',' ORDER BY username) FROM orvik_rh.funcionario "
                    "WHERE permite_valor_adicional_frete = 1"),
              "comprador,gerente");
    lista->AtualizaPermissaoUsuarioValorAdicionalFrete("gerente", puExcluir);
    EXPECT_EQ(valor("SELECT string_agg(username, ',') FROM orvik_rh.funcionario WHERE permite_valor_adicional_frete = 1"),
              "comprador");
}

// Deleting a company's parameters takes its lists along in the same
// transaction; the other company keeps its own.
TEST_F(ParamsTest, ExcluirParametrosLevaAsListasDaEmpresa)
{
    abreLista();
    vaiPara(lista, 2);
    MessageScript mensagens;
    mensagens.answer(mrYes);
    lista->B_Exclui->Click();
    EXPECT_EQ(mensagens.last()->text, "Deseja excluir os parâmetros desta empresa e as suas listas?");
    for (const char *tabela : {"parametros", "parametros_natureza_operacao", "parametros_fundesa", "parametros_fundeinfra"})
        EXPECT_EQ(valor(QString("SELECT count(*) FROM orvik_pec.%1 WHERE codigo_empresa = 2").arg(tabela)), "0") << tabela;
    EXPECT_EQ(valor("SELECT count(*) FROM orvik_pec.parametros_natureza_operacao WHERE codigo_empresa = 1"), "1");
    EXPECT_EQ(lista->MainTable->RecordCount(), 1);
}

// The tax type exit checks: a type that does not exist or is not incoming is
// refused before the reserved codes; a reserved code is cleared, except
// FUNDESA's, which keeps the code and loses its description.
TEST_F(ParamsTest, TipoImpostoAoSairDoCampo)
{
    struct Caso {
        const char *nome;
        TDBEdit *Editor::*edit;
        const char *coluna;
        const char *descricao;
        QString digitado, mensagem, codigoFica;
    };
    const std::vector<Caso> casos = {
        {"GILRAT reservado", &Editor::DBEdit_TIPO_IMPOSTO_GILRAT, "TIPO_IMPOSTO_GILRAT", "DESC_TIPO_IMPOSTO_GILRAT", "3",
         "Tipo Imposto inválido !", ""},
        {"GILRAT de saída", &Editor::DBEdit_TIPO_IMPOSTO_GILRAT, "TIPO_IMPOSTO_GILRAT", "DESC_TIPO_IMPOSTO_GILRAT", "20",
         "Tipo Imposto Gilrat não é do tipo entrada !", "20"},
        {"SENAR inexistente", &Editor::DBEdit_TIPO_IMPOSTO_SENAR, "TIPO_IMPOSTO_SENAR", "DESC_TIPO_IMPOSTO_SENAR", "99",
         "Tipo Imposto SENAR não cadastrado !", "99"},
        {"FUNDESA reservado", &Editor::DBEdit_FUNDESA_CODIGO_TIPO_IMPOSTO, "FUNDESA_CODIGO_TIPO_IMPOSTO",
         "FUNDESA_DESCRICAO_TP_IMPOSTO", "3", "Tipo Imposto inválido!", "3"},
        {"Fundeinfra válido", &Editor::DBEdit_TIPO_IMPOSTO_FUNDEINFRA, "TIPO_IMPOSTO_FUNDEINFRA",
         "DESCRICAO_IMPOSTO_FUNDEINFRA", "15", "", "15"},
    };
    abreLista();
    vaiPara(lista, 2);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        MessageScript mensagens;
        noEditor(lista->B_Altera, [&](Editor &ed) {
            TDBEdit *edit = ed.*c.edit;
            ASSERT_TRUE(editavel(edit));
            bool recusado = false;
            try {
                digita(edit, c.digitado);
            } catch (const AbortException &) {
                recusado = true;
            }
            EXPECT_EQ(recusado, !c.mensagem.isEmpty());
            EXPECT_EQ(ed.MainTable->FieldByName(c.coluna).AsString(), c.codigoFica);
            if (c.mensagem.isEmpty()) {
                EXPECT_EQ(ed.MainTable->FieldByName(c.descricao).AsString(), "FUNDEINFRA");
                return;
            }
            EXPECT_TRUE(ed.MainTable->FieldByName(c.descricao).IsNull());
            ASSERT_NE(mensagens.last(), nullptr);
            EXPECT_EQ(mensagens.last()->text, c.mensagem);
            EXPECT_EQ(mensagens.last()->type, MsgDlgType::mtError);
        });
    }
}

// Ticking Fundepec fills its label and rate; Fundeinfra cannot be ticked
// beside it.
TEST_F(ParamsTest, FundepecEFundeinfraNaoSeJuntam)
{
    abreLista();
    vaiPara(lista, 1);
    MessageScript mensagens;
    noEditor(lista->B_Altera, [&](Editor &ed) {
        Query &q = *ed.MainTable;
        ed.DBCheck_DESCONTAR_FUNDEPEC->click();
        EXPECT_EQ(q.FieldByName("DESCRICAO_CAMPO_FUNDEPEC").AsString(), "Desc. Fundepec");
        EXPECT_EQ(q.FieldByName("ALIQUOTA_FUNDEPEC").AsFloat(), 0.25);
        ed.DBCheck_DESCONTAR_FUNDEINFRA->click();
        EXPECT_FALSE(ed.DBCheck_DESCONTAR_FUNDEINFRA->isChecked());
        ASSERT_NE(mensagens.last(), nullptr);
        EXPECT_EQ(mensagens.last()->text, "Atenção! Desative a geração do Fundepec para ativar o Fundeinfra.");
        EXPECT_TRUE(q.FieldByName("DESCRICAO_CAMPO_FUNDEINFRA").IsNull());
    });
    // A row shown with its box ticked keeps what it has.
    vaiPara(lista, 2);
    mensagens.clear();
    noEditor(lista->B_Altera, [&](Editor &ed) {
        EXPECT_TRUE(ed.DBCheck_DESCONTAR_FUNDEINFRA->isChecked());
        EXPECT_EQ(ed.MainTable->FieldByName("ALIQUOTA_FUNDEINFRA").AsFloat(), 1.65);
    });
    EXPECT_TRUE(mensagens.shown().empty());
}

// A nature-of-operation row may not use a category the parameters already
// use, nor a CFOP that does not exist; a valid one is stored at once.
TEST_F(ParamsTest, NaturezaDeOperacaoPorCategoria)
{
    struct Caso {
        const char *nome;
        int categoria;
        double dentro, fora;
        QString mensagem;
    };
    const QString aba = "Na Aba Faturamento -  Natureza da Operação / Categoria - ";
    const std::vector<Caso> casos = {
        {"categoria a vista", 2, 1.101, 2.101,
         "Categoria já cadastrada Para Faturamento Entrada - A Vista. \r" + aba
             + "Faturamento Entrada - Grupo Categoria - A Vista. "},
        {"categoria de devolução", 4, 1.101, 2.101,
         "Categoria já cadastrada Para Devolução - NF Entrada. \r" + aba + "Devolução - Grupo Categoria - NF Entrada. "},
        {"categoria já parametrizada", 5, 1.101, 2.101, "Esta Categoria Entrada ja está parametrizada!"},
        {"CFOP de dentro inexistente", 6, 9.999, 2.101, "CFOP Dentro do Estado Não Cadastrada! Por Favor Verifique"},
        {"CFOP de fora inexistente", 6, 1.101, 9.999, "CFOP Fora do Estado Não Cadastrada! Por Favor Verifique"},
        {"válida", 6, 1.949, 2.101, ""},
    };
    abreLista();
    vaiPara(lista, 1);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        MessageScript mensagens;
        noEditor(lista->B_Altera, [&](Editor &ed) {
            Query &n = *ed.Q_NaturezaOperacao;
            n.Append();
            n.FieldByName("ID_PARAMETROS_NAT_OPERACAO").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_PARAMETROS_NAT_OPERACAO"));
            n.FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
            n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(c.categoria);
            n.FieldByName("NATUREZA_DENTRO_ESTADO").SetAsFloat(c.dentro);
            n.FieldByName("NATUREZA_FORA_ESTADO").SetAsFloat(c.fora);
            if (c.mensagem.isEmpty()) {
                n.Post();
                return;
            }
            EXPECT_THROW(n.Post(), AbortException);
            ASSERT_NE(mensagens.last(), nullptr);
            EXPECT_EQ(mensagens.last()->text, c.mensagem);
            n.Cancel();
        });
    }
    EXPECT_EQ(valor("SELECT string_agg(CAST(sequencial_categoria_entrada AS text), ',' ORDER BY sequencial_categoria_entrada) "
                    "FROM orvik_pec.parametros_natureza_operacao WHERE codigo_empresa = 1"),
              "5,6");
}

// The FUNDESA amount per head follows the index value of today, rounded to
// four places; the index exit shows its value and labels the grid column.
TEST_F(ParamsTest, FundesaValorPorCabeca)
{
    abreLista();
    vaiPara(lista, 2);
    noEditor(lista->B_Altera, [&](Editor &ed) {
        EXPECT_EQ(ed.TV_Fundesa->ColumnByFieldName("VALOR_INDICE")->Caption(), "Valor Índice");
        digita(ed.DBEdit_FUNDESA_CODIGO_INDICE, "2");
        EXPECT_EQ(ed.MainTable->FieldByName("FUNDESA_DESCRICAO_INDICE").AsString(), "Dólar Comercial5,481");
        EXPECT_EQ(ed.TV_Fundesa->ColumnByFieldName("VALOR_INDICE")->Caption(), "Valor US$");
        Query &f = *ed.Q_Fundesa;
        ASSERT_TRUE(f.Locate("ID_GRUPO_ESPECIE", 3));
        f.Edit();
        f.FieldByName("VALOR_INDICE").SetAsFloat(0.15);
        f.Post();
        // 0,15 x 5,481 = 0,82215, away from zero.
        EXPECT_EQ(f.FieldByName("VALOR_CABECA").AsFloat(), 0.8222);
    });
    EXPECT_EQ(valor("SELECT valor_indice FROM orvik_pec.parametros_fundesa WHERE codigo_empresa = 2 AND id_grupo_especie = 3"),
              "0.1500");
}

// The natural-person Funrural total is recomputed on entering and leaving the
// page's Funrural type and each of the four tax type descriptions; those are
// read-only and grey.
TEST_F(ParamsTest, TotalFunruralPelasDescricoesDosTipos)
{
    abreLista();
    vaiPara(lista, 1);
    noEditor(lista->B_Altera, [&](Editor &ed) {
        Query &q = *ed.MainTable;
        const QColor branco(Qt::white);
        TDBEdit *const descricoes[] = {ed.DBEdit_DESCRICAO_IMPOSTO_FUNRURAL2, ed.DBEdit_DESC_IMPOSTO_CONTRIBUICAO_PREV,
                                       ed.DBEdit_DESC_TIPO_IMPOSTO_GILRAT, ed.DBEdit_DESC_TIPO_IMPOSTO_SENAR};
        ed.PageControl1->setCurrentWidget(ed.TS_Faturamento);
        q.Edit();
        double contribuicao = 1.0;
        for (TDBEdit *d : descricoes) {
            SCOPED_TRACE(d->objectName().toStdString());
            EXPECT_TRUE(d->isReadOnly());
            EXPECT_NE(d->palette().color(QPalette::Base), branco);
            // A part changed without passing through its edit.
            contribuicao += 0.5;
            q.FieldByName("FUNRURAL_PF_CONTRIBUICAO").SetAsFloat(contribuicao);
            q.FieldByName("FUNRURAL_PF_GILRAL").SetAsFloat(0.2);
            q.FieldByName("FUNRURAL_PF_SENAR").Clear();
            d->setFocus(Qt::OtherFocusReason);
            ClearActiveControl(d);
            EXPECT_DOUBLE_EQ(q.FieldByName("FUNRURAL_PF_TOTAL").AsFloat(), contribuicao + 0.2);
        }
    });
}

// The identification label hides with its edit; the collecting company is
// described only once the row's company is.
TEST_F(ParamsTest, IdentificacaoEEmpresaDeCobranca)
{
    exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (3, 'Frigorífico Três', 'MT')");
    abreLista();
    noEditor(lista->B_Novo, [&](Editor &ed) {
        Query &q = *ed.MainTable;
        for (int item : {1, 0, 1}) {
            escolhe(ed.RG_IdentificacaoEmpresa, item);
            EXPECT_EQ(ed.DBEdit_IDENTIFICACAO_EMPRESA_ESCALA->isHidden(), item == 0);
            EXPECT_EQ(ed.Label_IDENTIFICACAO_EMPRESA_ESCALA->isHidden(), item == 0);
        }

        digita(ed.DBEdit_EMPRESA_COBRANCA, "1");
        EXPECT_TRUE(q.FieldByName("RAZAO_SOCIAL_EMPRESA_COBRANCA").IsNull());
        digita(ed.DBEdit_CODIGO_EMPRESA, "3");
        digita(ed.DBEdit_EMPRESA_COBRANCA, "2");
        EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA_COBRANCA").AsString(),
                  valor("SELECT razao_social FROM orvik_fis.empresa WHERE codigo_empresa = 2"));
    });
}

// At its default size the editor shows every tab title and every column
// title whole, on every page.
TEST_F(ParamsTest, EditorLegivelNoTamanhoPadrao)
{
    abreLista();
    vaiPara(lista, 1);
    noEditor(lista->B_Altera, [&](Editor &ed) { ConfereLegivel(ed); });
}
