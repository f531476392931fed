#pragma once
// A progress log of coloured lines: black for progress, green for success, red
// for errors. Lines in a colour other than black are bold. Each line repaints
// the window, so a long operation shows where it is.
#include <QColor>
#include <QString>
#include <QTextEdit>

namespace orvik {

// Appends a line in `cor` (an empty text appends an empty line), focuses the
// editor when it can take the focus and lets the window repaint.
void AdicionaLinhaLog(QTextEdit *memo, const QString &texto, const QColor &cor);

// The read-only rich-text log of the processing windows. It counts its lines,
// so an empty first line stays a line of its own; clear it with Limpa.
class TRichLog : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichLog(QWidget *parent = nullptr);
    void Adiciona(const QString &texto, const QColor &cor) { orvik::AdicionaLinhaLog(this, texto, cor); }
    // The lines as plain text, one per entry.
    QStringList Linhas() const;
    // The colour a line was written in (black when the line does not exist).
    QColor CorDaLinha(int linha) const;
    void Limpa();

private:
    friend void AdicionaLinhaLog(QTextEdit *, const QString &, const QColor &);
    int m_linhas = 0;
};

} // namespace orvik
