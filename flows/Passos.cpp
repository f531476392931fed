/*
 * Turns what a driven window does into either a normal return or a Recusa. Executa and Preenche
 * catch the framework's aborts, and Executa its errors too, and throw a Recusa with the step's
 * name and the texts shown. Those texts come from a message script, whose answers Respostas sets
 * up.
 */
#include "flows/Passos.h"

#include "framework/db/Errors.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/ControlEvents.h"

#include <QApplication>
#include <QWidget>
#include <utility>

namespace flows {

Recusa::Recusa(const QString &passo, const QString &motivo, const QStringList &mensagens)
    : std::runtime_error((passo + QStringLiteral(": ") + motivo).toStdString()), m_passo(passo), m_motivo(motivo),
      m_mensagens(mensagens)
{
}

QString Recusa::Texto() const
{
    QString t = m_passo + QStringLiteral(": ") + m_motivo;
    if (!m_mensagens.isEmpty())
        t += QStringLiteral(" [") + m_mensagens.join(QStringLiteral(" | ")) + QStringLiteral("]");
    return t;
}

Respostas::Respostas(QStringList sim, QStringList nao)
{
    // The No list is searched first, so a question that matches both lists is answered No.
    m_script.responder = [sim = std::move(sim), nao = std::move(nao)](const orvik::ShownMessage &m) -> std::optional<int> {
        for (const QString &s : nao)
            if (m.text.startsWith(s))
                return int(orvik::mrNo);   // IDNO has the same value
        for (const QString &s : sim)
            if (m.text.startsWith(s))
                return int(orvik::mrYes);   // IDYES has the same value
        return std::nullopt;
    };
    m_script.answerDefaults();
}

void Executa(const QString &passo, Respostas &respostas, const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const orvik::AbortException &) {
        // The word is fixed: recusaDe compares it to tell a plain abort, explained by the last
        // text shown, from an error with its own message.
        throw Recusa(passo, QStringLiteral("recusado"), respostas.Textos());
    } catch (const orvik::Error &e) {
        throw Recusa(passo, e.Message(), respostas.Textos());
    }
}

void Preenche(const QString &passo, QWidget *controle, const QString &texto)
{
    orvik::testing::digita(controle, texto);
    orvik::ControlEvents *c = orvik::ControlEvents::Of(controle);
    bool saiu = true;
    // A control without ControlEvents counts as left; a false Leave and an abort are the same
    // refusal.
    try {
        saiu = !c || c->Leave();
    } catch (const orvik::AbortException &) {
        saiu = false;
    }
    if (!saiu)
        throw Recusa(passo, QStringLiteral("%1 recusou \"%2\"").arg(controle->objectName(), texto),
                     orvik::MessageScript::current() ? orvik::MessageScript::current()->texts() : QStringList());
}

void Assenta()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace flows
