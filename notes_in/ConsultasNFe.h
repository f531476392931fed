#pragma once
// The statements behind one NF-e kind (F, A, DE, DS, FE, ES, EC): the
// summaries of the requested notes, their header rows, items, referenced
// notes, titles and remark rows, where the stored copy goes and the code the
// access key is made with.
//
// Every statement reads all the notes of CLAUSULA_IN key 1 at once (a run of
// a thousand notes plans each statement once, not a thousand times); all but
// the header give each row's note in the column SEQUENCIAL_NOTA, in the order
// the note's rows are written. Parameters: :CODIGO_CHAVE (header), :TIPO
// (remark rows, where it occurs).
#include <QString>

namespace orvik::notas_entrada {

struct ConsultasNFe {
    QString tipo;
    QString resumo;        // numero (9 digits), serie (3 digits), destinatario
    QString cabecalho;
    QString itens;
    QString referenciadas; // empty for the kinds without referenced notes
    QString titulos;       // empty for the kinds without titles
    QString observacoes;   // remark rows (column TEXTO), each followed by a space
    QString complemento;   // one more remark after the rows (kind FE), or empty
    QString tabelaCopia;   // ORVIK_MAT.ARQUIVO_TEXTO_NFE or ..._ENTRADA
    QString chaveCopia;    // its key column
    QString codigoChave;   // S, E or EG
};

// The statements of a kind; nullptr for a kind the generator does not know.
const ConsultasNFe *ConsultasDoTipo(const QString &tipo);

} // namespace orvik::notas_entrada
