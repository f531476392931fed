#pragma once
// The expedition file of the e-document window: for each selected note of a
// customer who asks for it, the boxes shipped on the note in the customer's
// layout (delimited or fixed-width text, CSV or JSON), queued as an e-mail with
// the file attached to each of the customer's billing addresses. The layout
// names the fields, their order and format; the values are formatted by the
// database, one statement per column over its distinct values, as the layouts'
// formats are database masks.
#include "framework/db/Query.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class TF_eDoc;

namespace orvik::edoc::vendas {

class ExpedicaoEdoc : public QObject {
    Q_OBJECT
public:
    // Lives as long as the window, as its child.
    explicit ExpedicaoEdoc(TF_eDoc &janela);

    // The per-note decision loop over the selected notes (ID_ENTIDADE_DEST,
    // ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO_DOCUMENTO and the recipient's name).
    void enviarArquivoExpedicaoEmail(orvik::Query &notas);
    // One note's file in the layout whose fields `campos` lists, queued for
    // each billing address and deleted.
    void gerarArquivoExpedicao(orvik::Query &campos, const QString &numero_documento, double codigo_empresa,
                               const QString &nome_dest, double id_layout, double id_nota_fiscal,
                               double id_entidade_dest);
    // The layout's file kind (one letter; empty when the layout does not exist).
    void retornarFormatoLayout(QString &formato, double id_layout);
    // Kinds F, P, T and I of the rows of `dados` into `arquivo`.
    void gerarArquivoLayoutTexto(orvik::Query &dados, const QString &tipo, double id_layout, const QString &arquivo);
    // Kind E: a header line with the column names, then the rows.
    void gerarArquivoLayoutCSV(orvik::Query &dados, double id_layout, const QString &arquivo);
    // Kind J: one JSON array of one object per row, on one line.
    void gerarArquivoLayoutJSON(orvik::Query &dados, double id_layout, const QString &arquivo);

    // The database formatters: a number by a number mask ("," the decimal
    // separator of the result when the format has one), an hour
    // ("DD/MM/YYYY HH24:MI:SS" text) by a date mask, a text cut or padded with
    // blanks to the format's length. Each formats a column's values in one
    // statement; the single forms format one value.
    QStringList formatarNumerosLayout(const QString &formato, const QVariantList &valores);
    QStringList formatarHorasLayout(const QString &formato, const QStringList &valores);
    QStringList completarTextosRPAD(const QString &formato, const QStringList &valores);
    void formatarNumeroLayout(const QString &formato, const QVariant &valor, QString &texto);
    void formatarHoraLayout(const QString &formato, const QString &valor, QString &texto);
    void completarTextoRPAD(const QString &formato, const QString &valor, QString &texto);

    // The file name ending of a kind (empty for a letter that is no kind).
    static QString extensaoArquivo(const QString &tipo);

private:
    struct CampoLayout {
        QString formato;
        QString descricao;
    };
    // The layout's fields by position (from 1) through Q_LocalizaFormatoCampo,
    // read once per file.
    std::vector<CampoLayout> formatosCampos(double id_layout, int quantidade);
    // Names the field being written in the format message.
    void campoEmEscrita(int posicao, const QString &nome);
    // The values of column `i` of every row of `dados` in kind `tipo`, each
    // distinct value formatted once for the column; every column of the layout.
    QStringList valoresColuna(orvik::Query &dados, int i, QChar tipo, const QString &formato);
    std::vector<QStringList> valoresColunas(orvik::Query &dados, QChar tipo, double id_layout);
    // A text that reads as a date ("dd/mm/yyyy") written again with the
    // format as a date format; false when it is no date.
    static bool reformatarData(QString &texto, const QString &formato);
    void logVermelho(const QString &texto);
    void escreverArquivo(const QString &arquivo, const QByteArray &conteudo);

    TF_eDoc &m_janela;
    QString vCampoLayoutExpedicao;
    orvik::Query Q_Cliente;
    orvik::Query Q_VerificaLayoutExp;
    orvik::Query Q_LayoutArquivoCampos;
    orvik::Query Q_LocalizaFormatoCampo;
    orvik::Query Q_email;
    orvik::Query Q_ColunasDados;
    orvik::Query Q_FormatarNumero;
    orvik::Query Q_FormatarHora;
    orvik::Query Q_CompletarTexto;
};

} // namespace orvik::edoc::vendas
