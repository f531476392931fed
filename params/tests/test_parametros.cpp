// The parameters list and its editor over the demo plants: a new row's
// defaults and statements, the save checks, the read-only areas and the
// dependent controls of an existing row.
#include "ParamsTestSupport.h"

#include "framework/ui/GridView.h"

#include <QCheckBox>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Written back into funcao after every accepted case and expected there after every refused one.
// The table's first case is an accepted one, so the value is in place before the first refusal is
// checked.
constexpr const char *kSemAlteracao = "SUPERVISOR FATURAMENTO";

// Moves the list to a company's row.
void vaiPara(TF_ParametrosCompraGado *lista, int empresa)
{
    // Locate makes the company's row current, and that is the row B_Altera opens afterwards. The
    // assertion needs a function returning void, and on failure it leaves this helper only, not
    // the test that called it.
    ASSERT_TRUE(lista->MainTable->Locate("CODIGO_EMPRESA", empresa));
}

} // namespace

// A new company's row starts with the plant defaults; the save writes them,
// stores an empty slaughter limit as 30 days and keeps the DANFE texts of the
// first save. A history typed by its code is stored by its id.
TEST_F(ParamsTest, NovaLinhaGravaPadroesLimiteETextosDanfe)
{
    // The company has to exist before its code is typed, since the name shown beside the code is
    // expected to be this one. It has no parameters row yet: the demo brings two, for companies 1
    // and 2.
    exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (3, 'Frigorífico Três', 'MT')");
    abreLista();
    // Lives outside the editor's callback so that, if the save is refused, its texts can still be
    // printed once the editor has closed.
    MessageScript mensagens;
    // Carried out of the callback because an ASSERT inside a lambda would end only the lambda. The
    // result is asserted in the test body instead, before any stored column is read.
    bool gravou = false;
    // The callback runs while the editor is shown by the button's click. By the time noEditor
    // returns the editor has been closed, either by the save or by a cancel, so the queries
    // further down see only what was really stored.
    noEditor(lista->B_Novo, [&](Editor &ed) {
        Query &q = *ed.MainTable;
        // Read before anything is typed, so these values can only be the new row's own defaults
        // and not the result of an edit being left.
        EXPECT_EQ(q.FieldByName("FUNRURAL_PESSOA_FISICA").AsFloat(), 2.3);
        EXPECT_EQ(q.FieldByName("PERCENT_REBAIXAMENTO_LOTE").AsFloat(), 50);
        EXPECT_EQ(q.FieldByName("LOCAL_RECEBIMENTO_ANIMAIS").AsString(), "Local");
        EXPECT_EQ(q.FieldByName("UNIDADE_MEDIDA_NOTA_ENTRADA").AsString(), "CB");
        EXPECT_EQ(q.FieldByName("FORMA_CALCULO_VENCIMENTO").AsString(), "F");
        EXPECT_EQ(q.FieldByName("DESCRICAO_FORMA_IMPRESSAO_ETQ").AsString(), "Única");
        // Null here but 30 in the stored row: the limit is filled in by the save. A default set on
        // the new row would pass the later query and fail this line.
        EXPECT_TRUE(q.FieldByName("DIAS_LIMITE_ABATE").IsNull());
        // The field was checked above through the dataset; this checks that the bound edit shows
        // the same value.
        EXPECT_EQ(ed.DBEdit_LOCAL_RECEBIMENTO_ANIMAIS->text(), "Local");

        // digita also leaves the edit after typing, and the company's name is expected straight
        // after that, with no save in between.
        digita(ed.DBEdit_CODIGO_EMPRESA, "3");
        EXPECT_EQ(ed.DBText_RAZAO_SOCIAL->text(), "Frigorífico Três");
        // The composition must add up to the natural-person rate.
        digita(ed.DBEdit_FUNRURAL_PF_CONTRIBUICAO, "1,2");
        // Typed with a decimal comma, as the user would. The three parts are 1,2 + 0,1 + 1 = 2,3,
        // equal to the default natural-person rate checked above; another sum would make the save
        // refuse the row.
        digita(ed.DBEdit_FUNRURAL_PF_GILRAL, "0,1");
        digita(ed.DBEdit_FUNRURAL_PF_SENAR, "1");
        // The total is already up to date before the save, after leaving the last part's edit.
        // EXPECT_EQ compares doubles exactly, so a residue from adding the three parts would fail
        // here.
        EXPECT_EQ(q.FieldByName("FUNRURAL_PF_TOTAL").AsFloat(), 2.3);
        // 103 is the code a user knows and 3 is the id of the same history. The id is checked
        // twice, here in the dataset and later in the stored row.
        digita(ed.DBEdit_CODIGO_HISTORICO, "103");
        EXPECT_EQ(q.FieldByName("ID_HISTORICO").AsInteger(), 3);
        // digita takes a TDBEdit, so the memos are focused and typed into directly. Focusing the
        // second memo leaves the first, but no step here leaves the second before the save, so its
        // text must reach the row without that.
        ed.DBMemo_OBSERVACAO_FUNRURAL_FOLHA->setFocus();
        // The words in angle brackets must be stored as typed: the queries below expect them
        // unchanged, not replaced by a rate or an amount.
        QTest::keyClicks(ed.DBMemo_OBSERVACAO_FUNRURAL_FOLHA, "Folha <aliquota_funrural>");
        ed.DBMemo_OBSERVACAO_FUNRURAL_RECEITA->setFocus();
        QTest::keyClicks(ed.DBMemo_OBSERVACAO_FUNRURAL_RECEITA, "Receita <valor_funrural>");
        // grava turns an AbortException into false; an exception of another type would pass
        // through it.
        gravou = grava(ed);
    });
    ASSERT_TRUE(gravou) << mensagens.texts().join(" | ").toStdString();
    // Shared tail of the queries below. They go to the table rather than to the editor's dataset,
    // so they show what was written and not what was merely typed.
    const QString linha = "FROM orvik_pec.parametros WHERE codigo_empresa = 3";
    EXPECT_EQ(valor("SELECT dias_limite_abate " + linha), "30");
    // The values are compared as text, so the column's decimal places count: 2.3 comes back as
    // "2.3000", and the 50 of the next query as "50.00".
    EXPECT_EQ(valor("SELECT funrural_pessoa_fisica " + linha), "2.3000");
    EXPECT_EQ(valor("SELECT percent_rebaixamento_lote " + linha), "50.00");
    EXPECT_EQ(valor("SELECT local_recebimento_animais " + linha), "Local");
    EXPECT_EQ(valor("SELECT unidade_medida_nota_entrada " + linha), "CB");
    EXPECT_EQ(valor("SELECT forma_calculo_vencimento " + linha), "F");
    // Nothing in this test types this part, so a stored zero shows that the row is saved with a
    // number there and not with a null.
    EXPECT_EQ(valor("SELECT funrural_pj_senar " + linha), "0.0000");
    EXPECT_EQ(valor("SELECT id_historico " + linha), "3");
    EXPECT_EQ(valor("SELECT observacao_funrural_folha " + linha), "Folha <aliquota_funrural>");
    EXPECT_EQ(valor("SELECT observacao_funrural_receita " + linha), "Receita <valor_funrural>");
    // The two demo rows plus the new one. The list must show the saved row by itself, as nothing
    // here reopens it.
    EXPECT_EQ(lista->MainTable->RecordCount(), 3);
}

