// The tax situations of an item (ICMS, IPI, PIS, COFINS) decide which tax
// fields apply: the others are locked and cleared. The nature of operation is
// checked against the states of company and customer, and its first digit
// shows the DIFAL tab for operations outside the state.
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

#include <QLabel>
#include <QTabWidget>
#include <QGroupBox>

using namespace orvik;

namespace {

// One row of a tax situation table, reduced to the flags the rules need. The same struct serves
// ICMS, IPI and PIS/COFINS, and a flag that a query does not select stays 0. Throughout the rules
// a tipo of 1 means taxed.
struct Tipos {
    int tipo = 0;
    int zero = 0;
    int st = 0;
    int reducao = 0;
};

// Runs one of the situation queries and maps its columns by alias, so each query must name its
// columns TIPO, ZERO, ST or REDUCAO. A missing alias gives an invalid QVariant, which toInt()
// turns into 0: the IPI query has no ST, so st is 0 there.
Tipos LeTipos(const QString &sql, const QString &codigo)
{
    Tipos t;
    // A blank code skips the query and returns all zeros, which the rules treat as not taxed and
    // without ST.
    if (codigo.trimmed().isEmpty())
        return t;
    const QVariantMap r = SelectRow(sql, {{"CODIGO", codigo.trimmed()}});
    t.tipo = r.value("TIPO").toInt();
    t.zero = r.value("ZERO").toInt();
    t.st = r.value("ST").toInt();
    t.reducao = r.value("REDUCAO").toInt();
    return t;
}

} // namespace

