#include "framework/lang/LangDispatcher.h"

#include "framework/db/Errors.h"

#include <QCoreApplication>
#include <QTranslator>

namespace orvik {

TsiLangDispatcher::TsiLangDispatcher(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

TsiLangDispatcher::~TsiLangDispatcher()
{
    if (m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

QStringList TsiLangDispatcher::LangNames() const
{
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

QString TsiLangDispatcher::LocaleName(int language)
{
    switch (language) {
    case Spanish: return QStringLiteral("es");
    case English: return QStringLiteral("en");
    default: return QStringLiteral("pt_BR");
    }
}

void TsiLangDispatcher::SetActiveLanguage(int language)
{
    if (language < Portuguese || language > English)
        language = Portuguese;
    if (language == m_active)
        return;

    QTranslator *next = nullptr;
    if (language != Portuguese) {
        next = new QTranslator;
        const QString file = QStringLiteral(":/i18n/orvik_%1.qm").arg(LocaleName(language));
        if (!next->load(file)) {
            delete next;
            throw Error(QStringLiteral("Cannot load the translation %1").arg(file));
        }
    }
    // Removing and installing each post a LanguageChange to every window.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = next;
    if (m_translator)
        QCoreApplication::installTranslator(m_translator);
    m_active = language;
    emit LanguageChanged(language);
}

} // namespace orvik
