#pragma once
// The translation dispatcher: one active language for every window of the
// library. Portuguese is the source language; Spanish and English come from
// the compiled translations embedded in the framework. Changing the language
// installs the matching Qt translator, which sends a LanguageChange event to
// every open window; windows created later translate on creation.
#include <QObject>
#include <QStringList>

class QTranslator;

namespace orvik {

class TsiLangDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit TsiLangDispatcher(QObject *owner = nullptr);
    ~TsiLangDispatcher() override;

    // "Portuguese", "Spanish", "English": language n is LangNames()[n - 1].
    QStringList LangNames() const;
    int ActiveLanguage() const { return m_active; }
    // A number outside 1..3 selects Portuguese.
    void SetActiveLanguage(int language);

    // Locale name of a language ("pt_BR", "es", "en").
    static QString LocaleName(int language);

signals:
    void LanguageChanged(int language);

private:
    int m_active = Portuguese;
    QTranslator *m_translator = nullptr;
};

} // namespace orvik