// Reapplies every lock and clearing rule from the four codes, so each situation exit calls it with
// the full set, whichever code changed. Mind the parameter order: COFINS comes before PIS, and
// since all four are QString a swapped call still compiles. Later steps override earlier ones
// (step 11 reopens what step 3 locks), so the order of the steps matters.
void TF_Nota_Avulsa_Detalhe_Item::verifica_situacao(const QString &icms, const QString &ipi, const QString &cofins,
                                                     const QString &pis)
{
    // 1: the types; an unknown code reads as 0.
    const Tipos I = LeTipos("SELECT COALESCE(CODIGO_TIPO_TRIBUTACAO, 0) AS TIPO, COALESCE(CODIGO_TIPO_REDUCAO, 0) AS REDUCAO,\n"
                            "       COALESCE(SUBSTITUICAO_TRIBUTARIA, 0) AS ST\n"
                            "  FROM ORVIK_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                            icms);
    // The ICMS types are kept in members as well, so they follow the code of the latest call and
    // not only that of DBEdit25Exit.
    V_CodigoTipoReducao = I.reducao;
    V_CodigoTipoTributacao = I.tipo;
    V_CodigoSituacaoTributaria = icms;
    const QString sqlIpi = QStringLiteral("SELECT COALESCE(CODIGO_TIPO_TRIBUTACAO, 0) AS TIPO,\n"
                                          "       COALESCE(TRIBUTADO_ALIQUOTA_ZERO, 0) AS ZERO\n"
                                          "  FROM ORVIK_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO");
    const QString sqlPisCofins = QStringLiteral("SELECT COALESCE(CODIGO_TIPO_TRIBUTACAO, 0) AS TIPO,\n"
                                                "       COALESCE(TRIBUTADO_ALIQUOTA_ZERO, 0) AS ZERO\n"
                                                "  FROM ORVIK_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
                                                " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO");
    const Tipos TI = LeTipos(sqlIpi, ipi);
    const Tipos TP = LeTipos(sqlPisCofins, pis);
    // Not const, unlike the other three: under METODO_A the PIS situation can overwrite its tipo
    // before the COFINS rule runs.
    Tipos TC = LeTipos(sqlPisCofins, cofins);
    const bool complemento = v_nota_complementar != 0;
    const bool transferencia = Detalhe().NFE_transferencia_icms == 1;
    // Read once, before any step clears ICMS, so that steps 3 and 10 take the same decision. A
    // transfer note with ICMS 12 and an untaxed situation keeps its 12; with ICMS 0 the ICMS
    // fields are cleared as on other notes.
    const bool transferenciaComIcms = transferencia && V("ICMS") > 0;

    if (I.tipo == 1) {
        // 2: taxed.
        const bool reduz = I.reducao != 0;
        Habilita(DBEdit_REDUCAO_BASE_ICMS, reduz);
        Habilita(DBEdit_REDUCAO_BASE_ICMS_Comp, reduz);
        // Without a reduction type the percentage is zeroed, and the two remembered values go to 0
        // with it so that they do not hold on to a reduction the item no longer has.
        if (!reduz) {
            S("REDUCAO_BASE_ICMS", 0);
            old_aliquota_desoneracao = old_reducao_base_icms = 0;
        }
        LiberaBase(DBCheck_BASE_ICMS_MANUAL, true);
        LiberaBase(DBCheck_BASE_ICMS_MANUAL_Comp, true);
        Habilita(DBEdit_ICMS, true);
        Habilita(DBEdit_ICMS_Comp, true);
        // Base and value are opened for typing only on a complementary note; on other notes a
        // taxed situation opens the rate and the manual-base boxes.
        if (complemento) {
            Habilita(DBEdit_BASE_CALCULO_ICMS_Comp, true);
            Habilita(DBEdit_VALOR_ICMS_NFE_Comp, true);
        }
    } else {
        // 3: not taxed.
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_ICMS, DBEdit_ICMS_Comp, DBEdit_REDUCAO_BASE_ICMS,
                                                           DBEdit_REDUCAO_BASE_ICMS_Comp, DBEdit_VALOR_ICMS_NFE_Comp})
            Habilita(w, false);
        LiberaBase(DBCheck_BASE_ICMS_MANUAL, false);
        LiberaBase(DBCheck_BASE_ICMS_MANUAL_Comp, false);
        // Locking the boxes does not untick them, so the flag is reset in the data too; otherwise
        // an untaxed item would still be marked as having a manual base.
        S("BASE_ICMS_MANUAL", 0);
        // A complementary note keeps its ICMS base editable even when the situation is not taxed;
        // the rate and value stay locked.
        if (complemento)
            Habilita(DBEdit_BASE_CALCULO_ICMS_Comp, true);
        // A transfer note that already carries an ICMS rate is spared: its fields are locked above
        // but keep their values.
        if (!transferenciaComIcms) {
            S("ICMS", 0);
            S("VALOR_ICMS_NFE", 0);
            S("REDUCAO_BASE_ICMS", 0);
            S("ALIQUOTA_ICMS_NFE", 0);
            old_aliquota_desoneracao = old_reducao_base_icms = 0;
        }
    }
    // ST depends on its own column and not on tipo, so a situation can be untaxed for the item's
    // own ICMS and still carry ST.
    if (I.st == 1) {
        // 4: ICMS ST applies.
        Q_ICMSST->Close();
        Q_ICMSST->Open();
        for (QWidget *w : std::initializer_list<QWidget *>{
                 DBCheck_MODALIDADE_ICMS_ST, DBEdit_BASE_CALCULO_ICMS_ST, DBEdit_REDUCAO_BASE_ICMS_ST, DBEdit_ALIQUOTA_ICMS_ST,
                 DBEdit_VALOR_ICMS_ST, DBLookup_FORMATO_ICMS_ST_RETIDO, DBEdit_BASE_CALCULO_ICMS_ST_RETIDO,
                 DBEdit_ALIQUOTA_RED_ICMS_ST_RETIDO, DBEdit_ALIQUOTA_ICMS_ST_RETIDO, DBEdit_VALOR_ICMS_ST_RETIDO})
            Habilita(w, true);
        // Without a positive ST rate the amounts that depend on it are zeroed, the retained ones
        // included. BASE_CALCULO_ICMS_ST is not in this list.
        if (V("ALIQUOTA_ICMS_ST") <= 0)
            for (const char *c : {"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_ICMS_ST_RETIDO",
                                  "ALIQUOTA_RED_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
                S(c, 0);
        // The ICMS modality is only a default for ST: it is copied while the ST one is null, so a
        // modality already chosen survives later calls.
        if (F("MODALIDADE_ICMS_ST").IsNull())
            S("MODALIDADE_ICMS_ST", F("MODALIDADE_ICMS").Value());
        Habilita(DBCheck_MODALIDADE_ICMS_ST_Comp, true);
        if (I.tipo == 1) {
            for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_BASE_CALCULO_ICMS_ST_Comp, DBEdit_VALOR_ICMS_ST_Comp,
                                                               DBEdit_ALIQUOTA_ICMS_ST_Comp})
                Habilita(w, true);
            // The complement tab's ST reduction follows the reduction type of the ICMS situation:
            // with reducao 0 the edit is locked and the column zeroed.
            Habilita(DBEdit_REDUCAO_BASE_ICMS_ST_Comp, I.reducao != 0);
            if (I.reducao == 0)
                S("REDUCAO_BASE_ICMS_ST", 0);
        } else {
            // ST with untaxed own ICMS: the edits opened above stay open, while the complement
            // tab's are locked and the ST rate, reduction and value go to 0.
            for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_BASE_CALCULO_ICMS_ST_Comp, DBEdit_VALOR_ICMS_ST_Comp,
                                                               DBEdit_ALIQUOTA_ICMS_ST_Comp, DBEdit_REDUCAO_BASE_ICMS_ST_Comp})
                Habilita(w, false);
            for (const char *c : {"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"})
                S(c, 0);
        }
    } else {
        // 5.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 DBCheck_MODALIDADE_ICMS_ST, DBEdit_BASE_CALCULO_ICMS_ST, DBEdit_REDUCAO_BASE_ICMS_ST, DBEdit_ALIQUOTA_ICMS_ST,
                 DBEdit_VALOR_ICMS_ST, DBLookup_FORMATO_ICMS_ST_RETIDO, DBEdit_BASE_CALCULO_ICMS_ST_RETIDO,
                 DBEdit_ALIQUOTA_RED_ICMS_ST_RETIDO, DBEdit_ALIQUOTA_ICMS_ST_RETIDO, DBEdit_VALOR_ICMS_ST_RETIDO,
                 DBCheck_MODALIDADE_ICMS_ST_Comp, DBEdit_BASE_CALCULO_ICMS_ST_Comp, DBEdit_REDUCAO_BASE_ICMS_ST_Comp,
                 DBEdit_ALIQUOTA_ICMS_ST_Comp, DBEdit_VALOR_ICMS_ST_Comp})
            Habilita(w, false);
        // Here the ST base is cleared as well, which step 4 does not do.
        for (const char *c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"})
            S(c, 0);
    }
    // 6: IPI.
    if (TI.tipo != 1 || TI.zero == 1) {
        // A situation that is taxed at a zero rate is handled like an untaxed one: tipo 1 with
        // zero 1 lands here, and only tipo 1 with zero 0 opens the IPI fields.
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_IPI, DBEdit_IPI_VALOR, DBEdit_IPI_Comp, DBEdit_IPI_VALOR_Comp})
            Habilita(w, false);
        if (complemento)
            Habilita(DBEdit_BASE_CALCULO_IPI_Comp, true);
        // The IPI columns must be zero before the recalculation below, or it would still run on
        // the old rate and value. The taxed branch changes no amounts and so does not recalculate.
        for (const char *c : {"IPI", "IPI_VALOR", "VALOR_IPI_NFE", "ALIQUOTA_IPI_NFE"})
            S(c, 0);
        // The IPI rate's exit: a recalculation.
        Recalcula(true);
    } else {
        Habilita(DBEdit_IPI, true);
        Habilita(DBEdit_IPI_VALOR, true);
        Habilita(DBEdit_IPI_Comp, true);
        // As with ICMS, the complement tab's base and value are opened for typing only on a
        // complementary note.
        if (complemento) {
            Habilita(DBEdit_BASE_CALCULO_IPI_Comp, true);
            Habilita(DBEdit_IPI_VALOR_Comp, true);
        }
    }
    // 7 to 9: PIS and COFINS.
    const bool pisTributado = TP.tipo == 1 && TP.zero == 0;
    // Three cases follow: under METODO_A the situations decide; under another method a
    // complementary note is typed by hand; otherwise the fields are locked. The method is tested
    // first, so a complementary note under METODO_A follows the situations too.
    if (metodo_pis_cofins == QLatin1String("METODO_A")) {
        // One rule for both taxes, so PIS and COFINS cannot drift apart. It opens or locks the
        // rate and manual-base controls on both tabs, and for an untaxed situation also zeroes the
        // columns passed by name.
        const auto aplica = [this](const Tipos &t, bool zeroAlem, QWidget *aliquota, QWidget *aliquotaComp,
                                   TDBCheckBox *manual, TDBCheckBox *manualComp, const char *campoAliquota,
                                   const char *campoValor, const char *campoBase) {
            const bool tributado = t.tipo == 1 && t.zero == 0;
            Habilita(aliquota, tributado);
            Habilita(aliquotaComp, tributado);
            LiberaBase(manual, tributado);
            LiberaBase(manualComp, tributado);
            if (tributado)
                return;
            // Rate and value always go to 0 for an untaxed situation, but the base only when
            // zeroAlem is set. With tipo 2 the base is kept; with tipo 0, as for an unknown code,
            // it is zeroed too.
            S(campoAliquota, 0);
            S(campoValor, 0);
            if (zeroAlem)
                S(campoBase, 0);
        };
        // Types 2 and 3 carry no rate but are recognised situations, so they keep their base and
        // leave the COFINS type alone.
        const bool pisSemTaxa = TP.tipo == 2 || TP.tipo == 3;
        aplica(TP, !pisTributado && !pisSemTaxa, DBEdit_ALIQUOTA_PERCENTUAL_PIS, DBEdit_ALIQUOTA_PERCENTUAL_PIS_Comp,
               DBCheck_BASE_PIS_MANUAL, DBCheck_BASE_PIS_MANUAL_Comp, "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE",
               "BASE_CALCULO_PIS");
        // A PIS situation outside the three types clears COFINS too.
        if (!pisTributado && !pisSemTaxa)
            TC.tipo = TP.tipo;
        // Must be worked out after the possible overwrite above. With PIS tipo 0 and COFINS tipo
        // 1, TC.tipo is 0 by now, so the COFINS rate, value and base are all zeroed.
        const bool cofinsSemTaxa = TC.tipo == 2 || TC.tipo == 3;
        aplica(TC, !(TC.tipo == 1 && TC.zero == 0) && !cofinsSemTaxa, DBEdit_ALIQUOTA_PERCENTUAL_COFINS,
               DBEdit_ALIQUOTA_PERCENTUAL_COFINS_Comp, DBCheck_BASE_COFINS_MANUAL, DBCheck_BASE_COFINS_MANUAL_Comp,
               "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE", "BASE_CALCULO_COFINS");
    } else if (complemento) {
        Habilita(DBEdit_SITUACAO_TRIBUTARIA_PIS_Comp, true);
        B_SituacaoPIS_Comp->setEnabled(true);
        Habilita(DBEdit_BASE_CALCULO_PIS_Comp, true);
        // Only the zero-rate flag locks rate and value here. An unknown code reads zero as 0 and
        // leaves both open, since a complementary note is filled in by hand.
        Habilita(DBEdit_ALIQUOTA_PERCENTUAL_PIS_Comp, TP.zero != 1);
        Habilita(DBEdit_VALOR_PIS_NFE_Comp, TP.zero != 1);
        LiberaBase(DBCheck_BASE_PIS_MANUAL_Comp, pisTributado);
        Habilita(DBEdit_SITUACAO_TRIBUTARIA_COFINS_Comp, true);
        B_SituacaoCOFINS_Comp->setEnabled(true);
        Habilita(DBEdit_BASE_CALCULO_COFINS_Comp, true);
        Habilita(DBEdit_ALIQUOTA_PERCENTUAL_COFINS_Comp, TC.zero != 1);
        Habilita(DBEdit_VALOR_COFINS_NFE_Comp, TC.zero != 1);
        LiberaBase(DBCheck_BASE_COFINS_MANUAL_Comp, pisTributado);
    } else {
        // Method B proposes them.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 DBEdit_SITUACAO_TRIBUTARIA_PIS, DBEdit_SITUACAO_TRIBUTARIA_COFINS, DBEdit_SITUACAO_TRIBUTARIA_PIS_Comp,
                 DBEdit_SITUACAO_TRIBUTARIA_COFINS_Comp, DBEdit_ALIQUOTA_PERCENTUAL_PIS, DBEdit_ALIQUOTA_PERCENTUAL_COFINS,
                 DBEdit_ALIQUOTA_PERCENTUAL_PIS_Comp, DBEdit_ALIQUOTA_PERCENTUAL_COFINS_Comp})
            Habilita(w, false);
        // The search buttons are disabled along with the edits, otherwise a code could still be
        // picked through them.
        for (SpeedButton *b : {B_SituacaoPIS, B_SituacaoCOFINS, B_SituacaoPIS_Comp, B_SituacaoCOFINS_Comp})
            b->setEnabled(false);
        for (TDBCheckBox *c : {DBCheck_BASE_PIS_MANUAL, DBCheck_BASE_COFINS_MANUAL, DBCheck_BASE_PIS_MANUAL_Comp,
                               DBCheck_BASE_COFINS_MANUAL_Comp})
            LiberaBase(c, pisTributado);
    }
    // 10: the IVA tab.
    if (I.tipo == 1) {
        Habilita(DBEdit_ICMS_IVA, true);
        if (complemento) {
            Habilita(DBEdit_BASE_CALCULO_ICMS_IVA, true);
            Habilita(DBEdit_VALOR_ICMS_NFE_IVA, true);
        }
    } else {
        Habilita(DBEdit_ICMS_IVA, false);
        Habilita(DBEdit_VALOR_ICMS_NFE_IVA, false);
        if (complemento)
            Habilita(DBEdit_BASE_CALCULO_ICMS_IVA, true);
        // Has to use the same transfer exception as step 3; without it a rate kept there would be
        // wiped here.
        if (!transferenciaComIcms) {
            S("ICMS", 0);
            S("VALOR_ICMS_NFE", 0);
            S("ALIQUOTA_ICMS_NFE", 0);
        }
    }
    // 11: a transfer note's "090" is typed by hand.
    if (transferencia && F("CODIGO_SITUACAO_TRIBUTARIA").AsString() == QLatin1String("090")) {
        // Has to come after steps 3 and 10: an untaxed "090" had its rate, value and manual-base
        // box locked there, and this opens them again. The code is read from the record, not from
        // the icms argument, so callers must have stored it before the call.
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_BASE_CALCULO_ICMS, DBEdit_ICMS, DBEdit_VALOR_ICMS_NFE})
            Habilita(w, true);
        LiberaBase(DBCheck_BASE_ICMS_MANUAL, true);
        ClicaBaseManual(DBCheck_BASE_ICMS_MANUAL, DBEdit_BASE_CALCULO_ICMS);
    }
    // 12: the fuel panel.
    V_CSTTributacaoMonofasica = CstMonofasico(F("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    if (Produto() && V_CSTTributacaoMonofasica) {
        // The null test comes first, so the product lookup is skipped when the item has no product
        // yet and the panel is configured with false.
        configurarPainelMonofasico(!F("SEQUENCIAL_PRODUTO").IsNull() &&
                                   ProdutoTributacaoMonofasica(QStringLiteral("P"), V("SEQUENCIAL_PRODUTO")) == 1);
        // isHidden() looks only at the panel's own flag. isVisible() would also be false while the
        // panel sits on a tab that is not showing, and the calculation would be skipped.
        if (!PainelMonofasico->isHidden())
            calcularIcmsMonofasico();
    }
}

