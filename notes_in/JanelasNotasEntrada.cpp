/*
 * Lets the settlement use the incoming-note and NF-e forms through its own window interfaces. An
 * incoming note is wrapped in an object that loads a hidden form and frees it at the end, the NF-e
 * form lives for just one generation, and outgoing notes are passed on to the substitute.
 */
#include "notes_in/JanelasNotasEntrada.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/report/RDprint.h"
#include "notes_in/U_NFe.h"
#include "notes_in/U_NotaEntrada.h"

namespace orvik::notas_entrada {

namespace {

class JanelaEntrada : public settlement::JanelaNotaEntrada {
public:
    // Opens the form's queries by hand for one note. The order matters: Q_GrupoICMS takes its
    // parameters from Q_Parametros and Q_Tributacao, so both must be open before it.
    JanelaEntrada(QWidget *owner, double empresa, double nota, double numero) : f_(CreateForm<TF_NotaEntrada>(owner))
    {
        f_->hide();
        f_->Q_Parametros->Close();
        f_->Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
        f_->Q_Parametros->Open();
        f_->numero_nota = numero;
        f_->RDprint->setProperty("Tag", 0);
        for (Query *q : {f_->Q_Tributacao, f_->Q_Acerto, f_->Q_Icm, f_->Q_Ipi, f_->Q_Titulo_Pagar, f_->Q_TranspAvulsa,
                         f_->Q_ImpostoRenda}) {
            q->Close();
            q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
            q->Open();
        }
        f_->Q_UFEmpresa->Close();
        f_->Q_UFEmpresa->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
        f_->Q_UFEmpresa->Open();
        f_->Q_Empresa->Close();
        f_->Q_Empresa->Open();
        f_->Q_Empresa->Locate("CODIGO_EMPRESA", empresa);
        f_->Q_GrupoICMS->Close();
        f_->Q_GrupoICMS->ParamByName("SEQUENCIAL_GRUPO_ICMS")
            .SetAsFloat(f_->Q_Parametros->FieldByName("Sequencial_Grupo_Icms").AsFloat());
        // A note without taxation rows has no operation to read, so 0 is bound instead.
        f_->Q_GrupoICMS->ParamByName("CODIGO_NATUREZA_OPERACAO")
            .SetAsFloat(f_->Q_Tributacao->IsEmpty() ? 0
                                                    : f_->Q_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat());
        f_->Q_GrupoICMS->Open();
        f_->MainTable->Close();
        // The clause is appended to the form's own statement, which must therefore end where a
        // WHERE may follow. The form is new here, so it is added just once.
        f_->MainTable->SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
        f_->MainTable->ParamByName("codigo_empresa").SetAsFloat(empresa);
        f_->MainTable->ParamByName("sequencial_nota_entrada").SetAsFloat(nota);
        f_->MainTable->Open();
    }
    // The form goes with this object; pointers got from Janela() or Impressora() must not be used
    // afterwards.
    ~JanelaEntrada() override { f_->Free(); }
    QWidget *Janela() override { return f_; }
    void Altera() override { f_->B_Altera->Click(); }
    report::RDprint *Impressora() override { return f_->RDprint; }

private:
    TF_NotaEntrada *f_;
};

} // namespace

std::unique_ptr<settlement::JanelaNotaEntrada> JanelasNotasEntrada::NotaEntrada(QWidget *owner, double empresa,
                                                                                double nota, double numero)
{
    return std::make_unique<JanelaEntrada>(owner, empresa, nota, numero);
}

void JanelasNotasEntrada::GerarNFe(QWidget *owner, const QList<double> &notas, int, int funcaoEmissor,
                                   double primeira, const QString &tipo)
{
    auto *nfe = CreateForm<TF_NFe>(owner);
    // Frees the form on every way out, including an exception thrown during generation.
    struct Libera {
        TF_NFe *f;
        ~Libera() { f->Free(); }
    } libera{nfe};
    nfe->show();
    // The form takes primeira before funcaoEmissor, the reverse of this method's own order.
    nfe->gerarNFe(notas, tipo, primeira, funcaoEmissor);
}

std::unique_ptr<settlement::JanelaNotaSaida> JanelasNotasEntrada::NotaSaida(QWidget *owner, double empresa,
                                                                            double nota, bool emEmissao)
{
    return saida_.NotaSaida(owner, empresa, nota, emEmissao);
}

} // namespace orvik::notas_entrada
