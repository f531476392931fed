#pragma once
// Data-aware controls. Each shows one field of a data source's current record,
// puts the dataset in edit when the user starts typing (when the data source's
// AutoEdit allows it) and writes the typed value into the field when the
// control is left, when the form's active control is cleared, or when the
// dataset asks for pending values (Post runs UpdateRecord).
//
//   auto *ed = new TDBEdit(panel);
//   ed->setObjectName("DBEdit1");
//   ed->SetDataSource(DS_MainTable);
//   ed->SetDataField("Número Ordem Compra");
//   ed->OnExit = [this](QObject *s) { DBEdit1Exit(s); };
//
// Every control keeps Qt's own properties (setEnabled, setReadOnly, palette).
// The class names are those the window designs use, one class per kind of
// control (TcxDBMemo is its own class), so rules that go by the exact class
// of a control can compare typeid.
#include "framework/db/DataSource.h"
#include "framework/ui/ControlEvents.h"
#include "framework/ui/FieldDataLink.h"
#include "framework/ui/DBControl.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBComboBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBImage.h"
#include "framework/ui/EditMask.h"