// Exit of the ICMS situation. Description, deferral and locks are refreshed on each exit; the
// steps after the comparison with situacaoTributariaICMSAnterior run only when the code has
// changed, so leaving the field untouched does not overwrite the item's monophasic values.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit25Exit()
{
    // 1.
    const QString codigo = F("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    // An unknown code gives an empty description and zeros. The deferral flag is read here because
    // verifica_situacao does not load it.
    const QVariantMap t = SelectRow("SELECT T.DESCRICAO, COALESCE(T.DIFERIMENTO, 0) AS DIFERIMENTO,\n"
                                    "       COALESCE(T.CODIGO_TIPO_TRIBUTACAO, 0) AS CODIGO_TIPO_TRIBUTACAO,\n"
                                    "       COALESCE(T.CODIGO_TIPO_REDUCAO, 0) AS CODIGO_TIPO_REDUCAO\n"
                                    "  FROM ORVIK_FIS.SITUACAO_TRIBUTARIA T WHERE T.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                                    {{"CODIGO", codigo}});
    S("DESCRICAO_SITUACAO_TRIBUTARIA", t.value("DESCRICAO"));
    V_Diferimento = t.value("DIFERIMENTO").toInt();
    V_CodigoTipoTributacao = t.value("CODIGO_TIPO_TRIBUTACAO").toInt();
    V_CodigoTipoReducao = t.value("CODIGO_TIPO_REDUCAO").toInt();
    V_CodigoSituacaoTributaria = codigo;
    // 2: deferral and the group's proposals.
    if (PageControl1->isTabVisible(PageControl1->indexOf(tsImpostos)) &&
        PageControlImpostos->isTabVisible(PageControlImpostos->indexOf(tsICMS))) {
        // Any deferral flag other than 1 clears and locks the deferred percentage. With 1 the edit
        // opens and the group's values are proposed, but only over zeros: a rate of 18 already in
        // the item stays 18.
        if (V_Diferimento != 1) {
            S("ICMS_DIFERIDO", 0);
            Habilita(DBEdit_ICMS_DIFERIDO, false);
        } else {
            Habilita(DBEdit_ICMS_DIFERIDO, true);
            if (V("ICMS_DIFERIDO") == 0)
                S("ICMS_DIFERIDO", vicmsDiferidoGrupoICMS);
            if (V("ICMS") == 0)
                S("ICMS", V_aliquota_ICMS);
        }
    }
    // 3.
    if (Detalhe().NFE_transferencia_icms == 1) {
        // Comes after the proposals, which may just have filled ICMS, and before
        // verifica_situacao, which therefore sees a rate of 0 and does not apply its transfer
        // exception. The other exits do not zero it, so there a typed rate can survive.
        S("ICMS", 0);
        S("VALOR_ICMS_NFE", 0);
    }
    // 4.
    verifica_situacao(codigo, F("SITUACAO_TRIBUTARIA_IPI").AsString(), F("SITUACAO_TRIBUTARIA_COFINS").AsString(),
                      F("SITUACAO_TRIBUTARIA_PIS").AsString());
    // 5: a changed code.
    if (codigo == situacaoTributariaICMSAnterior)
        return;
    // Proposes the benefit's reduction only over a zero. The isEnabled() tests depend on
    // verifica_situacao having just run: it locks both edits when the situation has no reduction
    // type, and then nothing is proposed.
    if (V_PossuiResolucaoSefaz_33 == 1 && V("REDUCAO_BASE_ICMS") == 0 && V_ReducaoBeneficioFiscal > 0 &&
        DBEdit_REDUCAO_BASE_ICMS->isEnabled() && DBEdit_REDUCAO_BASE_ICMS_Comp->isEnabled())
        S("REDUCAO_BASE_ICMS", V_ReducaoBeneficioFiscal);
    calcularDesoneracaoIcms();
    // Stored only after the exemption calculation, so if that throws, the next exit still counts
    // the code as changed.
    situacaoTributariaICMSAnterior = codigo;
    V_CSTTributacaoMonofasica = CstMonofasico(codigo);
    if (!Produto() || !V_CSTTributacaoMonofasica) {
        // Leaving the monophasic codes, or an item that is not a product, must not keep old fuel
        // amounts. MOTREDADREM is the exception: its reset value is 9, not 0.
        for (const char *c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET",
                              "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA",
                              "PERCENTUAL_DESTINO"})
            S(c, 0);
        S("MOTREDADREM", 9);
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_QBCMONORETEN, DBEdit_ADREMICMSRETEN, DBEdit_VICMSMONORETEN,
                                                           DBEdit_QBCMONORET, DBEdit_ADREMICMSRET, DBEdit_VICMSMONORET})
            Habilita(w, false);
    } else {
        // The parameters are loaded before the calculation, which runs only while the panel is not
        // hidden.
        carregarParametrosAdRem();
        if (!PainelMonofasico->isHidden())
            calcularIcmsMonofasico();
    }
    const bool mono = V_CSTTributacaoMonofasica;
    // An ad rem value is an amount per unit and not a percentage, so the "%" label is blanked for
    // monophasic codes and restored for the others.
    Label_ICMS->setText(mono ? tr("Valor ad rem") : tr("Alíquota"));
    Label_ICMS_Unidade->setText(mono ? QString() : QStringLiteral("%"));
    Label_BaseICMS->setText(mono ? tr("Base ICMS Monofásico") : tr("Base Cálculo"));
    Label_ValorICMS->setText(mono ? tr("Valor ICMS") : tr("Valor Imposto"));
}

