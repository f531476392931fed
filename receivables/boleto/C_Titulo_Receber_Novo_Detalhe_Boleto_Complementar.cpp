/*
 * Builds two windows: the entry form for a complementary boleto and a read-only detail view of a
 * title. The entry form owns the queries that split a title number, look for an existing title or
 * boleto, and list the titles generated from an origin title. That list feeds
 * DS_TituloReceberGerado, and the detail view binds to whatever data source it is given, by column
 * names that match the list's aliases. Renaming an alias in the list therefore means changing the
 * detail view too. The statements for the bank's note and the registration data are borrowed from
 * the per-title window, so an edit there reaches this form as well.
 */
#include "receivables/boleto/C_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBText.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "receivables/boleto/C_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

using namespace orvik;

// Sets up the toolbar, then the entry rows, then the queries. Each Add or Lookup call receives the
// member pointer to fill along with the object name, so the members used further down, such as
// cxRadioGroupValor and txtValor, are valid only after their row has been built.
TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(QWidget *owner)
    : TF_Consult_Form5(owner)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"));
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Título a Receber Detalhe - Boleto Complementar"));
    B_Localiza->setVisible(false);
    B_Gravar = kit.Button(ToolBar1, QStringLiteral("B_Gravar"), QT_TR_NOOP("&Gravar"));
    // The exit stays the last button.
    B_Gravar->move(b_detalhe->x() - 1, B_Gravar->y());
    // Has to run after the move above, so that the bar is laid out with the save button already at
    // its place, one pixel to the left of b_detalhe.
    ToolBar1->Arrange();

    auto *painel = kit.Make<QFrame>(this, QStringLiteral("Panel1"));
    // The unchecked cast relies on the base form having installed a box layout; the stretch of 1
    // gives the panel the free height.
    static_cast<QBoxLayout *>(layout())->addWidget(painel, 1);
    FormRows r(kit, painel);
    r.StretchColumn(3);
    r.Row(QT_TR_NOOP("Cliente")).Add(txtCliente, QStringLiteral("txtCliente"));
    r.Row(QT_TR_NOOP("Número Título")).Add(edtTitulo, QStringLiteral("edtTitulo"), 160);
    // This and the next three rows share one pattern: a code field, its lookup button and a text
    // for the description of the code.
    r.Row(QT_TR_NOOP("Conta Contábil"))
        .Add(edtContaContabil, QStringLiteral("edtContaContabil"), 110)
        .Lookup(btnContaContabil, QStringLiteral("btnContaContabil"))
        .Add(txtDescricaoContaContabil, QStringLiteral("txtDescricaoContaContabil"));
    r.Row(QT_TR_NOOP("Espécie Cobrança"))
        .Add(edtEspecieCobranca, QStringLiteral("edtEspecieCobranca"), 110)
        .Lookup(btnEspecieCobranca, QStringLiteral("btnEspecieCobranca"))
        .Add(txtDescricaoEspecieCobranca, QStringLiteral("txtDescricaoEspecieCobranca"));
    r.Row(QT_TR_NOOP("Banco"))
        .Add(edtBanco, QStringLiteral("edtBanco"), 110)
        .Lookup(btnBanco, QStringLiteral("btnBanco"))
        .Add(txtDescricaoBanco, QStringLiteral("txtDescricaoBanco"));
    r.Row(QT_TR_NOOP("Conta Corrente"))
        .Add(edtContaCorrente, QStringLiteral("edtContaCorrente"), 110)
        .Lookup(btnContaCorrente, QStringLiteral("btnContaCorrente"))
        .Add(txtDescricaoContaCorrente, QStringLiteral("txtDescricaoContaCorrente"));
    r.Row(QT_TR_NOOP("Vencimento")).Add(edtDataVencimento, QStringLiteral("edtDataVencimento"), 120);
    r.Row(QT_TR_NOOP("Valor"))
        .Add(cxRadioGroupValor, QStringLiteral("cxRadioGroupValor"), 220)
        .Add(txtValor, QStringLiteral("txtValor"), 140);
    // Each caption is paired with the value at the same position, "Aberto" with "VA" and
    // "Atualizado" with "VT", so both lists must keep the same order and length.
    kit.Items(cxRadioGroupValor, {QT_TR_NOOP("Aberto"), QT_TR_NOOP("Atualizado")}, {QStringLiteral("VA"), QStringLiteral("VT")},
              2);
    // Starts on "Atualizado", the second item; the items have to exist before an index can be
    // chosen.
    cxRadioGroupValor->SetItemIndex(1);
    txtValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r.Grow();
    resize(640, 330);

    // The title's number split with the company's separator ("/" and "-" count as it).
    Q_NumeroTitulo = kit.NewQuery(
        QStringLiteral("Q_NumeroTitulo"),
        QStringLiteral("SELECT /*PRG #6085*/ SPLIT_PART(X.N, X.S, 1) PREFIXO,\n"
                       "       CAST(COALESCE(NULLIF(REGEXP_REPLACE(SPLIT_PART(X.N, X.S, 2), '[^0-9]', '', 'g'), ''), '1')\n"
                       "            AS numeric) PARCELA,\n"
                       "       ARRAY_TO_STRING((STRING_TO_ARRAY(X.N, X.S))[3:], X.S) SUFIXO\n"
                       "  FROM (SELECT REPLACE(REPLACE(TRIM(CAST(:NUMERO AS varchar)), '/', S.S), '-', S.S) N, S.S\n"
                       "          FROM (SELECT COALESCE((SELECT NULLIF(P.SEPARADOR_SUFIXO_PARCELA, '')\n"
                       "                                   FROM ORVIK_FIN.PARAMETROS P\n"
                       "                                  WHERE P.CODIGO_EMPRESA = :EMPRESA), '-') S) S) X"));
    // The number alone does not identify a title here: company, client and title kind must match
    // as well. All four are compared with "=", so a null parameter finds nothing.
    Q_LocalizaTitulo = kit.NewQuery(
        QStringLiteral("Q_LocalizaTitulo"),
        QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO FROM ORVIK_FIN.TITULO_RECEBER\n"
                       " WHERE NUMERO_TITULO = :NUMERO AND CODIGO_EMPRESA = :EMPRESA AND CODIGO_CLIENTE = :CLIENTE\n"
                       "   AND SEQUENCIAL_ESPECIE_TITULO = :ESPECIE"));
    // Serves as an existence test: a row comes back only if the title already has a boleto record.
    Q_VerificaBoleto = kit.NewQuery(
        QStringLiteral("Q_VerificaBoleto"),
        QStringLiteral("SELECT ID_TITULO_RECEBER_BOLETO FROM ORVIK_FIN.TITULO_RECEBER_BOLETO\n"
                       " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
    // Goes from an origin title to the titles made from it. O is the origin's row in a conversion
    // of origin 'B', and D are the rows of the same conversion that name a destination. If title 5
    // was converted into 8 and 9, the result is two rows, 8 before 9. The lookups are LEFT JOINs,
    // so a generated title without, say, a representative still appears with those columns null.
    // Clients, banks and accounts are joined twice under different aliases, for the main and the
    // issuer or correspondent role.
    Q_TituloReceberGerado = kit.NewQuery(
        QStringLiteral("Q_TituloReceberGerado"),
        QStringLiteral(
            "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.CODIGO_EMPRESA, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
            "       ES.CODIGO_ESPECIE, ES.DESCRICAO DESCRICAO_ESPECIE, T.CODIGO_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
            "       T.CODIGO_CLIENTE_EMITENTE, CE.RAZAO_SOCIAL RAZAO_SOCIAL_EMITENTE, T.CODIGO_REPRESENTANTE,\n"
            "       R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, T.CODIGO_EMPENHO, EMP.DESCRICAO DESCRICAO_EMPENHO,\n"
            "       T.ID_ESPECIE_COBRANCA, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, EC.TIPO TIPO_COBRANCA, T.CODIGO_BANCO,\n"
            "       B.DESCRICAO NOME_BANCO, T.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE,\n"
            "       T.BANCO_CORRESPONDENTE, BCR.DESCRICAO NOME_BANCO_CORRESPONDENTE, T.SEQ_CONTA_CORRESPONDENTE,\n"
            "       CCR.NUMERO_CONTA NUMERO_CONTA_CORRES, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR, T.ABATIMENTO,\n"
            "       T.DESCONTO, T.MULTA, T.MORA_DIARIA, PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER)\n"
            "       VALOR_ATUALIZADO, T.CODIGO_INDICE, I.DESCRICAO DESCRICAO_INDICE, SUBSTR(T.OBSERVACAO, 1, 250) OBSERVACAO\n"
            "  FROM ORVIK_FIN.ITEM_CONVERSAO_RECEBER O\n"
            "  JOIN ORVIK_FIN.ITEM_CONVERSAO_RECEBER D ON D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO\n"
            "                                        AND D.SEQUENCIAL_TITULO_DESTINO IS NOT NULL\n"
            "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_DESTINO\n"
            "  LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
            "  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
            "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
            "  LEFT JOIN ORVIK_FIN.CLIENTE CE ON CE.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE\n"
            "  LEFT JOIN ORVIK_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE\n"
            "  LEFT JOIN ORVIK_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
            "  LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
            "  LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
            "  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
            "  LEFT JOIN ORVIK_FIN.BANCO BCR ON BCR.CODIGO_BANCO = T.BANCO_CORRESPONDENTE\n"
            "  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CCR ON CCR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE\n"
            "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
            " WHERE O.SEQUENCIAL_TITULO_ORIGEM = :TITULO AND O.ORIGEM = 'B'\n"
            " ORDER BY T.SEQUENCIAL_TITULO_RECEBER"),
        &DS_TituloReceberGerado);
    // The rows come from many joined tables and include computed columns, so they are for display
    // and not for editing in place.
    Q_TituloReceberGerado->RequestLive = false;
    Q_Obs_Banco = kit.NewQuery(QStringLiteral("Q_Obs_Banco"), TCF_Titulo_Receber_Novo_Detalhe_Boleto::SqlObsBanco());
    // Shares its text with the per-title window and filters by title only; the restriction to type
    // "CO" is put on the next query alone.
    Q_SolicitaPlugBoleto = kit.NewQuery(QStringLiteral("Q_SolicitaPlugBoleto"),
                                        TCF_Titulo_Receber_Novo_Detalhe_Boleto::SqlSolicitaPlugBoleto());
    // The registration data of a title of a collection kind of type "CO".
    Q_ParametrosPlugBoleto = kit.NewQuery(
        QStringLiteral("Q_ParametrosPlugBoleto"),
        TCF_Titulo_Receber_Novo_Detalhe_Boleto::SqlParametrosPlugBoleto() +
            QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ORVIK_FIN.TITULO_RECEBER TT\n"
                           "                 JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = TT.ID_ESPECIE_COBRANCA\n"
                           "                WHERE TT.SEQUENCIAL_TITULO_RECEBER = q.SEQUENCIAL_TITULO_RECEBER AND EC.TIPO = 'CO')"));
}

