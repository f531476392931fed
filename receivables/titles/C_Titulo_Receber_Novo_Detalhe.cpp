#include "receivables/titles/C_Titulo_Receber_Novo_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Guard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

void TOrigemReceberRadioGroup::userChanged()
{
    TDBRadioGroup::userChanged();
    UpdateRecord();
    if (OnUserClick)
        Guard(this, [&] { OnUserClick(this); });
}

TCF_Titulo_Receber_Novo_Detalhe::TCF_Titulo_Receber_Novo_Detalhe(QWidget *owner, DataSource *titulos)
    : TF_DetailGrid2(owner), DS_Titulo_Receber(titulos)
{
    setObjectName("F_Titulo_Receber_Novo_Detalhe");
    resize(1180, 720);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes do Título a Receber"));

    b_parcela = kit.Button(ToolBar1, "b_parcela", QT_TR_NOOP("G&erar Parcelas"), QT_TR_NOOP("Gera as parcelas do Título"));
    b_parcela->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    b_aprovacao = kit.Button(ToolBar1, "b_aprovacao", QT_TR_NOOP("Enviar Aprovação"), QT_TR_NOOP("Enviar para Aprovação"));
    b_aprovacao->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    ToolBar1->Arrange();

    Q_Parametros = kit.NewQuery("Q_Parametros",
                                "SELECT /*PRG #4050*/ * FROM ORVIK_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

    auto *formLayout = static_cast<QVBoxLayout *>(layout());
    auto campo = [this](const char *nome) { return Bind{DS_Titulo_Receber, QLatin1String(nome)}; };

    // Header: the parties and accounts on the left; origin, users and approval on the right.
    Panel_Cabecalho = kit.Make<QFrame>(this, "Panel_Cabecalho");
    auto *cabecalho = new QHBoxLayout(Panel_Cabecalho);
    cabecalho->setContentsMargins(0, 0, 0, 0);
    auto *partes = kit.Make<QWidget>(Panel_Cabecalho, "Panel_Partes");
    cabecalho->addWidget(partes, 1);
    {
        FormRows rows(kit, partes);
        rows.Row(QT_TR_NOOP("Chave"))
            .Add(DBText_Chave, "DBText_Chave", campo("CHAVE"), 90)
            .Add(DBEdit_Numero, "DBEdit_Numero", campo("NUMERO_TITULO"), 160);
        rows.Row(QT_TR_NOOP("Local"))
            .Add(DBEdit_Local, "DBEdit_Local", campo("CODIGO_EMPRESA_LOCAL"), 70)
            .Lookup(b_Local, "b_Local")
            .Add(DBText_Local, "DBText_Local", campo("RAZAO_SOCIAL_EMPRESA_ORIGEM"));
        rows.Row(QT_TR_NOOP("Empresa"))
            .Add(DBEdit_Empresa, "DBEdit_Empresa", campo("CODIGO_EMPRESA"), 70)
            .Lookup(b_Empresa, "b_Empresa")
            .Add(DBText_Empresa, "DBText_Empresa", campo("RAZAO_SOCIAL_EMPRESA"));
        rows.Row(QT_TR_NOOP("Espécie"))
            .Add(DBEdit_Especie, "DBEdit_Especie", campo("CODIGO_ESPECIE"), 70)
            .Lookup(b_Especie, "b_Especie")
            .Add(DBText_Especie, "DBText_Especie", campo("DESCRICAO_ESPECIE_TITULO"));
        rows.Row(QT_TR_NOOP("Cliente"))
            .Add(DBEdit_Cliente, "DBEdit_Cliente", campo("CODIGO_CLIENTE"), 70)
            .Lookup(b_Cliente, "b_Cliente")
            .Add(DBText_Cliente, "DBText_Cliente", campo("RAZAO_SOCIAL_CLIENTE"))
            .Add(Label_CNPJ, "Label_CNPJ", 150);
        rows.Row(QT_TR_NOOP("Cedente"))
            .Add(DBEdit_Cedente, "DBEdit_Cedente", campo("CODIGO_CEDENTE"), 70)
            .Lookup(b_Cedente, "b_Cedente")
            .Add(DBText_Cedente, "DBText_Cedente", campo("RAZAO_SOCIAL_CEDENTE"));
        rows.Row(QT_TR_NOOP("Emitente"))
            .Add(DBEdit_Emitente, "DBEdit_Emitente", campo("CODIGO_CLIENTE_EMITENTE"), 70)
            .Lookup(b_Emitente, "b_Emitente")
            .Add(DBText_Emitente, "DBText_Emitente", campo("EMITENTE"));
        rows.Row(QT_TR_NOOP("Agente"))
            .Add(DBEdit_Agente, "DBEdit_Agente", campo("CODIGO_REPRESENTANTE"), 70)
            .Lookup(b_Agente, "b_Agente")
            .Add(DBText_Agente, "DBText_Agente", campo("RAZAO_SOCIAL_REPRESENTANTE"));
        rows.Row(QT_TR_NOOP("Empenho"), "Label_Empenho")
            .Add(DBEdit_Empenho, "DBEdit_Empenho", campo("CODIGO_EMPENHO"), 90)
            .Lookup(b_Empenho, "b_Empenho")
            .Add(DBText_Empenho, "DBText_Empenho", campo("DESCRICAO_EMPENHO"));
        Label_Empenho = partes->findChild<QLabel *>("Label_Empenho");
        rows.Row(QT_TR_NOOP("Objeto Custo"), "Label_ObjetoCusto")
            .Add(DBEdit_ObjetoCusto, "DBEdit_ObjetoCusto", campo("CODIGO_OBJETO_CUSTO"), 90)
            .Lookup(b_ObjetoCusto, "b_ObjetoCusto")
            .Add(DBText_ObjetoCusto, "DBText_ObjetoCusto", campo("DESCRICAO_OBJETO_CUSTO"));
        Label_ObjetoCusto = partes->findChild<QLabel *>("Label_ObjetoCusto");
        rows.Row(QT_TR_NOOP("Espécie Cobrança"))
            .Add(DBEdit_EspecieCobranca, "DBEdit_EspecieCobranca", campo("ID_ESPECIE_COBRANCA"), 70)
            .Lookup(b_EspecieCobranca, "b_EspecieCobranca")
            .Add(DBText_EspecieCobranca, "DBText_EspecieCobranca", campo("DESCRICAO_ESPECIE_COBRANCA"));
        rows.Row(QT_TR_NOOP("Banco"))
            .Add(DBEdit_Banco, "DBEdit_Banco", campo("CODIGO_BANCO"), 70)
            .Lookup(b_Banco, "b_Banco")
            .Add(DBText_Banco, "DBText_Banco", campo("NOME_BANCO"));
        rows.Row(QT_TR_NOOP("Conta Corrente"), "Label_ContaCorrente")
            .Add(DBEdit_ContaCorrente, "DBEdit_ContaCorrente", campo("NUMERO_CONTA"), 110)
            .Lookup(b_ContaCorrente, "b_ContaCorrente")
            .Add(DBText_ContaCorrente, "DBText_ContaCorrente", campo("NOME_CONTA_CORRENTE"));
        Label_ContaCorrente = partes->findChild<QLabel *>("Label_ContaCorrente");
    }
    auto *lado = kit.Make<QWidget>(Panel_Cabecalho, "Panel_Lado");
    lado->setMinimumWidth(380);
    cabecalho->addWidget(lado);
    {
        FormRows rows(kit, lado);
        rows.Line(RG_Origem, "RG_Origem");
        kit.Caption(RG_Origem, QT_TR_NOOP("Origem"));
        FormRows u = rows.Group(GB_Usuarios, "GB_Usuarios", QT_TR_NOOP("Usuários"));
        u.Row(QT_TR_NOOP("Criação"))
            .Add(DBText_UsuarioCriacao, "DBText_UsuarioCriacao", campo("USUARIO_CRIACAO"), 110)
            .Add(DBText_DataCriacao, "DBText_DataCriacao", campo("DATA_CRIACAO"));
        u.Row(QT_TR_NOOP("Aprovação"), "Label_Aprovacao")
            .Add(DBText_UsuarioAprova, "DBText_UsuarioAprova", campo("USUARIO_APROVA"), 110)
            .Add(DBText_DataAprova, "DBText_DataAprova", campo("DATA_APROVA"));
        Label_Aprovacao = GB_Usuarios->findChild<QLabel *>("Label_Aprovacao");
        pnlSituacaoAprovacao = kit.Make<QFrame>(lado, "pnlSituacaoAprovacao");
        pnlSituacaoAprovacao->setAutoFillBackground(true);
        auto *situacao = new QHBoxLayout(pnlSituacaoAprovacao);
        DBText_SituacaoAprovacao =
            kit.Make<TDBText>(pnlSituacaoAprovacao, "DBText_SituacaoAprovacao", campo("DESCRICAO_SITUACAO_APROVACAO"));
        DBText_SituacaoAprovacao->setAlignment(Qt::AlignCenter);
        QFont negrito = DBText_SituacaoAprovacao->font();
        negrito.setBold(true);
        DBText_SituacaoAprovacao->setFont(negrito);
        situacao->addWidget(DBText_SituacaoAprovacao);
        rows.Row().Widget(pnlSituacaoAprovacao);
        pnlCorrespondente = kit.Make<QFrame>(lado, "pnlCorrespondente");
        {
            FormRows c(kit, pnlCorrespondente);
            c.Margins(0, 0, 0, 0);
            c.Row(QT_TR_NOOP("Banco Correspondente"))
                .Add(DBEdit_BancoCorrespondente, "DBEdit_BancoCorrespondente", campo("BANCO_CORRESPONDENTE"), 60)
                .Add(DBText_BancoCorrespondente, "DBText_BancoCorrespondente", campo("NOME_BANCO_CORRESPONDENTE"));
            c.Row(QT_TR_NOOP("Conta Correspondente"))
                .Add(DBEdit_ContaCorrespondente, "DBEdit_ContaCorrespondente", campo("NUMERO_CONTA_CORRES"), 90)
                .Add(DBText_ContaCorrespondente, "DBText_ContaCorrespondente", campo("NOME_CONTA_CORRES"));
        }
        DBEdit_BancoCorrespondente->setReadOnly(true);
        DBEdit_ContaCorrespondente->setReadOnly(true);
        rows.Row().Widget(pnlCorrespondente);
        rows.End();
    }
    formLayout->addWidget(Panel_Cabecalho);

    PageControl1 = kit.Tabs(this, "PageControl1");
    TS_Documento = kit.Page(PageControl1, "TS_Documento", QT_TR_NOOP("Documento"));
    TS_Instrucoes = kit.Page(PageControl1, "TS_Instrucoes", QT_TR_NOOP("Instruções"));
    TS_Boleto = kit.Page(PageControl1, "TS_Boleto", QT_TR_NOOP("Boleto"));
    TS_Negociacao = kit.Page(PageControl1, "TS_Negociacao", QT_TR_NOOP("Negociação"));
    TS_HistoricoRecebimento = kit.Page(PageControl1, "TS_HistoricoRecebimento", QT_TR_NOOP("Histórico Recebimento"));
    TS_Conversao = kit.Page(PageControl1, "TS_Conversao", QT_TR_NOOP("Conversão"));
    TS_Serasa = kit.Page(PageControl1, "TS_Serasa", QT_TR_NOOP("Serasa/PEFIN"));
    TS_LucrosPerdas = kit.Page(PageControl1, "TS_LucrosPerdas", QT_TR_NOOP("Lucros e Perdas"));
    TS_Observacoes = kit.Page(PageControl1, "TS_Observacoes", QT_TR_NOOP("Observações"));
    TS_Comentarios = kit.Page(PageControl1, "TS_Comentarios", QT_TR_NOOP("Comentários"));
    TS_Comissao = kit.Page(PageControl1, "TS_Comissao", QT_TR_NOOP("Comissão"));
    TS_CancelamentoBaixa = kit.Page(PageControl1, "TS_CancelamentoBaixa", QT_TR_NOOP("Hist. Cancelamento Baixa"));

    // "Documento": dates and values on the left, bank numbers, currency and
    // note in the middle, the exchange closing on the right, notes underneath.
    auto *documento = new QVBoxLayout(TS_Documento);
    documento->setContentsMargins(4, 4, 4, 4);
    auto *colunas = new QHBoxLayout;
    documento->addLayout(colunas);
    auto *esquerda = kit.Make<QWidget>(TS_Documento, "Panel_Valores");
    auto *meio = kit.Make<QWidget>(TS_Documento, "Panel_Banco");
    auto *direita = kit.Make<QWidget>(TS_Documento, "Panel_Cambio");
    colunas->addWidget(esquerda, 3);
    colunas->addWidget(meio, 3);
    colunas->addWidget(direita, 2);
    {
        FormRows rows(kit, esquerda);
        rows.Row(QT_TR_NOOP("Emissão"), "Label_Emissao").Add(DBDate_Emissao, "DBDate_Emissao", campo("DATA_EMISSAO"), 110);
        Label_Emissao = esquerda->findChild<QLabel *>("Label_Emissao");
        rows.Row(QT_TR_NOOP("Vencimento Original"))
            .Add(DBDate_VencimentoOriginal, "DBDate_VencimentoOriginal", campo("DATA_VENCIMENTO_ORIGINAL"), 110);
        rows.Row(QT_TR_NOOP("Vencimento")).Add(DBDate_Vencimento, "DBDate_Vencimento", campo("DATA_VENCIMENTO"), 110);
        rows.Row(QT_TR_NOOP("Valor"))
            .Add(DBEdit_Valor, "DBEdit_Valor", campo("VALOR"), 120)
            .Add(Label_Cifra1, "Label_Cifra1", 40);
        rows.Row(QT_TR_NOOP("Multa")).Add(DBEdit_Multa, "DBEdit_Multa", campo("MULTA"), 120);
        rows.Row(QT_TR_NOOP("Mora Diária")).Add(DBEdit_MoraDiaria, "DBEdit_MoraDiaria", campo("MORA_DIARIA"), 120);
        rows.Row(QT_TR_NOOP("Desconto"))
            .Add(DBEdit_Desconto, "DBEdit_Desconto", campo("DESCONTO"), 120)
            .Add(DBDate_Desconto, "DBDate_Desconto", campo("DATA_DESCONTO"), 110);
        rows.Row(QT_TR_NOOP("Abatimento")).Add(DBText_Abatimento, "DBText_Abatimento", campo("ABATIMENTO"), 120);
        rows.Row(QT_TR_NOOP("Despesas")).Add(DBEdit_Despesas, "DBEdit_Despesas", campo("DESPESAS"), 120);
        rows.End();
    }
    {
        FormRows rows(kit, meio);
        rows.Row(QT_TR_NOOP("Nº Título Banco"))
            .Add(DBEdit_NumeroBanco, "DBEdit_NumeroBanco", campo("NUMERO_TITULO_BANCO"), 160);
        rows.Row(QT_TR_NOOP("Nº Título Banco Correspondente"))
            .Add(DBEdit_NossoNumeroCorrespondente, "DBEdit_NossoNumeroCorrespondente",
                 campo("NOSSO_NUMERO_BCOCORRESPONDENTE"), 160);
        rows.Row(QT_TR_NOOP("Moeda"))
            .Add(DBEdit_Moeda, "DBEdit_Moeda", campo("CODIGO_INDICE"), 60)
            .Lookup(b_Moeda, "b_Moeda")
            .Add(DBText_Moeda, "DBText_Moeda", campo("DESCRICAO_INDICE"));
        rows.Row(QT_TR_NOOP("Valor Atualizado"))
            .Add(DBText_ValorAtualizado, "DBText_ValorAtualizado", campo("VALOR_ATUALIZADO"), 120)
            .Add(Label_Cifra2, "Label_Cifra2", 40);
        rows.Row(QT_TR_NOOP("Cotação Dia"), "Label_CotacaoDia")
            .Add(DBText_CotacaoDia, "DBText_CotacaoDia", campo("COTACAO_DIA"));
        Label_CotacaoDia = meio->findChild<QLabel *>("Label_CotacaoDia");
        rows.Row(QT_TR_NOOP("Cotação Dia Emissão"))
            .Add(DBText_CotacaoEmissao, "DBText_CotacaoEmissao", campo("COTACAO_EMISSAO"));
        rows.Row(QT_TR_NOOP("Data Baixa Perda"))
            .Add(DBText_DataBaixaPerda, "DBText_DataBaixaPerda", campo("DATA_BAIXA_PERDA"));
        rows.Row(QT_TR_NOOP("Nota Saída"))
            .Add(DBEdit_NotaSaida, "DBEdit_NotaSaida", campo("NOTA_SAIDA"), 90)
            .Add(DBEdit_EspecieNota, "DBEdit_EspecieNota", campo("ESPECIE_NOTA"), 50)
            .Add(DBEdit_SerieNota, "DBEdit_SerieNota", campo("SERIE_NOTA"), 40);
        rows.End();
    }
    {
        FormRows rows(kit, direita);
        FormRows c = rows.Group(pnlFechamentoCambio, "pnlFechamentoCambio", QT_TR_NOOP("Fechamento Câmbio"));
        c.Row(QT_TR_NOOP("Data"))
            .Add(DBDate_FechamentoCambio, "DBDate_FechamentoCambio", campo("DATA_FECHAMENTO_CAMBIO"), 110);
        c.Row(QT_TR_NOOP("Taxa"))
            .Add(DBEdit_ValorFechamentoCambio, "DBEdit_ValorFechamentoCambio", campo("VALOR_FECHAMENTO_CAMBIO"), 110);
        rows.End();
    }
    auto *obs = kit.Make<QWidget>(TS_Documento, "Panel_Observacao");
    FormRows(kit, obs).Row(QT_TR_NOOP("Observação")).Add(DBMemo_Observacao, "DBMemo_Observacao", campo("OBSERVACAO"));
    DBMemo_Observacao->setMinimumHeight(60);
    documento->addWidget(obs, 1);

    for (TDBEdit *e : {DBEdit_NumeroBanco, DBEdit_NossoNumeroCorrespondente, DBEdit_NotaSaida, DBEdit_EspecieNota,
                       DBEdit_SerieNota})
        e->setReadOnly(true);
    DBEdit_NumeroBanco->setEnabled(false);
}