// Exit of the CFOP: looks up the nature, checks it against the two states and stores its name. A
// refusal leaves by exception, so the name is written only for an accepted CFOP.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit15Exit()
{
    // The CFOP can be typed on two tabs; the refusals are given the edit of the tab in use.
    QWidget *campo = AbaVisivel(PageControl1, TabSheetComplemento) ? static_cast<QWidget *>(DBEdit_CODIGO_NATUREZA_OPERACAO_Comp)
                                                                    : static_cast<QWidget *>(DBEdit15);
    // 1 to 5, with the DIFAL tab after them also when they refuse.
    if (ItemEmEdicao() && !F("CODIGO_NATUREZA_OPERACAO").IsNull()) {
        try {
            TF_Nota_Avulsa_Detalhe &d = Detalhe();
            // Closed and reopened with this note's key, so the state compared below is the current
            // customer's and not one left from an earlier opening.
            d.Q_UF->Close();
            d.Q_UF->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
            d.Q_UF->Open();
            const QVariantMap nat = SelectRow("SELECT /*PRG# 4489*/ TIPO_NATUREZA, UPPER(NOME) AS NOME\n"
                                              "  FROM ORVIK_MAT.NATUREZA_OPERACAO\n"
                                              " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP AND OPERACAO = 'S'",
                                              {{"CFOP", V("CODIGO_NATUREZA_OPERACAO")}});
            if (nat.isEmpty())
                Recusa(tr("Natureza de Operação inexistente !"), MsgDlgType::mtError, campo);
            // The state check is optional; the nature must exist as an exit operation (OPERACAO
            // 'S') in either case.
            if (d.valida_cfop == 1) {
                const QString ufEmpresa = Lista().Q_Empresa->FieldByName("UF").AsString().trimmed();
                const QString ufCliente = d.Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR").AsString().trimmed();
                const QString tipo = nat.value("TIPO_NATUREZA").toString().trimmed();
                // Each customer state admits one type: the company's own state needs "DE", "EX"
                // needs "EI", any other needs "FE". For a company in SP, a customer in SP takes
                // "DE" and one in RJ takes "FE".
                if (ufEmpresa == ufCliente && tipo != QLatin1String("DE"))
                    Recusa(tr("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"),
                           MsgDlgType::mtError, campo);
                if (ufCliente == QLatin1String("EX") && tipo != QLatin1String("EI"))
                    Recusa(tr("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"),
                           MsgDlgType::mtError, campo);
                // "EX" is excluded because it also differs from the company's state; without that,
                // a correct "EI" nature would be refused here.
                if (ufEmpresa != ufCliente && tipo != QLatin1String("FE") && ufCliente != QLatin1String("EX"))
                    Recusa(tr("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"),
                           MsgDlgType::mtError, campo);
            }
            S("DESCRICAO_NATUREZA_OPERACAO", nat.value("NOME"));
        } catch (...) {
            // The rethrow skips the call after the block, so the tab has to be updated here too.
            // The exception must go on, or the refused CFOP would continue to the PIS and COFINS
            // parameters.
            exibirAbaDifal();
            throw;
        }
    }
    exibirAbaDifal();
    // 6.
    if (F("CODIGO_NATUREZA_OPERACAO").AsString() != old_cfop)
        parametros_pis_cofins_metodo_b();
}

