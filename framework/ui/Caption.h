#pragma once
// Captions that follow the language. A caption is a Portuguese source text and
// the translation context it is looked up in (the class of the window's visual
// unit, as lupdate files it); it is shown at once and shown again whenever the
// language changes, with no RetranslateUi code in the window:
//
//   orvik::SetCaption(Label1, "TCF_X", QT_TR_NOOP("Empresa"));
//   orvik::SetHint(B_Novo, "TCF_X", QT_TR_NOOP("Incluir um registro"));
//
// The form kit (FormKit.h) sets every caption of the controls it makes this way.
#include <QStringList>

#include <initializer_list>
#include <vector>

class QAction;
class QObject;
class QTabWidget;
class QWidget;

namespace orvik {

// Text of a label, button, check box, group box, line edit placeholder-less
// text, or the title of a window (a top-level widget).
void SetCaption(QWidget *w, const char *context, const char *source);
void SetCaption(QAction *a, const char *context, const char *source);
// Tool tip of a control or menu item.
void SetHint(QWidget *w, const char *context, const char *source);
void SetHint(QAction *a, const char *context, const char *source);
// Title of the tab that shows `page` in `tabs`.
void SetTabCaption(QTabWidget *tabs, QWidget *page, const char *context, const char *source);
// Title of a grid column; the keeper lives on `view` (the grid's view).
class TColumn;
void SetColumnCaption(QWidget *view, TColumn *column, const char *context, const char *source);
// Items of a radio group or combo box (TRadioGroup, QComboBox), kept in order.
void SetItemCaptions(QWidget *w, const char *context, const std::vector<const char *> &sources);

// The texts of a list of sources in a context (the active language).
QStringList TranslateAll(const char *context, const std::vector<const char *> &sources);

} // namespace orvik