// Each save check of an existing row: its message, the row left in the
// editor with what was typed, nothing written.
TEST_F(ParamsTest, ChecagensAoGravar)
{
    // How a refusal is shown. The first three are message dialogs of the matching type; Caixa is a
    // plain message box, for which only the kind is checked.
    enum Tipo { Aviso, Erro, Info, Caixa };
    // One change to the stored row and what the save must make of it. Members from `tipo` on have
    // defaults, so a refusal shown as a warning needs only a name, a change and a message.
    struct Caso {
        const char *nome;
        // Sets fields directly, without passing through the controls. That is what lets a case
        // reach the save with Fundepec on and its label empty, while a click on the check box
        // fills the label at once.
        std::function<void(Query &)> altera;
        QString mensagem;   // "" when the save is accepted
        Tipo tipo = Aviso;
        // Stored in the configuration before the list opens. The cases about accounting accounts
        // set it, and one of them changes no account, to show that the company's own accounts are
        // accepted.
        bool planoContas = false;
        // An SQL assignment placed after a comma in the UPDATE that restores the row. Every
        // accepted case must give one, such as "serie = '1'" after SERIE was set to 9; left empty,
        // the statement would end its SET list in a comma and fail.
        const char *desfaz = "";   // puts an accepted change back
        // Null when nothing is checked. It is not always the column the case changed: for an
        // integration that does not exist it names the description, not the id.
        const char *limpa = nullptr;   // the column a refusal clears
    };
    // Builds a change of one column: campo("SERIE", "9") gives a function that sets SERIE to 9 on
    // whatever dataset it receives. The value is captured by copy because the function runs long
    // after this call has returned.
    const auto campo = [](const char *coluna, const QVariant &v) {
        return [=](Query &q) { q.FieldByName(coluna).SetValue(v); };
    };
    // The same for several columns, set in the order listed. The pairs are copied into a vector
    // because the array behind an initializer_list lasts only until the end of the calling
    // expression, while the function is kept in the table.
    const auto campos = [](std::initializer_list<std::pair<const char *, QVariant>> lista) {
        std::vector<std::pair<const char *, QVariant>> v(lista);
        return [v](Query &q) {
            for (const auto &[c, x] : v)
                q.FieldByName(c).SetValue(x);
        };
    };
    // Shared ending of three account messages. The transfer account's message differs from it by
    // one accent ("a empresa", not "á empresa"), so that case spells its text out. Messages are
    // compared whole, so the blanks at both ends count.
    const QString contas = " inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                           "configurá-la no cadastro de Plano de Contas! ";
    // Start of the second line in the three messages about a category already parametrised. The
    // two blanks before "Natureza" are part of the expected text.
    const QString natureza = "Na Aba Faturamento -  Natureza da Operação / Categoria - ";
    // An invalid QVariant, used by the cases that need an empty column.
    const QVariant nulo;
    // Limits are tested from both sides: a place of four letters ("Curr") is refused and one of
    // five ("Curra") passes; a yield of -0.01 is refused and 0 passes. The row starts with three
    // summaries ticked, so one more makes four and is accepted, two more make five and are
    // refused, and unticking the three leaves none. The RCM cases add one value at a time (50, 60,
    // then 1), so each reaches the next check.
    const std::vector<Caso> casos = {
        {"sem alteração", campo("SERIE", "9"), "", Aviso, false, "serie = '1'"},
        {"ocorrência TFSA que não deduz", campo("TFSA_CODIGO_OCORRENCIA", 3),
         "Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique"},
        {"ocorrência TFSA inexistente passa", campo("TFSA_CODIGO_OCORRENCIA", 99), "", Aviso, false,
         "tfsa_codigo_ocorrencia = 1"},
        {"layout de abate inativo", campo("ID_LAYOUT_ETQ_ABATE", 4),
         "O Layout (4) encontra-se inativo! Por favor, verifique! ", Erro},
        {"layout de classificação inexistente", campo("LAYOUT_ETIQUETA_CLASSIFICACAO", 99),
         "O Layout (99) encontra-se inativo! Por favor, verifique! ", Erro},
        {"banda com crachá", campos({{"UTILIZA_DESCLASSIFICACAO_BANDA", 1}, {"METODO_IDENTIFICA_ANIMAL_ABATE", "C"}}),
         "Atenção! Quando o Método de Identificação do animal na Rastreabilidade é por \"Crahá\", não é possível "
         "utilizar o \"Controle Desclassificação por Banda\"!"},
        {"Fundepec e Fundeinfra", campos({{"DESCONTAR_FUNDEPEC", 1}, {"DESCONTAR_FUNDEINFRA", 1}}),
         "Atenção! Não pode ativar a geração do Fundepec e Fundeinfra ao mesmo tempo. Desative uma opção!."},
        {"workflow sem forma de controle", campo("UTILIZA_WORKFLOW_PRECO_ACERTO", 1),
         "Atenção! Informe a Forma de Controle de Alteração de Preços no Acerto - Aba Faturamento"},
        {"tolerância zero", campos({{"UTILIZA_TOLERANCIA_DESCL_IDADE", 1}, {"TOLERANCIA_MES", 0}}),
         "Atenção! Informe a Tolerância para Desclassificação por Idade - Aba Abate - Rastreabilidade - Ponto de "
         "Controle - Ponto de Controle #1"},
        {"TFSA sem ocorrência", campo("TFSA_CODIGO_OCORRENCIA", nulo),
         "Atenção! Informe o Código da Ocorrência TFSA no Acerto - Aba Faturamento / TFSA"},
        {"TFSA sem moeda", campo("TFSA_CODIGO_INDICE", nulo),
         "Atenção! Informe o Código da Moeda TFSA no Acerto - Aba Faturamento / TFSA"},
        {"local vazio", campo("LOCAL_RECEBIMENTO_ANIMAIS", "   "),
         "Atenção! Informe o Local Recebimento de Animais - Aba Abate / Escala."},
        {"local curto", campo("LOCAL_RECEBIMENTO_ANIMAIS", "Curr"),
         "Atenção! O Local Recebimento de Animais - Aba Abate / Escala - não poder ser menor que 5 caracteres."},
        {"local de cinco letras", campo("LOCAL_RECEBIMENTO_ANIMAIS", "Curra"), "", Aviso, false,
         "local_recebimento_animais = 'Curral de Recepção 01'"},
        {"categoria de pedido desativada", campo("CATEGORIA_DEVOLUCAO_SAIDA", 6), "Atenção! Esta categoria está desativada!",
         Caixa},
        {"categoria de pedido inexistente", campo("CATEGORIA_DEVOLUCAO_SAIDA", 99), "Categoria não cadastrada!", Caixa},
        {"conta Funrural de grupo", campo("EMPENHO_FUNRURAL", 21), "Conta Contábil Funrural" + contas, Erro, true},
        {"conta de transferência inativa", campo("EMPENHO_TRANSFERENCIA", 3901001),
         "Conta Contábil Transferência inválida, não pertencente a empresa ou não visível no Módulo Financeiro! É "
         "necessário configurá-la no cadastro de Plano de Contas! ",
         Erro, true},
        {"conta de transferência vazia passa", campo("EMPENHO_TRANSFERENCIA", nulo), "", Aviso, true,
         "empenho_transferencia = 1301001"},
        {"conta de compra vazia", campo("EMPENHO_ADIANTAMENTO", nulo), "Conta Contábil Compra" + contas, Erro, true},
        {"conta de adiantamento de ICMS de grupo", campo("EMPENHO_ADIANTAMENTO_ICMS", 21),
         "Conta Contábil Adiantamento ICMS" + contas, Erro, true},
        {"contas válidas com plano unificado", campo("SERIE", "9"), "", Aviso, true, "serie = '1'"},
        {"ocorrência de devolução de crédito", campo("CODIGO_OCORRENCIA_DEV_PFISICA", 3),
         "Ocorrência não permitida! Informe apenas ocorrências do tipo Débito", Caixa},
        {"ocorrência de devolução vazia", campo("CODIGO_OCORRENCIA_DEV_PFISICA", nulo), "Ocorrência Acerto não informada!",
         Caixa},
        {"ocorrência de devolução inexistente", campo("CODIGO_OCORRENCIA_DEV_PFISICA", 99), "Ocorrência não cadastrada!",
         Caixa},
        {"endereçamento sem almoxarifado", campos({{"UTILIZA_END_CLASS_FINAL", 1}, {"CODIGO_ALMOXARIFADO_PADRAO", nulo}}),
         "Como Utiliza Endereçamento na Classificação Final, o Almoxarifado Padrão deve ser preenchido! ", Erro},
        {"RCM sem mínimo", campo("UTILIZA_BONIFICACAO_RCM", 1), "É necessário informar um valor para o RCM Mínimo! ", Erro},
        {"RCM sem máximo", campos({{"UTILIZA_BONIFICACAO_RCM", 1}, {"RCM_MINIMO", 50}}),
         "É necessário informar um valor para o RCM Máximo! ", Erro},
        {"RCM sem índice mínimo", campos({{"UTILIZA_BONIFICACAO_RCM", 1}, {"RCM_MINIMO", 50}, {"RCM_MAXIMO", 60}}),
         "É necessário informar uma aliquota para o Índice de Bonificação Mínimo! ", Erro},
        {"RCM sem índice máximo",
         campos({{"UTILIZA_BONIFICACAO_RCM", 1}, {"RCM_MINIMO", 50}, {"RCM_MAXIMO", 60}, {"INDICE_BONIFICACAO_MIN", 1}}),
         "É necessário informar uma aliquota para o Índice de Bonificação Máximo! ", Erro},
        {"forma de etiqueta desconhecida", campo("DESCRICAO_FORMA_IMPRESSAO_ETQ", "Dupla"),
         "O campo \"Forma de Impressão Etiqueta\" deve conter algum dos seguintes valores:\r-> Única\r\n"
         "-> Traseiro/Dianteiro\r-> Traseiro/PA/Dianteiro",
         Caixa},
        {"categoria a prazo parametrizada", campo("CATEGORIA_A_PRAZO", 5),
         "Categoria A Prazo Já Cadastrada na Tabela de Parametros de Natureza de Operação! Por Favor Verifique\r" + natureza
             + "Faturamento Entrada - Grupo Categoria - Campo A Prazo. ",
         Erro},
        {"categoria a vista parametrizada", campo("CATEGORIA_A_VISTA", 5),
         "Categoria A Vista Já Cadastrada na Tabela de Parametros de Natureza de Operação! Por Favor Verifique\r" + natureza
             + "Faturamento Entrada - Grupo Categoria - A Vista. ",
         Erro},
        {"categoria de devolução parametrizada", campo("CATEGORIA_DEVOLUCAO_ENTRADA", 5),
         "Categoria de Devolução Já Cadastrada na Tabela de Parametros de Natureza de Operação! Por Favor Verifique\r"
             + natureza + "Devolução - Grupo Categoria - NF Entrada. ",
         Erro},
        {"categoria a prazo inativa", campo("CATEGORIA_A_PRAZO", 7), "Categoria a Prazo informada não está ativa! ", Erro},
        {"categoria a vista inexistente", campo("CATEGORIA_A_VISTA", 99), "Categoria a Vista informada não está ativa! ",
         Erro},
        {"categoria de complemento inativa", campo("CATEGORIA_COMPLEMENTO", 7),
         "Categoria de Complemento informada não está ativa! ", Erro},
        {"categoria de devolução inativa", campo("CATEGORIA_DEVOLUCAO_ENTRADA", 7),
         "Categoria de Devolução de Entrada informada não está ativa! ", Erro},
        {"tipo Funrural inexistente", campo("TIPO_IMPOSTO_FUNRURAL", 99),
         "Tipo Imposto Funrural/Descontos não cadastrado !", Erro, false, "", "TIPO_IMPOSTO_FUNRURAL"},
        {"tipo Funrural de saída", campo("TIPO_IMPOSTO_FUNRURAL", 20),
         "Tipo Imposto Funrural/Descontos não é do tipo entrada !", Erro, false, "", "TIPO_IMPOSTO_FUNRURAL"},
        {"tipo Funrural reservado", campo("TIPO_IMPOSTO_FUNRURAL", 3), "Tipo Imposto inválido !", Erro, false, "", "TIPO_IMPOSTO_FUNRURAL"},
        {"unidade inexistente", campo("UNIDADE_MEDIDA_NOTA_ENTRADA", "XX"),
         "Atenção Unidade de Medida Nota Entrada não cadastrada!"},
        {"unidade fora do faturamento", campo("UNIDADE_MEDIDA_NOTA_ENTRADA", "UN"),
         "Atenção Unidade de Medida não permitida para o Faturamento de Entrada de Matéria Prima!"},
        {"desconto de peso sem percentual", campo("PERC_DESCONTO_ACERTO_PRECO", 0),
         "É Necessário Informar um Percentual de Desconto para o Acerto!"},
        {"validade sem dias", campo("DIAS_VALIDADE_OC", nulo), "É Necessário Informar uma quantidade de dias para Validade!"},
        {"cinco resumos", campos({{"EXIBIR_RESUMO_ABATE_SEXO", 1}, {"EXIBIR_RESUMO_ABATE_ESPECIE", 1}}),
         "Não é Permitido marcar os Cinco resumos para o Abate, devido ao Posicionamento de Tela, Marque no Máximo "
         "Quatro!"},
        {"quatro resumos", campo("EXIBIR_RESUMO_ABATE_SEXO", 1), "", Aviso, false, "exibir_resumo_abate_sexo = 0"},
        {"nenhum resumo",
         campos({{"EXIBIR_RESUMO_ABATE_DESTINO", 0}, {"EXIBIR_RESUMO_ABATE_PESO", 0}, {"EXIBIR_RESUMO_ABATE_CLASSIF", 0}}),
         "É Necessário Marcar ao Menos um Resumo de Abate!"},
        {"rendimento negativo", campo("RENDIMENTO_PADRAO_CARCACA", -0.01),
         "ATENÇÃO! O Redinmento Padrão da Carcaça deverá ser maior que 0 (Zero). Por favor verique."},
        {"rendimento zero", campo("RENDIMENTO_PADRAO_CARCACA", 0), "", Aviso, false, "rendimento_padrao_carcaca = 52.5"},
        {"animais mortos sem qualidade no sequestro", campo("QUALIDADE_SEQUESTRO", nulo),
         "Operação não permitida! Foi marcado o campo Informar Animais Mortos no Acerto e não foram informados todos os "
         "dados referentes ao Destino e a Qualidade. Por favor verifique."},
        {"Fundepec sem descrição", campo("DESCONTAR_FUNDEPEC", 1), "É necessário informar a Descrição do Campo Fundepec!",
         Info},
        {"Fundepec sem alíquota", campos({{"DESCONTAR_FUNDEPEC", 1}, {"DESCRICAO_CAMPO_FUNDEPEC", "Fundepec"}}),
         "É necessário informar a Alíquota Fundepec!", Info},
        {"Fundepec sem tipo",
         campos({{"DESCONTAR_FUNDEPEC", 1}, {"DESCRICAO_CAMPO_FUNDEPEC", "Fundepec"}, {"ALIQUOTA_FUNDEPEC", 0.25}}),
         "É necessário informar o Tipo Imposto Fundepec!", Info},
        {"Fundeinfra sem descrição", campo("DESCONTAR_FUNDEINFRA", 1),
         "É necessário informar a Descrição do Campo Fundeinfra!", Info},
        {"Fundeinfra sem alíquota", campos({{"DESCONTAR_FUNDEINFRA", 1}, {"DESCRICAO_CAMPO_FUNDEINFRA", "Fundeinfra"}}),
         "É necessário informar a Alíquota Fundeinfra!", Info},
        {"Fundeinfra sem tipo",
         campos({{"DESCONTAR_FUNDEINFRA", 1}, {"DESCRICAO_CAMPO_FUNDEINFRA", "Fundeinfra"}, {"ALIQUOTA_FUNDEINFRA", 1.65}}),
         "É necessário informar o Tipo Imposto Fundeinfra!", Info},
        {"Funrural PF diferente da composição", campo("FUNRURAL_PESSOA_FISICA", 2.3),
         "Atenção! O Percetual do Funrural Pessoa Física esta diferente do Total de Percentual da Composição da "
         "Alíquota - Aba Faturamento - Funrural - Composição Alíquota"},
        {"composição alterada sem o total", campo("FUNRURAL_PF_SENAR", 1.0),
         "Atenção! O Percetual do Funrural Pessoa Física esta diferente do Total de Percentual da Composição da "
         "Alíquota - Aba Faturamento - Funrural - Composição Alíquota"},
        {"Funrural PJ diferente da composição", campo("FUNRURAL_PESSOA_JURIDICA", 2),
         "Atenção! O Percetual do Funrural Pessoa Jurídica esta diferente do Total de Percentual da Composição da "
         "Alíquota - Aba Faturamento - Funrural - Composição Alíquota"},
        {"previdência igual ao Funrural", campo("TIPO_IMPOSTO_CONTRIBUICAO_PREV", 10),
         "Tipo Imposto Contribuição Previdenciária não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.", Erro, false, "", "TIPO_IMPOSTO_CONTRIBUICAO_PREV"},
        {"previdência reservada", campo("TIPO_IMPOSTO_CONTRIBUICAO_PREV", 4), "Tipo Imposto inválido !", Erro, false, "", "TIPO_IMPOSTO_CONTRIBUICAO_PREV"},
        {"GILRAT igual à previdência", campo("TIPO_IMPOSTO_GILRAT", 11),
         "Tipo Imposto GILRAT não pode ser igual ao Tipo Imposto Contribuição Previdenciária! Por favor Verifique.", Erro, false, "", "TIPO_IMPOSTO_GILRAT"},
        {"GILRAT igual ao Funrural", campo("TIPO_IMPOSTO_GILRAT", 10),
         "Tipo Imposto GILRAT não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.", Erro, false, "", "TIPO_IMPOSTO_GILRAT"},
        {"GILRAT de saída", campo("TIPO_IMPOSTO_GILRAT", 21), "Tipo Imposto GILRAT não é do tipo entrada !", Erro, false, "", "TIPO_IMPOSTO_GILRAT"},
        {"SENAR igual ao GILRAT", campo("TIPO_IMPOSTO_SENAR", 12),
         "Tipo Imposto SENAR não pode ser igual ao Tipo Imposto GILRAT! Por favor Verifique.", Erro, false, "", "TIPO_IMPOSTO_SENAR"},
        {"SENAR igual ao Funrural", campo("TIPO_IMPOSTO_SENAR", 10),
         "Tipo Imposto SENAR não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.", Erro, false, "", "TIPO_IMPOSTO_SENAR"},
        {"SENAR inexistente", campo("TIPO_IMPOSTO_SENAR", 99), "Tipo Imposto SENAR não cadastrado !", Erro, false, "", "TIPO_IMPOSTO_SENAR"},
        {"SENAR igual à previdência passa", campo("TIPO_IMPOSTO_SENAR", 11), "", Aviso, false, "tipo_imposto_senar = 13"},
        {"classificação 2.0 sem integração", campos({{"UTILIZA_CLASS_AUTO_CARCACA", 2}, {"ID_API_CLASS_AUTO_CARCACA", nulo}}),
         "Atenção! É obrigatório informar a Api de Classificação Automatizada de Carcaças. Por favor verifique!", Erro, false, "", "ID_API_CLASS_AUTO_CARCACA"},
        {"classificação 2.0 com integração inexistente",
         campos({{"UTILIZA_CLASS_AUTO_CARCACA", 2}, {"ID_API_CLASS_AUTO_CARCACA", 99}}),
         "Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!", Erro, false, "", "DESC_API_CLASS_AUTO_CARCACA"},
    };
    // Company 1 of the demo passes every check; each case breaks one thing.
    exec("UPDATE orvik_pec.parametros SET descontar_fundepec = 0, informar_animais_mortos = 1, tipificacao_mortos = 1, "
         "qualidade_mortos = 1, tipificacao_sequestro = 3, qualidade_sequestro = 2 WHERE codigo_empresa = 1");
    // The cases share one stored row, so each must leave it as found: a refusal writes nothing and
    // an acceptance is undone at the end of its pass. A case that left a change behind would alter
    // the ones after it.
    for (const Caso &c : casos) {
        // All cases fail at the same few assertions; the trace adds the name of the case to the
        // failure.
        SCOPED_TRACE(c.nome);
        // Written on every pass, with 0 as well as 1, so the setting of the previous case does not
        // carry over. It comes before the list and the editor are opened.
        exec(QString("UPDATE orvik.config_orvik SET plano_contas_unificado = %1").arg(c.planoContas ? 1 : 0));
        // abreLista overwrites the pointer without freeing the old list, and TearDown frees only
        // the last one. On the first pass the pointer is null, which delete accepts. A new list
        // also reads the row again after the previous case was undone by SQL.
        delete lista;
        abreLista();
        vaiPara(lista, 1);
        // One script per case, so that the last message belongs to this case's save.
        MessageScript mensagens;
        bool gravou = false, limpo = false;
        DataSetState estado{};
        noEditor(lista->B_Altera, [&](Editor &ed) {
            // A marker put on every case. It gives the save something to write, and the stored
            // column then tells whether the row was written at all, whichever column the case
            // itself changes.
            ed.MainTable->FieldByName("FUNCAO").SetAsString("ALTERADA");
            c.altera(*ed.MainTable);
            gravou = grava(ed);
            // Must be read inside the callback: after a refusal the editor is still open, and
            // noEditor then cancels the edit, which would lose both this state and the field
            // checked next.
            estado = ed.MainTable->State();
            // The test on c.limpa comes first so that FieldByName is not called with a null name.
            limpo = c.limpa && ed.MainTable->FieldByName(c.limpa).IsNull();
        });
        const QString funcao = valor("SELECT funcao FROM orvik_pec.parametros WHERE codigo_empresa = 1");
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(gravou) << mensagens.texts().join(" | ").toStdString();
            EXPECT_EQ(funcao, "ALTERADA");
            // Puts back the marker and the case's own change. For the case with four summaries
            // this becomes SET funcao = 'SUPERVISOR FATURAMENTO', exibir_resumo_abate_sexo = 0.
            exec(QString("UPDATE orvik_pec.parametros SET funcao = '%1', %2 WHERE codigo_empresa = 1")
                     .arg(kSemAlteracao, QString::fromUtf8(c.desfaz)));
            continue;
        }
        EXPECT_FALSE(gravou);
        // A refused save must leave the row still being edited, so the user can correct it without
        // typing everything again.
        EXPECT_EQ(estado, DataSetState::Edit);
        EXPECT_EQ(funcao, kSemAlteracao);
        if (c.limpa) {
            EXPECT_TRUE(limpo) << c.limpa;
        }
        // Fatal because the pointer is dereferenced next. This one stands in the test body, so a
        // missing message ends the whole test and the remaining cases do not run.
        ASSERT_NE(mensagens.last(), nullptr);
        // Only the last message shown is compared, so for a row that breaks more than one rule the
        // text also fixes which check stops the save.
        EXPECT_EQ(mensagens.last()->text, c.mensagem);
        if (c.tipo == Caixa) {
            EXPECT_EQ(mensagens.last()->kind, ShownMessage::Kind::MessageBox);
        } else {
            EXPECT_EQ(mensagens.last()->kind, ShownMessage::Kind::MessageDlg);
            // Caixa was dealt with in the branch above, so the last arm is reached by Info alone.
            EXPECT_EQ(mensagens.last()->type, c.tipo == Aviso ? MsgDlgType::mtWarning
                                              : c.tipo == Erro ? MsgDlgType::mtError
                                                               : MsgDlgType::mtInformation);
        }
    }
}