void TF_Nota_Avulsa_Detalhe_Item::exibirAbaDifal()
{
    const QString cfop = F("CODIGO_NATUREZA_OPERACAO").AsString().trimmed();
    // The empty test guards at(0), which needs at least one character. "6102" and "7102" show the
    // tab, "5102" and an empty code hide it.
    const bool interestadual = !cfop.isEmpty() && QStringLiteral("6,7").contains(cfop.at(0));
    QTabWidget *abas = nullptr;
    QWidget *difal = nullptr;
    // Only the page in front is updated: each page has its own DIFAL tab inside its own tab
    // widget, and on any other page nothing changes.
    if (PageControl1->currentWidget() == tsImpostos) {
        abas = PageControlImpostos;
        difal = tsDIFAL;
    } else if (PageControl1->currentWidget() == TabSheetComplemento) {
        abas = PageControlComplemento;
        difal = tsDIFAL_Comp;
    } else {
        return;
    }
    const int i = abas->indexOf(difal);
    abas->setTabEnabled(i, interestadual);
    abas->setTabVisible(i, interestadual);
}

// Description exits of the situations -----------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::SituacaoIpiExit()
{
    // The description comes from the exit situations only (operacao 'S'). It is stored before the
    // rules run, and for an untaxed code those also recalculate the item.
    S("DESCRICAO_SITUACAO_IPI", RetornaValorCampo("orvik_fis.situacao_tributaria_ipi", "Descricao", "codigo_situacao_ipi",
                                                  "operacao = 'S'", F("SITUACAO_TRIBUTARIA_IPI").Value()));
    verifica_situacao(F("CODIGO_SITUACAO_TRIBUTARIA").AsString(), F("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      F("SITUACAO_TRIBUTARIA_COFINS").AsString(), F("SITUACAO_TRIBUTARIA_PIS").AsString());
}

// On the complement tab PIS and COFINS have separate codes, so this exit leaves the COFINS code
// and description alone, unlike SituacaoPisExit.
void TF_Nota_Avulsa_Detalhe_Item::SituacaoPisCompExit()
{
    S("DESCRICAO_SITUACAO_PIS", RetornaValorCampo("ORVIK_FIS.Situacao_Tributaria_pis_cofins", "Descricao",
                                                  "Codigo_Situacao_Tributaria", "operacao = 'S' ",
                                                  F("SITUACAO_TRIBUTARIA_PIS").Value()));
    verifica_situacao(F("CODIGO_SITUACAO_TRIBUTARIA").AsString(), F("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      F("SITUACAO_TRIBUTARIA_COFINS").AsString(), F("SITUACAO_TRIBUTARIA_PIS").AsString());
}

// Counterpart of SituacaoPisCompExit: it changes only the COFINS description and then reapplies
// all the rules.
void TF_Nota_Avulsa_Detalhe_Item::SituacaoCofinsCompExit()
{
    S("DESCRICAO_SITUACAO_COFINS", RetornaValorCampo("ORVIK_FIS.Situacao_Tributaria_pis_cofins", "Descricao",
                                                     "Codigo_Situacao_Tributaria", "operacao = 'S' ",
                                                     F("SITUACAO_TRIBUTARIA_COFINS").Value()));
    verifica_situacao(F("CODIGO_SITUACAO_TRIBUTARIA").AsString(), F("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      F("SITUACAO_TRIBUTARIA_COFINS").AsString(), F("SITUACAO_TRIBUTARIA_PIS").AsString());
}

void TF_Nota_Avulsa_Detalhe_Item::SituacaoPisExit(bool foca)
{
    // PIS and COFINS share one code on the first tax tab.
    const QString codigo = F("SITUACAO_TRIBUTARIA_PIS").AsString().trimmed();
    // A blank code skips the lookup and leaves the COFINS code as it is; the rules below still run
    // with the blank PIS code.
    if (!codigo.isEmpty()) {
        const QVariantMap r = SelectRow("SELECT /*PRG #1501*/ CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO\n"
                                        "  FROM ORVIK_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
                                        "  where codigo_situacao_tributaria = :CODIGO_SITUACAO_PIS_COFINS ",
                                        {{"CODIGO_SITUACAO_PIS_COFINS", codigo}});
        // Refused before anything is stored, so an unknown PIS code is not copied to COFINS.
        if (r.isEmpty())
            Recusa(tr("Situação Tributária não cadastrada!"), MsgDlgType::mtError, DBEdit_SITUACAO_TRIBUTARIA_PIS);
        S("DESCRICAO_SITUACAO_PIS", r.value("DESCRICAO"));
        S("SITUACAO_TRIBUTARIA_COFINS", codigo);
        S("DESCRICAO_SITUACAO_COFINS", r.value("DESCRICAO"));
    }
    // Runs after the copy, so the COFINS code read here is already the new one.
    verifica_situacao(F("CODIGO_SITUACAO_TRIBUTARIA").AsString(), F("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      F("SITUACAO_TRIBUTARIA_COFINS").AsString(), F("SITUACAO_TRIBUTARIA_PIS").AsString());
    // Comes last because verifica_situacao decides whether the rate edit is enabled; a locked or
    // invisible edit does not get the focus.
    if (foca && DBEdit_ALIQUOTA_PERCENTUAL_PIS->isEnabled() && DBEdit_ALIQUOTA_PERCENTUAL_PIS->isVisible())
        DBEdit_ALIQUOTA_PERCENTUAL_PIS->setFocus();
}

// Exit of the situation code on the IVA tab. Unlike DBEdit25Exit it refuses an unknown code and
// does not touch the deferral or the monophasic fields.
void TF_Nota_Avulsa_Detalhe_Item::RubroExit()
{
    const QString codigo = F("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed();
    // A blank code clears only the description and returns, so locks and amounts stay as the last
    // call left them.
    if (codigo.isEmpty()) {
        F("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
        return;
    }
    const QVariant descricao = RetornaValorCampo("ORVIK_FIS.Situacao_Tributaria", "Descricao",
                                                 "Codigo_Situacao_Tributaria", QString(), codigo);
    if (descricao.isNull()) {
        // Cleared before the refusal, so the old description does not stay beside a code it does
        // not belong to.
        F("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
        Recusa(tr("Rubro inválido ou não cadastrado!"), MsgDlgType::mtWarning, DBEdit_CODIGO_SITUACAO_TRIBUTARIA_IVA);
    }
    S("DESCRICAO_SITUACAO_TRIBUTARIA", descricao);
    verifica_situacao(codigo, F("SITUACAO_TRIBUTARIA_IPI").AsString(), F("SITUACAO_TRIBUTARIA_COFINS").AsString(),
                      F("SITUACAO_TRIBUTARIA_PIS").AsString());
}
