/*
 * Appends coloured lines to a text edit, one text block per line, and reads them back from the
 * document. The colour is stored in the block itself, and m_linhas tells a cleared log from one
 * whose only line is empty.
 */
#include "framework/ui/RichLog.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>

namespace orvik {

void AdicionaLinhaLog(QTextEdit *memo, const QString &texto, const QColor &cor)
{
    auto *log = qobject_cast<TRichLog *>(memo);
    QTextCursor c(memo->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(cor);
    f.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    // The first line goes into the document's empty first block.
    if (log ? log->m_linhas > 0 : !memo->document()->isEmpty())
        c.insertBlock();
    // Gives the block the colour too, so CorDaLinha finds it even when the line has no text.
    c.setBlockCharFormat(f);
    c.insertText(texto, f);
    if (log)
        ++log->m_linhas;
    memo->setTextCursor(c);
    memo->ensureCursorVisible();
    if (memo->isVisible() && memo->isEnabled() && memo->focusPolicy() != Qt::NoFocus)
        memo->setFocus();
    // Pending events are handled here, user input included, so other handlers can run before this
    // returns.
    QCoreApplication::processEvents();
}

TRichLog::TRichLog(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
}

void TRichLog::Limpa()
{
    clear();
    m_linhas = 0;
}

QStringList TRichLog::Linhas() const
{
    QStringList linhas;
    // A cleared document still has one empty block, which is not a line.
    if (m_linhas == 0)
        return linhas;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        linhas << b.text();
    return linhas;
}

QColor TRichLog::CorDaLinha(int linha) const
{
    const QTextBlock b = document()->findBlockByNumber(linha);
    if (!b.isValid())
        return QColor(Qt::black);
    return b.charFormat().foreground().color();
}

} // namespace orvik
