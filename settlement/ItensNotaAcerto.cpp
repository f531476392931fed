/*
 * Writes the rows of an open items query into ITEM_ESPECIE_NOTA for one incoming note, by two
 * separate routes. GravaItensNota works species by species: it inserts through insereItensNota,
 * which also runs the tax function, or updates the item already there. GravaItensNotaValorUnitario
 * deletes the note's items first and then inserts one for each row, without running the tax
 * function. Both move the cursor of the caller's query from the first row to the end. Nothing here
 * commits or rolls back, so a failure halfway leaves the rows written so far to the caller's
 * transaction.
 */
#include "settlement/ItensNotaAcerto.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"

#include <QCoreApplication>

namespace settlement {

namespace {

// Puts the exception's text, read as UTF-8, after a translated heading and a carriage return. Both
// insert routes use it, so their errors look alike.
QString erroItem(const std::exception &e)
{
    return QCoreApplication::translate("TF_FaturamentoDetalhe", "Erro ao gerar o Item da Nota de Entrada: ") +
           QLatin1Char('\r') + QString::fromUtf8(e.what());
}

// Takes its values from the row on which `itens` stands and does not move it, since the loop in
// GravaItensNota owns the cursor. The columns are those of the per-species statement ("VALOR
// UNITARIO" with a space, SUBTOTAL), which differ from the ones GravaItensNotaValorUnitario reads.
void insereItensNota(double nota, double empresa, orvik::Query &itens)
{
    try {
        orvik::Query q;
        q.SQL.SetText(QStringLiteral(
            "INSERT /*PRG# 3321*/ INTO ORVIK_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA,\n"
            "       ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA)\n"
            "VALUES (nextval('orvik_pec.sq_item_especie_nota'), :NOTA, :ESPECIE, :QUANTIDADE, :VALOR_UNITARIO,\n"
            "        :VALOR_TOTAL, :UNIDADE)"));
        q.ParamByName("NOTA").SetAsFloat(nota);
        q.ParamByName("ESPECIE").SetValue(itens.FieldByName("ESPECIE").Value());
        q.ParamByName("QUANTIDADE").SetValue(itens.FieldByName("QUANTIDADE").Value());
        q.ParamByName("VALOR_UNITARIO").SetValue(itens.FieldByName("VALOR UNITARIO").Value());
        q.ParamByName("VALOR_TOTAL").SetValue(itens.FieldByName("SUBTOTAL").Value());
        q.ParamByName("UNIDADE").SetValue(itens.FieldByName("UNIDADE_MEDIDA_NOTA_ENTRADA").Value());
        q.ExecSQL();
    } catch (const orvik::AbortException &) {
        // An abort goes on as it is, without the heading that the next handler puts on other
        // exceptions.
        throw;
    } catch (const std::exception &e) {
        throw orvik::Error(erroItem(e));
    }
    try {
        // Runs after the insert, so the new item is already in the table. For a new note of three
        // rows it runs three times, with one, two and then three items stored. Its own try block
        // lets the message tell a tax failure from an item failure.
        orvik::SelectValue(QStringLiteral("SELECT PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(:NOTA, :EMPRESA, 1)"),
                           {{"NOTA", nota}, {"EMPRESA", empresa}});
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        throw orvik::Error(QCoreApplication::translate("TF_FaturamentoDetalhe",
                                                       "Erro ao gerar a Tributação Nota de Entrada: ") +
                           QLatin1Char('\r') + QString::fromUtf8(e.what()));
    }
}

} // namespace

void GravaItensNotaValorUnitario(double nota, orvik::Query &itens)
{
    orvik::Query limpa;
    limpa.SQL.SetText(QStringLiteral("DELETE FROM ORVIK_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"));
    limpa.ParamByName("NOTA").SetAsFloat(nota);
    // Runs even when `itens` has no rows, which leaves the note without items. It stands outside
    // the try block of the loop, so a failure here keeps its own text.
    limpa.ExecSQL();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        try {
            orvik::Query q;
            q.SQL.SetText(QStringLiteral(
                "INSERT /*PRG# 3321*/ INTO ORVIK_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA,\n"
                "       ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA,\n"
                "       QUANTIDADE_CABECAS)\n"
                "VALUES (nextval('orvik_pec.sq_item_especie_nota'), :NOTA, :ESPECIE, :QUANTIDADE, :VALOR_UNITARIO,\n"
                "        :VALOR_TOTAL, :UNIDADE, :CABECAS)"));
            q.ParamByName("NOTA").SetAsFloat(nota);
            q.ParamByName("ESPECIE").SetValue(itens.FieldByName("ID_ESPECIE_GADO_NOTA").Value());
            q.ParamByName("QUANTIDADE").SetValue(itens.FieldByName("QUANTIDADE_NOTA").Value());
            q.ParamByName("VALOR_UNITARIO").SetValue(itens.FieldByName("VALOR_UNITARIO").Value());
            q.ParamByName("VALOR_TOTAL").SetValue(itens.FieldByName("VALOR_TOTAL").Value());
            q.ParamByName("UNIDADE").SetValue(itens.FieldByName("UNIDADE_MEDIDA_NOTA_ENTRADA").Value());
            q.ParamByName("CABECAS").SetValue(itens.FieldByName("QUANTIDADE_CABECA").Value());
            q.ExecSQL();
        } catch (const orvik::AbortException &) {
            throw;
        } catch (const std::exception &e) {
            throw orvik::Error(erroItem(e));
        }
    }
}

// Expects one row per species on an existing note: with two rows of the same species, the second
// update would overwrite the quantity and values of the first.
void GravaItensNota(double nota, double empresa, orvik::Query &itens, bool notaNova)
{
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (notaNova) {
            insereItensNota(nota, empresa, itens);
            continue;
        }
        const QVariantMap especie{{"NOTA", nota}, {"ESPECIE", itens.FieldByName("ESPECIE").Value()}};
        // Any item of the species counts as found, an early-steer one too.
        const bool existe = !orvik::SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ITEM_ESPECIE_NOTA\n"
                                                               " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
                                                               "   AND ID_ESPECIE_GADO = :ESPECIE"),
                                                especie)
                                .isNull();
        // The update changes quantity and values only: the unit of measure stays, and the tax
        // function is not run.
        if (existe) {
            orvik::Query q;
            // A null INCENTIVO_PRECOCE counts as 0, that is, as a regular item.
            q.SQL.SetText(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_PEC.ITEM_ESPECIE_NOTA\n"
                                         "   SET QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,\n"
                                         "       VALOR_TOTAL = :VALOR_TOTAL\n"
                                         " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ID_ESPECIE_GADO = :ESPECIE\n"
                                         "   AND NVL(INCENTIVO_PRECOCE, 0) = 0"));
            q.ParamByName("QUANTIDADE").SetValue(itens.FieldByName("QUANTIDADE").Value());
            q.ParamByName("VALOR_UNITARIO").SetValue(itens.FieldByName("VALOR UNITARIO").Value());
            q.ParamByName("VALOR_TOTAL").SetValue(itens.FieldByName("SUBTOTAL").Value());
            q.ParamByName("NOTA").SetAsFloat(nota);
            q.ParamByName("ESPECIE").SetValue(itens.FieldByName("ESPECIE").Value());
            q.ExecSQL();
        } else if (nota > 0) {
            insereItensNota(nota, empresa, itens);
        }
    }
}

} // namespace settlement