// Shows one title as label rows bound to the given data source. The window neither opens nor moves
// that source, so it displays the source's current record, and the source must outlive the bound
// labels.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(QWidget *owner,
                                                                                                 DataSource *gerado)
    : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"));
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Título Receber"));
    auto *painel = kit.Make<QFrame>(this, QStringLiteral("Panel1"));
    static_cast<QBoxLayout *>(layout())->addWidget(painel, 1);
    FormRows r(kit, painel);
    r.StretchColumn(3);
    // Only a receiver for the pointer Add hands back. Every call overwrites it, and no label is
    // kept in a member; afterwards a label can be found by its object name, "DBText_" plus the
    // column.
    TDBText *t = nullptr;
    // Adds one row: the code column at the given width and, when descricao is not null, the
    // description beside it. For "Empresa" this makes DBText_CODIGO_EMPRESA, 90 wide, followed by
    // DBText_RAZAO_SOCIAL_EMPRESA. The column serves as both object name and binding, so using it
    // twice would give two labels the same name. Column names must be plain ASCII, as
    // QLatin1String does no UTF-8 decoding.
    auto linha = [&](const char *legenda, const char *codigo, const char *descricao, int largura = 90) {
        r.Row(legenda).Add(t, QStringLiteral("DBText_") + QLatin1String(codigo), Bind{gerado, QLatin1String(codigo)},
                           largura);
        if (descricao)
            r.Add(t, QStringLiteral("DBText_") + QLatin1String(descricao), Bind{gerado, QLatin1String(descricao)});
    };
    // The captions are marked with QT_TR_NOOP at each call because the extraction tool only sees
    // literals; inside the lambda the caption is just a variable.
    linha(QT_TR_NOOP("Chave"), "SEQUENCIAL_TITULO_RECEBER", nullptr);
    linha(QT_TR_NOOP("Número"), "NUMERO_TITULO", nullptr, 160);
    linha(QT_TR_NOOP("Empresa"), "CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA");
    linha(QT_TR_NOOP("Espécie"), "CODIGO_ESPECIE", "DESCRICAO_ESPECIE");
    linha(QT_TR_NOOP("Cliente"), "CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE");
    linha(QT_TR_NOOP("Emitente"), "CODIGO_CLIENTE_EMITENTE", "RAZAO_SOCIAL_EMITENTE");
    linha(QT_TR_NOOP("Agente"), "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE");
    linha(QT_TR_NOOP("Conta Contábil"), "CODIGO_EMPENHO", "DESCRICAO_EMPENHO");
    linha(QT_TR_NOOP("Espécie Cobrança"), "ID_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA");
    linha(QT_TR_NOOP("Banco"), "CODIGO_BANCO", "NOME_BANCO");
    // Shows the account's number, not the SEQUENCIAL_CONTA_CORRENTE key that the title stores.
    linha(QT_TR_NOOP("Conta Corrente"), "NUMERO_CONTA", "NOME_CONTA_CORRENTE");
    linha(QT_TR_NOOP("Banco Correspondente"), "BANCO_CORRESPONDENTE", "NOME_BANCO_CORRESPONDENTE");
    // The query brings no name for the correspondent account, so this row has the number alone.
    linha(QT_TR_NOOP("Conta Correspondente"), "NUMERO_CONTA_CORRES", nullptr);
    linha(QT_TR_NOOP("Emissão"), "DATA_EMISSAO", nullptr);
    linha(QT_TR_NOOP("Vencimento"), "DATA_VENCIMENTO", nullptr);
    linha(QT_TR_NOOP("Moeda"), "CODIGO_INDICE", "DESCRICAO_INDICE");
    linha(QT_TR_NOOP("Valor"), "VALOR", nullptr, 120);
    linha(QT_TR_NOOP("Multa"), "MULTA", nullptr, 120);
    linha(QT_TR_NOOP("Mora Diária"), "MORA_DIARIA", nullptr, 120);
    // Computed by a database function for each row when the query runs, so it stays as it was at
    // that moment until the query is reopened.
    linha(QT_TR_NOOP("Valor Atualizado"), "VALOR_ATUALIZADO", nullptr, 120);
    // The query cuts this text to its first 250 characters, so a longer note is shown only in
    // part.
    linha(QT_TR_NOOP("Observação"), "OBSERVACAO", nullptr, 400);
    r.Grow();
    resize(620, 560);
}
