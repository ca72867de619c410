// A form's table binds its lines to members, never to names the compiler
// cannot check: built as it is, this unit compiles; with SONDE_MEMBRE (a
// misspelt member of the form) or SONDE_VUE (a misspelt member of the
// view) it must not. The test compiles it the three ways.
#include "platform/qt/Forms.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"

struct TFicheSonde : TForm {
  TQSSkinCheckBox* CaseDate = nullptr;
};
struct TVueSonde {
  TEtatControle CaseDate;
};

const TDescriptionControle kTable[] = {
#if defined(SONDE_MEMBRE)
    {kCase, Q_MEMBRE(TFicheSonde, CaseDat), nullptr, 0, 0, 80},
#elif defined(SONDE_VUE)
    {kCase, Q_LIE_MEMBRE(TVueSonde, TFicheSonde, CaseDat), nullptr, 0, 0, 80},
#else
    {kCase, Q_LIE_MEMBRE(TVueSonde, TFicheSonde, CaseDate), nullptr, 0, 0, 80},
#endif
};
