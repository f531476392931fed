/*
 * Lists the cattle purchase parameters of the companies, opens the detail editor for insert,
 * change and delete, and decides whether an edited row may be stored. New rows get their defaults
 * from MainTableAfterInsert, and a post runs the rules in MainTableBeforePost, which stops at the
 * first failure. The main table and the global editor pointer are the shared state: the rules
 * reach the editor's controls and its pending TFSA row through that pointer. The two DANFE texts
 * are written by a separate UPDATE after the row, either from the editor's commit hook or from
 * MainTableAfterPost.
 */
#include "params/U_ParametrosCompraGado.h"

#include "framework/db/Database.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "framework/ui/U_Global_Form5.h"
#include "params/U_ParametrosCompraGadoDetalhe.h"
#include "params/U_RotinasParametros.h"

#include <QSet>
#include <cmath>

using namespace orvik;

// Global handle to the form. The destructor resets it when it still points to the instance being
// destroyed, so a null test on it stays meaningful.
TF_ParametrosCompraGado *F_ParametrosCompraGado = nullptr;

namespace {

// Blank means null or nothing but whitespace, so a field holding three spaces is blank. A number 0
// is not blank, because its text is not empty; rules that must also refuse zero use zeroOuVazio.
bool vazio(const Field &f)
{
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

// For quantities where zero is as good as not informed: days of validity, discount percentage,
// tolerance in months, API id. The blank test comes first, so the number is read only from a field
// that has content.
bool zeroOuVazio(const Field &f)
{
    return vazio(f) || f.AsFloat() == 0;
}

// Moves the focus to an editor control when it can take it.
void foca(QWidget *controle)
{
    // A null control is accepted because callers pass none when no editor is open. A control on a
    // tab page that is not showing is not visible, so it gets no focus and the page does not
    // change.
    if (controle && controle->isVisible() && controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus)
        controle->setFocus(Qt::OtherFocusReason);
}

// Ends a rule: shows the message, moves the focus and leaves by Abort, so it does not return and
// the caller needs no return or else after it. A field that must be cleared has to be cleared
// before the call, which is why some rules below use their own sequence.
[[noreturn]] void recusa(const QString &mensagem, MsgDlgType tipo, QWidget *controle = nullptr)
{
    MessageDlg(mensagem, tipo, mbOK);
    // The focus is set after the dialog closes; set earlier, it would be taken by the dialog.
    foca(controle);
    Abort();
}

// Rates are kept with four decimals; sums of doubles are compared at that scale.
bool iguaisPercentual(double a, double b)
{
    // Scaling by 10000 and rounding removes the noise of binary fractions: 0.1 + 0.2 is not
    // exactly 0.3, but both sides become 3000 and count as equal. A real difference in the fourth
    // decimal survives, as 2.3 gives 23000 and 2.3001 gives 23001.
    return std::llround(a * 10000) == std::llround(b * 10000);
}

} // namespace

// The three buttons and the grid's double click share one handler, which tells them apart by the
// sender. The two table handlers capture this form, so the destructor has to detach them.
TF_ParametrosCompraGado::TF_ParametrosCompraGado(QWidget *owner) : TCF_ParametrosCompraGado(owner)
{
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Exclui->OnClick = [this](QObject *s) { B_NovoClick(s); };
    DBGrid1->OnDblClick = [this](QObject *s) { B_NovoClick(s); };
    MainTable->AfterInsert = [this](Query &q) { MainTableAfterInsert(q); };
    MainTable->BeforePost = [this](Query &q) { MainTableBeforePost(q); };
}

TF_ParametrosCompraGado::~TF_ParametrosCompraGado()
{
    // The base class destructor runs after this one. A table event fired during it would call into
    // a form whose derived part is already gone, so both handlers are removed here.
    MainTable->AfterInsert = nullptr;
    MainTable->BeforePost = nullptr;
    // The comparison keeps a second instance reachable: destroying one form must not clear a
    // pointer that by now refers to another.
    if (F_ParametrosCompraGado == this)
        F_ParametrosCompraGado = nullptr;
}

void TF_ParametrosCompraGado::FormShow(QObject *Sender)
{
    TCF_ParametrosCompraGado::FormShow(Sender);
    // Showing the form loads the list by way of the button, so the first load follows the same
    // path as a search made by the user.
    B_Localiza->Click();
}

void TF_ParametrosCompraGado::B_LocalizaClick(QObject *Sender)
{
    TCF_ParametrosCompraGado::B_LocalizaClick(Sender);
    // Closing before opening makes the query run again, so the list shows the stored rows and not
    // the ones fetched earlier.
    MainTable->Close();
    MainTable->Open();
}

// Common path for insert, change and delete. It runs the pressed button's own handler, creates the
// editor, hooks the DANFE texts to its commit and then starts the operation that matches the
// sender. A double click on the grid counts as a change.
void TF_ParametrosCompraGado::B_NovoClick(QObject *Sender)
{
    // These handlers run before the editor exists, so an exception raised in one of them ends the
    // operation with nothing to free. B_Novo has no such step.
    if (Sender == B_Altera || Sender == DBGrid1)
        B_AlteraClick(Sender);
    else if (Sender == B_Exclui)
        B_ExcluiClick(Sender);

    auto *editor = CreateForm<TF_ParametrosCompraGadoDetalhe>(this);
    // MainTableBeforePost and HabilitaDesabilitaCheckLote find the editor through this global, so
    // it must be set before the editor starts working on the row.
    F_ParametrosCompraGadoDetalhe = editor;
    // Frees the editor on every way out, including the exception of a refused save. It is declared
    // before the commit hook on purpose: locals are destroyed in reverse order, so the hook, which
    // refers to the editor, goes first and the editor after it.
    struct Release {
        TF_ParametrosCompraGadoDetalhe *editor;
        ~Release()
        {
            // The global is cleared before the editor is freed, so it does not point to a dead
            // form, and only if it still refers to this editor.
            if (F_ParametrosCompraGadoDetalhe == editor)
                F_ParametrosCompraGadoDetalhe = nullptr;
            editor->Free();
        }
    } release{editor};
    // The DANFE texts follow the row's own insert or update, in the save's transaction.
    TF_DetailGrid5::OnCommitScope hook(*editor, [this](int acao) {
        if (acao == 0)
            GravaTextosDanfe();
    });
    // B_Altera and the grid both fall to the last branch; a new button wired to this handler would
    // also be treated as a change unless it gets its own branch.
    if (Sender == B_Novo)
        editor->NovoRegistro(*MainTable);
    else if (Sender == B_Exclui) {
        // The company's lists go with its parameters, in the same transaction: the question says so.
        // Without the right nothing is asked; the delete refuses with its own message.
        const int resposta = LeDireitosUsuario().NO_Delete
                                 ? int(mrNo)
                                 : MessageDlg(tr("Deseja excluir os parâmetros desta empresa e as suas listas?"),
                                              MsgDlgType::mtConfirmation, mbYesNo);
        editor->ExcluiRegistro(*MainTable, false, resposta);
    } else
        editor->AlteraRegistro(*MainTable);
}

// Fills a new row with defaults that have to agree with the rules in MainTableBeforePost. For
// example, three of the five slaughter summaries start marked, within the permitted one to four,
// and the receiving place starts as "Local", whose five letters are exactly the minimum length.
// Check a changed default against those rules.
void TF_ParametrosCompraGado::MainTableAfterInsert(Query &DataSet)
{
    // Pairs a column with its default. The QVariant lets integers, decimals and text share one
    // list.
    struct Padrao {
        const char *coluna;
        QVariant valor;
    };
    const Padrao padroes[] = {
        // Geral
        {"ITENS_COMPRA_AUTOMATICO", 0}, {"PESAGEM_RECEBIMENTO", 0}, {"OBRIGATORIO_FECHAR_REC_GADO", 0},
        {"VALIDA_OC_MESMO_CURRAL", 0}, {"IMPRIME_IMPOSTO_LIVROS", 1}, {"APROVACAO_ORDEM_COMPRA", 0},
        {"ATIVA_ALCADA_COMPRA", 0}, {"IMPR_FRETE_COMISS_DESPESA_GTA", 0}, {"LAYOUT_ACERTO", "A"},
        {"TIPO_FORMULARIO_RELATORIO_SIF", "P"}, {"OBRIGATORIO_ENTRADA_VEICULO", 0},
        // Faturamento
        {"UNIDADE_MEDIDA_NOTA_ENTRADA", "CB"}, {"IMPRIME_PAUTA_NOTA", 0}, {"IMPRIME_DATA_ENTRADA_NOTA", 1},
        {"ITENS_RECEBIDO_AUTOMATICO", 0}, {"DATA_ENTRADA_INFERIOR_SAIDA", 0},
        {"UTILIZA_MOTIVO_RECLASSIFICACAO", 1}, {"OBRIGATORIO_DESC_ADIANTAMENTO", 0}, {"IMPRIME_INSS", 1},
        {"GERA_ICMS_NFP", 0}, {"UTILIZA_DESCONTO_DEFAULT_PRECO", 0}, {"UTILIZA_VALIDADE_OC", 0},
        {"BLOQ_NEGOCIACAO_OC_APROVADA", 0}, {"IMPRIME_VALOR_FUNRURAL_NOTA", 1},
        {"IMPRIME_ADIANTAMENTO_GRUPO_FAT", 0}, {"AGRUPAR_ITENS_VALOR_UNITARIO", 0},
        // Funrural, Fundepec, Fundeinfra
        {"DESTACA_FUNRURAL_NOTA", 1}, {"DIGITA_FUNRURAL_ORDEM_COMPRA", 0}, {"DESCRICAO_FUNRURAL", "Desconto"},
        {"FUNRURAL_PESSOA_FISICA", 2.3}, {"FUNRURAL_PESSOA_JURIDICA", 0}, {"UTILIZA_ALIQUOTA_DESCONTO", 0},
        {"MODO_NOTA_PRODUTOR_OBS", "R"}, {"DESCONTAR_FUNDEPEC", 0}, {"DESCONTAR_FUNDEINFRA", 0},
        // Título a Pagar, Natureza da Operação
        {"FORMA_CALCULO_VENCIMENTO", "F"}, {"SOMA_DEVOLUCAO_NOTA_ENTRADA", 0}, {"FINALIDADE_EMISSAO", 1},
        {"DESTINATARIO_NF_DEVOLUCAO_PJ", "R"},
        // TFSA, despesas acessórias, animais mortos, bonificação, Fundesa
        {"TFSA_UTILIZA", 0}, {"IMPRIME_DESPESAS_ACESSORIAS", 0}, {"RATEAR_ICMS_ITENS", 0},
        {"IMPRIME_DESPESAS_ACESSORIAS_OC", 0}, {"INFORMAR_ANIMAIS_MORTOS", 0}, {"UTILIZA_BONIFICACAO_RCM", 0},
        {"FUNDESA_CALCULAR", 0},
        // Abate / Geral
        {"EXIBIR_RESUMO_ABATE_DESTINO", 1}, {"EXIBIR_RESUMO_ABATE_SEXO", 0}, {"EXIBIR_RESUMO_ABATE_PESO", 1},
        {"EXIBIR_RESUMO_ABATE_ESPECIE", 0}, {"EXIBIR_RESUMO_ABATE_CLASSIF", 1},
        {"EXIBIR_MEDIA_PESAGEM_CARCACA", 0}, {"GRAVA_DADOS_PORTA", 1}, {"IMPRIME_ROMANEIO_FINAL", 0},
        {"AGUARDA_ESTABILIZACAO", 1}, {"ETQ_ABATE_SEM_RASTREABILIDADE", 0}, {"QUANDO_IMP_ETQ_CARCACA_ABATE", "S"},
        {"LEITURA_ETIQUETA_PESAGEM_ABATE", 0}, {"VALIDAR_ESPECIE_NEGOCIADA_OC", 0},
        {"ABATE_GENERO_NAO_NEGOCIADO", 1}, {"REMOCAO_CUPIM", "P"},
        // Abate / Escala
        {"FECHAMENTO_ESCALA_ABATE", 1}, {"INCLUIR_RASTREADO_MESMO_LOTE", 0}, {"IMPRIME_SOMENTE_LOTE_INTEGRAL", 0},
        {"IMPRIME_PROCEDENCIA", 0}, {"IDENTIFICACAO_EMPRESA_ESCALA", "0"}, {"TIPO_LOTE_ABATE", "A"},
        {"FORMA_ESCALA_ABATE", "E"}, {"LOTE_ABATE_RESERVA_PECUARISTA", 0}, {"LOCAL_RECEBIMENTO_ANIMAIS", "Local"},
        // Abate / Rastreabilidade
        {"PESAGEM_RASTREABILIDADE", 0}, {"PERMITE_ALTERAR_DIA", 1}, {"DATA_EMISSAO_RELATORIO", 1},
        {"CLASSIFICA_CARCACA_PH", 0}, {"OBRIGATORIO_DATA_ABATE_TENDAL", 0}, {"REBAIXAMENTO_PROCEDENCIA", 0},
        {"PERCENT_REBAIXAMENTO_LOTE", 50}, {"UTILIZA_DESCLASSIFICACAO_BANDA", 0}, {"CADASTRAR_GTA_LOTE_ABATE", 0},
        {"DIGITA_PH_COLETOR", 0}, {"METODO_IDENTIFICA_ANIMAL_ABATE", "C"}, {"UTILIZA_SEQ_ESCALA_ABATE", 0},
        {"UTILIZA_CLASSIFICACAO_CANALETA", 0}, {"MODO_DESCLASSIFICACAO_RASTREAB", 1},
        {"UTILIZA_TOLERANCIA_DESCL_IDADE", 0}, {"INFORMA_GENERO_PRIMEIRO_PONTO", 0},
        {"LIMPA_BRINCO_PRIMEIRO_PONTO", 0}, {"OBRIGA_RACA_PRIMEIRO_PONTO", 0}, {"EXIBIR_QUADRO_PONTO1", 0},
        {"INFORMAR_VEICULO_PONTO1", 0}, {"PONTO_DESCLASS_CRONOLOGIA", "CAL"}, {"CONFIRMAR_GENERO_CLAS_FINAL", 0},
        {"PONTO_LEITURA_CRACHA_RASTREAB", 1}, {"MODO_CLASSIFICACAO_FINAL", 1}, {"SOLICITA_SENHA_CLASS_FINAL", 1},
        {"INFORMAR_IDADE_CLASSIF_FINAL", 0}, {"UTILIZA_END_CLASS_FINAL", 0}, {"UTILIZA_ETIQUETAS_SIMULTANEAS", 0},
        {"IMPRIMIR_P1_TRASEIRO", 0}, {"IMPRIMIR_P1_DIANTEIRO", 0}, {"IMPRIMIR_P1_PONTA_AGULHA", 0},
        {"IMPRIMIR_P2_TRASEIRO", 0}, {"IMPRIMIR_P2_DIANTEIRO", 0}, {"IMPRIMIR_P2_PONTA_AGULHA", 0},
        {"UTILIZA_APONTAMENTO_OCORRENCIA", 0}, {"VALIDA_DESTINO_CAMARA", 0}, {"UTILIZA_LIBERACAO_CAMARA", 0},
        {"EXIBIR_CARCACA_FORA_SEQUENCIA", 0}, {"VALIDA_CLASSIF_FINAL_BANDA", 0},
        {"LOCAL_IMP_ETQ_RASTREABILIDADE", 0}, {"UTILIZA_CLASS_AUTO_CARCACA", 0},
        {"NAO_ALTERA_CLASSIF_PONTO_ANT", 0}, {"HABILITADO_UE", 0},
        // Abate / Estoque, Observações Nota Entrada
        {"RENDIMENTO_PADRAO_CARCACA", 0}, {"IMPRIME_TOT_TRIBUTO_INF_NOTA", 1},
        // Settings without a control
        {"FORMA_IMPRESSAO_ETIQUETA", "UN"}, {"PERMITE_ALTERAR_SEQ_ABATE", 0}, {"COTA_ABATE_DATA_DIGITACAO", 0},
        {"UTILIZA_WORKFLOW_PRECO_ACERTO", 0}, {"VALIDAR_COTA_OC", 0}, {"VALIDAR_COTA_METODO", "G"},
        {"UTILIZA_SEQ_AUTOMATICA_PONTO1", 0}, {"PERMITE_ALTERAR_SEQ_LOTE", 1}, {"TIPO_SEQUENCIA_ABATE", "U"},
    };
    for (const Padrao &p : padroes)
        DataSet.FieldByName(p.coluna).SetValue(p.valor);
    // Has to match the code "UN" set in the list above. MainTableBeforePost derives the code from
    // this description and refuses a description it does not know, so a new row needs both.
    DataSet.FieldByName("DESCRICAO_FORMA_IMPRESSAO_ETQ").SetAsString(QStringLiteral("Única"));
}

// Returns true when the category can be used, that is, when it is blank or has no row for this
// company in the operation nature parameters. It returns false after showing the error itself, so
// callers only have to abort. Onde tells the user which field to look at and Rotulo names the
// category.
bool TF_ParametrosCompraGado::CategoriaJaParametrizada(const QVariant &Categoria, const QVariant &Empresa,
                                                       const QString &Onde, const QString &Rotulo)
{
    // A blank category has nothing to clash with, so no query is run. Whether a category may be
    // blank at all is not decided here.
    if (Categoria.isNull() || Categoria.toString().isEmpty())
        return true;
    // Only the existence of a row matters, hence the constant in the SELECT. The search is limited
    // to one company, so the same category registered for another company does not clash.
    Query q;
    q.SQL.Add("SELECT 1 FROM ORVIK_PEC.PARAMETROS_NATUREZA_OPERACAO "
              "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND CODIGO_EMPRESA = :EMPRESA");
    q.ParamByName("CATEGORIA").SetValue(Categoria);
    q.ParamByName("EMPRESA").SetValue(Empresa);
    q.Open();
    if (q.IsEmpty())
        return true;
    MessageDlg(Rotulo + tr(" Já Cadastrada na Tabela de Parametros de Natureza de Operação! Por Favor Verifique") + "\r"
                   + Onde,
               MsgDlgType::mtError, mbOK);
    return false;
}

// Looks the category up with a query kept on the form. The first column holds the active flag, and
// 0 means inactive. Callers must skip blank categories themselves, since a lookup without a row is
// answered as inactive.
bool TF_ParametrosCompraGado::CategoriaEntradaInativa(const QVariant &Categoria)
{
    Q_validaCategoriaAtiva->Close();
    Q_validaCategoriaAtiva->ParamByName("CATEGORIA").SetValue(Categoria);
    Q_validaCategoriaAtiva->Open();
    // A category that does not exist counts as inactive.
    const bool inativa = Q_validaCategoriaAtiva->IsEmpty() || Q_validaCategoriaAtiva->Fields(0).AsInteger() == 0;
    // The result is already in a local, so the query can be closed and is ready for the next
    // category; the rules call this several times in a row.
    Q_validaCategoriaAtiva->Close();
    return inativa;
}

// Any row returned by the query for this commitment and company makes it valid; the contents of
// the row are not read.
bool TF_ParametrosCompraGado::EmpenhoValido(const QVariant &Empenho, const QVariant &Empresa)
{
    Q_Empenho->Close();
    Q_Empenho->ParamByName("EMPENHO").SetValue(Empenho);
    // The type is stated explicitly because a null value carries none of its own, and some of the
    // callers pass the commitment without testing it for blank.
    Q_Empenho->ParamByName("EMPENHO").DataType = FieldType::Float;
    Q_Empenho->ParamByName("EMPRESA").SetValue(Empresa);
    Q_Empenho->ParamByName("EMPRESA").DataType = FieldType::Float;
    Q_Empenho->Open();
    const bool valido = !Q_Empenho->IsEmpty();
    Q_Empenho->Close();
    return valido;
}

// Runs the numbered rules in order and leaves by an exception at the first failure, so the user
// sees one problem at a time and the row is not posted. Most values that are derived on the way
// are held in locals and written after the last rule; a rule that clears a refused field does so
// at once. Place new rules before that final block.
void TF_ParametrosCompraGado::MainTableBeforePost(Query &DataSet)
{
    auto campo = [&DataSet](const char *nome) -> Field & { return DataSet.FieldByName(nome); };
    // Null when the row is posted without the editor. The rules still run then, but messages move
    // no focus, the ledger account rules are skipped and no TFSA row is posted.
    TF_ParametrosCompraGadoDetalhe *ed = F_ParametrosCompraGadoDetalhe;
    const QVariant empresa = campo("CODIGO_EMPRESA").Value();

    // 1
    if (!vazio(campo("TFSA_CODIGO_OCORRENCIA"))) {
        // NVL turns an unset flag into 0, so a null result can only mean that the occurrence was
        // not found. This rule refuses the 0, not the null.
        const QVariant deduz = RetornaValorCampo("ORVIK_PEC.OCORRENCIA", "NVL(DEDUZIR_ACERTO, 0)", "CODIGO_OCORRENCIA",
                                                 QString(), campo("TFSA_CODIGO_OCORRENCIA").Value());
        if (!deduz.isNull() && deduz.toInt() == 0)
            recusa(tr("Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique"),
                   MsgDlgType::mtWarning);
    }
    // 2, 3
    const auto layoutInativo = [&](const char *coluna, QWidget *controle) {
        // A blank layout is accepted, as the column is optional; the status is asked only for a
        // layout that was informed, and only the answer 0 refuses it.
        if (!vazio(campo(coluna)) && LayoutExportacaoAtivo(campo(coluna).Value()) == 0)
            recusa(tr("O Layout (") + campo(coluna).AsString() + tr(") encontra-se inativo! Por favor, verifique! "),
                   MsgDlgType::mtError, controle);
    };
    layoutInativo("ID_LAYOUT_ETQ_ABATE", ed ? ed->DBEdit_ID_LAYOUT_ETQ_ABATE : nullptr);
    layoutInativo("LAYOUT_ETIQUETA_CLASSIFICACAO", ed ? ed->DBEdit_LAYOUT_ETIQUETA_CLASSIFICACAO : nullptr);
    // 4
    if (campo("UTILIZA_DESCLASSIFICACAO_BANDA").AsInteger() == 1
        && campo("METODO_IDENTIFICA_ANIMAL_ABATE").AsString() == QLatin1String("C"))
        recusa(tr("Atenção! Quando o Método de Identificação do animal na Rastreabilidade é por \"Crahá\", não é "
                  "possível utilizar o \"Controle Desclassificação por Banda\"!"),
               MsgDlgType::mtWarning);
    // 5
    if (campo("DESCONTAR_FUNDEPEC").AsInteger() == 1 && campo("DESCONTAR_FUNDEINFRA").AsInteger() == 1)
        recusa(tr("Atenção! Não pode ativar a geração do Fundepec e Fundeinfra ao mesmo tempo. Desative uma opção!."),
               MsgDlgType::mtWarning);
    // 6
    if (campo("UTILIZA_WORKFLOW_PRECO_ACERTO").AsInteger() == 1 && vazio(campo("FORMA_CONTROLE_WORKFLOW_ACERTO")))
        recusa(tr("Atenção! Informe a Forma de Controle de Alteração de Preços no Acerto - Aba Faturamento"),
               MsgDlgType::mtWarning);
    // 7
    if (campo("UTILIZA_TOLERANCIA_DESCL_IDADE").AsInteger() == 1 && zeroOuVazio(campo("TOLERANCIA_MES")))
        recusa(tr("Atenção! Informe a Tolerância para Desclassificação por Idade - Aba Abate - Rastreabilidade - "
                  "Ponto de Controle - Ponto de Controle #1"),
               MsgDlgType::mtWarning);
    // 8, 9
    if (campo("TFSA_UTILIZA").AsInteger() == 1 && vazio(campo("TFSA_CODIGO_OCORRENCIA")))
        recusa(tr("Atenção! Informe o Código da Ocorrência TFSA no Acerto - Aba Faturamento / TFSA"),
               MsgDlgType::mtWarning);
    if (campo("TFSA_UTILIZA").AsInteger() == 1 && vazio(campo("TFSA_CODIGO_INDICE")))
        recusa(tr("Atenção! Informe o Código da Moeda TFSA no Acerto - Aba Faturamento / TFSA"),
               MsgDlgType::mtWarning);
    // 10, 11
    if (vazio(campo("LOCAL_RECEBIMENTO_ANIMAIS")))
        recusa(tr("Atenção! Informe o Local Recebimento de Animais - Aba Abate / Escala."), MsgDlgType::mtWarning);
    // The length is taken from the untrimmed text, so spaces count towards the five characters.
    // The rule before it has already refused a text of spaces alone.
    if (campo("LOCAL_RECEBIMENTO_ANIMAIS").AsString().length() < 5)
        recusa(tr("Atenção! O Local Recebimento de Animais - Aba Abate / Escala - não poder ser menor que 5 "
                  "caracteres."),
               MsgDlgType::mtWarning);
    // 12
    {
        Field &f = campo("CATEGORIA_DEVOLUCAO_SAIDA");
        // The category is checked on a new row or when it was changed. A stored row whose category
        // became inactive later can therefore still be saved after changes to other fields.
        const bool novo = DataSet.State() == DataSetState::Insert;
        if ((novo || f.Value() != f.OldValue()) && !VerificaCategoriaPedidoAtiva(f.AsFloat()))
            Abort();
    }
    // 13 to 16: with the unified chart of accounts the commitments are ledger accounts.
    if (ed && ed->PlanoContasUnificado == 1) {
        // The Funrural, purchase and ICMS advance accounts are looked up even when blank, so the
        // query decides about them.
        if (!EmpenhoValido(campo("EMPENHO_FUNRURAL").Value(), empresa))
            recusa(tr("Conta Contábil Funrural inválida, não pertencente á empresa ou não visível no Módulo "
                      "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                   MsgDlgType::mtError);
        // The transfer account is the one of the four that may stay blank: the lookup is made only
        // when it has a value.
        if (!vazio(campo("EMPENHO_TRANSFERENCIA")) && !EmpenhoValido(campo("EMPENHO_TRANSFERENCIA").Value(), empresa))
            recusa(tr("Conta Contábil Transferência inválida, não pertencente a empresa ou não visível no Módulo "
                      "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                   MsgDlgType::mtError);
        if (!EmpenhoValido(campo("EMPENHO_ADIANTAMENTO").Value(), empresa))
            recusa(tr("Conta Contábil Compra inválida, não pertencente á empresa ou não visível no Módulo "
                      "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                   MsgDlgType::mtError);
        if (!EmpenhoValido(campo("EMPENHO_ADIANTAMENTO_ICMS").Value(), empresa))
            recusa(tr("Conta Contábil Adiantamento ICMS inválida, não pertencente á empresa ou não visível no "
                      "Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                   MsgDlgType::mtError);
    }
    // 17
    if (campo("SOMA_DEVOLUCAO_NOTA_ENTRADA").AsInteger() == 1
        && !TF_ParametrosCompraGadoDetalhe::ValidarOcorrenciaAcerto(campo("CODIGO_OCORRENCIA_DEV_PFISICA").Value()))
        Abort();
    // 18: the ICMS group is typed by its code and kept by its sequential.
    QVariant grupoIcms = campo("SEQUENCIAL_GRUPO_ICMS").Value();
    // A blank code takes the group off the row, so the sequential becomes null; a matching code
    // brings its own sequential, and an unmatched one leaves the present value. The result waits
    // in the local because a later rule may still refuse the row.
    if (vazio(campo("CODIGO_GRUPO_ICMS"))) {
        grupoIcms = QVariant();
    } else {
        const QVariant seq = RetornaValorCampo("ORVIK_VEN.GRUPO_ICMS", "SEQUENCIAL_GRUPO_ICMS", "CODIGO_GRUPO_ICMS",
                                               QString(), campo("CODIGO_GRUPO_ICMS").Value());
        if (!seq.isNull())
            grupoIcms = seq;
    }
    // 19
    if (campo("UTILIZA_END_CLASS_FINAL").AsInteger() == 1 && vazio(campo("CODIGO_ALMOXARIFADO_PADRAO")))
        recusa(tr("Como Utiliza Endereçamento na Classificação Final, o Almoxarifado Padrão deve ser preenchido! "),
               MsgDlgType::mtError);
    // 20 to 23
    if (campo("UTILIZA_BONIFICACAO_RCM").AsInteger() == 1) {
        // These four rules test for absence only, so a typed 0 is accepted as a limit or an index.
        if (vazio(campo("RCM_MINIMO")))
            recusa(tr("É necessário informar um valor para o RCM Mínimo! "), MsgDlgType::mtError);
        if (vazio(campo("RCM_MAXIMO")))
            recusa(tr("É necessário informar um valor para o RCM Máximo! "), MsgDlgType::mtError);
        if (vazio(campo("INDICE_BONIFICACAO_MIN")))
            recusa(tr("É necessário informar uma aliquota para o Índice de Bonificação Mínimo! "), MsgDlgType::mtError);
        if (vazio(campo("INDICE_BONIFICACAO_MAX")))
            recusa(tr("É necessário informar uma aliquota para o Índice de Bonificação Máximo! "), MsgDlgType::mtError);
    }
    // 24
    QString formaEtiqueta;
    {
        // The user picks a description and the row keeps a two-letter code: "Traseiro/Dianteiro"
        // becomes TD. The comparison is exact, including case and accent, so a reworded option
        // must be changed here, in the message and in the default of new rows.
        const QString descricao = campo("DESCRICAO_FORMA_IMPRESSAO_ETQ").AsString();
        // The accented text needs QStringLiteral. QLatin1String would read the UTF-8 bytes of the
        // first letter as two characters and the comparison would fail.
        if (descricao == QStringLiteral("Única"))
            formaEtiqueta = "UN";
        else if (descricao == QLatin1String("Traseiro/Dianteiro"))
            formaEtiqueta = "TD";
        else if (descricao == QLatin1String("Traseiro/PA/Dianteiro"))
            formaEtiqueta = "TP";
        else {
            // A blank description also ends here, so the code cannot be left without a value.
            MessageBox(tr("O campo \"Forma de Impressão Etiqueta\" deve conter algum dos seguintes valores:") + "\r"
                           + tr("-> Única") + "\r\n" + tr("-> Traseiro/Dianteiro") + "\r" + tr("-> Traseiro/PA/Dianteiro"),
                       tr(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
            Abort();
        }
    }
    // 25 to 27
    const QString faturamentoEntrada = tr("Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - "
                                          "Grupo Categoria - ");
    // The cash, credit and input return categories must not also be registered in the operation
    // nature parameters. CategoriaJaParametrizada has already shown the message when it returns
    // false, so a bare Abort is enough.
    if (!CategoriaJaParametrizada(campo("CATEGORIA_A_PRAZO").Value(), empresa, faturamentoEntrada + tr("Campo A Prazo. "),
                                  tr("Categoria A Prazo")))
        Abort();
    if (!CategoriaJaParametrizada(campo("CATEGORIA_A_VISTA").Value(), empresa, faturamentoEntrada + tr("A Vista. "),
                                  tr("Categoria A Vista")))
        Abort();
    if (!CategoriaJaParametrizada(campo("CATEGORIA_DEVOLUCAO_ENTRADA").Value(), empresa,
                                  tr("Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo "
                                     "Categoria - NF Entrada. "),
                                  tr("Categoria de Devolução")))
        Abort();
    // 28 to 31
    const struct {
        // One line for each category: the column, the message of its refusal and the control that
        // gets the focus. The order of the lines is the order in which problems are reported.
        const char *coluna;
        QString mensagem;
        QWidget *controle;
    } categorias[] = {
        {"CATEGORIA_A_PRAZO", tr("Categoria a Prazo informada não está ativa! "), ed ? ed->DBEdit_CATEGORIA_A_PRAZO : nullptr},
        {"CATEGORIA_A_VISTA", tr("Categoria a Vista informada não está ativa! "), ed ? ed->DBEdit_CATEGORIA_A_VISTA : nullptr},
        {"CATEGORIA_COMPLEMENTO", tr("Categoria de Complemento informada não está ativa! "),
         ed ? ed->DBEdit_CATEGORIA_COMPLEMENTO : nullptr},
        {"CATEGORIA_DEVOLUCAO_ENTRADA", tr("Categoria de Devolução de Entrada informada não está ativa! "),
         ed ? ed->DBEdit_CATEGORIA_DEVOLUCAO_ENTRADA : nullptr},
    };
    // The blank test has to come first, because CategoriaEntradaInativa answers true for a
    // category it cannot find and a blank optional field would be refused.
    for (const auto &c : categorias)
        if (!vazio(campo(c.coluna)) && CategoriaEntradaInativa(campo(c.coluna).Value()))
            recusa(c.mensagem, MsgDlgType::mtError, c.controle);
    // 32, 50, 51, 52: a refused tax type is cleared.
    const auto tipoImposto = [&](const char *coluna, const QString &naoCadastrado, const QString &naoEntrada) {
        // Returns to the caller only for an accepted tax type. Each refusal shows its own message
        // and then shares the clearing and the Abort below the switch.
        switch (VerificaTipoImposto(campo(coluna).Value())) {
        case SituacaoTipoImposto::NaoCadastrado:
            MessageDlg(naoCadastrado, MsgDlgType::mtError, mbOK);
            break;
        case SituacaoTipoImposto::NaoEntrada:
            MessageDlg(naoEntrada, MsgDlgType::mtError, mbOK);
            break;
        case SituacaoTipoImposto::Reservado:
            MessageDlg(tr("Tipo Imposto inválido !"), MsgDlgType::mtError, mbOK);
            break;
        default:
            // Any status not named above is accepted, so a new kind of refusal needs its own case
            // here.
            return;
        }
        // Must come before Abort, since nothing after Abort runs.
        campo(coluna).Clear();
        Abort();
    };
    // Both fields must have content; without that condition two blank tax types could count as
    // equal and be refused. The values are compared as numbers.
    const auto iguais = [&](const char *a, const char *b) {
        return !vazio(campo(a)) && !vazio(campo(b)) && campo(a).AsFloat() == campo(b).AsFloat();
    };
    // Clears the column given first and leaves the one it clashed with, so the field the user has
    // to fill in again is the one named at the start of the message.
    const auto recusaLimpando = [&](const char *coluna, const QString &mensagem) {
        MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
        campo(coluna).Clear();
        Abort();
    };
    // This tax type is checked even when blank, so VerificaTipoImposto decides about a missing
    // one. The other three further down are checked only when informed.
    tipoImposto("TIPO_IMPOSTO_FUNRURAL", tr("Tipo Imposto Funrural/Descontos não cadastrado !"),
                tr("Tipo Imposto Funrural/Descontos não é do tipo entrada !"));
    // 33, 34
    if (!vazio(campo("UNIDADE_MEDIDA_NOTA_ENTRADA"))) {
        // NVL separates two situations: null means that the unit does not exist, and 0 that it
        // exists but is not visible for input invoicing. Each has its own message.
        const QVariant visivel = RetornaValorCampo("ORVIK_MAT.UNIDADE_MEDIDA", "NVL(VISIVEL_FATURAMENTO_ENTRADA, 0)",
                                                   "CODIGO_UNIDADE_MEDIDA", QString(),
                                                   campo("UNIDADE_MEDIDA_NOTA_ENTRADA").Value());
        if (visivel.isNull())
            recusa(tr("Atenção Unidade de Medida Nota Entrada não cadastrada!"), MsgDlgType::mtWarning);
        if (visivel.toInt() == 0)
            recusa(tr("Atenção Unidade de Medida não permitida para o Faturamento de Entrada de Matéria Prima!"),
                   MsgDlgType::mtWarning);
    }
    // 35, 36
    if (campo("UTILIZA_DESCONTO_DEFAULT_PRECO").AsInteger() == 1 && zeroOuVazio(campo("PERC_DESCONTO_ACERTO_PRECO")))
        recusa(tr("É Necessário Informar um Percentual de Desconto para o Acerto!"), MsgDlgType::mtWarning,
               ed ? ed->DBEdit_PERC_DESCONTO_ACERTO_PRECO : nullptr);
    // Zero is refused along with blank: once the validity is in use, it needs a number of days.
    if (campo("UTILIZA_VALIDADE_OC").AsInteger() == 1 && zeroOuVazio(campo("DIAS_VALIDADE_OC")))
        recusa(tr("É Necessário Informar uma quantidade de dias para Validade!"), MsgDlgType::mtWarning,
               ed ? ed->DBEdit_DIAS_VALIDADE_OC : nullptr);
    // 37, 38
    {
        // Each flag is 0 or 1, so the sum is the number of marked summaries. The defaults give 1 +
        // 0 + 1 + 0 + 1 = 3, which passes; only 0 and 5 are refused. A sixth summary would need
        // its column here and a new limit.
        const qint64 resumos = campo("EXIBIR_RESUMO_ABATE_DESTINO").AsInteger() + campo("EXIBIR_RESUMO_ABATE_SEXO").AsInteger()
            + campo("EXIBIR_RESUMO_ABATE_PESO").AsInteger() + campo("EXIBIR_RESUMO_ABATE_ESPECIE").AsInteger()
            + campo("EXIBIR_RESUMO_ABATE_CLASSIF").AsInteger();
        if (resumos == 5)
            recusa(tr("Não é Permitido marcar os Cinco resumos para o Abate, devido ao Posicionamento de Tela, Marque "
                      "no Máximo Quatro!"),
                   MsgDlgType::mtWarning);
        if (resumos == 0)
            recusa(tr("É Necessário Marcar ao Menos um Resumo de Abate!"), MsgDlgType::mtWarning);
    }
    // 39
    if (campo("RENDIMENTO_PADRAO_CARCACA").AsFloat() < 0)
        recusa(tr("ATENÇÃO! O Redinmento Padrão da Carcaça deverá ser maior que 0 (Zero). Por favor verique."),
               MsgDlgType::mtWarning);
    // 40 (the pending TFSA row) is posted below, once every check passed.
    // 41
    if (campo("INFORMAR_ANIMAIS_MORTOS").AsInteger() == 1
        && (vazio(campo("TIPIFICACAO_MORTOS")) || vazio(campo("QUALIDADE_MORTOS")) || vazio(campo("TIPIFICACAO_SEQUESTRO"))
            || vazio(campo("QUALIDADE_SEQUESTRO"))))
        recusa(tr("Operação não permitida! Foi marcado o campo Informar Animais Mortos no Acerto e não foram "
                  "informados todos os dados referentes ao Destino e a Qualidade. Por favor verifique."),
               MsgDlgType::mtWarning);
    // 42 to 47
    if (campo("DESCONTAR_FUNDEPEC").AsInteger() == 1) {
        // With Fundepec on, its description, rate and tax type are all required, and the focus
        // goes to the first one missing. The rate is tested for absence only, so 0 passes.
        // Fundeinfra below follows the same pattern, and an earlier rule has already refused
        // having both on.
        if (vazio(campo("DESCRICAO_CAMPO_FUNDEPEC")))
            recusa(tr("É necessário informar a Descrição do Campo Fundepec!"), MsgDlgType::mtInformation,
                   ed ? ed->DBEdit_DESCRICAO_CAMPO_FUNDEPEC : nullptr);
        if (vazio(campo("ALIQUOTA_FUNDEPEC")))
            recusa(tr("É necessário informar a Alíquota Fundepec!"), MsgDlgType::mtInformation,
                   ed ? ed->DBEdit_ALIQUOTA_FUNDEPEC : nullptr);
        if (vazio(campo("TIPO_IMPOSTO_FUNDEPEC")))
            recusa(tr("É necessário informar o Tipo Imposto Fundepec!"), MsgDlgType::mtInformation,
                   ed ? ed->DBEdit_TIPO_IMPOSTO_FUNDEPEC : nullptr);
    }
    if (campo("DESCONTAR_FUNDEINFRA").AsInteger() == 1) {
        if (vazio(campo("DESCRICAO_CAMPO_FUNDEINFRA")))
            recusa(tr("É necessário informar a Descrição do Campo Fundeinfra!"), MsgDlgType::mtInformation,
                   ed ? ed->DBEdit_DESCRICAO_CAMPO_FUNDEINFRA : nullptr);
        if (vazio(campo("ALIQUOTA_FUNDEINFRA")))
            recusa(tr("É necessário informar a Alíquota Fundeinfra!"), MsgDlgType::mtInformation,
                   ed ? ed->DBEdit_ALIQUOTA_FUNDEINFRA : nullptr);
        if (vazio(campo("TIPO_IMPOSTO_FUNDEINFRA")))
            recusa(tr("É necessário informar o Tipo Imposto Fundeinfra!"), MsgDlgType::mtInformation,
                   ed ? ed->DBEdit_TIPO_IMPOSTO_FUNDEINFRA : nullptr);
    }
    // 48, 49: the totals are the sums of their parts, whatever the editor last showed.
    const double totalPf = campo("FUNRURAL_PF_CONTRIBUICAO").AsFloat() + campo("FUNRURAL_PF_GILRAL").AsFloat()
        + campo("FUNRURAL_PF_SENAR").AsFloat();
    const double totalPj = campo("FUNRURAL_PJ_CONTRIBUICAO").AsFloat() + campo("FUNRURAL_PJ_GILRAL").AsFloat()
        + campo("FUNRURAL_PJ_SENAR").AsFloat();
    // The informed rate must equal the sum of its three parts at four decimals. With parts 1.2,
    // 0.1 and 0.2 the rate has to be 1.5; a rate of 1.5001 compares 15001 with 15000 and is
    // refused.
    if (!iguaisPercentual(campo("FUNRURAL_PESSOA_FISICA").AsFloat(), totalPf))
        recusa(tr("Atenção! O Percetual do Funrural Pessoa Física esta diferente do Total de Percentual da Composição "
                  "da Alíquota - Aba Faturamento - Funrural - Composição Alíquota"),
               MsgDlgType::mtWarning);
    if (!iguaisPercentual(campo("FUNRURAL_PESSOA_JURIDICA").AsFloat(), totalPj))
        recusa(tr("Atenção! O Percetual do Funrural Pessoa Jurídica esta diferente do Total de Percentual da Composição "
                  "da Alíquota - Aba Faturamento - Funrural - Composição Alíquota"),
               MsgDlgType::mtWarning);
    // 50
    if (!vazio(campo("TIPO_IMPOSTO_CONTRIBUICAO_PREV"))) {
        tipoImposto("TIPO_IMPOSTO_CONTRIBUICAO_PREV", tr("Tipo Imposto Contribuição Previdenciária não cadastrado !"),
                    tr("Tipo Imposto Contribuição Previdenciária não é do tipo entrada !"));
        // Reached only with a valid tax type, as tipoImposto does not return for a refused one.
        // Each of the optional types is compared with types that were checked before it, and the
        // later one is cleared on a clash.
        if (iguais("TIPO_IMPOSTO_CONTRIBUICAO_PREV", "TIPO_IMPOSTO_FUNRURAL"))
            recusaLimpando("TIPO_IMPOSTO_CONTRIBUICAO_PREV",
                           tr("Tipo Imposto Contribuição Previdenciária não pode ser Igual ao Tipo Imposto Funrural! Por "
                              "favor Verique."));
    }
    // 51
    if (!vazio(campo("TIPO_IMPOSTO_GILRAT"))) {
        tipoImposto("TIPO_IMPOSTO_GILRAT", tr("Tipo Imposto GILRAT não cadastrado !"),
                    tr("Tipo Imposto GILRAT não é do tipo entrada !"));
        if (iguais("TIPO_IMPOSTO_GILRAT", "TIPO_IMPOSTO_CONTRIBUICAO_PREV"))
            recusaLimpando("TIPO_IMPOSTO_GILRAT", tr("Tipo Imposto GILRAT não pode ser igual ao Tipo Imposto "
                                                     "Contribuição Previdenciária! Por favor Verifique."));
        if (iguais("TIPO_IMPOSTO_GILRAT", "TIPO_IMPOSTO_FUNRURAL"))
            recusaLimpando("TIPO_IMPOSTO_GILRAT",
                           tr("Tipo Imposto GILRAT não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique."));
    }
    // 52
    if (!vazio(campo("TIPO_IMPOSTO_SENAR"))) {
        tipoImposto("TIPO_IMPOSTO_SENAR", tr("Tipo Imposto SENAR não cadastrado !"),
                    tr("Tipo Imposto SENAR não é do tipo entrada !"));
        if (iguais("TIPO_IMPOSTO_SENAR", "TIPO_IMPOSTO_GILRAT"))
            recusaLimpando("TIPO_IMPOSTO_SENAR",
                           tr("Tipo Imposto SENAR não pode ser igual ao Tipo Imposto GILRAT! Por favor Verifique."));
        if (iguais("TIPO_IMPOSTO_SENAR", "TIPO_IMPOSTO_FUNRURAL"))
            recusaLimpando("TIPO_IMPOSTO_SENAR",
                           tr("Tipo Imposto SENAR não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique."));
    }
    // 53 to 55
    if (campo("UTILIZA_CLASS_AUTO_CARCACA").AsInteger() != 2) {
        // The API fields belong to mode 2 alone, so in any other mode id and description are
        // dropped and no stale link stays on the row. The null tests avoid writing to fields that
        // are already empty.
        if (!campo("ID_API_CLASS_AUTO_CARCACA").IsNull())
            campo("ID_API_CLASS_AUTO_CARCACA").Clear();
        if (!campo("DESC_API_CLASS_AUTO_CARCACA").IsNull())
            campo("DESC_API_CLASS_AUTO_CARCACA").Clear();
    } else {
        // An id of 0 counts as missing. Both fields are emptied before the Abort so that the
        // description does not outlive the id.
        if (zeroOuVazio(campo("ID_API_CLASS_AUTO_CARCACA"))) {
            MessageDlg(tr("Atenção! É obrigatório informar a Api de Classificação Automatizada de Carcaças. Por favor "
                          "verifique!"),
                       MsgDlgType::mtError, mbOK);
            campo("ID_API_CLASS_AUTO_CARCACA").Clear();
            campo("DESC_API_CLASS_AUTO_CARCACA").Clear();
            Abort();
        }
        const QVariant nome = RetornaValorCampo("ORVIK_MAT.INTEGRACAO_API", "NOME", "ID_INTEGRACAO_API", QString(),
                                                campo("ID_API_CLASS_AUTO_CARCACA").Value());
        if (nome.isNull()) {
            MessageDlg(tr("Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!"),
                       MsgDlgType::mtError, mbOK);
            // Only the description is cleared here: the id that was not found stays in the row,
            // where the user can see and correct it.
            campo("DESC_API_CLASS_AUTO_CARCACA").Clear();
            Abort();
        }
        // The name is taken from the integration table at each save, so the description follows
        // the id whatever the field held before.
        campo("DESC_API_CLASS_AUTO_CARCACA").SetValue(nome);
    }

    // Every check passed: the derivations take effect and the pending TFSA row is stored.
    if (grupoIcms != campo("SEQUENCIAL_GRUPO_ICMS").Value())
        campo("SEQUENCIAL_GRUPO_ICMS").SetValue(grupoIcms);
    // The code is written only when it differs from the one in the row, as is the ICMS group
    // above, so a save that changes neither leaves both fields untouched.
    if (campo("FORMA_IMPRESSAO_ETIQUETA").AsString() != formaEtiqueta)
        campo("FORMA_IMPRESSAO_ETIQUETA").SetAsString(formaEtiqueta);
    // The totals are overwritten with the sums used in the comparison above, so the stored total
    // and its parts agree even if the editor showed something else.
    campo("FUNRURAL_PF_TOTAL").SetAsFloat(totalPf);
    campo("FUNRURAL_PJ_TOTAL").SetAsFloat(totalPj);
    // Post is called only when the TFSA row is being edited or inserted, as there is nothing
    // pending otherwise. Being the last step, it leaves the TFSA row open for editing when one of
    // the rules refuses the main row.
    if (ed && (ed->Q_TFSA->State() == DataSetState::Edit || ed->Q_TFSA->State() == DataSetState::Insert))
        ed->Q_TFSA->Post();
}

// Writes the two Funrural notes from the current row of the main table straight to the parameters
// table. The company's row must already be in the database: an UPDATE that matches no row raises
// no error, so texts written before the insert would be lost silently. Callers therefore apply the
// row first.
void TF_ParametrosCompraGado::GravaTextosDanfe()
{
    Query q;
    q.SQL.Add("UPDATE ORVIK_PEC.PARAMETROS SET OBSERVACAO_FUNRURAL_FOLHA = :FOLHA, "
              "OBSERVACAO_FUNRURAL_RECEITA = :RECEITA WHERE CODIGO_EMPRESA = :EMPRESA");
    q.ParamByName("FOLHA").DataType = FieldType::String;
    q.ParamByName("FOLHA").SetAsString(MainTable->FieldByName("OBSERVACAO_FUNRURAL_FOLHA").AsString());
    q.ParamByName("RECEITA").DataType = FieldType::String;
    q.ParamByName("RECEITA").SetAsString(MainTable->FieldByName("OBSERVACAO_FUNRURAL_RECEITA").AsString());
    // The company code is the whole key of the UPDATE, so the main table must still be on the
    // saved row when this runs.
    q.ParamByName("EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
    q.ExecSQL();
}

// Runs after each post and decides who stores the row: the editor, when its transaction is open,
// or this method, for a post made outside one. Doing both would apply the row and its texts twice.
void TF_ParametrosCompraGado::MainTableAfterPost(Query &DataSet)
{
    TCF_ParametrosCompraGado::MainTableAfterPost(DataSet);
    Database *db = DataSet.GetDatabase();
    // Inside a save the editor applies the row and writes the texts in its
    // transaction; any other post is stored here, row and texts together.
    if (db->InTransaction())
        return;
    SaveUpdates(*db, {&DataSet}, [&] {
        // An empty table or a deleted current row has no parameters left to receive the texts, so
        // only the pending changes are saved.
        if (DataSet.RecordCount() > 0 && DataSet.GetUpdateStatus() != UpdateStatus::Deleted)
            GravaTextosDanfe();
    });
}

void TF_ParametrosCompraGado::MainTableAfterOpen(Query &DataSet)
{
    TCF_ParametrosCompraGado::MainTableAfterOpen(DataSet);
    // The formats change what is shown and not what is stored. The lot percentage shows two
    // decimals, so the default 50 appears with two zeros, while the two tare weights show three.
    DataSet.FieldByName("PERCENT_REBAIXAMENTO_LOTE").DisplayFormat = "##,###,##0.00";
    DataSet.FieldByName("TARA_PESAGEM_FETO").DisplayFormat = "##,###,##0.000";
    DataSet.FieldByName("TARA_PESAGEM_CARCACA").DisplayFormat = "##,###,##0.000";
    // The rates show two decimals while MainTableBeforePost compares them at four, so 1.5001 and
    // 1.5 look the same on screen but are different to that rule.
    for (const char *c : {"FUNRURAL_PF_CONTRIBUICAO", "FUNRURAL_PF_GILRAL", "FUNRURAL_PF_SENAR", "FUNRURAL_PJ_CONTRIBUICAO",
                          "FUNRURAL_PJ_GILRAL", "FUNRURAL_PJ_SENAR", "FUNRURAL_PF_TOTAL", "FUNRURAL_PJ_TOTAL"})
        DataSet.FieldByName(c).DisplayFormat = "##0.00";
}

// Shows the lot reservation check box only if the configuration is on and the lot type is "M". It
// sets visibility alone: the value in the row stays as it is. Call it again when the lot type
// changes, since the type is read only at the moment of the call.
void TF_ParametrosCompraGado::HabilitaDesabilitaCheckLote()
{
    TF_ParametrosCompraGadoDetalhe *ed = F_ParametrosCompraGadoDetalhe;
    // The check box lives in the editor, so without an open editor there is nothing to show or
    // hide.
    if (!ed)
        return;
    // A missing setting counts as off, the same as any value other than 1. A new row starts with
    // lot type "A", so the box stays hidden there until the type is changed.
    const QVariant config = RetornaConfiguracao("LOTES_ABATE_MANUAL_RESERVADOS");
    ed->DBCheck_LOTE_ABATE_RESERVA_PECUARISTA->setVisible(
        !config.isNull() && config.toInt() == 1 && MainTable->FieldByName("TIPO_LOTE_ABATE").AsString() == QLatin1String("M"));
}

// Sets or removes the permission for an additional freight value directly in the employee table,
// for one user or for all who have a user name. It opens no transaction of its own.
void TF_ParametrosCompraGado::AtualizaPermissaoUsuarioValorAdicionalFrete(const QString &Username,
                                                                        TPermissaoUsuario Permissao)
{
    // An empty user name stands for every employee who has one.
    Query q;
    // The IS NOT NULL condition matters for the update of all employees, where it leaves out those
    // without a user name. The cast gives the parameter a type in the IS NULL test, where no
    // column next to it would supply one.
    q.SQL.Add("UPDATE ORVIK_RH.FUNCIONARIO SET PERMITE_VALOR_ADICIONAL_FRETE = :PERMITE "
              "WHERE USERNAME IS NOT NULL AND (CAST(:USUARIO AS VARCHAR) IS NULL OR USERNAME = :USUARIO)");
    // Only puIncluir grants the permission; any other value of the enumeration stores 0 and takes
    // it away.
    q.ParamByName("PERMITE").SetAsInteger(Permissao == puIncluir ? 1 : 0);
    q.ParamByName("USUARIO").DataType = FieldType::String;
    q.ParamByName("USUARIO").SetAsString(Username);
    q.ExecSQL();
}
