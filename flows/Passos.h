#pragma once
// What every step of a flow shares. A step drives the windows a clerk would
// use and answers their questions as the clerk of that flow does; when a
// window refuses, the step stops with a Recusa carrying what the window said,
// so the caller (a test between steps, the demo loader) sees why.
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QDialog>
#include <exception>

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class QWidget;
class QAbstractButton;

namespace flows {

// A step the windows refused: the step's name and every text shown during it.
class Recusa : public std::runtime_error {
public:
    Recusa(const QString &passo, const QString &motivo, const QStringList &mensagens = {});
    QString Passo() const { return m_passo; }
    QString Motivo() const { return m_motivo; }
    QStringList Mensagens() const { return m_mensagens; }
    // "passo: motivo [texts shown]", for a test's failure or the loader's log.
    QString Texto() const;

private:
    QString m_passo, m_motivo;
    QStringList m_mensagens;
};

// The answers of a step: questions starting with one of `nao` are answered
// No, those starting with one of `sim` Yes, the others take their default;
// every text shown is kept.
class Respostas {
public:
    explicit Respostas(QStringList sim = {QStringLiteral("Deseja")}, QStringList nao = {});
    QStringList Textos() const { return m_script.texts(); }
    void Limpa() { m_script.clear(); }
    orvik::MessageScript &Script() { return m_script; }

private:
    orvik::MessageScript m_script;
};

// Runs `acao` of step `passo`: a refusal (a silent abort after a message, an
// error) becomes a Recusa with the texts `respostas` saw.
void Executa(const QString &passo, Respostas &respostas, const std::function<void()> &acao);

// Types `texto` into a control and leaves it as the clerk does; an exit the
// control refuses is a Recusa.
void Preenche(const QString &passo, QWidget *controle, const QString &texto);

// Lets the windows handle what they queued.
void Assenta();

// A modal window of class W that `abre` shows (a button's click): `acao` runs
// in it, then the window is left when still open. When `acao` fails,
// `desiste` runs first (an editor's cancel) and the failure goes on to the
// caller; a window that never showed is a Recusa of step `passo`.
template <class W>
void NaJanela(const QString &passo, const std::function<void()> &abre, const std::function<void(W &)> &acao,
              const std::function<void(W &)> &desiste = {})
{
    orvik::ModalScript modal;
    std::exception_ptr erro;
    bool aberta = false;
    modal.then([&](QDialog &d) {
        auto *w = qobject_cast<W *>(&d);
        if (!w)
            return;
        aberta = true;
        Assenta();
        try {
            acao(*w);
        } catch (...) {
            erro = std::current_exception();
            if (desiste)
                desiste(*w);
        }
        if (d.isVisible())
            d.done(orvik::mrCancel);
    });
    abre();
    if (erro)
        std::rethrow_exception(erro);
    if (!aberta)
        throw Recusa(passo, QStringLiteral("%1 não abriu").arg(QString::fromLatin1(W::staticMetaObject.className())));
}

} // namespace flows
